#include "engine/quorvelsoft/platform/QVDeviceIdentifier.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

#include <cstdio>
#include <map>

#include "engine/quorvelsoft/platform/QVStringMD5.h"

std::string QVDeviceIdentifier::formatHardwareAddress(const unsigned char b[6]) {
    char text[18];
    std::snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
    return text;
}

bool QVDeviceIdentifier::macaddressQv(std::string& out) {
    out.clear();
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        std::printf("Error: if_nametoindex error\n");
        return false;
    }
    std::map<std::string, std::string> byName;
    for (struct ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_PACKET || a->ifa_name == nullptr) continue;
        if ((a->ifa_flags & IFF_LOOPBACK) != 0) continue;
        const struct sockaddr_ll* ll = reinterpret_cast<const struct sockaddr_ll*>(a->ifa_addr);
        if (ll->sll_halen != 6) continue;
        bool allZero = true;
        for (int i = 0; i < 6; ++i) allZero = allZero && ll->sll_addr[i] == 0;
        if (allZero) continue;
        byName.emplace(a->ifa_name, formatHardwareAddress(ll->sll_addr));
    }
    freeifaddrs(list);
    if (byName.empty()) {
        std::printf("Error: if_nametoindex error\n");
        return false;
    }
    out = byName.begin()->second;
    return true;
}

bool QVDeviceIdentifier::uniqueGlobalDeviceIdentifierQv(std::string& out) { return macaddressQv(out); }

bool QVDeviceIdentifier::uniqueDeviceIdentifierQv(std::string& out) {
    std::string mac;
    macaddressQv(mac);
    return QVStringMD5::stringFromMD5(mac + bundleIdentifier(), out);
}

const char* QVDeviceIdentifier::bundleIdentifier() { return "com.quorvelsoft.quorvel"; }
