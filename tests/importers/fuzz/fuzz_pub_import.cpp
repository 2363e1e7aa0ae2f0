// Fuzz target: the whole Publisher import of an in-memory file, as a preview (nothing is
// written). Only the importer's own rejections may come out. An offscreen GUI application
// exists, so that text is laid out as on the canvas (wrap areas, columns and chains).
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "importers/ole_file.h"
#include "importers/pub_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace maquetra;
  static QGuiApplication* const application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_pub_import";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)application;
  try {
    PubDocument document(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                         QStringLiteral("fuzz.pub"));
    const PubImportResult result = import_pub(document);
    result.report.detail();
  } catch (const Error&) {
  }
  return 0;
}
