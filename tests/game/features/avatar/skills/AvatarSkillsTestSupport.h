// The avatar skill windows' and the emblem screens' test bed: the skill
// windows' bed (layouts, icons, atlas) with the emblem screen's and the
// tip's layouts, emblem and tab pictures, the level-up effect, the texts
// they format, and the bodies of the emblem replies.
#pragma once

#include <string>
#include <vector>

#include "game/net/HeraldryData.h"

namespace quorvel {
class HeraldryScreen;
}
#include "tests/game/features/skills/SkillsTestSupport.h"

namespace avatarskillstest {

struct Emblem {
    uint32_t id = 11;
    std::string name = "Fang";
    uint32_t picture = 1;
    uint8_t state = 1;
    uint32_t unlock = 0;
    std::string description = "Bites.";
    uint8_t level = 1;
    uint8_t maxLevel = 5;
    uint32_t value = 120;
    uint32_t duration = 3600;
};

struct Data {
    std::vector<std::pair<uint32_t, uint16_t>> tabs = {{7101, 1}, {7102, 2}};
    uint32_t current = 7101;
    std::string name = "Roar";
    uint16_t icon = 3;
    std::string caption = "Power";
    uint16_t value = 40;
    std::string text = "Grows.";
    uint32_t cooldown = 0;
    std::vector<Emblem> emblems;
};

nettest::Body emblemFields(const Emblem& e);
nettest::Body dataBody(const Data& d);
// The three emblems of the sample: in use, unlocked, locked.
std::vector<Emblem> threeEmblems();
nettest::Body upgradeBody(const Emblem& e, uint32_t cooldown, uint8_t value, const std::string& text, bool avatar,
                          uint32_t total = 3, uint32_t seconds = 7200);

std::string emblemLayout();
std::string tipLayout();
std::string texts(int table, int id);

class AvatarSkillsTest : public skillstest::SkillsTest {
protected:
    void SetUp() override;
};

// The emblem screens' cases run on both classes.
struct Kind {
    bool avatar;
    uint16_t base;  // 0x3320 or 0x7420
};
inline constexpr Kind kKinds[] = {{false, 0x3320}, {true, 0x7420}};

class HeraldryScreenTest : public AvatarSkillsTest {
protected:
    quorvel::HeraldryScreen* instance(const Kind& k);
    // Through the opener, as the skill window and the avatar tree hand it.
    quorvel::HeraldryScreen* open(const Kind& k, const Data& d);
    void deliver(const Kind& k, const Data& d);
    void closeScreen();
    ui::UESurfaceNode* s();
    bool shown(const std::string& name);
    std::string text(const std::string& name);
    void click(const std::string& name);
    // A tap flips a toggle before the click reaches the screen.
    void tapToggle(const std::string& name);
    bool checked(const std::string& name);
    static Data sample(uint32_t cooldown = 0);

    quorvel::HeraldryScreen* screen = nullptr;
};

}  // namespace avatarskillstest
