/*
 * Draws an item icon as a stack of child nodes, one per layer tag, from the numbers held in data.
 * setItemData stores the numbers and calls the draw methods, each of which drops its own layer
 * before rebuilding it, so a redraw does not leave two nodes under one tag. A null data means an
 * empty slot, which clear produces and which may show a text instead. Most layers are turned
 * upright by yScale in putLayer, so anchors and positions are chosen per y direction.
 * MaterialItemShow reuses all this and replaces the count layer.
 */
#include "game/features/items/ItemShow.h"

#include <algorithm>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGLayerColor.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/sprites/SGSprite.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/GameFont.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

namespace {

constexpr const char* kFrameImages = "game_1";
constexpr int kFrameTile = 49;
constexpr int kFrameStyle = 10;
constexpr int kFrameInset = 8;
constexpr float kEmptyTextSize = 18;
constexpr uint8_t kGreyOpacity = 200;
constexpr float kDragScale = 2.5f;
constexpr float kDragScaleCustom = 2.2f;
constexpr int kDragHostOffset = 2000;
constexpr int kDragPictureTag = 2000;

// The number is not padded: "item/" and 12 give item/12.png.
std::string numbered(const std::string& pattern, int n) {
    return pattern + std::to_string(n) + ".png";
}

sg2d::SGSprite* loadPicture(const std::string& path, bool fromFile) {
    return fromFile ? ui::UIResourcesManage::createSprite(path.c_str())
                    : ui::UIResourcesManage::createSpriteFromFrameCache(path.c_str());
}

}  // namespace

ItemShow* ItemShow::create(int yScale, int frameStyle, const sg2d::SGSize& size, bool iconsFromFiles) {
    return ui::SetUpMaker::setUpOrDrop(new ItemShow(), &ItemShow::initShow, yScale, frameStyle, size, iconsFromFiles);
}

ItemShow* ItemShow::createCentredIn(sg2d::SGNode* slot, const sg2d::SGSize& size, int16_t iconId, int16_t count,
                                    int8_t quality, const std::string& iconDirectory) {
    if (slot == nullptr) return nullptr;
    ItemShow* icon = create(-1, 0, size, true);
    if (icon == nullptr) return nullptr;
    // Must come before setItemData, which draws the icon at once; setIconDirectory only stores the
    // name and redraws nothing.
    if (!iconDirectory.empty()) icon->setIconDirectory(iconDirectory);
    icon->setItemData(iconId, count, quality, 0);
    icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    icon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    slot->addChild(icon);
    return icon;
}

ItemShow::~ItemShow() = default;

// Settles yScale, the picture source and the content size before anything is drawn, because the
// draw methods read all three to place their layers.
bool ItemShow::initShow(int ys, int style, const sg2d::SGSize& size, bool fromFiles) {
    if (!initWithSize(int(size.width), int(size.height))) return false;
    setFillColour(false);
    yScale = ys;
    frameStyle = uint8_t(style);
    iconsFromFiles = fromFiles;
    if (frameStyle == 1) {
        float frameSize[2] = {0, 0};
        ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
        qv::UILayerRect* layer =
            decoder != nullptr
                ? decoder->makeAtlasLayerRect(kAtlas, kFrameImages, kFrameTile, kFrameStyle, kFrameInset, frameSize)
                : nullptr;
        if (layer != nullptr) setBackground(layer);
        // The caller's size is replaced here, so a caller that wants the atlas frame can pass 0 by
        // 0.
        setContentSize(sg2d::SGSize(frameSize[0], frameSize[1]));
    }
    return true;
}

// A missing layer is fine, so the draw methods can call this without knowing whether they have
// drawn before.
void ItemShow::dropLayer(int tag) {
    if (getChildByTag(tag) != nullptr) removeChildByTag(tag, true);
}

// The flip multiplies the node's present Y scale, so a scale set beforehand survives: 0.5 becomes
// -0.5 when yScale is -1. An older node under the same tag is not removed; callers drop it or
// check for it first.
void ItemShow::putLayer(sg2d::SGNode* node, int tag, bool flip) {
    if (node == nullptr) return;
    if (flip) node->setScaleY(node->getScaleY() * float(yScale));
    addChild(node, tag, tag);
}

void ItemShow::placeTopLeft(sg2d::SGNode* node) {
    if (yScale == -1) {
        // putLayer mirrors the node about its anchor. With the anchor on the top edge at y 0, a
        // picture 20 high then covers y 0 to 20, downward into the icon.
        node->setAnchorPoint(sg2d::SGPoint(0, 1));
        node->setPosition(sg2d::SGPoint(0, 0));
    } else {
        node->setAnchorPoint(sg2d::SGPoint(0, 0));
        node->setPosition(sg2d::SGPoint(0, getContentSize().height));
    }
}

void ItemShow::setItem(const PropItemDisplay* item) {
    if (item == nullptr) {
        clear();
        return;
    }
    setItemData(int16_t(item->iconId), int16_t(item->count), int8_t(item->quality), int16_t(item->refineLevel));
    // Called for true and false alike, so a frame left by the previous record goes away. Either
    // flag is enough: an equipment record with flags 0x800 gets the frame, another kind with the
    // same flags does not. setItemData alone leaves this layer as it was.
    showSpecialFrame(item->kind == kKindEquipment && (item->flags & kSpecialFlags) != 0);
}

// The first call after creation or clear draws all four layers; later ones redraw only what
// differs. Going from icon 12, count 3, quality 4 to icon 12, count 5, quality 4 rebuilds just the
// count. Each value is stored before its draw method runs, since those methods read data and take
// no arguments.
void ItemShow::setItemData(int16_t iconId, int16_t count, int8_t quality, int16_t refineLevel) {
    if (!data) {
        data = std::make_unique<ItemShowData>();
        data->iconId = iconId;
        data->count = count;
        data->quality = quality;
        data->refineLevel = refineLevel;
        drawIcon();
        drawCount();
        drawQualityFrame();
        drawRefineLevel();
    } else {
        if (data->iconId != iconId) {
            data->iconId = iconId;
            drawIcon();
        }
        if (data->count != count) {
            data->count = count;
            drawCount();
        }
        if (data->quality != quality) {
            data->quality = quality;
            drawQualityFrame();
        }
        if (data->refineLevel != refineLevel) {
            data->refineLevel = refineLevel;
            drawRefineLevel();
        }
    }
    if (!emptyText.empty()) dropLayer(kLayerEmptyText);
}

// Leaves the grey mask, the corner badge and the corner icon in place; they belong to the slot's
// state and have their own setters.
void ItemShow::clear() {
    dropLayer(kLayerIcon);
    dropLayer(kLayerQuality);
    dropLayer(kLayerCount);
    dropLayer(kLayerRefine);
    // With data gone, the next setItemData takes its draw-all branch. Keeping the old numbers
    // would make the same item compare as unchanged and leave the dropped layers missing.
    data.reset();
    iconPath.clear();
    dropLayer(kLayerSpecial);
    dropLayer(kLayerNewMark);
    showEmptyText();
}

// Ignored on an empty slot. drawCount is virtual, so a material slot refreshes its held/needed
// text through this too.
void ItemShow::setCount(int16_t count) {
    if (!data || data->count == count) return;
    data->count = count;
    drawCount();
}

// Only sets the flag; it shows at the next drawCount, so call it before the item is set.
void ItemShow::setShowCountAlways() { showCountAlways = true; }

// Id 0 draws nothing and a negative id gives the unknown picture. Id 12 becomes 12.png inside
// iconDirectory when one is set, else item/12.png from files or mu12.png from the frame cache.
void ItemShow::drawIcon() {
    dropLayer(kLayerIcon);
    iconPath.clear();
    if (!data || data->iconId == 0) return;
    std::string path;
    if (data->iconId < 0) {
        path = kUnknownIcon;
    } else if (!iconDirectory.empty()) {
        path = iconDirectory + "/" + std::to_string(data->iconId) + ".png";
    } else if (iconsFromFiles) {
        path = numbered("item/", data->iconId);
    } else {
        path = numbered("mu", data->iconId);
    }
    sg2d::SGSprite* sprite = loadPicture(path, iconsFromFiles);
    if (sprite == nullptr) {
        path = kUnknownIcon;
        // The fallback is read as a file even when icons come from the frame cache.
        sprite = ui::UIResourcesManage::createSprite(kUnknownIcon);
    }
    if (sprite == nullptr) return;
    // Recorded only once a sprite exists, so getIconPath names the picture really shown, the
    // unknown one included.
    iconPath = path;
    sprite->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    sprite->setPosition(sg2d::SGPoint(getContentSize().width / 2, getContentSize().height / 2));
    putLayer(sprite, kLayerIcon);
}

// Qualities 2 to 5 use pz1 to pz4, so quality 4 loads pz3.png; other values have no frame.
void ItemShow::drawQualityFrame() {
    dropLayer(kLayerQuality);
    if (!data || data->quality < 2 || data->quality > 5) return;
    sg2d::SGSprite* frame =
        ui::UIResourcesManage::createSprite(numbered("ui_edit/res/big_picture/bui/pz", data->quality - 1).c_str());
    if (frame == nullptr) return;
    frame->setPosition(sg2d::SGPoint(getContentSize().width / 2, getContentSize().height / 2));
    putLayer(frame, kLayerQuality);
}

// A count of 1 or less is hidden unless showCountAlways is set; then 1 shows as 1 and -3 as 0.
void ItemShow::drawCount() {
    dropLayer(kLayerCount);
    if (!data || (!showCountAlways && data->count <= 1)) return;
    // The font strip starts at the character 0, so it has no minus sign; the clamp keeps one out
    // of the text.
    const std::string digits = std::to_string(std::max<int>(data->count, 0));
    sg2d::SGLabelAtlas* label = sg2d::SGLabelAtlas::create(digits.c_str(), kCountFont, kGlyphWidth, kGlyphHeight, '0');
    if (label == nullptr) return;
    // The digits on a dark plate flush with the icon's bottom-right corner:
    // bare, they sat on the picture and its frame and could not be read
    // over a light one.
    const sg2d::SGSize text = label->getContentSize();
    if (sg2d::SGLayerColor* plate = sg2d::SGLayerColor::create(sg2d::sgc4(0, 0, 0, kCountPlateAlpha),
                                                               text.width + 2 * kCountPad, text.height + 2 * kCountPad)) {
        // As a child at z -1 the plate lies behind the digits and is flipped and removed with
        // them. Digits 18 by 12 get a plate 22 by 16, shifted by the pad to surround them evenly.
        plate->setPosition(sg2d::SGPoint(-kCountPad, -kCountPad));
        label->addChild(plate, -1);
    }
    const sg2d::SGSize size = getContentSize();
    if (yScale == -1) {
        // The flipped label hangs down from its anchor. In an icon 60 high, digits 12 high start
        // at 60 - 12 - 2 = 46 and end at 58, and the plate's pad reaches the edge at 60.
        label->setAnchorPoint(sg2d::SGPoint(1, 1));
        label->setPosition(sg2d::SGPoint(size.width - kCountPad, size.height - text.height - kCountPad));
    } else {
        label->setAnchorPoint(sg2d::SGPoint(1, 0));
        label->setPosition(sg2d::SGPoint(size.width - kCountPad, kCountPad));
    }
    putLayer(label, kLayerCount);
}

void ItemShow::drawRefineLevel() {
    dropLayer(kLayerRefine);
    if (!data || data->refineLevel <= 0) return;
    // The slash glyph of the font is its plus sign.
    const std::string text = "/" + std::to_string(data->refineLevel);
    // The strip starts at the slash, the character just before 0, so sign and digits come from one
    // font.
    sg2d::SGLabelAtlas* label = sg2d::SGLabelAtlas::create(text.c_str(), kRefineFont, kGlyphWidth, kGlyphHeight, '/');
    if (label == nullptr) return;
    const sg2d::SGSize size = getContentSize();
    if (yScale == -1) {
        label->setAnchorPoint(sg2d::SGPoint(1, 1));
        label->setPosition(sg2d::SGPoint(size.width - kInset, kInset));
    } else {
        label->setAnchorPoint(sg2d::SGPoint(1, 0));
        // The y-up case measures from the top: 60 - 12 - 3 = 45 puts a label 12 high at 45 to 57.
        label->setPosition(sg2d::SGPoint(size.width - kInset, size.height - label->getContentSize().height - kInset));
    }
    putLayer(label, kLayerRefine);
}

void ItemShow::showEmptyText() {
    if (emptyText.empty()) return;
    dropLayer(kLayerEmptyText);
    const sg2d::SGSize size = getContentSize();
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(emptyText.c_str(), ui::kGameFont, kEmptyTextSize, size,
                                                       1 /* centre */, 1 /* middle */);
    if (label == nullptr) return;
    // The colour is packed as 0xRRGGBB and each cast keeps the low byte: 0xFF8000 gives 255, 128,
    // 0.
    label->setColor(sg2d::sgColor3B{uint8_t(emptyTextColour >> 16), uint8_t(emptyTextColour >> 8),
                                    uint8_t(emptyTextColour)});
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    label->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    putLayer(label, kLayerEmptyText);
}

// The lock picture uses the item icon's layer, so the two replace each other. The image argument
// counts only when defaultImage is false, and the locked flag is set even if the picture fails to
// load.
void ItemShow::setLock(bool on, bool defaultImage, const std::string& image) {
    dropLayer(kLayerIcon);
    iconPath.clear();
    if (on) {
        const std::string path = defaultImage ? std::string(kLockImage) : image;
        if (sg2d::SGSprite* sprite = ui::UIResourcesManage::createSprite(path.c_str())) {
            iconPath = path;
            sprite->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            sprite->setPosition(sg2d::SGPoint(getContentSize().width / 2, getContentSize().height / 2));
            putLayer(sprite, kLayerIcon);
        }
    }
    locked = on;
}

// While an item is shown the text is only stored; clear brings it up later.
void ItemShow::setEmptyText(const std::string& text, int rgb) {
    emptyText = text;
    emptyTextColour = rgb;
    if (!data) showEmptyText();
}

void ItemShow::setGreyMask(bool on) {
    if (!on) {
        dropLayer(kLayerGreyMask);
        return;
    }
    if (getChildByTag(kLayerGreyMask) != nullptr) return;
    ui::UIContainer* mask = ui::UIContainer::create(int(getContentSize().width), int(getContentSize().height));
    if (mask == nullptr) return;
    mask->setColor(0, 0, 0);
    mask->setOpacity(kGreyOpacity);
    // A plain fill looks the same either way up, so it is not flipped.
    putLayer(mask, kLayerGreyMask, false);
}

// A picture already under the tag stays, whatever path is passed; to change it, switch the layer
// off first.
void ItemShow::showCornerPicture(bool on, const std::string& path, int tag) {
    if (!on) {
        dropLayer(tag);
        return;
    }
    if (getChildByTag(tag) != nullptr) return;
    if (sg2d::SGSprite* corner = ui::UIResourcesManage::createSprite(path.c_str())) {
        placeTopLeft(corner);
        putLayer(corner, tag);
    }
}

void ItemShow::showNewMark(bool on) {
    showCornerPicture(on, "ui_edit/res/big_picture/icon/icon12.png", kLayerNewMark);
}

void ItemShow::setCornerIcon(int n) {
    showCornerPicture(n >= 1, numbered("ui_edit/res/big_picture/icon/icon", n), kLayerCornerIcon);
}

// Uses the same picture series as setCornerIcon but its own tag, so both can be present at once.
void ItemShow::setCornerBadge(int n, bool show) {
    showCornerPicture(show, numbered("ui_edit/res/big_picture/icon/icon", n), kLayerCornerBadge);
}

void ItemShow::showSpecialFrame(bool on) {
    if (!on) {
        dropLayer(kLayerSpecial);
        return;
    }
    if (getChildByTag(kLayerSpecial) != nullptr) return;
    if (sg2d::SGSprite* frame = ui::UIResourcesManage::createSprite("ui_edit/res/big_picture/bui/pz5.png")) {
        frame->setPosition(sg2d::SGPoint(getContentSize().width / 2, getContentSize().height / 2));
        putLayer(frame, kLayerSpecial, false);
    }
}

void ItemShow::setAction(int value, ui::ActionListener* listener, const std::string& command) {
    setScrollMode(1, 0);
    ui::UIComponent::setAction(value, listener, command);
}

// The flag lets a slot without an item be dragged; drawDragImage then looks for a custom picture.
bool ItemShow::tryStartDragDrop() { return dragFlag || data != nullptr; }

// Prefers the icon layer and falls back to the custom picture when dragFlag is set. The transform
// is applied only once a picture is found, and the early return keeps the second one from stacking
// on the first.
void ItemShow::drawDragImage(qv::Graphics2D* g) {
    if (g == nullptr) return;
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    if (data && data->iconId != 0) {
        if (auto* sprite = dynamic_cast<sg2d::SGSprite*>(getChildByTag(kLayerIcon))) {
            g->translate(-w, -kDragScale * h);
            g->scale(kDragScale, kDragScale);
            sprite->visit();
            return;
        }
    }
    if (!dragFlag) return;
    // The custom picture hangs under a child whose tag is derived from this widget's own: tag 2005
    // looks up child 5, then that child's picture under tag 2000.
    sg2d::SGNode* host = getChildByTag(getTag() - kDragHostOffset);
    auto* picture = host != nullptr ? dynamic_cast<SpriteExt1*>(host->getChildByTag(kDragPictureTag)) : nullptr;
    if (picture == nullptr) return;
    g->translate(-w, -kDragScale * h);
    g->scale(kDragScaleCustom, kDragScaleCustom);
    picture->visit();
}

MaterialItemShow* MaterialItemShow::create(int yScale, int requiredCount, int frameStyle, const sg2d::SGSize& size,
                                           bool iconsFromFiles) {
    auto* show = new MaterialItemShow();
    show->requiredCount = requiredCount;
    return ui::SetUpMaker::setUpOrDrop(show, &MaterialItemShow::initShow, yScale, frameStyle, size, iconsFromFiles);
}

MaterialItemShow::~MaterialItemShow() = default;

// Reached through the base class's setItemData and setCount. With 5 needed, 3 held reads 3/5 in
// red and 5 held reads 5/5 in white. Counts of 0 and 1 are shown too; a needed count of 0 or less
// shows nothing.
void MaterialItemShow::drawCount() {
    dropLayer(kLayerCount);
    if (!data || requiredCount <= 0) return;
    const int have = std::max<int>(data->count, 0);
    const std::string text = std::to_string(have) + "/" + std::to_string(requiredCount);
    // The strip starts at the full stop, which the slash and the digits follow in character order.
    sg2d::SGLabelAtlas* label = sg2d::SGLabelAtlas::create(text.c_str(), kFont, 16, 24, '.');
    if (label == nullptr) return;
    label->setColor(have >= requiredCount ? sg2d::sgColor3B{255, 255, 255} : sg2d::sgColor3B{255, 0, 0});
    label->setScaleX(0.5f);
    label->setScaleY(float(yScale) * 0.5f);
    const sg2d::SGSize size = getContentSize();
    if (yScale == -1) {
        label->setAnchorPoint(sg2d::SGPoint(1, 1));
        // The content height is the unscaled 24, while half scale draws 12. In an icon 60 high the
        // text starts at 60 - 24 + 10 = 46 and ends at 58.
        label->setPosition(sg2d::SGPoint(size.width, size.height - label->getContentSize().height + 10));
    } else {
        label->setAnchorPoint(sg2d::SGPoint(1, 0));
        label->setPosition(sg2d::SGPoint(size.width, -10));
    }
    // Added directly because the Y scale above already holds yScale; putLayer would multiply it in
    // again and turn the text upside down.
    addChild(label, kLayerCount, kLayerCount);
}

}  // namespace quorvel
