/*
 * Checks a page's layers, brand facts and export options before an export, and words the outcome
 * after it. export_readiness_summary produces finished, translated sentences with no code or layer
 * id beside them. readiness_fix therefore recognises an item by its wording, and readiness_items
 * finds its layer by the name quoted in it, so a change to a text or to its quotes also touches
 * those lookups. The later helpers derive format and folder from the written paths and record the
 * run through CampaignStateService.
 */
#include "services/export_readiness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <array>

#include "document/font_library.h"
#include "document/record_reader.h"
#include "document/rich_text.h"
#include "document/text_layout.h"

namespace maquetra {

namespace {

// Looked for as substrings of text that text_of has lower-cased, so an entry with a capital would
// never match. "add your" also catches "Add your phone number".
constexpr std::array<const char*, 7> kPlaceholderMarkers = {
    "your business name",      "brand name",     "add your", "your title",
    "your cafe or brand name", "spotlight your", "shop now"};
// Compared with the trimmed, lower-cased layer name, so these must stay lower case too.
constexpr std::array<const char*, 3> kBrandLayerMarkers = {"brand name", "brand tagline", "brand logo"};
constexpr int kShownWarnings = 3;

QString translated(const char* text) { return QCoreApplication::translate("ExportReadiness", text); }

// The texts of the check, each with what fixes it; "%1" is the layer's name. They are looked
// up in the interface's language when shown, so a fix is found by the text in that language.
struct CheckText {
  // Holds the English source text, which is also the translation key. The constants are built at
  // compile time, so the translation can only happen in line(), at each call.
  const char* text;
  ReadinessFix fix;
  QString line() const { return translated(text); }
  // A null name, the default, means the text names no layer and is returned as it stands.
  QString with(const QString& layer_name = QString()) const {
    return layer_name.isNull() ? line() : line().arg(layer_name);
  }
};
constexpr CheckText kEmptyPage{
    QT_TRANSLATE_NOOP("ExportReadiness", "Add at least one layer before exporting."), ReadinessFix::AddLayer};
constexpr CheckText kBrandText{
    QT_TRANSLATE_NOOP("ExportReadiness", "Replace placeholder brand text in '%1'."),
    ReadinessFix::ApplyBrandAssets};
constexpr CheckText kPlaceholderText{
    QT_TRANSLATE_NOOP("ExportReadiness", "Replace placeholder text in '%1' before publishing."),
    ReadinessFix::SelectLayer};
constexpr CheckText kPlaceholderLogo{
    QT_TRANSLATE_NOOP("ExportReadiness", "Swap the placeholder logo in '%1'."),
    ReadinessFix::ApplyBrandAssets};
constexpr CheckText kPlaceholderImage{
    QT_TRANSLATE_NOOP("ExportReadiness", "Replace the placeholder image in '%1'."),
    ReadinessFix::SelectLayer};
constexpr CheckText kBrandUnderSpecified{
    QT_TRANSLATE_NOOP(
        "ExportReadiness",
        "Finish more of your Brand Profile so logo, brand text, and colors are not under-specified."),
    ReadinessFix::BrandProfile};
constexpr CheckText kBrandPartial{
    QT_TRANSLATE_NOOP(
        "ExportReadiness",
        "Brand setup is only partially complete, so logos, taglines, or accents may feel inconsistent."),
    ReadinessFix::BrandProfile};
constexpr CheckText kNoBusinessName{
    QT_TRANSLATE_NOOP("ExportReadiness", "Business name is missing from the Brand Profile."),
    ReadinessFix::BrandProfile};
// A picture that cannot be loaded has no item on the canvas to lead to.
constexpr CheckText kPictureNotLoaded{
    QT_TRANSLATE_NOOP("ExportReadiness", "No picture can be loaded for '%1': %2."), ReadinessFix::None};
constexpr CheckText kPictureDamaged{
    QT_TRANSLATE_NOOP("ExportReadiness", "The picture of '%1' is damaged: only part of %2 can be read."),
    ReadinessFix::SelectLayer};
// readiness_fix knows only the texts in this table. A new CheckText with a fix must be added here,
// or its items are shown without one; texts whose fix is None can stay out.
constexpr std::array<CheckText, 9> kFixableTexts = {kEmptyPage,       kBrandText,        kPlaceholderText,
                                                    kPlaceholderLogo, kPlaceholderImage, kBrandUnderSpecified,
                                                    kBrandPartial,    kNoBusinessName,   kPictureDamaged};

// The comparison is case-sensitive, so callers pass lower-cased text.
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

// Gives an empty string for a layer that is neither image nor icon, or that has no asset id, and
// an empty id matches no placeholder test.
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
  // A blank family counts as the default font, so that font is checked as well. A run without a
  // family of its own adds nothing. The list may repeat a family; the repeated warnings are
  // dropped when the summary is put together.
  families << (text->font_family.trimmed().isEmpty() ? DEFAULT_FONT_FAMILY : text->font_family.trimmed());
  for (const TextRunModel& run : text->runs) {
    if (run.font_family && !run.font_family->trimmed().isEmpty()) families << run.font_family->trimmed();
  }
  return families;
}

}  // namespace

// campaign_pack_offered is not part of the export options and stays true here, so a window without
// a campaign pack has to clear it afterwards.
ExportReadinessOptions ExportReadinessOptions::of(const ExportPackOptions& options) {
  ExportReadinessOptions result;
  result.pack_sizes = options.pack_sizes;
  result.format = options.format;
  result.transparent = options.transparent;
  return result;
}

Json ExportReadiness::to_json() const {
  Json json = Json::object();
  // The namespace has to be spelled out because the member to_json hides the free functions of the
  // same name.
  json["blockers"] = maquetra::to_json(blockers);
  json["warnings"] = maquetra::to_json(warnings);
  json["ready_text"] = maquetra::to_json(ready_text);
  return json;
}

// Collects into local lists first and merges them at the end, since the order of the warnings and
// the removal of repeats depend on the whole page having been seen.
ExportReadiness export_readiness_summary(const std::vector<LayerModel>& layers, const BrandFacts& brand,
                                         const ExportReadinessOptions& options) {
  ExportReadiness readiness;
  readiness.ready_text =
      QCoreApplication::translate("ExportReadiness", "This export looks ready for review.");
  // Blank names do not count as sizes: {" ", "Story"} is a pack of one, and a list of blanks only
  // is treated as a single export.
  QStringList pack_sizes;
  for (const QString& size : options.pack_sizes) {
    if (!size.trimmed().isEmpty()) pack_sizes << size.trimmed();
  }
  const QString format = options.format.toUpper();
  QStringList blockers;
  // Placeholder text left in the design is the strongest warning: it comes first.
  QStringList placeholder_warnings;
  QStringList warnings;

  if (layers.empty()) blockers << kEmptyPage.with();
  bool brand_dependent = false;
  for (const LayerModel& layer : layers) {
    // The lower-cased copies serve the comparisons only. The messages quote layer.name unchanged,
    // because readiness_items searches for exactly that spelling.
    const QString text = text_of(layer);
    const QString asset_id = asset_id_of(layer);
    const QString name = layer.name.trimmed().toLower();
    // Only notes that the page relies on the brand; the completeness score is judged once, after
    // the loop. An asset id with "brand_logo_placeholder" also passes the plain "placeholder" test
    // below, so one layer can set this flag and add its own item too.
    if (contains_any(name, kBrandLayerMarkers) ||
        asset_id.contains(QLatin1String("brand_logo_placeholder"))) {
      brand_dependent = true;
    }
    // "Your Business Name" in a layer called "Brand name" blocks, while the same text in
    // "Headline" only warns.
    if (!text.isEmpty() && contains_any(text, kPlaceholderMarkers)) {
      if (name.contains(QLatin1String("brand"))) {
        blockers << kBrandText.with(layer.name);
      } else {
        placeholder_warnings << kPlaceholderText.with(layer.name);
      }
    }
    if (asset_id.contains(QLatin1String("placeholder"))) {
      if (name.contains(QLatin1String("logo"))) {
        blockers << kPlaceholderLogo.with(layer.name);
      } else {
        warnings << kPlaceholderImage.with(layer.name);
      }
    }
    // This check looks at how much of the text the layout plan draws, so it applies to real copy
    // as well as to placeholder text.
    if (const auto* text_object = layer.as<TextObjectModel>()) {
      const TextLayoutPlan plan = text_object_layout_plan(*text_object);
      if (plan.clipped()) {
        warnings << QCoreApplication::translate(
                        "ExportReadiness",
                        "'%1' is too long to lay out at its size: only its first %2 of %3 characters "
                        "are drawn.")
                        .arg(layer.name)
                        .arg(plan.shown_positions)
                        .arg(plan.total_positions);
      }
    }
    for (const QString& family : families_of(layer)) {
      if (!font_installed(family)) {
        warnings << QCoreApplication::translate("ExportReadiness",
                                                "Font '%1' is not installed; exports use '%2'")
                        .arg(family, font_in_use(family));
      }
    }
  }
  // A score of 49 blocks, 50 to 79 warns and 80 or more adds nothing. A page without brand layers
  // skips the score, but a missing business name is reported for every page.
  if (brand_dependent) {
    if (brand.completeness < 50) {
      blockers << kBrandUnderSpecified.with();
    } else if (brand.completeness < 80) {
      warnings << kBrandPartial.with();
    }
  }
  if (brand.business_name.trimmed().isEmpty()) warnings << kNoBusinessName.with();
  // The format was upper-cased above, so "png" counts as PNG here.
  if (format != QLatin1String("PNG") && options.transparent) {
    warnings << QCoreApplication::translate("ExportReadiness",
                                            "Transparent background only applies to PNG exports.");
  }
  if (!pack_sizes.isEmpty()) {
    readiness.ready_text =
        QCoreApplication::translate("ExportReadiness", "Campaign export will create %n size(s) for review.", nullptr,
                                    int(pack_sizes.size()));
  } else {
    if (options.campaign_pack_offered) {
      warnings << QCoreApplication::translate(
          "ExportReadiness",
          "Single export mode only covers one size. Use a campaign pack when you need a full channel set.");
    }
    readiness.ready_text =
        QCoreApplication::translate("ExportReadiness", "Single export will create one review-ready file.");
  }

  // Blockers go in first so that a warning with the same text can be left out. Two layers named
  // "Photo" with placeholder images give identical sentences and therefore one warning.
  for (const QString& blocker : blockers) add_unique(readiness.blockers, blocker);
  for (const QString& warning : placeholder_warnings + warnings) {
    if (!readiness.blockers.contains(warning)) add_unique(readiness.warnings, warning);
  }
  return readiness;
}

QString picture_not_loaded_text(const QString& layer_name, const QString& reason) {
  // Breaks the build if this text is given a fix, since it is not in kFixableTexts and
  // readiness_fix would still answer None.
  static_assert(kPictureNotLoaded.fix == ReadinessFix::None);
  return kPictureNotLoaded.line().arg(layer_name, reason);
}

QString picture_damaged_text(const QString& layer_name, const QString& file) {
  return kPictureDamaged.line().arg(layer_name, file);
}

// Compares with the part of each text before "%1", in the current language. "Replace the
// placeholder image in 'Photo'." starts with "Replace the placeholder image in '", so the fix is
// SelectLayer. A text without "%1" has to match whole. Translations therefore need distinct words
// before "%1", and a text made in another language than the current one finds no fix.
ReadinessFix readiness_fix(const QString& text) {
  for (const CheckText& check : kFixableTexts) {
    const QString line = check.line();
    const QString lead = line.section(QStringLiteral("%1"), 0, 0);
    if (lead == line ? text == line : text.startsWith(lead)) return check.fix;
  }
  return ReadinessFix::None;
}

QString readiness_fix_label(ReadinessFix fix) {
  switch (fix) {
    case ReadinessFix::AddLayer:
      return QCoreApplication::translate("ExportReadiness", "Add a text");
    case ReadinessFix::SelectLayer:
      return QCoreApplication::translate("ExportReadiness", "Show the layer");
    case ReadinessFix::ApplyBrandAssets:
      return QCoreApplication::translate("ExportReadiness", "Apply Brand Assets");
    case ReadinessFix::BrandProfile:
      return QCoreApplication::translate("ExportReadiness", "Review Brand Setup");
    case ReadinessFix::None:
      break;
  }
  return {};
}

// Takes the last suffix of the first path only: "poster.final.jpg" gives "JPG".
QString format_of_outputs(const QStringList& outputs) {
  const QString suffix = outputs.isEmpty() ? QString() : QFileInfo(outputs.first()).suffix();
  return suffix.isEmpty() ? QStringLiteral("PNG") : suffix.toUpper();
}

QString outputs_folder(const QStringList& outputs) {
  if (outputs.isEmpty()) return QString();
  QString common = QFileInfo(outputs.first()).absolutePath();
  for (const QString& output : outputs) {
    const QString folder = QFileInfo(output).absolutePath();
    // Climbs from the first output's folder until it holds the next one. With /out/story/a.png and
    // /out/feed/b.png, common goes from /out/story to /out and stops. The added slash keeps
    // /out/story2 from passing as a subfolder of /out/story. The root needs its own test because
    // "/" plus a slash is the start of no folder.
    while (folder != common && !folder.startsWith(common + QLatin1Char('/')) && common != QLatin1String("/")) {
      common = QFileInfo(common).absolutePath();
    }
  }
  return common;
}

QString written_summary(const QStringList& outputs, bool pack) {
  const QString folder = QDir::toNativeSeparators(outputs_folder(outputs));
  const qsizetype count = outputs.size();
  // Packs are handled first, so a pack of one is still worded as a size; the file name is given
  // only for a single file outside a pack.
  if (pack && count == 1)
    return QCoreApplication::translate("ExportReadiness", "1 size written to %1").arg(folder);
  if (pack)
    return QCoreApplication::translate("ExportReadiness", "%1 sizes written to %2").arg(count).arg(folder);
  if (count == 1)
    return QCoreApplication::translate("ExportReadiness", "%1 written to %2")
        .arg(QFileInfo(outputs.first()).fileName(), folder);
  return QCoreApplication::translate("ExportReadiness", "%1 files written to %2").arg(count).arg(folder);
}

QString export_success_text(const QString& summary, const ExportReadiness& readiness,
                            bool first_export_pack_offered) {
  QStringList lines{QCoreApplication::translate("ExportReadiness", "Your export is ready for review."),
                    summary};
  lines << QString() << QCoreApplication::translate("ExportReadiness", "Readiness summary:")
        << readiness.ready_text;
  // Since the summary puts placeholder warnings first, they are the ones that survive this cut.
  // Blockers are not listed in this text.
  for (const QString& warning : readiness.warnings.mid(0, kShownWarnings)) {
    lines << QCoreApplication::translate("ExportReadiness", "Warning: %1").arg(warning);
  }
  lines << QString() << QCoreApplication::translate("ExportReadiness", "Next steps:")
        << QCoreApplication::translate("ExportReadiness", "1. Review the exported file or folder")
        << QCoreApplication::translate("ExportReadiness",
                                       "2. Duplicate or resize the design for another channel");
  // The number is part of the translated text, so this step has to stay last.
  if (first_export_pack_offered)
    lines << QCoreApplication::translate("ExportReadiness",
                                         "3. Use First Export Pack when you want a full multi-format set");
  return lines.join(QLatin1Char('\n'));
}

// Works on a copy, and settings that are not an object are replaced by an empty one so that a key
// can be set. The old key is erased first because nothing overwrites it when no blocker is open.
Json with_open_items(const Json& export_settings, const ExportReadiness& readiness) {
  Json settings = export_settings.is_object() ? export_settings : Json::object();
  settings.erase("open_items");
  if (!readiness.blockers.isEmpty()) settings["open_items"] = to_json(readiness.blockers);
  return settings;
}

// Records the settings as they are given: with_open_items is not called here, so a caller that
// wants the open blockers kept must pass its result. Settings that are not an object are recorded
// as an empty one.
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
    ReadinessItem item{text, blocker, {}, readiness_fix(text)};
    qsizetype longest = 0;
    for (const LayerModel& layer : layers) {
      // The quotes are part of the search, so a layer "Head" is not found in a text about
      // 'Headline'. Starting from length 0 leaves out unnamed layers, and the strict comparison
      // gives layers of the same name to the first in the list, the one furthest back.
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
