/*
 * Runs the fashion composition window from the server's answers: init only sends a query, and the
 * screen is built when the item state arrives in onInfo. The record read there feeds the show
 * methods and is lent by raw pointer to the chooser and the tip, so closeReaders must run before
 * it is replaced or freed. Opening the materials loads the candidate list once per record,
 * applySelection takes over the ticks, and compose sends the selected ids. A successful answer may
 * change the item's id and starts the query again, which brings a new record.
 */
#include "game/features/enhancement/FashionComp.h"

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/MyResourceManager.h"
#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/FashionCompSelect.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/features/enhancement/FashionTip.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

// Set by the constructor and cleared by the destructor, so it is non-null exactly while a window
// exists, even before its first answer.
FashionComp* g_instance = nullptr;

// The packet types this window registers for; onReceived needs a case for each of them.
constexpr uint16_t kReplies[] = {msg::gems::kFashionInfo, msg::gems::kFashionMaterials, FashionComposedReply::kType};
constexpr int kAttributeRow = 28;
constexpr int kAttributeTop = 10;
constexpr int kAttributeIndent = 30;
// Distance between neighbouring extra items in template widths: a cell 80 wide gives a step of
// 100, leaving a gap of 20.
constexpr float kExtraStep = 1.25f;

ItemShow* reusedIcon(sg2d::SGNode* canvas, int tag, int z) {
    // The tag finds the icon of an earlier update, so a redraw changes its data and adds no second
    // icon on top. Null comes back only when a new icon can't be made.
    if (auto* icon = dynamic_cast<ItemShow*>(canvas->getChildByTag(tag))) return icon;
    ItemShow* icon = enhance::icon(canvas);
    if (icon != nullptr) canvas->addChild(icon, z, tag);
    return icon;
}

bool isSlotNumber(const std::string& name) {
    // Four digits at most keep std::stoi far from its overflow exception. "1" and "12" pass; an
    // empty name, "0", "1a" and "12345" do not.
    if (name.empty() || name.size() > 4) return false;
    for (char c : name) {
        if (c < '0' || c > '9') return false;
    }
    return std::stoi(name) > 0;
}

// Every canvas of the pan but the first goes; the first (the template)
// only loses its children.
void clearScrollPan(ui::UEPScrollPan* pane) {
    qv::UIScrollView* view = pane != nullptr ? pane->getScrollView() : nullptr;
    sg2d::SGArray* children = view != nullptr ? view->getContentChildren() : nullptr;
    if (children == nullptr) return;
    std::vector<sg2d::SGNode*> extra;
    bool first = true;
    for (uint32_t i = 0; i < children->count(); ++i) {
        auto* canvas = dynamic_cast<ui::UEPCanvas*>(children->objectAtIndex(i));
        if (canvas == nullptr) continue;
        if (first) {
            canvas->removeAllChildrenWithCleanup(true);
            first = false;
        } else {
            // Only collected here, because removing a canvas during the walk would shift the array
            // under the index.
            extra.push_back(canvas);
        }
    }
    for (sg2d::SGNode* n : extra) view->removeContent(n, true);
}

}  // namespace

FashionComp* FashionComp::getInstance() { return g_instance; }

FashionComp* FashionComp::create(const UnitId& item, bool inFashionBag, int16_t level) {
    // While a window is open, the call returns it as it is and ignores the item, bag flag and
    // level passed in.
    if (g_instance != nullptr) return g_instance;
    auto* window = new FashionComp(item, inFashionBag, level);
    window->autorelease();
    window->init();
    return window;
}

FashionComp::FashionComp(const UnitId& item, bool bag, int16_t level)
    : itemUid(item), inFashionBag(bag), openLevel(level), listening(this, kReplies) {
    g_instance = this;
}

FashionComp::~FashionComp() {
    // The child windows read the record, so they are detached before it is freed below.
    closeReaders();
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    // query() registered this window as the waiting listener, and that pointer must not outlive
    // it.
    if (TopMessage* top = TopMessage::getInstance()) top->clearWaitingListener(this);
    record.reset();
    if (g_instance == this) g_instance = nullptr;
}

bool FashionComp::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    query();
    return true;
}

// Used on opening and again after each composition. Passing this window to the waiting indicator
// ties the wait to onWaitTimeout, which closes the window; the waits started by openMaterials and
// compose pass no listener.
void FashionComp::query() {
    notice::startWaiting(this);
    SendHandler::sendCompose5F10(itemUid, getLocation());
}

void FashionComp::close() { requestClose(); }

void FashionComp::setPreviousMenu(MenuController* previous) {
    // The stack unlinks a closing window from the one below while both still
    // live: the moment to hand the popup below the item's new record.
    if (previous == nullptr && isClosing() && !ended) {
        // Set first so that a further unlink during the closing can't refresh the popup twice.
        ended = true;
        if (refreshOnClose) refreshPopupBelow();
    }
    // Comes last because refreshPopupBelow still reaches the popup through getPreviousMenu().
    MenuController::setPreviousMenu(previous);
}

void FashionComp::refreshPopupBelow() {
    auto* popup = dynamic_cast<ItemDetail*>(getPreviousMenu());
    if (popup == nullptr || g_userData == nullptr) return;
    // itemUid is the id from the latest composition answer, so the lookup finds the item as it is
    // now, not the one the window was opened with. If the list doesn't hold it, the popup keeps
    // what it shows.
    Pack* list = inFashionBag ? g_userData->getPack2Items() : g_userData->getEquipItems();
    if (PropItemDisplay* item = list != nullptr ? list->findItemByUnitId(itemUid) : nullptr) popup->refreshItem(item);
}

void FashionComp::closeReaders() {
    // Detaching makes the children let go of the record, which they hold by raw pointer. Call this
    // before the record is replaced or destroyed.
    if (selectWindow != nullptr) selectWindow->detach();
    if (tip != nullptr) tip->detach();
    selectWindow = nullptr;
    tip = nullptr;
}

// Clears whichever pointer names this window. A pointer kept after the child's destruction would
// make the next closeReaders call into a dead object.
void FashionComp::forgetWindow(const MenuController* window) {
    if (window == selectWindow) selectWindow = nullptr;
    if (window == tip) tip = nullptr;
}

void FashionComp::onWaitTimeout() { close(); }

void FashionComp::onReceived(NetPackage* packet) {
    switch (packet->getType()) {
        case FashionComposedReply::kType: onComposed(packet); break;
        case msg::gems::kFashionMaterials: onCandidates(packet); break;
        case msg::gems::kFashionInfo: onInfo(packet); break;
        default: break;
    }
}

void FashionComp::onComposed(NetPackage* packet) {
    // Must come before query(), which starts a wait of its own that a later stop would end too
    // early.
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    FashionComposedReply reply;
    if (!reply.read(packet)) {
        sg2d::SGLogWarning("FashionComp: composition answer cut short, dropped");
        return;
    }
    refreshOnClose = true;
    // Taken over before query(), which asks by this id, and before onInfo, which compares the new
    // record with it.
    itemUid = reply.uid;
    query();
    if (reply.result == FashionComposedReply::kResultLevelUp) {
        playLevelUp(surface);
    } else if (reply.result == FashionComposedReply::kResultTip) {
        // The tip shows the new record, which isn't here yet, so onInfo opens it once the answer
        // to the query has been read.
        tipPending = true;
    }
}

void FashionComp::onCandidates(NetPackage* packet) {
    if (notice::refused(packet)) return;
    // A list that arrives while the chooser is open is ignored, as reading it would change the
    // candidates under that window.
    if (selectWindow == nullptr && record != nullptr) {
        if (record->readCandidates(packet)) {
            openSelect();
        } else {
            sg2d::SGLogWarning("FashionComp: material list cut short, dropped");
        }
    }
    notice::stopWaiting();
}

void FashionComp::onInfo(NetPackage* packet) {
    if (notice::refused(packet)) {
        close();
        return;
    }
    // Read into a separate record, so an answer that is cut short never leaves a half-filled one
    // in place.
    auto next = std::make_unique<FashionRecord>();
    if (!next->readInfo(packet)) {
        // Read as a refusal without its text: the window has nothing to show.
        sg2d::SGLogWarning("FashionComp: item state cut short, closing");
        notice::stopWaiting();
        close();
        return;
    }
    // The assignment below destroys the old record, so its readers have to go first.
    closeReaders();
    record = std::move(next);
    // An answer for another id, such as the one held before a composition, doesn't redraw the
    // screen.
    if (record->uid() == itemUid) buildScreen();
    // Done after closeReaders and the swap, so the tip gets the new record and isn't detached
    // straight away.
    if (tipPending) {
        tipPending = false;
        if (MenuManage* stack = getMenuManage()) {
            tip = FashionTip::create(record.get());
            stack->addMenu(tip, 0);
        }
    }
    notice::stopWaiting();
}

void FashionComp::playLevelUp(ui::UESurfaceNode* on) {
    // The sound plays even when there is no surface to carry the effect.
    items::playSound(kLevelUpSound);
    if (on == nullptr) return;
    ui::SimpleAnimat* effect = ui::SimpleAnimat::createFromFile(kLevelUpEffect, kLevelUpSprite);
    if (effect == nullptr) return;
    sg2d::SGNode* root = on->getRoot() != nullptr ? static_cast<sg2d::SGNode*>(on->getRoot()) : on;
    effect->setFrameInterval(kEffectFrameSeconds);
    effect->play(false);
    // The effect is played once and takes itself off the root, so nothing here has to keep track
    // of it.
    effect->setRemoveOnFinish(true);
    const sg2d::SGSize& size = root->getContentSize();
    effect->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2 - kEffectLift));
    root->addChild(effect, 1);
}

bool FashionComp::buildScreen() {
    // The layout is loaded and set up on the first call only; later calls go straight to refilling
    // the controls.
    if (surface == nullptr) {
        surface = enhance::loadLayout(this, this, kLayout, "FashionComp");
        if (surface == nullptr) return false;
        if (ui::UEPCanvas* bar = surface->findCanvas("jingyan")) {
            bar->setClipChildren(true);
            // The tag keeps the bar's full width, because showItem shrinks the content size and
            // the original width would be lost.
            bar->setTag(int(bar->getContentSize().width));
        }
        const bool alternative = openLevel == kAlternativeLevel;
        ui::UESurfaceNode::setShown(surface, "hectsy", !alternative);
        ui::UESurfaceNode::setShown(surface, "biaoti", !alternative);
        ui::UESurfaceNode::setShown(surface, "ywhcts", alternative);
        ui::UESurfaceNode::setShown(surface, "biaoti2", alternative);
    }
    showItem();
    showNextItems();
    showMaterialSlots();
    showAttributes();
    return true;
}

void FashionComp::showItem() {
    if (ui::UEPCanvas* canvas = surface->findCanvas("zb")) {
        if (ItemShow* icon = reusedIcon(canvas, kIconTag, 0)) {
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            const sg2d::SGSize& size = canvas->getContentSize();
            icon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            icon->setItemData(int16_t(record->iconId()), 0, int8_t(record->quality()), 0);
        }
    }
    if (ui::UEPLabel* label = surface->findLabel("zbname1")) {
        if (TextShow* t = enhance::labelText(label, int(label->getContentSize().width), 0)) {
            const int centred = 1;
            t->appendXml(fashion::nameMarkup(record->name, record->level(), record->quality()).c_str(), &centred);
        }
    }
    if (ui::UEPCanvas* bar = surface->findCanvas("jingyan")) {
        // Scales from the stored full width, not the current one. With a full width of 200 and a
        // fraction of 0.25 the bar is 50 wide on every redraw; scaling the current width would
        // give 12.5 the second time.
        const float full = float(bar->getTag());
        bar->setContentSize(sg2d::SGSize(full * fashion::barFraction(record->exp(), record->expNeeded()),
                                         bar->getContentSize().height));
    }
    ui::setText(surface, "exp", qv::formatPlaceholders("{0%d}/{1%d}", int64_t(record->exp()),
                                                            int64_t(record->expNeeded())));
}

void FashionComp::showNextItems() {
    // Emptied before the maximum level check, so nothing of the previous level stays behind when
    // there is no next one.
    if (ui::UEPCanvas* zb5 = surface->findCanvas("zb5")) zb5->removeAllChildrenWithCleanup(true);
    clearScrollPan(surface->findScrollPan("knewhdgdt"));
    clearScrollPan(surface->findScrollPan("ewhdgdk"));
    if (record->atMaxLevel()) {
        ui::UESurfaceNode::setShown(surface, "xnk", false);
        ui::UESurfaceNode::setShown(surface, "xnk1", false);
        ui::UESurfaceNode::setShown(surface, "zddjtx", true);
        return;
    }
    // The next item decides between two layout groups. Without one, "xnk" is shown with template
    // "zb1" and pan "knewhdgdt"; with one, "xnk1" with "zb6" and "ewhdgdk". Template and pan have
    // to come from the same group, or the clones land in the hidden one.
    const FashionRecord::ItemRef* next = record->nextItem();
    ui::UESurfaceNode::setShown(surface, "zddjtx", false);
    ui::UESurfaceNode::setShown(surface, "xnk", next == nullptr);
    ui::UESurfaceNode::setShown(surface, "xnk1", next != nullptr);
    const char* templateName = next != nullptr ? "zb6" : "zb1";
    ui::UEPScrollPan* pane = surface->findScrollPan(next != nullptr ? "ewhdgdk" : "knewhdgdt");
    ui::UEPCanvas* templ = surface->findCanvas(templateName);
    const auto& extra = record->extraItems();
    if (templ != nullptr) {
        templ->setVisible(!extra.empty());
        ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
        float x = float(int(templ->getPositionX()));
        for (size_t i = 0; i < extra.size(); ++i) {
            sg2d::SGNode* canvas = templ;
            if (i > 0) {
                // The fraction is dropped before each step, not after it. A template at 20 with
                // width 50 puts the clones at 82.5 and 144.5.
                x = float(int(x)) + kExtraStep * templ->getContentSize().width;
                qv_uiedit::UEComponent* copy =
                    decoder != nullptr ? decoder->cloneComponent(surface, templateName, int(i)) : nullptr;
                if (copy == nullptr || pane == nullptr || pane->getScrollView() == nullptr) break;
                copy->setPosition(sg2d::SGPoint(x, copy->getPositionY()));
                pane->getScrollView()->addContent(copy);
                canvas = copy;
            }
            if (ItemShow* icon = enhance::icon(canvas)) {
                icon->setItemData(int16_t(extra[i].value2), 0, int8_t(extra[i].value3), 0);
                // The icon carries its index in extraItems, which actionPerformed reads back to
                // find the item to describe.
                icon->setAction(int(i), this, "otheritem");
                canvas->addChild(icon);
            }
        }
    }
    ui::UEPCanvas* zb5 = surface->findCanvas("zb5");
    if (next != nullptr && zb5 != nullptr) {
        if (ItemShow* icon = enhance::icon(zb5)) {
            icon->setItemData(int16_t(next->value2), 0, int8_t(next->value3), 0);
            icon->setAction(0, this, "nextitem");
            zb5->addChild(icon);
        }
    }
}

void FashionComp::showMaterialSlots() {
    auto& candidates = record->candidates();
    // The cursor runs on across the slots, so selected candidates fill them from the first without
    // gaps, in list order. If only candidates 1 and 4 are selected, slots "1" and "2" show them
    // and the later slots get the plus sign.
    size_t cursor = 0;
    for (int n = 1; n <= fashion::kSlots; ++n) {
        ui::UEPCanvas* slot = surface->findCanvas(std::to_string(n));
        if (slot == nullptr) return;
        while (cursor < candidates.size() && !candidates[cursor].selected) ++cursor;
        if (cursor < candidates.size()) {
            const FashionRecord::Candidate& c = candidates[cursor++];
            // A slot holds either a material or the plus, under separate tags, so each branch
            // removes the other's child.
            slot->removeChildByTag(kPlusTag, true);
            if (ItemShow* icon = reusedIcon(slot, kMaterialTag, 1)) {
                icon->setItemData(int16_t(FashionRecord::iconOf(c)), 0, int8_t(FashionRecord::qualityOf(c)),
                                  int16_t(FashionRecord::levelOf(c)));
            }
            continue;
        }
        slot->removeChildByTag(kMaterialTag, true);
        // A plus already there is kept, so a redraw doesn't restart its animation.
        if (slot->getChildByTag(kPlusTag) != nullptr) continue;
        ui::SimpleAnimat* plus = ui::SimpleAnimat::create(MyResourceManager::getInstance(1), kPlusEffect, kPlusSprite);
        if (plus == nullptr) continue;
        plus->setLoopForever(true);
        plus->play(true);
        plus->setPosition(sg2d::SGPoint(slot->getContentSize().width - 15, 15));
        slot->addChild(plus, 1, kPlusTag);
    }
    ui::setText(surface, "tjy1", std::to_string(record->selectedExp));
    if (ui::UEPLabel* label = surface->findLabel("tjy2")) {
        if (TextShow* t = enhance::labelText(label, 0, 1)) {
            const int left = 0;
            t->appendXml(fashion::previewMarkup(record->level(), record->levelsGained).c_str(), &left);
        }
    }
}

void FashionComp::showAttributes() {
    ui::UEPCanvas* canvas = surface->findCanvas("nk3");
    if (canvas == nullptr) return;
    canvas->removeAllChildrenWithCleanup(true);
    const float width = canvas->getContentSize().width;
    const auto& attributes = record->attributes();
    for (size_t i = 0; i < attributes.size(); ++i) {
        TextShow* t = TextShow::create(int(width * 0.5f), 0, enhance::kBlack);
        if (t == nullptr) return;
        // The name is escaped because the finished text is parsed as markup; a "<" in it would
        // otherwise be read as a tag. The bonus step below adds to this escaped text and must not
        // escape it again.
        std::string text = qv::formatPlaceholders("{0%s}+{1%d}", qv::escapeMarkup(attributes[i].name),
                                                  int(attributes[i].value));
        if (record->attributeBonus != 0) {
            text = qv::formatPlaceholders("{0%s}<a color=\"ff00ff00\">(+{1%d})</a>", text, record->attributeBonus);
        }
        const int left = 0;
        t->appendXml(("<f>" + text + "</f>").c_str(), &left);
        t->setAnchorPoint(sg2d::SGPoint(0, 0));
        // Two columns, filled row by row. In a canvas 400 wide, attributes 0, 1 and 2 stand at
        // (30, 10), (230, 10) and (30, 38).
        t->setPosition(sg2d::SGPoint(float(int(float(i % 2) * width * 0.5f + kAttributeIndent)),
                                     float(int(i / 2) * kAttributeRow + kAttributeTop)));
        canvas->addChild(t);
    }
}

void FashionComp::openMaterials() {
    if (selectWindow != nullptr || record == nullptr) return;
    if (record->atMaxLevel()) {
        notice::red(6, kTextMaxLevel);
    } else if (record->candidatesLoaded()) {
        // A list already read into this record opens the chooser at once. Otherwise it is
        // requested, and onCandidates opens the chooser when it arrives; a new record after a
        // composition is asked for its list afresh.
        openSelect();
    } else {
        notice::startWaiting();
        SendHandler::sendCompose5F12(itemUid, getLocation());
    }
}

void FashionComp::openSelect() {
    if (record->candidates().empty()) {
        notice::red(6, openLevel == kAlternativeLevel ? kTextNoCandidate20 : kTextNoCandidate);
        return;
    }
    MenuManage* stack = getMenuManage();
    if (stack == nullptr) return;
    // The chooser works on this window's record directly. The pointer is kept so that closeReaders
    // can detach it and a second chooser isn't opened.
    selectWindow = FashionCompSelect::create(record.get(), openLevel);
    if (selectWindow != nullptr) stack->addMenu(selectWindow, 0);
}

void FashionComp::applySelection() {
    if (record == nullptr) return;
    for (FashionRecord::Candidate& c : record->candidates()) {
        // The chooser's ticks are pending until they are copied here. Only a real difference sets
        // selectionChanged, so onSelectClosed redraws nothing when the selection is the same as
        // before.
        if (FashionRecord::pending(c) != c.selected) {
            c.selected = FashionRecord::pending(c);
            selectionChanged = true;
        }
    }
    const int gained = record->levelsGained;
    const auto& bonus = record->levelBonus();
    // The table starts at one level gained: 2 levels take bonus[1]. No gain, or more levels than
    // the table has, gives 0, and showAttributes then leaves the bonus out.
    record->attributeBonus = gained >= 1 && size_t(gained) <= bonus.size() ? int32_t(bonus[size_t(gained - 1)]) : 0;
}

void FashionComp::onSelectClosed() {
    if (selectionChanged && record != nullptr && surface != nullptr) {
        // Cleared here, so the next closing redraws only after a new change.
        selectionChanged = false;
        showMaterialSlots();
        showAttributes();
    }
    selectWindow = nullptr;
}

void FashionComp::confirmCompose() {
    if (record == nullptr) return;
    for (const FashionRecord::Candidate& c : record->candidates()) {
        // One warned material is enough for the box, and further ones don't ask again. Its "comp"
        // command returns through actionPerformed to compose(), which skips this check.
        if (c.selected && FashionRecord::warns(c)) {
            enhance::box("comp", "back", enhance::text(6, kTextWarned), this);
            return;
        }
    }
    compose();
}

void FashionComp::compose() {
    if (record == nullptr) return;
    // Checked here as well, because both the button and the box answer lead to this method and
    // neither has looked at the level.
    if (record->atMaxLevel()) {
        notice::red(6, kTextMaxLevel);
        return;
    }
    FashionCompRequest request;
    request.fashionId = itemUid;
    request.mode = getLocation();
    for (const FashionRecord::Candidate& c : record->candidates()) {
        // Sends the ids of the candidates marked selected, not the chooser's pending ticks, so the
        // request matches what the slots show.
        if (c.selected) request.materials.push_back(c.id);
    }
    SendHandler::sendRequest(&request);
    notice::startWaiting();
}

// The item itself is described by its unit id with id 0; the next and extra items have no unit id
// here and pass null with their value1.
void FashionComp::openPopup(uint8_t mode, const UnitId* describe, uint32_t id) {
    MenuManage* stack = getMenuManage();
    if (stack == nullptr) return;
    stack->addMenu(ItemDetail::createForFashionComp(itemUid, getLocation(), describe, id, mode), 0);
}

void FashionComp::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "jl") {
        confirmCompose();
    } else if (name == "zb") {
        openPopup(kDescribeItem, &itemUid, 0);
    } else if (name == "dkuang") {
        openMaterials();
    } else if (component != nullptr && isSlotNumber(name)) {
        auto* parent = dynamic_cast<ui::UEPCanvas*>(component->getParent());
        // A number alone isn't enough: the control must sit directly in the "dkuang" canvas to
        // count as a material slot.
        if (parent != nullptr && parent->getName() == "dkuang") openMaterials();
    }
}

void FashionComp::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == "nextitem") {
        // Checked again at the tap, because onInfo can replace the record without rebuilding the
        // icons when the answer is for another id.
        if (record == nullptr || record->nextItem() == nullptr) return;
        sg2d::SGLogDebug("FashionComp: itemdetail nextItem");
        openPopup(kDescribeNext, nullptr, record->nextItem()->value1);
    } else if (command == "otheritem") {
        const int i = action->getValue();
        // The index was stored when the icon was made, so it is checked against the list of the
        // record held now.
        if (record == nullptr || i < 0 || size_t(i) >= record->extraItems().size()) return;
        openPopup(kDescribeExtra, nullptr, record->extraItems()[size_t(i)].value1);
    } else if (command == "comp") {
        compose();
    }
}

}  // namespace quorvel
