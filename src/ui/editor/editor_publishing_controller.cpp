/*
 * Shows what still stands between the project and publishing, and runs the commands that export
 * it, clone it for a campaign or repeat an earlier export. The hints are worked out from stored
 * state each time they are asked for, so a command that changes this state saves first and then
 * refreshes the lines that depend on it. A history entry travels as JSON to the controller of the
 * window that holds the recorded project. There it becomes a plan, whose kind selects a pack, a
 * single file or the quick pack.
 */
#include "ui/editor/editor_publishing_controller.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QListWidget>

#include "document/file_io.h"
#include "editor/design_scene.h"
#include "exports/scene_export.h"
#include "services/brand_application.h"
#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"
#include "services/export_options.h"
#include "services/export_readiness.h"
#include "services/project_service.h"
#include "services/publishing_workflow.h"
#include "ui/dialogs/brand_profile_dialog.h"
#include "ui/dialogs/publish_history_dialog.h"
#include "ui/dialogs/qa_checklist_dialog.h"
#include "ui/editor/editor_brand_controller.h"
#include "ui/editor/editor_creator_studio_controller.h"
#include "ui/editor/editor_export_controller.h"
#include "ui/editor/editor_export_dialog_controller.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/editor/editor_registry.h"
#include "ui/editor/editor_window.h"
#include "ui/utils/user_interaction.h"
#include "ui/utils/window_geometry.h"

namespace maquetra {

namespace {

QString missing_folder_text() { return EditorPublishingController::tr("That project folder could not be found anymore."); }

// A hint that cannot be worked out (an unreadable settings file) is left out rather than
// stopping the refresh.
EditorContext::TextProvider guarded(std::function<QString()> text) {
  // The closure owns `text`, so the provider can be called long after this function has returned.
  // An onboarding file that throws on load, for instance, gives an empty hint.
  return [text = std::move(text)] {
    try {
      return text();
    } catch (const std::exception&) {
      return QString();
    }
  };
}

}  // namespace

EditorPublishingController::EditorPublishingController(EditorContext& editor) : EditorController(editor) {
  // The providers hold `this`, so the controller must live as long as the context may ask for
  // these lines.
  editor_.set_status_line_provider(StatusLine::FirstProjectHint, guarded([this] { return _first_project_checklist_text(); }));
  editor_.set_status_line_provider(StatusLine::BrandStatus, guarded([this] { return _brand_status_text(); }));
  editor_.set_status_line_provider(StatusLine::Coachmark, guarded([this] { return _coachmark_text(); }));
  readiness_list_ = new QListWidget;
  readiness_list_->setObjectName(QStringLiteral("readinessList"));
  // Entries wrap instead of scrolling sideways, so their height depends on the width; refresh()
  // asks each row for its height for this reason.
  readiness_list_->setWordWrap(true);
  readiness_list_->setFrameShape(QFrame::NoFrame);
  readiness_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  readiness_list_->setIconSize(QSize(16, 16));
  // The layer id comes from the item's UserRole data, set in refresh(). A row without that data,
  // such as the "Ready to publish." one, gives an empty string, which select_named_layer ignores.
  QObject::connect(readiness_list_, &QListWidget::itemClicked, editor_.window(), [this](const QListWidgetItem* item) {
    select_named_layer(item->data(Qt::UserRole).toString());
  });
  editor_.add_publish_widget(readiness_list_);
}

// The list holds what to fix: blockers first (in red), each naming its layer where it can. A check
// that cannot be worked out leaves the list empty rather than stopping the refresh.
void EditorPublishingController::refresh() {
  readiness_list_->clear();
  std::vector<ReadinessItem> items;
  try {
    items = readiness_items(_export_readiness_summary(editor_), editor_.project().layers());
  } catch (const std::exception&) {
    items.clear();
  }
  for (const ReadinessItem& entry : items) {
    // Passing the list as parent both appends the item and hands it over: the next clear() deletes
    // it.
    auto* item = new QListWidgetItem(QIcon(QStringLiteral(":/icons/%1.svg").arg(entry.blocker ? "alert-triangle" : "info-circle")),
                                     entry.text, readiness_list_);
    item->setData(Qt::UserRole, entry.layer_id);
    if (entry.blocker) item->setForeground(QColor(0xB9, 0x1C, 0x1C));
    // The invitation to click appears only where an id is stored, since a click on any other entry
    // selects nothing.
    item->setToolTip(entry.layer_id.isEmpty() ? entry.text : tr("%1\nClick to select the layer.").arg(entry.text));
  }
  if (items.empty()) new QListWidgetItem(QIcon(QStringLiteral(":/icons/circle-check.svg")), tr("Ready to publish."), readiness_list_);
  // As tall as its entries, so that the panel scrolls as a whole.
  int height = 2 * readiness_list_->frameWidth();
  // Runs once all rows are in, including the single row of an otherwise empty list.
  for (int row = 0; row < readiness_list_->count(); ++row) height += readiness_list_->sizeHintForRow(row);
  // With a frame width of 0, three rows of 20 pixels give 60 + 4 = 64. Ten such rows would give
  // 204 and are held at 180, and from there the list scrolls by itself.
  readiness_list_->setFixedHeight(std::min(height + 4, 180));
}

void EditorPublishingController::select_named_layer(const QString& layer_id) {
  if (layer_id.isEmpty()) return;
  QGraphicsItem* item = editor_.scene().get_item_by_layer_id(layer_id);
  // Qt does not select a hidden or disabled item. Testing this before clearSelection() keeps the
  // user's present selection when the click cannot lead anywhere.
  if (item == nullptr || !item->isVisible() || !item->isEnabled()) return;
  editor_.scene().clearSelection();
  item->setSelected(true);
}

void EditorPublishingController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::FirstExportPack, [this] { _quick_export_pack(); });
  commands.bind(EditorCommand::RunCampaignClone, [this] { _run_campaign_clone(); });
  commands.bind(EditorCommand::ShowFirstProjectChecklist, [this] { _show_first_project_checklist(); });
  commands.bind(EditorCommand::ShowPublishChecklist, [this] { _show_publish_checklist(); });
  commands.bind(EditorCommand::DismissCoachmarks, [this] { _dismiss_coachmarks(); });
  commands.bind(EditorCommand::ReviewBrandSetup, [this] { _open_brand_profile(); });
  commands.bind(EditorCommand::ShowPublishHistory, [this] { _show_publish_history(); });
}

void EditorPublishingController::_open_brand_profile() {
  BrandProfileService& brand = editor_.services().brand_profile_service;
  BrandProfileDialog dialog(brand, editor_.window());
  if (user_interaction().exec(dialog) != QDialog::Accepted) return;
  // Saved before the refreshes, because the providers read the stored profile and not the dialog's
  // values.
  brand.save_profile(dialog.values());
  editor_.refresh_status_line(StatusLine::BrandStatus);
  editor_.refresh_status_line(StatusLine::FirstProjectHint);
}

void EditorPublishingController::_show_publish_history() {
  // Loaded once per opening: the dialog works on the histories as they stand now.
  const OnboardingProgress progress = editor_.services().campaign_state_service.load_onboarding();
  PublishHistoryCallbacks callbacks;
  callbacks.open_project = [this](const QString& path) { _open_project_from_history(path); };
  callbacks.reexport = [this](const QString& path) { _reexport_project_from_history(path); };
  callbacks.exact_reexport = [this](const QString& path, const PublishHistoryPayload& payload) {
    // The entry is turned into JSON here and validated back into an ExportHistoryEntry by
    // _rerun_export_from_history, so both ends must agree on that type.
    _reexport_history_payload_from_history(path, dump(history_entry(payload)));
  };
  callbacks.creator_studio = [this](const QStringList& outputs, const PublishHistoryPayload& payload) {
    // Without a studio controller in this editor the request does nothing.
    if (auto* studio = editor_.controller<EditorCreatorStudioController>())
      studio->send_history_payload_to_creator_studio(outputs, history_entry(payload));
  };
  PublishHistoryDialog dialog(progress.export_history, progress.campaign_clone_history, callbacks,
                              editor_.window());
  user_interaction().exec(dialog);
}

QStringList EditorPublishingController::_publish_checklist_lines() {
  // Loads the progress and works out the readiness at each call, so the hint and the checklist box
  // cannot drift apart. Errors are not caught here: the hint's provider has its guard, other
  // callers get the exception.
  return publish_checklist_lines(editor_.services().campaign_state_service.load_onboarding(),
                                 _export_readiness_summary(editor_));
}

QString EditorPublishingController::_first_project_checklist_text() {
  return first_project_checklist_text(_publish_checklist_lines());
}

QString EditorPublishingController::_brand_status_text() {
  return brand_status_text(editor_.services().brand_profile_service.readiness_summary());
}

QString EditorPublishingController::_coachmark_text() {
  return coachmark_text(editor_.services().campaign_state_service.load_onboarding());
}

void EditorPublishingController::_dismiss_coachmarks() {
  const CampaignStateService& state = editor_.services().campaign_state_service;
  // The whole record is loaded, one field is changed and the whole is saved again; saving a newly
  // made record would wipe the histories kept beside the flag.
  OnboardingProgress progress = state.load_onboarding();
  progress.coachmarks_dismissed = true;
  state.save_onboarding(progress);
  editor_.refresh_status_line(StatusLine::Coachmark);
}

void EditorPublishingController::_show_first_project_checklist() {
  QAChecklistDialog dialog(editor_.window());
  dialog.setModal(true);
  user_interaction().exec(dialog);
}

void EditorPublishingController::_show_publish_checklist() {
  user_interaction().inform(editor_.window(), tr("Publish Checklist"),
                            _publish_checklist_lines().join(QLatin1Char('\n')));
}

void EditorPublishingController::_quick_export_pack() {
  if (!ensure_project_folder(editor_)) return;
  ExportPackOptions options = quick_export_pack_options();
  // The answer only sets an option: a No still exports, without the new layout.
  options.relayout = user_interaction().ask(editor_.window(), tr("First Export Pack"),
                                               tr("Re-lay out the design for each size?"));
  _export_pack(editor_, options);
}

void EditorPublishingController::_run_campaign_clone() {
  if (!ensure_project_folder(editor_)) return;
  const CampaignStateService& state = editor_.services().campaign_state_service;
  const std::optional<CampaignDefinition> campaign =
      active_campaign_definition(state.load_onboarding(), state.load_campaigns());
  // Tested before any folder is made, so without a campaign the command leaves nothing on disk.
  if (!campaign) {
    user_interaction().inform(editor_.window(), tr("Run Campaign Clone"),
                              tr("No saved campaign definitions are available yet."));
    return;
  }
  const QString project_dir = editor_.folders().project_dir;
  // The folder dialog accepts only a folder that exists: the proposed one is made first, so
  // that the user can simply confirm it.
  const QString proposed = QDir(project_dir).filePath(QStringLiteral("campaigns"));
  make_folder(proposed);
  const QString target =
      user_interaction().choose_folder(editor_.window(), tr("Choose Campaign Folder"), proposed);
  if (target.isEmpty()) return;
  const bool relayout = user_interaction().ask(editor_.window(), tr("Run Campaign Clone"),
                                               tr("Re-lay out each copy for its size?"));
  // The clones are made from the project, not from the canvas, so edits that so far exist only on
  // the canvas are written back first.
  editor_.scene().sync_back_to_project();
  make_folder(target);
  const QString project_assets = QDir(project_dir).filePath(QStringLiteral("assets"));
  const BrandProfileService& brand = editor_.services().brand_profile_service;
  // Gathers all that the cloning needs from this editor, so the service call below takes no
  // EditorContext. Pictures may come from the project's own assets or from the templates' folder.
  const CampaignCloneSource source{editor_.project(),
                                   project_dir,
                                   {project_assets, editor_.folders().template_asset_dir},
                                   editor_backdrop_sampler(editor_),
                                   role_palette(brand_roles_for(brand.load_profile(), brand.role_service()))};
  const QStringList folders =
      clone_project_for_campaign(editor_.services().project_service, source, *campaign, target, relayout);
  // A name of blanks only is recorded as "Campaign"; any other name is recorded as typed, with its
  // outer blanks.
  const QString campaign_name = campaign->name.trimmed().isEmpty() ? tr("Campaign") : campaign->name;
  // Recorded once the folders exist, so a cloning that throws leaves no entry. The refresh must
  // follow, because the hint reads the stored progress.
  state.record_campaign_clones(campaign_name, editor_.project().name, folders, campaign->campaign_id);
  editor_.refresh_status_line(StatusLine::FirstProjectHint);
  editor_.announce_records_changed();
  const CampaignCloneReport report = campaign_clone_report(campaign->name, folders);
  user_interaction().inform(editor_.window(), report.title, report.text);
}

void EditorPublishingController::_rerun_export_from_history(const Json& payload) {
  // Validation of the stored entry runs inside the attempt too, so an entry that no longer fits
  // its type fails under this title.
  editor_.attempt(tr("Re-Export Failed"), [&] {
    HistoryReexport plan =
        plan_history_reexport(validate<ExportHistoryEntry>(payload), editor_.folders().project_dir);
    // The files of the earlier run stay unless the user says to replace them.
    if (!plan.replaced.isEmpty()) {
      // Worked out before the question because its text names the new folder. It takes the place
      // of `plan` only if the user chooses it.
      const HistoryReexport fresh = reexport_into_new_folder(plan);
      const int answer = user_interaction().choose(
          editor_.window(), QStringLiteral("Re-Export"),
          QStringLiteral("%1 already holds %2 file(s) of this export.\n\nWrite the new files into a new folder, "
                         "\"%3\", or replace the ones there?")
              .arg(QDir::toNativeSeparators(reexport_target_folder(plan)))
              .arg(plan.replaced.size())
              .arg(QFileInfo(reexport_target_folder(fresh)).fileName()),
          {EditorPublishingController::tr("New Folder"), EditorPublishingController::tr("Replace"),
           EditorPublishingController::tr("Cancel")});
      // The answer is the button's position: 0 takes the new folder, 1 keeps the plan and replaces
      // the files, and 2 or any other value stops without exporting.
      if (answer == 0) {
        plan = fresh;
      } else if (answer != 1) {
        return;
      }
    }
    // Each kind starts its own export and returns. There is no default, so a kind added later
    // needs a case here or the command silently does nothing.
    switch (plan.kind) {
      case HistoryReexport::Kind::Pack:
        _export_pack(editor_, read_export_pack_options(plan.settings), plan.path);
        return;
      case HistoryReexport::Kind::Single:
        _export_single_from_history(plan.path, plan.settings);
        return;
      case HistoryReexport::Kind::QuickPack:
        // The recorded path and settings play no part here: the quick pack uses its own options
        // and asks about the layout again.
        _quick_export_pack();
        return;
    }
  });
}

void EditorPublishingController::_export_single_from_history(const QString& output_path, const Json& settings) {
  editor_.attempt(tr("Re-Export Failed"), [&] {
    const QString folder = QFileInfo(output_path).absolutePath();
    // The folder of the earlier export may have been removed since, so it is made before the
    // export starts.
    make_folder(folder);
    const ExportPackOptions options = read_export_pack_options(settings);
    // The file format is derived from both the path and the settings, while transparency and
    // quality come from the options read out of the same settings.
    const PageFileFormat format{single_reexport_format(output_path, settings), options.transparent, options.quality};
    // A key can be set only on an object, so settings of another type are replaced by an empty
    // one. The folder is then written over the recorded one: an output path ending in
    // "out/page.png" records the folder ending in "out".
    Json recorded = settings.is_object() ? settings : Json::object();
    recorded["output_dir"] = to_json(folder);
    start_single_export(editor_, {QStringLiteral("Re-Export"), output_path, page_file_work(editor_, format, output_path),
                                  recorded});
  });
}

std::optional<ProjectModel> load_recorded_project(const ProjectService& projects, QWidget* parent,
                                                  const QString& path, const QString& missing_title) {
  // Only a missing folder is told to the user here. A project that fails to load gives an empty
  // result without a box, so callers must test the result in either case.
  if (!QFileInfo(path).isDir()) {
    user_interaction().inform(parent, missing_title, missing_folder_text());
    return std::nullopt;
  }
  try {
    return projects.load_project(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

EditorWindow* EditorPublishingController::open_recorded_project(const QString& path, const QString& missing_title) {
  // The factory captures by reference and is meant to run during this call. It returns null when
  // the project could not be loaded, so each caller tests the window before using it.
  return editor_.services().editors.open(path, [&]() -> EditorWindow* {
    std::optional<ProjectModel> project =
        load_recorded_project(editor_.services().project_service, editor_.window(), path, missing_title);
    if (!project) return nullptr;
    auto* window = new EditorWindow(editor_.services(), std::move(*project), path);
    // The window has no parent and deletes itself when closed, so a returned pointer must not be
    // kept beyond that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    bring_to_front(*window);
    return window;
  });
}

EditorWindow* EditorPublishingController::_open_project_from_history(const QString& path) {
  return open_recorded_project(path, tr("Reopen Project"));
}

EditorWindow* EditorPublishingController::_reexport_project_from_history(const QString& path) {
  EditorWindow* window = open_recorded_project(path, tr("Re-Export"));
  // Called on the other window's controller, so that the folder check, the questions and the
  // export concern the recorded project and not the one open here. The window is returned even if
  // the user stops the export.
  if (window != nullptr) window->controller<EditorPublishingController>()->_quick_export_pack();
  return window;
}

EditorWindow* EditorPublishingController::_reexport_history_payload_from_history(const QString& path,
                                                                                 const Json& payload) {
  EditorWindow* window = open_recorded_project(path, tr("Re-Export"));
  // The plan is made in the recorded project's window because it depends on that editor's project
  // folder.
  if (window != nullptr) window->controller<EditorPublishingController>()->_rerun_export_from_history(payload);
  return window;
}

}  // namespace maquetra
