"""Retail and ecommerce templates: flash sale, weekend coupon banner, product launch story."""

from template_kit import Design, shadow


def flash_sale_square():
    d = Design(
        "flash_sale_square",
        fonts=("Bebas Neue", "Lato"),
        name="Flash Sale",
        category="Sales & Promos",
        tags=["flash sale", "discount", "weekend", "retail", "bold", "percent off"],
        target_use="Social sale announcement",
        sizes=["Instagram Post", "Facebook Post", "Instagram Story", "Facebook Link"],
        description="A loud, type-led flash sale post: a giant two-line headline, the discount on a "
                    "badge, two lines of copy and the promo code with the closing time.",
        sections=["Header", "Hero", "Offer", "Footer"],
        business_types=["general", "retail"],
        objectives=["sale promo"],
        trades=["Online Shop", "Boutique"],
    )
    navy, amber, mist = "#14213D", "#FCA311", "#C9D3E3"
    p = d.page(navy)
    p.circle("Accent Burst", 1000, 130, 330, fill=amber, section="Hero")
    p.icon("Bolt Icon", "bolt", 890, 40, 200, 200, color=navy, section="Hero")
    p.brand(80, 80, logo=84, name_size=24, tagline_size=16, color="#FFFFFF", tagline_color=mist, width=500)
    p.text("Timer Label", "48 HOURS ONLY", 80, 300, 600, size=26, bold=True, color=amber, letter=18,
           section="Hero")
    p.text("Headline", "FLASH\nSALE", 70, 350, 940, size=176, font="display", bold=True, color="#FFFFFF", line_height=86,
           letter=-3, section="Hero")
    p.rect("Sale Badge", 80, 830, 470, 104, fill=amber, radius=52, section="Offer")
    p.text_in("CTA Discount", "UP TO 50% OFF", (80, 830, 470, 104), size=40, bold=True, color=navy,
              section="Offer")
    p.text("Body Copy", "New arrivals, bestsellers and gift sets.\nOnline and in store while stock lasts.",
           600, 838, 420, size=19, color=mist, line_height=125, section="Offer")
    p.rect("Footer Divider", 80, 976, 920, 2, fill="#2C3A5C", section="Footer")
    p.text("Promo Code", "Use code FLASH50 at checkout", 80, 1002, 500, size=20, bold=True, color="#FFFFFF",
           section="Footer")
    p.text("Offer End Note", "Ends Sunday 11:59 PM", 600, 1002, 400, size=20, color=mist, align="right",
           section="Footer")
    return d


def retail_coupon_banner():
    d = Design(
        "retail_coupon_banner",
        fonts=("Oswald", "Poppins"),
        name="Retail Coupon Banner",
        category="Sales & Promos",
        tags=["coupon", "promo code", "weekend offer", "retail", "banner", "discount"],
        target_use="Coupon or promo-code banner",
        sizes=["Coupon Banner", "Website Banner", "Facebook Link", "Email Header"],
        description="A wide cut-out coupon beside a gift and shopping-bag picture, with the saving, "
                    "the promo code in a dashed box, the expiry and a claim button.",
        sections=["Media", "Offer", "Details", "Footer"],
        business_types=["retail", "general"],
        objectives=["sale promo"],
        trades=["Boutique", "Online Shop"],
    )
    navy, red, cream, slate = "#1F2A44", "#D62839", "#FFF8F1", "#56607A"
    p = d.page("#F6E3D7")
    p.image("Product Photo", "gift_bags", 0, 0, 820, 750, section="Media", focus="center")
    p.rect("Coupon Card", 760, 60, 980, 630, fill=cream, radius=28, stroke=red, stroke_width=4,
           stroke_style="dash", section="Offer", shadow=shadow(blur=40, offset_y=14, opacity=22))
    for i, y in enumerate((150, 375, 600)):
        p.circle(f"Perforation {i + 1}", 1740, y, 26, fill="#F6E3D7", section="Offer")
    p.circle("Sale Badge", 760, 375, 128, fill=red, section="Offer", shadow=shadow(blur=30, offset_y=10,
                                                                                   opacity=30))
    p.text("CTA Percent", "25%", 632, 298, 256, size=60, bold=True, color="#FFFFFF", align="center",
           line_height=100, section="Offer")
    p.text("CTA Off", "OFF", 632, 388, 256, size=30, bold=True, color="#FFFFFF", align="center", letter=20,
           section="Offer")
    p.text("Offer Label", "WEEKEND COUPON", 950, 104, 700, size=22, bold=True, color=red, letter=16,
           section="Offer")
    p.text("Headline", "Save 25% on\nEverything", 946, 142, 740, size=54, font="display", bold=True, color=navy,
           line_height=98, section="Offer")
    p.text("Body Copy", "Friday to Sunday on full-priced items, in store and online.", 950, 312, 740,
           size=21, color=slate, line_height=125, section="Details")
    p.rect("Code Box", 950, 372, 400, 92, fill="#FFFFFF", radius=14, stroke=navy, stroke_width=3,
           stroke_style="dash", section="Details")
    p.text_in("Promo Code", "WEEKEND25", (950, 372, 400, 92), size=34, bold=True, color=navy,
              font="Roboto Condensed", section="Details")
    p.button("Claim Coupon", 1380, 372, 300, 92, fill=navy, color="#FFFFFF", size=24, section="Offer")
    p.icon("Clock Icon", "clock", 950, 492, 30, 30, color=red, section="Details")
    p.text("Expiry", "Expires Sunday at midnight · one code per order", 992, 491, 680, size=19, color=slate,
           section="Details")
    p.rect("Card Divider", 950, 548, 730, 2, fill="#EAD8CB", section="Footer")
    p.brand(950, 572, logo=84, name_size=22, tagline_size=15, color=navy, tagline_color=slate, width=560,
            section="Footer")
    return d


def ecommerce_feature_story():
    d = Design(
        "ecommerce_feature_story",
        fonts=("Playfair Display", "Poppins"),
        name="Ecommerce Feature Story",
        category="Product Launch",
        tags=["new arrival", "product drop", "launch", "story", "ecommerce", "skincare"],
        target_use="New product drop story",
        sizes=["Instagram Story", "TikTok Video", "YouTube Short", "Instagram Portrait"],
        description="A vertical launch story: the product on a podium, a serif product name, "
                    "three benefits with checks, launch price and a swipe-up shopping button.",
        sections=["Header", "Media", "Hero", "Benefits", "Offer"],
        business_types=["retail", "general"],
        objectives=["product launch", "product highlight"],
        trades=["Online Shop", "Boutique"],
    )
    ink, clay, sand, rose = "#2B2220", "#A4563A", "#F7EDE6", "#6E5A53"
    p = d.page(sand)
    p.image("Product Photo", "product_podium", 0, 0, 1080, 1060, section="Media", focus="top")
    p.brand(72, 72, logo=84, name_size=24, tagline_size=16, color=ink, tagline_color=rose, width=560)
    p.rect("Accent Pill", 72, 1016, 290, 72, fill=clay, radius=36, section="Hero")
    p.text_in("CTA Tag", "NEW ARRIVAL", (72, 1016, 290, 72), size=20, bold=True, color="#FFFFFF", letter=14,
              section="Hero")
    p.text("Headline", "The Glow\nSerum Set", 66, 1112, 700, size=84, bold=True, font="display",
           color=ink, line_height=96, letter=-2, section="Hero")
    p.text("Body Copy", "Vitamin C serum, hydrating essence and a night balm in one ritual.", 72, 1384,
           620, size=23, color=rose, line_height=125, lines=2, section="Hero")
    for i, label in enumerate(["Vegan & cruelty-free", "Ships in 24 hours", "30-day easy returns"]):
        y = 1510 + i * 58
        p.icon(f"Benefit Check {i + 1}", "check_circle", 72, y, 36, 36, color=clay, section="Benefits")
        p.text(f"Benefits Item {i + 1}", label, 122, y + 1, 440, size=21, color=ink, section="Benefits")
    p.text("Price Label", "$48", 760, 1122, 260, size=88, font="display", bold=True, color=ink, align="right",
           line_height=100, section="Offer")
    p.text("Price Note", "launch price · was $64", 700, 1250, 320, size=19, color=rose, align="right",
           section="Offer")
    p.button("Shop the Launch", 590, 1508, 430, 110, fill=ink, color="#FFFFFF", size=26, icon="arrow_right",
             section="Offer")
    p.text("Swipe Hint", "Swipe up to shop the drop", 590, 1640, 430, size=19, color=rose, align="center",
           section="Offer")
    p.rect("Shipping Divider", 72, 1740, 936, 2, fill="#E4D3C8", section="Offer")
    p.text("Shipping Note", "Free shipping over $50  ·  www.yourstore.com", 72, 1772, 936, size=19,
           color=rose, align="center", section="Offer")
    return d


DESIGNS = [flash_sale_square, retail_coupon_banner, ecommerce_feature_story]
