// Branded starts from the home window: a template opened with the brand applied without the
// preview, in a folder of its own that its first save makes, and campaign quick runs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "editor_test_support.h"
#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"
#include "ui/home/home_window.h"

namespace maquetra {
namespace {

using test::EditorHarness;

// Stores a brand with a name, a tagline and a logo file before each test, so that a branded start
// has something of each kind to apply. The tests build their own HomeWindow afterwards and can
// still replace the profile.
class HomeBrandedStart : public ::testing::Test {
 protected:
  HomeBrandedStart() {
    Json settings = Json::object();
    // Saved before a HomeWindow exists, so that a first-run note does not mix into the messages
    // the tests check.
    settings["first_run_note_seen"] = true;
    h.container->settings_store->save(settings);
    logo = h.tmp.file("logo.png");
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(logo);
    BrandProfile profile;
    profile.business_name = "Forge Athletics";
    profile.tagline = "Lift every day";
    profile.logo_path = logo;
    h.container->brand_profile_service->save_profile(profile);
  }
  QString projects() const { return h.container->paths.projects_dir; }
  // Takes the first layer of that name in project order and stops there. Null means that no layer
  // has the name, or that the one found holds no text.
  static const TextObjectModel* text_named(EditorWindow& window, const QString& name) {
    for (const LayerModel& layer : window.project().layers()) {
      if (layer.name == name) return layer.as<TextObjectModel>();
    }
    return nullptr;
  }
  // Image layers whose picture the scene finds.
  static int pictures_found(EditorWindow& window) {
    int found = 0;
    for (const LayerModel& layer : window.project().layers()) {
      const auto* image = layer.as<ImageObjectModel>();
      // Counts layers, not assets, so two layers sharing one picture count twice. An empty path
      // means the scene has no file for the asset.
      if (image != nullptr && !window.scene().asset_path(image->asset_id).isEmpty()) ++found;
    }
    return found;
  }

  // Closes an editor with unsaved changes by answering "Discard".
  void discard_and_close(EditorWindow* editor) {
    // Queued first, because the question is asked while close() runs.
    h.interaction.choose_answers.push_back(1);
    EXPECT_TRUE(editor->close());
  }

  // Outlives the home windows, which are locals of the test bodies and work on its container.
  EditorHarness h;
  QString logo;
};

TEST_F(HomeBrandedStart, BrandIsAppliedWithoutThePreviewInAnUnusedFolderMadeByTheFirstSave) {
  // Both folders are empty, so their mere existence makes the names taken: the plain name and "_2"
  // are skipped and the start ends up at "_3".
  QDir().mkpath(projects() + "/Forge Athletics - Food Combo Promo.maquetra");
  QDir().mkpath(projects() + "/Forge Athletics - Food Combo Promo_2.maquetra");
  HomeWindow home(*h.container);

  EditorWindow* editor = home.create_editor_from_template("food_combo_promo", true);
  ASSERT_NE(editor, nullptr);
  // No dialog was answered: a preview would have been rejected and left the page as it was.
  EXPECT_TRUE(h.interaction.dialog_answers.empty());
  EXPECT_EQ(editor->project().name, "Forge Athletics - Food Combo Promo");
  // Only the folder gets the number; the project keeps its name without one.
  const QString folder = projects() + "/Forge Athletics - Food Combo Promo_3.maquetra";
  EXPECT_EQ(editor->project_dir(), folder);
  ASSERT_NE(text_named(*editor, "Brand Name"), nullptr);
  EXPECT_EQ(text_named(*editor, "Brand Name")->text, "Forge Athletics");
  EXPECT_EQ(text_named(*editor, "Brand Tagline")->text, "Lift every day");
  // The logo went into the project; the combo photo is still found although only the
  // template's folder holds it until the first save.
  EXPECT_EQ(pictures_found(*editor), 2);

  // The guided project is recorded at the start and not at the first save, so for a while the
  // record names a folder that holds no project.
  const OnboardingProgress progress = h.container->campaign_state_service->load_onboarding();
  EXPECT_EQ(progress.last_guided_project_path, folder);
  EXPECT_EQ(progress.last_guided_project_name, "Forge Athletics - Food Combo Promo");

  // The logo made the folder, but no project is saved there yet.
  ASSERT_TRUE(QFileInfo(folder).isDir());
  home.continue_guided_project();
  EXPECT_EQ(h.interaction.last_message().kind, "inform");
  EXPECT_EQ(h.interaction.last_message().text, "The last guided project folder could not be found yet.");

  ASSERT_TRUE(editor->run_command(EditorCommand::Save));
  EXPECT_TRUE(QFileInfo(folder + "/project.json").isFile());
  // The save has to bring every asset into the project's own folder, including the combo photo
  // that came from the template. A picture left behind would make the project depend on the
  // template's folder.
  for (const AssetModel& asset : editor->project().assets)
    EXPECT_TRUE(QFileInfo(folder + "/assets/" + asset.stored_filename).isFile()) << asset.stored_filename.toStdString();
  EXPECT_EQ(pictures_found(*editor), 2);
  // No answer is queued, since the save left no unsaved changes to ask about.
  EXPECT_TRUE(editor->close());
}

TEST_F(HomeBrandedStart, AnEmptyBrandKitStartsWithoutAMessage) {
  // Replaces the fixture's profile with a default one. Without a business name the project name
  // falls back to "Branded Project", and the missing logo must not cause a message.
  h.container->brand_profile_service->save_profile(BrandProfile{});
  HomeWindow home(*h.container);
  EditorWindow* editor = home.create_editor_from_template("food_combo_promo", true);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->project().name, "Branded Project - Food Combo Promo");
  EXPECT_TRUE(h.interaction.messages.isEmpty()) << h.interaction.last_message().text.toStdString();
  discard_and_close(editor);
}

TEST_F(HomeBrandedStart, AStartWithoutTheBrandKeepsTheTemplateName) {
  HomeWindow home(*h.container);
  // Without the second argument the brand is left out, even though the fixture has stored one.
  // Such a start gets no folder and is not recorded as a guided project.
  EditorWindow* editor = home.create_editor_from_template("food_combo_promo");
  EXPECT_EQ(editor->project().name, "Food Combo Promo");
  EXPECT_TRUE(editor->project_dir().isEmpty());
  EXPECT_NE(text_named(*editor, "Brand Name")->text, "Forge Athletics");
  EXPECT_TRUE(h.container->campaign_state_service->load_onboarding().last_guided_project_path.isEmpty());
  // Closes without a queued answer, unlike the branded starts: a template opened as it is has
  // nothing unsaved.
  EXPECT_TRUE(editor->close());
}

TEST_F(HomeBrandedStart, CampaignQuickRunsRecordTheStartAndReRunTheLastCampaign) {
  CampaignStateService& state = *h.container->campaign_state_service;
  CampaignDefinition campaign;
  campaign.campaign_id = "combo_week";
  campaign.name = "Combo Week";
  campaign.template_id = "food_combo_promo";
  campaign.template_name = "Food Combo Promo";
  // Saving replaces the whole list, which is also how the test later deletes this campaign by
  // saving an empty one.
  state.save_campaigns(QList<CampaignDefinition>{campaign});
  HomeWindow home(*h.container);

  // Nothing has been recorded yet, so this must end in a message and not in an editor.
  home.rerun_last_campaign();
  EXPECT_EQ(h.interaction.last_message().title, "Re-Run Last Campaign");
  EXPECT_EQ(h.interaction.last_message().text, "No campaign has been started yet.");

  EditorWindow* editor = home.start_campaign_quick_run("combo_week");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(text_named(*editor, "Brand Name")->text, "Forge Athletics");
  OnboardingProgress progress = state.load_onboarding();
  EXPECT_EQ(progress.last_campaign_definition_id, "combo_week");
  EXPECT_EQ(progress.last_campaign_name, "Combo Week");
  EXPECT_EQ(progress.last_brand_template_name, "Food Combo Promo");
  discard_and_close(editor);

  home.rerun_last_campaign();
  // One editor and not two: closing the first run's editor took it off the home window's list.
  ASSERT_EQ(home.editor_windows().size(), 1);
  EXPECT_EQ(home.editor_windows().first()->project().name, "Forge Athletics - Food Combo Promo");
  discard_and_close(home.editor_windows().first());

  // Deleted in the campaign manager since.
  state.save_campaigns(QList<CampaignDefinition>{});
  // Earlier messages are still in the list, so the count taken here shows that the re-run adds
  // exactly one. The record still names "combo_week", but its definition is gone.
  const qsizetype messages = h.interaction.messages.size();
  home.rerun_last_campaign();
  ASSERT_EQ(h.interaction.messages.size(), messages + 1);
  EXPECT_EQ(h.interaction.last_message().title, "Campaign Quick Run");
  EXPECT_EQ(h.interaction.last_message().text, "That campaign definition is no longer available.");
  EXPECT_TRUE(home.editor_windows().isEmpty());
}

TEST(BrandedProjectName, UsesTheBusinessNameOrBrandedProject) {
  BrandProfile profile;
  EXPECT_EQ(branded_project_name(profile, "Flash Sale"), "Branded Project - Flash Sale");
  // A name of spaces only counts as no name, so it gives the same result as the empty one above.
  profile.business_name = "   ";
  EXPECT_EQ(branded_project_name(profile, "Flash Sale"), "Branded Project - Flash Sale");
  profile.business_name = "Luna Salon";
  EXPECT_EQ(branded_project_name(profile, "Flash Sale"), "Luna Salon - Flash Sale");
}

}  // namespace
}  // namespace maquetra
