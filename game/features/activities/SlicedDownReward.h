// The update reward: what downloading the rest of the game (the optional
// resource parts) gives, in up to six slots with their names, and one of
// two buttons by the server's state: the download (asks to confirm with the
// size left, then leaves for the download scene) or the claim.
//
//   quorvel::MenuOpeners::open(hud, quorvel::MenuOpeners::kUpdateGift);
//
// On the HUD's stack; a claim that goes through closes it and takes the
// strip's "gxyl" icon with it. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RewardMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SlicedDownReward : public MenuController,
                         public NetPackageListener,
                         public ui::UECompTouchListener,
                         public ui::ActionListener {
public:
    static constexpr const char* kLayout = "kuang/ui_gengxinyouli.gui.xml";
    static constexpr const char* kDownloadCommand = "slicedDownload";
    static constexpr const char* kDetailCommand = "RewardDetail";
    static constexpr int kSlots = 6;
    // Table 0: the size left to download; nothing is left.
    static constexpr int kSizeText = 228, kNothingLeftText = 229;

    static SlicedDownReward* create();

    ~SlicedDownReward() override;
    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // The slots "12" ... "62" and names "13" ... "63" the surface has, in that
    // order: a missing one moves the later items up.
    static void collectSlots(ui::UESurfaceNode* surface, std::vector<ui::UEPCanvas*>& slots,
                             std::vector<ui::UEPLabel*>& names);
    // The confirmation's text for that many bytes left (MiB, rounded down).
    static std::string sizeText(uint64_t bytesLeft);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<ui::UEPCanvas*>& getSlots() const { return slots; }
    const std::vector<ui::UEPLabel*>& getNames() const { return names; }
    const SlicedRewardInfo* getInfo() const { return info.get(); }

private:
    SlicedDownReward();
    void onList(NetPackage* packet);
    void onClaimed(NetPackage* packet);
    void showRewardList();
    void askToDownload();

    ui::UESurfaceNode* surface = nullptr;
    std::vector<ui::UEPCanvas*> slots;
    std::vector<ui::UEPLabel*> names;
    ui::UEPButton* downloadButton = nullptr;
    ui::UEPButton* claimButton = nullptr;
    struct Release {
        void operator()(SlicedRewardInfo* r) const;
    };
    std::unique_ptr<SlicedRewardInfo, Release> info;
    ListenerTable listening;
};

}  // namespace quorvel
