/*
 * A forced answer in one process-wide atomic wins; otherwise each call walks the interface list
 * afresh and caches nothing.
 */
#include "engine/quorvelsoft/net/NetReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace qv {

namespace {
std::atomic<int> g_override{0};
}

int NetReachability::getNetworkConnectedType() {
    int forced = g_override.load();
    if (forced != 0) {
        return forced;
    }
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return kNotReachable;
    }
    int type = kNotReachable;
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        // An entry may carry no address, so the null test must precede the family read.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) {
            continue;
        }
        unsigned flags = it->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            // The walk yields only this or kNotReachable; kMobile comes solely from the override.
            type = kWifi;
            break;
        }
    }
    ::freeifaddrs(list);
    return type;
}

void NetReachability::setOverride(int type) {
    // Out-of-range values clear the override: 7 or -1 stores 0.
    g_override.store(type >= 1 && type <= 3 ? type : 0);
}

}  // namespace qv
