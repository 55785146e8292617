// The ten-card summon's result: up to ten face-down cards, five a row from
// the top left, turned over one every half second. A valuable card stops
// the turning and is shown large over a darkened screen until the next
// touch. Once every card is turned a card's touch asks for its detail
// (which the hub opens), "b2" draws ten more at the second cost type and
// the other buttons close the window.
//
//   if (PetCardObtatinTen* open = PetCardObtatinTen::getInstance()) open->refresh(result);
//   else stack->addMenu(PetCardObtatinTen::create(result, tenDrawMode), 0);
//
// The summon window below it makes it, hands it later results and hears
// the replies of its requests; at most one lives at a time. It retains the
// result it shows. Main thread only.
#pragma once

#include <deque>
#include <string>

#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PetCardObtainOne;
class PetCardObtainTenResponse;
struct PetCardBrief;

class PetCardObtatinTen : public MenuController, public ui::UECompTouchListener, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan9.gui.xml";
    static constexpr const char* kHighlightEffect = "uieffect/huanshou/effect_102011/effect.xml";
    static constexpr const char* kHighlightSprite = "102011";
    static constexpr const char* kCardCommand = "card";
    static constexpr float kStepSeconds = 0.5f;
    static constexpr int kColumns = 5;
    static constexpr int kLargeCardTag = 100, kHighlightTag = 101, kDarkTag = 102;
    static constexpr int kDarkZ = 5, kLargeCardZ = 10, kHighlightZ = 100;
    static constexpr uint8_t kDarkAlpha = 150;
    // The summon's first cost type shows only the close button "b3".
    static constexpr int kModeCostOne = 1;

    // Autoreleased; it retains `result`.
    static PetCardObtatinTen* create(PetCardObtainTenResponse* result, int mode);
    static PetCardObtatinTen* getInstance();
    ~PetCardObtatinTen() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    virtual void revealNext(float dt);
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // A new result in the open window: its cards face down again.
    void refresh(PetCardObtainTenResponse* result);

    ui::UESurfaceNode* getSurface() const { return surface; }
    PetCardObtainTenResponse* getResponse() const { return response; }
    int getMode() const { return mode; }
    bool isRevealRunning() const { return revealRunning; }
    int getRevealedCount() const { return revealedCount; }
    size_t getPendingCount() const { return pendingCards.size(); }
    // The card widget of result index i in the grid, or null.
    PetCardObtainOne* getCard(int index);
    // Every card turned and no card waiting.
    bool isDone() const;

private:
    PetCardObtatinTen(PetCardObtainTenResponse* result, int mode);
    void buildGrid();
    void showHighlight(const PetCardBrief& brief);
    void clearHighlight();
    void setTouchable(const char* name, bool on);
    void askInfo();

    int mode = 0;
    bool revealRunning = false;
    std::deque<PetCardObtainOne*> pendingCards;  // children of canvas "1"
    ui::UESurfaceNode* surface = nullptr;
    PetCardObtainTenResponse* response = nullptr;  // one reference
    int revealedCount = 0;
};

}  // namespace quorvel
