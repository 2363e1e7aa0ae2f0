/*
 * Checks the publishing side of the editor: tips that stay dismissed, campaign clones, exports run
 * again from history, and the readiness list. Exports run as jobs, so a test queues its dialog
 * answers, starts the run and calls finish_jobs before it reads files or history. Finished runs
 * are recorded through the campaign state service of the harness; tests read an entry back or
 * build one, turn it into JSON with dump and hand it to the publishing controller to run again.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImageReader>
#include <QPushButton>

#include "editor_test_support.h"
#include "services/campaign_state_service.h"
#include "services/publishing_workflow.h"
#include "services/relayout.h"
#include "ui/editor/editor_export_dialog_controller.h"
#include "ui/editor/editor_publishing_controller.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::project_with;
using test::shape;

// Saves through the normal save command, whose dialog takes the queued path, so "Spring Sale" ends
// up in "Spring Sale.maquetra" in the temporary folder. The check is an EXPECT because a fatal
// ASSERT cannot be used in a function that returns a value.
std::unique_ptr<EditorWindow> saved_window(EditorHarness& h, const QString& name = "Spring Sale") {
  auto window = h.open(project_with({shape("a", "Box", 10, 10)}, name));
  h.interaction.file_answers = {h.tmp.file(name + ".maquetra")};
  EXPECT_TRUE(save_project_as(window->context(), true));
  return window;
}

EditorPublishingController& publishing(EditorWindow& window) {
  return *window.controller<EditorPublishingController>();
}

// Loads the state anew on every call, so a call after a run includes that run; the newest entry is
// at the back. The list is returned by value, so copy an entry to keep it, as the tests do with
// back().
std::vector<ExportHistoryEntry> export_history(EditorHarness& h) {
  return h.container->campaign_state_service->load_onboarding().export_history;
}

TEST(EditorPublishing, HintsAndTheCoachmarkStayDismissedInLaterWindows) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "Box")}));
  EXPECT_TRUE(test::label_text(*window, "brandStatusHint").startsWith("Brand readiness: "));
  EXPECT_TRUE(test::label_text(*window, "coachmarkHint").startsWith("Next best path:"));
  window->show();
  // isHidden() asks whether the label itself was hidden, which is what a dismissal does, whatever
  // its parents show.
  EXPECT_FALSE(window->findChild<QLabel*>("coachmarkHint")->isHidden());

  test::click_control(*window, "Hide Tips");
  EXPECT_TRUE(window->findChild<QLabel*>("coachmarkHint")->isHidden());
  EXPECT_TRUE(h.container->campaign_state_service->load_onboarding().coachmarks_dismissed);
  // Another window with another project: the dismissal is kept in the onboarding state, not in the
  // window or the design.
  auto later = h.open(project_with({shape("b", "Box")}));
  later->show();
  EXPECT_TRUE(later->findChild<QLabel*>("coachmarkHint")->isHidden());

  test::click_control(*window, "Show Publish Checklist");
  EXPECT_EQ(h.interaction.last_message().title, "Publish Checklist");
  EXPECT_TRUE(h.interaction.last_message().text.startsWith("Publish checklist:\n[todo] Export your first"));
  EXPECT_TRUE(h.interaction.last_message().text.contains("[warning] Single export mode only covers one size."));
}

TEST(EditorPublishing, CampaignCloneWithAKnownAndAnUnknownSize) {
  EditorHarness h;
  const CampaignStateService& state = *h.container->campaign_state_service;
  // Two sizes are asked for and one is known. The unknown one is passed over without stopping the
  // run, which is why the message below counts 1 variant.
  state.save_campaigns(QList<CampaignDefinition>{{"c9", "Autumn", "", "", {"Instagram Story", "No Such Size"}, "", {}}});
  auto window = saved_window(h);
  h.interaction.file_answers = {h.tmp.file("clones")};
  test::click_control(*window, "Run Campaign Clone");

  // The dialog starts at the campaigns folder inside the project, but the answer picks "clones"
  // instead, and the copies go where the answer says.
  EXPECT_EQ(h.interaction.dialog_titles.last(), "Choose Campaign Folder");
  EXPECT_EQ(h.interaction.dialog_paths.last(), h.tmp.file("Spring Sale.maquetra/campaigns"));
  EXPECT_TRUE(QFileInfo(h.tmp.file("Spring Sale.maquetra/campaigns")).isDir())
      << "the folder dialog can confirm only a folder that exists";
  // A copy is named after the project and the size, here "Spring Sale" and "Instagram Story".
  const QString folder = h.tmp.file("clones/Spring Sale - Instagram Story.maquetra");
  EXPECT_EQ(h.interaction.last_message().title, "Campaign Clone Ready");
  EXPECT_EQ(h.interaction.last_message().text, "Created 1 campaign project variants for Autumn.\n" + folder);
  // Read back from disk, so the checks are about what was saved: the story size of 1080 by 1920
  // with the layers unmoved.
  ProjectModel copy = h.container->project_service->load_project(folder);
  EXPECT_EQ(copy.canvas().width, 1080);
  EXPECT_EQ(copy.canvas().height, 1920);
  EXPECT_EQ(copy.layers(), window->project().layers()) << "the copy's layers stay where they were";
  const OnboardingProgress progress = state.load_onboarding();
  ASSERT_EQ(progress.campaign_clone_history.size(), 1u);
  EXPECT_EQ(progress.campaign_clone_history[0].paths, QStringList{folder});
  EXPECT_EQ(window->project().canvas().height, 1080) << "the open design keeps its size";

  // Asked to re-lay out, the saved copy is the re-laid-out page.
  h.interaction.file_answers = {h.tmp.file("relaid")};
  h.interaction.ask_answers = {true};
  test::click_control(*window, "Run Campaign Clone");
  // A copy of the page, so laying it out again here leaves the open design alone. The same
  // relayout_page gives the expected positions.
  PageModel expected = window->project().active_page();
  relayout_page(expected, 1080, 1920);
  const ProjectModel relaid =
      h.container->project_service->load_project(h.tmp.file("relaid/Spring Sale - Instagram Story.maquetra"));
  ASSERT_EQ(relaid.pages[relaid.active_page_index].layers.size(), expected.layers.size());
  EXPECT_EQ(relaid.pages[relaid.active_page_index].layers[0].base().y, expected.layers[0].base().y);
  // Shows that the new layout does move the layer; if y stayed the same, the comparison above
  // would pass for a copy that was never laid out again.
  EXPECT_NE(expected.layers[0].base().y, window->project().layers()[0].base().y);

  state.save_campaigns(QList<CampaignDefinition>{});
  test::click_control(*window, "Run Campaign Clone");
  EXPECT_EQ(h.interaction.last_message().title, "Run Campaign Clone");
  EXPECT_EQ(h.interaction.last_message().text, "No saved campaign definitions are available yet.");
}

TEST(EditorPublishing, RerunsFromHistory) {
  EditorHarness h;
  auto window = saved_window(h);
  EditorPublishingController& controller = publishing(*window);

  // No sizes and no outputs: the quick pack, into a folder the user chooses, here re-laid out.
  const QString quick = h.tmp.file("quick");
  h.interaction.file_answers = {quick};
  h.interaction.ask_answers = {true};
  // The entry has no project folder, outputs or settings, so nothing in it tells what kind of run
  // it was, and the quick pack is what remains.
  controller._rerun_export_from_history(dump(ExportHistoryEntry{"Spring Sale", "", {}, Json::object()}));
  EXPECT_TRUE(h.finish_jobs());
  EXPECT_EQ(h.interaction.dialog_titles.last(), "Choose Export Folder");
  ASSERT_EQ(export_history(h).size(), 1u);
  // File names join the project name and the size, so two sizes give two files directly in the
  // chosen folder.
  EXPECT_EQ(export_history(h)[0].outputs, (QStringList{quick + "/Spring Sale_instagram_post.png",
                                                       quick + "/Spring Sale_facebook_link.png"}));
  EXPECT_EQ(export_history(h)[0].export_settings["export_pack"], "quick_pack");
  // The Yes to the new layout is recorded twice, in the history entry and in the manifest beside
  // the files, so both are checked.
  EXPECT_EQ(export_history(h)[0].export_settings["relayout"], true);
  EXPECT_EQ(parse_json(test::read_all(quick + "/export_manifest.json"))["relayout"], true);

  // A .jpeg output without a quality: JPEG at 92.
  const QString jpeg = h.tmp.file("again/photo.jpeg");
  // The settings say PNG while the recorded path ends in .jpeg. The path decides, and the reader
  // below confirms it from the written file.
  controller._rerun_export_from_history(dump(ExportHistoryEntry{"Spring Sale", "", {jpeg}, Json{{"format", "PNG"}}}));
  EXPECT_TRUE(h.finish_jobs());
  EXPECT_EQ(QImageReader(jpeg).format(), "jpeg");
  // The folder is derived from the recorded output: "again/photo.jpeg" gives "again".
  EXPECT_EQ(export_history(h).back().export_settings["output_dir"], h.tmp.file("again").toStdString());

  // A print PDF row: a screen PDF of the active page at the same path.
  const QString print = h.tmp.file("print/Spring Sale-print.pdf");
  controller._rerun_export_from_history(
      dump(ExportHistoryEntry{"Spring Sale", "", {print}, Json{{"format", "Print PDF"}, {"dpi", 300}}}));
  EXPECT_TRUE(h.finish_jobs());
  const QByteArray pdf = test::read_all(print);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // A TrimBox marks where a printed sheet is cut, so finding none tells the screen PDF from a
  // print one.
  EXPECT_FALSE(pdf.contains("/TrimBox")) << "a screen PDF";
  EXPECT_EQ(export_history(h).back().outputs, QStringList{print});

  // A pack with a subfolder per size goes into the same root and subfolders again.
  const QString root = h.tmp.file("packs");
  ExportPackOptions options = quick_export_pack_options();
  options.separate_folders = true;
  // A true result means that the pack was started; its files and its history entry are there after
  // finish_jobs.
  ASSERT_TRUE(_export_pack(window->context(), options, root));
  EXPECT_TRUE(h.finish_jobs());
  const ExportHistoryEntry pack_run = export_history(h).back();
  // With the old files gone the run has nothing to replace and so no reason to ask, and the files
  // found afterwards must come from the second run.
  for (const QString& output : pack_run.outputs) QFile::remove(output);
  const qsizetype asked = h.interaction.dialog_titles.size();
  controller._rerun_export_from_history(dump(pack_run));
  EXPECT_TRUE(h.finish_jobs());
  EXPECT_EQ(h.interaction.dialog_titles.size(), asked) << "no folder is asked for";
  // A recorded output lies one level below the root, as in packs/instagram_post. Equal paths show
  // that the run went back up to packs first and did not nest a second instagram_post inside the
  // first.
  EXPECT_EQ(export_history(h).back().outputs, pack_run.outputs);
  for (const QString& output : pack_run.outputs) {
    EXPECT_TRUE(QFileInfo(output).isFile()) << output.toStdString();
    EXPECT_TRUE(output.startsWith(root + "/instagram_post/") || output.startsWith(root + "/facebook_link/"));
  }
}

// A recorded project that this editor has open is not opened a second time: the run goes on here.
TEST(EditorPublishing, HistoryCallbacksUseTheOpenEditorOrSayTheFolderIsGone) {
  EditorHarness h;
  auto window = saved_window(h);
  EditorPublishingController& controller = publishing(*window);
  // A folder that is gone gives a null window and a message. The re-export below does the same
  // under its own title, so callers have to check the pointer.
  EXPECT_EQ(controller._open_project_from_history(h.tmp.file("gone.maquetra")), nullptr);
  EXPECT_EQ(h.interaction.last_message().title, "Reopen Project");
  EXPECT_EQ(h.interaction.last_message().text, "That project folder could not be found anymore.");
  EXPECT_EQ(controller._reexport_project_from_history(h.tmp.file("gone.maquetra")), nullptr);
  EXPECT_EQ(h.interaction.last_message().title, "Re-Export");

  const QString output = h.tmp.file("out/again.png");
  EditorWindow* opened = controller._reexport_history_payload_from_history(
      window->project_dir(), dump(ExportHistoryEntry{"Spring Sale", window->project_dir(), {output}, Json::object()}));
  EXPECT_TRUE(h.finish_jobs());
  // The same pointer comes back, which shows that the open window did the work and no second one
  // was made for the project.
  EXPECT_EQ(opened, window.get());
  EXPECT_TRUE(QFileInfo(output).isFile());

  // Run again over the file with a change not saved yet: the run shows the change (never the
  // older saved state) and saves nothing behind the user's back.
  const QByteArray first = test::read_all(output);
  ASSERT_TRUE(window->run_command(EditorCommand::AddRectangle));
  // The output exists from the first run, so this one asks; the number is the place of the chosen
  // button, counted from 0.
  h.interaction.choose_answers = {1};  // Replace
  controller._reexport_history_payload_from_history(
      window->project_dir(), dump(ExportHistoryEntry{"Spring Sale", window->project_dir(), {output}, Json::object()}));
  EXPECT_TRUE(h.finish_jobs());
  EXPECT_NE(test::read_all(output), first) << "the rectangle added since is in the file";
  // Still unsaved after the export, so the run used the design in memory and did not save it on
  // the way.
  EXPECT_TRUE(window->has_unsaved_changes());
}


TEST(EditorPublishing, ReadinessNamesPicturesTheExportWouldLackOrShowPartlyGrey) {
  EditorHarness h;
  const QString folder = h.tmp.file("Pictures.maquetra");
  QDir().mkpath(folder + "/assets");
  QImage photo(160, 120, QImage::Format_RGB32);
  // The colours change from pixel to pixel, so the JPEG data is spread over the whole picture and
  // cutting the file loses part of it. The values stay within a byte: x reaches 159 and y * 2
  // reaches 238.
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 160; ++x) photo.setPixel(x, y, qRgb(x, (x ^ y) & 255, y * 2));
  }
  ASSERT_TRUE(photo.save(folder + "/assets/cut.jpg", "JPEG", 95));
  const QByteArray bytes = test::read_all(folder + "/assets/cut.jpg");
  // Half the bytes keep the header and the first part of the picture, which makes the file damaged
  // but partly readable, unlike hero.jpg, which is never written.
  test::write_all(folder + "/assets/cut.jpg", bytes.left(bytes.size() / 2));
  // Builds a visible picture layer whose asset is just a file name in the assets folder; nothing
  // here checks that the file exists.
  const auto picture = [](const QString& id, const QString& name, const QString& file) {
    ImageObjectModel image;
    image.id = "obj-" + id;
    image.asset_id = file;
    return LayerModel{id, name, {}, true, false, {}, image};
  };
  auto window = h.open(project_with({picture("gone", "Hero photo", "hero.jpg"), picture("cut", "Shop front", "cut.jpg")}),
                       folder);
  window->context().refresh(EditorRefresh::All);
  auto* list = window->findChild<QListWidget*>("readinessList");
  ASSERT_NE(list, nullptr);
  const QStringList rows = test::entries(list);
  const QString missing = "No picture can be loaded for 'Hero photo': hero.jpg is missing.";
  const QString damaged = "The picture of 'Shop front' is damaged: only part of cut.jpg can be read.";
  ASSERT_TRUE(rows.contains(missing)) << rows.join("\n").toStdString();
  ASSERT_TRUE(rows.contains(damaged)) << rows.join("\n").toStdString();
  EXPECT_LT(rows.indexOf(missing), rows.indexOf(damaged)) << "a blocker before a warning";
  EXPECT_EQ(window->scene().get_item_by_layer_id("gone"), nullptr) << "a missing picture has no canvas item";
  // The fix is worked out from the text of the row, so a change to the wording of a row has to be
  // matched in readiness_fix. The lost picture has no canvas item to select and gets no fix, while
  // the damaged one does.
  EXPECT_EQ(readiness_fix(missing), ReadinessFix::None);
  // Emitting the signal stands in for a click on the row and runs whatever is connected to it.
  emit list->itemClicked(list->item(static_cast<int>(rows.indexOf(damaged))));
  QGraphicsItem* item = window->scene().get_item_by_layer_id("cut");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isSelected()) << "the item leads to its layer";
  EXPECT_EQ(readiness_fix(damaged), ReadinessFix::SelectLayer);
}


// A recorded pack run again over its own files asks first: a new folder beside it (the
// default), the same folder, or nothing at all.
TEST(EditorPublishing, AReexportOverEarlierFilesAsksAndWritesANewFolderByDefault) {
  EditorHarness h;
  auto window = saved_window(h);
  EditorPublishingController& controller = publishing(*window);
  const QString root = h.tmp.file("packs");
  ASSERT_TRUE(_export_pack(window->context(), quick_export_pack_options(), root));
  ASSERT_TRUE(h.finish_jobs());
  const ExportHistoryEntry run = export_history(h).back();
  const QString first = run.outputs.first();
  // Known words take the place of the first exported file, so the end of the test can tell whether
  // it was written over.
  test::write_all(first, "the branded file the user posted");
  // The answer is the place of the button in the question: 0 for a new folder, 1 to replace, 2 to
  // cancel, and -1 when the box is closed without a choice.
  struct Case {
    const char* what;
    int answer;
    QString written_to;  // empty: nothing is written
  };
  // The order matters. The second New Folder finds "(re-export 1)" taken and moves on to 2, and
  // Replace comes last because it writes over the marked file.
  const Case cases[] = {
      {"New Folder", 0, root + " (re-export 1)"},
      {"New Folder again", 0, root + " (re-export 2)"},
      {"Cancel", 2, QString()},
      {"Escape or a closed box", -1, QString()},
      {"Replace", 1, root},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t recorded = export_history(h).size();
    h.interaction.choose_answers = {c.answer};
    // The same recorded run goes in each time, so the question keeps naming the first folder and
    // its 2 files, even after copies were made beside it.
    controller._rerun_export_from_history(dump(run));
    ASSERT_TRUE(h.finish_jobs());
    // A run that writes adds a closing message after the question, so the question is second from
    // the end; after a cancel it is the last. With 5 messages that is index 3 or index 4.
    const test::ShownMessage question = h.interaction.messages.at(h.interaction.messages.size() - (c.written_to.isEmpty() ? 1 : 2));
    EXPECT_EQ(question.title, "Re-Export");
    EXPECT_TRUE(question.text.startsWith(root + " already holds 2 file(s) of this export.")) << question.text.toStdString();
    if (c.written_to.isEmpty()) {
      // A cancelled run leaves no entry in the history either.
      EXPECT_EQ(export_history(h).size(), recorded);
      continue;
    }
    ASSERT_EQ(export_history(h).size(), recorded + 1);
    // The recorded folder is the one really written to, so running the newest entry again would
    // start from the new folder and not from the first.
    EXPECT_EQ(export_history(h).back().export_settings["output_dir"], c.written_to.toStdString());
    EXPECT_TRUE(QFileInfo(c.written_to + "/" + QFileInfo(first).fileName()).isFile());
  }
  EXPECT_NE(test::read_all(first), QByteArray("the branded file the user posted")) << "replaced at the last";
  EXPECT_TRUE(QFileInfo(root + " (re-export 1)/export_manifest.json").isFile());
}

}  // namespace
}  // namespace maquetra

