// The vocabulary of the engine layer's 2D drawing: anchor codes 0-8 and the
// eight image transform codes with their editor names, the shared blend
// pairs and colours, and `qvTransform`, which turns the GL matrix so that an
// image drawn at (0, 0) appears transformed inside the box at the origin.
#pragma once

#include <string>

namespace qv {

class Graphics2D;

enum Anchor {
    TOP_LEFT = 0,
    TOP_HCENTER = 1,
    TOP_RIGHT = 2,
    VCENTER_LEFT = 3,
    CENTER = 4,
    VCENTER_RIGHT = 5,
    BOTTOM_LEFT = 6,
    BOTTOM_HCENTER = 7,
    BOTTOM_RIGHT = 8,
};

enum ImageTransform {
    TRANS_NONE = 0,
    TRANS_R_90 = 1,
    TRANS_R_180 = 2,
    TRANS_R_270 = 3,
    TRANS_MIRROR = 4,
    TRANS_MR_90 = 5,
    TRANS_MR_180 = 6,
    TRANS_MR_270 = 7,
};

struct QVBlendFunc {
    unsigned int src;
    unsigned int dst;
};

struct QVColor4F {
    float r, g, b, a;
};

extern const QVBlendFunc kBlendNone;
extern const QVBlendFunc kBlendPremultiplied;
extern const QVBlendFunc kBlendAdditive;
extern const QVBlendFunc kBlendNormal;

extern const QVColor4F kColorTransparent;
extern const QVColor4F kColorWhite;
extern const QVColor4F kColorLightGray;
extern const QVColor4F kColorGray;
extern const QVColor4F kColorDarkGray;
extern const QVColor4F kColorBlack;
extern const QVColor4F kColorRed;
extern const QVColor4F kColorPink;
extern const QVColor4F kColorOrange;
extern const QVColor4F kColorYellow;
extern const QVColor4F kColorGreen;
extern const QVColor4F kColorMagenta;
extern const QVColor4F kColorCyan;
extern const QVColor4F kColorBlue;

// "TOP_LEFT" ... "BOTTOM_RIGHT"; anything else 4.
int anchorFromName(const std::string& name);
// "L_T" ... "R_B"; anything else 0.
int anchorFromShortName(const std::string& name);
// "NONE" ... "MR_270"; anything else 0.
int transformFromName(const std::string& name);

// Multiplies the current GL matrix; the caller pushes and pops around it.
void qvTransform(Graphics2D* g, float width, float height, int transform);

}  // namespace qv
