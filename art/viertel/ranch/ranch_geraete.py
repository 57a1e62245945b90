#!/usr/bin/env python3
"""Writes the ranch's gear into sprites/: huhn_nest.svg (a straw nest in a wooden box; the game
lays the eggs into its hollow), trog_voll.svg and trog_leer.svg (the feed trough full of hay, and
bare), futterautomat.svg (a feed hopper on legs with its chute, a control box and an antenna;
the game lights its status lamp). Each stands on a soft shadow at its bottom; the game draws
them by their bottom centre. Drawn at twice the shipped size (the viewBox).
Run it from anywhere; art/render.sh turns the SVGs into the PNGs the game loads.
"""
import random

import sys
sys.dont_write_bytecode = True  # leave no cache folder beside the sources
from ranch_sprite import SCHATTEN_DEF, schreibe_sprite

TINTE = "#10142e"   # scene ink: these are part of the place, not figures

DEFS = (SCHATTEN_DEF +
        '<linearGradient id="wandlicht" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ffffff" stop-opacity="0.14"/>'
        '<stop offset="1" stop-color="#0a1030" stop-opacity="0.26"/></linearGradient>'
        '<linearGradient id="holz" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9a7458"/>'
        '<stop offset="1" stop-color="#6e5040"/></linearGradient>'
        '<linearGradient id="heu" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f4d27a"/>'
        '<stop offset="1" stop-color="#c8963e"/></linearGradient>'
        '<linearGradient id="blech" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#b8c4dc"/>'
        '<stop offset="0.45" stop-color="#8e9cbc"/><stop offset="1" stop-color="#5e6a8e"/></linearGradient>')


def svg(name, breite, hoehe, teile, kommentar):
    schreibe_sprite(name, breite, hoehe, teile, kommentar, "ranch_geraete.py", DEFS)


def halme(zufall, x0, x1, y0, y1, n, farben, breite=2.2, laenge=(8, 18)):
    """Loose straws: short strokes at random angles, for hay and the nest's rim."""
    s = []
    for _ in range(n):
        x, y = zufall.uniform(x0, x1), zufall.uniform(y0, y1)
        l = zufall.uniform(*laenge)
        dx = zufall.uniform(-1, 1) * l
        dy = zufall.uniform(-0.5, 0.3) * l
        s.append(f'<path d="M{x:.1f} {y:.1f} l{dx:.1f} {dy:.1f}" stroke="{zufall.choice(farben)}"/>')
    return f'<g stroke-width="{breite}" stroke-linecap="round" fill="none">' + "".join(s) + "</g>"


def nest():
    # 240 x 160 in the viewBox; the hollow's middle lies at (120, 72), where the game lays the eggs.
    z = random.Random(3)
    t = ['<ellipse cx="124" cy="150" rx="112" ry="9" fill="url(#schatten)"/>']
    # The box: front planks with the moon on their left edge, a darker inside at the back.
    t.append(f'<path d="M30 70 L210 70 L204 146 L36 146 Z" fill="url(#holz)" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>')
    t.append(f'<path d="M30 70 L210 70 L204 146 L36 146 Z" fill="url(#wandlicht)"/>')
    for y in (96, 122):
        t.append(f'<path d="M33 {y} H207" stroke="{TINTE}" stroke-width="2.5" opacity="0.7"/>'
                 f'<path d="M34 {y + 3} H206" stroke="#ffffff" stroke-width="1.5" opacity="0.18"/>')
    t.append(f'<g fill="#4a3a3a" stroke="{TINTE}" stroke-width="1.5">' +
             "".join(f'<circle cx="{x}" cy="{y}" r="3"/>' for x in (46, 194) for y in (84, 110, 134)) + "</g>")
    t.append(f'<rect x="24" y="62" width="192" height="14" rx="5" fill="#a88060" stroke="{TINTE}" stroke-width="3.5"/>'
             '<rect x="28" y="64" width="120" height="3" rx="1.5" fill="#ffffff" opacity="0.3"/>')
    # Straw heaped over the rim, a hollow in the middle.
    t.append(f'<path d="M26 66 Q40 30 90 34 Q120 22 150 34 Q204 30 214 66 Q170 56 120 58 Q70 56 26 66 Z" fill="url(#heu)" '
             f'stroke="{TINTE}" stroke-width="3.5" stroke-linejoin="round"/>')
    t.append('<ellipse cx="120" cy="60" rx="66" ry="14" fill="#8a6430" opacity="0.75"/>')
    t.append(halme(z, 30, 210, 36, 66, 70, ["#ffe6a0", "#e8b850", "#b8863a"]))
    t.append(halme(z, 20, 220, 60, 80, 26, ["#f4d27a", "#c8963e"], 2.4, (10, 22)))
    t.append('<path d="M46 44 Q70 32 96 36" fill="none" stroke="#fff3c4" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')
    svg("huhn_nest", 120, 80, t, "A straw nest in a wooden box; its hollow's middle at (60, 30) of 120 x 80.")


def trog(voll):
    # 340 x 160 in the viewBox: a V-shaped wooden trough on two cross legs.
    z = random.Random(5 if voll else 6)
    t = ['<ellipse cx="172" cy="150" rx="160" ry="10" fill="url(#schatten)"/>']
    for x in (70, 270):  # cross legs
        t.append(f'<path d="M{x - 34} 150 L{x + 26} 84 M{x + 34} 150 L{x - 26} 84" stroke="{TINTE}" stroke-width="15" stroke-linecap="round"/>'
                 f'<path d="M{x - 34} 150 L{x + 26} 84 M{x + 34} 150 L{x - 26} 84" stroke="#7a5a46" stroke-width="9" stroke-linecap="round"/>')
    # Back wall seen over the front, then the inside.
    t.append(f'<path d="M22 56 L318 56 L300 70 L40 70 Z" fill="#5a4034" stroke="{TINTE}" stroke-width="3.5" stroke-linejoin="round"/>')
    if voll:
        t.append(f'<path d="M30 62 Q60 22 110 32 Q150 10 190 28 Q240 14 276 32 Q312 30 312 62 Z" fill="url(#heu)" '
                 f'stroke="{TINTE}" stroke-width="3.5" stroke-linejoin="round"/>')
        t.append(halme(z, 36, 304, 24, 62, 110, ["#ffe6a0", "#e8b850", "#b8863a", "#d8a848"]))
        # Grain spilled over the heap.
        t.append('<g fill="#ffe6a0">' + "".join(f'<ellipse cx="{z.uniform(60, 290):.0f}" cy="{z.uniform(34, 58):.0f}" rx="2.6" ry="1.8"/>'
                                                for _ in range(30)) + "</g>")
    else:
        t.append('<path d="M34 60 L306 60 L296 68 L44 68 Z" fill="#2e2230"/>')
        t.append('<g fill="#c8963e" opacity="0.8">' + "".join(f'<ellipse cx="{z.uniform(60, 280):.0f}" cy="{z.uniform(62, 67):.0f}" rx="2.4" ry="1.5"/>'
                                                             for _ in range(8)) + "</g>")
    # Front board in two planks with nails, lit on the left.
    t.append(f'<path d="M18 58 L322 58 L298 122 L42 122 Z" fill="url(#holz)" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>'
             f'<path d="M18 58 L322 58 L298 122 L42 122 Z" fill="url(#wandlicht)"/>'
             f'<path d="M30 90 H310" stroke="{TINTE}" stroke-width="2.5" opacity="0.7"/>'
             '<path d="M32 93 H308" stroke="#ffffff" stroke-width="1.5" opacity="0.16"/>'
             '<path d="M24 62 H200" stroke="#ffffff" stroke-width="3" opacity="0.3" stroke-linecap="round"/>')
    t.append(f'<g fill="#4a3a3a" stroke="{TINTE}" stroke-width="1.5">' +
             "".join(f'<circle cx="{x}" cy="{y}" r="3.2"/>' for x in (40, 300) for y in (72, 106)) + "</g>")
    if not voll:
        # A few straws left on the rim.
        t.append(halme(z, 60, 280, 54, 60, 8, ["#c8963e", "#a8763a"]))
    name = "trog_voll" if voll else "trog_leer"
    was = "full of hay and grain" if voll else "empty"
    svg(name, 170, 80, t, f"The feed trough on two cross legs, {was}.")


def automat():
    # 180 x 320 in the viewBox: a sheet-metal hopper on four legs, its chute pointing down-left
    # into the trough, a control box with the antenna on its lid. The game lights the lamp at
    # (132, 120) of the viewBox, that is (66, 60) of the shipped 90 x 160.
    t = ['<ellipse cx="96" cy="310" rx="80" ry="8" fill="url(#schatten)"/>']
    for x0, x1, farbe in ((50, 40, "#4a5270"), (136, 146, "#4a5270"), (66, 60, "#6a7494"), (120, 128, "#6a7494")):
        t.append(f'<path d="M{x0} 210 L{x1} 306" stroke="{TINTE}" stroke-width="11" stroke-linecap="round"/>'
                 f'<path d="M{x0} 210 L{x1} 306" stroke="{farbe}" stroke-width="6" stroke-linecap="round"/>')
    t.append(f'<path d="M48 262 H140" stroke="{TINTE}" stroke-width="8" stroke-linecap="round"/>'
             '<path d="M48 262 H140" stroke="#5a6484" stroke-width="4" stroke-linecap="round"/>')
    # The chute, out of the cone's tip towards the trough on the left.
    t.append(f'<path d="M82 236 L20 286 L8 276 L70 222 Z" fill="url(#blech)" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>'
             '<path d="M22 280 l10 4 M14 272 l10 6" stroke="#ffe6a0" stroke-width="3" stroke-linecap="round"/>')
    # Hopper: a drum with rivets over a cone.
    t.append(f'<path d="M30 150 L156 150 L100 236 L86 236 Z" fill="url(#blech)" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>'
             f'<path d="M30 150 L156 150 L100 236 L86 236 Z" fill="url(#wandlicht)"/>')
    t.append(f'<rect x="28" y="56" width="130" height="98" rx="8" fill="url(#blech)" stroke="{TINTE}" stroke-width="4"/>'
             '<path d="M36 64 V146" stroke="#ffffff" stroke-width="4" opacity="0.35" stroke-linecap="round"/>')
    for y in (88, 122):
        t.append(f'<path d="M30 {y} H156" stroke="{TINTE}" stroke-width="2.5" opacity="0.6"/>'
                 f'<g fill="#dfe6f4" stroke="{TINTE}" stroke-width="1">' +
                 "".join(f'<circle cx="{x}" cy="{y - 5}" r="2.2"/>' for x in (42, 70, 98, 126, 148)) + "</g>")
    # A label with a sack of feed on it.
    t.append(f'<rect x="48" y="94" width="54" height="24" rx="4" fill="#ffd66b" stroke="{TINTE}" stroke-width="2.5"/>'
             f'<path d="M64 114 Q62 102 70 100 L74 98 L78 100 Q86 102 84 114 Z" fill="#c8963e" stroke="{TINTE}" stroke-width="2"/>'
             f'<path d="M70 99 L78 99" stroke="{TINTE}" stroke-width="2"/>')
    # The lid and the control box with its antenna.
    t.append(f'<path d="M22 58 Q92 22 164 58 Z" fill="#6a7494" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>'
             '<path d="M40 52 Q80 34 110 36" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.35" stroke-linecap="round"/>'
             f'<rect x="84" y="26" width="18" height="8" rx="3" fill="#4a5270" stroke="{TINTE}" stroke-width="2.5"/>')
    t.append(f'<rect x="112" y="100" width="40" height="44" rx="6" fill="#3a4266" stroke="{TINTE}" stroke-width="3.5"/>'
             f'<circle cx="132" cy="120" r="7" fill="#1e3a2a" stroke="{TINTE}" stroke-width="2.5"/>'
             '<rect x="118" y="132" width="28" height="5" rx="2.5" fill="#7fe0ff" opacity="0.6"/>')
    t.append(f'<path d="M146 102 L160 8" stroke="{TINTE}" stroke-width="7" stroke-linecap="round"/>'
             '<path d="M146 102 L160 8" stroke="#c8d0e4" stroke-width="3" stroke-linecap="round"/>'
             f'<circle cx="160" cy="8" r="6" fill="#ff8a8a" stroke="{TINTE}" stroke-width="2.5"/>')
    svg("futterautomat", 90, 160, t, "The feed automaton: hopper on legs, chute to the left, radio box and antenna; "
        "its lamp at (66, 60) of 90 x 160.")


def main():
    nest()
    trog(True)
    trog(False)
    automat()


if __name__ == "__main__":
    main()
