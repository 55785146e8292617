// The prologue script: the XML text parsed and every section read into its
// records, each step's payload walked and every monster number looked up.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/world/single/SingleData.h"
#include "tests/fuzz/support/FuzzSupport.h"

// Passes one input through the depth check, the parser and SingleData::read, then walks the
// result; no value is compared, so a failure shows only as a crash, hang or sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Checked on the raw text, so input nested too deeply is dropped before a tree is built.
    if (!qv::XMLNode::withinDepthLimit(text.c_str())) return 0;
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(text));
    if (root == nullptr) return 0;
    quorvel::SingleData single;
    single.read(root.get());
    size_t seen = 0;
    for (const auto& step : single.steps) {
        // A step may lack any payload, hence the null tests; three lines with a nonzero count add
        // 4.
        if (step->dialog) seen += step->dialog->lines.size() + size_t(step->dialog->count != 0);
        if (step->moveRegions) seen += step->moveRegions->size();
        if (step->monsterSpawn) {
            // These numbers come from the input and need not match a monster that was read.
            for (const auto& e : step->monsterSpawn->entries) (void)single.getMonster(e.number);
        }
        if (step->skillShow) seen += step->skillShow->points.size();
        if (step->camera) (void)single.getMonster(step->camera->target);
        (void)single.getMonster(step->id);
    }
    for (const auto& p : single.placements) (void)single.getMonsterDef(p.type);
    (void)seen;
    return 0;
}
