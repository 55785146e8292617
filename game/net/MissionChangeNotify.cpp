#include "game/net/MissionChangeNotify.h"

#include "game/net/MissionChangeNotifyData.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

MissionChangeNotify::~MissionChangeNotify() { clear(); }

void MissionChangeNotify::clear() {
    for (MissionChangeNotifyData* c : m_changes) {
        delete c;
    }
    m_changes.clear();
}

void MissionChangeNotify::read(NetPackage* packet) {
    clear();
    uint32_t n = wire::readCount16(packet, MissionChangeNotifyData::kLeastWireSize, "MissionChangeNotify");
    m_changes.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        auto* c = new MissionChangeNotifyData();
        c->read(packet);
        m_changes.push_back(c);
    }
    if (!packet->isValid()) {
        // a half-read batch must not be applied
        clear();
    }
}

}  // namespace quorvel
