#!/usr/bin/env python3
"""Writes the ranch's animals into sprites/: huhn.svg (a hen, facing right; the game mirrors her
when she walks left), kuh.svg (a black-and-white cow), kalb.svg (a calf) and rind.svg (grown
cattle), all three facing left towards the trough. Each picture has its feet on a line a few
pixels above its bottom edge, where a soft ground shadow lies; the game draws them by their
bottom centre. Drawn at twice the shipped size (the viewBox), so outlines stay fine.
Run it from anywhere; art/render.sh turns the SVGs into the PNGs the game loads.
"""
import sys
sys.dont_write_bytecode = True  # leave no cache folder beside the sources
from ranch_sprite import SCHATTEN_DEF, schatten, schreibe_sprite

TINTE = "#2a2858"   # figure outline


def svg(name, breite, hoehe, teile, kommentar):
    schreibe_sprite(name, breite, hoehe, teile, kommentar, "ranch_tiere.py")


def bein(x0, y0, x1, y1, farbe, breite, huf=None):
    """A leg as a thick round stroke with its outline, and a hoof at its foot."""
    s = [f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{TINTE}" stroke-width="{breite + 6}" stroke-linecap="round"/>',
         f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{farbe}" stroke-width="{breite}" stroke-linecap="round"/>']
    if huf:
        s.append(f'<rect x="{x1 - breite / 2 - 2}" y="{y1 - 8}" width="{breite + 4}" height="14" rx="5" '
                 f'fill="{huf}" stroke="{TINTE}" stroke-width="3"/>')
    return "".join(s)


def auge(cx, cy, r):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 1.2:.1f}" fill="{TINTE}"/>'
            f'<circle cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.45:.1f}" r="{r * 0.42:.1f}" fill="#ffffff"/>'
            f'<circle cx="{cx + r * 0.3:.1f}" cy="{cy + r * 0.35:.1f}" r="{r * 0.18:.1f}" fill="#ffffff" opacity="0.8"/>')


def huhn():
    # A plump cream hen with a red comb, looking right. Feet at y 96 of 104.
    t = ["<defs>" + SCHATTEN_DEF +
         '<radialGradient id="feder" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#fffaf0"/>'
         '<stop offset="0.6" stop-color="#f1e6cf"/><stop offset="1" stop-color="#d9c7a4"/></radialGradient></defs>',
         schatten(56, 98, 36, 5)]
    for x0, x1 in ((50, 47), (62, 64)):
        t.append(f'<path d="M{x0} 76 L{x1} 95" stroke="{TINTE}" stroke-width="7" stroke-linecap="round"/>'
                 f'<path d="M{x0} 76 L{x1} 95" stroke="#ffa53a" stroke-width="3.2" stroke-linecap="round"/>'
                 f'<path d="M{x1 - 6} 96 H{x1 + 7} M{x1} 96 L{x1 + 4} 92" stroke="{TINTE}" stroke-width="5" stroke-linecap="round"/>'
                 f'<path d="M{x1 - 6} 96 H{x1 + 7}" stroke="#ffa53a" stroke-width="2" stroke-linecap="round"/>')
    # A fan of copper tail feathers, raised behind the body.
    t.append(f'<path d="M40 56 Q18 50 12 30 Q16 20 24 24 Q22 12 32 10 Q40 10 42 22 Q48 16 54 22 Q56 34 52 46 Z" '
             f'fill="#c8875a" stroke="{TINTE}" stroke-width="3.5" stroke-linejoin="round"/>')
    t.append(f'<path d="M22 30 Q32 40 42 48 M34 18 Q40 32 46 46" fill="none" stroke="#8a5434" stroke-width="2.2" stroke-linecap="round"/>'
             '<path d="M16 28 Q18 24 22 26 M28 14 Q32 12 36 14" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.4"/>')
    # Body and breast, head on a short neck.
    t.append(f'<path d="M28 54 Q26 82 54 84 Q82 86 88 60 Q90 46 82 40 L74 42 Q60 46 46 42 Q32 40 28 54 Z" '
             f'fill="url(#feder)" stroke="{TINTE}" stroke-width="3.5" stroke-linejoin="round"/>')
    t.append(f'<path d="M70 46 Q68 30 78 22 Q92 16 96 32 Q98 44 88 52 Z" fill="url(#feder)" stroke="{TINTE}" '
             f'stroke-width="3.5" stroke-linejoin="round"/>')
    # Wing with three feather lines.
    t.append(f'<path d="M40 56 Q48 48 64 52 Q74 58 70 70 Q56 76 44 70 Q38 64 40 56 Z" fill="#d9a070" '
             f'stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>'
             f'<path d="M46 64 Q56 66 66 62 M48 70 Q56 71 64 68" fill="none" stroke="#8a5434" stroke-width="2" stroke-linecap="round"/>')
    # Comb, beak and wattle.
    t.append(f'<path d="M74 24 Q72 14 78 14 Q80 8 86 10 Q90 6 94 12 Q98 16 94 22 Z" fill="#ff5a5a" '
             f'stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>')
    t.append(f'<path d="M95 30 L106 35 L95 40 Z" fill="#ffb84a" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>')
    t.append(f'<path d="M93 42 Q98 44 97 50 Q94 56 90 50 Q89 45 93 42 Z" fill="#ff5a5a" stroke="{TINTE}" '
             f'stroke-width="2.5" stroke-linejoin="round"/>')
    t.append(auge(86, 30, 3.6))
    t.append('<ellipse cx="82" cy="40" rx="4" ry="2.5" fill="#ff8aa8" opacity="0.5"/>')
    # Moonlight on the back and the crown.
    t.append('<path d="M34 50 Q42 42 56 44" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
             '<path d="M76 26 Q80 20 86 20" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>')
    svg("huhn", 56, 52, t, "A cream hen with a red comb, facing right; feet 4 px above the bottom.")


def kuh():
    # A black-and-white cow, head to the left, a bell on a red collar. Feet at y 286 of 300.
    korper = "M118 106 Q130 90 200 92 Q290 90 322 104 Q348 118 344 162 Q342 206 318 216 Q260 228 200 224 Q140 226 118 212 Q100 190 104 150 Q106 118 118 106 Z"
    t = ["<defs>" + SCHATTEN_DEF +
         f'<clipPath id="koerper"><path d="{korper}"/></clipPath>'
         '<linearGradient id="bauch" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#1c1c40" stop-opacity="0.22"/></linearGradient></defs>',
         schatten(214, 290, 164, 9)]
    # Far legs, in shade.
    t.append(bein(148, 200, 150, 278, "#c8c4d8", 24, "#4a4060"))
    t.append(bein(300, 200, 304, 278, "#c8c4d8", 24, "#4a4060"))
    # Tail with its tuft.
    t.append(f'<path d="M336 118 Q360 150 352 222" fill="none" stroke="{TINTE}" stroke-width="10" stroke-linecap="round"/>'
             f'<path d="M336 118 Q360 150 352 222" fill="none" stroke="#f2f0f8" stroke-width="4" stroke-linecap="round"/>'
             f'<path d="M352 214 Q364 232 352 246 Q340 232 352 214 Z" fill="#2e2c44" stroke="{TINTE}" stroke-width="3"/>')
    # Body with its patches.
    t.append(f'<path d="{korper}" fill="#f4f2fa" stroke="{TINTE}" stroke-width="6" stroke-linejoin="round"/>')
    t.append('<g clip-path="url(#koerper)" fill="#2e2c44">'
             '<path d="M170 86 Q210 96 220 130 Q214 162 180 158 Q150 150 152 120 Q154 96 170 86 Z"/>'
             '<path d="M276 88 Q330 92 352 130 Q340 170 304 160 Q272 150 268 120 Q266 100 276 88 Z"/>'
             '<path d="M220 186 Q250 176 270 196 Q266 232 230 232 Q208 220 220 186 Z"/>'
             f'<path d="{korper}" fill="url(#bauch)"/></g>')
    t.append(f'<path d="{korper}" fill="none" stroke="{TINTE}" stroke-width="6" stroke-linejoin="round"/>')
    t.append('<path d="M132 104 Q170 92 230 96" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
    # Udder between the hind legs.
    t.append(f'<path d="M258 214 Q262 240 284 240 Q304 238 304 214 Z" fill="#ffb0c4" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>'
             f'<path d="M268 236 V248 M282 240 V252 M296 236 V246" stroke="{TINTE}" stroke-width="7" stroke-linecap="round"/>'
             f'<path d="M268 236 V247 M282 240 V251 M296 236 V245" stroke="#ffb0c4" stroke-width="3" stroke-linecap="round"/>')
    # Near legs.
    t.append(bein(136, 204, 132, 280, "#f4f2fa", 26, "#4a4060"))
    t.append(bein(316, 202, 322, 280, "#f4f2fa", 26, "#4a4060"))
    t.append('<path d="M306 214 Q318 230 316 250" fill="none" stroke="#2e2c44" stroke-width="10" stroke-linecap="round" opacity="0.9"/>')
    # Neck, collar and bell.
    t.append(f'<path d="M130 112 Q96 116 84 140 Q84 176 112 190 Q132 196 140 170 Z" fill="#f4f2fa" stroke="{TINTE}" stroke-width="6" stroke-linejoin="round"/>')
    t.append(f'<path d="M96 168 Q116 184 140 176" fill="none" stroke="{TINTE}" stroke-width="14" stroke-linecap="round"/>'
             f'<path d="M96 168 Q116 184 140 176" fill="none" stroke="#e05a5a" stroke-width="8" stroke-linecap="round"/>'
             f'<path d="M110 182 Q104 196 106 206 H128 Q130 196 124 182 Z" fill="#ffd66b" stroke="{TINTE}" stroke-width="3.5" stroke-linejoin="round"/>'
             f'<circle cx="117" cy="208" r="4" fill="#c89a40" stroke="{TINTE}" stroke-width="2"/>'
             '<path d="M111 188 Q110 196 111 202" stroke="#ffffff" stroke-width="2.5" opacity="0.6" stroke-linecap="round" fill="none"/>')
    # Horns and ears behind the head.
    t.append(f'<path d="M54 72 Q40 56 46 40 Q58 52 66 64 Z" fill="#f2e6c8" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>'
             f'<path d="M104 70 Q116 54 112 38 Q98 50 92 62 Z" fill="#f2e6c8" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>')
    t.append(f'<path d="M40 94 Q12 86 8 98 Q16 112 44 108 Z" fill="#2e2c44" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>'
             f'<path d="M118 92 Q146 84 150 96 Q142 110 114 106 Z" fill="#f4f2fa" stroke="{TINTE}" stroke-width="4" stroke-linejoin="round"/>'
             '<path d="M20 98 Q30 96 38 100" stroke="#ff9ab8" stroke-width="4" stroke-linecap="round" fill="none" opacity="0.8"/>'
             '<path d="M140 96 Q130 96 122 100" stroke="#ffb0c4" stroke-width="4" stroke-linecap="round" fill="none"/>')
    # Head with a patch round one eye, the pink muzzle and a forelock.
    t.append(f'<path d="M44 78 Q78 60 114 78 Q124 110 112 146 Q100 170 80 172 Q56 170 46 146 Q34 110 44 78 Z" fill="#f4f2fa" stroke="{TINTE}" stroke-width="6" stroke-linejoin="round"/>')
    t.append('<path d="M46 84 Q66 74 76 86 Q80 112 62 126 Q46 124 42 104 Z" fill="#2e2c44"/>')
    t.append(f'<path d="M58 74 Q70 62 80 72 Q88 62 98 74 Q88 80 78 78 Q68 82 58 74 Z" fill="#2e2c44" stroke="{TINTE}" stroke-width="3" stroke-linejoin="round"/>')
    t.append(f'<ellipse cx="78" cy="156" rx="38" ry="24" fill="#ffb0c4" stroke="{TINTE}" stroke-width="5"/>'
             '<ellipse cx="64" cy="156" rx="6" ry="8" fill="#c8708a"/><ellipse cx="92" cy="156" rx="6" ry="8" fill="#c8708a"/>'
             f'<path d="M68 170 Q78 176 88 170" fill="none" stroke="{TINTE}" stroke-width="3" stroke-linecap="round"/>'
             '<path d="M52 146 Q60 138 72 140" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')
    t.append(auge(62, 112, 8))
    t.append(auge(96, 112, 8))
    t.append('<ellipse cx="50" cy="132" rx="8" ry="5" fill="#ff8aa8" opacity="0.5"/><ellipse cx="108" cy="132" rx="8" ry="5" fill="#ff8aa8" opacity="0.5"/>')
    t.append('<path d="M54 80 Q70 70 88 72" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.45"/>')
    svg("kuh", 200, 150, t, "A black-and-white cow with a bell, facing left; feet 7 px above the bottom.")


def rinderkopf(cx, cy, s, fell, blesse, horn):
    """The head of a calf or grown animal, facing the viewer a little to the left; s scales it."""
    def p(x, y):
        return f"{cx + x * s:.1f} {cy + y * s:.1f}"
    w = 6 * s
    t = []
    if horn:
        t.append(f'<path d="M{p(-22, -34)} Q{p(-34, -50)} {p(-28, -60)} Q{p(-18, -48)} {p(-12, -36)} Z" fill="#f2e6c8" '
                 f'stroke="{TINTE}" stroke-width="{w * 0.7:.1f}" stroke-linejoin="round"/>'
                 f'<path d="M{p(22, -34)} Q{p(34, -50)} {p(28, -60)} Q{p(18, -48)} {p(12, -36)} Z" fill="#f2e6c8" '
                 f'stroke="{TINTE}" stroke-width="{w * 0.7:.1f}" stroke-linejoin="round"/>')
    t.append(f'<path d="M{p(-30, -22)} Q{p(-60, -30)} {p(-64, -16)} Q{p(-52, -4)} {p(-28, -8)} Z" fill="{fell}" '
             f'stroke="{TINTE}" stroke-width="{w * 0.7:.1f}" stroke-linejoin="round"/>'
             f'<path d="M{p(30, -22)} Q{p(60, -30)} {p(64, -16)} Q{p(52, -4)} {p(28, -8)} Z" fill="{fell}" '
             f'stroke="{TINTE}" stroke-width="{w * 0.7:.1f}" stroke-linejoin="round"/>'
             f'<path d="M{p(-56, -17)} Q{p(-46, -18)} {p(-34, -14)} M{p(56, -17)} Q{p(46, -18)} {p(34, -14)}" '
             f'stroke="#ffb0c4" stroke-width="{w * 0.6:.1f}" stroke-linecap="round" fill="none"/>')
    t.append(f'<path d="M{p(-32, -34)} Q{p(0, -48)} {p(32, -34)} Q{p(40, 0)} {p(30, 30)} Q{p(20, 50)} {p(0, 50)} '
             f'Q{p(-20, 50)} {p(-30, 30)} Q{p(-40, 0)} {p(-32, -34)} Z" fill="{fell}" stroke="{TINTE}" '
             f'stroke-width="{w:.1f}" stroke-linejoin="round"/>')
    if blesse:
        t.append(f'<path d="M{p(-8, -40)} Q{p(0, -44)} {p(8, -40)} L{p(12, 20)} Q{p(0, 26)} {p(-12, 20)} Z" fill="#f4f2fa"/>')
    t.append(f'<ellipse cx="{cx:.1f}" cy="{cy + 36 * s:.1f}" rx="{30 * s:.1f}" ry="{18 * s:.1f}" fill="#ffb8c8" '
             f'stroke="{TINTE}" stroke-width="{w * 0.8:.1f}"/>'
             f'<ellipse cx="{cx - 11 * s:.1f}" cy="{cy + 36 * s:.1f}" rx="{4.5 * s:.1f}" ry="{6 * s:.1f}" fill="#c8708a"/>'
             f'<ellipse cx="{cx + 11 * s:.1f}" cy="{cy + 36 * s:.1f}" rx="{4.5 * s:.1f}" ry="{6 * s:.1f}" fill="#c8708a"/>')
    t.append(auge(cx - 15 * s, cy - 8 * s, 6.5 * s))
    t.append(auge(cx + 15 * s, cy - 8 * s, 6.5 * s))
    t.append(f'<ellipse cx="{cx - 26 * s:.1f}" cy="{cy + 10 * s:.1f}" rx="{6 * s:.1f}" ry="{4 * s:.1f}" fill="#ff8aa8" opacity="0.5"/>'
             f'<ellipse cx="{cx + 26 * s:.1f}" cy="{cy + 10 * s:.1f}" rx="{6 * s:.1f}" ry="{4 * s:.1f}" fill="#ff8aa8" opacity="0.5"/>')
    t.append(f'<path d="M{p(-24, -30)} Q{p(-10, -40)} {p(6, -40)}" fill="none" stroke="#ffffff" stroke-width="{w * 0.6:.1f}" '
             f'stroke-linecap="round" opacity="0.45"/>')
    return "".join(t)


def vierbeiner(name, breite, hoehe, fell, dunkel, flecken, form, kommentar, horn=False, zottel=False):
    """A calf or a grown animal facing left: body, four legs, tail and a big friendly head.
    Coordinates are in the viewBox (twice the shipped size); feet on hoehe*2 - 12. form holds
    the body's edges and the head's place as shares of the picture, and the head's scale."""
    W, H = breite * 2, hoehe * 2
    fuss = H - 12
    links, rechts = W * form["links"], W * form["rechts"]
    oben, unten = H * form["oben"], H * form["unten"]
    kx, ky, ks = W * form["kopf_x"], H * form["kopf_y"], form["kopf_s"]
    mitte = (links + rechts) / 2
    korper = (f"M{links + 14:.0f} {oben + 10:.0f} Q{links + 50:.0f} {oben - 8:.0f} {mitte:.0f} {oben:.0f} "
              f"Q{rechts - 24:.0f} {oben - 6:.0f} {rechts:.0f} {oben + 26:.0f} Q{rechts + 8:.0f} {unten - 14:.0f} {rechts - 22:.0f} {unten:.0f} "
              f"Q{mitte:.0f} {unten + 18:.0f} {links + 14:.0f} {unten - 4:.0f} Q{links - 10:.0f} {(oben + unten) / 2:.0f} {links + 14:.0f} {oben + 10:.0f} Z")
    bw = W * form["bein"]
    t = ["<defs>" + SCHATTEN_DEF +
         f'<clipPath id="koerper"><path d="{korper}"/></clipPath>'
         '<linearGradient id="bauch" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.08"/>'
         '<stop offset="1" stop-color="#1c1c40" stop-opacity="0.3"/></linearGradient></defs>',
         schatten(W * 0.55, fuss + 4, W * 0.42, 8)]
    # Far legs, in shade.
    for x in (links + bw * 1.6, rechts - bw * 1.4):
        t.append(bein(round(x), round(unten - 20), round(x + 3), fuss - 4, dunkel, round(bw), "#3a3050"))
    # Tail.
    t.append(f'<path d="M{rechts - 6:.0f} {oben + 16:.0f} Q{rechts + 22:.0f} {oben + 46:.0f} {rechts + 12:.0f} {unten + 6:.0f}" '
             f'fill="none" stroke="{TINTE}" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="M{rechts - 6:.0f} {oben + 16:.0f} Q{rechts + 22:.0f} {oben + 46:.0f} {rechts + 12:.0f} {unten + 6:.0f}" '
             f'fill="none" stroke="{fell}" stroke-width="4" stroke-linecap="round"/>'
             f'<path d="M{rechts + 12:.0f} {unten - 2:.0f} q10 16 0 28 q-10 -12 0 -28 Z" fill="{dunkel}" stroke="{TINTE}" stroke-width="3"/>')
    # A short neck joins the head to the chest, behind the body.
    t.append(f'<path d="M{kx + 8:.0f} {ky - 26 * ks:.0f} L{links + 46:.0f} {oben + 4:.0f} L{links + 34:.0f} {unten - 18:.0f} '
             f'L{kx + 6:.0f} {ky + 34 * ks:.0f} Z" fill="{fell}" stroke="{TINTE}" stroke-width="6" stroke-linejoin="round"/>')
    t.append(f'<path d="{korper}" fill="{fell}" stroke="{TINTE}" stroke-width="6" stroke-linejoin="round"/>')
    t.append(f'<g clip-path="url(#koerper)">' + flecken(links, rechts, oben, unten) + f'<path d="{korper}" fill="url(#bauch)"/></g>')
    if zottel:
        # Curly hair on the shoulders of the grown animal.
        t.append(f'<g clip-path="url(#koerper)" fill="none" stroke="{dunkel}" stroke-width="3" stroke-linecap="round" opacity="0.8">'
                 + "".join(f'<path d="M{links + 26 + i * 15:.0f} {oben + 16 + (i % 2) * 6:.0f} q6 -8 12 0"/>' for i in range(5)) + "</g>")
    t.append(f'<path d="{korper}" fill="none" stroke="{TINTE}" stroke-width="6" stroke-linejoin="round"/>')
    t.append(f'<path d="M{links + 30:.0f} {oben + 4:.0f} Q{links + 60:.0f} {oben - 6:.0f} {mitte + 10:.0f} {oben + 2:.0f}" '
             'fill="none" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round" opacity="0.45"/>')
    # Near legs.
    for x in (links + bw * 0.9, rechts - bw * 0.6):
        t.append(bein(round(x), round(unten - 14), round(x - 2), fuss - 2, fell, round(bw * 1.1), "#3a3050"))
    t.append(rinderkopf(kx, ky, ks, fell, True, horn))
    svg(name, breite, hoehe, t, kommentar)


def kalb_flecken(l, r, o, u):
    return (f'<path d="M{l + 50:.0f} {o - 10:.0f} Q{l + 90:.0f} {o + 10:.0f} {l + 84:.0f} {o + 44:.0f} Q{l + 60:.0f} {o + 60:.0f} {l + 40:.0f} {o + 36:.0f} Z" fill="#f4f2fa"/>'
            f'<path d="M{r - 40:.0f} {u - 40:.0f} Q{r - 10:.0f} {u - 50:.0f} {r + 10:.0f} {u - 20:.0f} L{r:.0f} {u + 10:.0f} Q{r - 50:.0f} {u:.0f} {r - 40:.0f} {u - 40:.0f} Z" fill="#f4f2fa"/>')


def rind_flecken(l, r, o, u):
    # Darker saddle and a lighter belly on the brown coat.
    return (f'<path d="M{l:.0f} {o - 10:.0f} H{r + 20:.0f} V{o + 26:.0f} Q{(l + r) / 2:.0f} {o + 44:.0f} {l:.0f} {o + 30:.0f} Z" fill="#6e3a26" opacity="0.55"/>'
            f'<ellipse cx="{(l + r) / 2:.0f}" cy="{u + 4:.0f}" rx="{(r - l) * 0.36:.0f}" ry="22" fill="#d89a6a" opacity="0.6"/>')


def main():
    huhn()
    kuh()
    vierbeiner("kalb", 130, 100, "#d09a66", "#a8764a", kalb_flecken,
               dict(links=0.34, rechts=0.9, oben=0.36, unten=0.66, kopf_x=0.28, kopf_y=0.36, kopf_s=0.95, bein=0.07),
               "A brown-and-white calf with a big head, facing left; feet 6 px above the bottom.")
    vierbeiner("rind", 170, 130, "#a0583a", "#7a4028", rind_flecken,
               dict(links=0.3, rechts=0.91, oben=0.3, unten=0.76, kopf_x=0.23, kopf_y=0.34, kopf_s=1.0, bein=0.075),
               "Grown brown cattle with short horns and a white blaze, facing left; feet 6 px above the bottom.",
               horn=True, zottel=True)


if __name__ == "__main__":
    main()
