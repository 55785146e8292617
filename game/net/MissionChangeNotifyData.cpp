/*
 * Decodes one task change, whose op byte decides how much follows. The change holds one mission
 * record at a time: the constructor creates it, each read replaces it and the destructor releases
 * it.
 */
#include "game/net/MissionChangeNotifyData.h"

#include "game/net/NetPackage.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/net/WireFields.h"

namespace quorvel {

MissionChangeNotifyData::MissionChangeNotifyData() : m_mission(new TaskListNotifyMission()) {}

MissionChangeNotifyData::~MissionChangeNotifyData() { m_mission->release(); }

void MissionChangeNotifyData::read(NetPackage* packet) {
    op = packet->readByte();
    // A fresh record keeps a removal, which fills in only the id, from showing fields of an
    // earlier read.
    m_mission->release();
    m_mission = new TaskListNotifyMission();
    if (op == kRemove) {
        wire::readFields(packet, m_mission->missionId, extra);
        return;
    }
    // Only a removal sends this byte, so a value left from an earlier read is reset.
    extra = 0;
    m_mission->read(packet);
}

}  // namespace quorvel
