// The profession change the server offers (0x2730): the current profession's
// picture, one choice button per offered profession ("zy2", "zy3"), the
// chosen one's picture and description, and a figure of it playing its two
// demonstration skills in a loop. "qd" asks for a confirmation, then the
// change goes out (0x2731); the answer (0x2732) closes the window or shows
// the server's refusal.
//
//   the world, on 0x2730: MenuOpeners::open(stack, MenuOpeners::kChangeProfession, {codes})
//
// More than two offered codes show the first two; a code without a table row
// gets a button but keeps the layout's pictures and no demonstration.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/NetPackageListener.h"
#include "game/net/ProfessionOfferResponse.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class Player;

class ChangeProMenu : public MenuController,
                      public ui::UECompTouchListener,
                      public NetPackageListener,
                      public ui::ActionListener {
public:
    static constexpr const char* kLayout = "shuxing/ui_zhuanzhi.gui.xml";
    static constexpr uint16_t kChangeReply = ProfessionOfferResponse::kChangeReply;
    static constexpr int kFigureTag = 1;
    static constexpr int kDescriptionTag = 2;

    // Autoreleased; null without the layout. The package form reads the
    // offer as the server sends it (null when it is damaged).
    static ChangeProMenu* create(const std::vector<uint8_t>& offered);
    static ChangeProMenu* create(NetPackage* package);
    ~ChangeProMenu() override;

    void onEnter() override;
    void onExit() override;
    void close() override;
    bool isSameMenu(MenuController* other) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<uint8_t>& getOffered() const { return offered; }
    int getSelected() const { return selected; }
    int getDemoStep() const { return demoStep; }
    int getRecordIndex() const { return recordIndex; }
    ui::UEPToggleButton* getChoiceButton(int i) const { return i == 0 || i == 1 ? choiceButtons[i] : nullptr; }
    Player* getFigure() const;
    // One demonstration step of the figure (its loop calls it).
    void playDemoStep();

private:
    ChangeProMenu() = default;
    bool initWith(const std::vector<uint8_t>& codes);
    void showCurrentProfession();
    void setButtonImages();
    void showSelection();
    void setButtonStates();
    void showFigure();

    ui::UESurfaceNode* surface = nullptr;
    std::vector<uint8_t> offered;
    int32_t selected = 0;
    int32_t demoStep = -1;
    ui::UEPToggleButton* choiceButtons[2] = {nullptr, nullptr};
    int32_t recordIndex = -1;
    bool listening = false;
};

}  // namespace quorvel
