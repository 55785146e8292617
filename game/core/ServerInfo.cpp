/*
 * Fills a record from its arguments; the role fields keep their zero defaults until
 * parseServerList sets them.
 */
#include "game/core/ServerInfo.h"

namespace quorvel {

ServerInfo::ServerInfo(uint8_t st, int32_t number, int32_t id, const std::string& n, uint8_t mk, int32_t pic,
                       const std::string& h, int32_t p, int32_t ex)
    : state(st), serverNumber(number), serverId(id), name(n), mark(mk), picture(pic), host(h), port(p), extra(ex) {}

}  // namespace quorvel
