/*
 * Holds the built-in catalogues of canvas sizes, export packs, campaigns and samples, with lookups
 * by key. The tables refer to each other by plain strings: a pack or campaign lists canvas names,
 * which find_canvas_preset turns into pixel sizes, while campaigns, starters and sample projects
 * name a template by its key. Nothing checks these links when the program is built or started, so
 * a renamed entry must be changed wherever it is mentioned. The lists are filled during static
 * initialisation and stay constant afterwards; static initialisers in other source files cannot
 * count on them being filled yet.
 */
#include "config/catalogues.h"

#include <algorithm>

namespace maquetra {

// Each entry gives name, width, height and group, with the sizes in pixels. The name is the key
// and must stay unique, since sizes repeat: Instagram Story, TikTok Video and WhatsApp Status are
// all 1080 x 1920. The A3, A4, A5 and US Letter entries are paper sizes at 96 pixels per inch: A4
// is 210 mm wide, 210 / 25.4 * 96 = 793.7, rounded to 794, and US Letter is 8.5 * 96 = 816. Flyer
// and Poster do not follow that scale; both are 1200 x 1800.
const QList<CanvasPreset> BUSINESS_CANVAS_PRESETS = {
    {"Instagram Post", 1080, 1080, "Social"},
    {"Instagram Portrait", 1080, 1350, "Social"},
    {"Instagram Story", 1080, 1920, "Social"},
    {"Instagram Reel Cover", 1080, 1920, "Social"},
    {"Facebook Post", 1080, 1350, "Social"},
    {"Facebook Link", 1200, 630, "Social"},
    {"Facebook Cover", 1640, 856, "Social"},
    {"Facebook Event", 1920, 1005, "Social"},
    {"TikTok Video", 1080, 1920, "Social"},
    {"YouTube Thumbnail", 1280, 720, "Social"},
    {"YouTube Short", 1080, 1920, "Social"},
    {"LinkedIn Post", 1200, 1200, "Social"},
    {"LinkedIn Banner", 1584, 396, "Social"},
    {"Pinterest Pin", 1000, 1500, "Social"},
    {"X Post", 1600, 900, "Social"},
    {"Google Business Post", 1200, 900, "Social"},
    {"WhatsApp Status", 1080, 1920, "Social"},
    {"Email Header", 600, 300, "Email & Web"},
    {"Email Full Width", 600, 900, "Email & Web"},
    {"Website Banner", 1920, 640, "Email & Web"},
    {"Coupon Banner", 1800, 750, "Email & Web"},
    {"A4 Portrait", 794, 1123, "Print"},
    {"A4 Landscape", 1123, 794, "Print"},
    {"A5 Flyer", 559, 794, "Print"},
    {"A3 Poster", 1123, 1587, "Print"},
    {"DL Flyer", 384, 794, "Print"},
    {"US Letter", 816, 1056, "Print"},
    {"Business Card", 321, 208, "Print"},
    {"Table Tent", 397, 567, "Print"},
    {"Menu A4", 794, 1123, "Print"},
    {"Flyer", 1200, 1800, "Print"},
    {"Poster", 1200, 1800, "Print"},
};

// A key followed by canvas names, each spelled exactly as in BUSINESS_CANVAS_PRESETS. For instance
// "print_pack" lists "Business Card", which resolves to 321 x 208. Packs may have equal contents:
// "social_launch" and "salon_booking" list the same three names, and "retail_burst" and
// "ecommerce_drop" differ only in order, so a pack can be told apart only by its key.
const QList<ExportPackPreset> EXPORT_PACK_PRESETS = {
    {"social_launch", {"Instagram Post", "Instagram Story", "Facebook Link"}},
    {"print_promo", {"Flyer", "Poster"}},
    {"campaign_blitz", {"Instagram Post", "Instagram Story", "Facebook Link", "Email Header"}},
    {"retail_burst", {"Instagram Post", "Instagram Story", "Coupon Banner", "Facebook Link"}},
    {"service_followup", {"Instagram Post", "Facebook Link", "Email Header"}},
    {"ecommerce_drop", {"Instagram Post", "Instagram Story", "Facebook Link", "Coupon Banner"}},
    {"real_estate_listing", {"Poster", "Flyer", "Instagram Story"}},
    {"fitness_promo", {"Instagram Story", "Instagram Post", "Facebook Link"}},
    {"salon_booking", {"Instagram Post", "Instagram Story", "Facebook Link"}},
    {"home_service_leads", {"Coupon Banner", "Facebook Link", "Email Header"}},
    {"professional_authority", {"Instagram Post", "Facebook Link", "Email Header"}},
    {"social_everywhere", {"Instagram Portrait", "Instagram Story", "Facebook Link", "Pinterest Pin", "X Post"}},
    {"short_video_covers", {"Instagram Story", "TikTok Video", "YouTube Short"}},
    {"local_business", {"Google Business Post", "Facebook Post", "Instagram Post", "Email Header"}},
    {"print_pack", {"A5 Flyer", "A4 Portrait", "Business Card"}},
    {"hospitality_print", {"Menu A4", "Table Tent", "A5 Flyer"}},
};

// The leading strings are the campaign's id, its title, the template key and the template's title.
// They are filled in by position and share one type, so swapping two of them still compiles.
// Several campaigns may use one template: "salon_booking_promo" serves both
// "salon_booking_campaign" and "salon_refresh_campaign", and its title has to be kept the same in
// both. The canvas names must exist in BUSINESS_CANVAS_PRESETS. The closing list holds industry
// tags, where "services" is a tag of its own beside "home_services" and "professional_services".
const QList<CampaignDefinition> CAMPAIGN_DEFINITIONS = {
    {"social_launch_campaign", "Social Launch", "flash_sale_square", "Flash Sale",
     {"Instagram Post", "Instagram Story", "Facebook Link"},
     "Product launch", {"general", "retail"}},
    {"menu_push_campaign", "Menu Push", "menu_special_highlight", "Menu Special",
     {"Instagram Post", "Facebook Link", "Email Header"},
     "Cafe or restaurant promo", {"food"}},
    {"event_promo_campaign", "Event Promo", "event_flyer_portrait", "Event Flyer",
     {"Instagram Story", "Flyer", "Poster"},
     "Event marketing", {"services", "general"}},
    {"client_trust_campaign", "Client Trust", "testimonial_quote_card", "Testimonial Quote",
     {"Instagram Post", "Facebook Link", "Email Header"},
     "Trust-building testimonials", {"services"}},
    {"retail_weekend_burst", "Retail Weekend Burst", "retail_coupon_banner", "Retail Coupon Banner",
     {"Coupon Banner", "Instagram Post", "Facebook Link"},
     "Retail promotion burst", {"retail", "general"}},
    {"service_offer_campaign", "Service Offer Push", "service_offer_square", "Service Offer Square",
     {"Instagram Post", "Facebook Link", "Email Header"},
     "Service package promotion", {"services"}},
    {"ecommerce_drop_campaign", "Ecommerce Drop", "ecommerce_feature_story", "Ecommerce Feature Story",
     {"Instagram Story", "Instagram Post", "Coupon Banner"},
     "New product drop", {"retail", "general"}},
    {"food_combo_campaign", "Combo Spotlight", "food_combo_promo", "Food Combo Promo",
     {"Instagram Post", "Instagram Story", "Email Header"},
     "Limited-time menu combo", {"food"}},
    {"event_countdown_campaign", "Event Countdown", "event_countdown_story", "Event Countdown Story",
     {"Instagram Story", "Instagram Post", "Facebook Link"},
     "Event countdown push", {"services", "general"}},
    {"real_estate_open_house_campaign", "Open House Push", "real_estate_open_house_poster", "Real Estate Open House Poster",
     {"Poster", "Flyer", "Instagram Story"},
     "Listing or open house promotion", {"real_estate"}},
    {"real_estate_price_drop_campaign", "Price Drop Alert", "real_estate_open_house_poster", "Real Estate Open House Poster",
     {"Instagram Story", "Facebook Link", "Flyer"},
     "Price-drop and listing reactivation", {"real_estate"}},
    {"real_estate_listing_launch_campaign", "Just Listed Launch", "real_estate_listing_story", "Real Estate Listing Story",
     {"Poster", "Instagram Story", "Facebook Link"},
     "Just-listed launch pack", {"real_estate"}},
    {"fitness_challenge_campaign", "Fitness Challenge Push", "fitness_challenge_story", "Fitness Challenge Story",
     {"Instagram Story", "Instagram Post", "Facebook Link"},
     "Challenge, class, or trainer signup", {"fitness"}},
    {"fitness_class_schedule_campaign", "Class Schedule Push", "fitness_class_schedule_square", "Fitness Class Schedule Square",
     {"Instagram Story", "Instagram Post", "Email Header"},
     "Weekly class and membership push", {"fitness"}},
    {"fitness_trainer_proof_campaign", "Trainer Proof Push", "fitness_challenge_story", "Fitness Challenge Story",
     {"Instagram Post", "Facebook Link", "Email Header"},
     "Coach credibility and signup funnel", {"fitness"}},
    {"salon_booking_campaign", "Salon Booking Push", "salon_booking_promo", "Salon Booking Promo",
     {"Instagram Post", "Instagram Story", "Facebook Link"},
     "Appointment and seasonal beauty offers", {"beauty_salon"}},
    {"salon_refresh_campaign", "Seasonal Refresh", "salon_booking_promo", "Salon Booking Promo",
     {"Instagram Post", "Instagram Story", "Email Header"},
     "Seasonal refresh and package launches", {"beauty_salon"}},
    {"salon_stylist_spotlight_campaign", "Stylist Spotlight", "salon_stylist_spotlight_card", "Salon Stylist Spotlight Card",
     {"Instagram Post", "Facebook Link", "Email Header"},
     "Stylist trust and booking reminders", {"beauty_salon"}},
    {"home_services_quote_campaign", "Quote Request Push", "home_services_quote_banner", "Home Services Quote Banner",
     {"Coupon Banner", "Facebook Link", "Email Header"},
     "Fast quote and local service leads", {"home_services"}},
    {"home_services_emergency_campaign", "Emergency Callout", "home_services_quote_banner", "Home Services Quote Banner",
     {"Coupon Banner", "Facebook Link", "Instagram Post"},
     "Emergency and urgent-response lead capture", {"home_services"}},
    {"home_services_maintenance_campaign", "Seasonal Maintenance Push", "home_services_checklist_card", "Home Services Checklist Card",
     {"Facebook Link", "Email Header", "Coupon Banner"},
     "Seasonal maintenance and checkup promos", {"home_services"}},
    {"professional_authority_campaign", "Authority Trust Push", "professional_services_authority_card", "Professional Services Authority Card",
     {"Instagram Post", "Facebook Link", "Email Header"},
     "Advisory trust and authority building", {"professional_services"}},
    {"professional_consult_invite_campaign", "Consult Invite", "professional_services_consult_banner", "Professional Services Consult Banner",
     {"Instagram Post", "Facebook Link", "Email Header"},
     "Consult invitation and lead capture", {"professional_services"}},
    {"professional_client_proof_campaign", "Client Proof Push", "professional_services_authority_card", "Professional Services Authority Card",
     {"Instagram Post", "Facebook Link", "Email Header"},
     "Client-proof and authority reinforcement", {"professional_services"}},
};

// The first string is the starter's own id, the second the template key; every template key used
// here also occurs in CAMPAIGN_DEFINITIONS. The order of the industry tags varies, {"general",
// "retail"} in one entry and {"retail", "general"} in another, so the position of a tag should not
// be given a meaning.
const QList<SampleStarter> SAMPLE_STARTERS = {
    {"retail_flash_sale_demo", "flash_sale_square", "Retail Flash Sale Demo", "Weekend sale promo", {"general", "retail"}, "sale promo"},
    {"menu_special_demo", "menu_special_highlight", "Menu Special Demo", "Cafe feature board", {"food"}, "menu special"},
    {"event_launch_demo", "event_flyer_portrait", "Event Launch Demo", "Local event flyer", {"general", "services"}, "event promo"},
    {"social_proof_demo", "testimonial_quote_card", "Social Proof Demo", "Client testimonial card", {"services", "general"}, "trust builder"},
    {"retail_coupon_demo", "retail_coupon_banner", "Retail Coupon Demo", "Limited-time retail offer", {"retail", "general"}, "sale promo"},
    {"service_offer_demo", "service_offer_square", "Service Offer Demo", "Package or consultation promo", {"services"}, "service offer"},
    {"ecommerce_drop_demo", "ecommerce_feature_story", "Ecommerce Drop Demo", "New product launch story", {"retail", "general"}, "product launch"},
    {"real_estate_open_house_demo", "real_estate_open_house_poster", "Open House Demo", "Listing or weekend tour poster", {"real_estate"}, "event promo"},
    {"fitness_challenge_demo", "fitness_challenge_story", "Challenge Launch Demo", "Gym or trainer signup push", {"fitness"}, "service offer"},
    {"salon_booking_demo", "salon_booking_promo", "Salon Booking Demo", "Appointment and package promo", {"beauty_salon"}, "service offer"},
    {"home_services_quote_demo", "home_services_quote_banner", "Fast Quote Demo", "Lead-gen banner for local service calls", {"home_services"}, "lead generation"},
    {"professional_authority_demo", "professional_services_authority_card", "Authority Card Demo", "Trust-building advisor promo", {"professional_services"}, "trust builder"},
};

// Unlike a starter, a sample project has a single industry as a plain string, and it brings its
// own wording as pairs of label and text. Every entry uses the same five labels, from "Headline"
// to "Brand Tagline", with identical spelling. A "\n" in the body copy is a real line break, so
// the fitness text has four lines. The template keys differ from those of SAMPLE_STARTERS but also
// occur in CAMPAIGN_DEFINITIONS.
const QList<SampleProject> SAMPLE_PROJECTS = {
    {"real_estate_tour_project", "Open House Weekend Project", "Guided real-estate sample with property-tour messaging", "real_estate_listing_story", "real_estate", "lead generation",
     {{"Headline", "Tour This Harborview Listing This Weekend"},
      {"Body Copy", "3 bed | 2 bath | renovated kitchen | walkable location.\nUse this as a believable open-house sample project."},
      {"CTA Text", "Book a Tour"},
      {"Brand Name", "Harbor Realty Group"},
      {"Brand Tagline", "Listing-ready visuals and open-house campaigns"}}},
    {"fitness_schedule_project", "Class Schedule Launch Project", "Sample fitness project for class and membership pushes", "fitness_class_schedule_square", "fitness", "service offer",
     {{"Headline", "This Week's Strength + HIIT Lineup"},
      {"Body Copy", "Mon 6AM HIIT\nWed 6PM Strength\nSat 9AM Mobility Flow\nUse this as a realistic class-promo sample."},
      {"CTA Text", "Join a Class"},
      {"Brand Name", "Forge Athletics"},
      {"Brand Tagline", "High-energy promos for classes, coaches, and challenges"}}},
    {"salon_spotlight_project", "Stylist Spotlight Project", "Sample beauty project for appointments and trust", "salon_stylist_spotlight_card", "beauty_salon", "trust builder",
     {{"Headline", "Meet the Stylist Behind the Signature Glow"},
      {"Body Copy", "Known for soft lived-in color, healthy shine, and a calm, confidence-first chair experience."},
      {"CTA Text", "Book Now"},
      {"Brand Name", "Velvet Glow Studio"},
      {"Brand Tagline", "Appointment-driving visuals with polished lifestyle appeal"}}},
    {"home_services_check_project", "Seasonal Checkup Project", "Sample home-services project for maintenance promos", "home_services_checklist_card", "home_services", "lead generation",
     {{"Headline", "Your Spring HVAC Checkup Checklist"},
      {"Body Copy", "Check filters\nInspect vents\nBook your tune-up\nUse this as a realistic preventive-maintenance sample."},
      {"CTA Text", "Book a Checkup"},
      {"Brand Name", "Northline Home Care"},
      {"Brand Tagline", "Fast-quote promotions and trust-first local service graphics"}}},
    {"professional_consult_project", "Consult Invitation Project", "Sample advisory project for consult-led funnels", "professional_services_consult_banner", "professional_services", "lead generation",
     {{"Headline", "Book a Strategy Consult With a Trusted Advisor"},
      {"Body Copy", "Use this sample for advisory offers, founder consults, or authority-building lead capture."},
      {"CTA Text", "Book a Consult"},
      {"Brand Name", "Summit Advisory Partners"},
      {"Brand Tagline", "Authority-building content for expert-led firms and advisors"}}},
};

namespace {

// Drops the group and keeps the order, so an index means the same preset in the source list and in
// the result.
QList<CanvasSize> reduce_to_sizes(const QList<CanvasPreset>& presets) {
  QList<CanvasSize> sizes;
  sizes.reserve(presets.size());
  for (const CanvasPreset& p : presets) sizes.append({p.name, p.width, p.height});
  return sizes;
}

// Shared search behind the public lookups; `field` is a pointer to the QString member that serves
// as key. It scans from the front, so the first of two entries with equal keys wins and the second
// cannot be found. The list must outlive the result, which points into it: with the constant
// catalogues here the pointer stays valid while the program runs, but with a temporary list it
// would dangle.
template <typename Entry, typename Key>
const Entry* find_by(const QList<Entry>& entries, QString Entry::*field, const Key& key) {
  // The comparison covers the whole string and is case-sensitive: "Flyer" does not match "A5
  // Flyer" or "flyer".
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.*field == key; });
  // An unknown or empty key ends the scan without a match and gives nullptr, so callers must test
  // the result before using it. `&*it` turns the iterator into the address of the entry itself,
  // not of a copy.
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace

// Has to stay below BUSINESS_CANVAS_PRESETS: objects in one source file are initialised in the
// order of their definitions, and placed above it this would be built from a list not yet
// constructed. Because it is derived, a new preset needs adding only to the table above.
const QList<CanvasSize> DEFAULT_CANVAS_PRESETS = reduce_to_sizes(BUSINESS_CANVAS_PRESETS);

// Also the way to get a size for the names listed in packs and campaigns: "Coupon Banner" gives
// the entry of 1800 x 750.
const CanvasPreset* find_canvas_preset(const QString& name) {
  return find_by(BUSINESS_CANVAS_PRESETS, &CanvasPreset::name, name);
}
// The pack found holds canvas names, not sizes; each name still has to go through
// find_canvas_preset.
const ExportPackPreset* find_export_pack(const QString& key) {
  return find_by(EXPORT_PACK_PRESETS, &ExportPackPreset::key, key);
}
// Campaign ids and pack keys are separate sets: "social_launch_campaign" is found here, while
// "social_launch" exists only as a pack and gives nullptr.
const CampaignDefinition* find_campaign(const QString& campaign_id) {
  return find_by(CAMPAIGN_DEFINITIONS, &CampaignDefinition::campaign_id, campaign_id);
}
// Takes the starter's id, not its template key: "retail_flash_sale_demo" is found,
// "flash_sale_square" is not.
const SampleStarter* find_sample_starter(const QString& starter_id) {
  return find_by(SAMPLE_STARTERS, &SampleStarter::starter_id, starter_id);
}
// The id is the catalogue's own, such as "salon_spotlight_project"; starter ids give nullptr here.
const SampleProject* find_sample_project(const QString& project_id) {
  return find_by(SAMPLE_PROJECTS, &SampleProject::project_id, project_id);
}

}  // namespace maquetra
