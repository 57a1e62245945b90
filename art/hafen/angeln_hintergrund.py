#!/usr/bin/env python3
"""Writes angeln_hintergrund.svg, the fishing game's backdrop: the end of the harbour jetty at
night, seen from the boards, looking out over the bay, 1280 x 720.

The game draws the rod (foot at (1190, 760), tip at (830, 330)), the line, the float and the
rod's shadow; casts land in the bay between x 330 and 850 around y 500, and a hooked fish comes
in to the jetty's end edge at (700, 540). So the bay stays open water there, the deck fills the
lower right below the end edge (y 548), and the props stand clear of the rod. The info lines sit
upper left, the catch card in the middle, the tension bars around y 612 over the deck's middle.
Run it from anywhere; art/render.sh renders the SVG.
"""
import os
import random

from hafen_teile import (TINTE, Szene, defs, hafenlaterne, kiste, leuchtturm, mondpfad, poller,
                         rettungsring, schatten, spiegelung, sternenhimmel, tauring, wellenlinien)

HIER = os.path.dirname(os.path.abspath(__file__))
W, H = 1280, 720
HORIZONT = 352
KANTE = 548                 # the jetty's end edge
KANTE_LINKS = (560, KANTE)  # its left corner; the left side runs down to (380, 720)
SEITE_UNTEN_X = 380
MOND = (250, 176)
LAMPE = (1236, 372)

zufall = random.Random(19)
s = Szene(W, H)
add = s.add

TIEFE = """  <linearGradient id="bucht" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2a3f7a"/><stop offset="0.3" stop-color="#123a68"/><stop offset="0.7" stop-color="#0d4466"/><stop offset="1" stop-color="#082e4a"/>
  </linearGradient>
  <linearGradient id="planke" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7a5e5e"/><stop offset="1" stop-color="#8a6a5a"/>
  </linearGradient>
"""


def seite_x(y):
    # x of the deck's left side at height y.
    return KANTE_LINKS[0] + (SEITE_UNTEN_X - KANTE_LINKS[0]) * (y - KANTE) / (H - KANTE)


# --- far away --------------------------------------------------------------------------------

def ferne():
    # A headland on the left with the harbour's lighthouse small and far, low hills on the right
    # with a few windows, a ship on the horizon.
    add(f'<path d="M0 {HORIZONT} L0 318 Q60 306 120 312 Q170 318 210 334 L260 {HORIZONT} Z" fill="#2a2758"/>')
    add(f'<path d="M90 {HORIZONT} L96 328 Q118 318 140 326 L150 {HORIZONT} Z" fill="#1e2a4a"/>')
    turm, lampe = leuchtturm(120, 330, 64, 0.42)
    add(turm)
    add(f'<path d="M{lampe[0]:.1f} {lampe[1]:.1f} L{lampe[0] + 190:.1f} {lampe[1] - 14:.1f} L{lampe[0] + 190:.1f} {lampe[1] + 14:.1f} Z" fill="url(#strahl)"/>')
    add(f'<path d="M860 {HORIZONT} Q940 330 1040 334 T1200 326 Q1250 324 1280 330 L1280 {HORIZONT} Z" fill="#2a2758"/>')
    lichter = "".join(f'<rect x="{x}" y="{y}" width="3" height="3" opacity="{o}"/>'
                      for x, y, o in [(1010, 340, 0.8), (1032, 343, 0.6), (1106, 336, 0.9), (1120, 339, 0.7), (1180, 334, 0.8), (1234, 333, 0.6)])
    add(f'<g fill="#ffd66b">{lichter}</g>')
    add(f'<g><path d="M930 {HORIZONT - 4} h46 l-5 6 h-36 Z" fill="#1e2a4a" stroke="{TINTE}" stroke-width="1"/>'
        f'<rect x="944" y="{HORIZONT - 11}" width="16" height="7" fill="#1e2a4a"/>'
        f'<circle cx="948" cy="{HORIZONT - 7}" r="1.4" fill="#ffd66b"/><circle cx="955" cy="{HORIZONT - 7}" r="1.4" fill="#ffd66b"/>'
        f'<circle cx="975" cy="{HORIZONT - 5}" r="1.6" fill="#8fe07f"/></g>')


def bucht():
    add(f'<rect x="0" y="{HORIZONT}" width="{W}" height="{H - HORIZONT}" fill="url(#bucht)"/>')
    add(f'<rect x="0" y="{HORIZONT}" width="{W}" height="2" fill="#7fe0ff" opacity="0.22"/>')
    # Closer in, the eye looks down into the water: deeper blue near the jetty (the bay's gradient)
    # with kelp rising from the bottom and a few fish far below, then the surface's crests over it all.
    for x0, h, n in [(90, 150, 4), (250, 110, 3), (470, 90, 3), (1010, 70, 2)]:
        add(tang(x0, H + 10, h, n))
    for fx, fy, k, rechts in [(180, 610, 1.0, True), (212, 628, 0.8, True), (160, 640, 0.9, True), (760, 500, 0.7, False),
                              (790, 512, 0.6, False)]:
        add(fisch_schatten(fx, fy, k, rechts))
    # Light rippling on the bottom far below: faint wavy cords.
    kaust = []
    for _ in range(40):
        x, y = zufall.uniform(0, 900), zufall.uniform(560, 716)
        b = zufall.uniform(16, 40)
        kaust.append(f'<path d="M{x:.0f} {y:.0f} q{b / 4:.0f} -4 {b / 2:.0f} 0 t{b / 2:.0f} 0"/>')
    add(f'<g stroke="#7fe0ff" stroke-width="1.2" fill="none" opacity="0.12">{"".join(kaust)}</g>')
    add(wellenlinien(zufall, 0, W, HORIZONT + 10, 700, 120, o=0.3))
    add(mondpfad(zufall, MOND[0], HORIZONT + 8, 560, 12, 110, 0.5, 0.15))
    # A channel buoy with its red light, out of the rod's way.
    bx, by = 1020, 430
    add(f'<path d="M{bx - 8} {by} L{bx - 4} {by - 24} H{bx + 4} L{bx + 8} {by} Z" fill="#e0606a" stroke="{TINTE}" stroke-width="1.2"/>'
        f'<path d="M{bx - 10} {by} h20" stroke="#bff3ff" stroke-width="1.5" opacity="0.5"/>'
        f'<circle cx="{bx}" cy="{by - 28}" r="14" fill="url(#rotlicht)"/><circle cx="{bx}" cy="{by - 28}" r="2" fill="#ffe0e0"/>')
    add(spiegelung(bx, by + 4, by + 26, 10, farbe="#ff8a8a", o=0.4))


def tang(x, fuss, hoehe, n):
    # Kelp fronds swaying up from the bottom, dark and soft with depth.
    s_ = []
    for i in range(n):
        dx = i * 14 - n * 7
        h = hoehe * zufall.uniform(0.7, 1.0)
        w = zufall.uniform(-30, 30)
        s_.append(f'<path d="M{x + dx:.0f} {fuss} C{x + dx + w:.0f} {fuss - h * 0.3:.0f} {x + dx - w:.0f} {fuss - h * 0.6:.0f} {x + dx + w * 0.5:.0f} {fuss - h:.0f}"/>')
    return (f'<g stroke="#0a3a3a" stroke-width="9" fill="none" stroke-linecap="round" opacity="0.55">{"".join(s_)}</g>'
            f'<g stroke="#174a44" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.5">{"".join(s_)}</g>')


def fisch_schatten(x, y, k, rechts):
    d = 1 if rechts else -1
    return (f'<path d="M{x - 18 * k * d:.1f} {y} Q{x:.1f} {y - 8 * k:.1f} {x + 14 * k * d:.1f} {y} Q{x:.1f} {y + 8 * k:.1f} {x - 18 * k * d:.1f} {y} Z '
            f'M{x - 16 * k * d:.1f} {y} L{x - 26 * k * d:.1f} {y - 6 * k:.1f} V{y + 6 * k:.1f} Z" fill="#061e34" opacity="0.45"/>')


# --- the jetty's end -------------------------------------------------------------------------

def deck():
    x0, y0 = KANTE_LINKS
    # The lamp's light on the water just beyond the edge, under the deck's shadow on the water.
    add(f'<ellipse cx="{LAMPE[0] - 60}" cy="{KANTE - 14}" rx="200" ry="22" fill="url(#pfuetze)" opacity="0.6"/>')
    add(f'<path d="M{x0 - 20} {KANTE + 4} L{W} {KANTE + 4} L{W} {KANTE - 6} L{x0 + 10} {KANTE - 6} Z" fill="#04061a" opacity="0.3" filter="url(#weich)"/>')
    # Boards across the jetty, wider towards the viewer; each its own shade, with grain and nails.
    add(f'<path d="M{x0} {y0} L{W} {y0} L{W} {H} L{SEITE_UNTEN_X} {H} Z" fill="url(#planke)" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>')
    y = float(KANTE)
    b = 9.0
    bretter, fugen, maserung, naegel = [], [], [], []
    while y < H:
        y1 = min(H, y + b)
        xl0, xl1 = seite_x(y), seite_x(y1)
        ton = zufall.choice(["#ffffff", "#0a1030", "#3a1e2a", "#ffffff"])
        bretter.append(f'<path d="M{xl0:.1f} {y:.1f} H{W} V{y1:.1f} H{xl1:.1f} Z" fill="{ton}" opacity="{zufall.uniform(0.03, 0.1):.2f}"/>')
        fugen.append(f'<path d="M{xl1:.1f} {y1:.1f} H{W}"/>')
        for _ in range(3):
            mx = zufall.uniform(xl0 + 20, W - 60)
            ml = zufall.uniform(40, 140) * (b / 20)
            my = y + (y1 - y) * zufall.uniform(0.3, 0.7)
            maserung.append(f'<path d="M{mx:.0f} {my:.1f} q{ml / 2:.0f} {-(y1 - y) * 0.15:.1f} {ml:.0f} 0"/>')
        for nx in (seite_x(y1) + 18 + b, 820, 1110):
            if nx > seite_x(y) + 10:
                naegel.append(f'<circle cx="{nx + (y - KANTE) * 0.1:.1f}" cy="{y + (y1 - y) * 0.5:.1f}" r="{0.8 + b / 30:.1f}"/>')
        y = y1
        b *= 1.22
    add("".join(bretter))
    add(f'<g stroke="#4a3844" stroke-width="1.6" opacity="0.9">{"".join(fugen)}</g>')
    add(f'<g stroke="#5e4852" stroke-width="1.2" fill="none" opacity="0.6">{"".join(maserung)}</g>')
    add(f'<g fill="#3e2e3a">{"".join(naegel)}</g>')
    # The rim timber along the left side and the end edge lit by the moon.
    add(f'<path d="M{x0} {y0} L{SEITE_UNTEN_X} {H}" stroke="#5e4852" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="M{x0 - 2} {y0 + 2} L{SEITE_UNTEN_X - 3} {H}" stroke="#ffffff" stroke-width="1.6" opacity="0.25"/>'
        f'<path d="M{x0 + 4} {y0 - 4} L{SEITE_UNTEN_X + 5} {H}" stroke="{TINTE}" stroke-width="1.5" opacity="0.8"/>')
    add(f'<path d="M{x0} {y0 + 1} H{W}" stroke="#ffffff" stroke-width="2" opacity="0.25"/>')
    # Light pooling on the boards under the lamp.
    add(f'<ellipse cx="{LAMPE[0] - 40}" cy="{KANTE + 70}" rx="190" ry="48" fill="url(#pfuetze)"/>')


def eckpfahl(x, fuss, oben):
    # A tall pile at the deck's corner, its top rounded, rope wound round it.
    add(schatten(x + 16, fuss + 6, 22, 6, 0.45))
    add(f'<rect x="{x - 12}" y="{oben}" width="24" height="{fuss - oben}" rx="6" fill="url(#balken)" stroke="{TINTE}" stroke-width="2"/>'
        f'<ellipse cx="{x}" cy="{oben + 3}" rx="12" ry="5" fill="#7a5e5e" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<path d="M{x - 8} {oben + 8} V{fuss - 6}" stroke="#ffffff" stroke-width="2" opacity="0.2"/>'
        f'<path d="M{x + 6} {oben + 10} V{fuss - 4}" stroke="#0a1030" stroke-width="4" opacity="0.3"/>')
    for i in range(4):
        y = oben + 24 + i * 6
        add(f'<path d="M{x - 13} {y} q13 5 26 -1" stroke="{TINTE}" stroke-width="5" fill="none"/>'
            f'<path d="M{x - 13} {y} q13 5 26 -1" stroke="#c8a878" stroke-width="3" fill="none"/>')
    add(f'<path d="M{x + 12} {oben + 40} q18 16 10 44" stroke="{TINTE}" stroke-width="5" fill="none" stroke-linecap="round"/>'
        f'<path d="M{x + 12} {oben + 40} q18 16 10 44" stroke="#c8a878" stroke-width="3" fill="none" stroke-linecap="round"/>')


def laterne():
    add(hafenlaterne(LAMPE[0], KANTE + 22, LAMPE[1], 1.5, 8))


def kram():
    # On the boards, clear of the rod: the fish crate, the worm tin, a tackle box, a rope coil,
    # a bollard at the corner and the life ring on the corner pile.
    add(poller(640, KANTE + 26, 1.3))
    eckpfahl(586, KANTE + 12, KANTE - 70)
    add(rettungsring(586, KANTE - 24, 13))
    add(tauring(520, 676, 30, 10, 1.4))
    add(kiste(1140, 640, 84, 46, "#8a5a3a", 1.6, inhalt="#7fd4ff"))
    # The worm tin, lid off.
    x, y = 1012, 702
    add(schatten(x + 12, y + 2, 26, 6, 0.45)
        + f'<path d="M{x - 20} {y - 34} V{y - 4} Q{x} {y + 4} {x + 20} {y - 4} V{y - 34} Z" fill="#8a96b8" stroke="{TINTE}" stroke-width="2"/>'
        + f'<ellipse cx="{x}" cy="{y - 34}" rx="20" ry="6" fill="#5e4852" stroke="{TINTE}" stroke-width="2"/>'
        + f'<path d="M{x - 12} {y - 36} q4 -8 8 -2 q4 6 8 -2" stroke="#ff9a9a" stroke-width="3" fill="none" stroke-linecap="round"/>'
        + f'<path d="M{x - 20} {y - 22} q20 6 40 0" stroke="#4e6a8a" stroke-width="5" fill="none"/>'
        + f'<path d="M{x - 14} {y - 28} V{y - 6}" stroke="#ffffff" stroke-width="2" opacity="0.35"/>'
        + f'<ellipse cx="{x + 40}" cy="{y - 6}" rx="18" ry="5" fill="#8a96b8" stroke="{TINTE}" stroke-width="1.5"/>')
    # A tackle box with its lid open showing trays of bright lures.
    x, y = 852, 712
    add(schatten(x + 40, y + 2, 60, 7, 0.45)
        + f'<rect x="{x}" y="{y - 30}" width="84" height="30" rx="4" fill="#3a7a6a" stroke="{TINTE}" stroke-width="2"/>'
        + f'<path d="M{x} {y - 30} L{x + 10} {y - 58} H{x + 94} L{x + 84} {y - 30} Z" fill="#2c5e4c" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>'
        + f'<rect x="{x + 6}" y="{y - 27}" width="72" height="8" rx="2" fill="#1f3f40"/>'
        + "".join(f'<circle cx="{x + 12 + i * 12}" cy="{y - 23}" r="2.6" fill="{c}"/>' for i, c in enumerate(["#ffd66b", "#ff7a5a", "#7fe0ff", "#ffa53a", "#c9a8ff", "#ffd66b"]))
        + f'<rect x="{x + 34}" y="{y - 16}" width="16" height="6" rx="2" fill="#c9c4e0" stroke="{TINTE}" stroke-width="1"/>'
        + f'<path d="M{x + 4} {y - 4} H{x + 60}" stroke="#ffffff" stroke-width="1.5" opacity="0.25"/>')


def main():
    add(defs(TIEFE + '  <linearGradient id="strahl" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff3c4" stop-opacity="0.4"/>'
             '<stop offset="1" stop-color="#fff3c4" stop-opacity="0"/></linearGradient>\n'))
    sternenhimmel(s, zufall, W, HORIZONT, MOND, frei=[(0, 50, 440, 115)])
    ferne()
    bucht()
    deck()
    laterne()
    kram()
    s.schreibe(os.path.join(HIER, "angeln_hintergrund.svg"))


if __name__ == "__main__":
    main()
