"""Professional-services templates: authority card and consult invitation banner."""

from template_kit import Design


def professional_services_authority_card():
    d = Design(
        "professional_services_authority_card",
        fonts=("Playfair Display", "Inter"),
        name="Professional Services Authority Card",
        category="Professional Services",
        tags=["advisor", "authority", "credentials", "accounting", "consulting", "linkedin"],
        target_use="Advisor credibility post",
        sizes=["LinkedIn Post", "Instagram Post", "Facebook Link", "Email Header"],
        description="A credibility card for advisors: portrait, a serif promise, three proof figures, "
                    "a credential line and a consult button under the firm's brand.",
        sections=["Media", "Header", "Hero", "Proof", "Offer"],
        business_types=["professional_services"],
        objectives=["trust builder", "lead generation"],
        trades=["Accounting", "Consulting"],
    )
    navy, teal, paper, slate = "#13233A", "#0F766E", "#F7F8FA", "#586478"
    p = d.page(paper)
    p.image("Advisor Photo", "advisor_portrait", 0, 0, 540, 1200, section="Media", focus="center")
    p.brand(600, 72, logo=80, name_size=22, tagline_size=15, color=navy, tagline_color=slate, width=500)
    p.text("Practice Label", "TAX  ·  ADVISORY  ·  GROWTH", 604, 244, 540, size=18, bold=True, color=teal,
           letter=14, section="Hero")
    p.text("Headline", "Trusted Advice\nfor Growing\nBusinesses", 598, 284, 570, size=46, bold=True,
           font="display", color=navy, line_height=102, section="Hero")
    p.text("Body Copy", "Clear numbers, proactive planning and one advisor who knows your business "
           "inside out.", 604, 530, 540, size=20, color=slate, line_height=130, lines=3, section="Hero")
    stats = [("18+", "years in practice"), ("350", "business clients"), ("98%", "client retention")]
    for i, (value, label) in enumerate(stats):
        y = 680 + i * 104
        p.rect(f"Proof Rule {i + 1}", 604, y, 4, 80, fill=teal, section="Proof")
        p.text(f"Proof Value {i + 1}", value, 628, y - 4, 200, size=40, bold=True, color=navy, line_height=100,
               section="Proof")
        p.text(f"Proof Label {i + 1}", label, 804, y + 18, 340, size=19, color=slate, section="Proof")
    p.icon("Award Icon", "award", 604, 1008, 36, 36, color=teal, section="Proof")
    p.text("Credential Line", "Chartered accountants · Certified planners", 652, 1012, 500, size=17,
           color=slate, section="Proof")
    p.button("Book a Consult", 604, 1076, 380, 88, fill=navy, color="#FFFFFF", size=24, section="Offer",
             icon="arrow_right")
    return d


def professional_services_consult_banner():
    d = Design(
        "professional_services_consult_banner",
        fonts=("EB Garamond", "Inter"),
        name="Professional Services Consult Banner",
        category="Professional Services",
        tags=["consultation", "strategy call", "advisor", "banner", "lead capture", "booking"],
        target_use="Consult invitation banner",
        sizes=["Facebook Link", "LinkedIn Post", "Email Header", "Website Banner"],
        description="A link-sized consult invitation: the firm's brand, a clear headline, a short "
                    "supporting paragraph and a booking button beside an evening skyline.",
        sections=["Header", "Hero", "Offer", "Media"],
        business_types=["professional_services"],
        objectives=["lead generation", "trust builder"],
        trades=["Consulting", "Law Firm"],
    )
    navy, teal, paper, slate = "#13233A", "#0F766E", "#F7F8FA", "#586478"
    p = d.page(paper)
    p.image("Skyline Photo", "city_skyline", 780, 0, 420, 630, section="Media", focus="center")
    p.rect("Accent Stripe", 772, 0, 8, 630, fill=teal, section="Media")
    p.brand(56, 40, logo=64, name_size=18, tagline_size=13, color=navy, tagline_color=slate, width=620, gap=14)
    p.text("Headline", "Strategy Consults for Owners Who Want Clear Numbers", 52, 144, 690, size=36, bold=True,
           font="display", color=navy, line_height=106, lines=3, section="Hero")
    p.text("Body Copy", "A focused 45-minute session on cash flow, pricing and growth, with a written plan "
           "you keep.", 56, 342, 660, size=17, color=slate, line_height=130, lines=3, section="Hero")
    p.button("Book a Free Call", 56, 474, 320, 80, fill=teal, color="#FFFFFF", size=21, section="Offer")
    p.icon("Calendar Icon", "calendar", 404, 494, 36, 36, color=teal, section="Offer")
    p.text("Availability", "Openings this week", 450, 497, 300, size=17, bold=True, color=navy, section="Offer")
    return d


DESIGNS = [professional_services_authority_card, professional_services_consult_banner]
