// One entry of the kernel's network interface list, as reachability reads it.
#pragma once

#include <string>

struct QVNetInterface {
    std::string name;
    unsigned int flags = 0;        // IFF_UP, IFF_RUNNING, IFF_LOOPBACK, ...
    bool hasIPv4 = false;          // an IPv4 address is assigned
    bool hasDefaultRoute = false;  // the IPv4 default route leaves through it
};
