// The chat markup: faces, the segment wrapper, voice content, link payloads
// and colours, and what outside text can and cannot build.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/ui/AttributedString.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatMessage.h"
#include "game/ui/TextShow.h"
#include "game/ui/TextTable.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/features/chat/ChatTestSupport.h"
#include "tests/game/ui/GameLayoutsSupport.h"

namespace {

namespace chat = quorvel::chat;

// The form an item link must have to be let through: a colour of eight hex digits and a payload of
// a known key, a decimal id and a closing bar. Cases below break one of these at a time.
const std::string kLink = "<l color=\"FFFF0000\" link=\"ird=77|\">[Axe]</l>";
const std::string kPet = "<pet color=\"FF00FF00\" link=\"prd=9|\">[Cat]</pet>";
// Code 3 stands for picture 213, the pack's faces starting at 210. The element's text t0/76 comes
// from the fixed lookup set in SetUp().
const std::string kFace3 = "<h img=\"face/mu213.png\" color=\"ffffffff\">t0/76</h>";

class ChatMarkupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body. Without the face codes "/03" could not become
        // a picture and the cases would fail for the wrong reason.
        ASSERT_TRUE(chattest::loadSampleFaceCodes());
        quorvel::UITextLookup::set(&widgettest::fixedText);
    }
    // The lookup and the text tables are shared by the whole process, so both are put back for the
    // tests that follow.
    void TearDown() override {
        quorvel::UITextLookup::set(nullptr);
        quorvel::TextTable::clearAll();
    }
    // What the store keeps of a received text.
    static std::string stored(const std::string& raw) { return chat::convertFaces(chat::safeText(raw)); }
};

// The text is made safe first and its faces are converted second. The other way round, the picture
// elements just built would be escaped like those a sender typed.
TEST_F(ChatMarkupTest, ReceivedTextsBecomeTheMarkupOfTheirForm) {
    struct Case {
        // The container letter tells where text stands: c when the line has no link, e before a
        // link, b after one and d between two. So "ab", a link and "cd" give e, the link, b.
        const char* what;
        // A std::string and not a C string, since one case has a NUL inside: the five bytes a,
        // 0xff, 0, b, 0xc3 become "a?b?", with the NUL dropped and each broken byte replaced.
        std::string raw, markup;
    } cases[] = {
        {"no slash: unchanged, no container", "hello there", "hello there"},
        {"a slash without a code: one c", "a/b", "<c>a/b</c>"},
        {"only face 3: its picture", "/03", kFace3},
        {"faces cut the text into segments", "ab/03cd", "<c>ab</c>" + kFace3 + "<c>cd</c>"},
        {"code 20 is no face", "x/ity", "<c>x/ity</c>"},
        {"letters, a link, letters", "ab" + kLink + "cd", "<e>ab</e>" + kLink + "<b>cd</b>"},
        {"a link then a pet: no d", kLink + kPet, kLink + kPet},
        {"a pet, text, a link", kPet + "and" + kLink, kPet + "<d>and</d>" + kLink},
        {"the shown text's own element is dropped", "<l color=\"FFFF0000\" link=\"ird=77|\">[<f>Axe</f>]</l>",
         kLink},
        // What outside text cannot build.
        {"a picture element stays text", "<img src=\"x\">", "&lt;img src=&quot;x&quot;&gt;"},
        {"a face element stays text", "<h img=\"face/mu213.png\">x</h>",
         "<c>&lt;h img=&quot;face/mu213.png&quot;&gt;x&lt;/h&gt;</c>"},
        {"a forged payload stays text", "<l color=\"FFFF0000\" link=\"name=x|r=1|\">x</l>",
         "<c>&lt;l color=&quot;FFFF0000&quot; link=&quot;name=x|r=1|&quot;&gt;x&lt;/l&gt;</c>"},
        {"a short colour stays text", "<l color=\"F00\" link=\"ird=1|\">x</l>",
         "<c>&lt;l color=&quot;F00&quot; link=&quot;ird=1|&quot;&gt;x&lt;/l&gt;</c>"},
        {"letters in the id stay text", "<pet color=\"FF00FF00\" link=\"prd=9a|\">x</pet>",
         "<c>&lt;pet color=&quot;FF00FF00&quot; link=&quot;prd=9a|&quot;&gt;x&lt;/pet&gt;</c>"},
        {"markup inside a link's text stays text", "<l color=\"FFFF0000\" link=\"trd=5|\"><img/></l>",
         "<l color=\"FFFF0000\" link=\"trd=5|\">&lt;img/&gt;</l>"},
        {"an ampersand", "a & b", "a &amp; b"},
        {"bytes that are not UTF-8 and a NUL", std::string("a\xff\0b\xc3", 5), "a?b?"},
        // No markup reader takes control characters: the line would vanish.
        {"control characters go, tab stays", "a\x11" "b\tc\x7f", "ab\tc"},
        {"control characters and broken bytes in a link's text",
         "<l color=\"FFFF0000\" link=\"ird=1|\">A\x11\xba</l>", "<l color=\"FFFF0000\" link=\"ird=1|\">A?</l>"},
        {"UTF-8 letters stay", "gr\xc3\xbc\xc3\x9f", "gr\xc3\xbc\xc3\x9f"},
    };
    for (const Case& c : cases) {
        const std::string out = stored(c.raw);
        EXPECT_EQ(out, c.markup) << c.what;
        // Whatever came in, the line still reads as markup.
        std::unique_ptr<qv::AttributedString> rich(quorvel::TextShow::richTextFromXml(("<t>" + out + "</t>").c_str()));
        EXPECT_NE(rich, nullptr) << c.what;
    }
}

TEST_F(ChatMarkupTest, VoiceContentReadsBackOnlyWhenWhole) {
    const std::string voice = chat::buildVoiceContent("abc.amr", "5");
    // Filled beforehand so that the checks see real writes by the parser and not values that were
    // empty anyway.
    std::string file = "old", seconds = "old";
    EXPECT_TRUE(chat::parseVoiceContent(voice, &file, &seconds));
    EXPECT_EQ(file, "abc.amr");
    EXPECT_EQ(seconds, "5");
    std::string cut = voice;
    // Takes out the start of the seconds attribute but leaves the rest of the element, so the file
    // name is still there and the whole must be refused all the same.
    cut.erase(cut.find("TimeSeconds=*_1"), std::string("TimeSeconds=*_1").size());
    EXPECT_FALSE(chat::parseVoiceContent(cut, &file, &seconds));
    // The outputs still held "abc.amr" and "5" from the good call. A failed parse has to empty
    // them, or a caller would go on with the values of an earlier line.
    EXPECT_TRUE(file.empty() && seconds.empty());
    for (const std::string& broken : {std::string(), voice.substr(0, 20), std::string("<voice FileName=*_v* TimeSeconds=*_1*/>")}) {
        EXPECT_FALSE(chat::parseVoiceContent(broken, &file, &seconds)) << broken;
    }
}

TEST_F(ChatMarkupTest, PlayerLinksColoursAndChannelBits) {
    quorvel::ChatMessage m;
    m.name = "Bryn";
    m.roleId = 12;
    m.nation = -1;
    m.server = 3;
    const std::string payload = chat::playerLink(m);
    EXPECT_EQ(payload, "name=Bryn|r=12|f=-1|server=3|");
    // "server=" ends in the same letters as this key, yet the answer must be 12 and not the
    // server's 3.
    EXPECT_EQ(chat::linkValue(payload, "r="), "12");
    EXPECT_EQ(chat::linkValue(payload, "ird="), "");
    // A bar would end the name's field early and an equals sign could pass for a key, so such
    // names get no link, and neither does an empty one.
    for (const char* forged : {"Br|yn", "r=1", ""}) {
        m.name = forged;
        EXPECT_EQ(chat::playerLink(m), "") << "no player link for " << forged;
    }
    // The largest value of 64 bits is still read exactly. One more gives 0 instead of wrapping
    // round, and so does an id with a letter in it, so 0 means that there is no usable id.
    EXPECT_EQ(chat::linkUnitId("ird=18446744073709551615|", "ird="), 18446744073709551615ull);
    EXPECT_EQ(chat::linkUnitId("ird=18446744073709551616|", "ird="), 0u) << "past 64 bits";
    EXPECT_EQ(chat::linkUnitId("ird=12x|", "ird="), 0u);

    // Six hex digits of colour gain a leading FF, which makes the eight digits that a link's
    // colour must have.
    EXPECT_EQ(chat::colourHex(0xFF0000), "FFFF0000");
    EXPECT_EQ(chat::colourHex(0xE7E7E7), "FFE7E7E7");
    struct Bits {
        uint32_t type;
        // The index of the line's count in the store, and the index of its tag. They differ:
        // 0x04000000 is counted under 4 but tagged 2.
        int store, tag;
    } bits[] = {{0x08000000, 1, 1}, {0x0C000000, 1, 1}, {0x04000000, 4, 2}, {0x10000000, 3, 4},
                {0x20000000, 2, 3}, {0x01000000, 5, 6}, {0x40000000, 0, 0}, {0x80000000, 0, 5},
                {0x02000000, 0, 7}, {0, 0, 7}};
    // 0x0C000000 holds two bits and resolves like 0x08000000 alone, so that bit is tested before
    // 0x04000000. Words with no group of their own fall back to store index 0, and 0x01000000
    // gives 5, outside the five counted groups.
    for (const Bits& b : bits) {
        EXPECT_EQ(chat::storeIndex(b.type), b.store) << std::hex << b.type;
        EXPECT_EQ(chat::tagIndex(b.type), b.tag) << std::hex << b.type;
    }
    EXPECT_EQ(chat::stripTags("<f color=\"x\">Gold <b>rises</b></f> now"), "Gold rises now");
}

}  // namespace
