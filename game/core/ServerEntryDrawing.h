// What the account-service server screens draw alike in one server entry
// (an embedded layout): the name picture, the load-state images and the
// player's role summary (portrait and two lines) beside the "jiaose" frame.
//
//   serverdraw::putCentredPicture(entry->findImageBox("mingzi"), path, true, -1);
//   serverdraw::showStateImages(entry, state, serverdraw::kOtherStatesFull);
//   serverdraw::drawRoleSummary(entry, roleNumber, flagA, flagB, textId);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/UiForward.h"

namespace quorvel {
namespace serverdraw {

enum OtherStates { kOtherStatesUntouched, kOtherStatesFull };
constexpr int kPortraitTag = 0x1000;
constexpr int kFirstLineTag = 0x1001;
constexpr int kSecondLineTag = 0x1002;

// Shows or hides the entry's part of that name; nothing when it has none.
void setShown(ui::UEPFileNode* entry, const char* name, bool visible);
// A sprite upright (vertical scale -1) at the box's centre; false when the
// picture cannot be loaded.
bool putCentredPicture(sg2d::SGNode* box, const std::string& path, bool clearFirst, int tag);
// 1 "liuchang", 2 "yongji", 3 "baoman" (each alone); any other state shows
// "baoman" with kOtherStatesFull and leaves the images as they are else.
void showStateImages(ui::UEPFileNode* entry, uint8_t state, OtherStates others);
// The "ui_edit/res/big_picture/bui/zjm5N.png" portrait number for the flags.
int portraitNumber(uint8_t roleFlagA, uint8_t roleFlagB);
// Hides "jiaose", removes an earlier summary from its parent, and adds the
// new one when roleNumber is above 0.
void drawRoleSummary(ui::UEPFileNode* entry, int32_t roleNumber, uint8_t roleFlagA, uint8_t roleFlagB,
                     uint8_t roleTextId);

}  // namespace serverdraw
}  // namespace quorvel
