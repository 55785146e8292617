/*
 * Builds the server's side of the dungeon events as wire bodies and gives the event tests their
 * fixture. The body builders write the fields in the order in which the client reads them, and
 * answerHex gives the hex of the answer the client should send back to a question from
 * questionBody; the two agree through the same pair of unit ids. The fixture sets up a world with
 * the game's resources, clicks straight into a window's listener and looks for windows and
 * countdowns in what is currently on screen.
 */
#include "tests/game/features/dungeons/events/EventsTestSupport.h"

#include <functional>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UITextLookup.h"

namespace eventstest {

namespace {

std::string stringHex(const std::string& s) {
    Body b;
    b.str(s);
    return b.hex();
}

// The unit ids of the questions: bytes first, 1, 2 ... 7, as the wire's
// little-endian u64.
uint64_t unitValue(uint8_t first) {
    // For 0xa1 the loop builds 0x07060504030201 and the last step makes it 0x07060504030201a1,
    // which goes out as a1 01 02 ... 07. All eight bytes differ, so a wrong byte order shows.
    uint64_t v = 0;
    for (int i = 7; i >= 1; --i) v = (v << 8) | uint64_t(i);
    return (v << 8) | first;
}

std::string unitHex(uint8_t first) {
    Body b;
    b.id(unitValue(first));
    return b.hex();
}

// Goes through the tree depth first, a parent before its children. An empty scene, a node without
// a child array and a child that is no SGNode all end the descent quietly.
void collect(sg2d::SGNode* node, std::vector<quorvel::GameMessCountdown*>& out) {
    if (node == nullptr) return;
    if (auto* c = dynamic_cast<quorvel::GameMessCountdown*>(node)) out.push_back(c);
    sg2d::SGArray* children = node->getChildren();
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        collect(dynamic_cast<sg2d::SGNode*>(children->objectAtIndex(i)), out);
    }
}

}  // namespace

Body questionBody(const Question& q) {
    Body b;
    b.id(unitValue(0xa1)).u32(q.answered).u32(q.count).u32(q.seconds).id(unitValue(0xa2));
    b.u32(q.id).str(q.text);
    for (const std::string& a : q.answers) b.str(a);
    return b;
}

// The client is to send back both unit ids, the question's id and the answer's text. The prefixes
// 0xa1 and 0xa2 must stay those of questionBody.
std::string answerHex(const Question& q, const std::string& answer) {
    Body id;
    id.u32(q.id);
    return unitHex(0xa1) + unitHex(0xa2) + id.hex() + stringHex(answer);
}

// The icons repeat after four and the states after three: the first potion has id 201, icon 1 and
// state 0, the fifth id 205, icon 1 and state 1.
std::vector<Potion> potions(int n) {
    std::vector<Potion> out;
    for (int i = 0; i < n; ++i) {
        Potion p;
        p.id = uint32_t(201 + i);
        p.icon = uint32_t(1 + i % 4);
        p.name = "Potion " + std::to_string(i + 1);
        p.state = uint8_t(i % 3);
        out.push_back(p);
    }
    return out;
}

// The count is taken from the list itself, so it always matches the entries that follow.
Body potionBody(uint32_t number, const std::vector<Potion>& all) {
    Body b;
    b.u32(number).u32(uint32_t(all.size()));
    for (const Potion& p : all) {
        b.u32(p.id).u32(p.icon).str(p.name).u32(p.active).str(p.text).str(p.first).str(p.second).u32(p.cost).u8(p.state);
    }
    return b;
}

Body rankingBody(const std::vector<Rank>& rows) {
    Body b;
    b.u32(uint32_t(rows.size()));
    for (const Rank& r : rows) b.str(r.name).u32(r.first).u32(r.second).u32(r.colour);
    return b;
}

void EventsTest::SetUp() {
    itemstest::ItemsTest::SetUp();
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
    quorvel::UITextLookup::set(nullptr);
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
}

void EventsTest::TearDown() { itemstest::ItemsTest::TearDown(); }

// Calls the listener directly, so a component's place and visibility play no part. With a null
// window the ASSERT leaves only this function, and the calling test goes on.
void EventsTest::click(ui::UECompTouchListener* window, const std::string& name, qv_uiedit::UEComponent* component) {
    ASSERT_NE(window, nullptr);
    window->onComponentClicked(name, component);
}

bool EventsTest::visible(qv_uiedit::UEComponent* c) { return c != nullptr && c->isVisible(); }

bool EventsTest::visible(ui::UESurfaceNode* surface, const std::string& name) {
    return surface != nullptr && visible(surface->findComponent(name));
}

void EventsTest::advance(float seconds, float step) { runSeconds(seconds, step); }

// A frame runs first so that a close just asked for can take effect. Then the chain is followed
// from the current menu back, as a window may still lie under another; its pointer is only
// compared, never used.
bool EventsTest::gone(quorvel::MenuController* window) {
    frame();
    for (quorvel::MenuController* w = hudStack()->getCurrentMenu(); w != nullptr; w = w->getPreviousMenu()) {
        if (w == window) return false;
    }
    return true;
}

// The pointers belong to the running scene, so they are to be used before it changes.
std::vector<quorvel::GameMessCountdown*> EventsTest::countdowns() {
    std::vector<quorvel::GameMessCountdown*> out;
    collect(sg2d::SGDirector::sharedDirector()->getRunningScene(), out);
    return out;
}

std::vector<std::string> EventsTest::answersSent(size_t atLeast) {
    std::vector<std::string> out;
    for (const worldtest::Sent& s : sentOf(0x790d, atLeast)) out.push_back(s.body);
    return out;
}

}  // namespace eventstest
