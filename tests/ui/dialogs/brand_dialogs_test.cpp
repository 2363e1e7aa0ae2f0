// The brand profile, campaign manager and publish history dialogs on real widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "services/brand_profile_service.h"
#include "ui/dialogs/brand_profile_dialog.h"
#include "ui/dialogs/campaign_manager_dialog.h"
#include "ui/dialogs/publish_history_dialog.h"
#include "ui/widgets/colour_swatch_button.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

using test::find_button;
using test::item_texts;

// Finds a widget by both object name and type. A missing one throws, so callers can use the
// reference without a null check and the failure names the widget that was looked for.
template <class W>
W& child(QWidget& dialog, const char* name) {
  W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
  if (widget == nullptr) throw std::runtime_error(std::string("no widget ") + name);
  return *widget;
}

TEST(BrandProfileDialog, KeepsExtractedColoursAndFillsOnlyBlanksFromTheBusinessType) {
  test::UiFixture ui;
  const BrandProfileService& brand = *ui.container().brand_profile_service;
  const QString logo = ui.paths().projects_dir + "/logo.png";
  // Blue keeps 45 of the 60 rows and yellow covers the top 15, so the larger area is expected back
  // as the primary colour and the smaller as the secondary one.
  QImage picture(60, 60, QImage::Format_RGB32);
  picture.fill(QColor("#1D4ED8"));
  // The painter is a temporary and is gone at the end of this statement, so nothing is still
  // painting on the image when it is saved. PNG is lossless, which lets the test compare exact hex
  // values.
  QPainter(&picture).fillRect(0, 0, 60, 15, QColor("#FACC15"));
  ASSERT_TRUE(picture.save(logo));

  BrandProfileDialog dialog(brand);
  EXPECT_EQ(dialog.windowTitle(), "Brand Profile");
  const QString readiness = child<QLabel>(dialog, "brandReadinessSummary").text();
  EXPECT_TRUE(readiness.startsWith("Brand readiness: 25%\n")) << readiness.toStdString();
  // The outer spaces are there for the trimming checked further down, where values() returns
  // "Forge Athletics".
  child<QLineEdit>(dialog, "businessNameEdit").setText("  Forge Athletics ");
  EXPECT_EQ(child<QLabel>(dialog, "brandReadinessSummary").text(), readiness) << "the stored kit, not the fields";

  // With the logo field still empty, the click leads to a message and no extraction. The same
  // button is clicked again once a path is filled in.
  find_button(dialog, "Extract Colors")->click();
  EXPECT_EQ(ui.interaction.last_message().text, "Choose a logo image first.");
  child<QLineEdit>(dialog, "logoPathEdit").setText(logo);
  find_button(dialog, "Extract Colors")->click();
  EXPECT_EQ(child<QLineEdit>(dialog, "primaryColorEdit").text(), "#1D4ED8");
  EXPECT_EQ(child<QLineEdit>(dialog, "secondaryColorEdit").text(), "#FACC15");
  EXPECT_EQ(child<QLabel>(dialog, "rolePreview_cta").text(), "Call to action\n#FACC15") << "the preview follows";

  // Entries are selected by their stored id and not by their label, so a change of wording in the
  // box does not disturb the test.
  QComboBox& type = child<QComboBox>(dialog, "businessTypeBox");
  type.setCurrentIndex(type.findData("fitness"));
  // The style is picked after the business type and has to come back from values() unchanged,
  // because the type fills in only what is blank.
  QComboBox& style = child<QComboBox>(dialog, "stylePresetBox");
  style.setCurrentIndex(style.findData("warm_lifestyle"));
  // After this the accent is blank, and the tagline was never typed, so values() takes both from
  // the fitness type. Primary and secondary hold the extracted colours and must stay as they are.
  child<QLineEdit>(dialog, "accentColorEdit").clear();

  const BrandProfile profile = dialog.values();
  EXPECT_EQ(profile.business_name, "Forge Athletics");
  EXPECT_EQ(profile.business_type, "fitness");
  EXPECT_EQ(profile.tagline, "High-energy promos for classes, coaches, and challenges") << "blank: the type's";
  EXPECT_EQ(profile.logo_path, logo);
  EXPECT_EQ(profile.primary_color, "#1D4ED8");
  EXPECT_EQ(profile.secondary_color, "#FACC15");
  EXPECT_EQ(profile.accent_color, "#FFF7ED") << "blank: the fitness preset's accent";
  EXPECT_EQ(profile.style_preset_id, "warm_lifestyle");
}

TEST(BrandProfileDialog, ColourSwatchesOfferTheColoursAsTypedAndFillTheirField) {
  test::UiFixture ui;
  BrandProfileDialog dialog(*ui.container().brand_profile_service);
  QLineEdit& secondary = child<QLineEdit>(dialog, "secondaryColorEdit");
  child<QLineEdit>(dialog, "primaryColorEdit").setText("#101010");
  secondary.setText("#202020");
  child<QLineEdit>(dialog, "accentColorEdit").setText("#303030");
  auto& swatch = child<ColourSwatchButton>(dialog, "secondaryColorEdit_swatch");
  EXPECT_EQ(swatch.colour(), QColor("#202020"));
  // The preview text is kept from before the pick, so that the last check can tell that it changed
  // without knowing the new wording.
  const QString cta = child<QLabel>(dialog, "rolePreview_cta").text();
  QStringList offered;
  // The answer has to be queued before the click, since the click opens the picker and needs its
  // result there and then. The list of offered colours is filled through the pointer while the
  // picker is being answered.
  ui.interaction.dialog_answers.push_back(test::pick_colour(QColor("#abcdef"), &offered));
  swatch.click();
  // Only the first three colours are compared: primary, secondary and accent in that order, with
  // the values just typed and not those of the stored kit. Further entries are left open.
  EXPECT_EQ(offered.mid(0, 3), (QStringList{"#101010", "#202020", "#303030"}));
  // The picked colour was given as #abcdef, so this also fixes that the field receives it in upper
  // case.
  EXPECT_EQ(secondary.text(), "#ABCDEF");
  EXPECT_NE(child<QLabel>(dialog, "rolePreview_cta").text(), cta) << "the preview follows";
}

TEST(BrandProfileDialog, ShowsTheLowestTemplateContrastOfTheColoursAsTyped) {
  test::UiFixture ui;
  BrandProfileDialog dialog(*ui.container().brand_profile_service);
  // This refers to the live label, so each later text() call reads what the dialog shows after the
  // latest edit.
  const QLabel& contrast = child<QLabel>(dialog, "brandContrastSummary");
  EXPECT_TRUE(contrast.text().startsWith("Lowest template contrast: ")) << contrast.text().toStdString();
  EXPECT_TRUE(contrast.text().contains("(needs ")) << "the default kit reads";
  // Two very light colours bring the weakest pair down to 2:1, which is below the 4.5:1 it needs,
  // and the summary then names that pair. Nothing is saved in between, so the figure must come
  // from the fields.
  child<QLineEdit>(dialog, "primaryColorEdit").setText("#FEFEFE");
  child<QLineEdit>(dialog, "accentColorEdit").setText("#FFE19A");
  EXPECT_TRUE(contrast.text().startsWith("Lowest template contrast: Body on Background reads at 2:1; needs 4.5:1."))
      << contrast.text().toStdString();
}

TEST(BrandProfileDialog, ShowsAnExtractionFailureAsItsMessage) {
  test::UiFixture ui;
  BrandProfileDialog dialog(*ui.container().brand_profile_service);
  // Nothing creates this image, so the extraction has a well-formed path but no file to read.
  const QString missing = ui.paths().projects_dir + "/gone.png";
  child<QLineEdit>(dialog, "logoPathEdit").setText(missing);
  find_button(dialog, "Extract Colors")->click();
  EXPECT_EQ(ui.interaction.last_message().title, "Extract Colors");
  // The failure text is the bare path, passed on without added words; the title says which action
  // failed.
  EXPECT_EQ(ui.interaction.last_message().text, missing);
  // The primary colour is still the one from the kit: a failed extraction must not blank or
  // replace it.
  EXPECT_EQ(child<QLineEdit>(dialog, "primaryColorEdit").text(), "#0F172A");
}

// Builds a campaign whose template name is "T t2" for template t2, on purpose unlike the "Template
// Two" the options give it. A test can then see whether a campaign was written back from the form
// or left as it was passed in.
CampaignDefinition campaign(const QString& id, const QString& template_id, QStringList types) {
  return {id, "Campaign " + id, template_id, "T " + template_id, {"Instagram Post"}, "Promo", std::move(types)};
}

TEST(CampaignManagerDialog, ConfirmingUnchangedSavesTheFirstRowFromTheForm) {
  // Each pair is a template id and the label shown for it.
  const QList<QPair<QString, QString>> options = {{"t1", "Template One"}, {"t2", "Template Two"}};
  CampaignManagerDialog dialog({campaign("a", "t2", {"retail", "food"}), campaign("b", "t1", {"bakery"}),
                                campaign("c", "t1", {"food"})},
                               options);
  EXPECT_EQ(dialog.windowTitle(), "Campaign Manager");
  EXPECT_EQ(child<QLineEdit>(dialog, "campaignPackSizesEdit").text(), "Instagram Post");
  // Accepting writes the form back into the selected row even when nothing was edited. Row 0 is
  // loaded when the dialog opens, so it alone goes through the form here.
  dialog.accept();
  const QList<CampaignDefinition> saved = dialog.values();
  ASSERT_EQ(saved.size(), 3);
  EXPECT_TRUE(saved[0].business_types.isEmpty()) << "two types show as All";
  // The name went in as "T t2" and comes out as the label of the chosen option, which shows that
  // saving looks the name up again from the template id.
  EXPECT_EQ(saved[0].template_name, "Template Two");
  EXPECT_EQ(saved[1].business_types, QStringList{"bakery"}) << "never loaded, never saved";

  // Selecting a row saves the one being left and loads it: a type outside the five is All.
  CampaignManagerDialog again({campaign("a", "t2", {}), campaign("b", "t1", {"bakery"})}, options);
  // The text is split at commas, each part is trimmed and empty parts are dropped: three parts go
  // in and two sizes come out.
  child<QLineEdit>(again, "campaignPackSizesEdit").setText(" Instagram Story, ,Facebook Link ");
  // The order matters inside the dialog: row 0 has to be saved from the form before row 1
  // overwrites the fields, or the edited sizes would be lost or land on the wrong campaign.
  child<QListWidget>(again, "campaignList").setCurrentRow(1);
  EXPECT_EQ(child<QComboBox>(again, "campaignBusinessTypeBox").currentText(), "All");
  again.accept();
  EXPECT_EQ(again.values()[0].pack_sizes, (QStringList{"Instagram Story", "Facebook Link"}));
  // Here the bakery campaign was loaded, shown as All and then saved, so its type is gone. In the
  // first dialog it was never selected and kept "bakery".
  EXPECT_TRUE(again.values()[1].business_types.isEmpty());
}

TEST(CampaignManagerDialog, EditsTheListOnItsOwnCopy) {
  CampaignManagerDialog dialog({campaign("a", "t1", {"food"})}, {{"t1", "Template One"}});
  QListWidget& list = child<QListWidget>(dialog, "campaignList");
  find_button(dialog, "Add Campaign")->click();
  // The added campaign goes to the end and becomes the selected row, so the buttons that follow
  // act on it.
  EXPECT_EQ(dialog.selected_row(), 1);
  EXPECT_EQ(child<QLineEdit>(dialog, "campaignNameEdit").text(), "New Campaign");
  // The copy is placed after its source and selected, so the rename below changes the copy at row
  // 2 and not the campaign it came from.
  find_button(dialog, "Duplicate")->click();
  // A name of spaces only is blank after trimming, and Rename then falls back to "Campaign".
  child<QLineEdit>(dialog, "campaignNameEdit").setText("  ");
  find_button(dialog, "Rename")->click();
  EXPECT_EQ(item_texts(list), (QStringList{"Campaign a", "New Campaign", "Campaign"}));
  find_button(dialog, "Move Down")->click();  // at the end: nothing
  // The renamed copy goes from row 2 to row 1, and "New Campaign" drops to row 2.
  find_button(dialog, "Move Up")->click();
  EXPECT_EQ(item_texts(list), (QStringList{"Campaign a", "Campaign", "New Campaign"}));
  EXPECT_EQ(dialog.selected_row(), 1) << "the moved campaign stays selected";
  // This removes the copy at row 1. "New Campaign" moves up into that row and is selected in its
  // place.
  find_button(dialog, "Remove")->click();
  EXPECT_EQ(item_texts(list), (QStringList{"Campaign a", "New Campaign"}));
  EXPECT_EQ(dialog.selected_row(), 1);
  dialog.accept();
  const QList<CampaignDefinition> saved = dialog.values();
  ASSERT_EQ(saved.size(), 2);
  // What remains is the campaign that was added first, not its duplicate, so these lines check the
  // id and the defaults given by Add Campaign.
  EXPECT_EQ(saved[1].campaign_id, "custom_2");
  EXPECT_EQ(saved[1].template_id, "t1");
  EXPECT_EQ(saved[1].pack_sizes, (QStringList{"Instagram Post", "Facebook Link"}));
  EXPECT_EQ(saved[1].use_case, "Custom campaign");
  // A single type that the box knows survives the trip through the form, unlike the pair of types
  // in the test above.
  EXPECT_EQ(saved[0].business_types, QStringList{"food"});

  // Without templates an added campaign names none and is dropped.
  CampaignManagerDialog empty({}, {});
  find_button(empty, "Add Campaign")->click();
  empty.accept();
  // The working list still holds the added campaign; it is values() that leaves out entries
  // without a template.
  EXPECT_EQ(empty.campaigns().size(), 1);
  EXPECT_TRUE(empty.values().isEmpty());
}

// Sets only the fields the history rows and buttons depend on here. An empty project path stands
// for a run whose project cannot be opened again.
ExportHistoryEntry export_run(const QString& project, const QString& project_path, QStringList outputs) {
  ExportHistoryEntry entry;
  entry.project_name = project;
  entry.project_path = project_path;
  entry.outputs = std::move(outputs);
  return entry;
}

TEST(PublishHistoryDialog, SearchesFiltersAndHandsOnTheSelectedRun) {
  test::UiFixture ui;
  // The picture is really written to disk so that its row can show an icon. Its name contains
  // "Menu" while the project is called Spring, which lets the search below match by file name.
  const QString menu_png = ui.paths().projects_dir + "/Menu Special.png";
  QImage(8, 8, QImage::Format_RGB32).save(menu_png);
  QStringList reopened;
  QStringList exact;
  QList<QStringList> studio;
  // The callbacks only record their arguments, so each click can be checked by what it handed on.
  PublishHistoryCallbacks callbacks;
  callbacks.open_project = [&](const QString& path) { reopened << path; };
  callbacks.exact_reexport = [&](const QString& path, const PublishHistoryPayload& payload) {
    exact << path + "|" + payload.kind;
  };
  callbacks.creator_studio = [&](const QStringList& outputs, const PublishHistoryPayload&) { studio << outputs; };
  ExportHistoryEntry fair = export_run("Fair", "", {"/x/fair.pdf"});
  // The row text shows the number of open items and not their wording: two entries give "exported
  // with 2 open items".
  fair.export_settings["open_items"] = Json::array({"Add at least one layer before exporting.", "Swap the logo."});
  // Exported runs are listed first and campaign sets after them, each group in the order given,
  // which makes rows 0 to 2 predictable.
  PublishHistoryDialog dialog({export_run("Spring", "/p/Spring.maquetra", {menu_png}), fair},
                              {CampaignCloneHistoryEntry{"Launch", "Spring", {"/c/Spring - Story.maquetra"}}},
                              callbacks);
  QListWidget& list = *dialog.rows();
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.item(0)->text(), "Exported Graphic | Spring | " + menu_png);
  EXPECT_FALSE(list.item(0)->icon().isNull());
  EXPECT_EQ(list.item(1)->text(), "Exported Graphic | Fair | /x/fair.pdf | exported with 2 open items");
  EXPECT_EQ(list.item(2)->text(), "Campaign Variant Set | Launch | /c/Spring - Story.maquetra");

  // The search ignores outer spaces and case: "  menu " finds "Menu Special.png" and leaves one
  // row.
  child<QLineEdit>(dialog, "historySearch").setText("  menu ");
  ASSERT_EQ(list.count(), 1);
  // The row is selected explicitly, since the buttons act on the selected run.
  list.setCurrentRow(0);
  for (const char* text : {"Open Folder", "Reopen Project", "Re-Export", "Send to Creator Studio"})
    EXPECT_TRUE(find_button(dialog, text)->isEnabled()) << text;
  // The dialog was never shown and lives on the stack, so its buttons can still be clicked one
  // after another even if an action closes it.
  find_button(dialog, "Reopen Project")->click();
  find_button(dialog, "Re-Export")->click();
  find_button(dialog, "Send to Creator Studio")->click();
  find_button(dialog, "Open Folder")->click();
  EXPECT_EQ(reopened, QStringList{"/p/Spring.maquetra"});
  // The recorded text joins the project path and the payload's kind, which is "export" for an
  // exported graphic.
  EXPECT_EQ(exact, QStringList{"/p/Spring.maquetra|export"});
  EXPECT_EQ(studio, QList<QStringList>{{menu_png}});
  // The output file itself is handed on, not the directory that contains it.
  EXPECT_EQ(ui.interaction.opened_folders, QStringList{menu_png});

  child<QLineEdit>(dialog, "historySearch").setText("fair");
  list.setCurrentRow(0);
  // Nothing in the test creates /x/fair.pdf, so the button depends on the run having an output
  // path and not on the file being there.
  EXPECT_TRUE(find_button(dialog, "Open Folder")->isEnabled());
  EXPECT_FALSE(find_button(dialog, "Re-Export")->isEnabled()) << "no project path";

  // The search for "fair" is still in force. Filter and search apply together, and the one
  // campaign set does not match, so no run is left.
  child<QComboBox>(dialog, "historyFilter").setCurrentText("Campaign Clones");
  ASSERT_EQ(list.count(), 1);
  EXPECT_TRUE(list.item(0)->text().startsWith("No publish activity matches the current filter yet."));
  // The row with the notice can be selected like any other but carries no payload, so the buttons
  // must stay off and no run may be reported.
  list.setCurrentRow(0);
  EXPECT_FALSE(find_button(dialog, "Open Folder")->isEnabled());
  EXPECT_FALSE(dialog.selected_payload().has_value());
}

// A window the history opens comes in front of no modal dialog: the history has closed by
// the time its callback runs, so that window takes input at once.
TEST(PublishHistoryDialog, AnActionThatOpensAWindowClosesTheHistoryFirst) {
  QStringList modal_while_called;
  // Notes which modal dialog is active at the moment a callback runs. "none" means that the
  // history no longer blocks input to other windows.
  const auto record = [&] {
    QWidget* modal = QApplication::activeModalWidget();
    modal_while_called << (modal != nullptr ? modal->windowTitle() : QString("none"));
  };
  PublishHistoryCallbacks callbacks;
  callbacks.open_project = [&](const QString&) { record(); };
  callbacks.exact_reexport = [&](const QString&, const PublishHistoryPayload&) { record(); };
  callbacks.creator_studio = [&](const QStringList&, const PublishHistoryPayload&) { record(); };
  // Each action gets a dialog of its own, because the action under test closes it.
  for (const char* action : {"Reopen Project", "Re-Export", "Send to Creator Studio"}) {
    QWidget owner;
    owner.show();
    PublishHistoryDialog dialog({export_run("Spring", "/p/Spring.maquetra", {"/p/out.png"})}, {}, callbacks, &owner);
    dialog.rows()->setCurrentRow(0);
    // Both timers are set before exec(), which does not return until the dialog closes. The click
    // is queued first; the second timer only ends the loop if the click left the dialog open, so a
    // failure cannot hang the run.
    QTimer::singleShot(0, &dialog, [&dialog, action] { find_button(dialog, action)->click(); });
    QTimer::singleShot(0, &dialog, [&dialog] {
      if (dialog.isVisible()) dialog.reject();  // one that stays open is closed here
    });
    // The fallback rejects, so Accepted proves that the action itself closed the dialog.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted) << action;
    EXPECT_FALSE(dialog.isVisible()) << action;
  }
  EXPECT_EQ(modal_while_called, (QStringList{"none", "none", "none"}));
}

TEST(PublishHistoryDialog, WithoutCallbacksOnlyTheFolderOpens) {
  // The run has both a project path and an output, so the missing callbacks are the only reason
  // left for the three buttons to be off.
  PublishHistoryDialog dialog({export_run("Spring", "/p/Spring.maquetra", {"/p/out.png"})}, {});
  dialog.rows()->setCurrentRow(0);
  EXPECT_TRUE(find_button(dialog, "Open Folder")->isEnabled());
  for (const char* text : {"Reopen Project", "Re-Export", "Send to Creator Studio"})
    EXPECT_FALSE(find_button(dialog, text)->isEnabled()) << text;
}

}  // namespace
}  // namespace maquetra
