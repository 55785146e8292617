/*
 * Builds what the card operation tests run on: small layouts packed into a file and mounted, fixed
 * texts, reply bodies, and helpers that press and answer. SetUp must mount the layouts before a
 * box is created, because the boxes find their parts by the names written here. The open helpers
 * then play a tap or press, feed in the matching reply, run frames and clear the sent messages, so
 * a test sees only what its own actions send. The body builders write fields in the order the
 * client reads them, so the two must change together.
 */
#include "tests/game/features/soul/cardops/CardOpsTestSupport.h"

#include <algorithm>

#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextShow.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "tests/support/qv/TestPackWriter.h"

namespace cardopstest {

namespace {

using hudtest::el;
namespace b = quorvel::msg::bloodsoul;

std::string input(const std::string& name, int x, int y, int w = 160, int h = 22) {
    return el("UETextInput", name, x, y, w, h, "ff101820");
}

// The card's side as the detail box and the devour window share it.
std::string cardSide() {
    // The fill jingyan sits inside bar_k at the same size, so a full bar measures exactly kBarW
    // and its share can be checked against the frame.
    return el("UECanvas", "skill21", 10, 10, 64, 64, "ff101820") + el("UETextBox", "mingzi", 90, 10, 160, 20) +
           input("xianshi1", 90, 36) + input("xianshi2", 90, 62) +
           el("UECanvas", "bar_k", 10, 92, kBarW, kBarH, "ff0c1218",
              el("UEImageBox", "jingyan", 0, 0, kBarW, kBarH, "ff3cb45a")) +
           input("xianshi3", 10, 112, 240) + input("xianshi4", 10, 138, 240);
}

std::string detailLayout() {
    std::string body = cardSide() + input("xianshi5", 10, 164, 240);
    int x = 10;
    // Buttons stand 60 apart, from x 10 to 190, which leaves suoding at 250.
    for (const char* name : {"but0", "but1", "but2", "chushou"}) {
        body += el("UEButton", name, x, 200, 56, 30, "ff3c78b4");
        x += 60;
    }
    body += el("UEToggleButton", "suoding", x, 200, 56, 30, "ff3c78b4") + el("UEButton", "close", 260, 6, 30, 26);
    return soultest::root("ui_xuehun1", 800, 480, el("UECanvas", "box", 240, 100, 300, 240, "ff223046", body));
}

std::string saleLayout() {
    std::string body = input("jc", 10, 10, 150, 24) + input("dj", 170, 10, 90, 32) + input("xianshi2", 10, 50, 250) +
                       el("UEButton", "but0", 20, 100, 90, 30, "ff3c78b4") +
                       el("UEButton", "but1", 130, 100, 90, 30, "ff3c78b4") +
                       el("UEButton", "close", 240, 6, 30, 26);
    return soultest::root("ui_xuehun2", 800, 480, el("UECanvas", "box", 260, 150, 280, 150, "ff223046", body));
}

std::string devourLayout() {
    std::string body = cardSide() + el("UECanvas", "expimage", 10, 170, 240, 30) +
                       el("UEButton", "but6", 10, 300, 100, 30, "ff3c78b4") +
                       el("UEButton", "but7", 120, 300, 100, 30, "ff3c78b4") + el("UEButton", "close", 680, 6, 30, 26);
    // Cells are named from "1" and run five to a row. Cell 7 is in the second column of the second
    // row, at x 336 + 68 = 404 and y 40 + 74 = 114.
    for (int n = 1; n <= quorvel::CSwallowUI::kCells; ++n) {
        body += el("UECanvas", std::to_string(n), 336 + 68 * ((n - 1) % 5), 40 + 74 * ((n - 1) / 5),
                   bloodsoultest::kCellW, bloodsoultest::kCellH, "ff101820");
    }
    return soultest::root("ui_xuehun_tunshi", 800, 480,
                          el("UECanvas", "totalcontainers", 40, 64, 720, 380, "ff1e2a3c", body));
}

std::string speedUpLayout() {
    std::string body = el("UELabel", "tssj", 100, 30, 150, 24) + el("UELabel", "diamondshowed", 100, 60, 150, 24) +
                       el("UEImageBox", "csms", 10, 90, 80, 24, "ff405060") + el("UELabel", "cs", 100, 90, 80, 24) +
                       el("UEImageBox", "csms1", 10, 90, 200, 24, "ff604050") +
                       el("UEButton", "but1", 80, 130, 100, 30, "ff3c78b4") +
                       el("UEButton", "but2", 80, 130, 100, 30, "ff6e6e6e") + el("UEButton", "close", 240, 6, 30, 26);
    return soultest::root("ui_xuehun_tanchu", 800, 480, el("UECanvas", "box", 260, 140, 280, 180, "ff223046", body));
}

// Only these ids of table 6 are replaced; the rest fall through to the shared texts. The minimum
// level is a number handed over as text.
std::string texts(int table, int id) {
    if (table == 6 && id == quorvel::CDivine::kTextUpgradeQuote) return "Upgrade for {0%d} gold in {1%s}?";
    if (table == 6 && id == quorvel::CDivine::kTextUpgradeDone) return "Done: {0%d} experience.";
    if (table == 6 && id == quorvel::CDivine::kTextUpgradeAgain) return "Really start it?";
    if (table == 6 && id == quorvel::CDivine::kTextMinLevel) return std::to_string(bloodsoultest::kMinLevel);
    if (table == 6 && id == quorvel::CDivine::kTextNextSlotLevel) return "Slot {0%d} next.";
    return soultest::texts(table, id);
}

}  // namespace

Card card(uint64_t id, int16_t slot, uint8_t quality, uint8_t state) {
    Card c = bloodsoultest::card(id, slot, quality, state);
    c.exp = 40;
    return c;
}

// Going through Body gives the id the same byte order as in the messages it is compared with.
std::string hexId(uint64_t id) {
    Body body;
    body.u64(id);
    return body.hex();
}

// The leading u64 is 0 whichever card was tapped. Negative values keep their bits through the
// cast: -125 is sent as ffffff83.
Body detailBody(const Detail& d) {
    Body body;
    body.u64(0).u32(d.expMax).str(d.attrName).u32(uint32_t(d.attrValue)).u32(uint32_t(d.attrValue2));
    return body.u32(uint32_t(d.number)).str(d.attrText);
}

Body pushBody(const Card& c) {
    Body body;
    body.u8(0).append(bloodsoultest::cardBlock(c));
    return body;
}

Body devourOpenBody(uint64_t target, const std::vector<uint64_t>& candidates, bool upgrade) {
    Body body;
    body.u64(target).u16(uint32_t(candidates.size()));
    for (uint64_t id : candidates) body.u64(id);
    return body.u8(upgrade ? 1 : 0);
}

// The count is one byte here but two in devourOpenBody, so keep the gains below 256.
Body devouredBody(const std::vector<std::pair<uint64_t, uint32_t>>& gains, uint32_t strength) {
    Body body;
    body.u8(uint32_t(gains.size()));
    for (const auto& [id, exp] : gains) body.u64(id).u32(exp);
    return body.u32(strength);
}

// The three numbers in the middle are fixed, so tests can rely on them; the seconds, the byte and
// the text vary.
Body statusBody(uint32_t seconds, uint8_t remaining, const std::string& text) {
    Body body;
    return body.u32(seconds).u32(55).u32(777).u32(10).u8(remaining).str(text);
}

bool contains(const std::vector<std::string>& sent, const std::string& what) {
    return std::find(sent.begin(), sent.end(), what) != sent.end();
}

// Searching from position 0 only makes this a prefix test. The sending order is kept, so results
// can be compared as lists.
std::vector<std::string> only(const std::vector<std::string>& sent, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& s : sent) {
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    }
    return out;
}

// Returns the first TextShow directly under the component. A missing surface, component or text
// also gives "", so an empty result doesn't prove that the component exists.
std::string textIn(ui::UESurfaceNode* surface, const std::string& name) {
    qv_uiedit::UEComponent* box = surface != nullptr ? surface->findComponent(name) : nullptr;
    sg2d::SGArray* kids = box != nullptr ? box->getChildren() : nullptr;
    for (uint32_t k = 0; kids != nullptr && k < kids->count(); ++k) {
        if (auto* t = dynamic_cast<quorvel::TextShow*>(kids->objectAtIndex(k))) return t->getPlainText();
    }
    return "";
}

void CardOpsTest::SetUp() {
    bloodsoultest::BloodSoulTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so it has to be checked here
    // before its fixtures are used.
    if (HasFatalFailure()) return;
    qvtest::TestPackWriter w;
    w.add("/ui_edit/xuehun/ui_xuehun1.gui.xml", detailLayout());
    w.add("/ui_edit/xuehun/ui_xuehun2.gui.xml", saleLayout());
    w.add("/ui_edit/xuehun/ui_xuehun_tunshi.gui.xml", devourLayout());
    w.add("/ui_edit/xuehun/ui_xuehun_tanchu.gui.xml", speedUpLayout());
    const std::string pack = layouts.roots->tmp().file("cardops.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    // Set after the base SetUp, so this lookup is the one in force.
    quorvel::UITextLookup::set(&texts);
}

// The slot is the card's place in the pack. The result is null if the window or the box didn't
// open, so callers check it first.
quorvel::CCardMegBox* CardOpsTest::openDetail(const std::vector<Card>& worn, const std::vector<Card>& pack, int slot,
                                              const Detail& d) {
    if (openWith(worn, pack) == nullptr) return nullptr;
    tapPack(slot);
    receive(b::kDetailReply, detailBody(d));
    frames(1);
    forget();
    return window->getDetailBox();
}

// Accepts the null that openDetail may return, so the two calls can be chained.
quorvel::CSwallowUI* CardOpsTest::openDevour(quorvel::CCardMegBox* box, uint64_t target,
                                             const std::vector<uint64_t>& candidates, bool upgrade) {
    if (box == nullptr) return nullptr;
    pressIn(box, box->getSurface(), "but1");
    receive(b::kDevourOpenReply, devourOpenBody(target, candidates, upgrade));
    frames(2);
    forget();
    return window->getSwallowWindow();
}

// Skips hit testing and visibility, so hidden buttons respond too. An unknown name reaches the
// listener with a null component.
void CardOpsTest::pressIn(quorvel::MenuController* w, ui::UESurfaceNode* surface, const std::string& name) {
    auto* listener = dynamic_cast<ui::UECompTouchListener*>(w);
    ASSERT_NE(listener, nullptr);
    listener->onComponentClicked(name, surface != nullptr ? surface->findComponent(name) : nullptr);
}

void CardOpsTest::answer(ui::ActionListener* listener, const std::string& command, int value,
                         ui::UIComponent* source) {
    // Action and event live on the stack, so a listener must not keep their pointers after it
    // returns.
    ui::Action action(command);
    action.setValue(value);
    ui::ActionEvent event(source, &action);
    listener->actionPerformed(source, &event);
}

}  // namespace cardopstest
