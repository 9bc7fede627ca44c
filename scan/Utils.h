#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "scan/OcrResult.h"

namespace wl {

// Turns the alphabet detector's items into one word: left to right, without special,
// misshapen or doubled items.
class Utils {
public:
    // Sorts and verifies `infos` in place and joins the texts that remain; `pos` receives their
    // mean centre. Empty infos: empty text, pos untouched.
    static std::string GetResult(std::vector<OcrResult>& infos, Vector2& pos);
    // 1, -1 or 0 as a's horizontal centre lies right of, left of or level with b's.
    static int SortList(const OcrResult& a, const OcrResult& b);
    static void Verify(std::vector<OcrResult>& infos);
    static float distance(float x1, float y1, float x2, float y2);
};

}  // namespace wl
