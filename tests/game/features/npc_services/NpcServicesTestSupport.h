// The NPC dialog's test bed: the world on the test map with the stand-in
// game server, the two dialog layouts written by the test, texts "L<n>" for
// the NPC table (so every label is distinct) and "t<table>/<id>" for the
// rest, NPCs placed by function word and ranking kind, the replies handed
// out as the listener registry hands them, and recording openers for the
// windows of other features.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/Features.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcMenuUI.h"
#include "game/features/npc_services/NpcReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/Npc.h"
#include "tests/game/world/WorldUnitsSupport.h"

namespace npctest {

using nettest::Body;
using widgettest::element;

std::string attrs(const std::string& name, int x, int y, int w, int h);

std::string label(const std::string& name, int x, int y, int w, int h, const std::string& text = "");

// The row template: its button over the whole row, icon canvas, text label.
std::string row(int h);

std::string head();

// Full dialog: the list shows three 40-px rows at once.
std::string fullLayout();

std::string talkLayout();

std::string texts(int table, int id);

// A window of another feature, as its opener would give it.
class FakeWindow : public quorvel::MenuController {
public:
    static FakeWindow* make();
    void close() override;
};

struct Opened {
    std::string name;
    std::vector<int64_t> numbers;
};

std::vector<Opened>& opened();

template <const char* const* Name>
quorvel::MenuController* recordingOpener(const quorvel::MenuArgs& args) {
    opened().push_back({*Name, args.numbers});
    return FakeWindow::make();
}

std::vector<std::pair<int, bool>>& pauses();

// The first child of the node of class T, or null.
template <class T>
T* childOf(sg2d::SGNode* node) {
    for (unsigned i = 0; node != nullptr && i < node->getChildrenCount(); ++i) {
        if (auto* t = dynamic_cast<T*>(static_cast<sg2d::SGNode*>(node->getChildren()->objectAtIndex(i)))) return t;
    }
    return nullptr;
}

// The rows of a list that carry a button of that name, in content order.
std::vector<qv_uiedit::UEComponent*> rowsNamed(ui::UESurfaceNode* surface, const std::string& button);

class NpcServicesTest : public worldtest::WorldUnitsTest {
protected:
    static constexpr uint32_t kTemplate = 30;

    void SetUp() override;
    void TearDown() override;

    quorvel::Npc* npcWith(uint32_t flags, uint8_t rankKind = 0, uint32_t n = 1);
    static std::string idHex(uint32_t n = 1);

    // What the world's NPC touch does; the menu entered the screen.
    quorvel::NpcMenu* open(quorvel::Npc* npc);
    void reply(uint16_t type, const Body& body = Body(), uint8_t flag = 0);
    static Body errorText(const std::string& text);
    // The menu opened with its dialog built: talk in, nothing else asked.
    quorvel::NpcMenu* openBuilt(quorvel::Npc* npc, const std::string& talk = "Welcome");
    // Windows of other features answer through recording openers.
    template <const char* const* Name>
    void fake() {
        quorvel::MenuOpeners::add(*Name, &recordingOpener<Name>);
        fakes.push_back(*Name);
    }
    void tap(quorvel::NpcMenu* menu, const std::string& name, int tag = 0);
    void command(ui::ActionListener* to, const std::string& name, int value = 0);
    quorvel::MenuManage* hudStack();

    std::vector<std::string> fakes;
};

}  // namespace npctest
