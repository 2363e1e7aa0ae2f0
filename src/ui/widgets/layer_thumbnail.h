#pragma once

#include <QIcon>
#include <QString>

#include "document/project_model.h"

namespace maquetra {

// The small picture of a layers-list row: a picture or SVG layer shows its file, a shape
// its outline in its fill (a line in its colour, with its arrow heads), a text "Aa" in its
// colour. `asset_path` is the layer's file
// (empty when it has none or it is missing).
QIcon layer_thumbnail(const LayerModel& layer, const QString& asset_path, int side);

}  // namespace maquetra
