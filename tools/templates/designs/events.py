"""Event templates: concert flyer, countdown story and grand-opening flyer."""

from template_kit import Design, shadow


def event_flyer_portrait():
    d = Design(
        "event_flyer_portrait",
        fonts=("Oswald", "Montserrat"),
        name="Event Flyer",
        category="Events",
        tags=["event", "flyer", "live music", "tickets", "night", "concert"],
        target_use="Event flyer or poster",
        sizes=["Flyer", "Poster", "Instagram Story", "A5 Flyer"],
        description="A night-event flyer: stage-light picture, a date card, a big two-line event name, "
                    "time, venue and price with icons, and a ticket button.",
        sections=["Media", "Hero", "Details", "Offer", "Footer"],
        business_types=["services", "general"],
        objectives=["event promo"],
        trades=["Events"],
    )
    night, pink, lilac, white = "#170B30", "#FF5DBB", "#CBBEF0", "#FFFFFF"
    p = d.page(night)
    p.image("Event Photo", "stage_lights", 0, 0, 1200, 900, section="Media", focus="top")
    p.rect("Date Card", 80, 790, 220, 250, fill="#FFFFFF", radius=26, section="Details",
           shadow=shadow(blur=40, offset_y=16, opacity=40))
    p.text("Date Month", "JUNE", 80, 818, 220, size=22, bold=True, color="#D7268F", align="center", letter=20,
           section="Details")
    p.text("Date Day", "21", 80, 852, 220, size=88, bold=True, color=night, align="center", line_height=100,
           section="Details")
    p.text("Date Weekday", "SATURDAY", 80, 982, 220, size=16, bold=True, color="#5B4B7A", align="center",
           letter=16, section="Details")
    p.text("Event Label", "LIVE MUSIC  ·  FOOD TRUCKS  ·  ROOFTOP", 342, 930, 800, size=20, bold=True,
           color=pink, letter=14, section="Hero")
    p.text("Headline", "Summer Night\nLive", 336, 972, 820, size=88, font="display", bold=True, color=white, line_height=92,
           letter=-2, section="Hero")
    details = [("clock", "Doors 7 PM · music till late"), ("pin", "Riverside Rooftop, 5th Avenue"),
               ("ticket", "Tickets from $25")]
    for i, (icon, label) in enumerate(details):
        y = 1250 + i * 62
        p.icon(f"{icon.title()} Icon", icon, 342, y, 40, 40, color=pink, section="Details")
        p.text(f"Detail {i + 1}", label, 398, y + 2, 720, size=24, color=white, section="Details")
    p.text("Body Copy", "With DJ Nova, The Lanterns and special guests. Bring friends — the skyline is on us.",
           342, 1452, 760, size=21, color=lilac, line_height=130, lines=2, section="Details")
    p.brand(80, 1568, logo=88, name_size=24, tagline_size=16, color=white, tagline_color=lilac, width=480,
            section="Footer")
    p.button("Get Tickets", 760, 1568, 360, 96, fill=pink, color=night, size=28, icon="arrow_right",
             section="Offer")
    p.rect("Footer Accent Panel", 0, 1716, 1200, 84, fill="#0D061C", section="Footer", key="Footer Panel")
    p.text_in("Footer Info", "www.yourwebsite.com   ·   @yourhandle   ·   21+ event", (0, 1716, 1200, 84),
              size=18, color=lilac, section="Footer")
    return d


def event_countdown_story():
    d = Design(
        "event_countdown_story",
        fonts=("League Spartan", "Inter"),
        name="Event Countdown Story",
        category="Events",
        tags=["countdown", "launch party", "story", "days to go", "event", "reminder"],
        target_use="Event countdown story",
        sizes=["Instagram Story", "WhatsApp Status", "TikTok Video", "Instagram Post"],
        description="A countdown story with confetti, a bold launch-party headline, day, hour and "
                    "minute cards, the date and venue, and a reserve button.",
        sections=["Header", "Hero", "Countdown", "Details", "Offer"],
        business_types=["services", "general"],
        objectives=["event promo", "product launch"],
        trades=["Events"],
    )
    teal, coral, cream, mint = "#0E3B43", "#FF6B57", "#FFF6EA", "#A8D5CF"
    p = d.page(teal)
    p.icon("Confetti Art", "confetti", 0, 150, 1080, 540, section="Header")
    p.brand(80, 96, logo=84, name_size=24, tagline_size=16, color="#FFFFFF", tagline_color=mint, width=700)
    p.text("Countdown Label", "THE COUNTDOWN IS ON", 80, 640, 920, size=26, bold=True, color=coral,
           letter=18, align="center", section="Hero")
    p.text("Headline", "Launch Party\nStarts Soon", 60, 700, 960, size=100, font="display", bold=True, color="#FFFFFF",
           line_height=90, letter=-2, align="center", section="Hero")
    units = [("03", "DAYS"), ("12", "HOURS"), ("45", "MINUTES")]
    for i, (value, unit) in enumerate(units):
        x = 95 + i * 310
        p.rect(f"Countdown Card {unit.title()}", x, 1010, 270, 270, fill=cream, radius=30, section="Countdown",
               shadow=shadow(blur=34, offset_y=14, opacity=35))
        p.text(f"Countdown {unit.title()}", value, x, 1044, 270, size=110, font="display", bold=True, color=teal,
               align="center", line_height=100, section="Countdown")
        p.text(f"Countdown {unit.title()} Unit", unit, x, 1212, 270, size=20, bold=True, color="#5C7C80",
               align="center", letter=20, section="Countdown")
    p.icon("Calendar Icon", "calendar", 160, 1352, 44, 44, color=coral, section="Details")
    p.text("Event Date", "Friday, May 16  ·  8 PM  ·  The Warehouse", 220, 1354, 760, size=26, color="#FFFFFF",
           section="Details")
    p.button("Save Your Spot", 240, 1450, 600, 120, fill=coral, color=teal, size=32, section="Offer",
             shadow=shadow(blur=30, offset_y=12, opacity=30))
    p.text("Reply Hint", "Free entry · RSVP by Thursday", 240, 1600, 600, size=22, color=mint, align="center",
           section="Offer")
    return d


def grand_opening_flyer_a5():
    d = Design(
        "grand_opening_flyer_a5",
        fonts=("Playfair Display", "Lato", "Dancing Script"),
        name="Grand Opening Flyer",
        category="Events",
        tags=["grand opening", "new store", "flyer", "print", "celebration", "launch day"],
        target_use="Store or cafe opening flyer",
        sizes=["A5 Flyer", "A4 Portrait", "Instagram Portrait", "Flyer"],
        description="A printable grand-opening flyer with confetti, a serif headline, the opening date "
                    "on a banner, a first-guests offer card, address and opening hours.",
        sections=["Header", "Hero", "Offer", "Details", "Footer"],
        business_types=["retail", "food", "general"],
        objectives=["event promo", "sale promo"],
        trades=["Boutique", "Cafe", "Events"],
    )
    ink, red, paper, muted = "#23263A", "#A82435", "#FFFDF7", "#6A6D80"
    p = d.page(paper)
    p.icon("Confetti Art", "confetti_strip", 0, 14, 559, 130, section="Header")
    p.logo(244, 40, 72)
    p.text("Brand Name", "Your Business Name", 40, 120, 479, size=16, bold=True, color=ink, align="center",
           section="Header")
    p.text("Brand Tagline", "Add your tagline here", 40, 144, 479, size=13, font="accent", color=muted,
           align="center", lines=2,
           section="Header")
    p.text("Headline", "Grand\nOpening", 30, 200, 499, size=62, bold=True, font="display", color=ink,
           align="center", line_height=92, section="Hero")
    p.rect("Date Accent Banner", 110, 420, 339, 52, fill=red, radius=26, section="Hero", key="Date Banner")
    p.text_in("CTA Date", "SATURDAY · MARCH 8 · 10 AM", (110, 420, 339, 52), size=13, bold=True,
              color="#FFFFFF", letter=8, section="Hero")
    p.rect("Offer Card", 50, 498, 459, 136, fill="#FFF1E6", radius=18, stroke="#F3C9B0", stroke_width=2,
           section="Offer")
    p.icon("Gift Icon", "gift", 76, 524, 48, 48, color=red, section="Offer")
    p.text("Offer Title", "Free gift for the first 50 guests", 140, 522, 350, size=15, bold=True, color=ink,
           section="Offer")
    p.text("Offer Description", "Plus 20% off everything all weekend, live music and treats.", 140, 552, 350,
           size=11, color=muted, line_height=130, lines=2, section="Offer")
    p.icon("Pin Icon", "pin", 70, 660, 24, 24, color=red, section="Details")
    p.text("Address", "24 Harbour Street, Old Town", 102, 662, 380, size=12, color=ink, section="Details")
    p.icon("Clock Icon", "clock", 70, 696, 24, 24, color=red, section="Details")
    p.text("Opening Hours", "Open daily 9 AM – 7 PM", 102, 698, 380, size=12, color=ink, section="Details")
    p.rect("Footer Accent Panel", 0, 744, 559, 50, fill=ink, section="Footer", key="Footer Panel")
    p.text_in("Footer Website", "www.yourwebsite.com  ·  @yourhandle", (0, 744, 559, 50), size=11,
              color="#E6E7EF", section="Footer")
    return d


DESIGNS = [event_flyer_portrait, event_countdown_story, grand_opening_flyer_a5]
