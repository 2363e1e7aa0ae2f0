#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "document/project_model.h"

// Reading exported files back with real readers: Qt's image readers for PNG and JPEG,
// poppler's command-line tools for PDF.
namespace maquetra::test {

// A solid colour layer: a rectangle shape filled with `fill`.
LayerModel filled_rect(const QString& id, double x, double y, double w, double h, const QString& fill);
// A blue card at (20, 20, 200, 120) and a text at (20, 200), both with the default shadow.
ProjectModel shadowed_card_and_text(int width, int height);

// Every page's MediaBox in millimetres, in page order.
std::vector<QSizeF> pdf_page_sizes_mm(const QString& pdf);
// One box of a page (1 for the first) as pdfinfo reports it, in points: x, y from the
// lower-left corner; an empty rectangle when pdfinfo names no such box.
QRectF pdf_page_box(const QString& pdf, int page, const QString& box);
// Every use of an RGB colour space on the document's pages, their resources and the forms
// they draw (DeviceRGB, CalRGB, three-channel ICC profiles, rg/RG operators), described.
QStringList pdf_rgb_uses(const QString& pdf);
// The colour space of every shading the document holds ("/DeviceCMYK", ...).
QStringList pdf_shading_spaces(const QString& pdf);
// The inks of every CMYK fill set on a page (1 for the first), in order: the four operands
// of k, and of sc and scn when they have four.
std::vector<std::vector<double>> pdf_cmyk_fills(const QString& pdf, int page);
// The output intents of the document as "subtype N=channels of its profile".
QStringList pdf_output_intents(const QString& pdf);
// The words pdftotext extracts from the document.
QString pdf_text(const QString& pdf);
// pdfinfo's fields ("Title", "Pages", ...), trimmed values.
QString pdf_info(const QString& pdf, const QString& field);
// The names of the fonts pdffonts lists as embedded, without the tag of a subset.
QStringList pdf_embedded_fonts(const QString& pdf);
// The embedded fonts pdffonts does not list as subsets, by name.
QStringList pdf_fonts_not_subset(const QString& pdf);
struct PdfImage {
  QString type;  // "image", "smask", ...
  int width = 0;
  int height = 0;
  QString encoding;  // "image" (lossless), "jpeg", ...
  QString colour;    // "rgb", "cmyk", "gray", ...
  int object = 0;    // the image's object number: images drawn on several pages share one
};
std::vector<PdfImage> pdf_images(const QString& pdf);
// One page rendered by pdftoppm at `dpi`.
QImage pdf_page_image(const QString& pdf, int page, int dpi);

// Whether two colours differ by at most `tolerance` in each channel (alpha included).
bool near(QColor actual, QColor expected, int tolerance = 8);

}  // namespace maquetra::test
