// The area server list after an account-service login (the login scene's
// child with tag 7): a column of area tabs and, for the selected area, a
// two-column grid of its servers with state, marks and role summary, a
// button for the area's recommended server and one for the last-login
// server. While visible it asks the account service for the list every 5
// seconds; the login scene redraws it when states change, and 0x1024 does.
// Choosing a server connects to its host and port and sends 0x1048.
//
//   login->addChild(quorvel::SelectServerNewListScene::create(), 7, 7);
//
// Main thread only.
#pragma once

#include <string>

#include "game/core/SelectServerListBase.h"

namespace quorvel {

class SelectServerNewListScene : public SelectServerListBase {
public:
    static constexpr const char* kLayout = "denglu_ui/ui_fuwuqiliebiao.gui.xml";
    static constexpr float kRefreshSeconds = 5.0f;
    static constexpr float kTabSpacing = 100.0f;
    static constexpr float kRowSpacing = 100.0f;
    static constexpr float kColumnSpacing = 280.0f;
    static constexpr int kButtonPictureTag = 7;

    ~SelectServerNewListScene() override;

    static SelectServerNewListScene* create();
    bool init() override;
    void update(float dt) override;

    void drawAreas();
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    const std::string& getRecommendedHost() const { return recommendedHost; }
    int32_t getRecommendedServerId() const { return recommendedServerId; }

private:
    friend class SelectServerListBase;  // makes it (makeScene)
    SelectServerNewListScene() = default;
    std::vector<ServerArea>& listShown() override;
    void redraw() override { drawAreas(); }
    void drawEntries(int area);
    void chooseEntry(int area, int server);
    void connectToChosen();
    // Connects to the server the login record names and sends 0x1048.
    void connectToLoginRecord();

    std::string recommendedHost;
    int32_t recommendedPort = 0;
    int32_t recommendedServerNumber = 0;
    int32_t recommendedServerId = 0;
    int32_t recommendedPicture = 0;
};

}  // namespace quorvel
