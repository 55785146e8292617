// The end of a battlefield (0x5c04) over the HUD: the outcome's effect
// plays once over the hidden board, then the board shows the outcome's
// picture and both sides' tables (name, profession, five counters, the
// signed reward change), the MVP mark on the winners' first row and the
// own row in cyan with its mark. "close" and "b4" ask to leave (0x5c0f);
// the window goes with the battlefield map. One window is kept, as the
// battlefield panel is:
//
//   BattlefieldResult* result = BattlefieldResult::sharedInstance();
//   BattlefieldResult::purgeInstance();
//
// Main thread only.
#pragma once

#include <string>

#include "game/net/BattlefieldMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class BattlefieldResult : public ui::UIComponent,
                          public ui::UECompTouchListener,
                          public NetPackageListener,
                          public ui::SharedPanel<BattlefieldResult, ui::PanelHold::kBySlot> {
public:
    static constexpr const char* kLayout = "zhanchang/ui_zhanchang_jieshu.gui.xml";
    static constexpr int kBoardTag = 12, kEffectTag = 100;
    static constexpr int kFirstRowTag = 300, kSecondRowTag = 400;

    ~BattlefieldResult() override;

    bool init() override;
    void showResult(const BattlefieldResultResponse& response);
    void onEffectEnd(ui::SimpleAnimat* effect);
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getFirstList() const { return firstList; }
    qv::UIScrollView* getSecondList() const { return secondList; }

private:
    friend class ui::InstanceSlot<BattlefieldResult>;
    BattlefieldResult();
    void playEffect(uint8_t result);
    void fillSide(const std::vector<BattlefieldResultResponse::BattlefieldResultRow>& side, qv::UIScrollView* list,
                  int firstTag, bool mvpFirst);
    qv_uiedit::UEComponent* addFighterRow(const BattlefieldResultResponse::BattlefieldResultRow& row, int tag,
                                          bool isMvp);

    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* firstList = nullptr;
    qv::UIScrollView* secondList = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
