/*
 * Rewrites a counter as one piece of coloured markup.
 */
#include "game/features/legion/LegionTextCount.h"

#include <string>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/ui/TextShow.h"

namespace quorvel::legion {

namespace {
// The colour -1 as the counter's markup prints it.
constexpr const char* kWhiteArgb = "FFFFFFFF";
}  // namespace

void showTextCount(TextShow* counter, int length, int limit, int alignment) {
    if (counter == nullptr) return;
    // appendXml adds to what is there, so the old count has to go first. Length 12 and limit 200
    // then show as 12/200.
    counter->clear();
    const std::string markup =
        qv::formatPlaceholders("<f color=\"{0%s}\">{1%d}{2%s}{3%d}</f>", kWhiteArgb, length, "/", limit);
    counter->appendXml(markup.c_str(), &alignment);
}

}  // namespace quorvel::legion
