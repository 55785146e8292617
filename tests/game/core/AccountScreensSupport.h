// The account screens' test bed: the login scene's bed plus a second pack
// with the login menu, agreement, registration and account security
// layouts (exactly the widgets the screens look up) and the verdict
// pictures in the resource tree.
#pragma once

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "game/core/AccountRegistrationScene.h"
#include "game/core/AccountSafe.h"
#include "game/core/LoginMenuLayer.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/core/LoginSceneSupport.h"

namespace accounttest {

using logintest::canvas;
using logintest::label;
using widgettest::element;

inline std::string toggle(const std::string& name, int x, int y, bool checked) {
    return element("UEToggleButton", "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                                         std::to_string(y) + "\" width=\"30\" height=\"30\" isChecked=\"" +
                                         (checked ? "true" : "false") + "\"");
}

inline std::string menuLayout() {
    return widgettest::layout("ui_denglu", 400, 200,
                              toggle("checkbox", 10, 150, true) + widgettest::button("kuang8", 50, 150) +
                                  widgettest::button("button2", 100, 150) + widgettest::button("button3", 150, 150) +
                                  widgettest::button("button4", 200, 150));
}

inline std::string agreementLayout() {
    return widgettest::layout("ui_yonghuxieyi", 300, 200,
                              toggle("checkbox0", 10, 150, true) + widgettest::button("button", 50, 150) +
                                  widgettest::button("button1", 50, 150) + widgettest::button("close", 250, 0));
}

inline std::string registrationLayout() {
    std::string childs;
    for (int i = 1; i <= 3; ++i) {
        const int y = 10 + 40 * (i - 1);
        childs += canvas("input" + std::to_string(i), 20, y, 200, 30) + label("text" + std::to_string(i), 20, y);
    }
    childs += canvas("tt1", 230, 10, 30, 30) + canvas("tt2", 230, 50, 30, 30) + canvas("tt3", 20, 40, 200, 10) +
              canvas("tt4", 20, 80, 200, 10) + toggle("checkbox", 10, 150, true) +
              widgettest::button("kuang8", 50, 150) + widgettest::button("button", 100, 150) +
              widgettest::button("close", 350, 0);
    return widgettest::layout("ui_zhuce", 400, 200, childs);
}

inline std::string hubLayout() {
    std::string childs;
    int x = 0;
    for (const char* b : {"button3", "button0", "button1", "button4", "close"}) {
        childs += widgettest::button(b, 10 + 50 * x++, 50);
    }
    return widgettest::layout("root", 400, 200, childs);
}

// A security page of `inputs` entries, with hints, "button6", "button7"
// and "close".
inline std::string pageLayout(const std::string& name, int inputs) {
    std::string childs;
    for (int i = 1; i <= inputs; ++i) {
        const int y = 10 + 35 * (i - 1);
        childs += canvas("input" + std::to_string(i), 20, y, 200, 30) + label("text" + std::to_string(i), 20, y);
    }
    childs += widgettest::button("button6", 20, 160) + widgettest::button("button7", 250, 10) +
              widgettest::button("close", 350, 0);
    return widgettest::layout(name, 400, 200, childs);
}

class AccountLayouts {
public:
    explicit AccountLayouts(const qvtest::QVTestRoots& roots, bool withMenu = true) {
        qvtest::TestPackWriter w;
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
        mounted = w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1;
    }
    bool mounted = false;
};

// The login scene with the account screens' layouts, the menu included.
class AccountScreensTest : public logintest::LoginSceneTest {
protected:
    void SetUp() override {
        logintest::LoginSceneTest::SetUp();
        accountLayouts = std::make_unique<AccountLayouts>(*layouts.roots, withMenu());
        ASSERT_TRUE(accountLayouts->mounted);
    }
    virtual bool withMenu() const { return true; }

    static void type(quorvel::TextInputUI* entry, const std::string& text) {
        ASSERT_NE(entry, nullptr);
        entry->setText("");
        entry->getTextField()->insertText(text.c_str(), static_cast<int>(text.size()));
    }
    static bool widgetShown(ui::UESurfaceNode* surface, const char* name) {
        qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
        return c != nullptr && c->isVisible() && surface->isVisible();
    }
    static size_t childrenOf(ui::UESurfaceNode* surface, const char* name) {
        qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
        return c != nullptr ? c->getChildrenCount() : 0;
    }
    // The width of the mark picture in `name`: 16 the tick, 8 the cross, 0 none.
    static float markWidth(ui::UESurfaceNode* surface, const char* name) {
        qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
        if (c == nullptr || c->getChildrenCount() == 0) return 0;
        auto* mark = dynamic_cast<sg2d::SGNode*>(c->getChildren()->objectAtIndex(0));
        return mark != nullptr ? mark->getContentSize().width : 0;
    }
    static void setTicked(ui::UESurfaceNode* surface, const char* name, bool ticked) {
        ui::UEPToggleButton* box = surface->findToggleButton(name);
        ASSERT_NE(box, nullptr);
        box->setChecked(ticked);
    }
    quorvel::LoginMenuLayer* menu() {
        return dynamic_cast<quorvel::LoginMenuLayer*>(login->getChildByTag(quorvel::LoginScene::kTagLoginMenu));
    }
    quorvel::AccountRegistrationScene* registration() {
        return dynamic_cast<quorvel::AccountRegistrationScene*>(
            login->getChildByTag(quorvel::LoginScene::kTagRegistration));
    }
    quorvel::AccountSafe* safe() {
        return dynamic_cast<quorvel::AccountSafe*>(login->getChildByTag(quorvel::LoginScene::kTagAccountSafe));
    }
    void clearNotice() {
        if (quorvel::TopMessage* top = quorvel::TopMessage::getInstance()) top->removeMessage(noticeText());
        frame();
    }

    std::unique_ptr<AccountLayouts> accountLayouts;
};

}  // namespace accounttest
