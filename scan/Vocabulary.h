#pragma once
#include <array>
#include <string_view>

namespace wl {

// The built-in upper-case word list: A to Z (BOX for X), then sea animals.
class Vocabulary {
public:
    static constexpr std::array<std::string_view, 33> kWords = {
        "ANT",   "BEAR",   "CAR",      "DOG",   "ELEPHANT", "FROG",    "GIRAFFE",
        "HAT",   "ICE",    "JET",      "KEY",   "LION",     "MONKEY",  "NET",
        "OWL",   "PIG",    "QUILT",    "ROCKET", "SHEEP",   "TRAIN",   "UMBRELLA",
        "VAN",   "WHALE",  "BOX",      "YELLOW", "ZIPPER",  "HORSE",   "SHARK",
        "DOLPHIN", "FISH", "OCTOPUS",  "SEALION", "STARFISH"};

    // Exact match, letter case included.
    static bool Find(std::string_view val) {
        for (std::string_view w : kWords)
            if (w == val) return true;
        return false;
    }
};

}  // namespace wl
