/*
 * Holds the run tests' pictures as rows of 8-bit RGBA, top row first, and judges a screen against
 * its stored reference. A comparison reads the reference from disk, counts the pixels that differ,
 * and on failure writes the evidence and a sentence saying why. Masking overwrites pixels in
 * place, so it has to come before the picture is compared. The contact sheet shrinks many screens
 * into one labelled overview picture. Nothing is kept between calls; what persists is in the
 * files.
 */
#include "tests/run/PlayDriver.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/platform/SGImage.h"
#include "engine/platform/linux/SGPngWriter.h"

// The play driver's pictures: read, written, compared pixel by pixel with
// their references in every run test, so compiled optimised on their own.

namespace runtest {

namespace fs = std::filesystem;

// --- pictures ---------------------------------------------------------------

void Picture::mask(int x, int y, int w, int h) {
    // Both loops are clipped to the picture, so a box may hang over an edge: x = -4 with w = 20
    // paints columns 0 to 15.
    for (int row = std::max(0, y); row < std::min(height, y + h); ++row) {
        for (int col = std::max(0, x); col < std::min(width, x + w); ++col) {
            uint8_t* p = &rgba[(static_cast<size_t>(row) * width + col) * 4];
            p[0] = p[1] = p[2] = 128;
            p[3] = 255;
        }
    }
}

// False means the picture is unusable, though a failure in the second stage has already set its
// size and filled it with zeros.
bool readPicture(const std::string& path, Picture* out) {
    png_image image;
    // libpng's simplified reader expects a zeroed structure with its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Set between the two reads: it makes libpng convert any PNG to four bytes a pixel, and
    // PNG_IMAGE_SIZE below depends on it.
    image.format = PNG_FORMAT_RGBA;
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

bool writePicture(const std::string& path, const Picture& picture) {
    std::error_code ec;
    // The error code keeps a failed directory creation from throwing; the result comes from the
    // write alone.
    fs::create_directories(fs::path(path).parent_path(), ec);
    return sg2d::SGPngWriter::writeRGBA(path, picture.width, picture.height, picture.rgba.data());
}

ScreenCheck compareWithReference(const Picture& actual, const std::string& step, const std::string& referenceDir,
                                 const std::string& failureDir, double allowedShare) {
    ScreenCheck check;
    check.step = step;
    Picture reference;
    const std::string referencePath = referenceDir + "/" + step + ".png";
    const bool haveReference = readPicture(referencePath, &reference);
    Picture diff;
    diff.width = actual.width;
    diff.height = actual.height;
    diff.rgba.assign(actual.rgba.size(), 0);
    size_t differing = 0;
    const size_t pixels = static_cast<size_t>(actual.width) * static_cast<size_t>(actual.height);
    // Pixels are compared only at equal sizes, since one index must mean the same place in both
    // pictures.
    if (haveReference && reference.width == actual.width && reference.height == actual.height) {
        for (size_t i = 0; i < pixels; ++i) {
            int worst = 0;
            for (size_t c = 0; c < 3; ++c) {
                // The largest single colour difference decides, and alpha is ignored: (10, 20, 30)
                // against (12, 20, 25) gives 5.
                worst = std::max(worst, std::abs(int(actual.rgba[i * 4 + c]) - int(reference.rgba[i * 4 + c])));
            }
            uint8_t* d = &diff.rgba[i * 4];
            if (worst > ScreenTolerance::kChannelTolerance) {
                ++differing;
                d[0] = 255, d[1] = 0, d[2] = 255;  // what differs, bright on the dimmed reference
            } else {
                // A quarter of the reference's brightness, 200 becoming 50, leaves the screen
                // recognisable behind the marks.
                for (size_t c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(reference.rgba[i * 4 + c] / 4);
            }
            d[3] = 255;
        }
        check.differingShare = pixels > 0 ? double(differing) / double(pixels) : 0.0;
        // The limit is inclusive: with 0.003 allowed, 3 differing pixels in 1000 still pass.
        check.passed = check.differingShare <= allowedShare;
    }
    // A pass writes no pictures and leaves the paths and the reason unset.
    if (check.passed) return check;
    check.actualPath = failureDir + "/" + step + ".actual.png";
    writePicture(check.actualPath, actual);
    char share[64];
    std::snprintf(share, sizeof share, "%.4f", check.differingShare);
    if (!haveReference) {
        check.why = "step " + step + ": no reference " + referencePath + " (make screens writes it); actual " +
                    check.actualPath;
    } else if (reference.width != actual.width || reference.height != actual.height) {
        check.why = "step " + step + ": the reference is " + std::to_string(reference.width) + "x" +
                    std::to_string(reference.height) + ", the screen " + std::to_string(actual.width) + "x" +
                    std::to_string(actual.height) + "; actual " + check.actualPath;
    } else {
        // Only this branch has a filled difference picture, so only here is it written and its
        // path set.
        check.diffPath = failureDir + "/" + step + ".diff.png";
        writePicture(check.diffPath, diff);
        check.why = "step " + step + ": " + share + " of the pixels differ from " + referencePath + "; actual " +
                    check.actualPath + ", difference " + check.diffPath;
    }
    return check;
}

bool writeContactSheet(const std::vector<std::pair<std::string, Picture>>& screens, const std::string& path) {
    constexpr int kScale = 4;
    constexpr int kColumns = 4;
    constexpr int kLabel = 22;
    constexpr int kGap = 8;
    int cellW = 0, cellH = 0;
    for (const auto& s : screens) {
        // Division drops the remainder, so up to three pixels at a screen's right and bottom edges
        // are left out.
        cellW = std::max(cellW, s.second.width / kScale);
        cellH = std::max(cellH, s.second.height / kScale);
    }
    // Rounds up: 9 screens need (9 + 3) / 4 = 3 rows, and none need 0.
    const int rows = (static_cast<int>(screens.size()) + kColumns - 1) / kColumns;
    Picture sheet;
    sheet.width = kGap + kColumns * (cellW + kGap);
    sheet.height = kGap + rows * (cellH + kLabel + kGap);
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
    // The label blending below repeats this background (40, 40, 44); change both together.
    for (size_t i = 0; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 40, sheet.rgba[i + 1] = 40, sheet.rgba[i + 2] = 44, sheet.rgba[i + 3] = 255;
    // Drops whatever falls outside the sheet, so callers need not clip.
    auto put = [&](int x, int y, const uint8_t* px) {
        if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
        std::memcpy(&sheet.rgba[(static_cast<size_t>(y) * sheet.width + x) * 4], px, 4);
    };
    for (size_t n = 0; n < screens.size(); ++n) {
        const Picture& p = screens[n].second;
        // Cells fill row by row: with cellW 240, screen 5 goes to column 1, row 1, and x0 is 8 +
        // 248 = 256.
        const int x0 = kGap + static_cast<int>(n % kColumns) * (cellW + kGap);
        const int y0 = kGap + static_cast<int>(n / kColumns) * (cellH + kLabel + kGap);
        // Each small pixel is the mean of its square, so thin text stays visible.
        for (int y = 0; y < p.height / kScale; ++y) {
            for (int x = 0; x < p.width / kScale; ++x) {
                int sum[3] = {0, 0, 0};
                for (int dy = 0; dy < kScale; ++dy) {
                    for (int dx = 0; dx < kScale; ++dx) {
                        const uint8_t* s = &p.rgba[((static_cast<size_t>(y) * kScale + dy) * p.width + x * kScale + dx) * 4];
                        for (int c = 0; c < 3; ++c) sum[c] += s[c];
                    }
                }
                const uint8_t px[4] = {uint8_t(sum[0] / (kScale * kScale)), uint8_t(sum[1] / (kScale * kScale)),
                                       uint8_t(sum[2] / (kScale * kScale)), 255};
                put(x0 + x, y0 + y, px);
            }
        }
        sg2d::SGImage* label = new sg2d::SGImage();
        if (label->initWithString(screens[n].first.c_str(), cellW, kLabel - 4, sg2d::SGImage::kAlignLeft, "Arial", 14, 0,
                                  0xffffff, 0)) {
            // The label's pixels are three or four bytes wide; without alpha each counts as
            // opaque.
            const int bytes = label->hasAlpha() ? 4 : 3;
            for (int y = 0; y < label->getHeight(); ++y) {
                for (int x = 0; x < label->getWidth(); ++x) {
                    const uint8_t* s = label->getData() + (static_cast<size_t>(y) * label->getWidth() + x) * bytes;
                    const int a = bytes == 4 ? s[3] : 255;
                    if (a == 0) continue;
                    // Blends white over the background by alpha: at 128 the first channel is 40 +
                    // 215 * 128 / 255 = 147.
                    const uint8_t px[4] = {uint8_t(40 + (255 - 40) * a / 255), uint8_t(40 + (255 - 40) * a / 255),
                                           uint8_t(44 + (255 - 44) * a / 255), 255};
                    put(x0 + x, y0 + cellH + 3 + y, px);
                }
            }
        }
        // Outside the condition, so the reference from new is given up even when the text could
        // not be drawn.
        label->release();
    }
    return writePicture(path, sheet);
}

}  // namespace runtest
