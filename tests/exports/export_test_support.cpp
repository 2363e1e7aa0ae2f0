#include "export_test_support.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>

#include "document/objects.h"
#include "editor_test_support.h"

namespace maquetra::test {

namespace {

QString run_tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE_AT(__FILE__, __LINE__);
    return QString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

constexpr double MM_PER_POINT = 25.4 / 72.0;

}  // namespace

LayerModel filled_rect(const QString& id, double x, double y, double w, double h, const QString& fill) {
  LayerModel layer = shape_layer(id, x, y, w, h);
  auto& shape = *layer.as<ShapeObjectModel>();
  shape.fill = fill;
  shape.stroke_style = StrokeStyle::None;
  return layer;
}

ProjectModel shadowed_card_and_text(int width, int height) {
  LayerModel card = filled_rect("card", 20, 20, 200, 120, "#0000FF");
  card.base().shadow = ShadowModel{};
  LayerModel text = text_layer("title", "Spring Sale", 20, 200);
  text.base().shadow = ShadowModel{};
  return make_project(width, height, {card, text});
}

std::vector<QSizeF> pdf_page_sizes_mm(const QString& pdf) {
  const int pages = pdf_info(pdf, "Pages").toInt();
  const QString text = run_tool("pdfinfo", {"-box", "-f", "1", "-l", QString::number(pages), pdf});
  static const QRegularExpression media(R"(Page\s+\d+\s+MediaBox:\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+))");
  std::vector<QSizeF> sizes;
  for (auto it = media.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    sizes.emplace_back((m.captured(3).toDouble() - m.captured(1).toDouble()) * MM_PER_POINT,
                       (m.captured(4).toDouble() - m.captured(2).toDouble()) * MM_PER_POINT);
  }
  return sizes;
}

QString pdf_info(const QString& pdf, const QString& field) {
  for (const QString& line : run_tool("pdfinfo", {pdf}).split('\n')) {
    if (line.startsWith(field + ":")) return line.mid(field.size() + 1).trimmed();
  }
  return QString();
}

QStringList pdf_embedded_fonts(const QString& pdf) {
  QStringList fonts;
  const QStringList lines = run_tool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList words = lines[i].split(' ', Qt::SkipEmptyParts);
    // name, type words..., encoding, emb, sub, uni, object, id: "emb" is the 5th from the end.
    if (words.size() >= 6 && words[words.size() - 5] == "yes") fonts << words[0];
  }
  return fonts;
}

std::vector<PdfImage> pdf_images(const QString& pdf) {
  std::vector<PdfImage> images;
  const QStringList lines = run_tool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList w = lines[i].split(' ', Qt::SkipEmptyParts);
    if (w.size() >= 9) images.push_back({w[2], w[3].toInt(), w[4].toInt(), w[8]});
  }
  return images;
}

QImage pdf_page_image(const QString& pdf, int page, int dpi) {
  QTemporaryDir dir;
  const QString stem = dir.filePath("page");
  run_tool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                        "-png", "-singlefile", pdf, stem});
  return QImage(stem + ".png").convertToFormat(QImage::Format_ARGB32);
}

bool near(QColor actual, QColor expected, int tolerance) {
  return std::abs(actual.red() - expected.red()) <= tolerance &&
         std::abs(actual.green() - expected.green()) <= tolerance &&
         std::abs(actual.blue() - expected.blue()) <= tolerance &&
         std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

}  // namespace maquetra::test
