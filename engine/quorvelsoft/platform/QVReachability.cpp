/*
 * Derives reachability from network links: an interface list becomes flags, and the flags become a
 * status. getFlags takes the list from the replaceable source or the kernel and applies the rules
 * for the object's target; currentReachabilityStatus then uses either the Wi-Fi or the general
 * status rule. While the notifier runs, checkForChange repeats getFlags and compares the result
 * with the last one stored in the object. The interface source, in contrast, is shared by all
 * objects.
 */
#include "engine/quorvelsoft/platform/QVReachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/SGDirector.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/base/SGScheduler.h"
#include "engine/platform/SGCommon.h"

namespace {
// A function-local static exists from its first use, whatever the order of static initialisation.
// An empty function selects the kernel's list.
QVReachability::InterfaceSource& interfaceSource() {
    static QVReachability::InterfaceSource s;
    return s;
}

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// All three conditions count: an interface that is up but not running, or that has only IPv6, is
// ignored.
bool usable(const QVNetInterface& i) {
    return (i.flags & IFF_UP) != 0 && (i.flags & IFF_RUNNING) != 0 && i.hasIPv4;
}
}  // namespace

QVReachability::QVReachability(Target target, bool localWiFi) : m_target(target), m_localWiFiRef(localWiFi) {}

QVReachability::~QVReachability() { stopNotifier(); }

QVReachability* QVReachability::reachabilityWithHostName(const char* hostName) {
    // A null or empty name gives null instead of an object, so callers must check the result.
    if (hostName == nullptr || hostName[0] == 0) return nullptr;
    std::string h = hostName;
    // No name lookup: the answer is about the links, and a lookup could block.
    Target t = (h == "localhost" || startsWith(h, "127.")) ? kTargetLoopback : kTargetInternet;
    QVReachability* r = new QVReachability(t, false);
    r->autorelease();
    return r;
}

QVReachability* QVReachability::reachabilityWithAddress(uint32_t ip) {
    Target t = kTargetInternet;
    if ((ip >> 24) == 127) t = kTargetLoopback;
    else if ((ip >> 16) == 0xA9FE) t = kTargetLinkLocal;
    QVReachability* r = new QVReachability(t, false);
    r->autorelease();
    return r;
}

// Address 0 is in neither special range, so this gets the internet target.
QVReachability* QVReachability::reachabilityForInternetConnection() { return reachabilityWithAddress(0); }

QVReachability* QVReachability::reachabilityForLocalWiFi() {
    // The true selects the Wi-Fi status rule in currentReachabilityStatus.
    QVReachability* r = new QVReachability(kTargetLinkLocal, true);
    r->autorelease();
    return r;
}

bool QVReachability::isMobileInterfaceName(const std::string& n) {
    return startsWith(n, "wwan") || startsWith(n, "rmnet") || startsWith(n, "ccmni") || startsWith(n, "ppp") ||
           startsWith(n, "wwp");
}

// Reduces the list to four facts first and looks at the target afterwards, so the order of the
// interfaces does not matter.
uint32_t QVReachability::flagsForInterfaces(const std::vector<QVNetInterface>& list, Target target) {
    bool local = false, routedLocal = false, routedMobile = false, loopback = false;
    for (const QVNetInterface& i : list) {
        if (!usable(i)) continue;
        if ((i.flags & IFF_LOOPBACK) != 0) {
            loopback = true;
            // Loopback must not reach the link tests below, or a machine with no network would
            // appear to have a local link.
            continue;
        }
        bool mobile = isMobileInterfaceName(i.name);
        if (!mobile) local = true;
        // The conditional selects which of the two variables is set.
        if (i.hasDefaultRoute) (mobile ? routedMobile : routedLocal) = true;
    }
    switch (target) {
        case kTargetLoopback:
            return loopback ? (kFlagReachable | kFlagIsLocalAddress | kFlagIsDirect) : 0u;
        case kTargetLinkLocal:
            // The local link is reached directly over any non-mobile link.
            return local ? (kFlagReachable | kFlagIsDirect) : 0u;
        case kTargetInternet:
        default:
            // Tested before the mobile route, so when both kinds of link carry a default route the
            // result has no WWAN flag.
            if (routedLocal) return kFlagReachable;
            if (routedMobile) return kFlagReachable | kFlagIsWWAN;
            return 0u;
    }
}

int QVReachability::statusForLocalWiFiFlags(uint32_t flags) {
    // Needs both bits: 0x20002 from the local link gives Wi-Fi, but 0x2 from a routed internet
    // link gives NotReachable.
    return ((flags & kFlagReachable) != 0 && (flags & kFlagIsDirect) != 0) ? ReachableViaWiFi : NotReachable;
}

int QVReachability::statusForNetworkFlags(uint32_t flags) {
    if ((flags & kFlagReachable) == 0) return NotReachable;
    int status = NotReachable;
    if ((flags & kFlagConnectionRequired) == 0) status = ReachableViaWiFi;
    // A connection that comes up by itself counts despite ConnectionRequired, unless the user must
    // step in: 0x26 gives Wi-Fi, 0x36 NotReachable.
    if ((flags & (kFlagConnectionOnDemand | kFlagConnectionOnTraffic)) != 0 &&
        (flags & kFlagInterventionRequired) == 0)
        status = ReachableViaWiFi;
    // Comes last to override the Wi-Fi answer: 0x40002 is first Wi-Fi, then WWAN.
    if ((flags & kFlagIsWWAN) != 0) status = ReachableViaWWAN;
    return status;
}

std::string QVReachability::flagTrace(uint32_t f, const char* method) {
    // snprintf cuts a long method name to fit, leaving at most 159 characters in all.
    char text[160];
    std::snprintf(text, sizeof(text), "Reachability Flag Status: %c%c %c%c%c%c%c%c%c %s",
                  (f & kFlagIsWWAN) ? 'W' : '-', (f & kFlagReachable) ? 'R' : '-',
                  (f & kFlagTransientConnection) ? 't' : '-', (f & kFlagConnectionRequired) ? 'c' : '-',
                  (f & kFlagConnectionOnTraffic) ? 'C' : '-', (f & kFlagInterventionRequired) ? 'i' : '-',
                  (f & kFlagConnectionOnDemand) ? 'D' : '-', (f & kFlagIsLocalAddress) ? 'l' : '-',
                  (f & kFlagIsDirect) ? 'd' : '-', method != nullptr ? method : "");
    return text;
}

int QVReachability::localWiFiStatusForFlags(uint32_t flags) {
    sg2d::SGLogDebug("%s", flagTrace(flags, "localWiFiStatusForFlags").c_str());
    return statusForLocalWiFiFlags(flags);
}

int QVReachability::networkStatusForFlags(uint32_t flags) {
    sg2d::SGLogDebug("%s", flagTrace(flags, "networkStatusForFlags").c_str());
    return statusForNetworkFlags(flags);
}

void QVReachability::setInterfaceSource(InterfaceSource source) { interfaceSource() = std::move(source); }

bool QVReachability::readKernelInterfaces(std::vector<QVNetInterface>& out) {
    out.clear();
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    std::map<std::string, QVNetInterface> byName;
    for (struct ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        if (a->ifa_name == nullptr) continue;
        // getifaddrs gives an entry per address, so one interface can appear several times. The
        // map merges them by name, and hasIPv4 stays true once an IPv4 entry has been seen.
        QVNetInterface& i = byName[a->ifa_name];
        i.name = a->ifa_name;
        i.flags = a->ifa_flags;
        // ifa_addr is null for an interface entry without an address.
        if (a->ifa_addr != nullptr && a->ifa_addr->sa_family == AF_INET) i.hasIPv4 = true;
    }
    freeifaddrs(list);
    // Default routes: destination 0 in the kernel's IPv4 route table.
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);  // header
    // If the route table cannot be opened, this loop reads nothing and the call still succeeds,
    // with no default route on any interface.
    while (std::getline(routes, line)) {
        std::istringstream in(line);
        std::string iface, dest;
        unsigned int flags = 0;
        std::string gateway;
        // Destination and gateway are read as text and only the flags as hexadecimal; 0003 has the
        // up bit set.
        if (!(in >> iface >> dest >> gateway >> std::hex >> flags)) continue;
        if (dest == "00000000" && (flags & 0x1) != 0) {  // RTF_UP
            auto it = byName.find(iface);
            if (it != byName.end()) it->second.hasDefaultRoute = true;
        }
    }
    for (auto& [name, i] : byName) out.push_back(i);
    return true;
}

bool QVReachability::getFlags(uint32_t& flags) {
    // Cleared first so that a failed read leaves 0, which lets checkForChange see two failures in
    // a row as equal.
    flags = 0;
    std::vector<QVNetInterface> list;
    bool ok = interfaceSource() ? interfaceSource()(list) : readKernelInterfaces(list);
    if (!ok) return false;
    flags = flagsForInterfaces(list, m_target);
    return true;
}

int QVReachability::currentReachabilityStatus() {
    uint32_t flags = 0;
    if (!getFlags(flags)) return NotReachable;
    return m_localWiFiRef ? localWiFiStatusForFlags(flags) : networkStatusForFlags(flags);
}

bool QVReachability::connectionRequired() {
    uint32_t flags = 0;
    if (!getFlags(flags)) return false;
    return (flags & kFlagConnectionRequired) != 0;
}

bool QVReachability::startNotifier() {
    // A second start must neither schedule the check again nor replace the flags it compares with.
    if (m_notifying) return true;
    sg2d::SGDirector* director = sg2d::SGDirector::peekSharedDirector();
    if (director == nullptr || director->getScheduler() == nullptr) {
        sg2d::SGLog("QVReachability: no scheduler to watch for changes on");
        return false;
    }
    // Taken before scheduling, so the first check reports only what changed since this call, not
    // the state found here.
    m_haveLastFlags = getFlags(m_lastFlags);
    director->getScheduler()->scheduleSelector(schedule_selector(QVReachability::checkForChange), this, 1.0f,
                                               false);
    m_notifying = true;
    return true;
}

void QVReachability::stopNotifier() {
    if (!m_notifying) return;
    // Cleared before unscheduling, because the scheduler may then drop the last reference to this
    // object; no member is touched afterwards.
    m_notifying = false;
    sg2d::SGDirector* director = sg2d::SGDirector::peekSharedDirector();
    if (director != nullptr && director->getScheduler() != nullptr)
        director->getScheduler()->unscheduleSelector(schedule_selector(QVReachability::checkForChange), this);
}

void QVReachability::checkForChange(float) {
    uint32_t flags = 0;
    bool have = getFlags(flags);
    // Both values are compared because an unreadable list and a readable one without links both
    // have flags 0.
    if (have == m_haveLastFlags && flags == m_lastFlags) return;
    // Stored before posting, so a check made from inside an observer does not report the same
    // change again.
    m_haveLastFlags = have;
    m_lastFlags = flags;
    sg2d::SGNotificationCenter::sharedNotificationCenter()->postNotification("kNetworkReachabilityChangedNotification",
                                                                             this);
}
