// The world boss's HUD panel (scene kind 14): the ranking the server pushes
// during the fight (0x6906), one rich-text row each in scroll pan "test1"
// (or "test2" when the store's panel placement switch is on), and the
// countdown notices (0x6904: seconds and a text whose first "<br/>" parts
// the message from its title), each a new notice on the game scene's
// countdown line. A shorter list rewrites only its first rows; an empty one
// changes nothing. One panel at a time: the HUD root adds sharedInstance()
// each time it is built on a world-boss map (GameMenu's scene panel maker).
//
//   hud->addChild(quorvel::WorldBossInfoUI::sharedInstance());
//
// It sends nothing and takes no taps; its registrations leave with it.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/DungeonEventMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class WorldBossInfoUI : public ui::UIComponent,
                        public NetPackageListener,
                        public ui::UECompTouchListener,
                        public ui::SharedPanel<WorldBossInfoUI> {
public:
    static constexpr const char* kLayout = "fengyinzhijian/ui_sjbossi.gui.xml";
    static constexpr int kFirstRowTag = 100;
    static constexpr int kRowGap = 2;
    // Text table 1 (utility texts): a row, "{0%d}" the first number, "{1%s}"
    // the name, "{2%d}" the second number.
    static constexpr int kRowText = 234;

    // sharedInstance(): null when the layout is missing.
    ~WorldBossInfoUI() override;

    bool init() override;
    void onEnter() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    const std::vector<BossRankRecord>& getRecords() const { return records; }
    qv::UIScrollView* getListView() const { return listView; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    friend class ui::InstanceSlot<WorldBossInfoUI>;
    WorldBossInfoUI();
    void onCountdown(NetPackage* packet);
    void onRanking(NetPackage* packet);
    void updateRows();

    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* listView = nullptr;
    std::vector<BossRankRecord> records;
    ListenerTable listening;
};

}  // namespace quorvel
