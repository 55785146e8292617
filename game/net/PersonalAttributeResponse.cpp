#include "game/net/PersonalAttributeResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"

namespace quorvel {

void PersonalAttributeResponse::read(NetPackage* packet) {
    roleName = packet->readString();
    carriedText2 = packet->readString();
    carriedText3 = packet->readString();
    title = packet->readString();
    jxzText = packet->readString();
    carried6 = packet->readInt();
    honour = packet->readInt();
    sg2d::SGLog("PersonalAttributeResponse: honour %u", honour);
    carried8 = packet->readInt();
    hitPoints = packet->readInt();
    spiritPoints = packet->readInt();
    level = packet->readShort();
    carried12 = packet->readInt();
    strength = packet->readShort();
    agility = packet->readShort();
    intelligence = packet->readShort();
    spirit = packet->readShort();
    physicalAttackMin = packet->readInt();
    physicalAttackMax = packet->readInt();
    magicalAttackMin = packet->readInt();
    magicalAttackMax = packet->readInt();
    physicalDefence = packet->readInt();
    magicDefence = packet->readInt();
    physicalCritRate = packet->readShort();
    magicalCritRate = packet->readShort();
    carried25 = packet->readShort();
    carried26 = packet->readShort();
    jjjfPoints = packet->readInt();
    poxxText = packet->readString();
    profession = packet->readByte();
    zcjfPoints = packet->readInt();
}

}  // namespace quorvel
