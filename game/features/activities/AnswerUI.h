// The quiz event's heads-up panel on the quiz map: big digits counting down
// to the start and through each question, the question text, a reward
// counter that rolls towards the player's new total while the answer time
// runs, and a row of markers; after each question a result effect on the
// panel, an effect on the right answer's map cell and the reward gained.
// The server asks and decides everything; the panel takes no touches.
//
//   if (quorvel::AnswerUI* panel = quorvel::AnswerUI::sharedInstance()) hud->addChild(panel);
//
// One panel (sharedInstance); the HUD root adds it on a map of the quiz kind,
// and leaving the scene forgets it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class QuizQuestion;

class AnswerUI : public ui::UIComponent,
                 public NetPackageListener,
                 public ui::UECompTouchListener,
                 public ui::ActionListener,
                 public ui::SharedPanel<AnswerUI> {
public:
    static constexpr const char* kLayout = "dati/ui_datihuodong.gui.xml";
    static constexpr const char* kCountdownFont = "num/3.png";
    static constexpr const char* kRewardFont = "num/4.png";
    static constexpr int kDigitW = 16, kDigitH = 19;
    static constexpr int kCountdownTag = 1002, kRewardTag = 1001;
    static constexpr int kPopUpId = 11;
    static constexpr int kStartText = 329;
    static constexpr float kTickSeconds = 0.1f;
    static constexpr const char* kRightFile = "uieffect/right/output/right.xml";
    static constexpr const char* kRightSprite = "right";
    static constexpr const char* kResultFile = "uieffect/uieffect_000003/output/uieffect.xml";
    static constexpr const char* kResultSprite = "000003";
    static constexpr float kEffectFrameSeconds = 0.035f;
    static constexpr int kCell = 32;
    static constexpr int kValueKind = 4;

    // sharedInstance(): null when the layout is missing.
    ~AnswerUI() override;

    bool init() override;
    void onExit() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string&, qv_uiedit::UEComponent*) override {}
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onTick(float dt);

    // The markers a state shows (0 to 2; 3 and more change nothing).
    void showMarkers(uint8_t state);

    ui::UESurfaceNode* getSurface() const { return surface; }
    float getStartTime() const { return startTime; }
    float getAnswerTime() const { return answerTime; }
    float getTotalTime() const { return totalTime; }
    int64_t getShownReward() const { return shownReward; }
    uint32_t getRewardTarget() const { return rewardTarget; }
    const std::string& getQuestionText() const { return questionText; }
    bool isTicking() const { return ticking; }
    static int getStepEarly();
    static int getStepMiddle();
    static int getStepLate();

private:
    friend class ui::InstanceSlot<AnswerUI>;
    AnswerUI();
    void onStart(NetPackage* packet);
    void onQuestion(NetPackage* packet);
    void onResult(NetPackage* packet);
    void onKickOut(NetPackage* packet);
    void setTextLine(const std::string& text);
    void showPopUp(const char* okCommand, const std::string& text, int seconds);
    void startTicking();
    void stopTicking();
    void showDigits(ui::UEPLabel* label, int tag, const char* font, int64_t value);
    void markRightCell(int cellX, int cellY);
    void playResultEffect(uint8_t kind);
    void computeSteps();

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPLabel* countdownLabel = nullptr;
    ui::UEPLabel* rewardLabel = nullptr;
    ui::UEPCanvas* textCanvas = nullptr;
    float startTime = 0;
    float answerTime = 0;
    float totalTime = 0;
    int64_t shownReward = 0;
    int64_t rewardDelta = 0;
    uint32_t rewardTarget = 0;
    std::string questionText;
    bool ticking = false;
    ListenerTable listening;
};

}  // namespace quorvel
