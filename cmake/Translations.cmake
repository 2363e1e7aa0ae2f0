# The interface's translations. translations/maquetra_{language}.ts hold every text of the
# program with its translation; maquetra_en.ts holds only the English plural forms of
# texts written with %n. Each build compiles them (lrelease) into the ui library's
# resources, as ":/i18n/maquetra_{language}.qm".
#
# `cmake --build build --target update_translations` reads the sources again (lupdate) and
# brings every .ts file up to date: new texts are added as unfinished, texts that are gone
# are dropped. No source locations are kept, so the files change only when texts do.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(MAQUETRA_TRANSLATIONS de fr es pt_BR it)
set(MAQUETRA_TS_DIR "${CMAKE_SOURCE_DIR}/translations")

set(MAQUETRA_TS_FILES "${MAQUETRA_TS_DIR}/maquetra_en.ts")
set(_maquetra_translated_ts)
foreach(language IN LISTS MAQUETRA_TRANSLATIONS)
  list(APPEND _maquetra_translated_ts "${MAQUETRA_TS_DIR}/maquetra_${language}.ts")
endforeach()
list(APPEND MAQUETRA_TS_FILES ${_maquetra_translated_ts})

set(_maquetra_lupdate_common -recursive -extensions cpp,h -locations none -no-obsolete -silent
    "${CMAKE_SOURCE_DIR}/src")
add_custom_target(update_translations
  COMMAND Qt6::lupdate ${_maquetra_lupdate_common} -ts ${_maquetra_translated_ts}
  COMMAND Qt6::lupdate ${_maquetra_lupdate_common} -pluralonly -source-language en -target-language en
          -ts "${MAQUETRA_TS_DIR}/maquetra_en.ts"
  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
  COMMENT "Updating the translation sources in translations/"
  VERBATIM)

# Adds the compiled translations to `target`'s resources.
function(maquetra_add_translations target)
  set(qm_files)
  foreach(ts IN LISTS MAQUETRA_TS_FILES)
    get_filename_component(name "${ts}" NAME_WE)
    set(qm "${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND Qt6::lrelease -silent "${ts}" -qm "${qm}"
      DEPENDS "${ts}" Qt6::lrelease
      VERBATIM)
    list(APPEND qm_files "${qm}")
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} "translations" PREFIX "/i18n" BASE "${CMAKE_CURRENT_BINARY_DIR}/i18n"
                   FILES ${qm_files})
endfunction()
