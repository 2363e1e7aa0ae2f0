/*
 * Applies a brand profile to the pages of a project: colours by role, and the business name,
 * tagline and logo in placeholder layers. What a layer is for is guessed from words in its names
 * and ids, and the order of the word tests settles which role wins. Each page gets its texts and
 * logo first and its colours second, ending with a readability pass over the page. The profile's
 * colours are brought to one form before the roles are derived, and text colours are then chosen
 * from those roles.
 */
#include "services/brand_application.h"

#include <QCoreApplication>
#include <QColor>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "document/colors.h"
#include "document/colour_science.h"
#include "document/rich_text.h"
#include "services/asset_files.h"
#include "services/brand_profile_service.h"

namespace maquetra {

namespace {

// On grounds below this HSL lightness white text is tried first, and dark text on the others.
constexpr double kDarkBelow = 0.62;
constexpr double kLightFillFrom = 0.75;
// The least difference in lightness from the background at which a run keeps its own colour.
constexpr double kRunVisibleFrom = 0.25;
constexpr double kReadableContrast = 3.0;
const QString kWhite = QStringLiteral("#FFFFFF");

// Invalid colours count as black.
double contrast_of(const QString& first, const QString& second) {
  return contrast_ratio(document_color_or(first, Qt::black), document_color_or(second, Qt::black));
}

// The HSL lightness of a document colour (run colours may be translucent); 0 for none.
double lightness(const QString& color) {
  const QColor parsed = document_color(color);
  return parsed.isValid() ? parsed.lightnessF() : 0.0;
}

}  // namespace

QString layer_identifier_text(const LayerModel& layer) {
  const BaseObjectModel& object = layer.base();
  // Layer and object names and ids are searched as one lower-case string, so words to match
  // against it must be lower case too.
  return QStringList{layer.name, layer.id, object.name, object.id}.join(QLatin1Char(' ')).toLower();
}

bool identifier_matches(const QString& identifier, const QStringList& tokens) {
  // A match may lie anywhere inside a word: "subtitle" matches "title". An empty word list matches
  // nothing.
  return std::any_of(tokens.begin(), tokens.end(),
                     [&](const QString& token) { return identifier.contains(token); });
}

QString normalize_brand_color(const QString& color, const QString& fallback) {
  // Gives the form #RRGGBB in capitals without alpha, so "#f80" becomes "#FF8800". An unreadable
  // colour is replaced by the fallback.
  const QColor parsed = QColor::fromString(color);
  return (parsed.isValid() ? parsed : QColor::fromString(fallback)).name(QColor::HexRgb).toUpper();
}

ColorRoles brand_roles_for(const BrandProfile& profile, const BrandRoleService& role_service) {
  BrandProfile normalized = profile;
  normalized.primary_color = normalize_brand_color(profile.primary_color, kDefaultPrimaryColor);
  normalized.secondary_color = normalize_brand_color(profile.secondary_color, kDefaultSecondaryColor);
  normalized.accent_color = normalize_brand_color(profile.accent_color, kDefaultAccentColor);
  return role_service.derive_roles(normalized);
}

QString readable_text_color(const QString& background, const QString& preferred, const QString& alternative) {
  const double preferred_ratio = contrast_of(preferred, background);
  // The alternative must both be needed and be better. With ratios of 2.0 for the preferred colour
  // and 5.0 for the other, the other wins; with 2.0 and 1.5, or 3.0 and 9.0, the preferred one
  // stays.
  if (preferred_ratio < kReadableContrast && contrast_of(alternative, background) > preferred_ratio) {
    return alternative;
  }
  return preferred;
}

BrandTextColors brand_text_colors(const ColorRoles& roles) {
  const auto on = [](const QString& ground, const QString& dark_text) {
    // Lightness only sets which colour is tried first; the contrast check may still overturn it.
    // Pure yellow has an HSL lightness of 0.5, so white is tried first there.
    return lightness(ground) < kDarkBelow ? readable_text_color(ground, kWhite, dark_text)
                                          : readable_text_color(ground, dark_text, kWhite);
  };
  return {on(roles.background, roles.body), on(roles.cta, roles.headline)};
}

QString brand_shape_fill(const QString& identifier, const QString& current_fill, const ColorRoles& roles) {
  // The first matching group wins, so a "button background" takes the page background and not the
  // button colour.
  if (identifier_matches(identifier, {"background", "bg"})) return roles.background;
  if (identifier_matches(identifier, {"cta", "button", "price", "label", "sale", "accent"})) return roles.cta;
  if (identifier_matches(identifier, {"footer", "banner", "panel"})) return roles.surface;
  // With no telling word, the present fill decides: #FFFFFF has lightness 1.0 and becomes the
  // background colour, #808080 with about 0.5 becomes the surface colour. An unreadable fill
  // counts as 0 and goes to surface.
  if (lightness(current_fill) >= kLightFillFrom) return roles.background;
  return roles.surface;
}

QString brand_text_color(const QString& identifier, const ColorRoles& roles, const BrandTextColors& text_colors) {
  // Tested before "label", so the text of a "button label" gets the colour picked for the button's
  // ground, while a "price label" gets the headline colour.
  if (identifier_matches(identifier, {"cta", "button", "footer"})) return text_colors.action;
  if (identifier_matches(identifier, {"headline", "title", "price", "label"})) return roles.headline;
  if (identifier_matches(identifier, {"tagline", "desc", "body", "copy", "benefits"})) return roles.body;
  return text_colors.plain;
}

void clean_runs_against(TextObjectModel& text, const QString& background) {
  const double ground = lightness(background);
  for (TextRunModel& run : text.runs) {
    // On a white ground of 1.0, a run of lightness 0.9 differs by 0.1 and loses its own colour,
    // while pure red at 0.5 keeps it. Runs without a colour are left alone.
    if (run.color && std::fabs(lightness(*run.color) - ground) < kRunVisibleFrom) run.color.reset();
  }
}

void apply_brand_to_page(PageModel& page, const ColorRoles& roles, const BackdropSampler& sample) {
  const BrandTextColors text_colors = brand_text_colors(roles);
  page.canvas.background.value = roles.background;
  for (LayerModel& layer : page.layers) {
    const QString identifier = layer_identifier_text(layer);
    if (auto* shape = layer.as<ShapeObjectModel>()) {
      shape->fill = brand_shape_fill(identifier, shape->fill, roles);
    } else if (auto* text = layer.as<TextObjectModel>()) {
      text->color = brand_text_color(identifier, roles, text_colors);
      clean_runs_against(*text, roles.background);
    }
  }
  // Comes after the loop because it has to work on the final fills and text colours of all layers.
  keep_text_readable(page, sample, role_palette(roles));
}

QString usable_logo_path(const BrandProfile& profile) {
  if (profile.logo_path.isEmpty()) return {};
  const QString path = expand_home(profile.logo_path);
  // Tests only that something exists at the path; whether it is a readable picture is for
  // brand_logo to find out.
  return QFileInfo::exists(path) ? path : QString();
}

BrandLogo brand_logo(const BrandProfile& profile) {
  const QString path = usable_logo_path(profile);
  if (path.isEmpty()) return {};
  const QString refusal = picture_file_refusal(path);
  // At most one of the two members is filled: the path of a good logo or the message about a
  // refused one. Both stay empty when no logo is set or found.
  if (refusal.isEmpty()) return {path, QString()};
  return {QString(),
          QCoreApplication::translate("Services", "The brand logo %1 was skipped: %2.").arg(path, refusal)};
}

std::vector<BrandFill> apply_brand_assets_to_page(PageModel& page, const BrandProfile& profile,
                                                  const std::optional<QString>& logo_asset_id) {
  std::vector<BrandFill> fills;
  for (LayerModel& layer : page.layers) {
    const QString identifier = layer_identifier_text(layer);
    if (auto* image = layer.as<ImageObjectModel>()) {
      // Without a logo id the picture layers keep what they show, and no fill is recorded.
      if (logo_asset_id && identifier.contains(QLatin1String("logo"))) {
        image->asset_id = *logo_asset_id;
        fills.push_back({BrandFill::Kind::Logo, layer.name});
      }
    } else if (auto* text = layer.as<TextObjectModel>()) {
      const bool names_brand = identifier_matches(identifier, {"brand name", "business name"});
      // The brand name is tested first, so a layer naming both gets the business name and is
      // counted once.
      const bool names_tagline = !names_brand && identifier.contains(QLatin1String("tagline"));
      const QString replacement = names_brand ? profile.business_name : names_tagline ? profile.tagline : QString();
      // An empty profile entry leaves the placeholder text in place instead of blanking it.
      if (!replacement.isEmpty()) {
        replace_object_text(*text, replacement);
        fills.push_back({names_brand ? BrandFill::Kind::BusinessName : BrandFill::Kind::Tagline, layer.name});
      }
    }
  }
  return fills;
}

QString brand_fills_text(const std::vector<BrandFill>& fills, bool logo_reused, bool kit_is_empty) {
  if (fills.empty()) {
    // Two causes lead to no fills, and the user's next step differs: complete the profile, or name
    // the layers so they match.
    return kit_is_empty ? QCoreApplication::translate("BrandApplication",
                                                      "Your Brand Profile has no business name, tagline or logo to "
                                                      "fill in yet. Add them with Review Brand Setup, then apply the "
                                                      "brand assets again.")
                        : QCoreApplication::translate("BrandApplication",
                                                      "No matching brand name, tagline, or logo placeholder layers "
                                                      "were found.");
  }
  QStringList lines{QCoreApplication::translate("BrandApplication", "Filled %n placeholder(s) from your Brand Profile:",
                                                nullptr, int(fills.size()))};
  for (const BrandFill& fill : fills) {
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools. The lookup happens
    // below through a variable, which those tools could not follow.
    const char* line = fill.kind == BrandFill::Kind::BusinessName ? QT_TRANSLATE_NOOP("BrandApplication", "- the business name in '%1'")
                       : fill.kind == BrandFill::Kind::Tagline    ? QT_TRANSLATE_NOOP("BrandApplication", "- the tagline in '%1'")
                                                                  : QT_TRANSLATE_NOOP("BrandApplication", "- the logo in '%1'");
    lines << QCoreApplication::translate("BrandApplication", line).arg(fill.layer_name);
  }
  if (logo_reused) lines << QString() << QCoreApplication::translate("BrandApplication", "The logo already in this project was used again.");
  return lines.join(QLatin1Char('\n'));
}

int brand_every_page(ProjectModel& project, const BrandProfile& profile, const BrandRoleService& role_service,
                     const std::optional<QString>& logo_asset_id, const BackdropSampler& sample) {
  // Derived once, so every page gets the same roles.
  const ColorRoles roles = brand_roles_for(profile, role_service);
  int replaced = 0;
  for (PageModel& page : project.pages) {
    // The texts go in before the colours, so the run clean-up and the readability pass work on the
    // new wording.
    replaced += static_cast<int>(apply_brand_assets_to_page(page, profile, logo_asset_id).size());
    apply_brand_to_page(page, roles, sample);
  }
  return replaced;
}

}  // namespace maquetra
