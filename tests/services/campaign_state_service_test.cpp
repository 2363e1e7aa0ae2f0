/*
 * These tests drive the service that keeps campaign definitions and onboarding progress in a JSON
 * settings file in a temporary directory. Calls go in through the service, and the results are
 * checked on three sides: the returned record, a fresh load, and the raw JSON read through the
 * store beneath it. Each test builds its own fixture, so no state passes between tests, but inside
 * a test the calls build on each other and their order fixes the expected counts. Checks that
 * nothing was saved rely on backdating the file first and looking at its modification time
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "services/campaign_state_service.h"
#include "test_support.h"

namespace maquetra {
namespace {

// The members are built in the order declared, and each needs the one before: the store takes a
// path inside the directory and the service takes the store. Reordering them would hand an unbuilt
// object to the next initialiser.
struct Fixture {
  test::TempDir dir;
  SettingsStore store{dir.file("settings.json")};
  CampaignStateService service{store};

  // Reads through the store and not the service, because a service load can itself write defaults
  // or a normalised record and so hide what was really saved.
  Json stored(const char* key) const { return store.load()[key]; }

  // Marks the settings file as old, so that a later write shows in its modification time.
  void age_file() const {
    QFile file(store.file_path());
    // The file must exist and be open before its time can be set. The fatal assertions compile
    // here because the function returns void, and a failure leaves this helper but not the calling
    // test.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000), QFileDevice::FileModificationTime));
  }
  // Comparing with the exact stamp set by age_file avoids sleeping or depending on the clock
  // resolution of the file system. The answer means nothing unless age_file ran first.
  bool written_since_aged() const {
    return QFileInfo(store.file_path()).lastModified() != QDateTime::fromSecsSinceEpoch(1000000000);
  }
};

TEST(CampaignStateService, BuiltInCampaignsAreCopiedIntoTheSettingsOnce) {
  Fixture f;
  // Nothing has been saved yet, so this load both returns the built-in list and writes it, which
  // the size check on the stored array proves.
  const QList<CampaignDefinition> campaigns = f.service.load_campaigns();
  EXPECT_EQ(campaigns, CAMPAIGN_DEFINITIONS);
  EXPECT_EQ(f.stored("campaign_definitions").size(), static_cast<size_t>(CAMPAIGN_DEFINITIONS.size()));

  // From now on the stored list is the user's: an empty one stays empty.
  f.service.save_campaigns(QList<CampaignDefinition>{});
  // An empty array and a missing key mean different things: a missing key brings in the built-in
  // campaigns, while an empty array is a valid list with no entries.
  EXPECT_TRUE(f.service.load_campaigns().isEmpty());
  EXPECT_EQ(f.stored("campaign_definitions"), Json::array());
}

TEST(CampaignStateService, SavedCampaignMapsAreValidated) {
  Fixture f;
  const Json maps = Json::parse(R"([{"campaign_id": "custom_1", "name": "Mine", "template_id": "t",
                                     "pack_sizes": ["Poster"], "extra": true}])");
  const QList<CampaignDefinition> saved = f.service.save_campaigns(maps);
  // Fields left out of the input come back as empty strings and lists, and the unknown key "extra"
  // is dropped before the record is stored.
  EXPECT_EQ(saved, (QList<CampaignDefinition>{{"custom_1", "Mine", "t", "", {"Poster"}, "", {}}}));
  EXPECT_EQ(f.service.load_campaigns(), saved);
  EXPECT_FALSE(f.stored("campaign_definitions")[0].contains("extra"));

  // Goes round the service to plant an entry without template_id, since saving through the service
  // would validate it first.
  f.store.save(Json{{"campaign_definitions", Json::parse(R"([{"campaign_id": "a", "name": "A"}])")}});
  try {
    f.service.load_campaigns();
    // Without this line the test would pass silently if no exception came. The try block is used
    // because the message text has to be compared, not just the exception type.
    ADD_FAILURE() << "no error";
  } catch (const ValidationError& error) {
    // The message gives the settings key, the zero-based index and the field, so a user can find
    // the bad entry in the file.
    EXPECT_EQ(error.message(), "campaign_definitions[0].template_id: is required");
  }
  // The wrong container type is an error too, and is not treated as an empty list.
  f.store.save(Json{{"campaign_definitions", Json::object()}});
  EXPECT_THROW(f.service.load_campaigns(), ValidationError);
}

TEST(CampaignStateService, LoadOnboardingNormalisesTheStoredRecordAndKeepsOtherKeys) {
  Fixture f;
  f.store.save(
      Json::parse(R"({"mine": {"x": 1}, "onboarding_progress": {"guided_export_count": "4", "old": 1}})"));
  // The count is stored as the string "4" and comes back as the number 4, and the load writes the
  // converted value to the file.
  EXPECT_EQ(f.service.load_onboarding().guided_export_count, 4);
  const Json settings = f.store.load();
  EXPECT_EQ(settings["mine"], Json::parse(R"({"x": 1})"));
  // The record goes in with two keys and is written back with 22, so defaults are stored as well.
  // A change to the set of stored fields changes this number.
  EXPECT_EQ(settings["onboarding_progress"].size(), 22u);
  EXPECT_EQ(settings["onboarding_progress"]["guided_export_count"], 4);

  f.age_file();
  f.service.load_onboarding();
  EXPECT_FALSE(f.written_since_aged()) << "an unchanged record is not written again";

  // Conversion is not unlimited: "maybe" cannot be read as a boolean, so the load throws and does
  // not fall back to a default.
  f.store.save(Json{{"onboarding_progress", Json::parse(R"({"guided_started": "maybe"})")}});
  EXPECT_THROW(f.service.load_onboarding(), ValidationError);
}

TEST(CampaignStateService, TemplateStartsCountAndSnapshotTrends) {
  Fixture f;
  OnboardingProgress p = f.service.record_template_start("flash", "Flash Sale", "camp", "");
  EXPECT_TRUE(p.guided_started);
  EXPECT_EQ(p.last_brand_template_id, "flash");
  EXPECT_EQ(p.last_brand_template_name, "Flash Sale");
  EXPECT_EQ(p.last_campaign_definition_id, "camp");
  // The campaign name was passed as an empty string, so the campaign id stands in for it.
  EXPECT_EQ(p.last_campaign_name, "camp");
  EXPECT_EQ(p.template_trend_history, (std::vector<TemplateTrendEntry>{{"flash", "Flash Sale", 1, 0}}));

  p = f.service.record_template_start("menu", " ");
  EXPECT_EQ(p.last_campaign_definition_id, "camp");  // no campaign given: kept
  // A name of spaces counts as missing, so the template id is used as the name.
  EXPECT_EQ(p.template_trend_history.back(), (TemplateTrendEntry{"menu", "menu", 1, 0}));
  for (int i = 0; i < 20; ++i) p = f.service.record_template_start("flash", "Flash Sale");
  EXPECT_EQ(value_or(p.template_usage, QString("flash"), 0), 21);
  // There were 22 starts in all: flash once, menu once, then flash 20 times. The newest 18 entries
  // remain, which are the flash snapshots with counts 4 to 21, and the menu entry has dropped out.
  ASSERT_EQ(p.template_trend_history.size(), 18u);
  EXPECT_EQ(p.template_trend_history.front().starts, 4);
  EXPECT_EQ(p.template_trend_history.back().starts, 21);
  EXPECT_EQ(f.service.load_onboarding(), p);
}

TEST(CampaignStateService, ExportsKeepTheLastTenRuns) {
  Fixture f;
  // The exports below pass just the template id, so the name "Flash Sale" in their trend entries
  // has to come from this earlier start.
  f.service.record_template_start("flash", "Flash Sale");
  OnboardingProgress p;
  for (int run = 1; run <= 11; ++run) {
    p = f.service.record_export("flash", "Spring", {QString("/out/%1.png").arg(run)}, "/p/Spring.maquetra",
                                Json{{"run", run}});
  }
  EXPECT_EQ(p.guided_export_count, 11);
  EXPECT_TRUE(p.first_export_completed);
  ASSERT_EQ(p.export_history.size(), 10u);
  // Eleven runs against a limit of ten push out run 1, so the oldest one left is run 2. The
  // counters are separate from the list and still reach 11.
  EXPECT_EQ(p.export_history.front().outputs, QStringList{"/out/2.png"});
  EXPECT_EQ(p.export_history.back().export_settings, (Json{{"run", 11}}));
  EXPECT_EQ(p.last_export_outputs, QStringList{"/out/11.png"});
  EXPECT_EQ(p.last_guided_project_path, "/p/Spring.maquetra");
  EXPECT_EQ(value_or(p.template_export_counts, QString("flash"), 0), 11);
  EXPECT_EQ(p.template_trend_history.back(), (TemplateTrendEntry{"flash", "Flash Sale", 1, 11}));

  // Without a template or a folder only the run itself is recorded; an unknown template
  // is named by its id.
  p = f.service.record_export("", "Loose", {"/x.pdf"});
  EXPECT_EQ(p.last_guided_project_path, "/p/Spring.maquetra");
  EXPECT_EQ(p.export_history.back(), (ExportHistoryEntry{"Loose", "", {"/x.pdf"}, Json::object()}));
  // A run with no output files still counts as an export, giving 0 starts and 1 export for a
  // template that was never started.
  p = f.service.record_export("other", "Loose", {});
  EXPECT_EQ(p.template_trend_history.back(), (TemplateTrendEntry{"other", "other", 0, 1}));
}

TEST(CampaignStateService, CampaignClonesCountPathsAndKeepTenRuns) {
  Fixture f;
  OnboardingProgress p =
      f.service.record_campaign_clones("Social Launch", "Spring", {"/c/a", "/c/b"}, "social");
  // The counter adds the number of paths, not of calls: two here, then ten calls with one path
  // each make 12.
  EXPECT_EQ(p.campaign_clone_count, 2);
  EXPECT_EQ(p.last_campaign_definition_id, "social");
  EXPECT_EQ(p.last_campaign_name, "Social Launch");
  for (int run = 0; run < 10; ++run) p = f.service.record_campaign_clones("Again", "Spring", {"/c/x"});
  EXPECT_EQ(p.campaign_clone_count, 12);
  EXPECT_EQ(p.campaign_clone_history.size(), 10u);
  EXPECT_EQ(p.campaign_clone_history.front().campaign_name, "Again");
  EXPECT_EQ(p.last_campaign_clone_paths, QStringList{"/c/x"});
  // The later runs gave no campaign id, so the last campaign stays as it was, although their own
  // names went into the history.
  EXPECT_EQ(p.last_campaign_name, "Social Launch");
  p = f.service.set_guided_project("Guided", "/p/G.maquetra");
  EXPECT_EQ(p.last_guided_project_name, "Guided");
  EXPECT_EQ(f.service.load_onboarding().last_guided_project_path, "/p/G.maquetra");
}

TEST(CampaignStateService, PinsAreNewestFirstAndAtMostSix) {
  Fixture f;
  OnboardingProgress p;
  // The blanks around each path are trimmed before storing, so a padded path and a plain one are
  // the same pin.
  for (int i = 1; i <= 7; ++i) p = f.service.toggle_pinned_export_output(QString(" /out/%1.png ").arg(i));
  EXPECT_EQ(p.pinned_export_outputs, (QStringList{"/out/7.png", "/out/6.png", "/out/5.png", "/out/4.png",
                                                  "/out/3.png", "/out/2.png"}));
  p = f.service.toggle_pinned_export_output("/out/5.png");
  EXPECT_FALSE(p.pinned_export_outputs.contains("/out/5.png"));

  // The second argument is an offset. The list 7, 6, 4, 3, 2 becomes 6, 7, 4, 3, 2, and the offset
  // of 10 below stops at the end of the list.
  p = f.service.move_pinned_export_output("/out/7.png", 1);
  EXPECT_EQ(p.pinned_export_outputs.mid(0, 2), (QStringList{"/out/6.png", "/out/7.png"}));
  p = f.service.move_pinned_export_output("/out/3.png", 10);
  EXPECT_EQ(p.pinned_export_outputs.back(), "/out/3.png");

  // Moves that change nothing, and empty or unknown paths, save nothing.
  f.age_file();
  // The path is already first, and the next one already last, so neither can go further and no
  // save takes place.
  f.service.move_pinned_export_output("/out/6.png", -1);
  f.service.move_pinned_export_output("/out/3.png", 1);
  f.service.move_pinned_export_output("/out/unpinned.png", 1);
  f.service.toggle_pinned_export_output("  ");
  EXPECT_FALSE(f.written_since_aged());
  EXPECT_EQ(f.service.load_onboarding().pinned_export_outputs, p.pinned_export_outputs);
}

TEST(CampaignStateService, FavouritesWithNotesAndGroups) {
  Fixture f;
  // Writing a note for a template that is not yet a favourite makes it one, and both the id and
  // the text are trimmed.
  OnboardingProgress p = f.service.save_favorite_template_note(" flash ", "  Caf\u00e9 winner ");
  EXPECT_EQ(p.favorite_template_ids, QStringList{"flash"});
  EXPECT_EQ(p.favorite_template_notes, (OrderedMap<QString>{{"flash", "Caf\u00e9 winner"}}));
  // The doubled backslash searches for the escape sequence itself: non-ASCII text is stored in the
  // file as ASCII escapes.
  EXPECT_NE(test::read_all(f.store.file_path()).indexOf("Caf\\u00e9 winner"), -1);

  p = f.service.save_favorite_template_group("flash", "Launches");
  p = f.service.save_favorite_template_note("flash", " ");
  EXPECT_EQ(p.favorite_template_ids, QStringList{"flash"});  // clearing the note keeps the favourite
  EXPECT_TRUE(p.favorite_template_notes.isEmpty());
  // Puts a note back beside the group, so that the toggle below has both kinds of entry to remove.
  p = f.service.save_favorite_template_note("flash", "Again");

  p = f.service.toggle_favorite_template("flash");
  EXPECT_TRUE(p.favorite_template_ids.isEmpty());
  EXPECT_TRUE(p.favorite_template_notes.isEmpty());
  EXPECT_TRUE(p.favorite_template_groups.isEmpty());

  // The ninth favourite pushes the oldest out; its note stays in the map.
  p = f.service.save_favorite_template_note("t0", "first");
  for (int i = 1; i <= 8; ++i) p = f.service.toggle_favorite_template(QString("t%1").arg(i));
  EXPECT_EQ(p.favorite_template_ids.size(), 8);
  EXPECT_EQ(p.favorite_template_ids.front(), "t8");
  EXPECT_FALSE(p.favorite_template_ids.contains("t0"));
  EXPECT_EQ(value_or(p.favorite_template_notes, QString("t0"), QString()), "first");

  // A blank id is ignored by both calls, and the unchanged file time shows that no save happened.
  f.age_file();
  f.service.toggle_favorite_template(" ");
  f.service.save_favorite_template_group("", "Group");
  EXPECT_FALSE(f.written_since_aged());
}

}  // namespace
}  // namespace maquetra
