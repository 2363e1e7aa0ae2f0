"""Building blocks of the built-in template designs.

A `Design` collects the pages, layers and assets of one template and writes its folder:
manifest.json (two-space indentation, non-ASCII as \\u escapes, the form the template
service rewrites) and project.json in the program's file form (every field in declaration
order, pages plus the page-1 `canvas`/`layers` mirror, non-ASCII as UTF-8). Identifiers
are name-based UUIDs, so rebuilding a template gives the same file.
"""

import json
import math
import os
import shutil
import uuid

from template_art import ARTWORK

# Preset sizes of the canvas catalogue that the designs use.
PRESETS = {
    "Instagram Post": (1080, 1080),
    "Instagram Portrait": (1080, 1350),
    "Instagram Story": (1080, 1920),
    "Facebook Post": (1080, 1350),
    "Facebook Link": (1200, 630),
    "Facebook Cover": (1640, 856),
    "Facebook Event": (1920, 1005),
    "TikTok Video": (1080, 1920),
    "YouTube Thumbnail": (1280, 720),
    "YouTube Short": (1080, 1920),
    "LinkedIn Post": (1200, 1200),
    "LinkedIn Banner": (1584, 396),
    "Pinterest Pin": (1000, 1500),
    "X Post": (1600, 900),
    "Google Business Post": (1200, 900),
    "WhatsApp Status": (1080, 1920),
    "Email Header": (600, 300),
    "Email Full Width": (600, 900),
    "Website Banner": (1920, 640),
    "Coupon Banner": (1800, 750),
    "A4 Portrait": (794, 1123),
    "A4 Landscape": (1123, 794),
    "A5 Flyer": (559, 794),
    "A3 Poster": (1123, 1587),
    "DL Flyer": (384, 794),
    "US Letter": (816, 1056),
    "Business Card": (321, 208),
    "Table Tent": (397, 567),
    "Menu A4": (794, 1123),
    "Flyer": (1200, 1800),
    "Poster": (1200, 1800),
}

CREATED_AT = "2026-01-12T09:00:00+00:00"
_NAMESPACE = uuid.UUID("6f1d8f0e-9a55-4f0b-8f43-3c2a4f0d7b21")

# Line metrics of the font library, in em of the pixel size (pixel size = points x 4/3):
# the first line's cap top and baseline, and the line step at 100 % line height.
FONT_METRICS = {
    "Liberation Sans": (0.2175, 0.8925, 1.1475),
    "Liberation Serif": (0.2325, 0.885, 1.1475),
    "DejaVu Sans": (0.195, 0.915, 1.1625),
    "DejaVu Serif": (0.21, 0.93, 1.1775),
    "Inter": (0.2415, 0.9688, 1.2102),
    "Montserrat": (0.2680, 0.9680, 1.2190),
    "Poppins": (0.3520, 1.0500, 1.5000),
    "Open Sans": (0.3550, 1.0688, 1.3618),
    "Lato": (0.0885, 0.8050, 1.2000),
    "Roboto": (0.3369, 1.0479, 1.3189),
    "Playfair Display": (0.3740, 1.0820, 1.3330),
    "EB Garamond": (0.0680, 0.7260, 1.0000),
    "Roboto Slab": (0.3369, 1.0479, 1.3189),
    "League Spartan": (0.0400, 0.7000, 0.9200),
    "Comfortaa": (0.1000, 0.8810, 1.1150),
    "Quicksand": (0.3000, 1.0000, 1.2500),
    "Dancing Script": (0.2000, 0.9200, 1.2000),
    "Bebas Neue": (0.2500, 0.9500, 1.2000),
    "Oswald": (0.3830, 1.1930, 1.4820),
    "Roboto Condensed": (0.3369, 1.0479, 1.3189),
}

# The line step the layouts are drawn for (the sans they were first set in), in em.
LAYOUT_LINE_STEP = 1.1475
# The first baseline of the layouts' sans, in em, measured like the families above (font
# ascent): a text in another family moves so that its first baseline stays where it was.
LAYOUT_BASELINE = 0.9053
# How far descenders reach below the baseline, in em: a text box ends with its last line,
# so a line height that leaves less room than this cuts them off.
DESCENDER_DEPTH = 0.2
CAPITALS_ONLY = {"Bebas Neue"}  # families without lower case, so without descenders
MIN_LINE_HEIGHT = 80  # the smallest line height the properties panel shows


def fitted_type(font, size, line_height, lines):
    """Font size and line height that keep a text's lines where the layout put them: a family
    with a taller line step gets a smaller line height, down to what its descenders need;
    a block of several lines that is still too tall gets a smaller size."""
    _, baseline, step = FONT_METRICS[font]
    pitch = LAYOUT_LINE_STEP * line_height / 100.0
    depth = 0.0 if font in CAPITALS_ONLY else DESCENDER_DEPTH
    safe = math.ceil(100 * (baseline + depth) / step)
    fitted = max(MIN_LINE_HEIGHT, safe, round(100 * pitch / step))
    if lines > 1 and fitted * step / 100.0 > pitch:
        size = round(size * pitch / (fitted * step / 100.0))
    return size, fitted


# Advance of a sentence of body copy, regular and bold, relative to the sans the layouts
# were drawn for: a wider family is set smaller so that its lines break where they did.
FONT_WIDTHS = {
    "Liberation Sans": (1.0, 1.082),
    "Inter": (1.067, 1.103),
    "Montserrat": (1.108, 1.179),
    "Poppins": (1.105, 1.149),
    "Open Sans": (1.042, 1.128),
    "Quicksand": (1.023, 1.086),
    "Roboto Slab": (1.068, 1.081),
    "Comfortaa": (1.162, 1.174),
}


def fitted_width_size(font, size, bold):
    reference = FONT_WIDTHS["Liberation Sans"][bold]
    ratio = FONT_WIDTHS.get(font, (reference, reference))[bold] / reference
    return round(size / ratio) if ratio > 1.0 else size


# The trades the templates are made for, finer than the business types (the browser's
# trade chips).
TRADES = (
    "Accounting", "Auto Repair", "Bakery", "Barber", "Boutique", "Cafe", "Cleaning", "Coaching",
    "Consulting", "Dental", "Electrician", "Events", "Florist", "Gym", "Landscaping", "Law Firm",
    "Online Shop", "Pet Care", "Photography", "Plumbing", "Real Estate", "Restaurant", "Salon",
    "Spa", "Yoga Studio",
)


def star_path(points, inner):
    """SVG path data of a star or burst of `points` points in the unit box, the inner corners
    at `inner` of the radius (0.8 gives a sale burst, 0.4 a star)."""
    corners = []
    for i in range(2 * points):
        radius = 0.5 if i % 2 == 0 else 0.5 * inner
        angle = -math.pi / 2 + i * math.pi / points
        corners.append((0.5 + radius * math.cos(angle), 0.5 + radius * math.sin(angle)))
    xs = [x for x, _ in corners]
    ys = [y for _, y in corners]
    x0, y0, w, h = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    return "M" + " L".join(f"{round((x - x0) / w, 4):g} {round((y - y0) / h, 4):g}" for x, y in corners) + " Z"


# The pairings the designs are set in: each display face with the body faces the font
# catalogue's hints pair it with; the accent, where there is one, is the script.
PAIRINGS = {
    "Playfair Display": {"Lato", "Open Sans", "Montserrat", "Inter", "Poppins"},
    "EB Garamond": {"Inter", "Lato"},
    "Roboto Slab": {"Roboto"},
    "League Spartan": {"Inter", "Open Sans", "Poppins"},
    "Bebas Neue": {"Montserrat", "Open Sans", "Lato", "Poppins"},
    "Oswald": {"Lato", "Open Sans", "Montserrat", "Poppins"},
    "Montserrat": {"Lato", "Open Sans"},
    "Comfortaa": {"Quicksand"},
    "Quicksand": {"Poppins", "Lato"},
    "Poppins": {"Lato"},
}
ACCENTS = {"Dancing Script"}


# The type roles of a design: a display or serif face for headlines, a sans for the body
# and, where the business suits it, a script for one accent line.
ROLES = ("display", "body", "accent")


def uid(*parts):
    return str(uuid.uuid5(_NAMESPACE, "/".join(str(p) for p in parts)))


def hex_name(*parts):
    return uuid.uuid5(_NAMESPACE, "/".join(str(p) for p in parts)).hex


def px(points):
    return points * 4.0 / 3.0


def shadow(blur=24, offset_y=8, opacity=25, color="#000000", offset_x=0):
    return {"enabled": True, "color": color, "blur": blur, "offset_x": offset_x,
            "offset_y": offset_y, "opacity": opacity}


def linear(angle, *stops):
    """A linear gradient; stops are (position, colour) pairs."""
    return {"type": "linear", "angle": angle,
            "stops": [{"position": float(p), "color": c} for p, c in stops]}


def radial(*stops):
    return {"type": "radial", "angle": 0,
            "stops": [{"position": float(p), "color": c} for p, c in stops]}


def run(text, bold=None, italic=None, underline=None, color=None, font_size=None, font_family=None):
    return {"text": text, "bold": bold, "italic": italic, "underline": underline, "color": color,
            "font_size": font_size, "font_family": font_family}


def text_block_height(font, size, lines, line_height=115, padding=0, spacing=0):
    """Height Qt lays out for `lines` lines of one paragraph each."""
    step = FONT_METRICS[font][2] * px(size) * line_height / 100.0
    return lines * step + 2 * padding + lines * spacing


class Page:
    def __init__(self, design, name, width, height, background, gradient=None):
        self.design = design
        self.page_id = uid(design.template_id, "page", name)
        self.name = name
        self.width = width
        self.height = height
        self.background = {"type": "gradient" if gradient else "color", "value": background,
                           "gradient": gradient}
        self.layers = []
        self.groups = []

    # -- layers ---------------------------------------------------------------------
    def _add(self, name, section, obj, key=None):
        key = key or name
        if any(l["_key"] == key for l in self.layers):
            raise ValueError(f"{self.design.template_id}: two layers named {key!r}; give one a key")
        layer_id = uid(self.design.template_id, self.name, "layer", key)
        base = {
            "id": uid(self.design.template_id, self.name, "object", key),
            "name": name,
            "type": obj.pop("type"),
            "x": float(obj.pop("x")),
            "y": float(obj.pop("y")),
            "width": float(obj.pop("width")),
            "height": float(obj.pop("height")),
            "rotation": 0.0,
            "opacity": 1.0,
            "visible": True,
            "locked": False,
            "z_order": len(self.layers),
            "shadow": obj.pop("shadow", None),
        }
        base.update(obj)
        self.layers.append({"_key": key, "id": layer_id, "name": name, "section_name": section,
                            "visible": True, "locked": False, "group_id": None, "object": base})
        return self.layers[-1]

    def text(self, name, text, x, y, width, height=None, *, size, section, font="body",
             color="#111111", bold=False, italic=False, align="left", line_height=115, padding=0,
             spacing=0, letter=0, underline=False, runs=None, shadow=None, lines=None, key=None, fit=True):
        """A text box; without a height it is as tall as `lines` lines (default: one per paragraph).
        `font` is a family or one of the design's type roles; `fit` keeps the line breaks
        and lines of the text where the layout put them (fitted_width_size, fitted_type)."""
        font = self.design.face(font)
        content = text if runs is None else "".join(r["text"] for r in runs)
        count = lines or content.count("\n") + 1
        if fit:
            baseline = y + padding + LAYOUT_BASELINE * px(size)
            size = fitted_width_size(font, size, bold)
            size, line_height = fitted_type(font, size, line_height, count)
            y = max(0.0, round(baseline - padding - FONT_METRICS[font][1] * px(size), 1))
        if height is None:
            height = math.ceil(text_block_height(font, size, count, line_height, padding, spacing) * 1.05) + 2
        return self._add(name, section, {
            "type": "text", "x": x, "y": y, "width": width, "height": height, "shadow": shadow,
            "text": text if runs is None else "".join(r["text"] for r in runs),
            "runs": runs or [],
            "font_family": font, "font_size": size, "text_align": align,
            "line_height": line_height, "text_padding": padding, "paragraph_spacing": spacing,
            "letter_spacing": letter, "underline": underline, "color": color, "bold": bold,
            "italic": italic,
        }, key)

    def text_in(self, name, text, box, *, size, section, font="body", align="center",
                line_height=100, **kw):
        """One line of text centred vertically (by its capitals) in box = (x, y, w, h)."""
        font = self.design.face(font)
        size = fitted_width_size(font, size, kw.get("bold", False))
        x, y, w, h = box
        top, base, step = FONT_METRICS[font]
        cap_middle = (top + base) / 2 * px(size)
        line = step * px(size) * line_height / 100.0
        return self.text(name, text, x, round(y + h / 2 - cap_middle, 1), w, math.ceil(line), size=size,
                         section=section, font=font, align=align, line_height=line_height, fit=False, **kw)

    def rect(self, name, x, y, width, height, *, fill, section, radius=0, gradient=None, stroke=None,
             stroke_width=0, stroke_style="solid", shadow=None, key=None):
        return self._add(name, section, {
            "type": "shape", "x": x, "y": y, "width": width, "height": height, "shadow": shadow,
            "shape_type": "rect", "fill": fill, "stroke": stroke or "#333333",
            "stroke_width": stroke_width if stroke else 0,
            "gradient": gradient, "corner_radius": radius,
            "stroke_style": stroke_style if stroke else "none",
        }, key)

    def path(self, name, data, x, y, width, height, *, fill, section, key=None):
        """A path shape: SVG path data in the unit box, scaled to the box."""
        return self._add(name, section, {
            "type": "shape", "x": x, "y": y, "width": width, "height": height, "shadow": None,
            "shape_type": "path", "fill": fill, "stroke": "#333333", "stroke_width": 0,
            "gradient": None, "corner_radius": 0, "stroke_style": "none", "path": data,
        }, key)

    def circle(self, name, cx, cy, r, **kw):
        """A circle drawn as a fully rounded rectangle (painted with antialiasing)."""
        return self.rect(name, cx - r, cy - r, 2 * r, 2 * r, radius=r, **kw)

    def image(self, name, art, x, y, width, height, *, section, mode="fill", focus="center",
              offset=(0, 0), zoom=100, shadow=None, key=None, radius=0):
        asset_id = self.design.art_asset(art)
        picture = {
            "type": "image", "x": x, "y": y, "width": width, "height": height, "shadow": shadow,
            "asset_id": asset_id, "scale_mode": mode, "crop_focus": focus,
            "crop_offset_x": offset[0], "crop_offset_y": offset[1], "crop_zoom": zoom,
        }
        if radius:
            picture["corner_radius"] = radius
        return self._add(name, section, picture, key)

    def logo(self, x, y, size, *, section="Header", shadow=None):
        """The "Brand Logo" placeholder that brand application swaps for the real logo."""
        asset_id = self.design.logo_asset()
        return self._add("Brand Logo", section, {
            "type": "image", "x": x, "y": y, "width": size, "height": size, "shadow": shadow,
            "asset_id": asset_id, "scale_mode": "fit", "crop_focus": "center",
            "crop_offset_x": 0, "crop_offset_y": 0, "crop_zoom": 100,
        })

    def icon(self, name, icon, x, y, width, height, *, section, color=None, preserve=True, shadow=None,
             key=None):
        asset_id = self.design.icon_asset(icon)
        return self._add(name, section, {
            "type": "icon", "x": x, "y": y, "width": width, "height": height, "shadow": shadow,
            "asset_id": asset_id, "color": color, "preserve_aspect": preserve,
        }, key)

    def brand(self, x, y, *, logo=96, name_size=26, tagline_size=17, color="#111111", tagline_color=None,
              width=600, section="Header", gap=20):
        """Logo placeholder with the brand name and tagline beside it."""
        self.logo(x, y, logo, section=section)
        body = self.design.face("body")
        name_height = math.ceil(text_block_height(body, name_size, 1, 115))
        tag_height = math.ceil(text_block_height(body, tagline_size, 1, 115))
        top = y + (logo - name_height - tag_height) / 2
        self.text("Brand Name", "Your Business Name", x + logo + gap, round(top, 1), width, size=name_size,
                  bold=True, color=color, section=section)
        # Real taglines run long: the box leaves room for a second line.
        self.text("Brand Tagline", "Add your tagline here", x + logo + gap, round(top + name_height, 1), width,
                  size=tagline_size, color=tagline_color or color, section=section, lines=2)

    def button(self, label, x, y, width, height, *, fill, color, size, section="Offer", radius=None,
               font="body", shadow=None, icon=None, name="CTA"):
        """A call-to-action button: "CTA Button" shape and "CTA Text" label (optionally an icon)."""
        radius = height // 2 if radius is None else radius
        self.rect(f"{name} Button", x, y, width, height, fill=fill, radius=radius, section=section, shadow=shadow)
        text_box = (x, y, width, height)
        if icon:
            # The label centres in the part left of the icon; the icon sits at the right end.
            icon_size = round(height * 0.38)
            inset = round(height * 0.34)
            text_box = (x + inset, y, width - 2 * inset - icon_size, height)
            self.icon(f"{name} Icon", icon, x + width - inset - icon_size, round(y + (height - icon_size) / 2),
                      icon_size, icon_size, color=color, section=section)
        self.text_in(f"{name} Text", label, text_box, size=size, bold=True, color=color, section=section,
                     font=font)

    def group(self, name, *layers):
        group_id = uid(self.design.template_id, self.name, "group", name)
        self.groups.append({"group_id": group_id, "name": name, "collapsed": False, "locked": False,
                            "visible": True})
        for layer in layers:
            layer["group_id"] = group_id

    def to_json(self):
        layers = [{k: v for k, v in l.items() if k != "_key"} for l in self.layers]
        return {"page_id": self.page_id, "name": self.name,
                "canvas": {"width": self.width, "height": self.height, "background": self.background},
                "layers": layers, "groups": self.groups}


class Design:
    """One template: manifest values, pages and the asset files they use."""

    def __init__(self, template_id, *, name, category, tags, target_use, sizes, description,
                 sections, business_types, objectives, fonts, trades=(), brand_friendly=True):
        """`fonts` pairs the type roles: (display, body) or (display, body, accent); `trades`
        names the trades the design is made for (TRADES)."""
        display, body = fonts[0], fonts[1]
        if body not in PAIRINGS.get(display, set()) or any(f not in ACCENTS for f in fonts[2:]):
            raise ValueError(f"{template_id}: {', '.join(fonts)} is none of the curated pairings")
        unknown = set(trades) - set(TRADES)
        if unknown:
            raise ValueError(f"{template_id}: unknown trades {sorted(unknown)}")
        self.template_id = template_id
        self.fonts = dict(zip(ROLES, fonts))
        self.manifest = {
            "name": name, "category": category, "tags": tags, "target_use": target_use,
            "recommended_sizes": sizes, "brand_friendly": brand_friendly,
            "description": description, "sections": sections, "business_types": business_types,
            "objectives": objectives,
        }
        if trades:
            self.manifest["trades"] = list(trades)
        self.pages = []
        self.assets = []      # asset records, in first-use order
        self.files = {}       # stored file name -> ("art" or "icon", name)

    def face(self, font):
        """The family of a type role, or `font` itself when it names a family."""
        family = self.fonts.get(font, font)
        if family in ROLES or family not in FONT_METRICS:
            raise ValueError(f"{self.template_id}: no font for {font!r}")
        return family

    def page(self, background, name="Page 1", gradient=None, size=None):
        width, height = PRESETS[size or self.manifest["recommended_sizes"][0]]
        page = Page(self, name, width, height, background, gradient)
        self.pages.append(page)
        return page

    def _asset(self, stored, original, source):
        if stored not in self.files:
            extension = os.path.splitext(stored)[1].lstrip(".").lower()
            self.assets.append({"asset_id": stored, "original_filename": original,
                                "stored_filename": stored, "mime_type": "image/" + extension,
                                "width": None, "height": None})
            self.files[stored] = source
        return stored

    def art_asset(self, art):
        extension = ARTWORK[art][1]
        stored = hex_name(self.template_id, "art", art) + extension
        return self._asset(stored, art.replace("_", "-") + extension, ("art", art))

    def logo_asset(self):
        # The name marks the picture as a placeholder for the export readiness check.
        return self._asset("brand_logo_placeholder.png", "brand-logo-placeholder.png",
                           ("art", "brand_logo_placeholder"))

    def icon_asset(self, icon):
        stored = hex_name(self.template_id, "icon", icon) + ".svg"
        return self._asset(stored, icon.replace("_", "-") + ".svg", ("icon", icon))

    def project_json(self):
        pages = [p.to_json() for p in self.pages]
        return {
            "project_id": "",
            "version": 2,
            "name": self.manifest["name"],
            "created_at": CREATED_AT,
            "updated_at": CREATED_AT,
            "pages": pages,
            "active_page_index": 0,
            "assets": self.assets,
            "canvas": pages[0]["canvas"],
            "layers": pages[0]["layers"],
        }

    def write(self, templates_dir, art_path, icon_path):
        """Writes the folder; art_path(name) and icon_path(name) give the source files."""
        used = {layer["section_name"] for page in self.pages for layer in page.layers}
        if used != set(self.manifest["sections"]):
            raise ValueError(f"{self.template_id}: manifest sections {self.manifest['sections']} "
                             f"differ from the layers' sections {sorted(used)}")
        folder = os.path.join(templates_dir, self.template_id)
        assets = os.path.join(folder, "assets")
        if os.path.isdir(assets):
            shutil.rmtree(assets)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
            out.write(json.dumps(self.manifest, indent=2, ensure_ascii=True))
        with open(os.path.join(folder, "project.json"), "w", encoding="utf-8") as out:
            out.write(json.dumps(self.project_json(), indent=2, ensure_ascii=False))
        if self.files:
            os.makedirs(assets)
            for stored, (kind, name) in self.files.items():
                source = art_path(name) if kind == "art" else icon_path(name)
                shutil.copy2(source, os.path.join(assets, stored))
