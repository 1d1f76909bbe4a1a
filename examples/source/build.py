#!/usr/bin/env python3
"""Makes the bitmaps and levels of ../episode1 from the text files beside this one."""

import itertools
import string
import struct
from pathlib import Path
from typing import NamedTuple

SOURCE = Path(__file__).resolve().parent
EPISODE = SOURCE.parent / "episode1"

TILE_SIZE = 16
TILES_PER_ROW = 13
PALETTE_ROWS = 70  # as many as the editor shows; below a shorter bitmap the level shows through
TILE_DEPTH = 8
EMPTY = "."

SPRITE_BACKGROUND = (204, 255, 204)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

PLAYER_WORD = 255
RUN_TAG = 0xFEFE
SHORTEST_RUN = 4
PLANE_ALIGNMENT = 8

# The (row, column) step of each direction digit of the episode script.
STEPS = {"1": (-1, -1), "2": (-1, 0), "3": (-1, 1), "4": (0, 1),
         "5": (1, 1), "6": (1, 0), "7": (1, -1), "8": (0, -1)}
DEFAULT_DIRECTIONS = "2468"


class Picture(NamedTuple):
    """A block of tiles in the palette."""
    first_tile: int
    pixels: list

    def tile(self, row, column):
        """The tile at a cell of an endless repetition of the picture."""
        row %= len(self.pixels) // TILE_SIZE
        column %= len(self.pixels[0]) // TILE_SIZE
        return self.first_tile + row * TILES_PER_ROW + column


class Group(NamedTuple):
    """An automagic group: its variants, then the other tiles that it joins."""
    directions: str
    tiles: list

    @property
    def variants(self):
        return self.tiles[:2 ** len(self.directions)]


# Reading the sources

def read_sections(name):
    """Maps each [heading] of a source file to the lines under it."""
    sections = {}
    for line in (SOURCE / name).read_text().splitlines():
        if line.startswith("["):
            lines = sections[line.strip("[]")] = []
        elif line and not line.startswith(";"):
            lines.append(line)
    return sections


def read_colours():
    lines = itertools.chain(*read_sections("colours.txt").values())
    return {pixel: tuple(bytes.fromhex(rgb)) for pixel, rgb in map(str.split, lines)}


def read_pictures():
    pictures = {}
    for heading, pixels in read_sections("tiles.txt").items():
        name, first_tile = heading.split()
        pictures[name] = Picture(int(first_tile), pixels)
    return pictures


def parse_group(words):
    directions = words.pop(0)[1:] if words[0].startswith("*") else DEFAULT_DIRECTIONS
    tiles = []
    for before, word in zip([None] + words, words):
        if before == "-":
            tiles += range(tiles[-1] + 1, int(word) + 1)
        elif word != "-":
            tiles.append(int(word))
    return Group(directions, tiles)


def read_groups():
    """Takes the groups from the script, so that the levels agree with the editor."""
    script = (EPISODE / "epis1dat.txt").read_text()
    lines = [line.partition(";")[0].split() for line in script.splitlines()]
    paragraphs = [list(run) for has_words, run in itertools.groupby(lines, bool) if has_words]
    return [parse_group(words) for words in paragraphs[-1]]


# Bitmaps

def pack_row(row, depth, palette):
    if depth == 24:
        data = b"".join(bytes(reversed(colour)) for colour in row)
    elif depth == 8:
        data = bytes(map(palette.index, row))
    else:
        data = bytes(palette.index(left) << 4 | palette.index(right)
                     for left, right in zip(row[::2], row[1::2]))
    return data + bytes(-len(data) % 4)


def encode_bitmap(rows, depth):
    """An uncompressed Windows bitmap of rows of (red, green, blue)."""
    palette = [] if depth == 24 else sorted(set(itertools.chain(*rows)))
    if len(palette) > 2 ** depth:
        raise ValueError(f"{len(palette)} colours do not fit in {depth} bits")
    table = b"".join(bytes((blue, green, red, 0)) for red, green, blue in palette)
    pixels = b"".join(pack_row(row, depth, palette) for row in reversed(rows))

    file_header, info_header = struct.Struct("<2sI4xI"), struct.Struct("<IiiHH4xI8xI4x")
    offset = file_header.size + info_header.size + len(table)
    planes = 1
    return (file_header.pack(b"BM", offset + len(pixels), offset)
            + info_header.pack(info_header.size, len(rows[0]), len(rows), planes, depth,
                               len(pixels), len(palette))
            + table + pixels)


def draw_palette(pictures, colours):
    pixels = {}
    for picture in pictures.values():
        top, left = (TILE_SIZE * n for n in divmod(picture.first_tile, TILES_PER_ROW))
        for y, row in enumerate(picture.pixels, top):
            for x, pixel in enumerate(row, left):
                pixels[y, x] = pixel
    return [[colours[pixels.get((y, x), EMPTY)] for x in range(TILES_PER_ROW * TILE_SIZE)]
            for y in range(PALETTE_ROWS * TILE_SIZE)]


def draw_sprite(pixels, colours):
    """The picture on the left and its mask on the right."""
    return [[SPRITE_BACKGROUND if pixel == EMPTY else colours[pixel] for pixel in row]
            + [WHITE if pixel == EMPTY else BLACK for pixel in row]
            for row in pixels]


# Levels

def place_pictures(grid, key, pictures):
    """A block of one character shows its picture from the block's top-left cell."""
    places = {}

    def tile(row, column):
        mark = grid[row][column]
        if mark in string.ascii_uppercase:
            letter = string.ascii_uppercase.index(mark)
            return pictures["letters"].first_tile + letter
        down = places.get((row - 1, column, mark), (-1, -1))[0] + 1
        across = places.get((row, column - 1, mark), (-1, -1))[1] + 1
        places[row, column, mark] = down, across
        return pictures[key[mark]].tile(down, across)

    return [[tile(row, column) for column in range(len(grid[0]))] for row in range(len(grid))]


def join_groups(tiles, groups):
    """Gives each tile of a group the variant that fits its neighbours."""
    for row, column in itertools.product(range(1, len(tiles) - 1), range(1, len(tiles[0]) - 1)):
        group = next((group for group in groups if tiles[row][column] in group.variants), None)
        if group:
            steps = (STEPS[direction] for direction in group.directions)
            joined = (tiles[row + down][column + across] in group.tiles for down, across in steps)
            tiles[row][column] = group.variants[sum(bit << n for n, bit in enumerate(joined))]


def place_sprites(grid, links):
    words = {EMPTY: 0, "P": PLAYER_WORD} | {digit: int(digit) for digit in string.digits}
    sprites = [[words[mark] for mark in row] for row in grid]
    for link in links:
        row, column, to_row, to_column = map(int, link.split())
        offset = struct.pack("bb", to_column - column, to_row - row)
        sprites[row - 1][column - 1] = int.from_bytes(offset, "little")
    return sprites


def compress(words):
    for word, run in itertools.groupby(words):
        count = len(list(run))
        # Left plain, a word equal to the tag would read as the start of a run.
        tagged = count >= SHORTEST_RUN or word == RUN_TAG
        yield from (RUN_TAG, count, word) if tagged else [word] * count


def encode_level(tiles, sprites):
    width, height = len(tiles[0]), len(tiles)
    padding = [0] * (-width * height % PLANE_ALIGNMENT)
    planes = [[*itertools.chain(*plane), *padding] for plane in (tiles, sprites)]
    # Only the first half of the 16-word header is kept out of the run-length coding.
    plain = [width, height, len(planes), 0, 0, 0, 0, 2 * len(planes[0])]
    coded = [0] * len(plain) + planes[0] + planes[1]
    words = [*plain, *compress(coded)]
    return struct.pack(f"<I{len(words)}H", 2 * (len(plain) + len(coded)), *words)


def build_level(name, pictures, groups):
    sections = read_sections(name)
    tiles = place_pictures(sections["tiles"], dict(map(str.split, sections["key"])), pictures)
    join_groups(tiles, groups)
    return encode_level(tiles, place_sprites(sections["sprites"], sections.get("links", [])))


def main():
    colours, pictures, groups = read_colours(), read_pictures(), read_groups()
    files = {"1til0000.bmp": encode_bitmap(draw_palette(pictures, colours), TILE_DEPTH)}
    for heading, pixels in read_sections("sprites.txt").items():
        number, depth = map(int, heading.split()[1:])
        files[f"1spr{number:04}.bmp"] = encode_bitmap(draw_sprite(pixels, colours), depth)
    for level in sorted(SOURCE.glob("level??.txt")):
        files[f"{level.stem}.ck1"] = build_level(level.name, pictures, groups)
    for name, data in files.items():
        (EPISODE / name).write_bytes(data)


if __name__ == "__main__":
    main()
