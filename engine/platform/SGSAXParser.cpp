/*
 * Parses an XML buffer into a tinyxml2 document and then replays it as start, text and end events
 * on the delegator. parse() first lets keepBlankContent() rewrite text that tinyxml2 would lose,
 * then sends an XmlSaxHander through the finished tree. The handler calls the static functions of
 * SGSAXParser with the parser as ctx, and these forward to the delegator if one is set. Events
 * therefore begin only after parsing has ended, and a delegator has to be set before parse() to
 * receive them.
 */
#include "engine/platform/SGSAXParser.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "engine/support/SGResourceLoader.h"

namespace sg2d {

// Walks a parsed document and reports it to the parser's delegator.
class XmlSaxHander : public tinyxml2::XMLVisitor {
public:
    explicit XmlSaxHander(SGSAXParser* parser) : m_ccsaxParserImp(parser) {}

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* first) override {
        // The array is rebuilt for each element and dies after the callback, and its strings
        // belong to the document, so a delegator must copy what it keeps. Without attributes it
        // holds just the closing null; the array pointer itself is not null.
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

    // CDATA sections arrive here too, which is how the blank text wrapped by keepBlankContent()
    // reaches the delegator.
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

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// tinyxml2 drops text that is only whitespace even when told to keep
// whitespace, so <string> </string> would read as empty. Such content
// between a start tag and an end tag is wrapped in CDATA, which it keeps.
// Null when there is nothing to wrap.
std::string* keepBlankContent(const char* xml, size_t n) {
    // Created only at the first piece to wrap, so a document without one is not copied. The caller
    // owns the result. Bytes of xml before copied are already in it.
    std::string* out = nullptr;
    size_t copied = 0;
    for (size_t i = 0; i < n;) {
        if (xml[i] != '<') {
            ++i;
            continue;
        }
        if (i + 3 < n && std::strncmp(xml + i, "<!--", 4) == 0) {
            const char* end = static_cast<const char*>(memmem(xml + i, n - i, "-->", 3));
            i = end ? static_cast<size_t>(end - xml) + 3 : n;
            continue;
        }
        if (i + 1 < n && (xml[i + 1] == '!' || xml[i + 1] == '?' || xml[i + 1] == '/')) {
            const char* end = static_cast<const char*>(memmem(xml + i, n - i, ">", 1));
            if (i + 8 < n && std::strncmp(xml + i, "<![CDATA[", 9) == 0)
                end = static_cast<const char*>(memmem(xml + i, n - i, "]]>", 3));
            i = end ? static_cast<size_t>(end - xml) + 1 : n;
            continue;
        }
        // A start tag: up to its '>' outside quoted values.
        size_t j = i + 1;
        char quote = 0;
        // A '>' inside a quoted attribute value does not end the tag, so quotes are followed here.
        for (; j < n; ++j) {
            if (quote) {
                if (xml[j] == quote) quote = 0;
            } else if (xml[j] == '"' || xml[j] == '\'') {
                quote = xml[j];
            } else if (xml[j] == '>') {
                break;
            }
        }
        // An unfinished tag ends the scan, and the rest goes to tinyxml2 as it is.
        if (j >= n) break;
        i = j + 1;
        if (xml[j - 1] == '/') continue;
        size_t k = i;
        while (k < n && isBlank(xml[k])) ++k;
        // Blank text counts only when an end tag follows it at once, so indentation before a child
        // element is not wrapped. For a buffer that starts with a string element holding one
        // space, i is 8 and k is 9: that single byte is wrapped and copying resumes at the end
        // tag.
        if (k == i || k + 1 >= n || xml[k] != '<' || xml[k + 1] != '/') continue;
        if (!out) out = new std::string();
        out->append(xml + copied, i - copied);
        out->append("<![CDATA[");
        out->append(xml + i, k - i);
        out->append("]]>");
        copied = k;
        i = k;
    }
    if (out) out->append(xml + copied, n - copied);
    return out;
}

}  // namespace

bool SGSAXParser::init(const char*) { return true; }

bool SGSAXParser::parse(const char* xmlData, unsigned int dataLength) {
    if (xmlData == nullptr) return false;
    std::unique_ptr<std::string> kept(keepBlankContent(xmlData, dataLength));
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (kept)
        doc.Parse(kept->data(), kept->size());
    else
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
        // The callback's ctx is the delegator itself, not the parser that came in.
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
