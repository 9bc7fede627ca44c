/*
 * Queues prepared recognition answers from script lines. Install builds one queue helper that
 * looks up the target and hands it an answer of a given kind; the commands differ in the kind and
 * in how they fill the answer. A line with bad arguments fails before anything is queued.
 */
#include "platform/desktop/script/RecognitionScriptCommands.h"

#include <climits>

#include "platform/desktop/device/ScriptedRecognition.h"
#include "platform/desktop/script/ScriptRunner.h"

namespace wl {

void RecognitionScriptCommands::Install(ScriptRunner& runner, Target recognition) {
    using Kind = ScriptedRecognition::Kind;
    // Copied into each handler below, so the lookup it holds outlives Install.
    auto queue = [recognition](ScriptRunner& r, Kind kind, ScriptedRecognition::Answer a) {
        ScriptedRecognition* target = recognition ? recognition() : nullptr;
        if (!target) return r.Fail("no recognisers");
        target->Queue(kind, std::move(a));
        return true;
    };
    runner.AddCommand("ocr-answer", 0, INT_MAX, [queue](ScriptRunner& r, const ScriptCommand& c) {
        ScriptedRecognition::Answer a;
        for (const std::string& line : c.args) {
            RecognitionItem item;
            item.text = line;
            a.items.push_back(item);
        }
        return queue(r, Kind::Handwriting, std::move(a));
    });
    runner.AddCommand("ocr-fail", 0, 0, [queue](ScriptRunner& r, const ScriptCommand&) {
        return queue(r, Kind::Handwriting, {true, {}});
    });
    runner.AddCommand("letters-answer", 0, INT_MAX, [queue](ScriptRunner& r, const ScriptCommand& c) {
        // Items are flat groups of six: 12 arguments make two items and 7 are refused. No
        // arguments at all pass and queue an empty answer.
        if (c.args.size() % 6 != 0) return r.Fail("letters-answer takes TEXT CONF X Y W H for each item");
        ScriptedRecognition::Answer a;
        for (size_t i = 0; i < c.args.size(); i += 6) {
            double v[5];
            // For the second item i is 6, so its text is argument 6 and its numbers are arguments
            // 7 to 11. The confidence comes first and has its own bound of 1e6 either way.
            for (size_t k = 0; k < 5; ++k)
                if (!r.Number(c, i + 1 + k, v[k], k == 0 ? -1e6 : -ScriptRunner::kMaxPixels,
                              k == 0 ? 1e6 : ScriptRunner::kMaxPixels))
                    return false;
            RecognitionItem item;
            item.text = c.args[i];
            item.confidence = float(v[0]);
            item.x = float(v[1]);
            item.y = float(v[2]);
            item.w = float(v[3]);
            item.h = float(v[4]);
            a.items.push_back(item);
        }
        return queue(r, Kind::Letters, std::move(a));
    });
    runner.AddCommand("letters-fail", 0, 0, [queue](ScriptRunner& r, const ScriptCommand&) {
        return queue(r, Kind::Letters, {true, {}});
    });
}

}  // namespace wl
