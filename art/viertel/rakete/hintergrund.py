#!/usr/bin/env python3
"""Writes bilder/rakete_hintergrund.svg, the rocket base at night, 1280 x 720.

The pad's centre (where the game stands the rocket) is at (474, 618): a round concrete pad
with a dashed yellow ring and a flame trench, the lattice gantry left of it, floodlight masts
throwing violet beams at the rocket. The blockhouse with lit windows and the fuel tanks stand
on the land at the left; the sea takes the right, where the game puts the landing ship at
(1060, 704). The upper left (status box) and the strip above the sea (course bar, altimeter)
stay calm, dark sky. Run it from anywhere; art/render.sh renders the SVG.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))
W, H = 1280, 720
HORIZONT = 468
RAMPE_X, RAMPE_Y = 474, 618
TINTE = T.TINTE
MOND = (226, 322)   # upper left, below the status box and clear of the rising rocket
zufall = random.Random(16)
bild = T.Szene(W, H)
add = bild.add


def kueste_x(y):
    # The shore runs from the horizon down to the bottom, leaning right.
    return 716 + (y - HORIZONT) * 0.52


def defs():
    add(T.defs(
        T.himmel(),
        T.meer((0, "0.3", "0.7", 1)),
        T.boden("0.5"),
        T.WANDLICHT,
        T.verlauf("beton", (0, "#5a5680"), (1, "#3d4266")),
        T.mondschein(),
        T.LAMPE,
        T.glut("violett", "#f4eaff", "#c9a8ff"),
        T.ROTLICHT,
        T.rund("padlicht", (0, "#c9a8ff", "0.32"), (1, "#c9a8ff", 0), lage=' cx="0.5" cy="0.5" r="0.5"'),
        T.verlauf("strahl_l", (0, "#e4d4ff", "0.45"), (1, "#c9a8ff", 0), richtung=(0, 0, 1, 0)),
        T.verlauf("strahl_r", (0, "#e4d4ff", "0.45"), (1, "#c9a8ff", 0), richtung=(1, 0, 0, 0)),
        T.verlauf("tank", (0, "#e8e4f4"), ("0.5", "#a9a4c8"), (1, "#5e5a86"), richtung=(0, 0, 1, 1)),
        T.WEICH,
        T.weicher(6)))


def himmel():
    add(f'<rect width="{W}" height="{HORIZONT + 2}" fill="url(#himmel)"/>')
    add(T.sterne(zufall, 170, W, 4, 420, MOND, 70, 560, radien=(0.7, 0.9, 1.1, 1.4, 1.7)))
    for x, y in [(330, 80), (880, 58), (1010, 250), (1230, 40), (150, 300), (760, 300)]:
        add(T.funkelstern(x, y))
    # A satellite crossing high up, a reminder of what the base is for.
    add('<g opacity="0.8"><path d="M1080 96 l-34 10" stroke="#ffffff" stroke-width="1.2" stroke-dasharray="2 5" opacity="0.5"/>'
        '<rect x="1080" y="92" width="6" height="6" fill="#e8e4f4"/><rect x="1072" y="93.5" width="7" height="3" fill="#7fe0ff"/>'
        '<rect x="1087" y="93.5" width="7" height="3" fill="#7fe0ff"/></g>')
    add(*T.mond(*MOND, r=28, krater=((-9, -8, 6, 0.7), (10, 10, 4, 0.6), (6, -14, 3, 0.5))))

def ferne():
    # Far hills with the city's lights at the left, a headland with a lighthouse far out at sea.
    add(f'<path d="M0 {HORIZONT} L0 418 Q90 392 190 408 T400 400 T610 420 T760 438 L800 {HORIZONT} Z" fill="#2a2758"/>')
    lichter = []
    for _ in range(46):
        x = zufall.uniform(20, 560)
        y = zufall.uniform(424, 458)
        c = zufall.choice(["#ffd66b", "#ffd66b", "#ffc85a", "#fff3c4", "#7fe0ff"])
        lichter.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{zufall.choice([1.1, 1.4, 1.8])}" fill="{c}" opacity="{zufall.uniform(0.5, 0.9):.2f}"/>')
    add("<g>" + "".join(lichter) + "</g>")
    add(f'<path d="M0 {HORIZONT} L0 440 Q120 428 260 438 T520 444 T760 452 L790 {HORIZONT} Z" fill="#1e2a4a"/>')
    add(f'<rect x="700" y="{HORIZONT}" width="{W - 700}" height="{H - HORIZONT}" fill="url(#meer)"/>')
    add(f'<path d="M1150 {HORIZONT} Q1190 448 1232 452 Q1262 456 1280 450 L1280 {HORIZONT} Z" fill="#1e2a4a"/>')
    add('<path d="M1214 432 L1120 420 L1120 444 Z" fill="#fff3c4" opacity="0.12"/>'
        '<rect x="1210" y="430" width="8" height="22" rx="2" fill="#e8e4f4"/><rect x="1210" y="437" width="8" height="4" fill="#ff8a8a"/>'
        '<circle cx="1214" cy="430" r="8" fill="url(#lampe)"/><circle cx="1214" cy="430" r="2.4" fill="#fff3c4"/>')


def meer():
    wellen = []
    for _ in range(90):
        y = zufall.uniform(HORIZONT + 6, H - 6)
        x = zufall.uniform(kueste_x(y) + 20, W)
        b = zufall.uniform(12, 34) * (0.6 + (y - HORIZONT) / 400)
        wellen.append(f'<path d="M{x:.0f} {y:.0f} q{b / 2:.0f} -4 {b:.0f} 0"/>')
    add(T.wellen(wellen))
    # A support boat far out and a buoy with its red lamp.
    add('<g><path d="M940 448 h46 l-6 9 h-34 Z" fill="#1e2a4a"/><rect x="952" y="438" width="16" height="10" rx="2" fill="#2e2a52"/>'
        '<rect x="955" y="441" width="4" height="4" fill="#ffd66b"/><rect x="961" y="441" width="4" height="4" fill="#ffd66b"/>'
        '<circle cx="986" cy="452" r="6" fill="url(#rot)"/></g>')
    add(f'<g><path d="M1176 560 l-8 22 h16 Z" fill="#ff8a8a" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<ellipse cx="1176" cy="584" rx="13" ry="4" fill="#3d4266" stroke="{TINTE}" stroke-width="1.5"/>'
        '<circle cx="1176" cy="556" r="14" fill="url(#rot)"/><circle cx="1176" cy="556" r="2.5" fill="#ffe0e0"/></g>')


def land():
    # Ground on the left down to the shore, a rock-and-sand edge, a quay with bollards.
    ufer = " ".join(f"L{kueste_x(y) + 6 * math.sin(y / 13):.0f} {y}" for y in range(HORIZONT, H + 1, 12))
    add(f'<path d="M0 {HORIZONT} L{kueste_x(HORIZONT):.0f} {HORIZONT} {ufer} L0 {H} Z" fill="url(#boden)"/>')
    sand = " ".join(f"L{kueste_x(y) + 6 * math.sin(y / 13):.0f} {y}" for y in range(HORIZONT, H + 1, 12))
    sand_zurueck = " ".join(f"L{kueste_x(y) - 26 - 8 * math.sin(y / 21):.0f} {y}" for y in range(H, HORIZONT - 1, -12))
    add(f'<path d="M{kueste_x(HORIZONT):.0f} {HORIZONT} {sand} {sand_zurueck} Z" fill="#7a6a74" opacity="0.85"/>')
    add('<g stroke="#bff3ff" stroke-width="2" stroke-linecap="round" fill="none" opacity="0.5">' + "".join(
        f'<path d="M{kueste_x(y) + 8:.0f} {y} q10 -3 20 0"/>' for y in range(HORIZONT + 20, H, 34)) + "</g>")
    steine = []
    for _ in range(22):
        y = zufall.uniform(HORIZONT + 30, H - 4)
        x = kueste_x(y) - zufall.uniform(4, 30)
        r = zufall.uniform(4, 9) * (0.6 + (y - HORIZONT) / 300)
        steine.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{r * 1.4:.1f}" ry="{r:.1f}" fill="#4a4670" stroke="{TINTE}" stroke-width="1"/>'
                      f'<path d="M{x - r:.0f} {y - r * 0.3:.0f} q{r * 0.6:.0f} -{r * 0.6:.0f} {r * 1.3:.0f} -{r * 0.5:.0f}" stroke="#ffffff" stroke-width="1.2" opacity="0.3" fill="none"/>')
    add("<g>" + "".join(steine) + "</g>")


def strasse():
    # A service road from the bottom left to the pad's apron, with faded centre dashes.
    add('<path d="M-20 700 Q170 664 300 640 L330 660 Q190 690 40 730 Z" fill="#22263f" stroke="#3d4266" stroke-width="3"/>')
    add('<path d="M10 708 Q170 672 310 650" stroke="#a9a4d8" stroke-width="3" stroke-dasharray="16 14" opacity="0.45" fill="none"/>')


def zaun():
    # A low fence along the back of the site with small lamps on every fourth post.
    y = 520
    pfosten = []
    for i, x in enumerate(range(240, 690, 18)):
        pfosten.append(f'<rect x="{x}" y="{y - 16}" width="3" height="18" fill="#3d4266"/>')
        if i % 6 == 3:
            pfosten.append(f'<circle cx="{x + 1.5}" cy="{y - 18}" r="9" fill="url(#lampe)" opacity="0.7"/><circle cx="{x + 1.5}" cy="{y - 18}" r="1.8" fill="#fff3c4"/>')
    add(f'<path d="M236 {y - 12} H690 M236 {y - 4} H690" stroke="#3d4266" stroke-width="1.6"/>' + "".join(pfosten))


def fenster(x, y, w, h, an=True):
    if an:
        return (f'<rect x="{x - 1}" y="{y - 1}" width="{w + 2}" height="{h + 2}" rx="2" fill="#ffd66b" opacity="0.6" filter="url(#weich)"/>'
                f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="2" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.5"/>')
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="2" fill="#2a2d5c" stroke="{TINTE}" stroke-width="1.5"/>'
            f'<path d="M{x + 3} {y + h - 3} L{x + w * 0.5:.0f} {y + 3}" stroke="#ffffff" stroke-width="1.4" opacity="0.2"/>')


def bunker():
    # The blockhouse: a low, round-cornered concrete building with a window band, a door with a
    # lamp, a dish and an antenna on the roof.
    x, y, w, h = 36, 532, 200, 92
    add(f'<ellipse cx="{x + w / 2 + 20}" cy="{y + h + 6}" rx="{w / 2 + 20}" ry="10" fill="#04061a" opacity="0.4"/>')
    add(f'<path d="M{x} {y + h} V{y + 18} Q{x} {y} {x + 22} {y} H{x + w - 22} Q{x + w} {y} {x + w} {y + 18} V{y + h} Z" '
        f'fill="#5e5a86" stroke="{TINTE}" stroke-width="2.5"/>')
    add(f'<path d="M{x} {y + h} V{y + 18} Q{x} {y} {x + 22} {y} H{x + w - 22} Q{x + w} {y} {x + w} {y + 18} V{y + h} Z" fill="url(#wandlicht)"/>')
    add(f'<path d="M{x + 14} {y + 3} H{x + w - 30}" stroke="#ffffff" stroke-width="3" opacity="0.25" stroke-linecap="round"/>')
    add(f'<rect x="{x + 8}" y="{y + 24}" width="{w - 16}" height="30" rx="5" fill="#3a3658" stroke="{TINTE}" stroke-width="1.5"/>')
    for i, an in enumerate([True, True, False, True, True, True]):
        add(fenster(x + 14 + i * 30, y + 29, 22, 20, an))
    # Someone at the console behind the third lit pane.
    add(f'<circle cx="{x + 144}" cy="{y + 38}" r="4" fill="#8a5a3a" opacity="0.6"/>'
        f'<path d="M{x + 137} {y + 49} Q{x + 144} {y + 41} {x + 151} {y + 49} Z" fill="#8a5a3a" opacity="0.6"/>')
    add(f'<rect x="{x + 20}" y="{y + 62}" width="26" height="30" rx="3" fill="#2a2240" stroke="{TINTE}" stroke-width="2"/>'
        f'<circle cx="{x + 33}" cy="{y + 58}" r="16" fill="url(#lampe)"/><circle cx="{x + 33}" cy="{y + 58}" r="2.6" fill="#fff3c4"/>')
    add(f'<path d="M{x + 60} {y + 72} H{x + 190}" stroke="#c9a8ff" stroke-width="4" opacity="0.7"/>')
    # Roof: dish and mast.
    add(f'<path d="M{x + 150} {y} V{y - 14}" stroke="{TINTE}" stroke-width="3"/>'
        f'<path d="M{x + 130} {y - 30} A24 24 0 0 0 {x + 172} {y - 10} Z" fill="#e8e4f4" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{x + 151} {y - 20} L{x + 140} {y - 34}" stroke="{TINTE}" stroke-width="2"/>')
    add(f'<path d="M{x + 60} {y} V{y - 46} M{x + 52} {y - 34} H{x + 68} M{x + 55} {y - 22} H{x + 65}" stroke="#8a86a8" stroke-width="2.2" stroke-linecap="round"/>'
        f'<circle cx="{x + 60}" cy="{y - 48}" r="10" fill="url(#rot)"/><circle cx="{x + 60}" cy="{y - 48}" r="2.2" fill="#ffe0e0"/>')


def tanks():
    # Fuel: a big sphere on legs and a lying cylinder, piped towards the pad.
    add('<ellipse cx="662" cy="590" rx="70" ry="10" fill="#04061a" opacity="0.4"/>')
    for x in (632, 650, 674, 692):
        add(f'<path d="M{x} 556 L{x + (x - 662) * 0.1:.0f} 590" stroke="#3d4266" stroke-width="5" stroke-linecap="round"/>')
    add(f'<circle cx="662" cy="540" r="38" fill="url(#tank)" stroke="{TINTE}" stroke-width="2.5"/>'
        f'<path d="M628 530 Q662 540 696 530" stroke="#c9a8ff" stroke-width="5" fill="none" opacity="0.8"/>'
        f'<ellipse cx="648" cy="520" rx="12" ry="7" fill="#ffffff" opacity="0.35" transform="rotate(-30 648 520)"/>')
    add(f'<rect x="560" y="562" width="70" height="26" rx="13" fill="url(#tank)" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M572 588 v6 M618 588 v6" stroke="#3d4266" stroke-width="4"/>')
    add(f'<path d="M560 576 H548 Q540 576 540 590 V604" stroke="#8a86a8" stroke-width="4" fill="none" stroke-linecap="round"/>'
        f'<path d="M560 576 H548 Q540 576 540 590 V604" stroke="{TINTE}" stroke-width="1" fill="none" opacity="0.5"/>')


def rampe():
    # The pad: a round apron at a slant, a dashed yellow ring, the flame trench in front, and
    # the violet glow of the floodlights on the concrete.
    add(f'<ellipse cx="{RAMPE_X + 10}" cy="{RAMPE_Y + 10}" rx="190" ry="44" fill="#04061a" opacity="0.35"/>')
    add(f'<ellipse cx="{RAMPE_X}" cy="{RAMPE_Y}" rx="178" ry="40" fill="url(#beton)" stroke="{TINTE}" stroke-width="2.5"/>')
    add(f'<path d="M{RAMPE_X - 178} {RAMPE_Y} V{RAMPE_Y + 14} A178 40 0 0 0 {RAMPE_X + 178} {RAMPE_Y + 14} V{RAMPE_Y} A178 40 0 0 1 {RAMPE_X - 178} {RAMPE_Y} Z" '
        f'fill="#2e2a52" stroke="{TINTE}" stroke-width="2.5"/>')
    add(f'<ellipse cx="{RAMPE_X}" cy="{RAMPE_Y}" rx="178" ry="40" fill="url(#padlicht)"/>')
    add(f'<ellipse cx="{RAMPE_X}" cy="{RAMPE_Y}" rx="138" ry="30" fill="none" stroke="#ffd66b" stroke-width="4" stroke-dasharray="18 12" opacity="0.85"/>')
    add(f'<path d="M{RAMPE_X - 160} {RAMPE_Y - 14} A170 36 0 0 1 {RAMPE_X + 60} {RAMPE_Y - 38}" stroke="#ffffff" stroke-width="2.5" opacity="0.22" fill="none"/>')
    # The flame trench: a dark slot with a grate, where the exhaust goes.
    add(f'<path d="M{RAMPE_X - 50} {RAMPE_Y + 6} Q{RAMPE_X} {RAMPE_Y + 20} {RAMPE_X + 50} {RAMPE_Y + 6} L{RAMPE_X + 60} {RAMPE_Y + 40} '
        f'Q{RAMPE_X} {RAMPE_Y + 54} {RAMPE_X - 60} {RAMPE_Y + 40} Z" fill="#0c0e24" stroke="{TINTE}" stroke-width="2"/>')
    add('<g stroke="#3d4266" stroke-width="2">' + "".join(
        f'<path d="M{RAMPE_X + dx} {RAMPE_Y + 12 + abs(dx) * -0.08:.0f} L{RAMPE_X + dx * 1.15:.0f} {RAMPE_Y + 44}"/>' for dx in range(-40, 41, 16)) + "</g>")
    # The base ring the rocket stands in, and two hold-down clamps.
    add(f'<ellipse cx="{RAMPE_X}" cy="{RAMPE_Y - 2}" rx="62" ry="13" fill="#4a4670" stroke="{TINTE}" stroke-width="2.5"/>'
        f'<ellipse cx="{RAMPE_X}" cy="{RAMPE_Y - 4}" rx="46" ry="9" fill="#2e2a52"/>')
    for dx in (-54, 54):
        add(f'<rect x="{RAMPE_X + dx - 7}" y="{RAMPE_Y - 20}" width="14" height="18" rx="3" fill="#6e6a98" stroke="{TINTE}" stroke-width="2"/>')
    # Small warning lamps round the apron's edge.
    for a in (200, 235, 305, 340):
        x = RAMPE_X + 170 * math.cos(math.radians(a))
        y = RAMPE_Y - 38 * math.sin(math.radians(a)) * -1
        add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="9" fill="url(#rot)"/><circle cx="{x:.0f}" cy="{y:.0f}" r="2" fill="#ffe0e0"/>')


def geruest():
    # The lattice gantry left of the rocket, with its swing arms, a lift cage and a red top light.
    x0, x1, oben, fuss = 350, 392, 236, RAMPE_Y - 6
    add(f'<ellipse cx="{(x0 + x1) / 2 + 14}" cy="{fuss + 4}" rx="40" ry="7" fill="#04061a" opacity="0.4"/>')
    linien = [f'M{x0} {fuss} V{oben}', f'M{x1} {fuss} V{oben}']
    y = fuss
    schritt = 34
    while y - schritt >= oben:
        linien.append(f'M{x0} {y} L{x1} {y - schritt} M{x1} {y} L{x0} {y - schritt} M{x0} {y - schritt} H{x1}')
        y -= schritt
    pfad = " ".join(linien)
    add(f'<path d="{pfad}" stroke="{TINTE}" stroke-width="6" stroke-linecap="round" fill="none"/>')
    add(f'<path d="{pfad}" stroke="#8a86a8" stroke-width="3" stroke-linecap="round" fill="none"/>')
    add(f'<path d="M{x0} {fuss} V{oben}" stroke="#c9c4e0" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
    # Roof with the lightning mast and the red lamp.
    add(f'<rect x="{x0 - 8}" y="{oben - 10}" width="{x1 - x0 + 16}" height="12" rx="3" fill="#5e5a86" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{(x0 + x1) / 2} {oben - 10} V{oben - 58}" stroke="#8a86a8" stroke-width="3"/>'
        f'<circle cx="{(x0 + x1) / 2}" cy="{oben - 60}" r="18" fill="url(#rot)"/><circle cx="{(x0 + x1) / 2}" cy="{oben - 60}" r="3.2" fill="#ffe0e0"/>')
    # Swing arms reaching to the rocket (its left edge is near x 420), with small lamps.
    for y, lang in ((330, 40), (452, 34), (548, 30)):
        add(f'<path d="M{x1} {y} H{x1 + lang}" stroke="{TINTE}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M{x1} {y} H{x1 + lang}" stroke="#6e6a98" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{x1 + 4} {y + 8} L{x1 + lang - 6} {y}" stroke="#8a86a8" stroke-width="2"/>')
        add(f'<circle cx="{x1 + 6}" cy="{y - 6}" r="10" fill="url(#lampe)" opacity="0.8"/><circle cx="{x1 + 6}" cy="{y - 6}" r="1.8" fill="#fff3c4"/>')
    # The lift cage with a lit window halfway up.
    add(f'<rect x="{x0 + 9}" y="392" width="24" height="30" rx="3" fill="#5e5a86" stroke="{TINTE}" stroke-width="2"/>'
        + fenster(x0 + 14, 398, 14, 10))
    # A fuel line down the tower to the pad.
    add(f'<path d="M{x1 + 2} 300 V{fuss - 10} Q{x1 + 2} {fuss} {x1 + 14} {fuss}" stroke="#c9a8ff" stroke-width="3" fill="none" opacity="0.7"/>')


def flutlicht(x, oben, richtung):
    # A mast with a bank of four lamps and a violet beam wedge aimed at the rocket.
    fuss = 600
    ziel_y = 420
    add(f'<ellipse cx="{x + 10}" cy="{fuss + 3}" rx="18" ry="4" fill="#04061a" opacity="0.4"/>')
    add(f'<path d="M{x - 6} {fuss} L{x} {oben} L{x + 6} {fuss} M{x - 5} {fuss - 60} L{x + 4} {oben + 60}" stroke="{TINTE}" stroke-width="5" fill="none"/>'
        f'<path d="M{x - 6} {fuss} L{x} {oben} L{x + 6} {fuss}" stroke="#6e6a98" stroke-width="2.4" fill="none"/>')
    dx = RAMPE_X - x
    strahl = "strahl_l" if richtung > 0 else "strahl_r"
    # The wedge opens from the lamps towards the rocket and fades before it.
    laenge = abs(dx) * 1.05
    spitze_x = x + math.copysign(laenge, dx)
    add(f'<path d="M{x} {oben - 4} L{spitze_x:.0f} {ziel_y - 110} L{spitze_x:.0f} {ziel_y + 150} Z" fill="url(#{strahl})" '
        f'transform="translate(0 0)" opacity="0.9"/>' if richtung > 0 else
        f'<path d="M{x} {oben - 4} L{spitze_x:.0f} {ziel_y - 110} L{spitze_x:.0f} {ziel_y + 150} Z" fill="url(#{strahl})" opacity="0.9"/>')
    add(f'<rect x="{x - 16}" y="{oben - 14}" width="32" height="16" rx="3" fill="#3d4266" stroke="{TINTE}" stroke-width="2"/>')
    for i in range(2):
        for j in range(2):
            cx, cy = x - 8 + i * 16, oben - 10 + j * 8
            add(f'<circle cx="{cx}" cy="{cy}" r="11" fill="url(#violett)" opacity="0.8"/><circle cx="{cx}" cy="{cy}" r="2.8" fill="#f4eaff"/>')


def palmen():
    for x, y, s in ((846, 648, 1.05), (780, 560, 0.8)):
        stamm = f'M{x} {y} Q{x - 8 * s} {y - 60 * s} {x + 6 * s} {y - 118 * s}'
        add(f'<ellipse cx="{x + 14 * s}" cy="{y + 2}" rx="{24 * s}" ry="{5 * s}" fill="#04061a" opacity="0.35"/>')
        add(f'<path d="{stamm}" stroke="{TINTE}" stroke-width="{10 * s}" fill="none" stroke-linecap="round"/>'
            f'<path d="{stamm}" stroke="#5a4a5a" stroke-width="{6 * s}" fill="none" stroke-linecap="round"/>')
        kx, ky = x + 6 * s, y - 118 * s
        for a, l in ((-160, 58), (-120, 50), (-60, 52), (-20, 60), (20, 48), (160, 46), (200, 44)):
            ex = kx + l * s * math.cos(math.radians(a))
            ey = ky + l * s * math.sin(math.radians(a)) + 18 * s
            mx = kx + l * s * 0.5 * math.cos(math.radians(a))
            my = ky + l * s * 0.5 * math.sin(math.radians(a)) - 10 * s
            add(f'<path d="M{kx:.0f} {ky:.0f} Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f}" stroke="{TINTE}" stroke-width="{11 * s:.1f}" fill="none" stroke-linecap="round"/>'
                f'<path d="M{kx:.0f} {ky:.0f} Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f}" stroke="#174a44" stroke-width="{7 * s:.1f}" fill="none" stroke-linecap="round"/>'
                f'<path d="M{kx:.0f} {ky:.0f} Q{mx:.0f} {my - 2:.0f} {ex:.0f} {ey - 2:.0f}" stroke="#23675a" stroke-width="{2.5 * s:.1f}" fill="none" stroke-linecap="round"/>')


def vordergrund():
    # Grass tufts and a few low lamps along the road, so the lower left is not an empty plane.
    for x, y in ((120, 690), (260, 700), (560, 690), (640, 676), (720, 706)):
        add(f'<path d="M{x} {y} q-3 -10 -8 -14 M{x} {y} q1 -12 2 -16 M{x} {y} q4 -9 10 -12" stroke="#2c5e4c" stroke-width="2.4" fill="none" stroke-linecap="round"/>')
    for x, y in ((96, 676), (206, 654)):
        add(f'<ellipse cx="{x}" cy="{y + 24}" rx="16" ry="4" fill="#ffd66b" opacity="0.3"/>'
            f'<path d="M{x} {y + 24} V{y}" stroke="{TINTE}" stroke-width="4"/><path d="M{x} {y + 24} V{y}" stroke="#6e6a98" stroke-width="2"/>'
            f'<circle cx="{x}" cy="{y - 2}" r="16" fill="url(#lampe)"/><circle cx="{x}" cy="{y - 2}" r="3" fill="#fff3c4"/>')


def main():
    defs()
    himmel()
    ferne()
    meer()
    land()
    zaun()
    tanks()
    strasse()
    bunker()
    flutlicht(232, 380, 1)
    flutlicht(700, 404, -1)
    rampe()
    geruest()
    palmen()
    vordergrund()
    bild.schreibe(os.path.join(HIER, "bilder", "rakete_hintergrund.svg"))

if __name__ == "__main__":
    main()
