// One star's upgrade: its name with level and highest level, description,
// the next level's text and its two amounts, and "b1" to raise it a level
// (0x7a07). It asks for the star's detail when opened (0x7a05) and again
// after every upgrade, so it always shows the server's state; at the
// highest level the button and the cost pictures go. Closed after one or
// more upgrades it asks for the constellation's information once (0x7a03),
// which redraws the constellation screen. A refused detail closes it.
//
// Opened on the HUD's stack by the star panel's "2" or "3". Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/StarMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class StarDetail : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "mingyunzhita/ui_shengjixingxing.gui.xml";
    // The texts for an empty description and for the highest level.
    static constexpr int kNoDescription = 123;
    static constexpr int kHighest = 554;

    static StarDetail* create(int constellation, int starId);
    ~StarDetail() override;

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const StarDetailResponse* getDetail() const { return detail.get(); }
    bool hasUpgraded() const { return upgraded; }

private:
    StarDetail(int constellation, int starId);
    void askDetail();
    void onDetail(NetPackage* packet);
    void onUpgrade(NetPackage* packet);
    void refresh();

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<StarDetailResponse> detail;
    int32_t constellation;
    int32_t starId;
    bool upgraded = false;
    ListenerTable listening;
};

}  // namespace quorvel
