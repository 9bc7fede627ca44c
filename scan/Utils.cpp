#include "scan/Utils.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Log.h"

namespace wl {

namespace {

bool IsSpecial(const OcrResult& r) {
    return r.text.find('@') != std::string::npos || r.text.find('_') != std::string::npos;
}

void RemoveAt(std::vector<OcrResult>& v, size_t i) { v.erase(v.begin() + static_cast<long>(i)); }

// A special item ("@", "_") stands for the whole picture: the leftmost one is kept alone.
bool KeepFirstSpecial(std::vector<OcrResult>& infos) {
    if (std::none_of(infos.begin(), infos.end(), IsSpecial)) return false;
    for (size_t i = infos.size(); i-- > 0;) {
        if (!IsSpecial(infos[i])) RemoveAt(infos, i);
    }
    infos.resize(1);
    return true;
}

// Items far wider or narrower than the average are not letters. The reference ratio is taken
// before anything is removed.
void RemoveMisshapen(std::vector<OcrResult>& infos) {
    float sumW = 0, sumH = 0;
    for (const OcrResult& r : infos) {
        sumW += r.w;
        sumH += r.h;
    }
    const float n = static_cast<float>(infos.size());
    const float ratio = (sumW / n) / (sumH / n);
    for (size_t i = infos.size(); i-- > 0;) {
        const float own = infos[i].w / infos[i].h;
        if (std::isnan(own) || own >= ratio * 1.5f || own <= ratio / 1.5f) RemoveAt(infos, i);
    }
}

// The same letter seen twice at one place: the more confident detection stays. Pass i looks
// at the item then at index i against those before it; passes go on over a shrunken list.
void RemoveDoubles(std::vector<OcrResult>& infos) {
    for (size_t i = infos.size() - 1; i >= 1; --i) {
        if (i >= infos.size()) continue;
        size_t at = i;  // A's index, which falls as items before it go
        for (size_t j = i; j-- > 0;) {
            const OcrResult& a = infos[at];
            const OcrResult& b = infos[j];
            if (Utils::distance(a.x, a.y, b.x, b.y) >= (a.w + b.w) * 0.25f || a.text != b.text) {
                continue;
            }
            if (a.confidence > b.confidence) {
                RemoveAt(infos, j);
                --at;
                continue;
            }
            RemoveAt(infos, at);
            break;
        }
    }
}

}  // namespace

int Utils::SortList(const OcrResult& a, const OcrResult& b) {
    const float ca = a.x + a.w * 0.5f;
    const float cb = b.x + b.w * 0.5f;
    if (ca > cb) return 1;
    if (ca < cb) return -1;
    return 0;
}

void Utils::Verify(std::vector<OcrResult>& infos) {
    if (KeepFirstSpecial(infos)) return;
    if (infos.size() <= 1) return;
    RemoveMisshapen(infos);
    if (infos.size() >= 2) RemoveDoubles(infos);
}

std::string Utils::GetResult(std::vector<OcrResult>& infos, Vector2& pos) {
    if (infos.empty()) return {};
    std::sort(infos.begin(), infos.end(),
              [](const OcrResult& a, const OcrResult& b) { return SortList(a, b) < 0; });
    Log::Info("GetResult: ");
    Verify(infos);
    std::string word;
    pos = {0, 0};
    for (const OcrResult& r : infos) {
        word += r.text;
        pos = pos + Vector2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    const float n = static_cast<float>(infos.size());
    pos = {pos.x / n, pos.y / n};
    Log::Info("OnLetterDetectorCompleted: {0}", word);
    return word;
}

float Utils::distance(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace wl
