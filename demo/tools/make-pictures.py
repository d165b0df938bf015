#!/usr/bin/python3
"""Draws the demo panel's footer pictures and the maker's logo.

Run from anywhere: writes into demo/panel/pictures/. Needs Debian's
python3-pil and fonts-dejavu-core. Everything is drawn at four times the
final size and scaled down, so edges stay sharp but smooth; the footer
pictures are opaque because GIF knows only all-or-nothing transparency.
"""

import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

PICTURES = Path(__file__).resolve().parent.parent / "panel" / "pictures"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_PLAIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

SCALE = 4
NAVY = (29, 59, 92)
STEEL = (47, 102, 144)
RED = (192, 45, 38)
WHITE = (255, 255, 255)
TILE_TOP = (246, 248, 250)
TILE_BOTTOM = (200, 209, 219)
TILE_EDGE = (138, 151, 165)

# Icons are drawn on a canvas of 0..100 units; u() turns units into pixels.
CANVAS = 96 * SCALE


def u(value):
    return value * CANVAS / 100.0


def pts(points):
    return [(u(x), u(y)) for x, y in points]


def tile():
    """The button face: a soft vertical gradient with a darker lower edge."""
    image = Image.new("RGB", (CANVAS, CANVAS))
    draw = ImageDraw.Draw(image)
    for y in range(CANVAS):
        t = y / (CANVAS - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(TILE_TOP, TILE_BOTTOM))
        draw.line([(0, y), (CANVAS, y)], fill=colour)
    draw.rectangle([0, CANVAS - u(2.5), CANVAS, CANVAS], fill=TILE_EDGE)
    return image, draw


def arrow(draw, direction):
    # Shaft and head as one polygon, pointing right; mirrored for left.
    shape = [(18, 42), (52, 42), (52, 24), (82, 50), (52, 76), (52, 58), (18, 58)]
    if direction < 0:
        shape = [(100 - x, y) for x, y in shape]
    draw.polygon(pts(shape), fill=NAVY)


def draw_back(draw):
    arrow(draw, -1)


def draw_forward(draw):
    arrow(draw, 1)


def octagon(cx, cy, r):
    return [
        (cx + r * math.cos(math.radians(22.5 + 45 * k)), cy + r * math.sin(math.radians(22.5 + 45 * k)))
        for k in range(8)
    ]


def draw_stop(draw):
    draw.polygon(pts(octagon(50, 50, 36)), fill=RED)
    draw.polygon(pts(octagon(50, 50, 31)), outline=WHITE, width=round(u(2.5)))
    draw.rectangle(pts([(38, 38), (62, 62)]), fill=WHITE)


def draw_refresh(draw):
    cx, cy, r, w = 50, 52, 25, 10
    box = pts([(cx - r - w / 2, cy - r - w / 2), (cx + r + w / 2, cy + r + w / 2)])
    # Arc from the arrow's tail round to its head, clockwise, open at the top right.
    draw.arc(box, start=-30, end=250, fill=NAVY, width=round(u(w)))
    # Arrow head at the arc's end (250 degrees), pointing along the clockwise tangent.
    end = math.radians(250)
    px, py = cx + r * math.cos(end), cy + r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)  # clockwise tangent, y pointing down
    nx, ny = math.cos(end), math.sin(end)
    head = [
        (px + tx * 17, py + ty * 17),
        (px + nx * 14 - tx * 3, py + ny * 14 - ty * 3),
        (px - nx * 14 - tx * 3, py - ny * 14 - ty * 3),
    ]
    draw.polygon(pts(head), fill=NAVY)


def draw_home(draw):
    draw.polygon(pts([(50, 16), (86, 48), (76, 48), (50, 25), (24, 48), (14, 48)]), fill=NAVY)
    draw.rectangle(pts([(66, 20), (74, 36)]), fill=NAVY)
    draw.polygon(pts([(26, 50), (50, 29), (74, 50), (74, 82), (26, 82)]), fill=NAVY)
    draw.rectangle(pts([(43, 58), (57, 82)]), fill=TILE_TOP)


def draw_index(draw):
    for row in range(4):
        y = 24 + row * 17
        draw.rectangle(pts([(18, y), (28, y + 10)]), fill=STEEL)
        draw.rectangle(pts([(34, y + 1.5), (82, y + 8.5)]), fill=NAVY)


def draw_print(draw):
    draw.rectangle(pts([(30, 14), (70, 40)]), fill=WHITE, outline=NAVY, width=round(u(4)))
    draw.rounded_rectangle(pts([(12, 36), (88, 70)]), radius=u(7), fill=NAVY)
    draw.ellipse(pts([(74, 44), (80, 50)]), fill=(120, 220, 120))
    draw.rectangle(pts([(28, 58), (72, 88)]), fill=WHITE, outline=NAVY, width=round(u(4)))
    for y in (68, 76):
        draw.line(pts([(36, y), (64, y)]), fill=STEEL, width=round(u(3)))


def draw_documents(draw):
    page = [(24, 12), (62, 12), (78, 28), (78, 88), (24, 88)]
    draw.polygon(pts(page), fill=WHITE)
    draw.line(pts(page + [page[0]]), fill=NAVY, width=round(u(4.5)), joint="curve")
    draw.polygon(pts([(62, 12), (62, 28), (78, 28)]), fill=NAVY)
    for k, y in enumerate((40, 50, 60, 70)):
        draw.line(pts([(33, y), (69 if k < 3 else 56, y)]), fill=STEEL, width=round(u(4)))


def draw_help(draw):
    draw.ellipse(pts([(14, 14), (86, 86)]), fill=NAVY)
    font = ImageFont.truetype(FONT_BOLD, round(u(54)))
    draw.text((u(50), u(52)), "?", font=font, fill=WHITE, anchor="mm")


def draw_settings(draw):
    cx, cy, teeth = 50, 50, 8
    outline = []
    for k in range(teeth * 4):
        angle = 2 * math.pi * k / (teeth * 4) - math.pi / (teeth * 4)
        radius = 38 if k % 4 in (1, 2) else 28
        outline.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    draw.polygon(pts(outline), fill=NAVY)
    draw.ellipse(pts([(cx - 12, cy - 12), (cx + 12, cy + 12)]), fill=TILE_TOP)


def draw_exit(draw):
    # Door frame, open door leaf, and an arrow leaving through the opening.
    draw.line(pts([(52, 30), (52, 14), (14, 14), (14, 86), (52, 86), (52, 70)]), fill=NAVY, width=round(u(6)), joint="curve")
    draw.polygon(pts([(18, 16), (40, 21), (40, 79), (18, 84)]), fill=STEEL)
    draw.polygon(pts([(44, 43), (68, 43), (68, 30), (90, 50), (68, 70), (68, 57), (44, 57)]), fill=RED)


FOOTER_ICONS = {
    "F_Home.gif": draw_home,
    "F_Index.gif": draw_index,
    "F_Print.gif": draw_print,
    "F_Documents.gif": draw_documents,
    "F_Back.gif": draw_back,
    "F_Forward.gif": draw_forward,
    "F_Stop.gif": draw_stop,
    "F_Refresh.gif": draw_refresh,
    "F_Help.gif": draw_help,
    "F_Settings.gif": draw_settings,
}

# Exit picture per screen width: footer 108, 81 and 63 pixels high.
EXIT_SIZES = {"1280": 96, "1024": 72, "800": 56}


def save_gif(image, size, path):
    small = image.resize((size, size), Image.LANCZOS)
    small.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(path)


def icon(draw_function):
    image, draw = tile()
    draw_function(draw)
    return image


def make_logo(path):
    width, height = 300 * SCALE, 80 * SCALE
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    s = SCALE
    # Emblem: a navy plate with a white ring cut by a rising bar.
    draw.rounded_rectangle([8 * s, 8 * s, 72 * s, 72 * s], radius=10 * s, fill=NAVY)
    draw.ellipse([20 * s, 20 * s, 60 * s, 60 * s], outline=WHITE, width=8 * s)
    draw.polygon([(36 * s, 64 * s), (46 * s, 64 * s), (62 * s, 16 * s), (52 * s, 16 * s)], fill=NAVY)
    draw.polygon([(39 * s, 60 * s), (45 * s, 60 * s), (59 * s, 20 * s), (53 * s, 20 * s)], fill=(224, 138, 30))
    big = ImageFont.truetype(FONT_BOLD, 36 * s)
    small = ImageFont.truetype(FONT_PLAIN, 13 * s)
    draw.text((84 * s, 43 * s), "ORLENAU", font=big, fill=NAVY, anchor="ls")
    x = 86 * s
    for letter in "MASCHINENBAU":
        draw.text((x, 64 * s), letter, font=small, fill=STEEL, anchor="ls")
        x += draw.textlength(letter, font=small) + 4.2 * s
    premultiplied = image.convert("RGBa").resize((300, 80), Image.LANCZOS)
    premultiplied.convert("RGBA").save(path, optimize=True)


def main():
    footer = PICTURES / "Footer"
    standard = PICTURES / "Standard"
    header = PICTURES / "Header"
    for folder in (footer, standard, header):
        folder.mkdir(parents=True, exist_ok=True)
    for name, draw_function in FOOTER_ICONS.items():
        save_gif(icon(draw_function), 96, footer / name)
    exit_image = icon(draw_exit)
    for width, size in EXIT_SIZES.items():
        save_gif(exit_image, size, standard / f"F_Exit_{width}.gif")
    make_logo(header / "logo.png")


if __name__ == "__main__":
    main()
