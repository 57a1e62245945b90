#!/usr/bin/env python3
"""What the restaurant's sprite generators share: the file a sprite goes into (drawn at twice
its shipped size), the figure ink, and a few shaded shapes. A helper module: running it writes
nothing."""
import os

HIER = os.path.dirname(os.path.abspath(__file__))
TINTE = "#2a2858"  # the figures' outline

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
    text = (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {kommentar} Written by {von}. -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{breite}" height="{hoehe}" viewBox="0 0 {breite * 2} {hoehe * 2}">\n'
            f'<defs>{GEMEINSAME_DEFS}{defs}</defs>\n' + "\n".join("  " + t for t in teile) + "\n</svg>\n")
    ordner = os.path.join(HIER, "sprites")
    os.makedirs(ordner, exist_ok=True)
    with open(os.path.join(ordner, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def boden_schatten(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#schatten)"/>'


def form(d, farbe, breite=4, extra=""):
    """A filled shape outlined in the figure ink, round joins."""
    return f'<path d="{d}" fill="{farbe}" stroke="{TINTE}" stroke-width="{breite}" stroke-linejoin="round" stroke-linecap="round"{extra}/>'


def linie(d, farbe, breite, deckung=1.0):
    return (f'<path d="{d}" fill="none" stroke="{farbe}" stroke-width="{breite}" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="{deckung}"/>')


def glanz(d, breite=3, deckung=0.4):
    """A white highlight stroke on an edge that faces the moon (up and left)."""
    return linie(d, "#ffffff", breite, deckung)
