// The item windows' test bed: the playing state of the world tests on a
// larger screen, the layouts of the item popup and the gift-pack window,
// the "game1" atlas, the icon pictures and digit fonts, texts "t<table>/<id>"
// with templates where a text takes values, a builder of item detail bodies
// written from the wire layout, and recording openers for the windows of
// other features.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UITextLookup.h"
#include "game/world/User.h"
#include "game/net/UnitId.h"
#include "tests/game/world/WorldSceneSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace itemstest {

using nettest::Body;

// A PNG of w x h RGBA pixels (top row first).
std::string png(int w, int h, const std::vector<uint8_t>& rgba);

std::string solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

// The frame buffer (bottom row first), also written as a PNG (top row
// first) to the file an environment variable names, for a person to look at.
std::vector<sg2dtest::RGBA> framePixels(int w, int h, const char* keepVariable);

// Pixels within `tolerance` of 0xRRGGBB, in the rectangle [x0, x1) x [y0, y1)
// of bottom-up frame-buffer rows (all of it by default).
int countColour(const std::vector<sg2dtest::RGBA>& px, int w, uint32_t rgb, int tolerance = 24, int x0 = 0,
                int y0 = 0, int x1 = -1, int y1 = -1);

// The sample world's script as tools/standin/world.py prints it (still).
std::string sampleWorldScript();

// A layout element: an optional fill colour (AARRGGBB), attributes, children.
std::string box(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                const std::string& colour = "", const std::string& childs = "", const std::string& extra = "");

// The popup's controls: "tz1" centred, the set panel "tz" beside it.
std::string itemLayout();

std::string listLayout(int cells);

// Two image groups: the icon frame "game_1" (tile 49) and the small
// images "dongtai" (every tile the same 40 x 20 picture).
std::string atlasXml();

// Digit atlas: n glyphs of w x h, each filled.
std::string digits(int n, int w, int h);

std::string texts(int table, int id);

// An item detail body from the wire layout.
struct DetailBody {
    uint32_t templateId = 501;
    uint16_t iconId = 12;
    std::string name = "Iron Sword";
    uint16_t count = 1;
    int16_t requiredLevel = 5;
    uint8_t quality = 3;
    uint8_t permissionB = 1;
    uint8_t permissionA = 1;
    uint8_t hasTimeLimit = 0;
    uint32_t remainingSeconds = 0;
    uint32_t price = 120;
    std::string description = "A plain sword.";
    uint32_t flags = 0x20;
    uint8_t kind = 1;
    // equipment
    uint8_t gender = 2;
    uint8_t type = 1;
    uint16_t subType = 0;
    uint8_t refineLevel = 0;
    uint16_t plusLevel = 0;
    uint32_t rating = 300;
    int32_t ratingDelta = 0;
    std::vector<std::pair<std::string, uint32_t>> ints = {{"Attack", 40}};
    std::vector<std::pair<std::string, std::pair<uint32_t, uint32_t>>> pcts;  // name, value, bonus
    uint8_t socketHeader = 0;  // the socket capacity
    uint8_t sockets = 0;
    bool suit = false;
    // kind 3 / other
    uint32_t plainAmount = 0;
    // trailer
    uint8_t priceKind = 0;
    Body trailer;  // after the price kind byte

    Body build() const;
};

// What the recording openers were asked: "<name> <numbers...>".
std::vector<std::string>& opened();

class Fake : public quorvel::MenuController {
public:
    void close() override { requestClose(); }
};

template <int N>
quorvel::MenuController* recording(const quorvel::MenuArgs& args) {
    static const char* names[] = {"ItemMenuUI", "FashionComp", "ItemLettering", "ItemChange", "CouponWarning",
                                  "FastShow", "ModifyName", "UndercityUI"};
    std::string line = names[N];
    for (int64_t n : args.numbers) line += " " + std::to_string(n);
    opened().push_back(line);
    auto* w = new Fake();
    w->autorelease();
    return w;
}

class ItemsTest : public worldtest::WorldSceneTest {
protected:
    int targetWidth() const override;
    int targetHeight() const override;

    void SetUp() override;
    void TearDown() override;

    // The game scene with its own player at `level`.
    bool enter(int level = 20);
    quorvel::MenuManage* hudStack();
    // The recording opener N for the window it names.
    template <int N>
    void fake(const char* name) {
        quorvel::MenuOpeners::add(name, &recording<N>);
        registered.push_back(name);
    }
    // A reply as the receive pump hands it to the listeners.
    void deliver(uint16_t type, const Body& body, uint8_t flag = 0);
    static Body refusal(const std::string& text);
    // The body a sender wrote: 8 bytes of a unit id in hex.
    static std::string idHex(const quorvel::UnitId& id);
    static quorvel::UnitId unit(uint8_t first);

    std::vector<const char*> registered;
};

}  // namespace itemstest
