/*
 * Reads exported PDFs back for the export tests along two paths. One runs a poppler tool through
 * run_tool and picks words out of the text it prints; the other opens the file with qpdf and
 * examines its objects and decoded page contents. A tool that fails records a non-fatal test
 * failure and yields empty text, so the caller carries on with an empty or default result. The
 * qpdf readers open the document anew on each call and let qpdf's exceptions reach the test. Two
 * small builders supply layers and a project to export.
 */
#include "export_test_support.h"

#include <gtest/gtest.h>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <set>

#include "document/objects.h"
#include "editor_test_support.h"

namespace maquetra::test {

namespace {

// Waits at most 60 seconds. A program that cannot start, runs too long or exits with a non-zero
// code marks the running test as failed without stopping it, and the caller gets a null string to
// parse.
QString run_tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE_AT(__FILE__, __LINE__);
    return QString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// An inch is 25.4 mm and 72 points, so 144 points come out as 50.8 mm.
constexpr double MM_PER_POINT = 25.4 / 72.0;

// Collects the RGB uses of a content stream's operators and inline images.
void find_rgb_operators(const std::string& content, const QString& where, QStringList& uses) {
  // The operator must stand between whitespace or the ends of the text, so a resource name such as
  // /rg1 does not match. A stream adds at most one entry for each pattern, however often it sets a
  // colour.
  static const QRegularExpression rgb_operator(R"((^|\s)(rg|RG)(\s|$))");
  static const QRegularExpression inline_rgb(R"(/(CS|ColorSpace)\s*/(RGB|DeviceRGB|CalRGB))");
  // Latin-1 turns each byte into one character, so binary inline image data cannot upset the
  // decoding.
  const QString text = QString::fromLatin1(content.data(), static_cast<qsizetype>(content.size()));
  if (text.contains(rgb_operator)) uses << where + ": rg/RG operator";
  if (text.contains(inline_rgb)) uses << where + ": RGB inline image";
}

std::string stream_data(QPDFObjectHandle stream) {
  // Undoes general-purpose compression such as Flate, without which the operators could not be
  // found by a text search. The buffer has no terminating zero, hence the explicit size.
  const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
  return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

// Walks resources, images, forms, shadings and patterns, each object once.
void find_rgb_objects(QPDFObjectHandle object, const QString& where, std::set<QPDFObjGen>& seen,
                      QStringList& uses) {
  // Indirect objects may refer to each other in circles, and this check ends the recursion. Direct
  // objects have no number to remember and are walked wherever they occur.
  if (object.isIndirect() && !seen.insert(object.getObjGen()).second) return;
  if (object.isName()) {
    const std::string name = object.getName();
    if (name == "/DeviceRGB" || name == "/CalRGB") uses << where + ": " + QString::fromStdString(name);
  } else if (object.isArray()) {
    // An ICC space is an array of the name and a profile stream whose /N counts the channels: 3 is
    // reported here, while 4 (CMYK) and 1 (grey) are not.
    if (object.getArrayNItems() == 2 && object.getArrayItem(0).isNameAndEquals("/ICCBased") &&
        object.getArrayItem(1).isStream() && object.getArrayItem(1).getDict().getKey("/N").isInteger() &&
        object.getArrayItem(1).getDict().getKey("/N").getIntValue() == 3) {
      uses << where + ": three-channel ICCBased";
    }
    // The items are walked even after a match, so an RGB space nested in another array, such as
    // the base of an indexed space, is found too.
    for (QPDFObjectHandle item : object.aitems()) find_rgb_objects(item, where, seen, uses);
  } else if (object.isDictionary() || object.isStream()) {
    QPDFObjectHandle dict = object.isStream() ? object.getDict() : object;
    for (const std::string& key : dict.getKeys()) {
      // /Parent leads back up a tree, away from what the page draws, and /DestOutputProfile
      // describes the output condition rather than a colour in use.
      if (key == "/Parent" || key == "/DestOutputProfile") continue;
      find_rgb_objects(dict.getKey(key), where + " " + QString::fromStdString(key), seen, uses);
    }
    // A form's data holds drawing operators; an image's data is pixels, where a chance "rg" would
    // mean nothing.
    if (object.isStream() && dict.getKey("/Subtype").isNameAndEquals("/Form"))
      find_rgb_operators(stream_data(object), where, uses);
  }
}

}  // namespace

// The stroke is turned off so that `fill` is the one colour the shape itself paints. The cast is
// dereferenced unchecked and relies on shape_layer making a shape object.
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
  // pdfinfo prints boxes page by page only for a requested range, so the page count is fetched
  // first by a separate run.
  const QString text = run_tool("pdfinfo", {"-box", "-f", "1", "-l", QString::number(pages), pdf});
  static const QRegularExpression media(R"(Page\s+\d+\s+MediaBox:\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+))");
  std::vector<QSizeF> sizes;
  for (auto it = media.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // The four numbers are left, bottom, right and top. A box of 0 0 595.28 841.89 gives about 210
    // x 297 mm, and a box that does not start at 0 still gives its true size.
    sizes.emplace_back((m.captured(3).toDouble() - m.captured(1).toDouble()) * MM_PER_POINT,
                       (m.captured(4).toDouble() - m.captured(2).toDouble()) * MM_PER_POINT);
  }
  return sizes;
}

QRectF pdf_page_box(const QString& pdf, int page, const QString& box) {
  const QString text = run_tool("pdfinfo", {"-box", "-f", QString::number(page), "-l", QString::number(page), pdf});
  const QRegularExpression line(QStringLiteral(R"(Page\s+%1\s+%2:\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+))")
                                    .arg(page)
                                    .arg(box));
  const QRegularExpressionMatch m = line.match(text);
  if (!m.hasMatch()) return QRectF();
  // Built from two corners: 10 20 110 220 becomes x 10, y 20, width 100, height 200. The y axis
  // points up in the PDF, so top() is the lower edge on paper.
  return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

QStringList pdf_rgb_uses(const QString& pdf) {
  QPDF document;
  document.setSuppressWarnings(true);
  document.processFile(pdf.toStdString().c_str());
  QStringList uses;
  // Shared by all pages: a resource used on several pages is reported once, under the first page
  // that reaches it.
  std::set<QPDFObjGen> seen;
  int number = 0;
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
    const QString where = QStringLiteral("page %1").arg(++number);
    find_rgb_objects(page.getObjectHandle().getKey("/Resources"), where, seen, uses);
    // A page's transparency group can name its own blending space. A page without the key yields a
    // null object, which the walk ignores.
    find_rgb_objects(page.getObjectHandle().getKey("/Group"), where, seen, uses);
    // The page's own content is not among its resources, so it is joined into one buffer and
    // scanned separately.
    Pl_Buffer content("content");
    page.pipeContents(&content);
    const std::shared_ptr<Buffer> bytes = content.getBufferSharedPointer();
    find_rgb_operators(std::string(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize()), where,
                       uses);
  }
  return uses;
}

QStringList pdf_shading_spaces(const QString& pdf) {
  QPDF document;
  document.setSuppressWarnings(true);
  document.processFile(pdf.toStdString().c_str());
  QStringList spaces;
  for (QPDFObjectHandle object : document.getAllObjects()) {
    // Mesh shadings are streams and the others plain dictionaries, so both kinds are reduced to a
    // dictionary first.
    QPDFObjectHandle dict = object.isStream() ? object.getDict() : object;
    if (!dict.isDictionary() || !dict.hasKey("/ShadingType")) continue;
    QPDFObjectHandle space = dict.getKey("/ColorSpace");
    spaces << (space.isName() ? QString::fromStdString(space.getName()) : QStringLiteral("(array)"));
  }
  return spaces;
}

std::vector<std::vector<double>> pdf_cmyk_fills(const QString& pdf, int page) {
  QPDF document;
  document.setSuppressWarnings(true);
  document.processFile(pdf.toStdString().c_str());
  Pl_Buffer content("content");
  // Pages count from 1 here and from 0 in the vector; at() throws for a page the document lacks,
  // including page 0.
  QPDFPageDocumentHelper(document).getAllPages().at(static_cast<size_t>(page - 1)).pipeContents(&content);
  const std::shared_ptr<Buffer> bytes = content.getBufferSharedPointer();
  const QStringList words = QString::fromLatin1(reinterpret_cast<const char*>(bytes->getBuffer()),
                                                static_cast<qsizetype>(bytes->getSize()))
                                .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  std::vector<std::vector<double>> fills;
  // Starts at 4 because an earlier word cannot have four operands before it.
  for (qsizetype i = 4; i < words.size(); ++i) {
    if (words[i] != "k" && words[i] != "sc" && words[i] != "scn") continue;
    std::vector<double> inks;
    bool numbers = true;
    for (qsizetype j = i - 4; j < i; ++j) {
      bool ok = false;
      inks.push_back(words[j].toDouble(&ok));
      numbers = numbers && ok;
    }
    // A colour of four components: not one of three after its operator's predecessor.
    bool fifth = false;
    // In "gs 1 0 0 sc" the fourth word back is "gs", so the colour is dropped as having three
    // components. In "0 0 0 1 0 sc" the fifth word back is a number too, so it has more than four.
    // "q 0 0 0 1 k" passes.
    if (i >= 5) words[i - 5].toDouble(&fifth);
    if (numbers && !fifth) fills.push_back(inks);
  }
  return fills;
}

QStringList pdf_output_intents(const QString& pdf) {
  QPDF document;
  document.setSuppressWarnings(true);
  document.processFile(pdf.toStdString().c_str());
  QStringList intents;
  QPDFObjectHandle list = document.getRoot().getKey("/OutputIntents");
  if (!list.isArray()) return intents;
  for (QPDFObjectHandle intent : list.aitems()) {
    QPDFObjectHandle subtype = intent.getKey("/S");
    QPDFObjectHandle profile = intent.getKey("/DestOutputProfile");
    const long long channels =
        profile.isStream() && profile.getDict().getKey("/N").isInteger() ? profile.getDict().getKey("/N").getIntValue() : 0;
    // The subtype keeps its slash, as in "/GTS_PDFX N=4"; a missing profile or channel count shows
    // as N=0.
    intents << QStringLiteral("%1 N=%2")
                   .arg(subtype.isName() ? QString::fromStdString(subtype.getName()) : QStringLiteral("?"))
                   .arg(channels);
  }
  return intents;
}

QString pdf_text(const QString& pdf) { return run_tool("pdftotext", {pdf, "-"}); }

QString pdf_info(const QString& pdf, const QString& field) {
  for (const QString& line : run_tool("pdfinfo", {pdf}).split('\n')) {
    // The colon keeps "Page" from matching the line "Pages: 3". Asking for "Pages" cuts six
    // characters and trims the rest to "3".
    if (line.startsWith(field + ":")) return line.mid(field.size() + 1).trimmed();
  }
  return QString();
}

namespace {

// pdffonts' rows of embedded fonts: name, type words..., encoding, emb, sub, uni, object,
// id, so "emb" is the 5th word from the end and "sub" the 4th.
std::vector<QStringList> embedded_font_rows(const QString& pdf) {
  std::vector<QStringList> rows;
  const QStringList lines = run_tool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
  // The first two lines are the column titles and the dashes below them.
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList words = lines[i].split(' ', Qt::SkipEmptyParts);
    // In "ABCDEF+Demo CID TrueType Identity-H yes yes yes 12 0" the type takes two words, yet the
    // fifth from the end is still "emb". Six words at least keep that index off the name.
    if (words.size() >= 6 && words[words.size() - 5] == "yes") rows.push_back(words);
  }
  return rows;
}

}  // namespace

QStringList pdf_embedded_fonts(const QString& pdf) {
  static const QRegularExpression subset_tag("^[A-Z]{6}\\+");
  QStringList fonts;
  // The row is const, so the tag is removed from a copy: "ABCDEF+Demo" becomes "Demo".
  for (const QStringList& row : embedded_font_rows(pdf)) fonts << QString(row[0]).remove(subset_tag);
  return fonts;
}

QStringList pdf_fonts_not_subset(const QString& pdf) {
  QStringList fonts;
  for (const QStringList& row : embedded_font_rows(pdf)) {
    if (row[row.size() - 4] != "yes") fonts << row[0];
  }
  return fonts;
}

std::vector<PdfImage> pdf_images(const QString& pdf) {
  std::vector<PdfImage> images;
  const QStringList lines = run_tool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList w = lines[i].split(' ', Qt::SkipEmptyParts);
    // The columns are page, num, type, width, height, color, comp, bpc, enc, interp, object. The
    // encoding (8) comes before the colour (5) because PdfImage declares its fields in that order.
    if (w.size() >= 11) images.push_back({w[2], w[3].toInt(), w[4].toInt(), w[8], w[5], w[10].toInt()});
  }
  return images;
}

QImage pdf_page_image(const QString& pdf, int page, int dpi) {
  QTemporaryDir dir;
  const QString stem = dir.filePath("page");
  // With -singlefile the tool writes exactly stem.png, with no page number added. The image is
  // loaded into memory before the temporary folder is deleted on return.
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
