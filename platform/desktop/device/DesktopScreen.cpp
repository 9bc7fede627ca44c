/*
 * Runs the desktop's window, sound, video, drawing and recording around the engine. Open builds
 * the parts in order of need and must succeed before any frame. Each frame then goes through
 * BeginFrame for window events, Render for drawing and EndFrame for video, presenting and
 * recording. Render and EndFrame share the frame counter, which decides which frames are recorded;
 * Screenshot and ReadScreenPixels draw the scene anew.
 */
#include "platform/desktop/device/DesktopScreen.h"

#include <algorithm>
#include <cstdio>

#include "platform/desktop/ar/ArSimulation.h"
#include "platform/desktop/device/XdgDataHome.h"
#include "platform/desktop/media/DesktopVideoOutput.h"
#include "platform/desktop/media/FfmpegMp4Writer.h"
#include "platform/desktop/media/SdlAudioOutput.h"
#include "platform/desktop/render/GlScreen.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/desktop/render/SdlWindow.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/FrameRate.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace wl {

namespace {
const Color kBackground = Color::FromBytes(255, 255, 255);
}

DesktopScreen::DesktopScreen(Engine& engine) : engine_(engine) {}

DesktopScreen::~DesktopScreen() {
    std::string error;
    // A film still open is finished here, and since a destructor has no caller to tell, a failure
    // is only logged.
    if (!FinishFilm(error)) Log::Warning("Film not finished: {0}", error);
    if (video_) video_->Uninstall();
    if (audio_) audio_->Uninstall();
}

bool DesktopScreen::Open(const Options& options, std::string& error) {
    options_ = options;
    window_ = std::make_unique<SdlWindow>();
    SdlWindow::Options wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.headless = options.headless;
    if (!window_->Open(wo, error)) return false;

    auto& hooks = window_->hooks();
    hooks.finger = [this](int finger, Vector2 p, bool down) {
        engine_.input().SetFinger(finger, p, down);
    };
    hooks.back = [this](bool down) { engine_.input().SetKey(KeyCode::Escape, down); };
    hooks.pause = [this](bool paused) {
        engine_.SetPaused(paused);
        // The hooks are set before the audio output exists, hence the test.
        if (audio_) audio_->SetPaused(paused);
    };
    hooks.quit = [] {
        if (Services::device) Services::device->Quit();
    };

    decoder_ = std::make_unique<PngJpegDecoder>();
    audio_ = std::make_unique<SdlAudioOutput>();
    if (!options.headless) {
        std::string audioError;
        // A machine without a sound device still runs; a window, drawing or film that cannot be
        // opened makes Open fail.
        if (!audio_->OpenDevice(audioError)) Log::Warning("No sound: {0}", audioError);
    }
    // Audio comes before video, which takes its mixer, and video before the GL screen, which takes
    // its textures.
    audio_->Install();
    // Headless runs wait for each exact video frame, so pictures repeat run after run.
    video_ = std::make_unique<DesktopVideoOutput>(&audio_->mixer(), options.headless);
    video_->Install();

    // Headless runs take each exact camera frame too; a window the newest one decoded.
    if (options.ar) options.ar->camera().set_blocking(options.headless);
    gl_ = std::make_unique<GlScreen>(*decoder_, &video_->textures());
    if (!gl_->Open(options.headless ? nullptr : window_.get(), options.width, options.height,
                   AssetPaths::PathOf("shaders"), error))
        return false;
    gl_->set_background(kBackground);
    if (!options.recordDir.empty()) XdgDataHome::MakeDirectories(options.recordDir);
    if (!options.filmPath.empty()) {
        // Half the screen's size keeps the film light to write beside the run.
        film_ = std::make_unique<FfmpegMp4Writer>();
        // Integer division gives 0 once recordEvery is larger than the frame rate, so the film's
        // rate is held at 1 or more.
        if (!film_->Open(options.filmPath, options.width / 2, options.height / 2,
                         std::max(1, FrameRate::kPerSecond / options.recordEvery), error)) {
            error = "film " + options.filmPath + ": " + error;
            return false;
        }
    }
    return true;
}

void DesktopScreen::Draw() {
    ++drawn_;
    // The camera picture goes into the textures first, so the scene drawn next shows this frame's
    // picture.
    if (options_.ar) options_.ar->PublishCamera(video_->textures(), Time::time());
    gl_->Draw(engine_.scene());
}

bool DesktopScreen::RecordsThisFrame() const {
    return (!options_.recordDir.empty() || (film_ && film_->open())) &&
           (frames_ + 1) % options_.recordEvery == 0;
}

void DesktopScreen::FilmThisFrame() {
    if (!film_ || !film_->open()) return;
    std::string error;
    if (!gl_->ReadRgbBottomUp(filmPixels_) ||
        !film_->AddBottomUp(filmPixels_.data(), options_.width, options_.height, error)) {
        // When the pixels cannot be read, error is still empty, so a fixed text stands in for it.
        Log::Warning("Film stopped: {0}", error.empty() ? "the screen cannot be read" : error);
        // Dropping the writer ends filming for the rest of the run; filmFrames then gives 0 and
        // FinishFilm has nothing left to do.
        film_.reset();
    }
}

bool DesktopScreen::FinishFilm(std::string& error) {
    // No film, or one already closed, counts as success, so the destructor may call this after an
    // earlier finish.
    if (!film_ || !film_->open()) return true;
    return film_->Finish(error);
}

long DesktopScreen::filmFrames() const { return film_ ? film_->frames() : 0; }

void DesktopScreen::BeginFrame() { window_->PumpEvents(); }

void DesktopScreen::Render() {
    // With drawEveryFrame off, only frames to be recorded are drawn, which saves the work for the
    // others.
    if (options_.drawEveryFrame || RecordsThisFrame()) Draw();
}

void DesktopScreen::EndFrame() {
    video_->Sync();
    // Asked before the counter moves on, so it gives the same answer Render got for this frame.
    const bool record = RecordsThisFrame();
    ++frames_;
    if (options_.drawEveryFrame) gl_->Present();
    if (record) FilmThisFrame();
    if (record && !options_.recordDir.empty()) {
        char name[32];
        // Numbers start at 1, as in "/frame-00001.png". They count recorded pictures, not frames,
        // so the files have no gaps when recordEvery is above 1.
        std::snprintf(name, sizeof name, "/frame-%05ld.png", ++recorded_);
        std::string error;
        if (!gl_->Screenshot(options_.recordDir + name, error))
            Log::Warning("Recording stopped: {0}", error);
    }
}

bool DesktopScreen::Screenshot(const std::string& path, std::string& error) {
    // Render may have skipped this frame, so the scene is drawn now to have current pixels to
    // save.
    Draw();
    return gl_->Screenshot(path, error);
}

bool DesktopScreen::ReadScreenPixels(std::vector<uint8_t>& rgb, int& width, int& height) {
    Draw();
    // The size is set even when reading fails, so the return value must be checked before rgb is
    // used. Rows run from the bottom up.
    width = options_.width;
    height = options_.height;
    return gl_->ReadRgbBottomUp(rgb);
}

}  // namespace wl
