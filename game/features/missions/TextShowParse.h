// A rich-text view of the game's link markup (LinkMarkup.h): the text runs
// are shown in their colours, linked runs report "id=<n>|" to the view's
// link listener, and reward entries are gathered for a separate panel.
//
//   quorvel::TextShowParse* t = quorvel::TextShowParse::create(300, 0, nullptr);
//   t->setText(description, 0xFFFFFF);          // appends, as every TextShow
//   ui::UIComponent* rewards = t->buildRewardPanel(window);  // null: none
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/features/missions/LinkMarkup.h"
#include "game/ui/TextShow.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextShowParse : public TextShow {
public:
    static constexpr const char* kAtlas = "atlas_game/output/game1.xml";
    static constexpr int kMoneyFrame = 14;
    static constexpr int kExperienceFrame = 13;
    static constexpr int kCouponsFrame = 111;
    static constexpr const char* kItemCommand = "tspitem";
    static constexpr const char* kTemplateItemCommand = "ttspitem";

    static TextShowParse* create(int width, int textEffect, const float* effectColour);

    void setText(const std::string& markup, uint32_t defaultColour);
    // Null when no reward was gathered; the gathered rewards are taken.
    ui::UIComponent* buildRewardPanel(ui::ActionListener* listener);
    const std::vector<MarkupRun>& getRewards() const { return rewards; }

private:
    uint32_t defaultColour = 0xFFFFFF;
    std::vector<MarkupRun> rewards;
};

}  // namespace quorvel
