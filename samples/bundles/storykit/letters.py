"""Letter blocks: a toy cube with its capital letter raised on the front and on the top.

The letter is drawn from a 5 x 7 pixel font, each row's runs of pixels one bar, so a block
costs a few hundred triangles and reads from across the table.
"""
from storykit.geometry import Shape, box, move, turn

FONT = {
    "A": ("01110", "10001", "10001", "11111", "10001", "10001", "10001"),
    "B": ("11110", "10001", "10001", "11110", "10001", "10001", "11110"),
    "C": ("01110", "10001", "10000", "10000", "10000", "10001", "01110"),
    "D": ("11110", "10001", "10001", "10001", "10001", "10001", "11110"),
    "E": ("11111", "10000", "10000", "11110", "10000", "10000", "11111"),
    "F": ("11111", "10000", "10000", "11110", "10000", "10000", "10000"),
    "G": ("01110", "10001", "10000", "10111", "10001", "10001", "01111"),
    "H": ("10001", "10001", "10001", "11111", "10001", "10001", "10001"),
    "I": ("01110", "00100", "00100", "00100", "00100", "00100", "01110"),
    "K": ("10001", "10010", "10100", "11000", "10100", "10010", "10001"),
    "L": ("10000", "10000", "10000", "10000", "10000", "10000", "11111"),
    "M": ("10001", "11011", "10101", "10101", "10001", "10001", "10001"),
    "N": ("10001", "11001", "10101", "10011", "10001", "10001", "10001"),
    "O": ("01110", "10001", "10001", "10001", "10001", "10001", "01110"),
    "P": ("11110", "10001", "10001", "11110", "10000", "10000", "10000"),
    "R": ("11110", "10001", "10001", "11110", "10100", "10010", "10001"),
    "S": ("01111", "10000", "10000", "01110", "00001", "00001", "11110"),
    "T": ("11111", "00100", "00100", "00100", "00100", "00100", "00100"),
    "U": ("10001", "10001", "10001", "10001", "10001", "10001", "01110"),
    "W": ("10001", "10001", "10001", "10101", "10101", "11011", "10001"),
    "?": ("01110", "10001", "00001", "00110", "00100", "00000", "00100"),
}


def glyph(letter, size, relief):
    """The letter's bars on the plane z = 0 facing +z, size tall, relief thick."""
    rows = FONT[letter]
    cell = size / 7
    out = Shape()
    for r, row in enumerate(rows):
        c = 0
        while c < 5:
            if row[c] != "1":
                c += 1
                continue
            run = c
            while run < 5 and row[run] == "1":
                run += 1
            width = (run - c) * cell
            x = (c + (run - c) / 2 - 2.5) * cell
            y = (3 - r) * cell
            out = out + box(width, cell, relief).at(move(x, y, relief / 2))
            c = run
    return out


def letter_block(letter, side=0.12):
    """(block, letter) shapes of one block centred on the origin, side long."""
    block = box(side, side, side)
    face = glyph(letter, side * 0.72, side * 0.06)
    front = face.at(move(0, 0, side / 2))
    top = face.at(move(0, side / 2, 0) @ turn("x", -90))
    return block, front + top
