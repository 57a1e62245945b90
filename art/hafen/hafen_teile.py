"""Pieces the harbour's two night scenes share (the jetty seen from the water and the jetty's end
seen from the land): gradients, sky with stars and moon, lamp light, the lighthouse, bollards,
coiled rope, crates and wave lines. Both generators import it; it writes nothing itself.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svg_teile as T  # noqa: E402
from svg_teile import SCHATTEN, TINTE, Szene  # noqa: E402,F401  (the scenes import them from here)


def defs(extra=""):
    """The harbour's gradients; extra adds a scene's own (lines ending in a newline)."""
    return T.defs(
        T.himmel(),
        T.meer(),
        T.WANDLICHT,
        T.verlauf("holz", (0, "#8a6a5a"), (1, "#6e5258")),
        T.verlauf("balken", (0, "#5e4852"), (1, "#3e2e3a")),
        T.mondschein("0.5", "0.15"),
        T.LAMPE,
        T.fleck("pfuetze", "#ffd66b", "0.45"),
        T.glut("rotlicht", "#ffe0e0", "#ff8a8a", "0.9", "0.2", "0.5"),
        T.WEICH,
        T.weicher(5),
        *([extra.rstrip("\n")] if extra else []))


def schatten(cx, cy, rx, ry, o=0.4):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{SCHATTEN}" opacity="{o}"/>'


lampenlicht = T.lampe_mit_kern


def sternenhimmel(s, zufall, breite, unten, mond, frei=()):
    """Sky gradient down to `unten`, stars thinning towards the horizon, the moon with its glow.
    No star lands within 90 px of the moon or inside a rectangle of `frei` (x0, y0, x1, y1)."""
    mx, my = mond
    s.add(f'<rect width="{breite}" height="{unten + 2}" fill="url(#himmel)"/>')
    s.add(T.sterne(zufall, 140, breite, 56, unten - 30, mond, 90, unten * 1.35,
                   frei=lambda x, y: any(a <= x <= c and b <= y <= d for a, b, c, d in frei)))
    for _ in range(5):
        x, y = zufall.uniform(40, breite - 40), zufall.uniform(70, unten * 0.6)
        if math.hypot(x - mx, y - my) < 120:
            continue
        s.add(f'<path d="M{x:.0f} {y - 6:.0f} L{x + 1.4:.1f} {y - 1.4:.1f} L{x + 6:.0f} {y:.0f} L{x + 1.4:.1f} {y + 1.4:.1f} '
              f'L{x:.0f} {y + 6:.0f} L{x - 1.4:.1f} {y + 1.4:.1f} L{x - 6:.0f} {y:.0f} L{x - 1.4:.1f} {y - 1.4:.1f} Z" '
              f'fill="#fff3c4" opacity="0.8"/>')
    s.add(*T.mond(mx, my, 140))


def mondpfad(zufall, x, y0, y1, breite0, breite1, o0=0.45, o1=0.18):
    # The moon's broken path on the water, widening towards the viewer.
    pfad = []
    y = y0
    while y < y1:
        t = (y - y0) / max(1, y1 - y0)
        b = breite0 + (breite1 - breite0) * t + zufall.uniform(-6, 6)
        xx = x + zufall.uniform(-8, 8) - b / 2
        pfad.append(f'<path d="M{xx:.0f} {y:.0f} h{b:.0f}" opacity="{o0 + (o1 - o0) * t:.2f}" stroke-width="{2.5 + 2 * t:.1f}"/>')
        y += 9 + 8 * t
    return '<g stroke="#fff3c4" stroke-linecap="round">' + "".join(pfad) + "</g>"


def wellenlinien(zufall, x0, x1, y0, y1, n, farbe="#7fe0ff", o=0.3):
    # Short curved crests, longer and thicker towards the viewer (larger y).
    w = []
    for _ in range(n):
        y = zufall.uniform(y0, y1)
        t = (y - y0) / max(1, y1 - y0)
        x = zufall.uniform(x0, x1)
        b = 10 + 26 * t + zufall.uniform(0, 12)
        w.append(f'<path d="M{x:.0f} {y:.0f} q{b / 2:.0f} -{2 + 3 * t:.1f} {b:.0f} 0" stroke-width="{1.2 + 1.2 * t:.1f}"/>')
    return f'<g stroke="{farbe}" stroke-linecap="round" fill="none" opacity="{o}">' + "".join(w) + "</g>"


def leuchtturm(x, fuss, hoehe, k=1.0):
    """A red-and-white lighthouse with a gallery and a glazed lamp room; x is the middle, fuss
    the foot. The turning beam is the game's; the lamp's glow is drawn here. Returns the SVG and
    the lamp's centre."""
    unten_b, oben_b = 34 * k, 22 * k
    oben = fuss - hoehe
    s = [schatten(x + 20 * k, fuss + 2, 40 * k, 6 * k, 0.35)]
    # The tower narrows upwards; three red bands.
    s.append(f'<path d="M{x - unten_b / 2:.1f} {fuss} L{x - oben_b / 2:.1f} {oben:.1f} H{x + oben_b / 2:.1f} '
             f'L{x + unten_b / 2:.1f} {fuss} Z" fill="#e8e4f4" stroke="{TINTE}" stroke-width="{1.6 * k:.1f}" stroke-linejoin="round"/>')
    for i in range(3):
        a = fuss - hoehe * (0.12 + 0.3 * i)
        b = a - hoehe * 0.13

        def rand(y):
            t = (fuss - y) / hoehe
            return (unten_b + (oben_b - unten_b) * t) / 2
        s.append(f'<path d="M{x - rand(a):.1f} {a:.1f} L{x - rand(b):.1f} {b:.1f} H{x + rand(b):.1f} L{x + rand(a):.1f} {a:.1f} Z" '
                 f'fill="#e0606a" stroke="{TINTE}" stroke-width="{1 * k:.1f}"/>')
    # Shade on the right, a lit edge on the left, a small window.
    s.append(f'<path d="M{x + 2 * k:.1f} {fuss} L{x + 1 * k:.1f} {oben:.1f} H{x + oben_b / 2:.1f} L{x + unten_b / 2:.1f} {fuss} Z" fill="#0a1030" opacity="0.22"/>')
    s.append(f'<path d="M{x - unten_b / 2 + 3 * k:.1f} {fuss - 4} L{x - oben_b / 2 + 2.5 * k:.1f} {oben + 4:.1f}" stroke="#ffffff" stroke-width="{2 * k:.1f}" opacity="0.35" stroke-linecap="round"/>')
    s.append(f'<rect x="{x - 3 * k:.1f}" y="{fuss - hoehe * 0.55:.1f}" width="{6 * k:.1f}" height="{9 * k:.1f}" rx="{2 * k:.1f}" fill="#ffd66b" stroke="{TINTE}" stroke-width="{0.8 * k:.1f}"/>')
    # Gallery with its railing.
    g = oben - 2 * k
    s.append(f'<rect x="{x - oben_b / 2 - 8 * k:.1f}" y="{g:.1f}" width="{oben_b + 16 * k:.1f}" height="{5 * k:.1f}" rx="{1.5 * k:.1f}" fill="#2e2a52" stroke="{TINTE}" stroke-width="{1.2 * k:.1f}"/>')
    gel = "".join(f'<path d="M{x - oben_b / 2 - 6 * k + i * (oben_b + 12 * k) / 6:.1f} {g:.1f} v{-8 * k:.1f}"/>' for i in range(7))
    s.append(f'<g stroke="{TINTE}" stroke-width="{1.4 * k:.1f}">{gel}</g>'
             f'<path d="M{x - oben_b / 2 - 7 * k:.1f} {g - 8 * k:.1f} h{oben_b + 14 * k:.1f}" stroke="#5a5680" stroke-width="{2 * k:.1f}" stroke-linecap="round"/>')
    # Lamp room: dark frame, glowing glass with mullions, red cap with a vent ball.
    lr_u, lr_o = g - 2 * k, g - 22 * k
    s.append(f'<rect x="{x - oben_b / 2 + 1 * k:.1f}" y="{lr_o:.1f}" width="{oben_b - 2 * k:.1f}" height="{lr_u - lr_o:.1f}" rx="{2 * k:.1f}" fill="#ffe9a8" stroke="{TINTE}" stroke-width="{1.4 * k:.1f}"/>')
    s.append(f'<g stroke="{TINTE}" stroke-width="{1.2 * k:.1f}" opacity="0.8"><path d="M{x - 3.5 * k:.1f} {lr_o:.1f} V{lr_u:.1f} M{x + 3.5 * k:.1f} {lr_o:.1f} V{lr_u:.1f}"/></g>')
    lampe = (x, (lr_o + lr_u) / 2)
    s.append(f'<circle cx="{lampe[0]:.1f}" cy="{lampe[1]:.1f}" r="{4 * k:.1f}" fill="#ffffff"/>')
    s.append(f'<path d="M{x - oben_b / 2 - 3 * k:.1f} {lr_o + 1:.1f} Q{x:.1f} {lr_o - 18 * k:.1f} {x + oben_b / 2 + 3 * k:.1f} {lr_o + 1:.1f} Z" '
             f'fill="#c84a56" stroke="{TINTE}" stroke-width="{1.4 * k:.1f}" stroke-linejoin="round"/>'
             f'<circle cx="{x:.1f}" cy="{lr_o - 11 * k:.1f}" r="{2.6 * k:.1f}" fill="#2e2a52" stroke="{TINTE}" stroke-width="{1 * k:.1f}"/>'
             f'<path d="M{x - oben_b / 2:.1f} {lr_o - 1:.1f} Q{x - 4 * k:.1f} {lr_o - 10 * k:.1f} {x + 2 * k:.1f} {lr_o - 11 * k:.1f}" stroke="#ffffff" stroke-width="{1.5 * k:.1f}" fill="none" opacity="0.35"/>')
    s.append(f'<circle cx="{lampe[0]:.1f}" cy="{lampe[1]:.1f}" r="{70 * k:.1f}" fill="url(#lampe)" opacity="0.55"/>')
    return "".join(s), lampe


def hafenlaterne(x, fuss, kopf, k=1.0, halo=9):
    """A harbour lamp: a slim dark post from its foot up to the lantern head at (x, kopf), the
    glazed head under a pointed cap, the warm glow around it."""
    return (schatten(x + 10 * k, fuss + 2 * k, 12 * k, 3.5 * k, 0.45)
            + f'<path d="M{x} {fuss} V{kopf + 12 * k:.1f}" stroke="{TINTE}" stroke-width="{6 * k:.1f}" stroke-linecap="round"/>'
            + f'<path d="M{x} {fuss} V{kopf + 12 * k:.1f}" stroke="#2e2a52" stroke-width="{3.8 * k:.1f}" stroke-linecap="round"/>'
            + f'<path d="M{x - 7 * k:.1f} {fuss} h{14 * k:.1f} l{-2 * k:.1f} {-8 * k:.1f} h{-10 * k:.1f} Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="1.2"/>'
            + f'<path d="M{x - 1 * k:.1f} {fuss - 10 * k:.1f} V{kopf + 16 * k:.1f}" stroke="#8a86b8" stroke-width="1" opacity="0.6"/>'
            + lampenlicht(x, kopf, 5 * k, halo)
            + f'<path d="M{x - 8 * k:.1f} {kopf + 10 * k:.1f} L{x - 6 * k:.1f} {kopf - 6 * k:.1f} H{x + 6 * k:.1f} L{x + 8 * k:.1f} {kopf + 10 * k:.1f} Z" '
              f'fill="#ffe9a8" opacity="0.85" stroke="{TINTE}" stroke-width="{1.5 * k:.1f}" stroke-linejoin="round"/>'
            + f'<path d="M{x - 11 * k:.1f} {kopf - 6 * k:.1f} L{x} {kopf - 15 * k:.1f} L{x + 11 * k:.1f} {kopf - 6 * k:.1f} Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="{1.5 * k:.1f}" stroke-linejoin="round"/>'
            + f'<circle cx="{x}" cy="{kopf - 16 * k:.1f}" r="{2 * k:.1f}" fill="#2e2a52" stroke="{TINTE}" stroke-width="1"/>'
            + f'<path d="M{x - 9 * k:.1f} {kopf + 11 * k:.1f} h{18 * k:.1f}" stroke="#2e2a52" stroke-width="{3 * k:.1f}" stroke-linecap="round"/>'
            + f'<circle cx="{x}" cy="{kopf + 1 * k:.1f}" r="{3.5 * k:.1f}" fill="#ffffff"/>')


def poller(x, y, k=1.0):
    # A cast-iron bollard with a mushroom head; (x, y) is its foot on the deck.
    return (schatten(x + 8 * k, y + 2 * k, 13 * k, 3.5 * k, 0.4)
            + f'<path d="M{x - 7 * k:.1f} {y:.1f} V{y - 16 * k:.1f} H{x + 7 * k:.1f} V{y:.1f} Z" fill="#2e2a52" stroke="{TINTE}" stroke-width="{1.5 * k:.1f}"/>'
            + f'<ellipse cx="{x:.1f}" cy="{y - 17 * k:.1f}" rx="{11 * k:.1f}" ry="{4.5 * k:.1f}" fill="#3d3a66" stroke="{TINTE}" stroke-width="{1.5 * k:.1f}"/>'
            + f'<path d="M{x - 7 * k:.1f} {y - 19 * k:.1f} q{5 * k:.1f} -2 {10 * k:.1f} 0" stroke="#ffffff" stroke-width="{1.6 * k:.1f}" fill="none" opacity="0.35" stroke-linecap="round"/>'
            + f'<path d="M{x + 3 * k:.1f} {y - 14 * k:.1f} V{y - 2 * k:.1f}" stroke="#0a1030" stroke-width="{3 * k:.1f}" opacity="0.35"/>')


def tauring(x, y, rx, ry, k=1.0):
    # A coiled mooring rope lying flat: rings of hemp with a loose end.
    s = [schatten(x + 6 * k, y + 3 * k, rx + 4 * k, ry + 2 * k, 0.35)]
    for i in range(4):
        f = 1 - i * 0.2
        s.append(f'<ellipse cx="{x:.1f}" cy="{y - i * 1.5 * k:.1f}" rx="{rx * f:.1f}" ry="{ry * f:.1f}" fill="none" stroke="{TINTE}" stroke-width="{5.5 * k:.1f}"/>'
                 f'<ellipse cx="{x:.1f}" cy="{y - i * 1.5 * k:.1f}" rx="{rx * f:.1f}" ry="{ry * f:.1f}" fill="none" stroke="#c8a878" stroke-width="{3.5 * k:.1f}"/>')
    s.append(f'<path d="M{x - rx * 0.3:.1f} {y - 5 * k:.1f} q{-rx * 0.4:.1f} {-ry:.1f} {-rx * 1.1:.1f} {-ry * 0.3:.1f}" fill="none" stroke="{TINTE}" stroke-width="{5.5 * k:.1f}" stroke-linecap="round"/>'
             f'<path d="M{x - rx * 0.3:.1f} {y - 5 * k:.1f} q{-rx * 0.4:.1f} {-ry:.1f} {-rx * 1.1:.1f} {-ry * 0.3:.1f}" fill="none" stroke="#c8a878" stroke-width="{3.5 * k:.1f}" stroke-linecap="round"/>')
    s.append(f'<path d="M{x - rx * 0.7:.1f} {y - ry * 0.5:.1f} Q{x:.1f} {y - ry * 1.2:.1f} {x + rx * 0.6:.1f} {y - ry * 0.6:.1f}" fill="none" stroke="#ffffff" stroke-width="{1.4 * k:.1f}" opacity="0.35"/>')
    return "".join(s)


def kiste(x, y, w, h, farbe="#8a5a3a", k=1.0, inhalt=None):
    """A wooden crate standing on (x, y) (bottom left), its front and lit top; inhalt is an
    optional colour for what pokes out of the top (crabs, fish)."""
    t = 8 * k
    s = [schatten(x + w / 2 + 10 * k, y + 2, w / 2 + 8 * k, 5 * k, 0.4),
         f'<path d="M{x:.1f} {y - h:.1f} l{t:.1f} {-t:.1f} h{w:.1f} l{-t:.1f} {t:.1f} Z" fill="#b08060" stroke="{TINTE}" stroke-width="{1.4 * k:.1f}" stroke-linejoin="round"/>',
         f'<path d="M{x + w:.1f} {y:.1f} V{y - h:.1f} l{t:.1f} {-t:.1f} V{y - t:.1f} Z" fill="#5e3e30" stroke="{TINTE}" stroke-width="{1.4 * k:.1f}" stroke-linejoin="round"/>',
         f'<rect x="{x:.1f}" y="{y - h:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{1.5 * k:.1f}" fill="{farbe}" stroke="{TINTE}" stroke-width="{1.6 * k:.1f}"/>']
    latten = "".join(f'<path d="M{x + 2:.1f} {y - h + h * i / 3:.1f} H{x + w - 2:.1f}"/>' for i in (1, 2))
    s.append(f'<g stroke="#5e3e30" stroke-width="{1.2 * k:.1f}">{latten}</g>')
    s.append(f'<path d="M{x + 3 * k:.1f} {y - h + 3 * k:.1f} L{x + w - 3 * k:.1f} {y - 3 * k:.1f}" stroke="#5e3e30" stroke-width="{2 * k:.1f}" opacity="0.7"/>')
    s.append(f'<path d="M{x + 2 * k:.1f} {y - h + 2 * k:.1f} H{x + w * 0.7:.1f}" stroke="#ffffff" stroke-width="{1.5 * k:.1f}" opacity="0.3"/>')
    if inhalt:
        buckel = "".join(f'<ellipse cx="{x + t / 2 + w * (i + 0.5) / 4:.1f}" cy="{y - h - t / 2:.1f}" rx="{w / 9:.1f}" ry="{3.5 * k:.1f}"/>' for i in range(4))
        s.append(f'<g fill="{inhalt}" stroke="{TINTE}" stroke-width="{1 * k:.1f}">{buckel}</g>')
    return "".join(s)


def rettungsring(x, y, r, k=1.0):
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="none" stroke="{TINTE}" stroke-width="{r * 0.55 + 2 * k:.1f}"/>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="none" stroke="#f4f0ff" stroke-width="{r * 0.55:.1f}"/>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="none" stroke="#e0606a" stroke-width="{r * 0.55:.1f}" '
            f'stroke-dasharray="{r * 0.785:.1f} {r * 0.785:.1f}"/>'
            f'<path d="M{x - r * 0.9:.1f} {y - r * 0.5:.1f} A{r:.1f} {r:.1f} 0 0 1 {x - r * 0.2:.1f} {y - r * 0.98:.1f}" stroke="#ffffff" stroke-width="{1.5 * k:.1f}" fill="none" opacity="0.5"/>')


def spiegelung(x, y0, y1, breite, farbe="#ffd66b", o=0.5, zufall=None):
    # A lamp's reflection in rippled water: broken horizontal strokes, fading downwards.
    s = []
    y = y0
    i = 0
    while y < y1:
        t = (y - y0) / max(1, y1 - y0)
        b = breite * (1 - 0.5 * t) * (0.6 + 0.4 * math.sin(i * 1.7) ** 2)
        dx = (zufall.uniform(-4, 4) if zufall else 0) + 3 * math.sin(i * 2.3)
        s.append(f'<path d="M{x - b / 2 + dx:.1f} {y:.1f} h{b:.1f}" opacity="{o * (1 - t):.2f}"/>')
        y += 5 + 3 * t
        i += 1
    return f'<g stroke="{farbe}" stroke-width="2.6" stroke-linecap="round">' + "".join(s) + "</g>"
