#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

#include "document/colour_science.h"

namespace maquetra {

class TextToImageService;

// A backdrop to generate: what it shows, its size in pixels, where the headline goes and
// how it looks.
struct BackdropRequest {
  QString subject;
  int width = 0;
  int height = 0;
  QString composition = QStringLiteral("lower_third");
  QString style = QStringLiteral("photographic");
};

// Where the headline sits, as fractions of the picture, and how the prompt keeps it clear.
struct Composition {
  const char* key;
  const char* label;
  double x, y, width, height;
  const char* prompt_hint;
};

struct BackdropStyle {
  const char* key;
  const char* prompt_text;
};

// The backdrop tables live in their own namespace: the brand kit has image-style presets
// of the same name.
namespace backdrop {
extern const std::array<Composition, 4> COMPOSITIONS;
extern const std::array<BackdropStyle, 4> STYLE_PRESETS;
inline constexpr char NO_TEXT_CLAUSE[] = "no text, no lettering, no words, no watermark, no logo, no signage";
}  // namespace backdrop

// The composition or style of a name; unknown names give "lower_third" and "photographic".
const Composition& find_composition(const QString& key);
const BackdropStyle& find_style(const QString& key);

// Subject, style text, composition hint and NO_TEXT_CLAUSE joined by ", ".
QString build_prompt(const BackdropRequest& request);
// The composition's text zone in pixels, each value cut towards zero.
QRect text_zone_pixels(const BackdropRequest& request);
// The average colour of a grid of samples inside `zone` (alpha ignored); "#808080" when the
// picture cannot be read or the zone holds no pixel of it.
QColor sample_zone_colour(const QString& image_path, const QRect& zone);
// The most legible brand colour when its contrast is at least 3.0 (returned exactly as
// given), else white or the near-black "#12181D", whichever contrasts more.
QString choose_headline_colour(const QColor& backdrop_colour, const QStringList& brand_colours = {});
// Whether the headline needs a panel behind it: its contrast is below 4.5.
bool needs_scrim(const QColor& backdrop_colour, const QString& headline_colour);

// The headline layout proposed for a backdrop.
struct HeadlinePlan {
  QRect zone;
  QString backdrop_colour;  // "#rrggbb", lower case
  QString headline_colour;
  bool needs_scrim = false;
  QString scrim_colour;         // "#000000" behind white, "#FFFFFF" behind anything else
  double contrast_ratio = 1.0;  // rounded to 2 decimals, halves to even
};

// Paints headline backdrops with the shared text-to-image service and plans the headline
// on them. Everything but generate() works without a model.
class HeadlineBackdropService {
 public:
  // Creates the cache folder (which it does not otherwise use).
  HeadlineBackdropService(TextToImageService* text_to_image, QString cache_dir);

  bool is_available() const;
  // The generation service it asks (shared with the rest of the program).
  TextToImageService* text_to_image_service() const { return text_to_image_; }
  // Generates the backdrop into `output_image` and returns that path. Blocking.
  QString generate(const BackdropRequest& request, const QString& output_image);
  HeadlinePlan plan_headline(const QString& image_path, const BackdropRequest& request,
                             const QStringList& brand_colours = {}) const;

 private:
  TextToImageService* text_to_image_;
  QString cache_dir_;
};

}  // namespace maquetra
