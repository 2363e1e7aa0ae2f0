/*
 * Decodes JPEG data to interleaved 8-bit samples and codes rows of CMYK as JPEG, both in memory
 * through libjpeg. Each call makes its own libjpeg state and error manager, so calls share
 * nothing. A libjpeg failure comes back by a long jump to the setjmp of the running call, which
 * releases the state and then returns no value when decoding, or throws when encoding. The jump
 * point must therefore be set before the first libjpeg call that can fail.
 */
#include "exports/qpdf/jpeg_codec.h"

#include <csetjmp>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>
// clang-format off: jpeglib.h needs <cstdio> first.
#include <jpeglib.h>
// clang-format on

#include "document/errors.h"

namespace maquetra {

namespace {

// libjpeg reports a failure by calling error_exit, which must not return: it jumps back to
// the call that started the work.
struct ErrorManager {
  // Must stay the first member: libjpeg knows only this base, and jump_back casts its address back
  // to the whole ErrorManager.
  jpeg_error_mgr base;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

void jump_back(j_common_ptr info) {
  // The text is formatted before the jump, while the libjpeg state it describes still exists.
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->back, 1);
}

// Replaces libjpeg's printing of warnings and traces. A warning does not stop the work: decoding
// goes on with what libjpeg recovers.
void keep_quiet(j_common_ptr, int) {}

}  // namespace

std::optional<Samples> decode_jpeg(const std::string& jpeg) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = jump_back;
  errors.base.emit_message = keep_quiet;
  Samples samples;
  // Returns 0 when first passed and 1 after jump_back. The structure was zeroed above, so
  // destroying it also works if creation itself failed.
  if (setjmp(errors.back) != 0) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()),
               static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  samples.width = static_cast<int>(info.output_width);
  samples.height = static_cast<int>(info.output_height);
  samples.components = info.output_components;
  const size_t row = static_cast<size_t>(samples.width) * static_cast<size_t>(samples.components);
  // All rows are sized at once, without padding: 100 × 50 pixels of 3 components make rows of 300
  // bytes and 15000 in all.
  samples.data.resize(row * static_cast<size_t>(samples.height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW line = reinterpret_cast<JSAMPROW>(samples.data.data() + row * info.output_scanline);
    jpeg_read_scanlines(&info, &line, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return samples;
}

std::string encode_cmyk_jpeg(int width, int height, int quality,
                             const std::function<void(int y, unsigned char* cmyk)>& row) {
  jpeg_compress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = jump_back;
  errors.base.emit_message = keep_quiet;
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  // Made before the jump point: a jump back must not skip its release.
  std::vector<unsigned char> samples(static_cast<size_t>(std::max(width, 0)) * 4);
  if (setjmp(errors.back) != 0) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    throw OSError(std::string("Could not code a CMYK picture: ") + errors.message);
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  // Order matters: the defaults depend on the input colour space and would overwrite a coded
  // colour space or quality set before them.
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, JCS_YCCK);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    row(static_cast<int>(info.next_scanline), samples.data());
    JSAMPROW line = samples.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  std::string result(reinterpret_cast<const char*>(buffer), length);
  jpeg_destroy_compress(&info);
  // jpeg_mem_dest allocated this buffer with malloc, and destroying the compressor does not free
  // it; the bytes are copied into the result first.
  std::free(buffer);
  return result;
}

}  // namespace maquetra
