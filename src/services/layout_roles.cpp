/*
 * Sorts the layers of a page into layout roles and works out margins and font-size floors for a
 * canvas. layout_roles walks the layers once and settles what one layer can decide by itself; the
 * largest picture and the largest body text are only noted by index and promoted after the loop,
 * since they depend on the whole page. The helpers before it look for words in a lowercased name
 * string, so the order of their tests ranks the roles.
 */
#include "services/layout_roles.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

#include "services/layer_commands.h"

namespace maquetra {

namespace {

constexpr double kSafeMarginShare = 0.04;
constexpr double kHeadlineFloorShare = 0.04;
constexpr double kBodyFloorShare = 0.022;
// A picture smaller than this share of the canvas is an illustration, not the hero.
constexpr double kLeastHeroShare = 0.10;

QString identifier_of(const LayerModel& layer) {
  const BaseObjectModel& b = layer.base();
  return QStringList{layer.name, b.name}.join(QLatin1Char(' ')).toLower();
}

// Matches substrings, not whole words: a short word added to a list also hits longer words that
// contain it.
bool names_any(const QString& id, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* word) { return id.contains(QLatin1String(word)); });
}

QString section_of(const LayerModel& layer) {
  const QString own = layer.section_name.trimmed();
  return own.isEmpty() ? infer_section_name(layer.name) : own;
}

bool is_footer(const LayerModel& layer, const QString& id) {
  const QString section = section_of(layer);
  return section == QLatin1String("Footer") || section == QLatin1String("Contact") ||
         names_any(id, {"footer", "contact"});
}

bool is_picture(const LayerModel& layer) {
  return layer.as<ImageObjectModel>() != nullptr || layer.as<IconObjectModel>() != nullptr;
}

// Negative sides count as zero; otherwise two of them would multiply to a positive area.
double area(const BaseObjectModel& b) { return std::max(0.0, b.width) * std::max(0.0, b.height); }

LayoutRole text_role(const LayerModel& layer, const QString& id) {
  if (is_footer(layer, id)) return LayoutRole::Footer;
  if (names_any(id, {"price", "percent", "discount", " off", "badge"})) return LayoutRole::Badge;
  if (names_any(id, {"headline"})) return LayoutRole::Headline;
  if (names_any(id, {"cta", "button"})) return LayoutRole::CallToAction;
  return LayoutRole::Body;
}

// Footer is tested last here but first in text_role: a shape named "footer button" is a call to
// action, a text of that name is footer.
LayoutRole shape_role(const LayerModel& layer, const QString& id) {
  if (names_any(id, {"rule", "divider", "stripe", "underline"})) return LayoutRole::Decoration;
  if (names_any(id, {"button", "cta"})) return LayoutRole::CallToAction;
  if (names_any(id, {"price", "badge", "tag", "chip", "pill", "label", "sale", "coupon"})) return LayoutRole::Badge;
  if (is_footer(layer, id)) return LayoutRole::Footer;
  return LayoutRole::Decoration;
}

}  // namespace

std::vector<LayoutRole> layout_roles(const PageModel& page) {
  const double canvas_area = std::max(1.0, 1.0 * page.canvas.width * page.canvas.height);
  std::vector<LayoutRole> roles(page.layers.size(), LayoutRole::Decoration);
  std::optional<size_t> hero;
  std::optional<size_t> largest_text;
  for (size_t i = 0; i < page.layers.size(); ++i) {
    const LayerModel& layer = page.layers[i];
    const QString id = identifier_of(layer);
    if (const auto* text = layer.as<TextObjectModel>()) {
      roles[i] = text_role(layer, id);
      // The strict comparison lets the earliest of equally large texts win.
      if (roles[i] == LayoutRole::Body &&
          (!largest_text || text->font_size > page.layers[*largest_text].as<TextObjectModel>()->font_size)) {
        largest_text = i;
      }
      continue;
    }
    // Tested before the picture branches, so a photo filling the canvas is never a hero candidate.
    if (covers_canvas(layer.base(), page.canvas)) {
      roles[i] = LayoutRole::Background;
    } else if (is_picture(layer) && id.contains(QLatin1String("logo"))) {
      roles[i] = LayoutRole::Logo;
    } else if (layer.as<ImageObjectModel>() != nullptr) {
      // On a 1000 x 1000 canvas the bar is 100,000: a 320 x 320 picture (102,400) qualifies, a 300
      // x 300 one (90,000) stays decoration.
      if (area(layer.base()) >= kLeastHeroShare * canvas_area &&
          (!hero || area(layer.base()) > area(page.layers[*hero].base()))) {
        hero = i;
      }
    } else if (layer.as<ShapeObjectModel>() != nullptr) {
      roles[i] = shape_role(layer, id);
    }
  }
  if (hero) roles[*hero] = LayoutRole::Hero;
  const bool named_headline = std::find(roles.begin(), roles.end(), LayoutRole::Headline) != roles.end();
  if (!named_headline && largest_text) roles[*largest_text] = LayoutRole::Headline;
  return roles;
}

AspectClass aspect_class(int width, int height) {
  const double ratio = static_cast<double>(std::max(1, width)) / std::max(1, height);
  if (ratio < 0.78) return AspectClass::Tall;
  if (ratio <= 1.3) return AspectClass::Square;
  if (ratio <= 2.6) return AspectClass::Wide;
  return AspectClass::Banner;
}

double safe_margin(int width, int height) { return kSafeMarginShare * std::min(width, height); }

// For a 1080 x 1920 canvas the headline gets 0.04 * 1080 * 0.75 = 32.4, so 33 points. The 1e-9
// keeps rounding noise from lifting an exact 30 to 31.
int legible_floor(LayoutRole role, int width, int height) {
  const double share = role == LayoutRole::Headline ? kHeadlineFloorShare : kBodyFloorShare;
  // The em square in units; a point is 4/3 of a unit at 96 dpi.
  const double em = share * std::min(width, height);
  return std::max(1, static_cast<int>(std::ceil(em * 0.75 - 1e-9)));
}

// Small print of 10 points going from 1000 x 1000 to 2000 x 1500 grows by 1.5, the smaller ratio,
// to 15; the body floor there is 25, so 15 is returned.
int text_floor(int own_size, LayoutRole role, const CanvasModel& from, int width, int height) {
  const double growth = std::max(1.0, std::min(static_cast<double>(width) / std::max(1, from.width),
                                               static_cast<double>(height) / std::max(1, from.height)));
  const int own = std::max(1, static_cast<int>(std::ceil(std::max(1, own_size) * growth - 1e-9)));
  return std::min(legible_floor(role, width, height), own);
}

}  // namespace maquetra
