# Copies the folder FROM into TO with the files' times: a picture's fast form must stay newer than
# the GIF it was made from, or the program decodes the GIF.
file(COPY ${FROM}/ DESTINATION ${TO})
