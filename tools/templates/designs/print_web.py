"""Print and web essentials: business card, YouTube thumbnail, email header and website banner."""

from template_kit import Design, shadow


def business_card_modern():
    d = Design(
        "business_card_modern",
        fonts=("Montserrat", "Lato"),
        name="Modern Business Card",
        category="Print Essentials",
        tags=["business card", "print", "contact", "two-sided", "networking", "stationery"],
        target_use="Two-sided business card",
        sizes=["Business Card"],
        description="A two-sided business card: the logo, name and tagline on a deep front, and the "
                    "person's name, role and four contact lines with icons on the back.",
        sections=["Header", "Contact"],
        business_types=["general", "services", "professional_services", "real_estate", "home_services"],
        objectives=["trust builder", "lead generation"],
        trades=["Consulting", "Accounting", "Real Estate"],
    )
    navy, gold, paper, slate = "#1B2A41", "#C9A45C", "#FFFFFF", "#5B6577"
    front = d.page(navy, name="Front")
    front.rect("Corner Accent", 281, 0, 40, 208, fill=gold, section="Header")
    front.logo(24, 54, 56)
    front.text("Brand Name", "Your Business Name", 24, 120, 240, size=13, bold=True, color="#FFFFFF",
               section="Header")
    front.text("Brand Tagline", "Add your tagline here", 24, 142, 240, size=8, color="#C5CEDC", lines=2,
               section="Header")
    back = d.page(paper, name="Back")
    back.rect("Side Accent", 0, 0, 8, 208, fill=gold, section="Contact")
    back.text("Person Name", "Alex Morgan", 26, 22, 270, size=13, bold=True, color=navy, section="Contact")
    back.text("Person Title", "Founder & Lead Consultant", 26, 44, 270, size=8, color=slate, letter=6,
              section="Contact")
    back.rect("Contact Rule", 26, 70, 40, 2, fill=gold, section="Contact")
    lines = [("phone", "(555) 123-4567"), ("mail", "alex@yourbusiness.com"), ("globe", "www.yourbusiness.com"),
             ("pin", "200 Market Street, Suite 4")]
    for i, (icon, label) in enumerate(lines):
        y = 88 + i * 26
        back.icon(f"Contact Icon {i + 1}", icon, 26, y - 2, 14, 14, color=navy, section="Contact")
        back.text(f"Contact Line {i + 1}", label, 48, y - 1, 250, size=8, color=navy, section="Contact")
    return d


def youtube_thumbnail_bold():
    d = Design(
        "youtube_thumbnail_bold",
        fonts=("League Spartan", "Poppins"),
        name="Bold YouTube Thumbnail",
        category="Video Covers",
        tags=["youtube", "thumbnail", "video cover", "tutorial", "tips", "creator"],
        target_use="Video thumbnail",
        sizes=["YouTube Thumbnail", "X Post", "Facebook Link"],
        description="A high-contrast video thumbnail: a giant three-line title on yellow, a framed "
                    "workspace picture, an episode badge and a play cue.",
        sections=["Header", "Hero", "Media"],
        business_types=["general", "services", "retail"],
        objectives=["product launch", "trust builder"],
        trades=["Coaching", "Online Shop"],
    )
    ink, yellow, red = "#111111", "#FFD23F", "#E63946"
    p = d.page(yellow)
    p.rect("Photo Frame", 656, 104, 572, 420, fill="#FFFFFF", radius=10, section="Media",
           shadow=shadow(blur=40, offset_y=16, opacity=35))
    p.image("Workspace Photo", "desk_flatlay", 672, 120, 540, 388, section="Media", focus="center")
    p.icon("Play Icon", "play", 1100, 450, 140, 140, color=red, section="Media")
    p.rect("Episode Label", 56, 56, 210, 72, fill=ink, radius=12, section="Hero")
    p.text_in("CTA Episode Label", "EP. 12", (56, 56, 210, 72), size=28, bold=True, color=yellow,
              section="Hero")
    p.text("Headline", "5 TOOLS\nI USE\nDAILY", 46, 150, 640, size=104, font="display", bold=True, color=ink, line_height=84,
           letter=-3, section="Hero")
    p.rect("Underline Accent", 56, 620, 300, 18, fill=red, radius=9, section="Hero")
    # The channel's mark in the corner under the picture, as viewers look for it.
    p.brand(700, 604, logo=72, name_size=24, tagline_size=16, color=ink, width=380, gap=16)
    return d


def newsletter_email_header():
    d = Design(
        "newsletter_email_header",
        fonts=("Playfair Display", "Lato"),
        name="Newsletter Email Header",
        category="Email & Web",
        tags=["email header", "newsletter", "monthly update", "email", "announcement"],
        target_use="Email newsletter header",
        sizes=["Email Header", "LinkedIn Banner", "Facebook Link"],
        description="A compact newsletter header: a white card with the issue label, a two-line title "
                    "and a read button, set on a vivid wave background.",
        sections=["Header", "Hero", "Offer"],
        business_types=["general", "retail", "services"],
        objectives=["product launch", "sale promo"],
        trades=["Online Shop", "Boutique"],
    )
    ink, violet, muted = "#24123F", "#7A1FA2", "#5E5470"
    p = d.page("#5A189A")
    p.image("Wave Background", "waves_sunset", 0, 0, 600, 300, section="Hero")
    p.rect("Header Card", 28, 28, 360, 244, fill="#FFFFFF", radius=18, section="Hero",
           shadow=shadow(blur=30, offset_y=10, opacity=30))
    p.brand(48, 44, logo=40, name_size=11, tagline_size=8, color=ink, tagline_color=muted, width=300, gap=10)
    p.text("Issue Label", "THE MONTHLY EDIT · ISSUE 14", 50, 104, 320, size=8, bold=True, color=violet,
           letter=14, section="Hero")
    p.text("Headline", "Fresh Picks\nfor Spring", 48, 122, 320, size=24, font="display", bold=True, color=ink, line_height=100,
           section="Hero")
    p.button("Read the Issue", 50, 208, 180, 44, fill=violet, color="#FFFFFF", size=14, section="Offer")
    return d


def website_hero_banner():
    d = Design(
        "website_hero_banner",
        fonts=("Montserrat", "Open Sans"),
        name="Website Hero Banner",
        category="Email & Web",
        tags=["website banner", "hero", "homepage", "landing page", "services", "quote"],
        target_use="Website homepage hero",
        sizes=["Website Banner", "Facebook Cover", "LinkedIn Banner", "Coupon Banner"],
        description="A homepage hero: the brand, a two-line promise, supporting copy, a primary quote "
                    "button beside a secondary link, a review line and a floating response-time card "
                    "over a wave picture.",
        sections=["Header", "Hero", "Offer", "Proof", "Media"],
        business_types=["general", "services", "home_services", "professional_services"],
        objectives=["lead generation", "trust builder"],
        trades=["Plumbing", "Cleaning", "Electrician"],
    )
    navy, blue, paper, slate = "#0F1E3D", "#2559D9", "#F5F7FB", "#55627A"
    p = d.page(paper)
    p.image("Hero Picture", "waves_ocean", 1040, 0, 880, 640, section="Media", focus="right")
    p.rect("Response Card", 1180, 380, 420, 140, fill="#FFFFFF", radius=22, section="Media",
           shadow=shadow(blur=40, offset_y=14, opacity=30))
    p.rect("Response Icon Tile", 1208, 414, 72, 72, fill="#E4ECFD", radius=18, section="Media")
    p.icon("Response Icon", "stopwatch", 1224, 430, 40, 40, color=blue, section="Media")
    p.text("Response Title", "Under 2 hours", 1300, 408, 280, size=24, bold=True, color=navy, section="Media")
    p.text("Response Note", "average reply time", 1300, 448, 280, size=17, color=slate, section="Media")
    p.brand(120, 56, logo=72, name_size=20, tagline_size=14, color=navy, tagline_color=slate, width=700, gap=16)
    p.text("Headline", "Local Service You\nCan Count On", 114, 166, 880, size=58, font="display", bold=True, color=navy,
           line_height=100, letter=-1, section="Hero")
    p.text("Subtitle", "Straight answers, tidy work and a price you agree before we start.", 120, 362, 860,
           size=21, color=slate, section="Hero")
    p.button("Get a Free Quote", 120, 428, 340, 88, fill=blue, color="#FFFFFF", size=22, section="Offer",
             shadow=shadow(blur=24, offset_y=10, opacity=25))
    p.rect("Secondary Outline", 484, 428, 250, 88, fill=paper, radius=44, stroke=navy, stroke_width=2,
           section="Offer")
    p.text_in("Secondary Link", "See Our Work", (484, 428, 250, 88), size=21, bold=True, color=navy,
              section="Offer")
    for i in range(5):
        p.icon(f"Review Star {i + 1}", "star", 120 + i * 32, 556, 26, 26, color="#F2A900", section="Proof")
    p.text("Review Line", "4.9 from 1,200+ local reviews", 296, 556, 500, size=17, color=slate, section="Proof")
    return d


DESIGNS = [business_card_modern, youtube_thumbnail_bold, newsletter_email_header, website_hero_banner]
