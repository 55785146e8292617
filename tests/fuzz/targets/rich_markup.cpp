// The rich-text markup of text views (templates filled with escaped server
// text): any bytes. Elements left open are closed before it gives up; what
// parses as it stands must read exactly as its own tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "game/ui/TextShow.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size > 8192) return 0;
    const std::string markup(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<qv::AttributedString> rich(quorvel::TextShow::richTextFromXml(markup.c_str()));
    std::unique_ptr<qv::XMLNode> strict(qv::XMLNode::parseDocument(markup.c_str(), true, nullptr));
    if (strict == nullptr) return 0;
    std::unique_ptr<qv::AttributedString> asItStands(qv::AttributedString::createFromXML(strict.get()));
    if (rich == nullptr || rich->getText() != asItStands->getText()) std::abort();
    return 0;
}
