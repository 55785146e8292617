// Writes the seed corpus of every fuzz target (corpus/<target>/) from the
// fixtures and the test writers, so each target starts from well-formed
// inputs of its format. Run by `make fuzz-seeds`; the corpus is kept in the
// tree.
//
//   fuzz_make_seeds tests/fuzz/corpus
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>

#include "support/qv/CellFixtureWriter.h"
#include "support/qv/QVTestTempDir.h"
#include "support/qv/TestPackWriter.h"
#include "support/qv/TestZipWriter.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/engine/quorvelsoft/particle/EffectTestXml.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/game/world/WorldTestFixtures.h"

namespace {

// Set once in main before the first seed is written. Paths are built as this directory, a slash,
// the target and the file name, so it needs no trailing slash.
std::string g_root;
// Goes up after a successful write, so temporary archives made outside put are not counted.
int g_written = 0;

// The result of mkdir is ignored on purpose of reuse: from a target's second seed on, the
// directory already exists. It makes one level, so the corpus root has to be there first. A
// directory that could not be made shows up as a failed write, which ends the whole program with
// status 1 and leaves the seeds written so far in place.
void put(const std::string& target, const std::string& name, const std::string& bytes) {
    ::mkdir((g_root + "/" + target).c_str(), 0755);
    if (!qvtest::QVTestTempDir::writeFile(g_root + "/" + target + "/" + name, bytes)) {
        std::fprintf(stderr, "make_seeds: cannot write %s/%s\n", target.c_str(), name.c_str());
        std::exit(1);
    }
    ++g_written;
}

// The name is relative to QV_FIXTURES and has no leading slash, as in "celltiles/grp.png". The
// contents come back as a byte string, zeros included, ready to be handed to put.
std::string fixture(const std::string& name) {
    std::string bytes;
    qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/" + name, bytes);
    return bytes;
}

// Works like fixture but from the source tree. The same res/system.ini is used for three targets'
// seeds, so editing that file changes all three the next time the corpus is generated.
std::string source(const std::string& name) {
    std::string bytes;
    qvtest::QVTestTempDir::readFile(std::string(QV_SOURCE_DIR) + "/" + name, bytes);
    return bytes;
}

// Encodes a generated RGB picture in memory. Width and height must be positive; the pixel buffer
// is packed, with three bytes a pixel and no padding between rows, so a 16x8 picture takes 384
// bytes.
std::string jpeg(int w, int h, bool progressive) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    // A repeating pattern, cut to eight bits: index 6 gives 222, and index 7 gives 259, stored as
    // 3. It depends on nothing but the index, so the input pixels are the same on each run.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 37);
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager has to be attached before jpeg_create_compress, which may already report
    // through it. The standard manager ends the process on a fatal error, so no return codes are
    // tested below.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // With a null buffer and a zero size, libjpeg allocates the output itself and enlarges it as
    // needed. The two variables hold the final address and length after jpeg_finish_compress,
    // which is why they are not read earlier.
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // Derives its settings from in_color_space, so the input description comes first. Quality and
    // progression come after it, since it would overwrite them, and before jpeg_start_compress,
    // which fixes the parameters.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 80, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    for (int y = 0; y < h; ++y) {
        // Start of row y in the packed buffer: for width 16, row 3 begins at byte 144.
        JSAMPROW row = rgb.data() + static_cast<size_t>(y) * w * 3;
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // Copied by length, as JPEG data contains zero bytes, and before the buffer is released with
    // free, the counterpart of the allocation libjpeg made.
    std::string out(reinterpret_cast<char*>(mem), size);
    std::free(mem);
    return out;
}

// Encodes one tiny picture in either WebP mode. Both modes get the same pixels, so the two seeds
// differ by coding and not by subject.
std::string webp(bool lossless) {
    // Four RGBA pixels, two per row: opaque red, half-transparent green, fully transparent blue
    // and an opaque near-black. The mixed alpha values force the encoder to store an alpha
    // channel.
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 9, 9, 255};
    uint8_t* out = nullptr;
    // The 8 is the row stride in bytes, two pixels of four bytes; 75 is the quality, which the
    // lossless call does not take. Both return the byte count and allocate the output, released
    // below with WebPFree.
    size_t n = lossless ? WebPEncodeLosslessRGBA(rgba, 2, 2, 8, &out) : WebPEncodeRGBA(rgba, 2, 2, 8, 75, &out);
    std::string s(reinterpret_cast<char*>(out), n);
    WebPFree(out);
    return s;
}

// Produces a PNG with the two less common traits at once, 16-bit channels and Adam7 interlacing,
// so a decoder has to reduce the depth and merge passes.
std::string png16() {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Redirects libpng's output into the string passed as its I/O pointer. The empty flush
    // callback matters: with a null one libpng would install its default, which treats that
    // pointer as a FILE.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep d, png_size_t n) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(d), n);
        },
        [](png_structp) {});
    png_set_IHDR(png, info, 2, 2, 16, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Four channels of two bytes make 8 bytes a pixel, so a row is 16 bytes and the picture 32;
    // the second row pointer below therefore starts at 16.
    std::vector<unsigned char> rows(2 * 2 * 8);
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<unsigned char>(i * 29);
    png_bytep ptrs[2] = {rows.data(), rows.data() + 16};
    // Takes the rows of the whole picture and runs the interlace passes itself. Writing row by row
    // would leave repeating the passes to this function.
    png_write_image(png, ptrs);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Builds a frame in the layout framesOf splits: total length, type and flag, then the body. The
// length includes the five header bytes, so frame(0x3415, "") is 05 00 15 34 00. The flag is 0
// here; seeds that need another value overwrite index 4 afterwards. As the length has two bytes, a
// body may be at most 65530 bytes long.
std::string frame(uint16_t type, const std::string& body) {
    const uint32_t len = 5 + static_cast<uint32_t>(body.size());
    std::string f;
    f += static_cast<char>(len & 0xFF);
    f += static_cast<char>(len >> 8);
    f += static_cast<char>(type & 0xFF);
    f += static_cast<char>(type >> 8);
    f += '\0';
    return f + body;
}

// Writes a two-byte length, low byte first, the text and a closing 0x45. The length leaves the
// closing byte out: "bob" becomes 03 00 62 6F 62 45, six bytes, and an empty string is 00 00 45. A
// string thus costs three bytes more than its text, which the sizes worked out further down rely
// on.
std::string wireString(const std::string& s) {
    std::string out;
    out += static_cast<char>(s.size() & 0xFF);
    out += static_cast<char>(s.size() >> 8);
    // Appending a literal with + stops at its first zero byte. That does no harm for 0x45, but
    // byte runs with zeros inside have to be built with an explicit length.
    return out + s + "\x45";
}

}  // namespace

// Writes the targets one after another, with no shared state but the root and the counter. Within
// a target the file name must be unique, since a second seed under the same name would go to the
// same path. Where a seed starts with a selector byte, that byte and the bytes after it belong
// together: changing one without the other sends a body to a reader it was not built for.
int main(int argc, char** argv) {
    // A wrong argument count ends with 2, which callers can tell from the 1 that put uses for a
    // failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds <corpus directory>\n");
        return 2;
    }
    g_root = argv[1];
    ::mkdir(g_root.c_str(), 0755);

    // Cell resources in every binary layout and in XML.
    const qvtest::CellFixture project = cellrestest::smallProject();
    // The same project is written once per layout. The version goes into the name as eight hex
    // digits, so 0x10 would give project_00000010.bin; with its terminator that takes 21 of the 32
    // characters.
    for (uint32_t v : qvtest::CellFixtureWriter::layoutVersions()) {
        char name[32];
        std::snprintf(name, sizeof name, "project_%08x.bin", v);
        put("cell_bin", name, qvtest::CellFixtureWriter::binary(project, v));
    }
    put("cell_xml", "project.xml", qvtest::CellFixtureWriter::xml(project));

    // XML and property lists.
    put("xml_node", "layout.xml", "<layout w=\"10\" h=\"0x20\"><button name=\"ok\" x=\"1.5\"/><!-- c -->"
                                  "<label><![CDATA[a<b]]></label><t>42</t></layout>");
    // Packs several encodings of characters into one document: a raw UTF-8 letter in the element
    // name, a decimal reference in an attribute, and named and hexadecimal references in the text.
    // A CRLF follows the declaration.
    put("xml_node", "declared.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<caf\xC3\xA9 n=\"&#233;\">"
                                    "&amp;&lt;&#x4E2D;</caf\xC3\xA9>");
    put("xml_node", "project.xml", qvtest::CellFixtureWriter::xml(project));
    // One text serves the plist, sax and user_default targets, so a change here reaches all three.
    // It nests a dictionary in an array in a dictionary, and one of its strings is a single space,
    // which a trimming parser would lose.
    const std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n"
        "  <key>a</key><integer>5</integer>\n  <key>b</key><true/>\n"
        "  <key>c</key><array><string>x</string><dict><key>k</key><string> </string></dict></array>\n"
        "  <key>e</key><real>0.5</real>\n  <key>f</key><false/>\n</dict>\n</plist>\n";
    put("plist", "sample.plist", plist);
    // Has neither declaration nor DOCTYPE, and its root value is an array instead of a dictionary.
    put("plist", "array.plist", "<plist><array><string>a</string><array><string>b</string></array></array></plist>");
    put("sax", "sample.plist", plist);
    // Text, an entity, an empty element and a CDATA section stand next to each other, so character
    // data reaches a handler in several pieces.
    put("sax", "mixed.xml", "<?xml version=\"1.0\"?><root a=\"1\"><empty/>hi &amp; bye<x><![CDATA[raw]]></x></root>");
    // The leading selector is made with std::string(1, '\0') because adding the literal "\0" would
    // add nothing. This seed carries 0 and the older XML form below carries 1.
    put("user_default", "store.plist", std::string(1, '\0') + plist);
    put("user_default", "old.xml", std::string(1, '\1') +
                                       "<?xml version=\"1.0\" encoding=\"utf-8\"?><userDefaultRoot>"
                                       "<isRecharged>true</isRecharged><rechargeType>2</rechargeType></userDefaultRoot>");

    // Ini and text files.
    put("ini", "system.ini", source("res/system.ini"));
    // Gathers the odd lines of the format: spaces around the equals sign, a comment, a section
    // without keys and a value that ends in a backslash just before the newline.
    put("ini", "sections.ini", "[server]\nport = 7000\nhost=127.0.0.1\n; note\n[empty]\n[x]\nk=v\\\n");
    put("system_ini", "system.ini", source("res/system.ini"));
    put("system_ini", "off.ini", "[Win32_Scrren]\r\nAutoView = false\r\n");
    put("worldmap_ini", "sample.ini",
        "[Content]\n1=No world map here.\n[num]\nnumber=2\n[1]\n"
        "0=2,east,1,11,mk1,map/region1.gui.xml\n1=a,1,101,c1\n2=b,7,107,c7\n[2]\n"
        "0=1,west,2,12,mk2,map/region2.gui.xml\n1=c,9,109,c9\n[ReturnTripUnaccessable]\n"
        "1=9,07\n");
    // Breaks the regular pattern of the sample above, where key 0 starts with the number of
    // records that follow. Here fields are empty or absent, a section is called 01 next to one
    // called 1, section 2 has no key 0, and section 3 announces 0 records yet holds one.
    put("worldmap_ini", "short-fields.ini",
        "[num]\nnumber=3\n[01]\n0=1,x,5,,,\n1=a,4\n[1]\n0=1,e,1\n1=,,\n[2]\n1=b,6,1,1\n"
        "[3]\n0=0\n1=c,1,1,1\n[ReturnTripUnaccessable]\n1=,\n");
    put("rev_txt", "rev.txt", "Path: .\nURL: svn://host/trunk\nRevision: 1240\nLast Changed Rev: 1234\n");
    // The placeholders join an argument index and a printf conversion. The three formatter seeds
    // carry selectors 0, 1 and 2 in front of the template text.
    put("formatter", "numbers", std::string(1, '\0') + "{0%d}/{1%s} {2%.2f}M/S {3%s}");
    put("formatter", "markup", std::string(1, '\1') + "<f color=\"{0%s}\">{1%s}</f>{2%06x}");
    // Uses index 0 twice with different conversions, and adds a 64-bit value and a left-justified
    // width of 12.
    put("formatter", "wide", std::string(1, '\2') + "{0%u}{1%c}{2%lld}{0%-12u}");

    // Streams and packets.
    put("qv_streams", "fields", std::string("\x03\x01\x02\x00\x05\x00hello\x00\x00\x80\x3F\x2A\x00\x00\x00", 19));
    // Three frames back to back, with nothing between them but their own length fields. The last
    // has no body, so it ends exactly where its header does.
    put("net_packet", "frames",
        frame(0x2001, std::string("\x01\x00", 2) + "\x07\x00\x00\x00" + wireString("bob") + std::string(8, '\1')) +
            frame(0x2002, std::string("\x01", 1) + std::string(8, '\2') + std::string("\x02\x00\x00\x00\xAA\xBB", 6) +
                              wireString("x")) +
            frame(0x3415, ""));

    // Game replies: the first byte picks the decoder, then frames. A body
    // of small counts, ids and strings reaches past the first checks of
    // most decoders.
    const std::string body = std::string("\x01\x00\x00\x00\x01\x00", 6) + std::string(8, '\1') + wireString("a") +
                             std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8) + wireString("bc") + std::string(24, '\0');
    // Tries one generic body on the first 28 decoders. That body is 55 bytes long, so its frame is
    // 60 and such a seed 61 with the selector in front.
    for (int pick = 0; pick < 28; ++pick) {
        std::string in(1, static_cast<char>(pick));
        in += frame(0x2000, body);
        // Selector 10 gets a second frame of another type around the same body, which makes this
        // seed 121 bytes.
        if (pick == 10) in += frame(0x271c, body);
        put("game_messages", "pick" + std::to_string(pick), in);
    }
    // Selector 0x1d is 29, just past the generic range. The body starts with a count of 2, and two
    // records follow, each made of a four-byte number, a byte, a string and two u16 values. The
    // first record has 1 in its byte and the second 0, so both values occur.
    put("game_messages", "npc_missions",
        std::string(1, '\x1d') + frame(0x2701, std::string("\x02\x00", 2) +
                                            std::string("\x01\x00\x00\x00\x01", 5) + wireString("m") +
                                            std::string("\x03\x00\x04\x00", 4) +
                                            std::string("\x02\x00\x00\x00\x00", 5) + wireString("n") +
                                            std::string("\x05\x00\x06\x00", 4)));
    // Its frame has no body at all, so the decoder meets the end of the data at its first read.
    put("game_messages", "empty", std::string(1, '\0') + frame(0x3501, ""));
    // The world's questions and dungeon classes, each with a whole body.
    const auto u32 = [](uint32_t v) {
        // Low byte first, whatever the byte order of the machine: 3725 is 0x0E8D and becomes 8D 0E
        // 00 00. The last shift needs no mask, as 24 places leave just the top byte of a 32-bit
        // value.
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    };
    std::string score;
    // Thirteen different values, 0 to 12, make 52 bytes. As each is distinct, a field read from
    // the wrong offset shows in the result.
    for (int i = 0; i < 13; ++i) score += u32(uint32_t(i));
    // Each pair holds a selector and the frame built for it. Counts inside a body must agree with
    // what follows: in entry 34 the leading 2 announces the values 7 and 9. The string of entry 49
    // ends in the middle of a character: after thirty letters come the three bytes of one UTF-8
    // character and the first two of another, 35 bytes in all, so code that cuts or converts text
    // meets an incomplete sequence.
    const std::pair<int, std::string> world[] = {
        {30, frame(0x5c23, wireString("Enter?") + u32(20) + "\x01")},
        {31, frame(0x5c24, "\x01")},
        {32, frame(0x790c, std::string(8, '\1') + u32(1) + u32(2) + u32(3) + std::string(8, '\2') + u32(4) +
                               wireString("q") + wireString("a") + wireString("b") + wireString("c") + wireString("d"))},
        {33, frame(0x4338, score)},
        {34, frame(0x7303, u32(2) + u32(7) + u32(9))},
        {35, frame(0x4c16, std::string("\x03\x00", 2) + u32(900) + std::string("\x02\x00", 2) + u32(11) + u32(12) +
                               std::string("\x01\x00", 2) + std::string(8, '\7') + wireString("Buy?"))},
        {36, frame(0x4a0c, wireString("Rate") + u32(1) + u32(101) + u32(1) + u32(3))},
        {48, frame(0x2d03, u32(3725))},
        {49, frame(0x5c2d, wireString(std::string(30, 'a') + "\xE4\xB8\xAD\xE4\xB8"))},
        {56, frame(0x2730, std::string("\x02\x00\x0c\x0d", 4))},
        {76, frame(0x400d, std::string("\x05\x05\x05\x01\x01", 5) + wireString("q") + "\x01\x07" + wireString("Arms") +
                               "\x01" + wireString("30-39") + "\x01\x03" + wireString("Swords"))},
        {77, frame(0x4005, u32(3) + u32(1) + "\x01" + std::string(8, '\x11') + u32(1001) + std::string(8, '\x42') + std::string("\x01\x00", 2) + wireString("Sword") + "\x01\x02\x03" + std::string(10, '\0') + u32(0x400) + std::string(2, '\0') + u32(37) + std::string(3, '\0') + u32(59) +
                               wireString("<b>") + u32(900) + std::string("\x07\x01\x05\x01", 4))},
        {81, frame(0xd041, u32(0))},
        {88, frame(0x4403, u32(0xE0000000))},
        {89, frame(0x220b, std::string("\x02\x00", 2) + std::string(8, '\1') + u32(3101) + std::string("\x00\x15\x02", 3) +
                               std::string("\x1e\x00", 2) + wireString("Corin") + std::string("\x0a\x00\x01", 3) +
                               std::string(8, '\2') + u32(3102) + std::string("\x00\x0b\x01\x07\x00", 5) +
                               wireString("") + std::string("\x00\x00\x00", 3))},
    };
    // The selector is used twice, in the file name and as the first byte of the seed. The tables
    // below do the same for this target, so their numbers must not overlap: a repeated number
    // would write to the same path again.
    for (const auto& [pick, bytes] : world) {
        put("game_messages", "pick" + std::to_string(pick), std::string(1, static_cast<char>(pick)) + bytes);
    }
    // The NPC shop's and the warehouse's replies, each with a whole body: an
    // item record without its slot, and with it.
    const std::string record = u32(800) + std::string(8, '\7') + std::string("\x02\x00", 2) + wireString("a") +
                               std::string("\x02\x00\x01\x0c\x00", 5) + std::string(20, '\0') + "\x01";
    // Puts a two-byte slot, 3, in front of the 44-byte record, giving 46 bytes. The cash shop and
    // gem seeds reuse the bare record, so a change to its layout has to suit them as well.
    const std::string slotted = std::string("\x03\x00", 2) + record;
    // Six bytes of u16 values, 100, 40 and 1, then one slotted record, 52 bytes together. The
    // final 1 matches the single record, so adding records means raising it.
    const std::string store = std::string("\x64\x00\x28\x00\x01\x00", 6) + slotted;
    // Entries 71 and 72 share the store body; the second merely appends one more number, 30. Entry
    // 69 uses the record without a slot and entry 73 the one with it.
    const std::pair<int, std::string> shop[] = {
        {68, frame(0x2601, std::string("\x01", 1) + wireString("p") + u32(1) + "\x01" +
                               std::string("\x00\x0c\x00\x00", 4) + record + "\x04")},
        {69, frame(0x2606, std::string("\x01\x02", 2) + record)},
        {70, frame(0x2608, u32(7) + u32(120))},
        {71, frame(0x2901, store)},
        {72, frame(0x2903, store + u32(30))},
        {73, frame(0x2904, std::string("\x00\x01\x00", 3) + slotted)},
        {74, frame(0x2910, "\x05")},
        {75, frame(0x260f, u32(880))},
    };
    for (const auto& [pick, bytes] : shop) {
        put("game_messages", "pick" + std::to_string(pick), std::string(1, static_cast<char>(pick)) + bytes);
    }
    // The cash shop's filter lists and the mystery shop's offers.
    const std::pair<int, std::string> cashShop[] = {
        {94, frame(0x4e0d, std::string("\x01\x02\x04", 3) + wireString("Hats") + "\x06" + wireString("<Capes>") + "\x06")},
        {95, frame(0x7b01, std::string("\x01", 1) + u32(60) + u32(50) + "\x01" + std::string("\x00", 1) + u32(10) +
                               std::string("\x00", 1) + record)},
    };
    // Entry 94 has a name in angle brackets, so text that looks like markup reaches the filter
    // list. Entry 95 ends with the shop's bare record.
    for (const auto& [pick, bytes] : cashShop) {
        put("game_messages", "pick" + std::to_string(pick), std::string(1, static_cast<char>(pick)) + bytes);
    }

    // The purchase-order market's category tree, the coin exchange's limits,
    // the orders of one item and the own coin offers, each whole.
    const std::pair<int, std::string> supply[] = {
        {90, frame(0x4022, std::string("\x05\x02\x01\x07", 4) + wireString("Arms") + "\x01" + wireString("15") +
                               "\x01\x03" + wireString("Swords"))},
        {91, frame(0x403a, std::string("\x01\x03", 2))},
        {92, frame(0xd04f, u32(4242) + u32(1) + u32(0) + std::string(1, '\0'))},
        {93, frame(0xd044, std::string("\x01", 1) + u32(1) + u32(0) + "\x01" + std::string(8, '\x09') + u32(1000) +
                               u32(30) + u32(59) + std::string(1, '\0'))},
    };
    // Entry 90 is a tree written depth first: a parent's name, then a count, then its children, so
    // one wrong count shifts whatever comes after it.
    for (const auto& [pick, bytes] : supply) {
        put("game_messages", "pick" + std::to_string(pick), std::string(1, static_cast<char>(pick)) + bytes);
    }
    // The single-mode skill effects: two entries, and after the player's values.
    const std::string effects = frame(0xad06, std::string("\x02\x00", 2) + u32(998) + std::string("\x05\x00\x07\x00", 4) +
                                                  u32(1001) + std::string("\x06\x00\x08\x00", 4));
    // This seed has the effects frame alone: an 18-byte body, a 23-byte frame and the selector, 24
    // bytes in all.
    put("game_messages", "pick106", std::string(1, char(106)) + effects);
    // The same effects frame comes second here, behind a frame of 48 body bytes. The seed is 77
    // bytes long, 1 + 53 + 23, and the order of the two frames is part of it.
    put("game_messages", "pick107", std::string(1, char(107)) + frame(0xad01, std::string(48, '\x01')) + effects);

    // The gem screens' replies and the fashion composition's two bodies.
    const std::string gem = record;
    // Takes the frame by value, so the caller's string keeps its flag. Index 4 exists even for an
    // empty body, since frame writes five header bytes, and the length field stays right because
    // no byte is added.
    auto refused = [](std::string f) {
        f[4] = '\1';  // the header flag: the body is the server's text
        return f;
    };
    // A 49-byte body that selectors 102 and 124 both use, so the two seeds change together.
    const std::string fashionInfo = std::string(8, '\5') + std::string("\x01\x00\x02", 3) + wireString("Robe") +
                                    std::string(12, '\0') + std::string("\x01\x00", 2) + wireString("n") +
                                    std::string("\x01\x00\x01\x00", 4) + u32(3) + std::string("\x01\x00\x02\x00\x00", 5);
    // A 35-byte body used by selectors 102, 103 and 124. It follows the information frame in two
    // of them and stands alone in 103.
    const std::string fashionMaterials = std::string("\x01\x00", 2) + u32(4) + std::string("\x01\x00\x01\x00", 4) +
                                         std::string(8, '\6') + std::string(5, '\1') + wireString("Silk") + u32(1) + "\x01";
    // Entries 99 and 112 have the same frame type but different counts and values, so one type is
    // covered in two forms. Entries 102 and 124 carry two frames each, the information first and
    // the materials second. The ones wrapped in refused keep their type and have a plain string as
    // body.
    const std::pair<int, std::string> gems[] = {
        {98, frame(0x580b, std::string("\x00\x00", 2) + wireString("") + std::string("\x02\x00\x02\x01\x01", 5) + gem +
                               "\x01" + gem)},
        {99, frame(0x5f01, std::string("\x05\x00", 2) + gem + std::string("\x02\x00", 2) + gem +
                               std::string("\x01\x00", 2) + u32(10) + gem)},
        {100, frame(0x5f19, gem + u32(1) + gem + u32(2) + std::string("\x00\x01", 2) + gem + gem)},
        {101, frame(0x5f2d, u32(9) + wireString("Opal") + std::string("\x01\x00\x02\x00\x01\x00\x01\x00", 8) +
                                u32(8) + wireString("Jade") + std::string("\x01\x00\x02\x00\x01\x00", 6) + u32(5))},
        {102, frame(0x5f11, fashionInfo) + frame(0x5f13, fashionMaterials)},
        {103, frame(0x5f13, fashionMaterials)},
        {104, refused(frame(0x5803, wireString("no")))},
        {105, refused(frame(0x5f21, wireString("no")))},
        {112, frame(0x5f01, std::string("\x05\x00", 2) + gem + std::string("\x03\x00", 2) + gem +
                                std::string("\x00\x00", 2) + u32(100) + gem)},
        {113, refused(frame(0x5f03, wireString("gold")))},
        {123, frame(0x5f15, std::string(8, '\7') + "\x02")},
        {124, frame(0x5f11, fashionInfo) + frame(0x5f13, fashionMaterials)},
    };
    for (const auto& [pick, bytes] : gems) {
        put("game_messages", "pick" + std::to_string(pick), std::string(1, static_cast<char>(pick)) + bytes);
    }

    // The item services' replies: engraving, rename, repair cost, the way
    // to a repairer and to a suggested item.
    const std::pair<int, std::string> services[] = {
        {118, frame(0x2b61, "\x01" + wireString("Engrave?"))},
        {119, refused(frame(0x2a06, wireString("") + wireString("taken") + std::string(8, '\7')))},
        {120, frame(0x280b, u32(1500) + "\x07")},
        {121, frame(0x2817, u32(5) + std::string("\x0c\x09", 2) + u32(301))},
        {122, frame(0x2820, u32(4) + std::string("\x03\x05", 2) + u32(0))},
    };
    // Entry 119 is a refusal with more than a text: an empty string, a second string and eight
    // more bytes follow the raised flag. Entries 121 and 122 share a layout, but the last number
    // is 301 in one and 0 in the other.
    for (const auto& [pick, bytes] : services) {
        put("game_messages", "pick" + std::to_string(pick), std::string(1, static_cast<char>(pick)) + bytes);
    }

    // The clock and the team's messages, each with a whole body: a member
    // record, the team of two, changes of every kind and one unknown, a
    // robot mate and its hit points.
    const std::string teamMate = u32(7) + wireString("Ann") + std::string("\x09\x01\x03\xfe\xff", 5) + wireString("f") +
                                 wireString("s1") + "\x01";
    // A member record takes 25 bytes, so the team of two in entry 178 has a body of 4 + 2 + 50 =
    // 56 bytes and a frame length of 61. Entry 177 sends the same frame as selector 48 above, but
    // to a different decoder.
    const std::pair<int, std::string> team[] = {
        {177, frame(0x2d03, u32(3725))},
        {178, frame(0xd028, u32(7) + std::string("\x02\x00", 2) + teamMate + teamMate)},
        {179, frame(0xd029, teamMate)},
        {180, frame(0xd02e, u32(7) + "\x05\x01" + u32(50) + "\x05\x00\x06" + wireString("cave") + "\x0c\x09" +
                               wireString("Bo") + "\x02")},
        {181, frame(0x2434, std::string(8, '\x04') + u32(10) + u32(20) + wireString("bot") + "\x02\xff" + wireString("f"))},
        {182, frame(0x2435, std::string(8, '\x04') + u32(5) + u32(30))},
    };
    // Types such as 0xd028 have their top bit set. frame writes them byte by byte, so they need no
    // special treatment here.
    for (const auto& [pick, bytes] : team) {
        put("game_messages", "pick" + std::to_string(pick), std::string(1, static_cast<char>(pick)) + bytes);
    }

    // Game data readers: the first byte picks the reader.
    put("core_files", "text_table", std::string(1, '\0') + "\xEF\xBB\xBF" "1=A\n2=B\r\n  12=a=b\n-3=\xE4\xB8\xAD\rx\n# c\n");
    // Binary data with zeros inside, hence the explicit 17, which must be changed along with the
    // bytes: a smaller number would cut the data, a larger one would read past the literal.
    put("core_files", "gameset", std::string(1, '\1') + std::string("\x01\x00\x01\x01\x50\x50\x00\x01\x00\x01\x01\x00\x00\x01\x00\x01\x01", 17));
    put("core_files", "gs_xml", std::string(1, '\2') +
                                    "<gs><channel_id>1170</channel_id><channel_name>x</channel_name>"
                                    "<append_2><show_ver>2.3.4</show_ver></append_2><append_3><appid>29</appid></append_3>"
                                    "<append_5><logintype>1</logintype></append_5><append_6><rkLabel>rk</rkLabel></append_6></gs>");
    // The real settings file again, this time behind selector 3, so this target and system_ini
    // start from the same text.
    put("core_files", "system_ini", std::string(1, '\3') + source("res/system.ini"));
    // Two copies of the generic 55-byte body, 110 bytes, give this reader more to go through than
    // the next three, which get one copy each.
    put("core_files", "role_info", std::string(1, '\4') + body + body);
    put("core_files", "map_info", std::string(1, '\5') + body);
    put("core_files", "skill_fast", std::string(1, '\6') + body);
    put("core_files", "item_fast", std::string(1, '\7') + body);

    // Server lists: the first byte picks the reader.
    put("account_lists", "server_list",
        std::string(1, '\0') + "7,4,1,1,1,0,1,0,a,1,0||3,5,2,2,1,0,1,0,b,2,0||7,9,3,3,2,1,1,0,c,3,0" + std::string(1, '\0') +
            "7,4,1,3,3,2||3,5,2,2,1,0");
    // A nested list of 48 bytes: two numbers and the area's name, then two numbers, a byte, the
    // server's name and its address, then six closing bytes. The loopback address keeps the entry
    // from naming a real host.
    const std::string area = std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8) + wireString("area") +
                             std::string("\x01\x00\x00\x00\x02\x00\x00\x00\x01", 9) + wireString("srv") +
                             wireString("127.0.0.1") + std::string("\x29\x23\x00\x00\x01\x00", 6);
    put("account_lists", "socket_list", std::string(1, '\1') + area);
    // The byte after the selector is one more than the size of the area block, so 49 for its 48
    // bytes. It is a single byte, which limits how far the block can grow before the number no
    // longer fits.
    put("account_lists", "state_push", std::string(1, '\2') + static_cast<char>(area.size() + 1) + area +
                                           std::string("\x01\x00\x00\x00\x02\x00\x00\x00\x03", 9));
    // A record of 184 zero bytes: the right kind of input for a reader of fixed-size data, with no
    // text in it.
    put("account_lists", "last_login", std::string(1, '\3') + std::string(184, '\0'));

    // The updater's version file and sound list.
    put("update_lists", "version",
        "......Begin......!\nx:100:updates_png/all/base.mpq\nx:60:updates_png/all/base.mpq.zip\n"
        "x:5:updates_png/030/a.mpq\nx:3:updates_png/030/a.mpq.zip\n......End......!\n");
    // Each line differs from a plain "size:path" entry in some way: a backslash as separator, no
    // size, a path that climbs with "..", a path that starts with a slash and ends in a space and
    // a carriage return, and another file ending.
    put("update_lists", "sounds", "x:10:sound\\a.mp3\nx:sound/b.mp3\nx:5:../up.mp3\nx:3:/sound/c.mp3 \r\nx:4:sound/d.wav\n");

    // Editor exports and rich text: the first byte picks the reader.
    {
        effecttest::Layer l;
        l.originShape = effecttest::ring(2, 5);
        // The three parts are XML fragments joined as text, so one layer holds several effects of
        // different kinds side by side.
        l.affects = effecttest::gravity(0, 1) + effecttest::wind(1, 0) + effecttest::vortex(0.5f, 2);
        put("editor_xml", "effect", std::string(1, '\0') + effecttest::effect(7, "e", {effecttest::layer(l)}));
    }
    // Has one nested avatar node and one particle emitter, so both optional lists are non-empty.
    // The booleans are spelled "false" and "True", and one coordinate is negative and fractional.
    put("editor_xml", "avatar",
        std::string(1, '\1') +
            "<object-stream><com.cell.rpg.template.TAvatar><id>9</id><name>knight</name><body>"
            "<cpj__project__name>hero</cpj__project__name><cpj__object__id>body</cpj__object__id><x>1</x><y>2</y><z>3</z>"
            "<sub__nodes><com.cell.rpg.template.TAvatar_-AvatarNode><cpj__project__name>cape</cpj__project__name>"
            "<cpj__object__id>red</cpj__object__id><x>1</x><y>2</y><z>3</z></com.cell.rpg.template.TAvatar_-AvatarNode>"
            "</sub__nodes></body><particles><com.cell.rpg.template.TAvatar_-ParticleEmitter><effectID>12</effectID>"
            "<priority>3</priority><pos><com.cell.rpg.template.TAvatar_-FramePosition><anim>1</anim><frame>0</frame>"
            "<x>5</x><y>6</y><z>-1.5</z><hide>false</hide></com.cell.rpg.template.TAvatar_-FramePosition></pos>"
            "<sync__anim>True</sync__anim></com.cell.rpg.template.TAvatar_-ParticleEmitter></particles>"
            "</com.cell.rpg.template.TAvatar></object-stream>");
    // An inner element overrides the colour set by the outer one, and the outer colour applies
    // again after it. A self-closing break, a paragraph and a link with an image follow, so the
    // parser has to return to the outer style several times.
    put("editor_xml", "markup", std::string(1, '\2') +
                                    "<t color=\"ff00ff00\">plain<f color=\"ffff0000\" size=\"20\" face=\"kai\">x</f><br/>"
                                    "<p>a</p><f link=\"inner\" img=\"res://i.png\">b</f>c</t>");

    // Pictures.
    put("image_png", "quadrants.png", fixture("sprites/quadrants.png"));
    put("image_png", "grp.png", fixture("celltiles/grp.png"));
    // Adds what the two fixture pictures are not needed for, 16-bit channels with interlacing,
    // generated on the spot.
    put("image_png", "rgba16_interlaced.png", png16());
    put("image_jpeg", "baseline.jpg", jpeg(16, 8, false));
    // Neither 9 nor 7 is a multiple of the 8-pixel block, so the last blocks are padded and the
    // decoder has to crop them. The baseline picture of 16x8 consists of whole blocks.
    put("image_jpeg", "progressive.jpg", jpeg(9, 7, true));
    put("image_webp", "lossless.webp", webp(true));
    // Alpha cannot be part of the lossy bitstream itself, so this file stores it in a chunk of its
    // own, which the lossless one does not need.
    put("image_webp", "lossy.webp", webp(false));

    // Texture containers.
    put("texture_pvr", "rgba8888.pvr", qvtex::redPVR8888(4, 4));
    // Four parts of 32 bytes, one for each mip level from 8x8 down to 1x1. A 4-bit PVRTC level
    // never takes less than 32 bytes, so the smaller levels do not shrink.
    put("texture_pvr", "pvrtc4.pvr", qvtex::makePVR(0x19, 8, 8, 0xFF, std::string(32 + 32 + 32 + 32, '\0')));
    put("texture_ktx", "etc1.ktx", qvtex::makeKTX_ETC1(8, 4));
    qvtex::KTXFields plain;
    plain.glType = 0x1401;
    plain.glFormat = plain.glInternalFormat = plain.glBaseInternalFormat = 0x1908;
    // Must equal the number of level strings passed below. Their 64, 16 and 4 bytes fit 4x4, 2x2
    // and 1x1 pixels at four bytes each, and each level has its own fill byte so that levels can
    // be told apart.
    plain.levels = 3;
    put("texture_ktx", "rgba_mips.ktx",
        qvtex::makeKTX(plain, {std::string(64, '\x11'), std::string(16, '\x22'), std::string(4, '\x33')}));
    put("texture_atc", "atca.atc", qvtex::makeATC("ATCA", 4, 4, true, 16));
    // The trailing space pads the tag to four characters. Without alpha a 4x4 block takes 8 bytes,
    // so 8x4 pixels need 16, the same amount as one 4x4 block with alpha in the seed before.
    put("texture_atc", "atc.atc", qvtex::makeATC("ATC ", 8, 4, false, 16));
    // DXT5 also stores a 4x4 block in 16 bytes, so the writer for the ATC files can produce this
    // one by changing the tag.
    put("texture_dds", "dxt5.dds", qvtex::makeATC("DXT5", 4, 4, true, 16));
    // One container offers the same 4x4 picture in three encodings, so a loader has to choose
    // among them by what the device supports. It is kept in a variable because the g3z seed wraps
    // the same bytes.
    const std::string m3z = qvtex::makeM3Z(true, 4, 4, true,
                                           {{"PVR4", 4, 4, 4, 4, qvtex::redPVR8888(4, 4)},
                                            {"ETCA", 4, 4, 4, 4, qvtex::makeKTX_ETC1(4, 4)},
                                            {"ATCI", 4, 4, 4, 4, qvtex::makeATC("ATCI", 4, 4, true, 16)}});
    put("texture_m3z", "v100.m3z", m3z);
    // The picture is 6x5 while its only texture is 8x8: ETC1 works in 4x4 blocks, so the sides are
    // rounded up and the surplus has to be left out when drawing.
    put("texture_m3z", "v200.m3z", qvtex::makeM3Z(false, 6, 5, false, {{"ETC1", 8, 8, 0, 0, qvtex::makeKTX_ETC1(8, 8)}}));
    // Passes the size of the wrapped container along with it, so the stored size and the contents
    // agree.
    put("texture_g3z", "v100.g3z", qvtex::makeG3Z(m3z, static_cast<uint32_t>(m3z.size())));

    // Packs and archives.
    qvtest::TestPackWriter pack;
    pack.add("/layouts/main.gui.xml", "<layout w=\"10\"/>");
    pack.add("/data/a.bin", std::string(300, 'a'), 3);
    put("pack_mount", "two.pak", pack.build());
    // The zip writer works on a path, so the archive is made as a temporary file, read back and
    // handed to put. It lies in the corpus root and not in a target's directory, where it would be
    // taken for a seed.
    const std::string zipPath = g_root + "/.seed.zip";
    std::string zip;
    // The seed is written if both steps succeed. Otherwise it is left out and the run goes on,
    // unlike a failure inside put, which ends the program.
    if (qvtest::writeTestZip(zipPath, {{"first.txt", "fine"}, {"dir/second.bin", std::string(500, 'z')}}) &&
        qvtest::QVTestTempDir::readFile(zipPath, zip))
        put("zip_extract", "two.zip", zip);
    // Removed whether or not the archive was made; the same path serves again for the updater's
    // archive below.
    std::remove(zipPath.c_str());

    // The updater after a download: u16 text length, the version file, the
    // archive every record names.
    {
        // The list has to state the archive's size, which is not known until the archive exists,
        // so %ZIP% holds its place. The 5 in the first record is the size of the packed file,
        // whose content is "fine!".
        const std::string listed = "......Begin......!\nx:5:updates_png/all/a.mpq\nx:%ZIP%:updates_png/all/a.mpq.zip\n"
                                   "......End......!\n";
        std::string archive;
        if (qvtest::writeTestZip(zipPath, {{"a.mpq", "fine!"}}) && qvtest::QVTestTempDir::readFile(zipPath, archive)) {
            std::string text = listed;
            // Replaces the five characters of the mark by the decimal size, which may be shorter:
            // 120 would make the text two characters shorter. The length prefix must therefore be
            // taken after this step.
            text.replace(text.find("%ZIP%"), 5, std::to_string(archive.size()));
            std::string in;
            in += static_cast<char>(text.size() & 0xFF);
            in += static_cast<char>(text.size() >> 8);
            // The two-byte prefix tells the reader where the text stops, as nothing else separates
            // it from the archive. The archive needs no length, since it runs to the end of the
            // input.
            put("update_unpack", "one_pack", in + text + archive);
        }
        std::remove(zipPath.c_str());
    }

    // A map: world number, path ends, u16 scene file length, the scene
    // file, the cell resource.
    {
        const std::string scene =
            "<com.cell.rpg.scene.Scene><scene__units><com.cell.rpg.scene.Effect><x>40</x><y>50</y><z>0</z>"
            "<template__effect__id>3</template__effect__id></com.cell.rpg.scene.Effect></scene__units>"
            "</com.cell.rpg.scene.Scene>";
        // World 7 and a path from (1,1) to (8,8), one byte per number. The length of the scene
        // text comes next, low byte first.
        std::string in = std::string("\x07\x01\x01\x08\x08", 5);
        in += static_cast<char>(scene.size() & 0xFF);
        in += static_cast<char>(scene.size() >> 8);
        put("map_load", "wall", in + scene + worldtest::worldBinary(worldtest::worldProject(4)));
        // The last two of the seven bytes are a scene length of 0, so the cell resource begins
        // right after them. The path runs from (0,0) to (9,9) here, and a different project is
        // loaded.
        put("map_load", "open", std::string("\x07\x00\x00\x09\x09\x00\x00", 7) +
                                    worldtest::worldBinary(worldtest::worldProject(-1)));
    }

    // Client files: the first byte picks the file.
    put("client_files", "scene_list", std::string(1, '\0') + "scene_a.xml?name=1\nscene_b.xml?name=000123\r\nbad\n");
    // Beside a plain name, the entries include one that climbs with ".." and one with a scheme, so
    // path handling sees all three shapes.
    put("client_files", "preload_list", std::string(1, '\1') + "1;knight\n2;../up\n3;res://x\n");
    {
        effecttest::Layer l;
        l.originShape = effecttest::ring(2, 5);
        put("client_files", "effect", std::string(1, '\2') + effecttest::effect(1, "e", {effecttest::layer(l)}));
    }
    // A smaller avatar than the one for the editor target: it has a body but neither nested nodes
    // nor particles, so those lists are missing altogether.
    put("client_files", "avatar",
        std::string(1, '\3') +
            "<object-stream><com.cell.rpg.template.TAvatar><id>1</id><name>knight</name><body>"
            "<cpj__project__name>hero</cpj__project__name><cpj__object__id>body</cpj__object__id><x>1</x><y>2</y>"
            "<z>3</z></body></com.cell.rpg.template.TAvatar></object-stream>");
    put("client_files", "singleconfig",
        std::string(1, '\4') + "<root><user><gen>0,1</gen><nation>1</nation><pro>2,3</pro></user>"
                               "<map x=\"10\" y=\"20\" dir=\"2\" id=\"5\" sound=\"3\"/></root>");
    put("client_files", "config_ini", std::string(1, '\5') + "[MEM]\nmin=120\n");
    put("client_files", "account_ini", std::string(1, '\6') + "[RSA]\nexponent=65537\nmodulus=c3a1\n");
    // Has a general group and one numbered group with different kinds of entries in each, and ids
    // that are numbers in most places and a file path in one.
    put("client_files", "singleres",
        std::string(1, '\7') + "<root><all><actor><i id=\"1\"/></actor><effect><i id=\"2\"/></effect>"
                               "<otherxml><i id=\"z2u/x.xml\"/></otherxml></all><pro0><avatar><i id=\"3\"/></avatar>"
                               "<soundxml><i id=\"4\"/></soundxml></pro0></root>");
    // From 8 on the selectors are written in hexadecimal, because 8 and 9 are not octal digits and
    // '\8' would not mean the value 8.
    put("client_files", "update_flag", std::string(1, '\x08') + "y\n");
    {
        // 16-bit mono PCM at 8000 Hz, 64 frames.
        std::string wav = "RIFF";
        auto u32 = [](uint32_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        };
        auto u16 = [](uint32_t v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
        // 64 frames of one 16-bit sample each make 128 bytes. Their count feeds both size fields
        // below, so another length needs a change here alone.
        const std::string samples(128, '\x10');
        // The RIFF size covers the file without its first eight bytes: 36 + 128 = 164, for a file
        // of 172. The rate of 16000 bytes a second is 8000 frames of 2 bytes, and has to be
        // changed together with the frame rate or the sample width.
        wav += u32(36 + uint32_t(samples.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) +
               u16(2) + u16(16) + "data" + u32(uint32_t(samples.size())) + samples;
        put("client_files", "sound_wav", std::string(1, '\x09') + wav);
        // The same WAV bytes behind another selector: the reader named for MP3 starts from data in
        // the other format.
        put("client_files", "sound_mp3", std::string(1, '\x0a') + wav);
    }
    {
        // Two 12.2 kbit/s frames: the mode byte, then 31 bytes each.
        std::string amr = "#!AMR\n";
        // Each frame takes 32 bytes with its mode byte, so the file has 6 + 64 = 70. The fill is
        // 0x55 in the first frame and 0x56 in the second.
        for (int i = 0; i < 2; ++i) amr += std::string(1, '\x3c') + std::string(31, char(0x55 + i));
        put("client_files", "voice_amr", std::string(1, '\x0b') + amr);
    }

    // Peers over loopback: the first byte picks the transport.
    put("net_receive", "socket",
        std::string(1, '\0') + frame(0x2001, std::string("\x01\x00\x00\x00", 4) + wireString("x")) + frame(0x3415, ""));
    // The announced length of 21 is exact: 18 characters of status element and the three of "ok!".
    // When editing the body, change the header too, or the reader will wait for more or drop the
    // end.
    put("net_receive", "http_reply",
        std::string(1, '\1') + "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 21\r\n\r\n"
                               "<status>0</status>ok!");
    // The body length comes from the chunks and not from a header: a chunk of 5 bytes, then the
    // zero chunk and the empty line that end it.
    put("net_receive", "http_chunked",
        std::string(1, '\2') + "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nX-A: b\r\n\r\n5\r\nhello\r\n0\r\n\r\n");
    // Shares selector 1 with the plain reply, so the same transport also meets a redirect. Its
    // target is a relative path, and the announced body is empty.
    put("net_receive", "http_redirect",
        std::string(1, '\1') + "HTTP/1.1 302 Found\r\nLocation: /fuzz\r\nContent-Length: 0\r\n\r\n");

    // Screens' reply handlers: the first byte picks the screen, then
    // records (package or service reply).
    for (int screen = 0; screen < 9; ++screen) {
        // The nine screens get the same records, apart from the reply code, so a screen also sees
        // packages that are not meant for it.
        std::string in(1, static_cast<char>(screen));
        // Appends a record of its own format, not a frame: marker 0, type, flag, body length,
        // body. The length here leaves the header out: type 0x1005 with the text "done" gives 00
        // 05 10 00 07 00 and seven bytes of string. It adds to the captured string, so the order
        // of the calls is the order of the records.
        auto package = [&in](uint16_t type, uint8_t flag, const std::string& body) {
            in += '\0';
            in += static_cast<char>(type & 0xFF);
            in += static_cast<char>(type >> 8);
            in += static_cast<char>(flag);
            in += static_cast<char>(body.size() & 0xFF);
            in += static_cast<char>(body.size() >> 8);
            in += body;
        };
        // The other record kind: marker 1, a one-byte code, a two-byte text length and the text,
        // which is raw and has no closing 0x45.
        auto reply = [&in](int code, const std::string& text) {
            in += '\1';
            in += static_cast<char>(code);
            in += static_cast<char>(text.size() & 0xFF);
            in += static_cast<char>(text.size() >> 8);
            in += text;
        };
        package(0x2001, 1, std::string("\x01\x00\x00\x00", 4) + wireString("refused"));
        package(0x2003, 0, std::string("\x01\x00", 2) + std::string(8, '\1') + wireString("role"));
        package(0x1005, 0, wireString("done"));
        // Even screens get code 2 and odd ones 5. The text has 38 characters, so its length is
        // written as 26 00.
        reply(screen % 2 == 0 ? 2 : 5, "<status>1</status><message>m</message>");
        put("scene_replies", "screen" + std::to_string(screen), in);
    }

    // The blood-soul replies: the first byte picks the decoder; each seed a
    // whole body with one card block (an empty name where a block stands).
    {
        // One card block of 37 bytes: ten, four, eight for the string "Ember" and fifteen. The
        // explicit lengths keep the zeros and must match the literals.
        const std::string card = std::string("\x07\x00\x00\x00\x00\x00\x00\x00\x02\x00", 10) +
                                 std::string("\x01\x00\x00\x00", 4) + wireString("Ember") +
                                 std::string("\x05\x00\x00\x00\x00\x03\x00\x00\x00\x0c\x2c\x01\x00\x00\x01", 15);
        // These are the same eight bytes that open the card block, so bodies that use both speak
        // of one card.
        const std::string id = std::string("\x07\x00\x00\x00\x00\x00\x00\x00", 8);
        // Here u32 is a fixed four-byte string with the value 20. It hides the function of that
        // name within this block, which is why it is used without parentheses.
        const std::string u32 = std::string("\x14\x00\x00\x00", 4);
        // The position in the array is the selector, and the frame type is worked out from it too,
        // so entries must not be reordered. A new entry also needs a larger bound in the loop
        // below.
        const std::string bodies[12] = {
            std::string("\x01", 1) + card + wireString("One card."),
            u32 + std::string("\x01", 1) + card + std::string("\x0c\x00\x01\x00", 4) + card + u32,
            std::string("\x02", 1) + id + wireString("Strength +5") + u32,
            std::string("\x00", 1) + card,
            id + u32 + wireString("Attack") + u32 + u32 + u32 + wireString("Burns."),
            id + std::string("\x01\x00", 2) + id + std::string("\x01", 1),
            std::string("\x01", 1) + id + u32 + u32,
            std::string("\x01\x00", 2) + card,
            id + std::string("\x01", 1),
            id + u32 + u32,
            u32 + u32 + u32 + u32 + std::string("\x03", 1) + wireString("Now?"),
            card + id + u32 + wireString("Attack") + u32 + u32 + u32 + wireString("Burns."),
        };
        for (int pick = 0; pick < 12; ++pick) {
            // The types are two apart: selector 0 gets 0x6101, selector 1 gets 0x6103 and selector
            // 11 gets 0x6117.
            put("blood_soul_messages", "pick" + std::to_string(pick),
                std::string(1, static_cast<char>(pick)) + frame(uint16_t(0x6101 + 2 * pick), bodies[pick]));
        }
    }

    // The team's readers: the first byte picks the reader, then the frames.
    {
        // The conversion to char keeps the lowest eight bits of each shifted value, so 500 comes
        // out as F4 01 00 00.
        auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
        // Builds one member record, with the online state as the second of the five bytes after
        // the name. The member called "Aster" takes 32 bytes; a longer name lengthens the record
        // by as much.
        auto mate = [&](uint32_t id, const std::string& name, char online) {
            return u32(id) + wireString(name) + std::string{'\0', online, '\x01', '\x0a', '\0'} + wireString("Meadow") +
                   wireString("s1") + '\0';
        };
        // The first number, 7, is also the id of the first member. One of the two members is
        // online and the other is not, so both states occur.
        const std::string team = frame(0xd028, u32(7) + std::string("\x02\x00", 2) + mate(7, "Aster", 1) + mate(8, "Bryn", 0));
        // Starts with 8, the id of the second team member, so applied after the team frame it
        // concerns someone already in the list. It includes a changed name, "Brynn" for "Bryn".
        const std::string changes = frame(0xd02e, u32(8) + std::string("\x04\x01", 2) + u32(500) + '\x05' + '\x01' +
                                                      '\x0c' + '\x09' + wireString("Brynn") + '\x02');
        // Both robot frames use this id, which is what ties the hit points to the robot. The
        // length of 8 is needed for the zeros inside.
        const std::string robotId("\x01\0\0\0\0\0\0\x09", 8);
        const std::string robot = frame(0x2434, robotId + u32(100) + u32(200) + wireString("Iron") + "\x02\x1e" +
                                                    wireString("Meadow"));
        const std::string robotHp = frame(0x2435, robotId + u32(150) + u32(200));
        put("team_messages", "team", std::string(1, '\0') + team);
        put("team_messages", "changes", std::string(1, '\1') + changes);
        put("team_messages", "robot_hp", std::string(1, '\2') + robotHp);
        put("team_messages", "robot", std::string(1, '\3') + robot);
        // Order counts here: the team must exist before a change can find its member, and the
        // member with id 9 joins last, as someone the team does not yet hold.
        put("team_messages", "team_driven", std::string(1, '\4') + team + changes + frame(0xd029, mate(9, "Corin", 1)));
        // Creates a robot, updates it from 100 to 150 of 200 hit points and then sends the first
        // frame again, so a known id arrives a second time.
        put("team_messages", "robots_driven", std::string(1, '\5') + robot + robotHp + robot);
    }

    // The mail and player-view replies: another player with two worn
    // items, a page of one mail, a mail with one attachment.
    {
        const auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
        // Comes to 44 bytes, the same size as the shop's record; the zeros are written in separate
        // runs instead of one.
        const std::string item = std::string("\xe9\x03\x00\x00", 4) + std::string(8, '\1') + u16(1) + wireString("i") +
                                 std::string(3, '\1') + std::string(6, '\0') + std::string(8, '\0') +
                                 std::string(2, '\0') + std::string(4, '\0') + std::string(2, '\0') + "\x01";
        const std::string player = std::string("\xd1\x07\x00\x00", 4) + wireString("Rowan") + "\x00\x02\x01" +
                                   std::string(12, '\0') + u16(2) + u16(1) + item + u16(22) + item + u16(14) +
                                   std::string(4, '\0') + "\x00";
        put("mail_messages", "player", std::string(1, '\0') + frame(0x2207, player));
        const std::string page = u16(1) + u16(0) + u16(1) + std::string(8, '\2') + "\x00\x00" + std::string(4, '\0') +
                                 wireString("Mira") + std::string("\x03\x00\x00\x00\x01", 5) + wireString("hi");
        // Two frames of the same type. The third u16 is 1 in the first page; in the second it is
        // 0, and a text follows in place of a mail.
        put("mail_messages", "page", std::string(1, '\1') + frame(0x4805, page) +
                                         frame(0x4805, u16(1) + u16(0) + u16(0) + wireString("none")));
        const std::string mail = std::string(8, '\2') + "\x00\x00" + wireString("") + std::string(4, '\0') +
                                 wireString("Mira") + wireString("text") + u16(1) + item + std::string(8, '\0') +
                                 "\x01\x00" + std::string(4, '\0');
        put("mail_messages", "mail", std::string(1, '\2') + frame(0x4807, mail));
    }

    // The stable's action replies, each whole: four bars, a roll with a
    // loss, an evolution page of two materials, a preview of two options, a
    // refusal's text.
    {
        auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
        std::string bars = "\x04";
        // Four names, to match the count of 4 the body starts with; each is followed by the value
        // 40.
        for (const char* name : {"Speed", "Power", "Stamina", "Spirit"}) bars += wireString(name) + u16(40);
        bars += u32(100) + u32(500) + u32(20) + "\x01" + u32(50) + std::string(1, '\0');
        std::string roll = "\x04";
        // 0xFFFE is -2 when read as a signed 16-bit number, and 0 stands for no change, so gain,
        // loss and neither all occur. The four values agree with the count in front.
        for (uint16_t change : {3, 0, 0xFFFE, 1}) roll += wireString("a") + u16(40) + u16(change);
        // The last number, 2, is the count of the materials that the loop below appends, 17 bytes
        // each.
        std::string page = std::string(8, '\x11') + "\x02\x03" + u32(5000) + u32(0) + u32(2);
        for (uint32_t item : {3101u, 3102u}) page += u32(item) + u32(3) + u32(5) + "\x02" + u32(item);
        std::string options = u32(2);
        // Writes the options with kinds 0 and 1, as announced by the count of 2. The number 100 *
        // kind makes one of them 0 and the other 100.
        for (int kind = 0; kind < 2; ++kind) {
            options += std::string(1, static_cast<char>(kind)) + u32(2000) + u32(100 * kind) + u16(3) + u16(0) +
                       u16(0xFFFE) + u16(1) + wireString("Pass it on?");
        }
        const std::pair<int, std::string> actions[] = {
            {0, frame(0x6008, bars)},    {1, frame(0x600a, roll)},  {2, frame(0x601a, page)},
            {3, frame(0x6018, options)}, {4, frame(0x6016, wireString("<b>Busy</b>"))},
        };
        for (const auto& [pick, bytes] : actions) {
            put("mount_training_messages", "pick" + std::to_string(pick), std::string(1, static_cast<char>(pick)) + bytes);
        }
    }

    // The battlefield's replies, each whole: a wait, a refusal's text (flag
    // 1), a state, a score, a target, the time left, a countdown message
    // and a sparring outcome.
    {
        const auto le32 = [](uint32_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        };
        // Raises the flag on a copy of the frame, as refused does for the item seeds; the body is
        // then a text in place of the usual fields.
        const auto flagged = [](std::string f) {
            f[4] = '\1';
            return f;
        };
        // The selector is inside the bytes, and the name is free text, so two seeds can share a
        // reader. "wait" and "refused" have the same selector and type and differ in the flag and
        // body; "time_left" and "countdown" share selector 4 but differ in type.
        const std::pair<const char*, std::string> seeds[] = {
            {"wait", std::string(1, '\0') + frame(0x5c01, le32(59))},
            {"refused", std::string(1, '\0') + flagged(frame(0x5c01, wireString("Full <b>now</b>")))},
            {"state", std::string(1, '\1') + frame(0x5c05, std::string("\x00\x01", 2) + le32(14) + "\x01")},
            {"score", std::string(1, '\2') + frame(0x5c06, std::string("\x02\x28\x00", 3))},
            {"target", std::string(1, '\3') + frame(0x5c07, std::string("\xf4\x01", 2))},
            {"time_left", std::string(1, '\4') + frame(0x5c08, le32(300))},
            {"countdown", std::string(1, '\4') + frame(0x3706, le32(20))},
            {"sparring", std::string(1, '\5') + frame(0x5c34, std::string(1, '\x01'))},
        };
        for (const auto& [name, bytes] : seeds) put("battlefield_messages", name, bytes);
    }

    // The dungeon goal messages: the first byte picks settings, share list
    // or challenge goals, then one whole frame.
    {
        const auto le32 = [](uint32_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        };
        // One reward is 16 bytes. The pieces nest from here: two rewards with their count make 33
        // bytes, and a goal that holds them has 44.
        const std::string reward = le32(501) + le32(12) + std::string("\x02\x03\x00\x00", 4) + wireString("x");
        const std::string rewards = std::string(1, '\x02') + reward + reward;
        const std::string goal = le32(3) + wireString("Win") + std::string(1, '\x01') + rewards;
        // One goal follows the count of 1 and two follow the count of 2, then the closing name.
        // The body is 147 bytes and the frame length 152, so it still fits in the low byte.
        put("dungeon_goals_messages", "settings",
            std::string(1, '\0') + frame(0x4371, le32(7) + std::string(1, '\x01') + goal + std::string(1, '\x02') +
                                                     goal + goal + wireString("Hollow")));
        put("dungeon_goals_messages", "shares",
            std::string(1, '\1') + frame(0x4373, std::string(1, '\x02') + wireString("Share") + wireString("Gift") +
                                                     rewards + wireString("Again") + wireString("More") + rewards));
        // The two goals are opposites: the first has its byte set, four different numbers and
        // rewards; the second has zeros throughout and a reward count of 0, after which the body
        // simply ends.
        put("dungeon_goals_messages", "goals",
            std::string(1, '\2') + frame(0x4377, std::string(1, '\x02') + wireString("Swift") + wireString("Fast") +
                                                     std::string(1, '\x01') + le32(1) + le32(2) + le32(3) + le32(4) +
                                                     rewards + wireString("Clean") + wireString("No hit") +
                                                     std::string(1, '\0') + le32(0) + le32(0) + le32(0) + le32(0) +
                                                     std::string(1, '\0')));
    }

    // The soul stone windows' own replies: an unsealed attribute, a lock
    // box's answer, the power value.
    {
        const std::string attr = std::string("\x03\x00\x02\x00", 4) + wireString("Mana") +
                                 std::string("\xff\xa0\xb4\xff", 4) + wireString("+300") +
                                 std::string("\x01\x00\x04\x00", 4);
        put("soul_stones_messages", "unsealed", std::string(1, '\0') + frame(0x6705, attr));
        put("soul_stones_messages", "lock",
            std::string(1, '\1') + frame(0x670b, std::string("\x00\x00\x02\x00\x02\x00\x05\x00\x00\x00", 10)));
        // The value is 0x04EC, low byte first, which is 1260.
        put("soul_stones_messages", "power", std::string(1, '\2') + frame(0x6710, std::string("\xec\x04\x00\x00", 4)));
    }

    // The dungeon events: a run's stars, the join offer, a verdict, the
    // world boss's countdown notice and its ranking.
    {
        const auto le32 = [](uint32_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        };
        put("dungeon_events_messages", "stars", std::string(1, '\0') + frame(0x4379, std::string(1, '\x02')));
        put("dungeon_events_messages", "join", std::string(1, '\1') + frame(0x6c60, le32(3) + le32(50) + le32(20)));
        put("dungeon_events_messages", "verdict", std::string(1, '\2') + frame(0x790e, std::string(1, '\0') + le32(2)));
        // The text holds an argument placeholder and a line break tag, so it has to pass through
        // formatting and then through the markup parser. The number before it, 90, is separate
        // from the text.
        put("dungeon_events_messages", "countdown",
            std::string(1, '\3') + frame(0x6904, le32(90) + wireString("Boss in {0%s}<br/>World boss")));
        const std::string rank = wireString("Aster") + le32(1) + le32(5200) + le32(0xffd040);
        // The count of 2 is followed by the same entry twice, so the list contains two equal ranks
        // and names.
        put("dungeon_events_messages", "ranking", std::string(1, '\4') + frame(0x6906, le32(2) + rank + rank));
    }

    // The emblem screens' replies: the data, the tip, equip, remove and
    // the upgrade in its normal and avatar forms.
    {
        const auto le32 = [](uint32_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        };
        // One emblem takes 38 bytes. The data seed holds it twice and the upgrade seeds begin with
        // it, so its layout must suit both readers.
        const std::string emblem = le32(11) + wireString("Fang") + le32(1) + std::string(1, '\x02') + le32(0) +
                                   wireString("Bites") + std::string("\x02\x05", 2) + le32(120) + le32(3600);
        // The list at the start pairs two ids with small numbers, and the id after it, 7101,
        // repeats the first one, so it refers to something the list contains. The last u16, 2,
        // counts the emblems at the end.
        const std::string data = std::string("\x02\x00", 2) + le32(7101) + std::string("\x01\x00", 2) + le32(7102) +
                                 std::string("\x02\x00", 2) + le32(7101) + wireString("Roar") +
                                 std::string("\x15\x00", 2) + wireString("Power") + std::string("\x28\x00", 2) +
                                 wireString("Grows") + le32(65) + std::string("\x02\x00", 2) + emblem + emblem;
        const std::string upgrade = emblem + le32(65) + le32(0) + std::string(1, '\x2c') + wireString("Grows");
        put("avatar_skills_messages", "data", std::string(1, '\0') + frame(0x3321, data));
        put("avatar_skills_messages", "tip",
            std::string(1, '\1') + frame(0x3323, wireString("Roar") + std::string(1, '\x07') + wireString("Reach")));
        put("avatar_skills_messages", "equip", std::string(1, '\2') + frame(0x3325, le32(11) + le32(12)));
        put("avatar_skills_messages", "remove", std::string(1, '\3') + frame(0x3327, le32(12)));
        put("avatar_skills_messages", "upgrade", std::string(1, '\4') + frame(0x3329, upgrade));
        // The avatar form is the normal upgrade body with two more numbers at its end, under
        // another type. Building both from one string keeps the common part the same.
        put("avatar_skills_messages", "avatar_upgrade",
            std::string(1, '\5') + frame(0x7429, upgrade + le32(3) + le32(7200)));
    }

    // The wedding options (two options, of two items and none), the halls
    // (one), an intimacy item and a microblog offer, each one whole frame.
    {
        const auto le32 = [](uint32_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        };
        const std::string item = le32(3001) + le32(3001) + le32(2) + std::string(1, '\x01');
        // The first option has 2 as its item count and two 13-byte items after it. The second has
        // a count of 0 and nothing after it. The body comes to 48 bytes.
        const std::string options = le32(2) + std::string(1, '\0') + le32(20) + le32(2) + item + item +
                                    std::string(1, '\x01') + le32(60) + le32(0);
        put("marriage_messages", "options", std::string(1, '\0') + frame(0x7201, options));
        // The leading 1 counts the halls. The times are sent as text, so they are strings like the
        // names and not numbers.
        put("marriage_messages", "halls",
            std::string(1, '\1') + frame(0x7226, le32(1) + std::string(8, '\x61') + wireString("Rose Hall") +
                                                     wireString("Aster") + wireString("18:00") + wireString("19:00")));
        put("marriage_messages", "intimacy",
            std::string(1, '\2') + frame(0x7101, le32(8801) + wireString("Red rose") +
                                                     std::string("\x03\x00\x02\x05\x00", 5) + le32(5)));
        put("marriage_messages", "share", std::string(1, '\3') + frame(0x4a0a, std::string(1, '\x03') + wireString("Hi")));
    }

    // The hall of heroes' lists and result: a challenge list of seven
    // robots, two defence records, a ranking of one, a result.
    {
        const auto le32 = [](uint32_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        };
        // Writes the id twice, at the start and near the end. All other fields are the same, so
        // the 31-byte records of a list differ by their ids alone.
        const auto robot = [&](uint32_t id) {
            return le32(id) + wireString("R") + std::string("\x0b\x1e", 2) + le32(1000) + wireString("Squire") +
                   le32(id) + le32(2);
        };
        const std::string self = le32(1240) + wireString("Knight") + le32(4) + le32(7);
        // Ends with the byte 7, the number of robots the loop below adds; the two have to be
        // changed together. Without its three extra bytes a robot takes 31, so the list grows by 7
        // * 34 = 238 bytes.
        std::string challenge = le32(1240) + wireString("Knight") + wireString("Bronze") +
                                std::string("\x32\x00\xc8\x00", 4) + le32(4) + std::string(1, '\x03') + le32(3725) +
                                std::string("\x01\x00\x02\x0c\x00\x0d\x00\x0e\x00", 9) + le32(7) +
                                std::string(1, '\x07');
        for (uint32_t i = 0; i < 7; ++i) challenge += robot(i) + std::string("\x00\x01\x00", 3);
        challenge += wireString("Top");
        put("heroes_messages", "challenge", std::string(1, '\0') + frame(0x4341, challenge));
        // Two records, each a robot, two bytes and a number, then the player's own block. The
        // second of those two bytes is 0x05 in one and 0xfd in the other, one below and one above
        // the signed limit.
        put("heroes_messages", "defence",
            std::string(1, '\1') + frame(0x4343, le32(2) + robot(1) + std::string("\x00\x05", 2) + le32(3) +
                                                     robot(2) + std::string("\x01\xfd", 2) + le32(90) + self));
        put("heroes_messages", "ranking", std::string(1, '\2') + frame(0xd033, std::string(1, '\x01') + robot(0) + self));
        // The numbers fit together: 1252 is the 1240 of the other seeds plus 12, and 0xFFFFFFF4 is
        // -12 in signed 32-bit form, the opponent's loss for the same amount.
        put("heroes_messages", "result",
            std::string(1, '\3') + frame(0x4348, std::string(1, '\0') + le32(1252) + le32(12) + wireString("Arlen") +
                                                     le32(1188) + le32(0xFFFFFFF4u) + wireString("Hero")));
    }

    // The tower windows' replies: the progress reward, a star's detail, the
    // star count and a refused star information with its mode.
    {
        const auto le32 = [](uint32_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        };
        put("tower_messages", "progress",
            std::string(1, '\0') + frame(0x433c, wireString("Floor 10") + std::string(1, '\x01') + le32(3001) +
                                                     le32(5) + std::string("\x15\x00", 2) + le32(2)));
        put("tower_messages", "star_detail",
            std::string(1, '\1') + frame(0x7a06, wireString("Horn") + le32(2) + le32(5) + wireString("Sharp") +
                                                     wireString("Attack +5") + le32(200) + le32(3)));
        put("tower_messages", "star_count", std::string(1, '\2') + frame(0x7a01, le32(3)));
        put("tower_messages", "star_refusal",
            std::string(1, '\3') + frame(0x7a04, wireString("Sealed") + std::string(1, '\x01')));
    }

    // The lottery wheel's, the wishing well's and the quiz event's replies.
    {
        const std::string prize = std::string("\x84\x03\x00\x00\x0c\x00\x02\x01\x00", 9) + wireString("Pearl");
        // Has a count of 1, one 17-byte prize and seven more bytes, 25 in all. The wheel and spin
        // seeds both end with it, so the same closing part is read by two decoders.
        const std::string tail = std::string(1, '\1') + prize + std::string("\x05\x00\x02\xb0\x04\x00\x00", 7);
        put("lottery_messages", "wheel", std::string(1, '\0') + frame(0x6d01, std::string(1, '\2') + prize + prize + tail));
        put("lottery_messages", "spin", std::string(1, '\1') + frame(0x6d03, std::string(1, '\7') + tail));
        // The second byte takes the place of the prize count and says 11, but the body ends there.
        // A decoder that believes the count runs out of data on the first prize.
        put("lottery_messages", "spin_long_list", std::string(1, '\1') + frame(0x6d03, std::string("\x07\x0b", 2)));
        const std::string wish = std::string("\x01\x00\x00\x00\x59\x1b\x00\x00\x0c\x00\x03\x01\x00", 13) +
                                 wireString("Moon");
        // A stone is a wish with three more bytes, 23 instead of 20, so the two cannot be swapped
        // in a body even though they start alike.
        const std::string stone = wish + std::string("\x01\x0a\x00", 3);
        const std::string counts = wireString("Lucky") + std::string("\x05\x00\x02\x00\x2d\x00\x64\x00", 8);
        // Differs from the wish seed below by one extra count byte before the stone: a list here,
        // a single item there.
        put("lottery_messages", "well",
            std::string(1, '\2') + frame(0x7802, std::string(1, '\1') + wish + std::string(1, '\1') +
                                                     std::string(1, '\1') + stone + counts));
        put("lottery_messages", "wish",
            std::string(1, '\3') + frame(0x7804, std::string(1, '\1') + wish + std::string(1, '\1') + stone + counts));
        put("lottery_messages", "broadcast", std::string(1, '\4') + frame(0x7807, wireString("Aster won")));
        put("lottery_messages", "start", std::string(1, '\5') + frame(0x6f05, std::string("\x05\x03", 2) + wireString("Soon")));
        put("lottery_messages", "question",
            std::string(1, '\6') + frame(0x6f06, std::string("\x00\x0a\xb8\x0b\x00\x00", 6) + wireString("Which?")));
        put("lottery_messages", "result",
            std::string(1, '\7') + frame(0x6f07, std::string("\x00\x01\x0c\x00\x09\x00\x78\x00\x00\x00", 10) +
                                                     wireString("Right")));
        put("lottery_messages", "kickout", std::string(1, '\x08') + frame(0x6f0a, wireString("Out") + std::string(1, '\5')));
        put("lottery_messages", "final",
            std::string(1, '\x09') + frame(0x6f0c, std::string("\x01\x03\x01\xb0\x04\x00\x00\x2c\x01\x00\x00", 11)));
    }

    {
        put("voice_reply", "stored", std::string(1, '\0') + R"({"status":"1","message":"","filename":"x1.amr"})");
        put("voice_reply", "refused", std::string(1, '\0') + R"({"status":"0","message":"Voice is off.","filename":""})");
        // The status is a bare number where the other replies have a string, the message is
        // missing, and the file name climbs out of its directory.
        put("voice_reply", "bare_status", std::string(1, '\0') + R"({"status":1,"filename":"../up.amr"})");
        put("voice_reply", "name", std::string(1, '\1') + "abc/def.amr");
        put("voice_reply", "rooted", std::string(1, '\1') + "/def.amr");
        // One step down and two up ends above the starting directory, so testing the beginning of
        // the name for ".." would not notice it.
        put("voice_reply", "climbing", std::string(1, '\1') + "a/../../up.amr");
    }

    // The store editions' top-up replies: a receipt's answer with and
    // without a transaction to finish, a store order and its refusal.
    {
        // Unlike the battlefield's function of the same name, this one builds the frame too and
        // accepts any flag value.
        const auto flagged = [](uint16_t type, uint8_t flag, const std::string& body) {
            std::string f = frame(type, body);
            f[4] = static_cast<char>(flag);
            return f;
        };
        // The transaction's name has a space on each side, so a reader that trims it and one that
        // does not give different results.
        put("topup_messages", "receipt_finish",
            std::string(1, '\0') + flagged(0x4c1e, 1, wireString("Checked") + wireString(" tx-1 ")));
        put("topup_messages", "receipt_nothing", std::string(1, '\0') + frame(0x4c1e, ""));
        put("topup_messages", "store_order", std::string(1, '\1') + frame(0x4c45, wireString("order-7")));
        put("topup_messages", "store_refusal", std::string(1, '\1') + flagged(0x4c45, 1, wireString("Refused")));
    }

    // The SDK top-up's order replies: an order (0x4c1c, pick 0), a note
    // (0x4c55, pick 1), an order with money (0x4c21, pick 2), a receipt's
    // answer (0x4c31, pick 9), the OPPO order with its address (0x4c35,
    // pick 11) and a cut one.
    {
        const auto le32 = [](uint32_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        };
        put("platform_messages", "order", std::string(1, '\0') + frame(0x4c1c, wireString("ORD-1")));
        put("platform_messages", "note", std::string(1, '\1') + frame(0x4c55, wireString("pay note")));
        put("platform_messages", "money", std::string(1, '\2') + frame(0x4c21, wireString("ORD-2") + le32(60)));
        put("platform_messages", "receipt", std::string(1, '\x09') + frame(0x4c31, std::string()));
        put("platform_messages", "oppo",
            std::string(1, '\x0b') + frame(0x4c35, wireString("ORD-3") + wireString("http://a") + le32(6)));
        // The string announces 5 bytes, but 2 follow, and both the closing byte and the amount are
        // absent. It is the beginning of an order like the one in the money seed, cut short.
        put("platform_messages", "cut", std::string(1, '\2') + frame(0x4c21, std::string("\x05\x00OR", 4)));
    }

    // The manor fields' and mini-game's replies.
    {
        // Writes the number low byte first in the given number of bytes; higher bits are dropped
        // without notice. le(501, 4) gives F5 01 00 00, and le(2, 1) is a single 02.
        auto le = [](uint64_t v, int width) {
            std::string out;
            for (int i = 0; i < width; ++i) out += char(v >> (8 * i) & 0xFF);
            return out;
        };
        // The 30-byte seed description used by the own fields and, twice in a row, by the planting
        // reply. Its string makes the size depend on the plant's name.
        const std::string seed = le(3, 1) + le(501, 4) + wireString("Wheat") + le(90, 4) + le(11, 4) + le(0, 4) +
                                 le(2, 1) + le(100, 4);
        const std::string rule = le(10, 2) + le(3, 4) + le(20, 2);
        const std::string insect = le(1, 1) + le(1, 4) + le(35, 1) + le(10, 2);
        const std::string bonus = le(2, 1) + le(2, 4) + le(5, 1) + le(50, 2);
        const std::string formation = le(30, 2) + le(5, 2) + le(15, 2);
        put("manor_game_messages", "plays", std::string(1, '\0') + frame(0xd071, le(2, 1) + le(60, 4)));
        // Every list comes after its own count: one rule, two entries for the insect and the
        // bonus, and one formation. The insect and the bonus have the same 8-byte layout and
        // differ in their values.
        put("manor_game_messages", "game",
            std::string(1, '\1') + frame(0xd072, le(2, 1) + le(60, 4) + le(21, 4) + le(1, 1) + wireString("<t>Tap</t>") +
                                                     le(1, 1) + rule + le(2, 1) + insect + bonus + le(3, 1) + le(1, 1) +
                                                     formation + le(1500, 2) + le(500, 2)));
        put("manor_game_messages", "game_long_rules", std::string(1, '\1') + frame(0xd072, le(0, 13) + wireString("") + le(200, 1)));
        put("manor_game_messages", "reductions",
            std::string(1, '\2') + frame(0xd073, le(2, 1) + le(1, 1) + le(60, 4) + le(3, 1) + le(0, 4)));
        put("manor_game_messages", "seeds",
            std::string(1, '\3') + frame(0x6317, le(1, 1) + le(0, 2) + le(601, 4) + le(0x2200000000000259ull, 8) +
                                                     le(7, 2) + wireString("Seed") + le(0, 3) + le(12, 2) + le(0, 20) +
                                                     le(1, 1)));
        // After the count of 3 come a 1 with the full seed description, a 2 with nothing after it,
        // and a 0 with a level text. An entry's size thus depends on its first byte.
        put("manor_game_messages", "own_fields",
            std::string(1, '\4') + frame(0xd046, le(3, 1) + le(1, 1) + seed + le(2, 1) + le(0, 1) + wireString("Lv 20")));
        put("manor_game_messages", "plant", std::string(1, '\5') + frame(0x6308, seed + seed));
        put("manor_game_messages", "friend_fields",
            std::string(1, '\6') + frame(0xd048, le(1, 1) + le(2, 1) + le(30, 4) + le(1, 1) + le(2, 1) + le(0, 1) +
                                                     le(0, 4) + le(0, 1)));
    }

    // The manor window's replies.
    {
        // A planted field of 30 bytes: five, eight for the string "Wheat", and seventeen. The
        // manor and sown seeds both contain it.
        const std::string plant = std::string("\x02\x51\x14\x00\x00", 5) + wireString("Wheat") +
                                  std::string("\x8d\x0e\x00\x00\x15\x00\x00\x00\x00\x00\x00\x00\x03\x20\x1c\x00\x00", 17);
        // Twelve bytes that also form a body of their own in the progress seed. The manor and
        // watering replies contain the same block, so three readers depend on its layout.
        const std::string progress = std::string("\x03\x00\x78\x00\x00\x00\x90\x01\x00\x00\x0f\x00", 12);
        const std::string own = std::string("\x01\x00", 2) + wireString("") + std::string("\x02\x01", 2) + plant +
                                std::string("\x07\x00", 2) + wireString("Lv.12");
        // Type 0xd046 also occurs in the manor_game_messages seeds with a differently built body.
        // The target and selector decide how it is read, so the two bodies are not
        // interchangeable.
        put("manor_messages", "manor",
            std::string(1, '\0') + frame(0xd046, wireString("Meadow") + progress + std::string(1, '\3') + own +
                                                      std::string("\x02\x03\x58\x02\x00\x00", 6)));
        put("manor_messages", "friends",
            std::string(1, '\1') + frame(0xd047, std::string("\x02\x01\x02\x59\x1b\x00\x00", 7) + wireString("Rowan") +
                                                      std::string("\x01\x5a\x1b\x00\x00", 5) + wireString("Cora") +
                                                      std::string(1, '\0')));
        // A count of 0 is followed by a text to show in place of the list, which the seed with two
        // friends does not have.
        put("manor_messages", "friends_empty",
            std::string(1, '\1') + frame(0xd047, std::string("\x01\x01\x00", 3) + wireString("No friends yet")));
        // The two adjacent literals are joined before the length applies, so 25 covers both, 11
        // bytes and 14. The id at the start is the one Rowan has in the friends list.
        put("manor_messages", "visit",
            std::string(1, '\2') + frame(0xd048, std::string("\x59\x1b\x00\x00", 4) + wireString("Rowan") +
                                                      std::string("\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02"
                                                                  "\x01\x02\x15\x00\x00\x00\x01\x02\x00\x00\x00\x00\x00\x00",
                                                                  25)));
        put("manor_messages", "opened", std::string(1, '\3') + frame(0x6306, std::string(1, '\7')));
        put("manor_messages", "sown", std::string(1, '\4') + frame(0x6308, std::string(1, '\1') + plant));
        put("manor_messages", "update",
            std::string(1, '\5') + frame(0xd049, std::string("\x02\x02\x15\x00\x00\x00\x00\x00\x00\x00", 10)));
        put("manor_messages", "harvest",
            std::string(1, '\6') + frame(0x630c, std::string("\x8c\x00\x00\x00\x01\x01\x00\x14\x00\x00\x00", 11) +
                                                      wireString("Wheat x3")));
        put("manor_messages", "progress", std::string(1, '\7') + frame(0x630d, progress));
        // The progress block lies in the middle here, with one byte after it, so reading it must
        // stop exactly at its end.
        put("manor_messages", "watering",
            std::string(1, '\x08') + frame(0xd04a, std::string("\x59\x1b\x00\x00\x05\x00\x00\x00", 8) + wireString("") +
                                                        std::string("\x01\x01\x2c\x01\x00\x00\x15\x00\x00\x00\x01", 11) +
                                                        progress + std::string(1, '\0')));
        put("manor_messages", "price",
            std::string(1, '\x09') + frame(0xd04d, std::string(1, '\7') + wireString("Open for 500 gold?")));
        put("manor_messages", "renewal", std::string(1, '\x0a') + frame(0x6315, std::string(1, '\x1e')));
    }

    // Reached when no put has failed, since a failed write ends the program earlier. The total
    // goes to stderr, like the error messages.
    std::fprintf(stderr, "make_seeds: %d seeds written to %s\n", g_written, g_root.c_str());
    return 0;
}
