// The version file and the sound list of the resource updater, downloaded
// text split into lines at "\n" as the updater does: the completeness
// check, the pack list (with and without the marker lines) and the sound
// list; and the same text as the account service's version-check reply.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/features/update/PackList.h"
#include "game/features/update/UpdateCheckReply.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    const bool complete = quorvel::PackList::isComplete(lines);
    std::vector<quorvel::PackRecord> packs;
    (void)quorvel::PackList::parseLines(lines, "updates_png/", complete, packs);
    (void)quorvel::PackList::parseSoundList(lines);
    (void)quorvel::UpdateCheckReply::parse(text, (size & 1) != 0);
    return 0;
}
