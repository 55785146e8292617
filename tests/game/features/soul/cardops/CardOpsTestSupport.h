// The card operations' test bed: the divining window's bed with the
// detail box, sale question, devour window and speed-up popup layouts,
// the upgrade's texts, and the bodies of the card replies.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/soul/CCardMegBox.h"
#include "game/features/soul/CCardRECIBox.h"
#include "game/features/soul/CQuickenUpgradeUI.h"
#include "game/features/soul/CSwallowUI.h"
#include "tests/game/features/soul/bloodsoul/BloodSoulTestSupport.h"

namespace ui {
class ActionListener;
}

namespace cardopstest {

using bloodsoultest::Card;
using nettest::Body;

// The detail box's bar and the devour window's bar.
constexpr int kBarW = 200, kBarH = 12;

struct Detail {
    uint32_t expMax = 100;
    std::string attrName = "Attack +";
    int32_t attrValue = 125;
    int32_t attrValue2 = 0;
    int32_t number = 7;
    std::string attrText = "Free text";
};

Card card(uint64_t id, int16_t slot, uint8_t quality = 2, uint8_t state = 0);
std::string hexId(uint64_t id);
Body detailBody(const Detail& d);
Body pushBody(const Card& c);
Body devourOpenBody(uint64_t target, const std::vector<uint64_t>& candidates, bool upgrade);
Body devouredBody(const std::vector<std::pair<uint64_t, uint32_t>>& gains, uint32_t strength);
Body statusBody(uint32_t seconds, uint8_t remaining, const std::string& text = "Speed up?");
bool contains(const std::vector<std::string>& sent, const std::string& what);
std::vector<std::string> only(const std::vector<std::string>& sent, const std::string& prefix);
// The first text of a box made by the card views.
std::string textIn(ui::UESurfaceNode* surface, const std::string& name);

class CardOpsTest : public bloodsoultest::BloodSoulTest {
protected:
    void SetUp() override;

    // The window built with these cards (pack capacity 12), then a touch
    // on pack slot `slot` and its detail: the detail box.
    quorvel::CCardMegBox* openDetail(const std::vector<Card>& worn, const std::vector<Card>& pack, int slot,
                                     const Detail& d = Detail());
    // The detail box's "but1" and the devour window the reply opens.
    quorvel::CSwallowUI* openDevour(quorvel::CCardMegBox* box, uint64_t target, const std::vector<uint64_t>& candidates,
                                    bool upgrade = true);
    void pressIn(quorvel::MenuController* window, ui::UESurfaceNode* surface, const std::string& name);
    // An answer to a pop-up or a list icon, as its button would give it.
    void answer(ui::ActionListener* listener, const std::string& command, int value = 0,
                ui::UIComponent* source = nullptr);
    quorvel::MenuController* top() { return hudStack()->getCurrentMenu(); }
};

}  // namespace cardopstest
