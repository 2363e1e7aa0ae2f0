/*
 * Reads and writes one brand kit inside the shared settings and derives from it what the screens
 * show: a summary line, a score and a readiness report. The service keeps no copy of the kit, so
 * each call that needs the stored one goes through `load_profile`, which also settles an unknown
 * style preset before anyone sees it. Edits made to a profile in memory last only once they are
 * passed to `save_profile`. Logo colours take a separate path: the extractor ranks them and
 * `brand_colours_from_logo` gives them their places, without touching the stored kit.
 */
#include "services/brand_profile_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "document/record_reader.h"
#include "services/brand_application.h"
#include "services/brand_palette.h"

namespace maquetra {

namespace {

constexpr const char* kProfileKey = "brand_profile";

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

// The fallback lookup is dereferenced unchecked, so the preset table must keep an entry whose key
// is `kDefaultBusinessType`.
const BusinessTypePreset& preset_or_general(const QString& business_type) {
  const BusinessTypePreset* preset = find_business_type_preset(business_type);
  return preset != nullptr ? *preset : *find_business_type_preset(kDefaultBusinessType);
}

}  // namespace

// Only a bare "~" or a leading "~/" is expanded; `mid(1)` keeps the slash, so "~/logo.png" becomes
// the home path plus "/logo.png". A form such as "~anna/logo.png" comes back unchanged.
QString expand_home(const QString& path) {
  if (path == "~") return QDir::homePath();
  if (path.startsWith("~/")) return QDir::homePath() + path.mid(1);
  return path;
}

// The store is held by reference and must outlive the service, while the extractor is moved in and
// owned.
BrandProfileService::BrandProfileService(const SettingsStore& settings_store,
                                         PaletteExtractor palette_extractor)
    : settings_store_(settings_store), palette_extractor_(std::move(palette_extractor)) {}

QList<StylePreset> BrandProfileService::list_style_presets() const { return STYLE_PRESETS; }

StylePreset BrandProfileService::get_style_preset(const QString& preset_id) const {
  for (const StylePreset& preset : STYLE_PRESETS) {
    if (preset.preset_id == preset_id) return preset;
  }
  // An unknown id falls back to the first table entry, so the table must not be empty and its
  // order decides the default style.
  return STYLE_PRESETS.front();
}

bool BrandProfileService::palette_extractor_available() const {
  return static_cast<bool>(palette_extractor_);
}

QList<QPair<QString, QString>> BrandProfileService::list_business_types() const {
  QList<QPair<QString, QString>> types;
  for (const BusinessTypePreset& preset : BUSINESS_TYPE_PRESETS) types.append({preset.key, preset.name});
  return types;
}

QList<BrandProfile> BrandProfileService::sample_brand_profiles() const { return SAMPLE_BRAND_PROFILES; }

BrandProfile& BrandProfileService::apply_business_type_defaults(BrandProfile& profile,
                                                                const QString& business_type) const {
  const BusinessTypePreset& preset = preset_or_general(business_type);
  // Takes the key from the preset found, not from the argument, so an unknown type is stored as
  // the general one.
  profile.business_type = preset.key;
  // A tagline filled in here is no longer blank, so switching to another business type later keeps
  // it while the colours and style change.
  if (blank(profile.tagline)) profile.tagline = preset.tagline;
  profile.primary_color = preset.primary_color;
  profile.secondary_color = preset.secondary_color;
  profile.accent_color = preset.accent_color;
  profile.style_preset_id = preset.style_preset_id;
  return profile;
}

BrandProfile BrandProfileService::load_profile() const {
  const Json settings = settings_store_.load();
  BrandProfile profile;
  if (const auto it = settings.find(kProfileKey); it != settings.end()) {
    FieldIssues issues;
    profile = read_brand_profile(*it, kProfileKey, issues);
    // Stops a malformed record here, before a partly read profile can be returned; a missing key
    // skips this block and leaves the defaults.
    issues.throw_if_any();
  }
  profile.style_preset_id = get_style_preset(profile.style_preset_id).preset_id;
  return profile;
}

BrandProfile BrandProfileService::save_profile(BrandProfile profile) const {
  profile.style_preset_id = get_style_preset(profile.style_preset_id).preset_id;
  // Loads the whole settings and replaces one key, because saving the profile alone would drop the
  // other settings.
  Json settings = settings_store_.load();
  settings[kProfileKey] = dump(profile);
  settings_store_.save(settings);
  return profile;
}

BrandColors BrandProfileService::extract_palette_from_logo(const QString& logo_path) const {
  const QString path = expand_home(logo_path);
  // Checked before the extractor, so a wrong path is reported as such even when no extractor is
  // present.
  if (!QFileInfo::exists(path)) throw FileNotFoundError(path);
  if (!palette_extractor_) {
    throw PaletteExtractionError(
        QCoreApplication::translate("Services",
                                    "The palette-extraction component is not installed. Install it to "
                                    "extract brand colors from a logo."));
  }
  // Order matters: `brand_colours_from_logo` reads position as rank. Invalid colours are dropped
  // without disturbing it, and an empty list yields the default colours.
  QList<QColor> ranked;
  for (const QColor& color : palette_extractor_(path, kLogoColourCandidates, true)) {
    if (color.isValid()) ranked.append(color);
  }
  return brand_colours_from_logo(ranked, role_service_);
}

ColorRoles BrandProfileService::preview_role_palette(const QString& primary, const QString& secondary,
                                                     const QString& accent) const {
  BrandProfile profile;
  profile.primary_color = primary;
  profile.secondary_color = secondary;
  profile.accent_color = accent;
  return role_service_.derive_roles(profile);
}

QString BrandProfileService::summary_text() const { return summary_text(load_profile()); }

QString BrandProfileService::summary_text(const BrandProfile& profile) const {
  const QString style = get_style_preset(profile.style_preset_id).name;
  if (profile.business_name.isEmpty()) {
    return QCoreApplication::translate("Services", "Brand setup: not configured | Style: %1").arg(style);
  }
  const BusinessTypePreset& type = preset_or_general(profile.business_type);
  const QString focus = blank(profile.tagline) ? type.tagline : profile.tagline.trimmed();
  // The multi-argument `arg` replaces all markers in one pass, so a business name containing "%2"
  // is not itself substituted.
  return QStringLiteral("Brand: %1 | Type: %2 | Style: %3 | Focus: %4")
      .arg(profile.business_name, type.name, style, focus);
}

// The weights add up to 100, and only the presence of text counts. An untouched default profile
// scores 25 from its three colours; adding a business name makes it 65.
int BrandProfileService::completeness_score(const BrandProfile& profile) {
  int score = 0;
  if (!blank(profile.business_name)) score += 40;
  if (!blank(profile.tagline)) score += 15;
  if (!blank(profile.logo_path)) score += 20;
  if (!blank(profile.primary_color)) score += 10;
  if (!blank(profile.secondary_color)) score += 10;
  if (!blank(profile.accent_color)) score += 5;
  return std::min(score, 100);
}

int BrandProfileService::completeness_score() const { return completeness_score(load_profile()); }

BrandReadiness BrandProfileService::readiness_summary() const {
  const BrandProfile profile = load_profile();
  BrandReadiness readiness;
  readiness.score = completeness_score(profile);
  if (!blank(profile.business_name)) {
    readiness.strengths.append(QCoreApplication::translate("BrandProfileService", "Business name is set."));
  } else {
    readiness.blockers.append(QCoreApplication::translate("BrandProfileService", "Add a business name so templates can replace brand placeholders."));
  }
  if (!blank(profile.logo_path)) {
    readiness.strengths.append(QCoreApplication::translate("BrandProfileService", "Logo is ready for Brand Ready templates."));
  } else {
    readiness.warnings.append(QCoreApplication::translate("BrandProfileService", "Add a logo to replace logo placeholders automatically."));
  }
  if (!blank(profile.tagline)) {
    readiness.strengths.append(QCoreApplication::translate("BrandProfileService", "Tagline is available for footer and support copy."));
  } else {
    readiness.warnings.append(QCoreApplication::translate("BrandProfileService", "Add a tagline for templates that use brand support copy."));
  }
  if (!blank(profile.primary_color) && !blank(profile.secondary_color) && !blank(profile.accent_color)) {
    readiness.strengths.append(QCoreApplication::translate("BrandProfileService", "Brand colors are ready for Apply Brand."));
  }
  // `brand_roles_for` replaces invalid colours with the defaults first, so the contrast line is
  // added even when a colour is blank.
  const RolePairContrast lowest = lowest_role_contrast(brand_roles_for(profile, role_service_));
  (lowest.passes() ? readiness.strengths : readiness.warnings).append(role_contrast_text(lowest));
  // With all else filled in, a kit lacking only the tagline scores 85 and still gets the top
  // headline, one lacking only the logo scores 80, and one lacking only the name scores 60, which
  // is "usable" although the name is listed as a blocker.
  if (readiness.score >= 85) {
    readiness.headline = QCoreApplication::translate("BrandProfileService", "Brand setup looks strong for branded template work.");
  } else if (readiness.score >= 60) {
    readiness.headline = QCoreApplication::translate("BrandProfileService", "Brand setup is usable, but a few missing details may reduce polish.");
  } else {
    readiness.headline = QCoreApplication::translate("BrandProfileService", "Brand setup is still incomplete for a confident branded-content workflow.");
  }
  return readiness;
}

}  // namespace maquetra
