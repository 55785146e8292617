// The window between choosing a robot and fighting it: the player and the
// robot side by side (name, level and profession, profession picture,
// place, title, points and "sl"), and the challenge button "qd". The server
// refuses with a text (shown in red, the window stays) or asks the player
// to accept a fee (a pop-up whose "pkrobotfee" sends the challenge again,
// confirmed); when it accepts, the fight's countdown closes the HUD's
// window chain, this window included.
//
//   stack->addMenu(quorvel::PKRobotInfoUI::create(listKind, listIndex, selfInfo, robot), 0);
//
// The list kind is the frame's (1 challenge, 2 ranking, 3 defence); the
// index the robot's row in that list. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

struct PKRbotData;
struct PKRobotSelfInfo;

class PKRobotInfoUI : public MenuController,
                      public ui::UECompTouchListener,
                      public NetPackageListener,
                      public ui::ActionListener {
public:
    static constexpr const char* kLayout = "yinlingdian/ui_yinglingdian4.gui.xml";
    static constexpr const char* kFeeCommand = "pkrobotfee";
    static constexpr const char* kBackCommand = "back";

    static PKRobotInfoUI* create(uint8_t listKind, uint32_t listIndex, const PKRobotSelfInfo& selfInfo,
                                 const PKRbotData& robot);
    ~PKRobotInfoUI() override;

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // The level and profession line of either side, as markup of our own texts.
    static std::string levelMarkup(int level, uint8_t profession);

    ui::UESurfaceNode* getSurface() const { return surface; }
    uint8_t getListKind() const { return listKind; }
    uint32_t getListIndex() const { return listIndex; }

private:
    PKRobotInfoUI(uint8_t listKind, uint32_t listIndex);
    bool fillInfo(const PKRobotSelfInfo& selfInfo, const PKRbotData& robot);
    void sendChallenge(bool confirmed);

    ui::UESurfaceNode* surface = nullptr;
    uint8_t listKind = 0;
    uint32_t listIndex = 0;
    ListenerTable listening;
};

}  // namespace quorvel
