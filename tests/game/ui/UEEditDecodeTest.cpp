// The layout decoder: where layouts are read from, surface ids, names and
// finders, touch routing and the order of the click reports, root placement
// and the visible-screen helpers.
#include "game/ui/UEEditDecode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/ui/UiStartupConfig.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UEDecodeListener.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCheckBox.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPPixelButton.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "engine/quorvelsoft/script/CMethodDelegate1.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"
#include "tests/support/qv/TestPackWriter.h"

namespace {

using Log = std::vector<std::string>;

// Loads a fixture layout through the shared decoder and checks lookup, ids, finders, touch
// reports, clones and start-up settings. The fixture copies the layout into a temporary resource
// root, and show() loads a surface and hangs it under the test layer. Screen, Watcher and
// ClickSink write to a log with their own prefixes, so the order between the three report channels
// can be compared as one list. The decoder outlives a single test, which is why TearDown insists
// that no surface is left: a leftover would shift the ids the next test expects. The start-up test
// builds decoders of its own instead.
const char* kLayout = "res://kuang/ui_waikuang.gui.xml";

// Returns the layout as a string, so that the same bytes can go into the loose resource folder and
// into a pack.
std::string fixtureLayout() {
    std::string bytes;
    qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/ui_edit/kuang/ui_waikuang.gui.xml", bytes);
    return bytes;
}

// Receives the reports of the one surface it is bound to with bindCurrentSurface(). A click
// arrives twice, first with the surface and component and then by name, and the log keeps both.
class Screen : public ui::UECompTouchListener {
public:
    explicit Screen(Log* l) : log(l) {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) override {
        log->push_back("screen.clicked:" + name);
    }
    void onSurfaceComponentClicked(ui::UESurfaceNode*, qv_uiedit::UEComponent* c) override {
        log->push_back("screen.surfaceClicked:" + c->getName());
    }
    void onComponentTouchBegan(ui::UESurfaceNode*, qv_uiedit::UEComponent* c) override {
        log->push_back("screen.began:" + c->getName());
    }
    void onComponentTouchMoved(ui::UESurfaceNode*, qv_uiedit::UEComponent* c, const qv::TouchEvent*) override {
        log->push_back("screen.moved:" + c->getName());
    }
    Log* log;
};

// Listens at the decoder, not at a surface. Its entries appear just in tests that add it, which is
// why most expected logs hold no "watch." lines.
class Watcher : public ui::UEDecodeListener {
public:
    explicit Watcher(Log* l) : log(l) {}
    void onSurfaceEnter(ui::UESurfaceNode* s) override { log->push_back("watch.enter:" + s->getLayoutName()); }
    void onComponentClicked(ui::UESurfaceNode*, qv_uiedit::UEComponent* c) override {
        log->push_back("watch.clicked:" + c->getName());
    }
    void onSurfaceRemoved(ui::UESurfaceNode*) override { log->push_back("watch.removed"); }
    Log* log;
};

// Target of a button's click delegate. Calls are dropped while the log is null, so a test sets it
// before the tap.
class ClickSink : public sg2d::SGObject {
public:
    void onClick(qv_uiedit::UEComponent* c) {
        if (log) log->push_back("event:" + c->getName());
    }
    Log* log = nullptr;
};

class UEEditDecodeTest : public uitest::UIFixture {
protected:
    // With 960 x 640 the 400 x 300 root is centred at ((960 - 400) / 2, (640 - 300) / 2) = (280,
    // 170), the offset the touch tests add to their points.
    int targetWidth() const override { return 960; }
    int targetHeight() const override { return 640; }
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/kuang/ui_waikuang.gui.xml"), fixtureLayout()));
        decoder = ui::UEEditDecode::shared();
    }
    void TearDown() override {
        // The shared decoder lives on after the fixture, so it must not keep a pointer to this
        // member. The call is made for tests that never added the watcher too.
        decoder->removeDecodeListener(&watcher);
        // Surfaces shown by a test hang under the layer, so they have to go before the check below
        // that none is left.
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
        EXPECT_TRUE(decoder->getSurfaces().empty()) << "every surface died with its test";
        roots.reset();
    }
    // Returns null, and adds nothing to the layer, when the layout cannot be loaded. The loaded
    // surface becomes the decoder's current one, so bindCurrentSurface() right after show() binds
    // this surface.
    ui::UESurfaceNode* show(const char* path = kLayout) {
        ui::UESurfaceNode* s = decoder->loadSurface(path);
        if (s) layer->addChild(s);
        return s;
    }
    // View point of a component at (x, y) inside the centred 400 x 300 root.
    void tapIn(float x, float y) { tap(280 + x, 170 + y); }

    std::unique_ptr<qvtest::QVTestRoots> roots;
    ui::UEEditDecode* decoder = nullptr;
    Screen screen{&log};
    Watcher watcher{&log};
};

TEST_F(UEEditDecodeTest, SchemeOfThePathPicksWhereTheLayoutIsRead) {
    ui::UESurfaceNode* s = show();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getLayoutName(), kLayout);
    // The root directory is put in between the scheme and the given path, while the layout name
    // stays as it was passed.
    EXPECT_EQ(s->getLayoutPath(), "res://ui_edit/kuang/ui_waikuang.gui.xml");
    EXPECT_EQ(decoder->getRootDirectory(), "ui_edit") << "the scheme is only used during the load";
    EXPECT_EQ(decoder->getCurrentSurface(), s);

    // Without a scheme the layout comes out of the mounted packs.
    qvtest::TestPackWriter w;
    w.add("/ui_edit/kuang/ui_waikuang.gui.xml", fixtureLayout());
    ASSERT_TRUE(w.writeTo(roots->tmp().file("ui.pak")));
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(roots->tmp().file("ui.pak").c_str()), 1);
    ui::UESurfaceNode* packed = show("kuang/ui_waikuang.gui.xml");
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->getLayoutPath(), "ui_edit/kuang/ui_waikuang.gui.xml");
    // Finding a button shows that the layout was really parsed out of the pack, not just that a
    // surface was made.
    ASSERT_NE(packed->findButton("ok"), nullptr);

    EXPECT_EQ(decoder->loadSurface("res://kuang/absent.gui.xml"), nullptr);
    // The failed load leaves no half-made surface behind: the loose one and the packed one are the
    // two.
    EXPECT_EQ(decoder->getSurfaces().size(), 2u);
}

TEST_F(UEEditDecodeTest, IdsAreTheSmallestFreeOnes) {
    ui::UESurfaceNode* a = show();
    ui::UESurfaceNode* b = show();
    ui::UESurfaceNode* c = show();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->getSurfaceId(), 0);
    EXPECT_EQ(b->getSurfaceId(), 1);
    EXPECT_EQ(c->getSurfaceId(), 2);
    decoder->addDecodeListener(&watcher);
    // The middle surface is closed, so id 1 is free between 0 and 2. The next surface gets 1 and
    // not 3, which means an id can come back after its surface has died and does not identify a
    // surface for good.
    decoder->closeSurfaceById(1);
    frame();  // removed after its visit
    frame();
    ASSERT_EQ(decoder->getSurfaces().size(), 2u);
    EXPECT_EQ(log, (Log{"watch.removed"}));
    // Closing a surface that is not the current one leaves the current one alone.
    EXPECT_EQ(decoder->getCurrentSurface(), c);
    ui::UESurfaceNode* d = show();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getSurfaceId(), 1);
}

TEST_F(UEEditDecodeTest, FindersCheckTheTypeAndFirstNameWins) {
    ui::UESurfaceNode* s = show();
    ASSERT_NE(s, nullptr);
    ui::UEPButton* ok = s->findButton("ok");
    ASSERT_NE(ok, nullptr);
    // The layout holds two components named "ok"; the user tag tells them apart.
    EXPECT_EQ(ok->getUserTag(), 0) << "the first of two equal names";
    EXPECT_EQ(s->findLabel("ok"), nullptr);
    EXPECT_NE(s->findLabel("title"), nullptr);
    EXPECT_EQ(s->findButton("absent"), nullptr);
    // Both names contain "ditu", but just the one that begins with it is built as a pixel button.
    // The other is an ordinary button, so a renamed component can change its class.
    ASSERT_NE(dynamic_cast<ui::UEPPixelButton*>(s->findButton("ditu_lake")), nullptr);
    ASSERT_NE(s->findButton("lake_ditu"), nullptr);
    EXPECT_EQ(dynamic_cast<ui::UEPPixelButton*>(s->findButton("lake_ditu")), nullptr);
    EXPECT_NE(dynamic_cast<ui::UEPToggleButton*>(s->findComponent("t1")), nullptr);
    EXPECT_NE(dynamic_cast<ui::UEPCheckBox*>(s->findComponent("agree")), nullptr);
    EXPECT_NE(dynamic_cast<ui::UEPImageBox*>(s->findComponent("photo")), nullptr);
    EXPECT_NE(s->findRoot("waikuang"), nullptr);
    EXPECT_EQ(ok->getUIEdit(), decoder);
    EXPECT_EQ(ok->getSurfaceId(), s->getSurfaceId());
}

TEST_F(UEEditDecodeTest, CentredRootAndTheVisibleScreen) {
    ui::UESurfaceNode* s = show();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getRoot(), nullptr);
    EXPECT_FLOAT_EQ(s->getRoot()->getPosition().x, 280);
    EXPECT_FLOAT_EQ(s->getRoot()->getPosition().y, 170);
    EXPECT_FLOAT_EQ(s->getContentSize().width, 960);
    // The clip rectangle is two units wider than the surface, 962 against 960.
    EXPECT_FLOAT_EQ(s->getClipRect().width, 962);

    const sg2d::SGSize design(960, 600);
    const sg2d::SGRect viewport(0, 64, 1024, 640);
    const sg2d::SGSize frameSize(1024, 768);
    // The viewport shows 960 design units on 1024 pixels, a scale of 16/15. The bar of 64 pixels
    // is therefore 64 * 15 / 16 = 60 units, which puts the visible origin at -60, and the frame's
    // 768 pixels make 720 units of height.
    const sg2d::SGPoint origin = ui::getVisibleOrigin(design, viewport);
    EXPECT_FLOAT_EQ(origin.x, 0);
    EXPECT_FLOAT_EQ(origin.y, -60);
    const sg2d::SGSize size = ui::getVisibleSize(design, viewport, frameSize);
    EXPECT_FLOAT_EQ(size.width, 960);
    EXPECT_FLOAT_EQ(size.height, 720);
    EXPECT_TRUE(ui::isLetterboxed(viewport));
    EXPECT_FALSE(ui::isLetterboxed(sg2d::SGRect(0, 0, 960, 640)));
    // An offset on both axes does not count as letterboxed; the first viewport, with an offset on
    // y alone, does.
    EXPECT_FALSE(ui::isLetterboxed(sg2d::SGRect(4, 4, 960, 640)));
    const sg2d::SGPoint offset = ui::getVisibleOffset();
    EXPECT_FLOAT_EQ(offset.x, 0);
    EXPECT_FLOAT_EQ(offset.y, 0);
}

TEST_F(UEEditDecodeTest, TapReportsInOrderThenTheClickEvent) {
    ui::UESurfaceNode* s = show();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(decoder->bindCurrentSurface(&screen), s);
    decoder->addDecodeListener(&watcher);
    // Cleared so that the comparison below sees nothing but the reports of the tap.
    log.clear();
    ClickSink sink;
    sink.log = &log;
    ui::UEPButton* ok = s->findButton("ok");
    ok->getClickEvent() += quorvel::delegates::newDelegate(&sink, &ClickSink::onClick);
    tapIn(20, 20);
    // Decoder listeners come first, then the bound screen's two calls, and the component's own
    // click event last. Code in the click event can rely on the screen having been told already.
    EXPECT_EQ(log, (Log{"watch.clicked:ok", "screen.surfaceClicked:ok", "screen.clicked:ok", "event:ok"}));
    // The sink is a local object and the button lives until TearDown, so the delegate must go
    // before the sink does.
    ok->getClickEvent().clear();
}

TEST_F(UEEditDecodeTest, TouchDisabledSurfaceTakesNothing) {
    ui::UESurfaceNode* s = show();
    decoder->bindCurrentSurface(&screen);
    s->setTouchDisabled(true);
    tapIn(20, 20);
    EXPECT_TRUE(log.empty());
    // The surface is asked directly with neither touch nor event, so the refusal has to come
    // before either is used.
    EXPECT_EQ(s->hitTestTouchBegan(nullptr, nullptr), nullptr);
}

// A surface kept under a hidden parent is not seen: a tap where its button
// lies reaches nothing of it, and once the parent shows it does.
TEST_F(UEEditDecodeTest, ASurfaceUnderAHiddenParentTakesNothing) {
    sg2d::SGNode* kept = sg2d::SGNode::create();
    layer->addChild(kept);
    // Loaded without show(), which would hang the surface under the visible layer instead of the
    // hidden node.
    ui::UESurfaceNode* s = decoder->loadSurface(kLayout);
    ASSERT_NE(s, nullptr);
    kept->addChild(s);
    decoder->bindCurrentSurface(&screen);
    kept->setVisible(false);
    tapIn(20, 20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(s->hitTestTouchBegan(nullptr, nullptr), nullptr);
    // The same tap now gets through with no new binding, so hiding the parent did not unbind the
    // screen.
    kept->setVisible(true);
    tapIn(20, 20);
    EXPECT_EQ(log, (Log{"screen.surfaceClicked:ok", "screen.clicked:ok"}));
}

TEST_F(UEEditDecodeTest, SecondFingerReachesNoComponent) {
    ui::UESurfaceNode* s = show();
    decoder->bindCurrentSurface(&screen);
    touch(0, 280 + 20, 170 + 20, 1);
    // The second finger goes down at (110, 20) and up again while the first still holds "ok". The
    // log has the first finger's click alone, so the second neither clicks nor cancels it.
    touch(0, 280 + 110, 170 + 20, 2);
    touch(2, 280 + 110, 170 + 20, 2);
    touch(2, 280 + 20, 170 + 20, 1);
    EXPECT_EQ(log, (Log{"screen.surfaceClicked:ok", "screen.clicked:ok"}));
    (void)s;
}

TEST_F(UEEditDecodeTest, SlidingOffAButtonCancelsButNotOffALabel) {
    ui::UESurfaceNode* s = show();
    decoder->bindCurrentSurface(&screen);
    s->findLabel("title")->setTouchEnabled(true);  // labels start untouchable
    down(280 + 20, 170 + 20);
    moveTo(280 + 20, 170 + 90);
    up(280 + 20, 170 + 90);
    EXPECT_TRUE(log.empty()) << "the move off the button cancelled the touch";
    // The label is pressed at (20, 105) and released far away at (300, 250), yet it still reports
    // a click. A button cancels on the move off it, so the two classes cannot share one release
    // rule.
    down(280 + 20, 170 + 105);
    moveTo(280 + 300, 170 + 250);
    up(280 + 300, 170 + 250);
    EXPECT_EQ(log, (Log{"screen.surfaceClicked:title", "screen.clicked:title"}));
}

TEST_F(UEEditDecodeTest, CheckBoxReportsOnTouchDown) {
    ui::UESurfaceNode* s = show();
    decoder->bindCurrentSurface(&screen);
    auto* box = dynamic_cast<ui::UEPCheckBox*>(s->findComponent("agree"));
    ASSERT_NE(box, nullptr);
    const bool before = box->isChecked();
    down(280 + 20, 170 + 210);
    EXPECT_EQ(log, (Log{"screen.surfaceClicked:agree", "screen.clicked:agree"}));
    EXPECT_NE(box->isChecked(), before);
    up(280 + 20, 170 + 210);
    // The release adds nothing. Reporting there as well would give two clicks for one tap.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(UEEditDecodeTest, ImageBoxReportsMovesAndNoClickOffIt) {
    ui::UESurfaceNode* s = show();
    decoder->bindCurrentSurface(&screen);
    // Touch is switched on first, as with the label above.
    s->findComponent("photo")->setTouchEnabled(true);
    down(280 + 110, 170 + 210);
    moveTo(280 + 300, 170 + 280);
    up(280 + 300, 170 + 280);
    // The move is reported even though it ends outside the image, but the release out there gives
    // no click.
    EXPECT_EQ(log, (Log{"screen.moved:photo"}));
}

TEST_F(UEEditDecodeTest, RadioGroupFromTheLayout) {
    ui::UESurfaceNode* s = show();
    decoder->bindCurrentSurface(&screen);
    auto* t1 = dynamic_cast<ui::UEPToggleButton*>(s->findComponent("t1"));
    auto* t2 = dynamic_cast<ui::UEPToggleButton*>(s->findComponent("t2"));
    auto* t3 = dynamic_cast<ui::UEPToggleButton*>(s->findComponent("t3"));
    ASSERT_TRUE(t1 && t2 && t3);
    t1->setChecked(true);
    // t1 was checked by hand and t2 comes checked from the layout, so the group starts with two
    // and must settle on one: t2, the later in the list. The null entry is passed over, so callers
    // may hand in finder results that found nothing.
    ui::UEPToggleButton::makeRadioGroup({t1, nullptr, t2, t3});
    EXPECT_FALSE(t1->isChecked());
    EXPECT_TRUE(t2->isChecked()) << "the last checked one in list order wins";
    EXPECT_FALSE(t3->isChecked());
    tapIn(120, 160);
    EXPECT_TRUE(t3->isChecked());
    EXPECT_FALSE(t2->isChecked());
    // The newly checked button remembers which one it replaced.
    EXPECT_EQ(t3->getPreviouslyChecked(), t2);
    tapIn(120, 160);
    EXPECT_TRUE(t3->isChecked()) << "keep-checked";
    // The first tap changes the choice and gives three reports. The second lands on the button
    // already checked, so it reports the touch but no click.
    EXPECT_EQ(log, (Log{"screen.began:t3", "screen.surfaceClicked:t3", "screen.clicked:t3", "screen.began:t3"}));
}

TEST_F(UEEditDecodeTest, CloneCarriesTheSurfaceButNoNames) {
    ui::UESurfaceNode* s = show();
    decoder->bindCurrentSurface(&screen);
    qv_uiedit::UEComponent* row = decoder->cloneComponent(s, "row", 7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTag(), 7);
    // The clone's children are reached through the tree, because cloning does not enter them in
    // the surface's names.
    qv_uiedit::UEComponent* button = row->findChildByName("rowbtn", true);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getSurfaceId(), s->getSurfaceId());
    EXPECT_NE(s->findComponent("rowbtn"), button) << "the original keeps the name";
    // An unknown name and a null surface both give null, so the result has to be checked before
    // use.
    EXPECT_EQ(decoder->cloneComponent(s, "absent", 0), nullptr);
    EXPECT_EQ(decoder->cloneComponent(nullptr, "row", 0), nullptr);
    EXPECT_NE(decoder->findLayoutNodeById(s->getSurfaceId(), "rowbtn"), nullptr);
    EXPECT_EQ(decoder->findLayoutNodeById(99, "rowbtn"), nullptr);
}

// A clone that outlives its surface must not report to the next surface
// that gets the same id.
TEST_F(UEEditDecodeTest, CloneOfADeadSurfaceReportsToNobody) {
    ui::UESurfaceNode* first = show();
    ASSERT_EQ(first->getSurfaceId(), 0);
    auto* clone = dynamic_cast<ui::UEPButton*>(decoder->cloneComponent(first, "ok", 0));
    ASSERT_NE(clone, nullptr);
    // The clone has no parent yet, so without this reference it could be freed during the frames
    // below.
    clone->retain();
    decoder->closeSurface(first);
    frame();
    frame();
    ASSERT_TRUE(decoder->getSurfaces().empty());
    ui::UESurfaceNode* second = show();
    // The new surface has id 0 like the dead one. A clone that found its surface by id alone would
    // now report to this screen.
    ASSERT_EQ(second->getSurfaceId(), 0);
    decoder->bindCurrentSurface(&screen);
    // Placed at (0, 400), away from the second surface's own buttons, so the tap at (20, 410) hits
    // the clone.
    place(clone, 0, 400);
    ClickSink sink;
    sink.log = &log;
    clone->getClickEvent() += quorvel::delegates::newDelegate(&sink, &ClickSink::onClick);
    tap(20, 410);
    // The clone's own click event still fires; the screen of the new surface hears nothing.
    EXPECT_EQ(log, (Log{"event:ok"}));
    clone->getClickEvent().clear();
    clone->release();
}

TEST_F(UEEditDecodeTest, DestroyingTheOnlySurfaceLeavesNoCurrent) {
    ui::UESurfaceNode* s = show();
    // The surface is taken out through the scene and not through the decoder, which must notice
    // this and forget it as the current one.
    s->removeFromParentAndCleanup(true);
    frame();
    frame();
    EXPECT_EQ(decoder->getCurrentSurface(), nullptr);
    EXPECT_EQ(decoder->bindCurrentSurface(&screen), nullptr);
}

TEST_F(UEEditDecodeTest, OpacityThroughTheProtocol) {
    ui::UESurfaceNode* s = show();
    ui::UEPButton* ok = s->findButton("ok");
    ok->setOpacity(128);
    EXPECT_EQ(ok->getOpacity(), 128);
    // Opacity 128 is kept as alpha 128 / 255, about 0.502, and reads back as exactly 128.
    EXPECT_FLOAT_EQ(ok->getAlpha(), 128 / 255.0f);
    EXPECT_TRUE(ok->isOpacityModified());
    ok->setColor(sg2d::sgc3(10, 20, 30));
    // The colour passed in is not kept: the getter still gives 0, 0, 0.
    EXPECT_EQ(ok->getColor().r, 0);
    EXPECT_EQ(ok->getColor().g, 0);
    EXPECT_EQ(ok->getColor().b, 0);
}

// An empty subclass, so that the test can build its own decoders and see what construction takes
// from the configuration of that moment.
class FreshDecoder : public ui::UEEditDecode {};

TEST(UEEditDecodeStartupTest, TakesTheStartupConfiguration) {
    // The configuration is global, so a copy is kept and put back at the end for the tests that
    // follow.
    quorvel::UiStartupConfig saved = quorvel::UiStartupConfig::get();
    quorvel::UiStartupConfig::get() = quorvel::UiStartupConfig();
    {
        FreshDecoder plain;
        EXPECT_TRUE(plain.getReleaseOnClose()) << "nothing filled in: the decoder's own defaults";
        EXPECT_TRUE(plain.getSmoothImages().empty());
    }
    // Changed after the first decoder is gone and before the second is built, because the settings
    // are taken at construction.
    quorvel::UiStartupConfig::get() = quorvel::UiStartupConfig::gameDefaults();
    {
        FreshDecoder game;
        EXPECT_FALSE(game.getReleaseOnClose());
        const std::vector<std::string>& list = game.getSmoothImages();
        // The size shows that the whole resident list was taken over; the two lookups then check a
        // plain image and an atlas entry in the "file|name" form.
        EXPECT_EQ(list.size(), quorvel::UiStartupConfig::get().residentImages.size());
        EXPECT_NE(std::find(list.begin(), list.end(), "big_picture/a18.png"), list.end());
        EXPECT_NE(std::find(list.begin(), list.end(), "atlas_game/output/game1.xml|ditu"), list.end());
    }
    quorvel::UiStartupConfig::get() = saved;
}

}  // namespace
