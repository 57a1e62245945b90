#!/usr/bin/env python3
"""What the ranch's sprite generators share: writing a sprite SVG drawn at twice its shipped
size, and the soft ground shadow under it. A helper module: running it writes nothing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))

SCHATTEN_DEF = ('<radialGradient id="schatten"><stop offset="0" stop-color="#04061a" stop-opacity="0.45"/>'
                '<stop offset="1" stop-color="#04061a" stop-opacity="0"/></radialGradient>')


def schreibe_sprite(name, breite, hoehe, teile, kommentar, von, defs=""):
    """sprites/<name>.svg, breite x hoehe pixels shipped, its viewBox twice as large."""
    T.schreibe(os.path.join(HIER, "sprites", name + ".svg"),
               T.svg_zeilen(breite, hoehe, *T.sprite_zeilen(teile, defs), ansicht=(breite * 2, hoehe * 2), kopf=T.xml_kopf(kommentar, von)))


schatten = T.weicher_schatten
