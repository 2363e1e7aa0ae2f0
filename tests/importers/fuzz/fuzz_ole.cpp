// Fuzz target: the compound-file reader over any bytes. Every structure is parsed, every
// path rebuilt and every stream read; only the reader's own errors may come out.
#include <cstddef>
#include <cstdint>

#include "importers/ole_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace maquetra;
  try {
    const OleFile ole(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                      QStringLiteral("fuzz.pub"));
    for (size_t i = 0; i < ole.walk().size(); ++i) ole.path_of(i);
    ole.stream_names();
    ole.find(QStringLiteral("/Quill/QuillSub/CONTENTS/"));
    for (const DirectoryEntry* entry : ole.entries()) {
      try {
        ole.read_stream(*entry);
      } catch (const OleError&) {
      }
    }
  } catch (const Error&) {
  }
  return 0;
}
