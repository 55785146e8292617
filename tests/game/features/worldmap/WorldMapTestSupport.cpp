#include "tests/game/features/worldmap/WorldMapTestSupport.h"

#include <chrono>

#include "game/net/SocketController.h"

namespace worldmaptest {

// --- WorldMapTest ---

void WorldMapTest::SetUp() {
    worldtest::WorldUnitsTest::SetUp();
    quorvel::registerFeatures();
    // The listener is a singleton that outlives a test, so an ini read by an earlier test is
    // dropped before this one writes its own.
    quorvel::WorldMapListener::getInstance()->forgetFile();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/map/ui_ditu2.gui.xml", windowLayout());
    w.add("/ui_edit/map/ui_ditu1.gui.xml", fullMapLayout());
    w.add("/ui_edit/map/region1.gui.xml", regionLayout("region1", {1, 7}));
    w.add("/ui_edit/map/region2.gui.xml", regionLayout("region2", {9}));
    hudtest::addEffect(w, "uieffect/wm_user/irow.xml", "gif");
    hudtest::addEffect(w, "uieffect/wm_transfer/chuansong.xml", "chuansong");
    const std::string pack = layouts.roots->tmp().file("worldmap.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    // Pictures are read loose from the tree.
    qvtest::QVTestRoots& r = *layouts.roots;
    // The two pictures differ in size, 400 x 300 and 200 x 150, so a test can tell by the width
    // which map is shown. Map 9 gets none.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("scenemap/000001.png"), unittest::solidPng(400, 300, 40, 120, 60)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("scenemap/000007.png"), unittest::solidPng(200, 150, 120, 60, 40)));
    // These numbers are the ones defaultIni gives: 101, 107 and 109 in the map rows, 11 and 12 in
    // the region rows.
    for (const char* t : {"101", "107", "109", "11", "12"}) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(std::string("ui_edit/res/big_picture/map/dt") + t + ".png"),
                                                     unittest::solidPng(60, 20, 200, 200, 40)));
    }
    writeIni(defaultIni());
    quorvel::UITextLookup::set(&texts);
}

// The text lookup is cleared last, so it is still set while the base fixture tears the game down.
void WorldMapTest::TearDown() {
    quorvel::WorldMapListener::getInstance()->forgetFile();
    worldtest::WorldUnitsTest::TearDown();
    quorvel::UITextLookup::set(nullptr);
}

void WorldMapTest::writeIni(const std::string& text) {
    // The counter runs on across tests, so neither a pack name nor a version repeats: the first
    // call adds version 1000 to worldmap-ini1.pak, the second version 1001 to worldmap-ini2.pak.
    static int packs = 0;
    qvtest::TestPackWriter w;
    w.add("/worldmap.ini", text, 1000 + packs);
    const std::string pack = layouts.roots->tmp().file("worldmap-ini" + std::to_string(++packs) + ".pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    quorvel::WorldMapListener::getInstance()->forgetFile();
}

quorvel::MenuManage* WorldMapTest::hudStack() { return game->getGameMenu()->getMenuManage(); }

void WorldMapTest::enter() { openOnMap(5, 4); }

quorvel::WorldMapManager* WorldMapTest::open() {
    quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kWorldMap);
    frame();
    return quorvel::WorldMapManager::getInstance();
}

quorvel::WorldMapManager* WorldMapTest::manager() { return quorvel::WorldMapManager::getInstance(); }

quorvel::WorldMap* WorldMapTest::window() { return manager()->getWorldMap(); }

quorvel::FullMap* WorldMapTest::fullMap() { return manager()->getFullMap(); }

// Returns null when the map did not open, so a caller must assert the result before it uses
// window() or manager().
quorvel::WorldMapManager* WorldMapTest::openWithAnswer(const nettest::Body& body) {
    enter();
    if (open() == nullptr) return nullptr;
    answer(body);
    return manager();
}

// The packet goes straight to the manager and not over the link, so the world map must be open. A
// flag other than 0 marks a refusal, as answerError sends it.
void WorldMapTest::answer(const nettest::Body& body, uint16_t type, uint8_t flag) {
    nettest::PacketPtr p = nettest::reply(type, body, flag);
    manager()->onReceived(p.get());
    frame();
}

void WorldMapTest::answerError(const std::string& text) { answer(nettest::Body().str(text), 0x3b01, 1); }

// Reads from the highest byte down: "0700" with two bytes takes 00 first, then 0 << 8 | 7, which
// gives 7. A body that ends too early makes substr or stoul throw.
uint32_t WorldMapTest::numberAt(const std::string& hex, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint32_t(std::stoul(hex.substr(2 * (at + i), 2), nullptr, 16));
    return v;
}

std::vector<uint32_t> WorldMapTest::mapRequests(size_t expected) {
    std::vector<uint32_t> ids;
    // A body under four bytes (8 hex digits) counts as id 0 instead of throwing, so a malformed
    // request still shows up in the list.
    for (const std::string& body : bodiesOf(0x3b00, expected)) ids.push_back(body.size() >= 8 ? numberAt(body, 0) : 0);
    return ids;
}

std::vector<std::string> WorldMapTest::bodiesOf(uint16_t type, size_t expected) {
    std::vector<std::string> out;
    for (const worldtest::Sent& s : sentOf(type, expected)) out.push_back(s.body);
    return out;
}

void WorldMapTest::forget() {
    constexpr uint16_t kBeat = quorvel::SocketController::kHeartbeatType;
    if (server == nullptr || !quorvel::SocketController::isConnected()) {
        worldtest::WorldUnitsTest::forget();
        return;
    }
    auto beats = [this] {
        size_t n = 0;
        for (const qvtest::StandinFrame& f : server->frames()) n += f.kind == "packet" && f.type == kBeat;
        return n;
    };
    // Counted before the heartbeat is sent, so heartbeats already recorded do not end the wait
    // below.
    const size_t before = beats();
    quorvel::SocketController::sendHeartbeat();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (beats() <= before && std::chrono::steady_clock::now() < until) {
        server->waitFrames(server->frameCount() + 1, 20);
    }
    baseline = server->frameCount();
}

void WorldMapTest::click(ui::UESurfaceNode* surface, const std::string& name, int userTag) {
    qv_uiedit::UEComponent* c = find(surface, name, userTag);
    ASSERT_NE(c, nullptr) << name;
    surface->getTouchListener()->onComponentClicked(name, c);
}

// Searches depth first, a node before its children, and returns the first match. A negative tag
// fits every control of the name, while "ditu_detail" with tag 9 passes over the one with tag 7.
qv_uiedit::UEComponent* WorldMapTest::find(sg2d::SGNode* node, const std::string& name, int userTag) {
    if (auto* c = dynamic_cast<qv_uiedit::UEComponent*>(node)) {
        if (c->getName() == name && (userTag < 0 || c->getUserTag() == userTag)) return c;
    }
    sg2d::SGArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* found = find(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), name, userTag)) return found;
    }
    return nullptr;
}

}  // namespace worldmaptest
