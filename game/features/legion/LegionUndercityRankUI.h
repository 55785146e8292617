// The legion dungeon's ranking, opened by the dungeon window with its
// 0xd0a1 reply: one row per ranked player (rank, or a medal for the first
// three; name, class and two numbers), the own row orange, and the own
// place under the list. "close" closes it; it asks nothing itself.
//
//   MenuOpeners::open(stack, "LegionUndercityRankUI", args);  // args.reply: the LegionUndercityRankResponse
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionUndercityRankResponse;

class LegionUndercityRankUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "paihangbang/ui_phb_juntuanzudui.gui.xml";
    static constexpr int kOwnRgb = 0xF09600, kRankRgb = 0xF5F5A0, kTextRgb = 0xFFFFFF;
    // Table 0: the list's caption, and the own place when not ranked.
    static constexpr int kTextCaption = 232, kTextNotRanked = 233;

    // Autoreleased; null without its layout. Keeps a reference to the reply.
    static LegionUndercityRankUI* create(LegionUndercityRankResponse* ranking);
    ~LegionUndercityRankUI() override;

    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getList() const { return list; }
    // The own rank, or -1 when the player is not in the list.
    int64_t getOwnPlace() const { return ownPlace; }

private:
    explicit LegionUndercityRankUI(LegionUndercityRankResponse* ranking);
    bool init() override;
    void fillRows();

    LegionUndercityRankResponse* ranking = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* list = nullptr;
    int64_t ownPlace = -1;
};

}  // namespace quorvel
