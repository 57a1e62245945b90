#!/usr/bin/env python3
"""Writes the rocket base's sprites into sprites/: the rocket on the pad (rakete.svg, 110 x 330,
its nozzle at the bottom centre), the booster coming down with legs and grid fins
(booster.svg, 100 x 190), the landing ship (landeschiff.svg, 300 x 60, waterline at 80 %),
the engine flame (flamme.svg, 80 x 170, hanging from its top centre) and a smoke cloud
(rauch.svg, 220 x 130).

The moon stands upper left: lit edges face up and left, bodies darken to the right. Every
picture is drawn at twice its shipped size (viewBox x2) for finer outlines. Run it from
anywhere; art/render.sh renders the SVGs.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))
TINTE = T.TINTE
WEISS, WEISS_SCHATTEN = "#f4f0ff", "#b9b2d8"
VIOLETT, VIOLETT_HELL, VIOLETT_TIEF = "#a27ef0", "#c9a8ff", "#6a4ab0"
CYAN, CYAN_HELL = "#7fe0ff", "#bff3ff"


def svg(name, w, h, inhalt):
    T.schreibe(os.path.join(HIER, "sprites", name + ".svg"), T.svg_zeilen(w, h, inhalt, ansicht=(2 * w, 2 * h)))


def koerper_verlauf(id_, hell, dunkel):
    # Lit from the upper left: bright left edge, a soft highlight band, darker right side.
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{dunkel}"/><stop offset="0.18" stop-color="{hell}"/>'
            f'<stop offset="0.42" stop-color="{hell}"/><stop offset="1" stop-color="{dunkel}"/></linearGradient>')


def rakete():
    # Viewbox 220 x 660; body 112 wide around x 110, nozzle bottom at y 656.
    cx, b = 110, 56
    spitze, band_o, band_u, stufe, fuss = 8, 196, 222, 300, 600
    s = [f'<defs>{koerper_verlauf("rumpf", WEISS, WEISS_SCHATTEN)}{koerper_verlauf("nase", VIOLETT_HELL, VIOLETT_TIEF)}'
         f'{koerper_verlauf("band", VIOLETT, VIOLETT_TIEF)}'
         '<radialGradient id="glas" cx="0.35" cy="0.35" r="0.7"><stop offset="0" stop-color="#e8fbff"/>'
         f'<stop offset="0.45" stop-color="{CYAN}"/><stop offset="1" stop-color="#2a6a9a"/></radialGradient>'
         '<linearGradient id="russ" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a2440" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#2a2440" stop-opacity="0.35"/></linearGradient></defs>']
    # Fins behind the body, violet, swept back.
    for seite in (-1, 1):
        x0 = cx + seite * (b - 4)
        s.append(f'<path d="M{x0} {fuss - 150} Q{cx + seite * 104} {fuss - 40} {cx + seite * 106} {fuss + 22} '
                 f'L{cx + seite * 80} {fuss + 14} L{x0} {fuss - 6} Z" fill="url(#nase)" stroke="{TINTE}" stroke-width="5" stroke-linejoin="round"/>')
    # The nozzle under the body.
    s.append(f'<path d="M{cx - 30} {fuss} L{cx + 30} {fuss} L{cx + 44} {fuss + 52} Q{cx} {fuss + 60} {cx - 44} {fuss + 52} Z" '
             f'fill="#4a4670" stroke="{TINTE}" stroke-width="5" stroke-linejoin="round"/>')
    s.append(f'<path d="M{cx - 36} {fuss + 22} Q{cx} {fuss + 28} {cx + 36} {fuss + 22}" stroke="#6e6a98" stroke-width="4" fill="none"/>')
    s.append(f'<path d="M{cx - 24} {fuss + 6} L{cx - 34} {fuss + 46}" stroke="#ffffff" stroke-width="4" opacity="0.3" stroke-linecap="round"/>')
    # Body: one rounded tube from the nose to the foot.
    rumpf = (f'M{cx - b} {fuss} V{band_o - 40} Q{cx - b} {spitze + 90} {cx} {spitze} '
             f'Q{cx + b} {spitze + 90} {cx + b} {band_o - 40} V{fuss} Q{cx} {fuss + 10} {cx - b} {fuss} Z')
    s.append(f'<path d="{rumpf}" fill="url(#rumpf)"/>')
    # Nose cone in violet down to the first seam.
    s.append(f'<clipPath id="rumpfform"><path d="{rumpf}"/></clipPath>')
    s.append(f'<g clip-path="url(#rumpfform)">'
             f'<rect x="0" y="0" width="220" height="{band_o - 70}" fill="url(#nase)"/>'
             f'<path d="M{cx - b} {band_o - 70} Q{cx} {band_o - 60} {cx + b} {band_o - 70}" stroke="{TINTE}" stroke-width="4" fill="none"/>'
             f'<rect x="0" y="{band_o}" width="220" height="{band_u - band_o}" fill="url(#band)"/>'
             f'<rect x="0" y="{stufe + 150}" width="220" height="22" fill="url(#band)"/>'
             f'<rect x="0" y="{fuss - 90}" width="220" height="100" fill="url(#russ)"/>'
             # the highlight running down the lit side
             f'<path d="M{cx - b + 16} {band_o - 84} V{fuss - 12}" stroke="#ffffff" stroke-width="8" opacity="0.45" stroke-linecap="round"/>'
             f'<path d="M{cx - 22} {spitze + 40} Q{cx - 38} {spitze + 80} {cx - 40} {band_o - 90}" stroke="#ffffff" stroke-width="7" opacity="0.4" fill="none" stroke-linecap="round"/>'
             '</g>')
    # Seams: band edges, the stage joint, panel lines.
    for y in (band_o, band_u, stufe, stufe + 150, stufe + 172):
        s.append(f'<path d="M{cx - b} {y} Q{cx} {y + 8} {cx + b} {y}" stroke="{TINTE}" stroke-width="{4 if y == stufe else 3}" fill="none" opacity="{0.9 if y == stufe else 0.6}"/>')
    for y in (252, 390, 520):
        s.append(f'<path d="M{cx - b + 6} {y} Q{cx} {y + 6} {cx + b - 6} {y}" stroke="#8a86a8" stroke-width="2" fill="none" opacity="0.7"/>')
    # Porthole with its rim and catch light.
    s.append(f'<circle cx="{cx}" cy="150" r="21" fill="#e8e4f4" stroke="{TINTE}" stroke-width="4"/>'
             f'<circle cx="{cx}" cy="150" r="14" fill="url(#glas)" stroke="{TINTE}" stroke-width="2.5"/>'
             f'<ellipse cx="{cx - 5}" cy="144" rx="5" ry="3.5" fill="#ffffff" opacity="0.85"/>')
    # A small star emblem and vents on the booster.
    stern = " ".join(f"{cx + 16 * math.cos(math.radians(a * 72 - 90)):.1f},{275 + 16 * math.sin(math.radians(a * 72 - 90)):.1f} "
                     f"{cx + 7 * math.cos(math.radians(a * 72 - 54)):.1f},{275 + 7 * math.sin(math.radians(a * 72 - 54)):.1f}"
                     for a in range(5))
    s.append(f'<polygon points="{stern}" fill="#ffd66b" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>')
    for i in range(3):
        s.append(f'<rect x="{cx + 18}" y="{340 + i * 16}" width="24" height="7" rx="3.5" fill="#4a4670" opacity="0.75"/>')
    s.append(f'<rect x="{cx - 44}" y="420" width="20" height="40" rx="5" fill="#d8d2ee" stroke="{TINTE}" stroke-width="2" opacity="0.9"/>')
    # Outline last, so the seams sit inside it.
    s.append(f'<path d="{rumpf}" fill="none" stroke="{TINTE}" stroke-width="6" stroke-linejoin="round"/>')
    svg("rakete", 110, 330, "\n".join(s))


def booster():
    # Viewbox 200 x 380: the lower stage, legs out, grid fins at the top, scorched at the foot.
    cx, b, oben, fuss = 100, 44, 40, 300
    s = [f'<defs>{koerper_verlauf("rumpf", WEISS, WEISS_SCHATTEN)}{koerper_verlauf("band", VIOLETT, VIOLETT_TIEF)}'
         '<linearGradient id="russ" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a2440" stop-opacity="0"/>'
         '<stop offset="0.6" stop-color="#2a2440" stop-opacity="0.35"/><stop offset="1" stop-color="#1a1630" stop-opacity="0.7"/></linearGradient></defs>']
    # Landing legs, splayed, behind the body.
    for seite in (-1, 1):
        s.append(f'<path d="M{cx + seite * (b - 6)} {fuss - 70} L{cx + seite * 92} {fuss + 66}" stroke="{TINTE}" stroke-width="15" stroke-linecap="round"/>'
                 f'<path d="M{cx + seite * (b - 6)} {fuss - 70} L{cx + seite * 92} {fuss + 66}" stroke="#6e6a98" stroke-width="8" stroke-linecap="round"/>'
                 f'<path d="M{cx + seite * (b - 2)} {fuss - 10} L{cx + seite * 70} {fuss + 30}" stroke="{TINTE}" stroke-width="9" stroke-linecap="round"/>'
                 f'<path d="M{cx + seite * (b - 2)} {fuss - 10} L{cx + seite * 70} {fuss + 30}" stroke="#8a86a8" stroke-width="4" stroke-linecap="round"/>'
                 f'<ellipse cx="{cx + seite * 92}" cy="{fuss + 68}" rx="14" ry="6" fill="#4a4670" stroke="{TINTE}" stroke-width="3"/>')
    # Nozzle.
    s.append(f'<path d="M{cx - 24} {fuss} L{cx + 24} {fuss} L{cx + 34} {fuss + 40} Q{cx} {fuss + 46} {cx - 34} {fuss + 40} Z" '
             f'fill="#3d3a60" stroke="{TINTE}" stroke-width="5" stroke-linejoin="round"/>')
    koerper = f'M{cx - b} {fuss} V{oben + 10} Q{cx - b} {oben} {cx - b + 10} {oben} H{cx + b - 10} Q{cx + b} {oben} {cx + b} {oben + 10} V{fuss} Q{cx} {fuss + 8} {cx - b} {fuss} Z'
    s.append(f'<clipPath id="form"><path d="{koerper}"/></clipPath>')
    s.append(f'<path d="{koerper}" fill="url(#rumpf)"/>')
    s.append(f'<g clip-path="url(#form)"><rect x="0" y="{oben}" width="200" height="26" fill="url(#band)"/>'
             f'<rect x="0" y="{oben + 120}" width="200" height="{fuss - oben - 110}" fill="url(#russ)"/>'
             f'<path d="M{cx - b + 14} {oben + 34} V{fuss - 20}" stroke="#ffffff" stroke-width="7" opacity="0.4" stroke-linecap="round"/></g>')
    for y in (oben + 26, 170, 240):
        s.append(f'<path d="M{cx - b} {y} Q{cx} {y + 6} {cx + b} {y}" stroke="{TINTE}" stroke-width="3" fill="none" opacity="0.6"/>')
    s.append(f'<path d="{koerper}" fill="none" stroke="{TINTE}" stroke-width="6" stroke-linejoin="round"/>')
    # Grid fins: small lattice paddles sticking out at the top.
    for seite in (-1, 1):
        x0 = cx + seite * b
        x1 = x0 + seite * 30
        gx, gw = min(x0, x1), 30
        s.append(f'<rect x="{gx}" y="{oben + 40}" width="{gw}" height="24" rx="4" fill="#5e5a86" stroke="{TINTE}" stroke-width="4"/>')
        for i in range(1, 3):
            s.append(f'<path d="M{gx + i * 10} {oben + 42} V{oben + 62} M{gx + 2} {oben + 40 + i * 8} H{gx + gw - 2}" stroke="{TINTE}" stroke-width="2" opacity="0.8"/>')
    # Star emblem like on the rocket, and a lit top edge.
    s.append(f'<path d="M{cx - b + 8} {oben + 3} H{cx + 4}" stroke="#ffffff" stroke-width="4" opacity="0.45" stroke-linecap="round"/>')
    stern = " ".join(f"{cx + 13 * math.cos(math.radians(a * 72 - 90)):.1f},{120 + 13 * math.sin(math.radians(a * 72 - 90)):.1f} "
                     f"{cx + 5.5 * math.cos(math.radians(a * 72 - 54)):.1f},{120 + 5.5 * math.sin(math.radians(a * 72 - 54)):.1f}"
                     for a in range(5))
    s.append(f'<polygon points="{stern}" fill="#ffd66b" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>')
    svg("booster", 100, 190, "\n".join(s))


def landeschiff():
    # Viewbox 600 x 120, waterline at y 96: a flat landing barge seen from the south at a slant,
    # its deck with the yellow target, blast walls with lit cabins at both ends, corner lamps.
    s = ['<defs><linearGradient id="rumpf" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a4670"/>'
         '<stop offset="1" stop-color="#262444"/></linearGradient>'
         '<linearGradient id="deck" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6e6a98"/>'
         '<stop offset="1" stop-color="#8a86a8"/></linearGradient>'
         '<radialGradient id="lampe"><stop offset="0" stop-color="#fff3c4" stop-opacity="0.95"/>'
         '<stop offset="0.2" stop-color="#ffd66b" stop-opacity="0.55"/><stop offset="1" stop-color="#ffd66b" stop-opacity="0"/></radialGradient>'
         '<radialGradient id="rot"><stop offset="0" stop-color="#ffe0e0" stop-opacity="0.95"/>'
         '<stop offset="0.25" stop-color="#ff8a8a" stop-opacity="0.6"/><stop offset="1" stop-color="#ff8a8a" stop-opacity="0"/></radialGradient>'
         '<filter id="weich" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="2"/></filter></defs>']
    # Shadow on the water, then the hull's front face.
    s.append('<ellipse cx="300" cy="104" rx="280" ry="10" fill="#04061a" opacity="0.4"/>')
    s.append(f'<path d="M18 62 H582 L566 100 Q300 108 34 100 Z" fill="url(#rumpf)" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>')
    s.append('<path d="M26 80 H574" stroke="#ff8a8a" stroke-width="6" opacity="0.85"/>')
    s.append('<path d="M22 64 H578" stroke="#ffffff" stroke-width="3" opacity="0.25"/>')
    for x in range(70, 560, 70):
        s.append(f'<rect x="{x}" y="86" width="20" height="6" rx="3" fill="#1a1832" opacity="0.8"/>')
    # The deck seen at a slant, with the target ring and cross.
    s.append(f'<path d="M30 62 L60 40 H540 L570 62 Z" fill="url(#deck)" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>')
    s.append('<ellipse cx="300" cy="51" rx="84" ry="9" fill="none" stroke="#ffd66b" stroke-width="5" opacity="0.9"/>'
             '<path d="M246 45 L354 57 M354 45 L246 57" stroke="#ffd66b" stroke-width="4" opacity="0.8" stroke-linecap="round"/>')
    s.append('<path d="M64 42 H536" stroke="#ffffff" stroke-width="2" opacity="0.3"/>')
    # A railing along the far deck edge, and deck lamps along the near one.
    s.append(f'<path d="M66 40 V30 H534 V40" stroke="{TINTE}" stroke-width="4" fill="none"/>'
             '<path d="M66 30 H534" stroke="#a9a4c8" stroke-width="2"/>'
             + "".join(f'<path d="M{x} 30 V40" stroke="#8a86a8" stroke-width="2"/>' for x in range(96, 534, 30)))
    for x in range(110, 500, 56):
        s.append(f'<circle cx="{x}" cy="60" r="9" fill="url(#lampe)" opacity="0.8"/><circle cx="{x}" cy="60" r="2.2" fill="#fff3c4"/>')
    # Blast walls with the crew cabins at both ends.
    for x0, spiegel in ((22, 1), (578, -1)):
        w = 58
        x = x0 if spiegel == 1 else x0 - w
        s.append(f'<rect x="{x}" y="12" width="{w}" height="52" rx="5" fill="#5e5a86" stroke="{TINTE}" stroke-width="4"/>')
        s.append(f'<rect x="{x + 4}" y="14" width="{w - 8}" height="5" rx="2" fill="#ffffff" opacity="0.25"/>')
        # Yellow and dark hazard stripes along the wall's foot.
        s.append(f'<clipPath id="wand{x0}"><rect x="{x + 2}" y="46" width="{w - 4}" height="14" rx="3"/></clipPath>'
                 f'<g clip-path="url(#wand{x0})"><rect x="{x}" y="46" width="{w}" height="14" fill="#ffd66b"/>'
                 + "".join(f'<path d="M{x + i * 14} 60 l12 -14 h7 l-12 14 Z" fill="#2a2440"/>' for i in range(-1, 5)) + '</g>')
        s.append(f'<rect x="{x + 10}" y="26" width="{w - 20}" height="14" rx="3" fill="#ffd66b" opacity="0.6" filter="url(#weich)"/>'
                 f'<rect x="{x + 10}" y="26" width="{w - 20}" height="14" rx="3" fill="#ffd66b" stroke="{TINTE}" stroke-width="2"/>'
                 f'<path d="M{x + w / 2} 26 V40" stroke="{TINTE}" stroke-width="2"/>')
        mast = x + (w - 14 if spiegel == 1 else 14)
        s.append(f'<path d="M{mast} 12 V-0" stroke="{TINTE}" stroke-width="4"/>')
    # Thruster pods at the waterline and corner lamps with their glow.
    for x in (90, 510):
        s.append(f'<rect x="{x - 16}" y="92" width="32" height="10" rx="5" fill="#3d3a60" stroke="{TINTE}" stroke-width="3"/>')
    for x, farbe in ((150, "lampe"), (450, "lampe")):
        s.append(f'<circle cx="{x}" cy="40" r="22" fill="url(#{farbe})"/><circle cx="{x}" cy="40" r="4" fill="#fff3c4" stroke="{TINTE}" stroke-width="1.5"/>')
    for x in (38, 562):
        s.append(f'<circle cx="{x}" cy="8" r="14" fill="url(#rot)"/><circle cx="{x}" cy="8" r="3.5" fill="#ffe0e0"/>')
    svg("landeschiff", 300, 60, "\n".join(s))


def flamme():
    # Viewbox 160 x 340, hanging from the nozzle at the top centre: a violet glow, a warm body,
    # a white-hot core, and shock diamonds down the middle.
    s = ['<defs><radialGradient id="glut" cx="0.5" cy="0.2" r="0.8"><stop offset="0" stop-color="#fff3c4"/>'
         '<stop offset="0.35" stop-color="#ffd66b"/><stop offset="0.7" stop-color="#ff9a5a"/><stop offset="1" stop-color="#ff7a5a" stop-opacity="0.8"/></radialGradient>'
         '<linearGradient id="schein" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c9a8ff" stop-opacity="0.8"/>'
         '<stop offset="1" stop-color="#c9a8ff" stop-opacity="0"/></linearGradient>'
         '<filter id="weich" x="-40%" y="-20%" width="180%" height="140%"><feGaussianBlur stdDeviation="9"/></filter>'
         '<filter id="leicht" x="-30%" y="-10%" width="160%" height="120%"><feGaussianBlur stdDeviation="2.5"/></filter></defs>']
    s.append('<path d="M30 6 Q6 120 80 336 Q154 120 130 6 Z" fill="url(#schein)" filter="url(#weich)"/>')
    s.append('<path d="M44 4 Q22 100 62 196 Q74 240 80 290 Q88 240 98 196 Q138 100 116 4 Z" fill="url(#glut)" filter="url(#leicht)"/>')
    s.append('<path d="M56 4 Q46 70 70 150 Q78 180 80 210 Q82 180 90 150 Q114 70 104 4 Z" fill="#fff3c4" opacity="0.95"/>')
    for y, r in ((40, 13), (88, 11), (132, 8)):
        s.append(f'<path d="M80 {y - r * 1.6} L{80 + r} {y} L80 {y + r * 1.6} L{80 - r} {y} Z" fill="#ffffff" opacity="0.8"/>')
    svg("flamme", 80, 170, "\n".join(s))


def rauch():
    # Viewbox 440 x 260: billows of pale violet-grey, lit warm from below by the engine and
    # white from the moon at the upper left, with a soft shadow under it.
    rnd = random.Random(7)
    s = ['<defs><radialGradient id="ballen" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#e8e4f4"/>'
         '<stop offset="0.55" stop-color="#a9a4c8"/><stop offset="1" stop-color="#6e6a98"/></radialGradient>'
         '<linearGradient id="glutlicht" x1="0" y1="0" x2="0" y2="1"><stop offset="0.45" stop-color="#ffc85a" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#ffc85a" stop-opacity="0.55"/></linearGradient>'
         '<filter id="weich" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="3"/></filter></defs>']
    s.append('<ellipse cx="230" cy="238" rx="200" ry="16" fill="#04061a" opacity="0.3"/>')
    ballen = [(90, 170, 70), (170, 130, 84), (270, 140, 78), (350, 175, 62), (220, 190, 70), (130, 200, 54), (320, 205, 50)]
    for _ in range(6):
        ballen.append((rnd.uniform(80, 360), rnd.uniform(90, 160), rnd.uniform(30, 46)))
    ballen.sort(key=lambda b: b[1])
    umriss = "".join(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r + 4:.0f}"/>' for x, y, r in ballen)
    s.append(f'<g fill="{TINTE}" opacity="0.85">{umriss}</g>')
    for x, y, r in ballen:
        s.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="url(#ballen)"/>')
    form = "".join(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}"/>' for x, y, r in ballen)
    s.append(f'<clipPath id="wolke">{form}</clipPath>')
    s.append('<rect width="440" height="260" fill="url(#glutlicht)" clip-path="url(#wolke)"/>')
    for x, y, r in ballen[:5]:
        s.append(f'<path d="M{x - r * 0.6:.0f} {y - r * 0.45:.0f} Q{x - r * 0.2:.0f} {y - r * 0.85:.0f} {x + r * 0.3:.0f} {y - r * 0.7:.0f}" '
                 f'stroke="#ffffff" stroke-width="7" opacity="0.35" fill="none" stroke-linecap="round" filter="url(#weich)"/>')
    svg("rauch", 220, 130, "\n".join(s))


if __name__ == "__main__":
    os.makedirs(os.path.join(HIER, "sprites"), exist_ok=True)
    rakete()
    booster()
    landeschiff()
    flamme()
    rauch()
