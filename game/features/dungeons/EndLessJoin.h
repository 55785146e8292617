// The endless trial's join offer: the offer's first two numbers in labels
// "1" and "2", the third inside the caption of "b2". "b1" answers 0, "b2"
// answers 1 (0x6c61, unanswered); "close" closes without an answer. The
// world opens one per offer (0x6c60), stacked above what is open:
//
//   quorvel::MenuOpeners::open(stack, "EndLessJoin", quorvel::MenuArgs({first, second, third}));
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class EndLessJoin : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "shilian/ui_shilian4.gui.xml";
    // Text table 1 (utility texts): the second button's caption.
    static constexpr int kCaptionText = 247;
    enum Answer : uint8_t { kFirst = 0, kSecond = 1 };

    static EndLessJoin* create(int first, int second, int third);
    ~EndLessJoin() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    EndLessJoin(int first, int second, int third);
    void answer(Answer choice);

    ui::UESurfaceNode* surface = nullptr;
    int first = 0;
    int second = 0;
    int third = 0;
};

}  // namespace quorvel
