/*
 * Turns a loaded sprite set into a checked definition that can be drawn and measured by animation
 * and step. The constructor fills a part group and a collision group, then builds per-animation
 * tables whose rows all have one entry per step. Missing values get defaults and bad indices are
 * dropped or set to -1, with the repairs counted for a single log line. The queries depend on that
 * work: a step leads through animateFrames to a frame of the part group, which render draws and
 * unionFrame measures.
 */
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/graphics/CAnimates.h"
#include "engine/quorvelsoft/graphics/CCD.h"
#include "engine/quorvelsoft/graphics/CCollides.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/ITiles.h"

namespace qv {

namespace {

// Coordinates beyond this are no editor's; keeping them inside it keeps the
// groups' integer bounds arithmetic defined.
constexpr float kCoordLimit = 16777216.0f;

float coord(float v) {
    // Needed before the clamp, which would let NaN through to the integer cast in coordInt, where
    // the result is undefined. Infinity also becomes 0, not the limit.
    if (!std::isfinite(v)) return 0.0f;
    return std::clamp(v, -kCoordLimit, kCoordLimit);
}

int coordInt(float v) { return static_cast<int>(coord(v)); }

// Reads one entry of a list that may be shorter than its siblings, returning the fallback past its
// end.
template <class T>
T at(const std::vector<T>& list, size_t i, T fallback) {
    return i < list.size() ? list[i] : fallback;
}

// Null stands for a missing row, which cdFrame and the alpha step below treat like a row that is
// too short.
template <class T>
const std::vector<T>* row(const std::vector<std::vector<T>>& lists, size_t a) {
    return a < lists.size() ? &lists[a] : nullptr;
}

int count(size_t n) { return static_cast<int>(std::min<size_t>(n, INT_MAX)); }

// A collision frame of a step: -1 (none) when it does not exist.
int cdFrame(const std::vector<int32_t>* steps, size_t s, int frames, int& fixes) {
    if (!steps || s >= steps->size()) {
        ++fixes;
        return -1;
    }
    const int v = (*steps)[s];
    if (v >= 0 && v < frames) return v;
    // A stored -1 is a valid "none" and not a repair. With 5 frames, 7 becomes -1 and is counted,
    // and so is each step that the row does not reach.
    if (v != -1) ++fixes;
    return -1;
}

}  // namespace

// The definition owns the two groups it creates here and deletes them in its destructor. tiles may
// be null, in which case part indices are still checked but clip numbers are not.
CSpriteMeta::CSpriteMeta(const SpriteSet& set, ITiles* tiles) {
    int fixes = 0;

    const int partCount = count(set.partTile.size());
    parts = new CAnimates(partCount, tiles);
    const size_t np = static_cast<size_t>(partCount);
    // The length of partTile decides the number of parts. Each shorter companion list counts as
    // one repair however many entries it lacks; surplus entries are ignored without being counted.
    for (size_t n : {set.partX.size(), set.partY.size(), set.partTrans.size(), set.partAlpha.size(),
                     set.partRotate.size(), set.partScaleX.size(), set.partScaleY.size()})
        if (n < np) ++fixes;
    for (size_t i = 0; i < np; ++i)
        parts->setPart(static_cast<int>(i), coord(at(set.partX, i, 0.0f)), coord(at(set.partY, i, 0.0f)),
                       set.partTile[i], at<int8_t>(set.partTrans, i, 0), at(set.partAlpha, i, 1.0f),
                       at(set.partRotate, i, 0.0f), at(set.partScaleX, i, 1.0f), at(set.partScaleY, i, 1.0f));
    parts->setComplex(set.complexMode);

    // A frame only keeps the parts that exist and whose clip the tile group
    // has: the part group indexes both without checking.
    const unsigned int clipCount = tiles ? tiles->getCount() : 0;
    std::vector<std::vector<int>> frames;
    frames.reserve(set.frames.size());
    for (const auto& list : set.frames) {
        std::vector<int> kept;
        kept.reserve(list.size());
        for (int p : list) {
            // partOk guards the partTile lookups in the next condition, so it has to be settled
            // first.
            const bool partOk = p >= 0 && p < partCount;
            const bool clipOk = partOk && (!tiles || (set.partTile[static_cast<size_t>(p)] >= 0 &&
                                                      static_cast<unsigned int>(set.partTile[static_cast<size_t>(p)]) <
                                                          clipCount));
            if (clipOk)
                kept.push_back(p);
            else
                ++fixes;
        }
        // The frame is stored even when no part is left, because animations refer to frames by
        // position. With 3 parts, the list 0, 9, 2 becomes 0, 2 and keeps its frame number.
        frames.push_back(std::move(kept));
    }
    parts->setFrames(frames);

    const int boxCount = count(set.cdMask.size());
    collides = new CCollides(boxCount);
    const size_t nb = static_cast<size_t>(boxCount);
    for (size_t n : {set.cdX1.size(), set.cdY1.size(), set.cdWidth.size(), set.cdHeight.size()})
        if (n < nb) ++fixes;
    // cdMask sets the number of boxes as partTile does for parts; a missing coordinate or size
    // becomes 0.
    for (size_t i = 0; i < nb; ++i)
        collides->setRect(static_cast<int>(i), set.cdMask[i], coordInt(at(set.cdX1, i, 0.0f)),
                          coordInt(at(set.cdY1, i, 0.0f)), coordInt(at(set.cdWidth, i, 0.0f)),
                          coordInt(at(set.cdHeight, i, 0.0f)));
    std::vector<std::vector<int>> cdFrames;
    cdFrames.reserve(set.cdFrames.size());
    for (const auto& list : set.cdFrames) {
        std::vector<int> kept;
        kept.reserve(list.size());
        for (int b : list) {
            if (b >= 0 && b < boxCount)
                kept.push_back(b);
            else
                ++fixes;
        }
        cdFrames.push_back(std::move(kept));
    }
    collides->setFrames(cdFrames);

    // Never more animations than step lists, whatever the count says.
    animateCount = std::max(0, set.animateCount);
    // A count of 5 with 3 step lists is cut to 3. A count of 2 with 3 lists stays, and the third
    // list is left out.
    if (static_cast<size_t>(animateCount) > set.animateFrames.size()) {
        ++fixes;
        animateCount = count(set.animateFrames.size());
    }
    const size_t na = static_cast<size_t>(animateCount);
    if (set.animateNames.size() < na) ++fixes;
    const int frameTotal = parts->getFrameCount();
    const int cdTotal = collides->getFrameCount();
    frameCounts.resize(na);
    animateNames.resize(na);
    animateFrames.resize(na);
    animateCdMap.resize(na);
    animateCdAtk.resize(na);
    animateCdDef.resize(na);
    animateCdExt.resize(na);
    animateAlpha.resize(na);
    for (size_t a = 0; a < na; ++a) {
        animateNames[a] = at(set.animateNames, a, std::string());
        const std::vector<int32_t>& steps = set.animateFrames[a];
        const size_t ns = static_cast<size_t>(count(steps.size()));
        frameCounts[a] = static_cast<int>(ns);
        const auto* map = row(set.animateCdMap, a);
        const auto* atk = row(set.animateCdAtk, a);
        const auto* def = row(set.animateCdDef, a);
        const auto* ext = row(set.animateCdExt, a);
        const auto* alpha = row(set.animateAlpha, a);
        animateFrames[a].resize(ns);
        animateCdMap[a].resize(ns);
        animateCdAtk[a].resize(ns);
        animateCdDef[a].resize(ns);
        animateCdExt[a].resize(ns);
        animateAlpha[a].resize(ns);
        for (size_t s = 0; s < ns; ++s) {
            const int f = steps[s];
            if (f >= 0 && f < frameTotal) {
                animateFrames[a][s] = f;
            } else {
                // A bad step is kept as -1 rather than removed, so the animation keeps its length
                // and the later steps still line up with their collision and alpha entries. render
                // draws nothing for it.
                animateFrames[a][s] = -1;
                ++fixes;
            }
            animateCdMap[a][s] = cdFrame(map, s, cdTotal, fixes);
            animateCdAtk[a][s] = cdFrame(atk, s, cdTotal, fixes);
            animateCdDef[a][s] = cdFrame(def, s, cdTotal, fixes);
            animateCdExt[a][s] = cdFrame(ext, s, cdTotal, fixes);
            if (alpha && s < alpha->size()) {
                animateAlpha[a][s] = (*alpha)[s];
            } else {
                // A step without an alpha entry is drawn at full opacity.
                animateAlpha[a][s] = 1.0f;
                ++fixes;
            }
        }
    }

    if (fixes > 0)
        sg2d::SGLog("CSpriteMeta %s: %d counts or indices of the sprite set disagree; dropped or cleared",
                    set.name.c_str(), fixes);
}

CSpriteMeta::~CSpriteMeta() {
    delete parts;
    delete collides;
}

// Guards the table lookups of render and getFrameBounds. True only means that the step exists; its
// frame may still be -1, which those callers deal with themselves.
bool CSpriteMeta::hasStep(int a, int s) const {
    if (a < 0 || a >= animateCount || s < 0) return false;
    const size_t i = static_cast<size_t>(a), j = static_cast<size_t>(s);
    if (i >= frameCounts.size() || i >= animateFrames.size() || i >= animateAlpha.size()) return false;
    return s < frameCounts[i] && j < animateFrames[i].size() && j < animateAlpha[i].size();
}

// Only widens the box in out, so the caller must first set it to inverted limits. Parts at 0, 0
// and 5, -5, each 10 by 10, give x from 0 to 15 and y from -5 to 10. A frame number of -1 returns
// false and leaves out alone; a frame without parts returns true, also without a change.
bool CSpriteMeta::unionFrame(int f, CCD& out) const {
    if (!parts || f < 0 || f >= parts->getFrameCount()) return false;
    const int n = parts->getFrameSize(f);
    for (int i = 0; i < n; ++i) {
        const float x = parts->getPartX(f, i), y = parts->getPartY(f, i);
        out.x1 = std::min(out.x1, x);
        out.y1 = std::min(out.y1, y);
        out.x2 = std::max(out.x2, x + parts->getPartWidth(f, i));
        out.y2 = std::max(out.y2, y + parts->getPartHeight(f, i));
    }
    return true;
}

void CSpriteMeta::getBounds(CCD& out) const {
    if (parts) parts->getBounds(out);
}

bool CSpriteMeta::getFrameBounds(int a, int s, CCD& out) const {
    if (!hasStep(a, s)) return false;
    // Worked out on a copy, so out keeps its values when the step has no valid frame. On success
    // only the four edges are written back. For a frame without parts these are still the inverted
    // start values.
    CCD u = out;
    u.x1 = u.y1 = kBoundsStart;
    u.x2 = u.y2 = -kBoundsStart;
    if (!unionFrame(animateFrames[static_cast<size_t>(a)][static_cast<size_t>(s)], u)) return false;
    out.x1 = u.x1;
    out.y1 = u.y1;
    out.x2 = u.x2;
    out.y2 = u.y2;
    return true;
}

bool CSpriteMeta::getAnimateBounds(int a, CCD& out) const {
    if (a < 0 || a >= animateCount || static_cast<size_t>(a) >= animateFrames.size()) return false;
    CCD u = out;
    u.x1 = u.y1 = kBoundsStart;
    u.x2 = u.y2 = -kBoundsStart;
    const std::vector<int>& steps = animateFrames[static_cast<size_t>(a)];
    // The result of unionFrame is ignored on purpose: a step of -1 adds nothing and the others
    // still count. If no step adds a part, the method still returns true with the inverted start
    // values.
    for (size_t s = steps.size(); s-- > 0;) unionFrame(steps[s], u);
    out.x1 = u.x1;
    out.y1 = u.y1;
    out.x2 = u.x2;
    out.y2 = u.y2;
    return true;
}

int CSpriteMeta::getFrameCount(int a) const {
    // CCellSprite relies on this 0 for an unknown animation: its wrap then settles on step 0.
    if (a < 0 || a >= animateCount || static_cast<size_t>(a) >= frameCounts.size()) return 0;
    return frameCounts[static_cast<size_t>(a)];
}

int CSpriteMeta::findAnimate(const std::string& name) const {
    const int n = std::min(animateCount, count(animateNames.size()));
    // Searched from the end, so of two animations with the same name the later one is found: 4
    // rather than 1.
    for (int a = n - 1; a >= 0; --a)
        if (animateNames[static_cast<size_t>(a)] == name) return a;
    return -1;
}

void CSpriteMeta::render(Graphics2D* g, int a, int s) const {
    if (!g || !parts || !hasStep(a, s)) return;
    const int f = animateFrames[static_cast<size_t>(a)][static_cast<size_t>(s)];
    // Tested before the alpha is changed, so this early return leaves nothing to restore.
    if (f < 0 || f >= parts->getFrameCount()) return;
    // The step's alpha is applied on top of what the caller has set: a node at 0.5 showing a step
    // at 0.5 draws at 0.25. The value returned here is put back after the parts are drawn.
    const float previous = g->multiplyAlpha(animateAlpha[static_cast<size_t>(a)][static_cast<size_t>(s)]);
    parts->render(*g, f);
    g->setAlpha(previous);
}

}  // namespace qv
