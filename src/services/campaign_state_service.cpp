/*
 * Keeps the onboarding progress and the campaign definitions under two keys of the settings file.
 * Each recording method loads the progress, changes the copy, and hands it to save_onboarding,
 * which returns the state now stored. Writing goes through store_key, which skips the save when
 * the JSON text is unchanged. Loading uses it as well, so a load can write defaults or a
 * normalised form back to the file. Histories append at the end and lose their oldest entries,
 * while pins and favourites grow at the front and lose their last.
 */
#include "services/campaign_state_service.h"

#include <algorithm>
#include <utility>

namespace maquetra {

namespace {

// Both keys also serve as the path in validation messages.
constexpr const char* kOnboardingKey = "onboarding_progress";
constexpr const char* kCampaignsKey = "campaign_definitions";

// Keeps the newest `limit` entries of an oldest-first history.
template <typename List>
void keep_last(List& items, int limit) {
  // Signed arithmetic keeps a short history from wrapping round to a huge count. With 12 entries
  // and a limit of 10, the two at the front are erased.
  const auto excess = static_cast<qsizetype>(items.size()) - limit;
  if (excess > 0) items.erase(items.begin(), items.begin() + excess);
}

// An absent key counts as 0, so its first increment stores 1.
void increment(OrderedMap<int>& counts, const QString& key) {
  set_value(counts, key, value_or(counts, key, 0) + 1);
}

// Puts an entry first (dropping other copies) and keeps the first `limit` entries.
void put_first(QStringList& items, const QString& item, int limit) {
  // Older copies go before the length is checked; otherwise re-adding a present entry to a full
  // list would push out another one.
  items.removeAll(item);
  items.prepend(item);
  if (items.size() > limit) items.resize(limit);
}

// Removes a present entry, or puts an absent one first within `limit`. True when removed.
bool toggle_first(QStringList& items, const QString& item, int limit) {
  // removeAll does both the test and the removal, so any duplicates go together.
  // toggle_favorite_template uses the result to decide whether to clean up attached texts.
  if (items.removeAll(item) > 0) return true;
  put_first(items, item, limit);
  return false;
}

// A snapshot of a template's counters, appended to the trend history.
void snapshot_trend(OnboardingProgress& progress, const QString& template_id, const QString& template_name) {
  const QString id = template_id.trimmed();
  // A blank id leaves the trend history untouched.
  if (id.isEmpty()) return;
  const QString name = template_name.trimmed().isEmpty() ? id : template_name.trimmed();
  // Copies the counters as they stand now, so callers increment first and then take the snapshot.
  // A counter that does not exist yet is recorded as 0.
  progress.template_trend_history.push_back(
      {id, name, value_or(progress.template_usage, id, 0), value_or(progress.template_export_counts, id, 0)});
  keep_last(progress.template_trend_history, CampaignStateService::kTrendHistoryLimit);
}

Json dump_campaigns(const QList<CampaignDefinition>& campaigns) {
  // Created explicitly as an array, so that no campaigns are stored as [] and not as null, which
  // validate_campaigns would reject.
  Json list = Json::array();
  for (const CampaignDefinition& campaign : campaigns) list.push_back(dump(campaign));
  return list;
}

// Reads the entire list before throwing, so one error can report problems from several campaigns,
// each located by its index. A value that is not a list yields a single issue.
QList<CampaignDefinition> validate_campaigns(const Json& value) {
  FieldIssues issues;
  QList<CampaignDefinition> campaigns;
  if (!value.is_array()) {
    issues.add(kCampaignsKey, "must be a list");
  } else {
    for (size_t i = 0; i < value.size(); ++i) {
      campaigns.append(read_campaign_definition(value[i], index_path(kCampaignsKey, i), issues));
    }
  }
  issues.throw_if_any();
  return campaigns;
}

}  // namespace

CampaignStateService::CampaignStateService(const SettingsStore& settings_store)
    : settings_store_(settings_store) {}

// For callers that have not loaded the settings yet; the load methods pass theirs on to avoid a
// second read.
void CampaignStateService::store_key(const char* key, const Json& value) const {
  store_key(settings_store_.load(), key, value);
}

// Takes the settings by value so that a caller can move in the object it has already loaded. The
// other keys in it are saved back along with the changed one.
void CampaignStateService::store_key(Json settings, const char* key, const Json& value) const {
  // Compared as text, so that a stored 5.0 or "5" is rewritten as 5.
  if (const auto it = settings.find(key); it != settings.end() && dump_compact(*it) == dump_compact(value))
    return;
  settings[key] = value;
  settings_store_.save(settings);
}

OnboardingProgress CampaignStateService::load_onboarding() const {
  Json settings = settings_store_.load();
  const auto it = settings.find(kOnboardingKey);
  // Must be complete before the settings are moved below, since the iterator points into them.
  const OnboardingProgress progress =
      it == settings.end() ? OnboardingProgress{} : validate<OnboardingProgress>(*it, kOnboardingKey);
  // Writes the validated form back, so the first load stores the defaults and a later load of the
  // same data saves nothing.
  store_key(std::move(settings), kOnboardingKey, dump(progress));
  return progress;
}

OnboardingProgress CampaignStateService::save_onboarding(const OnboardingProgress& progress) const {
  store_key(kOnboardingKey, dump(progress));
  return progress;
}

// Validates first, so malformed JSON throws before anything is stored.
OnboardingProgress CampaignStateService::save_onboarding(const Json& progress) const {
  return save_onboarding(validate<OnboardingProgress>(progress, kOnboardingKey));
}

QList<CampaignDefinition> CampaignStateService::load_campaigns() const {
  Json settings = settings_store_.load();
  const auto it = settings.find(kCampaignsKey);
  // The built-in campaigns stand in for an absent key, not for an empty list: a stored [] stays
  // empty.
  const QList<CampaignDefinition> campaigns =
      it == settings.end() ? CAMPAIGN_DEFINITIONS : validate_campaigns(*it);
  // The first load copies the built-in campaigns into the settings. From then on the stored list
  // is used, and later changes to the built-in ones do not reach it.
  store_key(std::move(settings), kCampaignsKey, dump_campaigns(campaigns));
  return campaigns;
}

QList<CampaignDefinition> CampaignStateService::save_campaigns(
    const QList<CampaignDefinition>& campaigns) const {
  store_key(kCampaignsKey, dump_campaigns(campaigns));
  return campaigns;
}

QList<CampaignDefinition> CampaignStateService::save_campaigns(const Json& campaigns) const {
  return save_campaigns(validate_campaigns(campaigns));
}

OnboardingProgress CampaignStateService::record_template_start(const QString& template_id,
                                                               const QString& template_name,
                                                               const QString& campaign_id,
                                                               const QString& campaign_name) const {
  OnboardingProgress progress = load_onboarding();
  progress.guided_started = true;
  progress.last_brand_template_id = template_id;
  progress.last_brand_template_name = template_name;
  // Has to come before the snapshot, which then includes this start: a template used 4 times is
  // recorded with 5.
  increment(progress.template_usage, template_id);
  snapshot_trend(progress, template_id, template_name);
  // Without a campaign id the previously recorded campaign stays in place.
  if (!campaign_id.isEmpty()) {
    progress.last_campaign_definition_id = campaign_id;
    progress.last_campaign_name = campaign_name.isEmpty() ? campaign_id : campaign_name;
  }
  return save_onboarding(progress);
}

OnboardingProgress CampaignStateService::set_guided_project(const QString& project_name,
                                                            const QString& project_path) const {
  OnboardingProgress progress = load_onboarding();
  progress.last_guided_project_name = project_name;
  progress.last_guided_project_path = project_path;
  return save_onboarding(progress);
}

OnboardingProgress CampaignStateService::record_export(const QString& template_id,
                                                       const QString& project_name,
                                                       const QStringList& outputs,
                                                       const QString& project_path,
                                                       const Json& export_settings) const {
  OnboardingProgress progress = load_onboarding();
  progress.guided_export_count += 1;
  progress.last_export_outputs = outputs;
  progress.first_export_completed = true;
  // An export without a template still raises the export count and enters the history below; it
  // just adds no template counter or trend entry.
  if (!template_id.isEmpty()) {
    increment(progress.template_export_counts, template_id);
    // The display name is known only for the template started last; for another one the id is used
    // as its name.
    const bool known = progress.last_brand_template_id == template_id;
    snapshot_trend(progress, template_id, known ? progress.last_brand_template_name : template_id);
  }
  // Settings that are not a JSON object are stored as {}, so history entries have a uniform shape.
  progress.export_history.push_back(
      {project_name, project_path, outputs, export_settings.is_object() ? export_settings : Json::object()});
  keep_last(progress.export_history, kExportHistoryLimit);
  // With no path there is nothing to reopen, so the last guided project is left as it was.
  if (!project_path.isEmpty()) {
    progress.last_guided_project_name = project_name;
    progress.last_guided_project_path = project_path;
  }
  return save_onboarding(progress);
}

OnboardingProgress CampaignStateService::record_campaign_clones(const QString& campaign_name,
                                                                const QString& project_name,
                                                                const QStringList& clone_paths,
                                                                const QString& campaign_id) const {
  OnboardingProgress progress = load_onboarding();
  progress.last_campaign_clone_paths = clone_paths;
  // Counts clones, not calls: three paths raise 4 to 7 but add one history entry. The total is not
  // reduced when old history entries are dropped.
  progress.campaign_clone_count += static_cast<int>(clone_paths.size());
  progress.campaign_clone_history.push_back({campaign_name, project_name, clone_paths});
  keep_last(progress.campaign_clone_history, kCloneHistoryLimit);
  if (!campaign_id.isEmpty()) {
    progress.last_campaign_definition_id = campaign_id;
    progress.last_campaign_name = campaign_name;
  }
  return save_onboarding(progress);
}

OnboardingProgress CampaignStateService::toggle_pinned_export_output(const QString& output_path) const {
  OnboardingProgress progress = load_onboarding();
  const QString path = output_path.trimmed();
  // A blank path changes nothing and returns the progress as loaded.
  if (path.isEmpty()) return progress;
  toggle_first(progress.pinned_export_outputs, path, kPinLimit);
  return save_onboarding(progress);
}

OnboardingProgress CampaignStateService::move_pinned_export_output(const QString& output_path,
                                                                   int direction) const {
  OnboardingProgress progress = load_onboarding();
  QStringList& pins = progress.pinned_export_outputs;
  // Looked up trimmed, because toggle_pinned_export_output stores paths trimmed.
  const qsizetype current = pins.indexOf(output_path.trimmed());
  if (current < 0) return progress;
  // The found pin guarantees at least one entry, so the upper bound is not below 0. With 4 pins,
  // moving index 2 by +5 gives 7, clamped to 3; a negative direction moves towards the front.
  const qsizetype target = std::clamp<qsizetype>(current + direction, 0, pins.size() - 1);
  // A pin already at the end it is pushed towards needs no save.
  if (target == current) return progress;
  pins.move(current, target);
  return save_onboarding(progress);
}

OnboardingProgress CampaignStateService::toggle_favorite_template(const QString& template_id) const {
  OnboardingProgress progress = load_onboarding();
  const QString id = template_id.trimmed();
  if (id.isEmpty()) return progress;
  // True means the template has just stopped being a favourite, so its note and group go with it.
  if (toggle_first(progress.favorite_template_ids, id, kFavoriteLimit)) {
    remove_key(progress.favorite_template_notes, id);
    remove_key(progress.favorite_template_groups, id);
  }
  return save_onboarding(progress);
}

// Shared by notes and groups: the pointer to member selects which of the two maps to edit.
OnboardingProgress CampaignStateService::save_favorite_text(OrderedMap<QString> OnboardingProgress::*texts,
                                                            const QString& template_id,
                                                            const QString& text) const {
  OnboardingProgress progress = load_onboarding();
  const QString id = template_id.trimmed();
  if (id.isEmpty()) return progress;
  const QString value = text.trimmed();
  // Blank text deletes the entry but leaves the template a favourite.
  if (value.isEmpty()) {
    remove_key(progress.*texts, id);
  } else {
    // Attaching text to a template that is not yet a favourite makes it one, placed first. An
    // existing favourite keeps its position.
    if (!progress.favorite_template_ids.contains(id))
      put_first(progress.favorite_template_ids, id, kFavoriteLimit);
    set_value(progress.*texts, id, value);
  }
  return save_onboarding(progress);
}

OnboardingProgress CampaignStateService::save_favorite_template_note(const QString& template_id,
                                                                     const QString& note) const {
  return save_favorite_text(&OnboardingProgress::favorite_template_notes, template_id, note);
}

OnboardingProgress CampaignStateService::save_favorite_template_group(const QString& template_id,
                                                                      const QString& group) const {
  return save_favorite_text(&OnboardingProgress::favorite_template_groups, template_id, group);
}

}  // namespace maquetra
