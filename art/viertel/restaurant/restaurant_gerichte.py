#!/usr/bin/env python3
"""Writes the restaurant's dishes into sprites/ as g_<dish>.svg, each 120 x 96 shipped: crab
salad, orange juice, fruit salad, tomato soup, crab burger, melon, seafood platter, beef burger,
omelette, pancakes, milkshake, sushi, seaweed salad, the three ice creams and the sundae. (The
mackerel and the snapper are the fishing game's a_makrele and a_snapper.)

The game draws a dish in a guest's speech bubble, on the table while the guest eats and on the
counter while it cooks, always by its bottom centre and scaled to fit; so every dish stands on
the bottom edge with its soft shadow, reads at half its size, and its brightest colour is the
food. Drawn at twice the shipped size, lit from the upper left. Run it from anywhere;
art/render.sh turns the SVGs into the PNGs the game loads.
"""
import math
import random
import sys
sys.dont_write_bytecode = True  # leave no cache folder beside the sources
from restaurant_sprite import TINTE, boden_schatten, form, glanz, linie, sprite

B, H = 120, 96          # shipped size; the viewBox is 240 x 192
MITTE, BODEN = 120, 184  # where a dish stands in the viewBox
zufall = random.Random(19)

TOMATE, TOMATE_HELL = "#e8483a", "#ff8a7a"
KRABBE, KRABBE_HELL = "#f07a4a", "#ffb08a"
ORANGE, ORANGE_HELL = "#ffa53a", "#ffd08a"
SALAT, SALAT_HELL = "#6ac25a", "#a8e88a"
TANG, TANG_HELL = "#2e8a5a", "#5ac28a"
MELONE_ROT, MELONE_GRUEN = "#ff6a7a", "#3a9a5a"
BROETCHEN, BROETCHEN_HELL = "#d8903e", "#f4c070"
VANILLE, SCHOKO, ERDBEERE = "#fff0c4", "#8a5034", "#ff9ab8"


def svg(name, teile, kommentar, defs=""):
    sprite("g_" + name, B, H, [boden_schatten(MITTE + 8, BODEN + 2, 100, 8)] + teile, kommentar,
           "restaurant_gerichte.py", defs)


def kreis(cx, cy, r, farbe, breite=3):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{farbe}" stroke="{TINTE}" stroke-width="{breite}"/>'


def ellipse(cx, cy, rx, ry, farbe, breite=3, extra=""):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{farbe}" stroke="{TINTE}" stroke-width="{breite}"{extra}/>'


# --- tableware --------------------------------------------------------------------------------

def teller(rx=100, ry=26, y=BODEN - 18, farbe="#f4f0fa"):
    """A flat plate seen at a slant: its rim and the well, lit from the upper left."""
    return [ellipse(MITTE, y + 6, rx, ry, "#c8c4e0", 4),
            ellipse(MITTE, y, rx, ry, farbe, 4),
            ellipse(MITTE, y + 2, rx * 0.72, ry * 0.62, "#e8e4f4", 2),
            glanz(f"M{MITTE - rx * 0.85:.0f} {y - 6} Q{MITTE - rx * 0.4:.0f} {y - ry:.0f} {MITTE + rx * 0.1:.0f} {y - ry + 2:.0f}", 3, 0.7)]


def schale(rx=84, tiefe=52, rand_y=120, farbe="#4e6a8a", innen="#f4f0fa"):
    """A bowl: its outer wall down to a small foot, and the open rim (filled later with food)."""
    unten = rand_y + tiefe
    t = [form(f"M{MITTE - rx * 0.4:.0f} {unten} H{MITTE + rx * 0.4:.0f} L{MITTE + rx * 0.46:.0f} {unten + 10} H{MITTE - rx * 0.46:.0f} Z", farbe, 3.5),
         form(f"M{MITTE - rx} {rand_y} Q{MITTE - rx} {unten} {MITTE} {unten} Q{MITTE + rx} {unten} {MITTE + rx} {rand_y} Z", farbe, 4),
         glanz(f"M{MITTE - rx + 10} {rand_y + 12} Q{MITTE - rx + 16} {unten - 14} {MITTE - 20} {unten - 6}", 4, 0.35),
         linie(f"M{MITTE - rx * 0.8:.0f} {rand_y + tiefe * 0.45:.0f} Q{MITTE} {rand_y + tiefe * 0.7:.0f} {MITTE + rx * 0.8:.0f} {rand_y + tiefe * 0.45:.0f}", "#ffffff", 4, 0.5),
         ellipse(MITTE, rand_y, rx, rx * 0.26, innen, 4)]
    return t


def glas(unten=BODEN - 2, oben=52, breit_u=30, breit_o=40):
    """The outline of a tumbler's glass: back wall faint, front edge and a highlight."""
    return form(f"M{MITTE - breit_o} {oben} L{MITTE - breit_u} {unten} Q{MITTE} {unten + 8} {MITTE + breit_u} {unten} L{MITTE + breit_o} {oben} Z",
                "#bff3ff", 4, ' fill-opacity="0.3"')


def glas_glanz(unten=BODEN - 2, oben=52, breit_u=30, breit_o=40):
    return [glanz(f"M{MITTE - breit_o + 8} {oben + 10} L{MITTE - breit_u + 6} {unten - 12}", 5, 0.6),
            ellipse(MITTE, oben, breit_o, 8, "none", 4)]


# --- food pieces ------------------------------------------------------------------------------

def tomatenscheibe(cx, cy, r):
    t = [kreis(cx, cy, r, TOMATE, 3), kreis(cx, cy, r * 0.72, TOMATE_HELL, 0)]
    for k in range(4):
        a = k * math.pi / 2 + 0.4
        t.append(f'<ellipse cx="{cx + math.cos(a) * r * 0.42:.1f}" cy="{cy + math.sin(a) * r * 0.42:.1f}" rx="{r * 0.2:.1f}" ry="{r * 0.13:.1f}" '
                 f'fill="#fff0c4" transform="rotate({math.degrees(a):.0f} {cx + math.cos(a) * r * 0.42:.1f} {cy + math.sin(a) * r * 0.42:.1f})"/>')
    return t


def salatblatt(cx, cy, w, winkel=0, farbe=SALAT):
    d = (f"M{cx - w} {cy} Q{cx - w * 0.6} {cy - w * 0.7} {cx} {cy - w * 0.5} Q{cx + w * 0.6} {cy - w * 0.8} {cx + w} {cy} "
         f"Q{cx + w * 0.3} {cy + w * 0.3} {cx} {cy + w * 0.15} Q{cx - w * 0.4} {cy + w * 0.35} {cx - w} {cy} Z")
    return [form(d, farbe, 3, f' transform="rotate({winkel} {cx} {cy})"'),
            linie(f"M{cx - w * 0.7} {cy} Q{cx} {cy - w * 0.2} {cx + w * 0.7} {cy - w * 0.05}", SALAT_HELL, 2.4, 0.9)]


def krabbenstueck(cx, cy, r, winkel=0):
    """A curled piece of crab meat, red-orange outside, pale inside."""
    d = f"M{cx - r} {cy} A{r} {r} 0 1 1 {cx + r * 0.7} {cy + r * 0.7} Q{cx} {cy + r * 0.2} {cx - r} {cy} Z"
    return [form(d, KRABBE, 3, f' transform="rotate({winkel} {cx} {cy})"'),
            linie(f"M{cx - r * 0.6} {cy - r * 0.4} Q{cx} {cy - r * 0.9} {cx + r * 0.6} {cy - r * 0.4}", KRABBE_HELL, 3, 0.9),
            linie(f"M{cx - r * 0.2} {cy + r * 0.1} q{r * 0.4} -{r * 0.2} {r * 0.6} {r * 0.1}", "#fff0e0", 2.4, 0.8)]


def krabbenschere(cx, cy, s=1.0):
    return [form(f"M{cx} {cy} Q{cx + 20 * s} {cy - 30 * s} {cx + 44 * s} {cy - 26 * s} Q{cx + 34 * s} {cy - 14 * s} {cx + 46 * s} {cy - 6 * s} "
                 f"Q{cx + 24 * s} {cy + 4 * s} {cx} {cy} Z", KRABBE, 3.5),
            glanz(f"M{cx + 10 * s} {cy - 10 * s} Q{cx + 22 * s} {cy - 24 * s} {cx + 38 * s} {cy - 24 * s}", 3, 0.5)]


def orangenspalte(cx, cy, r, winkel=0):
    d = f"M{cx - r} {cy} A{r} {r} 0 0 1 {cx + r} {cy} Z"
    return [form(d, ORANGE, 3, f' transform="rotate({winkel} {cx} {cy})"'),
            f'<path d="M{cx - r * 0.78:.1f} {cy - 2} A{r * 0.78:.1f} {r * 0.78:.1f} 0 0 1 {cx + r * 0.78:.1f} {cy - 2} Z" fill="{ORANGE_HELL}" transform="rotate({winkel} {cx} {cy})"/>',
            linie(f"M{cx} {cy - 2} L{cx - r * 0.5} {cy - r * 0.6} M{cx} {cy - 2} L{cx} {cy - r * 0.75} M{cx} {cy - 2} L{cx + r * 0.5} {cy - r * 0.6}",
                  ORANGE, 2, 0.8).replace("/>", f' transform="rotate({winkel} {cx} {cy})"/>')]


def melonenwuerfel(cx, cy, s, farbe):
    return [form(f"M{cx - s} {cy - s * 0.6} L{cx} {cy - s} L{cx + s} {cy - s * 0.6} L{cx + s} {cy + s * 0.4} L{cx} {cy + s * 0.8} L{cx - s} {cy + s * 0.4} Z", farbe, 3),
            f'<path d="M{cx - s} {cy - s * 0.6} L{cx} {cy - s} L{cx + s} {cy - s * 0.6} L{cx} {cy - s * 0.2} Z" fill="#ffffff" opacity="0.3"/>']


def kugel(cx, cy, r, farbe, dunkel):
    """A scoop of ice cream with a rippled lower edge."""
    # The ripple runs from right to left back to the start.
    wellen = "".join(f" Q{cx + r - (i + 0.5) * r / 3:.1f} {cy + r * 0.5 + (8 if i % 2 else 0)} {cx + r - (i + 1) * r / 3:.1f} {cy + r * 0.5:.1f}" for i in range(6))
    d = f"M{cx - r} {cy + r * 0.5:.1f} A{r} {r} 0 1 1 {cx + r} {cy + r * 0.5:.1f}" + wellen + " Z"
    return [form(d, farbe, 3.5),
            f'<path d="M{cx + r * 0.2:.1f} {cy + r * 0.45:.1f} A{r} {r} 0 0 0 {cx + r:.1f} {cy + r * 0.3:.1f}" fill="none" stroke="{dunkel}" stroke-width="5" opacity="0.5"/>',
            glanz(f"M{cx - r * 0.7:.1f} {cy - r * 0.1:.1f} Q{cx - r * 0.5:.1f} {cy - r * 0.8:.1f} {cx + r * 0.1:.1f} {cy - r * 0.85:.1f}", 4, 0.6)]


def becher_eis(farbe, dunkel, streusel=None):
    """One scoop in a small coral cup with a wafer."""
    t = [form(f"M{MITTE - 46} 118 L{MITTE - 32} {BODEN - 2} H{MITTE + 32} L{MITTE + 46} 118 Z", "#e07a6a", 4),
         linie(f"M{MITTE - 42} 134 H{MITTE + 42}", "#f4e8dc", 6, 0.9),
         glanz(f"M{MITTE - 36} 124 L{MITTE - 26} {BODEN - 10}", 4, 0.4)]
    t += kugel(MITTE, 96, 44, farbe, dunkel)
    t.append(form(f"M{MITTE + 18} 74 L{MITTE + 50} 20 L{MITTE + 60} 26 L{MITTE + 30} 80 Z", "#e8b060", 3))
    t.append(linie(f"M{MITTE + 30} 58 L{MITTE + 40} 62 M{MITTE + 38} 44 L{MITTE + 48} 48", "#b07830", 2.4))
    if streusel:
        for _ in range(9):
            x, y = MITTE + zufall.uniform(-32, 26), zufall.uniform(66, 104)
            t.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="7" height="3" rx="1.5" fill="{zufall.choice(streusel)}" '
                     f'transform="rotate({zufall.uniform(0, 180):.0f} {x:.0f} {y:.0f})"/>')
    return t


# --- the dishes -------------------------------------------------------------------------------

def krabbensalat():
    t = schale(rand_y=112, farbe="#4a7a7a")
    for cx, cy, w, a in ((84, 104, 30, -20), (150, 100, 32, 15), (118, 96, 28, 0)):
        t += salatblatt(cx, cy, w, a)
    for cx, cy, r in ((96, 112, 17), (146, 114, 16)):
        t += tomatenscheibe(cx, cy, r)
    for cx, cy, r, a in ((120, 104, 16, 20), (70, 116, 13, -30), (170, 112, 13, 40), (126, 86, 12, 0)):
        t += krabbenstueck(cx, cy, r, a)
    svg("krabbensalat", t, "Crab salad in a teal bowl: lettuce, tomato slices and crab meat.")


def saft():
    t = [glas()]
    t.append(f'<path d="M{MITTE - 36} 70 L{MITTE - 29} {BODEN - 6} Q{MITTE} {BODEN + 2} {MITTE + 29} {BODEN - 6} L{MITTE + 36} 70 Z" fill="{ORANGE}"/>')
    t.append(f'<path d="M{MITTE - 36} 70 L{MITTE - 33} 110 Q{MITTE - 8} 104 {MITTE + 4} 118 L{MITTE + 36} 70 Z" fill="{ORANGE_HELL}" opacity="0.55"/>')
    t.append(ellipse(MITTE, 70, 36, 7, "#ffc060", 2.5))
    for cx, cy, r in ((108, 130, 4), (128, 150, 3), (116, 160, 2.5)):
        t.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#fff0c4" opacity="0.7"/>')
    # A striped straw and an orange slice on the rim.
    t.append(linie(f"M{MITTE + 6} 120 L{MITTE + 30} 14 L{MITTE + 52} 10", TINTE, 12))
    t.append(linie(f"M{MITTE + 6} 120 L{MITTE + 30} 14 L{MITTE + 52} 10", "#ff8a8a", 7))
    t.append(linie(f"M{MITTE + 12} 94 L{MITTE + 14} 86 M{MITTE + 18} 66 L{MITTE + 20} 58 M{MITTE + 24} 40 L{MITTE + 26} 32", "#ffffff", 7))
    t += glas_glanz()
    t.append(kreis(MITTE - 38, 60, 22, ORANGE, 3.5))
    t.append(kreis(MITTE - 38, 60, 16, ORANGE_HELL, 0))
    t.append(linie(f"M{MITTE - 38} 60 L{MITTE - 50} 50 M{MITTE - 38} 60 L{MITTE - 38} 44 M{MITTE - 38} 60 L{MITTE - 24} 52 "
                   f"M{MITTE - 38} 60 L{MITTE - 52} 66 M{MITTE - 38} 60 L{MITTE - 26} 70", ORANGE, 2.4))
    svg("saft", t, "A glass of orange juice with a striped straw and an orange slice on the rim.")


def obstsalat():
    t = schale(rand_y=112, farbe="#6a5a8e")
    for cx, cy, s, f in ((86, 104, 15, MELONE_ROT), (152, 106, 14, "#8fe07f"), (120, 96, 15, "#ffd66b"), (106, 114, 12, MELONE_ROT)):
        t += melonenwuerfel(cx, cy, s, f)
    for cx, cy, r, a in ((136, 112, 18, 10), (74, 118, 14, -15), (166, 96, 13, 30)):
        t += orangenspalte(cx, cy, r, a)
    t.append(form("M114 74 q-2 -10 6 -14 q4 8 -6 14 Z", "#3a9a5a", 2.5))
    t.append(kreis(118, 82, 9, "#ff4a5a", 3))
    t.append(glanz("M114 78 q2 -4 6 -4", 2.4, 0.8))
    svg("obstsalat", t, "Fruit salad in a violet bowl: melon cubes, orange wedges and a cherry.")


def suppe():
    t = schale(rx=90, rand_y=110, farbe="#f4f0fa", innen=TOMATE)
    t.append(ellipse(MITTE, 110, 72, 17, "#ff6a5a", 0))
    t.append(glanz("M70 108 Q100 98 130 100", 4, 0.4))
    t += [linie("M100 112 q10 -6 20 0 q10 6 20 0", "#fff0c4", 4, 0.9)]
    t.append(form("M132 100 q14 -10 24 -2 q-10 10 -24 2 Z", "#3a9a5a", 2.5))
    # A spoon resting in the bowl.
    t.append(linie("M150 112 L206 52", TINTE, 12))
    t.append(linie("M150 112 L206 52", "#c8c4e0", 7))
    t.append(ellipse(148, 112, 14, 8, "#c8c4e0", 3))
    t.append(linie("M138 150 Q120 158 100 150", "#e86a6a", 5, 0.8))
    svg("suppe", t, "Tomato soup in a white bowl with a swirl of cream, a basil leaf and a spoon.")


def broetchen_oben(y, w=78, h=44):
    t = [form(f"M{MITTE - w} {y} Q{MITTE - w} {y - h} {MITTE} {y - h} Q{MITTE + w} {y - h} {MITTE + w} {y} Z", BROETCHEN, 4),
         glanz(f"M{MITTE - w + 14} {y - 12} Q{MITTE - w + 20} {y - h + 8} {MITTE - 10} {y - h + 4}", 4, 0.5)]
    for _ in range(9):
        x, yy = MITTE + zufall.uniform(-w * 0.7, w * 0.7), y - zufall.uniform(12, h - 8)
        t.append(f'<ellipse cx="{x:.0f}" cy="{yy:.0f}" rx="4" ry="2.4" fill="#fff0c4" transform="rotate({zufall.uniform(-30, 30):.0f} {x:.0f} {yy:.0f})"/>')
    return t


def burger(name, fuellung, kommentar):
    """A burger on a plate: the lower bun, the filling bottom to top, the sesame bun over it."""
    t = teller(rx=98, ry=22)
    t.append(form(f"M{MITTE - 74} 150 Q{MITTE - 76} 168 {MITTE} 170 Q{MITTE + 76} 168 {MITTE + 74} 150 Z", BROETCHEN, 4))
    t += fuellung
    t += broetchen_oben(116)
    svg(name, t, kommentar)


def krabbenburger():
    f = [form(f"M{MITTE - 82} 148 Q{MITTE - 60} 132 {MITTE - 40} 146 Q{MITTE - 20} 130 {MITTE} 146 Q{MITTE + 20} 130 {MITTE + 40} 146 "
              f"Q{MITTE + 60} 132 {MITTE + 82} 148 Q{MITTE} 156 {MITTE - 82} 148 Z", SALAT, 3),
         form(f"M{MITTE - 70} 134 H{MITTE + 70} V146 H{MITTE - 70} Z", TOMATE, 3),
         form(f"M{MITTE - 76} 122 Q{MITTE} 110 {MITTE + 76} 122 V134 Q{MITTE} 140 {MITTE - 76} 134 Z", KRABBE, 3.5),
         linie(f"M{MITTE - 60} 124 Q{MITTE} 116 {MITTE + 60} 124", KRABBE_HELL, 3, 0.9)]
    f += krabbenschere(MITTE + 60, 128, 0.9)
    burger("burger", f, "A crab burger: bun, crab patty with a claw, tomato and lettuce, on a plate.")


def rinderburger():
    f = [form(f"M{MITTE - 82} 148 Q{MITTE - 60} 132 {MITTE - 40} 146 Q{MITTE - 20} 130 {MITTE} 146 Q{MITTE + 20} 130 {MITTE + 40} 146 "
              f"Q{MITTE + 60} 132 {MITTE + 82} 148 Q{MITTE} 156 {MITTE - 82} 148 Z", SALAT, 3),
         form(f"M{MITTE - 74} 128 Q{MITTE} 118 {MITTE + 74} 128 V142 Q{MITTE} 150 {MITTE - 74} 142 Z", "#6a3a2a", 3.5),
         linie(f"M{MITTE - 56} 132 l10 4 M{MITTE - 20} 130 l10 4 M{MITTE + 16} 130 l10 4 M{MITTE + 50} 132 l8 3", "#3a1a14", 3, 0.8),
         form(f"M{MITTE - 78} 122 L{MITTE + 78} 122 L{MITTE + 66} 134 L{MITTE + 40} 128 L{MITTE + 20} 142 L{MITTE} 128 L{MITTE - 36} 138 L{MITTE - 60} 128 Z", "#ffd66b", 3),
         form(f"M{MITTE - 66} 116 H{MITTE + 66} V124 H{MITTE - 66} Z", TOMATE, 2.5)]
    burger("rinderburger", f, "A beef burger: bun, a thick patty with cheese, tomato and lettuce, on a plate.")


def melone():
    t = teller(rx=96, ry=22)
    # A wedge of watermelon: green rind, pale band, red flesh with seeds.
    t.append(form("M36 150 Q120 186 204 150 Z", MELONE_GRUEN, 4))
    t.append('<path d="M46 150 Q120 178 194 150 Z" fill="#c8f0a0"/>')
    t.append(form("M50 148 L120 44 L190 148 Q120 170 50 148 Z", MELONE_ROT, 4))
    t.append('<path d="M62 142 L120 56 L134 76 L96 140 Z" fill="#ffffff" opacity="0.22"/>')
    for x, y in ((104, 96), (132, 100), (118, 120), (92, 130), (146, 128), (120, 78)):
        t.append(f'<ellipse cx="{x}" cy="{y}" rx="3.6" ry="6" fill="{TINTE}"/>')
    svg("melone", t, "A wedge of watermelon on a plate.")


def platte():
    t = teller(rx=108, ry=30, y=BODEN - 22)
    for cx, cy, r, a in ((78, 140, 17, -20), (110, 134, 18, 10), (144, 140, 17, 30), (94, 154, 14, 0), (132, 156, 14, -10)):
        t += krabbenstueck(cx, cy, r, a)
    t += krabbenschere(150, 126, 1.1)
    t += orangenspalte(180, 152, 18, 20)
    t += salatblatt(60, 126, 24, -30)
    t.append(kreis(176, 126, 8, "#fff0c4", 2.5))
    svg("platte", t, "A seafood platter: crab pieces, a claw, an orange wedge and lettuce on a big plate.")


def omelett():
    t = teller()
    t.append(form("M44 156 Q50 104 120 100 Q190 104 196 156 Q120 170 44 156 Z", "#ffd66b", 4))
    t.append('<path d="M56 150 Q64 112 120 108 Q150 108 170 120 Q120 118 80 150 Z" fill="#fff0a0" opacity="0.7"/>')
    t.append(linie("M64 150 Q120 140 178 152", "#e8b040", 3, 0.8))
    for cx, cy in ((96, 128), (140, 126)):
        t += tomatenscheibe(cx, cy, 13)
    t.append(form("M116 112 q6 -10 14 -6 q-4 8 -14 6 Z", "#3a9a5a", 2))
    svg("omelett", t, "A folded omelette with tomato slices and a herb leaf on a plate.")


def pfannkuchen():
    t = teller()
    for i, y in enumerate((150, 134, 118, 102)):
        t.append(form(f"M{MITTE - 78} {y} Q{MITTE - 80} {y + 14} {MITTE} {y + 16} Q{MITTE + 80} {y + 14} {MITTE + 78} {y} "
                      f"Q{MITTE} {y - 16} {MITTE - 78} {y} Z", "#e8a050", 3.5))
        t.append(linie(f"M{MITTE - 70} {y + 4} Q{MITTE} {y + 12} {MITTE + 70} {y + 4}", "#f4c070", 3, 0.8))
    t.append(form(f"M{MITTE - 60} 100 Q{MITTE} 80 {MITTE + 60} 100 Q{MITTE + 40} 110 {MITTE + 50} 124 Q{MITTE + 30} 116 {MITTE + 20} 112 "
                  f"Q{MITTE} 118 {MITTE - 30} 112 Q{MITTE - 44} 122 {MITTE - 50} 110 Z", "#b06a2a", 3))
    t.append(form(f"M{MITTE - 12} 88 H{MITTE + 14} V100 H{MITTE - 12} Z", "#fff0a0", 2.5))
    t.append(glanz(f"M{MITTE - 50} 98 Q{MITTE - 20} 86 {MITTE + 10} 88", 3, 0.5))
    svg("pfannkuchen", t, "A stack of four pancakes with syrup and a pat of butter on a plate.")


def milchshake():
    t = [glas(oben=64, breit_o=38, breit_u=28)]
    t.append(f'<path d="M{MITTE - 36} 80 L{MITTE - 28} {BODEN - 6} Q{MITTE} {BODEN + 2} {MITTE + 28} {BODEN - 6} L{MITTE + 36} 80 Z" fill="#ffc8d8"/>')
    t.append(f'<path d="M{MITTE - 36} 80 L{MITTE - 32} 120 Q{MITTE - 6} 112 {MITTE + 6} 128 L{MITTE + 36} 80 Z" fill="#ffffff" opacity="0.35"/>')
    # Whipped cream, a melon ball and a straw.
    t.append(form(f"M{MITTE - 40} 72 Q{MITTE - 44} 52 {MITTE - 22} 50 Q{MITTE - 18} 30 {MITTE} 34 Q{MITTE + 18} 24 {MITTE + 24} 44 "
                  f"Q{MITTE + 44} 46 {MITTE + 40} 72 Z", "#fffaf0", 3.5))
    t.append(glanz(f"M{MITTE - 30} 56 Q{MITTE - 18} 40 {MITTE - 4} 40", 3, 0.7))
    t.append(linie(f"M{MITTE + 4} 60 L{MITTE + 34} 2", TINTE, 12))
    t.append(linie(f"M{MITTE + 4} 60 L{MITTE + 34} 2", "#7fe0ff", 7))
    t.append(kreis(MITTE - 6, 30, 13, "#8fe07f", 3))
    t.append(glanz(f"M{MITTE - 13} 26 q3 -5 8 -5", 2.4, 0.8))
    t += glas_glanz(oben=64, breit_o=38, breit_u=28)
    svg("milchshake", t, "A pink milkshake with whipped cream, a melon ball and a blue straw.")


def sushi():
    # A wooden board with three maki rolls and one nigiri.
    t = [form("M20 160 L30 140 H210 L220 160 Z", "#c8965a", 4),
         form("M20 160 H220 V172 H20 Z", "#8a5a3a", 4),
         linie("M36 146 H200", "#f4c070", 3, 0.6),
         form("M44 172 V182 H60 V172 Z M180 172 V182 H196 V172 Z", "#6a4238", 3)]
    for cx in (56, 100, 144):
        t.append(form(f"M{cx - 20} 146 V114 A20 8 0 0 1 {cx + 20} 114 V146 A20 8 0 0 1 {cx - 20} 146 Z", "#1e3a30", 3.5))
        t.append(ellipse(cx, 114, 20, 8, "#f4f0fa", 3))
        t.append(ellipse(cx, 114, 9, 4, "#ff8a6a", 0))
        t.append(f'<ellipse cx="{cx + 2}" cy="{113}" rx="4" ry="2" fill="{TANG_HELL}"/>')
        t.append(glanz(f"M{cx - 15} 122 V140", 3, 0.35))
    # The nigiri: rice and a slice of mackerel with its silver skin.
    t.append(form("M160 146 Q158 124 190 124 Q214 126 210 146 Z", "#f4f0fa", 3.5))
    t.append(form("M154 132 Q170 108 206 116 Q218 122 212 130 Q186 124 154 132 Z", "#8ab0c8", 3))
    t.append(linie("M166 124 Q186 116 204 120", "#ffffff", 3, 0.6))
    t.append(form("M178 136 V122 H186 V136 Z", "#1e3a30", 2))
    svg("sushi", t, "Sushi on a wooden board: three maki rolls and a mackerel nigiri.")


def seetangsalat():
    t = schale(rand_y=112, farbe="#2a2758")
    for i in range(11):
        x = 62 + i * 11
        h = zufall.uniform(18, 34)
        t.append(linie(f"M{x} 116 Q{x + zufall.uniform(-10, 10):.0f} {116 - h / 2:.0f} {x + zufall.uniform(-8, 8):.0f} {116 - h:.0f}", TINTE, 9))
        t.append(linie(f"M{x} 116 Q{x + zufall.uniform(-10, 10):.0f} {116 - h / 2:.0f} {x + zufall.uniform(-8, 8):.0f} {116 - h:.0f}",
                       zufall.choice([TANG, TANG_HELL, "#3aaa6a"]), 5))
    t += tomatenscheibe(150, 112, 14)
    for _ in range(14):
        x, y = zufall.uniform(70, 170), zufall.uniform(90, 118)
        t.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="2.4" ry="1.4" fill="#fff0c4"/>')
    svg("seetangsalat", t, "Seaweed salad in a dark bowl with sesame and a tomato slice.")


def vanilleeis():
    svg("vanilleeis", becher_eis(VANILLE, "#e8c880"), "A scoop of vanilla ice cream in a cup with a wafer.")


def schokoeis():
    svg("schokoeis", becher_eis(SCHOKO, "#4a2a1a", ["#ff8a8a", "#ffd66b", "#7fe0ff", "#8fe07f"]), "A scoop of chocolate ice cream with sprinkles in a cup.")


def erdbeereis():
    t = becher_eis(ERDBEERE, "#d8607a")
    # A strawberry sitting on the scoop.
    t.append('<g transform="translate(0 22)">'
             + form(f"M{MITTE - 20} 56 Q{MITTE - 34} 36 {MITTE - 14} 30 Q{MITTE + 4} 32 {MITTE} 52 Q{MITTE - 8} 62 {MITTE - 20} 56 Z", "#ff4a5a", 3)
             + form(f"M{MITTE - 20} 32 q2 -8 10 -6 q2 6 -10 6 Z", "#3a9a5a", 2) + "</g>")
    svg("erdbeereis", t, "A scoop of strawberry ice cream with a strawberry in a cup.")


def eisbecher():
    # A tall sundae glass with three scoops, cream, a wafer and a cherry on top.
    t = [form(f"M{MITTE - 12} 150 V176 H{MITTE + 12} V150 Z", "#bff3ff", 3.5, ' fill-opacity="0.5"'),
         ellipse(MITTE, BODEN - 4, 34, 8, "#bff3ff", 3.5, ' fill-opacity="0.6"'),
         form(f"M{MITTE - 56} 100 Q{MITTE - 50} 152 {MITTE} 152 Q{MITTE + 50} 152 {MITTE + 56} 100 Z", "#bff3ff", 4, ' fill-opacity="0.4"')]
    t.append(f'<path d="M{MITTE - 50} 110 Q{MITTE - 44} 146 {MITTE} 146 Q{MITTE + 44} 146 {MITTE + 50} 110 Z" fill="{ERDBEERE}" opacity="0.7"/>')
    t += kugel(MITTE - 30, 92, 28, VANILLE, "#e8c880")
    t += kugel(MITTE + 30, 92, 28, ERDBEERE, "#d8607a")
    t += kugel(MITTE, 70, 30, SCHOKO, "#4a2a1a")
    # Cream and a cherry on the top scoop.
    oben = []
    oben.append(form(f"M{MITTE - 22} 44 Q{MITTE - 24} 28 {MITTE - 8} 28 Q{MITTE - 4} 14 {MITTE + 8} 20 Q{MITTE + 24} 20 {MITTE + 22} 44 Z", "#fffaf0", 3))
    oben.append(kreis(MITTE + 2, 16, 10, "#ff3a4a", 3))
    oben.append(linie(f"M{MITTE + 4} 6 Q{MITTE + 10} -4 {MITTE + 20} 0", "#3a9a5a", 3))
    oben.append(glanz(f"M{MITTE - 4} 12 q3 -4 7 -3", 2.4, 0.9))
    t.append('<g transform="translate(0 16)">' + "".join(oben) + "</g>")
    t.append(form(f"M{MITTE + 36} 60 L{MITTE + 68} 14 L{MITTE + 78} 20 L{MITTE + 48} 66 Z", "#e8b060", 3))
    t.append(glanz(f"M{MITTE - 48} 108 Q{MITTE - 40} 140 {MITTE - 14} 146", 4, 0.5))
    svg("eisbecher", t, "A sundae glass with vanilla, chocolate and strawberry scoops, cream, a wafer and a cherry.")


if __name__ == "__main__":
    krabbensalat()
    saft()
    obstsalat()
    suppe()
    krabbenburger()
    melone()
    platte()
    rinderburger()
    omelett()
    pfannkuchen()
    milchshake()
    sushi()
    seetangsalat()
    vanilleeis()
    schokoeis()
    erdbeereis()
    eisbecher()
