// The one XML tree type of the engine layer: every element of a parsed
// document (TinyXML) becomes an XMLNode with its name, its attributes, its
// text (the first child when that is text) and its child elements. Readers
// work on this tree through typed getters with fixed fallbacks: a missing
// integer attribute reads 0, a malformed one -1; a missing float, hex or bool
// reads 0 / false.
//
//   std::unique_ptr<qv::XMLNode> root(qv::XMLNode::loadFromFile("res://gs.xml"));
//   if (root) for (qv::XMLNode* c : root->children) c->getAttributeInt("id");
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qv {

class XMLNode {
public:
    explicit XMLNode(const std::string& name);
    ~XMLNode();
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;

    // The caller owns the tree; null when the text holds no element.
    static XMLNode* parseText(const char* xml);
    static XMLNode* parseString(const std::string& xml);
    // Like parseString, for a peer's reply: a parse error anywhere gives
    // null (with a warning), never the elements before it, so a cut or
    // garbled reply cannot read as a partial answer.
    static XMLNode* parseReply(const std::string& xml);
    // Like parseText; with `whole`, a document with a parse error anywhere
    // gives null and `error` says why.
    static XMLNode* parseDocument(const char* xml, bool whole, std::string* error);
    // Through qv::loadFileData, so the path may carry a scheme.
    static XMLNode* loadFromFile(const std::string& path);

    // TinyXML parses (and frees) element by element recursively, so a
    // document nested deep enough exhausts the stack; every parse of ours
    // checks this first. Layouts and editor files stay far below it.
    static constexpr int kMaxDepth = 1000;
    static bool withinDepthLimit(const char* xml);

    std::string getName() const { return name; }
    std::string getText() const { return text; }
    int getTextInt() const;
    float getTextFloat() const;
    bool getTextBool() const;
    uint64_t getTextUInt64() const;

    std::vector<XMLNode*>::const_iterator childrenBegin() const { return children.begin(); }
    std::vector<XMLNode*>::const_iterator childrenEnd() const { return children.end(); }
    int getChildCount() const { return static_cast<int>(children.size()); }
    XMLNode* findChild(const std::string& childName) const;

    bool hasAttribute(const std::string& attr) const;
    // A missing attribute reads "" and is added to the map with that value.
    std::string getAttribute(const std::string& attr);
    int getAttributeInt(const std::string& attr);
    float getAttributeFloat(const std::string& attr);
    bool getAttributeBool(const std::string& attr);
    uint32_t getAttributeHex(const std::string& attr);

    std::map<std::string, std::string> attributes;
    std::string text;
    std::string name;
    XMLNode* parent = nullptr;
    std::vector<XMLNode*> children;
};

}  // namespace qv
