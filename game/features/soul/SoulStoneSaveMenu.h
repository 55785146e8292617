// The question before a refresh result replaces a soul stone's attributes:
// the current and the refreshed lines side by side, how many change, and
// "b1" (save: sends the request and closes at once; the detail window
// below hears the answer) or "b2" (keep). Opened by the detail window's
// "hc" with its kept detail, which is read only while building. Main
// thread only.
#pragma once

#include <array>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SoulStoneAttr;
class SoulStoneDetailResponse;

class SoulStoneSaveMenu : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "hunji/ui_shuaxinqueren.gui.xml";
    // Text table 0 entry 998: how many attributes change.
    static constexpr int kTextChanges = 998;

    static SoulStoneSaveMenu* create(const SoulStoneDetailResponse* detail);

    bool init() override;
    void showAttribute(const SoulStoneAttr& attr, int column);
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void close() override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    int getNewCount() const { return newCount; }

private:
    explicit SoulStoneSaveMenu(const SoulStoneDetailResponse* detail) : detail(detail) {}

    ui::UESurfaceNode* surface = nullptr;
    int newCount = 0;
    std::array<ui::UEPCanvas*, 3> oldFrames = {nullptr, nullptr, nullptr};
    std::array<ui::UEPCanvas*, 3> newFrames = {nullptr, nullptr, nullptr};
    const SoulStoneDetailResponse* detail = nullptr;
};

}  // namespace quorvel
