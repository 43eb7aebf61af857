"""The board's sprites: six plain pieces, every special piece in every colour it can carry, the two cell looks and
the tesla marker.

A piece sprite is 120 units square around its 100-unit drawing (the piece fills 0.9 of a cell, so the sprite spans
1.08 cell pitches); the extra room holds the glow of special pieces. Cells and the marker are one cell pitch, 100
units. Sizes are in pixels at 720 px wide, where the cell pitch is 96 px.
"""

import re

from palette import PIECE_COLOURS, RAMPS, dark

PIECE_BOX = (-60, -60, 120, 120)
PIECE_SIZE = (104, 104)
CELL_BOX = (-50, -50, 100, 100)
CELL_SIZE = (96, 96)

# The plain kind of each colour index and the emblem its specials carry.
SHAPES = ("star", "rhombus", "triangle", "square", "pentagon", "circle")
PLAIN_NAMES = ("piece_star", "piece_rhomb", "piece_triangle", "piece_square", "piece_penta", "piece_circle")

GLOW_RADIUS = 60

# Pips of a dice face in the face's own square, [-1, 1] on both axes.
PIP = 0.5
PIPS = {
    1: [(0, 0)],
    2: [(-PIP, -PIP), (PIP, PIP)],
    3: [(-PIP, -PIP), (0, 0), (PIP, PIP)],
    4: [(-PIP, -PIP), (PIP, -PIP), (-PIP, PIP), (PIP, PIP)],
    5: [(-PIP, -PIP), (PIP, -PIP), (0, 0), (-PIP, PIP), (PIP, PIP)],
    6: [(-PIP, -PIP), (-PIP, 0), (-PIP, PIP), (PIP, -PIP), (PIP, 0), (PIP, PIP)],
}
# The top face is wide and low, so its pips are laid out along its width: (across, down) in the face's diagonals.
TOP_PIPS = {
    1: [(0, 0)],
    2: [(-0.95, 0), (0.95, 0)],
    3: [(-1.1, 0), (0, 0), (1.1, 0)],
    4: [(-1, 0), (1, 0), (0, -0.9), (0, 0.9)],
    5: [(-1.05, 0), (1.05, 0), (0, -0.95), (0, 0.95), (0, 0)],
    6: [(-0.9, -0.55), (0, -0.55), (0.9, -0.55), (-0.9, 0.55), (0, 0.55), (0.9, 0.55)],
}
TOP_PIPS = {n: [((a + b) / 2, (b - a) / 2) for a, b in spots] for n, spots in TOP_PIPS.items()}
# The faces of the cube as matrices from the face square: top, left, right.
FACE_TOP = "matrix(17 9.35 -17 9.35 0 -23)"
FACE_LEFT = "matrix(17 8.9 0 20 -20 11)"
FACE_RIGHT = "matrix(17 -8.9 0 20 20 11)"
# The two side faces that show beside each worth on top, as on a real dice (opposite faces add up to seven).
SIDES = {1: (2, 3), 2: (3, 1), 3: (1, 2), 4: (5, 1), 5: (4, 6), 6: (5, 4)}


def kit_group(library, ident):
    """The inner markup of one of the look's drawings, its glow pulled in to fit the sprite."""
    text = library.defs[ident]
    inner = re.sub(r"^<g[^>]*>|</g>$", "", text.strip()).strip()
    return inner.replace('r="66"', f'r="{GLOW_RADIUS}"')


def plain(library, index):
    return f'<use href="#piece-{SHAPES[index]}"/>'


def rocket_h(library, index):
    return kit_group(library, f"rocket-{PIECE_COLOURS[index]}")


def rocket_v(library, index):
    """The rocket turned to fly upward, with its light and emblem kept upright."""
    ramp = PIECE_COLOURS[index]
    inner = kit_group(library, f"rocket-{ramp}")
    glow, rest = inner.split("\n", 1) if inner.startswith("<circle") else ("", inner)
    rest = rest.replace(f"url(#ball-{ramp})", f"url(#ball-{ramp}-up)")
    rest = re.sub(r'(<use href="#shape-\w+" transform="translate\(5 -0.3\) scale\(0.22\))"', r'\1 rotate(90)"', rest)
    return f'{glow}\n<g transform="rotate(-90)">\n{rest}\n</g>'


def bomb(library, index):
    return kit_group(library, f"bomb-{PIECE_COLOURS[index]}")


def lightning(library, index):
    return kit_group(library, f"lightning-{PIECE_COLOURS[index]}")


def pips(face, count, radius, fill, stroke, stroke_width, opacity=1, layout=PIPS):
    r = radius if count != 1 else radius * 1.5
    circles = "".join(
        f'<circle cx="{u:.3f}" cy="{v:.3f}" r="{r:.3f}" fill="{fill}" stroke="{stroke}" stroke-width="{stroke_width}" '
        f'paint-order="stroke"/>'
        for u, v in layout[count]
    )
    return f'<g transform="{face}" opacity="{opacity}">{circles}</g>'


def dice(library, index, worth):
    """The dice with its worth on the top face in bold white pips; the side faces show quieter pips."""
    ramp = PIECE_COLOURS[index]
    inner = kit_group(library, f"dice-{ramp}")
    body = inner[: inner.index('<g transform="matrix(1.15')]
    left, right = SIDES[worth]
    side_fill = RAMPS[ramp][0]
    return (
        body
        + pips(FACE_LEFT, left, 0.22, side_fill, "none", 0, 0.55)
        + "\n"
        + pips(FACE_RIGHT, right, 0.22, side_fill, "none", 0, 0.45)
        + "\n"
        + pips(FACE_TOP, worth, 0.29, "#FFFFFF", dark(ramp), 0.14, layout=TOP_PIPS)
        + "\n</g>"
    )


ICE_OUTLINE = "M-30-42L24-44L43-30L44 26L30 44L-26 43L-44 30L-42-24Z"


def bomb_iced(library, index):
    """The bomb of its colour frozen in a block of ice: the colour shows through clear ice."""
    ramp = PIECE_COLOURS[index]
    bomb_inner = kit_group(library, f"bomb-{ramp}")
    bomb_body = bomb_inner.split("\n", 1)[1]  # without its own glow
    bomb_body = bomb_body.replace('<use href="#keyline-bomb"/>', "")
    cyan = RAMPS["cyan"]
    return f"""<circle cx="0" cy="0" r="{GLOW_RADIUS}" fill="url(#glow-{ramp})"/>
<path d="{ICE_OUTLINE}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="12" paint-order="stroke"/>
<path d="{ICE_OUTLINE}" fill="#D6F4FA" stroke="{cyan[4]}" stroke-width="7" paint-order="stroke"/>
<g transform="translate(2 3) scale(0.78)">
{bomb_body}
</g>
<path d="{ICE_OUTLINE}" fill="url(#ice-front)"/>
<path d="M-30-42L24-44L43-30L14-30L-28-28Z" fill="#FFFFFF" opacity="0.55"/>
<path d="M43-30L44 26L30 44L30-16Z" fill="{cyan[3]}" opacity="0.35"/>
<path d="M-44 30L-26 43L30 44L22 34L-30 32Z" fill="{cyan[3]}" opacity="0.3"/>
<path d="M-42-24L-28-28L-30 32L-44 30Z" fill="#FFFFFF" opacity="0.35"/>
<path d="M-36-18L-20-34M-36-2L-6-32" fill="none" stroke="#FFFFFF" stroke-width="3.2" opacity="0.9"/>
<path d="M14 8L24 20L18 28M24 20L34 16" fill="none" stroke="#FFFFFF" stroke-width="1.6" opacity="0.75"/>
<path d="{ICE_OUTLINE}" fill="none" stroke="{cyan[0]}" stroke-width="2.4" opacity="0.8"/>
<circle cx="-28" cy="-30" r="9" fill="url(#glow-white)" opacity="0.8"/>
<use href="#sparkle" transform="translate(-28 -30) scale(0.9)"/>"""


BALL_FLAME = (
    "M-30 8Q-40-18-20-36Q-22-22-10-20Q-14-40 6-50Q2-32 16-28Q18-40 32-44Q24-28 34-16Q40-6 34 8Z"
)


def ball(library):
    """The fire ball: a blazing ball whose flames lick up behind it."""
    o = RAMPS["orange"]
    return f"""<circle cx="0" cy="0" r="{GLOW_RADIUS}" fill="url(#glow-orange)"/>
<path d="{BALL_FLAME}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="12" paint-order="stroke"/>
<circle cx="0" cy="8" r="33" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="12" paint-order="stroke"/>
<path d="{BALL_FLAME}" fill="url(#flame)" stroke="{o[4]}" stroke-width="6" paint-order="stroke"/>
<path d="M-22 4Q-28-14-16-26Q-14-14-4-12Q-6-28 6-38Q4-24 14-20Q16-30 24-34Q18-20 26-8Z" fill="#FFE469"/>
<circle cx="0" cy="8" r="33" fill="url(#ball-orange)" stroke="{o[4]}" stroke-width="7" paint-order="stroke"/>
<g fill="{o[3]}" stroke="{o[4]}" stroke-width="2.4" paint-order="stroke">
<path d="M0-4L11 4L7 17H-7L-11 4Z"/>
<path d="M-20 24L-12 30L-14 39Q-22 36-27 29Z"/>
<path d="M20 24L27 29Q22 36 14 39L12 30Z"/>
<path d="M-26-8Q-20-18-10-22L-8-14L-16-6Z"/>
<path d="M26-8L16-6L8-14L10-22Q20-18 26-8Z"/>
</g>
<path d="M0-4V-22M11 4L24 0M7 17L12 30M-7 17L-12 30M-11 4L-24 0" fill="none" stroke="{o[4]}" stroke-width="2" opacity="0.7"/>
<path d="M-24 20A28 28 0 0 1-18-12" fill="none" stroke="#FFFFFF" stroke-width="2.6" opacity="0.6"/>
<ellipse cx="-14" cy="-8" rx="9" ry="5" fill="#FFFFFF" transform="rotate(-40 -14 -8)" opacity="0.9"/>
<circle cx="-24" cy="4" r="2.4" fill="#FFFFFF" opacity="0.8"/>"""


GLOVE = (
    "M-14-40Q14-46 32-30Q44-18 40 2Q37 16 24 22L20 30H-20L-24 18Q-36 10-38-8Q-40-32-14-40Z"
)


def boxing(library):
    """The boxing glove of the join colour, magenta, which it is made from."""
    m = RAMPS["magenta"]
    return f"""<circle cx="0" cy="0" r="{GLOW_RADIUS}" fill="url(#glow-magenta)"/>
<g transform="rotate(-12)">
<path d="{GLOVE}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="12" paint-order="stroke"/>
<rect x="-24" y="24" width="48" height="22" rx="7" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="12" paint-order="stroke"/>
<rect x="-24" y="24" width="48" height="22" rx="7" fill="url(#body-cream)" stroke="{m[4]}" stroke-width="7" paint-order="stroke"/>
<path d="M-20 32H20M-20 39H20" fill="none" stroke="{m[2]}" stroke-width="3"/>
<path d="{GLOVE}" fill="url(#ball-magenta)" stroke="{m[4]}" stroke-width="7" paint-order="stroke"/>
<path d="M-34-2Q-40 12-26 18Q-12 22-4 12Q2 4-4-2Q-10-6-16 0Q-24-8-34-2Z" fill="url(#face-magenta)" stroke="{m[4]}" stroke-width="4.5" paint-order="stroke"/>
<path d="M-30 4Q-26 12-16 12" fill="none" stroke="#FFFFFF" stroke-width="2.4" opacity="0.7"/>
<path d="M-24 18Q0 26 24 20" fill="none" stroke="{m[4]}" stroke-width="3" opacity="0.6"/>
<path d="M8-28Q24-26 30-12" fill="none" stroke="{m[3]}" stroke-width="3" opacity="0.5"/>
<ellipse cx="-14" cy="-28" rx="12" ry="6" fill="#FFFFFF" transform="rotate(-18 -14 -28)" opacity="0.9"/>
<circle cx="-30" cy="-18" r="2.6" fill="#FFFFFF" opacity="0.8"/>
</g>"""


SKULL = "M0-41C26-41 39-24 39-5C39 9 32 17 23 20V31Q23 40 14 40H-14Q-23 40-23 31V20C-32 17-39 9-39-5C-39-24-26-41 0-41Z"


def skull(library):
    """The skull of the join colour: magenta bone with glowing eyes, so that it reads as the colour it matches."""
    m = RAMPS["magenta"]
    eye = "M-29-8Q-17-12-6-2Q-6 12-18 12Q-31 11-29-8Z"
    return f"""<g transform="translate(0 4)" opacity="0.45"><path d="{SKULL}" fill="#070420" stroke="#070420" stroke-width="7" paint-order="stroke"/></g>
<path d="{SKULL}" fill="url(#ball-bone)" stroke="{m[4]}" stroke-width="7" paint-order="stroke"/>
<path d="M30 12Q24 18 16 20V36" fill="none" stroke="{m[3]}" stroke-width="3" opacity="0.45"/>
<path d="{eye}" fill="{m[4]}"/>
<circle cx="-17" cy="2" r="9" fill="url(#glow-magenta)"/>
<circle cx="-17" cy="2" r="3.2" fill="#FFFFFF"/>
<g transform="scale(-1 1)">
<path d="{eye}" fill="{m[4]}"/>
<circle cx="-17" cy="2" r="9" fill="url(#glow-magenta)"/>
<circle cx="-17" cy="2" r="3.2" fill="#FFFFFF"/>
</g>
<path d="M0 11L6 21Q0 24-6 21Z" fill="{m[4]}"/>
<path d="M-11 30V40M0 30V40M11 30V40" fill="none" stroke="{m[4]}" stroke-width="3"/>
<path d="M13-40L9-30L16-25L12-18" fill="none" stroke="{m[3]}" stroke-width="2.2"/>
<ellipse cx="-19" cy="-27" rx="10" ry="4.5" fill="#FFFFFF" transform="rotate(-32 -19 -27)"/>"""


def pumpkin(library):
    return f'<g transform="translate(0 4)" opacity="0.4"><ellipse cx="0" cy="8" rx="45" ry="36" fill="#070420"/></g>\n<use href="#pumpkin"/>'


def mine(library):
    return '<g transform="translate(0 4)" opacity="0.4"><circle r="40" fill="#070420"/></g>\n<use href="#mine"/>'


def cell(variant, parity):
    """One cell background: the own turn's blue or the opponent's red, in the two shades of the checkerboard."""
    paint = f"cell-{'blue' if variant == 'own' else 'red'}-{parity}"
    edge = "#66A0FF" if variant == "own" else "#FF6B9A"
    return f"""<rect x="-48.4" y="-48.4" width="96.8" height="96.8" rx="12.6" fill="url(#{paint})"/>
<path d="M-44-47.6H44" fill="none" stroke="{edge}" stroke-width="1.6" opacity="0.28"/>
<path d="M-44 47.6H44" fill="none" stroke="#070420" stroke-width="1.6" opacity="0.3"/>"""


def tesla_marker():
    """The tesla cell's marker. It is drawn over the piece, so it frames the cell: four copper coil posts joined by
    crackling arcs, and a faint charge on the cell's edge."""
    c = RAMPS["cyan"]
    post = f"""<g>
<circle cx="-39" cy="-39" r="9" fill="url(#glow-cyan)"/>
<path d="M-47-31V-41Q-47-47-41-47H-31" fill="none" stroke="{c[4]}" stroke-width="9"/>
<path d="M-47-31V-41Q-47-47-41-47H-31" fill="none" stroke="url(#body-steel)" stroke-width="4"/>
<circle cx="-40" cy="-40" r="6.5" fill="url(#ball-cyan)" stroke="{c[4]}" stroke-width="3" paint-order="stroke"/>
<circle cx="-42" cy="-42" r="2" fill="#FFFFFF"/>
</g>"""
    arc = (
        f'<path d="M-29-46L-20-49L-12-45L-3-49L6-45L14-49L22-45L29-47" fill="none" stroke="{c[1]}" stroke-width="3.6" '
        f'opacity="0.55"/>'
        f'<path d="M-29-46L-20-49L-12-45L-3-49L6-45L14-49L22-45L29-47" fill="none" stroke="#FFFFFF" '
        f'stroke-width="1.4"/>'
    )
    sides = "".join(f'<g transform="rotate({a})">{post}{arc}</g>' for a in (0, 90, 180, 270))
    return f"""<rect x="-46" y="-46" width="92" height="92" rx="11" fill="none" stroke="{c[2]}" stroke-width="3" opacity="0.5"/>
<rect x="-46" y="-46" width="92" height="92" rx="11" fill="url(#tesla-charge)"/>
{sides}"""


PAINTS = {
    "ice-front": '<linearGradient id="ice-front" x1="0" y1="0" x2="0.4" y2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.5"/>'
    '<stop offset="0.45" stop-color="#EBFFFE" stop-opacity="0.12"/><stop offset="1" stop-color="#29E0DC" stop-opacity="0.35"/></linearGradient>',
    "flame": '<linearGradient id="flame" x2="0" y2="1"><stop offset="0" stop-color="#FFE469"/><stop offset="0.5" stop-color="#FF7714"/>'
    '<stop offset="1" stop-color="#F2242F"/></linearGradient>',
    "ball-bone": '<radialGradient id="ball-bone" cx="0.36" cy="0.28" r="0.78"><stop offset="0" stop-color="#FFFFFF"/>'
    '<stop offset="0.3" stop-color="#FFE3FB"/><stop offset="0.7" stop-color="#FF9BEF"/><stop offset="1" stop-color="#D24BC6"/></radialGradient>',
    "tesla-charge": '<radialGradient id="tesla-charge" cx="0.5" cy="0.5" r="0.7"><stop offset="0.55" stop-color="#29E0DC" stop-opacity="0"/>'
    '<stop offset="1" stop-color="#94FCF2" stop-opacity="0.45"/></radialGradient>',
}


def sprites(library):
    """Every board sprite as (path under Sprites/, body, view box, size)."""
    out = []
    piece = lambda name, body: out.append((f"Pieces/{name}", body, PIECE_BOX, PIECE_SIZE))
    for index in range(6):
        piece(PLAIN_NAMES[index], plain(library, index))
    for index, ramp in enumerate(PIECE_COLOURS):
        piece(f"rocket_h_{ramp}", rocket_h(library, index))
        piece(f"rocket_v_{ramp}", rocket_v(library, index))
        piece(f"bomb_{ramp}", bomb(library, index))
        piece(f"lightning_{ramp}", lightning(library, index))
        piece(f"bomb_iced_{ramp}", bomb_iced(library, index))
        for worth in range(1, 7):
            piece(f"dice_{ramp}_{worth}", dice(library, index, worth))
    piece("ball", ball(library))
    piece("boxing", boxing(library))
    piece("mine", mine(library))
    piece("pumpkin", pumpkin(library))
    piece("skull", skull(library))
    for variant in ("own", "rival"):
        for parity in ("a", "b"):
            out.append((f"Pieces/cell_{variant}_{parity}", cell(variant, parity), CELL_BOX, CELL_SIZE))
    out.append(("Pieces/cell_tesla", tesla_marker(), CELL_BOX, CELL_SIZE))
    out.append(("Illustrations/Board/board_frame", board_frame(), BOARD_BOX, BOARD_SIZE))
    return out


BOARD_BOX = (0, 0, 720, 724)
BOARD_SIZE = (720, 724)


def board_frame():
    """The frame around the 7 x 7 board, as on a 720 px wide screen: the cells (pitch 96) fill (24, 24) to (696, 696);
    the drop shadow reaches 4 px further down."""
    corner = '<path d="M-1 46V25Q-1-1 25-1H46L39 11H27Q11 11 11 27V39Z" fill="url(#body-gold)" stroke="#1B1040" stroke-width="5" paint-order="stroke"/>'
    corners = "".join(f'<g transform="translate({x} {y}) rotate({r})">{corner}</g>'
                      for x, y, r in ((10, 10, 0), (710, 10, 90), (710, 710, 180), (10, 710, 270)))
    return f"""<rect x="6" y="14" width="708" height="708" rx="28" fill="#1B1040" opacity="0.5"/>
<rect x="10" y="10" width="700" height="700" rx="26" fill="url(#board-frame)" stroke="#1B1040" stroke-width="7" paint-order="stroke"/>
<rect x="12" y="12" width="696" height="696" rx="24" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.5"/>
<rect x="21" y="21" width="678" height="678" rx="16" fill="#0A1458" stroke="#1838C8" stroke-width="3" paint-order="stroke"/>
{corners}"""
