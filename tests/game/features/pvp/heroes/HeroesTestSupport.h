// The hall of heroes' test bed: the item windows' bed with the frame, the
// three pages, their group panel and rows, the info window and the result
// written into a mounted pack (built once, in HeroesTestSupport.cpp), the
// medals of the game atlas's "youjian" set in magenta, the portraits and
// frames as solid pictures, the texts the windows name, and the wire bodies
// of the hall's replies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/features/pvp/PKRobotChallenge.h"
#include "game/features/pvp/PKRobotDefend.h"
#include "game/features/pvp/PKRobotInfoUI.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/pvp/PKRobotRankingList.h"
#include "game/features/pvp/PKRobotResult.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace heroestest {

using itemstest::Body;

inline constexpr uint32_t kMedal = 0xff00ff;
// The portrait of the own profession and of every robot, and the frames.
inline constexpr uint32_t kPortrait = 0x20c040;
inline constexpr uint32_t kRobotPicture = 0xe08020;

std::string texts(int table, int id);

struct Robot {
    uint32_t id = 1;
    std::string name = "R";
    uint8_t profession = 11;
    uint8_t level = 30;
    uint32_t points = 1000;
    std::string title = "Squire";
    int32_t rank = 5;
    uint32_t sl = 2;
    uint8_t challenged = 0;
    int8_t moved = 0;
    uint32_t minutes = 0;
    uint8_t frame1 = 0, frame2 = 0;
};
std::vector<Robot> robots(int n, int firstRank = 0);

struct Self {
    int32_t rank = 4;
    std::string title = "Knight";
    uint32_t points = 1240;
    uint32_t sl = 7;
};

struct ChallengeBody {
    Self self;
    std::string titleText = "Bronze";
    uint16_t experience = 50, experienceMax = 200;
    uint8_t challenges = 3;
    int32_t countdown = 3725;
    uint8_t chests[3] = {0, 0, 0};
    uint16_t icons[3] = {12, 13, 12};
    std::vector<Robot> list;
    std::string ladderText = "Top";
    Body build() const;
};
// One robot as each list carries it.
void putRobot(Body& b, const Robot& r, bool challenged, bool defence, bool frames);
void putSelf(Body& b, const Self& s);
Body defenceBody(const std::vector<Robot>& records, const Self& self = Self());
Body rankingBody(const std::vector<Robot>& entries, const Self& self = Self());
// The first n bytes of a body.
Body cut(const Body& whole, size_t n);
Body resultBody(uint8_t outcome, int32_t ownChange, int32_t otherChange, const std::string& title);

class HeroesTest : public itemstest::ItemsTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The frame as the HUD's entry opens it, its first request seen and forgotten.
    quorvel::PKRobotManage* openFrame(uint8_t tab = 1);
    // The challenge page with this list.
    quorvel::PKRobotChallenge* challengeWith(const ChallengeBody& body);
    static void press(ui::UECompTouchListener* listener, ui::UESurfaceNode* surface, const std::string& name);
    static void pressIn(ui::UECompTouchListener* listener, qv_uiedit::UEComponent* within, const std::string& name);
    static void answer(ui::ActionListener* listener, const char* command);
    static bool shown(qv_uiedit::UEComponent* c);
    static std::string labelText(sg2d::SGNode* within, const std::string& name);
    static uint32_t labelRgb(sg2d::SGNode* within, const std::string& name);
    // The plain text of the rich-text line under a control.
    static std::string lineUnder(qv_uiedit::UEComponent* host);
    // The info window on top of the HUD's stack, or null.
    quorvel::PKRobotInfoUI* infoWindow();
    // Whatever is open on the HUD's stack closed and gone.
    void closeAll();
    std::string okCommandShown();
    bool told(const std::string& text);
    bool waiting();
};

}  // namespace heroestest
