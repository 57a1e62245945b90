#!/usr/bin/env python3
"""Writes strasse_nacht.svg, the lantern street's background: a night street by the sea seen
from the side, 1921 x 740, ground line (lantern feet) at y 600.

The game shows a different stretch of it per street and mirrors it for every other street, so
it carries no text and nothing that reads wrong mirrored. Four apartment houses stand where the
signs land (house middles 220, 625, 1320, 1730, fronts widened to cover every sign position);
the lanterns are drawn by the game, so there are none here, and the pavement under their feet
stays plain. Run it from anywhere; art/render.sh turns the SVG into the WebP the game loads.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svg_teile as T  # noqa: E402

W, H = 1921, 740
HORIZONT = 448      # sea horizon, seen through the gaps between the houses
HAUS_FUSS = 578     # houses stand on the back edge of the pavement
BORD = 612          # kerb between pavement and lane
EG_OBEN = 432       # top of the ground floor
TRAUFE = 305        # eaves of the two-storey houses
TINTE = T.TINTE
UNLIT = T.UNBELEUCHTET

HIMMEL_OBEN = "#0c1238"  # the game fills the sky above the picture with this colour

zufall = random.Random(10)
bild = T.Szene(W, H)
add = bild.add


def defs():
    add(T.defs(
        T.himmel("0.5", oben=HIMMEL_OBEN),
        T.meer((0, "0.4", 1)),
        T.WANDLICHT,
        T.verlauf("hinten", (0, "#0a1030", "0.35"), (1, "#0a1030", "0.55")),
        T.verlauf("gasse", (0, "#5e4852"), (1, "#4a3844")),
        T.mondschein("0.55", "0.16"),
        T.BIRNE,
        T.strahl("0.30"),
        T.WEICH,
        T.weicher(5)))


def himmel():
    add(f'<rect width="{W}" height="{HAUS_FUSS}" fill="url(#himmel)"/>')
    # Stars thin out towards the horizon; none right around the moon.
    add(T.sterne(zufall, 150, W, 6, 330, (985, 205), 90, 520))
    for x, y in [(300, 60), (700, 150), (1250, 70), (1600, 130), (130, 200)]:
        add(T.funkelstern(x, y))
    add(*T.mond(985, 205, 140, 32, ((-10, -8, 6, 0.7), (11, 10, 4, 0.6), (7, -14, 3, 0.5))))


def meer():
    add(f'<rect x="0" y="{HORIZONT}" width="{W}" height="{HAUS_FUSS - HORIZONT}" fill="url(#meer)"/>')
    # Far hills and a headland with the lighthouse, low on the horizon.
    add(f'<path d="M0 {HORIZONT} L0 420 Q150 392 300 412 T620 404 T940 414 T1260 400 T1580 412 T1921 404 '
        f'L1921 {HORIZONT} Z" fill="#2a2758"/>')
    add(f'<path d="M1020 {HORIZONT} L1030 428 Q1075 410 1120 426 L1140 {HORIZONT} Z" fill="#1e2a4a"/>')
    add('<path d="M1072 372 L880 350 L880 392 Z" fill="url(#strahl)"/>')
    add('<rect x="1065" y="376" width="14" height="52" rx="3" fill="#e8e4f4"/>'
        '<rect x="1065" y="390" width="14" height="8" fill="#ff8a8a"/><rect x="1065" y="410" width="14" height="8" fill="#ff8a8a"/>'
        '<rect x="1061" y="366" width="22" height="11" rx="3" fill="#2e2a52"/>'
        '<circle cx="1072" cy="372" r="4" fill="#fff3c4"/>')
    add(T.wellenfeld(zufall, 70, 0, W, HORIZONT + 8, 520, 14, 34))
    # The moon's path on the water.
    add('<g stroke="#fff3c4" stroke-width="3" stroke-linecap="round" opacity="0.35">'
        '<path d="M970 458 h30 M962 470 h46 M974 484 h22 M966 498 h38 M978 510 h16"/></g>')
    # A sailing boat with a lit cabin far out.
    add('<g><path d="M880 482 h42 l-6 9 h-30 Z" fill="#1e2a4a"/><path d="M900 480 V446 L918 478 Z" fill="#c9c4e0" opacity="0.8"/>'
        '<circle cx="893" cy="485" r="2" fill="#ffd66b"/></g>')


def balustrade():
    # The low sea wall at the back of the square and the alleys.
    add(f'<rect x="0" y="540" width="{W}" height="{HAUS_FUSS - 540}" fill="#3a3658"/>')
    add(f'<rect x="0" y="516" width="{W}" height="7" rx="2" fill="#5a5680"/>')
    add(f'<rect x="0" y="516" width="{W}" height="2" fill="#ffffff" opacity="0.18"/>')
    pf = "".join(f'<rect x="{x}" y="523" width="7" height="17" rx="3"/>' for x in range(4, W, 16))
    add(f'<g fill="#4a4670">{pf}</g>')
    add(f'<rect x="0" y="540" width="{W}" height="3" fill="#5a5680"/>')


def fenster_licht(x, y, w, h, hell):
    # Warm windows: full lamp yellow downstairs, a curtained amber upstairs where the lamp heads
    # shine, so the lanterns stay the brightest thing at their height.
    farbe, deck = ("#ffd66b", 1.0) if hell else ("#e8b45a", 0.78)
    return T.lichtfenster(x, y, w, h, deck, farbe=farbe)


def figur(x, y, w, h):
    # Someone at home: head and shoulders against the lit window.
    cx, fuss = x + w * 0.58, y + h
    return (f'<circle cx="{cx:.0f}" cy="{fuss - h * 0.52:.0f}" r="{w * 0.17:.1f}" fill="#8a5a3a" opacity="0.55"/>'
            f'<path d="M{cx - w * 0.3:.0f} {fuss} Q{cx - w * 0.3:.0f} {fuss - h * 0.32:.0f} {cx:.0f} {fuss - h * 0.34:.0f} '
            f'Q{cx + w * 0.3:.0f} {fuss - h * 0.32:.0f} {cx + w * 0.3:.0f} {fuss} Z" fill="#8a5a3a" opacity="0.55"/>')


def fenster(x, y, w, h, an, hell=False, vorhang=False, laden=None, kasten=None, jemand=False):
    """A window with sill and frame; x is its left edge."""
    s = []
    if laden:
        s.append(f'<rect x="{x - 14}" y="{y}" width="12" height="{h}" rx="2" fill="{laden}" stroke="{TINTE}" stroke-width="1.2"/>'
                 f'<rect x="{x + w + 2}" y="{y}" width="12" height="{h}" rx="2" fill="{laden}" stroke="{TINTE}" stroke-width="1.2"/>')
    if an:
        s.append(fenster_licht(x, y, w, h, hell))
        if jemand:
            s.append(figur(x, y, w, h))
        if vorhang:
            s.append(f'<path d="M{x} {y} h{w * 0.32:.0f} Q{x + w * 0.12:.0f} {y + h * 0.5:.0f} {x + 3} {y + h} H{x} Z" fill="#c4784a" opacity="0.75"/>'
                     f'<path d="M{x + w} {y} h-{w * 0.32:.0f} Q{x + w * 0.88:.0f} {y + h * 0.5:.0f} {x + w - 3} {y + h} H{x + w} Z" fill="#c4784a" opacity="0.75"/>')
    else:
        s.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="{UNLIT}"/>'
                 f'<path d="M{x + 5} {y + h * 0.45:.0f} L{x + w * 0.45:.0f} {y + 5}" stroke="#ffffff" stroke-width="2" opacity="0.22" stroke-linecap="round"/>')
    s.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="none" stroke="{TINTE}" stroke-width="2"/>'
             f'<path d="M{x + w / 2} {y + 2} V{y + h - 2} M{x + 2} {y + h * 0.42:.0f} H{x + w - 2}" stroke="#3a3660" stroke-width="2.5"/>'
             f'<rect x="{x - 4}" y="{y + h}" width="{w + 8}" height="5" rx="2" fill="#8a86a8" stroke="{TINTE}" stroke-width="1"/>')
    if kasten:
        bl = "".join(f'<circle cx="{x + 4 + i * (w - 8) / 4:.0f}" cy="{y + h - 1}" r="3.4" fill="{kasten[i % len(kasten)]}"/>' for i in range(5))
        s.append(f'<g>{bl}</g><rect x="{x - 2}" y="{y + h + 1}" width="{w + 4}" height="8" rx="2" fill="#6a3a3a" stroke="{TINTE}" stroke-width="1"/>')
    return "".join(s)


def tuer(cx, w, farbe, licht=True):
    h = 100
    y = HAUS_FUSS - h
    bogen = f'M{cx - w / 2} {HAUS_FUSS} V{y + w / 2} A{w / 2} {w / 2} 0 0 1 {cx + w / 2} {y + w / 2} V{HAUS_FUSS} Z'
    s = [f'<rect x="{cx - w / 2 - 8}" y="{HAUS_FUSS - 6}" width="{w + 16}" height="6" rx="2" fill="#8a86a8" stroke="{TINTE}" stroke-width="1"/>',
         f'<path d="{bogen}" fill="#2a2240" stroke="{TINTE}" stroke-width="2"/>']
    if licht:  # the fanlight glows warm
        s.append(f'<path d="M{cx - w / 2 + 5} {y + w / 2} A{w / 2 - 5} {w / 2 - 5} 0 0 1 {cx + w / 2 - 5} {y + w / 2} Z" fill="#ffd66b" opacity="0.9"/>')
    s.append(f'<rect x="{cx - w / 2 + 5}" y="{y + w / 2 + 4}" width="{w - 10}" height="{h - w / 2 - 12}" rx="3" fill="{farbe}" stroke="{TINTE}" stroke-width="1.5"/>'
             f'<path d="M{cx} {y + w / 2 + 4} V{HAUS_FUSS - 8}" stroke="{TINTE}" stroke-width="1.5" opacity="0.7"/>'
             f'<circle cx="{cx + 5}" cy="{HAUS_FUSS - 46}" r="2.5" fill="#ffd66b"/><circle cx="{cx - 5}" cy="{HAUS_FUSS - 46}" r="2.5" fill="#ffd66b"/>')
    return "".join(s)


def markise(x, w, a, b):
    # A striped awning with a scalloped edge; symmetric, so it reads the same mirrored.
    y0, y1 = 462, 486
    n = max(4, round(w / 22))
    sw = w / n
    s = [f'<path d="M{x - 6} {y0} H{x + w + 6} L{x + w + 12} {y1} H{x - 12} Z" fill="{a}" stroke="{TINTE}" stroke-width="1.5"/>']
    for i in range(n):
        if i % 2:
            x0 = x + i * sw
            s.append(f'<path d="M{x0:.1f} {y0} H{x0 + sw:.1f} L{x0 + sw * 1.1 - 6 * (1 - 2 * (i + 1) / n):.1f} {y1} H{x0 - 6 * (1 - 2 * i / n):.1f} Z" fill="{b}"/>')
    bogen = "".join(f'a{(w + 24) / n / 2:.2f} 7 0 0 0 {(w + 24) / n:.2f} 0' for _ in range(n))
    s.append(f'<path d="M{x - 12} {y1} {bogen} Z" fill="{a}" stroke="{TINTE}" stroke-width="1.5"/>')
    s.append(f'<rect x="{x - 6}" y="{y0}" width="{w + 12}" height="3" fill="#ffffff" opacity="0.2"/>')
    return "".join(s)


def schaufenster(x, w, waren):
    y, h = 490, 72
    s = [fenster_licht(x, y, w, h, True)]
    # Goods on shelves, in silhouette against the light.
    for i in range(int(w // 16)):
        c = waren[i % len(waren)]
        s.append(f'<circle cx="{x + 9 + i * 16}" cy="{y + h - 22}" r="5.5" fill="{c}" opacity="0.85"/>')
    s.append(f'<rect x="{x + 3}" y="{y + h - 16}" width="{w - 6}" height="4" fill="#8a6a5a" opacity="0.8"/>')
    s.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="none" stroke="{TINTE}" stroke-width="2.5"/>')
    for k in range(1, 3):
        s.append(f'<path d="M{x + w * k / 3:.0f} {y + 2} V{y + h - 2}" stroke="#3a3660" stroke-width="3"/>')
    s.append(f'<rect x="{x - 5}" y="{y + h}" width="{w + 10}" height="6" rx="2" fill="#8a86a8" stroke="{TINTE}" stroke-width="1"/>')
    return "".join(s)


def dach(x0, x1, art, farbe, oben=TRAUFE):
    ue = 12
    if art == "giebel":
        first = oben - 78
        d = f'M{x0 - ue} {oben} L{(x0 + x1) / 2} {first} L{x1 + ue} {oben} Z'
    elif art == "walm":
        first = oben - 62
        d = f'M{x0 - ue} {oben} L{x0 + 60} {first} H{x1 - 60} L{x1 + ue} {oben} Z'
    else:  # mansard
        d = f'M{x0 - ue} {oben} L{x0 + 8} {oben - 48} L{x0 + 40} {oben - 66} H{x1 - 40} L{x1 - 8} {oben - 48} L{x1 + ue} {oben} Z'
    s = [f'<path d="{d}" fill="{farbe}" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>']
    # Tile rows, light on the moon side.
    s.append(f'<g clip-path="url(#dach{x0})" stroke="#ffffff" stroke-width="1.2" opacity="0.12">'
             + "".join(f'<path d="M{x0 - ue} {y} H{x1 + ue}"/>' for y in range(oben - 10, oben - 80, -10)) + "</g>")
    add(f'<clipPath id="dach{x0}"><path d="{d}"/></clipPath>')
    s.append(f'<path d="{d}" fill="#ffffff" opacity="0.06"/>')
    s.append(f'<rect x="{x0 - ue}" y="{oben - 3}" width="{x1 - x0 + 2 * ue}" height="8" rx="2" fill="{farbe}" stroke="{TINTE}" stroke-width="1.5"/>')
    return "".join(s)


def schornstein(x, y, farbe):
    return (f'<rect x="{x}" y="{y}" width="18" height="40" rx="2" fill="{farbe}" stroke="{TINTE}" stroke-width="1.5"/>'
            f'<rect x="{x - 3}" y="{y - 4}" width="24" height="7" rx="2" fill="#3a2a4a" stroke="{TINTE}" stroke-width="1.2"/>')


def gaube(cx, y, farbe, an):
    s = [f'<path d="M{cx - 18} {y + 34} V{y + 10} L{cx} {y - 4} L{cx + 18} {y + 10} V{y + 34} Z" fill="{farbe}" stroke="{TINTE}" stroke-width="1.5"/>']
    if an:
        s.append(fenster_licht(cx - 9, y + 12, 18, 18, False))
    else:
        s.append(f'<rect x="{cx - 9}" y="{y + 12}" width="18" height="18" rx="2" fill="{UNLIT}"/>')
    s.append(f'<rect x="{cx - 9}" y="{y + 12}" width="18" height="18" rx="2" fill="none" stroke="{TINTE}" stroke-width="1.5"/>')
    return "".join(s)


def wand(x0, x1, farbe, oben=TRAUFE):
    w = x1 - x0
    return (f'<rect x="{x0}" y="{oben}" width="{w}" height="{HAUS_FUSS - oben}" rx="2" fill="{farbe}"/>'
            f'<rect x="{x0}" y="{oben}" width="{w}" height="{HAUS_FUSS - oben}" rx="2" fill="url(#wandlicht)"/>'
            f'<rect x="{x0}" y="{EG_OBEN - 4}" width="{w}" height="8" fill="#ffffff" opacity="0.12"/>'
            f'<rect x="{x0}" y="{EG_OBEN + 4}" width="{w}" height="3" fill="{TINTE}" opacity="0.25"/>'
            f'<rect x="{x0}" y="{HAUS_FUSS - 16}" width="{w}" height="16" fill="{TINTE}" opacity="0.28"/>'
            f'<rect x="{x0}" y="{oben}" width="{w}" height="{HAUS_FUSS - oben}" rx="2" fill="none" stroke="{TINTE}" stroke-width="2"/>'
            f'<path d="M{x0 + 2} {oben + 4} V{HAUS_FUSS - 2}" stroke="#ffffff" stroke-width="2" opacity="0.2"/>')


def reihe_oben(xs, w, muster, **kw):
    return "".join(fenster(x - w / 2, TRAUFE + 34, w, 58, an, **kw) for x, an in zip(xs, muster))


# --- the four apartment houses ------------------------------------------------------------

def haus0():
    # Blue house with a café downstairs (middle 220; its front reaches to x 380 so the sign
    # that lands on it at 289 stands in front of it).
    x0, x1 = 140, 380
    add(schornstein(330, TRAUFE - 74, "#4e6a8a"))
    add(dach(x0, x1, "giebel", "#24405a"))
    add(gaube(260, TRAUFE - 58, "#4e6a8a", True))
    add(wand(x0, x1, "#4e6a8a"))
    add(reihe_oben([182, 260, 338], 40, [True, False, True], vorhang=True, kasten=["#ff8a8a", "#ffb08a"]))
    add(markise(160, 70, "#e8dcc8", "#c96a6a"))
    add(schaufenster(160, 70, ["#ffb08a", "#c96a6a", "#8fe07f"]))
    add(tuer(260, 48, "#5a2e3e"))
    add(fenster(318, 496, 40, 52, False))


def haus1():
    # The wide mauve house with a middle gable and a balcony (middle 625; its front spans
    # 445-820 because its sign lands anywhere between 495 and 769).
    x0, x1, cx = 445, 820, 632
    add(schornstein(492, TRAUFE - 58, "#7a5a6e"))
    add(schornstein(760, TRAUFE - 58, "#7a5a6e"))
    add(dach(x0, x1, "walm", "#5a2e3e"))
    # Middle gable with a round attic window.
    add(f'<path d="M{cx - 70} {TRAUFE + 2} L{cx} {TRAUFE - 64} L{cx + 70} {TRAUFE + 2} Z" fill="#7a5a6e" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M{cx - 80} {TRAUFE + 4} L{cx} {TRAUFE - 72} L{cx + 80} {TRAUFE + 4}" fill="none" stroke="#5a2e3e" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>')
    add(f'<circle cx="{cx}" cy="{TRAUFE - 20}" r="14" fill="{UNLIT}" stroke="{TINTE}" stroke-width="2"/>'
        f'<path d="M{cx - 12} {TRAUFE - 20} H{cx + 12} M{cx} {TRAUFE - 32} V{TRAUFE - 8}" stroke="#3a3660" stroke-width="2"/>')
    add(wand(x0, x1, "#7a5a6e"))
    add(reihe_oben([494, 584, 680, 770], 40, [False, True, True, False], laden="#4a3a5a"))
    # Balcony in front of the two middle windows.
    add(f'<rect x="{cx - 80}" y="{TRAUFE + 92}" width="160" height="7" rx="2" fill="#8a86a8" stroke="{TINTE}" stroke-width="1.2"/>')
    gitter = "".join(f'<path d="M{x} {TRAUFE + 72} V{TRAUFE + 92}"/>' for x in range(cx - 74, cx + 78, 10))
    add(f'<g stroke="{TINTE}" stroke-width="2">{gitter}</g><rect x="{cx - 80}" y="{TRAUFE + 68}" width="160" height="5" rx="2" fill="{TINTE}"/>')
    add(f'<circle cx="{cx - 60}" cy="{TRAUFE + 64}" r="7" fill="#23675a"/><circle cx="{cx + 60}" cy="{TRAUFE + 64}" r="7" fill="#23675a"/>'
        f'<circle cx="{cx - 62}" cy="{TRAUFE + 61}" r="3" fill="#ff8a8a"/><circle cx="{cx + 58}" cy="{TRAUFE + 61}" r="3" fill="#ff8a8a"/>')
    add(fenster(480, 494, 40, 56, True, hell=True, jemand=True))
    add(fenster(550, 494, 34, 56, False))
    add(tuer(cx, 56, "#3a2a4a"))
    add(fenster(680, 494, 34, 56, True, hell=True, vorhang=True))
    add(fenster(752, 494, 40, 56, False))


def haus2():
    # Teal house with a shop and a mansard roof (middle 1320; signs land 1206-1388).
    x0, x1 = 1154, 1440
    add(dach(x0, x1, "mansard", "#3a2a4a"))
    add(gaube(1232, TRAUFE - 52, "#4a7a7a", False))
    add(gaube(1362, TRAUFE - 52, "#4a7a7a", True))
    add(wand(x0, x1, "#4a7a7a"))
    add(reihe_oben([1206, 1297, 1388], 40, [True, True, False], laden="#24405a"))
    add(markise(1190, 96, "#e8dcc8", "#4a7a9a"))
    add(schaufenster(1190, 96, ["#ffa53a", "#ff7a5a", "#8fe07f", "#ffd66b"]))
    add(tuer(1320, 48, "#24405a"))
    add(fenster(1370, 496, 40, 52, True, hell=True, vorhang=True))


def haus3():
    # Warm brown house with flower boxes (middle 1730; its sign lands at 1595).
    x0, x1 = 1544, 1805
    add(schornstein(1612, TRAUFE - 70, "#8a6a5a"))
    add(dach(x0, x1, "giebel", "#6a3a3a"))
    add(gaube(1682, TRAUFE - 58, "#8a6a5a", False))
    add(wand(x0, x1, "#8a6a5a"))
    add(reihe_oben([1602, 1682, 1762], 40, [False, True, True], kasten=["#ff8a8a", "#ffd66b", "#c9a8ff"]))
    add(fenster(1582, 496, 40, 52, True, hell=True, jemand=True))
    add(tuer(1682, 50, "#4a3a5a"))
    add(fenster(1742, 496, 40, 52, False))


# --- what stands between them ---------------------------------------------------------------

def hinterhaus(x0, x1, oben, farbe, dachfarbe, lichter):
    # A lower house set back from the street: darker, so it never reads as an apartment front.
    s = [f'<path d="M{x0 - 8} {oben} L{(x0 + x1) / 2} {oben - 50} L{x1 + 8} {oben} Z" fill="{dachfarbe}" stroke="{TINTE}" stroke-width="1.5"/>',
         f'<rect x="{x0}" y="{oben}" width="{x1 - x0}" height="{HAUS_FUSS - oben}" fill="{farbe}" stroke="{TINTE}" stroke-width="1.5"/>']
    for (x, y, an) in lichter:
        if an:
            s.append(fenster_licht(x, y, 22, 28, False))
        else:
            s.append(f'<rect x="{x}" y="{y}" width="22" height="28" rx="2" fill="{UNLIT}"/>')
        s.append(f'<rect x="{x}" y="{y}" width="22" height="28" rx="2" fill="none" stroke="{TINTE}" stroke-width="1.2"/>')
    s.append(f'<path d="M{x0 - 8} {oben} L{(x0 + x1) / 2} {oben - 50} L{x1 + 8} {oben} Z M{x0} {oben} h{x1 - x0} V{HAUS_FUSS} H{x0} Z" fill="url(#hinten)"/>')
    add("".join(s))


def baum(x, y, r):
    add(f'<ellipse cx="{x + 10}" cy="{HAUS_FUSS + 2}" rx="{r * 0.8:.0f}" ry="6" fill="#04061a" opacity="0.4"/>'
        f'<path d="M{x - 6} {HAUS_FUSS} L{x - 4} {y + r * 0.4:.0f} H{x + 4} L{x + 6} {HAUS_FUSS} Z" fill="#3a2a3a" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#174a44" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<circle cx="{x - r * 0.45:.0f}" cy="{y + r * 0.3:.0f}" r="{r * 0.6:.0f}" fill="#174a44" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<circle cx="{x + r * 0.5:.0f}" cy="{y + r * 0.35:.0f}" r="{r * 0.55:.0f}" fill="#174a44" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<circle cx="{x - r * 0.2:.0f}" cy="{y - r * 0.25:.0f}" r="{r * 0.55:.0f}" fill="#23675a"/>'
        f'<circle cx="{x - r * 0.35:.0f}" cy="{y - r * 0.4:.0f}" r="{r * 0.25:.0f}" fill="#3a8a70" opacity="0.7"/>')


def palme(x, hoehe):
    top = HAUS_FUSS - hoehe
    s = [f'<ellipse cx="{x + 14}" cy="{HAUS_FUSS + 2}" rx="34" ry="6" fill="#04061a" opacity="0.4"/>',
         f'<path d="M{x - 7} {HAUS_FUSS} Q{x - 2} {top + hoehe / 2} {x + 10} {top} L{x + 16} {top + 2} Q{x + 8} {top + hoehe / 2} {x + 7} {HAUS_FUSS} Z" '
         f'fill="#5a4250" stroke="{TINTE}" stroke-width="1.5"/>']
    for k in range(6, hoehe - 10, 16):
        s.append(f'<path d="M{x - 5 + k * 0.05:.0f} {HAUS_FUSS - k} h12" stroke="{TINTE}" stroke-width="1.2" opacity="0.5"/>')
    for ang in (-160, -120, -60, -20, 20, 200):
        a = math.radians(ang)
        ex, ey = x + 13 + 70 * math.cos(a), top + 10 + 34 * math.sin(a) + 30
        mx, my = x + 13 + 40 * math.cos(a), top - 18 + 20 * math.sin(a)
        s.append(f'<path d="M{x + 13} {top} Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f} Q{mx:.0f} {my + 16:.0f} {x + 13} {top + 6} Z" '
                 f'fill="#174a44" stroke="{TINTE}" stroke-width="1.5" stroke-linejoin="round"/>')
    s.append(f'<circle cx="{x + 9}" cy="{top + 6}" r="5" fill="#5a4250"/><circle cx="{x + 18}" cy="{top + 7}" r="5" fill="#5a4250"/>')
    add("".join(s))


def brunnen(cx):
    # Fountain in the middle of the square; its water is the one cyan light of the street.
    y = HAUS_FUSS
    add(f'<ellipse cx="{cx + 12}" cy="{y + 2}" rx="96" ry="7" fill="#04061a" opacity="0.4"/>'
        f'<rect x="{cx - 86}" y="{y - 34}" width="172" height="34" rx="6" fill="#6a6488" stroke="{TINTE}" stroke-width="2"/>'
        f'<rect x="{cx - 86}" y="{y - 34}" width="172" height="34" rx="6" fill="url(#wandlicht)"/>'
        f'<ellipse cx="{cx}" cy="{y - 34}" rx="90" ry="9" fill="#8a86a8" stroke="{TINTE}" stroke-width="2"/>'
        f'<ellipse cx="{cx}" cy="{y - 34}" rx="78" ry="5" fill="#0a6282"/>'
        f'<path d="M{cx - 60} {y - 34} q10 -3 20 0 M{cx + 10} {y - 35} q10 -3 20 0" stroke="#bff3ff" stroke-width="1.5" fill="none" opacity="0.7"/>'
        f'<path d="M{cx - 8} {y - 36} L{cx - 6} {y - 84} H{cx + 6} L{cx + 8} {y - 36} Z" fill="#7a7498" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<path d="M{cx - 38} {y - 86} Q{cx} {y - 66} {cx + 38} {y - 86} Z" fill="#8a86a8" stroke="{TINTE}" stroke-width="1.5"/>'
        f'<ellipse cx="{cx}" cy="{y - 86}" rx="38" ry="5" fill="#0a6282" stroke="{TINTE}" stroke-width="1.2"/>'
        f'<path d="M{cx - 4} {y - 88} L{cx - 3} {y - 104} H{cx + 3} L{cx + 4} {y - 88} Z" fill="#7a7498" stroke="{TINTE}" stroke-width="1.2"/>')
    add(f'<g fill="none" stroke="#7fe0ff" stroke-linecap="round" opacity="0.75">'
        f'<path d="M{cx} {y - 106} Q{cx - 16} {y - 130} {cx - 34} {y - 90}" stroke-width="3"/>'
        f'<path d="M{cx} {y - 106} Q{cx + 16} {y - 130} {cx + 34} {y - 90}" stroke-width="3"/>'
        f'<path d="M{cx} {y - 106} V{y - 122}" stroke-width="3"/>'
        f'<path d="M{cx - 38} {y - 86} Q{cx - 52} {y - 72} {cx - 58} {y - 40}" stroke-width="2.5"/>'
        f'<path d="M{cx + 38} {y - 86} Q{cx + 52} {y - 72} {cx + 58} {y - 40}" stroke-width="2.5"/></g>'
        f'<ellipse cx="{cx}" cy="{y - 100}" rx="60" ry="40" fill="#7fe0ff" opacity="0.08" filter="url(#weicher)"/>')


def bank(x):
    add(f'<g stroke="{TINTE}" stroke-width="1.5"><rect x="{x - 30}" y="{HAUS_FUSS - 24}" width="60" height="6" rx="2" fill="#8a6a5a"/>'
        f'<rect x="{x - 30}" y="{HAUS_FUSS - 40}" width="60" height="6" rx="2" fill="#8a6a5a"/>'
        f'<path d="M{x - 24} {HAUS_FUSS - 18} V{HAUS_FUSS} M{x + 24} {HAUS_FUSS - 18} V{HAUS_FUSS}" stroke-width="3"/></g>')


def lichterkette(x0, y0, x1, y1, durchhang):
    mx, my = (x0 + x1) / 2, max(y0, y1) + durchhang
    add(f'<path d="M{x0} {y0} Q{mx} {my + durchhang * 0.9} {x1} {y1}" fill="none" stroke="{TINTE}" stroke-width="1.5" opacity="0.9"/>')
    farben = ["#ffd66b", "#ffb08a", "#fff3c4", "#ffd66b", "#7fe0ff"]
    n = max(3, int(abs(x1 - x0) / 24))
    birnen = []
    for i in range(1, n):
        t = i / n
        bx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        by = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (my + durchhang * 0.9) + t * t * y1
        c = farben[i % len(farben)]
        birnen.append(f'<circle cx="{bx:.1f}" cy="{by + 4:.1f}" r="9" fill="url(#birne)" opacity="0.55"/>'
                      f'<circle cx="{bx:.1f}" cy="{by + 4:.1f}" r="3" fill="{c}"/>')
    add("<g>" + "".join(birnen) + "</g>")


def boden():
    # Pavement under the lantern feet: plain slabs, so nothing competes with the posts.
    add(f'<rect x="0" y="{HAUS_FUSS}" width="{W}" height="{BORD - HAUS_FUSS}" fill="#4a4468"/>')
    add(f'<rect x="0" y="{HAUS_FUSS}" width="{W}" height="8" fill="#04061a" opacity="0.3"/>')
    fugen = "".join(f'<path d="M{x} {HAUS_FUSS + 8} V{BORD}"/>' for x in range(24, W, 56))
    add(f'<g stroke="#3a3556" stroke-width="1.5" opacity="0.7">{fugen}<path d="M0 {HAUS_FUSS + 18} H{W}"/></g>')
    add(f'<rect x="0" y="{BORD}" width="{W}" height="9" fill="#3d4266"/><rect x="0" y="{BORD}" width="{W}" height="2" fill="#8a86b8" opacity="0.5"/>')
    # The cobbled lane: rows grow taller towards the viewer.
    add(f'<rect x="0" y="{BORD + 9}" width="{W}" height="{H - BORD - 9}" fill="url(#gasse)"/>')
    steine = []
    y, reihe = BORD + 11, 0
    while y < H:
        h = 9 + (y - BORD) * 0.07
        b = h * 1.7
        x = -(reihe % 2) * b / 2 - zufall.uniform(0, 4)
        while x < W:
            bw = b * zufall.uniform(0.8, 1.1)
            o = zufall.uniform(0.3, 0.6)
            steine.append(f'<rect x="{x + 1.5:.1f}" y="{y:.1f}" width="{bw - 3:.1f}" height="{h - 3:.1f}" rx="{h * 0.35:.1f}" opacity="{o:.2f}"/>')
            x += bw
        y += h
        reihe += 1
    add('<g fill="#7a5e5e">' + "".join(steine) + "</g>")
    # A soft moon sheen on the near stones.
    add(f'<rect x="0" y="{BORD + 9}" width="{W}" height="6" fill="#04061a" opacity="0.3"/>')


def main():
    defs()
    himmel()
    meer()
    balustrade()
    # Left edge: a palm and a house set back.
    hinterhaus(-10, 132, 400, "#3e3a6a", "#2e2a52", [(20, 440, True), (80, 440, False), (50, 500, False)])
    palme(74, 210)
    # The alley 380-445 between the first two houses shows the sea; a light string crosses it.
    # The square 820-1154 with its fountain, trees and benches.
    baum(870, 420, 50)
    baum(1104, 428, 46)
    brunnen(987)
    # Between the teal and the brown house: a small house set back and a tree.
    hinterhaus(1454, 1532, 440, "#463f6e", "#2e2a52", [(1460, 470, False), (1502, 470, True), (1480, 520, False)])
    baum(1490, 470, 34)
    # Right edge beyond the last house.
    hinterhaus(1816, 1935, 396, "#3e3a6a", "#3a2a4a", [(1830, 440, False), (1880, 440, True)])
    palme(1850, 200)
    haus0()
    haus1()
    haus2()
    haus3()
    lichterkette(380, 318, 445, 318, 16)
    lichterkette(820, 316, 1154, 316, 46)
    lichterkette(1440, 320, 1544, 320, 18)
    boden()

    bild.schreibe(os.path.join(os.path.dirname(os.path.abspath(__file__)), "strasse_nacht.svg"))


if __name__ == "__main__":
    main()
