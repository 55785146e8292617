// The left half of the bag screen: the worn equipment around the role
// preview and, on the second tab, the worn fashion, with the power and
// achievement numbers. It follows the worn-equipment container, opens the
// item popup for a tapped icon and takes a worn item off when it is
// dragged onto the bag.
//
//   quorvel::EquipShow* view = quorvel::EquipShow::create(surface, stack, 2);
//   view->init(user, quorvel::g_userData->getEquipItems());
//   delete view;   // with the bag screen
//
// A plain object owned by the bag screen; it leaves the container and its
// reply types in its destructor. Main thread only.
#pragma once

#include <cstdint>

#include "game/net/NetPackageListener.h"
#include "game/net/PackListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;
class MenuManage;
class Pack;
class Player;
class RoleShow;

class EquipShow : public PackListener, public ui::ActionListener, public NetPackageListener {
public:
    static constexpr int kCells = 12;
    static constexpr int kEquipNodeTag = 1, kFashionNodeTag = 2;
    static constexpr int kPlusTagOffset = 200;
    static constexpr int kPlusLevel = 18;
    static constexpr int kWornDragType = 1;
    static constexpr const char* kPlusAnimation = "uieffect/chongwu/jiahao/jia.xml";
    static constexpr const char* kEquipCommand = "equip";
    static constexpr const char* kFashionCommand = "fashion";

    static EquipShow* create(ui::UESurfaceNode* surface, MenuManage* windowManager, int mode);
    ~EquipShow() override;

    void init(Player* unit, Pack* equipPack);
    void setTab(uint8_t t);
    uint8_t getTab() const { return tab; }
    ItemShow* getEquipCell(int position) const;
    ItemShow* getFashionCell(int position) const;
    sg2d::SGNode* getPlus(int position) const;
    void bindRoleShowToPlayer();
    void onPackChanged(uint8_t op, PropItemDisplay* record, uint8_t kind) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source);
    uint32_t getPower() const { return power; }

    // Equipment and fashion position of cell n (1 to 12); -1 locked.
    static int equipPositionOf(int cell);
    static int fashionPositionOf(int cell);

private:
    EquipShow() = default;
    void addRoleShow(Player* unit);

    MenuManage* windowManager = nullptr;
    Pack* equipPack = nullptr;
    sg2d::SGNode* equipNode = nullptr;
    sg2d::SGNode* fashionNode = nullptr;
    int mode = 2;
    uint8_t tab = 0;
    ui::UESurfaceNode* surface = nullptr;
    // The figure in "roleshow"; a node of the layout, so it goes with it.
    RoleShow* roleShow = nullptr;
    uint32_t power = 0;
};

}  // namespace quorvel
