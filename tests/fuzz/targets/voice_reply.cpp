// The voice store's upload reply and the voice file names other players
// and the server hand over. The first byte picks: 0 reads the reply's
// members, 1 checks a name. A name that passes must stay inside the voice
// cache and reach the URL without a byte outside the path's set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/features/chat/VoiceRequest.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

void name(const std::string& text) {
    const bool ok = quorvel::isVoiceFileName(text);
    const std::string base = quorvel::getVoiceFileName(text);
    const std::string cached = quorvel::getVoiceCachePath(text);
    if (!ok && !cached.empty()) std::abort();
    if (cached.empty()) return;
    // One segment under the cache, never "." or ".." ("..name" is a name).
    if (cached.rfind("res/cache/v/", 0) != 0 || cached.find('/', 12) != std::string::npos || base == "." ||
        base == ".." || base.empty()) {
        std::abort();
    }
    for (char c : quorvel::voiceUrlPath(text)) {
        if (c == '%' || c == '?' || c == '#' || c == ' ') std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 1 || size > 4096) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 2) {
        case 0:
            for (const char* key : {"status", "message", "filename"}) name(quorvel::getJsonValue(text, key));
            break;
        default:
            name(text);
            break;
    }
    return 0;
}
