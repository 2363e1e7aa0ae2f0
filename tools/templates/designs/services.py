"""Service-business templates: client testimonial card and service package offer."""

from template_kit import Design, shadow


def testimonial_quote_card():
    d = Design(
        "testimonial_quote_card",
        fonts=("Playfair Display", "Inter"),
        name="Testimonial Quote",
        category="Trust & Reviews",
        tags=["testimonial", "review", "client quote", "social proof", "five stars", "trust"],
        target_use="Client testimonial post",
        sizes=["Instagram Post", "LinkedIn Post", "Facebook Link", "Email Header"],
        description="A calm review card: a large serif quote, five stars, the client's photo, name and "
                    "business, and a rating line in the footer band.",
        sections=["Header", "Quote", "Client", "Footer"],
        business_types=["services", "general", "professional_services"],
        objectives=["trust builder"],
        trades=["Coaching", "Consulting", "Dental"],
    )
    ink, clay, sand, muted = "#2C2A29", "#C0623B", "#F4EEE6", "#6F6760"
    p = d.page(sand)
    p.icon("Quote Mark", "quote", 80, 96, 130, 130, color=clay, section="Quote")
    p.brand(560, 104, logo=72, name_size=20, tagline_size=14, color=ink, tagline_color=muted, width=360, gap=16)
    p.text("Testimonial Copy", "“Booking with them was the easiest decision we made all year. Clear "
           "advice, fast replies and results we could see within a month.”", 80, 270, 920, size=38,
           font="display", italic=True, color=ink, line_height=128, lines=5, section="Quote")
    for i in range(5):
        p.icon(f"Rating Star {i + 1}", "star", 80 + i * 52, 660, 42, 42, color="#E0A526", section="Quote")
    p.rect("Photo Frame", 80, 740, 160, 160, fill="#FFFFFF", radius=6, section="Client",
           shadow=shadow(blur=24, offset_y=8, opacity=18))
    p.image("Client Photo", "client_portrait", 88, 748, 144, 144, section="Client")
    p.text("Client Name", "Maya Thompson", 272, 768, 600, size=28, bold=True, color=ink, section="Client")
    p.text("Client Role", "Owner, Bloom & Co. Florist", 272, 814, 600, size=20, color=muted, section="Client")
    p.text("Client Result", "Client since 2022", 272, 854, 600, size=17, bold=True, color=clay, section="Client")
    p.rect("Footer Accent Panel", 0, 960, 1080, 120, fill=ink, section="Footer", key="Footer Panel")
    p.text_in("Footer Rating", "Rated 4.9 out of 5 by 200+ local clients", (0, 960, 1080, 120), size=24,
              color="#F4EEE6", section="Footer")
    return d


def service_offer_square():
    d = Design(
        "service_offer_square",
        fonts=("League Spartan", "Inter"),
        name="Service Offer Square",
        category="Services",
        tags=["service package", "consultation", "coaching", "offer", "benefits", "booking"],
        target_use="Service package promotion",
        sizes=["Instagram Post", "LinkedIn Post", "Facebook Link", "Email Header"],
        description="A service menu card: package name and promise, four benefit tiles with icons, the "
                    "package price and a booking button.",
        sections=["Header", "Hero", "Benefits", "Offer"],
        business_types=["services"],
        objectives=["service offer"],
        trades=["Coaching", "Consulting"],
    )
    navy, blue, mist, slate = "#152238", "#2F5BEA", "#EEF2FA", "#55617A"
    p = d.page(mist)
    p.brand(72, 64, logo=80, name_size=22, tagline_size=15, color=navy, tagline_color=slate, width=560)
    p.rect("Package Label", 812, 76, 196, 56, fill=blue, radius=28, section="Header")
    p.text_in("CTA Package Label", "NEW CLIENTS", (812, 76, 196, 56), size=16, bold=True, color="#FFFFFF",
              letter=12, section="Header")
    p.text("Headline", "The 90-Day Growth\nStrategy Package", 66, 204, 950, size=62, font="display", bold=True, color=navy,
           line_height=98, letter=-1, section="Hero")
    p.text("Subtitle", "One focused plan, four sessions and support between calls.", 72, 400, 940,
           size=22, color=slate, section="Hero")
    tiles = [("target", "Clear goals", "A 90-day roadmap built around your numbers."),
             ("chat", "4 live sessions", "Deep-dive calls with notes and next steps."),
             ("chart", "Progress tracking", "A simple dashboard you update weekly."),
             ("mail", "Inbox support", "Answers within one working day.")]
    for i, (icon, title, text) in enumerate(tiles):
        x, y = 72 + (i % 2) * 476, 480 + (i // 2) * 192
        p.rect(f"Benefit Card {i + 1}", x, y, 460, 176, fill="#FFFFFF", radius=22, section="Benefits",
               shadow=shadow(blur=26, offset_y=8, opacity=12))
        p.rect(f"Benefit Icon Tile {i + 1}", x + 26, y + 28, 64, 64, fill="#E3EAFD", radius=16, section="Benefits")
        p.icon(f"Benefit Icon {i + 1}", icon, x + 40, y + 42, 36, 36, color=blue, section="Benefits")
        p.text(f"Benefit Title {i + 1}", title, x + 112, y + 32, 320, size=22, bold=True, color=navy,
               section="Benefits")
        p.text(f"Benefits Text {i + 1}", text, x + 112, y + 70, 320, size=17, color=slate, line_height=125,
               lines=2, section="Benefits")
    p.text("Price Label", "$1,490", 72, 898, 320, size=56, font="display", bold=True, color=navy, line_height=100,
           section="Offer")
    p.text("Price Note", "or 3 × $520 · first call free", 72, 976, 400, size=18, color=slate, section="Offer")
    p.button("Book Your Session", 560, 900, 448, 104, fill=blue, color="#FFFFFF", size=26, section="Offer",
             shadow=shadow(blur=26, offset_y=10, opacity=25))
    return d


DESIGNS = [testimonial_quote_card, service_offer_square]
