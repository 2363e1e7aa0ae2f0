/*
 * Builds the scrolling start page, keeps its sections in step with the stored records, and opens
 * editors, dialogs and studio windows from it. A refresh reads the records once through
 * dashboard_inputs() and hands that value to the sections, so what is filled from it agrees; when
 * the read fails, the sections keep what they show. Clicks come back as callbacks, and every
 * editor started from here is created in open_editor(), which links the editor's signals to
 * refresh_all(). The constructor must build all sections before it fills them, because the refresh
 * functions use the labels and section objects without checking for null.
 */
#include "ui/utils/window_geometry.h"
#include "ui/windows/home_window.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>

#include "config/catalogues.h"
#include "creator_studio/services/creator_studio_session.h"
#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"
#include "services/dashboard_metrics.h"
#include "services/onboarding_guidance.h"
#include "services/project_service.h"
#include "services/template_service.h"
#include "storage/project_store.h"
#include "ui/container.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/tile_button.h"
#include "ui/windows/about_box.h"
#include "ui/windows/brand_profile_dialog.h"
#include "ui/windows/campaign_manager_dialog.h"
#include "ui/windows/creator_studio_window.h"
#include "ui/windows/editor_brand_controller.h"
#include "ui/windows/editor_pub_import_controller.h"
#include "ui/windows/editor_publishing_controller.h"
#include "ui/windows/editor_window.h"
#include "ui/windows/home_dashboard_cards.h"
#include "ui/windows/home_export_section.h"
#include "ui/windows/home_recommendation_sections.h"
#include "ui/windows/home_onboarding_sections.h"
#include "ui/windows/model_manager_dialog.h"
#include "ui/windows/new_project_dialog.h"
#include "ui/windows/publish_history_dialog.h"
#include "ui/windows/qa_checklist_dialog.h"
#include "ui/windows/template_browser_dialog.h"

namespace maquetra {

namespace {

const QString kSummaryStyle = QStringLiteral("color: #475569; font-size: 12px;");
// Data slots of a recent-projects row: the folder path and the stored name. The name has its own
// slot because the row's text joins it with the path and shows "Untitled" for an empty one, so it
// could not be read back from the text.
constexpr int kRecentRole = Qt::UserRole;
constexpr int kRecentNameRole = Qt::UserRole + 1;

// Takes the exception text as UTF-8, so file names with accents in a message stay readable in the
// error box.
QString error_text(const std::exception& error) { return QString::fromUtf8(error.what()); }

// Runs a rebuild that reads the stored records; when they cannot be read, what was shown
// stays, and the command that reads them for real reports the problem.
void refresh_quietly(const std::function<void()>& rebuild) {
  try {
    rebuild();
  } catch (const std::exception&) {
  }
}

// A row of plain buttons that wraps onto further lines when the window is narrow.
FlowLayout* add_button_row(QVBoxLayout& column) {
  // The row has no parent here; adding it to the column hands it to the widget the column lays
  // out. Callers get the layout and reach the row itself through parentWidget(), for instance to
  // name it.
  auto* row = new QWidget;
  auto* layout = new FlowLayout(row, 6);
  column.addWidget(row);
  return layout;
}

}  // namespace

HomeWindow::HomeWindow(Container& container, QWidget* parent) : QWidget(parent), container_(container) {
  setWindowTitle(QStringLiteral("Maquetra"));
  resize_within_screen(*this, QSize(1100, 700));

  // The column is far taller than the window: it scrolls as a whole.
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(24, 16, 24, 16);
  auto* scroll = new QScrollArea;
  // The content follows the width of the window, and with the horizontal bar off the button rows
  // wrap onto more lines instead of running out sideways.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);

  // Shared by the quick runs, brand ready, favorites and recommendation sections, so a tile starts
  // the same kind of project wherever it is shown. The first lambda passes an id and so picks the
  // overload of _start_guided_brand_project() that skips the template browser.
  const RecommendationActions tile_actions{[this](const QString& id) { _start_guided_brand_project(id); },
                                           [this](const QString& id) { _start_campaign_quick_run(id); },
                                           [this] { _open_favorite_templates(); }};
  // Each step from here on appends to the same column, so the order of these calls is the order on
  // the page. The dashboard cards, for example, come above the action bar only because they are
  // built before it.
  build_header(*column);
  build_dashboard_labels(*column);
  dashboard_cards_ = std::make_unique<DashboardCardsRow>(
      *column, DashboardCardsRow::Actions{[this] { _open_campaign_manager(); }, [this] { _open_publish_history(); },
                                          [this] { _show_templates(); }});
  build_action_bar(*column);
  campaign_runs_ = std::make_unique<CampaignQuickRunsSection>(*column, tile_actions);
  export_section_ =
      std::make_unique<RecentExportsSection>(*column, *container_.campaign_state_service,
                                             RecentExportsSection::Actions{
                                                 [this](const QString& path) { open_in_file_explorer(path, this); },
                                                 [this](const QString& output, const QString& project_name) {
                                                   _open_creator_studio_from_outputs({output}, project_name);
                                                 },
                                                 [this] { _refresh_export_folders(); },
                                             });
  brand_ready_ = std::make_unique<BrandReadyQuickPicksSection>(*column, tile_actions);
  onboarding_sections_ = std::make_unique<HomeOnboardingSections>(
      *column, HomeOnboardingSections::Actions{
                   [this](const QString& template_id) { _start_guided_brand_project(template_id); },
                   [this](const QString& type) { _open_niche_hub(type, business_quick_start_label(type)); },
                   [this](const QString& business_name) {
                     // The tile hands over only a business name, so the full profile is looked up
                     // again among the samples. The first match wins, which means samples need
                     // distinct business names, and a name that is not found does nothing.
                     for (const BrandProfile& sample : container_.brand_profile_service->sample_brand_profiles()) {
                       if (sample.business_name != business_name) continue;
                       _apply_sample_brand_profile(sample);
                       return;
                     }
                   },
                   [this](const QString& project_id) {
                     // An id that matches no sample gives a null pointer, and the click is then
                     // ignored.
                     if (const SampleProject* sample = find_sample_project(project_id)) _open_sample_project(*sample);
                   },
               });
  favorites_ = std::make_unique<FavoriteTemplatesSection>(*column, tile_actions);
  recommendations_ = std::make_unique<RecommendedTemplateSections>(*column, tile_actions);
  build_quick_formats(*column);
  build_recent_projects(*column);

  // When the records cannot be read, the labels and rows stay as they were built and the window
  // still opens.
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) {
    set_dashboard_labels(*inputs);
    fill_sections(*inputs);
  }
  // Must follow the building of all sections: besides filling the recent list it calls
  // refresh_after_recents(), which writes to labels, rows and cards.
  _load_recents();
  // Comes last so that the page is already filled while the note waits for the user.
  _maybe_show_first_run_note();
}

// The editors still open go with the home window, and so do the studio windows. They no
// longer report back to it on their way out.
HomeWindow::~HomeWindow() {
  // Both loops are needed. Deleting an editor emits destroyed, whose handler erases from
  // editor_windows_ and calls refresh_all(); if it were still connected, the second loop would
  // lose entries under its iterator and a half-destroyed home window would refresh itself.
  // disconnect(this) cuts both links made in open_editor().
  for (const QPointer<EditorWindow>& window : editor_windows_) {
    if (window) window->disconnect(this);
  }
  // An editor that is already gone leaves a null pointer here, and deleting null does nothing.
  for (const QPointer<EditorWindow>& window : editor_windows_) delete window.data();
}

// --- Refresh choreography: one function per occasion, each section in its order ---

std::optional<DashboardInputs> HomeWindow::dashboard_inputs() const {
  // An empty result tells the caller to leave the page as it is. No message is shown, because
  // refresh_all() comes through here each time the window is activated and a box would return just
  // as often.
  try {
    return load_dashboard_inputs(*container_.campaign_state_service, *container_.brand_profile_service,
                                 *container_.template_service);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Every section, top to bottom, once the column is built.
void HomeWindow::fill_sections(const DashboardInputs& inputs) {
  // Uses the one value read by the caller, so a change to the records during the pass cannot make
  // the rows filled from it disagree.
  campaign_runs_->rebuild(inputs);
  export_section_->refresh(inputs.progress);
  brand_ready_->rebuild(inputs);
  show_sample_starters(inputs);
  show_business_quick_starts(inputs);
  // Takes no inputs because the sample profiles come straight from the brand profile service and
  // depend on neither the progress nor the user's own brand.
  _refresh_sample_brand_profiles();
  show_sample_projects(inputs);
  favorites_->rebuild(inputs);
  recommendations_->rebuild(inputs);
  dashboard_cards_->rebuild(dashboard_cards(inputs));
  show_launch_guidance(inputs);
}

// What reads the progress again after the recent projects were loaded.
void HomeWindow::refresh_after_recents(const DashboardInputs& inputs) {
  // Narrower than fill_sections(): the campaign runs, favorites, brand ready picks and sample
  // projects keep what they show.
  show_onboarding_status(inputs);
  brand_score_->setText(brand_score_text(inputs.brand_score));
  performance_summary_->setText(performance_summary_text(inputs));
  export_section_->refresh(inputs.progress);
  show_sample_starters(inputs);
  recommendations_->rebuild(inputs);
  dashboard_cards_->rebuild(dashboard_cards(inputs));
  show_launch_guidance(inputs);
}

// What reads the brand kit, after it was saved in the brand profile dialog. The
// performance summary does not.
void HomeWindow::refresh_after_brand_change(const DashboardInputs& inputs) {
  // The summary is made from the brand in `inputs`, not from another read, so it matches the score
  // and the rows refreshed with it.
  brand_summary_->setText(container_.brand_profile_service->summary_text(inputs.brand));
  show_onboarding_status(inputs);
  brand_score_->setText(brand_score_text(inputs.brand_score));
  niche_analytics_->setText(niche_analytics_text(inputs));
  refresh_rows_of_the_brand(inputs);
}

// What reads the brand kit, after a sample brand profile replaced it.
void HomeWindow::refresh_after_sample_brand(const DashboardInputs& inputs) {
  // Differs from refresh_after_brand_change() in two lines: the performance summary is updated
  // here, and the launch status line is left alone. The next best action still follows the new
  // brand, through the shared refresh_rows_of_the_brand().
  brand_summary_->setText(container_.brand_profile_service->summary_text(inputs.brand));
  brand_score_->setText(brand_score_text(inputs.brand_score));
  performance_summary_->setText(performance_summary_text(inputs));
  niche_analytics_->setText(niche_analytics_text(inputs));
  refresh_rows_of_the_brand(inputs);
}

// The rows that follow the brand kit's business type, and the guidance, in their order.
void HomeWindow::refresh_rows_of_the_brand(const DashboardInputs& inputs) {
  campaign_runs_->rebuild(inputs);
  dashboard_cards_->rebuild(dashboard_cards(inputs));
  show_sample_starters(inputs);
  show_business_quick_starts(inputs);
  show_sample_projects(inputs);
  recommendations_->rebuild(inputs);
  show_launch_guidance(inputs);
}

// Runs when the window is activated, when an editor reports changed records and when an editor is
// destroyed. It can therefore run many times in a row and must stay repeatable and free of
// dialogs.
void HomeWindow::refresh_all() {
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) {
    brand_summary_->setText(container_.brand_profile_service->summary_text(inputs->brand));
    set_dashboard_labels(*inputs);
    fill_sections(*inputs);
  }
  // Outside the condition because the recent list has its own store and can be shown even when the
  // dashboard records cannot be read. _load_recents() would be the wrong call here: it reads the
  // inputs a second time and redoes sections that were just filled.
  load_recent_rows();
}

// The labels above the dashboard cards: brand score, launch progress, performance summary
// and niche analytics.
void HomeWindow::set_dashboard_labels(const DashboardInputs& inputs) {
  brand_score_->setText(brand_score_text(inputs.brand_score));
  show_onboarding_status(inputs);
  performance_summary_->setText(performance_summary_text(inputs));
  niche_analytics_->setText(niche_analytics_text(inputs));
}

void HomeWindow::_refresh_campaign_quick_runs() {
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) {
    campaign_runs_->rebuild(*inputs);
    dashboard_cards_->rebuild(dashboard_cards(*inputs));
  }
}

void HomeWindow::build_header(QVBoxLayout& column) {
  column.addWidget(
      make_label(QStringLiteral("Maquetra"), QStringLiteral("font-size: 28px; font-weight: 700;")));
  column.addWidget(make_label(QStringLiteral("Local-first studio for small-business promos, socials, flyers, "
                                             "menu specials, and campaign graphics."),
                              QStringLiteral("color: #666;")));
  column.addWidget(
      make_label(QStringLiteral("Create small-business promos and multi-size content packs from one "
                                "guided brand-first workflow."),
                 QStringLiteral("color: #0F172A; font-size: 13px; font-weight: 600;")));
  // Filled while building, unlike the score, performance and niche labels, which stay empty until
  // the inputs are read. The brand line can thus appear even when the templates or the progress
  // are unreadable.
  brand_summary_ = make_label(brand_summary(), QStringLiteral("color: #4b5563; font-size: 12px;"));
  brand_summary_->setObjectName(QStringLiteral("brandSummaryLabel"));
  column.addWidget(brand_summary_);
  brand_score_ = make_label(QString(), QStringLiteral("color: #0f766e; font-size: 12px;"));
  brand_score_->setObjectName(QStringLiteral("brandScoreLabel"));
  column.addWidget(brand_score_);
  column.addWidget(make_label(QStringLiteral("Best v1 path: save your brand, choose a Brand Ready template, "
                                             "replace placeholders, then export a campaign pack."),
                              QStringLiteral("color: #7c3aed; font-size: 12px;")));
  column.addWidget(make_label(QStringLiteral("Milestones: 1) Brand ready  2) Template chosen  3) Content "
                                             "customized  4) Export pack ready"),
                              kSummaryStyle));
  // Until the first refresh the button leads to the brand kit, the first step of the path.
  next_best_action_ = [this] { _open_brand_profile(); };
  // The button is tied to _run_next_best_action() and not to the action itself, because every
  // refresh of the guidance may put another function into next_best_action_.
  launch_guidance_ = std::make_unique<LaunchGuidanceLines>(column, [this] { _run_next_best_action(); });
}

void HomeWindow::build_dashboard_labels(QVBoxLayout& column) {
  performance_summary_ = make_label(QString(), kSummaryStyle);
  performance_summary_->setObjectName(QStringLiteral("performanceSummaryLabel"));
  column.addWidget(performance_summary_);
  niche_analytics_ = make_label(QString(), kSummaryStyle);
  niche_analytics_->setObjectName(QStringLiteral("nicheAnalyticsLabel"));
  column.addWidget(niche_analytics_);
}

void HomeWindow::build_action_bar(QVBoxLayout& column) {
  struct Action {
    const char* caption;
    void (HomeWindow::*run)();
  };
  // One line per button, shown in this order. _start_guided_brand_project has two overloads; the
  // type of `run` selects the one without an argument, which lets the user choose a template
  // first.
  static const Action kActions[] = {
      {"Quick Start Brand Project", &HomeWindow::_start_guided_brand_project},
      {"Re-Run Last Campaign", &HomeWindow::_rerun_last_campaign},
      {"Open Latest Export Folder", &HomeWindow::_open_latest_export_folder},
      {"Continue Guided Project", &HomeWindow::_continue_guided_project},
      {"New Project", &HomeWindow::_new_project},
      {"New from Template", &HomeWindow::_new_from_template},
      {"Browse Templates", &HomeWindow::_show_templates},
      {"Brand Profile", &HomeWindow::_open_brand_profile},
      {"Campaign Packs", &HomeWindow::_open_campaign_manager},
      {"Publish History", &HomeWindow::_open_publish_history},
      {"Creator Studio", &HomeWindow::_open_creator_studio},
      {"AI Status", &HomeWindow::_show_ai_status},
      {"Model Manager", &HomeWindow::_open_model_manager},
      {"Open Projects Folder", &HomeWindow::_open_projects_folder},
      {"QA Checklist", &HomeWindow::_open_qa},
      {"About Maquetra", &HomeWindow::_show_about},
  };
  column.addSpacing(8);
  FlowLayout* bar = add_button_row(column);
  bar->parentWidget()->setObjectName(QStringLiteral("actionBar"));
  for (const Action& action : kActions) {
    auto* button = new QPushButton(QString::fromLatin1(action.caption));
    // The handlers take no parameters, so Qt drops the checked flag that clicked carries.
    connect(button, &QPushButton::clicked, this, action.run);
    bar->addWidget(button);
  }
}

void HomeWindow::build_quick_formats(QVBoxLayout& column) {
  column.addWidget(make_section_heading(QStringLiteral("Quick Formats")));
  FlowLayout* row = add_button_row(column);
  row->parentWidget()->setObjectName(QStringLiteral("quickFormats"));
  // A preset of 1080 by 1920 gives a button with its name on the first line and "1080×1920" on the
  // second. The click handler holds its own copy of the preset, because it runs long after the
  // loop variable is gone.
  for (const CanvasSize& preset : DEFAULT_CANVAS_PRESETS) {
    auto* button = new QPushButton(
        QStringLiteral("%1\n%2\u00D7%3").arg(preset.name).arg(preset.width).arg(preset.height));
    connect(button, &QPushButton::clicked, this,
            [this, preset] { _launch_editor(preset.name, preset.width, preset.height); });
    row->addWidget(button);
  }
}

void HomeWindow::build_recent_projects(QVBoxLayout& column) {
  column.addWidget(make_section_heading(QStringLiteral("Recent Projects")));
  recent_list_ = new QListWidget;
  recent_list_->setMinimumHeight(220);
  // The record is rebuilt from the two data slots of the row, not from its visible text.
  connect(recent_list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    _open_recent({item->data(kRecentNameRole).toString(), item->data(kRecentRole).toString()});
  });
  // The stretch factor gives the list the spare height of the column; the minimum set above keeps
  // it usable when there is none.
  column.addWidget(recent_list_, 1);
}

QString HomeWindow::brand_summary() const {
  try {
    return container_.brand_profile_service->summary_text();
  } catch (const std::exception&) {
    // A stored brand kit that cannot be read leaves the summary empty rather than the window.
    return QString();
  }
}

// A closed editor is deleted a little later than it closes, so for a while its pointer is still
// valid. Checking is_closed() besides the null test keeps such a window out of the result.
QList<EditorWindow*> HomeWindow::editor_windows() const {
  QList<EditorWindow*> windows;
  for (const QPointer<EditorWindow>& window : editor_windows_) {
    if (window && !window->is_closed()) windows.append(window.data());
  }
  return windows;
}

// Walks over the list returned by editor_windows(), a separate copy, so entries that leave
// editor_windows_ during the loop do no harm. It stops at the first editor that refuses: with
// three open and the second refusing, the first is already closed and the third is untouched.
bool HomeWindow::close_editors() {
  for (EditorWindow* window : editor_windows()) {
    if (!window->close()) return false;
  }
  return true;
}

void HomeWindow::_new_project() {
  NewProjectDialog dialog(this);
  if (user_interaction().exec(dialog) != QDialog::Accepted) return;
  const NewProjectValues values = dialog.values();
  _launch_editor(values.name, values.width, values.height);
}

void HomeWindow::_launch_editor(const QString& name, int width, int height) {
  try {
    // The two empty options mean that the project has no folder yet and no asset folder of its own
    // to read from.
    open_editor(container_.project_service->new_project(name, width, height), std::nullopt, std::nullopt);
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("New Project Failed"), error_text(error));
  }
}

// Fills the list first and then refreshes what depends on the progress. refresh_all() calls
// load_recent_rows() directly instead, since it has already refreshed the rest.
void HomeWindow::_load_recents() {
  load_recent_rows();
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) refresh_after_recents(*inputs);
}

void HomeWindow::load_recent_rows() {
  recent_list_->clear();
  for (const RecentProject& record : container_.recent_store->existing()) {
    const QString name = record.name.isEmpty() ? QStringLiteral("Untitled") : record.name;
    // Giving the list as parent also adds the item to it. The two-argument arg() fills both places
    // in one pass, so a project name that contains "%2" is shown as it is.
    auto* item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(name, record.path), recent_list_);
    item->setData(kRecentRole, record.path);
    // Stores the name as recorded, possibly empty, and not the "Untitled" shown in its place.
    item->setData(kRecentNameRole, record.name);
    item->setToolTip(record.path);
  }
}

// Only the path of the record is used, which is why open_project_folder() can pass one without a
// name. Errors thrown while loading pass through open_folder_editor() and end in the box here.
void HomeWindow::_open_recent(const RecentProject& record) {
  try {
    open_folder_editor(record.path, [&] { return container_.project_service->load_project(record.path); });
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Open Failed"), error_text(error));
  }
}

void HomeWindow::open_project_folder(const QString& folder) { _open_recent({QString(), folder}); }

void HomeWindow::open_publisher_file(const QString& path) {
  // A file that is not a Publisher file gets its box before any window opens.
  if (!preview_publisher_file(this, path)) return;
  EditorWindow* editor = nullptr;
  try {
    // The file name without its last suffix becomes the project name: "Summer.sale.pub" gives
    // "Summer.sale".
    editor = open_editor(container_.project_service->new_project(QFileInfo(path).completeBaseName(),
                                                                 DEFAULT_PAGE_WIDTH, DEFAULT_PAGE_HEIGHT),
                         std::nullopt, std::nullopt);
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("New Project Failed"), error_text(error));
    return;
  }
  // An import that reports failure closes the editor again, so no empty project is left open. On
  // success the editor stays, still without a project folder.
  if (!import_publisher_file(editor->context(), path)) editor->close();
}

// Only shows the browser; its result is not used here. _new_from_template() is the command that
// opens the chosen template.
void HomeWindow::_show_templates() {
  TemplateBrowserDialog dialog(container_, this);
  user_interaction().exec(dialog);
}

void HomeWindow::_new_from_template() {
  TemplateBrowserDialog dialog(container_, this);
  // Accepting without a selected template counts as a cancel, so the id below is present whenever
  // it is read.
  if (user_interaction().exec(dialog) != QDialog::Accepted || !dialog.selected_template_id) return;
  try {
    _create_editor_from_template(*dialog.selected_template_id);
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Template Open Failed"), error_text(error));
  }
}

// Throws when the template cannot be loaded or turned into a project, so callers wrap it and show
// the box that suits their command. Without auto_apply_brand the project keeps the name from the
// template's JSON, gets no branding and is not recorded as the guided project.
EditorWindow* HomeWindow::_create_editor_from_template(const QString& template_id, bool auto_apply_brand) {
  const TemplateService& templates = *container_.template_service;
  ProjectModel project = container_.project_service->create_project_from_json(
      templates.load_template_project_json(template_id).toUtf8());
  if (auto_apply_brand) {
    // Looks up the display name of the template, from which the branded project name is made. If
    // the id is not listed, the name in the JSON stays.
    for (const TemplateInfo& info : templates.list_templates()) {
      if (info.template_id == template_id) {
        project.name = _suggest_project_name(info.name);
        break;
      }
    }
  }
  // Even a branded project is opened without a project folder; the folder worked out below goes to
  // the brand controller and the progress record. The template's own assets folder is passed so
  // that its pictures can be found before anything is saved.
  EditorWindow* window = open_editor(std::move(project), std::nullopt, template_assets_dir(template_id));
  if (auto_apply_brand) {
    // The name is read from the window because `project` was moved into it and must not be used
    // any more.
    const QString project_dir = _default_project_dir(window->project().name);
    window->controller<EditorBrandController>()->start_branded(project_dir);
    // Recorded after the branding, so when start_branded() throws, the previous guided project
    // stays the one to continue.
    container_.campaign_state_service->set_guided_project(window->project().name, project_dir);
  }
  return window;
}

QString HomeWindow::_default_project_dir(const QString& project_name) const {
  return ProjectStore::unused_project_dir(container_.paths.projects_dir, project_name);
}

QString HomeWindow::_suggest_project_name(const QString& template_name) const {
  return branded_project_name(container_.brand_profile_service->load_profile(), template_name);
}

// Both names start out as the ids and are replaced when a matching entry is found, so the record
// has something to show even for a template or campaign that is no longer listed. An empty
// campaign id means a start outside a campaign and leaves both campaign fields empty. Errors are
// left to the callers, which run this inside their own try blocks.
void HomeWindow::_record_onboarding_template(const QString& template_id, const QString& campaign_id) {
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

void HomeWindow::after_template_start() {
  // Updates only what follows from the new start: status, performance summary, recommendations,
  // cards and guidance. The start itself is already stored, so a failed read here changes nothing
  // but the display.
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) {
    show_onboarding_status(*inputs);
    performance_summary_->setText(performance_summary_text(*inputs));
    recommendations_->rebuild(*inputs);
    dashboard_cards_->rebuild(dashboard_cards(*inputs));
    show_launch_guidance(*inputs);
  }
}

// Returns the new editor, or null after telling the user why there is none. Loading the
// definitions and starting the project have separate try blocks, so that a campaign that is merely
// missing gets a plain notice and not an error box.
EditorWindow* HomeWindow::_start_campaign_quick_run(const QString& campaign_id) {
  std::optional<CampaignDefinition> campaign;
  try {
    for (const CampaignDefinition& candidate : container_.campaign_state_service->load_campaigns()) {
      if (candidate.campaign_id == campaign_id) {
        // A copy, so the campaign does not depend on the loaded list after the loop has ended.
        campaign = candidate;
        break;
      }
    }
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Campaign Quick Run Failed"), error_text(error));
    return nullptr;
  }
  // Can happen when the definition was removed after its tile was drawn, or after it was
  // remembered as the last campaign that _rerun_last_campaign() asks for.
  if (!campaign) {
    user_interaction().inform(this, QStringLiteral("Campaign Quick Run"),
                              QStringLiteral("That campaign definition is no longer available."));
    return nullptr;
  }
  try {
    // Recording comes first, so an error while writing the progress ends the run before a window
    // is opened.
    _record_onboarding_template(campaign->template_id, campaign->campaign_id);
    return _create_editor_from_template(campaign->template_id, true);
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Campaign Quick Run Failed"), error_text(error));
    return nullptr;
  }
}

// Only the id of the last campaign is remembered. The definition is loaded again by
// _start_campaign_quick_run(), so changes made to the campaign since then apply to the new run.
void HomeWindow::_rerun_last_campaign() {
  QString campaign_id;
  try {
    campaign_id = container_.campaign_state_service->load_onboarding().last_campaign_definition_id;
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Re-Run Last Campaign"), error_text(error));
    return;
  }
  if (campaign_id.isEmpty()) {
    user_interaction().inform(this, QStringLiteral("Re-Run Last Campaign"),
                              QStringLiteral("No campaign has been started yet."));
    return;
  }
  _start_campaign_quick_run(campaign_id);
}

// For a template "sale" this checks "sale/assets" under the templates folder. Without such a
// folder the result is empty, open_editor() passes on an empty path, and the editor falls back to
// its default asset folder.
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
    user_interaction().inform(this, QStringLiteral("Open Latest Export Folder"),
                              QStringLiteral("No exports are available yet."));
    return;
  }
  // Opens the folder that holds the first output: "/exports/run1/a.png" opens "/exports/run1". If
  // one export wrote into several folders, only that of its first file is shown.
  open_in_file_explorer(QFileInfo(outputs.first()).path(), this);
}

void HomeWindow::_open_projects_folder() { open_in_file_explorer(container_.paths.projects_dir, this); }

void HomeWindow::_show_ai_status() {
  // The empty entry makes a blank line between the folders and the features. Each feature then
  // takes two lines, its state with its name and below that the indented detail.
  QStringList lines{QStringLiteral("Projects folder: ") + container_.paths.projects_dir,
                    QStringLiteral("Models folder: ") + container_.paths.models_dir, QString()};
  for (const AIFeatureRow& row : container_.ai_service->feature_rows()) {
    lines.append(QStringLiteral("%1: %2").arg(
        row.available ? QStringLiteral("Ready") : QStringLiteral("Needs setup"), row.feature));
    lines.append(QStringLiteral("  ") + row.detail);
  }
  user_interaction().inform(this, QStringLiteral("AI Status"), lines.join(QLatin1Char('\n')));
}

void HomeWindow::_open_model_manager() {
  ModelManagerDialog dialog(*container_.model_manager, this);
  user_interaction().exec(dialog);
}

void HomeWindow::_show_about() { show_about_box(this); }

void HomeWindow::_open_qa() {
  QAChecklistDialog dialog(this);
  user_interaction().exec(dialog);
}

// Making the dialog, running it and saving share one try block, so an error in any of them ends in
// the same box and returns before the refresh. The refresh reads the stored profile again and so
// shows what was really saved.
void HomeWindow::_open_brand_profile() {
  try {
    BrandProfileDialog dialog(*container_.brand_profile_service, this);
    if (user_interaction().exec(dialog) != QDialog::Accepted) return;
    container_.brand_profile_service->save_profile(dialog.values());
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Brand Profile"), error_text(error));
    return;
  }
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) refresh_after_brand_change(*inputs);
}

void HomeWindow::_open_campaign_manager() {
  try {
    QList<QPair<QString, QString>> options;
    // The pairs give the dialog the template ids to store together with the names to display.
    for (const TemplateInfo& info : container_.template_service->list_templates())
      options.append({info.template_id, info.name});
    CampaignManagerDialog dialog(container_.campaign_state_service->load_campaigns(), options, this);
    if (user_interaction().exec(dialog) != QDialog::Accepted) return;
    // What the dialog returns replaces the whole stored list, while a cancel leaves the list
    // untouched. The rows are then rebuilt from the records as saved.
    container_.campaign_state_service->save_campaigns(dialog.values());
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Campaign Packs"), error_text(error));
    return;
  }
  _refresh_campaign_quick_runs();
}

// The progress is read once, before the dialog opens, and the dialog works on that history. An
// unreadable record is reported here, because an empty history would look as if nothing had ever
// been exported.
void HomeWindow::_open_publish_history() {
  OnboardingProgress progress;
  try {
    progress = container_.campaign_state_service->load_onboarding();
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Publish History"), error_text(error));
    return;
  }
  PublishHistoryCallbacks callbacks;
  callbacks.open_project = [this](const QString& path) { _open_project_from_path(path); };
  callbacks.reexport = [this](const QString& path) { _reexport_project_from_path(path); };
  // The two payload callbacks pass the entry on in different forms: the repeated export takes it
  // as JSON, which goes on to the editor's publishing controller, while the studio path takes the
  // history entry itself.
  callbacks.exact_reexport = [this](const QString& path, const PublishHistoryPayload& payload) {
    _reexport_history_payload_from_path(path, dump(history_entry(payload)));
  };
  callbacks.creator_studio = [this](const QStringList& outputs, const PublishHistoryPayload& payload) {
    _send_history_payload_to_creator_studio(outputs, history_entry(payload));
  };
  PublishHistoryDialog dialog(progress.export_history, progress.campaign_clone_history, callbacks, this);
  user_interaction().exec(dialog);
}

void HomeWindow::_refresh_export_folders() {
  export_section_->refresh();
  _refresh_dashboard_cards();
}

void HomeWindow::_refresh_dashboard_cards() {
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) dashboard_cards_->rebuild(dashboard_cards(*inputs));
}

// Editors and dialogs save, export and change settings behind the home window's back;
// coming back to it shows everything as it now is.
void HomeWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // ActivationChange is sent both when the window gains and when it loses the focus;
  // isActiveWindow() lets only the gain through. Since closing a dialog activates this window
  // again, a refresh also follows dialogs that do not ask for one.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) refresh_all();
}

void HomeWindow::_maybe_show_first_run_note() {
  const SettingsStore& settings = *container_.settings_store;
  Json data = settings.load();
  const auto seen = data.find("first_run_note_seen");
  // Only a stored boolean true counts as seen. The type is checked before get<bool>(), which
  // throws for another type, so a missing or odd value simply shows the note again and is then
  // overwritten.
  if (seen != data.end() && seen->is_boolean() && seen->get<bool>()) return;
  const QStringList lines{
      QStringLiteral("Projects are saved in:"),
      container_.paths.projects_dir,
      QString(),
      QStringLiteral("AI models are stored in:"),
      container_.paths.models_dir,
      QString(),
      QStringLiteral("Best first step:"),
      QStringLiteral("- Set your Brand Profile"),
      QStringLiteral("- Choose a Brand Ready template"),
      QStringLiteral("- Use Quick Start Brand Project to auto-apply your branding"),
      QStringLiteral("- Export once to finish your first-project checklist"),
      QString(),
      QStringLiteral("Works immediately:"),
      QStringLiteral("- Upscale 2x"),
      QString(),
      QStringLiteral("Needs extra setup:"),
      QStringLiteral("- Remove Background: install the background-removal component and ONNX Runtime"),
      QStringLiteral("- Upscale Model: install an ONNX model in Model Manager"),
  };
  user_interaction().inform(this, QStringLiteral("Welcome to Maquetra"), lines.join(QLatin1Char('\n')));
  // Reloaded so that nothing written while the note was open is lost.
  data = settings.load();
  // Sets this one key and writes the rest of the settings back as just loaded.
  data["first_run_note_seen"] = true;
  try {
    settings.save(data);
  } catch (const std::exception&) {
    // A settings file that cannot be written only means the note comes again next time.
  }
}

EditorWindow* HomeWindow::_open_project_from_path(const QString& path) {
  // load_recorded_project() gets this window and a title for what it has to tell the user. When it
  // returns no project, no editor is opened and the result is null.
  return open_folder_editor(path, [&] {
    return load_recorded_project(*container_.project_service, this, path, QStringLiteral("Reopen Project"));
  });
}

EditorWindow* HomeWindow::_reexport_project_from_path(const QString& path) {
  EditorWindow* window = open_folder_editor(path, [&] {
    return load_recorded_project(*container_.project_service, this, path, QStringLiteral("Re-Export"));
  });
  // The export needs the editor window because the publishing controller belongs to it. Null means
  // that no project was opened, and then there is nothing to export.
  if (window != nullptr) window->controller<EditorPublishingController>()->_quick_export_pack();
  return window;
}

EditorWindow* HomeWindow::_reexport_history_payload_from_path(const QString& path, const Json& payload) {
  EditorWindow* window = open_folder_editor(path, [&] {
    return load_recorded_project(*container_.project_service, this, path, QStringLiteral("Re-Export"));
  });
  // Like _reexport_project_from_path(), but the controller repeats the recorded export given in
  // `payload` instead of running its quick pack.
  if (window != nullptr) window->controller<EditorPublishingController>()->_rerun_export_from_history(payload);
  return window;
}

// Opens go through the registry by folder, and the project is loaded only if the registry calls
// the factory. Both lambdas hold references to the arguments, so the factory must run before
// open() returns and must not be kept. Exceptions from `load` are not caught here; an empty result
// becomes a null editor.
EditorWindow* HomeWindow::open_folder_editor(const QString& folder,
                                             const std::function<std::optional<ProjectModel>()>& load) {
  return container_.editor_registry->open(folder, [&]() -> EditorWindow* {
    std::optional<ProjectModel> project = load();
    return project ? open_editor(std::move(*project), folder, std::nullopt) : nullptr;
  });
}

EditorWindow* HomeWindow::open_editor(ProjectModel project, const std::optional<QString>& project_dir,
                                      const std::optional<QString>& asset_dir) {
  // The window has no parent. It is deleted when it closes, through the attribute set below, or by
  // the destructor of the home window if it is still open then. Missing folders are passed as
  // empty strings, for which the editor applies its own defaults.
  auto* window = new EditorWindow(EditorServices::from(container_), std::move(project),
                                  project_dir.value_or(QString()), asset_dir.value_or(QString()));
  // A closed editor is deleted and so leaves the list; what it saved or exported shows here
  // at once, even while this window stays in the background.
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &EditorWindow::records_changed, this, &HomeWindow::refresh_all);
  connect(window, &QObject::destroyed, this, [this] {
    // Qt clears the QPointers to an object before it emits destroyed, so the closed editor is
    // recognised by its null entry. The erase comes before the refresh, so the list no longer
    // holds the dead entry when the page is rebuilt.
    std::erase_if(editor_windows_, [](const QPointer<EditorWindow>& open) { return open.isNull(); });
    refresh_all();
  });
  window->show();
  editor_windows_.emplace_back(window);
  return window;
}

void HomeWindow::_open_creator_studio() {
  const OnboardingProgress progress = container_.campaign_state_service->load_onboarding();
  QStringList candidates = existing_files(progress.last_export_outputs);
  // Takes the files of the last export that still exist and otherwise walks the history from its
  // end to its start, stopping at the first run with a file left. With the last outputs deleted
  // and three runs in the history, of which the third has no files and the second has two, those
  // two are used.
  for (auto run = progress.export_history.rbegin(); candidates.isEmpty() && run != progress.export_history.rend();
       ++run) {
    candidates = existing_files(run->outputs);
  }
  const QString project_name = progress.last_guided_project_name.isEmpty() ? QStringLiteral("Maquetra Project")
                                                                            : progress.last_guided_project_name;
  const QString business = container_.brand_profile_service->load_profile().business_name;
  _open_creator_studio_from_outputs(
      candidates, project_name,
      QStringLiteral("Turn recent branded exports into motion follow-ups for ") +
          (business.isEmpty() ? QStringLiteral("this brand") : business));
}

void HomeWindow::_open_creator_studio_from_outputs(const QStringList& outputs, const QString& project_name,
                                                   const QString& prompt) {
  try {
    // Held by a unique_ptr until the end, so a window whose import throws is destroyed without
    // ever being shown. A successful one moves into studio_windows_, which keeps it alive after
    // this function returns.
    auto studio = std::make_unique<CreatorStudioWindow>(container_.paths);
    // Filtered here as well, because the history and the recent exports section pass their outputs
    // without checking that the files are still there. With none left the studio still opens, with
    // a status text in place of an import.
    const QStringList existing = existing_files(outputs);
    if (existing.isEmpty()) {
      studio->set_status_text(QStringLiteral("No recent exports yet. Export a Maquetra graphic first, then reopen "
                                             "Creator Studio to import it automatically."));
    } else {
      studio->import_maquetra_assets(
          project_name, existing, prompt.isEmpty() ? QStringLiteral("Motion follow-up for ") + project_name : prompt);
    }
    studio->show();
    studio_windows_.push_back(std::move(studio));
  } catch (const std::exception& error) {
    // A studio folder that cannot be made or a picture that cannot be copied.
    user_interaction().critical(this, QStringLiteral("Creator Studio Failed"), error_text(error));
  }
}

void HomeWindow::_send_history_payload_to_creator_studio(const QStringList& outputs,
                                                         const ExportHistoryEntry& payload) {
  // The name offered as fallback is that of the first output without its last suffix, so
  // "/out/spring_1080.png" gives "spring_1080". The general name is used only when there is no
  // output or its base name is empty.
  const QString first_stem = outputs.isEmpty() ? QString() : QFileInfo(outputs.first()).completeBaseName();
  const QString fallback = first_stem.isEmpty() ? QStringLiteral("Maquetra Project") : first_stem;
  _open_creator_studio_from_outputs(outputs, history_project_name(payload.project_path, fallback));
}

// Guidance for a new user: the launch progress, the next best action, the guided brand
// start and the rows of samples.

QString HomeWindow::_onboarding_status_text() const {
  return launch_progress_text(container_.campaign_state_service->load_onboarding());
}

void HomeWindow::show_onboarding_status(const DashboardInputs& inputs) {
  launch_guidance_->show_status(launch_progress_text(inputs.progress));
}

// Works out the same state as show_launch_guidance(), but from fresh reads, which can throw.
// _refresh_launch_guidance() therefore calls it through refresh_quietly().
NextBestAction HomeWindow::_next_best_action_state() const {
  const BrandProfileService& brand = *container_.brand_profile_service;
  return next_best_action(container_.campaign_state_service->load_onboarding(), brand.load_profile(),
                          brand.completeness_score());
}

void HomeWindow::_refresh_launch_guidance() {
  refresh_quietly([this] { show_next_best_action(_next_best_action_state()); });
}

void HomeWindow::show_launch_guidance(const DashboardInputs& inputs) {
  show_next_best_action(next_best_action(inputs.progress, inputs.brand, inputs.brand_score));
}

// The visible line and the function behind the button are set together, so a click runs the action
// that is being shown.
void HomeWindow::show_next_best_action(const NextBestAction& state) {
  launch_guidance_->show_next_best_action(state);
  next_best_action_ = next_best_action_for(state);
}

std::function<void()> HomeWindow::next_best_action_for(const NextBestAction& state) {
  // Every kind returns, and there is no default case, so a compiler that checks switches over
  // enums can point out a newly added kind. The empty function after the switch is what
  // _run_next_best_action() tests for before calling.
  switch (state.kind) {
    case NextBestActionKind::BrandProfile:
      return [this] { _open_brand_profile(); };
    case NextBestActionKind::GuidedBrandStart:
      return [this] { _start_guided_brand_project(); };
    case NextBestActionKind::ContinueGuided:
      return [this] { _continue_guided_project(); };
    case NextBestActionKind::FavoriteTemplates:
      return [this] { _open_favorite_templates(); };
  }
  return {};
}

void HomeWindow::_run_next_best_action() {
  // A copy: the action refreshes the guidance, which replaces the stored one.
  const std::function<void()> action = next_best_action_;
  if (action) action();
}

// A name made only of spaces counts as missing. `missing` starts as true so that a failed read
// also leads to the dialog. Cancelling the dialog does not stop the caller: the guided start goes
// on without a business name.
void HomeWindow::ask_for_business_name_when_missing() {
  bool missing = true;
  try {
    missing = container_.brand_profile_service->load_profile().business_name.trimmed().isEmpty();
  } catch (const std::exception&) {
    // An unreadable kit is edited like a missing one; the dialog reports it.
  }
  if (missing) _open_brand_profile();
}

// The profile is asked for before the template, because the project name and the branding made in
// _create_editor_from_template() both follow it.
void HomeWindow::_start_guided_brand_project() {
  ask_for_business_name_when_missing();
  TemplateBrowserDialog dialog(container_, this, true, QStringLiteral("Brand Ready Templates"));
  if (user_interaction().exec(dialog) != QDialog::Accepted || !dialog.selected_template_id) return;
  start_branded_template(*dialog.selected_template_id);
}

void HomeWindow::_start_guided_brand_project(const QString& template_id) {
  ask_for_business_name_when_missing();
  start_branded_template(template_id);
}

void HomeWindow::start_branded_template(const QString& template_id) {
  try {
    // The empty second argument records a start that belongs to no campaign. Recording and opening
    // share one try block, so if the first fails no editor appears.
    _record_onboarding_template(template_id, QString());
    _create_editor_from_template(template_id, true);
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Guided Start Failed"), error_text(error));
  }
}

void HomeWindow::_continue_guided_project() {
  const QString title = QStringLiteral("Continue Guided Project");
  try {
    // Three outcomes: no path recorded, a path without a project file, and a project that can be
    // opened. The first two are normal states and get a notice; only errors from reading the
    // record or loading the project reach the critical box.
    const QString path = container_.campaign_state_service->load_onboarding().last_guided_project_path;
    if (path.trimmed().isEmpty()) {
      user_interaction().inform(this, title, QStringLiteral("No guided project has been started yet."));
    } else if (!QFileInfo(QDir(path).filePath(QString::fromLatin1(ProjectStore::kProjectFile))).isFile()) {
      // A branded start records its folder before the first save writes the project there
      // (the brand's logo may already have made the folder itself).
      user_interaction().inform(this, title, QStringLiteral("The last guided project folder could not be found yet."));
    } else {
      open_folder_editor(path, [&] { return container_.project_service->load_project(path); });
    }
  } catch (const std::exception& error) {
    user_interaction().critical(this, title, error_text(error));
  }
}

void HomeWindow::_open_favorite_templates() {
  TemplateBrowserDialog dialog(container_, this, false, QStringLiteral("Favorite Templates"));
  // The text has to match an entry of the filter. It is set before refresh() and exec(), so the
  // dialog opens with the list already narrowed.
  dialog.performance_filter()->setCurrentText(QStringLiteral("Favorites"));
  dialog.refresh();
  user_interaction().exec(dialog);
}

// The only one of the four sample rows whose content is computed from the user's brand; the others
// follow from the templates or the samples alone.
void HomeWindow::show_sample_starters(const DashboardInputs& inputs) {
  onboarding_sections_->show_sample_starters(sample_starters(SAMPLE_STARTERS, inputs.templates, inputs.brand));
}

void HomeWindow::show_business_quick_starts(const DashboardInputs& inputs) {
  onboarding_sections_->show_business_quick_starts(business_quick_starts(inputs.templates));
}

void HomeWindow::_refresh_sample_brand_profiles() {
  onboarding_sections_->show_sample_brand_profiles(
      sample_brand_profiles(container_.brand_profile_service->sample_brand_profiles()));
}

void HomeWindow::show_sample_projects(const DashboardInputs& inputs) {
  onboarding_sections_->show_sample_projects(sample_projects(SAMPLE_PROJECTS, inputs.templates));
}

void HomeWindow::_apply_sample_brand_profile(const BrandProfile& profile, bool open_hub) {
  try {
    // An empty question means that the current profile can be replaced without asking. Otherwise a
    // "no" returns before anything is saved, and the hub is not opened either.
    const QString question =
        sample_brand_replacement_question(container_.brand_profile_service->load_profile(), profile);
    if (!question.isEmpty() && !user_interaction().ask(this, QStringLiteral("Sample Brand Profile"), question)) return;
    container_.brand_profile_service->save_profile(profile);
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Sample Brand Profile Failed"), error_text(error));
    return;
  }
  if (const std::optional<DashboardInputs> inputs = dashboard_inputs()) refresh_after_sample_brand(*inputs);
  // The hub opens only after the sample has been saved, so a project started from it already
  // carries the sample's brand. A sample without a business type has no hub to open.
  if (open_hub && !profile.business_type.isEmpty()) {
    _open_niche_hub(profile.business_type, business_type_title(profile.business_type) + QStringLiteral(" Hub"));
  }
}

void HomeWindow::_open_niche_hub(const QString& business_type, const QString& title) {
  TemplateBrowserDialog dialog(container_, this, false, title);
  // findText() gives -1 for a type the filter does not list. The filter then keeps its own
  // starting entry, and the hub is narrowed only by the brand filter set next.
  const int entry = dialog.business_type_filter()->findText(business_type);
  if (entry >= 0) dialog.business_type_filter()->setCurrentIndex(entry);
  dialog.brand_filter()->setCurrentText(QStringLiteral("Brand Ready"));
  dialog.refresh();
  if (user_interaction().exec(dialog) != QDialog::Accepted || !dialog.selected_template_id) return;
  // Continues like a click on a template tile: it asks for the business name if that is missing,
  // records the start and opens a branded project.
  _start_guided_brand_project(*dialog.selected_template_id);
}

// Returns null after showing the error box. The editor gets no project folder, and the template's
// assets folder supplies the pictures.
EditorWindow* HomeWindow::_open_sample_project(const SampleProject& sample) {
  try {
    // No brand and no recorded start: a sample shows a finished example as it ships.
    return open_editor(
        build_sample_project(sample, *container_.template_service, *container_.project_service), std::nullopt,
        template_assets_dir(sample.template_id));
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Sample Project Failed"), error_text(error));
    return nullptr;
  }
}

}  // namespace maquetra
