# The version of a source tree: the project version alone for a tree without git history (a
# release tarball) or a checkout sitting exactly on the tag "v<version>" with nothing changed;
# else the project version followed by "+git<commits>.g<hash>", and ".dirty" when files
# differ from that commit. <commits> counts from the "v<version>" tag, or from the first
# commit when there is none, so later builds sort after earlier ones (Debian's rules).
# Used at configure time (Version.cmake) and at every build (WriteVersion.cmake).
function(maquetra_version_of_tree result base_version source_dir)
  set(${result} "${base_version}" PARENT_SCOPE)
  find_program(MAQUETRA_GIT git)
  if(NOT MAQUETRA_GIT)
    return()
  endif()
  macro(_git output)
    execute_process(COMMAND "${MAQUETRA_GIT}" -C "${source_dir}" ${ARGN}
                    RESULT_VARIABLE _rc OUTPUT_VARIABLE ${output} ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  endmacro()
  # Only the tree's own history counts: a tarball unpacked inside another checkout has none.
  _git(top rev-parse --show-toplevel)
  if(NOT _rc EQUAL 0)
    return()
  endif()
  file(REAL_PATH "${top}" top)
  file(REAL_PATH "${source_dir}" source_real)
  if(NOT top STREQUAL source_real)
    return()
  endif()
  _git(hash rev-parse --short=7 HEAD)
  if(NOT _rc EQUAL 0)
    return()
  endif()
  _git(commits rev-list --count "v${base_version}..HEAD")
  if(NOT _rc EQUAL 0)
    _git(commits rev-list --count HEAD)
  endif()
  # Files the build writes into the tree are ignored by git and do not count.
  _git(changes --no-optional-locks status --porcelain --untracked-files=no)
  set(dirty "")
  if(NOT changes STREQUAL "")
    set(dirty ".dirty")
  endif()
  if(commits STREQUAL "0" AND dirty STREQUAL "")
    return()
  endif()
  set(${result} "${base_version}+git${commits}.g${hash}${dirty}" PARENT_SCOPE)
endfunction()
