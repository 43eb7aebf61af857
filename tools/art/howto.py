"""The six how-to-play pictures, one per chapter of the help popup, drawn as little boards with the real pieces.

1 match three to score, 2 two moves a round against the clock, 3 four in a row makes a special piece and an extra
move, 4 stars charge the hero's skill, 5 the fighter's affinity colour scores more, 6 a combo of two colours.
"""

from palette import INK

BOX = (-160, -110, 320, 220)
SIZE = (320, 220)
CELL = 40
PIECE = {"star": "piece-star", "rhomb": "piece-rhombus", "tri": "piece-triangle", "sq": "piece-square",
         "penta": "piece-pentagon", "circle": "piece-circle"}


def board(rows, x0, y0, glow=()):
    """A small board: rows of piece names (None for an empty cell), cells in glow highlighted."""
    out = []
    h, w = len(rows), len(rows[0])
    out.append(f'<rect x="{x0 - 6}" y="{y0 - 6}" width="{w * CELL + 12}" height="{h * CELL + 12}" rx="12" fill="#0A1458" '
               f'stroke="{INK}" stroke-width="6" paint-order="stroke"/>')
    for r, row in enumerate(rows):
        for c, name in enumerate(row):
            x, y = x0 + c * CELL, y0 + r * CELL
            shade = "a" if (r + c) % 2 == 0 else "b"
            out.append(f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{CELL - 3}" height="{CELL - 3}" rx="6" fill="url(#cell-blue-{shade})"/>')
            if (c, r) in glow:
                out.append(f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{CELL - 3}" height="{CELL - 3}" rx="6" fill="#66A0FF" opacity="0.45"/>')
    for r, row in enumerate(rows):
        for c, name in enumerate(row):
            if name:
                out.append(piece(name, x0 + c * CELL + CELL / 2, y0 + r * CELL + CELL / 2))
    return "\n".join(out)


def piece(name, x, y, scale=0.36):
    ident = PIECE.get(name, name)
    return f'<use href="#{ident}" transform="translate({x} {y}) scale({scale})"/>'


def arrow(d, colour="#FFFFFF"):
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="11"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="5"/>')


def head(x, y, angle, colour="#FFFFFF", scale=1.0):
    return (f'<path d="M0-9L12 0L0 9Z" transform="translate({x} {y}) rotate({angle}) scale({scale})" fill="{colour}" '
            f'stroke="{INK}" stroke-width="4" paint-order="stroke"/>')


def burst(x, y, r=26):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#glow-white)" opacity="0.8"/><use href="#sparkle" transform="translate({x} {y}) scale({r / 12:.2f})"/>'


def plus_coin(x, y):
    return f'<use href="#coin" transform="translate({x} {y}) scale(0.42)"/>'


def swap(x1, y1, x2, y2, bend):
    """A two-headed curved arrow between two cell centres: the swap."""
    mx, my = (x1 + x2) / 2 + bend[0], (y1 + y2) / 2 + bend[1]
    import math

    a1 = math.degrees(math.atan2(y1 - my, x1 - mx))
    a2 = math.degrees(math.atan2(y2 - my, x2 - mx))
    return (arrow(f"M{x1} {y1}Q{mx} {my} {x2} {y2}") + head(x1, y1, a1, scale=0.9) + head(x2, y2, a2, scale=0.9))


def chapter_1():
    rows = [["tri", "circle", "sq", "penta"], ["star", "star", "rhomb", "tri"], ["sq", "penta", "star", "circle"]]
    return f"""{board(rows, -150, -62, glow={(0, 1), (1, 1), (2, 1)})}
{swap(-34, -8, -34, 34, (16, 0))}
{arrow("M10 0H50")}{head(56, 0, 0)}
<g transform="translate(110 0)">{piece("star", -26, 0, 0.42)}{piece("star", 0, 0, 0.42)}{piece("star", 26, 0, 0.42)}</g>
{burst(110, 0, 30)}
{plus_coin(110, 54)}
<use href="#cup" transform="translate(110 -54) scale(0.42)"/>"""


def chapter_2():
    balls = "".join(f'<circle cx="{x}" cy="-30" r="18" fill="url(#ball-blue)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>'
                    f'<ellipse cx="{x - 6}" cy="-37" rx="6" ry="3.5" fill="#FFFFFF" opacity="0.85"/>' for x in (-110, -66))
    return f"""{balls}
<path d="M-134 6H-42" stroke="#FFFFFF" stroke-width="3" opacity="0.3"/>
<g transform="translate(-88 48)">
<rect x="-60" y="-14" width="120" height="28" rx="14" fill="url(#well)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
<rect x="-54" y="-8" width="76" height="16" rx="8" fill="url(#face-green)"/>
<path d="M-48-4H10" stroke="#FFFFFF" stroke-width="3" opacity="0.6"/>
</g>
<g transform="translate(70 0) scale(1.25)">
<use href="#gadget-timer-face"/>
</g>"""


def chapter_3():
    rows = [["sq", "tri", "penta", "circle", "tri"], ["penta", "penta", "sq", "penta", "circle"], ["tri", "circle", "penta", "sq", "circle"]]
    return f"""{board(rows, -152, -62, glow={(0, 1), (1, 1), (2, 1), (3, 1)})}
{swap(-36, -8, -36, 34, (16, 0))}
{arrow("M62 0H80")}{head(86, 0, 0)}
<g transform="translate(124 -16) scale(0.5)"><use href="#rocket-green"/></g>
<g transform="translate(138 46)">
<circle r="16" fill="url(#ball-blue)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
<path d="M-7 0H7M0-7V7" stroke="#FFFFFF" stroke-width="4.5"/></g>
<circle cx="104" cy="46" r="16" fill="url(#ball-blue)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>"""


def chapter_4():
    stars = "".join(piece("star", x, y, s) for x, y, s in ((-120, 40, 0.4), (-84, 10, 0.34), (-40, -14, 0.3)))
    segs = "".join(f'<rect x="{-10 + k * 22}" y="-66" width="18" height="22" rx="5" fill="{"url(#face-blue)" if k < 5 else "#0A1458"}" '
                   f'stroke="{INK}" stroke-width="3" paint-order="stroke"/>' for k in range(7))
    return f"""{stars}
{arrow("M-110 14Q-80-40-26-54", "#C4DBFF")}{head(-24, -54, -10, "#C4DBFF")}
<g transform="translate(0 0)">
<rect x="-18" y="-74" width="170" height="38" rx="12" fill="url(#well)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
{segs}
</g>
<g transform="translate(70 30) scale(0.58)"><use href="#lightning-blue"/></g>
<use href="#sparkle" transform="translate(130 -20) scale(1.2)"/>"""


def chapter_5():
    return f"""<g transform="translate(-100 -6) scale(0.9)"><use href="#portrait-fox"/><use href="#ring-gold"/></g>
<g transform="translate(-52 34)"><circle r="20" fill="url(#ball-violet)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
{piece("penta", 0, 0, 0.3)}</g>
{arrow("M-14 0H16")}{head(22, 0, 0)}
<g transform="translate(86 -10)">{piece("penta", -28, 0, 0.42)}{piece("penta", 0, 0, 0.42)}{piece("penta", 28, 0, 0.42)}</g>
{plus_coin(66, 52)}{plus_coin(96, 52)}{plus_coin(126, 52)}"""


def chapter_6():
    rows = [["sq", "tri", "circle", "penta"], ["penta", "circle", "tri", "sq"], ["sq", "tri", "circle", "penta"]]
    return f"""{board(rows, -150, -62, glow={(1, 0), (1, 1), (1, 2), (2, 0), (2, 1), (2, 2)})}
{swap(-86, -12, -54, -12, (0, -22))}
{arrow("M10 0H50")}{head(56, 0, 0)}
<g transform="translate(110 -26)">{piece("tri", -26, 0, 0.36)}{piece("tri", 0, 0, 0.36)}{piece("tri", 26, 0, 0.36)}</g>
<g transform="translate(110 16)">{piece("circle", -26, 0, 0.36)}{piece("circle", 0, 0, 0.36)}{piece("circle", 26, 0, 0.36)}</g>
{burst(110, -6, 34)}
{plus_coin(96, 62)}{plus_coin(124, 62)}"""


def sprites(library):
    import gadgets

    library.add("gadget-timer-face", f'<g id="gadget-timer-face">{gadgets.timer()}</g>')
    return [(f"Illustrations/HowToPlay/howto_{n}", draw(), BOX, SIZE)
            for n, draw in enumerate((chapter_1, chapter_2, chapter_3, chapter_4, chapter_5, chapter_6), start=1)]
