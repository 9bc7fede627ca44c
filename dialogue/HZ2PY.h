#pragma once
#include <string>
#include <string_view>

namespace wl {

// Chinese characters to the initial letters of their pinyin, as the reading check compares
// them: by where a character's code page 936 code falls in the GB2312 level-1 table, which is
// ordered by pinyin. Keeps no state.
class HZ2PY {
public:
    // One upper-case letter per level-1 character, '?' for any other two-byte character or a
    // character the code page lacks, other single-byte characters unchanged: 「你好A」 gives
    // 「NHA」.
    static std::string Unicode2PY(std::string_view text);
    // The same walk over text already in code page 936.
    static std::string FromCodePage936(std::string_view bytes);
    // The letter of a two-byte code, '?' outside the level-1 table.
    static char LetterOf(unsigned code);
};

}  // namespace wl
