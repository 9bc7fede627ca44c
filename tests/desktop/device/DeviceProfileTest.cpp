/*
 * Checks how a device profile is found, read and refused. Resolve takes a built-in name, looked up
 * in the profiles folder, or the path of a JSON file; FromFile takes a path only. Good profiles
 * are compared through their accessors, while for bad ones ErrorOf catches the exception and the
 * test looks for the telling parts of its message.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/desktop/device/DeviceProfile.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

using test::TempDir;

// Gives the message of a runtime_error, or a marker text when nothing was thrown, so that a call
// that wrongly succeeds fails the searches below with readable output. Other exception types pass
// through and fail the test.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(DeviceProfileTest, BuiltInsResolveByName) {
    struct Case {
        std::string name;
        int w, h;
        std::string model;
        bool tablet;  // the app's layout rule: width / height >= 0.6
    };
    // The ratios lie on both sides of 0.6: 1080 / 1920 = 0.5625, 1200 / 1920 = 0.625 and 1080 /
    // 2340 is about 0.46.
    const Case cases[] = {
        {"phone", 1080, 1920, "Pixel 7", false},
        {"pad", 1200, 1920, "Lenovo Tab P11", true},
        {"maker-phone", 1080, 2340, "HUAWEI P40", false},
    };
    const std::string dir = DeviceProfile::ProfilesDir(WORDLARK_DEFAULT_ROOT);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceProfile p = DeviceProfile::Resolve(c.name, dir);
        EXPECT_EQ(p.Name(), c.name);
        EXPECT_EQ(p.ScreenWidth(), c.w);
        EXPECT_EQ(p.ScreenHeight(), c.h);
        EXPECT_EQ(p.Model(), c.model);
        EXPECT_FALSE(p.DeviceName().empty());
        EXPECT_EQ(p.SystemLanguage(), "ChineseSimplified");
        EXPECT_EQ(
            static_cast<float>(p.ScreenWidth()) / static_cast<float>(p.ScreenHeight()) >= 0.6f,
            c.tablet);
    }
    // The names come back sorted, whatever order the cases above have.
    EXPECT_EQ(DeviceProfile::BuiltInNames(dir),
              (std::vector<std::string>{"maker-phone", "pad", "phone"}));
}

TEST(DeviceProfileTest, FileKeepsEveryKeyAndFillsDefaults) {
    TempDir dir;
    const std::string path = dir / "custom.json";
    // Device name and system language are left out: the first falls back to the model, the second
    // to English. The permissions are read through Raw, which keeps the document's other keys.
    TempDir::Put(path, R"({"screen": [2000, 1200], "model": "Test Fold",
                           "permissions": {"android.permission.CAMERA": "denied"}})");
    DeviceProfile p = DeviceProfile::Resolve(path, DeviceProfile::ProfilesDir(WORDLARK_DEFAULT_ROOT));
    EXPECT_EQ(p.ScreenWidth(), 2000);
    EXPECT_EQ(p.ScreenHeight(), 1200);
    EXPECT_EQ(p.Name(), path);
    EXPECT_EQ(p.DeviceName(), "Test Fold");
    EXPECT_EQ(p.SystemLanguage(), "English");
    EXPECT_EQ(p.Raw()["permissions"]["android.permission.CAMERA"], "denied");
}

TEST(DeviceProfileTest, UnknownNameListsTheBuiltIns) {
    const std::string dir = DeviceProfile::ProfilesDir(WORDLARK_DEFAULT_ROOT);
    // A name that walks out of the profiles folder is never taken as a built-in.
    for (const std::string name : {"watch", "../profiles/phone", "", "phone.json"}) {
        // The message must quote the name as it was given and list the built-ins, so a mistyped
        // name can be put right from the error alone.
        std::string err = ErrorOf([&] { DeviceProfile::Resolve(name, dir); });
        EXPECT_NE(err.find("\"" + name + "\""), std::string::npos) << err;
        EXPECT_NE(err.find("maker-phone, pad, phone"), std::string::npos) << err;
    }
}

TEST(DeviceProfileTest, BadDocumentsGiveClearErrors) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // The reasons tell a wrong type from a wrong range: 10.5 is no whole number and gets "must
    // be", while 0 and -1 are whole numbers and get "between 1 and".
    const Case cases[] = {
        {"{\"screen\": [1080, 1920]", "not valid JSON"},
        {"", "not valid JSON"},
        {"[1080, 1920]", "JSON object"},
        {"{\"model\": \"X\"}", "\"screen\" [width, height] is missing"},
        {"{\"screen\": [1080]}", "\"screen\" must be"},
        {"{\"screen\": [\"1080\", \"1920\"]}", "\"screen\" must be"},
        {"{\"screen\": [10.5, 20]}", "\"screen\" must be"},
        {"{\"screen\": [0, 1920]}", "between 1 and"},
        {"{\"screen\": [1080, -1]}", "between 1 and"},
        {"{\"screen\": [1080, 1920], \"model\": 7}", "\"model\" must be"},
        {"{\"screen\": [1080, 1920], \"systemLanguage\": \"\"}", "\"systemLanguage\" must be"},
    };
    TempDir dir;
    const std::string path = dir / "bad.json";
    for (const auto& c : cases) {
        TempDir::Put(path, c.text);
        std::string err = ErrorOf([&] { DeviceProfile::FromFile(path); });
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.text << " -> " << err;
    }
    // A file that isn't there has its own reason, apart from one that is there but doesn't parse.
    EXPECT_NE(ErrorOf([&] { DeviceProfile::FromFile(dir / "none.json"); }).find("cannot be read"),
              std::string::npos);
}

}  // namespace
}  // namespace wl
