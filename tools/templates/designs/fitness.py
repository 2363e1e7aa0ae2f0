"""Fitness templates: challenge launch story and weekly class schedule."""

from template_kit import Design


def fitness_challenge_story():
    d = Design(
        "fitness_challenge_story",
        fonts=("Bebas Neue", "Montserrat"),
        name="Fitness Challenge Story",
        category="Fitness",
        tags=["fitness challenge", "gym", "strength", "signup", "story", "coach"],
        target_use="Challenge or program signup story",
        sizes=["Instagram Story", "TikTok Video", "YouTube Short", "Instagram Post"],
        description="A high-energy challenge story on dark: kettlebell picture, a three-line challenge "
                    "headline, start date, format and coaching details, and a join button with spots left.",
        sections=["Header", "Media", "Hero", "Details", "Offer"],
        business_types=["fitness"],
        objectives=["service offer", "event promo", "lead generation"],
        trades=["Gym"],
    )
    coal, orange, white, grey = "#0E1014", "#FF6A2B", "#FFFFFF", "#B7BDC8"
    p = d.page(coal)
    p.brand(64, 56, logo=84, name_size=24, tagline_size=16, color=white, tagline_color=grey, width=720)
    p.image("Hero Photo", "kettlebell_gym", 0, 190, 1080, 880, section="Media", focus="center")
    p.rect("Challenge Label", 64, 1030, 420, 80, fill=orange, radius=40, section="Hero")
    p.text_in("CTA Challenge Label", "JOIN THE CHALLENGE", (64, 1030, 420, 80), size=22, bold=True,
              color=coal, letter=12, section="Hero")
    p.text("Headline", "30-DAY\nSTRENGTH\nCHALLENGE", 56, 1140, 968, size=104, font="display", bold=True, color=white,
           line_height=86, letter=-2, section="Hero")
    details = [("calendar", "Starts Monday, June 2"), ("users", "Small-group coaching, all levels"),
               ("flame", "3 sessions a week + nutrition guide")]
    for i, (icon, label) in enumerate(details):
        y = 1580 + i * 60
        p.icon(f"{icon.title()} Icon", icon, 64, y, 40, 40, color=orange, section="Details")
        p.text(f"Detail {i + 1}", label, 120, y + 2, 600, size=23, color=white, section="Details")
    p.button("Join Now", 720, 1580, 296, 104, fill=orange, color=coal, size=28, section="Offer")
    p.text("Spots Note", "Only 12 spots left", 720, 1700, 296, size=19, bold=True, color=orange, align="center",
           section="Offer")
    return d


def fitness_class_schedule_square():
    d = Design(
        "fitness_class_schedule_square",
        fonts=("Oswald", "Open Sans"),
        name="Fitness Class Schedule Square",
        category="Fitness",
        tags=["class schedule", "timetable", "gym", "weekly classes", "membership", "studio"],
        target_use="Weekly class schedule post",
        sizes=["Instagram Post", "Facebook Post", "Instagram Story", "Email Header"],
        description="A weekly timetable post: bold lineup headline, a schedule card with one class per "
                    "line, a join button and the intro offer.",
        sections=["Header", "Hero", "Schedule", "Offer"],
        business_types=["fitness"],
        objectives=["service offer"],
        trades=["Gym", "Yoga Studio"],
    )
    coal, orange, card, grey = "#12151B", "#FF6A2B", "#F4F5F7", "#B7BDC8"
    p = d.page(coal)
    p.brand(72, 64, logo=80, name_size=22, tagline_size=15, color="#FFFFFF", tagline_color=grey, width=560)
    p.text("Schedule Label", "WEEKLY SCHEDULE", 700, 94, 308, size=18, bold=True, color=orange, align="right",
           letter=16, section="Header")
    p.text("Headline", "This Week's\nClass Lineup", 68, 192, 944, size=62, font="display", bold=True, color="#FFFFFF",
           line_height=96, letter=-1, section="Hero")
    p.rect("Schedule Card", 72, 400, 936, 440, fill=card, radius=30, section="Schedule")
    p.rect("Schedule Accent", 96, 444, 8, 352, fill=orange, radius=4, section="Schedule")
    p.icon("Dumbbell Icon", "dumbbell", 904, 432, 72, 72, color=orange, section="Schedule")
    p.text("Body Copy", "Mon 6 AM  —  HIIT Burn\nTue 7 PM  —  Power Yoga\nWed 6 PM  —  Strength Lab\n"
           "Fri 7 AM  —  Spin & Core\nSat 9 AM  —  Mobility Flow", 120, 432, 780, size=28, color=coal,
           line_height=115, spacing=18, section="Schedule")
    p.button("Book Your Spot", 72, 884, 400, 104, fill=orange, color=coal, size=26, section="Offer")
    p.text("Offer Note", "First class free.\nMembers save 20% on packs.", 512, 890, 496, size=21, color=grey,
           line_height=125, section="Offer")
    return d


DESIGNS = [fitness_challenge_story, fitness_class_schedule_square]
