/*
 * Drives saving, picture import, asset recovery and autosave through an open editor window, and
 * compares what the window says with what lies on disk. Choices are scripted through the harness
 * in the order the commands ask for them: a project without a folder asks for one first, and only
 * then for a picture. Three paths carry the state between steps: the project folder, the asset
 * folder in use and the template's asset folder. The recovery hint is worked out from the files
 * and changes on a refresh, so tests that delete a file refresh before reading it. The autosave
 * tests restart the window's own timer at 1 ms to get a tick.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTime>
#include <QLocale>
#include <QTimer>

#include "document/document_json.h"
#include "editor_test_support.h"
#include "services/autosave_service.h"
#include "ui/editor/editor_recovery_controller.h"
#include "ui/panels/asset_panel.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::click_control;
using test::find_button;
using test::label_text;
using test::layer_names;
using test::project_with;
using test::shape;

// Sorted by name so the result can be compared with a literal list. Subfolders are left out, and a
// folder that does not exist gives an empty list.
QStringList asset_files(const QString& folder) {
  return QDir(folder + "/assets").entryList(QDir::Files, QDir::Name);
}

TEST(EditorSave, SaveAsUsesAMaquetraFolderItselfOrMakesOneInside) {
  struct Case {
    QString chosen;
    QString project_dir;
  };
  EditorHarness h;
  // The first choice already ends in .maquetra and is used as it stands, although the project is
  // called "Summer Fair". The second is a plain folder, so one named after the project is made
  // inside it.
  for (const Case& c : {Case{h.tmp.file("Spring Sale.maquetra"), h.tmp.file("Spring Sale.maquetra")},
                        Case{h.tmp.file("clients"), h.tmp.file("clients/Summer Fair.maquetra")}}) {
    auto window = h.open(project_with({shape("a", "A")}, "Summer Fair"));
    h.interaction.file_answers = {c.chosen};
    click_control(*window, "Save Project");
    EXPECT_EQ(window->project_dir(), c.project_dir);
    EXPECT_TRUE(QFileInfo(c.project_dir + "/project.json").isFile()) << c.project_dir.toStdString();
    EXPECT_TRUE(QFileInfo(c.project_dir + "/previews/preview.png").isFile());
    EXPECT_EQ(h.interaction.dialog_titles.last(), "Choose Parent Folder");
    // The harness is shared by both rounds, so this also covers the messages of the round before.
    EXPECT_TRUE(h.interaction.messages.isEmpty()) << "a save that worked says so in the status bar";
    EXPECT_TRUE(label_text(*window, "autosaveStatus").startsWith("Saved "));
    // The newest project comes first in the recent list, so the second round must push the first
    // one down.
    EXPECT_EQ(h.container->recent_store->load().first().path, c.project_dir);
  }
}

TEST(EditorSave, CancellingTheFolderChoiceCancelsTheCommand) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  // No folder is queued, which counts as cancelling, and the caller learns of it through the false
  // result.
  EXPECT_FALSE(save_project_as(window->context()));
  click_control(*window, "Import Image");
  EXPECT_TRUE(window->project_dir().isEmpty());
  // A picture import says first why it asks for a folder.
  ASSERT_EQ(h.interaction.messages.size(), 1);
  EXPECT_EQ(h.interaction.messages[0].kind, "inform");
  EXPECT_EQ(h.interaction.messages[0].text,
            "Maquetra keeps each project in its own folder. Choose where to put this one; your pictures are "
            "copied into it.");
  // One title for each of the two commands. Had the import gone on after the cancelled folder,
  // "Choose Image" would follow as a third.
  EXPECT_EQ(h.interaction.dialog_titles, (QStringList{"Choose Parent Folder", "Choose Parent Folder"}))
      << "no file is asked for without a folder";
}

TEST(EditorSave, SaveWritesIntoTheFolderAndSaveFailuresAreShown) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A")}));
  h.interaction.file_answers = {h.tmp.file("p.maquetra")};
  ASSERT_TRUE(save_project_as(window->context(), true));
  // The item is moved in the scene and the model is not touched here, so reading x = 55 back from
  // disk shows that a save carries scene positions into the document.
  window->scene().get_item_by_layer_id("a")->setPos(55, 66);
  window->command_action(EditorCommand::Save)->trigger();
  const ProjectModel saved = h.container->project_service->load_project(h.tmp.file("p.maquetra"));
  EXPECT_EQ(saved.pages[0].layers[0].base().x, 55);
  EXPECT_TRUE(label_text(*window, "autosaveStatus").startsWith("Saved "));

  // A folder where a file should go: the project store fails and the box says so.
  QFile::remove(h.tmp.file("p.maquetra/project.json"));
  // The file has to be removed first, as mkpath cannot make a folder where a file of that name
  // exists.
  QDir().mkpath(h.tmp.file("p.maquetra/project.json"));
  window->command_action(EditorCommand::Save)->trigger();
  EXPECT_EQ(h.interaction.last_message().kind, "critical");
  EXPECT_EQ(h.interaction.last_message().title, "Save Failed");
}

TEST(EditorSave, FirstSaveOfATemplateProjectCopiesItsAssetsAndLaterSavesRecopy) {
  EditorHarness h;
  auto window = h.open_template("flash_sale_square");
  const QString template_assets = test::templates_root() + "/flash_sale_square/assets";
  // Before the first save the project has no folder of its own, and its pictures are found in the
  // template's folder; the hint therefore already calls them available.
  EXPECT_EQ(window->template_asset_dir(), template_assets);
  const QString available = "Asset recovery: all linked files look available for editing and export.";
  EXPECT_EQ(label_text(*window, "recoveryStatusHint"), available);

  h.interaction.file_answers = {h.tmp.file("work")};
  click_control(*window, "Save Project");
  const QString folder = window->project_dir();
  EXPECT_EQ(folder, h.tmp.file("work/Flash Sale.maquetra"));
  // Written in name order to match asset_files. The comparison is exact, so a stray file in the
  // assets folder fails it as well.
  const QStringList expected = {"909c46d2282450b091d06cb4c5757024.svg", "brand_logo_placeholder.png"};
  EXPECT_EQ(asset_files(folder), expected);
  // The copy keeps the modification time of the template's file instead of taking the time of the
  // save.
  EXPECT_EQ(QFileInfo(folder + "/assets/brand_logo_placeholder.png").lastModified(),
            QFileInfo(template_assets + "/brand_logo_placeholder.png").lastModified());
  EXPECT_EQ(label_text(*window, "recoveryStatusHint"), available);
  EXPECT_EQ(window->template_asset_dir(), template_assets) << "kept after saving";

  QFile::remove(folder + "/assets/brand_logo_placeholder.png");
  // Deleting a file on disk tells the window nothing; the refresh makes it look again. The file
  // counts as recoverable and not as missing because the template still has it.
  window->context().refresh(EditorRefresh::All);
  EXPECT_EQ(label_text(*window, "recoveryStatusHint"),
            "Asset recovery: 1 file can be recopied from template or source paths on save.");
  click_control(*window, "Review Asset Recovery");
  EXPECT_EQ(h.interaction.last_message().title, "Asset Recovery");
  EXPECT_TRUE(h.interaction.last_message().text.contains("[recoverable] brand_logo_placeholder.png from " +
                                                         template_assets + "/brand_logo_placeholder.png"));
  // An ordinary save is enough to bring the file back, since the template's folder was remembered
  // after the first save.
  save_project(window->context());
  EXPECT_EQ(asset_files(folder), expected);
  EXPECT_EQ(label_text(*window, "recoveryStatusHint"), available);
}

TEST(EditorSave, SaveAsCarriesTheProjectsOwnFilesToTheNewFolder) {
  EditorHarness h;
  auto window = h.open(project_with({}, "Poster"));
  // Three answers for two commands: the import uses the first as the project's parent folder and
  // the second as the picture, and Save As takes the third as the new parent.
  h.interaction.file_answers = {
      h.tmp.file("first"), test::templates_root() + "/flash_sale_square/assets/brand_logo_placeholder.png",
      h.tmp.file("second")};
  click_control(*window, "Import Image");
  ASSERT_EQ(window->project().assets.size(), 1u);
  const QString stored = window->project().assets[0].stored_filename;
  ASSERT_TRUE(save_project_as(window->context(), true));
  EXPECT_EQ(window->project_dir(), h.tmp.file("second/Poster.maquetra"));
  // The file keeps its stored name in the new folder, so the layer's reference to it stays valid
  // without any change to the document.
  EXPECT_EQ(asset_files(window->project_dir()), QStringList{stored});
  EXPECT_EQ(label_text(*window, "recoveryStatusHint"),
            "Asset recovery: all linked files look available for editing and export.");
}

TEST(EditorSave, PreviewIsTheTopLeftRegionAtFullScale) {
  struct Case {
    int width;
    int height;
    QSize preview;
  };
  EditorHarness h;
  // The preview is cut to at most 640 × 360. A 1080 × 1080 canvas is larger both ways and gives
  // that size, while 600 × 300 fits and keeps its own.
  for (const Case& c : {Case{1080, 1080, QSize(640, 360)}, Case{600, 300, QSize(600, 300)}}) {
    ProjectModel project = project_with({}, QString("P%1").arg(c.width));
    project.canvas().width = c.width;
    project.canvas().height = c.height;
    ShapeObjectModel marker;
    marker.fill = "#FF0000";
    // The marker spans 500 to 700 across and 200 to 400 down, so (550, 250) lies on it in both
    // cases. Had the large canvas been shrunk to fit, the marker would have moved up and left,
    // away from that point.
    marker.x = 500;
    marker.y = 200;
    marker.width = 200;
    marker.height = 200;
    project.set_layers({LayerModel{"m", "Marker", {}, true, false, {}, marker}});
    auto window = h.open(std::move(project));
    h.interaction.file_answers = {h.tmp.file(QString("p%1").arg(c.width))};
    ASSERT_TRUE(save_project_as(window->context(), true));
    const QImage preview(window->project_dir() + "/previews/preview.png");
    EXPECT_EQ(preview.size(), c.preview);
    EXPECT_EQ(preview.pixelColor(550, 250), QColor("#FF0000")) << "unscaled: the marker sits where it is";
    EXPECT_EQ(preview.pixelColor(5, 5), QColor("#FFFFFF"));
  }
}

TEST(EditorInsert, PicturesAreImportedUnderNewNamesAndInserted) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // The capital extension is deliberate: the stored name must end in lowercase .jpg, while
  // original_filename keeps the spelling of the source.
  picture.save(h.tmp.file("photo.JPG"), "JPEG");
  // The folder comes first because the project has none yet and the picture is copied into it.
  h.interaction.file_answers = {h.tmp.file("projects"), h.tmp.file("photo.JPG")};
  click_control(*window, "Import Image");
  EXPECT_EQ(h.interaction.dialog_titles.last(), "Choose Image");
  ASSERT_EQ(window->project().assets.size(), 1u);
  const AssetModel asset = window->project().assets[0];
  EXPECT_TRUE(asset.stored_filename.endsWith(".jpg"));
  // 32 characters of generated name plus the four of ".jpg".
  EXPECT_EQ(asset.stored_filename.size(), 36);
  EXPECT_EQ(asset.mime_type, "image/jpg");
  EXPECT_EQ(asset.original_filename, "photo.JPG");
  ASSERT_EQ(window->project().layers().size(), 1u);
  const LayerModel& layer = window->project().layers()[0];
  ASSERT_NE(layer.as<ImageObjectModel>(), nullptr);
  EXPECT_EQ(layer.as<ImageObjectModel>()->asset_id, asset.stored_filename);
  EXPECT_NE(window->scene().get_item_by_layer_id(layer.id), nullptr) << "the scene finds the copied file";
  EXPECT_EQ(test::entries(window->controller<EditorInsertController>()->panel()->list()), QStringList{"photo.JPG"});

  // One undo takes back the whole import: the asset entry is gone here, and the layer list is
  // found empty at the end of the test.
  window->run_command(EditorCommand::Undo);
  EXPECT_TRUE(window->project().assets.empty());
  // A single answer this time, as the project folder from the first import survives the undo and
  // is not asked for again. The failed import must leave no layer behind.
  h.interaction.file_answers = {h.tmp.file("missing.png")};
  click_control(*window, "Import Image");
  EXPECT_EQ(h.interaction.last_message().kind, "critical");
  EXPECT_EQ(h.interaction.last_message().title, "Import Image Failed");
  EXPECT_TRUE(window->project().layers().empty());
}

TEST(EditorInsert, AnSvgFromTheAssetPanelBecomesAnImageLayer) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  test::write_all(
      h.tmp.file("star.svg"),
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
  h.interaction.file_answers = {h.tmp.file("projects"), h.tmp.file("star.svg")};
  click_control(*window, "Import SVG");
  EXPECT_EQ(h.interaction.dialog_titles.last(), "Choose SVG");
  ASSERT_EQ(window->project().layers().size(), 1u);
  // The same asset gives two kinds of layer: importing it makes an icon, while inserting it from
  // the panel makes an image.
  EXPECT_NE(window->project().layers()[0].as<IconObjectModel>(), nullptr);
  EXPECT_EQ(window->project().assets[0].mime_type, "image/svg");

  // The row has to be selected before the button is clicked, because the button inserts whatever
  // the list has selected.
  window->controller<EditorInsertController>()->panel()->list()->setCurrentRow(0);
  find_button(*window->controller<EditorInsertController>()->panel(), "Insert Selected Asset")->click();
  ASSERT_EQ(window->project().layers().size(), 2u);
  const LayerModel& inserted = window->project().layers()[1];
  ASSERT_NE(inserted.as<ImageObjectModel>(), nullptr);
  EXPECT_EQ(inserted.as<ImageObjectModel>()->asset_id, window->project().assets[0].stored_filename);
  EXPECT_EQ(inserted.name, "Image");
  // The inserted layer gets a width of 320, which is not taken from the SVG's own width of 10.
  EXPECT_EQ(inserted.base().width, 320);
}

TEST(EditorRecovery, StatusAndReportFollowTheFiles) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  EXPECT_EQ(label_text(*window, "recoveryStatusHint"),
            "Asset recovery: no linked image assets in this project yet.");
  window->run_command(EditorCommand::ReviewAssetRecovery);
  EXPECT_TRUE(h.interaction.last_message().text.endsWith("All linked assets are available."));

  // A project that did not come from a template loses a file: it is missing.
  h.interaction.file_answers = {
      h.tmp.file("p"), test::templates_root() + "/flash_sale_square/assets/brand_logo_placeholder.png"};
  click_control(*window, "Import Image");
  // Removes only the project's copy. The picture it was imported from still exists, but without a
  // template behind the project the file is reported as missing and not as recoverable.
  QFile::remove(window->asset_dir() + "/" + window->project().assets[0].stored_filename);
  window->context().refresh(EditorRefresh::All);
  EXPECT_EQ(label_text(*window, "recoveryStatusHint"),
            "Asset recovery: 1 file is missing from this project and needs attention before export.");
  window->run_command(EditorCommand::ReviewAssetRecovery);
  EXPECT_TRUE(h.interaction.last_message().text.endsWith(
      "\n\nReplace or re-import missing files before export for a trustworthy result."));
}

TEST(EditorRecovery, TemplateAssetSourceFollowsTheAppliedTemplate) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  // The source is set on a project that has no folder yet, so asset_dir falls back to the
  // template's folder, and the scene must follow it to find its pictures.
  set_template_asset_source(window->context(), "flash_sale_square");
  EXPECT_EQ(window->template_asset_dir(), test::templates_root() + "/flash_sale_square/assets");
  EXPECT_EQ(window->asset_dir(), window->template_asset_dir())
      << "no folder: pictures come from the template";
  EXPECT_EQ(window->scene().asset_dir, window->asset_dir());
  // An id that is not a plain folder name clears the source set before; the old one is not kept.
  set_template_asset_source(window->context(), "../flash_sale_square");
  EXPECT_TRUE(window->template_asset_dir().isEmpty()) << "an id is a folder name, never a path";

  h.interaction.file_answers = {h.tmp.file("p.maquetra")};
  ASSERT_TRUE(save_project_as(window->context(), true));
  // The entry is added by hand after the save, so the project lists an asset whose file is not in
  // its folder yet.
  window->project().assets.push_back(AssetModel{
      "brand_logo_placeholder.png", "logo.png", "brand_logo_placeholder.png", "image/png", {}, {}});
  // With a project folder in place the template no longer serves as the asset folder. The listed
  // file is copied into the project right away, without a further save.
  set_template_asset_source(window->context(), "flash_sale_square");
  EXPECT_EQ(window->asset_dir(), h.tmp.file("p.maquetra/assets"));
  EXPECT_EQ(asset_files(window->project_dir()), QStringList{"brand_logo_placeholder.png"});
}

TEST(EditorAutosave, TheRestoreQuestionNamesWhenTheSnapshotWasWritten) {
  const QDateTime written = QDateTime::fromString("2027-01-02T10:30:00.123+00:00", Qt::ISODateWithMs);
  const QLocale locale;
  const QString stored = "2027-01-02T10:30:00.123456+00:00";
  // The second argument plays the part of the present moment. It is given in local time, as "the
  // same day" is judged by the user's calendar, and the expected text is built from the same local
  // time so the test holds in other time zones.
  EXPECT_EQ(autosave_time_text(stored, written.toLocalTime()),
            locale.toString(written.toLocalTime().time(), QLocale::ShortFormat))
      << "the time alone on the same day";
  EXPECT_EQ(autosave_time_text(stored, written.toLocalTime().addDays(3)),
            locale.toString(written.toLocalTime(), QLocale::ShortFormat));
  // Text that cannot be read as a time is returned unchanged.
  EXPECT_EQ(autosave_time_text("yesterday"), "yesterday");
}

TEST(EditorAutosave, TickWritesTheSnapshotAndRestoreBringsItBack) {
  EditorHarness h;
  // The name holds spaces and a slash, which must not reach the file name as they are. Each
  // becomes an underscore, so the three characters " / " turn into the three underscores of
  // Spring_Sale___Final.
  auto window = h.open(project_with({shape("a", "A")}, "Spring Sale / Final"));
  window->command_action(EditorCommand::RestoreAutosave)->trigger();
  EXPECT_EQ(h.interaction.last_message().title, "Recovery");
  EXPECT_EQ(h.interaction.last_message().text, "No autosave found for 'Spring Sale / Final' yet.");

  // Searched by type only, without an object name, so the test relies on this search giving the
  // autosave timer; another QTimer owned by the window could be found in its place.
  QTimer* timer = window->findChild<QTimer*>();
  // The spy is attached before the timer starts, so the first tick cannot slip past it. Waiting
  // runs the event loop, which lets the timer fire.
  QSignalSpy ticks(timer, &QTimer::timeout);
  timer->start(1);
  ASSERT_TRUE(ticks.wait(2000));
  const QString file = "Spring_Sale___Final.11111111-2222-4333-8444-555555555555.autosave.json";
  EXPECT_EQ(label_text(*window, "autosaveStatus"),
            "Autosaved " + QLocale().toString(QTime::currentTime(), QLocale::ShortFormat))
      << "the status names the time, never the file";
  const QString snapshot = h.container->autosave_service->recovery_dir() + "/" + file;
  ASSERT_TRUE(QFileInfo(snapshot).isFile()) << "unsaved projects are autosaved too";
  // Further ticks would overwrite the snapshot with the rectangle added next, and the restore
  // would then have nothing to bring back.
  timer->stop();

  click_control(*window, "Add Rectangle");
  // Taken from the snapshot itself, so the time in the question is checked against what the file
  // records and not against the clock.
  const QString when =
      autosave_time_text(project_from_json_text(test::read_all(snapshot)).updated_at);
  ASSERT_NE(when, "");
  // Asked first: No changes nothing, Yes restores as one step that Undo takes back.
  window->command_action(EditorCommand::RestoreAutosave)->trigger();
  EXPECT_EQ(h.interaction.last_message().kind, "ask");
  EXPECT_EQ(h.interaction.last_message().text,
            "Replace the current design with the autosaved version from " + when + "?");
  EXPECT_EQ(layer_names(window->project()), (QStringList{"A", "Rectangle"}));
  // A declined restore adds no step to the history, so Undo still refers to the rectangle.
  EXPECT_EQ(window->command_action(EditorCommand::Undo)->text(), "Undo Add Rectangle");

  // Queued just for this attempt; the one before had no answer, which counts as No.
  h.interaction.ask_answers = {true};
  window->command_action(EditorCommand::RestoreAutosave)->trigger();
  EXPECT_EQ(h.interaction.last_message().text, "Latest autosave restored for 'Spring Sale / Final'.");
  EXPECT_EQ(layer_names(window->project()), QStringList{"A"});
  EXPECT_EQ(window->command_action(EditorCommand::Undo)->text(), "Undo Restore Autosave");
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(layer_names(window->project()), (QStringList{"A", "Rectangle"})) << "the design before the restore";
  window->run_command(EditorCommand::Redo);
  EXPECT_EQ(layer_names(window->project()), QStringList{"A"});
  // Returns to the design with one rectangle, so the next part starts from a known state. The
  // rectangle added there explains the two in the final list.
  window->run_command(EditorCommand::Undo);

  // A damaged snapshot fails the restore and leaves the document alone.
  click_control(*window, "Add Rectangle");
  test::write_all(snapshot, "{ not json");
  window->command_action(EditorCommand::RestoreAutosave)->trigger();
  EXPECT_EQ(h.interaction.last_message().kind, "critical");
  EXPECT_EQ(layer_names(window->project()), (QStringList{"A", "Rectangle", "Rectangle"}));
}

TEST(EditorAutosave, AFailedTickIsSilentAndTheCommandSaysSo) {
  EditorHarness h;
  auto window = h.open(project_with({}, "Blocked"));
  // A folder in the snapshot's place makes the write fail.
  QDir().mkpath(h.container->autosave_service->_project_autosave_path(window->project()));
  QTimer* timer = window->findChild<QTimer*>();
  QSignalSpy ticks(timer, &QTimer::timeout);
  timer->start(1);
  ASSERT_TRUE(ticks.wait(2000));
  timer->stop();
  // The write failed during the tick, yet the status stays empty and no box appears, so a
  // background failure neither claims success nor interrupts the user.
  EXPECT_EQ(label_text(*window, "autosaveStatus"), "");
  EXPECT_TRUE(h.interaction.messages.isEmpty());
  // The same failure is shown when the user asks for the autosave, under a title made of the
  // command's name and "Failed".
  window->command_action(EditorCommand::RunAutosave)->trigger();
  EXPECT_EQ(h.interaction.last_message().title, "Run Autosave Now Failed");
}

}  // namespace
}  // namespace maquetra
