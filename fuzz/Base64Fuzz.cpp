// Base64 text from outside: decoding never crashes, and what it accepts encodes back to the
// same text; any bytes encode to text that decodes back to them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<uint8_t> bytes;
    if (wl::Base64::Decode(text, bytes) && wl::Base64::Encode(bytes) != text) std::abort();
    std::vector<uint8_t> back;
    std::string encoded = wl::Base64::Encode(std::span<const uint8_t>(data, size));
    if (!wl::Base64::Decode(encoded, back) || back.size() != size ||
        (size && !std::equal(back.begin(), back.end(), data)))
        std::abort();
    return 0;
}
