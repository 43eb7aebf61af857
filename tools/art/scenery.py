"""The eight battle sceneries, one per battle mode.

A scenery is a portrait picture, 1:2, drawn as it sits behind the battle screen: sky and distant scenery at the top,
the stage where the two heroes stand at about a quarter of the height, and below it the ground sinking into the
scene's deep colour behind the score panel and the board. Nothing here can be tapped, so nothing is outlined: the
distance is pastel and hazy, the stage a little richer. The nominal size is half the screen's (480 x 960 units for a
720 px wide screen) so that all eight fit one atlas page; the picture is soft enough to be drawn enlarged.
"""

BOX = (0, 0, 480, 960)
SIZE = (480, 960)
STAGE = 300  # the heroes' feet, as drawn
LIFT = 56  # the whole scene is raised by this, so that the stage sits at a quarter of the height


def gradient(ident, stops, vertical=True):
    axis = 'x2="0" y2="1"' if vertical else 'x2="1" y2="0"'
    body = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{ident}" {axis}>{body}</linearGradient>'


def radial(ident, colour, opacity=0.9):
    return (f'<radialGradient id="{ident}"><stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
            f'<stop offset="0.5" stop-color="{colour}" stop-opacity="{opacity * 0.35:.2f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')


def sparkles(points, opacity=0.85):
    return "\n".join(f'<use href="#sparkle" transform="translate({x} {y}) scale({s})" opacity="{opacity}"/>'
                     for x, y, s in points)


STARS = [(30, 40, 0.45), (96, 92, 0.3), (150, 30, 0.35), (212, 70, 0.5), (286, 24, 0.3), (330, 88, 0.4),
         (402, 44, 0.45), (452, 100, 0.3), (60, 150, 0.3), (420, 160, 0.35), (250, 130, 0.25)]


def base(ident):
    """Sky, and the fall from the stage into the deep colour that the panels sit on."""
    return f"""<rect width="480" height="960" fill="url(#{ident}-sky)"/>
<rect y="{STAGE - 40 - LIFT}" width="480" height="{960 - STAGE + 40 + LIFT}" fill="url(#{ident}-fall)"/>"""


def fall(ident, ground, deep):
    return gradient(f"{ident}-fall", [(0, ground, 0), (0.12, ground, 1), (0.45, deep, 1), (1, deep, 1)])


def stage(ident, top, bottom, rim):
    """The oval floor the heroes stand on."""
    return f"""<ellipse cx="240" cy="{STAGE + 6}" rx="300" ry="64" fill="url(#{ident}-floor)"/>
<ellipse cx="240" cy="{STAGE - 4}" rx="270" ry="50" fill="none" stroke="{rim}" stroke-width="4" opacity="0.5"/>
<ellipse cx="140" cy="{STAGE + 4}" rx="70" ry="12" fill="#FFFFFF" opacity="0.12"/>
<ellipse cx="340" cy="{STAGE + 4}" rx="70" ry="12" fill="#FFFFFF" opacity="0.12"/>"""


def floor(ident, top, bottom):
    return gradient(f"{ident}-floor", [(0, top, 1), (1, bottom, 1)])


def motif(shapes, colour, opacity):
    """A faint pattern in the lower part, which shows around the board."""
    return f'<g fill="{colour}" opacity="{opacity}">{shapes}</g>'


def scatter(shape, points):
    return "".join(f'<use href="#{shape}" transform="translate({x} {y}) scale({s})"/>' for x, y, s in points)


def props(drawing, left=(40, 262), right=(440, 262), scale=0.86):
    """A pair of stage-side props, mirrored: midground, so softly outlined like the arena's braziers."""
    return (f'<g transform="translate({left[0]} {left[1]}) scale({scale})">{drawing}</g>'
            f'<g transform="translate({right[0]} {right[1]}) scale({-scale} {scale})">{drawing}</g>')


EDGE = "#4A2680"
CACTUS = f"""<path d="M-10 0V-70Q-10-82 0-82Q10-82 10-70V0Z" fill="url(#face-green)" stroke="{EDGE}" stroke-width="4" paint-order="stroke"/>
<path d="M-10-34H-26V-54Q-26-62-20-62Q-14-62-14-54V-42H-10Z" fill="url(#face-green)" stroke="{EDGE}" stroke-width="4" paint-order="stroke"/>
<path d="M10-44H24V-60Q24-66 18-66Q12-66 12-60V-50H10Z" fill="url(#face-green)" stroke="{EDGE}" stroke-width="4" paint-order="stroke"/>
<path d="M-4-74V-8" stroke="#E0FFAD" stroke-width="2.4" opacity="0.7"/>
<ellipse cx="0" cy="0" rx="22" ry="6" fill="#B06A4A" opacity="0.6"/>"""
OBSIDIAN = f"""<path d="M-34 0L-26-40L-6-58L16-44L30-12L26 0Z" fill="url(#body-coal)" stroke="{EDGE}" stroke-width="4" paint-order="stroke"/>
<path d="M-18-30L-8-20L-12-6M6-44L2-28L12-18" fill="none" stroke="#FF7A3A" stroke-width="3"/>
<path d="M-22-34L-8-50" stroke="#A9A6D6" stroke-width="2.4" opacity="0.7"/>"""
CORAL = f"""<path d="M0 0V-30M0-30L-16-52M0-30L14-60M-8-42L-20-44M8-46L22-40" fill="none" stroke="{EDGE}" stroke-width="12"/>
<path d="M0 0V-30M0-30L-16-52M0-30L14-60M-8-42L-20-44M8-46L22-40" fill="none" stroke="#FF7AB8" stroke-width="7"/>
<ellipse cx="0" cy="0" rx="20" ry="6" fill="#C8B88A"/>"""
LANTERN = f"""<path d="M-3 0V-64" stroke="{EDGE}" stroke-width="8"/><path d="M-3 0V-64" stroke="#6A4A8A" stroke-width="4"/>
<path d="M-3-64H14V-58" fill="none" stroke="{EDGE}" stroke-width="6"/><path d="M-3-64H14V-58" fill="none" stroke="#6A4A8A" stroke-width="3"/>
<circle cx="14" cy="-42" r="16" fill="url(#glow-amber)"/>
<rect x="6" y="-56" width="16" height="20" rx="4" fill="url(#face-amber)" stroke="{EDGE}" stroke-width="3.5" paint-order="stroke"/>
<path d="M10-52H18" stroke="#FFFFFF" stroke-width="2" opacity="0.8"/>"""
STONE_LANTERN = f"""<rect x="-8" y="-30" width="16" height="30" fill="url(#body-steel)" stroke="{EDGE}" stroke-width="4" paint-order="stroke"/>
<rect x="-16" y="-48" width="32" height="18" rx="3" fill="url(#body-steel)" stroke="{EDGE}" stroke-width="4" paint-order="stroke"/>
<rect x="-7" y="-44" width="14" height="10" fill="#FFD36A"/>
<path d="M-26-48L0-64L26-48Z" fill="url(#body-steel)" stroke="{EDGE}" stroke-width="4" paint-order="stroke"/>
<rect x="-18" y="-2" width="36" height="6" rx="2" fill="url(#body-steel)" stroke="{EDGE}" stroke-width="3" paint-order="stroke"/>"""
CRYSTALS = f"""<path d="M-20 0L-24-34L-14-50L-6-30L-6 0Z" fill="url(#face-cyan)" stroke="#2A6AA8" stroke-width="4" paint-order="stroke"/>
<path d="M-6 0L-4-56L6-72L16-54L14 0Z" fill="url(#pale-cyan)" stroke="#2A6AA8" stroke-width="4" paint-order="stroke"/>
<path d="M14 0L18-30L26-40L30-24L28 0Z" fill="url(#face-cyan)" stroke="#2A6AA8" stroke-width="4" paint-order="stroke"/>
<path d="M2-58L4-10" stroke="#FFFFFF" stroke-width="2.6"/>"""


LOW = [(40, 480, 0.5), (440, 520, 0.4), (20, 700, 0.35), (460, 760, 0.5), (60, 900, 0.45), (420, 930, 0.35),
       (240, 440, 0.3), (120, 600, 0.25), (360, 640, 0.3)]


def arena():
    i = "arena"
    return [gradient(f"{i}-sky", [(0, "#3A2FA8", 1), (0.12, "#8A55D9", 1), (0.22, "#F58CB8", 1), (0.3, "#FFD79A", 1)]),
            fall(i, "#C98AB8", "#35208C"), floor(i, "#FFDDB0", "#B07AB8"), radial("arena-sun", "#FFF1A8")], f"""
{sparkles(STARS)}
<circle cx="240" cy="200" r="170" fill="url(#arena-sun)"/>
<g clip-path="url(#above-stage)"><g transform="translate(240 220) scale(3)" opacity="0.07"><use href="#rays"/></g></g>
<g opacity="0.9"><use href="#cloud-warm" transform="translate(80 150) scale(0.7)"/><use href="#cloud-warm" transform="translate(410 120) scale(0.55)"/></g>
<g transform="translate(240 196) scale(0.62)" opacity="0.95"><use href="#isle-castle"/></g>
<path d="M0 236H480V270H0Z" fill="#B889D6"/>
<path d="M0 236H480V244H0Z" fill="#D4A9EE"/>
{''.join(f'<rect x="{x}" y="222" width="26" height="16" rx="3" fill="#C89CE2"/>' for x in range(6, 480, 46))}
<g transform="translate(34 214) scale(0.62)"><use href="#brazier"/></g>
<g transform="translate(446 214) scale(0.62)"><use href="#brazier"/></g>
<g transform="translate(92 136) scale(0.62)"><use href="#banner-blue"/></g>
<g transform="translate(388 136) scale(0.62)"><use href="#banner-red"/></g>
{stage(i, None, None, "#FFF1DC")}
<use href="#shape-star" transform="translate(240 {STAGE + 6}) scale(1.6 0.45)" fill="#FFFFFF" opacity="0.12"/>
{motif(scatter("shape-star", LOW), "#5F3FD4", 0.35)}"""


def canyon():
    i = "canyon"
    return [gradient(f"{i}-sky", [(0, "#FF9A5C", 1), (0.16, "#FFC27A", 1), (0.3, "#FFE7B0", 1)]),
            fall(i, "#D9824A", "#5A1E2E"), floor(i, "#FFD29A", "#D9824A"), radial("canyon-sun", "#FFF6C8", 1)], f"""
<circle cx="330" cy="120" r="110" fill="url(#canyon-sun)"/>
<circle cx="330" cy="120" r="38" fill="#FFF6D8"/>
<path d="M0 190L40 150H96L110 190H150L170 120H236L250 200H480V300H0Z" fill="#F4B08A" opacity="0.8"/>
<path d="M300 200L320 140H388L400 170H440L452 130H480V300H300Z" fill="#EFA07A" opacity="0.85"/>
<path d="M0 230Q120 206 240 224Q360 206 480 232V320H0Z" fill="#E89068"/>
<g opacity="0.8"><rect x="60" y="170" width="42" height="42" rx="8" fill="#FFE2C4" transform="rotate(-14 81 191)"/>
<circle cx="74" cy="184" r="4" fill="#E89068"/><circle cx="88" cy="198" r="4" fill="#E89068"/>
<rect x="392" y="186" width="34" height="34" rx="7" fill="#FFE2C4" transform="rotate(18 409 203)"/>
<circle cx="409" cy="203" r="4" fill="#E89068"/></g>
<g fill="#7CC46A" opacity="0.9"><path d="M36 262V226Q36 218 42 218Q48 218 48 226V262Z"/><path d="M36 240H28V230Q28 224 32 224Q36 224 36 230Z"/>
<path d="M440 270V236Q440 228 446 228Q452 228 452 236V270Z"/><path d="M452 248H460V238Q460 232 456 232Q452 232 452 238Z"/></g>
{stage(i, None, None, "#FFF1DC")}
{props(CACTUS)}
{motif(scatter("dice-dot", LOW), "#FFB27A", 0.25)}"""


def volcano():
    i = "volcano"
    return [gradient(f"{i}-sky", [(0, "#3A1A5C", 1), (0.14, "#8A2E6A", 1), (0.28, "#F2645A", 1)]),
            fall(i, "#7A2E4A", "#2A0E26"), floor(i, "#FF9A6A", "#7A2E4A"), radial("volcano-glow", "#FFB03A", 1),
            gradient("volcano-lava", [(0, "#FFE469", 1), (1, "#FF5A1F", 1)])], f"""
{sparkles(STARS[:6], 0.5)}
<g transform="translate(240 250) scale(0.86) translate(-240 -220)">
<circle cx="240" cy="130" r="150" fill="url(#volcano-glow)" opacity="0.7"/>
<path d="M60 250L190 110Q240 96 290 110L420 250Z" fill="#9A3A5E"/>
<path d="M190 110Q240 96 290 110L270 132Q240 120 210 132Z" fill="#FF7A3A"/>
<path d="M222 114Q230 150 214 200Q240 170 236 118Z" fill="url(#volcano-lava)" opacity="0.9"/>
<path d="M252 114Q262 140 282 170Q266 130 262 116Z" fill="url(#volcano-lava)" opacity="0.8"/>
<g fill="#6A4A7A" opacity="0.5"><circle cx="220" cy="70" r="26"/><circle cx="256" cy="56" r="32"/><circle cx="292" cy="76" r="22"/></g>
<g fill="#FFD36A"><circle cx="200" cy="60" r="4"/><circle cx="290" cy="40" r="3"/><circle cx="160" cy="96" r="3"/><circle cx="330" cy="84" r="4"/></g>
</g>
<path d="M0 220L70 180L130 230H0Z" fill="#B24A6A" opacity="0.8"/><path d="M480 210L400 176L340 230H480Z" fill="#B24A6A" opacity="0.8"/>
<path d="M0 236Q240 214 480 240V320H0Z" fill="#C2506A"/>
<path d="M40 262Q120 250 150 270Q100 282 40 262Z" fill="url(#volcano-lava)" opacity="0.8"/>
<path d="M340 272Q400 256 450 268Q410 286 340 272Z" fill="url(#volcano-lava)" opacity="0.8"/>
{stage(i, None, None, "#FFD36A")}
{props(OBSIDIAN)}
{motif(scatter("ember", LOW), "#FF7A3A", 0.35)}"""


def underwater():
    i = "underwater"
    return [gradient(f"{i}-sky", [(0, "#7AF0F0", 1), (0.14, "#3FC8E0", 1), (0.3, "#2A86D8", 1)]),
            fall(i, "#2A6AC0", "#0E1E5C"), floor(i, "#FFE8B0", "#5AA8C8"),
            gradient("underwater-beam", [(0, "#FFFFFF", 0.45), (1, "#FFFFFF", 0)])], f"""
<g fill="url(#underwater-beam)"><path d="M90 0H130L200 280H120Z"/><path d="M220 0H250L300 260H250Z"/><path d="M340 0H390L420 280H340Z"/></g>
<path d="M0 200Q60 170 120 196Q170 150 230 190Q300 160 360 196Q420 170 480 190V300H0Z" fill="#5AB8E0" opacity="0.7"/>
<g fill="#3AA0C8" opacity="0.7">
<path d="M40 250Q30 200 46 160Q52 200 56 250Z"/><path d="M60 250Q70 210 62 180Q80 210 74 250Z"/>
<path d="M410 250Q400 190 418 150Q424 200 428 250Z"/><path d="M430 250Q444 210 436 170Q454 210 446 250Z"/></g>
<g fill="#F27AA0" opacity="0.75"><circle cx="120" cy="236" r="14"/><circle cx="134" cy="226" r="10"/><circle cx="360" cy="232" r="12"/></g>
<g opacity="0.55"><circle cx="300" cy="120" r="14" fill="#2A6AC0"/><path d="M300 100V92M300 140V148M280 120H272M320 120H328" stroke="#2A6AC0" stroke-width="5"/></g>
<g fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.6"><circle cx="70" cy="120" r="6"/><circle cx="84" cy="96" r="4"/><circle cx="64" cy="70" r="3"/>
<circle cx="400" cy="90" r="5"/><circle cx="412" cy="66" r="3"/><circle cx="200" cy="140" r="4"/></g>
<path d="M0 238Q240 220 480 240V320H0Z" fill="#E8D8A8"/>
{stage(i, None, None, "#FFFFFF")}
{props(CORAL)}
{motif(scatter("bubble", LOW), "#7AF0F0", 0.3)}"""


def sklep():
    i = "sklep"
    return [gradient(f"{i}-sky", [(0, "#1E1450", 1), (0.15, "#4A2A8A", 1), (0.3, "#8A5AB8", 1)]),
            fall(i, "#4A2A6A", "#1A0E36"), floor(i, "#9A7AB8", "#4A2A6A"), radial("sklep-moon", "#FFF4C8", 1)], f"""
{sparkles(STARS, 0.6)}
<circle cx="120" cy="110" r="110" fill="url(#sklep-moon)" opacity="0.6"/>
<circle cx="120" cy="110" r="40" fill="#FFF4D8"/>
<circle cx="136" cy="100" r="34" fill="#4A2A8A" opacity="0.18"/>
<path d="M180 250V150Q240 96 300 150V250Z" fill="#7A5AA8"/>
<path d="M200 250V160Q240 122 280 160V250Z" fill="#2A1A50"/>
<path d="M226 250V190Q240 176 254 190V250Z" fill="#FFB03A" opacity="0.6"/>
<path d="M230 128L240 100L250 128Z" fill="#7A5AA8"/><path d="M236 110H244M240 102V122" stroke="#9A7AC8" stroke-width="4"/>
<g fill="#6A4A98"><path d="M40 250V200Q40 186 54 186Q68 186 68 200V250Z"/><path d="M90 250V212Q90 202 100 202Q110 202 110 212V250Z"/>
<path d="M380 250V206Q380 194 392 194Q404 194 404 206V250Z"/><path d="M420 250V196Q420 182 436 182Q452 182 452 196V250Z"/></g>
<g fill="none" stroke="#3A2470" stroke-width="6"><path d="M350 250Q356 180 330 140M340 176L310 160M346 200L372 180"/></g>
<path d="M0 236Q240 222 480 240V320H0Z" fill="#6A4A8A"/>
{stage(i, None, None, "#FFB03A")}
{props(LANTERN, (30, 266), (450, 266), 1.0)}
<g><ellipse cx="70" cy="300" rx="16" ry="12" fill="#FF8A24"/><ellipse cx="410" cy="300" rx="18" ry="13" fill="#FF8A24"/>
<path d="M68 288L72 282M408 287L412 280" stroke="#47C01F" stroke-width="4"/>
<g fill="#FFE469"><path d="M62 298L66 294L70 298Z"/><path d="M72 298L76 294L80 298Z"/><path d="M402 298L406 294L410 298Z"/><path d="M412 298L416 294L420 298Z"/></g></g>
{motif(scatter("bat", LOW), "#8A5AB8", 0.3)}"""


def rocks():
    i = "rocks"
    return [gradient(f"{i}-sky", [(0, "#6AA8F0", 1), (0.15, "#A8D0F8", 1), (0.3, "#FFE0E8", 1)]),
            fall(i, "#8A7AA8", "#2A2050"), floor(i, "#E8D0C0", "#9A8AB0")], f"""
<use href="#cloud-warm" transform="translate(90 96) scale(0.6)" opacity="0.85"/>
<use href="#cloud-warm" transform="translate(390 70) scale(0.5)" opacity="0.8"/>
<path d="M0 220L60 120L110 170L170 80L230 170L290 110L350 180L410 100L480 180V300H0Z" fill="#B8B4E0" opacity="0.75"/>
<path d="M170 80L190 112L176 108L160 120Z M410 100L428 130L414 126L398 136Z" fill="#FFFFFF" opacity="0.8"/>
<g fill="#9A8EC8"><path d="M200 160H280L270 150H210Z"/><rect x="216" y="160" width="48" height="26"/><path d="M204 186H276L266 176H214Z"/>
<rect x="222" y="186" width="36" height="22"/><path d="M236 150L240 132L244 150Z"/></g>
<path d="M0 230Q80 200 150 226L200 210L260 228L340 206Q410 200 480 228V320H0Z" fill="#A898C0"/>
<g fill="#FFB8D8" opacity="0.85"><circle cx="50" cy="190" r="22"/><circle cx="80" cy="180" r="18"/><circle cx="30" cy="172" r="14"/>
<circle cx="430" cy="184" r="20"/><circle cx="454" cy="172" r="14"/></g>
<path d="M60 250V196M440 250V192" stroke="#8A6A7A" stroke-width="6"/>
<g fill="#FFD0E4" opacity="0.9"><ellipse cx="120" cy="140" rx="4" ry="2.4" transform="rotate(30 120 140)"/>
<ellipse cx="300" cy="90" rx="4" ry="2.4" transform="rotate(-20 300 90)"/><ellipse cx="360" cy="150" rx="4" ry="2.4" transform="rotate(40 360 150)"/></g>
{stage(i, None, None, "#FFFFFF")}
{props(STONE_LANTERN)}
{motif(scatter("petal", LOW), "#FFB8D8", 0.3)}"""


def ice():
    i = "ice"
    return [gradient(f"{i}-sky", [(0, "#2A3A8A", 1), (0.14, "#5A8AD8", 1), (0.3, "#C8F0FF", 1)]),
            fall(i, "#7AB0E0", "#142A6A"), floor(i, "#FFFFFF", "#9AD0F0"),
            gradient("ice-aurora", [(0, "#7AF0C0", 0), (0.5, "#7AF0C0", 0.6), (1, "#C87AF0", 0)], vertical=False)], f"""
{sparkles(STARS, 0.7)}
<path d="M-20 70Q120 20 240 80Q360 130 500 60V110Q360 170 240 120Q120 70-20 120Z" fill="url(#ice-aurora)"/>
<path d="M0 230L70 130L120 180L190 100L250 170L320 90L390 170L440 130L480 170V300H0Z" fill="#D8F0FF" opacity="0.85"/>
<path d="M190 100L214 136L196 130L180 140Z M320 90L346 128L328 122L310 134Z M70 130L90 160L76 156L62 164Z" fill="#FFFFFF"/>
<g fill="#A8E0F8" opacity="0.9"><path d="M40 250L52 196L64 250Z"/><path d="M60 250L74 212L86 250Z"/>
<path d="M400 250L414 190L428 250Z"/><path d="M424 250L436 214L448 250Z"/></g>
<path d="M0 236Q240 220 480 240V320H0Z" fill="#E8F8FF"/>
{stage(i, None, None, "#FFFFFF")}
{props(CRYSTALS)}
{motif(scatter("flake", LOW), "#C8F0FF", 0.3)}"""


def mechanic():
    i = "mechanic"
    return [gradient(f"{i}-sky", [(0, "#1E2A5C", 1), (0.15, "#2A5A8A", 1), (0.3, "#5AB0C8", 1)]),
            fall(i, "#3A5A8A", "#101A40"), floor(i, "#C8E0F0", "#5A7AA8"), radial("mechanic-spark", "#94FCF2", 1)], f"""
<g fill="#3A6A9A" opacity="0.7"><use href="#gear-shape" transform="translate(90 120) scale(1.4)"/>
<use href="#gear-shape" transform="translate(400 90) scale(1.0)"/><use href="#gear-shape" transform="translate(340 170) scale(0.7)"/></g>
<path d="M0 60H140Q160 60 160 80V180M480 40H360Q340 40 340 60V120" fill="none" stroke="#4A7AAA" stroke-width="14" opacity="0.8"/>
<g opacity="0.95">
<path d="M60 250L72 150H96L108 250Z" fill="#6A8AB8"/><circle cx="84" cy="142" r="16" fill="#A8D8F0"/>
<path d="M372 250L384 150H408L420 250Z" fill="#6A8AB8"/><circle cx="396" cy="142" r="16" fill="#A8D8F0"/>
{''.join(f'<rect x="{x - 14}" y="{y}" width="28" height="6" rx="3" fill="#C8A070"/>' for x in (84, 396) for y in (170, 186, 202, 218))}
</g>
<circle cx="84" cy="142" r="40" fill="url(#mechanic-spark)"/><circle cx="396" cy="142" r="40" fill="url(#mechanic-spark)"/>
<path d="M100 134L160 116L150 100L230 84" fill="none" stroke="#EBFFFE" stroke-width="4" opacity="0.8"/>
<path d="M380 134L320 120L330 104L250 84" fill="none" stroke="#EBFFFE" stroke-width="4" opacity="0.8"/>
<circle cx="240" cy="84" r="30" fill="url(#mechanic-spark)"/>
<path d="M0 236H480V320H0Z" fill="#6A8AB0"/>
<path d="M0 236H480V244H0Z" fill="#8AAAD0"/>
{''.join(f'<circle cx="{x}" cy="240" r="3" fill="#4A6A90"/>' for x in range(20, 480, 40))}
{stage(i, None, None, "#94FCF2")}
{motif(scatter("gear-shape", LOW), "#3A6A9A", 0.3)}"""


MOTIFS = {
    "dice-dot": '<g id="dice-dot"><rect x="-22" y="-22" width="44" height="44" rx="10"/></g>',
    "ember": '<g id="ember"><path d="M0-24Q10-8 8 6Q4 18 0 18Q-4 18-8 6Q-10-8 0-24Z"/></g>',
    "bubble": '<g id="bubble"><circle r="20" fill="none" stroke-width="4" stroke="currentColor"/><circle r="20"/></g>',
    "bat": '<g id="bat"><path d="M0-4Q-10-16-30-10Q-22-4-24 6Q-14 0-8 8Q-4 2 0 6Q4 2 8 8Q14 0 24 6Q22-4 30-10Q10-16 0-4Z"/></g>',
    "petal": '<g id="petal"><ellipse rx="22" ry="12" transform="rotate(30)"/></g>',
    "flake": '<g id="flake"><path d="M-3-26H3V26H-3Z M-3-26H3V26H-3Z" transform="rotate(0)"/><path d="M-3-26H3V26H-3Z" transform="rotate(60)"/>'
             '<path d="M-3-26H3V26H-3Z" transform="rotate(120)"/></g>',
    "gear-shape": '<g id="gear-shape"><path d="M-6-30H6L8-22L16-18L23-23L31-15L26-8L30 0L26 8L31 15L23 23L16 18L8 22L6 30H-6L-8 22L-16 18L-23 23'
                  'L-31 15L-26 8L-30 0L-26-8L-31-15L-23-23L-16-18L-8-22ZM-10 0A10 10 0 1 0 10 0A10 10 0 1 0-10 0Z" fill-rule="evenodd"/></g>',
}

SCENES = {
    "Scenery_Arena": arena,
    "Scenery_Canyon": canyon,
    "Scenery_Volcano": volcano,
    "Scenery_Underwater": underwater,
    "Scenery_Sklep": sklep,
    "Scenery_Rocks": rocks,
    "Scenery_Ice": ice,
    "Scenery_Mechanic": mechanic,
}

# The hub's sky, behind every screen that is not a battle: the look's own, at the sceneries' half scale.
HUB = """<rect x="0" y="0" width="720" height="1440" fill="url(#sky)"/>
<use href="#sparkle" transform="translate(473 571) scale(0.45)" opacity="0.98"/>
<use href="#sparkle" transform="translate(486 465) scale(0.43)" opacity="0.9"/>
<use href="#sparkle" transform="translate(199 555) scale(0.43)" opacity="0.91"/>
<use href="#sparkle" transform="translate(200 374) scale(0.41)" opacity="0.79"/>
<use href="#sparkle" transform="translate(561 557) scale(0.56)" opacity="0.91"/>
<use href="#sparkle" transform="translate(619 451) scale(0.59)" opacity="0.91"/>
<use href="#sparkle" transform="translate(640 516) scale(0.31)" opacity="0.75"/>
<use href="#sparkle" transform="translate(551 366) scale(0.27)" opacity="0.8"/>
<use href="#sparkle" transform="translate(257 503) scale(0.26)" opacity="0.87"/>
<use href="#sparkle" transform="translate(461 501) scale(0.54)" opacity="0.88"/>
<use href="#sparkle" transform="translate(665 425) scale(0.42)" opacity="0.92"/>
<use href="#sparkle" transform="translate(478 517) scale(0.35)" opacity="1"/>
<use href="#sparkle" transform="translate(95 531) scale(0.34)" opacity="0.94"/>
<use href="#sparkle" transform="translate(535 423) scale(0.26)" opacity="0.89"/>
<use href="#sparkle" transform="translate(120 452) scale(0.29)" opacity="0.82"/>
<use href="#sparkle" transform="translate(78 595) scale(0.26)" opacity="0.92"/>
<use href="#sparkle" transform="translate(228 403) scale(0.57)" opacity="0.76"/>
<use href="#sparkle" transform="translate(394 600) scale(0.5)" opacity="0.85"/>
<circle cx="360" cy="770" r="340" fill="url(#glow-amber)" opacity="0.55"/>
<g transform="translate(360 770) rotate(4) scale(7)" opacity="0.07">
<use href="#rays" fill="#FFFFFF"/>
</g>
<circle cx="360" cy="770" r="190" fill="url(#glow-white)" opacity="0.55"/>
<use href="#cloud-warm" transform="translate(10 580) scale(0.9)" opacity="0.3"/>
<use href="#cloud-warm" transform="translate(700 560) scale(-0.9 0.9)" opacity="0.3"/>
<use href="#isle-castle" transform="translate(98 722) scale(1.02)"/>
<use href="#isle-grove" transform="translate(626 690) scale(0.92)"/>
<use href="#cloud-warm" transform="translate(694 770) scale(0.5)"/>
<use href="#cloud-warm" transform="translate(22 792) scale(-0.55 0.55)"/>
<use href="#cloud-warm" transform="translate(40 860) scale(1.5)"/>
<use href="#cloud-warm" transform="translate(690 850) scale(-1.5 1.5)"/>
<use href="#cloud-warm" transform="translate(230 900) scale(-1.3 1.3)"/>
<use href="#cloud-warm" transform="translate(510 905) scale(1.3)"/>
<use href="#cloud-warm" transform="translate(90 960) scale(-1.9 1.9)"/>
<use href="#cloud-warm" transform="translate(640 965) scale(1.9)"/>
<use href="#cloud-warm" transform="translate(360 990) scale(2)"/>
<rect x="0" y="980" width="720" height="460" fill="url(#haze)"/>
<use href="#cloud-cool" transform="translate(30 1090) scale(1.8)"/>
<use href="#cloud-cool" transform="translate(700 1085) scale(-1.8 1.8)"/>
<use href="#cloud-cool" transform="translate(200 1150) scale(-2 2)"/>
<use href="#cloud-cool" transform="translate(540 1155) scale(2)"/>
<rect x="0" y="1120" width="720" height="320" fill="url(#haze-low)"/>"""

PAINTS = dict(MOTIFS)
PAINTS["above-stage"] = '<clipPath id="above-stage"><rect width="480" height="250"/></clipPath>'


def sprites(library):
    out = []
    for name, draw in SCENES.items():
        paints, body = draw()
        for markup in paints:
            ident = markup.split('id="', 1)[1].split('"', 1)[0]
            library.add(ident, markup)
        ident = name.split("_", 1)[1].lower()
        body = f'{base(ident)}\n<g transform="translate(0 -{LIFT})">{body}</g>'
        out.append((f"Illustrations/Backgrounds/{name}", body, BOX, SIZE))
    out.append(("Illustrations/Backgrounds/Hub", f'<g transform="scale({480 / 720:.6f})">{HUB}</g>', BOX, SIZE))
    return out
