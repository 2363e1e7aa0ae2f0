"""Social posts, stories and pins for more trades: square, portrait and tall formats, each
laid out its own way."""

from template_kit import Design, shadow, star_path


def cafe_recipe_pin():
    d = Design(
        "cafe_recipe_pin",
        fonts=("Playfair Display", "Lato"),
        name="Cafe Recipe Pin",
        category="Food & Drink",
        tags=["pinterest", "recipe", "coffee", "latte", "how to", "cafe"],
        target_use="Recipe pin",
        sizes=["Pinterest Pin", "Instagram Portrait", "Instagram Story"],
        description="A tall recipe pin: the drink picture on top, a recipe label, a serif title and "
                    "three numbered steps, with the cafe's brand at the foot.",
        sections=["Media", "Hero", "Steps", "Footer"],
        business_types=["food"],
        objectives=["product highlight", "menu special"],
        trades=["Cafe"],
    )
    espresso, caramel, cream, muted = "#2F1F17", "#A65A2A", "#FCF6EE", "#76655A"
    p = d.page(cream)
    p.image("Latte Photo", "latte_top", 0, 0, 1000, 760, section="Media", focus="center")
    p.rect("Recipe Label", 80, 716, 236, 64, fill=caramel, radius=32, section="Hero")
    p.text_in("CTA Recipe Label", "HOME RECIPE", (80, 716, 236, 64), size=17, bold=True, color="#FFFFFF",
              letter=14, section="Hero")
    p.text("Headline", "Honey Oat Latte\nin Three Steps", 76, 818, 860, size=58, bold=True, font="display",
           color=espresso, line_height=100, letter=-1, section="Hero")
    steps = ["Warm 200 ml of oat milk and whisk in a spoon of honey.",
             "Pull a double shot of espresso into a wide cup.",
             "Pour the milk over the coffee and finish with cinnamon."]
    for i, step in enumerate(steps):
        y = 1040 + i * 104
        p.text(f"Step Number {i + 1}", f"{i + 1}", 80, y - 6, 60, size=40, bold=True, font="display",
               color=caramel, section="Steps")
        p.text(f"Step Copy {i + 1}", step, 150, y, 760, size=20, color=espresso, line_height=125, lines=2,
               section="Steps")
    p.rect("Footer Rule", 80, 1362, 840, 2, fill="#E5D6C4", section="Footer")
    p.brand(80, 1386, logo=72, name_size=18, tagline_size=13, color=espresso, tagline_color=muted, width=700,
            section="Footer", gap=16)
    return d


def cleaning_checklist_pin():
    d = Design(
        "cleaning_checklist_pin",
        fonts=("Poppins", "Lato"),
        name="Cleaning Checklist Pin",
        category="Home Services",
        tags=["pinterest", "checklist", "cleaning", "spring cleaning", "tips", "home"],
        target_use="Checklist pin",
        sizes=["Pinterest Pin", "Instagram Story", "Instagram Portrait"],
        description="A tall checklist pin for a cleaning company: the brand, a two-line title, a white "
                    "card with two rooms of ticked tasks and a deep-clean booking button.",
        sections=["Header", "Hero", "Checklist", "Offer"],
        business_types=["home_services"],
        objectives=["lead generation", "trust builder"],
        trades=["Cleaning"],
    )
    navy, aqua, sky, slate = "#0F2A44", "#0F8FA8", "#E4F3F7", "#4E6478"
    p = d.page(sky)
    p.brand(80, 72, logo=80, name_size=20, tagline_size=14, color=navy, tagline_color=slate, width=760, gap=18)
    p.text("Guide Label", "THE SPRING GUIDE", 84, 222, 600, size=16, bold=True, color=aqua, letter=18,
           section="Hero")
    p.text("Headline", "Spring Cleaning\nChecklist", 78, 256, 860, size=60, bold=True, font="display", color=navy,
           line_height=100, letter=-1, section="Hero")
    p.rect("Checklist Card", 80, 480, 840, 736, fill="#FFFFFF", radius=36, section="Checklist",
           shadow=shadow(blur=40, offset_y=14, opacity=12))
    rooms = [("Kitchen", ["Degrease the hob and oven", "Wipe cupboard doors", "Descale the kettle",
                          "Clean behind the fridge"]),
             ("Bathroom", ["Scrub grout and seals", "Polish taps and mirrors", "Wash the shower curtain"])]
    y = 528
    for r, (room, tasks) in enumerate(rooms):
        p.text(f"Room Title {r + 1}", room.upper(), 132, y, 400, size=17, bold=True, color=aqua, letter=14,
               section="Checklist")
        y += 56
        for t, task in enumerate(tasks):
            p.icon(f"Tick {r + 1}-{t + 1}", "check_circle", 132, y, 34, 34, color=aqua, section="Checklist")
            p.text(f"Task {r + 1}-{t + 1}", task, 186, y, 680, size=22, color=navy, section="Checklist")
            y += 72
        y += 30
    p.button("Book a Deep Clean", 80, 1268, 420, 104, fill=navy, color="#FFFFFF", size=22, section="Offer")
    p.text("Offer Note", "Fully insured · eco products\nfree quote in 24 hours", 532, 1278, 390, size=17,
           color=slate, line_height=125, section="Offer")
    return d


def boutique_lookbook_pin():
    d = Design(
        "boutique_lookbook_pin",
        fonts=("EB Garamond", "Inter"),
        name="Boutique Lookbook Pin",
        category="Retail",
        tags=["pinterest", "lookbook", "new season", "boutique", "fashion", "shop"],
        target_use="New collection pin",
        sizes=["Pinterest Pin", "Instagram Story", "Instagram Portrait"],
        description="An editorial pin for a boutique: an arched picture, a small-caps season line, a "
                    "large serif title and a shop button centred below.",
        sections=["Header", "Media", "Hero", "Offer"],
        business_types=["retail"],
        objectives=["product launch", "product highlight"],
        trades=["Boutique", "Online Shop"],
    )
    ink, clay, linen, muted = "#2A2420", "#9C5B3B", "#F4EEE6", "#6F645B"
    p = d.page(linen)
    p.logo(460, 64, 80)
    p.rect("Arch Frame", 130, 180, 740, 780, fill="#E7DCCD", radius=370, section="Media")
    p.image("Collection Photo", "gift_bags", 156, 206, 688, 728, section="Media", radius=344, zoom=110)
    p.text("Season Label", "NEW IN STORE  ·  AUTUMN", 150, 1000, 700, size=16, bold=True, color=clay,
           align="center", letter=22, section="Hero")
    p.text("Headline", "The Autumn Edit", 80, 1036, 840, size=72, bold=True, font="display", color=ink,
           align="center", letter=-1, section="Hero")
    p.text("Description", "Soft knits, warm tones and gifts worth keeping.", 150, 1150, 700, size=20,
           color=muted, align="center", section="Hero")
    p.button("Shop the Edit", 340, 1232, 320, 88, fill=ink, color="#FFFFFF", size=19, section="Offer")
    p.text("Brand Name", "Your Business Name", 150, 1372, 700, size=16, bold=True, color=ink, align="center",
           section="Header")
    p.text("Brand Tagline", "Add your tagline here", 150, 1402, 700, size=12, color=muted, align="center",
           lines=2, section="Header")
    return d


def dental_tip_square():
    d = Design(
        "dental_tip_square",
        fonts=("Montserrat", "Open Sans"),
        name="Dental Tip Square",
        category="Health & Care",
        tags=["dentist", "tip", "oral health", "advice", "family dental", "education"],
        target_use="Health tip post",
        sizes=["Instagram Post", "Facebook Post", "LinkedIn Post"],
        description="A friendly tip post for a dental practice: a tip number, a two-line headline, a "
                    "short explanation, a large timer badge and the practice's brand in the foot.",
        sections=["Hero", "Media", "Footer"],
        business_types=["services", "professional_services"],
        objectives=["trust builder"],
        trades=["Dental"],
    )
    navy, teal, mint, slate = "#10263F", "#0E7C7B", "#E3F4F1", "#4E6072"
    p = d.page(mint)
    p.circle("Timer Halo", 800, 330, 210, fill="#FFFFFF", section="Media")
    p.icon("Timer Icon", "stopwatch", 680, 210, 240, 240, color=teal, section="Media")
    p.rect("Tip Label", 80, 96, 190, 64, fill=teal, radius=32, section="Hero")
    p.text_in("CTA Tip Label", "TIP #04", (80, 96, 190, 64), size=19, bold=True, color="#FFFFFF", letter=10,
              section="Hero")
    p.text("Headline", "Brush for two\nfull minutes", 76, 580, 900, size=68, bold=True, font="display",
           color=navy, line_height=100, letter=-2, section="Hero")
    p.text("Description", "Most of us stop at 45 seconds. Hum a song, or let an electric brush time it.", 80,
           786, 860, size=22, color=slate, line_height=130, lines=2, section="Hero")
    p.rect("Foot Card", 0, 930, 1080, 150, fill="#FFFFFF", section="Footer")
    p.brand(80, 962, logo=80, name_size=20, tagline_size=14, color=navy, tagline_color=slate, width=600,
            section="Footer", gap=18)
    p.text("Web Line", "yourpractice.com", 700, 990, 300, size=18, bold=True, color=teal, align="right",
           section="Footer")
    return d


def new_arrivals_square():
    d = Design(
        "new_arrivals_square",
        fonts=("Playfair Display", "Open Sans"),
        name="New Arrivals Square",
        category="Product Launch",
        tags=["new arrivals", "product", "just in", "shop", "launch", "skincare"],
        target_use="New product post",
        sizes=["Instagram Post", "Facebook Post", "X Post"],
        description="A product post: the product picture across the top, a round just-in sticker, then "
                    "the name, price and a shop button on a white band.",
        sections=["Header", "Media", "Hero", "Offer"],
        business_types=["retail", "general"],
        objectives=["product launch", "product highlight"],
        trades=["Online Shop", "Boutique"],
    )
    ink, berry, paper, muted = "#241A22", "#A4244E", "#FFFFFF", "#6A5C65"
    p = d.page(paper)
    p.image("Product Photo", "product_podium", 0, 0, 1080, 700, section="Media", focus="center")
    p.path("Sale Sticker", star_path(20, 0.86), 820, 560, 200, 200, fill=berry, section="Offer")
    p.text_in("CTA Sticker", "JUST IN", (820, 610, 200, 100), size=24, bold=True, color="#FFFFFF", letter=6,
              section="Offer")
    p.brand(80, 744, logo=64, name_size=16, tagline_size=12, color=ink, tagline_color=muted, width=560, gap=16)
    p.text("Headline", "Vitamin C Glow Kit", 76, 846, 640, size=46, bold=True, font="display", color=ink,
           letter=-1, section="Hero")
    p.text("Description", "Vitamin C serum, night cream and a travel mist.", 80, 928, 620, size=19,
           color=muted, section="Hero")
    p.text("Product Price", "$48", 760, 832, 240, size=54, bold=True, font="display", color=berry, align="right",
           section="Offer")
    p.button("Shop Now", 760, 926, 240, 78, fill=ink, color="#FFFFFF", size=19, section="Offer")
    return d


def barber_booking_square():
    d = Design(
        "barber_booking_square",
        fonts=("Oswald", "Open Sans"),
        name="Barber Price Square",
        category="Beauty & Salon",
        tags=["barber", "haircut", "price list", "booking", "beard", "grooming"],
        target_use="Price list and booking post",
        sizes=["Instagram Post", "Facebook Post", "Instagram Story"],
        description="A dark barbershop post: a condensed two-line headline, three services with dotted "
                    "leaders and prices, scissors artwork and a booking button.",
        sections=["Header", "Hero", "Menu", "Offer"],
        business_types=["beauty_salon"],
        objectives=["service offer"],
        trades=["Barber"],
    )
    coal, brass, white, grey = "#16171A", "#D4A24C", "#FFFFFF", "#A9ADB5"
    p = d.page(coal)
    p.brand(80, 72, logo=80, name_size=20, tagline_size=14, color=white, tagline_color=grey, width=560, gap=18)
    p.icon("Scissors Art", "scissors", 792, 72, 208, 208, color=brass, section="Hero")
    p.text("Headline", "FRESH CUTS.\nSHARP LOOKS.", 76, 246, 900, size=84, bold=True, font="display",
           color=white, line_height=96, section="Hero")
    services = [("Classic Cut", "$28"), ("Beard Trim & Shape", "$15"), ("Hot Towel Shave", "$32")]
    for i, (service, price) in enumerate(services):
        y = 560 + i * 92
        p.text(f"Service {i + 1}", service, 80, y, 560, size=28, bold=True, color=white, section="Menu")
        p.rect(f"Leader {i + 1}", 560, y + 38, 300, 2, fill="#3A3D44", stroke="#6B6F78", stroke_width=2,
               stroke_style="dot", section="Menu")
        p.text(f"Service Price {i + 1}", price, 872, y, 128, size=28, bold=True, color=brass, align="right",
               section="Menu")
    p.button("Book a Chair", 80, 880, 340, 100, fill=brass, color=coal, size=24, section="Offer")
    p.text("Walk-in Note", "Walk-ins welcome\nTue – Sat, 9 AM – 7 PM", 456, 888, 540, size=19, color=grey,
           line_height=125, section="Offer")
    return d


def yoga_retreat_story():
    d = Design(
        "yoga_retreat_story",
        fonts=("Comfortaa", "Quicksand"),
        name="Yoga Retreat Story",
        category="Fitness",
        tags=["yoga", "retreat", "weekend", "wellness", "story", "booking"],
        target_use="Retreat announcement story",
        sizes=["Instagram Story", "TikTok Video", "Pinterest Pin"],
        description="A calm retreat story: a sunset picture with a rounded foot, a rounded headline, "
                    "date, place and what is included, a price tag and a reserve button.",
        sections=["Header", "Media", "Hero", "Details", "Offer"],
        business_types=["fitness", "beauty_salon"],
        objectives=["event promo", "service offer"],
        trades=["Yoga Studio", "Spa"],
    )
    plum, coral, sand, muted = "#3B2438", "#D8664E", "#FBF1E7", "#75606F"
    p = d.page(sand)
    p.image("Sunset Photo", "waves_sunset", 0, 0, 1080, 860, section="Media", focus="center")
    p.rect("Story Card", 60, 760, 960, 1080, fill="#FFFFFF", radius=48, section="Details",
           shadow=shadow(blur=50, offset_y=16, opacity=18))
    p.brand(120, 812, logo=80, name_size=20, tagline_size=14, color=plum, tagline_color=muted, width=760, gap=18)
    p.text("Retreat Label", "WEEKEND RETREAT", 124, 962, 600, size=18, bold=True, color=coral, letter=16,
           section="Hero")
    p.text("Headline", "Slow Down by\nthe Sea", 118, 1000, 860, size=66, bold=True, font="display", color=plum,
           line_height=104, section="Hero")
    details = [("calendar", "Sept 12 – 14, Friday to Sunday"), ("pin", "Seaside studio, Harbour Point"),
               ("leaf", "Six classes, meals and a sound bath")]
    for i, (icon, label) in enumerate(details):
        y = 1262 + i * 72
        p.icon(f"Detail Icon {i + 1}", icon, 124, y, 40, 40, color=coral, section="Details")
        p.text(f"Detail {i + 1}", label, 184, y + 3, 760, size=22, color=plum, section="Details")
    p.rect("Rate Card", 124, 1520, 280, 112, fill="#F7E3DA", radius=24, section="Offer")
    p.text("Product Price", "$390", 124, 1532, 280, size=40, bold=True, font="display", color=plum, align="center",
           section="Offer")
    p.text("Price Note", "all included", 124, 1590, 280, size=15, color=muted, align="center", section="Offer")
    p.button("Reserve a Place", 436, 1520, 520, 112, fill=coral, color="#FFFFFF", size=24, section="Offer")
    p.text("Spots Note", "Only 14 places", 124, 1700, 832, size=18, bold=True, color=coral, align="center",
           section="Offer")
    return d


def bakery_menu_story():
    d = Design(
        "bakery_menu_story",
        fonts=("EB Garamond", "Inter", "Dancing Script"),
        name="Bakery Menu Story",
        category="Food & Drink",
        tags=["bakery", "menu", "price list", "story", "pastries", "today"],
        target_use="Today's menu story",
        sizes=["Instagram Story", "TikTok Video", "Pinterest Pin"],
        description="A printed-menu look for a bakery story: the brand centred, a script accent over a "
                    "serif title and seven items with prices between fine rules.",
        sections=["Header", "Hero", "Menu", "Offer"],
        business_types=["food"],
        objectives=["menu special"],
        trades=["Bakery", "Cafe"],
    )
    ink, wine, paper, muted = "#2C211C", "#8E3B46", "#FAF4EA", "#74665C"
    p = d.page(paper)
    p.rect("Frame Rule Top", 80, 80, 920, 3, fill=ink, section="Header")
    p.logo(490, 130, 100)
    p.text("Brand Name", "Your Business Name", 140, 250, 800, size=22, bold=True, color=ink, align="center",
           section="Header")
    p.text("Brand Tagline", "Add your tagline here", 140, 290, 800, size=15, color=muted, align="center", lines=2,
           section="Header")
    p.text("Accent Line", "Fresh from the oven", 140, 386, 800, size=40, font="accent", color=wine,
           align="center", section="Hero")
    p.text("Headline", "Today's Bakes", 100, 448, 880, size=84, bold=True, font="display", color=ink,
           align="center", letter=-1, section="Hero")
    items = [("Butter Croissant", "3.40"), ("Pain au Chocolat", "3.80"), ("Cardamom Bun", "4.20"),
             ("Almond Danish", "3.90"), ("Sourdough Loaf", "6.50"), ("Seeded Rye", "6.00"),
             ("Lemon Tart", "4.80")]
    for i, (name, price) in enumerate(items):
        y = 680 + i * 118
        p.text(f"Menu Item {i + 1}", name, 140, y, 620, size=30, color=ink, font="display", section="Menu")
        p.text(f"Menu Price {i + 1}", price, 760, y, 180, size=30, bold=True, color=wine, align="right",
               section="Menu")
        p.rect(f"Menu Rule {i + 1}", 140, y + 80, 800, 1, fill="#D8CCBC", section="Menu")
    p.button("Order Ahead", 320, 1560, 440, 104, fill=wine, color="#FFFFFF", size=24, section="Offer")
    p.text("Offer Note", "Open daily from 7 AM  ·  pickup at the counter", 140, 1700, 800, size=17,
           color=muted, align="center", section="Offer")
    p.rect("Frame Rule Bottom", 80, 1836, 920, 3, fill=ink, section="Offer")
    return d


def cleaning_offer_story():
    d = Design(
        "cleaning_offer_story",
        fonts=("League Spartan", "Open Sans"),
        name="Cleaning Offer Story",
        category="Home Services",
        tags=["cleaning", "deep clean", "offer", "first visit", "story", "discount"],
        target_use="First-visit offer story",
        sizes=["Instagram Story", "TikTok Video", "WhatsApp Status"],
        description="A bright offer story for a cleaning service: a bold two-line headline, a huge round "
                    "discount, the rooms covered with ticks, a booking button and the van picture.",
        sections=["Header", "Hero", "Offer", "Details", "Media", "Decoration"],
        business_types=["home_services"],
        objectives=["sale promo", "service offer"],
        trades=["Cleaning"],
    )
    navy, teal, white, slate = "#0D2B3E", "#17A398", "#FFFFFF", "#4A6274"
    p = d.page(white)
    p.brand(80, 80, logo=88, name_size=22, tagline_size=15, color=navy, tagline_color=slate, width=760, gap=18)
    p.text("Headline", "Your First\nDeep Clean", 74, 240, 940, size=96, bold=True, font="display", color=navy,
           line_height=92, letter=-2, section="Hero")
    p.circle("Sale Disc", 540, 800, 250, fill=teal, section="Offer", shadow=shadow(blur=40, offset_y=16, opacity=25))
    p.text_in("CTA Discount", "20%", (290, 680, 500, 200), size=140, bold=True, font="display", color=white,
              section="Offer")
    p.text_in("CTA Discount Note", "OFF YOUR FIRST VISIT", (290, 880, 500, 60), size=24, bold=True, color=white,
              letter=10, section="Offer")
    for i, (x, y, size) in enumerate([(170, 560, 60), (880, 650, 44), (200, 980, 40), (860, 1000, 64)]):
        p.path(f"Sparkle {i + 1}", star_path(4, 0.3), x, y, size, size, fill="#7FD6CE", section="Decoration")
    rooms = ["Kitchen & appliances", "Bathrooms, top to bottom", "Floors, skirting and doors"]
    for i, room in enumerate(rooms):
        y = 1124 + i * 70
        p.icon(f"Tick {i + 1}", "check_circle", 200, y, 40, 40, color=teal, section="Details")
        p.text(f"Room {i + 1}", room, 260, y + 2, 640, size=24, color=navy, section="Details")
    p.button("Book Your Clean", 200, 1356, 680, 112, fill=navy, color=white, size=26, section="Offer")
    p.image("Van Photo", "house_van", 0, 1530, 1080, 390, section="Media", focus="bottom")
    return d


def landscaping_services_portrait():
    d = Design(
        "landscaping_services_portrait",
        fonts=("Roboto Slab", "Roboto"),
        name="Landscaping Services Portrait",
        category="Home Services",
        tags=["landscaping", "lawn care", "garden", "services", "estimate", "yard"],
        target_use="Services overview post",
        sizes=["Instagram Portrait", "Facebook Post", "Pinterest Pin"],
        description="A services post for a landscaper: a slab headline on deep green, four white tiles "
                    "with an icon and a service each, an estimate button and the phone number.",
        sections=["Header", "Hero", "Services", "Offer"],
        business_types=["home_services"],
        objectives=["service offer", "lead generation"],
        trades=["Landscaping"],
    )
    forest, lime, white, pale = "#173B2A", "#9BD35A", "#FFFFFF", "#C9DDCF"
    p = d.page(forest)
    p.brand(80, 72, logo=80, name_size=20, tagline_size=14, color=white, tagline_color=pale, width=760, gap=18)
    p.text("Season Label", "BOOKING SPRING VISITS NOW", 84, 214, 800, size=16, bold=True, color=lime, letter=16,
           section="Hero")
    p.text("Headline", "Lawns, Beds &\nBackyards", 78, 250, 920, size=70, bold=True, font="display", color=white,
           line_height=100, letter=-1, section="Hero")
    services = [("leaf", "Planting & beds", "Seasonal colour, mulch, edging"),
                ("droplet", "Irrigation", "Smart timers, fixes, winterising"),
                ("calendar", "Weekly mowing", "Same crew, same day each week"),
                ("check_circle", "Clean-ups", "Leaves, branches, hauled away")]
    for i, (icon, title, note) in enumerate(services):
        x = 80 + (i % 2) * 470
        y = 530 + (i // 2) * 260
        p.rect(f"Service Tile {i + 1}", x, y, 450, 236, fill=white, radius=26, section="Services")
        p.icon(f"Service Icon {i + 1}", icon, x + 32, y + 32, 48, 48, color=forest, section="Services")
        p.text(f"Service Title {i + 1}", title, x + 32, y + 100, 390, size=24, bold=True, color=forest,
               section="Services")
        p.text(f"Service Note {i + 1}", note, x + 32, y + 150, 390, size=17, color="#4B5E52", section="Services")
    p.button("Get a Free Estimate", 80, 1100, 460, 104, fill=lime, color=forest, size=24, section="Offer")
    p.icon("Phone Icon", "phone", 584, 1132, 40, 40, color=lime, section="Offer")
    p.text("Phone Line", "(555) 310-4422", 640, 1134, 380, size=24, bold=True, color=white, section="Offer")
    return d


def photo_session_portrait():
    d = Design(
        "photo_session_portrait",
        fonts=("Playfair Display", "Montserrat"),
        name="Mini Session Portrait",
        category="Services",
        tags=["photography", "mini session", "portraits", "booking", "family photos", "studio"],
        target_use="Session booking post",
        sizes=["Instagram Portrait", "Facebook Post", "Pinterest Pin"],
        description="A booking post for a photographer: a portrait framed like a print on the left, the "
                    "session name, what is included and the price beside it, and a date button below.",
        sections=["Header", "Media", "Hero", "Details", "Offer"],
        business_types=["services"],
        objectives=["service offer", "event promo"],
        trades=["Photography"],
    )
    ink, rust, paper, muted = "#1F1B1A", "#B5542D", "#F3EEE8", "#6B625D"
    p = d.page(paper)
    p.rect("Print Frame", 60, 230, 500, 720, fill="#FFFFFF", radius=6, section="Media",
           shadow=shadow(blur=40, offset_y=18, opacity=22))
    p.image("Portrait Photo", "client_portrait", 88, 258, 444, 664, section="Media", focus="center")
    p.brand(60, 72, logo=72, name_size=19, tagline_size=14, color=ink, tagline_color=muted, width=900, gap=16)
    p.text("Session Label", "BOOKING OPEN", 624, 290, 400, size=17, bold=True, color=rust, letter=18,
           section="Hero")
    p.text("Headline", "Mini\nSessions", 620, 324, 420, size=80, bold=True, font="display", color=ink,
           line_height=96, letter=-1, section="Hero")
    details = ["20 minutes outdoors", "10 edited photos", "Gallery within a week"]
    for i, detail in enumerate(details):
        y = 600 + i * 64
        p.rect(f"Detail Mark {i + 1}", 624, y + 14, 18, 4, fill=rust, section="Details")
        p.text(f"Detail {i + 1}", detail, 660, y, 380, size=22, color=ink, section="Details")
    p.text("Product Price", "$180", 620, 810, 400, size=60, bold=True, font="display", color=ink, section="Offer")
    p.button("Pick Your Date", 60, 1040, 380, 100, fill=ink, color="#FFFFFF", size=22, section="Offer")
    p.text("Dates Note", "Sat Oct 4 & Sun Oct 12\nRiverside Park", 476, 1048, 540, size=20, color=muted,
           line_height=125, section="Offer")
    return d


def auto_repair_special_portrait():
    d = Design(
        "auto_repair_special_portrait",
        fonts=("Oswald", "Lato"),
        name="Auto Repair Special",
        category="Services",
        tags=["auto repair", "brakes", "garage", "service special", "mechanic", "coupon"],
        target_use="Service special post",
        sizes=["Instagram Portrait", "Facebook Post", "Instagram Story"],
        description="A bold garage special: a wrench badge, a condensed two-line headline, a big price "
                    "block, the checks included and a booking button on dark navy.",
        sections=["Header", "Hero", "Offer", "Details"],
        business_types=["services", "home_services"],
        objectives=["sale promo", "service offer"],
        trades=["Auto Repair"],
    )
    navy, amber, white, grey = "#0F1A2B", "#FFB400", "#FFFFFF", "#AEB9C8"
    p = d.page(navy)
    p.brand(80, 72, logo=80, name_size=20, tagline_size=14, color=white, tagline_color=grey, width=640, gap=18)
    p.circle("Wrench Accent", 900, 140, 100, fill=amber, section="Header")
    p.icon("Wrench Icon", "wrench", 840, 80, 120, 120, color=navy, section="Header")
    p.text("Headline", "BRAKE CHECK\nSPECIAL", 76, 320, 940, size=104, bold=True, font="display", color=white,
           line_height=92, section="Hero")
    p.rect("Price Block", 80, 680, 420, 240, fill=amber, radius=24, section="Offer")
    p.text_in("CTA Price", "$49", (80, 690, 420, 160), size=110, bold=True, font="display", color=navy,
              section="Offer")
    p.text_in("CTA Price Note", "PADS & ROTORS CHECKED", (80, 850, 420, 50), size=17, bold=True, color=navy,
              letter=8, section="Offer")
    checks = ["Pads, rotors & calipers", "Brake fluid test", "Road test with a mechanic", "Written quote, no surprises"]
    for i, check in enumerate(checks):
        y = 700 + i * 56
        p.icon(f"Check Icon {i + 1}", "check", 548, y, 32, 32, color=amber, section="Details")
        p.text(f"Check {i + 1}", check, 596, y, 420, size=20, color=white, section="Details")
    p.button("Book a Bay", 80, 1010, 420, 108, fill=white, color=navy, size=26, section="Offer")
    p.text("Offer Note", "Mon – Sat, 8 AM – 6 PM\nMost cars, 30 minutes", 548, 1018, 470, size=19, color=grey,
           line_height=125, section="Offer")
    p.rect("Hazard Stripe", 0, 1310, 1080, 40, fill=amber, section="Details")
    return d


def hiring_linkedin_post():
    d = Design(
        "hiring_linkedin_post",
        fonts=("League Spartan", "Inter"),
        name="We're Hiring Post",
        category="Professional Services",
        tags=["hiring", "job", "recruiting", "linkedin", "team", "careers"],
        target_use="Job opening post",
        sizes=["LinkedIn Post", "Instagram Post", "Facebook Post"],
        description="A job post: a huge two-word headline on yellow, a white role card with the role, "
                    "its terms and three perks, and an apply button.",
        sections=["Header", "Hero", "Details", "Offer"],
        business_types=["professional_services", "services", "general"],
        objectives=["lead generation", "trust builder"],
        trades=["Consulting", "Accounting"],
    )
    ink, yellow, slate = "#141414", "#FFD84D", "#4F4F4F"
    p = d.page(yellow)
    p.brand(80, 72, logo=80, name_size=20, tagline_size=14, color=ink, tagline_color="#3D3A2F", width=800, gap=18)
    p.text("Headline", "We're\nHiring.", 72, 200, 1000, size=150, bold=True, font="display", color=ink,
           line_height=84, letter=-4, section="Hero")
    p.rect("Role Card", 80, 640, 1040, 400, fill="#FFFFFF", radius=32, section="Details")
    p.text("Role Title", "Senior Client Advisor", 128, 684, 700, size=36, bold=True, color=ink, section="Details")
    p.text("Role Terms", "Full time  ·  Hybrid, 3 days in the office  ·  From $78k", 128, 750, 940, size=20,
           color=slate, section="Details")
    perks = ["Four-day weeks in summer", "Training budget of $2,000", "Health cover from day one"]
    for i, perk in enumerate(perks):
        y = 830 + i * 56
        p.icon(f"Perk Icon {i + 1}", "check_circle", 128, y, 32, 32, color=ink, section="Details")
        p.text(f"Perk {i + 1}", perk, 176, y, 560, size=20, color=ink, section="Details")
    p.button("Apply Now", 800, 920, 280, 88, fill=ink, color="#FFFFFF", size=21, section="Offer")
    p.text("Apply Note", "Apply by May 30 at yourfirm.com/careers", 80, 1090, 1040, size=18, bold=True, color=ink,
           section="Offer")
    return d


def just_sold_business_post():
    d = Design(
        "just_sold_business_post",
        fonts=("Playfair Display", "Montserrat"),
        name="Just Sold Business Post",
        category="Real Estate",
        tags=["just sold", "realtor", "listing", "sold", "valuation", "google post"],
        target_use="Sold listing update",
        sizes=["Google Business Post", "Facebook Link", "X Post"],
        description="A sold-listing update: the house picture on the left, a sold label, the address as "
                    "a serif headline, the home's figures with icons and a valuation button.",
        sections=["Header", "Media", "Hero", "Details", "Offer"],
        business_types=["real_estate"],
        objectives=["trust builder", "lead generation"],
        trades=["Real Estate"],
    )
    navy, green, paper, slate = "#15233A", "#2E7D5B", "#F7F5F0", "#5A6678"
    p = d.page(paper)
    p.image("House Photo", "house_dusk", 0, 0, 620, 900, section="Media", focus="center")
    p.brand(680, 56, logo=64, name_size=16, tagline_size=12, color=navy, tagline_color=slate, width=420, gap=14)
    p.rect("Sold Label", 680, 190, 200, 60, fill=green, radius=30, section="Hero")
    p.text_in("CTA Sold Label", "JUST SOLD", (680, 190, 200, 60), size=16, bold=True, color="#FFFFFF", letter=12,
              section="Hero")
    p.text("Headline", "42 Maple Row,\nRiverside", 676, 280, 480, size=44, bold=True, font="display", color=navy,
           line_height=104, letter=-1, section="Hero")
    p.text("Description", "Sold above asking in 9 days, with three offers.", 680, 420, 470, size=17,
           color=slate, line_height=130, lines=2, section="Hero")
    figures = [("bed", "4 beds"), ("bath", "3 baths"), ("area", "2,350 sq ft")]
    for i, (icon, label) in enumerate(figures):
        y = 540 + i * 52
        p.icon(f"Figure Icon {i + 1}", icon, 680, y, 30, 30, color=green, section="Details")
        p.text(f"Figure {i + 1}", label, 726, y + 1, 400, size=18, bold=True, color=navy, section="Details")
    p.button("Get a Free Valuation", 680, 738, 400, 84, fill=navy, color="#FFFFFF", size=18, section="Offer")
    return d


DESIGNS = [cafe_recipe_pin, cleaning_checklist_pin, boutique_lookbook_pin, dental_tip_square, new_arrivals_square,
           barber_booking_square, yoga_retreat_story, bakery_menu_story, cleaning_offer_story,
           landscaping_services_portrait, photo_session_portrait, auto_repair_special_portrait,
           hiring_linkedin_post, just_sold_business_post]
