"""Drawing primitives for the catalogue's exploded views and overviews.

Parts are drawn in a simple oblique projection: round parts as upright or
lying cylinders with elliptic faces, block parts as boxes whose depth runs
up and to the right. Colours and line widths come from catalogue.css, so
the drawings only name classes and the gradients defined here.
"""

import math
from html import escape

ELLIPSE = 0.32  # height of a round face relative to its width
DEPTH_X, DEPTH_Y = 0.55, -0.38  # screen offset of one unit of depth

GRADIENTS = {
    # name: (direction, [(offset, colour), ...]); "h" shades across, "v" top to bottom
    "metal": ("h", [(0, "#8f99a3"), (0.3, "#f3f5f7"), (0.62, "#cfd6dc"), (1, "#76808a")]),
    "metal-v": ("v", [(0, "#8f99a3"), (0.3, "#f3f5f7"), (0.62, "#cfd6dc"), (1, "#76808a")]),
    "chrome-v": ("v", [(0, "#a9b1b9"), (0.25, "#ffffff"), (0.45, "#dfe5ea"), (1, "#87919b")]),
    "rubber-v": ("v", [(0, "#1f2327"), (0.35, "#5b636b"), (1, "#181b1e")]),
    "chrome": ("h", [(0, "#a9b1b9"), (0.25, "#ffffff"), (0.45, "#dfe5ea"), (1, "#87919b")]),
    "bronze": ("h", [(0, "#8a6a3a"), (0.3, "#e8c98f"), (0.65, "#c49a55"), (1, "#7a5a2c")]),
    "rubber": ("h", [(0, "#1f2327"), (0.35, "#5b636b"), (1, "#181b1e")]),
    "paint": ("h", [(0, "#3f6186"), (0.35, "#7ea3c8"), (0.7, "#4d749c"), (1, "#2d4d70")]),
    "paint-v": ("v", [(0, "#3f6186"), (0.35, "#7ea3c8"), (0.7, "#4d749c"), (1, "#2d4d70")]),
    "body": ("h", [(0, "#b9c1c8"), (0.35, "#eef1f3"), (0.7, "#d3d9de"), (1, "#a6afb8")]),
    "body-v": ("v", [(0, "#b9c1c8"), (0.35, "#eef1f3"), (0.7, "#d3d9de"), (1, "#a6afb8")]),
    "hole": ("h", [(0, "#2a323a"), (0.6, "#6b7680"), (1, "#3b444d")]),
    "glass": ("v", [(0, "#e9f4ff"), (1, "#a9c4dc")]),
}

# Fill of the visible end face of a round part, per finish.
FACE = {
    "metal": "#eef1f4",
    "chrome": "#f6f8fa",
    "bronze": "#e3c48c",
    "rubber": "#4a5057",
    "paint": "#8db0d2",
    "body": "#f3f5f7",
}

# Face fills of boxes: (front, top, side) per finish.
BOX_FACES = {
    "metal": ("#d7dde2", "#f0f3f5", "#aab3bc"),
    "paint": ("#4d749c", "#7ea3c8", "#34557a"),
    "body": ("#dfe4e8", "#f3f5f7", "#b9c2ca"),
    "dark": ("#4a535c", "#6c7680", "#353c43"),
}


def num(value):
    """Coordinates with at most one decimal, no trailing zeros."""
    text = f"{value:.1f}"
    return text[:-2] if text.endswith(".0") else text


def points(coords):
    return " ".join(f"{num(x)},{num(y)}" for x, y in coords)


class Drawing:
    def __init__(self, width, height, label, drawing_number=None, ellipse=ELLIPSE, top=0):
        self.ellipse_ratio = ellipse
        self.top = top
        self.width = width
        self.height = height
        self.label = label
        self.drawing_number = drawing_number
        self.items = []
        self.callouts = []

    # Basic shapes -------------------------------------------------------

    def add(self, markup):
        self.items.append(markup)

    def polygon(self, coords, fill, cls="part"):
        self.add(f'<polygon class="{cls}" points="{points(coords)}" fill="{fill}"/>')

    def path(self, d, fill="none", cls="part"):
        self.add(f'<path class="{cls}" d="{d}" fill="{fill}"/>')

    def ellipse(self, cx, cy, rx, ry, fill, cls="part"):
        self.add(
            f'<ellipse class="{cls}" cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="{fill}"/>'
        )

    def rect(self, x, y, w, h, fill, cls="part", radius=0):
        corner = f' rx="{num(radius)}"' if radius else ""
        self.add(
            f'<rect class="{cls}" x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{corner} fill="{fill}"/>'
        )

    def line(self, x1, y1, x2, y2, cls="thin"):
        self.add(f'<line class="{cls}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"/>')

    def text(self, x, y, content, cls="note", anchor="start"):
        self.add(f'<text class="{cls}" x="{num(x)}" y="{num(y)}" text-anchor="{anchor}">{escape(content)}</text>')

    def centre_line(self, x1, y1, x2, y2):
        self.line(x1, y1, x2, y2, cls="axis")

    # Machine parts ------------------------------------------------------

    def vcyl(self, cx, top, rx, height, fill="metal", hole=0.0):
        """Upright cylinder whose top face centre is (cx, top); hole is the bore radius."""
        ry = rx * self.ellipse_ratio
        bottom = top + height
        self.path(
            f"M{num(cx - rx)},{num(top)} L{num(cx - rx)},{num(bottom)} "
            f"A{num(rx)},{num(ry)} 0 0 0 {num(cx + rx)},{num(bottom)} L{num(cx + rx)},{num(top)} Z",
            fill=f"url(#{fill})",
        )
        self.ellipse(cx, top, rx, ry, FACE[fill])
        if hole:
            self.ellipse(cx, top, hole, hole * self.ellipse_ratio, "url(#hole)")

    def hcyl(self, left, cy, length, r, fill="metal", hole=0.0):
        """Lying cylinder along x; its left end face is visible."""
        e = r * self.ellipse_ratio
        right = left + length
        self.path(
            f"M{num(left)},{num(cy - r)} L{num(right)},{num(cy - r)} "
            f"A{num(e)},{num(r)} 0 0 1 {num(right)},{num(cy + r)} L{num(left)},{num(cy + r)} Z",
            fill=f"url(#{fill}-v)",
        )
        self.ellipse(left, cy, e, r, FACE[fill])
        if hole:
            self.ellipse(left, cy, hole * self.ellipse_ratio, hole, "url(#hole)")

    def box(self, x, y, w, h, depth, finish="metal"):
        """Box with its front face at (x, y, w, h); depth recedes up and right."""
        front, top, side = BOX_FACES[finish]
        dx, dy = depth * DEPTH_X, depth * DEPTH_Y
        self.polygon([(x, y), (x + w, y), (x + w + dx, y + dy), (x + dx, y + dy)], top)
        self.polygon([(x + w, y), (x + w + dx, y + dy), (x + w + dx, y + h + dy), (x + w, y + h)], side)
        self.rect(x, y, w, h, front)

    def hexagon(self, cx, top, width, height, fill="metal"):
        """Hexagon nut or screw head seen from the side: three visible flats."""
        half = width / 2
        ry = half * self.ellipse_ratio
        self.path(
            f"M{num(cx - half)},{num(top)} L{num(cx - half)},{num(top + height)} "
            f"L{num(cx - half / 2)},{num(top + height + ry)} L{num(cx + half / 2)},{num(top + height + ry)} "
            f"L{num(cx + half)},{num(top + height)} L{num(cx + half)},{num(top)} Z",
            fill=f"url(#{fill})",
        )
        self.polygon(
            [
                (cx - half, top),
                (cx - half / 2, top - ry),
                (cx + half / 2, top - ry),
                (cx + half, top),
                (cx + half / 2, top + ry),
                (cx - half / 2, top + ry),
            ],
            "#eef1f4",
        )
        for x in (cx - half / 2, cx + half / 2):
            self.line(x, top + ry, x, top + height + ry)

    def screw(self, cx, top, length, d):
        """Upright socket head screw, head on top; d is the thread diameter."""
        shank_top = top + d * 0.9
        self.rect(cx - d / 2, shank_top, d, length, "url(#metal)")
        for k in range(int(length * 0.45 / (d * 0.3))):
            y = shank_top + length - k * d * 0.3 - 2
            if y < shank_top + length * 0.5:
                break
            self.line(cx - d / 2, y, cx + d / 2, y - d * 0.12, cls="fine")
        self.vcyl(cx, top, d * 0.78, d * 0.9)
        self.ellipse(cx, top, d * 0.3, d * 0.3 * self.ellipse_ratio, "url(#hole)")

    def spring(self, cx, top, length, r, turns):
        step = length / turns
        d = [f"M{num(cx - r)},{num(top)}"]
        for k in range(turns):
            y = top + k * step
            d.append(f"L{num(cx + r)},{num(y + step / 2)} L{num(cx - r)},{num(y + step)}")
        self.path(" ".join(d), cls="wire")

    def oring(self, cx, cy, rx):
        """O-ring: a dark cord with a highlight; the stylesheet gives the cord's width."""
        ry = rx * self.ellipse_ratio
        self.ellipse(cx, cy, rx, ry, "none", cls="oring")
        self.ellipse(cx, cy, rx, ry, "none", cls="oring-hi")

    # Callouts -----------------------------------------------------------

    def balloon(self, number, bx, by, tx, ty, href=None, cls="balloon"):
        """Position balloon at (bx, by) with a leader to (tx, ty); links to the table row."""
        self.callouts.append((number, bx, by, tx, ty, href or f"#pos-{number}", cls))

    def _callout_markup(self):
        out = []
        for number, bx, by, tx, ty, href, cls in self.callouts:
            dist = math.hypot(tx - bx, ty - by) or 1
            sx, sy = bx + (tx - bx) * 17 / dist, by + (ty - by) * 17 / dist
            out.append(
                f'<a class="{cls}" href="{escape(href)}" aria-label="{escape(str(number))}">'
                f'<line x1="{num(sx)}" y1="{num(sy)}" x2="{num(tx)}" y2="{num(ty)}"/>'
                f'<circle class="tip" cx="{num(tx)}" cy="{num(ty)}" r="2.2"/>'
                f'<circle cx="{num(bx)}" cy="{num(by)}" r="17"/>'
                f'<text x="{num(bx)}" y="{num(by + 6.3)}">{escape(str(number))}</text></a>'
            )
        return out

    # Output -------------------------------------------------------------

    def svg(self, element_id="drawing"):
        defs = []
        for name, (direction, stops) in GRADIENTS.items():
            x2, y2 = ("1", "0") if direction == "h" else ("0", "1")
            stop_markup = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
            defs.append(f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">{stop_markup}</linearGradient>')
        frame = []
        if self.drawing_number:
            frame.append(
                f'<text class="titleblock" x="{self.width - 12}" y="{self.top + self.height - 12}" '
                f'text-anchor="end">{escape(self.drawing_number)}</text>'
            )
        body = "\n".join(self.items + self._callout_markup() + frame)
        return (
            f'<svg id="{element_id}" class="drawing" viewBox="0 {self.top} {self.width} {self.height}" '
            f'role="img" aria-label="{escape(self.label)}">\n'
            f"<defs>{''.join(defs)}</defs>\n{body}\n</svg>"
        )
