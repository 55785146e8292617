/*
 * Runs the refining of the frame's equipment: what it costs, which request a refine sends, and how
 * the answers change the item. A materials reply fills the page and then picks the mode, and
 * sendRefine turns that mode into one of three messages. Refine and restore results are written
 * into the frame's own item copy, after which the materials are asked for again, so the screen
 * follows the server. Lucky stones take a shorter path, in which the count is lowered locally
 * without a new query. Whether the item is damaged is kept outside the page, because the static
 * header drawing needs it too.
 */
#include "game/features/enhancement/ItemRefining.h"

#include <cmath>

#include "engine/labels/SGLabelTTF.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/RefiningMaterialsResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/net/UnitId.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr uint16_t kMaterials = RefiningMaterialsResponse::kTypeField;
constexpr uint16_t kRefineResult = msg::refining::kRefineResult;
constexpr uint16_t kRestoreQuery = msg::refining::kRestoreQuery;
constexpr uint16_t kRestoreResult = msg::refining::kRestoreResult;
constexpr uint16_t kShortageQuery = msg::refining::kShortageQuery;
constexpr uint16_t kLuckyResult = msg::refining::kLuckyResult;
// The constructor registers for exactly these types and onReceived switches over the same six; a
// new reply needs an entry in both places.
constexpr uint16_t kReplies[] = {kMaterials, kRefineResult, kRestoreQuery, kRestoreResult, kShortageQuery, kLuckyResult};

constexpr int kTextTwConfirm = 249;
constexpr int kTextNoLucky = 555;
constexpr int kTextNoneChosen = 558;
constexpr int kTextDamagedNote = 16;
// Each refine result is told in words as well as by its effect.
constexpr int kTextSucceeded = 960, kTextFailed = 961, kTextDamaged = 962;
constexpr int kSlots = 3;
constexpr int kHeaderSize = 18;
constexpr const char* kValueColour = "ffffffff";
constexpr const char* kPercentColour = "ff00ff00";

// Shared by all pages, since showEquipmentHeader is static and is also called by the punching
// page. It is set from the item when a refining page opens, by a damaging refine result and by a
// successful restore.
uint8_t g_damaged = 0;

ItemMenuUI* frame() { return ItemMenuUI::getInstance(); }
// The item is looked up through the frame at each use instead of being stored, so callers must
// check for null every time.
PropItemDisplay* frameCopy() { return frame() != nullptr ? frame()->getEquipment() : nullptr; }
uint8_t location() { return frame() != nullptr ? frame()->getLocation() : 1; }
// Returns a reference into the item or to the static default id, so the result must not be kept
// longer than the item.
const UnitId& uidOf(const PropItemDisplay* item) {
    static const UnitId none;
    return item != nullptr && item->unitId ? *item->unitId : none;
}

std::string numbered(const char* name, int i) { return qv::formatPlaceholders(name, i); }

// A text child of a layout label, centred, replacing what it had.
void centredText(ui::UEPLabel* label, const std::string& text, uint32_t rgb) {
    // A missing label is accepted. The old children go before the new text is created, so a failed
    // creation leaves the label blank.
    if (label == nullptr) return;
    label->removeAllChildrenWithCleanup(true);
    TextShow* t = TextShow::create(0, 0, enhance::kBlack);
    if (t == nullptr) return;
    t->setText(text, int(rgb), 1, nullptr);
    t->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize& size = label->getContentSize();
    t->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    label->addChild(t);
}

// Returns the text already attached under this tag, cleared and refilled, or a new one that the
// caller still has to attach. Percent values arrive in hundredths: 1250 becomes 12.50%, whereas a
// plain 35 is shown as 35.
TextShow* attributeLine(ui::UEPLabel* label, int tag, const char* colour, const std::string& name, uint32_t value,
                        bool percent) {
    // The name is escaped before it goes into markup, so a character such as "<" in it is shown
    // and not parsed as a tag.
    const std::string prefix = "<f>" + qv::escapeMarkup(name) + " +</f>";
    const std::string markup =
        percent ? qv::formatPlaceholders("<f>{0%s}<p/><f color=\"{1%s}\">{2%0.2f}%</f></f>", prefix,
                                         std::string(colour), double(value) * 0.01)
                : qv::formatPlaceholders("<f>{0%s}<p/><f color=\"{1%s}\">{2%d}</f></f>", prefix, std::string(colour),
                                         int(value));
    // The cast gives null both for a missing child and for one of another type; either way a new
    // text is made.
    auto* text = dynamic_cast<TextShow*>(label->getChildByTag(tag));
    if (text != nullptr) {
        text->clear();
    } else {
        text = TextShow::create(0, 8, enhance::kBlack);
        if (text == nullptr) return nullptr;
    }
    const int left = 0;
    text->appendXml(markup.c_str(), &left);
    return text;
}

}  // namespace

// The response is reference counted, so the unique_ptr has to release it instead of deleting it.
void ItemRefining::Deleter::operator()(RefiningMaterialsResponse* r) const {
    if (r != nullptr) r->release();
}

bool ItemRefining::isDamaged() { return g_damaged != 0; }
void ItemRefining::setDamaged(bool damaged) { g_damaged = damaged ? 1 : 0; }

// The page comes back autoreleased: the caller must add it to a parent or retain it before the
// pool is drained.
ItemRefining* ItemRefining::create() {
    auto* page = new ItemRefining();
    page->autorelease();
    page->initPage();
    return page;
}

ItemRefining::ItemRefining() : listening(this, kReplies) {}

// Boxes are closed by two keys: the listener they report to, and the page's address, which
// onComponentClicked sets as owner key on the "send" box. One left open could call back into a
// destroyed page.
ItemRefining::~ItemRefining() {
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    PopUpNode::closePopUpsByUserData(reinterpret_cast<intptr_t>(this));
}

bool ItemRefining::initPage() {
    surface = enhance::loadLayout(this, this, kLayout, "ItemRefining");
    if (surface == nullptr) return false;
    const PropItemDisplay* item = frameCopy();
    // Without an item this stores false, which also clears the value left by an item shown
    // earlier.
    setDamaged(item != nullptr && (item->flags & PropItemDisplay::kFlagDamaged) != 0);
    queryMaterials();
    return true;
}

// With no item nothing is sent, and waiting is not started either, as no reply would come to end
// it.
void ItemRefining::queryMaterials() {
    const PropItemDisplay* item = frameCopy();
    if (item == nullptr) return;
    notice::startWaiting();
    SendHandler::sendRefiningMaterialsQuery(location(), item->slot, uidOf(item));
}

// The mode comes from the latest materials reply, so the request fits the amounts the server last
// reported. With kModeNone nothing goes out.
void ItemRefining::sendRefine() {
    const PropItemDisplay* item = frameCopy();
    if (item == nullptr || mode == kModeNone) return;
    notice::startWaiting();
    switch (mode) {
        case kModeNormal: SendHandler::sendRefining2B42(location(), 1, item->slot, uidOf(item)); break;
        case kModeDamaged: SendHandler::sendRefining2B44(location(), item->slot, uidOf(item)); break;
        case kModeShort: SendHandler::sendRefining2B52(location(), item->slot, uidOf(item)); break;
        default: break;
    }
}

void ItemRefining::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case kMaterials: onMaterials(packet); break;
        case kRefineResult: onRefineResult(packet); break;
        case kRestoreQuery: onRestoreQuery(packet); break;
        case kRestoreResult: onRestoreResult(packet); break;
        case kShortageQuery: onShortageQuery(packet); break;
        case kLuckyResult: onLuckyStonesUsed(packet); break;
        default: break;
    }
}

void ItemRefining::onMaterials(NetPackage* packet) {
    notice::stopWaiting();
    // The body is whole whatever the flag; it is kept only when all of it came.
    std::unique_ptr<RefiningMaterialsResponse, Deleter> next(new RefiningMaterialsResponse());
    auto rest = std::make_unique<RefiningState>();
    // Both objects read from the same packet, one continuing where the other stopped, so this
    // order is fixed. Validity is checked after the second read and covers both.
    next->read(packet);
    rest->read(packet);
    if (!packet->isValid()) {
        sg2d::SGLogWarning("ItemRefining: a malformed materials reply dropped");
        return;
    }
    // Both halves are replaced together, so the drawing code does not see materials from one reply
    // beside attributes from another.
    materials = std::move(next);
    state = std::move(rest);
    if (packet->getFlag() != 0) notice::redServer(state->message);
    exp = state->exp;
    expMax = state->expMax;
    // A nonzero flag does not stop the update: its message is shown, the materials are still
    // drawn, and just the percentage text on the bar is held back.
    showExperience(exp, expMax, packet->getFlag() == 0);
    // The lucky stone values are copied out of the reply because later results change them on
    // their own: a refine result sets the maximum, and using stones lowers the owned count.
    luckyTemplateId = state->luckyTemplateId;
    luckyIconId = state->luckyIconId;
    luckyQuality = state->luckyQuality;
    luckyOwned = state->luckyOwned;
    luckyMax = state->luckyMax;
    sg2d::SGLogDebug("ItemRefining: lucky stone id=%u type=%d count=%d", unsigned(luckyIconId), int(luckyQuality),
                     int(luckyOwned));
    showMaterials();
    showEquipmentHeader(surface->findCanvas("zb"), surface->findLabel("zbname1"), materials->level);
    chooseMode();
}

// Damage takes precedence over a shortage. Otherwise one short material is enough for kModeShort:
// owning 3 of 5 in any of the first three entries selects it, while 5 of 5 keeps kModeNormal.
void ItemRefining::chooseMode() {
    if (isDamaged()) {
        mode = kModeDamaged;
        return;
    }
    mode = kModeNormal;
    const size_t n = materials ? std::min<size_t>(materials->materials.size(), kSlots) : 0;
    for (size_t i = 0; i < n; ++i) {
        if (materials->materials[i].owned < materials->materials[i].needed) mode = kModeShort;
    }
}

void ItemRefining::showMaterials() {
    // A damaged item shows two slots; the mode is the one from before this reply.
    const int slots = mode == kModeDamaged ? 2 : kSlots;
    const int n = int(materials->materials.size());
    for (int i = 0; i < slots; ++i) {
        ui::UEPCanvas* canvas = surface->findCanvas(numbered("dj{0%d}", i));
        if (i < n) {
            const RefiningMaterialsResponse::Material& m = materials->materials[size_t(i)];
            if (canvas != nullptr) {
                canvas->setVisible(true);
                canvas->removeAllChildrenWithCleanup(true);
                if (ItemShow* icon = enhance::icon(canvas)) {
                    icon->setItemData(int16_t(m.iconId), 0, int8_t(m.quality), 0);
                    canvas->addChild(icon);
                }
            }
            centredText(surface->findLabel(numbered("cailiao{0%d}", i)), m.name, enhance::qualityRgb(m.quality));
            centredText(surface->findLabel(numbered("shuliang{0%d}", i)),
                        qv::formatPlaceholders("{0%d}/{1%d}", int(m.owned), int(m.needed)),
                        m.owned < m.needed ? ui::kRed : ui::kWhite);
        } else if (i == n && materials->cost >= 1) {
            // The price is written on the pass just after the last material: with two materials
            // and three slots that is i = 2. A cost of 0 leaves the label as it was.
            ui::setText(surface, "qian", qv::formatPlaceholders("{0%d}", int(materials->cost)));
        }
    }
    if (g_userData != nullptr) {
        ui::setText(surface, "jinbi3", qv::formatPlaceholders("{0%d}", g_userData->getGold()));
    }
    // Slot and icon are remembered so that onLuckyStonesUsed can update the count without a
    // redraw. The icon pointer is reset before the children are removed, so it does not go on
    // pointing at a removed icon if no new one can be made.
    luckySlot = surface->findCanvas("xys");
    luckyIcon = nullptr;
    if (luckySlot != nullptr) {
        luckySlot->removeAllChildrenWithCleanup(true);
        luckyIcon = enhance::icon(luckySlot);
        if (luckyIcon != nullptr) {
            luckyIcon->setItemData(int16_t(luckyIconId), int16_t(luckyOwned), int8_t(luckyQuality), 0);
            luckySlot->addChild(luckyIcon);
        }
        luckySlot->setVisible(int16_t(luckyOwned) > 0);
    }
    showAttributes("q{0%d}", state->currentValues, state->currentPercents);
    showAttributes("h{0%d}", state->afterValues, state->afterPercents);
}

// Plain values come first and percentages continue the same numbering. Labels count from 1 and
// tags from 0: with two values and one percentage, i = 2 uses the label ending in 3 and reads
// percents[0].
void ItemRefining::showAttributes(const char* prefix, const std::vector<RefiningState::Attribute>& values,
                                  const std::vector<RefiningState::Attribute>& percents) {
    const int lines = int(values.size() + percents.size());
    for (int i = 0; i < lines; ++i) {
        ui::UEPLabel* label = surface->findLabel(numbered(prefix, i + 1));
        if (label == nullptr) continue;
        const bool percent = i >= int(values.size());
        const RefiningState::Attribute& a = percent ? percents[size_t(i) - values.size()] : values[size_t(i)];
        // The old child is fetched first so that it can be compared with the returned line. A
        // reused line already has its parent, and adding it a second time would be an error.
        sg2d::SGNode* old = label->getChildByTag(i);
        TextShow* line = attributeLine(label, i, percent ? kPercentColour : kValueColour, a.name, a.value, percent);
        if (line != nullptr && line != old) label->addChild(line, 1, i);
    }
}

// Builds the markup from the inside out: the level goes before the name, the damage note after
// both, and the quality colour and size wrap the whole. Level 5 on a damaged item reads as +5, the
// name, then the note in brackets; level 0 shows no number.
std::string ItemRefining::headerMarkup(const std::string& name, int quality, int level, bool damaged) {
    std::string text = "<f>" + qv::escapeMarkup(name) + "</f>";
    if (level > 0) text = qv::formatPlaceholders("<f color=\"ff63ff02\">+{0%d}<p/></f>{1%s}", level, text);
    if (damaged) {
        text = qv::formatPlaceholders("{0%s}<p/><f color=\"ffff0000\">({1%s})</f>", text,
                                      enhance::text(UITextLookup::kUtil, kTextDamagedNote));
    }
    char colour[16];
    // Adding 0xFF000000 makes the colour opaque and pads it to eight hex digits: 0x00FF00 becomes
    // FF00FF00. This relies on qualityRgb leaving the top byte at zero; otherwise the sum would
    // carry over.
    std::snprintf(colour, sizeof colour, "%X", unsigned(enhance::qualityRgb(quality) + 0xFF000000u));
    return qv::formatPlaceholders("<f size=\"{0%d}\" color=\"{1%s}\">{2%s}</f>", kHeaderSize, std::string(colour),
                                  text);
}

// Either target may be null, and the other is still filled. The name line shows the level passed
// in, while the icon takes the level stored in the frame's copy.
void ItemRefining::showEquipmentHeader(ui::UEPCanvas* canvas, ui::UEPLabel* label, int level) {
    const PropItemDisplay* item = frameCopy();
    if ((canvas == nullptr && label == nullptr) || item == nullptr) return;
    if (canvas != nullptr) {
        canvas->removeAllChildrenWithCleanup(true);
        if (ItemShow* icon = enhance::icon(canvas)) {
            icon->setItemData(int16_t(item->iconId), 0, int8_t(item->quality), int16_t(item->refineLevel));
            canvas->addChild(icon);
        }
    }
    if (label == nullptr) return;
    const std::string markup = headerMarkup(item->name, item->quality, level, isDamaged());
    sg2d::SGLogDebug("ItemRefining: header %s", markup.c_str());
    TextShow* text = TextShow::create(0, 0, enhance::kBlack);
    if (text == nullptr) return;
    const int left = 0;
    text->appendXml(markup.c_str(), &left);
    // The label is emptied after the new text exists, so a failed creation keeps the previous
    // header.
    label->removeAllChildrenWithCleanup(true);
    label->addChild(text, 1);
}

// The bar and its text are created on the first call and found again by their tags later. The
// marker canvas serves just to give the position and is hidden.
void ItemRefining::showExperience(uint32_t value, uint32_t maximum, bool showText) {
    ui::UEPImageBox* full = surface->findImageBox("max");
    ui::UEPCanvas* marker = surface->findCanvas("jingyan");
    ui::UEPCanvas* holder = surface->findCanvas("expimage");
    if (marker != nullptr) marker->setVisible(false);
    if (holder == nullptr) return;
    auto* bar = dynamic_cast<sg2d::SGProgressTimer*>(holder->getChildByTag(kBarTag));
    if (bar == nullptr) {
        sg2d::SGSprite* sprite = sg2d::SGSprite::create(kBarImage);
        if (sprite == nullptr) return;
        bar = sg2d::SGProgressTimer::create(sprite);
        if (bar == nullptr) return;
        bar->setType(sg2d::kSGProgressTimerTypeBarFromLeft);
        bar->setAnchorPoint(sg2d::SGPoint(0, 0));
        const sg2d::SGPoint at = marker != nullptr ? marker->getPosition() : sg2d::SGPoint(0, 0);
        // With its anchor at the origin, a bar flipped by the scale of -1 extends from its
        // position towards smaller y. Adding the height makes up for that: a marker at 40 and a
        // height of 20 put the bar at 60, covering 40 to 60.
        bar->setPosition(sg2d::SGPoint(at.x, at.y + sprite->getContentSize().height));
        bar->setScaleY(-1);
        holder->addChild(bar, 1, kBarTag);
    }
    // A maximum of 0 gives 0 instead of a division by zero, and anything at or above the maximum
    // is held at exactly 100, which the comparisons with 100 below depend on.
    double p = maximum == 0 ? 0.0 : std::min(100.0, double(value) / double(maximum) * 100.0);
    bar->setPercentage(float(p));
    auto* label = dynamic_cast<sg2d::SGLabelTTF*>(bar->getChildByTag(kBarTextTag));
    if (label == nullptr) {
        label = sg2d::SGLabelTTF::create("0", "Arial", 18);
        if (label == nullptr) return;
        const sg2d::SGSize& size = bar->getContentSize();
        label->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        bar->addChild(label, 1, kBarTextTag);
    }
    // Rounding down keeps an unfinished bar from reading as full: 2999 of 3000 is 99.97, which one
    // decimal would print as 100.0, but here it becomes 99.9.
    if (p < 100) p = std::floor(p * 10) / 10;
    label->setString(qv::formatPlaceholders("{0%0.1f}%", p).c_str());
    // At 100 the text gives way to the "max" image, whatever showText says.
    label->setVisible(showText && p != 100);
    if (full != nullptr) full->setVisible(p == 100);
}

// The success path does not stop the waiting itself: queryMaterials starts it again and
// onMaterials ends it when the fresh amounts arrive.
void ItemRefining::onRefineResult(NetPackage* packet) {
    if (!materials) return;
    if (packet->getFlag() != 0) {
        std::string message;
        notice::stopWaiting();
        if (RefineResult::readRefusal(packet, &message)) notice::redServer(message);
        return;
    }
    PropItemDisplay* item = frameCopy();
    if (item == nullptr) return;
    RefineResult result;
    // The result is read into a local first, so a malformed packet leaves the item as it was.
    if (!result.read(packet)) {
        notice::stopWaiting();
        sg2d::SGLogWarning("ItemRefining: a malformed refine result dropped");
        return;
    }
    // These writes go into the frame's copy, which showEquipmentHeader reads, so the new name,
    // quality and icon appear at the next redraw.
    item->iconId = result.iconId;
    item->quality = result.quality;
    item->name = result.name;
    item->flags = result.flags;
    materials->level = int8_t(result.level);
    luckyMax = result.luckyMax;
    // Comes before the new query because it may set the damaged state, which chooseMode reads when
    // the reply arrives.
    playResult(result.code);
    queryMaterials();
}

// Both failure codes are told the same way, and kDamaged is the one case that changes state
// besides giving feedback. An unknown code shows nothing, but the caller still asks for the
// materials again.
void ItemRefining::playResult(int code) {
    switch (code) {
        case kSucceeded:
            items::playSound("jinglian_s1");
            items::playFeedback(kEffectSucceeded);
            notice::green(UITextLookup::kWarning, kTextSucceeded);
            break;
        case kFailed:
        case kFailedToo:
            items::playSound("jinglian_l1");
            items::playFeedback(kEffectFailed);
            notice::red(UITextLookup::kWarning, kTextFailed);
            break;
        case kDamaged:
            items::playFeedback(kEffectDamaged);
            setDamaged(true);
            notice::red(UITextLookup::kWarning, kTextDamaged);
            break;
        default: break;
    }
}

// A zero flag turns the text into a question whose "ok" makes actionPerformed send the restore
// request 2B46; any other flag shows it as a refusal.
void ItemRefining::onRestoreQuery(NetPackage* packet) {
    notice::stopWaiting();
    const std::string text = packet->readString();
    if (!packet->isValid()) return;
    if (packet->getFlag() == 0) {
        enhance::box("ok", "cancel", qv::escapeMarkup(text), static_cast<ui::ActionListener*>(this));
    } else {
        notice::redServer(text);
    }
}

// The result text is shown whatever the flag says; the flag alone decides whether the damage is
// lifted. A malformed body ends here without a new query.
void ItemRefining::onRestoreResult(NetPackage* packet) {
    notice::stopWaiting();
    PropItemDisplay* item = frameCopy();
    if (materials && item != nullptr) {
        RestoreResult result;
        if (!result.read(packet)) {
            sg2d::SGLogWarning("ItemRefining: a malformed restore result dropped");
            return;
        }
        item->flags = result.flags;
        notice::redServer(result.text);
    }
    if (packet->getFlag() == 0) {
        // The mode is reset before asking again because showMaterials draws with the mode from
        // before the reply: left at kModeDamaged, it would draw two slots instead of three.
        mode = kModeNormal;
        setDamaged(false);
    }
    queryMaterials();
}

// Accepting with "ok2" sends 2B42, the same request as a normal refine, without going through the
// mode again.
void ItemRefining::onShortageQuery(NetPackage* packet) {
    notice::stopWaiting();
    const std::string text = packet->readString();
    if (!packet->isValid()) return;
    enhance::box("ok2", "cancel", qv::escapeMarkup(text), static_cast<ui::ActionListener*>(this));
}

void ItemRefining::onLuckyStonesUsed(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    LuckyStonesResult result;
    if (!result.read(packet)) {
        sg2d::SGLogWarning("ItemRefining: a malformed lucky-stone result dropped");
        return;
    }
    luckyMax = result.luckyMax;
    showExperience(result.value, result.maximum, true);
    // The amount is the one onNumInput remembered when sending. The difference is cut to 16 bits:
    // should it drop below zero, 2 - 3 gives 65535, which int16_t reads as -1, and the slot is
    // hidden.
    luckyOwned = uint16_t(luckyOwned - luckyChosen);
    if (luckyIcon != nullptr) luckyIcon->setCount(int16_t(luckyOwned));
    if (luckySlot != nullptr) luckySlot->setVisible(int16_t(luckyOwned) > 0);
    items::playFeedback(kEffectLucky);
}

void ItemRefining::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    ItemMenuUI* f = frame();
    // Handled ahead of the materials check because the item detail needs nothing from a reply.
    if (name == "zb") {
        notice::startWaiting();
        if (f != nullptr) f->showItemDetail();
        return;
    }
    if (!materials) return;  // nothing to act on before the first reply
    if (name == "jl") {
        // This channel group gets one more question first; its "send" answer reaches sendRefine
        // through actionPerformed, the others go there directly.
        if (SdkChannel::isTwGroupB() != 0) {
            if (PopUpUI* box = enhance::box("send", "cancel", enhance::text(UITextLookup::kWarning, kTextTwConfirm),
                                            static_cast<ui::ActionListener*>(this))) {
                box->setOwnerKey(reinterpret_cast<intptr_t>(this));
            }
        } else {
            sendRefine();
        }
    } else if (name == "dj0" || name == "dj1") {
        const size_t i = name == "dj0" ? 0 : 1;
        if (i >= materials->materials.size()) return;
        notice::startWaiting();
        if (f != nullptr) f->showGoodsDetail(materials->materials[i].templateId);
    } else if (name == "xys") {
        notice::startWaiting();
        if (f != nullptr) f->showGoodsDetail(luckyTemplateId);
    } else if (name == "sy") {
        if (int16_t(luckyOwned) <= 0) {
            notice::red(UITextLookup::kWarning, kTextNoLucky);
            return;
        }
        // The pad is limited by both numbers: with a maximum of 5 and 3 stones owned, at most 3
        // can be entered.
        const int most = int(std::min<uint32_t>(luckyMax, luckyOwned));
        NumInput* pad = NumInput::create(this, 0, most, 1);
        MenuManage* stack = items::hudStack();
        if (pad == nullptr || stack == nullptr) return;
        // The pad starts at 0, so confirming without a choice reaches onNumInput as 0 and is
        // answered there with a notice.
        pad->setValue(0);
        pad->setMaxValue(most);
        stack->addMenu(pad, 0);
    }
}

// The commands are the names given when the boxes were opened. The item is looked up when the
// answer comes, not when the box opened, so a box holds no pointer to it; "cancel" matches no
// branch and sends nothing.
void ItemRefining::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    const PropItemDisplay* item = frameCopy();
    if (action == nullptr || item == nullptr) return;
    const std::string command = action->getCommand();
    if (command == "ok") {
        SendHandler::sendRefining2B46(location(), confirmFlag, item->slot, uidOf(item));
    } else if (command == "ok2") {
        SendHandler::sendRefining2B42(location(), 1, item->slot, uidOf(item));
    } else if (command == "send") {
        sendRefine();
    }
}

void ItemRefining::onNumInput(int value, int) {
    const PropItemDisplay* item = frameCopy();
    if (value == 0) {
        notice::red(UITextLookup::kWarning, kTextNoneChosen);
        return;
    }
    if (item == nullptr) return;
    // Remembered before sending, because onLuckyStonesUsed subtracts this number from the owned
    // count when the server accepts.
    luckyChosen = uint16_t(value);
    notice::startWaiting();
    SendHandler::sendRefining2B62(location(), uint8_t(item->slot & 0xFF), uint32_t(value));
}

}  // namespace quorvel
