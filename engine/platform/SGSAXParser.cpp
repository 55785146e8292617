#include "engine/platform/SGSAXParser.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <tinyxml2.h>

#include "engine/support/SGResourceLoader.h"

namespace sg2d {

// Walks a parsed document and reports it to the parser's delegator.
class XmlSaxHander : public tinyxml2::XMLVisitor {
public:
    explicit XmlSaxHander(SGSAXParser* parser) : m_ccsaxParserImp(parser) {}

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* first) override {
        std::vector<const char*> atts;
        for (const tinyxml2::XMLAttribute* a = first; a != nullptr; a = a->Next()) {
            atts.push_back(a->Name());
            atts.push_back(a->Value());
        }
        atts.push_back(nullptr);
        SGSAXParser::startElement(m_ccsaxParserImp, reinterpret_cast<const unsigned char*>(element.Value()),
                                  reinterpret_cast<const unsigned char**>(atts.data()));
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement& element) override {
        SGSAXParser::endElement(m_ccsaxParserImp, reinterpret_cast<const unsigned char*>(element.Value()));
        return true;
    }

    bool Visit(const tinyxml2::XMLText& text) override {
        const char* s = text.Value();
        SGSAXParser::textHandler(m_ccsaxParserImp, reinterpret_cast<const unsigned char*>(s),
                                 static_cast<int>(std::strlen(s)));
        return true;
    }

    bool Visit(const tinyxml2::XMLDeclaration&) override { return true; }
    bool Visit(const tinyxml2::XMLComment&) override { return true; }
    bool Visit(const tinyxml2::XMLUnknown&) override { return true; }

private:
    SGSAXParser* m_ccsaxParserImp;
};

bool SGSAXParser::init(const char*) { return true; }

bool SGSAXParser::parse(const char* xmlData, unsigned int dataLength) {
    if (xmlData == nullptr) return false;
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    doc.Parse(xmlData, dataLength);
    XmlSaxHander handler(this);
    return doc.Accept(&handler);
}

bool SGSAXParser::parse(const char* fileName) {
    int size = 0;
    unsigned char* buffer = SGResourceLoader::loadFileData(fileName, &size);
    if (buffer == nullptr) return false;
    bool ret = parse(reinterpret_cast<const char*>(buffer), static_cast<unsigned int>(size));
    std::free(buffer);
    return ret;
}

void SGSAXParser::startElement(void* ctx, const unsigned char* name, const unsigned char** atts) {
    SGSAXParser* parser = static_cast<SGSAXParser*>(ctx);
    if (parser->m_pDelegator != nullptr) {
        parser->m_pDelegator->startElement(parser->m_pDelegator, reinterpret_cast<const char*>(name),
                                           reinterpret_cast<const char**>(atts));
    }
}

void SGSAXParser::endElement(void* ctx, const unsigned char* name) {
    SGSAXParser* parser = static_cast<SGSAXParser*>(ctx);
    if (parser->m_pDelegator != nullptr) {
        parser->m_pDelegator->endElement(parser->m_pDelegator, reinterpret_cast<const char*>(name));
    }
}

void SGSAXParser::textHandler(void* ctx, const unsigned char* s, int len) {
    SGSAXParser* parser = static_cast<SGSAXParser*>(ctx);
    if (parser->m_pDelegator != nullptr) {
        parser->m_pDelegator->textHandler(parser->m_pDelegator, reinterpret_cast<const char*>(s), len);
    }
}

}  // namespace sg2d
