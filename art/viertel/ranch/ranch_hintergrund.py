#!/usr/bin/env python3
"""Writes bilder/ranch_hintergrund.svg, the ranch screen's background (1280 x 720): a farmyard
at night with a wooden stable, a hen house on stilts, a fenced paddock with a wind pump, round
hay bales, and lanterns whose light pools on the ground.

The game draws the animals, the nest, the trough and the automaton over it, so the places they
take stay plain ground: the nest at (170, 520) and the trough at (380, 540) in the yard on the
left, where the hens walk (x 60 to 440, feet near y 600); the cows at x 640, 830, 1020 on the
line y 640 in front of the stable; the cattle at x 1000 and 1160 on y 515 inside the paddock.
The top bar, the task box and the buy buttons cover the upper left, so the moon stands right
of them. Run it from anywhere; art/render.sh turns the SVG into the PNG the game loads.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

W, H = 1280, 720
HORIZONT = 372
TINTE = T.TINTE
UNLIT = T.UNBELEUCHTET

zufall = random.Random(14)
bild = T.Szene(W, H)
add = bild.add


def defs():
    add(T.defs(
        T.himmel(),
        T.boden(),
        T.verlauf("weide", (0, "#24503f"), (1, "#2c5e4c")),
        T.verlauf("weg", (0, "#3a3852"), (1, "#4a4460")),
        T.WANDLICHT,
        T.verlauf("innen", (0, "#ffc85a"), (1, "#ffd66b")),
        T.mondschein(),
        T.LAMPE,
        T.PFUETZE,
        T.rund("glimm", (0, "#fff3c4", "0.9"), (1, "#ffd66b", 0)),
        T.SCHATTEN_VERLAUF,
        T.verlauf("tor", (0, "#ffd66b", "0.5"), (1, "#ffd66b", 0)),
        T.WEICH,
        T.weicher(6)))


# --- sky and land ---------------------------------------------------------------------------

def himmel():
    add(f'<rect width="{W}" height="{HORIZONT + 20}" fill="url(#himmel)"/>')
    mond = (860, 128)
    add(T.sterne(zufall, 130, W, 58, 320, mond, 80, 460))
    for x, y in [(700, 80), (1010, 200), (1200, 96), (560, 230), (1110, 300)]:
        add(T.funkelstern(x, y))
    schein, scheibe, krater = T.mond(*mond, krater=((-9, -7, 6, 0.7), (10, 9, 4, 0.6), (6, -12, 3, 0.5)))
    add(schein, scheibe + krater)
    # Two thin violet clouds drifting below the moon.
    add(T.wolkenstreifen((760, 188), (1000, 150)))


def huegel():
    # Far hills with a farmstead's lights, nearer hills with trees.
    add(f'<path d="M0 {HORIZONT} L0 318 Q120 292 260 310 T560 300 T860 316 T1120 296 T1280 306 L1280 {HORIZONT} Z" fill="#2a2758"/>')
    add('<g><path d="M318 312 h34 v-14 l-17 -12 l-17 12 Z" fill="#22204a"/>'
        '<rect x="324" y="302" width="6" height="6" fill="#ffd66b" opacity="0.85"/>'
        '<rect x="338" y="302" width="6" height="6" fill="#ffd66b" opacity="0.6"/>'
        '<circle cx="327" cy="305" r="8" fill="url(#glimm)" opacity="0.35"/></g>')
    add(f'<path d="M0 {HORIZONT + 12} L0 350 Q160 330 320 346 Q520 362 700 344 Q900 326 1100 344 Q1200 352 1280 340 '
        f'L1280 {HORIZONT + 12} Z" fill="#1e2a4a"/>')
    for x, y, r in [(40, 338, 20), (70, 346, 14), (1030, 334, 18), (1056, 342, 12), (520, 352, 12)]:
        add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#174a44" opacity="0.8"/>'
            f'<circle cx="{x - r * 0.3:.0f}" cy="{y - r * 0.3:.0f}" r="{r * 0.5:.0f}" fill="#23675a" opacity="0.6"/>')


def boden():
    add(f'<rect x="0" y="{HORIZONT}" width="{W}" height="{H - HORIZONT}" fill="url(#boden)"/>')
    # The paddock's grass on the right, behind the cows.
    add(f'<path d="M870 {HORIZONT + 40} L1280 {HORIZONT + 30} L1280 560 Q1060 548 900 556 Q860 470 870 {HORIZONT + 40} Z" fill="url(#weide)" opacity="0.85"/>')
    # A trodden path from the stable's door to the front, where the cows stand.
    add('<path d="M688 470 L774 470 Q840 560 1000 720 L460 720 Q620 560 688 470 Z" fill="url(#weg)" opacity="0.8"/>')
    add('<path d="M700 476 Q640 560 560 640 M762 476 Q820 560 900 640" fill="none" stroke="#2a2a44" stroke-width="3" opacity="0.5"/>')
    # The yard on the left, packed earth where the hens scratch.
    add('<path d="M0 520 Q200 500 480 530 Q520 600 470 720 L0 720 Z" fill="#2a3448" opacity="0.55"/>')
    kiesel = []
    for _ in range(90):
        x, y = zufall.uniform(10, 1270), zufall.uniform(480, 715)
        if 660 < y and x < 700:  # the hint line runs along the bottom left
            continue
        r = zufall.uniform(1.2, 2.8) * (0.6 + (y - 480) / 400)
        kiesel.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{r * 1.5:.1f}" ry="{r:.1f}" opacity="{zufall.uniform(0.25, 0.5):.2f}"/>')
    add('<g fill="#5a5878">' + "".join(kiesel) + "</g>")


def auf_dem_weg(x, y):
    """Whether a ground point lies on the trodden path (kept free of grass)."""
    if y < 470:
        return False
    t = (y - 470) / 250
    return 688 + (460 - 688) * t - 10 < x < 774 + (1000 - 774) * t + 10


def grasbuesche(bereiche, n):
    s = []
    while n > 0:
        x0, x1, y0, y1 = zufall.choice(bereiche)
        x, y = zufall.uniform(x0, x1), zufall.uniform(y0, y1)
        if auf_dem_weg(x, y) or (y > 664 and x < 720):  # the hint line runs along the bottom left
            continue
        n -= 1
        g = 0.6 + (y - 380) / 340
        farbe = zufall.choice(["#2c5e4c", "#24503f", "#3a7a5e"])
        halme = "".join(f'<path d="M{x + dx * g:.1f} {y:.1f} q{dx * 0.4 * g:.1f} {-h * 0.6 * g:.1f} {dx * 1.2 * g:.1f} {-h * g:.1f}"/>'
                        for dx, h in ((-5, 9), (-2, 13), (1, 15), (4, 11), (7, 8)))
        s.append(f'<g stroke="{farbe}">{halme}</g>')
    add('<g fill="none" stroke-width="2.2" stroke-linecap="round">' + "".join(s) + "</g>")


def blumen(n):
    # Small pale flowers in the paddock and along the front, closed for the night but still bright.
    s = []
    while n > 0:
        x, y = zufall.uniform(880, 1270), zufall.uniform(470, 700)
        if auf_dem_weg(x, y):
            continue
        n -= 1
        c = zufall.choice(["#e8dcf4", "#ffd66b", "#c9a8ff"])
        s.append(f'<path d="M{x:.0f} {y:.0f} v-8" stroke="#2c5e4c" stroke-width="1.5"/><circle cx="{x:.0f}" cy="{y - 9:.0f}" r="2.4" fill="{c}" opacity="0.85"/>')
    add("<g>" + "".join(s) + "</g>")


def futterkoerner():
    # Grain the hens scattered around the trough's place and the nest.
    add('<g fill="#c8a050" opacity="0.6">' + "".join(
        f'<ellipse cx="{zufall.uniform(250, 500):.0f}" cy="{zufall.uniform(548, 600):.0f}" rx="2" ry="1.3"/>' for _ in range(40)) + "</g>")


# --- the wind pump, the fence and the trees ---------------------------------------------------

def windpumpe(x, fuss, hoehe):
    top = fuss - hoehe
    s = [f'<ellipse cx="{x + 16}" cy="{fuss + 3}" rx="40" ry="5" fill="url(#schatten)"/>']
    # A lattice tower narrowing to the top.
    for sx in (-1, 1):
        s.append(f'<path d="M{x + sx * 26} {fuss} L{x + sx * 6} {top + 24}" stroke="#5a5680" stroke-width="4" stroke-linecap="round"/>')
    for i in range(1, 6):
        y = fuss - i * (hoehe - 24) / 6
        b = 26 - i * 20 / 6
        s.append(f'<path d="M{x - b:.1f} {y:.1f} H{x + b:.1f}" stroke="#4a4670" stroke-width="2.5"/>')
        y2 = fuss - (i - 1) * (hoehe - 24) / 6
        b2 = 26 - (i - 1) * 20 / 6
        s.append(f'<path d="M{x - b2:.1f} {y2:.1f} L{x + b:.1f} {y:.1f}" stroke="#4a4670" stroke-width="1.6" opacity="0.8"/>')
    # The wheel: a ring of blades and a tail vane, the moon on their upper edges.
    cx, cy = x, top + 20
    flugel = []
    for k in range(12):
        a = math.radians(k * 30)
        x1, y1 = cx + 12 * math.cos(a), cy + 12 * math.sin(a)
        x2, y2 = cx + 38 * math.cos(a + 0.18), cy + 38 * math.sin(a + 0.18)
        x3, y3 = cx + 38 * math.cos(a - 0.1), cy + 38 * math.sin(a - 0.1)
        flugel.append(f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f} L{x3:.1f} {y3:.1f} Z"/>')
    s.append(f'<g fill="#8a86a8" stroke="{TINTE}" stroke-width="1.2" stroke-linejoin="round">' + "".join(flugel) + "</g>")
    s.append(f'<circle cx="{cx}" cy="{cy}" r="38" fill="none" stroke="#6a6690" stroke-width="2"/>'
             f'<circle cx="{cx}" cy="{cy}" r="7" fill="#4a4670" stroke="{TINTE}" stroke-width="1.5"/>'
             f'<path d="M{cx + 4} {cy} L{cx + 56} {cy - 4} L{cx + 62} {cy - 18} L{cx + 66} {cy + 8} L{cx + 56} {cy + 4} Z" '
             f'fill="#7a5a6e" stroke="{TINTE}" stroke-width="1.5" stroke-linejoin="round"/>'
             f'<path d="M{cx - 28} {cy - 24} A38 38 0 0 1 {cx + 8} {cy - 37}" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.35"/>')
    # A small red lamp at the top, as the mast lights of the city.
    s.append(f'<circle cx="{x}" cy="{top + 58}" r="3" fill="#ff8a8a"/><circle cx="{x}" cy="{top + 58}" r="10" fill="#ff8a8a" opacity="0.25" filter="url(#weich)"/>')
    add("".join(s))


def zaun(punkte, hoch=34, pfosten_alle=64):
    """A wooden rail fence along a polyline of ground points (posts on the line)."""
    s = []
    for (x0, y0), (x1, y1) in zip(punkte, punkte[1:]):
        laenge = math.hypot(x1 - x0, y1 - y0)
        n = max(1, round(laenge / pfosten_alle))
        for stufe, farbe in ((0.45, "#7a5a4a"), (0.85, "#8a6a5a")):
            s.append(f'<path d="M{x0} {y0 - hoch * stufe:.1f} L{x1} {y1 - hoch * stufe:.1f}" stroke="{TINTE}" stroke-width="7" stroke-linecap="round"/>'
                     f'<path d="M{x0} {y0 - hoch * stufe:.1f} L{x1} {y1 - hoch * stufe:.1f}" stroke="{farbe}" stroke-width="4" stroke-linecap="round"/>'
                     f'<path d="M{x0} {y0 - hoch * stufe - 1.5:.1f} L{x1} {y1 - hoch * stufe - 1.5:.1f}" stroke="#ffffff" stroke-width="1" opacity="0.18"/>')
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            s.append(f'<rect x="{x - 4:.1f}" y="{y - hoch - 6:.1f}" width="8" height="{hoch + 8}" rx="2.5" fill="#6a4a3e" stroke="{TINTE}" stroke-width="1.5"/>'
                     f'<rect x="{x - 3:.1f}" y="{y - hoch - 5:.1f}" width="2" height="{hoch + 4}" fill="#ffffff" opacity="0.15"/>')
    add("".join(s))


def baum(x, fuss, r):
    add(f'<ellipse cx="{x + r * 0.3:.0f}" cy="{fuss + 3}" rx="{r * 0.9:.0f}" ry="7" fill="url(#schatten)"/>'
        f'<path d="M{x - 7} {fuss} L{x - 4} {fuss - r * 1.4:.0f} H{x + 4} L{x + 7} {fuss} Z" fill="#3a2a3a" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<circle cx="{x}" cy="{fuss - r * 1.9:.0f}" r="{r}" fill="#174a44" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<circle cx="{x - r * 0.5:.0f}" cy="{fuss - r * 1.5:.0f}" r="{r * 0.62:.0f}" fill="#174a44" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<circle cx="{x + r * 0.55:.0f}" cy="{fuss - r * 1.45:.0f}" r="{r * 0.58:.0f}" fill="#174a44" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<circle cx="{x - r * 0.2:.0f}" cy="{fuss - r * 2.1:.0f}" r="{r * 0.55:.0f}" fill="#23675a"/>'
        f'<circle cx="{x - r * 0.35:.0f}" cy="{fuss - r * 2.3:.0f}" r="{r * 0.25:.0f}" fill="#3a8a70" opacity="0.7"/>')


# --- the stable -------------------------------------------------------------------------------

def stall():
    x0, x1 = 560, 900
    traufe, fuss = 300, 472
    cx = (x0 + x1) / 2
    add(T.weicher_schatten(cx + 40, fuss + 4, 220, 14))
    # A gambrel roof, dark shingles, the moon on its left slopes.
    dach = (f'M{x0 - 22} {traufe + 4} L{x0 + 18} {traufe - 62} L{cx} {traufe - 104} L{x1 - 18} {traufe - 62} L{x1 + 22} {traufe + 4} Z')
    add(f'<path d="{dach}" fill="#3a2a4a" stroke="{TINTE}" stroke-width="2.5" stroke-linejoin="round"/>')
    add(f'<clipPath id="stalldach"><path d="{dach}"/></clipPath>')
    add('<g clip-path="url(#stalldach)" stroke="#ffffff" stroke-width="1.3" opacity="0.1">'
        + "".join(f'<path d="M{x0 - 30} {y} H{x1 + 30}"/>' for y in range(traufe - 6, traufe - 110, -11)) + "</g>")
    add(f'<path d="M{x0 - 22} {traufe + 4} L{x0 + 18} {traufe - 62} L{cx} {traufe - 104}" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.22" stroke-linecap="round"/>')
    # Plank walls with the moon's light from the left.
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{fuss - traufe}" fill="#7a5646"/>')
    add(f'<g stroke="{TINTE}" stroke-width="1.4" opacity="0.45">'
        + "".join(f'<path d="M{x} {traufe + 2} V{fuss}"/>' for x in range(x0 + 17, x1, 17)) + "</g>")
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{fuss - traufe}" fill="url(#wandlicht)"/>')
    add(f'<rect x="{x0}" y="{fuss - 14}" width="{x1 - x0}" height="14" fill="{TINTE}" opacity="0.3"/>')
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{fuss - traufe}" fill="none" stroke="{TINTE}" stroke-width="2.5"/>')
    add(f'<rect x="{x0 - 22}" y="{traufe - 2}" width="{x1 - x0 + 44}" height="9" rx="3" fill="#3a2a4a" stroke="{TINTE}" stroke-width="2"/>')
    # The hayloft: a lit round-topped window with hay inside, and the hoist beam above it.
    add(f'<path d="M{cx - 34} {traufe + 4} V{traufe - 44} A34 34 0 0 1 {cx + 34} {traufe - 44} V{traufe + 4} Z" fill="#6a4a3e" stroke="{TINTE}" stroke-width="2"/>')
    add(f'<path d="M{cx - 24} {traufe - 2} V{traufe - 40} A24 24 0 0 1 {cx + 24} {traufe - 40} V{traufe - 2} Z" fill="#ffd66b" opacity="0.5" filter="url(#weich)"/>'
        f'<path d="M{cx - 24} {traufe - 2} V{traufe - 40} A24 24 0 0 1 {cx + 24} {traufe - 40} V{traufe - 2} Z" fill="url(#innen)"/>'
        f'<path d="M{cx - 24} {traufe - 2} Q{cx - 10} {traufe - 26} {cx + 6} {traufe - 14} Q{cx + 18} {traufe - 22} {cx + 24} {traufe - 2} Z" fill="#c8963e"/>'
        f'<path d="M{cx - 24} {traufe - 2} V{traufe - 40} A24 24 0 0 1 {cx + 24} {traufe - 40} V{traufe - 2} Z" fill="none" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{cx} {traufe - 64} V{traufe - 2}" stroke="#5a3e34" stroke-width="4"/>')
    add(f'<rect x="{cx - 6}" y="{traufe - 96}" width="12" height="28" rx="2" fill="#5a3e34" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<path d="M{cx} {traufe - 70} V{traufe - 54}" stroke="#c8c4e0" stroke-width="1.5"/>'
        f'<path d="M{cx - 5} {traufe - 54} Q{cx} {traufe - 48} {cx + 5} {traufe - 54}" fill="none" stroke="#c8c4e0" stroke-width="2"/>')
    # The big door, open: warm light inside, a stall rail and hay, the two wings folded back.
    tx0, tx1, toben = cx - 62, cx + 62, traufe + 50
    add(f'<rect x="{tx0 - 8}" y="{toben - 10}" width="{tx1 - tx0 + 16}" height="{fuss - toben + 10}" rx="3" fill="#5a3e34" stroke="{TINTE}" stroke-width="2"/>')
    add(T.lichtfenster(tx0, toben, tx1 - tx0, fuss - toben - 2))
    add(f'<path d="M{tx0} {fuss - 2} Q{tx0 + 30} {fuss - 34} {cx - 6} {fuss - 24} Q{cx + 20} {fuss - 40} {tx1} {fuss - 2} Z" fill="#c8963e"/>'
        f'<path d="M{tx0 + 10} {fuss - 20} l12 -10 M{cx + 8} {fuss - 28} l10 -6 M{cx + 30} {fuss - 16} l14 -8" stroke="#ffe6a0" stroke-width="2" stroke-linecap="round"/>'
        f'<path d="M{tx0} {toben + 44} H{tx1}" stroke="#8a5a3a" stroke-width="6"/>'
        f'<path d="M{tx0 + 30} {toben + 44} V{fuss - 10} M{tx1 - 30} {toben + 44} V{fuss - 10}" stroke="#8a5a3a" stroke-width="5"/>'
        f'<path d="M{tx0 + 14} {toben + 20} q10 -8 20 0 q10 -8 20 0" fill="none" stroke="#c89a60" stroke-width="2" opacity="0.8"/>')
    for sx, x_an in ((-1, tx0 - 8), (1, tx1 + 8)):
        # A door wing folded back against the wall, with its white cross brace.
        xa, xb = (x_an - 46, x_an) if sx < 0 else (x_an, x_an + 46)
        add(f'<rect x="{xa}" y="{toben - 6}" width="46" height="{fuss - toben + 4}" rx="2" fill="#8a5a4a" stroke="{TINTE}" stroke-width="2"/>'
            f'<path d="M{xa + 4} {toben - 2} L{xb - 4} {fuss - 6} M{xb - 4} {toben - 2} L{xa + 4} {fuss - 6}" stroke="#e8dcc8" stroke-width="4" opacity="0.85"/>'
            f'<rect x="{xa}" y="{toben - 6}" width="46" height="{fuss - toben + 4}" rx="2" fill="none" stroke="#e8dcc8" stroke-width="3" opacity="0.8"/>')
    # A lamp over the door and the light it spills out of the stable onto the path.
    add(f'<path d="M{tx0 + 10} {fuss} L{tx1 - 10} {fuss} L{tx1 + 40} {fuss + 60} L{tx0 - 40} {fuss + 60} Z" fill="url(#tor)" opacity="0.7"/>')
    add(f'<path d="M{cx} {toben - 26} V{toben - 16}" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{cx - 9} {toben - 16} H{cx + 9} L{cx + 6} {toben - 4} H{cx - 6} Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="1.5"/>')
    add(*T.lampenschein(cx, toben - 6, 40))
    add(f'<circle cx="{cx}" cy="{toben - 6}" r="4" fill="#fff3c4"/>')
    # Two small stable windows, one lit.
    for x, an in ((x0 + 26, True), (x1 - 56, False)):
        if an:
            add(T.lichtfenster(x, traufe + 40, 30, 26, 0.85))
        else:
            add(f'<rect x="{x}" y="{traufe + 40}" width="30" height="26" rx="3" fill="{UNLIT}"/>')
        add(f'<rect x="{x}" y="{traufe + 40}" width="30" height="26" rx="3" fill="none" stroke="{TINTE}" stroke-width="2"/>'
            f'<path d="M{x + 15} {traufe + 42} V{traufe + 64} M{x + 2} {traufe + 53} H{x + 28}" stroke="#3a3660" stroke-width="2.2"/>')
    # A horseshoe over the door, for luck.
    add(f'<path d="M{cx - 7} {toben - 34} A8 8 0 1 1 {cx + 7} {toben - 34}" fill="none" stroke="#c8c4e0" stroke-width="3" stroke-linecap="round" transform="rotate(180 {cx} {toben - 36})"/>')


# --- the hen house ----------------------------------------------------------------------------

def huehnerhaus():
    x0, x1 = 52, 238
    boden_y, traufe = 444, 372
    cx = (x0 + x1) / 2
    add(T.weicher_schatten(cx + 24, 506, 120, 10))
    # Stilts and a ladder ramp down to the yard on the right.
    for x in (x0 + 14, x1 - 14, cx):
        add(f'<rect x="{x - 5}" y="{boden_y}" width="10" height="{506 - boden_y}" rx="2" fill="#5a3e34" stroke="{TINTE}" stroke-width="1.5"/>')
    add(f'<path d="M{x1 - 24} {boden_y + 4} L{x1 + 44} 506" stroke="{TINTE}" stroke-width="14" stroke-linecap="round"/>'
        f'<path d="M{x1 - 24} {boden_y + 4} L{x1 + 44} 506" stroke="#8a6a5a" stroke-width="10" stroke-linecap="round"/>'
        + "".join(f'<path d="M{x1 - 20 + i * 12} {boden_y + 6 + i * 10.4:.1f} l-3 -5" stroke="{TINTE}" stroke-width="2.2"/>' for i in range(6)))
    # Walls and roof.
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{boden_y - traufe}" fill="#8a6a5a"/>')
    add(f'<g stroke="{TINTE}" stroke-width="1.2" opacity="0.4">'
        + "".join(f'<path d="M{x0 + 2} {y} H{x1 - 2}"/>' for y in range(traufe + 12, boden_y, 12)) + "</g>")
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{boden_y - traufe}" fill="url(#wandlicht)"/>')
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{boden_y - traufe}" fill="none" stroke="{TINTE}" stroke-width="2"/>')
    add(f'<path d="M{x0 - 16} {traufe + 4} L{cx} {traufe - 52} L{x1 + 16} {traufe + 4} Z" fill="#5a2e3e" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M{x0 - 16} {traufe + 4} L{cx} {traufe - 52}" stroke="#ffffff" stroke-width="2.5" opacity="0.22" stroke-linecap="round"/>'
        f'<rect x="{x0 - 16}" y="{traufe}" width="{x1 - x0 + 32}" height="7" rx="2" fill="#5a2e3e" stroke="{TINTE}" stroke-width="1.5"/>')
    # A lit round window under the gable and the hens' door with its sill.
    add(f'<circle cx="{cx}" cy="{traufe - 14}" r="13" fill="#ffd66b" opacity="0.6" filter="url(#weich)"/>'
        f'<circle cx="{cx}" cy="{traufe - 14}" r="12" fill="#ffd66b"/>'
        f'<circle cx="{cx}" cy="{traufe - 14}" r="12" fill="none" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{cx - 11} {traufe - 14} H{cx + 11} M{cx} {traufe - 25} V{traufe - 3}" stroke="#3a3660" stroke-width="2"/>')
    add(f'<path d="M{x1 - 48} {boden_y} V{boden_y - 40} A16 16 0 0 1 {x1 - 16} {boden_y - 40} V{boden_y} Z" fill="#ffc85a" opacity="0.9"/>'
        f'<path d="M{x1 - 48} {boden_y} V{boden_y - 40} A16 16 0 0 1 {x1 - 16} {boden_y - 40} V{boden_y} Z" fill="none" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="{x1 - 52}" y="{boden_y - 2}" width="40" height="6" rx="2" fill="#6a4a3e" stroke="{TINTE}" stroke-width="1.2"/>')
    add(T.lichtfenster(x0 + 22, traufe + 18, 30, 24, 0.8))
    add(f'<rect x="{x0 + 22}" y="{traufe + 18}" width="30" height="24" rx="3" fill="none" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{x0 + 37} {traufe + 20} V{traufe + 40}" stroke="#3a3660" stroke-width="2"/>')
    # A weathervane with a little cockerel on the ridge.
    add(f'<path d="M{cx} {traufe - 52} V{traufe - 80}" stroke="#8a86a8" stroke-width="2"/>'
        f'<path d="M{cx - 10} {traufe - 78} q4 -10 12 -8 q4 -6 8 0 l-4 4 q2 6 -6 8 Z" fill="#8a86a8" stroke="{TINTE}" stroke-width="1"/>')
    # Straw spilled under the house.
    add('<g stroke="#c8963e" stroke-width="2" stroke-linecap="round" opacity="0.7">'
        + "".join(f'<path d="M{zufall.uniform(60, 300):.0f} {zufall.uniform(500, 516):.0f} l{zufall.uniform(-9, 9):.0f} {zufall.uniform(-3, 2):.0f}"/>'
                  for _ in range(26)) + "</g>")


# --- props ------------------------------------------------------------------------------------

def heuballen(x, fuss, r):
    """A round bale lying on its side: the round face towards the viewer, the roll behind it."""
    add(T.weicher_schatten(x + r * 0.4, fuss + 2, r * 1.4, r * 0.22))
    add(f'<rect x="{x - r * 0.2:.1f}" y="{fuss - 2 * r:.1f}" width="{r * 1.1:.1f}" height="{2 * r:.1f}" rx="{r * 0.3:.1f}" fill="#a87a3a" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="{x - r * 0.2:.1f}" y="{fuss - 2 * r:.1f}" width="{r * 1.1:.1f}" height="{2 * r:.1f}" rx="{r * 0.3:.1f}" fill="url(#wandlicht)"/>')
    add(f'<circle cx="{x}" cy="{fuss - r}" r="{r}" fill="#d8a848" stroke="{TINTE}" stroke-width="2"/>')
    kreise = "".join(f'<circle cx="{x}" cy="{fuss - r}" r="{r * k:.1f}"/>' for k in (0.25, 0.5, 0.75))
    add(f'<g fill="none" stroke="#a87a3a" stroke-width="2" opacity="0.8">{kreise}</g>')
    add(f'<path d="M{x - r * 0.8:.1f} {fuss - r * 1.5:.1f} A{r} {r} 0 0 1 {x - r * 0.1:.1f} {fuss - r * 2 + 2:.1f}" fill="none" stroke="#fff3c4" stroke-width="3" opacity="0.5" stroke-linecap="round"/>')
    add(f'<g stroke="#e8c060" stroke-width="1.6" stroke-linecap="round">'
        + "".join(f'<path d="M{x + zufall.uniform(-r, r) * 0.8:.0f} {fuss - r + zufall.uniform(-r, r) * 0.8:.0f} l{zufall.uniform(-6, 6):.0f} {zufall.uniform(-3, 3):.0f}"/>'
                  for _ in range(10)) + "</g>")


def milchkannen(x, fuss):
    for i, dx in enumerate((0, 30, 16)):
        kx, ky = x + dx, fuss - (6 if i == 2 else 0)
        if i == 2:
            kx += 0
        add(T.weicher_schatten(kx + 6, ky + 2, 18, 4))
        add(f'<path d="M{kx - 12} {ky} V{ky - 30} Q{kx - 12} {ky - 38} {kx - 6} {ky - 42} V{ky - 50} H{kx + 6} V{ky - 42} '
            f'Q{kx + 12} {ky - 38} {kx + 12} {ky - 30} V{ky} Z" fill="#9aa4c4" stroke="{TINTE}" stroke-width="1.8" stroke-linejoin="round"/>'
            f'<path d="M{kx - 12} {ky} V{ky - 30} Q{kx - 12} {ky - 38} {kx - 6} {ky - 42} V{ky - 50} H{kx + 6} V{ky - 42} '
            f'Q{kx + 12} {ky - 38} {kx + 12} {ky - 30} V{ky} Z" fill="url(#wandlicht)"/>'
            f'<rect x="{kx - 8}" y="{ky - 54}" width="16" height="6" rx="2" fill="#7a84a8" stroke="{TINTE}" stroke-width="1.5"/>'
            f'<path d="M{kx - 12} {ky - 18} H{kx + 12}" stroke="{TINTE}" stroke-width="1.5" opacity="0.6"/>'
            f'<path d="M{kx - 9} {ky - 4} V{ky - 28}" stroke="#ffffff" stroke-width="2" opacity="0.4"/>')


def laterne(x, fuss, hoehe, boden_r):
    top = fuss - hoehe
    add(T.weicher_schatten(x + 8, fuss + 2, 14, 3))
    add(f'<rect x="{x - 3}" y="{top}" width="6" height="{hoehe}" rx="2" fill="#2e2a44" stroke="{TINTE}" stroke-width="1.2"/>'
        f'<path d="M{x} {top + 4} h16 v6" fill="none" stroke="#2e2a44" stroke-width="4" stroke-linecap="round"/>')
    add(*T.lampenschein(x + 16, top + 20, 54, fuss + 6, boden_r))
    add(f'<path d="M{x + 9} {top + 10} H{x + 23} L{x + 21} {top + 28} H{x + 11} Z" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<rect x="{x + 8}" y="{top + 8}" width="16" height="4" rx="1.5" fill="#2e2a44"/>'
        f'<circle cx="{x + 16}" cy="{top + 19}" r="3" fill="#fff3c4"/>')


def gluehwuermchen(n):
    s = []
    for _ in range(n):
        x, y = zufall.uniform(560, 1260), zufall.uniform(400, 560)
        s.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="5" fill="url(#glimm)" opacity="0.7"/><circle cx="{x:.0f}" cy="{y:.0f}" r="1.4" fill="#fff3c4"/>')
    add("<g>" + "".join(s) + "</g>")


def main():
    defs()
    himmel()
    huegel()
    boden()
    # Behind the buildings: grass on the far ground, the pump, trees and the paddock fence.
    grasbuesche([(250, 545, 392, 468), (905, 1280, 392, 440)], 26)
    windpumpe(1196, 424, 180)
    baum(1262, 420, 34)
    baum(472, 416, 30)
    zaun([(884, 470), (1010, 450), (1290, 440)])
    zaun([(884, 470), (868, 560)], hoch=30, pfosten_alle=46)
    stall()
    huehnerhaus()
    heuballen(24, 502, 20)
    milchkannen(588, 474)
    laterne(262, 508, 112, 110)
    laterne(880, 472, 92, 70)
    # The near ground: grass, flowers, grain, bales at the front right.
    grasbuesche([(0, 1280, 520, 715), (900, 1280, 470, 560), (300, 560, 480, 540)], 90)
    blumen(22)
    futterkoerner()
    heuballen(1224, 668, 40)
    heuballen(1148, 694, 30)
    gluehwuermchen(12)

    bild.schreibe(os.path.join(os.path.dirname(os.path.abspath(__file__)), "bilder", "ranch_hintergrund.svg"))

if __name__ == "__main__":
    main()
