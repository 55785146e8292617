// The legion dungeon's sacrifice quiz: one question at a time with its four
// answers, the progress through the series, and the seconds left. The world
// passes each question (0x790c) through the opener "UnderCitySacrificeUI",
// which takes the open window or makes one and calls showQuestion:
//
//   quorvel::MenuArgs args;
//   args.reply = quorvel::MenuArgs::holdReply(question.release());
//   quorvel::MenuOpeners::open(stack, "UnderCitySacrificeUI", args);
//
// A tap on an answer ("dati" inside "a" to "d") sends it (0x790d); the
// time running out sends "ERROR"; either locks answering until the verdict
// (0x790e), which shows its mark and effect and, when the series is over or
// the answer was wrong, closes the window after the effect. "close" forfeits
// ("ERROR") and closes; 0xd0a2 closes. One window at a time.
// Main thread only.
#pragma once

#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegoinUnderCitySacrificeRespose;

class UnderCitySacrificeUI : public MenuController,
                             public ui::UECompTouchListener,
                             public NetPackageListener,
                             public ui::NewestWindow<UnderCitySacrificeUI> {
public:
    static constexpr const char* kLayout = "dati/ui_dati.gui.xml";
    static constexpr const char* kEffectFile = "uieffect/uieffect_000003/output/uieffect.xml";
    static constexpr const char* kEffectSprite = "000003";
    static constexpr const char* kTimedOut = "ERROR";
    enum Result { kNone = -1, kCorrectMore = 0, kOver = 1, kCorrectLast = 2 };
    enum EffectAnimation { kCorrectAnimation = 0, kWrongAnimation = 1 };
    // More progress segments than a series could have are not drawn.
    static constexpr int kMostSegments = 100;

    using ui::NewestWindow<UnderCitySacrificeUI>::create;
    ~UnderCitySacrificeUI() override;

    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // Keeps the question (a counted reference) and shows it from the start.
    void showQuestion(LegoinUnderCitySacrificeRespose* question);
    // The effect's first loop has ended.
    void onResultShown(ui::SimpleAnimat* effect);
    void tick(float dt);

    int getSelection() const { return selection; }
    int getResult() const { return result; }
    float getRemainingTime() const { return remainingTime; }
    bool hasAnswered() const { return answered; }
    LegoinUnderCitySacrificeRespose* getQuestion() const { return question; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    friend class ui::InstanceSlot<UnderCitySacrificeUI>;
    UnderCitySacrificeUI();
    void onVerdict(NetPackage* packet);
    void pick(qv_uiedit::UEComponent* component);
    void send(const std::string& answer);
    void showSelection();
    void showResult(bool correct, bool withEffect);
    void setAnswersTouchable(bool touchable);
    void showProgress();
    void showSeconds();

    ui::UESurfaceNode* surface = nullptr;
    int selection = -1;
    int result = kNone;
    float remainingTime = 0;
    ui::UEPCanvas* countdown = nullptr;
    LegoinUnderCitySacrificeRespose* question = nullptr;
    // An answer (or "ERROR") went for the current question.
    bool answered = false;
    ListenerTable listening;
};

}  // namespace quorvel
