#include "engine/quorvelsoft/ui/TextAttribute.h"

namespace qv {

TextAttribute TextAttribute::defaultAttribute() {
    const float white[4] = {1, 1, 1, 1};
    const float size = 12;
    return TextAttribute(white, &size, std::string(), std::string(), std::string(), std::string());
}

TextAttribute::TextAttribute() : colour{0, 0, 0, 0}, size(0) {}

TextAttribute::TextAttribute(const float* c, const float* s, const std::string& f,
                             const std::string& i, const std::string& v, const std::string& l)
    : colour{0, 0, 0, 0}, size(s ? *s : 0.0f), face(f), img(i), value(v), link(l) {
    if (c) {
        for (int k = 0; k < 4; ++k) colour[k] = c[k];
    }
}

TextAttribute::TextAttribute(const TextAttribute& base, const TextAttribute& overlay)
    : TextAttribute(base) {
    merge(overlay, 1);
}

bool TextAttribute::isSet() const {
    return colour[3] != 0 || size != 0 || !face.empty() || !img.empty() || !value.empty() ||
           !link.empty();
}

void TextAttribute::merge(const TextAttribute& other, int mode) {
    if (other.colour[3] != 0) {
        for (int k = 0; k < 4; ++k) colour[k] = other.colour[k];
    }
    if (other.size != 0) size = other.size;
    if (!other.face.empty()) face = other.face;
    if (!other.img.empty()) img = other.img;
    if (!other.value.empty()) value = other.value;
    if (mode == 1) {
        if (!other.link.empty()) link = other.link;
    } else {
        link += other.link;
    }
}

bool TextAttribute::operator==(const TextAttribute& o) const {
    for (int k = 0; k < 4; ++k) {
        if (colour[k] != o.colour[k]) return false;
    }
    return size == o.size && face == o.face && img == o.img && value == o.value && link == o.link;
}

}  // namespace qv
