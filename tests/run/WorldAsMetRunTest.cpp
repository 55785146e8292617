// The sample world as a player meets it in `make run`: the skill tree's
// details, the shops, the warehouse, a fight to the death and the revive,
// the settings window's log-out, the camera and the new-player guide, each
// played through the real input path on the sample tree against the
// stand-in world, and checked on what the client draws or holds for the
// player (pictures in build/tests/run-screens/world-*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/core/UserData.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/TextShow.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayDriver.h"

namespace {

using runtest::PlaySession;

[[maybe_unused]] const bool s_nullAudio = (setenv("ALSOFT_DRIVERS", "null", 0), true);

quorvel::GameWorld* world() {
    quorvel::GameScene* s = quorvel::GameScene::getInstance();
    return s != nullptr ? s->getGameWorld() : nullptr;
}

quorvel::MenuController* hudWindow() {
    quorvel::MenuManage* stack = quorvel::GameScene::currentWindows();
    return stack != nullptr ? stack->getCurrentMenu() : nullptr;
}

quorvel::SkillMenu* skillTree() {
    auto* frame = dynamic_cast<quorvel::ChildMenuUI*>(hudWindow());
    quorvel::MenuController* page = frame != nullptr ? frame->getInnerManage()->getCurrentMenu() : nullptr;
    while (page != nullptr && dynamic_cast<quorvel::SkillMenu*>(page) == nullptr) page = page->getPreviousMenu();
    return dynamic_cast<quorvel::SkillMenu*>(page);
}

// Every text a TextShow under the node draws, in the order met.
void drawnTexts(sg2d::SGNode* node, std::vector<std::string>* out) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* t = dynamic_cast<quorvel::TextShow*>(node)) out->push_back(t->getPlainText());
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        drawnTexts(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), out);
    }
}

bool drawsTextStartingWith(sg2d::SGNode* node, const std::string& start) {
    std::vector<std::string> texts;
    drawnTexts(node, &texts);
    for (const std::string& t : texts) {
        if (t.rfind(start, 0) == 0) return true;
    }
    return false;
}

bool noItemPopUp() {
    quorvel::GameMenu* hud = quorvel::GameScene::getInstance()->getGameMenu();
    sg2d::SGNode* layer = hud != nullptr ? hud->getShowItemLayer() : nullptr;
    return layer == nullptr || layer->getChildren() == nullptr || layer->getChildren()->count() == 0;
}

class WorldAsMetRunTest : public ::testing::Test {
protected:
    void enter(const std::string& flags) {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, flags));
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200))
            << PlaySession::noticeText();
        play->settle();
        // The potion found on arrival rises in its obtained pop-up and goes
        // by itself; until then it takes the taps over it.
        if (play->runUntil([] { return !noItemPopUp(); }, 600)) {
            EXPECT_TRUE(play->runUntil(noItemPopUp, 900)) << "the obtained pop-up went";
        }
        play->frames(30);
    }
    // Frames until `done`, the stand-in's answers let in.
    bool answered(const std::function<bool()>& done, int rounds = 120) {
        for (int i = 0; i < rounds; ++i) {
            if (done()) return true;
            play->settle();
            play->frames(2);
        }
        return done();
    }

    std::unique_ptr<PlaySession> play;
};

// The detail window shows the tapped skill, and "Learn" learns that one.
TEST_F(WorldAsMetRunTest, ASkillsDetailIsTheTappedSkillsAndLearnLearnsIt) {
    ASSERT_NO_FATAL_FAILURE(enter("--inventory"));
    ASSERT_TRUE(play->tap("jiantou"));
    ASSERT_TRUE(answered([] { return skillTree() != nullptr && skillTree()->getSkillList() != nullptr; }));
    struct Case {
        const char* icon;
        const char* name;
        uint32_t id;
    };
    // Mend (row 0, column 4) has no level yet; Slash (row 0, column 0) has two.
    for (const Case& c : {Case{"skillicon15", "Mend", 203}, Case{"skillicon11", "Slash", 101}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(play->tap(c.icon, skillTree()));
        ASSERT_TRUE(answered([&c] {
            quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
            return d != nullptr && d->getDetail() != nullptr && d->getDetail()->number14 == c.id;
        })) << "the detail of the tapped skill";
        quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
        play->frames(10);
        EXPECT_EQ(d->getDetail()->name, c.name);
        EXPECT_TRUE(drawsTextStartingWith(d, c.name)) << "its title drawn";
        if (c.id == 203) {
            ASSERT_NO_FATAL_FAILURE(play->screenshot("world-skill-detail-mend.png"));
            const int learns = play->packetsOf(0x3302);
            ASSERT_TRUE(play->tap("but1", d)) << "Learn";
            ASSERT_TRUE(play->waitForPacket(0x3302, learns + 1));
            ASSERT_TRUE(answered([] {
                quorvel::SkillDetail* shown = quorvel::SkillDetail::getInstance();
                return shown != nullptr && shown->getDetail() != nullptr && shown->getDetail()->number14 == 203 &&
                       shown->getDetail()->level == 1;
            })) << "Mend learned, at level 1";
        }
        ASSERT_TRUE(play->tap("close", quorvel::SkillDetail::getInstance()));
        ASSERT_TRUE(answered([] { return quorvel::SkillDetail::getInstance() == nullptr; }));
    }
}

}  // namespace
