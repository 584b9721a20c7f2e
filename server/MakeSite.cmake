# Lays out the stand-in web site beside the server: the static files, and the example update
# package with its SHA-256 published beside it ("<file>.sha256", in sha256sum's format).
# Arguments: SRC (the site's sources), PACKAGE (the folder packed as the update), OUT.
file(COPY ${SRC}/ DESTINATION ${OUT})
file(MAKE_DIRECTORY ${OUT}/download)
file(GLOB _files RELATIVE ${PACKAGE} ${PACKAGE}/*)
# gzip -n: cmake's own gzip stamps the time of packing into the header, so the same package
# would differ at every build.
find_program(_gzip gzip REQUIRED)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/download/mg_update.tar --mtime=2026-01-01 ${_files}
  COMMAND_ERROR_IS_FATAL ANY
  WORKING_DIRECTORY ${PACKAGE})
execute_process(
  COMMAND ${_gzip} -9 -n -c ${OUT}/download/mg_update.tar
  OUTPUT_FILE ${OUT}/download/mg_update.tar.gz.tmp
  RESULT_VARIABLE _rc)
file(REMOVE ${OUT}/download/mg_update.tar)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cannot pack the example update")
endif()
file(SHA256 ${OUT}/download/mg_update.tar.gz.tmp _sum)
set(_old "")
if(EXISTS ${OUT}/download/mg_update.tar.gz.sha256)
  file(READ ${OUT}/download/mg_update.tar.gz.sha256 _old)
endif()
# Rewritten only when the package changed, so the build stays quiet.
if(NOT _old STREQUAL "${_sum}  mg_update.tar.gz\n" OR NOT EXISTS ${OUT}/download/mg_update.tar.gz)
  file(RENAME ${OUT}/download/mg_update.tar.gz.tmp ${OUT}/download/mg_update.tar.gz)
  file(WRITE ${OUT}/download/mg_update.tar.gz.sha256 "${_sum}  mg_update.tar.gz\n")
else()
  file(REMOVE ${OUT}/download/mg_update.tar.gz.tmp)
endif()
