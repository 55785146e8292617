// The one-column server list after a socket login (the login scene's child
// with tag 7): one entry per area of socketServerList, its first server
// standing for the area, with state, mark and the last-login picture.
// Choosing an entry sends 0x1006, or asks for the roles at once when the
// server's ticket is still held. State pushes 0x1024 redraw the list.
//
// Main thread only.
#pragma once

#include "game/core/SelectServerListBase.h"

namespace quorvel {

class SelectServerListScene : public SelectServerListBase {
public:
    static constexpr const char* kLayout = "denglu_ui/ui_fuwuqixuanze.gui.xml";
    static constexpr float kEntryHeight = 75.0f;

    static SelectServerListScene* create();
    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void drawList();

private:
    friend class SelectServerListBase;  // makes it (makeScene)
    SelectServerListScene() = default;
    std::vector<ServerArea>& listShown() override;
    void redraw() override { drawList(); }
    void chooseEntry(int area);
    void connectToChosen();
};

}  // namespace quorvel
