#!/usr/bin/env python3
"""Writes hafen_hintergrund.svg, the harbour's background: the crab jetty at night seen from the
water, 1280 x 720, the basin, its far quay with the crane and the breakwater with the lighthouse
behind it.

The game draws onto it what moves or changes, so those places stay plain here: the three boats
float in the near water (slots x 230, 560, 890, hull bottoms at y 706, water line 694), their
charging posts stand on the deck 108 px right of each slot, the store crate lands at x 1150 and
the pelican at (1040, 548) on the deck's front half (y 530-558). The status lines sit around
y 490 above each slot and the gull crosses the sky between y 120 and 330; the task box (upper
left) and the store line with the fishing button (upper right) lie over the top. The
lighthouse's turning beam starts at its lamp room (LAMPE) and is the game's too.
Run it from anywhere; art/render.sh renders the SVG.
"""
import math
import os
import random

from hafen_teile import (TINTE, Szene, defs, hafenlaterne, kiste, lampenlicht, leuchtturm, mondpfad, poller,
                         rettungsring, schatten, spiegelung, sternenhimmel, tauring, wellenlinien)

HIER = os.path.dirname(os.path.abspath(__file__))
W, H = 1280, 720
HORIZONT = 372
KAI_FERN = 404        # the far quay's edge across the basin
STEG_HINTEN = 530     # back edge of the jetty's deck
STEG_VORN = 558       # its front edge; the game's posts, crate and pelican stand just behind it
BALKEN_UNTEN = 578    # under the front beam
WASSER_NAH = 604      # the near water begins under the deck
MOND = (318, 168)
LAMPEN_X = (400, 730, 1060)
LAMPE_KOPF = 452
LEUCHTTURM_X, LEUCHTTURM_FUSS = 820, 384

zufall = random.Random(18)
s = Szene(W, H)
add = s.add


# --- far away --------------------------------------------------------------------------------

def ferne():
    # Hills along the horizon with the city's windows far off on the left, the open sea beyond
    # the breakwater on the right.
    add(f'<path d="M0 {HORIZONT} L0 334 Q90 318 180 330 T360 326 Q430 322 520 338 L600 {HORIZONT} Z" fill="#2a2758"/>')
    add(f'<path d="M1010 {HORIZONT} Q1080 340 1160 344 T1280 336 L1280 {HORIZONT} Z" fill="#2a2758"/>')
    haeuser, lichter = [], []
    x = 8
    while x < 440:
        w, h = zufall.uniform(10, 20), zufall.uniform(5, 13)
        y0 = 340 - h + (x - 240) ** 2 / 9000
        haeuser.append(f'<rect x="{x:.0f}" y="{y0:.0f}" width="{w:.0f}" height="{HORIZONT - y0:.0f}" fill="#1e2a4a"/>')
        for _ in range(zufall.randint(0, 2)):
            lichter.append(f'<rect x="{x + zufall.uniform(2, w - 5):.0f}" y="{y0 + zufall.uniform(3, h - 3):.0f}" '
                           f'width="3" height="3" opacity="{zufall.uniform(0.6, 0.95):.2f}"/>')
        x += w + zufall.uniform(1, 6)
    add("".join(haeuser))
    add('<g fill="#ffd66b">' + "".join(lichter) + "</g>")


def hafenbecken():
    add(f'<rect x="0" y="{HORIZONT}" width="{W}" height="{STEG_HINTEN - HORIZONT + 4}" fill="url(#becken)"/>')
    add(f'<rect x="0" y="{HORIZONT}" width="{W}" height="2" fill="#7fe0ff" opacity="0.22"/>')
    add(wellenlinien(zufall, 0, W, HORIZONT + 40, STEG_HINTEN - 8, 70, o=0.28))
    add(mondpfad(zufall, MOND[0], HORIZONT + 36, STEG_HINTEN - 6, 14, 70))


def ferner_kai():
    # The basin's far quay: a stone wall with sheds, stacked boxes and the orange-yellow crane.
    add(f'<path d="M0 {KAI_FERN - 14} H700 L708 {KAI_FERN} H0 Z" fill="#3d4266" stroke="{TINTE}" stroke-width="1"/>')
    add(f'<rect x="0" y="{KAI_FERN}" width="708" height="7" fill="#2a2f4d"/>')
    fugen = "".join(f'<path d="M{x} {KAI_FERN} v7"/>' for x in range(14, 700, 28))
    add(f'<g stroke="{TINTE}" stroke-width="1" opacity="0.6">{fugen}</g>')
    add(spiegelung(350, KAI_FERN + 9, KAI_FERN + 30, 700, farbe="#0a1030", o=0.35))
    # Sheds with a few warm windows.
    for x0, w, h, dach, wand in [(18, 120, 44, "#24405a", "#4e6a8a"), (150, 90, 34, "#3a2a4a", "#5e5a86"),
                                 (610, 84, 40, "#2e2a52", "#4a7a7a")]:
        y = KAI_FERN - 14
        add(f'<rect x="{x0}" y="{y - h}" width="{w}" height="{h}" rx="1.5" fill="{wand}" stroke="{TINTE}" stroke-width="1"/>'
            f'<rect x="{x0}" y="{y - h}" width="{w}" height="{h}" fill="url(#wandlicht)"/>'
            f'<path d="M{x0 - 4} {y - h} L{x0 + w / 2} {y - h - 12} L{x0 + w + 4} {y - h} Z" fill="{dach}" stroke="{TINTE}" stroke-width="1" stroke-linejoin="round"/>')
        for i in range(int(w // 30)):
            fx = x0 + 10 + i * 30
            an = zufall.random() < 0.6
            farbe = "#ffd66b" if an else "#2a2d5c"
            if an:
                add(f'<rect x="{fx - 1}" y="{y - h + 9}" width="12" height="10" fill="#ffd66b" opacity="0.5" filter="url(#weich)"/>')
            add(f'<rect x="{fx}" y="{y - h + 10}" width="10" height="8" rx="1" fill="{farbe}" stroke="{TINTE}" stroke-width="0.8"/>')
        add(f'<rect x="{x0 + w - 26}" y="{y - 18}" width="16" height="18" fill="#2a2d5c" stroke="{TINTE}" stroke-width="0.8"/>')
    # Stacked boxes waiting on the quay.
    for x0, y0, farbe in [(268, 376, "#5a2e3e"), (300, 376, "#24405a"), (284, 362, "#4a7a7a"), (560, 376, "#6a3a3a")]:
        add(f'<rect x="{x0}" y="{y0}" width="30" height="14" rx="1" fill="{farbe}" stroke="{TINTE}" stroke-width="1"/>'
            f'<path d="M{x0 + 6} {y0 + 2} v10 M{x0 + 12} {y0 + 2} v10 M{x0 + 18} {y0 + 2} v10 M{x0 + 24} {y0 + 2} v10" stroke="{TINTE}" stroke-width="0.6" opacity="0.5"/>')
    kran(470, KAI_FERN - 14)


def kran(x, fuss):
    # A harbour crane: two legs astride, the cab, a jib reaching out over the water and its hook.
    gelb, dunkel = "#f0b040", "#b87a28"
    k = []
    k.append(f'<g stroke="{TINTE}" stroke-width="1.2" stroke-linejoin="round">'
             f'<path d="M{x - 26} {fuss} L{x - 10} {fuss - 80} H{x + 10} L{x + 26} {fuss} H{x + 18} L{x + 4} {fuss - 70} H{x - 4} L{x - 18} {fuss} Z" fill="{gelb}"/>'
             f'</g>')
    k.append(f'<path d="M{x - 20} {fuss - 20} H{x + 20} M{x - 15} {fuss - 44} H{x + 15}" stroke="{dunkel}" stroke-width="3"/>')
    # Cab and machine house on the turntable.
    k.append(f'<rect x="{x - 18}" y="{fuss - 104}" width="40" height="24" rx="2" fill="{gelb}" stroke="{TINTE}" stroke-width="1.2"/>'
             f'<rect x="{x - 18}" y="{fuss - 104}" width="40" height="24" fill="url(#wandlicht)"/>'
             f'<rect x="{x - 13}" y="{fuss - 99}" width="12" height="9" rx="1" fill="#ffd66b" stroke="{TINTE}" stroke-width="0.8"/>')
    # The jib as a lattice out to the left, and the counterweight arm to the right.
    spitze = (x - 150, fuss - 146)
    k.append(f'<path d="M{x - 6} {fuss - 100} L{spitze[0]} {spitze[1]} L{spitze[0] + 4} {spitze[1] + 8} L{x - 2} {fuss - 90} Z" fill="{gelb}" stroke="{TINTE}" stroke-width="1.2" stroke-linejoin="round"/>')
    gitter = "".join(f'<path d="M{x - 6 - i * 18:.0f} {fuss - 100 - i * 5.6:.0f} l-9 6"/>' for i in range(8))
    k.append(f'<g stroke="{dunkel}" stroke-width="1.4">{gitter}</g>')
    k.append(f'<path d="M{x + 20} {fuss - 100} L{x + 56} {fuss - 108} V{fuss - 96} L{x + 22} {fuss - 88} Z" fill="{gelb}" stroke="{TINTE}" stroke-width="1.2"/>'
             f'<rect x="{x + 42}" y="{fuss - 108}" width="16" height="16" rx="1.5" fill="#5e5a86" stroke="{TINTE}" stroke-width="1"/>')
    k.append(f'<path d="M{x + 2} {fuss - 104} L{x + 4} {fuss - 128} M{x + 4} {fuss - 128} L{spitze[0] + 2} {spitze[1] + 1} M{x + 4} {fuss - 128} L{x + 52} {fuss - 108}" stroke="{TINTE}" stroke-width="1.2"/>')
    # Hook on its rope, and a red light on the jib's tip.
    k.append(f'<path d="M{spitze[0] + 6} {spitze[1] + 6} V{fuss - 60}" stroke="{TINTE}" stroke-width="1"/>'
             f'<path d="M{spitze[0] + 6} {fuss - 60} q-5 0 -5 5 q0 5 5 4" stroke="#c9c4e0" stroke-width="2" fill="none"/>')
    k.append(f'<circle cx="{spitze[0]}" cy="{spitze[1] - 2}" r="16" fill="url(#rotlicht)"/>'
             f'<circle cx="{spitze[0]}" cy="{spitze[1] - 2}" r="2.5" fill="#ffe0e0"/>')
    k.append(f'<path d="M{x - 26} {fuss} L{x - 10} {fuss - 80}" stroke="#ffffff" stroke-width="1.4" opacity="0.3"/>')
    add("".join(k))


def mole():
    # The breakwater from the right, its blocks lit from the upper left, the lighthouse on its head.
    y = LEUCHTTURM_FUSS
    add(f'<path d="M{LEUCHTTURM_X - 56} {y + 14} Q{LEUCHTTURM_X - 50} {y - 2} {LEUCHTTURM_X - 20} {y - 4} H{W} V{y + 14} Z" fill="#3d4266" stroke="{TINTE}" stroke-width="1.2"/>')
    bloecke = []
    x = LEUCHTTURM_X - 44
    while x < W:
        b = zufall.uniform(22, 34)
        bloecke.append(f'<path d="M{x:.0f} {y - 2} v15"/>')
        x += b
    add(f'<g stroke="{TINTE}" stroke-width="1" opacity="0.55">{"".join(bloecke)}</g>')
    add(f'<path d="M{LEUCHTTURM_X - 46} {y - 1} H{W}" stroke="#ffffff" stroke-width="1.5" opacity="0.2"/>')
    add(spiegelung(LEUCHTTURM_X + 230, y + 16, y + 36, 520, farbe="#0a1030", o=0.35))
    # Foam where the swell meets the blocks.
    schaum = "".join(f'<path d="M{x:.0f} {y + 14} q6 -4 12 0"/>' for x in range(LEUCHTTURM_X - 50, W, 26))
    add(f'<g stroke="#bff3ff" stroke-width="1.6" fill="none" opacity="0.45" stroke-linecap="round">{schaum}</g>')
    turm, lampe = leuchtturm(LEUCHTTURM_X, y - 2, 150, 1.0)
    add(turm)
    # The lamp's glow on the water below.
    add(spiegelung(LEUCHTTURM_X, y + 18, STEG_HINTEN - 10, 26, o=0.45, zufall=zufall))
    return lampe


# --- the harbour house -----------------------------------------------------------------------

def fenster(x, y, w, h, an=True, jemand=False):
    t = []
    if an:
        t.append(f'<rect x="{x - 1}" y="{y - 1}" width="{w + 2}" height="{h + 2}" rx="3" fill="#ffd66b" opacity="0.6" filter="url(#weich)"/>'
                 f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="#ffd66b"/>')
        if jemand:
            cx, fuss = x + w * 0.6, y + h
            t.append(f'<circle cx="{cx:.1f}" cy="{fuss - h * 0.55:.1f}" r="{w * 0.16:.1f}" fill="#8a5a3a" opacity="0.55"/>'
                     f'<path d="M{cx - w * 0.28:.1f} {fuss} Q{cx - w * 0.28:.1f} {fuss - h * 0.34:.1f} {cx:.1f} {fuss - h * 0.36:.1f} '
                     f'Q{cx + w * 0.28:.1f} {fuss - h * 0.34:.1f} {cx + w * 0.28:.1f} {fuss} Z" fill="#8a5a3a" opacity="0.55"/>')
    else:
        t.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="#2a2d5c"/>'
                 f'<path d="M{x + 4} {y + h - 4} L{x + w - 6} {y + 5}" stroke="#ffffff" stroke-width="1.5" opacity="0.2"/>')
    t.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="none" stroke="{TINTE}" stroke-width="2"/>'
             f'<path d="M{x + w / 2} {y + 1} V{y + h - 1} M{x + 1} {y + h / 2} H{x + w - 1}" stroke="#3a3660" stroke-width="2"/>'
             f'<rect x="{x - 3}" y="{y + h}" width="{w + 6}" height="5" rx="1.5" fill="#c9c4e0" stroke="{TINTE}" stroke-width="1.2"/>')
    return "".join(t)


def hafenhaus():
    x0, x1 = 1096, 1300
    traufe, fuss = 334, STEG_HINTEN + 2
    add(schatten(1200, fuss, 130, 8, 0.4))
    # Stone plinth, timber walls in harbour blue with the wall light, a dark red roof.
    add(f'<rect x="{x0}" y="{fuss - 22}" width="{x1 - x0}" height="22" fill="#3d4266" stroke="{TINTE}" stroke-width="1.5"/>')
    steine = "".join(f'<path d="M{x} {fuss - 22} v22"/>' for x in range(x0 + 20, x1, 26))
    add(f'<g stroke="{TINTE}" stroke-width="1" opacity="0.5">{steine}<path d="M{x0} {fuss - 11} H{x1}"/></g>')
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{fuss - 22 - traufe}" fill="#4e6a8a"/>')
    bretter = "".join(f'<path d="M{x0} {y} H{x1}"/>' for y in range(traufe + 12, fuss - 22, 12))
    add(f'<g stroke="#3e5a7a" stroke-width="1.4">{bretter}</g>')
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{fuss - 22 - traufe}" fill="url(#wandlicht)"/>')
    add(f'<rect x="{x0}" y="{traufe}" width="{x1 - x0}" height="{fuss - traufe}" fill="none" stroke="{TINTE}" stroke-width="2.5"/>')
    add(f'<path d="M{x0 + 2} {traufe + 4} V{fuss - 24}" stroke="#ffffff" stroke-width="2" opacity="0.25"/>')
    add(f'<path d="M{x0 - 20} {traufe + 2} L{x0 + 50} {traufe - 62} H{x1 + 20} V{traufe + 2} Z" fill="#5a2e3e" stroke="{TINTE}" stroke-width="2.5" stroke-linejoin="round"/>')
    ziegel = "".join(f'<path d="M{x0 - 20 + i * 11:.0f} {traufe + 2 - i * 10:.0f} H{x1 + 20}"/>' for i in range(1, 6))
    add(f'<g stroke="#3a1e2a" stroke-width="1.4" opacity="0.7">{ziegel}</g>')
    add(f'<path d="M{x0 - 14} {traufe - 2} L{x0 + 48} {traufe - 58}" stroke="#ffffff" stroke-width="2.5" opacity="0.3" stroke-linecap="round"/>')
    add(f'<rect x="{x0 - 22}" y="{traufe - 1}" width="{x1 - x0 + 44}" height="7" rx="2" fill="#3a1e2a" stroke="{TINTE}" stroke-width="1.5"/>')
    # A chimney with a wisp of smoke, a dormer with a lit window.
    add(f'<rect x="{x0 + 120}" y="{traufe - 84}" width="18" height="36" rx="1.5" fill="#7a5a6e" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<rect x="{x0 + 116}" y="{traufe - 88}" width="26" height="6" rx="1.5" fill="#5e4852" stroke="{TINTE}" stroke-width="1.2"/>'
        f'<path d="M{x0 + 129} {traufe - 92} q-10 -14 2 -26 q12 -12 0 -26" stroke="#c9c4e0" stroke-width="6" fill="none" opacity="0.18" stroke-linecap="round"/>')
    add(f'<path d="M{x0 + 62} {traufe - 20} V{traufe - 40} L{x0 + 80} {traufe - 54} L{x0 + 98} {traufe - 40} V{traufe - 20} Z" fill="#4e6a8a" stroke="{TINTE}" stroke-width="1.6" stroke-linejoin="round"/>')
    add(fenster(x0 + 72, traufe - 40, 16, 16))
    # Upstairs: three windows, one dark; downstairs the office window with someone at the desk.
    add(fenster(x0 + 18, traufe + 22, 30, 34, True))
    add(fenster(x0 + 78, traufe + 22, 30, 34, False))
    add(fenster(x0 + 138, traufe + 22, 30, 34, True, jemand=True))
    add(fenster(x0 + 14, traufe + 100, 54, 46, True, jemand=True))
    # The door with warm light inside, its lamp and the sign with a crab on a bracket.
    tx = x0 + 96
    add(f'<rect x="{tx - 2}" y="{fuss - 92}" width="44" height="70" rx="4" fill="#ffd66b" opacity="0.5" filter="url(#weicher)"/>'
        f'<path d="M{tx} {fuss - 22} V{fuss - 82} Q{tx + 20} {fuss - 96} {tx + 40} {fuss - 82} V{fuss - 22} Z" fill="#24405a" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{tx + 20} {fuss - 22} V{fuss - 88}" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<path d="M{tx + 5} {fuss - 80} Q{tx + 20} {fuss - 91} {tx + 35} {fuss - 80} Z" fill="#ffd66b"/>'
        f'<circle cx="{tx + 15}" cy="{fuss - 50}" r="2" fill="#ffd66b"/><circle cx="{tx + 25}" cy="{fuss - 50}" r="2" fill="#ffd66b"/>')
    add(f'<path d="M{tx + 48} {fuss - 96} h10 v8" stroke="{TINTE}" stroke-width="2.5" fill="none"/>'
        f'<path d="M{tx + 52} {fuss - 88} h12 l-2 12 h-8 Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="1.2"/>')
    add(lampenlicht(tx + 58, fuss - 80, 3.5, 6))
    add(f'<ellipse cx="{tx + 40}" cy="{fuss - 2}" rx="60" ry="6" fill="url(#pfuetze)"/>')
    # The sign board across the front between the floors: the harbour's crab between two waves.
    sy = traufe + 68
    add(f'<rect x="{x0 + 12}" y="{sy}" width="164" height="24" rx="5" fill="#f4ead0" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="{x0 + 16}" y="{sy + 4}" width="156" height="16" rx="3" fill="none" stroke="#7fd4ff" stroke-width="1.6"/>'
        f'<path d="M{x0 + 26} {sy + 14} q8 -6 16 0 t16 0 t16 0 M{x0 + 114} {sy + 14} q8 -6 16 0 t16 0 t16 0" stroke="#4e8ab0" stroke-width="2" fill="none" stroke-linecap="round"/>'
        f'<path d="M{x0 + 14} {sy + 2} H{x0 + 120}" stroke="#ffffff" stroke-width="1.5" opacity="0.5"/>')
    add(krabbe(x0 + 94, sy + 14, 0.55))
    add(lampenlicht(x0 + 94, sy - 8, 2, 8))
    # A life ring on the wall by the door.
    add(rettungsring(x0 + 168, traufe + 134, 12))


def krabbe(x, y, k):
    # The harbour's sign: a red crab, claws up.
    return (f'<g transform="translate({x} {y}) scale({k})" stroke="{TINTE}" stroke-width="1.6" stroke-linejoin="round" stroke-linecap="round">'
            '<path d="M-14 4 l-8 6 M-14 0 l-10 2 M14 4 l8 6 M14 0 l10 2" fill="none"/>'
            '<path d="M-12 -4 Q-22 -10 -20 -20 M12 -4 Q22 -10 20 -20" fill="none"/>'
            '<path d="M-24 -20 Q-22 -30 -14 -26 L-18 -20 Z M24 -20 Q22 -30 14 -26 L18 -20 Z" fill="#e0606a"/>'
            '<ellipse cx="0" cy="0" rx="16" ry="10" fill="#e0606a"/>'
            '<circle cx="-5" cy="-11" r="2.5" fill="#ffffff"/><circle cx="5" cy="-11" r="2.5" fill="#ffffff"/>'
            '<path d="M-8 -2 Q0 -6 8 -2" fill="none" stroke="#ffb08a" stroke-width="1.2"/></g>')


def netz_ueber_kante(x0, x1):
    # A fishing net hung over the deck's edge to dry: loose folds down the front beam, cork floats
    # along the top and a few sagging meshes at its hem.
    y = STEG_VORN - 2
    tief = WASSER_NAH - 6
    saum = f"M{x0} {y} " + " ".join(f"Q{x0 + (i + 0.5) * (x1 - x0) / 4:.0f} {tief + 8 * (i % 2):.0f} {x0 + (i + 1) * (x1 - x0) / 4:.0f} {tief - 6:.0f}" for i in range(4)) + f" L{x1} {y} Z"
    s = [f'<path d="{saum}" fill="#24503f" opacity="0.55" stroke="{TINTE}" stroke-width="1.2" stroke-linejoin="round"/>']
    maschen = []
    for i in range(int((x1 - x0) / 9) + 1):
        mx = x0 + i * 9
        maschen.append(f'<path d="M{mx} {y} Q{mx + 3} {(y + tief) / 2} {mx - 2} {tief - 4 + 6 * math.sin(i):.0f}"/>')
    for j in range(1, 5):
        maschen.append(f'<path d="M{x0 + 2} {y + j * 9} Q{(x0 + x1) / 2} {y + j * 9 + 5} {x1 - 2} {y + j * 9}"/>')
    s.append(f'<g stroke="#3a8a70" stroke-width="1.1" fill="none" opacity="0.85">{"".join(maschen)}</g>')
    s.append(f'<path d="M{x0} {y} H{x1}" stroke="{TINTE}" stroke-width="2.5"/>')
    s.extend(f'<ellipse cx="{x0 + 6 + i * (x1 - x0 - 12) / 5:.1f}" cy="{y + 1}" rx="4.5" ry="3.2" fill="#ffa53a" stroke="{TINTE}" stroke-width="1"/>' for i in range(6))
    return "".join(s)


# --- the jetty --------------------------------------------------------------------------------

def steg():
    # Deck: planks running front to back, so the seams show as short slanted lines; each plank
    # its own shade, a few knots and nail heads, the moon's light along the back edge.
    add(f'<rect x="0" y="{STEG_HINTEN}" width="{W}" height="{STEG_VORN - STEG_HINTEN}" fill="url(#holz)"/>')
    x = -6.0
    planken, fugen, naegel = [], [], []
    while x < W:
        b = zufall.uniform(17, 23)
        ton = zufall.choice(["#ffffff", "#0a1030", "#0a1030", "#ffffff", "#3a1e2a"])
        planken.append(f'<path d="M{x:.1f} {STEG_HINTEN} h{b:.1f} l2 {STEG_VORN - STEG_HINTEN} h{-b:.1f} Z" fill="{ton}" opacity="{zufall.uniform(0.03, 0.1):.2f}"/>')
        fugen.append(f'<path d="M{x:.1f} {STEG_HINTEN} l2 {STEG_VORN - STEG_HINTEN}"/>')
        for ny in (STEG_HINTEN + 5, STEG_VORN - 5):
            naegel.append(f'<circle cx="{x + b / 2 + (ny - STEG_HINTEN) * 0.07:.1f}" cy="{ny}" r="0.9"/>')
        if zufall.random() < 0.12:
            naegel.append(f'<ellipse cx="{x + b / 2:.1f}" cy="{zufall.uniform(STEG_HINTEN + 9, STEG_VORN - 9):.1f}" rx="2.4" ry="1.4"/>')
        x += b
    add("".join(planken))
    add(f'<g stroke="#4a3844" stroke-width="1.2" opacity="0.9">{"".join(fugen)}</g>')
    add(f'<g fill="#3e2e3a" opacity="0.8">{"".join(naegel)}</g>')
    add(f'<path d="M0 {STEG_HINTEN + 1} H{W}" stroke="#ffffff" stroke-width="2" opacity="0.18"/>')
    add(f'<path d="M0 {STEG_HINTEN} H{W}" stroke="{TINTE}" stroke-width="1.5"/>')
    # Under the deck: the dark space between the piles down to the water.
    add(f'<rect x="0" y="{BALKEN_UNTEN}" width="{W}" height="{WASSER_NAH - BALKEN_UNTEN + 6}" fill="#0a1030" opacity="0.85"/>')
    for px in range(46, W, 112):
        add(f'<rect x="{px - 9}" y="{BALKEN_UNTEN - 2}" width="18" height="{WASSER_NAH - BALKEN_UNTEN + 10}" fill="url(#balken)" stroke="{TINTE}" stroke-width="1.2"/>'
            f'<path d="M{px - 6} {BALKEN_UNTEN} V{WASSER_NAH + 4}" stroke="#ffffff" stroke-width="1.5" opacity="0.18"/>'
            f'<path d="M{px - 9} {WASSER_NAH - 4} h18" stroke="#24503f" stroke-width="4" opacity="0.8"/>')
    # The front beam with bolts, and tyre fenders hanging from it between the berths.
    add(f'<rect x="0" y="{STEG_VORN}" width="{W}" height="{BALKEN_UNTEN - STEG_VORN}" fill="url(#balken)"/>')
    add(f'<path d="M0 {STEG_VORN} H{W}" stroke="{TINTE}" stroke-width="2"/><path d="M0 {STEG_VORN + 2} H{W}" stroke="#ffffff" stroke-width="1.2" opacity="0.2"/>'
        f'<path d="M0 {BALKEN_UNTEN} H{W}" stroke="{TINTE}" stroke-width="1.5"/>')
    bolzen = "".join(f'<circle cx="{x}" cy="{(STEG_VORN + BALKEN_UNTEN) / 2}" r="2"/>' for x in range(24, W, 56))
    add(f'<g fill="#2e2a52" stroke="#8a86b8" stroke-width="0.6">{bolzen}</g>')
    for fx in (92, 398, 730, 1060):
        add(f'<path d="M{fx} {STEG_VORN} v10" stroke="{TINTE}" stroke-width="2"/>'
            f'<ellipse cx="{fx}" cy="{STEG_VORN + 22}" rx="10" ry="13" fill="#1e1e30" stroke="{TINTE}" stroke-width="1.5"/>'
            f'<ellipse cx="{fx}" cy="{STEG_VORN + 22}" rx="4" ry="6" fill="#0a1030"/>'
            f'<path d="M{fx - 7} {STEG_VORN + 15} q3 -5 8 -5" stroke="#ffffff" stroke-width="1.4" fill="none" opacity="0.3"/>')
    # A ladder down to the water at the left end.
    add(f'<g stroke="#8a86b8" stroke-width="2.5" stroke-linecap="round"><path d="M16 {STEG_VORN - 6} V{WASSER_NAH + 24} M34 {STEG_VORN - 6} V{WASSER_NAH + 24}"/>'
        + "".join(f'<path d="M16 {y} H34"/>' for y in range(STEG_VORN + 6, WASSER_NAH + 24, 10)) + "</g>")


def steglampe(x):
    # A harbour lamp on the deck with its pool of light on the boards.
    fuss = STEG_VORN - 10
    add(f'<ellipse cx="{x}" cy="{fuss + 3}" rx="70" ry="9" fill="url(#pfuetze)"/>')
    add(hafenlaterne(x, fuss, LAMPE_KOPF))


def deck_kram():
    # What lies about on the boards: a heap of net with floats, coiled ropes, crab pots, crates,
    # bollards at the front edge (none where the game puts its posts, crate and pelican).
    for bx in (60, 492, 822, 1228):
        add(poller(bx, STEG_VORN - 2, 1.0))
    add(netzhaufen(150, STEG_VORN - 4))
    add(tauring(258, STEG_VORN - 8, 16, 5))
    add(tauring(600, STEG_VORN - 10, 13, 4))
    add(kiste(548, STEG_VORN - 6, 26, 18, "#8a5a3a", 0.8))
    add(kiste(770, STEG_VORN - 4, 30, 20, "#7a5040", 0.9, inhalt="#e0606a"))
    add(reusen(905, STEG_VORN - 4))
    add(netz_ueber_kante(1100, 1182))
    # Two barrels by the harbour house.
    for bx, by in ((1196, STEG_VORN - 6), (1222, STEG_VORN - 14)):
        add(schatten(bx + 8, by + 2, 14, 4, 0.4)
            + f'<rect x="{bx - 11}" y="{by - 26}" width="22" height="26" rx="5" fill="#6a4a3a" stroke="{TINTE}" stroke-width="1.5"/>'
            + f'<path d="M{bx - 11} {by - 19} h22 M{bx - 11} {by - 7} h22" stroke="#2e2a52" stroke-width="2.5"/>'
            + f'<path d="M{bx - 6} {by - 23} v20" stroke="#ffffff" stroke-width="1.5" opacity="0.25"/>')


def netzhaufen(x, y):
    # A heap of green net with orange floats and a float line trailing off.
    s = [schatten(x + 8, y + 2, 34, 5, 0.4),
         f'<path d="M{x - 32} {y} Q{x - 28} {y - 18} {x - 10} {y - 20} Q{x + 4} {y - 30} {x + 18} {y - 18} Q{x + 34} {y - 14} {x + 32} {y} Z" '
         f'fill="#24503f" stroke="{TINTE}" stroke-width="1.6" stroke-linejoin="round"/>']
    maschen = "".join(f'<path d="M{x - 28 + i * 7} {y - 2} L{x - 18 + i * 7} {y - 18}"/><path d="M{x - 24 + i * 7} {y - 18} L{x - 14 + i * 7} {y - 2}"/>' for i in range(7))
    s.append(f'<g stroke="#3a8a70" stroke-width="1" opacity="0.7">{maschen}</g>')
    s.append(f'<path d="M{x - 24} {y - 14} Q{x - 12} {y - 26} {x + 4} {y - 24}" stroke="#ffffff" stroke-width="1.5" fill="none" opacity="0.25"/>')
    for fx, fy in ((x - 16, y - 14), (x + 6, y - 20), (x + 22, y - 8), (x - 2, y - 6)):
        s.append(f'<ellipse cx="{fx}" cy="{fy}" rx="5" ry="3.5" fill="#ffa53a" stroke="{TINTE}" stroke-width="1.1"/>')
    return "".join(s)


def reusen(x, y):
    # Two stacked crab pots: round-topped wire cages with a rope mouth.
    s = []
    for i, (dx, dy) in enumerate(((0, 0), (34, 0), (16, -18))):
        cx, fy = x + dx, y + dy
        if i < 2:
            s.append(schatten(cx + 8, fy + 2, 18, 4, 0.35))
        s.append(f'<path d="M{cx - 15} {fy} V{fy - 10} Q{cx - 15} {fy - 18} {cx} {fy - 18} Q{cx + 15} {fy - 18} {cx + 15} {fy - 10} V{fy} Z" '
                 f'fill="#2e3a5a" stroke="{TINTE}" stroke-width="1.5"/>')
        gitter = "".join(f'<path d="M{cx - 12 + k * 6} {fy - 1} V{fy - 15}"/>' for k in range(5))
        s.append(f'<g stroke="#8a86b8" stroke-width="1" opacity="0.7">{gitter}<path d="M{cx - 14} {fy - 9} H{cx + 14}"/></g>')
        s.append(f'<ellipse cx="{cx}" cy="{fy - 8}" rx="4" ry="3" fill="none" stroke="#c8a878" stroke-width="1.5"/>')
    return "".join(s)


# --- the near water --------------------------------------------------------------------------

def nahes_wasser():
    add(f'<rect x="0" y="{WASSER_NAH}" width="{W}" height="{H - WASSER_NAH}" fill="url(#nah)"/>')
    add(f'<rect x="0" y="{WASSER_NAH}" width="{W}" height="16" fill="#0a1030" opacity="0.4"/>')
    # The piles' wobbly reflections under the deck.
    for px in range(46, W, 112):
        pfad = "".join(f'<path d="M{px - 8 + 3 * math.sin(i * 1.9):.1f} {WASSER_NAH + 6 + i * 6} h16"/>' for i in range(7))
        add(f'<g stroke="#0a1030" stroke-width="3" opacity="0.35">{pfad}</g>')
    # The lamps' reflections, long and broken, and the harbour house's windows.
    for x in LAMPEN_X:
        add(spiegelung(x, WASSER_NAH + 8, 712, 30, o=0.6, zufall=zufall))
    add(spiegelung(1136, WASSER_NAH + 8, 690, 22, o=0.4, zufall=zufall))
    add(spiegelung(1226, WASSER_NAH + 8, 680, 18, o=0.4, zufall=zufall))
    add(wellenlinien(zufall, 0, W, WASSER_NAH + 20, H - 6, 60, farbe="#7fe0ff", o=0.25))
    # The swell along the boats' water line.
    d = f"M0 694"
    for x in range(0, W + 40, 40):
        d += f" q20 -5 40 0"
    add(f'<path d="{d}" stroke="#bff3ff" stroke-width="2" fill="none" opacity="0.35" stroke-linecap="round"/>')


def main():
    add(defs('  <linearGradient id="nah" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0a3a5c"/>'
             '<stop offset="0.4" stop-color="#0d4f74"/><stop offset="1" stop-color="#0a6282"/></linearGradient>\n'
             '  <linearGradient id="becken" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a3f7a"/>'
             '<stop offset="0.45" stop-color="#123a68"/><stop offset="1" stop-color="#0d4f74"/></linearGradient>\n'))
    sternenhimmel(s, zufall, W, HORIZONT, MOND, frei=[(0, 50, 480, 110), (920, 50, 1280, 140)])
    ferne()
    hafenbecken()
    mole()
    ferner_kai()
    hafenhaus()
    steg()
    for x in LAMPEN_X:
        steglampe(x)
    deck_kram()
    nahes_wasser()
    s.schreibe(os.path.join(HIER, "hafen_hintergrund.svg"))


if __name__ == "__main__":
    main()
