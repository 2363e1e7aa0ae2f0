cmake_minimum_required(VERSION 3.22)
# Writes the package's changelog (Debian's format, compressed as Debian's tools do) for the
# version the build reports:
#   cmake -DVERSION_FILE=... -DMAINTAINER=... -DOUTPUT=changelog.gz -P changelog.cmake
# The date is that of SOURCE_DATE_EPOCH when set, so that a rebuild can be reproduced.
file(STRINGS "${VERSION_FILE}" version LIMIT_COUNT 1)
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
get_filename_component(folder "${OUTPUT}" DIRECTORY)
set(text "${folder}/changelog")
file(WRITE "${text}" "maquetra (${version}) stable; urgency=medium

  * Maquetra ${version}, built from its source tree.

 -- ${MAINTAINER}  ${date}
")
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND "${GZIP}" -9 -n -f "${text}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "could not compress ${text}")
endif()
