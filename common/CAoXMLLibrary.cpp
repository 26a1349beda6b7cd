#include "common/CAoXMLLibrary.h"

#include "common/CAoXMLError.h"
#include "common/CAoXMLStream.h"
#include "common/XmlTreeIO.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"

#include <QFile>
#include <exception>
#include <optional>

namespace {

using Kind = CAoXMLNode::Kind;

constexpr int kIdsDeclarationVersion = 6862;         // version="%s"
constexpr int kIdsDeclarationVersionEncoding = 6864; // version="%s" encoding="%s"
constexpr int kIdsDeclarationTarget = 6865;          // xml

QString trimmed(const QString& text, bool trimLeft, bool trimRight)
{
    const QStringView kept = TrimmedXmlValue(text, trimLeft, trimRight);
    return kept.size() == text.size() ? text : kept.toString();
}

void checkNode(const CAoXMLNodePtr& node)
{
    if (!node)
        throw CAoXMLError(CAoXMLError::kInvalidArgument, QStringLiteral("No node"));
}

} // namespace

CAoXMLLibrary::CAoXMLLibrary() : m_errorBox([](const QString& text) { ShowErrorBox(text); }) {}

CAoXMLLibrary::~CAoXMLLibrary()
{
    m_root.reset();
    m_document.reset();
    m_stream.reset();
}

void CAoXMLLibrary::SetErrorBox(ShowMessage box)
{
    m_errorBox = std::move(box);
}

bool CAoXMLLibrary::LoadFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    m_stream.reset();
    m_document = CAoXMLNode::create(Kind::Document);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CAoXMLNodePtr loaded = ReadXmlTree(file);
    if (!loaded)
        return false;
    m_document = std::move(loaded);
    m_root = m_document->documentElement();
    return true;
}

void CAoXMLLibrary::NewDocument(const QString& version)
{
    startDocument(platform::formatPrintf(platform::tr(kIdsDeclarationVersion), {version}));
}

void CAoXMLLibrary::NewDocument(const QString& version, const QString& encoding)
{
    startDocument(
        platform::formatPrintf(platform::tr(kIdsDeclarationVersionEncoding), {version, encoding}));
}

void CAoXMLLibrary::NewStreamedDocument(const QString& version)
{
    startStream(platform::formatPrintf(platform::tr(kIdsDeclarationVersion), {version}));
}

void CAoXMLLibrary::NewStreamedDocument(const QString& version, const QString& encoding)
{
    startStream(
        platform::formatPrintf(platform::tr(kIdsDeclarationVersionEncoding), {version, encoding}));
}

void CAoXMLLibrary::startStream(const QString& declarationData)
{
    m_stream = std::make_unique<CAoXMLStream>(declarationData);
    m_document.reset();
    m_root.reset();
}

void CAoXMLLibrary::startDocument(const QString& declarationData)
{
    m_stream.reset();
    CAoXMLNodePtr document = CAoXMLNode::create(Kind::Document);
    document->appendChild(CAoXMLNode::create(Kind::ProcessingInstruction,
                                             platform::tr(kIdsDeclarationTarget), declarationData));
    m_document = std::move(document);
}

CAoXMLNodePtr CAoXMLLibrary::AddElement(const QString& name, const CAoXMLNodePtr& parent)
{
    RequireXmlName(name);
    if (m_stream) {
        CAoXMLNodePtr element = m_stream->AddElement(name, parent);
        m_root = m_stream->GetRoot();
        return element;
    }
    CAoXMLNodePtr element = CAoXMLNode::create(Kind::Element, name);
    if (parent) {
        parent->appendChild(element);
        return element;
    }
    if (!m_document)
        throw CAoXMLError(CAoXMLError::kFail, QStringLiteral("No document"));
    m_document->appendChild(element);
    m_root = element;
    return element;
}

CAoXMLNodePtr CAoXMLLibrary::AddTextNode(const QString& text, const CAoXMLNodePtr& parent)
{
    if (!parent)
        return {};
    if (m_stream)
        m_stream->AddText(text, parent);
    else
        parent->appendChild(CAoXMLNode::create(Kind::Text, {}, text));
    return parent;
}

void CAoXMLLibrary::SetText(const QString& text, const CAoXMLNodePtr& node, bool trimLeft,
                            bool trimRight)
{
    checkNode(node);
    if (m_stream)
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("A streamed document cannot replace the content of %1")
                              .arg(node->name()));
    node->setTextContent(trimmed(text, trimLeft, trimRight));
}

void CAoXMLLibrary::SetAttribute(const QString& name, const QString& value,
                                 const CAoXMLNodePtr& element, bool trimLeft, bool trimRight)
{
    checkNode(element);
    RequireXmlName(name);
    if (m_stream)
        m_stream->SetAttribute(name, trimmed(value, trimLeft, trimRight), element);
    else
        element->setAttribute(name, trimmed(value, trimLeft, trimRight));
}

XmlNodeWriter& CAoXMLLibrary::WriteInside(const CAoXMLNodePtr& parent)
{
    checkNode(parent);
    if (!m_stream)
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("A document held as a tree is built of its nodes"));
    return m_stream->WriteInside(parent);
}

void CAoXMLLibrary::WriteTo(const QString& path, const QString& shownPath)
{
    if (!m_stream)
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("A document held as a tree is written when it is saved"));
    m_stream->WriteTo(path, shownPath);
}

void CAoXMLLibrary::Discard()
{
    m_root.reset();
    m_document.reset();
    m_stream.reset();
}

void CAoXMLLibrary::Save(const QString& path, const QString& shownPath) const
{
    if (!m_document && !m_stream)
        throw CAoXMLError(CAoXMLError::kFail, QStringLiteral("No document to save"));
    if (m_stream && m_stream->WritesFile()) {
        m_stream->SaveFile(path);
        return;
    }
    const QByteArray bytes = m_stream ? m_stream->Finish() : WriteXmlTree(*m_document);
    platform::PrivateFile file(path);
    if (!file.Open() || file.write(bytes) != bytes.size() || !file.Commit())
        throw CAoXMLError(
            CAoXMLError::kWriteFault,
            platform::WriteFailureText(file, path, QStringLiteral("%s: %s"), shownPath));
}

QByteArray CAoXMLLibrary::Bytes() const
{
    if (!m_document && !m_stream)
        throw CAoXMLError(CAoXMLError::kFail, QStringLiteral("No document to save"));
    if (m_stream && m_stream->WritesFile())
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("A document written to its file has no bytes held"));
    return m_stream ? m_stream->Finish() : WriteXmlTree(*m_document);
}

template <typename Result, typename Operation>
Result CAoXMLLibrary::inspect(const char* operationName, Result afterError, Operation operation)
{
    try {
        return operation();
    } catch (const std::exception&) {
        if (m_errorBox)
            m_errorBox(QStringLiteral("Vyjimka ve FCI ") + QLatin1String(operationName));
        return afterError;
    }
}

int CAoXMLLibrary::GetSizeOfElement(const CAoXMLNodePtr& element)
{
    return inspect("GetSizeOfElement", 0, [&] {
        checkNode(element);
        return static_cast<int>(element->children().size());
    });
}

int CAoXMLLibrary::GetSizeOfNode(const CAoXMLNodePtr& node)
{
    return inspect("GetSizeOfNode", 0, [&] {
        if (!node || IsNodeLast(node))
            return 0;
        return static_cast<int>(node->children().size());
    });
}

bool CAoXMLLibrary::IsNodeLast(const CAoXMLNodePtr& node)
{
    return inspect("IsNodeLast", false, [&] {
        if (!node)
            return false;
        const auto& children = node->children();
        if (children.empty())
            return true;
        return children.size() == 1 && children.front()->typeName() == u"text";
    });
}

bool CAoXMLLibrary::GetInformOfNode(const CAoXMLNodePtr& node, QString& name, QString& text)
{
    return inspect("GetInformOfNode", true, [&] {
        if (!node)
            return false;
        name = node->localName();
        text = node->textContent();
        return true;
    });
}

int CAoXMLLibrary::GetAttributes(const CAoXMLNodePtr& node, QStringList* names,
                                 QMap<QString, QString>* values) const
{
    if (!node)
        return 0;
    for (const CAoXMLNode::Attribute& attribute : node->attributes()) {
        // An attribute answers with its local name, as GetInformOfNode does for nodes.
        const QString localName = CAoXMLNode::localNameOf(attribute.name);
        if (names)
            names->append(localName);
        if (values)
            values->insert(localName, attribute.value);
    }
    return static_cast<int>(node->attributes().size());
}

QString CAoXMLLibrary::GetAttributeValue(const CAoXMLNodePtr& node, const QString& name) const
{
    QMap<QString, QString> values;
    GetAttributes(node, nullptr, &values);
    return values.value(name);
}

QString CAoXMLLibrary::FindCodeText(const CAoXMLNodePtr& node, const QString& code) const
{
    return FindCodeText(node, code, QStringLiteral("KOD"), QStringLiteral("TEXT"), true);
}

QString CAoXMLLibrary::FindCodeText(const CAoXMLNodePtr& node, const QString& code,
                                    const QString& codeAttribute, const QString& textAttribute,
                                    bool descend) const
{
    checkNode(node);
    const auto required = [](const CAoXMLNode& element, const QString& attribute) {
        const std::optional<QString> value = element.attribute(attribute);
        if (!value)
            throw CAoXMLError(CAoXMLError::kFail,
                              QStringLiteral("The element %1 has no attribute %2")
                                  .arg(element.name(), attribute));
        return *value;
    };
    // A loop rather than recursion: a file from outside may nest its items arbitrarily deep.
    const CAoXMLNode* level = node.get();
    while (level) {
        const CAoXMLNode* branch = nullptr;
        for (const CAoXMLNodePtr& child : level->children()) {
            if (child->kind() != Kind::Element)
                throw CAoXMLError(CAoXMLError::kFail,
                                  QStringLiteral("A code list holds a %1 node among its items")
                                      .arg(child->typeName()));
            const QString childCode = required(*child, codeAttribute);
            if (childCode == code)
                return required(*child, textAttribute);
            // A hierarchical code extends its parent's: the first prefix decides the branch.
            if (descend && code.startsWith(childCode)) {
                branch = child.get();
                break;
            }
        }
        level = branch;
    }
    return {};
}
