#!/usr/bin/env python3
"""Writes the hurricane drill's loose objects into sprites/: h_stuhl (a striped deck chair),
h_tonne (a harbour drum), h_surfbrett (a board in its stand), h_topf (a potted palm), h_schirm
(a beach umbrella on its weight), h_flamingo (an inflatable flamingo) and h_sandsack (the
sandbag that holds them down).

Each is drawn in the units of the size the game draws it at (the chair 108 x 131 ...), with its
feet on the bottom edge over a soft shadow, and shipped at twice that many pixels. The moon
stands upper left: lit edges face up and left, the right sides darken. The drawn sizes must
match the object table of the drill's model (its widths follow these pictures).
Run from anywhere; art/render.sh renders the SVGs.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

TINTE = T.FIGUR
ZIEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprites")

DEFS = """<defs>
  <radialGradient id="schatten"><stop offset="0" stop-color="#04061a" stop-opacity="0.45"/><stop offset="1" stop-color="#04061a" stop-opacity="0"/></radialGradient>
  <linearGradient id="rund" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.22"/><stop offset="0.35" stop-color="#ffffff" stop-opacity="0.05"/>
    <stop offset="0.7" stop-color="#0a1030" stop-opacity="0.12"/><stop offset="1" stop-color="#0a1030" stop-opacity="0.38"/>
  </linearGradient>
  <linearGradient id="wandlicht" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.10"/><stop offset="1" stop-color="#0a1030" stop-opacity="0.22"/>
  </linearGradient>
  <linearGradient id="holz" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#b08a66"/><stop offset="1" stop-color="#7a5a44"/></linearGradient>
  <linearGradient id="holz_dunkel" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#7a5a44"/><stop offset="1" stop-color="#5a4034"/></linearGradient>
  <linearGradient id="trommel" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#6fa0a4"/><stop offset="0.3" stop-color="#4a7a7a"/><stop offset="0.75" stop-color="#355a62"/><stop offset="1" stop-color="#24405a"/>
  </linearGradient>
  <linearGradient id="ton" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#e08a62"/><stop offset="0.45" stop-color="#c46a4a"/><stop offset="1" stop-color="#8a4438"/>
  </linearGradient>
  <linearGradient id="brett" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#fff8ea"/><stop offset="0.55" stop-color="#eae2d4"/><stop offset="1" stop-color="#b8b0c8"/>
  </linearGradient>
  <linearGradient id="rosa" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#ffb0cc"/><stop offset="0.5" stop-color="#ff7fa8"/><stop offset="1" stop-color="#d0507e"/>
  </linearGradient>
  <linearGradient id="jute" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#d8bc8a"/><stop offset="0.55" stop-color="#b8966a"/><stop offset="1" stop-color="#8a6a4a"/>
  </linearGradient>
  <linearGradient id="beton" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#a9a4c8"/><stop offset="1" stop-color="#5e5a86"/></linearGradient>
  <linearGradient id="blatt" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#3a8a70"/><stop offset="1" stop-color="#174a44"/></linearGradient>
</defs>"""


def schreibe(name, w, h, inhalt, kommentar):
    T.schreibe(os.path.join(ZIEL, name + ".svg"),
               T.svg_zeilen(w * 2, h * 2, DEFS, inhalt, ansicht=(w, h), kopf=T.xml_kopf(kommentar, "hurrikan_dinge.py")))


def glanz(d, w=1.6, o=0.45):
    """A lit edge facing the moon (up and left)."""
    return f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round" opacity="{o}"/>'


HOLZ, HOLZ_DUNKEL = "#a07a5e", "#6e5040"


def latte(x0, y0, x1, y1, breite, fuellung=HOLZ, licht=True):
    """A wooden bar with round ends: ink, wood, and a lit line along its upper left. Solid
    colours only: a gradient on a straight line has no box to spread over and draws nothing."""
    s = (f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{TINTE}" stroke-width="{breite + 2.4}" stroke-linecap="round"/>'
         f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{fuellung}" stroke-width="{breite}" stroke-linecap="round"/>')
    if licht:
        s += f'<path d="M{x0 - breite * 0.2:.1f} {y0} L{x1 - breite * 0.2:.1f} {y1}" stroke="#ffffff" stroke-width="{breite * 0.25:.1f}" stroke-linecap="round" opacity="0.3"/>'
    return s


# --- deck chair -------------------------------------------------------------------------

def stuhl():
    w, h = 108, 131
    s = [T.weicher_schatten(54, 127, 52, 5)]
    # Rear legs and the rails that carry the cloth, leaning back.
    s.append(latte(24, 125, 32, 16, 5.5, HOLZ_DUNKEL, False))
    s.append(latte(84, 125, 76, 16, 5.5, HOLZ_DUNKEL, False))
    # The striped cloth from the top bar down to the seat bar, sagging in the middle.
    tuch = "M31 18 L77 18 L80 92 Q54 106 28 92 Z"
    streifen = []
    farben = ["#e8605e", "#fff3e0", "#e8605e", "#fff3e0", "#e8605e", "#fff3e0", "#e8605e"]
    for i, farbe in enumerate(farben):
        x = 26 + i * 8.2
        streifen.append(f'<rect x="{x:.1f}" y="10" width="8.4" height="110" fill="{farbe}"/>')
    s.append(f'<clipPath id="clip_tuch"><path d="{tuch}"/></clipPath>')
    s.append(f'<g clip-path="url(#clip_tuch)">{"".join(streifen)}'
             f'<path d="{tuch}" fill="url(#rund)"/>'
             # the cloth's fold where it sags, darker under the seat bar's curve
             f'<path d="M28 80 Q54 96 80 80 L80 96 Q54 110 28 96 Z" fill="#0a1030" opacity="0.22"/></g>')
    s.append(f'<path d="{tuch}" fill="none" stroke="{TINTE}" stroke-width="2.4" stroke-linejoin="round"/>')
    s.append(glanz("M33 22 Q54 20 75 22", 1.6, 0.55))
    # Top bar, seat bar, arm rests and the splayed front legs with their brace.
    s.append(latte(26, 16, 82, 16, 6))
    s.append(latte(12, 124, 22, 88, 5.5))
    s.append(latte(96, 124, 86, 88, 5.5))
    s.append(latte(14, 92, 94, 92, 6))
    s.append(latte(10, 74, 30, 74, 4.5))
    s.append(latte(78, 74, 98, 74, 4.5))
    s.append(latte(18, 112, 90, 112, 3.5, HOLZ_DUNKEL, False))
    # Brass screws where the bars meet.
    s.append(f'<g fill="#ffd66b" stroke="{TINTE}" stroke-width="0.8">' +
             "".join(f'<circle cx="{x}" cy="{y}" r="1.8"/>' for x, y in ((20, 92), (88, 92), (30, 16), (78, 16))) + "</g>")
    schreibe("h_stuhl", w, h, "\n".join(s), "A deck chair with a red and cream striped cloth.")


# --- drum -------------------------------------------------------------------------------

def tonne():
    w, h = 94, 125
    s = [T.weicher_schatten(48, 121, 44, 5)]
    koerper = "M10 18 Q10 14 14 14 L80 14 Q84 14 84 18 L86 112 Q86 119 47 120 Q8 119 8 112 Z"
    s.append(f'<path d="{koerper}" fill="url(#trommel)" stroke="{TINTE}" stroke-width="2.6" stroke-linejoin="round"/>')
    # Two rolled hoops, lit on top, shadowed below.
    for y in (46, 84):
        s.append(f'<path d="M9 {y} Q47 {y + 7} 85 {y}" fill="none" stroke="{TINTE}" stroke-width="6.2" stroke-linecap="round"/>'
                 f'<path d="M9 {y} Q47 {y + 7} 85 {y}" fill="none" stroke="#5a8a8e" stroke-width="3.6" stroke-linecap="round"/>'
                 f'<path d="M12 {y - 1} Q47 {y + 5.5} 82 {y - 1}" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.35"/>')
    # A stencilled anchor and rust.
    s.append(f'<g fill="none" stroke="#ffd66b" stroke-width="2.6" stroke-linecap="round" opacity="0.85">'
             '<circle cx="44" cy="56" r="3"/><path d="M44 59 V76 M37 64 H51 M34 70 Q36 78 44 78 Q52 78 54 70"/></g>')
    s.append('<path d="M66 92 q4 6 2 12 q-4 2 -6 -3 Z" fill="#8a4438" opacity="0.75"/>'
             '<path d="M22 26 q5 2 4 8 q-4 0 -5 -3 Z" fill="#8a4438" opacity="0.55"/>')
    s.append(glanz("M15 22 V108", 2.4, 0.4))
    # The lid seen slightly from above, with its bung.
    s.append(f'<ellipse cx="47" cy="15" rx="38" ry="7.5" fill="#5a8a8e" stroke="{TINTE}" stroke-width="2.6"/>'
             f'<ellipse cx="47" cy="15" rx="31" ry="5" fill="#355a62" opacity="0.7"/>'
             f'<ellipse cx="62" cy="14" rx="5" ry="2.2" fill="#24405a" stroke="{TINTE}" stroke-width="1.4"/>'
             + glanz("M14 13 Q30 8 50 8", 1.4, 0.5))
    schreibe("h_tonne", w, h, "\n".join(s), "A harbour drum, sea green with an anchor stencil.")


# --- surfboard --------------------------------------------------------------------------

def surfbrett():
    w, h = 68, 188
    s = [T.weicher_schatten(34, 184, 32, 4)]
    # The board stands on its tail in a wooden stand, leaning a little to the right.
    brett = "M34 4 Q52 24 52 80 Q52 150 40 172 L28 172 Q16 150 16 80 Q16 24 34 4 Z"
    s.append('<g transform="rotate(3 34 176)">')
    s.append(f'<clipPath id="clip_brett"><path d="{brett}"/></clipPath>')
    s.append(f'<path d="{brett}" fill="url(#brett)"/>')
    s.append('<g clip-path="url(#clip_brett)">'
             '<path d="M10 58 L60 44 L60 60 L10 74 Z" fill="#7fe0ff"/>'
             '<path d="M10 78 L60 64 L60 70 L10 84 Z" fill="#0a6282"/>'
             '<path d="M10 126 L60 112 L60 124 L10 138 Z" fill="#ff8a5a"/>'
             f'<path d="{brett}" fill="url(#rund)"/></g>')
    s.append(f'<path d="M34 8 V170" stroke="#b8b0c8" stroke-width="1.2" opacity="0.8"/>')
    s.append(f'<path d="{brett}" fill="none" stroke="{TINTE}" stroke-width="2.6" stroke-linejoin="round"/>')
    s.append(glanz("M30 12 Q20 30 20 80 Q20 130 28 158", 2, 0.6))
    # The leash hanging from the tail plug.
    s.append(f'<path d="M40 160 Q52 164 50 174 Q48 180 56 182" fill="none" stroke="{TINTE}" stroke-width="2.8" stroke-linecap="round"/>'
             '<path d="M40 160 Q52 164 50 174 Q48 180 56 182" fill="none" stroke="#ffd66b" stroke-width="1.4" stroke-linecap="round"/>')
    s.append('</g>')
    # The stand: a block with a slot.
    s.append(f'<path d="M14 170 L54 170 L58 184 L10 184 Z" fill="url(#holz)" stroke="{TINTE}" stroke-width="2.4" stroke-linejoin="round"/>'
             f'<path d="M14 170 L54 170 L58 184 L10 184 Z" fill="url(#wandlicht)"/>'
             + glanz("M16 172 H50", 1.2, 0.4))
    schreibe("h_surfbrett", w, h, "\n".join(s), "A surfboard with cyan and coral bands in a wooden stand.")


# --- potted palm ------------------------------------------------------------------------

def topf():
    w, h = 96, 100
    s = [T.weicher_schatten(48, 96, 34, 4)]
    # Fronds first, so the pot's rim lies over their stems.
    wedel = [
        ("M48 54 Q30 30 6 30 Q26 40 44 56", 0),
        ("M48 54 Q40 18 22 4 Q34 28 46 54", 0),
        ("M48 54 Q58 14 80 8 Q62 30 50 54", 1),
        ("M48 54 Q70 32 92 38 Q68 44 50 56", 1),
        ("M48 54 Q50 24 50 2 Q46 26 46 54", 0),
    ]
    for d, rechts in wedel:
        farbe = "#23675a" if rechts else "url(#blatt)"
        s.append(f'<path d="{d} Z" fill="{farbe}" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>')
    s.append(glanz("M44 50 Q30 32 12 31", 1.2, 0.4) + glanz("M46 50 Q40 22 26 8", 1.2, 0.4))
    # A terracotta pot with a rolled rim.
    s.append(f'<path d="M20 60 L76 60 L68 94 Q48 97 28 94 Z" fill="url(#ton)" stroke="{TINTE}" stroke-width="2.6" stroke-linejoin="round"/>')
    s.append(f'<rect x="14" y="50" width="68" height="14" rx="4" fill="#d87a56" stroke="{TINTE}" stroke-width="2.6"/>'
             '<rect x="14" y="50" width="68" height="14" rx="4" fill="url(#wandlicht)"/>'
             + glanz("M18 53 H60", 1.6, 0.5))
    s.append('<path d="M30 72 Q48 76 66 72" fill="none" stroke="#8a4438" stroke-width="2" stroke-linecap="round" opacity="0.6"/>')
    schreibe("h_topf", w, h, "\n".join(s), "A small palm in a terracotta pot.")


# --- beach umbrella ---------------------------------------------------------------------

def schirm():
    w, h = 148, 188
    s = [T.weicher_schatten(74, 184, 40, 4)]
    # Pole into a round concrete weight.
    s.append(latte(74, 30, 74, 172, 5, "#c9c4e0"))
    s.append(f'<path d="M50 172 Q50 164 74 164 Q98 164 98 172 L98 178 Q98 184 74 184 Q50 184 50 178 Z" fill="url(#beton)" stroke="{TINTE}" stroke-width="2.4"/>'
             + glanz("M54 170 Q60 166 74 166", 1.4, 0.5))
    # The canopy: a dome with a scalloped hem in cyan and white panels.
    kuppel = "M4 64 Q10 14 74 8 Q138 14 144 64 Z"
    s.append(f'<clipPath id="clip_kuppel"><path d="{kuppel}"/></clipPath>')
    # The dome bulges past the outer panels' straight seams: its sides take their colours.
    bahnen = ['<rect x="0" y="0" width="74" height="70" fill="#7fe0ff"/><rect x="74" y="0" width="74" height="70" fill="#f4f0ff"/>']
    for i in range(6):
        x0, x1 = 4 + i * 140 / 6, 4 + (i + 1) * 140 / 6
        farbe = "#7fe0ff" if i % 2 == 0 else "#f4f0ff"
        bahnen.append(f'<path d="M74 6 L{x0:.1f} 66 L{x1:.1f} 66 Z" fill="{farbe}"/>')
    s.append(f'<g clip-path="url(#clip_kuppel)">{"".join(bahnen)}<path d="{kuppel}" fill="url(#rund)"/></g>')
    saum = "M4 64 " + " ".join(
        f"Q{4 + (i + 0.5) * 140 / 6:.1f} 76 {4 + (i + 1) * 140 / 6:.1f} 64" for i in range(6))
    farben = []
    for i in range(6):
        x0 = 4 + i * 140 / 6
        farbe = "#4ab8d8" if i % 2 == 0 else "#c9c4e0"
        farben.append(f'<path d="M{x0:.1f} 64 Q{x0 + 140 / 12:.1f} 76 {x0 + 140 / 6:.1f} 64 Z" fill="{farbe}" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>')
    s.append("".join(farben))
    s.append(f'<path d="{kuppel}" fill="none" stroke="{TINTE}" stroke-width="2.6" stroke-linejoin="round"/>')
    s.append(f'<g clip-path="url(#clip_kuppel)" stroke="{TINTE}" stroke-width="1.2" opacity="0.5" fill="none">' +
             "".join(f'<path d="M74 6 L{4 + i * 140 / 6:.1f} 64"/>' for i in range(1, 6)) + "</g>")
    s.append(glanz("M12 56 Q18 22 66 12", 2.2, 0.55))
    s.append(f'<circle cx="74" cy="7" r="4" fill="#ffd66b" stroke="{TINTE}" stroke-width="1.6"/>')
    schreibe("h_schirm", w, h, "\n".join(s), "A beach umbrella in cyan and white on a concrete weight.")


# --- inflatable flamingo ----------------------------------------------------------------

def flamingo():
    w, h = 124, 156
    s = [T.weicher_schatten(62, 151, 58, 5)]
    # The ring seen from the front and a little above: the far half, the hole, the near half.
    s.append(f'<ellipse cx="62" cy="124" rx="58" ry="26" fill="url(#rosa)" stroke="{TINTE}" stroke-width="2.6"/>')
    s.append(f'<ellipse cx="62" cy="120" rx="28" ry="9" fill="#5a2e4e" stroke="{TINTE}" stroke-width="2"/>')
    s.append(f'<path d="M6 124 Q10 146 62 150 Q114 146 118 124 Q112 138 62 140 Q12 138 6 124 Z" fill="#d0507e" opacity="0.6"/>')
    s.append(glanz("M14 116 Q24 102 52 100", 3, 0.6) + glanz("M80 136 Q96 134 104 128", 1.6, 0.35))
    # Tail feathers at the back right.
    s.append(f'<path d="M100 108 Q116 90 120 96 Q114 106 110 118 Z" fill="#ff9abd" stroke="{TINTE}" stroke-width="2.2" stroke-linejoin="round"/>')
    # The neck in an S from the front of the ring up to the head, and the head with its bill.
    hals = "M34 112 Q20 84 34 62 Q48 40 36 24"
    s.append(f'<path d="{hals}" fill="none" stroke="{TINTE}" stroke-width="17" stroke-linecap="round"/>'
             f'<path d="{hals}" fill="none" stroke="url(#rosa)" stroke-width="12.4" stroke-linecap="round"/>'
             f'<path d="M30 108 Q17 84 30 62 Q43 42 32 26" fill="none" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round" opacity="0.5"/>')
    s.append(f'<circle cx="40" cy="20" r="13" fill="#ff8ab0" stroke="{TINTE}" stroke-width="2.6"/>')
    s.append(f'<path d="M50 16 Q64 18 68 30 Q66 36 60 32 Q56 26 50 28 Z" fill="#f4f0ff" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>'
             f'<path d="M62 26 Q68 28 68 30 Q66 36 60 32 Z" fill="#2a2858"/>')
    s.append(f'<circle cx="42" cy="16" r="3.2" fill="#ffffff" stroke="{TINTE}" stroke-width="1.2"/>'
             '<circle cx="42.8" cy="16.4" r="1.6" fill="#2a2858"/><circle cx="41.8" cy="15.2" r="0.7" fill="#ffffff"/>'
             '<circle cx="36" cy="24" r="3" fill="#ff5a8a" opacity="0.5"/>')
    s.append(glanz("M31 12 Q36 8 42 8", 1.8, 0.7))
    # A valve on the ring.
    s.append(f'<rect x="86" y="130" width="8" height="6" rx="2" fill="#f4f0ff" stroke="{TINTE}" stroke-width="1.2"/>')
    schreibe("h_flamingo", w, h, "\n".join(s), "An inflatable pink flamingo ring.")


# --- sandbag ----------------------------------------------------------------------------

def sandsack():
    w, h = 62, 78
    s = [T.weicher_schatten(31, 74, 29, 4)]
    # A plump sack, as wide at its shoulders as at its foot, the top gathered and tied.
    sack = ("M10 22 Q4 22 5 30 Q2 50 6 64 Q8 73 31 73 Q54 73 56 64 Q60 50 57 30 Q58 22 52 22 "
            "Q44 25 31 24 Q18 25 10 22 Z")
    s.append(f'<path d="{sack}" fill="url(#jute)" stroke="{TINTE}" stroke-width="2.4" stroke-linejoin="round"/>')
    s.append(f'<clipPath id="clip_sack"><path d="{sack}"/></clipPath>')
    # A faint weave both ways, so it reads as cloth and not as a basket.
    gewebe = ("".join(f'<path d="M0 {y} Q31 {y + 3} 62 {y}"/>' for y in range(26, 74, 3)) +
              "".join(f'<path d="M{x} 20 Q{x + (x - 31) * 0.15:.1f} 48 {x} 76"/>' for x in range(6, 58, 3)))
    s.append(f'<g clip-path="url(#clip_sack)"><g fill="none" stroke="#7a5a3e" stroke-width="0.5" opacity="0.3">{gewebe}</g>'
             # a printed red band round its middle, the mark of the harbour's flood store
             '<path d="M0 44 Q31 49 62 44 L62 52 Q31 57 0 52 Z" fill="#c8505a" opacity="0.85"/>'
             f'<path d="{sack}" fill="url(#rund)"/></g>')
    # The stitched side seams.
    s.append(f'<g fill="none" stroke="#5a4034" stroke-width="1" stroke-dasharray="2.4 2" opacity="0.8">'
             '<path d="M9 30 Q6 50 10 66"/><path d="M53 30 Q56 50 52 66"/></g>')
    # The gathered neck: a frilled tuft above a rope.
    s.append(f'<path d="M24 24 Q22 14 14 8 Q20 4 26 9 Q30 2 36 9 Q42 4 48 8 Q40 14 38 24 Z" fill="#c8a678" '
             f'stroke="{TINTE}" stroke-width="2.2" stroke-linejoin="round"/>')
    s.append(f'<path d="M22 22 Q31 26 40 22" fill="none" stroke="{TINTE}" stroke-width="5" stroke-linecap="round"/>'
             '<path d="M22 22 Q31 26 40 22" fill="none" stroke="#e8d0a0" stroke-width="2.8" stroke-linecap="round"/>'
             f'<path d="M40 23 Q46 28 44 34" fill="none" stroke="{TINTE}" stroke-width="3.6" stroke-linecap="round"/>'
             '<path d="M40 23 Q46 28 44 34" fill="none" stroke="#e8d0a0" stroke-width="1.8" stroke-linecap="round"/>')
    s.append(glanz("M9 32 Q6 46 9 60", 2, 0.45) + glanz("M17 8 Q22 6 25 9", 1.2, 0.5))
    schreibe("h_sandsack", w, h, "\n".join(s), "A burlap sandbag with a red band, tied at the neck.")


if __name__ == "__main__":
    stuhl()
    tonne()
    surfbrett()
    topf()
    schirm()
    flamingo()
    sandsack()
