/*
 * Draws one field of a friend's manor from a server record and plays the watering a visitor asks
 * for. A record is checked, copied into the members and attached to the layout; refreshView then
 * turns those members into lock, plant and smoke. A touch changes no field state: it sends a
 * request and shows the waiting notice. The answer enters through showWatered, which stores the
 * figures and starts the animation; onWateringDone reads them back for the floating texts.
 */
#include "game/features/manor/ManorFieldFriend.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/MyResourceManager.h"
#include "game/features/manor/ManorClock.h"
#include "game/net/ManorFieldRecords.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr const char* kSmokeFile = "uieffect/manor/yan.xml";
constexpr const char* kSmokeSprite = "yan";
constexpr int kSmokeAnimation = 1;
constexpr const char* kWaterFile = "uieffect/manor/zhuangyuan.xml";
constexpr const char* kWaterSprite = "jiaoshui";
constexpr int kReducedCaption = 15;
constexpr int kExperienceCaption = 14;

}  // namespace

ManorFieldFriend::ManorFieldFriend(uint32_t id) : ManorField(0), friendId(id) {}

ManorFieldFriend* ManorFieldFriend::create(uint32_t id) {
    auto* f = new ManorFieldFriend(id);
    f->autorelease();
    return f;
}

bool ManorFieldFriend::readFromPackage(ui::UESurfaceNode* s, NetPackage* packet) {
    ManorFriendFieldRecord record;
    record.read(packet);
    // Tested after the read and before anything is copied: an invalid packet leaves the members
    // and the layout as they were.
    if (!packet->isValid()) return false;
    return applyRecord(s, record);
}

bool ManorFieldFriend::applyRecord(ui::UESurfaceNode* s, const ManorFriendFieldRecord& record) {
    if (!ManorFieldRecords::isFieldIndex(record.index)) {
        sg2d::SGLogWarning("ManorFieldFriend: field %d is none of the layout's, skipped", int(record.index));
        return false;
    }
    // index is set before attachToSurface, which is given only the surface. A rejected record
    // never gets here, so the earlier values survive it.
    index = record.index;
    state = record.state;
    plantLook = record.plantLook;
    canWater = record.canWater;
    attachToSurface(s);
    return true;
}

void ManorFieldFriend::refreshView() {
    resetView();
    switch (state) {
        case kPlanted:
            setShown(lockCanvasName(index), false);
            showPlant(plantLook);
            if (canWater) {
                // The smoke carries kSmokeTag because showWatered finds it by that tag when it has
                // to go.
                if (sg2d::SGNode* node = addAreaEffect(kSmokeFile, kSmokeSprite, kSmokeAnimation, kSmokeTag)) {
                    auto* smoke = static_cast<ui::SimpleAnimat*>(node);
                    smoke->setLoopForever(true);
                    smoke->play(true);
                }
            }
            return;
        case kOpen: setShown(lockCanvasName(index), false); return;
        case kNotOpen: setShown(lockCanvasName(index), true); return;
        default: return;
    }
}

void ManorFieldFriend::onClick() {
    SendHandler::sendManor630E(friendId, index);
    notice::startWaiting();
}

void ManorFieldFriend::showWatered(uint32_t reduced, uint32_t look, uint32_t earned) {
    reducedSeconds = reduced;
    plantLook = look;
    bonus = earned;
    // This path does not call refreshView, so the smoke is taken off by hand below; with the flag
    // cleared, a later refresh does not bring it back.
    canWater = false;
    if (ui::UEPCanvas* canvas = area()) {
        if (sg2d::SGNode* smoke = canvas->getChildByTag(kSmokeTag)) {
            smoke->stopAllActions();
            canvas->removeChild(smoke, true);
        }
    }
    ui::SimpleAnimat* water = ui::SimpleAnimat::create(MyResourceManager::getInstance(1), kWaterFile, kWaterSprite);
    if (water == nullptr) {
        // Without the effect the texts still tell the player what happened.
        sg2d::SGLogWarning("ManorFieldFriend: no animation %s in %s", kWaterSprite, kWaterFile);
        // Null means that no animation ran: the callback then skips the removal and floats the
        // texts at once.
        onWateringDone(nullptr);
        return;
    }
    water->setAnimation(0);
    water->setPosition(sg2d::SGPoint(getContentSize().width, 0));
    water->setScale(kEffectScale);
    // The figures must stay in the members until this callback, since it receives only the
    // animation. It also removes the animation, which ends the play.
    water->setLoopCallback(this, simpleanimat_selector(ManorFieldFriend::onWateringDone));
    addChild(water);
    water->play(true);
}

void ManorFieldFriend::onWateringDone(ui::SimpleAnimat* water) {
    if (water != nullptr) water->removeFromParentAndCleanup(true);
    floatWhiteText(0, qv::formatPlaceholders("{0%s}{1%s}", UITextLookup::get(UITextLookup::kManor, kReducedCaption),
                                             ManorClock::duration(float(reducedSeconds))));
    // A bonus of 0 floats no second text. Otherwise it starts kBonusDelay after the first, which
    // keeps the two lines apart.
    if (bonus != 0) {
        floatWhiteText(kBonusDelay,
                       qv::formatPlaceholders("{0%s}{1%d}", UITextLookup::get(UITextLookup::kManor, kExperienceCaption),
                                              int64_t(bonus)));
    }
}

}  // namespace quorvel
