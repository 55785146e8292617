// The HUD chat strip: the latest chat lines that fit, laid out as the chat
// window lays them, with the chat button at its right end that opens the
// chat window. A private line starts a looping animation on the button and
// the window then opens on the private tab; the window turns it off. The
// world's own lines (gains, item notices) come in as system lines.
//
//   if (quorvel::TouchChat* strip = quorvel::TouchChat::current()) strip->addSystemLine(markup, 0xFFFFFF);
//
// One strip, made by getInstance and shown by each game scene's HUD in
// turn: it also keeps itself until the chat store is cleared (the session's
// end), so the lines read before a map change are there after it. A
// listener of the chat store while it lives. Inside it y runs down from its
// top-left corner. Main thread only.
#pragma once

#include <string>

#include "game/features/chat/ChatMessage.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UIComponent.h"

namespace ui {
class ImageButton;
}

namespace quorvel {

class TextShow;

class TouchChat : public ui::UIComponent, public ui::ActionListener, public ChatListener {
public:
    static constexpr int kButtonTag = 2;
    static constexpr int kEffectTag = 1001;
    static constexpr int kLineSize = 14;
    static constexpr const char* kCommand = "chatroom";
    static constexpr const char* kBackground = "ui_edit/res/big_picture/bui/zjm10.png";
    static constexpr const char* kButtonNormal = "ui_edit/res/big_picture/bui/zjm11.png";
    static constexpr const char* kButtonPressed = "ui_edit/res/big_picture/bui/zjm12.png";
    static constexpr const char* kEffectFile = "z2u/effect/liaotian/output/effect.xml";
    static constexpr const char* kEffectName = "liaotian";
    static constexpr const char* kVoicePicture = "<a img=\"face/mu330.png\">1</a>";

    // Made (autoreleased) when there is none; null when its pictures are missing.
    static TouchChat* getInstance();
    // The strip, or null; never makes one.
    static TouchChat* current();
    ~TouchChat() override;

    void onChatMessage(const ChatMessage& m) override;
    void onChatCleared() override;
    void onEnter() override;
    // `markup` is the game's own line (outside text in it already escaped).
    void addSystemLine(const std::string& markup, int rgb);
    void setPrivateEffect(bool on);
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    int getOpenTab() const { return openTab; }
    TextShow* getChatText() const { return chatText; }
    ui::ImageButton* getChatButton() const { return chatButton; }
    bool hasPrivateEffect() const;

    TouchChat(const TouchChat&) = delete;
    TouchChat& operator=(const TouchChat&) = delete;

private:
    TouchChat();
    bool build();
    void append(const ChatMessage& m, int hideTag);
    void trimLines();

    TextShow* chatText = nullptr;
    ui::ImageButton* chatButton = nullptr;
    int openTab = 0;
    // The strip's own reference, held from its making until the store goes.
    bool kept = false;
};

}  // namespace quorvel
