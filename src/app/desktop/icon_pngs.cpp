// Renders the application icon into the fixed sizes of the desktop's icon theme, for the
// desktops and menus that show PNG icons only:
//   maquetra_icon_pngs ICON.svg OUTPUT_DIR SIZE...   writes OUTPUT_DIR/NxN/apps/maquetra.png
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: maquetra_icon_pngs ICON.svg OUTPUT_DIR SIZE...\n", stderr);
    return 2;
  }
  QSvgRenderer artwork(QString::fromLocal8Bit(argv[1]));
  if (!artwork.isValid()) {
    std::fprintf(stderr, "maquetra_icon_pngs: %s is no SVG picture\n", argv[1]);
    return 1;
  }
  const QDir output(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    artwork.render(&painter);
    painter.end();
    if (size <= 0 || !output.mkpath(folder) || !image.save(output.filePath(folder + "/maquetra.png"), "PNG")) {
      std::fprintf(stderr, "maquetra_icon_pngs: cannot write the %s pixel icon into %s\n", argv[i], argv[2]);
      return 1;
    }
  }
  return 0;
}
