/*
 * Serves XML trees by path, parsing on the first successful request and returning the same
 * borrowed pointer from then on.
 */
#include "engine/quorvelsoft/text/XmlNodeManage.h"

#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv {

XmlNodeManage::XmlNodeManage() : cache(new std::map<std::string, XMLNode*>()) {}

XmlNodeManage::~XmlNodeManage() {
    clear();
    delete cache;
}

XMLNode* XmlNodeManage::getNode(const char* path) {
    if (!path) return nullptr;
    auto it = cache->find(path);
    if (it != cache->end()) return it->second;
    XMLNode* tree = XMLNode::loadFromFile(path);
    if (tree) (*cache)[path] = tree;
    return tree;
}

// Every pointer getNode has handed out dangles after this.
void XmlNodeManage::clear() {
    for (auto& kv : *cache) delete kv.second;
    cache->clear();
}

}  // namespace qv
