// Game events fed to the waiting actions, and the conditions of "if" and
// "nif".
#include <algorithm>
#include <set>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "game/core/MountCount.h"
#include "game/core/UserData.h"
#include "game/core/VipLevelCache.h"
#include "game/net/Pack.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/TaskListMissionCon.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/net/TaskListNotifify.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/net/SendHandler.h"
#include "game/net/MountMessages.h"

namespace quorvel {

namespace {

// Gives the text inside the first pair of braces at or after from, so "preStep{12}" read from 0
// yields "12". If either brace is missing the result is an empty string.
std::string between(const std::string& text, size_t from) {
    const size_t open = text.find('{', from);
    if (open == std::string::npos) return std::string();
    const size_t close = text.find('}', open + 1);
    if (close == std::string::npos) return std::string();
    return text.substr(open + 1, close - open - 1);
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// Zero works as a wildcard for the key on both sides: an event without a key, or a helper whose
// mainId is 0, passes the first test. A packet event then counts when its type stands in awaited
// and a waiting action takes it.
void NewPlayerHelper::notifyEvent(NetPackage* packet, int event, int key) {
    if (mainId != 0 && key != 0 && key != mainId) return;
    if (event == kEventPackage) {
        if (packet == nullptr) return;
        auto it = std::find(awaited.begin(), awaited.end(), int32_t(packet->getType()));
        if (it == awaited.end()) return;
        // One entry is struck per packet that resumed an action, so a type awaited twice stays
        // awaited for its second reply. A packet that no action takes leaves the list as it was.
        if (dispatchEvent(packet, false, kEventPackage, GuideAction::kResumed)) {
            it = std::find(awaited.begin(), awaited.end(), int32_t(packet->getType()));
            if (it != awaited.end()) awaited.erase(it);
        }
        return;
    }
    dispatchEvent(packet, false, event, GuideAction::kResumed);
}

// The sender's kind is settled here because dispatchEvent carries it as void*, on which no
// dynamic_cast is possible. Package events are turned away, as their sender has to be a packet.
void NewPlayerHelper::notifyEvent(sg2d::SGNode* sender, int event, int key) {
    if (mainId != 0 && key != 0 && key != mainId) return;
    if (event == kEventPackage) return;
    dispatchEvent(sender, dynamic_cast<ui::UESurfaceNode*>(sender) != nullptr, event, GuideAction::kResumed);
}

// Marks the waiting package action as failed and ends the step with 1, unless it has finished
// already. A null packet stands for a failure tied to no single reply: it skips the awaited test
// and, once matched, empties the whole list.
void NewPlayerHelper::onFailedPackage(NetPackage* packet, int event, int key) {
    if (key == 0) key = mainId;
    if (mainId != 0 && key != 0 && key != mainId) return;
    if (event != kEventPackage) return;
    if (packet != nullptr &&
        std::find(awaited.begin(), awaited.end(), int32_t(packet->getType())) == awaited.end()) {
        return;
    }
    if (!dispatchEvent(packet, false, kEventPackage, GuideAction::kFailed)) return;
    if (packet != nullptr) {
        auto it = std::find(awaited.begin(), awaited.end(), int32_t(packet->getType()));
        if (it != awaited.end()) awaited.erase(it);
    } else {
        awaited.clear();
    }
    if (finished == 0) finish(1);
}

// The current phase has the first claim and the fork list is tried only when that did not match,
// so one event marks at most one action. In the condition phase the type alone decides; no window
// names are compared.
bool NewPlayerHelper::dispatchEvent(void* sender, bool isSurface, int event, int mark) {
    bool matched = false;
    if (phase == kCondition) {
        if (conditionAction.type == event) {
            conditionAction.type = mark;
            matched = true;
        }
    } else if (std::vector<GuideAction>* list = listOfPhase(phase)) {
        matched = matchEvent(sender, isSurface, *list, event, mark);
    }
    if (!matched) matched = matchEvent(sender, isSurface, lists.fork, event, mark);
    return matched;
}

// Compares the event with the front action alone, so later actions wait their turn. A match is
// recorded by overwriting that action's type with mark.
bool NewPlayerHelper::matchEvent(void* sender, bool isSurface, std::vector<GuideAction>& list, int event, int mark) {
    if (list.empty()) return false;
    GuideAction& head = list.front();
    if (head.type != event) return false;
    if (event == kEventCloseGui || event == kEventCreateGui) {
        if (head.args.empty()) return false;
        std::vector<std::string> names = guide::split(head.args[0], '|');
        if (sender != nullptr && isSurface) {
            const std::string& name = static_cast<ui::UESurfaceNode*>(sender)->getLayoutName();
            auto it = std::find(names.begin(), names.end(), name);
            if (it == names.end()) return false;
            if (phase == kIdle) {
                // Seen between loading and beginning the step: struck, so the
                // step's own begin counts it.
                std::string rewritten = "null";
                // With "a|b|c" and a surface named b the argument becomes "null|a|c": "null" keeps
                // the place of what was seen, and the other names are still waited for.
                for (auto n = names.begin(); n != names.end(); ++n) {
                    if (n != it) rewritten += "|" + *n;
                }
                head.args[0] = rewritten;
                return false;
            }
            // Outside kIdle a surface settles the action only if its name is the sole one listed.
            if (names.size() != 1) return false;
        } else if (sender == nullptr) {
            // An event without a sender checks what is left over: "null|null" empties and matches,
            // while "null|c" still waits for c.
            names.erase(std::remove(names.begin(), names.end(), std::string("null")), names.end());
            if (!names.empty()) return false;
        } else {
            return false;
        }
    }
    head.type = mark;
    return true;
}

const TaskListNotifyMission* NewPlayerHelper::guideMission() const {
    if (mainId == 0 || g_userData == nullptr) return nullptr;
    TaskListNotifify* list = g_userData->getTaskListNotify(false);
    return list != nullptr ? list->findMission(uint32_t(mainId)) : nullptr;
}

// The result counts only while decided stays true. A hook answer of -1, or a mount count still
// below zero, clears it to say the answer is not known yet. For noCanAccept and isRunBusiness a
// missing hook is read as -2, which is a decided no.
bool NewPlayerHelper::evaluateCondition(const GuideAction& a, bool& decided) {
    decided = true;
    const std::string& c = a.arg(0);
    const TaskListNotifyMission* m = guideMission();
    UserData* store = g_userData;
    if (c == "targetFinish") {
        return m != nullptr && !m->getFirstConditions().empty() && m->getFirstConditions().front()->state == 1;
    }
    if (c == "findPathOk") {
        if (m == nullptr) return false;
        // A target kind of 0 passes whatever the mission's state; otherwise the same two states
        // are needed as for "submit".
        return m->target.targetKind == 0 || (m->firstState == 1 && m->fourthState == 0);
    }
    if (c == "submit") return m != nullptr && m->firstState == 1 && m->fourthState == 0;
    if (startsWith(c, "preStep")) return guide::readNumber(between(c, 0)) == previousStep;
    // Without user data "notInFB" holds and "inFB" does not, so the two stay opposites.
    if (c == "notInFB") return store == nullptr || store->scene().sceneKind != 1;
    if (c == "inFB") return store != nullptr && store->scene().sceneKind == 1;
    if (startsWith(c, "packsack")) {
        const int64_t id = guide::readNumber(between(c, 0));
        // The count comes from the second pair of braces, searched for behind the first closing
        // one: "packsack{1201}{5}" asks for item 1201 with a count of exactly 5. A count of zero
        // or less accepts whatever amount the found item has.
        const size_t second = c.find('}');
        const int64_t count = second != std::string::npos ? guide::readNumber(between(c, second + 1)) : -1;
        Pack* bag = store != nullptr ? store->getPack1Items() : nullptr;
        const PropItemDisplay* item = bag != nullptr && id >= 0 ? bag->findItemByTemplateId(uint32_t(id)) : nullptr;
        return item != nullptr && (count <= 0 || item->count == count);
    }
    if (startsWith(c, "shoppingCD")) {
        const GuideWindows& w = windows();
        return w.bagShopCooling != nullptr && w.bagShopCooling();
    }
    if (startsWith(c, "hasXuehun")) return store != nullptr && store->hasBloodSoul();
    if (c == "curEqipHasHole") {
        // findEquip sets chosenEquip, so this is false until an equipment lookup has picked a
        // piece. A socket with gem id 0 counts as open.
        const auto* e = chosenEquip != nullptr ? chosenEquip->equipment.get() : nullptr;
        if (e == nullptr) return false;
        return std::any_of(e->sockets.begin(), e->sockets.end(), [](const auto& s) { return s.gemTemplateId == 0; });
    }
    if (startsWith(c, "noCanAccept")) {
        const GuideWindows& w = windows();
        const int answer = w.dailyCanAccept != nullptr ? w.dailyCanAccept(between(c, 0)) : -2;
        if (answer == -1) decided = false;
        return answer == 0;
    }
    if (startsWith(c, "mountsNum")) {
        // The open stable's count, else the server's list asked once; -1
        // (no list yet) waits.
        const int64_t n = guide::readNumber(between(c, 0));
        int count = MountCount::get();
        if (count < 0) {
            if (!mountsRequested) {
                // The flag goes up before the request, so evaluations repeated while the reply is
                // under way send nothing more. onReceived stores the answer in askedMountCount.
                mountsRequested = true;
                SendHandler::addListener(MountListResponse::kTypeField, this);
                SendHandler::sendMount6001();
            }
            count = askedMountCount;
        }
        if (count < 0) decided = false;
        return n > 0 && count == n;
    }
    if (startsWith(c, "isRunBusiness")) {
        const GuideWindows& w = windows();
        const int state = w.runBusinessState != nullptr ? w.runBusinessState() : -2;
        if (state == -1) decided = false;
        return state == 1;
    }
    if (startsWith(c, "hasCrop") && windows().manorCrop != nullptr) {
        const int answer = windows().manorCrop(between(c, 0));
        if (answer == -1) decided = false;
        return answer == 1;
    }
    if (startsWith(c, "hasCrop")) {
        // Only the open manor window knows its fields.
        return false;
    }
    if (c == "onHook") return store != nullptr && store->isOnHook();
    if (c == "rideMount") return store != nullptr && store->role().horseId != 0;
    if (startsWith(c, "startWithFork")) return startedByFork;
    if (startsWith(c, "allChecked")) {
        // Targets that are not toggles are passed over, so a list without toggles counts as all
        // checked. One unchecked toggle leads to the final false.
        bool all = true;
        for (sg2d::SGNode* t : targets) {
            if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(t)) all = all && toggle->isChecked();
        }
        if (all) return true;
    }
    if (c == "isPad") {
        const sg2d::SGSize s = sg2d::SGDirector::sharedDirector()->getWinSize();
        return s.width == 1024 && s.height == 768;
    }
    if (startsWith(c, "vip")) {
        const std::vector<std::string> pieces = guide::split(c, '|');
        if (pieces.size() != 3) return false;
        const int64_t n = guide::readNumber(pieces[2]);
        // "vip|>|3" splits into three pieces and holds from level 4 up. A negative number is
        // refused unless its text is exactly "-1".
        if (n < 0 && pieces[2] != "-1") return false;
        const int level = VipLevelCache::getVipLevel();
        if (pieces[1] == "=") return level == n;
        if (pieces[1] == "<") return level < n;
        if (pieces[1] == ">") return level > n;
        return false;
    }
    return false;
}

}  // namespace quorvel
