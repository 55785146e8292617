/*
 * Builds effect XML by joining strings: small element helpers turn a tag and a value into one
 * element, and the layer and effect builders nest those into a whole document. The shape,
 * appearance and affect helpers make fragments that a caller puts into a Layer before passing it
 * to layer(), whose result in turn goes to effect(). No state is kept between calls, so the only
 * order is inner elements before outer ones. Text goes in unescaped, which lets whole fragments
 * pass through.
 */
#include "tests/engine/quorvelsoft/particle/EffectTestXml.h"

#include <sstream>

namespace effecttest {

namespace {

// Nine significant digits let a float come back unchanged when it is parsed again. The stream's
// default of six would lose bits: 0.1f is written as 0.100000001 here, while 4 stays "4".
std::string num(float v) {
    std::ostringstream o;
    o.precision(9);
    o << v;
    return o.str();
}

std::string el(const std::string& tag, const std::string& text) { return "<" + tag + ">" + text + "</" + tag + ">"; }
std::string el(const std::string& tag, float v) { return el(tag, num(v)); }
std::string el(const std::string& tag, int v) { return el(tag, std::to_string(v)); }
// A bool given to el() would be promoted to int and written as 1 or 0, so flags are spelled out as
// text first.
std::string flag(const std::string& tag, bool v) { return el(tag, std::string(v ? "true" : "false")); }

}  // namespace

std::string timeNode(const std::string& tag, const TimeNode& n) {
    // The path climbs from an entry of "nodes" to the timeline and down to its "start". The node's
    // other fields are not written at all.
    if (n.reference) return "<" + tag + " reference=\"../../start\"/>";
    return "<" + tag + ">" + el("position", n.position) + el("alpha", n.alpha) + flag("enable__alpha", n.enableAlpha) +
           el("color", -1) + flag("enable__color", false) + el("scale__x", n.scaleX) + el("scale__y", n.scaleY) +
           flag("enable__size", n.enableSize) + el("spin", n.spin) + flag("enable__spin", n.enableSpin) +
           el("scale__end__x", n.scaleEndX) + el("scale__end__y", n.scaleEndY) + flag("end__size", n.endSize) +
           el("spin__end", n.spinEnd) + flag("end__spin", n.endSpin) + "</" + tag + ">";
}

// The elements come in a fixed order, with the ready-made fragments dropped in whole. "continued"
// and "local" are strings, not bools, so a test can write any text there; an empty one still gives
// an empty element, not an absent one.
std::string layer(const Layer& l) {
    std::string s = "<com.cell.rpg.particle.ParticleLayer>";
    s += el("alias", l.alias);
    s += l.appearance;
    s += el("particle__min__age", l.minAge) + el("particle__max__age", l.maxAge);
    s += el("particles__per__frame", l.perFrame) + el("particles__capacity", l.capacity);
    s += el("particles__continued", l.continued) + el("is__local__coordinate", l.local);
    // A delay of 0 is still written, so an explicit zero and a missing element stay distinct
    // inputs.
    if (l.delay >= 0) s += el("particles__delay__frame", l.delay);
    s += el("origin__x", l.originX) + el("origin__y", l.originY) + el("origin__rotation__angle", l.originRotation);
    s += el("origin__scale__x", l.originScaleX) + el("origin__scale__y", l.originScaleY);
    s += l.originShape;
    s += flag("spawn__orgin__angle", l.spawnOriginAngle);
    s += el("spawn__angle", l.angle) + el("spawn__angle__range", l.angleRange);
    s += el("spawn__velocity", l.velocity) + el("spawn__velocity__range", l.velocityRange);
    s += el("spawn__acc", l.acc) + el("spawn__acc__range", l.accRange);
    s += el("spawn__damp", l.damp) + el("spawn__damp__range", l.dampRange);
    if (l.withTimeline) {
        s += "<timeline>";
        // Two nodes are the least that give "start" and "end" a node each. A single node is
        // dropped altogether, and the timeline then holds just an empty "nodes".
        if (l.nodes.size() >= 2) {
            s += timeNode("start", l.nodes.front());
            s += "<nodes>";
            // Four nodes put 1 and 2 here; two nodes leave the element empty.
            for (size_t i = 1; i + 1 < l.nodes.size(); ++i)
                s += timeNode("com.cell.rpg.particle.TimeNode", l.nodes[i]);
            s += "</nodes>";
            s += timeNode("end", l.nodes.back());
        } else {
            s += "<nodes/>";
        }
        s += "</timeline>";
    }
    s += "<affects>" + l.affects + "</affects>";
    s += "</com.cell.rpg.particle.ParticleLayer>";
    return s;
}

// The box is a whole element too, so an empty string leaves it out. Layers keep the order of the
// vector, and an empty vector gives an empty "layers" element.
std::string effect(int id, const std::string& name, const std::vector<std::string>& layers, const std::string& box) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<object-stream><com.cell.rpg.template.TEffect>";
    s += el("id", id) + el("name", name);
    s += "<particles>" + box + "<layers>";
    for (const std::string& l : layers) s += l;
    s += "</layers></particles></com.cell.rpg.template.TEffect></object-stream>";
    return s;
}

std::string ring(float r1, float r2) {
    return "<origin__shape class=\"com.z2u.display.particle.OriginShape$Ring\">" + el("radius1", r1) +
           el("radius2", r2) + "</origin__shape>";
}

std::string rectangle(float x, float y, float w, float h, const char* border, const char* range) {
    std::string s = "<origin__shape class=\"com.z2u.display.particle.OriginShape$Rectangle\">" + el("x", x) +
                    el("y", y) + el("w", w) + el("h", h);
    if (border) s += el("isBorder", std::string(border));
    // The shapes test reads this element back as borderRange, so the tag has to keep this
    // spelling.
    if (range) s += el("broderRange", std::string(range));
    return s + "</origin__shape>";
}

std::string spriteAppearance(const std::string& project, const std::string& sprite, int anim, int frame,
                             const char* blend, const char* resType) {
    std::string s = "<appearance class=\"com.cell.rpg.particle.ParticleAppearanceType$DisplayNodeSprite\">" +
                    el("cpj__project__name", project) + el("cpj__sprite__name", sprite) + el("sprite__anim", anim) +
                    el("sprite__frame", frame) + el("auto__play", std::string("true"));
    if (blend) s += el("blend", std::string(blend));
    if (resType) s += el("res__type", std::string(resType));
    return s + "</appearance>";
}

// The image set's name goes into the same element as a sprite's name, which is why the readers'
// tests find it in spriteName. A null blend or resType leaves that element out.
std::string imageAppearance(const std::string& project, const std::string& images, int index, const char* blend,
                            const char* resType) {
    std::string s = "<appearance class=\"com.cell.rpg.particle.ParticleAppearanceType$DisplayNodeImage\">" +
                    el("cpj__project__name", project) + el("cpj__sprite__name", images) + el("cpj__image__id", index);
    if (blend) s += el("blend", std::string(blend));
    if (resType) s += el("res__type", std::string(resType));
    return s + "</appearance>";
}

// An affect is told by its element name, not by a class attribute, so several can be joined end to
// end in Layer::affects.
std::string gravity(float x, float y) {
    return "<com.z2u.display.particle.affects.Gravity>" + el("x", x) + el("y", y) +
           "</com.z2u.display.particle.affects.Gravity>";
}

std::string wind(float x, float y) {
    return "<com.z2u.display.particle.affects.Wind>" + el("x", x) + el("y", y) +
           "</com.z2u.display.particle.affects.Wind>";
}

std::string vortex(float angle, float force) {
    return "<com.z2u.display.particle.affects.Vortex>" + el("angle", angle) + el("force", force) +
           "</com.z2u.display.particle.affects.Vortex>";
}

}  // namespace effecttest
