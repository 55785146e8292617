/*
 * Reads the 30 attribute fields in wire order, in two runs so that honour can be logged between
 * them.
 */
#include "game/net/PersonalAttributeResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void PersonalAttributeResponse::read(NetPackage* packet) {
    wire::readFields(packet, roleName, carriedText2, carriedText3, title, jxzText, carried6, honour);
    sg2d::SGLog("PersonalAttributeResponse: honour %u", honour);
    // The number in a carried name is its place on the wire: carried8 follows the seven fields
    // above.
    wire::readFields(packet, carried8, hitPoints, spiritPoints, level, carried12, strength, agility, intelligence,
                     spirit, physicalAttackMin, physicalAttackMax, magicalAttackMin, magicalAttackMax, physicalDefence,
                     magicDefence, physicalCritRate, magicalCritRate, carried25, carried26, jjjfPoints, poxxText,
                     profession, zcjfPoints);
}

}  // namespace quorvel
