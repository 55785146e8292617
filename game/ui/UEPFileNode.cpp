/*
 * Builds an embedded layout while the node's own attributes are read, and later answers lookups by
 * name from the map filled during that build. The typed finders go through findComponent and a
 * dynamic_cast, so an unknown name and a control of another type both give null. The map holds
 * plain pointers and does not own the controls.
 */
#include "game/ui/UEPFileNode.h"

#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPReport.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPTextBox.h"
#include "game/ui/UEPToggleButton.h"

namespace ui {

UEPFileNode::UEPFileNode() = default;
UEPFileNode::~UEPFileNode() = default;

void UEPFileNode::readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) {
    // The plain node would build the layout itself and name its controls in
    // the surface; only the common attributes are taken from it.
    qv_uiedit::UEComponent::readAttributes(reader, element);
    setClipChildren(false);
    setChildrenTouchEnabled(true);
    setBackground(nullptr);
    setTouchEnabled(false);
    // The map must exist before the load below, which writes the embedded layout's names into it.
    // Reading again drops the names of the earlier build.
    m_names = std::make_unique<std::map<std::string, qv_uiedit::UEComponent*>>();
    auto* decoder = dynamic_cast<UEEditDecode*>(reader);
    // With another kind of reader the node stays without content: the map is empty, so lookups
    // give null.
    if (!decoder) return;
    UEPRoot* root = decoder->loadLayoutInto(m_names.get(), qv_uiedit::attrText(element, "fileName"));
    if (!root) return;
    embeddedRoot = root;
    addContentChild(root);
    // The embedded root decides the size, so this has to follow the load and replaces a size set
    // earlier.
    setSize(static_cast<unsigned int>(root->getWidth()), static_cast<unsigned int>(root->getHeight()));
}

void UEPFileNode::onTouchEnded(const qv::TouchEvent* event) {
    qv_uiedit::UEFileNode::onTouchEnded(event);
    UEPReport::click(this);
}

qv_uiedit::UEComponent* UEPFileNode::findComponent(const std::string& name) {
    // The map is made in readAttributes; a node that has not read its element yet finds nothing.
    if (!m_names) return nullptr;
    auto it = m_names->find(name);
    return it == m_names->end() ? nullptr : it->second;
}

UEPCanvas* UEPFileNode::findCanvas(const std::string& name) { return dynamic_cast<UEPCanvas*>(findComponent(name)); }
UEPLabel* UEPFileNode::findLabel(const std::string& name) { return dynamic_cast<UEPLabel*>(findComponent(name)); }
UEPButton* UEPFileNode::findButton(const std::string& name) { return dynamic_cast<UEPButton*>(findComponent(name)); }
UEPRoot* UEPFileNode::findRoot(const std::string& name) { return dynamic_cast<UEPRoot*>(findComponent(name)); }
UEPToggleButton* UEPFileNode::findToggleButton(const std::string& name) {
    return dynamic_cast<UEPToggleButton*>(findComponent(name));
}
UEPImageBox* UEPFileNode::findImageBox(const std::string& name) {
    return dynamic_cast<UEPImageBox*>(findComponent(name));
}
UEPTextBox* UEPFileNode::findTextBox(const std::string& name) {
    return dynamic_cast<UEPTextBox*>(findComponent(name));
}

UEPFileNode* findParentFileNode(sg2d::SGNode* node) {
    // The walk starts at the parent, so calls can be chained outward: for a button in file node B,
    // itself inside file node A, the first call gives B, and a call with B gives A.
    for (sg2d::SGNode* n = node ? node->getParent() : nullptr; n; n = n->getParent()) {
        if (auto* fileNode = dynamic_cast<UEPFileNode*>(n)) return fileNode;
    }
    return nullptr;
}

}  // namespace ui
