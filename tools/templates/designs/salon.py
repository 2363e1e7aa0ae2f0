"""Beauty and salon templates: booking promo and stylist spotlight."""

from template_kit import Design, shadow


def salon_booking_promo():
    d = Design(
        "salon_booking_promo",
        fonts=("Playfair Display", "Lato", "Dancing Script"),
        name="Salon Booking Promo",
        category="Beauty & Salon",
        tags=["salon", "hair", "booking", "seasonal offer", "beauty", "appointments"],
        target_use="Salon appointment promotion",
        sizes=["Instagram Portrait", "Instagram Post", "Instagram Story", "Facebook Link"],
        description="An elegant booking promo: portrait picture beside a serif headline, a short menu of "
                    "services with prices, a first-visit offer and a booking button.",
        sections=["Media", "Header", "Hero", "Menu", "Offer", "Footer"],
        business_types=["beauty_salon"],
        objectives=["service offer"],
        trades=["Salon", "Spa"],
    )
    plum, rose, blush, muted = "#4A1D33", "#B23A62", "#FBEFEC", "#7D5C68"
    p = d.page(blush)
    p.image("Portrait Photo", "salon_portrait", 540, 0, 540, 1350, section="Media", focus="center")
    p.brand(64, 64, logo=80, name_size=21, tagline_size=14, color=plum, tagline_color=muted, width=420, gap=16)
    p.text("Season Label", "Spring refresh", 66, 236, 440, size=30, font="accent", color=rose,
           section="Hero")
    p.text("Headline", "Book Your\nSpring\nGlow-Up", 60, 292, 470, size=56, bold=True, font="display",
           color=plum, line_height=96, section="Hero")
    p.text("Description", "Fresh color, a healthy-shine gloss and a cut that grows out beautifully.", 66,
           590, 430, size=19, color=muted, line_height=130, lines=3, section="Hero")
    services = [("Cut & Style", "$65"), ("Balayage", "from $180"), ("Gloss Treatment", "$45")]
    for i, (name, price) in enumerate(services):
        y = 730 + i * 70
        p.rect(f"Menu Divider {i + 1}", 66, y - 14, 430, 2, fill="#EBCFD4", section="Menu")
        p.text(f"Service {i + 1}", name, 66, y, 280, size=22, bold=True, color=plum, section="Menu")
        p.text(f"Service {i + 1} Price", price, 316, y, 180, size=22, color=rose, align="right", section="Menu")
    p.rect("Offer Chip", 66, 958, 430, 70, fill="#F6DCE0", radius=35, section="Offer")
    p.icon("Sparkle Icon", "sparkle", 88, 975, 36, 36, color=rose, section="Offer")
    p.text_in("Offer Text", "15% off your first visit", (132, 958, 360, 70), size=20, bold=True, color=plum,
              align="left", section="Offer")
    p.button("Book Now", 66, 1060, 430, 100, fill=plum, color="#FFFFFF", size=26, section="Offer",
             shadow=shadow(blur=26, offset_y=10, opacity=25))
    p.icon("Phone Icon", "phone", 66, 1204, 30, 30, color=rose, section="Footer")
    p.text("Contact Line", "(555) 318-4420  ·  Tue–Sat", 108, 1205, 400, size=18, color=muted, section="Footer")
    return d


def salon_stylist_spotlight_card():
    d = Design(
        "salon_stylist_spotlight_card",
        fonts=("EB Garamond", "Lato", "Dancing Script"),
        name="Salon Stylist Spotlight Card",
        category="Beauty & Salon",
        tags=["stylist spotlight", "meet the team", "colorist", "salon", "trust", "booking"],
        target_use="Stylist introduction post",
        sizes=["Instagram Post", "Facebook Link", "Email Header", "Instagram Portrait"],
        description="A meet-the-stylist card: portrait on the left, a serif introduction, a short bio, "
                    "specialties with sparkle bullets, experience and a booking button.",
        sections=["Media", "Header", "Hero", "Details", "Offer", "Footer"],
        business_types=["beauty_salon"],
        objectives=["trust builder", "service offer"],
        trades=["Salon", "Barber"],
    )
    ink, sage, cream, muted = "#2E2A2B", "#5E7A63", "#FAF7F2", "#6E6667"
    p = d.page(cream)
    p.image("Stylist Photo", "stylist_portrait", 0, 0, 500, 1080, section="Media", focus="center")
    p.text("Spotlight Label", "Stylist spotlight", 556, 62, 460, size=28, font="accent", color=sage,
           section="Header")
    p.text("Headline", "Meet Ava, Our\nColor Specialist", 550, 120, 470, size=38, bold=True,
           font="display", color=ink, line_height=104, lines=3, section="Hero")
    p.text("Body Copy", "Twelve years of soft, lived-in color and glossy blonding. Ava plans every "
           "shade around your skin tone and routine.", 556, 330, 460, size=19, color=muted, line_height=135,
           lines=5, section="Hero")
    for i, label in enumerate(["Lived-in color & balayage", "Bridal and event styling",
                               "Curl-friendly cuts"]):
        y = 550 + i * 50
        p.icon(f"Specialty Icon {i + 1}", "sparkle", 556, y, 30, 30, color=sage, section="Details")
        p.text(f"Specialty {i + 1}", label, 600, y + 1, 416, size=19, color=ink, section="Details")
    for i in range(5):
        p.icon(f"Rating Star {i + 1}", "star", 556 + i * 38, 722, 30, 30, color="#D4A23A", section="Details")
    p.text("Rating Note", "4.9 from 310 reviews", 760, 724, 256, size=17, color=muted, section="Details")
    p.button("Book with Ava", 556, 800, 440, 96, fill=ink, color="#FFFFFF", size=24, section="Offer",
             icon="arrow_right")
    p.rect("Brand Divider", 556, 930, 460, 2, fill="#E4DDD3", section="Footer")
    p.brand(556, 952, logo=72, name_size=19, tagline_size=13, color=ink, tagline_color=muted, width=372,
            gap=16, section="Footer")
    return d


DESIGNS = [salon_booking_promo, salon_stylist_spotlight_card]
