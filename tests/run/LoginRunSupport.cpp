#include "tests/run/LoginRunSupport.h"

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGEGLView.h"
#include "game/features/items/ItemListUI.h"
#include "game/features/update/DownloadScene.h"
#include "game/world/GameScene.h"
#include "game/world/MapTouchUnit.h"
#include "tests/run/PlayChapter.h"

namespace loginrun {

qv_uiedit::UEComponent* widget(const std::string& name) {
    sg2d::SGScene* scene = sg2d::SGDirector::sharedDirector()->getRunningScene();
    return scene != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(findNamed(scene, name)) : nullptr;
}

// Depth first, a node before its children, and the first match wins. A hidden node ends the search
// of its whole subtree, so a widget of the same name on a hidden panel is not found.
sg2d::SGNode* findNamed(sg2d::SGNode* node, const std::string& name) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (auto* c = dynamic_cast<qv_uiedit::UEComponent*>(node)) {
        if (c->getName() == name) return c;
    }
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (sg2d::SGNode* found = findNamed(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), name)) {
            return found;
        }
    }
    return nullptr;
}

bool near(const sg2dtest::RGBA& a, const sg2dtest::RGBA& b) { return sg2dtest::nearColor(a, b, 6); }

// --- LoginRunTest ---

void LoginRunTest::SetUp() {
    play = std::make_unique<runtest::PlaySession>();
    ASSERT_TRUE(play->ok()) << play->error();
}

void LoginRunTest::TearDown() {
    // Both pointers belong to the session, so they are cleared before it is destroyed.
    game = login = nullptr;
    play.reset();
}

void LoginRunTest::startWorld(int loginType) {
    // A failed ASSERT leaves only this helper, not the test that called it; a caller that must
    // stop wraps the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(play->startWorld(loginType));
    game = play->gameServer();
    login = play->loginServer();
}

void LoginRunTest::stopWorld() {
    play->stopWorld();
    // Null until restartWorld fetches them again: a test must not read game or login in between.
    game = login = nullptr;
}

void LoginRunTest::restartWorld() {
    ASSERT_TRUE(play->restartWorld());
    game = play->gameServer();
    login = play->loginServer();
}

qvtest::AccountStandin& LoginRunTest::accountService() { return *play->accountService(); }

void LoginRunTest::startClient(int width, int height) {
    ASSERT_TRUE(play->startClient(width, height));
    frames(5);
    // The update scene first; on an empty save area the download scene
    // fetches the packs, then the login scene follows.
    sawDownloadScene = false;
    ASSERT_TRUE(runUntil([&] {
        // Latched, because the download scene may be gone by the frame in which the login scene
        // appears.
        sawDownloadScene = sawDownloadScene || quorvel::DownloadScene::getInstance() != nullptr;
        return loginScene() != nullptr;
    }, 3000)) << "the login scene: " << noticeText();
}

void LoginRunTest::stopClient() { play->stopClient(); }

void LoginRunTest::frames(int n) { play->frames(n); }

bool LoginRunTest::runUntil(const std::function<bool()>& done, int maxFrames) { return play->waitUntil(done, maxFrames); }

sg2d::SGPoint LoginRunTest::viewPointOf(qv_uiedit::UEComponent* c, float fx, float fy) {
    return runtest::PlaySession::viewPointOf(c, fx, fy);
}

void LoginRunTest::logIn(const std::string& account, const std::string& password) {
    // A newcomer starts on the login menu: its "Log in" opens the entries.
    if (shown(LoginScene::kTagLoginMenu)) tap("button3");
    tap("input1");
    type(account);
    tap("input2");
    type(password);
    tap("button3");
}

void LoginRunTest::tap(const std::string& name) { ASSERT_TRUE(play->tap(name)) << "no visible widget " << name; }

void LoginRunTest::tap(qv_uiedit::UEComponent* c) {
    ASSERT_NE(c, nullptr);
    play->tapAt(viewPointOf(c));
}

void LoginRunTest::type(const std::string& text) { ASSERT_TRUE(play->type(text)) << "the entry opened no keyboard"; }

void LoginRunTest::tapOnMap(const sg2d::SGPoint& mapPoint, float lift) {
    quorvel::MapTouchUnit* marker = quorvel::MapTouchUnit::getInstance();
    ASSERT_NE(marker, nullptr);
    const sg2d::SGPoint at = marker->convertToWorldSpace(sg2d::SGPoint(mapPoint.x, mapPoint.y - lift));
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    // The view-to-design mapping is inverted by probing it at two view points, which holds as long
    // as it is linear on each axis. With o = (0, 768) and e = (1, 767), the design point (100,
    // 700) gives x = 100 / 1 = 100 and y = (700 - 768) / -1 = 68.
    const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
    int ids[] = {1};
    float xs[] = {(at.x - o.x) / (e.x - o.x)};
    float ys[] = {(at.y - o.y) / (e.y - o.y)};
    sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
    view.handleTouchesBegin(1, ids, xs, ys);
    // One frame passes with the finger down, so begin and end do not fall into the same frame.
    frames(1);
    view.handleTouchesEnd(1, ids, xs, ys);
    frames(2);
}

sg2dtest::RGBA LoginRunTest::colourAt(const std::string& name, float fx, float fy) {
    qv_uiedit::UEComponent* c = widget(name);
    if (c == nullptr) return {0, 0, 0, 0};
    const sg2d::SGPoint p = viewPointOf(c, fx, fy);
    bindFrame();
    // GL counts rows from the bottom, the view from the top: view row 0 is read as row 767. This
    // holds for a window kHeight tall.
    return sg2dtest::readPixel(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
}

void LoginRunTest::bindFrame() { play->bindFrame(); }

void LoginRunTest::screenshot(const std::string& name) { EXPECT_TRUE(play->screenshot(name)); }

void LoginRunTest::enterWorldFromServerList() {
    logIn();
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagServerList); })) << noticeText();
    frames(2);
    tap("fuwuqi");
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << noticeText();
    frames(3);
    tap("jinruyouxi");
    ASSERT_TRUE(runUntil([] { return quorvel::GameScene::getInstance() != nullptr &&
                                     quorvel::GameScene::getInstance()->getGameWorld() != nullptr; },
                         1200))
        << noticeText();
    closeGiftPack();
}

void LoginRunTest::closeGiftPack() {
    auto giftPack = [] { return runtest::top<quorvel::ItemListUI>(); };
    // No assertion here: if no gift pack shows within 240 frames, the helper just returns.
    if (runUntil([&] { return giftPack() != nullptr; }, 240)) {
        giftPack()->close();
        frames(2);
    }
}

void LoginRunTest::enterWorld() {
    logIn();
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRecommended); })) << noticeText();
    frames(2);
    // Several slots hold a "fuwuqi", so the search is narrowed to "nk5" first. That slot shows for
    // an account without a last login; otherwise the assertion below fails.
    sg2d::SGNode* single = findNamed(loginScene()->getChildByTag(LoginScene::kTagRecommended), "nk5");
    ASSERT_NE(single, nullptr);
    // A failed lookup or cast arrives as null, which tap reports as a failure.
    tap(dynamic_cast<qv_uiedit::UEComponent*>(findNamed(single, "fuwuqi")));
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << noticeText();
    frames(3);
    tap("jinruyouxi");
    ASSERT_TRUE(runUntil([] { return quorvel::GameScene::getInstance() != nullptr &&
                                     quorvel::GameScene::getInstance()->getGameWorld() != nullptr; },
                         1200))
        << noticeText();
    frames(3);
    closeGiftPack();
}

LoginScene* LoginRunTest::loginScene() { return LoginScene::getInstance(); }

std::string LoginRunTest::noticeText() { return runtest::PlaySession::noticeText(); }

bool LoginRunTest::shown(int tag) { return runtest::PlaySession::shown(tag); }

qvtest::QVTestRoots& LoginRunTest::roots() { return play->roots(); }

}  // namespace loginrun
