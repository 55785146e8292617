/*
 * Builds the top-up test bed: it writes small generated layouts into a temporary pack, mounts it,
 * and puts a recording store adapter and a call watcher in place of the real payment ends. A test
 * then picks an edition, opens a window and reads what was recorded from the adapter or from
 * twCalls(). The adapter, the watcher and the edition are process-wide, so SetUp installs the
 * first two and TearDown takes them back and resets the channel. Edition must be called before the
 * window is opened, since the opener chooses by it.
 */
#include "tests/game/features/payment/topup/TopUpTestSupport.h"

#include "game/core/ChannelChoice.h"
#include "game/core/SdkChannel.h"
#include "game/features/payment/APPRecharge.h"
#include "game/net/LoginInfo.h"
#include "game/ui/MenuManage.h"

namespace topuptest {

namespace {

using itemstest::box;

// The extra text goes into the control as a further attribute; the store layouts use it for
// userData, the item id that a click hands to the store.
std::string product(const std::string& name, int x, int y, const std::string& extra = "") {
    return box("UEButton", name, x, y, 200, 60, "ffd2a03c", "", extra);
}

std::string closeButton() { return box("UEButton", "close", 736, 14, 48, 40, "ff6e6e6e"); }

std::string appLayout(const std::string& name) {
    return widgettest::layout(name, 800, 480,
                              closeButton() + product("drevakii6", 20, 80) + product("drevakii60", 240, 80) +
                                  product("drevakii", 460, 80) + product("drevak", 20, 160));
}

// "60" is a deliberate near miss: products are known by three characters, so a click on it must
// open no payment page.
std::string regionalLayout(const std::string& name) {
    return widgettest::layout(name, 800, 480,
                              closeButton() + product("6091", 20, 80) + product("60", 240, 80) +
                                  product("5291", 460, 80));
}

// The last button is one letter short of the product prefix yet carries a userData, so a prefix
// test that is too loose would show up as a recorded purchase.
std::string storeLayout(const std::string& name) {
    return widgettest::layout(
        name, 800, 480,
        closeButton() + product("drevakii.recharge.item", 20, 80, "userData=\"amzn.gems.60\"") +
            product("drevakii.recharge.item300", 240, 80, "userData=\"amzn.gems.300\"") +
            product("drevakii.recharge.ite", 460, 80, "userData=\"amzn.part\""));
}

// Copies the arguments into strings of its own, so the record does not depend on the caller's
// array after the call returns.
void watchTw(const char* operation, const std::string* args, int count) {
    twCalls().push_back({operation, std::vector<std::string>(args, args + count)});
}

}  // namespace

std::vector<TwCall>& twCalls() {
    static std::vector<TwCall> calls;
    return calls;
}

void TopUpTest::SetUp() {
    paymenttest::PaymentTest::SetUp();
    qvtest::TestPackWriter w;
    constexpr int64_t kNewer = 3;
    w.add("/ui_edit/ui_app/ui_chongzhi_app.gui.xml", appLayout("ui_chongzhi_app"), kNewer);
    w.add("/ui_edit/ui_app/ui_ipad_chongzhi_app.gui.xml", appLayout("ui_ipad_chongzhi_app"), kNewer);
    w.add("/ui_edit/chongzhi/ui_chongzhi.gui.xml", appLayout("ui_chongzhi"), kNewer);
    // These four files share one body, so a test can tell them apart by the layout path but not by
    // their buttons. ui_chongzhi_app also exists under ui_app with the App Store products; the
    // folder keeps the two apart.
    for (const char* name : {"ui_chongzhi_android", "ui_chongzhi_android1", "ui_chongzhi_android2", "ui_chongzhi_app"}) {
        w.add(std::string("/ui_edit/chongzhi/") + name + ".gui.xml", regionalLayout(name), kNewer);
    }
    w.add("/ui_edit/chongzhi/ui_sdk_chongzhi.gui.xml", storeLayout("ui_sdk_chongzhi"), kNewer);
    w.add("/ui_edit/chongzhi/ui_sdk_chongzhi1.gui.xml", storeLayout("ui_sdk_chongzhi1"), kNewer);
    const std::string pack = layouts.roots->tmp().file("topup.pak");
    // The pack is written before it is mounted, and a failure of either ends SetUp before the
    // adapter and watcher are installed. GoogleTest still runs TearDown then, so its steps must
    // also work without them.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    quorvel::SdkStoreAdapter::install(&store);
    twCalls().clear();
    quorvel::Sdk_tw::setCallObserver(&watchTw);
}

// Windows are closed first, while the adapter and edition they were opened with are still in
// place. The adapter is a member of this fixture, so it must be uninstalled before the fixture is
// destroyed or a dangling pointer would stay behind.
void TopUpTest::TearDown() {
    closeAll();
    // No purchase of this test stays pending for the next.
    quorvel::APPRecharge::onPurchaseFailed();
    quorvel::Sdk_tw::setCallObserver(nullptr);
    quorvel::SdkStoreAdapter::install(nullptr);
    quorvel::clearChannelChoice();
    quorvel::PublicConst* pc = quorvel::PublicConst::getInstance();
    pc->setChannelId(0);
    pc->setAppId(7);
    pc->setRkLabel("");
    paymenttest::PaymentTest::TearDown();
}

void TopUpTest::edition(const std::string& channel) {
    quorvel::ChannelChoice c;
    ASSERT_TRUE(quorvel::parseChannelChoice(channel, &c, nullptr)) << channel;
    quorvel::setChannelChoice(c);
    quorvel::applyChannelChoice();
}

// Does nothing without a login record, so a test that relies on the id should first check that
// g_loginInfo is set.
void TopUpTest::server(uint32_t id) {
    if (quorvel::g_loginInfo != nullptr) quorvel::g_loginInfo->serverId = id;
}

// Returns at once when the test never entered the game. Tests that call enter() themselves must
// set entered, or their windows are not closed here.
void TopUpTest::closeAll() {
    if (!entered) return;
    if (quorvel::MenuManage* stack = hudStack()) stack->closeMenu();
    frame();
    frame();
}

}  // namespace topuptest
