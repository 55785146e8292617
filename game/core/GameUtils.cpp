#include "game/core/GameUtils.h"

#include <cstdlib>
#include <limits>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/DamagedData.h"

namespace quorvel {

namespace {

constexpr int kUtilTable = 1;
constexpr int32_t kUnitSize[4] = {1, 60, 3600, 86400};
constexpr int kUnitText[4] = {63, 161, 75, 76};
constexpr int32_t kUnitLimit[4] = {60, 3600, 86400, 2592000};

std::string unitText(int unit) { return UITextLookup::get(kUtilTable, kUnitText[unit]); }

void addPiece(std::string& out, bool& first, int32_t number, int unit) {
    if (first) {
        out = qv::formatPlaceholders("{0%d}{1%s}", number, unitText(unit));
        first = false;
    } else {
        out = qv::formatPlaceholders("{0%s}{1%d}{2%s}", out, number, unitText(unit));
    }
}

}  // namespace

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
        sg2d::SGLog("formatDuration: no unit %d", static_cast<int>(u));
        return std::string();
    }
    std::string out;
    bool first = true;
    if (s <= kUnitLimit[u]) {
        const int32_t n = s / kUnitSize[u] + (s % kUnitSize[u] != 0 ? 1 : 0);
        addPiece(out, first, n, u);
        return out;
    }
    int32_t v = s;
    if (v >= 86400) {
        const int32_t days = v / 86400 + ((u == 3 && s % 86400 != 0) ? 1 : 0);
        addPiece(out, first, days, 3);
        if (u == 3) return out;
        v -= days * 86400;
    }
    if (v >= 3600 || u == 2) {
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
        const uint32_t tens = n / 10000 + (n % 10000 > 4999 ? 1 : 0);
        return qv::formatPlaceholders("{0%u}{1%s}", tens, UITextLookup::get(kUtilTable, 215));
    }
    return std::to_string(n);
}

size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (unsigned char b : text) {
        if (b == 0) break;
        if ((b & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string valueAfterKey(const std::string& text, const std::string& key) {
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

ui::UIContainer* createDimLayer(uint8_t opacity) {
    const sg2d::SGSize size = ui::getVisibleSize();
    ui::UIContainer* dim = ui::UIContainer::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!dim) {
        sg2d::SGLog("createDimLayer: no container");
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
    if (!node || node->getChildByTag(tag)) return false;
    ui::SimpleAnimat* glow = ui::SimpleAnimat::createFromFile(kGlowFile, kGlowName);
    if (!glow) {
        sg2d::SGLog("attachGlowEffect: no animation %s", kGlowFile);
        return false;
    }
    glow->setLoopForever(true);
    glow->play(true);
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
    if (load == 1 && !path.empty()) {
        if (qv::IImage* image = qv::IImage::createFromFile(path)) {
            layer->setImage(path, image, value);
            layer->setOwnsImage(true);
        } else {
            sg2d::SGLog("createLayerSpec: no picture at %s", path.c_str());
        }
    }
    return layer;
}

DamagedData* rollTutorialDamage(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
    int64_t r = a;
    if (a != b) {
        const int64_t span = static_cast<int64_t>(b) - a;
        r = a + static_cast<int64_t>(std::abs(std::rand())) % span;
    }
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
