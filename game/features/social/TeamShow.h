// The HUD team heads: up to three small heads in the team tab of the
// task/team panel, one per team mate other than the player, then one per
// robot mate: profession picture, level, name and a hit-point bar, an
// overlay for an offline mate and a mark for the leader. A touched head
// selects the mate on the map and opens the player action popup, through
// which the leader removes a mate or hands over the leadership.
//
// The panel makes the heads on its own surface through TeamHeads' factory
// and deletes them with itself; there is at most one. A head keeps the role
// or unit id it shows, never a record, and reads the record from the team
// in the store when it is drawn or touched, so a replaced team cannot leave
// a head on a freed record.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/ActionListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/hud/TeamHeads.h"

namespace quorvel {

struct TeamMate;
class BotTeamMate;
class Player;

class TeamShowItem {
public:
    enum Shows : uint8_t { kFree = 0, kMate = 1, kBotMate = 2 };

    TeamShowItem(uint8_t number, ui::UEPCanvas* canvas) : number(number), canvas(canvas) {}
    virtual ~TeamShowItem() = default;

    bool inUse() const;
    void forget() { shows = kFree; }

    uint8_t number;
    ui::UEPCanvas* canvas;  // "nk<number>", borrowed from the surface
    Shows shows = kFree;
    uint32_t roleId = 0;
    std::array<uint8_t, 8> unitId{};
};

class TeamShow : public TeamHeads, public ui::ActionListener {
public:
    static constexpr int kHeads = 3;
    static constexpr float kBarWidth = 96;
    static constexpr int kOfflineTag = 100;
    static constexpr const char* kProfession = "ui_edit/res/big_picture/bui/pro/{0%d}.png";
    static constexpr const char* kOffline = "ui_edit/res/big_picture/bui/pro/36.png";
    static constexpr const char* kLeaderMark = "ui_edit/res/big_picture/bui/zjm18.png";

    // Owned by the caller (the panel); becomes the instance.
    static TeamShow* create(ui::UESurfaceNode* surface);
    static TeamShow* getInstance();
    ~TeamShow() override;

    void setHeadsVisible(bool shown) override;
    void refresh() override;
    void onHeadTouched(int index) override;
    void clearAll();
    // The number (1 to 3) of the head showing this mate or robot mate; with
    // assign, the first free head takes it. 0 when none.
    int findHead(const TeamMate* mate, const BotTeamMate* bot, bool assign);
    void drawMate(const TeamMate& mate, bool assign);
    void drawBotMate(const BotTeamMate& mate, bool assign);
    void openMateMenu(uint32_t roleId, const std::string& name, bool online, uint8_t limited);
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // What the team models tell (through the installed hooks).
    void onMateAdded(const TeamMate& mate);
    // Hit points, mana, online state, level, name or leadership changed.
    void onMateChanged(const TeamMate& mate) { drawMate(mate, false); }
    void onMateRemoved() { refresh(); }
    void onBotMateChanged(const BotTeamMate& mate) { drawBotMate(mate, false); }

    // The player on the map (types 3 and 17) with this role id, or null.
    static Player* findPlayerByRoleId(uint32_t roleId);
    // The bar's width for these hit points (0 for no maximum, at most 96).
    static float barWidth(uint32_t hp, uint32_t maxHp);

    const TeamShowItem& head(int index) const { return *heads[size_t(index)]; }
    uint32_t getLastRoleId() const { return lastRoleId; }
    ui::UESurfaceNode* getSurface() const { return surface; }

    TeamShow(const TeamShow&) = delete;
    TeamShow& operator=(const TeamShow&) = delete;

private:
    explicit TeamShow(ui::UESurfaceNode* surface);
    // Shows head n with its picture children, level, name and bar.
    void paint(int n, int profession, int level, const std::string& name, float bar, bool offline, bool leader);

    ui::UESurfaceNode* surface;
    uint32_t lastRoleId = 0;
    std::vector<std::unique_ptr<TeamShowItem>> heads;
};

}  // namespace quorvel
