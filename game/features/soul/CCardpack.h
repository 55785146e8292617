// The blood-soul card pack: the fifteen cells ("1" to "15") of the
// divining window's layout, each card drawn as a draggable item icon with
// its animated picture, level digits, name picture and lock mark. A touch
// on a card selects it and asks for its detail (or, while it upgrades, for
// the upgrade's status); a card dropped on the worn slots is put on. The
// drawing operations (quality colours, level digits, name picture, lock
// mark) are shared by every blood-soul view.
//
//   quorvel::CCardpack* pack = quorvel::CCardpack::create(surface);
//   root->addChild(pack);
//   pack->addCard(card, true, card.slot);
//
// It has no layout of its own and hears no reply: the divining window owns
// it and calls it. Main thread only.
#pragma once

#include "engine/base/SGGeometry.h"
#include "game/features/soul/BloodSoulViewNames.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UIContainer.h"

namespace quorvel {

class ItemShow;

// The drawn length of a bar of full length `full` for cur out of max.
float progressLength(int32_t full, int32_t cur, int32_t max);

class CCardpack : public ui::UIContainer, public ui::ActionListener, public NetPackageListener {
public:
    static constexpr int kCells = 15;
    static constexpr int kPictureTag = 2000, kNameTagBase = 2500, kEmptyMarkTag = 3500, kLevelTag = 4000,
                         kLockTagBase = 4500;
    static constexpr const char* kCommand = "item";
    static constexpr const char* kDigits = "fonts/zi/number/num.png";
    static constexpr const char* kLevelWord = "fonts/zi/number/lv.png";
    static constexpr const char* kNamePicture = "fonts/zi/name/%d.png";
    static constexpr const char* kLockMark = "ui_edit/res/big_picture/xh4.png";
    static constexpr const char* kEmptyMark = "ui_edit/res/big_picture/a53.png";
    static constexpr int kGlyphWidth = 16, kGlyphHeight = 23;
    static constexpr float kNameLift = 37;

    static CCardpack* create(ui::UESurfaceNode* surface);
    ~CCardpack() override;
    bool init() override;

    void addCard(BloodSoulCard card, bool visible, int slot);
    void addCardAtSlot(const BloodSoulCard& card) { addCard(card, true, card.slot); }
    void buildCell(const BloodSoulCard& card, bool visible, int slot);
    void updateCard(const BloodSoulCard& card);
    void removeCard(uint64_t id, int mode);
    void rebuildCells();
    void clearCards();
    void setCellVisible(int slot, bool visible);
    void refreshEmptyMarks(bool lockPicture);
    void setCardState(uint64_t id, uint8_t state);
    void onCardDropped(qv::UICompoment* target, qv::UICompoment* source);
    // The first visible, draggable card icon of the fifteen cells; `built`
    // turns true once the cells were rebuilt.
    ItemShow* findFirstDraggableCell(bool* built) const;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage*) override {}

    // The colour of a quality, 8-bit RGB; white outside 0-5.
    static void qualityColour(int quality, uint8_t rgb[3]);
    int drawLevel(sg2d::SGNode* parent, const sg2d::SGSize& size, int quality, int level);
    void drawNamePicture(sg2d::SGNode* parent, const sg2d::SGPoint& position, int quality, uint32_t nameId,
                         int slot, const sg2d::SGPoint& anchor);
    void showLockMark(sg2d::SGNode* parent, uint8_t state, int slot);
    void setLevelText(sg2d::SGNode* parent, int level);

    const std::vector<BloodSoulCard>& getCards() const { return cards; }
    const BloodSoulCard& getSelected() const { return selected; }
    void setCapacity(int32_t value) { capacity = value; }
    int32_t getCapacity() const { return capacity; }
    bool isMarkingEmptyCells() const { return markEmptyCells; }
    void setMarkEmptyCells(bool on) { markEmptyCells = on; }
    void setDevourTargetId(uint64_t id) { devourTargetId = id; }
    // The cell canvas of a slot ("1" for slot 0); null outside 0-14.
    ui::UEPCanvas* cellOf(int slot) const;

private:
    explicit CCardpack(ui::UESurfaceNode* surface);
    ItemShow* iconOf(int slot) const;

    std::vector<BloodSoulCard> cards;
    ui::UESurfaceNode* surface = nullptr;
    BloodSoulCard selected;
    uint8_t selectedSlot = 0;
    bool markEmptyCells = false;
    uint64_t devourTargetId = 0;
    int32_t capacity = 0;
    bool cellsBuilt = false;
};

}  // namespace quorvel
