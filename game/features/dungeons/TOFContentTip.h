// The tower of fate's tip: the soul seal stone and constellation notices
// the server sent while the player was away (UserData::pendingTips), one
// rich-text line each in label "2", closed by a line of our own. Its "b1"
// opens the frame on the stone page when any tip is a stone's (kind 1),
// else on the constellation page; the tip stays below the frame, which
// closes it when the frame goes.
//
// The game scene opens it (by the name towerwindows::kTip) when
// an ordinary map has finished entering with tips pending, and takes them
// from the store once the window stands, so the same ones never show twice.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TOFContentTip : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "mingyunzhita/ui_tiaozhuan.gui.xml";
    static constexpr int kFontSize = 20;
    // A stone tip's kind, and the closing line's text.
    static constexpr int32_t kStoneTip = 1;
    static constexpr int kClosingText = 521;

    static TOFContentTip* create();
    static TOFContentTip* getInstance();
    ~TOFContentTip() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    int getTargetPage() const { return targetPage; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    TOFContentTip() = default;
    void fillLines();

    ui::UESurfaceNode* surface = nullptr;
    int32_t targetPage = 2;
};

}  // namespace quorvel
