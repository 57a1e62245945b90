#!/usr/bin/env python3
"""Writes the sprites of the storm, which every district that shows the harbour's weather draws
(the harbour, the beach, the rocket base), and the lighthouse's turning beam, into sprites/:

- sturm_wolken.svg   1280 x 300, a bank of storm clouds, seamless left to right (it scrolls);
                     lit rims on top towards the moon, ragged dark undersides
- regen.svg          256 x 256, slanted rain streaks, seamless in both directions (it tiles)
- regen_schauer.svg  420 x 720, one soft slanted sheet of heavier rain that sweeps across
- sturm_wellen.svg   512 x 48, a row of high wind-torn crests with foam, seamless (it scrolls)
- blitzstrahl.svg    140 x 300, a forked lightning bolt with its glow
- leuchtturm_strahl.svg  460 x 120, the lighthouse beam, its narrow end at the left middle

Run it from anywhere; art/render.sh renders them with the harbour's other sprites.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svg_teile as T  # noqa: E402

from hafen_teile import TINTE

HIER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprites")
zufall = random.Random(23)


def schreibe(name, w, h, inhalt):
    T.schreibe(os.path.join(HIER, name + ".svg"), T.svg_zeilen(w, h, inhalt))


def wolken():
    # Puffs along a wavy base line, each drawn at x, x - 1280 and x + 1280 so the bank joins
    # itself when it scrolls. Back row lighter (lit by what is left of the moon), front row dark.
    w, h = 1280, 300
    teile = ["""<defs>
  <linearGradient id="bauch" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3a3866"/><stop offset="0.6" stop-color="#26264a"/><stop offset="1" stop-color="#1a1a36"/>
  </linearGradient>
  <linearGradient id="hinten" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#4a4878"/><stop offset="1" stop-color="#2e2c58"/>
  </linearGradient>
  <filter id="weich" x="-10%" y="-30%" width="120%" height="160%"><feGaussianBlur stdDeviation="3"/></filter>
</defs>"""]
    # A solid ceiling above the puffs: the storm covers the whole sky from the top.
    teile.append(f'<rect x="0" y="0" width="{w}" height="120" fill="#1e1e3e"/>')
    for reihe, (grund, farbe, rand, r0, r1, n) in enumerate([(150, "url(#hinten)", "#8a86b8", 46, 74, 18),
                                                              (200, "url(#bauch)", "#6a66a0", 40, 64, 22)]):
        puffs = []
        for i in range(n):
            x = (i + zufall.uniform(-0.3, 0.3)) * w / n
            r = zufall.uniform(r0, r1)
            y = grund - r * 0.5 + 14 * math.sin(i * 1.3 + reihe)
            puffs.append((x, y, r))
        koerper, kanten = [], []
        for x, y, r in puffs:
            for dx in (-w, 0, w):
                koerper.append(f'<circle cx="{x + dx:.1f}" cy="{y:.1f}" r="{r:.1f}"/>')
                kanten.append(f'<path d="M{x + dx - r * 0.75:.1f} {y - r * 0.45:.1f} A{r:.1f} {r:.1f} 0 0 1 {x + dx + r * 0.2:.1f} {y - r * 0.98:.1f}"/>')
        unterkante = grund + 18 + reihe * 10
        teile.append(f'<g fill="{farbe}" stroke="{TINTE}" stroke-width="3">{"".join(koerper)}</g>')
        # The body joins the puffs; the back row reaches up to the ceiling, the front row's tops
        # bulge with their outlines over the back row.
        oben = 0 if reihe == 0 else grund - 10
        teile.append(f'<rect x="0" y="{oben}" width="{w}" height="{unterkante - 20 - oben}" fill="{farbe}"/>')
        teile.append(f'<g fill="{farbe}">{"".join(koerper)}</g>')
        teile.append(f'<g stroke="{rand}" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.45">{"".join(kanten)}</g>')
        # Ragged undersides: darker wisps trailing down where the rain comes from.
        fetzen = []
        for i in range(n * 2):
            x = zufall.uniform(0, w)
            l = zufall.uniform(18, 46)
            for dx in (-w, 0, w):
                fetzen.append(f'<path d="M{x + dx - 20:.0f} {unterkante - 14:.0f} q20 {l:.0f} 40 0 Z"/>')
        teile.append(f'<g fill="#16162e" opacity="{0.35 + 0.2 * reihe:.2f}" filter="url(#weich)">{"".join(fetzen)}</g>')
    schreibe("sturm_wolken", w, h, "\n".join(teile))


def regen():
    # Streaks falling to the left (wind from the right), in three weights; each streak is drawn
    # at every offset of the tile so it wraps at the edges.
    w = h = 256
    striche = []
    for i in range(70):
        x, y = zufall.uniform(0, w), zufall.uniform(0, h)
        l = zufall.uniform(14, 34)
        o = zufall.choice([0.35, 0.5, 0.7])
        b = zufall.choice([1.1, 1.4, 1.8])
        for dx in (-w, 0, w):
            for dy in (-h, 0, h):
                striche.append(f'<path d="M{x + dx:.1f} {y + dy:.1f} l{-l * 0.34:.1f} {l:.1f}" stroke-width="{b}" opacity="{o}"/>')
    schreibe("regen", w, h, f'<g stroke="#d8ecff" stroke-linecap="round">{"".join(striche)}</g>')


def schauer():
    # A curtain of heavier rain: a slanted band, brightest in its middle, faded at both sides and
    # towards the ground, with denser streaks inside.
    w, h = 420, 720
    teile = [f"""<defs>
  <linearGradient id="band" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#b8c8e8" stop-opacity="0"/><stop offset="0.5" stop-color="#b8c8e8" stop-opacity="0.22"/><stop offset="1" stop-color="#b8c8e8" stop-opacity="0"/>
  </linearGradient>
</defs>""",
             f'<path d="M{w * 0.45} 0 H{w} L{w * 0.55} {h} H0 Z" fill="url(#band)"/>']
    striche = []
    for _ in range(160):
        t = zufall.uniform(0, 1)
        y = zufall.uniform(0, h - 30)
        mitte = w * 0.725 - (w * 0.45) * y / h
        x = mitte + (t - 0.5) * w * 0.45
        l = zufall.uniform(22, 44)
        o = 0.55 * (1 - abs(t - 0.5) * 2) + 0.1
        striche.append(f'<path d="M{x:.1f} {y:.1f} l{-l * 0.34:.1f} {l:.1f}" opacity="{o:.2f}"/>')
    teile.append(f'<g stroke="#e4f0ff" stroke-width="1.6" stroke-linecap="round">{"".join(striche)}</g>')
    schreibe("regen_schauer", w, h, "\n".join(teile))


def wellen():
    # Steep crests breaking to the left, foam on their tops, spray flying off; 4 per tile.
    w, h = 512, 48
    teile = []
    for dx in (-w, 0, w):
        for i in range(4):
            x = dx + i * 128 + 8
            kamm = f"M{x} 40 Q{x + 40} 36 {x + 70} 16 Q{x + 78} 8 {x + 88} 14 Q{x + 80} 18 {x + 84} 26 Q{x + 100} 40 {x + 128} 40"
            teile.append(f'<path d="{kamm} V48 H{x} Z" fill="#0d4f74"/>')
            teile.append(f'<path d="{kamm}" fill="none" stroke="{TINTE}" stroke-width="1.5" stroke-linejoin="round"/>')
            teile.append(f'<path d="M{x + 44} 32 Q{x + 62} 24 {x + 72} 14 Q{x + 80} 8 {x + 88} 14" stroke="#e8fbff" stroke-width="3.5" fill="none" stroke-linecap="round" opacity="0.9"/>')
            teile.append(f'<path d="M{x + 86} 20 q6 10 20 16" stroke="#bff3ff" stroke-width="2" fill="none" stroke-linecap="round" opacity="0.6"/>')
            teile.append(f'<circle cx="{x + 94}" cy="10" r="2"/><circle cx="{x + 100}" cy="14" r="1.5"/><circle cx="{x + 90}" cy="5" r="1.6"/>')
    schreibe("sturm_wellen", w, h, f'<g fill="#e8fbff">{"".join(teile)}</g>')


def blitz():
    # A jagged main stroke with one fork, drawn three times: wide violet glow, cyan halo, white core.
    w, h = 140, 300
    haupt = "M78 0 L62 70 L84 92 L52 170 L72 188 L40 300"
    gabel = "M70 130 L98 168 L90 196 L112 240"
    teile = [f'<defs><filter id="glut" x="-50%" y="-20%" width="200%" height="140%"><feGaussianBlur stdDeviation="6"/></filter></defs>']
    for d, b in ((haupt, 1.0), (gabel, 0.7)):
        teile.append(f'<path d="{d}" stroke="#c9a8ff" stroke-width="{18 * b}" fill="none" stroke-linejoin="round" opacity="0.6" filter="url(#glut)"/>')
        teile.append(f'<path d="{d}" stroke="#bff3ff" stroke-width="{7 * b}" fill="none" stroke-linejoin="round" stroke-linecap="round" opacity="0.8"/>')
        teile.append(f'<path d="{d}" stroke="#ffffff" stroke-width="{3 * b}" fill="none" stroke-linejoin="round" stroke-linecap="round"/>')
    schreibe("blitzstrahl", w, h, "\n".join(teile))


def strahl():
    # A soft wedge of lamp light fading out from the lamp, its edges blurred.
    w, h = 460, 120
    schreibe("leuchtturm_strahl", w, h, f"""<defs>
  <linearGradient id="licht" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#fff3c4" stop-opacity="0.5"/><stop offset="0.35" stop-color="#fff3c4" stop-opacity="0.24"/><stop offset="1" stop-color="#fff3c4" stop-opacity="0"/>
  </linearGradient>
  <filter id="weich" x="-5%" y="-20%" width="110%" height="140%"><feGaussianBlur stdDeviation="4"/></filter>
</defs>
<path d="M0 56 L450 14 L450 106 L0 64 Z" fill="url(#licht)" filter="url(#weich)"/>
<path d="M0 58 L300 42 L300 78 L0 62 Z" fill="url(#licht)" opacity="0.7"/>""")


def main():
    os.makedirs(HIER, exist_ok=True)
    wolken()
    regen()
    schauer()
    wellen()
    blitz()
    strahl()


if __name__ == "__main__":
    main()
