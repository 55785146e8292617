// The account security layer of the login scene (its child with tag 2): a
// hub with one button per task, and the pages it opens, each built from
// its layout on first opening and then only shown and hidden: password
// change and password recovery by text message, phone binding and
// unbinding, each of the two followed by a verification-code page that
// sends the code with the account and password of the first step.
//
// Requests go to the HTTP account service with login type 0 and over the
// socket with 1; the replies end as a red notice, a successful binding or
// unbinding step also opens its code page. The password change's replies
// are the login scene's. Regional channels hand the password change and
// the binding page's registration to the regional SDK.
//
//   parent->addChild(AccountSafe::create(), 2, LoginScene::kTagAccountSafe);
//
// Typed passwords, codes and the saved pair are never logged. Main thread
// only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/net/HTTPPackageListener.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextInputUI;

class AccountSafe : public sg2d::SGLayer,
                    public ui::UECompTouchListener,
                    public qv::IMEListener,
                    public NetPackageListener,
                    public HTTPPackageListener {
public:
    static constexpr const char* kHubLayout = "denglu_ui/ui_zhanghaoanquan.gui.xml";
    static constexpr const char* kPasswordLayout = "denglu_ui/ui_xiugaimima.gui.xml";
    static constexpr const char* kBindLayout = "denglu_ui/ui_zhanghaobangding1.gui.xml";
    static constexpr const char* kUnbindLayout = "denglu_ui/ui_jiechubangding1.gui.xml";
    static constexpr const char* kRecoverLayout = "denglu_ui/ui_zhaohuizhangmi.gui.xml";
    static constexpr const char* kBindCodeLayout = "denglu_ui/ui_zhanghaobangding2.gui.xml";
    static constexpr const char* kUnbindCodeLayout = "denglu_ui/ui_jiechubangding2.gui.xml";

    ~AccountSafe() override;
    static AccountSafe* create();

    void update(float dt) override { (void)dt; }
    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // A desktop keyboard: Enter presses the shown page's Confirm, Tab moves
    // the keyboard to the page's next entry.
    void keyEnterClicked() override;
    void keyTabClicked() override;
    // Close and the back key: a page goes back a step, the hub to the login form.
    void goBack();
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;
    void onReceived(NetPackage* packet) override;
    void onHttpPackage(HttpResponseRecord* record) override;

    // Byte length between min and max; with lettersAndDigits every byte
    // an ASCII letter or digit.
    static bool checkInput(size_t minimum, size_t maximum, const std::string& text, bool lettersAndDigits);
    void refreshWarningButtons();
    void onConfirm();
    void onWarning();

    void openPasswordPage();
    void addConfirmPasswordInput();
    void openRecoverPage();
    void openBindPage();
    void openBindCodePage();
    void openUnbindPage();
    void openUnbindCodePage();
    void submitPasswordChange();
    void submitPasswordChangeRegional();
    void submitBind();
    void submitBindRegional();

    void sendPasswordChange(const std::string& account, const std::string& oldPassword,
                            const std::string& newPassword, const std::string& repeated);
    void sendBind(const std::string& account, const std::string& password, const std::string& phone);
    void sendVerifyBind(const std::string& account, const std::string& password, const std::string& code);
    void sendUnbind(const std::string& account, const std::string& password, const std::string& phone);
    void sendVerifyUnbind(const std::string& account, const std::string& password, const std::string& code);
    void sendRecoverSms(const std::string& phone);

    ui::UESurfaceNode* getHubSurface() const { return hubSurface; }
    ui::UESurfaceNode* getPasswordSurface() const { return passwordSurface; }
    ui::UESurfaceNode* getBindSurface() const { return bindSurface; }
    ui::UESurfaceNode* getUnbindSurface() const { return unbindSurface; }
    ui::UESurfaceNode* getRecoverSurface() const { return recoverSurface; }
    ui::UESurfaceNode* getBindCodeSurface() const { return bindCodeSurface; }
    ui::UESurfaceNode* getUnbindCodeSurface() const { return unbindCodeSurface; }

    TextInputUI* getPasswordAccountInput() const { return passwordAccountInput; }
    void setPasswordAccountInput(TextInputUI* v) { passwordAccountInput = v; }
    TextInputUI* getOldPasswordInput() const { return oldPasswordInput; }
    void setOldPasswordInput(TextInputUI* v) { oldPasswordInput = v; }
    TextInputUI* getNewPasswordInput() const { return newPasswordInput; }
    void setNewPasswordInput(TextInputUI* v) { newPasswordInput = v; }
    TextInputUI* getConfirmPasswordInput() const { return confirmPasswordInput; }
    void setConfirmPasswordInput(TextInputUI* v) { confirmPasswordInput = v; }
    TextInputUI* getBindAccountInput() const { return bindAccountInput; }
    void setBindAccountInput(TextInputUI* v) { bindAccountInput = v; }
    TextInputUI* getBindPasswordInput() const { return bindPasswordInput; }
    void setBindPasswordInput(TextInputUI* v) { bindPasswordInput = v; }
    TextInputUI* getBindPhoneInput() const { return bindPhoneInput; }
    void setBindPhoneInput(TextInputUI* v) { bindPhoneInput = v; }
    TextInputUI* getUnbindAccountInput() const { return unbindAccountInput; }
    void setUnbindAccountInput(TextInputUI* v) { unbindAccountInput = v; }
    TextInputUI* getUnbindPasswordInput() const { return unbindPasswordInput; }
    void setUnbindPasswordInput(TextInputUI* v) { unbindPasswordInput = v; }
    TextInputUI* getUnbindPhoneInput() const { return unbindPhoneInput; }
    void setUnbindPhoneInput(TextInputUI* v) { unbindPhoneInput = v; }
    TextInputUI* getRecoverPhoneInput() const { return recoverPhoneInput; }
    void setRecoverPhoneInput(TextInputUI* v) { recoverPhoneInput = v; }
    TextInputUI* getBindCodeInput() const { return bindCodeInput; }
    void setBindCodeInput(TextInputUI* v) { bindCodeInput = v; }
    TextInputUI* getUnbindCodeInput() const { return unbindCodeInput; }
    void setUnbindCodeInput(TextInputUI* v) { unbindCodeInput = v; }

private:
    struct InputSpec {
        TextInputUI** field;
        uint16_t maxLength;
        int keyboardType;  // 0: the input's default
        bool masked;
    };

    AccountSafe();
    void registerListeners();
    void unregisterListeners();
    // Builds the page on first opening, else shows it; false when its
    // layout is missing.
    bool openPage(ui::UESurfaceNode*& page, const char* layout, const InputSpec* inputs, int count,
                  bool prefillAccount);
    TextInputUI* makeInput(ui::UESurfaceNode* page, int number, const InputSpec& spec);
    void showHub();
    // Hides `page`, empties each numbered input and shows its hint again
    // (number 0: left as it is).
    void leavePage(ui::UESurfaceNode* page, std::initializer_list<std::pair<int, TextInputUI*>> inputs);
    void onBindStep(bool accepted, const std::string& message);
    void onUnbindStep(bool accepted, const std::string& message);
    // The text of the first rule the page breaks, 0 when none.
    int firstBrokenRule(ui::UESurfaceNode* page);
    void confirmUnbind();
    void submitPhonePage(TextInputUI* accountInput, TextInputUI* passwordInput, TextInputUI* phoneInput,
                         void (AccountSafe::*send)(const std::string&, const std::string&, const std::string&));
    void confirmCode(TextInputUI* input, bool bind);

    ui::UESurfaceNode* hubSurface = nullptr;
    ui::UESurfaceNode* passwordSurface = nullptr;
    ui::UESurfaceNode* bindSurface = nullptr;
    ui::UESurfaceNode* unbindSurface = nullptr;
    ui::UESurfaceNode* recoverSurface = nullptr;
    ui::UESurfaceNode* bindCodeSurface = nullptr;
    ui::UESurfaceNode* unbindCodeSurface = nullptr;
    std::string savedAccount;
    std::string savedPassword;
    TextInputUI* passwordAccountInput = nullptr;
    TextInputUI* oldPasswordInput = nullptr;
    TextInputUI* newPasswordInput = nullptr;
    TextInputUI* confirmPasswordInput = nullptr;
    TextInputUI* bindAccountInput = nullptr;
    TextInputUI* bindPasswordInput = nullptr;
    TextInputUI* bindPhoneInput = nullptr;
    TextInputUI* unbindAccountInput = nullptr;
    TextInputUI* unbindPasswordInput = nullptr;
    TextInputUI* unbindPhoneInput = nullptr;
    TextInputUI* recoverPhoneInput = nullptr;
    TextInputUI* bindCodeInput = nullptr;
    TextInputUI* unbindCodeInput = nullptr;
    int32_t registeredLoginType = -1;
};

}  // namespace quorvel
