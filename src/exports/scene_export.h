#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "exports/print_pdf_export.h"

namespace maquetra {

class DesignScene;
class JobControl;
struct ProjectModel;

// One page of a live scene written to a file. The page spans (0, 0) to (canvas_width,
// canvas_height) in design units; one unit is one pixel of a PNG or JPEG and one dot of a
// screen PDF. Output shows the design only: no page outline, no selection frames or
// handles, no snap guides, and nothing of the workspace; the scene is left as it was.
// Every export creates the output's missing folders and overwrites an existing file.
//
// Raster sizes are the whole-number parts of the canvas size; a fractional remainder is cut
// off, never scaled. ValueError "Canvas size must be positive" when a whole-number part is 0
// or less, before anything is created on disk. OSError naming the file when it cannot be
// written.

// A 32-bit ARGB PNG. `transparent`: only the design's objects have pixels (neither the page
// background nor anything else is painted); otherwise the page on a white pre-fill.
void export_scene_to_png(DesignScene& scene, double canvas_width, double canvas_height,
                         const QString& out_path, bool transparent = false);
// An RGB JPEG on a white pre-fill; `quality` (0 to 100) goes to the writer as it is.
void export_scene_to_jpg(DesignScene& scene, double canvas_width, double canvas_height,
                         const QString& out_path, int quality = 92);
// A one-page PDF of canvas_width × 25.4 / dpi by canvas_height × 25.4 / dpi millimetres
// without margins or title: text stays text with its fonts embedded as subsets, shapes and
// icons stay vectors, images are lossless. The file appears only once it is complete.
void export_scene_to_pdf(DesignScene& scene, double canvas_width, double canvas_height,
                         const QString& out_path, int dpi = 96);
// The listed pages of a project (none: every page, in order) as one screen PDF, each page
// at its own canvas size as export_scene_to_pdf writes it, from a scene built for it alone;
// `control` is stepped between pages. Throws as PageScenes does for the page list.
void export_project_to_screen_pdf(const ProjectModel& project, const QString& out_path, const QString& project_dir,
                                  const QString& asset_dir,
                                  const std::optional<std::vector<int>>& page_indexes = std::nullopt,
                                  const JobControl* control = nullptr,
                                  const QHash<QString, QString>& linked_pictures = {});

// How one page is written as a file of its own.
struct PageFileFormat {
  QString format = QStringLiteral("png");  // "png", "jpg" or "jpeg"; anything else: a screen PDF at 96 dpi
  bool transparent = false;                // PNG only
  int quality = 92;                        // JPEG only
};

// The active page of `project` written as the exports above write it, from a copy of the
// project with a scene of its own: the caller's document and any scene showing it are
// never touched, so this runs on any thread while the design stays open for editing.
void export_page_file(const ProjectModel& project, const QString& project_dir, const QString& asset_dir,
                      const PageFileFormat& format, const QString& out_path);

// The scene's page as a one-page print PDF (see export_pages_to_pdf), without title.
// Returns `out_path`.
QString export_scene_to_print_pdf(DesignScene& scene, double canvas_width, double canvas_height,
                                  const QString& out_path,
                                  const PrintPdfOptions& options = PrintPdfOptions());

// Creates the folder that will hold `out_path` with every missing folder above it; an
// existing folder is fine. Throws when it cannot be created.
void _ensure_parent(const QString& out_path);

}  // namespace maquetra
