// Something that fills a texture on load and on every reload (a text line
// that renders itself, the new-player guide).
#pragma once

namespace qv {

class QVTexture2D;

class QVTexture2DListener {
public:
    virtual ~QVTexture2DListener() = default;
    // Fills the texture (normally through initWithImage) and answers whether
    // it did.
    virtual bool onTextureLoad(QVTexture2D* texture) = 0;
};

}  // namespace qv
