// Fuzz target: the Escher record walk and picture searches over any bytes.
#include <cstddef>
#include <cstdint>

#include "importers/escher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace maquetra::escher;
  const QByteArray buffer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const WalkedRecord& walked : walk(buffer)) walked.record.body(buffer);
  find_records(buffer, DG_CONTAINER);
  count_shapes({buffer, buffer});
  for (const EscherImage& image : extract_images({buffer})) image.payload();
  for (const EscherImage& image : scan_images_by_signature({buffer})) image.payload();
  return 0;
}
