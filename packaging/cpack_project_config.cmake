# Read by CPack when it runs: the package takes the version the last build wrote, the one
# `maquetra --version` of that build prints.
if(EXISTS "${CPACK_MAQUETRA_VERSION_FILE}")
  file(STRINGS "${CPACK_MAQUETRA_VERSION_FILE}" CPACK_PACKAGE_VERSION LIMIT_COUNT 1)
endif()
