// Fuzz target: the metafile player over any bytes, drawn into a small picture. The first
// byte picks the format (even: WMF, odd: EMF); the rest is the metafile, or with bit 1 of
// that byte set, a compressed picture-store body.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

#include "importers/metafile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace maquetra::metafile;
  if (size < 1) return 0;
  static int argc = 1;
  static char name[] = "fuzz_metafile";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});  // damaged data warns a lot
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  const Format format = (data[0] & 1) != 0 ? Format::Emf : Format::Wmf;
  QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  if ((data[0] & 2) != 0) {
    const std::optional<QByteArray> unpacked = unpack_blip(bytes);
    if (!unpacked) return 0;
    bytes = *unpacked;
  }
  if (const std::optional<Picture> picture = Picture::parse(bytes, format)) {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture->draw(painter, QRectF(0, 0, 64, 64));
  }
  return 0;
}
