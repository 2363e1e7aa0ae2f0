#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <string>

#include "document/json.h"
#include "document/record_reader.h"

// The brand kit record and the built-in tables it is filled from.
namespace maquetra {

inline constexpr const char* kDefaultPrimaryColor = "#0F172A";
inline constexpr const char* kDefaultSecondaryColor = "#F97316";
inline constexpr const char* kDefaultAccentColor = "#F8FAFC";
inline constexpr const char* kDefaultStylePresetId = "clean_promotional";
inline constexpr const char* kDefaultBusinessType = "general";

// The business's one brand kit (key `brand_profile` of the settings file).
struct BrandProfile {
  QString business_name;
  QString tagline;
  QString logo_path;  // an image or SVG file on disk
  QString business_type = kDefaultBusinessType;
  QString primary_color = kDefaultPrimaryColor;
  QString secondary_color = kDefaultSecondaryColor;
  QString accent_color = kDefaultAccentColor;
  QString style_preset_id = kDefaultStylePresetId;
  bool operator==(const BrandProfile&) const = default;
};

// An image-generation style.
struct StylePreset {
  QString preset_id;
  QString name;
  QString rendering_style;
  QString palette;
  QString lighting;
  QString aspect_ratio;
  QString negative_prompts;
  bool operator==(const StylePreset&) const = default;
};

// The defaults a business type brings to a brand kit.
struct BusinessTypePreset {
  QString key;
  QString name;
  QString tagline;
  QString primary_color;
  QString secondary_color;
  QString accent_color;
  QString style_preset_id;
};

extern const QList<StylePreset> STYLE_PRESETS;
extern const QList<BusinessTypePreset> BUSINESS_TYPE_PRESETS;
// Complete sample kits offered on the home window (empty logos).
extern const QList<BrandProfile> SAMPLE_BRAND_PROFILES;

// The kit's primary, secondary and accent colours, in that order.
QStringList brand_colours(const BrandProfile& profile);

// The preset of a business type; nullptr for a key outside the table.
const BusinessTypePreset* find_business_type_preset(const QString& key);

// The name of a project started from a template with the brand applied:
// "{business name} - {template name}", "Branded Project" standing in for a blank business name.
QString branded_project_name(const BrandProfile& profile, const QString& template_name);

BrandProfile read_brand_profile(const Json& value, const std::string& path, FieldIssues& issues);
Json dump(const BrandProfile& profile);

}  // namespace maquetra
