// The engine layer's XML tree (layouts, settings, editor files, and the
// whole-or-nothing reading of a peer's reply) and its typed getters.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<qv::XMLNode> reply(qv::XMLNode::parseReply(text));
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(text));
    // What reads whole also reads leniently.
    if (reply && !root) __builtin_trap();
    if (!root) return 0;
    std::vector<qv::XMLNode*> work = {root.get()};
    while (!work.empty()) {
        qv::XMLNode* n = work.back();
        work.pop_back();
        (void)n->getTextInt();
        (void)n->getTextFloat();
        (void)n->getTextUInt64();
        for (const auto& [key, value] : n->attributes) {
            (void)value;
            (void)n->getAttributeInt(key);
            (void)n->getAttributeHex(key);
            (void)n->getAttributeFloat(key);
        }
        for (qv::XMLNode* c : n->children) work.push_back(c);
    }
    return 0;
}
