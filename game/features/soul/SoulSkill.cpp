/*
 * Fetches the soul skill tree and draws it as node copies with connectors in a scroll view, along
 * with the experience bar. init sends the query, onTree replaces the stored tree, and rebuildTree
 * draws it anew and refreshes a detail window standing above the frame. A successful upgrade goes
 * back to init, so changes are drawn from a fresh tree rather than patched in. Taps carry a node's
 * index in tree->nodes, while the container's children are found by skill id.
 */
#include "game/features/soul/SoulSkill.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/soul/SoulMenu.h"
#include "game/features/soul/SoulSkillTreeItem.h"
#include "game/features/soul/SoulSupport.h"
#include "game/features/soul/SoulTreeLayout.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::soul::kTreeReply, msg::soul::kUpgradeReply};
constexpr int kConnectorStyle = 10;  // IMAGE_STYLE_BACK_4_CENTER
constexpr int kConnectorMode = 8;

}  // namespace

SoulSkill* SoulSkill::create() {
    auto* page = new SoulSkill();
    page->autorelease();
    return page;
}

SoulSkill::SoulSkill() : listening(this, kListened) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SoulSkill");
    if (surface == nullptr) return;
    ui::passTouchesThrough(surface);
    if (qv_uiedit::UEComponent* bar = surface->findComponent("hjexp1")) {
        bar->setClipChildren(true);
        // The full width, kept before the bar is ever shortened.
        bar->setTag(int(bar->getContentSize().width));
    }
}

SoulSkill::~SoulSkill() = default;

bool SoulSkill::init() {
    SendHandler::sendSkill3380();
    notice::startWaiting();
    return true;
}

void SoulSkill::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::soul::kTreeReply: onTree(packet); break;
        case msg::soul::kUpgradeReply: onUpgrade(packet); break;
        default: break;
    }
}

void SoulSkill::onUpgrade(NetPackage* packet) {
    // The wait must end before init() below, which starts one of its own; stopped later, it would
    // end the new one.
    notice::stopWaiting();
    const std::string said = Response::readServerMessage(packet);
    if (packet->getFlag() != 0) {
        notice::redServer(said);
        return;
    }
    notice::greenServer(said);
    init();
}

void SoulSkill::onTree(NetPackage* packet) {
    ReplyHolder<SoulSkillResponse> next = ui::waitedAnswer<SoulSkillResponse>(
        packet, SoulSkillResponse::kTypeField, "SoulSkill", "a damaged soul skill tree, the tree stays as it was");
    if (!next) return;
    tree = std::move(next);
    rebuildTree();
}

void SoulSkill::rebuildTree() {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "nk");
    if (view == nullptr || !tree) return;
    // The container is made anew for each tree, so old copies and connectors go with it and none
    // has to be matched to a new node.
    if (treeContainer != nullptr) view->removeContent(treeContainer, true);
    const sg2d::SGSize size = view->getContentSize();
    treeContainer = ui::UIComponent::create(int(size.width), int(size.height));
    treeContainer->setTouchEnabled(false);
    // Comes before addContent and the width test, because layoutTree may change the container's
    // width.
    layoutTree();
    view->addContent(treeContainer);
    if (treeContainer->getContentSize().width <= view->getContentSize().width) view->scrollX = false;
    showSoulExp();
    // Last, when the new tree is stored and drawn.
    refreshOpenDetail();
}

void SoulSkill::layoutTree() {
    const sg2d::SGSize size = treeContainer->getContentSize();
    const soul::TreeLayout at = soul::TreeLayout::of(tree->columnCount, tree->rowCount, size.width, size.height);
    if (at.width != size.width) treeContainer->setContentSize(sg2d::SGSize(at.width, size.height));
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (decoder == nullptr) return;
    const std::vector<SoulSkillTreeNode>& nodes = tree->nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const SoulSkillTreeNode& n = nodes[i];
        auto* copy = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, "1", int(i)));
        // Without the template the loop stops, and nodes already placed stay.
        if (copy == nullptr) {
            sg2d::SGLogWarning("SoulSkill: no node template in %s", kLayout);
            return;
        }
        copy->setVisible(true);
        if (qv_uiedit::UEComponent* tap = copy->findComponent("x1")) {
            tap->setTouchEnabled(true);
            // onComponentClicked gets this index back and looks the node up in tree->nodes.
            tap->setUserTag(int(i));
        }
        SoulSkillTreeItem* item = SoulSkillTreeItem::create(copy, n);
        // getTreeItemButton finds the item by this tag, so it has to be the skill id.
        item->setTag(int(n.skillId));
        item->setPosition(at.centre(n.column, n.row));
        treeContainer->addChild(item);
        for (const SoulSkillTreeNode& p : nodes) {
            // Searches for the node this one depends on and stops at the first match: a node with
            // prerequisiteId 7 is joined to the node whose skillId is 7. When no node has that id,
            // no connector is drawn.
            if (p.skillId != n.prerequisiteId) continue;
            soul::Connector c;
            if (soul::connectorBetween(at, n, p, &c)) addConnector(c.frame, c.position);
            break;
        }
    }
}

void SoulSkill::addConnector(int frame, const sg2d::SGPoint& at) {
    float size[2] = {0, 0};
    // shared() is used unchecked because layoutTree, the one caller, returns early when it is
    // null. The call also fills size, from which the connector takes its own.
    qv::UILayerRect* picture = ui::UEEditDecode::shared()->makeAtlasLayerRect(
        soul::kAtlas, soul::kAtlasSet, frame, kConnectorStyle, kConnectorMode, size);
    ui::UIComponent* connector = ui::UIComponent::create(int(size[0]), int(size[1]));
    connector->setTouchEnabled(false);
    connector->setBackground(picture);
    connector->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    connector->setPosition(at);
    treeContainer->addChild(connector, kConnectorZ);
}

void SoulSkill::showSoulExp() {
    if (surface == nullptr || !tree) return;
    if (qv_uiedit::UEComponent* bar = surface->findComponent("hjexp1")) {
        // No full value: an empty bar rather than a division by zero, and
        // never wider than its frame.
        const float full = float(bar->getTag());
        // Dividing as double keeps the fraction that integers would lose. With a full width of
        // 200, 50 of 80 gives 0.625 and a width of 125, while 90 of 80 stops at 200.
        const double part = tree->soulExpMax == 0 ? 0.0 : double(tree->soulExp) / double(tree->soulExpMax);
        const float width = part >= 1.0 ? full : float(part * full);
        bar->setContentSize(sg2d::SGSize(width, bar->getContentSize().height));
    }
    ui::UESurfaceNode::setLabelText(surface, "hjexp2",
                                    qv::formatPlaceholders("{0%d}/{1%d}", tree->soulExp, tree->soulExpMax));
}

void SoulSkill::refreshOpenDetail() {
    auto* frame = dynamic_cast<SoulMenu*>(getParent());
    MenuManage* stack = frame != nullptr ? frame->getMenuManage() : nullptr;
    // The page's parent is the SoulMenu that showTree adds it to; with no window above that frame
    // there is nothing to refresh.
    if (stack == nullptr || frame->getNextMenu() == nullptr) return;
    MenuController* detail = stack->findMenu(frame);
    const auto refresh = skillDetailHooks().refreshSoulSkill;
    if (detail != nullptr && refresh != nullptr) refresh(detail);
}

void SoulSkill::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    auto* frame = dynamic_cast<SoulMenu*>(getParent());
    if (name != "x1" || component == nullptr || frame == nullptr || !tree) return;
    const int index = component->getUserTag();
    // The index comes from the user tag set in layoutTree and is checked against the tree held
    // now.
    if (index < 0 || size_t(index) >= tree->nodes.size()) return;
    const MenuArgs args({int64_t(tree->nodes[size_t(index)].skillId)});
    if (MenuOpeners::open(frame->getMenuManage(), skillwindows::kSoulSkillDetail, args) == nullptr) {
        sg2d::SGLogWarning("SoulSkill: the detail of node %d cannot be opened", index);
    }
}

// Goes from the index to the skill id, to the item with that tag, and on to the "x1" part of its
// copy. Null until a tree has been drawn, or when the index lies outside its nodes.
qv_uiedit::UEComponent* SoulSkill::getTreeItemButton(int index) const {
    if (treeContainer == nullptr || !tree || index < 0 || size_t(index) >= tree->nodes.size()) return nullptr;
    auto* item = dynamic_cast<SoulSkillTreeItem*>(treeContainer->getChildByTag(int(tree->nodes[size_t(index)].skillId)));
    ui::UEPFileNode* copy = item != nullptr ? item->getFileNode() : nullptr;
    return copy != nullptr ? copy->findComponent("x1") : nullptr;
}

}  // namespace quorvel
