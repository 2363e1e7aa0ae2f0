#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// Finished designs in a slideshow: told from photos, and shown whole over a backdrop
// instead of cropped to cover the frame.
namespace maquetra {

// The colour most of a picture's edge has (at least 60 % of its outermost pixels within a
// few levels of it), none when its edge is not flat: a design's page colour shows at its
// edges, a photo's edge never is one colour.
std::optional<QColor> edge_colour(const QImage& picture);

// Whether a picture is a finished design rather than a photo: a PNG this program exported
// (is_exported_design), or one whose edge is one flat colour (edge_colour).
bool is_design_picture(const QString& path, const QImage& picture);

// The picture fitted whole into the frame (aspect kept, Lanczos) and centred over a
// backdrop: its own edge colour when it has one, else a blurred, dimmed copy of itself
// covering the frame. An opaque RGB32 picture of the frame's size.
QImage fitted_on_backdrop(const QImage& picture, QSize frame);

}  // namespace maquetra
