#!/usr/bin/env python3
"""Writes the radio tower's sprites into sprites/: the antenna (whole and broken), the osprey's
nest, the nesting platform, the flying osprey and the five interference sources.

Each is drawn in the units it is shown at (the antenna 64 x 92, the sources 96 x 96 ...) and
shipped at twice that many pixels, so outlines stay fine when the screen is scaled up. The
antenna faces right (it sends to the right); the game mirrors it for the antennas on the left.
Run from anywhere; art/render.sh renders the SVGs.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

TINTE = T.FIGUR
SZENE = T.TINTE
ZIEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprites")

DEFS = f"""<defs>
  <linearGradient id="radom" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#f4f2fc"/><stop offset="0.6" stop-color="#d8d4ec"/><stop offset="1" stop-color="#a9a4d8"/>
  </linearGradient>
  <linearGradient id="radom_dunkel" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#c9c4e0"/><stop offset="1" stop-color="#8a86a8"/>
  </linearGradient>
  <linearGradient id="holz" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#a07a5e"/><stop offset="1" stop-color="#6a4a3a"/>
  </linearGradient>
  <linearGradient id="plastik" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#c9c4e0"/>
  </linearGradient>
  <linearGradient id="glas" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#bff3ff"/><stop offset="1" stop-color="#7fe0ff"/>
  </linearGradient>
  <radialGradient id="rotglut">
    <stop offset="0" stop-color="#ffe0e0" stop-opacity="0.95"/><stop offset="0.25" stop-color="#ff8a8a" stop-opacity="0.6"/><stop offset="1" stop-color="#ff8a8a" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="gelbglut">
    <stop offset="0" stop-color="#fff3c4" stop-opacity="0.95"/><stop offset="0.2" stop-color="#ffd66b" stop-opacity="0.55"/><stop offset="1" stop-color="#ffd66b" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="gruenglut">
    <stop offset="0" stop-color="#e8ffe0" stop-opacity="0.95"/><stop offset="0.25" stop-color="#8fe07f" stop-opacity="0.6"/><stop offset="1" stop-color="#8fe07f" stop-opacity="0"/>
  </radialGradient>
</defs>"""


def schreibe(name, w, h, inhalt):
    T.schreibe(os.path.join(ZIEL, name + ".svg"), T.svg_zeilen(w * 2, h * 2, DEFS, inhalt, ansicht=(w, h)))


def schatten(cx, cy, rx, ry=None, o=0.4):
    return T.schatten(cx, cy, rx, ry or rx * 0.22, o)


def glanz(d, w=1.6, o=0.45):
    """A lit edge facing the moon (up and left)."""
    return f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{w}" stroke-linecap="round" opacity="{o}"/>'


def wellen(x, y, r0, n=3, farbe="#ff8a8a", richtung=1, o=0.8):
    """Little radio arcs beside a device, opening to the right (richtung 1) or up (0)."""
    s = []
    for k in range(n):
        r = r0 + k * 5
        if richtung == 1:
            d = f"M{x + r * 0.5:.1f} {y - r * 0.87:.1f} A{r} {r} 0 0 1 {x + r * 0.5:.1f} {y + r * 0.87:.1f}"
        else:
            d = f"M{x - r * 0.87:.1f} {y - r * 0.5:.1f} A{r} {r} 0 0 1 {x + r * 0.87:.1f} {y - r * 0.5:.1f}"
        s.append(f'<path d="{d}" fill="none" stroke="{farbe}" stroke-width="2.4" stroke-linecap="round" opacity="{o - k * 0.2:.2f}"/>')
    return "".join(s)


# --- antennas ------------------------------------------------------------------------------

def antenne_teile(kaputt):
    """A sector panel on a two-arm clamp at its left, where it hangs on the mast."""
    s = []
    # Clamp bracket and its two arms towards the mast.
    arme = [(20, 30), (20, 70)]
    for i, (x, y) in enumerate(arme):
        if kaputt and i == 0:
            # The upper arm snapped: a stub at the mast, the rest bent down.
            s.append(f'<path d="M2 {y} H8" stroke="{TINTE}" stroke-width="5.6" stroke-linecap="round"/>'
                     f'<path d="M2 {y} H8" stroke="#8a86a8" stroke-width="3" stroke-linecap="round"/>'
                     f'<path d="M10 {y + 1} l3 2 l-2 2" stroke="{TINTE}" stroke-width="1.4" fill="none" stroke-linecap="round"/>')
            continue
        s.append(f'<path d="M2 {y} H{x}" stroke="{TINTE}" stroke-width="5.6" stroke-linecap="round"/>'
                 f'<path d="M2 {y} H{x}" stroke="#a9a4d8" stroke-width="3" stroke-linecap="round"/>'
                 f'<rect x="0" y="{y - 5}" width="6" height="10" rx="2" fill="#8a86a8" stroke="{TINTE}" stroke-width="1.4"/>'
                 f'<rect x="{x - 3}" y="{y - 4}" width="6" height="8" rx="1.5" fill="#c9c4e0" stroke="{TINTE}" stroke-width="1.2"/>')
    # The panel itself, tilted and hanging from its lower arm when broken.
    body = []
    body.append(f'<rect x="22" y="10" width="28" height="78" rx="9" fill="url(#{"radom_dunkel" if kaputt else "radom"})" stroke="{TINTE}" stroke-width="2"/>')
    # Its thin side face, turned to the right, where it sends.
    body.append(f'<path d="M45 14 Q54 16 55 24 V74 Q54 84 45 86" fill="#8a86a8" stroke="{TINTE}" stroke-width="1.6"/>')
    # Ribs of the radiating elements behind the radome.
    ribs = "".join(f'<rect x="29" y="{y}" width="14" height="4" rx="2"/>' for y in range(20, 80, 9))
    body.append(f'<g fill="#a9a4d8" opacity="0.7">{ribs}</g>')
    body.append(glanz("M26 22 V76", 2, 0.6))
    body.append(f'<rect x="24" y="78" width="24" height="8" rx="3" fill="#5e5a86" stroke="{TINTE}" stroke-width="1.2"/>')
    if kaputt:
        # Scorch, a crack, and a dark status lamp.
        body.append(f'<path d="M30 30 Q38 24 46 34 Q42 44 34 40 Q26 40 30 30 Z" fill="#2a2240" opacity="0.55"/>'
                    f'<path d="M36 12 L32 26 L38 34 L31 48 L36 58" fill="none" stroke="{TINTE}" stroke-width="1.6" stroke-linejoin="round"/>'
                    f'<path d="M38 34 L44 38" stroke="{TINTE}" stroke-width="1.2"/>'
                    f'<circle cx="36" cy="16" r="2.6" fill="#3a3660" stroke="{TINTE}" stroke-width="1"/>')
        s.append(f'<g transform="translate(-3 2) rotate(10 22 70)">{"".join(body)}</g>')
        # A loose cable swinging below.
        s.append(f'<path d="M34 86 Q30 92 40 91 Q50 90 46 84" fill="none" stroke="{TINTE}" stroke-width="3" stroke-linecap="round"/>'
                 f'<path d="M46 84 l3 -2 M46 84 l4 1" stroke="#ffd66b" stroke-width="1.2" stroke-linecap="round"/>')
    else:
        body.append(f'<circle cx="36" cy="16" r="7" fill="url(#rotglut)"/>'
                    f'<circle cx="36" cy="16" r="2.6" fill="#ff8a8a" stroke="{TINTE}" stroke-width="1"/>')
        s.append("".join(body))
        # Feed cable running down to the mast.
        s.append(f'<path d="M30 88 Q24 92 10 90 Q4 89 2 84" fill="none" stroke="{TINTE}" stroke-width="2.6" stroke-linecap="round"/>')
    return "".join(s)


def antenne():
    schreibe("antenne", 64, 92, antenne_teile(False))


def antenne_kaputt():
    schreibe("antenne_kaputt", 64, 92, antenne_teile(True))


# --- nest, platform, osprey ------------------------------------------------------------------

def zweige(cx, cy, rx, ry, n, start=0):
    """A pile of twigs in browns, round a bowl."""
    import random
    z = random.Random(start)
    s = []
    for _ in range(n):
        a = z.uniform(-1, 1)
        x = cx + a * rx
        y = cy + z.uniform(-0.4, 1) * ry
        l = z.uniform(10, 20)
        w = z.uniform(-0.5, 0.5)
        farbe = z.choice(["#8a6a5a", "#a07a5e", "#6a4a3a", "#7a5e4e"])
        s.append(f'<path d="M{x - l / 2:.1f} {y + w * l / 2:.1f} L{x + l / 2:.1f} {y - w * l / 2:.1f}" stroke="{farbe}" stroke-width="2.2" stroke-linecap="round"/>')
    return "".join(s)


def adler_sitzend(cx, boden, s=1.0):
    """An osprey sitting in its nest, facing left: white head with the dark stripe through the
    eye, hooked bill, brown back and folded wing; the nest's front hides its lower half."""
    return (f'<g transform="translate({cx} {boden}) scale({s})">'
            # tail raised at the back
            f'<path d="M12 -10 L26 -20 L28 -12 L16 -4 Z" fill="#5a3e30" stroke="{TINTE}" stroke-width="1.6" stroke-linejoin="round"/>'
            f'<path d="M19 -14 l4 -3 M22 -10 l4 -3" stroke="#c9a07a" stroke-width="1.2" stroke-linecap="round"/>'
            # back and folded wing
            f'<path d="M-12 2 Q-14 -14 0 -18 Q14 -20 20 -8 Q22 0 16 4 Z" fill="#6a4a3a" stroke="{TINTE}" stroke-width="1.8"/>'
            f'<path d="M-4 -6 Q4 -14 16 -10" fill="none" stroke="#a07a5e" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M0 -2 Q8 -8 16 -4" fill="none" stroke="#a07a5e" stroke-width="1.6" stroke-linecap="round" opacity="0.8"/>'
            # white breast
            f'<path d="M-16 4 Q-20 -8 -14 -16 L-6 -14 Q-4 -4 -4 4 Z" fill="#f4f0ff" stroke="{TINTE}" stroke-width="1.6"/>'
            # head
            f'<circle cx="-13" cy="-20" r="8" fill="#f4f0ff" stroke="{TINTE}" stroke-width="1.8"/>'
            f'<path d="M-8 -26 Q-12 -29 -17 -27" stroke="#6a4a3a" stroke-width="2.4" fill="none" stroke-linecap="round"/>'
            f'<path d="M-19 -21 Q-12 -19 -4 -16" stroke="#3a2a20" stroke-width="2.6" stroke-linecap="round" fill="none"/>'
            f'<circle cx="-15" cy="-21" r="2.3" fill="#ffd66b" stroke="{TINTE}" stroke-width="0.8"/><circle cx="-15.6" cy="-21.6" r="0.8" fill="#ffffff"/>'
            f'<path d="M-20 -20 Q-26 -19 -25 -14 Q-23 -16 -19.5 -16.5 Z" fill="#3a3660" stroke="{TINTE}" stroke-width="1"/>'
            f'<circle cx="-11" cy="-15" r="2.2" fill="#ff8a8a" opacity="0.35"/>'
            + glanz("M-18 -24 Q-16 -27 -12 -28", 1.4, 0.6)
            + '</g>')


def nest_teile(cx, cy, breite):
    """A bowl of twigs seen from the front, base at cy, with an osprey in it."""
    hb = breite / 2
    return (f'<path d="M{cx - hb} {cy - 8} Q{cx - hb + 4} {cy + 6} {cx} {cy + 7} Q{cx + hb - 4} {cy + 6} {cx + hb} {cy - 8} Z" fill="#5e4852" stroke="{TINTE}" stroke-width="2"/>'
            + adler_sitzend(cx - 2, cy - 6, 0.9)
            + f'<path d="M{cx - hb - 2} {cy - 10} Q{cx} {cy - 2} {cx + hb + 2} {cy - 10} Q{cx + hb} {cy + 8} {cx} {cy + 9} Q{cx - hb} {cy + 8} {cx - hb - 2} {cy - 10} Z" fill="#7a5e4e" stroke="{TINTE}" stroke-width="2"/>'
            + zweige(cx, cy - 4, hb - 2, 6, 26, int(breite))
            + glanz(f"M{cx - hb + 2} {cy - 6} Q{cx - hb / 2} {cy - 2} {cx - 4} {cy - 1}", 1.6, 0.35))


def adlernest():
    # Drawn centred on the point 44 px above the antenna's middle, so its base sits on the panel.
    schreibe("adlernest", 72, 56, schatten(38, 50, 24, 4, 0.3) + nest_teile(36, 44, 56))


def nistplattform():
    # A pole with a square platform and a moved nest, 120 high; the game sets its foot on the ground.
    s = [schatten(46, 114, 26, 5)]
    s.append(f'<rect x="36" y="44" width="8" height="70" rx="3" fill="url(#holz)" stroke="{TINTE}" stroke-width="2"/>')
    s.append(glanz("M38.5 50 V110", 1.4, 0.35))
    # Struts under the platform.
    s.append(f'<path d="M40 66 L22 50 M40 66 L58 50" stroke="{TINTE}" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="M40 66 L22 50 M40 66 L58 50" stroke="#8a6a5a" stroke-width="3" stroke-linecap="round"/>')
    s.append(f'<rect x="10" y="44" width="60" height="8" rx="2.5" fill="#a07a5e" stroke="{TINTE}" stroke-width="2"/>'
             f'<path d="M13 46 H66" stroke="#ffffff" stroke-width="1.2" opacity="0.3"/>')
    # Steps for the ranger, and a little sign with a bird.
    for y in range(74, 112, 10):
        s.append(f'<path d="M33 {y} H47" stroke="{TINTE}" stroke-width="3.2" stroke-linecap="round"/>'
                 f'<path d="M33 {y} H47" stroke="#c9a07a" stroke-width="1.6" stroke-linecap="round"/>')
    s.append(f'<rect x="46" y="80" width="20" height="14" rx="3" fill="#4a7a7a" stroke="{TINTE}" stroke-width="1.4"/>'
             f'<path d="M50 88 q3 -4 6 0 q3 -4 6 0" fill="none" stroke="#f4f0ff" stroke-width="1.4" stroke-linecap="round"/>')
    s.append(nest_teile(40, 40, 52))
    schreibe("nistplattform", 80, 120, "".join(s))


def fluegel(dx, dy, farbe_oben, farbe_unten, dunkel):
    """One wing in the upstroke, crooked at the wrist as an osprey's is; its underside shows."""
    t = f"translate({dx} {dy})"
    finger = "L61 3 L59 7 L64 8 L62 12 L67 13"
    return (f'<g transform="{t}">'
            f'<path d="M44 32 Q36 24 34 14 Q44 7 57 1 {finger} Q63 22 56 32 Z" fill="{farbe_unten}" stroke="{TINTE}" stroke-width="1.8" stroke-linejoin="round"/>'
            f'<path d="M57 1 {finger} Q62 16 56 12 Q52 8 57 1 Z" fill="{dunkel}"/>'
            f'<ellipse cx="39" cy="15" rx="4" ry="2.6" fill="{dunkel}" transform="rotate(-35 39 15)"/>'
            f'<path d="M44 32 Q36 24 34 14" fill="none" stroke="{farbe_oben}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M48 24 L58 22 M50 28 L58 27 M46 19 L56 16" stroke="{dunkel}" stroke-width="1.2" opacity="0.45" stroke-linecap="round"/>'
            '</g>')


def fischadler():
    # Flying left with its wings raised, so it reads as a bird against the night at any size.
    s = ['<g transform="translate(0 9)">', fluegel(14, -3, "#3a2a20", "#5a3e30", "#3a2a20")]
    # Body: brown back, white belly, short barred tail.
    s.append(f'<path d="M72 34 L88 30 L90 38 L74 42 Z" fill="#6a4a3a" stroke="{TINTE}" stroke-width="1.6" stroke-linejoin="round"/>'
             f'<path d="M79 32 L81 40 M84 31 L86 39" stroke="#c9a07a" stroke-width="1.2"/>')
    s.append(f'<path d="M18 38 Q26 28 46 29 Q66 30 76 36 Q66 46 46 46 Q28 46 18 38 Z" fill="#f4f0ff" stroke="{TINTE}" stroke-width="1.8"/>')
    s.append(f'<path d="M26 32 Q46 26 74 35 Q60 34 46 33 Q34 33 26 32 Z" fill="#6a4a3a"/>')
    s.append(f'<path d="M48 45 l6 4 M52 44 l6 3" stroke="#c9c4e0" stroke-width="1.8" stroke-linecap="round"/>')
    s.append(fluegel(0, 0, "#6a4a3a", "#f4f0ff", "#3a2a20"))
    s.append(glanz("M36 22 Q38 14 46 9", 1.6, 0.6))
    # Head with the eye stripe and the hooked bill.
    s.append(f'<circle cx="18" cy="34" r="7.5" fill="#f4f0ff" stroke="{TINTE}" stroke-width="1.8"/>'
             f'<path d="M13 33 Q20 34 28 36" stroke="#3a2a20" stroke-width="2.4" stroke-linecap="round" fill="none"/>'
             f'<path d="M22 28 Q18 26 14 28" stroke="#6a4a3a" stroke-width="2" stroke-linecap="round" fill="none"/>'
             f'<circle cx="16" cy="33" r="2" fill="#ffd66b" stroke="{TINTE}" stroke-width="0.8"/><circle cx="15.5" cy="32.5" r="0.7" fill="#ffffff"/>'
             f'<path d="M11 34 Q5 35 6 40 Q8 37 11.5 37.5 Z" fill="#3a3660" stroke="{TINTE}" stroke-width="1"/>')
    s.append("</g>")
    schreibe("fischadler", 96, 64, "".join(s))


# --- interference sources (shown on the source board, 96 x 96) -----------------------------

def babyphone():
    s = [schatten(50, 88, 30, 5)]
    s.append(f'<rect x="60" y="10" width="6" height="30" rx="3" fill="#c9c4e0" stroke="{TINTE}" stroke-width="1.8"/>')
    s.append(f'<rect x="24" y="26" width="48" height="62" rx="16" fill="url(#plastik)" stroke="{TINTE}" stroke-width="2.4"/>')
    s.append(f'<rect x="30" y="32" width="36" height="50" rx="12" fill="#bff3ff" opacity="0.35"/>')
    grill = "".join(f'<circle cx="{x}" cy="{y}" r="2"/>' for x in range(38, 60, 6) for y in range(40, 58, 6))
    s.append(f'<g fill="#8a86a8">{grill}</g>')
    s.append(f'<path d="M40 72 q4 -8 8 0 q-4 4 -8 0 Z" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.2"/>'
             f'<circle cx="58" cy="72" r="8" fill="url(#gruenglut)"/><circle cx="58" cy="72" r="3" fill="#8fe07f" stroke="{TINTE}" stroke-width="1"/>')
    s.append(glanz("M30 40 Q30 30 40 30", 2.4, 0.7))
    s.append(wellen(70, 22, 8))
    schreibe("babyphone", 96, 96, "".join(s))


def garagentor():
    # A little garage with its door half up, and the remote whose button is stuck.
    s = [schatten(46, 86, 38, 5)]
    s.append(f'<path d="M8 40 L44 18 L80 40 Z" fill="#6a3a3a" stroke="{TINTE}" stroke-width="2.2" stroke-linejoin="round"/>')
    s.append(f'<rect x="12" y="38" width="64" height="48" rx="3" fill="#8a6a5a" stroke="{TINTE}" stroke-width="2.2"/>')
    s.append(f'<rect x="20" y="48" width="48" height="38" fill="#2a2240" stroke="{TINTE}" stroke-width="1.8"/>')
    tor = "".join(f'<rect x="20" y="{y}" width="48" height="6" fill="#c9c4e0" stroke="{TINTE}" stroke-width="1"/>' for y in (48, 54, 60))
    s.append(tor)
    s.append(f'<ellipse cx="44" cy="80" rx="18" ry="4" fill="#ffd66b" opacity="0.45"/>')
    s.append(glanz("M16 42 V82", 2, 0.35))
    # The remote.
    s.append(f'<rect x="62" y="52" width="24" height="34" rx="7" fill="#3d4266" stroke="{TINTE}" stroke-width="2"/>'
             f'<circle cx="74" cy="63" r="5" fill="#ff8a8a" stroke="{TINTE}" stroke-width="1.4"/>'
             f'<circle cx="74" cy="77" r="3.5" fill="#a9a4d8" stroke="{TINTE}" stroke-width="1.2"/>'
             f'<path d="M65 56 Q66 54 70 54" stroke="#ffffff" stroke-width="1.4" opacity="0.4" fill="none"/>')
    s.append(wellen(80, 40, 7, farbe="#ff8a8a"))
    schreibe("garagentor", 96, 96, "".join(s))


def mikrowelle():
    s = [schatten(50, 84, 40, 5)]
    s.append(f'<rect x="8" y="28" width="80" height="54" rx="7" fill="#e8e4f4" stroke="{TINTE}" stroke-width="2.4"/>')
    s.append(f'<rect x="8" y="28" width="80" height="54" rx="7" fill="url(#radom)" opacity="0.5"/>')
    # Lit window with the plate and a steaming cup.
    s.append(f'<rect x="15" y="35" width="52" height="40" rx="4" fill="#ffd66b" stroke="{TINTE}" stroke-width="2"/>'
             f'<rect x="15" y="35" width="52" height="40" rx="4" fill="#fff3c4" opacity="0.35"/>'
             f'<ellipse cx="41" cy="70" rx="18" ry="3.5" fill="#ffc85a" stroke="{TINTE}" stroke-width="1"/>'
             f'<rect x="34" y="56" width="14" height="13" rx="2" fill="#c96a6a" stroke="{TINTE}" stroke-width="1.4"/>'
             f'<path d="M48 59 q5 1 0 7" fill="none" stroke="{TINTE}" stroke-width="1.4"/>'
             f'<path d="M38 52 q-3 -5 1 -9 M44 52 q-3 -5 1 -9" fill="none" stroke="#ffffff" stroke-width="1.4" opacity="0.8" stroke-linecap="round"/>')
    # Buttons and a display; the door seal is loose at the corner.
    s.append(f'<rect x="72" y="36" width="10" height="6" rx="1.5" fill="#8fe07f" stroke="{TINTE}" stroke-width="1"/>'
             + "".join(f'<circle cx="77" cy="{y}" r="2.4" fill="#a9a4d8" stroke="{TINTE}" stroke-width="0.8"/>' for y in (50, 58, 66))
             + f'<path d="M64 35 l6 -6" stroke="{TINTE}" stroke-width="1.6" stroke-linecap="round"/>')
    s.append(glanz("M13 34 Q14 30 20 30", 2.2, 0.7))
    s.append(wellen(62, 22, 6, farbe="#ff8a8a", richtung=0))
    schreibe("mikrowelle", 96, 96, "".join(s))


def schnurlostelefon():
    s = [schatten(48, 86, 36, 5)]
    # The base station with its long antenna.
    s.append(f'<path d="M14 86 L22 62 H74 L82 86 Z" fill="#5e5a86" stroke="{TINTE}" stroke-width="2.2" stroke-linejoin="round"/>'
             f'<rect x="70" y="22" width="5" height="42" rx="2.5" fill="#3d4266" stroke="{TINTE}" stroke-width="1.6"/>'
             f'<circle cx="72.5" cy="21" r="4" fill="#3d4266" stroke="{TINTE}" stroke-width="1.4"/>'
             f'<circle cx="26" cy="78" r="6" fill="url(#rotglut)"/><circle cx="26" cy="78" r="2.2" fill="#ff8a8a"/>')
    # The chunky handset leaning in the cradle.
    s.append(f'<g transform="rotate(-14 46 56)">'
             f'<rect x="32" y="16" width="28" height="62" rx="9" fill="url(#plastik)" stroke="{TINTE}" stroke-width="2.4"/>'
             f'<rect x="37" y="24" width="18" height="12" rx="2" fill="#8fe07f" stroke="{TINTE}" stroke-width="1.4"/>'
             f'<path d="M40 30 h6" stroke="#2a5a2a" stroke-width="1.4"/>'
             + "".join(f'<rect x="{x}" y="{y}" width="4.5" height="3.5" rx="1" fill="#8a86a8"/>' for x in (37.5, 43.8, 50) for y in (42, 48, 54, 60))
             + f'<rect x="44" y="8" width="4" height="10" rx="2" fill="#c9c4e0" stroke="{TINTE}" stroke-width="1.2"/>'
             + glanz("M36 26 Q36 20 42 19", 2, 0.7) + '</g>')
    s.append(wellen(76, 18, 7))
    schreibe("schnurlostelefon", 96, 96, "".join(s))


def spielzeugauto():
    # A red remote-controlled racer with its whip antenna, seen from the front left.
    s = [schatten(46, 80, 38, 5)]
    s.append(f'<path d="M66 50 L70 16" stroke="{TINTE}" stroke-width="3.2" stroke-linecap="round"/>'
             f'<path d="M66 50 L70 16" stroke="#c9c4e0" stroke-width="1.6" stroke-linecap="round"/>'
             f'<circle cx="70" cy="15" r="2.6" fill="#ff8a8a" stroke="{TINTE}" stroke-width="1"/>')
    s.append(f'<path d="M10 66 Q10 50 24 48 L34 36 Q40 32 54 32 L62 32 Q70 34 74 46 Q86 48 86 60 L86 66 Z" fill="#e05a5a" stroke="{TINTE}" stroke-width="2.4" stroke-linejoin="round"/>')
    s.append(f'<path d="M36 46 L42 38 H58 L64 46 Z" fill="url(#glas)" stroke="{TINTE}" stroke-width="1.6"/>'
             f'<path d="M14 58 H84" stroke="#ffffff" stroke-width="2" opacity="0.35"/>'
             f'<path d="M40 52 h16" stroke="#ffd66b" stroke-width="4" stroke-linecap="round"/>'
             f'<circle cx="14" cy="58" r="3" fill="#fff3c4" stroke="{TINTE}" stroke-width="1"/>')
    s.append(glanz("M26 48 L36 36 Q42 33 52 33", 2, 0.55))
    for x in (26, 70):
        s.append(f'<circle cx="{x}" cy="68" r="11" fill="#2a2240" stroke="{TINTE}" stroke-width="2.2"/>'
                 f'<circle cx="{x}" cy="68" r="5" fill="#a9a4d8" stroke="{TINTE}" stroke-width="1.4"/>'
                 f'<path d="M{x - 7} 62 A9 9 0 0 1 {x} 59" stroke="#ffffff" stroke-width="1.4" fill="none" opacity="0.35"/>')
    s.append(wellen(74, 14, 6))
    schreibe("spielzeugauto", 96, 96, "".join(s))


def main():
    antenne()
    antenne_kaputt()
    adlernest()
    nistplattform()
    fischadler()
    babyphone()
    garagentor()
    mikrowelle()
    schnurlostelefon()
    spielzeugauto()


if __name__ == "__main__":
    main()
