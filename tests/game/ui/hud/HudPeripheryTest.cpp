// The HUD's periphery on a 960-wide screen: the minimap's scale, range,
// dots, arrow, name and clock and its touch; the bottom message line; the
// announcement banner; the pending-count badges; the achievement tip; and
// all of them drawn together and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGTextRenderer.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "engine/quorvelsoft/text/Encodings.h"
#include "engine/sprites/SGSprite.h"
#include "engine/touch/SGTouch.h"
#include "game/net/MessageTypes.h"
#include "game/net/SendHandler.h"
#include "game/ui/SGLabelTTFPacked.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/hud/AchievementTip.h"
#include "game/ui/hud/BackLog.h"
#include "game/ui/hud/BottomMessage.h"
#include "game/ui/hud/Post.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/world/Monster.h"
#include "game/world/Player.h"
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::TouchSmallMap;

// Path, size and colour of each periphery picture.
constexpr hudtest::TestPicture kPeripheryPictures[] = {
    {"ui_edit/res/big_picture/bui/zjm55.png", 100, 110, 90, 70, 40},
    {"ui_edit/res/big_picture/bui/zjm36.png", 80, 80, 30, 90, 60},
    {"ui_edit/res/big_picture/bui/zjm68.png", 10, 10, 250, 250, 250},
    {"ui_edit/res/big_picture/bui/zjm69.png", 4, 4, 240, 20, 20},
    {"ui_edit/res/big_picture/bui/zjm70.png", 4, 4, 240, 120, 20},
    {"ui_edit/res/big_picture/bui/zjm71.png", 4, 4, 20, 120, 240},
    {"ui_edit/res/big_picture/bui/zjm72.png", 4, 4, 20, 240, 20},
    {"ui_edit/res/big_picture/bui/zjm67.png", 4, 4, 240, 240, 20},
    {"ui_edit/res/big_picture/bui/zjm10.png", 40, 16, 255, 255, 255},
    {"ui_edit/res/big_picture/bui/zjm78.png", 200, 40, 120, 40, 160},
    {"num/backlog_back.png", 20, 20, 230, 30, 30},
    {"num/backlog.png", 100, 16, 255, 255, 255},
    {"num/gth.png", 6, 14, 255, 230, 0},
    {"fonts/fps_images.png", 192, 24, 255, 255, 255},
};

// Runs the HUD at 960 x 640 with the periphery's pictures added to the controls' bed. Server
// messages enter through push, units through near, and results are read from the widgets or from
// pixels.
class HudPeripheryTest : public hudtest::ControlsTest {
protected:
    int targetWidth() const override { return 960; }
    int targetHeight() const override { return 640; }
    void SetUp() override {
        hudtest::ControlsTest::SetUp();
        qvtest::QVTestRoots& r = *layouts.roots;
        for (const hudtest::TestPicture& p : kPeripheryPictures) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(p.path), unittest::solidPng(p.width, p.height, p.r, p.g, p.b)));
        }
        // Window openings are recorded, so a tap on the minimap can be checked through
        // openedWindows without building the world map.
        record(quorvel::MenuOpeners::kWorldMap);
        // Set before a test opens the HUD, since the minimap takes its name label from the scene
        // data.
        quorvel::UserDataSeed::scene(quorvel::g_userData).mapName = "Meadow";
    }
    void TearDown() override {
        // Both values live in global user data and would change what the next test's minimap does,
        // so they are put back before the base tears down.
        quorvel::g_userData->setSingleMode(false);
        quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).pkMapAllowed = 0;
        hudtest::ControlsTest::TearDown();
    }
    TouchSmallMap* openMap() {
        if (openHud() == nullptr) return nullptr;
        return TouchSmallMap::current();
    }
    // What the pump does with a server message: the world, then the registry.
    void push(uint16_t type, const nettest::Body& body = nettest::Body(), uint8_t flag = 0) {
        // The world and the registry each get a packet of their own, so whatever the first one
        // reads leaves the second one's body whole.
        nettest::PacketPtr p = nettest::reply(type, body, flag);
        world()->dispatchMessage(p.get());
        nettest::PacketPtr again = nettest::reply(type, body, flag);
        quorvel::SendHandler::dispatch(again.get());
    }
    template <class T>
    T* near(int type, uint32_t number, float dx, float dy) {
        T* u = unitOf<T>(type, number);
        // Offsets count from the player, who stands at the middle of the minimap. The position is
        // set before the unit is added, so the world never holds it at a wrong place.
        const sg2d::SGPoint q = player()->getPosition();
        u->setPosition(sg2d::SGPoint(q.x + dx, q.y + dy));
        world()->addUnit(u, 0, 1, quorvel::GameWorld::kUnitLayer);
        return u;
    }
    // The dot on the map at `tag`, or null.
    sg2d::SGNode* dot(TouchSmallMap* map, int tag) { return map->getChildByTag(tag); }
    void keep(const char* name) {
        // Pictures are written only when the environment variable names a folder; otherwise the
        // test leaves no files.
        if (const char* dir = std::getenv("QV_PERIPHERY_PNG")) {
            EXPECT_TRUE(sg2d::SGPngWriter::writeFramebuffer(std::string(dir) + "/" + name, targetWidth(),
                                                            targetHeight()));
        }
    }
    // Takes y from the top, while the frame buffer counts rows from the bottom: y 0 becomes row
    // 639 on this screen.
    sg2dtest::RGBA at(float x, float y) { return sg2dtest::readPixel(int(x), targetHeight() - 1 - int(y)); }
};

TEST_F(HudPeripheryTest, MonstersShowAtAnEighthOfTheirDistanceWhileNearAndInsideTheMap) {
    TouchSmallMap* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(map->getTag(), TouchSmallMap::kTag);
    EXPECT_EQ(map->getZOrder(), TouchSmallMap::kZOrder);
    // The arrow marks the player, so dots are expected at this point plus an eighth of the world
    // offset.
    const sg2d::SGPoint arrow = map->getArrow()->getPosition();
    // The map picture is 80 wide, so 40 units fit on either side of the arrow. 300 / 8 = 37.5
    // stays inside and 330 / 8 = 41.25 falls outside. The last case also lies beyond 320, half of
    // the screen's 640.
    struct Case {
        float dx, dy;
        bool shows;
        const char* why;
    } cases[] = {{300, 0, true, "37.5 map units: inside"},
                 {330, 0, false, "41.25 map units: outside the map"},
                 {-200, 100, true, "left and below"},
                 {0, 330, false, "beyond half the screen's height"}};
    for (const Case& c : cases) {
        quorvel::Monster* m = near<quorvel::Monster>(1, 500, c.dx, c.dy);
        frame();
        // The monster list holds only what is shown, so a monster out of range has no marker at
        // all, unlike an NPC marker, which stays in its list.
        ASSERT_EQ(map->getMonsterMarkers().size(), c.shows ? 1u : 0u) << c.why;
        if (c.shows) {
            sg2d::SGNode* d = dot(map, map->getMonsterMarkers()[0].tag);
            ASSERT_NE(d, nullptr);
            EXPECT_FLOAT_EQ(d->getPositionX(), arrow.x + c.dx * 0.125f) << c.why;
            EXPECT_FLOAT_EQ(d->getPositionY(), arrow.y + c.dy * 0.125f) << c.why;
        }
        // Leaving through removeUnitAt drops the dot at once, before another frame runs.
        world()->removeUnitAt(m->getUnitId());
        EXPECT_TRUE(map->getMonsterMarkers().empty()) << "a leaving monster takes its dot";
    }
    // A monster that vanishes from the list without leaving: its dot goes
    // with it, as nothing holds the unit itself.
    quorvel::Monster* m = near<quorvel::Monster>(1, 501, 100, 0);
    frame();
    ASSERT_EQ(map->getMonsterMarkers().size(), 1u);
    // This way out does not tell the map, so the marker remains until the next frame finds the
    // monster missing from the list.
    world()->removeUnit(m);
    frame();
    EXPECT_TRUE(map->getMonsterMarkers().empty());
}

TEST_F(HudPeripheryTest, PlayersTakeTheirNationsDotAndAJoiningMateTurnsIntoTheMateDot) {
    TouchSmallMap* map = openMap();
    ASSERT_NE(map, nullptr);
    // The two nations must differ, or the other player would not get the foreign dot.
    player()->setNation(1);
    quorvel::Player* p = near<quorvel::Player>(3, 600, 40, 0);
    p->setRoleId(77);
    p->setNation(2);
    frame();
    ASSERT_EQ(map->getPlayerMarkers().size(), 1u);
    // Sprites made from one picture share a texture, so comparing texture pointers tells which dot
    // is drawn without reading pixels.
    auto texture = [&](const char* picture) {
        return ui::UIResourcesManage::createSprite(picture)->getTexture();
    };
    auto* d = dynamic_cast<sg2d::SGSprite*>(dot(map, map->getPlayerMarkers()[0].tag));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getTexture(), texture(TouchSmallMap::dotPicture(TouchSmallMap::kForeignDot)));
    // The marker remembers whether it was made for a mate. When that no longer matches the player
    // the dot is replaced, which may take two frames.
    p->setTeamMate(1);
    frame();
    frame();
    ASSERT_EQ(map->getPlayerMarkers().size(), 1u) << "within two frames";
    EXPECT_EQ(map->getPlayerMarkers()[0].mate, 1);
    // Looked up afresh by tag, since the change of picture may have replaced the sprite and the
    // earlier pointer may be stale.
    d = dynamic_cast<sg2d::SGSprite*>(dot(map, map->getPlayerMarkers()[0].tag));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getTexture(), texture(TouchSmallMap::dotPicture(TouchSmallMap::kMateDot)));
    world()->removeUnitAt(p->getUnitId());
    EXPECT_TRUE(map->getPlayerMarkers().empty());

    map->addNpcMarker(sg2d::SGPoint(0, 0));
    // The second marker is 400 x 400 from the map's origin. Both remain in the list after a frame,
    // wherever the player stands.
    map->addNpcMarker(sg2d::SGPoint(400, 400));
    frame();
    EXPECT_EQ(map->getNpcMarkers().size(), 2u) << "NPC markers stay and are only shown or hidden";
}

TEST_F(HudPeripheryTest, TheArrowTurnsByQuarterTurnsAndTheNameIsRedOnFightingMaps) {
    TouchSmallMap* map = openMap();
    ASSERT_NE(map, nullptr);
    // Directions outside 0 to 3 wrap around by four, so 7 and -1 both act as 3 and give 270. The
    // closing 2 checks that a turn after a wrapped value still lands on 180.
    struct Case {
        int direction;
        float degrees;
    } cases[] = {{0, 0}, {1, 90}, {2, 180}, {3, 270}, {7, 270}, {-1, 270}, {2, 180}};
    for (const Case& c : cases) {
        player()->setDirection(c.direction);
        frame();
        EXPECT_FLOAT_EQ(map->getArrow()->getRotation(), c.degrees) << c.direction;
    }
    EXPECT_EQ(std::string(map->getNameLabel()->getString()), "Meadow");
    // On a peaceful map the name is green; on a fighting map it has full red and no green.
    EXPECT_EQ(map->getNameLabel()->getColor().g, 255);
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).pkMapAllowed = 1;
    // A second map is made after the flag is set, so its label is built for a fighting map from
    // the start.
    TouchSmallMap* fighting = TouchSmallMap::create();
    ASSERT_NE(fighting, nullptr);
    EXPECT_EQ(fighting->getNameLabel()->getColor().r, 255);
    EXPECT_EQ(fighting->getNameLabel()->getColor().g, 0);
}

TEST_F(HudPeripheryTest, TheMapNameShowsWholeBelowTheScreenTop) {
    TouchSmallMap* map = openMap();
    ASSERT_NE(map, nullptr);
    sg2d::SGLabelTTF* label = map->getNameLabel();
    const sg2d::SGPoint place = label->getPosition();
    // The rows of the name's green glyph pixels, on the screen from its top.
    auto rows = [&](float top) {
        std::pair<int, int> span{-1, -1};
        const float width = label->getContentSize().width;
        for (int y = int(top); y < int(top) + 60; ++y) {
            int n = 0;
            for (float x = place.x - width / 2 - 2; x < place.x + width / 2 + 2; ++x) {
                const sg2dtest::RGBA p = at(x, float(y));
                // The limits let the softened edges of a glyph count while they are still clearly
                // green, and leave out the map pictures and the white dots behind it.
                n += p.g > 200 && p.r < 100 && p.b < 100 ? 1 : 0;
            }
            if (n > 0 && span.first < 0) span.first = y;
            if (n > 0) span.second = y;
        }
        return span;
    };
    // The names mix plain letters, multi-byte characters, accents above capitals and tails below
    // the line, which are the parts a label placed too high or too low would lose first.
    for (const char* name : {"Meadow", "\xc3\x85land \xc3\x89ze", "\xe8\x8d\x89\xe5\x8e\x9f", "Mg|jy"}) {
        label->setString(name);
        // Drawn well inside the screen first: the name's full height.
        label->setPosition(sg2d::SGPoint(place.x, 300));
        frame();
        // The label is centred on 300, so the rows from 270 to 329 hold the whole name. This
        // height is the measure for the real place.
        const std::pair<int, int> whole = rows(270);
        label->setPosition(place);
        // The label has moved back, so a new frame must be drawn before the pixels are read again.
        frame();
        const std::pair<int, int> shown = rows(0);
        ASSERT_GE(whole.first, 0) << name;
        // Row 0 would mean that the glyph touches the screen's edge and could be cut there.
        EXPECT_GT(shown.first, 0) << name << ": its top row is on the screen";
        EXPECT_EQ(shown.second - shown.first, whole.second - whole.first) << name << ": every row of it";
    }
}

TEST_F(HudPeripheryTest, TheServerClockShowsHoursAndMinutes) {
    TouchSmallMap* map = openMap();
    ASSERT_NE(map, nullptr);
    // The clock label does not exist until the first time message arrives.
    EXPECT_EQ(map->getClockLabel(), nullptr);
    struct Case {
        uint32_t seconds;
        const char* shown;
    } cases[] = {{3725, "01 02"}, {0, "00 00"}, {86399, "23 59"}, {360000, "100 00"}};
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as "01 02" with the seconds dropped.
    // Hours do not wrap at 24: 360000 seconds show as 100.
    for (const Case& c : cases) {
        push(TouchSmallMap::kClockType, nettest::Body().u32(c.seconds));
        ASSERT_NE(map->getClockLabel(), nullptr);
        EXPECT_EQ(std::string(map->getClockLabel()->getString()), c.shown);
    }
    // The time needs four bytes and this body has one, so the message is dropped and the last time
    // stays.
    push(TouchSmallMap::kClockType, nettest::Body().u8(1));
    EXPECT_EQ(std::string(map->getClockLabel()->getString()), "100 00") << "a short body changes nothing";
}

TEST_F(HudPeripheryTest, ATouchInsideOpensTheWorldMapUnlessInTheTutorial) {
    TouchSmallMap* map = openMap();
    ASSERT_NE(map, nullptr);
    const sg2d::SGRect area = map->getTouchArea();
    // The map sits at the top of the screen and touches count y from the top, so half of its
    // height is inside and its height plus 30 is below it.
    const float insideX = area.origin.x + area.size.width / 2, insideY = area.size.height / 2;
    // A point below the map: the map does not take it.
    sg2d::SGTouch outside;
    outside.setTouchInfo(1, insideX, area.size.height + 30);
    // Returning false leaves the touch to whatever lies underneath, and no window opens.
    EXPECT_FALSE(map->sgTouchBegan(&outside, nullptr));
    EXPECT_TRUE(hudtest::openedWindows().empty());
    tap(insideX, insideY);
    frame();
    ASSERT_EQ(hudtest::openedWindows().size(), 1u);
    EXPECT_EQ(hudtest::openedWindows()[0], quorvel::MenuOpeners::kWorldMap);
    // Emptied so that the check after the next touch sees only what that touch opens.
    hudtest::openedWindows().clear();
    quorvel::g_userData->setSingleMode(true);
    sg2d::SGTouch inside;
    inside.setTouchInfo(2, insideX, insideY);
    // In single mode the map still claims the touch, so it does not fall through to a control
    // behind, but the world map stays closed.
    EXPECT_TRUE(map->sgTouchBegan(&inside, nullptr)) << "taken";
    EXPECT_TRUE(hudtest::openedWindows().empty()) << "and nothing opens";
}

TEST_F(HudPeripheryTest, TheBottomLineGrowsInStaysAndIsReplaced) {
    ASSERT_NE(openHud(), nullptr);
    quorvel::BottomMessage* line = quorvel::GameMenu::getBottomMessage();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getParent(), game->getGameMenu());
    EXPECT_EQ(line->getZOrder(), quorvel::GameMenu::kZBottomMessage);
    // The markup in the text must come out as typed. If it were parsed, the tags would be missing
    // from the plain text.
    line->addMessage("Road <b>closed</b>", 0xFF0000, 5);
    ASSERT_NE(line->getLine(), nullptr);
    EXPECT_NE(line->getLine()->getPlainText().find("Road <b>closed</b>"), std::string::npos)
        << "outside text stays text";
    // The line widens by a quarter in each frame of 0.1 s and is full after four. The fifth value
    // shows that it stops at 1.
    const float growth[] = {0.25f, 0.5f, 0.75f, 1, 1};
    for (float g : growth) {
        frame(0.1);
        EXPECT_FLOAT_EQ(line->getLine()->getScaleX(), g);
    }
    const float left = line->getTimeLeft();
    // A message repeated while it is on screen must not start over, or a server that keeps sending
    // it would hold the line at the beginning of its growth.
    line->addMessage("Road <b>closed</b>", 0xFF0000, 5);
    EXPECT_FLOAT_EQ(line->getTimeLeft(), left) << "the same text changes nothing";
    EXPECT_FLOAT_EQ(line->getLine()->getScaleX(), 1);
    line->addMessage("Bridge open", 0x00FF00, 5);
    EXPECT_FLOAT_EQ(line->getTimeLeft(), 5);
    EXPECT_FLOAT_EQ(line->getLine()->getScaleX(), 0) << "a different one restarts";
    EXPECT_NE(line->getLine()->getPlainText().find("Bridge open"), std::string::npos);
    // 49 frames of 0.1 s leave about 0.1 s of the five. The longer last frame steps clearly past
    // the end, so rounding in the sum does not matter.
    for (int i = 0; i < 49; ++i) frame(0.1);
    EXPECT_NE(line->getLine(), nullptr);
    frame(0.11);
    EXPECT_EQ(line->getLine(), nullptr) << "gone after 5 s";
    // A time of 0 stands for the default length, not for a line that ends at once.
    line->addMessage("No time given", 0xFF0000, 0);
    EXPECT_FLOAT_EQ(line->getTimeLeft(), quorvel::BottomMessage::kDefaultSeconds);
    // An empty text is ignored: the line on screen stays as it was.
    line->addMessage("", 0xFF0000, 5);
    EXPECT_NE(line->getLine()->getPlainText().find("No time given"), std::string::npos);

    // The world's bottom message with sound goes to this line.
    push(quorvel::msg::kBottomMessage, nettest::Body().str("Notice").str("The gate opens").str(""));
    ASSERT_NE(line->getLine(), nullptr);
    EXPECT_FLOAT_EQ(line->getTimeLeft(), 5) << "a red notice of 5 s";
    // The title and the text both show.
    EXPECT_EQ(line->getLine()->getPlainText(), "Notice\nThe gate opens");
}

// The banner's lines fit its width between words; a word wider than the
// bar is cut by code points. Widths here count code points.
TEST(HudBannerLines, LinesFitTheBarBetweenWords) {
    // cutLines takes its measure as a function, so these cases need neither a font nor a HUD, and
    // a width of 12 simply means twelve characters.
    auto count = [](const std::string& line) { return float(qv::utf8ToUtf32(line).size()); };
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // "The spring" has 10 characters and " fair" would make 15, so the line breaks at 12. The
    // 13-letter word is cut by fives into abcde, fghij and klm; "klm xy" would need 6, so xy gets
    // its own line. Two spaces in a row make no empty line, and an empty text gives none.
    const Case cases[] = {
        {"The spring fair opens in the square", 12, {"The spring", "fair opens", "in the", "square"}},
        {"Short", 12, {"Short"}},
        {"abcdefghijklm xy", 5, {"abcde", "fghij", "klm", "xy"}},
        {"one  two", 3, {"one", "two"}},
        {"", 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(quorvel::Post::cutLines(c.text, c.width, count), c.lines);
    }
}

TEST_F(HudPeripheryTest, TheBannerCutsIntoLinesThatFitAndRunsThem) {
    ASSERT_NE(openHud(), nullptr);
    // An empty text makes the bar and shows nothing.
    game->getGameMenu()->showPost("");
    quorvel::Post* post = quorvel::Post::peekInstance();
    ASSERT_NE(post, nullptr);
    EXPECT_TRUE(post->getPendingLines().empty());
    EXPECT_FALSE(post->isShowing());
    // Three words, each wider than half the bar: one a line.
    sg2d::SGTextRenderer::Layout one;
    ASSERT_TRUE(sg2d::SGTextRenderer::measure("\xe4\xb8\xad", 0, 0, 0, quorvel::Post::kFont,
                                              int(quorvel::Post::kFontSize), false, &one));
    ASSERT_GT(one.measuredWidth, 0);
    // As many characters as fill 60 percent of the width between the margins, rounded down. One
    // such word fits on a line, while two would need about 120 percent, so each takes its own line
    // whatever the font's glyph width is.
    const int per = int((post->getContentSize().width - 2 * quorvel::Post::kMargin) * 0.6f / one.measuredWidth);
    std::string word;
    for (int i = 0; i < per; ++i) word += "\xe4\xb8\xad";
    game->getGameMenu()->showPost(word + " " + word + " " + word);
    EXPECT_EQ(post->getParent(), game->getGameMenu());
    EXPECT_EQ(post->getZOrder(), quorvel::GameMenu::kZPost);
    const float width = post->getContentSize().width;
    // The banner is a single instance: the colour and sizes passed here are dropped because it
    // already exists.
    EXPECT_EQ(quorvel::Post::getInstance(sg2d::sgColor3B{9, 9, 9}, 100, 10), post);
    EXPECT_FLOAT_EQ(post->getContentSize().width, width) << "a later width is ignored";
    // No frame has run since the call, so the first line has not yet been taken from the queue.
    ASSERT_EQ(post->getPendingLines().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(post->getPendingLines()[i], word) << "whole words, no spaces at the ends";

    // Fade in 0.3 s, the first line rises for 1 s and stays 3 s; the next
    // rises as it leaves; the bar fades 0.3 s after the last has left.
    auto run = [&](double seconds) {
        // Runs frames of 0.05 s; adding 0.5 rounds the count, so 0.35 s gives 7 frames even when
        // the product falls just below a whole number.
        for (int i = 0; i < int(seconds * 20 + 0.5); ++i) frame(0.05);
    };
    // Just past the 0.3 s fade: the bar is opaque and the first line has begun to rise.
    run(0.35);
    EXPECT_EQ(post->getOpacity(), 255);
    ASSERT_NE(post->getCurrentLabel(), nullptr);
    quorvel::SGLabelTTFPacked* first = post->getCurrentLabel();
    // Now at 1.35 s, and the rise ended at about 1.3. Two lines wait, since a line leaves the
    // queue when it starts.
    run(1.0);
    EXPECT_NEAR(first->getPositionY(), post->getContentSize().height / 2, 0.5) << "in the middle after 1 s";
    EXPECT_EQ(post->getPendingLines().size(), 2u);
    // Now at 4.15 s, shortly before the first line's stay ends at about 4.3. The run after it
    // crosses that point, and the second line takes its place as the current one.
    run(2.8);
    EXPECT_EQ(post->getCurrentLabel(), first) << "it stays 3 s";
    run(0.3);
    EXPECT_NE(post->getCurrentLabel(), first) << "the second rises as the first leaves";
    EXPECT_EQ(post->getPendingLines().size(), 1u);
    run(4.0);  // t = 8.45: the third rises
    EXPECT_TRUE(post->getPendingLines().empty());
    run(4.4);  // t = 12.85: the third is leaving, the bar still shows
    EXPECT_EQ(post->getOpacity(), 255);
    run(1.2);  // t = 14.05: it left at 13.4 and the bar faded in 0.3 s
    EXPECT_EQ(post->getOpacity(), 0);
    EXPECT_FALSE(post->isShowing());
}

TEST_F(HudPeripheryTest, BadgesShowTheirCountsMarksOrNothing) {
    ASSERT_NE(openHud(), nullptr);
    // A kind outside the known range gives null, so callers have to check the result of create.
    EXPECT_EQ(quorvel::BackLog::create(25), nullptr);
    EXPECT_EQ(quorvel::BackLog::create(-1), nullptr);
    quorvel::BackLog* one = quorvel::BackLog::create(1);
    quorvel::BackLog* twenty = quorvel::BackLog::create(20);
    quorvel::BackLog* none = quorvel::BackLog::create(23);
    ASSERT_TRUE(one && twenty && none);
    EXPECT_FALSE(one->isShowing()) << "count 0 hides the whole badge";
    EXPECT_EQ(one->getText(), "");
    EXPECT_EQ(quorvel::SendHandler::listenerCount(0), 0u) << "kind 23 listens to nothing";

    // One message feeds both badges: kind 1 shows its count alone, kind 20 adds it to a second
    // count.
    push(quorvel::msg::kBadge3316, nettest::Body().u32(12));
    EXPECT_TRUE(one->isShowing());
    EXPECT_EQ(one->getText(), "12");
    EXPECT_EQ(twenty->getText(), "12");
    // Sent with flag 1, the 3 is ignored and the 12 stays, which the sum below depends on.
    push(quorvel::msg::kBadge3316, nettest::Body().u32(3), 1);
    EXPECT_EQ(one->getText(), "12") << "a flagged packet does not refresh";
    // The body is a count of 4 and a mark byte. With the byte set, kind 20 shows the mark and its
    // number text is empty, but the badge counts as showing.
    push(quorvel::msg::kBadge611d, nettest::Body().u32(4).u8(1));
    EXPECT_EQ(twenty->getText(), "") << "the mark in place of c0 + c1";
    EXPECT_NE(twenty->getChildByTag(quorvel::BackLog::kFirstMarkTag), nullptr);
    EXPECT_TRUE(twenty->isShowing());
    // The same count without the mark takes the mark's node away and brings the sum back: 12 + 4 =
    // 16.
    push(quorvel::msg::kBadge611d, nettest::Body().u32(4).u8(0));
    EXPECT_EQ(twenty->getChildByTag(quorvel::BackLog::kFirstMarkTag), nullptr);
    EXPECT_EQ(twenty->getText(), "16");
    // Going back to 0 hides the badge again, so the count is replaced by each message and not
    // added up.
    push(quorvel::msg::kBadge3316, nettest::Body().u32(0));
    EXPECT_FALSE(one->isShowing());

    // The activity button carries kind 13.
    ui::ImageButton* activity = quorvel::MainUI::getInstance()->getFunctionButton(1);
    ASSERT_NE(activity, nullptr);
    quorvel::BackLog* onButton = nullptr;
    if (sg2d::SGArray* children = activity->getChildren()) {
        // The badge is one child among others of the button, so it is picked out by its class.
        for (uint32_t i = 0; i < children->count(); ++i) {
            if (auto* b = dynamic_cast<quorvel::BackLog*>(children->objectAtIndex(i))) onButton = b;
        }
    }
    ASSERT_NE(onButton, nullptr);
    EXPECT_EQ(onButton->getKind(), 13);
    push(quorvel::msg::kBadge3c10, nettest::Body().u8(2));
    EXPECT_EQ(onButton->getText(), "2");
}

TEST_F(HudPeripheryTest, TheLegionTabsGetTheirBadgesAtTheirTopRight) {
    ASSERT_NE(openHud(), nullptr);
    qvtest::TestPackWriter w;
    w.add("/ui_edit/legion_tabs.gui.xml",
          hudtest::root("legion_tabs", 480, 320,
                        hudtest::el("UEToggleButton", "jn", 10, 10, 60, 30) +
                            hudtest::el("UEToggleButton", "ld", 80, 10, 70, 30) +
                            hudtest::el("UEToggleButton", "rw", 160, 10, 80, 30)));
    // The pack has to be mounted before the surface is loaded, as the layout exists only in it.
    ASSERT_TRUE(mountOver(w, "legion_tabs.pak"));
    ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface("legion_tabs.gui.xml");
    ASSERT_NE(surface, nullptr);
    quorvel::BackLog::attachLegionTabBadges(surface);
    // The tabs have different widths on purpose, so a badge placed by a fixed distance instead of
    // its own tab's width would fail.
    const struct {
        const char* tab;
        int kind;
        float width;
    } tabs[] = {{"jn", 7, 60}, {"ld", 8, 70}, {"rw", 9, 80}};
    for (const auto& t : tabs) {
        qv_uiedit::UEComponent* tab = surface->findComponent(t.tab);
        ASSERT_NE(tab, nullptr);
        quorvel::BackLog* badge = nullptr;
        if (sg2d::SGArray* children = tab->getChildren()) {
            for (uint32_t i = 0; i < children->count(); ++i) {
                if (auto* b = dynamic_cast<quorvel::BackLog*>(children->objectAtIndex(i))) badge = b;
            }
        }
        ASSERT_NE(badge, nullptr) << t.tab;
        EXPECT_EQ(badge->getKind(), t.kind);
        // The badge picture is 20 wide and sticks out 8 past the tab's right edge: on the 60-wide
        // tab it stands at 48.
        EXPECT_FLOAT_EQ(badge->getPositionX(), t.width - 20 + 8);
        // y runs down here, so -8 lifts the badge above the tab's top edge.
        EXPECT_FLOAT_EQ(badge->getPositionY(), -8);
    }

}

TEST_F(HudPeripheryTest, AchievementTipsStackAndGoAfterThreeSeconds) {
    ASSERT_NE(openHud(), nullptr);
    quorvel::GameMenu* hud = game->getGameMenu();
    // The menu has other children as well, so tips are first counted as growth over this number.
    const unsigned before = hud->getChildrenCount();
    push(quorvel::msg::kAchievementTip, nettest::Body().str(""));
    EXPECT_EQ(hud->getChildrenCount(), before) << "an empty text shows none";
    push(quorvel::msg::kAchievementTip, nettest::Body().str("<a color=\"ffffff00\">First steps</a>"));
    ASSERT_EQ(hud->getChildrenCount(), before + 1);
    // Puts one second between the two tips, so that their ends can be told apart.
    for (int i = 0; i < 10; ++i) frame(0.1);
    push(quorvel::msg::kAchievementTip, nettest::Body().str("<a color=\"ffffffff\">Second</a>"));
    std::vector<quorvel::AchievementTip*> tips;
    sg2d::SGArray* children = hud->getChildren();
    for (uint32_t i = 0; i < children->count(); ++i) {
        if (auto* t = dynamic_cast<quorvel::AchievementTip*>(children->objectAtIndex(i))) tips.push_back(t);
    }
    ASSERT_EQ(tips.size(), 2u);
    for (quorvel::AchievementTip* t : tips) {
        EXPECT_EQ(t->getZOrder(), quorvel::GameMenu::kZAchievementTip);
        // Both tips have the same place, 435 and 20, so a later one lies over an earlier one
        // instead of below it.
        EXPECT_FLOAT_EQ(t->getBackground()->getPositionX(), 960 / 2 - 45);
        EXPECT_FLOAT_EQ(t->getBackground()->getPositionY(), 20);
    }
    EXPECT_NE(tips[0]->getText()->getPlainText().find("First steps"), std::string::npos);
    auto count = [&]() {
        int n = 0;
        for (uint32_t i = 0; i < children->count(); ++i) {
            n += dynamic_cast<quorvel::AchievementTip*>(children->objectAtIndex(i)) != nullptr ? 1 : 0;
        }
        return n;
    };
    // One second has passed for the first tip already, so 18 more frames bring it to 2.8 s and the
    // second to 1.8 s.
    for (int i = 0; i < 18; ++i) frame(0.1);
    EXPECT_EQ(count(), 2) << "the first still shows at 2.8 s";
    // This takes the first tip to 3.3 s, past its end, and the second only to 2.3 s.
    for (int i = 0; i < 5; ++i) frame(0.1);
    // The old list may point to a tip that has been destroyed, so it is filled again from the
    // children.
    tips.clear();
    for (uint32_t i = 0; i < children->count(); ++i) {
        if (auto* t = dynamic_cast<quorvel::AchievementTip*>(children->objectAtIndex(i))) tips.push_back(t);
    }
    ASSERT_EQ(tips.size(), 1u) << "the first is gone 3 s after its arrival";
    EXPECT_NE(tips[0]->getText()->getPlainText().find("Second"), std::string::npos);
    // The second tip reaches 3.3 s and is gone as well: each one runs on its own clock.
    for (int i = 0; i < 10; ++i) frame(0.1);
    EXPECT_EQ(count(), 0);
}

TEST_F(HudPeripheryTest, TheBannerDrawsItsLinesOnlyInsideTheBar) {
    ASSERT_NE(openHud(), nullptr);
    game->getGameMenu()->showPost("The spring fair opens in the square at noon; everyone is welcome to join the parade.");
    quorvel::Post* post = quorvel::Post::peekInstance();
    ASSERT_NE(post, nullptr);
    // At least two lines are needed for the moment when one leaves while the next comes in.
    ASSERT_GE(post->getPendingLines().size(), 2u);
    const float h = post->getContentSize().height;
    // The bar's rows in the read-back (y up): its bottom edge stands at its
    // position in the flipped HUD.
    const int x = int(post->getPositionX());
    const int w = int(post->getContentSize().width);
    // The menu's y runs down and the read-back's runs up, so the position is turned over against
    // the screen height; the bar then extends upwards from `bottom` to `top`.
    const int bottom = targetHeight() - int(post->getPositionY());
    const int top = bottom + int(h);
    const sg2dtest::RGBA yellow{255, 255, 0, 255};
    using quorvel::Post;
    // With a fade of 0.3 s, a rise of 1 s and a stay of 3 s, the two moments are at 0.8 s and 4.8
    // s.
    struct Moment {
        float at;
        const char* what;
    } moments[] = {
        {Post::kFadeSeconds + Post::kRiseSeconds / 2, "the first line half way in"},
        {Post::kFadeSeconds + Post::kRiseSeconds + Post::kStaySeconds + Post::kRiseSeconds / 2,
         "the first line half way out, the second half way in"},
    };
    int frames = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        // The frame count carries over from one moment to the next, so the second round runs only
        // the time still missing.
        for (; frames * 0.05f < m.at; ++frames) frame(0.05);
        // Each line shown reaches beyond the bar, the leaving one above it.
        float highest = 0, lowest = h;
        int lines = 0;
        for (uint32_t i = 0; i < post->getChildren()->count(); ++i) {
            auto* line = dynamic_cast<quorvel::SGLabelTTFPacked*>(post->getChildren()->objectAtIndex(i));
            if (line == nullptr) continue;
            ++lines;
            highest = std::max(highest, line->getPositionY() + line->getContentSize().height / 2);
            lowest = std::min(lowest, line->getPositionY() - line->getContentSize().height / 2);
        }
        // The first moment is reached after about 16 frames and the second after about 96, so 40
        // separates one line from two.
        ASSERT_EQ(lines, frames > 40 ? 2 : 1);
        // This and the check on `highest` prove that a line really reaches past the bar at this
        // moment. Without them the empty strips below would show nothing about the clipping.
        EXPECT_LT(lowest, -5) << "a line rises in from below";
        if (lines == 2) {
            EXPECT_GT(highest, h + 5) << "a line leaves through the top";
        }
        // The colour tolerance of 40 accepts slightly blended text, and more than 20 hits are
        // asked for so that a few stray pixels do not pass for a line.
        EXPECT_GT(sg2dtest::countPixels(x, bottom, w, top - bottom, yellow, 40), 20) << "the lines in the bar";
        EXPECT_EQ(sg2dtest::countPixels(x, top, w, 40, yellow, 40), 0) << "nothing above the bar";
        EXPECT_EQ(sg2dtest::countPixels(x, bottom - 40, w, 40, yellow, 40), 0) << "nothing below the bar";
    }
}

TEST_F(HudPeripheryTest, TheHudDrawsTheMinimapBannerBottomLineBadgeAndTip) {
    ASSERT_NE(openHud(), nullptr);
    TouchSmallMap* map = TouchSmallMap::current();
    ASSERT_NE(map, nullptr);
    // 200 units to the right of the player put the monster's dot 25 right of the arrow, where it
    // is read below.
    near<quorvel::Monster>(1, 700, 200, 0);
    push(TouchSmallMap::kClockType, nettest::Body().u32(3725));
    push(quorvel::msg::kBadge3c10, nettest::Body().u8(7));
    game->getGameMenu()->showPost("Welcome to the meadow");
    quorvel::GameMenu::getBottomMessage()->addMessage("The gate closes at dusk", 0xFF0000, 5);
    game->getGameMenu()->showAchievementTip("<a color=\"ffffffff\">First steps</a>");
    // Half way up: the line is cut at the bar's lower edge.
    for (int i = 0; i < 14; ++i) frame(0.05);
    quorvel::Post* rising = quorvel::Post::peekInstance();
    ASSERT_NE(rising, nullptr);
    {
        const int bottom = targetHeight() - int(rising->getPositionY());
        const int w = int(rising->getContentSize().width);
        const sg2dtest::RGBA yellowish{255, 255, 0, 255};
        EXPECT_GT(sg2dtest::countPixels(int(rising->getPositionX()), bottom, w, 32, yellowish, 40), 0);
        EXPECT_EQ(sg2dtest::countPixels(int(rising->getPositionX()), bottom - 30, w, 30, yellowish, 40), 0)
            << "clipped to the bar while it rises";
        keep("periphery-rising.png");
    }
    // With these, 1.5 s have passed. The line reached the middle at about 1.3 s and now stands
    // still in the bar.
    for (int i = 0; i < 16; ++i) frame(0.05);
    keep("periphery.png");

    // The map picture around the arrow, the arrow, the monster's dot.
    const sg2d::SGPoint arrow = map->getArrow()->getPosition();
    // The point is clear of the 10-unit arrow in the middle, so it shows the picture behind it.
    EXPECT_TRUE(sg2dtest::nearColor(at(arrow.x - 20, arrow.y - 20), sg2dtest::RGBA{90, 70, 40, 255}, 4))
        << "the frame over the map picture";
    EXPECT_TRUE(sg2dtest::nearColor(at(arrow.x, arrow.y), sg2dtest::RGBA{250, 250, 250, 255}, 4));
    EXPECT_TRUE(sg2dtest::nearColor(at(arrow.x + 25, arrow.y), sg2dtest::RGBA{240, 20, 20, 255}, 4));
    // The banner: its dark bar over the hero panel's line, yellow text in it.
    quorvel::Post* post = quorvel::Post::peekInstance();
    ASSERT_NE(post, nullptr);
    const sg2d::SGPoint bar = post->getPosition();
    // The bar stands on the hero panel's line (flipped in the y-down HUD).
    const int barBottom = targetHeight() - int(bar.y);
    const int w = int(post->getContentSize().width);
    EXPECT_GT(sg2dtest::countPixels(int(bar.x), barBottom, w, 32, sg2dtest::RGBA{255, 255, 0, 255}, 40), 20)
        << "the line in the bar";
    EXPECT_EQ(sg2dtest::countPixels(int(bar.x), barBottom - 30, w, 30, sg2dtest::RGBA{255, 255, 0, 255}, 40), 0)
        << "nothing of it below the bar";
    // The bottom line: dark shade 100 below the middle, red text on it.
    const int lineTop = targetHeight() - (640 / 2 + 100) - 30;
    EXPECT_GT(sg2dtest::countPixels(480 - 200, lineTop, 400, 30, sg2dtest::RGBA{255, 0, 0, 255}, 60), 20);
    // The badge on the activity button and the tip's picture.
    ui::ImageButton* activity = quorvel::MainUI::getInstance()->getFunctionButton(1);
    quorvel::BackLog* badge = nullptr;
    for (uint32_t i = 0; i < activity->getChildren()->count(); ++i) {
        if (auto* found = dynamic_cast<quorvel::BackLog*>(activity->getChildren()->objectAtIndex(i))) badge = found;
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isShowing());
    // 3 in from the badge's corner shows its red back, clear of the digit drawn in the middle.
    const sg2d::SGPoint b = badge->convertToWorldSpace(sg2d::SGPoint(3, 3));
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(int(b.x), int(b.y)), sg2dtest::RGBA{230, 30, 30, 255}, 6))
        << sg2dtest::readPixel(int(b.x), int(b.y));
    // The tip picture is 200 wide around x 435, so 345 is 10 inside its left edge, away from the
    // text.
    EXPECT_TRUE(sg2dtest::nearColor(at(480 - 45 - 90, 5), sg2dtest::RGBA{120, 40, 160, 255}, 4));
}

}  // namespace
