/*
 * Supplies the account screens with small layouts of their own and gives tests the means to type,
 * tick and look up widgets. The layout functions return XML text, AccountLayouts packs it into a
 * file and mounts it, and SetUp does this after the login scene's own set-up. The helpers accept a
 * surface that may be null, except setTicked, and find layers by their tag under the login scene,
 * so they need it to be open.
 */
#include "tests/game/core/AccountScreensSupport.h"

namespace accounttest {

std::string toggle(const std::string& name, int x, int y, bool checked) {
    return element("UEToggleButton", "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                                         std::to_string(y) + "\" width=\"30\" height=\"30\" isChecked=\"" +
                                         (checked ? "true" : "false") + "\"");
}

std::string menuLayout() {
    return widgettest::layout("ui_denglu", 400, 200,
                              toggle("checkbox", 10, 150, true) + widgettest::button("kuang8", 50, 150) +
                                  widgettest::button("button2", 100, 150) + widgettest::button("button3", 150, 150) +
                                  widgettest::button("button4", 200, 150));
}

std::string agreementLayout() {
    return widgettest::layout("ui_yonghuxieyi", 300, 200,
                              toggle("checkbox0", 10, 150, true) + widgettest::button("button", 50, 150) +
                                  widgettest::button("button1", 50, 150) + widgettest::button("close", 250, 0));
}

std::string registrationLayout() {
    std::string childs;
    for (int i = 1; i <= 3; ++i) {
        // Rows of 30 every 40: the inputs start at 10, 50 and 90.
        const int y = 10 + 40 * (i - 1);
        childs += canvas("input" + std::to_string(i), 20, y, 200, 30) + label("text" + std::to_string(i), 20, y);
    }
    // "tt1" and "tt2" sit to the right of the first two inputs. "tt3" and "tt4" fill the gaps of
    // 10 below them, at 40 and 80.
    childs += canvas("tt1", 230, 10, 30, 30) + canvas("tt2", 230, 50, 30, 30) + canvas("tt3", 20, 40, 200, 10) +
              canvas("tt4", 20, 80, 200, 10) + toggle("checkbox", 10, 150, true) +
              widgettest::button("kuang8", 50, 150) + widgettest::button("button", 100, 150) +
              widgettest::button("close", 350, 0);
    return widgettest::layout("ui_zhuce", 400, 200, childs);
}

std::string hubLayout() {
    std::string childs;
    int x = 0;
    for (const char* b : {"button3", "button0", "button1", "button4", "close"}) {
        // x goes up after each use, so the buttons stand at 10, 60, 110, 160 and 210.
        childs += widgettest::button(b, 10 + 50 * x++, 50);
    }
    // The root is called "root", not after its file as in the other layouts;
    // AccountSafeTest::hubShown looks it up by that name.
    return widgettest::layout("root", 400, 200, childs);
}

std::string pageLayout(const std::string& name, int inputs) {
    std::string childs;
    for (int i = 1; i <= inputs; ++i) {
        // With four inputs the rows start at 10, 45, 80 and 115 and end at 145, above button6 at
        // 160.
        const int y = 10 + 35 * (i - 1);
        childs += canvas("input" + std::to_string(i), 20, y, 200, 30) + label("text" + std::to_string(i), 20, y);
    }
    childs += widgettest::button("button6", 20, 160) + widgettest::button("button7", 250, 10) +
              widgettest::button("close", 350, 0);
    return widgettest::layout(name, 400, 200, childs);
}

// --- AccountLayouts ---

AccountLayouts::AccountLayouts(const qvtest::QVTestRoots& roots, bool withMenu) {
    qvtest::TestPackWriter w;
    // Without the menu the pack has no entry for it, which lets a fixture run the screens with
    // that layout absent.
    if (withMenu) {
        w.add("/ui_edit/denglu_ui/ui_denglu.gui.xml", menuLayout());
    }
    w.add("/ui_edit/denglu_ui/ui_yonghuxieyi.gui.xml", agreementLayout());
    w.add("/ui_edit/denglu_ui/ui_zhuce.gui.xml", registrationLayout());
    w.add("/ui_edit/denglu_ui/ui_zhanghaoanquan.gui.xml", hubLayout());
    w.add("/ui_edit/denglu_ui/ui_xiugaimima.gui.xml", pageLayout("ui_xiugaimima", 4));
    w.add("/ui_edit/denglu_ui/ui_zhaohuizhangmi.gui.xml", pageLayout("ui_zhaohuizhangmi", 1));
    w.add("/ui_edit/denglu_ui/ui_zhanghaobangding1.gui.xml", pageLayout("ui_zhanghaobangding1", 3));
    w.add("/ui_edit/denglu_ui/ui_zhanghaobangding2.gui.xml", pageLayout("ui_zhanghaobangding2", 1));
    w.add("/ui_edit/denglu_ui/ui_jiechubangding1.gui.xml", pageLayout("ui_jiechubangding1", 3));
    w.add("/ui_edit/denglu_ui/ui_jiechubangding2.gui.xml", pageLayout("ui_jiechubangding2", 1));
    // Marks of different sizes, so a test can tell the tick (16 px)
    // from the cross (8 px).
    std::string tick;
    std::string cross;
    qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/sprites/quadrants.png", tick);
    qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/celltiles/clp/0.png", cross);
    qvtest::QVTestTempDir::writeFile(roots.res(quorvel::AccountRegistrationScene::kAcceptedPicture), tick);
    qvtest::QVTestTempDir::writeFile(roots.res(quorvel::AccountRegistrationScene::kRefusedPicture), cross);
    const std::string pack = roots.tmp().file("account.pak");
    // The pack has to be written before it can be mounted, and a failed write skips the mount.
    // SetUp asserts this flag.
    mounted = w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1;
}

// --- AccountScreensTest ---

void AccountScreensTest::SetUp() {
    logintest::LoginSceneTest::SetUp();
    // The base SetUp comes first because layouts.roots, where the pictures and the pack go, is
    // used here.
    accountLayouts = std::make_unique<AccountLayouts>(*layouts.roots, withMenu());
    ASSERT_TRUE(accountLayouts->mounted);
}

bool AccountScreensTest::withMenu() const { return true; }

// Replaces the old text. The new text goes in through the text field, as typed input would, so
// length limits apply: twelve digits in an input of eleven lose the last one.
void AccountScreensTest::type(quorvel::TextInputUI* entry, const std::string& text) {
    ASSERT_NE(entry, nullptr);
    entry->setText("");
    entry->getTextField()->insertText(text.c_str(), static_cast<int>(text.size()));
}

bool AccountScreensTest::widgetShown(ui::UESurfaceNode* surface, const char* name) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    // A visible widget on a hidden surface counts as not shown, and so does a missing one. A
    // misspelt name therefore passes an EXPECT_FALSE.
    return c != nullptr && c->isVisible() && surface->isVisible();
}

size_t AccountScreensTest::childrenOf(ui::UESurfaceNode* surface, const char* name) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    return c != nullptr ? c->getChildrenCount() : 0;
}

float AccountScreensTest::markWidth(ui::UESurfaceNode* surface, const char* name) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    // 0 means no mark at all, apart from the 16 and 8 of the two pictures.
    if (c == nullptr || c->getChildrenCount() == 0) return 0;
    auto* mark = dynamic_cast<sg2d::SGNode*>(c->getChildren()->objectAtIndex(0));
    return mark != nullptr ? mark->getContentSize().width : 0;
}

void AccountScreensTest::setTicked(ui::UESurfaceNode* surface, const char* name, bool ticked) {
    // The surface is used unchecked here, so the page must already be open.
    ui::UEPToggleButton* box = surface->findToggleButton(name);
    ASSERT_NE(box, nullptr);
    box->setChecked(ticked);
}

quorvel::LoginMenuLayer* AccountScreensTest::menu() {
    // Null when no such layer is open, as well as when the child is of another type.
    return dynamic_cast<quorvel::LoginMenuLayer*>(login->getChildByTag(quorvel::LoginScene::kTagLoginMenu));
}

quorvel::AccountRegistrationScene* AccountScreensTest::registration() {
    return dynamic_cast<quorvel::AccountRegistrationScene*>(
        login->getChildByTag(quorvel::LoginScene::kTagRegistration));
}

quorvel::AccountSafe* AccountScreensTest::safe() {
    return dynamic_cast<quorvel::AccountSafe*>(login->getChildByTag(quorvel::LoginScene::kTagAccountSafe));
}

void AccountScreensTest::clearNotice() {
    // Tests call this before the step whose notice they expect, since a leftover with the same
    // text would satisfy the check at once. The frame lets the removal take effect.
    if (quorvel::TopMessage* top = quorvel::TopMessage::getInstance()) top->removeMessage(noticeText());
    frame();
}

}  // namespace accounttest
