// The dungeon drop list: what a dungeon can give, two pages chosen by the
// toggles "num1" and "num2": the items (two to a row, icon and a name in
// its quality's colour) and the skills (icon, two texts, two numbers).
// Tapping an item shows its detail, tapping a skill icon asks the server
// for the skill's. The dungeon window opens it with the drop reply, which
// the list then owns:
//
//   openAbove(quorvel::UndercityQueryUI::create(reply.release()));
//
// Main thread only.
#pragma once

#include <string>

#include "game/net/ResponseDecoding.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class UndercityQueryUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "fuben/ui_dllb.gui.xml";
    static constexpr const char* kSkillPicture = "skillicon/{0%d}.png";

    // Takes over the reply's reference; null (the reply released) when the
    // layout cannot be loaded.
    static UndercityQueryUI* create(UnderCitiesQueryResponse* query);

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void showPage(int page);
    void fillPage(int page);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const UnderCitiesQueryResponse* getQuery() const { return query.get(); }
    qv::UIScrollView* listView() const;

private:
    explicit UndercityQueryUI(UnderCitiesQueryResponse* query);
    bool build();
    void fillDrops(qv::UIScrollView* view);
    void fillSkills(qv::UIScrollView* view);
    void openDrop(int index);
    void openSkill(int index);
    void openAbove(MenuController* window);

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<UnderCitiesQueryResponse> query;
};

}  // namespace quorvel
