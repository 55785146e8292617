/*
 * Builds the resources and the running state that the login scene tests stand on. Small text
 * builders produce layout markup and hex packet parts, and the LoginLayouts constructor packs the
 * layouts into a temporary archive and mounts it. As a member of the fixture it is ready before
 * SetUp and outlives TearDown. SetUp then puts the shared globals, the login type and the network
 * objects into a known state, openLogin adds the scene, and the remaining helpers advance frames,
 * read what is on screen or tap a widget. TearDown removes the scene before it frees the globals
 * the scene works with.
 */
#include "tests/game/core/LoginSceneSupport.h"

namespace logintest {

// Writes the lowest byte first: 0x2003 becomes "03200000". Eight digits and the end mark fit in
// the 12-byte buffer for every 32-bit value.
std::string u32(uint32_t v) {
    char b[12];
    std::snprintf(b, sizeof b, "%02x%02x%02x%02x", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, v >> 24);
    return b;
}

// The length counts only the bytes of the text, not the closing 45: "ok" has length 2, then the
// bytes 6f and 6b, then 45.
std::string str(const std::string& s) {
    return nettest::le16(unsigned(s.size())) + qvtest::toHex(reinterpret_cast<const uint8_t*>(s.data()), s.size()) +
           "45";
}

std::string pkt(uint16_t type, const std::string& body) { return nettest::clientFrame(type, body, "00000000"); }

// Returns a bare run of comma-separated objects without brackets, so the caller has to place it
// inside an array. The name is inserted as it is and must not hold a quote or a backslash, which
// would end or change the JSON string. The 16 and 32 filler bytes keep the fields behind them at
// their places in the entry.
std::string roleJson(uint32_t id, const std::string& name) {
    return R"({"u32":)" + std::to_string(id) +
           R"(},{"u8":2},{"u8":23},{"u8":1},{"u16":30},{"str":")" + name +
           R"("},{"str":""},{"fill":16,"byte":0},{"u8":0},{"str":""},{"fill":32,"byte":0},{"u8":0},{"str":""})";
}

std::string canvas(const std::string& name, int x, int y, int w, int h) {
    return element("UECanvas", "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                                   "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"");
}

std::string label(const std::string& name, int x, int y) {
    return element("UELabel", "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                                  "\" width=\"150\" height=\"20\"");
}

// The six buttons stand 50 apart, from x 20 to x 270, so their left edges differ and a tap can be
// aimed at one of them.
std::string accountInputLayout(const std::string& name) {
    std::string childs = canvas("input1", 20, 20, 200, 30) + canvas("input2", 20, 70, 200, 30) + label("text1", 20, 20) +
                         label("text2", 20, 70) + canvas("tt1", 230, 20, 30, 30) + canvas("tt2", 230, 70, 30, 30) +
                         canvas("tt3", 20, 50, 200, 20) + canvas("tt4", 20, 100, 200, 20);
    for (int i = 1; i <= 6; ++i) {
        childs += widgettest::button("button" + std::to_string(i), 20 + 50 * (i - 1), 130);
    }
    return widgettest::layout(name, 400, 200, childs);
}

std::string imageBox(const std::string& name, int x, int y) {
    return element("UEImageBox", "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                                     "\" width=\"40\" height=\"40\"");
}

std::string roleSelectLayout() {
    std::string childs = canvas("text", 10, 10, 100, 30) + canvas("jiaose", 150, 40, 150, 200) +
                         element("UEScrollPan", "name=\"kuang\" x=\"150\" y=\"40\" width=\"150\" height=\"200\" "
                                                "ShowSlider=\"true\" EnableScrollH=\"true\" EnableElasticity=\"true\"") +
                         imageBox("beijing1", 0, 0) + imageBox("beijing2", 0, 0) + imageBox("text3", 320, 40) +
                         imageBox("zhenying", 320, 90) + label("text1", 320, 140) + label("text2", 320, 160) +
                         label("text4", 320, 180) + label("text5", 320, 200);
    for (const char* b : {"button", "button2", "sdk", "close", "jinruyouxi", "shanchujiaose"}) {
        // The counter is static and keeps running over calls. Each call adds six buttons and the
        // position uses % 6, so every layout gets the same places, 10, 70 and so on up to 310.
        // Adding or dropping a button without changing the 6 would shift the places from one call
        // to the next.
        static int x = 0;
        childs += widgettest::button(b, 10 + (x++ % 6) * 60, 260);
    }
    return widgettest::layout("ui_juesexuanze", 480, 320, childs);
}

std::string serverEntryLayout(const std::string& name) {
    return widgettest::layout(name, 300, 70,
                              imageBox("mingzi", 10, 10) + imageBox("liuchang", 60, 10) + imageBox("liuchang1", 60, 30) +
                                  imageBox("yongji", 110, 10) + imageBox("yongji1", 110, 30) + imageBox("new", 160, 10) +
                                  imageBox("jian", 200, 10) + widgettest::button("fuwuqi", 240, 10));
}

// The node names another layout by its path below "/ui_edit/", so the file has to be among those
// the LoginLayouts constructor adds to the pack. The size is fixed at 300 by 70, the size of a
// serverEntryLayout.
std::string fileNode(const std::string& name, const std::string& file, int x, int y) {
    return element("UEFileNode", "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                                     "\" width=\"300\" height=\"70\" fileName=\"" + file + "\"");
}

// Both entry kinds sit at the same place, 10,0, under different names: button2 for the open entry
// and button6 for the "weihu" one.
std::string serverListLayout() {
    return widgettest::layout(
        "ui_fuwuqixuanze", 480, 320,
        element("UEScrollPan", "name=\"framebody\" x=\"20\" y=\"20\" width=\"320\" height=\"230\" "
                               "ShowSlider=\"true\" EnableScrollV=\"true\" EnableElasticity=\"true\"") +
            fileNode("button2", "denglu_ui/ui_fuwuqi_open.gui.xml", 10, 0) +
            fileNode("button6", "denglu_ui/ui_fuwuqi_weihu.gui.xml", 10, 0) + canvas("shangcidenglu1", 350, 20, 100, 40) +
            widgettest::button("gun", 350, 100) + widgettest::button("gun1", 350, 140) +
            widgettest::button("close", 400, 270) + widgettest::button("but1", 350, 270));
}

// The general form of the element builders: the kind and size are free, and nested markup can be
// passed in childs. The text is put into the markup unescaped, so names must not hold quotes.
std::string componentAt(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                               const std::string& childs) {
    return element(kind,
                   "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                       "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"",
                   childs);
}

std::string accountEntryLayout(const std::string& name, bool maintenance) {
    std::string childs = imageBox("mingzi", 10, 10) + imageBox("new", 160, 10) + imageBox("jian", 200, 10) +
                         componentAt("UEImageBox", "jiaose", 60, 40, 40, 20) + widgettest::button("fuwuqi", 220, 50);
    // The conditional binds more loosely than +, so all three images after the colon belong to the
    // open kind, and the maintenance kind gets only "weihu".
    childs += maintenance ? imageBox("weihu", 60, 10)
                          : imageBox("liuchang", 60, 10) + imageBox("yongji", 110, 10) + imageBox("baoman", 130, 10);
    return widgettest::layout(name, 270, 90, childs);
}

std::string recommendedPanelLayout() {
    std::string childs = canvas("fuq", 0, 0, 10, 10) + canvas("fuq1", 0, 0, 10, 10);
    int x = 0;
    for (const char* slot : {"nk3", "nk", "nk1", "nk2", "nk30", "nk4", "nk5"}) {
        const std::string inner = fileNode("m", "denglu_ui/ui_tj_weihu.gui.xml", 0, 0) +
                                  fileNode("o", "denglu_ui/ui_tj_open.gui.xml", 0, 0) + label("sj", 0, 70);
        // The slots start 25 apart, from x 10 for "nk3" to x 160 for "nk5", while each is 270
        // wide. They overlap, so a tap on the middle of one slot also lies inside its neighbours.
        childs += componentAt("UECanvas", slot, 10 + 25 * x++, 20, 270, 90, inner);
    }
    childs += widgettest::button("button1", 350, 270) + widgettest::button("close", 400, 270);
    return widgettest::layout("ui_tuijianfu", 480, 320, childs);
}

// The "dq" toggle button and the entries "1" and "2" are placed beside the two scroll panes in the
// markup, not inside them. The entries reuse the account-service layouts, so those two files must
// be in the same pack.
std::string areaListLayout() {
    return widgettest::layout(
        "ui_fuwuqiliebiao", 480, 320,
        element("UEScrollPan", "name=\"framebody\" x=\"0\" y=\"20\" width=\"110\" height=\"280\" "
                               "ShowSlider=\"true\" EnableScrollV=\"true\" EnableElasticity=\"true\"") +
            componentAt("UEToggleButton", "dq", 40, 0, 100, 90) +
            element("UEScrollPan", "name=\"framebody1\" x=\"120\" y=\"20\" width=\"560\" height=\"280\" "
                                   "ShowSlider=\"true\" EnableScrollV=\"true\" EnableElasticity=\"true\"") +
            fileNode("1", "denglu_ui/ui_tj_weihu.gui.xml", 130, 120) +
            fileNode("2", "denglu_ui/ui_tj_open.gui.xml", 130, 120) + widgettest::button("button1", 300, 280) +
            imageBox("tuijian", 300, 240) + widgettest::button("button2", 350, 280) + label("shangcidengl", 350, 250) +
            widgettest::button("close", 400, 280) + widgettest::button("but1", 440, 280));
}

// The name "totalcontainers " ends in a space, and that space is part of the attribute's value.
// Trimming it here would give the canvas a different name.
std::string queueLayout() {
    return widgettest::layout("ui_paidui", 300, 200,
                              componentAt("UECanvas", "totalcontainers ", 0, 0, 300, 200) + label("weizhi", 20, 20) +
                                  label("shijian", 20, 60) + widgettest::button("but1", 20, 120));
}

// The name boxes, race toggles and buttons share one flat list of children, so their names must
// stay distinct for a lookup by name to find the right one.
std::string roleCreationLayout() {
    std::string childs = canvas("jiaose", 200, 40, 150, 200) + canvas("framebody", 0, 0, 480, 320) +
                         canvas("yuanhua", 0, 15, 150, 250) + canvas("canvas1", 420, 250, 30, 30) +
                         element("UEScrollPan", "name=\"huadong\" x=\"0\" y=\"0\" width=\"480\" height=\"240\" "
                                                "ShowSlider=\"true\" EnableScrollH=\"true\" EnableElasticity=\"true\"") +
                         componentAt("UETextInput", "kuang", 250, 250, 160, 30) +
                         componentAt("UETextInput", "nkk1", 250, 285, 160, 30) + label("nicheng2", 250, 230) +
                         imageBox("mmhhgg1", 200, 285) + imageBox("mjjjh", 420, 285) + imageBox("beijing1", 0, 0) +
                         imageBox("beijing2", 0, 0) + componentAt("UETextBox", "text1", 250, 300, 200, 20) +
                         componentAt("UEToggleButton", "renzu", 10, 250, 40, 30) +
                         componentAt("UEToggleButton", "mozu", 60, 250, 40, 30);
    int x = 0;
    for (const char* b : {"button", "button2", "button1", "close", "suiji"}) {
        childs += widgettest::button(b, 10 + 50 * x++, 290);
    }
    return widgettest::layout("ui_juesechuangjian", 480, 320, childs);
}

// --- LoginLayouts ---

LoginLayouts::LoginLayouts() {
    // The temporary roots come first because the loose picture and the pack file below are both
    // written under them.
    roots = std::make_unique<qvtest::QVTestRoots>();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/denglu_ui/ui_tanchu.gui.xml", widgettest::popUpLayout());
    w.add("/ui_edit/denglu_ui/ui_denglu3.gui.xml", accountInputLayout("ui_denglu3"));
    w.add("/ui_edit/denglu_ui/ui_denglu2.gui.xml", accountInputLayout("ui_denglu2"));
    w.add("/ui_edit/denglu_ui/ui_juesexuanze.gui.xml", roleSelectLayout());
    w.add("/ui_edit/denglu_ui/ui_fuwuqixuanze.gui.xml", serverListLayout());
    w.add("/ui_edit/denglu_ui/ui_fuwuqi_open.gui.xml", serverEntryLayout("open"));
    w.add("/ui_edit/denglu_ui/ui_fuwuqi_weihu.gui.xml", serverEntryLayout("weihu"));
    w.add("/ui_edit/denglu_ui/ui_tj_weihu.gui.xml", accountEntryLayout("tjweihu", true));
    w.add("/ui_edit/denglu_ui/ui_tj_open.gui.xml", accountEntryLayout("tjopen", false));
    w.add("/ui_edit/denglu_ui/ui_tuijianfu.gui.xml", recommendedPanelLayout());
    w.add("/ui_edit/denglu_ui/ui_fuwuqiliebiao.gui.xml", areaListLayout());
    w.add("/ui_edit/denglu_ui/ui_paidui.gui.xml", queueLayout());
    w.add("/ui_edit/cdkey/ui_cdkey.gui.xml", widgettest::textDialogLayout("cdkey"));
    w.add("/ui_edit/denglu_ui/ui_juesechuangjian.gui.xml", roleCreationLayout());
    std::string png;
    qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/sprites/quadrants.png", png);
    // This picture is written as a loose file in the resource root and not into the pack, at the
    // path TextInputScene itself names.
    qvtest::QVTestTempDir::writeFile(roots->res(quorvel::TextInputScene::kBadEntryPicture), png);
    const std::string pack = roots->tmp().file("login.pak");
    // A failed write skips the mount, and only a mount result of 1 counts. mounted therefore stays
    // false on either failure, and SetUp stops there.
    mounted = w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1;
    // The text lookup is shared by the whole process, so the destructor has to clear it again or
    // later tests would go on getting these texts.
    quorvel::UITextLookup::set(&widgettest::fixedText);
}

LoginLayouts::~LoginLayouts() { quorvel::UITextLookup::set(nullptr); }

// --- LoginSceneTest ---

void LoginSceneTest::SetUp() {
    // The base fixture goes first here and last in TearDown, so that its scene, layer and frame()
    // exist for the whole time in between.
    uitest::UIFixture::SetUp();
    // A failure here ends SetUp and skips the test body, but TearDown still runs. The pointers it
    // deletes must therefore be null until they are set.
    ASSERT_TRUE(layouts.mounted);
    // Credentials saved during a test stay in memory and do not reach the platform's store.
    // TearDown switches this back.
    qv::QVCredentialStore::setInMemory(true);
    // These values are globals that survive from one test to the next. A remembered account or a
    // leftover fallback tag would change which way the next scene goes.
    quorvel::lastLoginAccount.clear();
    quorvel::lastLoginPassword.clear();
    quorvel::lastLoginServerId = 0;
    quorvel::g_loginInfo = new quorvel::LoginInfo();
    quorvel::entryFallbackTag = 0;
    quorvel::quickEntryOnEnter = 0;
    nettest::setNetworkPresent(true);
    // The login type has to be saved before it is overwritten, as TearDown puts it back. Type 1 is
    // socket login; tests of the account service set 0 before they open the scene.
    savedLoginType = quorvel::PublicConst::getInstance()->getLoginType();
    quorvel::PublicConst::getInstance()->setLoginType(1);
    quorvel::SocketController::setPackageDispatchEnabled(true);
    // -1 means that no connection error is waiting. The scene acts on other codes in its next
    // frame, so a leftover one would show up as a notice or pop-up in an unrelated test.
    quorvel::SocketController::setLastError(-1);
    controller = new quorvel::SocketController();
    quorvel::MainController::setLoginEntryMode(1);
    quorvel::PopUpNode::setShowNewestFirst(false);
    // The road's changeScene(2) only records the code here: the loading
    // scene has tests of its own.
    savedLoadingFactory = quorvel::MainController::getSceneFactory(quorvel::MainController::kSceneLoading);
    quorvel::MainController::registerSceneFactory(quorvel::MainController::kSceneLoading, nullptr);
}

void LoginSceneTest::TearDown() {
    // login is null when a test did not open the scene. The release gives back the reference taken
    // in openLogin, after the scene has left its parent.
    if (login != nullptr) {
        login->removeFromParentAndCleanup(true);
        login->release();
        login = nullptr;
    }
    layer->removeAllChildrenWithCleanup(true);
    frame();
    // The connection is closed while its controller still exists, and only then is the controller
    // deleted.
    quorvel::SocketController::close();
    delete controller;
    // SetUp does not create the user data; it is there after the scene has been opened. Deleting
    // null does nothing, so tests without a scene pass through here as well.
    delete quorvel::g_userData;
    quorvel::g_userData = nullptr;
    delete quorvel::g_loginInfo;
    quorvel::g_loginInfo = nullptr;
    quorvel::clearServerList(quorvel::socketServerList);
    quorvel::clearServerList(quorvel::accountServerList);
    quorvel::lastLoginServer = quorvel::LastLoginServer();
    quorvel::HttpServiceController::destroyInstance();
    QVReachability::setInterfaceSource(nullptr);
    quorvel::PublicConst::getInstance()->setLoginType(savedLoginType);
    quorvel::SocketController::setPackageDispatchEnabled(true);
    quorvel::SocketController::setLastError(-1);
    quorvel::MainController::setLoginEntryMode(0);
    quorvel::MainController::registerSceneFactory(quorvel::MainController::kSceneLoading, savedLoadingFactory);
    qv::QVCredentialStore::setInMemory(false);
    uitest::UIFixture::TearDown();
}

void LoginSceneTest::openLogin() {
    login = quorvel::LoginScene::create();
    ASSERT_NE(login, nullptr);
    // The extra reference keeps the pointer valid for the test even if the scene is taken off its
    // parent. TearDown pairs it with release().
    login->retain();
    scene->addChild(login);
    frame();
}

// Points the client at this machine, so a test can start its own server on a free port and pass
// that port in.
void LoginSceneTest::writeServerAddress(uint16_t port) {
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("system.ini"),
                                                 "[IP]\naddress = 127.0.0.1\nport = " + std::to_string(port) + "\n"));
}

// done() is asked before each frame, so a condition that already holds costs no frame, and once
// more after the last one. The limit is frame time: 10 s means at most 600 frames, each with a
// sleep of 1 ms, so much less real time may pass than the argument says.
bool LoginSceneTest::runUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        if (done()) {
            return true;
        }
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

void LoginSceneTest::runSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest tenth of a second before the cut to an integer: 20.5 s
    // gives 205 frames. Tiny floating-point losses cannot drop a frame this way.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) frame(0.1);
}

// An empty result can mean that there is no top message, that it has no line, or that the line is
// empty. The text comes back without its markup.
std::string LoginSceneTest::noticeText() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    const quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
    return line != nullptr ? line->getPlainText() : std::string();
}

// Returns an empty text when there is no pop-up node, no pop-up on show, or a pop-up without a
// message, so callers need no null checks.
std::string LoginSceneTest::popUpText() {
    quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
    quorvel::PopUpUI* shown = node != nullptr ? node->getShownPopUp() : nullptr;
    return shown != nullptr && shown->getMessageText() != nullptr ? shown->getMessageText()->getPlainText()
                                                                  : std::string();
}

// Looks only at the direct children of the login scene and at the child's own visible flag. A tag
// that is not present counts as not shown. The scene must be open.
bool LoginSceneTest::shown(int tag) {
    sg2d::SGNode* child = login->getChildByTag(tag);
    return child != nullptr && child->isVisible();
}

void LoginSceneTest::tapWidget(qv_uiedit::UEComponent* c) {
    ASSERT_NE(c, nullptr);
    const sg2d::SGPoint world = c->convertToWorldSpace(
        sg2d::SGPoint(static_cast<float>(c->getWidth()) / 2, static_cast<float>(c->getHeight()) / 2));
    // The view-to-design conversion is linear: invert it from two points.
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
    // o is the design position of view point 0 and e that of view point 1, so e - o is the scale
    // and the division undoes it. With a flipped axis where o.y is 320 and e.y is 319, a world y
    // of 300 gives (300 - 320) / -1 = 20. The scale must not be zero on either axis.
    tap((world.x - o.x) / (e.x - o.x), (world.y - o.y) / (e.y - o.y));
    frame();
}

}  // namespace logintest
