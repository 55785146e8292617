// Reader of the editor's XML cell resource encoding. The root's children set
// the document defaults ("IMAGE_TYPE", "IMAGE_TILE", "IMAGE_GROUP"), and hold
// the image, map and sprite sets ("resource") and the worlds ("level").
// Values are read with the engine layer's number rules (a malformed integer
// reads -1); list attributes use three syntaxes: comma lists, brace rows
// ("{1,2},{3,4},") and counted lists ("4,walk,3,r,n,").
//
//   std::unique_ptr<qv::XMLNode> root(qv::XMLNode::loadFromFile(path));
//   qv::XMLOutputLoader loader(root.get(), path);
//   if (!loader.isValid()) { /* an index or list the counts do not allow */ }
//
// or, from the document's text, `XMLOutputLoader::fromText(text, path, &why)`,
// which reads the plain form the editors write in one pass (PlainXml) and
// anything else through XMLNode, with the same records either way.
//
// The tree stays the caller's and is not used after the constructor. Every
// element index is checked against its count and every list against the
// items read from it; a document that breaks either is refused as a whole
// (see OutputLoader).
#pragma once

#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/OutputLoader.h"

namespace qv {

class XMLNode;
struct PlainXmlElement;

class XMLOutputLoader : public OutputLoader {
public:
    XMLOutputLoader(XMLNode* root, const std::string& path);
    ~XMLOutputLoader() override;

    std::string getPath() const override;
    std::string getDirectory() const override;

    // Reads the whole document; called once, by the constructor.
    void parse(XMLNode* root);

    // The loader of a document's text; null, with `error` set, when the
    // text is not one whole XML document (as XMLNode::parseDocument with
    // `whole` decides), else a loader whose isValid() says as the tree's.
    static XMLOutputLoader* fromText(std::string text, const std::string& path, std::string* error);

    // Brace rows: "{" removed, cut at "},", each piece trimmed and cut at ",".
    static std::vector<std::vector<std::string>> splitRows(const std::string& text);
    // Counted list: "n,<n characters>," repeated. False when a length field
    // is not a non-negative number.
    static bool splitCounted(const std::string& text, std::vector<std::string>& items);

    std::string path;
    std::string directory;

protected:
    // Each reads one element; false (with the reason) refuses the document.
    bool readLevel(XMLNode* level, std::string& why);
    bool readWorld(XMLNode* world, std::string& why);
    bool readResource(XMLNode* resource, std::string& why);
    bool readImages(XMLNode* images, std::string& why);
    bool readMap(XMLNode* map, std::string& why);
    bool readSprite(XMLNode* sprite, std::string& why);

private:
    struct FromPlain {};
    XMLOutputLoader(FromPlain, const PlainXmlElement* root, const std::string& path);
    void setPath();

    // The readers, over either tree.
    template <class Node>
    void read(Node* root);
    template <class Node>
    bool levelOf(Node* level, std::string& why);
    template <class Node>
    bool worldOf(Node* world, std::string& why);
    template <class Node>
    bool resourceOf(Node* resource, std::string& why);
    template <class Node>
    bool imagesOf(Node* images, std::string& why);
    template <class Node>
    bool mapOf(Node* map, std::string& why);
    template <class Node>
    bool spriteOf(Node* sprite, std::string& why);
};

}  // namespace qv
