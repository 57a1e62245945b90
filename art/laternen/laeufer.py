#!/usr/bin/env python3
"""Writes the walkers of the lantern street as SVG: five figures, each a standing picture and
four walk frames, into art/laternen/sprites/ (render.sh turns them into PNGs).

Every picture is drawn at twice the size it is shown at, faces right, and stands on a foot line
FUSS_RAND px above its bottom edge; the rows below hold only the soft ground shadow. The game
puts that line on the pavement (see laternen_zeichnen_leute.cpp).

The figures are posed, not drawn frame by frame: a leg is hip, knee and foot with two angles,
an arm shoulder, elbow and hand, and the body is lifted until the lower shoe touches the foot
line, which gives the bob of a walk for free. Run it again after changing a pose:
    python3 art/laternen/laeufer.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svg_teile as T  # noqa: E402

TINTE = T.FIGUR       # outline ink of figures
RAND = 3.6            # width of the ink line round every shape and limb
FUSS_RAND = 6         # foot line above the picture's bottom edge (shadow below it)
HAUT = "#f6cda8"
WANGE = "#ff8fa0"

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprites")


def f(v):
    return f"{v:.1f}"


def mische(a, b, t):
    """Colour a moved t of the way toward colour b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def fern(farbe):
    """The far side's limbs sit in the body's shade."""
    return mische(farbe, TINTE, 0.28)


def hin(a, laenge, von):
    """A point `laenge` away from `von` at angle a from straight down (positive: forward)."""
    return (von[0] + laenge * math.sin(a), von[1] - laenge * math.cos(a))


def pfad(punkte):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in punkte)


def strich(punkte, breite, farbe):
    """A limb: the ink outline, then the colour on top, with round ends; the ink shows RAND wide."""
    d = pfad(punkte)
    return (f'<path d="{d}" fill="none" stroke="{TINTE}" stroke-width="{f(breite + 2 * RAND)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{farbe}" stroke-width="{f(breite)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def rund(punkte, r):
    """A closed polygon path with its corners rounded by about r."""
    n = len(punkte)
    teile = []
    for i in range(n):
        p, a, b = punkte[i], punkte[i - 1], punkte[(i + 1) % n]

        def zu(q, rr):
            dx, dy = q[0] - p[0], q[1] - p[1]
            lang = math.hypot(dx, dy) or 1
            rr = min(rr, lang / 2)
            return (p[0] + dx / lang * rr, p[1] + dy / lang * rr)
        e, s = zu(a, r), zu(b, r)
        teile.append((e, p, s))
    d = f"M{f(teile[0][2][0])},{f(teile[0][2][1])}"
    for e, p, s in teile[1:] + teile[:1]:
        d += f" L{f(e[0])},{f(e[1])} Q{f(p[0])},{f(p[1])} {f(s[0])},{f(s[1])}"
    return d + " Z"


def form(d, farbe, extra=""):
    return T.umriss(d, farbe, f(RAND), TINTE, False, " " + extra)


def kreis(c, r, farbe, rand=True):
    s = f' stroke="{TINTE}" stroke-width="{f(RAND)}"' if rand else ""
    return f'<circle cx="{f(c[0])}" cy="{f(c[1])}" r="{f(r)}" fill="{farbe}"{s}/>'


def ellipse(c, rx, ry, farbe, rand=True, extra=""):
    s = f' stroke="{TINTE}" stroke-width="{f(RAND)}"' if rand else ""
    return f'<ellipse cx="{f(c[0])}" cy="{f(c[1])}" rx="{f(rx)}" ry="{f(ry)}" fill="{farbe}"{s} {extra}/>'


def bogen_punkte(c, r, a0, a1, n=14):
    """Points on a circle from angle a0 to a1 (degrees, 0 = forward, 90 = up)."""
    return [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
             c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * k / n))) for k in range(n + 1)]


# --- body parts, in coordinates with y pointing up from the foot line ---------------------------

class Bein:
    def __init__(self, hueft, oben, unten, winkel, knick, kippen=0.0):
        self.knie = hin(winkel, oben, hueft)
        self.fuss = hin(winkel - knick, unten, self.knie)
        self.hueft = hueft
        self.kippen = kippen

    def schuh(self, laenge):
        k = self.kippen
        ferse = (self.fuss[0] - 4 * math.cos(k), self.fuss[1] - 4 * math.sin(k))
        spitze = (self.fuss[0] + laenge * math.cos(k), self.fuss[1] + laenge * math.sin(k))
        return ferse, spitze


def tiefster_punkt(beine, schuh_laenge, schuh_dicke):
    tief = 1e9
    for b in beine:
        for p in b.schuh(schuh_laenge):
            tief = min(tief, p[1] - schuh_dicke / 2 - RAND)
    return tief


def bein_zeichnen(b, dicke, farbe, schuh_laenge, schuh_dicke, schuh_farbe):
    ferse, spitze = b.schuh(schuh_laenge)
    return strich([b.hueft, b.knie, b.fuss], dicke, farbe) + strich([ferse, spitze], schuh_dicke, schuh_farbe)


def arm(schulter, oben, unten, winkel, knick):
    """Shoulder, elbow, hand; a positive bend lifts the forearm forward."""
    ellbogen = hin(winkel, oben, schulter)
    hand = hin(winkel + knick, unten, ellbogen)
    return ellbogen, hand


def arm_zeichnen(schulter, ellbogen, hand, dicke, farbe, hand_r=None):
    hr = hand_r if hand_r else dicke * 0.55
    return strich([schulter, ellbogen, hand], dicke, farbe) + kreis(hand, hr, HAUT)


def rumpf(hueft, schulter, breite_h, breite_s, farbe, runde=9):
    ux, uy = schulter[0] - hueft[0], schulter[1] - hueft[1]
    lang = math.hypot(ux, uy)
    nx, ny = uy / lang, -ux / lang  # to the front
    pts = [(hueft[0] - nx * breite_h / 2, hueft[1] - ny * breite_h / 2),
           (hueft[0] + nx * breite_h / 2, hueft[1] + ny * breite_h / 2),
           (schulter[0] + nx * breite_s / 2, schulter[1] + ny * breite_s / 2),
           (schulter[0] - nx * breite_s / 2, schulter[1] - ny * breite_s / 2)]
    return form(rund(pts, runde), farbe)


def gesicht(c, r, augen_r=1.0, brille=False, lachen=True):
    """A big friendly face looking right, three quarters toward the viewer."""
    s = []
    for ax, gr in ((0.24, 0.85), (0.66, 1.0)):
        p = (c[0] + ax * r, c[1] + 0.02 * r)
        s.append(ellipse(p, 0.12 * r * gr * augen_r, 0.16 * r * augen_r, TINTE, rand=False))
        s.append(kreis((p[0] - 0.04 * r * augen_r, p[1] + 0.06 * r * augen_r), 0.05 * r * augen_r, "#ffffff", rand=False))
    s.append(ellipse((c[0] + 0.5 * r, c[1] - 0.3 * r), 0.15 * r, 0.09 * r, WANGE, rand=False, extra='opacity="0.55"'))
    s.append(ellipse((c[0] + 0.1 * r, c[1] - 0.26 * r), 0.1 * r, 0.06 * r, WANGE, rand=False, extra='opacity="0.4"'))
    m0, m1 = (c[0] + 0.3 * r, c[1] - 0.42 * r), (c[0] + 0.68 * r, c[1] - 0.40 * r)
    tief = -0.18 * r if lachen else 0.06 * r
    s.append(f'<path d="M{f(m0[0])},{f(m0[1])} Q{f((m0[0] + m1[0]) / 2)},{f(m0[1] + tief)} {f(m1[0])},{f(m1[1])}" '
             f'fill="none" stroke="{TINTE}" stroke-width="{f(RAND * 0.9)}" stroke-linecap="round"/>')
    # the nose stands out over the cheek line
    s.append(ellipse((c[0] + 0.93 * r, c[1] - 0.14 * r), 0.13 * r, 0.11 * r, mische(HAUT, WANGE, 0.25)))
    if brille:
        for ax in (0.24, 0.66):
            s.append(f'<circle cx="{f(c[0] + ax * r)}" cy="{f(c[1] + 0.02 * r)}" r="{f(0.22 * r)}" fill="#ffffff" '
                     f'fill-opacity="0.18" stroke="{TINTE}" stroke-width="{f(RAND * 0.7)}"/>')
        s.append(f'<path d="M{f(c[0] + 0.44 * r)},{f(c[1] + 0.04 * r)} L{f(c[0] + 0.46 * r)},{f(c[1] + 0.04 * r)}" '
                 f'stroke="{TINTE}" stroke-width="{f(RAND * 0.7)}"/>')
    return "".join(s)


def kopf(c, r, haar_farbe, haar_von=70, haar_bis=245, haar_tiefe=0.25):
    """Head with an ear and a hair cap over the top and back."""
    s = [kreis(c, r, HAUT)]
    hp = bogen_punkte(c, r + 2, haar_von, haar_bis)
    # the hairline runs from the nape up behind the ear, then forward to the forehead
    ohr = (c[0] - haar_tiefe * r, c[1] + 0.05 * r)
    d = (pfad(hp) + f" L{f(ohr[0])},{f(ohr[1])} Q{f(c[0] + 0.05 * r)},{f(c[1] + 0.62 * r)} "
         f"{f(hp[0][0])},{f(hp[0][1])} Z")
    s.append(form(d, haar_farbe))
    s.append(ellipse((c[0] - 0.34 * r, c[1] - 0.1 * r), 0.13 * r, 0.18 * r, HAUT))
    return "".join(s)


def mondlicht(c, r):
    """The moon from the upper left: a soft light edge on the head."""
    return (f'<path d="{pfad(bogen_punkte(c, r - 3, 100, 170, 8))}" fill="none" stroke="#ffffff" '
            f'stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>')


# --- the figures -------------------------------------------------------------------------------

def gang(bild, amp_bein, amp_knie, amp_arm, lauf=False):
    """Swing values of one frame: 0 stands, 1-4 walk (contact, passing, contact, passing)."""
    if bild == 0:
        return dict(nah=0.06, fern=-0.06, knick_nah=0.04, knick_fern=0.04, arm_nah=-0.04, arm_fern=0.05, phase=0.0)
    phi = (bild - 1) * math.pi / 2
    c, s = math.cos(phi), math.sin(phi)
    grund = 0.25 if lauf else 0.08
    return dict(nah=amp_bein * c, fern=-amp_bein * c,
                knick_nah=grund + amp_knie * max(0.0, -s) + (0.1 if c < -0.5 else 0),
                knick_fern=grund + amp_knie * max(0.0, s) + (0.1 if c > 0.5 else 0),
                arm_nah=-amp_arm * c, arm_fern=amp_arm * c, phase=phi)


def stellen(hueft_x, oben, unten, g, schuh_l, schuh_d):
    """Both legs for the pose, lifted so that the lower shoe rests on the foot line."""
    def beine(hy):
        h = (hueft_x, hy)
        kn = -0.35 * max(0.0, g["knick_nah"] - 0.3)
        kf = -0.35 * max(0.0, g["knick_fern"] - 0.3)
        return (Bein(h, oben, unten, g["nah"], g["knick_nah"], kn),
                Bein(h, oben, unten, g["fern"], g["knick_fern"], kf))
    nah, fern_ = beine(0.0)
    hy = -tiefster_punkt((nah, fern_), schuh_l, schuh_d)
    return (hueft_x, hy), beine(hy)


def opa(bild):
    g = gang(bild, 0.30, 0.55, 0.22)
    hueft, (nah, fern_) = stellen(0, 44, 44, g, 21, 13)
    neig = 0.12
    schulter = hin(math.pi - neig, 60, hueft)
    r = 31
    kc = hin(math.pi - neig * 1.3, 9 + r, schulter)
    jacke, hose, schuh = "#c08a4e", "#6f7fa8", "#5a3a3a"
    s = []
    ell_f, hand_f = arm(schulter, 30, 28, g["arm_fern"], 0.25)
    s.append(arm_zeichnen(schulter, ell_f, hand_f, 15, fern(jacke)))
    s.append(bein_zeichnen(fern_, 17, fern(hose), 21, 13, fern(schuh)))
    s.append(bein_zeichnen(nah, 17, hose, 21, 13, schuh))
    # cardigan down over the hips, buttons on the front edge
    s.append(rumpf(hin(0.0, -10, hueft), schulter, 54, 44, jacke, 16))
    for k in range(3):
        p = hin(math.pi - neig, 14 + 15 * k, hueft)
        s.append(kreis((p[0] + 21, p[1]), 2.8, "#f4e4c0", rand=False))
    s.append(kopf(kc, r, "#eeeef6", 95, 235, 0.1))
    s.append(gesicht(kc, r, brille=True))
    # white moustache under the nose
    s.append(ellipse((kc[0] + 0.72 * r, kc[1] - 0.3 * r), 0.2 * r, 0.09 * r, "#f4f4fa"))
    # flat cap with its brim to the front
    kappe = bogen_punkte(kc, r + 3, 22, 172)
    s.append(form(pfad(kappe) + " Z", "#7a6a90"))
    s.append(ellipse((kc[0] + 0.82 * r, kc[1] + 0.42 * r), 0.5 * r, 0.12 * r, "#65587a",
                     extra=f'transform="rotate(-10 {f(kc[0] + 0.82 * r)} {f(kc[1] + 0.42 * r)})"'))
    s.append(mondlicht(kc, r + 3))
    # walking stick in the near hand: from a crook above the hand to a tip on the ground
    ell, hand = arm(schulter, 30, 28, 0.28 + g["arm_nah"] * 0.7, 0.55)
    spitze = (hand[0] + 10 + 14 * g["arm_nah"], RAND + 3)
    s.append(strich([hand, spitze], 6, "#8a5a34"))
    s.append(f'<path d="M{f(hand[0])},{f(hand[1])} Q{f(hand[0] + 1)},{f(hand[1] + 16)} {f(hand[0] - 11)},{f(hand[1] + 10)}" '
             f'fill="none" stroke="{TINTE}" stroke-width="{f(6 + 2 * RAND)}" stroke-linecap="round"/>'
             f'<path d="M{f(hand[0])},{f(hand[1])} Q{f(hand[0] + 1)},{f(hand[1] + 16)} {f(hand[0] - 11)},{f(hand[1] + 10)}" '
             f'fill="none" stroke="#8a5a34" stroke-width="6" stroke-linecap="round"/>')
    s.append(arm_zeichnen(schulter, ell, hand, 15, jacke))
    return s, kc[1] + r + 3 + RAND / 2


def frau(bild):
    g = gang(bild, 0.30, 0.6, 0.28)
    hueft, (nah, fern_) = stellen(0, 42, 42, g, 19, 12)
    schulter = hin(math.pi - 0.04, 58, hueft)
    r = 31
    kc = hin(math.pi, 8 + r, schulter)
    mantel, struempfe, schuh = "#e0708a", "#6a5a9a", "#8a2e4a"
    s = []
    ell_f, hand_f = arm(schulter, 28, 27, g["arm_fern"], 0.2)
    s.append(arm_zeichnen(schulter, ell_f, hand_f, 14, fern(mantel)))
    s.append(bein_zeichnen(fern_, 14, fern(struempfe), 19, 12, fern(schuh)))
    s.append(bein_zeichnen(nah, 14, struempfe, 19, 12, schuh))
    # the coat flares to a hem above the knees that follows the legs
    saum_y = min(nah.knie[1], fern_.knie[1]) + 6
    links = min(nah.knie[0], fern_.knie[0]) - 22
    rechts = max(nah.knie[0], fern_.knie[0]) + 22
    sl, sr = (schulter[0] - 21, schulter[1]), (schulter[0] + 21, schulter[1])
    s.append(form(rund([(links, saum_y), (rechts, saum_y), sr, sl], 14), mantel))
    s.append(f'<path d="M{f(sr[0] - 6)},{f(sr[1] - 6)} L{f(rechts - 10)},{f(saum_y + 4)}" stroke="{fern(mantel)}" '
             f'stroke-width="2.5" stroke-linecap="round"/>')
    # a scarf
    s.append(strich([(schulter[0] - 14, schulter[1] + 2), (schulter[0] + 16, schulter[1] + 1)], 10, "#ffd66b"))
    s.append(kopf(kc, r, "#b5583a", 60, 260, 0.35))
    s.append(kreis((kc[0] - 0.78 * r, kc[1] + 0.62 * r), 0.4 * r, "#b5583a"))  # bun
    s.append(gesicht(kc, r))
    s.append(mondlicht(kc, r + 2))
    # the shopping bag hangs from the near hand, with bread and leek looking out
    ell, hand = arm(schulter, 28, 27, g["arm_nah"] * 0.6 + 0.05, 0.1)
    tasche_o = hand[1] - 6
    tx = hand[0] + 2 * g["arm_nah"]
    s.append(strich([(tx - 12, tasche_o - 4), (tx + 4, tasche_o + 26)], 6, "#e8cf8a"))  # baguette
    s.append(strich([(tx + 8, tasche_o - 2), (tx + 17, tasche_o + 24)], 5, "#6fcf7f"))  # leek
    s.append(form(rund([(tx - 17, tasche_o - 36), (tx + 19, tasche_o - 36), (tx + 16, tasche_o), (tx - 14, tasche_o)], 6),
                  "#4fb0b8"))
    s.append(f'<path d="M{f(tx - 8)},{f(tasche_o)} Q{f(hand[0])},{f(hand[1] + 14)} {f(tx + 10)},{f(tasche_o)}" fill="none" '
             f'stroke="{TINTE}" stroke-width="3"/>')
    s.append(arm_zeichnen(schulter, ell, hand, 14, mantel))
    return s, max(kc[1] + r + 2, kc[1] + 1.02 * r) + RAND / 2


def kind(bild):
    g = gang(bild, 0.38, 0.7, 0.32)
    hueft, (nah, fern_) = stellen(0, 33, 33, g, 17, 12)
    schulter = hin(math.pi - 0.03, 40, hueft)
    r = 34
    kc = hin(math.pi, 6 + r, schulter)
    hemd, hose, schuh = "#ffc84a", "#4f8fe0", "#e05a4a"
    s = []
    ell_f, hand_f = arm(schulter, 22, 20, g["arm_fern"] * 1.2, 0.3)
    s.append(arm_zeichnen(schulter, ell_f, hand_f, 12, fern(hemd)))
    s.append(bein_zeichnen(fern_, 13, fern(HAUT), 17, 12, fern(schuh)))
    s.append(bein_zeichnen(nah, 13, HAUT, 17, 12, schuh))
    # shorts over the thighs, then the T-shirt
    s.append(form(rund([(hueft[0] - 18, hueft[1] + 8), (hueft[0] + 18, hueft[1] + 8),
                        (max(nah.knie[0], fern_.knie[0]) * 0.55 + 12, hueft[1] - 16),
                        (min(nah.knie[0], fern_.knie[0]) * 0.55 - 12, hueft[1] - 16)], 6), hose))
    s.append(rumpf(hin(0.0, -6, hueft), schulter, 40, 38, hemd, 13))
    s.append(f'<path d="M{f(schulter[0] - 17)},{f(schulter[1] - 20)} L{f(schulter[0] + 17)},{f(schulter[1] - 20)}" '
             f'stroke="#ff8a5a" stroke-width="6"/>')
    s.append(kopf(kc, r, "#6a4030", 40, 230, 0.2))
    # a tuft standing up
    s.append(f'<path d="M{f(kc[0] - 2)},{f(kc[1] + r)} q4,14 12,10" fill="none" stroke="{TINTE}" stroke-width="{f(4 + 2 * RAND)}" '
             f'stroke-linecap="round"/><path d="M{f(kc[0] - 2)},{f(kc[1] + r)} q4,14 12,10" fill="none" stroke="#6a4030" '
             f'stroke-width="4" stroke-linecap="round"/>')
    s.append(gesicht(kc, r, augen_r=1.12))
    s.append(mondlicht(kc, r + 2))
    # the ball under the near arm, pressed to the hip
    bc = (hueft[0] + 20, hueft[1] + 22)
    ell = hin(0.2, 22, schulter)
    hand = (bc[0] + 12, bc[1] + 10)
    s.append(strich([schulter, ell, (bc[0] + 4, bc[1] - 6)], 12, hemd))
    s.append(kreis(bc, 20, "#ff5a5a"))
    # a diagonal seam band, so it reads as a ball and not as a face
    s.append(f'<path d="M{f(bc[0] - 14)},{f(bc[1] + 15)} Q{f(bc[0] + 7)},{f(bc[1] + 7)} {f(bc[0] + 15)},{f(bc[1] - 14)}" '
             f'fill="none" stroke="#fff3c4" stroke-width="7"/>')
    s.append(f'<circle cx="{f(bc[0] - 7)}" cy="{f(bc[1] + 9)}" r="5" fill="#ffffff" opacity="0.6"/>')
    s.append(kreis(hand, 7, HAUT))
    return s, kc[1] + r + 14 + 2 + RAND / 2


def joggerin(bild):
    if bild == 0:
        g = dict(nah=0.18, fern=-0.12, knick_nah=0.45, knick_fern=0.12, arm_nah=-0.35, arm_fern=0.3, phase=0.0)
    else:
        g = gang(bild, 0.5, 1.15, 0.62, lauf=True)
    hueft, (nah, fern_) = stellen(0, 46, 46, g, 21, 13)
    neig = 0.16
    schulter = hin(math.pi - neig, 58, hueft)
    r = 30
    kc = hin(math.pi - neig * 0.6, 8 + r, schulter)
    top, leggings, schuh = "#3fd0c0", "#8a5ae0", "#f4f4ff"
    s = []
    # the ponytail swings opposite to the bob
    schwung = math.sin(g["phase"] * 2) * 6
    zopf0 = (kc[0] - 0.7 * r, kc[1] + 0.45 * r)
    s.append(f'<path d="M{f(zopf0[0])},{f(zopf0[1])} q-20,{f(4 + schwung)} -26,{f(-18 + schwung)} q14,4 26,{f(6 - schwung * 0.3)} Z" '
             f'fill="#f0c05a" stroke="{TINTE}" stroke-width="{f(RAND)}" stroke-linejoin="round"/>')
    ell_f, hand_f = arm(schulter, 26, 24, g["arm_fern"], 1.5)
    s.append(arm_zeichnen(schulter, ell_f, hand_f, 12, fern(HAUT)))
    s.append(bein_zeichnen(fern_, 15, fern(leggings), 21, 13, fern(schuh)))
    s.append(bein_zeichnen(nah, 15, leggings, 21, 13, schuh))
    s.append(rumpf(hin(0.0, -4, hueft), schulter, 38, 40, top, 13))
    s.append(f'<path d="M{f(hueft[0] - 2)},{f(hueft[1] + 30)} l12,0" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')
    s.append(kopf(kc, r, "#f0c05a", 55, 235, 0.25))
    # headband across the forehead
    band = bogen_punkte(kc, r + 1, 45, 150, 10)
    s.append(strich(band, 7, "#ff5a9a"))
    s.append(gesicht(kc, r))
    s.append(mondlicht(kc, r + 2))
    ell, hand = arm(schulter, 26, 24, g["arm_nah"], 1.5)
    s.append(arm_zeichnen(schulter, ell, hand, 12, HAUT))
    # a sweatband on the near wrist
    s.append(kreis(hin(g["arm_nah"] + 1.5, 15, ell), 5, "#ff5a9a"))
    return s, kc[1] + r + 2 + RAND / 2


def hund(x0, bild):
    """A small dog trotting ahead; diagonal legs move together."""
    fell, dunkel = "#e0a868", "#b07a44"
    phi = 0 if bild == 0 else (bild - 1) * math.pi / 2
    amp = 0 if bild == 0 else 0.45
    hoch = 30
    rumpf_c = (x0, hoch + 14)
    s = []
    beine = []
    for dx, vorn in ((-22, False), (22, True)):
        for nah in (False, True):
            w = amp * math.cos(phi + (math.pi if nah != vorn else 0))
            oben = (rumpf_c[0] + dx + (3 if nah else -3), rumpf_c[1] - 2)
            unten = hin(w, hoch + 2, oben)
            beine.append((nah, oben, unten))
    # the lowest paw rests on the foot line
    lift = min(u[1] for _, _, u in beine) - 6 - RAND
    def pfote(o, u, farbe):
        o, u = (o[0], o[1] - lift), (u[0], u[1] - lift)
        return strich([o, u], 11, farbe) + strich([(u[0] - 1, u[1]), (u[0] + 5, u[1])], 12, farbe)
    for nah, o, u in beine:
        if not nah:
            s.append(pfote(o, u, dunkel))
    c = (rumpf_c[0], rumpf_c[1] - lift)
    wedel = 0.6 * math.sin(phi) if bild else 0.2
    schwanz = [(c[0] - 28, c[1] + 5), (c[0] - 38 - 4 * math.sin(wedel), c[1] + 14),
               (c[0] - 42 - 10 * math.sin(wedel), c[1] + 26 + 4 * math.cos(wedel))]
    s.append(strich(schwanz, 8, fell))
    s.append(ellipse(c, 34, 17, fell))
    s.append(f'<ellipse cx="{f(c[0] - 6)}" cy="{f(c[1] + 7)}" rx="22" ry="6" fill="#ffffff" opacity="0.3"/>')
    s.append(ellipse((c[0] + 4, c[1] + 4), 9, 7, dunkel, rand=False, extra='opacity="0.7"'))  # a patch
    for nah, o, u in beine:
        if nah:
            s.append(pfote(o, u, fell))
    kc = (c[0] + 36, c[1] + 20)
    schnauze = mische(fell, "#ffffff", 0.35)
    s.append(ellipse((kc[0] + 15, kc[1] - 5), 13, 10, schnauze))
    s.append(kreis(kc, 18, fell))
    s.append(ellipse((kc[0] + 15, kc[1] - 5), 12, 9, schnauze, rand=False))
    s.append(kreis((kc[0] + 27, kc[1] - 2), 4.8, TINTE, rand=False))  # nose
    s.append(ellipse((kc[0] + 6, kc[1] + 4), 3.8, 5, TINTE, rand=False))
    s.append(kreis((kc[0] + 4.8, kc[1] + 6), 1.6, "#ffffff", rand=False))
    s.append(f'<path d="M{f(kc[0] + 14)},{f(kc[1] - 11)} q5,-4 10,-1" fill="none" stroke="{TINTE}" stroke-width="2.5" '
             f'stroke-linecap="round"/>')
    s.append(form(f"M{f(kc[0] - 6)},{f(kc[1] + 14)} q-14,-2 -12,-26 q10,6 18,16 Z", dunkel))  # floppy ear
    s.append(strich([(kc[0] - 15, kc[1] - 10), (kc[0] - 5, kc[1] - 16)], 6, "#ff4a5a"))  # collar
    return s, (kc[0] - 9, kc[1] - 14)


def mann_hund(bild):
    g = gang(bild, 0.30, 0.55, 0.2)
    mx = -42
    hueft, (nah, fern_) = stellen(mx, 45, 45, g, 21, 13)
    schulter = hin(math.pi - 0.05, 62, hueft)
    r = 31
    kc = hin(math.pi, 9 + r, schulter)
    jacke, hose, schuh = "#5ac07a", "#4a5a8a", "#3a3050"
    s = []
    ell_f, hand_f = arm(schulter, 30, 28, g["arm_fern"], 0.25)
    s.append(arm_zeichnen(schulter, ell_f, hand_f, 15, fern(jacke)))
    s.append(bein_zeichnen(fern_, 17, fern(hose), 21, 13, fern(schuh)))
    s.append(bein_zeichnen(nah, 17, hose, 21, 13, schuh))
    s.append(rumpf(hin(0.0, -8, hueft), schulter, 52, 48, jacke, 16))
    s.append(f'<path d="M{f(schulter[0] + 4)},{f(schulter[1] - 4)} L{f(hueft[0] + 8)},{f(hueft[1] - 4)}" stroke="{fern(jacke)}" '
             f'stroke-width="3" stroke-linecap="round"/>')
    s.append(kopf(kc, r, "#3a2a2a", 70, 250, 0.2))
    # a woolly hat with a bobble
    mc = (kc[0], kc[1] + 0.4 * r)
    muetze = bogen_punkte(mc, r + 1, -8, 188)
    s.append(form(pfad(muetze) + " Z", "#ff7a5a"))
    s.append(strich([(mc[0] - r + 1, mc[1] - 1), (mc[0] + r - 1, mc[1] - 1)], 7, "#ffd66b"))
    s.append(kreis((mc[0] - 4, mc[1] + r + 6), 8, "#ffd66b"))
    s.append(gesicht(kc, r))
    s.append(mondlicht(kc, r + 3))
    dog, halsband = hund(50, bild)
    ell, hand = arm(schulter, 30, 27, 0.45 + g["arm_nah"] * 0.3, 0.5)
    mitte = ((hand[0] + halsband[0]) / 2, min(hand[1], halsband[1]) - 12)
    leine = (f'<path d="M{f(hand[0])},{f(hand[1])} Q{f(mitte[0])},{f(mitte[1])} {f(halsband[0])},{f(halsband[1])}" '
             f'fill="none" stroke="{TINTE}" stroke-width="6" stroke-linecap="round"/>'
             f'<path d="M{f(hand[0])},{f(hand[1])} Q{f(mitte[0])},{f(mitte[1])} {f(halsband[0])},{f(halsband[1])}" '
             f'fill="none" stroke="#ff4a5a" stroke-width="2.5" stroke-linecap="round"/>')
    return s + dog + [leine, arm_zeichnen(schulter, ell, hand, 15, jacke)], mc[1] + r + 14 + RAND / 2


# name, frame name, drawn height, picture width (twice the drawn size), figure
FIGUREN = [
    ("opa", "opa_lauf", 101, 120, opa),
    ("frau_einkauf", "frau_lauf", 101, 120, frau),
    ("kind_ball", "kind_lauf", 88, 110, kind),
    ("joggerin", "joggerin_lauf", 105, 140, joggerin),
    ("mann_hund", "mann_hund_lauf", 104, 220, mann_hund),
]


def figurenbild(kommentar, breite, hoehe, boden, teile, skala):
    """A figure's picture: the soft ground shadow (the line boden) and the parts, drawn with
    y up from the foot line in the middle, scaled by skala."""
    fuss = hoehe - FUSS_RAND
    return f"""{T.XML}<!-- {kommentar} -->
<svg xmlns="http://www.w3.org/2000/svg" width="{breite}" height="{hoehe}" viewBox="0 0 {breite} {hoehe}">
  <defs>
    <radialGradient id="schatten">
      <stop offset="0" stop-color="#04061a" stop-opacity="0.4"/><stop offset="1" stop-color="#04061a" stop-opacity="0"/>
    </radialGradient>
  </defs>
  {boden}
  <g transform="translate({breite / 2} {fuss}) scale({skala:.4f} {-skala:.4f})">
    {chr(10).join('    ' + t for t in teile).strip()}
  </g>
</svg>
"""


def svg(beschreibung, breite, hoehe, teile, skala):
    fuss = hoehe - FUSS_RAND
    boden = f'<ellipse cx="{breite / 2}" cy="{fuss}" rx="{breite * 0.4:.0f}" ry="{FUSS_RAND}" fill="url(#schatten)"/>'
    return figurenbild(f"{beschreibung} Written by laeufer.py; feet on the line {FUSS_RAND} px above the bottom.",
                       breite, hoehe, boden, teile, skala)


BESCHREIBUNG = {
    "opa": "An old man with a flat cap, round glasses and a walking stick",
    "frau_einkauf": "A woman in a rose coat carrying a shopping bag",
    "kind_ball": "A child with a ball under the arm",
    "joggerin": "A jogger with a headband and a ponytail",
    "mann_hund": "A man in a woolly hat walking his dog on a lead",
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, lauf, hoehe, breite, figur in FIGUREN:
        # scale so the standing figure, outline included, is exactly twice its drawn height tall
        skala = 2 * hoehe / figur(0)[1]
        bild_h = 2 * hoehe + FUSS_RAND
        for bild in range(5):
            datei = f"{name}.svg" if bild == 0 else f"{lauf}_{bild}.svg"
            text = BESCHREIBUNG[name] + ("." if bild == 0 else f", walk frame {bild} of 4.")
            T.schreibe(os.path.join(OUT, datei), svg(text, breite, bild_h, figur(bild)[0], skala))


if __name__ == "__main__":
    main()
