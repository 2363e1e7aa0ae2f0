/*
 * Checks the marketing texts built from a brand profile, a style preset and an objective. The
 * first tests compare the single builders with full expected strings, then the longer packs that
 * are assembled from the same pieces. The CopySuggestion tests follow what is written into a
 * layer: copy_suggestion returns the options to show, the candidates to try in order and a note,
 * time words are matched to the page's texts, and copy_report describes the outcome. Nothing here
 * touches a real page, so fitting results are passed in by hand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "services/copy_assistant.h"

namespace maquetra {
namespace {

// Shared by every context here. Its look, palette, lighting and aspect ratio are distinctive
// phrases, so each can be recognised in the expected prompts.
const StylePreset kPreset{"bold", "Bold Promo", "bold flat graphic", "navy and orange", "soft daylight", "4:5", ""};

// Name, type and objective vary between tests; colours and preset stay fixed, so a difference
// between two texts comes from one of the three arguments.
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

// Turns a list into one string with visible borders between options, so bundles fit the same table
// as single texts and a failure prints readably.
QString joined(const QStringList& options) { return options.join(" || "); }

// The tool member is just a label for failure messages; build is what gets called.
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
  const Tool headline = headline_suggestion;
  const Tool cue = style_cue;
  const Tool cta = cta_suggestion;
  // The bundles return lists, so they are wrapped to match the Tool signature; the other builders
  // are stored directly.
  const Tool headlines = [](const CopyContext& c) { return joined(headline_bundle(c)); };
  const Tool ctas = [](const CopyContext& c) { return joined(cta_bundle(c)); };
  const Tool palette = palette_direction;
  const Tool campaign = campaign_prompt;
  const Tool background = product_background_prompt;

  // Type and objective act on different parts. The tone changes from clear and direct to energetic
  // and challenge-led with the type alone, while the single call to action for menu special stays
  // Order Tonight even for a fitness brand.
  const std::vector<Case> cases = {
      {"general", "sale promo", "headline", headline, "Luna Cafe: This Week's Best Offer"},
      {"general", "menu special", "headline", headline, "Tonight's Featured Special at Luna Cafe"},
      {"fitness", "menu special", "headline", headline, "Tonight's Featured Special at Luna Cafe"},
      {"general", "sale promo", "style cue", cue, "Style cue: Bold Promo | Tone: clear and direct"},
      {"fitness", "sale promo", "style cue", cue,
       "Style cue: Bold Promo | Tone: energetic and challenge-led"},
      {"general", "sale promo", "cta", cta, "Shop the Offer"},
      {"fitness", "menu special", "cta", cta, "Order Tonight"},
      {"general", "menu special", "headline bundle", headlines,
       "Tonight's Featured Special at Luna Cafe || Fresh From Luna Cafe: Tonight's Menu Pick || Your Next "
       "Favorite "
       "Plate Is Ready at Luna Cafe"},
      {"fitness", "sale promo", "headline bundle", headlines,
       "Join Luna Cafe's Next Challenge || Train With Luna Cafe This Month || Reset Your Routine With Luna "
       "Cafe"},
      {"general", "sale promo", "cta bundle", ctas, "Shop the Offer || Claim This Deal || Save Your Spot"},
      {"fitness", "menu special", "cta bundle", ctas,
       "Join the Challenge || Start Training || Save Your Spot"},
      {"general", "menu special", "palette", palette,
       "Primary #112233 | Secondary #445566 | Accent #778899\nRecommended treatment for menu special: navy "
       "and "
       "orange"},
      {"fitness", "sale promo", "campaign prompt", campaign,
       "Create a sale promo campaign visual for Luna Cafe in the fitness niche. Use a bold flat graphic "
       "look, soft "
       "daylight, and navy and orange. Use visuals such as high-energy training scene, athletic portrait, or "
       "class "
       "environment with strong motion and clean branding space. Keep the composition clean, branded, and "
       "channel-ready for 4:5."},
      {"general", "menu special", "background prompt", background,
       "Generate a menu special background scene for Luna Cafe in the general business niche with bold flat "
       "graphic, soft daylight, and a palette of navy and orange. Visual direction: clean branded scene with "
       "flexible product or service composition. Avoid clutter, text artifacts, and keep space for CTA "
       "copy."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.build(context("Luna Cafe", c.type, c.objective)), c.expected)
        << c.type << " / " << c.objective << " / " << c.tool;
  }
}

TEST(CopyAssistant, CopyPackAndNicheKitAreSectionsOfTheBundles) {
  const CopyContext fitness = context("Luna Cafe", "fitness", "menu special");
  // The pack's headline is the first of the fitness bundle, not the single suggestion, which would
  // be Tonight's Featured Special at Luna Cafe. Support Copy follows the objective, the niche
  // notes follow the type, and a blank line separates the sections.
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
  EXPECT_TRUE(
      kit.startsWith("Headline Options\n1. Luna Cafe: This Week's Best Offer\n2. Save Bigger With Luna "
                     "Cafe This Week\n"))
      << kit.toStdString();
  EXPECT_TRUE(kit.contains("\n\nCTA Options\n1. Shop the Offer\n2. Claim This Deal\n3. Save Your Spot\n\n"));
  // Compared with the builders' own output: the wording is pinned in the table above, and this
  // test checks that the kit embeds it unchanged as a section of its own.
  EXPECT_TRUE(kit.contains("\n\nVisual Prompt\n" + product_background_prompt(general) + "\n\n"));
  EXPECT_TRUE(kit.contains("\n\nCampaign Prompt\n" + campaign_prompt(general) + "\n\n"));
  EXPECT_TRUE(kit.endsWith("\n\nExport Intent\nExport as a multi-size niche campaign set."));
  // Fitness has its own export advice, while the general type ends with the generic sentence.
  EXPECT_TRUE(niche_asset_kit(fitness).endsWith(
      "Export Intent\nExport as Instagram Story + Instagram Post + Email Header for class and challenge cadence."));
}

TEST(CopyAssistant, BlankNameEmptyObjectiveAndUnknownTypeFallBack) {
  const CopyContext blank = context("", "", "");
  // The replacement for a missing name depends on the sentence: Your Business in a headline, the
  // brand in the campaign prompt, this brand in the background prompt. The objective falls back to
  // sale promo.
  EXPECT_EQ(headline_suggestion(blank), "Your Business: This Week's Best Offer");
  EXPECT_TRUE(campaign_prompt(blank).startsWith(
      "Create a sale promo campaign visual for the brand in the general business niche."));
  EXPECT_TRUE(product_background_prompt(blank).startsWith("Generate a sale promo background scene for this brand "));

  // With no options of its own, the type is labelled general business and its calls to action
  // follow the objective, here event promo.
  const CopyContext bakery = context("Crumbs", "bakery", "event promo");
  EXPECT_EQ(business_label("bakery"), "general business");
  EXPECT_TRUE(campaign_copy_pack(bakery).endsWith("Business Type\ngeneral business"));
  EXPECT_EQ(cta_bundle(bakery), (QStringList{"Reserve Your Spot", "Get Tickets", "RSVP Today"}));
}

// What the headline and call-to-action tools write into a layer is customer-facing text
// only: one line, no style cue, no tone; the cue goes with the headline tools as a note.
TEST(CopySuggestion, WritesOnlyCustomerFacingText) {
  for (const char* type : {"general", "fitness", "real_estate"}) {
    // Looping over COPY_OBJECTIVES brings a newly added objective under these rules without a
    // change here.
    for (const QString& objective : COPY_OBJECTIVES) {
      for (const CopyTool tool :
           {CopyTool::Headline, CopyTool::HeadlineBundle, CopyTool::Cta, CopyTool::CtaBundle}) {
        // No page texts are passed, so the time words stay as written.
        const CopySuggestion suggestion = copy_suggestion(tool, context("Luna Cafe", type, objective), {});
        const bool headline = tool == CopyTool::Headline || tool == CopyTool::HeadlineBundle;
        SCOPED_TRACE(
            QStringLiteral("%1 / %2 / %3").arg(type, objective).arg(static_cast<int>(tool)).toStdString());
        // The comparison is grouped before the question mark: the two single tools give one
        // option, the bundles three. ASSERT also protects the call to first() on the options
        // below.
        ASSERT_EQ(suggestion.options.size(), tool == CopyTool::Headline || tool == CopyTool::Cta ? 1 : 3);
        // The suggestion itself is tried before a shorter form.
        EXPECT_EQ(suggestion.candidates.first(), suggestion.options.first());
        for (const QString& text : suggestion.options + suggestion.candidates) {
          EXPECT_FALSE(text.contains("Style cue") || text.contains("Tone:") || text.contains('\n'))
              << text.toStdString();
          EXPECT_FALSE(text.trimmed().isEmpty());
        }
        // Call-to-action tools carry no note, so the cue appears with headlines alone.
        EXPECT_EQ(suggestion.note, headline ? style_cue(context("Luna Cafe", type, objective)) : QString());
      }
    }
  }
}

// When option 1 does not fit, the nearest shorter texts are tried: its form without the
// business-name phrase, then the other options and their short forms, longest first.
TEST(CopySuggestion, OffersShorterFormsLongestFirst) {
  // In the sale promo case option 1 has 40 characters. Save Bigger With Harbor Bean Cafe This Week
  // has 43 and the full third option also 40, so neither is listed; their short forms, 21 and 18
  // characters long, are. The short form of option 1 comes second even when another candidate is
  // longer, as the menu special case shows with 26 before 33.
  const struct {
    CopyTool tool;
    const char* objective;
    QStringList candidates;
  } cases[] = {
      {CopyTool::Headline,
       "menu special",
       {"Tonight's Featured Special at Harbor Bean Cafe", "Tonight's Featured Special",
        "Your Next Favorite Plate Is Ready", "Fresh: Tonight's Menu Pick"}},
      {CopyTool::HeadlineBundle,
       "sale promo",
       {"Harbor Bean Cafe: This Week's Best Offer", "This Week's Best Offer", "Save Bigger This Week",
        "Limited-Time Picks"}},
      {CopyTool::Cta, "product highlight", {"See the Details"}},
      {CopyTool::CtaBundle, "service offer", {"Book Your Session", "Start Your Quote", "Schedule Today"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        joined(copy_suggestion(c.tool, context("Harbor Bean Cafe", "general", c.objective), {}).candidates)
            .toStdString(),
        joined(c.candidates).toStdString());
  }
  // "Start With {brand}" keeps its object: no short form of it.
  const QStringList home =
      copy_suggestion(CopyTool::HeadlineBundle, context("Fix It", "home_services", ""), {}).candidates;
  // Dropping the name phrase from such an option would leave the bare word Start.
  for (const QString& candidate : home) EXPECT_FALSE(candidate.endsWith("Start")) << candidate.toStdString();
}

// Time words of a suggestion follow the page's own times and time words.
TEST(CopySuggestion, TimeWordsAgreeWithThePage) {
  // Tonight becomes Today, and Night or Morning becomes Day, when the page names only another part
  // of the day. A range ending at 5 PM still counts as daytime, one ending at 9 PM reaches the
  // evening and keeps Tonight. Letters inside a word, as in AMAZING, or a phone number must not be
  // taken for a time.
  const struct {
    const char* suggestion;
    QStringList page;
    const char* agreed;
  } cases[] = {
      {"Tonight's Featured Special at Harbor Bean Cafe",
       {"Served 7–11 AM"},
       "Today's Featured Special at Harbor Bean Cafe"},
      {"Order Tonight", {"Mon–Fri · 11 AM – 4 PM · dine in"}, "Order Today"},
      {"Order Tonight", {"Open daily 7 AM – 5 PM"}, "Order Today"},  // open until 5: still the day
      {"Order Tonight", {"Brunch 11:30am to 2pm"}, "Order Today"},
      {"Plan Your Night Around Crumbs", {"Baked every morning"}, "Plan Your Day Around Crumbs"},
      {"Fresh From Luna: Tonight's Menu Pick", {"Lunch 12–3 PM"}, "Fresh From Luna: Today's Menu Pick"},
      {"Order Tonight", {"Doors 7 PM · music till late"}, "Order Tonight"},
      {"Order Tonight", {"Open 7 AM – 9 PM"}, "Order Tonight"},  // the evening too
      {"Order Tonight", {"Dinner from six"}, "Order Tonight"},
      {"Order Tonight", {"Call 555 1234", "AMAZING deals"}, "Order Tonight"},  // no time named
      {"Order Tonight", {}, "Order Tonight"},
      {"Good Morning Deals", {"Doors 8 PM"}, "Good Day Deals"},
      {"Good Morning Deals", {"7–11 AM"}, "Good Morning Deals"},
  };
  for (const auto& c : cases) {
    // A page without a recognised time leaves the suggestion untouched, so the rewrite needs
    // evidence from the page.
    EXPECT_EQ(agree_with_page_times(c.suggestion, c.page), c.agreed)
        << c.suggestion << " / " << c.page.join(" | ").toStdString();
  }
  // The tools apply it to every option and candidate.
  const CopySuggestion ctas =
      copy_suggestion(CopyTool::CtaBundle, context("Luna", "general", "menu special"), {"Served 7–11 AM"});
  // Two options change with the morning hours; the third names no time and stays.
  EXPECT_EQ(joined(ctas.options).toStdString(), "Order Today || See Today's Special || Plan Your Meal");
}

TEST(CopySuggestion, FittedSizesAndTheReport) {
  // The results agree with seven tenths of the designed size, rounded, and a floor of 8: 47 gives
  // 32.9 and so 33, 20 gives 14, and 9 would give 6.3 but stops at 8.
  EXPECT_EQ(minimum_fitted_font_size(47), 33);
  EXPECT_EQ(minimum_fitted_font_size(20), 14);
  EXPECT_EQ(minimum_fitted_font_size(9), 8);

  const CopySuggestion bundle =
      copy_suggestion(CopyTool::HeadlineBundle, context("Luna", "general", "sale promo"), {});
  // The written text differs from option 1 and 40 differs from 47, so the report explains both the
  // shorter form and the smaller size before it lists options and cue.
  const QString shortened = copy_report(bundle, "Headline", 47, AppliedCopy{"This Week's Best Offer", 40});
  EXPECT_EQ(shortened,
            "Written into \u201CHeadline\u201D: This Week's Best Offer\n"
            "\u201CLuna: This Week's Best Offer\u201D did not fit the box, so a shorter form was written.\n"
            "Set at 40 px instead of 47 px to fit the box.\n\n"
            "Options:\n1. Luna: This Week's Best Offer\n2. Save Bigger With Luna This Week\n3. Limited-Time "
            "Picks From Luna\n\n"
            "Style cue: Bold Promo | Tone: clear and direct");
  const CopySuggestion cta = copy_suggestion(CopyTool::Cta, context("Luna", "general", "sale promo"), {});
  // The first option at its designed size needs no explanation, and a single option is not listed
  // again: one line remains.
  EXPECT_EQ(copy_report(cta, "Button", 20, AppliedCopy{"Shop the Offer", 20}),
            "Written into \u201CButton\u201D: Shop the Offer");
  // With no layer chosen, the option is listed even though there is just one, since the user has
  // nowhere else to read it.
  EXPECT_EQ(copy_report(cta, "", 0, std::nullopt),
            "Select a text layer to write the suggestion into it.\n\nOptions:\n1. Shop the Offer");
  EXPECT_TRUE(
      copy_report(cta, "Button", 20, std::nullopt)
          .startsWith("No suggestion fits \u201CButton\u201D at 14 px or more, so nothing was written."));
}

}  // namespace
}  // namespace maquetra
