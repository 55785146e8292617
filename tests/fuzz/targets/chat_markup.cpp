// Chat text from other players through the chat markup: made safe, faces
// converted, segments wrapped, tags stripped, voice content and link
// payloads read. Whatever came in, the safe markup must read back as
// markup, and no tag of the input may survive outside the link elements the
// game itself sends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/quorvelsoft/ui/AttributedString.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/ui/TextShow.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace chat = quorvel::chat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size > 4096) return 0;
    const std::string raw(reinterpret_cast<const char*>(data), size);
    const std::string safe = chat::safeText(raw);
    const std::string shown = chat::convertFaces(safe);
    (void)chat::wrapSegments(safe);
    (void)chat::stripTags(raw);
    (void)chat::stripTags(shown);
    std::string file, seconds;
    (void)chat::parseVoiceContent(raw, &file, &seconds);
    (void)chat::linkValue(raw, "r=");
    (void)chat::linkUnitId(raw, "ird=");
    std::unique_ptr<qv::AttributedString> rich(
        quorvel::TextShow::richTextFromXml(("<t>" + chat::keepSpaces(shown) + "</t>").c_str()));
    if (!rich) std::abort();
    for (size_t at = safe.find('<'); at != std::string::npos; at = safe.find('<', at + 1)) {
        const std::string rest = safe.substr(at, 5);
        if (rest.rfind("<l ", 0) != 0 && rest.rfind("</l>", 0) != 0 && rest.rfind("<pet ", 0) != 0 &&
            rest.rfind("</pet", 0) != 0) {
            std::abort();
        }
    }
    return 0;
}
