// The native-font renderer of this platform: FreeType faces found through
// fontconfig. A name no installed font bears gives the plain (or bold)
// system sans-serif font; characters that font lacks are drawn with an
// installed font that has them (so CJK text renders where a CJK font is
// installed). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/native_font/SGNativeFont.h"

namespace sg2d {

class SGNativeFontIos : public SGNativeFont {
public:
    // A renderer without a font (autoreleased).
    static SGNativeFontIos* create();

    SGNativeFontIos();
    ~SGNativeFontIos() override;

    void initFont(const std::string& fontName, int size, bool bold) override;
    SGGlyph* renderGlyph(unsigned short code, SGGlyph* reuse) override;
    float getLeading() override;

private:
    // The face (FT_Face) that holds the character, null when none does.
    void* faceFor(unsigned short code);
    void* loadFace(const std::string& file);

    struct FaceTable;
    std::unique_ptr<FaceTable> m_faces;
    void* m_font;  // the primary FT_Face, owned by the face table
    int m_size;
    bool m_bold;
    int m_ascender;
    int m_leading;
};

}  // namespace sg2d
