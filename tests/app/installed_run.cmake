# Installs the build into a fresh prefix and checks that the packaged run stands on its own:
# the executable, the template library beside it, the bundled fonts with their licences,
# ONNX Runtime under lib/ (when the build has them) and the background-removal model (when it
# was fetched), the desktop entry naming the installed executable, and a self-test from the
# installed location that reports exactly what the build-tree run reports, while user data
# goes to LOCALAPPDATA and nothing is written into the installation. The installed
# maquetra-cli then renders a print PDF and a GIF slideshow, which open the libraries it loads
# on first use (commands, PDF finishing, video) from the installation's lib/.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... [-DHAVE_ONNXRUNTIME=ON] -P installed_run.cmake
# The prefix lies outside the build tree: a program started inside it counts as a development run.
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(temp "$ENV{TMPDIR}")
else()
  set(temp "/tmp")
endif()
string(RANDOM LENGTH 12 suffix)
set(WORK_DIR "${temp}/maquetra-installed-run-${suffix}")
set(prefix "${WORK_DIR}/prefix")

# Every failure removes the scratch folder first.
function(fail text)
  file(REMOVE_RECURSE "${WORK_DIR}")
  message(FATAL_ERROR "${text}")
endfunction()
set(user "${WORK_DIR}/user")
file(REMOVE_RECURSE "${WORK_DIR}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  fail("install failed: ${rc}")
endif()

foreach(path maquetra maquetra-cli templates share/applications/maquetra.desktop share/icons/hicolor/scalable/apps/maquetra.svg
        lib/libmaquetra_cli.so lib/libmaquetra_video.so lib/libmaquetra_pdf_finishing.so)
  if(NOT EXISTS "${prefix}/${path}")
    fail("missing from the installation: ${path}")
  endif()
endforeach()
file(GLOB source_templates LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/templates" "${SOURCE_DIR}/templates/*")
file(GLOB installed_templates LIST_DIRECTORIES true RELATIVE "${prefix}/templates" "${prefix}/templates/*")
if(NOT source_templates STREQUAL installed_templates)
  fail("installed templates differ: ${installed_templates}")
endif()
file(GLOB_RECURSE source_fonts RELATIVE "${SOURCE_DIR}/third_party/fonts" "${SOURCE_DIR}/third_party/fonts/*")
file(GLOB_RECURSE installed_fonts RELATIVE "${prefix}/fonts" "${prefix}/fonts/*")
if(NOT source_fonts STREQUAL installed_fonts)
  fail("installed fonts differ: ${installed_fonts}")
endif()
if(HAVE_ONNXRUNTIME AND NOT EXISTS "${prefix}/lib/libonnxruntime.so.1")
  fail("ONNX Runtime is not installed under lib/")
endif()
# The segmentation model the set-up step fetched travels with its preprocessing, licence and notice.
if(EXISTS "${SOURCE_DIR}/third_party/bg_remove/model.onnx")
  foreach(file model.onnx model.json LICENSE.md NOTICE.txt)
    if(NOT EXISTS "${prefix}/third_party/bg_remove/${file}")
      fail("the background-removal model's ${file} is not installed")
    endif()
  endforeach()
endif()
file(READ "${prefix}/share/applications/maquetra.desktop" entry)
if(NOT entry MATCHES "\nExec=\"${prefix}/maquetra\" %F\n")
  fail("the desktop entry does not start the installed program with the chosen files:\n${entry}")
endif()
if(NOT entry MATCHES "\nMimeType=application/x-mspublisher;\n")
  fail("the desktop entry does not offer to open Publisher files:\n${entry}")
endif()

# Listed before the run: the run must add nothing inside the prefix.
file(GLOB_RECURSE before LIST_DIRECTORIES true "${prefix}/*")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "LOCALAPPDATA=${user}" "${prefix}/maquetra" --self-test
                WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_VARIABLE installed_line RESULT_VARIABLE installed_rc)
execute_process(COMMAND "${BUILD_DIR}/src/app/maquetra" --self-test
                OUTPUT_VARIABLE build_line RESULT_VARIABLE build_rc)
file(GLOB_RECURSE after LIST_DIRECTORIES true "${prefix}/*")

if(NOT installed_line MATCHES "^SELF_TEST ")
  fail("the installed program printed no self-test line (status ${installed_rc})")
endif()
if(NOT installed_line STREQUAL build_line OR NOT installed_rc STREQUAL build_rc)
  fail("installed run (${installed_rc}): ${installed_line}\nbuild-tree run (${build_rc}): ${build_line}")
endif()
if(NOT before STREQUAL after)
  fail("the installed run wrote into its installation")
endif()
foreach(folder data projects models cache)
  if(NOT IS_DIRECTORY "${user}/Maquetra/${folder}")
    fail("user folder ${folder} was not created under LOCALAPPDATA")
  endif()
endforeach()

# A packaged run looks for the libraries it opens in the installation's lib/ only, never in
# the build tree.
file(WRITE "${WORK_DIR}/empty/project.json"
     "{\"project_id\": \"empty\", \"name\": \"Empty\", \"canvas\": {\"width\": 200, \"height\": 100}, \"layers\": []}")
foreach(run "render;${WORK_DIR}/empty;--out;${WORK_DIR}/out/page.png"
            "render;${WORK_DIR}/empty;--out;${WORK_DIR}/out/print.pdf;--format;print-pdf"
            "slideshow;${WORK_DIR}/out/page.png;--out;${WORK_DIR}/out/show.gif;--seconds;0.2;--no-motion")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "LOCALAPPDATA=${user}" "${prefix}/maquetra-cli" ${run}
                  WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE cli_rc ERROR_VARIABLE cli_err OUTPUT_QUIET)
  if(NOT cli_rc EQUAL 0)
    fail("the installed maquetra-cli failed (${cli_rc}) on ${run}: ${cli_err}")
  endif()
endforeach()
foreach(output page.png print.pdf show.gif)
  if(NOT EXISTS "${WORK_DIR}/out/${output}")
    fail("the installed maquetra-cli wrote no ${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
