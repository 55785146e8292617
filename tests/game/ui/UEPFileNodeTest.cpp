// Embedded layouts: each node keeps the names of its own copy, the surface
// sees none of them, the node takes the embedded root's size, taps still
// reach the surface's screen, and names from the layout cannot leave the
// layout folder or nest without end.
#include "game/ui/UEPFileNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/WidgetTestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace {

using Log = std::vector<std::string>;

using widgettest::kTag;

// Writes small XML layouts into a temporary resource root, loads them as surfaces and checks how a
// file node embeds another layout. element() and layout() build the XML text, and an element
// without children becomes a self-closing tag. The common set is a slots layout holding two copies
// of a slot, each slot holding a badge, so names, sizes and touches can be followed through two
// levels of embedding. Bad file names and layouts that embed each other come last. The decoder is
// shared, so each test must leave it without surfaces and with its root directory restored.
std::string element(const std::string& tag, const std::string& attrs, const std::string& childs = "") {
    std::string out = "<" + kTag + tag + " " + attrs + " visible=\"true\" enable=\"true\" enable_focus=\"true\"";
    if (childs.empty()) return out + "/>";
    return out + " enable_childs=\"true\"><childs>" + childs + "</childs></" + kTag + tag + ">";
}

// Wraps the children in a UERoot element below the XML declaration, which makes a complete layout
// file.
std::string layout(const std::string& rootAttrs, const std::string& childs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + element("UERoot", rootAttrs, childs) + "\n";
}

// Records the names of clicked components in order, without the surface they belong to.
class ClickScreen : public ui::UECompTouchListener {
public:
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) override { clicked.push_back(name); }
    Log clicked;
};

class UEPFileNodeTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 480; }
    int targetHeight() const override { return 320; }
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        decoder = ui::UEEditDecode::shared();
        // A 200 x 80 slot with a button, a label and a nested badge.
        write("slot.gui.xml",
              layout("name=\"slot\" width=\"200\" height=\"80\"",
                     element("UEButton", "name=\"use\" x=\"10\" y=\"10\" width=\"60\" height=\"30\"") +
                         element("UELabel", "name=\"count\" x=\"100\" y=\"10\" width=\"60\" height=\"20\"") +
                         element("UEFileNode", "name=\"badge\" x=\"100\" y=\"40\" width=\"1\" height=\"1\" "
                                               "fileName=\"badge.gui.xml\"")));
        // Written after the slot that refers to it, which is fine because the files are not read
        // before a test loads a layout.
        write("badge.gui.xml", layout("name=\"badgeRoot\" width=\"30\" height=\"30\"",
                                      element("UEButton", "name=\"pin\" x=\"0\" y=\"0\" width=\"30\" height=\"30\"")));
        // Two copies of the slot, their own sizes saying otherwise.
        write("slots.gui.xml",
              layout("name=\"slots\" width=\"480\" height=\"320\"",
                     element("UEFileNode", "name=\"slot1\" x=\"0\" y=\"0\" width=\"50\" height=\"50\" "
                                           "fileName=\"slot.gui.xml\"") +
                         element("UEFileNode", "name=\"slot2\" x=\"0\" y=\"100\" width=\"50\" height=\"50\" "
                                               "fileName=\"slot.gui.xml\"") +
                         element("UELabel", "name=\"after\" x=\"0\" y=\"200\" width=\"50\" height=\"20\"")));
    }
    // The surfaces must die before the check, and the temporary root goes last because the layouts
    // came out of it.
    void TearDown() override {
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
        EXPECT_TRUE(decoder->getSurfaces().empty());
        roots.reset();
    }
    // Files go below "ui_edit/", but show() asks for them without that folder, since the decoder
    // puts its root directory in itself.
    void write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/" + name), bytes));
    }
    // Gives null for a layout that cannot be loaded, and then adds nothing to the layer.
    ui::UESurfaceNode* show(const std::string& name) {
        ui::UESurfaceNode* s = decoder->loadSurface("res://" + name);
        if (s) layer->addChild(s);
        return s;
    }

    std::unique_ptr<qvtest::QVTestRoots> roots;
    ui::UEEditDecode* decoder = nullptr;
};

TEST_F(UEPFileNodeTest, EachCopyKeepsItsOwnNames) {
    ui::UESurfaceNode* s = show("slots.gui.xml");
    ASSERT_NE(s, nullptr);
    ui::UEPFileNode* a = s->findFileNode("slot1");
    ui::UEPFileNode* b = s->findFileNode("slot2");
    ASSERT_TRUE(a && b);
    ui::UEPButton* useA = a->findButton("use");
    ui::UEPButton* useB = b->findButton("use");
    ASSERT_TRUE(useA && useB);
    // Both buttons come from the same file and have the same name, so the difference shows that
    // the layout was built twice and not shared.
    EXPECT_NE(useA, useB);
    // Two steps up from the button: first the embedded root, then the file node.
    EXPECT_EQ(useA->getParent()->getParent(), a) << "the copy lives under its own node";
    EXPECT_EQ(s->findButton("use"), nullptr);
    EXPECT_EQ(s->findComponent("count"), nullptr);
    EXPECT_EQ(s->findComponent("pin"), nullptr) << "nor do names of a nested embedded layout";
    EXPECT_NE(s->findLabel("after"), nullptr) << "names after the nodes still reach the surface";
    EXPECT_NE(a->findLabel("count"), nullptr);
    EXPECT_EQ(a->findLabel("use"), nullptr) << "typed: a button is no label";
    EXPECT_NE(a->findRoot("slot"), nullptr);
    EXPECT_EQ(a->findButton("absent"), nullptr);
    EXPECT_EQ(a->findButton("pin"), nullptr) << "the badge keeps its own";
    // Embedded components carry the id of the surface around them, although its name finders do
    // not know them.
    EXPECT_EQ(useA->getSurfaceId(), s->getSurfaceId());
    // The name exists but belongs to a label, so the typed finder gives null.
    EXPECT_EQ(s->findFileNode("after"), nullptr);
}

TEST_F(UEPFileNodeTest, NodeTakesTheEmbeddedRootsSize) {
    ui::UESurfaceNode* s = show("slots.gui.xml");
    ASSERT_NE(s, nullptr);
    ui::UEPFileNode* a = s->findFileNode("slot1");
    ASSERT_NE(a, nullptr);
    // The node's own attributes say 50 x 50; the root of the slot layout says 200 x 80 and wins.
    EXPECT_EQ(a->getWidth(), 200);
    EXPECT_EQ(a->getHeight(), 80);
    ASSERT_NE(a->getEmbeddedRoot(), nullptr);
    // Neither the embedded root nor the node takes touches itself, which leaves them to the
    // components inside.
    EXPECT_FALSE(a->getEmbeddedRoot()->isTouchEnabled());
    EXPECT_FALSE(a->isTouchEnabled());
}

TEST_F(UEPFileNodeTest, ParentFileNodeWalksUpFromTheParent) {
    ui::UESurfaceNode* s = show("slots.gui.xml");
    ASSERT_NE(s, nullptr);
    ui::UEPFileNode* a = s->findFileNode("slot1");
    ASSERT_NE(a, nullptr);
    ui::UEPFileNode* badge = dynamic_cast<ui::UEPFileNode*>(a->findComponent("badge"));
    ASSERT_NE(badge, nullptr);
    ui::UEPButton* pin = badge->findButton("pin");
    ASSERT_NE(pin, nullptr);
    // The walk starts at the parent and stops at the first file node: from "use" over the slot's
    // root to slot1.
    EXPECT_EQ(ui::findParentFileNode(a->findButton("use")), a);
    EXPECT_EQ(ui::findParentFileNode(pin), badge);
    EXPECT_EQ(ui::findParentFileNode(badge), a) << "the node itself is not counted";
    // slot1 lies directly in the surface's layout, so the walk reaches the top without meeting a
    // file node. A null start gives null too.
    EXPECT_EQ(ui::findParentFileNode(a), nullptr);
    EXPECT_EQ(ui::findParentFileNode(nullptr), nullptr);
}

TEST_F(UEPFileNodeTest, TapsInsideReachTheSurfacesScreen) {
    ui::UESurfaceNode* s = show("slots.gui.xml");
    ASSERT_NE(s, nullptr);
    ClickScreen screen;
    decoder->bindCurrentSurface(&screen);
    // The 480 x 320 root fills the target, so there is no centring offset. slot2 starts at y 100
    // and "use" at (10, 10) within it with 60 x 30, so the button covers x 10 to 70 and y 110 to
    // 140.
    tap(20, 120);  // "use" of the second slot
    EXPECT_EQ(screen.clicked, (Log{"use"}));
}

TEST_F(UEPFileNodeTest, BadNamesAndSelfEmbeddingLeaveTheNodeEmpty) {
    // A layout embedding itself twice, and two that embed each other.
    write("loop.gui.xml",
          layout("name=\"loop\" width=\"100\" height=\"100\"",
                 element("UEFileNode", "name=\"self\" width=\"7\" height=\"9\" fileName=\"loop.gui.xml\"") +
                     element("UEFileNode", "name=\"again\" width=\"7\" height=\"9\" fileName=\"loop.gui.xml\"")));
    write("ping.gui.xml", layout("name=\"ping\" width=\"100\" height=\"100\"",
                                 element("UEFileNode", "name=\"pong\" width=\"7\" height=\"9\" "
                                                       "fileName=\"pong.gui.xml\"")));
    write("pong.gui.xml", layout("name=\"pongRoot\" width=\"50\" height=\"40\"",
                                 element("UEFileNode", "name=\"ping\" width=\"7\" height=\"9\" "
                                                       "fileName=\"ping.gui.xml\"")));
    // The "up" path leads back to the slot file that does exist, so the node stays empty because
    // the name leaves the layout folder and not because the file is missing. The other two nodes
    // cover an absent file and no file name at all.
    write("bad.gui.xml",
          layout("name=\"bad\" width=\"100\" height=\"100\"",
                 element("UEFileNode", "name=\"up\" width=\"7\" height=\"9\" fileName=\"../ui_edit/slot.gui.xml\"") +
                     element("UEFileNode", "name=\"missing\" width=\"7\" height=\"9\" fileName=\"absent.gui.xml\"") +
                     element("UEFileNode", "name=\"none\" width=\"7\" height=\"9\"")));
    ui::UESurfaceNode* bad = show("bad.gui.xml");
    // A node that cannot be filled does not fail the layout around it; the surface loads and the
    // node can still be found by name.
    ASSERT_NE(bad, nullptr);
    for (const char* name : {"up", "missing", "none"}) {
        ui::UEPFileNode* n = bad->findFileNode(name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_EQ(n->getEmbeddedRoot(), nullptr) << name;
        EXPECT_EQ(n->getWidth(), 7) << name << ": the size its attributes gave";
        EXPECT_EQ(n->findComponent("use"), nullptr) << name;
    }
    ui::UESurfaceNode* loop = show("loop.gui.xml");
    ASSERT_NE(loop, nullptr);
    for (const char* name : {"self", "again"}) {
        // Two self-embedding nodes side by side show that both are refused, not just the first one
        // met.
        ASSERT_NE(loop->findFileNode(name), nullptr) << name;
        EXPECT_EQ(loop->findFileNode(name)->getEmbeddedRoot(), nullptr) << name << ": a layout never embeds itself";
    }
    ui::UESurfaceNode* ping = show("ping.gui.xml");
    ASSERT_NE(ping, nullptr);
    ui::UEPFileNode* pong = ping->findFileNode("pong");
    ASSERT_NE(pong, nullptr);
    ASSERT_NE(pong->getEmbeddedRoot(), nullptr) << "one level is fine";
    // The inner "ping" node is found by name but is empty, as its layout is already being built
    // further up the chain. Without that stop the two files would load each other without end.
    auto* back = dynamic_cast<ui::UEPFileNode*>(pong->findComponent("ping"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getEmbeddedRoot(), nullptr) << "but not the layout that embeds it";
    // Embedded on its own (outside a surface build) a layout may hold the other once.
    ui::UEEditDecode::NameMap names;
    // No surface build is running to apply a scheme, so the root directory is set with one by
    // hand. It is put back right after the load, before the checks, because a failed ASSERT leaves
    // the test and the shared decoder would keep the change.
    decoder->setRootDirectory("res://ui_edit");
    ui::UEPRoot* alone = decoder->loadLayoutInto(&names, "pong.gui.xml");
    decoder->setRootDirectory(decoder->getBaseDirectory());
    ASSERT_NE(alone, nullptr);
    // This root has no parent, so the test holds a reference while it looks inside and gives it
    // back at the end.
    alone->retain();
    // If the name is missing, the map gives null and the cast passes it on to the ASSERT.
    auto* inner = dynamic_cast<ui::UEPFileNode*>(names["ping"]);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(inner->getEmbeddedRoot(), nullptr);
    // Here the chain is pong, ping, pong: ping is filled once, and the pong inside it stays empty
    // because that layout began the chain.
    EXPECT_EQ(dynamic_cast<ui::UEPFileNode*>(inner->findComponent("pong"))->getEmbeddedRoot(), nullptr);
    alone->release();
}

}  // namespace
