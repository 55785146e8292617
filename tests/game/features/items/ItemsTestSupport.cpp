/*
 * Builds, in memory, the pictures, layouts, texts and reply bodies that the item windows are
 * tested with, and puts them in place before a test runs. The layouts and the atlas go into a pack
 * that is mounted, the loose pictures go straight into the resource folder, and png is the encoder
 * under all of these pictures. A test then calls enter to open the scene, hands replies to the
 * listeners through deliver, and reads the result from the screen with framePixels and countColour
 * or from the list that opened returns. That list and the text lookup are shared by the whole
 * process, so SetUp sets them anew.
 */
#include "tests/game/features/items/ItemsTestSupport.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/UITextLookup.h"
#include "game/world/User.h"
#include "tests/support/net/StandinProcess.h"
#include "tests/support/game/UserDataSeed.h"

namespace itemstest {

// Expects w * h * 4 bytes in rgba and does not check it; a shorter vector would be read past its
// end.
std::string png(int w, int h, const std::vector<uint8_t>& rgba) {
    // The length counts the data alone, while the checksum covers the four letters of the kind as
    // well, as PNG asks. Both numbers go out high byte first: a 13 byte IHDR starts with 00 00 00
    // 0D.
    auto chunk = [](const char* kind, const std::string& data) {
        std::string out;
        const uint32_t n = uint32_t(data.size());
        for (int k = 3; k >= 0; --k) out += char((n >> (8 * k)) & 0xFF);
        std::string body = std::string(kind, 4) + data;
        out += body;
        const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
        for (int k = 3; k >= 0; --k) out += char((crc >> (8 * k)) & 0xFF);
        return out;
    };
    std::string raw;
    for (int y = 0; y < h; ++y) {
        // A PNG row starts with its filter number; 0 means the bytes follow unchanged.
        raw += char(0);
        raw.append(reinterpret_cast<const char*>(rgba.data()) + size_t(y) * size_t(w) * 4, size_t(w) * 4);
    }
    // size goes in as the room available and comes back as the bytes used, hence the resize after
    // the call. Without it the IDAT chunk would carry trailing zeros.
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    packed.resize(size);
    std::string ihdr;
    for (uint32_t v : {uint32_t(w), uint32_t(h)}) {
        for (int k = 3; k >= 0; --k) ihdr += char((v >> (8 * k)) & 0xFF);
    }
    // Eight bits a channel and colour type 6 (RGBA), then the default compression, filter and no
    // interlace. The explicit lengths here and in the signature matter where a literal holds zero
    // bytes, since a plain C string would stop at the first one.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", packed) + chunk("IEND", "");
}

// One flat colour over the whole picture, so a test can find it again on the screen by that
// colour.
std::string solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return png(w, h, px);
}

// The frame buffer (bottom row first), also written as a PNG (top row
// first) to the file an environment variable names, for a person to look at.
std::vector<sg2dtest::RGBA> framePixels(int w, int h, const char* keepVariable) {
    std::vector<sg2dtest::RGBA> px = sg2dtest::readPixels(0, 0, w, h);
    // Without the variable no file is written, and the pixels come back the same either way.
    if (const char* keep = std::getenv(keepVariable)) {
        std::vector<uint8_t> rgba;
        rgba.reserve(px.size() * 4);
        // Rows are walked from the last to the first because the buffer starts at the bottom and a
        // PNG at the top. Alpha is written as 255, so transparency left in the buffer does not
        // show in the kept picture. The returned vector stays bottom-up.
        for (int y = h - 1; y >= 0; --y) {
            for (int x = 0; x < w; ++x) {
                const sg2dtest::RGBA& p = px[size_t(y) * size_t(w) + size_t(x)];
                rgba.insert(rgba.end(), {p.r, p.g, p.b, 255});
            }
        }
        qvtest::QVTestTempDir::writeFile(keep, png(w, h, rgba));
    }
    return px;
}

// Pixels within `tolerance` of 0xRRGGBB, in the rectangle [x0, x1) x [y0, y1)
// of bottom-up frame-buffer rows (all of it by default).
int countColour(const std::vector<sg2dtest::RGBA>& px, int w, uint32_t rgb, int tolerance, int x0, int y0,
                int x1, int y1) {
    // The height follows from the pixel count, so w must be the width the pixels were read with,
    // and not zero.
    const int h = int(px.size()) / w;
    if (x1 < 0) x1 = w;
    if (y1 < 0) y1 = h;
    int n = 0;
    // The rectangle is cut to the screen, so one reaching outside is allowed and an empty one
    // counts 0.
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
            const sg2dtest::RGBA& p = px[size_t(y) * size_t(w) + size_t(x)];
            // The channels are compared one by one, limits included: for 0x00ff00 and a tolerance
            // of 24, green must be at least 231 and red and blue at most 24.
            n += std::abs(int(p.r) - int((rgb >> 16) & 255)) <= tolerance &&
                 std::abs(int(p.g) - int((rgb >> 8) & 255)) <= tolerance &&
                 std::abs(int(p.b) - int(rgb & 255)) <= tolerance;
        }
    }
    return n;
}

// The sample world's script as tools/standin/world.py prints it (still).
std::string sampleWorldScript() {
    return qvtest::StandinProcess::toolLine("world.py", {"--still", "--game-port", "1"});
}

// A layout element: an optional fill colour (AARRGGBB), attributes, children.
std::string box(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                       const std::string& colour, const std::string& childs,
                const std::string& extra) {
    // Texts are joined in without XML escaping, so names, colours and extra attributes must
    // already be valid there. The fill, when given, stands before the children.
    std::string inner;
    if (!colour.empty()) inner += "<layout style=\"COLOR\" bgc=\"" + colour + "\"/>";
    if (!childs.empty()) inner += "<childs>" + childs + "</childs>";
    const std::string tag = "com.z2u.studio.ui.edit.gui." + kind;
    const std::string attrs = "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                              "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" " + extra +
                              " visible=\"true\" enable=\"true\" enable_focus=\"true\" enable_childs=\"true\"";
    if (inner.empty()) return "<" + tag + " " + attrs + "/>";
    return "<" + tag + " " + attrs + ">" + inner + "</" + tag + ">";
}

// The popup's controls: "tz1" centred, the set panel "tz" beside it.
std::string itemLayout() {
    // but0 and but1 lie on the same spot, so where both are visible they cover each other.
    std::string buttons = box("UEButton", "but0", 20, 0, 110, 36, "ff404040") +
                          box("UEButton", "but1", 20, 0, 110, 36, "ff3060c0");
    // Small buttons in a row, 14 apart and 12 wide: but2 starts at x 48 and but10 at x 160, which
    // leaves two pixels between neighbours.
    for (int n = 2; n <= 10; ++n) {
        buttons += box("UEButton", "but" + std::to_string(n), 20 + 14 * n, 300, 12, 12, "ffc06030");
    }
    const std::string tz1 = box("UECanvas", "tz1", 260, 20, 425, 400, "ff202838", buttons);
    // Two pages of 200 side by side in a pan 200 wide, so one page fills the view and the other is
    // reached by scrolling.
    const std::string pages = box("UECanvas", "tz11", 0, 0, 200, 300) + box("UECanvas", "tz22", 200, 0, 200, 300);
    const std::string tz = box("UECanvas", "tz", 40, 20, 200, 300, "ff283820",
                               box("UEScrollPan", "hd1", 0, 0, 200, 300, "", pages, "EnableScrollH=\"true\"") +
                                   box("UEToggleButton", "but111", 60, 260, 30, 20, "", "", "userTag=\"1\"") +
                                   box("UEToggleButton", "but222", 100, 260, 30, 20, "", "", "userTag=\"2\""));
    return widgettest::layout("ui_wupin", 960, 640,
                              box("UECanvas", "totalcontainers", 0, 0, 960, 640, "", tz + tz1) +
                                  box("UEButton", "close", 900, 10, 40, 30, "ff803030"));
}

// Cells are named by their number from 1 and stand 70 apart: three of them start at x 40, 110 and
// 180.
std::string listLayout(int cells) {
    std::string childs;
    for (int n = 1; n <= cells; ++n) {
        childs += box("UECanvas", std::to_string(n), 40 + 70 * (n - 1), 40, 60, 60, "ff303030");
    }
    childs += box("UEButton", "but1", 300, 200, 60, 30, "ff803030");
    return widgettest::layout("ui_libaotanchu", 400, 260, childs);
}

// Two image groups: the icon frame "game_1" (tile 49) and the small
// images "dongtai" (every tile the same 40 x 20 picture).
std::string atlasXml() {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cell><IMAGE_TYPE>png</IMAGE_TYPE>"
                    "<IMAGE_TILE>false</IMAGE_TILE><IMAGE_GROUP>false</IMAGE_GROUP><resource>";
    // All clips of a group start at 0, 0 with the same size, which lets one small picture serve
    // for any tile number below count. The 50 tiles of "game_1" are what makes number 49 exist.
    auto group = [](int index, const char* name, int count, int w, int h) {
        std::string g = "<images index=\"" + std::to_string(index) + "\" name=\"" + name +
                        "\" output_file=\"png\" output_type=\"group\" all_width=\"0\" all_height=\"0\" total_split=\"0\" size=\"" + std::to_string(count) +
                        "\"><ImageInfo>png24</ImageInfo>";
        for (int i = 0; i < count; ++i) {
            g += "<clip index=\"" + std::to_string(i) + "\" x=\"0\" y=\"0\" width=\"" + std::to_string(w) +
                 "\" height=\"" + std::to_string(h) + "\" data=\"\"/>";
        }
        return g + "</images>";
    };
    s += group(0, "game_1", 50, 56, 56) + group(1, "dongtai", 170, 40, 20);
    return s + "</resource><level></level></cell>\n";
}

// Digit atlas: n glyphs of w x h, each filled.
std::string digits(int n, int w, int h) { return solid(n * w, h, 255, 255, 255); }

// Templates are given just for the texts whose filled-in values matter to a test; the rest falls
// through to fixedText. Table 6, id 83 with the value 1500 reads "Repair all for 1500 gold?".
std::string texts(int table, int id) {
    if (table == 6 && id == 81) return "Discard {0%s}<f {1%s}>{2%s}</f>?";
    if (table == 6 && id == 312) return "Discard <f {0%s}>{1%s}</f> {2%s}?";
    if (table == 6 && id == 313) return "Discard <f {0%s}>{1%s}</f>?";
    if (table == 6 && id == 314) return "Buy {0%s} x{1%d} for {2%d}?";
    if (table == 6 && id == 334) return "Change to {0%s}?";
    if (table == 6 && id == 141) return "Gold <f {0%s}>.</f><f {1%s}>{2%d}</f>";
    if (table == 6 && id == 115) return "Diamonds <f {0%s}>.</f><f {1%s}>{2%d}</f>";
    if (table == 6 && id == 563) return "Level {0%d} needed";
    if (table == 6 && id == 206) return "Free gems {0%s}{1%s}?";
    if (table == 0 && id == 1119) return "Limit {0%d}";
    if (table == 6 && id == 80) return "Sort in {0%d}";
    if (table == 6 && id == 270) return "Shop in {0%s}";
    if (table == 6 && id == 83) return "Repair all for {0%d} gold?";
    return widgettest::fixedText(table, id);
}


// Writes the fields in wire order, so moving a line shifts what a reader finds after it. Several
// parts are present only for certain values: the seconds when hasTimeLimit is 1, and a middle
// section that depends on kind. Signed fields go out as their two's complement bits, a
// requiredLevel of -1 as 0xffff.
Body DetailBody::build() const {
    Body b;
    b.u32(templateId).u16(iconId).str(name).u16(count).u16(uint16_t(requiredLevel)).u8(quality).u8(permissionB);
    b.u8(permissionA).u8(hasTimeLimit);
    if (hasTimeLimit == 1) b.u32(remainingSeconds);
    b.u32(price).str(description).u32(flags).u8(kind);
    if (kind == 1) {
        b.u8(gender).u8(type).u16(subType).u8(0).u8(1).str("").u32(0).u32(0);
        b.u32(rating).u32(uint32_t(ratingDelta));
        for (int k = 0; k < 6; ++k) b.u32(0);  // ratings A-C
        // The counts are single bytes, so a list can hold at most 255 entries.
        b.u8(uint32_t(ints.size()));
        for (const auto& [n, v] : ints) b.str(n).u32(0).u32(v).u32(0).u32(0);
        b.u8(0);  // ranges
        b.u8(uint32_t(pcts.size()));
        for (const auto& [n, vb] : pcts) b.str(n).u32(0).u32(vb.first).u32(0).u32(vb.second);
        b.u8(refineLevel);
        // These two bytes exist only for a refined item; writing them at level 0 would shift the
        // sockets behind them.
        if (refineLevel != 0) b.u8(0).u8(0);
        b.u8(socketHeader).u8(sockets);
        // One zero number for each socket, matching the count just written.
        for (int k = 0; k < sockets; ++k) b.u32(0);
        if (suit) {
            // A set of two pieces, the first flagged 1 and the second 0, followed by one bonus
            // line.
            b.u8(1).str("Wolf Set").u8(1).u8(2).str("Wolf Helm").u8(1).str("Wolf Boots").u8(0);
            b.u8(1).str("Attack +10").u8(1).u8(2);
        } else {
            b.u8(0);
        }
        b.u8(0).u16(plusLevel).u8(0);
    } else if (kind == 3) {
        b.u8(uint32_t(ints.size()));
        for (const auto& [n, v] : ints) b.str(n).u32(0).u32(v);
        b.u8(0);
    } else if (kind != 7) {
        // Kind 7 has no section of its own: its price kind follows the kind byte directly.
        b.u8(0).u32(plainAmount).u32(0);
    }
    // The trailer is appended as the test gave it, so it has to suit the chosen priceKind.
    b.u8(priceKind).append(trailer);
    return b;
}

// The list outlives a single test, and SetUp empties it so that earlier openings are not counted
// again.
std::vector<std::string>& opened() {
    static std::vector<std::string> list;
    return list;
}

// --- ItemsTest ---

int ItemsTest::targetWidth() const { return 960; }

// The screen has the size of the item popup's layout, 960 x 640.
int ItemsTest::targetHeight() const { return 640; }

// The base class goes first because the folders used below are reached through its layouts member.
void ItemsTest::SetUp() {
    worldtest::WorldSceneTest::SetUp();
    quorvel::registerFeatures();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/wupin/ui_wupin.gui.xml", itemLayout());
    w.add("/ui_edit/beibao/ui_libaotanchu.gui.xml", listLayout(3));
    // The layout decoder reads its atlases where it reads its layouts.
    w.add("/ui_edit/res/atlas_game/output/game1.xml", atlasXml());
    // Sized like the clips that atlasXml declares for the two groups.
    w.add("/ui_edit/res/atlas_game/output/game_1.png", solid(56, 56, 90, 70, 40));
    w.add("/ui_edit/res/atlas_game/output/dongtai.png", solid(40, 20, 250, 250, 250));
    const std::string pack = layouts.roots->tmp().file("items.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    auto put = [&r](const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(path), bytes)) << path;
    };
    put("item/un.png", solid(40, 40, 128, 128, 128));
    put("item/12.png", solid(40, 40, 30, 90, 220));
    put("item/13.png", solid(40, 40, 30, 220, 90));
    put("item/lock.png", solid(40, 40, 10, 10, 10));
    put("peticon/7.png", solid(40, 40, 200, 0, 200));
    put("peticon/8.png", solid(40, 40, 0, 200, 200));
    // An alpha of 80 leaves the icon's own colour recognisable beneath the yellow.
    for (int n = 1; n <= 5; ++n) {
        put("ui_edit/res/big_picture/bui/pz" + std::to_string(n) + ".png", solid(48, 48, 255, 255, 0, 80));
    }
    put("fonts/itemnum.png", digits(10, 9, 12));
    put("fonts/refinelv.png", digits(11, 9, 12));
    put("fonts/fps_images.png", digits(12, 16, 24));
    quorvel::UITextLookup::set(&texts);
    opened().clear();
}

// Takes out the openers added through fake. The names are kept as bare pointers, so they must live
// until here, as string literals do.
void ItemsTest::TearDown() {
    for (const char* name : registered) quorvel::MenuOpeners::remove(name);
    registered.clear();
    worldtest::WorldSceneTest::TearDown();
}

// Opens the scene only when there is none, so a second call just changes the level. The role keeps
// it in one byte: 255 is the highest level that both places hold alike.
bool ItemsTest::enter(int level) {
    if (game == nullptr && openGame() == nullptr) return false;
    quorvel::UserDataSeed::role(quorvel::g_userData).level = uint8_t(level);
    if (quorvel::User* u = world() != nullptr ? world()->getUser() : nullptr) u->setLevel(uint16_t(level));
    return true;
}

// Needs an open scene, so enter has to succeed first.
quorvel::MenuManage* ItemsTest::hudStack() { return game->getGameMenu()->getMenuManage(); }

// The packet is held here until the listeners have returned, so a test can check their effects on
// its next line.
void ItemsTest::deliver(uint16_t type, const Body& body, uint8_t flag) {
    nettest::PacketPtr p = nettest::reply(type, body, flag);
    quorvel::SendHandler::dispatch(p.get());
}

// Just the text; what makes it a refusal is the nonzero flag given to deliver with it.
Body ItemsTest::refusal(const std::string& text) { return Body().str(text); }

// Sixteen lower-case digits, the high half of a byte first, in the order of the id's bytes:
// unit(0x31) gives "3101020304050607".
std::string ItemsTest::idHex(const quorvel::UnitId& id) {
    static const char* digitsHex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 8; ++i) {
        out += digitsHex[id.getBytes()[i] >> 4];
        out += digitsHex[id.getBytes()[i] & 15];
    }
    return out;
}

// Ids with different first bytes differ, and the fixed tail keeps them from being all zero even
// for 0.
quorvel::UnitId ItemsTest::unit(uint8_t first) {
    const uint8_t bytes[8] = {first, 1, 2, 3, 4, 5, 6, 7};
    return quorvel::UnitId(bytes);
}

}  // namespace itemstest
