"""Real-estate templates: open-house poster and listing story."""

from template_kit import Design, shadow


def real_estate_open_house_poster():
    d = Design(
        "real_estate_open_house_poster",
        fonts=("Playfair Display", "Montserrat"),
        name="Real Estate Open House Poster",
        category="Real Estate",
        tags=["open house", "listing", "property", "weekend tour", "poster", "realtor"],
        target_use="Open house or listing poster",
        sizes=["Poster", "Flyer", "Instagram Story", "A3 Poster"],
        description="A tall open-house poster with a hero photo of the home, the price on a tag, "
                    "key facts with icons and a booking call to action under the agency's brand.",
        sections=["Header", "Hero", "Details", "Offer", "Footer"],
        business_types=["real_estate"],
        objectives=["event promo", "lead generation"],
        trades=["Real Estate"],
    )
    navy, teal, ivory = "#1D2735", "#0F6E66", "#F4EFE7"
    p = d.page(ivory)
    p.brand(80, 64, logo=96, name_size=26, tagline_size=17, color=navy, tagline_color="#4A5566", width=700)
    p.text("Headline", "Open House", 74, 200, 1060, 190, size=118, bold=True, font="display", color=navy,
           line_height=100, letter=-2, section="Hero")
    p.text("Date Label", "THIS WEEKEND  ·  SAT & SUN  ·  1–4 PM", 82, 392, 1040, 40, size=22, bold=True,
           color=teal, letter=12, section="Hero")
    p.image("Hero Photo", "house_dusk", 0, 460, 1200, 760, section="Hero")
    p.rect("Price Tag", 760, 1150, 360, 136, fill=teal, radius=20, section="Offer",
           shadow=shadow(blur=30, offset_y=12, opacity=30))
    p.text_in("CTA Price", "$685,000", (760, 1150, 360, 136), size=46, bold=True, color="#FFFFFF",
              section="Offer")
    p.text("Listing Title", "Modern 4-Bed Family Home in Maple Heights", 80, 1250, 660, 120, size=34,
           bold=True, color=navy, line_height=110, section="Details")
    features = [("bed", "4 Beds"), ("bath", "3 Baths"), ("area", "2,450 sq ft"), ("garage", "2-Car Garage")]
    for i, (icon, label) in enumerate(features):
        x = 80 + i * 262
        p.icon(f"{label} Icon", icon, x, 1400, 44, 44, color=teal, section="Details")
        p.text(f"Feature {label}", label, x + 56, 1402, 200, 40, size=21, color=navy, section="Details")
    p.icon("Address Icon", "pin", 80, 1478, 40, 40, color=teal, section="Details")
    p.text("Address", "128 Willow Lane, Maple Heights", 132, 1478, 620, 40, size=22, color="#4A5566",
           section="Details")
    p.rect("CTA Button", 80, 1556, 500, 96, fill=navy, radius=48, section="Offer")
    p.text_in("CTA Text", "Book a Private Tour", (80, 1556, 500, 96), size=26, bold=True, color="#FFFFFF",
              section="Offer")
    p.text("Agent Note", "Walk through, ask questions and\nget the disclosure pack on site.", 620, 1562,
           500, 84, size=18, color="#4A5566", line_height=120, section="Offer")
    p.rect("Footer Accent Panel", 0, 1706, 1200, 94, fill=navy, section="Footer", key="Footer Panel")
    p.text_in("Footer Contact", "(555) 201-8890   ·   www.yourwebsite.com   ·   License #0123456",
              (0, 1706, 1200, 94), size=19, color="#E8E2D6", section="Footer")
    return d


def real_estate_listing_story():
    d = Design(
        "real_estate_listing_story",
        fonts=("Roboto Slab", "Roboto"),
        name="Real Estate Listing Story",
        category="Real Estate",
        tags=["just listed", "listing", "property tour", "story", "realtor", "home for sale"],
        target_use="Just-listed property story",
        sizes=["Instagram Story", "Instagram Portrait", "Facebook Link", "Poster"],
        description="A vertical just-listed story: bright interior photo, a just-listed tag, the listing "
                    "headline, key facts, the asking price and a tour-booking button.",
        sections=["Header", "Media", "Hero", "Details", "Offer"],
        business_types=["real_estate"],
        objectives=["lead generation", "product highlight"],
        trades=["Real Estate"],
    )
    ink, teal, paper, muted = "#1E2A33", "#0F6E66", "#F6F3EE", "#56616B"
    p = d.page(paper)
    p.image("Listing Photo", "living_room", 0, 0, 1080, 960, section="Media", focus="top")
    p.brand(64, 48, logo=84, name_size=24, tagline_size=16, color=ink, width=700)
    p.rect("Listing Label", 64, 918, 300, 84, fill=teal, radius=42, section="Hero",
           shadow=shadow(blur=24, offset_y=8, opacity=25))
    p.text_in("CTA Listing Label", "JUST LISTED", (64, 918, 300, 84), size=24, bold=True, color="#FFFFFF",
              letter=14, section="Hero")
    p.text("Price Label", "$612,000", 640, 992, 376, size=44, font="display", bold=True, color=ink, align="right",
           line_height=100, section="Hero")
    p.text("Headline", "Sunlit Family Home on a Quiet Maple Row", 60, 1080, 960, size=58, bold=True,
           font="display", color=ink, line_height=104, lines=3, letter=-1, section="Hero")
    p.text("Body Copy", "4 bed | 3 bath | open-plan kitchen | walk to the park.\nOpen Saturday 11–2 or book "
           "a private viewing any day this week.", 64, 1372, 952, size=26, color=muted, line_height=130,
           spacing=10, lines=4, section="Details")
    p.button("Book a Viewing", 64, 1600, 560, 112, fill=ink, color="#FFFFFF", size=30, icon="arrow_right",
             section="Offer", shadow=shadow(blur=26, offset_y=10, opacity=25))
    p.icon("Phone Icon", "phone", 676, 1628, 40, 40, color=teal, section="Offer")
    p.text("Agent Phone", "(555) 201-8890", 728, 1630, 320, size=24, bold=True, color=ink, section="Offer")
    return d


DESIGNS = [real_estate_open_house_poster, real_estate_listing_story]
