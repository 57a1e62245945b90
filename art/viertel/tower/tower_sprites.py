#!/usr/bin/env python3
"""Writes the control tower's sprites into sprites/: the four aircraft seen from above with the
nose to the right (the game turns them to their heading and draws their shadow itself) and the
fuel warning.

  flug_propeller.svg  140 x 140  white single-engine plane with orange tips
  flug_zweimot.svg    168 x 168  white twin with cyan cowls and a T-tail
  flug_wasser.svg     140 x 140  yellow high-wing seaplane on two floats
  flug_heli.svg       140 x 140  red helicopter under its turning rotor
  flug_warnung.svg    200 x 200  a warning triangle, drawn by the game at 12 %

Every aircraft carries its navigation lights: red on the left wing tip (up, with the nose to
the right), green on the right, white at the tail. Bodies are lit along their spine, so a turned
sprite keeps a sensible light. Each picture is drawn at twice its shipped size (viewBox x2).
Run it from anywhere; art/render.sh renders the SVGs.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))
TINTE = T.FIGUR
STRICH = 5
WEISS, WEISS_SCHATTEN = "#f4f0ff", "#b9b2d8"


def svg(name, w, h, inhalt, defs=""):
    T.schreibe(os.path.join(HIER, "sprites", name + ".svg"),
               T.svg_zeilen(w, h, f"<defs>{LICHTER}{defs}</defs>\n" + inhalt, ansicht=(2 * w, 2 * h)))


def radial(id_, innen, aussen):
    return (f'<radialGradient id="{id_}"><stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/>'
            f'<stop offset="0.25" stop-color="{innen}" stop-opacity="0.6"/><stop offset="1" stop-color="{aussen}" stop-opacity="0"/></radialGradient>')


LICHTER = radial("rot", "#ff8a8a", "#ff8a8a") + radial("gruen", "#8aff9a", "#8aff9a") + radial("weiss", "#e8fbff", "#e8fbff")


def ruecken(id_, hell, dunkel):
    # Across the body: dark edges, bright spine.
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{dunkel}"/><stop offset="0.35" stop-color="{hell}"/>'
            f'<stop offset="0.55" stop-color="{hell}"/><stop offset="1" stop-color="{dunkel}"/></linearGradient>')


def fluegel_verlauf(id_, hell, dunkel):
    # Along the wing: bright at the leading edge (right), darker at the trailing edge.
    return (f'<linearGradient id="{id_}" x1="1" y1="0" x2="0" y2="0">'
            f'<stop offset="0" stop-color="{hell}"/><stop offset="0.5" stop-color="{hell}"/><stop offset="1" stop-color="{dunkel}"/></linearGradient>')


GLAS = ('<linearGradient id="glas" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#e8fbff"/>'
        '<stop offset="0.45" stop-color="#7fe0ff"/><stop offset="1" stop-color="#2a6a9a"/></linearGradient>')


def umriss(d, fill, breite=STRICH, extra=""):
    return T.umriss(d, fill, breite, TINTE, False, " " + extra)


def positionslichter(x_spitze, y_oben, y_unten, x_heck, y_mitte):
    return (f'<circle cx="{x_spitze}" cy="{y_oben}" r="16" fill="url(#rot)"/><circle cx="{x_spitze}" cy="{y_oben}" r="4.5" fill="#ff6b6b" stroke="{TINTE}" stroke-width="1.5"/>'
            f'<circle cx="{x_spitze}" cy="{y_unten}" r="16" fill="url(#gruen)"/><circle cx="{x_spitze}" cy="{y_unten}" r="4.5" fill="#6aff8a" stroke="{TINTE}" stroke-width="1.5"/>'
            f'<circle cx="{x_heck}" cy="{y_mitte}" r="12" fill="url(#weiss)"/><circle cx="{x_heck}" cy="{y_mitte}" r="3.5" fill="#ffffff"/>')


def propeller_scheibe(x, y, halb):
    # A turning propeller: a faint disc, two blurred blades and the spinner.
    return (f'<ellipse cx="{x}" cy="{y}" rx="7" ry="{halb}" fill="#e8fbff" opacity="0.22" stroke="#e8fbff" stroke-opacity="0.35" stroke-width="2"/>'
            f'<path d="M{x} {y - halb + 6} L{x} {y + halb - 6}" stroke="{TINTE}" stroke-width="5" opacity="0.35" stroke-linecap="round"/>'
            f'<path d="M{x - 3} {y - halb * 0.7:.0f} L{x + 3} {y + halb * 0.7:.0f}" stroke="#ffffff" stroke-width="2" opacity="0.35"/>'
            f'<path d="M{x - 14} {y - 9} Q{x + 6} {y - 6} {x + 8} {y} Q{x + 6} {y + 6} {x - 14} {y + 9} Z" fill="#a9a4d8" stroke="{TINTE}" stroke-width="3"/>')


def rumpf(x_heck, x_nase, y, halb, heck_halb):
    # A fuselage from the tail (left) to a rounded nose (right), widest a third from the nose.
    breit = x_nase - (x_nase - x_heck) * 0.3
    return (f'M{x_heck} {y - heck_halb} Q{(x_heck + breit) / 2:.0f} {y - halb} {breit:.0f} {y - halb} '
            f'Q{x_nase - 6} {y - halb} {x_nase} {y} Q{x_nase - 6} {y + halb} {breit:.0f} {y + halb} '
            f'Q{(x_heck + breit) / 2:.0f} {y + halb} {x_heck} {y + heck_halb} Q{x_heck - 6} {y} {x_heck} {y - heck_halb} Z')


def fluegel(x_vorn, x_hinten, y_oben, y_unten, y_mitte, pfeil=10):
    # A straight wing with rounded tips, its trailing edge a little swept.
    r = 12
    return (f'M{x_vorn} {y_mitte} L{x_vorn - pfeil} {y_oben + r} Q{x_vorn - pfeil} {y_oben} {x_vorn - pfeil - r} {y_oben} '
            f'L{x_hinten + r} {y_oben} Q{x_hinten} {y_oben} {x_hinten} {y_oben + r} L{x_hinten + pfeil * 0.6:.0f} {y_mitte} '
            f'L{x_hinten} {y_unten - r} Q{x_hinten} {y_unten} {x_hinten + r} {y_unten} L{x_vorn - pfeil - r} {y_unten} '
            f'Q{x_vorn - pfeil} {y_unten} {x_vorn - pfeil} {y_unten - r} Z')


def propeller():
    m = 140
    s = []
    # Wing with orange tips, behind the body.
    s.append(umriss(fluegel(190, 140, 18, 262, m), "url(#fl_w)"))
    s.append(f'<path d="M{176} 22 L{146} 22 L{146} 46 L{178} 46 Z" fill="#ffa53a"/>'
             f'<path d="M{176} 258 L{146} 258 L{146} 234 L{178} 234 Z" fill="#ffa53a"/>')
    s.append(umriss(fluegel(190, 140, 18, 262, m), "none"))
    s.append('<path d="M174 40 L174 240" stroke="#ffffff" stroke-width="3" opacity="0.45"/>')
    s.append('<path d="M150 60 V110 M150 170 V220" stroke="#8a86a8" stroke-width="2" opacity="0.6"/>')
    # Tailplane.
    s.append(umriss(fluegel(66, 34, 88, 192, m, 6), "url(#fl_w)"))
    # Body, its orange cheat line and the fin along the tail.
    s.append(umriss(rumpf(30, 238, m, 22, 7), "url(#ruecken_w)"))
    s.append(f'<path d="M60 {m - 10} Q150 {m - 17} 220 {m - 13}" stroke="#ffa53a" stroke-width="4" fill="none" stroke-linecap="round"/>'
             f'<path d="M60 {m + 10} Q150 {m + 17} 220 {m + 13}" stroke="#ffa53a" stroke-width="4" fill="none" stroke-linecap="round"/>')
    s.append(umriss(f"M30 {m - 4} L78 {m - 3} L78 {m + 3} L30 {m + 4} Z", "#d8d2ee", 3))
    # Cockpit glass and the dark cowling.
    s.append(umriss(f"M166 {m - 14} Q190 {m - 18} 208 {m - 9} Q214 {m} 208 {m + 9} Q190 {m + 18} 166 {m + 14} Q160 {m} 166 {m - 14} Z", "url(#glas)", 4))
    s.append(f'<path d="M174 {m - 10} Q190 {m - 13} 202 {m - 6}" stroke="#ffffff" stroke-width="3" opacity="0.7" fill="none" stroke-linecap="round"/>')
    s.append(umriss(f"M222 {m - 14} Q236 {m - 12} 240 {m} Q236 {m + 12} 222 {m + 14} Z", "#6e6a98", 4))
    s.append(propeller_scheibe(246, m, 52))
    s.append(positionslichter(162, 22, 258, 26, m))
    svg("flug_propeller", 140, 140, "\n".join(s),
        ruecken("ruecken_w", WEISS, WEISS_SCHATTEN) + fluegel_verlauf("fl_w", WEISS, WEISS_SCHATTEN) + GLAS)


def zweimot():
    m = 168
    s = []
    s.append(umriss(fluegel(214, 156, 20, 316, m, 12), "url(#fl_w)"))
    s.append('<path d="M197 44 V292" stroke="#ffffff" stroke-width="3" opacity="0.45"/>')
    s.append(f'<path d="M162 40 H200 M162 296 H200" stroke="#8fd8ff" stroke-width="6" stroke-linecap="round"/>')
    # The two engines on the wing, each with its propeller.
    for y in (m - 74, m + 74):
        s.append(umriss(f"M150 {y - 12} Q220 {y - 16} 246 {y - 8} Q252 {y} 246 {y + 8} Q220 {y + 16} 150 {y + 12} Q142 {y} 150 {y - 12} Z", "url(#gondel)", 4))
        s.append(f'<path d="M170 {y - 7} Q214 {y - 10} 238 {y - 5}" stroke="#ffffff" stroke-width="2.5" opacity="0.55" fill="none"/>')
        s.append(f'<path d="M186 {y - 12} V{y + 12}" stroke="{TINTE}" stroke-width="2" opacity="0.5"/>')
        s.append(propeller_scheibe(256, y, 46))
    # T-tail: the tailplane on top of the fin.
    s.append(umriss(rumpf(22, 320, m, 26, 8), "url(#ruecken_w)"))
    s.append(f'<path d="M40 {m} H280" stroke="#8fd8ff" stroke-width="6" stroke-linecap="round" opacity="0.9"/>'
             f'<path d="M40 {m} H280" stroke="#3a7ab0" stroke-width="2" stroke-linecap="round" opacity="0.6"/>')
    s.append(umriss(fluegel(64, 26, 104, 232, m, 6), "url(#fl_w)"))
    s.append(f'<path d="M28 {m - 40} H50 M28 {m + 40} H50" stroke="#8fd8ff" stroke-width="5" stroke-linecap="round"/>')
    # The cockpit's windscreen at the nose.
    s.append(umriss(f"M270 {m - 16} Q296 {m - 18} 306 {m - 8} Q310 {m} 306 {m + 8} Q296 {m + 18} 270 {m + 16} Q276 {m} 270 {m - 16} Z", "url(#glas)", 4))
    s.append(f'<path d="M278 {m - 11} Q294 {m - 13} 302 {m - 5}" stroke="#ffffff" stroke-width="3" opacity="0.7" fill="none" stroke-linecap="round"/>')
    s.append(positionslichter(186, 24, 312, 18, m))
    svg("flug_zweimot", 168, 168, "\n".join(s),
        ruecken("ruecken_w", WEISS, WEISS_SCHATTEN) + fluegel_verlauf("fl_w", WEISS, WEISS_SCHATTEN)
        + ruecken("gondel", "#bff3ff", "#4e8ab8") + GLAS)


def wasser():
    m = 140
    s = []
    # The floats reach out ahead of and behind the high wing.
    for y in (m - 50, m + 50):
        s.append(umriss(f"M54 {y - 8} Q150 {y - 14} 232 {y - 8} Q250 {y} 232 {y + 8} Q150 {y + 14} 54 {y + 8} Q46 {y} 54 {y - 8} Z", "url(#schwimmer)", 4))
        s.append(f'<path d="M64 {y} H228" stroke="#ff6b6b" stroke-width="3" opacity="0.8"/>')
    s.append(umriss(fluegel(62, 38, 84, 196, m, 6), "url(#fl_g)"))
    s.append(umriss(rumpf(32, 236, m, 20, 7), "url(#ruecken_g)"))
    s.append(umriss(f"M198 {m - 13} Q216 {m - 12} 222 {m - 6} Q226 {m} 222 {m + 6} Q216 {m + 12} 198 {m + 13} Z", "url(#glas)", 4))
    # The high wing over the body, with red tips and struts to the floats.
    s.append(umriss(fluegel(186, 138, 14, 266, m, 8), "url(#fl_g)"))
    s.append('<path d="M170 18 H146 V44 H174 Z M170 262 H146 V236 H174 Z" fill="#ff6b6b"/>')
    s.append(umriss(fluegel(186, 138, 14, 266, m, 8), "none"))
    s.append('<path d="M173 36 V244" stroke="#fff3c4" stroke-width="3" opacity="0.6"/>')
    s.append(f'<path d="M160 {m - 26} V{m - 44} M160 {m + 26} V{m + 44}" stroke="{TINTE}" stroke-width="3" opacity="0.5"/>')
    s.append(umriss(f"M224 {m - 12} Q236 {m - 10} 240 {m} Q236 {m + 10} 224 {m + 12} Z", "#8a6a5a", 4))
    s.append(propeller_scheibe(246, m, 48))
    s.append(positionslichter(158, 18, 262, 28, m))
    svg("flug_wasser", 140, 140, "\n".join(s),
        ruecken("ruecken_g", "#ffe28a", "#e0a040") + fluegel_verlauf("fl_g", "#ffe28a", "#ffb84a")
        + ruecken("schwimmer", WEISS, WEISS_SCHATTEN) + GLAS)


def heli():
    m = 140
    s = []
    # Skids beside the body, the tail boom with its fin and tail rotor.
    for y in (m - 34, m + 34):
        s.append(f'<path d="M104 {y} H222 Q232 {y} 234 {y - (6 if y < m else -6)}" stroke="{TINTE}" stroke-width="9" fill="none" stroke-linecap="round"/>'
                 f'<path d="M104 {y} H222 Q232 {y} 234 {y - (6 if y < m else -6)}" stroke="#a9a4d8" stroke-width="4" fill="none" stroke-linecap="round"/>')
    s.append(umriss(f"M22 {m - 7} L112 {m - 10} L112 {m + 10} L22 {m + 7} Z", "url(#ruecken_r)"))
    s.append(umriss(f"M18 {m - 30} L34 {m - 30} L40 {m + 30} L22 {m + 30} Z", "#d84a5a", 4))
    s.append(f'<ellipse cx="28" cy="{m - 40}" rx="6" ry="24" fill="#e8fbff" opacity="0.25" stroke="#e8fbff" stroke-opacity="0.4" stroke-width="2"/>'
             f'<path d="M28 {m - 62} V{m - 18}" stroke="{TINTE}" stroke-width="4" opacity="0.4" stroke-linecap="round"/>')
    # The body: a rounded drop, nose right, with its white band and the big canopy.
    s.append(umriss(f"M96 {m - 30} Q150 {m - 40} 200 {m - 34} Q240 {m - 26} 242 {m} Q240 {m + 26} 200 {m + 34} "
                    f"Q150 {m + 40} 96 {m + 30} Q82 {m} 96 {m - 30} Z", "url(#ruecken_r)"))
    s.append(f'<path d="M120 {m - 35} Q124 {m} 120 {m + 35}" stroke="#f4f0ff" stroke-width="9" fill="none"/>')
    s.append(umriss(f"M190 {m - 30} Q230 {m - 26} 238 {m} Q230 {m + 26} 190 {m + 30} Q178 {m} 190 {m - 30} Z", "url(#glas)", 4))
    s.append(f'<path d="M198 {m - 22} Q224 {m - 18} 230 {m - 4}" stroke="#ffffff" stroke-width="4" opacity="0.7" fill="none" stroke-linecap="round"/>')
    # The rotor: a faint disc with four long blades, on a hub.
    s.append(f'<circle cx="150" cy="{m}" r="126" fill="#bff3ff" opacity="0.1" stroke="#e8fbff" stroke-opacity="0.35" stroke-width="3"/>'
             f'<circle cx="150" cy="{m}" r="90" fill="none" stroke="#e8fbff" stroke-opacity="0.15" stroke-width="2"/>')
    for winkel in (20, 110, 200, 290):
        s.append(f'<g transform="rotate({winkel} 150 {m})">'
                 f'<path d="M150 {m - 5} L270 {m - 6} Q276 {m} 270 {m + 6} L150 {m + 5} Z" fill="#3d4266" stroke="{TINTE}" stroke-width="3"/>'
                 f'<path d="M256 {m - 6} L270 {m - 6} Q276 {m} 270 {m + 6} L256 {m + 6} Z" fill="#ffd66b"/></g>')
    s.append(f'<circle cx="150" cy="{m}" r="13" fill="#8a86a8" stroke="{TINTE}" stroke-width="4"/><circle cx="146" cy="{m - 4}" r="4" fill="#ffffff" opacity="0.6"/>')
    s.append(f'<circle cx="16" cy="{m}" r="12" fill="url(#weiss)"/><circle cx="16" cy="{m}" r="3.5" fill="#ffffff"/>'
             f'<circle cx="100" cy="{m - 32}" r="14" fill="url(#rot)"/><circle cx="100" cy="{m - 32}" r="4" fill="#ff6b6b" stroke="{TINTE}" stroke-width="1.5"/>'
             f'<circle cx="100" cy="{m + 32}" r="14" fill="url(#gruen)"/><circle cx="100" cy="{m + 32}" r="4" fill="#6aff8a" stroke="{TINTE}" stroke-width="1.5"/>')
    svg("flug_heli", 140, 140, "\n".join(s), ruecken("ruecken_r", "#ff8a8a", "#c0405a") + GLAS)


def warnung():
    # A warning triangle: a red glow, a red rim, a yellow face and a dark exclamation mark; it is
    # drawn at a tenth of its size, so every part is bold.
    s = ['<circle cx="200" cy="220" r="190" fill="url(#warnglut)"/>',
         umriss("M200 44 Q214 44 222 58 L362 306 Q370 322 352 330 L48 330 Q30 322 38 306 L178 58 Q186 44 200 44 Z", "#ff6b6b", 16),
         umriss("M200 96 L318 300 L82 300 Z", "url(#warnflaeche)", 8),
         '<path d="M200 104 L100 280" stroke="#ffffff" stroke-width="10" opacity="0.35" stroke-linecap="round"/>',
         f'<path d="M200 150 V230" stroke="{TINTE}" stroke-width="30" stroke-linecap="round"/>',
         f'<circle cx="200" cy="272" r="17" fill="{TINTE}"/>']
    svg("flug_warnung", 200, 200, "\n".join(s),
        '<radialGradient id="warnglut"><stop offset="0" stop-color="#ff8a8a" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="#ff8a8a" stop-opacity="0"/></radialGradient>'
        '<linearGradient id="warnflaeche" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff3c4"/>'
        '<stop offset="0.4" stop-color="#ffd66b"/><stop offset="1" stop-color="#ffa53a"/></linearGradient>')


def main():
    propeller()
    zweimot()
    wasser()
    heli()
    warnung()


if __name__ == "__main__":
    main()
