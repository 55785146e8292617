// Editor exports and rich text read from XML trees: the particle effect
// model, the avatar, and the attributed string markup. The first byte
// picks the reader; the rest is the XML text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/quorvelsoft/avatar/TAvatar.h"
#include "engine/quorvelsoft/particle/TEffect.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 1) return 0;
    const uint8_t pick = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(text));
    if (!root) return 0;
    switch (pick % 3) {
    case 0: {
        qv_z2u::TEffect effect;
        (void)effect.read(root.get());
        break;
    }
    case 1: {
        std::unique_ptr<qv_z2u::TAvatar> avatar(qv_z2u::TAvatar::createFromTree(root.get()));
        break;
    }
    default: {
        std::unique_ptr<qv::AttributedString> s(qv::AttributedString::createFromXML(root.get()));
        if (s) (void)s->length();
        break;
    }
    }
    return 0;
}
