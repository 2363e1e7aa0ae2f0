#include "exports/print_pdf_export.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <memory>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/project_model.h"
#include "editor/design_scene.h"
#include "editor/paint_effects.h"
#include "exports/export_limits.h"
#include "exports/pdf_writing.h"
#include "exports/scene_export.h"

namespace maquetra {

namespace {

// The colour of the page a scene shows, which is what its bleed shows: the background's
// plain colour (also under a gradient, which the page paints inside the trim only), or
// the default page colour when that is empty or no colour.
QColor _canvas_background(const DesignScene& scene) {
  const QColor color(scene.page_canvas().background.value);
  return color.isValid() ? color : QColor(DEFAULT_BACKGROUND);
}

// Eight lines continuing the trim edges outwards from each corner, one gap away from it,
// on whole device dots. Flat ends, so that a mark starts and stops where it is measured.
void _draw_crop_marks(QPainter& painter, const QRectF& trim, int dpi) {
  const double length = mm_to_device(CROP_MARK_LENGTH_MM, dpi);
  const double gap = mm_to_device(CROP_MARK_GAP_MM, dpi);
  QPen pen(QColor(0, 0, 0));
  pen.setWidthF(std::max(1.0, mm_to_device(CROP_MARK_WIDTH_MM, dpi)));
  pen.setCapStyle(Qt::FlatCap);
  struct Corner {
    double x, y;
    int dx, dy;
  };
  const Corner corners[] = {{trim.left(), trim.top(), -1, -1},
                            {trim.left(), trim.bottom(), -1, 1},
                            {trim.right(), trim.top(), 1, -1},
                            {trim.right(), trim.bottom(), 1, 1}};
  painter.save();
  painter.setPen(pen);
  for (const Corner& c : corners) {
    painter.drawLine(QLineF(std::trunc(c.x + c.dx * gap), std::trunc(c.y),
                            std::trunc(c.x + c.dx * (gap + length)), std::trunc(c.y)));
    painter.drawLine(QLineF(std::trunc(c.x), std::trunc(c.y + c.dy * gap), std::trunc(c.x),
                            std::trunc(c.y + c.dy * (gap + length))));
  }
  painter.restore();
}

void _render_page(QPainter& painter, const PageScene& page, const PrintPageGeometry& geometry,
                  const PdfOptions& options) {
  ExportLook look;
  look.page_outline = false;
  look.outside = QBrush(_canvas_background(*page.scene));
  page.scene->render_for_export(&painter, geometry.target, geometry.source, look);
  if (options.crop_marks && geometry.bleed > 0) _draw_crop_marks(painter, geometry.trim, options.dpi);
}

// Puts a project's active page back when it goes out of scope.
class ActivePageRestorer {
 public:
  explicit ActivePageRestorer(ProjectModel& project) : project_(project), index_(project.active_page_index) {}
  ~ActivePageRestorer() { project_.active_page_index = index_; }
  ActivePageRestorer(const ActivePageRestorer&) = delete;
  ActivePageRestorer& operator=(const ActivePageRestorer&) = delete;

 private:
  ProjectModel& project_;
  int index_;
};

}  // namespace

PrintPageGeometry print_page_geometry(double width, double height, double bleed_mm, int dpi,
                                      double source_dpi) {
  PrintPageGeometry g;
  const double trim_width = mm_to_device(px_to_mm(width, source_dpi), dpi);
  const double trim_height = mm_to_device(px_to_mm(height, source_dpi), dpi);
  g.page_mm = QSizeF(px_to_mm(width, source_dpi) + 2 * bleed_mm, px_to_mm(height, source_dpi) + 2 * bleed_mm);
  g.bleed = mm_to_device(bleed_mm, dpi);
  g.trim = QRectF(g.bleed, g.bleed, trim_width, trim_height);
  if (bleed_mm > 0) {
    const double b = bleed_mm / MM_PER_INCH * source_dpi;
    g.source = QRectF(-b, -b, width + 2 * b, height + 2 * b);
    g.target = QRectF(0, 0, trim_width + 2 * g.bleed, trim_height + 2 * g.bleed);
  } else {
    g.source = QRectF(0, 0, width, height);
    g.target = g.trim;
  }
  return g;
}

QString export_pages_to_pdf(const std::vector<PageScene>& pages, const QString& out_path,
                            const PdfOptions& options) {
  if (pages.empty()) throw ValueError("At least one page is required to export a PDF");
  if (!(options.bleed_mm >= 0)) throw ValueError("Bleed must be 0 mm or more");
  if (options.dpi <= 0) throw ValueError("Resolution must be positive");
  if (std::any_of(pages.begin(), pages.end(), [](const PageScene& p) { return p.scene == nullptr; }))
    throw ValueError("Every page needs a scene");
  for (const PageScene& page : pages) check_export_canvas_size(page.width, page.height);
  AtomicOutput output(out_path);
  QPdfWriter writer(output.device());
  writer.setResolution(options.dpi);
  writer.setCreator(QStringLiteral("Maquetra"));
  if (!options.title.isEmpty()) writer.setTitle(options.title);
  QPainter painter;  // ends itself when a page fails
  for (size_t i = 0; i < pages.size(); ++i) {
    const PageScene& page = pages[i];
    const PrintPageGeometry geometry =
        print_page_geometry(page.width, page.height, options.bleed_mm, options.dpi, options.source_dpi);
    set_pdf_page_size(writer, geometry.page_mm);
    if (i == 0) {
      begin_pdf_painter(painter, writer, out_path);
    } else if (!writer.newPage()) {
      throw OSError(QStringLiteral("Could not write %1").arg(out_path));
    }
    // Images (a shadow, a photo) are stored losslessly: print must not add JPEG artefacts.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    _render_page(painter, page, geometry, options);
  }
  end_pdf_painter(painter, out_path);
  output.commit();
  return out_path;
}

QString export_project_to_pdf(ProjectModel& project, const QString& out_path,
                              const ProjectPdfOptions& options) {
  std::vector<int> indexes;
  if (options.page_indexes) {
    indexes = *options.page_indexes;
  } else {
    for (int i = 0; i < project.page_count(); ++i) indexes.push_back(i);
  }
  if (indexes.empty()) throw ValueError("No pages selected for export");

  const ActivePageRestorer restorer(project);
  std::vector<std::unique_ptr<DesignScene>> scenes;
  std::vector<PageScene> entries;
  for (const int index : indexes) {
    if (index < 0 || index >= project.page_count()) {
      throw ValueError(QStringLiteral("Page index %1 is out of range: the project has %2 page(s)")
                           .arg(index)
                           .arg(project.page_count()));
    }
    project.set_active_page(index);
    scenes.push_back(std::make_unique<DesignScene>(project, options.project_dir, options.asset_dir));
    const CanvasModel& canvas = project.canvas();
    entries.push_back(
        {scenes.back().get(), static_cast<double>(canvas.width), static_cast<double>(canvas.height)});
  }
  PdfOptions pdf;
  pdf.dpi = options.dpi;
  pdf.bleed_mm = options.bleed_mm;
  pdf.crop_marks = options.crop_marks;
  pdf.title = project.name;
  return export_pages_to_pdf(entries, out_path, pdf);
}

}  // namespace maquetra
