#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "document/project_model.h"

namespace maquetra {

// A small picture of the project's active page at one size of a pack, for a look before
// the pack runs: re-laid out for the size (services/relayout.h) with `relayout`, cropped as
// the pack crops otherwise, drawn to fit `bound` with its proportions. A null image for a
// size the catalogue does not know ("Original Canvas" is the page's own size). The project
// is not changed.
QImage pack_size_preview(const ProjectModel& project, const QString& project_dir, const QString& asset_dir,
                         const QString& size_name, bool relayout, QSize bound);

}  // namespace maquetra
