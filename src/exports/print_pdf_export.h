#pragma once

#include <QHash>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "document/design_units.h"

namespace maquetra {

class DesignScene;
class JobControl;
struct ProjectModel;

inline constexpr int DEFAULT_PRINT_DPI = 300;
inline constexpr double DEFAULT_BLEED_MM = 3.0;
inline constexpr double CROP_MARK_LENGTH_MM = 4.0;
inline constexpr double CROP_MARK_GAP_MM = 1.5;
inline constexpr double CROP_MARK_WIDTH_MM = 0.25;  // never thinner than one device dot
// Press-ready pages: a slug of paper around the bleed holds the marks, which start at the
// bleed edge and have a thin white border so that they show on any colour.
inline constexpr double PRESS_SLUG_MM = 6.0;
inline constexpr double PRESS_MARK_OUTLINE_MM = 0.1;

inline double mm_to_device(double mm, double dpi) { return mm / MM_PER_INCH * dpi; }
inline double px_to_mm(double px, double source_dpi = SOURCE_DPI) { return px / source_dpi * MM_PER_INCH; }

// One page of a print document: a scene whose page spans (0, 0) to (width, height).
struct PageScene {
  DesignScene* scene = nullptr;
  double width = 0;
  double height = 0;
};

// The page to paint next, asked for once per page in order; what it returns stays valid
// until the next call.
using PageSource = std::function<PageScene(int index)>;

// Where a page of W × H design units lands on its PDF page. Rectangles are in device dots
// from the page's top-left corner, except `source`, which is in design units. The artwork
// (`target`) covers the bleed box; a slug, when there is one, is left as paper.
struct PrintPageGeometry {
  QSizeF page_mm;  // trim plus the bleed and the slug on every side
  double bleed = 0;
  double slug = 0;
  QRectF trim;
  QRectF bleed_box;  // the trim grown by the bleed
  QRectF source;
  QRectF target;
};
PrintPageGeometry print_page_geometry(double width, double height, double bleed_mm, int dpi,
                                      double source_dpi = SOURCE_DPI, double slug_mm = 0);
// The eight crop marks of a sheet without slug in device dots: continuing the trim edges
// outwards from each corner, from one gap beyond it for one mark length, on whole dots.
std::vector<QLineF> trim_crop_marks(const PrintPageGeometry& geometry, int dpi);
// The eight press-ready crop marks in device dots: from the bleed edge outwards, one mark
// length long, continuing the trim edges from each corner.
std::vector<QLineF> press_ready_crop_marks(const PrintPageGeometry& geometry, int dpi);

struct PdfOptions {
  int dpi = DEFAULT_PRINT_DPI;
  double bleed_mm = 0.0;
  bool crop_marks = false;
  bool press_ready = false;  // a slug around the bleed holding the crop marks
  bool cmyk = false;         // converted to CMYK and declared as PDF/X-4
  double source_dpi = SOURCE_DPI;
  QString title;  // the document title; empty: none
};

// Writes one PDF with a page per entry, in order, each at its own size, and returns
// `out_path`. Every page has exact MediaBox, TrimBox and BleedBox figures. While a page
// renders, its scene shows no page outline and its page background (colour or gradient)
// continues over the bleed; items reaching past the trim continue into the bleed too. The
// scene is put back afterwards, also when rendering fails; the scenes are drawn as they
// stand (export_project_to_pdf carries edge objects into the bleed). A JPEG photo drawn
// whole at its file's own density is stored as the file's own bytes. Fonts are embedded as
// subsets. The file appears only once it is complete: a failure or a cancel (`control`,
// stepped between pages, also while CMYK colours are converted) leaves any earlier file at
// `out_path` as it was. Throws ValueError "At least one page is required to export a PDF"
// before touching the disk when `pages` is empty, OSError when the file cannot be written
// or CMYK cannot be made (see convert_to_cmyk), CancelledError.
QString export_pages_to_pdf(const std::vector<PageScene>& pages, const QString& out_path,
                            const PdfOptions& options = PdfOptions(),
                            const JobControl* control = nullptr);

// The print options a user chooses: resolution, bleed, crop marks, press-ready sheet, CMYK.
struct PrintPdfOptions {
  int dpi = DEFAULT_PRINT_DPI;
  double bleed_mm = DEFAULT_BLEED_MM;
  bool crop_marks = true;
  bool press_ready = false;
  bool cmyk = false;
};

// The print options of a whole project, with where its pictures are read from and which pages
// are printed.
struct ProjectPdfOptions : PrintPdfOptions {
  QString project_dir;
  QString asset_dir;
  QHash<QString, QString> linked_pictures;  // see DesignScene
  std::optional<std::vector<int>> page_indexes;  // none: every page, in order
};

// Prints the listed pages of a project, each from a scene of its own that is built when the
// page is painted and released before the next one, with the project's name as the document
// title; the project is not changed. On each page, objects that reach a trim edge continue
// into the bleed (see bleed_extended_layers). Throws ValueError "No pages selected for
// export" for an empty list and ValueError for an index outside the project's pages, both
// before touching the disk.
QString export_project_to_pdf(const ProjectModel& project, const QString& out_path,
                              const ProjectPdfOptions& options = ProjectPdfOptions(),
                              const JobControl* control = nullptr);

}  // namespace maquetra
