#!/usr/bin/env python3
"""Writes bilder/strand_nacht.svg, the beach's background: a night beach seen from the land side,
1280 x 720, the sea at the top and the sand towards the viewer.

The game draws onto it what moves or changes: the three beach lamps (feet at y 712, x 170, 640
and 1110) with their light, the nests (places around y 570-615), litter, hatchlings and the
crab. So the sand in the middle stays calm, the water line sits at y 468, and the props stand at
the edges and along the water: palms, the lifeguard hut, furled umbrellas, a pier with lanterns,
the harbour's lighthouse on the headland, an old turtle going back to the sea and the tracks the
nesting turtles left. Run it from anywhere; art/render.sh renders the SVG.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

W, H = 1280, 720
HORIZONT = 300
WASSER = 468       # the water line; hatchlings reach the sea a little above it
NASS = 500         # the wet sand ends here
TINTE = T.TINTE
FIGUR = T.FIGUR

zufall = random.Random(21)
bild = T.Szene(W, H)
add = bild.add


def defs():
    add(T.defs(
        T.himmel(),
        T.meer(),
        T.verlauf("sand", (0, "#7a6a74"), (1, "#96817c")),
        T.verlauf("nass", (0, "#4e5472"), (1, "#6e6274")),
        T.WANDLICHT,
        T.verlauf("ferne", (0, "#0a1030", "0.15"), (1, "#0a1030", "0.45")),
        T.mondschein("0.5", "0.15"),
        T.LAMPE,
        T.rund("panzer", (0, "#4f9a6e"), ("0.6", "#2f6e52"), (1, "#1f4e40"), lage=' cx="0.38" cy="0.32" r="0.8"'),
        T.strahl(),
        T.WEICH,
        T.weicher(6)))


def schatten(cx, cy, rx, ry, o=0.4):
    return f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" fill="#04061a" opacity="{o}"/>'


# --- sky and sea ----------------------------------------------------------------------------

def himmel():
    add(f'<rect width="{W}" height="{HORIZONT + 2}" fill="url(#himmel)"/>')
    add(T.sterne(zufall, 130, W, 4, HORIZONT - 30, (300, 135), 80, 400))
    for x, y in [(520, 70), (760, 140), (980, 60), (1180, 120), (90, 190)]:
        add(T.funkelstern(x, y))
    add(*T.mond(300, 135))
    # A thin cloud drifting under the moon.
    add('<path d="M150 178 q30 -14 62 -4 q22 -12 48 0 q26 -6 40 8 z" fill="#3d2c70" opacity="0.55"/>'
        '<path d="M160 176 q30 -12 58 -4" stroke="#fff3c4" stroke-width="1.5" fill="none" opacity="0.25" stroke-linecap="round"/>')


def ferne_kueste():
    # The city's coast far off on the left, with a few lit windows; the headland with the
    # harbour's lighthouse on the right.
    add(f'<path d="M0 {HORIZONT} L0 268 Q60 258 120 266 T240 262 Q300 270 360 284 L420 {HORIZONT} Z" fill="#2a2758"/>')
    haeuser = []
    for x, w, h in [(14, 18, 14), (36, 14, 20), (56, 22, 12), (84, 16, 18), (106, 20, 10), (132, 14, 16), (152, 24, 12), (184, 16, 9)]:
        haeuser.append(f'<rect x="{x}" y="{266 - h}" width="{w}" height="{h + 4}" fill="#1e2a4a"/>')
    add("".join(haeuser))
    lichter = "".join(f'<rect x="{x}" y="{y}" width="3" height="3" fill="#ffd66b" opacity="{o}"/>'
                      for x, y, o in [(20, 258, 0.9), (40, 252, 0.8), (44, 259, 0.6), (62, 260, 0.9), (88, 254, 0.8),
                                      (112, 262, 0.7), (136, 256, 0.9), (160, 260, 0.8), (170, 260, 0.6), (188, 263, 0.7)])
    add(lichter)
    add(f'<path d="M820 {HORIZONT} Q880 282 960 276 Q1040 262 1100 270 Q1180 276 1280 266 L1280 {HORIZONT} Z" fill="#2a2758"/>')
    add(f'<path d="M1020 {HORIZONT} L1028 262 Q1060 246 1094 256 L1112 {HORIZONT} Z" fill="#1e2a4a"/>')
    # The lighthouse: red and white, its beam sweeping out over the sea to the left.
    add('<path d="M1060 214 L860 196 L860 236 Z" fill="url(#strahl)"/>')
    add(f'<g stroke="{TINTE}" stroke-width="1"><path d="M1054 262 L1057 220 H1067 L1070 262 Z" fill="#e8e4f4"/>'
        '<path d="M1055.6 248 H1068.4 L1069 256 H1055 Z M1056.8 230 H1067.2 L1067.8 238 H1056.2 Z" fill="#ff8a8a"/>'
        '<rect x="1053" y="208" width="18" height="12" rx="3" fill="#2e2a52"/></g>')
    add(T.lampe_mit_kern(1062, 214, 4))


def meer():
    add(f'<rect x="0" y="{HORIZONT}" width="{W}" height="{WASSER - HORIZONT + 8}" fill="url(#meer)"/>')
    add(f'<rect x="0" y="{HORIZONT}" width="{W}" height="2" fill="#7fe0ff" opacity="0.25"/>')
    wellen = []
    for _ in range(90):
        y = zufall.uniform(HORIZONT + 6, WASSER - 24)
        x = zufall.uniform(0, W)
        b = 10 + (y - HORIZONT) * 0.18 + zufall.uniform(0, 10)
        wellen.append(f'<path d="M{x:.0f} {y:.0f} q{b / 2:.0f} -{2 + (y - HORIZONT) * 0.02:.1f} {b:.0f} 0"/>')
    add(T.wellen(wellen))
    # The moon's path on the water widens towards the shore.
    pfad = []
    for i, y in enumerate(range(HORIZONT + 8, WASSER - 20, 11)):
        t = (y - HORIZONT) / (WASSER - HORIZONT)
        b = 12 + 60 * t + zufall.uniform(-6, 6)
        x = 300 + zufall.uniform(-8, 8) - b / 2
        pfad.append(f'<path d="M{x:.0f} {y} h{b:.0f}" opacity="{0.45 - 0.25 * t:.2f}"/>')
    add('<g stroke="#fff3c4" stroke-width="3" stroke-linecap="round">' + "".join(pfad) + "</g>")
    # A sailing boat with a lit cabin far out.
    add(f'<g><path d="M640 318 h40 l-6 8 h-28 Z" fill="#1e2a4a" stroke="{TINTE}" stroke-width="1"/>'
        '<path d="M658 316 V284 L676 314 Z" fill="#c9c4e0" opacity="0.8"/><path d="M656 316 V290 L644 314 Z" fill="#a9a4d0" opacity="0.6"/>'
        '<circle cx="651" cy="321" r="1.8" fill="#ffd66b"/></g>')


def brandung():
    # Breakers rolling in: long foam crests, then the lacy edge running up the sand.
    for y, o, w in [(404, 0.25, 2), (424, 0.35, 2.5), (442, 0.5, 3)]:
        d = f"M-20 {y}"
        x = -20
        while x < W + 20:
            b = zufall.uniform(60, 120)
            d += f" q{b / 2:.0f} -{zufall.uniform(3, 6):.0f} {b:.0f} 0"
            x += b
        add(f'<path d="{d}" stroke="#bff3ff" stroke-width="{w}" fill="none" opacity="{o}" stroke-linecap="round"/>')
    # The shallow water over the sand, lighter and see-through, with its foam edge.
    d = f"M0 {WASSER - 14}"
    punkte = []
    x = 0
    while x <= W:
        y = WASSER + 3 * math.sin(x / 37) + 2 * math.sin(x / 13 + 1)
        punkte.append((x, y))
        x += 8
    kante = " ".join(f"L{x} {y:.1f}" for x, y in punkte)
    add(f'<path d="M0 {WASSER - 16} {kante} L{W} {WASSER - 16} Z" fill="#0a6282" opacity="0.6"/>')
    add(f'<path d="M0 {punkte[0][1]:.1f} {kante}" stroke="#bff3ff" stroke-width="3.5" fill="none" opacity="0.8" stroke-linejoin="round"/>')
    add(f'<path d="M0 {punkte[0][1] - 7:.1f} ' + " ".join(f"L{x} {y - 7 - 2 * math.sin(x / 23):.1f}" for x, y in punkte)
        + '" stroke="#bff3ff" stroke-width="1.5" fill="none" opacity="0.45"/>')
    # Foam bubbles along the edge.
    blasen = "".join(f'<circle cx="{zufall.uniform(0, W):.0f}" cy="{WASSER + zufall.uniform(-6, 4):.0f}" r="{zufall.uniform(1, 2.4):.1f}"/>'
                     for _ in range(120))
    add(f'<g fill="#e8fbff" opacity="0.55">{blasen}</g>')


# --- sand -----------------------------------------------------------------------------------

def sand():
    add(f'<path d="M0 {WASSER + 2} L{W} {WASSER + 2} L{W} {H} L0 {H} Z" fill="url(#sand)"/>')
    # Wet sand along the water, with the moon's sheen on it.
    add(f'<path d="M0 {WASSER} L{W} {WASSER} L{W} {NASS - 4} Q{W * 0.75} {NASS + 6} {W / 2} {NASS - 2} Q{W * 0.25} {NASS - 10} 0 {NASS} Z" fill="url(#nass)"/>')
    add(f'<ellipse cx="300" cy="{WASSER + 14}" rx="120" ry="7" fill="#fff3c4" opacity="0.16" filter="url(#weich)"/>')
    add(f'<path d="M0 {WASSER + 2} H{W}" stroke="#0a1030" stroke-width="3" opacity="0.25"/>')
    # Wind ripples: soft light lines, longer and wider apart towards the viewer.
    rippel = []
    for _ in range(70):
        y = zufall.uniform(NASS + 6, H - 6)
        t = (y - NASS) / (H - NASS)
        x = zufall.uniform(-20, W)
        b = 30 + 60 * t
        rippel.append(f'<path d="M{x:.0f} {y:.0f} q{b / 2:.0f} -{3 + 3 * t:.1f} {b:.0f} 0" stroke-width="{1.2 + t:.1f}"/>')
    add('<g stroke="#c8b4a8" fill="none" opacity="0.22" stroke-linecap="round">' + "".join(rippel) + "</g>")
    # Grains and little dark pits.
    koerner = "".join(f'<circle cx="{zufall.uniform(0, W):.0f}" cy="{zufall.uniform(NASS, H):.0f}" r="{zufall.uniform(0.6, 1.4):.1f}"/>'
                      for _ in range(500))
    add(f'<g fill="#5e4e5a" opacity="0.35">{koerner}</g>')
    hell = "".join(f'<circle cx="{zufall.uniform(0, W):.0f}" cy="{zufall.uniform(NASS, H):.0f}" r="{zufall.uniform(0.6, 1.2):.1f}"/>'
                   for _ in range(260))
    add(f'<g fill="#d8c8bc" opacity="0.35">{hell}</g>')


def tang_linie():
    # The wrack line where the high tide left seaweed, twigs and shells.
    teile_ = []
    x = 10
    while x < W:
        y = NASS + 2 + zufall.uniform(-4, 6)
        b = zufall.uniform(10, 26)
        teile_.append(f'<path d="M{x:.0f} {y:.0f} q{b / 3:.0f} -4 {b / 2:.0f} 0 t{b / 2:.0f} 1" />')
        x += zufall.uniform(18, 60)
    add('<g stroke="#24503f" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.75">' + "".join(teile_) + "</g>")


def muschel(x, y, s, farbe):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M0 0 L-7 -4 Q-6 -11 0 -12 Q6 -11 7 -4 Z" fill="{farbe}" stroke="{FIGUR}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M0 -1 L-3 -10 M0 -1 V-11 M0 -1 L3 -10" stroke="{FIGUR}" stroke-width="0.8" opacity="0.6"/>'
            f'<path d="M-5 -6 Q-4 -10 0 -11" stroke="#ffffff" stroke-width="1" fill="none" opacity="0.4"/></g>')


def seestern(x, y, r, dreh):
    pkt = []
    for i in range(10):
        a = math.radians(dreh + i * 36 - 90)
        rr = r if i % 2 == 0 else r * 0.45
        pkt.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    return (schatten(x + 3, y + 3, r, r * 0.5, 0.3)
            + f'<polygon points="{" ".join(pkt)}" fill="#e87a5a" stroke="{FIGUR}" stroke-width="1.4" stroke-linejoin="round"/>'
            + f'<circle cx="{x - r * 0.15:.1f}" cy="{y - r * 0.2:.1f}" r="{r * 0.18:.1f}" fill="#ffb08a" opacity="0.8"/>')


def kleinkram():
    for x, y, s, f in [(150, 646, 1.0, "#f4d8e0"), (470, 700, 0.9, "#e8e4f4"), (735, 525, 0.8, "#f4d8e0"),
                       (1012, 690, 1.1, "#f4e0c8"), (1198, 622, 0.9, "#e8e4f4"), (590, 668, 0.7, "#f4e0c8")]:
        add(muschel(x, y, s, f))
    add(seestern(880, 700, 10, 12))
    add(seestern(252, 520, 7, 40))
    kiesel = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{rx * 0.6:.1f}" fill="#6a5e6e" stroke="{FIGUR}" stroke-width="1"/>'
                     f'<ellipse cx="{x - rx * 0.3:.1f}" cy="{y - rx * 0.2:.1f}" rx="{rx * 0.4:.1f}" ry="{rx * 0.2:.1f}" fill="#ffffff" opacity="0.25"/>'
                     for x, y, rx in [(420, 540, 4), (428, 544, 3), (1050, 560, 5), (705, 705, 4), (30, 560, 4), (1240, 540, 3)])
    add(kiesel)


def spuren():
    # The nesting turtles' tracks: two rows of flipper marks from the water up to each nest place
    # (the game draws the nests there).
    orte = [(330, 610), (520, 575), (790, 615), (960, 570)]
    g = []
    for i, (nx, ny) in enumerate(orte):
        sx = nx + (-40, 30, -30, 40)[i]
        schritte = int((ny - WASSER) / 11)
        for k in range(2, schritte - 2):
            t = k / schritte
            x = sx + (nx - sx) * t + 10 * math.sin(t * 3 + i)
            y = WASSER + (ny - 30 - WASSER) * t + 8
            for seite in (-1, 1):
                g.append(f'<path d="M{x + seite * 12:.1f} {y:.1f} l{seite * 5} 3" />')
            if k % 2 == 0:
                g.append(f'<path d="M{x - 2:.1f} {y:.1f} h4"/>')
    add('<g stroke="#5e4e5a" stroke-width="2.4" stroke-linecap="round" opacity="0.45">' + "".join(g) + "</g>")


# --- props ----------------------------------------------------------------------------------

def palme(fuss_x, fuss_y, hoehe, neigung, blatt=80):
    # A curved trunk leaning towards the beach, ringed, with a crown of fronds and coconuts.
    top_x, top_y = fuss_x + neigung, fuss_y - hoehe
    mx, my = fuss_x + neigung * 0.15, fuss_y - hoehe * 0.55
    s = [schatten(fuss_x + 26, fuss_y + 2, 46, 8)]
    links = f"M{fuss_x - 12} {fuss_y} Q{mx - 8} {my} {top_x - 6} {top_y}"
    rechts = f"L{top_x + 6} {top_y + 2} Q{mx + 8} {my} {fuss_x + 12} {fuss_y} Z"
    s.append(f'<path d="{links} {rechts}" fill="#5a4250" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>')
    s.append(f'<path d="M{fuss_x - 8} {fuss_y - 4} Q{mx - 4} {my} {top_x - 3} {top_y + 4}" stroke="#ffffff" stroke-width="2.5" fill="none" opacity="0.18"/>')
    for k in range(1, 14):
        t = k / 14
        x = (1 - t) ** 2 * fuss_x + 2 * (1 - t) * t * mx + t * t * top_x
        y = (1 - t) ** 2 * fuss_y + 2 * (1 - t) * t * my + t * t * top_y
        b = 11 - 5 * t
        s.append(f'<path d="M{x - b:.1f} {y:.1f} q{b:.1f} 4 {2 * b:.1f} 0" stroke="{TINTE}" stroke-width="1.3" fill="none" opacity="0.55"/>')
    for ang in (-175, -140, -105, -70, -35, 0, 150):
        a = math.radians(ang)
        ex, ey = top_x + blatt * math.cos(a), top_y + 0.5 * blatt * math.sin(a) + 0.45 * blatt
        mx2, my2 = top_x + 0.55 * blatt * math.cos(a), top_y - 0.3 * blatt + 0.25 * blatt * math.sin(a)
        s.append(f'<path d="M{top_x} {top_y} Q{mx2:.0f} {my2:.0f} {ex:.0f} {ey:.0f} Q{mx2:.0f} {my2 + 20:.0f} {top_x} {top_y + 8} Z" '
                 f'fill="#174a44" stroke="{TINTE}" stroke-width="1.8" stroke-linejoin="round"/>')
        s.append(f'<path d="M{top_x} {top_y + 2} Q{mx2:.0f} {my2 + 6:.0f} {ex:.0f} {ey:.0f}" stroke="#3a8a70" stroke-width="1.6" fill="none" opacity="0.7"/>')
    s.append(f'<circle cx="{top_x - 6}" cy="{top_y + 8}" r="7" fill="#6a4a3a" stroke="{TINTE}" stroke-width="1.3"/>'
             f'<circle cx="{top_x + 7}" cy="{top_y + 9}" r="7" fill="#6a4a3a" stroke="{TINTE}" stroke-width="1.3"/>'
             f'<circle cx="{top_x}" cy="{top_y + 15}" r="6.5" fill="#5a3e32" stroke="{TINTE}" stroke-width="1.3"/>'
             f'<circle cx="{top_x - 8}" cy="{top_y + 6}" r="2" fill="#ffffff" opacity="0.3"/>')
    add("".join(s))


def rettungshuette(cx, fuss):
    # The lifeguard hut on stilts: pale planks, a red roof, a lit window, a ramp and a life ring.
    w, boden_y = 110, fuss - 62
    x0, x1 = cx - w / 2, cx + w / 2
    s = [schatten(cx + 30, fuss + 4, 80, 10, 0.35)]
    # Ramp down to the sand on the left, behind the stilts.
    s.append(f'<path d="M{x0 + 4} {boden_y + 4} L{x0 - 58} {fuss + 2} L{x0 - 42} {fuss + 2} L{x0 + 12} {boden_y + 10} Z" fill="#8a6a5a" stroke="{TINTE}" stroke-width="1.5" stroke-linejoin="round"/>')
    s.append("".join(f'<path d="M{x0 + 4 - 62 * t:.1f} {boden_y + 4 + (fuss - boden_y) * t:.1f} l14 1" stroke="{TINTE}" stroke-width="1" opacity="0.6"/>'
                     for t in (0.2, 0.4, 0.6, 0.8)))
    # Stilts with cross braces.
    for x in (x0 + 8, x1 - 8):
        s.append(f'<rect x="{x - 5}" y="{boden_y}" width="10" height="{fuss - boden_y}" rx="2" fill="#6a4a3a" stroke="{TINTE}" stroke-width="1.5"/>')
    s.append(f'<path d="M{x0 + 10} {boden_y + 8} L{x1 - 10} {fuss - 8} M{x1 - 10} {boden_y + 8} L{x0 + 10} {fuss - 8}" stroke="#5a3e32" stroke-width="4" stroke-linecap="round"/>')
    # Deck with a railing.
    s.append(f'<rect x="{x0 - 10}" y="{boden_y - 8}" width="{w + 20}" height="10" rx="2" fill="#8a6a5a" stroke="{TINTE}" stroke-width="1.5"/>')
    gel = "".join(f'<path d="M{x} {boden_y - 26} V{boden_y - 8}"/>' for x in range(int(x0 - 6), int(x1 + 10), 12))
    s.append(f'<g stroke="{TINTE}" stroke-width="2">{gel}</g><rect x="{x0 - 10}" y="{boden_y - 30}" width="{w + 20}" height="5" rx="2" fill="#e8e4f4" stroke="{TINTE}" stroke-width="1.2"/>')
    # Cabin.
    oben = boden_y - 82
    s.append(f'<rect x="{x0}" y="{oben}" width="{w}" height="{boden_y - 8 - oben}" rx="2" fill="#c9d4e8"/>')
    bretter = "".join(f'<path d="M{x0} {y} H{x1}"/>' for y in range(int(oben + 10), int(boden_y - 8), 10))
    s.append(f'<g stroke="#8a96b8" stroke-width="1.2" opacity="0.7">{bretter}</g>')
    s.append(f'<rect x="{x0}" y="{oben}" width="{w}" height="{boden_y - 8 - oben}" rx="2" fill="url(#wandlicht)"/>')
    s.append(f'<rect x="{x0}" y="{oben}" width="{w}" height="{boden_y - 8 - oben}" rx="2" fill="none" stroke="{TINTE}" stroke-width="2"/>')
    # Lit window with someone's silhouette, and a dark door.
    fx, fy = x0 + 14, oben + 16
    s.append(f'<rect x="{fx - 1}" y="{fy - 1}" width="46" height="34" rx="3" fill="#ffd66b" opacity="0.6" filter="url(#weich)"/>'
             f'<rect x="{fx}" y="{fy}" width="44" height="32" rx="3" fill="#ffd66b"/>'
             f'<circle cx="{fx + 28}" cy="{fy + 16}" r="6" fill="#8a5a3a" opacity="0.55"/>'
             f'<path d="M{fx + 18} {fy + 32} Q{fx + 19} {fy + 22} {fx + 28} {fy + 22} Q{fx + 37} {fy + 22} {fx + 38} {fy + 32} Z" fill="#8a5a3a" opacity="0.55"/>'
             f'<rect x="{fx}" y="{fy}" width="44" height="32" rx="3" fill="none" stroke="{TINTE}" stroke-width="2"/>'
             f'<path d="M{fx + 22} {fy + 1} V{fy + 31}" stroke="#3a3660" stroke-width="2.5"/>')
    s.append(f'<rect x="{x1 - 34}" y="{oben + 20}" width="22" height="{boden_y - 8 - oben - 20}" rx="2" fill="#24405a" stroke="{TINTE}" stroke-width="1.5"/>'
             f'<circle cx="{x1 - 17}" cy="{boden_y - 30}" r="2" fill="#ffd66b"/>')
    # A red cross sign and the life ring by the door.
    s.append(f'<circle cx="{x1 - 46}" cy="{boden_y - 22}" r="9" fill="none" stroke="#ff6a6a" stroke-width="5"/>'
             f'<circle cx="{x1 - 46}" cy="{boden_y - 22}" r="9" fill="none" stroke="#f4f0ff" stroke-width="5" stroke-dasharray="7 7"/>'
             f'<circle cx="{x1 - 46}" cy="{boden_y - 22}" r="11.5" fill="none" stroke="{TINTE}" stroke-width="1"/>')
    # Red roof with its overhang and a small flag.
    s.append(f'<path d="M{x0 - 16} {oben + 2} L{cx} {oben - 34} L{x1 + 16} {oben + 2} Z" fill="#c95a5a" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>'
             f'<path d="M{x0 - 10} {oben - 1} L{cx} {oben - 29}" stroke="#ffffff" stroke-width="2.5" opacity="0.3" stroke-linecap="round"/>'
             f'<path d="M{cx} {oben - 28} L{x1 + 10} {oben - 1}" stroke="#0a1030" stroke-width="6" opacity="0.2"/>'
             f'<rect x="{x0 - 16}" y="{oben}" width="{w + 32}" height="6" rx="2" fill="#8a3a3a" stroke="{TINTE}" stroke-width="1.2"/>')
    s.append(f'<path d="M{cx} {oben - 34} V{oben - 70}" stroke="{TINTE}" stroke-width="2.5"/>'
             f'<path d="M{cx + 1} {oben - 70} L{cx + 28} {oben - 63} L{cx + 1} {oben - 56} Z" fill="#7fe0ff" stroke="{TINTE}" stroke-width="1.2" stroke-linejoin="round"/>'
             f'<path d="M{cx + 1} {oben - 63} L{cx + 28} {oben - 63}" stroke="#f4f0ff" stroke-width="3"/>')
    add("".join(s))


def schirm_zu(x, fuss, h, a, b):
    # A furled beach umbrella stuck in the sand, cyan and white.
    s = [schatten(x + 16, fuss + 2, 22, 5, 0.35),
         f'<path d="M{x} {fuss} V{fuss - h}" stroke="{TINTE}" stroke-width="6" stroke-linecap="round"/>',
         f'<path d="M{x} {fuss} V{fuss - h}" stroke="#c9c4e0" stroke-width="3.5" stroke-linecap="round"/>']
    oben, unten = fuss - h - 8, fuss - h * 0.36
    s.append(f'<path d="M{x} {oben} Q{x - 16} {(oben + unten) / 2} {x - 7} {unten} L{x + 7} {unten} Q{x + 16} {(oben + unten) / 2} {x} {oben} Z" fill="{a}" stroke="{TINTE}" stroke-width="1.8" stroke-linejoin="round"/>')
    s.append(f'<path d="M{x} {oben + 4} Q{x - 6} {(oben + unten) / 2} {x - 1} {unten}" stroke="{b}" stroke-width="5" fill="none"/>')
    s.append(f'<path d="M{x - 4} {oben + 10} Q{x - 9} {(oben + unten) / 2} {x - 5} {unten - 4}" stroke="#ffffff" stroke-width="1.5" fill="none" opacity="0.35"/>')
    s.append(f'<path d="M{x - 11} {(oben + unten) / 2 + 4} q11 3 22 0" stroke="{TINTE}" stroke-width="2" fill="none"/>')
    s.append(f'<circle cx="{x}" cy="{oben - 2}" r="3" fill="{b}" stroke="{TINTE}" stroke-width="1"/>')
    add("".join(s))


def steg(x_nah, x_fern):
    # A wooden pier from the beach out over the water, narrowing with distance: its deck, the
    # side face under the left edge, posts standing in the water, railings and warm lanterns.
    nah_y, fern_y = 548, 356
    bn, bf = 150, 44
    l0, r0 = x_nah - bn / 2, x_nah + bn / 2
    l1, r1 = x_fern - bf / 2, x_fern + bf / 2

    def links(t):
        return l0 + (l1 - l0) * t, nah_y + (fern_y - nah_y) * t

    def rechts(t):
        return r0 + (r1 - r0) * t, nah_y + (fern_y - nah_y) * t

    s = [schatten(x_nah + 20, nah_y + 14, 90, 10, 0.35)]
    # Posts: long legs into the water, short stubs into the sand.
    for k in range(12):
        t = k / 11
        for seite in (links, rechts):
            x, y = seite(t)
            breite = 9 - 5 * t
            hoehe = (40 - 26 * t) if y < WASSER else 14
            s.append(f'<rect x="{x - breite / 2:.1f}" y="{y:.1f}" width="{breite:.1f}" height="{hoehe:.1f}" rx="1.5" fill="#3e2e3a" stroke="{TINTE}" stroke-width="1"/>')
            if y < WASSER:
                s.append(f'<path d="M{x - breite:.1f} {y + hoehe - 1:.1f} h{2 * breite:.1f}" stroke="#bff3ff" stroke-width="1.4" opacity="0.55" stroke-linecap="round"/>')
    # Side face under the left edge, then the deck with its boards.
    side = []
    for t in (0, 1):
        x, y = links(t)
        side.append((x, y))
    dick0, dick1 = 12, 4
    s.append(f'<path d="M{side[0][0]:.1f} {side[0][1]:.1f} L{side[1][0]:.1f} {side[1][1]:.1f} L{side[1][0]:.1f} {side[1][1] + dick1:.1f} '
             f'L{side[0][0]:.1f} {side[0][1] + dick0:.1f} Z" fill="#5e4852" stroke="{TINTE}" stroke-width="1.5" stroke-linejoin="round"/>')
    s.append(f'<path d="M{l0} {nah_y} L{l1} {fern_y} L{r1} {fern_y} L{r0} {nah_y} Z" fill="#8a6a5a" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>')
    bretter = []
    t = 0.03
    while t < 1:
        (xl, y), (xr, _) = links(t), rechts(t)
        bretter.append(f'<path d="M{xl:.1f} {y:.1f} H{xr:.1f}"/>')
        t += 0.022 + 0.035 * (1 - t)
    s.append(f'<g stroke="#5e4852" stroke-width="1.3" opacity="0.85">{"".join(bretter)}</g>')
    s.append(f'<path d="M{l0 + 4} {nah_y - 1} L{l1 + 2} {fern_y + 1}" stroke="#ffffff" stroke-width="2" opacity="0.22"/>')
    s.append(f'<path d="M{l0} {nah_y} L{r0} {nah_y} L{r0} {nah_y + 12} L{l0} {nah_y + 12} Z" fill="#6a5060" stroke="{TINTE}" stroke-width="1.5"/>')
    # Warm light pooling on the boards under each lantern.
    for t in (0.15, 0.5, 0.85):
        (xl, y), (xr, _) = links(t), rechts(t)
        s.append(f'<ellipse cx="{(xl + xr) / 2:.1f}" cy="{y:.1f}" rx="{(xr - xl) * 0.45:.1f}" ry="{6 - 3 * t:.1f}" fill="#ffd66b" opacity="0.28"/>')
    # Railings with lantern posts.
    for seite in (links, rechts):
        (xa, ya), (xb, yb) = seite(0), seite(1)
        s.append(f'<path d="M{xa:.1f} {ya - 32:.1f} L{xb:.1f} {yb - 12:.1f}" stroke="#e8e4f4" stroke-width="3.5" opacity="0.9" stroke-linecap="round"/>')
        s.append(f'<path d="M{xa:.1f} {ya - 18:.1f} L{xb:.1f} {yb - 6:.1f}" stroke="#c9c4e0" stroke-width="2" opacity="0.7"/>')
        for k in range(9):
            t = k / 8
            x, y = seite(t)
            s.append(f'<path d="M{x:.1f} {y:.1f} V{y - 32 + 20 * t:.1f}" stroke="{TINTE}" stroke-width="{3 - 1.6 * t:.1f}"/>')
        for t in (0.15, 0.5, 0.85):
            x, y = seite(t)
            h = 60 - 38 * t
            k = 1 - 0.6 * t
            s.append(f'<path d="M{x:.1f} {y:.1f} V{y - h:.1f}" stroke="#2e2a52" stroke-width="{4.5 * k:.1f}" stroke-linecap="round"/>')
            s.append(T.lampe_mit_kern(x, y - h - 4 * k, 3.5 * k))
            s.append(f'<rect x="{x - 5 * k:.1f}" y="{y - h - 10 * k:.1f}" width="{10 * k:.1f}" height="{12 * k:.1f}" rx="2" fill="none" stroke="{TINTE}" stroke-width="1.2"/>')
            s.append(f'<path d="M{x - 6 * k:.1f} {y - h - 10 * k:.1f} h{12 * k:.1f}" stroke="#2e2a52" stroke-width="{3 * k:.1f}" stroke-linecap="round"/>')
            if y < WASSER - 16:
                s.append(f'<path d="M{x - 7 * k:.1f} {y + 20 * k:.1f} h{14 * k:.1f} M{x - 4 * k:.1f} {y + 28 * k:.1f} h{8 * k:.1f}" stroke="#ffd66b" stroke-width="2" opacity="0.4" stroke-linecap="round"/>')
    add("".join(s))


def schildkroete(cx, cy, s):
    # An old green turtle crawling back into the surf, seen from behind and above.
    g = [schatten(cx + 8, cy + 14, 44 * s, 10 * s, 0.35),
         f'<g transform="translate({cx} {cy}) scale({s})" stroke="{FIGUR}" stroke-linejoin="round">']
    # Flippers: front ones reaching forward, back ones trailing.
    g.append('<path d="M-30 -6 Q-58 -20 -62 -34 Q-44 -30 -22 -16 Z" fill="#3f7a5c" stroke-width="2.5"/>'
             '<path d="M30 -6 Q58 -20 62 -34 Q44 -30 22 -16 Z" fill="#3f7a5c" stroke-width="2.5"/>'
             '<path d="M-22 18 Q-36 30 -30 36 Q-18 30 -12 22 Z" fill="#3f7a5c" stroke-width="2.5"/>'
             '<path d="M22 18 Q36 30 30 36 Q18 30 12 22 Z" fill="#3f7a5c" stroke-width="2.5"/>'
             '<ellipse cx="0" cy="-32" rx="11" ry="10" fill="#4f8a66" stroke-width="2.5"/>')
    g.append('<ellipse cx="0" cy="0" rx="36" ry="28" fill="url(#panzer)" stroke-width="3"/>')
    # Shell plates.
    g.append('<g fill="none" stroke="#1f4e40" stroke-width="2" opacity="0.8">'
             '<path d="M-12 -14 L12 -14 L18 0 L12 14 L-12 14 L-18 0 Z"/>'
             '<path d="M-12 -14 L-20 -24 M12 -14 L20 -24 M18 0 L34 0 M-18 0 L-34 0 M12 14 L20 24 M-12 14 L-20 24"/></g>')
    g.append('<path d="M-26 -12 Q-18 -24 -4 -26" stroke="#ffffff" stroke-width="3" fill="none" opacity="0.3" stroke-linecap="round"/>')
    g.append("</g>")
    add("".join(g))


def liegestuhl(x, y):
    # A folded deck chair leaning against a post, its striped cloth cyan and white.
    s = [schatten(x + 22, y + 4, 34, 6, 0.35),
         f'<path d="M{x} {y} L{x + 26} {y - 70} M{x + 34} {y} L{x + 14} {y - 56}" stroke="#8a6a5a" stroke-width="6" stroke-linecap="round"/>',
         f'<path d="M{x} {y} L{x + 26} {y - 70} M{x + 34} {y} L{x + 14} {y - 56}" stroke="{TINTE}" stroke-width="1.2" opacity="0.6"/>',
         f'<path d="M{x + 6} {y - 12} L{x + 24} {y - 62} L{x + 34} {y - 58} L{x + 16} {y - 8} Z" fill="#7fe0ff" stroke="{TINTE}" stroke-width="1.5" stroke-linejoin="round"/>',
         f'<path d="M{x + 12} {y - 28} L{x + 28} {y - 24} M{x + 18} {y - 44} L{x + 32} {y - 40}" stroke="#f4f0ff" stroke-width="5"/>']
    add("".join(s))


def eimer(x, y):
    add(schatten(x + 8, y + 2, 16, 4, 0.35)
        + f'<path d="M{x - 11} {y - 22} L{x - 8} {y} H{x + 8} L{x + 11} {y - 22} Z" fill="#ff7a5a" stroke="{FIGUR}" stroke-width="1.8" stroke-linejoin="round"/>'
        + f'<ellipse cx="{x}" cy="{y - 22}" rx="11" ry="3.5" fill="#c95a4a" stroke="{FIGUR}" stroke-width="1.5"/>'
        + f'<path d="M{x - 11} {y - 22} Q{x} {y - 40} {x + 11} {y - 22}" stroke="{FIGUR}" stroke-width="1.5" fill="none"/>'
        + f'<path d="M{x - 7} {y - 18} V{y - 4}" stroke="#ffffff" stroke-width="2" opacity="0.35"/>'
        + f'<path d="M{x + 16} {y} L{x + 26} {y - 30}" stroke="#ffd66b" stroke-width="3" stroke-linecap="round"/>'
        + f'<path d="M{x + 23} {y - 26} L{x + 30} {y - 44} L{x + 36} {y - 40} L{x + 29} {y - 24} Z" fill="#ffd66b" stroke="{FIGUR}" stroke-width="1.5"/>')


def treibholz(x, y, l):
    # A bleached log washed up long ago: a knobbly root end, a broken branch, grain lines.
    add(schatten(x + l / 2 + 8, y + 10, l / 2 + 10, 7, 0.35)
        + f'<path d="M{x + 8} {y - 4} Q{x + l * 0.3} {y - 12} {x + l * 0.62} {y - 9} L{x + l * 0.5} {y - 21} L{x + l * 0.55} {y - 25} '
          f'L{x + l * 0.72} {y - 9} Q{x + l * 0.9} {y - 9} {x + l} {y - 3} Q{x + l + 6} {y + 3} {x + l} {y + 8} '
          f'Q{x + l * 0.5} {y + 12} {x + 10} {y + 10} Q{x - 8} {y + 12} {x - 10} {y + 2} Q{x - 8} {y - 10} {x + 8} {y - 4} Z" '
          f'fill="#9a8a80" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>'
        + f'<path d="M{x + 4} {y - 2} Q{x + l * 0.4} {y - 9} {x + l * 0.9} {y - 5}" stroke="#ffffff" stroke-width="2" fill="none" opacity="0.3" stroke-linecap="round"/>'
        + f'<path d="M{x + 14} {y + 3} Q{x + l * 0.5} {y - 1} {x + l - 6} {y + 2} M{x + 22} {y + 7} Q{x + l * 0.5} {y + 4} {x + l * 0.8} {y + 6}" '
          f'stroke="#5e4e5a" stroke-width="1.3" fill="none" opacity="0.7"/>'
        + f'<ellipse cx="{x + l * 0.35}" cy="{y + 1}" rx="4" ry="2.5" fill="#5e4e5a" opacity="0.8"/>'
        + f'<circle cx="{x - 2}" cy="{y + 1}" r="5" fill="none" stroke="#5e4e5a" stroke-width="1.3" opacity="0.7"/>')


def duenengras(x, y, n, h):
    halme = []
    for i in range(n):
        dx = (i - n / 2) * 5 + zufall.uniform(-2, 2)
        hh = h * zufall.uniform(0.6, 1.0)
        neig = zufall.uniform(-18, 18)
        halme.append(f'<path d="M{x + dx:.1f} {y} Q{x + dx + neig * 0.3:.1f} {y - hh * 0.6:.1f} {x + dx + neig:.1f} {y - hh:.1f}"/>')
    add(f'<g stroke="#2c5e4c" stroke-width="3" fill="none" stroke-linecap="round">{"".join(halme)}</g>'
        f'<g stroke="#3a8a70" stroke-width="1.2" fill="none" stroke-linecap="round" opacity="0.7">{"".join(halme[::2])}</g>')


def main():
    defs()
    himmel()
    ferne_kueste()
    meer()
    brandung()
    sand()
    tang_linie()
    spuren()
    kleinkram()
    steg(1236, 1214)
    schildkroete(566, 462, 0.7)
    schirm_zu(420, 506, 84, "#7fe0ff", "#f4f0ff")
    schirm_zu(446, 512, 76, "#f4f0ff", "#7fe0ff")
    rettungshuette(876, 520)
    treibholz(236, 700, 90)
    eimer(1168, 702)
    palme(46, 712, 330, 60, 92)
    liegestuhl(70, 708)
    duenengras(112, 720, 9, 34)
    duenengras(1210, 720, 8, 30)
    duenengras(1262, 700, 7, 28)
    duenengras(560, 722, 6, 20)
    duenengras(30, 606, 5, 20)

    bild.schreibe(os.path.join(os.path.dirname(os.path.abspath(__file__)), "bilder", "strand_nacht.svg"))

if __name__ == "__main__":
    main()
