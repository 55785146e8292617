// The square item icon every screen uses: up to ten child layers, each under
// a fixed tag whose z-order equals the tag (icon or lock, quality frame,
// special frame, count, refine level, empty text, new badge, grey mask,
// corner badge, corner icon), drawn from four numbers (icon id, count,
// quality, refine level). It keeps those numbers, never the item record, so
// one widget shows owned items, templates and rewards alike, and a value
// that did not change rebuilds nothing.
//
//   quorvel::ItemShow* icon = quorvel::ItemShow::create(-1, 0, cellSize, true);
//   icon->setItemData(12, 3, 4, 0);           // icon 12, count 3, quality 4
//   icon->setAction(index, listener, "list"); // a tap fires the action
//
// yScale -1 inside layout-built (y-down) screens, 1 in plain engine parents.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/UIContainer.h"

namespace quorvel {

class PropItemDisplay;

struct ItemShowData {
    int16_t iconId = 0;  // 0 none; negative: no picture of its own
    int16_t count = 0;
    int8_t quality = 0;
    int16_t refineLevel = 0;
};

class ItemShow : public ui::UIContainer {
public:
    enum Layer {
        kLayerIcon = 2,
        kLayerQuality = 3,
        kLayerSpecial = 4,
        kLayerCount = 5,
        kLayerRefine = 6,
        kLayerEmptyText = 8,
        kLayerNewMark = 9,
        kLayerGreyMask = 10,
        kLayerCornerBadge = 11,
        kLayerCornerIcon = 12,
    };
    static constexpr const char* kAtlas = "atlas_game/output/game1.xml";
    static constexpr const char* kUnknownIcon = "item/un.png";
    static constexpr const char* kLockImage = "item/lock.png";
    static constexpr const char* kCountFont = "fonts/itemnum.png";
    static constexpr const char* kRefineFont = "fonts/refinelv.png";
    static constexpr int kGlyphWidth = 9;
    static constexpr int kGlyphHeight = 12;
    static constexpr int kInset = 3;
    // The count's dark plate: its margin around the digits, its opacity.
    static constexpr int kCountPad = 2;
    static constexpr uint8_t kCountPlateAlpha = 190;
    // Kind of an equipment record, and the flags that mark it special.
    static constexpr uint8_t kKindEquipment = 1;
    static constexpr uint32_t kSpecialFlags = 0x100 | 0x800;

    // Autoreleased. frameStyle 1: the atlas frame background at its own
    // size (size ignored); else no background and the given size.
    static ItemShow* create(int yScale, int frameStyle, const sg2d::SGSize& size, bool iconsFromFiles);
    // The icon a layout slot shows: y-down, no background, of the slot's
    // size, its pictures from files (from `iconDirectory` when one is
    // named), showing icon, count and quality, centred in the slot and
    // added to it. Null without a slot.
    static ItemShow* createCentredIn(sg2d::SGNode* slot, const sg2d::SGSize& size, int16_t iconId, int16_t count,
                                     int8_t quality, const std::string& iconDirectory = "");
    ~ItemShow() override;

    // Null clears; else the four numbers and the special frame of the record.
    void setItem(const PropItemDisplay* item);
    void setItemData(int16_t iconId, int16_t count, int8_t quality, int16_t refineLevel);
    void clear();
    const ItemShowData* getItemData() const { return data.get(); }
    void setCount(int16_t count);
    void setShowCountAlways();
    void setIconDirectory(const std::string& directory) { iconDirectory = directory; }
    void setLock(bool locked, bool defaultImage, const std::string& image);
    bool isLocked() const { return locked; }
    void setEmptyText(const std::string& text, int rgb);
    void setGreyMask(bool on);
    void showNewMark(bool on);
    void setCornerIcon(int n);
    void setCornerBadge(int n, bool show);
    void showSpecialFrame(bool on);
    // Touch mode 1 and an action (command, value) for the listener.
    void setAction(int value, ui::ActionListener* listener, const std::string& command);
    void setDragFlag(bool on) { dragFlag = on; }
    void setUserValue(int v) { userValue = v; }
    int getUserValue() const { return userValue; }
    virtual void drawCount();
    virtual int getUserValue2() { return userValue2; }
    virtual void setUserValue2(int v) { userValue2 = v; }
    virtual uint16_t getUserIndex() { return userIndex; }
    virtual void setUserIndex(uint16_t v) { userIndex = v; }

    bool tryStartDragDrop() override;
    void drawDragImage(qv::Graphics2D* g) override;

    // The file the icon layer was last loaded from ("" when none).
    const std::string& getIconPath() const { return iconPath; }
    int getYScale() const { return yScale; }

protected:
    ItemShow() = default;
    bool initShow(int yScale, int frameStyle, const sg2d::SGSize& size, bool iconsFromFiles);
    void dropLayer(int tag);
    // Adds at z = tag with the widget's Y scale.
    void putLayer(sg2d::SGNode* node, int tag, bool flip = true);
    void placeTopLeft(sg2d::SGNode* node);
    // The picture at `path` in the top left corner as layer `tag`, once;
    // `on` false takes it away.
    void showCornerPicture(bool on, const std::string& path, int tag);

    std::unique_ptr<ItemShowData> data;
    int yScale = 1;

private:
    void drawIcon();
    void drawQualityFrame();
    void drawRefineLevel();
    void showEmptyText();

    uint8_t frameStyle = 0;
    std::string emptyText;
    int emptyTextColour = 0;
    bool iconsFromFiles = true;
    bool dragFlag = false;
    std::string iconDirectory;
    bool showCountAlways = false;
    int userValue = 0;
    bool locked = false;
    int userValue2 = 0;
    uint16_t userIndex = 0;
    std::string iconPath;
};

// A material slot: the count held against the count needed, red while short.
class MaterialItemShow : public ItemShow {
public:
    static constexpr const char* kFont = "res://fonts/fps_images.png";
    static MaterialItemShow* create(int yScale, int requiredCount, int frameStyle, const sg2d::SGSize& size,
                                    bool iconsFromFiles);
    ~MaterialItemShow() override;
    void drawCount() override;
    int getRequiredCount() const { return requiredCount; }

private:
    MaterialItemShow() = default;
    int requiredCount = 0;
};

}  // namespace quorvel
