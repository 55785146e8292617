// The stable's info panel: the selected mount on the mount window's own
// surface: a preview the player turns (the horse alone, or the player on it
// when it is the ridden mount), the level in digits, the experience as
// numbers and a bar, the name in its quality's colour, the four attributes
// with their bonuses, the power, and whether evolution and inheritance are
// offered. It has no layout: it draws on the surface of the open mount
// window (CMountsUI::getInstance), whose layout step makes it.
//
//   quorvel::CMounts* panel = quorvel::CMounts::create();
//   window->addChild(panel);
//   panel->showMount(quorvel::CMounts::kSelected);
//
// A plain child of the window; never on a window stack, it hears nothing.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/net/MountMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class RoleShow;
class TextShow;

class CMounts : public MenuController {
public:
    static constexpr int kSelected = 0, kRidden = 1;
    static constexpr const char* kDigits = "fonts/vip.png";
    static constexpr int kDigitWidth = 15, kDigitHeight = 22;
    static constexpr float kGainSeconds = 1.5f;

    static CMounts* create();
    bool init() override;
    void close() override {}

    // kRidden: the window's ridden mount; else its selected one. The empty
    // record changes nothing.
    void showMount(int which);
    void showHorse(uint16_t horseId, int16_t rideOffset, bool riding);
    void turn(int step);
    void updateEvolveButton(int level, int mountCount, int quality, int maxQuality);
    void showInheritButton();
    void showExpGain(int amount);
    void setExpBar(uint32_t exp, uint32_t expMax);
    static void setDigitLabel(sg2d::SGNode* canvas, const char* image, const std::string& text, float anchorX,
                              float anchorY);

    RoleShow* getPreview() const { return preview; }
    uint8_t getDirection() const { return direction; }
    ui::UEPCanvas* getExpBar() const { return expBar; }
    int getExpBarWidth() const { return expBarWidth; }
    TextShow* getNameText() const { return nameText; }
    TextShow* getExpText() const { return expText; }
    TextShow* getPowerText() const { return powerText; }
    TextShow* getAttributeText(size_t i) const { return i < attributeTexts.size() ? attributeTexts[i] : nullptr; }

private:
    CMounts() = default;
    void show(const MountRecord& record);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPCanvas* expBar = nullptr;
    RoleShow* preview = nullptr;
    TextShow* levelText = nullptr;
    TextShow* expText = nullptr;
    TextShow* nameText = nullptr;
    std::array<TextShow*, MountRecord::kAttributes> attributeTexts{};
    TextShow* powerText = nullptr;
    int expBarWidth = 0;
    uint8_t direction = 1;
};

}  // namespace quorvel
