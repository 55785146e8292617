// The style of one character of rich text: colour (red, green, blue, alpha
// in 0..1), font size, font face, an inline picture (shown instead of the
// character when set), a spare value and a link value handed to whoever
// handles a tap on the character.
//
// An attribute "overlays" another through merge: zero alpha, zero size and
// empty strings mean "keep what is below".
//
//   float red[4] = {1, 0, 0, 1}, size = 16;
//   qv::TextAttribute a(red, &size, "song", "", "", "");
#pragma once

#include <string>

namespace qv {

class TextAttribute {
public:
    // Colour (1, 1, 1, 1), size 12, empty strings: the style of characters
    // added without one.
    static TextAttribute defaultAttribute();

    // Colour (0, 0, 0, 0), size 0, empty strings: sets nothing.
    TextAttribute();
    // A null colour or size reads as zeros.
    TextAttribute(const float* colour, const float* size, const std::string& face,
                  const std::string& img, const std::string& value, const std::string& link);
    // A copy of base with overlay merged in mode 1.
    TextAttribute(const TextAttribute& base, const TextAttribute& overlay);
    TextAttribute(const TextAttribute&) = default;
    TextAttribute& operator=(const TextAttribute&) = default;

    // Alpha or size not 0, or any string not empty.
    bool isSet() const;
    // Takes other's colour when its alpha is not 0, its size when not 0, its
    // face, img and value when not empty; its link replaces this one (mode
    // 1, when not empty) or is appended to it (any other mode).
    void merge(const TextAttribute& other, int mode);

    bool operator==(const TextAttribute& o) const;

    float colour[4];
    float size;
    std::string face;
    std::string img;
    std::string value;
    std::string link;
};

}  // namespace qv
