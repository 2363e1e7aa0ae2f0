#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "config/app_paths.h"
#include "creator_studio/models/creator_studio_project.h"
#include "jobs/job_runner.h"
#include "ui/widgets/progress_dialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace maquetra {

class CreatorStudioImageToVideoService;
class CreatorStudioProjectStore;
class CreatorStudioVideoService;
class JobQueue;
class JobRunner;
class RunningJob;
class TextToImageService;
struct SlideshowExportSettings;

// The services a Creator Studio window works with. Each one not given is built by the
// window itself on the application's folders (see CreatorStudioWindow) and shared with the
// jobs that use it, so that it lasts as long as they do; given ones must outlive the window
// and its jobs (the application's runner stops every job before its services go).
struct CreatorStudioServices {
  JobRunner* runner = nullptr;  // the application's; a window given none runs its own
  TextToImageService* text_to_image = nullptr;
  CreatorStudioProjectStore* project_store = nullptr;
  QString projects_root;  // for a store the window builds; projects folder/"creator_studio" when empty
  const CreatorStudioVideoService* video = nullptr;
  CreatorStudioImageToVideoService* image_to_video = nullptr;
};

// The Creator Studio main window: one studio project at a time, its picture gallery and
// shot list, picture generation, slideshow export and image-to-video clips. Generation,
// clips and slideshow export are jobs of the runner; their results are applied here.
class CreatorStudioWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit CreatorStudioWindow(const AppPaths& paths, CreatorStudioServices services = {},
                               QWidget* parent = nullptr);
  ~CreatorStudioWindow() override;

  // Starts a new project from pictures exported elsewhere: the usable ones are copied into
  // its "renders" folder and become its shots; nothing is saved when none is usable.
  void import_maquetra_assets(const QString& project_name, const QStringList& image_paths,
                              const QString& prompt = QString());

  // The commands of the buttons.
  void new_project();
  void open_project();
  void save_project();
  void generate_image();
  void export_slideshow();
  void generate_clip();
  void move_shot(int delta);
  // Stores the shot form into the selected shot and saves the project.
  void apply_shot_form();

  const CreatorStudioProject& project() const { return project_; }
  const QString& project_dir() const { return project_dir_; }
  QString status_text() const;
  void set_status_text(const QString& text);
  bool generation_running() const { return generation_ && !generation_->has_ended(); }
  bool clip_running() const { return clip_ && !clip_->has_ended(); }
  bool slideshow_running() const { return slideshow_ && !slideshow_->has_ended(); }
  // The progress dialog of the slideshow export while it runs.
  ProgressDialog* slideshow_progress() const { return progress_.data(); }
  const CreatorStudioProjectStore& project_store() const { return *store_; }

 protected:
  // The preview follows the size of its area.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build_layout();
  QWidget* build_generate_tab();
  QWidget* build_video_tab();
  QWidget* build_info_tab(const QString& heading, const QString& text, QLabel** label = nullptr);

  void load_into_window();
  void read_form();
  void rebuild_gallery();
  void show_preview();
  void rebuild_shot_list();
  void fill_shot_form();
  void clear_shot_form();
  // Stores the form into the selected shot (when there is one) and saves; false without one.
  bool store_shot_form();
  void refresh_runtime_texts();
  // Picture and clip generation are offered only when their backend can run them (the
  // reason shows as the buttons' tooltip otherwise), and one of a kind at a time.
  void update_generation_buttons();
  // The output size's label with its GIF size, and the picture fit usable only with a
  // chosen size.
  void refresh_size_note();
  // Saves the project (shots brought in line) where the save rule puts it; returns the folder.
  QString save_to_chosen_dir();
  void save_in_current_dir();
  SlideshowExportSettings export_settings() const;
  // Runs `action`; an error is shown in a critical box with the title.
  void attempt(const QString& failure_title, const std::function<void()>& action);

  void generation_finished(const QString& name);
  void clip_finished(const QString& name, const QString& dir);
  // `damaged`: the pictures that were cut short, said with the result.
  void slideshow_finished(const QString& output, const QStringList& damaged);

  AppPaths paths_;
  std::unique_ptr<CreatorStudioProjectStore> own_store_;
  // The services the jobs use, shared with them (not owned when given).
  std::shared_ptr<TextToImageService> text_to_image_;
  CreatorStudioProjectStore* store_;
  std::shared_ptr<const CreatorStudioVideoService> video_;
  std::shared_ptr<CreatorStudioImageToVideoService> image_to_video_;
  std::unique_ptr<JobQueue> own_queue_;
  std::unique_ptr<JobRunner> own_runner_;
  JobRunner* runner_;

  CreatorStudioProject project_;
  QString project_dir_;
  QPointer<RunningJob> generation_;
  QPointer<RunningJob> clip_;
  QPointer<RunningJob> slideshow_;
  QString generating_name_;
  bool loading_ = false;  // the form is being filled, not edited

  QPushButton* generate_button_ = nullptr;
  QPushButton* local_generation_button_ = nullptr;
  QPushButton* clip_button_ = nullptr;
  QPushButton* shot_clip_button_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLabel* status_ = nullptr;
  QLineEdit* name_edit_ = nullptr;
  QLabel* model_label_ = nullptr;
  QSpinBox* width_spin_ = nullptr;
  QSpinBox* height_spin_ = nullptr;
  QPlainTextEdit* prompt_edit_ = nullptr;
  QListWidget* gallery_ = nullptr;
  QLabel* preview_ = nullptr;
  QLabel* preview_info_ = nullptr;
  QListWidget* shot_list_ = nullptr;
  QCheckBox* include_box_ = nullptr;
  QLineEdit* title_edit_ = nullptr;
  QPlainTextEdit* caption_edit_ = nullptr;
  QComboBox* format_box_ = nullptr;
  QDoubleSpinBox* seconds_spin_ = nullptr;
  QDoubleSpinBox* title_seconds_spin_ = nullptr;
  QCheckBox* motion_box_ = nullptr;
  QComboBox* transition_box_ = nullptr;
  QComboBox* size_box_ = nullptr;
  QComboBox* fit_box_ = nullptr;
  QLabel* size_note_ = nullptr;
  QLabel* runtime_label_ = nullptr;
  QListWidget* videos_list_ = nullptr;
  QLabel* models_text_ = nullptr;
  QLabel* jobs_text_ = nullptr;
  QPointer<ProgressDialog> progress_;
};

}  // namespace maquetra
