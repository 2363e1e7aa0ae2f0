/*
 * These tests pin the exact marketing texts built from a brand profile, a style preset and an
 * objective. One shared preset and a small context builder feed a table that runs the single
 * suggestions, bundles and prompts. Later tests check how those pieces are assembled into a copy
 * pack and an asset kit, which values stand in for blank input, and how option lists are cleaned
 * and numbered. The functions are called with a context or a list and keep no state in view here,
 * so the tests do not depend on order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "services/copy_assistant.h"

namespace maquetra {
namespace {

// The expected texts quote these values word for word: the label in the style cue, then the look,
// the palette, the light and the format. Editing one here means editing the strings below.
const StylePreset kPreset{"bold", "Bold Promo", "bold flat graphic", "navy and orange", "soft daylight", "4:5", ""};

// The varying parts are parameters and the colours are fixed, since the palette text quotes them.
// Other profile fields keep their defaults.
CopyContext context(const QString& business_name, const QString& business_type, const QString& objective) {
  BrandProfile profile;
  profile.business_name = business_name;
  profile.business_type = business_type;
  profile.primary_color = "#112233";
  profile.secondary_color = "#445566";
  profile.accent_color = "#778899";
  return CopyContext{profile, kPreset, objective};
}

using Tool = std::function<QString(const CopyContext&)>;

// Flattens a bundle into one string so that it fits the same table as the single texts. The
// separator differs from the newline and the " | " that occur inside a headline, so the option
// borders stay visible.
QString joined(const QStringList& options) { return options.join(" || "); }

// The tool name is there for the failure message; the function that really runs is in build.
struct Case {
  const char* type;
  const char* objective;
  const char* tool;
  Tool build;
  QString expected;
};

// Two objectives and two business types (one with its own options, one without) through
// every assistant text; a fitness brand's bundles take the fitness rows while its single
// suggestions keep the objective's.
TEST(CopyAssistant, EveryToolForTwoObjectivesAndTwoBusinessTypes) {
  // The tone in the cue follows the business type and not the objective, so one string per type
  // serves both objectives.
  const QString general_cue = "Style cue: Bold Promo | Tone: clear and direct";
  const QString fitness_cue = "Style cue: Bold Promo | Tone: energetic and challenge-led";
  const Tool headline = headline_suggestion;
  const Tool cta = cta_suggestion;
  // The bundle functions return lists, so a lambda joins them to match the signature that the
  // table needs.
  const Tool headlines = [](const CopyContext& c) { return joined(headline_bundle(c)); };
  const Tool ctas = [](const CopyContext& c) { return joined(cta_bundle(c)); };
  const Tool palette = palette_direction;
  const Tool campaign = campaign_prompt;
  const Tool background = product_background_prompt;

  // A general brand's bundle starts with the same text as the single suggestion, for example "Shop
  // the Offer" followed by two alternatives. For fitness the two differ: the single call to action
  // for a menu special is "Order Tonight", but its bundle starts with "Join the Challenge".
  const std::vector<Case> cases = {
      {"general", "sale promo", "headline", headline, "Luna Cafe: This Week's Best Offer\n" + general_cue},
      {"general", "menu special", "headline", headline, "Tonight's Featured Special at Luna Cafe\n" + general_cue},
      {"fitness", "menu special", "headline", headline, "Tonight's Featured Special at Luna Cafe\n" + fitness_cue},
      {"fitness", "sale promo", "headline", headline, "Luna Cafe: This Week's Best Offer\n" + fitness_cue},
      {"general", "sale promo", "cta", cta, "Shop the Offer"},
      {"fitness", "menu special", "cta", cta, "Order Tonight"},
      {"general", "menu special", "headline bundle", headlines,
       "Tonight's Featured Special at Luna Cafe\n" + general_cue + " || Fresh From Luna Cafe: Tonight's Menu Pick\n" +
           general_cue + " || Your Next Favorite Plate Is Ready at Luna Cafe\n" + general_cue},
      {"fitness", "sale promo", "headline bundle", headlines,
       "Join Luna Cafe's Next Challenge\n" + fitness_cue + " || Train With Luna Cafe This Month\n" + fitness_cue +
           " || Reset Your Routine With Luna Cafe\n" + fitness_cue},
      {"general", "sale promo", "cta bundle", ctas, "Shop the Offer || Claim This Deal || Save Your Spot"},
      {"fitness", "menu special", "cta bundle", ctas, "Join the Challenge || Start Training || Save Your Spot"},
      {"general", "menu special", "palette", palette,
       "Primary #112233 | Secondary #445566 | Accent #778899\nRecommended treatment for menu special: navy and "
       "orange"},
      {"fitness", "sale promo", "campaign prompt", campaign,
       "Create a sale promo campaign visual for Luna Cafe in the fitness niche. Use a bold flat graphic look, soft "
       "daylight, and navy and orange. Use visuals such as high-energy training scene, athletic portrait, or class "
       "environment with strong motion and clean branding space. Keep the composition clean, branded, and "
       "channel-ready for 4:5."},
      {"general", "menu special", "background prompt", background,
       "Generate a menu special background scene for Luna Cafe in the general business niche with bold flat "
       "graphic, soft daylight, and a palette of navy and orange. Visual direction: clean branded scene with "
       "flexible product or service composition. Avoid clutter, text artifacts, and keep space for CTA copy."},
  };
  for (const Case& c : cases) {
    // A non-fatal check lets the remaining rows run after a mismatch, and the appended labels tell
    // which row failed.
    EXPECT_EQ(c.build(context("Luna Cafe", c.type, c.objective)), c.expected)
        << c.type << " / " << c.objective << " / " << c.tool;
  }
}

TEST(CopyAssistant, CopyPackAndNicheKitAreSectionsOfTheBundles) {
  // Fitness with a menu special mixes both sources on purpose: the headline, notes and calls to
  // action come from the business type, while the support copy about the dish comes from the
  // objective.
  const CopyContext fitness = context("Luna Cafe", "fitness", "menu special");
  // The pack uses just the first headline of the bundle but lists all three calls to action. A
  // blank line separates sections and a single newline separates lines within one, so the line
  // breaks are part of the expected result.
  EXPECT_EQ(campaign_copy_pack(fitness),
            "Headline\nJoin Luna Cafe's Next Challenge\nStyle cue: Bold Promo | Tone: energetic and challenge-led\n\n"
            "Support Copy\n- Lead with the dish name, then one appetite-building detail.\n"
            "- Keep timing and order info short and visible.\n\n"
            "Niche Copy Notes\n- Lead with the transformation or challenge promise.\n"
            "- Keep timing and join-now urgency visible.\n\n"
            "CTA Options\n1. Join the Challenge\n2. Start Training\n3. Save Your Spot\n\n"
            "Style Direction\nBold Promo | bold flat graphic | navy and orange\n\n"
            "Brand\nLuna Cafe\n\nBusiness Type\nfitness");

  const CopyContext general = context("Luna Cafe", "general", "sale promo");
  const QString kit = niche_asset_kit(general);
  EXPECT_TRUE(kit.startsWith("Headline Options\n1. Luna Cafe: This Week's Best Offer\nStyle cue: "))
      << kit.toStdString();
  // The blank lines on both sides show that this is a whole section with exactly these three
  // options, not a fragment of a longer list.
  EXPECT_TRUE(kit.contains("\n\nCTA Options\n1. Shop the Offer\n2. Claim This Deal\n3. Save Your Spot\n\n"));
  // The expected text is built with the prompt function itself, so this checks the embedding; the
  // wording is pinned by the table test.
  EXPECT_TRUE(kit.contains("\n\nVisual Prompt\n" + product_background_prompt(general) + "\n\n"));
  EXPECT_TRUE(kit.contains("\n\nCampaign Prompt\n" + campaign_prompt(general) + "\n\n"));
  EXPECT_TRUE(kit.endsWith("\n\nExport Intent\nExport as a multi-size niche campaign set."));
  // Fitness has its own export text, while the general brand above gets the generic one.
  EXPECT_TRUE(niche_asset_kit(fitness).endsWith(
      "Export Intent\nExport as Instagram Story + Instagram Post + Email Header for class and challenge cadence."));
}

TEST(CopyAssistant, BlankNameEmptyObjectiveAndUnknownTypeFallBack) {
  // The missing name is filled in differently by each text: "Your Business" in the headline, "the
  // brand" in the campaign prompt and "this brand" in the background prompt. An empty objective
  // acts as "sale promo" and an empty type as general business.
  const CopyContext blank = context("", "", "");
  EXPECT_TRUE(headline_suggestion(blank).startsWith("Your Business: This Week's Best Offer\n"));
  EXPECT_TRUE(campaign_prompt(blank).startsWith(
      "Create a sale promo campaign visual for the brand in the general business niche."));
  EXPECT_TRUE(product_background_prompt(blank).startsWith("Generate a sale promo background scene for this brand "));

  // This type is not blank but unknown. It gets the general label, and its calls to action come
  // from the event promo objective.
  const CopyContext bakery = context("Crumbs", "bakery", "event promo");
  EXPECT_EQ(business_label("bakery"), "general business");
  EXPECT_TRUE(campaign_copy_pack(bakery).endsWith("Business Type\ngeneral business"));
  EXPECT_EQ(cta_bundle(bakery), (QStringList{"Reserve Your Spot", "Get Tickets", "RSVP Today"}));
}

TEST(CopyAssistant, BundleMessageListsTheStrippedOptions) {
  // Options are trimmed, and those that are empty or just spaces are dropped. Numbering happens
  // after that, so "Two" is fourth in the input but becomes option 2 in the message.
  const QStringList options = bundle_options({"  One ", "", "   ", "Two"});
  EXPECT_EQ(options, (QStringList{"One", "Two"}));
  EXPECT_EQ(bundle_message(options),
            "Applied option 1 to the selected text layer when possible.\n\nOption 1. One\n\nOption 2. Two");
}

}  // namespace
}  // namespace maquetra
