// Founding a legion at the legion NPC: the cost the server stated, the
// player's gold, and a name field of at most six characters. The server
// judges the name and the right to found; its refusal shows inside the
// window. On success the new legion becomes the player's own, the legion
// window takes this window's place on the next frame, a notice and a sound
// announce it.
//
//   quorvel::LegionCreate* w = quorvel::LegionCreate::create(npcId, cost, center);
//   if (w != nullptr) stack->addMenu(w, 0);
//
// When it goes, the legion NPC panel (hidden while founding) shows again.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionNotifyCenter;
class TextInputUI;

class LegionCreate : public ui::UECompTouchListener,
                     public NetPackageListener,
                     public MenuController,
                     public qv::IMEListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan4.gui.xml";
    static constexpr uint16_t kNameLimit = 6;
    static constexpr const char* kSound = "LegionCreate";

    // Autoreleased; null without its layout.
    static LegionCreate* create(const UnitId& npcId, uint32_t cost, LegionNotifyCenter* center);
    ~LegionCreate() override;

    bool init() override;
    void close() override { requestClose(); }
    void sendCreate();
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    TextInputUI* getNameInput() const { return nameInput; }
    ui::UEPImageBox* getHint() const { return hintImage; }
    std::string labelText(const char* name) const;

private:
    LegionCreate() = default;
    void buildNameInput();
    void setLabel(const char* name, const std::string& text);
    void onCreated(NetPackage* packet);

    UnitId npcId;
    uint32_t cost = 0;
    LegionNotifyCenter* notifyCenter = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    TextInputUI* nameInput = nullptr;
    ui::UEPImageBox* hintImage = nullptr;
};

}  // namespace quorvel
