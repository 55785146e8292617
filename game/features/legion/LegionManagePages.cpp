// The legion window's member and skills tabs and its contribution dialog,
// made by name for the window.
#include "game/features/legion/LegionAddContribute.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionMembers.h"
#include "game/features/legion/LegionSkills.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

sg2d::SGNode* makeMembers(LegionGetInfo* owner, LegionNotifyCenter* center) {
    return LegionMembers::create(owner, center);
}

sg2d::SGNode* makeSkills(LegionGetInfo* owner, LegionNotifyCenter* center) {
    return LegionSkills::create(owner, center);
}

sg2d::SGNode* makeContribution(LegionGetInfo* owner, LegionNotifyCenter*) { return LegionAddContribute::create(owner); }

// The caravan route window's member list: the route window adds it as its
// child. While it stands the caravan route window is open, so its page (and
// any other member page) offers the caravan invitation.
class CaravanMembers : public MenuController {
public:
    static CaravanMembers* create() {
        auto* window = new CaravanMembers();
        window->autorelease();
        s_shown = window;
        LegionMembers::setCaravanQuery(&shown);
        LegionMembers* page = LegionMembers::create(nullptr, nullptr);
        if (page == nullptr) return nullptr;
        window->addChild(page);
        return window;
    }
    ~CaravanMembers() override {
        if (s_shown == this) s_shown = nullptr;
    }
    bool init() override { return true; }
    void close() override { removeFromParentAndCleanup(true); }

private:
    static bool shown() { return s_shown != nullptr; }
    static inline CaravanMembers* s_shown = nullptr;
};

MenuController* openCaravanMembers(const MenuArgs&) { return CaravanMembers::create(); }

}  // namespace

void registerLegionManagePages() {
    LegionGetInfo::addPage(LegionGetInfo::kMembers, &makeMembers);
    LegionGetInfo::addPage(LegionGetInfo::kSkills, &makeSkills);
    LegionGetInfo::addPage(LegionGetInfo::kContribution, &makeContribution);
    MenuOpeners::add(LegionMembers::kCaravanWindow, &openCaravanMembers);
}

}  // namespace quorvel
