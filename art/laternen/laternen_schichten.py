#!/usr/bin/env python3
"""Writes the lantern's picture layers, which must share one outline to the pixel.

laterne_aus: the whole lantern with a dark glass; laterne_an / laterne_an_led: only the glass,
glowing warm or cool, drawn over it at the lamp's brightness; laterne_schmutz: the grime on the
glass. The game lines them up by fixed numbers: the picture is 366 px high, the mast foot sits
at the middle of the bottom edge and the top of the glass lies 112 px below the top (the roof
above it is where cats sit and pigeons land).

Run from anywhere: python3 art/laternen/sprites/laternen_schichten.py
"""
import os
import sys
from pathlib import Path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svg_teile as T  # noqa: E402

B, H = 128, 366
MX = B / 2
GLAS_OBEN = 112
INK = T.TINTE

# The glass pane: a lantern shape, wider at the top. Its frame is drawn around it.
PANE = [(MX - 31, GLAS_OBEN + 3), (MX + 31, GLAS_OBEN + 3), (MX + 24, 179), (MX - 24, 179)]
RAHMEN = [(MX - 36, GLAS_OBEN - 1), (MX + 36, GLAS_OBEN - 1), (MX + 28, 184), (MX - 28, 184)]


def punkte(p):
    return " ".join(f"{x:g},{y:g}" for x, y in p)


def spiegeln(pfad):
    """Mirrors a path of absolute commands with x y pairs about the mast."""
    teile, aus = pfad.replace("M", " M ").replace("C", " C ").split(), []
    zahlen = []
    for t in teile:
        if t.isalpha():
            aus.append(t)
        else:
            zahlen.append(float(t))
            if len(zahlen) == 2:
                aus.append(f"{2 * MX - zahlen[0]:g} {zahlen[1]:g}")
                zahlen = []
    return " ".join(aus)


def kopf(beschreibung, defs=""):
    return (T.xml_kopf(beschreibung, "laternen_schichten.py")
            + f'<svg xmlns="http://www.w3.org/2000/svg" width="{B}" height="{H}" viewBox="0 0 {B} {H}">\n'
            f'  <defs>\n    <clipPath id="scheibe"><polygon points="{punkte(PANE)}"/></clipPath>\n{defs}  </defs>\n')


def laterne_aus():
    defs = """    <linearGradient id="metall" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#4a5070"/><stop offset="0.35" stop-color="#2e3350"/><stop offset="1" stop-color="#171a2c"/>
    </linearGradient>
    <linearGradient id="dachlicht" x1="0" y1="0" x2="1" y2="0.4">
      <stop offset="0" stop-color="#515878"/><stop offset="0.45" stop-color="#2b2f48"/><stop offset="1" stop-color="#15182a"/>
    </linearGradient>
    <linearGradient id="glas" x1="0" y1="0" x2="0.3" y2="1">
      <stop offset="0" stop-color="#363a6c"/><stop offset="1" stop-color="#22254a"/>
    </linearGradient>
"""
    b = (f"M{MX - 5} 240 C{MX - 14} 236 {MX - 22} 226 {MX - 22} 212 C{MX - 22} 202 {MX - 14} 198 {MX - 10} 204 "
         f"C{MX - 7} 209 {MX - 12} 213 {MX - 15} 209")
    b2 = spiegeln(b)
    s = kopf("The unlit street lantern: black post with a foot, lamp housing, roof, dark glass.", defs)
    s += f"""  <!-- foot: a stepped plinth, its bottom edge is the ground -->
  <ellipse cx="{MX + 10}" cy="363" rx="34" ry="4" fill="#04061a" opacity="0.4"/>
  <path d="M{MX - 11} 326 L{MX + 11} 326 Q{MX + 14} 342 {MX + 21} 350 L{MX - 21} 350 Q{MX - 14} 342 {MX - 11} 326 Z"
        fill="url(#metall)" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <rect x="{MX - 27}" y="349" width="54" height="16" rx="4" fill="url(#metall)" stroke="{INK}" stroke-width="2.5"/>
  <path d="M{MX - 23} 353 H{MX + 10}" stroke="#ffffff" stroke-width="2" opacity="0.25" stroke-linecap="round"/>
  <!-- mast with a ring halfway and a highlight facing the moon -->
  <rect x="{MX - 6}" y="204" width="12" height="124" fill="url(#metall)" stroke="{INK}" stroke-width="2.5"/>
  <path d="M{MX - 3} 224 V320" stroke="#ffffff" stroke-width="1.8" opacity="0.28" stroke-linecap="round"/>
  <rect x="{MX - 10}" y="292" width="20" height="9" rx="3" fill="url(#metall)" stroke="{INK}" stroke-width="2"/>
  <!-- scroll brackets holding the lamp, curled at the top -->
  <g fill="none" stroke-linecap="round">
    <path d="{b}" stroke="{INK}" stroke-width="5.5"/>
    <path d="{b}" stroke="#3d4266" stroke-width="2"/>
    <path d="{b2}" stroke="{INK}" stroke-width="5.5"/>
    <path d="{b2}" stroke="#3d4266" stroke-width="2"/>
  </g>
  <!-- lamp bottom: a tray and a cone down to the mast -->
  <path d="M{MX - 24} 189 L{MX + 24} 189 L{MX + 8} 208 L{MX - 8} 208 Z" fill="url(#metall)" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <circle cx="{MX}" cy="210" r="5" fill="#2e3350" stroke="{INK}" stroke-width="2"/>
  <rect x="{MX - 33}" y="181" width="66" height="10" rx="4" fill="url(#metall)" stroke="{INK}" stroke-width="2.5"/>
  <!-- glass in its frame -->
  <polygon points="{punkte(RAHMEN)}" fill="#1b1e32" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <polygon points="{punkte(PANE)}" fill="url(#glas)"/>
  <g clip-path="url(#scheibe)" opacity="0.16" fill="#ffffff">
    <polygon points="{MX - 30},{GLAS_OBEN + 3} {MX - 16},{GLAS_OBEN + 3} {MX - 34},179 {MX - 48},179"/>
    <polygon points="{MX - 10},{GLAS_OBEN + 3} {MX - 5},{GLAS_OBEN + 3} {MX - 23},179 {MX - 28},179"/>
  </g>
  <!-- collar, brim and bell roof; the cap on top is where a cat sits -->
  <rect x="{MX - 40}" y="101" width="80" height="12" rx="4" fill="url(#metall)" stroke="{INK}" stroke-width="2.5"/>
  <path d="M{MX - 50} 92 C{MX - 48} 60 {MX - 24} 36 {MX - 10} 30 L{MX + 10} 30 C{MX + 24} 36 {MX + 48} 60 {MX + 50} 92 Z"
        fill="url(#dachlicht)" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M{MX - 40} 80 C{MX - 36} 60 {MX - 22} 44 {MX - 10} 38" fill="none" stroke="#ffffff" stroke-width="2.5"
        opacity="0.3" stroke-linecap="round"/>
  <path d="M{MX - 18} 88 C{MX - 16} 64 {MX - 8} 44 {MX - 4} 34 M{MX + 18} 88 C{MX + 16} 64 {MX + 8} 44 {MX + 4} 34"
        fill="none" stroke="{INK}" stroke-width="1.6" opacity="0.6"/>
  <rect x="{MX - 56}" y="88" width="112" height="13" rx="6.5" fill="url(#metall)" stroke="{INK}" stroke-width="2.5"/>
  <path d="M{MX - 50} 92 H{MX + 20}" stroke="#ffffff" stroke-width="2" opacity="0.25" stroke-linecap="round"/>
  <rect x="{MX - 14}" y="23" width="28" height="9" rx="4" fill="url(#metall)" stroke="{INK}" stroke-width="2.5"/>
  <path d="M{MX} 4 L{MX + 4} 14 Q{MX + 6} 22 {MX} 23 Q{MX - 6} 22 {MX - 4} 14 Z" fill="#2e3350" stroke="{INK}" stroke-width="2"/>
</svg>
"""
    return s


def laterne_an(kern, mitte, rand, name):
    defs = f"""    <radialGradient id="leuchten" cx="0.5" cy="0.45" r="0.62">
      <stop offset="0" stop-color="{kern}"/><stop offset="0.45" stop-color="{mitte}"/><stop offset="1" stop-color="{rand}"/>
    </radialGradient>
"""
    s = kopf(f"The lit glass of the lantern ({name}), drawn over laterne_aus at the lamp's brightness.", defs)
    s += f"""  <polygon points="{punkte(PANE)}" fill="url(#leuchten)"/>
  <g clip-path="url(#scheibe)" fill="#ffffff">
    <polygon points="{MX - 30},{GLAS_OBEN + 3} {MX - 16},{GLAS_OBEN + 3} {MX - 34},179 {MX - 48},179" opacity="0.3"/>
    <polygon points="{MX - 10},{GLAS_OBEN + 3} {MX - 5},{GLAS_OBEN + 3} {MX - 23},179 {MX - 28},179" opacity="0.22"/>
  </g>
</svg>
"""
    return s


def laterne_schmutz():
    defs = """    <radialGradient id="fleck" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#3e3018" stop-opacity="0.95"/><stop offset="0.7" stop-color="#4a3a20" stop-opacity="0.7"/>
      <stop offset="1" stop-color="#4a3a20" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="belag" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#6a5634" stop-opacity="0.7"/><stop offset="1" stop-color="#4d3d22" stop-opacity="0.9"/>
    </linearGradient>
"""
    s = kopf("Grime on the lantern's glass, drawn over it at an opacity that grows with the dirt.", defs)
    s += f"""  <g clip-path="url(#scheibe)">
    <polygon points="{punkte(PANE)}" fill="url(#belag)"/>
    <ellipse cx="{MX - 14}" cy="128" rx="16" ry="12" fill="url(#fleck)"/>
    <ellipse cx="{MX + 16}" cy="150" rx="18" ry="14" fill="url(#fleck)"/>
    <ellipse cx="{MX - 10}" cy="168" rx="20" ry="11" fill="url(#fleck)"/>
    <ellipse cx="{MX + 22}" cy="122" rx="10" ry="8" fill="url(#fleck)"/>
    <!-- runs of dirty rain from the collar -->
    <path d="M{MX - 22} 114 Q{MX - 21} 132 {MX - 23} 150 M{MX + 4} 114 Q{MX + 6} 128 {MX + 4} 140 M{MX + 20} 114 Q{MX + 19} 136 {MX + 21} 160"
          fill="none" stroke="#3a2c16" stroke-width="3.5" stroke-linecap="round" opacity="0.7"/>
    <circle cx="{MX + 2}" cy="132" r="3" fill="#3a2c16" opacity="0.8"/>
    <circle cx="{MX - 26}" cy="160" r="2.5" fill="#3a2c16" opacity="0.8"/>
    <circle cx="{MX + 12}" cy="172" r="2" fill="#3a2c16" opacity="0.8"/>
  </g>
</svg>
"""
    return s


def main():
    hier = Path(__file__).resolve().parent / "sprites"
    bilder = {
        "laterne_aus": laterne_aus(),
        "laterne_an": laterne_an("#fff3c4", "#ffd66b", "#ffb84a", "warm"),
        "laterne_an_led": laterne_an("#ffffff", "#e6f3ff", "#b4d6ff", "LED"),
        "laterne_schmutz": laterne_schmutz(),
    }
    for name, text in bilder.items():
        (hier / f"{name}.svg").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
