#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

// Generated product photos with their ground truth, for judging cut-outs: an object lit from
// the top left, standing on a studio backdrop (a gentle top-to-bottom gradient, a vignette, a
// soft contact shadow, sensor noise, a JPEG round trip), or in front of a textured scene.
namespace maquetra::test {

enum class ShotObject { Sphere, Bottle, Box, Mug };
enum class ShotTexture { Plain, Planks, Bricks, Bokeh, Foliage };

struct ShotSpec {
  const char* name = "";
  QColor backdrop;  // the backdrop's colour at the centre (the base colour of a texture)
  QColor object;
  ShotObject shape = ShotObject::Sphere;
  ShotTexture texture = ShotTexture::Plain;
  double vignette = 0.10;  // how much darker the corners are than the centre
  double gradient = 0.05;  // how much lighter the top edge is than the bottom edge
  double shadow = 0.40;    // the contact shadow's darkening right under the object
  QSize size{960, 720};
};

struct ProductShot {
  QImage picture;   // RGB32
  QImage coverage;  // Grayscale8: how much of each pixel the object covers (255 inside)
};

ProductShot make_product_shot(const ShotSpec& spec);

// The studio shots: objects of several colours (including a white label and a mug whose
// handle frames the backdrop) on near-white, light grey and coloured backdrops.
const QList<ShotSpec>& studio_shots();
// Objects in front of textured scenes, whose border is anything but plain.
const QList<ShotSpec>& textured_shots();

// How a cut-out treats a shot. Pixels within `band` pixels of the object's outline count as
// neither: their true alpha is a matter of the outline's antialiasing.
struct CutoutFigures {
  double backdrop_residue = 0;  // share of the backdrop (shadow included) above 10 % opacity
  double backdrop_half = 0;     // share of the backdrop above 50 % opacity
  double object_opaque = 0;     // share of the object at 98 % opacity or more
};
CutoutFigures measure_cutout(const QImage& alpha_source, const QImage& coverage, int band = 3);

// What the small quantised model makes of a studio shot, as a fixture for the refinement
// without the model: the subject's mask soft and a little too wide (so its outline carries
// the backdrop's colour), blotches over the backdrop (faint ones and a few the model is sure
// of) and dips of opacity inside the subject.
QImage flawed_model_mask(const ProductShot& shot, unsigned seed = 7);

// How much of the backdrop's colour the visible outline pixels carry: 0 when each has the
// object's colour nearby, 1 when it has the backdrop's.
double outline_bleed(const QImage& cut, const ProductShot& shot, const QColor& backdrop);

// Intersection over union of the opaque halves (alpha >= 128) of two pictures' alpha.
double opaque_iou(const QImage& first, const QImage& second);

// A cut-out laid on a page of one colour, as a design would show it.
QImage on_page(const QImage& cut, const QColor& page);

}  // namespace maquetra::test
