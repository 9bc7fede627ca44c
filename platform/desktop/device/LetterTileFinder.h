#pragma once
#include <cstdint>
#include <vector>

#include "platform/services/RgbaImage.h"

namespace wl {

// Finds letter toys (coloured tiles, one letter each) on a table in a camera picture and cuts
// each one out as a small black-on-white picture of its letter, upright, ready to be read as a
// single character. Tiles laid edge to edge are told apart by the row's length.
class LetterTileFinder {
public:
    struct Tile {
        // The tile's box in the picture's pixels (x right, y down), around its turned square.
        float x = 0, y = 0, w = 0, h = 0;
        // Looked for in a gap of a row rather than seen: its reading must be sure to count.
        bool probed = false;
        // The letter: grey, 0 where the letter is, 255 elsewhere, with a white margin.
        int glyphWidth = 0, glyphHeight = 0;
        std::vector<uint8_t> glyph;
    };

    std::vector<Tile> Find(const RgbaImage& picture) const;
};

}  // namespace wl
