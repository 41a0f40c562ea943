#!/usr/bin/env python3
"""Draws the program's two icon images as raw icon DIBs (header, colour table,
colour bits, transparency mask), the form an RT_ICON resource holds, and writes the
resource block that puts them into the exe.

    tools/make_icons.py resources/icons

writes app_icon.dib (32 x 32, 256 colours), tray_icon.dib (32 x 32, 16 colours) and
icons.rc.inc, the icon images and groups resources/app.rc includes. Each group's
directory is made from the images written beside it, so a redrawn icon brings its own
sizes along. The output is committed; run this again only to change the pictures."""

import math
import struct
import sys
from pathlib import Path

SIZE = 32

# The standard 16-colour palette (index: (r, g, b)).
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def ball(x, y):
    """Distance of a pixel centre from the centre of the round body, in pixels."""
    return math.hypot(x + 0.5 - 16, y + 0.5 - 17)


def draw_tray():
    """A round yellow body with a dark rim, a white shine and two eyes: index per pixel, None = clear."""
    pixels = [[None] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            d = ball(x, y)
            if d <= 12.5:
                pixels[y][x] = 0 if d > 11.2 else 11  # black rim, yellow body
    for x, y in [(11, 14), (12, 14), (11, 15), (12, 15), (19, 14), (20, 14), (19, 15), (20, 15)]:
        pixels[y][x] = 0
    for x, y in [(9, 10), (10, 9), (10, 10), (11, 9)]:
        pixels[y][x] = 15
    for x in range(13, 19):
        pixels[20][x] = 1  # a small red mouth
    return pixels


def draw_app():
    """The same figure in 256 colours with a soft orange gradient."""
    palette = [(0, 0, 0)] * 256
    for i in range(200):
        t = i / 199
        palette[i] = (255, int(230 - 120 * t), int(80 - 70 * t))
    palette[250] = (40, 24, 8)
    palette[251] = (255, 255, 255)
    palette[252] = (170, 20, 20)
    pixels = [[None] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            d = ball(x, y)
            if d <= 13.0:
                if d > 11.8:
                    pixels[y][x] = 250
                else:
                    shade = math.hypot(x + 0.5 - 11, y + 0.5 - 11) / 20
                    pixels[y][x] = min(199, int(shade * 199))
    for x, y in [(11, 14), (12, 14), (11, 15), (12, 15), (19, 14), (20, 14), (19, 15), (20, 15)]:
        pixels[y][x] = 250
    for x, y in [(9, 9), (10, 9), (9, 10), (10, 10), (11, 9)]:
        pixels[y][x] = 251
    for x in range(13, 19):
        pixels[21][x] = 252
    return palette, pixels


def icon_dib(pixels, palette, bits):
    # A pixel the mask makes transparent is black: drawn with its mask, an icon XORs its
    # colour onto the background there, and any other colour shows the background inverted.
    clear = palette.index((0, 0, 0))
    row_bytes = (SIZE * bits + 31) // 32 * 4
    mask_row_bytes = (SIZE + 31) // 32 * 4
    colour = bytearray()
    mask = bytearray()
    for y in reversed(range(SIZE)):  # bottom-up rows
        row = bytearray(row_bytes)
        mrow = bytearray(mask_row_bytes)
        for x in range(SIZE):
            index = pixels[y][x]
            if index is None:
                mrow[x // 8] |= 0x80 >> (x % 8)
                index = clear
            if bits == 8:
                row[x] = index
            else:
                row[x // 2] |= index << (4 if x % 2 == 0 else 0)
        colour += row
        mask += mrow
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, bits, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + table + bytes(colour) + bytes(mask)


def directory_entry(dib, image_id, last):
    """The group directory's lines for one image, read from the image's own header."""
    _, width, height2, planes, bits = struct.unpack_from("<IiiHH", dib)
    height = height2 // 2  # the header counts the colour bits and the mask
    colours = 0 if bits >= 8 else 1 << bits  # 0 stands for 256 colours or more
    assert 0 < width <= 256 and 0 < height <= 256, (width, height)
    return (f"    0x{(height % 256) << 8 | width % 256:04X}, 0x{colours:04X},  "
            f"/* width {width}, height {height}; {colours or '256 or more'} colours; reserved */\n"
            f"    {planes}, {bits}, {len(dib)}L, {image_id}{'' if last else ','}  "
            f"/* planes, bits per pixel, image bytes, image id */\n")


def icon_block(groups):
    """The .rc text of the icon images and groups: (comment, language, group name,
    [(file name, image id, dib), ...]) each. Types go by number (3 icon image, 14 icon
    group): windres would take RT_ICON and its kin for string names."""
    text = "/* Written by tools/make_icons.py with the images beside it; do not edit. */\n"
    for comment, language, group, images in groups:
        text += f"\n/* {comment} */\nLANGUAGE {language}\n"
        for name, image_id, _ in images:
            text += f'{image_id} 3 "icons/{name}"\n'
        text += f"{group} 14\nBEGIN\n    0, 1, {len(images)},  /* reserved, type icon, image count */\n"
        for i, (_, image_id, dib) in enumerate(images):
            text += directory_entry(dib, image_id, i == len(images) - 1)
        text += "END\n"
    return text


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "resources/icons")
    out.mkdir(parents=True, exist_ok=True)
    palette, app = draw_app()
    app_dib = icon_dib(app, palette, 8)
    tray_dib = icon_dib(draw_tray(), VGA16, 4)
    (out / "app_icon.dib").write_bytes(app_dib)
    (out / "tray_icon.dib").write_bytes(tray_dib)
    groups = [
        ("The application icon.", "LANG_NEUTRAL, SUBLANG_NEUTRAL", "IDI_APPLICATION_ICON",
         [("app_icon.dib", 30001, app_dib)]),
        ("The notification icon.", "LANG_JAPANESE, SUBLANG_DEFAULT", "IDI_TRAY_ICON",
         [("tray_icon.dib", 1, tray_dib)]),
    ]
    (out / "icons.rc.inc").write_text(icon_block(groups), encoding="ascii", newline="\n")


if __name__ == "__main__":
    main()
