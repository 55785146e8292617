/*
 * Builds the export tree that the manager and avatar tests read, and clears up shared state around
 * each test. The writers make the folder first and then the file, and answer false as soon as one
 * step fails, so callers can assert on them. Avatar documents are put together as text, with
 * optional elements left out according to the data given. The fixture empties the message box
 * queue on both sides of a test, which lets tests count boxes exactly.
 */
#include "tests/engine/quorvelsoft/z2u/Z2UTestTree.h"

#include <sys/stat.h>

#include "engine/base/SGAutoreleasePool.h"
#include "support/qv/QVTestTempDir.h"

namespace z2utest {

namespace {

// Makes each prefix of the path in turn: "/a/b" gives "/a", then "/a/b". Starting at 1 skips the
// empty prefix before a leading slash. Parts that already exist are passed over, so several
// objects can share a folder.
bool makeDirs(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string part = path.substr(0, i);
            struct stat st {};
            if (stat(part.c_str(), &st) != 0 && mkdir(part.c_str(), 0700) != 0) return false;
        }
    }
    return true;
}

bool copyFixture(const std::string& name, const std::string& to) {
    std::string bytes;
    return qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/z2u/" + name, bytes) &&
           qvtest::QVTestTempDir::writeFile(to, bytes);
}

// Kind "teffect" and id 7 give objects/teffect.obj/7.xml. Tests write the same id twice to replace
// a file.
bool writeObject(const qvtest::QVTestRoots& roots, const std::string& kind, int id, const std::string& xml) {
    const std::string dir = roots.res("z2u/project.z2u.save/objects/" + kind + ".obj");
    return makeDirs(dir) && qvtest::QVTestTempDir::writeFile(dir + "/" + std::to_string(id) + ".xml", xml);
}

}  // namespace

bool installCell(const qvtest::QVTestRoots& roots, const std::string& kind, const std::string& name) {
    // Avatar resources are stored as item.xml; the other kinds use their own name. The picture
    // lies beside the XML and keeps its name.
    const std::string file = kind == "avatar" ? "item" : kind;
    const std::string dir = roots.res("z2u/" + kind + "/" + name + "/output");
    return makeDirs(dir) && copyFixture("cell.xml", dir + "/" + file + ".xml") &&
           copyFixture("sparks.png", dir + "/sparks.png");
}

bool writeEffect(const qvtest::QVTestRoots& roots, int id, const std::string& xml) {
    return writeObject(roots, "teffect", id, xml);
}

bool writeAvatar(const qvtest::QVTestRoots& roots, int id, const std::string& xml) {
    return writeObject(roots, "tavatar", id, xml);
}

// Strings go in unescaped, so names must not hold markup characters. The parts become children of
// the body and are dropped with it when body.project is empty.
std::string avatarXml(int id, const std::string& name, const Part& body, const std::vector<Part>& parts,
                      const std::vector<Emitter>& emitters) {
    auto part = [](const char* tag, const Part& p, const std::string& inner) {
        return std::string("<") + tag + "><cpj__project__name>" + p.project + "</cpj__project__name><cpj__object__id>" +
               p.object + "</cpj__object__id><x>1</x><y>2</y><z>3</z>" + inner + "</" + tag + ">";
    };
    std::string s = "<object-stream><com.cell.rpg.template.TAvatar><id>" + std::to_string(id) + "</id><name>" + name +
                    "</name>";
    if (!body.project.empty()) {
        std::string subs = "<sub__nodes>";
        for (const Part& p : parts) subs += part("com.cell.rpg.template.TAvatar_-AvatarNode", p, "");
        subs += "</sub__nodes>";
        s += part("body", body, subs);
    }
    s += "<particles>";
    for (const Emitter& e : emitters) {
        s += "<com.cell.rpg.template.TAvatar_-ParticleEmitter><effectID>" + std::to_string(e.effectId) +
             "</effectID><priority>" + std::to_string(e.priority) + "</priority><pos>";
        // Placed ahead of the real positions, so a reader has to go by element name and cannot
        // take each child of "pos" for a frame position.
        if (e.strangeChild) s += "<something><anim>0</anim><frame>0</frame></something>";
        for (const FramePos& p : e.positions) {
            char buf[512];
            // %g writes short numbers, 1.5 as "1.5" and 2 as "2". The fixed text and the widest
            // values stay well below the 512 bytes.
            std::snprintf(buf, sizeof buf,
                          "<com.cell.rpg.template.TAvatar_-FramePosition><anim>%d</anim><frame>%d</frame>"
                          "<x>%g</x><y>%g</y><z>%g</z><hide>%s</hide></com.cell.rpg.template.TAvatar_-FramePosition>",
                          p.anim, p.frame, p.x, p.y, p.z, p.hide ? "true" : "false");
            s += buf;
        }
        s += "</pos>";
        if (e.syncAnim) s += std::string("<sync__anim>") + e.syncAnim + "</sync__anim>";
        s += "</com.cell.rpg.template.TAvatar_-ParticleEmitter>";
    }
    s += "</particles></com.cell.rpg.template.TAvatar></object-stream>";
    return s;
}

std::vector<sg2d::SGMessageBoxRecord> takeBoxes() { return sg2d::SGMessageBoxQueue::sharedQueue()->takeAll(); }

void Z2UTreeTest::SetUp() {
    GLTest::SetUp();
    takeBoxes();
}

void Z2UTreeTest::TearDown() {
    // The pool goes first, so autoreleased objects die before the base fixture is taken down.
    // Boxes raised on the way are then dropped too.
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    takeBoxes();
    GLTest::TearDown();
}

}  // namespace z2utest
