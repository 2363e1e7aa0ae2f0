/*
 * Turns onboarding records, the brand profile and the template list into the dashboard's texts,
 * tiles and checklist, and builds sample projects. The tests feed in small hand-made lists and
 * compare labels, tooltips and order, as the functions return their results as plain values. Two
 * tests read the installed library in MAQUETRA_TEMPLATES_DIR instead, so a change to the templates
 * there can fail them without any change in the code.
 */
#include <gtest/gtest.h>

#include "dashboard_row_support.h"
#include "services/onboarding_guidance.h"
#include "services/project_service.h"
#include "test_support.h"

namespace maquetra {
namespace {

using test::labels;

// A listing record as the library gives it: the category defaults to "General".
TemplateInfo listed(const QString& id, const QString& name) {
  // The category matters because it is the text shown for a template without a target_use, as in
  // "b plain\nGeneral" further down.
  TemplateInfo info = test::make_template(id, name);
  info.category = "General";
  return info;
}

// A run with nothing but its text set; the formatting keeps its defaults.
TextRunModel run(const QString& text) {
  TextRunModel r;
  r.text = text;
  return r;
}

// Collects the key of each tile in display order, so one comparison checks both which tiles are
// there and their order.
QStringList keys(const DashboardRow& row) { return test::tile_field(row, &DashboardTile::key); }

TEST(OnboardingGuidance, LaunchProgressNamesTheLastStepsOrWhatIsMissing) {
  // A fresh record has no names and no exports, so both names are replaced by waiting texts and
  // the count reads 0.
  OnboardingProgress progress;
  EXPECT_EQ(launch_progress_text(progress),
            "Launch progress: last template waiting for your first starter | last campaign no campaign run yet | "
            "guided exports 0");
  progress.last_brand_template_name = "Flash Sale";
  progress.last_campaign_name = "Weekend Push";
  progress.guided_export_count = 4;
  EXPECT_EQ(launch_progress_text(progress),
            "Launch progress: last template Flash Sale | last campaign Weekend Push | guided exports 4");
}

// The path a new user walks: each step done moves the action on to the next one.
TEST(OnboardingGuidance, NextBestActionWalksFromBrandToReuse) {
  using Kind = NextBestActionKind;
  BrandProfile brand;
  brand.business_name = "Forge Athletics";
  OnboardingProgress progress;
  // One stage of the walk. advance changes the progress shared by all the stages, so each row
  // builds on the ones before it and their order matters.
  struct Step {
    int brand_score;
    std::function<void(OnboardingProgress&)> advance;
    QString caption;
    Kind kind;
    QString label_start;
  };
  // Scores 59 and 60 pin the threshold: below 60 the brand profile comes first, from 60 on a
  // template start is offered. The first three rows change only the score; the last three keep it
  // at 100 and add one record each.
  const QList<Step> steps = {
      {25, [](OnboardingProgress&) {}, "Finish Brand Profile", Kind::BrandProfile,
       "Next best action: finish your Brand Profile"},
      {59, [](OnboardingProgress&) {}, "Finish Brand Profile", Kind::BrandProfile,
       "Next best action: finish your Brand Profile"},
      {60, [](OnboardingProgress&) {}, "Start Brand Ready Project", Kind::GuidedBrandStart,
       "Next best action: start with a Brand Ready template"},
      {100, [](OnboardingProgress& p) { p.last_brand_template_id = "flash_sale"; }, "Export First Graphic",
       Kind::ContinueGuided, "Next best action: export your first finished graphic"},
      {100, [](OnboardingProgress& p) { p.first_export_completed = true; }, "Continue Guided Project",
       Kind::ContinueGuided, "Next best action: create campaign variants"},
      {100, [](OnboardingProgress& p) { p.last_campaign_clone_paths = {"/p/A.maquetra"}; },
       "Open Favorite Templates", Kind::FavoriteTemplates, "Next best action: reuse a proven template"},
  };
  for (const Step& step : steps) {
    // The change must come before the query, since each row's expectations describe the state
    // after it.
    step.advance(progress);
    const NextBestAction action = next_best_action(progress, brand, step.brand_score);
    EXPECT_EQ(action.caption, step.caption) << step.brand_score;
    EXPECT_EQ(action.kind, step.kind) << step.caption.toStdString();
    EXPECT_TRUE(action.label.startsWith(step.label_start)) << action.label.toStdString();
  }
  // By now the template, the first export and the campaign copies are all recorded, so this is the
  // final action. The business name closes the sentence, or "your business" when the profile has
  // none.
  EXPECT_EQ(next_best_action(progress, brand, 100).label,
            "Next best action: reuse a proven template or favorite and publish your next branded campaign faster "
            "for Forge Athletics.");
  EXPECT_TRUE(next_best_action(progress, BrandProfile{}, 100).label.endsWith("faster for your business."));
  // A blank template id is no start.
  progress.last_brand_template_id = "  ";
  // The export and the campaign copies are still recorded, yet the action goes back to the start:
  // the template is checked before them.
  EXPECT_EQ(next_best_action(progress, brand, 100).kind, Kind::GuidedBrandStart);
}

TEST(OnboardingGuidance, BusinessTypeTitles) {
  // Underscores become spaces and each word is capitalised whatever the input's case, so "FITNESS"
  // gives "Fitness". An empty type stays empty.
  EXPECT_EQ(business_type_title("beauty_salon"), "Beauty Salon");
  EXPECT_EQ(business_type_title("real_estate"), "Real Estate");
  EXPECT_EQ(business_type_title("FITNESS"), "Fitness");
  EXPECT_EQ(business_type_title(""), "");
}

TEST(OnboardingGuidance, SampleStartersPutTheBusinessFirstAndSkipMissingTemplates) {
  TemplateInfo sale = listed("sale", "Sale");
  sale.target_use = "Weekend sale";
  // The fit comes from the template's types here; the starter s7 that uses it lists none itself.
  TemplateInfo gym = listed("gym", "Gym Story");
  gym.business_types = {"fitness"};
  TemplateInfo plain_a = listed("plain_a", "b plain");
  TemplateInfo plain_b = listed("plain_b", "A plain");
  TemplateInfo ready = listed("ready", "z ready");
  ready.brand_friendly = true;
  TemplateInfo shown = listed("shown", "y shown");
  shown.preview_path = "/t/shown/preview.png";
  const QList<TemplateInfo> templates = {sale, gym, plain_a, plain_b, ready, shown};
  // s1 would fit fitness by both its type and its objective, but its template is not in the list,
  // so it must not take up a tile. s6 has stray spaces and capitals in its objective and still has
  // to match.
  const QList<SampleStarter> starters = {
      {"s1", "missing", "Missing", "gone", {"fitness"}, "service offer"},
      {"s2", "plain_a", "", "", {}, ""},
      {"s3", "plain_b", "Plain B", "sub", {}, ""},
      {"s4", "ready", "Ready", "sub", {}, ""},
      {"s5", "shown", "Shown", "sub", {}, ""},
      {"s6", "sale", "Sale Demo", "Weekend", {}, " Service Offer "},
      {"s7", "gym", "Gym Demo", "Signup push", {}, "event promo"},
  };
  BrandProfile brand;
  brand.business_type = "fitness";
  // By template name alone "y shown" would come before "z ready", so the expected order shows that
  // brand-friendly outranks having a preview. The two plain starters fall off after the fourth
  // tile.
  const DashboardRow row = sample_starters(starters, templates, brand);
  // Fitness fit (the template's types) first, then a fitness objective (trimmed, any case),
  // then brand-friendly, then with a preview, then the name; only 4 tiles.
  EXPECT_EQ(labels(row), (QStringList{"Gym Demo\nSignup push", "Sale Demo\nWeekend", "Ready\nsub", "Shown\nsub"}));
  EXPECT_EQ(row.tiles[0].template_id, "gym");
  EXPECT_EQ(row.tiles[0].tooltip,
            "Signup push\nObjective: event promo\nBuilt from: Gym Story\nBusiness fit: fitness");
  EXPECT_EQ(row.tiles[3].preview_path, "/t/shown/preview.png");

  // The names settle the rest; a starter without texts borrows the template's.
  brand.business_type = "retail";
  // mid(1, 2) takes s2 and s3. Neither has a type, an objective, a preview or a brand-friendly
  // template to rank it, so "A plain" comes before "b plain".
  const DashboardRow retail = sample_starters(starters.mid(1, 2), templates, brand);
  EXPECT_EQ(labels(retail), (QStringList{"Plain B\nsub", "b plain\nGeneral"}));
  // Without a subtitle or business types those tooltip lines are left out entirely, not shown
  // blank.
  EXPECT_EQ(retail.tiles[1].tooltip, "Objective: General\nBuilt from: b plain");

  // The one starter passed is s1, whose template is missing, so the row has no tiles and its
  // empty_text is what remains to show.
  const DashboardRow none = sample_starters(starters.mid(0, 1), templates, brand);
  EXPECT_TRUE(none.tiles.isEmpty());
  EXPECT_EQ(none.empty_text,
            "Built-in sample starters will appear here once business-focused templates are available.");
}

TEST(OnboardingGuidance, BusinessQuickStartsTakeTheTemplateMadeForEachNiche) {
  TemplateInfo open_house = listed("a_open_house", "Open House");
  open_house.business_types = {"real_estate"};
  open_house.target_use = "Weekend tour";
  TemplateInfo listing = listed("b_listing", "Listing");
  listing.business_types = {"real_estate", "home_services"};
  TemplateInfo salon = listed("c_salon", "Salon");
  salon.business_types = {"beauty_salon"};
  // Open House and Listing both suit real estate. Open House takes that tile, which leaves Listing
  // free for home services.
  const DashboardRow row = business_quick_starts({open_house, listing, salon});
  // Table order, not listing order; fitness and professional services have no template.
  EXPECT_EQ(labels(row), (QStringList{"For Real Estate\nOpen House", "For Beauty / Salon\nSalon",
                                      "For Home Services\nListing"}));
  EXPECT_EQ(keys(row), (QStringList{"real_estate", "beauty_salon", "home_services"}));
  EXPECT_EQ(row.tiles[0].tooltip, "Weekend tour\nBusiness fit: real estate");
  // Salon has no target_use, so its tooltip opens with the category.
  EXPECT_EQ(row.tiles[1].tooltip, "General\nBusiness fit: beauty salon");
  EXPECT_EQ(business_quick_start_label("beauty_salon"), "For Beauty / Salon");
  // A type outside the quick start table gives an empty label, not a title made from its id.
  EXPECT_EQ(business_quick_start_label("retail"), "");
  EXPECT_EQ(business_quick_starts({}).empty_text,
            "Business-specific quick starts will appear here as niche starter packs are added.");
}

// A card listed first for several trades takes none of them from a template made for one,
// and a template shown for one trade is not shown again for the next.
TEST(OnboardingGuidance, BusinessQuickStartsNeverRepeatATemplate) {
  TemplateInfo card = listed("a_card", "Business Card");
  card.business_types = {"general", "real_estate", "home_services", "professional_services"};
  TemplateInfo listing = listed("b_listing", "Listing Story");
  listing.business_types = {"real_estate"};
  TemplateInfo banner = listed("c_banner", "Consult Banner");
  banner.business_types = {"home_services", "professional_services"};
  // Real estate goes to Listing Story, made for that trade alone, and home services to Consult
  // Banner, which has two types against the card's four. The banner is then used up, so
  // professional services falls to the card. The "general" type gets no tile.
  EXPECT_EQ(labels(business_quick_starts({card, listing, banner})),
            (QStringList{"For Real Estate\nListing Story", "For Home Services\nConsult Banner",
                         "For Professional Services\nBusiness Card"}));

  // The same rule is checked against the real templates: each of the five trades must find one
  // that no other trade has taken.
  const TemplateService installed(QStringLiteral(MAQUETRA_TEMPLATES_DIR));
  const DashboardRow row = business_quick_starts(installed.list_templates());
  ASSERT_EQ(row.tiles.size(), 5) << "every trade of the table has a template of its own";
  QStringList shown = test::tile_field(row, &DashboardTile::template_id);
  shown.removeDuplicates();
  // Removing duplicates must not shorten the list; if it does, two trades share a template, and
  // the message prints the labels to show which.
  EXPECT_EQ(shown.size(), row.tiles.size()) << labels(row).join(" / ").toStdString();
}

// The checklist's milestones, each reached by its own record.
TEST(OnboardingGuidance, GetStartedStepsFollowTheRecords) {
  // Reduces the steps to their done flags, so that a whole checklist is compared in one line.
  const auto done = [](const QList<GetStartedStep>& steps) {
    QList<bool> states;
    for (const GetStartedStep& step : steps) states << step.done;
    return states;
  };
  OnboardingProgress progress;
  // The score of 25 is below the brand threshold and the last argument is false, so nothing counts
  // as done yet.
  QList<GetStartedStep> steps = get_started_steps(progress, 25, false);
  QStringList titles;
  for (const GetStartedStep& step : steps) titles << step.title;
  EXPECT_EQ(titles, (QStringList{"Brand ready", "Template chosen", "Content customized", "Export pack ready"}));
  EXPECT_EQ(done(steps), (QList<bool>{false, false, false, false}));
  EXPECT_FALSE(get_started_done(steps));

  // 60 is the same threshold as for the next best action, and it ticks the first step alone.
  EXPECT_EQ(done(get_started_steps(progress, 60, false)), (QList<bool>{true, false, false, false}));
  progress.last_brand_template_id = "flash_sale";
  // The steps do not depend on each other: at 59 the brand step is open again while the two after
  // it are done. The true flag alone is enough for "Content customized", as nothing has been
  // exported yet.
  EXPECT_EQ(done(get_started_steps(progress, 59, true)), (QList<bool>{false, true, true, false}));
  // One file exported customises the design; a pack is several at once, or campaign copies.
  progress.export_history = {{"Sale", "/p/Sale.maquetra", {"/p/post.png"}, Json::object()}};
  // The flag is false again, so the third step now rests on the export record. Its single file is
  // too few for a pack.
  EXPECT_EQ(done(get_started_steps(progress, 100, false)), (QList<bool>{true, true, true, false}));
  // This record has two files, which completes the pack step and with it the whole list.
  progress.export_history.push_back({"Sale", "/p/Sale.maquetra", {"/p/post.png", "/p/story.png"}, Json::object()});
  steps = get_started_steps(progress, 100, false);
  EXPECT_TRUE(get_started_done(steps));
  // With the history gone, first_export_completed has to carry the content step and the copied
  // campaign path the pack step.
  progress.export_history.clear();
  progress.first_export_completed = true;
  progress.last_campaign_clone_paths = {"/p/Sale - Story.maquetra"};
  EXPECT_TRUE(get_started_done(get_started_steps(progress, 100, false)));
}

TEST(OnboardingGuidance, SampleBrandProfilesOneTileEach) {
  const DashboardRow row = sample_brand_profiles(SAMPLE_BRAND_PROFILES);
  ASSERT_EQ(row.tiles.size(), SAMPLE_BRAND_PROFILES.size());
  // The tests use fixed positions in SAMPLE_BRAND_PROFILES, so reordering that list means changing
  // the expected texts here and in the next test.
  EXPECT_EQ(row.tiles[2].label, "Velvet Glow Studio\nBeauty Salon");
  EXPECT_EQ(row.tiles[2].tooltip, "Appointment-driving visuals with polished lifestyle appeal");
  EXPECT_EQ(row.tiles[2].key, "Velvet Glow Studio");
  // The tile carries the profile's colours and no picture path.
  EXPECT_EQ(row.tiles[2].colours, brand_colours(SAMPLE_BRAND_PROFILES[2]));
  EXPECT_TRUE(row.tiles[2].preview_path.isEmpty());
  EXPECT_EQ(sample_brand_profiles({}).empty_text,
            "Sample brand profiles will appear here once starter brands are available.");
}

TEST(OnboardingGuidance, ASampleKitAsksBeforeOverwritingANamedBusiness) {
  const BrandProfile& sample = SAMPLE_BRAND_PROFILES[1];
  // A profile without a business name has nothing to lose, so the question is empty, which means
  // the sample can be applied without asking.
  BrandProfile stored;
  EXPECT_EQ(sample_brand_replacement_question(stored, sample), "") << "no kit of the user's yet";
  // Outer spaces and case are ignored when the stored name is compared with the sample's.
  stored.business_name = " forge athletics ";
  EXPECT_EQ(sample_brand_replacement_question(stored, sample), "") << "the sample itself, applied again";
  // The stored name is trimmed before it goes into the question, so it reads "of Rosa Bakery
  // with".
  stored.business_name = " Rosa Bakery ";
  EXPECT_EQ(sample_brand_replacement_question(stored, sample),
            "Replace the brand profile of Rosa Bakery with the sample Forge Athletics? Its business name, tagline, "
            "logo and colors will be overwritten.");
}

TEST(OnboardingGuidance, SampleProjectsInCatalogueOrderWithFallbacks) {
  TemplateInfo story = listed("story", "Story");
  story.target_use = "Listing story";
  story.preview_path = "/t/story/preview.png";
  // p2 points to a template that is not in the list and is skipped. p3 has no texts of its own and
  // takes the template's name and target use.
  const QList<SampleProject> samples = {
      {"p1", "Tour", "Sub", "story", "real_estate", "lead generation", {}},
      {"p2", "Gone", "Sub", "missing", "fitness", "", {}},
      {"p3", "", "", "story", "", "", {}},
  };
  const DashboardRow row = sample_projects(samples, {story});
  EXPECT_EQ(labels(row), (QStringList{"Tour\nSub", "Story\nListing story"}));
  EXPECT_EQ(keys(row), (QStringList{"p1", "p3"}));
  EXPECT_EQ(row.tiles[0].tooltip, "Business fit: real estate\nObjective: lead generation");
  // A missing business type reads "general", while a missing objective leaves its line in place
  // with nothing after the colon.
  EXPECT_EQ(row.tiles[1].tooltip, "Business fit: general\nObjective: ");
  EXPECT_EQ(row.tiles[0].preview_path, "/t/story/preview.png");
  // Without templates none of the samples can be shown, so the row is left with its empty_text.
  EXPECT_EQ(sample_projects(samples, {}).empty_text,
            "Sample projects will appear here once niche demo projects are available.");
}

TEST(OnboardingGuidance, TextOverridesReachOnlyTextLayersAndDropStaleRuns) {
  ProjectModel project;
  LayerModel headline;
  headline.name = "Headline";
  TextObjectModel styled;
  styled.text = "Old";
  styled.runs = {run("Old")};
  headline.object = styled;
  // Its override will be the text it already has. The two runs still spell "Book", so they must
  // survive with their formatting.
  LayerModel kept_runs;
  kept_runs.name = "CTA Text";
  TextObjectModel same;
  same.text = "Book";
  same.runs = {run("Bo"), run("ok")};
  kept_runs.object = same;
  // An image layer whose name matches an override: the name alone must not turn it into text or
  // change it.
  LayerModel picture;
  picture.name = "Body Copy";
  picture.object = ImageObjectModel{};
  LayerModel untouched;
  untouched.name = "Footer";
  untouched.object = TextObjectModel{};
  project.set_layers({headline, kept_runs, picture, untouched});
  // A copy taken before the call, to compare the whole object afterwards.
  const ObjectModel picture_before = picture.object;

  apply_text_overrides(project, {{"Headline", "New headline"}, {"CTA Text", "Book"}, {"Body Copy", "Text?"}});
  const std::vector<LayerModel>& layers = project.layers();
  EXPECT_EQ(layers[0].as<TextObjectModel>()->text, "New headline");
  // The old run spelled "Old"; kept beside the new text, it would contradict it.
  EXPECT_TRUE(layers[0].as<TextObjectModel>()->runs.empty());
  EXPECT_EQ(layers[1].as<TextObjectModel>()->runs.size(), 2u);
  EXPECT_EQ(layers[2].object, picture_before);
  // No override names this layer, so it still has the default text of a new TextObjectModel.
  EXPECT_EQ(layers[3].as<TextObjectModel>()->text, "Text");
}

TEST(OnboardingGuidance, SampleProjectFromTheInstalledLibrary) {
  test::TempDir dir;
  ProjectStore project_store;
  // The list of recent projects is kept in the temporary folder, apart from the user's own.
  RecentProjectsStore recent_store{dir.file("data/recent_projects.json")};
  ProjectService projects{project_store, recent_store};
  const TemplateService templates(QStringLiteral(MAQUETRA_TEMPLATES_DIR));
  const SampleProject* sample = find_sample_project("real_estate_tour_project");
  // An assertion and not an expectation, because the pointer is dereferenced right after.
  ASSERT_NE(sample, nullptr);
  ProjectModel project = build_sample_project(*sample, templates, projects);
  EXPECT_EQ(project.name, "Open House Weekend Project");
  QStringList texts;
  for (const LayerModel& layer : project.layers()) {
    // Layers with these two names must be text layers in the template, since the result of as() is
    // used without a check. The expected list also relies on the headline coming before the button
    // text in layer order.
    if (layer.name == "Headline" || layer.name == "CTA Text") texts << layer.as<TextObjectModel>()->text;
  }
  EXPECT_EQ(texts, (QStringList{"Tour This Harborview Listing This Weekend", "Book a Tour"}));

  SampleProject untitled = *sample;
  // A title of spaces counts as none, so the project gets its fallback name.
  untitled.title = "   ";
  EXPECT_EQ(build_sample_project(untitled, templates, projects).name, "Real Estate Listing Story");
  // An unknown template makes the build throw, whereas sample_projects() quietly skips such a
  // sample.
  untitled.template_id = "no_such_template";
  EXPECT_ANY_THROW(build_sample_project(untitled, templates, projects));
}

}  // namespace
}  // namespace maquetra
