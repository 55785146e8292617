// The top-up window of the regional account edition: product buttons of a
// layout chosen by channel (and, on 1170, 1234 and 1235, by the regional
// label). A tap on a product ("529...", "604...", "090...", "651...",
// "610...", "609...") hands its name and the pay note of the player's
// server to the regional SDK's recharge page; the command "ok" pays the
// last product again.
//
//   stack->addMenu(quorvel::RechargeTaiWan::create(), 0);
//
// Life rules: opened by the top-up routing; stays open after a payment,
// closed by "close". It uses the process-wide regional SDK object and
// leaves it for the screens after it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class Sdk_tw;

class RechargeTaiWan : public MenuController,
                       public ui::UECompTouchListener,
                       public NetPackageListener,
                       public ui::ActionListener {
public:
    static constexpr const char* kAndroidLayout = "chongzhi/ui_chongzhi_android.gui.xml";
    static constexpr const char* kAndroidLayout1 = "chongzhi/ui_chongzhi_android1.gui.xml";
    static constexpr const char* kAndroidLayout2 = "chongzhi/ui_chongzhi_android2.gui.xml";
    static constexpr const char* kAppLayout = "chongzhi/ui_chongzhi_app.gui.xml";
    static constexpr const char* kPlainLayout = "chongzhi/ui_chongzhi.gui.xml";
    static constexpr const char* kPayAgain = "ok";

    // Never null; a channel or label without a layout gives an empty window.
    static RechargeTaiWan* create();
    // The layout of a channel and regional label, or null.
    static const char* layoutFor(int channel, const std::string& label);
    static bool isProduct(const std::string& name);

    ~RechargeTaiWan() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // Registered for no message.
    void onReceived(NetPackage*) override {}
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::string& getProduct() const { return product; }

private:
    RechargeTaiWan();
    void pay();

    Sdk_tw* sdk = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    uint16_t channel = 0;
    std::string product;
};

}  // namespace quorvel
