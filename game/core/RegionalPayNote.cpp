/*
 * Only the number goes through the placeholder formatter; the note's own outer braces are joined
 * on afterwards.
 */
#include "game/core/RegionalPayNote.h"

#include "engine/quorvelsoft/text/StringUtils.h"

namespace quorvel {

std::string regionalPayNote(uint32_t serverId) {
    return "{partersid" + qv::formatPlaceholders("{0%d}", serverId) + "partersid}";
}

}  // namespace quorvel
