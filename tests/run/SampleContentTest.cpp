// The sample tree holds what the login screens look up: every widget by
// name and kind in its layout, loaded through the game's layout decoder
// from the tree's pack, and every string id they show in its table.
#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGRect.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/features/avatar/AvatarRules.h"
#include "game/features/character/CharacterRules.h"
#include "game/features/social/MListItem.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UITextLookup.h"
#include "game/core/ServerEntryDrawing.h"
#include "game/core/ControllerServices.h"
#include "game/ui/TextTable.h"
#include "game/core/MyResourceManager.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/thread/TaskManager.h"
#include "game/world/A_Star.h"
#include "game/world/User.h"
#include "game/world/guide/GuideScript.h"
#include "game/world/single/SingleData.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"
#include "tests/game/core/app/AppTestSupport.h"
#include "tests/run/RunTestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

// The values index the names array in kindName, so the order here and there must match: kImage is
// 4 and names[4] is "image box". A new kind needs an entry at the same place in that array and a
// case in isKind. kAny accepts a component of whatever kind, for names whose type does not matter
// to the lookup.
enum Kind { kCanvas, kLabel, kButton, kToggle, kImage, kScroll, kFileNode, kTextInput, kTextBox, kAny };

// The name is a plain pointer that owns nothing, so it has to be a string literal or other text
// that outlives the list. Names put together at run time go into pairs of std::string and Kind
// instead. A null name is understood by the HUD test alone, which replaces it with a running
// number before any lookup.
struct Widget {
    const char* name;
    Kind kind;
};

// One layout and what has to be found in it. The path goes to the decoder's loadSurface as it
// stands. The absent list defaults to empty, so a case can be written with two members; it is read
// by the login layouts' test, while the account screens' test looks at the widgets alone.
struct LayoutCase {
    const char* path;
    std::vector<Widget> widgets;
    std::vector<const char*> absent = {};
};

// Gives the word used in failure messages. The value is used as an index without a range check, so
// k must be one of the enumerators.
const char* kindName(Kind k) {
    static const char* const names[] = {"canvas", "label", "button", "toggle button", "image box",
                                        "scroll pan", "embedded layout", "text input", "text box", "component"};
    return names[k];
}

// Asks the surface through the lookup made for that kind, so a widget that has the right name but
// the wrong type counts as missing. This is the same distinction a screen meets when it calls
// findButton or findLabel. findComponent, behind kAny, asks for the name without regard to kind.
bool isKind(ui::UESurfaceNode* s, const std::string& name, Kind k) {
    switch (k) {
        case kCanvas: return s->findCanvas(name) != nullptr;
        case kLabel: return s->findLabel(name) != nullptr;
        case kButton: return s->findButton(name) != nullptr;
        case kToggle: return s->findToggleButton(name) != nullptr;
        case kImage: return s->findImageBox(name) != nullptr;
        case kScroll: return s->findScrollPan(name) != nullptr;
        case kFileNode: return s->findFileNode(name) != nullptr;
        case kTextInput: return s->findTextInput(name) != nullptr;
        case kTextBox: return s->findTextBox(name) != nullptr;
        case kAny: return s->findComponent(name) != nullptr;
    }
    // Each enumerator returns from its own case, so this line is reached by a value outside the
    // enumeration and reports it as not found.
    return false;
}

// One server entry, in either server list: the open kind with the state
// pictures, the maintenance kind with "weihu" (the recommended panel picks
// a slot's layout by these names, so each kind holds only its own).
const std::vector<Widget> kOpenEntry = {{"mingzi", kImage}, {"liuchang", kImage}, {"liuchang1", kImage},
                                        {"yongji", kImage}, {"yongji1", kImage},  {"baoman", kImage},
                                        {"new", kImage},    {"jian", kImage},     {"jiaose", kImage},
                                        {"fuwuqi", kButton}};
// Shares mingzi, new, jian, jiaose and fuwuqi with the open entry. What tells the two apart is
// also tested the other way round: layoutCases lists "weihu" as absent from the open layout and
// "liuchang" as absent from this one, so a layout that held both sets would fail.
const std::vector<Widget> kMaintenanceEntry = {{"mingzi", kImage}, {"weihu", kAny},     {"new", kImage},
                                               {"jian", kImage},   {"jiaose", kImage}, {"fuwuqi", kButton}};

// Used for both ui_denglu2 and ui_denglu3, so a name added here is demanded of both layouts. All
// fourteen must be present with the kind given.
const std::vector<Widget> kAccountInput = {
    {"input1", kCanvas},  {"input2", kCanvas},  {"text1", kLabel},   {"text2", kLabel},   {"tt1", kCanvas},
    {"tt2", kCanvas},     {"tt3", kCanvas},     {"tt4", kCanvas},    {"button1", kButton}, {"button2", kButton},
    {"button3", kButton}, {"button4", kButton}, {"button5", kButton}, {"button6", kButton}};

std::vector<LayoutCase> layoutCases() {
    return {
        {"denglu_ui/ui_denglu3.gui.xml", kAccountInput},
        {"denglu_ui/ui_denglu2.gui.xml", kAccountInput},
        {"denglu_ui/ui_tanchu.gui.xml", {{"neikuang", kCanvas}, {"but1", kButton}, {"but2", kButton}}},
        {"denglu_ui/ui_fuwuqixuanze.gui.xml",
         {{"framebody", kScroll}, {"button2", kFileNode}, {"button6", kFileNode}, {"shangcidenglu1", kCanvas},
          {"gun", kButton}, {"gun1", kButton}, {"close", kButton}, {"but1", kButton}}},
        {"denglu_ui/ui_fuwuqi_open.gui.xml", kOpenEntry, {"weihu"}},
        {"denglu_ui/ui_fuwuqi_weihu.gui.xml", kMaintenanceEntry, {"liuchang"}},
        {"denglu_ui/ui_fuwuqiliebiao.gui.xml",
         {{"framebody", kScroll}, {"dq", kToggle}, {"framebody1", kScroll}, {"1", kFileNode}, {"2", kFileNode},
          {"button1", kButton}, {"tuijian", kImage}, {"button2", kButton}, {"shangcidengl", kLabel},
          {"close", kButton}, {"but1", kButton}}},
        {"denglu_ui/ui_tuijianfu.gui.xml",
         {{"fuq", kCanvas}, {"fuq1", kCanvas}, {"nk3", kCanvas}, {"nk", kCanvas}, {"nk1", kCanvas}, {"nk2", kCanvas},
          {"nk30", kCanvas}, {"nk4", kCanvas}, {"nk5", kCanvas}, {"sj", kLabel}, {"sj1", kLabel}, {"sj5", kLabel},
          {"button1", kButton}, {"close", kButton}}},
        {"denglu_ui/ui_juesexuanze.gui.xml",
         {{"text", kCanvas}, {"kuang", kScroll}, {"button", kButton}, {"button2", kButton}, {"beijing1", kImage},
          {"beijing2", kImage}, {"text1", kLabel}, {"text2", kLabel}, {"text4", kLabel}, {"text5", kLabel},
          {"jiaose", kCanvas}, {"text3", kImage}, {"zhenying", kImage}, {"sdk", kButton}, {"close", kButton},
          {"jinruyouxi", kButton}, {"shanchujiaose", kButton}}},
        {"denglu_ui/ui_juesechuangjian.gui.xml",
         {{"jiaose", kCanvas}, {"framebody", kCanvas}, {"yuanhua", kCanvas}, {"huadong", kScroll},
          {"kuang", kTextInput}, {"nicheng2", kLabel}, {"nkk1", kTextInput}, {"mmhhgg1", kImage}, {"mjjjh", kImage},
          {"canvas1", kCanvas}, {"text1", kTextBox}, {"beijing1", kImage}, {"beijing2", kImage}, {"renzu", kToggle},
          {"mozu", kToggle}, {"button", kButton}, {"button2", kButton}, {"button1", kButton}, {"close", kButton},
          {"suiji", kButton}}},
        {"denglu_ui/ui_paidui.gui.xml",
         {{"totalcontainers ", kCanvas}, {"weizhi", kLabel}, {"shijian", kLabel}, {"but1", kButton}}},
        {"cdkey/ui_cdkey.gui.xml",
         {{"bt", kLabel}, {"tx", kLabel}, {"tx0", kLabel}, {"sr", kTextInput}, {"button1", kButton},
          {"close", kButton}, {"totalcontainers", kAny}}},
        {"res://ui_messageBox.gui.xml",
         {{"title", kLabel}, {"neikuang", kCanvas}, {"msgbox_leftbtn", kButton}, {"msgbox_rightbtn", kButton},
          {"msgbox_centerbtn", kButton}}},
    };
}

// The account screens' layouts: login menu, agreement, registration and
// the account security pages.
std::vector<LayoutCase> accountLayoutCases() {
    // Asked of three layouts: the ones for xiugaimima, zhanghaobangding1 and jiechubangding1. Each
    // case takes a copy of the list, so one edit here changes what all three must hold.
    const std::vector<Widget> firstLevel = {{"input1", kCanvas}, {"input2", kCanvas}, {"input3", kCanvas},
                                            {"text1", kLabel},   {"text2", kLabel},   {"text3", kLabel},
                                            {"button6", kButton}, {"button7", kButton}, {"close", kButton}};
    // The shorter set, with one input, asked of the layouts for zhaohuizhangmi, zhanghaobangding2
    // and jiechubangding2. It keeps button6 and close from the longer set but has no button7.
    const std::vector<Widget> onePage = {{"input1", kCanvas}, {"text1", kLabel}, {"button6", kButton},
                                         {"close", kButton}};
    return {
        {"denglu_ui/ui_denglu.gui.xml",
         {{"checkbox", kToggle}, {"button2", kButton}, {"button3", kButton}, {"button4", kButton}, {"kuang8", kAny}}},
        {"denglu_ui/ui_yonghuxieyi.gui.xml",
         {{"checkbox0", kToggle}, {"button", kButton}, {"button1", kButton}, {"close", kButton}}},
        {"denglu_ui/ui_zhuce.gui.xml",
         {{"input1", kCanvas}, {"input2", kCanvas}, {"input3", kCanvas}, {"text1", kLabel}, {"text2", kLabel},
          {"text3", kLabel}, {"tt1", kCanvas}, {"tt2", kCanvas}, {"tt3", kAny}, {"tt4", kAny}, {"checkbox", kToggle},
          {"button", kButton}, {"close", kButton}, {"kuang8", kAny}}},
        {"denglu_ui/ui_zhanghaoanquan.gui.xml",
         {{"root", kAny}, {"button0", kButton}, {"button1", kButton}, {"button3", kButton}, {"button4", kButton},
          {"close", kButton}}},
        {"denglu_ui/ui_xiugaimima.gui.xml", firstLevel},
        {"denglu_ui/ui_zhanghaobangding1.gui.xml", firstLevel},
        {"denglu_ui/ui_jiechubangding1.gui.xml", firstLevel},
        {"denglu_ui/ui_zhaohuizhangmi.gui.xml", onePage},
        {"denglu_ui/ui_zhanghaobangding2.gui.xml", onePage},
        {"denglu_ui/ui_jiechubangding2.gui.xml", onePage},
    };
}

// Every test on this fixture gets its own copy of the resource tree, a launched application in a
// 480 by 320 window and the mounted pack. Nothing a test loads or changes in the tree reaches the
// next one. The price is a full setup per test, so related checks are gathered in one body.
class SampleContentTest : public ::testing::Test {
protected:
    // The steps depend on each other: the folder must exist before the tree is copied into it, and
    // the shell must have launched before the pack is mounted. A failed ASSERT here makes the test
    // framework skip the test's body but still run TearDown, so a tree that could not be built
    // shows up as one clear failure.
    void SetUp() override {
        roots = std::make_unique<qvtest::QVTestRoots>();
        ASSERT_TRUE(runtest::buildSampleTree(roots->res())) << "tools/make_content.py failed";
        shell = std::make_unique<apptest::LaunchedApp>(480, 320);
        ASSERT_TRUE(shell->ok());
        ASSERT_TRUE(shell->launch());
        ASSERT_EQ(qv::mountPack(quorvel::ControllerServices::kPackName), 1);
        // The text tables are reached through static calls and so belong to the process, not to
        // this fixture. Clearing them after the pack is mounted makes the lookups of this test
        // read this tree, not what an earlier test in the same process had loaded.
        quorvel::TextTable::clearAll();
    }
    // Ends things in the reverse of their setup: tables first, then the shell, and the folder the
    // shell reads from last. It also runs after a SetUp that stopped early, where shell may still
    // be null; resetting an empty unique_ptr does nothing.
    void TearDown() override {
        quorvel::TextTable::clearAll();
        shell.reset();
        roots.reset();
    }

    std::unique_ptr<qvtest::QVTestRoots> roots;
    // Must stay declared above app, whose initializer takes its address. Members are built in the
    // order of declaration and destroyed in reverse, so the application is gone before the
    // services it points to.
    apptest::RecordingServices services;
    AppDelegate app{&services};
    std::unique_ptr<apptest::LaunchedApp> shell;
};

// A layout that does not load ends the test, since the lookups need a surface. A missing or
// unwelcome widget is only recorded, so one run lists everything wrong with the layouts it
// reaches.
TEST_F(SampleContentTest, EveryLoginLayoutHasTheWidgetsItsScreenLooksUp) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (const LayoutCase& c : layoutCases()) {
        ui::UESurfaceNode* surface = decoder->loadSurface(c.path);
        ASSERT_NE(surface, nullptr) << c.path << " does not load";
        // Holds the surface through the lookups; the release at the end of the loop gives this
        // reference back. Every surface the tests load follows the same pairing, so a new check
        // belongs between the two calls.
        surface->retain();
        for (const Widget& w : c.widgets) {
            EXPECT_TRUE(isKind(surface, w.name, w.kind))
                << c.path << ": no " << kindName(w.kind) << " \"" << w.name << "\"";
        }
        // Looked up by name alone, whatever the kind. A picture called "weihu" in the open entry
        // would fail just as a label would, because the panel chooses by the name being there.
        for (const char* name : c.absent) {
            EXPECT_EQ(surface->findComponent(name), nullptr) << c.path << " holds \"" << name << "\"";
        }
        surface->release();
    }
}

// The panel shows one group at a time: a slot outside its group would be
// drawn over, or left undrawn in the group that shows.
TEST_F(SampleContentTest, TheRecommendedPanelsSlotsLieInTheirGroups) {
    ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface("denglu_ui/ui_tuijianfu.gui.xml");
    ASSERT_NE(surface, nullptr);
    surface->retain();
    // Four slots belong to the first group and three to the second. Parents are compared as
    // pointers, so a slot has to be a direct child of its group: one placed in a further canvas
    // inside the right group fails as well.
    for (const char* slot : {"nk3", "nk", "nk1", "nk2"}) {
        EXPECT_EQ(surface->findCanvas(slot)->getParent(), surface->findCanvas("fuq")) << slot;
    }
    for (const char* slot : {"nk30", "nk4", "nk5"}) {
        EXPECT_EQ(surface->findCanvas(slot)->getParent(), surface->findCanvas("fuq1")) << slot;
    }
    surface->release();
}

TEST_F(SampleContentTest, TheProfessionNamesAreThoseOnTheProfessionRowsPictures) {
    // The avatar's "Choose ... as your avatar's profession?" names the row
    // picked: table 3 must say what the row's picture says.
    const struct {
        // The profession's code, which is also the id of its name in table 3. Code 2, for example,
        // must give exactly "Guardian", with the same spelling and capitals as on the picture.
        int code;
        const char* name;
    } cases[] = {{2, "Guardian"}, {5, "Reaver"}, {13, "Sniper"}, {22, "Sage"}, {35, "Shaman"}};
    for (const auto& c : cases) EXPECT_EQ(quorvel::TextTable::getString(3, c.code), c.name) << c.code;
    // An exact comparison, unlike most text checks here, which accept any text that is neither
    // empty nor the fallback. Rewording this line in the table means changing it here too.
    EXPECT_EQ(quorvel::TextTable::getString(6, 343), "You enter the wedding hall.");
}

// While the automatic fight runs a line stands over the hero: one for the
// fight, one on an auto-run's way, one while gathering; each is a text of
// the table, never its lookup's fallback.
// The chat strip's line for a change of a currency names it as the bag's
// wallet row does: the third currency is the bag's coupons (it read
// "Honour spent: 15" after a mystery box bought for 15 coupons).
TEST_F(SampleContentTest, TheChatStripsCurrencyLinesNameTheBagsCurrencies) {
    // The caption in the bag's own layout is the reference, and the texts of table 6 are measured
    // against it. Renaming a currency in the layout therefore fails this test until the gain and
    // the loss line follow.
    ui::UESurfaceNode* bag = ui::UEEditDecode::shared()->loadSurface("beibao/ui_beiba.gui.xml");
    ASSERT_NE(bag, nullptr);
    bag->retain();
    // One wallet row: the name of its caption label, then the ids in table 6 of the lines for
    // gaining and for losing that currency. The gold_t row, for instance, is compared with texts
    // 91 and 92.
    const struct {
        const char* caption;
        int gain, loss;
    } rows[] = {{"gold_t", 91, 92}, {"liquan_t", 272, 273}};
    // Both sides are lowered, because a caption may start with a capital where the word stands
    // inside a sentence. The cast to unsigned char matters: std::tolower is undefined for a
    // negative value, which a plain char can hold for bytes above 127.
    const auto lower = [](std::string s) {
        for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (const auto& r : rows) {
        ui::UEPLabel* caption = bag->findLabel(r.caption);
        ASSERT_NE(caption, nullptr) << r.caption;
        const std::string word = lower(caption->getText());
        // An empty word would be found at position 0 of any line, and the checks below would pass
        // without comparing anything. An empty caption therefore stops the test here.
        ASSERT_FALSE(word.empty()) << r.caption;
        for (int id : {r.gain, r.loss}) {
            const std::string line = lower(quorvel::TextTable::getString(6, id));
            EXPECT_NE(line.find(word), std::string::npos) << "text " << id << " \"" << line << "\" for " << word;
        }
    }
    bag->release();
}

TEST_F(SampleContentTest, TheLineOverTheHeroWhileTheFightRunsSaysSo) {
    quorvel::User* user = quorvel::User::create();
    ASSERT_NE(user, nullptr);
    user->retain();
    // The three kinds are the three situations a line is shown for. Each is switched on with 1 and
    // switched off with 0 before the next, and the label is fetched anew by its tag every time, so
    // no pointer is carried from one kind to another.
    for (int kind : {0, 1, 2}) {
        user->showStatusLabel(1, kind);
        // The cast gives null both when no child has the tag and when the child is some other kind
        // of node. The check below covers the two cases together, and getString is not called
        // before it.
        auto* label = dynamic_cast<sg2d::SGLabelTTF*>(user->getChildByTag(quorvel::User::kStatusLabelTag));
        ASSERT_NE(label, nullptr) << "kind " << kind;
        const std::string text = label->getString();
        // rfind with position 0 tries a match at the very start only, so it returns 0 exactly when
        // the text begins with the lookup's fallback. A text that merely contains those words
        // further on passes. The same test is used for the tables' texts below, together with a
        // check that the text is not empty.
        EXPECT_TRUE(!text.empty() && text.rfind("not found string", 0) != 0) << "kind " << kind << " shows " << text;
        user->showStatusLabel(0, 0);
    }
    user->release();
}

TEST_F(SampleContentTest, TheAccountScreensLayoutsTextsAndMarksAreThere) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (const LayoutCase& c : accountLayoutCases()) {
        ui::UESurfaceNode* surface = decoder->loadSurface(c.path);
        ASSERT_NE(surface, nullptr) << c.path << " does not load";
        surface->retain();
        for (const Widget& w : c.widgets) {
            EXPECT_TRUE(isKind(surface, w.name, w.kind))
                << c.path << ": no " << kindName(w.kind) << " \"" << w.name << "\"";
        }
        surface->release();
    }
    // These ids are checked in table 6 alone. A lookup that fails still returns text, the
    // fallback, so comparing with an empty string would not be enough to notice an absent id.
    for (int id : {132, 133, 134, 135, 159, 163, 164, 165, 233, 234, 235, 236}) {
        const std::string text = quorvel::TextTable::getString(6, id);
        EXPECT_TRUE(text.rfind("not found string", 0) != 0 && !text.empty()) << "table 6 has no id " << id;
    }
    // The marks are no components of the layouts listed above, so the widget checks would not
    // notice their absence. They are asked for by path on their own.
    for (const char* picture : {"ui_edit/res/small_picture/a16.png", "ui_edit/res/small_picture/a17.png"}) {
        EXPECT_TRUE(qv::fileExists(picture)) << picture;
    }
}

TEST_F(SampleContentTest, EveryStringTheLoginScreensShowIsInItsTable) {
    // A table number with the ids wanted from it. The same id in two tables means two different
    // texts, as with 201, which is asked of both table 0 and table 1.
    struct Ids {
        int table;
        std::vector<int> ids;
    };
    const std::vector<Ids> shown = {
        {0, {143, 200, 201}},
        {1, {26, 27, 28, 29, 201, 203, 204, 205, 206}},
        {3, {1, 11, 21, 31}},
        {6, {77, 79, 89, 90, 145, 151, 152, 174, 182, 185, 186, 187, 189, 194, 195, 196, 217, 219}},
        {9, {39}},
        {15, {16}},
        {16, {30, 31, 32, 33}},
    };
    for (const Ids& t : shown) {
        for (int id : t.ids) {
            const std::string text = quorvel::TextTable::getString(t.table, id);
            // Both halves are needed: the first catches an id the table does not have, the second
            // an id that is there with nothing after it. The message adds the table's path so the
            // file to edit is known at once.
            EXPECT_TRUE(text.rfind("not found string", 0) != 0 && !text.empty())
                << "table " << t.table << " (" << quorvel::TextTable::getTablePath(t.table) << ") has no id " << id;
        }
    }
    // The loading scene's tips, one "id=text" line each.
    std::string tips;
    // The tips are read as one whole file by path and not through the table lookup, so a missing
    // file shows as a return value other than 1. The search below needs the text, hence the
    // ASSERT.
    ASSERT_EQ(qv::loadFileString("res://txt/tips.txt", tips), 1);
    EXPECT_NE(tips.find("1="), std::string::npos) << tips;
}

// The HUD's layouts hold every component the strip and the main menu look
// up; the function buttons' and wear pictures, the glow and the HUD's texts
// are in the pack.
TEST_F(SampleContentTest, TheHudsLayoutsPicturesAndTextsAreThere) {
    std::vector<Widget> strip = {
        {"youjian", kImage}, {"naijiu", kCanvas}, {"jiantou", kImage}, {"chengshu", kCanvas}, {"zbtx", kCanvas},
        {"smsd", kCanvas}, {"paoshang", kCanvas}, {"lb1", kImage}, {"jyt", kImage}, {"lb2", kImage}, {"djs", kLabel},
        {"dl", kButton}, {"gxyl", kButton}, {"hskuang", kCanvas}, {"hs", kButton}, {"hsdjs", kLabel},
        {"zxljkuang", kCanvas}, {"sckuang", kCanvas}, {"scrk", kButton}, {"scdjs", kLabel}, {"pbk", kCanvas},
        {"erpaikuang", kCanvas}, {"yjfbk", kCanvas}, {"cswz", kLabel}, {"csnum", kLabel}, {"sjwz", kLabel},
        {"sjnum", kLabel}, {"sysj", kLabel}};
    // Seven image boxes whose names are the numbers 1 to 7. Widget keeps a bare pointer, and a
    // pointer into a temporary from std::to_string would dangle, so the name is left null and
    // filled in when the list is walked.
    for (int n = 1; n <= 7; ++n) strip.push_back({nullptr, kImage});
    std::vector<Widget> menu = {{"totalcontainers", kCanvas}, {"nk1", kCanvas}, {"nk2", kCanvas},
                                {"close", kButton}};
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    // The lists are held by address, which spares copies and also lets the loop recognise the
    // menu: both menu layouts point at the same list, and the comparison with &menu further down
    // relies on that. Replacing the pointers by copies would break that comparison.
    const std::vector<std::pair<const char*, const std::vector<Widget>*>> layouts = {
        {"kuang/ui_zhujiemian_naijiu.gui.xml", &strip},
        {"kuang/ui_zhucaidan.gui.xml", &menu},
        {"ui_app/ui_zhucaidan.gui.xml", &menu}};
    for (const auto& [path, widgets] : layouts) {
        ui::UESurfaceNode* surface = decoder->loadSurface(path);
        ASSERT_NE(surface, nullptr) << path << " does not load";
        surface->retain();
        // Starts again at zero for each layout. The first null name becomes "1" and the seventh
        // "7", because the counter is raised before it is turned into text. Named widgets leave it
        // alone, so the position of the null entries in the list does not matter.
        int wearBox = 0;
        for (const Widget& w : *widgets) {
            const std::string name = w.name != nullptr ? w.name : std::to_string(++wearBox);
            EXPECT_TRUE(isKind(surface, name, w.kind)) << path << ": no " << kindName(w.kind) << " \"" << name << "\"";
        }
        // Only the menus have the ten numbered entries. Each must be found by its number and carry
        // the same number as its user tag, so entry "4" has tag 4; an entry copied in the layout
        // without a new tag is caught here.
        if (widgets == &menu) {
            for (int n = 1; n <= 10; ++n) {
                qv_uiedit::UEComponent* entry = surface->findComponent(std::to_string(n));
                ASSERT_NE(entry, nullptr) << path << ": no entry " << n;
                EXPECT_EQ(entry->getUserTag(), n) << path;
            }
        }
        surface->release();
    }
    // Ten pictures, cd21.png to cd30.png, both ends included. They are asked for by path because
    // no widget list above mentions them.
    for (int n = 21; n <= 30; ++n) {
        const std::string picture = "ui_edit/res/big_picture/bui/cd" + std::to_string(n) + ".png";
        EXPECT_TRUE(qv::fileExists(picture.c_str())) << picture;
    }
    for (int n = 1; n <= 7; ++n) {
        const std::string picture = "txtimg/zjm" + std::to_string(n) + ".png";
        EXPECT_TRUE(qv::fileExists(picture.c_str())) << picture;
    }
    for (const char* effect : {"uieffect/effect_000245/output/effect.xml", "uieffect/mainui/levelup/jineng.xml"}) {
        EXPECT_TRUE(qv::fileExists(effect)) << effect;
    }
    // Tables and ids the HUD's texts come from. Text 540 is in this list and is then compared
    // exactly, so it has to be "10" and not merely present.
    const std::vector<std::pair<int, std::vector<int>>> texts = {
        {1, {63, 75, 76, 161}}, {6, {156, 253, 287, 536, 540, 541, 543, 544, 545, 548, 549}}};
    for (const auto& [table, ids] : texts) {
        for (int id : ids) {
            const std::string text = quorvel::TextTable::getString(table, id);
            EXPECT_TRUE(text.rfind("not found string", 0) != 0 && !text.empty()) << "table " << table << " has no id " << id;
        }
    }
    EXPECT_EQ(quorvel::TextTable::getString(6, 540), "10");
}

// What a tapped skill says when it does not go off (casting, mana, its
// cooldown, a skill that casts no way, silence, no act) and the dungeon's way
// out with its countdown: texts the world's checks name, which a player would
// otherwise read as "not found string".
TEST_F(SampleContentTest, EverySkillRefusalAndTheDungeonsWayOutHaveTheirTexts) {
    for (int id : {33, 116, 118, 119, 120, 121, 104, 175}) {
        const std::string text = quorvel::TextTable::getString(quorvel::UITextLookup::kWarning, id);
        // Has one condition more than the other text checks: a text equal to its own id counts as
        // missing too. For id 33 the results "not found string...", "" and "33" all fail, and
        // anything else passes.
        EXPECT_TRUE(text.rfind("not found string", 0) != 0 && !text.empty() && text != std::to_string(id))
            << "warning.txt has no text " << id;
    }
    // The text must keep its {0%s} mark, since the countdown is put in its place. A text without
    // the mark would pass the loop above and still show the player no time.
    EXPECT_NE(quorvel::TextTable::getString(quorvel::UITextLookup::kWarning, 104).find("{0%s}"), std::string::npos)
        << "the way out's countdown goes into its text";
}

// Each place the player may not go elsewhere from says why: the text of
// every forbidden reason the store gives is in the warning table (a tower
// entry tapped in the endless trial showed an empty red notice).
TEST_F(SampleContentTest, EveryReasonNotToGoElsewhereHasItsText) {
    std::unique_ptr<quorvel::UserData> store(quorvel::UserData::create());
    // Switches the arena state on and off further down. It is kept apart from the store's own
    // fields, which are set through UserDataSeed.
    quorvel::ArenaSeed arena;
    std::set<int> reasons;
    // All six arguments are false, so whatever reason comes back follows from the state seeded
    // below and not from the call. The store is read afresh each time, so the same call after each
    // change gathers that state's reason.
    auto reason = [&] { return store->getForbiddenReason(false, false, false, false, false, false); };
    // Runs through every value an eight-bit scene kind can hold, so a kind added to the store
    // later is covered without touching this loop. Kinds that share a reason collapse into one
    // entry, because the reasons go into a set.
    for (int kind = 0; kind < 256; ++kind) {
        quorvel::UserDataSeed::scene(*store).sceneKind = uint8_t(kind);
        reasons.insert(reason());
    }
    // The scene kind goes back to 0 first, and each flag is then raised alone and lowered before
    // the next. With two states set at once the store could return one reason and hide the other,
    // and the hidden one's text would go unchecked.
    quorvel::UserDataSeed::scene(*store).sceneKind = 0;
    quorvel::UserDataSeed::sceneFlags(*store).inBattlefield = 1;
    reasons.insert(reason());
    quorvel::UserDataSeed::sceneFlags(*store).inBattlefield = 0;
    quorvel::UserDataSeed::sceneFlags(*store).sealBattleFlag = 1;
    reasons.insert(reason());
    quorvel::UserDataSeed::sceneFlags(*store).sealBattleFlag = 0;
    arena.set(true);
    reasons.insert(reason());
    arena.set(false);
    // Zero is what the store gives when nothing forbids the move, so it has no text and must not
    // be looked up.
    reasons.erase(0);
    // Guards the loop below: if the seeding stopped working, the set would be almost empty and the
    // loop would pass with nothing checked. Twelve distinct reasons are the least accepted,
    // counted after zero has been taken out.
    EXPECT_GE(reasons.size(), 12u) << "the store's reasons";
    for (int id : reasons) {
        const std::string text = quorvel::TextTable::getString(6, id);
        EXPECT_TRUE(text.rfind("not found string", 0) != 0 && !text.empty()) << "warning table has no reason " << id;
    }
}

TEST_F(SampleContentTest, TheChatsLayoutPicturesEffectCodesAndTextsAreThere) {
    std::vector<Widget> window = {{"close", kButton}, {"uimenulist", kCanvas}, {"lk1", kScroll},
                                  {"setup", kButton}, {"setup2", kButton}, {"insert", kButton},
                                  {"expression", kButton}, {"speak", kButton}, {"chatbox", kCanvas},
                                  {"anzhusongkai", kButton}, {"yyan", kCanvas}, {"yyan1", kImage}, {"yyan2", kImage}};
    // The tabs and channel buttons are string literals, so their pointers stay valid in the list
    // after the loops. That is why they can go into Widget, unlike the numbered names other tests
    // build.
    for (const char* tab : {"z1", "z2", "z3", "z4", "z5"}) window.push_back({tab, kToggle});
    for (const char* channel : {"channel0", "channel1", "channel2", "channel3", "channel4", "channel5"}) {
        window.push_back({channel, kButton});
    }
    ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface("liaotian/ui_liaotian_zhan.gui.xml");
    ASSERT_NE(surface, nullptr);
    surface->retain();
    for (const Widget& w : window) EXPECT_TRUE(isKind(surface, w.name, w.kind)) << "no " << kindName(w.kind) << " " << w.name;
    surface->release();
    std::vector<std::string> pictures = {"face/mu330.png", "ui_edit/res/big_picture/bui/zjm10.png",
                                         "ui_edit/res/big_picture/bui/zjm11.png", "ui_edit/res/big_picture/bui/zjm12.png",
                                         "z2u/effect/liaotian/output/effect.xml"};
    // Adds twenty faces, mu210.png to mu229.png; 230 itself is outside the range. Face mu330 is
    // listed above on its own.
    for (int n = 210; n < 230; ++n) pictures.push_back("face/mu" + std::to_string(n) + ".png");
    for (const std::string& p : pictures) EXPECT_TRUE(qv::fileExists(p.c_str())) << p;
    // Only the first two bytes of each text count as its code, and a set drops repeats, so 22
    // entries means that no two codes are alike. Two ids sharing a code would leave 21. Ids absent
    // from the table would share the first two letters of the fallback text and lower the count in
    // the same way.
    std::set<std::string> codes;
    for (int id = 1; id <= 22; ++id) codes.insert(quorvel::TextTable::getString(13, id).substr(0, 2));
    EXPECT_EQ(codes.size(), 22u) << "22 distinct two-character codes";
    const std::vector<std::pair<int, std::vector<int>>> texts = {
        {0, {35, 36, 37, 38, 39, 42, 43, 45, 46, 76, 99, 100, 191, 192, 193, 194, 195, 197}},
        {1, {183, 184}},
        {6, {10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 72, 73, 78, 276, 315}}};
    for (const auto& [table, ids] : texts) {
        for (int id : ids) {
            const std::string text = quorvel::TextTable::getString(table, id);
            EXPECT_TRUE(text.rfind("not found string", 0) != 0 && !text.empty()) << "table " << table << " has no id " << id;
        }
    }
}

TEST_F(SampleContentTest, TheShopsQuickSalesAndWarehousesLayoutsAndTextsAreThere) {
    std::vector<Widget> shop = {{"uimenulist", kCanvas}, {"shopshow", kCanvas}, {"sd1", kFileNode},
                                {"uilistbaseitem", kCanvas}, {"zckuang", kCanvas}, {"jjckuang", kCanvas},
                                {"zcjf", kLabel}, {"jjcjf", kLabel}, {"goldimage", kImage}, {"goldshowed", kLabel},
                                {"kuaisuchushou", kButton}, {"huoquliquan", kButton}, {"close", kButton},
                                {"packsack", kCanvas}, {"wk", kScroll}};
    // Pairs with std::string, because these names are put together at run time and Widget would
    // keep only a pointer to a string that is gone.
    std::vector<std::pair<std::string, Kind>> currency;
    // The empty suffix stands for the first, unnumbered pair. The loop yields diamondimage and
    // diamondshowed, then the same two with 1 to 4 appended: ten names, an image and a label for
    // each currency.
    for (const char* n : {"", "1", "2", "3", "4"}) {
        currency.push_back({std::string("diamondimage") + n, kImage});
        currency.push_back({std::string("diamondshowed") + n, kLabel});
    }
    std::vector<Widget> sale = {{"button5", kButton}, {"close", kButton}};
    std::vector<Widget> depot = {{"nk8", kScroll}, {"nk9", kCanvas}, {"shopshow", kCanvas}, {"wk", kScroll},
                                 {"packsack", kCanvas}, {"zhenglianniu", kButton}, {"close", kButton}};
    std::vector<std::string> pages, options, storePages, toggles;
    for (int n = 1; n <= 4; ++n) pages.push_back("page" + std::to_string(n));
    for (int n = 1; n <= 4; ++n) options.push_back("button" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) storePages.push_back("bg" + std::to_string(n));
    for (int n = 1; n <= 9; ++n) toggles.push_back("but" + std::to_string(n));
    // Returns nothing because ASSERT leaves the function it stands in and needs one of type void.
    // It leaves this lambda only, so when one layout fails to load, the other two are still
    // checked. The literal names and the composed ones come in separate lists, and both go through
    // isKind.
    const auto check = [](const char* layout, const std::vector<Widget>& widgets,
                          const std::vector<std::pair<std::string, Kind>>& named) {
        ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface(layout);
        ASSERT_NE(surface, nullptr) << layout;
        surface->retain();
        for (const Widget& w : widgets) EXPECT_TRUE(isKind(surface, w.name, w.kind)) << layout << ": no " << w.name;
        for (const auto& [name, kind] : named) EXPECT_TRUE(isKind(surface, name, kind)) << layout << ": no " << name;
        surface->release();
    };
    // The shop starts from a copy of the ten currency names and gains four page toggles. The sale
    // gets four option toggles. The warehouse gets five embedded pages and nine toggles. An
    // embedded page must be a file node, so a plain canvas of the same name does not do.
    std::vector<std::pair<std::string, Kind>> shopNamed = currency, saleNamed, depotNamed;
    for (const std::string& n : pages) shopNamed.push_back({n, kToggle});
    for (const std::string& n : options) saleNamed.push_back({n, kToggle});
    for (const std::string& n : storePages) depotNamed.push_back({n, kFileNode});
    for (const std::string& n : toggles) depotNamed.push_back({n, kToggle});
    check("shangdian/ui_shangdian.gui.xml", shop, shopNamed);
    check("shangdian/ui_kuaisuchushou.gui.xml", sale, saleNamed);
    check("cangku/ui_cangku.gui.xml", depot, depotNamed);
    for (const char* p : {"ui_edit/res/npc_shop/1.png", "ui_edit/res/npc_shop/1_l.png"}) {
        EXPECT_TRUE(qv::fileExists(p)) << p;
    }
    // The whole sentence is compared, the {0%d} mark included, so a change of wording or of the
    // mark has to be made here as well.
    EXPECT_EQ(quorvel::TextTable::getString(6, 80), "You can sort again in {0%d} s.");
    EXPECT_EQ(quorvel::TextTable::getString(6, 127), "Choose what to sell first.");
}

TEST_F(SampleContentTest, TheCashShopsGiftDialogsAndMysteryShopsLayoutsPicturesAndTextsAreThere) {
    std::vector<Widget> shop = {{"uititle", kCanvas}, {"goods1", kFileNode}, {"goods2", kFileNode},
                                {"goodsshowarea", kScroll}, {"goodsshowarea1", kScroll}, {"goods3", kFileNode},
                                {"goods4", kFileNode}, {"goods5", kFileNode}, {"goods6", kFileNode},
                                {"szwk", kCanvas}, {"sxbt1", kToggle}, {"sxbt2", kToggle},
                                {"roleshowsarea", kCanvas}, {"roleshow", kAny}, {"showsui", kCanvas},
                                {"turnleft", kAny}, {"turnright", kAny}, {"balanceshow", kLabel},
                                {"payshowarea", kButton}, {"resetbutton", kButton}, {"buybutton", kButton},
                                {"close", kButton}};
    for (const char* n : {"titlebutton1", "titlebutton2", "titlebutton3", "titlebutton4"}) shop.push_back({n, kToggle});
    std::vector<Widget> gift = {{"d1", kImage}, {"wpmz", kLabel}, {"sxfsz", kLabel}, {"jszjsr", kButton},
                                {"jsslsr", kTextInput}, {"insert", kButton}, {"bt4", kButton}, {"close", kButton}};
    std::vector<Widget> mystery = {{"l1", kLabel}, {"b1", kButton}, {"b2", kButton}, {"close", kButton}};
    // Takes its own reference on a surface that loaded, so whoever calls this has to release it. A
    // null result is passed on without a reference, which leaves the check to the caller's ASSERT.
    const auto load = [](const char* layout) {
        ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface(layout);
        if (surface != nullptr) surface->retain();
        return surface;
    };
    // An offer's node is found by kind as well as name: its parts reuse the names.
    std::function<ui::UEPFileNode*(sg2d::SGNode*, const std::string&)> node = [&](sg2d::SGNode* under,
                                                                                  const std::string& name) {
        // A node's child list may be null, so it is tested before it is counted. Such a node
        // simply ends this branch of the search.
        sg2d::SGArray* children = under->getChildren();
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            auto* child = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            auto* file = dynamic_cast<ui::UEPFileNode*>(child);
            if (file != nullptr && file->getName() == name) return file;
            if (ui::UEPFileNode* deeper = node(child, name)) return deeper;
        }
        // The cast is needed because the lambda's return type is deduced: a bare nullptr has a
        // type of its own and would not agree with the pointers returned above.
        return static_cast<ui::UEPFileNode*>(nullptr);
    };
    // Looks for a part inside one cell only. A plain search of the surface for "1" could answer
    // with another cell's part. The result is null when the cell is missing as well as when the
    // part is, so each check covers both.
    const auto in = [&](ui::UESurfaceNode* s, const char* cell, const char* name) {
        ui::UEPFileNode* c = node(s, cell);
        return c != nullptr ? c->findChildByName(name, true) : nullptr;
    };
    // The first entry spells out std::pair so that the type of the list can be deduced; the braced
    // entries after it are converted to that type. The lists are copied into it, so later changes
    // to shop, gift or mystery would not be seen here.
    for (const auto& [layout, widgets] : {std::pair{"shangcheng/ui_shangcheng.gui.xml", shop},
                                          {"shangcheng/ui_zengsong.gui.xml", gift},
                                          {"shangdian/ui_shenmishangdian.gui.xml", mystery}}) {
        ui::UESurfaceNode* surface = load(layout);
        ASSERT_NE(surface, nullptr) << layout;
        for (const Widget& w : widgets) EXPECT_TRUE(isKind(surface, w.name, w.kind)) << layout << ": no " << w.name;
        // The layout's path decides which inner parts are looked for. The gift dialog matches
        // neither branch, so for it the widget list is the whole check.
        if (std::string(layout).find("ui_shangcheng") != std::string::npos) {
            // The hot cells and the page cells name their parts differently.
            for (const char* cell : {"goods1", "goods2"}) {
                for (const char* part : {"1", "goodsicon1", "2", "3", "9", "4", "5"}) {
                    EXPECT_NE(in(surface, cell, part), nullptr) << cell << ": no " << part;
                }
            }
            for (const char* cell : {"goods3", "goods4", "goods5", "goods6"}) {
                for (const char* part : {"1", "goodsicon1", "3", "5", "9", "6", "8"}) {
                    EXPECT_NE(in(surface, cell, part), nullptr) << cell << ": no " << part;
                }
            }
        } else if (std::string(layout).find("shenmi") != std::string::npos) {
            // Three offers with eight parts each make 24 lookups. Each goes through the offer's
            // own node, so part "2" of offer "1" is not mistaken for offer "2".
            for (const char* node : {"1", "2", "3"}) {
                for (const char* part : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
                    EXPECT_NE(in(surface, node, part), nullptr) << "offer " << node << ": no " << part;
                }
            }
        }
        surface->release();
    }
    for (const char* p : {"num/salesnum.png", "txtimg/zsb.png", "txtimg/jb.png", "txtimg/jq.png"}) {
        EXPECT_TRUE(qv::fileExists(p)) << p;
    }
    EXPECT_FALSE(quorvel::TextTable::getString(1, 192).empty());
    for (int id = 511; id <= 516; ++id) EXPECT_FALSE(quorvel::TextTable::getString(6, id).empty()) << id;
    // The text must still hold the mark {2%s}. A translation that dropped it would leave out the
    // value meant for that place without any other check noticing.
    EXPECT_NE(quorvel::TextTable::getString(6, 514).find("{2%s}"), std::string::npos);
}

TEST_F(SampleContentTest, ThePrologueScriptReadsWholeWithItsTextsGuideAndPictures) {
    std::unique_ptr<quorvel::UserData> own;
    // The script is read through the global store. If the process has none, the test lends its own
    // and sets the global back to null at the end, while own is still alive, so nothing is left
    // pointing at a store that is gone. A store that was already there is used and stays in place.
    if (quorvel::g_userData == nullptr) {
        own = std::make_unique<quorvel::UserData>();
        quorvel::g_userData = own.get();
    }
    ASSERT_TRUE(quorvel::g_userData->loadSingleConfig()) << "new_player/singleconfig.xml";
    qv::XMLNode* root = quorvel::g_userData->getSingleConfig();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(quorvel::g_userData->scene().mapName.empty()) << "the map's name is in table 10";
    // The raw XML and the steps read from it are both kept in hand, because the checks below
    // compare one with the other: the number of steps with the guide's children, and the number of
    // skills with each monster's children.
    quorvel::SingleData data;
    data.read(root);
    // Every step is one the driver knows, the wheel lesson, a fight and the fade among them.
    qv::XMLNode* guide = root->findChild("guide");
    ASSERT_NE(guide, nullptr);
    // One step per child of the guide. If an entry were passed over in reading, every later step
    // would shift unnoticed, so the counts are compared before any step is looked at.
    ASSERT_EQ(data.steps.size(), guide->children.size());
    std::set<int> types;
    for (const auto& step : data.steps) {
        // Gathers the kinds that occur, so that the loop below can ask for each one it names.
        // Repeats are dropped, which is why a count of 1 there means "at least once" in the
        // script.
        types.insert(step->type);
        if (step->dialog != nullptr) {
            for (const auto& line : step->dialog->lines) EXPECT_FALSE(line.text.empty()) << "a line of step " << int(step->type);
        }
        // A step's id counts placements from 1, and 0 means that the step concerns no monster. Id
        // 1 is therefore placements[0] and id 2 is placements[1]; the definition is then found by
        // the placement's type, not by its position.
        if (step->id != 0) { EXPECT_NE(data.getMonsterDef(data.placements[size_t(step->id - 1)].type), nullptr); }
    }
    for (int t : {quorvel::kStepBlackScreen, quorvel::kStepDialog, quorvel::kStepTouchWheelTeach, quorvel::kStepMoveTo,
                  quorvel::kStepMonster, quorvel::kStepAttackMonster, quorvel::kStepUseSoulTeach, quorvel::kStepOver}) {
        EXPECT_EQ(types.count(t), 1u) << "step type " << t;
    }
    // The closing kind has to be the last step, not merely present, since nothing in the script
    // comes after it.
    EXPECT_EQ(data.steps.back()->type, quorvel::kStepOver);
    // Two monsters with their definitions, names and skills; the NPC's name.
    ASSERT_EQ(data.placements.size(), 2u);
    // The i-th placement is compared with the i-th child of "mlist", so this relies on the reader
    // keeping the order of the file. Its number of skills has to equal the number of that child's
    // own children.
    for (size_t i = 0; i < data.placements.size(); ++i) {
        const quorvel::TutorialMonsterDef* def = data.getMonsterDef(data.placements[i].type);
        ASSERT_NE(def, nullptr) << i;
        EXPECT_FALSE(def->name.empty()) << i;
        EXPECT_EQ(data.placements[i].skills.size(), root->findChild("mlist")->children[i]->children.size()) << i;
    }
    for (const auto& npc : data.npcs) EXPECT_FALSE(npc.name.empty());
    // The profile of every profession choice, and the skills it names.
    qv::XMLNode* skills = root->findChild("skilllist");
    ASSERT_NE(skills, nullptr);
    // Follows the choice in two hops. The pick's attribute c names a first profile, "p" plus c.
    // That profile's pro attribute is one more than the number of the second profile, so pro 6
    // leads to "p5". The skills are taken from the second profile.
    for (qv::XMLNode* pick : root->findChild("user")->findChild("pro")->children) {
        qv::XMLNode* profile = root->findChild("procfg")->findChild("p" + std::to_string(pick->getAttributeInt("c")));
        ASSERT_NE(profile, nullptr);
        qv::XMLNode* later = root->findChild("procfg")->findChild("p" + std::to_string(profile->getAttributeInt("pro") - 1));
        ASSERT_NE(later, nullptr) << "pro is the index plus 1";
        // In a profile, name is the tag of an element under "skilllist", so a skill is resolved by
        // looking for a child of that name. The basic attack, the soul and each entry under
        // "skill" must all lead to one.
        EXPECT_NE(skills->findChild(later->findChild("pg")->getAttribute("name")), nullptr);
        EXPECT_NE(skills->findChild(later->findChild("soul")->getAttribute("name")), nullptr);
        for (qv::XMLNode* s : later->findChild("skill")->children) EXPECT_NE(skills->findChild(s->getAttribute("name")), nullptr);
    }
    // In the skill list itself, name is a number: the id of the skill's text in table 10. The same
    // attribute therefore means different things in the two places.
    for (qv::XMLNode* s : skills->children) EXPECT_FALSE(quorvel::TextTable::getString(10, s->getAttributeInt("name")).empty());
    // Gives up the script's tree, so root and every node taken from it must not be used after this
    // line. The picture checks that follow need none of them.
    quorvel::g_userData->freeSingleConfig();
    if (own != nullptr) quorvel::g_userData = nullptr;

    for (const char* p : {"new_player/single.ini", "ui_edit/res/big_picture/djdh.png", "ui_edit/res/big_picture/djdh2.png",
                          "ui_edit/res/big_picture/djdh3.png", "ui_edit/res/big_picture/dialog/djdh11_0.png",
                          "ui_edit/res/big_picture/hand.png", "uieffect/shouzi/shouzhi.xml", "uieffect/irow/irow.xml"}) {
        EXPECT_TRUE(qv::fileExists(p)) << p;
    }
}

// The windows' own guides the sample world asks for: each reads, and each
// of its steps' targets names what its window's sample layout holds (the
// divining frame, RIDE) or a target the window's hook finds (the first
// drawn card, the first robot).
TEST_F(SampleContentTest, TheWindowsGuidesPointAtWhatTheirLayoutsHold) {
    // What each guide has to ask for, in order. An entry holds two strings: where the target is,
    // and which one it is there. The first guide, for example, points at "kuang1" in a layout and
    // then at "1" of new_blood_soul.
    const struct {
        const char* file;
        std::vector<std::vector<std::string>> creates;  // kind, element per step
    } cases[] = {
        {"new_player/second_21.ini", {{"xuehun/ui_xuehun.gui.xml", "kuang1"}, {"new_blood_soul", "1"}}},
        {"new_player/second_22.ini", {{"zuoqi_ui/ui_zuoqi1.gui.xml", "b1"}}},
        {"new_player/second_23.ini", {{"yld_pk", "0|1"}}},
    };
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (const auto& c : cases) {
        quorvel::GuideScript script;
        ASSERT_TRUE(script.loadGuideFile(c.file)) << c.file;
        std::vector<std::vector<std::string>> creates;
        // Steps are numbered from 1 and read until the first number the script does not have, so a
        // gap in the numbering would end the reading early and show as a shorter list in the
        // comparison below.
        for (int step = 1; script.hasStep(step); ++step) {
            quorvel::GuideStepLists lists;
            ASSERT_TRUE(script.readStep(step, lists));
            // Only the actions run at a step's start are looked at, and of those only the ones
            // that create a pointer. Their first two arguments are the pair compared with the
            // table above.
            for (const quorvel::GuideAction& a : lists.init) {
                if (a.type == quorvel::GuideAction::kCreate) creates.push_back({a.arg(0), a.arg(1)});
            }
        }
        // Compares the whole list with its order. A target too many, one missing or two exchanged
        // all fail, and not only a name that is spelled wrongly.
        EXPECT_EQ(creates, c.creates) << c.file;
        for (const auto& create : creates) {
            // Only a target given by a layout's path can be checked against a layout. The others
            // are names that a window resolves itself, and they have been compared as text
            // already.
            if (create[0].find(".gui.xml") == std::string::npos) continue;
            ui::UESurfaceNode* surface = decoder->loadSurface(create[0]);
            ASSERT_NE(surface, nullptr) << create[0];
            surface->retain();
            EXPECT_NE(surface->findComponent(create[1]), nullptr) << create[0] << " has no " << create[1];
            surface->release();
        }
    }
}

TEST_F(SampleContentTest, TheGemConversionExchangeAndPickerLayoutsPicturesAndTextsAreThere) {
    // The seven components the two windows have in common. Both lists start as copies of this one
    // and then receive their gem slots separately.
    std::vector<Widget> both = {{"shuru", kButton}, {"zuidazhi", kButton}, {"feiyong1", kLabel}, {"hc", kButton},
                                {"close", kButton}, {"wenhao", kImage}, {"totalcontainers", kCanvas}};
    std::vector<Widget> conversion = both;
    std::vector<Widget> exchange = both;
    static const char* const kSlots[4][3] = {{"baoshi1", "bsxy1", "bssy1"}, {"baoshi2", "bsxy2", "bssy2"},
                                             {"baoshi3", "bsxy3", "bssy3"}, {"baoshi4", "bsxy4", "bssy4"}};
    for (int n = 0; n < 4; ++n) {
        // The first two slots go into both lists and the last two into the conversion's alone.
        // Each slot adds a canvas and two labels, so conversion ends with 7 + 12 = 19 widgets and
        // exchange with 7 + 6 = 13.
        for (auto* list : n < 2 ? std::vector{&conversion, &exchange} : std::vector{&conversion}) {
            list->push_back({kSlots[n][0], kCanvas});
            list->push_back({kSlots[n][1], kLabel});
            list->push_back({kSlots[n][2], kLabel});
        }
    }
    const std::vector<Widget> picker = {{"total", kCanvas}, {"fw", kCanvas}, {"zz", kScroll}};
    for (const auto& [layout, widgets] : {std::pair{"hecheng/ui_bianhuan.gui.xml", conversion},
                                          {"hecheng/ui_duihuan.gui.xml", exchange},
                                          {"zhuanyuan/ui_zhuangyuan2.gui.xml", picker}}) {
        ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface(layout);
        ASSERT_NE(surface, nullptr) << layout;
        surface->retain();
        for (const Widget& w : widgets) EXPECT_TRUE(isKind(surface, w.name, w.kind)) << layout << ": no " << w.name;
        surface->release();
    }
    for (const char* p : {"ui_edit/res/big_picture/hecheng/wenhao.png", "ui_edit/res/big_picture/hecheng/jb.png", "item/5002.png", "item/5003.png", "item/7006.png",
                          "uieffect/chongwu/jiahao/jia.xml"}) {
        EXPECT_TRUE(qv::fileExists(p)) << p;
    }
    for (int id : {1112, 1114, 1115, 1121, 1122, 1123}) EXPECT_FALSE(quorvel::TextTable::getString(0, id).empty()) << id;
}

}  // namespace

TEST_F(SampleContentTest, TheCompositionWindowsLayoutsPicturesAndTextsAreThere) {
    // Three gem slots here, against four in the conversion window and two in the exchange, each
    // with a canvas and two labels. The names of the slots are added in the loops below; they are
    // literals, so the list may keep their pointers.
    std::vector<Widget> gems = {{"close", kButton}, {"hc", kButton}, {"shuru", kButton}, {"zuidazhi", kButton},
                                {"none", kImage}, {"feiyong1", kLabel}};
    for (const char* n : {"baoshi1", "baoshi2", "baoshi3"}) gems.push_back({n, kCanvas});
    for (const char* n : {"bsxy1", "bsxy2", "bsxy3", "bssy1", "bssy2", "bssy3"}) gems.push_back({n, kLabel});
    const std::vector<Widget> strip = {{"xia", kScroll}, {"xia1", kCanvas}, {"totalcontainers", kCanvas}};
    for (const auto& [layout, widgets] : {std::pair{"hecheng/ui_hecheng.gui.xml", gems}, {"wupin/ui_wupin_tan.gui.xml", strip}}) {
        ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface(layout);
        ASSERT_NE(surface, nullptr) << layout;
        surface->retain();
        for (const Widget& w : widgets) EXPECT_TRUE(isKind(surface, w.name, w.kind)) << layout << ": no " << w.name;
        surface->release();
    }
    for (const char* p : {"item/5003.png", "txtimg/jb.png"}) EXPECT_TRUE(qv::fileExists(p)) << p;
    for (int id : {124, 140, 206}) {
        const std::string text = quorvel::TextTable::getString(6, id);
        EXPECT_TRUE(text.rfind("not found string", 0) != 0 && !text.empty()) << "table 6 has no id " << id;
    }
}

namespace {

// A unit of the stand-in world: its id and a cell it stands on or walks to.
struct UnitCell {
    char what;  // 'U' its entry, 'M' a move
    // The eight bytes of the id written as sixteen hex digits, in the order in which they are
    // sent. The last two digits are therefore the last byte, from which the test below reads the
    // unit's type.
    std::string id;
    int x = 0;
    int y = 0;
};

// The units `make run`'s world puts on the sample map (its entries on
// arrival) and the cells its loops walk them to, as the stand-in encodes
// them. A player's entry and moves are in map pixels, the others' in cells.
std::vector<UnitCell> standinUnitCells() {
    // The script runs inside double quotes on the shell's command line, so its text must stay free
    // of double quotes, dollar signs and backticks; the Python strings use single quotes for that
    // reason. An entry has its id in bytes 0 to 7 and its place in 8 to 11. A move has its place
    // in bytes 0 to 3 and its id in 7 to 14. Coordinates are two bytes each, low byte first.
    const std::string program =
        std::string("import sys; sys.path.insert(0, '") + QV_STANDIN_DIR + "'); import world, game_server\n"
        "s = world.world_script(1, questions=True, inventory=True, gift_pack=True, hud=True, character=True,"
        " bag=True, chat_dialogs=True, npc_shop=True, auction=True, enhance=True, guide=True, supply=True,"
        " cash_shop=True, gems=True, fashion=True, item_services=True, prologue=True)\n"
        "def show(what, body):\n"
        "    b = game_server.encode_body(body)\n"
        "    uid, x, y = (b[0:8], b[8:10], b[10:12]) if what == 'U' else (b[7:15], b[0:2], b[2:4])\n"
        "    print(what, uid.hex(), int.from_bytes(x, 'little'), int.from_bytes(y, 'little'))\n"
        "for a in s['replies']['0x2006']:\n"
        "    if a.get('type') == '0x9006': show('U', a['body'])\n"
        "for loop in s['loops']:\n"
        "    for step in loop['steps']:\n"
        "        for a in step: show('M', a['body'])\n";
    std::vector<UnitCell> out;
    FILE* pipe = popen(("python3 -c \"" + program + "\"").c_str(), "r");
    // A command that cannot be started gives an empty list, and so does a script that fails before
    // it prints. The caller's demand for at least ten units turns both into a failure.
    if (pipe == nullptr) return out;
    char what = 0;
    // The reading format takes at most 31 characters, which leaves room for the closing zero. An
    // id needs 16. Reading stops at the first line that does not yield all four fields.
    char id[32];
    int x = 0, y = 0;
    while (std::fscanf(pipe, " %c %31s %d %d", &what, id, &x, &y) == 4) out.push_back({what, id, x, y});
    pclose(pipe);
    return out;
}

TEST_F(SampleContentTest, TheStandinsUnitsHaveTheirOwnIdsAndStandOnWalkableCells) {
    const std::vector<UnitCell> units = standinUnitCells();
    ASSERT_GE(units.size(), 10u) << "the stand-in world's units";
    qv::CellResource* resource =
        MyResourceManager::getInstance(1)->getResource("z2u/scene/scene_000001/output/scene.xml", 0);
    ASSERT_NE(resource, nullptr) << "the sample map";
    // The map may not be loaded yet when the manager hands it out, so it is polled. The number of
    // rounds is limited to 200, so a map that does not arrive fails the test and does not hang it.
    for (int i = 0; i < 200 && resource->isUnloaded(); ++i) qv::TaskManager::getInstance()->sleep(10);
    qv::WorldSet* map = resource->getWorldSet("000001");
    ASSERT_NE(map, nullptr);
    // Uses the game's own path finder as the judge of which cells are blocked, built from the
    // map's grid size and terrain, so the test does not need a rule of its own that could drift
    // from the game's.
    const quorvel::A_Star walkable(int16_t(map->gridXCount), int16_t(map->gridYCount), map->terrain);
    std::set<std::string> ids;
    for (const UnitCell& u : units) {
        // The unit's type is the id's last byte; type 3, a player, counts in pixels.
        const bool inPixels = u.id.size() == 16 && u.id.substr(14) == "03";
        // A cell is 32 pixels wide and high, and the division drops the rest: a player at pixel
        // 330 stands in cell 10. For the other units the numbers are cells already and must not be
        // divided.
        const int cx = inPixels ? u.x / 32 : u.x;
        const int cy = inPixels ? u.y / 32 : u.y;
        EXPECT_FALSE(walkable.isCellBlocked(cx, cy))
            << "unit " << u.id << (u.what == 'U' ? " stands" : " walks") << " on the blocked cell " << cx << "," << cy;
        // Only an entry claims an id. A move carries the id of a unit that has already entered, so
        // counting moves would report every walking unit as a duplicate. The insertion says false
        // when the id was there before.
        if (u.what == 'U') {
            EXPECT_TRUE(ids.insert(u.id).second) << "two units share the id " << u.id;
        }
    }
}

}  // namespace

namespace {

// Every button of the layout under `node` whose word is wider than the
// button (a word that spills over its edges onto what lies beside it).
void collectOverflowingButtons(sg2d::SGNode* node, const std::string& layout, std::vector<std::string>* out) {
    // Visits the whole tree under node, buttons inside other buttons and embedded layouts
    // included, and appends to out without clearing it. The caller can thus collect over many
    // layouts and report them together. A null node ends the call at once.
    if (node == nullptr) return;
    if (auto* b = dynamic_cast<qv_uiedit::UEButton*>(node)) {
        sg2d::SGLabelTTF* label = b->getLabel();
        if (label != nullptr && label->getString() != nullptr && *label->getString() != '\0') {
            // The width as drawn: the label's own width times its horizontal scale. The sign is
            // dropped because a mirrored label has a negative scale and would otherwise seem to
            // fit anywhere.
            const float word = label->getContentSize().width * std::abs(label->getScaleX());
            // Leaves two pixels to spare: on a button 60 wide a word of 58 is accepted and one of
            // 59 is reported.
            if (word > float(b->getWidth()) - 2.0f) {
                out->push_back(layout + ": \"" + label->getString() + "\" (" + std::to_string(int(word)) +
                               " px) on the " + std::to_string(b->getWidth()) + " px button " + b->getName());
            }
        }
    }
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        collectOverflowingButtons(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), layout, out);
    }
}

}  // namespace

// The strip's timed row as the client places it, right to left from the
// avatar frame, with every entry up, without and with the avatar entry:
// no entry covers another or reaches past the row's frame.
TEST_F(SampleContentTest, TheStripsTimedRowHoldsEveryEntryInsideItsFrame) {
    // The strip reads the global store, so a local one is put in its place for this test and the
    // former pointer is restored at the end, before the local store is destroyed.
    quorvel::UserData* saved = quorvel::g_userData;
    quorvel::UserData store;
    quorvel::g_userData = &store;
    quorvel::UserDataSeed::notices(store).stripFlagB = 1;
    quorvel::UserDataSeed::notices(store).firstRechargeSeconds = 3600;
    // Set before the strip is created, like the two notices above, so that the entries depending
    // on them are there from its first layout. The flag is static and outlives the strip, which is
    // why the end of the test turns it off again.
    quorvel::MailRepair::setTimedEventActive(true);
    quorvel::MailRepair* strip = quorvel::MailRepair::create();
    ASSERT_NE(strip, nullptr);
    strip->setOnlineGiftState(quorvel::MailRepair::kGiftReady, 0, 0);
    strip->setGxylEnabled(true);
    strip->setGxylVisible(true);
    // Gives the left edge in world coordinates. The entries may sit in different containers, so
    // their own positions could not be compared with one another or with the frame.
    auto left = [](qv_uiedit::UEComponent* c) { return c->convertToWorldSpace(sg2d::SGPoint(0, 0)).x; };
    // Both rounds work on the same strip: first without the avatar entry, then with it switched
    // on. The second round thus also tests that the row is laid out again when an entry joins it.
    for (uint8_t avatar : {0, 1}) {
        if (avatar == 1) {
            quorvel::UserDataSeed::notices(store).stripFlagA = 1;
            strip->setAvatarEntryVisible(true);
        }
        qv_uiedit::UEComponent* frame = strip->find("erpaikuang");
        ASSERT_NE(frame, nullptr);
        // Measured in every round, since the frame may have moved when the row was laid out again.
        const float frameRight = left(frame) + frame->getContentSize().width;
        std::vector<std::pair<float, float>> spans;
        for (const char* name : {"hs", "lb2", "dl", "gxyl", "scrk"}) {
            qv_uiedit::UEComponent* c = strip->find(name);
            ASSERT_NE(c, nullptr) << name;
            // Without the avatar entry "hs" is not expected to show, so the first round measures
            // four entries and the second one five.
            if (avatar == 0 && std::string(name) == "hs") continue;
            bool shown = true;
            // An entry can be visible itself and still be hidden by a container, so every node
            // from the entry up to the frame has to be visible. The frame itself is left out of
            // the question.
            for (sg2d::SGNode* n = c; n != nullptr && n != frame; n = n->getParent()) shown = shown && n->isVisible();
            EXPECT_TRUE(shown) << name << " with avatar " << int(avatar);
            const float x = left(c);
            const float right = x + c->getContentSize().width;
            EXPECT_LE(right, frameRight) << name << " with avatar " << int(avatar);
            // Each entry is compared with those measured before it, which covers every pair once.
            // Edges may touch: spans 10 to 40 and 40 to 70 pass, while 10 to 41 and 40 to 70 fail.
            for (const auto& [a, b] : spans) EXPECT_TRUE(right <= a || x >= b) << name << " with avatar " << int(avatar);
            spans.emplace_back(x, right);
        }
    }
    // Clears the strip's own event, and the next line the static flag. A flag left on would put
    // the timed entry up in later tests of the same process.
    strip->clearTimedEvent();
    quorvel::MailRepair::setTimedEventActive(false);
    quorvel::g_userData = saved;
}

// Every button's word, drawn in its own font and size, fits on its button,
// in every layout of the pack.
TEST(SampleLayoutsTest, EveryButtonsWordFitsOnItsButton) {
    // Stands outside the fixture because it needs the pack's source folder beside the mounted
    // pack. It repeats the fixture's setup in the same order; the objects are locals, so the shell
    // ends first and the folder goes last.
    qvtest::QVTestRoots roots;
    const std::string source = roots.res("../pack-source");
    std::filesystem::create_directories(source);
    ASSERT_TRUE(runtest::buildSampleTree(roots.res())) << "tools/make_content.py failed";
    // Once more, keeping the pack's source folder: its layouts are listed there.
    const std::string tool = std::string(QV_SOURCE_DIR) + "/tools/make_content.py";
    // The command's output is the sign of success: commandOutput returns an empty string when the
    // command fails, so the tool must print something for this to pass.
    ASSERT_FALSE(runtest::commandOutput("python3 " + runtest::quoted(tool) + " " + runtest::quoted(roots.res()) +
                                        " --pack-source " + runtest::quoted(source))
                     .empty());
    apptest::RecordingServices services;
    AppDelegate app{&services};
    apptest::LaunchedApp shell(480, 320);
    ASSERT_TRUE(shell.ok());
    ASSERT_TRUE(shell.launch());
    ASSERT_EQ(qv::mountPack(quorvel::ControllerServices::kPackName), 1);
    const std::filesystem::path layouts = std::filesystem::path(source) / "ui_edit";
    std::vector<std::string> overflowing;
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(layouts)) {
        // The path relative to the layouts' folder is exactly the name loadSurface expects, such
        // as "denglu_ui/ui_denglu.gui.xml".
        const std::string name = std::filesystem::relative(entry.path(), layouts).string();
        // The length is tested before the comparison, since ".gui.xml" has eight characters and a
        // shorter name would make size() - 8 wrap round to a huge position, at which compare
        // throws.
        if (!entry.is_regular_file() || name.size() < 8 || name.compare(name.size() - 8, 8, ".gui.xml") != 0) continue;
        ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface(name);
        if (surface == nullptr) continue;  // a part of another layout, loaded through it
        surface->retain();
        ++loaded;
        collectOverflowingButtons(surface, name, &overflowing);
        surface->release();
    }
    // Layouts that do not load are passed over above, so a decoder that loaded none would leave no
    // overflowing button and seem to pass. The count rules that out.
    EXPECT_GT(loaded, 100) << "the pack's layouts";
    // One failure for each button, raised after all layouts have been walked, so a single run
    // names every word that needs shortening.
    for (const std::string& o : overflowing) ADD_FAILURE() << o;
}

// The tower page's button that opens the recall-reward window reads that
// window's word, so the player finds on the page the title the window shows.
TEST_F(SampleContentTest, TheTowerPagesRecallButtonReadsItsWindowsWord) {
    ui::UESurfaceNode* page = ui::UEEditDecode::shared()->loadSurface("mingyunzhita/ui_mtzt.gui.xml");
    ui::UESurfaceNode* recall = ui::UEEditDecode::shared()->loadSurface("mingyunzhita/ui_zhaohuijiangli.gui.xml");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(recall, nullptr);
    page->retain();
    recall->retain();
    ui::UEPButton* opens = page->findButton("b1");
    ui::UEPLabel* title = recall->findLabel("title");
    ASSERT_NE(opens, nullptr);
    ASSERT_NE(title, nullptr);
    const std::string word = opens->getText();
    EXPECT_FALSE(word.empty());
    // The title has to begin with the button's word followed by a space. With the word "Claim", a
    // title "Claim rewards" would pass, while "Claims" and "Claim" alone would not. rfind at
    // position 0 looks at the beginning only.
    EXPECT_EQ(title->getText().rfind(word + " ", 0), 0u) << "\"" << word << "\" opens \"" << title->getText() << "\"";
    recall->release();
    page->release();
}

// Both server lists' "but1" leaves the server and the login starts again:
// a word that promised entering the chosen server left the player waiting
// for a role list that never came.
TEST_F(SampleContentTest, TheServerListsLeaveButtonSaysItLeaves) {
    for (const char* layout : {"denglu_ui/ui_fuwuqixuanze.gui.xml", "denglu_ui/ui_fuwuqiliebiao.gui.xml"}) {
        ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface(layout);
        ASSERT_NE(surface, nullptr) << layout;
        surface->retain();
        ui::UEPButton* leave = surface->findButton("but1");
        ASSERT_NE(leave, nullptr) << layout;
        // An exact comparison, made for both lists, so the two layouts cannot drift apart in what
        // the same button says.
        EXPECT_EQ(leave->getText(), "Leave server") << layout;
        surface->release();
    }
}

// The stone detail finds its attribute frames and lock boxes by name: a
// layout without the current column opens a window with nothing to fill.
TEST_F(SampleContentTest, TheSoulStoneDetailHoldsBothColumnsAndItsLockBoxes) {
    ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface("hunji/ui_fenghun1.gui.xml");
    ASSERT_NE(surface, nullptr);
    surface->retain();
    // Six frames, numbered from 1, each with three labels whose number is the frame's own: frame
    // "sxszk4" goes with "tx4", "jh4" and "sz4". That makes 24 lookups, of which the labels are
    // searched on the whole surface and not inside the frame.
    for (int n = 1; n <= 6; ++n) {
        const std::string frame = "sxszk" + std::to_string(n);
        EXPECT_TRUE(isKind(surface, frame, kCanvas)) << "no frame " << frame;
        for (const char* part : {"tx", "jh", "sz"}) {
            EXPECT_TRUE(isKind(surface, part + std::to_string(n), kLabel)) << "no label " << part << n;
        }
    }
    // The lock boxes count from 0, unlike the frames, so the names are checkbox0, checkbox1 and
    // checkbox2.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(isKind(surface, "checkbox" + std::to_string(i), kToggle)) << "no lock box " << i;
    }
    for (const char* name : {"jf", "jf1", "sx", "hc", "hc1", "close"}) {
        EXPECT_TRUE(isKind(surface, name, kButton)) << "no button " << name;
    }
    surface->release();
}

// The success and reward effects the client plays (a composition, a mission
// taken or handed in, a level up, a cleared dungeon, a mount's inheritance,
// the manor's ripe glow, the dungeon window's gift, a new role's changed
// profession): each is in the sample with the sprite the client asks for,
// so a session logs no missing effect.
TEST_F(SampleContentTest, EverySuccessAndRewardEffectIsThereWithItsSprite) {
    // Effects played by other code than the cartoon are listed by hand: the file and the sprite
    // wanted from it. The cartoon's own are added by the loop below.
    std::vector<std::pair<std::string, std::string>> effects = {
        {"uieffect/manor/shouhuo.xml", "gif"},
        {"uieffect/fenxiangjiangli/ewaijiangli.xml", "unamed_Sprite"},
        {"z2u/effect/effect_004009/output/effect.xml", "004009"}};
    // Tries the first 64 type numbers and keeps those the cartoon has an entry for, so a new kind
    // below 64 is covered without a change here. Asking the game's own table keeps the file and
    // sprite names in one place.
    for (int type = 0; type < 64; ++type) {
        quorvel::EffectCartoon::Entry entry;
        if (quorvel::EffectCartoon::entryOf(type, entry)) effects.emplace_back(entry.file, entry.sprite);
    }
    // Three of the entries are the fixed ones above, so at least eight must come from the cartoon.
    // Without this, a lookup that knew no type at all would go unnoticed.
    EXPECT_GT(effects.size(), 10u) << "the cartoon's kinds";
    for (const auto& [file, sprite] : effects) {
        // Creating the animation tests the file and the sprite together: a file that is there but
        // lacks the sprite fails too, which a check for the file alone would miss.
        ui::SimpleAnimat* a = ui::SimpleAnimat::createFromFile(file, sprite);
        EXPECT_NE(a, nullptr) << file << " has no sprite " << sprite;
    }
}

namespace {

// The profession change and the avatar's choice show each changed
// profession's two demo skills on their preview figure: each effect is in
// the sample, so a preview plays it and no effect is missing.
TEST_F(SampleContentTest, EveryProfessionsDemoEffectIsThere) {
    for (int row = 0; row < 16; ++row) {
        for (int step = 0; step < 2; ++step) {
            // The profession change and the avatar's choice keep their demo effects in separate
            // tables, so both are asked for the same row and step. Sixteen rows, two steps and two
            // tables give 64 paths, some of which may be the same.
            const int ids[] = {quorvel::character::professionRow(row).demoEffects[step],
                               quorvel::avatar::showcaseStep(row, step).effect};
            for (int id : ids) {
                char path[64];
                // The id is filled with zeros to six digits, so 245 becomes effect_000245. The
                // finished path takes 42 characters for such an id and fits the buffer.
                std::snprintf(path, sizeof path, "z2u/effect/effect_%06d/output/effect.bin", id);
                EXPECT_TRUE(qv::fileExists(path)) << path;
            }
        }
    }
}

// The snow battle dresses every player in its own looks, whatever they
// wear elsewhere: each layer's item is in the sample, so its players are
// drawn whole and no figure is missing.
TEST_F(SampleContentTest, EverySnowBattleLookIsThere) {
    for (int item : {1112, 1115, 2112, 2115, 3112, 3116, 6119, 7113}) {
        char path[64];
        std::snprintf(path, sizeof path, "z2u/avatar/item_%06d/output/item.bin", item);
        EXPECT_TRUE(qv::fileExists(path)) << path;
    }
}

// Every sound the game plays by name is in the sample: the effect kinds
// and the names the windows play (a purchase, an answer, a harvest, an
// item broken down, an insect of the manor's game tapped), so a session logs no sound it cannot decode.
TEST_F(SampleContentTest, EverySoundPlayedByNameIsThere) {
    std::vector<std::string> names;
    // Kinds without a sound give null and are passed over. Numbers from 20 on are not asked for,
    // so a sound kind beyond that needs a higher bound here.
    for (int kind = 0; kind < 20; ++kind) {
        if (const char* name = quorvel::SoundController::effectNameOfKind(kind)) names.push_back(name);
    }
    for (const char* name : {"shopbuyitem", "decompose", "decomposeequip", "right_answer", "manorharvest", "killInsect"}) {
        names.push_back(name);
    }
    for (const std::string& name : names) {
        std::string path;
        // The controller turns the name into its path, so the test looks for the very file the
        // game would open. The path is needed on the next line, hence the ASSERT.
        ASSERT_TRUE(quorvel::SoundController::effectPath(name, path)) << name;
        EXPECT_TRUE(qv::fileExists(("res://" + path).c_str())) << path;
    }
}

// Text the windows place at their container's edge (chat rows, VIP
// privilege lines, the mail's text) stands clear of the box drawn around
// it; the selected mail row's face lets every caption colour read; the
// mail's attachment words do not run into each other.
float contentLuminance(float r, float g, float b) {
    // Takes the colour parts in the range 0 to 1, undoes the screen's gamma curve and weighs them
    // by how bright each looks to the eye. The weights add up to 1, so black gives 0 and white
    // gives 1.
    auto lin = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

// The caption's colour is packed as 0xRRGGBB and unpacked to parts between 0 and 1. The brighter
// of the two goes on top of the fraction, so the order of text and face does not matter. The
// result runs from 1 for equal brightness to 21 for black on white.
float contentContrast(uint32_t rgb, const qv::QVColor4F& face) {
    const float a = contentLuminance(float((rgb >> 16) & 0xff) / 255, float((rgb >> 8) & 0xff) / 255,
                                     float(rgb & 0xff) / 255);
    const float b = contentLuminance(face.r, face.g, face.b);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

struct ContentBox {
    float x, y, w, h;
};

// A component's box in the layout's space of `outer`, one of its ancestors.
ContentBox contentBoxIn(qv_uiedit::UEComponent* c, sg2d::SGNode* outer) {
    // Adds up the positions from the component to just below outer, whose own position is left out
    // because the result is meant in its space. Scale and anchor are not taken into account. If
    // outer is not among the ancestors, the sum runs up to the root.
    float x = 0, y = 0;
    for (sg2d::SGNode* n = c; n != nullptr && n != outer; n = n->getParent()) {
        x += n->getPositionX();
        y += n->getPositionY();
    }
    return {x, y, float(c->getWidth()), float(c->getHeight())};
}

TEST_F(SampleContentTest, PlacedTextStandsClearOfItsBoxAndReadsOnItsFace) {
    struct Placed {
        const char* layout;
        const char* container;
    };
    const Placed placed[] = {{"liaotian/ui_liaotian_zhan.gui.xml", "lk1"},
                             {"vip/ui_vip1.gui.xml", "nr1"},
                             {"vip/ui_vip1.gui.xml", "nr2"},
                             {"shejiao/ui_youjian_shou.gui.xml", "innerframe2"}};
    // The least distance in pixels at the left and right edges. The top is held to 4 instead, and
    // the bottom edge is not compared.
    constexpr float kMargin = 6;
    for (const Placed& p : placed) {
        SCOPED_TRACE(std::string(p.layout) + " " + p.container);
        ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface(p.layout);
        ASSERT_NE(surface, nullptr);
        surface->retain();
        qv_uiedit::UEComponent* c = surface->findComponent(p.container);
        ASSERT_NE(c, nullptr);
        // The box is what draws a face: the container itself or the nearest
        // component around it with one.
        qv_uiedit::UEComponent* box = c;
        // Climbs until something draws a background. A container with a face of its own is its own
        // box: its left edge is then at 0, which is less than the margin, so the text placed at
        // its edge is reported. Text may sit at a container's edge only if the face belongs to
        // something wider around it.
        while (box != nullptr && box->getBackground() == nullptr) {
            sg2d::SGNode* up = box->getParent();
            while (up != nullptr && dynamic_cast<qv_uiedit::UEComponent*>(up) == nullptr) up = up->getParent();
            // The inner loop stops at a component or at null, so the static cast is valid in both
            // cases, and a null ends the climb and fails the ASSERT below.
            box = static_cast<qv_uiedit::UEComponent*>(up);
        }
        ASSERT_NE(box, nullptr) << "no box drawn around it";
        const ContentBox in = box == c ? ContentBox{0, 0, float(c->getWidth()), float(c->getHeight())}
                                       : contentBoxIn(c, box);
        EXPECT_GE(in.x, kMargin) << "left";
        EXPECT_GE(in.y, 4.0f) << "top";
        // With a box 200 wide and a container at 6, the container may be 188 wide: 6 + 188 = 194 =
        // 200 - 6. One pixel more fails.
        EXPECT_LE(in.x + in.w, float(box->getWidth()) - kMargin) << "right";
        surface->release();
    }

    ui::UESurfaceNode* row = ui::UEEditDecode::shared()->loadSurface("shejiao/ui_youjian_shou_1.gui.xml");
    ASSERT_NE(row, nullptr);
    row->retain();
    // A row is a button with two faces: its background, and the layer shown while it is down,
    // which is the look of the selected mail. Both must exist before their colours are read.
    auto* toggle = dynamic_cast<qv_uiedit::UEButton*>(row->findComponent("1"));
    ASSERT_TRUE(toggle != nullptr && toggle->getLayerDown() != nullptr && toggle->getBackground() != nullptr);
    // Three caption colours on two faces make six ratios, each of which must reach 3. The colours
    // are taken from the game's list item, so changing one there tests it here against the
    // layout's faces.
    for (uint32_t caption : {quorvel::MListItem::kUnreadRgb, quorvel::MListItem::kReadRgb,
                             quorvel::MListItem::kOtherRgb}) {
        EXPECT_GE(contentContrast(caption, toggle->getLayerDown()->getFillColor()), 3.0f)
            << std::hex << caption << " on the selected row";
        EXPECT_GE(contentContrast(caption, toggle->getBackground()->getFillColor()), 3.0f)
            << std::hex << caption << " on a row";
    }
    row->release();

    ui::UESurfaceNode* inbox = ui::UEEditDecode::shared()->loadSurface("shejiao/ui_youjian_shou.gui.xml");
    ASSERT_NE(inbox, nullptr);
    inbox->retain();
    qv_uiedit::UEComponent* area = inbox->findComponent("nk2");
    ASSERT_NE(area, nullptr);
    std::vector<std::pair<std::string, ContentBox>> words;
    for (const char* name : {"nk2_t", "shuliang_t", "shuliang", "shuliang1_t", "shuliang1", "shuliang2_t",
                             "shuliang2"}) {
        qv_uiedit::UEComponent* label = inbox->findComponent(name);
        ASSERT_NE(label, nullptr) << name;
        // All boxes are expressed in the space of the same area, so labels with different parents
        // can be compared.
        words.emplace_back(name, contentBoxIn(label, area));
    }
    // Starts j after i, so each of the 21 pairs of the seven labels is compared once and no label
    // is compared with itself.
    for (size_t i = 0; i < words.size(); ++i) {
        for (size_t j = i + 1; j < words.size(); ++j) {
            const ContentBox& a = words[i].second;
            const ContentBox& b = words[j].second;
            // Two boxes overlap only if they do so both across and down. The comparisons are
            // strict, so a label that ends at 40 and one that starts at 40 are accepted.
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                << words[i].first << " runs into " << words[j].first;
        }
    }
    inbox->release();
}


// The login road's, the server lists' and the gift pack's titles stand over
// their panel's middle: a title box narrower than the panel at its left margin centred
// the word left of the middle, 70 px off in the 480-wide login windows.
TEST_F(SampleContentTest, TheLoginAndServerListTitlesStandOverTheirPanelsMiddle) {
    for (const char* layout :
         {"denglu_ui/ui_denglu.gui.xml", "denglu_ui/ui_denglu2.gui.xml", "denglu_ui/ui_denglu3.gui.xml",
          "denglu_ui/ui_yonghuxieyi.gui.xml", "denglu_ui/ui_zhuce.gui.xml", "denglu_ui/ui_zhanghaoanquan.gui.xml",
          "denglu_ui/ui_xiugaimima.gui.xml", "denglu_ui/ui_zhaohuizhangmi.gui.xml",
          "denglu_ui/ui_zhanghaobangding1.gui.xml", "denglu_ui/ui_zhanghaobangding2.gui.xml",
          "denglu_ui/ui_jiechubangding1.gui.xml", "denglu_ui/ui_jiechubangding2.gui.xml",
          "denglu_ui/ui_fuwuqixuanze.gui.xml", "denglu_ui/ui_fuwuqiliebiao.gui.xml", "denglu_ui/ui_tuijianfu.gui.xml",
          "beibao/ui_libaotanchu.gui.xml"}) {
        SCOPED_TRACE(layout);
        ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface(layout);
        ASSERT_NE(surface, nullptr);
        surface->retain();
        auto* title = dynamic_cast<qv_uiedit::UELabel*>(surface->findComponent("title"));
        ASSERT_NE(title, nullptr);
        // The panel is the outermost component above the title.
        qv_uiedit::UEComponent* panel = title;
        // Does not stop at the first component but goes on to the root, so the last one found, the
        // outermost, remains. Nodes of other types in between are passed over. With no component
        // above it, the title itself would be the panel.
        for (sg2d::SGNode* n = title->getParent(); n != nullptr; n = n->getParent()) {
            if (auto* c = dynamic_cast<qv_uiedit::UEComponent*>(n)) panel = c;
        }
        sg2d::SGLabelNativeFont* word = title->getLabel();
        // An empty title has no drawn word to measure and would say nothing about its place, so it
        // fails here.
        ASSERT_TRUE(word != nullptr && !title->getText().empty());
        const sg2d::SGRect ink = word->boundingBox();
        // The middle of the drawn word, not of its box: the word's bounds are relative to the
        // title, so the title's place in the panel is added. A title at 20 with a word from 80 to
        // 120 has its middle at 120, which suits a panel 240 wide. Two pixels of difference are
        // allowed for rounding.
        const float middle = contentBoxIn(title, panel).x + (ink.getMinX() + ink.getMaxX()) / 2;
        EXPECT_NEAR(middle, float(panel->getWidth()) / 2, 2.0f) << "\"" << title->getText() << "\"";
        surface->release();
    }
}

// A window the world opens on its own may come while the death window is up
// (the endless trial's offer is one of the world's timed offers): its
// buttons stay off the death window's revive buttons, so a second tap on
// "revive" answers nothing unseen. Both windows are centred on the screen,
// so their boxes compare in any window size.
TEST_F(SampleContentTest, AWindowThatComesOnItsOwnKeepsItsButtonsOffTheReviveButtons) {
    struct Box {
        float left, top, right, bottom;
    };
    // Converts two opposite corners to world coordinates and sorts them, so left is not greater
    // than right and top not greater than bottom, whichever way the vertical axis runs. The
    // overlap test below depends on that order.
    auto boxOf = [](qv_uiedit::UEComponent* c) {
        const sg2d::SGPoint a = c->convertToWorldSpace(sg2d::SGPoint(0, 0));
        const sg2d::SGPoint b = c->convertToWorldSpace(sg2d::SGPoint(float(c->getWidth()), float(c->getHeight())));
        return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    ui::UESurfaceNode* death = ui::UEEditDecode::shared()->loadSurface("fuben/ui_fuhuo.gui.xml");
    ASSERT_NE(death, nullptr);
    death->retain();
    std::vector<std::pair<std::string, Box>> revive;
    for (const char* name : {"close", "b1", "b2"}) {
        qv_uiedit::UEComponent* c = death->findComponent(name);
        ASSERT_NE(c, nullptr) << name;
        revive.emplace_back(name, boxOf(c));
    }
    struct Comer {
        const char* layout;
        std::vector<const char*> buttons;
    };
    // The windows that can open unasked, each with the buttons a stray tap could hit. Another such
    // window is covered by adding its layout and buttons here.
    const Comer comers[] = {{"shilian/ui_shilian4.gui.xml", {"b1", "b2", "close"}}};
    for (const Comer& w : comers) {
        ui::UESurfaceNode* s = ui::UEEditDecode::shared()->loadSurface(w.layout);
        ASSERT_NE(s, nullptr) << w.layout;
        s->retain();
        for (const char* name : w.buttons) {
            qv_uiedit::UEComponent* c = s->findComponent(name);
            ASSERT_NE(c, nullptr) << w.layout << " " << name;
            const Box a = boxOf(c);
            for (const auto& [reviveName, b] : revive) {
                // Every button of the newcomer is held against every button of the death window,
                // nine pairs for this one layout. Shared edges do not count as lying over each
                // other.
                EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                    << w.layout << " " << name << " lies over the death window's " << reviveName;
            }
        }
        s->release();
    }
    death->release();
}

}  // namespace

// The server lists' role summary (its portrait 5 left of and 15 above the
// entry's frame, two lines under the portrait) stands inside the entry and
// clear of the server's name picture: a frame under the name put the
// portrait over the name and the second line below the entry.
TEST_F(SampleContentTest, TheServerEntrysRoleSummaryStandsInsideItClearOfTheName) {
    ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface("denglu_ui/ui_fuwuqixuanze.gui.xml");
    ASSERT_NE(surface, nullptr);
    surface->retain();
    ui::UEPFileNode* entry = surface->findFileNode("button2");
    ASSERT_NE(entry, nullptr);
    qv_uiedit::UEComponent* frame = entry->findComponent("jiaose");
    qv_uiedit::UEComponent* name = entry->findComponent("mingzi");
    ASSERT_TRUE(frame != nullptr && name != nullptr);
    sg2d::SGNode* parent = frame->getParent();
    // The name's box is built from its position and the summary's parts are taken from the frame's
    // parent, so the comparison holds only if both are measured in the same parent's space.
    ASSERT_EQ(name->getParent(), parent);
    // Two roles, the first a Guardian.
    quorvel::serverdraw::drawRoleSummary(entry, 2, 0, 1, 2);
    const float top = name->getPositionY(), height = float(name->getHeight());
    const sg2d::SGRect nameBox(name->getPositionX(), std::min(top, top + height), float(name->getWidth()), height);
    const sg2d::SGSize whole = entry->getContentSize();
    // The three parts the summary draws: the portrait and its two lines. They are found by tag
    // among the frame's siblings, and each has to stay inside the entry as well as off the name.
    for (int tag : {quorvel::serverdraw::kPortraitTag, quorvel::serverdraw::kFirstLineTag,
                    quorvel::serverdraw::kSecondLineTag}) {
        SCOPED_TRACE(tag);
        sg2d::SGNode* part = parent->getChildByTag(tag);
        ASSERT_NE(part, nullptr);
        const sg2d::SGRect box = part->boundingBox();
        SCOPED_TRACE(::testing::Message() << box.getMinX() << "," << box.getMinY() << " " << box.size.width << "x"
                                           << box.size.height);
        EXPECT_GE(box.getMinX(), 0.0f);
        EXPECT_GE(box.getMinY(), 0.0f);
        EXPECT_LE(box.getMaxX(), whole.width);
        EXPECT_LE(box.getMaxY(), whole.height);
        // Apart means that one box ends before the other begins in at least one direction;
        // touching edges are accepted. Standing below the name is enough even when the two overlap
        // across.
        const bool apart = box.getMaxX() <= nameBox.getMinX() || nameBox.getMaxX() <= box.getMinX() ||
                           box.getMaxY() <= nameBox.getMinY() || nameBox.getMaxY() <= box.getMinY();
        EXPECT_TRUE(apart) << "over the name picture";
    }
    surface->release();
}
