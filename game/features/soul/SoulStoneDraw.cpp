/*
 * Turns one attribute of a stone into labels on a layout and decides which lock boxes are visible.
 * A caller collects the three components of a line with labelsOf and passes them to drawAttribute,
 * which empties them through clearLabels and then fills them again. What it adds carries kLineTag,
 * and that tag is how the next draw finds the old line without touching the layout's own children.
 * The flash is independent of the lines. Nothing is kept between calls.
 */
#include "game/features/soul/SoulStoneDraw.h"

#include <iterator>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/MyResourceManager.h"
#include "game/net/SoulStoneMessages.h"
#include "game/ui/GameFont.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel::soulstone {

namespace {

constexpr uint32_t kValueColours[] = {0xFFFFFF, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100};
constexpr uint32_t kValueText = 0xFFFF0000;
const sg2d::sgColor3B kPlusColour = {0x63, 0xFF, 0x02};
constexpr float kNameX = 10, kValueX = 2;
// The flash's own size, which it is scaled from.
constexpr float kFlashW = 205, kFlashH = 215, kSqueeze = 0.7f;

// Takes the low three bytes, so 0x3D84DC gives 0x3D, 0x84, 0xDC; bits above them are ignored.
sg2d::sgColor3B rgb(uint32_t c) {
    return sg2d::sgColor3B{uint8_t(c >> 16 & 0xFF), uint8_t(c >> 8 & 0xFF), uint8_t(c & 0xFF)};
}

// Adds nothing when the component or the label is null, so made can end up shorter than the line.
// Its pointers own nothing: the next clearLabels on the same component removes these nodes.
void place(sg2d::SGNode* parent, sg2d::SGLabelTTF* label, float x, float ax, sg2d::sgColor3B colour,
           std::vector<sg2d::SGNode*>& made) {
    if (parent == nullptr || label == nullptr) return;
    label->setAnchorPoint(sg2d::SGPoint(ax, 0.5f));
    label->setPosition(sg2d::SGPoint(x, parent->getContentSize().height / 2));
    label->setColor(colour);
    // The layout's space runs y-down, so the text is mirrored to stand upright.
    label->setScaleY(-1);
    parent->addChild(label, 0, kLineTag);
    made.push_back(label);
}

}  // namespace

uint32_t valueColour(uint16_t quality) { return quality < std::size(kValueColours) ? kValueColours[quality] : 0xFFFFFF; }

// Slot numbers start at 1, while the arrays of lockBoxesShown start at 0.
bool isSlot(uint16_t slot) { return slot >= 1 && slot <= kSlots; }

AttrLabels labelsOf(ui::UESurfaceNode* surface, const std::string& name, const std::string& plus,
                    const std::string& value) {
    AttrLabels l;
    if (surface == nullptr) return l;
    l.name = surface->findComponent(name);
    l.plus = surface->findComponent(plus);
    l.value = surface->findComponent(value);
    return l;
}

// Loops on each component because one call removes a single child, and stops when no child with
// the tag is left.
void clearLabels(const AttrLabels& labels) {
    for (qv_uiedit::UEComponent* c : {labels.name, labels.plus, labels.value}) {
        if (c == nullptr) continue;
        while (c->getChildByTag(kLineTag) != nullptr) c->removeChildByTag(kLineTag, true);
    }
}

// The name's colour arrives ready as 0xRRGGBB in value2, while the value's is looked up by value4.
std::vector<sg2d::SGNode*> drawAttribute(const AttrLabels& labels, const SoulStoneAttr& attr) {
    clearLabels(labels);
    std::vector<sg2d::SGNode*> made;
    // The server's words are drawn as plain text, never as markup.
    place(labels.name, sg2d::SGLabelTTF::create(attr.text1.c_str(), kFont, kFontSize), kNameX, 0, rgb(attr.value2),
          made);
    place(labels.value,
          sg2d::SGLabelTTF::createWithStringFontStyle(attr.text2.c_str(), kFont, kFontSize, kValueStyle, kValueText, 0),
          kValueX, 0, rgb(valueColour(attr.value4)), made);
    // Checked here because the sign's x is read from the component: anchor 1 at its full width
    // puts the sign's right edge on the component's right edge.
    if (labels.plus != nullptr) {
        place(labels.plus, sg2d::SGLabelTTF::create("+", ui::kGameFont, kFontSize), labels.plus->getContentSize().width, 1,
              kPlusColour, made);
    }
    return made;
}

std::array<bool, kSlots> lockBoxesShown(int open, const std::array<bool, kSlots>& selected, bool secondOpen,
                                        const std::array<bool, kSlots>& shown) {
    std::array<bool, kSlots> out = {false, false, false};
    if (open <= 0) return shown;
    if (open == 1) return out;
    if (open == 2) {
        // With two open slots the first is taken to be one of them, so only the index of the other
        // is in question.
        const int other = secondOpen ? 1 : 2;
        // A locked slot hides the other box but keeps its own, so it can still be unlocked. With
        // slots 1 and 3 open, nothing locked shows boxes 0 and 2, and slot 3 locked shows box 2
        // alone.
        if (selected[0]) {
            out[0] = true;
        } else {
            out[other] = true;
            out[0] = !selected[other];
        }
        return out;
    }
    const int locked = int(selected[0]) + int(selected[1]) + int(selected[2]);
    // Below two locks all three boxes show. With slots 1 and 3 locked the result is true, false,
    // true, which leaves no box for a third lock.
    for (int i = 0; i < kSlots; ++i) out[i] = locked < 2 || selected[i];
    return out;
}

void playFlash(sg2d::SGNode* node) {
    if (node == nullptr) return;
    MyResourceManager* rm = MyResourceManager::getInstance(1);
    ui::SimpleAnimat* flash = rm != nullptr ? ui::SimpleAnimat::create(rm, kFlashFile, kFlashSprite) : nullptr;
    if (flash == nullptr) {
        sg2d::SGLogWarning("SoulStoneDraw: no flash %s in %s", kFlashSprite, kFlashFile);
        return;
    }
    flash->setRemoveOnFinish(true);
    flash->play(false);
    auto* component = dynamic_cast<qv_uiedit::UEComponent*>(node);
    if (component == nullptr) return;
    const FlashPlacement at = flashPlacement(component->getContentSize(), component->getName());
    flash->setPosition(sg2d::SGPoint(at.x, at.y));
    flash->setScaleX(at.scaleX);
    flash->setScaleY(at.scaleY);
    component->addChild(flash);
}

// A component of 410 by 215 gives the centre (205, 107.5) and scales 2 and 1. Over the squeezed
// canvas the height counts as 150.5, so y becomes 75.25 and scaleY 0.7.
FlashPlacement flashPlacement(const sg2d::SGSize& s, const std::string& componentName) {
    const float h = componentName == kSqueezedFlashCanvas ? kSqueeze * s.height : s.height;
    FlashPlacement at;
    at.x = s.width / 2;
    at.y = h / 2;
    at.scaleX = s.width / kFlashW;
    at.scaleY = h / kFlashH;
    return at;
}

}  // namespace quorvel::soulstone
