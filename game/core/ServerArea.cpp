/*
 * Makes an area with no servers; the list builders append them.
 */
#include "game/core/ServerArea.h"

namespace quorvel {

ServerArea::ServerArea(int32_t id, const std::string& n, int32_t ex) : areaId(id), name(n), extra(ex) {}

}  // namespace quorvel
