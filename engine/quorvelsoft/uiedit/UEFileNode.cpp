/*
 * Loads a second layout through the same reader and hangs its root under this component. The
 * common attributes are read first and then partly overruled, so the placeholder neither clips,
 * paints a background nor takes touches itself.
 */
#include "engine/quorvelsoft/uiedit/UEFileNode.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UERoot.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv_uiedit {

UEFileNode::UEFileNode() = default;
UEFileNode::~UEFileNode() = default;

sg2d::SGNode* UEFileNode::loadLayout(UIEdit* reader, const std::string& fileName) {
    if (!reader) return nullptr;
    std::string path;
    // The name comes from layout data, so it is joined under the reader's root directory and
    // refused if the join fails.
    if (!qv::safeJoinPath(reader->getRootDirectory() + "/", fileName, path)) {
        sg2d::SGLog("UEFileNode: refused embedded layout name");
        return nullptr;
    }
    qv::XMLNode* doc = qv::XMLNode::loadFromFile(path);
    if (!doc) return nullptr;
    sg2d::SGNode* node = doc->getChildCount() > 0 ? reader->buildTree(doc) : nullptr;
    // The XML tree is freed once the nodes are built.
    delete doc;
    return node;
}

void UEFileNode::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    UEComponent::readAttributes(reader, element);
    setClipChildren(false);
    setTouchEnabled(false);
    setChildrenTouchEnabled(true);
    setBackground(nullptr);
    sg2d::SGNode* node = loadLayout(reader, attrText(element, "fileName"));
    embeddedRoot = dynamic_cast<UERoot*>(node);
    // Without a usable root the placeholder stays empty and keeps the size read from its own
    // element.
    if (!embeddedRoot) return;
    addContentChild(embeddedRoot);
    setSize(static_cast<unsigned int>(embeddedRoot->getWidth()), static_cast<unsigned int>(embeddedRoot->getHeight()));
}

}  // namespace qv_uiedit
