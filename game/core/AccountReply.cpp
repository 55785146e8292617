#include "game/core/AccountReply.h"

#include <memory>

#include "engine/quorvelsoft/text/XMLNode.h"

namespace quorvel {

AccountReply AccountReply::parse(const std::string& body) {
    AccountReply reply;
    // An empty body is a reply that could not be read, not one with no fields.
    if (body.empty()) {
        return reply;
    }
    // The service client hands the body wrapped; a bare one gets its root here.
    const std::string text = body.rfind("<root>", 0) == 0 ? body : "<root>" + body + "</root>";
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseDocument(text.c_str(), true, nullptr));
    if (root == nullptr) {
        return reply;
    }
    reply.parsed = true;
    if (const qv::XMLNode* status = root->findChild("status")) {
        reply.status = status->getTextInt();
    }
    if (const qv::XMLNode* message = root->findChild("message")) {
        reply.message = message->getText();
    }
    return reply;
}

}  // namespace quorvel
