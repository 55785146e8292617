// A single picture behind the drawing context: a QVTexture2D, owned or not.
//
//   qv::IImage* img = qv::IImage::createFromFile("res://ui/panel.png");
//   if (img) { g.setImage(img->getTexture()); g.drawImage(0, 0, 100, 50); delete img; }
#pragma once

#include <string>

namespace qv {

class QVTexture2D;
class BufferedGraphis2D;

class IImage {
public:
    IImage(QVTexture2D* texture, bool owned);
    virtual ~IImage();
    IImage(const IImage&) = delete;
    IImage& operator=(const IImage&) = delete;

    // Wraps a texture without owning it; null for a null texture.
    static IImage* createWithTexture(QVTexture2D* texture);
    // A texture of its own from a picture file; null when it cannot be read.
    static IImage* createFromFile(const std::string& path);

    virtual void* getNativeHandle() { return nullptr; }
    // A new context made for this image, owned by the caller.
    virtual BufferedGraphis2D* createGraphics();
    virtual void unload();
    virtual void restore();

    QVTexture2D* getTexture() const { return texture; }
    bool isOwned() const { return owned; }

    static int getLiveCount();

private:
    QVTexture2D* texture;
    bool owned;
};

}  // namespace qv
