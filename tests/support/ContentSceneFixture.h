#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/AppState.h"
#include "content/ContentsManager.h"
#include "content/ResourceServer.h"
#include "platform/desktop/net/ContentServer.h"
#include "platform/desktop/net/CurlHttpClient.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Services.h"
#include "tests/support/TempDir.h"
#include "shell/Global.h"

namespace wl::test {

// A running engine scene with one "ContentsManager" object (ResourceServer + ContentsManager),
// the real HTTP client, a data directory and a content server on loopback serving a temp tree.
class ContentSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResourceServer::Register(Registry::Instance());
        ContentsManager::Register(Registry::Instance());
        Engine::Instance().Reset();
        AppState::ResetAll();
        std::filesystem::create_directories(served_ / "android");
        Services::files = &files_;
        Services::http = &http_;
        ASSERT_GT(server_.Start(0), 0);
        Global::host = server_.BaseUrl();
        // Worker threads log too.
        sink_ = Log::AddSink([this](LogLevel l, const std::string& s) {
            std::lock_guard<std::mutex> hold(linesMutex_);
            lines.push_back((l == LogLevel::Error ? "E " : l == LogLevel::Warning ? "W " : "I ") + s);
        });
    }
    void TearDown() override {
        Log::RemoveSink(sink_);
        Engine::Instance().Reset();
        Services::files = nullptr;
        Services::http = nullptr;
        AppState::ResetAll();
    }

    // A fresh scene, as a visit of the selection scene would start it.
    ContentsManager* StartScene() {
        GameObject* go = Build({{{"type", "ResourceServer"}}, {{"type", "ContentsManager"}}});
        return go ? go->GetComponent<ContentsManager>() : nullptr;
    }
    // A fresh scene with the download service alone.
    ResourceServer* StartServiceScene() {
        GameObject* go = Build({{{"type", "ResourceServer"}}});
        return go ? go->GetComponent<ResourceServer>() : nullptr;
    }
    // Frames until pred holds; the wall-clock bound only keeps a broken build from hanging.
    bool TickUntil(const std::function<bool()>& pred) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Engine::Instance().Tick(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Tick(1.f / 60.f);
    }
    // Index of the first line containing part at or after from, or -1.
    int LineIndex(const std::string& part, int from = 0) const {
        for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    bool Logged(const std::string& part) const { return LineIndex(part) >= 0; }

    GameObject* Build(const nlohmann::json& components) {
        const nlohmann::json doc = nlohmann::json::array(
            {{{"name", "ContentsManager"}, {"components", components}}});
        Scene* scene = Engine::Instance().scenes().Activate("T", doc);
        return scene->Find("ContentsManager");
    }

    TempDir data_;
    TempDir served_;
    DataDirectory files_{data_.Path()};
    CurlHttpClient http_;
    ContentServer server_{served_.Path(), "/magic/"};
    std::vector<std::string> lines;
    std::mutex linesMutex_;
    int sink_ = 0;
};

}  // namespace wl::test
