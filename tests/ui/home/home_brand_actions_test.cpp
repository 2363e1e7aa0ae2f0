// The home window's brand profile, campaign packs and publish history entries: each dialog's
// result is saved through its service and what reads it is refreshed.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"
#include "ui/dialogs/publish_history_dialog.h"
#include "ui/home/home_brand_card.h"
#include "ui/home/home_window.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

using test::find_button;

class HomeBrandActions : public ::testing::Test {
 protected:
  // Runs before each test body, so the note is dealt with before the test builds its HomeWindow.
  HomeBrandActions() {
    fixture.skip_welcome_note();
  }
  QPushButton* action(HomeWindow& window, const QString& caption) {
    return find_button(window, caption);
  }
  test::UiFixture fixture;
};

TEST_F(HomeBrandActions, BrandProfileIsSavedAndTheSummaryFollows) {
  HomeWindow window(fixture.container());
  // Queued before the click, because the dialog opens and is answered while click() runs. The
  // answer edits the fields first and then returns the result code the window acts on.
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Brand Profile");
    dialog.findChild<QLineEdit*>("businessNameEdit")->setText("Forge Athletics");
    dialog.findChild<QLineEdit*>("secondaryColorEdit")->setText("#123ABC");
    return int(QDialog::Accepted);
  });
  action(window, "Brand Profile")->click();
  const BrandProfile saved = fixture.container().brand_profile_service->load_profile();
  EXPECT_EQ(saved.business_name, "Forge Athletics");
  EXPECT_EQ(saved.secondary_color, "#123ABC");
  // Nothing refreshes the window in between, so the click itself has to bring the card up to date.
  EXPECT_TRUE(window.brand_card()->toolTip().startsWith("Brand: Forge Athletics |"));

  // The same field is edited again but the dialog is rejected, so the stored name must stay "Forge
  // Athletics". This shows that saving depends on the result code and not on what was typed.
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("businessNameEdit")->setText("Discarded");
    return int(QDialog::Rejected);
  });
  action(window, "Brand Profile")->click();
  EXPECT_EQ(fixture.container().brand_profile_service->load_profile().business_name, "Forge Athletics");
}

TEST_F(HomeBrandActions, CampaignPacksSaveWhatTheManagerReturns) {
  fixture.add_template("menu_special", Json{{"name", "Menu Special"}});
  HomeWindow window(fixture.container());
  const CampaignStateService& campaigns = *fixture.container().campaign_state_service;
  // The service may already supply campaigns, so the test counts them first and expects exactly
  // one more instead of a fixed number.
  const int built_in = int(campaigns.load_campaigns().size());
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Campaign Manager");
    find_button(dialog, "Add Campaign")->click();
    dialog.accept();
    return int(QDialog::Accepted);
  });
  action(window, "Campaign Packs")->click();
  const QList<CampaignDefinition> saved = campaigns.load_campaigns();
  ASSERT_EQ(saved.size(), built_in + 1);
  EXPECT_EQ(saved.last().template_id, "menu_special");
  EXPECT_EQ(saved.last().template_name, "Menu Special");
}

TEST_F(HomeBrandActions, PublishHistoryReopensOnlyFoldersThatStillExist) {
  const QString gone = fixture.paths().projects_dir + "/Moved.maquetra";
  // The recorded project folder is never created, which gives the history a row whose project is
  // missing.
  fixture.container().campaign_state_service->record_export("", "Moved", {gone + "/exports/menu.png"}, gone);
  HomeWindow window(fixture.container());
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    // The cast is unchecked: it holds because the only click that uses this answer is the one on
    // "Publish History".
    auto& history = static_cast<PublishHistoryDialog&>(dialog);
    history.rows()->setCurrentRow(0);
    // The buttons are enabled for a missing folder too; its absence is noticed only when reopening
    // is tried, which then ends in a message and no editor.
    EXPECT_TRUE(find_button(dialog, "Reopen Project")->isEnabled());
    EXPECT_TRUE(find_button(dialog, "Re-Export")->isEnabled());
    EXPECT_TRUE(find_button(dialog, "Send to Creator Studio")->isEnabled());
    find_button(dialog, "Reopen Project")->click();
    return int(QDialog::Accepted);
  });
  action(window, "Publish History")->click();
  EXPECT_EQ(fixture.interaction.last_message().title, "Reopen Project");
  EXPECT_EQ(fixture.interaction.last_message().text, "That project folder could not be found anymore.");
  EXPECT_TRUE(window.editor_windows().isEmpty());
}

}  // namespace
}  // namespace maquetra
