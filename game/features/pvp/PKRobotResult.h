// The end of a hall-of-heroes fight: the outcome picture, both names, their
// points and what each side won or lost, and the title the fight earned.
// "close" and "b4" leave the fight scene (0x434d, sent as the window goes);
// "b5" opens the hall of heroes above it, and the fight is left only when
// this window is later closed by one of the two. The world opens it on the
// server's result:
//
//   quorvel::MenuArgs args;
//   args.reply = result->toArgs();
//   quorvel::MenuOpeners::open(stack, quorvel::PKRobotResult::kName, args);
//
// At most one is known at a time (getInstance); while it is open the bag
// hides the window instead of closing the chain. Main thread only.
#pragma once

#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PKRobotResult : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kName = "PKRobotResult";  // reply: its PKRobotResultResponse
    static constexpr const char* kLayout = "yinlingdian/ui_yilingdian_jiesuan.gui.xml";
    // Text table 1: the won and the lost change.
    static constexpr int kWonText = 17, kLostText = 18;

    // Takes a reference of the result; null without the layout.
    static PKRobotResult* create(PKRobotResultResponse* result);
    static PKRobotResult* getInstance();
    ~PKRobotResult() override;

    void update(float) override {}
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage*) override {}

    ui::UESurfaceNode* getSurface() const { return surface; }
    const PKRobotResultResponse* getResult() const { return response.get(); }

private:
    PKRobotResult();
    using MenuController::init;
    bool init(PKRobotResultResponse* result);
    void drawResult();

    bool leaveOnClose = false;
    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<PKRobotResultResponse> response;
};

}  // namespace quorvel
