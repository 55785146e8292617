/*
 * Turns editor names into anchor and transform codes, and turns those transform codes into matrix
 * changes. Each lookup scans a table whose position is the code it returns, so tables and enums
 * must keep the same order. A transform multiplies the current matrix, so drawing at the origin
 * afterwards lands in a box that also starts at the origin.
 */
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"

#include <GLES2/gl2.h>

#include "engine/math/kmGLMatrixStack.h"

namespace qv {

const QVBlendFunc kBlendNone{0, 0};
// Source colours already carry their alpha here, so they are added unscaled; the normal pair below
// scales them by alpha while blending.
const QVBlendFunc kBlendPremultiplied{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
const QVBlendFunc kBlendAdditive{GL_SRC_ALPHA, GL_ONE};
const QVBlendFunc kBlendNormal{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};

const QVColor4F kColorTransparent{0, 0, 0, 0};
const QVColor4F kColorWhite{1, 1, 1, 1};
const QVColor4F kColorLightGray{0.75f, 0.75f, 0.75f, 1};
const QVColor4F kColorGray{0.5f, 0.5f, 0.5f, 1};
const QVColor4F kColorDarkGray{0.25f, 0.25f, 0.25f, 1};
const QVColor4F kColorBlack{0, 0, 0, 1};
const QVColor4F kColorRed{1, 0, 0, 1};
const QVColor4F kColorPink{1, 0.68f, 0.68f, 1};
const QVColor4F kColorOrange{1, 0.78f, 0, 1};
const QVColor4F kColorYellow{1, 1, 0, 1};
const QVColor4F kColorGreen{0, 1, 0, 1};
const QVColor4F kColorMagenta{1, 0, 1, 1};
const QVColor4F kColorCyan{0, 1, 1, 1};
const QVColor4F kColorBlue{0, 0, 1, 1};

namespace {

const char* const kLongNames[9] = {"TOP_LEFT",     "TOP_HCENTER",   "TOP_RIGHT",
                                   "VCENTER_LEFT", "CENTER",        "VCENTER_RIGHT",
                                   "BOTTOM_LEFT",  "BOTTOM_HCENTER", "BOTTOM_RIGHT"};
// Horizontal letter first, then vertical; codes run row by row, so "R_C" is at index 5, the third
// column of the middle row.
const char* const kShortNames[9] = {"L_T", "C_T", "R_T", "L_C", "C_C", "R_C", "L_B", "C_B", "R_B"};
const char* const kTransformNames[8] = {"NONE",   "R_90",  "R_180",  "R_270",
                                        "MIRROR", "MR_90", "MR_180", "MR_270"};

int find(const char* const* table, int n, const std::string& name, int fallback) {
    for (int i = 0; i < n; ++i)
        if (name == table[i]) return i;
    return fallback;
}

}  // namespace

int anchorFromName(const std::string& name) { return find(kLongNames, 9, name, 4); }

int anchorFromShortName(const std::string& name) { return find(kShortNames, 9, name, 0); }

int transformFromName(const std::string& name) { return find(kTransformNames, 8, name, 0); }

// Width and height are those of the untransformed image. Each call multiplies on the right, so the
// last one written acts on a point first.
void qvTransform(Graphics2D* /*g*/, float width, float height, int transform) {
    switch (transform) {
        case TRANS_R_90:
            // A point (x, y) goes to (height - y, x). A 40 by 20 image fills a box 20 wide and 40
            // high; without the shift it would lie at negative x.
            kmGLTranslatef(height, 0, 0);
            kmGLRotatef(90, 0, 0, 1);
            break;
        case TRANS_R_180:
            kmGLTranslatef(width, height, 0);
            kmGLRotatef(180, 0, 0, 1);
            break;
        case TRANS_R_270:
            kmGLTranslatef(0, width, 0);
            kmGLRotatef(270, 0, 0, 1);
            break;
        case TRANS_MIRROR:
            kmGLTranslatef(width, 0, 0);
            kmGLScalef(-1, 1, 1);
            break;
        case TRANS_MR_90:
            // The flip and the turn together swap x and y, which keeps the image in the positive
            // quadrant with no shift.
            kmGLRotatef(90, 0, 0, 1);
            kmGLScalef(1, -1, 1);
            break;
        case TRANS_MR_180:
            // The net effect is (x, height - y), an upside-down image.
            kmGLTranslatef(width, height, 0);
            kmGLRotatef(180, 0, 0, 1);
            kmGLTranslatef(width, 0, 0);
            kmGLScalef(-1, 1, 1);
            break;
        case TRANS_MR_270:
            // The shift comes last so that it acts before the flip and the turn, giving (height -
            // y, width - x).
            kmGLRotatef(270, 0, 0, 1);
            kmGLScalef(1, -1, 1);
            kmGLTranslatef(-width, -height, 0);
            break;
        default:
            break;
    }
}

}  // namespace qv
