// The AR scan's hot paths, each beside its baseline in the same run: the letter-toy capture
// (screen into the 1920 x 1920 buffer, JPEG at quality 75, Base64) against a bare TurboJPEG
// encode of the same buffer; and the letter-toy recognition of one 1080 x 1920 capture against
// the `tesseract` command on the same picture.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/desktop/device/Base64Picture.h"
#include "platform/desktop/device/HandwritingReader.h"
#include "platform/desktop/device/LetterToyReader.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/desktop/render/TurboJpegEncoder.h"
#include "platform/engine/core/Base64.h"
#include "platform/engine/core/Log.h"
#include "platform/services/RgbTexture.h"
#include "platform/services/Services.h"
#include "tests/support/CapturePicture.h"

namespace {

const std::string kPicture =
    std::string(WORDLARK_DEFAULT_ROOT) + "/tests/fixtures/recognition/letters-1002.jpg";
constexpr int kScreenW = 1080, kScreenH = 1920, kSide = 1920;

// The phone's screen showing the camera picture: RGB rows from the bottom up.
const std::vector<uint8_t>& Screen() {
    static const std::vector<uint8_t> screen = [] {
        wl::PngJpegDecoder decoder;
        wl::RgbaImage shown;
        std::string error;
        if (!decoder.DecodeFile(kPicture, shown, error)) std::abort();
        std::vector<uint8_t> s(size_t(kScreenW) * kScreenH * 3);
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x)
                for (int c = 0; c < 3; ++c)
                    s[(size_t(kScreenH - 1 - y) * kScreenW + x) * 3 + c] = shown.at(x, y)[c];
        return s;
    }();
    return screen;
}

void BM_CaptureJpegBase64(benchmark::State& state) {
    wl::TurboJpegEncoder jpeg;
    wl::Services::jpeg = &jpeg;
    // One buffer for the scene, made at the first capture and reused.
    wl::RgbTexture capture(kSide, kSide);
    size_t textBytes = 0;
    for (auto _ : state) {
        capture.ReadPixels(Screen().data(), kScreenW, kScreenH, 0, 0, kScreenW, kScreenH,
                           (kSide - kScreenW) / 2, 0);
        std::vector<uint8_t> bytes = capture.EncodeToJPG(75);
        std::string text = wl::Base64::Encode(bytes);
        textBytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    wl::Services::jpeg = nullptr;
    state.counters["base64_bytes"] = double(textBytes);
}
BENCHMARK(BM_CaptureJpegBase64)->Unit(benchmark::kMillisecond);

void BM_BareTurboJpegEncode(benchmark::State& state) {
    wl::RgbTexture capture(kSide, kSide);
    capture.ReadPixels(Screen().data(), kScreenW, kScreenH, 0, 0, kScreenW, kScreenH,
                       (kSide - kScreenW) / 2, 0);
    tjhandle h = tjInitCompress();
    unsigned long size = 0;
    for (auto _ : state) {
        unsigned char* out = nullptr;
        if (tjCompress2(h, capture.pixels().data(), kSide, kSide * 3, kSide, TJPF_RGB, &out, &size,
                        TJSAMP_420, 75, TJFLAG_BOTTOMUP) != 0)
            state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(out);
        tjFree(out);
    }
    tjDestroy(h);
    state.counters["jpeg_bytes"] = double(size);
}
BENCHMARK(BM_BareTurboJpegEncode)->Unit(benchmark::kMillisecond);

// What the detector does with one capture once its recogniser is loaded: Base64 and JPEG
// decoding, finding the tiles, reading them.
void BM_LetterToyRecognition(benchmark::State& state) {
    const std::string sent = wl::test::CaptureAsSent(kPicture, kSide, kSide, (kSide - kScreenW) / 2, 0);
    wl::LetterToyReader reader;
    std::vector<wl::RecognitionItem> items;
    std::string error;
    wl::RgbaImage picture;
    if (!wl::Base64Picture::Decode(sent, picture, error) || !reader.Read(picture, items, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!wl::Base64Picture::Decode(sent, picture, error) || !reader.Read(picture, items, error))
            state.SkipWithError(error.c_str());
    }
    state.counters["letters"] = double(items.size());
}
BENCHMARK(BM_LetterToyRecognition)->Unit(benchmark::kMillisecond);

// The `tesseract` command on the same square picture, as a file (its only way in). Counts the
// letters of the picture's word it read; skipped where the command is not installed.
void BM_TesseractCommand(benchmark::State& state) {
    if (std::system("command -v tesseract >/dev/null 2>&1") != 0) {
        state.SkipWithError("the tesseract command is not installed");
        return;
    }
    const std::string sent = wl::test::CaptureAsSent(kPicture, kSide, kSide, (kSide - kScreenW) / 2, 0);
    std::vector<uint8_t> jpeg;
    wl::Base64::Decode(sent, jpeg);
    const std::string dir = std::filesystem::temp_directory_path() / ("wl-tess-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string in = dir + "/capture.jpg", out = dir + "/out";
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), long(jpeg.size()));
    const std::string command = "OMP_THREAD_LIMIT=1 tesseract " + in + " " + out + " >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("tesseract failed");
    }
    std::ifstream result(out + ".txt");
    std::string text((std::istreambuf_iterator<char>(result)), std::istreambuf_iterator<char>());
    int letters = 0;
    for (char c : std::string("CAKE"))
        if (text.find(c) != std::string::npos) ++letters;
    state.counters["word_letters_seen"] = letters;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TesseractCommand)->Unit(benchmark::kMillisecond)->Iterations(3);

// The read rate over a set of pictures made by tests/fixtures/recognition's generator (the
// directory in WORDLARK_RECOGNITION_SET, else the committed ones): words read right by the
// detector (letters joined in box order, any case) and by the text recogniser (a line equal to
// the word), and by the `tesseract` command given the whole picture, where it is installed.
void BM_ReadRate(benchmark::State& state) {
    namespace fs = std::filesystem;
    const char* set = std::getenv("WORDLARK_RECOGNITION_SET");
    const fs::path dir = set ? fs::path(set) : fs::path(kPicture).parent_path();
    const bool command = std::system("command -v tesseract >/dev/null 2>&1") == 0;
    const std::string scratch = fs::temp_directory_path() / ("wl-rate-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    auto lower = [](std::string t) {
        for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    int letters = 0, lettersRight = 0, hand = 0, handRight = 0, commandLetters = 0, commandHand = 0;
    for (auto _ : state) {
        wl::LetterToyReader toys;
        wl::HandwritingReader writing;
        std::vector<fs::path> pictures;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".jpg") pictures.push_back(e.path());
        std::sort(pictures.begin(), pictures.end());
        for (const fs::path& p : pictures) {
            std::ifstream truth(fs::path(p).replace_extension(".json"));
            const std::string word = nlohmann::json::parse(truth)["word"];
            const bool isLetters = p.filename().string().rfind("letters-", 0) == 0;
            const std::string sent = isLetters ? wl::test::CaptureAsSent(p, kSide, kSide, (kSide - kScreenW) / 2, 0)
                                               : wl::test::CaptureAsSent(p, kScreenW, kScreenH - 300, 0, 0);
            wl::RgbaImage picture;
            std::string error;
            std::vector<wl::RecognitionItem> items;
            if (!wl::Base64Picture::Decode(sent, picture, error)) continue;
            bool right = false;
            if (isLetters) {
                toys.Read(picture, items, error);
                std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.x + a.w / 2 < b.x + b.w / 2; });
                std::string read;
                for (const auto& i : items) read += i.text;
                right = lower(read) == lower(word);
                ++letters;
                lettersRight += right;
            } else {
                writing.Read(picture, items, error);
                for (const auto& i : items) right = right || i.text == word;
                ++hand;
                handRight += right;
            }
            if (command) {
                std::vector<uint8_t> jpeg;
                wl::Base64::Decode(sent, jpeg);
                const std::string in = scratch + "/capture.jpg", out = scratch + "/out";
                std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), long(jpeg.size()));
                if (std::system(("OMP_THREAD_LIMIT=1 tesseract " + in + " " + out + " >/dev/null 2>&1").c_str()) == 0) {
                    std::ifstream result(out + ".txt");
                    std::string text((std::istreambuf_iterator<char>(result)), std::istreambuf_iterator<char>());
                    std::string squeezed;
                    for (char c : text)
                        if (!std::isspace(static_cast<unsigned char>(c))) squeezed += c;
                    if (isLetters) commandLetters += lower(squeezed).find(lower(word)) != std::string::npos;
                    else commandHand += text.find(word) != std::string::npos;
                }
            }
        }
    }
    fs::remove_all(scratch);
    state.counters["letter_words"] = letters;
    state.counters["letter_words_right"] = lettersRight;
    state.counters["handwritten_words"] = hand;
    state.counters["handwritten_words_right"] = handRight;
    if (command) {
        state.counters["command_letter_words_right"] = commandLetters;
        state.counters["command_handwritten_words_right"] = commandHand;
    }
}
BENCHMARK(BM_ReadRate)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    wl::Log::SetStdout(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
