#!/usr/bin/env python3
"""Writes the orange grove's sprites into sprites/: the tree in its stages, the dry tree, the
splash (the farm draws it too), an orange, the full crate, the sprinkler and the parrot.

The game draws a tree with the middle of its bottom edge on the ground line and scales it to
its stage's height (a sapling 0.35, a young tree 0.7 of a full one, 262 px), so every tree
picture stands on its bottom edge and fills its height. The full trees share one crown whose
centre lies 0.62 of the height above the ground, where the parrot lands. Light comes from the
upper left: lit crowns there, soft shadows to the lower right.

Run from anywhere: python3 art/viertel/hain/hain_sprites.py
"""
import math
import os
import random
import sys
from pathlib import Path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

AUS = Path(__file__).resolve().parent / "sprites"
INK = T.TINTE      # scene ink for the trees and the crate
FIGUR = T.FIGUR    # figure ink for the parrot

KRONE_DUNKEL, KRONE, KRONE_LICHT, KRONE_GLANZ = "#0f3a36", "#174a44", "#23675a", "#3a8a70"
STAMM, STAMM_DUNKEL, STAMM_LICHT = "#5a4040", "#3a2830", "#8a6a60"
ORANGE, ORANGE_DUNKEL, ORANGE_LICHT = "#ffa53a", "#d9701e", "#ffd08a"


def svg(name, breite, hoehe, inhalt, beschreibung, faktor=1):
    """Writes one sprite; faktor 2 draws small ones at twice their size for finer outlines."""
    T.schreibe(str(AUS / f"{name}.svg"),
               T.svg_text(breite, hoehe, "\n" + inhalt, (breite * faktor, hoehe * faktor), T.xml_kopf(beschreibung, "hain_sprites.py")))


def schatten(cx, cy, rx, ry, deckung=0.4):
    return f'  <ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="#04061a" opacity="{deckung}"/>\n'


# ---------------------------------------------------------------- crowns and trunks

def kronen_kreise(cx, cy, rx, ry, saat, lappen=9):
    """A round crown as a cluster of overlapping discs: one body and lobes around its rim."""
    z = random.Random(saat)
    kreise = [(cx, cy + ry * 0.05, min(rx, ry) * 0.78)]
    for i in range(lappen):
        w = 2 * math.pi * i / lappen + z.uniform(-0.2, 0.2)
        r = min(rx, ry) * z.uniform(0.36, 0.46)
        kreise.append((cx + math.cos(w) * (rx - r * 0.95), cy + math.sin(w) * (ry - r * 0.95), r))
    return kreise


def krone(kreise, dunkel, mitte, licht, glanz, linie=3.0, clip_id="k"):
    """The crown with an ink rim around the whole cluster, darker below, lit up and left."""
    s = ""
    for x, y, r in kreise:  # the rim: every disc a little larger in ink, under the fills
        s += f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{r + linie:.1f}" fill="{INK}"/>\n'
    s += f'  <clipPath id="{clip_id}">' + "".join(
        f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"/>' for x, y, r in kreise) + "</clipPath>\n"
    for x, y, r in kreise:
        s += f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{dunkel}"/>\n'
    # every lobe gets its own lit upper-left part, so the crown reads as many round leaf balls
    s += f'  <g clip-path="url(#{clip_id})">\n'
    for x, y, r in kreise:
        s += f'    <circle cx="{x - r * 0.12:.1f}" cy="{y - r * 0.14:.1f}" r="{r * 0.86:.1f}" fill="{mitte}"/>\n'
    for x, y, r in kreise:
        s += f'    <circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.34:.1f}" r="{r * 0.52:.1f}" fill="{licht}"/>\n'
    for x, y, r in kreise:
        s += (f'    <path d="M{x - r * 0.62:.1f} {y - r * 0.18:.1f} A{r * 0.66:.1f} {r * 0.66:.1f} 0 0 1 '
              f'{x - r * 0.05:.1f} {y - r * 0.7:.1f}" fill="none" stroke="{glanz}" stroke-width="{r * 0.12:.1f}" '
              f'stroke-linecap="round" opacity="0.8"/>\n')
    s += "  </g>\n"
    return s


def stamm(fuss_x, fuss_y, hoehe, breite, gabel=True):
    """A short trunk, wider at the foot, forking into two branches under the crown."""
    b2 = breite / 2
    oben = fuss_y - hoehe
    d = (f"M{fuss_x - b2 - 4:.1f} {fuss_y:.1f} Q{fuss_x - b2:.1f} {fuss_y - 6:.1f} {fuss_x - b2 * 0.8:.1f} {fuss_y - hoehe * 0.4:.1f} "
         f"L{fuss_x - b2 * 0.6:.1f} {oben:.1f} L{fuss_x + b2 * 0.6:.1f} {oben:.1f} "
         f"L{fuss_x + b2 * 0.8:.1f} {fuss_y - hoehe * 0.4:.1f} Q{fuss_x + b2:.1f} {fuss_y - 6:.1f} {fuss_x + b2 + 4:.1f} {fuss_y:.1f} Z")
    s = f'  <path d="{d}" fill="{STAMM}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    s += (f'  <path d="M{fuss_x + b2 * 0.2:.1f} {fuss_y - 2:.1f} L{fuss_x + b2 * 0.3:.1f} {oben:.1f} '
          f'L{fuss_x + b2 * 0.6:.1f} {oben:.1f} L{fuss_x + b2 * 0.8:.1f} {fuss_y - hoehe * 0.4:.1f} '
          f'Q{fuss_x + b2:.1f} {fuss_y - 6:.1f} {fuss_x + b2 + 3:.1f} {fuss_y - 1:.1f} Z" fill="{STAMM_DUNKEL}" opacity="0.7"/>\n')
    s += (f'  <path d="M{fuss_x - b2 * 0.45:.1f} {fuss_y - 8:.1f} L{fuss_x - b2 * 0.3:.1f} {oben + 4:.1f}" '
          f'stroke="{STAMM_LICHT}" stroke-width="2.2" stroke-linecap="round" opacity="0.7"/>\n')
    # bark lines
    for f, l in ((0.25, 0.2), (0.55, 0.15)):
        y = fuss_y - hoehe * f
        s += (f'  <path d="M{fuss_x - b2 * 0.1:.1f} {y:.1f} q3 {-hoehe * l * 0.5:.1f} 0 {-hoehe * l:.1f}" fill="none" '
              f'stroke="{STAMM_DUNKEL}" stroke-width="1.6" stroke-linecap="round"/>\n')
    if gabel:
        for seite in (-1, 1):
            s += (f'  <path d="M{fuss_x + seite * b2 * 0.2:.1f} {oben + 6:.1f} Q{fuss_x + seite * b2 * 0.9:.1f} {oben - 10:.1f} '
                  f'{fuss_x + seite * (b2 + 14):.1f} {oben - 26:.1f}" fill="none" stroke="{INK}" stroke-width="{breite * 0.55:.1f}" '
                  f'stroke-linecap="round"/>\n')
            s += (f'  <path d="M{fuss_x + seite * b2 * 0.2:.1f} {oben + 6:.1f} Q{fuss_x + seite * b2 * 0.9:.1f} {oben - 10:.1f} '
                  f'{fuss_x + seite * (b2 + 14):.1f} {oben - 26:.1f}" fill="none" stroke="{STAMM}" stroke-width="{breite * 0.55 - 5:.1f}" '
                  f'stroke-linecap="round"/>\n')
    return s


def erdhuegel(cx, y, breite):
    """The little ring of dug soil round a tree's foot."""
    return (f'  <ellipse cx="{cx:g}" cy="{y - 3:g}" rx="{breite / 2:g}" ry="{breite * 0.11:g}" fill="#4a3438" stroke="{INK}" stroke-width="2"/>\n'
            f'  <ellipse cx="{cx - breite * 0.08:g}" cy="{y - 5:g}" rx="{breite * 0.32:g}" ry="{breite * 0.05:g}" fill="#6a4c4c" opacity="0.8"/>\n')


def orange(x, y, r, blatt=True):
    s = (f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{r + 1.6:.1f}" fill="{INK}"/>\n'
         f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{ORANGE}"/>\n'
         f'  <path d="M{x + r * 0.9:.1f} {y - r * 0.1:.1f} A{r:.1f} {r:.1f} 0 0 1 {x - r * 0.5:.1f} {y + r * 0.85:.1f} '
         f'A{r * 1.2:.1f} {r * 1.2:.1f} 0 0 0 {x + r * 0.9:.1f} {y - r * 0.1:.1f} Z" fill="{ORANGE_DUNKEL}"/>\n'
         f'  <ellipse cx="{x - r * 0.35:.1f}" cy="{y - r * 0.38:.1f}" rx="{r * 0.32:.1f}" ry="{r * 0.22:.1f}" '
         f'fill="{ORANGE_LICHT}" transform="rotate(-35 {x - r * 0.35:.1f} {y - r * 0.38:.1f})"/>\n')
    if blatt:
        s += (f'  <path d="M{x + r * 0.1:.1f} {y - r * 0.95:.1f} q{r * 0.5:.1f} {-r * 0.6:.1f} {r * 1.0:.1f} {-r * 0.35:.1f} '
              f'q{-r * 0.4:.1f} {r * 0.55:.1f} {-r * 1.0:.1f} {r * 0.35:.1f} Z" fill="{KRONE_LICHT}" stroke="{INK}" '
              f'stroke-width="1.2" stroke-linejoin="round"/>\n')
    return s


def bluete(x, y, r):
    """A small white orange blossom with five petals and a yellow heart."""
    s = ""
    for i in range(5):
        w = 2 * math.pi * i / 5 - math.pi / 2
        s += (f'  <ellipse cx="{x + math.cos(w) * r * 0.62:.1f}" cy="{y + math.sin(w) * r * 0.62:.1f}" rx="{r * 0.5:.1f}" '
              f'ry="{r * 0.36:.1f}" fill="#fff6f0" stroke="{INK}" stroke-width="1.1" '
              f'transform="rotate({math.degrees(w):.0f} {x + math.cos(w) * r * 0.62:.1f} {y + math.sin(w) * r * 0.62:.1f})"/>\n')
    s += f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 0.3:.1f}" fill="#ffd66b" stroke="#c88a3a" stroke-width="0.8"/>\n'
    return s


# ---------------------------------------------------------------- trees

VOLL_B, VOLL_H = 230, 262
BODEN = VOLL_H - 6                    # the foot inside the picture; below it only the shadow
KRONE_Y = VOLL_H - 0.62 * VOLL_H       # the crown point the rules use
KRONE_X = VOLL_B / 2

# Where the eight oranges hang, relative to the crown point.
ORANGEN = [(-58, -30), (-20, -58), (30, -44), (66, -12), (-70, 22), (-30, 10), (22, 26), (56, 44)]


def voller_baum(name, beschreibung, farben, obendrauf="", saat=3, unten=""):
    kreise = kronen_kreise(KRONE_X, KRONE_Y, 100, 88, saat)
    s = schatten(KRONE_X + 16, BODEN + 1, 70, 6)
    s += erdhuegel(KRONE_X, BODEN + 2, 86)
    s += unten
    s += stamm(KRONE_X, BODEN, BODEN - KRONE_Y - 30, 24)
    s += krone(kreise, *farben)
    s += obendrauf
    svg(name, VOLL_B, VOLL_H, s, beschreibung)


def baeume():
    gruen = (KRONE_DUNKEL, KRONE, KRONE_LICHT, KRONE_GLANZ)
    orangen = "".join(orange(KRONE_X + dx, KRONE_Y + dy, 11) for dx, dy in ORANGEN)
    voller_baum("baum_reif", "A ripe orange tree: a round crown full of leaf balls bearing eight oranges.",
                gruen, orangen)

    z = random.Random(11)
    blueten = ""
    for dx, dy in ORANGEN + [(-44, -8), (4, -18), (44, 8), (-8, 44), (70, -40), (-80, -6)]:
        blueten += bluete(KRONE_X + dx + z.uniform(-6, 6), KRONE_Y + dy + z.uniform(-6, 6), z.uniform(8, 10.5))
    voller_baum("baum_bluete", "An orange tree in blossom: the round crown dotted with white flowers.", gruen, blueten)

    # leaves only: a few new leaf tips where the oranges hung
    knospen = "".join(
        f'  <path d="M{KRONE_X + dx:.1f} {KRONE_Y + dy + 4:.1f} q5 -9 12 -8 q-3 8 -12 8 Z" fill="{KRONE_GLANZ}" '
        f'stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>\n' for dx, dy in ORANGEN[::2])
    voller_baum("baum_blatt", "An orange tree with leaves only, after its oranges are gone.",
                gruen, knospen, saat=5)

    # dry: faded olive crown, a few bare twigs and fallen leaves at the foot
    zweige = ""
    for x1, y1, x2, y2 in ((-70, -50, -96, -78), (60, -58, 86, -88), (-10, -78, -4, -104)):
        zweige += (f'  <path d="M{KRONE_X + x1} {KRONE_Y + y1} L{KRONE_X + x2} {KRONE_Y + y2}" stroke="{INK}" stroke-width="5.5" '
                   f'stroke-linecap="round"/>\n  <path d="M{KRONE_X + x1} {KRONE_Y + y1} L{KRONE_X + x2} {KRONE_Y + y2}" '
                   f'stroke="{STAMM_LICHT}" stroke-width="2.5" stroke-linecap="round"/>\n')
    laub = ""
    for dx, w in ((-40, 20), (-18, -30), (30, 40), (52, -10), (-60, 70)):
        laub += (f'  <ellipse cx="{KRONE_X + dx}" cy="{BODEN - 2}" rx="7" ry="3.2" fill="#8a7440" stroke="{INK}" '
                 f'stroke-width="1.2" transform="rotate({w} {KRONE_X + dx} {BODEN - 2})"/>\n')
    voller_baum("baum_trocken", "A thirsty orange tree: its crown dry and faded, leaves fallen at its foot.",
                ("#3e3a2a", "#5a5436", "#7a6e42", "#9a8a52"), zweige, saat=7, unten=laub)

    # young: a slimmer trunk and a smaller crown, drawn to fill its own height
    jb, jh = 160, 184
    boden = jh - 5
    cy = jh - 0.6 * jh
    kreise = kronen_kreise(jb / 2, cy, 68, 60, 9, lappen=8)
    s = schatten(jb / 2 + 12, boden + 1, 48, 4.5)
    s += erdhuegel(jb / 2, boden + 2, 62)
    s += stamm(jb / 2, boden, boden - cy - 22, 16)
    s += krone(kreise, *gruen, linie=2.6)
    for dx, dy in ((-30, -26), (24, -14), (-8, 18)):
        s += (f'  <path d="M{jb / 2 + dx:.1f} {cy + dy + 4:.1f} q5 -9 12 -8 q-3 8 -12 8 Z" fill="{KRONE_GLANZ}" '
              f'stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>\n')
    svg("baum_jung", jb, jh, s, "A young orange tree: a slim trunk and a small round crown.")

    # sapling: a thin stem tied to a stake, a few leaves, in a ring of fresh soil
    sb, sh = 96, 92
    boden = sh - 4
    s = schatten(sb / 2 + 8, boden + 1, 30, 3.5)
    s += erdhuegel(sb / 2, boden + 2, 56)
    s += (f'  <rect x="{sb / 2 + 9}" y="14" width="7" height="{boden - 14}" rx="2.5" fill="#9a7a5a" stroke="{INK}" stroke-width="2"/>\n'
          f'  <path d="M{sb / 2 + 11} 18 V{boden - 4}" stroke="#c8a880" stroke-width="1.5" opacity="0.7"/>\n')
    stiel = f"M{sb / 2} {boden} C{sb / 2 - 3} {boden - 26} {sb / 2 + 4} {boden - 46} {sb / 2} {boden - 70}"
    s += f'  <path d="{stiel}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>\n'
    s += f'  <path d="{stiel}" fill="none" stroke="#6a8a4a" stroke-width="3" stroke-linecap="round"/>\n'
    s += (f'  <path d="M{sb / 2 - 1} {boden - 40} Q{sb / 2 + 6} {boden - 44} {sb / 2 + 12} {boden - 42}" fill="none" '
          f'stroke="#e8d8b0" stroke-width="2.2" stroke-linecap="round"/>\n')
    for x, y, w, l in ((-2, 70, -140, 24), (0, 70, -40, 24), (0, 52, 200, 20), (0, 40, -20, 19), (0, 28, 165, 17),
                       (0, 74, -90, 20)):
        cx, cy = sb / 2 + x, boden - y
        s += (f'  <path d="M{cx:.1f} {cy:.1f} q{l * 0.5:.1f} {-l * 0.42:.1f} {l:.1f} 0 q{-l * 0.5:.1f} {l * 0.42:.1f} {-l:.1f} 0 Z" '
              f'fill="{KRONE_LICHT}" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round" transform="rotate({w} {cx:.1f} {cy:.1f})"/>\n'
              f'  <path d="M{cx:.1f} {cy:.1f} l{l * 0.8:.1f} 0" stroke="{KRONE_GLANZ}" stroke-width="1.4" '
              f'transform="rotate({w} {cx:.1f} {cy:.1f})" stroke-linecap="round"/>\n')
    svg("baum_setzling", sb, sh, s, "An orange sapling tied to a stake in a ring of fresh soil.")


# ---------------------------------------------------------------- small things

def kleinkram():
    # an orange, drawn at twice its size
    svg("orange", 28, 28, orange(26, 30, 19) .replace('stroke-width="1.2"', 'stroke-width="2"'),
        "One orange with a leaf, as it flies from a tree to the crate.", faktor=2)

    # a splash of water: drops flying up and out, a small puddle, in sea cyan
    s = '  <ellipse cx="120" cy="138" rx="92" ry="14" fill="#7fe0ff" opacity="0.35"/>\n'
    s += '  <ellipse cx="120" cy="138" rx="56" ry="8" fill="#bff3ff" opacity="0.5"/>\n'
    for w, l, r in ((-150, 80, 9), (-125, 96, 11), (-100, 108, 10), (-80, 102, 12), (-60, 92, 10), (-35, 78, 9),
                    (-138, 54, 7), (-90, 64, 8), (-48, 56, 7)):
        a = math.radians(w)
        x, y = 120 + math.cos(a) * l, 132 + math.sin(a) * l
        s += (f'  <path d="M120 132 L{x:.1f} {y:.1f}" stroke="#7fe0ff" stroke-width="{r * 0.7:.1f}" stroke-linecap="round" opacity="0.45"/>\n'
              f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r:.1f}" ry="{r * 1.25:.1f}" fill="#7fe0ff" stroke="{INK}" stroke-width="2.4" '
              f'transform="rotate({w + 90} {x:.1f} {y:.1f})"/>\n'
              f'  <ellipse cx="{x - r * 0.3:.1f}" cy="{y - r * 0.4:.1f}" rx="{r * 0.35:.1f}" ry="{r * 0.5:.1f}" fill="#ffffff" opacity="0.8" '
              f'transform="rotate({w + 90} {x:.1f} {y:.1f})"/>\n')
    svg("spritzer", 120, 76, s, "A splash of water where a tree was watered: drops flying up over a puddle.", faktor=2)

    # the crate: wooden slats, full of oranges, a label in the grove's colour
    s = schatten(118, 150, 100, 9)
    z = random.Random(4)
    kugeln = []
    for reihe, (y, n, x0) in enumerate(((70, 6, 40), (56, 5, 52), (44, 4, 66), (34, 2, 92))):
        for i in range(n):
            kugeln.append((x0 + i * 29 + z.uniform(-3, 3), y + z.uniform(-2, 2), 15 - reihe * 0.6))
    for x, y, r in sorted(kugeln, key=lambda k: k[1]):
        s += orange(x, y, r, blatt=z.random() < 0.35).replace('stroke-width="1.2"', 'stroke-width="2"')
    s += (f'  <path d="M18 70 H218 L208 146 H28 Z" fill="#a0703e" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
          f'  <path d="M22 96 H214 M25 121 H211" stroke="{INK}" stroke-width="3"/>\n'
          f'  <path d="M30 74 H204" stroke="#e8b878" stroke-width="3" stroke-linecap="round" opacity="0.7"/>\n'
          f'  <path d="M26 100 H90 M28 125 H70" stroke="#e8b878" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>\n'
          f'  <path d="M160 70 L150 146 H208 L218 70 Z" fill="#5a3a2a" opacity="0.35"/>\n'
          f'  <rect x="88" y="98" width="60" height="22" rx="5" fill="#ffa53a" stroke="{INK}" stroke-width="2.5"/>\n'
          f'  <circle cx="106" cy="109" r="6" fill="#fff3c4" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <path d="M116 106 H138 M116 112 H132" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>\n')
    svg("kiste_voll", 118, 78, s, "The grove's crate of oranges: wooden slats, heaped with fruit, a small label.", faktor=2)

    # the sprinkler: a green post with a brass head, a fan of fine spray, a glint of its radio
    s = schatten(52, 124, 30, 5)
    s += '  <path d="M48 30 Q20 18 6 46 M48 30 Q34 6 14 10 M56 30 Q84 18 98 46 M56 30 Q72 6 92 10" fill="none" ' \
         'stroke="#bff3ff" stroke-width="2.5" stroke-linecap="round" stroke-dasharray="2 7" opacity="0.9"/>\n'
    s += '  <path d="M48 30 Q26 24 14 52 M56 30 Q78 24 90 52" fill="none" stroke="#7fe0ff" stroke-width="3" ' \
         'stroke-linecap="round" stroke-dasharray="3 8" opacity="0.8"/>\n'
    s += (f'  <rect x="46" y="44" width="12" height="78" rx="4" fill="#3a7a5a" stroke="{INK}" stroke-width="3"/>\n'
          f'  <path d="M49 50 V116" stroke="#8ad0a0" stroke-width="2.2" stroke-linecap="round" opacity="0.7"/>\n'
          f'  <rect x="40" y="112" width="24" height="12" rx="4" fill="#2a5a48" stroke="{INK}" stroke-width="3"/>\n'
          f'  <path d="M36 38 H68 L62 48 H42 Z" fill="#c89a3a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
          f'  <circle cx="52" cy="30" r="10" fill="#e8c060" stroke="{INK}" stroke-width="3"/>\n'
          f'  <circle cx="48" cy="27" r="3.5" fill="#fff3c4" opacity="0.9"/>\n'
          f'  <path d="M58 60 L72 54" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>\n'
          f'  <circle cx="74" cy="53" r="4" fill="#ff8a8a" stroke="{INK}" stroke-width="1.5"/>\n')
    svg("sprinkler", 52, 64, s, "A sprinkler on a green post: a brass head, a fan of spray and a small radio lamp.",
        faktor=2)


def papagei():
    """A red parrot in flight, wings up, facing right toward the trees it comes for."""
    s = schatten(92, 172, 40, 5, 0.3)
    # tail feathers: long, red to blue
    for (tx, ty), farbe in (((8, 150), "#2a6ad8"), ((20, 164), "#e8483a"), ((38, 168), "#ffd24a")):
        s += (f'  <path d="M70 100 C50 106 {tx + 8} {ty - 30} {tx} {ty} C{tx + 24} {ty - 4} 62 {ty - 30} 78 118 Z" '
              f'fill="{farbe}" stroke="{FIGUR}" stroke-width="3.5" stroke-linejoin="round"/>\n')
        s += (f'  <path d="M68 108 Q{tx + 30} {ty - 26} {tx + 6} {ty - 4}" fill="none" stroke="{FIGUR}" stroke-width="1.6" '
              f'opacity="0.5"/>\n')
    # back wing, raised
    s += (f'  <path d="M84 84 Q70 34 102 8 Q112 40 112 84 Z" fill="#1f8a5a" stroke="{FIGUR}" stroke-width="3.5" stroke-linejoin="round"/>\n')
    # body
    s += (f'  <path d="M60 110 Q56 76 88 66 Q122 58 138 78 Q146 96 130 116 Q104 138 74 126 Z" fill="#e8483a" stroke="{FIGUR}" '
          f'stroke-width="4" stroke-linejoin="round"/>\n'
          f'  <path d="M76 120 Q104 130 128 112 Q112 128 86 128 Z" fill="#b8302a" opacity="0.8"/>\n'
          f'  <path d="M72 92 Q80 74 100 70" fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" opacity="0.35"/>\n')
    # front wing: green with a yellow bar and blue tips
    s += (f'  <path d="M86 90 Q60 50 70 14 Q98 30 112 66 Q116 82 106 96 Z" fill="#2fae6a" stroke="{FIGUR}" stroke-width="4" stroke-linejoin="round"/>\n'
          f'  <path d="M76 40 Q92 46 104 64" fill="none" stroke="#ffd24a" stroke-width="7" stroke-linecap="round"/>\n'
          f'  <path d="M70 16 Q80 22 86 32 M74 28 Q82 30 90 40" fill="none" stroke="#2a6ad8" stroke-width="5" stroke-linecap="round"/>\n'
          f'  <path d="M80 78 Q74 56 78 34" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.35"/>\n')
    # head, white face patch, big eye with a catch light, hooked beak
    s += (f'  <circle cx="140" cy="70" r="24" fill="#e8483a" stroke="{FIGUR}" stroke-width="4"/>\n'
          f'  <path d="M124 58 Q138 48 152 54" fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" opacity="0.4"/>\n'
          f'  <ellipse cx="148" cy="70" rx="12" ry="11" fill="#fff6f0" stroke="{FIGUR}" stroke-width="2"/>\n'
          f'  <circle cx="149" cy="68" r="6.5" fill="{INK}"/>\n'
          f'  <circle cx="147" cy="65.5" r="2.4" fill="#ffffff"/>\n'
          f'  <path d="M158 62 Q178 62 178 80 Q176 90 168 92 Q170 80 160 78 Z" fill="#3a3a4a" stroke="{FIGUR}" stroke-width="3" stroke-linejoin="round"/>\n'
          f'  <path d="M160 80 Q168 84 166 92" fill="#f4e6c8" stroke="{FIGUR}" stroke-width="2.5" stroke-linejoin="round"/>\n'
          f'  <path d="M164 66 Q172 66 174 74" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.5"/>\n'
          f'  <ellipse cx="136" cy="82" rx="6" ry="3.5" fill="#ff8aa8" opacity="0.5"/>\n')
    # feet tucked under
    s += (f'  <path d="M100 128 q-2 10 6 14 M114 126 q0 10 8 12" fill="none" stroke="{FIGUR}" stroke-width="5" stroke-linecap="round"/>\n'
          f'  <path d="M100 128 q-2 10 6 14 M114 126 q0 10 8 12" fill="none" stroke="#9a9aa8" stroke-width="2.5" stroke-linecap="round"/>\n')
    svg("papagei", 92, 88, s, "A red parrot in flight, wings up: green wings, a blue-and-yellow tail, a big eye.", faktor=2)


def main():
    AUS.mkdir(parents=True, exist_ok=True)
    baeume()
    kleinkram()
    papagei()


if __name__ == "__main__":
    main()
