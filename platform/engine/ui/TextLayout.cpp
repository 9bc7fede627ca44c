/*
 * Turns styled characters into positioned glyph quads. Shape cuts the text at newlines; for each
 * paragraph ShapeParagraph produces glyphs and per-character advances, and BreakParagraph cuts
 * lines from those advances. Glyphs refer to characters, not lines, so wrapping needs no second
 * shaping. Placement comes last, because alignment depends on the size of the whole block.
 */
#include "platform/engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/core/Utf8.h"
#include "platform/engine/ui/LineBreakRules.h"

namespace wl {

namespace {
int SizeOf(const TextLayout::Request& r, int i) {
    int s = r.characters[static_cast<size_t>(i)].size;
    return s > 0 ? s : r.fontSize;
}
}  // namespace

// Shapes one run of equal size at a time, since the shaper takes a single size per call. The
// advance array must already have an entry for each character up to end, as it is added to by
// index.
void TextLayout::ShapeParagraph(const Request& r, int begin, int end,
                                std::vector<Placed>& glyphs, std::vector<float>& advance) {
    float pen = 0;
    std::u32string run;
    for (int runBegin = begin; runBegin < end;) {
        int size = SizeOf(r, runBegin);
        int runEnd = runBegin;
        run.clear();
        while (runEnd < end && SizeOf(r, runEnd) == size)
            run.push_back(r.characters[static_cast<size_t>(runEnd++)].code);
        int lastChar = -1;
        float charPen = 0;
        run_.clear();
        shaping_.Shape(run, r.font, size, run_);
        for (const auto& g : run_) {
            // Clusters count from the start of the run, so runBegin turns them into indices in the
            // whole text.
            int c = runBegin + static_cast<int>(g.cluster);
            if (c != lastChar) charPen = pen;
            lastChar = c;
            // The offset is relative to the character's own pen, so it holds on any line. If a
            // character's first glyph advances by 6, its second is stored at 6.
            glyphs.push_back({g, c, pen - charPen});
            // Advances add up because a character may have several glyphs; one that gets no glyph
            // of its own keeps 0.
            advance[static_cast<size_t>(c)] += g.advance;
            pen += g.advance;
        }
        runBegin = runEnd;
    }
}

void TextLayout::BreakParagraph(const Request& r, int begin, int end,
                                const std::vector<float>& advance, std::vector<Line>& lines) {
    const float maxWidth = r.width > 0 ? r.width : std::numeric_limits<float>::infinity();
    auto code = [&](int i) { return r.characters[static_cast<size_t>(i)].code; };
    int lineStart = begin;
    // The body runs at least once, so an empty paragraph still yields a line and blank lines keep
    // their height.
    do {
        float width = 0;
        int lastBreak = -1;
        int breakAt = end;
        for (int i = lineStart; i < end; ++i) {
            if (i > lineStart && LineBreakRules::CanBreakBetween(code(i - 1), code(i)))
                lastBreak = i;
            // A space cannot trigger a wrap; it may run past the width instead.
            float a = advance[static_cast<size_t>(i)];
            // A hair of tolerance: text measured to fit exactly must not wrap.
            if (!LineBreakRules::IsSpace(code(i)) && i > lineStart &&
                width + a > maxWidth + 0.01f) {
                // Without a permitted break the line is cut before the character that overflows:
                // with advances of 10 and a width of 25, the third character starts the next line.
                // As i is past lineStart, each line takes at least one character and the loop
                // ends.
                breakAt = lastBreak > lineStart ? lastBreak : i;
                break;
            }
            width += a;
        }
        Line line;
        line.begin = lineStart;
        line.end = breakAt;
        // Trailing spaces stay in the line's range but not in its width, so they do not shift
        // centred or right-aligned text.
        int visibleEnd = breakAt;
        while (visibleEnd > lineStart && LineBreakRules::IsSpace(code(visibleEnd - 1))) --visibleEnd;
        for (int i = lineStart; i < visibleEnd; ++i) line.width += advance[static_cast<size_t>(i)];
        lines.push_back(line);
        lineStart = breakAt;
        // Spaces skipped after a wrap belong to no line, and their lineOf entry in Shape stays -1.
        if (breakAt < end)
            while (lineStart < end && LineBreakRules::IsSpace(code(lineStart))) ++lineStart;
    } while (lineStart < end);
}

TextLayout::Layout TextLayout::Shape(const Request& r) {
    Layout out;
    const int n = static_cast<int>(r.characters.size());
    std::vector<float> advance(static_cast<size_t>(n), 0);
    std::vector<Placed> glyphs;
    int begin = 0;
    // Going one past the last character flushes the final paragraph. Empty text therefore gives
    // one line, and a closing newline adds an empty one.
    for (int i = 0; i <= n; ++i) {
        if (i < n && r.characters[static_cast<size_t>(i)].code != U'\n') continue;
        ShapeParagraph(r, begin, i, glyphs, advance);
        BreakParagraph(r, begin, i, advance, out.lines);
        begin = i + 1;
    }

    // Where each character's pen starts inside its own line, and which line holds it.
    std::vector<float> penInLine(static_cast<size_t>(n), 0);
    std::vector<int> lineOf(static_cast<size_t>(n), -1);
    float top = 0;
    for (size_t li = 0; li < out.lines.size(); ++li) {
        Line& line = out.lines[li];
        int size = r.fontSize;
        if (line.end > line.begin) {
            // Starting from the line's first character rather than fontSize lets a line of only
            // small text be lower; an empty line uses fontSize.
            size = SizeOf(r, line.begin);
            for (int i = line.begin; i < line.end; ++i) size = std::max(size, SizeOf(r, i));
        }
        TextShaping::Metrics m = shaping_.MetricsOf(r.font, size);
        line.height = m.lineHeight * r.lineSpacing;
        line.baseline = std::round(m.ascender);
        line.top = top;
        top += line.height;
        float pen = 0;
        for (int i = line.begin; i < line.end; ++i) {
            penInLine[static_cast<size_t>(i)] = pen;
            lineOf[static_cast<size_t>(i)] = static_cast<int>(li);
            pen += advance[static_cast<size_t>(i)];
        }
        out.width = std::max(out.width, line.width);
    }
    out.height = top;

    const int anchor = static_cast<int>(r.alignment);
    // Values run in rows of three: 5 gives column 2 and row 1, so all the spare width and half the
    // spare height go before the text.
    const int column = anchor % 3, row = anchor / 3;
    const float boxWidth = r.width > 0 ? r.width : out.width;
    // Without a box height the block is its own box and the vertical offset is 0. Text taller than
    // its box gets a negative one when centred: 100 in 80 starts at -10.
    const float boxHeight = r.height > 0 ? r.height : out.height;
    const float blockTop = std::round((boxHeight - out.height) * static_cast<float>(row) / 2);
    for (Line& line : out.lines) {
        line.x = std::round((boxWidth - line.width) * static_cast<float>(column) / 2);
        line.top = std::round(line.top + blockTop);
    }

    const float page = static_cast<float>(shaping_.pageSize());
    for (const Placed& p : glyphs) {
        int li = lineOf[static_cast<size_t>(p.character)];
        if (li < 0) continue;  // a space swallowed by a wrap
        const TextShaping::Glyph& g = p.glyph;
        // A glyph without width has nothing to draw, and the page test guards the divisions below.
        if (g.width == 0 || page <= 0) continue;
        const Line& line = out.lines[static_cast<size_t>(li)];
        const size_t ci = static_cast<size_t>(p.character);
        Quad q;
        q.page = g.page;
        q.u0 = static_cast<float>(g.x) / page;
        q.v0 = static_cast<float>(g.y) / page;
        q.u1 = static_cast<float>(g.x + g.width) / page;
        q.v1 = static_cast<float>(g.y + g.height) / page;
        // The pen is rounded once, after summing its fractional parts, so rounding errors do not
        // build up along a line. Vertically, y grows downwards, hence the subtractions from the
        // baseline.
        q.rect = {std::round(line.x + penInLine[ci] + p.x + g.offsetX) + static_cast<float>(g.left),
                  line.top + line.baseline - std::round(g.offsetY) - static_cast<float>(g.top),
                  static_cast<float>(g.width), static_cast<float>(g.height)};
        q.color = r.characters[ci].color;
        q.character = p.character;
        out.quads.push_back(q);
    }
    return out;
}

std::vector<TextLayout::Character> TextLayout::FromUtf8(std::string_view text, Color color) {
    std::vector<Character> out;
    // A size of 0 makes SizeOf fall back to the request's font size.
    for (size_t i = 0; i < text.size();) out.push_back({Utf8::Next(text, i), color, 0});
    return out;
}

}  // namespace wl
