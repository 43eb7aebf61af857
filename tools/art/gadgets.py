"""The nine gadgets, each in its enabled and disabled look, and their reward cards.

Gadget sprites are 120 units around a 100-unit drawing, 160 px at 720 px wide. The disabled look is the same drawing
in the cool greys of a locked button, made by recolouring, so the two never drift apart. Reward cards put a gadget on
a burst: blue for the trophy road's regular gadgets, gold and violet with sparkles for the epic deals.
"""

from palette import INK, RAMPS, desaturate

BOX = (-60, -60, 120, 120)
SIZE = (160, 160)

NAMES = ("horseshoe", "timer", "hammer", "hand", "dice", "compass", "power", "rocket", "starbox")
EPIC = {"power", "rocket", "starbox"}
# Which gadget each reward card of the trophy road and the shop shows.
REGULAR_REWARDS = {1: "hammer", 2: "hand", 3: "dice", 4: "compass"}
EPIC_REWARDS = {1: "power", 2: "rocket", 3: "starbox"}


def outlined(d, paint, width=7, stroke=INK, extra=""):
    return f'<path d="{d}" fill="{paint}" stroke="{stroke}" stroke-width="{width}" paint-order="stroke"{extra}/>'


def glint(x, y, scale=1.0):
    return (
        f'<circle cx="{x}" cy="{y}" r="{9 * scale:.1f}" fill="url(#glow-white)" opacity="0.7"/>'
        f'<use href="#sparkle" transform="translate({x} {y}) scale({0.95 * scale:.2f})"/>'
    )


def shadow(shape_markup, dy=5):
    return f'<g transform="translate(0 {dy})" opacity="0.4" fill="#070420" stroke="#070420">{shape_markup}</g>'


def horseshoe():
    arch = "M-25 34V-2A25 25 0 0 1 25-2V34"
    nails = "".join(
        f'<circle cx="{x}" cy="{y}" r="2.6" fill="{INK}"/>'
        for x, y in ((-25, 24), (-25, 10), (-21, -12), (-9, -23), (9, -23), (21, -12), (25, 10), (25, 24))
    )
    return f"""<path d="{arch}" fill="none" stroke="#070420" stroke-width="30" opacity="0.4" transform="translate(0 5)"/>
<path d="{arch}" fill="none" stroke="{INK}" stroke-width="29"/>
<path d="{arch}" fill="none" stroke="url(#body-gold)" stroke-width="22"/>
<path d="M-25 34V-2A25 25 0 0 1 25-2" fill="none" stroke="#FFF3A8" stroke-width="3" transform="translate(-6 -2) scale(0.98)" opacity="0.8"/>
{nails}
<path d="M-36 36H-14M14 36H36" stroke="{INK}" stroke-width="7"/>
<g fill="none" stroke-width="5.5">
<path d="M-40-30Q-30-46-12-46" stroke="{INK}" stroke-width="10"/><path d="M-40-30Q-30-46-12-46" stroke="#29E0DC"/>
<path d="M40-30Q30-46 12-46" stroke="{INK}" stroke-width="10"/><path d="M40-30Q30-46 12-46" stroke="#29E0DC"/>
</g>
{outlined("M-14-53L-4-46L-14-39Z", "#29E0DC", 4)}
{outlined("M14-53L4-46L14-39Z", "#29E0DC", 4)}
{glint(-27, -18)}"""


def timer():
    b = RAMPS["blue"]
    ticks = "".join(
        f'<path d="M0-24V-20" transform="rotate({a})" stroke="{INK}" stroke-width="3"/>' for a in range(0, 360, 30)
    )
    return f"""{shadow('<circle cx="0" cy="6" r="36"/>')}
<rect x="-9" y="-47" width="18" height="12" rx="4" fill="url(#body-gold)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<rect x="-5" y="-38" width="10" height="8" fill="url(#body-steel)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
<g transform="rotate(40 0 6)"><rect x="-5" y="-40" width="10" height="9" rx="3" fill="url(#body-steel)" stroke="{INK}" stroke-width="5" paint-order="stroke"/></g>
<circle cx="0" cy="6" r="36" fill="url(#ball-blue)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<circle cx="0" cy="6" r="28" fill="url(#face-cream)" stroke="{b[4]}" stroke-width="3" paint-order="stroke"/>
<g transform="translate(0 6)" fill="none">{ticks}</g>
<path d="M0 6L0-16" stroke="{INK}" stroke-width="4.5" fill="none"/>
<path d="M0 6L13 12" stroke="#F2242F" stroke-width="4" fill="none"/>
<circle cx="0" cy="6" r="4.5" fill="{INK}"/>
<path d="M-28-4A30 30 0 0 1-8-24" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.9"/>
<g transform="translate(28 28)">
<circle r="15" fill="url(#ball-green)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<path d="M-7 0H7M0-7V7" stroke="#FFFFFF" stroke-width="5" fill="none"/>
</g>
{glint(-16, -10, 0.8)}"""


def hammer():
    return f"""<g transform="translate(0 5)" opacity="0.35"><use href="#gadget-hammer" fill="#070420"/></g>
<use href="#gadget-hammer" transform="scale(1.08)"/>
{glint(-20, -24, 0.8)}"""


GLOVE_HAND = (
    "M-16 40V8Q-26 2-28-8Q-30-16-22-16Q-16-14-12-6V-34Q-12-42-4-42Q4-42 4-34V-12Q6-18 12-18Q18-17 19-10"
    "Q22-15 27-14Q32-12 32-6V14Q32 30 20 40Z"
)


def hand():
    return f"""{shadow(f'<path d="{GLOVE_HAND}"/>')}
<g fill="none" stroke-width="6">
<path d="M-44-6Q-46-36-20-48" stroke="{INK}" stroke-width="11"/><path d="M-44-6Q-46-36-20-48" stroke="#2B66FF"/>
<path d="M44 -6Q46-36 20-48" stroke="{INK}" stroke-width="11"/><path d="M44-6Q46-36 20-48" stroke="#F2242F"/>
</g>
{outlined("M-26-54L-12-46L-26-38Z", "#2B66FF", 4)}
{outlined("M26 -54L12-46L26-38Z", "#F2242F", 4)}
{outlined(GLOVE_HAND, "url(#ball-cream)")}
<path d="M4-12V2M19-10V4" fill="none" stroke="#C9A06E" stroke-width="2.6"/>
<rect x="-20" y="34" width="44" height="14" rx="5" fill="url(#body-blue)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<path d="M-14 38H18" stroke="#FFFFFF" stroke-width="2" opacity="0.6"/>
<ellipse cx="-5" cy="-30" rx="3" ry="7" fill="#FFFFFF" opacity="0.9"/>"""


def dice_gadget(library):
    """A gold dice rolling a six with a plus: the extra score."""
    from pieces import kit_group, pips, FACE_TOP, FACE_LEFT, FACE_RIGHT, TOP_PIPS

    inner = kit_group(library, "dice-amber")
    body = inner[inner.index("<g transform=\"scale(0.94)\">") : inner.index('<g transform="matrix(1.15')]
    body = body.replace("#FFA70F", "#FFBB26").replace("#FFDD4A", "#FFE469")
    return f"""<g transform="translate(-4 2) scale(0.95)">
{body}
{pips(FACE_TOP, 6, 0.29, "#FFFFFF", RAMPS["gold"][4], 0.14, layout=TOP_PIPS)}
{pips(FACE_LEFT, 5, 0.24, "#FFFFFF", RAMPS["gold"][4], 0.1)}
{pips(FACE_RIGHT, 4, 0.24, "#FFFFFF", RAMPS["gold"][4], 0.1, 0.85)}
</g>
</g>
<g transform="translate(32 -32)">
<circle r="16" fill="url(#ball-green)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<path d="M-7.5 0H7.5M0-7.5V7.5" stroke="#FFFFFF" stroke-width="5.5" fill="none"/>
</g>
{glint(-26, -20, 0.8)}"""


def compass():
    return f"""{shadow('<circle cx="0" cy="4" r="38"/>')}
<circle cx="0" cy="-40" r="7" fill="none" stroke="{INK}" stroke-width="10"/>
<circle cx="0" cy="-40" r="7" fill="none" stroke="url(#body-gold)" stroke-width="4.5"/>
<circle cx="0" cy="4" r="38" fill="url(#body-gold)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<circle cx="0" cy="4" r="29" fill="url(#face-cream)" stroke="#C9740C" stroke-width="3" paint-order="stroke"/>
<g stroke="{INK}" stroke-width="3"><path d="M0-22V-17M0 25V30M-26 4H-21M21 4H26"/></g>
<g transform="rotate(35 0 4)">
{outlined("M0-24L8 4H-8Z", "url(#face-red)", 4)}
{outlined("M0 32L8 4H-8Z", "url(#face-blue)", 4)}
</g>
<circle cx="0" cy="4" r="5" fill="url(#ball-gold)" stroke="{INK}" stroke-width="3" paint-order="stroke"/>
<path d="M-30-8A32 32 0 0 1-12-24" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.9"/>
{glint(-18, -10, 0.8)}"""


BOLT = "M4-30L-14 4H-2L-8 30L14-6H2Z"


def power():
    v = RAMPS["violet"]
    return f"""<circle r="58" fill="url(#glow-gold)" opacity="0.8"/>
{shadow('<path d="M-12-30H12V-16Q34-4 34 18Q34 42 0 42Q-34 42-34 18Q-34-4-12-16Z"/>')}
<path d="M-12-30H12V-16Q34-4 34 18Q34 42 0 42Q-34 42-34 18Q-34-4-12-16Z" fill="url(#ball-violet)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M-30 14Q0 24 30 14Q34 40 0 40Q-32 40-30 14Z" fill="{v[3]}" opacity="0.55"/>
<rect x="-16" y="-44" width="32" height="16" rx="5" fill="url(#body-gold)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<path d="M-10-40H8" stroke="#FFFFFF" stroke-width="2.4" opacity="0.8"/>
<g transform="translate(0 14) scale(0.95)">{outlined(BOLT, "url(#face-gold)", 6)}</g>
<path d="M-22-2Q-26 8-24 18" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.85"/>
<use href="#sparkle" transform="translate(38 -30) scale(1.2)"/>
<use href="#sparkle" transform="translate(-40 -16) scale(0.8)"/>
<use href="#sparkle" transform="translate(34 34) scale(0.7)"/>"""


def rocket(library):
    from pieces import kit_group

    inner = kit_group(library, "rocket-red").split("\n", 1)[1]
    return f"""<circle r="58" fill="url(#glow-gold)" opacity="0.8"/>
<g transform="translate(4 -2) rotate(-40) scale(0.98)">
<path d="M-48-8Q-60-4-66 0Q-60 4-48 8Z" fill="url(#flame)" opacity="0.9"/>
{inner}
</g>
<use href="#sparkle" transform="translate(-36 -34) scale(1.2)"/>
<use href="#sparkle" transform="translate(40 26) scale(0.8)"/>
<use href="#sparkle" transform="translate(-42 30) scale(0.7)"/>"""


def starbox():
    stars = "".join(
        f'<use href="#piece-star" transform="translate({x} {y}) rotate({r}) scale({s})"/>'
        for x, y, r, s in ((-22, -30, -16, 0.34), (20, -36, 14, 0.3), (0, -46, 0, 0.38), (-2, -18, 8, 0.32))
    )
    return f"""<circle r="58" fill="url(#glow-gold)" opacity="0.8"/>
{shadow('<rect x="-38" y="-4" width="76" height="44" rx="6"/>')}
<path d="M-36-8L-46-30L-6-22Z" fill="url(#body-violet)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<path d="M36-8L46-30L6-22Z" fill="url(#deep-violet)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
{stars}
<rect x="-38" y="-8" width="76" height="46" rx="6" fill="url(#body-violet)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<rect x="-38" y="-8" width="76" height="10" rx="4" fill="url(#face-gold)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
<rect x="-8" y="-8" width="16" height="46" fill="url(#body-gold)" stroke="{INK}" stroke-width="4" paint-order="stroke"/>
<use href="#star-mark" transform="translate(0 18) scale(1.3)" fill="#FFFBD6"/>
<path d="M-32 8V30" stroke="#FFFFFF" stroke-width="3" opacity="0.6"/>
<use href="#sparkle" transform="translate(38 -40) scale(1.1)"/>
<use href="#sparkle" transform="translate(-44 -44) scale(0.8)"/>"""


def drawing(library, name):
    table = {
        "horseshoe": horseshoe,
        "timer": timer,
        "hammer": hammer,
        "hand": hand,
        "dice": lambda: dice_gadget(library),
        "compass": compass,
        "power": power,
        "rocket": lambda: rocket(library),
        "starbox": starbox,
    }
    return table[name]()


def reward_card(library, name, epic):
    """A gadget as a prize: on a burst of rays in a badge, richer for the epic ones."""
    if epic:
        back = f"""<circle r="56" fill="url(#ball-violet)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<g opacity="0.35"><use href="#rays" transform="scale(0.55)"/></g>
<circle r="56" fill="none" stroke="url(#body-gold)" stroke-width="6"/>
<circle r="50" fill="none" stroke="#FFFBD6" stroke-width="1.6" opacity="0.7"/>"""
        extra = """<use href="#sparkle" transform="translate(-44 -40) scale(1.3)"/>
<use href="#sparkle" transform="translate(46 36) scale(1)"/>"""
    else:
        back = f"""<circle r="56" fill="url(#ball-blue)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<g opacity="0.25"><use href="#rays" transform="scale(0.55)"/></g>
<circle r="50" fill="none" stroke="#C4DBFF" stroke-width="2" opacity="0.7"/>"""
        extra = ""
    return f"""{back}
<g transform="scale(0.82)">{drawing(library, name)}</g>
{extra}"""


PAINTS = {}


def sprites(library):
    out = []
    for name in NAMES:
        body = drawing(library, name)
        out.append((f"Illustrations/Gadgets/gadget_{name}", body, BOX, SIZE))
        out.append((f"Illustrations/Gadgets/gadget_{name}_disabled", body, BOX, SIZE, desaturate))
    for n, name in REGULAR_REWARDS.items():
        out.append((f"Illustrations/Rewards/regular_gadget_{n}", reward_card(library, name, False), BOX, SIZE))
    for n, name in EPIC_REWARDS.items():
        out.append((f"Illustrations/Rewards/epic_gadget_{n}", reward_card(library, name, True), BOX, SIZE))
    return out
