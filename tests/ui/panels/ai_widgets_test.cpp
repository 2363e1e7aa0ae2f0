/*
 * Drives the progress dialog, the jobs list and the models list through their child widgets:
 * buttons are clicked by caption and list rows are compared as text. Job states are set by hand on
 * a JobQueue in one test; in others a JobRunner runs real work on another thread. HeldWork stops
 * such work at a known step, so the widgets can be checked while a job is half done. Tests that
 * watch running jobs wait in loops that keep handling events, since the widgets follow the jobs
 * while the test thread waits.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <semaphore>

#include "ai/model_manager.h"
#include "ai/onnx_runtime.h"
#include "job_waiting.h"
#include "jobs/job_queue.h"
#include "jobs/job_runner.h"
#include "services/ai_service.h"
#include "test_support.h"
#include "ui/panels/jobs_panel.h"
#include "ui/panels/models_panel.h"
#include "ui/widgets/progress_dialog.h"

namespace maquetra {
namespace {

// The caption must match exactly. A miss records a failure and returns null, which lets the
// message name the missing caption.
QPushButton* button(QWidget& parent, const QString& text) {
  for (QPushButton* candidate : parent.findChildren<QPushButton*>()) {
    if (candidate->text() == text) return candidate;
  }
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

// Reads the first list widget found under the parent, top row first, so row order is part of each
// comparison.
QStringList lines(QWidget& parent) {
  QStringList texts;
  const QListWidget* list = parent.findChild<QListWidget*>();
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

TEST(ProgressDialog, IsABusyIndicatorThatBlocksNoWindowAndWhoseCancelOnlyAsks) {
  ProgressDialog dialog("Upscale", "Upscaling image 2x locally...");
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Upscale"));
  EXPECT_EQ(dialog.size(), QSize(380, 150));
  EXPECT_FALSE(dialog.isModal());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  const QProgressBar* bar = dialog.findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  // In Qt a progress bar whose minimum and maximum are both 0 shows a busy indicator instead of a
  // fraction.
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 0);
  EXPECT_EQ(dialog.message(), QStringLiteral("Upscaling image 2x locally..."));
  dialog.set_message("Almost there");
  EXPECT_EQ(dialog.findChild<QLabel*>()->text(), QStringLiteral("Almost there"));

  dialog.show();
  QSignalSpy cancel(&dialog, &ProgressDialog::cancel_requested);
  button(dialog, "Cancel")->click();
  EXPECT_EQ(cancel.count(), 1);
  EXPECT_TRUE(dialog.isVisible()) << "the window closes it, not the button";
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
}

TEST(JobsPanel, ListsJobsNewestFirstAndAsksToCancelOrClear) {
  JobQueue queue;
  // The calls leave one job in each of three states: the first still queued, the second started
  // and then failed, the third cancelled before it started.
  const Job first = queue.create("upscale_2x");
  const Job second = queue.create("upscale_model");
  queue.start_job(second.job_id);
  queue.fail_job(second.job_id, "Upscale model not found.");
  const Job third = queue.create("text_to_image");
  queue.cancel(third.job_id);

  // Nothing is started through this runner, so the states change only by the calls made on the
  // queue.
  JobRunner runner(queue);
  JobsPanel panel(runner);
  // A row shows the first eight characters of the id, and the failed job adds its error text.
  EXPECT_EQ(lines(panel),
            (QStringList{"CANCELLED | text_to_image | " + third.job_id.left(8),
                         "FAILED | upscale_model | " + second.job_id.left(8) + " | Upscale model not found.",
                         "QUEUED | upscale_2x | " + first.job_id.left(8)}));

  QSignalSpy cancel(&panel, &JobsPanel::cancel_requested);
  button(panel, "Cancel Selected")->click();
  EXPECT_EQ(cancel.count(), 0) << "nothing selected";
  QListWidget* list = panel.findChild<QListWidget*>();
  // Row 2 is the oldest job. The signal must carry its whole id, not the eight characters in the
  // row.
  list->setCurrentRow(2);
  button(panel, "Cancel Selected")->click();
  ASSERT_EQ(cancel.count(), 1);
  EXPECT_EQ(cancel.at(0).at(0).toString(), first.job_id);

  // Until it refreshes the panel keeps its rows; Refresh and Clear Finished reread it.
  queue.start_job(first.job_id);
  EXPECT_EQ(lines(panel).size(), 3);
  QSignalSpy clear(&panel, &JobsPanel::clear_requested);
  // The panel only asks; this handler does the clearing. It runs inside the signal, so the queue
  // is already shorter when the panel rereads it, and the failed and cancelled jobs are gone.
  QObject::connect(&panel, &JobsPanel::clear_requested, [&] { queue.clear_finished(); });
  button(panel, "Clear Finished")->click();
  EXPECT_EQ(clear.count(), 1);
  EXPECT_EQ(lines(panel), QStringList{"RUNNING | upscale_2x | " + first.job_id.left(8)});
}

TEST(ProgressDialog, ShowsTheFractionOnceTheJobReportsIt) {
  ProgressDialog dialog("Export", "Exporting...");
  const QProgressBar* bar = dialog.findChild<QProgressBar*>();
  // The bar takes the step counts as they are, 3 of 8, not a percentage.
  dialog.set_progress(3, 8, "Flyer");
  EXPECT_EQ(bar->maximum(), 8);
  EXPECT_EQ(bar->value(), 3);
  EXPECT_EQ(dialog.message(), QStringLiteral("Flyer"));
  dialog.set_progress(4, 8);
  EXPECT_EQ(bar->value(), 4);
  EXPECT_EQ(dialog.message(), QStringLiteral("Flyer")) << "no text keeps the message";
  dialog.set_progress(0, 0);
  EXPECT_EQ(bar->maximum(), 0) << "busy again";
}

// Work that reports `total` steps, holding after the third until released.
struct HeldWork {
  // Both semaphores start at 0, so whoever acquires first waits for the other side. Step 3 is
  // reported before at_three is released, so once a test has acquired it, step 3 is known to be
  // reported and step 4 cannot be until release is given.
  std::binary_semaphore at_three{0};
  std::binary_semaphore release{0};
  // The returned work keeps a pointer to this object, which must therefore outlive the job. A
  // total below 3 would never stop.
  BlockingWork work(int total) {
    return [this, total](JobControl& control) {
      for (int i = 1; i <= total; ++i) {
        control.step(i, total);
        if (i == 3) {
          at_three.release();
          release.acquire();
        }
      }
      return QStringLiteral("done");
    };
  }
};

TEST(JobsPanel, FollowsTheRunnersJobsWithoutBeingAsked) {
  JobQueue queue;
  JobRunner runner(queue);
  JobsPanel panel(runner);
  HeldWork held;
  RunningJob* job = runner.start({"export_pack", {}, held.work(8)});
  const QString id = job->id();
  held.at_three.acquire();
  // 3 of 8 steps is 37.5 percent, and the row rounds it down to 37.
  const QString running = "RUNNING | export_pack | " + id.left(8) + " | 37%";
  EXPECT_TRUE(QTest::qWaitFor([&] { return lines(panel) == QStringList{running}; }, 3000))
      << lines(panel).join("\n").toStdString();
  // Selected while the job is running, so the row's text changes to DONE underneath the selection.
  panel.findChild<QListWidget*>()->setCurrentRow(0);
  held.release.release();
  EXPECT_TRUE(QTest::qWaitFor([&] { return lines(panel) == QStringList{"DONE | export_pack | " + id.left(8)}; }, 3000));
  EXPECT_EQ(panel.findChild<QListWidget*>()->currentRow(), 0) << "the selection survives a refresh";
}

TEST(JobProgress, EachJobHasADialogOfItsOwnThatFollowsItAndClosesWithIt) {
  // Two jobs at once: cancelling one closes its dialog only; the other keeps its progress.
  JobQueue queue;
  JobRunner runner(queue);
  QWidget window;
  // One holder per job, so that either can be let go while the other stays at step 3.
  HeldWork first, second;
  RunningJob* pack = runner.start({"export_pack", {}, first.work(6)});
  RunningJob* upscale = runner.start({"upscale_2x", {}, second.work(6)});
  // A QPointer turns null when its dialog is deleted, so the later checks accept a dialog that is
  // gone as well as one that is hidden.
  const QPointer<ProgressDialog> pack_dialog = show_job_progress(
      *pack, &window, "Export Pack", "Exporting…", [](int done, int total, const QString&) { return exporting_text(done, total); });
  const QPointer<ProgressDialog> upscale_dialog = show_job_progress(*upscale, &window, "Upscale", "Upscaling…");
  first.at_three.acquire();
  second.at_three.acquire();
  ASSERT_TRUE(test::handle_events_until([&] { return pack_dialog->value() == 3 && upscale_dialog->value() == 3; }));
  // With 3 steps done the text names the fourth as the one in hand.
  EXPECT_EQ(pack_dialog->message(), "Exporting 4 of 6…");
  // The work is still blocked on its semaphore when Cancel is clicked, so it has to be released
  // before the job can end.
  button(*upscale_dialog, "Cancel")->click();
  second.release.release();
  ASSERT_TRUE(test::handle_events_until([&] { return upscale_dialog.isNull() || !upscale_dialog->isVisible(); }));
  ASSERT_FALSE(pack_dialog.isNull());
  EXPECT_TRUE(pack_dialog->isVisible()) << "another job's end does not close this dialog";
  EXPECT_EQ(pack_dialog->value(), 3);
  first.release.release();
  ASSERT_TRUE(test::finish_jobs(runner));
  EXPECT_TRUE(pack_dialog.isNull() || !pack_dialog->isVisible());
}

TEST(JobProgress, ShortWorkWithADelayShowsNoDialog) {
  JobQueue queue;
  JobRunner runner(queue);
  QWidget window;
  RunningJob* quick = runner.start({"export", {}, [](JobControl&) { return QString(); }});
  const QPointer<ProgressDialog> dialog =
      show_job_progress(*quick, &window, "Export PNG", "Exporting…", {}, std::chrono::milliseconds(300));
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_TRUE(test::finish_jobs(runner));
  // Waits past the 300 ms delay, so a dialog still due to appear would have done so.
  QTest::qWait(400);
  EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST(ModelsPanel, ShowsFeatureReadinessThenEveryModel) {
  test::TempDir dir;
  AIService ai(dir.file("models"), dir.file("cache"), AIProbes{onnx_runtime_available});
  ModelManager models(dir.file("models"));
  ModelsPanel panel(ai, models);
  const QStringList texts = lines(panel);
  ASSERT_EQ(texts.size(), 8);
  // Rows 0 to 3 are features and rows 4 to 7 are models. With no model files in the folder, only
  // the feature at row 2 is ready.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].startsWith("Ready | "), i == 2) << texts[i].toStdString();
    EXPECT_TRUE(texts[i + 4].startsWith("Missing | ")) << texts[i + 4].toStdString();
  }
  EXPECT_TRUE(texts[2].startsWith("Ready | Upscale 2x: "));
  EXPECT_EQ(texts[4], QStringLiteral("Missing | Upscale Model: Upscale (ONNX SR Model)"));
  bool shows_folder = false;
  for (const QLabel* label : panel.findChildren<QLabel*>()) {
    shows_folder |=
        label->text() == "AI models are kept in:\n" + dir.file("models") + "\n\nWhat you can use:";
  }
  EXPECT_TRUE(shows_folder);

  // The file appears after the panel was built, so refresh() has to look again. It changes two
  // rows: the feature at row 3 and its model at row 4.
  test::write_all(dir.file("models/upscale/model.onnx"), "model");
  panel.refresh();
  EXPECT_TRUE(lines(panel)[3].startsWith("Ready | Upscale Model: "));
  EXPECT_EQ(lines(panel)[4], QStringLiteral("OK | Upscale Model: Upscale (ONNX SR Model)"));

  QSignalSpy open(&panel, &ModelsPanel::open_manager_requested);
  button(panel, "Open Model Manager")->click();
  EXPECT_EQ(open.count(), 1);
}

}  // namespace
}  // namespace maquetra
