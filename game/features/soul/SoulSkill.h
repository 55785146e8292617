// The soul skill tree: the soul menu's second page. Every soul skill is a
// node of a grid: its icon, its level over its highest, and a connector to
// the node it requires; above the tree the soul experience as a clipped
// bar and as "current/full". A node opens the soul-skill detail window,
// whose upgrade answer comes back here: the page shows it and fetches the
// tree again, which then refreshes the still open detail.
//
// Made by the soul menu the first time its tab is shown; the menu runs
// init() on every visit, which fetches the tree again. Each tree reply
// rebuilds every node and connector. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SoulSkillMessages.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SoulSkill : public ui::UIComponent, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "hunji/ui_huiji_zhuhun.gui.xml";
    static constexpr int kConnectorZ = -1;

    static SoulSkill* create();
    ~SoulSkill() override;

    bool init() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    uint32_t getSoulExp() const { return tree ? tree->soulExp : 0; }
    // The tap target "x1" of node index; null without a tree, past the
    // nodes, or when no item carries that node's skill.
    qv_uiedit::UEComponent* getTreeItemButton(int index) const;
    const SoulSkillResponse* getTree() const { return tree.get(); }
    ui::UIComponent* getTreeContainer() const { return treeContainer; }
    ui::UESurfaceNode* getSurface() const { return surface; }

    // The whole rebuild from the kept tree (the replies call it).
    void rebuildTree();

private:
    SoulSkill();
    void onTree(NetPackage* packet);
    void onUpgrade(NetPackage* packet);
    void layoutTree();
    void addConnector(int frame, const sg2d::SGPoint& at);
    void showSoulExp();
    void refreshOpenDetail();

    ui::UESurfaceNode* surface = nullptr;
    ui::UIComponent* treeContainer = nullptr;
    ReplyHolder<SoulSkillResponse> tree;
    ListenerTable listening;
};

}  // namespace quorvel
