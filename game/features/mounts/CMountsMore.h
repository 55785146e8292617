// The stable's training page: the selected mount's four attributes as bars
// against one maximum, three training kinds at three prices, the gain or
// loss of the last roll previewed on the bars, and the keep button that
// makes a roll of kind 1 or 2 stick (kind 3 is applied at once). The stable
// (CMountsUI) makes it from the opening reply, puts it on its own window
// stack, and hands it every later training reply, keep reply and VIP notice:
//
//   quorvel::CMountsMore* page = quorvel::CMountsMore::create();
//   stack->addMenu(page, 0);
//   page->setOpening(opening);
//   page->showBars();
//
// It registers for no message. The bar steps run every frame until each bar
// reaches its target and stop themselves. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/MountTrainingMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CMountsMore : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "zuoqi_ui/ui_zuoqi2.gui.xml";
    static constexpr const char* kFlash = "ui_edit/res/big_picture/zj1.png";
    static constexpr int kBars = 4;
    static constexpr int kGoldTag = 20, kDiamondTag = 21;
    // The refusal of a training past the maximum: its pop-up only closes.
    static constexpr uint8_t kRefusedAtMax = 13;
    static constexpr const char* kAtMax = "max";
    static constexpr const char* kNoVip = "no_vip";
    static constexpr int kPopUpId = 9;
    static constexpr float kFlashSeconds = 3.0f;
    // Texts (table 6): all bars at the maximum; the roll applied.
    static constexpr int kAllMaxText = 166, kAppliedText = 172;

    // What the last roll did to the bars; displayed carries over between rolls.
    struct Result {
        std::vector<std::string> names;
        std::vector<uint16_t> bases;
        std::vector<int16_t> changes;
        std::vector<int> displayed;
        std::vector<int> totals;
        // Where each bar stood for the player when the roll came: the
        // kept totals, else what it showed. The marks show the move from
        // there, so a roll on a stale base never shows a fall as a gain.
        std::vector<int> from;
    };

    static CMountsMore* create();
    ~CMountsMore() override;

    bool init() override;
    void close() override;
    void onReceived(NetPackage*) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    virtual void updateBar0(float dt);
    virtual void updateBar1(float dt);
    virtual void updateBar2(float dt);
    virtual void updateBar3(float dt);

    // The opening reply's fields, copied in by the stable.
    void setOpening(const MountTrainOpening& opening);
    void showBars();
    // A training reply (0x600a); refusals show their pop-ups with `popUpListener`.
    void onTrainReply(NetPackage* packet, ui::ActionListener* popUpListener);
    // A keep reply (0x600c).
    void onKeepReply(NetPackage* packet);
    void showTrainResult();
    void setKeepButtonVisible(bool visible);
    void setResultMarksVisible(bool visible);
    void takeNewTotals();
    void startBarAnimation();
    void playResultFlash();
    void refreshUnlocks() { updateModeButtons(); }
    void setCountLabel(const std::string& label, int value, int tag);
    bool isAllMax() const;
    bool hasAnyValue() const;
    void updateModeButtons();

    ui::UESurfaceNode* getSurface() const { return surface; }
    const Result& getResult() const { return result; }
    const std::vector<int>& getTargets() const { return targets; }
    int getFullWidth() const { return fullWidth; }
    uint8_t getTrainingKind() const { return trainingKind; }
    bool isClosed() const { return isClosing(); }
    // Bar i's part ("huang", "lv", "hong", "max"), or null.
    qv_uiedit::UEComponent* barPart(int bar, const char* part) const;

private:
    CMountsMore() = default;
    void train(uint8_t kind);
    void keep();
    void tellLocked(const char* conditionLabel);
    void stepBar(int bar);
    int width(int value) const;
    void setBarLayer(int bar, const char* part, int value);
    void setLayerWidth(qv_uiedit::UEComponent* layer, qv_uiedit::UEComponent* yellow, int value);
    void setPriceLabel(const std::string& label, uint32_t price);
    void clearChangeNumbers();
    void showBarPreview(int bar);
    void showBarNumbers(int bar, int value);
    size_t barsShown() const;

    // The parts of each bar, found once: the steps run every frame.
    struct BarParts {
        qv_uiedit::UEComponent* yellow = nullptr;
        qv_uiedit::UEComponent* green = nullptr;
        qv_uiedit::UEComponent* red = nullptr;
        qv_uiedit::UEComponent* numbers = nullptr;
    };
    qv_uiedit::UEComponent* findBarPart(int bar, const char* part) const;

    ui::UESurfaceNode* surface = nullptr;
    std::array<BarParts, kBars> bars{};
    std::vector<std::string> names;
    std::vector<uint16_t> opening;
    uint32_t maximum = 0;
    uint32_t price1 = 0, price2 = 0, price3 = 0;
    uint8_t unlock2 = 0, unlock3 = 0;
    Result result;
    ui::UEPButton* keepButton = nullptr;
    int fullWidth = 0;
    std::vector<int> targets;
    uint8_t appliedAtOnce = 0;
    uint8_t trainingKind = 0;
};

}  // namespace quorvel
