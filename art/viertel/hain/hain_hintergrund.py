#!/usr/bin/env python3
"""Writes bilder/hain_hintergrund.svg, the orange grove's screen background, 1280 x 720.

A grove on a slope at night: the moon upper left, rows of orange trees on the hills behind,
a fence with a string of lights over the field, and on the right the small shed with its orange
roof, lit window and door lamp. The game draws the five trees (their feet on the ground line
y 612 at x 120, 335, 550, 765, 980) and the crate (at x 1150), so the field in front stays
calm: dark soil in furrows, grass only at its edges. Run from anywhere; art/render.sh renders it.
"""
import math
import os
import random
import sys
from pathlib import Path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

W, H = 1280, 720
BODEN = 612
PLAETZE = [120, 335, 550, 765, 980]
INK = T.TINTE
AUS = Path(__file__).resolve().parent / "bilder" / "hain_hintergrund.svg"

z = random.Random(22)
bild = T.Szene(W, H)
add = bild.add


def defs():
    add(T.defs(
        T.himmel(),
        T.verlauf("erde", (0, "#2e2838"), ("0.45", "#3a2e3a"), (1, "#241c2c")),
        T.WANDLICHT,
        T.verlauf("dunst", (0, "#3d2c70", "0.55"), (1, "#3d2c70", 0)),
        T.verlauf("vorne", (0, "#0a0818", 0), (1, "#0a0818", "0.55")),
        T.mondschein("0.55", "0.16"),
        T.LAMPE,
        T.BIRNE,
        T.WEICH,
        '  <filter id="fern" x="-5%" y="-5%" width="110%" height="110%"><feGaussianBlur stdDeviation="0.6"/></filter>') + "\n")


def himmel():
    add(f'<rect width="{W}" height="{H}" fill="url(#himmel)"/>\n')
    for _ in range(110):
        x, y = z.uniform(0, W), z.uniform(0, 380)
        r = z.choice((0.8, 1.0, 1.2, 1.6))
        add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="#fff3e8" opacity="{z.uniform(0.35, 0.9):.2f}"/>\n')
    for x, y in ((310, 70), (760, 110), (1010, 60), (560, 200), (1180, 240)):
        add(T.funkelstern(x, y, 0.85) + "\n")
    for stueck in T.mond(200, 150, 150, 36, ((-12, -10, 7, 0.7), (12, 12, 5, 0.6), (6, -16, 3.5, 0.6)), "#f0e0a8"):
        add(stueck + "\n")
    # a few soft clouds lit from below by the moon
    for cx, cy, s in ((470, 120, 1.0), (920, 170, 0.8), (1150, 90, 0.6)):
        add(f'<g opacity="0.35" transform="translate({cx} {cy}) scale({s})">'
            '<ellipse cx="0" cy="0" rx="90" ry="16" fill="#5a4a90"/><ellipse cx="-30" cy="-10" rx="40" ry="16" fill="#5a4a90"/>'
            '<ellipse cx="30" cy="-8" rx="34" ry="14" fill="#6a5aa0"/></g>\n')


def kleiner_baum(x, y, s, dunkel, licht, frucht=True):
    """A distant orange tree: a trunk, a round crown, a few fruit dots."""
    r = 30 * s
    out = (f'<rect x="{x - 3 * s:.1f}" y="{y - 26 * s:.1f}" width="{6 * s:.1f}" height="{26 * s:.1f}" fill="#2a2030"/>'
           f'<circle cx="{x:.1f}" cy="{y - 44 * s:.1f}" r="{r + 1.2:.1f}" fill="{INK}"/>'
           f'<circle cx="{x:.1f}" cy="{y - 44 * s:.1f}" r="{r:.1f}" fill="{dunkel}"/>'
           f'<circle cx="{x - 7 * s:.1f}" cy="{y - 52 * s:.1f}" r="{r * 0.6:.1f}" fill="{licht}"/>')
    if frucht:
        for dx, dy in ((-12, -40), (10, -54), (14, -34), (-4, -28), (-16, -58)):
            if z.random() < 0.75:
                out += f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{max(1.2, 4 * s):.1f}" fill="#ffa53a"/>'
    return out + "\n"


def huegel():
    # far hills with terraces of small trees, then a nearer slope
    add('<path d="M0 376 C140 350 260 330 420 352 C560 372 680 320 860 330 C1020 340 1160 318 1280 330 L1280 520 L0 520 Z" fill="#241f4c"/>\n')
    add('<path d="M0 420 C160 370 300 360 470 392 C620 420 760 350 930 362 C1080 372 1180 340 1280 356 L1280 520 L0 520 Z" fill="#2a2758"/>\n')
    add('<path d="M0 420 C160 370 300 360 470 392 C620 420 760 350 930 362 C1080 372 1180 340 1280 356" fill="none" '
        'stroke="#fff3c4" stroke-width="2" opacity="0.18"/>\n')
    add('<g filter="url(#fern)">\n')
    for reihe, (y0, s, n) in enumerate(((398, 0.22, 26), (424, 0.28, 22))):
        for i in range(n):
            x = (i + 0.5) * W / n + z.uniform(-10, 10)
            y = y0 + 22 * math.sin(x / 210 + reihe) - (12 if 420 < x < 900 else 0)
            add(kleiner_baum(x, y, s, "#1c3a44", "#27525a"))
    add("</g>\n")
    # a far farmhouse with one lit window
    add(f'<g><rect x="700" y="352" width="40" height="22" fill="#4e4a76" stroke="{INK}" stroke-width="1"/>'
        f'<path d="M694 354 L720 336 L746 354 Z" fill="#5a2e3e" stroke="{INK}" stroke-width="1"/>'
        '<rect x="708" y="360" width="8" height="7" fill="#ffd66b"/><rect x="708" y="360" width="8" height="7" fill="#ffd66b" filter="url(#weich)"/>'
        '<circle cx="712" cy="364" r="16" fill="url(#birne)" opacity="0.6"/></g>\n')
    add('<rect x="0" y="340" width="1280" height="120" fill="url(#dunst)" opacity="0.7"/>\n')
    add('<path d="M0 470 C200 440 420 450 640 462 C860 474 1060 440 1280 452 L1280 560 L0 560 Z" fill="#1e2a4a"/>\n')
    for i in range(17):
        x = (i + 0.5) * W / 17 + z.uniform(-8, 8)
        y = 470 + 8 * math.sin(x / 160)
        add(kleiner_baum(x, y, 0.42, "#174a44", "#23675a"))
    add('<rect x="0" y="440" width="1280" height="60" fill="url(#dunst)" opacity="0.45"/>\n')


def feld():
    add(f'<path d="M0 506 C300 498 700 500 1280 494 L1280 720 L0 720 Z" fill="url(#erde)"/>\n')
    # furrows: ridges lit on top with a dark groove in front, closer together toward the back
    y = 514
    abstand = 8
    while y < 676:
        wob = z.uniform(-2, 2)
        def linie(dy, farbe, breite, deckung):
            add(f'<path d="M-10 {y + dy:.1f} C320 {y + dy + 4 + wob:.1f} 900 {y + dy - 4 - wob:.1f} 1290 {y + dy + 2:.1f}" '
                f'fill="none" stroke="{farbe}" stroke-width="{breite:.1f}" opacity="{deckung}"/>\n')
        linie(abstand * 0.45, "#1c1424", abstand * 0.42, 0.7)
        linie(0, "#5a4652", max(1.2, abstand * 0.18), 0.75)
        y += abstand
        abstand *= 1.16
    # clods and little weeds on the ridges
    for _ in range(90):
        x, yk = z.uniform(0, W), z.uniform(520, 670)
        g = 1 + (yk - 520) / 150
        if z.random() < 0.6:
            add(f'<ellipse cx="{x:.0f}" cy="{yk:.0f}" rx="{2.5 * g:.1f}" ry="{1.5 * g:.1f}" fill="#54404c"/>\n')
        else:
            add(f'<path d="M{x:.0f} {yk:.0f} l{-2 * g:.1f} {-4 * g:.1f} M{x:.0f} {yk:.0f} l{2 * g:.1f} {-5 * g:.1f}" '
                f'stroke="#2c5e4c" stroke-width="{1.4 * g:.1f}" stroke-linecap="round"/>\n')
    # the light string's warm wash on the soil
    for a, b in zip([8] + PLAETZE, PLAETZE + [1062]):
        add(f'<ellipse cx="{(a + b) / 2:.0f}" cy="540" rx="{(b - a) * 0.5:.0f}" ry="22" fill="#ffd66b" opacity="0.07"/>\n')
    # fireflies over the field
    for _ in range(14):
        x, yf = z.uniform(30, 1060), z.uniform(430, 600)
        add(f'<circle cx="{x:.0f}" cy="{yf:.0f}" r="7" fill="url(#birne)" opacity="0.8"/>'
            f'<circle cx="{x:.0f}" cy="{yf:.0f}" r="1.6" fill="#f4ffb0"/>\n')
    # grass along the back edge and a strip at the front
    for i in range(160):
        x = z.uniform(0, W)
        yb = 505 + z.uniform(-3, 5)
        add(f'<path d="M{x:.0f} {yb:.0f} l{z.uniform(-4, -1):.1f} {-z.uniform(5, 11):.1f} M{x:.0f} {yb:.0f} '
            f'l{z.uniform(1, 4):.1f} {-z.uniform(4, 10):.1f}" stroke="#2c5e4c" stroke-width="2" stroke-linecap="round"/>\n')
    add('<path d="M0 680 C300 668 900 672 1280 664 L1280 720 L0 720 Z" fill="#24503f"/>\n')
    add('<path d="M0 680 C300 668 900 672 1280 664" fill="none" stroke="#2c5e4c" stroke-width="3"/>\n')
    for i in range(220):
        x = z.uniform(0, W)
        yb = 672 + z.uniform(0, 50)
        add(f'<path d="M{x:.0f} {yb:.0f} l{z.uniform(-6, -1):.1f} {-z.uniform(7, 16):.1f} M{x:.0f} {yb:.0f} '
            f'l{z.uniform(1, 6):.1f} {-z.uniform(6, 15):.1f}" stroke="{z.choice(("#2c5e4c", "#3a7a5e", "#24503f"))}" '
            f'stroke-width="2.4" stroke-linecap="round"/>\n')
    # stones along the path, lit on top
    for x in (36, 262, 470, 690, 880, 1060):
        xs = x + z.uniform(-20, 20)
        add(f'<ellipse cx="{xs:.0f}" cy="{684 + z.uniform(-4, 8):.0f}" rx="{z.uniform(7, 12):.0f}" ry="5" fill="#4e4a6a" '
            f'stroke="{INK}" stroke-width="1.5"/>\n')
    # the irrigation pipe's line in the soil, from the shed along the places
    add(f'<path d="M20 628 H1090" stroke="{INK}" stroke-width="5" stroke-linecap="round" opacity="0.55"/>\n'
        f'<path d="M20 627 H1090" stroke="#3a3450" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>\n')


def zaun_und_lichter():
    # a post-and-rail fence behind the field
    for x in range(-10, W + 40, 64):
        add(f'<rect x="{x}" y="474" width="9" height="38" rx="2" fill="#5a4048" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M{x + 2} 478 V508" stroke="#8a6a6a" stroke-width="1.5" opacity="0.6"/>\n')
    for y in (482, 496):
        add(f'<rect x="-10" y="{y}" width="{W + 20}" height="6" rx="2" fill="#6a4c52" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M0 {y + 1.5} H{W}" stroke="#9a7a78" stroke-width="1.2" opacity="0.5"/>\n')
    # tall poles between the places carry a string of lights over the trees
    masten = [8] + [(a + b) / 2 for a, b in zip(PLAETZE, PLAETZE[1:])] + [1062]
    spitzen = []
    for x in masten:
        oben = 286 + z.uniform(-6, 6)
        spitzen.append((x, oben))
        add(f'<rect x="{x - 3.5:.1f}" y="{oben:.0f}" width="7" height="{BODEN - oben - 70:.0f}" rx="2" fill="#4a3a44" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M{x - 1.5:.1f} {oben + 6:.0f} V{BODEN - 80}" stroke="#8a7a8a" stroke-width="1.2" opacity="0.5"/>\n')
    farben = ("#ffd66b", "#ffa53a", "#fff3c4", "#ff8a6a", "#ffd66b")
    for (x1, y1), (x2, y2) in zip(spitzen, spitzen[1:]):
        durch = 26
        mx, my = (x1 + x2) / 2, max(y1, y2) + durch
        add(f'<path d="M{x1:.1f} {y1 + 4:.1f} Q{mx:.1f} {my + durch:.1f} {x2:.1f} {y2 + 4:.1f}" fill="none" stroke="#1a1630" stroke-width="2"/>\n')
        for k in range(1, 8):
            t = k / 8
            x = (1 - t) ** 2 * x1 + 2 * (1 - t) * t * mx + t * t * x2
            y = (1 - t) ** 2 * (y1 + 4) + 2 * (1 - t) * t * (my + durch) + t * t * (y2 + 4)
            f = farben[k % len(farben)]
            add(f'<circle cx="{x:.1f}" cy="{y + 5:.1f}" r="16" fill="url(#birne)" opacity="0.7"/>'
                f'<path d="M{x:.1f} {y:.1f} v3" stroke="#1a1630" stroke-width="2"/>'
                f'<circle cx="{x:.1f}" cy="{y + 6:.1f}" r="3.6" fill="{f}" stroke="{INK}" stroke-width="1"/>'
                f'<circle cx="{x - 1:.1f}" cy="{y + 5:.1f}" r="1.3" fill="#fffbe8"/>\n')


def schuppen():
    # the shed on the right: muted walls, orange roof, lit window, door lamp
    x0, x1, fuss, traufe = 1084, 1272, 600, 470
    add(f'<ellipse cx="{(x0 + x1) / 2 + 30}" cy="{fuss + 4}" rx="120" ry="10" fill="#04061a" opacity="0.4"/>\n')
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{fuss - traufe}" fill="#8a6a5a" stroke="{INK}" stroke-width="2.5"/>\n')
    for bx in range(x0 + 12, x1, 16):
        add(f'<path d="M{bx} {traufe + 4} V{fuss - 2}" stroke="#6e5248" stroke-width="1.5" opacity="0.7"/>\n')
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{fuss - traufe}" fill="url(#wandlicht)"/>\n')
    # roof: orange tiles in rows, darker on the right slope
    first = (x0 + x1) / 2
    add(f'<path d="M{x0 - 18} {traufe + 4} L{first} {traufe - 70} L{x1 + 18} {traufe + 4} Z" fill="#c8642e" stroke="{INK}" '
        f'stroke-width="3" stroke-linejoin="round"/>\n')
    add(f'<path d="M{first} {traufe - 70} L{x1 + 18} {traufe + 4} L{first + 10} {traufe + 4} Z" fill="#8a4024" opacity="0.55"/>\n')
    for k in range(1, 5):
        t = k / 5
        y = traufe - 70 + t * 74
        add(f'<path d="M{first - t * (first - x0 + 18):.0f} {y:.0f} L{first + t * (x1 + 18 - first):.0f} {y:.0f}" '
            f'stroke="#8a3e20" stroke-width="2" opacity="0.7"/>\n')
    add(f'<path d="M{x0 - 8} {traufe - 4} L{first - 4} {traufe - 64}" stroke="#ffb070" stroke-width="3" stroke-linecap="round" opacity="0.6"/>\n')
    # a round window in the gable
    add(f'<circle cx="{first}" cy="{traufe - 26}" r="11" fill="#ffd66b" stroke="{INK}" stroke-width="2.5"/>'
        f'<path d="M{first - 11} {traufe - 26} H{first + 11} M{first} {traufe - 37} V{traufe - 15}" stroke="{INK}" stroke-width="2"/>\n')
    # lit window with its glow
    wx, wy = x0 + 22, traufe + 34
    add(f'<rect x="{wx - 6}" y="{wy - 6}" width="68" height="56" rx="3" fill="#5a4038" stroke="{INK}" stroke-width="2.5"/>\n')
    add(f'<rect x="{wx}" y="{wy}" width="56" height="44" fill="#ffd66b" filter="url(#weich)"/>'
        f'<rect x="{wx}" y="{wy}" width="56" height="44" fill="#ffd66b"/>'
        f'<path d="M{wx + 28} {wy} V{wy + 44} M{wx} {wy + 22} H{wx + 56}" stroke="#5a4038" stroke-width="4"/>'
        f'<path d="M{wx + 4} {wy + 36} q10 -8 20 -2" stroke="#ffc85a" stroke-width="5" fill="none"/>\n')
    add(f'<rect x="{wx - 8}" y="{wy + 48}" width="72" height="8" rx="2" fill="#6a4c44" stroke="{INK}" stroke-width="2"/>\n')
    for i, f in enumerate(("#ffa53a", "#ff8a6a", "#ffa53a")):
        add(f'<circle cx="{wx + 6 + i * 22}" cy="{wy + 46}" r="5" fill="{f}" stroke="{INK}" stroke-width="1.2"/>\n')
    # door with a lamp above and the light it throws
    dx = x1 - 62
    add(f'<rect x="{dx}" y="{traufe + 36}" width="44" height="{fuss - traufe - 36}" rx="3" fill="#5a3a4a" stroke="{INK}" stroke-width="2.5"/>'
        f'<path d="M{dx + 22} {traufe + 40} V{fuss - 2}" stroke="{INK}" stroke-width="1.5" opacity="0.6"/>'
        f'<circle cx="{dx + 34}" cy="{fuss - 44}" r="2.5" fill="#ffd66b"/>\n')
    lx, ly = dx + 22, traufe + 22
    add(f'<circle cx="{lx}" cy="{ly}" r="70" fill="url(#lampe)" opacity="0.8"/>'
        f'<ellipse cx="{lx - 10}" cy="{fuss + 6}" rx="70" ry="10" fill="#ffd66b" opacity="0.3"/>'
        f'<path d="M{lx - 8} {ly - 8} H{lx + 8} L{lx + 5} {ly + 4} H{lx - 5} Z" fill="#2e2a52" stroke="{INK}" stroke-width="1.5"/>'
        f'<circle cx="{lx}" cy="{ly + 6}" r="5" fill="#fff3c4"/>\n')
    # a ladder leaning on the wall, sacks and a watering can
    add(f'<g stroke="{INK}" stroke-width="2" stroke-linecap="round">'
        f'<path d="M{x0 + 96} {fuss} L{x0 + 112} {traufe + 8}" stroke-width="5"/><path d="M{x0 + 116} {fuss} L{x0 + 130} {traufe + 10}" stroke-width="5"/>'
        f'<path d="M{x0 + 96} {fuss} L{x0 + 112} {traufe + 8} M{x0 + 116} {fuss} L{x0 + 130} {traufe + 10}" stroke="#a0805a" stroke-width="2.5"/>'
        + "".join(f'<path d="M{x0 + 98 + k * 3.2:.0f} {fuss - 14 - k * 22} H{x0 + 117 + k * 3:.0f}" stroke="#a0805a" stroke-width="3"/>'
                  for k in range(5)) + '</g>\n')
    add(f'<path d="M{x0 + 50} {fuss + 2} q-4 -30 10 -36 q14 -4 18 4 q10 14 4 32 Z" fill="#b8a070" stroke="{INK}" stroke-width="2"/>'
        f'<path d="M{x0 + 56} {fuss - 26} q6 -4 12 0" stroke="{INK}" stroke-width="1.5" fill="none"/>\n')
    add(f'<g transform="translate({x0 + 24} {fuss - 2})">'
        f'<path d="M-14 0 L-10 -26 H10 L14 0 Z" fill="#4a7a9a" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M10 -20 L30 -34" stroke="{INK}" stroke-width="5" stroke-linecap="round"/><path d="M10 -20 L30 -34" stroke="#4a7a9a" stroke-width="2.5" stroke-linecap="round"/>'
        f'<path d="M-8 -26 Q0 -40 8 -26" fill="none" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M-8 -22 V-6" stroke="#8ab8d8" stroke-width="2" opacity="0.7"/></g>\n')


def vignette():
    add(f'<rect x="0" y="560" width="{W}" height="160" fill="url(#vorne)"/>\n')


def main():
    defs()
    himmel()
    huegel()
    zaun_und_lichter()
    feld()
    schuppen()
    vignette()
    kopf = T.xml_kopf("The orange grove at night.", "hain_hintergrund.py")
    T.schreibe(str(AUS), T.svg_text(W, H, "\n" + "".join(bild.teile), kopf=kopf))

if __name__ == "__main__":
    main()
