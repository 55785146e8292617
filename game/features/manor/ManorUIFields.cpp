// The manor window's field work: the panels' fields made from the view
// replies, the field replies applied to them, the touch on a field and the
// checks over the fields.
#include "game/features/manor/ManorUI.h"

#include <cstdlib>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/manor/Manor.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorFieldFriend.h"
#include "game/features/manor/ManorFieldSelf.h"
#include "game/features/manor/ManorFriendList.h"
#include "game/features/manor/ManorSeed.h"
#include "game/net/ManorGameMessages.h"
#include "game/net/ManorMessages.h"
#include "game/net/ManorViewReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

namespace mm = msg::manor;

// Number of the caption, in the manor texts, that stands before the gained amount on a harvested
// field.
constexpr int kExpCaption = 14;
constexpr uint8_t kHarvestAllAsk = 30;
// Delay handed over with a field's experience text; the item text goes with 0, so the two do not
// start together.
constexpr float kExpTextDelay = 0.4f;

// Gives null for null as well as for a field of another class, so callers wrap findField directly
// and test once.
ManorFieldSelf* ownField(ManorField* f) { return dynamic_cast<ManorFieldSelf*>(f); }

// The panel's first field that `takes`, in the panel's order; the walk stops
// at the first entry that is no field.
template <class Takes>
ManorField* firstField(const Manor* panel, Takes takes) {
    // Without a panel there is no array and the loop never runs, so a missing panel reads the same
    // as no match.
    sg2d::SGArray* fields = panel != nullptr ? panel->getFields() : nullptr;
    for (uint32_t i = 0; fields != nullptr && i < fields->count(); ++i) {
        auto* field = dynamic_cast<ManorField*>(fields->objectAtIndex(i));
        if (field == nullptr) break;
        if (takes(field)) return field;
    }
    return nullptr;
}

}  // namespace

// --- the views' fields ----------------------------------------------------------

void ManorUI::placeField(Manor* target, int position, ManorField* field) {
    // Puts the field in two places: the panel's array, which findField searches by server index,
    // and the canvas, where pressField finds it by tag. The tag comes from the position, so
    // position 2 gives 1002. Without a canvas neither is done, which keeps the two in step.
    sg2d::SGNode* canvas = surface != nullptr ? surface->findComponent(kFieldCanvas) : nullptr;
    if (canvas == nullptr || target == nullptr || field == nullptr) return;
    const int tag = kFirstFieldTag + position;
    // The last view's field at this position must go first. Two children with one tag would leave
    // getChildByTag to choose between the old field and the new one.
    canvas->removeChildByTag(tag, true);
    field->setTag(tag);
    field->refreshView();
    // The target must already have its field array, as it is used here without a test.
    target->getFields()->addObject(field);
    canvas->addChild(field);
}

// The position is the number of fields just placed. After 6 fields the tags 1006 to 1009 are
// emptied; after 10 the loop does nothing.
void ManorUI::clearFieldsFrom(int position) {
    // A view with fewer fields leaves none of the last view's behind.
    sg2d::SGNode* canvas = surface != nullptr ? surface->findComponent(kFieldCanvas) : nullptr;
    if (canvas == nullptr) return;
    for (int i = position; i < kMostFields; ++i) canvas->removeChildByTag(kFirstFieldTag + i, true);
}

// Fills the given panel from the records in their order, up to kMostFields. The target is passed
// in rather than read from the member, so it need not be the current panel yet.
void ManorUI::placeOwnFields(Manor* target, const ManorInfoReply& info) {
    int placed = 0;
    for (const ManorOwnFieldRecord& record : info.fields) {
        if (placed >= kMostFields) break;
        ManorFieldSelf* field = ManorFieldSelf::create();
        // A record naming no field the layout has is dropped.
        if (!field->applyRecord(surface, record)) {
            sg2d::SGLogWarning("ManorUI: own field %u skipped", unsigned(record.index));
            continue;
        }
        // The count moves on only for an accepted record, so a dropped one leaves no gap in the
        // tags: with the second of three records skipped, the first and third get 1000 and 1001.
        placeField(target, placed++, field);
    }
    clearFieldsFrom(placed);
}

// Works as placeOwnFields does, but with the friend's field class. The friend's id is given at
// creation because it belongs to the whole visit and not to the single record.
void ManorUI::placeFriendFields(Manor* target, const ManorFriendManorReply& visit) {
    int placed = 0;
    for (const ManorFriendFieldRecord& record : visit.fields) {
        if (placed >= kMostFields) break;
        ManorFieldFriend* field = ManorFieldFriend::create(visit.friendId);
        if (!field->applyRecord(surface, record)) {
            sg2d::SGLogWarning("ManorUI: friend's field %u skipped", unsigned(record.index));
            continue;
        }
        placeField(target, placed++, field);
    }
    clearFieldsFrom(placed);
}

// --- checks over the fields -------------------------------------------------------

ManorField* ManorUI::findField(uint8_t index) const {
    // Compares the index the server gave the field, not its position or tag. The replies name
    // fields by this index.
    return firstField(panel, [index](ManorField* field) { return field->getIndex() == index; });
}

// Looks at own fields alone, so a friend's panel gives false. The lock text is not consulted here.
bool ManorUI::hasUnplantedField() const {
    return firstField(panel, [](ManorField* field) {
               ManorFieldSelf* own = ownField(field);
               return own != nullptr && !own->isPlanted();
           }) != nullptr;
}

bool ManorUI::hasPlantedField() const {
    return firstField(panel, [](ManorField* field) {
               ManorFieldSelf* own = ownField(field);
               return own != nullptr && own->isPlanted();
           }) != nullptr;
}

int ManorUI::queryGuideField(const std::string& componentName) const {
    if (panel == nullptr) return -1;
    // A name needs at least one character after its first, since the number is read from there.
    if (viewState != kOwnView || componentName.size() < 2) return 0;
    // "t3" gives 3. Text without leading digits gives 0, which the next line turns into the plain
    // no.
    const int n = std::atoi(componentName.c_str() + 1);
    if (n == 0) return 0;
    // Field indexes are one byte wide, so only the low byte of the number is searched for.
    ManorFieldSelf* own = ownField(findField(uint8_t(n & 0xFF)));
    // An empty lock text is what marks the field as open.
    return own != nullptr && own->getLockText().empty() && own->isPlanted() ? 1 : 0;
}

// Tells the caller whether the touch belonged to a field; on false the component can still be
// tried as something else.
bool ManorUI::pressField(qv_uiedit::UEComponent* component, const std::string& name) {
    if (component == nullptr) return false;
    const int n = component->getUserTag();
    // Name and user tag must agree, as in "t4" with tag 4. A component that merely carries a
    // number as its tag is not taken for a field.
    if (name != qv::formatPlaceholders("t{0%d}", n)) return false;
    sg2d::SGNode* canvas = surface != nullptr ? surface->findComponent(kFieldCanvas) : nullptr;
    // Touch area 4 leads to tag 1003, the field placed at position 3.
    auto* field = canvas != nullptr ? dynamic_cast<ManorField*>(canvas->getChildByTag(n + kTouchTagOffset)) : nullptr;
    if (field == nullptr) return false;
    updateSowHint(false);
    field->onClick();
    return true;
}

// --- field replies ---------------------------------------------------------------------

void ManorUI::onFieldOpened(NetPackage* packet) {
    // The wait ends before any test, so that no early return below can leave the waiting notice
    // up.
    notice::stopWaiting();
    // The player may have gone to a friend or into the game since asking. The current panel is
    // then not the own farm, and the reply is dropped.
    if (viewState != kOwnView) return;
    ReplyHolder<ManorFieldOpenedReply> opened = ui::answer<ManorFieldOpenedReply>(
        packet, ManorFieldOpenedReply::kTypeField, "ManorUI", "a damaged field opening");
    if (!opened) return;
    if (ManorFieldSelf* own = ownField(findField(opened->fieldIndex))) own->plough();
}

void ManorUI::onPlanted(NetPackage* packet) {
    notice::stopWaiting();
    if (viewState != kOwnView) return;
    ReplyHolder<ManorPlantedReply> sown =
        ui::answer<ManorPlantedReply>(packet, ManorPlantedReply::kTypeField, "ManorUI", "a damaged planting reply");
    if (!sown) return;
    // One reply can carry several plants. A record whose field is not on the panel is passed over
    // and the rest are still sown.
    for (const ManorSeedRecord& record : sown->plants) {
        ManorFieldSelf* own = ownField(findField(record.fieldIndex));
        if (own == nullptr) continue;
        ManorSeed* seed = ManorSeed::create();
        seed->setRecord(record);
        own->plant(seed);
    }
    updateSowHint(false);
}

void ManorUI::onHarvest(NetPackage* packet) {
    notice::stopWaiting();
    if (viewState != kOwnView) return;
    // This flag brings a question in place of a harvest, so it is tested before decoding. Nothing
    // changes yet; the answer comes back as one of the two commands.
    if (packet->getFlag() == kHarvestAllAsk) {
        confirm("harvestAll_ok", "harvestAll_no", Response::readServerMessage(packet));
        return;
    }
    ReplyHolder<ManorHarvestReply> harvest =
        ui::answer<ManorHarvestReply>(packet, ManorHarvestReply::kTypeField, "ManorUI", "a damaged harvest");
    if (!harvest) return;
    // The new experience is stored before the redraw so that the panel shows it.
    if (baseData != nullptr) baseData->setExp(harvest->exp);
    refreshPanel();
    // Summed in 64 bits and cut to INT32_MAX at the end, because showExpGain takes an int and a
    // long list of large gains could overflow one.
    int64_t sum = 0;
    for (const ManorHarvestReply::Entry& e : harvest->entries) {
        ManorFieldSelf* own = ownField(findField(e.fieldIndex));
        if (own == nullptr) continue;
        // From here the field counts as unplanted for hasUnplantedField and queryGuideField.
        own->setPlanted(false);
        own->floatWhiteText(0, e.itemText);
        own->floatWhiteText(kExpTextDelay,
                            qv::formatPlaceholders("{0%s}{1%d}", UITextLookup::get(UITextLookup::kManor, kExpCaption),
                                                   int64_t(e.expGained)));
        sum += e.expGained;
    }
    items::playSound("manorharvest");
    showExpGain(int(std::min<int64_t>(sum, INT32_MAX)));
    // The harvested fields are empty again, so the player is pointed to sowing.
    updateSowHint(true);
}

// Does not end the waiting notice, unlike the replies around it, so a wait begun for some other
// request stays up.
void ManorUI::onFieldUpdate(NetPackage* packet) {
    if (viewState != kOwnView) return;
    ReplyHolder<ManorFieldUpdateReply> update = ui::answer<ManorFieldUpdateReply>(
        packet, ManorFieldUpdateReply::kTypeField, "ManorUI", "a damaged field update");
    if (!update) return;
    if (ManorFieldSelf* own = ownField(findField(update->fieldIndex))) {
        own->applyUpdate(update->kind, update->plantLook, update->auxValue);
    }
}

void ManorUI::onWatering(NetPackage* packet) {
    notice::stopWaiting();
    if (viewState != kFriendView) return;
    ReplyHolder<ManorWateringReply> water =
        ui::answer<ManorWateringReply>(packet, ManorWateringReply::kTypeField, "ManorUI", "a damaged watering reply");
    if (!water) return;
    // A reply for another friend than the one visited changes nothing.
    if (friendList == nullptr || water->friendId != friendList->getSelectedFriendId()) return;
    if (!water->message.empty()) notice::redServer(water->message);
    int64_t sum = 0;
    for (const ManorWateringReply::Entry& e : water->entries) {
        auto* theirs = dynamic_cast<ManorFieldFriend*>(findField(e.fieldIndex));
        if (theirs == nullptr) continue;
        // A field that earned nothing still shows its watering, with a bonus of 0. With 5 per
        // field and two of three entries earned, the sum is 10.
        const uint32_t bonus = e.earned ? water->expPerField : 0;
        theirs->showWatered(e.secondsOff, e.plantLook, bonus);
        sum += bonus;
    }
    // Watering a friend's field moves the player's own progress, so the own record is updated
    // although the friend's panel is showing.
    if (baseData != nullptr) {
        baseData->setLevel(water->progress.level);
        baseData->setExp(water->progress.exp);
        baseData->setExpMax(water->progress.expMax);
        baseData->setIncomeBonus(water->progress.incomeBonus);
    }
    refreshPanel();
    // Zero means nothing is left to water there, and the friend's mark in the list goes.
    if (water->more == 0) friendList->hideWaterMark(water->friendId);
    showExpGain(int(std::min<int64_t>(sum, INT32_MAX)));
}

void ManorUI::onPlays(NetPackage* packet) {
    // A failed plays answer is the timer's: nobody asked, nothing to say.
    if (packet->getFlag() != 0) return;
    ReplyHolder<ManorPlaysReply> plays = decodeReply<ManorPlaysReply>(packet, ManorPlaysReply::kTypeField);
    if (!plays || baseData == nullptr) return;
    // The numbers are kept even when no panel exists, and no view is tested: plays belong to the
    // player and not to the farm on show.
    baseData->setPlaysLeft(plays->playsLeft);
    baseData->setRestoreSeconds(plays->restoreSeconds);
    if (panel != nullptr) {
        panel->refresh();
        panel->applyLayout();
    }
}

// Has no test of the view. ownField passes over whatever is not an own field, so a reply that
// comes during a visit draws nothing.
void ManorUI::onReduction(NetPackage* packet) {
    notice::stopWaiting();
    ReplyHolder<ManorTimeReductionReply> reduced = ui::answer<ManorTimeReductionReply>(
        packet, ManorTimeReductionReply::kTypeField, "ManorUI", "a damaged time reduction");
    if (!reduced) return;
    for (const ManorTimeReductionReply::Entry& e : reduced->entries) {
        if (e.seconds == 0) continue;
        if (ManorFieldSelf* own = ownField(findField(e.fieldIndex))) own->showTimeReduction(e.seconds);
    }
}

}  // namespace quorvel
