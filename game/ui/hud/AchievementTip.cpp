#include "game/ui/hud/AchievementTip.h"
#include "game/ui/SetUpMaker.h"

#include <algorithm>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGSequence.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {
const float kBlack[4] = {0, 0, 0, 1};
}

AchievementTip::~AchievementTip() { background = nullptr; }

AchievementTip* AchievementTip::create(const std::string& markup, float clearOf,
                                       const std::vector<sg2d::SGRect>& keepClear) {
    if (markup.empty()) return nullptr;
    auto* tip = new AchievementTip();
    return ui::SetUpMaker::setUpOrDrop(tip, &AchievementTip::initWith, markup, clearOf, keepClear);
}

bool AchievementTip::initWith(const std::string& markup, float clearOf, const std::vector<sg2d::SGRect>& keepClear) {
    if (!init()) return false;
    setAnchorPoint(sg2d::SGPoint(0, 0));
    background = ui::UIResourcesManage::createSprite(kPicture);
    if (background == nullptr) {
        sg2d::SGLogWarning("AchievementTip: no picture %s", kPicture);
        return false;
    }
    const sg2d::SGSize size = background->getContentSize();
    // At the window's top edge, which lies above the design's when the
    // window is taller than the design (the HUD's buttons stand there too).
    // Left of the middle, but never over the hero panel's numbers: in a
    // narrow window it moves right until it clears them.
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    const float x = std::max(ui::getVisibleSize().width / 2 - kLeftOfMiddle, clearOf + size.width / 2);
    // A window too narrow for it between the hero panel and the top buttons:
    // below what it would cover, so no button a player taps lies under it.
    const float left = origin.x + x - size.width / 2, right = left + size.width;
    float top = origin.y;
    for (bool moved = true; moved;) {
        moved = false;
        for (const sg2d::SGRect& r : keepClear) {
            if (r.getMaxX() <= left || r.getMinX() >= right || r.getMaxY() <= top || r.getMinY() >= top + size.height) {
                continue;
            }
            top = r.getMaxY();
            moved = true;
        }
    }
    background->setPosition(sg2d::SGPoint(origin.x + x, top + size.height / 2));
    background->setScaleY(-1);
    addChild(background);
    text = TextShow::create(0, 0, kBlack);
    if (text != nullptr) {
        const int centred = 1;
        text->appendXml(markup.c_str(), &centred);
        text->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        text->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        text->setScaleY(-1);
        background->addChild(text);
    }
    runAction(sg2d::SGSequence::create(sg2d::SGFadeIn::create(0), sg2d::SGDelayTime::create(kShowSeconds),
                                       sg2d::SGFadeOut::create(0),
                                       sg2d::SGCallFunc::create(this, callfunc_selector(AchievementTip::removeSelf)),
                                       nullptr));
    return true;
}

void AchievementTip::removeSelf() { removeFromParentAndCleanup(true); }

}  // namespace quorvel
