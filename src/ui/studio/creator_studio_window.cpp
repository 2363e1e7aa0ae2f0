/*
 * Runs the Creator Studio window, where prompts become pictures, pictures become ordered shots,
 * and shots become slideshows or clips. One project_ and its folder project_dir_ are the shared
 * state: read_form and store_shot_form copy the widgets into it, and load_into_window copies it
 * back and rebuilds the lists. Long work goes to runner_ as jobs that carry copies of their
 * inputs, and their finished signals lead to the *_finished methods, which record the new file's
 * name, save and reload. Most actions run inside attempt, which turns an exception into a dialog.
 * The services must be set before the widgets are built, and the widgets before the first load.
 */
#include "ui/utils/window_geometry.h"
#include "ui/studio/creator_studio_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>

#include "ai/text_to_image_service.h"
#include "creator_studio/services/creator_studio_image_to_video_service.h"
#include "creator_studio/services/creator_studio_project_store.h"
#include "creator_studio/services/creator_studio_session.h"
#include "creator_studio/services/creator_studio_video_service.h"
#include "document/file_io.h"
#include "document/ids.h"
#include "document/picture_reading.h"
#include "jobs/job_queue.h"
#include "jobs/job_runner.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/progress_dialog.h"

namespace maquetra {

namespace {

constexpr int kIconSize = 144;
// Used both in the job's description and in the call that makes the clip, so the two can't
// disagree.
constexpr int kClipFps = 8;
constexpr int kShotIdRole = Qt::UserRole;
QString studio_title() { return CreatorStudioWindow::tr("Creator Studio"); }
QString generate_title() { return CreatorStudioWindow::tr("Generate Image"); }
QString export_title() { return CreatorStudioWindow::tr("Export Slideshow"); }
QString clip_title() { return CreatorStudioWindow::tr("Generate Clip"); }
QString no_preview_text() { return CreatorStudioWindow::tr("Select a generated image to preview it here."); }

QLabel* heading(const QString& text, const QString& style = QStringLiteral("font-weight: 600;")) {
  auto* label = new QLabel(text);
  label->setStyleSheet(style);
  return label;
}

QLabel* framed_text(const QString& text) {
  auto* label = new QLabel(text);
  label->setFrameShape(QFrame::StyledPanel);
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  label->setWordWrap(true);
  label->setMargin(12);
  return label;
}

// The owner is the context of the connection, so the callback is dropped when the owner is
// destroyed. The button itself has no parent until a layout takes it.
QPushButton* button(const QString& text, QWidget* owner, const std::function<void()>& run) {
  auto* pushed = new QPushButton(text);
  QObject::connect(pushed, &QPushButton::clicked, owner, run);
  return pushed;
}

QSpinBox* size_spin(int value) {
  auto* spin = new QSpinBox;
  // The range has to come before the value: a new spin box stops at 99, so setting 512 first would
  // leave 99, which this range would then raise to 256.
  spin->setRange(256, 2048);
  spin->setSingleStep(64);
  spin->setValue(value);
  return spin;
}

QDoubleSpinBox* seconds_spin(double maximum, double value) {
  auto* spin = new QDoubleSpinBox;
  spin->setRange(0.25, maximum);
  spin->setSingleStep(0.25);
  spin->setDecimals(2);
  spin->setValue(value);
  return spin;
}

// Joins the project folder, "renders" and a bare file name: "/p/demo" and "a.png" give
// "/p/demo/renders/a.png". The project stores picture names without folders, so moving a project
// doesn't break its entries.
QString renders_path(const QString& project_dir, const QString& name) {
  return QDir(QDir(project_dir).filePath(QStringLiteral("renders"))).filePath(name);
}

// A given service as a share that owns nothing (its giver keeps it alive), else one made
// here and owned by the window and its jobs together.
template <class Service, class Make>
std::shared_ptr<Service> given_or_made(Service* given, Make make) {
  // This shared_ptr constructor pairs an empty owner with the given address: the pointer works as
  // usual, but dropping the last copy deletes nothing. The giver must therefore keep the service
  // alive for as long as a job may use it.
  if (given != nullptr) return std::shared_ptr<Service>(std::shared_ptr<Service>(), given);
  return make();
}

}  // namespace

// Settles each service first, given or made here, then builds the widgets, then shows an empty
// project. build_video_tab already asks image_to_video_ for its model folder, so the services
// can't be set later.
CreatorStudioWindow::CreatorStudioWindow(const AppPaths& paths, CreatorStudioServices services, QWidget* parent)
    : QMainWindow(parent), paths_(paths) {
  text_to_image_ = given_or_made(services.text_to_image, [&] {
    return std::make_shared<TextToImageService>(paths.models_dir,
                                                QDir(paths.cache_dir).filePath(QStringLiteral("creator_studio")));
  });
  // The projects root counts only when no store is given; an empty root falls back to
  // "creator_studio" under the projects folder.
  if (!services.project_store) {
    const QString root = services.projects_root.isEmpty()
                             ? QDir(paths.projects_dir).filePath(QStringLiteral("creator_studio"))
                             : services.projects_root;
    own_store_ = std::make_unique<CreatorStudioProjectStore>(root);
  }
  // From here on the code uses store_ alone, whether the store is lent or held by own_store_.
  store_ = services.project_store ? services.project_store : own_store_.get();
  video_ = given_or_made(services.video, [] { return std::make_shared<const CreatorStudioVideoService>(); });
  image_to_video_ = given_or_made(services.image_to_video, [&] {
    return std::make_shared<CreatorStudioImageToVideoService>(
        paths.models_dir, QDir(paths.cache_dir).filePath(QStringLiteral("creator_studio_i2v")));
  });
  if (services.runner == nullptr) {
    // The runner takes the queue by reference, so the queue has to exist first and outlive it.
    own_queue_ = std::make_unique<JobQueue>();
    own_runner_ = std::make_unique<JobRunner>(*own_queue_);
  }
  runner_ = services.runner != nullptr ? services.runner : own_runner_.get();

  setWindowTitle(studio_title());
  resize_within_screen(*this, QSize(1560, 940));
  build_layout();
  // load_into_window finds pictures through project_dir_ and shows it in the status line, so the
  // folder is set before the first load.
  project_dir_ = store_->default_project_dir(project_);
  load_into_window();
}

// Jobs still going hold their own share of the services they use; they stop at their next
// step (a window's own runner waits for them here).
CreatorStudioWindow::~CreatorStudioWindow() { runner_->cancel_jobs_of(this); }

// Builds the widgets but fills in no project values; load_into_window does that. Pointers kept in
// members here are used without a null check later, so each has to be set before the first load.
void CreatorStudioWindow::build_layout() {
  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  column->addWidget(heading(studio_title(), QStringLiteral("font-size: 28px; font-weight: 700;")));
  column->addWidget(heading(
      tr("Turn your designs and photos into slideshows and short videos, right on this computer."),
      QStringLiteral("color: #666;")));

  auto* top = new QHBoxLayout;
  top->addWidget(button(tr("New Project"), this, [this] { new_project(); }));
  top->addWidget(button(tr("Open Project"), this, [this] { open_project(); }));
  top->addWidget(button(tr("Save Project"), this, [this] { save_project(); }));
  generate_button_ = button(generate_title(), this, [this] { generate_image(); });
  top->addWidget(generate_button_);
  top->addWidget(button(export_title(), this, [this] { export_slideshow(); }));
  clip_button_ = button(tr("Make Video Clip"), this, [this] { generate_clip(); });
  top->addWidget(clip_button_);
  top->addStretch(1);
  column->addLayout(top);

  // One list names both the outline entries and the tabs. The tabs pick their names by index, so a
  // new section has to be put in at the same place in both.
  const QStringList kSections{tr("Generate"), tr("Characters"), tr("Storyboard"), tr("Video"), tr("Models"), tr("Jobs")};
  auto* splitter = new QSplitter(Qt::Horizontal);
  auto* outline = new QWidget;
  auto* outline_column = new QVBoxLayout(outline);
  outline_column->addWidget(heading(tr("Project Outline")));
  auto* outline_list = new QListWidget;
  outline_list->addItems(kSections);
  outline_column->addWidget(outline_list);
  splitter->addWidget(outline);

  tabs_ = new QTabWidget;
  tabs_->addTab(build_generate_tab(), kSections[0]);
  tabs_->addTab(build_info_tab(tr("Character Library"),
                               tr("Coming in a later version: a character, mascot or product that looks the same in "
                                  "every shot, kept from your reference pictures and a fixed style.")),
                kSections[1]);
  tabs_->addTab(build_info_tab(tr("Shot Planner"),
                               tr("Coming in a later version: plan a video shot by shot, with a prompt, a character "
                                  "and notes on camera and mood for each shot.")),
                kSections[2]);
  tabs_->addTab(build_video_tab(), kSections[3]);
  // The label is handed back through the last argument because refresh_runtime_texts writes its
  // text once the services have been asked.
  tabs_->addTab(build_info_tab(tr("Local Models"), QString(), &models_text_), kSections[4]);
  tabs_->addTab(build_info_tab(tr("Jobs"),
                               tr("Pictures and clips are made in the background, so you can keep working while "
                                  "they run. What is running shows here."),
                               &jobs_text_),
                kSections[5]);
  splitter->addWidget(tabs_);
  // Index 1 is the tabs, the second widget added, so they take the extra width and the outline
  // keeps its own.
  splitter->setStretchFactor(1, 1);
  column->addWidget(splitter, 1);

  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("statusLine"));
  column->addWidget(status_);
  setCentralWidget(central);
}

QWidget* CreatorStudioWindow::build_generate_tab() {
  auto* tab = new QWidget;
  auto* column = new QVBoxLayout(tab);
  auto* form = new QFormLayout;
  name_edit_ = new QLineEdit;
  name_edit_->setObjectName(QStringLiteral("projectName"));
  name_edit_->setPlaceholderText(tr("Project name"));
  model_label_ = new QLabel;
  width_spin_ = size_spin(512);
  height_spin_ = size_spin(512);
  form->addRow(tr("Project"), name_edit_);
  form->addRow(tr("Image Model"), model_label_);
  form->addRow(tr("Width"), width_spin_);
  form->addRow(tr("Height"), height_spin_);
  column->addLayout(form);
  column->addWidget(new QLabel(tr("Prompt")));
  prompt_edit_ = new QPlainTextEdit;
  prompt_edit_->setObjectName(QStringLiteral("prompt"));
  prompt_edit_->setPlaceholderText(tr("Describe the scene, subject, style, lens, lighting, and mood."));
  column->addWidget(prompt_edit_);
  auto* actions = new QHBoxLayout;
  // Kept in a member, like the button in the top row, because update_generation_buttons switches
  // both together.
  local_generation_button_ =
      button(tr("Run Local Generation"), this, [this] { generate_image(); });
  actions->addWidget(local_generation_button_);
  actions->addWidget(button(tr("Save Project Snapshot"), this, [this] { save_project(); }));
  actions->addStretch(1);
  column->addLayout(actions);

  column->addWidget(heading(tr("Output Gallery")));
  auto* splitter = new QSplitter(Qt::Horizontal);
  gallery_ = new QListWidget;
  gallery_->setObjectName(QStringLiteral("outputGallery"));
  gallery_->setViewMode(QListView::IconMode);
  gallery_->setIconSize(QSize(kIconSize, kIconSize));
  gallery_->setSpacing(12);
  gallery_->setFlow(QListView::LeftToRight);
  gallery_->setWrapping(true);
  gallery_->setResizeMode(QListView::Adjust);
  // The new row is ignored: show_preview asks the gallery for its current item, so the same method
  // also serves resizing and rebuilding.
  connect(gallery_, &QListWidget::currentRowChanged, this, [this] { show_preview(); });
  splitter->addWidget(gallery_);
  auto* preview_panel = new QWidget;
  auto* preview_column = new QVBoxLayout(preview_panel);
  preview_column->addWidget(heading(tr("Preview")));
  preview_ = new QLabel;
  preview_->setObjectName(QStringLiteral("previewPicture"));
  preview_->setFrameShape(QFrame::StyledPanel);
  preview_->setAlignment(Qt::AlignCenter);
  // Keeps a useful area for show_preview, which scales pictures to this label less 24 pixels each
  // way: at least 336 by 336 here.
  preview_->setMinimumSize(360, 360);
  preview_column->addWidget(preview_, 1);
  preview_info_ = new QLabel;
  preview_info_->setObjectName(QStringLiteral("previewInfo"));
  preview_info_->setWordWrap(true);
  preview_column->addWidget(preview_info_);
  splitter->addWidget(preview_panel);
  column->addWidget(splitter, 1);
  return tab;
}

QWidget* CreatorStudioWindow::build_video_tab() {
  auto* tab = new QWidget;
  auto* column = new QVBoxLayout(tab);
  column->addWidget(heading(tr("Movie Builder")));
  auto* row = new QHBoxLayout;

  auto* shots = new QVBoxLayout;
  shots->addWidget(new QLabel(tr("Shots in Slideshow Order")));
  shot_list_ = new QListWidget;
  shot_list_->setObjectName(QStringLiteral("shotList"));
  connect(shot_list_, &QListWidget::currentRowChanged, this, [this] { fill_shot_form(); });
  shots->addWidget(shot_list_, 1);
  auto* moves = new QHBoxLayout;
  moves->addWidget(button(tr("Move Up"), this, [this] { move_shot(-1); }));
  moves->addWidget(button(tr("Move Down"), this, [this] { move_shot(1); }));
  shots->addLayout(moves);
  row->addLayout(shots, 1);

  auto* right = new QVBoxLayout;
  auto* form = new QFormLayout;
  include_box_ = new QCheckBox(tr("Include this shot in slideshow export"));
  include_box_->setObjectName(QStringLiteral("useShot"));
  // toggled also fires when code calls setChecked, which is why loading_ is tested: filling the
  // form must not store it. A user's tick stores the whole form, so title and caption go along
  // with it.
  connect(include_box_, &QCheckBox::toggled, this, [this] {
    if (!loading_) attempt(tr("Save Failed"), [this] { store_shot_form(); });
  });
  title_edit_ = new QLineEdit;
  // Fires on Enter or when focus leaves, so the project is not saved at each key press. The
  // caption box has no such signal; its text is stored by the button below, or along with the
  // tick, the title or an export.
  connect(title_edit_, &QLineEdit::editingFinished, this, [this] {
    if (!loading_) attempt(tr("Save Failed"), [this] { store_shot_form(); });
  });
  caption_edit_ = new QPlainTextEdit;
  caption_edit_->setMaximumHeight(100);
  form->addRow(tr("Use Shot"), include_box_);
  form->addRow(tr("Title Card"), title_edit_);
  form->addRow(tr("Caption"), caption_edit_);
  right->addLayout(form);
  right->addWidget(button(tr("Apply Shot Text"), this, [this] { apply_shot_form(); }));

  auto* export_form = new QFormLayout;
  format_box_ = new QComboBox;
  format_box_->setObjectName(QStringLiteral("format"));
  // Left untranslated because export_settings compares the chosen text with "MP4".
  format_box_->addItems({QStringLiteral("MP4"), QStringLiteral("GIF")});
  seconds_spin_ = seconds_spin(10.0, 2.0);
  seconds_spin_->setObjectName(QStringLiteral("secondsPerShot"));
  title_seconds_spin_ = seconds_spin(5.0, 1.0);
  motion_box_ = new QCheckBox(tr("Ken Burns Motion"));
  motion_box_->setChecked(true);
  transition_box_ = new QComboBox;
  // These are shown translated, and export_settings compares against the same tr("Fade"). Changing
  // the wording here without changing it there would turn every transition into a cut.
  transition_box_->addItems({tr("Fade"), tr("Cut")});
  export_form->addRow(tr("Format"), format_box_);
  export_form->addRow(tr("Seconds per shot"), seconds_spin_);
  export_form->addRow(tr("Title card seconds"), title_seconds_spin_);
  export_form->addRow(QString(), motion_box_);
  export_form->addRow(tr("Transition"), transition_box_);
  size_box_ = new QComboBox;
  size_box_->setObjectName(QStringLiteral("outputSize"));
  // The name is also the key: the project stores this text, and refresh_size_note looks the size
  // up by it.
  for (const SlideshowOutputSize& size : slideshow_output_sizes()) size_box_->addItem(size.name);
  fit_box_ = new QComboBox;
  fit_box_->setObjectName(QStringLiteral("pictureFit"));
  fit_box_->setToolTip(tr("How pictures take a frame of a chosen size: designs shown whole, photos "
                                      "covering it; every picture covering it; or every picture whole"));
  for (const PictureFitChoice& choice : picture_fit_choices()) fit_box_->addItem(choice.name);
  size_note_ = new QLabel;
  size_note_->setObjectName(QStringLiteral("outputSizeNote"));
  size_note_->setStyleSheet(QStringLiteral("color: #475569; font-size: 11px;"));
  auto* size_row = new QHBoxLayout;
  size_row->addWidget(size_box_);
  size_row->addWidget(fit_box_);
  size_row->addWidget(size_note_, 1);
  export_form->addRow(tr("Output Size"), size_row);
  // Connected after the box is filled and the note exists. Adding the first item changes the
  // current index, which would otherwise run refresh_size_note while the window is still being
  // built.
  connect(size_box_, &QComboBox::currentIndexChanged, this, [this] { refresh_size_note(); });
  right->addLayout(export_form);

  runtime_label_ = new QLabel;
  runtime_label_->setObjectName(QStringLiteral("runtimeStatus"));
  runtime_label_->setWordWrap(true);
  runtime_label_->setStyleSheet(QStringLiteral("color: #475569; font-size: 11px;"));
  right->addWidget(runtime_label_);
  auto* note = new QLabel(tr("Video clips are made on this computer by a model kept in:\n%1\n\n"
                             "Once the model is installed, select a shot and click Make Video Clip to turn "
                             "its picture into a short moving clip.")
                              .arg(image_to_video_->model_dir()));
  note->setWordWrap(true);
  right->addWidget(note);
  auto* video_actions = new QHBoxLayout;
  video_actions->addWidget(button(export_title(), this, [this] { export_slideshow(); }));
  shot_clip_button_ =
      button(tr("Generate Clip from Selected Shot"), this, [this] { generate_clip(); });
  video_actions->addWidget(shot_clip_button_);
  right->addLayout(video_actions);
  right->addStretch(1);
  row->addLayout(right, 1);
  column->addLayout(row, 1);

  column->addWidget(new QLabel(tr("Exported Videos")));
  videos_list_ = new QListWidget;
  videos_list_->setObjectName(QStringLiteral("exportedVideos"));
  column->addWidget(videos_list_);
  return tab;
}

// Makes a tab with a title and one framed text. A caller that wants to change the text later
// passes the address of a label pointer; null means the text stays fixed.
QWidget* CreatorStudioWindow::build_info_tab(const QString& title, const QString& text, QLabel** label) {
  auto* tab = new QWidget;
  auto* column = new QVBoxLayout(tab);
  column->addWidget(heading(title));
  QLabel* body = framed_text(text);
  column->addWidget(body, 1);
  if (label) *label = body;
  return tab;
}

QString CreatorStudioWindow::status_text() const { return status_->text(); }
void CreatorStudioWindow::set_status_text(const QString& text) { status_->setText(text); }

// Runs an action and reports a std::exception in a dialog, so that it doesn't escape from a slot
// into Qt's event loop. The action stops at the throw and nothing is rolled back, so the order of
// steps inside it decides what a failure leaves behind.
void CreatorStudioWindow::attempt(const QString& failure_title, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    user_interaction().critical(this, failure_title, QString::fromUtf8(error.what()));
  }
}

// Makes the whole window show project_ and project_dir_, which must both be set before the call.
// Callers use it after replacing the project, after saving, and after a job has added a file.
void CreatorStudioWindow::load_into_window() {
  loading_ = true;
  name_edit_->setText(project_.name);
  model_label_->setText(project_.active_model);
  prompt_edit_->setPlainText(project_.prompt);
  width_spin_->setValue(project_.width);
  height_spin_->setValue(project_.height);
  // On a fixed list, setCurrentText selects the matching entry; a name that isn't in the list
  // leaves the choice as it was.
  size_box_->setCurrentText(project_.video_output_size);
  fit_box_->setCurrentText(project_.video_picture_fit);
  // The flag is a plain bool and doesn't nest: fill_shot_form and clear_shot_form, reached through
  // rebuild_shot_list below, set it and drop it themselves.
  loading_ = false;
  project_.sync_video_shots();
  rebuild_gallery();
  rebuild_shot_list();
  videos_list_->clear();
  videos_list_->addItems(project_.output_videos);
  // Overwrites the status line, so callers with a message of their own set it after this method
  // returns.
  set_status_text(tr("Project folder: %1").arg(project_dir_));
  refresh_runtime_texts();
}

// Copies the general fields into project_ without saving. The shot form is not part of it;
// store_shot_form handles that.
void CreatorStudioWindow::read_form() {
  project_.prompt = prompt_edit_->toPlainText().trimmed();
  project_.width = width_spin_->value();
  project_.height = height_spin_->value();
  project_.video_output_size = size_box_->currentText();
  project_.video_picture_fit = fit_box_->currentText();
  const QString name = name_edit_->text().trimmed();
  // A blank name keeps the old one, so a project that has a name can't lose it by clearing the
  // field.
  if (!name.isEmpty()) project_.name = name;
}

void CreatorStudioWindow::rebuild_gallery() {
  // Clearing, filling and selecting would each be able to trigger show_preview through
  // currentRowChanged. With the signals blocked, the preview is drawn once, at the end.
  const QSignalBlocker blocker(gallery_);
  gallery_->clear();
  for (const QString& name : project_.output_images) {
    auto* item = new QListWidgetItem(name, gallery_);
    item->setData(Qt::UserRole, name);
    const QPixmap picture(renders_path(project_dir_, name));
    // A picture that can't be read still gets its row, by name and without an icon, so the gallery
    // keeps the order and length of output_images.
    if (!picture.isNull()) {
      item->setIcon(QIcon(picture.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
  }
  // Selects the newest picture, as names are appended. With an empty gallery this is row -1,
  // meaning no selection, and show_preview then shows its hint.
  gallery_->setCurrentRow(gallery_->count() - 1);
  show_preview();
}

// Shows the current picture, or a text for one of two cases: nothing is selected, or the file
// can't be read. In the second case the full path is given so that the user can look for it.
void CreatorStudioWindow::show_preview() {
  const QListWidgetItem* item = gallery_->currentItem();
  preview_->setPixmap(QPixmap());
  if (!item) {
    preview_->setText(no_preview_text());
    preview_info_->setText(tr("No image selected"));
    return;
  }
  const QString name = item->data(Qt::UserRole).toString();
  const QString path = renders_path(project_dir_, name);
  const QPixmap picture(path);
  if (picture.isNull()) {
    preview_->setText(tr("Preview unavailable"));
    preview_info_->setText(path);
    return;
  }
  const QSize area = preview_->size() - QSize(24, 24);
  // The picture keeps its proportions: a 1024 by 512 picture in a 360 by 360 label is fitted into
  // 336 by 336 and comes out as 336 by 168. Raising the area to at least 1 by 1 matters for a tiny
  // label, where subtracting 24 would give a size that can't be scaled to.
  preview_->setPixmap(picture.scaled(area.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  preview_info_->setText(name + QLatin1Char('\n') + path);
}

void CreatorStudioWindow::resizeEvent(QResizeEvent* event) {
  // The base class goes first so that the window handles its own resize before the preview is
  // scaled again.
  QMainWindow::resizeEvent(event);
  show_preview();
}

// Rebuilds the rows from the project and keeps the selection on the same shot, by id and not by
// row, because shots may have moved.
void CreatorStudioWindow::rebuild_shot_list() {
  project_.sync_video_shots();
  const QListWidgetItem* selected = shot_list_->currentItem();
  // The id is copied now because clear() below deletes the item it comes from.
  const QString selected_id = selected ? selected->data(kShotIdRole).toString() : QString();
  // Row 0 is the fallback when nothing was selected or the earlier shot is gone.
  int row_to_select = 0;
  {
    // Blocks only this scope. Without it, clearing and reselecting would call fill_shot_form while
    // the list is half built; the form is instead filled once, by the explicit call afterwards.
    const QSignalBlocker blocker(shot_list_);
    shot_list_->clear();
    for (const CreatorStudioVideoShot& shot : project_.video_shots) {
      auto* item = new QListWidgetItem(
          QStringLiteral("[%1] %2").arg(shot.include_in_video ? tr("On") : tr("Off"),
                                        shot.image_name),
          shot_list_);
      item->setData(kShotIdRole, shot.shot_id);
      // The item was appended when it was made, so its row is the current count less one.
      if (shot.shot_id == selected_id) row_to_select = shot_list_->count() - 1;
    }
    if (shot_list_->count() > 0) shot_list_->setCurrentRow(row_to_select);
  }
  if (shot_list_->count() == 0) {
    clear_shot_form();
  } else {
    fill_shot_form();
  }
  // The first included shot sets the size a slideshow following it takes.
  refresh_size_note();
}

// Puts the form back to its defaults when there are no shots. loading_ is needed because
// setChecked can fire toggled, which would store the form.
void CreatorStudioWindow::clear_shot_form() {
  loading_ = true;
  include_box_->setChecked(true);
  title_edit_->clear();
  caption_edit_->clear();
  loading_ = false;
}

// The selected shot of the project, none without a selection.
static CreatorStudioVideoShot* selected_shot(CreatorStudioProject& project, const QListWidget& list) {
  // Finds the shot by the id kept in the list item. The pointer goes straight into
  // project.video_shots, so use it before anything adds, removes or reorders shots.
  const QListWidgetItem* item = list.currentItem();
  if (!item) return nullptr;
  const QString id = item->data(kShotIdRole).toString();
  for (CreatorStudioVideoShot& shot : project.video_shots) {
    if (shot.shot_id == id) return &shot;
  }
  return nullptr;
}

void CreatorStudioWindow::fill_shot_form() {
  const CreatorStudioVideoShot* shot = selected_shot(project_, *shot_list_);
  if (!shot) return;
  // Guards against mixing shots: ticking the box fires toggled while title and caption still show
  // the previous shot, and without the flag that old text would be written into the newly selected
  // one.
  loading_ = true;
  include_box_->setChecked(shot->include_in_video);
  title_edit_->setText(shot->title_card);
  caption_edit_->setPlainText(shot->caption);
  loading_ = false;
}

// Writes the form into the selected shot, rebuilds the list and saves. Returns false without
// touching anything when no shot is selected. Saving can throw, so callers run it inside attempt.
bool CreatorStudioWindow::store_shot_form() {
  CreatorStudioVideoShot* shot = selected_shot(project_, *shot_list_);
  if (!shot) return false;
  shot->include_in_video = include_box_->isChecked();
  shot->title_card = title_edit_->text().trimmed();
  shot->caption = caption_edit_->toPlainText().trimmed();
  // The fields must be written before this call, as it refills the form from the shot. It also
  // updates the row's On or Off mark and leaves the trimmed text in the form.
  rebuild_shot_list();
  save_in_current_dir();
  return true;
}

void CreatorStudioWindow::apply_shot_form() {
  attempt(tr("Save Failed"), [this] { store_shot_form(); });
}

// Moves the selected shot by delta rows, -1 for up and 1 for down. When move_video_shot returns
// false, nothing is rebuilt or saved.
void CreatorStudioWindow::move_shot(int delta) {
  attempt(tr("Save Failed"), [this, delta] {
    if (!move_video_shot(project_, shot_list_->currentRow(), delta)) return;
    // The selection follows the shot's id: a shot moved from row 2 to row 1 is selected at row 1,
    // so a second click on Move Up carries the same shot further.
    rebuild_shot_list();
    save_in_current_dir();
  });
}

// Must run again whenever the chosen size or the first included shot may have changed, since the
// note depends on both; that is why rebuild_shot_list ends with it.
void CreatorStudioWindow::refresh_size_note() {
  const SlideshowOutputSize& size = find_slideshow_output_size(size_box_->currentText());
  size_note_->setText(output_size_label(size, first_slide_size(project_, project_dir_)));
  // The classic rule stretches later pictures to the first: there is nothing to fit.
  fit_box_->setEnabled(size.is_chosen());
}

void CreatorStudioWindow::refresh_runtime_texts() {
  // Each status is asked for once and used in both texts, so the Video and Models tabs agree with
  // each other.
  const VideoRuntimeStatus video = video_->runtime_status();
  const ImageToVideoRuntimeStatus clips = image_to_video_->runtime_status();
  runtime_label_->setText(runtime_status_line(video, clips));
  models_text_->setText(models_summary_text(text_to_image_->model_dir(), image_to_video_->model_dir(), video, clips));
  update_generation_buttons();
}

// Called after a load and when a picture or clip job starts or ends, so the buttons follow both
// the installed models and the running jobs. The two pairs are independent: a running clip doesn't
// disable picture generation.
void CreatorStudioWindow::update_generation_buttons() {
  const AIFeatureRow generation = text_to_image_->feature_row();
  for (QPushButton* command : {generate_button_, local_generation_button_}) {
    command->setEnabled(generation.available && !generation_running());
    // The tooltip explains a missing feature only; while a job runs, the button is off without
    // one.
    command->setToolTip(generation.available ? QString() : generation.detail);
  }
  const bool clips = image_to_video_->runtime_status().backend_ready;
  for (QPushButton* command : {clip_button_, shot_clip_button_}) {
    command->setEnabled(clips && !clip_running());
    command->setToolTip(clips ? QString() : clip_backend_missing());
  }
}

// Saves project_ as it stands, without reading the form or changing the folder. It doesn't catch a
// failing store, so callers wrap it in attempt.
void CreatorStudioWindow::save_in_current_dir() { store_->save_project(project_, project_dir_); }

// Reads the form, settles the folder, saves, and returns the folder used. The form is read first
// because studio_save_dir is given the project, including a name that may just have been typed.
QString CreatorStudioWindow::save_to_chosen_dir() {
  read_form();
  const QString dir = studio_save_dir(*store_, project_, project_dir_);
  project_.sync_video_shots();
  store_->save_project(project_, dir);
  // Switched only after the save has succeeded; if the store throws, the window still points at
  // the old folder.
  project_dir_ = dir;
  return dir;
}

void CreatorStudioWindow::new_project() {
  project_ = CreatorStudioProject();
  project_dir_ = store_->default_project_dir(project_);
  load_into_window();
  // Set after the load, which writes the folder into the same status line.
  set_status_text(tr("New project ready"));
}

void CreatorStudioWindow::save_project() {
  attempt(tr("Save Failed"), [this] {
    const QString dir = save_to_chosen_dir();
    // Reloading shows the values as stored, such as the trimmed prompt, and the folder that was
    // saved to.
    load_into_window();
    user_interaction().inform(this, tr("Saved"), tr("Saved to %1").arg(dir));
  });
}

void CreatorStudioWindow::open_project() {
  const QString dir =
      user_interaction().choose_folder(this, tr("Open Creator Studio Project"), store_->projects_root());
  // An empty path means that the user closed the folder dialog without choosing.
  if (dir.isEmpty()) return;
  attempt(tr("Open Project Failed"), [this, &dir] {
    // Loaded into a local first: if the store throws, project_ and its folder stay as they were.
    CreatorStudioProject opened = store_->load_project(dir);
    project_ = std::move(opened);
    project_dir_ = dir;
    load_into_window();
    set_status_text(tr("Opened project: %1").arg(project_.name));
  });
}

// Starts a new project from pictures made elsewhere in the program, copying them into its renders
// folder. It has no attempt of its own, so an exception from a folder, copy or save reaches the
// caller.
void CreatorStudioWindow::import_maquetra_assets(const QString& project_name, const QStringList& image_paths,
                                                 const QString& prompt) {
  QStringList paths;
  for (const QString& path : image_paths) {
    if (!path.trimmed().isEmpty()) paths.append(path);
  }
  // Checked before project_ is replaced, so a call with only blank paths leaves the open project
  // alone.
  if (paths.isEmpty()) return;
  project_ = CreatorStudioProject();
  // The name is set before the default folder is asked for, since that is worked out from the
  // project. "Spring" becomes "Spring Creator Studio".
  project_.name = tr("%1 Creator Studio").arg(project_name);
  project_.prompt = prompt.isEmpty() ? tr("Motion follow-up for %1").arg(project_name) : prompt;
  project_dir_ = store_->default_project_dir(project_);
  const QString renders = QDir(project_dir_).filePath(QStringLiteral("renders"));
  make_folder(renders);
  const QStringList copied = copy_handoff_pictures(paths, renders);
  if (copied.isEmpty()) return;
  project_.output_images = copied;
  project_.sync_video_shots();
  store_->save_project(project_, project_dir_);
  load_into_window();
  set_status_text(tr("Imported %n Maquetra export(s) into Creator Studio", nullptr, int(copied.size())));
}

// Checks the prompt and the running job, saves the project, then starts a job that writes one PNG.
// The job returns the bare file name, which the finished signal passes to generation_finished;
// until then the project doesn't list the picture.
void CreatorStudioWindow::generate_image() {
  // The prompt is checked in project_, so the field has to be copied there first. It is trimmed on
  // the way, so one of spaces only counts as empty.
  read_form();
  if (project_.prompt.isEmpty()) {
    user_interaction().inform(this, generate_title(), tr("Enter a prompt first."));
    return;
  }
  if (generation_running()) {
    user_interaction().inform(this, generate_title(), tr("A generation job is already running."));
    return;
  }
  attempt(tr("Generate Image Failed"), [this] {
    const QString dir = save_to_chosen_dir();
    make_folder(QDir(dir).filePath(QStringLiteral("renders")));
    // The name is chosen here and not by the service, because the job's description, its output
    // path and its result all need the same one.
    const QString name = new_hex_name(QStringLiteral(".png"));
    const QString output = renders_path(dir, name);
    // The job captures these copies and a share of the service, not the window, so later edits to
    // the form or project don't reach a running job.
    const QString prompt = project_.prompt;
    const int width = project_.width;
    const int height = project_.height;
    generation_ = runner_->start({QStringLiteral("creator_studio_text_to_image"),
                                  {{"prompt", prompt}, {"dest", output}, {"width", width}, {"height", height}},
                                  [service = text_to_image_, prompt, output, name, width, height](JobControl& control) {
                                    service->generate(prompt, output, width, height, &control);
                                    return name;
                                  },
                                  output,
                                  this});
    set_status_text(tr("Generating image locally..."));
    jobs_text_->setText(tr("Making a picture from this prompt:\n%1").arg(prompt));
    generating_name_ = name;
    connect(generation_, &RunningJob::finished, this, &CreatorStudioWindow::generation_finished);
    connect(generation_, &RunningJob::failed, this, [this](const QString& message) {
      set_status_text(tr("Generation failed"));
      user_interaction().critical(this, tr("Generate Image Failed"), message);
    });
    // Clearing the name and updating the buttons hang on ended, apart from the success and failure
    // handlers, so neither of those has to do it.
    connect(generation_, &RunningJob::ended, this, [this] {
      generating_name_.clear();
      update_generation_buttons();
    });
    // Called once generation_ holds the new job, which is what the running check depends on.
    update_generation_buttons();
  });
}

// Adds the picture to the project, gives it a shot, saves, and only then reloads the window. If
// saving fails, attempt shows the error and the success message is skipped.
void CreatorStudioWindow::generation_finished(const QString& name) {
  attempt(tr("Generate Image Failed"), [this, &name] {
    // The check keeps a name from being listed twice.
    if (!project_.output_images.contains(name)) project_.output_images.append(name);
    project_.ensure_video_shot_for_image(name);
    save_in_current_dir();
    load_into_window();
    gallery_->setCurrentRow(gallery_->count() - 1);
    set_status_text(tr("Generated image: %1").arg(name));
    user_interaction().inform(this, generate_title(),
                              tr("Generated image saved to %1").arg(renders_path(project_dir_, name)));
  });
}

SlideshowExportSettings CreatorStudioWindow::export_settings() const {
  // The values are matched to the struct by position, so their order matters. With the first
  // choices untouched they are: not a GIF, 2.0 seconds per shot, 1.0 for the title card, motion
  // on, fade on, then size and fit by name.
  return {format_box_->currentText() != QStringLiteral("MP4"), seconds_spin_->value(), title_seconds_spin_->value(),
          motion_box_->isChecked(), transition_box_->currentText() == tr("Fade"),
          size_box_->currentText(),  fit_box_->currentText()};
}

// Stores all open edits, collects the included slides, saves, and starts the export as a job with
// a progress dialog. The checks come before the output folder is made, so an export without slides
// leaves no empty one.
void CreatorStudioWindow::export_slideshow() {
  if (slideshow_running()) return;  // the progress dialog keeps a second export from starting
  attempt(tr("Export Slideshow Failed"), [this] {
    read_form();
    // Picks up a caption that was typed but not applied. The result is ignored because having no
    // selected shot is fine here.
    store_shot_form();
    const QList<SlideshowSlide> slides = included_slides(project_, project_dir_);
    if (slides.isEmpty()) {
      user_interaction().inform(this, export_title(), tr("Select at least one included shot first."));
      return;
    }
    const QString dir = save_to_chosen_dir();
    const SlideshowExportSettings settings = export_settings();
    // The path depends on the format, so the settings are read first; the job then gets the same
    // copy of them.
    const QString output = new_slideshow_path(dir, settings.gif);
    make_folder(QFileInfo(output).path());

    slideshow_ = runner_->start({QStringLiteral("slideshow"),
                                 {{"dest", output}, {"slides", static_cast<int>(slides.size())}},
                                 [service = video_, slides, output, settings](JobControl& control) {
                                   return export_slideshow_job(*service, slides, output, settings, &control);
                                 },
                                 output,
                                 this});
    // The dialog follows the job's own progress reports and words them as, for example, "Frame 12
    // of 48".
    progress_ = show_job_progress(*slideshow_, this, export_title(), tr("Exporting slideshow..."),
                                  [](int done, int total, const QString&) {
                                    return tr("Frame %1 of %2").arg(done).arg(total);
                                  });
    QStringList pictures;
    for (const SlideshowSlide& slide : slides) pictures << slide.image_path;
    connect(slideshow_, &RunningJob::finished, this,
            [this, damaged = cut_short_pictures(pictures)](const QString& written) { slideshow_finished(written, damaged); });
    connect(slideshow_, &RunningJob::failed, this, [this](const QString& message) {
      user_interaction().critical(this, tr("Export Slideshow Failed"), message);
    });
    // The user asked for the cancel, so a line in the status bar is enough and no dialog opens.
    connect(slideshow_, &RunningJob::cancelled, this,
            [this] { set_status_text(tr("Slideshow export cancelled")); });
  });
}

void CreatorStudioWindow::slideshow_finished(const QString& output, const QStringList& damaged) {
  attempt(tr("Export Slideshow Failed"), [this, &output, &damaged] {
    const QString name = QFileInfo(output).fileName();
    // Only the file name is stored, as for pictures; the full path is used just for the message
    // below.
    project_.output_videos.append(name);
    save_in_current_dir();
    load_into_window();
    // The load has refilled the list with the new name at its end, so the last row is this export.
    videos_list_->setCurrentRow(videos_list_->count() - 1);
    set_status_text(tr("Exported slideshow: %1").arg(name));
    QStringList lines{tr("Video exported to %1").arg(output)};
    // Each damaged picture gets its own paragraph. The export still counts as done.
    for (const QString& warning : damaged) lines << tr("Warning: %1.").arg(warning);
    user_interaction().inform(this, export_title(), lines.join(QStringLiteral("\n\n")));
  });
}

// Starts a clip from the selected shot after three checks, each with its own message: no clip job
// running, a shot selected, and its picture present as a file.
void CreatorStudioWindow::generate_clip() {
  if (clip_running()) {
    user_interaction().inform(this, clip_title(), tr("A clip generation job is already running."));
    return;
  }
  const CreatorStudioVideoShot* shot = selected_shot(project_, *shot_list_);
  if (!shot) {
    user_interaction().inform(this, clip_title(), tr("Select a shot first."));
    return;
  }
  // The name is copied out of the shot so that nothing below holds a pointer into the project's
  // list.
  const QString image_name = shot->image_name;
  const QString image_path = renders_path(project_dir_, image_name);
  if (!QFileInfo(image_path).isFile()) {
    user_interaction().inform(this, clip_title(), tr("The selected shot image could not be found."));
    return;
  }
  attempt(tr("Generate Clip Failed"), [this, &image_name, &image_path] {
    // Only works out the folder; project_dir_ stays as it is until clip_finished, so a failed clip
    // doesn't move the project.
    const QString dir = studio_save_dir(*store_, project_, project_dir_);
    const QString output = new_clip_path(dir);
    make_folder(QFileInfo(output).path());
    set_status_text(tr("Generating local clip from %1...").arg(image_name));
    // The clip takes its length from the slideshow's "Seconds per shot" field: 2.0 seconds at 8
    // frames a second is nominally 16 frames.
    const double seconds = seconds_spin_->value();
    clip_ = runner_->start({QStringLiteral("creator_studio_image_to_video"),
                            {{"src", image_path}, {"dest", output}, {"seconds", seconds}, {"fps", kClipFps}},
                            [service = image_to_video_, image_path, output, seconds](JobControl& control) {
                              service->generate_clip(image_path, output, seconds, kClipFps, &control);
                              return QFileInfo(output).fileName();
                            },
                            output,
                            this});
    // The folder is captured because the job returns only a file name, and clip_finished needs to
    // know where that file was written.
    connect(clip_, &RunningJob::finished, this, [this, dir](const QString& name) { clip_finished(name, dir); });
    connect(clip_, &RunningJob::failed, this, [this](const QString& message) {
      set_status_text(tr("Clip generation failed"));
      user_interaction().critical(this, tr("Generate Clip Failed"), message);
    });
    connect(clip_, &RunningJob::ended, this, &CreatorStudioWindow::update_generation_buttons);
    update_generation_buttons();
  });
}

void CreatorStudioWindow::clip_finished(const QString& name, const QString& dir) {
  attempt(tr("Generate Clip Failed"), [this, &name, &dir] {
    project_.output_videos.append(name);
    // Set before saving, so the project is saved in the folder where the clip was written and its
    // bare name can be found there.
    project_dir_ = dir;
    save_in_current_dir();
    load_into_window();
    set_status_text(tr("Generated clip: %1").arg(name));
    // Rebuilt from the folder and the bare name, just for the message to the user.
    const QString path = QDir(QDir(project_dir_).filePath(QStringLiteral("videos"))).filePath(name);
    user_interaction().inform(this, clip_title(), tr("Local clip saved to %1").arg(path));
  });
}

}  // namespace maquetra
