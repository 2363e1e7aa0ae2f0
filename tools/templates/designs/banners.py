"""Wide formats: link previews, page covers, video thumbnails, profile banners, X posts and
email headers, two or more of each, each laid out its own way."""

from template_kit import Design, shadow, star_path


def _dot_grid(columns, rows, radius, aspect):
    """SVG path data of a grid of round dots in the unit box of a shape `aspect` times as wide
    as it is tall, a dot's radius given in unit widths."""
    dots = []
    for row in range(rows):
        for col in range(columns):
            cx, cy = (col + 0.5) / columns, (row + 0.5) / rows
            rx, ry = radius, radius * aspect
            dots.append(f"M{cx - rx:.4f} {cy:.4f} A{rx:.4f} {ry:.4f} 0 1 0 {cx + rx:.4f} {cy:.4f} "
                        f"A{rx:.4f} {ry:.4f} 0 1 0 {cx - rx:.4f} {cy:.4f} Z")
    return " ".join(dots)


# Six by five dots across the accounting banner's side band.
DOT_GRID = _dot_grid(6, 5, 0.014, 420 / 396)


def bakery_fresh_bake_link():
    d = Design(
        "bakery_fresh_bake_link",
        fonts=("Playfair Display", "Lato", "Dancing Script"),
        name="Fresh Bake Link Preview",
        category="Food & Drink",
        tags=["bakery", "bread", "pickup", "link preview", "sourdough", "morning"],
        target_use="Website or order link preview",
        sizes=["Facebook Link", "X Post", "LinkedIn Post"],
        description="A warm link preview for a bakery: a script accent, a serif headline and a pickup "
                    "button beside a round overhead picture of loaves on a board with a price burst.",
        sections=["Header", "Hero", "Media", "Offer"],
        business_types=["food", "retail"],
        objectives=["menu special", "sale promo"],
        trades=["Bakery", "Cafe"],
    )
    crust, rust, cream, muted = "#3A2418", "#B4532A", "#FBF3E8", "#76604F"
    p = d.page(cream)
    p.circle("Picture Halo", 896, 315, 262, fill="#F1E1CC", section="Media")
    p.image("Bread Photo", "bread_board", 654, 73, 484, 484, section="Media", radius=242, zoom=110)
    p.path("Price Burst", star_path(18, 0.84), 604, 372, 190, 190, fill=rust, section="Offer")
    p.text_in("CTA Price", "$4", (604, 398, 190, 90), size=40, bold=True, color="#FFFFFF", section="Offer")
    p.text_in("CTA Price Note", "a loaf", (604, 470, 190, 40), size=15, bold=True, color="#FFFFFF", section="Offer")
    p.brand(64, 52, logo=64, name_size=17, tagline_size=12, color=crust, tagline_color=muted, width=460, gap=14)
    p.text("Accent Line", "Baked at dawn", 66, 170, 500, size=30, font="accent", color=rust, section="Hero")
    p.text("Headline", "Fresh Bread,\nWarm Mornings", 62, 222, 540, size=46, bold=True, font="display",
           color=crust, line_height=100, letter=-1, section="Hero")
    p.text("Description", "Sourdough, baguettes and croissants out of the oven by 7 AM.", 66, 388, 470,
           size=17, color=muted, line_height=130, lines=2, section="Hero")
    p.button("Order for Pickup", 66, 486, 270, 68, fill=crust, color="#FFFFFF", size=17, section="Offer")
    return d


def dental_checkup_link():
    d = Design(
        "dental_checkup_link",
        fonts=("Montserrat", "Open Sans"),
        name="Dental Check-Up Link Preview",
        category="Health & Care",
        tags=["dentist", "check-up", "cleaning", "appointment", "family dental", "reminder"],
        target_use="Appointment reminder link preview",
        sizes=["Facebook Link", "LinkedIn Post", "Email Header"],
        description="A clean reminder preview for a dental practice: the check-up headline and a booking "
                    "button on white beside a mint card listing what the visit includes.",
        sections=["Header", "Hero", "Details", "Offer"],
        business_types=["services", "professional_services"],
        objectives=["service offer", "lead generation"],
        trades=["Dental"],
    )
    navy, teal, mint, slate = "#10263F", "#0E7C7B", "#E3F4F1", "#4E6072"
    p = d.page("#FFFFFF")
    p.rect("Side Accent", 0, 0, 14, 630, fill=teal, section="Header")
    p.brand(64, 48, logo=60, name_size=16, tagline_size=12, color=navy, tagline_color=slate, width=520, gap=14)
    p.text("Care Label", "FAMILY DENTAL CARE", 66, 168, 520, size=13, bold=True, color=teal, letter=18,
           section="Hero")
    p.text("Headline", "Time for Your\nSix-Month Check-Up", 62, 200, 600, size=40, bold=True, font="display",
           color=navy, line_height=104, letter=-1, section="Hero")
    p.text("Description", "A gentle clean, a quick look and answers to every question.", 66, 336, 560,
           size=16, color=slate, line_height=130, lines=2, section="Hero")
    p.button("Book a Visit", 66, 452, 250, 70, fill=teal, color="#FFFFFF", size=17, section="Offer")
    p.icon("Phone Icon", "phone", 344, 475, 24, 24, color=navy, section="Offer")
    p.text("Phone Line", "(555) 201-7788", 376, 472, 240, size=15, bold=True, color=navy, section="Offer")
    p.rect("Visit Card", 736, 64, 400, 502, fill=mint, radius=28, section="Details")
    p.rect("Shield Tile", 772, 100, 76, 76, fill="#FFFFFF", radius=20, section="Details")
    p.icon("Shield Icon", "shield_check", 790, 118, 40, 40, color=teal, section="Details")
    p.text("Card Title", "Every visit includes", 772, 200, 340, size=18, bold=True, color=navy, section="Details")
    items = ["Gentle cleaning & polish", "Digital X-rays when due", "A plan with clear prices",
             "Same-week appointments"]
    for i, item in enumerate(items):
        y = 256 + i * 62
        p.icon(f"Check Icon {i + 1}", "check_circle", 772, y, 28, 28, color=teal, section="Details")
        p.text(f"Visit Item {i + 1}", item, 814, y + 1, 300, size=15, color=navy, section="Details")
    return d


def florist_studio_cover():
    d = Design(
        "florist_studio_cover",
        fonts=("Playfair Display", "Lato", "Dancing Script"),
        name="Florist Studio Cover",
        category="Retail",
        tags=["florist", "flowers", "cover", "bouquets", "delivery", "weddings"],
        target_use="Page cover photo",
        sizes=["Facebook Cover", "Website Banner", "LinkedIn Banner"],
        description="A centred page cover for a flower studio: brand, a script welcome, a two-line serif "
                    "promise, the services in one line and a delivery button between leaf sprigs.",
        sections=["Header", "Hero", "Offer", "Decoration"],
        business_types=["retail"],
        objectives=["product highlight", "trust builder"],
        trades=["Florist"],
    )
    plum, rose, blush, sage, muted = "#3D1F2B", "#B23A5B", "#FBEFEF", "#6E8B6B", "#745C66"
    p = d.page(blush)
    for i, (x, y, size) in enumerate([(70, 120, 300), (1270, 436, 300), (250, 560, 150), (1240, 90, 150)]):
        p.icon(f"Leaf Sprig {i + 1}", "leaf", x, y, size, size, color=sage, section="Decoration")
    for i, (x, y, size) in enumerate([(420, 150, 34), (1190, 330, 26), (400, 640, 22), (1160, 660, 34)]):
        p.path(f"Sparkle {i + 1}", star_path(4, 0.3), x, y, size, size, fill=rose, section="Decoration")
    p.logo(780, 64, 80)
    p.text("Brand Name", "Your Business Name", 420, 156, 800, size=20, bold=True, color=plum, align="center",
           section="Header")
    p.text("Brand Tagline", "Add your tagline here", 420, 190, 800, size=14, color=muted, align="center", lines=2,
           section="Header")
    p.text("Accent Line", "Fresh from our studio", 420, 262, 800, size=36, font="accent", color=rose,
           align="center", section="Hero")
    p.text("Headline", "Flowers for Every\nLittle Moment", 320, 326, 1000, size=64, bold=True, font="display",
           color=plum, align="center", line_height=100, letter=-1, section="Hero")
    p.text("Description", "Same-day delivery  ·  Weddings & events  ·  Weekly subscriptions", 420, 548, 800,
           size=19, color=muted, align="center", section="Hero")
    p.button("Send Flowers Today", 670, 616, 300, 78, fill=rose, color="#FFFFFF", size=19, section="Offer")
    return d


def gym_membership_cover():
    d = Design(
        "gym_membership_cover",
        fonts=("Bebas Neue", "Montserrat"),
        name="Gym Membership Cover",
        category="Fitness",
        tags=["gym", "membership", "cover", "offer", "training", "join"],
        target_use="Page cover with a join offer",
        sizes=["Facebook Cover", "Website Banner", "X Post"],
        description="A dark page cover for a gym: an offer label, a two-line condensed headline, three "
                    "perks with icons and a join button beside a kettlebell picture.",
        sections=["Header", "Hero", "Details", "Offer", "Media"],
        business_types=["fitness"],
        objectives=["service offer", "sale promo"],
        trades=["Gym"],
    )
    coal, lime, white, grey = "#111418", "#C6F432", "#FFFFFF", "#AEB6C2"
    p = d.page(coal)
    p.image("Gym Photo", "kettlebell_gym", 940, 0, 700, 856, section="Media", focus="center")
    p.brand(96, 64, logo=72, name_size=20, tagline_size=14, color=white, tagline_color=grey, width=640, gap=16)
    p.rect("Offer Label", 96, 196, 330, 64, fill=lime, radius=32, section="Hero")
    p.text_in("CTA Offer Label", "NEW MEMBER OFFER", (96, 196, 330, 64), size=17, bold=True, color=coal,
              letter=12, section="Hero")
    p.text("Headline", "TRAIN HARDER.\nPAY LESS.", 92, 284, 820, size=100, bold=True, font="display",
           color=white, line_height=88, letter=-1, section="Hero")
    perks = [("clock", "Open 5 AM – 11 PM"), ("users", "40+ classes a week"), ("dumbbell", "No joining fee")]
    for i, (icon, label) in enumerate(perks):
        x = 96 + i * 270
        p.icon(f"Perk Icon {i + 1}", icon, x, 580, 34, 34, color=lime, section="Details")
        p.text(f"Perk {i + 1}", label, x + 46, 582, 214, size=15, bold=True, color=white, section="Details")
    p.button("Join for $1", 96, 666, 300, 86, fill=lime, color=coal, size=22, section="Offer")
    p.text("Offer Note", "First month, then $29 a month", 424, 694, 420, size=15, color=grey, section="Offer")
    return d


def recipe_video_thumbnail():
    d = Design(
        "recipe_video_thumbnail",
        fonts=("League Spartan", "Inter"),
        name="Recipe Video Thumbnail",
        category="Video Covers",
        tags=["youtube", "recipe", "cooking", "thumbnail", "burger", "kitchen"],
        target_use="Cooking video thumbnail",
        sizes=["YouTube Thumbnail", "X Post", "Facebook Link"],
        description="A loud cooking thumbnail: the dish picture full height on the left, a stacked "
                    "three-word title on cream, a round cooking-time badge and the brand below.",
        sections=["Header", "Hero", "Media", "Offer"],
        business_types=["food"],
        objectives=["product highlight", "menu special"],
        trades=["Restaurant"],
    )
    char, red, cream, mustard = "#1D1410", "#D62828", "#FFF3DF", "#F6B21B"
    p = d.page(cream)
    p.image("Dish Photo", "burger_combo", 0, 0, 700, 720, section="Media", focus="center", zoom=115)
    p.rect("Title Rule", 760, 92, 120, 16, fill=red, radius=8, section="Hero")
    p.text("Headline", "SMASH\nBURGER\nAT HOME", 752, 136, 500, size=86, bold=True, font="display", color=char,
           line_height=86, letter=-2, section="Hero")
    p.text("Subtitle", "Crispy edges in 15 minutes", 758, 540, 480, size=24, bold=True, color=red, section="Hero")
    p.brand(760, 612, logo=56, name_size=14, tagline_size=10, color=char, tagline_color="#6B5648", width=420,
            gap=12)
    p.circle("Time Label", 620, 560, 104, fill=mustard, section="Offer",
             shadow=shadow(blur=30, offset_y=10, opacity=30))
    p.text_in("CTA Time", "15", (516, 486, 208, 100), size=56, bold=True, color=char, section="Offer")
    p.text_in("CTA Time Unit", "MIN", (516, 574, 208, 44), size=20, bold=True, color=char, letter=12,
              section="Offer")
    return d


def home_tour_thumbnail():
    d = Design(
        "home_tour_thumbnail",
        fonts=("Montserrat", "Open Sans"),
        name="Home Tour Thumbnail",
        category="Real Estate",
        tags=["youtube", "home tour", "listing video", "thumbnail", "interior", "realtor"],
        target_use="Listing video thumbnail",
        sizes=["YouTube Thumbnail", "Facebook Link", "X Post"],
        description="A home-tour thumbnail: the living-room picture full bleed, a white title card with "
                    "the tour label, the price headline and a play badge.",
        sections=["Header", "Hero", "Media"],
        business_types=["real_estate"],
        objectives=["product highlight", "lead generation"],
        trades=["Real Estate"],
    )
    navy, coral, slate = "#13233A", "#E4572E", "#4A5A70"
    p = d.page("#EDE7DF")
    p.image("Room Photo", "living_room", 0, 0, 1280, 720, section="Media", focus="center")
    p.rect("Title Card", 56, 372, 700, 292, fill="#FFFFFF", radius=24, section="Hero",
           shadow=shadow(blur=40, offset_y=14, opacity=30))
    p.logo(88, 402, 56, section="Header")
    p.text("Brand Name", "Your Business Name", 158, 404, 560, size=15, bold=True, color=navy, section="Header")
    p.text("Brand Tagline", "Add your tagline here", 158, 428, 560, size=11, color=slate, lines=2, section="Header")
    p.text("Tour Label", "FULL HOME TOUR", 90, 490, 400, size=16, bold=True, color=coral, letter=16,
           section="Hero")
    p.text("Headline", "Inside a $685K\nFamily Home", 86, 522, 660, size=44, bold=True, font="display", color=navy,
           line_height=100, letter=-1, section="Hero")
    p.circle("Play Button", 1110, 170, 92, fill=coral, section="Media",
             shadow=shadow(blur=30, offset_y=10, opacity=35))
    p.icon("Play Icon", "play", 1068, 128, 84, 84, color="#FFFFFF", section="Media")
    return d


def accounting_linkedin_banner():
    d = Design(
        "accounting_linkedin_banner",
        fonts=("Roboto Slab", "Roboto"),
        name="Accounting Profile Banner",
        category="Professional Services",
        tags=["linkedin", "profile banner", "accountant", "tax", "bookkeeping", "cpa"],
        target_use="Profile banner",
        sizes=["LinkedIn Banner", "X Post", "Email Header"],
        description="A profile banner for an accounting firm: a slab headline and one line of services "
                    "set right of the profile photo, with three figures on white cards.",
        sections=["Header", "Hero", "Proof", "Decoration"],
        business_types=["professional_services"],
        objectives=["trust builder", "lead generation"],
        trades=["Accounting"],
    )
    navy, gold, paper, slate = "#0E2240", "#D9A441", "#F6F4EF", "#56637A"
    p = d.page(paper)
    p.rect("Background Band", 0, 0, 420, 396, fill="#E9E4D8", section="Decoration")
    p.path("Dot Pattern", DOT_GRID, 0, 0, 420, 396, fill=gold, section="Decoration")
    p.text("Firm Label", "TAX  ·  BOOKKEEPING  ·  ADVISORY", 486, 70, 560, size=12, bold=True, color="#8A5E12",
           letter=18, section="Hero")
    p.text("Headline", "Tax Season, Sorted.", 482, 100, 620, size=42, bold=True, font="display", color=navy,
           letter=-1, section="Hero")
    p.text("Description", "Returns, payroll and year-round advice for small businesses.", 486, 178, 600,
           size=16, color=slate, section="Hero")
    p.brand(486, 250, logo=60, name_size=15, tagline_size=11, color=navy, tagline_color=slate, width=460, gap=14)
    figures = [("18", "years in practice"), ("1,200", "clients served"), ("98%", "filed early")]
    for i, (figure, label) in enumerate(figures):
        x = 1116 + (i % 2) * 222 if i < 2 else 1116
        y = 64 if i < 2 else 214
        width = 206 if i < 2 else 428
        p.rect(f"Figure Card {i + 1}", x, y, width, 124, fill="#FFFFFF", radius=18, section="Proof")
        p.text(f"Figure Title {i + 1}", figure, x + 24, y + 14, width - 48, size=34, bold=True, font="display",
               color=navy, section="Proof")
        p.text(f"Figure Note {i + 1}", label, x + 24, y + 76, width - 48, size=15, color=slate, section="Proof")
    return d


def consulting_linkedin_banner():
    d = Design(
        "consulting_linkedin_banner",
        fonts=("Playfair Display", "Montserrat"),
        name="Consulting Profile Banner",
        category="Professional Services",
        tags=["linkedin", "profile banner", "consultant", "strategy", "advisor", "b2b"],
        target_use="Profile banner",
        sizes=["LinkedIn Banner", "Website Banner", "Facebook Cover"],
        description="A profile banner for a consultancy: the brand top left, a serif promise in the middle "
                    "and a call button, beside a skyline picture at the right edge.",
        sections=["Header", "Hero", "Offer", "Media"],
        business_types=["professional_services", "services"],
        objectives=["lead generation", "trust builder"],
        trades=["Consulting", "Law Firm"],
    )
    ink, teal, paper, slate = "#14202E", "#1F6F78", "#FFFFFF", "#5A6677"
    p = d.page(paper)
    p.image("Skyline Photo", "city_skyline", 1124, 0, 460, 396, section="Media", focus="center")
    p.rect("Media Accent", 1108, 0, 16, 396, fill=teal, section="Media")
    p.brand(56, 40, logo=52, name_size=14, tagline_size=10, color=ink, tagline_color=slate, width=340, gap=12)
    p.rect("Label Rule", 440, 62, 48, 4, fill=teal, radius=2, section="Hero")
    p.text("Strategy Label", "STRATEGY FOR GROWING TEAMS", 504, 52, 560, size=13, bold=True, color=teal,
           letter=16, section="Hero")
    p.text("Headline", "Clear plans, measured results\nand a partner who stays.", 436, 88, 660, size=38,
           bold=True, font="display", color=ink, line_height=108, section="Hero")
    p.button("Book a Strategy Call", 440, 272, 320, 72, fill=ink, color="#FFFFFF", size=16, section="Offer")
    p.text("Call Note", "30 minutes, free, no slides", 788, 296, 300, size=14, color=slate, section="Offer")
    return d


def live_music_x_post():
    d = Design(
        "live_music_x_post",
        fonts=("Bebas Neue", "Open Sans"),
        name="Live Music Night Post",
        category="Events",
        tags=["live music", "event", "gig", "friday", "tickets", "bar"],
        target_use="Event announcement post",
        sizes=["X Post", "Facebook Link", "YouTube Thumbnail"],
        description="An evening event post: the stage picture on the left half, a white date card, a "
                    "condensed headline, the line-up details and a ticket button on dark.",
        sections=["Header", "Media", "Hero", "Details", "Offer"],
        business_types=["food", "general"],
        objectives=["event promo"],
        trades=["Events", "Restaurant"],
    )
    night, pink, white, grey = "#140F24", "#FF4F8B", "#FFFFFF", "#BDB5D4"
    p = d.page(night)
    p.image("Stage Photo", "stage_lights", 0, 0, 780, 900, section="Media", focus="center")
    p.rect("Date Card", 860, 84, 168, 188, fill="#FFFFFF", radius=20, section="Details")
    p.text_in("Date Month", "JUNE", (860, 100, 168, 44), size=22, bold=True, color=pink, letter=10,
              section="Details")
    p.text_in("Date Day", "14", (860, 140, 168, 110), size=74, bold=True, font="display", color=night,
              section="Details")
    p.brand(1064, 122, logo=72, name_size=18, tagline_size=15, color=white, tagline_color=grey, width=300, gap=14)
    p.text("Headline", "LIVE MUSIC\nFRIDAYS", 852, 310, 700, size=104, bold=True, font="display", color=white,
           line_height=86, section="Hero")
    details = [("music", "The Night Owls + guests"), ("clock", "Doors 8 PM  ·  Music 9 PM"),
               ("pin", "12 Harbour Lane")]
    for i, (icon, label) in enumerate(details):
        y = 582 + i * 52
        p.icon(f"Detail Icon {i + 1}", icon, 860, y, 30, 30, color=pink, section="Details")
        p.text(f"Detail {i + 1}", label, 906, y + 1, 600, size=18, color=white, section="Details")
    p.button("Get Tickets", 860, 756, 280, 80, fill=pink, color=night, size=20, section="Offer")
    p.text("Ticket Note", "$12 at the door", 1166, 780, 240, size=17, bold=True, color=grey, section="Offer")
    return d


def team_tips_x_post():
    d = Design(
        "team_tips_x_post",
        fonts=("League Spartan", "Inter"),
        name="Three Tips Post",
        category="Professional Services",
        tags=["tips", "advice", "coaching", "list", "x post", "thought leadership"],
        target_use="Advice post with three tips",
        sizes=["X Post", "LinkedIn Post", "Facebook Link"],
        description="An advice post: a two-line title over three numbered tip cards side by side, the "
                    "brand at the foot and a follow button.",
        sections=["Header", "Hero", "Tips", "Offer"],
        business_types=["services", "professional_services", "general"],
        objectives=["trust builder", "lead generation"],
        trades=["Coaching", "Consulting"],
    )
    ink, violet, lilac, slate = "#17142B", "#5B3CC4", "#EFEBFB", "#55506B"
    p = d.page(lilac)
    p.text("Series Label", "MONDAY TIPS  ·  NO. 27", 96, 72, 700, size=15, bold=True, color=violet, letter=16,
           section="Hero")
    p.text("Headline", "3 Habits of Teams\nThat Ship Faster", 92, 108, 1000, size=54, bold=True, font="display",
           color=ink, line_height=96, letter=-1, section="Hero")
    tips = [("01", "Plan the week\non Monday", "Fifteen minutes, one list, everyone sees it."),
            ("02", "Cut meetings\nin half", "Decide in writing; meet only to unblock."),
            ("03", "Ship small,\nship often", "A change a day beats a launch a quarter.")]
    for i, (number, title, note) in enumerate(tips):
        x = 96 + i * 476
        p.rect(f"Tip Card {i + 1}", x, 340, 444, 360, fill="#FFFFFF", radius=26, section="Tips",
               shadow=shadow(blur=30, offset_y=10, opacity=12))
        p.text(f"Tip Number {i + 1}", number, x + 36, 368, 200, size=44, bold=True, font="display", color=violet,
               section="Tips")
        p.text(f"Tip Title {i + 1}", title, x + 36, 456, 380, size=26, bold=True, color=ink, line_height=110,
               section="Tips")
        p.text(f"Tip Body {i + 1}", note, x + 36, 568, 372, size=16, color=slate, line_height=130, lines=2,
               section="Tips")
    p.brand(96, 756, logo=72, name_size=18, tagline_size=13, color=ink, tagline_color=slate, width=700, gap=16)
    p.button("Follow for More", 1204, 764, 300, 76, fill=violet, color="#FFFFFF", size=18, section="Offer")
    return d


def weekend_sale_email_header():
    d = Design(
        "weekend_sale_email_header",
        fonts=("Bebas Neue", "Montserrat"),
        name="Weekend Sale Email Header",
        category="Sales & Promos",
        tags=["email header", "sale", "weekend", "discount", "shop", "newsletter"],
        target_use="Sale email header",
        sizes=["Email Header", "Facebook Link", "LinkedIn Banner"],
        description="A sale email header: the product picture down the left side, a giant discount, the "
                    "sale window and a shop button on peach.",
        sections=["Header", "Media", "Hero", "Offer"],
        business_types=["retail", "general"],
        objectives=["sale promo"],
        trades=["Online Shop", "Boutique"],
    )
    ink, coral, peach, muted = "#23151A", "#C62839", "#FFE9DF", "#6E5158"
    p = d.page(peach)
    p.image("Product Photo", "product_podium", 0, 0, 230, 300, section="Media", focus="center", zoom=120)
    p.brand(262, 22, logo=34, name_size=10, tagline_size=8, color=ink, tagline_color=muted, width=290, gap=8)
    p.text("Sale Label", "WEEKEND SALE", 264, 78, 300, size=13, bold=True, color=coral, letter=18, section="Hero")
    p.text("Headline", "30% OFF", 260, 96, 330, size=66, bold=True, font="display", color=ink, line_height=90,
           section="Hero")
    p.text("Description", "Everything in store and online, until Sunday night.", 264, 190, 310, size=10,
           color=muted, section="Hero")
    p.button("Shop the Sale", 264, 226, 170, 46, fill=coral, color="#FFFFFF", size=12, section="Offer")
    p.text("Code Note", "Code WEEKEND30", 450, 241, 140, size=9, bold=True, color=ink, section="Offer")
    return d


def spa_welcome_email_header():
    d = Design(
        "spa_welcome_email_header",
        fonts=("Comfortaa", "Quicksand"),
        name="Spa Welcome Email Header",
        category="Beauty & Salon",
        tags=["email header", "welcome", "spa", "first visit", "wellness", "newsletter"],
        target_use="Welcome email header",
        sizes=["Email Header", "Facebook Link", "LinkedIn Banner"],
        description="A calm centred welcome header for a spa: the brand, a rounded headline, the "
                    "first-visit offer and a booking button between soft leaves.",
        sections=["Header", "Hero", "Offer", "Decoration"],
        business_types=["beauty_salon"],
        objectives=["service offer", "trust builder"],
        trades=["Spa", "Salon"],
    )
    forest, sage, mist, muted = "#1F3B35", "#4F7A6B", "#EEF4F0", "#54685F"
    p = d.page(mist)
    p.icon("Leaf Left", "leaf", 18, 150, 120, 120, color="#B9D2C6", section="Decoration")
    p.icon("Leaf Right", "leaf", 470, 20, 110, 110, color="#B9D2C6", section="Decoration")
    p.logo(282, 20, 36)
    p.text("Brand Name", "Your Business Name", 150, 60, 300, size=10, bold=True, color=forest, align="center",
           section="Header")
    p.text("Brand Tagline", "Add your tagline here", 150, 78, 300, size=8, color=muted, align="center", lines=2,
           section="Header")
    p.text("Headline", "Welcome to the calm", 90, 112, 420, size=24, bold=True, font="display", color=forest,
           align="center", section="Hero")
    p.text("Description", "Your first visit: 15% off any treatment", 110, 160, 380, size=11, color=muted,
           align="center", section="Hero")
    p.button("Book Your Visit", 210, 204, 180, 44, fill=sage, color="#FFFFFF", size=12, section="Offer")
    return d


DESIGNS = [bakery_fresh_bake_link, dental_checkup_link, florist_studio_cover, gym_membership_cover,
           recipe_video_thumbnail, home_tour_thumbnail, accounting_linkedin_banner, consulting_linkedin_banner,
           live_music_x_post, team_tips_x_post, weekend_sale_email_header, spa_welcome_email_header]
