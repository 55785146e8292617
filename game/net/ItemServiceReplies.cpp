/*
 * Decodes the item service replies, mostly by branching on the header flag: zero leads to the
 * data, another value to the server's text. Fields are filled in place, and the returned bool says
 * whether they may be used.
 */
#include "game/net/ItemServiceReplies.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// Runs after the last read, so one test covers the reads before it.
bool finish(NetPackage* p, const char* who) {
    if (p->isValid()) return true;
    sg2d::SGLogWarning("%s: reply 0x%x is short, dropped", who, unsigned(p->getType()));
    return false;
}

// The server's text of a refusal; false when it is not there whole.
bool readRefusal(NetPackage* p, std::string* message, const char* who) {
    *message = p->readString();
    return finish(p, who);
}

}  // namespace

bool LetteringReply::read(NetPackage* p) {
    if (p == nullptr) return false;
    flag = p->getFlag();
    if (flag != 0) return readRefusal(p, &message, "LetteringReply");
    needConfirm = p->readByte();
    // The question is on the wire only when needConfirm is set; reading it otherwise would run
    // past the body.
    if (needConfirm != 0) question = p->readString();
    return finish(p, "LetteringReply");
}

bool RenameReply::read(NetPackage* p) {
    if (p == nullptr) return false;
    flag = p->getFlag();
    (void)p->readString();
    // The string before this one is read only to step over it; message is the second.
    message = p->readString();
    uint8_t bytes[UnitId::kSize] = {};
    if (!p->readUnitIdBytes(bytes)) return finish(p, "RenameReply");
    itemId = UnitId(bytes);
    return finish(p, "RenameReply");
}

bool RepairCostReply::read(NetPackage* p) {
    if (p == nullptr) return false;
    flag = p->getFlag();
    // Tested before the refusal branch, since 10 is also non-zero and would otherwise be read as a
    // text.
    if (flag == msg::itemservices::kNotAtRepairer) return true;
    if (flag != 0) return readRefusal(p, &message, "RepairCostReply");
    wire::readFields(p, cost, value);
    return finish(p, "RepairCostReply");
}

bool WalkPlaceReply::read(NetPackage* p) {
    if (p == nullptr) return false;
    flag = p->getFlag();
    if (flag != 0) return readRefusal(p, &message, "WalkPlaceReply");
    wire::readFields(p, mapId, x, y, targetId);
    return finish(p, "WalkPlaceReply");
}

bool PlainResultReply::read(NetPackage* p) {
    if (p == nullptr) return false;
    flag = p->getFlag();
    // Success has no body to read, so the packet's validity is not asked.
    if (flag == 0) return true;
    return readRefusal(p, &message, "PlainResultReply");
}

}  // namespace quorvel
