/*
 * Tests the settings store on a real temporary directory, mostly by writing through one store and
 * reading through a second, so that the file is checked and not just memory. Each change is
 * written at once; Save tells whether the settings are on disk and tries again after a failed
 * write. A failed write leaves the new value readable in memory, and a file that can't be
 * understood is moved aside before the store starts empty.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "platform/desktop/device/FileSettingsStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

using test::LogCapture;
using test::TempDir;

class FileSettingsStoreTest : public ::testing::Test {
protected:
    std::string File() const { return dir_ / FileSettingsStore::kFileName; }
    std::string Damaged() const { return File() + FileSettingsStore::kDamagedSuffix; }
    TempDir dir_;
};

TEST_F(FileSettingsStoreTest, FreshDirectoryGivesAbsentValuesWithoutWarning) {
    LogCapture log;
    FileSettingsStore store(dir_.Path());
    EXPECT_EQ(store.GetInt("LANGUAGE_KEY", -1), -1);
    EXPECT_EQ(store.GetString("SYSTEM_MESSAGE", "No error message!"), "No error message!");
    EXPECT_FALSE(store.HasKey("LANGUAGE_KEY"));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);
}

TEST_F(FileSettingsStoreTest, ValuesSurviveReopening) {
    {
        FileSettingsStore store(dir_.Path());
        store.SetInt("LANGUAGE_KEY", 1);
        // Both ends of the 32-bit range must come back exactly; one step beyond either end counts
        // as damage in a later test.
        store.SetInt("MIN", INT32_MIN);
        store.SetInt("MAX", INT32_MAX);
        // Quotes, a line break and non-ASCII text have to get through the JSON escaping unchanged.
        store.SetString("STORY_TITLE_KEY", "小猫 \"cat\"\n");
        store.SetString("EMPTY", "");
        store.SetInt("GONE", 5);
        store.DeleteKey("GONE");
        EXPECT_TRUE(store.Save());
    }  // no explicit flush needed: every change is on disk already
    FileSettingsStore again(dir_.Path());
    EXPECT_EQ(again.GetInt("LANGUAGE_KEY", -1), 1);
    EXPECT_EQ(again.GetInt("MIN", 0), INT32_MIN);
    EXPECT_EQ(again.GetInt("MAX", 0), INT32_MAX);
    EXPECT_EQ(again.GetString("STORY_TITLE_KEY", ""), "小猫 \"cat\"\n");
    EXPECT_TRUE(again.HasKey("EMPTY"));
    EXPECT_EQ(again.GetString("EMPTY", "absent"), "");
    EXPECT_FALSE(again.HasKey("GONE"));
}

TEST_F(FileSettingsStoreTest, KeyReadWithTheOtherTypeIsAbsent) {
    {
        FileSettingsStore store(dir_.Path());
        store.SetInt("N", 7);
        store.SetString("T", "7");
        // A key has one type at a time: setting the text removes the number, so after reopening
        // GetInt falls back to its default.
        store.SetInt("SWITCHED", 3);
        store.SetString("SWITCHED", "now text");
    }
    FileSettingsStore store(dir_.Path());
    EXPECT_EQ(store.GetString("N", "absent"), "absent");
    EXPECT_EQ(store.GetInt("T", -1), -1);
    EXPECT_EQ(store.GetInt("SWITCHED", -1), -1);
    EXPECT_EQ(store.GetString("SWITCHED", ""), "now text");
}

TEST_F(FileSettingsStoreTest, DamagedFileIsSetAsideAndStoreStartsEmpty) {
    // Besides torn or foreign bytes, valid JSON of the wrong shape counts as damage: a wrong value
    // type, a fraction, an unknown section, or a number one past the int range, such as
    // 2147483648, which must not wrap round.
    const std::string cases[] = {
        "",
        "{\"int\": {\"LANGUAGE_KEY\": 1",  // torn in the middle of a write
        "garbage \x01\xff",
        std::string(100, '\0'),
        "[1, 2]",
        "\"text\"",
        "{\"int\": [1]}",
        "{\"int\": {\"LANGUAGE_KEY\": \"1\"}}",
        "{\"int\": {\"LANGUAGE_KEY\": 1.5}}",
        "{\"int\": {\"LANGUAGE_KEY\": 2147483648}}",
        "{\"int\": {\"LANGUAGE_KEY\": -2147483649}}",
        "{\"text\": {\"STORY_NAME_KEY\": 3}}",
        "{\"ints\": {}}",
    };
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes);
        // Overwrites the good file that the previous case's SetInt left behind, so each case
        // starts from its own bytes.
        TempDir::Put(File(), bytes);
        LogCapture log;
        FileSettingsStore store(dir_.Path());
        EXPECT_EQ(log.Count(LogLevel::Warning, "Settings file damaged, starting from defaults: "),
                  1);
        EXPECT_FALSE(store.HasKey("LANGUAGE_KEY"));
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_EQ(TempDir::Get(Damaged()), bytes);  // the latest damaged file replaces older ones

        store.SetInt("LANGUAGE_KEY", 0);
        // A second store reads the value from disk, which shows that the damaged file no longer
        // stands in the way of writing.
        EXPECT_EQ(FileSettingsStore(dir_.Path()).GetInt("LANGUAGE_KEY", -1), 0);
    }
    EXPECT_EQ(dir_.Entries(), (std::set<std::string>{"settings.json", "settings.json.damaged"}));
}

TEST_F(FileSettingsStoreTest, FailedWriteIsReportedAndRetriedBySave) {
    FileSettingsStore store(dir_.Path());
    store.SetInt("LANGUAGE_KEY", 0);
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());  // something else sits where the file goes

    LogCapture log;
    // SetInt itself returns nothing about the failure; it shows in the log and in what Save
    // returns.
    store.SetInt("LANGUAGE_KEY", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_GE(log.Count(LogLevel::Warning, "Settings file could not be written"), 1);
    EXPECT_EQ(store.GetInt("LANGUAGE_KEY", -1), 1);  // the value is kept in memory

    std::filesystem::remove(File());
    // No value has changed since the failure, so Save must remember that the last write is still
    // owed.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(FileSettingsStore(dir_.Path()).GetInt("LANGUAGE_KEY", -1), 1);
}

TEST_F(FileSettingsStoreTest, WriteCutShortKeepsTheOldFile) {
    FileSettingsStore store(dir_.Path());
    store.SetString("STORY_NAME_KEY", "apple");
    {
        // The 8192 characters can't fit in 1024 bytes, so this write breaks off partway. The limit
        // ends with the block, before the store is reopened.
        test::FileSizeLimit limit(1024);
        store.SetString("STORY_TITLE_KEY", std::string(8192, 't'));
        EXPECT_FALSE(store.Save());
    }
    FileSettingsStore reopened(dir_.Path());
    EXPECT_EQ(reopened.GetString("STORY_NAME_KEY", ""), "apple");
    EXPECT_FALSE(reopened.HasKey("STORY_TITLE_KEY"));
    // The old file is whole, and the broken write leaves no partial file beside it.
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"settings.json"});
}

TEST_F(FileSettingsStoreTest, MissingDirectoryMakesEveryWriteFail) {
    std::string gone = dir_ / "removed";
    std::filesystem::create_directory(gone);
    FileSettingsStore store(gone);
    // The directory goes after the store has opened on it, and the store doesn't make it again:
    // the write fails while the value stays in memory.
    std::filesystem::remove(gone);
    store.SetInt("SHOW_PRIVACY", 0);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("SHOW_PRIVACY", 1), 0);
}

}  // namespace
}  // namespace wl
