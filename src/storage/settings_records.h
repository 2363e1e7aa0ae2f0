#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "config/catalogues.h"
#include "document/json.h"
#include "document/record_reader.h"

// The records kept in the settings file beside the brand profile: campaign definitions and
// the onboarding progress with its counters, histories and favourites.
namespace maquetra {

// One export run.
struct ExportHistoryEntry {
  QString project_name = "Project";
  QString project_path;                   // the project folder at the time of export
  QStringList outputs;                    // absolute paths of every output, in the order written
  Json export_settings = Json::object();  // what is needed to repeat the export

  // The distinct parent folders of the outputs, in first-seen order.
  QStringList folders() const;
  bool operator==(const ExportHistoryEntry&) const = default;
};

// One campaign-clone run.
struct CampaignCloneHistoryEntry {
  QString campaign_name = "Campaign";
  QString project_name = "Project";
  QStringList paths;  // the project folders created
  bool operator==(const CampaignCloneHistoryEntry&) const = default;
};

// A template's counters at the moment it was started or exported.
struct TemplateTrendEntry {
  QString template_id;
  QString template_name;
  int starts = 0;
  int exports = 0;
  bool operator==(const TemplateTrendEntry&) const = default;
};

// First-project guidance, counters, histories and favourites. The size limits of the
// lists are applied by the campaign-state operations when they add an element; a file
// holding more is read unchanged.
struct OnboardingProgress {
  bool guided_started = false;
  QString last_brand_template_id;
  QString last_brand_template_name;
  QString last_campaign_definition_id;
  QString last_campaign_name;
  QString last_guided_project_name;
  QString last_guided_project_path;
  int guided_export_count = 0;
  bool first_export_completed = false;
  bool coachmarks_dismissed = false;
  int campaign_clone_count = 0;
  OrderedMap<int> template_usage;                                 // starts per template id
  OrderedMap<int> template_export_counts;                         // exports per template id
  std::vector<ExportHistoryEntry> export_history;                 // oldest first
  std::vector<CampaignCloneHistoryEntry> campaign_clone_history;  // oldest first
  std::vector<TemplateTrendEntry> template_trend_history;         // oldest first
  QStringList favorite_template_ids;                              // most recent first
  OrderedMap<QString> favorite_template_notes;
  OrderedMap<QString> favorite_template_groups;
  QStringList last_export_outputs;
  QStringList last_campaign_clone_paths;
  QStringList pinned_export_outputs;  // most recent first
  bool operator==(const OnboardingProgress&) const = default;
};

// The export dialog's last choice, offered again the next time it opens.
struct ExportDialogChoice {
  QString format = "PNG";  // "PNG", "JPG" or "PDF"
  bool transparent = false;
  int quality = 92;         // 50 to 100
  QString export_pack;      // the pack key; empty for a single export
  QStringList custom_sizes;  // the custom batch's size names, in their order
  QString filename_prefix;
  bool include_original_size = false;
  bool separate_folders = false;
  bool relayout = false;
  bool operator==(const ExportDialogChoice&) const = default;
};

// Readers with the lenient rules of every record: defaults for missing keys, undeclared
// keys ignored, numeric text accepted; problems go to `issues` under `path`.
CampaignDefinition read_campaign_definition(const Json& value, const std::string& path, FieldIssues& issues);
ExportHistoryEntry read_export_history_entry(const Json& value, const std::string& path, FieldIssues& issues);
CampaignCloneHistoryEntry read_campaign_clone_history_entry(const Json& value, const std::string& path,
                                                            FieldIssues& issues);
TemplateTrendEntry read_template_trend_entry(const Json& value, const std::string& path, FieldIssues& issues);
OnboardingProgress read_onboarding_progress(const Json& value, const std::string& path, FieldIssues& issues);
ExportDialogChoice read_export_dialog_choice(const Json& value, const std::string& path, FieldIssues& issues);

// Validate: a whole record from a JSON object, or ValidationError naming every bad field
// (prefixed by `path` when one is given, e.g. "onboarding_progress.guided_export_count").
template <typename T>
T validate(const Json& value, const std::string& path = std::string());
template <>
CampaignDefinition validate<CampaignDefinition>(const Json& value, const std::string& path);
template <>
ExportHistoryEntry validate<ExportHistoryEntry>(const Json& value, const std::string& path);
template <>
CampaignCloneHistoryEntry validate<CampaignCloneHistoryEntry>(const Json& value, const std::string& path);
template <>
TemplateTrendEntry validate<TemplateTrendEntry>(const Json& value, const std::string& path);
template <>
OnboardingProgress validate<OnboardingProgress>(const Json& value, const std::string& path);
template <>
ExportDialogChoice validate<ExportDialogChoice>(const Json& value, const std::string& path);

// Dump: every field in declaration order, nested records dumped the same way.
Json dump(const CampaignDefinition& record);
Json dump(const ExportHistoryEntry& record);
Json dump(const CampaignCloneHistoryEntry& record);
Json dump(const TemplateTrendEntry& record);
Json dump(const OnboardingProgress& record);
Json dump(const ExportDialogChoice& record);

// Small operations on the ordered maps of the progress record.
template <typename V>
const V* find_value(const OrderedMap<V>& map, const QString& key) {
  for (const auto& entry : map) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

template <typename V>
V value_or(const OrderedMap<V>& map, const QString& key, const V& fallback) {
  const V* value = find_value(map, key);
  return value != nullptr ? *value : fallback;
}

// Replaces the value of an existing key in place, or appends the key.
template <typename V>
void set_value(OrderedMap<V>& map, const QString& key, const V& value) {
  for (auto& entry : map) {
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  }
  map.append({key, value});
}

template <typename V>
void remove_key(OrderedMap<V>& map, const QString& key) {
  map.removeIf([&](const auto& entry) { return entry.first == key; });
}

}  // namespace maquetra
