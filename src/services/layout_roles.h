#pragma once

#include <QString>
#include <vector>

#include "document/project_model.h"

// What each layer of a design is for, as a re-layout sees it, and the kinds of canvas shape
// a design is re-laid out for.
namespace maquetra {

enum class LayoutRole {
  Background,    // covers the whole canvas
  Hero,          // the design's main picture
  Headline,
  Body,          // any other text
  CallToAction,  // a button and its label
  Badge,         // a price tag, a sale badge, a label chip
  Logo,
  Footer,        // footer and contact content
  Decoration,    // rules, icons, accents; anything of a kind not known here
};

// The role of every layer of the page, in layer order. A layer's section (or the section
// its name suggests), its name, its kind and its size decide:
// - a non-text layer covering the canvas is a background;
// - a picture or icon named as a logo is the logo;
// - the largest picture that is not a logo and takes at least a tenth of the canvas is the
//   hero (one at most);
// - texts: footer or contact content is footer; a price, a percentage or a discount is a
//   badge; a button's label is a call to action; the text named as the headline (else the
//   one set largest) is the headline; any other text is body;
// - other shapes: buttons are calls to action, price tags, badges, chips, pills and labels
//   are badges, footer panels are footer; everything else (and every kind of layer this
//   program does not know) is decoration.
std::vector<LayoutRole> layout_roles(const PageModel& page);

// The shape of a canvas, by its width over its height.
enum class AspectClass {
  Tall,    // under 0.78 (stories, pins, flyers, A4 upright)
  Square,  // 0.78 to 1.3 (posts, portrait posts)
  Wide,    // over 1.3 to 2.6 (link images, video thumbnails, A4 across)
  Banner,  // over 2.6 (web and profile banners)
};

AspectClass aspect_class(int width, int height);

// The safe margin of a canvas: 4 % of its shorter side.
double safe_margin(int width, int height);

// The least font size (in points) a text of the role is set at on a canvas: 4 % of the
// shorter side for the headline, 2.2 % for every other text (the size of its letters' em
// square in design units; a point is 4/3 of a unit).
int legible_floor(LayoutRole role, int width, int height);

// The least size a text of a design on `from` is set at when the design is laid out on a
// canvas of the size: the legible floor, but never more than the text's own size scaled
// with the design (when it grows): a design's own small print keeps its proportion, and
// only text the layout would set smaller than legible is held at the floor.
int text_floor(int own_size, LayoutRole role, const CanvasModel& from, int width, int height);

}  // namespace maquetra
