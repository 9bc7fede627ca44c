/*
 * Compares a tapped name with the one expected letter and steps forward only on a match.
 */
#include "scenes/OrderedLetters.h"

namespace wl {

bool OrderedLetters::Tap(const std::string& word, int& letIndex, const std::string& name) {
    // Keeps the index into word within range.
    if (letIndex < 0 || Done(word, letIndex)) return false;
    if (name != std::string(1, word[static_cast<size_t>(letIndex)])) return false;
    ++letIndex;
    return true;
}

}  // namespace wl
