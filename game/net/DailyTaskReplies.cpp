/*
 * Decodes the board and its tile replies into temporaries, checks the packet and only then
 * overwrites the record. DailyRewardLine::read is the exception: it fills its fields directly and
 * leaves the check to its caller. Tasks, chests and notes all carry that line format and are read
 * in this order, the two finish marks last.
 */
#include "game/net/DailyTaskReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// Replaces out only when the packet is still valid after the last line; a valid count of zero
// empties it.
bool readLines(NetPackage* p, std::vector<DailyRewardLine>& out, const char* who) {
    const uint32_t n = wire::readCount16(p, DailyRewardLine::kLeastWireSize, who);
    std::vector<DailyRewardLine> lines(n);
    for (DailyRewardLine& l : lines) l.read(p);
    if (!p->isValid()) return false;
    out = std::move(lines);
    return true;
}

}  // namespace

void DailyRewardLine::read(NetPackage* p) {
    wire::readFields(p, kind, value, text);
}

bool DailyTaskList::read(NetPackage* p) {
    DailyTaskList next;
    const uint32_t n = wire::readCount16(p, DailyTaskEntry::kLeastWireSize, "DailyTaskList");
    next.tasks.resize(n);
    for (DailyTaskEntry& t : next.tasks) {
        wire::readFields(p, t.first, t.state);
        t.reward.read(p);
    }
    // The operands stand in wire order; swapping them would read the notes as chests.
    if (!p->isValid() || !readLines(p, next.chests, "DailyTaskList chests") ||
        !readLines(p, next.notes, "DailyTaskList notes")) {
        return false;
    }
    wire::readFields(p, next.finishFlag, next.finishLevel);
    if (!p->isValid()) return false;
    *this = std::move(next);
    return true;
}

bool DailyTaskDetailReply::read(NetPackage* p) {
    const uint8_t i = p->readByte();
    std::string t = p->readString();
    const uint32_t c = p->readInt();
    if (!p->isValid()) return false;
    index = i;
    title = std::move(t);
    cost = c;
    return true;
}

bool DailyTileReply::read(NetPackage* p, bool withValue) {
    const uint8_t i = p->readByte();
    const uint8_t s = p->readByte();
    // Without a value no bytes are taken, and a successful read resets value to 0.
    const uint32_t v = withValue ? p->readInt() : 0;
    if (!p->isValid()) return false;
    index = i;
    state = s;
    value = v;
    return true;
}

bool DailyListRefusal::read(NetPackage* p) {
    std::string m = p->readString();
    const uint8_t c = p->readByte();
    if (!p->isValid()) return false;
    message = std::move(m);
    code = c;
    return true;
}

}  // namespace quorvel
