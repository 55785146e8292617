// A cart on the caravan road: the owner's portrait and name, two lines of
// the server's text, a percentage, a figure, the time the cart still
// travels, and the rob button, offered only while robbing can succeed. It
// asks for the cart's details on opening and stays hidden until they come
// (0x6a08 answered by 0xd081); the rob button sends 0xd083.
//
//   stack->addMenu(quorvel::RunBusinessInfo::create(cart.ownerId, cart.kind), 0);
//
// Opened by the caravan window on the HUD's stack; its "close" or a refused
// detail reply closes it, a refused rob leaves it as it was. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/CaravanMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class RunBusinessInfo : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "paoshang/paoshang1.gui.xml";
    static constexpr const char* kPortraitPattern = "{0%s}{1%d}{2%s}";
    static constexpr const char* kPortraitFolder = "ui_edit/res/big_picture/bui/pro/";

    // Never null: the window is returned whatever its init answers.
    static RunBusinessInfo* create(uint32_t ownerId, int cartKind);
    ~RunBusinessInfo() override;

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    uint32_t getRemainingSeconds() const { return remainingSeconds; }

private:
    RunBusinessInfo(uint32_t ownerId, int cartKind);
    void onDetails(NetPackage* packet);
    void fill();
    void refreshTime();
    void onTick(float dt);

    ui::UESurfaceNode* surface = nullptr;
    uint32_t ownerId;
    int cartKind;
    RunBusinessCartDetails cart;
    // What is left of the cart's seconds, counted down on screen.
    uint32_t remainingSeconds = 0;
    ListenerTable listening;
};

}  // namespace quorvel
