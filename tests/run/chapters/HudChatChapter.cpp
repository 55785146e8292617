// The play-through's chapter: the HUD's periphery as the server feeds it
// (the clock, a pending count, an announcement, an achievement tip), the
// server's bottom message below the middle until it goes, then the chat
// window with a line sent and answered; then a private partner
// named through the channel choice and a face picked from the grid, sent
// to him; then the channel settings, one channel turned on and found on
// when they are opened again. Then a bag item put into a line from the
// item picker's pop-up, sent, and its link in the line tapped: the item's
// detail as the bag's own; Bryn's line linking an item template, whose
// tap opens the template's detail; and the worn sword linked the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/text/Encodings.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/core/PublicConst.h"
#include "game/features/bag/EquipShow.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/chat/ChannelSetting.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/EnterName.h"
#include "game/features/chat/SelectChannel.h"
#include "game/features/chat/SelectFace.h"
#include "game/features/chat/SelectItem.h"
#include "game/features/chat/TouchChat.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/UnitId.h"
#include "game/ui/ImageButton.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/hud/BottomMessage.h"
#include "game/ui/hud/Post.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

constexpr uint32_t kManaPotion = 3002;
constexpr int kBagSlots = 40;

// The picker's bag cell of that template, or null.
quorvel::ItemShow* pickerCell(uint32_t templateId) {
    quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
    quorvel::Packsack* sack = bag != nullptr ? bag->getPacksack() : nullptr;
    for (int i = 0; sack != nullptr && i < kBagSlots; ++i) {
        if (sack->getItem(i) != nullptr && sack->getItem(i)->templateId == templateId) return sack->getItemShow(i);
    }
    return nullptr;
}

// The item pop-up on top once its detail came, or null.
quorvel::ItemDetail* shownDetail() {
    auto* popup = top<quorvel::ItemDetail>();
    return popup != nullptr && popup->getDetail() != nullptr ? popup : nullptr;
}

// What an item's pop-up says of it: its name, level, quality, count,
// price and description, and every text it shows.
struct ItemFigures {
    std::string name;
    int level;
    int quality;
    int count;
    uint32_t price;
    std::string description;
    std::vector<std::string> texts;
    bool operator==(const ItemFigures&) const = default;
};

void PrintTo(const ItemFigures& f, std::ostream* os) {
    *os << f.name << " level " << f.level << " quality " << f.quality << " count " << f.count << " price " << f.price
        << " \"" << f.description << "\":";
    for (const std::string& t : f.texts) *os << " [" << t << "]";
}

std::vector<std::string> shownTexts(sg2d::SGNode* node);

ItemFigures figuresOf(quorvel::ItemDetail* popup) {
    const quorvel::PropItemDetailInfoReponse& d = *popup->getDetail();
    return ItemFigures{d.name, d.requiredLevel, d.quality, d.count, d.price, d.description, shownTexts(popup)};
}

// The texts shown under a node, in tree order.
std::vector<std::string> shownTexts(sg2d::SGNode* node) {
    std::vector<std::string> out;
    if (node == nullptr || !node->isVisible()) return out;
    std::string shown;
    if (auto* text = dynamic_cast<quorvel::TextShow*>(node)) {
        shown = text->getPlainText();
    } else if (auto* label = dynamic_cast<sg2d::SGLabelTTF*>(node)) {
        shown = label->getString();
    }
    if (!shown.empty()) out.push_back(std::move(shown));
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        for (std::string& t : shownTexts(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) out.push_back(std::move(t));
    }
    return out;
}

// Whether two nodes' boxes on the screen overlap.
bool overlapOnScreen(sg2d::SGNode* a, sg2d::SGNode* b) {
    const auto box = [](sg2d::SGNode* n) {
        const sg2d::SGPoint p = PlaySession::viewPointOf(n, 0, 0), q = PlaySession::viewPointOf(n, 1, 1);
        return std::array<float, 4>{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    };
    const std::array<float, 4> x = box(a), y = box(b);
    return x[0] < y[2] && y[0] < x[2] && x[1] < y[3] && y[1] < x[3];
}

// The first run of a chat row whose link holds `key`: the middle of its
// first character in view pixels, its text and its colour (0xRRGGBB);
// `found` false when no row shows one.
struct LinkRun {
    bool found = false;
    sg2d::SGPoint at;
    std::string text;
    uint32_t rgb = 0;
};

LinkRun linkRun(quorvel::ChatRoomUI* chat, const std::string& key) {
    LinkRun run;
    for (quorvel::TextShow* row : chat->getRows()) {
        qv::TextLayer* layer = row != nullptr ? row->getTextLayer() : nullptr;
        if (layer == nullptr) continue;
        const qv::AttributedString& text = layer->getTextRef();
        int i = 0;
        while (i < text.length() && text.attributeAt(i).link.find(key) == std::string::npos) ++i;
        if (i == text.length()) continue;
        const qv::TextAttribute& style = text.attributeAt(i);
        const qv::Rectangle2D r = layer->getCharRect(i);
        run.found = true;
        run.at = PlaySession::viewPointOf(row, (r.x + r.width / 2) / row->getContentSize().width,
                                          (r.y + r.height / 2) / row->getContentSize().height);
        for (int k = 0; k < 3; ++k) run.rgb = run.rgb << 8 | uint32_t(std::lround(style.colour[k] * 255));
        int end = i;
        while (end < text.length() && text.attributeAt(end).link == style.link) ++end;
        run.text = qv::utf32ToUtf8(text.getText().substr(size_t(i), size_t(end - i)));
        return run;
    }
    return run;
}

TEST_F(PlayThroughRunTest, TheHudPeripheryAndTheChat) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The HUD's periphery as the server feeds it: the clock under the
    // minimap, a pending count on the activity button, an announcement
    // rising into the banner and an achievement tip.
    for (const char* push : {R"({"do": "success", "type": "0x2d03", "body": [{"u32": 34860}]})",
                             R"({"do": "success", "type": "0x3c10", "body": [{"u8": 2}]})",
                             R"({"do": "success", "type": "0x5c2d", "body": [{"str": "The spring fair is open!"}]})",
                             R"({"do": "success", "type": "0xd008", "body": [{"str": "<a color=\"ffffd700\">First Steps</a>"}]})"}) {
        ASSERT_TRUE(play->gameServer()->act(push));
    }
    ASSERT_TRUE(answered([] {
        quorvel::Post* banner = quorvel::Post::peekInstance();
        return banner != nullptr && banner->getCurrentLabel() != nullptr;
    }, 90)) << "the announcement reached the banner";
    still(45);
    shot("10f-hud-periphery");
    ASSERT_TRUE(play->runUntil([] {
        quorvel::Post* banner = quorvel::Post::peekInstance();
        return banner == nullptr || !banner->isShowing();
    }, 900)) << "the banner ran out and faded";

    // The town crier's bottom message: title and text below the middle of
    // the map; the same push again keeps the line and its time, and the
    // line goes by itself.
    stepName("10f1-bottom-message");
    ASSERT_TRUE(push(*play, "world_hud.py", "bottom"));
    const auto line = [] {
        quorvel::BottomMessage* bottom = quorvel::BottomMessage::getInstance();
        return bottom != nullptr ? bottom->getLine() : nullptr;
    };
    ASSERT_TRUE(answered([&line] { return line() != nullptr && line()->isVisible() && !line()->getPlainText().empty(); }))
        << "the bottom message";
    still(30);
    EXPECT_EQ(line()->getPlainText(), "Town crier\nThe gates close at dusk: come back inside the walls before dark.");
    shot("10f1-bottom-message");
    const float left = quorvel::BottomMessage::getInstance()->getTimeLeft();
    ASSERT_TRUE(push(*play, "world_hud.py", "bottom"));
    play->settle();
    play->frames(1);
    EXPECT_LT(quorvel::BottomMessage::getInstance()->getTimeLeft(), left) << "the same text again starts no new time";
    ASSERT_TRUE(play->runUntil([] { return quorvel::BottomMessage::getInstance()->getTimeLeft() <= 0; }, 600))
        << "the bottom message ran out";
    // The chat: the strip's button opens the window, a line is typed and
    // sent; the stand-in echoes it and Bryn answers in private.
    quorvel::TouchChat* strip = quorvel::TouchChat::current();
    ASSERT_NE(strip, nullptr) << "the HUD's chat strip";
    play->tapAt(PlaySession::viewPointOf(strip->getChatButton()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() != nullptr; }, 60)) << "the chat window";
    quorvel::ChatRoomUI* chat = quorvel::ChatRoomUI::getInstance();
    play->tapAt(PlaySession::viewPointOf(chat->getInput()));
    ASSERT_TRUE(play->type("Hello everyone /03"));
    ASSERT_TRUE(play->tap("speak", chat));
    ASSERT_TRUE(answered([] {
        quorvel::ChatRoomUI* w = quorvel::ChatRoomUI::getInstance();
        return w != nullptr && w->getShown().size() >= 3;
    })) << "the echo and Bryn's answer";
    still(60);
    shot("10g-chat");

    // Private chat: the channel button's choice asks for the partner's
    // name first; a confirmed name closes both and the window talks to him.
    constexpr int kPrivate = 2, kBlueFace = 3;
    // The window's button of a channel, and the choice's.
    const auto channelButton = [](int c) { return "channel" + std::to_string(c); };
    const auto choiceButton = [](int c) { return c == 0 ? std::string("pindao") : "pindao" + std::to_string(c); };
    const int talkedOn = chat->getSendChannel();
    ASSERT_TRUE(play->tap(channelButton(talkedOn), chat)) << "the channel button";
    ASSERT_TRUE(answered([] { return top<quorvel::SelectChannel>() != nullptr; })) << "the channel choice";
    ASSERT_TRUE(play->tap(choiceButton(kPrivate), top<quorvel::SelectChannel>())) << "Private";
    ASSERT_TRUE(answered([] { return top<quorvel::EnterName>() != nullptr; })) << "the name entry";
    play->tapAt(PlaySession::viewPointOf(play->widget("shuru", top<quorvel::EnterName>())));
    ASSERT_TRUE(play->type("Bryn"));
    ASSERT_TRUE(answered([] { return top<quorvel::EnterName>()->getName() == "Bryn"; })) << "the name typed";
    still(30);
    shot("10g1-chat-partner");
    ASSERT_TRUE(play->tap("queding", top<quorvel::EnterName>()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "both dialogs closed";
    EXPECT_EQ(chat->getSendChannel(), kPrivate);
    EXPECT_EQ(quorvel::ChatData::getInstance()->getPrivateTarget(), "Bryn");
    EXPECT_TRUE(shown(play->widget(channelButton(kPrivate), chat))) << "the window shows the private channel";
    EXPECT_FALSE(shown(play->widget(channelButton(talkedOn), chat)));

    // A face from the grid goes into the line; the grid stays for more
    // until its shade is tapped.
    ASSERT_TRUE(play->tap("expression", chat)) << "Face";
    ASSERT_TRUE(answered([] { return top<quorvel::SelectFace>() != nullptr; })) << "the face grid";
    still(30);
    shot("10g2-chat-faces");
    sg2d::SGNode* blue = withUserTag(top<quorvel::SelectFace>(), kBlueFace);
    ASSERT_NE(blue, nullptr) << "the blue face";
    play->tapAt(PlaySession::viewPointOf(blue));
    ASSERT_TRUE(answered([chat] { return chat->getComposed() == "/03"; })) << "the face in the line";
    ASSERT_NE(top<quorvel::SelectFace>(), nullptr) << "the grid stays open";
    play->tapAt(PlaySession::viewPointOf(play->widget("totalcontainers", top<quorvel::SelectFace>()), 0.9f, 0.1f));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the grid closed";
    // Voice is offered on this channel: its talk button stands beside the
    // line, which still takes a tap and typed words.
    EXPECT_TRUE(shown(play->widget("anzhusongkai", chat))) << "the talk button";
    play->tapAt(PlaySession::viewPointOf(chat->getInput()));
    ASSERT_TRUE(play->type(" hi"));
    ASSERT_TRUE(answered([chat] { return chat->getComposed() == "/03 hi"; })) << "typed after the face";

    // Sent to Bryn: the stand-in echoes the private line with the face.
    const size_t before = chat->getShown().size();
    ASSERT_TRUE(play->tap("speak", chat));
    ASSERT_TRUE(answered([chat, before] { return chat->getShown().size() == before + 1; })) << "the private echo";
    const quorvel::ChatMessage& echo = chat->getShown().back();
    EXPECT_EQ(echo.name, "Bryn");
    EXPECT_EQ(echo.text.rfind(quorvel::chat::faceElement(kBlueFace), 0), 0u) << "the blue face picked, as its picture";
    EXPECT_NE(echo.text.find(" hi"), std::string::npos) << "the words typed after it";
    EXPECT_EQ(echo.outgoing, 1);
    EXPECT_EQ(chat->getComposed(), "") << "the line emptied once sent";
    still(60);
    shot("10g3-chat-private");

    // Back on the channel the chapter found, so the window is left as it was.
    ASSERT_TRUE(play->tap(channelButton(kPrivate), chat)) << "the private channel's button";
    ASSERT_TRUE(answered([] { return top<quorvel::SelectChannel>() != nullptr; })) << "the channel choice";
    ASSERT_TRUE(play->tap(choiceButton(talkedOn), top<quorvel::SelectChannel>()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the choice closed";
    EXPECT_EQ(chat->getSendChannel(), talkedOn);

    // The channel settings show the mask the server keeps; Private turned
    // on is stored, and the settings opened again show it on.
    constexpr int kPrivateToggle = 5;
    const auto settings = [] {
        auto* d = top<quorvel::ChannelSetting>();
        return d != nullptr && d->hasMask() ? d : nullptr;
    };
    ASSERT_TRUE(play->tap("setup", chat)) << "Set";
    ASSERT_TRUE(answered([settings] { return settings() != nullptr; })) << "the settings with the stored mask";
    EXPECT_EQ(settings()->getMask(), 0xF8000000u);
    ASSERT_NE(settings()->findToggle(kPrivateToggle), nullptr) << "the Private toggle";
    EXPECT_FALSE(settings()->findToggle(kPrivateToggle)->isChecked());
    still(30);
    shot("10g4-chat-channels");
    play->tapAt(PlaySession::viewPointOf(settings()->findToggle(kPrivateToggle)));
    const std::string saved = "Channel settings saved.";
    ASSERT_TRUE(answered([&saved] { return quorvel::TopMessage::getInstance()->getMessageTimeLeft(saved) > 0; }))
        << "the store's answer";
    EXPECT_EQ(settings()->getMask(), 0xFC000000u) << "Private's bit added to the mask";
    ASSERT_TRUE(play->tap("close", settings()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the settings closed";
    ASSERT_TRUE(play->tap("setup", chat)) << "Set again";
    ASSERT_TRUE(answered([settings] { return settings() != nullptr; })) << "the settings again";
    EXPECT_EQ(settings()->getMask(), 0xFC000000u) << "the server kept the mask sent";
    EXPECT_TRUE(settings()->findToggle(kPrivateToggle)->isChecked()) << "Private on when opened again";
    still(30);
    shot("10g5-chat-channels-kept");
    ASSERT_TRUE(play->tap("close", settings()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the settings closed again";

    // Item opens the picker on its bag page; the potion's pop-up there is
    // the bag's own detail of it, and its chat action puts its link into
    // the line.
    ASSERT_TRUE(play->tap("insert", chat)) << "Item";
    ASSERT_TRUE(answered([] { return top<quorvel::SelectItem>() != nullptr && pickerCell(kManaPotion) != nullptr; }))
        << "the picker's bag with the potion";
    sg2d::SGNode* bagPage = play->widget("totalcontainers", quorvel::RoleBag::getInstance());
    ASSERT_NE(bagPage, nullptr);
    for (const char* tab : {"bagbutton", "huanshoubutton"}) {
        ASSERT_NE(play->widget(tab, top<quorvel::SelectItem>()), nullptr) << tab;
        EXPECT_FALSE(overlapOnScreen(play->widget(tab, top<quorvel::SelectItem>()), bagPage)) << tab << " clear of the bag";
    }
    still(30);
    shot("10g6-chat-item-picker");
    play->tapAt(PlaySession::viewPointOf(pickerCell(kManaPotion)));
    ASSERT_TRUE(answered([] { return shownDetail() != nullptr; })) << "the potion's pop-up";
    const ItemFigures bagFigures = figuresOf(shownDetail());
    EXPECT_EQ(bagFigures.name, "Mana Potion");
    qv_uiedit::UEComponent* linkAction = popupAction(int(quorvel::ItemAction::kChatLink));
    ASSERT_NE(linkAction, nullptr) << "the chat action offered";
    play->tapAt(PlaySession::viewPointOf(linkAction));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the pop-up and the picker closed";
    const std::string itemCode = "/" + quorvel::PublicConst::getInstance()->getFaceCode(quorvel::chat::kItemCode).substr(0, 2);
    EXPECT_EQ(chat->getComposed(), itemCode) << "the link's place in the line";
    EXPECT_NE(chat->getDisplay()->getPlainText().find("Mana Potion"), std::string::npos) << chat->getDisplay()->getPlainText();
    still(30);
    shot("10g7-chat-item-linked");

    // Sent: the line comes back with the link in the potion's quality
    // colour; its tap opens the item's detail as the bag's own.
    const size_t linesBefore = chat->getShown().size();
    ASSERT_TRUE(play->tap("speak", chat));
    ASSERT_TRUE(answered([chat, linesBefore] { return chat->getShown().size() > linesBefore; })) << "the echo";
    EXPECT_EQ(chat->getShown()[linesBefore].name, world()->getUser()->getName()) << "said back under the hero's name";
    const LinkRun item = linkRun(chat, "ird=");
    ASSERT_TRUE(item.found) << "the link in the line: " << chat->getShown()[linesBefore].text;
    EXPECT_NE(item.text.find("Mana Potion"), std::string::npos) << item.text;
    EXPECT_EQ(item.rgb, quorvel::items::qualityRgb(bagFigures.quality)) << "the potion's quality colour";
    still(30);
    shot("10g8-chat-item-line");
    play->tapAt(item.at);
    ASSERT_TRUE(answered([] { return shownDetail() != nullptr; })) << "the linked item's detail";
    EXPECT_EQ(figuresOf(shownDetail()), bagFigures);
    still(30);
    shot("10g9-chat-item-detail");
    ASSERT_TRUE(play->tap("close", shownDetail()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the linked item's detail closed";

    // Bryn's line with an item template's link: its tap opens the
    // template's detail.
    ASSERT_TRUE(push(*play, "world_chat.py", "template"));
    ASSERT_TRUE(answered([chat] { return chat->getShown().back().text.find("trd=7505|") != std::string::npos; }))
        << "Bryn's line with the template";
    still(30);
    shot("10g10-chat-template-line");
    const LinkRun draught = linkRun(chat, "trd=");
    ASSERT_TRUE(draught.found) << "the template's link in the line";
    EXPECT_EQ(draught.text, "[Healing Draught]");
    play->tapAt(draught.at);
    ASSERT_TRUE(answered([] { return shownDetail() != nullptr; })) << "the template's detail";
    EXPECT_EQ(shownDetail()->getDetail()->name, "Healing Draught") << "the template linked";
    EXPECT_EQ(shownDetail()->getDetail()->templateId, 7505u);
    still(30);
    shot("10g11-chat-template-detail");
    ASSERT_TRUE(play->tap("close", shownDetail()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the template's detail closed";

    // A worn piece goes in the same way: the Iron Sword from the picker's
    // equipment column, its link's detail the same as its own pop-up's.
    constexpr int kWeapon = 1;
    const auto sword = [] {
        quorvel::RoleBag* bag = top<quorvel::SelectItem>() != nullptr ? quorvel::RoleBag::getInstance() : nullptr;
        quorvel::EquipShow* worn = bag != nullptr ? bag->getEquipShow() : nullptr;
        return worn != nullptr ? worn->getEquipCell(kWeapon) : nullptr;
    };
    ASSERT_TRUE(play->tap("insert", chat)) << "Item again";
    ASSERT_TRUE(answered([sword] { return sword() != nullptr; })) << "the picker's worn sword";
    play->tapAt(PlaySession::viewPointOf(sword()));
    ASSERT_TRUE(answered([] { return shownDetail() != nullptr; })) << "the sword's pop-up";
    const ItemFigures wornFigures = figuresOf(shownDetail());
    EXPECT_EQ(wornFigures.name, "Iron Sword");
    ASSERT_NE(shownDetail()->getItem(), nullptr);
    const std::string swordKey = "ird=" + std::to_string(shownDetail()->getItem()->unitId->toU64()) + "|";
    ASSERT_NE(popupAction(int(quorvel::ItemAction::kChatLink)), nullptr) << "the worn sword's chat action";
    play->tapAt(PlaySession::viewPointOf(popupAction(int(quorvel::ItemAction::kChatLink))));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat && !chat->getComposed().empty(); })) << "the sword linked";
    ASSERT_TRUE(play->tap("speak", chat));
    ASSERT_TRUE(answered([chat, &swordKey] { return linkRun(chat, swordKey).found; })) << "the sword's line";
    play->tapAt(linkRun(chat, swordKey).at);
    ASSERT_TRUE(answered([] { return shownDetail() != nullptr; })) << "the linked sword's detail";
    EXPECT_EQ(figuresOf(shownDetail()), wornFigures);
    ASSERT_TRUE(play->tap("close", shownDetail()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the linked sword's detail closed";

    ASSERT_TRUE(play->tap("close", chat));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() == nullptr; }, 60)) << "the chat closed";
    still(30);
}

}  // namespace
