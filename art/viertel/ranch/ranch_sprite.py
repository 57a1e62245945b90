#!/usr/bin/env python3
"""What the ranch's sprite generators share: writing a sprite SVG drawn at twice its shipped
size, and the soft ground shadow under it. A helper module: running it writes nothing."""
import os

HIER = os.path.dirname(os.path.abspath(__file__))

SCHATTEN_DEF = ('<radialGradient id="schatten"><stop offset="0" stop-color="#04061a" stop-opacity="0.45"/>'
                '<stop offset="1" stop-color="#04061a" stop-opacity="0"/></radialGradient>')


def schreibe_sprite(name, breite, hoehe, teile, kommentar, von, defs=""):
    """sprites/<name>.svg, breite x hoehe pixels shipped, its viewBox twice as large."""
    kopf = f"<defs>{defs}</defs>\n" if defs else ""
    inhalt = (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {kommentar} Written by {von}. -->\n'
              f'<svg xmlns="http://www.w3.org/2000/svg" width="{breite}" height="{hoehe}" '
              f'viewBox="0 0 {breite * 2} {hoehe * 2}">\n' + kopf + "\n".join("  " + t for t in teile) + "\n</svg>\n")
    ordner = os.path.join(HIER, "sprites")
    os.makedirs(ordner, exist_ok=True)
    with open(os.path.join(ordner, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(inhalt)


def schatten(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#schatten)"/>'
