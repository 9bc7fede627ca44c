#pragma once
#include <functional>

namespace wl {

class ScriptRunner;
class ScriptedRecognition;

// Script commands that answer the recognisers, so the next picture of a kind yields what the
// script says and no recognition runs for it:
//   ocr-answer "LINE" ...                    handwriting: these lines, then completed, success
//   ocr-fail                                 handwriting: a failure
//   letters-answer "TEXT" CONF X Y W H ...   letter toys: these items (six values each)
//   letters-fail                             letter toys: a failure
class RecognitionScriptCommands {
public:
    using Target = std::function<ScriptedRecognition*()>;
    // The target is looked up when a command runs, so it may be created after installing.
    static void Install(ScriptRunner& runner, Target recognition);
};

}  // namespace wl
