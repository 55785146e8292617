// The automatic-fight settings window: the protection switches and the two
// potion thresholds, the chosen potions, the automatic reply text, the
// pick-up settings (PickupUI), and the switch that starts or stops the
// fight through the server. A window of the HUD's stack, opened by name by
// the HUD's function button (the auto-fight feature registers the opener):
//
//   quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kAutoFightSettings);
//
// Every change goes into the protection AI's settings record at once and
// reaches the server (0x590a) when the window closes or starts the fight,
// only when something changed. Starting waits for the server's 0x590f: a
// refusal resets the switch, an acceptance closes the window (the world
// starts the fight). The window hears 0x590f and 0x5913 while it lives and
// closes its pop-ups when it goes. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/net/OnHookSelectItemResponse.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class OnHookSelectItemResponse;

class OnHookFightUI : public MenuController,
                      public ui::UECompTouchListener,
                      public NetPackageListener,
                      public qv::IMEListener,
                      public UINumInputListener,
                      public ui::ActionListener {
public:
    static constexpr const char* kLayout = "guaji/ui_fuzhubaohu.gui.xml";
    static constexpr uint16_t kStartReply = msg::kAutoFightStarted;
    static constexpr uint16_t kChoicesReply = OnHookSelectItemResponse::kTypeField;
    static constexpr int kReplyTextMax = 15;
    static constexpr int kThresholdMax = 100;
    // The item pop-up's type and its "confirmed" result.
    static constexpr int kItemPopUpType = 7;
    static constexpr int kItemConfirmed = 1;

    // Autoreleased; null when the layout cannot be loaded.
    static OnHookFightUI* create();
    ~OnHookFightUI() override;

    bool init() override;
    // Saves the settings (when changed), closes the pop-ups, asks the stack
    // to remove the window.
    void close() override;
    void onChildClosed(int childType, int resultCode) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onIMEAttached(qv::UICompoment*) override {}
    void onIMEDetached(qv::UICompoment* input) override;
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const OnHookSelectItemResponse* getChoices() const { return choices.get(); }
    // The rows of the shown choice list (the template first).
    size_t getChoiceRowCount() const { return choices != nullptr ? 1 + clones.size() : 0; }
    int getChoiceEntry() const { return choiceEntry; }
    bool isClosed() const { return isClosing(); }

private:
    // Saves the settings (when changed).
    void onLeave() override;
    OnHookFightUI() = default;
    void build();
    void showPotionIcon(int entry);
    void showThreshold(int entry);
    void offerExchange();
    void onToggle(const std::string& name, ui::UEPToggleButton* toggle);
    void onStartStop();
    void refuseToggle(ui::UEPToggleButton* toggle, int textId);
    void askForItem(uint32_t itemId);
    void onChoices(NetPackage* packet);
    void onStartReply(NetPackage* packet);
    void showChoices();
    void closeChoices();
    void waitForServer();

    ui::UESurfaceNode* surface = nullptr;
    std::unique_ptr<OnHookSelectItemResponse> choices;
    int8_t choiceEntry = 0;
    int16_t chosenRow = 0;
    // The rows cloned from the template for the shown list.
    std::vector<qv_uiedit::UEComponent*> clones;
};

}  // namespace quorvel
