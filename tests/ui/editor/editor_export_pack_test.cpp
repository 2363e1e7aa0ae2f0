/*
 * Tests the export review dialog and the runs it starts: single files, packs of sizes and print
 * PDFs. Helpers save a small design, queue the answers for dialogs and file choosers, and trigger
 * the command; the answers must be queued first, because they are taken while the trigger runs.
 * The export goes on as a job, so its results are read once the jobs are finished. The tests then
 * compare files, manifest, history and messages, and check that the project, canvas and undo
 * history are left alone, also when a run fails, is cancelled or overlaps with other work.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QPointer>
#include <QTimer>

#include "editor_test_support.h"
#include "ui/widgets/canvas_view.h"
#include "ui/dialogs/export_dialog.h"
#include "ui/editor/editor_export_dialog_controller.h"
#include "ui/widgets/progress_dialog.h"
#include "ui/widgets/size_checklist.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::project_with;
using test::shape;

// What the user sets in the export review before "Export Now".
struct DialogChoice {
  QString format = "PNG";
  QString pack;  // shown text; empty: "Single export"
  QString batch;
  QString prefix;
  bool transparent = false;
  bool include_original = false;
  bool separate_folders = false;
  bool relayout = false;
};

// Finds a box by its exact shown text, so the constants below must match the dialog letter for
// letter. A text that is not found is recorded as a failure before nullptr is returned.
QCheckBox* box(ExportDialog& dialog, const QString& text) {
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
    if (box->text() == text) return box;
  }
  ADD_FAILURE() << "no check box " << text.toStdString();
  return nullptr;
}

const QString kTransparent = "Transparent background (PNG only)";
const QString kIncludeOriginal = "Include original canvas size in batch export";
const QString kSeparateFolders = "Create a subfolder per exported size";
const QString kRelayout = "Re-lay out for each size";

// Writes every control a choice covers, defaults included, so a second fill clears what the first
// one set: {"PNG", "Social launch pack"} after a custom batch also empties the size field and the
// prefix.
void fill(ExportDialog& dialog, const DialogChoice& choice) {
  dialog.findChild<QComboBox*>("exportFormat")->setCurrentText(choice.format);
  dialog.findChild<QComboBox*>("exportPack")
      ->setCurrentText(choice.pack.isEmpty() ? QStringLiteral("Single export") : choice.pack);
  dialog.size_checklist()->text_field()->setText(choice.batch);
  dialog.findChild<QLineEdit*>("filenamePrefix")->setText(choice.prefix);
  box(dialog, kTransparent)->setChecked(choice.transparent);
  box(dialog, kIncludeOriginal)->setChecked(choice.include_original);
  box(dialog, kSeparateFolders)->setChecked(choice.separate_folders);
  box(dialog, kRelayout)->setChecked(choice.relayout);
}

// What a rich-text label reads as.
QString plain_text(ExportDialog& dialog, const char* object_name) {
  // Going through an HTML fragment drops tags and colours, so a test can compare the words alone;
  // tests about markup read the label's raw text instead.
  return QTextDocumentFragment::fromHtml(test::label_text(dialog, object_name)).toPlainText();
}

// The note is recognised by the colour in its style sheet, and the first label that has it wins.
// Without a match the result is an empty string.
QString note_of(ExportDialog& dialog) {
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->styleSheet().contains("#64748B")) return label->text();
  }
  return {};
}

// A saved project with a red square at the top-left and a blue one at x = 900.
std::unique_ptr<EditorWindow> saved_window(EditorHarness& h) {
  ShapeObjectModel red;
  red.fill = "#FF0000";
  red.width = 100;
  red.height = 100;
  // Copying red gives blue the same size and top edge; the id has to change, or both objects would
  // carry the same one.
  ShapeObjectModel blue = red;
  blue.id = "obj-blue";
  blue.fill = "#0000FF";
  blue.x = 900;
  auto window = h.open(project_with({LayerModel{"red", "Red", {}, true, false, {}, red},
                                     LayerModel{"blue", "Blue", {}, true, false, {}, blue}}));
  h.interaction.file_answers = {h.tmp.file("Spring Sale.maquetra")};
  EXPECT_TRUE(save_project_as(window->context(), true));
  return window;
}

// Runs "Export..." with the choice and the given answers to the folder and file dialogs.
void run_export_dialog(EditorHarness& h, EditorWindow& window, const DialogChoice& choice,
                       const QStringList& file_answers) {
  // Replaces the whole queue, so an answer left over from an earlier run cannot be taken for this
  // one.
  h.interaction.file_answers.assign(file_answers.begin(), file_answers.end());
  h.interaction.dialog_answers.push_back([choice](QDialog& dialog) {
    auto& review = dynamic_cast<ExportDialog&>(dialog);
    fill(review, choice);
    // The result is returned without pressing the button, so the question about open items, which
    // a press brings up, is not part of these runs.
    return review.export_button()->isEnabled() ? QDialog::Accepted : QDialog::Rejected;
  });
  window.command_action(EditorCommand::ExportDialog)->trigger();
  EXPECT_TRUE(h.finish_jobs());
}

int visible_progress_dialogs(EditorWindow& window) {
  int count = 0;
  // Hidden dialogs are passed over, since a closed one may still be a child of the window.
  for (ProgressDialog* dialog : window.findChildren<ProgressDialog*>()) count += dialog->isVisible() ? 1 : 0;
  return count;
}

// Watches the window's progress dialogs while events are processed, noting what they say,
// and presses Cancel once one shows any of `cancel_at`.
class ProgressWatcher {
 public:
  // Looks at the dialogs whenever the runner delivers news of a job and between events: a
  // short job's last progress and its end can arrive in one go, and the cancel must come
  // between them as a user's click would on the dialog they saw.
  ProgressWatcher(EditorWindow& window, JobRunner& runner, const QStringList& cancel_at) {
    const auto look = [this, &window, cancel_at] {
      // A click on Cancel tells the runner at once, which brings us back here.
      if (looking_) return;
      looking_ = true;
      for (const QPointer<ProgressDialog> dialog : window.findChildren<ProgressDialog*>()) {
        if (dialog.isNull() || !dialog->isVisible()) continue;
        // A message is noted when it differs from the last one, so repeated looks at an unchanged
        // dialog add nothing to the list.
        if (messages.isEmpty() || messages.last() != dialog->message()) messages << dialog->message();
        if (cancel_at.contains(dialog->message())) test::find_button(*dialog, "Cancel")->click();
      }
      looking_ = false;
    };
    QObject::connect(&poll_, &QTimer::timeout, look);
    // The timer is the context object of this connection, so the connection ends with the watcher
    // and the runner can no longer call into it. The watched window is held by reference and has
    // to outlive the watcher.
    QObject::connect(&runner, &JobRunner::changed, &poll_, look);
    // With an interval of 0 the timer fires whenever the event loop has nothing else waiting.
    poll_.start(0);
  }
  QStringList messages;

 private:
  QTimer poll_;
  bool looking_ = false;
};

std::vector<ExportHistoryEntry> export_history(EditorHarness& h) {
  return h.container->campaign_state_service->load_onboarding().export_history;
}

TEST(ExportDialog, ValuesNoteAndReadinessFollowTheControls) {
  std::vector<ExportPackOptions> asked;
  ExportReadiness readiness{{}, {"w1", "", "w2"}, "Fine."};
  // The provider keeps a copy of the values it was asked about and answers with `readiness` by
  // reference, so the test can change the answer later on.
  ExportDialog dialog(nullptr, [&](const ExportPackOptions& values) {
    asked.push_back(values);
    return readiness;
  });
  EXPECT_EQ(dialog.windowTitle(), "Export Review");
  EXPECT_TRUE(dialog.values() == ExportPackOptions{}) << "PNG, quality 92, a single export, no options";
  EXPECT_EQ(test::label_text(dialog, "exportReadinessSummary"), "Export ready with warnings. Fine.");
  // Of the three warnings given, the empty one gets no line.
  EXPECT_EQ(plain_text(dialog, "exportReadinessDetails"), "Warning: w1\nWarning: w2");

  // The box can be set by code even where the dialog has it disabled, which is how JPG and
  // transparency come together here.
  fill(dialog, {"JPG", "", "", "", true});
  EXPECT_EQ(note_of(dialog), "Export warning: transparent background only applies to PNG files.");
  // The size text is split at commas, trimmed, and rid of its blank entry: three names remain.
  // "Unknown" still counts at this point; it falls away when the files are written, as the custom
  // batch cases show.
  fill(dialog, {"JPG", "Custom batch", "Flyer, , Poster ,Unknown", "  promo ", true});
  EXPECT_TRUE(note_of(dialog).startsWith("Export confidence: ready to create 3 sizes: Flyer, Poster, Unknown"));
  const ExportPackOptions values = dialog.values();
  EXPECT_EQ(values.format, "JPG");
  EXPECT_EQ(values.export_pack, "custom_batch");
  EXPECT_EQ(values.pack_sizes, (QStringList{"Flyer", "Poster", "Unknown"}));
  EXPECT_EQ(values.filename_prefix, "promo");
  EXPECT_TRUE(asked.back() == values) << "the provider sees the current result";
  fill(dialog, {"PNG", "Social launch pack"});
  EXPECT_EQ(dialog.values().pack_sizes, (QStringList{"Instagram Post", "Instagram Story", "Facebook Link"}));

  // New blockers show up at the next recompute, not by themselves. The quality value going from 92
  // to 80 on the next line sets one off, although quality does not matter to PNG.
  readiness.blockers = {"Add at least one layer before exporting."};
  dialog.findChildren<QSpinBox*>()[0]->setValue(80);  // any change recomputes
  EXPECT_TRUE(dialog.export_button()->isEnabled()) << "blockers advise, they do not block";
  // The warnings are still there but are not open items; the one blocker is.
  EXPECT_EQ(dialog.open_items(), 1);
  EXPECT_EQ(test::label_text(dialog, "exportReadinessSummary"),
            "Export with care: 1 item needs attention before you publish.");
  EXPECT_TRUE(test::label_text(dialog, "exportReadinessDetails").contains("color: #B91C1C"))
      << "blockers in red";
  EXPECT_FALSE(test::label_text(dialog, "exportReadinessDetails").contains("<a ")) << "no fixes to offer";

  // Without a provider there is nothing to judge: the button is enabled, no item is open and the
  // summary stays empty.
  ExportDialog plain;
  EXPECT_TRUE(plain.export_button()->isEnabled());
  EXPECT_EQ(plain.open_items(), 0);
  EXPECT_EQ(test::label_text(plain, "exportReadinessSummary"), "");
}

// Each control is enabled only where it changes the export.
TEST(ExportDialog, ControlsThatDoNotApplyAreDisabled) {
  struct Case {
    QString format;
    QString pack;
    bool transparent, quality, sizes, pack_options;
  };
  ExportDialog dialog;
  // The expected flags follow a simple pattern: transparency goes with PNG, quality with JPG, the
  // size list with a custom batch, and the pack options with either pack. PDF therefore leaves
  // both transparency and quality off.
  for (const Case& c : {Case{"PNG", "", true, false, false, false}, Case{"JPG", "", false, true, false, false},
                        Case{"PDF", "Social launch pack", false, false, false, true},
                        Case{"PNG", "Custom batch", true, false, true, true},
                        Case{"JPG", "Custom batch", false, true, true, true}}) {
    SCOPED_TRACE((c.format + " " + c.pack).toStdString());
    // The same dialog serves all cases, so controls must also come back after being disabled:
    // transparency goes on, off, off, on, off over the five.
    fill(dialog, {c.format, c.pack});
    EXPECT_EQ(box(dialog, kTransparent)->isEnabled(), c.transparent);
    EXPECT_EQ(dialog.findChild<QSpinBox*>()->isEnabled(), c.quality);
    EXPECT_EQ(dialog.size_checklist()->isEnabled(), c.sizes);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("filenamePrefix")->isEnabled(), c.pack_options);
    for (const QString& option : {kIncludeOriginal, kSeparateFolders, kRelayout}) {
      EXPECT_EQ(box(dialog, option)->isEnabled(), c.pack_options) << option.toStdString();
    }
  }
}

// On a screen of its size the dialog shows every choice without scrolling; made smaller than
// its choices need, it scrolls them and every row keeps its height.
TEST(ExportDialog, GrowsOrScrollsRatherThanCrushingItsRows) {
  ExportDialog dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The layout has to settle before the scroll range is read; a maximum of 0 means that the
  // content fits its view.
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.choices_area()->verticalScrollBar()->maximum(), 0) << "everything in sight";

  dialog.resize(420, 320);
  QCoreApplication::processEvents();
  EXPECT_GT(dialog.choices_area()->verticalScrollBar()->maximum(), 0) << "the choices scroll";
  // Direct children are the rows themselves; widgets nested inside them are left out of the
  // comparison.
  for (QWidget* row : dialog.choices_area()->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    EXPECT_GE(row->height(), row->minimumSizeHint().height()) << row->metaObject()->className();
  }
  EXPECT_GE(dialog.size_checklist()->tree()->height(), 200) << "the size list keeps its rows";
}

// A design that still has blockers is exported after one question, and its history says so;
// "Review" keeps the dialog open with nothing written.
TEST(EditorExportPack, BlockersAdviseAndAskOnceBeforeExporting) {
  EditorHarness h;
  TextObjectModel placeholder;
  placeholder.text = "Your Business Name";
  auto window = h.open(project_with({LayerModel{"n", "Brand Name", {}, true, false, {}, placeholder}}));
  h.interaction.file_answers = {h.tmp.file("p.maquetra")};
  ASSERT_TRUE(save_project_as(window->context(), true));
  const QString brand_text = "Replace placeholder brand text in 'Brand Name'.";
  const QString brand_kit = "Finish more of your Brand Profile so logo, brand text, and colors are not under-specified.";

  struct Seen {
    bool enabled = false;
    QString details;
    bool accepted = false;
  };
  // Presses "Export Now" as a user would; the question then has the answer queued.
  const auto press_export_now = [&](Seen& seen, const DialogChoice& choice) {
    // What the dialog shows is noted before the click, because the click may already close it. Its
    // own result is handed back, so the review decides how it ends, not the test.
    h.interaction.dialog_answers.push_back([&seen, choice](QDialog& dialog) {
      auto& review = dynamic_cast<ExportDialog&>(dialog);
      fill(review, choice);
      seen.enabled = review.export_button()->isEnabled();
      seen.details = plain_text(review, "exportReadinessDetails");
      review.export_button()->click();
      seen.accepted = review.result() == QDialog::Accepted;
      return review.result();
    });
    window->command_action(EditorCommand::ExportDialog)->trigger();
    EXPECT_TRUE(h.finish_jobs());
  };

  Seen reviewed;
  h.interaction.choose_answers = {1};  // Review
  press_export_now(reviewed, {"PNG"});
  EXPECT_TRUE(reviewed.enabled);
  EXPECT_TRUE(reviewed.details.startsWith("Blocker: " + brand_text + " · Apply Brand Assets"))
      << reviewed.details.toStdString();
  EXPECT_EQ(h.interaction.last_message().kind, "choose");
  // The two items are the placeholder text and the unfinished brand profile, the same two the
  // history records further down.
  EXPECT_EQ(h.interaction.last_message().text, "Export with 2 open items?");
  EXPECT_FALSE(reviewed.accepted) << "Review stays in the dialog";
  EXPECT_TRUE(export_history(h).empty());

  Seen exported;
  const QString root = h.tmp.file("anyway");
  // The answers are taken in order, so the one for the question must come before the one for the
  // closing box.
  h.interaction.choose_answers = {0, -1};  // Export, then the "Export Complete" box
  h.interaction.file_answers = {root};
  press_export_now(exported, {"PNG", "Custom batch", "Flyer"});
  EXPECT_TRUE(exported.accepted);
  // The file is named after the project, not after p.maquetra, the name it was saved under.
  EXPECT_TRUE(QFileInfo(root + "/Spring Sale_flyer.png").isFile());
  ASSERT_EQ(export_history(h).size(), 1u);
  // Exporting in spite of open items leaves their full texts in the history entry, in the order of
  // the review.
  EXPECT_EQ(export_history(h)[0].export_settings["open_items"], to_json(QStringList{brand_text, brand_kit}));
}

// The link beside a blocker runs what fixes it, and the review follows.
TEST(EditorExportPack, ABlockersLinkRunsItsFix) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  h.interaction.file_answers = {h.tmp.file("empty.maquetra")};
  ASSERT_TRUE(save_project_as(window->context(), true));
  QString before;
  QString after;
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    auto& review = dynamic_cast<ExportDialog&>(dialog);
    before = plain_text(review, "exportReadinessDetails");
    // Sends the label's link signal directly, without a mouse click. "fix:0" picks the first fix
    // on offer, here "Add a text", and the details are read again while the same dialog is still
    // open.
    emit review.findChild<QLabel*>("exportReadinessDetails")->linkActivated("fix:0");
    after = plain_text(review, "exportReadinessDetails");
    return int(QDialog::Rejected);
  });
  window->command_action(EditorCommand::ExportDialog)->trigger();
  EXPECT_EQ(before, "Blocker: Add at least one layer before exporting. · Add a text");
  // The dialog was rejected, yet the text stays: the fix works on the project itself and does not
  // wait for an export.
  EXPECT_EQ(window->project().layers().size(), 1u) << "a text was added";
  EXPECT_FALSE(after.contains("Blocker")) << after.toStdString();
}

// The dialog opens with the last choice that was exported with.
TEST(EditorExportPack, TheDialogOffersTheLastChoiceAgain) {
  EditorHarness h;
  auto window = saved_window(h);
  DialogChoice choice{"JPG", "Custom batch", "Email Header, Flyer", "promo"};
  choice.separate_folders = true;
  run_export_dialog(h, *window, choice, {h.tmp.file("first")});
  ExportDialogChoice offered;
  // Opens the dialog a second time without filling it, so `offered` holds what the dialog restored
  // by itself.
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    offered = dynamic_cast<ExportDialog&>(dialog).choice();
    return int(QDialog::Rejected);
  });
  window->command_action(EditorCommand::ExportDialog)->trigger();
  EXPECT_EQ(offered.format, "JPG");
  EXPECT_EQ(offered.export_pack, "custom_batch");
  EXPECT_EQ(offered.custom_sizes, (QStringList{"Email Header", "Flyer"}));
  EXPECT_EQ(offered.filename_prefix, "promo");
  EXPECT_TRUE(offered.separate_folders);
  EXPECT_EQ(h.container->settings_store->load_export_dialog_choice(), offered);

  // A cancelled dialog leaves the remembered choice as it was.
  h.interaction.dialog_answers.push_back([](QDialog& dialog) {
    // The controls are changed to PDF first, so the check below would notice a dialog that stores
    // its state while being edited or when rejected.
    fill(dynamic_cast<ExportDialog&>(dialog), {"PDF"});
    return int(QDialog::Rejected);
  });
  window->command_action(EditorCommand::ExportDialog)->trigger();
  EXPECT_EQ(h.container->settings_store->load_export_dialog_choice().format, "JPG");
}

TEST(EditorExportPack, ReLaidOutPackIsRecordedForReRunsAndLeavesTheDesignAsItWas) {
  EditorHarness h;
  auto window = saved_window(h);
  const ProjectModel before = window->project();
  const QString root = h.tmp.file("relaid");
  DialogChoice choice{"PNG", "Custom batch", "LinkedIn Banner"};
  choice.relayout = true;
  run_export_dialog(h, *window, choice, {root});

  const QString banner = root + "/Spring Sale_linkedin_banner.png";
  const QImage image(banner);
  // In numbers: a side of 100 shrinks to 100 × 396 / 1080, about 37 px, so (18, 18) is the middle
  // of the red square. The blue square's middle stood at 950 of 1080, which is about 1393 of 1584.
  ASSERT_EQ(image.size(), QSize(1584, 396));
  // Both squares touch the top edge: re-laid out they keep to it at the banner's scale
  // (396 / 1080), the red one in its corner, the blue one as far along as it stood, where
  // cropping leaves them 100 px large at x = 0 and x = 900.
  EXPECT_EQ(image.pixelColor(18, 18), QColor("#FF0000"));
  EXPECT_EQ(image.pixelColor(1393, 18), QColor("#0000FF"));
  // A cropped export would be blue at this point, since the square would cover 900 to 1000 across
  // and 0 to 100 down. White here tells the two ways apart.
  EXPECT_EQ(image.pixelColor(950, 60), QColor("#FFFFFF"));
  EXPECT_EQ(parse_json(test::read_all(root + "/export_manifest.json"))["relayout"], true);
  const std::vector<ExportHistoryEntry> history = export_history(h);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].export_settings["relayout"], true);
  EXPECT_TRUE(window->project() == before);
}

// With "Re-lay out for each size" on, the review shows the design at each size of the pack
// before it runs; the choice is kept for the next export.
TEST(EditorExportPack, TheReviewShowsEachReLaidOutSizeAndRemembersTheChoice) {
  EditorHarness h;
  auto window = saved_window(h);
  QStringList shown_sizes;
  QList<QSize> pictures;
  h.interaction.file_answers = {h.tmp.file("pack")};
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    auto& review = dynamic_cast<ExportDialog&>(dialog);
    fill(review, {"PNG", "Social launch pack"});
    EXPECT_TRUE(review.pack_preview()->isHidden()) << "cropped packs need no look";
    fill(review, {"PNG", "Social launch pack", "", "", false, false, false, true});
    // isHidden() asks about the preview itself, so the answer does not depend on whether the
    // dialog around it is on screen.
    EXPECT_FALSE(review.pack_preview()->isHidden());
    shown_sizes = review.pack_preview()->shown_sizes();
    for (QLabel* label : review.pack_preview()->findChildren<QLabel*>("packPreviewPicture")) {
      pictures << label->pixmap().size();
    }
    return QDialog::Accepted;
  });
  window->command_action(EditorCommand::ExportDialog)->trigger();
  EXPECT_EQ(shown_sizes, QStringList({"Instagram Post", "Instagram Story", "Facebook Link"}));
  // The longer side is 110 px and the other follows from the proportions, cut to whole pixels: a
  // 9:16 story gives 110 × 9 / 16 = 61.9, so 61.
  EXPECT_EQ(pictures, QList<QSize>({{110, 110}, {61, 110}, {110, 57}})) << "each in its proportions";

  bool remembered = false;
  bool shown_again = false;
  // The jobs are not waited for, so the choice has to be stored by the time the first trigger
  // returns, not when the pack is complete.
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    auto& review = dynamic_cast<ExportDialog&>(dialog);
    remembered = box(review, kRelayout)->isChecked();
    shown_again = !review.pack_preview()->isHidden();
    return QDialog::Rejected;
  });
  window->command_action(EditorCommand::ExportDialog)->trigger();
  EXPECT_TRUE(remembered);
  EXPECT_TRUE(shown_again) << "the remembered pack opens with its pictures";
}

TEST(EditorExportPack, SocialLaunchPackWithPrefixAndSubfoldersLeavesTheDesignAsItWas) {
  EditorHarness h;
  auto window = saved_window(h);
  const size_t undo_depth = window->history().undo_depth();
  const ProjectModel before = window->project();
  // Taken before the run, to show afterwards that the sizes of the pack never stayed behind on the
  // live canvas.
  const QRectF scene_rect = window->scene().sceneRect();
  const QString root = h.tmp.file("pack");
  run_export_dialog(h, *window, {"PNG", "Social launch pack", "", " promo ", false, false, true}, {root});

  EXPECT_EQ(h.interaction.dialog_titles.last(), "Choose Export Folder");
  // The chooser starts in an exports folder inside the saved project, which is itself a folder.
  EXPECT_EQ(h.interaction.dialog_paths.last(), h.tmp.file("Spring Sale.maquetra/exports"));
  // A name is built from the trimmed prefix, the project name and the size in lower case with
  // underscores; the subfolder repeats that last part.
  const QStringList expected = {root + "/instagram_post/promo_Spring Sale_instagram_post.png",
                                root + "/instagram_story/promo_Spring Sale_instagram_story.png",
                                root + "/facebook_link/promo_Spring Sale_facebook_link.png"};
  for (const QString& file : expected) EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
  const Json manifest = parse_json(test::read_all(root + "/export_manifest.json"));
  EXPECT_EQ(manifest["exports"].size(), 3u);
  EXPECT_EQ(manifest["filename_prefix"], "promo");
  EXPECT_EQ(h.interaction.last_message().title, "Export Complete");
  const QString box = h.interaction.last_message().text;
  EXPECT_TRUE(box.contains("Campaign export will create 3 sizes for review.")) << box.toStdString();
  EXPECT_FALSE(box.contains("Single export")) << "a pack is not a single export";
  EXPECT_TRUE(box.contains("\n3 sizes written to " + root + "\n")) << "the root above the size folders";
  EXPECT_EQ(h.interaction.last_message().items,
            (QStringList{"instagram_post/promo_Spring Sale_instagram_post.png",
                         "instagram_story/promo_Spring Sale_instagram_story.png",
                         "facebook_link/promo_Spring Sale_facebook_link.png"}))
      << "named from the root";
  const std::vector<ExportHistoryEntry> history = export_history(h);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].outputs, expected);
  EXPECT_EQ(history[0].export_settings["output_dir"], root.toStdString());
  EXPECT_EQ(history[0].export_settings["separate_folders"], true);

  EXPECT_TRUE(window->project() == before) << "the canvas has its former size";
  EXPECT_EQ(window->scene().sceneRect(), scene_rect);
  EXPECT_EQ(window->history().undo_depth(), undo_depth) << "Undo does not step through the pack's sizes";
  EXPECT_EQ(visible_progress_dialogs(*window), 0);
}

TEST(EditorExportPack, CustomBatchCasesAndFormats) {
  struct Case {
    const char* what;
    DialogChoice choice;
    QStringList files;  // relative to the root
  };
  // An unknown size and a blank entry produce no file. An empty batch is valid as long as the
  // original canvas is included. A size given twice is exported twice to the same path, so outputs
  // and manifest hold two entries for one file.
  const std::vector<Case> cases = {
      {"known sizes only", {"PNG", "Custom batch", "Flyer, , Poster ,Unknown"},
       {"Spring Sale_flyer.png", "Spring Sale_poster.png"}},
      {"original only", {"PNG", "Custom batch", "", "", false, true}, {"Spring Sale_original_canvas.png"}},
      {"a size twice", {"JPG", "Custom batch", "Email Header,Email Header"},
       {"Spring Sale_email_header.jpg", "Spring Sale_email_header.jpg"}},
      {"screen PDFs", {"PDF", "Custom batch", "Email Header"}, {"Spring Sale_email_header.pdf"}},
  };
  EditorHarness h;
  auto window = saved_window(h);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case's description doubles as its folder name, and the checks after the loop look files
    // up under "a size twice" and "screen PDFs"; renaming a case means changing those paths too.
    const QString root = h.tmp.file(c.what);
    run_export_dialog(h, *window, c.choice, {root});
    QStringList expected;
    for (const QString& file : c.files) expected << root + "/" + file;
    ASSERT_FALSE(export_history(h).empty());
    // All cases share one harness and so one history, which grows with each run; the entry at the
    // back belongs to the current case.
    EXPECT_EQ(export_history(h).back().outputs, expected);
    const Json manifest = parse_json(test::read_all(root + "/export_manifest.json"));
    EXPECT_EQ(manifest["exports"].size(), static_cast<size_t>(expected.size()));
  }
  // Email Header is 600 wide: the square at x = 900 lies beyond it.
  const QImage header(h.tmp.file("a size twice/Spring Sale_email_header.jpg"));
  ASSERT_EQ(header.width(), 600);
  // Row 50 runs through the middle of the squares, and steps of 10 px cannot miss one that is 100
  // wide. The loose colour limits allow for JPEG, which does not keep colours exactly.
  for (int x = 0; x < header.width(); x += 10) {
    const QColor pixel = header.pixelColor(x, 50);
    EXPECT_FALSE(pixel.blue() > 200 && pixel.red() < 60) << "blue at x = " << x;
  }
  // A pack PDF is a screen PDF at 96 dpi: 600 px are 450 pt.
  const QString pdf = QString::fromLatin1(test::read_all(h.tmp.file("screen PDFs/Spring Sale_email_header.pdf")));
  EXPECT_TRUE(pdf.contains(QRegularExpression("/MediaBox \\[\\s*0 0 450"))) << "page box of 600 px at 96 dpi";
  EXPECT_FALSE(pdf.contains("/TrimBox")) << "no print PDF";
}

TEST(EditorExportPack, NothingWrittenFailureAndSinglePdf) {
  EditorHarness h;
  auto window = saved_window(h);
  // The only size asked for is unknown, so the run ends with nothing written. That is reported as
  // a message of its own, not as a failure, and leaves no manifest.
  run_export_dialog(h, *window, {"PNG", "Custom batch", "Nope"}, {h.tmp.file("none")});
  EXPECT_EQ(h.interaction.last_message().title, "Export Pack");
  EXPECT_EQ(h.interaction.last_message().text,
            "No outputs were created. Check that the selected pack has valid size presets.");
  EXPECT_FALSE(QFileInfo::exists(h.tmp.file("none/export_manifest.json")));

  // A plain file already has the name of the root, so the folder cannot be created and the pack
  // fails.
  test::write_all(h.tmp.file("blocked"), "a file where the root folder should be");
  run_export_dialog(h, *window, {"PNG", "Social launch pack"}, {h.tmp.file("blocked")});
  EXPECT_EQ(h.interaction.last_message().kind, "critical");
  EXPECT_EQ(h.interaction.last_message().title, "Export Pack Failed");
  EXPECT_FALSE(h.interaction.last_message().text.isEmpty());
  EXPECT_EQ(window->project().canvas().width, 1080);
  // Neither the empty run nor the failed one is recorded, so the single entry expected below must
  // be that of the PDF.
  EXPECT_TRUE(export_history(h).empty());

  const QString single = h.tmp.file("single.pdf");
  // A single export asks for a file, not a folder, so the queued answer is the full path of the
  // PDF.
  run_export_dialog(h, *window, {"PDF"}, {single});
  EXPECT_EQ(h.interaction.dialog_titles.last(), "Export PDF");
  ASSERT_EQ(export_history(h).size(), 1u);
  EXPECT_EQ(export_history(h)[0].export_settings["format"], "PDF");
  EXPECT_FALSE(QString::fromLatin1(test::read_all(single)).contains("/TrimBox")) << "a screen PDF";
}

TEST(EditorExportPack, CancelStopsAfterTheCurrentFileAndLeavesEverythingAsItWas) {
  EditorHarness h;
  auto window = saved_window(h);
  window->scene().get_item_by_layer_id("red")->setSelected(true);
  const ProjectModel before = window->project();
  const size_t undo_depth = window->history().undo_depth();
  // Cancel as soon as the dialog says a later file is on its way.
  QStringList messages;
  {
    // Any of the three messages sets off the cancel, since progress can arrive bundled and a test
    // waiting for one certain step could miss it.
    const ProgressWatcher watcher(*window, *h.container->job_runner,
                                  {"Exporting 1 of 3…", "Exporting 2 of 3…", "Exporting 3 of 3…"});
    run_export_dialog(h, *window, {"PNG", "Social launch pack"}, {h.tmp.file("cancelled")});
    // Copied out here because the watcher ends with this block; it must live through the whole run
    // but not beyond it.
    messages = watcher.messages;
  }
  const QString root = h.tmp.file("cancelled");
  // Proves that a progress message was seen at all. Without one Cancel was never pressed, and the
  // checks below would be about a different run.
  EXPECT_TRUE(messages.filter(QRegularExpression("^Exporting [1-3] of 3…$")).size() > 0)
      << messages.join(" / ").toStdString();
  EXPECT_FALSE(QFileInfo::exists(root + "/export_manifest.json"));
  // Looks at files only, so the chosen folder itself may remain.
  EXPECT_TRUE(QDir(root).entryList(QDir::Files).isEmpty()) << "the files of a cancelled pack are removed";
  EXPECT_TRUE(window->project() == before);
  EXPECT_EQ(window->history().undo_depth(), undo_depth);
  EXPECT_TRUE(export_history(h).empty());
  EXPECT_NE(h.interaction.last_message().kind, "critical");
  EXPECT_EQ(visible_progress_dialogs(*window), 0);
}

TEST(EditorExportPack, PrintPdfOfThreePagesShowsProgressAndCanBeCancelled) {
  EditorHarness h;
  ShapeObjectModel square;
  square.width = 50;
  square.height = 50;
  ProjectModel project = project_with({LayerModel{"sq", "Square", {}, true, false, {}, square}});
  project.canvas().width = 200;
  project.canvas().height = 100;
  project.add_page();
  project.add_page();
  // Makes the middle page of three the active one, so an export that walked through the pages and
  // stopped at the first or last would show in the check at the end.
  project.set_active_page(1);
  auto window = h.open(std::move(project));
  h.interaction.file_answers = {h.tmp.file("p.maquetra")};
  ASSERT_TRUE(save_project_as(window->context(), true));

  const QString path = h.tmp.file("print.pdf");
  h.interaction.file_answers = {path};
  // The number of messages so far; a cancelled export must not add to it.
  const qsizetype shown = h.interaction.messages.size();
  QStringList messages;
  // Accepts the print options as they are offered. This answer is queued before the trigger, like
  // the file name above.
  h.interaction.dialog_answers.push_back([](QDialog&) { return int(QDialog::Accepted); });  // print options
  {
    const ProgressWatcher watcher(*window, *h.container->job_runner,
                                  {"Exporting 1 of 3…", "Exporting 2 of 3…", "Exporting 3 of 3…"});
    window->command_action(EditorCommand::ExportPrintPdf)->trigger();
    EXPECT_TRUE(h.finish_jobs());
    messages = watcher.messages;
  }
  EXPECT_TRUE(messages.filter(QRegularExpression("^Exporting [1-3] of 3…$")).size() > 0)
      << messages.join(" / ").toStdString();
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(h.interaction.messages.size(), shown) << "no failure box, no success box";
  EXPECT_TRUE(export_history(h).empty());
  EXPECT_EQ(window->project().active_page_index, 1);
  EXPECT_EQ(visible_progress_dialogs(*window), 0);
}

}  // namespace
}  // namespace maquetra

namespace maquetra {
namespace {

// The sizes of a long pack: each a full page of the design.
const QString kLongBatch = "Instagram Post,Instagram Story,Facebook Link,LinkedIn Banner,Flyer,Poster,A4 Portrait,"
                           "Instagram Post,Instagram Story,Flyer,Poster,A4 Portrait";

// The canvas as the user sees it.
struct CanvasLook {
  QRectF scene_rect;
  int horizontal = 0;
  int vertical = 0;
  double zoom = 0;
  QRectF page;
  // Compares all members exactly, without a tolerance for the zoom: nothing is supposed to touch
  // the canvas, so not even a tiny difference is expected.
  bool operator==(const CanvasLook&) const = default;
};

CanvasLook canvas_look(EditorWindow& window) {
  CanvasView& view = test::canvas_view(window);
  return {window.scene().sceneRect(), view.horizontalScrollBar()->value(), view.verticalScrollBar()->value(),
          view.zoom(), window.scene().page_item()->rect()};
}

TEST(EditorExportPack, TheCanvasStaysAsItIsWhileAPackRunsAndEditsMadeMeanwhileDoNotReachIt) {
  EditorHarness h;
  auto window = saved_window(h);
  window->show();
  // Zoom and scroll position are moved to chosen values, so a run that resets the view or fits
  // another size into it would be noticed.
  test::canvas_view(*window).set_zoom(2.0);
  test::canvas_view(*window).horizontalScrollBar()->setValue(150);
  const CanvasLook before = canvas_look(*window);
  const size_t undo_depth = window->history().undo_depth();
  const QString root = h.tmp.file("long");
  bool edited = false;
  CanvasLook during;
  size_t depth_during = 0;
  size_t depth_after_edit = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (ProgressDialog* dialog : window->findChildren<ProgressDialog*>()) {
      // Waits for a visible dialog that already reports a file, and `edited` lets the edit happen
      // once although the timer goes on firing.
      if (edited || !dialog->isVisible() || !dialog->message().startsWith("Exporting ")) continue;
      // The look and the undo depth are taken before the deletion, so they show what the pack did
      // and not what the user did.
      during = canvas_look(*window);
      depth_during = window->history().undo_depth();
      // The user goes on: the red square goes while the pack is being written.
      test::select_on_canvas(*window, {"red"});
      window->context().run_command(EditorCommand::DeleteSelected);
      depth_after_edit = window->history().undo_depth();
      edited = true;
    }
  });
  watch.start(0);
  run_export_dialog(h, *window, {"PNG", "Custom batch", kLongBatch}, {root});
  watch.stop();

  ASSERT_TRUE(edited) << "the pack was still running when the user edited";
  EXPECT_EQ(during, before) << "the canvas never shows a pack size";
  EXPECT_EQ(depth_during, undo_depth) << "the pack adds no undo step";
  EXPECT_EQ(canvas_look(*window), before);
  EXPECT_GT(depth_after_edit, undo_depth);
  // The depth must not have moved since the deletion, so the rest of the pack, which ended later,
  // added no step.
  EXPECT_EQ(window->history().undo_depth(), depth_after_edit) << "only the user's deletion";
  EXPECT_EQ(window->scene().get_item_by_layer_id("red"), nullptr) << "the edit stands";
  const std::vector<ExportHistoryEntry> history = export_history(h);
  ASSERT_EQ(history.size(), 1u);
  // The batch names seven sizes and repeats five of them; outputs list the repeats as well, which
  // makes 12.
  ASSERT_EQ(history[0].outputs.size(), 12);
  for (const QString& output : history[0].outputs) {
    // Point (50, 50) is the middle of the red square, which cropping leaves at the top-left at 100
    // px. White there would mean that the deletion had reached the pack.
    EXPECT_EQ(QImage(output).pixelColor(50, 50), QColor("#FF0000")) << "the design as it was at the start: "
                                                                     << output.toStdString();
  }
}

TEST(EditorExportPack, AnAiJobEndingDuringAPackLeavesThePacksDialogAndResultAlone) {
  EditorHarness h;
  auto window = saved_window(h);
  const QString photo = window->project_dir() + "/assets/photo.png";
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::green);
  // The picture is written into the project's assets before a layer refers to it by file name.
  ASSERT_TRUE(picture.save(photo));
  {
    ImageObjectModel image;
    image.id = "obj-photo";
    image.asset_id = "photo.png";
    image.x = 500;
    image.y = 500;
    std::vector<LayerModel> layers = window->project().layers();
    layers.push_back(LayerModel{"photo", "Photo", {}, true, false, {}, image});
    window->project().set_layers(layers);
    // The layers were set on the project directly, so the page is reloaded to give the scene an
    // item for the photo; the selection further down needs it.
    window->context().refresh(EditorRefresh::ReloadPage);
  }
  h.interaction.file_answers = {h.tmp.file("ai pack")};
  h.interaction.dialog_answers.push_back([](QDialog& dialog) {
    auto& review = dynamic_cast<ExportDialog&>(dialog);
    fill(review, {"PNG", "Custom batch", kLongBatch});
    return int(QDialog::Accepted);
  });
  // Triggered by hand, because run_export_dialog would wait for the jobs and the pack would be
  // over before the upscale begins.
  window->command_action(EditorCommand::ExportDialog)->trigger();
  // Looked up before the upscale starts, so the dialog found is the pack's. The QPointer turns
  // null if that dialog is deleted.
  QPointer<ProgressDialog> pack_dialog = window->findChild<ProgressDialog*>();
  ASSERT_FALSE(pack_dialog.isNull());
  test::select_on_canvas(*window, {"photo"});
  window->context().run_command(EditorCommand::SimpleUpscale);
  // Waiting also stops when no job is left, so a missing message ends in the failed check below
  // and not in an endless wait.
  ASSERT_TRUE(test::handle_events_until([&] {
    return h.interaction.last_message().title == "Upscale" || h.container->job_runner->jobs().isEmpty();
  }));
  ASSERT_EQ(h.interaction.last_message().text, "Done. (2x)");
  // The pack must outlast the upscale, otherwise the checks on its dialog would prove nothing; the
  // long batch provides the time.
  ASSERT_EQ(h.container->job_runner->jobs().size(), 1) << "the pack still runs";
  ASSERT_FALSE(pack_dialog.isNull());
  EXPECT_TRUE(pack_dialog->isVisible()) << "the AI job's end does not close the pack's dialog";
  EXPECT_TRUE(pack_dialog->message().startsWith("Exporting ")) << pack_dialog->message().toStdString();
  ASSERT_TRUE(h.finish_jobs());
  EXPECT_EQ(h.interaction.last_message().title, "Export Complete");
  EXPECT_EQ(export_history(h).size(), 1u);
  // The upscaled picture has replaced the layer's asset in the open project, although the pack was
  // running at the time.
  EXPECT_TRUE(window->project().layers().back().as<ImageObjectModel>()->asset_id->endsWith("_up2x.png"));
}

TEST(EditorExportPack, TwoPacksAtOnceFromTwoEditorsEachWriteTheirOwnDesign) {
  EditorHarness h;
  auto first = saved_window(h);
  ShapeObjectModel green;
  green.fill = "#00FF00";
  green.width = 300;
  green.height = 300;
  auto second = h.open(project_with({LayerModel{"green", "Green", {}, true, false, {}, green}}, "Second"));
  h.interaction.file_answers = {h.tmp.file("Second.maquetra")};
  ASSERT_TRUE(save_project_as(second->context(), true));
  ExportPackOptions options;
  options.export_pack = "custom_batch";
  // The list has no blanks after its commas, so a plain split already gives the exact size names.
  options.pack_sizes = kLongBatch.split(',');
  // Starts the packs without the review dialog and before any waiting, so both are in the one
  // runner the editors share when the count is checked.
  ASSERT_NE(_export_pack(first->context(), options, h.tmp.file("first")), nullptr);
  ASSERT_NE(_export_pack(second->context(), options, h.tmp.file("second")), nullptr);
  EXPECT_EQ(h.container->job_runner->jobs().size(), 2);
  ASSERT_TRUE(h.finish_jobs());
  const std::vector<ExportHistoryEntry> history = export_history(h);
  ASSERT_EQ(history.size(), 2u);
  for (const ExportHistoryEntry& run : history) {
    ASSERT_EQ(run.outputs.size(), 12);
    // Which pack ends first is left open, so an entry is matched to its design by project name and
    // not by its place in the history.
    const bool green_run = run.project_name == "Second";
    for (const QString& output : run.outputs) {
      // The point lies inside both the red square of 100 and the green one of 300, so one pixel
      // tells which design a file was made from.
      const QColor corner = QImage(output).pixelColor(50, 50);
      EXPECT_EQ(corner, green_run ? QColor("#00FF00") : QColor("#FF0000")) << output.toStdString();
    }
  }
}

}  // namespace
}  // namespace maquetra
