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
#include "game/features/Features.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/TouchChat.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TextTable.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/Player.h"
#include "tests/game/world/WorldSceneSupport.h"

namespace chattest {

std::vector<int>& sounds();
std::vector<std::string>& posts();

// Mounts the sample pack and reads its face codes again.
bool loadSampleFaceCodes();

// The sample pack's chat pictures copied into the test's resource tree,
// where pictures are read from.
bool copySamplePictures(qvtest::QVTestRoots& roots);

class ChatTest : public worldtest::WorldSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static quorvel::ChatData* store();
    static void add(uint32_t type, int32_t roleId = 5, const std::string& name = "Bryn",
                    const std::string& text = "hi");
    // A 0x8004 body.
    static nettest::Body line(uint32_t type, int32_t roleId, const std::string& name, const std::string& text,
                              uint8_t nation = 0, uint8_t server = 0);
    static void receive(uint16_t type, const nettest::Body& body, uint8_t flag = 0);
    // The game scene with its HUD (and the strip) up, the own player named.
    bool openHud(const std::string& ownName = "Aster");
    quorvel::MenuManage* hudStack();
    quorvel::ChatRoomUI* openWindow(int tab);
    void closeWindow();
};

}  // namespace chattest
