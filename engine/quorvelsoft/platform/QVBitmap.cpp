#include "engine/quorvelsoft/platform/QVBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGImage.h"

bool QVBitmap::loadFromFile(const std::string& path, QVBitmap& out) {
    out = QVBitmap();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        sg2d::SGLog("QVBitmap: cannot read %s", path.c_str());
        return false;
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    size_t n;
    const size_t maxBytes = 64u * 1024 * 1024;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0 && bytes.size() <= maxBytes)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    if (bytes.empty() || bytes.size() > maxBytes) {
        sg2d::SGLog("QVBitmap: %s is empty or too large", path.c_str());
        return false;
    }
    sg2d::SGImage* image = new sg2d::SGImage();
    bool ok = image->initWithImageData(bytes.data(), static_cast<int>(bytes.size())) && image->getData() != nullptr &&
              image->getWidth() > 0 && image->getHeight() > 0;
    if (ok) {
        out.width = image->getWidth();
        out.height = image->getHeight();
        const unsigned char* p = image->getData();
        out.rgba.assign(p, p + static_cast<size_t>(out.width) * out.height * 4);
    } else {
        sg2d::SGLog("QVBitmap: %s is not a picture", path.c_str());
    }
    image->release();
    return ok;
}

QVBitmap QVBitmap::scaled(int w, int h) const {
    QVBitmap out;
    if (empty()) return out;
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    const double sx = static_cast<double>(width) / w;
    const double sy = static_cast<double>(height) / h;
    for (int y = 0; y < h; ++y) {
        double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, static_cast<double>(height - 1));
        int y0 = static_cast<int>(fy);
        int y1 = std::min(y0 + 1, height - 1);
        double ty = fy - y0;
        for (int x = 0; x < w; ++x) {
            double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, static_cast<double>(width - 1));
            int x0 = static_cast<int>(fx);
            int x1 = std::min(x0 + 1, width - 1);
            double tx = fx - x0;
            for (int c = 0; c < 4; ++c) {
                auto px = [&](int xx, int yy) { return rgba[(static_cast<size_t>(yy) * width + xx) * 4 + c]; };
                double top = px(x0, y0) * (1 - tx) + px(x1, y0) * tx;
                double bottom = px(x0, y1) * (1 - tx) + px(x1, y1) * tx;
                out.rgba[(static_cast<size_t>(y) * w + x) * 4 + c] =
                    static_cast<uint8_t>(std::lround(top * (1 - ty) + bottom * ty));
            }
        }
    }
    return out;
}

QVBitmap QVBitmap::rotated(int quarterTurns) const {
    int q = ((quarterTurns % 4) + 4) % 4;
    if (q == 0 || empty()) return *this;
    QVBitmap out;
    out.width = (q == 2) ? width : height;
    out.height = (q == 2) ? height : width;
    out.rgba.resize(rgba.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int nx, ny;
            if (q == 1) {  // clockwise
                nx = height - 1 - y;
                ny = x;
            } else if (q == 2) {
                nx = width - 1 - x;
                ny = height - 1 - y;
            } else {
                nx = y;
                ny = width - 1 - x;
            }
            const uint8_t* s = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            uint8_t* d = &out.rgba[(static_cast<size_t>(ny) * out.width + nx) * 4];
            std::copy(s, s + 4, d);
        }
    }
    return out;
}

QVBitmap QVBitmap::cropped(int x, int y, int w, int h) const {
    QVBitmap out;
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    if (empty() || x1 <= x0 || y1 <= y0) return out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int row = 0; row < out.height; ++row) {
        const uint8_t* s = &rgba[(static_cast<size_t>(y0 + row) * width + x0) * 4];
        std::copy(s, s + static_cast<size_t>(out.width) * 4, &out.rgba[static_cast<size_t>(row) * out.width * 4]);
    }
    return out;
}
