// An editor export tree for the manager and avatar tests, under res://z2u
// of a private resource root: cell resources copied from the fixture
// tests/fixtures/z2u/cell.xml (image set "sparks", five 8 x 8 images of a
// 16 x 16 picture whose top-left quarter is red; sprite "body", animations
// "stand", "walk", "hit" of one frame and "die" of five), and effect and
// avatar object files written by the test.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/SGMessageBoxQueue.h"
#include "support/qv/QVTestRoots.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace z2utest {

// kind "actor", "avatar", "effect" or "scene"; the file is named as the
// manager looks it up (actor.xml, item.xml, effect.xml, scene.xml).
bool installCell(const qvtest::QVTestRoots& roots, const std::string& kind, const std::string& name);
bool writeEffect(const qvtest::QVTestRoots& roots, int id, const std::string& xml);
bool writeAvatar(const qvtest::QVTestRoots& roots, int id, const std::string& xml);

struct FramePos {
    int anim, frame;
    float x, y, z;
    bool hide = false;
};
struct Emitter {
    int effectId;
    int priority = 0;
    std::vector<FramePos> positions = {};
    const char* syncAnim = nullptr;  // left out when null
    bool strangeChild = false;       // a "pos" child of another name
};
struct Part {
    std::string project, object;
};
// body.project empty: no "body" element.
std::string avatarXml(int id, const std::string& name, const Part& body, const std::vector<Part>& parts,
                      const std::vector<Emitter>& emitters);

std::vector<sg2d::SGMessageBoxRecord> takeBoxes();

// A GL test with its own resource root and no message box left over.
class Z2UTreeTest : public sg2dtest::GLTest {
protected:
    void SetUp() override;
    void TearDown() override;
    qvtest::QVTestRoots roots;
};

}  // namespace z2utest
