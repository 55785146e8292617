// The play-through's chapter: Warden Hale's legion entries, the legion
// list and a legion's preview with a join that waits for approval, a
// founding refused for its name then one that succeeds, and the new
// legion's declaration, each from the NPC's dialog.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/graphics/CCD.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/legion/LegionCreate.h"
#include "game/features/legion/LegionDeclaration.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionJoin.h"
#include "game/features/legion/LegionNpcMenu.h"
#include "game/features/legion/LegionTable.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/ui/ComboxTextInputArea.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/UEPLabel.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/SpriteExt1.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;
using quorvel::LegionNpcMenu;

constexpr int kWardenTemplate = 5006;
constexpr int kListRow = 10, kFoundRow = 11, kDeclarationRow = 12;
constexpr int kSilverOath = 101;

sg2d::SGNode* question(int row) {
    LegionNpcMenu* panel = LegionNpcMenu::getCurrent();
    qv_uiedit::UEComponent* r = panel != nullptr ? panel->findRow(row) : nullptr;
    return r != nullptr ? r->findChildByName("question", true) : nullptr;
}

std::string labelOf(quorvel::LegionCreate* w, const char* name) { return w != nullptr ? w->labelText(name) : ""; }

TEST_F(PlayThroughRunTest, TheLegionNpc) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--legion-npc " + std::string(kRoadWorldFlags)));

    // Warden Hale's dialog, then its legion entry: the panel in its place,
    // the list and founding for a player without a legion.
    {
        auto* warden = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(kWardenTemplate));
        ASSERT_NE(warden, nullptr) << "Warden Hale";
        quorvel::GameScene::getInstance()->openNpcMenu(warden);
    }
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Legion affairs") != nullptr;
    })) << "the warden's dialog";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Legion affairs")));
    ASSERT_TRUE(play->runUntil([] { return question(kFoundRow) != nullptr; }, 60)) << "the legion panel";
    still(30);
    shot("legion-npc");

    // The list: page 1 of two, the full legion's members in red, the
    // conditions the player misses in red.
    play->tapAt(PlaySession::viewPointOf(question(kListRow)));
    ASSERT_TRUE(answered([] {
        auto* list = top<quorvel::LegionTable>();
        return list != nullptr && list->getCurrentPage() == 1 && list->findRow(149) != nullptr;
    })) << "the first page of legions";
    still(30);
    shot("legion-list");

    // Silver Oath's preview with its declaration; applying waits for its
    // officers, and its row says so.
    auto* list = top<quorvel::LegionTable>();
    play->tapAt(PlaySession::viewPointOf(list->findRow(kSilverOath)->findChildByName("LegionItem", true)));
    ASSERT_TRUE(answered([list] {
        for (unsigned i = 0; i < list->getChildrenCount(); ++i) {
            auto* p = dynamic_cast<quorvel::LegionJoin*>(static_cast<sg2d::SGNode*>(list->getChildren()->objectAtIndex(i)));
            if (p != nullptr && p->labelText("1") == "Silver Oath") return true;
        }
        return false;
    })) << "the preview";
    quorvel::LegionJoin* preview = nullptr;
    for (unsigned i = 0; i < list->getChildrenCount(); ++i) {
        if (auto* p = dynamic_cast<quorvel::LegionJoin*>(static_cast<sg2d::SGNode*>(list->getChildren()->objectAtIndex(i)))) {
            preview = p;
        }
    }
    ASSERT_TRUE(play->tap("sqjr", preview));
    ASSERT_TRUE(answered([list] {
        auto* state = dynamic_cast<ui::UEPLabel*>(list->findRow(kSilverOath)->findChildByName("9", true));
        return state != nullptr && state->getText() == "Applied";
    })) << "the join waits";
    still(30);
    shot("legion-preview");
    ASSERT_TRUE(play->tap("close", preview));
    ASSERT_TRUE(play->runUntil([list] {
        for (unsigned i = 0; i < list->getChildrenCount(); ++i) {
            if (dynamic_cast<quorvel::LegionJoin*>(static_cast<sg2d::SGNode*>(list->getChildren()->objectAtIndex(i)))) {
                return false;
            }
        }
        return true;
    }, 60)) << "the preview closed";
    ASSERT_TRUE(play->tap("close", list));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::LegionTable>() == nullptr; }, 60)) << "the list closed";

    // Founding: the name "Taken" is refused inside the window.
    play->tapAt(PlaySession::viewPointOf(question(kFoundRow)));
    ASSERT_TRUE(answered([] { return top<quorvel::LegionCreate>() != nullptr; })) << "the founding window";
    auto* founding = top<quorvel::LegionCreate>();
    play->tapAt(PlaySession::viewPointOf(founding->getNameInput()));
    ASSERT_TRUE(play->type("Taken"));
    ASSERT_TRUE(play->tap("qd", founding));
    ASSERT_TRUE(answered([founding] { return labelOf(founding, "tishi") == "That name is taken."; })) << "refused";
    still(30);
    shot("legion-found");

    // Another name founds the legion: its window replaces the founding
    // window, and the panel offers the declaration to its commander.
    play->tapAt(PlaySession::viewPointOf(founding->getNameInput()));
    founding->getNameInput()->setText("");
    ASSERT_TRUE(play->type("Ashford"));
    ASSERT_TRUE(play->tap("qd", founding));
    ASSERT_TRUE(answered([] { return top<quorvel::LegionGetInfo>() != nullptr && question(kDeclarationRow) != nullptr; }))
        << "the legion founded";
    ASSERT_TRUE(play->tap("close", top<quorvel::LegionGetInfo>()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::LegionGetInfo>() == nullptr; }, 60)) << "its window closed";
    ASSERT_TRUE(play->runUntil([] { return LegionNpcMenu::getCurrent()->isVisible(); }, 60)) << "the panel again";

    // The declaration, the commander's to change.
    play->tapAt(PlaySession::viewPointOf(question(kDeclarationRow)));
    ASSERT_TRUE(answered([] {
        auto* d = top<quorvel::LegionDeclaration>();
        return d != nullptr && !d->getTextArea()->getText().empty();
    })) << "the declaration";
    still(30);
    shot("legion-declaration");
    {
        // The window's dim layer reaches its outermost pixels: each edge as
        // dim as the world a few pixels inside it.
        const Picture frame = play->readFrame();
        const int w = frame.width, h = frame.height;
        const int spots[][4] = {{0, h / 2, 4, h / 2}, {w - 1, h / 2, w - 5, h / 2}, {w / 2, 0, w / 2, 4},
                                {w / 8, h - 1, w / 8, h - 5}};
        for (const auto& s : spots) {
            EXPECT_LE(lumaAt(frame, s[0], s[1]), lumaAt(frame, s[2], s[3]) + 16)
                << "the edge at " << s[0] << "," << s[1] << " is left undimmed";
        }
    }
    // Saved as it stands: the stand-in keeps what is sent, and the window
    // says so in the success green.
    ASSERT_TRUE(play->tap("qd", top<quorvel::LegionDeclaration>()));
    ASSERT_TRUE(answered([] { return PlaySession::noticeText() == "The declaration was saved."; }))
        << "told: " << PlaySession::noticeText();
    EXPECT_EQ(PlaySession::noticeRgb(), 0x00FF00) << "a saved declaration is a success";
    ASSERT_TRUE(play->tap("close", top<quorvel::LegionDeclaration>()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::LegionDeclaration>() == nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", LegionNpcMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return LegionNpcMenu::getCurrent() == nullptr; }, 60)) << "the panel went";
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr && hudWindow() == nullptr; }, 60))
        << "the dialog closed";
    still(30);
}

constexpr int kYsoldeTemplate = 5009;  // Matron Ysolde

// A view point on a unit's figure: `down` of the way from the top of its
// picture's first frame to its feet, on its axis.
sg2d::SGPoint figurePoint(quorvel::Unit* u, float down) {
    const qv::CCD& b = u->getPicture()->getBoundsRecord();
    const sg2d::SGPoint local(0, b.y1 + (0 - b.y1) * down);
    const sg2d::SGPoint w = u->getPicture()->convertToWorldSpace(local);
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
    return sg2d::SGPoint((w.x - o.x) / (e.x - o.x), (w.y - o.y) / (e.y - o.y));
}

TEST_F(PlayThroughRunTest, WardenHaleBehindMatronYsoldeIsSelectedByATapOnHim) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--legion-npc --marriage " + std::string(kRoadWorldFlags)));
    quorvel::Unit* warden = world()->findNearestByTemplate(kWardenTemplate);
    quorvel::Unit* matron = world()->findNearestByTemplate(kYsoldeTemplate);
    ASSERT_TRUE(warden && matron);
    ASSERT_TRUE(play->runUntil([&] {
        return warden->getPicture() != nullptr && warden->getPicture()->getCellSprite() != nullptr &&
               matron->getPicture() != nullptr && matron->getPicture()->getCellSprite() != nullptr;
    })) << "both figures drawn";
    ASSERT_LT(warden->getPositionY(), matron->getPositionY()) << "the warden stands behind";
    // His chest, inside her wider touch box; then her head, over his legs.
    struct Tap {
        quorvel::Unit* on;
        float down;
    } taps[] = {{warden, 0.5f}, {matron, 0.1f}, {warden, 0.3f}};
    for (const Tap& t : taps) {
        play->tapAt(figurePoint(t.on, t.down));
        play->frames(2);
        EXPECT_EQ(world()->getUser()->getTarget(), t.on) << (t.on == warden ? "the warden" : "the matron") << " at "
                                                         << t.down;
    }
}

}  // namespace
