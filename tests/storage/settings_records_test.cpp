/*
 * Checks how the settings records are turned into JSON by dump and read back by validate. Reading
 * is lenient about unknown keys, absent optional fields and numbers given as text, but strict
 * about wrong kinds and missing identifiers, which raise a ValidationError naming the field.
 * Records are compared as whole values, so a field that gets lost or changed on the way shows up
 * as an inequality. The last test covers the folders derived from an export's output paths.
 */
#include <gtest/gtest.h>

#include "storage/settings_records.h"

namespace maquetra {
namespace {

// Keys are collected in the order the object iterates them, so a comparison with a fixed list
// checks their order as well as their presence.
std::vector<std::string> keys_of(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// Gives a value to all 22 fields, nested histories included, so that the round trip covers the
// whole record. A field added to the record should be filled here too, otherwise the round trip
// would only compare its default with itself.
OnboardingProgress full_progress() {
  OnboardingProgress p;
  p.guided_started = true;
  p.last_brand_template_id = "flash_sale_square";
  p.last_brand_template_name = "Flash Sale";
  p.last_campaign_definition_id = "social_launch_campaign";
  p.last_campaign_name = "Social Launch";
  p.last_guided_project_name = "Caf\xc3\xa9";
  p.last_guided_project_path = "/p/Cafe.maquetra";
  p.guided_export_count = 3;
  p.first_export_completed = true;
  p.coachmarks_dismissed = true;
  p.campaign_clone_count = 2;
  p.template_usage = {{"b", 2}, {"a", 1}};
  p.template_export_counts = {{"a", 1}};
  p.export_history = {{"Cafe", "/p/Cafe.maquetra", {"/out/a.png", "/out/b.png"}, Json{{"format", "PNG"}}}};
  p.campaign_clone_history = {{"Social Launch", "Cafe", {"/c/1.maquetra", "/c/2.maquetra"}}};
  p.template_trend_history = {{"a", "A", 1, 0}, {"a", "A", 1, 1}};
  p.favorite_template_ids = {"a", "b"};
  p.favorite_template_notes = {{"a", "Best"}};
  p.favorite_template_groups = {{"b", "Launches"}};
  p.last_export_outputs = {"/out/a.png"};
  p.last_campaign_clone_paths = {"/c/1.maquetra"};
  p.pinned_export_outputs = {"/out/b.png"};
  return p;
}

TEST(SettingsRecords, OnboardingProgressRoundTripsThroughItsDump) {
  const OnboardingProgress progress = full_progress();
  EXPECT_EQ(validate<OnboardingProgress>(dump(progress)), progress);
}

TEST(SettingsRecords, SparseProgressTakesDefaultsAndDumpsAll22Fields) {
  // Covers three cases at once: a whole number written as text ("7" becomes 7), the same inside a
  // map ("2" becomes 2), and an unknown key, which is ignored. The other fields are absent and
  // must equal those of a fresh record.
  const Json stored =
      Json::parse(R"({"guided_export_count": "7", "unknown": [1], "template_usage": {"x": "2"}})");
  const OnboardingProgress progress = validate<OnboardingProgress>(stored);
  OnboardingProgress expected;
  expected.guided_export_count = 7;
  expected.template_usage = {{"x", 2}};
  EXPECT_EQ(progress, expected);
  // The names stand in the order dump writes them. A missing, additional or moved key makes the
  // vectors differ, so a new field has to be entered here at its place.
  const std::vector<std::string> fields = {"guided_started",
                                           "last_brand_template_id",
                                           "last_brand_template_name",
                                           "last_campaign_definition_id",
                                           "last_campaign_name",
                                           "last_guided_project_name",
                                           "last_guided_project_path",
                                           "guided_export_count",
                                           "first_export_completed",
                                           "coachmarks_dismissed",
                                           "campaign_clone_count",
                                           "template_usage",
                                           "template_export_counts",
                                           "export_history",
                                           "campaign_clone_history",
                                           "template_trend_history",
                                           "favorite_template_ids",
                                           "favorite_template_notes",
                                           "favorite_template_groups",
                                           "last_export_outputs",
                                           "last_campaign_clone_paths",
                                           "pinned_export_outputs"};
  EXPECT_EQ(keys_of(dump(progress)), fields);
}

TEST(SettingsRecords, HistoryEntriesTakeTheirDefaults) {
  const OnboardingProgress progress = validate<OnboardingProgress>(Json::parse(
      R"({"export_history": [{}], "campaign_clone_history": [{"extra": 1}],
          "template_trend_history": [{"template_id": "a", "starts": "4"}]})"));
  // An empty object is a valid entry and equals a default-constructed one. The next line pins the
  // default name itself, which this comparison alone would not.
  EXPECT_EQ(progress.export_history.at(0), ExportHistoryEntry{});
  EXPECT_EQ(progress.export_history.at(0).project_name, "Project");
  EXPECT_EQ(progress.campaign_clone_history.at(0).campaign_name, "Campaign");
  // The absent name reads as empty text, "4" as the number 4 and the absent export count as 0.
  EXPECT_EQ(progress.template_trend_history.at(0), (TemplateTrendEntry{"a", "", 4, 0}));
}

TEST(SettingsRecords, ErrorsNameTheField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // The message starts with the label passed to validate, then the way to the value: ".field" for
  // a member or map key, "[0]" for a list index. The "x" in the first trend entry is thus reported
  // at template_trend_history[0].exports. A wrong kind at the top has nothing but the label before
  // the colon.
  const std::vector<Case> cases = {
      {R"({"guided_export_count": "many"})",
       "onboarding_progress.guided_export_count: must be a whole number"},
      {R"({"export_history": {}})", "onboarding_progress.export_history: must be a list"},
      {R"({"template_trend_history": [{"exports": "x"}]})",
       "onboarding_progress.template_trend_history[0].exports: must be a whole number"},
      {R"({"favorite_template_notes": {"a": 5}})",
       "onboarding_progress.favorite_template_notes.a: must be text"},
      {R"([])", "onboarding_progress: must be an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      validate<OnboardingProgress>(Json::parse(c.json), "onboarding_progress");
      // Unlike FAIL, this does not leave the test, so the remaining cases still run after a
      // missing error.
      ADD_FAILURE() << "no error";
    } catch (const ValidationError& error) {
      EXPECT_EQ(error.message().toStdString(), c.message);
    }
  }
}

TEST(SettingsRecords, CampaignDefinitionNeedsItsThreeIdentifiers) {
  const Json full =
      Json::parse(R"({"campaign_id": "c", "name": "N", "template_id": "t", "pack_sizes": ["Poster"],
                                    "note": "ignored"})");
  const CampaignDefinition campaign = validate<CampaignDefinition>(full);
  // Fields absent from the JSON are expected empty, and the unknown "note" leaves no trace. The
  // next line reads the dump back, which shows that the defaults are written in a form validate
  // accepts.
  EXPECT_EQ(campaign, (CampaignDefinition{"c", "N", "t", "", {"Poster"}, "", {}}));
  EXPECT_EQ(validate<CampaignDefinition>(dump(campaign)), campaign);
  try {
    validate<CampaignDefinition>(Json::parse(R"({"name": "N"})"));
    ADD_FAILURE() << "no error";
  } catch (const ValidationError& error) {
    // Both missing identifiers are reported together, one per line, instead of stopping at the
    // first. No label was passed, so the lines begin with the bare field names.
    EXPECT_EQ(error.message().toStdString(), "campaign_id: is required\ntemplate_id: is required");
  }
}

TEST(SettingsRecords, ExportFoldersAreDistinctParentsInFirstSeenOrder) {
  ExportHistoryEntry entry;
  // The third path repeats "/out/b" and adds nothing, and the empty path yields no folder.
  // "/out/a/sub" is kept beside "/out/a", since a subfolder counts as a folder of its own.
  entry.outputs = {"/out/b/1.png", "/out/a/2.png", "/out/b/3.jpg", "", "/out/a/sub/4.pdf"};
  EXPECT_EQ(entry.folders(), (QStringList{"/out/b", "/out/a", "/out/a/sub"}));
}

}  // namespace
}  // namespace maquetra
