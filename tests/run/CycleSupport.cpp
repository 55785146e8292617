/*
 * Measures what the running client holds and clears the screen between two measurements. Each
 * registry pairs a label with a function that reads one live count, and countNow runs such a table
 * once to make a snapshot. grownEveryTime and countsOf then address registries by their index
 * alone, so the snapshots compared must all come from the same table. closeAllAndSettle belongs
 * before a snapshot: it plays frames, which can change the counts, while countNow plays none.
 */
#include "tests/run/CycleSupport.h"

#include <unistd.h>

#include <fstream>

#include "engine/actions/SGActionManager.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/base/SGObjectCount.h"
#include "engine/base/SGScheduler.h"
#include "engine/keypad/SGKeypadDispatcher.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/quorvelsoft/texture/QVTexture2DManager.h"
#include "engine/text_input/SGIMEDispatcher.h"
#include "engine/textures/SGTextureCache.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "game/core/LegionNotifyCenter.h"
#include "game/core/MyResourceManager.h"
#include "game/features/chat/ChatData.h"
#include "game/net/SendHandler.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/world/GameWorld.h"
#include "game/world/HeldOffers.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"

namespace runtest {

namespace {
sg2d::SGDirector* director() { return sg2d::SGDirector::sharedDirector(); }

// A server wait's time-out and a little more, in frames.
constexpr int kWaitFrames = 22 * 60;

bool anythingUp() {
    return hudWindow() != nullptr || shownPopUp() != nullptr || quorvel::NpcMenu::getInstance() != nullptr;
}

// False means nothing was tapped, because no box has settled or neither button is shown; closeAll
// then falls back to Escape.
bool answerBox(PlaySession& play) {
    quorvel::PopUpUI* box = settledPopUp();
    if (box == nullptr) return false;
    // A cancel button that exists but is hidden counts as absent, so a box with only OK visible is
    // answered with OK.
    ui::UEPButton* button =
        box->getCancelButton() != nullptr && shown(box->getCancelButton()) ? box->getCancelButton() : box->getOkButton();
    if (button == nullptr || !shown(button)) return false;
    play.tapAt(PlaySession::viewPointOf(button));
    play.frames(15);
    return true;
}

}  // namespace

// Counts the node itself and then recurses, so a node with two childless children gives 3; null
// gives 0, which covers a moment without a running scene.
size_t nodesUnder(sg2d::SGNode* n) {
    if (n == nullptr) return 0;
    size_t count = 1;
    sg2d::SGArray* kids = n->getChildren();
    for (unsigned i = 0; kids != nullptr && i < kids->count(); ++i) {
        count += nodesUnder(static_cast<sg2d::SGNode*>(kids->objectAtIndex(i)));
    }
    return count;
}

// The table is built once, but its functions look their objects up at every call, so a count
// follows a singleton or scene that has since been replaced. Owners that may be absent are tested
// for null and count as 0.
const std::vector<Registry>& registries() {
    static const std::vector<Registry> all = {
        {"scheduled timers", [] { return director()->getScheduler()->timerCount(); }},
        {"scheduled updates", [] { return director()->getScheduler()->updateCount(); }},
        {"running actions", [] { return size_t(director()->getActionManager()->numberOfRunningActions()); }},
        {"notification observers", [] { return size_t(sg2d::SGNotificationCenter::sharedNotificationCenter()->observerCount()); }},
        {"touch handlers",
         [] {
             sg2d::SGTouchDispatcher* d = director()->getTouchDispatcher();
             return size_t(d->getTargetedHandlers()->count() + d->getStandardHandlers()->count());
         }},
        {"keyboard delegates", [] { return sg2d::SGIMEDispatcher::sharedDispatcher()->delegateCount(); }},
        {"keypad delegates", [] { return size_t(director()->getKeypadDispatcher()->getDelegateCount()); }},
        {"reply listeners", [] { return quorvel::SendHandler::listenerCount(); }},
        {"legion handlers", [] { return quorvel::LegionNotifyCenter::getInstance()->handlerCount(); }},
        {"chat listeners",
         [] { return quorvel::ChatData::current() != nullptr ? quorvel::ChatData::current()->chatListenerCount() : 0; }},
        {"pop-ups",
         [] { return quorvel::PopUpNode::getInstance() != nullptr ? size_t(quorvel::PopUpNode::getInstance()->getPopUpCount()) : 0; }},
        {"nodes in the scene", [] { return nodesUnder(director()->getRunningScene()); }},
        {"textures", [] { return size_t(sg2d::SGTextureCache::sharedTextureCache()->count()); }},
        {"engine textures", [] { return qv::QVTexture2DManager::getInstance()->getTextureCount(); }},
        {"cell resources",
         [] {
             MyResourceManager* rm = MyResourceManager::getInstance(0);
             return rm != nullptr ? rm->getCachedCount() : 0;
         }},
        {"autoreleased objects",
         [] {
             sg2d::SGAutoreleasePool* pool = sg2d::SGPoolManager::sharedPoolManager()->getCurPool();
             return pool != nullptr ? pool->count() : 0;
         }},
    };
    return all;
}

const std::vector<Registry>& worldRegistries() {
    static const std::vector<Registry> all = [] {
        // A copy, so registries() itself stays at its 16 entries. The shared ones keep indexes 0
        // to 15 here and the units on the map come at 16.
        std::vector<Registry> r = registries();
        r.push_back({"units on the map",
                     [] { return world() != nullptr && world()->getUnits() != nullptr ? size_t(world()->getUnits()->count()) : 0; }});
        r.push_back({"role records", [] { return world() != nullptr ? world()->getRoleRecordCount() : 0; }});
        r.push_back({"chat lines",
                     [] { return quorvel::ChatData::current() != nullptr ? quorvel::ChatData::current()->size() : 0; }});
        r.push_back({"held offers", [] { return quorvel::HeldOffers::waiting(); }});
        r.push_back({"layout resources", [] { return ui::UEEditDecode::shared()->getReferenceCount(); }});
        r.push_back({"live objects", [] { return sg2d::sgLiveObjectCount(); }});
        return r;
    }();
    return all;
}

// The second field of statm is the resident size in pages. With 4096-byte pages the factor is 4,
// so 2500 pages give 10000 KiB; if the file cannot be read the result is 0.
long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

Counts countNow(const std::vector<Registry>& of) {
    Counts counts;
    for (const Registry& r : of) counts.push_back(r.count());
    return counts;
}

std::vector<size_t> grownEveryTime(const std::vector<Counts>& after) {
    std::vector<size_t> grown;
    // With fewer than two snapshots the inner loop would compare nothing and every registry would
    // pass as grown.
    if (after.size() < 2) return grown;
    for (size_t r = 0; r < after.front().size(); ++r) {
        bool grew = true;
        // One step that stays level or falls clears the flag for good: 3 4 5 is reported, 3 5 5 is
        // not.
        for (size_t c = 1; c < after.size(); ++c) grew = grew && after[c][r] > after[c - 1][r];
        if (grew) grown.push_back(r);
    }
    return grown;
}

// The index is not checked, so it must be one that grownEveryTime returned or lie below the
// table's size.
std::string countsOf(const std::vector<Counts>& after, size_t registry) {
    std::string seen;
    for (const Counts& counts : after) seen += " " + std::to_string(counts[registry]);
    return seen;
}

void closeAll(PlaySession& play) {
    // Eight rounds at most, and a round spent waiting counts too, so this can return with
    // something still up; closeAllAndSettle looks again for that reason.
    for (int round = 0; round < 8 && anythingUp(); ++round) {
        play.holdUntilAnswered();
        if (!idle()) {
            // The result is ignored on purpose: whether the wait ended or ran out after 1320
            // frames, the next round looks afresh.
            play.runUntil([] { return idle(); }, kWaitFrames);
            continue;
        }
        // Rounds 0 to 4 close things as a player would; rounds 5 to 7 close them directly.
        if (round < 5) {
            if (!answerBox(play)) {
                play.back();
                play.frames(10);
            }
            continue;
        }
        if (quorvel::NpcMenu* npc = quorvel::NpcMenu::getInstance()) npc->close();
        if (quorvel::PopUpNode::getInstance() != nullptr) quorvel::PopUpNode::closePopUpsByPriority(0);
        if (quorvel::MenuManage* stack = hudStack()) stack->closeMenu();
        play.frames(15);
    }
}

// Makes up to four passes and gives no sign if something is still up after the last.
void closeAllAndSettle(PlaySession& play, int frames) {
    for (int round = 0; round < 4; ++round) {
        closeAll(play);
        play.holdUntilAnswered();
        play.frames(frames);
        // Nothing runs between this look and the caller's count.
        if (!anythingUp()) return;
    }
}

}  // namespace runtest
