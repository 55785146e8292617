/*
 * Feeds chat lines and packets into the chat store and captures the sounds and posts that come
 * back. SetUp hooks two recorders into the store, which append to lists living as long as the
 * process, so it also clears them for the next test. Lines get in through add, which goes straight
 * to the store, or through line and receive, which take the packet path. The window helpers run
 * frames after opening or closing, so a test sees the result on return.
 */
#include "tests/game/features/chat/ChatTestSupport.h"

namespace chattest {

std::vector<int>& sounds() {
    static std::vector<int> played;
    return played;
}

std::vector<std::string>& posts() {
    static std::vector<std::string> shown;
    return shown;
}

bool loadSampleFaceCodes() {
    if (qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")) != 1) return false;
    quorvel::TextTable::clearAll();
    quorvel::PublicConst::getInstance()->loadTexts();
    // Checking one known code shows that the texts really loaded, since mounting alone does not.
    return quorvel::PublicConst::getInstance()->getFaceCode(3) == "03";
}

bool copySamplePictures(qvtest::QVTestRoots& roots) {
    std::vector<std::string> names = {"ui_edit/res/big_picture/bui/zjm10.png", "ui_edit/res/big_picture/bui/zjm11.png",
                                      "ui_edit/res/big_picture/bui/zjm12.png", "face/mu330.png"};
    // Adds mu210 to mu229, so 24 pictures are copied with the four above.
    for (int n = 210; n < 230; ++n) names.push_back("face/mu" + std::to_string(n) + ".png");
    for (const std::string& name : names) {
        int size = 0;
        unsigned char* bytes = qv::FileSystemReader::getInstance()->readFile("/" + name, &size);
        // A pack entry may be stored with or without the leading slash, so the bare name is tried
        // second.
        if (bytes == nullptr) bytes = qv::FileSystemReader::getInstance()->readFile(name, &size);
        if (bytes == nullptr) return false;
        // Built with an explicit size because picture bytes contain zeros; the copy is made before
        // the buffer is freed.
        const std::string data(reinterpret_cast<const char*>(bytes), size_t(size));
        std::free(bytes);
        if (!qvtest::QVTestTempDir::writeFile(roots.res(name), data)) return false;
    }
    return true;
}

// --- ChatTest ---

void ChatTest::SetUp() {
    worldtest::WorldSceneTest::SetUp();
    ASSERT_TRUE(loadSampleFaceCodes());
    ASSERT_TRUE(copySamplePictures(*layouts.roots));
    quorvel::registerFeatures();
    quorvel::ChatData::clearAll();
    sounds().clear();
    posts().clear();
    quorvel::ChatData::setSoundPlayer([](int kind) { sounds().push_back(kind); });
    quorvel::ChatData::setPostHandler([](const std::string& text) { posts().push_back(text); });
    for (int i = 0; i < 4; ++i) quorvel::voiceSettings()[i] = false;
}

void ChatTest::TearDown() {
    // The game closes and one more frame runs while the store and its recorders are still in
    // place; only then are they cleared and unhooked.
    closeGame();
    frame();
    quorvel::ChatData::clearAll();
    quorvel::ChatData::setSoundPlayer(nullptr);
    quorvel::ChatData::setPostHandler(nullptr);
    for (int i = 0; i < 4; ++i) quorvel::voiceSettings()[i] = false;
    quorvel::TextTable::clearAll();
    worldtest::WorldSceneTest::TearDown();
}

quorvel::ChatData* ChatTest::store() { return quorvel::ChatData::getInstance(); }

void ChatTest::add(uint32_t type, int32_t roleId, const std::string& name,
                const std::string& text) {
    store()->addMessage(type, roleId, name, text, 0, 0);
}

nettest::Body ChatTest::line(uint32_t type, int32_t roleId, const std::string& name, const std::string& text,
                          uint8_t nation, uint8_t server) {
    nettest::Body b;
    // The field order is the wire order. A negative role id goes out as its 32-bit pattern, so -1
    // becomes 0xFFFFFFFF.
    b.u32(type).u32(uint32_t(roleId)).u8(0).str(name).str(text).u8(nation).u8(server);
    return b;
}

void ChatTest::receive(uint16_t type, const nettest::Body& body, uint8_t flag) {
    nettest::PacketPtr p = nettest::reply(type, body, flag);
    // The packet belongs to this function and dies on return; the store only borrows it for the
    // call.
    store()->onReceived(p.get());
}

bool ChatTest::openHud(const std::string& ownName) {
    if (openGame() == nullptr) return false;
    frame();
    // The name is set only if a local player exists, and the result does not tell: it reports the
    // chat strip alone.
    if (quorvel::Player* own = quorvel::Player::getLocalPlayer()) own->setName(ownName);
    return quorvel::TouchChat::current() != nullptr;
}

quorvel::MenuManage* ChatTest::hudStack() { return game->getGameMenu()->getMenuManage(); }

quorvel::ChatRoomUI* ChatTest::openWindow(int tab) {
    // With no game running this opens the HUD under the default name, so a test that needs another
    // name calls openHud first.
    if (game == nullptr && !openHud()) return nullptr;
    quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kChatRoom, quorvel::MenuArgs{{tab}, {}});
    frame();
    return quorvel::ChatRoomUI::getInstance();
}

void ChatTest::closeWindow() {
    if (quorvel::ChatRoomUI* w = quorvel::ChatRoomUI::getInstance()) w->close();
    frame();
    frame();
}

}  // namespace chattest
