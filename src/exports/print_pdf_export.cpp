#include "exports/print_pdf_export.h"

#include <QColor>
#include <QFileInfo>
#include <QLineF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/job_control.h"
#include "document/project_model.h"
#include "editor/design_scene.h"
#include "editor/paint_effects.h"
#include "exports/cmyk_conversion.h"
#include "exports/export_limits.h"
#include "exports/jpeg_passthrough.h"
#include "exports/pdf_finishing.h"
#include "exports/pdf_writing.h"
#include "exports/scene_export.h"

namespace maquetra {

namespace {

// The background of the page a scene shows, continued over the bleed: its colour, or its
// gradient laid out for the page as the page itself paints it, so that a cut just outside
// the trim still shows the artwork.
QBrush _canvas_background(const DesignScene& scene) {
  const CanvasModel& canvas = scene.page_canvas();
  return background_brush(canvas.background, canvas.width, canvas.height);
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
                  const PdfOptions& options, PictureFileOutput* picture_files) {
  ExportLook look;
  look.page_outline = false;
  look.outside = _canvas_background(*page.scene);
  look.picture_files = picture_files;
  page.scene->render_for_export(&painter, geometry.target, geometry.source, look);
  // Press-ready marks are drawn into the finished file, in the ink of its colour model.
  if (options.crop_marks && !options.press_ready && geometry.bleed > 0)
    _draw_crop_marks(painter, geometry.trim, options.dpi);
}

PrintPageGeometry _page_geometry(const PageScene& page, const PdfOptions& options) {
  return print_page_geometry(page.width, page.height, options.bleed_mm, options.dpi, options.source_dpi,
                             options.press_ready ? PRESS_SLUG_MM : 0.0);
}

QRectF _in_points(const QRectF& dots, int dpi) {
  const double scale = POINTS_PER_INCH / dpi;
  return QRectF(dots.left() * scale, dots.top() * scale, dots.width() * scale, dots.height() * scale);
}

PdfPageBoxes _page_boxes(const PrintPageGeometry& geometry, int dpi) {
  const double scale = POINTS_PER_INCH / dpi;
  const double page_width = geometry.trim.width() + 2 * (geometry.bleed + geometry.slug);
  const double page_height = geometry.trim.height() + 2 * (geometry.bleed + geometry.slug);
  return {QSizeF(page_width * scale, page_height * scale), _in_points(geometry.trim, dpi),
          _in_points(geometry.bleed_box, dpi)};
}

CropMarkStrokes _press_ready_strokes(const PrintPageGeometry& geometry, int dpi) {
  const double scale = POINTS_PER_INCH / dpi;
  CropMarkStrokes strokes;
  for (const QLineF& line : press_ready_crop_marks(geometry, dpi))
    strokes.lines.emplace_back(line.p1() * scale, line.p2() * scale);
  strokes.width = CROP_MARK_WIDTH_MM / MM_PER_INCH * POINTS_PER_INCH;
  strokes.outline = PRESS_MARK_OUTLINE_MM / MM_PER_INCH * POINTS_PER_INCH;
  return strokes;
}

// The RGB file written by the toolkit (open in `rgb`) becomes the print file at
// `out_path`: exact boxes, the press-ready marks, and for CMYK the conversion and its output
// intent. Intermediate files go to `work`.
void _finish_print_file(PdfFinisher& rgb, const QTemporaryDir& work, const std::vector<PrintPageGeometry>& geometries,
                        const PdfOptions& options, const QString& out_path) {
  std::vector<PdfPageBoxes> boxes;
  for (const PrintPageGeometry& geometry : geometries) boxes.push_back(_page_boxes(geometry, options.dpi));
  const auto draw_marks = [&](PdfFinisher& file, MarkInk ink) {
    if (!options.press_ready || !options.crop_marks) return;
    for (size_t i = 0; i < geometries.size(); ++i)
      file.draw_crop_marks(static_cast<int>(i), _press_ready_strokes(geometries[i], options.dpi), ink);
  };
  rgb.set_boxes(boxes, true);
  if (!options.cmyk) {
    draw_marks(rgb, MarkInk::Gray);
    rgb.save(out_path);
    return;
  }
  const QString boxed_path = work.filePath(QStringLiteral("boxed.pdf"));
  const QString cmyk_path = work.filePath(QStringLiteral("cmyk.pdf"));
  rgb.save(boxed_path);
  const CmykConverter converter = system_cmyk_converter();
  convert_pdf_to_cmyk(boxed_path, cmyk_path, converter);
  const std::unique_ptr<PdfFinisher> cmyk = open_pdf_finisher(cmyk_path);
  cmyk->set_boxes(boxes, false);
  draw_marks(*cmyk, MarkInk::Registration);
  const QString title = options.title.isEmpty() ? QFileInfo(out_path).completeBaseName() : options.title;
  cmyk->declare_pdfx4({read_file_bytes(converter.profile), QString::fromLatin1(CMYK_CONDITION_IDENTIFIER),
                      QString::fromLatin1(CMYK_CONDITION_INFO)},
                     title);
  cmyk->save(out_path);
}

// The page to paint next, asked for once per page in order; what it returns stays valid
// until the next call.
using PageSource = std::function<PageScene(int index)>;

// The pages as the toolkit's writer paints them, into `rgb_path`; returns their geometry.
std::vector<PrintPageGeometry> _write_toolkit_pdf(int total, const PageSource& page_at, const QString& rgb_path,
                                                  const QString& out_path, const PdfOptions& options,
                                                  const JobControl* control, PictureFileOutput* picture_files) {
  std::vector<PrintPageGeometry> geometries;
  // The toolkit's writer carries on after a failed write; the output's device does not.
  AtomicOutput rgb(rgb_path);
  {
    QPdfWriter writer(rgb.device());
    writer.setResolution(options.dpi);
    writer.setCreator(QStringLiteral("Maquetra"));
    if (!options.title.isEmpty()) writer.setTitle(options.title);
    QPainter painter;  // ends itself when a page fails
    for (int i = 0; i < total; ++i) {
      job_step(control, i, total, QStringLiteral("Page %1 of %2").arg(i + 1).arg(total));
      const PageScene page = page_at(i);
      check_export_canvas_size(page.width, page.height);
      geometries.push_back(_page_geometry(page, options));
      set_pdf_page_size(writer, geometries.back().page_mm);
      if (i == 0) {
        begin_pdf_painter(painter, writer, out_path);
      } else if (!writer.newPage()) {
        throw OSError(QStringLiteral("Could not write %1").arg(out_path));
      }
      // Pictures are stored losslessly (a shadow, a PNG file, an icon): print must not add
      // JPEG artefacts. Photos from JPEG files are the exception (see ImageGraphicsItem).
      painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                             QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
      _render_page(painter, page, geometries.back(), options, picture_files);
    }
    end_pdf_painter(painter, out_path);
  }
  rgb.commit();
  return geometries;
}

QString _write_print_pdf(int total, const PageSource& page_at, const QString& out_path, const PdfOptions& options,
                         const JobControl* control) {
  if (!(options.bleed_mm >= 0)) throw ValueError("Bleed must be 0 mm or more");
  if (options.dpi <= 0) throw ValueError("Resolution must be positive");
  _ensure_parent(out_path);
  // The toolkit's file and the CMYK stages live in a folder of their own; only the
  // finished document reaches out_path.
  const QTemporaryDir work;
  if (!work.isValid()) throw OSError(QStringLiteral("Could not create a temporary folder for %1").arg(out_path));
  const QString rgb_path = work.filePath(QStringLiteral("rgb.pdf"));
  // JPEG photos drawn whole at their own density are stored as their files are.
  JpegPassthrough passthrough;
  std::vector<PrintPageGeometry> geometries =
      _write_toolkit_pdf(total, page_at, rgb_path, out_path, options, control, &passthrough);
  std::unique_ptr<PdfFinisher> rgb = open_pdf_finisher(rgb_path);
  if (!passthrough.embed_files(*rgb)) {
    // A stand-in that cannot be replaced must not reach print: the pictures are drawn instead.
    rgb.reset();
    geometries = _write_toolkit_pdf(total, page_at, rgb_path, out_path, options, control, nullptr);
    rgb = open_pdf_finisher(rgb_path);
  }
  job_step(control, total, total);
  _finish_print_file(*rgb, work, geometries, options, out_path);
  return out_path;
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
                                      double source_dpi, double slug_mm) {
  PrintPageGeometry g;
  const double trim_width = mm_to_device(px_to_mm(width, source_dpi), dpi);
  const double trim_height = mm_to_device(px_to_mm(height, source_dpi), dpi);
  const double margin_mm = bleed_mm + slug_mm;
  g.page_mm = QSizeF(px_to_mm(width, source_dpi) + 2 * margin_mm, px_to_mm(height, source_dpi) + 2 * margin_mm);
  g.bleed = mm_to_device(bleed_mm, dpi);
  g.slug = mm_to_device(slug_mm, dpi);
  g.trim = QRectF(g.slug + g.bleed, g.slug + g.bleed, trim_width, trim_height);
  g.bleed_box = g.trim.adjusted(-g.bleed, -g.bleed, g.bleed, g.bleed);
  if (bleed_mm > 0) {
    const double b = bleed_mm / MM_PER_INCH * source_dpi;
    g.source = QRectF(-b, -b, width + 2 * b, height + 2 * b);
  } else {
    g.source = QRectF(0, 0, width, height);
  }
  g.target = g.bleed_box;
  return g;
}

std::vector<QLineF> press_ready_crop_marks(const PrintPageGeometry& geometry, int dpi) {
  const double length = mm_to_device(CROP_MARK_LENGTH_MM, dpi);
  const QRectF& trim = geometry.trim;
  const double start = geometry.bleed;
  std::vector<QLineF> lines;
  for (const QPointF corner : {trim.topLeft(), trim.bottomLeft(), trim.topRight(), trim.bottomRight()}) {
    const double dx = corner.x() == trim.left() ? -1 : 1;
    const double dy = corner.y() == trim.top() ? -1 : 1;
    lines.emplace_back(corner.x() + dx * start, corner.y(), corner.x() + dx * (start + length), corner.y());
    lines.emplace_back(corner.x(), corner.y() + dy * start, corner.x(), corner.y() + dy * (start + length));
  }
  return lines;
}

QString export_pages_to_pdf(const std::vector<PageScene>& pages, const QString& out_path,
                            const PdfOptions& options, const JobControl* control) {
  if (pages.empty()) throw ValueError("At least one page is required to export a PDF");
  if (std::any_of(pages.begin(), pages.end(), [](const PageScene& p) { return p.scene == nullptr; }))
    throw ValueError("Every page needs a scene");
  return _write_print_pdf(
      static_cast<int>(pages.size()), [&](int index) { return pages[static_cast<size_t>(index)]; }, out_path,
      options, control);
}

QString export_project_to_pdf(ProjectModel& project, const QString& out_path,
                              const ProjectPdfOptions& options, const JobControl* control) {
  std::vector<int> indexes;
  if (options.page_indexes) {
    indexes = *options.page_indexes;
  } else {
    for (int i = 0; i < project.page_count(); ++i) indexes.push_back(i);
  }
  if (indexes.empty()) throw ValueError("No pages selected for export");
  for (const int index : indexes) {
    if (index < 0 || index >= project.page_count()) {
      throw ValueError(QStringLiteral("Page index %1 is out of range: the project has %2 page(s)")
                           .arg(index)
                           .arg(project.page_count()));
    }
  }

  // One page at a time: a page's scene (and the pictures only it holds) is released before
  // the next one is built, so memory does not grow with the number of pages.
  const ActivePageRestorer restorer(project);
  std::unique_ptr<DesignScene> scene;
  const PageSource page_at = [&](int i) {
    scene.reset();
    project.set_active_page(indexes[static_cast<size_t>(i)]);
    scene = std::make_unique<DesignScene>(project, options.project_dir, options.asset_dir, options.linked_pictures);
    const CanvasModel& canvas = project.canvas();
    return PageScene{scene.get(), static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
  };
  PdfOptions pdf;
  pdf.dpi = options.dpi;
  pdf.bleed_mm = options.bleed_mm;
  pdf.crop_marks = options.crop_marks;
  pdf.press_ready = options.press_ready;
  pdf.cmyk = options.cmyk;
  pdf.title = project.name;
  return _write_print_pdf(static_cast<int>(indexes.size()), page_at, out_path, pdf, control);
}

}  // namespace maquetra
