#!/usr/bin/env python3
"""Writes the park runner's poses as SVG into art/viertel/park/sprites/: the jump, the stumble,
the pull-up and the cheer (j_sprung, j_stolpern, j_klimmzug, j_jubel).

The runner is the lantern street's jogger (her running frames joggerin_lauf_1..4 are shared),
so her poses are built from the same body parts in art/laternen/laeufer.py, at the same scale:
every picture is twice the size of a 105 px figure, the hip in the middle, the feet on the line
6 px above the bottom edge. The game draws them all with one factor, so the cheer, whose arms
go up, comes out 1.28 times as tall as a running frame.
    python3 art/viertel/park/park_figuren.py
"""
import math
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "..", "laternen"))
import laeufer as L  # noqa: E402

OUT = os.path.join(HIER, "sprites")
TOP, LEGGINGS, SCHUH, HAAR, BAND = "#3fd0c0", "#8a5ae0", "#f4f4ff", "#f0c05a", "#ff5a9a"
SKALA = 2 * 105 / L.joggerin(0)[1]   # the running frames' scale
BILD_H = 2 * 105 + L.FUSS_RAND        # a running frame's height (216)
RECK_HOCH = 150 / 128 * 210 / SKALA   # the bar, 150 px above the ground at 128 px runner height


def f(v):
    return f"{v:.1f}"


def figur(pose):
    """The jogger in a pose. Angles as in laeufer.py: from straight down, positive is forward.
    Returns her parts, highest and lowest point, near hand and head centre."""
    neig = pose["neig"]
    hy = pose.get("hueft_y", 0.0)

    def beine(y):
        h = (0.0, y)
        out = []
        for w, k in (pose["nah"], pose["fern"]):
            out.append(L.Bein(h, 46, 46, w, k, -0.35 * max(0.0, k - 0.3)))
        return out
    nah, fern_ = beine(hy)
    if "hueft_y" not in pose:  # the lower shoe rests on the foot line
        hy = -L.tiefster_punkt((nah, fern_), 21, 13)
        nah, fern_ = beine(hy)
    hueft = (0.0, hy)
    schulter = L.hin(math.pi - neig, 58, hueft)
    r = 30
    kc = L.hin(math.pi - neig * 0.6, 8 + r, schulter)
    s = []
    schwung = pose.get("zopf", 0.0)
    zopf0 = (kc[0] - 0.7 * r, kc[1] + 0.45 * r)
    s.append(f'<path d="M{f(zopf0[0])},{f(zopf0[1])} q-20,{f(4 + schwung)} -26,{f(-18 + schwung)} '
             f'q14,4 26,{f(6 - schwung * 0.3)} Z" fill="{HAAR}" stroke="{L.TINTE}" stroke-width="{f(L.RAND)}" '
             f'stroke-linejoin="round"/>')
    lang = pose.get("arm_lang", 1.0)  # raised arms are drawn a little longer, so hands show above her
    ell_f, hand_f = L.arm(schulter, 26 * lang, 24 * lang, *pose["arm_fern"])
    s.append(L.arm_zeichnen(schulter, ell_f, hand_f, 12, L.fern(L.HAUT)))
    s.append(L.bein_zeichnen(fern_, 15, L.fern(LEGGINGS), 21, 13, L.fern(SCHUH)))
    s.append(L.bein_zeichnen(nah, 15, LEGGINGS, 21, 13, SCHUH))
    s.append(L.rumpf(L.hin(0.0, -4, hueft), schulter, 38, 40, TOP, 13))
    s.append(f'<path d="M{f(hueft[0] - 2)},{f(hueft[1] + 30)} l12,0" stroke="#ffffff" stroke-width="4" '
             f'stroke-linecap="round"/>')
    s.append(L.kopf(kc, r, HAAR, 55, 235, 0.25))
    s.append(L.strich(L.bogen_punkte(kc, r + 1, 45, 150, 10), 7, BAND))
    s.append(gesicht(kc, r, pose.get("miene", "froh")))
    s.append(L.mondlicht(kc, r + 2))
    ell, hand = L.arm(schulter, 26 * lang, 24 * lang, *pose["arm_nah"])
    s.append(L.arm_zeichnen(schulter, ell, hand, 12, L.HAUT))
    s.append(L.kreis(L.hin(pose["arm_nah"][0] + pose["arm_nah"][1], 15, ell), 5, BAND))
    oben = max(kc[1] + r + 2, hand[1] + 8, hand_f[1] + 8) + L.RAND / 2
    tief = L.tiefster_punkt((nah, fern_), 21, 13)
    return dict(teile=s, oben=oben, tief=tief, hand=hand, kopf=kc)


def gesicht(c, r, miene):
    if miene == "froh":
        return L.gesicht(c, r)
    if miene == "jubel":
        # eyes shut in laughter, the mouth wide open
        s = [L.gesicht(c, r, lachen=True)]
        s.append(L.ellipse((c[0] + 0.5 * r, c[1] - 0.42 * r), 0.2 * r, 0.14 * r, "#c0405a"))
        return "".join(s)
    # "autsch": round eyes and an open little mouth, a sweat drop flying off
    s = [L.gesicht(c, r, augen_r=1.2, lachen=False)]
    s.append(L.ellipse((c[0] + 0.52 * r, c[1] - 0.42 * r), 0.1 * r, 0.13 * r, "#8a2e4a"))
    s.append(L.form(f"M{f(c[0] - 0.2 * r)},{f(c[1] + 1.25 * r)} q-7,-10 0,-16 q7,6 0,16 Z", "#bff3ff"))
    return "".join(s)


def sterne(mitte, n, r):
    """Little stars round a dizzy head."""
    s = []
    for k in range(n):
        a = math.radians(20 + k * 140 / max(1, n - 1))
        p = (mitte[0] + r * math.cos(a), mitte[1] + r * 0.45 * math.sin(a))
        d = " ".join(f"{'M' if i == 0 else 'L'}{f(p[0] + (13 if i % 2 == 0 else 6) * math.cos(math.radians(90 + i * 36)))},"
                     f"{f(p[1] + (13 if i % 2 == 0 else 6) * math.sin(math.radians(90 + i * 36)))}" for i in range(10))
        s.append(L.form(d + " Z", "#ffd66b"))
    return s


def svg(beschreibung, breite, hoehe, teile, schatten=True, vorn=()):
    fuss = hoehe - L.FUSS_RAND
    boden = (f'<ellipse cx="{breite / 2}" cy="{fuss}" rx="{breite * 0.32:.0f}" ry="{L.FUSS_RAND}" '
             f'fill="url(#schatten)"/>') if schatten else ""
    kommentar = (f"{beschreibung} Written by park_figuren.py; feet on the line {L.FUSS_RAND} px above the bottom, "
                 "hip in the middle.")
    return L.figurenbild(kommentar, breite, hoehe, boden, list(teile) + list(vorn), SKALA)


def sprung():
    # knees tucked high, the near arm reaching forward, the ponytail flying up
    return figur(dict(neig=0.22, nah=(1.45, 2.1), fern=(-0.35, 1.55), arm_nah=(1.5, 0.6), arm_fern=(-1.3, -0.4),
                      zopf=14))["teile"]


def stolpern():
    # pitched forward off balance, arms thrown out, one leg kicked back
    fg = figur(dict(neig=0.62, nah=(0.55, 0.35), fern=(-1.05, 0.9), arm_nah=(-1.9, -0.5), arm_fern=(1.9, 0.3),
                    zopf=-10, miene="autsch"))
    k = fg["kopf"]
    return fg["teile"] + sterne((k[0] - 6, k[1] + 30), 3, 48)


def klimmzug():
    # chin up to the bar: elbows down at her sides, hands just above the shoulders, knees bent back
    fg = figur(dict(neig=0.0, nah=(0.25, 1.3), fern=(0.1, 1.5), arm_nah=(0.9, 2.24), arm_fern=(0.75, 2.3),
                    hueft_y=0.0))
    dy = RECK_HOCH - fg["hand"][1]  # lifted until her hands meet the bar
    return [f'<g transform="translate(0 {f(dy)})">' + "".join(fg["teile"]) + "</g>"], fg["oben"] + dy


def jubel(oben_max):
    # a jump for joy: arms up in a wide V, one knee lifted, confetti round her
    pose = dict(neig=-0.04, nah=(0.75, 1.3), fern=(-0.2, 0.5), arm_nah=(3.55, 0.2), arm_fern=(2.55, 0.35), arm_lang=1.45,
                miene="jubel", zopf=8, hueft_y=0.0)
    fg = figur(pose)
    pose["hueft_y"] = oben_max - 14 - fg["oben"]
    fg = figur(pose)
    s = fg["teile"]
    farben = ["#ffd66b", "#7fe0ff", "#ff8a8a", "#8fe07f", "#c9a8ff"]
    for i, (x, y, w) in enumerate([(-70, 250, 20), (64, 262, -25), (-58, 170, 40), (74, 160, -10), (-30, 292, 60),
                                   (40, 300, 15), (-86, 110, -30), (88, 90, 35)]):
        s.append(f'<rect x="{x - 5}" y="{y - 3}" width="10" height="6" rx="2" fill="{farben[i % len(farben)]}" '
                 f'stroke="{L.TINTE}" stroke-width="2" transform="rotate({w} {x} {y})"/>')
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    bilder = {
        "j_sprung": ("The park runner in the air, knees tucked.", 180, BILD_H, sprung(), False),
        "j_stolpern": ("The park runner stumbling after a hit, stars round her head.", 200, BILD_H, stolpern(), True),
    }
    teile, oben = klimmzug()
    # her feet hang above the ground: the picture runs from the ground line to above her head
    bilder["j_klimmzug"] = ("The park runner doing a pull-up, hands at the bar's height.", 180,
                            round(oben * SKALA + 4 + L.FUSS_RAND), teile, True)
    hoehe = round(BILD_H * 1.28)
    bilder["j_jubel"] = ("The park runner jumping for joy, both arms up.", 200, hoehe,
                         jubel((hoehe - L.FUSS_RAND) / SKALA), True)
    for name, (text, breite, hoehe, teile, schatten) in bilder.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(svg(text, breite, hoehe, teile, schatten))


if __name__ == "__main__":
    main()
