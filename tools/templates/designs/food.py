"""Cafe and restaurant templates: menu special, combo promo, A4 menu and table tent."""

from template_kit import Design, shadow


def menu_special_highlight():
    d = Design(
        "menu_special_highlight",
        fonts=("Playfair Display", "Lato", "Dancing Script"),
        name="Menu Special",
        category="Food & Drink",
        tags=["menu special", "cafe", "coffee", "today's special", "bakery", "restaurant"],
        target_use="Cafe menu special",
        sizes=["Instagram Post", "Facebook Post", "Facebook Link", "Email Header"],
        description="A warm cafe feature board: today's special named in serif type beside an "
                    "overhead coffee-and-croissant picture, with its price, serving hours and an order button.",
        sections=["Header", "Menu", "Offer", "Media", "Footer"],
        business_types=["food"],
        objectives=["menu special"],
        trades=["Cafe"],
    )
    espresso, terracotta, cream, latte = "#3B2A20", "#B5532F", "#FBF4EA", "#7A6255"
    p = d.page(cream)
    p.image("Dish Photo", "latte_top", 560, 0, 520, 1080, section="Media", focus="center", offset=(20, 0))
    p.brand(64, 64, logo=80, name_size=22, tagline_size=15, color=espresso, tagline_color=latte, width=440)
    p.text("Special Label", "Today's special", 66, 228, 470, size=32, font="accent", color=terracotta,
           section="Menu")
    p.rect("Label Rule", 68, 290, 70, 5, fill=terracotta, radius=2, section="Menu")
    p.text("Headline", "Honey Oat\nLatte &\nCroissant", 60, 318, 490, size=54, bold=True, font="display",
           color=espresso, line_height=98, letter=-1, section="Menu")
    p.text("Description", "Double-shot espresso, oat milk and wild honey with a butter croissant, "
           "baked every morning.", 66, 580, 450, size=20, color=latte, line_height=130, lines=3,
           section="Menu")
    p.circle("Price Tag", 182, 862, 114, fill=terracotta, section="Offer",
             shadow=shadow(blur=26, offset_y=10, opacity=28))
    p.text("CTA Price", "$7.50", 68, 818, 228, size=44, bold=True, color="#FFFFFF", align="center",
           line_height=100, section="Offer")
    p.text("CTA Price Note", "the pair", 68, 882, 228, size=18, bold=True, color="#FFFFFF", align="center",
           section="Offer")
    p.icon("Clock Icon", "clock", 330, 800, 32, 32, color=terracotta, section="Offer")
    p.text("Serving Hours", "Served 7–11 AM", 372, 800, 200, size=19, bold=True, color=espresso,
           section="Offer")
    p.button("Order Ahead", 330, 862, 210, 72, fill=espresso, color="#FFFFFF", size=20, section="Offer")
    p.text("Order Note", "or visit us at the counter", 330, 952, 230, size=15, color=latte, section="Footer")
    return d


def food_combo_promo():
    d = Design(
        "food_combo_promo",
        fonts=("Bebas Neue", "Poppins"),
        name="Food Combo Promo",
        category="Food & Drink",
        tags=["combo", "burger", "lunch deal", "limited time", "takeaway", "restaurant"],
        target_use="Limited-time meal combo",
        sizes=["Instagram Portrait", "Instagram Post", "Instagram Story", "Email Header"],
        description="A punchy lunch-combo post: stacked headline, a burger, fries and drink picture, "
                    "the combo price on a tag and delivery details in the footer.",
        sections=["Header", "Hero", "Media", "Offer", "Footer"],
        business_types=["food"],
        objectives=["menu special", "sale promo"],
        trades=["Restaurant"],
    )
    char, red, yellow, paper = "#2A1A12", "#D7261E", "#FFC233", "#FFF4E2"
    p = d.page(paper)
    p.brand(64, 56, logo=80, name_size=22, tagline_size=15, color=char, tagline_color="#6B5648", width=520)
    p.rect("Deal Label", 760, 70, 256, 60, fill=red, radius=30, section="Header")
    p.text_in("CTA Deal Label", "LUNCH DEAL", (760, 70, 256, 60), size=18, bold=True, color="#FFFFFF",
              letter=14, section="Header")
    p.text("Headline", "THE BIG\nCOMBO", 58, 184, 960, size=120, font="display", bold=True, color=char, line_height=84,
           letter=-3, section="Hero")
    p.text("Subtitle", "Smash burger, crispy fries and any drink", 64, 500, 900, size=28, color="#6B5648",
           section="Hero")
    p.image("Combo Photo", "burger_combo", 0, 570, 1080, 520, section="Media", focus="center", offset=(0, 30))
    p.circle("Price Tag", 890, 650, 130, fill=yellow, section="Offer", shadow=shadow(blur=30, offset_y=12,
                                                                                    opacity=30))
    p.text("CTA Price Only", "ONLY", 760, 586, 260, size=20, bold=True, color=char, align="center", letter=14,
           section="Offer")
    p.text("CTA Price", "$12.99", 760, 616, 260, size=50, bold=True, color=char, align="center",
           line_height=100, section="Offer")
    p.rect("Footer BG", 0, 1090, 1080, 260, fill=char, section="Footer", key="Footer Panel")
    p.text("Opening Hours", "Mon–Fri · 11 AM – 4 PM · dine in, pickup or delivery", 64, 1128, 640, size=21,
           color="#F5E6D3", line_height=125, lines=2, section="Footer", key="Footer Hours")
    p.button("Order Today", 724, 1126, 292, 88, fill=red, color="#FFFFFF", size=24, section="Footer")
    p.text("Offer Note", "Limited time. While supplies last.", 64, 1250, 640, size=16, color="#CDB9A6",
           section="Footer", key="Footer Note")
    return d


def cafe_menu_a4():
    d = Design(
        "cafe_menu_a4",
        fonts=("EB Garamond", "Lato", "Dancing Script"),
        name="Cafe Menu A4",
        category="Food & Drink",
        tags=["menu", "cafe", "coffee", "breakfast", "price list", "print"],
        target_use="Printed cafe menu",
        sizes=["Menu A4", "A4 Portrait", "US Letter"],
        description="A printable one-page cafe menu with coffee, breakfast and bakery sections, "
                    "price columns, a house-favorite callout and opening hours.",
        sections=["Header", "Menu", "Footer"],
        business_types=["food"],
        objectives=["menu special"],
        trades=["Cafe", "Bakery"],
    )
    ink, green, paper, muted = "#2E2A24", "#4F6B4A", "#FBF7F0", "#75695C"
    p = d.page(paper)
    p.rect("Header Band", 0, 0, 794, 8, fill=green, section="Header")
    p.logo(357, 40, 80)
    p.text("Brand Name", "Your Business Name", 97, 130, 600, size=28, bold=True, font="display",
           color=ink, align="center", section="Header")
    p.text("Brand Tagline", "Add your tagline here", 97, 176, 600, size=13, color=muted, align="center",
           lines=2, section="Header")
    p.rect("Title Rule Left", 120, 236, 200, 2, fill="#D8CDBE", section="Header")
    p.text("Menu Title", "Menu", 320, 214, 154, size=30, font="accent", color=green, align="center",
           section="Header")
    p.rect("Title Rule Right", 474, 236, 200, 2, fill="#D8CDBE", section="Header")
    sections = [
        ("Coffee", "coffee", 70, 280, [("Espresso", "Single or double shot", "3.00"),
                                       ("Flat White", "Velvety micro-foam", "4.20"),
                                       ("Honey Oat Latte", "Oat milk, wild honey", "4.80"),
                                       ("Cold Brew", "Steeped 18 hours", "4.50")]),
        ("Breakfast", "utensils", 420, 280, [("Avocado Toast", "Sourdough, chili, lime", "9.50"),
                                             ("Granola Bowl", "Yogurt, berries, honey", "7.80"),
                                             ("Egg Brioche", "Scrambled eggs, chives", "8.90"),
                                             ("Shakshuka", "Baked eggs, tomato, feta", "11.00")]),
        ("Bakery", "leaf", 70, 700, [("Butter Croissant", "Baked every morning", "3.40"),
                                     ("Almond Danish", "Frangipane, flaked almond", "3.90"),
                                     ("Banana Bread", "Toasted, salted butter", "3.60")]),
    ]
    for title, icon, x, y, items in sections:
        p.icon(f"{title} Icon", icon, x, y + 2, 28, 28, color=green, section="Menu")
        p.text(f"{title} Title", title.upper(), x + 40, y, 280, size=17, bold=True, color=green, letter=16,
               section="Menu")
        for i, (name, note, price) in enumerate(items):
            top = y + 56 + i * 84
            p.text(f"{title} Item {i + 1}", name, x, top, 230, size=15, bold=True, color=ink, section="Menu")
            p.text(f"{title} Item {i + 1} Note", note, x, top + 26, 230, size=11, color=muted, section="Menu")
            p.text(f"{title} Item {i + 1} Price", price, x + 234, top, 70, size=15, bold=True, color=ink,
                   align="right", section="Menu")
    p.rect("Favorite Card", 420, 700, 304, 290, fill="#EEF1E8", radius=18, section="Menu")
    p.icon("Favorite Icon", "star", 444, 724, 30, 30, color="#C08A2D", section="Menu")
    p.text("Favorite Label", "HOUSE FAVORITE", 484, 726, 230, size=13, bold=True, color=green, letter=12,
           section="Menu")
    p.text("Favorite Title", "Latte &\nCroissant", 444, 770, 260, size=26, bold=True, font="display",
           color=ink, line_height=100, section="Menu")
    p.text("Favorite Description", "Any latte with a warm butter croissant, every morning until 11.",
           444, 856, 260, size=12, color=muted, line_height=130, lines=3, section="Menu")
    p.rect("Favorite Price Tag", 444, 924, 120, 44, fill=green, radius=22, section="Menu")
    p.text_in("CTA Favourite Price", "6.90", (444, 924, 120, 44), size=16, bold=True, color="#FFFFFF",
              section="Menu")
    p.rect("Footer Accent Panel", 0, 1030, 794, 93, fill=ink, section="Footer", key="Footer Panel")
    p.text_in("Footer Hours", "Open daily 7 AM – 5 PM   ·   12 Market Street   ·   www.yourcafe.com",
              (0, 1030, 794, 93), size=12, color="#EFE7DA", section="Footer")
    return d


def daily_special_table_tent():
    d = Design(
        "daily_special_table_tent",
        fonts=("Comfortaa", "Quicksand", "Dancing Script"),
        name="Daily Special Table Tent",
        category="Food & Drink",
        tags=["table tent", "daily special", "bakery", "counter card", "print", "cafe"],
        target_use="Counter or table card",
        sizes=["Table Tent", "A5 Flyer", "Instagram Portrait"],
        description="A small printed table tent for the pastry of the day: picture, name, price and "
                    "a short pairing suggestion under the cafe's brand.",
        sections=["Header", "Media", "Menu", "Offer"],
        business_types=["food"],
        objectives=["menu special"],
        trades=["Bakery", "Cafe"],
    )
    ink, berry, paper, muted = "#2F2320", "#9D3C4C", "#FFF8F2", "#7C6A62"
    p = d.page(paper)
    p.brand(24, 22, logo=44, name_size=12, tagline_size=9, color=ink, tagline_color=muted, width=300, gap=10)
    p.image("Pastry Photo", "latte_top", 0, 84, 397, 230, section="Media", focus="bottom_left", zoom=150)
    p.text("Special Label", "Pastry of the day", 24, 324, 349, size=17, font="accent", color=berry,
           align="center", section="Menu")
    p.text("Headline", "Butter Croissant", 24, 356, 349, size=24, bold=True, font="display", color=ink,
           align="center", section="Menu")
    p.text("Description", "Flaky, golden and baked at dawn.\nPerfect with a flat white.", 24, 402, 349,
           size=11, color=muted, align="center", line_height=130, section="Menu")
    p.rect("Price Tag", 128, 458, 141, 42, fill=berry, radius=21, section="Offer")
    p.text_in("CTA Price", "$3.40", (128, 458, 141, 42), size=15, bold=True, color="#FFFFFF", section="Offer")
    p.text("Pairing Note", "Add any coffee for $2", 24, 514, 349, size=10, color=muted, align="center",
           section="Offer")
    return d


DESIGNS = [menu_special_highlight, food_combo_promo, cafe_menu_a4, daily_special_table_tent]
