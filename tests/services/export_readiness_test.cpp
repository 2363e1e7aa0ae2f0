/*
 * Checks the pre-export review from a page's layers to the texts shown and recorded after the run.
 * Layers, brand facts and options go through export_readiness_summary, which returns blockers,
 * warnings and a ready text; the later tests feed such a result to the success text, the recorded
 * settings and the lookup that pairs an item with its layer and fix. The lists are compared whole,
 * so wording and order both count: changing a sentence in the check means changing it here and in
 * the fix lookup. Most layers come from two small builders, and the history test writes its state
 * to a temporary folder.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "services/export_readiness.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Default options hold no pack sizes, so this warning closes the warning list of nearly every
// summary here. It is absent once pack sizes are given or the campaign pack is not offered.
const QString kSingleWarning =
    "Single export mode only covers one size. Use a campaign pack when you need a full channel set.";
// Expected for a brand-dependent layer while completeness is below 50.
const QString kBrandBlocker =
    "Finish more of your Brand Profile so logo, brand text, and colors are not under-specified.";
// Expected for a brand-dependent layer from 50 up to 79; it takes the place of the blocker, so one
// summary holds one of the two at most.
const QString kBrandWarning =
    "Brand setup is only partially complete, so logos, taglines, or accents may feel inconsistent.";

// The id is made from the name, so two calls with the same name give layers that share an id. The
// repeat test relies on equal names, as the items quote the name and not the id.
LayerModel text(const QString& name, const QString& content) {
  TextObjectModel object;
  object.text = content;
  return LayerModel{"id-" + name, name, {}, true, false, {}, object};
}

// Takes the asset id as a bare string and needs no file behind it, because the cases turn on what
// the id says.
LayerModel image(const QString& name, const QString& asset_id) {
  ImageObjectModel object;
  object.asset_id = asset_id;
  return LayerModel{"id-" + name, name, {}, true, false, {}, object};
}

// A name is set and 100 lies above the limit of 80, so these facts add no brand line and a case
// sees only what its layers cause.
const BrandFacts kCompleteBrand{"Bean There", 100};

// The same kind of placeholder blocks on a layer that stands for the brand and only warns on
// another, so each kind appears once in both roles, with ordinary text as the case that yields
// nothing.
TEST(ExportReadiness, PlaceholdersBlockOnBrandLayersAndWarnElsewhere) {
  struct Case {
    const char* what;
    LayerModel layer;
    QStringList blockers;
    QStringList warnings;
  };
  // The padded "  Your Business Name " must match after trimming, and "hero_PLACEHOLDER.jpg" must
  // match whatever its case.
  const std::vector<Case> cases = {
      {"brand text",
       text("Brand Name", "  Your Business Name "),
       {"Replace placeholder brand text in 'Brand Name'."},
       {}},
      {"offer text",
       text("Offer", "Shop now"),
       {},
       {"Replace placeholder text in 'Offer' before publishing."}},
      {"plain text", text("Headline", "Fresh bread daily"), {}, {}},
      {"placeholder logo",
       image("Logo", "brand_logo_placeholder.png"),
       {"Swap the placeholder logo in 'Logo'."},
       {}},
      {"placeholder photo",
       image("Hero", "hero_PLACEHOLDER.jpg"),
       {},
       {"Replace the placeholder image in 'Hero'."}},
  };
  for (const Case& c : cases) {
    // One layer per call keeps the items of one case from mixing with those of another.
    const ExportReadiness readiness = export_readiness_summary({c.layer}, kCompleteBrand, {});
    EXPECT_EQ(readiness.blockers, c.blockers) << c.what;
    // The single mode warning comes after the layer's own, and list equality would fail if the two
    // changed places.
    EXPECT_EQ(readiness.warnings, c.warnings + QStringList{kSingleWarning}) << c.what;
    EXPECT_EQ(readiness.ready_text, "Single export will create one review-ready file.") << c.what;
  }
}

// With no layers there is nothing else to complain about, so the list holds exactly this one
// blocker.
TEST(ExportReadiness, AnEmptyPageBlocks) {
  const ExportReadiness readiness = export_readiness_summary({}, kCompleteBrand, {});
  EXPECT_EQ(readiness.blockers, QStringList{"Add at least one layer before exporting."});
}

// Pins both sides of each limit: 49 blocks, 50 and 79 warn, 80 is silent. An off-by-one change in
// either comparison breaks one of these rows.
TEST(ExportReadiness, BrandDependentLayersNeedAFilledBrandKit) {
  struct Case {
    LayerModel layer;
    int completeness;
    QStringList blockers;
    QStringList warnings;
  };
  // A layer is brand-dependent by its name or by the placeholder logo's asset id.
  const LayerModel tagline = text("Brand Tagline", "Fresh since 1982");
  // The name "Mark" says nothing about a brand, so only the asset id, matched without regard to
  // case, can make this layer brand-dependent.
  const LayerModel logo = image("Mark", "BRAND_LOGO_PLACEHOLDER.png");
  // The logo row yields two items at completeness 20: the brand blocker because of its asset id,
  // and the general image warning, not the "Swap the placeholder logo" blocker, because of its
  // name. The Headline row stays silent even at 0, since no layer there depends on the brand.
  const std::vector<Case> cases = {
      {tagline, 49, {kBrandBlocker}, {}},
      {tagline, 50, {}, {kBrandWarning}},
      {tagline, 79, {}, {kBrandWarning}},
      {tagline, 80, {}, {}},
      {logo, 20, {kBrandBlocker}, {"Replace the placeholder image in 'Mark'."}},
      {text("Headline", "Fresh"), 0, {}, {}},
  };
  for (const Case& c : cases) {
    // The business name stays filled in, so the warning about a missing name cannot join the
    // expected lists.
    const ExportReadiness readiness = export_readiness_summary({c.layer}, {"Bean There", c.completeness}, {});
    EXPECT_EQ(readiness.blockers, c.blockers) << c.layer.name.toStdString() << " " << c.completeness;
    EXPECT_EQ(readiness.warnings, c.warnings + QStringList{kSingleWarning})
        << c.layer.name.toStdString() << " " << c.completeness;
  }
}

// Covers what the options add by themselves: the layer is plain text, so each warning here comes
// from the format, the pack or the brand name.
TEST(ExportReadiness, OptionsDecideTheFormatWarningAndThePackText) {
  const std::vector<LayerModel> layers = {text("Headline", "Fresh")};
  ExportReadinessOptions jpg;
  // Lower case on purpose: the format has to count as something other than PNG however it is
  // written.
  jpg.format = "jpg";
  jpg.transparent = true;
  EXPECT_EQ(export_readiness_summary(layers, kCompleteBrand, jpg).warnings,
            (QStringList{"Transparent background only applies to PNG exports.", kSingleWarning}));

  // Of the three sizes the blank one is dropped and " Poster " is trimmed, which leaves the 2 that
  // the ready text counts. The JSON names no format, so PNG is filled in, and transparency then
  // causes no warning.
  const ExportReadinessOptions pack = ExportReadinessOptions::of(read_export_pack_options(
      parse_json(std::string_view(R"({"pack_sizes": ["Flyer", " ", " Poster "], "transparent": true})"))));
  EXPECT_EQ(pack.format, "PNG");
  // The empty name warns although completeness is 100 and the layer is not brand-dependent, so
  // that check stands apart from the completeness limits. The single mode warning is gone because
  // the pack has sizes.
  const ExportReadiness readiness = export_readiness_summary(layers, {"", 100}, pack);
  EXPECT_EQ(readiness.ready_text, "Campaign export will create 2 size(s) for review.");
  EXPECT_EQ(readiness.warnings, QStringList{"Business name is missing from the Brand Profile."});
  // A value of the wrong type is refused with an exception; it is not replaced by a default.
  EXPECT_THROW(read_export_pack_options(parse_json(std::string_view(R"({"transparent": []})"))), ValidationError);
}

// Where no campaign pack is offered, neither the warning nor the next steps may point the user to
// one.
TEST(ExportReadiness, NamesOnlyThePacksTheWindowOffers) {
  const std::vector<LayerModel> layers = {text("Headline", "Fresh")};
  ExportReadinessOptions single;
  // Only this flag differs from the default options, so the missing warning below can be put down
  // to it alone.
  single.campaign_pack_offered = false;
  const ExportReadiness readiness = export_readiness_summary(layers, kCompleteBrand, single);
  EXPECT_FALSE(readiness.warnings.contains(kSingleWarning));
  EXPECT_EQ(readiness.ready_text, "Single export will create one review-ready file.");
  // The last argument set to false removes the third next step, so the text has to end with the
  // second one and no trailing line break.
  EXPECT_FALSE(export_success_text("a.png written to /x", readiness, false).contains("First Export Pack"));
  EXPECT_TRUE(export_success_text("a.png written to /x", readiness, false)
                  .endsWith("2. Duplicate or resize the design for another channel"));
}

// Items are compared by their finished text. That text quotes the layer's name, not its content,
// so "shop now" and "Shop Now" on two layers named "Offer" give one line.
TEST(ExportReadiness, RepeatsAreListedOnce) {
  const std::vector<LayerModel> layers = {text("Brand Name", "Brand name"), text("Brand Name", "Brand name"),
                                          text("Offer", "shop now"), text("Offer", "Shop Now")};
  const ExportReadiness readiness = export_readiness_summary(layers, kCompleteBrand, {});
  EXPECT_EQ(readiness.blockers, QStringList{"Replace placeholder brand text in 'Brand Name'."});
  EXPECT_EQ(readiness.warnings,
            (QStringList{"Replace placeholder text in 'Offer' before publishing.", kSingleWarning}));
}

// A family is reported only when the check regards it as missing, and the text names the family
// that is drawn in its place. The expected lines rest on the fonts the test environment provides:
// Lato must be found, and the two made-up names must fall back to the Liberation families.
TEST(ExportReadiness, FamiliesTheMachineLacksWarnWithTheFamilyExportsUse) {
  LayerModel unknown = text("Headline", "Fresh bread daily");
  // The cast returns a pointer into the layer itself, so the assignment changes the layer that is
  // passed on below.
  unknown.as<TextObjectModel>()->font_family = "Nope Sans Display";
  LayerModel installed = text("Body", "Open from 7");
  installed.as<TextObjectModel>()->font_family = "Lato";
  LayerModel stand_in = text("Note", "Ask inside");
  // Not installed under this name is not enough to warn: Helvetica is expected to pass without a
  // line, unlike the made-up families.
  stand_in.as<TextObjectModel>()->font_family = "Helvetica";
  LayerModel styled = text("Price", "Only $4");
  styled.as<TextObjectModel>()->font_family = "Lato";
  // The first run sets no family and so takes the text's Lato; the second sets its own, which the
  // check must find although the text's own family is fine.
  styled.as<TextObjectModel>()->runs = {TextRunModel{"Only ", {}, {}, {}, {}, {}, {}},
                                        TextRunModel{"$4", {}, {}, {}, {}, {}, QString("Gone Serif")}};
  // The unknown layer is passed twice and still gives one line. The lines follow the order in
  // which the families are met, with the single mode warning last.
  const ExportReadiness readiness =
      export_readiness_summary({unknown, installed, stand_in, styled, unknown}, kCompleteBrand, {});
  EXPECT_TRUE(readiness.blockers.isEmpty());
  EXPECT_EQ(readiness.warnings, (QStringList{"Font 'Nope Sans Display' is not installed; exports use 'Liberation Sans'",
                                             "Font 'Gone Serif' is not installed; exports use 'Liberation Serif'",
                                             kSingleWarning}));
}

// A text whose layout would reach too far is drawn cut off: the check says how much shows.
TEST(ExportReadiness, ATextTooLongToLayOutWarnsThatItIsCutOff) {
  // Both layers hold the same 16000 characters in the same width of 780, so only the font size,
  // 400 against 12, decides which one is cut off.
  LayerModel endless = text("Banner", QString(16000, QChar('W')));
  endless.as<TextObjectModel>()->font_size = 400;
  endless.as<TextObjectModel>()->width = 780;
  LayerModel fine = text("Body", QString(16000, QChar('W')));
  fine.as<TextObjectModel>()->font_size = 12;
  fine.as<TextObjectModel>()->width = 780;
  const ExportReadiness readiness = export_readiness_summary({endless, fine}, kCompleteBrand, {});
  // Asserted, not merely expected, because the lines below index into the list. A size of 2 also
  // shows that the small text caused no warning.
  ASSERT_EQ(readiness.warnings.size(), 2);
  // The number of drawn characters is captured and checked as a range, since the exact count
  // depends on the font's measurements. The anchors make sure that nothing else surrounds the
  // sentence.
  const QRegularExpression cut_off(
      "^'Banner' is too long to lay out at its size: only its first (\\d+) of 16000 characters are drawn\\.$");
  const QRegularExpressionMatch match = cut_off.match(readiness.warnings[0]);
  ASSERT_TRUE(match.hasMatch()) << readiness.warnings[0].toStdString();
  EXPECT_GT(match.captured(1).toInt(), 1000);
  EXPECT_LT(match.captured(1).toInt(), 16000);
  EXPECT_EQ(readiness.warnings[1], kSingleWarning);
}

// The settings of a run record the blockers open at its moment, and only those: recorded
// settings run again drop the items of their first run.
TEST(ExportSuccess, SettingsCarryTheItemsOpenWhenTheRunWasMade) {
  // The settings already carry an item from an earlier run, which the result must replace and not
  // extend.
  const Json settings = Json{{"format", "PNG"}, {"open_items", Json::array({"an old item"})}};
  // The braces fill blockers, warnings and ready text in that order; the warning "w" must not
  // reach the recorded items.
  const Json open = with_open_items(settings, {{"Add at least one layer before exporting."}, {"w"}, ""});
  EXPECT_EQ(dump_line(open), dump_line(Json{{"format", "PNG"},
                                            {"open_items", Json::array({"Add at least one layer before exporting."})}}));
  // Without blockers the key is removed altogether, not left as an empty list.
  EXPECT_EQ(dump_line(with_open_items(settings, {{}, {"w"}, ""})), dump_line(Json{{"format", "PNG"}}));
  // A Json without a value comes back as an empty object, so a caller can go on adding keys to it.
  EXPECT_EQ(with_open_items(Json(), {}), Json::object());
}

// Compares the complete text, so line breaks and numbering are fixed along with the wording.
TEST(ExportSuccess, TextSummarisesTheOutputsAndShowsAtMostThreeWarnings) {
  ExportReadiness readiness;
  readiness.ready_text = "Single export will create one review-ready file.";
  // Five warnings against a limit of three: w4 and w5 are dropped without a note that more exist.
  readiness.warnings = {"w1", "w2", "w3", "w4", "w5"};
  // Called without the last argument, whose default keeps the step about the First Export Pack.
  EXPECT_EQ(export_success_text("4 files written to /x", readiness),
            "Your export is ready for review.\n4 files written to /x\n\n"
            "Readiness summary:\nSingle export will create one review-ready file.\n"
            "Warning: w1\nWarning: w2\nWarning: w3\n\n"
            "Next steps:\n1. Review the exported file or folder\n"
            "2. Duplicate or resize the design for another channel\n"
            "3. Use First Export Pack when you want a full multi-format set");
}

// The line names the folder that holds every output, subfolders of a pack included.
TEST(ExportSuccess, SummaryNamesTheCountAndTheFolderHoldingEveryOutput) {
  struct Case {
    QStringList outputs;
    bool pack;
    QString summary;
  };
  // The folder is shared by whole path parts: "/x/packs/post" and "/x/pack" have "/x" in common,
  // not "/x/pack". A pack counts sizes, with the singular for one, while a single output outside a
  // pack is given by its file name. Files with no folder in common end at the root.
  const Case cases[] = {
      {{"/x/packs/a.png", "/x/packs/b.png"}, true, "2 sizes written to /x/packs"},
      {{"/x/packs/post/a.png", "/x/packs/story/b.png", "/x/packs/c.png"}, true, "3 sizes written to /x/packs"},
      {{"/x/packs/post/a.png", "/x/pack/b.png"}, true, "2 sizes written to /x"},
      {{"/x/packs/a.png"}, true, "1 size written to /x/packs"},
      {{"/x/out/Sale.pdf"}, false, "Sale.pdf written to /x/out"},
      {{"/a/one.png", "/b/two.png"}, false, "2 files written to /"},
  };
  for (const Case& c : cases) EXPECT_EQ(written_summary(c.outputs, c.pack), c.summary) << c.outputs.join(", ").toStdString();
  // No outputs give an empty folder and no failure.
  EXPECT_EQ(outputs_folder({}), "");
}

// The suffix is put in upper case but not normalised, so "jpeg" becomes "JPEG" and not "JPG". An
// empty list or a name without a suffix falls back to PNG.
TEST(ExportSuccess, FormatComesFromTheFirstOutput) {
  EXPECT_EQ(format_of_outputs({"/x/a.jpeg", "/x/b.png"}), "JPEG");
  EXPECT_EQ(format_of_outputs({"/x/print.pdf"}), "PDF");
  EXPECT_EQ(format_of_outputs({}), "PNG");
  EXPECT_EQ(format_of_outputs({"/x/noext"}), "PNG");
}

TEST(ExportSuccess, RecordsTheRunUnderTheLastBrandTemplate) {
  // Declared before the store and the service, so it is destroyed after them and its folder
  // outlives both.
  test::TempDir dir;
  SettingsStore settings(dir.file("settings.json"));
  CampaignStateService campaigns(settings);
  // Must come before the export: the run is counted under the template started last, and the
  // export call itself names no template.
  campaigns.record_template_start("flash_sale_square", "Flash Sale");

  Json settings_payload = Json::object();
  settings_payload["format"] = "PNG";
  settings_payload["transparent"] = true;
  record_export_run(campaigns, "Spring Sale", {"/out/a.png"}, "/p/Spring Sale.maquetra", settings_payload);
  const OnboardingProgress progress = campaigns.load_onboarding();
  // Asserted because back() on an empty vector is undefined.
  ASSERT_EQ(progress.export_history.size(), 1u);
  const ExportHistoryEntry& entry = progress.export_history.back();
  EXPECT_EQ(entry.project_name, "Spring Sale");
  EXPECT_EQ(entry.project_path, "/p/Spring Sale.maquetra");
  EXPECT_EQ(entry.outputs, QStringList{"/out/a.png"});
  EXPECT_EQ(entry.export_settings, settings_payload);
  // The fallback of 0 turns a missing entry into a failed comparison.
  EXPECT_EQ(value_or(progress.template_export_counts, QString("flash_sale_square"), 0), 1);
}

}  // namespace
}  // namespace maquetra

namespace maquetra {
namespace {

// Each item to fix names the layer it quotes, the longest name winning over a name that
// is part of it; an item naming no layer names none. Each carries what fixes it.
TEST(ExportReadiness, ItemsNameTheLayerTheyQuoteAndTheirFix) {
  // Sets only id and name, which is enough for the match, as the items carry nothing but text.
  const auto layer = [](const QString& id, const QString& name) {
    LayerModel l;
    l.id = id;
    l.name = name;
    return l;
  };
  ExportReadiness readiness;
  readiness.blockers = {"Replace placeholder brand text in 'Brand Name'."};
  readiness.warnings = {"Replace the placeholder image in 'Hero'.", "Business name is missing from the Brand Profile."};
  // "Name" is listed before "Brand Name" and also occurs in the blocker's text, so taking the
  // first layer that fits would give "n" in place of "bn".
  const std::vector<ReadinessItem> items =
      readiness_items(readiness, {layer("n", "Name"), layer("bn", "Brand Name"), layer("h", "Hero")});
  using enum ReadinessFix;
  // Blockers come before warnings and carry true in the second field. The third is the layer's id,
  // left empty when the text quotes no layer.
  EXPECT_EQ(items, (std::vector<ReadinessItem>{
                       {"Replace placeholder brand text in 'Brand Name'.", true, "bn", ApplyBrandAssets},
                       {"Replace the placeholder image in 'Hero'.", false, "h", SelectLayer},
                       {"Business name is missing from the Brand Profile.", false, "", BrandProfile}}));
}

// Every text the check writes leads to its fix; texts that only the user can judge lead to
// none, and so does a text the check never writes.
TEST(ExportReadiness, EveryTextOfTheCheckHasItsFix) {
  // Sets up one layer for each kind of item, so that a single summary brings out nearly the whole
  // set of texts.
  LayerModel font = text("Headline", "Fresh");
  font.as<TextObjectModel>()->font_family = "Nope Sans Display";
  const std::vector<LayerModel> layers = {font,
                                          text("Brand Name", "Your Business Name"),
                                          text("Offer", "Shop now"),
                                          image("Logo", "brand_logo_placeholder.png"),
                                          image("Hero", "placeholder.png")};
  ExportReadinessOptions jpg;
  jpg.format = "JPG";
  jpg.transparent = true;
  // A completeness of 10 brings the brand blocker and the empty name brings its own warning.
  ExportReadiness readiness = export_readiness_summary(layers, {"", 10}, jpg);
  // The blocker for an empty page cannot arise together with layers, so it is taken from a second
  // summary.
  readiness.blockers += export_readiness_summary({}, kCompleteBrand, {}).blockers;
  // Added by hand because completeness 10 already gave the blocker that excludes this warning.
  readiness.warnings << kBrandWarning;
  using enum ReadinessFix;
  // The order is part of the check. The warning for 'Offer' comes before the one for the font
  // although the font's layer is first on the page, so warnings are grouped by kind before they
  // follow the layers.
  const std::vector<std::pair<QString, ReadinessFix>> expected = {
      {"Replace placeholder brand text in 'Brand Name'.", ApplyBrandAssets},
      {"Swap the placeholder logo in 'Logo'.", ApplyBrandAssets},
      {kBrandBlocker, BrandProfile},
      {"Add at least one layer before exporting.", AddLayer},
      {"Replace placeholder text in 'Offer' before publishing.", SelectLayer},
      {"Font 'Nope Sans Display' is not installed; exports use 'Liberation Sans'", None},
      {"Replace the placeholder image in 'Hero'.", SelectLayer},
      {"Business name is missing from the Brand Profile.", BrandProfile},
      {"Transparent background only applies to PNG exports.", None},
      {kSingleWarning, None},
      {kBrandWarning, BrandProfile},
  };
  std::vector<std::pair<QString, ReadinessFix>> found;
  for (const QString& line : readiness.blockers + readiness.warnings) found.emplace_back(line, readiness_fix(line));
  EXPECT_EQ(found, expected) << "placeholder text leads the warnings";
  // The whole text has to match: a known sentence with more words behind it leads to no fix.
  EXPECT_EQ(readiness_fix("Add at least one layer before exporting. Now."), None);
  EXPECT_EQ(readiness_fix_label(BrandProfile), "Review Brand Setup");
  EXPECT_EQ(readiness_fix_label(None), "");
}

}  // namespace
}  // namespace maquetra
