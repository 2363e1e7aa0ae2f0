/*
 * Drives a CreatorStudioWindow through its public commands and its named child widgets, then
 * compares what the widgets show with the messages the fixture recorded and the project read back
 * from disk. Exports, generations and clips run as jobs whose results come in through the Qt event
 * loop, so a test starts one, checks that it is running and pumps events with wait_until before it
 * looks at the outcome. Fake diffusion backends hold a job in mid-run until the test releases or
 * cancels it. The last tests reach the studio from the home window, which opens and keeps the
 * studio windows itself.
 */
#include "ui/studio/creator_studio_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <atomic>
#include <functional>
#include <thread>

#include "../../ai/fake_diffusion.h"
#include "../../creator_studio/studio_test_support.h"
#include "ai/text_to_image_service.h"
#include "creator_studio/services/creator_studio_image_to_video_service.h"
#include "jobs/job_runner.h"
#include "creator_studio/services/creator_studio_project_store.h"
#include "creator_studio/services/slideshow_framing.h"
#include "services/campaign_state_service.h"
#include "ui/editor/editor_creator_studio_controller.h"
#include "ui/home/home_export_section.h"
#include "ui/home/home_window.h"
#include "ui/widgets/progress_dialog.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

using test::item_texts;

// Lets the window's queued worker results arrive until `done` holds (10 s at most).
bool wait_until(const std::function<bool()>& done) {
  // Qt hands queued results over only while this thread processes events, so a plain sleep here
  // would let the full ten seconds pass with nothing delivered.
  const QDeadlineTimer deadline(10000);
  while (!done() && !deadline.hasExpired()) {
    // Each pass handles events for at most about 20 ms before the condition and the deadline are
    // looked at again.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // Asked once more rather than returning false, so a condition that came true in the very last
  // pass still counts.
  return done();
}

// Windows are locals of each test, so they are gone before the fixture whose paths and recorded
// messages they use.
class CreatorStudioWindowTest : public ::testing::Test {
 protected:
  QString picture(const QString& name, QColor color = Qt::red, QSize size = {64, 48}) const {
    return test::save_solid_picture(tmp.file(name), size, color);
  }
  // Searches the whole widget tree by object name and gives null when the name or the type does
  // not match. Callers use the result unchecked, so renaming a widget in the window means renaming
  // it here as well.
  template <class T>
  static T* child(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
  }
  // Each row reads "[On] " or "[Off] " followed by the picture's name, so a single list comparison
  // covers both the order of the shots and their switches.
  static QStringList shot_rows(const CreatorStudioWindow& window) {
    return item_texts(*child<QListWidget>(window, "shotList"));
  }

  test::UiFixture fixture;
  test::TempDir tmp;
};

TEST_F(CreatorStudioWindowTest, OpensOnANewProjectWithItsTabs) {
  const CreatorStudioWindow window(fixture.paths());
  EXPECT_EQ(window.windowTitle(), "Creator Studio");
  EXPECT_EQ(window.size(), QSize(1560, 940));
  const QTabWidget* tabs = window.findChild<QTabWidget*>();
  QStringList names;
  for (int i = 0; i < tabs->count(); ++i) names << tabs->tabText(i);
  EXPECT_EQ(names, (QStringList{"Generate", "Characters", "Storyboard", "Video", "Models", "Jobs"}));
  // Nothing has been saved yet: the folder is the one the store works out from the new project.
  EXPECT_EQ(window.project_dir(), window.project_store().default_project_dir(window.project()));
  EXPECT_EQ(window.project_store().projects_root(), QDir(fixture.paths().projects_dir).filePath("creator_studio"));
  EXPECT_EQ(window.status_text(), "Project folder: " + window.project_dir());
  EXPECT_EQ(child<QLabel>(window, "previewInfo")->text(), "No image selected");
  // Only the beginning is fixed; the text after the bar is left out of the comparison.
  EXPECT_TRUE(child<QLabel>(window, "runtimeStatus")->text().startsWith("Runtime status: GIF ready | "));
}

// Three paths go in and one comes out: the first was never created, the second exists but is a
// GIF, and only the JPEG is taken over. The status text therefore uses the singular "export".
TEST_F(CreatorStudioWindowTest, HandOffCopiesTheUsablePicturesOnly) {
  CreatorStudioWindow window(fixture.paths());
  const QString gif = tmp.file("loop.gif");
  test::write_all(gif, "GIF89a");
  window.import_maquetra_assets("Menu", {tmp.file("gone.png"), gif, picture("Menu.JPG")});

  EXPECT_EQ(window.status_text(), "Imported 1 Maquetra export into Creator Studio");
  // Read back from disk without a call to save_project, which shows that the import itself writes
  // the project file.
  const CreatorStudioProject saved = window.project_store().load_project(window.project_dir());
  EXPECT_EQ(saved.name, "Menu Creator Studio");
  EXPECT_EQ(saved.prompt, "Motion follow-up for Menu");
  ASSERT_EQ(saved.output_images.size(), 1);
  // The source was named "Menu.JPG"; the copy's suffix is in lower case.
  EXPECT_TRUE(saved.output_images.first().endsWith(".jpg"));
  ASSERT_EQ(saved.video_shots.size(), 1);
  EXPECT_EQ(item_texts(*child<QListWidget>(window, "outputGallery")), saved.output_images);
  EXPECT_EQ(shot_rows(window), QStringList{"[On] " + saved.output_images.first()});
  // The label holds several lines, of which the first is the picture's name.
  EXPECT_EQ(child<QLabel>(window, "previewInfo")->text().section('\n', 0, 0), saved.output_images.first());
}

// A missing file and an empty path are both skipped. With no picture left, neither the name, the
// gallery nor the status changes.
TEST_F(CreatorStudioWindowTest, AHandOffWithNothingUsableLeavesTheBlankProjectShowing) {
  CreatorStudioWindow window(fixture.paths());
  const QString before = window.status_text();
  window.import_maquetra_assets("Menu", {tmp.file("gone.png"), ""});
  EXPECT_EQ(window.status_text(), before);
  EXPECT_EQ(child<QLineEdit>(window, "projectName")->text(), "Untitled Project");
  EXPECT_EQ(child<QListWidget>(window, "outputGallery")->count(), 0);
  // The folder path is known from the start, but no project file may appear in it for a hand-off
  // that brought nothing.
  EXPECT_FALSE(QFileInfo::exists(QDir(window.project_dir()).filePath(CreatorStudioProjectStore::FILE_NAME)));
}

// The name decides the folder up to the first save. After that the folder stays, and a new name
// changes only the contents of the project file.
TEST_F(CreatorStudioWindowTest, RenamingASavedProjectKeepsItsFolderAndAnUnsavedOneFollowsTheName) {
  CreatorStudioWindow window(fixture.paths());
  auto* name = child<QLineEdit>(window, "projectName");
  name->setText("Draft");
  window.save_project();
  const QString root = window.project_store().projects_root();
  // The folder is the name, a dot and the project's id: "Draft" with the id 42 would give
  // "Draft.42".
  const QString unsaved_dir = QDir(root).filePath("Draft." + window.project().project_id);
  EXPECT_EQ(window.project_dir(), unsaved_dir);
  EXPECT_EQ(fixture.interaction.last_message().title, "Saved");
  EXPECT_EQ(fixture.interaction.last_message().text, "Saved to " + unsaved_dir);

  name->setText("Final");
  window.save_project();
  EXPECT_EQ(window.project_dir(), unsaved_dir);
  EXPECT_EQ(window.project_store().load_project(unsaved_dir).name, "Final");
  // A second folder under the new name would mean that the save had split the project in two.
  EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath("Final." + window.project().project_id)));
}

TEST_F(CreatorStudioWindowTest, OpeningAFolderWithoutAProjectFileFailsAndKeepsTheCurrentFolder) {
  CreatorStudioWindow window(fixture.paths());
  // The import saves the project, so the window has a real folder to fall back on, and the same
  // folder serves as the good one further down.
  window.import_maquetra_assets("Menu", {picture("a.png")});
  const QString dir = window.project_dir();
  QDir().mkpath(tmp.file("empty"));
  // Queues the answer that the next folder dialog gives, so it has to be in place before
  // open_project runs.
  fixture.interaction.file_answers.push_back(tmp.file("empty"));
  window.open_project();
  EXPECT_EQ(fixture.interaction.dialog_titles.last(), "Open Creator Studio Project");
  EXPECT_EQ(fixture.interaction.last_message().kind, "critical");
  EXPECT_EQ(fixture.interaction.last_message().title, "Open Project Failed");

  // Saving after the failed opening shows where the window now writes: had it already switched to
  // the empty folder, the project would land there.
  window.save_project();
  EXPECT_EQ(window.project_dir(), dir);
  EXPECT_EQ(fixture.interaction.last_message().text, "Saved to " + dir);

  // A good folder opens.
  CreatorStudioWindow other(fixture.paths());
  fixture.interaction.file_answers.push_back(dir);
  other.open_project();
  EXPECT_EQ(other.project_dir(), dir);
  EXPECT_EQ(other.status_text(), "Opened project: Menu Creator Studio");
}

TEST_F(CreatorStudioWindowTest, ShotListMovesAndSwitchesAndTheSlideshowLeavesOutShotsSwitchedOff) {
  CreatorStudioWindow window(fixture.paths());
  window.import_maquetra_assets("Menu", {picture("a.png", Qt::red), picture("b.png", Qt::blue)});
  const QStringList images = window.project().output_images;
  auto* shots = child<QListWidget>(window, "shotList");
  shots->setCurrentRow(0);
  // The first shot cannot go further up, so the order and the selection stay as they are.
  window.move_shot(-1);
  EXPECT_EQ(shots->currentRow(), 0);
  EXPECT_EQ(shot_rows(window), (QStringList{"[On] " + images[0], "[On] " + images[1]}));

  // The selection travels with the moved shot, from row 0 to row 1. The checkbox below acts on the
  // selected shot and so still means the red picture.
  window.move_shot(1);
  EXPECT_EQ(shot_rows(window), (QStringList{"[On] " + images[1], "[On] " + images[0]}));
  EXPECT_EQ(shots->currentRow(), 1);
  child<QCheckBox>(window, "useShot")->setChecked(false);  // the switch of the second shot, the red picture
  EXPECT_EQ(shot_rows(window), (QStringList{"[On] " + images[1], "[Off] " + images[0]}));
  // Shot 1 is the red picture after the move. The switch is already in the file although nobody
  // called save_project.
  EXPECT_FALSE(window.project_store().load_project(window.project_dir()).video_shots[1].include_in_video);

  child<QDoubleSpinBox>(window, "secondsPerShot")->setValue(1.0);  // 12 fps, 12 frames per picture
  // The same index picks the entry of slideshow_output_sizes() that the frame size and the saved
  // name are compared with below.
  child<QComboBox>(window, "outputSize")->setCurrentIndex(1);     // a square frame of its own
  window.export_slideshow();
  ASSERT_TRUE(window.slideshow_running());
  // The export runs in the background; its result reaches the project and the status line while
  // events are pumped here.
  ASSERT_TRUE(wait_until([&] { return !window.slideshow_running(); }));

  ASSERT_EQ(window.project().output_videos.size(), 1);
  const QString name = window.project().output_videos.first();
  EXPECT_TRUE(name.startsWith("slideshow_") && name.endsWith(".mp4"));
  EXPECT_EQ(window.status_text(), "Exported slideshow: " + name);
  EXPECT_EQ(item_texts(*child<QListWidget>(window, "exportedVideos")), QStringList{name});
  // The project stores the bare file name; the file itself lies in the "videos" folder below the
  // project folder.
  const test::DecodedVideo video = test::decode_video(QDir(window.project_dir()).filePath("videos/" + name));
  // One included shot of 1 second at 12 frames per second makes 12 frames. The red shot, had it
  // been kept, would have added its own.
  EXPECT_EQ(video.frames.size(), 12);
  EXPECT_EQ(QSize(video.width, video.height), slideshow_output_sizes()[1].frame);
  // Video compression shifts colours a little, so the blue picture is recognised by a threshold
  // and not by an exact 255.
  EXPECT_GT(test::centre_mean(video.frames.last()).blue, 200);
  const CreatorStudioProject saved = window.project_store().load_project(window.project_dir());
  EXPECT_EQ(saved.output_videos, QStringList{name});
  EXPECT_EQ(saved.video_output_size, slideshow_output_sizes()[1].name);
}

// Beside "Output Size": how pictures take the frame (remembered in the studio file) and the
// size the GIF is made at; a slideshow following the first picture has nothing to fit.
TEST_F(CreatorStudioWindowTest, ThePictureFitSitsBesideTheOutputSizeWithTheGifSize) {
  CreatorStudioWindow window(fixture.paths());
  window.import_maquetra_assets("Menu", {picture("a.png", Qt::red, {1280, 720})});
  auto* size = child<QComboBox>(window, "outputSize");
  auto* fit = child<QComboBox>(window, "pictureFit");
  auto* note = child<QLabel>(window, "outputSizeNote");
  QStringList fits;
  for (int i = 0; i < fit->count(); ++i) fits << fit->itemText(i);
  EXPECT_EQ(fits, QStringList({"Fit designs, fill photos", "Fill", "Fit"}));
  // Following the first picture, the GIF keeps its 1280 by 720. The square size further down is
  // halved on each side instead, 1080 to 540.
  EXPECT_EQ(note->text(), "Same as first picture \u2014 GIF 1280 \u00d7 720");
  EXPECT_FALSE(fit->isEnabled());
  // On a list that cannot be edited, setCurrentText selects the entry with exactly this text and
  // changes nothing when there is none, so the wording must match the catalogue's.
  size->setCurrentText("Square 1080 \u00d7 1080");
  EXPECT_EQ(note->text(), "Square 1080 \u00d7 1080 \u2014 GIF 540 \u00d7 540");
  EXPECT_TRUE(fit->isEnabled());
  fit->setCurrentText("Fit");
  window.save_project();
  const CreatorStudioProject saved = window.project_store().load_project(window.project_dir());
  EXPECT_EQ(saved.video_picture_fit, "Fit");
  EXPECT_EQ(saved.video_output_size, "Square 1080 \u00d7 1080");

  // A second window on the same folder gets the choice from the saved file alone, not from the
  // state of the first window.
  CreatorStudioWindow other(fixture.paths());
  fixture.interaction.file_answers.push_back(window.project_dir());
  other.open_project();
  EXPECT_EQ(child<QComboBox>(other, "pictureFit")->currentText(), "Fit");
}

// A fresh project has no shots, so the command is turned down with a message before a job starts.
TEST_F(CreatorStudioWindowTest, SlideshowNeedsAnIncludedShot) {
  CreatorStudioWindow window(fixture.paths());
  window.export_slideshow();
  EXPECT_EQ(fixture.interaction.last_message().title, "Export Slideshow");
  EXPECT_EQ(fixture.interaction.last_message().text, "Select at least one included shot first.");
  EXPECT_FALSE(window.slideshow_running());
}

TEST_F(CreatorStudioWindowTest, ACancelledSlideshowLeavesNoFile) {
  CreatorStudioWindow window(fixture.paths());
  window.import_maquetra_assets("Menu", {picture("a.png", Qt::red, {1280, 960})});
  child<QComboBox>(window, "format")->setCurrentText("GIF");
  // A GIF is made at 8 frames per second here, against 12 for the video above: 10 seconds times 8
  // gives the 80 frames that the progress message counts towards.
  child<QDoubleSpinBox>(window, "secondsPerShot")->setValue(10.0);  // 80 frames
  window.export_slideshow();
  ProgressDialog* progress = window.slideshow_progress();
  ASSERT_NE(progress, nullptr);
  EXPECT_FALSE(progress->isModal()) << "the studio stays usable while it exports";
  // A "Frame" message means the export is under way, so the cancel below reaches it in the middle
  // of its work and not before it began.
  ASSERT_TRUE(wait_until([&] { return progress->message().startsWith("Frame "); }));
  EXPECT_TRUE(progress->message().endsWith(" of 80")) << progress->message().toStdString();
  // Raises the dialog's own signal, the one the window listens to, without going through a button.
  emit progress->cancel_requested();
  ASSERT_TRUE(wait_until([&] { return !window.slideshow_running(); }));

  EXPECT_EQ(window.status_text(), "Slideshow export cancelled");
  EXPECT_TRUE(window.project().output_videos.isEmpty());
  // entryList is also empty for a folder that does not exist, so this holds whether or not the
  // export created "videos".
  EXPECT_TRUE(QDir(QDir(window.project_dir()).filePath("videos")).entryList(QDir::Files).isEmpty());
}

// A text-to-image service with its model folder in place whose generations wait until
// `release` is set.
struct HeldGenerator {
  // The service works with the backend, so the backend is declared first: it is built before the
  // service and destroyed after it.
  HeldGenerator(const AppPaths& paths, const QString& cache) : service(paths.models_dir, cache, backend) {
    QDir().mkpath(QDir(paths.models_dir).filePath("text_to_image"));
    // Runs inside the generation and keeps it there until release is set, which lets a test look
    // at the window while a job is certainly still running.
    backend.during_generate = [this] {
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
  }
  test::FakeDiffusionBackend backend;
  // Atomic because the test sets it while the generation reads it on another thread.
  std::atomic<bool> release{false};
  TextToImageService service;
};

TEST_F(CreatorStudioWindowTest, OneGenerationAtATime) {
  // Declared before the window, which borrows a pointer to its service; the window is therefore
  // destroyed first.
  HeldGenerator generator(fixture.paths(), tmp.file("cache"));
  CreatorStudioWindow window(fixture.paths(), {.text_to_image = &generator.service});

  window.generate_image();
  EXPECT_EQ(fixture.interaction.last_message().text, "Enter a prompt first.");

  // The blanks at both ends are there on purpose: the saved prompt is compared without them at the
  // end.
  child<QPlainTextEdit>(window, "prompt")->setPlainText("  a bakery at dawn ");
  window.generate_image();
  ASSERT_TRUE(window.generation_running());
  EXPECT_EQ(window.status_text(), "Generating image locally...");
  // The first job is still held, so this call must be refused with a message and must not queue a
  // second picture; one output image is expected later.
  window.generate_image();
  EXPECT_EQ(fixture.interaction.last_message().title, "Generate Image");
  EXPECT_EQ(fixture.interaction.last_message().text, "A generation job is already running.");

  generator.release = true;
  ASSERT_TRUE(wait_until([&] { return !window.generation_running(); }));
  ASSERT_EQ(window.project().output_images.size(), 1);
  const QString name = window.project().output_images.first();
  EXPECT_EQ(window.status_text(), "Generated image: " + name);
  EXPECT_EQ(fixture.interaction.last_message().text,
            "Generated image saved to " + QDir(window.project_dir()).filePath("renders/" + name));
  EXPECT_EQ(window.project_store().load_project(window.project_dir()).prompt, "a bakery at dawn");
  // A generated picture also joins the storyboard as a shot that is switched on.
  EXPECT_EQ(shot_rows(window), QStringList{"[On] " + name});
}

// Generation commands are offered only when they can run; the reason shows as the tooltip.
TEST_F(CreatorStudioWindowTest, GenerationCommandsAreOfferedOnlyWithABackend) {
  const QStringList generation{"Generate Image", "Run Local Generation"};
  const QStringList clips{"Make Video Clip", "Generate Clip from Selected Shot"};
  {
    // No services are passed in, so all four commands stay disabled, and each names the backend it
    // lacks: one text for the picture commands, another for the clip commands.
    CreatorStudioWindow window(fixture.paths());
    for (const QString& text : generation + clips) {
      const QPushButton* command = test::find_button(window, text);
      ASSERT_NE(command, nullptr) << text.toStdString();
      EXPECT_FALSE(command->isEnabled()) << text.toStdString();
      EXPECT_EQ(command->toolTip(),
                generation.contains(text) ? generation_backend_missing() : clip_backend_missing());
    }
  }
  HeldGenerator generator(fixture.paths(), tmp.file("cache"));
  CreatorStudioWindow window(fixture.paths(), {.text_to_image = &generator.service});
  for (const QString& text : generation)
    EXPECT_TRUE(test::find_button(window, text)->isEnabled()) << text.toStdString();
  child<QPlainTextEdit>(window, "prompt")->setPlainText("a bakery at dawn");
  window.generate_image();
  ASSERT_TRUE(window.generation_running());
  // Disabled while a job runs as well, even though the backend is there; they come back once the
  // result has arrived.
  for (const QString& text : generation)
    EXPECT_FALSE(test::find_button(window, text)->isEnabled()) << text.toStdString();
  generator.release = true;
  ASSERT_TRUE(wait_until([&] { return !window.generation_running(); }));
  for (const QString& text : generation)
    EXPECT_TRUE(test::find_button(window, text)->isEnabled()) << text.toStdString();
}

TEST_F(CreatorStudioWindowTest, ClipCommandChecksItsShotAndReportsTheMissingBackend) {
  CreatorStudioWindow window(fixture.paths());
  window.generate_clip();
  EXPECT_EQ(fixture.interaction.last_message().text, "Select a shot first.");

  window.import_maquetra_assets("Menu", {picture("a.png")});
  // No row is chosen by hand: the import leaves a shot selected, so this call gets past the check
  // that stopped the first one.
  window.generate_clip();
  // Without a backend the job still starts. The failure comes out of the job and is reported once
  // its result is delivered, not by the command itself.
  ASSERT_TRUE(window.clip_running());
  ASSERT_TRUE(wait_until([&] { return !window.clip_running(); }));
  EXPECT_EQ(window.status_text(), "Clip generation failed");
  EXPECT_EQ(fixture.interaction.last_message().title, "Generate Clip Failed");
  EXPECT_TRUE(fixture.interaction.last_message().text.startsWith(clip_backend_missing() + "."));
  EXPECT_TRUE(window.project().output_videos.isEmpty());
}

// An image-to-video pipeline that works until its run is cancelled, checking between chunks.
class EndlessClips final : public DiffusionBackend {
 public:
  bool installed() const override { return true; }
  QString name() const override { return QStringLiteral("endless"); }
  QString install_command() const override { return {}; }
  QString unavailable_reason() const override { return {}; }
  // Only clips are made with this backend, so there is no picture pipeline to hand out.
  std::unique_ptr<TextToImagePipeline> load_text_to_image(const QString&) override { return nullptr; }
  // The pipeline keeps a reference to this backend for its flags, so the backend has to outlive
  // every pipeline it loads.
  std::unique_ptr<ImageToVideoPipeline> load_image_to_video(const QString&) override {
    return std::make_unique<Pipeline>(*this);
  }
  // Both flags are written by the job and read by the test's thread, hence atomic.
  std::atomic<bool> working{false};
  std::atomic<bool> stopped_by_cancel{false};

 private:
  class Pipeline final : public ImageToVideoPipeline {
   public:
    explicit Pipeline(EndlessClips& owner) : owner_(owner) {}
    // Never returns a clip: the loop ends only when the check throws CancelledError, at most a few
    // milliseconds after the cancel.
    QList<QImage> generate(const ImageToVideoRequest& request) override {
      owner_.working = true;
      try {
        for (;;) {
          job_check_cancelled(request.control);
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
      } catch (const CancelledError&) {
        // Set before working is cleared, so whoever sees the pipeline idle again also sees why it
        // stopped.
        owner_.stopped_by_cancel = true;
        owner_.working = false;
        // Passed on so that the caller learns of the cancel; swallowing it would leave this
        // function without a result to return.
        throw;
      }
    }
    EndlessClips& owner_;
  };
};

TEST_F(CreatorStudioWindowTest, QuittingDuringAClipAndASlideshowStopsBothBeforeAnythingIsDestroyed) {
  // As the application quits: the runner stops every job before the windows and the
  // services they lent go.
  QDir().mkpath(QDir(fixture.paths().models_dir).filePath("image_to_video"));
  EndlessClips backend;
  // Held by pointer, like the window, so that the test can destroy the two in a chosen order while
  // the backend stays alive.
  auto clips = std::make_unique<CreatorStudioImageToVideoService>(fixture.paths().models_dir, tmp.file("i2v"), backend);
  JobRunner& runner = *fixture.container().job_runner;
  auto window = std::make_unique<CreatorStudioWindow>(
      fixture.paths(), CreatorStudioServices{.runner = &runner, .image_to_video = clips.get()});
  window->import_maquetra_assets("Menu", {picture("a.png", Qt::red, {1280, 960})});
  child<QListWidget>(*window, "shotList")->setCurrentRow(0);
  child<QComboBox>(*window, "format")->setCurrentText("GIF");
  // At the GIF rate of 8 frames per second this makes 240 frames, enough for the slideshow to be
  // still at work when everything is stopped.
  child<QDoubleSpinBox>(*window, "secondsPerShot")->setValue(30.0);
  window->generate_clip();
  window->export_slideshow();
  ASSERT_TRUE(window->clip_running());
  ASSERT_TRUE(window->slideshow_running());
  // Being started is not enough: the clip must be inside its loop and the slideshow past its first
  // progress, so that both are stopped in mid-work.
  ASSERT_TRUE(wait_until([&] { return backend.working.load() && window->slideshow_progress()->value() > 0; }));
  // Taken now because the window that knows the folder is gone by the time the folder is checked.
  const QString videos = QDir(window->project_dir()).filePath("videos");

  // True means that every job ended within the time allowed. Only then may the window and the lent
  // service go.
  EXPECT_TRUE(runner.stop_all(QUIT_WAIT_FOR_JOBS));
  EXPECT_TRUE(backend.stopped_by_cancel) << "the clip saw the cancel";
  EXPECT_FALSE(backend.working);
  // The window goes before the clip service, since it holds a plain pointer to it.
  window.reset();
  clips.reset();
  // Delivers whatever the stopped jobs had still queued, now that the window is gone; a late
  // result must not reach for it.
  QCoreApplication::processEvents();
  EXPECT_TRUE(runner.jobs().isEmpty());
  EXPECT_TRUE(QDir(videos).entryList(QDir::Files).isEmpty()) << "neither left a file behind";
}

class StudioHandOffTest : public CreatorStudioWindowTest {
 protected:
  // Built on first use, so a test can prepare files and stored progress beforehand. The welcome
  // note is switched off before the window exists.
  HomeWindow& home() {
    if (!home_) {
      fixture.skip_welcome_note();
      home_ = std::make_unique<HomeWindow>(fixture.container());
    }
    return *home_;
  }
  // Loads the stored progress, replaces one field and saves it, so the rest, such as the export
  // history, is kept.
  void set_last_exports(const QStringList& outputs) {
    OnboardingProgress progress = fixture.container().campaign_state_service->load_onboarding();
    progress.last_export_outputs = outputs;
    fixture.container().campaign_state_service->save_onboarding(progress);
  }
  // A member of the derived class is destroyed before those of its base, so the home window goes
  // before the fixture whose container it uses.
  std::unique_ptr<HomeWindow> home_;
};

TEST_F(StudioHandOffTest, HomeCreatorStudioEntriesOpenKeptWindows) {
  test::find_button(home(), "Creator Studio")->click();
  ASSERT_EQ(home().studio_windows().size(), 1u);
  EXPECT_EQ(home().studio_windows()[0]->status_text(),
            "No recent exports yet. Export a Maquetra graphic first, then reopen Creator Studio to import it "
            "automatically.");

  // One of the two files does not exist; the studio opens with the single usable picture.
  set_last_exports({picture("Promo.png"), tmp.file("gone.png")});
  test::find_button(home(), "Creator Studio")->click();
  // Each click opens another studio and the earlier ones are kept, which is why the count rises by
  // one at every step of this test.
  ASSERT_EQ(home().studio_windows().size(), 2u);
  const CreatorStudioWindow& studio = *home().studio_windows()[1];
  EXPECT_TRUE(studio.isVisible());
  EXPECT_EQ(studio.project().name, "Maquetra Project Creator Studio");
  EXPECT_EQ(studio.project().prompt, "Turn recent branded exports into motion follow-ups for this brand");
  EXPECT_EQ(studio.project().output_images.size(), 1);

  // An export card's button hands over its one output under the file's stem.
  OnboardingProgress progress = fixture.container().campaign_state_service->load_onboarding();
  ExportHistoryEntry run;
  run.outputs = {picture("Card.png")};
  progress.export_history.push_back(run);
  fixture.container().campaign_state_service->save_onboarding(progress);
  // The history was changed through the service, behind the home window's back; the cards show the
  // new entry after this refresh.
  home().refresh_export_folders();
  ASSERT_FALSE(home().export_section().card_row().tiles().isEmpty());
  home().export_section().card_row().tiles().first()->findChild<QPushButton*>("creatorStudioExportButton")->click();
  ASSERT_EQ(home().studio_windows().size(), 3u);
  EXPECT_EQ(home().studio_windows()[2]->project().name, "Card Creator Studio");

  ExportHistoryEntry row;
  // The project's path names the studio project, not the picture: "Bakery" from this path, where
  // the picture alone would have given "Row".
  row.project_path = "/somewhere/Bakery.maquetra";
  home().send_history_payload_to_creator_studio({picture("Row.png")}, row);
  ASSERT_EQ(home().studio_windows().size(), 4u);
  EXPECT_EQ(home().studio_windows()[3]->project().name, "Bakery Creator Studio");
  EXPECT_EQ(home().studio_windows()[3]->project().prompt, "Motion follow-up for Bakery");
}

TEST_F(StudioHandOffTest, AStudioThatCannotBeSetUpIsReportedNotOpened) {
  // A file where the studio projects folder belongs.
  test::write_all(QDir(fixture.paths().projects_dir).filePath("creator_studio"), "not a folder");
  test::find_button(home(), "Creator Studio")->click();
  // The failed window must not be kept in the list; the user gets an error message in its place.
  EXPECT_TRUE(home().studio_windows().empty());
  EXPECT_EQ(fixture.interaction.last_message().kind, "critical");
  EXPECT_EQ(fixture.interaction.last_message().title, "Creator Studio Failed");
}

}  // namespace
}  // namespace maquetra
