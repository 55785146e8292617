// The quiz: the server hands out a set of timed questions; the window asks
// the player to confirm (unless the set says to start at once), runs a
// short start countdown, shows the questions one by one with up to four
// answers each, and at the end (or when the player quits) reports the
// right and missed answers and the experience gathered. The server's reply
// to that report is shown as a summary and the window closes.
//
//   quorvel::MenuOpeners::open(hud, "ActivityAnswer", {{1}});
//
// One at a time (getInstance(0)); its totals live in QuizRecord so the
// world can tell a late summary. The window stack's close requests are
// ignored: it ends through its own paths (a refusal, the result, the
// confirmation's Cancel, the first reply's wait running out). Time is the
// engine's clock. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/QuizMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitingListener.h"

namespace quorvel {

class ActivityAnswer : public MenuController,
                       public ui::UECompTouchListener,
                       public NetPackageListener,
                       public ui::ActionListener,
                       public WaitingListener {
public:
    static constexpr const char* kLayout = "dati/ui_dati.gui.xml";
    enum QuizState : int32_t { kIdle = 0, kCountdown = 1, kAnswering = 2 };

    static ActivityAnswer* getInstance(int create);

    ~ActivityAnswer() override;
    bool init() override;
    void update(float dt) override;
    void close() override {}
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onWaitTimeout() override;

    // Answer 0-3 of the current question, -1 for a time-out.
    void onAnswer(int choice);
    void finishQuiz();

    QuizState getState() const { return state; }
    int getQuestionIndex() const { return questionIndex; }
    int getMissedCount() const { return missedCount; }
    int getCountdownImage() const { return countdownImage; }
    int getLastEffect() const { return lastEffect; }
    int getQuestionSecondsLeft() const { return questionSecondsLeft; }
    bool isResultSent() const { return resultSent; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    const ActivityAnswerResponse* getQuestions() const { return response.get(); }

private:
    ActivityAnswer() = default;
    void onQuestions(NetPackage* packet);
    void onResult(NetPackage* packet);
    void startQuiz();
    void setCountdownImage(int image);
    void showQuestion(bool first);
    void showAnswerEffect(int kind);
    void onAnswerEffectEnd(ui::SimpleAnimat* animation);
    void advance();
    void setAnswersOpen(bool open);
    void refreshTotals();
    void end();
    int64_t now() const;

    ui::UESurfaceNode* surface = nullptr;
    qv::UICompoment* countdownPicture = nullptr;
    std::unique_ptr<ActivityAnswerResponse> response;
    int questionIndex = 0;
    int64_t countdownStart = 0;
    int64_t questionStart = 0;
    int questionSecondsLeft = 0;
    int countdownSecondsLeft = 0;
    QuizState state = kIdle;
    int missedCount = 0;
    int countdownImage = -1;
    int lastEffect = -1;
    int evaluated = -1;       // the question last evaluated
    bool answersOpen = false;
    bool effectRunning = false;
    bool advanceNextFrame = false;
    bool started = false;
    bool resultSent = false;
    bool ended = false;
};

}  // namespace quorvel
