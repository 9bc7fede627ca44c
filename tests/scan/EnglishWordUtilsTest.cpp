/*
 * Checks how the spelling word list gets from a CSV file, local or downloaded, into memory, and
 * what lookups answer with a list, without one and with spell checking off. Most tests build a
 * scene object holding the server and word components, then tick the engine until the log shows
 * that loading has finished or failed, and only then ask for words. With no list every word is
 * accepted and the caller's translation stays as it was. The last test covers the separate
 * built-in vocabulary.
 */
#include "scan/EnglishWordUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "scan/Vocabulary.h"
#include "tests/support/ContentSceneFixture.h"
#include "tests/support/LogCapture.h"

namespace wl {
namespace {

// One header line and three words, which is why the loader reports 3 rows and 2 columns. The
// "pemmican" row is needed for the loader's self-test to log true.
const char* kList = "\"word\",\"translation\"\n\"apple\",苹果\n\"cat\",猫\n\"pemmican\",干肉饼\n";

class EnglishWordUtilsTest : public test::ContentSceneFixture {
protected:
    void SetUp() override {
        test::ContentSceneFixture::SetUp();
        EnglishWordUtils::Register(Registry::Instance());
    }
    // Returns null when the object could not be built, so callers assert on it before use.
    EnglishWordUtils* StartWords() {
        GameObject* go = Build({{{"type", "ResourceServer"}}, {{"type", "EnglishWordUtils"}}});
        return go ? go->GetComponent<EnglishWordUtils>() : nullptr;
    }
    // The self-test's line is the loader's last.
    bool WaitLoaded(test::LogCapture& log) {
        // The text stops before the result, so the wait ends whether the self-test logs true or
        // false.
        return TickUntil([&] { return log.Count(LogLevel::Info, "isValid(pemmican  = ") > 0; });
    }
};

TEST_F(EnglishWordUtilsTest, PresentFileLoadsOnAWorkerAndAnswersLookups) {
    test::TempDir::Put(data_ / "EnWords.csv", kList);
    // The capture must exist before the component starts, or lines logged during loading would be
    // missed.
    test::LogCapture log;
    EnglishWordUtils* words = StartWords();
    ASSERT_NE(words, nullptr);
    ASSERT_TRUE(WaitLoaded(log));
    EXPECT_TRUE(words->isReady());
    EXPECT_EQ(log.Count(LogLevel::Info, "EnglishWordUtils::文件存在，直接加载"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "EnglishWordUtils: Word Rows = 3, Columns = 2"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "EnglishWordUtils:isValid(pemmican  = true)"), 1);

    // A marker value: a hit overwrites it with the translation, a miss must leave it alone.
    std::string translate = "unchanged";
    // The file holds "apple" in lower case, so this hit shows that lookups ignore case, while the
    // log keeps the word as asked.
    EXPECT_TRUE(words->isValid("APPLE", translate));
    EXPECT_EQ(translate, "苹果");
    EXPECT_EQ(log.Count(LogLevel::Info, "EnglishWordUtils:isValid(APPLE  = true)"), 1);

    translate = "unchanged";
    EXPECT_FALSE(words->isValid("dog", translate));
    EXPECT_EQ(translate, "unchanged");
    EXPECT_EQ(log.Count(LogLevel::Info, "EnglishWordUtils:isValid(dog  = false)"), 1);
    // The quotes belong to the stored key, not to the word asked for.
    EXPECT_FALSE(words->isValid("\"cat\"", translate));
}

TEST_F(EnglishWordUtilsTest, MissingFileIsDownloadedOnceThenLoaded) {
    test::TempDir::Put(served_ / "EnWords.csv", kList);
    test::LogCapture log;
    EnglishWordUtils* words = StartWords();
    ASSERT_NE(words, nullptr);
    ASSERT_TRUE(WaitLoaded(log));
    EXPECT_EQ(log.Count(LogLevel::Info, "EnglishWordUtils::文件不存在，从服务器下载"), 1);
    // The download is stored unaltered under the same name in the data directory, where the test
    // above finds its list without a server.
    EXPECT_EQ(test::TempDir::Get(data_ / "EnWords.csv"), kList);
    std::string translate;
    EXPECT_TRUE(words->isValid("cat", translate));
    EXPECT_EQ(translate, "猫");
}

TEST_F(EnglishWordUtilsTest, FailedDownloadOrUnreadableFileAcceptsEveryWord) {
    struct Case {
        const char* label;
        bool directoryInPlace;  // the data directory holds a directory of that name
    };
    for (const Case& c : {Case{"server has no list", false}, Case{"unreadable file", true}}) {
        SCOPED_TRACE(c.label);
        // A directory under the file's name exists but cannot be read as a list. Nothing in the
        // loop removes it, so this case comes last.
        if (c.directoryInPlace) std::filesystem::create_directories(data_ / "EnWords.csv");
        test::LogCapture log;
        EnglishWordUtils* words = StartWords();
        ASSERT_NE(words, nullptr);
        Frames(120);
        ASSERT_TRUE(TickUntil([&] {
            // Without a list there is no self-test line to wait for; the error naming the file
            // marks the end of the attempt.
            return log.Count(LogLevel::Error, "EnWords.csv") > 0;
        }));
        EXPECT_FALSE(words->isReady());
        std::string translate = "unchanged";
        EXPECT_TRUE(words->isValid("anything", translate));
        EXPECT_EQ(translate, "unchanged");
        EXPECT_EQ(log.Count(LogLevel::Info, "EnglishWordUtils:isValid(anything  = true)"), 1);
        // The next pass builds its own component, so the engine is cleared first and the old
        // pointer is not used beyond this point.
        Engine::Instance().Reset();
    }
}

TEST_F(EnglishWordUtilsTest, SpellCheckOffAcceptsEveryWordBeforeLoading) {
    Global::bSpellCheck = false;
    // A bare object with no scene and no load: the switch alone decides. The log line closes its
    // bracket before the equals sign, unlike that of a real lookup.
    EnglishWordUtils words;
    test::LogCapture log;
    std::string translate = "unchanged";
    EXPECT_TRUE(words.isValid("zzz", translate));
    EXPECT_EQ(translate, "unchanged");
    EXPECT_EQ(log.Count(LogLevel::Info, "EnglishWordUtils:isValid(zzz) = true"), 1);
}

TEST(Vocabulary, FindsExactUpperCaseWordsOnly) {
    EXPECT_TRUE(Vocabulary::Find("ANT"));
    EXPECT_TRUE(Vocabulary::Find("STARFISH"));
    EXPECT_TRUE(Vocabulary::Find("BOX"));
    EXPECT_FALSE(Vocabulary::Find("ant"));
    // "X" ends "BOX" but is no entry itself, so only whole words match.
    EXPECT_FALSE(Vocabulary::Find("X"));
    EXPECT_FALSE(Vocabulary::Find(""));
    // Pins the order of the table as well as its content; the index counts from zero.
    EXPECT_EQ(Vocabulary::kWords[23], "BOX");
}

}  // namespace
}  // namespace wl
