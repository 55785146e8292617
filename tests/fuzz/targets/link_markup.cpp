// The link markup of mission texts and server notices: nested elements,
// attributes and numbers, line breaks and UTF-8 lead bytes, any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/features/missions/LinkMarkup.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    const std::string markup(reinterpret_cast<const char*>(data), size);
    for (const quorvel::MarkupRun& r : quorvel::parseLinkMarkup(markup, 0xFFFFFF)) {
        (void)quorvel::readMarkupNumber(r.text);
    }
    return 0;
}
