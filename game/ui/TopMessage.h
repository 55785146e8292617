// The game's short notices and its server wait:
//   - the top notice line: one line of coloured text that grows in over
//     four frames, stays a few seconds and goes (a different text replaces
//     it at once; the same text again changes nothing);
//   - the centre message: a big yellow text in the middle for 3 seconds,
//     plain text shown as given (never markup: nothing is escaped for it);
//   - the server wait: a full-screen panel with a spinner that takes every
//     touch until stopWaiting or a time-out, which shows a red notice and
//     then tells the waiting listener.
// One current instance: each scene that needs it makes a fresh one with
// create() and adds it (the HUD at z 99); a window may own a private one.
//
//   quorvel::TopMessage::getInstance()->startWaiting(this, 0, 0x1042);
//   quorvel::TopMessage::getInstance()->addMessage(qv::escapeMarkup(serverText), 0xFF0000, 0);
//
// The top notice's texts are markup: outside text goes in through
// qv::escapeMarkup. Windows reach both through game/ui/Notices.h.
// Main thread only; times follow the frame clock.
#pragma once

#include <string>

#include "engine/base/SGGeometry.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "game/ui/GrowingLine.h"
#include "game/ui/UiForward.h"
#include "game/ui/WeakRef.h"

namespace ui {
class UIComponent;
}  // namespace ui

namespace quorvel {

class WaitingListener;

class TopMessage : public qv::QVNode {
public:
    // The message type given to the last startWaiting (-1: none in particular).
    static int waitingMessageType;

    TopMessage();
    ~TopMessage() override;

    // Ends the current instance (removed from its parent) and makes a new one.
    static TopMessage* create();
    static TopMessage* getInstance();

    void update(float dt) override;

    // Seconds below 1 wait 20.
    void startWaiting(WaitingListener* listener, int seconds, int messageType);
    void stopWaiting();
    bool isWaiting() const;
    void clearWaitingListener(WaitingListener* listener);
    // 0xRRGGBB; 0 seconds means 3. An empty text does nothing.
    void addMessage(const std::string& text, int rgb, int seconds);
    // Plain text, drawn as it is written; an empty text does nothing.
    void showCenterMessage(const std::string& plainText);
    // Seconds left of the top notice when it shows `text`, else 0.
    float getMessageTimeLeft(const std::string& text) const;
    void removeMessage(const std::string& text);
    void removeCenterMessage();
    void setMessageTop(int y) { messageTop = y; }
    int getMessageTop() const { return messageTop; }
    void setScreenSize(const sg2d::SGSize& size) { screenSize = size; }
    void setWaitingPosition(int x, int y);

    float getWaitTimeLeft() const { return waitTimeLeft; }
    TextShow* getMessageLine() const { return message.line; }
    TextShow* getCentreLine() const { return centre.line; }
    ui::UIComponent* getWaitPanel() const { return waitPanel; }
    ui::SimpleAnimat* getWaitSpinner() const { return waitSpinner; }
    float getMessageGrowth() const { return message.growth; }

private:
    ui::WeakRef<WaitingListener> waitListener;
    ui::UIComponent* waitPanel = nullptr;
    // The top notice (its key the text as it was asked for) and the centre
    // message.
    GrowingLine message;
    GrowingLine centre;
    float waitTimeLeft = 0;
    int messageTop = 0;
    sg2d::SGSize screenSize;
    ui::SimpleAnimat* waitSpinner = nullptr;
};

}  // namespace quorvel
