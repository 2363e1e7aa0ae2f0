#pragma once

#include <QHash>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

#include "document/project_model.h"

// Objects that reach the trim of a printed page carried on into its bleed, so that a cut a
// little outside the trim never shows a sliver of paper or page colour beside them.
namespace maquetra {

// How near a trim edge an object must come to count as reaching it, in design units.
inline constexpr double EDGE_TOLERANCE = 0.5;

// Where the picture of an image object lies on the page, in design units: the whole
// picture at the size it is drawn (crops included) and the part of it that shows.
struct PicturePlacement {
  QRectF whole;
  QRectF shown;
};
// `source`: the picture's size in pixels, upright.
PicturePlacement picture_placement(const ImageObjectModel& image, QSize source);

// The pixel size of the picture an image object shows, upright; an invalid size when it has
// none or it cannot be read.
using PictureSizes = std::function<QSize(const ImageObjectModel& image)>;
// The sizes of pictures in a project's asset folder (see asset_file_path), as the canvas
// reads them.
PictureSizes asset_picture_sizes(const QString& project_dir, const QString& asset_dir,
                                 const QHash<QString, QString>& linked_pictures = {});

// A picture carried into the bleed, and how much it was enlarged for it: 1 when the pixels
// its crop left out sufficed.
struct BleedPicture {
  QString layer_id;
  double enlargement = 1;
};

struct BleedLayers {
  std::vector<LayerModel> layers;
  std::vector<BleedPicture> pictures;
};

// The layers of a page of `canvas` size with every shown, unrotated layer that reaches a
// trim edge carried `bleed` design units past it on that side (rounded up to whole units):
// a picture is drawn filling its frame grown over the bleed, at its place and scale when its
// cropped-away pixels cover the bleed, else enlarged about the middle of what it shows just
// enough to cover it (never stretched); a rectangle grows its box on that side, its fill
// or gradient with it. Text, icons and other shapes stay as they are, as does every layer
// with `bleed` 0.
BleedLayers bleed_extended_layers(const std::vector<LayerModel>& layers, QSizeF canvas, double bleed,
                                  const PictureSizes& sizes);

}  // namespace maquetra
