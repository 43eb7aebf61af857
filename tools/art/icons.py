"""Interface icons (Icons/...) and effect particles (Effects/...).

Icons are the look's treasure and menu drawings plus the small controls every screen needs, 100-unit drawings in a
120-unit sprite, 96 px at 720 px wide. Particles are drawn in white or in a colour's ramp; the white ones are meant
to be tinted by the effect that emits them.
"""

from palette import INK, PIECE_COLOURS, RAMPS

BOX = (-60, -60, 120, 120)
SIZE = (96, 96)
FX_SIZE = (64, 64)


def o(d, fill, width=8, stroke=INK, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" paint-order="stroke"{extra}/>'


def round_button(inner, paint="url(#ball-violet)"):
    return f"""<circle r="44" fill="#070420" opacity="0.4" transform="translate(0 5)"/>
<circle r="44" fill="{paint}" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M-34-14A38 38 0 0 1-10-36" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.7"/>
{inner}"""


def cross():
    return round_button(o("M-18-18L18 18M18-18L-18 18", "none", 0) +
                        f'<path d="M-17-17L17 17M17-17L-17 17" stroke="{INK}" stroke-width="17"/>'
                        f'<path d="M-17-17L17 17M17-17L-17 17" stroke="#FFFFFF" stroke-width="9"/>', "url(#ball-red)")


def back():
    return round_button(f'<path d="M14-20L-10 0L14 20" fill="none" stroke="{INK}" stroke-width="17"/>'
                        f'<path d="M14-20L-10 0L14 20" fill="none" stroke="#FFFFFF" stroke-width="9"/>', "url(#ball-blue)")


def check():
    return round_button(f'<path d="M-20 0L-6 14L20-14" fill="none" stroke="{INK}" stroke-width="17"/>'
                        f'<path d="M-20 0L-6 14L20-14" fill="none" stroke="#FFFFFF" stroke-width="9"/>', "url(#ball-green)")


def info():
    return round_button(f'<circle cy="-18" r="7" fill="#FFFFFF" stroke="{INK}" stroke-width="5" paint-order="stroke"/>'
                        + o("M-8-4H6V22H10V28H-10V22H-6V2H-8Z", "#FFFFFF", 5), "url(#ball-blue)")


def question():
    return round_button(f'<path d="M-14-12Q-14-28 0-28Q14-28 14-14Q14-4 0 2V10" fill="none" stroke="{INK}" stroke-width="16"/>'
                        f'<path d="M-14-12Q-14-28 0-28Q14-28 14-14Q14-4 0 2V10" fill="none" stroke="#FFFFFF" stroke-width="8"/>'
                        f'<circle cy="24" r="7" fill="#FFFFFF" stroke="{INK}" stroke-width="5" paint-order="stroke"/>')


def lock():
    return f"""<path d="M-18-8V-20Q-18-38 0-38Q18-38 18-20V-8" fill="none" stroke="{INK}" stroke-width="16"/>
<path d="M-18-8V-20Q-18-38 0-38Q18-38 18-20V-8" fill="none" stroke="url(#body-steel)" stroke-width="8"/>
<rect x="-30" y="-12" width="60" height="50" rx="10" fill="url(#body-gold)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<circle cy="8" r="7" fill="{INK}"/><path d="M-3 10H3L5 24H-5Z" fill="{INK}"/>
<path d="M-22-4H14" stroke="#FFFFFF" stroke-width="3" opacity="0.7"/>"""


def speaker(on):
    waves = (f'<path d="M10-14Q18 0 10 14M18-24Q32 0 18 24" fill="none" stroke="{INK}" stroke-width="11"/>'
             f'<path d="M10-14Q18 0 10 14M18-24Q32 0 18 24" fill="none" stroke="#FFFFFF" stroke-width="5"/>') if on else (
        f'<path d="M10-12L30 12M30-12L10 12" stroke="{INK}" stroke-width="13"/><path d="M10-12L30 12M30-12L10 12" stroke="#FF6B5C" stroke-width="6"/>')
    return round_button(o("M-28-10H-16L0-24V24L-16 10H-28Z", "#FFFFFF", 6) + waves,
                        "url(#ball-blue)" if on else "url(#ball-steel)")


def note(on):
    slash = "" if on else (f'<path d="M-30 30L30-30" stroke="{INK}" stroke-width="13"/>'
                           f'<path d="M-30 30L30-30" stroke="#FF6B5C" stroke-width="6"/>')
    return round_button(o("M-16 18V-20L22-28V10", "none", 0) +
                        f'<path d="M-12 16V-18L20-25V8" fill="none" stroke="{INK}" stroke-width="12"/>'
                        f'<path d="M-12 16V-18L20-25V8" fill="none" stroke="#FFFFFF" stroke-width="5"/>'
                        f'<ellipse cx="-18" cy="18" rx="10" ry="8" fill="#FFFFFF" stroke="{INK}" stroke-width="5" paint-order="stroke"/>'
                        f'<ellipse cx="14" cy="10" rx="10" ry="8" fill="#FFFFFF" stroke="{INK}" stroke-width="5" paint-order="stroke"/>'
                        + slash, "url(#ball-violet)" if on else "url(#ball-steel)")


def bell(on):
    slash = "" if on else (f'<path d="M-30 30L30-30" stroke="{INK}" stroke-width="13"/>'
                           f'<path d="M-30 30L30-30" stroke="#FF6B5C" stroke-width="6"/>')
    return round_button(o("M-22 14Q-16 8-16-6Q-16-24 0-24Q16-24 16-6Q16 8 22 14Z", "url(#face-gold)", 5)
                        + f'<circle cy="20" r="6" fill="url(#ball-gold)" stroke="{INK}" stroke-width="4" paint-order="stroke"/>'
                        + slash, "url(#ball-green)" if on else "url(#ball-steel)")


def timer_icon():
    return f"""<circle cy="4" r="34" fill="url(#ball-steel)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<circle cy="4" r="25" fill="url(#face-cream)"/>
<rect x="-7" y="-42" width="14" height="10" rx="3" fill="url(#body-gold)" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
<path d="M0 4V-14M0 4L12 10" stroke="{INK}" stroke-width="5"/>"""


def plus_badge():
    return round_button(f'<path d="M-18 0H18M0-18V18" stroke="{INK}" stroke-width="17"/>'
                        f'<path d="M-18 0H18M0-18V18" stroke="#FFFFFF" stroke-width="9"/>', "url(#ball-green)")


def new_marker():
    return f"""<circle r="30" fill="url(#ball-red)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M0-16V4" stroke="#FFFFFF" stroke-width="9"/><circle cy="15" r="5" fill="#FFFFFF"/>"""


ICONS = {
    "coin": lambda: '<use href="#coin"/>',
    "gem": lambda: '<use href="#gem"/>',
    "cup": lambda: '<use href="#cup"/>',
    "crown": lambda: '<use href="#crown"/>',
    "ticket": lambda: '<use href="#ticket"/>',
    "chest": lambda: '<use href="#chest"/>',
    "gear": lambda: round_button('<use href="#icon-gear" transform="scale(0.62)"/>'),
    "store": lambda: '<use href="#icon-store"/>',
    "fighters": lambda: '<use href="#icon-fighters"/>',
    "gadgets": lambda: '<use href="#icon-gadgets"/>',
    "leaders": lambda: '<use href="#icon-leaders"/>',
    "titan": lambda: '<use href="#icon-titan"/>',
    "star": lambda: '<use href="#piece-star"/>',
    "plus": plus_badge,
    "close": cross,
    "back": back,
    "check": check,
    "info": info,
    "question": question,
    "lock": lock,
    "sound_on": lambda: speaker(True),
    "sound_off": lambda: speaker(False),
    "music_on": lambda: note(True),
    "music_off": lambda: note(False),
    "notify_on": lambda: bell(True),
    "notify_off": lambda: bell(False),
    "timer": timer_icon,
    "alert": new_marker,
}


def shard(ramp):
    r = RAMPS[ramp]
    return f"""<path d="M-8-30L22-10L10 28L-24 8Z" fill="{r[2]}" stroke="{r[4]}" stroke-width="5" paint-order="stroke"/>
<path d="M-8-30L22-10L2-2Z" fill="{r[0]}"/><path d="M-8-30L2-2L-24 8Z" fill="{r[1]}"/>
<path d="M2-2L22-10L10 28Z" fill="{r[3]}"/>"""


def hand():
    """The pointing hand that shows the opponent's move and guides the tutorial."""
    finger = "M-6-44Q-6-52 2-52Q10-52 10-44V-8Q14-14 20-12Q26-10 26-4Q30-8 35-6Q40-3 40 4V24Q40 44 22 52H-8Q-24 46-30 30L-40 10Q-44 2-38-2Q-32-6-26 0L-6 16Z"
    return f"""<g transform="translate(4 4)" opacity="0.35"><path d="{finger}" fill="#070420"/></g>
<path d="{finger}" fill="url(#ball-cream)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M10-8V8M26-4V10" stroke="#C9A06E" stroke-width="3"/>
<ellipse cx="0" cy="-40" rx="3" ry="6" fill="#FFFFFF" opacity="0.9"/>"""


def flame():
    return """<path d="M0-44Q14-20 24-8Q36 12 20 30Q10 40 0 40Q-10 40-20 30Q-34 12-20-14Q-18-2-10 0Q-14-26 0-44Z" fill="url(#flame)"/>
<path d="M0-12Q12 4 8 22Q4 30 0 30Q-4 30-8 22Q-10 6 0-12Z" fill="#FFF3A8"/>"""


PARTICLES = {
    "spark": '<circle r="30" fill="url(#glow-white)" opacity="0.8"/><use href="#sparkle" transform="scale(3.6)"/>',
    "glow": '<circle r="56" fill="url(#glow-white)"/>',
    "ring": '<circle r="44" fill="none" stroke="#FFFFFF" stroke-width="8"/><circle r="44" fill="none" stroke="#FFFFFF" stroke-width="16" opacity="0.3"/>',
    "burst": '<g transform="scale(0.56)"><use href="#rays"/></g><circle r="24" fill="url(#glow-white)"/>',
    "star": '<use href="#shape-star" fill="#FFFFFF" transform="scale(0.9)"/>',
    "flame": flame(),
    "smoke": '<g fill="#D3C4FF" opacity="0.85"><circle cx="-14" cy="6" r="22"/><circle cx="12" cy="-4" r="26"/><circle cx="16" cy="18" r="18"/></g>'
             '<g fill="#FFFFFF" opacity="0.5"><circle cx="4" cy="-14" r="12"/></g>',
    "ember": '<circle r="44" fill="url(#glow-orange)"/><circle r="14" fill="#FFE469"/><circle r="7" fill="#FFFFFF"/>',
    "bolt": '<path d="M8-54L-16-6H2L-12 54L20-8H2Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="4" opacity="0.5"/><path d="M8-54L-16-6H2L-12 54L20-8H2Z" fill="#FFFFFF"/>',
    "beam": '<rect x="-60" y="-16" width="120" height="32" fill="url(#beam-soft)"/><rect x="-60" y="-5" width="120" height="10" rx="5" fill="#FFFFFF"/>',
    "drop": '<path d="M0-36Q20-8 20 12Q20 32 0 32Q-20 32-20 12Q-20-8 0-36Z" fill="url(#ball-cyan)"/><ellipse cx="-7" cy="8" rx="4" ry="7" fill="#FFFFFF" opacity="0.8"/>',
    "bubble": '<circle r="30" fill="#EBFFFE" fill-opacity="0.2" stroke="#FFFFFF" stroke-width="4"/><ellipse cx="-11" cy="-12" rx="8" ry="5" fill="#FFFFFF" transform="rotate(-35 -11 -12)"/>',
    "ice": '<path d="M0-40L16-12L8 36L-14 20L-18-14Z" fill="#EBFFFE" stroke="#0A9FAE" stroke-width="4" paint-order="stroke"/><path d="M0-40L16-12L0 0Z" fill="#FFFFFF"/><path d="M0 0L8 36L-14 20Z" fill="#94FCF2"/>',
    "petal": '<path d="M0-30Q24-20 16 10Q8 28 0 30Q-8 28-16 10Q-24-20 0-30Z" fill="url(#face-magenta)"/><path d="M0-22V20" stroke="#FFD1F9" stroke-width="3"/>',
    "leaf": '<path d="M-28 20Q-28-24 28-28Q26 24-28 20Z" fill="url(#face-green)"/><path d="M-24 16L20-22" stroke="#E0FFAD" stroke-width="3"/>',
    "debris": '<path d="M-20-14L10-24L26 4L4 22L-22 10Z" fill="url(#body-coal)" stroke="#0D0924" stroke-width="5" paint-order="stroke"/>',
    "hand": hand(),
}

PAINTS = {
    "beam-soft": '<linearGradient id="beam-soft" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>'
    '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.8"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>',
}


BANNER_BOX = (-180, -54, 360, 108)
BANNER_SIZE = (360, 108)


def banner(ramp):
    """A ribbon banner for the board's announcements (turn, round, extra move, combo, time up, reshuffle); the text
    goes on top, centred at (0, 0) of the 360 x 108 sprite, within about 250 x 50."""
    r = RAMPS[ramp]
    tail = (f'<path d="M-130-14L-176-8L-160 18L-172 46L-124 40Z" fill="url(#deep-{ramp})" stroke="{INK}" '
            f'stroke-width="7" paint-order="stroke"/><path d="M-146 28L-124 40V22Z" fill="{r[4]}"/>')
    return f"""<g transform="translate(0 4)" opacity="0.35"><path d="M-150-30Q0-42 150-30V30Q0 18-150 30Z" fill="#070420"/></g>
{tail}<g transform="scale(-1 1)">{tail}</g>
<path d="M-150-30Q0-42 150-30V30Q0 18-150 30Z" fill="url(#face-{ramp})" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M-146-18Q0-30 146-18V-4Q0-14-146-4Z" fill="#FFFFFF" opacity="0.18"/>
<path d="M-146-24Q0-36 146-24M-146 24Q0 12 146 24" fill="none" stroke="#FFE469" stroke-width="2.5"/>"""


def sprites(library):
    out = [(f"Icons/{name}", draw(), BOX, SIZE) for name, draw in ICONS.items()]
    for ramp in ("blue", "red", "gold", "green", "violet", "orange"):
        out.append((f"Effects/banner_{ramp}", banner(ramp), BANNER_BOX, BANNER_SIZE))
    for ramp in PIECE_COLOURS + ("orange", "coal"):
        out.append((f"Effects/shard_{ramp}", shard(ramp), BOX, FX_SIZE))
    for name, body in PARTICLES.items():
        out.append((f"Effects/{name}", body, BOX, (96, 96) if name == "hand" else FX_SIZE))
    return out
