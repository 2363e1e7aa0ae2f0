/*
 * Drives the export commands of an open editor window and checks what each one leaves behind: the
 * file on disk, the message shown, the path proposed and the entry in the export history. Every
 * test works on a fresh harness whose interaction object stands in for the dialogs, so answers are
 * queued before a command is triggered and the titles, paths and messages it produced are read
 * back afterwards. Exports run as jobs, which is why the checks on files and history follow
 * finish_jobs. The last three tests skip the export itself and call the success report or the
 * readiness summary directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include "editor_test_support.h"
#include "services/export_review.h"
#include "ui/dialogs/print_options_dialog.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::click_control;
using test::find_button;
using test::project_with;
using test::shape;

// Loads the stored progress again on each call, so a test sees what was really persisted. The
// newest entry sits at the back; an empty history gives a default entry, since back() on an empty
// container is undefined, and the comparisons then fail normally.
ExportHistoryEntry last_export(EditorHarness& h) {
  const OnboardingProgress progress = h.container->campaign_state_service->load_onboarding();
  return progress.export_history.empty() ? ExportHistoryEntry{} : progress.export_history.back();
}

// A saved project with one red square at the top-left corner.
std::unique_ptr<EditorWindow> saved_window(EditorHarness& h, ProjectModel project) {
  auto window = h.open(std::move(project));
  // Must be queued before the save asks for a folder. A name ending in .maquetra becomes the
  // project folder itself, and later tests expect export proposals under its exports subfolder.
  h.interaction.file_answers = {h.tmp.file("Spring Sale.maquetra")};
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be used
  // in a function that returns a window.
  EXPECT_TRUE(save_project_as(window->context(), true));
  return window;
}

// The 50 × 50 square leaves most of the 200 × 100 canvas bare, so pixel tests have one point on
// it, (10, 10), and one on the background, (150, 50).
ProjectModel red_square_project() {
  ShapeObjectModel square;
  square.fill = "#FF0000";
  square.width = 50;
  square.height = 50;
  ProjectModel project = project_with({LayerModel{"sq", "Square", {}, true, false, {}, square}});
  project.canvas().width = 200;
  project.canvas().height = 100;
  return project;
}

TEST(EditorExport, SingleExportsWriteRecordAndReportTheirSettings) {
  struct Case {
    const char* button;
    QString file;
    QString title;
    Json settings;
  };
  EditorHarness h;
  auto window = saved_window(h, red_square_project());
  const QString out = h.tmp.file("out");
  // The settings are compared as whole JSON objects, so an additional key in the record fails the
  // test just as a wrong value does. Quality differs by format: 92 for PNG and JPG, 100 for PDF.
  const std::vector<Case> cases = {
      {"Export PNG", "Spring Sale.png", "Export PNG",
       Json{{"format", "PNG"}, {"transparent", false}, {"quality", 92}, {"output_dir", out.toStdString()}}},
      {"Export JPG", "Spring Sale.jpg", "Export JPG",
       Json{{"format", "JPG"}, {"transparent", false}, {"quality", 92}, {"output_dir", out.toStdString()}}},
      {"Export PDF", "Spring Sale.pdf", "Export PDF",
       Json{{"format", "PDF"}, {"transparent", false}, {"quality", 100}, {"output_dir", out.toStdString()}}},
  };
  for (const Case& c : cases) {
    // The chosen path lies outside the proposed exports folder, so the checks below tell the two
    // apart: the proposal must name the project's folder, while the file and the record must
    // follow the choice.
    h.interaction.file_answers = {out + "/" + c.file};
    click_control(*window, c.button);
    EXPECT_TRUE(h.finish_jobs());
    EXPECT_EQ(h.interaction.dialog_titles.last(), c.title);
    EXPECT_EQ(h.interaction.dialog_paths.last(), h.tmp.file("Spring Sale.maquetra/exports/") + c.file)
        << "proposed in the project's exports folder";
    EXPECT_TRUE(QFileInfo(out + "/" + c.file).size() > 0) << c.button;
    EXPECT_EQ(h.interaction.last_message().title, "Export Complete") << c.button;
    // All three rounds share one window and one history, so each round looks at the newest entry
    // only.
    const ExportHistoryEntry entry = last_export(h);
    EXPECT_EQ(entry.outputs, QStringList{out + "/" + c.file});
    EXPECT_EQ(entry.export_settings, c.settings) << c.button << " " << entry.export_settings.dump();
  }
  const QImage png(out + "/Spring Sale.png");
  // One canvas unit becomes one pixel. The background point must come out white because this
  // export was recorded with transparent set to false.
  EXPECT_EQ(png.size(), QSize(200, 100));
  EXPECT_EQ(png.pixelColor(10, 10), QColor("#FF0000"));
  EXPECT_EQ(png.pixelColor(150, 50), QColor("#FFFFFF"));
}

TEST(EditorExport, TransparentPngIsRecordedAsSuch) {
  EditorHarness h;
  auto window = saved_window(h, red_square_project());
  // Has to be set before the command is triggered, as the export takes the setting from the
  // window's context.
  window->context().set_transparent_png(true);
  h.interaction.file_answers = {h.tmp.file("t.png")};
  window->command_action(EditorCommand::ExportPng)->trigger();
  EXPECT_TRUE(h.finish_jobs());
  EXPECT_EQ(last_export(h).export_settings["transparent"], true);
  // The same background point that is white in an opaque export; alpha 0 shows that the canvas
  // colour was left out.
  EXPECT_EQ(QImage(h.tmp.file("t.png")).pixelColor(150, 50).alpha(), 0);
}

TEST(EditorExport, PrintPdfCoversEveryPageAndSaysSo) {
  struct Case {
    int pages;
    QString first_line;
  };
  // One page and three pages are both tried because the message switches between "page" and
  // "pages".
  for (const Case& c : {Case{3, "Exported 3 pages at 300dpi with 3.0mm bleed and crop marks."},
                        Case{1, "Exported 1 page at 300dpi with 3.0mm bleed and crop marks."}}) {
    EditorHarness h;
    ProjectModel project = red_square_project();
    // The project already has one page, so counting from 1 adds the rest: two more for the case of
    // three, none for the case of one.
    for (int i = 1; i < c.pages; ++i) project.add_page();
    // Fixes the starting page, so the check on active_page_index after the export can tell whether
    // the window came back to it.
    project.set_active_page(0);
    auto window = saved_window(h, std::move(project));
    const QString path = h.tmp.file("print.pdf");
    h.interaction.file_answers = {path};
    // Accepts the options dialog without touching its controls, so the 3.0mm bleed and crop marks
    // expected below are the values the dialog offers at first.
    h.interaction.dialog_answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    window->command_action(EditorCommand::ExportPrintPdf)->trigger();
    EXPECT_TRUE(h.finish_jobs());
    EXPECT_EQ(h.interaction.dialog_paths.last(),
              h.tmp.file("Spring Sale.maquetra/exports/Spring Sale-print.pdf"));
    ASSERT_TRUE(QFileInfo(path).size() > 0);
    const QString pdf = QString::fromLatin1(test::read_all(path));
    // The [^s] keeps the page tree node, /Type /Pages, out of the count, so a three-page file
    // gives 3 and not 4. Reading as Latin-1 maps each byte to one character, so binary streams in
    // the file do no harm.
    EXPECT_EQ(pdf.count(QRegularExpression("/Type\\s*/Page[^s]")), c.pages) << "one PDF page per design page";
    // Stops the test before the index size() - 2 below could fall outside the list. A print export
    // shows two messages in a fixed order: the general success report, then the print notes.
    ASSERT_GE(h.interaction.messages.size(), 2);
    EXPECT_EQ(h.interaction.messages[h.interaction.messages.size() - 2].title, "Export Complete");
    EXPECT_EQ(h.interaction.last_message().title, "Print PDF Ready");
    EXPECT_EQ(
        h.interaction.last_message().text,
        c.first_line +
            "\n\nColours are RGB. Digital and short-run printers accept this; an offset press asking for "
            "CMYK plates will convert on their side.");
    const Json settings = last_export(h).export_settings;
    EXPECT_EQ(settings["format"], "Print PDF");
    EXPECT_EQ(settings["dpi"], 300);
    EXPECT_EQ(settings["bleed_mm"], 3.0);
    EXPECT_EQ(settings["crop_marks"], true);
    EXPECT_EQ(settings["pages"], c.pages);
    EXPECT_EQ(window->project().active_page_index, 0);
    EXPECT_EQ(window->scene().items().size(), 3) << "the active page is shown again (with the selection's frame)";
  }
}

TEST(EditorExport, FailuresAreShownAndNothingIsRecorded) {
  EditorHarness h;
  auto window = saved_window(h, red_square_project());
  test::write_all(h.tmp.file("blocker"), "a file where a folder should be");
  // The parent of the chosen path is a regular file, so no file can be created beneath it and the
  // export job has to fail.
  h.interaction.file_answers = {h.tmp.file("blocker/out.png")};
  click_control(*window, "Export PNG");
  EXPECT_TRUE(h.finish_jobs());
  EXPECT_EQ(h.interaction.last_message().kind, "critical");
  EXPECT_EQ(h.interaction.last_message().title, "Export PNG Failed");
  EXPECT_TRUE(h.container->campaign_state_service->load_onboarding().export_history.empty());

  // Baselines for the two cancelled commands: the critical message and the dialog of the failed
  // export are already counted here.
  const qsizetype shown = h.interaction.messages.size();
  const qsizetype asked = h.interaction.dialog_titles.size();
  click_control(*window, "Export Print PDF");  // the options are cancelled
  EXPECT_EQ(h.interaction.dialog_titles.size(), asked) << "no file is asked for";
  // With the options accepted but no file answer left, the command gets one step further than
  // before and stops at the file choice. Cancelling at either step must add no message.
  h.interaction.dialog_answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
  click_control(*window, "Export Print PDF");  // the file choice is cancelled
  EXPECT_EQ(h.interaction.messages.size(), shown);
  EXPECT_TRUE(h.finish_jobs());
}

TEST(EditorExport, PrintOptionsAreAskedUsedRecordedAndOfferedAgain) {
  EditorHarness h;
  auto window = saved_window(h, red_square_project());
  std::vector<PrintPdfOptions> offered;
  // Queues one scripted answer for the options dialog. The three settings are captured by value
  // because the inner lambda runs later, when the dialog opens and this call has long returned;
  // offered lives in the test body and may be captured by reference.
  const auto answer = [&](double bleed, bool marks, bool press_ready) {
    h.interaction.dialog_answers.push_back([&, bleed, marks, press_ready](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Print PDF Options");
      // Read before the controls are changed, so offered holds what the dialog proposed and not
      // what this answer selects.
      offered.push_back(static_cast<PrintOptionsDialog&>(dialog).values());
      dialog.findChild<QDoubleSpinBox*>()->setValue(bleed);
      // The boxes are told apart by position alone: crop marks first, press-ready second. Another
      // check box placed ahead of them in the dialog would shift both indexes.
      const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
      boxes[0]->setChecked(marks);
      boxes[1]->setChecked(press_ready);
      return int(QDialog::Accepted);
    });
  };
  answer(5, false, true);
  h.interaction.file_answers = {h.tmp.file("press.pdf")};
  window->command_action(EditorCommand::ExportPrintPdf)->trigger();
  EXPECT_TRUE(h.finish_jobs());
  EXPECT_EQ(h.interaction.last_message().title, "Print PDF Ready");
  // With crop marks off and press-ready on, the sentence names the sheet and its slug in place of
  // the marks. Only the start is compared, as the colour note follows.
  EXPECT_TRUE(h.interaction.last_message().text.startsWith(
      "Exported 1 page at 300dpi with 5.0mm bleed, on a press-ready sheet with a 6mm slug.\n\nColours are RGB."))
      << h.interaction.last_message().text.toStdString();
  const Json settings = last_export(h).export_settings;
  EXPECT_EQ(settings["bleed_mm"], 5.0);
  EXPECT_EQ(settings["crop_marks"], false);
  EXPECT_EQ(settings["press_ready"], true);
  EXPECT_TRUE(QString::fromLatin1(test::read_all(h.tmp.file("press.pdf"))).contains("/BleedBox"));

  // This answer goes back to 3, true, false, yet offered[1] must show 5, false, true: the values
  // were recorded before the controls changed, so they come from the first export.
  answer(3, true, false);
  h.interaction.file_answers = {h.tmp.file("plain.pdf")};
  window->command_action(EditorCommand::ExportPrintPdf)->trigger();
  EXPECT_TRUE(h.finish_jobs());
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_DOUBLE_EQ(offered[0].bleed_mm, 3.0);
  EXPECT_DOUBLE_EQ(offered[1].bleed_mm, 5.0) << "the last choice is offered again";
  EXPECT_TRUE(offered[1].press_ready);
  EXPECT_FALSE(offered[1].crop_marks);
}

// A photo of 40 × 30 pixels spread over 120 × 90 units prints at 32 ppi.
TEST(EditorExport, ThePrintCheckNamesABlurryPictureAndUpscalesItOnRequest) {
  EditorHarness h;
  const QString folder = h.tmp.file("Shop.maquetra");
  // The project folder and its picture are made by hand and passed to open, so the asset is found
  // without an import or a save.
  QDir().mkpath(folder + "/assets");
  QImage small(40, 30, QImage::Format_RGB32);
  small.fill(QColor(30, 120, 200));
  ASSERT_TRUE(small.save(folder + "/assets/photo.png"));
  ProjectModel project = red_square_project();
  ImageObjectModel picture;
  picture.id = "photo-obj";
  picture.asset_id = QStringLiteral("photo.png");
  picture.x = 40;
  picture.y = 5;
  picture.width = 120;
  picture.height = 90;
  // The picture goes on the second page while the first is active, so the check must look beyond
  // the visible page, and the later move to index 1 is noticeable.
  project.add_page("Back").layers = {LayerModel{"photo", "Photo", {}, true, false, {}, picture}};
  project.set_active_page(0);
  auto window = h.open(std::move(project), folder);

  QString summary;
  QStringList lines;
  QString export_text;
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    summary = dialog.findChild<QLabel*>("printReadinessSummary")->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) lines << label->text();
    QPushButton* upscale = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == "Upscale 2x") upscale = button;
      if (button->text().startsWith("Export")) export_text = button->text();
    }
    // Clicked while the dialog is still open. The answer then returns dialog.result(), so the
    // command receives whatever outcome the click left and not a fixed Accepted.
    if (upscale != nullptr) upscale->click();
    return dialog.result();
  });
  const qsizetype asked = h.interaction.dialog_titles.size();
  window->command_action(EditorCommand::ExportPrintPdf)->trigger();
  EXPECT_TRUE(h.finish_jobs());
  EXPECT_EQ(summary, "Print check: 1 item will print badly.");
  // At 32 ppi, 40 pixels print 1.25 inches wide, and 1.25 × 300 gives 375. The height is 30 / 32 ×
  // 300 = 281.25, shown as 281.
  EXPECT_TRUE(lines.contains("Blocker: 'Photo' prints at 32 ppi; 300 ppi needs 375 × 281 pixels"))
      << lines.join(" | ").toStdString();
  EXPECT_EQ(export_text, "Export Anyway");
  EXPECT_EQ(h.interaction.dialog_titles.size(), asked) << "no file is asked for: the picture is upscaled instead";
  EXPECT_EQ(window->project().active_page_index, 1) << "the picture's page is shown";
  // Upscaling reports its end through a message, so the test keeps the event loop running until
  // that text appears, for up to 60 seconds. Only then does the layer refer to the new file.
  ASSERT_TRUE(QTest::qWaitFor([&] { return h.interaction.last_message().text == "Done. (2x)"; }, 60000));
  const QString upscaled = *window->project().pages[1].layers[0].as<ImageObjectModel>()->asset_id;
  EXPECT_TRUE(upscaled.endsWith("_up2x.png")) << upscaled.toStdString();
}

TEST(EditorExport, AnUnsavedProjectIsSavedFirst) {
  EditorHarness h;
  auto window = h.open(red_square_project());
  // No answer is queued, so the folder question counts as cancelled and the export stops there; a
  // second title in the list would mean it went on regardless.
  click_control(*window, "Export JPG");
  EXPECT_TRUE(h.finish_jobs());
  EXPECT_EQ(h.interaction.dialog_titles, QStringList{"Choose Parent Folder"})
      << "cancelled: no file is asked for";
  // Used up in the order of the questions: first the parent folder for the save, then the export
  // file. As "work" does not end in .maquetra, the project folder is made inside it.
  h.interaction.file_answers = {h.tmp.file("work"), h.tmp.file("x.jpg")};
  click_control(*window, "Export JPG");
  EXPECT_TRUE(h.finish_jobs());
  EXPECT_EQ(window->project_dir(), h.tmp.file("work/Spring Sale.maquetra"));
  EXPECT_TRUE(QFileInfo(h.tmp.file("x.jpg")).isFile());
  EXPECT_EQ(last_export(h).project_path, window->project_dir());
}

TEST(EditorExport, SuccessIsRecordedAndOffersTheFolder) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "Brand Name")}));
  h.interaction.file_answers = {h.tmp.file("p.maquetra")};
  ASSERT_TRUE(save_project_as(window->context(), true));
  // Picks the first choice in the success box, the one that opens the output folder, as
  // opened_folders confirms below.
  h.interaction.choose_answers = {0};
  Json settings = Json::object();
  settings["format"] = "JPG";
  // These files are never written: the report works from the list of paths alone, taking the
  // count, the folder and the names from it.
  const QStringList outputs = {h.tmp.file("out/a.jpg"), h.tmp.file("out/b.jpg")};
  _show_export_success(window->context(), outputs, settings);

  EXPECT_EQ(h.interaction.last_message().kind, "choose");
  EXPECT_EQ(h.interaction.last_message().title, "Export Complete");
  EXPECT_TRUE(h.interaction.last_message().text.startsWith("Your export is ready for review.\n2 files written to " +
                                                           h.tmp.file("out") + "\n\nReadiness summary:\n"))
      << h.interaction.last_message().text.toStdString();
  EXPECT_EQ(h.interaction.last_message().items, (QStringList{"a.jpg", "b.jpg"})) << "listed beside the text";
  EXPECT_TRUE(h.interaction.last_message().text.contains(
      "Warning: Business name is missing from the Brand Profile."));
  EXPECT_EQ(h.interaction.opened_folders, QStringList{h.tmp.file("out")});
  const OnboardingProgress progress = h.container->campaign_state_service->load_onboarding();
  ASSERT_EQ(progress.export_history.size(), 1u);
  EXPECT_EQ(progress.export_history[0].outputs, outputs);
  EXPECT_EQ(progress.export_history[0].project_path, h.tmp.file("p.maquetra"));
  // The record is the caller's settings plus open_items. Only the blocker goes in there; the
  // missing business name is a warning and appears in the message text alone.
  Json recorded = settings;
  recorded["open_items"] = Json::array(
      {"Finish more of your Brand Profile so logo, brand text, and colors are not under-specified."});
  EXPECT_EQ(progress.export_history[0].export_settings, recorded) << "exported with an item still open";
}

TEST(EditorExport, ReadinessReadsTheBrandKit) {
  EditorHarness h;
  TextObjectModel placeholder;
  placeholder.text = "Your Business Name";
  auto window = h.open(project_with({LayerModel{"n", "Brand Name", {}, true, false, {}, placeholder}}));
  ExportPackOptions options;
  options.format = "PNG";
  // No profile has been saved yet, so two blockers come together: one from the layer's text and
  // one from the incomplete profile.
  ExportReadiness readiness = _export_readiness_summary(window->context(), options);
  EXPECT_EQ(
      readiness.blockers,
      (QStringList{
          "Replace placeholder brand text in 'Brand Name'.",
          "Finish more of your Brand Profile so logo, brand text, and colors are not under-specified."}));

  BrandProfile profile;
  profile.business_name = "Bean There";
  profile.tagline = "Fresh";
  profile.logo_path = "/logo.png";
  // The window stays open, so the second summary shows that the profile is read anew each time.
  // The placeholder blocker remains, because it depends on the layer's text and not on the
  // profile.
  h.container->brand_profile_service->save_profile(profile);
  readiness = _export_readiness_summary(window->context(), options);
  EXPECT_EQ(readiness.blockers, QStringList{"Replace placeholder brand text in 'Brand Name'."});
  EXPECT_FALSE(readiness.warnings.contains("Business name is missing from the Brand Profile."));
}

TEST(EditorExport, TextThatDoesNotReadOverItsBackdropIsAnOpenItem) {
  EditorHarness h;
  TextObjectModel headline;
  headline.text = "Summer Sale";
  headline.color = "#BCBCBC";
  headline.font_size = 40;
  headline.bold = true;
  headline.x = 100;
  headline.y = 100;
  headline.width = 700;
  headline.height = 90;
  ProjectModel project = project_with({LayerModel{"h", "Headline", {}, true, false, {}, headline}});
  project.canvas().background.value = "#FFE19A";
  project.add_page("Back");
  auto window = h.open(project);
  window->project().set_active_page(0);
  // The summary must measure the text colour against the canvas background, here grey on pale
  // yellow. The 3:1 it asks for is the WCAG minimum for large text, and this headline is 40 and
  // bold.
  const ExportReadiness readiness = _export_readiness_summary(window->context());
  EXPECT_TRUE(readiness.blockers.contains("'Headline' on page 1 reads at 1.4:1; needs 3:1"))
      << readiness.blockers.join(" | ").toStdString();
  EXPECT_GT(export_review_lines(readiness).open_items, 0);

  // Readable text on the same page, and a page without text, block nothing of the kind.
  window->project().layers()[0].as<TextObjectModel>()->color = "#1F3A93";
  // Looks for the phrase and not for an empty list, since the unfinished brand profile still adds
  // a blocker of its own.
  EXPECT_FALSE(_export_readiness_summary(window->context()).blockers.join(" ").contains("reads at"));
  window->project().set_active_page(1);
  EXPECT_FALSE(_export_readiness_summary(window->context()).blockers.join(" ").contains("reads at"));
}

}  // namespace
}  // namespace maquetra
