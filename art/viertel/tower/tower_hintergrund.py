#!/usr/bin/env python3
"""Writes bilder/tower_hintergrund.svg, the airfield at night seen from above, 1280 x 720.

The game's landing places lie on it at fixed screen points: the runway from (90, 384) to
(1020, 384) with its click zone 60..1050 x 340..428, the water lane on the sea from (390, 162)
to (1100, 162) in 360..1120 x 118..204, and the helipad round (145, 241) in 95..195 x 190..290.
The sea takes the top, the land the rest: the control tower with its cyan cab at the lower
right, the arched hangar and the apron in the middle, the terminal at the lower left. The
middle of the screen (640, 380), where aircraft circle, stays calm ground and runway.
Run it from anywhere; art/render.sh renders the SVG.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))
W, H = 1280, 720
TINTE = T.TINTE
zufall = random.Random(17)
bild = T.Szene(W, H)
add = bild.add

BAHN = (62, 354, 1048, 414)     # left, top, right, bottom of the runway's asphalt
BAHN_Y = 384
SPUR_Y = 162
HELI = (145, 241)


def ufer_y(x):
    # The shore: high up at the left (where the helipad stands on land), low and nearly
    # straight along the water lane.
    if x < 330:
        a = x / 330
        return 128 + (222 - 128) * (a * a * (3 - 2 * a))
    return 222 + (x - 330) * 0.015 + 3 * math.sin(x / 37)


def defs():
    add(T.defs(
        T.meer(),
        T.boden("0.5"),
        T.verlauf("sand", (0, "#96817c"), (1, "#7a6a74")),
        T.WANDLICHT,
        T.verlauf("schaft", (0, "#c9c4e0"), ("0.25", "#f4f0ff"), ("0.55", "#e8e4f4"), (1, "#8a86a8"), richtung=(0, 0, 1, 0)),
        T.verlauf("dach", (0, "#8a88aa"), ("0.5", "#6a6a8e"), (1, "#4e4e72")),
        T.verlauf("beton", (0, "#343a5e"), (1, "#2c3152")),
        T.verlauf("glas", (0, "#e8fbff"), ("0.4", "#8fd8ff"), (1, "#3a8ab8")),
        T.LAMPE,
        T.glut("cyan", "#e8fbff", "#8fd8ff"),
        T.glut("blauweiss", "#ffffff", "#bff3ff", mitte="0.25", mitte_deckung="0.5"),
        T.glut("blau", "#e0ecff", "#7fa8ff", "0.9", "0.25", "0.5"),
        T.glut("gruen", "#eaffe0", "#b6f28a", mitte="0.25"),
        T.ROTLICHT,
        T.fleck("kabinenlicht", "#8fd8ff", "0.45"),
        T.rund("mondglanz", (0, "#fff3c4", "0.28"), (1, "#fff3c4", 0), lage=' cx="0.5" cy="0.5" r="0.5"'),
        T.verlauf("torlicht", (0, "#ffd66b", "0.45"), (1, "#ffd66b", 0)),
        T.rund("rand", ("0.6", "#04061a", 0), (1, "#04061a", "0.45"), lage=' cx="0.5" cy="0.55" r="0.75"'),
        T.WEICH,
        T.weicher(5)))


def licht(x, y, r, verlauf="lampe", kern="#fff3c4", kern_r=1.8, deckung=1.0):
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="url(#{verlauf})" opacity="{deckung}"/>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{kern_r}" fill="{kern}"/>')


def fenster(x, y, w, h, an=True, r=2):
    if an:
        return (f'<rect x="{x - 1}" y="{y - 1}" width="{w + 2}" height="{h + 2}" rx="{r}" fill="#ffd66b" opacity="0.6" filter="url(#weich)"/>'
                f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.4"/>')
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="#2a2d5c" stroke="{TINTE}" stroke-width="1.4"/>'
            f'<path d="M{x + 2} {y + h - 2} L{x + w * 0.5:.0f} {y + 2}" stroke="#ffffff" stroke-width="1.2" opacity="0.2"/>')


# --- sea -----------------------------------------------------------------------------------

def meer():
    add(f'<rect width="{W}" height="270" fill="url(#meer)"/>')
    # The moon stands off the picture, upper left: its glitter lies on the water there.
    add('<ellipse cx="520" cy="84" rx="150" ry="60" fill="url(#mondglanz)"/>')
    glitzer = []
    for _ in range(38):
        x = 520 + zufall.gauss(0, 34)
        y = zufall.uniform(56, 112)
        b = zufall.uniform(6, 16)
        glitzer.append(f'<path d="M{x - b / 2:.0f} {y:.0f} h{b:.0f}" opacity="{zufall.uniform(0.3, 0.75):.2f}"/>')
    add('<g stroke="#fff3c4" stroke-width="1.6" stroke-linecap="round">' + "".join(glitzer) + "</g>")
    wellen = []
    for _ in range(120):
        x = zufall.uniform(0, W)
        y = zufall.uniform(56, 250)
        if y > ufer_y(x) - 6 or (SPUR_Y - 34 < y < SPUR_Y + 34 and 380 < x < 1110):
            continue
        b = zufall.uniform(12, 30) * (0.7 + y / 400)
        wellen.append(f'<path d="M{x:.0f} {y:.0f} q{b / 2:.0f} -4 {b:.0f} 0"/>')
    add('<g stroke="#7fe0ff" stroke-width="1.6" stroke-linecap="round" fill="none" opacity="0.28">' + "".join(wellen) + "</g>")
    # Smooth water inside the lane, so the landing seaplane reads on it.
    add(f'<rect x="372" y="{SPUR_Y - 32}" width="740" height="64" rx="30" fill="#0a2a58" opacity="0.35"/>')


def wasserspur():
    # Two rows of buoys with small yellow lamps, a dashed centre line and the touchdown marks.
    add(f'<path d="M404 {SPUR_Y} H1090" stroke="#bff3ff" stroke-width="2.4" stroke-dasharray="18 16" opacity="0.35" stroke-linecap="round"/>')
    for dx in (0, 14):
        add(f'<path d="M{392 + dx} {SPUR_Y - 18} v12 M{392 + dx} {SPUR_Y + 6} v12" stroke="#bff3ff" stroke-width="4" opacity="0.5" stroke-linecap="round"/>')
    for x in range(384, 1112, 56):
        for y in (SPUR_Y - 38, SPUR_Y + 38):
            add(f'<ellipse cx="{x + 3}" cy="{y + 4}" rx="7" ry="3" fill="#04061a" opacity="0.35"/>'
                f'<circle cx="{x}" cy="{y}" r="5.5" fill="#ff9a5a" stroke="{TINTE}" stroke-width="1.6"/>'
                f'<path d="M{x - 3} {y - 2} q2 -2 5 -1" stroke="#ffffff" stroke-width="1.2" opacity="0.5" fill="none"/>'
                + licht(x, y - 1, 11, kern_r=1.6, deckung=0.85))
    # Reflections of the buoy lamps on the water.
    add('<g stroke="#ffd66b" stroke-width="1.4" opacity="0.25" stroke-linecap="round">' + "".join(
        f'<path d="M{x - 4} {y + 9} h8"/>' for x in range(384, 1112, 56) for y in (SPUR_Y - 38, SPUR_Y + 38)) + "</g>")


def steg():
    # A floating dock at the lane's end with a hut, a lamp and a moored boat.
    x0, y0 = 1124, 136
    add(T.schatten(x0 + 62, y0 + 54, 70, 10, 0.35))
    add(f'<rect x="{x0}" y="{y0}" width="120" height="46" rx="4" fill="#8a6a5a" stroke="{TINTE}" stroke-width="2"/>')
    add('<g stroke="#5e4852" stroke-width="1.4">' + "".join(f'<path d="M{x0 + i} {y0 + 2} V{y0 + 44}"/>' for i in range(10, 120, 10)) + "</g>")
    add(f'<path d="M{x0 + 2} {y0 + 2} H{x0 + 118}" stroke="#ffffff" stroke-width="2" opacity="0.25"/>')
    # Gangway to the shore.
    add(f'<path d="M{x0 + 84} {y0 + 46} L{x0 + 90} {ufer_y(x0 + 90) + 4:.0f} L{x0 + 108} {ufer_y(x0 + 108) + 4:.0f} L{x0 + 104} {y0 + 46} Z" '
        f'fill="#7a5e5e" stroke="{TINTE}" stroke-width="1.6"/>')
    # The hut: roof from above, its front face below.
    hx, hy = x0 + 56, y0 + 4
    add(f'<rect x="{hx}" y="{hy + 16}" width="50" height="22" rx="2" fill="#4a7a7a" stroke="{TINTE}" stroke-width="1.8"/>'
        f'<rect x="{hx}" y="{hy + 16}" width="50" height="22" fill="url(#wandlicht)"/>'
        f'<path d="M{hx - 4} {hy + 18} L{hx + 6} {hy} H{hx + 44} L{hx + 54} {hy + 18} Z" fill="#24405a" stroke="{TINTE}" stroke-width="1.8"/>'
        f'<path d="M{hx + 8} {hy + 3} H{hx + 40}" stroke="#ffffff" stroke-width="1.6" opacity="0.3"/>'
        + fenster(hx + 8, hy + 22, 12, 10) + fenster(hx + 30, hy + 22, 12, 10, an=False))
    add(f'<path d="M{x0 + 14} {y0 + 40} V{y0 + 8}" stroke="{TINTE}" stroke-width="3.5"/><path d="M{x0 + 14} {y0 + 40} V{y0 + 8}" stroke="#6e6a98" stroke-width="1.8"/>'
        + licht(x0 + 14, y0 + 6, 18, kern_r=2.6))
    add(f'<ellipse cx="{x0 + 14}" cy="{y0 + 40}" rx="14" ry="4" fill="#ffd66b" opacity="0.3"/>')
    # A little motorboat tied to the dock.
    bx, by = x0 + 30, y0 - 16
    add(f'<path d="M{bx - 26} {by} Q{bx - 26} {by - 9} {bx - 10} {by - 9} H{bx + 16} Q{bx + 30} {by - 9} {bx + 34} {by} '
        f'Q{bx + 30} {by + 9} {bx + 16} {by + 9} H{bx - 10} Q{bx - 26} {by + 9} {bx - 26} {by} Z" fill="#f4f0ff" stroke="{TINTE}" stroke-width="1.8"/>'
        f'<path d="M{bx - 22} {by + 4} H{bx + 28}" stroke="#ff8a8a" stroke-width="2.4"/>'
        f'<rect x="{bx - 6}" y="{by - 5}" width="14" height="9" rx="2" fill="#8fd8ff" stroke="{TINTE}" stroke-width="1.4"/>'
        f'<path d="M{bx - 8} {by + 9} L{bx - 12} {y0}" stroke="#a9a4d8" stroke-width="1.2"/>')


# --- land ----------------------------------------------------------------------------------

def land():
    punkte = " ".join(f"L{x} {ufer_y(x):.1f}" for x in range(0, W + 1, 8))
    add(f'<path d="M0 {H} L0 {ufer_y(0):.1f} {punkte} L{W} {H} Z" fill="url(#boden)"/>')
    # A strip of night sand along the water, foam lines before it, a quay wall at the helipad.
    sand_oben = " ".join(f"L{x} {ufer_y(x) - 2:.1f}" for x in range(250, W + 1, 8))
    sand_unten = " ".join(f"L{x} {ufer_y(x) + 9 + 2 * math.sin(x / 23):.1f}" for x in range(W, 249, -8))
    add(f'<path d="M250 {ufer_y(250):.1f} {sand_oben} {sand_unten} Z" fill="url(#sand)" opacity="0.9"/>')
    add('<g stroke="#bff3ff" stroke-width="1.8" stroke-linecap="round" fill="none" opacity="0.45">' + "".join(
        f'<path d="M{x} {ufer_y(x) - 5:.0f} q10 -3 20 0"/>' for x in range(262, W, 46)) + "</g>")
    mauer = " ".join(f"L{x} {ufer_y(x):.1f}" for x in range(0, 258, 6))
    mauer_unten = " ".join(f"L{x} {ufer_y(x) + 8:.1f}" for x in range(252, -1, -6))
    add(f'<path d="M0 {ufer_y(0):.1f} {mauer} {mauer_unten} Z" fill="#4a4670" stroke="{TINTE}" stroke-width="1.6"/>')
    add('<g stroke="#2e2a52" stroke-width="1.2">' + "".join(
        f'<path d="M{x} {ufer_y(x) + 1:.0f} v6"/>' for x in range(12, 252, 18)) + "</g>")
    add(f'<path d="M0 {ufer_y(0) - 1:.1f} ' + " ".join(f"L{x} {ufer_y(x) - 1:.1f}" for x in range(0, 258, 6))
        + '" stroke="#ffffff" stroke-width="1.6" opacity="0.25" fill="none"/>')
    # Lawn between the paved parts: soft darker-green patches and grass strokes.
    for cx, cy, rx, ry in ((330, 290, 90, 34), (830, 290, 200, 36), (250, 470, 150, 40), (560, 470, 70, 26),
                           (1120, 500, 60, 30), (80, 430, 60, 28)):
        add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#24503f" opacity="0.45" filter="url(#weicher)"/>')
    halme = []
    for _ in range(140):
        x = zufall.uniform(0, W)
        y = zufall.uniform(240, 700)
        if BAHN[1] - 16 < y < BAHN[3] + 16 or (y > 450 and x > 560) or (y > 548 and x < 520):
            continue
        halme.append(f'<path d="M{x:.0f} {y:.0f} q-2 -6 -5 -8 M{x:.0f} {y:.0f} q1 -7 1 -9 M{x:.0f} {y:.0f} q3 -5 6 -7"/>')
    add('<g stroke="#2c5e4c" stroke-width="1.6" fill="none" stroke-linecap="round" opacity="0.8">' + "".join(halme) + "</g>")


def baum(x, y, r):
    # A round crown from above at a slant: shadow down right, dark crown, lit side upper left.
    return (T.schatten(x + r * 0.5, y + r * 0.6, r * 1.05, r * 0.55, 0.4)
            + f'<circle cx="{x}" cy="{y}" r="{r}" fill="#174a44" stroke="{TINTE}" stroke-width="1.6"/>'
            + f'<circle cx="{x - r * 0.22:.1f}" cy="{y - r * 0.22:.1f}" r="{r * 0.66:.1f}" fill="#23675a"/>'
            + f'<circle cx="{x - r * 0.38:.1f}" cy="{y - r * 0.4:.1f}" r="{r * 0.28:.1f}" fill="#3a8a70" opacity="0.8"/>')


def baeume():
    for x, y, r in ((300, 262, 15), (338, 300, 12), (372, 268, 10), (1262, 286, 14), (1230, 316, 11),
                    (30, 340, 13), (532, 688, 15), (560, 660, 11), (18, 520, 12), (1268, 560, 12)):
        add(baum(x, y, r))


def rollwege():
    # Taxiways from the runway to the apron and to the terminal: blue edge lamps, yellow line.
    wege = [
        "M700 400 V470",
        "M980 400 V420 Q980 446 1010 458 L1040 470",
        "M420 400 V556",
    ]
    for d in wege:
        add(f'<path d="{d}" stroke="{TINTE}" stroke-width="32" fill="none" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="#2a2f4d" stroke-width="28" fill="none" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="#ffd66b" stroke-width="2" fill="none" opacity="0.7"/>')
    for x, y in ((686, 426), (714, 426), (686, 452), (714, 452), (406, 440), (434, 440), (406, 480), (434, 480),
                 (406, 520), (434, 520), (968, 436), (996, 428), (1010, 470), (1030, 448)):
        add(licht(x, y, 7, "blau", "#e0ecff", 1.5))


def startbahn():
    l, o, r, u = BAHN
    add(T.schatten((l + r) / 2 + 8, u + 6, (r - l) / 2 + 6, 8, 0.35))
    add(f'<rect x="{l - 4}" y="{o - 4}" width="{r - l + 8}" height="{u - o + 8}" rx="8" fill="#3d4266" stroke="{TINTE}" stroke-width="2"/>')
    add(f'<rect x="{l}" y="{o}" width="{r - l}" height="{u - o}" rx="5" fill="#22263f"/>')
    # Worn patches and tyre marks where the aircraft touch down.
    for _ in range(26):
        x = zufall.uniform(l + 20, r - 20)
        y = zufall.uniform(o + 6, u - 6)
        add(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{zufall.uniform(14, 40):.0f}" ry="{zufall.uniform(3, 7):.0f}" fill="#2a2f4d" opacity="0.6"/>')
    for x0 in (150, 175, 205):
        add(f'<path d="M{x0} {BAHN_Y - 8} h{zufall.uniform(30, 60):.0f} M{x0 + 10} {BAHN_Y + 8} h{zufall.uniform(30, 60):.0f}" '
            f'stroke="#181b30" stroke-width="3" opacity="0.7" stroke-linecap="round"/>')
    add(f'<path d="M{l + 6} {o + 1.5} H{r - 6}" stroke="#ffffff" stroke-width="2" opacity="0.16"/>')
    # Threshold bars, the numbers, centre dashes and the touchdown marks.
    add('<g fill="#f4f0ff" opacity="0.75">' + "".join(
        f'<rect x="{l + 10}" y="{o + 5 + i * 7}" width="30" height="4" rx="1"/>' for i in range(8) if i not in (3, 4))
        + "".join(f'<rect x="{r - 40}" y="{o + 5 + i * 7}" width="30" height="4" rx="1"/>' for i in range(8) if i not in (3, 4)) + "</g>")
    add(f'<g font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#f4f0ff" opacity="0.7" text-anchor="middle">'
        f'<text transform="translate({l + 64} {BAHN_Y}) rotate(-90)" y="8">09</text>'
        f'<text transform="translate({r - 64} {BAHN_Y}) rotate(-90)" y="8">27</text></g>')
    add(f'<path d="M{l + 96} {BAHN_Y} H{r - 96}" stroke="#f4f0ff" stroke-width="3" stroke-dasharray="26 22" opacity="0.55"/>')
    for x in (l + 130, l + 190, r - 190, r - 130):
        add(f'<path d="M{x} {BAHN_Y - 14} h22 M{x} {BAHN_Y + 14} h22" stroke="#f4f0ff" stroke-width="4" opacity="0.6"/>')
    # Edge lamps blue-white, green at the threshold, red at the far end.
    for x in range(l + 14, r - 6, 44):
        for y in (o - 2, u + 2):
            add(licht(x, y, 8, "blauweiss", "#ffffff", 1.6))
    for y in range(o + 4, u - 2, 9):
        add(licht(l - 2, y, 7, "gruen", "#eaffe0", 1.5))
        add(licht(r + 2, y, 7, "rot", "#ffe0e0", 1.5))
    # Approach lights leading in from the left edge, with a crossbar.
    for x in range(4, l - 6, 12):
        add(licht(x, BAHN_Y, 7, "lampe", "#fff3c4", 1.6, 0.85))
    for y in (BAHN_Y - 18, BAHN_Y - 9, BAHN_Y + 9, BAHN_Y + 18):
        add(licht(28, y, 6, "lampe", "#fff3c4", 1.4, 0.8))


def heliport():
    x, y = HELI
    add(T.schatten(x + 10, y + 10, 60, 48, 0.35))
    add(f'<rect x="{x - 52}" y="{y - 52}" width="104" height="104" rx="10" fill="#3d4266" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{x - 46} {y - 51} H{x + 44}" stroke="#ffffff" stroke-width="2" opacity="0.2"/>')
    add(f'<circle cx="{x}" cy="{y}" r="44" fill="#22263f" stroke="{TINTE}" stroke-width="1.6"/>'
        f'<circle cx="{x}" cy="{y}" r="38" fill="none" stroke="#f4f0ff" stroke-width="3" opacity="0.75"/>'
        f'<circle cx="{x}" cy="{y}" r="30" fill="none" stroke="#ffd66b" stroke-width="2" stroke-dasharray="6 6" opacity="0.6"/>')
    add(f'<path d="M{x - 12} {y - 16} V{y + 16} M{x + 12} {y - 16} V{y + 16} M{x - 12} {y} H{x + 12}" '
        f'stroke="#ffd66b" stroke-width="7" stroke-linecap="round"/>')
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        add(licht(x + 47 * math.cos(a), y + 47 * math.sin(a), 8, "gruen", "#eaffe0", 1.6))


def heli_schuppen():
    # A small shed for the helicopter crew beside the pad, with a lit door.
    x, y, w, h = 6, 196, 70, 34
    add(T.schatten(x + w / 2 + 10, y + h + 14, w / 2 + 8, 6, 0.4))
    add(f'<path d="M{x - 2} {y + 2} L{x + 8} {y - 16} H{x + w - 8} L{x + w + 2} {y + 2} Z" fill="#5a2e3e" stroke="{TINTE}" stroke-width="1.8"/>'
        f'<path d="M{x + 10} {y - 13} H{x + w - 10}" stroke="#ffffff" stroke-width="1.6" opacity="0.25"/>')
    add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="2" fill="#7a5a6e" stroke="{TINTE}" stroke-width="1.8"/>'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#wandlicht)"/>'
        + fenster(x + 8, y + 8, 14, 11) + fenster(x + 46, y + 8, 14, 11, an=False))
    add(f'<rect x="{x + 28}" y="{y + 10}" width="12" height="{h - 10}" rx="1" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.4"/>'
        f'<path d="M{x + 22} {y + h} L{x + 46} {y + h} L{x + 54} {y + h + 16} L{x + 14} {y + h + 16} Z" fill="url(#torlicht)"/>')


def windsack(x, y):
    # The orange sock on its pole, blowing to the right, with a red lamp on top.
    add(T.schatten(x + 26, y + 4, 26, 4, 0.35))
    add(f'<path d="M{x} {y} V{y - 44}" stroke="{TINTE}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M{x} {y} V{y - 44}" stroke="#a9a4d8" stroke-width="2.4" stroke-linecap="round"/>')
    teile_sack = []
    for i, farbe in enumerate(["#ffa53a", "#f4f0ff", "#ffa53a", "#f4f0ff", "#ffa53a"]):
        x0 = x + 2 + i * 9
        o0, u0 = y - 44 - 1 + i * 1.2, y - 30 - i * 1.2
        o1, u1 = y - 44 + (i + 1) * 1.2 + 1, y - 30 - (i + 1) * 1.2 - 1
        teile_sack.append(f'<path d="M{x0} {o0:.1f} L{x0 + 9} {o1:.1f} L{x0 + 9} {u1:.1f} L{x0} {u0:.1f} Z" fill="{farbe}"/>')
    add("".join(teile_sack))
    add(f'<path d="M{x + 2} {y - 45} L{x + 47} {y - 38} L{x + 47} {y - 36} L{x + 2} {y - 29} Z" fill="none" stroke="{TINTE}" stroke-width="1.8" stroke-linejoin="round"/>')
    add(licht(x, y - 47, 12, "rot", "#ffe0e0", 2))


def vorfeld():
    # The apron: concrete panels, stand lines, floodlights throwing warm pools.
    add(T.schatten(930, 662, 360, 10, 0.3))
    add(f'<path d="M560 456 H1280 V658 H560 Z" fill="url(#beton)" stroke="{TINTE}" stroke-width="2"/>')
    add('<g stroke="#3d4266" stroke-width="1.2" opacity="0.8">' + "".join(
        f'<path d="M{x} 458 V656"/>' for x in range(600, 1280, 60)) + "".join(
        f'<path d="M562 {y} H1280"/>' for y in range(500, 656, 50)) + "</g>")
    add('<path d="M562 457.5 H1278" stroke="#ffffff" stroke-width="1.6" opacity="0.2"/>')
    add('<g stroke="#ffd66b" stroke-width="2.4" fill="none" opacity="0.6">'
        '<path d="M600 640 Q600 606 636 600 H660"/><path d="M940 640 V560 M1020 640 V560"/></g>')
    for x, y in ((592, 476), (1046, 476)):
        add(f'<ellipse cx="{x + 60}" cy="{y + 90}" rx="110" ry="40" fill="#ffd66b" opacity="0.12"/>')
        add(T.schatten(x + 8, y + 40, 10, 3, 0.4))
        add(f'<path d="M{x} {y + 40} V{y - 8}" stroke="{TINTE}" stroke-width="5"/><path d="M{x} {y + 40} V{y - 8}" stroke="#6e6a98" stroke-width="2.4"/>'
            f'<rect x="{x - 10}" y="{y - 16}" width="20" height="9" rx="2" fill="#3d4266" stroke="{TINTE}" stroke-width="1.6"/>')
        add(licht(x - 5, y - 12, 14, kern_r=2.2) + licht(x + 5, y - 12, 14, kern_r=2.2))


def hangar():
    # The grey hangar with its arched roof seen from above at a slant, its big door open and
    # lit, a small aircraft's nose inside.
    x0, x1 = 640, 900
    dach_o, wand_o, wand_u = 470, 536, 598
    add(T.schatten((x0 + x1) / 2 + 24, wand_u + 8, (x1 - x0) / 2 + 20, 12, 0.45))
    # Roof: a barrel vault, lighter at its crest, with ribs running front to back.
    add(f'<path d="M{x0} {wand_o} V{dach_o + 16} Q{x0} {dach_o} {x0 + 18} {dach_o} H{x1 - 18} Q{x1} {dach_o} {x1} {dach_o + 16} V{wand_o} Z" '
        f'fill="url(#dach)" stroke="{TINTE}" stroke-width="2.2"/>')
    add('<g stroke="#4e4e72" stroke-width="1.6">' + "".join(
        f'<path d="M{x} {dach_o + 3} V{wand_o - 2}"/>' for x in range(x0 + 20, x1 - 10, 20)) + "</g>")
    add(f'<path d="M{x0 + 14} {dach_o + 22} H{x1 - 14}" stroke="#ffffff" stroke-width="4" opacity="0.22" stroke-linecap="round"/>')
    add(f'<rect x="{x1 - 70}" y="{dach_o + 6}" width="26" height="16" rx="3" fill="#8fd8ff" opacity="0.55" stroke="{TINTE}" stroke-width="1.4"/>')
    # The front: the arch's face, then the wall with the door.
    add(f'<path d="M{x0} {wand_o} Q{(x0 + x1) / 2} {wand_o - 34} {x1} {wand_o} V{wand_u} H{x0} Z" fill="#6a6a8e" stroke="{TINTE}" stroke-width="2.2"/>'
        f'<path d="M{x0} {wand_o} Q{(x0 + x1) / 2} {wand_o - 34} {x1} {wand_o} V{wand_u} H{x0} Z" fill="url(#wandlicht)"/>')
    tor_l, tor_r, tor_o = x0 + 40, x1 - 40, wand_o - 10
    add(f'<path d="M{tor_l} {wand_u} V{tor_o + 6} Q{(tor_l + tor_r) / 2} {tor_o - 18} {tor_r} {tor_o + 6} V{wand_u} Z" fill="#ffd66b" stroke="{TINTE}" stroke-width="2"/>')
    add(f'<path d="M{tor_l + 6} {wand_u} V{tor_o + 10} Q{(tor_l + tor_r) / 2} {tor_o - 10} {tor_r - 6} {tor_o + 10} V{wand_u} Z" fill="#fff3c4" opacity="0.55"/>')
    # A white aircraft waits inside, nose out.
    cx = (tor_l + tor_r) / 2
    add(f'<path d="M{cx - 70} {wand_u - 22} Q{cx} {wand_u - 30} {cx + 70} {wand_u - 22} L{cx + 70} {wand_u - 16} Q{cx} {wand_u - 22} {cx - 70} {wand_u - 16} Z" '
        f'fill="#b9b2d8" stroke="{TINTE}" stroke-width="1.6"/>'
        f'<ellipse cx="{cx}" cy="{wand_u - 16}" rx="14" ry="13" fill="#f4f0ff" stroke="{TINTE}" stroke-width="1.8"/>'
        f'<ellipse cx="{cx}" cy="{wand_u - 20}" rx="8" ry="4" fill="#8fd8ff" stroke="{TINTE}" stroke-width="1.2"/>'
        f'<path d="M{cx - 14} {wand_u - 6} H{cx + 14}" stroke="#2a2858" stroke-width="2" opacity="0.5"/>')
    # Door panels pushed to the sides, and the light spilling onto the apron.
    for x in (tor_l - 26, tor_r + 2):
        add(f'<rect x="{x}" y="{wand_o + 2}" width="24" height="{wand_u - wand_o - 2}" rx="1" fill="#5e5a86" stroke="{TINTE}" stroke-width="1.6"/>'
            f'<path d="M{x + 12} {wand_o + 4} V{wand_u - 2}" stroke="#4e4e72" stroke-width="1.4"/>')
    add(f'<path d="M{tor_l} {wand_u} H{tor_r} L{tor_r + 40} {wand_u + 56} H{tor_l - 40} Z" fill="url(#torlicht)"/>')
    add(licht(x0 + 20, wand_o + 8, 14, kern_r=2.2) + licht(x1 - 20, wand_o + 8, 14, kern_r=2.2))


def kontrollturm():
    # The control tower: a white shaft on a low base, the cab with its glowing cyan glass, a
    # controller's silhouette, the roof antenna with a red lamp.
    x = 1164
    fuss, schaft_o = 640, 474
    kab_o, kab_u = 404, 456
    add(T.schatten(x + 40, fuss + 6, 70, 10, 0.45))
    # The base building.
    add(f'<path d="M{x - 74} {fuss - 34} L{x - 66} {fuss - 46} H{x + 66} L{x + 74} {fuss - 34} Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="{x - 74}" y="{fuss - 34}" width="148" height="34" rx="2" fill="#4e6a8a" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="{x - 74}" y="{fuss - 34}" width="148" height="34" fill="url(#wandlicht)"/>'
        + "".join(fenster(x - 66 + i * 24, fuss - 26, 16, 12, an=i != 3) for i in range(6)))
    add(f'<rect x="{x - 12}" y="{fuss - 16}" width="14" height="16" rx="1" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.4"/>')
    # The shaft, with small windows up the stairwell.
    add(f'<path d="M{x - 17} {fuss - 46} L{x - 14} {schaft_o} H{x + 14} L{x + 17} {fuss - 46} Z" fill="url(#schaft)" stroke="{TINTE}" stroke-width="2.2"/>')
    for y in range(schaft_o + 16, fuss - 56, 24):
        add(f'<rect x="{x - 3}" y="{y}" width="6" height="9" rx="1.5" fill="#ffd66b" stroke="{TINTE}" stroke-width="1"/>')
    # The cab: the gallery under it, the glass that widens upwards, and the roof.
    add(f'<ellipse cx="{x}" cy="{kab_o + 22}" rx="110" ry="70" fill="url(#kabinenlicht)"/>')
    add(f'<path d="M{x - 30} {schaft_o} L{x - 40} {kab_u} H{x + 40} L{x + 30} {schaft_o} Z" fill="#c9c4e0" stroke="{TINTE}" stroke-width="2"/>')
    add(f'<rect x="{x - 46}" y="{kab_u - 4}" width="92" height="8" rx="3" fill="#8a86a8" stroke="{TINTE}" stroke-width="1.8"/>')
    add(f'<path d="M{x - 40} {kab_u - 4} L{x - 50} {kab_o + 8} H{x + 50} L{x + 40} {kab_u - 4} Z" fill="url(#glas)" stroke="{TINTE}" stroke-width="2.2"/>')
    for dx in (-26, -9, 9, 26):
        add(f'<path d="M{x + dx * 0.88:.1f} {kab_u - 4} L{x + dx * 1.06:.1f} {kab_o + 8}" stroke="{TINTE}" stroke-width="2"/>')
    add(f'<circle cx="{x + 16}" cy="{kab_u - 20}" r="5" fill="#2a2858" opacity="0.7"/>'
        f'<path d="M{x + 8} {kab_u - 6} Q{x + 16} {kab_u - 16} {x + 24} {kab_u - 6} Z" fill="#2a2858" opacity="0.7"/>')
    add(f'<path d="M{x - 44} {kab_o + 12} L{x - 30} {kab_o + 26}" stroke="#ffffff" stroke-width="3" opacity="0.5" stroke-linecap="round"/>')
    add(f'<path d="M{x - 58} {kab_o + 9} L{x - 46} {kab_o - 4} H{x + 46} L{x + 58} {kab_o + 9} Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="2.2"/>'
        f'<path d="M{x - 42} {kab_o - 1} H{x + 30}" stroke="#ffffff" stroke-width="1.8" opacity="0.3"/>')
    add(f'<path d="M{x + 20} {kab_o - 4} V{kab_o - 40} M{x + 14} {kab_o - 26} H{x + 26}" stroke="{TINTE}" stroke-width="3.5" stroke-linecap="round"/>'
        f'<path d="M{x + 20} {kab_o - 4} V{kab_o - 40} M{x + 14} {kab_o - 26} H{x + 26}" stroke="#a9a4d8" stroke-width="1.6" stroke-linecap="round"/>'
        + licht(x + 20, kab_o - 42, 16, "rot", "#ffe0e0", 2.6))
    # A radar dish on the roof's left.
    add(f'<path d="M{x - 30} {kab_o - 4} V{kab_o - 14}" stroke="{TINTE}" stroke-width="3"/>'
        f'<path d="M{x - 44} {kab_o - 24} Q{x - 30} {kab_o - 8} {x - 16} {kab_o - 24} Z" fill="#e8e4f4" stroke="{TINTE}" stroke-width="1.8"/>')


def terminal():
    # The terminal: a long low hall with a band of lit windows and a glowing cyan name.
    x0, x1, o, u = 34, 500, 570, 640
    add(T.schatten((x0 + x1) / 2 + 20, u + 8, (x1 - x0) / 2 + 16, 10, 0.45))
    add(f'<path d="M{x0 - 6} {o} L{x0 + 10} {o - 22} H{x1 - 10} L{x1 + 6} {o} Z" fill="#24405a" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{x0 + 14} {o - 19} H{x1 - 60}" stroke="#ffffff" stroke-width="2" opacity="0.25"/>')
    for x in (x0 + 60, x0 + 200, x1 - 90):
        add(f'<rect x="{x}" y="{o - 18}" width="34" height="12" rx="2" fill="#3d4266" stroke="{TINTE}" stroke-width="1.4"/>')
    add(f'<rect x="{x0}" y="{o}" width="{x1 - x0}" height="{u - o}" rx="3" fill="#5e5a86" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="{x0}" y="{o}" width="{x1 - x0}" height="{u - o}" fill="url(#wandlicht)"/>')
    add(f'<rect x="{x0 + 10}" y="{o + 10}" width="{x1 - x0 - 20}" height="26" rx="4" fill="#3a3658" stroke="{TINTE}" stroke-width="1.4"/>')
    for i in range(17):
        add(fenster(x0 + 16 + i * 26.5, o + 14, 20, 18, an=i not in (3, 9, 14)))
    # Glass doors with light in front, people waiting behind the panes.
    for x in (x0 + 150, x0 + 330):
        add(f'<rect x="{x}" y="{o + 40}" width="36" height="30" rx="2" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.6"/>'
            f'<path d="M{x + 18} {o + 40} V{u}" stroke="{TINTE}" stroke-width="1.4"/>'
            f'<ellipse cx="{x + 18}" cy="{u + 10}" rx="34" ry="8" fill="#ffd66b" opacity="0.3"/>')
    for x in (x0 + 98, x0 + 256, x0 + 280):
        add(f'<circle cx="{x}" cy="{o + 21}" r="3.2" fill="#8a5a3a" opacity="0.6"/>'
            f'<path d="M{x - 5} {o + 32} Q{x} {o + 24} {x + 5} {o + 32} Z" fill="#8a5a3a" opacity="0.6"/>')
    add(f'<g font-family="DejaVu Sans" font-weight="bold" font-size="15" text-anchor="middle" letter-spacing="3">'
        f'<text x="{(x0 + x1) / 2}" y="{o - 6}" fill="#8fd8ff" opacity="0.55" filter="url(#weich)">SULVAN AIR</text>'
        f'<text x="{(x0 + x1) / 2}" y="{o - 6}" fill="#e8fbff" stroke="{TINTE}" stroke-width="0.8">SULVAN AIR</text></g>')


def fahrzeuge():
    # A fuel truck and a baggage train on the apron, seen from above at a slant.
    x, y = 960, 604
    add(T.schatten(x + 40, y + 22, 46, 6, 0.4))
    add(f'<rect x="{x}" y="{y}" width="62" height="22" rx="8" fill="#ffc85a" stroke="{TINTE}" stroke-width="1.8"/>'
        f'<path d="M{x + 6} {y + 4} H{x + 54}" stroke="#fff3c4" stroke-width="2.5" opacity="0.7" stroke-linecap="round"/>'
        f'<rect x="{x + 62}" y="{y + 2}" width="20" height="18" rx="4" fill="#ff7a5a" stroke="{TINTE}" stroke-width="1.8"/>'
        f'<rect x="{x + 72}" y="{y + 5}" width="7" height="12" rx="1.5" fill="#8fd8ff" stroke="{TINTE}" stroke-width="1.2"/>')
    add(licht(x + 84, y + 4, 8, "lampe", "#fff3c4", 1.4) + licht(x + 84, y + 18, 8, "lampe", "#fff3c4", 1.4))
    add(licht(x + 30, y - 2, 9, "lampe", "#ffc85a", 1.8))
    bx, by = 760, 630
    for i in range(3):
        add(T.schatten(bx + i * 30 + 14, by + 16, 15, 3, 0.35)
            + f'<rect x="{bx + i * 30}" y="{by}" width="24" height="14" rx="3" fill="#6a5a8e" stroke="{TINTE}" stroke-width="1.6"/>'
            f'<rect x="{bx + i * 30 + 4}" y="{by + 3}" width="16" height="6" rx="1" fill="#8a6a5a"/>')
    add(f'<path d="M{bx + 24} {by + 7} h6 M{bx + 54} {by + 7} h6" stroke="{TINTE}" stroke-width="2"/>')
    add(f'<rect x="{bx - 22}" y="{by + 1}" width="18" height="12" rx="3" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.6"/>')


def parkplatz():
    # Cars before the terminal under two lamps.
    for i, farbe in enumerate(["#ff8a8a", "#8fd8ff", "#f4f0ff", "#b6f28a", "#c9a8ff"]):
        x = 80 + i * 64
        add(T.schatten(x + 14, 694, 18, 4, 0.35)
            + f'<rect x="{x}" y="{670}" width="30" height="20" rx="6" fill="{farbe}" stroke="{TINTE}" stroke-width="1.6"/>'
            f'<rect x="{x + 7}" y="{673}" width="16" height="9" rx="2" fill="#2a2d5c" opacity="0.85"/>'
            f'<path d="M{x + 3} {672} h10" stroke="#ffffff" stroke-width="1.4" opacity="0.4"/>')
    add('<g stroke="#a9a4d8" stroke-width="1.6" opacity="0.45">' + "".join(
        f'<path d="M{70 + i * 64} 664 V700"/>' for i in range(6)) + "</g>")
    for x in (66, 386):
        add(f'<ellipse cx="{x}" cy="{702}" rx="26" ry="6" fill="#ffd66b" opacity="0.25"/>'
            f'<path d="M{x} 700 V662" stroke="{TINTE}" stroke-width="4"/><path d="M{x} 700 V662" stroke="#6e6a98" stroke-width="2"/>'
            + licht(x, 660, 16, kern_r=2.6))


def main():
    defs()
    meer()
    wasserspur()
    land()
    steg()
    heliport()
    heli_schuppen()
    rollwege()
    startbahn()
    vorfeld()
    hangar()
    fahrzeuge()
    terminal()
    parkplatz()
    baeume()
    windsack(1120, 318)
    kontrollturm()
    add(f'<rect width="{W}" height="{H}" fill="url(#rand)"/>')
    bild.schreibe(os.path.join(HIER, "bilder", "tower_hintergrund.svg"))

if __name__ == "__main__":
    main()
