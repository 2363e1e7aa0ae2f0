# ONNX Runtime is optional. The setup script downloads it into third_party/onnxruntime;
# without it the program builds and its ONNX features report themselves unavailable.
set(ONNXRUNTIME_ROOT "${CMAKE_SOURCE_DIR}/third_party/onnxruntime" CACHE PATH "ONNX Runtime include/ and lib/")
find_path(ONNXRUNTIME_INCLUDE_DIR onnxruntime_cxx_api.h HINTS "${ONNXRUNTIME_ROOT}/include" NO_DEFAULT_PATH)
find_library(ONNXRUNTIME_LIBRARY onnxruntime HINTS "${ONNXRUNTIME_ROOT}/lib" NO_DEFAULT_PATH)
if(ONNXRUNTIME_INCLUDE_DIR AND ONNXRUNTIME_LIBRARY)
  set(MAQUETRA_HAVE_ONNXRUNTIME ON)
  add_library(onnxruntime::onnxruntime SHARED IMPORTED)
  set_target_properties(onnxruntime::onnxruntime PROPERTIES
    IMPORTED_LOCATION "${ONNXRUNTIME_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${ONNXRUNTIME_INCLUDE_DIR}")
  message(STATUS "ONNX Runtime: ${ONNXRUNTIME_LIBRARY}")
else()
  set(MAQUETRA_HAVE_ONNXRUNTIME OFF)
  message(STATUS "ONNX Runtime: not found; model-based features will report themselves unavailable")
endif()
