// The account input of the login scene (its child with tag 3): the account
// and password entries of the game's own account, their marks and hints,
// and the buttons that confirm, log in quickly or open the help page. It
// builds no requests: it writes the entries into the login record and asks
// the login scene to run the login.
//
// Two layouts: the remembered one ("denglu_ui/ui_denglu2.gui.xml") for a
// player who entered the game before with the last-login account, the
// account one ("denglu_ui/ui_denglu3.gui.xml") otherwise; Baidu and App
// Store editions load their own variants.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextInputUI;

class TextInputScene : public sg2d::SGLayer,
                       public ui::UECompTouchListener,
                       public ui::ActionListener,
                       public qv::IMEListener {
public:
    static constexpr const char* kAccountLayout = "denglu_ui/ui_denglu3.gui.xml";
    static constexpr const char* kAccountLayoutBaidu = "denglu_ui/ui_denglu3_baidu.gui.xml";
    static constexpr const char* kAccountLayoutApp = "ui_app/ui_app_denglu3.gui.xml";
    static constexpr const char* kRememberedLayout = "denglu_ui/ui_denglu2.gui.xml";
    static constexpr const char* kRememberedLayoutBaidu = "denglu_ui/ui_denglu2_baidu.gui.xml";
    static constexpr const char* kRememberedLayoutApp = "ui_app/ui_app_denglu2.gui.xml";
    static constexpr const char* kBadEntryPicture = "ui_edit/res/small_picture/a17.png";

    TextInputScene();
    ~TextInputScene() override;

    static TextInputScene* create();
    bool init() override;
    void onExit() override;
    void keyBackClicked() override {}
    void keyMenuClicked() override {}
    // A desktop keyboard: Enter presses the Log in the player sees, Tab moves
    // the keyboard between the account and the password.
    void keyEnterClicked() override;
    void keyTabClicked() override;

    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    TextInputUI* getAccountInput() const { return accountInput; }
    void setAccountInput(TextInputUI* input) { accountInput = input; }
    TextInputUI* getPasswordInput() const { return passwordInput; }
    void setPasswordInput(TextInputUI* input) { passwordInput = input; }
    uint8_t getLoginFlag() const { return loginFlag; }
    void setLoginFlag(uint8_t flag) { loginFlag = flag; }
    ui::UESurfaceNode* getSurface() const { return surface; }

    void submitLogin();
    void confirmLogin();
    void quickLogin();
    void clearMarks();
    void updateLoginButton();
    void updateRegionalLoginButton();
    void refreshAccountMark();
    void refreshPasswordMark();
    void refreshRegionalAccountMark();
    void refreshRegionalPasswordMark();
    void refreshHints();
    // "button1": the registration at tag 4 (made on first need), back to tag 3.
    void openRegistration();
    // "button2": the account security at tag 2 (made on first need).
    void openAccountSafe();

    // The own-account rule: 6 bytes or more (4 on Baidu), letters and digits.
    static bool passesAccountRule(const std::string& text);
    bool isAccountLayout() const;

private:
    void loginVerified();
    void loginRegionalPlatform();
    // Mark canvas, message canvas, hint label, message id; regional: which rule.
    void refreshMark(TextInputUI* input, const char* markName, const char* messageName, const char* hintName,
                     int messageId, bool regional);
    void setWidgetVisible(const char* name, bool visible);
    void clearCanvas(const char* name);
    std::string entryText(TextInputUI* input) const;

    TextInputUI* accountInput = nullptr;
    TextInputUI* passwordInput = nullptr;
    uint8_t loginFlag = 1;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
