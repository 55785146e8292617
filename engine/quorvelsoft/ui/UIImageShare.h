// A counted hold on a picture that layers own: a layer and the copies made
// of it share one picture, and the last of them to go deletes it, so no copy
// ever draws a picture another one freed.
//
//   UIImageShare* s = UIImageShare::adopt(image);   // count 1
//   s->acquire();                                   // a copy: count 2
//   s->releaseShare();  s->releaseShare();          // the picture is deleted
#pragma once

namespace qv {

class IImage;

class UIImageShare {
public:
    // Starts a share of one holder; null for a null image.
    static UIImageShare* adopt(IImage* image);

    IImage* getImage() const { return image; }
    int getHolders() const { return holders; }
    UIImageShare* acquire();
    // The last release deletes the picture and the share.
    void releaseShare();
    // Leaves without deleting the picture (its caller takes it over when it
    // was the last holder).
    void detach();

private:
    explicit UIImageShare(IImage* img) : image(img) {}
    ~UIImageShare() = default;

    IImage* image;
    int holders = 1;
};

}  // namespace qv
