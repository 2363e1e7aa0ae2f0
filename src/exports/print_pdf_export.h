#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace maquetra {

class DesignScene;
struct ProjectModel;

inline constexpr double MM_PER_INCH = 25.4;
inline constexpr double SOURCE_DPI = 96.0;  // design units per inch
inline constexpr int DEFAULT_PRINT_DPI = 300;
inline constexpr double DEFAULT_BLEED_MM = 3.0;
inline constexpr double CROP_MARK_LENGTH_MM = 4.0;
inline constexpr double CROP_MARK_GAP_MM = 1.5;
inline constexpr double CROP_MARK_WIDTH_MM = 0.25;  // never thinner than one device dot

inline double mm_to_device(double mm, double dpi) { return mm / MM_PER_INCH * dpi; }
inline double px_to_mm(double px, double source_dpi = SOURCE_DPI) { return px / source_dpi * MM_PER_INCH; }

// One page of a print document: a scene whose page spans (0, 0) to (width, height).
struct PageScene {
  DesignScene* scene = nullptr;
  double width = 0;
  double height = 0;
};

// Where a page of W × H design units lands on its PDF page. Rectangles are in device dots
// except `source`, which is in design units.
struct PrintPageGeometry {
  QSizeF page_mm;  // trim plus the bleed on every side
  double bleed = 0;
  QRectF trim;
  QRectF source;
  QRectF target;
};
PrintPageGeometry print_page_geometry(double width, double height, double bleed_mm, int dpi,
                                      double source_dpi = SOURCE_DPI);

struct PdfOptions {
  int dpi = DEFAULT_PRINT_DPI;
  double bleed_mm = 0.0;
  bool crop_marks = false;
  double source_dpi = SOURCE_DPI;
  QString title;  // the document title; empty: none
};

// Writes one PDF with a page per entry, in order, each at its own size, and returns
// `out_path`. While a page renders, its scene shows no page outline and has the page's own
// colour around the page (what the bleed shows); the scene is put back afterwards, also
// when rendering fails. Throws ValueError "At least one page is required to export a PDF"
// before touching the disk when `pages` is empty, OSError when the file cannot be written.
QString export_pages_to_pdf(const std::vector<PageScene>& pages, const QString& out_path,
                            const PdfOptions& options = PdfOptions());

struct ProjectPdfOptions {
  QString project_dir;
  QString asset_dir;
  int dpi = DEFAULT_PRINT_DPI;
  double bleed_mm = DEFAULT_BLEED_MM;
  bool crop_marks = true;
  std::optional<std::vector<int>> page_indexes;  // none: every page, in order
};

// Prints the listed pages of a project, each from a scene of its own, with the project's
// name as the document title. The project's active page is the one it was before on every
// exit. Throws ValueError "No pages selected for export" for an empty list (before touching
// the disk) and ValueError for an index outside the project's pages.
QString export_project_to_pdf(ProjectModel& project, const QString& out_path,
                              const ProjectPdfOptions& options = ProjectPdfOptions());

}  // namespace maquetra
