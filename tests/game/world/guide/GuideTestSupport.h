// The guide's test bed: the missions' HUD on an 800 x 480 screen with the
// guide switched on in res://system.ini, a global script, the guide's
// pictures and its arrow animation, and guide scripts written by each test
// under res://new_player/.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/game/features/missions/MissionsTestSupport.h"

namespace guidetest {

// The tests quote these texts back: the skip question is looked for under step_over and the note's
// hint under touch_to_end, so a changed text has to change in its test too.
inline const char* kGlobal =
    "[NewPlayerGlobal]\nmissions_check=8001\nmission_check_get=8001\n"
    "[lvup]\n10=lvup_10.ini\n12=lvup_12.ini\n"
    "[Second]\nCover=5,6\n"
    "[Text]\nstep_over=Skip the guide?\ntouch_to_next=Touch to go on\ntouch_to_end=Touch to end\n";

// Each test gets its own files under the resource root, but the guide's exit time is static and
// outlives a test. SetUp therefore puts it back, and TearDown ends a guide that still runs.
class GuideTest : public missionstest::MissionsTest {
protected:
    // Effects go into the pack while it is being built. A derived test that needs more layouts
    // overrides addGuideLayouts, so the arrow and note effects are not lost.
    void addLayouts(qvtest::TestPackWriter& w) override {
        hudtest::addEffect(w, quorvel::NewPlayerHelper::kArrowEffect, quorvel::NewPlayerHelper::kArrowSprite);
        hudtest::addEffect(w, quorvel::NewPlayerHelper::kNoteEffect, quorvel::NewPlayerHelper::kNoteSprite);
        hudtest::addEffect(w, "uieffect/uieffect_000009/output/e.xml", "000009");
        addGuideLayouts(w);
    }
    virtual void addGuideLayouts(qvtest::TestPackWriter&) {}

    // The base runs first because it provides layouts.roots, which the writes below go through.
    void SetUp() override {
        missionstest::MissionsTest::SetUp();
        writeRes("system.ini", "[Switch]\nNewPlayerHelper=true\n");
        writeRes("new_player/new_player.ini", kGlobal);
        qvtest::QVTestRoots& r = *layouts.roots;
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("new_player/rw3.png"), unittest::solidPng(120, 50, 240, 220, 160)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("new_player/close_normal.png"), unittest::solidPng(20, 20, 200, 40, 40)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("new_player/close_select.png"), unittest::solidPng(20, 20, 150, 30, 30)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("new_player/text_frame.png"), unittest::solidPng(40, 40, 30, 40, 90)));
        quorvel::NewPlayerHelper::setExitTime(quorvel::NewPlayerHelper::kDefaultExitTime);
    }
    // The guide is finished while the HUD it stands on still exists, with 0 so that no pending
    // guide starts in its place.
    void TearDown() override {
        if (quorvel::NewPlayerHelper* g = quorvel::NewPlayerHelper::getInstance()) g->finish(0);
        frames(2);
        missionstest::MissionsTest::TearDown();
    }
    // A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
    void writeRes(const std::string& name, const std::string& text) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res(name), text));
    }
    void guideFile(const std::string& name, const std::string& text) { writeRes("new_player/" + name, text); }
    // A named guide from the text, started at step 1.
    quorvel::NewPlayerHelper* run(const std::string& text, const char* name = "t.ini") {
        // Returns null when the guide does not start, and also when it ends while starting, as
        // with the word exit.
        guideFile(name, text);
        return quorvel::NewPlayerHelper::startNamedGuide(name, 1);
    }
    // Copies the pointers without retaining them. A null node or one without children gives an
    // empty list.
    static std::vector<sg2d::SGNode*> childrenOf(sg2d::SGNode* n) {
        std::vector<sg2d::SGNode*> out;
        sg2d::SGArray* a = n != nullptr ? n->getChildren() : nullptr;
        for (unsigned i = 0; a != nullptr && i < a->count(); ++i) out.push_back(static_cast<sg2d::SGNode*>(a->objectAtIndex(i)));
        return out;
    }
    static quorvel::NewPlayerHelper* guide() { return quorvel::NewPlayerHelper::getInstance(); }
    // The overlay's alpha at a point of the guide (window coordinates, y up).
    static int maskAlpha(const quorvel::NewPlayerHelper* g, int x, int y) {
        // Four bytes a pixel with alpha last: on a mask 800 wide, point 10,10 is byte (10 * 800 +
        // 10) * 4 + 3 = 32043. The point is not checked against the mask.
        return g->getMask()[(size_t(y) * size_t(g->maskWidth()) + size_t(x)) * 4 + 3];
    }
};

}  // namespace guidetest
