/*
 * Keeps the server's foe list in `foes` and shows it as rows, which are rebuilt whenever a good
 * list reply replaces that vector. build loads the surface and registers for three replies, then
 * init sends the first request. A successful add or delete doesn't edit `foes` but asks for the
 * whole list again. The page isn't on a window stack itself, so its dialog and player popup go on
 * the owner's stack, and popup results come back through the owner to onChildClosed.
 */
#include "game/features/social/FoeListUI.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/GameUtils.h"
#include "game/core/PublicConst.h"
#include "game/features/social/FoeNameInput.h"
#include "game/features/social/FriendListUI.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/PlayerRows.h"
#include "game/net/FoeListResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/net/SocialMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

using social::inRow;
using social::rowTemplate;

namespace {

constexpr int kNotHereText = 205;
constexpr uint8_t kToMinutes = 1;
constexpr qv::QVColor4F kWhite = {1, 1, 1, 1};
constexpr qv::QVColor4F kGrey = {0.5f, 0.5f, 0.5f, 1};

}  // namespace

std::string FoeListUI::timeText(int32_t seconds) {
    if (seconds < 0) return UITextLookup::get(UITextLookup::kMenu, kNotHereText);
    return formatDuration(seconds, kToMinutes);
}

// A foe with secondNumber 120 and a non-zero secondByte gets kFoeAdd, kBlackList, kFoeDelete,
// kInfo; one with -1 and 0 gets just kBlackList and kFoeDelete.
std::vector<int> FoeListUI::menuOptions(const PlayerEntry& foe) {
    std::vector<int> out;
    // Read as signed, like the time column: the bit pattern 0xFFFFFFFF counts as -1, so a foe
    // shown as "not here" doesn't get this option.
    if (int32_t(foe.secondNumber) >= 0) out.push_back(FunctionMenu::kFoeAdd);
    out.push_back(FunctionMenu::kBlackList);
    out.push_back(FunctionMenu::kFoeDelete);
    if (foe.secondByte != 0) out.push_back(FunctionMenu::kInfo);
    return out;
}

FoeListUI* FoeListUI::create(FriendListUI* owner) {
    // The set-up step is build, not init: init only sends the request and expects the surface to
    // be loaded already.
    return ui::SetUpMaker::setUpOrDrop(new FoeListUI(owner), &FoeListUI::build);
}

FoeListUI::~FoeListUI() {
    using namespace msg::social;
    // Must name the same types as build; one left out would leave the handler with a pointer to a
    // destroyed page.
    for (uint16_t type : {kFoeListReply, kFoeAddReply, kFoeDeleteReply}) SendHandler::removeListener(type, this);
}

bool FoeListUI::build() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "FoeListUI");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    using namespace msg::social;
    // Registered before init sends the request, so the listener is in place when the answer comes.
    for (uint16_t type : {kFoeListReply, kFoeAddReply, kFoeDeleteReply}) SendHandler::addListener(type, this);
    return init();
}

// Loads nothing and only sends and waits, which is why reload can call it again at will.
bool FoeListUI::init() {
    SendHandler::sendGeneralD061();
    notice::startWaiting();
    return true;
}

void FoeListUI::reload() { init(); }

// Other result codes leave the rows as they are, as the popup then reports no change to the list.
void FoeListUI::onChildClosed(int, int resultCode) {
    if (resultCode == FunctionMenu::kFoeReload) reload();
}

// Null without an owner or when the owner has no stack; the callers then open nothing.
MenuManage* FoeListUI::ownerStack() const { return owner != nullptr ? owner->getMenuManage() : nullptr; }

void FoeListUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::social::kFoeListReply:
            onList(packet);
            return;
        case msg::social::kFoeAddReply:
            onAdded(packet);
            return;
        case msg::social::kFoeDeleteReply:
            onDeleted(packet);
            return;
        default:
            return;
    }
}

// `foes` is replaced only by a reply that passed the checks, and the rows are rebuilt at once
// because their tags index into it.
void FoeListUI::onList(NetPackage* packet) {
    ReplyHolder<FoeListResponse> reply = ui::waitedAnswer<FoeListResponse>(
        packet, msg::social::kFoeListReply, "FoeListUI", "a damaged foe list, the rows stay");
    if (!reply) return;
    foes = std::move(reply->foes);
    rebuildRows();
}

void FoeListUI::onAdded(NetPackage* packet) {
    if (packet->getFlag() != 0) return;  // the dialog shows the refusal
    MenuManage* stack = ownerStack();
    // The cast yields null when another window is on top by now, so only the name dialog can be
    // closed here.
    if (auto* dialog = stack != nullptr ? dynamic_cast<FoeNameInput*>(stack->getCurrentMenu()) : nullptr) {
        dialog->requestClose();
    }
    reload();
}

void FoeListUI::onDeleted(NetPackage* packet) {
    // A refused delete changed nothing, so the list isn't asked for again.
    if (notice::refused(packet)) return;
    reload();
    notice::yellowServer(Response::readServerMessage(packet));
}

std::vector<ui::UEPFileNode*> FoeListUI::getRows() const {
    return social::listedRows(ui::scrollViewOf(surface, "nrk"));
}

void FoeListUI::rebuildRows() {
    if (ui::UEPFileNode* templ = rowTemplate(surface)) templ->setVisible(false);
    social::buildPlayerRows(ui::scrollViewOf(surface, "nrk"), surface, foes,
                            [this](ui::UEPFileNode* row, const PlayerEntry& e) { fillRow(row, e); });
}

// secondByte decides white or grey for the whole row, and the same byte decides whether
// menuOptions offers kInfo.
void FoeListUI::fillRow(ui::UEPFileNode* row, const PlayerEntry& e) {
    const qv::QVColor4F colour = e.secondByte != 0 ? kWhite : kGrey;
    const std::string texts[] = {e.name, PublicConst::getInstance()->getProfessionName(e.thirdByte),
                                 qv::formatPlaceholders("{0%d}", int(e.number)), e.thirdText,
                                 timeText(int32_t(e.secondNumber))};
    const char* labels[] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) {
        if (auto* label = inRow<ui::UEPLabel>(row, labels[i])) {
            label->setText(texts[i]);
            label->setTextColor(colour);
        }
    }
}

void FoeListUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "button2") {
        if (owner != nullptr) owner->showFriendList();
    } else if (name == "button1") {
        if (MenuManage* stack = ownerStack()) stack->addMenu(FoeNameInput::create(), 0);
    } else if (name == "xuanzhong" && component != nullptr) {
        const int i = component->getTag();
        // Tags here are plain indexes from 0: with three foes, 0 to 2 pass and 3 is rejected.
        if (i < 0 || size_t(i) >= foes.size()) return;
        openPlayerMenu(foes[size_t(i)],
                       component->convertToWorldSpace(sg2d::SGPoint(component->getTouchX(), component->getTouchY())));
    }
}

// These options carry no command string and no listener is passed to the popup. A change to the
// list is learned from its result code in onChildClosed instead.
void FoeListUI::openPlayerMenu(const PlayerEntry& e, const sg2d::SGPoint& worldPoint) {
    FunctionMenu* menu = FunctionMenu::create();
    for (int option : menuOptions(e)) menu->addOption(option);
    // On failure the popup never reaches the stack.
    if (!menu->initWithSource(FunctionMenu::kFromFoes, nullptr)) return;
    menu->setTargetName(e.name);
    menu->setTargetRoleId(e.playerId);
    if (MenuManage* stack = ownerStack()) {
        // Placed before it joins the stack, as the friend list places it.
        menu->placeAtPoint(worldPoint);
        stack->addMenu(menu, 0);
    }
}

}  // namespace quorvel
