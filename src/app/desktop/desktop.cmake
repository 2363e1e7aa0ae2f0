# The application icon (built into the program for its windows) and the desktop integration
# of an installation (cmake/InstallLayout.cmake): the entry, the icon at the theme's sizes and
# as SVG, the MIME type of project folders, and ONNX Runtime in the program's library folder.

qt_add_resources(maquetra_app maquetra_icon
  PREFIX "/maquetra"
  BASE "${CMAKE_CURRENT_LIST_DIR}"
  FILES "${CMAKE_CURRENT_LIST_DIR}/maquetra.svg")

if(MAQUETRA_HAVE_ONNXRUNTIME)
  # Shipped under its SONAME, the name the program opens.
  file(REAL_PATH "${ONNXRUNTIME_LIBRARY}" onnxruntime_file)
  install(FILES "${onnxruntime_file}" DESTINATION "${MAQUETRA_INSTALL_LIBDIR}" RENAME libonnxruntime.so.1)
  if(EXISTS "${ONNXRUNTIME_ROOT}/lib/libonnxruntime_providers_shared.so")
    install(FILES "${ONNXRUNTIME_ROOT}/lib/libonnxruntime_providers_shared.so" DESTINATION "${MAQUETRA_INSTALL_LIBDIR}")
  endif()
  foreach(notice LICENSE ThirdPartyNotices.txt)
    if(EXISTS "${ONNXRUNTIME_ROOT}/${notice}")
      install(FILES "${ONNXRUNTIME_ROOT}/${notice}" DESTINATION "${MAQUETRA_INSTALL_DOCDIR}/onnxruntime")
    endif()
  endforeach()
endif()

# The icon theme's fixed sizes, drawn from the SVG by the toolkit at build time.
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(icon_dir "${CMAKE_CURRENT_BINARY_DIR}/icons")
set(icon_files "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files "${icon_dir}/${size}x${size}/apps/maquetra.png")
endforeach()
add_executable(maquetra_icon_pngs "${CMAKE_CURRENT_LIST_DIR}/icon_pngs.cpp")
target_link_libraries(maquetra_icon_pngs PRIVATE Qt6::Gui Qt6::Svg)
add_custom_command(OUTPUT ${icon_files}
  COMMAND maquetra_icon_pngs "${CMAKE_CURRENT_LIST_DIR}/maquetra.svg" "${icon_dir}" ${icon_sizes}
  DEPENDS maquetra_icon_pngs "${CMAKE_CURRENT_LIST_DIR}/maquetra.svg"
  COMMENT "Application icon at ${icon_sizes} pixels"
  VERBATIM)
add_custom_target(maquetra_icons ALL DEPENDS ${icon_files})
install(DIRECTORY "${icon_dir}/" DESTINATION share/icons/hicolor)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/maquetra.svg" DESTINATION share/icons/hicolor/scalable/apps)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/maquetra-mime.xml" DESTINATION share/mime/packages RENAME maquetra.xml)

# The entry starts the installed program by its absolute path, so that it works wherever the
# prefix lies; the icon is found by name in the system's own prefixes, by path elsewhere (an
# install under /opt is not on the desktop's search path).
install(CODE "
  get_filename_component(maquetra_prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  set(MAQUETRA_EXEC \"\${maquetra_prefix}/bin/maquetra\")
  if(maquetra_prefix STREQUAL \"/usr\" OR maquetra_prefix STREQUAL \"/usr/local\")
    set(MAQUETRA_ICON maquetra)
  else()
    set(MAQUETRA_ICON \"\${maquetra_prefix}/share/icons/hicolor/scalable/apps/maquetra.svg\")
  endif()
  # One scratch file per destination: installations into two places may run at once.
  string(MD5 destination \"\$ENV{DESTDIR}\${maquetra_prefix}\")
  set(entry \"${CMAKE_CURRENT_BINARY_DIR}/entries/\${destination}/maquetra.desktop\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/maquetra.desktop.in\" \"\${entry}\" @ONLY)
  file(INSTALL DESTINATION \"\${maquetra_prefix}/share/applications\" TYPE FILE FILES \"\${entry}\")
")
