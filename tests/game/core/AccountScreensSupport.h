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

// The channel SDK's calls, as the tests' observer saw them.
struct SdkCall {
    std::string operation;
    std::vector<std::string> args;
};
inline std::vector<SdkCall> g_calls;
inline void recordCall(const char* operation, const std::string* args, int count) {
    g_calls.push_back({operation, std::vector<std::string>(args, args + count)});
}

std::string toggle(const std::string& name, int x, int y, bool checked);

std::string menuLayout();

std::string agreementLayout();

std::string registrationLayout();

std::string hubLayout();

// A security page of `inputs` entries, with hints, "button6", "button7"
// and "close".
std::string pageLayout(const std::string& name, int inputs);

class AccountLayouts {
public:
    explicit AccountLayouts(const qvtest::QVTestRoots& roots, bool withMenu = true);
    bool mounted = false;
};

// The login scene with the account screens' layouts, the menu included.
class AccountScreensTest : public logintest::LoginSceneTest {
protected:
    void SetUp() override;
    virtual bool withMenu() const;

    static void type(quorvel::TextInputUI* entry, const std::string& text);
    static bool widgetShown(ui::UESurfaceNode* surface, const char* name);
    static size_t childrenOf(ui::UESurfaceNode* surface, const char* name);
    // The width of the mark picture in `name`: 16 the tick, 8 the cross, 0 none.
    static float markWidth(ui::UESurfaceNode* surface, const char* name);
    static void setTicked(ui::UESurfaceNode* surface, const char* name, bool ticked);
    quorvel::LoginMenuLayer* menu();
    quorvel::AccountRegistrationScene* registration();
    quorvel::AccountSafe* safe();
    void clearNotice();

    std::unique_ptr<AccountLayouts> accountLayouts;
};

}  // namespace accounttest
