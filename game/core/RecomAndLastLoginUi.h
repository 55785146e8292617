// The panel a player sees after logging in through the account service (the
// login scene's child with tag 8): the server entered last time and up to
// two servers the account service recommends, each drawn like a server list
// entry. Touching a server's "fuwuqi" connects to it at once, "button1"
// opens the area server list, "close" goes back. Every 10 seconds it asks
// the account service for the server list; the login scene hands each
// reply's "recom" text to rebuild.
//
//   if (auto* p = quorvel::RecomAndLastLoginUi::create(info.recommendedServers)) login->addChild(p, 8, 8);
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayer.h"
#include "game/core/RecommendedServer.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class RecomAndLastLoginUi : public sg2d::SGLayer, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "denglu_ui/ui_tuijianfu.gui.xml";
    static constexpr float kRefreshSeconds = 10.0f;
    static constexpr size_t kMaxRecommended = 2;

    ~RecomAndLastLoginUi() override;

    // Null while a quick entry runs or when the layout is missing.
    static RecomAndLastLoginUi* create(const std::string& text);
    virtual bool init(const std::string& text);
    using sg2d::SGLayer::init;

    virtual void requestServerList(float dt);
    void onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;

    void rebuild(const std::string& text);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::string& getRecommendedText() const { return recommendedText; }
    const std::vector<std::unique_ptr<RecommendedServer>>& getRecommended() const { return recommended; }
    const RecommendedServer* getLastLogin() const { return lastLogin.get(); }

private:
    RecomAndLastLoginUi() = default;
    void drawSlot(const char* slotName, const RecommendedServer* record);
    void connect(const RecommendedServer& record);

    ui::UESurfaceNode* surface = nullptr;
    std::string recommendedText;
    std::unique_ptr<RecommendedServer> lastLogin;
    std::vector<std::unique_ptr<RecommendedServer>> recommended;
    // The server each open slot's button connects to, by value.
    struct Choice {
        const sg2d::SGNode* button;
        RecommendedServer server;
    };
    std::vector<Choice> choices;
};

}  // namespace quorvel
