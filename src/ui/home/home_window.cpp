/*
 * Runs the start page: it builds the sidebar and the scrolling column of sections, opens editors
 * and dialogs from them, and shows the stored records again when they change. Most refreshes start
 * from dashboard_inputs(), one reading of progress, brand kit, campaigns and templates that is
 * handed to the show_ methods, so the sections agree with each other; when the reading fails, the
 * sections stay as they were. Commands that open a project end in open_editor, directly or through
 * open_folder_editor for a project with a folder. Branded starts also record the start and the
 * guided project, which the guidance card and the insights then read. Editors report back through
 * watch_editor, which leads to refresh_all.
 */
#include "ui/home/home_window.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <exception>

#include "config/app_paths.h"
#include "config/catalogues.h"
#include "creator_studio/services/creator_studio_session.h"
#include "exports/project_thumbnails.h"
#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"
#include "services/dashboard_metrics.h"
#include "services/onboarding_guidance.h"
#include "services/project_service.h"
#include "services/recent_work.h"
#include "services/template_filters.h"
#include "services/template_service.h"
#include "storage/project_store.h"
#include "storage/state_file.h"
#include "ui/container.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/brand_profile_dialog.h"
#include "ui/dialogs/campaign_manager_dialog.h"
#include "ui/dialogs/language_dialog.h"
#include "ui/dialogs/model_manager_dialog.h"
#include "ui/dialogs/new_project_dialog.h"
#include "ui/dialogs/publish_history_dialog.h"
#include "ui/dialogs/qa_checklist_dialog.h"
#include "ui/dialogs/template_browser_dialog.h"
#include "ui/editor/editor_brand_controller.h"
#include "ui/editor/editor_pub_import_controller.h"
#include "ui/editor/editor_publishing_controller.h"
#include "ui/editor/editor_window.h"
#include "ui/home/home_brand_card.h"
#include "ui/home/home_create_section.h"
#include "ui/home/home_export_section.h"
#include "ui/home/home_get_started_card.h"
#include "ui/home/home_insights_section.h"
#include "ui/home/home_onboarding_sections.h"
#include "ui/home/home_page_style.h"
#include "ui/home/home_recent_section.h"
#include "ui/home/home_sidebar.h"
#include "ui/home/home_templates_section.h"
#include "ui/home/pub_archive_import.h"
#include "ui/studio/creator_studio_window.h"
#include "ui/utils/interface_translations.h"
#include "ui/utils/user_interaction.h"
#include "ui/utils/window_geometry.h"
#include "ui/widgets/collapsible_section.h"
#include "ui/editor/editor_registry.h"

namespace maquetra {

namespace {

// The column's least width; build_sidebar takes the larger of this and what the entries need.
// Entries needing 200 with a scroll bar of 14 leave it at 236, while entries needing 250 make it
// 264.
constexpr int kSidebarWidth = 236;
// The recent cards' pictures, drawn at twice their size on screen.
constexpr QSize kThumbnailBound(368, 216);
// Remembered choices of the start page.
constexpr const char* kInsightsExpandedKey = "home_insights_expanded";
// Stored as true by dismiss_get_started and as false by show_get_started; show_get_started_steps
// reads anything but true as not dismissed.
constexpr const char* kGetStartedDismissedKey = "home_get_started_dismissed";

// The messages are taken as UTF-8, so paths with accented letters in them stay readable.
QString error_text(const std::exception& error) { return QString::fromUtf8(error.what()); }

// An error met opening `path`, which it names when the error itself does not.
QString open_error_text(const QString& path, const std::exception& error) {
  // For the path "/p/Sale", the message "/p/Sale: no such file" is shown as it is, while "no such
  // file" becomes "Could not open /p/Sale: no such file".
  const QString text = error_text(error);
  return text.contains(path) ? text : HomeWindow::tr("Could not open %1: %2").arg(path, text);
}

// Runs a rebuild that reads the stored records; when they cannot be read, what was shown
// stays, and the command that reads them for real reports the problem.
void refresh_quietly(const std::function<void()>& rebuild) {
  // Only exceptions derived from std::exception are held back; anything else still goes to the
  // caller. What the rebuild changed before it failed is not undone.
  try {
    rebuild();
  } catch (const std::exception&) {
  }
}

// The content is resized with the viewport, so its rows use the full width, and the scroll area
// takes ownership of it. The sideways bar is off here; build_page turns it on again for the page.
QScrollArea* vertical_scroll(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(content);
  return scroll;
}

}  // namespace

// The container is kept by reference and must outlive this window. The summaries and thumbnails
// exist before the page is built because the recent section is given the thumbnails by reference.
HomeWindow::HomeWindow(Container& container, QWidget* parent)
    : QWidget(parent),
      container_(container),
      recent_summaries_(std::make_unique<RecentProjectSummaries>()),
      thumbnails_(std::make_unique<ProjectThumbnails>(QDir(container.paths.cache_dir).filePath(QStringLiteral("thumbnails")),
                                                      kThumbnailBound)) {
  setWindowTitle(tr("Maquetra"));
  resize_within_screen(*this, QSize(1100, 700));
  // Every editor window, whoever opens it.
  for (EditorWindow* window : container_.editor_registry->windows()) watch_editor(window);
  // The loop above covers editors already open, this connection those opened later. Together they
  // watch each editor once.
  connect(container_.editor_registry.get(), &EditorRegistry::opened, this, &HomeWindow::watch_editor);

  // The widgets come first and the records after them: the filling methods below use the section
  // pointers that build_sidebar and build_page set.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  build_sidebar(*row);
  build_page(*row);
  build_shortcuts();

  // One reading serves both calls. When it fails, the page still opens with its sections unfilled,
  // and a later refresh_all tries again.
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) {
    set_dashboard_labels(*inputs);
    fill_sections(*inputs);
  }
  load_recents();
  // Collected after the reads above, so that anything they noted about damaged files comes in the
  // same box.
  report_set_aside_files(tr("Start-Up Problems"));
  _maybe_show_first_run_note();
}

// Folder problems and state file notices share one box, separated by blank lines, and no box
// appears when there are none.
void HomeWindow::report_set_aside_files(const QString& title) {
  const QStringList problems = take_folder_problems() + take_state_file_notices();
  if (!problems.isEmpty()) user_interaction().warn(this, title, problems.join(QStringLiteral("\n\n")));
}

// The editors still open that no one else owns (those that go when closed, whoever opened
// them) go with the home window, and so do the studio windows. They no longer report back
// to it on their way out.
HomeWindow::~HomeWindow() {
  // The windows are gathered first and deleted afterwards, because a deleted editor leaves the
  // registry that the loop walks. The QPointers turn null should one deletion take another listed
  // window with it, and deleting null does nothing.
  std::vector<QPointer<EditorWindow>> owned;
  for (EditorWindow* window : container_.editor_registry->windows()) {
    // Done for every editor, also those that stay open. Otherwise each deletion below would emit
    // destroyed and run a whole refresh_all on a window that is going away.
    window->disconnect(this);
    if (window->testAttribute(Qt::WA_DeleteOnClose)) owned.emplace_back(window);
  }
  for (const QPointer<EditorWindow>& window : owned) delete window.data();
}

// Call it once for each window: a second call would connect again, and every save would then
// refresh the page twice.
void HomeWindow::watch_editor(EditorWindow* window) {
  // What it saved or exported shows here at once, even while this window stays behind.
  connect(window, &EditorWindow::records_changed, this, &HomeWindow::refresh_all);
  // By the time destroyed is emitted the editor part of the object is gone, so refresh_all gets no
  // pointer to it and reads the stored records instead.
  connect(window, &QObject::destroyed, this, &HomeWindow::refresh_all);
}

void HomeWindow::build_sidebar(QBoxLayout& row) {
  // Turns a command method without arguments into the std::function that an entry holds. Methods
  // that take arguments need a lambda of their own.
  const auto run = [this](void (HomeWindow::*command)()) { return [this, command] { (this->*command)(); }; };
  // The captions are also keys: the get-started methods find their button with
  // sidebar_->entry(tr("Get started")) and use the result without a null check. Renaming that
  // entry here means renaming it in those calls as well.
  const QList<SidebarGroup> groups{
      {QString(),
       {{tr("Open..."), QStringLiteral("folder-open"), [this] { open_file_dialog(); },
         tr("Open a saved project or a Publisher file (Ctrl+O)")},
        {tr("New from Template"), QStringLiteral("file-plus"), run(&HomeWindow::_new_from_template), {}},
        {tr("Browse Templates"), QStringLiteral("layout-grid"), run(&HomeWindow::_show_templates), {}}}},
      {tr("Brand and campaigns"),
       {{tr("Brand Profile"), QStringLiteral("palette"), run(&HomeWindow::open_brand_profile), {}},
        {tr("Campaign Packs"), QStringLiteral("package"), run(&HomeWindow::_open_campaign_manager), {}},
        {tr("Publish History"), QStringLiteral("history"), run(&HomeWindow::_open_publish_history), {}},
        {tr("Creator Studio"), QStringLiteral("movie"), run(&HomeWindow::_open_creator_studio), {}},
        {tr("Get started"), QStringLiteral("list-check"), run(&HomeWindow::show_get_started),
         tr("The guided path from brand kit to campaign pack")}}},
      {tr("Files"),
       {{tr("Import Publisher Files..."), QStringLiteral("file-import"),
         run(&HomeWindow::import_publisher_files),
         tr("Many Publisher files, or a folder of them, as projects in one go")},
        {tr("Open Projects Folder"), QStringLiteral("folder"), run(&HomeWindow::_open_projects_folder), {}},
        {tr("Open Latest Export Folder"), QStringLiteral("file-export"),
         run(&HomeWindow::_open_latest_export_folder), {}}}},
      {tr("Setup"),
       {{tr("AI Status"), QStringLiteral("sparkles"), run(&HomeWindow::_show_ai_status), {}},
        {tr("Model Manager"), QStringLiteral("cpu"), run(&HomeWindow::_open_model_manager), {}},
        {tr("First-Project Checklist"), QStringLiteral("checklist"), run(&HomeWindow::_open_qa), {}},
        {tr("Language"), QStringLiteral("language"), run(&HomeWindow::_choose_language), {}},
        {tr("About Maquetra"), QStringLiteral("info-circle"), run(&HomeWindow::_show_about), {}}}},
  };
  // Made without a parent; the scroll area below takes it over, and through the row's layout both
  // belong to this window.
  sidebar_ = new HomeSidebar({tr("New Project"), QString(), run(&HomeWindow::_new_project),
                              tr("A blank design of any size (Ctrl+N)")},
                             groups, run(&HomeWindow::open_brand_profile));
  QScrollArea* scroll = vertical_scroll(sidebar_);
  // As wide as its longest entry needs, in languages with longer words too.
  scroll->setFixedWidth(std::max(kSidebarWidth, sidebar_->minimumSizeHint().width() +
                                                    scroll->verticalScrollBar()->sizeHint().width()));
  row.addWidget(scroll);
}

// Builds the column from top to bottom without reading the dashboard records; the sections get
// their content from fill_sections and load_recents. The callbacks capture this window, which owns
// the sections and so outlives them.
void HomeWindow::build_page(QBoxLayout& row) {
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("startPage"));
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(kPageMargin, 24, kPageMargin, kPageMargin);
  column->setSpacing(kSectionGap);

  create_ = new CreateDesignSection(
      {[this](const QString& name, int width, int height) { launch_editor(name, width, height); },
       [this] { _new_project(); }});
  column->addWidget(create_);
  recent_ = new RecentProjectsSection([this](const RecentProject& record) { open_recent(record); }, *thumbnails_);
  column->addWidget(recent_);
  // The section keeps its own choices, so a filter change just needs a new reading here and
  // show_templates applies them. When the reading fails, the cards shown before stay.
  templates_ = new TemplatesSection({[this](const QString& id) { open_template(id); },
                                     [this] {
                                       if (const std::optional<DashboardInputs> inputs = dashboard_inputs())
                                         show_templates(*inputs);
                                     },
                                     [this](const TemplateFilters& filters) { browse_all_templates(filters); }});
  column->addWidget(templates_);

  // Until the first refresh the next best action leads to the brand kit, the first step.
  next_best_action_ = [this] { open_brand_profile(); };
  // The first callback goes through _run_next_best_action instead of a fixed command, so the
  // card's button can stay connected while the stored action changes with the guidance.
  get_started_ = new GetStartedCard({[this] { _run_next_best_action(); },
                                     [this] { _start_guided_brand_project(); },
                                     [this] { continue_guided_project(); },
                                     [this] { rerun_last_campaign(); },
                                     [this] { dismiss_get_started(); }});
  column->addWidget(get_started_);

  auto* examples = new QWidget;
  examples->setObjectName(QStringLiteral("examplesSection"));
  auto* examples_column = new QVBoxLayout(examples);
  examples_column->setContentsMargins(0, 0, 0, 0);
  examples_column->setSpacing(kHeadingGap);
  // This object fills a layout it is given and is not itself placed in the page, which is why it
  // is held by a unique_ptr while the widgets around it belong to their parents.
  onboarding_sections_ = std::make_unique<HomeOnboardingSections>(
      *examples_column, HomeOnboardingSections::Actions{
                            [this](const QString& template_id) { _start_guided_brand_project(template_id); },
                            [this](const QString& type) { _open_niche_hub(type, business_quick_start_label(type)); },
                            [this](const QString& business_name) {
                              for (const BrandProfile& sample :
                                   container_.brand_profile_service->sample_brand_profiles()) {
                                // The row hands back just the business name, so the profile is
                                // looked up again by it. The first sample with that name is
                                // applied; a name without a sample does nothing.
                                if (sample.business_name != business_name) continue;
                                _apply_sample_brand_profile(sample);
                                return;
                              }
                            },
                            [this](const QString& project_id) {
                              // An id without a sample project gives null, and the click then does
                              // nothing.
                              if (const SampleProject* sample = find_sample_project(project_id))
                                open_sample_project(*sample);
                            },
                        });
  column->addWidget(examples);

  auto* exports = new QWidget;
  exports->setObjectName(QStringLiteral("exportsSection"));
  auto* exports_column = new QVBoxLayout(exports);
  exports_column->setContentsMargins(0, 0, 0, 0);
  export_section_ =
      std::make_unique<RecentExportsSection>(*exports_column, *container_.campaign_state_service,
                                             RecentExportsSection::Actions{
                                                 [this](const QString& path) { open_in_file_explorer(path, this); },
                                                 [this](const QString& output, const QString& project_name) {
                                                   // One output is passed as a list of one. No prompt
                                                   // is given, so the opening method makes one from the
                                                   // project name.
                                                   _open_creator_studio_from_outputs({output}, project_name);
                                                 },
                                                 [this] { refresh_export_folders(); },
                                             });
  column->addWidget(exports);

  // A tile already names its template, so the overload with an id is called and the template
  // browser is skipped.
  const RecommendationActions tile_actions{[this](const QString& id) { _start_guided_brand_project(id); },
                                           [this](const QString& id) { start_campaign_quick_run(id); },
                                           [this] { _open_favorite_templates(); }};
  insights_ = new InsightsSection(
      {[this] { _open_campaign_manager(); }, [this] { _open_publish_history(); }, [this] { _show_templates(); }},
      tile_actions);
  // Open only when the stored value is exactly true; a missing value or one of another type leaves
  // the section closed. It is set before the connection below, so restoring the state does not
  // write it back.
  insights_->section()->set_expanded(container_.settings_store->load_preference(kInsightsExpandedKey) == Json(true));
  connect(insights_->section(), &CollapsibleSection::expanded_changed, this, [this](bool expanded) {
    container_.settings_store->store_preference(kInsightsExpandedKey, expanded);
  });
  column->addWidget(insights_);

  QLabel* about = make_muted_label(
      tr("Promos, social posts, flyers, menu specials and campaign graphics for your business, made on this "
         "computer."));
  about->setObjectName(QStringLiteral("subtitleLabel"));
  column->addWidget(about);
  // Takes up the height left over in a tall window, so the sections keep their own height at the
  // top instead of spreading out.
  column->addStretch(1);

  page_ = vertical_scroll(content);
  page_->setObjectName(QStringLiteral("startPageScroll"));
  // A window narrower than the page's rows (long words, a small screen) scrolls sideways
  // rather than cutting them off.
  page_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  row.addWidget(page_, 1);
}

// The same two commands as the sidebar's "New Project" and "Open...", whose tooltips name these
// keys; a change here has to be made there too.
void HomeWindow::build_shortcuts() {
  auto* new_project = new QShortcut(QKeySequence::New, this);
  connect(new_project, &QShortcut::activated, this, &HomeWindow::_new_project);
  auto* open = new QShortcut(QKeySequence::Open, this);
  connect(open, &QShortcut::activated, this, &HomeWindow::open_file_dialog);
}

// --- Refresh choreography: one function per occasion, each section in its order ---

std::optional<DashboardInputs> HomeWindow::dashboard_inputs() const {
  // Empty when the records cannot be read. Callers then skip their refresh without a message, so a
  // background refresh never brings up an error box.
  try {
    return load_dashboard_inputs(*container_.campaign_state_service, *container_.brand_profile_service,
                                 *container_.template_service);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Every section, top to bottom, once the page is built.
void HomeWindow::fill_sections(const DashboardInputs& inputs) {
  // Needs the whole page to be built. Recent projects and the labels of the insights are not
  // covered here; callers pair this with set_dashboard_labels and one of the two methods that load
  // the recents.
  insights_->campaign_quick_runs().rebuild(inputs);
  export_section_->refresh(inputs.progress);
  insights_->brand_ready_quick_picks().rebuild(inputs);
  show_sample_starters(inputs);
  show_business_quick_starts(inputs);
  // The one call here that does not use the inputs: the sample profiles come straight from the
  // brand profile service.
  _refresh_sample_brand_profiles();
  show_sample_projects(inputs);
  insights_->favorite_templates().rebuild(inputs);
  insights_->recommendations().rebuild(inputs);
  insights_->dashboard_cards().rebuild(dashboard_cards(inputs));
  show_launch_guidance(inputs);
  show_templates(inputs);
  show_brand_card(inputs);
  show_get_started_steps(inputs);
  show_insights_state(inputs);
}

// What reads the progress again after the recent projects were loaded.
void HomeWindow::refresh_after_recents(const DashboardInputs& inputs) {
  // A shorter list than fill_sections: templates, quick runs and the other sample rows keep what
  // they were just given. Only the constructor's load_recents leads here.
  show_onboarding_status(inputs);
  show_brand_card(inputs);
  insights_->performance_summary()->setText(performance_summary_text(inputs));
  export_section_->refresh(inputs.progress);
  show_sample_starters(inputs);
  insights_->recommendations().rebuild(inputs);
  insights_->dashboard_cards().rebuild(dashboard_cards(inputs));
  show_launch_guidance(inputs);
}

// What reads the brand kit, after it was saved in the brand profile dialog. The
// performance summary does not.
void HomeWindow::refresh_after_brand_change(const DashboardInputs& inputs) {
  show_brand_card(inputs);
  show_onboarding_status(inputs);
  insights_->niche_analytics()->setText(niche_analytics_text(inputs));
  // The shared rows come last in both brand refreshes. A new section that depends on the brand kit
  // belongs in that method, so that neither occasion misses it.
  refresh_rows_of_the_brand(inputs);
}

// What reads the brand kit, after a sample brand profile replaced it.
void HomeWindow::refresh_after_sample_brand(const DashboardInputs& inputs) {
  show_brand_card(inputs);
  insights_->performance_summary()->setText(performance_summary_text(inputs));
  insights_->niche_analytics()->setText(niche_analytics_text(inputs));
  refresh_rows_of_the_brand(inputs);
}

// The rows that follow the brand kit's business type, and the guidance, in their order.
void HomeWindow::refresh_rows_of_the_brand(const DashboardInputs& inputs) {
  // Does not touch the brand card or the labels, which the two callers set first, each with its
  // own selection.
  insights_->campaign_quick_runs().rebuild(inputs);
  insights_->dashboard_cards().rebuild(dashboard_cards(inputs));
  show_sample_starters(inputs);
  show_business_quick_starts(inputs);
  show_sample_projects(inputs);
  insights_->recommendations().rebuild(inputs);
  show_launch_guidance(inputs);
  show_get_started_steps(inputs);
}

// Runs when an editor saves or goes away and when this window becomes active. The recents are
// loaded even if the dashboard reading failed. It calls load_recent_rows and not load_recents,
// which would read the dashboard a second time for sections just filled.
void HomeWindow::refresh_all() {
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) {
    set_dashboard_labels(*inputs);
    fill_sections(*inputs);
  }
  load_recent_rows();
  report_set_aside_files(tr("Damaged Files Set Aside"));
}

// The brand card and the labels of the insights: launch progress, performance summary
// and niche analytics.
void HomeWindow::set_dashboard_labels(const DashboardInputs& inputs) {
  show_brand_card(inputs);
  show_onboarding_status(inputs);
  insights_->performance_summary()->setText(performance_summary_text(inputs));
  insights_->niche_analytics()->setText(niche_analytics_text(inputs));
}

// Used after the campaigns were edited: the quick runs and the dashboard cards are rebuilt and the
// rest of the page is left alone.
void HomeWindow::_refresh_campaign_quick_runs() {
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) {
    insights_->campaign_quick_runs().rebuild(*inputs);
    insights_->dashboard_cards().rebuild(dashboard_cards(*inputs));
  }
}

void HomeWindow::show_brand_card(const DashboardInputs& inputs) {
  const BrandProfileService& brand = *container_.brand_profile_service;
  // The inputs hold just the id of the style preset, so its name for the card is looked up through
  // the service.
  brand_card()->show_brand({inputs.brand, inputs.brand_score, brand.get_style_preset(inputs.brand.style_preset_id).name,
                            brand.summary_text(inputs.brand)});
}

void HomeWindow::show_templates(const DashboardInputs& inputs) {
  templates_->show_templates(inputs.templates, inputs.progress);
  // Set on each showing, so a warning disappears by itself once the text for the new reading is
  // empty.
  templates_->show_library_warning(unreadable_templates_text(inputs));
}

// Decides whether the card is shown and keeps its sidebar entry as the opposite, so that one of
// the two is there. The entry follows isHidden() and not isVisible(), because during construction
// this window is not on screen yet and isVisible() would be false for every child.
void HomeWindow::show_get_started_steps(const DashboardInputs& inputs) {
  const QList<GetStartedStep> steps = get_started_steps(
      inputs.progress, inputs.brand_score, ProjectStore::holds_project(inputs.progress.last_guided_project_path));
  get_started_->show_steps(steps);
  const bool dismissed = container_.settings_store->load_preference(kGetStartedDismissedKey) == Json(true);
  // Dismissed wins over the rest. Otherwise unfinished steps show the card, and finished ones show
  // it only if it was asked for: done and not requested hides it, done and requested keeps it.
  get_started_->setVisible(!dismissed && (get_started_requested_ || !get_started_done(steps)));
  // The sidebar's way back to the card, while the card is away.
  sidebar_->entry(tr("Get started"))->setVisible(get_started_->isHidden());
}

void HomeWindow::show_insights_state(const DashboardInputs& inputs) {
  insights_->show_history_state(has_usage_history(inputs.progress));
}

// The preference keeps the card away at the next start too. The hiding and the sidebar entry are
// set directly, so the click works without reading the records again.
void HomeWindow::dismiss_get_started() {
  get_started_requested_ = false;
  container_.settings_store->store_preference(kGetStartedDismissedKey, true);
  get_started_->hide();
  sidebar_->entry(tr("Get started"))->show();
}

// The request is kept in memory for this window while the cleared dismissal is stored. A card with
// all steps done therefore stays through later refreshes, but does not come back by itself at the
// next start.
void HomeWindow::show_get_started() {
  get_started_requested_ = true;
  container_.settings_store->store_preference(kGetStartedDismissedKey, false);
  get_started_->show();
  sidebar_->entry(tr("Get started"))->hide();
  // Last, because the card has to be shown before the page can scroll to it.
  page_->ensureWidgetVisible(get_started_, 0, kPageMargin);
}

BrandKitCard* HomeWindow::brand_card() const { return sidebar_->brand_card(); }
QListWidget* HomeWindow::recent_list() const { return recent_->list(); }
const CampaignQuickRunsSection& HomeWindow::campaign_quick_runs() const { return insights_->campaign_quick_runs(); }
const BrandReadyQuickPicksSection& HomeWindow::brand_ready_quick_picks() const {
  return insights_->brand_ready_quick_picks();
}
const FavoriteTemplatesSection& HomeWindow::favorite_templates() const { return insights_->favorite_templates(); }
const RecommendedTemplateSections& HomeWindow::recommendations() const { return insights_->recommendations(); }

QList<EditorWindow*> HomeWindow::editor_windows() const { return container_.editor_registry->windows(); }

// Returns false at the first editor that refuses to close; those closed before it stay closed and
// those after it are not asked. A caller that wants to quit must stop on false.
bool HomeWindow::close_editors() {
  for (EditorWindow* window : editor_windows()) {
    if (!window->close()) return false;
  }
  return true;
}

void HomeWindow::_new_project() {
  NewProjectDialog dialog(this);
  // A cancelled dialog ends here with nothing created.
  if (user_interaction().exec(dialog) != QDialog::Accepted) return;
  const NewProjectValues values = dialog.values();
  launch_editor(values.name, values.width, values.height);
}

void HomeWindow::launch_editor(const QString& name, int width, int height) {
  try {
    // The new project has neither a folder nor an asset folder yet, hence the two empty values.
    open_editor(container_.project_service->new_project(name, width, height), std::nullopt, std::nullopt);
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("New Project Failed"), error_text(error));
  }
}

// The loading used at start: the rows, and then the sections that read the progress. Later
// refreshes use load_recent_rows alone.
void HomeWindow::load_recents() {
  load_recent_rows();
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) refresh_after_recents(*inputs);
}

void HomeWindow::load_recent_rows() {
  recent_->show_projects(recent_summaries_->summarise(container_.recent_store->existing()),
                         QDateTime::currentDateTime());
}

void HomeWindow::open_recent(const RecentProject& record) {
  try {
    // The project is read inside the callback, so nothing is loaded unless the registry asks for a
    // new window. An error from the read comes out here and gets a message that names the folder.
    open_folder_editor(record.path, [&] { return container_.project_service->load_project(record.path); });
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Open Failed"), open_error_text(record.path, error));
  }
}

// open_recent uses just the path of the record, so the name can stay empty.
void HomeWindow::open_project_folder(const QString& folder) { open_recent({QString(), folder}); }

// Works in two stages: the reading is handed to the job runner, and the callback then makes a
// blank project and imports the report into its editor. The project is named after the file
// without its last suffix, so "flyer.v2.pub" becomes "flyer.v2".
void HomeWindow::open_publisher_file(const QString& path) {
  // The file is read first: one that is not a Publisher file gets its box before any window
  // opens.
  read_publisher_file(*container_.job_runner, this, path, [this, path](const PubImportReport& report) {
    // Declared outside the try so that the import below can use it; each path that leaves it null
    // returns first.
    EditorWindow* editor = nullptr;
    try {
      editor = open_editor(container_.project_service->new_project(QFileInfo(path).completeBaseName(),
                                                                   DEFAULT_PAGE_WIDTH, DEFAULT_PAGE_HEIGHT),
                           std::nullopt, std::nullopt);
    } catch (const std::exception& error) {
      user_interaction().critical(this, tr("New Project Failed"), error_text(error));
      return;
    }
    // The user can close the editor before the import ends, and closing deletes it. The QPointer
    // is null by then, so the callback does not touch a deleted window.
    const QPointer<EditorWindow> opened = editor;
    // A failed import closes the editor opened for it, so that no empty project is left on screen.
    import_read_publisher_file(editor->context(), path, report, [opened](bool imported) {
      if (!imported && opened) opened->close();
    });
  });
}

void HomeWindow::import_publisher_files() {
  // The namespace is spelled out because this method has the same name as the free function and
  // hides it. Without it the compiler would look at the member, which takes no arguments.
  maquetra::import_publisher_files(this, *container_.job_runner, container_.paths.projects_dir,
                         [this](const QString& project_dir) { open_project_folder(project_dir); });
}

void HomeWindow::_show_templates() {
  TemplateBrowserDialog dialog(container_, this);
  user_interaction().exec(dialog);
}

void HomeWindow::_new_from_template() {
  TemplateBrowserDialog dialog(container_, this);
  // Both checks are needed: an accepted dialog may still have no template selected, and the
  // optional is dereferenced below.
  if (user_interaction().exec(dialog) != QDialog::Accepted || !dialog.selected_template_id) return;
  open_template(*dialog.selected_template_id);
}

// Opens the browser with the start page's choices carried over. The dialog's controls are set one
// by one, then a single refresh applies them before it is shown.
void HomeWindow::browse_all_templates(const TemplateFilters& filters) {
  TemplateBrowserDialog dialog(container_, this);
  dialog.search_field()->setText(filters.search);
  const auto choose = [](QComboBox* list, const QString& value) {
    // findText gives -1 when the dialog's list has no such entry, and the list then keeps the
    // choice it opened with.
    const int entry = list->findText(value);
    if (entry >= 0) list->setCurrentIndex(entry);
  };
  choose(dialog.category_filter(), filters.category);
  choose(dialog.business_type_filter(), filters.business_type);
  choose(dialog.objective_filter(), filters.objective);
  // The filters hold a plain yes or no here, so the entry is chosen for yes and the dialog's own
  // default is left for no.
  if (filters.brand_ready) choose(dialog.brand_filter(), QString::fromLatin1(kBrandReady));
  choose(dialog.sort_filter(), filters.sort);
  dialog.refresh();
  if (user_interaction().exec(dialog) != QDialog::Accepted || !dialog.selected_template_id) return;
  open_template(*dialog.selected_template_id);
}

void HomeWindow::open_template(const QString& template_id) {
  try {
    create_editor_from_template(template_id);
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Template Open Failed"), error_text(error));
  }
}

// Sends the chosen file on by its name: a Publisher file is imported, a project file opens the
// folder around it. The file filter offers all files, so anything else has to be expected and gets
// an explanation.
void HomeWindow::open_file_dialog() {
  const QString path = user_interaction().open_file(
      this, tr("Open"), container_.paths.projects_dir,
      tr("Projects and Publisher files (project.json *.pub);;Publisher files (*.pub);;All files (*)"));
  if (path.isEmpty()) return;
  const QFileInfo file(path);
  // The suffix is compared without regard to case, so "FLYER.PUB" counts as a Publisher file.
  if (file.suffix().compare(QLatin1String("pub"), Qt::CaseInsensitive) == 0) {
    open_publisher_file(path);
  } else if (file.fileName() == QLatin1String(ProjectStore::kProjectFile)) {
    // A project is identified by its folder: for "Sale/project.json" the path passed on is "Sale".
    open_project_folder(file.path());
  } else {
    user_interaction().inform(this, tr("Open"),
                              tr("Choose the project.json inside a project folder, or a Publisher (.pub) "
                                             "file."));
  }
}

// Makes a new project from the template's JSON and opens it with the template's own assets. With
// auto_apply_brand it also names the project after the brand, applies the brand kit in the editor
// and records it as the guided project. Errors go to the caller, which knows the right title for
// the box.
EditorWindow* HomeWindow::create_editor_from_template(const QString& template_id, bool auto_apply_brand) {
  const TemplateService& templates = *container_.template_service;
  ProjectModel project = container_.project_service->create_project_from_json(
      templates.load_template_project_json(template_id).toUtf8());
  // The name has to be set before the project is moved into the editor. When the listing lacks the
  // id, the name from the template's JSON stays.
  if (auto_apply_brand) {
    for (const TemplateInfo& info : templates.list_templates()) {
      if (info.template_id == template_id) {
        project.name = _suggest_project_name(info.name);
        break;
      }
    }
  }
  EditorWindow* window = open_editor(std::move(project), std::nullopt, template_assets_dir(template_id));
  if (auto_apply_brand) {
    // The name is read from the window because the local project was moved from above. The same
    // folder goes to the editor and into the record, so that continue_guided_project later looks
    // where the project will be saved.
    const QString project_dir = _default_project_dir(window->project().name);
    window->controller<EditorBrandController>()->start_branded(project_dir);
    container_.campaign_state_service->set_guided_project(window->project().name, project_dir);
  }
  return window;
}

// Asks for a folder not yet in use, so a second project of the same name does not land in the
// first one's folder.
QString HomeWindow::_default_project_dir(const QString& project_name) const {
  return ProjectStore::unused_project_dir(container_.paths.projects_dir, project_name);
}

QString HomeWindow::_suggest_project_name(const QString& template_name) const {
  return branded_project_name(container_.brand_profile_service->load_profile(), template_name);
}

// Records a start under readable names and then refreshes what depends on it. An empty campaign id
// means a start without a campaign. Errors are not caught here; callers run it inside their own
// try.
void HomeWindow::_record_onboarding_template(const QString& template_id, const QString& campaign_id) {
  // The id serves as the name until the listing supplies a better one, so a template missing from
  // the list is still recorded. The campaign name below works the same way.
  QString template_name = template_id;
  for (const TemplateInfo& info : container_.template_service->list_templates()) {
    if (info.template_id == template_id) {
      template_name = info.name;
      break;
    }
  }
  QString campaign_name;
  if (!campaign_id.isEmpty()) {
    campaign_name = campaign_id;
    for (const CampaignDefinition& campaign : container_.campaign_state_service->load_campaigns()) {
      if (campaign.campaign_id == campaign_id) {
        campaign_name = campaign.name;
        break;
      }
    }
  }
  container_.campaign_state_service->record_template_start(template_id, template_name, campaign_id, campaign_name);
  after_template_start();
}

// Refreshes what reads the recorded starts. The template cards are among it because their listing
// is made with the progress, which has just changed.
void HomeWindow::after_template_start() {
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) {
    show_onboarding_status(*inputs);
    insights_->performance_summary()->setText(performance_summary_text(*inputs));
    insights_->recommendations().rebuild(*inputs);
    insights_->dashboard_cards().rebuild(dashboard_cards(*inputs));
    show_launch_guidance(*inputs);
    show_templates(*inputs);
    show_get_started_steps(*inputs);
    show_insights_state(*inputs);
  }
}

// Returns null when no editor was opened; the user has then already seen a message. The campaign
// is looked up by id at the click, since the button may be older than the latest edit of the
// campaigns.
EditorWindow* HomeWindow::start_campaign_quick_run(const QString& campaign_id) {
  std::optional<CampaignDefinition> campaign;
  try {
    for (const CampaignDefinition& candidate : container_.campaign_state_service->load_campaigns()) {
      if (candidate.campaign_id == campaign_id) {
        campaign = candidate;
        break;
      }
    }
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Campaign Quick Run Failed"), error_text(error));
    return nullptr;
  }
  // An id that is no longer there is no error, so it gets a notice instead of the failure box used
  // when the campaigns cannot be read.
  if (!campaign) {
    user_interaction().inform(this, tr("Campaign Quick Run"),
                              tr("That campaign definition is no longer available."));
    return nullptr;
  }
  try {
    // Recorded before the editor is made, so a progress record that cannot be written stops the
    // quick run before a window opens.
    _record_onboarding_template(campaign->template_id, campaign->campaign_id);
    return create_editor_from_template(campaign->template_id, true);
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Campaign Quick Run Failed"), error_text(error));
    return nullptr;
  }
}

// Finds the last campaign's id and leaves the rest to start_campaign_quick_run, which also handles
// a campaign deleted since then.
void HomeWindow::rerun_last_campaign() {
  QString campaign_id;
  try {
    campaign_id = container_.campaign_state_service->load_onboarding().last_campaign_definition_id;
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Re-Run Last Campaign"), error_text(error));
    return;
  }
  if (campaign_id.isEmpty()) {
    user_interaction().inform(this, tr("Re-Run Last Campaign"),
                              tr("No campaign has been started yet."));
    return;
  }
  start_campaign_quick_run(campaign_id);
}

// Empty when the template has no assets folder; open_editor then passes the editor an empty path.
std::optional<QString> HomeWindow::template_assets_dir(const QString& template_id) const {
  const QString assets =
      QDir(container_.template_service->templates_dir()).filePath(template_id + QStringLiteral("/assets"));
  return QFileInfo(assets).isDir() ? std::optional<QString>(assets) : std::nullopt;
}

void HomeWindow::_open_latest_export_folder() {
  QStringList outputs;
  try {
    outputs = container_.campaign_state_service->load_onboarding().last_export_outputs;
  } catch (const std::exception&) {
    // An unreadable progress record counts as no exports.
  }
  if (outputs.isEmpty()) {
    user_interaction().inform(this, tr("Open Latest Export Folder"),
                              tr("No exports are available yet."));
    return;
  }
  // The folder comes from the first output alone: "out/sale/post.png" opens "out/sale", even if
  // later outputs lie elsewhere.
  open_in_file_explorer(QFileInfo(outputs.first()).path(), this);
}

void HomeWindow::_open_projects_folder() { open_in_file_explorer(container_.paths.projects_dir, this); }

void HomeWindow::_show_ai_status() {
  QStringList lines{tr("Projects folder: ") + container_.paths.projects_dir,
                    tr("Models folder: ") + container_.paths.models_dir, QString()};
  // Each feature takes two lines, its state and name and then the indented detail, below the two
  // folders and a blank line.
  for (const AIFeatureRow& row : container_.ai_service->feature_rows()) {
    lines.append(QStringLiteral("%1: %2").arg(feature_state(row), row.feature));
    lines.append(QStringLiteral("  ") + row.detail);
  }
  user_interaction().inform(this, tr("AI Status"), lines.join(QLatin1Char('\n')));
}

void HomeWindow::_open_model_manager() {
  ModelManagerDialog dialog(*container_.model_manager, this);
  user_interaction().exec(dialog);
}

void HomeWindow::_show_about() { show_about_box(this); }

void HomeWindow::_choose_language() {
  const SettingsStore& settings = *container_.settings_store;
  LanguageDialog dialog(load_language_choice(settings), this);
  if (user_interaction().exec(dialog) != QDialog::Accepted) return;
  // Storing reports failure by its return value and not by an exception, so it is checked here.
  if (!store_language_choice(settings, dialog.chosen())) {
    user_interaction().warn(this, tr("Language"), tr("The language could not be saved in the settings file."));
  }
}

void HomeWindow::_open_qa() {
  QAChecklistDialog dialog(this);
  user_interaction().exec(dialog);
}

// Loading, editing and saving share one try, so each failure gets the same box and returns before
// the refresh. The refresh comes after the save because it reads the kit from storage again.
void HomeWindow::open_brand_profile() {
  try {
    BrandProfileDialog dialog(*container_.brand_profile_service, this);
    if (user_interaction().exec(dialog) != QDialog::Accepted) return;
    container_.brand_profile_service->save_profile(dialog.values());
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Brand Profile"), error_text(error));
    return;
  }
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) refresh_after_brand_change(*inputs);
}

void HomeWindow::_open_campaign_manager() {
  try {
    QList<QPair<QString, QString>> options;
    // The dialog gets pairs of id and name: the id is what a campaign refers to, the name is what
    // a person can read.
    for (const TemplateInfo& info : container_.template_service->list_templates())
      options.append({info.template_id, info.name});
    CampaignManagerDialog dialog(container_.campaign_state_service->load_campaigns(), options, this);
    if (user_interaction().exec(dialog) != QDialog::Accepted) return;
    container_.campaign_state_service->save_campaigns(dialog.values());
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Campaign Packs"), error_text(error));
    return;
  }
  // Reached only after a successful save; cancelling or failing returns earlier and leaves the
  // rows as they are.
  _refresh_campaign_quick_runs();
}

// The dialog shows the history as it was read when it opened. The callbacks send its commands back
// to this window, which opens the projects and does the exports.
void HomeWindow::_open_publish_history() {
  OnboardingProgress progress;
  try {
    progress = container_.campaign_state_service->load_onboarding();
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Publish History"), error_text(error));
    return;
  }
  PublishHistoryCallbacks callbacks;
  callbacks.open_project = [this](const QString& path) { open_project_from_path(path); };
  callbacks.reexport = [this](const QString& path) { reexport_project_from_path(path); };
  callbacks.exact_reexport = [this](const QString& path, const PublishHistoryPayload& payload) {
    // The payload is turned into a history entry and then into JSON, the form the editor's export
    // controller takes for repeating an export.
    reexport_history_payload_from_path(path, dump(history_entry(payload)));
  };
  callbacks.creator_studio = [this](const QStringList& outputs, const PublishHistoryPayload& payload) {
    send_history_payload_to_creator_studio(outputs, history_entry(payload));
  };
  PublishHistoryDialog dialog(progress.export_history, progress.campaign_clone_history, callbacks, this);
  user_interaction().exec(dialog);
}

// The folder list is refreshed by the section itself; the dashboard cards then need a fresh
// reading of their own.
void HomeWindow::refresh_export_folders() {
  export_section_->refresh();
  _refresh_dashboard_cards();
}

void HomeWindow::_refresh_dashboard_cards() {
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) {
    insights_->dashboard_cards().rebuild(dashboard_cards(*inputs));
  }
}

// Editors and dialogs save, export and change settings behind the home window's back;
// coming back to it shows everything as it now is.
void HomeWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The event comes both when the window gains and when it loses activation, and the check lets
  // only the gain through. Closing a dialog over this window counts as coming back too, so
  // refresh_all has to stand being run often.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) refresh_all();
}

void HomeWindow::_maybe_show_first_run_note() {
  const SettingsStore& settings = *container_.settings_store;
  Json data = settings.load();
  const auto seen = data.find("first_run_note_seen");
  // Only a stored true skips the note. A missing key or a value of another type shows it again,
  // and is_boolean() keeps get<bool>() from throwing on such a value.
  if (seen != data.end() && seen->is_boolean() && seen->get<bool>()) return;
  QStringList lines{
      tr("Projects are saved in:"),
      container_.paths.projects_dir,
      QString(),
      tr("AI models are stored in:"),
      container_.paths.models_dir,
      QString(),
      tr("Best first step:"),
      tr("- Set your Brand Profile"),
      tr("- Choose a Brand Ready template"),
      tr("- Use Quick Start Brand Project to auto-apply your branding"),
      tr("- Export once to finish your first-project checklist"),
      QString(),
  };
  // Lines about the AI tools are added after the fixed text, from the same feature rows that
  // _show_ai_status lists.
  lines += first_run_tool_lines(container_.ai_service->feature_rows());
  user_interaction().inform(this, tr("Welcome to Maquetra"), lines.join(QLatin1Char('\n')));
  // Reloaded so that nothing written while the note was open is lost.
  data = settings.load();
  data["first_run_note_seen"] = true;
  try {
    settings.save(data);
  } catch (const std::exception&) {
    // A settings file that cannot be written only means the note comes again next time.
  }
}

// Returns null when the recorded project could not be loaded, as the two re-export methods below
// do.
EditorWindow* HomeWindow::open_project_from_path(const QString& path) {
  return open_folder_editor(path, [&] {
    return load_recorded_project(*container_.project_service, this, path, tr("Reopen Project"));
  });
}

EditorWindow* HomeWindow::reexport_project_from_path(const QString& path) {
  EditorWindow* window = open_folder_editor(path, [&] {
    return load_recorded_project(*container_.project_service, this, path, tr("Re-Export"));
  });
  // The export runs in the editor's own controller, so it needs a window. Null means the project
  // was not loaded and there is nothing to export.
  if (window != nullptr) window->controller<EditorPublishingController>()->_quick_export_pack();
  return window;
}

EditorWindow* HomeWindow::reexport_history_payload_from_path(const QString& path, const Json& payload) {
  EditorWindow* window = open_folder_editor(path, [&] {
    return load_recorded_project(*container_.project_service, this, path, tr("Re-Export"));
  });
  // Unlike the quick export above, this repeats one earlier export with the settings in its
  // history payload.
  if (window != nullptr) window->controller<EditorPublishingController>()->_rerun_export_from_history(payload);
  return window;
}

// The way to an editor for a project that has a folder. The registry decides by folder whether a
// window must be made and calls back only then. An empty result from load means no window and
// gives null; an exception from it is left to the caller.
EditorWindow* HomeWindow::open_folder_editor(const QString& folder,
                                             const std::function<std::optional<ProjectModel>()>& load) {
  return container_.editor_registry->open(folder, [&]() -> EditorWindow* {
    std::optional<ProjectModel> project = load();
    return project ? open_editor(std::move(*project), folder, std::nullopt) : nullptr;
  });
}

EditorWindow* HomeWindow::open_editor(ProjectModel project, const std::optional<QString>& project_dir,
                                      const std::optional<QString>& asset_dir) {
  // The window registers itself (and so is watched here); closed, it is deleted and leaves
  // the registry.
  auto* window = new EditorWindow(EditorServices::from(container_), std::move(project),
                                  project_dir.value_or(QString()), asset_dir.value_or(QString()));
  // Besides deleting the editor on closing, this attribute is how the destructor recognises the
  // windows that go with the home window.
  window->setAttribute(Qt::WA_DeleteOnClose);
  bring_to_front(*window);
  return window;
}

void HomeWindow::_open_creator_studio() {
  const OnboardingProgress progress = container_.campaign_state_service->load_onboarding();
  // Outputs deleted or moved since the export are dropped, since the studio imports the files
  // themselves.
  QStringList candidates = existing_files(progress.last_export_outputs);
  // Walks the history from its last entry back and stops at the first run that still has files. If
  // the last run's files are gone but the one before it has two, those two are taken; if no run
  // has any, the list stays empty.
  for (auto run = progress.export_history.rbegin(); candidates.isEmpty() && run != progress.export_history.rend();
       ++run) {
    candidates = existing_files(run->outputs);
  }
  const QString project_name = progress.last_guided_project_name.isEmpty() ? tr("Maquetra Project")
                                                                            : progress.last_guided_project_name;
  const QString business = container_.brand_profile_service->load_profile().business_name;
  _open_creator_studio_from_outputs(
      candidates, project_name,
      business.isEmpty() ? tr("Turn recent branded exports into motion follow-ups for this brand")
                         : tr("Turn recent branded exports into motion follow-ups for %1").arg(business));
}

void HomeWindow::_open_creator_studio_from_outputs(const QStringList& outputs, const QString& project_name,
                                                   const QString& prompt) {
  try {
    // Held by a unique_ptr from the start, so an exception during the import destroys the
    // half-prepared window before the message appears.
    auto studio = std::make_unique<CreatorStudioWindow>(container_.paths);
    // Filtered here as well, because the exports section and the publish history pass their
    // recorded outputs unchecked. With none left the studio still opens, with a hint instead of an
    // import.
    const QStringList existing = existing_files(outputs);
    if (existing.isEmpty()) {
      studio->set_status_text(tr("No recent exports yet. Export a Maquetra graphic first, then reopen "
                                             "Creator Studio to import it automatically."));
    } else {
      studio->import_maquetra_assets(
          project_name, existing, prompt.isEmpty() ? tr("Motion follow-up for %1").arg(project_name) : prompt);
    }
    bring_to_front(*studio);
    // Handed to the home window's list last, as the studio would otherwise be destroyed when this
    // method returns.
    studio_windows_.push_back(std::move(studio));
  } catch (const std::exception& error) {
    // A studio folder that cannot be made or a picture that cannot be copied.
    user_interaction().critical(this, tr("Creator Studio Failed"), error_text(error));
  }
}

void HomeWindow::send_history_payload_to_creator_studio(const QStringList& outputs,
                                                         const ExportHistoryEntry& payload) {
  // Supplies a name when the payload's project path gives none: "spring-sale.png" suggests
  // "spring-sale", and without outputs a general name is used.
  const QString first_stem = outputs.isEmpty() ? QString() : QFileInfo(outputs.first()).completeBaseName();
  const QString fallback = first_stem.isEmpty() ? tr("Maquetra Project") : first_stem;
  _open_creator_studio_from_outputs(outputs, history_project_name(payload.project_path, fallback));
}

// Guidance for a new user: the launch progress, the next best action, the guided brand
// start and the rows of samples.

void HomeWindow::show_onboarding_status(const DashboardInputs& inputs) {
  insights_->onboarding_status()->setText(launch_progress_text(inputs.progress));
}

// Reads the records itself and may throw, so refresh_launch_guidance wraps it.
// show_launch_guidance works out the same state from inputs already read.
NextBestAction HomeWindow::_next_best_action_state() const {
  const BrandProfileService& brand = *container_.brand_profile_service;
  return next_best_action(container_.campaign_state_service->load_onboarding(), brand.load_profile(),
                          brand.completeness_score());
}

void HomeWindow::refresh_launch_guidance() {
  refresh_quietly([this] { show_next_best_action(_next_best_action_state()); });
}

void HomeWindow::show_launch_guidance(const DashboardInputs& inputs) {
  show_next_best_action(next_best_action(inputs.progress, inputs.brand, inputs.brand_score));
}

// The card's text and the stored action change together here, so the button does what the card
// says.
void HomeWindow::show_next_best_action(const NextBestAction& state) {
  get_started_->show_next_best_action(state);
  next_best_action_ = next_best_action_for(state);
}

std::function<void()> HomeWindow::next_best_action_for(const NextBestAction& state) {
  switch (state.kind) {
    case NextBestActionKind::BrandProfile:
      return [this] { open_brand_profile(); };
    case NextBestActionKind::GuidedBrandStart:
      return [this] { _start_guided_brand_project(); };
    case NextBestActionKind::ContinueGuided:
      return [this] { continue_guided_project(); };
    case NextBestActionKind::FavoriteTemplates:
      return [this] { _open_favorite_templates(); };
  }
  // Reached only for a value outside the listed kinds. The empty function is what
  // _run_next_best_action checks for.
  return {};
}

void HomeWindow::_run_next_best_action() {
  // A copy: the action refreshes the guidance, which replaces the stored one.
  const std::function<void()> action = next_best_action_;
  // Calling an empty std::function would throw, so a missing action makes the button do nothing.
  if (action) action();
}

// A name made of spaces counts as missing. The brand dialog is offered but not enforced: if it is
// cancelled, the guided start goes on with the kit as it is.
void HomeWindow::ask_for_business_name_when_missing() {
  bool missing = true;
  try {
    missing = container_.brand_profile_service->load_profile().business_name.trimmed().isEmpty();
  } catch (const std::exception&) {
    // An unreadable kit is edited like a missing one; the dialog reports it.
  }
  if (missing) open_brand_profile();
}

// The start without a template: it asks for one in the browser first. The overload below takes an
// id and is used by the tiles and the niche hubs.
void HomeWindow::_start_guided_brand_project() {
  ask_for_business_name_when_missing();
  TemplateBrowserDialog dialog(container_, this, true, tr("Brand Ready Templates"));
  if (user_interaction().exec(dialog) != QDialog::Accepted || !dialog.selected_template_id) return;
  start_branded_template(*dialog.selected_template_id);
}

void HomeWindow::_start_guided_brand_project(const QString& template_id) {
  ask_for_business_name_when_missing();
  start_branded_template(template_id);
}

// The shared end of both guided starts. The start is recorded without a campaign, and creating the
// editor with the brand then sets the guided project that continue_guided_project returns to.
void HomeWindow::start_branded_template(const QString& template_id) {
  try {
    _record_onboarding_template(template_id, QString());
    create_editor_from_template(template_id, true);
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Guided Start Failed"), error_text(error));
  }
}

// Three outcomes: no path recorded, a path that holds no project yet, or a project to open. The
// first two are ordinary states and get a notice; the error box is for records or projects that
// cannot be read.
void HomeWindow::continue_guided_project() {
  const QString title = tr("Continue Guided Project");
  try {
    const QString path = container_.campaign_state_service->load_onboarding().last_guided_project_path;
    if (path.trimmed().isEmpty()) {
      user_interaction().inform(this, title, tr("No guided project has been started yet."));
    } else if (!ProjectStore::holds_project(path)) {
      // A branded start records its folder before the first save writes the project there
      // (the brand's logo may already have made the folder itself).
      user_interaction().inform(this, title, tr("The last guided project folder could not be found yet."));
    } else {
      open_folder_editor(path, [&] { return container_.project_service->load_project(path); });
    }
  } catch (const std::exception& error) {
    user_interaction().critical(this, title, error_text(error));
  }
}

void HomeWindow::_open_favorite_templates() {
  TemplateBrowserDialog dialog(container_, this, false, tr("Favorite Templates"));
  // Selects by the shown text, so the translation of "Favorites" here has to match the dialog's
  // entry; a text not in the list changes nothing. The refresh then applies the choice before the
  // dialog appears.
  dialog.performance_filter()->setCurrentText(tr("Favorites"));
  dialog.refresh();
  user_interaction().exec(dialog);
}

void HomeWindow::show_sample_starters(const DashboardInputs& inputs) {
  onboarding_sections_->show_sample_starters(sample_starters(SAMPLE_STARTERS, inputs.templates, inputs.brand));
}

void HomeWindow::show_business_quick_starts(const DashboardInputs& inputs) {
  onboarding_sections_->show_business_quick_starts(business_quick_starts(inputs.templates));
}

// Takes no inputs, as the samples come from the service and do not depend on the user's kit.
void HomeWindow::_refresh_sample_brand_profiles() {
  onboarding_sections_->show_sample_brand_profiles(
      sample_brand_profiles(container_.brand_profile_service->sample_brand_profiles()));
}

void HomeWindow::show_sample_projects(const DashboardInputs& inputs) {
  onboarding_sections_->show_sample_projects(sample_projects(SAMPLE_PROJECTS, inputs.templates));
}

// Replaces the saved brand kit with a sample, refreshes the page and, if asked, opens the hub for
// the sample's kind of business. Refusing the question or a failed save ends it before anything is
// refreshed.
void HomeWindow::_apply_sample_brand_profile(const BrandProfile& profile, bool open_hub) {
  try {
    const QString question =
        sample_brand_replacement_question(container_.brand_profile_service->load_profile(), profile);
    // An empty question means there is nothing to ask about, so the sample is saved at once;
    // otherwise the user has to agree before the kit is overwritten.
    if (!question.isEmpty() && !user_interaction().ask(this, tr("Sample Brand Profile"), question)) return;
    container_.brand_profile_service->save_profile(profile);
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Sample Brand Profile Failed"), error_text(error));
    return;
  }
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) refresh_after_sample_brand(*inputs);
  // A profile without a business type has no hub to open, so the method ends after the refresh.
  if (open_hub && !profile.business_type.isEmpty()) {
    _open_niche_hub(profile.business_type, tr("%1 Hub").arg(business_type_title(profile.business_type)));
  }
}

// Opens the template browser narrowed to one business type and to brand ready templates. A
// template chosen there becomes a guided start, so it is recorded and branded, unlike one chosen
// in _new_from_template, which goes through open_template.
void HomeWindow::_open_niche_hub(const QString& business_type, const QString& title) {
  TemplateBrowserDialog dialog(container_, this, false, title);
  const int entry = dialog.business_type_filter()->findText(business_type);
  // A type the dialog does not list leaves its business filter as it was, and the brand filter
  // still applies.
  if (entry >= 0) dialog.business_type_filter()->setCurrentIndex(entry);
  dialog.brand_filter()->setCurrentText(tr("Brand Ready"));
  dialog.refresh();
  if (user_interaction().exec(dialog) != QDialog::Accepted || !dialog.selected_template_id) return;
  _start_guided_brand_project(*dialog.selected_template_id);
}

// Returns null after a message when the sample cannot be built. The editor gets no project folder,
// so the copy starts as an unsaved project with the template's assets.
EditorWindow* HomeWindow::open_sample_project(const SampleProject& sample) {
  try {
    // No brand and no recorded start: a sample shows a finished example as it ships.
    return open_editor(
        build_sample_project(sample, *container_.template_service, *container_.project_service), std::nullopt,
        template_assets_dir(sample.template_id));
  } catch (const std::exception& error) {
    user_interaction().critical(this, tr("Sample Project Failed"), error_text(error));
    return nullptr;
  }
}

}  // namespace maquetra
