// The gem conversion window: a bag gem, the material it needs, the targets
// the server offers (through the conversion picker), the quantity and the
// gold it costs; "hc" sends the conversion and the window refreshes from a
// new query. The item popup's "convert" opens it for a bag gem:
//
//   quorvel::ItemChange* w = quorvel::ItemChange::create(bagGem);  // asks 0x5f18
//   hudStack->addMenu(w, 0);
//
// Life rules: one window at a time (getInstance); the window keeps the gem's
// template id, not the record; it owns the last info reply and closes its
// picker before that reply goes. Replies are registered in the constructor
// and removed in the destructor. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/features/items/ItemDetail.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"

namespace ui {
class UESurfaceNode;
}

namespace quorvel {

class GemChangeInfoResponse;
class PropItemDisplay;

// What the conversion and exchange windows share: their gem slots and
// count labels, and the small rules of their quantity.
namespace gemwindow {
// The canvas loses its children and shows the gem; the canvas's tag
// becomes the gem's template id.
void showGem(ui::UESurfaceNode* surface, const std::string& canvas, uint16_t iconId, int64_t count, uint8_t quality,
             uint32_t templateId);
void setLabel(ui::UESurfaceNode* surface, const std::string& name, const std::string& text, bool red);
// The popup of the gem named by the canvas's tag, on the stack.
void openGemPopup(ui::UESurfaceNode* surface, const std::string& canvas, MenuManage* stack);
// A count at least 1 and within int.
int clampQuantity(int64_t m);
}  // namespace gemwindow

class ItemChange : public MenuController,
                   public NetPackageListener,
                   public UINumInputListener,
                   public ui::ActionListener,
                   public ui::UECompTouchListener,
                   public GemTargetTaker {
public:
    static constexpr const char* kLayout = "hecheng/ui_bianhuan.gui.xml";
    static constexpr const char* kEmptyTarget = "uieffect/chongwu/jiahao/jia.xml";
    static constexpr int kFeedbackEffect = 15;
    static constexpr int kTextTable = 0;
    static constexpr int kNoTarget = 1112, kNoSource = 1114, kNoTargets = 1115;

    static ItemChange* create(const PropItemDisplay* sourceItem);
    static ItemChange* getInstance();
    ~ItemChange() override;

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}
    void selectTarget(int index, int resetQuantity) override;

    // The most units the counts allow: the source, the chosen target and,
    // unless waived, the material; at least 1.
    int maxQuantity() const;
    int getQuantity() const { return quantity; }
    int getSelected() const { return selected; }
    const GemChangeInfoResponse* getInfo() const { return info; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    explicit ItemChange(uint32_t sourceTemplateId);
    void query(uint32_t templateId);
    void onInfo(NetPackage* packet);
    void onChanged(NetPackage* packet);
    bool buildScreen();
    void showGems();
    void showTarget();
    void closePicker();
    bool materialShort() const;

    ui::UESurfaceNode* surface = nullptr;
    uint32_t sourceTemplateId = 0;  // the bag gem's, taken when the window opens
    int quantity = 1;
    GemChangeInfoResponse* info = nullptr;  // owned
    int selected = -1;
};

}  // namespace quorvel
