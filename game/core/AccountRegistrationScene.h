// The account registration layer of the login scene (its child with tag 4):
// a name and a password for the game's own account service, each checked
// against the account rule and then by the service as the keyboard closes,
// with a tick or a cross beside the field and the refusal's reason under
// it; "button" registers once the agreement box is ticked, the password's
// repetition (where the layout has one) matches and both checks passed.
// The regional channels skip the checks and register through the regional
// SDK. Requests go over HTTP with login type 0, over the socket
// with 1; the login scene handles the registration's outcome.
//
//   auto* r = AccountRegistrationScene::create(SdkChannel::isTw() != 0);
//   loginScene->addChild(r, 4, LoginScene::kTagRegistration);
//   r->setReturnTag(LoginScene::kTagLoginMenu);
//
// Typed texts are never logged. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/net/HTTPPackageListener.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextInputUI;

class AccountRegistrationScene : public sg2d::SGLayer,
                                 public NetPackageListener,
                                 public ui::UECompTouchListener,
                                 public qv::IMEListener,
                                 public HTTPPackageListener {
public:
    static constexpr const char* kLayout = "denglu_ui/ui_zhuce.gui.xml";
    static constexpr const char* kAgreementLayout = "denglu_ui/ui_yonghuxieyi.gui.xml";
    static constexpr const char* kAcceptedPicture = "ui_edit/res/small_picture/a16.png";
    static constexpr const char* kRefusedPicture = "ui_edit/res/small_picture/a17.png";

    ~AccountRegistrationScene() override;

    // The layout variant follows SdkChannel::isTw, not the flag.
    static AccountRegistrationScene* create(bool regional);
    // The registration beside the login screens under `parent`, made there
    // the first time; null when it cannot be made.
    static AccountRegistrationScene* besideLogin(sg2d::SGNode* parent);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onReceived(NetPackage* packet) override;
    void onHttpPackage(HttpResponseRecord* record) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // A desktop keyboard: Enter presses the form's button (the agreement's
    // Confirm while it shows), Tab moves the keyboard to the next entry.
    void keyEnterClicked() override;
    void keyTabClicked() override;
    // The back key: the agreement closes, else back to the form it came from.
    void goBack() { onComponentClicked("close", nullptr); }

    TextInputUI* getNameInput() const { return nameInput; }
    void setNameInput(TextInputUI* input) { nameInput = input; }
    TextInputUI* getPasswordInput() const { return passwordInput; }
    void setPasswordInput(TextInputUI* input) { passwordInput = input; }
    TextInputUI* getRepeatInput() const { return repeatInput; }
    void setRepeatInput(TextInputUI* input) { repeatInput = input; }
    uint8_t getReturnTag() const { return returnTag; }
    void setReturnTag(uint8_t tag) { returnTag = tag; }

    // Empties the entries, removes marks and reasons and shows the hints;
    // the verdicts stay as they are.
    void resetForm();

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UESurfaceNode* getAgreementSurface() const { return agreementSurface; }
    bool isNameOk() const { return nameOk; }
    bool isPasswordOk() const { return passwordOk; }
    bool isRegional() const { return regionalLayout; }

private:
    AccountRegistrationScene();
    TextInputUI* addEntry(const char* canvasName, int tag, uint16_t maxLength, bool masked);
    void setWidgetVisible(const char* name, bool visible);
    void clearCanvas(const char* name);
    void showVerdict(bool name, bool accepted, const std::string& reason);
    // Leaving the name (else the password) entry: one check for both.
    void checkEntry(bool name, const std::string& text, int32_t loginType, int32_t appId);
    // Table 6's line for the first thing the form lacks: the terms ticked,
    // the name, the password, then its repetition (typed and equal) where
    // the form has one or `repeatRequired`; 0 when the form is whole.
    int firstFormFault(bool repeatRequired) const;
    void registerStandard();
    void registerRegional();
    void setListening(bool on);

    TextInputUI* nameInput = nullptr;
    TextInputUI* passwordInput = nullptr;
    TextInputUI* repeatInput = nullptr;
    uint8_t returnTag = 0;
    ui::UESurfaceNode* surface = nullptr;
    ui::UESurfaceNode* agreementSurface = nullptr;
    bool nameOk = false;
    bool passwordOk = false;
    bool regionalLayout = false;
};

}  // namespace quorvel
