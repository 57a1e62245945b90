#!/usr/bin/env python3
"""Writes bilder/funk_hintergrund.svg, the radio tower's screen (1280 x 720): a hilltop above
the night city, the pale lattice mast with its red lights, the radio hut with its dish and till,
a generator, the fence, and the slope where the nesting platforms stand.

The game draws the antennas, nests, waves, platforms and the osprey on top, so the mast carries
only its mounting arms where the antennas go: A (620, 218) and C (614, 408) on the left,
B (684, 315) on the right. The spectrum panel (330-950 x 478-648) and the control panel at the
upper left lie over plain ground and sky. Run from anywhere; art/render.sh renders the SVG.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

W, H = 1280, 720
TINTE = T.TINTE
HORIZONT = 452
KUPPE = 488            # the plateau the mast stands on
MAST_FUSS = 488
MAST_L = (588, 641)    # left leg: x at the foot, x at the top
MAST_R = (712, 659)
MAST_OBEN = 100
ANTENNEN = [(620, 218, -1), (684, 315, 1), (614, 408, -1)]  # centre and side (-1 left)

zufall = random.Random(71)
bild = T.Szene(W, H)
add = bild.add


def bein_x(bein, y):
    unten, oben = bein
    return unten + (oben - unten) * (MAST_FUSS - y) / (MAST_FUSS - MAST_OBEN)


def defs():
    add(T.defs(
        T.himmel("0.5"),
        T.meer((0, "0.45", 1)),
        T.boden(),
        T.verlauf("vorne", (0, "#1c3a44"), (1, "#152c36")),
        T.WANDLICHT,
        T.verlauf("stahl", (0, "#e8e4f4"), (1, "#a9a4d8"), richtung=(0, 0, 1, 0)),
        T.mondschein("0.55", "0.16"),
        T.LAMPE,
        T.glut("rot", "#ffe0e0", "#ff8a8a", mitte_deckung="0.6"),
        T.fleck("stadtschein", "#ffd66b", "0.22"),
        T.strahl(),
        T.verlauf("rippe", (0, "#1b3a40"), (1, "#11242e")),
        T.fleck("mondfleck", "#8fd8ff", "0.08"),
        T.WEICH,
        T.weicher(6)))


# --- sky, sea and the city below ------------------------------------------------------------

def himmel():
    add(f'<rect width="{W}" height="{HORIZONT + 20}" fill="url(#himmel)"/>')
    add(T.sterne(zufall, 170, W, 56, 380, (530, 100), 80, 560, frei=lambda x, y: abs(x - 650) < 70))
    for x, y in [(380, 250), (880, 90), (1180, 200), (990, 320)]:
        add(T.funkelstern(x, y))
    # The moon between the control panel and the mast, where nothing covers it.
    add(*T.mond(530, 100, 120, 26, ((-8, -7, 5, 0.7), (9, 9, 3.5, 0.6), (5, -12, 2.6, 0.5))))
    # Soft night clouds drifting past the mast's middle.
    for cx, cy, s in [(890, 170, 1.0), (250, 300, 0.8), (1130, 300, 0.7)]:
        add(f'<g opacity="0.35" fill="#5a4a90" transform="translate({cx} {cy}) scale({s})">'
            '<ellipse cx="0" cy="0" rx="90" ry="16"/><ellipse cx="-30" cy="-10" rx="40" ry="16"/><ellipse cx="28" cy="-12" rx="46" ry="20"/></g>')
        add(f'<g opacity="0.18" fill="#c9b8ff" transform="translate({cx} {cy}) scale({s})"><ellipse cx="-22" cy="-20" rx="30" ry="6"/></g>')


def meer_und_stadt():
    # The sea at the right, the far hills, and the lit city down in the valley at the left.
    add(f'<rect x="0" y="{HORIZONT - 30}" width="{W}" height="{H - HORIZONT + 30}" fill="url(#meer)"/>')
    add(T.wellenfeld(zufall, 40, 820, W, HORIZONT - 20, 560, 14, 30))
    add(f'<path d="M0 {HORIZONT - 20} Q120 396 260 414 T520 404 T760 418 L820 {HORIZONT - 12} L820 {HORIZONT + 40} L0 {HORIZONT + 40} Z" fill="#2a2758"/>')
    # The lighthouse on its headland, far out.
    add(f'<path d="M1090 {HORIZONT - 18} Q1140 {HORIZONT - 40} 1200 {HORIZONT - 20} L1210 {HORIZONT - 10} H1084 Z" fill="#1e2a4a"/>')
    add(f'<path d="M1150 {HORIZONT - 72} L960 {HORIZONT - 96} L960 {HORIZONT - 50} Z" fill="url(#strahl)"/>')
    add(f'<rect x="1144" y="{HORIZONT - 72}" width="12" height="40" rx="3" fill="#e8e4f4"/>'
        f'<rect x="1144" y="{HORIZONT - 60}" width="12" height="6" fill="#ff8a8a"/><rect x="1144" y="{HORIZONT - 46}" width="12" height="6" fill="#ff8a8a"/>'
        f'<rect x="1141" y="{HORIZONT - 80}" width="18" height="9" rx="3" fill="#2e2a52"/><circle cx="1150" cy="{HORIZONT - 75}" r="3.5" fill="#fff3c4"/>')
    # City roofs in the valley: muted walls, lit windows, lantern glows along two streets.
    add(f'<ellipse cx="300" cy="{HORIZONT + 20}" rx="360" ry="60" fill="url(#stadtschein)"/>')
    wand = ["#5e5a86", "#4e6a8a", "#7a5a6e", "#4a7a7a", "#8a6a5a", "#6a5a8e"]
    dach = ["#2e2a52", "#24405a", "#3a2a4a", "#5a2e3e", "#6a3a3a"]
    for reihe, (y0, s) in enumerate([(HORIZONT - 8, 0.55), (HORIZONT + 14, 0.7)]):
        x = -10 + reihe * 14
        while x < 820:
            w = zufall.uniform(22, 38) * s
            h = zufall.uniform(16, 30) * s
            farbe = zufall.choice(wand)
            haus = (f'<rect x="{x:.1f}" y="{y0 - h:.1f}" width="{w:.1f}" height="{h + 12:.1f}" fill="{farbe}" opacity="0.8"/>'
                    f'<path d="M{x - 2:.1f} {y0 - h:.1f} L{x + w / 2:.1f} {y0 - h - 9 * s:.1f} L{x + w + 2:.1f} {y0 - h:.1f} Z" fill="{zufall.choice(dach)}"/>')
            for k in range(int(w // (8 * s))):
                if zufall.random() < 0.55:
                    fx = x + 3 * s + k * 8 * s
                    haus += f'<rect x="{fx:.1f}" y="{y0 - h + 5 * s:.1f}" width="{3.6 * s:.1f}" height="{4.6 * s:.1f}" fill="#ffd66b"/>'
            add(haus)
            x += w + zufall.uniform(2, 10)
    lampen = "".join(f'<circle cx="{x}" cy="{HORIZONT + 24 + 6 * math.sin(x / 60):.0f}" r="6" fill="url(#lampe)"/>' for x in range(20, 800, 46))
    add(f'<g opacity="0.7">{lampen}</g>')


# --- the hill -----------------------------------------------------------------------------

def huegel():
    # Far slope, the plateau with the mast, and the near slope down to the left and right.
    add(f'<path d="M0 540 Q140 520 300 506 Q420 494 520 {KUPPE} H900 Q1020 496 1120 520 Q1200 536 1280 540 '
        f'V{H} H0 Z" fill="url(#boden)"/>')
    add(f'<path d="M520 {KUPPE} H900" stroke="#ffffff" stroke-width="2" opacity="0.12"/>')
    add(f'<path d="M0 540 Q140 520 300 506 Q420 494 520 {KUPPE}" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.1"/>')
    # Grass tufts and stones on the slopes.
    gras = []
    for _ in range(120):
        x, y = zufall.uniform(0, W), zufall.uniform(KUPPE + 20, H - 10)
        h = zufall.uniform(4, 9)
        gras.append(f'<path d="M{x:.0f} {y:.0f} l-2 -{h:.0f} M{x:.0f} {y:.0f} l2 -{h * 0.8:.0f} M{x:.0f} {y:.0f} v-{h * 1.1:.0f}"/>')
    add('<g stroke="#2c5e4c" stroke-width="1.6" stroke-linecap="round" opacity="0.8">' + "".join(gras) + "</g>")
    for x, y, r in [(120, 600, 14), (236, 668, 18), (1010, 640, 16), (1180, 600, 12), (1120, 690, 20), (560, 700, 12)]:
        add(f'<ellipse cx="{x + r * 0.5}" cy="{y + r * 0.45}" rx="{r * 1.2}" ry="{r * 0.35}" fill="#04061a" opacity="0.4"/>'
            f'<path d="M{x - r} {y + r * 0.3} Q{x - r} {y - r * 0.7} {x} {y - r * 0.7} Q{x + r} {y - r * 0.6} {x + r} {y + r * 0.3} Z" fill="#3d4266" stroke="{TINTE}" stroke-width="1.5"/>'
            f'<path d="M{x - r * 0.7} {y - r * 0.1} Q{x - r * 0.6} {y - r * 0.55} {x} {y - r * 0.55}" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.25" stroke-linecap="round"/>')
    # A gravel path from the bottom edge up to the hut's door.
    add(f'<path d="M1000 {H} Q960 620 900 560 Q860 520 820 {KUPPE + 2} L840 {KUPPE + 2} Q890 520 940 560 Q1010 620 1060 {H} Z" fill="#5e4852" opacity="0.75"/>')
    kiesel = "".join(f'<circle cx="{zufall.uniform(850, 1040):.0f}" cy="{zufall.uniform(500, 715):.0f}" r="1.6"/>' for _ in range(60))
    add(f'<g fill="#7a5e5e" opacity="0.6" clip-path="url(#weg)">{kiesel}</g>')
    add(f'<clipPath id="weg"><path d="M1000 {H} Q960 620 900 560 Q860 520 820 {KUPPE + 2} L840 {KUPPE + 2} Q890 520 940 560 Q1010 620 1060 {H} Z"/></clipPath>')
    # A nearer ridge in front, its moonlit edge catching the light, so the hill reads in layers.
    add(f'<path d="M0 640 Q160 612 300 622 Q380 628 420 660 Q440 690 430 {H} H0 Z" fill="url(#rippe)"/>'
        f'<path d="M0 640 Q160 612 300 622 Q380 628 420 660" fill="none" stroke="#3a8a70" stroke-width="2" opacity="0.35"/>')
    add(f'<path d="M1280 610 Q1160 600 1090 626 Q1060 650 1070 {H} H1280 Z" fill="url(#rippe)"/>'
        f'<path d="M1280 610 Q1160 600 1090 626 Q1066 644 1068 670" fill="none" stroke="#3a8a70" stroke-width="2" opacity="0.3"/>')
    # Moonlight lies brighter on the plateau's upper slope.
    add(f'<ellipse cx="600" cy="{KUPPE + 40}" rx="320" ry="60" fill="url(#mondfleck)"/>')
    # A path lamp by the gravel path, its warm pool on the ground.
    add(f'<ellipse cx="968" cy="606" rx="40" ry="8" fill="#ffd66b" opacity="0.3"/>'
        f'<ellipse cx="976" cy="607" rx="8" ry="3" fill="#04061a" opacity="0.4"/>'
        f'<rect x="965" y="556" width="6" height="50" rx="2" fill="#3d4266" stroke="{TINTE}" stroke-width="1.4"/>'
        f'<circle cx="968" cy="552" r="44" fill="url(#lampe)"/>'
        f'<path d="M960 556 h16 l-3 -12 h-10 Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="1.4"/>'
        f'<rect x="963" y="545" width="10" height="9" rx="2" fill="#fff3c4"/>')
    # Bushes framing the lower corners, their lit edge facing the moon.
    for x, y, s in [(40, 700, 1.2), (150, 716, 0.9), (1230, 690, 1.1), (1130, 720, 0.8), (720, 722, 0.7)]:
        add(f'<g transform="translate({x} {y}) scale({s})">'
            f'<ellipse cx="14" cy="6" rx="56" ry="10" fill="#04061a" opacity="0.4"/>'
            f'<path d="M-50 0 Q-56 -30 -30 -36 Q-20 -62 6 -52 Q30 -66 44 -40 Q64 -30 52 0 Z" fill="#174a44" stroke="{TINTE}" stroke-width="2"/>'
            f'<path d="M-40 -14 Q-44 -30 -26 -32 Q-16 -54 6 -46" fill="none" stroke="#3a8a70" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
            f'<circle cx="-8" cy="-22" r="3" fill="#ff8a8a" opacity="0.8"/><circle cx="22" cy="-30" r="2.5" fill="#ffd66b" opacity="0.8"/></g>')


def zaun():
    # Chain-link fence round the compound on the plateau; posts with a lit edge.
    pfosten = [470, 520, 560, 960, 1000, 1050]
    for x in pfosten:
        y = KUPPE + (0 if 520 <= x <= 900 else 8)
        add(f'<rect x="{x - 2.5}" y="{y - 46}" width="5" height="48" rx="2" fill="#8a86a8" stroke="{TINTE}" stroke-width="1.2"/>')
    add(f'<path d="M470 {KUPPE - 36} L560 {KUPPE - 38} M960 {KUPPE - 38} L1050 {KUPPE - 30}" stroke="#8a86a8" stroke-width="2" opacity="0.8"/>')
    netz = []
    for a, b in [(470, 560), (960, 1050)]:
        for x in range(a, b, 8):
            netz.append(f'<path d="M{x} {KUPPE - 36} l8 30 M{x + 8} {KUPPE - 36} l-8 30"/>')
    add('<g stroke="#a9a4d8" stroke-width="0.9" opacity="0.35">' + "".join(netz) + "</g>")


# --- the mast -----------------------------------------------------------------------------

def linie(x1, y1, x2, y2, w, farbe):
    return (f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{TINTE}" stroke-width="{w + 2.4}" stroke-linecap="round"/>'
            f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{farbe}" stroke-width="{w}" stroke-linecap="round"/>')


def rotlicht(x, y, r=22):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#rot)"/>'
            f'<circle cx="{x}" cy="{y}" r="4" fill="#ff8a8a" stroke="{TINTE}" stroke-width="1.2"/>'
            f'<circle cx="{x - 1.2}" cy="{y - 1.2}" r="1.5" fill="#ffe0e0"/>')


def mast():
    # The shadow falls down and to the right, long across the plateau.
    add(f'<ellipse cx="700" cy="{MAST_FUSS + 6}" rx="110" ry="12" fill="#04061a" opacity="0.45"/>')
    # Red signal rings round the top, as the map shows the tower.
    for r, o in [(34, 0.5), (58, 0.32), (84, 0.2)]:
        add(f'<path d="M{650 - r} {78 + r * 0.2} A{r} {r} 0 0 1 {650 + r} {78 + r * 0.2}" fill="none" stroke="#ff8a8a" stroke-width="3" opacity="{o}" stroke-linecap="round"/>')
    # Cross bracing in sections, the far side fainter.
    stufen = [MAST_FUSS, 430, 372, 318, 266, 218, 174, 136, MAST_OBEN]
    hinten, vorne = [], []
    for y0, y1 in zip(stufen, stufen[1:]):
        l0, l1, r0, r1 = bein_x(MAST_L, y0), bein_x(MAST_L, y1), bein_x(MAST_R, y0), bein_x(MAST_R, y1)
        hinten.append(f'<path d="M{l0:.1f} {y0} L{r1:.1f} {y1} M{r0:.1f} {y0} L{l1:.1f} {y1}"/>')
        vorne.append(linie(l0, y0, r1, y1, 2.2, "#c9c4e0") + linie(r0, y0, l1, y1, 2.2, "#a9a4d8"))
        vorne.append(linie(l1, y1, r1, y1, 2.6, "#d8d4ec"))
    add(f'<g stroke="#8a86a8" stroke-width="1.6" opacity="0.5">{"".join(hinten)}</g>')
    add("".join(vorne))
    # Legs: the moon lights the left one.
    add(linie(MAST_L[0], MAST_FUSS, MAST_L[1], MAST_OBEN, 6, "#e8e4f4"))
    add(linie(MAST_R[0], MAST_FUSS, MAST_R[1], MAST_OBEN, 6, "#a9a4d8"))
    add(f'<path d="M{MAST_L[0] + 1} {MAST_FUSS - 4} L{MAST_L[1] + 1} {MAST_OBEN + 4}" stroke="#ffffff" stroke-width="1.6" opacity="0.6"/>')
    # A ladder up the middle and cables down to the hut.
    add(f'<path d="M646 {MAST_FUSS} L648 {MAST_OBEN} M654 {MAST_FUSS} L652 {MAST_OBEN}" stroke="#8a86a8" stroke-width="1.4"/>')
    sprossen = "".join(f'<path d="M{646 + (MAST_FUSS - y) * 0.005:.1f} {y} h{8 - (MAST_FUSS - y) * 0.01:.1f}"/>' for y in range(MAST_OBEN + 10, MAST_FUSS, 12))
    add(f'<g stroke="#8a86a8" stroke-width="1.2">{sprossen}</g>')
    add(f'<path d="M662 440 Q700 470 760 452" fill="none" stroke="{TINTE}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M662 440 Q700 470 760 452" fill="none" stroke="#3a3658" stroke-width="2.4" stroke-linecap="round"/>')
    # Feet in concrete blocks.
    for x in (MAST_L[0], MAST_R[0]):
        add(f'<rect x="{x - 14}" y="{MAST_FUSS - 8}" width="28" height="14" rx="3" fill="#5e5a86" stroke="{TINTE}" stroke-width="1.5"/>'
            f'<rect x="{x - 12}" y="{MAST_FUSS - 7}" width="24" height="3" rx="1.5" fill="#ffffff" opacity="0.2"/>')
    # Top pole with the beacon.
    add(linie(650, MAST_OBEN, 650, 70, 4, "#e8e4f4"))
    add(f'<rect x="636" y="{MAST_OBEN - 4}" width="28" height="7" rx="2" fill="#c9c4e0" stroke="{TINTE}" stroke-width="1.5"/>')
    # Small walkways under the antennas (their clamps come with the antenna pictures).
    for x, y, seite in ANTENNEN:
        l, r = bein_x(MAST_L, y + 48), bein_x(MAST_R, y + 48)
        add(f'<rect x="{l - 6:.1f}" y="{y + 46}" width="{r - l + 12:.1f}" height="5" rx="2" fill="#8a86a8" stroke="{TINTE}" stroke-width="1.2"/>')
        gel = "".join(f'<path d="M{gx:.1f} {y + 38} v8"/>' for gx in [l - 4 + k * (r - l + 8) / 6 for k in range(7)])
        add(f'<g stroke="#8a86a8" stroke-width="1.4">{gel}</g><path d="M{l - 4:.1f} {y + 38} H{r + 4:.1f}" stroke="#8a86a8" stroke-width="1.6"/>')
    # Red lights: the beacon and a pair every few sections.
    add(rotlicht(650, 66, 30))
    for y in (174, 318, 430):
        add(rotlicht(bein_x(MAST_L, y) - 3, y, 16))
        add(rotlicht(bein_x(MAST_R, y) + 3, y, 16))


# --- the hut, the dish, the generator ------------------------------------------------------

def huette():
    x0, x1, oben = 760, 900, 414
    fuss = KUPPE + 2
    add(f'<ellipse cx="{(x0 + x1) / 2 + 26}" cy="{fuss + 4}" rx="{(x1 - x0) / 2 + 24}" ry="9" fill="#04061a" opacity="0.45"/>')
    # A dish on the roof looking up towards the moon.
    add(f'<path d="M812 {oben - 6} l10 -26" stroke="{TINTE}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M812 {oben - 6} l10 -26" stroke="#a9a4d8" stroke-width="3" stroke-linecap="round"/>')
    add(f'<g transform="translate(826 {oben - 40}) rotate(-32)">'
        f'<path d="M-26 0 A26 10 0 0 0 26 0 Z" fill="#e8e4f4" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M-24 0 A26 10 0 0 0 26 0" fill="#a9a4d8" opacity="0.6"/>'
        f'<path d="M-22 0 A24 8 0 0 0 -4 8" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.5"/>'
        f'<path d="M0 4 L0 -22 M-12 2 L0 -22 M12 2 L0 -22" stroke="#8a86a8" stroke-width="1.5"/>'
        f'<circle cx="0" cy="-22" r="3" fill="#ff8a8a" stroke="{TINTE}" stroke-width="1"/></g>')
    # Walls, roof, door, window.
    add(f'<rect x="{x0}" y="{oben}" width="{x1 - x0}" height="{fuss - oben}" rx="2" fill="#4e6a8a"/>'
        f'<rect x="{x0}" y="{oben}" width="{x1 - x0}" height="{fuss - oben}" rx="2" fill="url(#wandlicht)"/>'
        f'<rect x="{x0}" y="{fuss - 10}" width="{x1 - x0}" height="10" fill="{TINTE}" opacity="0.28"/>'
        f'<rect x="{x0}" y="{oben}" width="{x1 - x0}" height="{fuss - oben}" rx="2" fill="none" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{x0 + 2} {oben + 4} V{fuss - 2}" stroke="#ffffff" stroke-width="2" opacity="0.2"/>')
    add(f'<path d="M{x0 - 12} {oben + 2} L{x0 + 6} {oben - 16} H{x1 - 6} L{x1 + 12} {oben + 2} Z" fill="#24405a" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M{x0 - 4} {oben - 6} H{x1 - 10}" stroke="#ffffff" stroke-width="1.4" opacity="0.15"/>'
        f'<rect x="{x0 - 12}" y="{oben - 1}" width="{x1 - x0 + 24}" height="6" rx="2" fill="#24405a" stroke="{TINTE}" stroke-width="1.5"/>')
    # Lit window with a desk lamp and a radio set in silhouette.
    wx, wy, ww, wh = 780, 432, 46, 30
    add(f'<rect x="{wx - 1}" y="{wy - 1}" width="{ww + 2}" height="{wh + 2}" rx="3" fill="#ffd66b" opacity="0.6" filter="url(#weich)"/>'
        f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" rx="3" fill="#ffd66b"/>'
        f'<rect x="{wx + 6}" y="{wy + 16}" width="20" height="10" rx="2" fill="#8a5a3a" opacity="0.7"/>'
        f'<circle cx="{wx + 11}" cy="{wy + 21}" r="2.5" fill="#ffc85a"/><path d="M{wx + 30} {wy + 26} l6 -12 l5 3" stroke="#8a5a3a" stroke-width="2" fill="none" opacity="0.7"/>'
        f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" rx="3" fill="none" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{wx + ww / 2} {wy + 2} V{wy + wh - 2}" stroke="#3a3660" stroke-width="2.5"/>'
        f'<rect x="{wx - 4}" y="{wy + wh}" width="{ww + 8}" height="5" rx="2" fill="#8a86a8" stroke="{TINTE}" stroke-width="1"/>')
    add(f'<rect x="848" y="436" width="30" height="{fuss - 436}" rx="3" fill="#2a2240" stroke="{TINTE}" stroke-width="2"/>'
        f'<circle cx="872" cy="466" r="2.2" fill="#ffd66b"/>'
        f'<rect x="852" y="440" width="22" height="10" rx="2" fill="#ffd66b" opacity="0.85"/>')
    # The till by the door: a red box with a coin slot, where the fees collect.
    add(f'<rect x="{x1 + 8}" y="456" width="26" height="34" rx="4" fill="#c96a6a" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="{x1 + 12}" y="462" width="18" height="4" rx="2" fill="{TINTE}"/>'
        f'<circle cx="{x1 + 21}" cy="478" r="5" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<path d="M{x1 + 11} 460 V486" stroke="#ffffff" stroke-width="2" opacity="0.3"/>')
    # Door lamp and its pool of light.
    add(f'<ellipse cx="863" cy="{fuss + 4}" rx="46" ry="9" fill="#ffd66b" opacity="0.35"/>'
        f'<circle cx="863" cy="428" r="44" fill="url(#lampe)"/>'
        f'<rect x="858" y="424" width="10" height="8" rx="3" fill="#fff3c4" stroke="{TINTE}" stroke-width="1.2"/>')


def generator():
    # A generator box and a cable drum left of the mast.
    add(f'<ellipse cx="528" cy="{KUPPE + 4}" rx="46" ry="8" fill="#04061a" opacity="0.42"/>')
    add(f'<rect x="484" y="450" width="70" height="40" rx="5" fill="#4a7a7a" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="484" y="450" width="70" height="40" rx="5" fill="url(#wandlicht)"/>'
        f'<path d="M492 458 h40 M492 466 h40 M492 474 h40" stroke="{TINTE}" stroke-width="2" opacity="0.5"/>'
        f'<circle cx="544" cy="462" r="3" fill="#8fe07f"/><circle cx="544" cy="462" r="8" fill="#8fe07f" opacity="0.25"/>'
        f'<path d="M488 452 H550" stroke="#ffffff" stroke-width="2" opacity="0.25"/>')
    add(f'<circle cx="446" cy="476" r="16" fill="#8a6a5a" stroke="{TINTE}" stroke-width="2"/>'
        f'<circle cx="446" cy="476" r="10" fill="#3a2a4a" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<circle cx="446" cy="476" r="4" fill="#8a6a5a"/>'
        f'<path d="M434 466 A14 14 0 0 1 446 461" stroke="#ffffff" stroke-width="2" fill="none" opacity="0.3"/>')
    add(f'<path d="M554 478 Q574 490 590 482" fill="none" stroke="{TINTE}" stroke-width="3.5" stroke-linecap="round"/>')


def main():
    defs()
    himmel()
    meer_und_stadt()
    huegel()
    zaun()
    generator()
    mast()
    huette()
    bild.schreibe(os.path.join(os.path.dirname(os.path.abspath(__file__)), "bilder", "funk_hintergrund.svg"))

if __name__ == "__main__":
    main()
