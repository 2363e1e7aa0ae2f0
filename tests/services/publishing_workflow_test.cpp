/*
 * Checks the steps around publishing a design: the checklist and the hint drawn from it, the brand
 * status line, the choice of campaign, plans for repeating an earlier export, and copies of a
 * project for other sizes. The text tests pass plain progress and readiness values in and compare
 * the wording. The hint is read back from the finished checklist lines, so the two must agree in
 * every language, which a translator that marks its texts puts to the test. Tests that touch files
 * work in a temporary folder and read the results back from disk.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include "document/file_io.h"
#include "layer_fixtures.h"
#include "services/export_readiness.h"
#include "services/project_service.h"
#include "services/publishing_workflow.h"
#include "services/relayout.h"
#include "test_support.h"

namespace maquetra {
namespace {

// No blockers and a single warning: enough to show that a warning alone does not hold the later
// hints back.
const ExportReadiness kSingleReadiness{
    {}, {"Single export mode only covers one size. Use a campaign pack when you need a full channel set."}, "x"};

TEST(PublishingWorkflow, ChecklistLinesAndTheHintTheyGive) {
  OnboardingProgress fresh;
  // The order is fixed: the heading, the steps, then blockers, then warnings, and the posting step
  // at the end.
  const QStringList lines = publish_checklist_lines(fresh, {{"Add at least one layer before exporting."}, {"w"}, ""});
  EXPECT_EQ(lines, (QStringList{"Publish checklist:", "[todo] Export your first finished graphic.",
                                "[todo] Run Campaign Clone to create channel-specific project variants.",
                                "[todo] Review output quality after your first export.",
                                "[blocker] Add at least one layer before exporting.", "[warning] w",
                                "[todo] Post or schedule the final graphics in your publishing tool."}));

  OnboardingProgress exported;
  exported.guided_export_count = 1;
  exported.export_history.push_back({});
  OnboardingProgress cloned = exported;
  cloned.last_campaign_clone_paths = {"/a", "/b"};
  // The number in the line is the count of clone folders recorded, here two.
  EXPECT_TRUE(publish_checklist_lines(cloned, kSingleReadiness).contains("[done] Build campaign variants (2 ready)."));

  struct Case {
    QStringList lines;
    QString hint_start;
  };
  // The cases run from the strongest state to the weakest. A blocker decides the hint first, then
  // campaign variants on top of an export, then an export alone, and a fresh start comes last.
  const std::vector<Case> cases = {
      {lines, "Launch readiness: blockers"},
      {publish_checklist_lines(cloned, kSingleReadiness), "Launch readiness: exports and campaign variants"},
      {publish_checklist_lines(exported, kSingleReadiness), "Momentum check:"},
      {publish_checklist_lines(fresh, kSingleReadiness), "Launch checklist: 1) confirm brand text"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(first_project_checklist_text(c.lines).startsWith(c.hint_start)) << c.hint_start.toStdString();
  }
}

// Brackets every text of the readiness check and the checklist, as a translation would change them.
class BracketingTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source_text, const char*, int) const override {
    const QString name = QString::fromUtf8(context);
    // A null string tells Qt that this translator has no entry, so texts of other contexts appear
    // in their source form.
    if (name != "ExportReadiness" && name != "PublishingWorkflow") return {};
    return "<<" + QString::fromUtf8(source_text) + ">>";
  }
  // This translator loads no file, and installTranslator returns false for one that calls itself
  // empty, which would end the test at its first assertion.
  bool isEmpty() const override { return false; }
};

// The checklist's hint and the readiness fixes find their lines in the interface's language.
TEST(PublishingWorkflow, HintAndFixesFollowTheInterfaceLanguage) {
  // A local object is enough: QTranslator removes itself from the application when it is
  // destroyed, so later tests see plain texts again.
  BracketingTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  const ExportReadiness empty_page = export_readiness_summary({}, {"Cafe", 100}, {});
  ASSERT_EQ(empty_page.blockers, QStringList{"<<Add at least one layer before exporting.>>"});
  // The fix is found from the translated blocker, so the lookup has to compare with the translated
  // text and not with the English one.
  EXPECT_EQ(readiness_fix(empty_page.blockers.front()), ReadinessFix::AddLayer);

  OnboardingProgress cloned;
  cloned.guided_export_count = 1;
  cloned.last_campaign_clone_paths = {"/a"};
  OnboardingProgress exported = cloned;
  exported.last_campaign_clone_paths.clear();
  const QStringList blocked = publish_checklist_lines({}, empty_page);
  // Two pairs of brackets, because the blocker is translated first and then placed into a
  // checklist line that is itself translated.
  EXPECT_TRUE(blocked.contains("<<[blocker] <<Add at least one layer before exporting.>>>>"));
  EXPECT_TRUE(first_project_checklist_text(blocked).startsWith("<<Launch readiness: blockers"));
  EXPECT_TRUE(first_project_checklist_text(publish_checklist_lines(cloned, kSingleReadiness))
                  .startsWith("<<Launch readiness: exports and campaign variants"));
  EXPECT_TRUE(first_project_checklist_text(publish_checklist_lines(exported, kSingleReadiness))
                  .startsWith("<<Momentum check:"));
  // The blocker comes in as data and gets no brackets of its own; only the sentence around it is
  // translated.
  EXPECT_EQ(brand_status_text({40, "", {"Add a logo"}, {}, {}}),
            "<<Brand readiness: 40% | blocker: Add a logo>>");
}

TEST(PublishingWorkflow, BrandStatusAndCoachmark) {
  // Blank entries are skipped, so the second blocker is the one shown, and the warning stays out
  // while there is a blocker.
  EXPECT_EQ(brand_status_text({40, "", {" ", "Add a logo"}, {"w"}, {}}), "Brand readiness: 40% | blocker: Add a logo");
  // A list that holds only blank entries counts as empty, which lets the first real warning
  // through.
  EXPECT_EQ(brand_status_text({70, "", {""}, {"", "Pick colours"}, {}}), "Brand readiness: 70% | warning: Pick colours");
  EXPECT_EQ(brand_status_text({100, "", {}, {}, {}}),
            "Brand readiness: 100% | logo, brand text, and colors are ready for template application.");
  OnboardingProgress progress;
  EXPECT_TRUE(coachmark_text(progress).startsWith("Next best path:"));
  progress.coachmarks_dismissed = true;
  EXPECT_EQ(coachmark_text(progress), "");
}

TEST(PublishingWorkflow, ActiveCampaignIsTheLastChosenElseTheFirst) {
  const QList<CampaignDefinition> campaigns = {{"c1", "One", "", "", {}, "", {}}, {"c2", "Two", "", "", {}, "", {}}};
  OnboardingProgress progress;
  progress.last_campaign_definition_id = "c2";
  EXPECT_EQ(active_campaign_definition(progress, campaigns)->name, "Two");
  // An id that is no longer in the list, for instance after its campaign was deleted, falls back
  // to the first campaign. Only an empty list gives no campaign at all.
  progress.last_campaign_definition_id = "gone";
  EXPECT_EQ(active_campaign_definition(progress, campaigns)->name, "One");
  EXPECT_FALSE(active_campaign_definition(progress, {}).has_value());
}

TEST(PublishingWorkflow, HistoryReexportPlans) {
  using Kind = HistoryReexport::Kind;
  struct Case {
    const char* what;
    ExportHistoryEntry entry;
    Kind kind;
    QString path;
  };
  // A list of sizes with at least one entry is what marks a history entry as a pack.
  const Json pack_sizes = Json::array({"Flyer"});
  // The rows follow the order of choice for a pack's folder: the recorded root, the folder of the
  // first output that is not blank, then the project's own exports folder. Blank outputs count as
  // none, so the first row has nothing to repeat and becomes a quick pack. Paths are trimmed, as
  // the print PDF row shows.
  const std::vector<Case> cases = {
      {"no sizes, no outputs", {"P", "", {" "}, Json{{"format", "PNG"}}}, Kind::QuickPack, ""},
      {"pack into its recorded root",
       {"P", "", {"/elsewhere/a.png"}, Json{{"pack_sizes", pack_sizes}, {"output_dir", "/root"}}}, Kind::Pack, "/root"},
      {"pack without a root: the first output's folder",
       {"P", "", {"", "/out/sub/a.png"}, Json{{"pack_sizes", pack_sizes}}}, Kind::Pack, "/out/sub"},
      {"pack without outputs either: the project's exports",
       {"P", "", {}, Json{{"pack_sizes", pack_sizes}}}, Kind::Pack, "/proj.maquetra/exports"},
      {"print PDF row: a single file at the same path",
       {"P", "", {" /out/flyer-print.pdf "}, Json{{"format", "Print PDF"}, {"dpi", 300}}}, Kind::Single,
       "/out/flyer-print.pdf"},
      {"empty size list is no pack", {"P", "", {"/o/a.jpg"}, Json{{"pack_sizes", Json::array()}}}, Kind::Single,
       "/o/a.jpg"},
  };
  for (const Case& c : cases) {
    const HistoryReexport plan = plan_history_reexport(c.entry, "/proj.maquetra");
    EXPECT_EQ(plan.kind, c.kind) << c.what;
    EXPECT_EQ(plan.path, c.path) << c.what;
    EXPECT_EQ(plan.settings, c.entry.export_settings) << c.what;
  }
  // The file's extension comes before the recorded format and is put in lower case. A name without
  // an extension falls back to the format, and with neither the result is empty.
  EXPECT_EQ(single_reexport_format("/o/a.JPEG", Json{{"format", "PNG"}}), "jpeg");
  EXPECT_EQ(single_reexport_format("/o/print-pdf", Json{{"format", "PDF"}}), "pdf");
  EXPECT_EQ(single_reexport_format("/o/a", Json::object()), "");
}

// A re-run beside its earlier files: the plan knows what it would replace, and its move into
// a new folder replaces nothing.
TEST(PublishingWorkflow, AReexportMovesIntoAFolderOfItsOwn) {
  test::TempDir dir;
  const QString root = dir.file("exports");
  write_file_bytes(root + "/P_flyer.png", "earlier");
  // Takes the first free name away, so the search for a folder has to go on to 2.
  QDir().mkpath(root + " (re-export 1)");
  // Two outputs are recorded but only the flyer was written to disk, so that one file is all a
  // re-run could replace.
  const ExportHistoryEntry pack{"P", "", {root + "/P_flyer.png", root + "/P_poster.png"},
                                Json{{"pack_sizes", Json::array({"Flyer", "Poster"})}, {"output_dir", root.toStdString()}}};
  const HistoryReexport plan = plan_history_reexport(pack, dir.path());
  EXPECT_EQ(plan.replaced, QStringList{root + "/P_flyer.png"}) << "the poster is gone already";
  EXPECT_EQ(reexport_folder(root), root + " (re-export 2)") << "the first name not taken";
  // This only changes the plan and creates no folder, which is why the single export further down
  // is offered the same number 2 again.
  const HistoryReexport moved = reexport_into_new_folder(plan);
  EXPECT_EQ(moved.path, root + " (re-export 2)");
  EXPECT_EQ(moved.kind, HistoryReexport::Kind::Pack);
  EXPECT_TRUE(moved.replaced.isEmpty());

  const ExportHistoryEntry single{"P", "", {root + "/P_flyer.png", root + "/other.png"}, Json{{"format", "PNG"}}};
  const HistoryReexport again = plan_history_reexport(single, dir.path());
  EXPECT_EQ(again.replaced, QStringList{root + "/P_flyer.png"});
  // For a single file the plan's path is the file itself, so its target folder is the one that
  // holds it.
  EXPECT_EQ(reexport_target_folder(again), root);
  // A single export keeps its file name and only the folder changes, while for a pack the new path
  // is the folder.
  EXPECT_EQ(reexport_into_new_folder(again).path, root + " (re-export 2)/P_flyer.png");
  EXPECT_TRUE(plan_history_reexport({"P", "", {}, Json::object()}, dir.path()).replaced.isEmpty());
}

// A project service over a temporary folder, for the campaign clones.
class CampaignClone : public ::testing::Test {
 protected:
  // The order of these members matters: they are built from top to bottom, recents needs the path
  // of dir, and projects is made from store and recents.
  test::TempDir dir;
  ProjectStore store;
  RecentProjectsStore recents{dir.file("data/recent_projects.json")};
  const ProjectService projects{store, recents};
};

TEST_F(CampaignClone, CopiesTheProjectPerKnownSize) {

  // The slash cannot be part of a folder name; it becomes " -" in the path below, while the
  // project's own name keeps it.
  ProjectModel project = projects.new_project("Cafe / Menu", 1080, 1080);
  project.pages.push_back(project.pages.front());
  // The second page gets a width of its own, so that resizing all pages would show.
  project.pages.back().canvas.width = 500;
  project.assets.push_back({"a1", "logo.png", "logo.png", "image/png", {}, {}});
  project.assets.push_back({"a2", "gone.png", "gone.png", "image/png", {}, {}});
  // Seen from the copy's assets folder this name points one level up, to evil.png in the copy
  // itself, and no file may appear there.
  project.assets.push_back({"a3", "evil", "../evil.png", "image/png", {}, {}});
  const QString project_dir = dir.file("Cafe.maquetra");
  write_file_bytes(project_dir + "/previews/preview.png", "preview");
  // The logo lies only in the second of the two asset folders passed below, so the search must go
  // past the first.
  write_file_bytes(dir.file("template/logo.png"), "logo");

  // The second size matches no preset. It is skipped without an error and yields no folder, so two
  // sizes give one copy.
  const CampaignDefinition campaign{"c1", "Launch", "", "", {"Instagram Story", "No Such Size"}, "", {}};
  const QStringList folders =
      clone_project_for_campaign(projects, {project, project_dir, {project_dir + "/assets", dir.file("template")}},
                                 campaign, dir.file("campaigns"));
  const QString expected = dir.file("campaigns/Cafe - Menu - Instagram Story.maquetra");
  ASSERT_EQ(folders, QStringList{expected});
  ProjectModel copy = projects.load_project(expected);
  EXPECT_EQ(copy.name, "Cafe / Menu - Instagram Story");
  // The copy keeps the id of its source, so the id alone does not tell the two apart.
  EXPECT_EQ(copy.project_id, project.project_id);
  EXPECT_EQ(copy.canvas().width, 1080);
  EXPECT_EQ(copy.canvas().height, 1920);
  ASSERT_EQ(copy.pages.size(), 2u);
  EXPECT_EQ(copy.pages[1].canvas.width, 500) << "other pages keep their size";
  EXPECT_EQ(test::read_all(expected + "/assets/logo.png"), "logo");
  // An asset whose file is found in neither folder is left out, and the copy is still made.
  EXPECT_FALSE(QFileInfo::exists(expected + "/assets/gone.png"));
  EXPECT_FALSE(QFileInfo::exists(dir.file("campaigns/Cafe - Menu - Instagram Story.maquetra/evil.png")));
  EXPECT_EQ(test::read_all(expected + "/previews/preview.png"), "preview");

  EXPECT_EQ(campaign_clone_report("Launch", folders).text,
            "Created 1 campaign project variants for Launch.\n" + expected);
  EXPECT_EQ(campaign_clone_report("", folders).title, "Campaign Clone Ready");
  EXPECT_TRUE(campaign_clone_report("", folders).text.contains("for this campaign."));
  EXPECT_EQ(campaign_clone_report("Launch", {}).text, "No matching size presets were found for that campaign.");
}

TEST_F(CampaignClone, WithRelayoutSavesEachCopyReLaidOut) {
  ProjectModel project = projects.new_project("Cafe", 1080, 1080);
  project.set_layers({test::box("card", 200, 200, 100, 100)});
  const QString project_dir = dir.file("Cafe.maquetra");
  const CampaignDefinition campaign{"c1", "Launch", "", "", {"Instagram Story"}, "", {}};
  // Each call gets its own target folder, so the plain and the relaid copy do not meet.
  const auto clone = [&](const QString& target, bool relayout) {
    const QStringList folders =
        clone_project_for_campaign(projects, {project, project_dir, {}}, campaign, dir.file(target), relayout);
    EXPECT_EQ(folders.size(), 1);
    // value(0) gives an empty path when there is no folder, where indexing would be out of range.
    // ASSERT macros cannot be used here, as the lambda returns a value.
    return projects.load_project(folders.value(0));
  };
  ProjectModel cropped = clone("plain", false);
  EXPECT_EQ(cropped.layers()[0].base().width, 100) << "without the option layers stay as they are";
  ProjectModel relaid = clone("relaid", true);
  EXPECT_EQ(relaid.canvas().height, 1920);
  PageModel expected = project.active_page();
  // The expected layout comes from the same relayout function, run on a copy of the source page,
  // so the test does not depend on its exact numbers.
  relayout_page(expected, 1080, 1920);
  EXPECT_EQ(relaid.layers()[0].base().x, expected.layers[0].base().x);
  EXPECT_EQ(relaid.layers()[0].base().width, expected.layers[0].base().width);
  // Without this the two checks above would also pass if the layout left the card at its old
  // width.
  EXPECT_GT(relaid.layers()[0].base().width, 100);
}

// A copy whose resized page puts a text on a dark ground (as the sampler sees it) saves it in
// the preferred colour that reads there; the sampler sees the copy's page, not the source's.
TEST_F(CampaignClone, KeepsTheTextOfEachCopyReadable) {
  ProjectModel project = projects.new_project("Cafe", 1080, 1080);
  TextObjectModel headline;
  headline.text = "Open late";
  headline.color = "#1F2937";
  project.set_layers({test::layer_of("headline", headline, 0, 0, 400, 80)});
  const CampaignDefinition campaign{"c1", "Launch", "", "", {"Instagram Story"}, "", {}};
  std::vector<double> sampled_heights;
  CampaignCloneSource source{project, dir.file("Cafe.maquetra"), {}};
  source.sample_backdrops = [&](const PageModel& page) {
    // Keeps the height of each page sampled. The single 1920 expected below shows one call, made
    // after the page was resized.
    sampled_heights.push_back(page.canvas.height);
    // The result is tied to the layer by its id, so it has to match the headline's. The ground is
    // nearly as dark as the headline's own colour.
    return std::vector<TextBackdrop>{{"headline", Backdrop({qRgb(0x11, 0x18, 0x27)})}};
  };
  // The first colour is dark as well and would not read on that ground, so taking simply the first
  // in the list would fail the test.
  source.preferred_colours = {QColor("#0F172A"), QColor("#FFF7ED")};
  const QStringList folders = clone_project_for_campaign(projects, source, campaign, dir.file("readable"));
  ASSERT_EQ(folders.size(), 1);
  EXPECT_EQ(sampled_heights, std::vector<double>{1920});
  EXPECT_EQ(projects.load_project(folders[0]).layers()[0].as<TextObjectModel>()->color, "#FFF7ED");
  EXPECT_EQ(project.layers()[0].as<TextObjectModel>()->color, "#1F2937") << "the open design stays as it is";
}

}  // namespace
}  // namespace maquetra
