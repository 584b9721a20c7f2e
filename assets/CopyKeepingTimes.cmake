# Copies the folder FROM into TO with the files' times: a picture's fast form must stay newer than
# the GIF it was made from, or the program decodes the GIF. The translations are this build's own
# copies of the sources (the other build's may be older).
file(COPY ${FROM}/ DESTINATION ${TO} PATTERN translations EXCLUDE)
