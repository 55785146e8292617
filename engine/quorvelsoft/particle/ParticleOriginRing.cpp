/*
 * Reads two radii and moves a birth point by a random angle and distance between them.
 */
#include "engine/quorvelsoft/particle/ParticleOriginRing.h"

#include <cmath>

#include "engine/quorvelsoft/graphics/Rectangle2D.h"
#include "engine/quorvelsoft/particle/EditorXml.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace qv_z2u {

bool ParticleOriginRing::read(const qv::XMLNode* element) {
    innerRadius = editorFloat(element, "radius1");
    outerRadius = editorFloat(element, "radius2");
    return true;
}

void ParticleOriginRing::placeSpawnPoint(float point[2], const qv::Rectangle2D* area) {
    const float theta = qv::randomFloat(0.0f, 6.2831855f);
    float d;
    if (!area) {
        d = qv::randomFloat(innerRadius, outerRadius);
    } else {
        const float h = area->width * 0.5f;
        // Half the area's width takes the place of the larger radius. With radii 20 and 50 and a
        // width of 60, the distance is drawn between 20 and 30 whichever radius comes first.
        d = innerRadius > outerRadius ? qv::randomFloat(h, outerRadius) : qv::randomFloat(innerRadius, h);
    }
    point[0] += d * std::cos(theta);
    point[1] += d * std::sin(theta);
}

}  // namespace qv_z2u
