/*
 * Decodes a batch of task changes into heap records that the message owns until its next read or
 * its destruction. A read that fails empties the list again, so getChanges() gives a whole batch
 * or nothing.
 */
#include "game/net/MissionChangeNotify.h"

#include "game/net/MissionChangeNotifyData.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

MissionChangeNotify::~MissionChangeNotify() { clear(); }

void MissionChangeNotify::clear() {
    for (MissionChangeNotifyData* c : m_changes) {
        delete c;
    }
    // The pointers dangle after the deletes; left in the vector, they would be deleted again by
    // the next clear() or the destructor.
    m_changes.clear();
}

void MissionChangeNotify::read(NetPackage* packet) {
    clear();
    // The shortest change is a removal of 6 bytes: op 1, mission id 4, extra 1.
    uint32_t n = wire::readCount16(packet, MissionChangeNotifyData::kLeastWireSize, "MissionChangeNotify");
    wire::readEachNew(packet, n, m_changes);
    if (!packet->isValid()) {
        // a half-read batch must not be applied
        clear();
    }
}

}  // namespace quorvel
