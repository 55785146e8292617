// Whether the device can reach a network, in the game's connection codes:
// 1 a local network (Wi-Fi or wired), 2 a mobile network, 3 none.
//
// On Linux it reads the kernel's interface list: an interface that is up and
// running, is not the loopback and has an IPv4 address counts as 1. Tests
// (and a platform layer with a better answer) may force the answer.
#pragma once

namespace qv {

class NetReachability {
public:
    enum { kWifi = 1, kMobile = 2, kNotReachable = 3 };

    static int getNetworkConnectedType();
    // 1, 2 or 3 forces that answer; 0 goes back to asking the kernel.
    static void setOverride(int type);
};

}  // namespace qv
