// The legion window's member and skills tabs and its contribution dialog,
// made by name for the window.
#include "game/features/legion/LegionAddContribute.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionMembers.h"
#include "game/features/legion/LegionSkills.h"

namespace quorvel {

namespace {

sg2d::SGNode* makeMembers(LegionGetInfo* owner, LegionNotifyCenter* center) {
    return LegionMembers::create(owner, center);
}

sg2d::SGNode* makeSkills(LegionGetInfo* owner, LegionNotifyCenter* center) {
    return LegionSkills::create(owner, center);
}

sg2d::SGNode* makeContribution(LegionGetInfo* owner, LegionNotifyCenter*) { return LegionAddContribute::create(owner); }

}  // namespace

void registerLegionManagePages() {
    LegionGetInfo::addPage(LegionGetInfo::kMembers, &makeMembers);
    LegionGetInfo::addPage(LegionGetInfo::kSkills, &makeSkills);
    LegionGetInfo::addPage(LegionGetInfo::kContribution, &makeContribution);
}

}  // namespace quorvel
