/*
 * Gives the soul pages their text lookup, a check of the player's special quick slot and the
 * drawing of a level number. Nothing is kept between calls: the slot is read afresh each time, and
 * the drawn pictures become children of the caller's node.
 */
#include "game/features/soul/SoulSupport.h"

#include "engine/labels/SGLabelAtlas.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/Fast.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/UIResourcesManage.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel::soul {

namespace {

constexpr const char* kDigits = "fonts/zi/number/num.png";
constexpr const char* kLevelWord = "fonts/zi/number/lv.png";
constexpr unsigned kDigitWidth = 16;
constexpr unsigned kDigitHeight = 23;

const sg2d::sgColor3B kDigitWhite = {255, 255, 255};

}  // namespace

std::string text(int table, int id) { return items::text(table, id); }

// The global user data is asked only when there is no own player; a player whose slot is empty
// gives false without that second look. skillId may be null, and it stays untouched when the
// result is false.
bool equippedSoulSkill(uint32_t* skillId) {
    User* user = worldscene::ownPlayer();
    Fast* slot = user != nullptr ? user->getQuickSlot(User::kSpecialSlot)
                 : g_userData != nullptr ? g_userData->getQuickSlot(User::kSpecialSlot)
                                         : nullptr;
    if (slot == nullptr || !slot->isSpecialSkill()) return false;
    if (skillId != nullptr) *skillId = uint32_t(slot->getId());
    return true;
}

// Offsets count from half the label's own size, not the node's: for level 12 the two 16-wide
// digits make 32, so x starts at 16. The digits grow rightwards from their point, while the "lv"
// picture ends at its own.
void addLevelDigits(sg2d::SGNode* node, int level, float digitsDx, float digitsDy, float lvDx, float lvDy) {
    if (node == nullptr) return;
    const std::string digits = std::to_string(level);
    if (sg2d::SGLabelAtlas* label =
            sg2d::SGLabelAtlas::create(digits.c_str(), kDigits, kDigitWidth, kDigitHeight, '0')) {
        const sg2d::SGSize size = label->getContentSize();
        label->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        label->setPosition(sg2d::SGPoint(size.width / 2 + digitsDx, size.height / 2 + digitsDy));
        label->setColor(kDigitWhite);
        // Both pictures are anchored at mid-height, so this vertical mirroring leaves them in
        // place.
        label->setScaleY(-1);
        node->addChild(label);
        if (sg2d::SGSprite* lv = ui::UIResourcesManage::createSprite(kLevelWord)) {
            lv->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
            lv->setPosition(sg2d::SGPoint(size.width / 2 + lvDx, size.height / 2 + lvDy));
            lv->setScaleY(-1);
            lv->setColor(kDigitWhite);
            node->addChild(lv);
        }
    }
}

}  // namespace quorvel::soul
