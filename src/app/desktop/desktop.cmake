# The application icon (built into the program for its windows), the desktop entry and the
# packaged layout: the executable at the top of the prefix with the template library beside
# it, ONNX Runtime under lib/ (found through the executable's $ORIGIN/lib run path), the
# entry and icon under share/.

qt_add_resources(maquetra_app maquetra_icon
  PREFIX "/maquetra"
  BASE "${CMAKE_CURRENT_LIST_DIR}"
  FILES "${CMAKE_CURRENT_LIST_DIR}/maquetra.svg")

if(MAQUETRA_HAVE_ONNXRUNTIME)
  # Shipped under its SONAME, the name the executable asks for.
  file(REAL_PATH "${ONNXRUNTIME_LIBRARY}" onnxruntime_file)
  install(FILES "${onnxruntime_file}" DESTINATION lib RENAME libonnxruntime.so.1)
  if(EXISTS "${ONNXRUNTIME_ROOT}/lib/libonnxruntime_providers_shared.so")
    install(FILES "${ONNXRUNTIME_ROOT}/lib/libonnxruntime_providers_shared.so" DESTINATION lib)
  endif()
  foreach(notice LICENSE ThirdPartyNotices.txt)
    if(EXISTS "${ONNXRUNTIME_ROOT}/${notice}")
      install(FILES "${ONNXRUNTIME_ROOT}/${notice}" DESTINATION share/doc/maquetra/onnxruntime)
    endif()
  endforeach()
endif()

install(FILES "${CMAKE_CURRENT_LIST_DIR}/maquetra.svg" DESTINATION share/icons/hicolor/scalable/apps)

# The entry names the installed executable and icon by absolute path, so it works wherever it
# is linked from (an install under /opt is not on the desktop's search path).
install(CODE "
  get_filename_component(maquetra_prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  set(MAQUETRA_EXEC \"\${maquetra_prefix}/maquetra\")
  set(MAQUETRA_ICON \"\${maquetra_prefix}/share/icons/hicolor/scalable/apps/maquetra.svg\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/maquetra.desktop.in\"
                 \"${CMAKE_CURRENT_BINARY_DIR}/maquetra.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${maquetra_prefix}/share/applications\" TYPE FILE
       FILES \"${CMAKE_CURRENT_BINARY_DIR}/maquetra.desktop\")
")
