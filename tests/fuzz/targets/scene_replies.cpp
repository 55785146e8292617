// The screens' own reply handlers, which read some packages inline: the
// login screen, the game scene, the updater, role creation and deletion,
// account security, registration and both server lists. The first byte
// picks the screen; the rest is a run of records given to it in order:
//   u8 0 (even): u16 type, u8 flag, u16 body length, body  -> a package
//   u8 1 (odd):  u8 request code, u16 text length, text    -> a service reply
// A service reply's text is wrapped in <root> as the service hands it over.
// Nothing reaches a server: the device reports no network, so no link is
// opened, and what is sent waits in the controller's queue, which its end
// empties.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/platform/QVReachability.h"
#include "game/core/AccountRegistrationScene.h"
#include "game/core/AccountSafe.h"
#include "game/core/CreateRolesScene.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/RoleDeleteConfirm.h"
#include "game/core/SelectServerListScene.h"
#include "game/core/SelectServerNewListScene.h"
#include "game/core/UserData.h"
#include "game/features/update/UpdateScene.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "game/world/GameScene.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/support/qv/TestPackWriter.h"

namespace {

using quorvel::HttpResponseRecord;
using quorvel::NetPackage;

// One screen: the node that owns it, and its two entry points.
struct Screen {
    sg2d::SGNode* node = nullptr;
    void (*package)(sg2d::SGNode*, NetPackage*) = nullptr;
    void (*reply)(sg2d::SGNode*, HttpResponseRecord*) = nullptr;
};

template <class T>
void onPackage(sg2d::SGNode* n, NetPackage* p) {
    static_cast<T*>(n)->processData(p);
}
template <class T>
void onReply(sg2d::SGNode* n, HttpResponseRecord* r) {
    static_cast<T*>(n)->processHttpData(r);
}
template <class T>
void onReceived(sg2d::SGNode* n, NetPackage* p) {
    static_cast<T*>(n)->onReceived(p);
}
template <class T>
void onHttp(sg2d::SGNode* n, HttpResponseRecord* r) {
    static_cast<T*>(n)->onHttpPackage(r);
}

constexpr int kScreens = 9;

// Bare layouts, in a mounted pack as the screens find theirs, for those
// that will not open without one: the widgets they look up are missing,
// which their handlers must bear.
void mountLayouts() {
    static bool mounted = false;
    if (mounted) return;
    mounted = true;
    qvtest::TestPackWriter pack;
    for (const char* name : {"denglu_ui/ui_juesechuangjian", "cdkey/ui_cdkey", "denglu_ui/ui_zhanghaoanquan",
                             "denglu_ui/ui_zhuce", "denglu_ui/ui_fuwuqixuanze", "denglu_ui/ui_fuwuqiliebiao"}) {
        const std::string stem = std::string(name).substr(std::string(name).find('/') + 1);
        pack.add(std::string("/ui_edit/") + name + ".gui.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><com.z2u.studio.ui.edit.gui.UERoot name=\"" + stem +
                     "\" width=\"480\" height=\"320\" visible=\"true\" enable=\"true\"/>");
    }
    const std::string path = fuzzsupport::saveRoot() + "../layouts.pak";
    if (pack.writeTo(path)) (void)qv::FileSystemReader::getInstance()->mount(path.c_str());
}

Screen screenFor(int pick) {
    using namespace quorvel;
    switch (pick) {
    case 0: return {LoginScene::create(), onPackage<LoginScene>, onReply<LoginScene>};
    case 1: return {GameScene::create(), onPackage<GameScene>, nullptr};
    case 2: return {UpdateScene::create(), onPackage<UpdateScene>, onReply<UpdateScene>};
    case 3: return {CreateRolesScene::create(), onReceived<CreateRolesScene>, nullptr};
    case 4: return {RoleDeleteConfirm::create(), onReceived<RoleDeleteConfirm>, nullptr};
    case 5: return {AccountSafe::create(), onReceived<AccountSafe>, onHttp<AccountSafe>};
    case 6: return {AccountRegistrationScene::create(false), onReceived<AccountRegistrationScene>,
                    onHttp<AccountRegistrationScene>};
    case 7: return {SelectServerListScene::create(), onReceived<SelectServerListScene>, nullptr};
    default: return {SelectServerNewListScene::create(), onReceived<SelectServerNewListScene>, nullptr};
    }
}

void feed(const Screen& screen, const uint8_t* data, size_t size) {
    size_t at = 0;
    for (int n = 0; n < 16 && at < size; ++n) {
        const bool reply = (data[at++] & 1) != 0;
        if (reply) {
            if (size - at < 3) return;
            const int code = data[at];
            size_t length = size_t(data[at + 1] | (data[at + 2] << 8));
            at += 3;
            if (length > size - at) length = size - at;
            HttpResponseRecord record(code, "<root>" + std::string(reinterpret_cast<const char*>(data + at), length) +
                                                "</root>");
            at += length;
            if (screen.reply != nullptr) screen.reply(screen.node, &record);
            continue;
        }
        if (size - at < 5) return;
        const uint16_t type = uint16_t(data[at] | (data[at + 1] << 8));
        const uint8_t flag = data[at + 2];
        size_t length = size_t(data[at + 3] | (data[at + 4] << 8));
        at += 5;
        if (length > size - at) length = size - at;
        NetPackage* p = fuzzsupport::receivedPacket(type, flag, data + at, length);
        at += length;
        if (p == nullptr) continue;
        screen.package(screen.node, p);
        delete p;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 1 || !fuzzsupport::glReady()) return 0;
    for (int code : {1, 2, 7}) quorvel::MainController::registerSceneFactory(code, nullptr);
    quorvel::MainController::setClearDataPending(0);
    quorvel::SocketController socket;
    quorvel::LoginInfo login;
    quorvel::UserData store;
    quorvel::g_loginInfo = &login;
    quorvel::g_userData = &store;
    quorvel::UserData::setPartReadyQuery([](const std::string& part) { return part == "all"; });

    mountLayouts();
    // No network: a server address in a reply must not open a real link
    // (the socket controller refuses to connect without one).
    QVReachability::setInterfaceSource([](std::vector<QVNetInterface>& out) {
        out.clear();
        return true;
    });
    Screen screen = screenFor(data[0] % kScreens);
    if (screen.node != nullptr) {
        screen.node->retain();
        feed(screen, data + 1, size - 1);
        screen.node->cleanup();
        screen.node->release();
    }
    quorvel::UserData::setPartReadyQuery(nullptr);
    quorvel::g_userData = nullptr;
    quorvel::g_loginInfo = nullptr;
    return 0;
}
