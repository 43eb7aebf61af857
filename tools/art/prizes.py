"""Rewards, shop packs and the four prize chests, closed and open.

Chests: the trophy chest (wood and gold), the daily present (a ribboned gift box), the gadgets chest (blue steel) and
the titan chest (violet, horned). An open chest has its lid thrown back and light pouring out.
"""

from palette import INK, RAMPS

BOX = (-60, -60, 120, 120)
SIZE = (160, 160)
CHEST_BOX = (-70, -70, 140, 140)
CHEST_SIZE = (260, 260)

PAINTS = {
    "light-up": '<linearGradient id="light-up" x2="0" y2="1" x1="0" y1="0"><stop offset="0" stop-color="#FFFBD6" stop-opacity="0"/>'
    '<stop offset="1" stop-color="#FFFBD6" stop-opacity="0.95"/></linearGradient>',
    "inside": '<linearGradient id="inside" x2="0" y2="1"><stop offset="0" stop-color="#FFF3A8"/><stop offset="1" stop-color="#FFBB26"/></linearGradient>',
}


def coin(x, y, s=1.0, tilt=0):
    return f'<use href="#coin" transform="translate({x} {y}) rotate({tilt}) scale({s})"/>'


def gem(x, y, s=1.0, tilt=0):
    return f'<use href="#gem" transform="translate({x} {y}) rotate({tilt}) scale({s})"/>'


def pile(items, draw):
    return "\n".join(draw(*item) for item in items)


# Coin and gem packs grow from a handful to a heap to an overflowing sack.
GOLD_PACKS = {
    2: [(-16, 10, 0.5, -10), (16, 12, 0.5, 10), (0, -6, 0.55, 0)],
    3: [(-28, 20, 0.45, -12), (28, 20, 0.45, 12), (-12, 16, 0.5, -4), (14, 14, 0.5, 6), (0, -2, 0.5, 0),
        (-18, -6, 0.45, -8), (18, -8, 0.45, 8), (0, -24, 0.5, 0)],
    4: None,
}
GEM_PACKS = {
    2: [(-16, 10, 0.5, -10), (16, 12, 0.5, 10), (0, -8, 0.55, 0)],
    3: [(-28, 20, 0.42, -12), (28, 20, 0.42, 12), (-10, 16, 0.46, -4), (12, 14, 0.46, 6), (-18, -6, 0.42, -8),
        (18, -8, 0.42, 8), (0, -24, 0.5, 0)],
    4: None,
}


def sack(fill_items, draw, cloth="body-wood", tie="#FFBB26"):
    """A bulging sack spilling its load: the largest packs and the gold bag."""
    w = RAMPS["wood"]
    return f"""<g transform="translate(0 5)" opacity="0.4"><ellipse cx="0" cy="36" rx="46" ry="10" fill="#070420"/></g>
<path d="M-16-26Q-40-6-40 18Q-40 44 0 44Q40 44 40 18Q40-6 16-26Z" fill="url(#{cloth})" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M-30 20Q-28 34-12 38" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.5"/>
<path d="M-20-26Q0-20 20-26L24-34Q0-28-24-34Z" fill="{w[3]}" stroke="{INK}" stroke-width="5" paint-order="stroke"/>
<path d="M-18-27Q0-22 18-27" fill="none" stroke="{tie}" stroke-width="5"/>
{pile(fill_items, draw)}"""


def shop_gold(n):
    if n == 4:
        return sack([(-18, -34, 0.42, -10), (16, -36, 0.42, 12), (0, -44, 0.46, 0), (-30, 32, 0.4, -15), (32, 30, 0.4, 15)], coin) + f"""
<use href="#coin" transform="translate(0 10) scale(0.42)"/>
<use href="#sparkle" transform="translate(-42 -26) scale(1.2)"/>"""
    return pile(GOLD_PACKS[n], coin) + '\n<use href="#sparkle" transform="translate(-34 -28) scale(1.1)"/>'


def shop_gems(n):
    if n == 4:
        return sack([(-18, -34, 0.4, -10), (16, -36, 0.4, 12), (0, -46, 0.46, 0), (-30, 32, 0.38, -15), (32, 30, 0.38, 15)], gem,
                    cloth="body-violet", tie="#FFBB26") + f"""
<use href="#gem" transform="translate(0 8) scale(0.42)"/>
<use href="#sparkle" transform="translate(-42 -26) scale(1.2)"/>"""
    return pile(GEM_PACKS[n], gem) + '\n<use href="#sparkle" transform="translate(34 -28) scale(1.1)"/>'


def goldbag():
    return f"""<circle r="58" fill="url(#glow-gold)" opacity="0.7"/>
{sack([(-16, -36, 0.4, -10), (16, -38, 0.4, 12), (0, -46, 0.44, 0)], coin, cloth="body-gold", tie="#F2242F")}
<use href="#star-mark" transform="translate(0 12) scale(2.2)" fill="#C9740C"/>
<use href="#star-mark" transform="translate(-1 10) scale(2.2)" fill="#FFFBD6"/>
<use href="#sparkle" transform="translate(40 -20) scale(1.2)"/>"""


def goldpass():
    g = RAMPS["gold"]
    return f"""<circle r="58" fill="url(#glow-gold)" opacity="0.6"/>
<g transform="rotate(-16) scale(1.15)">
<g transform="translate(0 3)"><path d="M-39-26H39Q44-26 44-21V-9A9 9 0 0 0 44 9V21Q44 26 39 26H-39Q-44 26-44 21V9A9 9 0 0 0-44-9V-21Q-44-26-39-26Z" fill="{g[3]}" stroke="{g[4]}" stroke-width="7" paint-order="stroke"/></g>
<path d="M-39-26H39Q44-26 44-21V-9A9 9 0 0 0 44 9V21Q44 26 39 26H-39Q-44 26-44 21V9A9 9 0 0 0-44-9V-21Q-44-26-39-26Z" fill="url(#metal-gold)" stroke="{g[4]}" stroke-width="5" paint-order="stroke"/>
<rect x="-29" y="-18" width="44" height="36" rx="5" fill="#E89A14" stroke="#FFFBD6" stroke-width="2.4" paint-order="stroke"/>
<path d="M24-22V22" fill="none" stroke="#FFFBD6" stroke-width="2.5" stroke-dasharray="3 5.2"/>
<use href="#star-mark" transform="translate(-7 0) scale(1.55)" fill="#FFFBD6"/>
<path d="M-38-22H-4" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.8"/>
</g>
<use href="#sparkle" transform="translate(-40 -30) scale(1.2)"/>
<use href="#sparkle" transform="translate(42 30) scale(0.9)"/>"""


FIST = ("M-24-10Q-26-30-8-30Q2-36 12-30Q24-34 30-22Q38-14 34 0L32 20Q30 34 14 36H-10Q-28 34-28 16Z")


def powerhand():
    return f"""<circle r="58" fill="url(#glow-orange)"/>
<g fill="none" stroke-linejoin="round">
<path d="M-44-20L-32-14L-40-4L-26 2" stroke="{INK}" stroke-width="9"/><path d="M-44-20L-32-14L-40-4L-26 2" stroke="#FFE469" stroke-width="4"/>
<path d="M44-24L34-14L42-6L30 0" stroke="{INK}" stroke-width="9"/><path d="M44-24L34-14L42-6L30 0" stroke="#FFE469" stroke-width="4"/>
</g>
<rect x="-18" y="32" width="36" height="18" rx="5" fill="url(#body-blue)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<path d="{FIST}" fill="url(#ball-cream)" stroke="{INK}" stroke-width="7" paint-order="stroke"/>
<path d="M-8-30Q-10-16-4-8M12-30Q10-16 14-8M30-22Q26-12 30-4" fill="none" stroke="#C9A06E" stroke-width="3"/>
<path d="M-28 6Q-10 0 4 8Q8 14 0 18" fill="none" stroke="#C9A06E" stroke-width="3"/>
<ellipse cx="-10" cy="-22" rx="7" ry="3.5" fill="#FFFFFF" transform="rotate(-20 -10 -22)"/>
<g transform="translate(32 -34)">
<circle r="17" fill="url(#ball-green)" stroke="{INK}" stroke-width="6" paint-order="stroke"/>
<path d="M0 9V-7M-7 0L0-8L7 0" fill="none" stroke="#FFFFFF" stroke-width="5"/></g>
<use href="#sparkle" transform="translate(-6 -46) scale(1.2)"/>"""


def avatars_reward():
    return """<g transform="translate(-26 8) rotate(-12) scale(0.5)"><use href="#ring-blue"/><g clip-path="url(#clip-portrait)"><use href="#portrait-bear"/></g></g>
<g transform="translate(26 8) rotate(12) scale(0.5)"><use href="#ring-red"/><g clip-path="url(#clip-portrait)"><use href="#portrait-imp"/></g></g>
<g transform="translate(0 -6) scale(0.6)"><use href="#portrait-fox"/><use href="#ring-gold"/></g>
<use href="#sparkle" transform="translate(-40 -34) scale(1.2)"/>
<use href="#sparkle" transform="translate(40 -30) scale(0.9)"/>"""


# Chest looks: body paint, trim paint, ink of the outline, emblem.
CHESTS = {
    "trophy": ("deep-wood", "body-wood", "body-gold", "#3A1612", "cup"),
    "present": ("deep-red", "body-red", "body-gold", "#4F051B", None),
    "gadgets": ("deep-blue", "body-blue", "body-steel", "#0A1458", "gear"),
    "titan": ("deep-violet", "body-violet", "body-gold", "#1B1040", "horns"),
}


def emblem(kind, ink):
    if kind == "cup":
        return '<use href="#cup" transform="translate(0 14) scale(0.3)"/>'
    if kind == "gear":
        return f'<use href="#icon-gear" transform="translate(0 14) scale(0.3)"/>'
    return f"""<g transform="translate(0 14)">
<path d="M-9-8Q-16-16-14-26Q-8-18-3-12Z" fill="url(#face-cream)" stroke="{ink}" stroke-width="2.5" paint-order="stroke"/>
<path d="M9-8Q16-16 14-26Q8-18 3-12Z" fill="url(#face-cream)" stroke="{ink}" stroke-width="2.5" paint-order="stroke"/>
<circle r="10" fill="url(#ball-red)" stroke="{ink}" stroke-width="3" paint-order="stroke"/>
<path d="M-5-2L-2 1M5-2L2 1" stroke="#FFFFFF" stroke-width="2"/></g>"""


def present(opened):
    r = RAMPS["red"]
    place = "translate(-6 -40) rotate(-16 0 -10)" if opened else "translate(0 0)"
    lid = f"""<g transform="{place}">
<rect x="-48" y="-20" width="96" height="18" rx="5" fill="url(#face-red)" stroke="{r[4]}" stroke-width="7" paint-order="stroke"/>
<rect x="-8" y="-20" width="16" height="18" fill="url(#face-gold)" stroke="{r[4]}" stroke-width="3" paint-order="stroke"/>
<path d="M0-20Q-26-44-34-28Q-36-18 0-20Q36-18 34-28Q26-44 0-20Z" fill="url(#face-gold)" stroke="{r[4]}" stroke-width="5" paint-order="stroke"/>
<path d="M-42-15H30" stroke="#FFFFFF" stroke-width="3" opacity="0.6"/>
</g>"""
    box = f"""<rect x="-42" y="-4" width="84" height="50" rx="5" fill="url(#deep-red)" stroke="{r[4]}" stroke-width="7" paint-order="stroke"/>
<rect x="-8" y="-4" width="16" height="50" fill="url(#face-gold)" stroke="{r[4]}" stroke-width="3" paint-order="stroke"/>
<path d="M-36 4V38" stroke="#FF6B5C" stroke-width="3" opacity="0.8"/>"""
    return box, lid


def chest(kind, opened):
    """A chest; the open one throws its lid back and pours out light."""
    if kind == "present":
        box, lid = present(opened)
        ground = '<ellipse cx="0" cy="50" rx="54" ry="10" fill="#070420" opacity="0.35"/>'
        glow = ""
        if opened:
            glow = """<circle cx="0" cy="-6" r="62" fill="url(#glow-gold)"/>
<g opacity="0.3"><use href="#rays" transform="translate(0 -6) scale(0.62)"/></g>
<path d="M-40-4L-58-70H58L40-4Z" fill="url(#light-up)" opacity="0.8"/>"""
        extra = '<use href="#sparkle" transform="translate(-34 -34) scale(1.6)"/><use href="#sparkle" transform="translate(40 -46) scale(1.1)"/>' if opened else ""
        return f"{ground}\n{glow}\n{box}\n{lid}\n{extra}"
    deep, body, trim, ink, mark = CHESTS[kind]
    base = f"""<ellipse cx="0" cy="48" rx="56" ry="10" fill="#070420" opacity="0.35"/>
<rect x="-46" y="2" width="92" height="44" rx="6" fill="url(#{deep})" stroke="{ink}" stroke-width="7" paint-order="stroke"/>
<path d="M-44 20H44M-44 33H44" fill="none" stroke="{ink}" stroke-width="1.6" opacity="0.45"/>
<path d="M-38 6V42H-26V6Z" fill="url(#{trim})" stroke="{ink}" stroke-width="3.4" paint-order="stroke"/>
<path d="M38 6V42H26V6Z" fill="url(#{trim})" stroke="{ink}" stroke-width="3.4" paint-order="stroke"/>"""
    front_lock = f"""<path d="M-13 0H13V20Q13 28 0 32Q-13 28-13 20Z" fill="url(#{trim})" stroke="{ink}" stroke-width="5" paint-order="stroke"/>
<circle cx="0" cy="12" r="4" fill="{ink}"/><path d="M-1.5 13H1.5L3 23H-3Z" fill="{ink}"/>"""
    horns = ""
    if kind == "titan":
        horns = f"""<path d="M-44-14Q-62-26-58-50Q-50-30-36-26Z" fill="url(#face-cream)" stroke="{ink}" stroke-width="6" paint-order="stroke"/>
<path d="M44-14Q62-26 58-50Q50-30 36-26Z" fill="url(#face-cream)" stroke="{ink}" stroke-width="6" paint-order="stroke"/>"""
    if not opened:
        lid = f"""{horns}
<path d="M-48 4V-10Q-48-38-24-38H24Q48-38 48-10V4Z" fill="url(#{body})" stroke="{ink}" stroke-width="7" paint-order="stroke"/>
<path d="M-44-20H44" fill="none" stroke="{ink}" stroke-width="1.6" opacity="0.4"/>
<path d="M-38 4V-14Q-38-32-30-38H-20Q-26-30-26-14V4Z" fill="url(#{trim})" stroke="{ink}" stroke-width="3.4" paint-order="stroke"/>
<path d="M38 4V-14Q38-32 30-38H20Q26-30 26-14V4Z" fill="url(#{trim})" stroke="{ink}" stroke-width="3.4" paint-order="stroke"/>
<rect x="-50" y="-2" width="100" height="10" rx="4" fill="url(#face-gold)" stroke="{ink}" stroke-width="5" paint-order="stroke"/>
<g transform="translate(0 -34)">{emblem(mark, ink)}</g>
<path d="M-16-32H12" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.55"/>
{front_lock}
<use href="#sparkle" transform="translate(-34 -28) scale(1.2)"/>"""
        return base + "\n" + lid
    inside = f"""<circle cx="0" cy="0" r="66" fill="url(#glow-gold)"/>
<g opacity="0.3"><use href="#rays" transform="translate(0 -4) scale(0.62)"/></g>
<path d="M-40-36Q0-50 40-36L46 6H-46Z" fill="url(#{deep})" stroke="{ink}" stroke-width="7" paint-order="stroke"/>
<path d="M-42-30Q0-44 42-30L44-4H-44Z" fill="#070420" opacity="0.5"/>"""
    open_horns = ""
    if kind == "titan":
        open_horns = f"""<path d="M-44-56Q-62-62-60-70Q-50-66-36-64Z" fill="url(#face-cream)" stroke="{ink}" stroke-width="6" paint-order="stroke"/>
<path d="M44-56Q62-62 60-70Q50-66 36-64Z" fill="url(#face-cream)" stroke="{ink}" stroke-width="6" paint-order="stroke"/>"""
    lid_open = f"""{open_horns}
<path d="M-46-30L-42-64Q0-70 42-64L46-30Z" fill="url(#{body})" stroke="{ink}" stroke-width="7" paint-order="stroke"/>
<path d="M-40-34L-37-58Q0-63 37-58L40-34Z" fill="#070420" opacity="0.45"/>
<path d="M-38-30L-35-64H-25L-27-30Z" fill="url(#{trim})" stroke="{ink}" stroke-width="3" paint-order="stroke"/>
<path d="M38-30L35-64H25L27-30Z" fill="url(#{trim})" stroke="{ink}" stroke-width="3" paint-order="stroke"/>
<path d="M-50-32H50" stroke="{ink}" stroke-width="9"/><path d="M-50-32H50" stroke="url(#face-gold)" stroke-width="4"/>"""
    glow_out = f"""<path d="M-44 0L-62-66H62L44 0Z" fill="url(#light-up)" opacity="0.75"/>
<use href="#coin" transform="translate(-22 -6) rotate(-15) scale(0.28)"/>
<use href="#gem" transform="translate(16 -10) rotate(12) scale(0.3)"/>
<use href="#coin" transform="translate(2 -16) scale(0.26)"/>"""
    rim = f'<rect x="-50" y="-2" width="100" height="10" rx="4" fill="url(#face-gold)" stroke="{ink}" stroke-width="5" paint-order="stroke"/>'
    sparkles = """<use href="#sparkle" transform="translate(-40 -40) scale(1.6)"/>
<use href="#sparkle" transform="translate(44 -50) scale(1.2)"/>
<use href="#sparkle" transform="translate(8 -64) scale(0.9)"/>"""
    # Shifted down a little so that the raised lid stays inside the sprite.
    return '<g transform="translate(0 6)">' + "\n".join([inside, lid_open, glow_out, base, rim, front_lock, sparkles]) + "</g>"


def sprites(library):
    out = []
    for n in (2, 3, 4):
        out.append((f"Illustrations/Rewards/shop_gold_{n}", shop_gold(n), BOX, SIZE))
        out.append((f"Illustrations/Rewards/shop_gems_{n}", shop_gems(n), BOX, SIZE))
    out.append(("Illustrations/Rewards/reward_goldbag", goldbag(), BOX, SIZE))
    out.append(("Illustrations/Rewards/reward_goldpass", goldpass(), BOX, SIZE))
    out.append(("Illustrations/Rewards/reward_powerhand", powerhand(), BOX, SIZE))
    out.append(("Illustrations/Rewards/reward_avatars", avatars_reward(), BOX, SIZE))
    for kind in ("trophy", "present", "gadgets", "titan"):
        out.append((f"Illustrations/Chests/chest_{kind}_closed", chest(kind, False), CHEST_BOX, CHEST_SIZE))
        out.append((f"Illustrations/Chests/chest_{kind}_open", chest(kind, True), CHEST_BOX, CHEST_SIZE))
    return out
