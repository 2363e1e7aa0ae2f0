#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "config/catalogues.h"
#include "document/json.h"
#include "storage/settings_records.h"
#include "storage/settings_store.h"

namespace maquetra {

// The one owner of `campaign_definitions` and `onboarding_progress` in the settings file:
// campaigns, starts, exports, clones, pins and favourites, with the counters and
// histories behind the home window's metrics. Keeps nothing in memory: every operation
// reads the file afresh and saves its change at once, and every operation except the two
// campaign ones returns the progress record as it is after the call.
class CampaignStateService {
 public:
  static constexpr int kExportHistoryLimit = 10;
  static constexpr int kCloneHistoryLimit = 10;
  static constexpr int kTrendHistoryLimit = 18;
  static constexpr int kFavoriteLimit = 8;
  static constexpr int kPinLimit = 6;

  explicit CampaignStateService(const SettingsStore& settings_store);
  // Refers to the shared stores it was built with; copying is refused so that no copy
  // can be left referring to the stores of another container.
  CampaignStateService(const CampaignStateService&) = delete;
  CampaignStateService& operator=(const CampaignStateService&) = delete;

  // The stored progress (defaults when absent), written back in its complete, normalised
  // form when the stored value differs. Throws ValidationError for an invalid record.
  OnboardingProgress load_onboarding() const;
  OnboardingProgress save_onboarding(const OnboardingProgress& progress) const;
  // A map is validated into a record first.
  OnboardingProgress save_onboarding(const Json& progress) const;

  // The stored campaigns, or the built-in ones (then copied into the settings file) when
  // the key is absent; a stored empty list stays empty.
  QList<CampaignDefinition> load_campaigns() const;
  QList<CampaignDefinition> save_campaigns(const QList<CampaignDefinition>& campaigns) const;
  // A list of maps, each validated into a record first.
  QList<CampaignDefinition> save_campaigns(const Json& campaigns) const;

  OnboardingProgress record_template_start(const QString& template_id, const QString& template_name,
                                           const QString& campaign_id = QString(),
                                           const QString& campaign_name = QString()) const;
  OnboardingProgress set_guided_project(const QString& project_name, const QString& project_path) const;
  OnboardingProgress record_export(const QString& template_id, const QString& project_name,
                                   const QStringList& outputs, const QString& project_path = QString(),
                                   const Json& export_settings = Json::object()) const;
  OnboardingProgress record_campaign_clones(const QString& campaign_name, const QString& project_name,
                                            const QStringList& clone_paths,
                                            const QString& campaign_id = QString()) const;

  OnboardingProgress toggle_pinned_export_output(const QString& output_path) const;
  // Moves a pin by `direction` places (clamped to the list); nothing is saved when the
  // path is not pinned or the pin would not move.
  OnboardingProgress move_pinned_export_output(const QString& output_path, int direction) const;

  OnboardingProgress toggle_favorite_template(const QString& template_id) const;
  // A non-empty note makes the template a favourite; an empty one removes the note.
  OnboardingProgress save_favorite_template_note(const QString& template_id, const QString& note) const;
  OnboardingProgress save_favorite_template_group(const QString& template_id, const QString& group) const;

 private:
  // Replaces `key` in the settings file with `value` unless it already holds exactly it.
  void store_key(const char* key, const Json& value) const;
  // The same on the settings as just read, so that a read that stores its normalised
  // record parses the file once.
  void store_key(Json settings, const char* key, const Json& value) const;
  OnboardingProgress save_favorite_text(OrderedMap<QString> OnboardingProgress::*texts,
                                        const QString& template_id, const QString& text) const;

  const SettingsStore& settings_store_;
};

}  // namespace maquetra
