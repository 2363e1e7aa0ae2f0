#include "services/export_readiness.h"

#include <QFileInfo>
#include <array>

#include "document/font_library.h"
#include "document/record_reader.h"
#include "document/rich_text.h"

namespace maquetra {

namespace {

constexpr std::array<const char*, 7> kPlaceholderMarkers = {
    "your business name",      "brand name",     "add your", "your title",
    "your cafe or brand name", "spotlight your", "shop now"};
constexpr std::array<const char*, 3> kBrandLayerMarkers = {"brand name", "brand tagline", "brand logo"};
constexpr int kShownWarnings = 3;

template <size_t N>
bool contains_any(const QString& text, const std::array<const char*, N>& markers) {
  for (const char* marker : markers) {
    if (text.contains(QLatin1String(marker))) return true;
  }
  return false;
}

QString text_of(const LayerModel& layer) {
  const auto* text = layer.as<TextObjectModel>();
  return text != nullptr ? text->text.trimmed().toLower() : QString();
}

QString asset_id_of(const LayerModel& layer) {
  std::optional<QString> id;
  if (const auto* image = layer.as<ImageObjectModel>()) id = image->asset_id;
  if (const auto* icon = layer.as<IconObjectModel>()) id = icon->asset_id;
  return id.value_or(QString()).trimmed().toLower();
}

void add_unique(QStringList& list, const QString& text) {
  if (!list.contains(text)) list << text;
}

// The families a text layer names: its own and those of its styled runs.
QStringList families_of(const LayerModel& layer) {
  QStringList families;
  const auto* text = layer.as<TextObjectModel>();
  if (text == nullptr) return families;
  families << (text->font_family.trimmed().isEmpty() ? DEFAULT_FONT_FAMILY : text->font_family.trimmed());
  for (const TextRunModel& run : text->runs) {
    if (run.font_family && !run.font_family->trimmed().isEmpty()) families << run.font_family->trimmed();
  }
  return families;
}

}  // namespace

ExportReadinessOptions ExportReadinessOptions::from_json(const Json& options) {
  return read_record(options, [](const Json& value, const std::string& path, FieldIssues& issues) {
    const RecordReader reader(value, path, issues);
    ExportReadinessOptions result;
    result.pack_sizes = reader.text_list("pack_sizes");
    result.format = reader.text("format", result.format);
    result.transparent = reader.boolean("transparent", result.transparent);
    return result;
  });
}

Json ExportReadiness::to_json() const {
  Json json = Json::object();
  json["blockers"] = maquetra::to_json(blockers);
  json["warnings"] = maquetra::to_json(warnings);
  json["ready_text"] = maquetra::to_json(ready_text);
  return json;
}

ExportReadiness export_readiness_summary(const std::vector<LayerModel>& layers, const BrandFacts& brand,
                                         const ExportReadinessOptions& options) {
  ExportReadiness readiness;
  readiness.ready_text = QStringLiteral("This export looks ready for review.");
  QStringList pack_sizes;
  for (const QString& size : options.pack_sizes) {
    if (!size.trimmed().isEmpty()) pack_sizes << size.trimmed();
  }
  const QString format = options.format.toUpper();
  QStringList blockers;
  QStringList warnings;

  if (layers.empty()) blockers << QStringLiteral("Add at least one layer before exporting.");
  bool brand_dependent = false;
  for (const LayerModel& layer : layers) {
    const QString text = text_of(layer);
    const QString asset_id = asset_id_of(layer);
    const QString name = layer.name.trimmed().toLower();
    if (contains_any(name, kBrandLayerMarkers) ||
        asset_id.contains(QLatin1String("brand_logo_placeholder"))) {
      brand_dependent = true;
    }
    if (!text.isEmpty() && contains_any(text, kPlaceholderMarkers)) {
      if (name.contains(QLatin1String("brand"))) {
        blockers << QStringLiteral("Replace placeholder brand text in '%1'.").arg(layer.name);
      } else {
        warnings << QStringLiteral("Replace placeholder text in '%1' before publishing.").arg(layer.name);
      }
    }
    if (asset_id.contains(QLatin1String("placeholder"))) {
      if (name.contains(QLatin1String("logo"))) {
        blockers << QStringLiteral("Swap the placeholder logo in '%1'.").arg(layer.name);
      } else {
        warnings << QStringLiteral("Replace the placeholder image in '%1'.").arg(layer.name);
      }
    }
    for (const QString& family : families_of(layer)) {
      if (!font_installed(family)) {
        warnings << QStringLiteral("Font '%1' is not installed; exports use '%2'").arg(family, font_in_use(family));
      }
    }
  }
  if (brand_dependent) {
    if (brand.completeness < 50) {
      blockers << QStringLiteral(
          "Finish more of your Brand Profile so logo, brand text, and colors are not under-specified.");
    } else if (brand.completeness < 80) {
      warnings << QStringLiteral(
          "Brand setup is only partially complete, so logos, taglines, or accents may feel inconsistent.");
    }
  }
  if (brand.business_name.trimmed().isEmpty()) {
    warnings << QStringLiteral("Business name is missing from the Brand Profile.");
  }
  if (format != QLatin1String("PNG") && options.transparent) {
    warnings << QStringLiteral("Transparent background only applies to PNG exports.");
  }
  if (!pack_sizes.isEmpty()) {
    readiness.ready_text =
        QStringLiteral("Campaign export will create %1 size(s) for review.").arg(pack_sizes.size());
  } else {
    if (options.campaign_pack_offered) {
      warnings << QStringLiteral(
          "Single export mode only covers one size. Use a campaign pack when you need a full channel set.");
    }
    readiness.ready_text = QStringLiteral("Single export will create one review-ready file.");
  }

  for (const QString& blocker : blockers) add_unique(readiness.blockers, blocker);
  for (const QString& warning : warnings) {
    if (!readiness.blockers.contains(warning)) add_unique(readiness.warnings, warning);
  }
  return readiness;
}

QString format_of_outputs(const QStringList& outputs) {
  const QString suffix = outputs.isEmpty() ? QString() : QFileInfo(outputs.first()).suffix();
  return suffix.isEmpty() ? QStringLiteral("PNG") : suffix.toUpper();
}

QString export_success_text(const QStringList& outputs, const ExportReadiness& readiness,
                            bool first_export_pack_offered) {
  QStringList lines{QStringLiteral("Your export is ready for review.")};
  lines << outputs;
  lines << QString() << QStringLiteral("Readiness summary:") << readiness.ready_text;
  for (const QString& warning : readiness.warnings.mid(0, kShownWarnings)) {
    lines << QStringLiteral("Warning: ") + warning;
  }
  lines << QString() << QStringLiteral("Next steps:")
        << QStringLiteral("1. Review the exported file or folder")
        << QStringLiteral("2. Duplicate or resize the design for another channel");
  if (first_export_pack_offered) lines << QStringLiteral("3. Use First Export Pack when you want a full multi-format set");
  return lines.join(QLatin1Char('\n'));
}

OnboardingProgress record_export_run(const CampaignStateService& campaign_state, const QString& project_name,
                                     const QStringList& outputs, const QString& project_dir,
                                     const Json& export_settings) {
  const QString template_id = campaign_state.load_onboarding().last_brand_template_id;
  return campaign_state.record_export(template_id, project_name, outputs, project_dir,
                                      export_settings.is_object() ? export_settings : Json::object());
}

std::vector<ReadinessItem> readiness_items(const ExportReadiness& readiness, const std::vector<LayerModel>& layers) {
  std::vector<ReadinessItem> items;
  const auto add = [&](const QString& text, bool blocker) {
    ReadinessItem item{text, blocker, {}};
    qsizetype longest = 0;
    for (const LayerModel& layer : layers) {
      if (layer.name.size() > longest && text.contains(QLatin1Char('\'') + layer.name + QLatin1Char('\''))) {
        item.layer_id = layer.id;
        longest = layer.name.size();
      }
    }
    items.push_back(item);
  };
  for (const QString& text : readiness.blockers) add(text, true);
  for (const QString& text : readiness.warnings) add(text, false);
  return items;
}

}  // namespace maquetra
