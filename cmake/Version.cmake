# The one version of the programs, the about box and the package: the project version, plus
# the git description when built from a checkout (cmake/VersionOfTree.cmake). It is worked out
# again at every build, so a new commit shows without configuring afresh; targets that print
# it depend on maquetra_version and include "maquetra_version.h".
include("${CMAKE_CURRENT_LIST_DIR}/VersionOfTree.cmake")
maquetra_version_of_tree(MAQUETRA_VERSION "${PROJECT_VERSION}" "${CMAKE_SOURCE_DIR}")
message(STATUS "Maquetra version: ${MAQUETRA_VERSION}")

set(MAQUETRA_VERSION_DIR "${CMAKE_BINARY_DIR}/generated")
add_custom_target(maquetra_version
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}" "-DBASE_VERSION=${PROJECT_VERSION}"
          "-DOUTPUT_DIR=${MAQUETRA_VERSION_DIR}" -P "${CMAKE_CURRENT_LIST_DIR}/WriteVersion.cmake"
  BYPRODUCTS "${MAQUETRA_VERSION_DIR}/maquetra_version.h" "${MAQUETRA_VERSION_DIR}/version.txt"
  COMMENT "Maquetra version"
  VERBATIM)

# Gives a target the version header, written before the target is compiled.
function(maquetra_use_version target)
  add_dependencies(${target} maquetra_version)
  target_include_directories(${target} PRIVATE "${MAQUETRA_VERSION_DIR}")
endfunction()
