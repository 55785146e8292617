// A drawing context made for one IImage (IImage::createGraphics); it draws
// exactly like Graphics2D and is owned by the caller.
#pragma once

#include "engine/quorvelsoft/graphics/Graphics2D.h"

namespace qv {

class IImage;

class BufferedGraphis2D : public Graphics2D {
public:
    explicit BufferedGraphis2D(IImage* image);
    ~BufferedGraphis2D() override;

    IImage* getTargetImage() const { return target; }

private:
    int reserved0 = 0;
    int reserved1 = 0;
    IImage* target;
};

}  // namespace qv
