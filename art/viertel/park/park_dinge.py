#!/usr/bin/env python3
"""Writes the park run's sprites as SVG into art/viertel/park/sprites/: the five obstacles
(bench, log, puddle, goose, cone), the coin, the pull-up bar, the finish gate, the heart, the
small water bottle and the moon that stands over the scrolling park.

Every picture is drawn in the pixels it is shown at (its viewBox) and written at twice that
size (width and height), so outlines stay fine; the game draws them at half their file size.
Things that stand on the track have their ground line FUSS px above the bottom edge, and an
obstacle's top lies at its height above that line (bench 58, log 40, puddle 16, goose 62,
cone 40), since the game's hit boxes use those heights.
    python3 art/viertel/park/park_dinge.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HIER, "sprites")
TINTE = T.FIGUR
RAND = 1.6          # outline width in shown pixels
FUSS = 4            # ground line above the bottom edge


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


DEFS = """<defs>
  <radialGradient id="schatten">
    <stop offset="0" stop-color="#04061a" stop-opacity="0.42"/><stop offset="1" stop-color="#04061a" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="wandlicht" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.10"/><stop offset="1" stop-color="#0a1030" stop-opacity="0.22"/>
  </linearGradient>
  <linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#fff3c4"/><stop offset="0.45" stop-color="#ffd66b"/><stop offset="1" stop-color="#e0a030"/>
  </linearGradient>
  <radialGradient id="glanz" cx="0.35" cy="0.3" r="0.7">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="mondschein">
    <stop offset="0" stop-color="#fff8e0" stop-opacity="0.5"/><stop offset="0.35" stop-color="#fff3c4" stop-opacity="0.14"/>
    <stop offset="1" stop-color="#fff3c4" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="birne">
    <stop offset="0" stop-color="#fff3c4" stop-opacity="0.9"/><stop offset="0.3" stop-color="#ffd66b" stop-opacity="0.4"/>
    <stop offset="1" stop-color="#ffd66b" stop-opacity="0"/>
  </radialGradient>
</defs>"""


def schreibe(name, text, w, h, teile):
    T.schreibe(os.path.join(OUT, name + ".svg"),
               T.svg_zeilen(2 * w, 2 * h, DEFS, *teile, ansicht=(w, h), kopf=T.xml_kopf(text, "park_dinge.py")))


def form(d, farbe, breite=RAND, extra=""):
    return T.umriss(d, farbe, f(breite), TINTE, True, " " + extra)


def rechteck(x, y, w, h, farbe, r=1.5, breite=RAND):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="{farbe}" stroke="{TINTE}" '
            f'stroke-width="{f(breite)}"/>')


def boden_schatten(cx, boden, rx, ry=3.2):
    return f'<ellipse cx="{f(cx)}" cy="{f(boden)}" rx="{f(rx)}" ry="{f(ry)}" fill="url(#schatten)"/>'


def lichtkante(x1, y1, x2, y2, breite=1.2, deck=0.35):
    return (f'<path d="M{f(x1)},{f(y1)} L{f(x2)},{f(y2)}" stroke="#ffffff" stroke-opacity="{deck}" '
            f'stroke-width="{f(breite)}" stroke-linecap="round"/>')


# --- obstacles ---------------------------------------------------------------------------------

def bank():
    w, h = 96, 66
    g = h - FUSS
    holz, holz_dunkel, eisen = "#b07a48", "#8a5a34", "#3a3658"
    s = [boden_schatten(w / 2 + 4, g, 44)]
    # cast-iron legs and armrests, then the slats of backrest and seat
    for x in (14, w - 14):
        s.append(form(f"M{x - 4},{g} L{x - 2},{g - 22} L{x - 6},{g - 54} L{x - 1},{g - 56} L{x + 3},{g - 22} L{x + 5},{g} Z", eisen))
        s.append(form(f"M{x - 8},{g - 27} Q{x},{g - 34} {x + 8},{g - 27}", "none", 2.6))
    for i, y in enumerate((g - 56, g - 47, g - 38)):
        s.append(rechteck(6, y, w - 12, 7, holz if i % 2 == 0 else holz_dunkel, 2))
        s.append(lichtkante(9, y + 1.6, w - 10, y + 1.6, 1.1, 0.3))
    s.append(rechteck(3, g - 26, w - 6, 8, holz, 2.5))
    s.append(lichtkante(6, g - 24, w - 7, g - 24, 1.3, 0.35))
    s.append(rechteck(5, g - 19, w - 10, 4, holz_dunkel, 1.5))
    s.append(f'<rect x="6" y="{g - 56}" width="{w - 12}" height="41" fill="url(#wandlicht)"/>')
    # a screw head on each slat end
    for y in (g - 52.5, g - 43.5, g - 34.5, g - 22):
        for x in (12, w - 12):
            s.append(f'<circle cx="{x}" cy="{f(y)}" r="0.9" fill="{TINTE}"/>')
    schreibe("p_bank", "A park bench, 58 px tall, seen from the front.", w, h, s)


def stamm():
    w, h = 84, 48
    g = h - FUSS
    rinde, rinde_hell = "#6a4a3a", "#8a6248"
    s = [boden_schatten(w / 2 + 4, g, 38)]
    # the log lies across the path, its cut end toward the runner
    s.append(form(f"M22,{g - 38} H70 Q82,{g - 38} 82,{g - 19} Q82,{g} 70,{g} H22 Z", rinde))
    for y in (g - 30, g - 20, g - 10):
        s.append(f'<path d="M34,{y} q14,-3 30,0 t14,1" fill="none" stroke="#4a3028" stroke-width="1.3" stroke-linecap="round"/>')
    s.append(lichtkante(28, g - 35, 68, g - 35, 1.6, 0.3))
    # a little twig with two leaves
    s.append(form(f"M58,{g - 38} l4,-8", "none", 2.2))
    s.append(form(f"M62,{g - 46} q6,-3 9,2 q-6,3 -9,-2 Z", "#3a8a70", 1.2))
    s.append(form(f"M22,{g - 38} a18,19 0 1,0 0.1,0 Z", rinde_hell))
    s.append(f'<ellipse cx="22" cy="{g - 19}" rx="14" ry="15.5" fill="#e0b482" stroke="#b07a48" stroke-width="1.2"/>')
    for r in (10, 6, 2.5):
        s.append(f'<ellipse cx="22.5" cy="{g - 19}" rx="{r}" ry="{r * 1.1:.1f}" fill="none" stroke="#b07a48" stroke-width="1.1"/>')
    s.append(f'<path d="M12,{g - 28} q8,-6 16,-3" fill="none" stroke="#ffffff" stroke-opacity="0.4" stroke-width="1.4" '
             f'stroke-linecap="round"/>')
    schreibe("p_stamm", "A log across the path, its cut end showing its rings, 40 px tall.", w, h, s)


def pfuetze():
    w, h = 104, 28
    g = h - FUSS
    s = []
    # a flat pool on the track, 16 px from its near to its far edge
    s.append(f'<ellipse cx="{w / 2}" cy="{g - 6}" rx="{w / 2 - 2}" ry="{9.5}" fill="#5a2e2e" opacity="0.7"/>')
    s.append(form(f"M8,{g - 6} Q10,{g - 15} 32,{g - 15} Q52,{g - 17} 74,{g - 14} Q96,{g - 13} 96,{g - 6} "
                  f"Q94,{g + 2} 68,{g + 1} Q46,{g + 3} 26,{g + 1} Q6,{g} 8,{g - 6} Z", "#123a68"))
    s.append(f'<path d="M14,{g - 8} Q30,{g - 13} 52,{g - 12}" fill="none" stroke="#7fe0ff" stroke-width="1.4" opacity="0.7" '
             f'stroke-linecap="round"/>')
    s.append(f'<ellipse cx="64" cy="{g - 8}" rx="9" ry="3" fill="#fff3c4" opacity="0.55"/>')  # the moon in it
    for rx in (5, 10):
        s.append(f'<ellipse cx="36" cy="{g - 4}" rx="{rx}" ry="{rx * 0.3:.1f}" fill="none" stroke="#bff3ff" stroke-width="0.9" '
                 f'opacity="0.6"/>')
    s.append(form(f"M80,{g - 7} q5,-4 10,0 q-5,4 -10,0 Z", "#ffa53a", 1.0))  # a fallen leaf
    s.append(form(f"M36,{g - 16} q-2,-5 0,-7 q2,2 0,7 Z", "#bff3ff", 0.9))  # a drop splashing up
    schreibe("p_pfuetze", "A puddle on the track with the moon in it, 16 px from edge to edge.", w, h, s)


def gans():
    w, h = 72, 70
    g = h - FUSS
    weiss, grau, orange = "#f4f4ff", "#c9c4e0", "#ff9a3a"
    s = [boden_schatten(34, g, 26)]
    # orange legs mid-stride, then the body, the wing, the long neck and the head (facing right)
    s.append(form(f"M30,{g - 16} L26,{g - 2} h-5", "none", 2.4))
    s.append(f'<path d="M30,{g - 16} L26,{g - 2} h-5" fill="none" stroke="{orange}" stroke-width="1.6" stroke-linecap="round"/>')
    s.append(form(f"M38,{g - 16} L42,{g - 2} h6", "none", 2.4))
    s.append(f'<path d="M38,{g - 16} L42,{g - 2} h6" fill="none" stroke="{orange}" stroke-width="1.6" stroke-linecap="round"/>')
    s.append(form(f"M6,{g - 30} Q10,{g - 40} 26,{g - 38} L46,{g - 34} Q54,{g - 30} 52,{g - 22} "
                  f"Q48,{g - 12} 30,{g - 12} Q12,{g - 12} 8,{g - 22} L2,{g - 32} Z", weiss))
    s.append(form(f"M14,{g - 30} Q26,{g - 36} 40,{g - 28} Q32,{g - 20} 18,{g - 22} Z", grau, 1.2))
    s.append(f'<path d="M20,{g - 26} q8,-2 14,0 M22,{g - 23} q6,-1 10,0" fill="none" stroke="#a9a4c8" stroke-width="0.9"/>')
    s.append(form(f"M44,{g - 34} Q50,{g - 44} 48,{g - 52} Q46,{g - 60} 54,{g - 62} Q62,{g - 62} 62,{g - 56} "
                  f"L58,{g - 52} Q54,{g - 46} 54,{g - 36} Z", weiss))
    s.append(form(f"M61,{g - 59} L70,{g - 56} L61,{g - 53} Z", orange, 1.2))
    s.append(f'<circle cx="57" cy="{g - 58}" r="1.6" fill="{TINTE}"/><circle cx="56.5" cy="{g - 58.6}" r="0.5" fill="#ffffff"/>')
    s.append(f'<path d="M8,{g - 31} Q14,{g - 38} 26,{g - 37}" fill="none" stroke="#ffffff" stroke-width="1.6" opacity="0.8" '
             f'stroke-linecap="round"/>')
    s.append(f'<path d="M8,{g - 18} Q24,{g - 12} 46,{g - 20}" fill="none" stroke="#a9a4c8" stroke-width="1.4" opacity="0.7"/>')
    schreibe("p_gans", "A white goose walking, 62 px tall; the game mirrors it to face the runner.", w, h, s)


def huetchen():
    w, h = 48, 48
    g = h - FUSS
    orange, orange_dunkel = "#ff8a3a", "#d8622a"
    s = [boden_schatten(w / 2 + 3, g, 22)]
    s.append(form(f"M4,{g - 5} H44 V{g} H4 Z", orange_dunkel, RAND, 'rx="1.5"'))
    s.append(form(f"M21,{g - 40} H27 L37,{g - 5} H11 Z", orange))
    s.append(form(f"M17.2,{g - 27} H30.8 L33.1,{g - 19} H14.9 Z", "#f4f4ff", 1.0))
    s.append(form(f"M14.1,{g - 16} H33.9 L35.5,{g - 10.5} H12.5 Z", "#f4f4ff", 1.0))
    s.append(f'<path d="M27,{g - 40} L37,{g - 5} H30 L24,{g - 40} Z" fill="#0a1030" opacity="0.18"/>')
    s.append(lichtkante(20.5, g - 37, 13.5, g - 8, 1.4, 0.4))
    schreibe("p_huetchen", "A traffic cone with white bands, 40 px tall.", w, h, s)


# --- things to collect and the stations ----------------------------------------------------------

def muenze():
    w = h = 30
    c = w / 2
    s = [f'<circle cx="{c}" cy="{c}" r="14.5" fill="#ffd66b" opacity="0.35"/>',
         f'<circle cx="{c}" cy="{c}" r="12.5" fill="#c8862a" stroke="{TINTE}" stroke-width="{RAND}"/>',
         f'<circle cx="{c}" cy="{c}" r="10.2" fill="url(#gold)"/>',
         f'<circle cx="{c}" cy="{c}" r="8" fill="none" stroke="#c8862a" stroke-width="1"/>']
    # a little lantern struck into it, the city's mark
    s.append(f'<path d="M{c},{c - 6} l3,3 v5 h-6 v-5 Z M{c - 1.2},{c + 2} v3 h2.4 v-3" fill="#e0a030" stroke="#a86a20" '
             f'stroke-width="0.8" stroke-linejoin="round"/>')
    s.append(f'<circle cx="{c}" cy="{c}" r="10.2" fill="url(#glanz)"/>')
    s.append(f'<path d="M{c - 7},{c - 5} q3,-4 8,-4.5" fill="none" stroke="#ffffff" stroke-width="1.4" opacity="0.8" stroke-linecap="round"/>')
    schreibe("p_muenze", "A gold coin with a lantern struck into it.", w, h, s)


def reck():
    w, h = 132, 162
    g = h - FUSS
    stange = g - 150
    metall, metall_dunkel = "#5a5a8e", "#3a3a66"
    s = [boden_schatten(w / 2 + 5, g, 60, 4)]
    for x in (12, w - 12):
        s.append(rechteck(x - 9, g - 6, 18, 8, "#6a6a98", 2))  # concrete footing
        s.append(rechteck(x - 4, stange - 4, 8, g - stange - 2, metall, 3))
        s.append(f'<rect x="{x - 4}" y="{stange - 4}" width="8" height="{g - stange - 2}" rx="3" fill="url(#wandlicht)"/>')
        s.append(lichtkante(x - 2, stange + 2, x - 2, g - 10, 1.4, 0.35))
        s.append(f'<circle cx="{x}" cy="{stange - 4}" r="5" fill="{metall_dunkel}" stroke="{TINTE}" stroke-width="{RAND}"/>')
    # the bar itself, polished where hands hold it
    s.append(rechteck(8, stange - 2.5, w - 16, 5, "#c9c4e0", 2.5))
    s.append(lichtkante(12, stange - 1.4, w - 12, stange - 1.4, 1.2, 0.7))
    for x in (w / 2 - 14, w / 2 + 14):
        s.append(f'<rect x="{f(x - 6)}" y="{stange - 2.5}" width="12" height="5" rx="2" fill="#ffffff" opacity="0.35"/>')
    # a small plate on the left post: a figure doing a pull-up
    s.append(rechteck(3, g - 92, 18, 20, "#8fe07f", 2, 1.2))
    s.append(f'<path d="M7,{g - 88} h10 M12,{g - 88} v4 M12,{g - 84} m0,1.5 v5 l-2,4 M12,{g - 78} l2,4" fill="none" '
             f'stroke="{TINTE}" stroke-width="1.1" stroke-linecap="round"/>')
    s.append(f'<circle cx="12" cy="{g - 84}" r="1.7" fill="{TINTE}"/>')
    schreibe("p_reck", "A pull-up bar in the park, the bar 150 px above the ground.", w, h, s)


def ziel():
    w, h = 184, 272
    g = h - FUSS
    oben = 20
    s = [boden_schatten(w / 2 + 6, g, 86, 5)]
    # the checkered line across the lane and the gate's two posts
    felder = []
    for reihe in range(2):
        for i in range(10):
            if (i + reihe) % 2 == 0:
                felder.append(f'<rect x="{62 + i * 6}" y="{g - 8 + reihe * 5}" width="6" height="5"/>')
    s.append(f'<path d="M62,{g - 8} h60 v10 h-60 Z" fill="#f4f4ff" stroke="{TINTE}" stroke-width="1.2"/>')
    s.append(f'<g fill="#2a2858">{"".join(felder)}</g>')
    for x in (14, w - 14):
        s.append(rechteck(x - 6, oben + 30, 12, g - oben - 30, "#e8e4f4", 3))
        s.append(f'<rect x="{x - 6}" y="{oben + 30}" width="12" height="{g - oben - 30}" rx="3" fill="url(#wandlicht)"/>')
        for y in range(oben + 60, g - 10, 34):
            s.append(f'<rect x="{x - 6}" y="{y}" width="12" height="12" fill="#ff8a8a" stroke="{TINTE}" stroke-width="1"/>')
        s.append(lichtkante(x - 3.5, oben + 36, x - 3.5, g - 8, 1.4, 0.4))
    # the checkered banner between them, slightly sagging
    s.append(form(f"M6,{oben + 2} Q{w / 2},{oben + 10} {w - 6},{oben + 2} V{oben + 38} Q{w / 2},{oben + 46} 6,{oben + 38} Z",
                  "#f4f4ff", 2))
    felder = []
    n = 14
    for reihe in range(3):
        for i in range(n):
            if (i + reihe) % 2:
                continue
            x0 = 6 + i * (w - 12) / n
            x1 = x0 + (w - 12) / n
            def durch(x):
                return 8 * (1 - ((x - w / 2) / (w / 2 - 6)) ** 2)
            y0 = oben + 2 + reihe * 12
            felder.append(f'<path d="M{f(x0)},{f(y0 + durch(x0))} L{f(x1)},{f(y0 + durch(x1))} L{f(x1)},{f(y0 + 12 + durch(x1))} '
                          f'L{f(x0)},{f(y0 + 12 + durch(x0))} Z"/>')
    s.append(f'<g fill="#2a2858">{"".join(felder)}</g>')
    s.append(f'<path d="M8,{oben + 5} Q{w / 2},{oben + 13} {w - 8},{oben + 5}" fill="none" stroke="#ffffff" stroke-width="1.6" '
             f'opacity="0.4"/>')
    # lamps on top of the posts and small pennants between
    for x in (14, w - 14):
        s.append(f'<circle cx="{x}" cy="{oben - 2}" r="22" fill="url(#birne)"/>')
        s.append(f'<circle cx="{x}" cy="{oben - 2}" r="6" fill="#ffd66b" stroke="{TINTE}" stroke-width="{RAND}"/>')
        s.append(f'<circle cx="{x}" cy="{oben - 2}" r="3" fill="#fff3c4"/>')
    for i, farbe in enumerate(["#8fe07f", "#ffd66b", "#7fe0ff", "#ff8a8a", "#c9a8ff", "#8fe07f"]):
        x = 34 + i * 23
        y = oben + 44 + 7 * (1 - ((x - w / 2) / (w / 2)) ** 2)
        s.append(form(f"M{f(x - 7)},{f(y)} h14 l-7,12 Z", farbe, 1.2))
    schreibe("p_ziel", "The finish gate with a checkered banner and the line on the ground.", w, h, s)


def herz():
    w, h = 30, 28
    s = [form("M15,25 C4,17 2,11 3.5,7.5 C5.5,2.5 12,2 15,7 C18,2 24.5,2.5 26.5,7.5 C28,11 26,17 15,25 Z", "#ff5a6a", RAND),
         '<path d="M7,8.5 q2,-3.5 5.5,-2" fill="none" stroke="#ffffff" stroke-width="1.8" opacity="0.7" stroke-linecap="round"/>',
         '<path d="M15,23 C22,17 25,13 25,9" fill="none" stroke="#b02a44" stroke-width="1.4" opacity="0.5" stroke-linecap="round"/>']
    schreibe("p_herz", "A heart, one of the runner's three.", w, h, s)


def flasche():
    w, h = 24, 42
    s = [boden_schatten(13, h - 2.5, 9, 2)]
    s.append(rechteck(8.5, 2, 7, 5, "#3a8ad0", 1.5, 1.3))  # cap
    s.append(form("M9,7 h6 v3 q5,2 5,7 V36 q0,3 -3,3 H7 q-3,0 -3,-3 V17 q0,-5 5,-7 Z", "#bff3ff", 1.3))
    s.append('<path d="M4.6,20 H19.4 V36 q0,2.4 -2.4,2.4 H7 q-2.4,0 -2.4,-2.4 Z" fill="#7fe0ff" opacity="0.7"/>')
    s.append(rechteck(4.6, 24, 14.8, 8, "#8fe07f", 0.5, 1.0))
    s.append('<path d="M8,28 q4,-3 8,0" fill="none" stroke="#2a2858" stroke-width="1" stroke-linecap="round"/>')
    s.append('<path d="M7,14 V35" stroke="#ffffff" stroke-width="1.6" opacity="0.6" stroke-linecap="round"/>')
    schreibe("p_flasche_klein", "A small water bottle.", w, h, s)


def mond():
    w = h = 140
    c = w / 2
    s = [f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#mondschein)"/>',
         f'<circle cx="{c}" cy="{c}" r="24" fill="#fff3c4"/>',
         f'<circle cx="{c - 8}" cy="{c - 6}" r="5" fill="#e8dcb0" opacity="0.7"/>',
         f'<circle cx="{c + 9}" cy="{c + 8}" r="3.5" fill="#e8dcb0" opacity="0.6"/>',
         f'<circle cx="{c + 6}" cy="{c - 10}" r="2.5" fill="#e8dcb0" opacity="0.5"/>']
    schreibe("p_mond", "The moon over the park with its soft glow.", w, h, s)


def main():
    os.makedirs(OUT, exist_ok=True)
    for zeichne in (bank, stamm, pfuetze, gans, huetchen, muenze, reck, ziel, herz, flasche, mond):
        zeichne()


if __name__ == "__main__":
    main()
