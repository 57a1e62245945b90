#!/usr/bin/env python3
"""Writes bilder/park_hintergrund.svg, the park run's background: a night park seen from the
side, 2560 x 720 (two screens wide), the runner's lane on the near straight of a rust-red track (her feet at y 652),
the far straight across a lawn with a fountain, a bandstand, a kiosk, trees and lanterns, the
city's lights on the hills behind.

The game scrolls it left with her steps and mirrors every second copy, so both edges meet their
own mirror image: nothing lopsided stands at an edge (a lantern stands right on each edge, so
the seam shows a whole one), hill lines are flat where they meet an edge, the lane dashes sit
on a 64 px beat, and there is no text. A thing at x comes back mirrored 2 x and 5120 - 2 x
further on, so the ones a player would notice twice (fountain, bandstand, kiosk, radio mast)
stand between 640 and 1920, where no screen ever shows the same one twice. The moon is drawn by the game, standing still over the
scrolling park (sprites/p_mond.svg). Run it from anywhere; art/render.sh renders the SVG.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

W, H = 2560, 720
TINTE = T.TINTE
BORD = 596          # the near track's kerb
BAHN = 606          # the near track begins
FUSS = 652          # the runner's feet, in the middle of her lane
FERN_BAHN = 468     # the far straight of the track, across the lawn
RASEN = 448         # the lawn's back edge, under the tree line
HIER = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HIER, "bilder", "park_hintergrund.svg")

zufall = random.Random(12)
bild = T.Szene(W, H)
add = bild.add


def f(v):
    return f"{v:.1f}"


# The park writes these two with their stops over two lines; its committed picture keeps that.
LAMPE = """  <radialGradient id="lampe">
    <stop offset="0" stop-color="#fff3c4" stop-opacity="0.95"/><stop offset="0.2" stop-color="#ffd66b" stop-opacity="0.55"/>
    <stop offset="1" stop-color="#ffd66b" stop-opacity="0"/>
  </radialGradient>"""
WASSERLICHT = """  <radialGradient id="wasserlicht">
    <stop offset="0" stop-color="#bff3ff" stop-opacity="0.55"/><stop offset="0.3" stop-color="#7fe0ff" stop-opacity="0.22"/>
    <stop offset="1" stop-color="#7fe0ff" stop-opacity="0"/>
  </radialGradient>"""


def defs():
    add(T.defs(
        T.himmel(),
        T.verlauf("rasen", (0, "#1f4a3e"), ("0.35", "#2c5e4c"), (1, "#24503f")),
        T.verlauf("bahn", (0, "#94443a"), ("0.5", "#84392f"), (1, "#6a2c28")),
        T.verlauf("fernbahn", (0, "#6a3036"), (1, "#7a3834")),
        T.WANDLICHT,
        LAMPE,
        T.fleck("lichtfleck", "#ffd66b", "0.42"),
        WASSERLICHT,
        T.SCHATTEN_VERLAUF,
        T.WEICH))


def welle(y0, terme):
    """A hill line flat at both edges: cosines whose whole half-periods fit the width."""
    def y(x):
        return y0 + sum(a * math.cos(k * math.pi * x / W + p * k) for a, k, p in terme)
    return y


def huegel_pfad(linie, unten):
    pts = " ".join(f"L{x},{f(linie(x))}" for x in range(0, W + 1, 16))
    return f"M0,{unten} {pts} L{W},{unten} Z"


def himmel():
    add(f'<rect width="{W}" height="{RASEN + 20}" fill="url(#himmel)"/>')
    sterne = []
    for _ in range(280):
        x, y = zufall.uniform(0, W), zufall.uniform(6, 330)
        r = zufall.choice([0.8, 1.0, 1.2, 1.5, 1.8])
        o = zufall.uniform(0.35, 0.9) * (1 - y / 480)
        sterne.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" opacity="{o:.2f}"/>')
    add('<g fill="#ffffff">' + "".join(sterne) + "</g>")
    for x, y, b in ((560, 130, 170), (1080, 236, 120), (1700, 110, 190), (2250, 210, 140)):
        add(wolke(x, y, b))
    for x, y in [(420, 70), (760, 150), (1010, 56), (1190, 170), (600, 40), (1460, 60), (1880, 180), (2120, 80),
                 (2420, 140)]:
        add(f'<path d="M{x} {y - 6} L{x + 1.4} {y - 1.4} L{x + 6} {y} L{x + 1.4} {y + 1.4} L{x} {y + 6} '
            f'L{x - 1.4} {y + 1.4} L{x - 6} {y} L{x - 1.4} {y - 1.4} Z" fill="#fff3c4" opacity="0.8"/>')


def wolke(cx, cy, b):
    """A soft night cloud, its upper edge lit by the moon."""
    buckel = [(-0.36, 0.05, 0.26), (-0.1, -0.12, 0.32), (0.2, -0.05, 0.28), (0.4, 0.08, 0.2)]
    koerper = "".join(f'<ellipse cx="{f(cx + dx * b)}" cy="{f(cy + dy * b)}" rx="{f(r * b)}" ry="{f(r * b * 0.62)}"/>'
                      for dx, dy, r in buckel)
    return (f'<g opacity="0.45"><g fill="#5a5290">{koerper}</g>'
            f'<g fill="#2a2758" transform="translate({f(b * 0.02)} {f(b * 0.05)})">{koerper}</g></g>')


def stadt():
    """The city on the hills beyond the park: roofs, a few lit windows, the radio mast."""
    fern = welle(384, [(10, 4, 0.3), (6, 10, 1.1), (3, 18, 0.2)])
    add(f'<path d="{huegel_pfad(fern, RASEN + 20)}" fill="#2a2758"/>')
    haeuser = []
    lichter = []
    x = 60
    while x < W - 80:
        b = zufall.uniform(26, 48)
        h = zufall.uniform(20, 46)
        boden = fern(x + b / 2) + 12
        dach = zufall.choice(["flach", "spitz", "spitz"])
        if dach == "spitz":
            haeuser.append(f'<path d="M{f(x)},{f(boden)} V{f(boden - h)} L{f(x + b / 2)},{f(boden - h - b * 0.4)} '
                           f'L{f(x + b)},{f(boden - h)} V{f(boden)} Z"/>')
        else:
            haeuser.append(f'<rect x="{f(x)}" y="{f(boden - h)}" width="{f(b)}" height="{f(h + 2)}" rx="1.5"/>')
        for _ in range(zufall.randint(0, 3)):
            fx = x + zufall.uniform(4, b - 9)
            fy = boden - zufall.uniform(8, h - 4)
            lichter.append(f'<rect x="{f(fx)}" y="{f(fy)}" width="4.5" height="5.5" rx="1"/>')
        x += b + zufall.uniform(2, 30)
    add(f'<g fill="#1e2250" stroke="{TINTE}" stroke-width="1" stroke-linejoin="round">' + "".join(haeuser) + "</g>")
    add('<g fill="#ffd66b" opacity="0.55" filter="url(#weich)">' + "".join(lichter) + "</g>")
    add('<g fill="#ffd66b" opacity="0.9">' + "".join(lichter) + "</g>")
    # the radio tower far off, its red lamps awake
    mx, my = 1760, fern(1760) + 10
    add(f'<path d="M{mx - 9},{f(my)} L{mx},{f(my - 118)} L{mx + 9},{f(my)} M{mx - 6},{f(my - 40)} L{mx + 6},{f(my - 40)} '
        f'M{mx - 4},{f(my - 76)} L{mx + 4},{f(my - 76)}" fill="none" stroke="#6a6a98" stroke-width="2.2" '
        f'stroke-linejoin="round"/>')
    for dy in (118, 76):
        add(f'<circle cx="{mx}" cy="{f(my - dy)}" r="7" fill="#ff8a8a" opacity="0.35" filter="url(#weich)"/>'
            f'<circle cx="{mx}" cy="{f(my - dy)}" r="2.6" fill="#ff8a8a"/>')
    nah = welle(420, [(8, 6, 0.9), (5, 14, 0.4)])
    add(f'<path d="{huegel_pfad(nah, RASEN + 20)}" fill="#1e2a4a"/>')


def krone(cx, cy, r, schatten=True):
    """A round tree crown of a few lobes: dark body, lit upper left, a highlight."""
    s = []
    lappen = [(-0.45, 0.15, 0.62), (0.42, 0.2, 0.6), (0.0, -0.3, 0.72), (0.0, 0.28, 0.7)]
    koerper = "".join(f'<circle cx="{f(cx + dx * r)}" cy="{f(cy + dy * r)}" r="{f(rr * r)}"/>' for dx, dy, rr in lappen)
    s.append(f'<g fill="{TINTE}" stroke="{TINTE}" stroke-width="4">{koerper}</g>')
    s.append(f'<g fill="#174a44">{koerper}</g>')
    hell = "".join(f'<circle cx="{f(cx + dx * r - 0.12 * r)}" cy="{f(cy + dy * r - 0.14 * r)}" r="{f(rr * r * 0.72)}"/>'
                   for dx, dy, rr in lappen[:3])
    s.append(f'<g fill="#23675a">{hell}</g>')
    s.append(f'<circle cx="{f(cx - 0.38 * r)}" cy="{f(cy - 0.5 * r)}" r="{f(0.2 * r)}" fill="#3a8a70" opacity="0.8"/>')
    s.append(f'<circle cx="{f(cx + 0.1 * r)}" cy="{f(cy - 0.66 * r)}" r="{f(0.12 * r)}" fill="#3a8a70" opacity="0.6"/>')
    return "".join(s)


def pappel(cx, fuss, h):
    """A tall slim poplar behind the round trees."""
    return (f'<ellipse cx="{cx}" cy="{f(fuss - h * 0.5)}" rx="{f(h * 0.17)}" ry="{f(h * 0.5)}" fill="#133c3a" stroke="{TINTE}" stroke-width="2"/>'
            f'<ellipse cx="{f(cx - h * 0.05)}" cy="{f(fuss - h * 0.6)}" rx="{f(h * 0.08)}" ry="{f(h * 0.34)}" fill="#1d5a50"/>')


def baumreihe():
    """The dense trees behind the lawn; a crown stands on each edge for the mirrored seam."""
    for x, h in ((120, 120), (250, 96), (700, 130), (1120, 110), (1480, 124), (1990, 100), (2300, 118)):
        add(pappel(x, RASEN + 4, h))
    xs = [0]
    while xs[-1] < W - 110:
        xs.append(xs[-1] + zufall.uniform(60, 92))
    xs.append(W)
    for i, x in enumerate(xs):
        r = 34 if x in (0, W) else zufall.uniform(26, 44)
        cy = RASEN - r * 0.55 + (0 if x in (0, W) else zufall.uniform(-8, 4))
        add(f'<g opacity="{0.8 if i % 2 else 0.92}">' + krone(x, cy, r) + "</g>")
    # a soft mist where the trees meet the lawn
    add(f'<rect x="0" y="{RASEN - 6}" width="{W}" height="14" fill="#2c5e4c" opacity="0.35" filter="url(#weich)"/>')


def rasen():
    add(f'<rect x="0" y="{RASEN}" width="{W}" height="{BORD - RASEN}" fill="url(#rasen)"/>')
    # the far straight of the running track, across the lawn
    add(f'<rect x="0" y="{FERN_BAHN}" width="{W}" height="22" fill="url(#fernbahn)"/>')
    add(f'<rect x="0" y="{FERN_BAHN}" width="{W}" height="2" fill="#ffffff" opacity="0.16"/>')
    striche = "".join(f'<rect x="{x - 12}" y="{FERN_BAHN + 10}" width="24" height="1.6" rx="0.8"/>' for x in range(0, W + 1, 32))
    add(f'<g fill="#f4f0ff" opacity="0.45">{striche}</g>')
    add(f'<rect x="0" y="{FERN_BAHN + 22}" width="{W}" height="3" fill="#1a3a32" opacity="0.6"/>')
    # tufts of grass, lighter where the moon catches them
    halme = []
    for _ in range(320):
        x, y = zufall.uniform(0, W), zufall.uniform(FERN_BAHN + 30, BORD - 6)
        h = 3 + (y - FERN_BAHN) / 30
        halme.append(f'<path d="M{f(x)},{f(y)} l-1.5,{f(-h)} M{f(x + 2)},{f(y)} l1,{f(-h * 1.2)} M{f(x + 4)},{f(y)} l2,{f(-h * 0.8)}"/>')
    add('<g stroke="#3a8a70" stroke-width="1.3" stroke-linecap="round" opacity="0.55">' + "".join(halme) + "</g>")


def busch(cx, fuss, b, h, blumen):
    s = [f'<ellipse cx="{cx + 6}" cy="{fuss}" rx="{b * 0.6:.0f}" ry="5" fill="url(#schatten)"/>']
    koerper = "".join(f'<ellipse cx="{f(cx + dx * b)}" cy="{f(fuss - h * 0.5 + dy * h)}" rx="{f(b * 0.34)}" ry="{f(h * 0.45)}"/>'
                      for dx, dy in ((-0.28, 0.08), (0.28, 0.1), (0, -0.12)))
    s.append(f'<g fill="#174a44" stroke="{TINTE}" stroke-width="2">{koerper}</g>')
    s.append(f'<g fill="#174a44">{koerper}</g>')
    s.append(f'<ellipse cx="{f(cx - 0.16 * b)}" cy="{f(fuss - h * 0.72)}" rx="{f(b * 0.22)}" ry="{f(h * 0.2)}" fill="#23675a"/>')
    for i in range(blumen):
        bx = cx + (i / max(1, blumen - 1) - 0.5) * b * 0.75 + zufall.uniform(-3, 3)
        by = fuss - h * zufall.uniform(0.25, 0.75)
        farbe = ["#ff8fa0", "#ffd66b", "#c9a8ff", "#ffffff"][i % 4]
        s.append(f'<circle cx="{f(bx)}" cy="{f(by)}" r="2.6" fill="{farbe}" stroke="{TINTE}" stroke-width="0.8"/>')
    return "".join(s)


def brunnen(cx, fuss):
    """The park's fountain: a round basin, a bowl on a column and three jets of lit water."""
    s = [f'<ellipse cx="{cx}" cy="{fuss - 30}" rx="150" ry="90" fill="url(#wasserlicht)"/>',
         f'<ellipse cx="{cx + 10}" cy="{fuss + 2}" rx="96" ry="9" fill="url(#schatten)"/>']
    # basin: the far rim, the water, the near wall
    s.append(f'<ellipse cx="{cx}" cy="{fuss - 26}" rx="86" ry="16" fill="#6a6a98" stroke="{TINTE}" stroke-width="2"/>')
    s.append(f'<ellipse cx="{cx}" cy="{fuss - 25}" rx="78" ry="12" fill="#0d4f74"/>')
    s.append(f'<path d="M{cx - 60},{fuss - 25} q30,-4 60,0 t60,0" fill="none" stroke="#7fe0ff" stroke-width="1.5" opacity="0.6"/>')
    s.append(f'<path d="M{cx - 86},{fuss - 26} V{fuss - 6} Q{cx},{fuss + 10} {cx + 86},{fuss - 6} V{fuss - 26} '
             f'Q{cx},{fuss - 10} {cx - 86},{fuss - 26} Z" fill="#5e5a86" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>')
    s.append(f'<path d="M{cx - 86},{fuss - 26} V{fuss - 6} Q{cx},{fuss + 10} {cx + 86},{fuss - 6} V{fuss - 26} '
             f'Q{cx},{fuss - 10} {cx - 86},{fuss - 26} Z" fill="url(#wandlicht)"/>')
    s.append(f'<path d="M{cx - 82},{fuss - 22} Q{cx - 40},{fuss - 12} {cx},{fuss - 11}" fill="none" stroke="#ffffff" '
             f'stroke-width="2" opacity="0.3" stroke-linecap="round"/>')
    # column and upper bowl
    s.append(f'<rect x="{cx - 7}" y="{fuss - 78}" width="14" height="54" rx="4" fill="#7a76a6" stroke="{TINTE}" stroke-width="2"/>')
    s.append(f'<path d="M{cx - 40},{fuss - 80} Q{cx},{fuss - 56} {cx + 40},{fuss - 80} Z" fill="#7a76a6" stroke="{TINTE}" '
             f'stroke-width="2" stroke-linejoin="round"/>')
    s.append(f'<ellipse cx="{cx}" cy="{fuss - 80}" rx="40" ry="6" fill="#0d4f74" stroke="{TINTE}" stroke-width="2"/>')
    # jets falling from the top into the bowl and from the bowl into the basin
    wasser = [f'M{cx},{fuss - 84} Q{cx - 4},{fuss - 128} {cx - 28},{fuss - 82}',
              f'M{cx},{fuss - 84} Q{cx + 4},{fuss - 128} {cx + 28},{fuss - 82}',
              f'M{cx},{fuss - 84} V{fuss - 118}',
              f'M{cx - 38},{fuss - 80} Q{cx - 58},{fuss - 70} {cx - 64},{fuss - 28}',
              f'M{cx + 38},{fuss - 80} Q{cx + 58},{fuss - 70} {cx + 64},{fuss - 28}']
    for d in wasser:
        s.append(f'<path d="{d}" fill="none" stroke="#7fe0ff" stroke-width="5" opacity="0.35" stroke-linecap="round" filter="url(#weich)"/>')
        s.append(f'<path d="{d}" fill="none" stroke="#bff3ff" stroke-width="2" opacity="0.9" stroke-linecap="round"/>')
    for dx in (-64, -30, 0, 30, 64):
        s.append(f'<ellipse cx="{cx + dx}" cy="{fuss - 26}" rx="7" ry="2" fill="none" stroke="#bff3ff" stroke-width="1.2" opacity="0.7"/>')
    return "".join(s)


def kiosk(cx, fuss):
    """A small kiosk on the far side, its hatch lit, with a striped awning."""
    b, h = 92, 64
    x, y = cx - b / 2, fuss - h
    s = [f'<ellipse cx="{cx + 10}" cy="{fuss + 1}" rx="{b * 0.62:.0f}" ry="6" fill="url(#schatten)"/>',
         f'<rect x="{x}" y="{y}" width="{b}" height="{h}" rx="2" fill="#7a5a6e" stroke="{TINTE}" stroke-width="2"/>',
         f'<rect x="{x}" y="{y}" width="{b}" height="{h}" rx="2" fill="url(#wandlicht)"/>',
         f'<rect x="{x + 14}" y="{y + 16}" width="{b - 28}" height="26" rx="3" fill="#ffd66b" opacity="0.6" filter="url(#weich)"/>',
         f'<rect x="{x + 14}" y="{y + 16}" width="{b - 28}" height="26" rx="3" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.6"/>',
         f'<rect x="{x + 10}" y="{y + 42}" width="{b - 20}" height="6" rx="2" fill="#5a3a4a" stroke="{TINTE}" stroke-width="1.4"/>',
         # bottles and cups on the counter
         f'<rect x="{x + 22}" y="{y + 32}" width="5" height="10" rx="2" fill="#7fe0ff" stroke="{TINTE}" stroke-width="1"/>',
         f'<rect x="{x + 30}" y="{y + 34}" width="5" height="8" rx="2" fill="#8fe07f" stroke="{TINTE}" stroke-width="1"/>',
         f'<rect x="{x + 58}" y="{y + 35}" width="7" height="7" rx="2" fill="#ffffff" stroke="{TINTE}" stroke-width="1"/>']
    streifen = []
    for i in range(6):
        farbe = "#ff8a8a" if i % 2 == 0 else "#f4f0ff"
        sx = x - 6 + i * (b + 12) / 6
        streifen.append(f'<path d="M{f(sx)},{y - 2} h{f((b + 12) / 6)} v12 q{f(-(b + 12) / 12)},6 {f(-(b + 12) / 6)},0 Z" fill="{farbe}"/>')
    s.append("".join(streifen))
    s.append(f'<path d="M{x - 6},{y - 2} h{b + 12} v12 H{x - 6} Z" fill="none" stroke="{TINTE}" stroke-width="1.8" stroke-linejoin="round"/>')
    s.append(f'<rect x="{x - 4}" y="{y - 12}" width="{b + 8}" height="10" rx="3" fill="#3a2a4a" stroke="{TINTE}" stroke-width="1.8"/>')
    return "".join(s)


def pavillon(cx, fuss):
    """The bandstand on the lawn: white posts under a round violet roof, lit inside, with a
    string of small lamps along the eaves."""
    b, h = 150, 70
    s = [f'<ellipse cx="{cx}" cy="{fuss - 40}" rx="130" ry="70" fill="url(#lichtfleck)"/>',
         f'<ellipse cx="{cx + 12}" cy="{fuss + 2}" rx="{b * 0.6:.0f}" ry="8" fill="url(#schatten)"/>',
         # the floor, the lit back wall between the posts
         f'<path d="M{cx - b / 2 - 6},{fuss} h{b + 12} v-8 h-{b + 12} Z" fill="#5e5a86" stroke="{TINTE}" stroke-width="2"/>',
         f'<rect x="{cx - b / 2 + 6}" y="{fuss - h - 8}" width="{b - 12}" height="{h}" fill="#ffd66b" opacity="0.28"/>']
    for i in range(5):
        x = cx - b / 2 + 4 + i * (b - 8) / 4
        s.append(f'<rect x="{f(x - 3.5)}" y="{fuss - h - 8}" width="7" height="{h}" rx="2" fill="#e8e4f4" stroke="{TINTE}" stroke-width="1.8"/>')
    # a railing between the posts
    s.append(f'<path d="M{cx - b / 2 + 4},{fuss - 26} H{cx + b / 2 - 4}" stroke="#e8e4f4" stroke-width="3"/>')
    gelaender = "".join(f'<path d="M{f(cx - b / 2 + 10 + i * 10)},{fuss - 26} V{fuss - 8}"/>' for i in range(14))
    s.append(f'<g stroke="#c9c4e0" stroke-width="1.6">{gelaender}</g>')
    # the roof: a low cone with a finial
    dach_y = fuss - h - 8
    s.append(f'<path d="M{cx - b / 2 - 16},{dach_y} Q{cx},{dach_y - 62} {cx + b / 2 + 16},{dach_y} '
             f'Q{cx},{dach_y + 12} {cx - b / 2 - 16},{dach_y} Z" fill="#4a3a6a" stroke="{TINTE}" stroke-width="2.2" stroke-linejoin="round"/>')
    s.append(f'<path d="M{cx - b / 2 - 6},{dach_y - 4} Q{cx - 30},{dach_y - 40} {cx},{dach_y - 36}" fill="none" stroke="#ffffff" '
             f'stroke-width="2" opacity="0.25" stroke-linecap="round"/>')
    s.append(f'<path d="M{cx},{dach_y - 34} v-14" stroke="{TINTE}" stroke-width="3"/><circle cx="{cx}" cy="{dach_y - 50}" r="4" '
             f'fill="#ffd66b" stroke="{TINTE}" stroke-width="1.4"/>')
    for i in range(11):
        t = i / 10
        x = cx - b / 2 - 12 + t * (b + 24)
        y = dach_y + 4 + 5 * math.sin(t * math.pi)
        s.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="4.5" fill="#ffd66b" opacity="0.45" filter="url(#weich)"/>'
                 f'<circle cx="{f(x)}" cy="{f(y)}" r="1.8" fill="#fff3c4"/>')
    return "".join(s)


def baum(cx, fuss, r):
    stamm_h = r * 1.5
    s = [f'<ellipse cx="{cx + 20}" cy="{fuss + 2}" rx="{r * 1.1:.0f}" ry="8" fill="url(#schatten)"/>',
         f'<path d="M{cx - 9},{fuss} Q{cx - 6},{fuss - stamm_h * 0.6} {cx - 4},{fuss - stamm_h} H{cx + 5} '
         f'Q{cx + 7},{fuss - stamm_h * 0.6} {cx + 11},{fuss} Z" fill="#4a3a48" stroke="{TINTE}" stroke-width="2.2"/>',
         f'<path d="M{cx - 5},{fuss - 8} Q{cx - 3},{fuss - stamm_h * 0.5} {cx - 2},{fuss - stamm_h * 0.9}" fill="none" '
         f'stroke="#ffffff" stroke-width="1.6" opacity="0.2"/>']
    s.append(krone(cx, fuss - stamm_h - r * 0.55, r))
    return "".join(s)


def laterne(x, fuss, licht_auf_bahn=True):
    """A park lantern: a dark post, a round glass with a warm core, its glow and the light it
    throws on the track."""
    top = fuss - 150
    s = []
    if licht_auf_bahn:
        s.append(f'<ellipse cx="{x}" cy="{(BAHN + H) / 2 + 4}" rx="170" ry="52" fill="url(#lichtfleck)"/>')
    s.append(f'<circle cx="{x}" cy="{top}" r="110" fill="url(#lampe)" opacity="0.8"/>')
    s.append(f'<ellipse cx="{x + 8}" cy="{fuss}" rx="20" ry="4" fill="url(#schatten)"/>')
    s.append(f'<path d="M{x - 8},{fuss} h16 l-3,-10 h-10 Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="1.8"/>')
    s.append(f'<rect x="{x - 3.5}" y="{top + 10}" width="7" height="{fuss - top - 18}" rx="2" fill="#2e2a52" stroke="{TINTE}" stroke-width="1.8"/>')
    s.append(f'<rect x="{x - 2}" y="{top + 14}" width="2" height="{fuss - top - 30}" fill="#ffffff" opacity="0.15"/>')
    s.append(f'<circle cx="{x}" cy="{top}" r="15" fill="#ffd66b" stroke="{TINTE}" stroke-width="2"/>')
    s.append(f'<circle cx="{x}" cy="{top}" r="8" fill="#fff3c4"/>')
    s.append(f'<path d="M{x - 13},{top - 8} Q{x},{top - 22} {x + 13},{top - 8} Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="1.8" '
             f'stroke-linejoin="round"/>')
    s.append(f'<circle cx="{x}" cy="{top - 20}" r="3" fill="#2e2a52" stroke="{TINTE}" stroke-width="1.4"/>')
    return "".join(s)


def hecke(x0, x1, fuss, h):
    """A low hedge along the kerb: a row of round bushes, lit on their upper left."""
    n = max(2, round((x1 - x0) / 34))
    schritt = (x1 - x0) / n
    buckel = [(x0 + schritt * (i + 0.5), fuss - h + 4 + (3 if i % 2 else 0), schritt * 0.62) for i in range(n)]
    koerper = "".join(f'<circle cx="{f(x)}" cy="{f(y + r * 0.35)}" r="{f(r)}"/>' for x, y, r in buckel)
    unten = f'<rect x="{x0}" y="{fuss - h * 0.55:.0f}" width="{x1 - x0}" height="{h * 0.55:.0f}" rx="4"/>'
    s = [f'<g fill="{TINTE}" stroke="{TINTE}" stroke-width="4">{koerper}{unten}</g>',
         f'<g fill="#174a44">{koerper}{unten}</g>']
    s.append('<g fill="#23675a">' + "".join(f'<circle cx="{f(x - r * 0.2)}" cy="{f(y + r * 0.2)}" r="{f(r * 0.6)}"/>'
                                          for x, y, r in buckel) + "</g>")
    s.append('<g fill="#3a8a70" opacity="0.7">' + "".join(f'<circle cx="{f(x - r * 0.4)}" cy="{f(y)}" r="{f(r * 0.18)}"/>'
                                                          for x, y, r in buckel) + "</g>")
    return "".join(s)


def gluehwuermchen():
    for _ in range(28):
        x, y = zufall.uniform(60, W - 60), zufall.uniform(FERN_BAHN + 30, BORD - 30)
        add(f'<circle cx="{f(x)}" cy="{f(y)}" r="5" fill="#ffd66b" opacity="0.3" filter="url(#weich)"/>'
            f'<circle cx="{f(x)}" cy="{f(y)}" r="1.6" fill="#fff3c4"/>')


def bahn():
    """The near straight: the kerb, the rust-red lanes with white dashes on a 64 px beat."""
    add(f'<rect x="0" y="{BORD}" width="{W}" height="{BAHN - BORD}" fill="#6a6a98"/>')
    add(f'<rect x="0" y="{BORD}" width="{W}" height="3" fill="#ffffff" opacity="0.28"/>')
    add(f'<rect x="0" y="{BAHN}" width="{W}" height="{H - BAHN}" fill="url(#bahn)"/>')
    add(f'<rect x="0" y="{BAHN}" width="{W}" height="4" fill="#04061a" opacity="0.3"/>')
    # the grain of the tartan, so the ground reads as moving
    koerner = []
    for _ in range(1800):
        x, y = zufall.uniform(0, W), zufall.uniform(BAHN + 4, H)
        koerner.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(zufall.uniform(2, 5))}" height="1.4" rx="0.7"/>')
    add('<g fill="#b25a4a" opacity="0.35">' + "".join(koerner[:900]) + "</g>")
    add('<g fill="#4a1e22" opacity="0.35">' + "".join(koerner[900:]) + "</g>")
    for y, breite in ((626, 3.2), (680, 3.6)):
        striche = "".join(f'<rect x="{x - 20}" y="{y}" width="40" height="{breite}" rx="{breite / 2}"/>' for x in range(0, W + 1, 64))
        add(f'<g fill="#f4f0ff" opacity="0.78">{striche}</g>')
    add(f'<rect x="0" y="{H - 10}" width="{W}" height="10" fill="#04061a" opacity="0.25"/>')


def main():
    defs()
    himmel()
    stadt()
    baumreihe()
    rasen()
    add(kiosk(760, FERN_BAHN - 2))
    for x, fuss, b, h, n in ((180, 548, 90, 34, 5), (560, 556, 70, 28, 3), (1380, 552, 80, 30, 4),
                             (1780, 550, 96, 34, 5), (2180, 556, 76, 28, 3), (2440, 548, 84, 32, 4)):
        add(busch(x, fuss, b, h, n))
    add(brunnen(1160, 562))
    add(pavillon(1590, 556))
    for x, r in ((300, 46), (960, 40), (1930, 48), (2330, 42)):
        add(baum(x, BORD - 14, r))
    gluehwuermchen()
    # lanterns on the kerb, one on each edge (whole at the mirrored seam); the hedge between them
    laternen = [round(W * i / 6) for i in range(7)]
    for a, b in zip(laternen, laternen[1:]):
        add(hecke(a + 40, b - 40, BORD, 22))
    add(hecke(-40, 0 - 12, BORD, 22))
    bahn()
    for x in laternen:
        add(laterne(x, BORD + 2))
    bild.schreibe(OUT, kopf=T.xml_kopf("The park run's night park.", "park_hintergrund.py"))

if __name__ == "__main__":
    main()
