// The HUD's task/team panel as the team sees it: the team tab's button and
// the tab itself. The panel registers itself while it exists, so the team
// reaches it without knowing which feature draws it:
//
//   if (quorvel::TeamPanel* p = quorvel::TeamPanel::get()) p->showTeamButton();
//
// Main thread only.
#pragma once

namespace quorvel {

class TeamPanel {
public:
    virtual void showTeamButton() = 0;
    // Also switches the panel back to its task tab.
    virtual void hideTeamButton() = 0;
    virtual void showTeamTab() = 0;
    virtual bool isTeamTabShown() const = 0;

    // The panel on the HUD now, or null.
    static TeamPanel* get();

protected:
    TeamPanel();
    ~TeamPanel();
};

}  // namespace quorvel
