cmake_minimum_required(VERSION 3.22)
# Writes the version of the source tree for the programs and the package, at every build:
#   OUTPUT_DIR/maquetra_version.h   #define MAQUETRA_VERSION "..."
#   OUTPUT_DIR/version.txt          the same version alone (read by CPack)
# A file whose content would not change is left alone, so that nothing is rebuilt for it.
#   cmake -DSOURCE_DIR=... -DBASE_VERSION=... -DOUTPUT_DIR=... -P WriteVersion.cmake
include("${CMAKE_CURRENT_LIST_DIR}/VersionOfTree.cmake")
maquetra_version_of_tree(version "${BASE_VERSION}" "${SOURCE_DIR}")
file(CONFIGURE OUTPUT "${OUTPUT_DIR}/maquetra_version.h"
     CONTENT "#pragma once\n// Written by the build (cmake/WriteVersion.cmake).\n#define MAQUETRA_VERSION \"@version@\"\n" @ONLY)
file(CONFIGURE OUTPUT "${OUTPUT_DIR}/version.txt" CONTENT "@version@\n" @ONLY)
