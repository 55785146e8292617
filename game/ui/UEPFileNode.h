// The game's embedded layout node: builds the layout named by its element's
// "fileName" through the decoder and keeps that layout's named controls in a
// map of its own, so several copies of one embedded layout on a screen do
// not collide in the surface's names. The node takes the embedded root's
// size.
//
//   ui::UEPFileNode* slot = surface->findFileNode("slot1");
//   slot->findButton("use")->...;
//   ui::UEPFileNode* owner = ui::findParentFileNode(tappedButton);
//
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/quorvelsoft/uiedit/UEFileNode.h"
#include "game/ui/UEPRGBA.h"

namespace ui {

class UEPButton;
class UEPCanvas;
class UEPImageBox;
class UEPLabel;
class UEPRoot;
class UEPTextBox;
class UEPToggleButton;

class UEPFileNode : public UEPRGBA<qv_uiedit::UEFileNode> {
public:
    UEPFileNode();
    ~UEPFileNode() override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) override;

    // Null when the name is not in the embedded layout or is of another type.
    qv_uiedit::UEComponent* findComponent(const std::string& name);
    UEPCanvas* findCanvas(const std::string& name);
    UEPLabel* findLabel(const std::string& name);
    UEPButton* findButton(const std::string& name);
    UEPRoot* findRoot(const std::string& name);
    UEPToggleButton* findToggleButton(const std::string& name);
    UEPImageBox* findImageBox(const std::string& name);
    UEPTextBox* findTextBox(const std::string& name);

private:
    std::unique_ptr<std::map<std::string, qv_uiedit::UEComponent*>> m_names;
};

// The nearest enclosing embedded layout node of a node (the node itself not
// counted); null when there is none.
UEPFileNode* findParentFileNode(sg2d::SGNode* node);

}  // namespace ui
