/*
 * Turns the role-list reply into values and maps a role to its card picture number. readList takes
 * the fields in wire order; the ones it does not keep are still read, as each read moves the
 * package on to the next field. One short entry discards the entries before it too, so a caller
 * gets the whole list or none.
 */
#include "game/core/RoleListEntry.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

// Fixed fields plus four strings at their least size.
constexpr uint32_t kLeastEntry = 4 + 1 + 1 + 1 + 2 + 8 * 2 + 1 + 8 * 4 + 1 + 4 * wire::kLeastString;

}  // namespace

bool RoleListEntry::readList(NetPackage& package, std::vector<RoleListEntry>& out) {
    out.clear();
    uint32_t count = wire::readSignedCount16(&package, kLeastEntry, "RoleListEntry");
    if (!package.isValid()) {
        return false;
    }
    out.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        RoleListEntry entry;
        entry.roleId = package.readInt();
        entry.race = package.readByte();
        entry.profession = package.readByte();
        entry.gender = package.readByte();
        // The cast makes the level signed: the bits 0xFFFF become -1.
        entry.level = int16_t(package.readShort());
        entry.name = package.readString();
        package.readString();
        for (int k = 0; k < 8; ++k) {
            package.readShort();
        }
        package.readByte();
        entry.infoText = package.readString();
        for (int k = 0; k < 8; ++k) {
            package.readInt();
        }
        entry.pvp = package.readByte();
        entry.tagText = package.readString();
        // Leaves before push_back, so a half-read entry is not added; the check after the loop
        // then empties the list.
        if (!package.isValid()) {
            break;
        }
        // Logged before the move below, which may leave the name empty.
        sg2d::SGLogDebug("RoleListEntry: role %s", entry.name.c_str());
        out.push_back(std::move(entry));
    }
    if (!package.isValid()) {
        sg2d::SGLogError("RoleListEntry: the role list ends inside an entry");
        out.clear();
        return false;
    }
    return true;
}

int RoleListEntry::cardNumber(uint8_t profession, uint8_t race, uint8_t gender) {
    // Keeps the family index within the table's four entries: 39 / 10 is 3, while 40 would give 4.
    if (profession >= 40) {
        return 1;
    }
    // First card of each class family for race 1, gender 0; the other race
    // adds 2, the other gender 1.
    static const int kFamilyBase[4] = {1, 5, 13, 9};
    // Profession 23 gives family 2 and base 13; with race 2 and gender 1 the card is 13 + 2 + 1 =
    // 16.
    int base = kFamilyBase[profession / 10];
    return base + (race == 1 ? 0 : 2) + (gender == 0 ? 0 : 1);
}

}  // namespace quorvel
