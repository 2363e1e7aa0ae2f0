"""Printed pieces for more trades: A4 price lists and menus, A5 flyers, posters and business
cards."""

from template_kit import Design, star_path

# A rule with a diamond in its middle, drawn in its unit box (wide, like a divider).
DIAMOND_RULE = "M0 0.46 L0.44 0.46 L0.5 0 L0.56 0.46 L1 0.46 L1 0.54 L0.56 0.54 L0.5 1 L0.44 0.54 L0 0.54 Z"


def salon_price_list_a4():
    d = Design(
        "salon_price_list_a4",
        fonts=("Playfair Display", "Lato", "Dancing Script"),
        name="Salon Price List A4",
        category="Beauty & Salon",
        tags=["price list", "salon", "services", "menu", "print", "hair"],
        target_use="Printed service price list",
        sizes=["A4 Portrait", "US Letter", "Menu A4"],
        description="A printable salon price list: a blush side column with the brand, a script title, "
                    "opening hours and contact details, and four service groups with prices beside it.",
        sections=["Header", "Menu"],
        business_types=["beauty_salon"],
        objectives=["service offer"],
        trades=["Salon", "Barber"],
    )
    ink, rose, paper, muted = "#2B1F24", "#A8445E", "#FCF6F7", "#6F5F66"
    p = d.page(paper)
    # A side column carries the brand and the practical details; the prices run down the
    # page beside it, past a fine rule.
    p.rect("Side Rule Full", 270, 64, 1, 995, fill="#E6D6DA", section="Header")
    p.logo(95, 64, 80)
    p.text("Brand Name", "Your Business Name", 30, 160, 210, size=17, bold=True, font="display", color=ink,
           align="center", lines=2, section="Header")
    p.text("Brand Tagline", "Add your tagline here", 30, 236, 210, size=11, color=muted, align="center", lines=2,
           section="Header")
    p.text("Menu Title", "Price List", 30, 330, 210, size=30, font="accent", color=rose, align="center",
           section="Header")
    p.rect("Side Rule", 105, 392, 60, 2, fill=rose, section="Header")
    side = [("clock", "Tue – Sat\n9 AM – 7 PM"), ("phone", "(555) 240-1188"), ("pin", "18 Rose Street"),
            ("globe", "yoursalon.com")]
    y = 440
    for i, (icon, label) in enumerate(side):
        p.icon(f"Side Icon {i + 1}", icon, 123, y, 24, 24, color=rose, section="Header")
        p.text(f"Side Detail {i + 1}", label, 30, y + 34, 210, size=11, color=ink, align="center",
               line_height=125, section="Header")
        # The same gap under every detail, however many lines it takes.
        y += 96 + 21 * label.count("\n")
    groups = [
        ("Cuts", [("Women's cut & finish", "$65"), ("Men's cut", "$38"), ("Fringe trim", "$12"),
                  ("Children under 12", "$28")]),
        ("Colour", [("Root touch-up", "$70"), ("Full colour", "$95"), ("Balayage", "from $160"),
                    ("Gloss & tone", "$45")]),
        ("Treatments", [("Bond repair", "$40"), ("Scalp ritual", "$35"), ("Keratin smooth", "$210")]),
        ("Styling", [("Blow-dry", "$40"), ("Curls or waves", "$50"), ("Bridal trial", "$85")]),
    ]
    y = 64
    for title, items in groups:
        p.text(f"{title} Title", title.upper(), 330, y, 400, size=15, bold=True, color=rose, letter=18,
               section="Menu")
        p.rect(f"{title} Rule", 330, y + 34, 404, 1, fill="#E6D6DA", section="Menu")
        y += 50
        for i, (name, price) in enumerate(items):
            p.text(f"{title} Item {i + 1}", name, 330, y, 280, size=14, color=ink, section="Menu")
            p.text(f"{title} Item {i + 1} Price", price, 614, y, 120, size=14, bold=True, color=ink,
                   align="right", section="Menu")
            y += 40
        y += 30
    p.text("Menu Note", "Prices include a consultation.\nLonger or thicker hair may take extra time.", 330, y,
           404, size=11, color=muted, line_height=130, section="Menu")
    p.button("Book Online", 330, 1020, 250, 64, fill=rose, color="#FFFFFF", size=15, section="Menu")
    return d


def restaurant_dinner_menu_a4():
    d = Design(
        "restaurant_dinner_menu_a4",
        fonts=("EB Garamond", "Inter"),
        name="Dinner Menu A4",
        category="Food & Drink",
        tags=["menu", "dinner", "restaurant", "print", "evening", "bistro"],
        target_use="Printed dinner menu",
        sizes=["Menu A4", "A4 Portrait", "US Letter"],
        description="An evening menu on deep brown: the brand and a serif title, starters, mains and "
                    "desserts in one centred column between ornamental rules, and a note on allergies.",
        sections=["Header", "Menu", "Footer"],
        business_types=["food"],
        objectives=["menu special"],
        trades=["Restaurant"],
    )
    night, gold, cream, muted = "#1F1814", "#CFA760", "#F6EEDF", "#B9AA94"
    p = d.page(night)
    p.logo(362, 56, 70)
    p.text("Brand Name", "Your Business Name", 97, 138, 600, size=22, bold=True, font="display", color=cream,
           align="center", section="Header")
    p.text("Brand Tagline", "Add your tagline here", 97, 174, 600, size=11, color=muted, align="center", lines=2,
           section="Header")
    p.text("Menu Title", "Dinner", 197, 214, 400, size=40, font="display", color=gold, align="center",
           section="Header")
    sections = [("Starters", [("Burrata, blood orange, basil", "14"), ("Charred octopus, chickpeas", "17"),
                              ("Beetroot tartare, horseradish", "12")]),
                ("Mains", [("Roast hake, mussels, saffron", "29"), ("Braised short rib, polenta", "32"),
                           ("Wild mushroom risotto", "24"), ("Half chicken, salsa verde", "26")]),
                ("Desserts", [("Dark chocolate torte", "11"), ("Lemon posset, shortbread", "9")])]
    y = 300
    for s, (title, items) in enumerate(sections):
        p.path(f"{title} Ornament", DIAMOND_RULE, 297, y, 200, 12, fill=gold, section="Menu")
        p.text(f"{title} Title", title.upper(), 197, y + 22, 400, size=14, bold=True, color=gold, align="center",
               letter=24, section="Menu")
        y += 64
        for i, (dish, price) in enumerate(items):
            p.text(f"{title} Dish {i + 1}", dish, 150, y, 420, size=16, font="display", color=cream,
                   section="Menu")
            p.text(f"{title} Dish {i + 1} Price", price, 584, y, 60, size=15, bold=True, color=gold,
                   align="right", section="Menu")
            y += 44
        y += 34
    p.text("Allergy Note", "Please tell us about any allergies. A discretionary 12% service charge applies.",
           97, 1020, 600, size=10, color=muted, align="center", lines=2, section="Footer")
    return d


def yoga_schedule_flyer_a5():
    d = Design(
        "yoga_schedule_flyer_a5",
        fonts=("Quicksand", "Lato"),
        name="Yoga Timetable Flyer",
        category="Fitness",
        tags=["yoga", "timetable", "class schedule", "flyer", "studio", "print"],
        target_use="Printed weekly timetable",
        sizes=["A5 Flyer", "Instagram Portrait", "Pinterest Pin"],
        description="A soft A5 timetable for a yoga studio: a rounded title, a table of six days with "
                    "class and time on white rows, the intro offer and the studio's address.",
        sections=["Header", "Hero", "Schedule", "Offer"],
        business_types=["fitness"],
        objectives=["service offer"],
        trades=["Yoga Studio"],
    )
    plum, terracotta, oat, muted = "#3A2A3F", "#A24B30", "#F5EFE6", "#6E6271"
    p = d.page(oat)
    p.brand(36, 32, logo=48, name_size=12, tagline_size=9, color=plum, tagline_color=muted, width=420, gap=12)
    p.text("Week Label", "THIS WEEK AT THE STUDIO", 38, 112, 480, size=10, bold=True, color=terracotta, letter=16,
           section="Hero")
    p.text("Headline", "Find Your Flow", 34, 132, 490, size=34, bold=True, font="display", color=plum,
           letter=-1, section="Hero")
    rows = [("Mon", "Slow Flow", "7:00 AM"), ("Tue", "Vinyasa", "6:30 PM"), ("Wed", "Yin & Breath", "7:30 PM"),
            ("Thu", "Power Hour", "6:00 AM"), ("Sat", "Family Yoga", "10:00 AM"), ("Sun", "Restore", "5:00 PM")]
    for i, (day, name, time) in enumerate(rows):
        y = 222 + i * 60
        p.rect(f"Schedule Row {i + 1}", 36, y, 487, 50, fill="#FFFFFF", radius=12, section="Schedule")
        p.text_in(f"Schedule Day {i + 1}", day.upper(), (52, y, 60, 50), size=11, bold=True, color=terracotta,
                  align="left", section="Schedule")
        p.text_in(f"Schedule Class {i + 1}", name, (118, y, 260, 50), size=13, bold=True, color=plum, align="left",
                  section="Schedule")
        p.text_in(f"Schedule Time {i + 1}", time, (380, y, 128, 50), size=12, color=muted, align="right",
                  section="Schedule")
    p.rect("Offer Label", 36, 608, 487, 84, fill=terracotta, radius=18, section="Offer")
    p.text_in("CTA Offer", "First class free  ·  10-class pass $120", (36, 608, 487, 84), size=14, bold=True,
              color="#FFFFFF", section="Offer")
    p.icon("Pin Icon", "pin", 38, 722, 18, 18, color=terracotta, section="Offer")
    p.text("Address Line", "Studio 4, 18 Willow Lane  ·  yourstudio.com", 62, 722, 460, size=10, color=plum,
           section="Offer")
    return d


def plumbing_services_flyer_a5():
    d = Design(
        "plumbing_services_flyer_a5",
        fonts=("Roboto Slab", "Roboto"),
        name="Plumbing Services Flyer",
        category="Home Services",
        tags=["plumber", "emergency", "flyer", "coupon", "repairs", "print"],
        target_use="Door-drop services flyer",
        sizes=["A5 Flyer", "Instagram Portrait", "Flyer"],
        description="An A5 door-drop flyer for a plumber: the van picture, an around-the-clock headline, "
                    "six services with ticks, a large phone button and a dashed cut-out coupon.",
        sections=["Header", "Media", "Hero", "Services", "Offer"],
        business_types=["home_services"],
        objectives=["lead generation", "service offer"],
        trades=["Plumbing"],
    )
    navy, blue, white, slate = "#0E2238", "#1D6FD8", "#FFFFFF", "#4C5E73"
    p = d.page(white)
    p.image("Van Photo", "house_van", 0, 0, 559, 250, section="Media", focus="center")
    p.rect("Brand Card", 24, 24, 300, 70, fill=white, radius=14, section="Header")
    p.brand(36, 35, logo=48, name_size=11, tagline_size=8, color=navy, tagline_color=slate, width=220, gap=10)
    p.text("Service Label", "LICENSED  ·  INSURED  ·  LOCAL", 32, 270, 500, size=10, bold=True, color=blue,
           letter=14, section="Hero")
    p.text("Headline", "24/7 Emergency\nPlumbing", 30, 290, 500, size=32, bold=True, font="display", color=navy,
           line_height=102, section="Hero")
    services = ["Leaks & burst pipes", "Blocked drains", "Boilers & water heaters", "Bathroom fitting",
                "Toilets & taps", "Free written quotes"]
    for i, service in enumerate(services):
        x = 32 + (i % 2) * 256
        y = 404 + (i // 2) * 40
        p.icon(f"Tick {i + 1}", "check_circle", x, y, 20, 20, color=blue, section="Services")
        p.text(f"Service {i + 1}", service, x + 28, y, 220, size=11, color=navy, section="Services")
    p.rect("Call Button", 32, 544, 495, 72, fill=blue, radius=36, section="Offer")
    p.icon("CTA Phone Icon", "phone", 110, 566, 28, 28, color=white, section="Offer")
    p.text_in("CTA Call", "Call (555) 700-1234", (146, 544, 320, 72), size=18, bold=True, color=white,
              align="left", section="Offer")
    p.rect("Coupon Outline", 32, 646, 495, 118, fill="#EEF4FD", radius=14, stroke=blue, stroke_width=2,
           stroke_style="dash", section="Offer")
    p.text("Coupon Title", "$25 OFF", 56, 664, 200, size=30, bold=True, font="display", color=navy,
           section="Offer")
    p.text("Coupon Copy", "any repair over $150.\nMention this flyer when you book.", 244, 670, 270, size=10,
           color=slate, line_height=130, section="Offer")
    p.text("Coupon Terms", "One per household. Valid until Dec 31.", 56, 728, 440, size=8, color=slate,
           section="Offer")
    return d


def farmers_market_poster():
    d = Design(
        "farmers_market_poster",
        fonts=("League Spartan", "Open Sans"),
        name="Farmers Market Poster",
        category="Events",
        tags=["market", "farmers market", "poster", "weekend", "local", "community"],
        target_use="Community event poster",
        sizes=["Poster", "Flyer", "A3 Poster"],
        description="A sunny market poster: a huge stacked title under a sunburst, the day, hours and "
                    "place, a row of what is on sale and the organiser's brand in a foot band.",
        sections=["Hero", "Details", "Footer", "Decoration"],
        business_types=["food", "retail", "general"],
        objectives=["event promo"],
        trades=["Events", "Florist", "Bakery"],
    )
    soil, tomato, butter, leaf, muted = "#2E2117", "#D94A2B", "#FFF1C7", "#3F7D3A", "#6B5A45"
    p = d.page(butter)
    p.path("Sun Burst", star_path(24, 0.78), 800, -160, 520, 520, fill="#FFD35C", section="Decoration")
    p.circle("Sun Accent", 1060, 100, 140, fill=tomato, section="Decoration")
    p.text("Day Label", "EVERY SATURDAY", 96, 300, 640, size=30, bold=True, color="#B8361A", letter=12,
           section="Hero")
    p.text("Headline", "FARMERS\nMARKET", 86, 352, 1040, size=150, bold=True, font="display", color=soil,
           line_height=84, letter=-4, section="Hero")
    p.text("Description", "Fresh produce, bread, flowers and honey from growers within 50 miles.", 96, 880,
           980, size=30, color=muted, line_height=130, lines=2, section="Hero")
    details = [("calendar", "Saturdays, May to October"), ("clock", "8 AM – 1 PM"), ("pin", "Town Square, Main St")]
    for i, (icon, label) in enumerate(details):
        y = 1046 + i * 80
        p.icon(f"Detail Icon {i + 1}", icon, 96, y, 52, 52, color=leaf, section="Details")
        p.text(f"Detail {i + 1}", label, 172, y + 4, 900, size=34, bold=True, color=soil, section="Details")
    stalls = [("leaf", "Produce"), ("coffee", "Coffee"), ("heart", "Flowers"), ("gift", "Crafts")]
    for i, (icon, label) in enumerate(stalls):
        x = 96 + i * 262
        p.rect(f"Stall Card {i + 1}", x, 1306, 236, 224, fill="#FFFFFF", radius=28, section="Details")
        p.icon(f"Stall Icon {i + 1}", icon, x + 78, 1336, 80, 80, color=leaf, section="Details")
        p.text(f"Stall {i + 1}", label, x, 1442, 236, size=24, bold=True, color=soil, align="center",
               section="Details")
    p.rect("Foot Card", 0, 1560, 1200, 240, fill="#FFFFFF", section="Footer")
    p.brand(96, 1620, logo=120, name_size=28, tagline_size=19, color=soil, tagline_color=muted, width=900,
            section="Footer", gap=24)
    return d


def pet_adoption_flyer():
    d = Design(
        "pet_adoption_flyer",
        fonts=("Poppins", "Lato"),
        name="Pet Adoption Day Flyer",
        category="Events",
        tags=["pet adoption", "rescue", "dogs", "cats", "flyer", "community"],
        target_use="Adoption event flyer",
        sizes=["Flyer", "Poster", "Instagram Portrait"],
        description="A friendly adoption-day flyer: a big heart badge, a two-line headline, the day and "
                    "place, what to bring and a row of tear-off phone tabs along the foot.",
        sections=["Header", "Hero", "Details", "Offer"],
        business_types=["services", "general"],
        objectives=["event promo"],
        trades=["Pet Care", "Events"],
    )
    ink, coral, cream, muted = "#26211F", "#F0654A", "#FFF7EE", "#6D625B"
    p = d.page(cream)
    p.brand(96, 88, logo=112, name_size=28, tagline_size=19, color=ink, tagline_color=muted, width=760, gap=24)
    p.circle("Heart Accent", 960, 200, 150, fill=coral, section="Header")
    p.icon("Heart Icon", "heart", 880, 120, 160, 160, color="#FFFFFF", section="Header")
    p.text("Headline", "Adopt a\nBest Friend", 88, 400, 1040, size=120, bold=True, font="display", color=ink,
           line_height=90, letter=-3, section="Hero")
    p.text("Description", "Meet 30 dogs and cats looking for a home. Adoption fees waived all day.", 96, 760,
           1000, size=30, color=muted, line_height=130, lines=2, section="Hero")
    p.rect("Details Card", 96, 940, 1008, 380, fill="#FFFFFF", radius=36, section="Details")
    details = [("calendar", "Sunday, June 22"), ("clock", "10 AM – 4 PM"), ("pin", "Riverside Park, north lawn"),
               ("check_circle", "Bring ID and proof of address")]
    for i, (icon, label) in enumerate(details):
        y = 986 + i * 78
        p.icon(f"Detail Icon {i + 1}", icon, 144, y, 48, 48, color=coral, section="Details")
        p.text(f"Detail {i + 1}", label, 216, y + 2, 860, size=30, bold=True, color=ink, section="Details")
    p.text("Tab Label", "Tear off a number and give us a call:", 96, 1380, 1008, size=22, bold=True, color=ink,
           section="Offer")
    for i in range(6):
        x = 96 + i * 168
        p.rect(f"Tear Tab {i + 1}", x, 1450, 160, 280, fill="#FFFFFF", radius=8, stroke="#B9ADA3", stroke_width=2,
               stroke_style="dash", section="Offer")
        p.text(f"Tab Phone {i + 1}", "(555)\n410-2266", x + 8, 1540, 144, size=20, bold=True, color=ink,
               align="center", line_height=115, section="Offer")
    return d


def salon_business_card():
    d = Design(
        "salon_business_card",
        fonts=("Playfair Display", "Lato"),
        name="Salon Business Card",
        category="Print Essentials",
        tags=["business card", "salon", "stylist", "print", "appointment", "two-sided"],
        target_use="Two-sided stylist card",
        sizes=["Business Card"],
        description="A two-sided card for a salon: the logo, name and tagline centred on blush, and a "
                    "white back with the stylist's name, a fine rule and three contact lines.",
        sections=["Header", "Contact"],
        business_types=["beauty_salon"],
        objectives=["trust builder"],
        trades=["Salon", "Spa"],
    )
    plum, rose, blush, muted = "#3D1F2B", "#A8445E", "#F8E7EA", "#6F5A63"
    front = d.page(blush, name="Front")
    front.rect("Inner Frame", 12, 12, 297, 184, fill=blush, stroke=rose, stroke_width=1, section="Header")
    front.logo(134, 34, 52)
    front.text("Brand Name", "Your Business Name", 30, 100, 261, size=13, bold=True, font="display", color=plum,
               align="center", section="Header")
    front.text("Brand Tagline", "Add your tagline here", 30, 126, 261, size=8, color=muted, align="center", lines=2,
               section="Header")
    back = d.page("#FFFFFF", name="Back")
    back.text("Person Name", "Sofia Marin", 20, 34, 281, size=15, bold=True, font="display", color=plum,
              align="center", section="Contact")
    back.text("Person Role", "SENIOR STYLIST", 20, 62, 281, size=7, bold=True, color=rose, align="center",
              letter=20, section="Contact")
    back.rect("Contact Rule", 140, 86, 41, 1, fill=rose, section="Contact")
    lines = ["(555) 240-1188", "sofia@yoursalon.com", "18 Rose Street  ·  Tue – Sat"]
    for i, line in enumerate(lines):
        back.text(f"Contact Line {i + 1}", line, 20, 104 + i * 22, 281, size=8, color=plum, align="center",
                  section="Contact")
    return d


def electrician_business_card():
    d = Design(
        "electrician_business_card",
        fonts=("Oswald", "Open Sans"),
        name="Electrician Business Card",
        category="Print Essentials",
        tags=["business card", "electrician", "trades", "print", "contact", "two-sided"],
        target_use="Two-sided tradesperson card",
        sizes=["Business Card"],
        description="A bold two-sided card for an electrician: a dark front with a lightning badge and the "
                    "brand, and a white back with a yellow edge, the name, licence and contact lines.",
        sections=["Header", "Contact"],
        business_types=["home_services"],
        objectives=["lead generation", "trust builder"],
        trades=["Electrician"],
    )
    coal, yellow, white, grey = "#16181D", "#FFC51A", "#FFFFFF", "#5C6270"
    front = d.page(coal, name="Front")
    front.circle("Bolt Accent", 262, 58, 34, fill=yellow, section="Header")
    front.icon("Bolt Icon", "bolt", 244, 40, 36, 36, color=coal, section="Header")
    front.logo(24, 104, 48)
    front.text("Brand Name", "Your Business Name", 84, 108, 220, size=12, bold=True, color=white, section="Header")
    front.text("Brand Tagline", "Add your tagline here", 84, 128, 220, size=8, color="#C3C8D2", lines=2,
               section="Header")
    back = d.page(white, name="Back")
    back.rect("Edge Accent", 0, 0, 321, 10, fill=yellow, section="Contact")
    back.text("Person Name", "JAMIE OKAFOR", 24, 28, 280, size=15, bold=True, color=coal, letter=4,
              section="Contact")
    back.text("Person Role", "Licensed electrician  ·  Lic. 04-2291", 24, 56, 280, size=7, color=grey,
              section="Contact")
    lines = [("phone", "(555) 909-3300"), ("mail", "jamie@yourbusiness.com"), ("globe", "www.yourbusiness.com")]
    for i, (icon, line) in enumerate(lines):
        y = 96 + i * 28
        back.icon(f"Contact Icon {i + 1}", icon, 24, y - 1, 14, 14, color=coal, section="Contact")
        back.text(f"Contact Line {i + 1}", line, 46, y - 1, 250, size=8, color=coal, section="Contact")
    return d


DESIGNS = [salon_price_list_a4, restaurant_dinner_menu_a4, yoga_schedule_flyer_a5, plumbing_services_flyer_a5,
           farmers_market_poster, pet_adoption_flyer, salon_business_card, electrician_business_card]
