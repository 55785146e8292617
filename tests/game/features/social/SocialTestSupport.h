// The chat dialogs' and the nearby page's test bed: the chat test bed (the
// sample pack's layouts, a stand-in game server, "t<table>/<id>" texts)
// with replies handed to the listener registry as the game's pump would,
// the window stack's top, and what the action menu and the friend list
// were asked to open.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/chat/VoiceChain.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/game/features/chat/ChatTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace socialtest {

// A name drawn white (online, or plain).
inline bool white(const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

inline std::vector<quorvel::MenuArgs>& opened() {
    static std::vector<quorvel::MenuArgs> asked;
    return asked;
}

inline quorvel::MenuController* recordOpen(const quorvel::MenuArgs& args) {
    opened().push_back(args);
    return nullptr;
}

class SocialTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        opened().clear();
        quorvel::MenuOpeners::add(quorvel::MenuOpeners::kFunctionMenu, &recordOpen);
    }
    void TearDown() override {
        quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kFunctionMenu);
        quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kFriendList);
        quorvel::VoiceChain::install(nullptr);
        ChatTest::TearDown();
    }
    // A reply handed to its registered listeners.
    static void deliver(uint16_t type, const nettest::Body& body = nettest::Body(), uint8_t flag = 0) {
        nettest::PacketPtr p = nettest::reply(type, body, flag);
        quorvel::SendHandler::dispatch(p.get());
    }
    quorvel::MenuController* top() { return hudStack()->getCurrentMenu(); }
    // Two frames: closings and deferred steps done.
    void settle() {
        frame();
        frame();
    }
    // A click on a toggle: it changes, then the listener hears of it.
    template <class W>
    static void flip(W* w, ui::UEPToggleButton* t) {
        ASSERT_NE(t, nullptr);
        t->setChecked(!t->isChecked());
        w->onComponentClicked(t->getName(), t);
    }
    // The types (and hex bodies) the client sent since the last forget().
    std::vector<std::string> sentLines(size_t atLeast = 0) {
        std::vector<std::string> out;
        for (const worldtest::Sent& s : sent(atLeast)) {
            char type[8];
            std::snprintf(type, sizeof type, "%04x", s.type);
            out.push_back(std::string(type) + ":" + s.body);
        }
        return out;
    }
};

}  // namespace socialtest
