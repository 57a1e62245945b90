#!/usr/bin/env python3
"""Writes bilder/restaurant_hintergrund.svg, the restaurant screen's background (1280 x 720): a
wooden terrace over the harbour at night with a railing, string lights and three bistro chairs,
and on the right the restaurant itself: rose walls, a coral roof, a sign with a plate and
cutlery, a striped awning over the serving hatch with its lit kitchen, and the counter where
the dishes are put out.

The game draws over it: the tables at x 150, 380 and 610 on the floor line y 655, each guest on
the chair left of its table (the chairs here stand at x 40, 270 and 500), the dishes on the
counter's sill at x 930, 1000 and 1070 (y 425), the menu box over the upper left (y 62 to 320)
and the store box at the lower right (x from 1044). So the moon stands between them, and the
places the game draws on stay calm. Run it from anywhere; art/render.sh turns the SVG into the
PNG the game loads.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

W, H = 1280, 720
HORIZONT = 382
DECK_Y = 505          # the far edge of the terrace, along the railing
HAUS_X0, HAUS_X1 = 772, 1290
HAUS_FUSS = 522       # the building stands back from the tables, on the deck
TRAUFE = 190
LUKE = (872, 318, 1128, 425)   # the serving hatch: x0, y0, x1, sill
STUEHLE_X = (40, 270, 500)
STUHL_FUSS = 655
TINTE = T.TINTE
FIGUR = T.FIGUR
UNLIT = T.UNBELEUCHTET

zufall = random.Random(15)
bild = T.Szene(W, H)
add = bild.add


def defs():
    add(T.defs(
        T.himmel("0.6"),
        T.meer(),
        T.verlauf("deck", (0, "#3e3046"), (1, "#5a4250")),
        T.verlauf("wand", (0, "#9a6478"), (1, "#86566a")),
        T.WANDLICHT,
        T.verlauf("kueche", (0, "#ffc85a"), ("0.7", "#ffd66b"), (1, "#ffe6a0")),
        T.verlauf("theke", (0, "#8a5a4a"), (1, "#6a4238")),
        T.verlauf("spiegel", (0, "#fff3c4", "0.45"), (1, "#fff3c4", 0)),
        T.strahl(),
        T.mondschein(),
        T.LAMPE,
        T.PFUETZE,
        T.SCHATTEN_VERLAUF,
        T.WEICH,
        T.weicher(6)))


# --- sky, sea and the far shore ---------------------------------------------------------------

MOND = (694, 122)


def himmel():
    add(f'<rect width="{W}" height="{HORIZONT + 10}" fill="url(#himmel)"/>')
    add(T.sterne(zufall, 150, W, 56, HORIZONT - 30, MOND, 80, 520))
    for x, y in [(640, 74), (760, 210), (1230, 78), (660, 300), (1100, 96)]:
        add(T.funkelstern(x, y))
    schein, scheibe, krater = T.mond(*MOND, krater=((-9, -7, 6, 0.7), (10, 9, 4, 0.6), (6, -12, 3, 0.5)))
    add(schein, scheibe + krater)
    add(T.wolkenstreifen((600, 196), (1010, 120)))


def ufer():
    # The far shore with the old town's lights, and a lighthouse on its spit.
    add(f'<path d="M0 {HORIZONT} L0 350 Q90 334 180 346 Q280 330 380 350 Q450 356 520 366 L560 {HORIZONT} Z" fill="#2a2758"/>')
    lichter = []
    for _ in range(26):
        x, y = zufall.uniform(12, 520), zufall.uniform(354, 376)
        lichter.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="3" height="3" opacity="{zufall.uniform(0.5, 0.95):.2f}"/>')
    add('<g fill="#ffd66b">' + "".join(lichter) + "</g>")
    # The lighthouse: red and white bands, a lit lantern room and its beam sweeping left.
    x, fuss = 604, HORIZONT + 2
    add(f'<path d="M560 {HORIZONT} Q590 {HORIZONT - 8} 640 {HORIZONT - 4} L652 {HORIZONT} Z" fill="#1e2a4a"/>')
    add(f'<path d="M{x - 120} {fuss - 54} L{x - 4} {fuss - 60} L{x - 4} {fuss - 52} L{x - 120} {fuss - 34} Z" fill="url(#strahl)"/>')
    add(f'<path d="M{x - 7} {fuss} L{x - 5} {fuss - 48} H{x + 5} L{x + 7} {fuss} Z" fill="#e8e4f4" stroke="{TINTE}" stroke-width="1"/>'
        f'<path d="M{x - 6.4} {fuss - 14} H{x + 6.4} V{fuss - 24} H{x - 6} Z M{x - 5.6} {fuss - 34} H{x + 5.6} V{fuss - 42} H{x - 5.4} Z" fill="#e86a6a"/>'
        f'<rect x="{x - 5}" y="{fuss - 58}" width="10" height="9" rx="1.5" fill="#fff3c4"/>'
        f'<path d="M{x - 7} {fuss - 58} H{x + 7} L{x} {fuss - 65} Z" fill="#e86a6a" stroke="{TINTE}" stroke-width="1"/>')
    add(*T.lampenschein(x, fuss - 54, 22))


def meer():
    add(f'<rect x="0" y="{HORIZONT}" width="{W}" height="{DECK_Y - HORIZONT + 10}" fill="url(#meer)"/>')
    # The moon's path on the water, broken into short bright dashes.
    mx = MOND[0]
    add(f'<path d="M{mx - 16} {HORIZONT} L{mx + 16} {HORIZONT} L{mx + 46} {DECK_Y} L{mx - 46} {DECK_Y} Z" fill="url(#spiegel)"/>')
    striche = []
    for i in range(18):
        y = HORIZONT + 6 + i * 6.5
        b = 8 + i * 2.4
        x = mx + zufall.uniform(-b, b) * 0.4
        striche.append(f'<path d="M{x - b / 2:.1f} {y:.1f} H{x + b / 2:.1f}"/>')
    add('<g stroke="#fff3c4" stroke-width="1.6" stroke-linecap="round" opacity="0.55">' + "".join(striche) + "</g>")
    wellen = []
    for _ in range(40):
        x, y = zufall.uniform(0, HAUS_X0), zufall.uniform(HORIZONT + 8, DECK_Y - 30)
        b = 10 + (y - HORIZONT) * 0.25
        wellen.append(f'<path d="M{x:.0f} {y:.0f} q{b / 4:.1f} -3 {b / 2:.1f} 0 q{b / 4:.1f} 3 {b / 2:.1f} 0"/>')
    add('<g fill="none" stroke="#7fe0ff" stroke-width="1.3" opacity="0.35">' + "".join(wellen) + "</g>")
    # Two boats at anchor with their mast lights and reflections.
    for x, y in ((170, 412), (420, 430)):
        add(f'<path d="M{x - 16} {y} H{x + 16} L{x + 11} {y + 7} H{x - 11} Z" fill="#e8e4f4" stroke="{TINTE}" stroke-width="1.2"/>'
            f'<path d="M{x - 16} {y + 3} H{x + 15}" stroke="#e86a6a" stroke-width="1.6"/>'
            f'<path d="M{x - 2} {y} V{y - 26}" stroke="#c8c4e0" stroke-width="1.4"/>'
            f'<circle cx="{x - 2}" cy="{y - 26}" r="2.4" fill="#fff3c4"/>'
            f'<path d="M{x - 2} {y + 10} v14" stroke="#fff3c4" stroke-width="2" opacity="0.35" stroke-dasharray="3 3"/>')
        add(*T.lampenschein(x - 2, y - 26, 12))


# --- the terrace ------------------------------------------------------------------------------

def deck():
    add(f'<rect x="0" y="{DECK_Y}" width="{W}" height="{H - DECK_Y}" fill="url(#deck)"/>')
    # Planks run across; their joints come closer together towards the railing.
    y, luecke = DECK_Y + 6, 7.0
    fugen = []
    while y < H:
        fugen.append(f'<path d="M0 {y:.1f} H{W}"/>')
        y += luecke
        luecke *= 1.11
    add(f'<g stroke="{TINTE}" stroke-width="1.6" opacity="0.5">' + "".join(fugen) + "</g>")
    # Boards a shade lighter or darker, and the moon on each board's near edge.
    y, luecke = DECK_Y + 6, 7.0
    bretter, kanten = [], []
    while y < H:
        for x in range(0, W, 120):
            o = zufall.uniform(0, 0.1)
            bretter.append(f'<rect x="{x + zufall.uniform(-30, 30):.0f}" y="{y + 1:.1f}" width="{zufall.uniform(90, 200):.0f}" '
                           f'height="{luecke - 2:.1f}" fill="{zufall.choice(["#7a5a64", "#2e2238"])}" opacity="{o:.2f}"/>')
        kanten.append(f'<path d="M0 {y + 1.5:.1f} H{W}"/>')
        y += luecke
        luecke *= 1.11
    add("<g>" + "".join(bretter) + "</g>")
    add('<g stroke="#ffffff" stroke-width="1" opacity="0.06">' + "".join(kanten) + "</g>")
    # Plank ends, staggered from row to row, and a little moonlight on the plank edges.
    enden = []
    y, luecke, reihe = DECK_Y + 6, 7.0, 0
    while y < H - luecke:
        versatz = (reihe * 173) % 240
        for x in range(-240 + versatz, W, 240):
            enden.append(f'<path d="M{x} {y:.1f} v{luecke:.1f}"/>')
        y += luecke
        luecke *= 1.11
        reihe += 1
    add(f'<g stroke="{TINTE}" stroke-width="1.2" opacity="0.35">' + "".join(enden) + "</g>")
    add(f'<rect x="0" y="{DECK_Y}" width="{W}" height="8" fill="{TINTE}" opacity="0.3"/>')


def gelaender():
    """The railing along the terrace's sea side, white painted wood, posts with lamps."""
    oben, unten = DECK_Y - 48, DECK_Y + 2
    add(f'<rect x="0" y="{unten - 8}" width="{HAUS_X0 + 4}" height="8" fill="#8a86a8" stroke="{TINTE}" stroke-width="1.5"/>')
    staebe = []
    for x in range(10, HAUS_X0, 22):
        staebe.append(f'<rect x="{x - 3}" y="{oben + 6}" width="6" height="{unten - oben - 14}" rx="2"/>')
    add(f'<g fill="#b8b4d4" stroke="{TINTE}" stroke-width="1.3">' + "".join(staebe) + "</g>")
    add(f'<g fill="#ffffff" opacity="0.25">' + "".join(
        f'<rect x="{x - 2}" y="{oben + 8}" width="1.6" height="{unten - oben - 18}"/>' for x in range(10, HAUS_X0, 22)) + "</g>")
    add(f'<rect x="-4" y="{oben}" width="{HAUS_X0 + 8}" height="9" rx="3" fill="#d8d4ec" stroke="{TINTE}" stroke-width="1.8"/>'
        f'<path d="M0 {oben + 2} H{HAUS_X0}" stroke="#ffffff" stroke-width="1.4" opacity="0.5"/>')
    for x in (250, 690):
        add(f'<rect x="{x - 7}" y="{oben - 14}" width="14" height="{unten - oben + 12}" rx="3" fill="#c8c4e0" stroke="{TINTE}" stroke-width="1.8"/>'
            f'<rect x="{x - 5}" y="{oben - 12}" width="3" height="{unten - oben + 6}" fill="#ffffff" opacity="0.3"/>')
        # A small lantern on the post, its light on the rail and the deck.
        add(*T.lampenschein(x, oben - 30, 46, DECK_Y + 16, 70))
        add(f'<rect x="{x - 9}" y="{oben - 18}" width="18" height="5" rx="2" fill="#2e2a44"/>'
            f'<path d="M{x - 7} {oben - 18} L{x - 6} {oben - 38} H{x + 6} L{x + 7} {oben - 18} Z" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.5"/>'
            f'<path d="M{x - 9} {oben - 38} H{x + 9} L{x} {oben - 47} Z" fill="#2e2a44" stroke="{TINTE}" stroke-width="1.3"/>'
            f'<circle cx="{x}" cy="{oben - 28}" r="3" fill="#fff3c4"/>')


def mast(x, oben):
    add(f'<rect x="{x - 5}" y="{oben}" width="10" height="{DECK_Y - oben}" rx="3" fill="#6a4a3e" stroke="{TINTE}" stroke-width="1.6"/>'
        f'<rect x="{x - 3}" y="{oben + 2}" width="2.5" height="{DECK_Y - oben - 4}" fill="#ffffff" opacity="0.2"/>'
        f'<circle cx="{x}" cy="{oben}" r="5" fill="#6a4a3e" stroke="{TINTE}" stroke-width="1.4"/>')


def lichterkette(a, b, durchhang, n):
    """A string of bulbs hanging between two points, the wire first, then each bulb with its glow."""
    (x0, y0), (x1, y1) = a, b
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + durchhang
    add(f'<path d="M{x0} {y0} Q{mx:.0f} {my + durchhang:.0f} {x1} {y1}" fill="none" stroke="#1a1a34" stroke-width="1.6"/>')
    farben = ["#ffd66b", "#ffb08a", "#ffd66b", "#7fe0ff", "#ffd66b", "#ff8a8a"]
    for i in range(1, n):
        t = i / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (my + durchhang) + t * t * y1
        f = farben[i % len(farben)]
        add(f'<circle cx="{x:.1f}" cy="{y + 5:.1f}" r="13" fill="{f}" opacity="0.22" filter="url(#weich)"/>'
            f'<path d="M{x:.1f} {y:.1f} v3" stroke="#1a1a34" stroke-width="2"/>'
            f'<ellipse cx="{x:.1f}" cy="{y + 6:.1f}" rx="3.4" ry="4.4" fill="{f}" stroke="{TINTE}" stroke-width="0.8"/>'
            f'<circle cx="{x - 1:.1f}" cy="{y + 4.6:.1f}" r="1.3" fill="#ffffff" opacity="0.8"/>')


def stuhl(x):
    """A bistro chair facing right: the curved back on the left, a cushioned seat, thin legs."""
    fuss = STUHL_FUSS
    sitz = fuss - 66
    add(T.weicher_schatten(x + 8, fuss + 2, 40, 6))
    holz, dunkel = "#8a5a4a", "#5a3a34"
    beine = [(x - 26, sitz + 6, x - 30, fuss), (x + 22, sitz + 6, x + 28, fuss), (x - 14, sitz + 8, x - 12, fuss - 4), (x + 10, sitz + 8, x + 12, fuss - 4)]
    for i, (xa, ya, xb, yb) in enumerate(beine):
        farbe = dunkel if i >= 2 else holz
        add(f'<path d="M{xa} {ya} L{xb} {yb}" stroke="{TINTE}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M{xa} {ya} L{xb} {yb}" stroke="{farbe}" stroke-width="3.6" stroke-linecap="round"/>')
    add(f'<path d="M{x - 24} {sitz + 30} H{x + 22}" stroke="{TINTE}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M{x - 24} {sitz + 30} H{x + 22}" stroke="{dunkel}" stroke-width="2.4" stroke-linecap="round"/>')
    # The back in three-quarter view: the far post, three slats, then the near post over them.
    def strich(x0, y0, x1, y1, farbe, w):
        add(f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{TINTE}" stroke-width="{w + 3.5}" stroke-linecap="round"/>'
            f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{farbe}" stroke-width="{w}" stroke-linecap="round"/>')
    strich(x - 12, sitz - 4, x - 16, sitz - 76, dunkel, 3.6)
    for t in (0.3, 0.62, 0.92):
        y_nah, y_fern = sitz - 86 * t, sitz - 4 - 72 * t
        strich(x - 31 - 6 * t, y_nah, x - 12 - 4 * t, y_fern, holz, 4.4)
    strich(x - 30, sitz + 4, x - 37, sitz - 86, holz, 5)
    add(f'<path d="M{x - 32} {sitz - 6} L{x - 38} {sitz - 82}" stroke="#ffffff" stroke-width="1.4" opacity="0.35" stroke-linecap="round"/>')
    # The seat with a coral cushion, lit on its upper edge.
    add(f'<path d="M{x - 36} {sitz} Q{x - 34} {sitz - 12} {x - 16} {sitz - 12} H{x + 26} Q{x + 34} {sitz - 10} {x + 32} {sitz + 2} '
        f'Q{x + 30} {sitz + 10} {x + 20} {sitz + 10} H{x - 28} Q{x - 38} {sitz + 10} {x - 36} {sitz} Z" fill="#e07a6a" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{x - 30} {sitz - 8} Q{x - 10} {sitz - 12} {x + 26} {sitz - 9}" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.35" stroke-linecap="round"/>'
        f'<path d="M{x - 36} {sitz + 2} Q{x - 2} {sitz + 12} {x + 32} {sitz + 3}" fill="none" stroke="{TINTE}" stroke-width="1.4" opacity="0.4"/>')


def pflanze(x, fuss, gross):
    """A terracotta pot with a small palm."""
    add(T.weicher_schatten(x + 8, fuss + 2, 26 * gross, 5))
    w = 22 * gross
    add(f'<path d="M{x - w} {fuss - 34 * gross:.1f} H{x + w} L{x + w * 0.75:.1f} {fuss} H{x - w * 0.75:.1f} Z" fill="#c0604e" stroke="{TINTE}" stroke-width="1.8"/>'
        f'<rect x="{x - w - 3:.1f}" y="{fuss - 40 * gross:.1f}" width="{2 * w + 6:.1f}" height="{8 * gross:.1f}" rx="2" fill="#d8705a" stroke="{TINTE}" stroke-width="1.6"/>'
        f'<path d="M{x - w + 4:.1f} {fuss - 30 * gross:.1f} L{x - w * 0.7:.1f} {fuss - 4}" stroke="#ffffff" stroke-width="2" opacity="0.3"/>')
    blaetter = []
    for a in (-150, -120, -95, -70, -40, -20, -165):
        r = math.radians(a)
        lx, ly = x + math.cos(r) * 58 * gross, fuss - 40 * gross + math.sin(r) * 58 * gross
        kx, ky = x + math.cos(r) * 30 * gross, fuss - 40 * gross + math.sin(r) * 46 * gross - 14 * gross
        blaetter.append(f'<path d="M{x} {fuss - 40 * gross:.1f} Q{kx:.1f} {ky:.1f} {lx:.1f} {ly:.1f}"/>')
    add(f'<g fill="none" stroke="{TINTE}" stroke-width="{9 * gross:.1f}" stroke-linecap="round">' + "".join(blaetter) + "</g>")
    add(f'<g fill="none" stroke="#23675a" stroke-width="{6 * gross:.1f}" stroke-linecap="round">' + "".join(blaetter) + "</g>")
    add(f'<g fill="none" stroke="#3a8a70" stroke-width="{2 * gross:.1f}" stroke-linecap="round" opacity="0.8">' + "".join(blaetter[:4]) + "</g>")


def tafel(x, fuss):
    """A chalkboard easel with the day's fish and a few chalk lines (no words)."""
    add(T.weicher_schatten(x + 10, fuss + 2, 44, 6))
    add(f'<path d="M{x - 30} {fuss} L{x - 8} {fuss - 130} M{x + 30} {fuss} L{x + 8} {fuss - 130}" stroke="{TINTE}" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="M{x - 30} {fuss} L{x - 8} {fuss - 130} M{x + 30} {fuss} L{x + 8} {fuss - 130}" stroke="#8a5a4a" stroke-width="4.5" stroke-linecap="round"/>')
    add(f'<rect x="{x - 36}" y="{fuss - 118}" width="72" height="86" rx="5" fill="#8a5a4a" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="{x - 30}" y="{fuss - 112}" width="60" height="74" rx="3" fill="#1e2a30"/>'
        f'<rect x="{x - 36}" y="{fuss - 118}" width="72" height="86" rx="5" fill="url(#wandlicht)"/>')
    add(f'<g fill="none" stroke="#e8ecf4" stroke-linecap="round" opacity="0.85">'
        f'<path d="M{x - 18} {fuss - 96} q10 -8 22 0 q-10 8 -22 0 Z M{x + 4} {fuss - 96} l6 -5 v10 Z" stroke-width="1.6"/>'
        f'<path d="M{x - 22} {fuss - 78} h30 M{x - 22} {fuss - 68} h40 M{x - 22} {fuss - 58} h24 M{x - 22} {fuss - 48} h34" stroke-width="1.6" opacity="0.7"/>'
        f'<circle cx="{x + 18}" cy="{fuss - 62}" r="5" stroke="#ffb08a" stroke-width="1.6"/></g>')
    add(f'<rect x="{x - 34}" y="{fuss - 36}" width="68" height="5" rx="2" fill="#6a4238" stroke="{TINTE}" stroke-width="1.2"/>')


# --- the restaurant ---------------------------------------------------------------------------

def dach():
    x0, x1 = HAUS_X0 - 26, HAUS_X1 + 10
    first = TRAUFE - 86
    form = f'M{x0} {TRAUFE + 6} L{x0 + 70} {first} H{x1 + 40} L{x1 + 40} {TRAUFE + 6} Z'
    add(f'<path d="{form}" fill="#c0604e" stroke="{TINTE}" stroke-width="2.5" stroke-linejoin="round"/>')
    add(f'<clipPath id="dachform"><path d="{form}"/></clipPath>')
    # Rows of round coral tiles, each row's lower edge scalloped.
    reihen = []
    for y in range(first + 14, TRAUFE + 6, 14):
        boegen = "".join(f'<path d="M{x} {y} q6 7 12 0"/>' for x in range(x0, x1 + 40, 12))
        reihen.append(boegen)
    add(f'<g clip-path="url(#dachform)" fill="none" stroke="#8a3a34" stroke-width="1.6" opacity="0.7">' + "".join(reihen) + "</g>")
    add(f'<g clip-path="url(#dachform)" fill="none" stroke="#ffb08a" stroke-width="1" opacity="0.35">'
        + "".join(f'<path d="M{x0} {y - 3} H{x1 + 40}"/>' for y in range(first + 14, TRAUFE + 6, 14)) + "</g>")
    add(f'<path d="M{x0} {TRAUFE + 6} L{x0 + 70} {first}" stroke="#ffffff" stroke-width="3" opacity="0.25" stroke-linecap="round"/>'
        f'<rect x="{x0 + 60}" y="{first - 6}" width="{x1 - x0}" height="10" rx="4" fill="#a84e42" stroke="{TINTE}" stroke-width="2"/>')
    add(f'<rect x="{x0 - 4}" y="{TRAUFE}" width="{x1 - x0 + 50}" height="12" rx="4" fill="#a84e42" stroke="{TINTE}" stroke-width="2"/>')
    # A chimney with a wisp of smoke from the kitchen's stove.
    cx = 1200
    add(f'<rect x="{cx - 16}" y="{first - 40}" width="32" height="46" rx="3" fill="#7a5a6e" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="{cx - 20}" y="{first - 46}" width="40" height="9" rx="3" fill="#5e4852" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{cx - 4} {first - 52} q-14 -16 2 -28 q14 -12 0 -26" fill="none" stroke="#c8c4e0" stroke-width="6" stroke-linecap="round" opacity="0.25"/>')


def wand():
    add(f'<rect x="{HAUS_X0}" y="{TRAUFE}" width="{W - HAUS_X0}" height="{HAUS_FUSS - TRAUFE}" fill="url(#wand)"/>')
    # Plaster: a few soft patches, and the moon's light from the left fading to the right.
    flecken = "".join(f'<ellipse cx="{zufall.uniform(HAUS_X0 + 20, W - 20):.0f}" cy="{zufall.uniform(TRAUFE + 30, HAUS_FUSS - 20):.0f}" '
                      f'rx="{zufall.uniform(8, 22):.0f}" ry="{zufall.uniform(4, 10):.0f}"/>' for _ in range(14))
    add(f'<g fill="#b07888" opacity="0.35">{flecken}</g>')
    add(f'<rect x="{HAUS_X0}" y="{TRAUFE}" width="{W - HAUS_X0}" height="{HAUS_FUSS - TRAUFE}" fill="url(#wandlicht)"/>')
    add(f'<rect x="{HAUS_X0}" y="{TRAUFE + 12}" width="{W - HAUS_X0}" height="14" fill="{TINTE}" opacity="0.25"/>')
    add(f'<path d="M{HAUS_X0} {TRAUFE + 10} V{HAUS_FUSS}" stroke="{TINTE}" stroke-width="2.5"/>'
        f'<path d="M{HAUS_X0 + 3} {TRAUFE + 14} V{HAUS_FUSS - 4}" stroke="#ffffff" stroke-width="2" opacity="0.25"/>')
    # A stone plinth along the foot of the wall.
    add(f'<rect x="{HAUS_X0}" y="{HAUS_FUSS - 22}" width="{W - HAUS_X0}" height="22" fill="#5e5a86" stroke="{TINTE}" stroke-width="1.8"/>'
        + "".join(f'<path d="M{x} {HAUS_FUSS - 22} v22" stroke="{TINTE}" stroke-width="1.2" opacity="0.5"/>' for x in range(HAUS_X0 + 40, W, 46)))
    add(T.weicher_schatten((HAUS_X0 + W) / 2, HAUS_FUSS + 4, 300, 12))


def oberes_fenster(x, y, w=64, h=62, an=True):
    add(f'<rect x="{x - 22}" y="{y - 4}" width="20" height="{h + 8}" rx="2" fill="#4a7a7a" stroke="{TINTE}" stroke-width="1.6"/>'
        f'<rect x="{x + w + 2}" y="{y - 4}" width="20" height="{h + 8}" rx="2" fill="#4a7a7a" stroke="{TINTE}" stroke-width="1.6"/>'
        + "".join(f'<path d="M{sx + 3} {yy} h14" stroke="{TINTE}" stroke-width="1.2" opacity="0.6"/>'
                  for sx in (x - 22, x + w + 2) for yy in range(y + 4, y + h, 8)))
    if an:
        add(T.lichtfenster(x, y, w, h))
        # A curtain gathered to each side.
        add(f'<path d="M{x} {y} Q{x + 14} {y + h / 2} {x + 4} {y + h} H{x} Z M{x + w} {y} Q{x + w - 14} {y + h / 2} {x + w - 4} {y + h} H{x + w} Z" fill="#ffb08a" opacity="0.9"/>')
    else:
        add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="{UNLIT}"/>')
    add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="none" stroke="{TINTE}" stroke-width="2.5"/>'
        f'<path d="M{x + w / 2} {y + 2} V{y + h - 2} M{x + 2} {y + h / 2} H{x + w - 2}" stroke="#3a3660" stroke-width="2.4"/>'
        f'<rect x="{x - 6}" y="{y + h}" width="{w + 12}" height="8" rx="2" fill="#c8c4e0" stroke="{TINTE}" stroke-width="1.6"/>')
    # A flower box under it.
    add(f'<rect x="{x - 2}" y="{y + h + 8}" width="{w + 4}" height="12" rx="2" fill="#8a5a4a" stroke="{TINTE}" stroke-width="1.6"/>'
        + "".join(f'<circle cx="{x + 4 + i * (w - 8) / 6:.0f}" cy="{y + h + 6}" r="4.2" fill="{c}" stroke="{TINTE}" stroke-width="0.8"/>'
                  for i, c in enumerate(["#ff8a8a", "#ffd66b", "#ffb08a", "#ff8a8a", "#e8dcf4", "#ffd66b", "#ff8a8a"])))


def schild():
    """The sign over the awning: a round board with a plate between fork and knife."""
    cx, cy = 1000, 238
    add(f'<path d="M{cx - 60} {cy - 40} V{cy - 52} M{cx + 60} {cy - 40} V{cy - 52}" stroke="#2e2a44" stroke-width="4"/>'
        f'<rect x="{cx - 70}" y="{cy - 56}" width="140" height="7" rx="3" fill="#2e2a44" stroke="{TINTE}" stroke-width="1.5"/>')
    add(f'<rect x="{cx - 82}" y="{cy - 38}" width="164" height="66" rx="20" fill="#3a2a4a" stroke="{TINTE}" stroke-width="2.5"/>'
        f'<rect x="{cx - 76}" y="{cy - 32}" width="152" height="54" rx="16" fill="none" stroke="#ffd66b" stroke-width="2.5"/>'
        f'<rect x="{cx - 82}" y="{cy - 38}" width="164" height="66" rx="20" fill="url(#wandlicht)"/>')
    # The plate, its rim and a warm glint, lit from below by the awning's lamps.
    add(f'<circle cx="{cx}" cy="{cy - 5}" r="23" fill="#f4f0fa" stroke="{TINTE}" stroke-width="2"/>'
        f'<circle cx="{cx}" cy="{cy - 5}" r="15" fill="none" stroke="#c8c4e0" stroke-width="2"/>'
        f'<path d="M{cx - 14} {cy - 16} A18 18 0 0 1 {cx + 2} {cy - 24}" fill="none" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round"/>')
    # Fork on the left, knife on the right.
    fx = cx - 44
    add(f'<path d="M{fx} {cy - 26} V{cy - 12} Q{fx} {cy - 6} {fx + 3} {cy - 6} V{cy + 16}" fill="none" stroke="{TINTE}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M{fx - 5} {cy - 26} V{cy - 12} Q{fx - 5} {cy - 6} {fx + 3} {cy - 6} Q{fx + 11} {cy - 6} {fx + 11} {cy - 12} V{cy - 26}" fill="none" stroke="{TINTE}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M{fx - 5} {cy - 26} V{cy - 12} Q{fx - 5} {cy - 6} {fx + 3} {cy - 6} Q{fx + 11} {cy - 6} {fx + 11} {cy - 12} V{cy - 26} M{fx + 3} {cy - 26} V{cy + 16}" '
        f'fill="none" stroke="#e8e4f4" stroke-width="2.4" stroke-linecap="round"/>')
    kx = cx + 44
    add(f'<path d="M{kx - 2} {cy + 16} V{cy - 2} Q{kx - 4} {cy - 22} {kx + 4} {cy - 26} V{cy + 16}" fill="#e8e4f4" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M{kx + 1} {cy - 20} V{cy - 4}" stroke="#ffffff" stroke-width="1.4" opacity="0.7"/>')


def markise():
    """A striped awning over the hatch, coral and cream, with a scalloped hem."""
    x0, y0, x1, _ = LUKE
    oben_l, oben_r, unten_l, unten_r = x0 - 8, x1 + 8, x0 - 28, x1 + 28
    yo, yu = 276, 306
    streifen = 10
    for i in range(streifen):
        t0, t1 = i / streifen, (i + 1) / streifen
        a = oben_l + (oben_r - oben_l) * t0
        b = oben_l + (oben_r - oben_l) * t1
        c = unten_l + (unten_r - unten_l) * t1
        d = unten_l + (unten_r - unten_l) * t0
        farbe = "#e07a6a" if i % 2 == 0 else "#f4e8dc"
        add(f'<path d="M{a:.1f} {yo} L{b:.1f} {yo} L{c:.1f} {yu} L{d:.1f} {yu} Z" fill="{farbe}"/>')
        # The hem: one scallop per stripe.
        add(f'<path d="M{d:.1f} {yu} Q{(c + d) / 2:.1f} {yu + 16} {c:.1f} {yu} Z" fill="{farbe}" stroke="{TINTE}" stroke-width="1.6" stroke-linejoin="round"/>')
    add(f'<path d="M{oben_l} {yo} L{oben_r} {yo} L{unten_r} {yu} L{unten_l} {yu} Z" fill="none" stroke="{TINTE}" stroke-width="2.2" stroke-linejoin="round"/>'
        f'<path d="M{oben_l} {yo} L{oben_r} {yo} L{unten_r} {yu} L{unten_l} {yu} Z" fill="url(#wandlicht)"/>'
        f'<path d="M{oben_l + 4} {yo + 3} H{oben_r - 20}" stroke="#ffffff" stroke-width="2" opacity="0.35"/>'
        f'<rect x="{oben_l - 6}" y="{yo - 6}" width="{oben_r - oben_l + 12}" height="7" rx="3" fill="#5e4852" stroke="{TINTE}" stroke-width="1.6"/>')


def luke():
    """The serving hatch: the lit kitchen behind it, then its frame and the counter's sill."""
    x0, y0, x1, sill = LUKE
    add(f'<rect x="{x0 - 14}" y="{y0 - 12}" width="{x1 - x0 + 28}" height="{sill - y0 + 12}" rx="6" fill="#5e4852" stroke="{TINTE}" stroke-width="2.5"/>')
    add(T.lichtfenster(x0, y0, x1 - x0, sill - y0, 1.0, 4))
    add(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{sill - y0}" rx="4" fill="url(#kueche)"/>')
    add(f'<clipPath id="kueche_innen"><rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{sill - y0}" rx="4"/></clipPath>')
    k = []
    # Tiles on the back wall, a shelf with jars, a rail with pans and ladles, a hood and a stove.
    for y in range(y0 + 4, sill, 16):
        k.append(f'<path d="M{x0} {y} H{x1}" stroke="#e8b050" stroke-width="1.2" opacity="0.6"/>')
    for x in range(x0 + 8, x1, 16):
        k.append(f'<path d="M{x} {y0} V{sill}" stroke="#e8b050" stroke-width="1.2" opacity="0.45"/>')
    k.append(f'<rect x="{x0 + 10}" y="{y0 + 44}" width="96" height="6" rx="2" fill="#8a5a4a" stroke="{TINTE}" stroke-width="1.4"/>')
    for i, (farbe, h) in enumerate((("#ff8a8a", 20), ("#8fe07f", 16), ("#ffb08a", 22), ("#c9a8ff", 14), ("#ffd66b", 18))):
        jx = x0 + 18 + i * 18
        k.append(f'<rect x="{jx - 6}" y="{y0 + 44 - h}" width="12" height="{h}" rx="3" fill="{farbe}" stroke="{TINTE}" stroke-width="1.3"/>'
                 f'<rect x="{jx - 7}" y="{y0 + 40 - h}" width="14" height="5" rx="2" fill="#5e4852" stroke="{TINTE}" stroke-width="1"/>'
                 f'<rect x="{jx - 4}" y="{y0 + 46 - h}" width="2" height="{h - 6}" fill="#ffffff" opacity="0.5"/>')
    k.append(f'<path d="M{x0 + 124} {y0 + 16} H{x1 - 10}" stroke="#5e4852" stroke-width="4" stroke-linecap="round"/>')
    for i, x in enumerate(range(x0 + 136, x1 - 14, 26)):
        if i % 2 == 0:
            k.append(f'<path d="M{x} {y0 + 16} V{y0 + 26}" stroke="{TINTE}" stroke-width="1.5"/>'
                     f'<circle cx="{x}" cy="{y0 + 38}" r="11" fill="#5e5a86" stroke="{TINTE}" stroke-width="1.8"/>'
                     f'<circle cx="{x - 3}" cy="{y0 + 35}" r="4" fill="#ffffff" opacity="0.3"/>'
                     f'<path d="M{x} {y0 + 27} V{y0 + 16}" stroke="#5e5a86" stroke-width="3"/>')
        else:
            k.append(f'<path d="M{x} {y0 + 16} V{y0 + 44}" stroke="#8a86a8" stroke-width="2.4"/>'
                     f'<ellipse cx="{x}" cy="{y0 + 46}" rx="6" ry="4" fill="#8a86a8" stroke="{TINTE}" stroke-width="1.3"/>')
    # The stove at the back, a pot and a pan on it, the flames' blue glow under them.
    k.append(f'<rect x="{x0 + 30}" y="{sill - 34}" width="{x1 - x0 - 60}" height="34" fill="#4e4a70" stroke="{TINTE}" stroke-width="1.6"/>'
             f'<rect x="{x0 + 30}" y="{sill - 38}" width="{x1 - x0 - 60}" height="6" rx="2" fill="#6a668e" stroke="{TINTE}" stroke-width="1.4"/>')
    for x, w, h in ((x0 + 70, 40, 30), (x0 + 170, 46, 14)):
        k.append(f'<ellipse cx="{x}" cy="{sill - 38}" rx="{w / 2 + 6}" ry="4" fill="#7fe0ff" opacity="0.6" filter="url(#weich)"/>'
                 f'<rect x="{x - w / 2}" y="{sill - 38 - h}" width="{w}" height="{h}" rx="4" fill="#8a86a8" stroke="{TINTE}" stroke-width="1.6"/>'
                 f'<rect x="{x - w / 2 + 3}" y="{sill - 36 - h}" width="4" height="{h - 4}" fill="#ffffff" opacity="0.35"/>')
    k.append(f'<path d="M{x0 + 90} {sill - 60} h18" stroke="{TINTE}" stroke-width="3" stroke-linecap="round"/>')
    add(f'<g clip-path="url(#kueche_innen)">' + "".join(k) + "</g>")
    # Warm light spilling from the hatch down the counter and onto the deck.
    add(f'<path d="M{x0} {sill + 14} H{x1} L{x1 + 60} {HAUS_FUSS + 60} H{x0 - 60} Z" fill="#ffd66b" opacity="0.1"/>')
    add(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{sill - y0}" rx="4" fill="none" stroke="{TINTE}" stroke-width="2.5"/>')
    # The counter below the hatch, and the sill the dishes are put on.
    add(f'<rect x="{x0 - 10}" y="{sill + 10}" width="{x1 - x0 + 20}" height="{HAUS_FUSS - sill - 10}" fill="url(#theke)" stroke="{TINTE}" stroke-width="2"/>'
        + "".join(f'<path d="M{x} {sill + 14} V{HAUS_FUSS}" stroke="{TINTE}" stroke-width="1.3" opacity="0.45"/>' for x in range(x0 + 12, x1, 22))
        + f'<rect x="{x0 - 10}" y="{sill + 10}" width="{x1 - x0 + 20}" height="{HAUS_FUSS - sill - 10}" fill="url(#wandlicht)"/>')
    add(f'<rect x="{x0 - 18}" y="{sill - 2}" width="{x1 - x0 + 36}" height="14" rx="4" fill="#a87a5a" stroke="{TINTE}" stroke-width="2.2"/>'
        f'<path d="M{x0 - 14} {sill} H{x1 + 14}" stroke="#fff3c4" stroke-width="2" opacity="0.55" stroke-linecap="round"/>'
        f'<rect x="{x0 - 10}" y="{sill + 12}" width="{x1 - x0 + 20}" height="6" fill="{TINTE}" opacity="0.35"/>')
    # A bell for the waiter at the left end of the sill.
    bx = x0 - 2
    add(f'<path d="M{bx - 9} {sill - 2} Q{bx - 9} {sill - 16} {bx} {sill - 16} Q{bx + 9} {sill - 16} {bx + 9} {sill - 2} Z" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<circle cx="{bx}" cy="{sill - 18}" r="2.4" fill="#ffd66b" stroke="{TINTE}" stroke-width="1"/>'
        f'<path d="M{bx - 5} {sill - 10} Q{bx - 4} {sill - 14} {bx} {sill - 14}" fill="none" stroke="#ffffff" stroke-width="1.4" opacity="0.7"/>')


def wandlampe(x, y):
    add(f'<path d="M{x} {y + 16} V{y + 26}" stroke="#2e2a44" stroke-width="3"/>'
        f'<rect x="{x - 7}" y="{y + 24}" width="14" height="8" rx="2" fill="#2e2a44" stroke="{TINTE}" stroke-width="1.2"/>')
    add(*T.lampenschein(x, y + 6, 56))
    add(f'<path d="M{x - 10} {y + 16} L{x - 7} {y - 6} H{x + 7} L{x + 10} {y + 16} Z" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.6"/>'
        f'<path d="M{x - 12} {y - 6} H{x + 12} L{x} {y - 16} Z" fill="#2e2a44" stroke="{TINTE}" stroke-width="1.4"/>'
        f'<circle cx="{x}" cy="{y + 6}" r="3.4" fill="#fff3c4"/>')


def main():
    defs()
    himmel()
    ufer()
    meer()
    deck()
    gelaender()
    # The building: roof, walls, windows, sign, the hatch under its awning, lamps and plants.
    wand()
    dach()
    oberes_fenster(810, 214)
    oberes_fenster(1190, 214, an=False)
    schild()
    luke()
    markise()
    wandlampe(838, 332)
    wandlampe(1166, 332)
    oberes_fenster(1186, 350, w=58, h=54)
    pflanze(754, 566, 1.0)
    tafel(828, 598)
    # String lights over the terrace, from the building to two masts on the railing.
    mast(470, 268)
    mast(18, 282)
    lichterkette((HAUS_X0 + 2, 262), (470, 270), 26, 11)
    lichterkette((470, 270), (18, 284), 30, 15)
    lichterkette((HAUS_X0 + 2, 300), (250, 404), 20, 17)
    # Warm pools of the string lights and the candles on the deck where the tables stand.
    for x in (150, 380, 610):
        add(f'<ellipse cx="{x}" cy="{STUHL_FUSS - 6}" rx="170" ry="34" fill="url(#pfuetze)" opacity="0.75"/>')
    for x in STUEHLE_X:
        stuhl(x)
    pflanze(1250, 560, 0.8)

    bild.schreibe(os.path.join(os.path.dirname(os.path.abspath(__file__)), "bilder", "restaurant_hintergrund.svg"))

if __name__ == "__main__":
    main()
