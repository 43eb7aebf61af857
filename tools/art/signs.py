"""The eight battle-mode signs. They are drawn in white and soft greys so that the mode table's tint colours them:
white takes the tint fully, the greys shade it, and the ink outline stays dark.
"""

from palette import INK

BOX = (-60, -60, 120, 120)
SIZE = (160, 160)

SHADE = "#B9BBD6"
DEEP = "#8B8EB3"
PAINTS = {
    "sign-face": '<linearGradient id="sign-face" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
    '<stop offset="1" stop-color="#D4D6EA"/></linearGradient>',
    "sign-ball": '<radialGradient id="sign-ball" cx="0.36" cy="0.28" r="0.78"><stop offset="0" stop-color="#FFFFFF"/>'
    '<stop offset="0.5" stop-color="#EEF0F8"/><stop offset="1" stop-color="#A9ACCB"/></radialGradient>',
}


def o(d, fill="url(#sign-face)", width=7, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" paint-order="stroke"{extra}/>'


def shine(x, y):
    return f'<use href="#sparkle" transform="translate({x} {y}) scale(1.1)"/>'


def star():
    return f"""<use href="#shape-star" transform="scale(1.15)" fill="url(#sign-face)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<use href="#shape-star" transform="scale(0.62)" fill="none" stroke="{SHADE}" stroke-width="5"/>
{shine(-16, -16)}"""


def dice():
    return f"""{o("M-7.89-40.66Q0-45 7.89-40.66L32.11-27.34Q40-23 40-14L40 15Q40 24 32.11 28.34L7.89 41.66Q0 46-7.89 41.66L-32.11 28.34Q-40 24-40 15L-40-14Q-40-23-32.11-27.34Z", "url(#sign-face)")}
<path d="M40-23L0-2V46L40 24Z" fill="{SHADE}"/>
<path d="M-40-23L0-2V46L-40 24Z" fill="#E6E7F3"/>
<path d="M-35-20L0-2L35-20M0-2V40" fill="none" stroke="#FFFFFF" stroke-width="2.6"/>
<ellipse cx="0" cy="-23" rx="9" ry="5" fill="{INK}"/>
<g fill="{INK}"><ellipse cx="-29" cy="-2" rx="4.6" ry="5.6"/><ellipse cx="-11" cy="23" rx="4.6" ry="5.6"/>
<ellipse cx="11" cy="23" rx="4.6" ry="5.6"/><ellipse cx="20" cy="11" rx="4.6" ry="5.6"/><ellipse cx="29" cy="-1" rx="4.6" ry="5.6"/></g>"""


def football():
    return f"""<circle r="42" fill="url(#sign-ball)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<g fill="{DEEP}" stroke="{INK}" stroke-width="3" paint-order="stroke">
<path d="M0-14L13-5L8 11H-8L-13-5Z"/>
<path d="M-4-42L4-42L12-30L0-24L-12-30Z"/>
<path d="M38-20L42 0L34 8L24 0L26-14Z"/>
<path d="M-38-20L-26-14L-24 0L-34 8L-42 0Z"/>
<path d="M-24 28L-14 22L-4 32L-10 42Q-20 38-24 28Z"/>
<path d="M24 28Q20 38 10 42L4 32L14 22Z"/>
</g>
<path d="M0-14V-24M13-5L26-14M8 11L14 22M-8 11L-14 22M-13-5L-26-14" stroke="{INK}" stroke-width="2.4"/>
<ellipse cx="-16" cy="-22" rx="10" ry="5" fill="#FFFFFF" transform="rotate(-35 -16 -22)"/>"""


def watermine():
    spikes = "".join(
        f'<g transform="rotate({a})">{o("M-7-30L-3-46Q0-50 3-46L7-30Z", "url(#sign-face)", 6)}</g>' for a in range(0, 360, 45)
    )
    return f"""{spikes}
<circle r="34" fill="url(#sign-ball)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<circle r="13" fill="{SHADE}" stroke="{INK}" stroke-width="4" paint-order="stroke"/>
<circle r="6" fill="#FFFFFF"/>
<path d="M-24 8Q-26 22-14 28" fill="none" stroke="{DEEP}" stroke-width="3"/>
<ellipse cx="-14" cy="-18" rx="9" ry="4.5" fill="#FFFFFF" transform="rotate(-36 -14 -18)"/>
<circle cx="36" cy="-40" r="5" fill="#FFFFFF" stroke="{INK}" stroke-width="3" paint-order="stroke"/>
<circle cx="44" cy="-26" r="3" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5" paint-order="stroke"/>"""


def pumpkin():
    return f"""{o("M-6-30Q-7-43 2-49L11-43Q5-39 7-30Z", SHADE, 6)}
<ellipse cx="-22" cy="5" rx="24" ry="32" fill="{INK}" stroke="{INK}" stroke-width="7"/>
<ellipse cx="22" cy="5" rx="24" ry="32" fill="{INK}" stroke="{INK}" stroke-width="7"/>
<ellipse cx="-22" cy="5" rx="24" ry="32" fill="url(#sign-ball)"/>
<ellipse cx="22" cy="5" rx="24" ry="32" fill="url(#sign-ball)"/>
<ellipse cx="0" cy="6" rx="22" ry="35" fill="url(#sign-ball)" stroke="{DEEP}" stroke-width="2"/>
<g fill="{INK}"><path d="M-28 0L-20-14L-8 0Z"/><path d="M28 0L20-14L8 0Z"/>
<path d="M-30 12L-17 16L-11 11L-5 18H5L11 11L17 16L30 12Q24 30 10 32L6 27L1 33Q-24 33-30 12Z"/></g>
<ellipse cx="-32" cy="-12" rx="7" ry="3" fill="#FFFFFF" transform="rotate(-55 -32 -12)"/>"""


def boxing():
    glove = "M-14-40Q14-46 32-30Q44-18 40 2Q37 16 24 22L20 30H-20L-24 18Q-36 10-38-8Q-40-32-14-40Z"
    return f"""<g transform="rotate(-12) scale(1.08)">
<rect x="-24" y="24" width="48" height="22" rx="7" fill="{SHADE}" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M-20 33H20" stroke="#FFFFFF" stroke-width="3"/>
{o(glove, "url(#sign-ball)")}
{o("M-30-6Q-38 6-28 14Q-16 20-6 10Q0 2-8-6Q-18-12-30-6Z", "#E8E9F4", 4)}
<path d="M8-28Q24-26 30-12" fill="none" stroke="{SHADE}" stroke-width="3"/>
<ellipse cx="-14" cy="-28" rx="12" ry="6" fill="#FFFFFF" transform="rotate(-18 -14 -28)"/>
</g>"""


def bomb():
    return f"""<path d="M16-31Q22-48 37-34" fill="none" stroke="{INK}" stroke-width="9"/>
<path d="M16-31Q22-48 37-34" fill="none" stroke="#FFFFFF" stroke-width="4"/>
<g transform="translate(-3 9) rotate(26)"><rect x="-13" y="-46" width="26" height="18" rx="4" fill="{SHADE}" stroke="{INK}" stroke-width="6" paint-order="stroke"/></g>
<circle cx="-3" cy="9" r="36" fill="url(#sign-ball)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M26 17A30 30 0 0 1-6 41" fill="none" stroke="{DEEP}" stroke-width="3"/>
<ellipse cx="-19" cy="-10" rx="10" ry="5.5" fill="#FFFFFF" transform="rotate(-45 -19 -10)"/>
<g transform="translate(40 -33)">
<path d="M0-14L2.82-5.86L10.95-8.73L6.34-1.45L13.65 3.12L5.08 4.05L6.07 12.61L0 6.5L-6.07 12.61L-5.08 4.05L-13.65 3.12L-6.34-1.45L-10.95-8.73L-2.82-5.86Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" paint-order="stroke"/>
</g>"""


def tesla():
    """A tesla coil throwing a bolt: a ringed tower under a charged sphere."""
    bolt = "M8-58L-6-34H4L-10-12L14-40H2Z"
    return f"""<path d="M-22 46H22L14 36H-14Z" fill="{SHADE}" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<path d="M-12 36L-8-2H8L12 36Z" fill="url(#sign-face)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<g fill="{SHADE}" stroke="{INK}" stroke-width="3.5" paint-order="stroke">
<rect x="-15" y="24" width="30" height="7" rx="3.5"/><rect x="-14" y="12" width="28" height="7" rx="3.5"/><rect x="-13" y="0" width="26" height="7" rx="3.5"/></g>
<circle cx="0" cy="-14" r="17" fill="url(#sign-ball)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<ellipse cx="-6" cy="-20" rx="6" ry="3.5" fill="#FFFFFF" transform="rotate(-35 -6 -20)"/>
<g transform="translate(-26 6) rotate(-30)">{o(bolt, "#FFFFFF", 5)}</g>
<g transform="translate(28 8) rotate(30) scale(-1 1)">{o(bolt, "#FFFFFF", 5)}</g>
<g transform="translate(0 2) scale(0.9)">{o(bolt, "#FFFFFF", 5)}</g>"""


SIGNS = {
    "star": star,
    "dice": dice,
    "football": football,
    "watermine": watermine,
    "pumpkin": pumpkin,
    "boxing": boxing,
    "bomb": bomb,
    "tesla": tesla,
}


def sprites(library):
    return [(f"Illustrations/Battle Signs/battle_sign_{name}", draw(), BOX, SIZE) for name, draw in SIGNS.items()]
