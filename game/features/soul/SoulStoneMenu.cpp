/*
 * Fetches the list of stones, turns it into buttons and answers the presses on them. init sends
 * the request, and onReceived passes the reply to onList, which keeps the list, builds the buttons
 * from it and shows its notice. A press returns through actionPerformed with the stone's index,
 * and pressStone looks that index up in the kept list to choose between the detail window and a
 * pop-up. Power replies take a separate path and change only the label.
 */
#include "game/features/soul/SoulStoneMenu.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/graphics/Rectangle2D.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/SoulMenu.h"
#include "game/features/soul/SoulStoneDetailMenu.h"
#include "game/features/soul/SoulStoneEffectMenu.h"
#include "game/features/soul/SoulSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

// Zero, which is no stone's index, until the first press. Being static, it outlives the page.
uint16_t SoulStoneMenu::s_selectedStone = 0;

namespace {

// onEnter, onExit and the destructor all walk this list, so whatever is added is also removed. A
// new type here also needs its case in onReceived.
constexpr uint16_t kListened[] = {msg::soulstone::kListReply, msg::soulstone::kPowerReply};
// Index -> canvas number "hj{n}", for the stones 1..10.
constexpr int kCanvasOfIndex[SoulStoneMenu::kStones] = {1, 5, 6, 8, 9, 2, 4, 7, 10, 3};
constexpr int kPlaceholderStyle = 10, kPlaceholderCorner = 8;

// The text is read as markup, so callers escape what the server sent. With a null listener the
// pop-up is a plain notice and no command comes back to the page.
void popUp(const std::string& ok, const std::string& cancel, const std::string& markup,
           ui::ActionListener* listener) {
    PopUpNode::addPopUp(items::popUpNode(), ok, cancel, markup, listener, 0, 0, 0, 0, false, ui::kWhite);
}

// The placeholder picture as the face of a button: built in the y-down UI
// space, so the button is flipped upright.
ui::ImageButton* placeholderButton() {
    // Never returns null: without the picture the button has an empty face but can still be
    // pressed once it has its canvas's size. The button is autoreleased, so the caller has to add
    // it to a parent to keep it.
    qv::UILayerRect* layer = ui::UEEditDecode::shared()->makeAtlasLayerRect(
        SoulStoneMenu::kAtlas, SoulStoneMenu::kPlaceholderSet, SoulStoneMenu::kPlaceholderFrame, kPlaceholderStyle,
        kPlaceholderCorner, nullptr);
    if (layer == nullptr) {
        sg2d::SGLogWarning("SoulStoneMenu: no placeholder frame %s %d", SoulStoneMenu::kPlaceholderSet,
                           SoulStoneMenu::kPlaceholderFrame);
    }
    auto* button = new ui::ImageButton();
    button->autorelease();
    ui::UIComponent* face = ui::UIComponent::create();
    if (layer != nullptr) {
        face->setBackground(layer);
        const qv::Rectangle2D clip = layer->getClipSize();
        face->setSize(unsigned(clip.width), unsigned(clip.height));
    }
    // The face lies over the button and must leave the touch to it.
    face->setTouchEnabled(false);
    button->initWithSize(face->getContentSize());
    button->addChild(face);
    button->setScaleY(-1);
    // Flipped about its top edge, the button covers 0 to its height in the canvas; with the anchor
    // at the bottom it would cover the range below 0.
    button->setAnchorPoint(sg2d::SGPoint(0, 1));
    return button;
}

// Centres a button's face after the button took its canvas's size.
void centreFace(ui::ImageButton* button) {
    sg2d::SGArray* kids = button->getChildren();
    if (kids == nullptr) return;
    const sg2d::SGSize box = button->getContentSize();
    for (uint32_t i = 0; i < kids->count(); ++i) {
        if (auto* face = dynamic_cast<ui::UIComponent*>(kids->objectAtIndex(i))) {
            const sg2d::SGSize s = face->getContentSize();
            // Cut to whole units: a face 65 wide in a box of 80 goes to x = 7, not 7.5.
            face->setPosition(sg2d::SGPoint(float(int((box.width - s.width) / 2)),
                                            float(int((box.height - s.height) / 2))));
        }
    }
}

}  // namespace

SoulStoneMenu* SoulStoneMenu::create() {
    return ui::inited(new SoulStoneMenu());
}

SoulStoneMenu::SoulStoneMenu() = default;

SoulStoneMenu::~SoulStoneMenu() {
    // A pop-up still open would call a destroyed page when pressed. It was given the
    // ActionListener base, whose address can differ from the object's under multiple inheritance,
    // so the same base is passed here.
    if (PopUpNode::getInstance() != nullptr) {
        PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    }
    // Repeats the removal in onExit for a page destroyed without leaving the scene first.
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
}

int SoulStoneMenu::canvasOf(uint16_t index) {
    return index >= 1 && index <= kStones ? kCanvasOfIndex[index - 1] : 0;
}

// Stone 2 sits in "hj5" and stone 10 in "hj3"; an index outside 1 to 10 gives "hj0".
std::string SoulStoneMenu::canvasName(uint16_t index) { return qv::formatPlaceholders("hj{0%d}", canvasOf(index)); }

bool SoulStoneMenu::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SoulStoneMenu");
    layoutNode = surface;
    if (layoutNode != nullptr) layoutNode->setVisible(false);
    if (surface != nullptr) {
        powerLabel = surface->findLabel("shili1");
        ui::passTouchesThrough(surface);
    }
    // Asked even without a layout: the frame that made the page waits.
    notice::startWaiting();
    SendHandler::sendSoulStone6700();
    return surface != nullptr;
}

void SoulStoneMenu::onEnter() {
    MenuController::onEnter();
    // The flag keeps a repeated onEnter from registering the page twice.
    if (listening) return;
    listening = true;
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
}

void SoulStoneMenu::onExit() {
    if (listening) {
        listening = false;
        for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    }
    MenuController::onExit();
}

// Takes no packet by this route; the page's replies come through onReceived.
bool SoulStoneMenu::handlePackage(NetPackage*) { return false; }

void SoulStoneMenu::close() { requestClose(); }

void SoulStoneMenu::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::soulstone::kListReply: onList(packet); break;
        case msg::soulstone::kPowerReply: onPower(packet); break;
        default: break;
    }
}

void SoulStoneMenu::onList(NetPackage* packet) {
    notice::stopWaiting();
    if (Response::isErrorReply(packet)) {
        // The page asks to close before the refusal is read, so even a damaged one closes it. From
        // here on only locals are used, and the pop-up gets no listener because the page is going
        // away.
        close();
        std::string text;
        bool inPopUp = false;
        if (!SoulStoneListResponse::readRefusal(packet, &text, &inPopUp)) {
            sg2d::SGLogWarning("SoulStoneMenu: a damaged refusal of the stone list");
            return;
        }
        if (inPopUp) {
            popUp(kOkCommand, "", qv::escapeMarkup(text), nullptr);
        } else {
            notice::redServer(text);
        }
        return;
    }
    ReplyHolder<SoulStoneListResponse> next = ui::loggedReply<SoulStoneListResponse>(
        packet, msg::soulstone::kListReply, "SoulStoneMenu", "a damaged stone list, the stones stay as they were");
    if (!next) return;
    if (layoutNode != nullptr) layoutNode->setVisible(true);
    // Must come before the two calls below, which both read the member and not the reply.
    stoneList = std::move(next);
    buildStoneButtons();
    showNotice();
}

// In each entry value1 is the stone's index, value2 its picture number and value3 whether it is
// obtained. An entry of 3, 412, 1 puts "item/412.png" into canvas "hj6". Entries with an index
// outside 1 to 10, or whose canvas the layout lacks, are skipped.
void SoulStoneMenu::buildStoneButtons() {
    if (surface == nullptr || !stoneList) return;
    for (const SoulStoneListResponse::Stone& stone : stoneList->stones) {
        const uint16_t index = stone.value1;
        if (canvasOf(index) == 0) continue;
        ui::UEPCanvas* canvas = surface->findCanvas(canvasName(index));
        if (canvas == nullptr) continue;
        ui::ImageButton* button = nullptr;
        if (stone.value3 == kObtained) {
            const std::string picture = qv::formatPlaceholders("item/{0%d}.png", int(stone.value2));
            button = ui::ImageButton::createWithImage(picture.c_str());
            if (button == nullptr) sg2d::SGLogWarning("SoulStoneMenu: no stone picture %s", picture.c_str());
        } else {
            button = placeholderButton();
        }
        if (button == nullptr) continue;
        // The index travels with the action, so actionPerformed needs no link from a button to its
        // stone.
        button->setAction(int(index), this, kPressCommand);
        // The size has to be set first, since centreFace measures the button to place the face.
        button->setSize(canvas->getContentSize());
        centreFace(button);
        // A second list adds its buttons over the first's.
        canvas->addChild(button);
    }
}

void SoulStoneMenu::showNotice() {
    if (stoneList && !stoneList->text.empty()) popUp(kOkCommand, "", qv::escapeMarkup(stoneList->text), nullptr);
}

void SoulStoneMenu::onPower(NetPackage* packet) {
    notice::stopWaiting();
    std::string refusal;
    ReplyHolder<SoulStonePowerReply> power =
        decodeReply<SoulStonePowerReply>(packet, SoulStonePowerReply::kTypeField, &refusal);
    // A refusal is shown in red; a reply that merely fails to decode is passed over, and the label
    // keeps its last value.
    if (!power) {
        if (Response::isErrorReply(packet)) notice::redServer(refusal);
        return;
    }
    if (powerLabel != nullptr) {
        ui::UESurfaceNode::setLabelText(powerLabel, qv::formatPlaceholders("{0%d}", int64_t(power->power)));
    }
}

// Serves both the stone buttons and the pop-up of a stone not yet obtained. That pop-up's cancel
// command matches neither branch and so does nothing here.
void SoulStoneMenu::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    if (action->getCommand() == kPressCommand) {
        pressStone(action->getValue());
    } else if (action->getCommand() == kFindCommand) {
        // The tower of fate's page is where stones are found.
        if (const auto showPage = towerFrameHooks().showPage) showPage(0);
    }
}

void SoulStoneMenu::pressStone(int index) {
    if (index < 1 || index > kStones) return;
    // Set before the detail window is created, because that window's requests name the stone
    // through this variable and not through the index passed to create.
    s_selectedStone = uint16_t(index);
    if (!stoneList) return;
    // By the index field: a list that skips a stone has the others off
    // their positions.
    const SoulStoneListResponse::Stone* stone = nullptr;
    for (const SoulStoneListResponse::Stone& s : stoneList->stones) {
        if (s.value1 == index) {
            stone = &s;
            break;
        }
    }
    if (stone == nullptr) return;
    if (stone->value3 == kObtained) {
        if (MenuManage* stack = items::hudStack()) {
            if (SoulStoneDetailMenu* detail = SoulStoneDetailMenu::create(index)) stack->addMenu(detail, 0);
        }
        return;
    }
    // The page is the listener here, unlike in the notices, so that the find command comes back to
    // actionPerformed.
    popUp(kFindCommand, kCancelCommand, qv::escapeMarkup(stone->text2), this);
}

MenuManage* SoulStoneMenu::windowStack() {
    SoulMenu* frame = SoulMenu::getCurrent();
    MenuManage* stack = frame != nullptr ? frame->getMenuManage() : nullptr;
    return stack != nullptr ? stack : items::hudStack();
}

void SoulStoneMenu::openEffectList() {
    MenuManage* stack = windowStack();
    // Checked before the window is created, so none is made without a stack to hold it.
    if (stack == nullptr) return;
    if (SoulStoneEffectMenu* list = SoulStoneEffectMenu::create()) stack->addMenu(list, 0);
}

void SoulStoneMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "b1") openEffectList();
}

// The stone buttons arrive with the list, so before the first one this gives null unless the
// layout itself put a child into the canvas.
sg2d::SGNode* SoulStoneMenu::getCanvasFirstChild(const std::string& name) {
    if (surface == nullptr) return nullptr;
    ui::UEPCanvas* canvas = surface->findCanvas(name);
    sg2d::SGArray* kids = canvas != nullptr ? canvas->getChildren() : nullptr;
    if (kids == nullptr || kids->count() == 0) return nullptr;
    return dynamic_cast<sg2d::SGNode*>(kids->objectAtIndex(0));
}

}  // namespace quorvel
