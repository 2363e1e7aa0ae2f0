// Fuzz target: the Quill text-stream reader over any bytes.
#include <cstddef>
#include <cstdint>

#include "importers/quill.h"

// No exception is caught, so an input fails if it makes a call crash or throw. The results are
// dropped: the calls are made only to run the readers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace maquetra::quill;
  const QByteArray stream(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const QuillChunk& chunk : read_chunk_index(stream)) chunk_data(stream, chunk);
  extract_text_blocks(stream);
  extract_fonts(stream);
  clean_paragraphs(decode_text(stream));
  for (const Story& story : read_stories(stream).stories) story.text();
  return 0;
}
