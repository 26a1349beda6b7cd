#pragma once

#include "common/CAoXMLNode.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <cstddef>
#include <vector>

class QIODevice;

// Parses a whole XML document into the ordered tree. Element and attribute names are kept as
// written (namespace declarations stay ordinary attributes), white-space-only text between
// elements is dropped, external entities are not fetched. Empty with `error` set when the input
// is not a well-formed document with one root element.
CAoXMLNodePtr ReadXmlTree(QIODevice& input, QString* error = nullptr);

// The document as the bytes of a file: nodes in their order, attributes in the order they were
// set, a line feed after the XML declaration and nowhere else. The text is encoded as the
// declaration names (UTF-8 when it names none); a character that the encoding lacks becomes a
// character reference. Raises CAoXMLError for an encoding that cannot be written.
QByteArray WriteXmlTree(const CAoXMLNode& document);

// The encoding named by an XML declaration's data (`version="1.0" encoding="utf-8"`), or empty.
QString DeclaredEncoding(const QString& declarationData);

// An XML name: a letter, "_" or ":" first, then letters, digits, marks, ".", "-", "_" or ":";
// CAoXMLError for any other.
void RequireXmlName(const QString& name);

// The text without the C library's white space on the left, on the right or on both sides.
QStringView TrimmedXmlValue(QStringView text, bool trimLeft, bool trimRight);

// Writes nodes one after another in document order, giving the bytes WriteXmlTree gives for the
// tree of the same nodes: the same checks (raising CAoXMLError), the same escaping, the same
// encoding.
class XmlNodeWriter
{
public:
    // An element or attribute name checked once, as an XML name and for the writer's encoding,
    // for the many elements a document writes straight, without nodes.
    class Name
    {
    public:
        const QString& text() const { return m_text; }

    private:
        friend class XmlNodeWriter;
        explicit Name(const QString& text) : m_text(text) {}
        QString m_text;
    };

    explicit XmlNodeWriter(const QString& encoding);
    ~XmlNodeWriter();
    XmlNodeWriter(const XmlNodeWriter&) = delete;
    XmlNodeWriter& operator=(const XmlNodeWriter&) = delete;

    // An element's start tag with its attributes, or a whole node of another kind; true for an
    // element, whose content and WriteEnd follow.
    bool WriteStart(const CAoXMLNode& node);
    void WriteElementStart(const QString& name,
                           const std::vector<CAoXMLNode::Attribute>& attributes);
    void WriteText(QStringView text);
    // Ends the innermost element begun.
    void WriteEnd();

    // Writing straight: the start tag of an element of a checked name, then its attributes in
    // their order (refused once the element has content), then its content and WriteEnd. The
    // values are escaped and checked as a node's are.
    Name MakeName(const QString& name) const;
    void WriteElementStart(const Name& name);
    void WriteAttribute(const Name& name, QStringView value);
    void WriteAttribute(const Name& name, qint64 number);
    // The elements begun and not ended.
    std::size_t Depth() const { return m_open.size(); }
    // The bytes written since the last call, encoded, and how many characters wait for it.
    QByteArray TakeBytes();
    qsizetype WaitingSize() const { return m_text.size(); }

private:
    // `what` names the part, "%1" standing for `name`.
    void requireName(const QString& text, const char* what, const QString& name = {}) const;

    void finishStartTag();
    void beginElement(const QString& name);
    void beginAttribute(const QString& name);

    QString m_encoding;
    bool m_utf8;
    QString m_text;
    // The names of the elements begun and not ended; the start tag of the last one may still
    // wait for its ">" (an element that gets no content is written "<a/>").
    std::vector<QString> m_open;
    bool m_startTagOpen = false;
};
