// What the pet-card windows draw alike: the quality colours, the
// card icon with its lock and badge pictures, and the server's texts.
//
//   quorvel::pets::putCardIcon(canvas, card, true, card.badge != 0);
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/TextColours.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;
struct PetCardInfo;

namespace pets {

inline constexpr const char* kIconDirectory = "peticon";
inline constexpr const char* kLockPicture = "peticon/lock.png";
inline constexpr const char* kBadgePicture = "ui_edit/res/big_picture/icon/icon12.png";
inline constexpr int kLockTag = 100, kBadgeTag = 101;
inline constexpr int kLockZ = 100, kBadgeZ = 101;
inline constexpr const char* kPlusAnimation = "uieffect/chongwu/jiahao/jia.xml";
inline constexpr const char* kPlusSprite = "gif";
inline constexpr int kPlusInset = 15, kPlusZ = 1;

// The embedded layout named `name` below `under`, found by its kind (its
// own components may carry the same name).
qv_uiedit::UEComponent* findFileNode(sg2d::SGNode* under, const std::string& name);
// The card's icon filling `canvas` (its children go first); the lock and
// badge pictures when asked and set on the card. Returns the icon.
ItemShow* putCardIcon(qv_uiedit::UEComponent* canvas, const PetCardInfo& card, bool lock, bool badge);
// An icon of `iconId` in the frame of `qualityClass` filling `canvas`.
ItemShow* putIcon(qv_uiedit::UEComponent* canvas, uint16_t iconId, uint8_t qualityClass);
// The plus animation of an empty material slot, at its top right.
void putPlus(qv_uiedit::UEComponent* canvas);
// Texts side by side over `label` (its own text emptied): the first in the
// label at its top left, each next one after the one before, all under
// `tag` (the old ones of that tag go first). Colours are 0xRRGGBB.
void labelChain(qv_uiedit::UEComponent* label, const std::vector<std::pair<std::string, uint32_t>>& parts, int tag);
// The lock picture over an icon, once.
void addLockPicture(sg2d::SGNode* icon);
std::string rangeText(const PetCardInfo& card);

}  // namespace pets
}  // namespace quorvel
