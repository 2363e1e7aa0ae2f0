/*
 * Builds marketing texts by looking up fixed wording and filling in the brand name, style preset
 * and objective from a CopyContext. Two families of tables drive it: one keyed by objective, the
 * other by business type. The bundles try the business type's row first and fall back to the
 * objective's, while the single suggestions read the objective alone. The copy pack and the asset
 * kit are assembled from those smaller builders, so a change to a table or to the style line shows
 * up in them too. The functions keep no state beyond constant tables, which are built on first
 * use.
 */
#include "services/copy_assistant.h"

#include <QMap>

namespace maquetra {

// These strings are also the keys of the three objective tables below. A new or renamed entry
// needs a row in each of them, or its texts silently come from the "sale promo" rows. The extern
// declaration in the header is what makes this const visible to other source files.
const QStringList COPY_OBJECTIVES = {"sale promo",   "product launch",    "menu special", "event promo",
                                     "trust builder", "product highlight", "service offer"};

// Plain display names in panel order; nothing in this file looks a tool up by them.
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

// Must stay a key of every objective table: objective_row falls back to this row, and callers take
// first() of the result, which needs a non-empty list.
const QString kDefaultObjective = QStringLiteral("sale promo");
// Must stay a key of business_contexts(), because business_context dereferences the result of
// finding it without a check.
const QString kGeneralType = QStringLiteral("general");

// Filled by position in the table below, so the order of the fields matters. The texts are
// fragments set into larger sentences, which is why headline_tone and visuals carry no closing
// full stop.
struct BusinessContext {
  QString label;
  QString headline_tone;
  QStringList support_lines;
  QString visuals;
};

// The table is a function-local static, built on the first call and kept until the program ends,
// so references into it stay valid after the call. "general" is the row for types that have none
// of their own.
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
  // The first option of a row has a special role, as headline_suggestion shows it alone;
  // reordering a row changes that suggestion. An option may do without the placeholder, as the
  // first "product highlight" one does.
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

// Has no "general" row on purpose of the lookup: a type that is missing here, such as "general" or
// "retail", makes headline_bundle use the objective's headlines instead.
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

// Rows are used as they stand, without brand substitution, so a placeholder written here would
// reach the user unreplaced. The first entry is the one cta_suggestion returns.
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

// Covers the same five types as business_headlines(), so a type gets its headlines and its calls
// to action from the same kind of source, niche or objective.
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

// Chosen by objective even for a type with its own headlines. The advice tied to the type lives in
// BusinessContext::support_lines, and the copy pack prints both under separate headings.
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

// A type without a row gets the generic sentence that niche_asset_kit passes as its default.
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

// Returns a reference into the static table, not a copy. An unknown or empty type yields the
// "general" row, so "retail" gets the tone "clear and direct".
const BusinessContext& business_context(const QString& business_type) {
  const auto& contexts = business_contexts();
  const auto found = contexts.find(business_type);
  return found != contexts.end() ? *found : *contexts.find(kGeneralType);
}

// An objective outside the tables reads the default objective's rows.
QStringList objective_row(const QMap<QString, QStringList>& table, const CopyContext& context) {
  // An objective such as "lead generation" has no row, so for the calls to action this yields the
  // "sale promo" list beginning with "Shop the Offer".
  return table.value(copy_objective(context), table.value(kDefaultObjective));
}

// The fallback is the caller's because it has to fit the sentence: "Your Business" in headlines,
// "the brand" or "this brand" inside prompts. A name of spaces is not empty and is used as it is.
QString brand_or(const CopyContext& context, const QString& fallback) {
  return context.profile.business_name.isEmpty() ? fallback : context.profile.business_name;
}

// Takes the list by value, so the replacement changes this copy and leaves the shared table row
// with its placeholders for the next call.
QStringList with_brand(QStringList options, const CopyContext& context) {
  const QString brand = brand_or(context, QStringLiteral("Your Business"));
  for (QString& option : options) option.replace(QLatin1String("{brand}"), brand);
  return options;
}

// The tone follows the business type, not the objective, so two objectives of one brand share the
// same cue line.
QString style_cue(const CopyContext& context) {
  return QStringLiteral("Style cue: %1 | Tone: %2")
      .arg(context.preset.name, business_context(type_key(context)).headline_tone);
}

QStringList bulleted(const QStringList& lines) {
  QStringList out;
  for (const QString& line : lines) out << QStringLiteral("- ") + line;
  return out;
}

// The number is filled in before the text. In the other order, a "%2" inside a line would be taken
// for a place marker and replaced.
QStringList numbered(const QStringList& lines) {
  QStringList out;
  for (int i = 0; i < lines.size(); ++i) out << QStringLiteral("%1. %2").arg(i + 1).arg(lines[i]);
  return out;
}

// Sections of a heading and its lines, blank lines between sections.
QString sections(const QList<QPair<QString, QStringList>>& parts) {
  // A heading and its lines are joined by single line breaks, the blocks by two, so a section
  // without lines shrinks to its heading.
  QStringList blocks;
  for (const auto& [heading, lines] : parts) blocks << (QStringList{heading} + lines).join('\n');
  return blocks.join(QStringLiteral("\n\n"));
}

}  // namespace

// Replaces only an empty objective. An unknown one is returned unchanged, so a prompt can name
// "lead generation" while the headline beside it comes from the "sale promo" row.
QString copy_objective(const CopyContext& context) {
  return context.objective.isEmpty() ? kDefaultObjective : context.objective;
}

// Needs no type_key first: an empty string is not a key of the table, so the lookup itself ends at
// "general".
QString business_label(const QString& business_type) { return business_context(business_type).label; }

// Reads the objective's row even when the business type has headlines of its own; the type shows
// only in the tone of the second line. With no objective and no name the first line is "Your
// Business: This Week's Best Offer".
QString headline_suggestion(const CopyContext& context) {
  return with_brand(objective_row(objective_headlines(), context), context).first() + '\n' + style_cue(context);
}

QString cta_suggestion(const CopyContext& context) { return objective_row(objective_ctas(), context).first(); }

// The business type outranks the objective: "fitness" with "product launch" gives the fitness
// headlines, and the objective has no effect. With "general" the product launch headlines are
// used.
QStringList headline_bundle(const CopyContext& context) {
  const QStringList options =
      business_headlines().value(type_key(context), objective_row(objective_headlines(), context));
  QStringList bundle;
  // Every option is a two-line text, headline and cue, so a consumer must not split the bundle on
  // single line breaks.
  for (const QString& option : with_brand(options, context)) bundle << option + '\n' + style_cue(context);
  return bundle;
}

// Same precedence as headline_bundle: "fitness" starts with "Join the Challenge" whatever the
// objective is.
QStringList cta_bundle(const CopyContext& context) {
  return business_ctas().value(type_key(context), objective_row(objective_ctas(), context));
}

// The headline section holds option 1 of the bundle, not headline_suggestion, so it matches the
// type's own wording and brings its cue line along. first() relies on each table row having at
// least one entry.
QString campaign_copy_pack(const CopyContext& context) {
  const BusinessContext& business = business_context(type_key(context));
  const StylePreset& preset = context.preset;
  return sections({
      {"Headline", {headline_bundle(context).first()}},
      {"Support Copy", bulleted(objective_row(objective_support_lines(), context))},
      {"Niche Copy Notes", bulleted(business.support_lines)},
      {"CTA Options", numbered(cta_bundle(context))},
      {"Style Direction", {preset.name + " | " + preset.rendering_style + " | " + preset.palette}},
      {"Brand", {brand_or(context, QStringLiteral("Your Business"))}},
      {"Business Type", {business.label}},
  });
}

// Nests the complete texts of the two prompt builders, so rewording either prompt changes this kit
// as well.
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

// All eight values go into one arg() call, which replaces the markers in a single pass. A "%3"
// inside a brand name therefore stays literal, which chained calls would not ensure. The order of
// the arguments is the numbering of the markers.
QString campaign_prompt(const CopyContext& context) {
  const BusinessContext& business = business_context(type_key(context));
  const StylePreset& preset = context.preset;
  return QStringLiteral(
             "Create a %1 campaign visual for %2 in the %3 niche. Use a %4 look, %5, and %6. Use visuals such as "
             "%7. Keep the composition clean, branded, and channel-ready for %8.")
      .arg(copy_objective(context), brand_or(context, QStringLiteral("the brand")), business.label,
           preset.rendering_style, preset.lighting, preset.palette, business.visuals, preset.aspect_ratio);
}

// Differs from campaign_prompt in leaving out the aspect ratio and in asking for free space, since
// this text is meant for a backdrop that copy is placed on.
QString product_background_prompt(const CopyContext& context) {
  const BusinessContext& business = business_context(type_key(context));
  const StylePreset& preset = context.preset;
  return QStringLiteral(
             "Generate a %1 background scene for %2 in the %3 niche with %4, %5, and a palette of %6. Visual "
             "direction: %7. Avoid clutter, text artifacts, and keep space for CTA copy.")
      .arg(copy_objective(context), brand_or(context, QStringLiteral("this brand")), business.label,
           preset.rendering_style, preset.lighting, preset.palette, business.visuals);
}

// The three colours come from the brand profile, the treatment from the style preset, so the two
// halves can describe different palettes.
QString palette_direction(const CopyContext& context) {
  const BrandProfile& profile = context.profile;
  return QStringLiteral("Primary %1 | Secondary %2 | Accent %3\nRecommended treatment for %4: %5")
      .arg(profile.primary_color, profile.secondary_color, profile.accent_color, copy_objective(context),
           context.preset.palette);
}

// Order and duplicates are kept. Dropping blanks moves later options up: " A ", "", "B" becomes
// "A", "B", and B is then numbered 2 by bundle_message.
QStringList bundle_options(const QStringList& options) {
  QStringList kept;
  for (const QString& option : options) {
    const QString stripped = option.trimmed();
    if (!stripped.isEmpty()) kept << stripped;
  }
  return kept;
}

// Only composes the text; putting option 1 into a layer is left to the caller. Numbers start at 1,
// so "Option 1" is options[0].
QString bundle_message(const QStringList& options) {
  QStringList blocks = {QStringLiteral("Applied option 1 to the selected text layer when possible.")};
  for (int i = 0; i < options.size(); ++i) blocks << QStringLiteral("Option %1. %2").arg(i + 1).arg(options[i]);
  return blocks.join(QStringLiteral("\n\n"));
}

// The layer's id is given both singly and as a one-element list, with multi_edit false to mark a
// single-layer edit. Position, size and font settings are copied from the text object so that
// applying the payload does not reset them. The image and crop keys get fixed values instead of
// values read from the layer.
QVariantMap suggestion_payload(const LayerModel& layer, const TextObjectModel& text, const QString& suggestion) {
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
      {"font_size", text.font_size},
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

}  // namespace maquetra
