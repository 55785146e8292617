// The soul skill pack: the soul menu's first page. A row of numbered slots
// shows the owned soul skills (icon and level), then the opened empty
// slots, then the slots still locked; beside them the soul skill set in the
// soul-skill quick slot (icon, name, level, description) or a red hint when
// none is set, its slot marked. A skill slot opens the skill's detail; a
// locked slot asks the server about opening one more and, once the player
// agrees, opens it.
//
// Made by the soul menu (create, then init, which asks for the list) and
// refreshed by every list reply, whoever asked. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SoulSkillMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SkillInfoReponse;
class SoulSkillItem;

class SoulPack : public ui::UIComponent,
                 public ui::ActionListener,
                 public ui::UECompTouchListener,
                 public NetPackageListener {
public:
    static constexpr const char* kLayout = "hunji/ui_huiji.gui.xml";
    static constexpr const char* kOpenCommand = "addok";
    static constexpr const char* kBackCommand = "back";
    // Text table 6: the hint while no soul skill is set.
    static constexpr int kTextNoSoulSkill = 69;
    // The skill detail window, and its result once a skill was set.
    static constexpr int kDetailType = 5;
    static constexpr int kDetailSetSkill = 1;
    // A layout holds far fewer slots; a forged total stops here.
    static constexpr uint32_t kMaxSlots = 1024;

    static SoulPack* create();
    ~SoulPack() override;

    bool init() override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onChildClosed(int childType, int resultCode);

    void markEquippedSkill();
    void onSlotsOpened(uint32_t n);

    const SoulSkillListResponse* getList() const { return list.get(); }
    // Null for a slot the layout lacks.
    SoulSkillItem* getItem(size_t slot) const { return slot < items.size() ? items[slot] : nullptr; }
    size_t getItemCount() const { return items.size(); }
    const SkillInfoReponse* getEquippedInfo() const { return equippedInfo.get(); }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    SoulPack();
    void onList(NetPackage* packet);
    void onEquippedDetail(NetPackage* packet);
    void onSlotAsk(NetPackage* packet);
    void onSlotOpened(NetPackage* packet);
    void rebuildSlots();
    void showEquippedSkill();
    void showEquippedSkillDetails();
    void showHint();
    void openSkillDetail(uint32_t skillId);
    void askOpenSlot();
    void listenForDetail(bool on);

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<SoulSkillListResponse> list;
    std::vector<SoulSkillItem*> items;
    ReplyHolder<SkillInfoReponse> equippedInfo;
    bool detailListened = false;
    ListenerTable listening;
};

}  // namespace quorvel
