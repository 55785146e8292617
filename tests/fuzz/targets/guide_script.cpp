// Guide scripts (the global script and one guide's steps) and their action
// words: the INI text read, every step section's lists parsed with alias
// references replaced, and every word parsed once more on its own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/world/guide/GuideScript.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    quorvel::GuideScript script;
    if (!script.loadData(reinterpret_cast<const char*>(data), size)) return 0;
    quorvel::GuideGlobal global;
    global.read(script);
    (void)script.restartValue(0);
    (void)script.restartValue(2);
    (void)script.noJump();
    quorvel::GuideStepLists lists;
    for (int step = -1; step <= 12; ++step) {
        if (!script.readStep(step, lists)) continue;
        for (const auto* list : {&lists.init, &lists.normal, &lists.touch, &lists.ended, &lists.fail, &lists.fork}) {
            for (const quorvel::GuideAction& a : *list) {
                for (const std::string& arg : a.args) (void)quorvel::guide::readNumber(arg, true);
                // An if's second argument is an action word of its own.
                if (a.type == quorvel::GuideAction::kIf || a.type == quorvel::GuideAction::kNif) {
                    (void)script.parseAction(a.arg(1), int16_t(step));
                }
            }
        }
    }
    return 0;
}
