"""Skill signs, rank signs, quest pictures and the titans' island.

Skill signs (Illustrations/Skills/skill_N, N the ability type id 9..22) are round violet badges with a gold rim. Rank
signs (Illustrations/Ranks/rank_L, L the user level 0..7) are shields that grow richer with the rank. Quest pictures
are plain icons for the cream quest cards: the seven kinds without a target, and the mode and gadget targets.
"""

import gadgets
import signs
from palette import INK, RAMPS

BOX = (-60, -60, 120, 120)
SIZE = (120, 120)
ISLAND_BOX = (-130, -130, 260, 260)
ISLAND_SIZE = (300, 300)


def o(d, fill, width=6, stroke=INK, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" paint-order="stroke"{extra}/>'


def badge(icon):
    return f"""<circle r="52" fill="#070420" opacity="0.4" transform="translate(0 5)"/>
<circle r="50" fill="url(#ball-violet)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<circle r="50" fill="none" stroke="url(#body-gold)" stroke-width="5"/>
<g opacity="0.18"><use href="#rays" transform="scale(0.46)"/></g>
<path d="M-40-18A44 44 0 0 1-14-42" fill="none" stroke="#FFFFFF" stroke-width="2.6" opacity="0.8"/>
<g transform="scale(0.8)">{icon}</g>"""


def crosshair():
    return f"""<circle r="30" fill="none" stroke="{INK}" stroke-width="14"/><circle r="30" fill="none" stroke="url(#face-red)" stroke-width="7"/>
<circle r="14" fill="none" stroke="{INK}" stroke-width="12"/><circle r="14" fill="none" stroke="#FFFFFF" stroke-width="5"/>
<path d="M0-46V-22M0 22V46M-46 0H-22M22 0H46" stroke="{INK}" stroke-width="12"/><path d="M0-46V-22M0 22V46M-46 0H-22M22 0H46" stroke="#FFFFFF" stroke-width="5"/>
<circle r="5" fill="url(#ball-red)" stroke="{INK}" stroke-width="3" paint-order="stroke"/>"""


def thrown_bomb():
    return f"""<path d="M-44 30Q-30-30 10-20" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="2 10" opacity="0.9"/>
<g transform="translate(10 8) scale(0.75)"><use href="#bomb-cyan" transform="scale(1)"/></g>"""


def falling():
    arrow = lambda x, y, s: f'<g transform="translate({x} {y}) scale({s})">{o("M-10-24H10V0H22L0 26L-22 0H-10Z", "url(#face-amber)", 6)}</g>'
    return f"""{arrow(-22, -6, 0.9)}{arrow(22, 2, 0.9)}{arrow(0, -16, 1.05)}
<path d="M-44 40H44" stroke="{INK}" stroke-width="10"/><path d="M-44 40H44" stroke="url(#face-cream)" stroke-width="4"/>
<path d="M-40 30L-34 36M40 30L34 36" stroke="#FFFFFF" stroke-width="4"/>"""


def sword_row():
    return f"""<path d="M-48 6H48" stroke="#FFFFFF" stroke-width="8" opacity="0.5"/>
<path d="M-48 6H48" stroke="#94FCF2" stroke-width="3"/>
<g transform="rotate(-45)">
{o("M-5-46L0-54L5-46V12H-5Z", "url(#body-steel)", 6)}
<path d="M0-48V8" stroke="#FFFFFF" stroke-width="2"/>
{o("M-18 12H18V20H-18Z", "url(#body-gold)", 5)}
{o("M-4 20H4V40H-4Z", "url(#body-wood)", 5)}
<circle cy="44" r="6" fill="url(#ball-gold)" stroke="{INK}" stroke-width="4" paint-order="stroke"/>
</g>"""


def repaint():
    petals = "".join(f'<ellipse cx="0" cy="-12" rx="8" ry="12" transform="rotate({a})" fill="url(#face-magenta)" stroke="{INK}" stroke-width="4" paint-order="stroke"/>' for a in range(0, 360, 72))
    return f"""<g transform="translate(-12 -10)">{petals}<circle r="7" fill="url(#ball-gold)" stroke="{INK}" stroke-width="3" paint-order="stroke"/></g>
<g transform="translate(20 18) rotate(40)">
{o("M-5-8H5V30H-5Z", "url(#body-wood)", 5)}
{o("M-7-18H7V-6H-7Z", "url(#body-steel)", 5)}
{o("M-7-18Q-8-34 0-42Q8-34 7-18Z", "url(#face-green)", 5)}
</g>"""


def wand():
    return f"""<g transform="rotate(35)">{o("M-4-10H4V44H-4Z", "url(#body-coal)", 5)}<path d="M-4 34H4" stroke="#FFFFFF" stroke-width="3"/></g>
<g transform="translate(-14 -20)"><use href="#shape-star" transform="scale(0.5)" fill="url(#face-gold)" stroke="{INK}" stroke-width="9" paint-order="stroke"/></g>
<path d="M10-40Q30-34 34-12M-44 0Q-42 20-24 30" fill="none" stroke="#FF7AEA" stroke-width="4" stroke-dasharray="1 8"/>
<use href="#sparkle" transform="translate(26 -34) scale(1.1)"/><use href="#sparkle" transform="translate(-36 16) scale(0.9)"/>"""


def drum():
    return f"""<ellipse cx="0" cy="10" rx="36" ry="12" fill="#070420" opacity="0.3" transform="translate(0 24)"/>
{o("M-34-8V24Q0 44 34 24V-8Z", "url(#deep-red)", 6)}
<path d="M-34-4L-20 30M-20 30L-6-8M-6-8L8 34M8 34L22-6M22-6L34 26" fill="none" stroke="url(#face-gold)" stroke-width="3"/>
<ellipse cx="0" cy="-8" rx="34" ry="12" fill="url(#face-cream)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<g transform="translate(-10 -26) rotate(-30)">{o("M-3-28H3V6H-3Z", "url(#body-wood)", 4)}<circle cy="-30" r="6" fill="url(#ball-cream)" stroke="{INK}" stroke-width="3.5" paint-order="stroke"/></g>
<g transform="translate(16 -26) rotate(26)">{o("M-3-28H3V6H-3Z", "url(#body-wood)", 4)}<circle cy="-30" r="6" fill="url(#ball-cream)" stroke="{INK}" stroke-width="3.5" paint-order="stroke"/></g>"""


def pairs():
    return f"""<use href="#piece-circle" transform="translate(-16 4) scale(0.55)"/>
<use href="#piece-circle" transform="translate(18 4) scale(0.55)"/>
<path d="M-16 4H18" stroke="#FFFFFF" stroke-width="5" opacity="0.9"/>
<use href="#sparkle" transform="translate(1 4) scale(1.3)"/>"""


def automoves():
    return f"""<use href="#icon-gear" transform="scale(0.75)"/>
<g fill="none"><path d="M-38-24Q-24-46 4-44" stroke="{INK}" stroke-width="11"/><path d="M-38-24Q-24-46 4-44" stroke="#29E0DC" stroke-width="5"/>
<path d="M38 24Q24 46-4 44" stroke="{INK}" stroke-width="11"/><path d="M38 24Q24 46-4 44" stroke="#29E0DC" stroke-width="5"/></g>
{o("M2-52L16-44L2-36Z", "#29E0DC", 4)}{o("M-2 52L-16 44L-2 36Z", "#29E0DC", 4)}"""


def staff_beam():
    return f"""<path d="M0-20L46-20" stroke="#FFFFFF" stroke-width="16" opacity="0.35"/>
<path d="M0-20L46-20" stroke="#92EC3D" stroke-width="7"/><path d="M0-20L46-20" stroke="#FFFFFF" stroke-width="2.5"/>
<g transform="rotate(-10)">{o("M-26-10L-20-8L-32 46L-38 44Z", "url(#body-wood)", 5)}</g>
<circle cx="-18" cy="-22" r="13" fill="url(#ball-green)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
<circle cx="-22" cy="-26" r="3.5" fill="#FFFFFF"/>
<use href="#sparkle" transform="translate(40 -36) scale(0.9)"/>"""


def cross_lightning():
    bolt = "M4-30L-14 4H-2L-8 30L14-6H2Z"
    return f"""<path d="M-46 0H46M0-46V46" stroke="#FFFFFF" stroke-width="12" opacity="0.35"/>
<path d="M-46 0H46M0-46V46" stroke="#FFE469" stroke-width="5"/>
<g transform="scale(1.25)">{o(bolt, "url(#face-gold)", 6)}</g>"""


def fire_link():
    flame = "M0-40Q10-24 22-16Q34 0 22 16Q12 28 0 28Q-12 28-22 16Q-32 0-18-20Q-16-10-10-8Q-12-26 0-40Z"
    return f"""{o(flame, "url(#flame)", 6)}
<path d="M0-16Q10 0 6 14Q0 22-6 14Q-10 4 0-16Z" fill="#FFE469"/>
<g fill="none"><rect x="-44" y="24" width="26" height="14" rx="7" stroke="{INK}" stroke-width="10"/><rect x="-44" y="24" width="26" height="14" rx="7" stroke="url(#body-steel)" stroke-width="4"/>
<rect x="18" y="24" width="26" height="14" rx="7" stroke="{INK}" stroke-width="10"/><rect x="18" y="24" width="26" height="14" rx="7" stroke="url(#body-steel)" stroke-width="4"/></g>"""


def drop_bomb():
    return f"""<path d="M0-46V-20" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="2 9"/>
<g transform="translate(0 10) scale(0.72)"><use href="#bomb-red"/></g>"""


def kick():
    return f"""<g transform="rotate(-20)">{o("M-30-10H6Q26-10 30 8Q32 24 14 24H-30Z", "url(#body-red)", 6)}
<rect x="-34" y="20" width="66" height="10" rx="5" fill="url(#face-cream)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
<path d="M-24-4H4" stroke="#FFFFFF" stroke-width="3" opacity="0.7"/></g>
<path d="M34-30L46-40M38-14L52-16M30-44L34-56" stroke="#FFE469" stroke-width="5"/>"""


SKILLS = {
    9: crosshair, 10: thrown_bomb, 11: falling, 12: sword_row, 13: repaint, 14: wand, 15: drum, 16: pairs,
    17: automoves, 18: staff_beam, 19: cross_lightning, 20: fire_link, 21: drop_bomb, 22: kick,
}

SHIELD = "M0-46Q22-34 40-38Q42 10 30 26Q16 42 0 48Q-16 42-30 26Q-42 10-40-38Q-22-34 0-46Z"
# Per user level: shield paint, rim paint, ink, stars, crown, wings.
RANKS = [
    ("url(#body-steel)", "#A3ABD1", "#262850", 0, False, False),
    ("url(#body-wood)", "#D98C46", "#3A1612", 1, False, False),
    ("url(#body-steel)", "#DCE1F5", "#262850", 2, False, False),
    ("url(#body-blue)", "#C4DBFF", "#0A1458", 3, False, False),
    ("url(#body-gold)", "#FFF3A8", "#5E2400", 1, False, True),
    ("url(#body-red)", "#FFC6BA", "#4F051B", 2, False, True),
    ("url(#body-violet)", "#FFE469", "#1B1040", 3, True, True),
    ("url(#body-magenta)", "#FFE469", "#450653", 3, True, True),
]


def rank(level):
    paint, rim, ink, stars, crown, wings = RANKS[level]
    wing = f'<path d="M-38-20Q-60-26-64-6Q-56-8-54-2Q-60 4-56 14Q-48 8-44 12Q-46 22-38 28Z" fill="url(#face-cream)" stroke="{ink}" stroke-width="5" paint-order="stroke"/>'
    wings_markup = f'{wing}<g transform="scale(-1 1)">{wing}</g>' if wings else ""
    positions = {0: [], 1: [(0, 0, 1.9)], 2: [(-9, 1, 1.3), (9, 1, 1.3)], 3: [(-11, 6, 1.05), (11, 6, 1.05), (0, -7, 1.3)]}
    star_marks = "".join(f'<use href="#star-mark" transform="translate({x} {y}) scale({s})" fill="#FFFBD6" stroke="{ink}" stroke-width="1.6" paint-order="stroke"/>'
                         for x, y, s in positions[stars])
    if level == 0:
        star_marks = f'<circle r="8" fill="none" stroke="{ink}" stroke-width="4" opacity="0.5"/>'
    crown_markup = '<use href="#crown" transform="translate(0 -48) scale(0.42)"/>' if crown else ""
    return f"""<path d="{SHIELD}" fill="#070420" opacity="0.4" transform="translate(0 5)"/>
{wings_markup}
<path d="{SHIELD}" fill="{paint}" stroke="{ink}" stroke-width="7" paint-order="stroke"/>
<path d="{SHIELD}" fill="none" stroke="{rim}" stroke-width="3" transform="scale(0.84) translate(0 2)"/>
<path d="M-30-30Q-16-26 0-36V36Q-14 30-24 18Q-32 4-30-30Z" fill="#FFFFFF" opacity="0.18"/>
<g transform="scale(1.5)">{star_marks}</g>
{crown_markup}
{'<use href="#sparkle" transform="translate(-30 -30) scale(1.1)"/>' if level >= 5 else ''}"""


def calendar():
    return f"""<rect x="-36" y="-30" width="72" height="70" rx="10" fill="#070420" opacity="0.35" transform="translate(0 5)"/>
<rect x="-36" y="-30" width="72" height="70" rx="10" fill="url(#face-cream)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M-36-8V-20Q-36-30-26-30H26Q36-30 36-20V-8Z" fill="url(#face-red)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
<rect x="-22" y="-40" width="8" height="18" rx="4" fill="url(#body-steel)" stroke="{INK}" stroke-width="4" paint-order="stroke"/>
<rect x="14" y="-40" width="8" height="18" rx="4" fill="url(#body-steel)" stroke="{INK}" stroke-width="4" paint-order="stroke"/>
{''.join(f'<rect x="{x}" y="{y}" width="11" height="9" rx="2" fill="#E3B98A"/>' for x in (-26, -10, 6) for y in (2, 18))}
<path d="M10 16L17 24L30 6" fill="none" stroke="{INK}" stroke-width="10"/><path d="M10 16L17 24L30 6" fill="none" stroke="#47C01F" stroke-width="5"/>"""


def battles():
    sword = lambda r: f"""<g transform="rotate({r})">{o("M-4-42L0-48L4-42V16H-4Z", "url(#body-steel)", 5)}
<path d="M0-42V12" stroke="#FFFFFF" stroke-width="1.6"/>
{o("M-14 16H14V22H-14Z", "url(#body-gold)", 4)}{o("M-3 22H3V38H-3Z", "url(#body-wood)", 4)}
<circle cy="41" r="4.5" fill="url(#ball-gold)" stroke="{INK}" stroke-width="3" paint-order="stroke"/></g>"""
    return f"""{sword(-42)}{sword(42)}
<use href="#sparkle" transform="translate(0 -6) scale(1.2)"/>"""


def wins():
    return '<use href="#cup" transform="scale(1.05)"/>\n<use href="#sparkle" transform="translate(-34 -34) scale(1.1)"/>'


def gamemodes(library):
    return f"""<g transform="translate(-22 -6) rotate(-14) scale(0.5)"><use href="#rocket-magenta"/></g>
<g transform="translate(22 -6) rotate(14) scale(0.5)"><use href="#dice-amber"/></g>
<g transform="translate(0 14) scale(0.55)"><use href="#piece-star"/></g>"""


def boosters_variety(library):
    return f"""<g transform="translate(-22 10) rotate(-14) scale(0.62)">{gadgets.drawing(library, "hammer")}</g>
<g transform="translate(24 12) rotate(12) scale(0.58)">{gadgets.drawing(library, "horseshoe")}</g>
<g transform="translate(0 -16) scale(0.55)">{gadgets.drawing(library, "timer")}</g>"""


def heroes():
    return """<g transform="translate(-24 10) scale(0.62)"><use href="#icon-fighters"/></g>
<g transform="translate(24 10) scale(0.62)"><use href="#icon-titan"/></g>
<g transform="translate(0 -8) scale(0.74)"><use href="#icon-fighters"/></g>"""


def levelup():
    return f"""{o("M-16 44V4H-32L0-40L32 4H16V44Z", "url(#face-green)", 7)}
<path d="M-10 38V0H-20L0-28" fill="none" stroke="#E0FFAD" stroke-width="3"/>
<use href="#star-mark" transform="translate(-32 -28) scale(1.3)" fill="#FFE469" stroke="{INK}" stroke-width="2" paint-order="stroke"/>
<use href="#star-mark" transform="translate(32 -18) scale(1.1)" fill="#FFE469" stroke="{INK}" stroke-width="2" paint-order="stroke"/>
<use href="#sparkle" transform="translate(28 30)"/>"""


# The mode targets show the mode's sign in its own colour.
MODE_SIGN_COLOURS = [("star", "blue"), ("dice", "orange"), ("football", "red"), ("watermine", "cyan"),
                     ("pumpkin", "amber"), ("boxing", "magenta"), ("bomb", "cyan"), ("tesla", "cyan")]
BOOSTER_TARGETS = ["horseshoe", "timer", "hammer", "hand", "dice", "compass"]


def coloured_sign(name, ramp):
    """A mode sign in its colour: its whites take the ramp's light step, its greys the base."""
    r = RAMPS[ramp]
    body = signs.SIGNS[name]()
    return (body.replace("url(#sign-face)", f"url(#face-{ramp})").replace("url(#sign-ball)", f"url(#ball-{ramp})")
            .replace(signs.SHADE, r[3]).replace(signs.DEEP, r[3]).replace("#E6E7F3", r[2]))


def island():
    """The titans' island: a floating rock crowned by a dark fortress, horned banners and a glowing gate."""
    v = RAMPS["violet"]
    return f"""<ellipse cx="0" cy="116" rx="70" ry="10" fill="#070420" opacity="0.25"/>
<path d="M-110 20L-90 54L-60 62L-40 100L-14 106L4 128L22 100L48 86L66 56L92 48L110 20Z" fill="url(#rock-violet)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M20 20L28 60L4 128L22 100L48 86L66 56L92 48L110 20Z" fill="{v[3]}" opacity="0.6"/>
<path d="M-114 20Q-110 2 0 0Q110 2 114 20Q110 34 88 30Q70 42 48 32Q26 44 4 34Q-20 44-40 32Q-64 42-80 30Q-108 36-114 20Z" fill="url(#grass)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<g stroke="{INK}" stroke-width="6" paint-order="stroke">
<rect x="-62" y="-46" width="30" height="56" fill="url(#body-coal)"/>
<rect x="32" y="-46" width="30" height="56" fill="url(#body-coal)"/>
<path d="M-66-46L-47-84L-28-46Z" fill="url(#body-red)"/><path d="M28-46L47-84L66-46Z" fill="url(#body-red)"/>
<rect x="-36" y="-64" width="72" height="76" fill="url(#body-coal)"/>
<path d="M-40-64L0-110L40-64Z" fill="url(#body-red)"/>
<path d="M-16 12V-14Q0-32 16-14V12Z" fill="url(#glow-amber-door)"/>
</g>
<path d="M-40-64H40" stroke="{INK}" stroke-width="6"/>
{''.join(f'<rect x="{x}" y="-74" width="10" height="10" fill="url(#body-coal)" stroke="{INK}" stroke-width="4" paint-order="stroke"/>' for x in (-36, -18, 8, 26))}
<path d="M-30-104Q-46-114-44-132Q-34-118-22-114Z M30-104Q46-114 44-132Q34-118 22-114Z" fill="url(#face-cream)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
<circle cx="0" cy="-40" r="10" fill="url(#ball-red)" stroke="{INK}" stroke-width="4" paint-order="stroke"/>
<path d="M-5-43L-2-40M5-43L2-40" stroke="#FFFFFF" stroke-width="2"/>
<rect x="-52" y="-30" width="10" height="14" rx="5" fill="#FFE469"/><rect x="42" y="-30" width="10" height="14" rx="5" fill="#FFE469"/>
<g transform="translate(-92 -14)"><path d="M0 30V-40" stroke="{INK}" stroke-width="7"/><path d="M0 30V-40" stroke="#B77A52" stroke-width="3.5"/>
<path d="M0-40H30L22-28L30-16H0Z" fill="url(#body-red)" stroke="{INK}" stroke-width="4" paint-order="stroke"/></g>
<g transform="translate(92 -14) scale(-1 1)"><path d="M0 30V-40" stroke="{INK}" stroke-width="7"/><path d="M0 30V-40" stroke="#B77A52" stroke-width="3.5"/>
<path d="M0-40H30L22-28L30-16H0Z" fill="url(#body-red)" stroke="{INK}" stroke-width="4" paint-order="stroke"/></g>
<g fill="url(#bush-green)" stroke="{INK}" stroke-width="5" paint-order="stroke"><circle cx="-80" cy="14" r="14"/><circle cx="-64" cy="18" r="10"/><circle cx="76" cy="16" r="12"/></g>
<use href="#sparkle" transform="translate(-60 -90) scale(1.4)"/><use href="#sparkle" transform="translate(70 -80)"/>"""


PAINTS = {
    "rock-violet": '<linearGradient id="rock-violet" x2="0" y2="1"><stop offset="0" stop-color="#8F70F7"/><stop offset="1" stop-color="#3A2394"/></linearGradient>',
    "glow-amber-door": '<linearGradient id="glow-amber-door" x2="0" y2="1"><stop offset="0" stop-color="#FFF3A8"/><stop offset="1" stop-color="#FF7714"/></linearGradient>',
    "bush-green": '<radialGradient id="bush-green" cx="0.36" cy="0.28" r="0.78"><stop offset="0" stop-color="#C1F780"/><stop offset="0.5" stop-color="#47C01F"/><stop offset="1" stop-color="#1E8621"/></radialGradient>',
}


def sprites(library):
    out = []
    for type_id, draw in SKILLS.items():
        out.append((f"Illustrations/Skills/skill_{type_id}", badge(draw()), BOX, SIZE))
    for level in range(8):
        out.append((f"Illustrations/Ranks/rank_{level}", rank(level), BOX, SIZE))
    tasks = {
        "task_calendar": calendar(),
        "task_battles": battles(),
        "task_wins": wins(),
        "task_gamemodes": gamemodes(library),
        "task_boosters_variety": boosters_variety(library),
        "task_heroes": heroes(),
        "task_levelup_variety": levelup(),
    }
    for n, (name, ramp) in enumerate(MODE_SIGN_COLOURS):
        tasks[f"task_playmode_{n}"] = coloured_sign(name, ramp)
    for n, name in enumerate(BOOSTER_TARGETS, start=1):
        tasks[f"task_booster_{n}"] = gadgets.drawing(library, name)
    for name, body in tasks.items():
        out.append((f"Illustrations/Tasks/{name}", body, BOX, SIZE))
    out.append(("Illustrations/Islands/island_titans", island(), ISLAND_BOX, ISLAND_SIZE))
    return out
