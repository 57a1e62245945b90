#!/usr/bin/env python3
"""What the restaurant's sprite generators share: the file a sprite goes into (drawn at twice
its shipped size), the figure ink, and a few shaded shapes. A helper module: running it writes
nothing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import svg_teile as T  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))
TINTE = T.FIGUR  # the figures' outline

# Soft ground shadow and the moonlight / candle-light rims every sprite may use.
GEMEINSAME_DEFS = (
    '<radialGradient id="schatten"><stop offset="0" stop-color="#04061a" stop-opacity="0.45"/>'
    '<stop offset="1" stop-color="#04061a" stop-opacity="0"/></radialGradient>'
    '<radialGradient id="glanz" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>'
    '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
    '<radialGradient id="flamme"><stop offset="0" stop-color="#fff3c4" stop-opacity="0.95"/>'
    '<stop offset="0.25" stop-color="#ffd66b" stop-opacity="0.55"/><stop offset="1" stop-color="#ffd66b" stop-opacity="0"/></radialGradient>')


def sprite(name, breite, hoehe, teile, kommentar, von, defs=""):
    """sprites/<name>.svg, breite x hoehe pixels shipped, drawn in a viewBox twice as large."""
    T.schreibe(os.path.join(HIER, "sprites", name + ".svg"),
               T.svg_zeilen(breite, hoehe, *T.sprite_zeilen(teile, GEMEINSAME_DEFS + defs), ansicht=(breite * 2, hoehe * 2), kopf=T.xml_kopf(kommentar, von)))


boden_schatten = T.weicher_schatten


def form(d, farbe, breite=4, extra=""):
    """A filled shape outlined in the figure ink, round joins."""
    return T.umriss(d, farbe, breite, TINTE, True, extra)


def linie(d, farbe, breite, deckung=1.0):
    return (f'<path d="{d}" fill="none" stroke="{farbe}" stroke-width="{breite}" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="{deckung}"/>')


def glanz(d, breite=3, deckung=0.4):
    """A white highlight stroke on an edge that faces the moon (up and left)."""
    return linie(d, "#ffffff", breite, deckung)
