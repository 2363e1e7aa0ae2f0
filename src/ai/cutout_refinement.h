#pragma once

#include <QImage>
#include <QRgb>
#include <array>
#include <optional>

namespace maquetra {

// A segmentation model's mask cuts a subject out well where the background has texture,
// but on a plain studio backdrop it leaves faint blotches that show on any coloured page and
// it leaves the backdrop's colour mixed into the soft edge. These steps clean a cut-out with
// what the picture itself says: the colour of a plain backdrop, read from the border.
// Masks and alphas are Grayscale8 pictures of the picture's size, 255 = subject.

// A plain backdrop's colour across the picture: per channel a quadratic surface in the
// position, fitted to the picture's border, so a gentle gradient of the light and a vignette
// are part of it.
struct PlainBackdrop {
  // Each channel: c0 + c1 u + c2 v + c3 u^2 + c4 v^2 + c5 u v, with u and v running from -1
  // to 1 across the picture's width and height.
  std::array<std::array<double, 6>, 3> channels{};
  double spread = 0;  // how far the border's pixels stray from the fit (8-bit levels)
  int width = 0;
  int height = 0;

  QRgb colour_at(int x, int y) const;
};

// The picture's backdrop when its border is a near-uniform colour: the border's pixels that
// the model does not count as subject (mask below half) must make up most of the border and
// follow one smooth colour closely. None for a textured or busy border, for a subject that
// fills the border and for pictures too small to tell.
std::optional<PlainBackdrop> find_plain_backdrop(const QImage& picture, const QImage& mask);

// Cleans an alpha in place: faint islands apart from the subject (no pixel at half
// opacity), and islands of the backdrop's own colour when it is known, become transparent;
// small enclosed pinholes of lower opacity in the subject become opaque unless they show the
// backdrop. Islands with an opaque part (the dot of an "i") stay.
void clean_islands(QImage& alpha, const QImage& picture, const std::optional<PlainBackdrop>& backdrop);

// Takes the background's colour out of the soft edge: each partly transparent pixel's
// colour becomes the subject's own colour that, mixed with the background behind it at the
// pixel's alpha, gave the picture's colour. The background is the plain backdrop when there
// is one, else the average of the nearby transparent pixels. `cut` is ARGB32 with straight
// alpha; `alpha` is the cut's own share of it (what the mask took away), so a picture's own
// translucency is left as it is.
void decontaminate_edges(QImage& cut, const QImage& alpha, const std::optional<PlainBackdrop>& backdrop);

// The whole: the picture (any format) as ARGB32 with straight alpha, its alpha multiplied by
// the refined mask, its edge colours decontaminated.
QImage refine_cutout(const QImage& picture, const QImage& mask);

}  // namespace maquetra
