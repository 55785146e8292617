// One message box of the game: a coloured text, one or two buttons whose
// commands and values go back to an action listener, an optional countdown
// line, and the identity (priority, id, user data) by which callers close
// it later. Pop-ups are shown one at a time by their container (PopUpNode);
// a shown pop-up pops in over four frames and ignores presses meanwhile.
// A pressed button tells the listener and closes the pop-up; the container
// removes it on its next update.
//
// The text is markup: callers pass outside text through qv::escapeMarkup.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace ui {
class Action;
}  // namespace ui

namespace quorvel {

class PopUpNode;
class PopUpTimeOverListener;
class TextShow;

class PopUpUI : public ui::UIComponent, public ui::ActionListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "denglu_ui/ui_tanchu.gui.xml";
    static constexpr int kTextTag = 10;

    PopUpUI();
    ~PopUpUI() override;

    // Where pop-ups read their layout (kLayout, from the packs, by default).
    static void setLayoutPath(const std::string& path);
    static const std::string& getLayoutPath();

    // Built but added nowhere; null when the layout cannot be loaded. A
    // single button is shown when either command is empty.
    static PopUpUI* create(const std::string& okCommand, const std::string& cancelCommand, const std::string& text,
                           ui::ActionListener* listener, PopUpNode* container, int touchPriority, bool centred,
                           int textColour);

    void update(float dt) override;
    sg2d::SGNode* hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    virtual bool isTouchable() { return touchable; }
    virtual void setTouchable(bool t) { touchable = t; }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // A value of 0, or a hidden button, changes nothing.
    void setOkButtonValue(int value);
    void setCancelButtonValue(int value);
    // Each only when its text is not empty.
    void setButtonTexts(const std::string& first, const std::string& second);
    // Who opened it, for closing the pop-ups of one owner together.
    void setOwnerKey(intptr_t value) { ownerKey = value; }
    intptr_t getOwnerKey() const { return ownerKey; }
    void startCountdown(float seconds, PopUpTimeOverListener* listener, bool closeOnTimeout);
    void disableTouch() { setTouchEnabled(false); }
    void setTextAlignment(int alignment);
    float getCountdownLeft() const { return countdownLeft; }
    int getCountdownShown() const { return countdownShown; }
    TextShow* getCountdownText() const { return countdownText; }
    TextShow* getMessageText() const { return messageText; }
    bool isClosed() const { return closed; }
    void setPopScale(float scale);
    float getPopScale() const { return popScale; }

    // Closes: the surface takes no more touches and the container removes
    // the pop-up on its next update. Nothing is told afterwards.
    void markClosed();
    // Forgets the listeners that are (or belong to) `object`.
    void forgetListener(const void* object);
    bool isListenedBy(const void* object) const;

    uint8_t getPriority() const { return priority; }
    void setPriority(uint8_t p) { priority = p; }
    int getPopUpId() const { return popUpId; }
    void setPopUpId(int id) { popUpId = id; }
    bool isModal() const { return modal; }
    void setModal(bool m) { modal = m; }
    int getTextColour() const { return textColour; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPButton* getOkButton() const { return okButton; }
    ui::UEPButton* getCancelButton() const { return cancelButton; }
    ui::Action* getOkAction() const { return okAction; }
    ui::Action* getCancelAction() const { return cancelAction; }
    bool closesOnTimeout() const { return closeOnTimeout; }
    bool hasActionListener() const { return listener.get() != nullptr; }
    bool hasTimeOverListener() const { return timeOverListener.get() != nullptr; }
    PopUpNode* getContainer() const { return container; }

private:
    bool build(const std::string& okCommand, const std::string& cancelCommand, const std::string& text,
               bool centred);
    void writeCountdown();
    void press(ui::Action* action);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPButton* okButton = nullptr;
    ui::UEPButton* cancelButton = nullptr;
    ui::Action* okAction = nullptr;
    ui::Action* cancelAction = nullptr;
    ui::WeakRef<PopUpTimeOverListener> timeOverListener;
    ui::WeakRef<ui::ActionListener> listener;
    bool hadListener = false;
    bool hadTimeOverListener = false;
    PopUpNode* container = nullptr;
    bool closed = false;
    float countdownLeft = 0;
    int32_t countdownShown = 0;
    TextShow* countdownText = nullptr;
    TextShow* messageText = nullptr;
    intptr_t ownerKey = 0;
    uint8_t priority = 0;
    int32_t popUpId = 0;
    bool touchable = false;
    int32_t textColour = 0xffffff;
    bool closeOnTimeout = true;
    float popScale = 0.001f;
    bool modal = false;
};

}  // namespace quorvel
