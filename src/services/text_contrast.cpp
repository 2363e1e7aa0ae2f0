/*
 * Judges whether the words on a page can be read over what lies behind them, and recolours those
 * that cannot. One measure serves every path: the worst contrast of the colour as drawn over the
 * layer's backdrop, held against the level that its size and weight call for. keep_text_readable
 * writes better colours into the page, while contrast_shortfalls only reports, and
 * contrast_blockers turns that report into sentences. The role functions run the same test on a
 * brand's colours alone, with a plain ground in place of a sampled backdrop. Overloads that take a
 * sampler call it once, and only when the page has a text object.
 */
#include "services/text_contrast.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "document/colors.h"
#include "services/brand_application.h"

namespace maquetra {

namespace {

// A text colour as the canvas draws it: one it cannot use is drawn in #111111.
QColor drawn_text_colour(const QString& text) { return document_color_or(text, QColor(0x11, 0x11, 0x11)); }

// Whether the page shows the layer as text with some words.
bool shows_words(const LayerModel& layer) {
  // Layer and text object each carry a visible flag and both must be set. Text made only of white
  // space counts as no words, so it is neither recoloured nor reported.
  const auto* text = layer.as<TextObjectModel>();
  return text != nullptr && layer.visible && text->visible && !text->text.trimmed().isEmpty();
}

// The level the object colour must reach: that of the object's own size and weight, and of
// every run that takes the object colour with a size or weight of its own.
double object_level(const TextObjectModel& text) {
  // The strictest level wins, because one object colour has to serve all the letters that use it.
  // If the object needs 3 but an uncoloured run inside it needs 4.5, the result is 4.5.
  double needed = required_text_contrast(text.font_size, text.bold);
  for (const TextRunModel& run : text.runs) {
    // A run with a colour of its own is measured separately through run_level, so it must not
    // raise the level of the object colour.
    if (run.color) continue;
    needed = std::max(needed, required_text_contrast(run.font_size.value_or(text.font_size),
                                                     run.bold.value_or(text.bold)));
  }
  return needed;
}

double run_level(const TextObjectModel& text, const TextRunModel& run) {
  // A run overrides size and weight independently; whichever it leaves unset comes from the
  // object.
  return required_text_contrast(run.font_size.value_or(text.font_size), run.bold.value_or(text.bold));
}

// The map points into `backdrops` rather than copying, so the vector must outlive the map and must
// not be resized while it is in use. If a layer id occurs twice, the later entry replaces the
// earlier one.
QHash<QString, const Backdrop*> by_layer(const std::vector<TextBackdrop>& backdrops) {
  QHash<QString, const Backdrop*> found;
  for (const TextBackdrop& entry : backdrops) found.insert(entry.layer_id, &entry.backdrop);
  return found;
}

// Gives `colour` a readable colour in place; true when it changed.
bool make_readable(QString& colour, const Backdrop& backdrop, double needed, const QList<QColor>& preferred) {
  const QColor current = drawn_text_colour(colour);
  // The test uses the colour as drawn, so an unusable value whose substitute already reads well
  // stays in the document untouched.
  if (backdrop.worst_contrast(current) >= needed) return false;
  const QString chosen = document_color_text(readable_text_colour(current, backdrop, needed, preferred));
  // The chosen colour can come out as the very text already stored. That is not counted, which
  // keeps the number of changes true to what was really rewritten.
  if (chosen == colour) return false;
  colour = chosen;
  return true;
}

// Looks at the object type only; hidden or blank texts still count here and are sorted out later
// by shows_words. It exists to spare the sampler's page render.
bool has_text(const PageModel& page) {
  return std::any_of(page.layers.begin(), page.layers.end(),
                     [](const LayerModel& layer) { return layer.as<TextObjectModel>() != nullptr; });
}

// Both names must be spelled exactly like the keys of the `colours` table in role_pair_contrasts,
// which looks them up by this text.
struct RolePairSpec {
  const char* text_role;
  const char* ground_role;
  double needed;
};

// The pairs the built-in templates use (a test holds the library to them). Headlines and
// button labels are set large (or bold) in every template; the rest is read at body size.
constexpr RolePairSpec kRolePairs[] = {
    {"Headline", "Background", kLargeTextContrast},
    {"Body", "Background", kNormalTextContrast},
    {"Text", "Background", kNormalTextContrast},
    {"CTA text", "CTA", kLargeTextContrast},
};

}  // namespace

QColor readable_text_colour(const QColor& intended, const Backdrop& backdrop, double needed,
                            const QList<QColor>& preferred) {
  if (backdrop.worst_contrast(intended) >= needed) return intended;
  const QColor* nearest = nullptr;
  double nearest_distance = 0;
  for (const QColor& colour : preferred) {
    QColor candidate = colour;
    // The candidate is tested at the alpha of the intended colour, since a translucent text lets
    // the backdrop through and reads differently from the same colour at full strength.
    candidate.setAlpha(intended.alpha());
    if (backdrop.worst_contrast(candidate) < needed) continue;
    const double distance = oklab_distance(colour, intended);
    // Strictly nearer is required, so of two colours equally far away the one earlier in
    // `preferred` is kept.
    if (nearest == nullptr || distance < nearest_distance) {
      nearest = &colour;
      nearest_distance = distance;
    }
  }
  if (nearest != nullptr) {
    QColor chosen = *nearest;
    chosen.setAlpha(intended.alpha());
    return chosen;
  }
  const QColor shifted = shift_lightness_for_contrast(intended, backdrop, needed);
  // An opaque colour is returned here even if it still falls short, as there is no alpha left to
  // raise. Callers therefore get the best shade found, not a promise that the level is met.
  if (backdrop.worst_contrast(shifted) >= needed || intended.alpha() == 255) return shifted;
  QColor opaque = intended;
  opaque.setAlpha(255);
  // Runs at most once more: the colour now has alpha 255, so the nested call ends at the latest at
  // the check above. Preferred colours get a second chance too, this time opaque.
  return readable_text_colour(opaque, backdrop, needed, preferred);
}

int keep_text_readable(PageModel& page, const std::vector<TextBackdrop>& backdrops, const QList<QColor>& preferred) {
  const QHash<QString, const Backdrop*> behind = by_layer(backdrops);
  int changed = 0;
  for (LayerModel& layer : page.layers) {
    auto* text = layer.as<TextObjectModel>();
    const Backdrop* backdrop = behind.value(layer.id, nullptr);
    // Without a sampled backdrop there is nothing to measure against, so the layer keeps its
    // colours.
    if (!shows_words(layer) || backdrop == nullptr || backdrop->empty()) continue;
    // The object colour and each coloured run are counted singly: a layer where the object and two
    // runs change adds 3. The same backdrop serves them all, because it is sampled without the
    // text layers.
    if (make_readable(text->color, *backdrop, object_level(*text), preferred)) ++changed;
    for (TextRunModel& run : text->runs) {
      if (run.color && make_readable(*run.color, *backdrop, run_level(*text, run), preferred)) ++changed;
    }
  }
  return changed;
}

int keep_text_readable(PageModel& page, const BackdropSampler& sample, const QList<QColor>& preferred) {
  if (!has_text(page)) return 0;
  return keep_text_readable(page, sample(page), preferred);
}

std::vector<ContrastShortfall> contrast_shortfalls(const PageModel& page, const std::vector<TextBackdrop>& backdrops) {
  const QHash<QString, const Backdrop*> behind = by_layer(backdrops);
  std::vector<ContrastShortfall> shortfalls;
  for (const LayerModel& layer : page.layers) {
    const auto* text = layer.as<TextObjectModel>();
    const Backdrop* backdrop = behind.value(layer.id, nullptr);
    if (!shows_words(layer) || backdrop == nullptr || backdrop->empty()) continue;
    // The worst shortfall of the object colour and the run colours, relative to each level.
    std::optional<ContrastShortfall> worst;
    // Shortfalls are compared as a share of their level, not by ratio. 2.4 of 3 is 0.8 and 3.0 of
    // 4.5 is about 0.67, so the second is the worse one despite its higher ratio. On a tie the
    // colour considered first stays.
    const auto consider = [&](const QString& colour, double needed) {
      const double ratio = backdrop->worst_contrast(drawn_text_colour(colour));
      if (ratio >= needed || (worst && ratio / needed >= worst->ratio / worst->needed)) return;
      worst = ContrastShortfall{layer.name.trimmed().isEmpty() ? text->name : layer.name, ratio, needed};
    };
    consider(text->color, object_level(*text));
    for (const TextRunModel& run : text->runs) {
      if (run.color) consider(*run.color, run_level(*text, run));
    }
    if (worst) shortfalls.push_back(*worst);
  }
  return shortfalls;
}

QString contrast_ratio_text(double ratio) {
  // The tiny addition makes up for floating-point error: 4.49999999999 gives 45 tenths instead of
  // 44. A real shortfall such as 4.47 still becomes 4.4.
  const double tenths = std::floor(ratio * 10 + 1e-9) / 10;
  return QString::number(tenths, 'f', std::fmod(tenths, 1.0) < 0.05 ? 0 : 1) + QStringLiteral(":1");
}

QString contrast_shortfall_text(const ContrastShortfall& shortfall, int page_number) {
  return QStringLiteral("'%1' on page %2 reads at %3; needs %4")
      .arg(shortfall.layer_name)
      .arg(page_number)
      .arg(contrast_ratio_text(shortfall.ratio), contrast_ratio_text(shortfall.needed));
}

QStringList contrast_blockers(const PageModel& page, int page_number, const BackdropSampler& sample) {
  QStringList blockers;
  if (!has_text(page)) return blockers;
  // The sampled backdrops are gone once the shortfalls are computed; that is fine because each
  // shortfall holds its own copy of the name and numbers.
  for (const ContrastShortfall& shortfall : contrast_shortfalls(page, sample(page))) {
    blockers << contrast_shortfall_text(shortfall, page_number);
  }
  return blockers;
}

std::vector<RolePairContrast> role_pair_contrasts(const ColorRoles& roles) {
  const BrandTextColors text_colors = brand_text_colors(roles);
  const QHash<QString, QString> colours{{"Headline", roles.headline},    {"Body", roles.body},
                                        {"Text", text_colors.plain},     {"CTA text", text_colors.action},
                                        {"Background", roles.background}, {"Surface", roles.surface},
                                        {"CTA", roles.cta}};
  const QList<QColor> palette = role_palette(roles);
  std::vector<RolePairContrast> pairs;
  for (const RolePairSpec& spec : kRolePairs) {
    RolePairContrast pair;
    pair.text_role = QString::fromLatin1(spec.text_role);
    pair.ground_role = QString::fromLatin1(spec.ground_role);
    pair.text = colours.value(pair.text_role);
    pair.ground = colours.value(pair.ground_role);
    pair.ratio = contrast_ratio(drawn_text_colour(pair.text), drawn_text_colour(pair.ground));
    pair.needed = spec.needed;
    // A ground of one single colour lets the role check go through the same functions as text on a
    // real page.
    const Backdrop ground({drawn_text_colour(pair.ground).rgb()});
    const QColor adjusted = readable_text_colour(drawn_text_colour(pair.text), ground, pair.needed, palette);
    pair.adjusted = document_color_text(adjusted);
    pair.adjusted_ratio = ground.worst_contrast(adjusted);
    pairs.push_back(pair);
  }
  return pairs;
}

RolePairContrast lowest_role_contrast(const ColorRoles& roles) {
  const std::vector<RolePairContrast> pairs = role_pair_contrasts(roles);
  // Taking the minimum needs at least one pair, which kRolePairs provides. Dividing by the level
  // makes pairs comparable: 4.0 of 4.5 (0.89) ranks below 2.7 of 3 (0.9).
  return *std::min_element(pairs.begin(), pairs.end(), [](const RolePairContrast& a, const RolePairContrast& b) {
    return a.ratio / a.needed < b.ratio / b.needed;
  });
}

QString role_contrast_text(const RolePairContrast& pair) {
  const QString text_role = contrast_role_name(pair.text_role);
  const QString ground_role = contrast_role_name(pair.ground_role);
  if (pair.passes()) {
    return QCoreApplication::translate("TextContrast", "Lowest template contrast: %1 on %2 reads at %3 (needs %4).")
        .arg(text_role, ground_role, contrast_ratio_text(pair.ratio), contrast_ratio_text(pair.needed));
  }
  return QCoreApplication::translate("TextContrast",
                                     "Lowest template contrast: %1 on %2 reads at %3; needs %4. Apply Brand adjusts "
                                     "such text to %5.")
      .arg(text_role, ground_role, contrast_ratio_text(pair.ratio), contrast_ratio_text(pair.needed), pair.adjusted);
}

QString contrast_role_name(const QString& role) {
  // The table keeps the untranslated source texts, only marked for extraction. Translation happens
  // on each call, so a change of language takes effect although the table is built once. An
  // unknown role is returned as it came.
  static const QHash<QString, const char*> names{
      {QStringLiteral("Headline"), QT_TRANSLATE_NOOP("TextContrast", "Headline")},
      {QStringLiteral("Body"), QT_TRANSLATE_NOOP("TextContrast", "Body")},
      {QStringLiteral("Text"), QT_TRANSLATE_NOOP("TextContrast", "Text")},
      {QStringLiteral("CTA text"), QT_TRANSLATE_NOOP("TextContrast", "Call-to-action text")},
      {QStringLiteral("Background"), QT_TRANSLATE_NOOP("TextContrast", "Background")},
      {QStringLiteral("Surface"), QT_TRANSLATE_NOOP("TextContrast", "Surface")},
      {QStringLiteral("CTA"), QT_TRANSLATE_NOOP("TextContrast", "Call to action")},
  };
  const auto found = names.constFind(role);
  return found != names.cend() ? QCoreApplication::translate("TextContrast", *found) : role;
}

QList<QColor> role_palette(const ColorRoles& roles) {
  QList<QColor> palette;
  for (const auto& [role, colour] : roles.items()) {
    const QColor parsed = QColor::fromString(colour);
    // Order matters beyond display, since readable_text_colour settles ties in favour of the
    // earlier colour. Values that do not parse are left out.
    if (parsed.isValid() && !palette.contains(parsed)) palette << parsed;
  }
  return palette;
}

}  // namespace maquetra
