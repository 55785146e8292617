/*
 * Lists the places an NPC can send the player to and asks the server for the move when a row is
 * clicked. The list is requested as soon as the window is built; its reply is kept in list and
 * turned into rows, and a refused or damaged one closes the window. A row's button carries the
 * index of its destination in its tag, and a click turns that back into an entry of list, so rows
 * and list must belong together.
 */
#include "game/features/npc_services/NpcTransfer.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextColours.h"
#include "game/ui/WaitedRequest.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcMenuUI.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcTransferListRequest.h"
#include "game/net/NpcTransferListResponse.h"
#include "game/net/NpcTransferRequest.h"
#include "game/net/NpcTransferResponse.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

constexpr uint16_t kList = NpcTransferListResponse::kTypeField;
constexpr uint16_t kMoved = NpcTransferResponse::kTypeField;
constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kAtlasGroup = "game_1";
constexpr int kCoinTile = 46;
constexpr float kCostIconX = 230;
constexpr float kCostIconY = 8;
constexpr float kCostTextX = 270;
constexpr int kAlignRight = 2;

}  // namespace

NpcTransfer* NpcTransfer::create(NpcMenu* menu, Npc* npc) {
    auto* t = new NpcTransfer();
    // Set before build runs, because build reads the NPC id from it. Without a menu the window is
    // not built and the caller gets null.
    t->menu = menu;
    if (menu == nullptr || !t->init() || !t->build(npc)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

NpcTransfer::~NpcTransfer() {
    SendHandler::removeListener(kList, this);
    SendHandler::removeListener(kMoved, this);
    if (list != nullptr) list->release();
}

bool NpcTransfer::build(Npc* npc) {
    setContentSize(ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, NpcMenuUI::kFullLayout, "NpcTransfer");
    if (surface == nullptr) return false;
    // Both listeners are in place before the list is requested, so the reply cannot arrive
    // unheard.
    SendHandler::addListener(kList, this);
    SendHandler::addListener(kMoved, this);
    npcdialog::showHead(surface, npc);
    ui::sendWaited(NpcTransferListRequest(&menu->getNpcId()));
    return true;
}

// Starts at 32 by 32 and takes the picture's size when both sides come back positive. size begins
// at zero, so a picture that cannot be made leaves the starting size.
qv::UICompoment* NpcTransfer::createPriceIcon() {
    qv::UICompoment* icon = qv::UICompoment::create(32, 32);
    float size[2] = {0, 0};
    qv::UILayerRect* layer =
        ui::UEEditDecode::shared()->makeAtlasLayerRect(kAtlas, kAtlasGroup, kCoinTile, 10, 8, size);
    if (layer == nullptr) sg2d::SGLog("NpcTransfer: no coin picture %d in %s", kCoinTile, kAtlas);
    icon->setBackground(layer);
    if (size[0] > 0 && size[1] > 0) icon->setSize(unsigned(size[0]), unsigned(size[1]));
    return icon;
}

void NpcTransfer::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getType() == kList) {
        auto* reply = new NpcTransferListResponse();
        // Success is read from the packet's flag before decoding. The list is shown when the flag
        // is clear and the body also decodes.
        reply->success = packet->getFlag() == 0;
        const bool read = reply->decode(packet);
        // The object keeps one reply at a time, with the reference it got from new; the destructor
        // releases the last.
        if (list != nullptr) list->release();
        list = reply;
        if (read && reply->success) {
            showDestinations();
        } else {
            menu->closeChild(0, this);
            notice::redServer(reply->errorText);
        }
        notice::stopWaiting();
    } else if (packet->getType() == kMoved) {
        // Used for its error text alone, so it lives on the stack. A move that worked just ends
        // the waiting.
        NpcTransferResponse reply;
        reply.success = packet->getFlag() == 0;
        const bool read = reply.decode(packet);
        if (!reply.success || !read) notice::redServer(reply.errorText);
        notice::stopWaiting();
    }
}

// Stacks one row per destination, with y as the running top edge. Nothing is listed if the scroll
// view or the row template is missing.
void NpcTransfer::showDestinations() {
    if (ui::UEPCanvas* talk = surface->findCanvas("neirong")) {
        if (TextShow* dots = npcdialog::makeText(talk->getWidth(), kDotsSize, kDots, npcdialog::kTalkColour, 0)) {
            talk->addChild(dots);
        }
        talk->setClipChildren(true);
    }
    qv::UIScrollView* view = ui::scrollViewOf(surface, "gongneng");
    qv_uiedit::UEComponent* templ = surface->findComponent(npcdialog::kRowName);
    if (view == nullptr || templ == nullptr) return;
    const int templHeight = templ->getHeight();
    // Without user data the level counts as 0, so any place that needs level 1 or more is drawn in
    // red.
    const uint32_t level = g_userData != nullptr ? g_userData->role().level : 0;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    float y = 0;
    for (size_t i = 0; i < list->destinations.size(); ++i) {
        const TransferDestination& d = list->destinations[i];
        const uint32_t needed = d.secondNumber;
        // At level 30 a place needing 30 is white and one needing 31 is red. The colour is a hint:
        // a red row can still be clicked and its request is sent.
        const int colour = needed <= level ? ui::kWhite : ui::kRed;
        qv_uiedit::UEComponent* row = decoder->cloneComponent(surface, npcdialog::kRowName, 0);
        if (row == nullptr) continue;
        row->setPosition(sg2d::SGPoint(0, y));
        qv_uiedit::UEComponent* b2 = row->findChildByName("b2", true);
        const sg2d::SGPoint at = b2 != nullptr ? b2->getPosition() : sg2d::SGPoint(0, 0);
        const int b2Height = b2 != nullptr ? b2->getHeight() : 0;
        int h = row->getHeight();
        const std::string line = d.name + " Lv." + std::to_string(needed);
        if (TextShow* name = npcdialog::makeText(kNameWidth, kRowTextSize, line, colour, kAlignRight)) {
            name->fitWidth();
            name->setPosition(at);
            row->addChild(name);
            // The row grows by as much as the name is taller than b2. A name of 40 over a b2 of 24
            // with a template of 50 gives 40 - 24 + 50 = 66.
            h = int(name->getContentSize().height) - b2Height + templHeight;
        }
        qv::UICompoment* coin = createPriceIcon();
        coin->setPosition(sg2d::SGPoint(kCostIconX, kCostIconY));
        row->addChild(coin);
        if (TextShow* cost =
                npcdialog::makeText(kCostWidth, kRowTextSize, std::to_string(d.firstNumber), ui::kWhite, 0)) {
            cost->fitWidth();
            cost->setPosition(sg2d::SGPoint(kCostTextX, at.y));
            row->addChild(cost);
        }
        // A negative height would become a huge number in the unsigned cast below.
        h = std::max(h, 0);
        row->setSize(unsigned(row->getWidth()), unsigned(h));
        view->addContent(row);
        // The tag is the index plus a base, which onComponentClicked subtracts again.
        npcdialog::armRowButton(row, "question", int(i) + npcdialog::kRowTagBase, h);
        y += float(h);
    }
    view->updateContentBounds();
}

void NpcTransfer::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        menu->closeChild(0, this);
        return;
    }
    if (name != "question" || component == nullptr || list == nullptr) return;
    // A tag of kRowTagBase + 2 means destinations[2]. The range check drops buttons whose tag does
    // not lead to an entry, and the request carries the destination's id, not its index.
    const int i = component->getTag() - npcdialog::kRowTagBase;
    if (i < 0 || size_t(i) >= list->destinations.size()) return;
    ui::sendWaited(NpcTransferRequest(&menu->getNpcId(), list->destinations[size_t(i)].destinationId));
}

}  // namespace quorvel
