// The chat window's voice part: the hold-to-talk button with its slide-up
// cancel and its length limits, the permission the server gives or refuses,
// sending an uploaded recording as a chat line, and the file names waiting
// for automatic playback. The chat window owns one for its whole life and
// hands it the touches, the frames, new lines and channel changes:
//
//   voice = std::make_unique<quorvel::ChatVoice>(surface, window);
//   voice->offer(channel == team && inTeam);   // from setChannel
//
// Recording, upload and playback go through the voice chain
// (VoiceChain.h). Times are read from a monotonic clock, so a change of the
// wall clock neither ends a recording nor stretches it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/ITouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuController;
class TextShow;
struct ChatMessage;

class ChatVoice : public qv::ITouchListener {
public:
    // An upward slide longer than this arms the cancel.
    static constexpr float kCancelSlide = 50.0f;
    // A stop with this slide never sends (a refused permission).
    static constexpr float kNeverSend = 400.0f;
    static constexpr float kLimitCancelled = 300.0f;
    static constexpr float kPlainStop = 1.0f;
    static constexpr long kShortestSeconds = 2, kLongestSeconds = 1000;

    ChatVoice(ui::UESurfaceNode* surface, MenuController* window);
    // The open chat window's voice part, or null: the voice manager asks it
    // for the window's own auto-play queue.
    static ChatVoice* current();
    // Puts the voice line's bubble under the row's text and makes the row
    // that much taller; false for a line without a playable name.
    static bool attachBubble(TextShow* row, const ChatMessage& m);
    static constexpr float kBubbleIndent = 12, kBubbleGap = 4;
    bool isWindowVisible() const;
    // Stops a running recording unsent, stops playback and forgets the
    // pending files.
    ~ChatVoice() override;

    // Whether voice is offered on the current send channel.
    void offer(bool offered) { setVoiceMode(offered, false); }
    void setVoiceMode(bool shown, bool holding);

    void onTouchBegan(qv::UICompoment* component, const qv::TouchEvent* event) override;
    void onTouchMoved(qv::UICompoment* component, const qv::TouchEvent* event) override;
    void onTouchEnded(qv::UICompoment* component, const qv::TouchEvent* event) override;

    void stopVoiceRecording(float dy);
    void onVoicePermission(bool allowed);
    void doSendVoiceChat(const std::string& file, const std::string& seconds);
    // The countdown, the level meter, the time limit and a released button.
    void update();

    // A new line laid out by the window: queued for automatic playback when
    // the voice settings ask for its channel and it is not the player's own.
    void onNewLine(const ChatMessage& m);
    void addAutoVoice(const std::string& file);
    void removeAutoVoice(const std::string& file);
    std::vector<std::string> getAutoVoiceQueue() const { return autoVoiceQueue; }
    // Empties the queue, stops playback and forgets the pending files.
    void resetPlayback();
    void clearAutoVoice() { autoVoiceQueue.clear(); }

    bool isRecording() const { return recording; }
    bool isShown() const;
    bool isHolding() const { return holding; }

    ChatVoice(const ChatVoice&) = delete;
    ChatVoice& operator=(const ChatVoice&) = delete;

private:
    qv_uiedit::UEComponent* find(const char* name) const;
    long usedSeconds() const;

    ui::UESurfaceNode* surface;
    MenuController* window;
    qv_uiedit::UEComponent* talkButton = nullptr;
    float talkX = 0, talkY = 0, talkWidth = 0, talkHeight = 0;
    bool holding = false;
    bool recording = false;
    float startY = 0;
    double startTime = 0;
    std::vector<std::string> autoVoiceQueue;
};

}  // namespace quorvel
