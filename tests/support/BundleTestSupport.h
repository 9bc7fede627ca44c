#pragma once
#include <memory>
#include <string>

#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/ui/UiClasses.h"
#include "tests/support/BundleFixture.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {

// An engine test with the classes bundle fixtures name registered (the interface's too, for
// buttons) and Reader installed as the archive reader for as long as the test runs.
template <class Reader>
class BundleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BundleFixture::RegisterClasses();
        UiClasses::Register(Registry::Instance());
        reader = std::make_shared<Reader>();
        ArchiveReader::Install(reader);
    }
    void TearDown() override {
        ArchiveReader::Install(nullptr);
        EngineTest::TearDown();
    }
    // An asynchronous load, with frames run until it is done (a bounded number).
    std::shared_ptr<AssetBundleCreateRequest> Load(const std::string& path) {
        auto request = AssetBundle::LoadFromFileAsync(path);
        for (int i = 0; i < 2000 && !request->isDone; ++i) Frames(1);
        return request;
    }
    std::shared_ptr<Reader> reader;
};

}  // namespace wl::test
