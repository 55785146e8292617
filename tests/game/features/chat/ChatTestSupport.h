// The chat's test bed: the playing state of the world tests (a stand-in
// game server the client is connected to, a controlled clock, fixed
// "t<table>/<id>" texts) with the sample pack mounted for the chat layout,
// its pictures and the face codes ("00"-"19" faces, "it" item, "pe" pet), a
// fresh chat store, and the store's sounds and posts recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/PublicConst.h"
#include "game/core/TextTable.h"
#include "game/features/Features.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/TouchChat.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/Player.h"
#include "tests/game/world/WorldSceneSupport.h"

namespace chattest {

inline std::vector<int>& sounds() {
    static std::vector<int> played;
    return played;
}
inline std::vector<std::string>& posts() {
    static std::vector<std::string> shown;
    return shown;
}

// Mounts the sample pack and reads its face codes again.
inline bool loadSampleFaceCodes() {
    if (qv::FileSystemReader::getInstance()->mount(QV_SOURCE_DIR "/res/quorvel.pak") != 1) return false;
    quorvel::TextTable::clearAll();
    quorvel::PublicConst::getInstance()->loadTexts();
    return quorvel::PublicConst::getInstance()->getFaceCode(3) == "03";
}

// The sample pack's chat pictures copied into the test's resource tree,
// where pictures are read from.
inline bool copySamplePictures(qvtest::QVTestRoots& roots) {
    std::vector<std::string> names = {"ui_edit/res/big_picture/bui/zjm10.png", "ui_edit/res/big_picture/bui/zjm11.png",
                                      "ui_edit/res/big_picture/bui/zjm12.png", "face/mu330.png"};
    for (int n = 210; n < 230; ++n) names.push_back("face/mu" + std::to_string(n) + ".png");
    for (const std::string& name : names) {
        int size = 0;
        unsigned char* bytes = qv::FileSystemReader::getInstance()->readFile("/" + name, &size);
        if (bytes == nullptr) bytes = qv::FileSystemReader::getInstance()->readFile(name, &size);
        if (bytes == nullptr) return false;
        const std::string data(reinterpret_cast<const char*>(bytes), size_t(size));
        std::free(bytes);
        if (!qvtest::QVTestTempDir::writeFile(roots.res(name), data)) return false;
    }
    return true;
}

class ChatTest : public worldtest::WorldSceneTest {
protected:
    void SetUp() override {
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
    void TearDown() override {
        closeGame();
        frame();
        quorvel::ChatData::clearAll();
        quorvel::ChatData::setSoundPlayer(nullptr);
        quorvel::ChatData::setPostHandler(nullptr);
        for (int i = 0; i < 4; ++i) quorvel::voiceSettings()[i] = false;
        quorvel::TextTable::clearAll();
        worldtest::WorldSceneTest::TearDown();
    }

    static quorvel::ChatData* store() { return quorvel::ChatData::getInstance(); }
    static void add(uint32_t type, int32_t roleId = 5, const std::string& name = "Bryn",
                    const std::string& text = "hi") {
        store()->addMessage(type, roleId, name, text, 0, 0);
    }
    // A 0x8004 body.
    static nettest::Body line(uint32_t type, int32_t roleId, const std::string& name, const std::string& text,
                              uint8_t nation = 0, uint8_t server = 0) {
        nettest::Body b;
        b.u32(type).u32(uint32_t(roleId)).u8(0).str(name).str(text).u8(nation).u8(server);
        return b;
    }
    static void receive(uint16_t type, const nettest::Body& body, uint8_t flag = 0) {
        nettest::PacketPtr p = nettest::reply(type, body, flag);
        store()->onReceived(p.get());
    }
    // The game scene with its HUD (and the strip) up, the own player named.
    bool openHud(const std::string& ownName = "Aster") {
        if (openGame() == nullptr) return false;
        frame();
        if (quorvel::Player* own = quorvel::Player::getLocalPlayer()) own->setName(ownName);
        return quorvel::TouchChat::current() != nullptr;
    }
    quorvel::MenuManage* hudStack() { return game->getGameMenu()->getMenuManage(); }
    quorvel::ChatRoomUI* openWindow(int tab) {
        if (game == nullptr && !openHud()) return nullptr;
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kChatRoom, quorvel::MenuArgs{{tab}, {}});
        frame();
        return quorvel::ChatRoomUI::getInstance();
    }
    void closeWindow() {
        if (quorvel::ChatRoomUI* w = quorvel::ChatRoomUI::getInstance()) w->close();
        frame();
        frame();
    }
};

}  // namespace chattest
