/*
 * Asks the server for the owned seeds once the layout is bound, shows the answer as a row of icons
 * and remembers the template id of the icon last touched. The item popup's plant buttons come back
 * through function pointers in SeedPlantHook, which look up the open chooser on each call. Sowing
 * sends that id with a field index and closes the window; the only reply listened for here is the
 * seed list.
 */
#include "game/features/manor/ManorSeedSelect.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/SeedPlantHook.h"
#include "game/net/ManorSeedListReply.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::manor::kSeedListReply};
constexpr int kNoSeedText = 4;
// Field index 0 asks the server to sow every empty field.
constexpr uint8_t kEveryField = 0;

// Holds no reference: create sets it and the destructor clears it.
ManorSeedSelect* g_current = nullptr;

// A plain function for the hook: it looks the chooser up at the press instead of keeping a pointer
// to one.
void plantHere() {
    if (ManorSeedSelect* c = ManorSeedSelect::getCurrent()) c->plantOnField();
}

void plantEverywhere() {
    if (ManorSeedSelect* c = ManorSeedSelect::getCurrent()) c->plantOnAllFields();
}

}  // namespace

ManorSeedSelect::ManorSeedSelect() : listening(this, kListened) {
    SeedPlantHook& hook = SeedPlantHook::get();
    hook.plantHere = &plantHere;
    hook.plantEverywhere = &plantEverywhere;
}

ManorSeedSelect::~ManorSeedSelect() {
    SeedPlantHook& hook = SeedPlantHook::get();
    hook.plantHere = nullptr;
    hook.plantEverywhere = nullptr;
    clearItems();
    if (g_current == this) g_current = nullptr;
}

ManorSeedSelect* ManorSeedSelect::getCurrent() { return g_current; }

ManorSeedSelect* ManorSeedSelect::create() {
    if (g_current != nullptr) return g_current;
    auto* c = new ManorSeedSelect();
    // Set before init runs, so getCurrent already answers during set-up.
    g_current = c;
    return ui::SetUpMaker::setUpOrDrop(c, &ManorSeedSelect::init);
}

bool ManorSeedSelect::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ManorSeedSelect");
    if (surface == nullptr) return false;
    seedPan = surface->findScrollPan(kRow);
    if (seedPan != nullptr) seedPan->setChildrenTouchEnabled(true);
    // Sent last, so a layout that fails to load asks the server for nothing.
    SendHandler::sendManor6316();
    return true;
}

void ManorSeedSelect::close() {
    requestClose();
}

// The list owns one reference to each item; clearing it without the releases would leak them.
void ManorSeedSelect::clearItems() {
    for (PropItemDisplay* item : items) item->release();
    items.clear();
}

void ManorSeedSelect::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::manor::kSeedListReply) return;
    onSeedList(packet);
}

void ManorSeedSelect::onSeedList(NetPackage* packet) {
    // A refused or damaged list changes nothing and says nothing.
    ReplyHolder<ManorSeedListReply> list = decodeReply<ManorSeedListReply>(packet, ManorSeedListReply::kTypeField);
    if (!list) return;
    // Must come before the assignment below, which would otherwise drop the old pointers
    // unreleased.
    clearItems();
    items = list->takeSeeds();
    for (PropItemDisplay* item : items) {
        // Caps the item itself, so getSeed reports the capped number too: 45000 becomes 30000.
        if (item->count > kMostShown) item->count = kMostShown;
    }
    fillList();
    if (items.empty()) notice::red(UITextLookup::kManor, kNoSeedText);
}

void ManorSeedSelect::fillList() {
    sg2d::SGLog("ManorSeedSelect: seedData %d", int(items.size()));
    qv::UIScrollView* row = seedPan != nullptr ? seedPan->getScrollView() : nullptr;
    if (row == nullptr) return;
    row->removeAllContent(true);
    float x = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        ItemShow* icon = ItemShow::create(-1, 1, sg2d::SGSize(kIconSize, kIconSize), true);
        // A skipped icon leaves no gap in the row, and the later icons still carry their index in
        // items, not their place in the row.
        if (icon == nullptr) continue;
        icon->setItem(items[i]);
        // The index goes in twice: as the action value for actionPerformed and, below, as the tag
        // for getSeedIcon.
        icon->setAction(int(i), this, kTagAction);
        icon->setPositionX(x);
        row->addContent(icon);
        icon->setTag(int(i));
        // With icons 58 wide the positions run 0, 62, 124.
        x += icon->getContentSize().width + kIconGap;
    }
}

ItemShow* ManorSeedSelect::getSeedIcon(int index) {
    qv::UIScrollView* row = seedPan != nullptr ? seedPan->getScrollView() : nullptr;
    return row != nullptr ? dynamic_cast<ItemShow*>(row->getContentByTag(index)) : nullptr;
}

void ManorSeedSelect::actionPerformed(ui::UIComponent* source, ui::ActionEvent*) {
    auto* icon = dynamic_cast<ItemShow*>(source);
    if (icon == nullptr) return;
    const int i = icon->getActionValue();
    if (i < 0 || size_t(i) >= items.size() || items[size_t(i)] == nullptr) return;
    // Set before the popup opens, because its plant buttons sow whatever seedId holds.
    seedId = items[size_t(i)]->templateId;
    ItemDetail* detail = ItemDetail::create();
    if (detail != nullptr) {
        detail->init(kDetailMode);
        SendHandler::sendManor6318(seedId);
        if (MenuManage* own = getMenuManage()) own->addMenu(detail, 0);
    }
    selectedIndex = i;
}

void ManorSeedSelect::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name != kClose) return;
    close();
}

void ManorSeedSelect::plant(uint8_t field) {
    SendHandler::sendManor6307(field, seedId);
    notice::startWaiting();
    close();
}

// setFieldIndex must have run first: the initial 0 equals kEveryField and would sow every empty
// field.
void ManorSeedSelect::plantOnField() { plant(uint8_t(fieldIndex)); }

void ManorSeedSelect::plantOnAllFields() { plant(kEveryField); }

}  // namespace quorvel
