/*
 * Changes the app's static state in Global, ResManager and ContentsManager, then checks that
 * AppState::ResetAll() undoes it. A first reset provides the baseline, so the result does not
 * depend on what ran earlier in the process.
 */
#include "app/AppState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentsManager.h"
#include "content/ResManager.h"
#include "shell/Global.h"

namespace wl::test {
namespace {

// What Global holds, to compare a reset against the state a first reset gave.
struct GlobalValues {
    std::string host, activedSceneName, pingHost;
    Language language;
    bool bASRValid, bOCRValid, bHuaweiAR, bSpellCheck, bDownloadXml;
    int32_t download_timeout;
    // The values fill the struct in the order its fields are declared, so a new Global field needs
    // a place in both lists.
    static GlobalValues Now() {
        return {Global::host,      Global::activedSceneName, Global::pingHost,
                Global::language,  Global::bASRValid,        Global::bOCRValid,
                Global::bHuaweiAR, Global::bSpellCheck,      Global::bDownloadXml,
                Global::download_timeout};
    }
    // Being defaulted, it compares all fields, including ones added later.
    bool operator==(const GlobalValues&) const = default;
};

// Every piece of class-level state the app keeps, changed as a run would, comes back as a new
// process has it.
TEST(AppStateTest, ResetAllReturnsEveryClassLevelStateToANewProcess) {
    AppState::ResetAll();
    const GlobalValues fresh = GlobalValues::Now();
    Global::host = "http://127.0.0.1:1/x/";
    // Language, the switches and the timeout are changed relative to their current value, so they
    // differ from the baseline whatever that is.
    Global::language = Global::language == Language::CN ? Language::EN : Language::CN;
    Global::activedSceneName = "Story";
    Global::pingHost = "127.0.0.1:2";
    Global::bASRValid = !Global::bASRValid;
    Global::bOCRValid = !Global::bOCRValid;
    Global::bHuaweiAR = !Global::bHuaweiAR;
    Global::bSpellCheck = !Global::bSpellCheck;
    Global::bDownloadXml = !Global::bDownloadXml;
    Global::download_timeout += 9;
    ResManager::storyData.story.resize(3);
    ResManager::images["UI/a"] = std::make_shared<const ResourceHandle>();
    // A null clip still makes an entry, which is enough for the empty() check below.
    ResManager::clips["Videos/a"] = nullptr;
    ContentsManager::contents = std::vector<Content>{{"tiger", 3, "http://127.0.0.1:9/t", true}};

    AppState::ResetAll();
    EXPECT_TRUE(GlobalValues::Now() == fresh);
    EXPECT_TRUE(ResManager::storyData.story.empty());
    EXPECT_TRUE(ResManager::images.empty());
    EXPECT_TRUE(ResManager::clips.empty());
    // The reset must leave no list at all, which differs from an empty one.
    EXPECT_FALSE(ContentsManager::contents.has_value());
}

}  // namespace
}  // namespace wl::test
