#!/usr/bin/env python3
"""Writes the farm's plant pictures into sprites/: the tomato stages t_setzling, t_jung,
t_bluete, t_gruen, t_reif, t_welk and the melon stages m_setzling, m_bluete, m_klein, m_reif.

Each is as high as the game draws the stage at scale 1 (70 to 190 px) and drawn at twice its
size (viewBox x2). The plant stands with its foot at the bottom middle, where the game puts the
bed's foot and about which it sways. Light from the upper left; figure ink #2a2858.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

TINTE = T.FIGUR

# Leaves: dark base, lit half, midrib.
BLATT = ("#2a6e46", "#4f9e58", "#7cc46a")
BLATT_WELK = ("#6a5a2e", "#8a7a3e", "#a8945a")
BLATT_HINTEN = ("#1f5a3c", "#2f7a48", "#4f9e58")  # leaves behind the stem, in its shade
STIEL = "#3f7e44"
STIEL_WELK = "#7a6a3a"


def blatt(x, y, laenge, breite, winkel, farben=BLATT, tinte=2.2):
    """One pointed leaf from its base at (x, y), pointing at `winkel` degrees (0 = right)."""
    d, hell, ader = farben
    L, B = laenge, breite
    form = f"M0 0 C{L * 0.25:.1f} {-B:.1f} {L * 0.7:.1f} {-B * 0.8:.1f} {L:.1f} 0 C{L * 0.7:.1f} {B * 0.8:.1f} {L * 0.25:.1f} {B:.1f} 0 0 Z"
    oben = f"M0 0 C{L * 0.25:.1f} {-B:.1f} {L * 0.7:.1f} {-B * 0.8:.1f} {L:.1f} 0 Z"
    # The lit half is the one facing up (towards the moon), whichever way the leaf points.
    spiegeln = ' scale(1 -1)' if 90 < (winkel % 360) < 270 else ''
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({winkel:.1f}){spiegeln}">'
            f'<path d="{form}" fill="{d}" stroke="{TINTE}" stroke-width="{tinte}" stroke-linejoin="round"/>'
            f'<path d="{oben}" fill="{hell}" opacity="0.85"/>'
            f'<path d="M{L * 0.06:.1f} 0 Q{L * 0.5:.1f} {-B * 0.12:.1f} {L * 0.9:.1f} 0" fill="none" stroke="{ader}" stroke-width="1.6" stroke-linecap="round" opacity="0.9"/>'
            f'</g>')


def fiederblatt(x, y, laenge, winkel, farben=BLATT, haengen=0.0):
    """A tomato leaf: a stalk with a pair or two of leaflets and one at its tip."""
    s = []
    rad = math.radians(winkel)
    # The stalk bends down a little (more when it droops).
    ex = x + math.cos(rad) * laenge
    ey = y + math.sin(rad) * laenge + laenge * (0.15 + haengen)
    mx, my = (x + ex) / 2, (y + ey) / 2 - laenge * 0.12
    stiel = STIEL_WELK if farben is BLATT_WELK else STIEL
    s.append(f'<path d="M{x:.1f} {y:.1f} Q{mx:.1f} {my:.1f} {ex:.1f} {ey:.1f}" fill="none" stroke="{TINTE}" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="M{x:.1f} {y:.1f} Q{mx:.1f} {my:.1f} {ex:.1f} {ey:.1f}" fill="none" stroke="{stiel}" stroke-width="2.6" stroke-linecap="round"/>')
    richtung = math.degrees(math.atan2(ey - my, ex - mx))
    for t, seite, gr in [(0.35, -1, 0.5), (0.35, 1, 0.5), (0.68, -1, 0.62), (0.68, 1, 0.62)]:
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * mx + t * t * ex
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * my + t * t * ey
        s.append(blatt(px, py, laenge * gr, laenge * gr * 0.42, richtung + seite * (50 + 30 * haengen), farben))
    s.append(blatt(ex, ey, laenge * 0.66, laenge * 0.28, richtung + 10 * haengen, farben))
    return "".join(s)


def tomate(x, y, r, reif=True, welk=False):
    if welk:
        grund, licht = "#7a4a34", "#9a6a4a"
    elif reif:
        grund, licht = "#d83a30", "#ff7a5a"
    else:
        grund, licht = "#6aa040", "#a8d870"
    s = [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{grund}" stroke="{TINTE}" stroke-width="{max(2.2, r * 0.14):.1f}"/>',
         f'<path d="M{x - r * 0.85:.1f} {y:.1f} A{r * 0.85:.1f} {r * 0.85:.1f} 0 0 1 {x + r * 0.3:.1f} {y - r * 0.8:.1f} '
         f'Q{x - r * 0.2:.1f} {y - r * 0.2:.1f} {x - r * 0.85:.1f} {y:.1f} Z" fill="{licht}" opacity="0.75"/>',
         f'<ellipse cx="{x + r * 0.3:.1f}" cy="{y + r * 0.35:.1f}" rx="{r * 0.55:.1f}" ry="{r * 0.45:.1f}" fill="#6a1a2a" opacity="0.25"/>',
         f'<ellipse cx="{x - r * 0.38:.1f}" cy="{y - r * 0.42:.1f}" rx="{r * 0.22:.1f}" ry="{r * 0.14:.1f}" fill="#ffffff" opacity="{0.25 if welk else 0.7}" transform="rotate(-35 {x - r * 0.38:.1f} {y - r * 0.42:.1f})"/>']
    # The green star of the calyx on top.
    kelch = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        kelch.append(f'M{x:.1f} {y - r * 0.8:.1f} L{x + math.cos(a) * r * 0.55:.1f} {y - r * 0.8 + math.sin(a) * r * 0.3 + r * 0.1:.1f}')
    s.append(f'<path d="{" ".join(kelch)}" stroke="{STIEL_WELK if welk else "#2f7a3a"}" stroke-width="{max(2.6, r * 0.2):.1f}" stroke-linecap="round"/>')
    return "".join(s)


def traube(x, y, reif, welk=False, n=3, r=12):
    """A truss of tomatoes hanging from a short stalk at (x, y)."""
    lagen = [(-r * 0.9, r * 1.6), (r * 0.9, r * 1.8), (0, r * 3.1), (-r * 1.4, r * 3.2)][:n]
    stiel = STIEL_WELK if welk else STIEL
    s = [f'<path d="M{x:.1f} {y:.1f} Q{x + 2:.1f} {y + r:.1f} {x:.1f} {y + r * 1.4:.1f}" fill="none" stroke="{stiel}" stroke-width="3" stroke-linecap="round"/>']
    for dx, dy in sorted(lagen, key=lambda p: p[1]):
        s.append(tomate(x + dx, y + dy, r * (0.78 if welk else 1.0), reif, welk))
    return "".join(s)


def bluete(x, y, r=7, farbe="#ffd84a"):
    blaetter = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        bx, by = x + math.cos(a) * r * 0.8, y + math.sin(a) * r * 0.8
        blaetter.append(f'<ellipse cx="{bx:.1f}" cy="{by:.1f}" rx="{r * 0.62:.1f}" ry="{r * 0.38:.1f}" transform="rotate({i * 72:.0f} {bx:.1f} {by:.1f})"/>')
    return (f'<g fill="{farbe}" stroke="{TINTE}" stroke-width="1.4">{"".join(blaetter)}</g>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 0.32:.1f}" fill="#e8902a"/>'
            f'<circle cx="{x - r * 0.5:.1f}" cy="{y - r * 0.6:.1f}" r="{r * 0.9:.1f}" fill="#fff3c4" opacity="0.25"/>')


def schatten(cx, cy, rx, ry, deckung=0.38):
    return f'<ellipse cx="{cx + rx * 0.12:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#04061a" opacity="{deckung}"/>'


def stab(x, boden, oben, neigung=0.0):
    return (f'<path d="M{x:.1f} {boden:.1f} L{x + neigung:.1f} {oben:.1f}" stroke="{TINTE}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M{x:.1f} {boden:.1f} L{x + neigung:.1f} {oben:.1f}" stroke="#a67c52" stroke-width="5.5" stroke-linecap="round"/>'
            f'<path d="M{x - 1.5:.1f} {boden - 4:.1f} L{x + neigung - 1.5:.1f} {oben + 4:.1f}" stroke="#d8b080" stroke-width="1.6" stroke-linecap="round" opacity="0.7"/>')


def stengel(punkte, farbe=STIEL, dicke=5.0):
    d = f"M{punkte[0][0]:.1f} {punkte[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(punkte, punkte[1:]):
        d += f" Q{x0:.1f} {(y0 + y1) / 2:.1f} {(x0 + x1) / 2:.1f} {(y0 + y1) / 2:.1f} T{x1:.1f} {y1:.1f}"
    return (f'<path d="{d}" fill="none" stroke="{TINTE}" stroke-width="{dicke + 3:.1f}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{farbe}" stroke-width="{dicke:.1f}" stroke-linecap="round" stroke-linejoin="round"/>')


def bindung(x, y):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="7" ry="3" fill="none" stroke="#e8dcb0" stroke-width="2.2"/>'


def erdhuegel(cx, boden, b):
    return (f'<path d="M{cx - b:.1f} {boden:.1f} Q{cx:.1f} {boden - b * 0.45:.1f} {cx + b:.1f} {boden:.1f} Z" fill="#3e2c2e" stroke="{TINTE}" stroke-width="1.8"/>'
            f'<path d="M{cx - b * 0.6:.1f} {boden - b * 0.16:.1f} Q{cx - b * 0.2:.1f} {boden - b * 0.34:.1f} {cx + b * 0.1:.1f} {boden - b * 0.3:.1f}" fill="none" stroke="#6a5450" stroke-width="2" stroke-linecap="round"/>')


# --- tomatoes -----------------------------------------------------------------------------

def tomate_setzling(w, h):
    cx, boden = w / 2, h - 8
    s = [schatten(cx, boden, 34, 7), erdhuegel(cx, boden + 2, 30)]
    s.append(stengel([(cx, boden - 4), (cx - 3, boden - 40), (cx + 2, boden - 78)], dicke=4.5))
    s.append(blatt(cx - 1, boden - 46, 34, 11, 200))
    s.append(blatt(cx + 1, boden - 50, 34, 11, -20))
    s.append(blatt(cx + 2, boden - 78, 30, 12, -110))
    s.append(blatt(cx + 2, boden - 78, 26, 10, -60))
    s.append(blatt(cx + 2, boden - 80, 24, 9, -150))
    return s


def tomate_pflanze(w, h, stufe):
    """A staked tomato plant; `stufe` is jung, bluete, gruen, reif or welk."""
    rnd = random.Random({"jung": 1, "bluete": 2, "gruen": 3, "reif": 3, "welk": 5}[stufe])
    cx, boden = w / 2, h - 10
    welk = stufe == "welk"
    oben = 46
    s = [schatten(cx, boden + 2, 92, 12), erdhuegel(cx, boden + 4, 46)]
    neig = 14 if welk else 0
    s.append(stab(cx + 12, boden + 2, oben, neig))
    # The main stem winds up around the stake.
    hoehe = boden - oben - (6 if stufe == "jung" else 0)
    knoten = 6 if stufe == "jung" else 8
    punkte = []
    for i in range(knoten + 1):
        t = i / knoten
        y = boden - t * hoehe * (0.86 if welk else 1.0)
        x = cx + (8 if i % 2 else -6) * (1 - t * 0.3) + (t * t * 24 if welk else 0)
        punkte.append((x, y))
    farben = BLATT_WELK if welk else BLATT
    blaetter, hinten, fruechte = [], [], []
    for i, (x, y) in enumerate(punkte[1:], start=1):
        t = i / knoten
        laenge = (76 - 30 * t) * w / 280
        seite = -1 if i % 2 else 1
        winkel = (180 + 8 if seite < 0 else -8) + (-12 * seite if t > 0.7 else 0) + rnd.uniform(-8, 8)
        if welk:
            # Dry, drooping and thinned out: fewer and smaller leaves, none at the bottom.
            if i > 1:
                blaetter.append(fiederblatt(x, y, laenge * 0.72, winkel + 25 * seite, farben, haengen=0.7))
        else:
            blaetter.append(fiederblatt(x, y, laenge, winkel, farben))
        # A second leaf to the other side, behind, so the plant looks full.
        if not welk:
            hinten.append(fiederblatt(x, y - 6, laenge * 0.85, 180 - winkel + rnd.uniform(-10, 10),
                                      BLATT_WELK if welk else BLATT_HINTEN, haengen=0.45 if welk else 0.0))
        if stufe == "bluete" and 0.2 < t < 0.95:
            fx = x + seite * -24
            fruechte.append(f'<path d="M{x:.1f} {y:.1f} Q{fx:.1f} {y - 6:.1f} {fx:.1f} {y + 8:.1f}" fill="none" stroke="{STIEL}" stroke-width="2.4"/>')
            fruechte.append(bluete(fx, y + 12, 7.5) + bluete(fx + 13 * seite * -1, y + 20, 6.5) + bluete(fx - 11 * seite * -1, y + 23, 6))
        if stufe in ("gruen", "reif") and 0.2 < t < 0.9 or welk and i in (3, 6):
            fx = x + seite * -26
            fruechte.append(traube(fx, y + 2, stufe == "reif", welk, n=2 if welk else (4 if i % 2 else 3), r=12 if t > 0.6 else 13.5))
        if stufe == "gruen" and i == knoten - 1:
            fruechte.append(bluete(x - 18, y + 10, 6))
    # Shaded leaves behind the stem, then the stem with its ties, the leaves and the fruit.
    s.extend(hinten)
    s.append(stengel(punkte, STIEL_WELK if welk else STIEL, 6))
    for (x, y) in punkte[2:-1:2]:
        s.append(bindung(cx + 12 + neig * (1 - (y - oben) / (boden - oben)), y))
    s.extend(blaetter)
    s.extend(fruechte)
    # The tip: a small fresh shoot, or a bent, dry one.
    tx, ty = punkte[-1]
    if welk:
        s.append(blatt(tx, ty, 30, 9, 60, BLATT_WELK))
    else:
        s.append(blatt(tx, ty, 26, 10, -120) + blatt(tx, ty, 24, 9, -60))
    return s


# --- melons -------------------------------------------------------------------------------

def melonenblatt(x, y, r, winkel=0, farben=BLATT):
    """A big round melon leaf with three lobes, seen a little from above."""
    d, hell, ader = farben
    a = math.radians(winkel)

    def p(u, v):  # leaf space -> picture, u along the leaf, v across
        return (x + u * math.cos(a) - v * math.sin(a), y + u * math.sin(a) + v * math.cos(a))
    pts = [(0, 0), (r * 0.2, -r * 0.75), (r * 0.75, -r * 0.95), (r * 0.95, -r * 0.4), (r * 1.5, -r * 0.35),
           (r * 1.45, r * 0.3), (r * 0.95, r * 0.42), (r * 0.75, r * 0.95), (r * 0.2, r * 0.75)]
    q = [p(u, v) for u, v in pts]
    pfad = f"M{q[0][0]:.1f} {q[0][1]:.1f} "
    for i in range(1, len(q)):
        (x0, y0), (x1, y1) = q[i - 1], q[i]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        # Bulge each edge outwards for soft lobes.
        nx, ny = my - y, -(mx - x)
        n = math.hypot(nx, ny) or 1
        bx, by = mx - (y1 - y0) * 0.42, my + (x1 - x0) * 0.42
        pfad += f"Q{bx:.1f} {by:.1f} {x1:.1f} {y1:.1f} "
    pfad += f"Q{(q[-1][0] + q[0][0]) / 2:.1f} {(q[-1][1] + q[0][1]) / 2 + 2:.1f} {q[0][0]:.1f} {q[0][1]:.1f} Z"
    adern = "".join(f'<path d="M{q[0][0]:.1f} {q[0][1]:.1f} L{p(*e)[0]:.1f} {p(*e)[1]:.1f}"/>'
                    for e in [(r * 1.3, 0), (r * 0.7, -r * 0.7), (r * 0.7, r * 0.7)])
    licht = p(r * 0.55, -r * 0.35)
    return (f'<path d="{pfad}" fill="{d}" stroke="{TINTE}" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<ellipse cx="{licht[0]:.1f}" cy="{licht[1]:.1f}" rx="{r * 0.42:.1f}" ry="{r * 0.3:.1f}" fill="{hell}" opacity="0.7"/>'
            f'<g stroke="{ader}" stroke-width="1.6" stroke-linecap="round" opacity="0.85">{adern}</g>')


def ranke(x, y, r, rechts=True):
    s = 1 if rechts else -1
    return (f'<path d="M{x:.1f} {y:.1f} q{s * r:.1f} {-r * 0.6:.1f} {s * r * 1.6:.1f} {-r * 0.2:.1f} '
            f'a{r * 0.4:.1f} {r * 0.4:.1f} 0 1 {1 if rechts else 0} {-s * r * 0.2:.1f} {-r * 0.6:.1f} '
            f'a{r * 0.22:.1f} {r * 0.22:.1f} 0 1 {1 if rechts else 0} {s * r * 0.3:.1f} {r * 0.1:.1f}" '
            f'fill="none" stroke="{STIEL}" stroke-width="2" stroke-linecap="round"/>')


def melone_frucht(x, y, rx, ry, am_boden=True):
    s = [f'<ellipse cx="{x + rx * 0.1:.1f}" cy="{y + ry * 0.92:.1f}" rx="{rx * 1.05:.1f}" ry="{ry * 0.28:.1f}" fill="#04061a" opacity="0.4"/>' if am_boden else "",
         f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#2f7a3a" stroke="{TINTE}" stroke-width="2.6"/>']
    # Dark stripes along the melon, clipped to it.
    cid = f"m{int(x)}{int(rx)}"
    streifen = "".join(
        f'<path d="M{x + k * rx * 0.28:.1f} {y - ry * 1.1:.1f} Q{x + k * rx * 0.36 + rx * 0.1:.1f} {y:.1f} {x + k * rx * 0.28:.1f} {y + ry * 1.1:.1f}" '
        f'fill="none" stroke="#1a4a2a" stroke-width="{rx * 0.12:.1f}" stroke-linecap="round"/>' for k in range(-3, 4))
    s.append(f'<clipPath id="{cid}"><ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"/></clipPath>'
             f'<g clip-path="url(#{cid})">{streifen}'
             f'<ellipse cx="{x - rx * 0.35:.1f}" cy="{y - ry * 0.4:.1f}" rx="{rx * 0.6:.1f}" ry="{ry * 0.45:.1f}" fill="#8fc86a" opacity="0.45"/>'
             f'<ellipse cx="{x + rx * 0.2:.1f}" cy="{y + ry * 0.75:.1f}" rx="{rx * 0.45:.1f}" ry="{ry * 0.25:.1f}" fill="#d8c870" opacity="0.45"/>'
             f'<ellipse cx="{x + rx * 0.3:.1f}" cy="{y + ry * 0.3:.1f}" rx="{rx * 0.9:.1f}" ry="{ry * 0.8:.1f}" fill="#0a1030" opacity="0.18"/></g>')
    s.append(f'<ellipse cx="{x - rx * 0.45:.1f}" cy="{y - ry * 0.5:.1f}" rx="{rx * 0.2:.1f}" ry="{ry * 0.12:.1f}" fill="#ffffff" opacity="0.6" transform="rotate(-25 {x - rx * 0.45:.1f} {y - ry * 0.5:.1f})"/>')
    s.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="none" stroke="{TINTE}" stroke-width="2.6"/>')
    # Its stalk curling into the vine.
    s.append(f'<path d="M{x - rx * 0.6:.1f} {y - ry * 0.75:.1f} q{-rx * 0.15:.1f} {-ry * 0.5:.1f} {-rx * 0.45:.1f} {-ry * 0.45:.1f}" fill="none" stroke="{STIEL}" stroke-width="3" stroke-linecap="round"/>')
    return "".join(s)


def melone_setzling(w, h):
    cx, boden = w / 2, h - 8
    s = [schatten(cx, boden, 40, 7), erdhuegel(cx, boden + 2, 34)]
    s.append(stengel([(cx, boden - 2), (cx + 2, boden - 44)], dicke=4.5))
    s.append(blatt(cx, boden - 36, 36, 14, 195))
    s.append(blatt(cx + 2, boden - 38, 36, 14, -15))
    s.append(melonenblatt(cx + 2, boden - 46, 26, -95))
    return s


def melone_pflanze(w, h, stufe):
    """The vine spreading over the bed; `stufe` is bluete, klein or reif."""
    cx, boden = w / 2, h - 10
    s = [schatten(cx, boden + 2, 140, 12)]
    # Runners along the ground to both sides.
    for seite in (-1, 1):
        s.append(stengel([(cx, boden - 6), (cx + seite * 60, boden - 14), (cx + seite * 120, boden - 8),
                          (cx + seite * 148, boden - 20)], dicke=4))
        s.append(ranke(cx + seite * 140, boden - 22, 14, seite > 0))
    hoch = h - 30
    blaetter = [(-128, -10, 24, 190), (126, -12, 24, -10), (-96, -26, 30, 205), (98, -28, 30, -25),
                (-56, -hoch * 0.42, 34, 220), (60, -hoch * 0.46, 34, -40), (-20, -hoch * 0.66, 36, 245),
                (26, -hoch * 0.7, 36, -65), (0, -hoch * 0.86, 30, -90)]
    for dx, dy, r, wkl in blaetter:
        x, y = cx + dx, boden + dy
        s.append(f'<path d="M{cx:.1f} {boden - 8:.1f} Q{cx + dx * 0.3:.1f} {y - 4:.1f} {x:.1f} {y:.1f}" fill="none" stroke="{TINTE}" stroke-width="5" stroke-linecap="round"/>'
                 f'<path d="M{cx:.1f} {boden - 8:.1f} Q{cx + dx * 0.3:.1f} {y - 4:.1f} {x:.1f} {y:.1f}" fill="none" stroke="{STIEL}" stroke-width="2.6" stroke-linecap="round"/>')
        s.append(melonenblatt(x, y, r, wkl))
    if stufe == "bluete":
        for dx, dy in [(-92, -34), (60, -48), (-8, -hoch * 0.45), (104, -28)]:
            s.append(bluete(cx + dx, boden + dy, 9))
    if stufe == "klein":
        s.append(bluete(cx + 96, boden - 30, 8))
        s.append(melone_frucht(cx - 40, boden - 14, 26, 19))
    if stufe == "reif":
        s.append(melone_frucht(cx - 10, boden - 42, 64, 44))
    return s


STUFEN = {
    # name: (width, height, drawer)
    "t_setzling": (70, 70, tomate_setzling),
    "t_jung": (120, 150, lambda w, h: tomate_pflanze(w, h, "jung")),
    "t_bluete": (140, 175, lambda w, h: tomate_pflanze(w, h, "bluete")),
    "t_gruen": (140, 190, lambda w, h: tomate_pflanze(w, h, "gruen")),
    "t_reif": (140, 190, lambda w, h: tomate_pflanze(w, h, "reif")),
    "t_welk": (140, 175, lambda w, h: tomate_pflanze(w, h, "welk")),
    "m_setzling": (80, 70, melone_setzling),
    "m_bluete": (160, 80, lambda w, h: melone_pflanze(w, h, "bluete")),
    "m_klein": (160, 80, lambda w, h: melone_pflanze(w, h, "klein")),
    "m_reif": (160, 95, lambda w, h: melone_pflanze(w, h, "reif")),
}


def schreibe(bilder, erzeuger):
    """Writes each picture of {name: (width, height, drawer)} as sprites/<name>.svg, drawn at
    twice its size."""
    hier = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprites")
    for name, (w, h, zeichne) in bilder.items():
        T.schreibe(os.path.join(hier, f"{name}.svg"),
                   T.svg_zeilen(w, h, f"<!-- {name}: written by {erzeuger} -->", *zeichne(2 * w, 2 * h), ansicht=(2 * w, 2 * h)))


if __name__ == "__main__":
    schreibe(STUFEN, "farm_pflanzen.py")
