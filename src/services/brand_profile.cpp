/*
 * Holds the built-in style, business-type and sample-kit tables, and converts a brand kit to and
 * from JSON. A kit refers to a business type and a style by text key, and BrandProfileService
 * resolves those keys against these tables. Reading collects problems in the caller's FieldIssues
 * instead of throwing, so the caller has to check them before using the result. The tables are
 * built during static initialisation, so initialisers in other source files must not rely on them.
 */
#include "services/brand_profile.h"

namespace maquetra {

// Rows are filled by position in the member order of StylePreset. The first row doubles as the
// fallback of get_style_preset, so the table must not be empty and reordering it changes what an
// unknown id resolves to.
const QList<StylePreset> STYLE_PRESETS = {
    {"clean_promotional", "Clean Promotional", "clean commercial product graphic",
     "balanced neutral base with a bold brand accent", "bright studio lighting with soft shadow detail",
     "1:1", "blurry, lowres, cluttered background, watermark, text artifacts"},
    {"bold_editorial", "Bold Editorial", "high-contrast editorial campaign layout",
     "moody dark neutrals with vivid accent colour blocking",
     "dramatic directional light with crisp highlights", "4:5",
     "blurry, washed out, weak contrast, watermark, text artifacts"},
    {"warm_lifestyle", "Warm Lifestyle", "friendly lifestyle marketing visual",
     "natural warm tones with approachable saturation", "soft daylight with warm fill", "16:9",
     "blurry, gloomy, oversharpened, watermark, text artifacts"},
};

// The "general" row must stay: preset_or_general dereferences its lookup without a null check. The
// last column has to match a preset_id above, or the style silently resolves to the first preset.
const QList<BusinessTypePreset> BUSINESS_TYPE_PRESETS = {
    {"general", "General Business", "Clear, versatile branded content", "#0F172A", "#F97316", "#F8FAFC",
     "clean_promotional"},
    {"retail", "Retail / Ecommerce", "Product-first campaigns and promos", "#111827", "#DC2626", "#FFF7ED",
     "clean_promotional"},
    {"food", "Cafe / Food", "Warm visuals and menu-friendly promos", "#1F2937", "#9A3412", "#FAF5EF",
     "warm_lifestyle"},
    {"services", "Services / Coaching", "Trust-building offers and event promos", "#123456", "#2563EB",
     "#EFF6FF", "clean_promotional"},
    {"real_estate", "Real Estate", "Listing-ready visuals and open-house campaigns", "#0F172A", "#0F766E",
     "#F8FAFC", "clean_promotional"},
    {"fitness", "Fitness / Gym", "High-energy promos for classes, coaches, and challenges", "#0F172A",
     "#F97316", "#FFF7ED", "bold_editorial"},
    {"beauty_salon", "Beauty / Salon", "Appointment-driving visuals with polished lifestyle appeal",
     "#881337", "#E11D48", "#FFF1F2", "warm_lifestyle"},
    {"home_services", "Home Services", "Fast-quote promotions and trust-first local service graphics",
     "#0F172A", "#2563EB", "#EFF6FF", "clean_promotional"},
    {"professional_services", "Professional Services",
     "Authority-building content for expert-led firms and advisors", "#0F172A", "#0F766E", "#F8FAFC",
     "clean_promotional"},
};

// The third, empty column is the logo path. Taglines, colours and styles are copies of the
// matching business-type rows, so an edit there has to be repeated here. With no logo a sample
// scores 40 + 15 + 10 + 10 + 5 = 80.
const QList<BrandProfile> SAMPLE_BRAND_PROFILES = {
    {"Harbor Realty Group", "Listing-ready visuals and open-house campaigns", "", "real_estate", "#0F172A",
     "#0F766E", "#F8FAFC", "clean_promotional"},
    {"Forge Athletics", "High-energy promos for classes, coaches, and challenges", "", "fitness", "#0F172A",
     "#F97316", "#FFF7ED", "bold_editorial"},
    {"Velvet Glow Studio", "Appointment-driving visuals with polished lifestyle appeal", "", "beauty_salon",
     "#881337", "#E11D48", "#FFF1F2", "warm_lifestyle"},
    {"Northline Home Care", "Fast-quote promotions and trust-first local service graphics", "",
     "home_services", "#0F172A", "#2563EB", "#EFF6FF", "clean_promotional"},
    {"Summit Advisory Partners", "Authority-building content for expert-led firms and advisors", "",
     "professional_services", "#0F172A", "#0F766E", "#F8FAFC", "clean_promotional"},
};

QStringList brand_colours(const BrandProfile& profile) {
  return {profile.primary_color, profile.secondary_color, profile.accent_color};
}

// The match is exact and case-sensitive. The pointer refers to the table's own row, so the caller
// must not delete it.
const BusinessTypePreset* find_business_type_preset(const QString& key) {
  for (const BusinessTypePreset& preset : BUSINESS_TYPE_PRESETS) {
    if (preset.key == key) return &preset;
  }
  return nullptr;
}

BrandProfile read_brand_profile(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  BrandProfile p;
  p.business_name = r.text("business_name");
  p.tagline = r.text("tagline");
  p.logo_path = r.text("logo_path");
  // From here on the member's initial value is passed along as the default, which keeps the
  // defaults themselves in the struct alone.
  p.business_type = r.text("business_type", p.business_type);
  p.primary_color = r.text("primary_color", p.primary_color);
  p.secondary_color = r.text("secondary_color", p.secondary_color);
  p.accent_color = r.text("accent_color", p.accent_color);
  p.style_preset_id = r.text("style_preset_id", p.style_preset_id);
  return p;
}

// Writes the same eight keys that read_brand_profile reads; a new field has to be added to both or
// it is lost on a save and reload.
Json dump(const BrandProfile& p) {
  return Json{{"business_name", to_json(p.business_name)}, {"tagline", to_json(p.tagline)},
              {"logo_path", to_json(p.logo_path)},         {"business_type", to_json(p.business_type)},
              {"primary_color", to_json(p.primary_color)}, {"secondary_color", to_json(p.secondary_color)},
              {"accent_color", to_json(p.accent_color)},   {"style_preset_id", to_json(p.style_preset_id)}};
}

QString branded_project_name(const BrandProfile& profile, const QString& template_name) {
  // Trimmed first, so " Acme " with "Flyer" gives "Acme - Flyer" and a name of spaces gives
  // "Branded Project - Flyer".
  const QString business = profile.business_name.trimmed();
  return (business.isEmpty() ? QStringLiteral("Branded Project") : business) + QStringLiteral(" - ") + template_name;
}

}  // namespace maquetra
