#!/usr/bin/env python3
"""Writes the farm's other pictures into sprites/: the seed bag, a tomato and a melon in flight,
the produce crate, the caterpillar, the raccoon and the modem post. The watering splash
(spritzer.png) is the one the grove draws.

Drawn at twice their size (viewBox x2), light from the upper left, figure ink #2a2858, each
with a soft ground shadow where it stands on the ground.
"""
import sys

sys.dont_write_bytecode = True  # no cache folder beside the sources
from farm_pflanzen import TINTE, melone_frucht, schatten, schreibe, tomate


def samentuete(w, h):
    # A paper seed packet with a tomato on its label, folded over at the top.
    s = [schatten(w / 2, h - 6, 40, 6)]
    s.append(f'<path d="M18 26 L86 20 L92 122 Q52 128 14 122 Z" fill="#e8dcc8" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>')
    s.append(f'<path d="M60 24 L86 20 L92 122 Q76 125 62 125 Z" fill="#0a1030" opacity="0.12"/>')
    s.append(f'<path d="M22 30 L28 118" stroke="#ffffff" stroke-width="3" opacity="0.5" stroke-linecap="round"/>')
    # Label with a tomato and seed dots.
    s.append(f'<rect x="26" y="50" width="56" height="54" rx="8" fill="#c96a6a" stroke="{TINTE}" stroke-width="2"/>')
    s.append(tomate(54, 76, 15))
    s.append(f'<path d="M32 96 h44" stroke="#e8dcc8" stroke-width="3" stroke-linecap="round"/>')
    # The folded top.
    s.append(f'<path d="M16 14 L88 8 L88 30 L18 36 Z" fill="#d8c8ae" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>'
             f'<path d="M20 20 L84 14" stroke="#ffffff" stroke-width="2" opacity="0.5"/>')
    # A few seeds spilt in front.
    s.append("".join(f'<ellipse cx="{x}" cy="{y}" rx="3.4" ry="2.2" fill="#e8d890" stroke="{TINTE}" stroke-width="1"/>' for x, y in [(78, 126), (88, 124), (30, 127)]))
    return s


def kiste(w, h):
    # A wooden crate heaped with tomatoes.
    s = [schatten(w / 2, h - 8, 110, 9)]
    for x, y, r in [(40, 64, 20), (72, 54, 21), (106, 50, 22), (142, 54, 21), (176, 62, 20), (58, 44, 17),
                    (124, 38, 18), (92, 36, 17), (160, 44, 17), (110, 26, 15)]:
        s.append(tomate(x, y, r))
    s.append(f'<rect x="12" y="66" width="216" height="92" rx="10" fill="#a67c52" stroke="{TINTE}" stroke-width="4"/>')
    s.append(f'<path d="M14 96 H226 M14 126 H226" stroke="#7a5a3a" stroke-width="4"/>'
             f'<path d="M20 72 H220" stroke="#ffffff" stroke-width="3" opacity="0.3"/>'
             f'<rect x="12" y="66" width="216" height="92" rx="10" fill="url(#kistenlicht)"/>')
    s.append(f'<rect x="22" y="68" width="14" height="88" rx="4" fill="#8a6440" stroke="{TINTE}" stroke-width="2"/>'
             f'<rect x="204" y="68" width="14" height="88" rx="4" fill="#8a6440" stroke="{TINTE}" stroke-width="2"/>')
    # A stencilled tomato on the front board.
    s.append(f'<circle cx="120" cy="112" r="13" fill="none" stroke="#5a3e2a" stroke-width="3" opacity="0.7"/>'
             f'<path d="M113 100 l7 4 l7 -4" fill="none" stroke="#5a3e2a" stroke-width="3" opacity="0.7" stroke-linecap="round"/>')
    s.insert(0, '<defs><linearGradient id="kistenlicht" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ffffff" stop-opacity="0.1"/>'
                '<stop offset="1" stop-color="#0a1030" stop-opacity="0.25"/></linearGradient></defs>')
    return s


def raupe(w, h):
    # A plump green caterpillar crawling to the left, looking at the player.
    s = [schatten(w / 2, h - 8, 48, 5, 0.3)]
    glieder = [(100, 52, 12), (86, 48, 13), (72, 50, 14), (58, 48, 14), (44, 50, 14)]
    for x, y, r in glieder:
        s.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#7ac84a" stroke="{TINTE}" stroke-width="2.6"/>'
                 f'<path d="M{x - r * 0.7:.1f} {y - r * 0.3:.1f} A{r * 0.75:.1f} {r * 0.75:.1f} 0 0 1 {x + r * 0.4:.1f} {y - r * 0.75:.1f}" fill="none" stroke="#c8f090" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
                 f'<circle cx="{x + 2}" cy="{y + 2}" r="3" fill="#ffd84a" stroke="{TINTE}" stroke-width="1"/>')
        s.append(f'<path d="M{x - 4} {y + r - 1} v5 M{x + 4} {y + r - 1} v5" stroke="{TINTE}" stroke-width="3" stroke-linecap="round"/>')
    # Head with big eyes, antennae and rosy cheeks.
    hx, hy = 26, 40
    s.append(f'<path d="M{hx - 4} {hy - 16} q-6 -14 -14 -14 M{hx + 6} {hy - 17} q2 -15 12 -18" fill="none" stroke="{TINTE}" stroke-width="2.6" stroke-linecap="round"/>'
             f'<circle cx="{hx - 18}" cy="{hy - 30}" r="3.6" fill="#ff8a8a" stroke="{TINTE}" stroke-width="1.5"/><circle cx="{hx + 18}" cy="{hy - 35}" r="3.6" fill="#ff8a8a" stroke="{TINTE}" stroke-width="1.5"/>')
    s.append(f'<circle cx="{hx}" cy="{hy}" r="18" fill="#8fd858" stroke="{TINTE}" stroke-width="2.8"/>'
             f'<path d="M{hx - 12} {hy - 6} A12 12 0 0 1 {hx + 2} {hy - 15}" fill="none" stroke="#d8f8a8" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
    for ex in (hx - 7, hx + 6):
        s.append(f'<circle cx="{ex}" cy="{hy - 2}" r="5.5" fill="#ffffff" stroke="{TINTE}" stroke-width="1.5"/>'
                 f'<circle cx="{ex - 1}" cy="{hy - 1}" r="3" fill="#10142e"/><circle cx="{ex - 2}" cy="{hy - 3}" r="1.2" fill="#ffffff"/>')
    s.append(f'<ellipse cx="{hx - 12}" cy="{hy + 7}" rx="3.5" ry="2" fill="#ff8aa8" opacity="0.5"/><ellipse cx="{hx + 12}" cy="{hy + 7}" rx="3.5" ry="2" fill="#ff8aa8" opacity="0.5"/>'
             f'<path d="M{hx - 5} {hy + 8} q5 5 10 0" fill="none" stroke="{TINTE}" stroke-width="2" stroke-linecap="round"/>')
    return s


def waschbaer(w, h):
    # A raccoon on all fours walking to the left: grey coat, dark mask, ringed tail.
    fuss = h - 10
    s = [schatten(w / 2 + 6, fuss + 2, 96, 9)]
    # Ringed tail raised behind it.
    s.append(f'<path d="M196 92 Q238 78 240 40 Q241 26 232 18" fill="none" stroke="{TINTE}" stroke-width="27" stroke-linecap="round"/>'
             f'<path d="M196 92 Q238 78 240 40 Q241 26 232 18" fill="none" stroke="#8a8a9e" stroke-width="21" stroke-linecap="round"/>')
    for t in (0.22, 0.5, 0.78):
        x = (1 - t) ** 2 * 196 + 2 * (1 - t) * t * 238 + t * t * 240
        y = (1 - t) ** 2 * 92 + 2 * (1 - t) * t * 78 + t * t * 40
        s.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="10.5" fill="#3a3a4e"/>')
    s.append(f'<circle cx="233" cy="20" r="9" fill="#2a2a3a"/>')
    # Far legs, darker.
    for x in (76, 170):
        s.append(f'<rect x="{x - 8}" y="{fuss - 54}" width="18" height="54" rx="8" fill="#4a4a5e" stroke="{TINTE}" stroke-width="2.6"/>')
    # Body.
    s.append(f'<path d="M58 110 Q52 64 100 58 Q160 48 200 76 Q214 96 200 128 Q150 146 90 138 Q60 132 58 110 Z" fill="#8a8a9e" stroke="{TINTE}" stroke-width="3.2" stroke-linejoin="round"/>'
             f'<path d="M74 84 Q100 64 150 62" fill="none" stroke="#c8c8dc" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
             f'<path d="M80 134 Q140 144 196 124" fill="none" stroke="#5a5a6e" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    # Near legs with dark paws.
    for x in (92, 186):
        s.append(f'<rect x="{x - 9}" y="{fuss - 52}" width="20" height="52" rx="9" fill="#7a7a8e" stroke="{TINTE}" stroke-width="2.8"/>'
                 f'<ellipse cx="{x + 1}" cy="{fuss - 4}" rx="12" ry="6" fill="#2a2a3a" stroke="{TINTE}" stroke-width="2"/>')
    # Head: ears, pale face, black mask, bright eyes, nose.
    s.append(f'<path d="M44 46 L40 18 L62 34 Z M82 36 L92 10 L100 38 Z" fill="#7a7a8e" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>'
             f'<path d="M46 40 L44 26 L56 34 Z M86 34 L92 20 L96 36 Z" fill="#e8b8c8" opacity="0.8"/>')
    s.append(f'<path d="M30 78 Q20 56 40 42 Q66 26 96 40 Q116 54 106 80 Q92 100 64 100 Q38 98 30 78 Z" fill="#d8d8e4" stroke="{TINTE}" stroke-width="3.2" stroke-linejoin="round"/>')
    s.append(f'<path d="M28 66 Q46 52 66 62 Q86 52 104 64 Q100 82 84 80 Q70 74 66 78 Q60 74 48 80 Q32 82 28 66 Z" fill="#2a2a3a"/>')
    for ex in (46, 84):
        s.append(f'<circle cx="{ex}" cy="{67}" r="7.5" fill="#ffffff" stroke="{TINTE}" stroke-width="1.5"/>'
                 f'<circle cx="{ex - 1.5}" cy="{68}" r="4.2" fill="#10142e"/><circle cx="{ex - 3}" cy="{65.5}" r="1.8" fill="#ffffff"/>')
    s.append(f'<path d="M38 50 Q58 36 84 40" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
             f'<ellipse cx="20" cy="86" rx="8" ry="6" fill="#2a2a3a" stroke="{TINTE}" stroke-width="2"/>'
             f'<path d="M26 84 Q40 92 52 90" fill="none" stroke="#d8d8e4" stroke-width="10" stroke-linecap="round"/>'
             f'<ellipse cx="18" cy="84" rx="3" ry="2" fill="#ffffff" opacity="0.5"/>'
             f'<path d="M30 94 q8 6 16 2" fill="none" stroke="{TINTE}" stroke-width="2.2" stroke-linecap="round"/>'
             f'<ellipse cx="74" cy="90" rx="6" ry="3.5" fill="#ff8aa8" opacity="0.45"/>')
    return s


def modem_pfosten(w, h):
    # A short post with a weatherproof radio box, its aerial, and a sprinkler head on top.
    # The game lights the box's lamp (at 23, 44 in pixels) and draws the spray.
    fuss = h - 8
    s = [schatten(w / 2, fuss, 20, 4)]
    s.append(f'<rect x="36" y="30" width="12" height="{fuss - 30}" rx="4" fill="#6a6a8a" stroke="{TINTE}" stroke-width="2.4"/>'
             f'<path d="M39 34 V{fuss - 4}" stroke="#ffffff" stroke-width="2" opacity="0.3"/>')
    # Sprinkler head.
    s.append(f'<rect x="32" y="18" width="20" height="14" rx="4" fill="#4a7a7a" stroke="{TINTE}" stroke-width="2.2"/>'
             f'<circle cx="42" cy="16" r="5" fill="#7fe0ff" stroke="{TINTE}" stroke-width="1.8"/>')
    # The box with its aerial.
    s.append(f'<path d="M20 66 L14 24" stroke="{TINTE}" stroke-width="4" stroke-linecap="round"/><path d="M20 66 L14 24" stroke="#c8c8e0" stroke-width="2" stroke-linecap="round"/>'
             f'<circle cx="14" cy="22" r="3.4" fill="#ff8a8a" stroke="{TINTE}" stroke-width="1.4"/>')
    s.append(f'<rect x="8" y="62" width="52" height="46" rx="8" fill="#e8e4f4" stroke="{TINTE}" stroke-width="2.8"/>'
             f'<rect x="8" y="62" width="52" height="46" rx="8" fill="url(#boxlicht)"/>'
             f'<path d="M14 70 H52" stroke="#ffffff" stroke-width="2.4" opacity="0.7"/>'
             f'<circle cx="46" cy="88" r="9" fill="none" stroke="#8a86a8" stroke-width="2"/><circle cx="46" cy="88" r="4" fill="none" stroke="#8a86a8" stroke-width="2"/>'
             f'<circle cx="46" cy="88" r="1.6" fill="#8a86a8"/>'
             f'<circle cx="23" cy="88" r="6" fill="#1a3a2a" stroke="{TINTE}" stroke-width="1.6"/>')
    s.insert(0, '<defs><linearGradient id="boxlicht" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ffffff" stop-opacity="0.1"/>'
                '<stop offset="1" stop-color="#0a1030" stop-opacity="0.28"/></linearGradient></defs>')
    return s


BILDER = {
    "samentuete": (52, 68, samentuete),
    "tomate": (30, 30, lambda w, h: [tomate(w / 2, h / 2 + 2, w / 2 - 5)]),
    "melone": (46, 36, lambda w, h: [melone_frucht(w / 2 + 2, h / 2 + 2, w / 2 - 6, h / 2 - 6, am_boden=False)]),
    "tomatenkiste": (120, 84, kiste),
    "raupe": (60, 34, raupe),
    "waschbaer": (124, 84, waschbaer),
    "modem_pfosten": (34, 96, modem_pfosten),
}


if __name__ == "__main__":
    schreibe(BILDER, "farm_dinge.py")
