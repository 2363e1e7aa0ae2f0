#include "exports/print_pdf_export.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/scratch_folder.h"
#include "document/job_control.h"
#include "document/project_model.h"
#include "editor/design_scene.h"
#include "editor/paint_effects.h"
#include "exports/cmyk_conversion.h"
#include "exports/cmyk_photos.h"
#include "exports/edge_bleed.h"
#include "exports/export_limits.h"
#include "exports/jpeg_passthrough.h"
#include "exports/pdf_finishing.h"
#include "exports/page_scenes.h"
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

void _render_page(QPainter& painter, const PageScene& page, const PrintPageGeometry& geometry,
                  PictureFileOutput* picture_files) {
  ExportLook look;
  look.page_outline = false;
  look.outside = _canvas_background(*page.scene);
  look.picture_files = picture_files;
  page.scene->render_for_export(&painter, geometry.target, geometry.source, look);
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

// The crop marks of a page in points: press-ready marks in the slug with a paper-white
// border, else the marks that start one gap beyond the trim.
CropMarkStrokes _crop_mark_strokes(const PrintPageGeometry& geometry, const PdfOptions& options) {
  const double scale = POINTS_PER_INCH / options.dpi;
  CropMarkStrokes strokes;
  const std::vector<QLineF> lines =
      options.press_ready ? press_ready_crop_marks(geometry, options.dpi) : trim_crop_marks(geometry, options.dpi);
  for (const QLineF& line : lines) strokes.lines.emplace_back(line.p1() * scale, line.p2() * scale);
  strokes.width = std::max(1.0, mm_to_device(CROP_MARK_WIDTH_MM, options.dpi)) * scale;
  if (options.press_ready) strokes.outline = PRESS_MARK_OUTLINE_MM / MM_PER_INCH * POINTS_PER_INCH;
  return strokes;
}

// The RGB file written by the toolkit (open in `file`) becomes the print file at
// `out_path`: exact boxes, for CMYK the conversion (while photos may still be coded), the
// stand-ins' data, for CMYK the check and the output intent, the crop marks in the ink of
// the file's colours, and fonts named as the subsets they are.
void _finish_print_file(PdfFinisher& file, PictureStandIns* stand_ins, const std::vector<PrintPageGeometry>& geometries,
                        const PdfOptions& options, const QString& out_path, const JobControl* control) {
  std::vector<PdfPageBoxes> boxes;
  for (const PrintPageGeometry& geometry : geometries) boxes.push_back(_page_boxes(geometry, options.dpi));
  file.set_boxes(boxes, true);
  if (options.cmyk) convert_to_cmyk(file, QString::fromLatin1(CMYK_PROFILE_PATH), control);
  if (stand_ins != nullptr) stand_ins->embed(file);
  if (options.cmyk) check_cmyk_result(file);
  if (options.crop_marks) {
    for (size_t i = 0; i < geometries.size(); ++i) {
      if (geometries[i].bleed <= 0 && !options.press_ready) continue;
      file.draw_crop_marks(static_cast<int>(i), _crop_mark_strokes(geometries[i], options),
                           options.cmyk ? MarkInk::Registration : MarkInk::Gray);
    }
  }
  if (options.cmyk) {
    const QString title = options.title.isEmpty() ? QFileInfo(out_path).completeBaseName() : options.title;
    file.declare_pdfx4({read_file_bytes(QString::fromLatin1(CMYK_PROFILE_PATH)),
                        QString::fromLatin1(CMYK_CONDITION_IDENTIFIER), QString::fromLatin1(CMYK_CONDITION_INFO)},
                       title);
  }
  file.name_font_subsets();
  save_finished_pdf(file, out_path);
}

// The pages as the toolkit's writer paints them, into `rgb_path`; returns their geometry.
std::vector<PrintPageGeometry> _write_toolkit_pdf(int total, const PageSource& page_at, const QString& rgb_path,
                                                  const QString& out_path, const PdfOptions& options,
                                                  const JobControl* control, PictureFileOutput* picture_files) {
  std::vector<PrintPageGeometry> geometries;
  // The toolkit's writer carries on after a failed write; the output's device does not. The
  // file is a stage of the finished one, read back from the scratch folder.
  AtomicOutput rgb(rgb_path, Durability::Scratch);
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
        throw OSError(QCoreApplication::translate("Exports", "Could not write %1").arg(out_path));
      }
      // Pictures are stored losslessly (a shadow, a PNG file, an icon): print must not add
      // JPEG artefacts. Photos from JPEG files are the exception (see ImageGraphicsItem).
      painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                             QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
      _render_page(painter, page, geometries.back(), picture_files);
    }
    end_pdf_painter(painter, out_path);
  }
  rgb.commit();
  return geometries;
}

QString _write_print_pdf(int total, const PageSource& page_at, const QString& out_path, const PdfOptions& options,
                         const JobControl* control) {
  if (!(options.bleed_mm >= 0))
    throw ValueError(QCoreApplication::translate("Exports", "Bleed must be 0 mm or more"));
  if (options.dpi <= 0)
    throw ValueError(QCoreApplication::translate("Exports", "Resolution must be positive"));
  if (options.cmyk) {
    const CmykAvailability cmyk = cmyk_availability();
    if (!cmyk.available) throw OSError(cmyk.reason);
  }
  _ensure_parent(out_path);
  // The toolkit's file lives in a folder of its own; only the finished document reaches
  // out_path.
  const ScratchFolder work;
  try {
    const QString rgb_path = work.file_path(QStringLiteral("rgb.pdf"));
    // In RGB, JPEG photos drawn whole at their own density are stored as their files are; in
    // CMYK, photos are coded in CMYK while the pages are painted.
    const std::unique_ptr<PictureStandIns> stand_ins =
        options.cmyk ? std::unique_ptr<PictureStandIns>(std::make_unique<CmykPhotos>(open_cmyk_photo_coder(
                           read_file_bytes(QString::fromLatin1(CMYK_PROFILE_PATH)))))
                     : std::make_unique<JpegPassthrough>();
    std::vector<PrintPageGeometry> geometries =
        _write_toolkit_pdf(total, page_at, rgb_path, out_path, options, control, stand_ins.get());
    std::unique_ptr<PdfFinisher> rgb = open_pdf_finisher(rgb_path);
    PictureStandIns* found = stand_ins.get();
    if (!stand_ins->find(*rgb)) {
      // A stand-in that cannot be replaced must not reach print: the pictures are drawn instead.
      rgb.reset();
      geometries = _write_toolkit_pdf(total, page_at, rgb_path, out_path, options, control, nullptr);
      rgb = open_pdf_finisher(rgb_path);
      found = nullptr;
    }
    job_step(control, total, total);
    _finish_print_file(*rgb, found, geometries, options, out_path, control);
  } catch (const OSError& error) {
    throw work.about_output(error, out_path);
  }
  return out_path;
}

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

std::vector<QLineF> trim_crop_marks(const PrintPageGeometry& geometry, int dpi) {
  const double length = mm_to_device(CROP_MARK_LENGTH_MM, dpi);
  const double gap = mm_to_device(CROP_MARK_GAP_MM, dpi);
  const QRectF& trim = geometry.trim;
  struct Corner {
    double x, y;
    int dx, dy;
  };
  const Corner corners[] = {{trim.left(), trim.top(), -1, -1},
                            {trim.left(), trim.bottom(), -1, 1},
                            {trim.right(), trim.top(), 1, -1},
                            {trim.right(), trim.bottom(), 1, 1}};
  std::vector<QLineF> lines;
  for (const Corner& c : corners) {
    lines.emplace_back(std::trunc(c.x + c.dx * gap), std::trunc(c.y), std::trunc(c.x + c.dx * (gap + length)),
                       std::trunc(c.y));
    lines.emplace_back(std::trunc(c.x), std::trunc(c.y + c.dy * gap), std::trunc(c.x),
                       std::trunc(c.y + c.dy * (gap + length)));
  }
  return lines;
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
  if (pages.empty())
    throw ValueError(QCoreApplication::translate("Exports", "At least one page is required to export a PDF"));
  if (std::any_of(pages.begin(), pages.end(), [](const PageScene& p) { return p.scene == nullptr; }))
    throw ValueError(QCoreApplication::translate("Exports", "Every page needs a scene"));
  return _write_print_pdf(
      static_cast<int>(pages.size()), [&](int index) { return pages[static_cast<size_t>(index)]; }, out_path,
      options, control);
}

QString export_project_to_pdf(const ProjectModel& project, const QString& out_path,
                              const ProjectPdfOptions& options, const JobControl* control) {
  const QString asset_dir = asset_folder(options.project_dir, options.asset_dir);
  const PictureSizes sizes = asset_picture_sizes(options.project_dir, asset_dir, options.linked_pictures);
  const double bleed = options.bleed_mm / MM_PER_INCH * SOURCE_DPI;
  PageScenes pages(project, options.page_indexes, options.project_dir, asset_dir, [&](const PageModel& page) {
    return bleed_extended_layers(page.layers, QSizeF(page.canvas.width, page.canvas.height), bleed, sizes).layers;
  }, options.linked_pictures);
  PdfOptions pdf;
  pdf.dpi = options.dpi;
  pdf.bleed_mm = options.bleed_mm;
  pdf.crop_marks = options.crop_marks;
  pdf.press_ready = options.press_ready;
  pdf.cmyk = options.cmyk;
  pdf.title = project.name;
  return _write_print_pdf(pages.count(), [&](int i) { return pages.at(i); }, out_path, pdf, control);
}

}  // namespace maquetra
