// A cache of parsed XML trees by path (the layout decoder keeps one for the
// whole run). The cache owns the trees; a failed load is not remembered.
#pragma once

#include <map>
#include <string>

namespace qv {

class XMLNode;

class XmlNodeManage {
public:
    XmlNodeManage();
    virtual ~XmlNodeManage();
    XmlNodeManage(const XmlNodeManage&) = delete;
    XmlNodeManage& operator=(const XmlNodeManage&) = delete;

    XMLNode* getNode(const char* path);
    void clear();

private:
    std::map<std::string, XMLNode*>* cache;
};

}  // namespace qv
