"""What the picture generators share: writing an SVG file, the style sheet's palette and the
pieces of the night every scene is built from (sky, stars, moon, lamp glow, shadows, waves).

A generator imports it by the path of its own file, so it runs from anywhere; one ".." for each
folder it lies below art/ (two in art/viertel/<district>/):

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    import svg_teile as T  # noqa: E402

Each piece returns its SVG text; the values a scene tunes (where the moon stands, how far the
stars reach, how strong a glow is) are parameters, so a generator keeps only what makes its
place. Every function writes the same text for the same arguments and draws its random numbers
in a fixed order, so a scene comes out the same on every run.
"""
import math
import os

# --- the style sheet's palette -------------------------------------------------------------

TINTE = "#10142e"        # outline ink of scenes and map objects
FIGUR = "#2a2858"        # outline ink of figures and props
UNBELEUCHTET = "#2a2d5c"  # an unlit window
SCHATTEN = "#04061a"     # soft shadows
MONDLICHT = "#fff3c4"    # moon, lamp cores, sparkles
LATERNE = "#ffd66b"      # lantern yellow
MEERCYAN = "#7fe0ff"     # wave lines and foam

HIMMEL_FARBEN = ("#080c2a", "#1c1850", "#3d2c70")       # top to horizon
MEER_FARBEN = ("#2a3f7a", "#123a68", "#0d4f74", "#0a6282")  # horizon to shore
BODEN_FARBEN = ("#17263f", "#1b3442", "#1f3f40")        # ground at night, far to near


# --- writing -------------------------------------------------------------------------------

XML = '<?xml version="1.0" encoding="UTF-8"?>\n'


def xml_kopf(beschreibung, von):
    """The XML declaration and a comment that says what the picture is and who wrote it."""
    return f'{XML}<!-- {beschreibung} Written by {von}. -->\n'


def svg_text(breite, hoehe, inhalt, ansicht=None, kopf=""):
    """One SVG document of breite x hoehe pixels; ansicht (w, h) is the viewBox when the picture
    is drawn at another size than it is shipped (small sprites at twice their size)."""
    vw, vh = ansicht or (breite, hoehe)
    return (f'{kopf}<svg xmlns="http://www.w3.org/2000/svg" width="{breite}" height="{hoehe}" '
            f'viewBox="0 0 {vw} {vh}">{inhalt}</svg>\n')


def svg_zeilen(breite, hoehe, *zeilen, ansicht=None, kopf=""):
    """An SVG document with each piece on a line of its own."""
    return svg_text(breite, hoehe, "\n" + "\n".join(zeilen) + "\n", ansicht, kopf)


def sprite_zeilen(teile, defs=""):
    """A sprite's pieces indented by two, its <defs> block (if any) in front of the first."""
    zeilen = ["  " + t for t in teile] or [""]
    if defs:
        zeilen[0] = f"<defs>{defs}</defs>\n" + zeilen[0]
    return zeilen


def schreibe(pfad, text):
    """Writes a picture, creating its folder."""
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "w", encoding="utf-8") as f:
        f.write(text)


class Szene:
    """Collects SVG pieces in drawing order, one line each, and writes them as one picture."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.teile = []

    def add(self, *stuecke):
        self.teile.extend(stuecke)

    def text(self, kopf=""):
        return svg_zeilen(self.w, self.h, *self.teile, kopf=kopf)

    def schreibe(self, pfad, kopf=""):
        schreibe(pfad, self.text(kopf))


# --- gradients and filters for a <defs> block ----------------------------------------------

def defs(*stuecke):
    return "<defs>\n" + "\n".join(stuecke) + "\n</defs>"


def _stops(stops):
    """(offset, colour) or (offset, colour, opacity); numbers are written as given."""
    return "".join(f'<stop offset="{s[0]}" stop-color="{s[1]}"'
                   + (f' stop-opacity="{s[2]}"' if len(s) > 2 else "") + "/>" for s in stops)


def verlauf(id_, *stops, richtung=(0, 0, 0, 1)):
    """A linear gradient, top to bottom unless richtung (x1, y1, x2, y2) says otherwise."""
    x1, y1, x2, y2 = richtung
    return (f'  <linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">\n'
            f'    {_stops(stops)}\n  </linearGradient>')


def rund(id_, *stops, lage=""):
    """A radial gradient; lage holds cx/cy/r attributes where it is not centred."""
    return f'  <radialGradient id="{id_}"{lage}>\n    {_stops(stops)}\n  </radialGradient>'


def himmel(mitte="0.55", oben=HIMMEL_FARBEN[0], id_="himmel"):
    return verlauf(id_, (0, oben), (mitte, HIMMEL_FARBEN[1]), (1, HIMMEL_FARBEN[2]))


def meer(stufen=(0, "0.35", "0.75", 1), id_="meer"):
    """The sea from the horizon down; three stufen stop at the third colour (open water)."""
    return verlauf(id_, *zip(stufen, MEER_FARBEN))


def boden(mitte="0.45", id_="boden"):
    return verlauf(id_, (0, BODEN_FARBEN[0]), (mitte, BODEN_FARBEN[1]), (1, BODEN_FARBEN[2]))


# Walls: lit on the moon's side (left), darker to the right.
WANDLICHT = verlauf("wandlicht", (0, "#ffffff", "0.10"), (1, "#0a1030", "0.22"), richtung=(0, 0, 1, 0))


def mondschein(innen="0.5", ring="0.14", id_="mond"):
    """The moon's halo."""
    return rund(id_, (0, "#fff8e0", innen), ("0.3", MONDLICHT, ring), (1, MONDLICHT, 0))


def glut(id_, kern, farbe, kern_deckung="0.95", mitte="0.2", mitte_deckung="0.55"):
    """Light around a lamp: a bright core, its colour by a fifth of the radius, gone at the edge."""
    return rund(id_, (0, kern, kern_deckung), (mitte, farbe, mitte_deckung), (1, farbe, 0))


LAMPE = glut("lampe", MONDLICHT, LATERNE)
BIRNE = glut("birne", MONDLICHT, LATERNE, "0.8", "0.3", "0.35")   # a bulb of a string of lights
ROTLICHT = glut("rot", "#ffe0e0", "#ff8a8a")   # masts and warning lamps


def fleck(id_, farbe, deckung):
    """A soft round patch fading to its edge: a lamp's pool, a shadow, a far glow."""
    return rund(id_, (0, farbe, deckung), (1, farbe, 0))


PFUETZE = fleck("pfuetze", LATERNE, "0.4")              # the pool under a lamp (lampenschein)
SCHATTEN_VERLAUF = fleck("schatten", SCHATTEN, "0.42")  # for weicher_schatten


def strahl(deckung="0.45", id_="strahl"):
    """A beam fading out to the left, from its lamp at the right."""
    return verlauf(id_, (0, MONDLICHT, deckung), (1, MONDLICHT, 0), richtung=(1, 0, 0, 0))


WEICH = ('  <filter id="weich" x="-30%" y="-30%" width="160%" height="160%">'
         '<feGaussianBlur stdDeviation="2"/></filter>')


def weicher(staerke):
    return (f'  <filter id="weicher" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{staerke}"/></filter>')


# --- the night sky -------------------------------------------------------------------------

STERN_RADIEN = (0.8, 1.0, 1.2, 1.5, 1.8)


def sterne(zufall, anzahl, breite, oben, unten, mond, abstand, verblassen, radien=STERN_RADIEN,
           frei=None, ab=0):
    """Stars over the width between oben and unten, none within abstand of the moon or where
    frei(x, y) holds; they fade with their height: full at y = ab, gone at ab + verblassen."""
    mx, my = mond
    punkte = []
    for _ in range(anzahl):
        x, y = zufall.uniform(0, breite), zufall.uniform(oben, unten)
        if math.hypot(x - mx, y - my) < abstand or (frei is not None and frei(x, y)):
            continue
        r = zufall.choice(radien)
        o = zufall.uniform(0.35, 0.9) * (1 - (y - ab) / verblassen)
        punkte.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" opacity="{o:.2f}"/>')
    return '<g fill="#ffffff">' + "".join(punkte) + "</g>"


def funkelstern(x, y, deckung=0.8):
    """A bright four-pointed star."""
    return (f'<path d="M{x} {y - 6} L{x + 1.4} {y - 1.4} L{x + 6} {y} L{x + 1.4} {y + 1.4} L{x} {y + 6} '
            f'L{x - 1.4} {y + 1.4} L{x - 6} {y} L{x - 1.4} {y - 1.4} Z" fill="{MONDLICHT}" opacity="{deckung}"/>')


KRATER = ((-9, -7, 6, 0.7), (10, 10, 4, 0.6), (6, -13, 3, 0.5))


def mond(mx, my, schein=130, r=30, krater=KRATER, krater_farbe="#e8dcb0"):
    """The moon: its halo (the gradient "mond"), the disc, and craters (dx, dy, radius,
    opacity) as one piece each."""
    flecken = "".join(f'<circle cx="{mx + dx}" cy="{my + dy}" r="{kr}" fill="{krater_farbe}" opacity="{o}"/>'
                      for dx, dy, kr, o in krater)
    return (f'<circle cx="{mx}" cy="{my}" r="{schein}" fill="url(#mond)"/>',
            f'<circle cx="{mx}" cy="{my}" r="{r}" fill="{MONDLICHT}"/>',
            flecken)


def wolkenstreifen(gross, klein):
    """Two thin violet clouds, a larger and a smaller one, by their left ends (x, y)."""
    return ('<g fill="#4a3a80" opacity="0.45">'
            f'<path d="M{gross[0]} {gross[1]} q20 -14 44 -6 q16 -14 40 -4 q26 -6 34 10 q-60 8 -118 0 Z"/>'
            f'<path d="M{klein[0]} {klein[1]} q16 -10 34 -4 q14 -10 32 -2 q20 -2 26 8 q-46 6 -92 -2 Z"/></g>')


# --- water ---------------------------------------------------------------------------------

def wellen(pfade):
    """Wave crests on the water, thin cyan lines."""
    return (f'<g stroke="{MEERCYAN}" stroke-width="1.6" stroke-linecap="round" fill="none" opacity="0.3">'
            + "".join(pfade) + "</g>")


def welle(x, y, b, hoehe=4):
    return f'<path d="M{x:.0f} {y:.0f} q{b / 2:.0f} -{hoehe} {b:.0f} 0"/>'


def wellenfeld(zufall, anzahl, x0, x1, y0, y1, b0, b1):
    """Crests of widths b0 to b1 strewn over a stretch of open water."""
    pfade = []
    for _ in range(anzahl):
        x, y = zufall.uniform(x0, x1), zufall.uniform(y0, y1)
        b = zufall.uniform(b0, b1)
        pfade.append(welle(x, y, b))
    return wellen(pfade)


# --- light and shade -----------------------------------------------------------------------

def lampenschein(x, y, r, boden_y=None, boden_r=None):
    """A lamp's glow around its head and, if boden_y is given, the flat pool it throws on the
    ground (the gradient "pfuetze")."""
    stuecke = []
    if boden_y is not None:
        stuecke.append(f'<ellipse cx="{x}" cy="{boden_y}" rx="{boden_r}" ry="{boden_r * 0.22:.0f}" fill="url(#pfuetze)"/>')
    stuecke.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#lampe)"/>')
    return stuecke


def lampe_mit_kern(x, y, r, halo=5):
    """A small warm lamp: its soft glow halo times its size, and its bright core."""
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * halo:.1f}" fill="url(#lampe)"/>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{MONDLICHT}"/>')


def lichtfenster(x, y, w, h, deckung=1.0, rx=3, farbe=LATERNE):
    """A lit window: the flat shape over a blurred copy of itself (the filter "weich")."""
    return (f'<rect x="{x - 1}" y="{y - 1}" width="{w + 2}" height="{h + 2}" rx="{rx}" fill="{farbe}" opacity="{0.6 * deckung:.2f}" filter="url(#weich)"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{farbe}" opacity="{deckung}"/>')


def umriss(d, farbe, breite, tinte=FIGUR, runde_enden=False, zusatz=""):
    """A filled path outlined in ink with round joins (and round line ends); zusatz is written
    as it stands before the tag closes."""
    kappe = ' stroke-linecap="round"' if runde_enden else ""
    return f'<path d="{d}" fill="{farbe}" stroke="{tinte}" stroke-width="{breite}" stroke-linejoin="round"{kappe}{zusatz}/>'


def schatten(cx, cy, rx, ry, deckung=0.4):
    """A flat navy shadow on the ground."""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{SCHATTEN}" opacity="{deckung}"/>'


def weicher_schatten(cx, cy, rx, ry):
    """A shadow fading to its edge (the gradient "schatten")."""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#schatten)"/>'
