/*
 * Builds marketing copy and image prompts from fixed tables, chosen by the campaign objective and
 * the business type. raw_options picks a row with “{brand}” still unfilled, with_brand fills it,
 * and the public functions return the result alone or laid out in headed sections. copy_suggestion
 * goes further: it fits the wording to the times of day named on the page and lists ever shorter
 * forms to try when the first does not fit its box. copy_report then words the outcome for the
 * user. The tables are constant and the functions keep no other state, so they can be called in
 * any order.
 */
#include "services/copy_assistant.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace maquetra {

// These texts are the keys of the three objective tables below. An objective added here without
// rows there would read the “sale promo” rows, while the prompts would still name it.
const QStringList COPY_OBJECTIVES = {"sale promo",   "product launch",    "menu special", "event promo",
                                     "trust builder", "product highlight", "service offer"};

const QStringList AI_TOOL_NAMES = {"Remove Background",
                                   "Generate Image",
                                   "Upscale Image",
                                   "Suggest Palette",
                                   "Suggest Headline",
                                   "Suggest Headline Bundle",
                                   "Suggest CTA",
                                   "Suggest CTA Bundle",
                                   "Suggest Campaign Copy Pack",
                                   "Suggest Niche Asset Kit",
                                   "Suggest Campaign Prompt",
                                   "Suggest Product Background"};

namespace {

// The fallback row in objective_row, so it must stay a key of the objective tables: without it an
// unknown objective would give an empty list, and headline_suggestion takes first() of that.
const QString kDefaultObjective = QStringLiteral("sale promo");
// Must stay a key of business_contexts, where business_context dereferences it without a check. It
// has no row among the business headlines and CTAs, so bundles for it use the objective's rows.
const QString kGeneralType = QStringLiteral("general");

// What a business type adds to the texts: the tone goes into the style cue, the visuals into both
// prompts, and the support lines into the copy pack and the asset kit. The table below fills the
// fields by position, so their order matters.
struct BusinessContext {
  QString label;
  QString headline_tone;
  QStringList support_lines;
  QString visuals;
};

// Built on the first call and kept until the program ends, which lets business_context hand out
// references into it.
const QMap<QString, BusinessContext>& business_contexts() {
  static const QMap<QString, BusinessContext> contexts = {
      {"general",
       {"general business",
        "clear and direct",
        {"Lead with the offer.", "Keep the copy quick and outcome-focused."},
        "clean branded scene with flexible product or service composition"}},
      {"real_estate",
       {"real estate",
        "local, premium, and tour-ready",
        {"Lead with the property or event hook.", "Mention location, timing, or buyer value fast."},
        "bright exterior or interior property scene with curb appeal, clean lines, and open-house-ready staging"}},
      {"fitness",
       {"fitness",
        "energetic and challenge-led",
        {"Lead with the transformation or challenge promise.", "Keep timing and join-now urgency visible."},
        "high-energy training scene, athletic portrait, or class environment with strong motion and clean "
        "branding space"}},
      {"beauty_salon",
       {"beauty and salon",
        "polished, personal, and booking-ready",
        {"Lead with the service result or seasonal refresh.", "Keep the booking action soft but clear."},
        "beauty close-up, salon chair scene, or polished service result image with soft premium styling"}},
      {"home_services",
       {"home services",
        "trust-first and response-oriented",
        {"Lead with speed, trust, or local availability.", "Use copy that reduces risk for the homeowner."},
        "local technician scene, branded service van, tools-in-context image, or clean residential repair "
        "setting"}},
      {"professional_services",
       {"professional services",
        "calm, credible, and expertise-led",
        {"Lead with proof, clarity, or authority.", "Keep supporting copy specific and low-hype."},
        "advisor portrait, office consultation setting, presentation moment, or refined authority-led "
        "workspace"}},
  };
  return contexts;
}

// "{brand}" stands for the business name.
const QMap<QString, QStringList>& objective_headlines() {
  // The first entry of a row is the one suggested; the others are alternatives. Wording affects
  // shortening: a name after “at”, “with” or “from” can be dropped, whereas “Proof That {brand}
  // Delivers” has no shorter form.
  static const QMap<QString, QStringList> table = {
      {"sale promo",
       {"{brand}: This Week's Best Offer", "Save Bigger With {brand} This Week", "Limited-Time Picks From {brand}"}},
      {"product launch",
       {"Meet the New {brand} Favorite", "The Latest Launch From {brand}", "Now Introducing {brand}'s New Drop"}},
      {"menu special",
       {"Tonight's Featured Special at {brand}", "Fresh From {brand}: Tonight's Menu Pick",
        "Your Next Favorite Plate Is Ready at {brand}"}},
      {"event promo",
       {"Reserve Your Spot With {brand}", "You're Invited: Join {brand} Live", "Plan Your Night Around {brand}"}},
      {"trust builder",
       {"Why Clients Keep Choosing {brand}", "Trusted Results From {brand}", "Proof That {brand} Delivers"}},
      {"product highlight",
       {"The Product Your Customers Will Notice First", "Why This {brand} Pick Stands Out",
        "Spotlight On {brand}'s Best Seller"}},
      {"service offer",
       {"Book {brand}'s Signature Offer", "Get {brand}'s Most-Requested Service",
        "Your Next Appointment Starts With {brand}"}},
  };
  return table;
}

// Read for the headline bundle only, where it takes precedence over the objective's row. The
// single headline follows the objective whatever the business type is.
const QMap<QString, QStringList>& business_headlines() {
  static const QMap<QString, QStringList> table = {
      {"real_estate",
       {"Open House Weekend With {brand}", "Tour This Listing With {brand}", "Find Your Next Move With {brand}"}},
      {"fitness",
       {"Join {brand}'s Next Challenge", "Train With {brand} This Month", "Reset Your Routine With {brand}"}},
      {"beauty_salon",
       {"Book Your Next Refresh With {brand}", "Seasonal Beauty Appointments at {brand}",
        "Your New Favorite Hair Day Starts at {brand}"}},
      {"home_services",
       {"Get a Fast Home Service Quote From {brand}", "Need Help This Week? Start With {brand}",
        "Reliable Local Service From {brand}"}},
      {"professional_services",
       {"Clear Advice Starts With {brand}", "Expert Guidance From {brand}", "Build Your Next Move With {brand}"}},
  };
  return table;
}

// These rows, like the business CTAs below, hold no “{brand}”: cta_suggestion and cta_bundle
// return them without filling, so a placeholder added here would reach the user as it stands.
const QMap<QString, QStringList>& objective_ctas() {
  static const QMap<QString, QStringList> table = {
      {"sale promo", {"Shop the Offer", "Claim This Deal", "Save Your Spot"}},
      {"product launch", {"See the New Drop", "Shop the Launch", "Explore What's New"}},
      {"menu special", {"Order Tonight", "See Today's Special", "Plan Your Meal"}},
      {"event promo", {"Reserve Your Spot", "Get Tickets", "RSVP Today"}},
      {"trust builder", {"Read the Results", "See Why It Works", "Meet Happy Clients"}},
      {"product highlight", {"See the Details", "Compare the Features", "Pick Your Favorite"}},
      {"service offer", {"Book Your Session", "Start Your Quote", "Schedule Today"}},
  };
  return table;
}

const QMap<QString, QStringList>& business_ctas() {
  static const QMap<QString, QStringList> table = {
      {"real_estate", {"Book a Tour", "Ask About This Listing", "Plan a Visit"}},
      {"fitness", {"Join the Challenge", "Start Training", "Save Your Spot"}},
      {"beauty_salon", {"Book Now", "Reserve Your Appointment", "Claim Your Refresh"}},
      {"home_services", {"Request a Quote", "Book a Service Call", "Get Help Today"}},
      {"professional_services", {"Book a Consult", "Start Your Inquiry", "Talk With an Expert"}},
  };
  return table;
}

// Shown as “Support Copy” in the campaign copy pack. The niche asset kit takes its guidance from
// the business type's support lines instead.
const QMap<QString, QStringList>& objective_support_lines() {
  static const QMap<QString, QStringList> table = {
      {"sale promo",
       {"Lead with one strong offer and one urgency cue.", "Keep price, timeframe, and CTA above the fold."}},
      {"product launch",
       {"Lead with the launch headline, then one standout benefit.",
        "Use a CTA that invites discovery before hard selling."}},
      {"menu special",
       {"Lead with the dish name, then one appetite-building detail.",
        "Keep timing and order info short and visible."}},
      {"event promo",
       {"Lead with the event invitation, then date/location or seat urgency.",
        "Use a CTA that makes commitment feel easy."}},
      {"trust builder",
       {"Lead with proof, result, or customer confidence.", "Keep supporting copy specific and low-hype."}},
      {"product highlight",
       {"Lead with the product name and one standout advantage.",
        "Use short supporting copy that helps comparison."}},
      {"service offer",
       {"Lead with the service promise and one concrete outcome.", "Use a CTA that sounds easy to start."}},
  };
  return table;
}

// Types without a row, “general” among them, get the multi-size sentence given as fallback in
// niche_asset_kit.
const QMap<QString, QString>& export_intents() {
  static const QMap<QString, QString> table = {
      {"real_estate", "Export as Instagram Story + Flyer + Facebook Link for listing momentum."},
      {"fitness", "Export as Instagram Story + Instagram Post + Email Header for class and challenge cadence."},
      {"beauty_salon", "Export as Instagram Post + Story + Facebook Link for bookings and seasonal promos."},
      {"home_services", "Export as Coupon Banner + Facebook Link + Email Header for lead capture."},
      {"professional_services",
       "Export as Facebook Link + Email Header + Instagram Post for authority and consult invites."},
  };
  return table;
}

// The business type's key: empty counts as "general"; an unknown one keeps its own key.
QString type_key(const CopyContext& context) {
  return context.profile.business_type.isEmpty() ? kGeneralType : context.profile.business_type;
}

// An empty or unknown type reads the “general” entry, so the label, tone and visuals are filled
// for any input. The returned reference points into the static table and stays valid.
const BusinessContext& business_context(const QString& business_type) {
  const auto& contexts = business_contexts();
  const auto found = contexts.find(business_type);
  return found != contexts.end() ? *found : *contexts.find(kGeneralType);
}

// An objective outside the tables reads the default objective's rows.
QStringList objective_row(const QMap<QString, QStringList>& table, const CopyContext& context) {
  return table.value(copy_objective(context), table.value(kDefaultObjective));
}

QString brand_or(const CopyContext& context, const QString& fallback) {
  return context.profile.business_name.isEmpty() ? fallback : context.profile.business_name;
}

// Takes the list by value, so filling in the name changes a copy and leaves the table row as it
// was.
QStringList with_brand(QStringList options, const CopyContext& context) {
  const QString brand = brand_or(context, QStringLiteral("Your Business"));
  for (QString& option : options) option.replace(QLatin1String("{brand}"), brand);
  return options;
}

QStringList bulleted(const QStringList& lines) {
  QStringList out;
  for (const QString& line : lines) out << QStringLiteral("- ") + line;
  return out;
}

QStringList numbered(const QStringList& lines) {
  QStringList out;
  // The number goes in before the text, so a “%1” within a line is not taken for a placeholder.
  for (int i = 0; i < lines.size(); ++i) out << QStringLiteral("%1. %2").arg(i + 1).arg(lines[i]);
  return out;
}

// Sections of a heading and its lines, blank lines between sections.
QString sections(const QList<QPair<QString, QStringList>>& parts) {
  QStringList blocks;
  // A heading without lines stands alone in its block, with no line break after it.
  for (const auto& [heading, lines] : parts) blocks << (QStringList{heading} + lines).join('\n');
  return blocks.join(QStringLiteral("\n\n"));
}

// A tool's options as the tables hold them, "{brand}" unfilled: a single suggestion's row
// (its first option is the suggestion, the others its alternatives) or a bundle's.
QStringList raw_options(CopyTool tool, const CopyContext& context) {
  // The bundles ask for the business type's row first and use the objective's only where the type
  // has none. With “fitness” and “menu special”, Headline gives the row starting “Tonight's
  // Featured Special at {brand}”, but HeadlineBundle the one starting “Join {brand}'s Next
  // Challenge”. copy_suggestion takes first() of the result, so a new tool needs a case with a
  // non-empty row.
  switch (tool) {
    case CopyTool::Headline:
      return objective_row(objective_headlines(), context);
    case CopyTool::HeadlineBundle:
      return business_headlines().value(type_key(context), objective_row(objective_headlines(), context));
    case CopyTool::Cta:
      return objective_row(objective_ctas(), context);
    case CopyTool::CtaBundle:
      return business_ctas().value(type_key(context), objective_row(objective_ctas(), context));
  }
  return {};
}

// Decides how many options copy_suggestion lists: one for these tools, the whole row for the
// bundles.
bool single(CopyTool tool) { return tool == CopyTool::Headline || tool == CopyTool::Cta; }

// The option without the phrase that carries the business name, where dropping it leaves a
// whole line: "{brand}: This Week's Best Offer" gives "This Week's Best Offer", "Reserve
// Your Spot With {brand}" gives "Reserve Your Spot"; "Start With {brand}" keeps its object.
std::optional<QString> without_brand_phrase(const QString& option) {
  static const QRegularExpression lead(QStringLiteral(R"(^\{brand\}:\s+)"));
  // The lookahead spares a possessive: in “from {brand}'s ...” the name belongs to the noun after
  // it, and cutting it would leave a broken phrase.
  static const QRegularExpression phrase(QStringLiteral(R"(\s+(?:at|with|from)\s+\{brand\}(?!'s))"),
                                         QRegularExpression::CaseInsensitiveOption);
  QString shorter = option;
  shorter.remove(lead);
  const QRegularExpressionMatch match = phrase.match(shorter);
  if (match.hasMatch()) {
    // The match includes the space before the preposition, so the text before it ends right at the
    // verb. “Clear Advice Starts With {brand}” leaves “Clear Advice Starts”, which needs its
    // object, and is refused.
    const QString before = shorter.left(match.capturedStart());
    if (before.endsWith(QLatin1String("Start")) || before.endsWith(QLatin1String("Starts")))
      return std::nullopt;
    // Only the space in front goes with the phrase, so words after it stay separated: “Save Bigger
    // With {brand} This Week” becomes “Save Bigger This Week”.
    shorter.remove(match.capturedStart(), match.capturedLength());
  }
  // No shorter form exists when nothing was removed or when the name still occurs elsewhere in the
  // line.
  if (shorter == option || shorter.contains(QLatin1String("{brand}"))) return std::nullopt;
  return shorter.trimmed();
}

// The parts of the day a page's texts speak of.
struct DayParts {
  bool morning = false;
  bool day = false;
  bool evening = false;
  bool any() const { return morning || day || evening; }
  // Takes minutes since midnight. Hours 4 to 11 count as morning, 12 to 16 as day, and 17 to 3 as
  // evening, so 1:00 at night is evening too.
  void add(int minutes) {
    const int hour = (minutes / 60) % 24;
    if (hour >= 4 && hour < 12) {
      morning = true;
    } else if (hour >= 12 && hour < 17) {
      day = true;
    } else {
      evening = true;
    }
  }
};

int clock_minutes(const QString& hour, const QString& minute, const QString& suffix) {
  const bool pm = suffix.startsWith(QLatin1Char('p'), Qt::CaseInsensitive);
  // The remainder makes twelve o'clock come out right: “12 am” is 0 and “12 pm” is 720. “7:30 pm”
  // gives (7 + 12) x 60 + 30 = 1170; missing minutes read as 0.
  return (hour.toInt() % 12 + (pm ? 12 : 0)) * 60 + minute.toInt();
}

DayParts day_parts_of(const QStringList& texts) {
  // "7–11 AM", "7 AM – 5 PM", "11am to 2pm": a range names every part of the day it spans
  // (its end excluded: "until 5 PM" is still the day); a time on its own names its part.
  static const QRegularExpression range(
      QStringLiteral(R"((?<![\d:])(\d{1,2})(?::(\d{2}))?\s*([ap]\.?m\.?)?\s*(?:[–—-]|to|until|till)\s*)"
                     R"((\d{1,2})(?::(\d{2}))?\s*([ap]\.?m\.?)(?![a-z]))"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression time(
      QStringLiteral(R"((?<![\d:])(\d{1,2})(?::(\d{2}))?\s*([ap]\.?m\.?)(?![a-z]))"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression morning_words(
      QStringLiteral(R"(\b(morning|breakfast|brunch|sunrise|dawn)\b)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression evening_words(
      QStringLiteral(R"(\b(tonight|evening|dinner|night|late|sunset)\b)"),
      QRegularExpression::CaseInsensitiveOption);
  DayParts parts;
  // A copy of each text, since the ranges are cut out of it below. The parts found add up over all
  // texts of the page.
  for (QString text : texts) {
    for (QRegularExpressionMatchIterator it = range.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const int end = clock_minutes(m.captured(4), m.captured(5), m.captured(6));
      // A start without a suffix borrows the end's, so “7–11 AM” runs from 420 to 660.
      int start = clock_minutes(m.captured(1), m.captured(2),
                                m.captured(3).isEmpty() ? m.captured(6) : m.captured(3));
      // A borrowed suffix can put the start after the end: “11 to 2 pm” first reads as 1380 to
      // 840. Taking the start as am gives 660 to 840, which is morning and day.
      if (m.captured(3).isEmpty() && start > end)
        start = clock_minutes(m.captured(1), m.captured(2), QStringLiteral("am"));
      // The range passes midnight, as “6 pm – 2 am” with 1080 and 120. The loop below then does
      // not run, so the start is added here.
      if (end <= start) {
        parts.add(start);
        parts.evening = true;  // through the night
      }
      // Half-hour steps that stop before the end: “7 AM – 5 PM” goes from 420 to 990, which is
      // 16:30, so it sets morning and day but not evening.
      for (int minutes = start; minutes < end; minutes += 30) parts.add(minutes);
    }
    // Without this removal, the “5 PM” that closes a range would match again as a time on its own
    // and mark the page as evening.
    text.remove(range);
    for (QRegularExpressionMatchIterator it = time.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      parts.add(clock_minutes(m.captured(1), m.captured(2), m.captured(3)));
    }
    parts.morning = parts.morning || text.contains(morning_words);
    parts.evening = parts.evening || text.contains(evening_words);
  }
  return parts;
}

// Each word or phrase, in title case as the tables write them and in lower case, becomes its
// neutral counterpart.
QString replaced_words(QString text, const QList<QPair<QString, QString>>& words) {
  for (const auto& [from, to] : words) {
    for (const auto& [a, b] : {std::pair{from, to}, std::pair{from.toLower(), to.toLower()}}) {
      // The word boundaries keep “Night” from changing “Tonight” or “Nightly”. Pairs apply in list
      // order, each to the result of the one before, so a phrase must precede the word it
      // contains.
      text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(a))), b);
    }
  }
  return text;
}

}  // namespace

// An objective outside the tables is returned as given: the prompts then name it, while the
// headlines and CTAs come from the “sale promo” rows.
QString copy_objective(const CopyContext& context) {
  return context.objective.isEmpty() ? kDefaultObjective : context.objective;
}

QString business_label(const QString& business_type) { return business_context(business_type).label; }

// Ignores the business type. With no objective and no business name it gives “Your Business: This
// Week's Best Offer”.
QString headline_suggestion(const CopyContext& context) {
  return with_brand(raw_options(CopyTool::Headline, context), context).first();
}

QString style_cue(const CopyContext& context) {
  // Both texts go in with one arg call, so a “%2” in a preset's name is not replaced by the tone.
  return QCoreApplication::translate("CopyAssistant", "Style cue: %1 | Tone: %2")
      .arg(context.preset.name, business_context(type_key(context)).headline_tone);
}

QString cta_suggestion(const CopyContext& context) { return raw_options(CopyTool::Cta, context).first(); }

QStringList headline_bundle(const CopyContext& context) {
  return with_brand(raw_options(CopyTool::HeadlineBundle, context), context);
}

QStringList cta_bundle(const CopyContext& context) { return raw_options(CopyTool::CtaBundle, context); }

QString campaign_copy_pack(const CopyContext& context) {
  const BusinessContext& business = business_context(type_key(context));
  const StylePreset& preset = context.preset;
  // The headline is the bundle's first, so it follows the business type and can differ from what
  // headline_suggestion returns for the same context. The numbered CTAs come from the bundle as
  // well.
  return sections({
      {"Headline", {headline_bundle(context).first(), style_cue(context)}},
      {"Support Copy", bulleted(objective_row(objective_support_lines(), context))},
      {"Niche Copy Notes", bulleted(business.support_lines)},
      {"CTA Options", numbered(cta_bundle(context))},
      {"Style Direction", {preset.name + " | " + preset.rendering_style + " | " + preset.palette}},
      {"Brand", {brand_or(context, QStringLiteral("Your Business"))}},
      {"Business Type", {business.label}},
  });
}

// Combines the results of the bundle and prompt functions, so a change to either prompt or to a
// headline or CTA row shows up here too.
QString niche_asset_kit(const CopyContext& context) {
  return sections({
      {"Headline Options", numbered(headline_bundle(context))},
      {"CTA Options", numbered(cta_bundle(context))},
      {"Support Copy Guidance", bulleted(business_context(type_key(context)).support_lines)},
      {"Visual Prompt", {product_background_prompt(context)}},
      {"Campaign Prompt", {campaign_prompt(context)}},
      {"Export Intent",
       {export_intents().value(type_key(context), QStringLiteral("Export as a multi-size niche campaign set."))}},
  });
}

QString campaign_prompt(const CopyContext& context) {
  const BusinessContext& business = business_context(type_key(context));
  const StylePreset& preset = context.preset;
  // The placeholders follow the argument order, so the sentence and the list must change together.
  // A single arg call fills all eight, which leaves a percent sign and digit in a brand name
  // untouched.
  return QStringLiteral(
             "Create a %1 campaign visual for %2 in the %3 niche. Use a %4 look, %5, and %6. Use visuals such as "
             "%7. Keep the composition clean, branded, and channel-ready for %8.")
      .arg(copy_objective(context), brand_or(context, QStringLiteral("the brand")), business.label,
           preset.rendering_style, preset.lighting, preset.palette, business.visuals, preset.aspect_ratio);
}

// Draws on the same preset and business fields as campaign_prompt, except that it names no aspect
// ratio, and it asks for free space for the CTA.
QString product_background_prompt(const CopyContext& context) {
  const BusinessContext& business = business_context(type_key(context));
  const StylePreset& preset = context.preset;
  return QStringLiteral(
             "Generate a %1 background scene for %2 in the %3 niche with %4, %5, and a palette of %6. Visual "
             "direction: %7. Avoid clutter, text artifacts, and keep space for CTA copy.")
      .arg(copy_objective(context), brand_or(context, QStringLiteral("this brand")), business.label,
           preset.rendering_style, preset.lighting, preset.palette, business.visuals);
}

// The colours appear as the profile stores them, without conversion; the treatment is the style
// preset's palette text, not one worked out from those colours.
QString palette_direction(const CopyContext& context) {
  const BrandProfile& profile = context.profile;
  return QCoreApplication::translate(
             "CopyAssistant", "Primary %1 | Secondary %2 | Accent %3\nRecommended treatment for %4: %5")
      .arg(profile.primary_color, profile.secondary_color, profile.accent_color, copy_objective(context),
           context.preset.palette);
}

QVariantMap suggestion_payload(const LayerModel& layer, const TextObjectModel& text,
                               const QString& suggestion, int font_size) {
  // Position, box size and typography are carried over from the text object, so applying the
  // payload keeps the layer's look. The new wording and the font size come from the caller, and
  // the style is “headline” whichever tool made the text. The text colour travels under the key
  // “fill”; the image and crop entries are constants.
  return QVariantMap{
      {"layer_id", layer.id},
      {"layer_ids", QStringList{layer.id}},
      {"multi_edit", false},
      {"name", layer.name},
      {"section_name", layer.section_name},
      {"x", text.x},
      {"y", text.y},
      {"width", text.width},
      {"height", text.height},
      {"text", suggestion},
      {"text_style", "headline"},
      {"font_family", text.font_family},
      {"font_size", font_size},
      {"text_align", text.text_align},
      {"line_height", text.line_height},
      {"text_padding", text.text_padding},
      {"paragraph_spacing", text.paragraph_spacing},
      {"bold", text.bold},
      {"italic", text.italic},
      {"fill", text.color},
      {"image_fit", "fit"},
      {"crop_focus", "center"},
      {"crop_offset_x", 0},
      {"crop_offset_y", 0},
  };
}

QString agree_with_page_times(const QString& suggestion, const QStringList& page_texts) {
  const DayParts page = day_parts_of(page_texts);
  // A page that names no time gives nothing to agree with, so the suggestion keeps its wording.
  if (!page.any()) return suggestion;
  QString agreed = suggestion;
  // Evening words go only when the page speaks of other times: beside “7 AM – 2 PM”, “Order
  // Tonight” becomes “Order Today”. “This Evening” stands before “Evening” in the list, as the
  // reverse order would yield “This Day”.
  if (!page.evening) {
    agreed = replaced_words(agreed, {{"Tonight's", "Today's"},
                                     {"Tonight", "Today"},
                                     {"This Evening", "Today"},
                                     {"Evening", "Day"},
                                     {"Night", "Day"}});
  }
  if (!page.morning) agreed = replaced_words(agreed, {{"This Morning", "Today"}, {"Morning", "Day"}});
  return agreed;
}

CopySuggestion copy_suggestion(CopyTool tool, const CopyContext& context, const QStringList& page_texts) {
  // Works on unfilled rows, because the placeholder is what without_brand_phrase looks for; once
  // the name is filled in, the phrase can no longer be recognised.
  const QStringList raw = raw_options(tool, context);
  const auto finished = [&](const QString& option) {
    return agree_with_page_times(with_brand({option}, context).first(), page_texts);
  };
  CopySuggestion suggestion;
  // `options` is what the user sees, and `candidates` is the order in which to try the forms. A
  // single tool lists one option, yet its alternatives still serve as candidates below.
  for (const QString& option : single(tool) ? raw.mid(0, 1) : raw) suggestion.options << finished(option);
  const QString first = suggestion.options.first();
  suggestion.candidates << first;
  // The first option's own short form comes right after it, ahead of other wordings, even if some
  // of those are longer.
  if (const std::optional<QString> shorter = without_brand_phrase(raw.first()))
    suggestion.candidates << finished(*shorter);
  QStringList others;
  for (qsizetype i = 1; i < raw.size(); ++i) {
    others << finished(raw[i]);
    if (const std::optional<QString> shorter = without_brand_phrase(raw[i])) others << finished(*shorter);
  }
  // Longest first, so the fullest wording is tried before shorter ones; forms of equal length keep
  // their table order.
  std::stable_sort(others.begin(), others.end(),
                   [](const QString& a, const QString& b) { return a.size() > b.size(); });
  for (const QString& other : others) {
    // Only forms shorter than the first option are kept. For “sale promo” headlines with no
    // business name and no page times, the candidates have 37, 22, 21 and 18 characters; the full
    // alternatives, with 40 and 37, drop out.
    if (other.size() < first.size()) suggestion.candidates << other;
  }
  // Keeps the first of equal texts, so the order of trial stays as built.
  suggestion.candidates.removeDuplicates();
  if (tool == CopyTool::Headline || tool == CopyTool::HeadlineBundle) suggestion.note = style_cue(context);
  return suggestion;
}

int minimum_fitted_font_size(int design_font_size) {
  // Text may shrink to 70 % of its design size but not below 8: 48 gives 33.6, rounded to 34,
  // while 10 gives 7 and is raised to 8.
  return std::max(8, static_cast<int>(std::lround(design_font_size * 0.7)));
}

// Tells three outcomes apart: `applied` set means text was written, an empty layer name without it
// means no text layer was selected, and a name without it means no form fitted.
// `suggestion.options` must not be empty, since its first entry is read.
QString copy_report(const CopySuggestion& suggestion, const QString& layer_name, int design_font_size,
                    const std::optional<AppliedCopy>& applied) {
  QStringList lines;
  if (applied) {
    lines << QCoreApplication::translate("CopyAssistant", "Written into “%1”: %2")
                 .arg(layer_name, applied->text);
    // Any text other than the first option is reported as a shorter form, which matches how
    // copy_suggestion picks its candidates.
    if (applied->text != suggestion.options.first()) {
      lines << QCoreApplication::translate("CopyAssistant",
                                           "“%1” did not fit the box, so a shorter form was written.")
                   .arg(suggestion.options.first());
    }
    if (applied->font_size < design_font_size) {
      lines << QCoreApplication::translate("CopyAssistant", "Set at %1 px instead of %2 px to fit the box.")
                   .arg(applied->font_size)
                   .arg(design_font_size);
    }
  } else if (layer_name.isEmpty()) {
    lines << QCoreApplication::translate("CopyAssistant",
                                         "Select a text layer to write the suggestion into it.");
  } else {
    lines << QCoreApplication::translate(
                 "CopyAssistant",
                 "No suggestion fits “%1” at %2 px or more, so nothing was written. Enlarge the "
                 "box or shorten the text by hand.")
                 .arg(layer_name)
                 .arg(minimum_fitted_font_size(design_font_size));
  }
  // The list is left out only when a lone option was written, as it would repeat the text above.
  // When nothing was written it appears even with one option, so the user can still take the text
  // by hand.
  if (suggestion.options.size() > 1 || !applied) {
    lines << QString() << QCoreApplication::translate("CopyAssistant", "Options:")
          << numbered(suggestion.options);
  }
  if (!suggestion.note.isEmpty()) lines << QString() << suggestion.note;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace maquetra
