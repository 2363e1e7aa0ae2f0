#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "document/json.h"
#include "document/project_model.h"

class QBoxLayout;
class QListWidget;
class QScrollArea;

namespace maquetra {

struct Container;
struct ExportHistoryEntry;
struct RecentProject;
class CreatorStudioWindow;
class EditorWindow;
class RecentExportsSection;
class CampaignQuickRunsSection;
class BrandReadyQuickPicksSection;
class FavoriteTemplatesSection;
class RecommendedTemplateSections;
struct DashboardInputs;
class HomeOnboardingSections;
class HomeSidebar;
class BrandKitCard;
class CreateDesignSection;
class RecentProjectsSection;
class RecentProjectSummaries;
class ProjectThumbnails;
class TemplatesSection;
class GetStartedCard;
class InsightsSection;
struct BrandProfile;
struct NextBestAction;
struct SampleProject;
struct TemplateFilters;

// The first window, a start page: a sidebar with "New Project", the other commands and the
// brand kit card; beside it one scrolling page that opens on "Create a design" (a size card
// per named size), the recent projects and the templates, followed by the "Get started"
// checklist, the examples, the recent exports and the folded "Insights". It opens every
// editor window and keeps each window it opened alive for its own lifetime or until it is
// closed; the Creator Studio windows it opens live as long as it does. The window keeps the
// layout and the refresh order; each group is a section of its own.
class HomeWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds and fills the column, loads the recent projects and, on the very first start,
  // shows the welcome note (before the window itself is shown).
  explicit HomeWindow(Container& container, QWidget* parent = nullptr);
  ~HomeWindow() override;

  // Every editor window that is open, whoever opened it (this window, another editor's
  // history, the command line), in opening order.
  QList<EditorWindow*> editor_windows() const;
  // Closes every open editor, each asking about its unsaved changes; false as soon as one
  // stays open (its user chose Cancel).
  bool close_editors();

  // Opens an editor on a new blank project with no folder yet.
  void launch_editor(const QString& name, int width, int height);
  // Refills the recent-projects list with the entries whose folder still exists.
  void load_recents();
  // Loads a recent project and opens an editor on its folder; "Open Failed" on an error.
  void open_recent(const RecentProject& record);
  // Opens a project folder (a ".maquetra" folder) in an editor; "Open Failed" on an error.
  void open_project_folder(const QString& folder);
  // Opens a Publisher file as a new unsaved project through the import's preview, question
  // and import; a file that is not one, or a No, opens nothing.
  void open_publisher_file(const QString& path);
  // An editor on a new project from the template (no brand); "Template Open Failed" when
  // it cannot be read.
  void open_template(const QString& template_id);
  // A new project from the template's design, opened in an editor with the template's
  // assets folder as asset source and no project folder. With `auto_apply_brand`, the project
  // is named after the business and the template, given an unused folder in the projects
  // folder (made by its first save), branded without the preview and recorded as the guided
  // project. Throws when the template cannot be read.
  EditorWindow* create_editor_from_template(const QString& template_id, bool auto_apply_brand = false);
  // Starts the campaign's template with the brand applied; a campaign no longer defined says so.
  EditorWindow* start_campaign_quick_run(const QString& campaign_id);
  // "Re-Run Last Campaign": a quick run of the campaign started last.
  void rerun_last_campaign();
  // From the export history: open the recorded project folder in a new editor, which then
  // runs nothing, its quick pack, or the recorded export again. A folder that is gone says
  // so ("Reopen Project" or "Re-Export"); nullptr then and when it cannot be read.
  EditorWindow* open_project_from_path(const QString& path);
  EditorWindow* reexport_project_from_path(const QString& path);
  EditorWindow* reexport_history_payload_from_path(const QString& path, const Json& payload);
  // "Import Publisher Files...": many files or a folder of them into project folders.
  void import_publisher_files();
  // "Brand Profile": edits the brand kit and, when confirmed, saves it and refreshes what
  // reads it.
  void open_brand_profile();
  void send_history_payload_to_creator_studio(const QStringList& outputs, const ExportHistoryEntry& payload);
  const std::vector<std::unique_ptr<CreatorStudioWindow>>& studio_windows() const { return studio_windows_; }
  // Rebuilds the export section, then the dashboard cards.
  void refresh_export_folders();
  // Every label, section and the recent projects, read afresh: after an editor it opened
  // saved, exported or closed, and whenever the window becomes active again.
  void refresh_all();

  // Shows the next best action and stores what its button runs.
  void refresh_launch_guidance();
  // Reopens the last guided project's folder, or says why it cannot.
  void continue_guided_project();
  // An editor on a new unsaved project made from the sample's template with its texts;
  // nullptr (after "Sample Project Failed") when the template cannot be read.
  EditorWindow* open_sample_project(const SampleProject& sample);
  const HomeOnboardingSections& onboarding_sections() const { return *onboarding_sections_; }

  // The page's parts, for tests and for the sections' neighbours.
  HomeSidebar* sidebar() const { return sidebar_; }
  BrandKitCard* brand_card() const;
  QScrollArea* page() const { return page_; }
  CreateDesignSection* create_section() const { return create_; }
  RecentProjectsSection* recent_section() const { return recent_; }
  TemplatesSection* templates_section() const { return templates_; }
  GetStartedCard* get_started_card() const { return get_started_; }
  InsightsSection* insights() const { return insights_; }
  QListWidget* recent_list() const;
  const RecentExportsSection& export_section() const { return *export_section_; }
  const CampaignQuickRunsSection& campaign_quick_runs() const;
  const BrandReadyQuickPicksSection& brand_ready_quick_picks() const;
  const FavoriteTemplatesSection& favorite_templates() const;
  const RecommendedTemplateSections& recommendations() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The commands and steps only the window runs itself.
  // "New Project" (Ctrl+N) and the "Custom size" card: asks for a name and a size, then
  // opens an editor on a blank project.
  void _new_project();
  // "Open..." (Ctrl+O): a project's project.json or a Publisher file, opened in an editor.
  void open_file_dialog();
  void _show_templates();
  // Lets the user pick a template, then opens an editor on a new project made from it.
  void _new_from_template();
  // "Browse all templates": the browser on the start page's template filters; a chosen
  // template opens as by "New from Template".
  void browse_all_templates(const TemplateFilters& filters);
  // "{name}.maquetra" in the projects folder, or the first "{name}_{n}.maquetra" (n = 2, 3, ...)
  // that does not exist.
  QString _default_project_dir(const QString& project_name) const;
  QString _suggest_project_name(const QString& template_name) const;
  // Records a start of the template (by its listed name), for the campaign when one is given.
  void _record_onboarding_template(const QString& template_id, const QString& campaign_id = QString());
  void _open_latest_export_folder();
  void _open_projects_folder();
  void _show_ai_status();
  void _open_model_manager();
  void _open_qa();
  // "About Maquetra": the version and the licences.
  void _show_about();
  // "Language": stores the interface's language for the next start.
  void _choose_language();
  // "Campaign Packs": edits every saved campaign and, when confirmed, saves the list.
  void _open_campaign_manager();
  // "Publish History": the export and campaign-clone runs with their actions.
  void _open_publish_history();
  // "Creator Studio": the last export's outputs that exist, else those of the newest
  // history run that has any, under the last guided project's name.
  void _open_creator_studio();
  // A new Creator Studio window given the outputs that exist (it says so when none does),
  // shown and kept.
  void _open_creator_studio_from_outputs(const QStringList& outputs,
                                         const QString& project_name = QStringLiteral("Maquetra Project"),
                                         const QString& prompt = QString());
  // Rebuilds the three dashboard cards from the stored records.
  void _refresh_dashboard_cards();
  // Rebuilds the campaign quick runs and their dashboard line, then the dashboard cards.
  void _refresh_campaign_quick_runs();
  // The "Get started" card again after it was dismissed or finished, scrolled into view.
  void show_get_started();
  // Shows the welcome note unless the settings file says it was seen, then records it.
  void _maybe_show_first_run_note();
  // Says which folders could not be made and which damaged files were set aside since this
  // was last asked (one warning box titled `title`); nothing when there were none.
  void report_set_aside_files(const QString& title);
  // Guidance for a new user and the guided brand start.
  // The next step of the guided path. Throws when the records cannot be read.
  NextBestAction _next_best_action_state() const;
  void _run_next_best_action();
  // A branded start: asks for the brand kit first when it has no business name, then
  // (without a template) lets the user pick a Brand Ready template, records the start and
  // opens an editor with the brand applied. "Guided Start Failed" on an error.
  void _start_guided_brand_project();
  void _start_guided_brand_project(const QString& template_id);
  void _open_favorite_templates();
  void _refresh_sample_brand_profiles();
  // Saves the sample as the brand kit, refreshes what reads it and, when asked, opens the
  // niche hub of its business type.
  void _apply_sample_brand_profile(const BrandProfile& profile, bool open_hub = true);
  // A template browser on one niche's Brand Ready templates; a chosen template starts a
  // guided brand project.
  void _open_niche_hub(const QString& business_type, const QString& title = QStringLiteral("Niche Hub"));

  void build_sidebar(QBoxLayout& row);
  void build_page(QBoxLayout& row);
  void build_shortcuts();
  // What the dashboard shows, read afresh; none when the settings file or the library
  // cannot be read, which leaves the sections as last shown (the command that reads them
  // for real reports the problem).
  std::optional<DashboardInputs> dashboard_inputs() const;
  // The refresh of each occasion, each in its one order.
  void fill_sections(const DashboardInputs& inputs);
  void refresh_after_recents(const DashboardInputs& inputs);
  void refresh_after_brand_change(const DashboardInputs& inputs);
  void load_recent_rows();
  void set_dashboard_labels(const DashboardInputs& inputs);
  void refresh_after_sample_brand(const DashboardInputs& inputs);
  void refresh_rows_of_the_brand(const DashboardInputs& inputs);
  // Each shows one label, card or row from inputs read by the caller.
  void show_brand_card(const DashboardInputs& inputs);
  void show_onboarding_status(const DashboardInputs& inputs);
  void show_launch_guidance(const DashboardInputs& inputs);
  void show_next_best_action(const NextBestAction& state);
  void show_get_started_steps(const DashboardInputs& inputs);
  void show_templates(const DashboardInputs& inputs);
  void show_insights_state(const DashboardInputs& inputs);
  void show_sample_starters(const DashboardInputs& inputs);
  void show_business_quick_starts(const DashboardInputs& inputs);
  void show_sample_projects(const DashboardInputs& inputs);
  void dismiss_get_started();
  // Brings up to date what reads the template starts.
  void after_template_start();
  void ask_for_business_name_when_missing();
  void start_branded_template(const QString& template_id);
  std::function<void()> next_best_action_for(const NextBestAction& state);
  // The template's "assets" folder when it has one.
  std::optional<QString> template_assets_dir(const QString& template_id) const;
  // Follows an editor window that was registered: its saves and exports refresh this window.
  void watch_editor(EditorWindow* window);
  // Constructs an editor on the project, shows it in front and keeps it.
  EditorWindow* open_editor(ProjectModel project, const std::optional<QString>& project_dir,
                            const std::optional<QString>& asset_dir);
  // The editor of a project folder: the open one brought to the front, else one on the
  // project `load` reads (none when it gives none, having said why; its errors go through).
  EditorWindow* open_folder_editor(const QString& folder, const std::function<std::optional<ProjectModel>()>& load);

  Container& container_;
  std::vector<std::unique_ptr<CreatorStudioWindow>> studio_windows_;
  HomeSidebar* sidebar_ = nullptr;
  QScrollArea* page_ = nullptr;
  CreateDesignSection* create_ = nullptr;
  RecentProjectsSection* recent_ = nullptr;
  TemplatesSection* templates_ = nullptr;
  GetStartedCard* get_started_ = nullptr;
  InsightsSection* insights_ = nullptr;
  std::unique_ptr<RecentExportsSection> export_section_;
  std::unique_ptr<HomeOnboardingSections> onboarding_sections_;
  std::unique_ptr<RecentProjectSummaries> recent_summaries_;
  std::unique_ptr<ProjectThumbnails> thumbnails_;
  std::function<void()> next_best_action_;
  // "Get started" was asked for from the sidebar: it shows even when its checklist is done.
  bool get_started_requested_ = false;
};

}  // namespace maquetra
