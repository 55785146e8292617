// The item popup's description column: the heading, the price block, the
// permissions and requirements, the body sections of equipment and
// attribute items, the compose description, the lines of the opening place,
// and the height rule. Server texts (names, lines, notes) are escaped before
// they go into markup; our own table texts keep theirs.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameUtils.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/EquipAttributeBlock.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/ui/CodeScrolledView.h"
#include "game/ui/GameFont.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "engine/quorvelsoft/ui/PanelContainer.h"
#include "game/ui/UIScrollViewExt.h"

namespace quorvel {

namespace {

using Detail = PropItemDetailInfoReponse;

constexpr int kGap = 7;
constexpr int kSize = 16;
constexpr uint32_t kOrange = 0xE8B01A;
constexpr uint32_t kCyan = 0x88FFFF;
constexpr uint32_t kGreen = 0x63FF02;
constexpr uint32_t kLightBlue = 0x5FC3FD;
constexpr uint32_t kTeal = 0x00C78C;
constexpr int kAwakeRow = 20;
constexpr uint32_t kFlagSellable = 0x20;
constexpr uint32_t kFlagMarked = 0x2;
constexpr int kDayInSeconds = 86400;
constexpr const char* kImages = "dongtai";
const float kBlack[4] = {0, 0, 0, 1};

// Table texts may carry markup of their own, so they are used without escaping.
std::string t(int table, int id) { return items::text(table, id); }
std::string esc(const std::string& s) { return qv::escapeMarkup(s); }

// The colour is a hex string with alpha first, as in "ff63ff02". inner is inserted as markup, so
// server text must have passed through esc before it gets here.
std::string wrap(const std::string& colour, const std::string& inner) {
    return qv::formatPlaceholders("<f size=\"{0%d}\" color=\"{1%s}\">{2%s}</f>", kSize, colour, inner);
}

// The running column of one build.
struct Column {
    // Popup and view are borrowed for one build. y is the next free line measured from the top;
    // helpers that take an explicit position leave it alone, while line, block and separator move
    // it.
    ItemDetail* popup;
    ui::UIScrollViewExt* view;
    int width;
    int y = 0;

    void add(sg2d::SGNode* node) { view->addContent(node); }
    // Flipped texts have a negative y scale, so without the abs their height would pull the column
    // upwards.
    float heightOf(sg2d::SGNode* node) const { return node->getContentSize().height * std::abs(node->getScaleY()); }

    // Leaves y where it is, so a caller can put a second text on the same row and then step down
    // once.
    sg2d::SGNode* label(const std::string& text, int x, int at, uint32_t rgb) {
        sg2d::SGNode* l = popup->createTextLabel(text, x, at, int(rgb));
        add(l);
        return l;
    }
    // A label that moves the running y below it.
    void line(const std::string& text, uint32_t rgb, int x = 0) {
        sg2d::SGNode* l = label(text, x, y, rgb);
        y += int(heightOf(l)) + kGap;
    }
    // Takes finished markup and does not move y; the caller adds the returned view's height when
    // the text has a row of its own.
    TextShow* markup(const std::string& xml, int w, int x, int at, bool middle, bool font16 = false) {
        TextShow* v = TextShow::create(w, 0, kBlack);
        if (font16) v->setFont(kSize, ui::kGameFont);
        const int left = 0;
        v->appendXml(xml.c_str(), &left);
        place(v, x, at, middle);
        return v;
    }
    // The text goes in through setText and not through the markup parser, which is why
    // descriptions and limit texts are passed here unescaped.
    TextShow* plain(const std::string& text, uint32_t rgb, int w, int x, int at, bool middle) {
        TextShow* v = TextShow::create(w, 0, kBlack);
        v->setFont(kSize, ui::kGameFont);
        v->setText(text, int(rgb), 0, nullptr);
        place(v, x, at, middle);
        return v;
    }
    // Text views lay themselves out y-down: no flip.
    void place(TextShow* v, int x, int at, bool middle) {
        // With middle set, at is the vertical centre of the text, otherwise its top edge. Callers
        // that add the height to y must know which of the two they asked for.
        v->setAnchorPoint(sg2d::SGPoint(0, middle ? 0.5f : 0.0f));
        v->setPosition(sg2d::SGPoint(float(x), float(at)));
        add(v);
    }
    // A text view from the top-left at the running y, which moves below it.
    void block(const std::string& xml) {
        TextShow* v = markup(xml, width, 0, y, false);
        y += int(v->getContentSize().height) + kGap;
    }
    // addSeparator returns the y below its line, and the gap is added on top of that.
    void separator() { y = popup->addSeparator(view, y) + kGap; }
};

ui::UIScrollViewExt* descriptionView(ItemDetail* popup, qv::UICompoment* container) {
    // Both builders use the same tag, so going from the plain to the compose description reuses
    // one view, emptied and scrolled back to the top.
    auto* view = dynamic_cast<ui::UIScrollViewExt*>(container->getChildByTag(ItemDetail::kDescriptionTag));
    if (view != nullptr) {
        view->removeAllContent(true);
        view->scrollTo(0, 0, false);
        return view;
    }
    // The margins are 15 at each side and 16 above and below: a panel of 400 by 500 gets a view of
    // 370 by 468 at (15, 16).
    view = ui::codeScrolledView(int(uint16_t(popup->panelWidth - 30)), int(uint16_t(popup->panelHeight - 32)));
    view->setPosition(sg2d::SGPoint(15, 16));
    container->addChild(view, -1, ItemDetail::kDescriptionTag);
    return view;
}

ItemShow* icon(int16_t iconId, int16_t count, int8_t quality) {
    ItemShow* show = ItemShow::create(-1, 1, sg2d::SGSize(0, 0), true);
    show->setItemData(iconId, count, quality, 0);
    // With the anchor at the corner, the positions given later are the icon's corner and not its
    // centre.
    show->setAnchorPoint(sg2d::SGPoint(0, 0));
    return show;
}

// Image `frame` of "dongtai" with a white number beside it at x `numberX`.
ui::UIComponent* imageRow(uint16_t frame, long long value, int x, int y, int numberX) {
    // makeAtlasLayerRect is handed this array for the image's size. Without a decoder it stays 0
    // by 0, and the row is just its number.
    float size[2] = {0, 0};
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv::UILayerRect* layer =
        decoder != nullptr ? decoder->makeAtlasLayerRect(ItemShow::kAtlas, kImages, frame, 10, 8, size) : nullptr;
    ui::UIComponent* row = ui::UIComponent::create(int(size[0]), int(size[1]));
    if (layer != nullptr) row->setBackground(layer);
    row->setTouchEnabled(false);
    row->setPosition(sg2d::SGPoint(float(x), float(y)));
    sg2d::SGLabelTTF* number = sg2d::SGLabelTTF::create(std::to_string(value).c_str(), ui::kGameFont, kSize);
    // This label draws upwards while the column runs downwards, so it is flipped to stand upright.
    number->setScaleY(-1);
    number->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    number->setPosition(sg2d::SGPoint(float(numberX), float(int(size[1]) / 2)));
    row->addChild(number);
    return row;
}

// Yellow marks a permission that is granted, red one that is not.
std::string permissionA(bool yellow, const std::string& text) {
    return qv::formatPlaceholders(yellow ? "<f color=\"ffefe76e\">{0%s}</f>" : "<f color=\"ffff0000\">{0%s}</f>", text);
}

// before is inserted as ready markup, which is how buildDescription and buildComposeDescription
// put both permissions into one text on one line.
std::string permissionB(const std::string& before, bool yellow, const std::string& text) {
    return qv::formatPlaceholders(yellow ? "<f size=\"{0%d}\">{1%s}<p/><f color=\"ffefe76e\">{2%s}</f></f>"
                                         : "<f size=\"{0%d}\">{1%s}<p/><f color=\"ffff0000\">{2%s}</f></f>",
                                  kSize, before, text);
}

// Builds a rating with its change. A value of 1200 with delta -30 gives the label and 1200 in
// yellow, then text (1, 18) and 30 in red; the sign is told by colour and text, since the number
// is absolute. A delta of 0 adds nothing.
std::string ratingMarkup(const std::string& label, long long value, int delta) {
    std::string out = qv::formatPlaceholders("<f size=\"{0%d}\" color=\"ffefe76e\">{1%s}{2%d}</f>", kSize, label, value);
    if (delta != 0) {
        out = qv::formatPlaceholders("<f size=\"{0%d}\">{1%s}<f color=\"{2%s}\"><p/><a>{3%s}{4%d}</a></f></f>", kSize,
                                     out, delta > 0 ? "ff63ff02" : "ffff0002", t(1, delta > 0 ? 17 : 18),
                                     std::abs(static_cast<long long>(delta)));
    }
    return out;
}

// Percent values arrive in hundredths: 1250 becomes "12.50". The largest uint32_t gives 11
// characters, well inside the buffer.
std::string hundredths(uint32_t v) {
    char out[32];
    std::snprintf(out, sizeof out, "%0.2f", double(v) / 100.0);
    return out;
}

// Integer then percent entries in one two-column grid.
void attributeGrid(Column& c, const std::vector<Detail::Attribute>& ints, const std::vector<Detail::Attribute>& pcts,
                   bool gem, uint32_t rgb, bool bonusPlus) {
    // One index runs over both lists, so percent entries go on in the column where the integers
    // stopped. Three integers and two percents fill the rows as int int, int pct, pct.
    const size_t total = ints.size() + pcts.size();
    for (size_t k = 0; k < total; ++k) {
        const bool isInt = k < ints.size();
        const Detail::Attribute& a = isInt ? ints[k] : pcts[k - ints.size()];
        std::string text;
        if (isInt) {
            text = qv::formatPlaceholders(gem ? "{0%s}+{1%d}" : "{0%s}:{1%d}", a.name, a.value);
            // A bonus of 0 is left out rather than written as "(+0)".
            if (a.bonus >= 1) text += qv::formatPlaceholders(bonusPlus ? "(+{0%d})" : "(+{0%d})", a.bonus);
        } else {
            text = qv::formatPlaceholders(gem ? "{0%s}+{1%s}%" : "{0%s}:{1%s}%", a.name, hundredths(a.value));
            if (a.bonus >= 1) text += qv::formatPlaceholders("(+{0%s}%)", hundredths(a.bonus));
        }
        const bool right = k % 2 == 1;
        sg2d::SGNode* l = c.label(text, right ? c.width / 2 : 0, c.y, rgb);
        // y steps down after a right-hand cell or after the last entry, so an odd total still
        // leaves the last row's height behind it.
        if (right || k + 1 == total) c.y += int(c.heightOf(l)) + kGap;
    }
}

// Refine bonuses: "+" lines, each list on its own grid.
void bonusGrid(Column& c, const std::vector<Detail::Attribute>& list, bool percent) {
    // Counting starts at 0 for each call, so a percent list begins on a new row even if the
    // integer list before it ended in the left column.
    for (size_t k = 0; k < list.size(); ++k) {
        const Detail::Attribute& a = list[k];
        std::string text = percent ? qv::formatPlaceholders("{0%s}+{1%s}%", a.name, hundredths(a.value))
                                   : qv::formatPlaceholders("{0%s}+{1%d}", a.name, a.value);
        if (a.bonus >= 1) {
            text += percent ? qv::formatPlaceholders("(+{0%s}%)", hundredths(a.bonus))
                            : qv::formatPlaceholders("(+{0%d})", a.bonus);
        }
        const bool right = k % 2 == 1;
        sg2d::SGNode* l = c.label(text, right ? c.width / 2 : 0, c.y, kGreen);
        if (right || k + 1 == list.size()) c.y += int(c.heightOf(l)) + kGap;
    }
}

void sockets(Column& c, const std::vector<Detail::Socket>& list) {
    for (const Detail::Socket& s : list) {
        ItemShow* show = ItemShow::create(-1, 1, sg2d::SGSize(0, 0), true);
        show->setAnchorPoint(sg2d::SGPoint(0, 0));
        show->setPosition(sg2d::SGPoint(0, float(c.y)));
        // The icon is scaled to 18 by 18: one 72 wide gets 0.25. The check avoids dividing by zero
        // when the icon has no size.
        if (show->getContentSize().width > 0 && show->getContentSize().height > 0) {
            show->setScaleX(18 / show->getContentSize().width);
            show->setScaleY(18 / show->getContentSize().height);
        }
        std::string xml;
        // A template id of 0 is an empty socket: it keeps its frame without item data and shows
        // text (1, 58) in grey.
        if (s.gemTemplateId != 0) {
            show->setItemData(int16_t(s.gemIconId), 0, int8_t(s.gemQuality), 0);
            xml = qv::formatPlaceholders("<f><p/><f>{0%s}</f></f>", esc(s.gemName));
            for (const auto& e : s.intEntries) {
                // Each pass puts the markup so far in front of the next attribute, so the entries
                // stay in list order after the gem's name.
                xml = qv::formatPlaceholders("{0%s}<p/><f color=\"ff88ffff\">{1%s}+{2%d}</f>", xml, esc(e.name),
                                             e.value);
            }
            for (const auto& e : s.percentEntries) {
                xml = qv::formatPlaceholders("{0%s}<p/><f color=\"ff88ffff\">{1%s}+{2%s}%</f>", xml, esc(e.name),
                                             hundredths(e.value));
            }
            // The quality colour goes round the whole text last; the attributes keep their own
            // inner colour.
            xml = wrap(items::qualityColour(s.gemQuality), xml);
        } else {
            xml = qv::formatPlaceholders("<f size=\"{0%d}\"><p/><f color=\"ff8d8b89\">{1%s}</f></f>", kSize, t(1, 58));
        }
        c.add(show);
        TextShow* v = c.markup(xml, c.width - 18, 18, c.y, false);
        // A row is at least as high as the 18-high icon, so a one-line text cannot let the next
        // socket overlap it.
        c.y += int(std::max(v->getContentSize().height, 18.0f)) + kGap;
    }
}

void awakening(Column& c, const EquipAttributeBlock& a) {
    // Rows here have a fixed height and are counted from c.y, which stays put during the loop.
    // Three entries from 100 stand at 100, 100 and 120, and c.y ends at 140. An empty list takes
    // no room.
    auto grid = [&c](const std::vector<std::string>& entries) {
        int row = c.y;
        for (size_t k = 0; k < entries.size(); ++k) {
            row = c.y + int(k / 2) * kAwakeRow;
            c.label(entries[k], k % 2 == 1 ? c.width / 2 : 0, row, kTeal);
        }
        if (!entries.empty()) c.y = row + kAwakeRow;
    };
    std::vector<std::string> ranges;
    for (const auto& l : a.rangeLines) {
        const std::string from = std::to_string(l.valueA);
        const std::string to = std::to_string(l.valueB);
        // Equal ends are written once: 5 and 5 give "+ 5", 5 and 8 give "+ 5-8".
        ranges.push_back(from == to ? l.name + " " + "+ " + from : l.name + " " + "+ " + from + "-" + to);
    }
    grid(ranges);
    std::vector<std::string> stats;
    for (const auto& l : a.lines) {
        // The percent sign follows the same rule as in the awakening page's pane: tag 1 together
        // with a nonzero valueA.
        stats.push_back(l.tag == 1 && l.valueA != 0 ? l.name + " + " + std::to_string(l.valueB) + "%"
                                                    : l.name + " + " + std::to_string(l.valueB));
    }
    grid(stats);
    for (const auto& text : a.textLines) {
        TextShow* v = c.markup("<f color=\"ffda70d6\">" + esc(text) + "</f>", c.width, 0, c.y, false, true);
        // The awakening texts follow one another without kGap, unlike the other text blocks of the
        // column.
        c.y += int(v->getContentSize().height);
    }
}

// The body of 13.121: which section came last decides the separators.
void bodySections(Column& c, const Detail& r) {
    // An equipment item that came without its block is drawn like a plain one, from the record's
    // common attribute lists.
    const Detail::EquipmentDetailBlock* e = r.kind == 1 ? r.equipment.get() : nullptr;
    int last = 0;
    // Draws the line ahead of a section unless the last drawn section is one it belongs with.
    // Empty sections do not call it, so last names what is really above. Refine bonuses (5) follow
    // rating (4) without a line, but get one when there was no rating and attributes (2) are
    // above.
    auto sectionStart = [&c, &last](int id, std::initializer_list<int> unlessAfter, bool always = false) {
        bool skip = false;
        for (int u : unlessAfter) skip = skip || last == u;
        if (always || !skip) c.separator();
        last = id;
    };
    if (e != nullptr && !e->ranges.empty()) {
        sectionStart(1, {}, true);
        for (const auto& g : e->ranges) {
            std::string text = qv::formatPlaceholders("{0%s}:{1%d}-{2%d}", g.name, g.min, g.max);
            // One end of the range being raised is enough to show both, so a bonus can read
            // "(+0-3)".
            if (g.bonusMin >= 1 || g.bonusMax >= 1) {
                text += qv::formatPlaceholders("(+{0%d}-{1%d})", g.bonusMin, g.bonusMax);
            }
            c.line(text, ui::kWhite);
        }
    }
    const auto& ints = e != nullptr ? e->intAttributes : r.intAttributes;
    const auto& pcts = e != nullptr ? e->percentAttributes : r.percentAttributes;
    const bool gem = r.kind == 3;
    if (!ints.empty() || !pcts.empty()) {
        // Integer and percent attributes share one section, which joins the ranges above without a
        // line; the id says whether there were integers in it.
        if (!ints.empty()) {
            sectionStart(2, {1});
        } else {
            sectionStart(3, {1, 2});
        }
        attributeGrid(c, ints, pcts, gem, gem ? kCyan : ui::kWhite, true);
    }
    if (e != nullptr) {
        if (e->ratingA != 0 || e->ratingADelta != 0) {
            sectionStart(4, {}, true);
            c.block(ratingMarkup(t(1, 186), e->ratingA, e->ratingADelta));
        }
        if (e->refineLevel != 0) {
            sectionStart(5, {4});
            // Two calls, so that integer and percent refinements each start on a row of their own.
            bonusGrid(c, e->refineIntBonuses, false);
            bonusGrid(c, e->refinePercentBonuses, true);
        }
        if (!e->extraLines.empty()) {
            sectionStart(6, {4});
            for (const auto& l : e->extraLines) {
                TextShow* v = c.plain(l.text, kLightBlue, c.width, 0, c.y, false);
                c.y += int(v->getContentSize().height) + kGap;
            }
        }
        if (e->ratingB != 0 || e->ratingBDelta != 0) {
            sectionStart(7, {}, true);
            c.block(ratingMarkup(t(1, 187), e->ratingB, e->ratingBDelta));
        }
        if (!e->sockets.empty()) {
            sectionStart(8, {7});
            sockets(c, e->sockets);
        }
        if (e->ratingC != 0 || e->ratingCDelta != 0) {
            sectionStart(9, {7});
            c.block(ratingMarkup(t(20, 11), e->ratingC, e->ratingCDelta));
        }
        if (e->awakening) {
            // Awakening follows whatever is above without a separator, so last is set by hand. As
            // 10 stands in no exception list, the next section draws its line.
            last = 10;
            awakening(c, *e->awakening);
        }
    }
    if (!r.description.empty()) {
        sectionStart(11, {7, 9});
        // Link markup needs the mission text parser; until it is there the
        // text is shown plain.
        TextShow* v = c.plain(r.description, kOrange, c.width, 0, c.y, false);
        c.y += int(v->getContentSize().height) + kGap;
    }
    if (r.kind != 1 && r.kind != 3 && r.kind != 7 && r.plainBlock.amount >= 1) {
        sectionStart(12, {7, 9, 11});
        // A count of uses: text (1, 63) is the seconds unit of the timers,
        // which would read "Uses:3 s". It moves the running y like every
        // line: the market's seller and price come after it.
        c.line(qv::formatPlaceholders("{0%s}:{1%d}", t(1, 62), r.plainBlock.amount), ui::kWhite);
    }
}

std::string kindLine(const Detail& r) {
    // Kinds 2 to 6 map to texts 21 to 25 in order; kind 7 lies outside that run and has its own
    // id.
    if (r.kind >= 2 && r.kind <= 6) return t(1, 21 + (r.kind - 2));
    if (r.kind == 7) return t(1, 149);
    if (r.kind != 1 || !r.equipment) return "";
    const auto& e = *r.equipment;
    PublicConst* pc = PublicConst::getInstance();
    const std::string type = pc->getEquipPartName(e.type);
    const std::string sub = pc->getItemKindName(e.subType);
    if (SdkChannel::isTw() || SdkChannel::isTwGroupA() || SdkChannel::isTwGroupB()) return type;
    // Part types 0 and 8 to 12, and a sub type of 0, show the part name alone; the rest append the
    // kind name directly after it.
    if (e.type == 0 || (e.type >= 8 && e.type <= 12) || e.subType == 0) return type;
    return type + sub;
}

int finish(ItemDetail* popup, ui::UIScrollViewExt* view, int y) {
    // With limits 100 and 300, a column of 450 gives a view of 300 and one of 40 gives 100. The
    // container below still gets the real y, so the cut part can be scrolled to. The return value
    // is the clamped height.
    const int h = y > popup->maxDescriptionHeight   ? popup->maxDescriptionHeight
                  : y < popup->minDescriptionHeight ? popup->minDescriptionHeight
                                                    : y;
    view->setSize(unsigned(view->getWidth()), unsigned(h));
    view->getContainer()->setContentSize(sg2d::SGSize(float(view->getWidth()), float(y)));
    return h;
}

// A "text" then a currency image with a number: the order lines.
void priceRow(Column& c, const std::string& caption, uint16_t frame, long long price) {
    TextShow* text = c.plain(caption, ui::kWhite, c.width, 0, c.y, true);
    // The text was made as wide as the column; it has to be shrunk to its words before its width
    // can tell where the image goes.
    text->fitWidth();
    ui::UIComponent* row = imageRow(frame, price, int(text->getContentSize().width), c.y, 30);
    // The image's height is known only now, so the caption, first centred on c.y, is moved to the
    // middle of the row.
    text->setPositionY(float(c.y) + row->getContentSize().height / 2);
    c.add(row);
    c.y += int(row->getContentSize().height) + kGap;
}

// The price block from y0 down: its rows go into the column (and the
// special price's caption into the container); the middle of its last row,
// where the permission line beside it is centred.
int priceBlock(Column& c, const Detail& r, int y0, qv::UICompoment* container) {
    // Two results are kept side by side: yp, the middle of the last row, which is returned, and
    // c.y, the next free line. A branch that does not end with row has to set both itself.
    int yp = y0;
    c.y = y0;
    auto row = [&c, &yp](uint16_t frame, long long value, int x, int at) {
        ui::UIComponent* r2 = imageRow(frame, value, x, at, 35);
        c.add(r2);
        yp = at + int(r2->getContentSize().height) / 2;
        c.y = at + int(r2->getContentSize().height) + kGap;
        return r2;
    };
    const bool points = r.priceKind == 1 || r.priceKind == 5;
    if (points) {
        const auto& p = r.pointsPrice;
        const uint16_t frame = r.priceKind == 1 ? 5 : 130;
        const bool detailed = p.present;
        // Without the detailed part there is just the amount. With it, the needed item and the
        // amount share the first line, the required points take the second, and an extra amount
        // the third.
        if (!detailed) {
            row(frame, p.amount, 0, y0);
        } else {
            // Without a needed item, text (1, 256) stands in for its name and there is no quality
            // to take a colour from.
            const std::string nameColour = p.itemName.empty() ? "0" : items::qualityColour(p.itemQuality);
            const std::string shown = p.itemName.empty() ? t(1, 256) : esc(p.itemName);
            c.markup(qv::formatPlaceholders("<f>{0%s}:<f size=\"{1%d}\" color=\"{2%s}\">{3%s}</f></f>", t(1, 255),
                                            kSize, nameColour, shown),
                     c.width, 0, y0, false);
            row(frame, p.amount, 178, y0);
            const int pointsY = c.y;
            // The balance the point shops last reported (0 before any).
            const int32_t held = g_userData == nullptr           ? 0
                                 : r.priceKind == 1 ? g_userData->getBattlefieldPoints()
                                                    : g_userData->getArenaPoints();
            // A negative balance must become 0 before the unsigned compare; -1 would turn into
            // 4294967295 and count as enough.
            const uint32_t balance = held > 0 ? uint32_t(held) : 0;
            // White when no points are required, red when the balance is short, green otherwise:
            // with 500 required, 499 is red and 500 green.
            const std::string colour = p.requiredPoints == 0        ? "FFFFFFFF"
                                       : balance < p.requiredPoints ? "FFFF0000"
                                                                    : "FF00FF00";
            c.markup(qv::formatPlaceholders("<f>{0%s}:<f size=\"{1%d}\" color=\"{2%s}\">{3%s}</f></f>", t(1, 257),
                                            kSize, colour, std::to_string(p.requiredPoints)),
                     c.width, 0, pointsY, false);
            if (p.extraAmount != 0) {
                row(26, p.extraAmount, 0, pointsY + 30);
            } else {
                // With no extra row the points text is the last line. These offsets stand for its
                // middle and its end, the latter being where the extra row would have begun.
                yp = pointsY + 14;
                c.y = pointsY + 30;
            }
        }
    } else if (r.priceKind == 3) {
        const auto& k = r.tokenPrice;
        const bool detailed = k.present;
        if (!detailed) {
            row(103, k.amount, 0, y0);
        } else {
            int at = y0;
            if (!k.itemName.empty()) {
                TextShow* v = c.markup(
                    qv::formatPlaceholders("<f>{0%s}:<f size=\"{1%d}\" color=\"{2%s}\">{3%s}</f></f>", t(1, 93), kSize,
                                           items::qualityColour(k.itemQuality), esc(k.itemName)),
                    c.width, 0, y0, false);
                at = y0 + int(v->getContentSize().height) + kGap;
            } else {
                // Without an item name a fixed 23 is left free above the amount.
                at = y0 + 23;
            }
            ui::UIComponent* r2 = row(103, k.amount, 0, at);
            if (k.extraAmount != 0) {
                row(26, k.extraAmount, 0, c.y);
            } else {
                // The permission line gets a strip of its own below the amount: an amount row from
                // 100 with height 20 ends at 120, so yp is 134 and the column goes on at 150.
                const int bottom = at + int(r2->getContentSize().height);
                yp = bottom + 14;
                c.y = bottom + 30;
            }
        }
    } else if (r.priceKind == 4) {
        const auto& s = r.specialPrice;
        row(111, s.amount, 0, y0);
        if (s.subKind != 0) {
            // Each word and number is a run of its own with a plain space
            // between: the markup drops what stands between two tags, which
            // ran "(Discount3 left10)" together.
            const auto run = [](const char* colour, const std::string& words) {
                return qv::formatPlaceholders("<f color=\"{0%s}\" size=\"14\">{1%s}</f>", colour, words);
            };
            const std::string parts[] = {run("ffffff00", "(" + t(4, 14 + s.subKind)),
                                         run("ff00ff00", qv::formatPlaceholders("{0%d}", s.valueA)),
                                         run("ffffff00", t(4, 18)),
                                         run("ff00ff00", qv::formatPlaceholders("{0%d}", s.valueB))};
            TextShow* v = TextShow::create(c.width, 0, kBlack);
            const int left = 0;
            const int white = -1;
            for (size_t k = 0; k < 4; ++k) {
                // The space goes in as a plain run before the second, third and fourth part; the
                // closing bracket is appended without one and sits tight against the last number.
                if (k > 0) v->appendRuns(" ", &white, &left, nullptr);
                v->appendXml(parts[k].c_str(), &left);
            }
            v->appendXml(run("ffffff00", ")").c_str(), &left);
            v->setAnchorPoint(sg2d::SGPoint(0, 0));
            // The caption is placed in the panel's own coordinates, 28% of the column's width in
            // and 6 down: 103.6 for a width of 370. It changes neither c.y nor yp.
            v->setPosition(sg2d::SGPoint(0.28f * float(c.width), 6));
            container->addChild(v);
        }
    } else if (r.priceKind == 2) {
        row(100, r.modeValue, 0, y0);
    } else if ((r.flags & kFlagSellable) != 0) {
        // The sellable flag is looked at only when the price kind is none of 1 to 5, so a special
        // price wins over the normal one.
        row(2, r.price, 0, y0);
    } else {
        sg2d::SGNode* l = c.label(t(1, 67), 0, y0, ui::kWhite);
        yp = y0 + int(c.heightOf(l)) / 2;
        c.y = y0 + int(c.heightOf(l)) + kGap;
    }

    return yp;
}

}  // namespace

ui::UIComponent* ItemDetail::createValueRow(uint16_t frame, int16_t value, int x, int y) {
    return imageRow(frame, value, x, y, 35);
}

// Adds the lines that depend on where the popup was opened. Sources 11 and 13 need a market order
// and 16 a supply order; 18 needs neither. In other cases y comes back unchanged and no separator
// is drawn, so both builders can call it without asking first.
int ItemDetail::appendSourceLines(ItemDetail* popup, ui::UIScrollViewExt* view, int y) {
    const int src = popup->source;
    const bool market = (src == 11 || src == 13) && popup->marketOrder;
    const bool supply = src == 16 && popup->supplyOrder;
    if (!market && !supply && src != 18) return y;
    Column c{popup, view, int(view->getWidth()), y};
    c.y = popup->addSeparator(view, c.y) + kGap;
    if (market) {
        c.line(qv::formatPlaceholders("{0%s}{1%s}", t(1, 156), popup->marketOrder->sellerName), ui::kWhite);
        // The currency picks the image: frame 32 for a nonzero orderCurrency, else frame 2.
        priceRow(c, t(1, 157), popup->marketOrder->orderCurrency != 0 ? 32 : 2, popup->marketOrder->orderPrice);
    } else if (src == 18) {
        c.y += 16;
        c.line(qv::formatPlaceholders("{0%s}{1%d}", t(1, 162), popup->maxCount), ui::kWhite);
        c.line(t(1, 163), ui::kWhite);
    } else {
        c.y += 16;
        c.line(qv::formatPlaceholders("{0%s}{1%s}", t(1, 164), popup->supplyOrder->ownerName), ui::kWhite);
        c.line(qv::formatPlaceholders("{0%s}{1%d}", t(1, 168), popup->supplyOrder->orderCount), ui::kWhite);
        priceRow(c, t(1, 166), 2, popup->supplyOrder->orderPrice);
    }
    return c.y;
}

// Builds the column from top to bottom and returns the view's height. Heading and price work with
// fixed positions derived from the icon; from the level line on, the sections follow c.y, so their
// order in the code is their order on screen.
int ItemDetail::buildDescription(ItemDetail* popup, qv::UICompoment* container) {
    const Detail* rp = popup->getDetail();
    ui::UIScrollViewExt* view = descriptionView(popup, container);
    // The view is emptied before this check, so a popup without its detail does not keep the
    // previous item's text; it gets the minimum height.
    if (rp == nullptr) return finish(popup, view, 0);
    const Detail& r = *rp;
    const Detail::EquipmentDetailBlock* e = r.kind == 1 ? r.equipment.get() : nullptr;
    Column c{popup, view, int(view->getWidth())};
    const int level = items::playerLevel();
    const int gender = items::playerGender();
    const bool tw = SdkChannel::isTwGroupA() || SdkChannel::isTwGroupB();

    ItemShow* show = icon(int16_t(r.iconId), int16_t(r.count), int8_t(r.quality));
    show->setPosition(sg2d::SGPoint(0, 10));
    c.add(show);
    const float iconH = show->getContentSize().height;
    const int x1 = int(show->getContentSize().width) + 10;
    // The second column starts at 38% of the room beside the icon: width 370 and an icon of 60
    // give x1 = 70 and x38 = 184.
    const int x38 = x1 + int(float(c.width - x1) * 0.38f);

    std::string name = qv::formatPlaceholders("<f>{0%s}</f>", esc(r.name));
    if (e != nullptr) {
        // A refine level hides the plus level; the prefix is left out when both are 0.
        const int plus = e->refineLevel != 0 ? int(e->refineLevel) : int(e->plusLevel);
        if (plus != 0) name = qv::formatPlaceholders("<f color=\"ff63ff02\">+{0%d}<p/></f>{1%s}", plus, name);
        // The mark is appended after the prefix was put in front, so it stays at the end of the
        // name.
        if ((r.flags & kFlagMarked) != 0) {
            name = qv::formatPlaceholders("{0%s}<p/><f color=\"ffff0000\">({1%s})</f>", name, t(1, 16));
        }
    }
    name = wrap(items::qualityColour(r.quality), name);
    popup->engraving = name;
    // Name and kind are centred at 30% and 80% of the icon's height: for an icon of 60 starting at
    // 10, that is y 28 and 58.
    c.markup(name, c.width - x1, x1, int(10 + 0.3f * iconH), true);
    const int kindY = int(10 + 0.8f * iconH);
    sg2d::SGNode* kind = c.label(kindLine(r), x1, kindY, ui::kWhite);
    kind->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    if (e != nullptr) c.markup(ratingMarkup(t(1, 54), e->rating, e->ratingDelta), c.width, x38, kindY, true);

    // Price block.
    const int y0 = int(10 + iconH) + kGap;
    // Must run before the permissions: it sets c.y below the price, and its result is the height
    // at which they are centred beside it.
    const int yp = priceBlock(c, r, y0, container);
    const bool points = r.priceKind == 1 || r.priceKind == 5;

    // Permissions.
    const bool linked = popup->openedFromLink != 0;
    // In a popup opened from a link both permissions take the red form, whatever the record says.
    const std::string a = (r.permissionA == 0 || linked) ? permissionA(false, t(0, 217)) : permissionA(true, t(0, 78));
    const std::string b = (r.permissionB == 0 || linked) ? permissionB(a, false, t(0, 218))
                                                         : permissionB(a, true, t(0, 79));
    if (tw) {
        TextShow* v = c.markup(b, c.width, 0, c.y, true);
        // The text is centred on c.y, so only its lower half reaches below, and half the height is
        // all that has to be added.
        c.y = int(float(c.y) + v->getContentSize().height / 2) + kGap;
    } else {
        c.markup(b, c.width, x38, yp, true);
    }
    if (points && r.pointsPrice.limit != 0) {
        c.label(qv::formatPlaceholders(t(0, 1119), r.pointsPrice.limit), 0, c.y + 5, ui::kWhite);
    }
    // A negative level means no requirement and draws no line; level 0 is still shown.
    if (r.requiredLevel >= 0) {
        // c.line moves y, so the row is remembered here to put the remaining time beside the
        // level.
        const int lineY = c.y;
        c.line(qv::formatPlaceholders("{0%s}:{1%d}", t(1, 53), r.requiredLevel),
               level < r.requiredLevel ? ui::kRed : ui::kWhite);
        if (r.hasTimeLimit == 1 && r.remainingSeconds != 0) {
            // Read as signed, a count past 2147483647 turns negative and shows text (6, 216), the
            // same as no time left. A count of exactly 0 has already been left out above.
            const int32_t seconds = int32_t(r.remainingSeconds);
            const std::string left =
                seconds < 1 ? t(6, 216) : formatDuration(seconds, seconds <= kDayInSeconds ? 2 : 3);
            c.label(qv::formatPlaceholders("{0%s}:{1%s}", t(1, 74), left), x38, lineY, kOrange);
        }
    }
    if (e != nullptr) {
        // Gender 2 draws no line. Values 0 and 1 pick texts 194 and 195, in red when the player's
        // gender differs.
        if (e->gender != 2) {
            c.separator();
            c.line(t(1, 193) + t(1, 194 + e->gender), e->gender == gender ? ui::kWhite : ui::kRed);
        }
        // A profession list takes precedence; limitText is shown only when that list is empty.
        if (!e->professions.empty()) {
            c.separator();
            std::string text = t(1, 31) + ":";
            for (size_t i = 0; i < e->professions.size(); ++i) {
                if (i > 0) text += t(1, 167);
                text += qv::formatPlaceholders("{0%s}", PublicConst::getInstance()->getProfessionName(e->professions[i]));
            }
            // The colour follows the record's professionAllowed and is not worked out from the
            // list here.
            TextShow* v = c.plain(text, e->professionAllowed != 0 ? ui::kWhite : ui::kRed, c.width, 0, c.y, false);
            c.y += int(v->getContentSize().height) + kGap;
        } else if (!e->limitText.empty()) {
            c.separator();
            TextShow* v = c.plain(qv::formatPlaceholders("{0%s}:{1%s}", t(1, 41), e->limitText), kOrange, c.width, 0,
                                  c.y, false);
            c.y += int(v->getContentSize().height) + kGap;
        }
    }
    bodySections(c, r);
    // The source lines start where the body ended, and the y they return is the full height that
    // finish works with.
    return finish(popup, view, appendSourceLines(popup, view, c.y));
}

// The compose variant of buildDescription, with the same heading layout and the same closing
// steps. The materials replace the body sections, and the cost row comes after them.
int ItemDetail::buildComposeDescription(ItemDetail* popup, qv::UICompoment* container) {
    const Detail* rp = popup->getDetail();
    ui::UIScrollViewExt* view = descriptionView(popup, container);
    if (rp == nullptr || !rp->composeBlock) return finish(popup, view, 0);
    const Detail& r = *rp;
    const Detail::ComposeBlock& k = *r.composeBlock;
    Column c{popup, view, int(view->getWidth())};
    const int level = items::playerLevel();

    ItemShow* result = icon(int16_t(k.targetIconId), 0, int8_t(k.targetQuality));
    // The popup is the target of the tap and "cmtarget" the command; the material icons below use
    // the same route with their own commands.
    result->setAction(0, popup, "cmtarget");
    result->setTouchEnabled(true);
    result->setPosition(sg2d::SGPoint(0, 10));
    c.add(result);
    const float iconH = result->getContentSize().height;
    const int x1 = int(result->getContentSize().width) + 10;
    const int x35 = x1 + int(float(c.width - x1) * 0.35f);
    c.markup(wrap(items::qualityColour(r.quality), qv::formatPlaceholders("<f>{0%s}</f>", esc(k.targetName))),
             c.width - x1, x1, int(10 + 0.3f * iconH), true);
    sg2d::SGNode* kind = c.label(t(1, 149), x1, int(10 + 0.8f * iconH), ui::kWhite);
    kind->setAnchorPoint(sg2d::SGPoint(0, 0.5f));

    c.y = int(10 + iconH) + kGap;
    // Both branches set the middle of the price line and move c.y below it, so that the
    // permissions can be centred beside it.
    int rowMiddle = c.y;
    if ((r.flags & kFlagSellable) != 0) {
        ui::UIComponent* price = imageRow(2, r.price, 0, c.y, 30);
        c.add(price);
        rowMiddle = c.y + int(price->getContentSize().height) / 2;
        c.y += int(price->getContentSize().height) + kGap;
    } else {
        sg2d::SGNode* l = c.label(t(1, 67), 0, c.y, ui::kWhite);
        rowMiddle = c.y + int(c.heightOf(l)) / 2;
        c.y += int(c.heightOf(l)) + kGap;
    }
    // The one flag picks colour and text together: 78 and 79 when granted, 217 and 218 when not.
    const std::string a = permissionA(r.permissionA != 0, t(0, r.permissionA != 0 ? 78 : 217));
    c.markup(permissionB(a, r.permissionB != 0, t(0, r.permissionB != 0 ? 79 : 218)), c.width, x35, rowMiddle, true);
    if (r.requiredLevel >= 0) {
        c.line(qv::formatPlaceholders("{0%s}:{1%d}", t(1, 53), r.requiredLevel),
               level < r.requiredLevel ? ui::kRed : ui::kWhite);
    }
    c.separator();
    c.line(t(6, 95), kOrange);
    c.separator();
    c.line(t(1, 158), ui::kWhite);

    // Draws one material: icon at the left, name beside it, counts at the right edge. The icon's
    // height sets the row, and value tells the popup which material was tapped.
    auto materialLine = [&c, popup](int16_t iconId, uint8_t quality, const std::string& command, int value,
                                    const std::string& markup, const std::string& counts, bool short_) {
        ItemShow* show = icon(iconId, 0, int8_t(quality));
        show->setAction(value, popup, command);
        show->setTouchEnabled(true);
        show->setPosition(sg2d::SGPoint(0, float(c.y)));
        c.add(show);
        const int right = int(show->getContentSize().width) + 4;
        const int middle = c.y + int(show->getContentSize().height) / 2;
        c.markup(markup, c.width - right, right, middle, true);
        // Anchored by its right edge at the column's width, so counts of different lengths line up
        // at the right.
        sg2d::SGNode* count = c.label(counts, c.width, middle, short_ ? ui::kRed : ui::kWhite);
        count->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
        c.y += int(show->getContentSize().height) + kGap;
    };
    if (k.hasMainMaterial) {
        const auto& m = k.mainMaterial;
        std::string xml = qv::formatPlaceholders("<p/><f>{0%s}</f>", esc(m.name));
        // The level suffix is added for levels above 0, after the name and inside the quality
        // colour.
        if (m.level > 0) xml = qv::formatPlaceholders("{0%s}<p/><f>(+{1%d}{2%s})</f>", xml, m.level, t(1, 159));
        materialLine(int16_t(m.iconId), m.quality, "cmneed", 0, wrap(items::qualityColour(m.quality), xml),
                     qv::formatPlaceholders("{0%d}/1", int(k.candidates.size())), k.candidates.empty());
    }
    for (size_t i = 0; i < k.materials.size(); ++i) {
        const auto& m = k.materials[i];
        // The list index travels with the command, so the order of k.materials must match the one
        // the popup looks it up in.
        materialLine(int16_t(m.iconId), m.quality, "cmneedm", int(i),
                     qv::formatPlaceholders("<f size=\"{0%d}\" color=\"{1%s}\"><p/><f>{2%s}</f></f>", kSize,
                                            items::qualityColour(m.quality), esc(m.name)),
                     qv::formatPlaceholders("{0%d}/{1%d}", m.owned, m.needed), m.owned < m.needed);
    }
    priceRow(c, t(1, 160), 2, k.cost);
    return finish(popup, view, appendSourceLines(popup, view, c.y));
}

}  // namespace quorvel
