/*
 * Runs the constellation screen: a row of toggles, a count, lines of text and a StarDescInfo panel
 * for the selected constellation. init sends two requests, and the layout is built only when the
 * first good information reply arrives. That reply is kept in info and drives refresh, which sets
 * the toggles and builds a new panel over it. A tap on a toggle only sends a request; the panel
 * changes when the answer comes. Because the panel reads info directly, it must be closed before
 * info is replaced or destroyed.
 */
#include "game/features/soul/StarMainUI.h"

#include <cmath>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/StarDescInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/StarMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::star::kCountReply, msg::star::kCountPush, msg::star::kInfoReply};
// The server picks the constellation to open on.
constexpr uint32_t kServersChoice = 0;
constexpr int kVertical = 2;
constexpr int kLeft = 0;
constexpr float kBlack[4] = {0, 0, 0, 1};

// Guards the use of n - 1 as an index into toggles.
bool isConstellation(int n) { return n >= 1 && n <= StarMainUI::kConstellations; }

}  // namespace

StarMainUI::StarMainUI() : panels(std::make_unique<MenuManage>(this)), listening(this, kListened) {}

StarMainUI* StarMainUI::create() {
    return ui::inited(new StarMainUI());
}

StarMainUI::~StarMainUI() {
    // The panel reads the kept reply: it goes first.
    panels->closeMenu();
    // Resetting by hand fixes the order, whatever order the members are declared in.
    panels.reset();
}

bool StarMainUI::init() {
    // startWaiting is called once for each request, as onReceived calls stopWaiting once for each
    // packet.
    notice::startWaiting();
    SendHandler::sendStar7A00();
    notice::startWaiting();
    SendHandler::sendStar7A03(kServersChoice);
    return true;
}

// Null when no panel is open or the current menu is of another type.
StarDescInfo* StarMainUI::getPanel() const {
    return panels ? dynamic_cast<StarDescInfo*>(panels->getCurrentMenu()) : nullptr;
}

void StarMainUI::onReceived(NetPackage* packet) {
    notice::stopWaiting();
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::star::kInfoReply: onInfo(packet); break;
        case msg::star::kCountPush: onCount(packet, true); break;
        case msg::star::kCountReply: onCount(packet, false); break;
        default: break;
    }
}

// Serves both the answer to the count query and the server's push. Only the push redraws at once;
// the answer is stored and appears when the next information reply runs refresh.
void StarMainUI::onCount(NetPackage* packet, bool redraw) {
    ReplyHolder<StarCountResponse> reply =
        ui::answer<StarCountResponse>(packet, packet->getType(), "StarMainUI", "a damaged count is not shown");
    if (!reply) return;
    count = int32_t(reply->count);
    // An answer to the count query shows with the next drawing only.
    if (redraw) showCount();
}

// A refusal is handled before decoding, shows its message as a pop-up or a red notice, and closes
// the screen. A damaged information reply changes nothing: the last good one and its panel stay.
void StarMainUI::onInfo(NetPackage* packet) {
    if (Response::isErrorReply(packet)) {
        StarInfoRefusal refusal;
        // A damaged refusal is only logged; the screen still closes below.
        if (!readStarInfoRefusal(packet, refusal)) sg2d::SGLogWarning("StarMainUI: a damaged refusal");
        if (refusal.mode == msg::star::kRefusalInPopUp) {
            // No listener is passed, so the pop-up does not point back to this screen, which
            // closes right after.
            PopUpNode::addPopUp(items::popUpNode(), kRefusalOk, "", qv::escapeMarkup(refusal.message), nullptr, 0, 0,
                                0, 0, false, ui::kWhite);
        } else if (!refusal.message.empty()) {
            notice::redServer(refusal.message);
        }
        close();
        return;
    }
    ReplyHolder<StarInfoResponse> next = ui::loggedReply<StarInfoResponse>(
        packet, StarInfoResponse::kTypeField, "StarMainUI", "a damaged star information, the last one kept");
    if (!next) return;
    // The old panel reads the old reply: replaced before it goes.
    panels->closeMenu();
    info = std::move(next);
    refresh();
    if (NewPlayerHelper::getInstance() == nullptr) NewPlayerHelper::triggerSecondGuide(kSecondaryGuide);
}

void StarMainUI::buildLayout() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "StarMainUI");
    if (surface == nullptr) return;
    ui::frameTakesNoTouch(surface);
    for (int n = 1; n <= kConstellations; ++n) {
        toggles[n - 1] = surface->findToggleButton(qv::formatPlaceholders("i{0%d}", n));
        if (toggles[n - 1] != nullptr) toggles[n - 1]->setKeepChecked(true);
    }
    // Set once for each built layout, so the list scrolls to the selection when the screen opens
    // but does not jump on later taps.
    scrollPending = true;
}

void StarMainUI::refresh() {
    if (surface == nullptr) buildLayout();
    showCount();
    // The reply decides the selection, even over the one a tap has just set. This is also how the
    // screen learns what the server chose for the first request.
    selected = int32_t(info->value1);
    for (int n = 1; n <= kConstellations; ++n) {
        // Checks the selected toggle and unchecks the others; a selection outside the range leaves
        // them all unchecked.
        if (toggles[n - 1] != nullptr) toggles[n - 1]->setChecked(n == selected);
    }
    showPanel();
    scrollToSelection();
}

void StarMainUI::showCount() { ui::UESurfaceNode::setLabelText(surface, "myzsnum", std::to_string(count)); }

void StarMainUI::showPanel() {
    // result 0 means the constellation is not opened; its reason is shown, and the panel is still
    // built.
    if (info->result == 0 && !info->text.empty()) notice::redServer(info->text);
    panels->closeMenu();
    // The panel keeps this raw pointer into info and makes no copy.
    if (StarDescInfo* panel = StarDescInfo::create(selected, info.get())) panels->addMenu(panel, 0);
    showLines();
}

void StarMainUI::showLines() {
    ui::UEPLabel* label = surface != nullptr ? surface->findLabel("xzsxjc") : nullptr;
    if (label == nullptr) return;
    label->removeAllChildrenWithCleanup(true);
    const int width = int(label->getContentSize().width);
    float y = 0;
    for (const std::string& line : info->strings) {
        TextShow* text = TextShow::create(width, 0, kBlack);
        if (text == nullptr) continue;
        text->appendXml(("<a>" + qv::escapeMarkup(line) + "</a>").c_str(), &kLeft);
        text->setPosition(sg2d::SGPoint(0, y));
        label->addChild(text);
        // Each line starts where the one above ends, rounded down to a whole unit: with heights of
        // 20.5 the lines stand at 0, 20 and 40.
        y = std::floor(y + text->getContentSize().height);
    }
}

void StarMainUI::scrollToSelection() {
    // Returning here leaves scrollPending set, so a later reply with a usable selection can still
    // scroll.
    if (!scrollPending || !isConstellation(selected) || toggles[selected - 1] == nullptr) return;
    if (qv::UIScrollView* view = ui::scrollViewOf(surface, "zuogd")) {
        view->scrollToNode(toggles[selected - 1], kVertical);
    }
    scrollPending = false;
}

void StarMainUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    if (component == nullptr) return;
    for (int n = 1; n <= kConstellations; ++n) {
        // The name only shows that a toggle was tapped; the constellation asked for comes from the
        // component's tag.
        if (name != qv::formatPlaceholders("i{0%d}", n)) continue;
        const int tag = component->getUserTag();
        // A tag of 0 would equal kServersChoice and let the server pick, so it is dropped.
        if (tag < 1) return;
        selected = tag;
        notice::startWaiting();
        SendHandler::sendStar7A03(uint32_t(tag));
        return;
    }
}

}  // namespace quorvel
