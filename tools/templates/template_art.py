#!/usr/bin/env python3
"""Generates the raster artwork of the built-in templates.

Every picture is drawn here from shapes and gradients (no photographs, no third-party
images), deterministically: `python3 tools/templates/template_art.py OUT_DIR [names...]`
writes each named picture (all when none is named) as OUT_DIR/<name>.jpg or .png.
Needs numpy; JPEG files are encoded with ImageMagick's `convert`.
"""

import math
import os
import sys

import numpy as np

from art_canvas import (Canvas, bezier, box, circle, ellipse, intersect, linear, mix, polygon, radial, rgb, ring,
                        rotated, segment, shifted, subtract, union)

ARTWORK = {}


def artwork(name, extension=".jpg"):
    def register(function):
        ARTWORK[name] = (function, extension)
        return function
    return register


def path_for(out_dir, name):
    return os.path.join(out_dir, name + ARTWORK[name][1])


def generate(out_dir, name):
    function, extension = ARTWORK[name]
    os.makedirs(out_dir, exist_ok=True)
    target = path_for(out_dir, name)
    function().save(target)
    return target


# -- brand logo placeholders ---------------------------------------------------------------

def _logo_letters(cx, cy, height, stroke):
    """The word LOGO in geometric strokes, centred at (cx, cy)."""
    r = height / 2 - stroke / 2
    gap = stroke * 1.3
    l_width = height * 0.55
    o_width = height
    total = l_width + 3 * o_width + 3 * gap
    x = cx - total / 2
    top, bottom = cy - height / 2 + stroke / 2, cy + height / 2 - stroke / 2
    parts = [segment(x + stroke / 2, top, x + stroke / 2, bottom, stroke / 2),
             segment(x + stroke / 2, bottom, x + l_width - stroke / 2, bottom, stroke / 2)]
    x += l_width + gap
    parts.append(ring(x + o_width / 2, cy, r, stroke))
    x += o_width + gap
    gx = x + o_width / 2
    g_ring = subtract(ring(gx, cy, r, stroke), polygon([(gx, cy), (gx + height, cy - height * 0.35),
                                                        (gx + height, cy - height), (gx, cy - height)]))
    parts += [g_ring, segment(gx + stroke * 0.2, cy + stroke * 0.1, gx + r, cy + stroke * 0.1, stroke / 2),
              segment(gx + r, cy + stroke * 0.1, gx + r, cy + r * 0.55, stroke / 2)]
    x += o_width + gap
    parts.append(ring(x + o_width / 2, cy, r, stroke))
    return union(*parts)


def _logo(mark, ring_colour, fill, fill_opacity):
    """A round badge reading LOGO: readable on light and dark backgrounds alike."""
    c = Canvas(480, 480, "#FFFFFF", alpha=True)
    c.fill(circle(240, 240, 232), fill, opacity=fill_opacity)
    c.fill(ring(240, 240, 222, 10), ring_colour)
    c.fill(_logo_letters(240, 240, 74, 15), mark)
    return c


@artwork("brand_logo_placeholder", ".png")
def logo_placeholder():
    return _logo("#334155", "#334155", "#E2E8F0", 0.92)


# -- real estate ---------------------------------------------------------------------------

def _tree(c, x, base, height, colour, seed):
    rng = np.random.default_rng(seed)
    c.fill(box(x - height * 0.03, base - height * 0.35, x + height * 0.03, base), "#3B2A20")
    for i in range(5):
        r = height * (0.22 - i * 0.025)
        cx = x + rng.uniform(-0.12, 0.12) * height
        cy = base - height * (0.45 + i * 0.11)
        c.fill(circle(cx, cy, r), mix(colour, "#0B1F14", 0.15 * (4 - i) / 4), bbox=(cx - r, cy - r, cx + r, cy + r))


@artwork("house_dusk")
def house_dusk():
    w, h = 1600, 1200
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, 0, h * 0.72, (0, "#1E2A4A"), (0.45, "#8C5A7A"), (0.8, "#F2A36B"), (1, "#FCD9A5")))
    c.fill(circle(1190, 640, 90), "#FFE2B0", soft=3)
    c.fill(circle(1190, 640, 260), "#FFD9A0", opacity=0.25, soft=260)
    # distant hills
    hills = polygon([(0, 760), (260, 690), (520, 730), (820, 660), (1120, 720), (1400, 670), (1600, 700),
                     (1600, 900), (0, 900)])
    c.fill(hills, "#4B4A6B", opacity=0.85)
    # lawn
    c.fill(box(0, 820, w, h), linear(0, 820, 0, h, (0, "#5E7D4E"), (1, "#2F4A2C")))
    for x, ht, s in [(120, 470, 1), (300, 360, 2), (1400, 520, 3), (1530, 380, 4)]:
        _tree(c, x, 840, ht, "#2E5B3C", s)
    # house volumes
    c.shadow(union(box(430, 560, 800, 860), box(760, 470, 1160, 860)), blur=40, dy=18, opacity=0.35)
    c.fill(box(430, 560, 800, 860), "#EDE6DA")
    c.fill(box(760, 470, 1160, 860), "#F6F1E8")
    c.fill(box(410, 540, 820, 575), "#2F2F38")       # flat roof, lower volume
    c.fill(box(740, 445, 1180, 482), "#2F2F38")      # flat roof, upper volume
    c.fill(box(780, 482, 1160, 500), "#CBBFAE", opacity=0.6)
    # wood cladding
    c.fill(box(470, 600, 640, 860), linear(470, 0, 640, 0, (0, "#9A6A45"), (1, "#B9835A")))
    for i in range(9):
        c.fill(box(470 + i * 19, 600, 471.5 + i * 19, 860), "#7E5433", opacity=0.5)
    # glowing windows
    glow = linear(0, 520, 0, 860, (0, "#FFE7B3"), (1, "#FFB867"))
    for x0, y0, x1, y1 in [(810, 520, 1110, 660), (660, 610, 780, 840), (810, 700, 960, 840), (990, 700, 1110, 840)]:
        c.fill(box(x0 - 8, y0 - 8, x1 + 8, y1 + 8), "#2F2F38")
        c.fill(box(x0, y0, x1, y1), glow)
        c.fill(box(x0, y0, x1, y1), radial((x0 + x1) / 2, y1, (x1 - x0), (0, "#FFFFFF"), (1, "#FFB867")),
               opacity=0.35)
    for x in (885, 960, 1035):
        c.fill(box(x - 3, 520, x + 3, 660), "#2F2F38")
    c.fill(box(810, 587, 1110, 593), "#2F2F38")
    # warm light spill on the lawn and a path
    c.fill(ellipse(880, 880, 380, 40), "#FFD08A", opacity=0.25, soft=40)
    c.fill(polygon([(690, 860), (760, 860), (860, 1200), (620, 1200)]), "#C9BBA6")
    c.fill(polygon([(690, 860), (760, 860), (860, 1200), (620, 1200)]), linear(0, 860, 0, 1200, (0, "#D8C7AE"),
                                                                               (1, "#9C8C78")), opacity=0.7)
    # hedge
    for i in range(12):
        x = 300 + i * 36
        c.fill(circle(x, 860, 34), "#2D5232", bbox=(x - 34, 826, x + 34, 894))
    for i in range(10):
        x = 900 + i * 40
        c.fill(circle(x, 862, 36), "#31593A", bbox=(x - 36, 826, x + 36, 898))
    c.vignette(0.3)
    c.grain(0.012, seed=11)
    return c


@artwork("living_room")
def living_room():
    w, h = 1200, 1600
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, 0, 1150, (0, "#EFE6DA"), (1, "#E0D2BF")))
    # window with garden view
    c.shadow(box(150, 170, 1050, 910), blur=30, dy=10, opacity=0.18)
    c.fill(box(150, 170, 1050, 910), "#FBFAF7")
    view = box(180, 200, 1020, 880)
    c.fill(view, linear(0, 200, 0, 880, (0, "#BFD9EA"), (0.55, "#E3EEF0"), (1, "#D9E6D3")))
    rng = np.random.default_rng(5)
    for i in range(26):
        x, y, r = rng.uniform(170, 1030), rng.uniform(560, 860), rng.uniform(60, 140)
        tone = mix("#6F9A63", "#3E6B45", rng.uniform(0, 1))
        c.fill(intersect(circle(x, y, r), view), tone, soft=6, bbox=(x - r, y - r, x + r, y + r))
    c.fill(view, "#FFFFFF", opacity=0.18)
    for x in (460, 740):
        c.fill(box(x - 9, 200, x + 9, 880), "#FBFAF7")
    c.fill(box(180, 530, 1020, 546), "#FBFAF7")
    # sunlight falling on the floor
    # floor
    c.fill(box(0, 1150, w, h), linear(0, 1150, 0, h, (0, "#C9A27A"), (1, "#A57B52")))
    for i in range(1, 9):
        x = i * 150 - 40
        c.fill(polygon([(x, 1150), (x + 3, 1150), (x + 3 + (x - 600) * 0.6, h), ((x - 600) * 0.6 + x, h)]),
               "#8E6843", opacity=0.35)
    c.fill(box(0, 1140, w, 1156), "#F7F3EC")
    c.fill(polygon([(300, 1150), (900, 1150), (1120, 1600), (80, 1600)]), "#FFF2D8", opacity=0.22, soft=30)
    # rug
    rug = polygon([(170, 1330), (1030, 1330), (1150, 1560), (50, 1560)])
    c.fill(rug, "#E9DFD0")
    c.fill(polygon([(205, 1350), (995, 1350), (1095, 1540), (105, 1540)]), "#DCCDB8")
    # sofa
    sofa_shadow = box(170, 1150, 1030, 1200, 20)
    c.shadow(sofa_shadow, blur=35, dy=20, opacity=0.35)
    c.fill(box(200, 860, 1000, 1060, 60), linear(0, 860, 0, 1060, (0, "#8EA38E"), (1, "#7A9079")))
    c.fill(box(150, 960, 300, 1170, 50), "#7D937C")
    c.fill(box(900, 960, 1050, 1170, 50), "#7D937C")
    c.fill(box(260, 1020, 940, 1150, 30), linear(0, 1020, 0, 1150, (0, "#93A893"), (1, "#7F957E")))
    for x0 in (270, 605):
        c.fill(box(x0, 900, x0 + 325, 1040, 40), linear(0, 900, 0, 1040, (0, "#A3B6A2"), (1, "#8BA08A")))
    c.fill(box(350, 935, 500, 1045, 30), "#E6C27A")
    c.fill(box(700, 935, 850, 1045, 30), "#EFE6D8")
    for x in (190, 1010):
        c.fill(box(x - 8, 1165, x + 8, 1205, 4), "#5C4330")
    # coffee table
    c.shadow(ellipse(600, 1330, 260, 40), blur=30, dy=22, opacity=0.35)
    for x in (420, 780):
        c.fill(box(x - 9, 1300, x + 9, 1405, 4), "#6B4A31")
    c.fill(ellipse(600, 1290, 270, 48), linear(0, 1250, 0, 1330, (0, "#B07D52"), (1, "#8C5F3B")))
    c.fill(ellipse(600, 1282, 262, 40), "#BC8A5E")
    c.fill(box(470, 1236, 560, 1280, 10), "#F4EFE6")
    c.fill(box(482, 1224, 548, 1244, 6), "#3F6E8C")
    c.fill(circle(690, 1262, 26), "#FFFFFF")
    c.fill(circle(690, 1262, 19), "#7A4E2E")
    # floor lamp
    c.fill(box(1072, 640, 1080, 1150), "#2F2A26")
    c.fill(ellipse(1076, 1150, 46, 10), "#2F2A26")
    c.fill(circle(1076, 700, 260), "#FFE9B8", opacity=0.35, soft=240)
    c.fill(polygon([(1010, 520), (1142, 520), (1170, 660), (982, 660)]), linear(0, 520, 0, 660, (0, "#F7EAD2"),
                                                                             (1, "#EAD5B2")))
    # plant
    c.shadow(box(50, 1100, 180, 1180, 20), blur=20, dy=14, opacity=0.3)
    leaves = [(-60, -240, 0.5), (-20, -300, 0.2), (40, -260, -0.3), (80, -200, -0.6), (-90, -170, 0.9),
              (10, -190, 0.0), (-40, -140, 0.6), (60, -130, -0.8)]
    for i, (dx, dy, tilt) in enumerate(leaves):
        x, y = 115 + dx, 1050 + dy
        c.fill(segment(115, 1050, x, y, 4), "#4B6F44")
        c.fill(ellipse(x, y, 30, 62), mix("#5E8F55", "#3F6B3E", (i % 3) / 2), bbox=(x - 70, y - 70, x + 70, y + 70))
    c.fill(polygon([(48, 1040), (182, 1040), (166, 1170), (64, 1170)]), linear(48, 0, 182, 0, (0, "#C46A45"),
                                                                             (1, "#A8512F")))
    c.fill(box(40, 1030, 190, 1052, 6), "#B85D3A")
    c.vignette(0.22)
    c.grain(0.01, seed=12)
    return c


def _heart(cx, cy, s):
    pts = bezier((cx, cy + s * 0.9), (cx - s * 0.2, cy + s * 0.6), (cx - s * 1.05, cy + s * 0.1),
                 (cx - s * 0.95, cy - s * 0.35), (cx - s * 0.85, cy - s * 0.85), (cx - s * 0.15, cy - s * 0.9),
                 (cx, cy - s * 0.45), (cx + s * 0.15, cy - s * 0.9), (cx + s * 0.85, cy - s * 0.85),
                 (cx + s * 0.95, cy - s * 0.35), (cx + s * 1.05, cy + s * 0.1), (cx + s * 0.2, cy + s * 0.6),
                 (cx, cy + s * 0.9))
    return polygon(pts)


def _wood(c, base="#8A5A3B", dark="#6E4329", seed=3):
    rng = np.random.default_rng(seed)
    c.paint_all(base)
    plank = 230
    X, Y = c.X, c.Y
    for i in range(c.w // plank + 1):
        x0 = i * plank
        tone = rng.uniform(-0.05, 0.05)
        c.fill(box(x0, 0, x0 + plank, c.h), (rgb(base) * (1 + tone)))
        c.fill(box(x0 - 2, 0, x0 + 2, c.h), dark, opacity=0.7)
    grain = (np.sin(X / 7.0 + np.sin(Y / 90.0) * 3 + np.sin(Y / 23.0)) * 0.5 + 0.5) ** 6
    c.blend((slice(0, c.h), slice(0, c.w)), (grain * 0.18).astype(np.float32), dark)


def _bean(c, x, y, angle, size=26):
    ca, sa = math.cos(angle), math.sin(angle)
    def rot(px_, py_):
        return (x + px_ * ca - py_ * sa, y + px_ * sa + py_ * ca)
    outline = polygon([rot(size * math.cos(t), size * 0.66 * math.sin(t)) for t in np.linspace(0, 2 * math.pi, 40)])
    c.shadow(outline, blur=8, dy=5, opacity=0.35, bbox=(x - 40, y - 40, x + 40, y + 40))
    c.fill(outline, linear(x - size, y - size, x + size, y + size, (0, "#6B3F24"), (1, "#3E2214")),
           bbox=(x - 40, y - 40, x + 40, y + 40))
    a, b = rot(-size * 0.75, 0), rot(size * 0.75, 0)
    c.fill(segment(a[0], a[1], b[0], b[1], 2.5), "#26140B", bbox=(x - 40, y - 40, x + 40, y + 40))


def _croissant(c, cx, cy, scale, angle):
    """Five golden segments along a crescent, the middle one largest."""
    c.shadow(rotated(ellipse(cx, cy, 250 * scale, 95 * scale), cx, cy, angle), blur=30 * scale, dx=14, dy=18 * scale,
             opacity=0.35)
    order = [0, 4, 1, 3, 2]
    for i in order:
        t = (i - 2) / 2.0                      # -1 .. 1 along the crescent
        along = t * 190 * scale
        bend = (t * t) * 70 * scale
        x = cx + along * math.cos(angle) - bend * math.sin(angle)
        y = cy + along * math.sin(angle) + bend * math.cos(angle)
        length = (1.0 - 0.45 * abs(t)) * 120 * scale
        width = (1.0 - 0.3 * abs(t)) * 70 * scale
        tilt = angle - t * 0.75
        piece = rotated(ellipse(x, y, width, length), x, y, tilt)
        bbox = (x - length - 4, y - length - 4, x + length + 4, y + length + 4)
        c.fill(piece, radial(x - width * 0.3, y - length * 0.35, length * 1.5, (0, "#F7C978"), (0.55, "#DC9040"),
                             (1, "#A55A1C")), bbox=bbox)
        c.fill(intersect(piece, shifted(piece, 0, -width * 0.25)), "#FFE2A6", opacity=0.25, soft=8, bbox=bbox)
        c.fill(subtract(piece, rotated(ellipse(x, y, width - 6 * scale, length - 6 * scale), x, y, tilt)), "#8C4A16",
               opacity=0.5, soft=3, bbox=bbox)


@artwork("latte_top")
def latte_top():
    w, h = 1400, 1400
    c = Canvas(w, h)
    _wood(c)
    c.fill(circle(620, 620, 700), "#FFE2B8", opacity=0.12, soft=500)
    # saucer and cup
    c.shadow(circle(760, 600, 340), blur=50, dx=24, dy=30, opacity=0.45)
    c.fill(circle(760, 600, 340), radial(700, 540, 420, (0, "#FFFFFF"), (1, "#E7E1D8")))
    c.fill(ring(760, 600, 270, 6), "#DCD4C8", soft=4)
    c.fill(box(980, 575, 1130, 625, 25), "#EDE8E0")
    c.shadow(circle(760, 600, 250), blur=24, dx=12, dy=16, opacity=0.35)
    c.fill(circle(760, 600, 250), radial(720, 560, 300, (0, "#FFFFFF"), (1, "#EAE4DB")))
    c.fill(circle(760, 600, 214), radial(760, 600, 214, (0, "#C98E5A"), (0.75, "#A8683B"), (1, "#6F3F22")))
    c.fill(_heart(760, 612, 118), "#F6E7D2", soft=6)
    c.fill(_heart(760, 622, 62), "#C48A58", soft=5)
    c.fill(_heart(760, 628, 30), "#F6E7D2", soft=4)
    # spoon
    c.shadow(ellipse(1010, 860, 40, 26), blur=10, dy=8, opacity=0.3)
    c.fill(segment(1040, 870, 1200, 960, 9), "#C9CCD1")
    c.fill(ellipse(1010, 855, 42, 28), linear(970, 830, 1050, 880, (0, "#F1F2F4"), (1, "#A9AEB6")))
    _croissant(c, 380, 1080, 1.25, -0.45)
    rng = np.random.default_rng(8)
    for i in range(14):
        _bean(c, rng.uniform(980, 1350), rng.uniform(1050, 1360), rng.uniform(0, math.pi))
    for i in range(6):
        _bean(c, rng.uniform(60, 300), rng.uniform(80, 360), rng.uniform(0, math.pi))
    c.vignette(0.35)
    c.grain(0.012, seed=13)
    return c


def _loaf(c, cx, cy, rx, ry, angle, cuts, seed):
    """A round or long crusty loaf seen from above, scored across."""
    outline = rotated(ellipse(cx, cy, rx, ry), cx, cy, angle)
    reach = max(rx, ry) + 40
    bbox = (cx - reach, cy - reach, cx + reach, cy + reach)
    c.shadow(outline, blur=36, dx=16, dy=22, opacity=0.4, bbox=bbox)
    c.fill(outline, radial(cx - rx * 0.25, cy - ry * 0.3, max(rx, ry) * 1.3, (0, "#E8B36A"), (0.6, "#C27A35"),
                           (1, "#7E4519")), bbox=bbox)
    rng = np.random.default_rng(seed)
    ca, sa = math.cos(angle), math.sin(angle)
    for i in range(cuts):
        t = (i + 0.5) / cuts * 2 - 1
        along = t * rx * 0.72
        half = ry * 0.55 * math.sqrt(max(0.0, 1 - t * t)) + ry * 0.1
        x, y = cx + along * ca, cy + along * sa
        tilt = angle + math.pi / 2 + 0.5 + rng.uniform(-0.05, 0.05)
        ax, ay = x - half * math.cos(tilt), y - half * math.sin(tilt)
        bx, by = x + half * math.cos(tilt), y + half * math.sin(tilt)
        c.fill(segment(ax, ay, bx, by, min(ry * 0.06, 10)), "#F3D7A2", soft=3, bbox=bbox)
        c.fill(segment(ax + 3, ay + 3, bx + 3, by + 3, min(ry * 0.025, 4)), "#8A4A1A", opacity=0.6, soft=2,
               bbox=bbox)
    c.fill(intersect(outline, shifted(outline, rx * 0.12, ry * 0.18)), "#FFF1CF", opacity=0.18, soft=20, bbox=bbox)


@artwork("bread_board")
def bread_board():
    w, h = 1400, 1400
    c = Canvas(w, h)
    _wood(c, base="#9A6B45", dark="#7A4F30", seed=5)
    c.fill(circle(700, 700, 760), "#FFE7C4", opacity=0.14, soft=520)
    # a round board, the loaves on it and a scatter of flour
    c.shadow(circle(720, 680, 520), blur=50, dx=20, dy=28, opacity=0.4)
    c.fill(circle(720, 680, 520), radial(640, 600, 620, (0, "#E3C29A"), (1, "#B88A5E")))
    c.fill(ring(720, 680, 500, 8), "#A07448", opacity=0.6, soft=4)
    rng = np.random.default_rng(21)
    for i in range(260):
        x, y = rng.uniform(300, 1140), rng.uniform(260, 1100)
        if (x - 720) ** 2 + (y - 680) ** 2 < 470 ** 2:
            c.fill(circle(x, y, rng.uniform(2, 6)), "#FFFDF7", opacity=rng.uniform(0.3, 0.8), soft=2,
                   bbox=(x - 8, y - 8, x + 8, y + 8))
    _loaf(c, 640, 560, 260, 230, 0.3, 4, seed=3)
    _loaf(c, 860, 930, 330, 95, -0.55, 5, seed=4)
    _croissant(c, 300, 1150, 0.95, -0.3)
    _croissant(c, 1160, 330, 0.8, 2.5)
    c.vignette(0.35)
    c.grain(0.012, seed=17)
    return c


@artwork("burger_combo")
def burger_combo():
    w, h = 1400, 1100
    c = Canvas(w, h)
    c.paint_all(radial(700, 420, 900, (0, "#FFB347"), (0.6, "#F0712B"), (1, "#B93A1B")))
    c.fill(box(0, 820, w, h), linear(0, 820, 0, h, (0, "#7A2E16"), (1, "#4A1A0C")))
    c.fill(box(0, 812, w, 832), "#A04522")
    # soda cup (right)
    c.shadow(ellipse(1110, 838, 140, 22), blur=26, dy=4, opacity=0.5)
    cup = polygon([(990, 380), (1230, 380), (1200, 835), (1020, 835)])
    c.fill(cup, linear(990, 0, 1230, 0, (0, "#E53935"), (0.5, "#F05545"), (1, "#B71C1C")))
    c.fill(intersect(cup, box(0, 540, w, 640)), "#FFFFFF")
    c.fill(intersect(cup, box(0, 556, w, 624)), "#FFC857")
    c.fill(box(975, 350, 1245, 392, 14), "#F4F4F4")
    c.fill(segment(1135, 360, 1175, 180, 11), "#FFFFFF")
    c.fill(segment(1135, 360, 1175, 180, 4), "#E53935")
    c.fill(polygon([(1005, 392), (1030, 392), (1048, 820), (1030, 820)]), "#FFFFFF", opacity=0.22)
    # fries (left)
    c.shadow(ellipse(300, 838, 150, 22), blur=26, dy=4, opacity=0.5)
    rng = np.random.default_rng(21)
    for i in range(16):
        x = 180 + i * 15 + rng.uniform(-6, 6)
        top = 330 + rng.uniform(0, 90)
        tilt = rng.uniform(-28, 28)
        c.fill(segment(x, 640, x + tilt, top, 14), linear(0, top, 0, 640, (0, "#FFD45C"), (1, "#E8A325")))
    carton = polygon([(150, 560), (450, 560), (410, 835), (190, 835)])
    c.fill(carton, linear(150, 0, 450, 0, (0, "#D32F2F"), (0.5, "#E84A3C"), (1, "#A31515")))
    c.fill(polygon([(150, 560), (450, 560), (440, 610), (160, 610)]), "#B71C1C")
    c.fill(circle(300, 720, 48), "#FFC857")
    c.fill(circle(300, 720, 30), "#D32F2F")
    # burger (centre)
    cx = 700
    c.shadow(ellipse(cx, 840, 300, 30), blur=34, dy=6, opacity=0.55)
    c.fill(box(cx - 270, 700, cx + 270, 830, 60), linear(0, 700, 0, 830, (0, "#E9A04A"), (1, "#B8681F")))
    c.fill(box(cx - 300, 610, cx + 300, 720, 50), linear(0, 610, 0, 720, (0, "#6B3A1E"), (1, "#3E1F0E")))
    for i in range(18):
        x = cx - 270 + i * 32
        c.fill(circle(x, 630 + (i % 3) * 10, 5), "#2A130A", opacity=0.5)
    cheese = polygon([(cx - 310, 590), (cx + 310, 590), (cx + 290, 640), (cx + 190, 640), (cx + 160, 690),
                      (cx + 120, 640), (cx - 60, 640), (cx - 95, 700), (cx - 130, 640), (cx - 300, 640)])
    c.fill(cheese, linear(0, 590, 0, 700, (0, "#FFD54F"), (1, "#F5A623")))
    c.fill(box(cx - 290, 560, cx + 290, 604, 20), "#D84B3A")
    for i in range(7):
        x = cx - 250 + i * 84
        c.fill(ellipse(x, 566, 46, 16), "#E8604C")
    lettuce = [(cx - 330 + i * 30, 548 + (18 if i % 2 else 0)) for i in range(23)]
    c.fill(polygon([(cx - 330, 530)] + lettuce + [(cx + 330, 530)]), linear(0, 520, 0, 570, (0, "#7CC24A"), (1, "#4E9A2A")))
    dome = intersect(ellipse(cx, 530, 320, 260), box(cx - 330, 260, cx + 330, 545))
    c.fill(dome, radial(cx - 80, 360, 420, (0, "#F6BE6A"), (0.6, "#DE8E34"), (1, "#A9581A")))
    c.fill(ellipse(cx - 110, 360, 120, 50), "#FFE0A3", opacity=0.35, soft=40)
    for i in range(26):
        a = rng.uniform(0.15, 0.85) * math.pi
        rr = rng.uniform(60, 280)
        x, y = cx + math.cos(a) * rr * 1.1, 520 - math.sin(a) * rr * 0.88
        if y < 300:
            continue
        c.fill(ellipse(x, y, 9, 5), "#FFF3D6", bbox=(x - 12, y - 12, x + 12, y + 12))
    c.fill(ellipse(700, 300, 700, 140), "#FFFFFF", opacity=0.06, soft=120)
    c.vignette(0.3)
    c.grain(0.012, seed=14)
    return c


@artwork("product_podium")
def product_podium():
    w, h = 1080, 1400
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, 0, h, (0, "#F6DCCF"), (1, "#EEC8B6")))
    arch = union(circle(540, 560, 330), box(210, 560, 870, 1100))
    c.fill(arch, linear(0, 230, 0, 1100, (0, "#F9E6DC"), (1, "#EFCDBB")))
    c.fill(box(0, 1060, w, h), linear(0, 1060, 0, h, (0, "#E7BBA5"), (1, "#D9A68E")))
    # palm leaves behind
    for side, x0 in ((-1, 250), (1, 830)):
        for k in range(5):
            angle = math.radians(-90 + side * (20 + k * 14))
            tip = (x0 + math.cos(angle) * 330, 1000 + math.sin(angle) * 330)
            mid = ((x0 + tip[0]) / 2, (1000 + tip[1]) / 2)
            c.fill(ellipse(mid[0], mid[1], 34, 150), mix("#9DB79A", "#7E9F7C", k / 4), bbox=(mid[0] - 200, mid[1] - 200,
                                                                                                 mid[0] + 200, mid[1] + 200))
    # podium
    c.shadow(ellipse(540, 1150, 360, 60), blur=50, dy=30, opacity=0.35)
    c.fill(box(180, 980, 900, 1150), linear(180, 0, 900, 0, (0, "#F3DDD1"), (0.5, "#FBEDE5"), (1, "#E3BFAE")))
    c.fill(ellipse(540, 1150, 360, 52), "#E3BFAE")
    c.fill(box(180, 980, 900, 1150), linear(180, 0, 900, 0, (0, "#F3DDD1"), (0.5, "#FBEDE5"), (1, "#E3BFAE")))
    c.fill(ellipse(540, 980, 360, 52), "#FFF5EF")
    # amber dropper bottle
    c.shadow(ellipse(420, 985, 80, 16), blur=18, dy=4, opacity=0.45)
    c.fill(box(340, 700, 500, 985, 40), linear(340, 0, 500, 0, (0, "#A8561F"), (0.45, "#D98A45"), (1, "#7C3B12")))
    c.fill(box(362, 720, 384, 960, 11), "#FFFFFF", opacity=0.35)
    c.fill(box(372, 640, 468, 706, 14), "#2E2A28")
    c.fill(box(392, 540, 448, 650, 28), linear(392, 0, 448, 0, (0, "#3C3734"), (1, "#1E1B19")))
    c.fill(box(352, 800, 488, 900, 8), "#F7EDE4")
    c.fill(box(372, 830, 468, 842, 4), "#7C3B12", opacity=0.8)
    c.fill(box(372, 854, 440, 862, 3), "#7C3B12", opacity=0.5)
    # white pump bottle
    c.shadow(ellipse(650, 985, 92, 18), blur=18, dy=4, opacity=0.4)
    c.fill(box(560, 600, 740, 985, 50), linear(560, 0, 740, 0, (0, "#FFFFFF"), (0.6, "#F4EEEA"), (1, "#D9CFC9")))
    c.fill(box(586, 620, 606, 960, 10), "#FFFFFF", opacity=0.7)
    c.fill(box(615, 540, 685, 604, 10), "#D8B4A0")
    c.fill(box(632, 470, 668, 545, 6), "#D8B4A0")
    c.fill(box(632, 470, 730, 496, 10), "#D8B4A0")
    c.fill(box(590, 740, 710, 870, 10), "#E9C9B8")
    c.fill(box(610, 770, 690, 782, 4), "#9C6B55", opacity=0.8)
    c.fill(box(610, 796, 670, 804, 3), "#9C6B55", opacity=0.6)
    # small jar
    c.shadow(ellipse(820, 985, 80, 14), blur=16, dy=4, opacity=0.4)
    c.fill(box(745, 880, 895, 985, 24), linear(745, 0, 895, 0, (0, "#FFFFFF"), (1, "#DCCFC6")))
    c.fill(box(740, 850, 900, 895, 16), linear(740, 0, 900, 0, (0, "#E2BFAE"), (1, "#B98F7B")))
    c.fill(circle(250, 300, 120), "#FFFFFF", opacity=0.25, soft=120)
    c.grain(0.008, seed=15)
    return c


@artwork("stage_lights")
def stage_lights():
    w, h = 1600, 1200
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, 0, h, (0, "#120A2E"), (0.6, "#2B0F4F"), (1, "#4A1250")))
    rng = np.random.default_rng(31)
    beams = [(260, "#FF4FB8"), (620, "#6A5BFF"), (980, "#35D0FF"), (1340, "#FF8A3D")]
    for x, colour in beams:
        for spread, alpha in ((260, 0.16), (140, 0.22)):
            c.fill(polygon([(x - 14, -20), (x + 14, -20), (x + spread + (x - 800) * 0.5, 900),
                            (x - spread + (x - 800) * 0.5, 900)]), colour, opacity=alpha, soft=60, mode="screen")
        c.fill(circle(x, 0, 60), "#FFFFFF", opacity=0.9, soft=40)
    for i in range(70):
        x, y, r = rng.uniform(0, w), rng.uniform(0, 820), rng.uniform(8, 46)
        colour = ["#FF6EC7", "#8C7CFF", "#5AD8FF", "#FFB36B", "#FFFFFF"][i % 5]
        c.fill(circle(x, y, r), colour, opacity=rng.uniform(0.12, 0.4), soft=r * 0.6, mode="screen",
               bbox=(x - 2 * r, y - 2 * r, x + 2 * r, y + 2 * r))
    c.fill(box(0, 860, w, h), linear(0, 860, 0, h, (0, "#1A0830"), (1, "#07030F")))
    # crowd silhouettes with raised hands
    for i in range(24):
        x = i * 70 + rng.uniform(-20, 20)
        top = 900 + rng.uniform(-30, 40)
        c.fill(circle(x, top, 34), "#07030F", bbox=(x - 40, top - 40, x + 40, top + 40))
        c.fill(box(x - 60, top + 30, x + 60, h + 40, 50), "#07030F", bbox=(x - 70, top, x + 70, h))
        if i % 3 == 0:
            hx = x + rng.uniform(-30, 30)
            c.fill(segment(x + 24, top + 60, hx, top - 80, 17), "#07030F")
            c.fill(ellipse(hx, top - 100, 20, 30), "#07030F")
    c.fill(box(0, 820, w, 900), "#FF4FB8", opacity=0.12, soft=60, mode="screen")
    c.grain(0.018, seed=16)
    return c


@artwork("kettlebell_gym")
def kettlebell_gym():
    w, h = 1200, 1500
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, 0, h, (0, "#16181D"), (1, "#0B0C0F")))
    c.fill(ellipse(600, 560, 640, 720), "#3A3F49", opacity=0.55, soft=520)
    c.fill(box(0, 1040, w, h), linear(0, 1040, 0, h, (0, "#23262D"), (1, "#101115")))
    c.fill(ellipse(600, 1130, 560, 120), "#4A4F5A", opacity=0.35, soft=140)
    # kettlebell
    kx, ky = 600, 820
    c.shadow(ellipse(kx, 1110, 260, 40), blur=40, dy=0, opacity=0.7)
    # handle: one arch whose legs run down into the bell, painted as a single piece
    arch = subtract(ring(kx, ky - 250, 160, 64), box(kx - 300, ky - 250, kx + 300, ky + 300))
    legs = union(box(kx - 192, ky - 252, kx - 128, ky - 60, 10), box(kx + 128, ky - 252, kx + 192, ky - 60, 10))
    c.fill(union(arch, legs), linear(kx - 200, 0, kx + 200, 0, (0, "#17191D"), (0.3, "#474C57"), (0.55, "#2A2D34"),
                                     (1, "#101114")))
    c.fill(subtract(ring(kx, ky - 250, 160, 64), box(kx - 300, ky - 250, kx + 300, ky + 300)), "#FFFFFF",
           opacity=0.06, soft=20)
    body = union(circle(kx, ky + 40, 270), box(kx - 200, ky + 200, kx + 200, ky + 290, 30))
    c.fill(body, radial(kx - 90, ky - 60, 420, (0, "#5A606C"), (0.45, "#2A2D34"), (1, "#0E0F12")))
    c.fill(intersect(ring(kx, ky + 40, 262, 10), box(kx + 60, ky - 200, kx + 400, ky + 260)), "#FF7A1A",
           opacity=0.7, soft=10)
    c.fill(ellipse(kx - 110, ky - 60, 60, 90), "#FFFFFF", opacity=0.1, soft=50)
    c.fill(box(kx - 78, ky + 10, kx + 78, ky + 96, 10), "#FF7A1A")
    c.fill(box(kx - 60, ky + 34, kx + 60, ky + 72, 4), "#14161A")
    # dumbbell lying in front
    c.shadow(ellipse(330, 1250, 260, 26), blur=30, dy=0, opacity=0.7)
    c.fill(box(150, 1198, 510, 1226, 12), linear(0, 1198, 0, 1226, (0, "#9AA0AA"), (1, "#4D525B")))
    for x0 in (90, 450):
        c.fill(box(x0, 1120, x0 + 90, 1300, 22), linear(x0, 0, x0 + 90, 0, (0, "#2E3138"), (0.5, "#4A4F59"), (1, "#1A1C20")))
        c.fill(box(x0 + 10, 1130, x0 + 24, 1290, 7), "#FF7A1A", opacity=0.35)
    rng = np.random.default_rng(17)
    for i in range(160):
        x, y, r = rng.normal(600, 260), rng.normal(1080, 90), rng.uniform(1, 4)
        c.fill(circle(x, y, r), "#FFFFFF", opacity=rng.uniform(0.05, 0.3), soft=r,
               bbox=(x - 8, y - 8, x + 8, y + 8))
    c.grain(0.02, seed=18)
    return c


def _bag(c, x0, y0, x1, y1, colour, handle, stripe=None):
    c.shadow(box(x0, y0, x1, y1, 8), blur=30, dx=10, dy=16, opacity=0.3)
    c.fill(subtract(ring((x0 + x1) / 2, y0, (x1 - x0) * 0.22, 12), box(x0, y0, x1, y1 + 400)), handle)
    c.fill(box(x0, y0, x1, y1, 8), linear(x0, 0, x1, 0, (0, colour), (1, mix(colour, "#000000", 0.18))))
    c.fill(box(x0, y0, x1, y0 + 26, 8), mix(colour, "#000000", 0.12))
    if stripe:
        c.fill(box(x0, (y0 + y1) / 2 - 30, x1, (y0 + y1) / 2 + 30), stripe)


def _gift(c, x0, y0, x1, y1, colour, ribbon):
    cx = (x0 + x1) / 2
    c.shadow(box(x0, y0, x1, y1, 6), blur=26, dx=8, dy=14, opacity=0.3)
    c.fill(box(x0, y0, x1, y1, 6), linear(x0, 0, x1, 0, (0, colour), (1, mix(colour, "#000000", 0.15))))
    c.fill(box(x0 - 12, y0 - 10, x1 + 12, y0 + 50, 6), mix(colour, "#FFFFFF", 0.12))
    c.fill(box(cx - 20, y0 - 10, cx + 20, y1), ribbon)
    c.fill(rotated(ellipse(cx - 48, y0 - 40, 50, 26), cx - 48, y0 - 40, -0.5), ribbon)
    c.fill(rotated(ellipse(cx + 48, y0 - 40, 50, 26), cx + 48, y0 - 40, 0.5), ribbon)
    c.fill(circle(cx, y0 - 22, 22), mix(ribbon, "#000000", 0.12))


@artwork("gift_bags")
def gift_bags():
    w, h = 1400, 1000
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, 0, h, (0, "#FCE8DD"), (1, "#F6CDBB")))
    c.fill(circle(700, 470, 420), "#FFF4EE", opacity=0.7, soft=80)
    c.fill(box(0, 830, w, h), linear(0, 830, 0, h, (0, "#EDB9A2"), (1, "#E3A489")))
    _bag(c, 300, 380, 620, 830, "#1F3A5F", "#0F1F33", stripe="#F2B705")
    _bag(c, 560, 300, 900, 830, "#E63946", "#9E1F2B")
    _bag(c, 860, 440, 1120, 830, "#F4A261", "#B96B2C", stripe="#FFFFFF")
    _gift(c, 150, 640, 380, 830, "#2A9D8F", "#F1FAEE")
    _gift(c, 1040, 600, 1260, 830, "#8E5CF6", "#FFD166")
    rng = np.random.default_rng(9)
    for i in range(60):
        x, y = rng.uniform(0, w), rng.uniform(0, 760)
        colour = ["#E63946", "#F4A261", "#2A9D8F", "#8E5CF6", "#F2B705"][i % 5]
        c.fill(rotated(box(x - 10, y - 4, x + 10, y + 4, 2), x, y, rng.uniform(0, 3)), colour, opacity=0.85,
               bbox=(x - 14, y - 14, x + 14, y + 14))
    c.grain(0.008, seed=19)
    return c


def _waves(w, h, stops, wave_colours, glow, seed):
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, w, h, *stops))
    c.fill(circle(w * 0.78, h * 0.3, h * 0.9), glow, opacity=0.35, soft=h * 0.8, mode="screen")
    xs = np.linspace(-20, w + 20, 90)
    for i, colour in enumerate(wave_colours):
        base = h * (0.45 + 0.12 * i)
        amp = h * (0.12 - 0.015 * i)
        phase = seed + i * 1.3
        top = [(x, base + amp * math.sin(x / w * 2.2 * math.pi + phase) + amp * 0.4 * math.sin(x / w * 5 * math.pi + phase))
               for x in xs]
        c.fill(polygon(top + [(w + 20, h + 20), (-20, h + 20)]), colour, opacity=0.55 + 0.1 * i, soft=3)
    c.grain(0.01, seed=seed)
    return c


@artwork("waves_ocean")
def waves_ocean():
    return _waves(1920, 800, [(0, "#0B1E4D"), (0.55, "#173E8C"), (1, "#2F6BD8")],
                  ["#2456B8", "#2F6BD8", "#4C8DF0", "#7DB5FF"], "#8FD3FF", 2)


@artwork("waves_sunset")
def waves_sunset():
    return _waves(1400, 700, [(0, "#3A0CA3"), (0.5, "#B5179E"), (1, "#F72585")],
                  ["#7209B7", "#B5179E", "#F15BB5", "#FF8FAB"], "#FFD6A5", 5)


def _person(c, cx, cy, r, skin, hair, style, top, outfit="plain", accent=None, seed=1):
    """A faceless bust: head of radius r centred at (cx, cy), shoulders below."""
    shade = mix(skin, "#5A2E1A", 0.22)
    light = mix(hair, "#FFFFFF", 0.22)
    rng = np.random.default_rng(seed)
    if style == "long":
        back = polygon(bezier((cx - 0.95 * r, cy - 0.2 * r), (cx - 1.5 * r, cy + 1.2 * r), (cx - 1.9 * r, cy + 2.4 * r),
                              (cx - 1.45 * r, cy + 3.6 * r), (cx - 0.6 * r, cy + 3.2 * r), (cx + 0.6 * r, cy + 3.2 * r),
                              (cx + 1.45 * r, cy + 3.6 * r), (cx + 1.9 * r, cy + 2.4 * r), (cx + 1.5 * r, cy + 1.2 * r),
                              (cx + 0.95 * r, cy - 0.2 * r)))
        c.fill(union(back, circle(cx, cy - 0.1 * r, 1.12 * r)), linear(cx - 2 * r, 0, cx + 2 * r, 0, (0, hair),
                                                                     (0.5, light), (1, hair)))
    elif style == "curly":
        for i in range(46):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(0.9, 1.35) * r
            x, y = cx + math.cos(a) * d, cy - 0.1 * r + math.sin(a) * d * 0.95
            if y > cy + 0.9 * r:
                continue
            rr = rng.uniform(0.28, 0.42) * r
            c.fill(circle(x, y, rr), mix(hair, light, rng.uniform(0, 0.5)), bbox=(x - rr, y - rr, x + rr, y + rr))
    # shoulders and neck
    body = polygon(bezier((cx - 0.5 * r, cy + 1.55 * r), (cx - 1.2 * r, cy + 1.75 * r), (cx - 2.3 * r, cy + 1.85 * r),
                          (cx - 2.6 * r, cy + 2.9 * r), (cx - 2.75 * r, cy + 4 * r), (cx - 2.8 * r, cy + 5 * r),
                          (cx - 2.85 * r, cy + 6.5 * r), (cx - r, cy + 6.5 * r), (cx + r, cy + 6.5 * r),
                          (cx + 2.85 * r, cy + 6.5 * r), (cx + 2.8 * r, cy + 5 * r), (cx + 2.75 * r, cy + 4 * r),
                          (cx + 2.6 * r, cy + 2.9 * r), (cx + 2.3 * r, cy + 1.85 * r), (cx + 1.2 * r, cy + 1.75 * r),
                          (cx + 0.5 * r, cy + 1.55 * r)))
    c.shadow(body, blur=0.4 * r, dy=0.1 * r, opacity=0.25)
    c.fill(box(cx - 0.36 * r, cy + 0.4 * r, cx + 0.36 * r, cy + 1.9 * r, 0.2 * r), shade)
    c.fill(body, linear(cx - 2.7 * r, 0, cx + 2.7 * r, 0, (0, top), (0.5, mix(top, "#FFFFFF", 0.1)),
                        (1, mix(top, "#000000", 0.12))))
    neckline = ellipse(cx, cy + 1.52 * r, 0.6 * r, 0.55 * r)
    if outfit == "suit":
        c.fill(polygon([(cx - 0.75 * r, cy + 1.7 * r), (cx + 0.75 * r, cy + 1.7 * r), (cx, cy + 3.5 * r)]), "#F4F6F8")
        c.fill(polygon([(cx - 0.16 * r, cy + 1.95 * r), (cx + 0.16 * r, cy + 1.95 * r), (cx + 0.24 * r, cy + 3.1 * r),
                        (cx, cy + 3.45 * r), (cx - 0.24 * r, cy + 3.1 * r)]), accent or "#0F766E")
        c.fill(polygon([(cx - 0.75 * r, cy + 1.7 * r), (cx - 0.2 * r, cy + 3.6 * r), (cx - 1.3 * r, cy + 2.4 * r)]),
               mix(top, "#000000", 0.2))
        c.fill(polygon([(cx + 0.75 * r, cy + 1.7 * r), (cx + 0.2 * r, cy + 3.6 * r), (cx + 1.3 * r, cy + 2.4 * r)]),
               mix(top, "#000000", 0.28))
    else:
        c.fill(intersect(neckline, box(cx - r, cy + 1.5 * r, cx + r, cy + 3 * r)), shade)
    if outfit == "apron":
        c.fill(box(cx - 1.25 * r, cy + 2.3 * r, cx + 1.25 * r, cy + 6 * r, 0.2 * r), accent or "#1F1F24")
        for side in (-1, 1):
            c.fill(segment(cx + side * 1.05 * r, cy + 2.35 * r, cx + side * 0.55 * r, cy + 1.8 * r, 0.09 * r),
                   accent or "#1F1F24")
        c.fill(box(cx + 0.35 * r, cy + 3.2 * r, cx + 1.0 * r, cy + 4.1 * r, 0.1 * r), mix(accent or "#1F1F24", "#FFFFFF",
                                                                                          0.08))
    # head
    for side in (-1, 1):
        c.fill(ellipse(cx + side * 0.86 * r, cy + 0.05 * r, 0.16 * r, 0.24 * r), shade)
    c.fill(ellipse(cx, cy, 0.86 * r, r), radial(cx - 0.3 * r, cy - 0.3 * r, 1.5 * r, (0, mix(skin, "#FFFFFF", 0.1)),
                                               (1, mix(skin, "#5A2E1A", 0.08))))
    for side in (-1, 1):
        c.fill(circle(cx + side * 0.42 * r, cy + 0.3 * r, 0.16 * r), "#E07A6A", opacity=0.18, soft=0.12 * r)
    # hair in front
    cap = intersect(ellipse(cx, cy - 0.05 * r, 0.98 * r, 1.12 * r), box(cx - 2 * r, cy - 2 * r, cx + 2 * r, cy - 0.32 * r))
    if style == "long":
        fringe = polygon(bezier((cx - 0.95 * r, cy + 0.3 * r), (cx - 1.0 * r, cy - 0.9 * r), (cx - 0.2 * r, cy - 1.3 * r),
                                (cx + 0.5 * r, cy - 0.9 * r), (cx + 0.1 * r, cy - 0.55 * r), (cx - 0.5 * r, cy - 0.3 * r),
                                (cx - 0.95 * r, cy + 0.3 * r)))
        c.fill(union(cap, fringe), linear(cx - r, 0, cx + r, 0, (0, hair), (0.6, light), (1, hair)))
    elif style == "bun":
        c.fill(circle(cx + 0.1 * r, cy - 1.2 * r, 0.5 * r), hair)
        c.fill(cap, linear(cx - r, 0, cx + r, 0, (0, hair), (0.5, light), (1, hair)))
    elif style == "short":
        short = union(cap, intersect(ellipse(cx, cy - 0.1 * r, 1.0 * r, 1.15 * r), box(cx - 2 * r, cy - 2 * r, cx - 0.7 * r,
                                                                                          cy + 0.1 * r)),
                      intersect(ellipse(cx, cy - 0.1 * r, 1.0 * r, 1.15 * r), box(cx + 0.7 * r, cy - 2 * r, cx + 2 * r,
                                                                                  cy + 0.1 * r)))
        c.fill(short, linear(cx - r, 0, cx + r, 0, (0, hair), (0.45, light), (1, hair)))
    elif style == "curly":
        for i in range(18):
            a = rng.uniform(math.pi * 1.05, math.pi * 1.95)
            x, y = cx + math.cos(a) * 0.8 * r, cy - 0.15 * r + math.sin(a) * 0.85 * r
            rr = rng.uniform(0.25, 0.36) * r
            c.fill(circle(x, y, rr), mix(hair, light, rng.uniform(0, 0.5)), bbox=(x - rr, y - rr, x + rr, y + rr))


@artwork("salon_portrait")
def salon_portrait():
    w, h = 1200, 1500
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, w, h, (0, "#F8DCD6"), (1, "#EDB8B0")))
    c.fill(circle(600, 640, 470), "#F5C9C1", soft=4)
    c.fill(circle(600, 640, 470), radial(470, 470, 700, (0, "#FFFFFF"), (1, "#F5C9C1")), opacity=0.35)
    _person(c, 600, 660, 185, "#E9B899", "#6B4226", "long", "#F3E7DF", seed=3)
    for x, y, r in [(170, 260, 20), (250, 420, 12), (1010, 210, 22), (1060, 400, 14), (960, 560, 10), (140, 640, 12)]:
        c.fill(union(box(x - r, y - r * 0.18, x + r, y + r * 0.18, r * 0.18),
                     box(x - r * 0.18, y - r, x + r * 0.18, y + r, r * 0.18)), "#FFFFFF", opacity=0.8)
    c.grain(0.008, seed=20)
    return c


@artwork("stylist_portrait")
def stylist_portrait():
    w, h = 1200, 1200
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, 0, h, (0, "#E3E9DF"), (1, "#CBD6C6")))
    c.fill(ring(600, 520, 400, 26), linear(200, 120, 1000, 920, (0, "#E8C98E"), (0.5, "#C9A061"), (1, "#E8C98E")))
    c.fill(circle(600, 520, 387), "#F1F4EE")
    c.fill(circle(600, 520, 387), linear(300, 200, 900, 900, (0, "#FFFFFF"), (1, "#DCE4D7")), opacity=0.6)
    c.fill(polygon([(330, 250), (420, 250), (260, 700), (180, 700)]), "#FFFFFF", opacity=0.3, soft=20)
    _person(c, 600, 500, 155, "#C98D66", "#2B1D16", "bun", "#FFFFFF", outfit="apron", accent="#23232A", seed=5)
    # scissors in the corner
    sx, sy = 1010, 150
    for dy in (-40, 40):
        c.fill(ring(sx - 90, sy + dy, 32, 14), "#B0894E")
    c.fill(rotated(box(sx - 70, sy - 10, sx + 140, sy + 10, 6), sx, sy, 0.22), linear(sx - 70, 0, sx + 140, 0, (0, "#D9DDE2"),
                                                                                     (1, "#8D939B")))
    c.fill(rotated(box(sx - 70, sy - 10, sx + 140, sy + 10, 6), sx, sy, -0.22), linear(sx - 70, 0, sx + 140, 0, (0, "#E8EBEE"),
                                                                                      (1, "#9BA1A9")))
    c.fill(circle(sx, sy, 9), "#6B7078")
    c.grain(0.008, seed=21)
    return c


@artwork("advisor_portrait")
def advisor_portrait():
    w, h = 1000, 1200
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, w, h, (0, "#D5DEE8"), (1, "#9FB1C4")))
    rng = np.random.default_rng(6)
    for i in range(14):
        x, y = rng.uniform(0, w), rng.uniform(0, 700)
        c.fill(box(x, y, x + rng.uniform(60, 160), y + rng.uniform(140, 320), 8), "#FFFFFF", opacity=rng.uniform(0.08, 0.22),
               soft=26)
    c.blur(6)
    _person(c, 500, 560, 140, "#DDAA8A", "#2E2825", "short", "#1F2D44", outfit="suit", accent="#0F766E", seed=7)
    c.grain(0.008, seed=22)
    return c


@artwork("client_portrait")
def client_portrait():
    w, h = 800, 800
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, w, h, (0, "#D5ECE7"), (1, "#B4DBD3")))
    _person(c, 400, 330, 140, "#9A633F", "#2F1B10", "curly", "#E8B04A", seed=8)
    c.grain(0.008, seed=23)
    return c


@artwork("house_van")
def house_van():
    w, h = 1200, 1000
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, 0, 700, (0, "#8EC5F0"), (1, "#DDEFFB")))
    c.fill(circle(1060, 150, 70), "#FFF6D8", soft=3)
    c.fill(circle(1060, 150, 200), "#FFF6D8", opacity=0.35, soft=200)
    for x, y, s_ in [(90, 150, 1.0), (520, 110, 0.7), (840, 220, 0.8)]:
        for dx, dy, r in [(0, 0, 50), (50, -20, 60), (110, 0, 45), (55, 15, 50)]:
            c.fill(circle(x + dx * s_, y + dy * s_, r * s_), "#FFFFFF", opacity=0.9)
    c.fill(box(0, 700, w, h), linear(0, 700, 0, h, (0, "#7DBA5E"), (1, "#4D8C3A")))
    c.fill(box(0, 860, w, h), "#9AA3AD")
    c.fill(box(0, 850, w, 866), "#C9CED4")
    for i in range(6):
        c.fill(box(i * 220 + 40, 925, i * 220 + 140, 935, 5), "#F4F4F4")
    # house
    c.shadow(box(80, 380, 780, 760), blur=30, dy=14, opacity=0.25)
    c.fill(box(110, 420, 750, 760), "#F3EFE7")
    c.fill(polygon([(60, 440), (430, 180), (800, 440)]), linear(0, 180, 0, 440, (0, "#B0453A"), (1, "#8A3129")))
    c.fill(box(580, 210, 650, 330), "#8E8177")
    for x0 in (170, 550):
        c.fill(box(x0, 490, x0 + 150, 610, 4), "#4D6A80")
        c.fill(box(x0 + 8, 498, x0 + 142, 602, 3), linear(0, 498, 0, 602, (0, "#BFE1F5"), (1, "#8DBFDD")))
        c.fill(box(x0 + 72, 498, x0 + 78, 602), "#F3EFE7")
    c.fill(box(370, 560, 490, 760, 6), "#3F5B71")
    c.fill(circle(470, 665, 7), "#E9C46A")
    c.fill(box(340, 755, 520, 775), "#D6CFC4")
    for i in range(10):
        x = 130 + i * 64
        c.fill(circle(x, 760, 42), "#3F7A35", bbox=(x - 44, 716, x + 44, 804))
    # service van
    vx, vy = 560, 560
    c.shadow(box(vx, vy + 300, vx + 620, vy + 330, 14), blur=24, dy=6, opacity=0.45)
    c.fill(box(vx, vy + 40, vx + 470, vy + 300, 18), linear(0, vy, 0, vy + 300, (0, "#FFFFFF"), (1, "#E3E8EE")))
    c.fill(polygon([(vx + 460, vy + 90), (vx + 560, vy + 90), (vx + 620, vy + 190), (vx + 620, vy + 300),
                    (vx + 460, vy + 300)]), linear(0, vy, 0, vy + 300, (0, "#FFFFFF"), (1, "#E3E8EE")))
    c.fill(polygon([(vx + 478, vy + 108), (vx + 548, vy + 108), (vx + 596, vy + 186), (vx + 478, vy + 186)]), "#3B5670")
    c.fill(box(vx, vy + 190, vx + 620, vy + 240), "#1E6FD9")
    c.fill(box(vx, vy + 240, vx + 620, vy + 252), "#F2B705")
    c.fill(circle(vx + 140, vy + 200, 52), "#1E6FD9")
    c.fill(circle(vx + 140, vy + 200, 40), "#FFFFFF")
    c.fill(segment(vx + 118, vy + 222, vx + 162, vy + 178, 8), "#1E6FD9")
    c.fill(box(vx + 30, vy + 18, vx + 440, vy + 30, 5), "#8C98A6")
    for x in range(vx + 50, vx + 430, 40):
        c.fill(box(x, vy + 10, x + 8, vy + 38), "#8C98A6")
    for x in (vx + 120, vx + 500):
        c.fill(circle(x, vy + 300, 50), "#23272E")
        c.fill(circle(x, vy + 300, 24), "#B7BEC7")
    c.fill(box(vx + 600, vy + 220, vx + 624, vy + 240, 4), "#FFD166")
    c.grain(0.008, seed=24)
    return c


@artwork("city_skyline")
def city_skyline():
    w, h = 1600, 1000
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, 0, h, (0, "#0E1B33"), (0.55, "#244A6E"), (0.85, "#E3A86B"), (1, "#F3C98B")))
    c.fill(circle(1150, 760, 120), "#FFE2B0", opacity=0.5, soft=120)
    rng = np.random.default_rng(10)
    for layer, (tone, base, hmin, hmax) in enumerate([("#2B3F5C", 860, 180, 380), ("#1B2B43", 900, 260, 600),
                                                      ("#101B2C", 960, 200, 520)]):
        x = -40
        while x < w:
            bw = rng.uniform(70, 160)
            bh = rng.uniform(hmin, hmax)
            top = base - bh
            c.fill(box(x, top, x + bw, h), tone)
            if layer > 0:
                for wy in np.arange(top + 24, base - 10, 30):
                    for wx in np.arange(x + 14, x + bw - 14, 22):
                        if rng.uniform() < 0.42:
                            c.fill(box(wx, wy, wx + 9, wy + 14), "#FFD58A", opacity=rng.uniform(0.5, 0.95),
                                   bbox=(wx, wy, wx + 9, wy + 14))
            x += bw + rng.uniform(4, 20)
    c.fill(box(0, 940, w, h), "#0A1220")
    c.grain(0.01, seed=25)
    return c


@artwork("desk_flatlay")
def desk_flatlay():
    w, h = 1600, 1000
    c = Canvas(w, h)
    c.paint_all(linear(0, 0, w, h, (0, "#F1EEE9"), (1, "#E2DDD5")))
    # laptop from above
    c.shadow(box(420, 180, 1120, 700, 24), blur=40, dx=10, dy=24, opacity=0.3)
    c.fill(box(420, 180, 1120, 700, 24), linear(420, 0, 1120, 0, (0, "#C9CDD3"), (1, "#A9AEB6")))
    c.fill(box(450, 210, 1090, 600, 10), "#1E2230")
    c.fill(box(470, 230, 1070, 270, 6), "#2C3244")
    for i, colour in enumerate(["#FF6B6B", "#FFD166", "#06D6A0"]):
        c.fill(circle(492 + i * 24, 250, 7), colour)
    c.fill(box(490, 300, 760, 420, 10), "#4C6FFF")
    c.fill(box(790, 300, 1050, 340, 8), "#3A4158")
    c.fill(box(790, 356, 1000, 376, 6), "#3A4158")
    c.fill(box(790, 392, 1030, 412, 6), "#3A4158")
    c.fill(box(490, 450, 1050, 580, 10), "#2C3244")
    for i in range(6):
        hgt = [60, 90, 50, 110, 80, 120][i]
        c.fill(box(520 + i * 80, 560 - hgt, 560 + i * 80, 560, 6), "#06D6A0" if i == 5 else "#4C6FFF")
    c.fill(box(700, 640, 840, 680, 10), "#9AA0A9")
    # notebook and pen
    c.shadow(box(1180, 260, 1460, 640, 10), blur=24, dx=8, dy=14, opacity=0.25)
    c.fill(box(1180, 260, 1460, 640, 10), "#F7C59F")
    c.fill(box(1200, 280, 1460, 640, 6), "#FFFDF8")
    for y in range(330, 620, 34):
        c.fill(box(1230, y, 1430, y + 3), "#D9D3C7")
    c.fill(rotated(box(1340, 440, 1560, 456, 8), 1450, 448, 0.9), "#2B2D42")
    # mug and plant
    c.shadow(circle(260, 300, 90), blur=20, dx=8, dy=12, opacity=0.3)
    c.fill(circle(260, 300, 90), "#EF8354")
    c.fill(circle(260, 300, 70), "#5B3A29")
    c.fill(box(340, 285, 390, 315, 15), "#EF8354")
    c.shadow(circle(230, 760, 130), blur=24, dx=8, dy=14, opacity=0.3)
    c.fill(circle(230, 760, 130), "#D9C7B0")
    for k in range(9):
        a = k / 9 * 2 * math.pi
        x, y = 230 + math.cos(a) * 80, 760 + math.sin(a) * 80
        c.fill(rotated(ellipse(x, y, 34, 80), x, y, a + math.pi / 2), mix("#5C9E5A", "#3E7B3F", k % 2),
               bbox=(x - 90, y - 90, x + 90, y + 90))
    c.fill(circle(230, 760, 36), "#5C9E5A")
    # phone
    c.shadow(box(1220, 720, 1360, 960, 18), blur=18, dx=6, dy=10, opacity=0.3)
    c.fill(box(1220, 720, 1360, 960, 18), "#2B2D42")
    c.fill(box(1230, 732, 1350, 948, 12), linear(0, 732, 0, 948, (0, "#8E9BFF"), (1, "#4C6FFF")))
    c.grain(0.006, seed=26)
    return c


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    names = argv[2:] or sorted(ARTWORK)
    for name in names:
        print(generate(argv[1], name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
