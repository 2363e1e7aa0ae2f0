#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "document/json.h"
#include "document/project_model.h"
#include "exports/print_pdf_export.h"

// The print readiness of a project: what a print shop would call about before printing it.
// Pictures whose resolution at their printed size is too low, and pictures at the trim with
// too few pixels to spare for the bleed. A check of its own, beside the readiness check of
// every export.
namespace maquetra {

inline constexpr int PRINT_PPI = 300;      // the resolution print asks of pictures
inline constexpr double BLURRY_PPI = 150;  // below it a picture prints blurry: a blocker
inline constexpr double SOFT_PPI = 250;    // below it a picture may print soft: a warning

// A picture's pixels over the size it prints at, crops included: `source` pixels (upright)
// spread over the whole picture as the image object draws it.
double effective_ppi(const ImageObjectModel& image, QSize source);

struct PrintReadinessItem {
  int page = 0;  // the page's index in the project
  QString layer_id;
  QString layer_name;
  bool blocker = false;
  bool low_resolution = false;  // more pixels would help (the upscale commands)
  QString text;
};

struct PrintReadiness {
  std::vector<PrintReadinessItem> items;  // page by page, layers back to front

  QStringList blockers() const;
  QStringList warnings() const;
  // {"blockers": [{"page": 1, "layer": "Hero Photo", "text": "..."}], "warnings": [...]}, pages
  // counted from 1.
  Json to_json() const;
};

// The readiness of the pages `options` prints, as they print: with their edge objects carried
// into the bleed. For each shown raster picture: under BLURRY_PPI a blocker and under
// SOFT_PPI a warning, "'Hero Photo' prints at 124 ppi; 300 ppi needs 2480 × 1654 pixels";
// and a warning for an edge picture enlarged by a percent or more to fill the bleed. SVG
// pictures are vectors and always sharp.
PrintReadiness print_readiness(const ProjectModel& project, const ProjectPdfOptions& options);

}  // namespace maquetra
