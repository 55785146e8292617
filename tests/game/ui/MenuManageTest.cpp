// The window stack, frame by frame: closes take effect on the next update,
// the window below resumes, close-alone relinks, replacement keeps the old
// window one frame, a window's own close runs once, close-all, and packages
// offered top window first.
#include "game/ui/MenuManage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/MenuController.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Writes its callbacks into a log shared by the test's windows, so one comparison checks both what
// was called and in which order.
class Window : public quorvel::MenuController {
public:
    // A template, so that ClosingOnce is built the same way. The window is in the autorelease pool
    // on return, so one kept past a frame needs another owner.
    template <class W = Window>
    static W* make(const std::string& name, Log* log, int type = 0, int result = 0) {
        W* w = new W();
        w->name = name;
        w->log = log;
        w->setMenuType(type);
        w->setResultCode(result);
        w->autorelease();
        return w;
    }
    void onExit() override {
        // Only this callback accepts a null log. A window made without one must not be resumed,
        // told of a child or offered a package.
        if (log) log->push_back(name + ".gone");
        quorvel::MenuController::onExit();
    }
    // Only asks to be closed; the stack's update does the removal.
    void close() override { requestClose(); }
    void onResume(int r) override { log->push_back(name + ".resume:" + std::to_string(r)); }
    void onChildClosed(int t, int r) override {
        log->push_back(name + ".child:" + std::to_string(t) + ":" + std::to_string(r));
    }
    bool handlePackage(quorvel::NetPackage*) override {
        log->push_back(name + ".offered");
        return takes;
    }
    // Compares by name and not by address, so a newly made window can stand for an open one in a
    // search.
    bool isSameMenu(quorvel::MenuController* other) override {
        auto* w = dynamic_cast<Window*>(other);
        return w && w->name == name;
    }
    std::string name;
    Log* log = nullptr;
    bool takes = false;
};

// A window whose close has last steps of its own, run once however often
// it is asked to close.
class ClosingOnce : public Window {
public:
    void close() override {
        // False when the window is already closing, whether by its own call or because the stack
        // replaced it, so the last steps cannot run twice.
        if (!beginClose()) return;
        log->push_back(name + ".last");
    }
};

// A global, because the hook is a plain function without an object. It outlives each test and has
// to be reset before counting.
int g_guideCalls = 0;
void guideHook() { ++g_guideCalls; }

class MenuManageTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        // Created after the base SetUp, which has to provide the layer first.
        stack = new quorvel::MenuManage(layer);
    }
    void TearDown() override {
        // Deleting the stack closes its windows on the layer, so it comes before the base
        // TearDown.
        delete stack;
        // The hook is static and would otherwise stay set for later tests.
        quorvel::MenuManage::setGuideAnimationRemover(nullptr);
        uitest::UIFixture::TearDown();
    }
    // One frame of the owner: the stack runs, then the pool drains.
    void step() {
        stack->update();
        frame();
    }
    bool onScreen(Window* w) { return w->getParent() == layer; }
    Window* open(const std::string& name, int type = 0, int result = 0) {
        Window* w = Window::make(name, &log, type, result);
        stack->addMenu(w, 0);
        return w;
    }
    quorvel::MenuManage* stack = nullptr;
};

TEST_F(MenuManageTest, TheTopWindowClosesNextFrameAndTheLowerResumes) {
    Window* a = open("a");
    // Type 4 and result 9 differ, so the log shows which one each callback receives.
    Window* b = open("b", 4, 9);
    EXPECT_EQ(stack->getCurrentMenu(), b);
    EXPECT_EQ(b->getPreviousMenu(), a);
    EXPECT_EQ(a->getNextMenu(), b);
    // Hidden by hand, to show that resuming makes a window visible again.
    a->setVisible(false);
    b->close();
    EXPECT_TRUE(onScreen(b)) << "nothing happens before the stack's update";
    step();
    // The closed window leaves first, then the one below resumes with the result, and last it
    // hears the type and result of its child.
    EXPECT_EQ(log, (Log{"b.gone", "a.resume:9", "a.child:4:9"}));
    EXPECT_EQ(stack->getCurrentMenu(), a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->getNextMenu(), nullptr);

    // A closed window of type 0 is not reported as a child.
    log.clear();
    Window* c = open("c");
    c->close();
    step();
    EXPECT_EQ(log, (Log{"c.gone", "a.resume:0"}));
}

TEST_F(MenuManageTest, TheBottomWindowClosesTheWholeChain) {
    Window* a = open("a");
    open("b");
    open("c");
    // Closing a window takes the ones above it along, so b and c go without being asked.
    a->close();
    step();
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_EQ(log, (Log{"a.gone", "b.gone", "c.gone"})) << "bottom first, nobody resumes";
}

TEST_F(MenuManageTest, TheMiddleWindowClosingAloneKeepsTheTop) {
    Window* a = open("a");
    Window* b = open("b", 3);
    Window* c = open("c");
    // Without this, closing b would take c with it. Here b is cut out and a and c are linked to
    // each other.
    b->setCloseAlone(true);
    b->close();
    step();
    // The window below resumes before the closed one leaves, the reverse of a normal close, and
    // type 3 is not reported.
    EXPECT_EQ(log, (Log{"a.resume:0", "b.gone"})) << "no onChildClosed on this road";
    EXPECT_EQ(stack->getCurrentMenu(), c);
    EXPECT_EQ(c->getPreviousMenu(), a);
    EXPECT_EQ(a->getNextMenu(), c);
    EXPECT_TRUE(onScreen(c));
}

TEST_F(MenuManageTest, TwoWindowsClosingInOneFrameGoTogether) {
    Window* a = open("a");
    Window* b = open("b");
    Window* c = open("c");
    b->close();
    c->close();
    step();
    // The top goes first, and b is not resumed in between because it is closing too. Only a, which
    // stays, resumes.
    EXPECT_EQ(log, (Log{"c.gone", "b.gone", "a.resume:0"}));
    EXPECT_EQ(stack->getCurrentMenu(), a);
}

TEST_F(MenuManageTest, ReplacingKeepsTheOldWindowOneFrame) {
    Window* a = open("a");
    Window* b = open("b");
    Window* c = Window::make("c", &log);
    // Mode 1 replaces the top window. The links change at once, so c already follows a, but b
    // stays on the layer until the next update.
    stack->addMenu(c, 1);
    EXPECT_EQ(stack->getCurrentMenu(), c);
    EXPECT_EQ(c->getPreviousMenu(), a);
    EXPECT_TRUE(onScreen(b)) << "still drawn this frame";
    EXPECT_TRUE(b->isClosing());
    step();
    // The window below is not resumed, since the replacement covers it.
    EXPECT_EQ(log, (Log{"b.gone"}));
    EXPECT_EQ(stack->getCurrentMenu(), c);
    EXPECT_TRUE(onScreen(a));
    EXPECT_TRUE(onScreen(c));
}

TEST_F(MenuManageTest, AWindowClosesOnceAndGoesOnTheNextUpdate) {
    open("a");
    ClosingOnce* b = Window::make<ClosingOnce>("b", &log);
    stack->addMenu(b, 0);
    EXPECT_FALSE(b->isClosing());
    b->close();
    b->close();
    EXPECT_TRUE(b->isClosing());
    EXPECT_TRUE(onScreen(b)) << "nothing happens before the stack's update";
    EXPECT_EQ(log, (Log{"b.last"})) << "the second close does nothing";
    step();
    EXPECT_EQ(log, (Log{"b.last", "b.gone", "a.resume:0"}));

    // Replaced, a window is closing already: its own close has nothing left to do.
    ClosingOnce* c = Window::make<ClosingOnce>("c", &log);
    stack->addMenu(c, 0);
    stack->addMenu(Window::make("d", &log), 1);
    c->close();
    step();
    // There is no "c.last": replacing had already marked c as closing, so beginClose refused.
    EXPECT_EQ(log, (Log{"b.last", "b.gone", "a.resume:0", "c.gone"}));
}

TEST_F(MenuManageTest, CloseAllThenAddClosesEveryWindow) {
    open("a");
    // The request waits for the next update and covers what is open then, so b goes too although
    // it was opened afterwards. The return value tells whether a window was open.
    EXPECT_TRUE(stack->requestCloseAll());
    open("b");
    step();
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_EQ(log, (Log{"a.gone", "b.gone"}));
    EXPECT_FALSE(stack->requestCloseAll()) << "nothing open";
}

TEST_F(MenuManageTest, AddingTwiceAndReplacingFrom) {
    g_guideCalls = 0;
    quorvel::MenuManage::setGuideAnimationRemover(&guideHook);
    Window* a = open("a");
    stack->addMenu(a, 0);
    // The first add calls the hook once. The second returns before reaching it and must not link
    // the window to itself.
    EXPECT_EQ(g_guideCalls, 1) << "a window already open is ignored";
    EXPECT_EQ(a->getNextMenu(), nullptr);
    Window* b = open("b");
    open("c");
    Window* d = Window::make("d", &log);
    // Unlike mode 1, this removes b and the window above it inside the call, top first, without
    // waiting for an update.
    stack->addMenuReplacing(d, b);
    EXPECT_EQ(log, (Log{"c.gone", "b.gone"}));
    EXPECT_EQ(stack->getCurrentMenu(), d);
    EXPECT_EQ(d->getPreviousMenu(), a);

    // A window from elsewhere is not in the chain: the new one goes on top.
    Window* stranger = Window::make("x", nullptr);
    stranger->retain();
    Window* e = Window::make("e", &log);
    // The window to replace is not found in the chain, so nothing is closed and e goes on top of
    // d.
    stack->addMenuReplacing(e, stranger);
    EXPECT_EQ(e->getPreviousMenu(), d);
    stranger->log = nullptr;
    stranger->release();
}

TEST_F(MenuManageTest, PackagesAreOfferedTopFirstAndFindAsksTheProbe) {
    Window* a = open("a");
    Window* b = open("b");
    Window* c = open("c");
    b->takes = true;
    // A null package will do, because these handlers never look at it. The offer stops at b, which
    // takes it, so a is not asked.
    stack->offerPackage(nullptr);
    EXPECT_EQ(log, (Log{"c.offered", "b.offered"}));
    (void)a;

    // The probe never enters the stack; it only carries the name to look for.
    Window* probe = Window::make("b", nullptr);
    EXPECT_EQ(stack->findMenu(probe), b);
    Window* none = Window::make("z", nullptr);
    EXPECT_EQ(stack->findMenu(none), nullptr);
    (void)c;
}

TEST_F(MenuManageTest, AWindowOutlivingItsStackDoesNotCallIt) {
    Window* kept = open("kept");
    // Keeps the window alive after the stack has let go of it, so its link to the stack can be
    // checked.
    kept->retain();
    kept->close();
    step();
    delete stack;
    stack = new quorvel::MenuManage(layer);
    EXPECT_EQ(kept->getMenuManage(), nullptr);
    kept->log = nullptr;
    kept->release();  // its destructor touches no stack
}

TEST_F(MenuManageTest, AStackDyingClosesItsWindows) {
    open("a");
    open("b");
    // Closes the windows without an update, bottom first, and no window is resumed.
    delete stack;
    stack = nullptr;
    EXPECT_EQ(log, (Log{"a.gone", "b.gone"}));
    stack = new quorvel::MenuManage(layer);
}

}  // namespace
