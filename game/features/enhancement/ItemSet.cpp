/*
 * Drives one gem inlay page from server replies: initPage loads the layout and asks for the
 * materials, and a decoded materials reply redraws the sockets, the gold and the gem panel.
 * Touches and drags only send requests or open popups; no socket is opened or filled locally. The
 * held materials reply is the state the handlers share, so they do nothing while it is null. The
 * equipment pointer and the location come from the frame, and location is read again before the
 * panel is filled and before a drop is passed on.
 */
#include "game/features/enhancement/ItemSet.h"

#include <cstdlib>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/GemMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

ItemSet* g_page = nullptr;
const uint16_t kListened[] = {msg::gems::kMaterials, msg::gems::kInlaid, msg::gems::kSocketsOpened};

// Returns a reference so that senders have an id to pass even without equipment: a null item or
// one without an id yields the shared empty id. Otherwise the reference points into the item and
// is valid only as long as the item keeps that id.
const UnitId& idOf(const PropItemDisplay* item) {
    static const UnitId none;
    return item != nullptr && item->unitId ? *item->unitId : none;
}

void setGold(ui::UESurfaceNode* surface) {
    const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
    ui::setText(surface, "jinbi3", qv::formatPlaceholders("{0%d}", gold));
}

// The box must not be null, so callers check it first. The position is half the box's size at the
// moment of the call: a 60 by 40 box puts the sprite at (30, 20). Returns null and adds nothing if
// the picture does not load.
sg2d::SGSprite* centred(const char* picture, sg2d::SGNode* box) {
    sg2d::SGSprite* sprite = sg2d::SGSprite::create(picture);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    sprite->setScaleY(-1);  // the layout's controls draw y-down
    const sg2d::SGSize& size = box->getContentSize();
    sprite->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    box->addChild(sprite);
    return sprite;
}

}  // namespace

ItemSet* ItemSet::create() { return ui::SetUpMaker::setUpKept(new ItemSet(), &ItemSet::initPage); }

ItemSet* ItemSet::getInstance() { return g_page; }

// The page is findable through getInstance from here on, before its layout exists, so getSurface
// can still be null for a caller that early.
ItemSet::ItemSet() : listening(this, kListened) { g_page = this; }

ItemSet::~ItemSet() {
    // Another page may have been constructed while this one was still alive. Its constructor then
    // took over g_page, and clearing it without this test would hide the newer page.
    if (g_page == this) g_page = nullptr;
    unschedule(schedule_selector(ItemSet::clearOpened));
    if (materials != nullptr) materials->release();
    if (gemPanel != nullptr) gemPanel->release();
    if (panelModel != nullptr) panelModel->release();
    if (selectedGem != nullptr) selectedGem->release();
}

// The order matters: setGold needs the surface, and query sends the location and id that
// takeFromFrame reads. If the layout does not load, no request goes out.
bool ItemSet::initPage() {
    surface = enhance::loadLayout(this, this, kLayout, "ItemSet");
    if (surface == nullptr) return false;
    enhance::setTouchable(surface, "dakuang", true);
    if (qv_uiedit::UEComponent* drop = surface->findComponent("equipmentposition")) drop->setAcceptDrop(true, 0);
    setGold(surface);
    takeFromFrame();
    query();
    return true;
}

// The equipment pointer is borrowed, so the destructor does not release it. Without a frame it
// stays null and location keeps its initial 1, and query then sends the empty id.
void ItemSet::takeFromFrame() {
    ItemMenuUI* frame = ItemMenuUI::getInstance();
    if (frame == nullptr) return;
    equipment = frame->getEquipment();
    location = frame->getLocation();
}

void ItemSet::query() {
    SendHandler::sendInlayMaterialQuery(location, idOf(equipment));
    notice::startWaiting();
}

void ItemSet::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    // Stops the waiting before the type or the flag is looked at, so a refused or undecodable
    // reply also ends it.
    notice::stopWaiting();
    const uint16_t type = packet->getType();
    if (type == msg::gems::kMaterials) {
        if (packet->getFlag() != 0) return;
        ReplyHolder<MountMaterialResponse> next =
            decodeReply<MountMaterialResponse>(packet, MountMaterialResponse::kTypeField);
        if (!next) return;
        // The old reply is released only once the new one has decoded, so a bad reply leaves the
        // page with the data it is showing. The holder then gives its reference up to the raw
        // member, which the destructor releases.
        if (materials != nullptr) materials->release();
        materials = next.release();
        showMaterials();
        return;
    }
    // For the replies other than the materials, a non-zero flag means that a reason string
    // follows. If that string cannot be read, nothing is shown.
    if (packet->getFlag() != 0) {
        const std::string reason = packet->readString();
        if (!packet->isValid()) return;
        if (type == msg::gems::kInlaid) sg2d::SGLog("ItemSet: %s", reason.c_str());
        notice::redServer(reason);
        return;
    }
    if (type == msg::gems::kInlaid) {
        items::playSound("bsxq");
    } else if (type == msg::gems::kSocketsOpened) {
        items::playSound("dakong");
        SendHandler::sendPunchMaterialQuery(location, idOf(equipment));
        notice::startWaiting();
        showOpened();
        // The opened reply is not read for socket data here; the new count arrives with the
        // materials reply to this query, and showMaterials then removes the lock.
        query();
    }
}

void ItemSet::showMaterials() {
    fillGemPanel();
    ItemRefining::showEquipmentHeader(surface->findCanvas("equipname"), surface->findLabel("zbname"),
                                      materials->refineLevel);
    for (int n = 1; n <= kSockets; ++n) {
        ui::UEPCanvas* socket = surface->findCanvas(qv::formatPlaceholders("eq{0%d}", n));
        if (socket == nullptr) continue;
        // Emptying the socket first keeps icons and locks from piling up over repeated replies,
        // and takes the lock off a socket that has since been opened. With openSockets at 2, eq1
        // and eq2 stay bare and eq3 and eq4 get the lock picture.
        socket->removeAllChildrenWithCleanup(true);
        if (n > materials->openSockets) centred(kLockedPicture, socket);
    }
    for (const MountMaterialResponse::Inlaid& g : materials->inlaidGems) {
        ui::UEPCanvas* socket = surface->findCanvas(qv::formatPlaceholders("eq{0%d}", int(g.socket)));
        ItemShow* icon = socket != nullptr ? enhance::icon(socket) : nullptr;
        if (icon == nullptr) continue;
        icon->setItemData(int16_t(g.gem->iconId), int16_t(g.gem->count), int8_t(g.gem->quality), 0);
        icon->setTouchEnabled(false);  // the touch is the socket's
        socket->addChild(icon, 1, kGemIconTag);
    }
    setGold(surface);
}

// Makes a new object per call, so the slot written here does not touch the gem inside the reply.
// The slot is set after takeFields so that it replaces whatever slot came with the gem. The caller
// receives the object's reference.
PropItemDisplay* ItemSet::makeGemItem(const PropItemDisplay* gem, uint16_t slot) {
    auto* item = new PropItemDisplay(false);
    item->takeFields(*gem);
    item->tradable = false;  // never bound to a trade from here
    item->slot = slot;
    return item;
}

void ItemSet::fillGemPanel() {
    ItemMenuUI* frame = ItemMenuUI::getInstance();
    if (frame != nullptr) location = frame->getLocation();
    const std::vector<PropItemDisplay*>& gems = materials->candidateGems;
    // Gems beyond the panel's cells are left out: of 95 candidates the first 80 are shown.
    const size_t shown = gems.size() < size_t(kPanelCells) ? gems.size() : size_t(kPanelCells);
    // The panel and its model are built by the first materials reply; later replies refill the
    // same model, so the panel itself is not created again.
    if (gemPanel == nullptr) {
        panelModel = new PacksackResponse();
        panelModel->capacity = kPanelCells;
        panelModel->opened = kPanelCells;
        panelModel->itemCount = uint16_t(shown);
        panelModel->pack = new Pack(kPanelCells, 0);
        for (size_t i = 0; i < shown; ++i) panelModel->pack->setItem(int16_t(i), makeGemItem(gems[i], uint16_t(i)));
        // The panel's grid releases the model it is given; the page keeps
        // its own reference for the refills.
        panelModel->retain();
        gemPanel = Packsack::createWithModel(surface, 1, true, panelModel, 0);
        if (gemPanel == nullptr) return;
        gemPanel->setWindowManager(items::hudStack());
        gemPanel->setMode(Packsack::kModeGemInlay);
        gemPanel->setContextByte(location);
        gemPanel->setContextUnitId(equipment != nullptr ? equipment->unitId.get() : nullptr);
        if (BagController* grid = gemPanel->getBagController()) {
            grid->setFilterMode(1);
            grid->refreshCells();
        }
        return;
    }
    Pack* pack = panelModel->getPack();
    // Clearing first removes gems that are no longer offered: going from 10 candidates to 7 must
    // leave cells 7 to 9 empty. update takes no index, so the position travels in the slot
    // makeGemItem sets.
    pack->clear();
    for (size_t i = 0; i < shown; ++i) pack->update(Pack::kOpReplace, makeGemItem(gems[i], uint16_t(i)));
}

const char* ItemSet::openedPicture(int n) {
    switch (n) {
        case 1: return "ui_edit/res/big_picture/qh5.png";
        case 2: return "ui_edit/res/big_picture/qh8.png";
        case 3: return "ui_edit/res/big_picture/qh9.png";
        case 4: return "ui_edit/res/big_picture/qh10.png";
        default: return nullptr;
    }
}

void ItemSet::showOpened() {
    if (ui::UEPImageBox* box = surface->findImageBox("jieguo")) centred(kOpenedPicture, box);
    const char* second = openedPicture(openCount);
    if (ui::UEPImageBox* box = surface->findImageBox("jieguo1"); box != nullptr && second != nullptr) {
        centred(second, box);
    }
    // Restarts the countdown, so a second opening within the 1.5 seconds gets its full time.
    unschedule(schedule_selector(ItemSet::clearOpened));
    schedule(schedule_selector(ItemSet::clearOpened), kPictureSeconds);
}

void ItemSet::clearOpened(float) {
    enhance::clearResultPictures(surface);
    unschedule(schedule_selector(ItemSet::clearOpened));
}

void ItemSet::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (materials == nullptr) return;
    // Sockets holding a gem are handled first and return, so such a touch reaches neither the
    // opening code nor the panel. The slot given to the copy is the gem's index in the list, not
    // its socket number.
    for (size_t k = 0; k < materials->inlaidGems.size(); ++k) {
        const MountMaterialResponse::Inlaid& g = materials->inlaidGems[k];
        if (name != qv::formatPlaceholders("eq{0%d}", int(g.socket))) continue;
        selectedSocket = g.socket;
        if (selectedGem != nullptr) selectedGem->release();
        selectedGem = makeGemItem(g.gem, uint16_t(k));
        MenuManage* stack = items::hudStack();
        ItemDetail* popup = ItemDetail::createForGemInlay(g.gem->templateId, kGemPopupSource, location,
                                                          idOf(equipment), uint32_t(g.socket), selectedGem);
        if (stack != nullptr && popup != nullptr) stack->addMenu(popup, 0);
        return;
    }
    // Must come before the prefix test, because "equipname" also begins with "eq".
    if (name == "equipname") {
        if (ItemMenuUI* frame = ItemMenuUI::getInstance()) frame->showItemDetail();
    } else if (name.compare(0, 2, "eq") == 0) {
        // Names without a number after "eq" give 0, which is never above the open count, so
        // "equipmentposition" sends nothing. Touching eq4 with 2 sockets open sets openCount to 2
        // and sends 4; showOpened later uses that 2 to pick the picture. An open but empty socket
        // sends nothing.
        const int n = std::atoi(name.c_str() + 2);
        if (n > materials->openSockets) {
            openCount = n - materials->openSockets;
            SendHandler::sendInlay5802(location, idOf(equipment), uint8_t(n));
            notice::startWaiting();
        }
    }
    if (gemPanel != nullptr) gemPanel->onComponentClicked(name, component);
}

void ItemSet::onDragStart(qv::UICompoment* component) {
    if (materials != nullptr && gemPanel != nullptr) gemPanel->onDragStart(component);
}

void ItemSet::onDragStop(qv::UICompoment* target, qv::UICompoment* source) {
    if (materials == nullptr || gemPanel == nullptr) return;
    auto* canvas = dynamic_cast<ui::UEPCanvas*>(target);
    // A drop back onto the panel's own canvas is not an inlay, and a null or non-canvas target
    // fails the cast. The location and target id are set before the drop is forwarded, because the
    // panel sends the request.
    if (canvas == nullptr || canvas->getName() == "packsack") return;
    if (ItemMenuUI* frame = ItemMenuUI::getInstance()) location = frame->getLocation();
    gemPanel->setLocation(location);
    gemPanel->setTargetUnitId(equipment != nullptr ? equipment->unitId.get() : nullptr);
    gemPanel->onDragStop(target, source);
}

}  // namespace quorvel
