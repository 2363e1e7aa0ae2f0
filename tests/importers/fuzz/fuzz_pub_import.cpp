// Fuzz target: the whole Publisher import of an in-memory file, as a preview (nothing is
// written). Only the importer's own rejections may come out.
#include <cstddef>
#include <cstdint>

#include "importers/ole_file.h"
#include "importers/pub_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace maquetra;
  try {
    PubDocument document(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                         QStringLiteral("fuzz.pub"));
    const PubImportResult result = import_pub(document);
    result.report.detail();
  } catch (const Error&) {
  }
  return 0;
}
