#!/usr/bin/env python3
"""Writes the beach's sprites into sprites/: the six pieces of litter, the nest in its three
stages, the hatchling's four crawl frames, the crab, the beach lamp with a white and an amber
glass, and the white light cone and ground glow the game tints per lamp colour.

Small sprites are drawn at twice their pixel size (the viewBox is twice the width and height);
outlines are the figures' ink. The moon is upper left: highlights up and left, shadows down
and right. Run it from anywhere; art/render.sh renders the SVGs to bilder/sprites/.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

TINTE = T.FIGUR
ORDNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprites")


def schreibe(name, w, h, inhalt, defs="", doppelt=True):
    ansicht = (w * 2, h * 2) if doppelt else (w, h)
    zeilen = ([f"<defs>{defs}</defs>\n" + inhalt] if defs else [inhalt])
    T.schreibe(os.path.join(ORDNER, name + ".svg"), T.svg_zeilen(w, h, *zeilen, ansicht=ansicht, kopf=T.XML))


GLANZ = 'stroke="#ffffff" stroke-linecap="round" fill="none"'

# --- litter, 48 x 48 each, centred, lying on the sand ----------------------------------------

def flasche():
    d = ('<linearGradient id="glas" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5fbf8a"/>'
         '<stop offset="1" stop-color="#1f6e4a"/></linearGradient>')
    s = T.schatten(52, 66, 36, 8)
    s += '<g transform="rotate(-28 48 48)">'
    s += (f'<path d="M14 38 Q14 30 22 30 H58 Q66 30 70 36 L78 40 H86 Q88 40 88 44 V52 Q88 56 86 56 H78 L70 60 Q66 66 58 66 H22 '
          f'Q14 66 14 58 Z" fill="url(#glas)" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>')
    s += f'<rect x="84" y="39" width="8" height="18" rx="2.5" fill="#c8a070" stroke="{TINTE}" stroke-width="2.5"/>'
    s += f'<rect x="28" y="36" width="24" height="24" rx="3" fill="#f4e8c8" stroke="{TINTE}" stroke-width="2"/>'
    s += f'<path d="M32 44 h16 M32 50 h12" stroke="#c96a6a" stroke-width="2.5" stroke-linecap="round"/>'
    s += f'<path d="M18 36 Q20 33 24 33 H56" {GLANZ} stroke-width="3" opacity="0.6"/>'
    s += f'<path d="M62 36 L70 40" {GLANZ} stroke-width="2" opacity="0.5"/>'
    s += '</g>'
    schreibe("muell_flasche", 48, 48, s, d)


def dose():
    d = ('<linearGradient id="blech" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff8a7a"/>'
         '<stop offset="0.55" stop-color="#d8453e"/><stop offset="1" stop-color="#8a2a32"/></linearGradient>'
         '<linearGradient id="alu" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#e8e8f4"/>'
         '<stop offset="1" stop-color="#8a8aa8"/></linearGradient>')
    s = T.schatten(50, 66, 32, 8)
    s += '<g transform="rotate(14 48 48)">'
    # A dented can on its side: the body bends in at the middle.
    s += (f'<path d="M22 32 H50 L56 38 L62 32 H72 V64 H62 L56 58 L50 64 H22 Z" fill="url(#blech)" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>')
    s += f'<path d="M24 44 H48 L56 48 L64 44 H70 V50 H64 L56 54 L48 50 H24 Z" fill="#f4f0ff" opacity="0.9"/>'
    s += f'<ellipse cx="22" cy="48" rx="7" ry="16" fill="url(#alu)" stroke="{TINTE}" stroke-width="3"/>'
    s += f'<ellipse cx="22" cy="48" rx="3" ry="9" fill="none" stroke="#5e5a86" stroke-width="2"/>'
    s += f'<path d="M74 34 Q78 48 74 62" fill="none" stroke="{TINTE}" stroke-width="3"/>'
    s += f'<path d="M28 36 H48" {GLANZ} stroke-width="3" opacity="0.55"/>'
    s += '</g>'
    schreibe("muell_dose", 48, 48, s, d)


def tuete():
    s = T.schatten(50, 72, 36, 8, 0.35)
    # A crumpled plastic bag, pale and see-through, its handles flopping.
    s += (f'<path d="M18 62 Q12 44 24 34 Q20 24 30 22 Q34 30 38 30 Q46 18 56 22 Q66 26 62 32 Q74 30 78 42 Q86 58 72 68 '
          f'Q56 76 40 72 Q24 74 18 62 Z" fill="#dff4ff" fill-opacity="0.78" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>')
    s += f'<path d="M30 22 Q26 10 36 12 Q42 14 38 30" fill="none" stroke="{TINTE}" stroke-width="3" stroke-linecap="round"/>'
    s += f'<path d="M56 22 Q60 8 68 14 Q72 20 62 32" fill="none" stroke="{TINTE}" stroke-width="3" stroke-linecap="round"/>'
    s += f'<path d="M30 46 Q40 52 36 64 M50 40 Q60 50 56 66 M66 46 Q72 54 68 62" fill="none" stroke="#8ab4d8" stroke-width="2" stroke-linecap="round"/>'
    s += f'<path d="M24 44 Q26 36 34 36" {GLANZ} stroke-width="3" opacity="0.7"/>'
    s += f'<path d="M40 56 h10" stroke="#7fc0e8" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
    schreibe("muell_tuete", 48, 48, s)


def flipflop():
    s = T.schatten(52, 70, 32, 9, 0.35)
    s += '<g transform="rotate(-35 48 48)">'
    s += (f'<path d="M48 10 Q66 10 66 30 Q66 44 60 54 Q58 62 62 74 Q64 88 48 88 Q32 88 34 74 Q38 62 36 54 Q30 44 30 30 Q30 10 48 10 Z" '
          f'fill="#ff8a5a" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>')
    s += (f'<path d="M48 16 Q60 16 60 30 Q60 42 55 52 Q53 62 56 74 Q57 82 48 82 Q39 82 40 74 Q43 62 41 52 Q36 42 36 30 Q36 16 48 16 Z" '
          f'fill="#ffd0a8"/>')
    s += f'<path d="M48 22 L34 44 M48 22 L62 44" stroke="#7fe0ff" stroke-width="6" stroke-linecap="round"/>'
    s += f'<path d="M48 22 L34 44 M48 22 L62 44" stroke="{TINTE}" stroke-width="1.5" stroke-linecap="round" opacity="0.6"/>'
    s += f'<circle cx="48" cy="22" r="4" fill="#7fe0ff" stroke="{TINTE}" stroke-width="2"/>'
    s += f'<path d="M36 26 Q38 16 46 14" {GLANZ} stroke-width="2.5" opacity="0.6"/>'
    s += '</g>'
    schreibe("muell_flipflop", 48, 48, s)


def netz():
    s = T.schatten(50, 72, 38, 8, 0.35)
    # A tangle of old fishing net with a rope and an orange float.
    umriss = "M14 56 Q12 36 30 30 Q44 22 60 28 Q80 30 82 50 Q84 68 64 72 Q44 78 28 72 Q14 68 14 56 Z"
    s += f'<path d="{umriss}" fill="#2c5e4c" fill-opacity="0.45" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>'
    maschen = []
    for i in range(-3, 5):
        maschen.append(f'M{10 + i * 12} 30 L{40 + i * 12} 78')
        maschen.append(f'M{40 + i * 12} 24 L{10 + i * 12} 76')
    s += f'<clipPath id="n"><path d="{umriss}"/></clipPath>'
    s += f'<g clip-path="url(#n)" stroke="#5fbf9a" stroke-width="2" fill="none">' + "".join(f'<path d="{m}"/>' for m in maschen) + "</g>"
    s += f'<path d="M20 62 Q40 48 58 58 Q72 66 86 56" fill="none" stroke="#c8a070" stroke-width="4" stroke-linecap="round"/>'
    s += f'<path d="M20 62 Q40 48 58 58 Q72 66 86 56" fill="none" stroke="{TINTE}" stroke-width="1" stroke-dasharray="3 4" opacity="0.7"/>'
    s += f'<ellipse cx="66" cy="40" rx="11" ry="9" fill="#ff9a3a" stroke="{TINTE}" stroke-width="3"/>'
    s += f'<path d="M59 36 Q62 32 68 32" {GLANZ} stroke-width="2.5" opacity="0.7"/>'
    s += f'<path d="M22 42 Q28 34 38 32" {GLANZ} stroke-width="2" opacity="0.4"/>'
    schreibe("muell_netz", 48, 48, s)


def becher():
    s = T.schatten(50, 70, 32, 8, 0.35)
    s += '<g transform="rotate(-12 48 48)">'
    # A takeaway cup on its side: lid to the left, striped sleeve, a bent straw.
    s += f'<path d="M26 34 L70 28 Q76 48 70 68 L26 62 Z" fill="#f4f0ff" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>'
    s += f'<path d="M40 32 L56 30 Q60 48 56 66 L40 64 Q44 48 40 32 Z" fill="#ffd66b" stroke="{TINTE}" stroke-width="2"/>'
    s += f'<ellipse cx="26" cy="48" rx="7" ry="15" fill="#7fe0ff" stroke="{TINTE}" stroke-width="3"/>'
    s += f'<path d="M22 46 L10 30 L4 32" fill="none" stroke="#ff8a8a" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
    s += f'<path d="M22 46 L10 30 L4 32" fill="none" stroke="{TINTE}" stroke-width="1.2" opacity="0.6"/>'
    s += f'<ellipse cx="70" cy="48" rx="5" ry="20" fill="#c9c4e0" stroke="{TINTE}" stroke-width="3"/>'
    s += f'<path d="M32 38 L64 33" {GLANZ} stroke-width="3" opacity="0.6"/>'
    s += '</g>'
    schreibe("muell_becher", 48, 48, s)


# --- nests, 96 x 64: a mound of sand over the eggs, then cracking, then open ----------------

NEST_DEFS = ('<radialGradient id="sand" cx="0.38" cy="0.3" r="0.8"><stop offset="0" stop-color="#c8b0a0"/>'
             '<stop offset="0.6" stop-color="#a08a84"/><stop offset="1" stop-color="#7a6a74"/></radialGradient>'
             '<radialGradient id="ei" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#ffffff"/>'
             '<stop offset="1" stop-color="#d8d0e8"/></radialGradient>'
             '<radialGradient id="grube" cx="0.5" cy="0.45" r="0.6"><stop offset="0" stop-color="#3e3446"/>'
             '<stop offset="1" stop-color="#6a5a66"/></radialGradient>')


def huegel(oben=44):
    # The mound, its rim of dug-up sand and a few grains; y of its top is `oben`.
    s = T.schatten(104, 112, 82, 12, 0.35)
    s += (f'<path d="M12 100 Q20 {oben + 22} 60 {oben + 6} Q96 {oben - 8} 132 {oben + 6} Q172 {oben + 22} 180 100 '
          f'Q150 118 96 116 Q42 118 12 100 Z" fill="url(#sand)" stroke="{TINTE}" stroke-width="3.2" stroke-linejoin="round"/>')
    s += f'<path d="M36 84 Q52 {oben + 14} 90 {oben + 6}" {GLANZ} stroke-width="4" opacity="0.35"/>'
    s += f'<path d="M140 104 Q160 96 170 86" stroke="#5e4e5a" stroke-width="3" fill="none" opacity="0.5" stroke-linecap="round"/>'
    koerner = "".join(f'<circle cx="{x}" cy="{y}" r="2"/>' for x, y in [(50, 92), (78, 76), (120, 70), (146, 90), (100, 98), (64, 104), (132, 106)])
    s += f'<g fill="#5e4e5a" opacity="0.5">{koerner}</g>'
    return s


def ei(x, y, r, riss=False, dreh=0):
    s = f'<g transform="rotate({dreh} {x} {y})"><ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 1.05:.1f}" fill="url(#ei)" stroke="{TINTE}" stroke-width="2.4"/>'
    s += f'<path d="M{x - r * 0.5:.1f} {y - r * 0.4:.1f} Q{x - r * 0.3:.1f} {y - r * 0.75:.1f} {x + r * 0.1:.1f} {y - r * 0.8:.1f}" {GLANZ} stroke-width="2" opacity="0.9"/>'
    if riss:
        s += f'<path d="M{x - r * 0.7:.1f} {y - r * 0.1:.1f} l{r * 0.3:.1f} {r * 0.25:.1f} l{r * 0.25:.1f} -{r * 0.35:.1f} l{r * 0.3:.1f} {r * 0.3:.1f} l{r * 0.3:.1f} -{r * 0.2:.1f}" fill="none" stroke="{TINTE}" stroke-width="2" stroke-linejoin="round"/>'
    return s + "</g>"


def nest_zu():
    s = huegel()
    # Smoothed by the mother's flippers: two soft arcs across the top.
    s += f'<path d="M58 64 Q96 52 136 64 M66 76 Q96 66 128 76" stroke="#7a6a74" stroke-width="3" fill="none" opacity="0.5" stroke-linecap="round"/>'
    s += f'<path d="M80 60 Q96 54 112 60 Q104 66 96 66 Q88 66 80 60 Z" fill="#7a6a74" opacity="0.6"/>'
    s += f'<path d="M120 56 l14 -12" stroke="#8a6a5a" stroke-width="4" stroke-linecap="round"/>'
    s += f'<path d="M120 56 l14 -12" stroke="{TINTE}" stroke-width="1.2" stroke-linecap="round" opacity="0.7"/>'
    schreibe("nest_zu", 96, 64, s, NEST_DEFS)


def nest_riss():
    s = huegel(48)
    # The sand sinks and cracks open over the eggs.
    s += f'<path d="M60 70 Q96 50 136 70 Q120 84 96 84 Q72 84 60 70 Z" fill="url(#grube)" stroke="{TINTE}" stroke-width="2.4"/>'
    s += ei(80, 66, 10, True, -10) + ei(104, 62, 11, False, 8) + ei(120, 72, 9, True, 20)
    s += f'<path d="M42 60 l10 8 l-4 8 M148 62 l-10 8 l6 7 M96 40 l2 10" stroke="{TINTE}" stroke-width="2.4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    schreibe("nest_riss", 96, 64, s, NEST_DEFS)


def baby_kopf(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-10 0 Q-12 -16 0 -18 Q12 -16 10 0 Z" fill="#3e3446" stroke="{TINTE}" stroke-width="2.4"/>'
            f'<circle cx="-4" cy="-10" r="3" fill="#ffffff"/><circle cx="4" cy="-10" r="3" fill="#ffffff"/>'
            f'<circle cx="-3.5" cy="-9.5" r="1.6" fill="#10142e"/><circle cx="4.5" cy="-9.5" r="1.6" fill="#10142e"/></g>')


def schale(x, y, dreh):
    return (f'<path transform="rotate({dreh} {x} {y})" d="M{x - 9} {y} Q{x - 9} {y - 10} {x} {y - 11} Q{x + 9} {y - 10} {x + 9} {y} '
            f'l-3 -4 l-3 4 l-3 -4 l-3 4 l-3 -4 Z" fill="url(#ei)" stroke="{TINTE}" stroke-width="2.2" stroke-linejoin="round"/>')


def nest_offen():
    s = huegel(52)
    s += f'<path d="M52 72 Q96 44 144 72 Q124 92 96 92 Q68 92 52 72 Z" fill="url(#grube)" stroke="{TINTE}" stroke-width="2.6"/>'
    s += schale(76, 76, -20) + schale(118, 80, 25)
    s += baby_kopf(98, 80, 1.3)
    s += schale(40, 98, 160) + schale(156, 96, -150) + schale(132, 108, 10)
    s += f'<path d="M84 84 Q96 92 110 84" stroke="#5e4e5a" stroke-width="2" fill="none"/>'
    schreibe("nest_offen", 96, 64, s, NEST_DEFS)


# --- hatchling, 40 x 40, seen from above, head up; the game turns it toward where it crawls -

def baby(phase):
    d = ('<radialGradient id="panzer" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="#6a8a80"/>'
         '<stop offset="0.7" stop-color="#3a5a56"/><stop offset="1" stop-color="#24403e"/></radialGradient>')
    # Front flippers swing forward and back, the back ones push the other way.
    vorn = [-30, -5, 25, -5][phase]
    hinten = [20, 0, -20, 0][phase]
    s = T.schatten(44, 50, 20, 8, 0.3)
    flosse = 'fill="#46625c" stroke="{t}" stroke-width="2.4" stroke-linejoin="round"'.format(t=TINTE)
    s += f'<path transform="rotate({vorn} 30 34)" d="M30 34 Q14 26 8 32 Q14 40 28 40 Z" {flosse}/>'
    s += f'<path transform="rotate({-vorn} 50 34)" d="M50 34 Q66 26 72 32 Q66 40 52 40 Z" {flosse}/>'
    s += f'<path transform="rotate({hinten} 32 52)" d="M32 52 Q22 58 22 64 Q30 62 35 56 Z" {flosse}/>'
    s += f'<path transform="rotate({-hinten} 48 52)" d="M48 52 Q58 58 58 64 Q50 62 45 56 Z" {flosse}/>'
    s += f'<path d="M37 58 L40 66 L43 58 Z" fill="#46625c" stroke="{TINTE}" stroke-width="2"/>'
    s += f'<ellipse cx="40" cy="22" rx="8" ry="9" fill="#46625c" stroke="{TINTE}" stroke-width="2.6"/>'
    s += f'<circle cx="36.5" cy="19" r="2.4" fill="#ffffff"/><circle cx="43.5" cy="19" r="2.4" fill="#ffffff"/>'
    s += f'<circle cx="36.8" cy="18.6" r="1.2" fill="#10142e"/><circle cx="43.8" cy="18.6" r="1.2" fill="#10142e"/>'
    s += f'<ellipse cx="40" cy="44" rx="14" ry="16" fill="url(#panzer)" stroke="{TINTE}" stroke-width="2.8"/>'
    s += f'<path d="M40 30 V58 M28 40 Q40 36 52 40 M28 50 Q40 54 52 50" stroke="#8a86b8" stroke-width="1.6" fill="none" opacity="0.7"/>'
    s += f'<path d="M31 36 Q34 31 40 30" {GLANZ} stroke-width="2" opacity="0.5"/>'
    schreibe(f"baby_lauf_{phase + 1}", 40, 40, s, d)


# --- the crab, 72 x 56 ----------------------------------------------------------------------

def krabbe():
    d = ('<radialGradient id="koerper" cx="0.38" cy="0.3" r="0.8"><stop offset="0" stop-color="#ff9a6a"/>'
         '<stop offset="0.6" stop-color="#e0553a"/><stop offset="1" stop-color="#a8322e"/></radialGradient>')
    s = T.schatten(76, 100, 54, 8, 0.35)
    beine = []
    for seite in (-1, 1):
        for i, (dx, dy) in enumerate([(34, 4), (40, 14), (42, 24)]):
            x0, y0 = 72 + seite * 22, 70 + i * 6
            knie = (72 + seite * dx + seite * 6, 62 + dy)
            fuss = (72 + seite * (dx + 14), 92 + i * 2)
            beine.append(f'M{x0} {y0} L{knie[0]} {knie[1]} L{fuss[0]} {fuss[1]}')
    s += f'<g stroke="{TINTE}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round" fill="none">' + "".join(f'<path d="{b}"/>' for b in beine) + "</g>"
    s += f'<g stroke="#c8443a" stroke-width="4" stroke-linecap="round" stroke-linejoin="round" fill="none">' + "".join(f'<path d="{b}"/>' for b in beine) + "</g>"
    # Arms up with big pincers.
    for seite in (-1, 1):
        ax = 72 + seite * 26
        s += f'<path d="M{ax} 64 Q{ax + seite * 16} 50 {ax + seite * 20} 36" stroke="{TINTE}" stroke-width="9" fill="none" stroke-linecap="round"/>'
        s += f'<path d="M{ax} 64 Q{ax + seite * 16} 50 {ax + seite * 20} 36" stroke="#e0553a" stroke-width="5.5" fill="none" stroke-linecap="round"/>'
        cx = ax + seite * 22
        s += (f'<path d="M{cx - 12} 36 Q{cx - 16} 14 {cx - 2} 8 Q{cx + 4} 18 {cx} 24 Q{cx + 10} 12 {cx + 14} 16 Q{cx + 16} 34 {cx - 12} 36 Z" '
              f'fill="url(#koerper)" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>')
        s += f'<path d="M{cx - 10} 28 Q{cx - 11} 18 {cx - 4} 13" {GLANZ} stroke-width="2.5" opacity="0.45"/>'
    # Body, eyes on stalks, a little smile.
    s += f'<path d="M36 74 Q34 52 72 50 Q110 52 108 74 Q106 90 72 90 Q38 90 36 74 Z" fill="url(#koerper)" stroke="{TINTE}" stroke-width="3.5" stroke-linejoin="round"/>'
    s += f'<path d="M46 66 Q52 56 68 55" {GLANZ} stroke-width="3" opacity="0.45"/>'
    s += f'<g fill="#ffb08a" opacity="0.8"><circle cx="58" cy="76" r="2.5"/><circle cx="86" cy="78" r="2"/><circle cx="72" cy="82" r="2"/></g>'
    for x in (62, 82):
        s += f'<path d="M{x} 54 V40" stroke="{TINTE}" stroke-width="5" stroke-linecap="round"/><path d="M{x} 54 V40" stroke="#e0553a" stroke-width="2.5" stroke-linecap="round"/>'
        s += f'<circle cx="{x}" cy="37" r="6.5" fill="#ffffff" stroke="{TINTE}" stroke-width="2.5"/><circle cx="{x + 1}" cy="38" r="3" fill="#10142e"/><circle cx="{x - 1}" cy="35.5" r="1.3" fill="#ffffff"/>'
    s += f'<path d="M64 70 Q72 76 80 70" stroke="{TINTE}" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
    s += f'<ellipse cx="54" cy="70" rx="4" ry="2.5" fill="#ff8aa8" opacity="0.5"/><ellipse cx="90" cy="70" rx="4" ry="2.5" fill="#ff8aa8" opacity="0.5"/>'
    schreibe("krabbe", 72, 56, s, d)


# --- the beach lamp, 64 x 240, foot at the bottom centre ------------------------------------

def laterne(name, glas_innen, glas_aussen, schein):
    d = (f'<linearGradient id="mast" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#f4f0ff"/>'
         f'<stop offset="0.5" stop-color="#d0cce4"/><stop offset="1" stop-color="#8a86a8"/></linearGradient>'
         f'<radialGradient id="glas" cx="0.45" cy="0.45" r="0.6"><stop offset="0" stop-color="{glas_innen}"/>'
         f'<stop offset="1" stop-color="{glas_aussen}"/></radialGradient>'
         f'<radialGradient id="schein"><stop offset="0" stop-color="{schein}" stop-opacity="0.9"/>'
         f'<stop offset="0.25" stop-color="{schein}" stop-opacity="0.45"/><stop offset="1" stop-color="{schein}" stop-opacity="0"/></radialGradient>')
    t = TINTE
    s = T.schatten(40, 236, 24, 4, 0.4)
    # Base on a small concrete foot, a slim white post, a bracket ring.
    s += f'<path d="M18 238 L22 222 H42 L46 238 Z" fill="#8a86a8" stroke="{t}" stroke-width="2" stroke-linejoin="round"/>'
    s += f'<rect x="26" y="72" width="12" height="152" rx="5" fill="url(#mast)" stroke="{t}" stroke-width="2"/>'
    s += f'<path d="M29 78 V218" {GLANZ} stroke-width="2" opacity="0.5"/>'
    s += f'<rect x="22" y="210" width="20" height="8" rx="3" fill="#c9c4e0" stroke="{t}" stroke-width="1.8"/>'
    s += f'<rect x="22" y="120" width="20" height="6" rx="3" fill="#c9c4e0" stroke="{t}" stroke-width="1.6"/>'
    # The lantern head: glow, glass, frame and a rounded hood.
    s += '<circle cx="32" cy="44" r="32" fill="url(#schein)"/>'
    s += f'<path d="M20 68 H44 L40 74 H24 Z" fill="#c9c4e0" stroke="{t}" stroke-width="2" stroke-linejoin="round"/>'
    s += f'<rect x="18" y="26" width="28" height="42" rx="6" fill="url(#glas)" stroke="{t}" stroke-width="2.5"/>'
    s += f'<path d="M32 27 V67 M19 46 H45" stroke="{t}" stroke-width="1.6" opacity="0.55"/>'
    s += f'<path d="M22 32 Q22 29 25 29" {GLANZ} stroke-width="2" opacity="0.8"/>'
    s += f'<path d="M14 28 Q14 12 32 10 Q50 12 50 28 Z" fill="#e8e4f4" stroke="{t}" stroke-width="2.5" stroke-linejoin="round"/>'
    s += f'<path d="M18 24 Q20 15 30 13" {GLANZ} stroke-width="2" opacity="0.6"/>'
    s += f'<path d="M36 14 Q46 16 48 26" stroke="#5e5a86" stroke-width="2" fill="none" opacity="0.5"/>'
    s += f'<circle cx="32" cy="8" r="3.5" fill="#e8e4f4" stroke="{t}" stroke-width="2"/>'
    schreibe(name, 64, 240, s, d, doppelt=False)


# --- light the game tints: a cone from the glass to the sand, and a glow on the ground ------

def lichtkegel():
    d = ('<linearGradient id="fade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.6"/>'
         '<stop offset="0.55" stop-color="#ffffff" stop-opacity="0.25"/><stop offset="1" stop-color="#ffffff" stop-opacity="0.08"/></linearGradient>'
         '<filter id="weich" x="-0.2" y="-0.1" width="1.4" height="1.2"><feGaussianBlur stdDeviation="6"/></filter>')
    s = ('<polygon points="118,0 138,0 236,240 20,240" fill="url(#fade)" filter="url(#weich)"/>'
         '<polygon points="122,0 134,0 190,240 66,240" fill="url(#fade)" opacity="0.6" filter="url(#weich)"/>')
    schreibe("strand_lichtkegel", 256, 240, s, d, doppelt=False)


def lichtschein():
    d = ('<radialGradient id="boden"><stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/>'
         '<stop offset="0.25" stop-color="#ffffff" stop-opacity="0.45"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    s = '<ellipse cx="128" cy="32" rx="128" ry="32" fill="url(#boden)"/>'
    schreibe("strand_lichtschein", 256, 64, s, d, doppelt=False)


def main():
    flasche()
    dose()
    tuete()
    flipflop()
    netz()
    becher()
    nest_zu()
    nest_riss()
    nest_offen()
    for p in range(4):
        baby(p)
    krabbe()
    laterne("strandlaterne_weiss", "#ffffff", "#bff3ff", "#bff3ff")
    laterne("strandlaterne_amber", "#fff3c4", "#ffb347", "#ffb347")
    lichtkegel()
    lichtschein()


if __name__ == "__main__":
    main()
