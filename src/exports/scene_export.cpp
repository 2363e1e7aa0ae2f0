/*
 * Exports design scenes as PNG, JPEG or PDF files. The raster exports check the size, fill an
 * image, paint the scene onto it at one pixel per unit and code the result. The screen PDF is
 * painted page by page into a scratch folder, reopened by the PDF finisher to name its fonts, and
 * only then saved to its destination. Print PDFs are handed on to the page exporter with their
 * options copied over.
 */
#include "exports/scene_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "config/app_paths.h"
#include "document/errors.h"
#include "editor/design_scene.h"
#include "document/file_io.h"
#include "document/job_control.h"
#include "document/scratch_folder.h"
#include "exports/export_limits.h"
#include "exports/page_scenes.h"
#include "exports/pdf_finishing.h"
#include "exports/pdf_writing.h"
#include "exports/png_writer.h"

namespace maquetra {

namespace {

QSize raster_size(double canvas_width, double canvas_height) {
  // Written so that NaN fails too.
  if (!(canvas_width >= 1) || !(canvas_height >= 1))
    throw ValueError(QCoreApplication::translate("Exports", "Canvas size must be positive"));
  check_export_canvas_size(canvas_width, canvas_height);
  // Fractions are dropped: 800.7 × 600.2 gives 800 × 600 pixels. The limits are checked before
  // this cast, as a double beyond the range of int has no defined result.
  return QSize(static_cast<int>(canvas_width), static_cast<int>(canvas_height));
}

// The page rendered at one pixel per unit onto `image`, which holds the pre-fill. The
// rectangle is the exact canvas: a fractional part beyond the image is cut off.
void render_page(DesignScene& scene, QImage& image, double canvas_width, double canvas_height,
                 bool page_background) {
  ExportLook look;
  look.page_background = page_background;
  const QRectF rect(0, 0, canvas_width, canvas_height);
  QPainter painter(&image);
  // Source and target are the same rectangle, which keeps the scale at exactly one. The painter
  // ends with this function, so the image is complete when the caller codes it.
  scene.render_for_export(&painter, rect, rect, look);
}

QImage filled_image(QSize size, QImage::Format format, const QColor& fill) {
  QImage image(size, format);
  // QImage reports a failed allocation by being null instead of throwing, and painting on a null
  // image would draw nothing.
  if (image.isNull()) {
    throw ValueError(
        QCoreApplication::translate("Exports", "Not enough memory for an image of %1 x %2 pixels")
            .arg(size.width())
            .arg(size.height()));
  }
  // A new QImage has undefined pixels, so the fill is needed even when it is transparent.
  image.fill(fill);
  return image;
}

void save_jpeg(const QImage& image, const QString& out_path, int quality) {
  AtomicOutput output(out_path);
  QImageWriter writer(output.device(), "JPG");
  writer.setQuality(quality);
  if (!writer.write(image)) output.fail(writer.errorString());
  // Comes last, once the picture has been coded into the output's device.
  output.commit();
}

}  // namespace

// The path is made absolute first, so a bare file name means the current folder.
void _ensure_parent(const QString& out_path) { make_dirs(QFileInfo(out_path).absolutePath()); }

void export_scene_to_png(DesignScene& scene, double canvas_width, double canvas_height,
                         const QString& out_path, bool transparent) {
  // Checked before the folder is made, so that a bad canvas size leaves no empty folder behind.
  const QSize size = raster_size(canvas_width, canvas_height);
  _ensure_parent(out_path);
  // Painted premultiplied (the painter's native form, much faster to blend into); the PNG
  // stores the same pixels as plain RGBA.
  QImage image = filled_image(size, QImage::Format_ARGB32_Premultiplied,
                              transparent ? QColor(0, 0, 0, 0) : QColor(Qt::white));
  // Transparency decides two things together: the clear fill above and the page background left
  // out here. With only one of them, the page would still come out opaque.
  render_page(scene, image, canvas_width, canvas_height, !transparent);
  write_png(image, out_path);
}

void export_scene_to_jpg(DesignScene& scene, double canvas_width, double canvas_height,
                         const QString& out_path, int quality) {
  const QSize size = raster_size(canvas_width, canvas_height);
  _ensure_parent(out_path);
  // JPEG has no alpha, so the image is opaque and white lies under whatever the page does not
  // cover.
  QImage image = filled_image(size, QImage::Format_RGB32, Qt::white);
  render_page(scene, image, canvas_width, canvas_height, true);
  save_jpeg(image, out_path, quality);
}

namespace {

// The pages at one dot per design unit, painted by the toolkit's writer into a folder of
// its own and finished there: only the complete file reaches `out_path`.
void write_screen_pdf(int total, const PageSource& page_at, const QString& out_path, int dpi,
                      const JobControl* control) {
  // Declared outside the try block because the handler below still needs it.
  const ScratchFolder work;
  try {
    const QString painted = work.file_path(QStringLiteral("screen.pdf"));
    {
      // The inner block ends the painter, the writer and this output, in that order, before the
      // finisher opens the file they wrote.
      AtomicOutput output(painted, Durability::Scratch);  // read back and finished below
      QPdfWriter writer(output.device());
      writer.setResolution(dpi);
      writer.setCreator(QStringLiteral("Maquetra"));
      QPainter painter;
      for (int i = 0; i < total; ++i) {
        job_step(control, i, total, QStringLiteral("Page %1 of %2").arg(i + 1).arg(total));
        const PageScene page = page_at(i);
        check_export_canvas_size(page.width, page.height);
        // Turns design units into millimetres: 960 units at 96 dpi are 10 inches, or 254 mm. The
        // size must be set before the page begins, so it precedes both the painter's start and
        // newPage.
        set_pdf_page_size(writer, QSizeF(page.width * MM_PER_INCH / dpi, page.height * MM_PER_INCH / dpi));
        // Starting the painter opens the first page by itself. Calling newPage here as well would
        // leave a blank page in front.
        if (i == 0) {
          begin_pdf_painter(painter, writer, out_path);
        } else if (!writer.newPage()) {
          throw OSError(QCoreApplication::translate("Exports", "Could not write %1").arg(out_path));
        }
        // A drop shadow is the one image most designs hold: it must not be JPEG-compressed.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        const QRectF rect(0, 0, page.width, page.height);
        page.scene->render_for_export(&painter, rect, rect, ExportLook());
      }
      // Ending the painter makes the writer complete the PDF, so it has to come before the commit.
      end_pdf_painter(painter, out_path);
      output.commit();
    }
    job_step(control, total, total);
    // Left until the painting has succeeded, so a failure on a page does not create the
    // destination folder.
    _ensure_parent(out_path);
    const std::unique_ptr<PdfFinisher> file = open_pdf_finisher(painted);
    file->name_font_subsets();
    save_finished_pdf(*file, out_path);
  } catch (const OSError& error) {
    throw work.about_output(error, out_path);
  }
}

}  // namespace

void export_scene_to_pdf(DesignScene& scene, double canvas_width, double canvas_height,
                         const QString& out_path, int dpi) {
  write_screen_pdf(
      1, [&](int) { return PageScene{&scene, canvas_width, canvas_height}; }, out_path, dpi, nullptr);
}

void export_project_to_screen_pdf(const ProjectModel& project, const QString& out_path, const QString& project_dir,
                                  const QString& asset_dir, const std::optional<std::vector<int>>& page_indexes,
                                  const JobControl* control, const QHash<QString, QString>& linked_pictures) {
  PageScenes pages(project, page_indexes, project_dir, asset_dir, {}, linked_pictures);
  // At 96 dpi one design unit is 1/96 inch. The page scenes are captured by reference and outlive
  // the call that asks for them.
  write_screen_pdf(pages.count(), [&](int i) { return pages.at(i); }, out_path, 96, control);
}

void export_page_file(const ProjectModel& project, const QString& project_dir, const QString& asset_dir,
                      const PageFileFormat& format, const QString& out_path) {
  // The scene needs a model it may change while the caller's project is const, so it works on a
  // copy. The copy is declared first and thus outlives the scene built on it.
  ProjectModel copy = project;
  DesignScene scene(copy, project_dir, asset_dir);
  const CanvasModel& canvas = copy.canvas();
  const QString kind = format.format.toLower();
  if (kind == QLatin1String("png")) {
    export_scene_to_png(scene, canvas.width, canvas.height, out_path, format.transparent);
  } else if (kind == QLatin1String("jpg") || kind == QLatin1String("jpeg")) {
    export_scene_to_jpg(scene, canvas.width, canvas.height, out_path, format.quality);
  } else {
    export_scene_to_pdf(scene, canvas.width, canvas.height, out_path, 96);
  }
}

QString export_scene_to_print_pdf(DesignScene& scene, double canvas_width, double canvas_height,
                                  const QString& out_path, const PrintPdfOptions& options) {
  // Only the options below are carried over, and the rest of PdfOptions keeps its defaults. The
  // returned text is whatever the page exporter gives.
  PdfOptions pdf;
  pdf.dpi = options.dpi;
  pdf.bleed_mm = options.bleed_mm;
  pdf.crop_marks = options.crop_marks;
  pdf.press_ready = options.press_ready;
  pdf.cmyk = options.cmyk;
  return export_pages_to_pdf({PageScene{&scene, canvas_width, canvas_height}}, out_path, pdf);
}

}  // namespace maquetra
