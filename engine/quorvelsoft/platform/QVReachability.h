// Whether the device can reach the network, and by which kind of link.
//
// The answers come from the kernel's interface list and IPv4 routes, turned
// into the reachability flags below and from those into a status (0 not
// reachable, 1 Wi-Fi or any link that is not the mobile network, 2 the
// mobile network). The flag rules are plain functions, and the interface list
// can be replaced for tests:
//
//   QVReachability* r = QVReachability::reachabilityForInternetConnection();
//   int status = r->currentReachabilityStatus();
//
// A link counts as the mobile network when its name is one a modem driver
// gives (wwan*, rmnet*, ccmni*, usb-modem style ppp* links). Watching for
// changes re-reads the list once a second on the director's scheduler and
// posts "kNetworkReachabilityChangedNotification" when the flags change;
// the scheduler holds the object while it watches, until stopNotifier.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/SGObject.h"
#include "engine/quorvelsoft/platform/QVNetInterface.h"

class QVReachability : public sg2d::SGObject {
public:
    enum NetworkStatus { NotReachable = 0, ReachableViaWiFi = 1, ReachableViaWWAN = 2 };

    enum Flags : uint32_t {
        kFlagTransientConnection = 0x1,
        kFlagReachable = 0x2,
        kFlagConnectionRequired = 0x4,
        kFlagConnectionOnTraffic = 0x8,
        kFlagInterventionRequired = 0x10,
        kFlagConnectionOnDemand = 0x20,
        kFlagIsLocalAddress = 0x10000,
        kFlagIsDirect = 0x20000,
        kFlagIsWWAN = 0x40000,
    };

    enum Target { kTargetInternet, kTargetLinkLocal, kTargetLoopback };

    // Autoreleased objects.
    static QVReachability* reachabilityWithHostName(const char* hostName);
    static QVReachability* reachabilityWithAddress(uint32_t ipv4HostOrder);
    static QVReachability* reachabilityForInternetConnection();
    static QVReachability* reachabilityForLocalWiFi();

    ~QVReachability() override;

    int currentReachabilityStatus();
    int localWiFiStatusForFlags(uint32_t flags);
    int networkStatusForFlags(uint32_t flags);
    bool connectionRequired();
    bool startNotifier();
    void stopNotifier();

    // False when the flags cannot be read.
    bool getFlags(uint32_t& flags);
    Target getTarget() const { return m_target; }
    bool isLocalWiFi() const { return m_localWiFiRef; }

    // The pure rules.
    static uint32_t flagsForInterfaces(const std::vector<QVNetInterface>& interfaces, Target target);
    static int statusForNetworkFlags(uint32_t flags);
    static int statusForLocalWiFiFlags(uint32_t flags);
    static bool isMobileInterfaceName(const std::string& name);
    // "Reachability Flag Status: WR tcCiDld method" with "-" for clear flags.
    static std::string flagTrace(uint32_t flags, const char* method);

    // The interface list: the kernel's by default; a source returning false
    // means the list cannot be read. Null restores the kernel's.
    using InterfaceSource = std::function<bool(std::vector<QVNetInterface>&)>;
    static void setInterfaceSource(InterfaceSource source);
    static bool readKernelInterfaces(std::vector<QVNetInterface>& out);

    // The notifier's periodic check; posts the notification on a change.
    void checkForChange(float dt);

private:
    QVReachability(Target target, bool localWiFi);

    Target m_target;
    bool m_localWiFiRef;
    bool m_notifying = false;
    bool m_haveLastFlags = false;
    uint32_t m_lastFlags = 0;
};
