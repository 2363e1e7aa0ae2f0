/*
 * Turns the settings records into JSON and back. Each read_ function wraps a JSON value in a
 * RecordReader, fetches the fields by key and leaves problems in the caller's FieldIssues, so
 * nested records report into the same list as their parent. The validate specialisations run those
 * readers on a whole record through read_record. The dump overloads go the other way, and their
 * keys have to match the readers' keys: one spelled differently on either side would be ignored on
 * reading and its field would fall back to the default.
 */
#include "storage/settings_records.h"

#include <QFileInfo>

namespace maquetra {

namespace {

// The element type selects the dump overload. The overloads are defined further down, but the
// header declares them, which is enough for this template.
template <typename T>
Json list_json(const std::vector<T>& items) {
  // Starting from an explicit array makes an empty history come out as [] and not as null.
  Json array = Json::array();
  for (const T& item : items) array.push_back(dump(item));
  return array;
}

// Serves both the integer counters and the text maps, since to_json is chosen by the value type.
// Assignment by key means a repeated key keeps its last value: ("a", 1) followed by ("a", 2) gives
// {"a": 2}.
template <typename V>
Json map_json(const OrderedMap<V>& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map) object[key.toStdString()] = to_json(value);
  return object;
}

// A whole-record read whose issues are reported under `path`.
template <typename T, typename F>
T validate_with(const Json& value, const std::string& path, F read) {
  // The callback's own path argument is left unnamed and unused; the reader gets the caller's
  // `path` instead, which is what puts the record's name in front of the field names.
  return read_record(value, [&](const Json& item, const std::string&, FieldIssues& issues) -> T {
    return read(item, path, issues);
  });
}

}  // namespace

// Works on the stored text alone, so folders that have since been deleted are still listed.
// Outputs "/a/x.png", "/b/y.png" and "/a/z.png" give "/a", "/b".
QStringList ExportHistoryEntry::folders() const {
  QStringList result;
  for (const QString& output : outputs) {
    // Blank entries name no folder. Trimming serves this test only; the folder is taken from the
    // text as stored.
    if (output.trimmed().isEmpty()) continue;
    const QString folder = QFileInfo(output).path();
    // The comparison is exact, so two spellings of one folder count as two. The linear search
    // keeps first-seen order without a second container.
    if (!result.contains(folder)) result.append(folder);
  }
  return result;
}

CampaignDefinition read_campaign_definition(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  CampaignDefinition record;
  // These three go through required_text because a definition has no sensible default for them;
  // the optional fields below do.
  record.campaign_id = r.required_text("campaign_id");
  record.name = r.required_text("name");
  record.template_id = r.required_text("template_id");
  record.template_name = r.text("template_name");
  record.pack_sizes = r.text_list("pack_sizes");
  record.use_case = r.text("use_case");
  record.business_types = r.text_list("business_types");
  return record;
}

// The fallback for project_name is the value the new struct already holds, so the default
// "Project" is written in the header only.
ExportHistoryEntry read_export_history_entry(const Json& value, const std::string& path,
                                             FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  ExportHistoryEntry record;
  record.project_name = r.text("project_name", record.project_name);
  record.project_path = r.text("project_path");
  record.outputs = r.text_list("outputs");
  // The export settings stay a JSON object and are not split into fields here, so this reader
  // needs no change when their content does.
  record.export_settings = r.object("export_settings");
  return record;
}

// Both names fall back to the struct's own initial values, "Campaign" and "Project", when their
// keys are missing.
CampaignCloneHistoryEntry read_campaign_clone_history_entry(const Json& value, const std::string& path,
                                                            FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  CampaignCloneHistoryEntry record;
  record.campaign_name = r.text("campaign_name", record.campaign_name);
  record.project_name = r.text("project_name", record.project_name);
  record.paths = r.text_list("paths");
  return record;
}

TemplateTrendEntry read_template_trend_entry(const Json& value, const std::string& path,
                                             FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  TemplateTrendEntry record;
  record.template_id = r.text("template_id");
  record.template_name = r.text("template_name");
  // The fallback 0 repeats the struct's initial value, and no range is passed for either counter.
  record.starts = r.integer("starts", 0);
  record.exports = r.integer("exports", 0);
  return record;
}

// Reads the flat fields directly and hands the three histories to the entry readers above. The
// literal fallbacks false and 0 repeat the struct's initial values; change both together, or a
// missing key would read differently from a fresh record.
OnboardingProgress read_onboarding_progress(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  OnboardingProgress p;
  p.guided_started = r.boolean("guided_started", false);
  p.last_brand_template_id = r.text("last_brand_template_id");
  p.last_brand_template_name = r.text("last_brand_template_name");
  p.last_campaign_definition_id = r.text("last_campaign_definition_id");
  p.last_campaign_name = r.text("last_campaign_name");
  p.last_guided_project_name = r.text("last_guided_project_name");
  p.last_guided_project_path = r.text("last_guided_project_path");
  p.guided_export_count = r.integer("guided_export_count", 0);
  p.first_export_completed = r.boolean("first_export_completed", false);
  p.coachmarks_dismissed = r.boolean("coachmarks_dismissed", false);
  p.campaign_clone_count = r.integer("campaign_clone_count", 0);
  p.template_usage = r.integer_map("template_usage");
  p.template_export_counts = r.integer_map("template_export_counts");
  // The list reader receives the function that reads one entry, so history entries follow the same
  // rules here as when they are validated alone.
  p.export_history = r.list<ExportHistoryEntry>("export_history", read_export_history_entry);
  p.campaign_clone_history =
      r.list<CampaignCloneHistoryEntry>("campaign_clone_history", read_campaign_clone_history_entry);
  p.template_trend_history = r.list<TemplateTrendEntry>("template_trend_history", read_template_trend_entry);
  // The favourite ids, notes and groups are read independently; the keys of the two maps are not
  // matched against the id list.
  p.favorite_template_ids = r.text_list("favorite_template_ids");
  p.favorite_template_notes = r.text_map("favorite_template_notes");
  p.favorite_template_groups = r.text_map("favorite_template_groups");
  p.last_export_outputs = r.text_list("last_export_outputs");
  p.last_campaign_clone_paths = r.text_list("last_campaign_clone_paths");
  p.pinned_export_outputs = r.text_list("pinned_export_outputs");
  return p;
}

// The fallbacks with a non-trivial default come from the fresh struct `c`, so a missing format
// reads as "PNG" and a missing quality as 92.
ExportDialogChoice read_export_dialog_choice(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  ExportDialogChoice c;
  c.format = r.literal("format", c.format, {"PNG", "JPG", "PDF"});
  c.transparent = r.boolean("transparent", c.transparent);
  // 50 and 100 are the accepted bounds; the default of 92 has to stay between them if either is
  // changed.
  c.quality = r.integer("quality", c.quality, 50, 100);
  c.export_pack = r.text("export_pack");
  c.custom_sizes = r.text_list("custom_sizes");
  c.filename_prefix = r.text("filename_prefix");
  c.include_original_size = r.boolean("include_original_size", c.include_original_size);
  c.separate_folders = r.boolean("separate_folders", c.separate_folders);
  c.relayout = r.boolean("relayout", c.relayout);
  return c;
}

// Full specialisations are ordinary functions, so they are defined once here and declared in the
// header. The default for `path` belongs to the primary template, as a specialisation may not
// repeat it.
template <>
CampaignDefinition validate<CampaignDefinition>(const Json& value, const std::string& path) {
  return validate_with<CampaignDefinition>(value, path, read_campaign_definition);
}
template <>
ExportHistoryEntry validate<ExportHistoryEntry>(const Json& value, const std::string& path) {
  return validate_with<ExportHistoryEntry>(value, path, read_export_history_entry);
}
template <>
CampaignCloneHistoryEntry validate<CampaignCloneHistoryEntry>(const Json& value, const std::string& path) {
  return validate_with<CampaignCloneHistoryEntry>(value, path, read_campaign_clone_history_entry);
}
template <>
TemplateTrendEntry validate<TemplateTrendEntry>(const Json& value, const std::string& path) {
  return validate_with<TemplateTrendEntry>(value, path, read_template_trend_entry);
}
// Nested entries are read by their read_ functions and not by their own validate, so one
// ValidationError can cover faults from the progress record and its histories together.
template <>
OnboardingProgress validate<OnboardingProgress>(const Json& value, const std::string& path) {
  return validate_with<OnboardingProgress>(value, path, read_onboarding_progress);
}
template <>
ExportDialogChoice validate<ExportDialogChoice>(const Json& value, const std::string& path) {
  return validate_with<ExportDialogChoice>(value, path, read_export_dialog_choice);
}

// Qt strings and lists pass through to_json first; in the overloads below, booleans, integers and
// ready JSON values go in directly.
Json dump(const CampaignDefinition& record) {
  return Json{
      {"campaign_id", to_json(record.campaign_id)},      {"name", to_json(record.name)},
      {"template_id", to_json(record.template_id)},      {"template_name", to_json(record.template_name)},
      {"pack_sizes", to_json(record.pack_sizes)},        {"use_case", to_json(record.use_case)},
      {"business_types", to_json(record.business_types)}};
}

// export_settings is already JSON and is written back unconverted.
Json dump(const ExportHistoryEntry& record) {
  return Json{{"project_name", to_json(record.project_name)},
              {"project_path", to_json(record.project_path)},
              {"outputs", to_json(record.outputs)},
              {"export_settings", record.export_settings}};
}

// Fields equal to their defaults are written too. A stored quality of 92 therefore stays 92 even
// if the struct's default is changed later.
Json dump(const ExportDialogChoice& record) {
  return Json{{"format", to_json(record.format)},
              {"transparent", record.transparent},
              {"quality", record.quality},
              {"export_pack", to_json(record.export_pack)},
              {"custom_sizes", to_json(record.custom_sizes)},
              {"filename_prefix", to_json(record.filename_prefix)},
              {"include_original_size", record.include_original_size},
              {"separate_folders", record.separate_folders},
              {"relayout", record.relayout}};
}

Json dump(const CampaignCloneHistoryEntry& record) {
  return Json{{"campaign_name", to_json(record.campaign_name)},
              {"project_name", to_json(record.project_name)},
              {"paths", to_json(record.paths)}};
}

// Shares its keys with read_template_trend_entry; list_json calls this overload for each entry of
// the trend history.
Json dump(const TemplateTrendEntry& record) {
  return Json{{"template_id", to_json(record.template_id)},
              {"template_name", to_json(record.template_name)},
              {"starts", record.starts},
              {"exports", record.exports}};
}

// A field added to OnboardingProgress needs a line here and one in read_onboarding_progress:
// without this one its value is lost on saving, without the other it is never read back.
Json dump(const OnboardingProgress& p) {
  return Json{{"guided_started", p.guided_started},
              {"last_brand_template_id", to_json(p.last_brand_template_id)},
              {"last_brand_template_name", to_json(p.last_brand_template_name)},
              {"last_campaign_definition_id", to_json(p.last_campaign_definition_id)},
              {"last_campaign_name", to_json(p.last_campaign_name)},
              {"last_guided_project_name", to_json(p.last_guided_project_name)},
              {"last_guided_project_path", to_json(p.last_guided_project_path)},
              {"guided_export_count", p.guided_export_count},
              {"first_export_completed", p.first_export_completed},
              {"coachmarks_dismissed", p.coachmarks_dismissed},
              {"campaign_clone_count", p.campaign_clone_count},
              {"template_usage", map_json(p.template_usage)},
              {"template_export_counts", map_json(p.template_export_counts)},
              {"export_history", list_json(p.export_history)},
              {"campaign_clone_history", list_json(p.campaign_clone_history)},
              {"template_trend_history", list_json(p.template_trend_history)},
              {"favorite_template_ids", to_json(p.favorite_template_ids)},
              {"favorite_template_notes", map_json(p.favorite_template_notes)},
              {"favorite_template_groups", map_json(p.favorite_template_groups)},
              {"last_export_outputs", to_json(p.last_export_outputs)},
              {"last_campaign_clone_paths", to_json(p.last_campaign_clone_paths)},
              {"pinned_export_outputs", to_json(p.pinned_export_outputs)}};
}

}  // namespace maquetra
