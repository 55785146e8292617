// The devour window: one blood-soul card (the fed card) eats other cards of
// the pack for experience, and its timed upgrade is quoted and started.
// The left shows the fed card (name picture, level, experience as text and
// bar, the attribute now and next, its picture); the right the pack's
// fifteen cells, where only the cards the server names as candidates keep
// their icons. A touched card is devoured; "but6" devours every candidate;
// "but7" asks for the upgrade's quote, which two questions confirm.
//
//   quorvel::CSwallowUI* w = quorvel::CSwallowUI::create(divine->getCurrentCard(), offered);
//   stack->addMenu(w, 1);                  // in the detail box's place
//   w->setDevourTargets(targetId, candidates);
//
// Made by the divining window on its devour-open reply, which routes the
// devour, detail and upgrade replies here; closed by "close" or a started
// upgrade. Its teardown returns the divining window to idle. Main thread
// only.
#pragma once

#include "engine/base/SGGeometry.h"
#include "game/features/soul/BloodSoulViewNames.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"

namespace quorvel {

class ItemShow;

class CSwallowUI : public MenuController, public ui::UECompTouchListener, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "xuehun/ui_xuehun_tunshi.gui.xml";
    static constexpr const char* kEmptyCell = "ui_edit/res/big_picture/a53.png";
    static constexpr const char* kSound = "yijiants";
    static constexpr const char* kCommand = "item";
    static constexpr int kCells = 15;
    static constexpr float kFloatSeconds = 1.5f;

    static CSwallowUI* create(const BloodSoulCard& card, bool showUpgrade);
    ~CSwallowUI() override;

    bool init() override;
    void close() override;
    void setUpgradeButtonVisible(bool visible);
    void setDevourTargets(uint64_t target, const std::vector<uint64_t>& candidates);
    void onCardDevoured(uint64_t id, int exp);
    // Mode 1: the whole fed card, not redrawn; else its detail, redrawn
    // with the experience gained floating over "expimage".
    void setCard(const BloodSoulCard& card, int mode);
    void askUpgradeConfirm(const std::string& text);
    // For the new-player guide: the first visible card icon with a drawing.
    ItemShow* findFirstCardIcon() const;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // A text of 20 px that moves from `from` to `to` in 1.5 s and goes:
    // green when it rises to y 0, red otherwise; centred (align 1) or
    // right-aligned.
    static void floatText(sg2d::SGNode* parent, const sg2d::SGPoint& from, const sg2d::SGPoint& to,
                          const std::string& text, int align);

    const BloodSoulCard& getCard() const { return card; }
    const std::vector<BloodSoulCard>& getCards() const { return cards; }
    uint64_t getTargetId() const { return targetId; }
    int getBarWidth() const { return barWidth; }
    void setGainedExp(int exp) { gainedExp = exp; }
    int getGainedExp() const { return gainedExp; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPCanvas* cellOf(int slot) const;

private:
    explicit CSwallowUI(const BloodSoulCard& card) : card(card) {}
    void fillCells();
    void fillCell(ui::UEPCanvas* canvas, const BloodSoulCard& shown);
    void showCardInfo();
    void showGainedExp();
    void showEmptyCell(ui::UEPCanvas* canvas, const sg2d::SGSize& reference);
    std::string attrLine(int32_t tenths) const;

    ui::UESurfaceNode* surface = nullptr;
    std::vector<BloodSoulCard> cards;
    BloodSoulCard card;
    uint64_t targetId = 0;
    int barWidth = 0;
    int gainedExp = 0;
};

}  // namespace quorvel
