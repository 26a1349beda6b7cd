#include "common/XmlTreeIO.h"

#include "common/CAoXMLError.h"
#include "platform/CodePage.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <vector>

namespace {

using Kind = CAoXMLNode::Kind;

const QString kDeclarationTarget = QStringLiteral("xml");

QString declarationOf(const QXmlStreamReader& reader)
{
    QString data = QStringLiteral("version=\"%1\"").arg(reader.documentVersion());
    if (!reader.documentEncoding().isEmpty())
        data += QStringLiteral(" encoding=\"%1\"").arg(reader.documentEncoding());
    if (reader.isStandaloneDocument())
        data += QStringLiteral(" standalone=\"yes\"");
    return data;
}

CAoXMLNodePtr elementOf(const QXmlStreamReader& reader)
{
    CAoXMLNodePtr element = CAoXMLNode::create(Kind::Element, reader.qualifiedName().toString());
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element->setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    return element;
}

void writeNode(QXmlStreamWriter& writer, const CAoXMLNode& node)
{
    switch (node.kind()) {
    case Kind::Element:
        writer.writeStartElement(node.name());
        for (const CAoXMLNode::Attribute& attribute : node.attributes())
            writer.writeAttribute(attribute.name, attribute.value);
        for (const CAoXMLNodePtr& child : node.children())
            writeNode(writer, *child);
        writer.writeEndElement();
        return;
    case Kind::Text:
        writer.writeCharacters(node.data());
        return;
    case Kind::CData:
        writer.writeCDATA(node.data());
        return;
    case Kind::Comment:
        writer.writeComment(node.data());
        return;
    case Kind::ProcessingInstruction:
        writer.writeProcessingInstruction(node.name(), node.data());
        if (node.name() == kDeclarationTarget)
            writer.writeCharacters(QStringLiteral("\n"));
        return;
    case Kind::Document:
        for (const CAoXMLNodePtr& child : node.children())
            writeNode(writer, *child);
        return;
    }
}

QByteArray characterReference(char32_t codePoint)
{
    return "&#" + QByteArray::number(static_cast<quint32>(codePoint)) + ';';
}

// 8-bit code pages of our own tables; what the page lacks becomes a character reference.
QByteArray encodeEightBit(QStringView text, platform::CodePage page)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += characterReference(QChar::surrogateToUcs4(character, text[i + 1]));
            ++i;
            continue;
        }
        if (const auto byte = platform::encodeChar(character, page))
            bytes += *byte;
        else
            bytes += characterReference(character.unicode());
    }
    return bytes;
}

QByteArray encodeAs(const QString& text, const QString& encoding)
{
    const QString name = encoding.toLower();
    if (name.isEmpty() || name == u"utf-8" || name == u"utf8")
        return text.toUtf8();
    if (name == u"windows-1250" || name == u"cp1250")
        return encodeEightBit(text, platform::CodePage::Windows1250);
    if (name == u"ibm852" || name == u"cp852")
        return encodeEightBit(text, platform::CodePage::Oem852);
    QStringEncoder encoder(encoding.toLatin1().constData());
    if (!encoder.isValid())
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("The encoding %1 cannot be written").arg(encoding));
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("The text cannot be written in %1").arg(encoding));
    return bytes;
}

} // namespace

QString DeclaredEncoding(const QString& declarationData)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(\bencoding\s*=\s*(?:"([^"]*)"|'([^']*)'))re"));
    const QRegularExpressionMatch match = pattern.match(declarationData);
    if (!match.hasMatch())
        return {};
    return match.captured(1).isNull() ? match.captured(2) : match.captured(1);
}

CAoXMLNodePtr ReadXmlTree(QIODevice& input, QString* error)
{
    QXmlStreamReader reader(&input);
    reader.setNamespaceProcessing(false);
    const CAoXMLNodePtr document = CAoXMLNode::create(Kind::Document);
    std::vector<CAoXMLNodePtr> open{document};
    try {
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartDocument:
                if (!reader.documentVersion().isEmpty())
                    document->appendChild(CAoXMLNode::create(
                        Kind::ProcessingInstruction, kDeclarationTarget, declarationOf(reader)));
                break;
            case QXmlStreamReader::StartElement: {
                CAoXMLNodePtr element = elementOf(reader);
                open.back()->appendChild(element);
                open.push_back(element);
                break;
            }
            case QXmlStreamReader::EndElement:
                open.pop_back();
                break;
            case QXmlStreamReader::Characters:
                if (reader.isCDATA())
                    open.back()->appendChild(
                        CAoXMLNode::create(Kind::CData, {}, reader.text().toString()));
                else if (!reader.isWhitespace())
                    open.back()->appendChild(
                        CAoXMLNode::create(Kind::Text, {}, reader.text().toString()));
                break;
            case QXmlStreamReader::Comment:
                open.back()->appendChild(
                    CAoXMLNode::create(Kind::Comment, {}, reader.text().toString()));
                break;
            case QXmlStreamReader::ProcessingInstruction:
                open.back()->appendChild(CAoXMLNode::create(
                    Kind::ProcessingInstruction, reader.processingInstructionTarget().toString(),
                    reader.processingInstructionData().toString()));
                break;
            default: // DTD and entity references: never resolved from outside
                break;
            }
        }
    } catch (const CAoXMLError& refused) {
        if (error)
            *error = refused.text();
        return {};
    }
    if (reader.hasError() || !document->documentElement()) {
        if (error)
            *error = reader.hasError() ? reader.errorString()
                                       : QStringLiteral("The document has no root element");
        return {};
    }
    return document;
}

QByteArray WriteXmlTree(const CAoXMLNode& document)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writeNode(writer, document);
    QString encoding;
    for (const CAoXMLNodePtr& child : document.children()) {
        if (child->kind() == Kind::ProcessingInstruction && child->name() == kDeclarationTarget)
            encoding = DeclaredEncoding(child->data());
    }
    return encodeAs(text, encoding);
}
