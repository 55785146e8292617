// The dungeon window's clicks, pop-up answers and entry: start, start with
// confirmation, quick clear, energy purchase, the drop list, and the
// windows of other shares it opens by name.
#include "game/ui/Notices.h"
#include "game/features/dungeons/UndercityUI.h"

#include <iterator>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/TeamModel.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/DungeonRules.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/LegionUndercityItem.h"
#include "game/features/dungeons/UndercityGSUI.h"
#include "game/features/dungeons/UndercityItem.h"
#include "game/features/dungeons/UndercityQueryUI.h"
#include "game/features/dungeons/UnderCitySetting.h"
#include "game/features/dungeons/UndercityChoice.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextColours.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

namespace m = msg::dungeons;

// The two entry modes differ only in who sends them: startSelectedDungeon sends 1, confirmStart
// sends 0.
constexpr int kEnterMode = 1;
constexpr int kConfirmedMode = 0;
constexpr int kChallengePopUpId = 4;
constexpr int kPriceTextPriority = 1;
// The kind tells which start button was used and is also passed to the settings window as its
// second number.
constexpr int kSettingKindStart = 0;
constexpr int kSettingKindConfirm = 1;

// The position in kTabNames is the tab's number, so that array must keep the order of the tab
// constants. -1 means the name is not a tab.
int tabOf(const std::string& name) {
    for (int i = 0; i < int(std::size(UndercityUI::kTabNames)); ++i) {
        if (name == UndercityUI::kTabNames[i]) return i;
    }
    return -1;
}

// The tab remembered outside this window; 0 stands in when there is no remembered choice.
uint8_t lastTab() { return dungeons::undercityChoice() != nullptr ? dungeons::undercityChoice()->lastTab : 0; }

}  // namespace

// Tab names are tried first, then the buttons, and row controls last. Names that match nothing are
// ignored.
void UndercityUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    const int tab = tabOf(name);
    if (tab >= 0) {
        clickTab(tab);
    } else if (name == "close") {
        close();
    } else if (name == "increasea") {
        clickBuyEnergy();
    } else if (name == "button") {
        clickQuickClear();
    } else if (name == "button1" || name == "button3") {
        clickStart(kSettingKindStart);
    } else if (name == "button2") {
        clickStart(kSettingKindConfirm);
    } else if (name == "shezhibut") {
        SendHandler::sendLegionUnderCity7907();
        waitForReply();
    } else if (name == "button1a") {
        clickLegionHelp();
    } else if (name == "button2a") {
        clickLegionEnter();
    } else if (name == "yaoqinganiua") {
        SendHandler::sendGeneralD0A0();
        waitForReply();
    } else if (name == "diaoluo") {
        clickDrops();
    } else if (name == "yaoqinganiu") {
        openByName(dungeons::kInviteWindow);
    } else if (name == "libaodonghua") {
        openByName(dungeons::kShareRewardWindow);
    } else if ((name == "1" || name == "3" || name == "4") && component != nullptr) {
        // A tap on a row's own controls selects the row (every component of a
        // clone carries its index).
        selectRow(component->getTag());
    }
}

void UndercityUI::selectRow(int index) {
    // The index comes from a component's tag, so it is checked against the list before use.
    if (list == nullptr || index < 0 || index >= list->getItemCount()) return;
    list->selectIndex(index, false);
}

// A tab that may not be opened leaves currentTab alone and calls checkTab with it, so the lit tab
// and the shown list keep agreeing.
void UndercityUI::clickTab(int tab) {
    const int level = items::playerLevel();
    switch (tab) {
        case kNormalTab: showTab(kNormalTab); return;
        case kThirdTab:
            if (level >= kThirdTabLevel) {
                showTab(kThirdTab);
                return;
            }
            popUp(kThirdTabRefused, "", items::text(UITextLookup::kWarning, dungeons::kTextThirdTab), 0, 0, 0);
            checkTab(currentTab);
            return;
        case kHeroTab:
            if (level >= kHeroTabLevel) {
                showTab(kHeroTab);
                return;
            }
            popUp(kHeroTabRefused, "", items::text(UITextLookup::kWarning, dungeons::kTextHeroTab), 0, 0, 0);
            // The lit tab stays the one whose list is shown.
            checkTab(currentTab);
            return;
        case kLegionTab:
            // Membership is judged by the legion's name: an empty one counts as having no legion.
            if (g_userData != nullptr && !g_userData->legion().legionName.empty()) {
                showLegionTab();
                return;
            }
            notice::red(UITextLookup::kMenu, dungeons::kTextNoLegion);
            checkTab(currentTab);
            return;
        default:
            // The fourth tab opens only when the window is made with it.
            checkTab(currentTab);
            return;
    }
}

// This is only the first of two requests. onEnergyPrice turns the answer into a pop-up, and only
// its confirmation sends the purchase itself, 0x431D.
void UndercityUI::clickBuyEnergy() {
    // Energy at or above the maximum is refused here: 100 of 100 as well as 120 of 100. Before the
    // dungeon data has arrived the test is skipped and the request goes out.
    if (dungeons != nullptr && dungeons->energyMax <= dungeons->energy) {
        notice::red(UITextLookup::kWarning, dungeons::kTextEnergyAtMost);
        return;
    }
    SendHandler::sendDungeon431B();
    notice::startWaiting();
}

void UndercityUI::clickQuickClear() {
    if (dungeons == nullptr) return;
    // -1 means no dungeon is in progress; with any other value quick clear is refused before a row
    // is looked at.
    if (dungeons->activeId != -1) {
        notice::red(UITextLookup::kWarning, dungeons::kTextProgressBusy);
        return;
    }
    UndercityItem* row = selectedRow();
    if (row == nullptr || row->getEntry() == nullptr) return;
    // The pop-up carries the name but no id. actionPerformed looks up the selected row again, so
    // the row selected at that moment is the one cleared.
    popUp(kFastOk, kBack,
          qv::formatPlaceholders(items::text(UITextLookup::kWarning, dungeons::kTextQuickClear),
                                 qv::escapeMarkup(row->getEntry()->name)),
          0, 0, 0);
}

void UndercityUI::clickStart(int kind) {
    // With a run already active the plain start button sends 0x4306 and needs no selected row. The
    // confirming button does not take this path.
    if (kind == kSettingKindStart && selectionIsActive) {
        SendHandler::sendDungeon4306();
        notice::startWaiting();
        return;
    }
    // Only the third tab goes through the settings window, and the remembered tab decides this,
    // not currentTab.
    if (lastTab() == kThirdTab) {
        UndercityItem* row = dungeons != nullptr ? selectedRow() : nullptr;
        if (row == nullptr || row->getEntry() == nullptr) return;
        MenuController* opened = openByName(dungeons::kSettingWindow, row->getEntry()->id, kind);
        // The owner is how the settings window returns the choice: its start calls
        // startSelectedDungeon or askStartConfirmation here. The cast also covers a null result
        // from openByName.
        if (auto* settings = dynamic_cast<UnderCitySetting*>(opened)) settings->setOwner(this);
        return;
    }
    // Zero means the selected row's own id.
    if (kind == kSettingKindStart) {
        startSelectedDungeon(0);
    } else {
        askStartConfirmation(0);
    }
}

void UndercityUI::clickDrops() {
    // Legion rows come from a list of their own and name their drops by dropId, while the other
    // tabs ask with the dungeon's id.
    if (currentTab == kLegionTab) {
        LegionUndercityItem* row = legionDungeons != nullptr ? selectedLegionRow() : nullptr;
        const LegionUnderCityEntry* e = row != nullptr ? row->getEntry() : nullptr;
        if (e == nullptr) return;
        SendHandler::sendDungeon4321(e->dropId);
    } else {
        UndercityItem* row = dungeons != nullptr ? selectedRow() : nullptr;
        if (row == nullptr || row->getEntry() == nullptr) return;
        SendHandler::sendDungeon4321(row->getEntry()->id);
    }
    notice::startWaiting();
}

// ---- Entry

bool UndercityUI::passesEntryChecks(const UnderCityEntry& e) {
    // The dungeon data must be present here; both callers take the entry from a row they look up
    // only when it is. Equal power passes: 5000 required is met by 5000, while 4999 opens the
    // explaining window and stops the entry.
    if (e.requiredPower > dungeons->combatPower) {
        openAbove(UndercityGSUI::create(int(e.requiredPower), int(dungeons->combatPower), e.name));
        return false;
    }
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    // A missing pack is offered for download by the world; the entry waits for it.
    if (world == nullptr || world->checkMapResource(int(e.resourcePackId), 1) != 0) return false;
    return true;
}

// The checks always use the selected row, but a positive argument replaces the id that is sent.
// For a row with id 301, 0 sends 301 and 512 sends 512.
void UndercityUI::startSelectedDungeon(int dungeonId) {
    UndercityItem* row = dungeons != nullptr ? selectedRow() : nullptr;
    const UnderCityEntry* e = row != nullptr ? row->getEntry() : nullptr;
    if (e == nullptr || !passesEntryChecks(*e)) return;
    SendHandler::sendGeneralD030(dungeonId > 0 ? uint32_t(dungeonId) : e->id, kEnterMode, 0);
    notice::startWaiting();
}

// Runs after the player agreed in the pop-up. The row is looked up and checked again, since the
// selection or the player's power may have changed while the pop-up was open.
void UndercityUI::confirmStart(int dungeonId) {
    UndercityItem* row = dungeons != nullptr ? selectedRow() : nullptr;
    const UnderCityEntry* e = row != nullptr ? row->getEntry() : nullptr;
    if (e == nullptr || !passesEntryChecks(*e)) return;
    SendHandler::sendGeneralD030(dungeonId > 0 ? uint32_t(dungeonId) : e->id, kConfirmedMode, 0);
    notice::startWaiting();
    sg2d::SGObject* team = g_userData != nullptr ? g_userData->getTeam() : nullptr;
    TeamModel* model = TeamModel::get();
    // The leader of a team with at least one mate gets an extra notice. The request has already
    // gone, so this holds nothing back. A non-null team implies that g_userData is set, so the
    // role id is read without another test.
    if (team != nullptr && model != nullptr && model->getMateCount(team) > 0 &&
        model->getLeaderId(team) == g_userData->getRoleId()) {
        notice::red(UITextLookup::kWarning, dungeons::kTextLeader);
    }
}

std::string UndercityUI::startText(const UnderCityEntry& e) const {
    std::string text =
        qv::formatPlaceholders(items::text(UITextLookup::kWarning, dungeons::kTextStart), qv::escapeMarkup(e.name));
    // Count mode 2 adds a second sentence to the question; other modes show the plain one.
    if (dungeons != nullptr && dungeons->countMode == 2) {
        text += items::text(UITextLookup::kWarning, dungeons::kTextModeTwo);
    }
    return text;
}

// No entry checks are made before asking; confirmStart makes them after the answer. A non-zero id
// needs its own command because it travels as the pop-up's value and comes back through the
// action's getValue.
void UndercityUI::askStartConfirmation(int dungeonId) {
    UndercityItem* row = dungeons != nullptr ? selectedRow() : nullptr;
    const UnderCityEntry* e = row != nullptr ? row->getEntry() : nullptr;
    if (e == nullptr) return;
    if (dungeonId == 0) {
        popUp(kStartOk, kBack, startText(*e), 0, 0, 0);
    } else {
        popUp(kChallengeStart, kBack, startText(*e), 0, kChallengePopUpId, dungeonId);
    }
}

// Receives the answers of the pop-ups raised by popUp. The command tells which question was
// answered; cancelling sends kBack, which matches no branch and so does nothing.
void UndercityUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || isClosing()) return;
    const std::string& command = action->getCommand();
    if (command == kStartOk) {
        confirmStart(0);
    } else if (command == kChallengeStart) {
        confirmStart(action->getValue());
    } else if (command == kBuyEnergy) {
        SendHandler::sendDungeon431D();
        notice::startWaiting();
    } else if (command == kFastOk) {
        UndercityItem* row = dungeons != nullptr ? selectedRow() : nullptr;
        if (row == nullptr || row->getEntry() == nullptr) return;
        SendHandler::sendDungeon431F(row->getEntry()->id);
        notice::startWaiting();
    }
}

void UndercityUI::popUp(const std::string& ok, const std::string& cancel, const std::string& text, int priority,
                        int id, int value) {
    // The value fills two neighbouring arguments of the pop-up, and this window is passed as the
    // listener, so the answer arrives in actionPerformed.
    PopUpUI* box = PopUpNode::addPopUp(items::popUpNode(), ok, cancel, text, this, priority, id, value, value, false,
                                       int(ui::kWhite));
    if (box != nullptr) box->setOwnerKey(reinterpret_cast<intptr_t>(this));
}

// ---- Replies of the actions

void UndercityUI::onEnergyPrice(NetPackage* packet) {
    notice::stopWaiting();
    // One string serves both outcomes: with flag 0 it is the price question, otherwise the reason
    // for the refusal. It is used only after isValid has confirmed that the reading succeeded.
    const bool ok = packet->getFlag() == 0;
    const std::string text = packet->readString();
    if (!packet->isValid()) return;
    if (!ok) {
        notice::redServer(text);
        return;
    }
    popUp(kBuyEnergy, kBack, qv::escapeMarkup(text), kPriceTextPriority, 0, 0);
}

void UndercityUI::onEnergyBought(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    // The fields must be read in this order, energy before text, and neither is used until the
    // packet proves valid.
    const uint32_t energy = packet->readInt();
    const std::string text = packet->readString();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("UndercityUI: a damaged energy purchase reply dropped");
        return;
    }
    sg2d::SGLogDebug("UndercityUI: ->%s", text.c_str());
    if (dungeons == nullptr) return;
    // The stored energy is updated along with the bar, because clickBuyEnergy compares that value
    // with the maximum at the next tap.
    dungeons->energy = energy;
    drawEnergyBar(energy, dungeons->energyMax);
}

void UndercityUI::onQuickCleared(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    // Nothing is changed locally after a quick clear; a further request follows instead.
    SendHandler::sendDungeon4323();
}

void UndercityUI::onDrops(NetPackage* packet) {
    notice::stopWaiting();
    std::string refusal;
    ReplyHolder<UnderCitiesQueryResponse> drops = decodeReply<UnderCitiesQueryResponse>(packet, m::kDrops, &refusal);
    // A refusal shows the server's text, while a damaged reply is dropped without a notice.
    if (!drops) {
        if (Response::isErrorReply(packet)) notice::redServer(refusal);
        return;
    }
    openAbove(UndercityQueryUI::create(drops.release()));
}

// ---- Other windows

void UndercityUI::openAbove(MenuController* window) {
    if (window == nullptr) return;
    // The window's own stack comes first; the HUD's stack is used when this window is not in one.
    if (MenuManage* stack = getMenuManage()) {
        stack->addMenu(window, 0);
    } else if (MenuManage* hud = items::hudStack()) {
        hud->addMenu(window, 0);
    }
}

// Returns null when no opener is registered under the name, so callers must allow for that.
MenuController* UndercityUI::openByName(const char* name, int64_t a, int64_t b) {
    if (!MenuOpeners::has(name)) {
        sg2d::SGLogWarning("UndercityUI: the window %s is not there yet", name);
        return nullptr;
    }
    MenuArgs args;
    // Negative numbers are left out, while zero is passed: (301, 0) gives two numbers, (301, -1)
    // gives one. The opener sees positions only, so a negative first number would move the second
    // into its place.
    if (a >= 0) args.numbers.push_back(a);
    if (b >= 0) args.numbers.push_back(b);
    MenuManage* stack = getMenuManage() != nullptr ? getMenuManage() : items::hudStack();
    return MenuOpeners::open(stack, name, args);
}

}  // namespace quorvel
