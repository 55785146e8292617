// The challenge goal panel on the challenge tab of the HUD's task and team
// panel: one row per goal of the store's list (the dungeon's 0x4377), each
// opening the goal window. The task panel makes it on the first showing of
// its tab through the maker the dungeons feature registers, and keeps it as
// a child; each 0x4377 rebuilds its rows.
//
//   if (quorvel::ChallengeShow* panel = quorvel::ChallengeShow::getInstance()) panel->refresh(true);
//
// The row picture is loaded once and shared by the rows; without it the
// rows have no highlight and the list does not scroll. Main thread only.
#pragma once

#include "engine/quorvelsoft/ui/UIStage.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UiForward.h"

namespace qv {
class IImage;
}

namespace quorvel {

class ChallengeShow : public qv::UIStage, public ui::ActionListener {
public:
    static constexpr const char* kRowImage = "ui_edit/res/big_picture/a54.png";
    static constexpr int kViewHeight = 223;
    // Rows that fit before the list scrolls are counted over this span.
    static constexpr int kScrollSpan = 233;
    static constexpr int kOpenValue = 99;
    static constexpr int kButtonSound = 11;

    // The new current panel, initialised and autoreleased.
    static ChallengeShow* create();
    static ChallengeShow* getInstance();
    ~ChallengeShow() override;

    bool init() override;
    void onExit() override;

    // An action of value 99 opens the goal window.
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    // Rebuilds the rows from the store's list; true first drops the old ones.
    virtual void refresh(bool resetScroll);

    // The goal window on the HUD's stack, with the button sound.
    static void openGoalWindow();

    ui::UIScrollViewExt* getScrollView() const { return scrollView; }
    qv::IImage* getRowImage() const { return rowImage; }
    int getRowCount() const;

    ChallengeShow(const ChallengeShow&) = delete;
    ChallengeShow& operator=(const ChallengeShow&) = delete;

private:
    ChallengeShow() = default;
    int rowHeight() const;

    qv::IImage* rowImage = nullptr;
    ui::UIScrollViewExt* scrollView = nullptr;
};

}  // namespace quorvel
