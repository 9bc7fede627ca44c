#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/desktop/device/DesktopAlphabetDetector.h"
#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaClasses.h"
#include "platform/desktop/device/DesktopOcrUtils.h"
#include "platform/desktop/device/ScriptedRecognition.h"
#include "platform/engine/core/Base64.h"
#include "tests/support/CapturePicture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingListener.h"

namespace wl {
namespace {

const std::string kFixtures = std::string(WORDLARK_DEFAULT_ROOT) + "/tests/fixtures/recognition/";

nlohmann::json Truth(const std::string& name) {
    std::ifstream in(kFixtures + name + ".json");
    return nlohmann::json::parse(in);
}

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class DesktopRecognisersTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopJavaClasses::Context context;
        context.recognition = script;
        DesktopJavaClasses::Register(bridge, context);
    }
    // A recogniser as the AR scan makes it, with a recording listener.
    std::shared_ptr<JavaObject> Make(const char* cls, const char* listenerInterface,
                                     std::shared_ptr<test::RecordingListener>& listener) {
        auto o = bridge.New(cls);
        listener = std::make_shared<test::RecordingListener>(listenerInterface);
        if (std::string(cls) == DesktopAlphabetDetector::kClass) o->Call("Init", listener, 0);
        else o->Call("Init", listener);
        return o;
    }

    std::shared_ptr<ScriptedRecognition> script = std::make_shared<ScriptedRecognition>();
    DesktopJavaBridge bridge;
    test::LogCapture log;
};

// Letter toys as a portrait phone sends them: a 1920 x 1920 square with the 1080 x 1920 screen
// at x 420. Each tile is one item whose box is the tile's, in the square's pixels. In 4242001
// and 4242010 one tile is dark brown with a ringed face, which shows neither against the table
// nor as one flat face: only the gap in the row finds it.
TEST_F(DesktopRecognisersTest, DetectorReadsLetterToysAndAnswersOnItsOwnThread) {
    for (const char* name : {"letters-1002", "letters-1005", "letters-1007", "letters-4242001",
                             "letters-4242010"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<test::RecordingListener> listener;
        auto detector = Make(DesktopAlphabetDetector::kClass, DesktopAlphabetDetector::kListener, listener);
        detector->Call("SetBitmap", test::CaptureAsSent(kFixtures + name + ".jpg", 1920, 1920, 420, 0));
        ASSERT_TRUE(listener->WaitForEnds(1));

        auto calls = listener->Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2].method, "onResultCompleted");
        EXPECT_EQ(calls.back().method, "onResultSuccess");
        const auto componentThread = std::static_pointer_cast<RecogniserComponent>(detector)->ThreadId();
        EXPECT_NE(componentThread, std::this_thread::get_id());
        std::vector<test::RecordingListener::Call> items;
        for (const auto& c : calls) {
            EXPECT_EQ(c.thread, componentThread) << c.method;
            if (c.method == "onResult") items.push_back(c);
        }
        // The word in box order, as the scan's result handling joins it.
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return a.numbers[1] + a.numbers[3] / 2 < b.numbers[1] + b.numbers[3] / 2;
        });
        std::string word;
        for (const auto& i : items) word += i.text;
        const auto truth = Truth(name);
        EXPECT_EQ(Lower(word), Lower(truth["word"].get<std::string>()));
        ASSERT_EQ(items.size(), truth["tiles"].size());
        for (size_t k = 0; k < items.size(); ++k) {
            const auto& tile = truth["tiles"][k];
            const float cx = tile["x"].get<float>() + 420 + tile["w"].get<float>() / 2;
            const float cy = tile["y"].get<float>() + tile["h"].get<float>() / 2;
            const auto& n = items[k].numbers;  // confidence, x, y, w, h
            EXPECT_GT(n[0], 0.f);
            EXPECT_LE(n[0], 1.f);
            EXPECT_NEAR(n[1] + n[3] / 2, cx, tile["w"].get<float>() * 0.2f) << k;
            EXPECT_NEAR(n[2] + n[4] / 2, cy, tile["h"].get<float>() * 0.2f) << k;
            EXPECT_NEAR(n[3], tile["w"].get<float>(), tile["w"].get<float>() * 0.3f) << k;
        }
    }
}

// Handwriting as the phone sends it: the screen without its top 300 rows. The listener
// releases the recogniser on the callback thread, and the next picture is read as well.
TEST_F(DesktopRecognisersTest, OcrUtilsReadsHandwrittenWordsAndIsReleasedByItsListener) {
    std::shared_ptr<test::RecordingListener> listener;
    auto ocr = Make(DesktopOcrUtils::kClass, DesktopOcrUtils::kListener, listener);
    std::vector<std::thread::id> releasedOn;
    listener->onEnd = [&] {
        releasedOn.push_back(std::this_thread::get_id());
        ocr->Call("Release");
    };
    const char* names[] = {"handwriting-1501", "handwriting-1503"};
    for (int i = 0; i < 2; ++i)
        ocr->Call("SetBitmap", test::CaptureAsSent(kFixtures + names[i] + ".jpg", 1080, 1620, 0, 0));
    ASSERT_TRUE(listener->WaitForEnds(2));
    const auto componentThread = std::static_pointer_cast<RecogniserComponent>(ocr)->ThreadId();
    EXPECT_EQ(releasedOn, (std::vector<std::thread::id>{componentThread, componentThread}));

    // Per picture: its lines, the list of them, completed, success.
    std::vector<std::vector<std::string>> lines(1);
    std::vector<std::string> order;
    for (const auto& c : listener->Calls()) {
        if (c.method == "onResult") lines.back().push_back(c.text);
        if (c.method == "onResult(list)") {
            ASSERT_NE(c.object, nullptr);
            EXPECT_EQ(c.object->Call("size").integer(), int32_t(lines.back().size()));
            if (!lines.back().empty()) {
                EXPECT_EQ(c.object->Call("get", 0).text(), lines.back()[0]);
            }
        }
        if (c.method != "onResult") order.push_back(c.method);
        if (c.method == "onResultSuccess") lines.emplace_back();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"onResult(list)", "onResultCompleted", "onResultSuccess",
                                               "onResult(list)", "onResultCompleted", "onResultSuccess"}));
    for (int i = 0; i < 2; ++i) {
        const std::string word = Truth(names[i])["word"];
        EXPECT_NE(std::find(lines[i].begin(), lines[i].end(), word), lines[i].end()) << names[i];
    }
}

// A queued answer stands for the next picture of its kind, and nothing reads the picture:
// even text that is no picture at all gets the answer.
TEST_F(DesktopRecognisersTest, ScriptedAnswersReplaceReadingPictureByPicture) {
    using Kind = ScriptedRecognition::Kind;
    std::shared_ptr<test::RecordingListener> letters, ocr;
    auto detector = Make(DesktopAlphabetDetector::kClass, DesktopAlphabetDetector::kListener, letters);
    auto utils = Make(DesktopOcrUtils::kClass, DesktopOcrUtils::kListener, ocr);

    script->Queue(Kind::Letters, {false, {{"C", 0.9f, 0, 0, 20, 30}, {"A", 0.8f, 30, 0, 20, 30}}});
    script->Queue(Kind::Letters, {true, {}});
    script->Queue(Kind::Handwriting, {false, {{"the", 0, 1, 2, 3, 4}, {"cat", 0, 5, 6, 7, 8}}});
    script->Queue(Kind::Handwriting, {true, {}});
    for (int i = 0; i < 3; ++i) {
        detector->Call("SetBitmap", "not a picture");
        utils->Call("SetBitmap", "not a picture");
    }
    ASSERT_TRUE(letters->WaitForEnds(3));
    ASSERT_TRUE(ocr->WaitForEnds(3));
    EXPECT_EQ(script->Pending(Kind::Letters), 0u);
    EXPECT_EQ(letters->Methods(),
              (std::vector<std::string>{"onResult", "onResult", "onResultCompleted", "onResultSuccess",
                                        "onResultFailure",
                                        // The queue is empty: the text is read, and is no picture.
                                        "onResultFailure"}));
    auto c = letters->Calls();
    EXPECT_EQ(c[1].text, "A");
    EXPECT_EQ(c[1].numbers, (std::vector<float>{0.8f, 30, 0, 20, 30}));
    EXPECT_EQ(ocr->Methods(), (std::vector<std::string>{"onResult", "onResult", "onResult(list)",
                                                        "onResultCompleted", "onResultSuccess",
                                                        "onResultFailure", "onResultFailure"}));
    auto o = ocr->Calls();
    EXPECT_EQ(o[1].text, "cat");
    EXPECT_EQ(o[1].numbers, (std::vector<float>{5, 6, 7, 8}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "not Base64 text"), 2);
}

TEST_F(DesktopRecognisersTest, DamagedPicturesEndInFailure) {
    struct Case {
        std::string text;
        const char* logged;
    };
    const std::string jpeg = test::CaptureAsSent(kFixtures + "letters-1002.jpg", 1920, 1920, 420, 0);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Base64::Decode(jpeg, bytes));
    bytes.resize(bytes.size() / 3);
    const std::vector<Case> cases = {
        {"", "not a PNG or JPEG"},
        {"Zm9vYmFy", "not a PNG or JPEG"},
        {"Zm9v\nYmFy", "not Base64"},
        {Base64::Encode(bytes), "JPEG"},
    };
    for (const Case& c : cases) {
        test::LogCapture caseLog;
        std::shared_ptr<test::RecordingListener> listener;
        auto detector = Make(DesktopAlphabetDetector::kClass, DesktopAlphabetDetector::kListener, listener);
        detector->Call("SetBitmap", c.text);
        ASSERT_TRUE(listener->WaitForEnds(1)) << c.logged;
        EXPECT_EQ(listener->Methods(), std::vector<std::string>{"onResultFailure"}) << c.logged;
        EXPECT_EQ(caseLog.Count(LogLevel::Warning, c.logged), 1) << c.logged;
    }
}

TEST_F(DesktopRecognisersTest, DestroyedDetectorAnswersNothingMore) {
    std::shared_ptr<test::RecordingListener> listener;
    auto detector = Make(DesktopAlphabetDetector::kClass, DesktopAlphabetDetector::kListener, listener);
    script->Queue(ScriptedRecognition::Kind::Letters, {false, {{"A", 1, 0, 0, 1, 1}}});
    detector->Call("SetBitmap", "x");
    ASSERT_TRUE(listener->WaitForEnds(1));
    detector->Call("Destroy");
    script->Queue(ScriptedRecognition::Kind::Letters, {false, {{"B", 1, 0, 0, 1, 1}}});
    detector->Call("SetBitmap", "x");
    EXPECT_EQ(log.Count(LogLevel::Warning, "SetBitmap after Destroy is ignored"), 1);
    // The answer stays queued: the destroyed detector took no picture.
    EXPECT_EQ(script->Pending(ScriptedRecognition::Kind::Letters), 1u);
    detector.reset();  // joins its thread: nothing can still be on its way
    EXPECT_EQ(listener->Methods().size(), 3u);
}

}  // namespace
}  // namespace wl
