#include "engine/quorvelsoft/ui/UIImageShare.h"

#include "engine/quorvelsoft/graphics/IImage.h"

namespace qv {

UIImageShare* UIImageShare::adopt(IImage* image) { return image ? new UIImageShare(image) : nullptr; }

UIImageShare* UIImageShare::acquire() {
    ++holders;
    return this;
}

void UIImageShare::releaseShare() {
    if (--holders > 0) return;
    delete image;
    delete this;
}

void UIImageShare::detach() {
    if (--holders > 0) return;
    delete this;
}

}  // namespace qv
