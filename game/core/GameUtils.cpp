/*
 * Gathers free functions that turn raw values into colours and texts, build small interface
 * pieces, and make the tutorial's skills and damage without a server. They keep no state of their
 * own between calls, though the damage roll advances the shared std::rand sequence. Texts for
 * units come from the utility string table by number. Builders differ in who owns the result and
 * in what they do with their arguments; createButton in particular uses up both layers it is
 * given, whatever their style.
 */
#include "game/core/GameUtils.h"

#include <cstdlib>
#include <limits>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/SkillFast.h"
#include "game/core/SkillShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/DamagedData.h"

namespace quorvel {

namespace {

// The three tables are indexed by the same unit number, 0 seconds to 3 days. A limit is the
// largest duration shown as a single number: one whole next unit for the first three, and 30 days
// for the last.
constexpr int32_t kUnitSize[4] = {1, 60, 3600, 86400};
constexpr int kUnitText[4] = {63, 161, 75, 76};
constexpr int32_t kUnitLimit[4] = {60, 3600, 86400, 2592000};

std::string unitText(int unit) { return UITextLookup::get(UITextLookup::kUtil, kUnitText[unit]); }

// The first piece replaces the text and clears `first`; later ones are appended, with the text so
// far passed back in as an argument.
void addPiece(std::string& out, bool& first, int32_t number, int unit) {
    if (first) {
        out = qv::formatPlaceholders("{0%d}{1%s}", number, unitText(unit));
        first = false;
    } else {
        out = qv::formatPlaceholders("{0%s}{1%d}{2%s}", out, number, unitText(unit));
    }
}

}  // namespace

// For example, 0xFF8000 gives r 255, g 128, b 0.
sg2d::sgColor3B colorFromRGB(uint32_t rgb) {
    sg2d::sgColor3B c;
    c.r = static_cast<uint8_t>((rgb >> 16) & 0xFF);
    c.g = static_cast<uint8_t>((rgb >> 8) & 0xFF);
    c.b = static_cast<uint8_t>(rgb & 0xFF);
    return c;
}

sg2d::sgColor4F colour4FFromRGB(uint32_t rgb, uint8_t alpha) {
    sg2d::sgColor4F c;
    c.r = static_cast<float>((rgb >> 16) & 0xFF) / 255.f;
    c.g = static_cast<float>((rgb >> 8) & 0xFF) / 255.f;
    c.b = static_cast<float>(rgb & 0xFF) / 255.f;
    c.a = static_cast<float>(alpha) / 255.f;
    return c;
}

std::string formatDuration(int32_t s, uint8_t u) {
    if (u > 3) {
        sg2d::SGLog("GameUtils: formatDuration: no unit %d", static_cast<int>(u));
        return std::string();
    }
    std::string out;
    bool first = true;
    // The limit itself still counts as one number: with unit 0, 60 gives 60 seconds, while 61 goes
    // on to the split below and gives 1 minute 1 second. Rounding is upwards, so 61 seconds in
    // unit 1 gives 2 minutes.
    if (s <= kUnitLimit[u]) {
        const int32_t n = s / kUnitSize[u] + (s % kUnitSize[u] != 0 ? 1 : 0);
        addPiece(out, first, n, u);
        return out;
    }
    // Pieces are taken off from days downwards. A larger unit that is zero is left out, but the
    // smallest unit asked for is shown even at 0, except for seconds: 7200 in unit 1 gives 2 hours
    // 0 minutes, and 3605 in unit 0 gives 1 hour 5 seconds. Only the smallest unit rounds up,
    // since a remainder in a larger one is carried down to the next piece.
    int32_t v = s;
    if (v >= 86400) {
        const int32_t days = v / 86400 + ((u == 3 && s % 86400 != 0) ? 1 : 0);
        addPiece(out, first, days, 3);
        if (u == 3) return out;
        v -= days * 86400;
    }
    if (v >= 3600 || u == 2) {
        // Testing s instead of v gives the same remainder, because the days already taken off are
        // a whole number of hours.
        const int32_t hours = v / 3600 + ((u == 2 && s % 3600 != 0) ? 1 : 0);
        addPiece(out, first, hours, 2);
        if (u == 2) return out;
        v -= hours * 3600;
    }
    if (v >= 60 || u == 1) {
        const int32_t minutes = v / 60 + ((u == 1 && s % 60 != 0) ? 1 : 0);
        addPiece(out, first, minutes, 1);
        if (u == 1) return out;
        v -= minutes * 60;
    }
    if (v >= 1) addPiece(out, first, v, 0);
    return out;
}

std::string formatLargeNumber(uint32_t n) {
    if (n > 999999) {
        // Rounds half up without adding to n first, which could overflow near the top of the
        // range: 1234999 gives 123 and 1235000 gives 124.
        const uint32_t tens = n / 10000 + (n % 10000 > 4999 ? 1 : 0);
        return qv::formatPlaceholders("{0%u}{1%s}", tens, UITextLookup::get(UITextLookup::kUtil, 215));
    }
    return std::to_string(n);
}

size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (unsigned char b : text) {
        if (b == 0) break;
        // Continuation bytes have the form 10xxxxxx. Counting the others gives one per character,
        // so a three-byte character adds 1.
        if ((b & 0xC0) != 0x80) ++count;
    }
    return count;
}

int utf8Length(uint8_t lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    // Bytes from 0xF8 up fall through the first test and are caught here as 1, so a caller
    // stepping by the result always moves forward.
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string valueAfterKey(const std::string& text, const std::string& key) {
    // The key is matched as plain text anywhere, so it should include its own separator. With
    // "a=1|b=2|" and "b=" the result is "2"; without the final bar it would be empty.
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::string();
    const size_t start = at + key.size();
    const size_t end = text.find('|', start);
    if (end == std::string::npos) return std::string();
    return text.substr(start, end - start);
}

std::string textBeforeBracket(const std::string& text) {
    const size_t at = text.find('[');
    return at == std::string::npos ? text : text.substr(0, at);
}

// The size loses its fraction in the conversion to int. The container is placed at the visible
// origin, which need not be (0, 0).
ui::UIContainer* createDimLayer(uint8_t opacity) {
    const sg2d::SGSize size = ui::getVisibleSize();
    ui::UIContainer* dim = ui::UIContainer::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!dim) {
        sg2d::SGLog("GameUtils: createDimLayer: no container");
        return nullptr;
    }
    dim->setColor(0, 0, 0);
    dim->setOpacity(opacity);
    dim->setPosition(ui::getVisibleOrigin());
    return dim;
}

namespace {

constexpr const char* kGlowFile = "uieffect/effect_000245/output/effect.xml";
constexpr const char* kGlowName = "000245";

bool attachGlow(sg2d::SGNode* node, int tag, float scale, float shift) {
    // The tag doubles as the mark that a glow is already there, so repeated calls do not stack
    // animations. A caller must pick a tag that no other child of the node uses.
    if (!node || node->getChildByTag(tag)) return false;
    ui::SimpleAnimat* glow = ui::SimpleAnimat::createFromFile(kGlowFile, kGlowName);
    if (!glow) {
        sg2d::SGLog("GameUtils: attachGlowEffect: no animation %s", kGlowFile);
        return false;
    }
    glow->setLoopForever(true);
    glow->play(true);
    // The position is worked out once, from the content size at this moment; a later resize does
    // not move the glow. A 100 x 60 node with shift -4 puts it at (46, 26).
    const sg2d::SGSize s = node->getContentSize();
    glow->setPosition(sg2d::SGPoint(s.width / 2 + shift, s.height / 2 + shift));
    glow->setScale(scale);
    node->addChild(glow, 0, tag);
    return true;
}

}  // namespace

bool attachGlowEffect(sg2d::SGNode* node, int tag) { return attachGlow(node, tag, 0.7f, 0); }

bool attachGlowEffectOffset(sg2d::SGNode* node, int tag) { return attachGlow(node, tag, 0.8f, -4); }

qv::UILayerRect* createLayerSpec(int kind, const std::string& path, uint16_t value, int load) {
    qv::UILayerRect* layer = new qv::UILayerRect(kind);
    layer->setCornerSize(value);
    layer->setPath(path);
    const qv::QVColor4F clear{0, 0, 0, 0};
    layer->setFillColor(clear);
    layer->setBorderColor(clear);
    // When the picture cannot be loaded the layer is still returned, with its path set and no
    // image. Ownership of the image is switched on only after one has been handed over.
    if (load == 1 && !path.empty()) {
        if (qv::IImage* image = qv::IImage::createFromFile(path)) {
            layer->setImage(path, image, value);
            layer->setOwnsImage(true);
        } else {
            sg2d::SGLog("GameUtils: createLayerSpec: no picture at %s", path.c_str());
        }
    }
    return layer;
}

qv::UICompoment* createMapIcon(int n) {
    if (n < 1) {
        return nullptr;
    }
    qv::UICompoment* icon = qv::UICompoment::create(32, 32);
    // Stays at zero unless the atlas call fills in the tile's size. The test below then keeps the
    // 32 x 32 size, so an icon whose tile is not found still takes up its place.
    float clip[2] = {0, 0};
    qv::UILayerRect* layer =
        ui::UEEditDecode::shared()->makeAtlasLayerRect("atlas_game/output/game1.xml", "ditu", n, 10, 8, clip);
    if (layer == nullptr || layer->getImage() == nullptr) {
        sg2d::SGLog("GameUtils: createMapIcon: no map icon %d in the game atlas", n);
    }
    icon->setBackground(layer);
    icon->setPosition(sg2d::SGPoint(0, 1));
    if (clip[0] > 0 && clip[1] > 0) {
        icon->setSize(unsigned(clip[0]), unsigned(clip[1]));
    }
    return icon;
}

namespace {

sg2d::SGSprite* spriteOf(const std::string& path, int imageMode) {
    if (path.empty()) {
        return nullptr;
    }
    return imageMode == 1 ? ui::UIResourcesManage::createSpriteFromFrameCache(path.c_str())
                          : ui::UIResourcesManage::createSprite(path.c_str());
}

// Applies one layer description to the button as its normal (or pressed)
// look; the layer is used up here either way.
void applyButtonLayer(ui::UIButtonControl* button, qv::UILayerRect* layer, bool pressed, int imageMode) {
    if (layer == nullptr) {
        return;
    }
    // Each branch must end the layer's ownership exactly once: style 1 hands the object itself to
    // the button, and the others delete it after taking what they need. The caller must not touch
    // the layer afterwards, nor pass one object as both the normal and the pressed layer.
    const int style = layer->getStyle();
    if (style == 0) {
        delete layer;
        return;
    }
    if (style == 10) {
        if (sg2d::SGSprite* s = spriteOf(layer->getPath(), imageMode)) {
            // A scale of -1 turns the picture upside down.
            s->setScaleY(-1);
            if (pressed) {
                button->setSelectedImage(s);
            } else {
                button->setNormalImage(s);
            }
        }
        delete layer;
        return;
    }
    if (style == 1) {
        if (pressed) {
            button->setPressedBackground(layer);
        } else {
            button->setBackground(layer);
        }
        return;
    }
    if (layer->getPath().empty()) {
        delete layer;
        return;
    }
    // The button receives a copy, and the original must live until its path and corner value have
    // been read. The file is opened under "ui_edit/", but the copy records the path without that
    // prefix. If the picture fails to load, the copy is still used as the background.
    qv::UILayerRect* copy = layer->clone();
    const std::string path = "ui_edit/" + layer->getPath();
    if (qv::IImage* image = qv::IImage::createFromFile(path)) {
        copy->setImage(layer->getPath(), image, layer->getCornerSize());
        copy->setOwnsImage(true);
    } else {
        sg2d::SGLog("GameUtils: createButton: no picture at %s", path.c_str());
    }
    delete layer;
    if (pressed) {
        button->setPressedBackground(copy);
    } else {
        button->setBackground(copy);
    }
}

void placeLabelPicture(ui::UIButtonControl* button, const std::string& name, bool pressed) {
    if (name.empty()) {
        return;
    }
    sg2d::SGSprite* s = ui::UIResourcesManage::createSpriteFromFrameCache(name.c_str());
    if (s == nullptr) {
        return;
    }
    if (pressed) {
        button->setSelectedTitleLabel(s);
    } else {
        button->setTitleLabel(s);
    }
    // The position is read only after the button has been given the sprite, so the shift is added
    // to any place the button chose. Moving the sprite earlier could lose the shift.
    const sg2d::SGPoint at = s->getPosition();
    s->setPosition(sg2d::SGPoint(at.x + 4, at.y + 4));
}

}  // namespace

ui::UIButtonControl* createButton(const sg2d::SGSize& size, qv::UILayerRect* normalLayer,
                                  qv::UILayerRect* pressedLayer, const std::string& normalImage,
                                  const std::string& pressedImage, const std::string& text, int imageMode) {
    ui::UIButtonControl* button = ui::UIButtonControl::create();
    // The component size is the whole-number one; the content keeps the fraction.
    button->setSize(unsigned(size.width > 0 ? size.width : 0), unsigned(size.height > 0 ? size.height : 0));
    // This has to follow setSize(), which is given whole numbers: a width of 80.5 goes in there as
    // 80 and here as 80.5.
    button->setContentSize(size);
    applyButtonLayer(button, normalLayer, false, imageMode);
    applyButtonLayer(button, pressedLayer, true, imageMode);
    // A text title wins: both label pictures are ignored when there is one.
    if (!text.empty()) {
        button->setTitle(text, sg2d::sgc3(255, 255, 255), 16, "song");
        return button;
    }
    placeLabelPicture(button, normalImage, false);
    placeLabelPicture(button, pressedImage, true);
    return button;
}

SkillFast* createSkillFromXml(qv::XMLNode* e, uint8_t stateFlag, uint8_t kind, int32_t skillId) {
    auto* skill = new SkillFast();
    skill->setStateFlag(stateFlag);
    skill->setKind(kind);
    skill->setId(skillId);
    // Without an element the entry still carries its state, kind and id, so the result is never
    // null.
    if (e == nullptr) {
        return skill;
    }
    // These narrow by dropping high bits, with no range check: 300 read through u8 becomes 44, and
    // the -1 of a non-numeric attribute becomes 255, or 65535 through u16.
    auto u16 = [e](const char* name) { return static_cast<uint16_t>(e->getAttributeInt(name)); };
    auto u8 = [e](const char* name) { return static_cast<uint8_t>(e->getAttributeInt(name)); };
    skill->setCosts(e->getAttributeInt("mp"), 0);
    const uint8_t params[4] = {u8("type"), u8("range"), 0, u8("lv")};
    skill->setCastParams(params);
    skill->setSize(float(e->getAttributeInt("w")), float(e->getAttributeInt("h")));
    skill->setExtraValue(0xFFFF);
    if (SkillShow* show = skill->getSkillShow()) {
        show->flag = 1;
        // The name attribute holds a character code.
        show->name = std::string(1, static_cast<char>(e->getAttributeInt("name")));
        show->iconId = u16("icon");
    }
    SkillDisplay& d = skill->getSkillDisplay();
    d.castTime = u16("cet");
    d.castSound = u16("cee0");
    d.castEffect = u16("cee1");
    d.holdTime = float(e->getAttributeInt("clt"));
    d.castSound2 = u16("cle0");
    d.castEffect2 = u16("cle1");
    d.cooldown = float(e->getAttributeInt("ct"));
    // The entry starts ready to use: the time left is zeroed both here in the display data and in
    // the base entry below, while the cooldown length from the element is kept.
    d.cooldownLeft = 0;
    d.skillFlag = 0;
    d.fireSound = u16("se0");
    d.fireEffect = u16("se1");
    d.projectileParam = u16("fe0");
    d.projectileId = u16("fe1");
    d.fireKind = u8("ctype");
    skill->setCooldownRemaining(0);
    skill->setCooldownTotal(0);
    return skill;
}

DamagedData* rollTutorialDamage(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
    // Equal bounds skip the roll, since the modulo would otherwise divide by zero. The work is
    // done in 64 bits because the span and the product with the percentage can both exceed 32.
    int64_t r = a;
    if (a != b) {
        const int64_t span = static_cast<int64_t>(b) - a;
        r = a + static_cast<int64_t>(std::abs(std::rand())) % span;
    }
    // With a roll of 150, percentage 12000, flat 10 and defence 50 this is 10 + 180 - 50 = 140.
    // The division by 10000 drops the fraction before the defence comes off. The clamps that
    // follow keep the result within the unsigned 32-bit field of the record.
    int64_t damage = static_cast<int64_t>(f) + static_cast<int64_t>(e) * r / 10000 - d;
    if (damage < 0) damage = 0;
    if (damage > std::numeric_limits<uint32_t>::max()) damage = std::numeric_limits<uint32_t>::max();
    DamagedData* record = new DamagedData();
    if (damage < 1) {
        record->kind = 2;
        record->value1 = 0;
        return record;
    }
    record->kind = 1;
    record->value1 = static_cast<uint32_t>(damage);
    // Rolled only for a hit, never for a miss. A critical value of 499 accepts rolls 0 to 499,
    // which is 500 of the 10000 values. The 140 above would become 210, and a result too large for
    // the field is held at its maximum.
    if (std::abs(std::rand()) % 10000 <= c) {
        record->value2 = 1;
        const double boosted = static_cast<double>(record->value1) * 1.5;
        const double most = static_cast<double>(std::numeric_limits<uint32_t>::max());
        record->value1 = static_cast<uint32_t>(boosted < most ? boosted : most);
    }
    return record;
}

void reportPlatformStep(int) {}

bool hasPushToken() { return false; }

}  // namespace quorvel
