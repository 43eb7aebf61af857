"""A library of SVG drawings and paints, and self-contained sprite files written from it.

Drawings live as `<defs>` children of library files (look.svg) or are added by the drawing modules. A sprite is a
body of SVG markup that refers to them by `url(#id)` and `href="#id"`; writing it copies in exactly the definitions
it needs, so every sprite file stands alone and the atlas baker never follows a reference out of it.
"""

import pathlib
import re
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r'url\(#([^)]+)\)|href="#([^"]+)"')

# Round joins and caps are part of the look: every outline in the kit is drawn with them.
ROOT_ATTRIBUTES = 'stroke-linejoin="round" stroke-linecap="round"'


class Library:
    def __init__(self, *paths):
        self.defs = {}
        for path in paths:
            self.load(pathlib.Path(path))

    def load(self, path):
        root = ET.parse(path).getroot()
        for defs in root.iter(f"{{{SVG_NS}}}defs"):
            for element in defs:
                ident = element.get("id")
                if ident is None:
                    continue
                self.defs[ident] = strip_namespace(ET.tostring(element, encoding="unicode").strip())

    def add(self, ident, markup):
        self.defs[ident] = markup.strip()

    def closure(self, markup):
        """The ids that markup needs, each after the ids it needs itself."""
        order, seen = [], set()

        def visit(text):
            for match in REFERENCE.finditer(text):
                ident = match.group(1) or match.group(2)
                if ident in seen:
                    continue
                if ident not in self.defs:
                    raise KeyError(f"unknown drawing #{ident}")
                seen.add(ident)
                visit(self.defs[ident])
                order.append(ident)

        visit(markup)
        return order

    def document(self, body, view_box, size, title=None, recolour=None):
        x, y, w, h = view_box
        width, height = size
        defs = "\n".join(self.defs[i] for i in self.closure(body))
        head = f"<title>{title}</title>\n" if title else ""
        if recolour:
            defs, body = recolour(defs), recolour(body)
        return (
            f'<svg xmlns="{SVG_NS}" width="{fmt(width)}" height="{fmt(height)}" '
            f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" {ROOT_ATTRIBUTES}>\n'
            f"{head}<defs>\n{defs}\n</defs>\n{body.strip()}\n</svg>\n"
        )

    def write(self, path, body, view_box, size, recolour=None):
        path = pathlib.Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        text = self.document(body, view_box, size, recolour=recolour)
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


def strip_namespace(text):
    """Serialised elements as they are written in the library files, without the parser's namespace prefixes."""
    return re.sub(r' xmlns(:ns0)?="[^"]*"', "", text).replace("ns0:", "").replace(" />", "/>")


def fmt(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return text if text != "-0" else "0"
