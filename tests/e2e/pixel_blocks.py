"""pixel_blocks.py IMAGE X Y WIDTH HEIGHT

Looks at a rectangle of a screenshot (X, Y, WIDTH, HEIGHT even) as 2 x 2
blocks of device pixels and prints three counts:
  split  - blocks whose four pixels are not all the same colour;
  sharp  - blocks in which two pixels differ by more than half the full range
           in some colour channel;
  detail - blocks of the half-size picture (one pixel per 2 x 2 block) that
           are split.
A picture enlarged twice without smoothing has split 0 and, if it has any
detail, detail above 0. Enlarged with smoothing it has no sharp block either,
since neighbours then differ by at most half of what their source pixels did;
text drawn at the device resolution has many sharp blocks.
"""
import subprocess
import sys

image, x, y, width, height = sys.argv[1], *map(int, sys.argv[2:6])
raw = subprocess.run(["convert", image, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                     check=True, capture_output=True).stdout
if len(raw) != width * height * 3:
    sys.exit(f"the rectangle {width}x{height}+{x}+{y} is not inside {image}")


def pixel(px, py):
    at = (py * width + px) * 3
    return raw[at:at + 3]


def blocks(get, w, h):
    for by in range(0, h - 1, 2):
        for bx in range(0, w - 1, 2):
            yield get(bx, by), get(bx + 1, by), get(bx, by + 1), get(bx + 1, by + 1)


def is_sharp(block):
    return any(max(p[c] for p in block) - min(p[c] for p in block) > 128 for c in range(3))


split = sum(1 for block in blocks(pixel, width, height) if len(set(block)) > 1)
sharp = sum(1 for block in blocks(pixel, width, height) if is_sharp(block))
detail = sum(1 for block in blocks(lambda hx, hy: pixel(2 * hx, 2 * hy), width // 2, height // 2)
             if len(set(block)) > 1)
print(split, sharp, detail)
