#!/usr/bin/env python3
"""Writes the restaurant's table and guests into sprites/: tisch.svg (a round bistro table with a
white cloth, a candle and a water glass) and gast_mann.svg, gast_oma.svg, gast_frau.svg,
gast_junge.svg (guests seated, facing right towards their table).

The game draws a guest first, by its bottom centre 110 px left of the table's middle, on the
chair the background has there, then the table in front of it; so the guest's lap and legs go
under the cloth and the figure shows from the chair's seat up. The feet touch the floor a few
pixels above the picture's bottom (the boy's dangle). Drawn at twice the shipped size, the moon
on their upper left edges and the candle's warm light on the side that faces the table.
Run it from anywhere; art/render.sh turns the SVGs into the PNGs the game loads.
"""
import sys
sys.dont_write_bytecode = True  # leave no cache folder beside the sources
from restaurant_sprite import TINTE, boden_schatten, form, glanz, linie, sprite

KERZE = "#ffd66b"


def svg(name, breite, hoehe, teile, kommentar, defs=""):
    sprite(name, breite, hoehe, teile, kommentar, "restaurant_figuren.py", defs)


# --- the table --------------------------------------------------------------------------------

def tisch():
    # 220 x 150 shipped; in the viewBox the top's middle is at (220, 116), the foot at y 290.
    t = [boden_schatten(236, 292, 150, 10)]
    # Pedestal and foot.
    t.append(form("M204 220 L200 282 H240 L236 220 Z", "#3a3660", 4))
    t.append(form("M150 290 Q150 276 220 276 Q290 276 290 290 Z", "#4e4a70", 4))
    t.append(glanz("M208 226 L206 276", 3, 0.3))
    # The cloth: hanging from the round top in soft folds, a coral hem.
    tuch = ("M28 118 Q26 170 40 206 Q60 218 80 208 Q104 222 128 212 Q152 226 176 214 Q200 228 224 216 "
            "Q248 228 272 214 Q296 226 318 212 Q342 222 364 208 Q388 218 404 204 Q416 170 412 118 Z")
    t.append(form(tuch, "#ece8f6", 4))
    t.append(linie("M40 206 Q60 218 80 208 Q104 222 128 212 Q152 226 176 214 Q200 228 224 216 Q248 228 272 214 "
                   "Q296 226 318 212 Q342 222 364 208 Q388 218 404 204", "#e07a6a", 7))
    for x in (84, 132, 180, 228, 276, 324, 372):
        t.append(linie(f"M{x} 150 Q{x + 6} 180 {x + 2} 210", "#c8c4e0", 3, 0.8))
    t.append('<path d="M28 118 Q26 170 40 206 Q60 218 80 208 L76 130 Z" fill="#ffffff" opacity="0.35"/>')
    t.append('<path d="M412 118 Q416 170 404 204 Q380 214 360 208 L370 130 Z" fill="#2a2858" opacity="0.12"/>')
    # The top, seen at a slant, and the candle's warm wash on it.
    t.append(form("M28 118 A192 44 0 0 1 412 118 A192 44 0 0 1 28 118 Z", "#f8f6fc", 4))
    t.append('<ellipse cx="330" cy="114" rx="90" ry="26" fill="url(#flamme)" opacity="0.55"/>')
    t.append(glanz("M52 110 A180 36 0 0 1 220 76", 3, 0.6))
    # A water glass on the left.
    t.append(form("M84 110 L80 70 H108 L104 110 Z", "#bff3ff", 3, ' fill-opacity="0.55"'))
    t.append('<path d="M84 104 L82 86 H106 L104 104 Z" fill="#7fe0ff" opacity="0.5"/>')
    t.append(glanz("M86 74 L88 104", 2.4, 0.7))
    t.append('<ellipse cx="94" cy="112" rx="16" ry="4" fill="#2a2858" opacity="0.15"/>')
    # The candle in an amber glass, its flame and glow.
    t.append('<circle cx="340" cy="58" r="70" fill="url(#flamme)" opacity="0.8"/>')
    t.append(form("M320 118 Q318 92 326 84 H354 Q362 92 360 118 Z", "#ffb08a", 3, ' fill-opacity="0.85"'))
    t.append(form("M332 100 V66 Q340 62 348 66 V100 Z", "#fff3c4", 3))
    t.append(linie("M340 64 V56", TINTE, 2.4))
    t.append(form("M340 30 Q350 44 346 54 Q340 62 334 54 Q330 44 340 30 Z", KERZE, 2.4))
    t.append('<path d="M340 40 Q345 48 343 53 Q340 57 337 53 Q335 48 340 40 Z" fill="#ffffff"/>')
    t.append(glanz("M324 96 Q324 90 328 86", 2.4, 0.6))
    # A small vase with a sprig between glass and candle.
    t.append(form("M206 112 Q198 96 210 86 V76 H222 V86 Q234 96 226 112 Z", "#4a7a7a", 3))
    t.append(linie("M216 76 Q212 52 200 40 M216 76 Q222 54 236 44", "#23675a", 4))
    for cx, cy, c in ((198, 38, "#ff8a8a"), (238, 42, "#ffd66b"), (216, 50, "#ffb08a")):
        t.append(f'<circle cx="{cx}" cy="{cy}" r="7" fill="{c}" stroke="{TINTE}" stroke-width="2"/>')
    t.append(glanz("M210 108 Q204 98 212 90", 2.4, 0.45))
    svg("tisch", 220, 150, t, "A round bistro table with a white cloth, a candle, a glass and a vase; foot on the bottom edge.")


# --- the guests -------------------------------------------------------------------------------

def auge(cx, cy, r=7.5):
    """A big friendly eye looking right, with a white catch light."""
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.82:.1f}" ry="{r}" fill="{TINTE}"/>'
            f'<circle cx="{cx - r * 0.25:.1f}" cy="{cy - r * 0.4:.1f}" r="{r * 0.36:.1f}" fill="#ffffff"/>'
            f'<circle cx="{cx + r * 0.3:.1f}" cy="{cy + r * 0.35:.1f}" r="{r * 0.15:.1f}" fill="#ffffff" opacity="0.8"/>')


def gesicht(cx, cy, r, haut, lippen="#c8506a"):
    """A round face turned three-quarters to the right: eyes, brows, nose, cheeks and a smile."""
    t = [form(f"M{cx - r} {cy} A{r} {r} 0 1 1 {cx + r} {cy} A{r} {r} 0 1 1 {cx - r} {cy} Z", haut, 4)]
    t.append(f'<ellipse cx="{cx - r * 0.2:.1f}" cy="{cy - r * 0.35:.1f}" rx="{r * 0.55:.1f}" ry="{r * 0.4:.1f}" fill="url(#glanz)"/>')
    # The ear on the far side of the head.
    t.append(form(f"M{cx - r * 0.72:.1f} {cy + 2} q-12 -4 -12 8 q2 12 14 8 Z", haut, 3))
    t.append(auge(cx + r * 0.18, cy - r * 0.05, r * 0.17))
    t.append(auge(cx + r * 0.62, cy - r * 0.08, r * 0.15))
    t.append(linie(f"M{cx + r * 0.52:.1f} {cy + r * 0.12:.1f} q{r * 0.22:.1f} {r * 0.1:.1f} {r * 0.06:.1f} {r * 0.22:.1f}", TINTE, 3))
    t.append(f'<ellipse cx="{cx + r * 0.05:.1f}" cy="{cy + r * 0.32:.1f}" rx="{r * 0.2:.1f}" ry="{r * 0.12:.1f}" fill="#ff8aa8" opacity="0.5"/>')
    t.append(f'<ellipse cx="{cx + r * 0.78:.1f}" cy="{cy + r * 0.3:.1f}" rx="{r * 0.12:.1f}" ry="{r * 0.1:.1f}" fill="#ff8aa8" opacity="0.5"/>')
    t.append(linie(f"M{cx + r * 0.22:.1f} {cy + r * 0.52:.1f} q{r * 0.2:.1f} {r * 0.16:.1f} {r * 0.42:.1f} 0", lippen, 3.5))
    return t


def sitzend(farben, skala=1.0, beine_haengen=False):
    """The seated body: legs bent at the chair's seat (y 262), torso leaning a little forward,
    the near arm bent with the hand before the chest. Returns the parts and the neck's top."""
    s = skala
    hose, schuh, hemd, haut = farben["hose"], farben["schuh"], farben["hemd"], farben["haut"]
    huefte_y = 262
    t = [boden_schatten(200, 390, 80, 8)]
    # Far leg, then near leg: thigh to the knee, shin down, a shoe.
    fuss_y = 360 if beine_haengen else 384
    for dx, farbe in ((-14, "#00000000"), (0, None)):
        knie_x = 226 * s + (1 - s) * 120 + dx
        shin = f"M{knie_x - 12:.0f} {huefte_y} L{knie_x + 6:.0f} {fuss_y - 10} L{knie_x + 26:.0f} {fuss_y - 10} L{knie_x + 14:.0f} {huefte_y - 6} Z"
        t.append(form(shin, hose, 4))
        t.append(form(f"M{knie_x + 2:.0f} {fuss_y - 14} Q{knie_x + 4:.0f} {fuss_y + 4} {knie_x + 24:.0f} {fuss_y + 4} "
                      f"Q{knie_x + 46:.0f} {fuss_y + 4} {knie_x + 44:.0f} {fuss_y - 6} Q{knie_x + 34:.0f} {fuss_y - 16} {knie_x + 22:.0f} {fuss_y - 14} Z", schuh, 4))
        if farbe is None:
            t.append(glanz(f"M{knie_x + 8:.0f} {fuss_y - 8} Q{knie_x + 14:.0f} {fuss_y - 12} {knie_x + 24:.0f} {fuss_y - 10}", 2.4, 0.4))
    oberschenkel = f"M104 {huefte_y - 26} Q100 {huefte_y + 22} 130 {huefte_y + 24} L{226 * s + (1 - s) * 120 + 14:.0f} {huefte_y + 20} Q{226 * s + (1 - s) * 120 + 30:.0f} {huefte_y} {226 * s + (1 - s) * 120 + 14:.0f} {huefte_y - 22} L140 {huefte_y - 28} Z"
    t.append(form(oberschenkel, hose, 4))
    t.append(glanz(f"M140 {huefte_y - 22} L{226 * s + (1 - s) * 120:.0f} {huefte_y - 18}", 3, 0.3))
    # Torso, from the hips up to the shoulders.
    schulter_y = huefte_y - 112 * s
    rumpf = (f"M98 {huefte_y - 14} Q88 {huefte_y - 60 * s:.0f} 100 {schulter_y + 18:.0f} Q108 {schulter_y:.0f} 136 {schulter_y - 4:.0f} "
             f"Q170 {schulter_y - 4:.0f} 178 {schulter_y + 20:.0f} Q186 {huefte_y - 56 * s:.0f} 174 {huefte_y - 12} Q136 {huefte_y + 4} 98 {huefte_y - 14} Z")
    t.append(form(rumpf, hemd, 4))
    t.append(f'<path d="{rumpf}" fill="url(#glanz)"/>')
    # The candle's warm light on the side towards the table.
    t.append(linie(f"M178 {schulter_y + 24:.0f} Q184 {huefte_y - 56 * s:.0f} 172 {huefte_y - 18}", KERZE, 4, 0.5))
    # The near arm: upper arm down, forearm forward and up, the hand before the chest.
    ellbogen = (150, huefte_y - 30 * s)
    hand = (196, huefte_y - 74 * s)
    t.append(linie(f"M138 {schulter_y + 16:.0f} L{ellbogen[0]} {ellbogen[1]:.0f} L{hand[0]} {hand[1]:.0f}", TINTE, 30))
    t.append(linie(f"M138 {schulter_y + 16:.0f} L{ellbogen[0]} {ellbogen[1]:.0f} L{hand[0]} {hand[1]:.0f}", hemd, 22))
    t.append(glanz(f"M132 {schulter_y + 14:.0f} L142 {ellbogen[1] - 14:.0f}", 3, 0.3))
    t.append(form(f"M{hand[0] - 6} {hand[1] - 10:.0f} Q{hand[0] + 14} {hand[1] - 16:.0f} {hand[0] + 16} {hand[1]:.0f} "
                  f"Q{hand[0] + 10} {hand[1] + 14:.0f} {hand[0] - 6} {hand[1] + 10:.0f} Z", haut, 3.5))
    return t, (140, schulter_y)


def hals(x, y, haut):
    return form(f"M{x - 12} {y + 4} V{y - 16} H{x + 12} V{y + 4} Z", haut, 4)


def mann():
    f = {"hose": "#3a3660", "schuh": "#5a3a34", "hemd": "#f4f0fa", "haut": "#f0c4a0"}
    t, (hx, hy) = sitzend(f)
    # Blue stripes across the sailor's shirt.
    streifen = "".join(f'<path d="M96 {y} Q136 {y + 6} 182 {y - 2}"/>' for y in range(int(hy) + 30, 250, 18))
    t.insert(-4, f'<g fill="none" stroke="#4e6a8a" stroke-width="7" stroke-linecap="round" opacity="0.9">{streifen}</g>')
    t.append(hals(hx + 10, hy, f["haut"]))
    kopf_y = hy - 58
    t += gesicht(hx + 14, kopf_y, 46, f["haut"])
    # Short dark hair with a side parting, a moustache, bushy brows.
    t.append(form(f"M{hx - 34} {kopf_y + 4} Q{hx - 40} {kopf_y - 50} {hx + 14} {kopf_y - 50} Q{hx + 58} {kopf_y - 50} {hx + 60} {kopf_y - 18} "
                  f"Q{hx + 30} {kopf_y - 30} {hx + 6} {kopf_y - 20} Q{hx - 8} {kopf_y - 12} {hx - 14} {kopf_y + 8} Z", "#3a2a3a", 4))
    t.append(glanz(f"M{hx - 24} {kopf_y - 24} Q{hx - 14} {kopf_y - 42} {hx + 10} {kopf_y - 44}", 3.5, 0.35))
    t.append(form(f"M{hx + 30} {kopf_y + 22} Q{hx + 40} {kopf_y + 14} {hx + 50} {kopf_y + 20} Q{hx + 56} {kopf_y + 16} {hx + 58} {kopf_y + 24} "
                  f"Q{hx + 46} {kopf_y + 30} {hx + 30} {kopf_y + 22} Z", "#3a2a3a", 2.5))
    t.append(linie(f"M{hx + 14} {kopf_y - 16} q8 -5 16 -1 M{hx + 38} {kopf_y - 17} q7 -4 14 0", "#3a2a3a", 4.5))
    # A red neckerchief.
    t.append(form(f"M{hx - 6} {hy + 4} Q{hx + 12} {hy + 18} {hx + 32} {hy + 2} L{hx + 20} {hy + 30} L{hx + 10} {hy + 14} Z", "#e86a6a", 3))
    svg("gast_mann", 150, 200, t, "A seated man in a striped sailor's shirt with a red neckerchief, facing right.")


def oma():
    f = {"hose": "#5a4a6e", "schuh": "#3a2a3a", "hemd": "#8a6ab0", "haut": "#f2ccb0"}
    t, (hx, hy) = sitzend(f)
    # A cardigan's front edge and buttons, and a pearl necklace.
    t.append(linie(f"M{hx + 20} {hy + 8} Q{hx + 30} {hy + 60} {hx + 24} 246", "#6a4a90", 4))
    for y in (hy + 40, hy + 66, hy + 92):
        t.append(f'<circle cx="{hx + 24 + (y - hy) * 0.06:.0f}" cy="{y:.0f}" r="4" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.6"/>')
    t.append(hals(hx + 10, hy, f["haut"]))
    t.append(linie(f"M{hx - 6} {hy + 2} Q{hx + 12} {hy + 20} {hx + 30} {hy + 2}", "#f4f0fa", 5))
    kopf_y = hy - 58
    t += gesicht(hx + 14, kopf_y, 46, f["haut"])
    # Silver hair with a bun on top, round glasses, gentle brows.
    t.append(form(f"M{hx - 34} {kopf_y + 14} Q{hx - 44} {kopf_y - 44} {hx + 10} {kopf_y - 48} Q{hx + 56} {kopf_y - 48} {hx + 60} {kopf_y - 10} "
                  f"Q{hx + 44} {kopf_y - 26} {hx + 22} {kopf_y - 24} Q{hx - 6} {kopf_y - 20} {hx - 14} {kopf_y + 16} Z", "#d8d4ec", 4))
    t.append(form(f"M{hx - 14} {kopf_y - 58} A22 20 0 1 1 {hx + 30} {kopf_y - 58} A22 20 0 1 1 {hx - 14} {kopf_y - 58} Z", "#d8d4ec", 4))
    t.append(linie(f"M{hx - 6} {kopf_y - 62} q10 -8 22 -4 M{hx - 28} {kopf_y - 20} q8 -14 22 -18", "#a8a4c4", 3))
    t.append(glanz(f"M{hx - 8} {kopf_y - 70} q10 -6 20 -2", 3, 0.6))
    for ex, r in ((hx + 22, 11), (hx + 43, 10)):
        t.append(f'<circle cx="{ex}" cy="{kopf_y - 2}" r="{r}" fill="#bff3ff" fill-opacity="0.25" stroke="#8a6a5a" stroke-width="3"/>')
    t.append(linie(f"M{hx + 33} {kopf_y - 4} h0.5 M{hx + 11} {kopf_y - 4} L{hx - 14} {kopf_y - 8}", "#8a6a5a", 3))
    t.append(linie(f"M{hx + 14} {kopf_y - 18} q8 -3 14 0 M{hx + 38} {kopf_y - 18} q6 -3 12 0", "#a8a4c4", 3))
    svg("gast_oma", 150, 200, t, "A seated grandmother with a silver bun, round glasses and a violet cardigan, facing right.")


def frau():
    f = {"hose": "#c0604e", "schuh": "#5a2e3e", "hemd": "#e07a6a", "haut": "#e8b494"}
    t, (hx, hy) = sitzend(f)
    t.append(hals(hx + 10, hy, f["haut"]))
    kopf_y = hy - 58
    # Long wavy hair falls behind the shoulders first, then the face over it.
    t.append(form(f"M{hx - 40} {kopf_y - 6} Q{hx - 52} {kopf_y + 60} {hx - 36} {hy + 54} Q{hx - 16} {hy + 66} {hx + 4} {hy + 46} "
                  f"Q{hx - 6} {hy + 10} {hx + 2} {kopf_y + 20} Z", "#8a3a34", 4))
    t += gesicht(hx + 14, kopf_y, 46, f["haut"])
    t.append(form(f"M{hx - 36} {kopf_y + 10} Q{hx - 46} {kopf_y - 50} {hx + 12} {kopf_y - 52} Q{hx + 62} {kopf_y - 50} {hx + 62} {kopf_y - 6} "
                  f"Q{hx + 50} {kopf_y - 30} {hx + 26} {kopf_y - 30} Q{hx + 10} {kopf_y - 20} {hx - 4} {kopf_y - 26} Q{hx - 12} {kopf_y - 8} {hx - 20} {kopf_y + 18} Z", "#a8443a", 4))
    t.append(glanz(f"M{hx - 28} {kopf_y - 22} Q{hx - 14} {kopf_y - 44} {hx + 14} {kopf_y - 46}", 4, 0.35))
    t.append(linie(f"M{hx - 34} {kopf_y + 30} q-6 30 4 60", "#c8665a", 3, 0.8))
    # Lashes, an earring, lipstick.
    t.append(linie(f"M{hx + 25} {kopf_y - 12} l4 -5 M{hx + 47} {kopf_y - 12} l4 -5", TINTE, 2.5))
    t.append(f'<circle cx="{hx - 18}" cy="{kopf_y + 16}" r="5" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.8"/>')
    # A neckline with a little pendant.
    t.append(linie(f"M{hx - 8} {hy + 6} Q{hx + 12} {hy + 26} {hx + 32} {hy + 4}", "#c0604e", 4))
    t.append(f'<circle cx="{hx + 12}" cy="{hy + 22}" r="4" fill="#7fe0ff" stroke="{TINTE}" stroke-width="1.5"/>')
    svg("gast_frau", 150, 200, t, "A seated woman with long auburn hair in a coral dress, facing right.")


def junge():
    f = {"hose": "#4e6a8a", "schuh": "#e86a6a", "hemd": "#ffd66b", "haut": "#d8a070"}
    t, (hx, hy) = sitzend(f, skala=0.78, beine_haengen=True)
    # A little star on the T-shirt.
    sx, sy = hx + 14, hy + 48
    t.append(form(f"M{sx} {sy - 12} L{sx + 4} {sy - 3} L{sx + 13} {sy - 3} L{sx + 6} {sy + 3} L{sx + 9} {sy + 12} L{sx} {sy + 6} "
                  f"L{sx - 9} {sy + 12} L{sx - 6} {sy + 3} L{sx - 13} {sy - 3} L{sx - 4} {sy - 3} Z", "#e86a6a", 2.5))
    t.append(hals(hx + 10, hy, f["haut"]))
    kopf_y = hy - 52
    t += gesicht(hx + 14, kopf_y, 42, f["haut"])
    # Curly dark hair under a cap turned backwards.
    for cx, cy in ((hx - 26, kopf_y - 4), (hx - 30, kopf_y + 12), (hx - 14, kopf_y - 24), (hx + 50, kopf_y - 22)):
        t.append(form(f"M{cx - 10} {cy} A10 10 0 1 1 {cx + 10} {cy} A10 10 0 1 1 {cx - 10} {cy} Z", "#2e2238", 3))
    t.append(form(f"M{hx - 28} {kopf_y - 16} Q{hx - 20} {kopf_y - 58} {hx + 16} {kopf_y - 56} Q{hx + 52} {kopf_y - 54} {hx + 56} {kopf_y - 24} "
                  f"Q{hx + 14} {kopf_y - 34} {hx - 28} {kopf_y - 16} Z", "#4e8ae0", 4))
    t.append(form(f"M{hx - 26} {kopf_y - 18} Q{hx - 52} {kopf_y - 20} {hx - 58} {kopf_y - 8} Q{hx - 40} {kopf_y - 2} {hx - 22} {kopf_y - 8} Z", "#3a6ab0", 3.5))
    t.append(glanz(f"M{hx - 12} {kopf_y - 44} Q{hx + 4} {kopf_y - 54} {hx + 24} {kopf_y - 52}", 3.5, 0.45))
    t.append(f'<circle cx="{hx + 16}" cy="{kopf_y - 56}" r="4" fill="#3a6ab0" stroke="{TINTE}" stroke-width="2"/>')
    # Freckles.
    for dx, dy in ((4, 14), (10, 18), (-2, 18)):
        t.append(f'<circle cx="{hx + 14 + dx}" cy="{kopf_y + dy}" r="1.8" fill="#a86a40" opacity="0.7"/>')
    svg("gast_junge", 150, 200, t, "A seated boy in a yellow T-shirt and a cap turned backwards, feet dangling, facing right.")


if __name__ == "__main__":
    tisch()
    mann()
    oma()
    frau()
    junge()
