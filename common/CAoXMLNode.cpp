#include "common/CAoXMLNode.h"

#include "common/CAoXMLError.h"

namespace {

bool canHold(CAoXMLNode::Kind parent, CAoXMLNode::Kind child)
{
    using Kind = CAoXMLNode::Kind;
    switch (parent) {
    case Kind::Document:
        return child == Kind::Element || child == Kind::Comment ||
               child == Kind::ProcessingInstruction;
    case Kind::Element:
        return child != Kind::Document;
    default:
        return false;
    }
}

} // namespace

CAoXMLNodePtr CAoXMLNode::create(Kind kind, const QString& name, const QString& data)
{
    return std::make_shared<CAoXMLNode>(kind, name, data);
}

CAoXMLNode::CAoXMLNode(Kind kind, const QString& name, const QString& data)
    : m_kind(kind), m_name(name), m_data(data)
{
}

CAoXMLNode::~CAoXMLNode()
{
    // A child whose last owner is this tree hands its own children over before it goes, so
    // each node is destroyed with no children left and the destructors never nest.
    std::vector<CAoXMLNodePtr> pending = std::move(m_children);
    while (!pending.empty()) {
        CAoXMLNodePtr node = std::move(pending.back());
        pending.pop_back();
        if (node.use_count() == 1) {
            for (CAoXMLNodePtr& child : node->m_children)
                pending.push_back(std::move(child));
            node->m_children.clear();
        }
    }
}

QString CAoXMLNode::localNameOf(const QString& qualifiedName)
{
    const qsizetype colon = qualifiedName.lastIndexOf(u':');
    return colon < 0 ? qualifiedName : qualifiedName.mid(colon + 1);
}

QString CAoXMLNode::typeName() const
{
    switch (m_kind) {
    case Kind::Document:
        return QStringLiteral("document");
    case Kind::Element:
        return QStringLiteral("element");
    case Kind::Text:
        return QStringLiteral("text");
    case Kind::CData:
        return QStringLiteral("cdatasection");
    case Kind::Comment:
        return QStringLiteral("comment");
    case Kind::ProcessingInstruction:
        break;
    }
    return QStringLiteral("processinginstruction");
}

void CAoXMLNode::appendChild(const CAoXMLNodePtr& child)
{
    if (!child)
        throw CAoXMLError(CAoXMLError::kInvalidArgument, QStringLiteral("No node to append"));
    if (!canHold(m_kind, child->kind()))
        throw CAoXMLError(
            CAoXMLError::kHierarchy,
            QStringLiteral("A %1 node cannot hold a %2 node").arg(typeName(), child->typeName()));
    if (m_kind == Kind::Document && child->kind() == Kind::Element && documentElement())
        throw CAoXMLError(CAoXMLError::kHierarchy,
                          QStringLiteral("The document already has its root element"));
    m_children.push_back(child);
}

CAoXMLNodePtr CAoXMLNode::documentElement() const
{
    if (m_kind != Kind::Document)
        return {};
    for (const CAoXMLNodePtr& child : m_children) {
        if (child->kind() == Kind::Element)
            return child;
    }
    return {};
}

std::optional<QString> CAoXMLNode::attribute(const QString& name) const
{
    for (const Attribute& attribute : m_attributes) {
        if (attribute.name == name)
            return attribute.value;
    }
    return std::nullopt;
}

void CAoXMLNode::setAttribute(const QString& name, const QString& value)
{
    if (m_kind != Kind::Element)
        throw CAoXMLError(CAoXMLError::kInvalidArgument,
                          QStringLiteral("Only an element carries attributes"));
    if (name.isEmpty())
        throw CAoXMLError(CAoXMLError::kInvalidArgument, QStringLiteral("Empty attribute name"));
    for (Attribute& attribute : m_attributes) {
        if (attribute.name == name) {
            attribute.value = value;
            return;
        }
    }
    m_attributes.push_back({name, value});
}

QString CAoXMLNode::textContent() const
{
    if (m_kind != Kind::Document && m_kind != Kind::Element)
        return m_data;
    // Depth first in document order, with a stack of its own instead of recursion.
    QString text;
    std::vector<const CAoXMLNode*> pending;
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child)
        pending.push_back(child->get());
    while (!pending.empty()) {
        const CAoXMLNode* node = pending.back();
        pending.pop_back();
        if (node->kind() == Kind::Text || node->kind() == Kind::CData)
            text += node->m_data;
        else if (node->kind() == Kind::Element) {
            for (auto child = node->m_children.rbegin(); child != node->m_children.rend(); ++child)
                pending.push_back(child->get());
        }
    }
    return text;
}

void CAoXMLNode::setTextContent(const QString& text)
{
    switch (m_kind) {
    case Kind::Document:
        throw CAoXMLError(CAoXMLError::kFail, QStringLiteral("The document holds no text"));
    case Kind::Element:
        m_children.clear();
        if (!text.isEmpty())
            m_children.push_back(create(Kind::Text, {}, text));
        return;
    default:
        m_data = text;
    }
}
