#!/usr/bin/env python3
"""Writes bilder/farm_hintergrund.svg, the farm screen's background, 1280 x 720: a vegetable
garden at night. Far off the farmhouse, the red barn with its white cross door and the silo,
tomato and melon rows on the fields behind a fence; in front twelve raised beds on two rows,
each where the game plants its bed (back row feet at y 470, scale 0.72; front row at y 620),
a path between them and a lamp post on the right. Plants, the crate and visitors are drawn by
the game, so the beds stay empty here. Run from anywhere; art/render.sh renders it.
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

W, H = 1280, 720
TINTE = T.TINTE
HORIZONT = 318
FELD_VORNE = 420  # the fence at the front edge of the fields

HINTEN = [(200, 470), (380, 470), (560, 470), (740, 470), (920, 470), (1100, 470)]
VORNE = [(110, 620), (290, 620), (470, 620), (650, 620), (830, 620), (1010, 620)]

zufall = random.Random(13)
bild = T.Szene(W, H)
add = bild.add


def defs():
    add(T.defs(
        T.himmel(),
        T.boden(),
        T.verlauf("feld", (0, "#1a2a3e"), (1, "#22303c")),
        T.verlauf("weg", (0, "#4a3e4a"), (1, "#5a4a4e")),
        T.verlauf("erde", (0, "#2a1e24"), (1, "#3e2c2e")),
        T.verlauf("brett", (0, "#7a5a44"), (1, "#5a3e34")),
        T.WANDLICHT,
        T.verlauf("silo", (0, "#9a9ab8"), ("0.35", "#7e7ea0"), (1, "#4a4a6a"), richtung=(0, 0, 1, 0)),
        T.mondschein(),
        T.LAMPE,
        T.fleck("lichtfleck", "#ffd66b", "0.42"),
        T.fleck("schatten", "#04061a", "0.45"),
        T.WEICH))


def himmel():
    add(f'<rect width="{W}" height="{HORIZONT + 20}" fill="url(#himmel)"/>')
    add(T.sterne(zufall, 120, W, 58, 280, (250, 150), 80, 320, radien=(0.8, 1.0, 1.2, 1.5), ab=58))
    for x, y in [(520, 90), (760, 150), (1180, 110), (60, 230)]:
        add(T.funkelstern(x, y))
    add(*T.mond(250, 150, krater=((-9, -8, 6, 0.7), (10, 10, 4, 0.6), (7, -13, 3, 0.5))))
    # A thin cloud under the moon.
    add('<path d="M120 208 q30 -14 60 -4 q24 -12 52 0 q20 -6 34 6 q-70 10 -146 -2 Z" fill="#3d2c70" opacity="0.7"/>')


def huegel():
    add(f'<path d="M0 {HORIZONT} L0 276 Q120 250 260 268 T560 262 T860 272 T1120 256 T1280 266 L1280 {HORIZONT} Z" fill="#2a2758"/>')
    add(f'<path d="M0 {HORIZONT + 4} L0 298 Q180 282 380 296 T780 290 T1280 296 L1280 {HORIZONT + 4} Z" fill="#1e2a4a"/>')
    # Trees on the far ridge.
    for x, s in [(420, 1.0), (452, 0.8), (690, 1.1), (1230, 0.9), (1255, 0.7)]:
        y = 294
        add(f'<path d="M{x} {y} V{y - 10 * s}" stroke="#14203a" stroke-width="3"/>'
            f'<ellipse cx="{x}" cy="{y - 18 * s:.0f}" rx="{11 * s:.1f}" ry="{13 * s:.1f}" fill="#174a44" stroke="{TINTE}" stroke-width="1"/>'
            f'<ellipse cx="{x - 3 * s:.1f}" cy="{y - 22 * s:.0f}" rx="{5 * s:.1f}" ry="{6 * s:.1f}" fill="#23675a"/>')


def felder():
    add(f'<rect x="0" y="{HORIZONT}" width="{W}" height="{H - HORIZONT}" fill="url(#boden)"/>')
    add(f'<path d="M0 {HORIZONT + 6} H{W} V{FELD_VORNE} H0 Z" fill="url(#feld)"/>')
    # Rows across the fields, farther rows thinner: tomato rows with red dots on the left,
    # melon rows with pale round fruit on the right.
    for i, y in enumerate(range(HORIZONT + 18, FELD_VORNE - 6, 14)):
        t = (y - HORIZONT) / (FELD_VORNE - HORIZONT)
        dicke = 3 + 5 * t
        add(f'<path d="M0 {y} H{W}" stroke="#2a1e24" stroke-width="{dicke * 0.7:.1f}" opacity="0.8"/>')
        blatt = []
        fruechte = []
        x = zufall.uniform(0, 12)
        while x < W:
            links = x < 560
            if 300 < x < 1160 and y < 352:  # behind the barn and the house: hidden anyway
                pass
            r = dicke * (0.9 if links else 1.2)
            blatt.append(f'<ellipse cx="{x:.0f}" cy="{y - r * 0.6:.1f}" rx="{r:.1f}" ry="{r * 0.8:.1f}"/>')
            if links and zufall.random() < 0.55:
                fruechte.append(f'<circle cx="{x + zufall.uniform(-r, r) * 0.6:.1f}" cy="{y - r * 0.5:.1f}" r="{0.6 + 0.9 * t:.1f}" fill="#ff6a4a"/>')
            elif not links and zufall.random() < 0.25:
                fruechte.append(f'<ellipse cx="{x:.1f}" cy="{y - 0.6:.1f}" rx="{1.4 + 2 * t:.1f}" ry="{1 + 1.4 * t:.1f}" fill="#8fb86a"/>')
            x += dicke * (2.2 if links else 3.0) + zufall.uniform(0, 3)
        add(f'<g fill="{"#1f5a44" if i % 2 else "#1c503f"}">{"".join(blatt)}</g><g opacity="0.85">{"".join(fruechte)}</g>')
    # A lighter band of tomato rows: stakes in a line.
    add('<g stroke="#6a5a4a" stroke-width="1.4" opacity="0.7">' +
        "".join(f'<path d="M{x} {FELD_VORNE - 24} v-12"/>' for x in range(20, 540, 26)) + "</g>")


def bauernhaus():
    # The farmhouse at the left, warm windows and a porch lamp.
    x0, x1, fuss = 40, 250, 352
    add(f'<ellipse cx="{(x0 + x1) / 2 + 16}" cy="{fuss + 4}" rx="{(x1 - x0) * 0.62:.0f}" ry="10" fill="url(#schatten)"/>')
    add(f'<rect x="{x1 - 44}" y="{fuss - 150}" width="18" height="40" rx="2" fill="#6a5a8e" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<rect x="{x1 - 47}" y="{fuss - 154}" width="24" height="7" rx="2" fill="#3a2a4a" stroke="{TINTE}" stroke-width="1.2"/>')
    add(f'<path d="M{x0 - 12} {fuss - 86} L{(x0 + x1) / 2} {fuss - 160} L{x1 + 12} {fuss - 86} Z" fill="#3a2a4a" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>')
    add(f'<g stroke="#ffffff" stroke-width="1.2" opacity="0.1">' +
        "".join(f'<path d="M{x0 - 12 + (fuss - 86 - y) * 1.4:.0f} {y} H{x1 + 12 - (fuss - 86 - y) * 1.4:.0f}"/>' for y in range(fuss - 96, fuss - 150, -10)) + '</g>')
    add(f'<rect x="{x0}" y="{fuss - 88}" width="{x1 - x0}" height="88" rx="2" fill="#6a5a8e"/>'
        f'<rect x="{x0}" y="{fuss - 88}" width="{x1 - x0}" height="88" rx="2" fill="url(#wandlicht)"/>'
        f'<rect x="{x0}" y="{fuss - 12}" width="{x1 - x0}" height="12" fill="{TINTE}" opacity="0.28"/>'
        f'<rect x="{x0}" y="{fuss - 88}" width="{x1 - x0}" height="88" rx="2" fill="none" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{x0 + 2} {fuss - 84} V{fuss - 2}" stroke="#ffffff" stroke-width="2" opacity="0.2"/>')
    for x, an in [(58, True), (104, False), (196, True)]:
        y = fuss - 70
        if an:
            add(f'<rect x="{x - 1}" y="{y - 1}" width="30" height="32" rx="3" fill="#ffd66b" opacity="0.6" filter="url(#weich)"/>'
                f'<rect x="{x}" y="{y}" width="28" height="30" rx="3" fill="#ffd66b"/>'
                f'<path d="M{x} {y} h9 Q{x + 3} {y + 15} {x + 2} {y + 30} H{x} Z M{x + 28} {y} h-9 Q{x + 25} {y + 15} {x + 26} {y + 30} H{x + 28} Z" fill="#c4784a" opacity="0.75"/>')
        else:
            add(f'<rect x="{x}" y="{y}" width="28" height="30" rx="3" fill="#2a2d5c"/>'
                f'<path d="M{x + 4} {y + 14} L{x + 13} {y + 4}" stroke="#ffffff" stroke-width="2" opacity="0.22" stroke-linecap="round"/>')
        add(f'<rect x="{x}" y="{y}" width="28" height="30" rx="3" fill="none" stroke="{TINTE}" stroke-width="2"/>'
            f'<path d="M{x + 14} {y + 2} V{y + 28} M{x + 2} {y + 13} H{x + 26}" stroke="#3a3660" stroke-width="2"/>'
            f'<rect x="{x - 3}" y="{y + 30}" width="34" height="4" rx="2" fill="#8a86a8" stroke="{TINTE}" stroke-width="1"/>')
    # Porch: roof on two posts, the door and its lamp.
    add(f'<rect x="136" y="{fuss - 62}" width="34" height="62" rx="3" fill="#3a2a4a" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="141" y="{fuss - 56}" width="24" height="20" rx="2" fill="#ffd66b" opacity="0.85"/>'
        f'<circle cx="163" cy="{fuss - 28}" r="2.2" fill="#ffd66b"/>')
    add(f'<path d="M122 {fuss - 70} H184 L192 {fuss - 58} H114 Z" fill="#5a2e3e" stroke="{TINTE}" stroke-width="1.5" stroke-linejoin="round"/>'
        f'<path d="M118 {fuss - 58} V{fuss}" stroke="#8a6a5a" stroke-width="4"/><path d="M188 {fuss - 58} V{fuss}" stroke="#8a6a5a" stroke-width="4"/>')
    lampe(153, fuss - 80, 44)


def lampe(x, y, r):
    add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#lampe)"/><circle cx="{x}" cy="{y}" r="3.2" fill="#fff3c4"/>')


def scheune():
    # The red barn with its white cross door, a hay loft and a lamp over the door.
    x0, x1, fuss = 860, 1060, 356
    cx = (x0 + x1) / 2
    add(f'<ellipse cx="{cx + 20}" cy="{fuss + 5}" rx="130" ry="12" fill="url(#schatten)"/>')
    dach = f'M{x0 - 14} {fuss - 96} L{x0 + 30} {fuss - 150} L{cx} {fuss - 172} L{x1 - 30} {fuss - 150} L{x1 + 14} {fuss - 96} Z'
    add(f'<path d="{dach}" fill="#5a2e3e" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M{x0 - 8} {fuss - 100} L{x0 + 32} {fuss - 148} L{cx} {fuss - 168}" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.25" stroke-linecap="round"/>')
    add(f'<path d="M{x0} {fuss} V{fuss - 100} L{x0 + 34} {fuss - 142} L{cx} {fuss - 162} L{x1 - 34} {fuss - 142} L{x1} {fuss - 100} V{fuss} Z" fill="#a0443e"/>')
    bretter = "".join(f'<path d="M{x} {fuss - 2} V{fuss - 160}"/>' for x in range(x0 + 12, x1, 14))
    add(f'<g stroke="#7a2e30" stroke-width="1.6" opacity="0.7" clip-path="url(#scheunenwand)">{bretter}</g>')
    add(f'<clipPath id="scheunenwand"><path d="M{x0} {fuss} V{fuss - 100} L{x0 + 34} {fuss - 142} L{cx} {fuss - 162} L{x1 - 34} {fuss - 142} L{x1} {fuss - 100} V{fuss} Z"/></clipPath>')
    add(f'<path d="M{x0} {fuss} V{fuss - 100} L{x0 + 34} {fuss - 142} L{cx} {fuss - 162} L{x1 - 34} {fuss - 142} L{x1} {fuss - 100} V{fuss} Z" fill="url(#wandlicht)" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>')
    # White trim on the gable.
    add(f'<path d="M{x0 + 4} {fuss - 98} L{x0 + 36} {fuss - 138} L{cx} {fuss - 157} L{x1 - 36} {fuss - 138} L{x1 - 4} {fuss - 98}" fill="none" stroke="#e8e4f4" stroke-width="4" stroke-linejoin="round" opacity="0.9"/>')
    # Hay loft with a warm light and hay inside.
    add(f'<rect x="{cx - 22}" y="{fuss - 136}" width="44" height="34" rx="3" fill="#ffd66b" opacity="0.55" filter="url(#weich)"/>'
        f'<rect x="{cx - 20}" y="{fuss - 134}" width="40" height="30" rx="3" fill="#e8b45a"/>'
        f'<path d="M{cx - 20} {fuss - 112} q10 -10 20 -4 q10 -8 20 2 V{fuss - 104} H{cx - 20} Z" fill="#c89a3a"/>'
        f'<rect x="{cx - 20}" y="{fuss - 134}" width="40" height="30" rx="3" fill="none" stroke="#e8e4f4" stroke-width="3"/>')
    # The big door: white frame and cross.
    dx0, dx1, dy = cx - 46, cx + 46, fuss - 80
    add(f'<rect x="{dx0}" y="{dy}" width="{dx1 - dx0}" height="80" fill="#7a2e30" stroke="{TINTE}" stroke-width="2"/>'
        f'<g stroke="#e8e4f4" stroke-width="5" stroke-linecap="round">'
        f'<rect x="{dx0 + 3}" y="{dy + 3}" width="{dx1 - dx0 - 6}" height="74" fill="none"/>'
        f'<path d="M{cx} {dy + 3} V{fuss - 2}"/>'
        f'<path d="M{dx0 + 4} {dy + 4} L{cx - 2} {fuss - 4} M{cx - 2} {dy + 4} L{dx0 + 4} {fuss - 4}"/>'
        f'<path d="M{cx + 2} {dy + 4} L{dx1 - 4} {fuss - 4} M{dx1 - 4} {dy + 4} L{cx + 2} {fuss - 4}"/></g>')
    add(f'<path d="M{cx - 8} {dy - 12} h16 l-3 6 h-10 Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="1"/>')
    lampe(cx, dy - 4, 52)
    # Small side window.
    add(f'<rect x="{x0 + 18}" y="{fuss - 66}" width="24" height="22" rx="2" fill="#2a2d5c" stroke="#e8e4f4" stroke-width="3"/>'
        f'<rect x="{x1 - 42}" y="{fuss - 66}" width="24" height="22" rx="2" fill="#ffd66b" stroke="#e8e4f4" stroke-width="3"/>')


def silo():
    x0, x1, fuss = 1080, 1140, 358
    cx = (x0 + x1) / 2
    add(f'<ellipse cx="{cx + 12}" cy="{fuss + 4}" rx="44" ry="8" fill="url(#schatten)"/>')
    add(f'<rect x="{x0}" y="{fuss - 180}" width="{x1 - x0}" height="180" fill="url(#silo)" stroke="{TINTE}" stroke-width="2"/>')
    add(f'<g stroke="#3a3a5a" stroke-width="1.5" opacity="0.6">' +
        "".join(f'<path d="M{x0 + 1} {y} H{x1 - 1}"/>' for y in range(fuss - 160, fuss, 22)) + '</g>')
    add(f'<path d="M{x0 - 3} {fuss - 180} Q{cx} {fuss - 226} {x1 + 3} {fuss - 180} Z" fill="#5a2e3e" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{x0 + 6} {fuss - 186} Q{cx - 8} {fuss - 214} {cx + 4} {fuss - 208}" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.3" stroke-linecap="round"/>')
    # Ladder on its moon side and a red light on top.
    add(f'<g stroke="#c8c8e0" stroke-width="1.4" opacity="0.7"><path d="M{x0 + 8} {fuss} V{fuss - 176} M{x0 + 18} {fuss} V{fuss - 176}"/>' +
        "".join(f'<path d="M{x0 + 8} {y} H{x0 + 18}"/>' for y in range(fuss - 8, fuss - 176, -10)) + '</g>')
    add(f'<circle cx="{cx}" cy="{fuss - 208}" r="8" fill="#ff8a8a" opacity="0.35" filter="url(#weich)"/><circle cx="{cx}" cy="{fuss - 208}" r="2.6" fill="#ff8a8a"/>')


def zaun():
    # A low wooden fence along the front of the fields, gate in the middle.
    y = FELD_VORNE
    add(f'<path d="M0 {y - 14} H{W}" stroke="#5a4a44" stroke-width="4"/><path d="M0 {y - 26} H{W}" stroke="#5a4a44" stroke-width="4"/>'
        f'<path d="M0 {y - 27} H{W}" stroke="#ffffff" stroke-width="1" opacity="0.15"/>')
    pfosten = "".join(f'<rect x="{x - 3}" y="{y - 34}" width="7" height="34" rx="2"/>' for x in range(8, W, 46))
    add(f'<g fill="#6a5a4e" stroke="{TINTE}" stroke-width="1">{pfosten}</g>')
    # A string of small lights along the fence.
    kette = "M0 " + f"{y - 36} " + " ".join(f"Q{x + 23} {y - 28} {x + 46} {y - 36}" for x in range(0, W, 46))
    add(f'<path d="{kette}" fill="none" stroke="#2a2640" stroke-width="1.2"/>')
    farben = ["#ffd66b", "#ff8a8a", "#ffd66b", "#8fe07f", "#ffb08a"]
    add("".join(f'<circle cx="{x + 23}" cy="{y - 31}" r="5" fill="{farben[(x // 46) % 5]}" opacity="0.3" filter="url(#weich)"/>'
                f'<circle cx="{x + 23}" cy="{y - 31}" r="2" fill="{farben[(x // 46) % 5]}"/>' for x in range(0, W, 46)))


def weg():
    # The path between the rows and the front ground.
    add(f'<path d="M0 {FELD_VORNE + 4} H{W} V{H} H0 Z" fill="url(#boden)"/>')
    add(f'<path d="M0 520 Q320 512 640 516 T1280 518 V552 Q960 546 640 550 T0 554 Z" fill="url(#weg)"/>')
    add(f'<path d="M0 520 Q320 512 640 516 T1280 518" fill="none" stroke="#6a5a5e" stroke-width="2" opacity="0.6"/>')
    steine = "".join(f'<ellipse cx="{zufall.uniform(0, W):.0f}" cy="{zufall.uniform(524, 548):.0f}" rx="{zufall.uniform(2, 5):.1f}" ry="{zufall.uniform(1, 2.5):.1f}"/>' for _ in range(70))
    add(f'<g fill="#7a6a6e" opacity="0.5">{steine}</g>')
    # Grass tufts on the ground, more in front.
    halme = []
    for _ in range(150):
        x, y = zufall.uniform(0, W), zufall.choice([zufall.uniform(430, 512), zufall.uniform(560, 716)])
        s = 0.6 + (y - 430) / 300
        halme.append(f'<path d="M{x:.0f} {y:.0f} l{-3 * s:.1f} {-8 * s:.1f} M{x:.0f} {y:.0f} l{1 * s:.1f} {-10 * s:.1f} M{x:.0f} {y:.0f} l{4 * s:.1f} {-7 * s:.1f}"/>')
    add(f'<g stroke="#2c5e4c" stroke-width="1.6" stroke-linecap="round" opacity="0.8">{"".join(halme)}</g>')


def beet(x, y, k):
    # A raised bed: dark soil in furrows on top, a front board lit from the upper left, and its
    # shadow down and to the right.
    b, t = 80 * k, 24 * k  # half width, depth of the soil surface
    brett = 16 * k
    add(f'<ellipse cx="{x + 10 * k:.1f}" cy="{y + brett + 6 * k:.1f}" rx="{b + 14 * k:.1f}" ry="{12 * k:.1f}" fill="url(#schatten)"/>')
    # Side boards in perspective, then the soil.
    add(f'<path d="M{x - b:.1f} {y - t:.1f} L{x - b - 6 * k:.1f} {y + brett:.1f} H{x + b + 6 * k:.1f} L{x + b:.1f} {y - t:.1f} Z" fill="#4a342e" stroke="{TINTE}" stroke-width="1.2" stroke-linejoin="round"/>')
    add(f'<path d="M{x - b:.1f} {y - t:.1f} H{x + b:.1f} L{x + b + 4 * k:.1f} {y + 4 * k:.1f} H{x - b - 4 * k:.1f} Z" fill="url(#erde)"/>')
    for i in range(1, 4):
        fy = y - t + i * (t + 4 * k) / 4
        add(f'<path d="M{x - b + 8 * k:.1f} {fy:.1f} Q{x:.1f} {fy - 3 * k:.1f} {x + b - 8 * k:.1f} {fy:.1f}" fill="none" stroke="#1e151a" stroke-width="{2.4 * k:.1f}" stroke-linecap="round" opacity="0.8"/>'
            f'<path d="M{x - b + 10 * k:.1f} {fy - 2.2 * k:.1f} Q{x:.1f} {fy - 5 * k:.1f} {x + b - 10 * k:.1f} {fy - 2.2 * k:.1f}" fill="none" stroke="#5a4440" stroke-width="{1.2 * k:.1f}" stroke-linecap="round" opacity="0.6"/>')
    # Crumbs of soil.
    add("".join(f'<circle cx="{x + zufall.uniform(-b + 6, b - 6) * 1:.1f}" cy="{y - t + zufall.uniform(2, t + 2):.1f}" r="{zufall.uniform(0.8, 1.6) * k:.1f}" fill="#5a4440" opacity="0.7"/>' for _ in range(10)))
    # The front board with planks and corner posts.
    add(f'<rect x="{x - b - 4 * k:.1f}" y="{y + 4 * k:.1f}" width="{2 * b + 8 * k:.1f}" height="{brett:.1f}" rx="{2 * k:.1f}" fill="url(#brett)" stroke="{TINTE}" stroke-width="1.4"/>'
        f'<path d="M{x - b:.1f} {y + 5.5 * k:.1f} H{x + b:.1f}" stroke="#ffffff" stroke-width="{1.4 * k:.1f}" opacity="0.22"/>'
        f'<path d="M{x - b - 3 * k:.1f} {y + 12 * k:.1f} H{x + b + 3 * k:.1f}" stroke="#3e2a26" stroke-width="{1.2 * k:.1f}" opacity="0.8"/>')
    for px in (x - b - 4 * k, x + b + 4 * k - 7 * k):
        add(f'<rect x="{px:.1f}" y="{y + 1 * k:.1f}" width="{7 * k:.1f}" height="{brett + 5 * k:.1f}" rx="{2 * k:.1f}" fill="#6a4a3a" stroke="{TINTE}" stroke-width="1.2"/>')
    # Nail heads.
    add("".join(f'<circle cx="{nx:.1f}" cy="{y + 12 * k:.1f}" r="{1.1 * k:.1f}" fill="#c8c0b0" opacity="0.6"/>' for nx in (x - b * 0.5, x + b * 0.5)))


def lampenpfahl(x, fuss, h):
    add(f'<ellipse cx="{x}" cy="{fuss + 6}" rx="90" ry="22" fill="url(#lichtfleck)"/>')
    add(f'<ellipse cx="{x + 8}" cy="{fuss + 2}" rx="14" ry="4" fill="#04061a" opacity="0.4"/>')
    add(f'<rect x="{x - 4}" y="{fuss - h}" width="8" height="{h}" rx="3" fill="#5a4a44" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<path d="M{x - 2} {fuss - h + 4} V{fuss - 4}" stroke="#ffffff" stroke-width="1.5" opacity="0.25"/>')
    add(f'<path d="M{x} {fuss - h + 6} h-26" stroke="#5a4a44" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M{x - 26} {fuss - h + 6} v8" stroke="#2a2640" stroke-width="2"/>')
    lx, ly = x - 26, fuss - h + 22
    add(f'<circle cx="{lx}" cy="{ly}" r="70" fill="url(#lampe)"/>')
    add(f'<path d="M{lx - 9} {ly - 8} h18 l-3 14 h-12 Z" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.5" stroke-linejoin="round"/>'
        f'<path d="M{lx - 11} {ly - 10} h22 l-4 -6 h-14 Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="1.2"/>'
        f'<circle cx="{lx}" cy="{ly - 1}" r="3" fill="#fff3c4"/>')
    # Its light on the ground where the lamp hangs.
    add(f'<ellipse cx="{lx}" cy="{fuss + 4}" rx="80" ry="18" fill="#ffd66b" opacity="0.12"/>')


def geraete():
    # A watering can and a rake by the path, a wheelbarrow at the left edge.
    x, y = 1216, 548
    add(f'<ellipse cx="{x + 6}" cy="{y + 4}" rx="26" ry="5" fill="#04061a" opacity="0.4"/>'
        f'<path d="M{x - 18} {y} V{y - 26} Q{x - 18} {y - 32} {x - 10} {y - 32} H{x + 10} Q{x + 18} {y - 32} {x + 18} {y - 26} V{y} Z" fill="#4a7a7a" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<path d="M{x + 18} {y - 22} L{x + 38} {y - 38}" stroke="#4a7a7a" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M{x + 18} {y - 22} L{x + 38} {y - 38}" stroke="{TINTE}" stroke-width="1" opacity="0.5"/>'
        f'<ellipse cx="{x + 40}" cy="{y - 40}" rx="5" ry="3" fill="#7fe0ff" opacity="0.8" transform="rotate(-40 {x + 40} {y - 40})"/>'
        f'<path d="M{x - 12} {y - 32} Q{x} {y - 48} {x + 12} {y - 32}" fill="none" stroke="#3a6a6a" stroke-width="3"/>'
        f'<path d="M{x - 14} {y - 26} V{y - 4}" stroke="#ffffff" stroke-width="2" opacity="0.25"/>')
    add(f'<path d="M{1262} {y + 70} L{1226} {y - 10}" stroke="#8a6a5a" stroke-width="3.5" stroke-linecap="round"/>'
        f'<path d="M{1212} {y - 4} L{1244} {y - 18}" stroke="#6a6a8a" stroke-width="4" stroke-linecap="round"/>')
    # Hay bale left of the back row.
    hx, hy = 62, 462
    add(f'<ellipse cx="{hx + 8}" cy="{hy + 4}" rx="40" ry="7" fill="#04061a" opacity="0.35"/>'
        f'<rect x="{hx - 34}" y="{hy - 40}" width="68" height="42" rx="10" fill="#b08a4a" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<path d="M{hx - 30} {hy - 28} H{hx + 30} M{hx - 30} {hy - 14} H{hx + 30}" stroke="#8a6a3a" stroke-width="2"/>'
        f'<path d="M{hx - 28} {hy - 36} H{hx + 20}" stroke="#ffffff" stroke-width="2" opacity="0.25"/>'
        f'<path d="M{hx - 10} {hy - 40} V{hy + 2} M{hx + 12} {hy - 40} V{hy + 2}" stroke="#6a4a2a" stroke-width="2.5"/>')


def gluehwuermchen():
    # Fireflies over the fields and between the beds: a few warm dots, softly blurred.
    punkte = []
    for _ in range(26):
        x, y = zufall.uniform(20, W - 20), zufall.uniform(340, 600)
        r = zufall.uniform(1.2, 2.2)
        punkte.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r * 3:.1f}" fill="#e8ff9a" opacity="0.22" filter="url(#weich)"/>'
                      f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#f4ffc4" opacity="0.85"/>')
    add("".join(punkte))


def vordergrund():
    # The near edge darker, with a few pale flowers in the grass.
    add(f'<rect x="0" y="660" width="{W}" height="60" fill="#0a1030" opacity="0.25"/>')
    blumen = []
    for _ in range(22):
        x, y = zufall.uniform(0, W), zufall.uniform(652, 712)
        c = zufall.choice(["#c9a8ff", "#fff3c4", "#ffb08a"])
        blumen.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="2.4" fill="{c}" opacity="0.8"/><circle cx="{x:.0f}" cy="{y:.0f}" r="0.9" fill="#ffd66b"/>')
    add("".join(blumen))


def main():
    hier = os.path.dirname(os.path.abspath(__file__))
    defs()
    himmel()
    huegel()
    felder()
    bauernhaus()
    scheune()
    silo()
    zaun()
    weg()
    geraete()
    vordergrund()
    for x, y in HINTEN:
        beet(x, y, 0.72)
    lampenpfahl(1236, 640, 190)
    for x, y in VORNE:
        beet(x, y, 1.0)
    gluehwuermchen()
    T.schreibe(os.path.join(hier, "bilder", "farm_hintergrund.svg"), T.svg_text(W, H, "\n".join(bild.teile)))

if __name__ == "__main__":
    main()
