"""Home-services templates: fast-quote banner and seasonal maintenance checklist."""

from template_kit import Design, shadow, text_block_height


def home_services_quote_banner():
    d = Design(
        "home_services_quote_banner",
        fonts=("Roboto Slab", "Roboto"),
        name="Home Services Quote Banner",
        category="Home Services",
        tags=["free quote", "plumbing", "hvac", "local service", "banner", "lead generation"],
        target_use="Fast-quote lead banner",
        sizes=["Coupon Banner", "Website Banner", "Facebook Link", "Email Header"],
        description="A wide lead-generation banner: house-and-van picture, a free-quote headline, "
                    "three trust checks, a quote button and the phone number.",
        sections=["Media", "Header", "Hero", "Details", "Offer"],
        business_types=["home_services"],
        objectives=["lead generation", "service offer"],
        trades=["Plumbing", "Electrician"],
    )
    navy, blue, mist, slate = "#0E2240", "#1E63D6", "#F2F6FC", "#4F5F78"
    p = d.page(mist)
    p.image("Service Photo", "house_van", 0, 0, 860, 750, section="Media", focus="center")
    p.rect("Rating Chip", 40, 40, 270, 64, fill="#FFFFFF", radius=32, section="Media",
           shadow=shadow(blur=20, offset_y=6, opacity=20))
    p.icon("Rating Star", "star", 62, 56, 32, 32, color="#F2A900", section="Media")
    p.text_in("Rating Text", "4.9 · 800+ reviews", (104, 40, 200, 64), size=17, bold=True, color=navy,
              align="left", section="Media")
    p.brand(940, 56, logo=80, name_size=22, tagline_size=15, color=navy, tagline_color=slate, width=740)
    p.text("Service Label", "FAST, FRIENDLY, LOCAL", 944, 190, 800, size=20, bold=True, color=blue, letter=16,
           section="Hero")
    p.text("Headline", "Get a Free Quote\nWithin 24 Hours", 938, 226, 820, size=62, font="display", bold=True, color=navy,
           line_height=98, section="Hero")
    for i, (x, label) in enumerate([(944, "Licensed & insured"), (1236, "Upfront pricing"),
                                    (1470, "Same-week visits")]):
        p.icon(f"Trust Check {i + 1}", "check_circle", x, 436, 34, 34, color=blue, section="Details")
        p.text(f"Trust Point {i + 1}", label, x + 44, 438, 220, size=19, color=slate, section="Details")
    p.button("Request a Quote", 944, 528, 400, 100, fill=blue, color="#FFFFFF", size=26, section="Offer",
             shadow=shadow(blur=24, offset_y=10, opacity=25))
    p.icon("Phone Icon", "phone", 1384, 556, 44, 44, color=navy, section="Offer")
    p.text("Phone Label", "or call", 1440, 538, 300, size=16, color=slate, section="Offer")
    p.text("Phone Number", "(555) 430-2211", 1440, 562, 320, size=26, bold=True, color=navy, section="Offer")
    return d


def home_services_checklist_card():
    d = Design(
        "home_services_checklist_card",
        fonts=("League Spartan", "Open Sans"),
        name="Home Services Checklist Card",
        category="Home Services",
        tags=["checklist", "maintenance", "seasonal", "hvac", "home care", "tips"],
        target_use="Seasonal maintenance checklist",
        sizes=["Instagram Portrait", "Facebook Post", "Facebook Link", "Email Header"],
        description="A helpful checklist post: seasonal headline, a card of four checked tasks, a "
                    "booking button for the tune-up and the phone line in the footer.",
        sections=["Header", "Hero", "Checklist", "Offer", "Footer"],
        business_types=["home_services"],
        objectives=["lead generation", "service offer"],
        trades=["Cleaning", "Plumbing"],
    )
    navy, blue, mist, slate = "#0E2240", "#1E63D6", "#EAF2FB", "#4F5F78"
    p = d.page(mist)
    p.brand(72, 64, logo=80, name_size=22, tagline_size=15, color=navy, tagline_color=slate, width=640)
    p.rect("Season Icon Tile", 904, 60, 104, 104, fill="#D6E6FA", radius=28, section="Header")
    p.icon("Home Icon", "home", 928, 84, 56, 56, color=blue, section="Header")
    p.text("Season Label", "SEASONAL MAINTENANCE", 74, 226, 900, size=20, bold=True, color=blue, letter=16,
           section="Hero")
    p.text("Headline", "Your Fall Home\nMaintenance Checklist", 68, 264, 944, size=60, font="display", bold=True, color=navy,
           line_height=98, section="Hero")
    p.rect("Checklist Card", 72, 470, 936, 520, fill="#FFFFFF", radius=30, section="Checklist",
           shadow=shadow(blur=30, offset_y=10, opacity=14))
    size, spacing, top = 28, 40, 524
    step = text_block_height(d.face("body"), size, 1, 115) + spacing
    p.text("Body Copy", "Clean gutters and downspouts\nTest smoke and CO alarms\nService the furnace "
           "filter\nSeal drafty windows and doors", 184, top, 780, size=size, color=navy, line_height=115,
           spacing=spacing, section="Checklist")
    for i in range(4):
        p.icon(f"Check Icon {i + 1}", "check_circle", 120, round(top + i * step + 2), 44, 44, color=blue,
               section="Checklist")
    p.button("Book a Tune-Up", 72, 1040, 460, 110, fill=blue, color="#FFFFFF", size=28, section="Offer",
             shadow=shadow(blur=24, offset_y=10, opacity=25))
    p.text("Offer Note", "Book before Nov 30 and\nsave $40 on your visit.", 568, 1050, 440, size=21,
           color=slate, line_height=125, section="Offer")
    p.rect("Footer Accent Panel", 0, 1230, 1080, 120, fill=navy, section="Footer", key="Footer Panel")
    p.icon("Footer Phone Icon", "phone", 306, 1272, 36, 36, color="#FFFFFF", section="Footer")
    p.text("Footer Phone", "(555) 430-2211  ·  www.yourwebsite.com", 356, 1274, 600, size=22,
           color="#E4ECF7", section="Footer")
    return d


DESIGNS = [home_services_quote_banner, home_services_checklist_card]
