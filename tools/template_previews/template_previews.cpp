// Regenerates the preview.png of the built-in templates from their project.json through the
// program's own renderer (the design scene and the PNG exporter), and draws a contact sheet
// of all previews for reviewing the library at a glance.
//
//   template_previews [--sync] [--templates DIR] [--sheet FILE] [template ids...]
//
// Without ids every template of the library is rendered. A preview shows the template's
// first page, exported at its canvas size and scaled down to fit kPreviewSide on its longer
// side (small print formats keep their size).
// --sync first writes each project.json back the way the editor saves it: every page is laid
// out in a design scene and written back, so text boxes carry their laid-out heights.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "document/document_json.h"
#include "document/file_io.h"
#include "document/font_library.h"
#include "editor/design_scene.h"
#include "exports/scene_export.h"
#include "services/template_service.h"

namespace maquetra {
namespace {

constexpr int kPreviewSide = 640;

// Contact sheet layout, in pixels.
constexpr int kColumns = 6;
constexpr int kCell = 300;
constexpr int kLabel = 46;
constexpr int kGap = 24;
constexpr int kTitle = 84;

struct Options {
  QString templates_dir = QStringLiteral(MAQUETRA_TEMPLATES_DIR);
  QString sheet;
  bool sync = false;
  QStringList ids;
};

QString project_file(const TemplateInfo& info) { return QDir(info.folder).filePath("project.json"); }
QString asset_folder(const TemplateInfo& info) { return QDir(info.folder).filePath("assets"); }

// Lays out every page in a scene and writes the layers back, as the editor does before saving.
void sync_project(const TemplateInfo& info) {
  ProjectModel project = project_from_json_text(read_file_bytes(project_file(info)));
  for (int page = 0; page < project.page_count(); ++page) {
    project.set_active_page(page);
    DesignScene scene(project, QString(), asset_folder(info));
    scene.sync_back_to_project();
  }
  project.set_active_page(0);
  write_file_text(project_file(info), project_to_file_text(project));
}

// The first page exported to PNG at its canvas size, scaled down to fit the preview size.
QImage render_preview(const TemplateInfo& info, const QString& scratch_dir) {
  ProjectModel project = project_from_json_text(read_file_bytes(project_file(info)));
  project.set_active_page(0);
  const CanvasModel canvas = project.canvas();
  DesignScene scene(project, QString(), asset_folder(info));
  const QString full_size = QDir(scratch_dir).filePath(info.template_id + ".png");
  export_scene_to_png(scene, canvas.width, canvas.height, full_size);
  const QImage page(full_size);
  if (page.isNull())
    throw OSError(QStringLiteral("The exporter wrote no readable PNG for %1").arg(info.template_id));
  if (page.width() <= kPreviewSide && page.height() <= kPreviewSide) return page;
  return page.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void draw_sheet(const QList<TemplateInfo>& templates, const QString& path) {
  const int rows = (static_cast<int>(templates.size()) + kColumns - 1) / kColumns;
  QImage sheet(kGap + kColumns * (kCell + kGap), kTitle + rows * (kCell + kLabel + kGap) + kGap,
               QImage::Format_RGB32);
  sheet.fill(QColor("#E9ECF1"));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont title("DejaVu Sans");
  title.setPixelSize(30);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(QColor("#0F172A"));
  painter.drawText(QRect(kGap, 0, sheet.width() - 2 * kGap, kTitle), Qt::AlignVCenter,
                   QStringLiteral("Built-in templates (%1)").arg(templates.size()));
  QFont name("DejaVu Sans");
  name.setPixelSize(14);
  name.setBold(true);
  QFont detail("DejaVu Sans");
  detail.setPixelSize(12);
  for (int i = 0; i < templates.size(); ++i) {
    const TemplateInfo& info = templates[i];
    const QRect cell(kGap + (i % kColumns) * (kCell + kGap),
                     kTitle + (i / kColumns) * (kCell + kLabel + kGap), kCell, kCell);
    const QImage preview = info.preview_path ? QImage(*info.preview_path) : QImage();
    if (preview.isNull()) {
      painter.fillRect(cell, QColor("#FEE2E2"));
      painter.setPen(QColor("#991B1B"));
      painter.drawText(cell, Qt::AlignCenter, QStringLiteral("no preview"));
    } else {
      const QSize size = preview.size().scaled(cell.size(), Qt::KeepAspectRatio);
      const QRect target(cell.x() + (cell.width() - size.width()) / 2,
                         cell.y() + (cell.height() - size.height()) / 2, size.width(), size.height());
      painter.fillRect(target.translated(0, 3), QColor(15, 23, 42, 40));
      painter.drawImage(target, preview);
    }
    painter.setPen(QColor("#0F172A"));
    painter.setFont(name);
    painter.drawText(QRect(cell.x(), cell.bottom() + 6, kCell, 20), Qt::AlignHCenter | Qt::AlignTop,
                     painter.fontMetrics().elidedText(info.name, Qt::ElideRight, kCell));
    painter.setPen(QColor("#475569"));
    painter.setFont(detail);
    const QString line = info.category + QStringLiteral("  ·  ") + info.recommended_sizes.value(0);
    painter.drawText(QRect(cell.x(), cell.bottom() + 26, kCell, 18), Qt::AlignHCenter | Qt::AlignTop,
                     painter.fontMetrics().elidedText(line, Qt::ElideRight, kCell));
  }
  painter.end();
  if (!sheet.save(path, "PNG")) throw OSError(QStringLiteral("Could not write %1").arg(path));
}

Options parse_options(const QStringList& arguments) {
  Options options;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--sync") {
      options.sync = true;
    } else if ((argument == "--templates" || argument == "--sheet") && i + 1 < arguments.size()) {
      (argument == "--templates" ? options.templates_dir : options.sheet) = arguments[++i];
    } else if (argument.startsWith("--")) {
      throw ValueError(
          QStringLiteral("Unknown option %1\nusage: template_previews [--sync] [--templates DIR] "
                         "[--sheet FILE] [template ids...]")
              .arg(argument));
    } else {
      options.ids.append(argument);
    }
  }
  return options;
}

int run(const QStringList& arguments) {
  const Options options = parse_options(arguments);
  const TemplateService service(options.templates_dir);
  QList<TemplateInfo> templates = service.list_templates();
  for (const QString& id : options.ids) {
    const bool known = std::any_of(templates.begin(), templates.end(),
                                   [&](const TemplateInfo& info) { return info.template_id == id; });
    if (!known) throw ValueError(QStringLiteral("No template named %1 in %2").arg(id, options.templates_dir));
  }
  QTemporaryDir scratch;
  if (!scratch.isValid()) throw OSError(QStringLiteral("Could not create a temporary folder"));
  int failures = 0;
  for (const TemplateInfo& info : templates) {
    if (!options.ids.isEmpty() && !options.ids.contains(info.template_id)) continue;
    const QString target = QDir(info.folder).filePath("preview.png");
    try {
      if (options.sync) sync_project(info);
      const QImage preview = render_preview(info, scratch.path());
      if (!preview.save(target, "PNG")) throw OSError(QStringLiteral("Could not write %1").arg(target));
      std::printf("%s  %dx%d\n", qPrintable(target), preview.width(), preview.height());
    } catch (const std::exception& error) {
      ++failures;
      std::fprintf(stderr, "%s: %s\n", qPrintable(info.template_id), error.what());
    }
  }
  if (!options.sheet.isEmpty()) {
    draw_sheet(service.list_templates(), options.sheet);
    std::printf("%s\n", qPrintable(options.sheet));
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace maquetra

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  maquetra::ensure_application_fonts();
  try {
    return maquetra::run(QApplication::arguments());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "template_previews: %s\n", error.what());
    return 2;
  }
}
