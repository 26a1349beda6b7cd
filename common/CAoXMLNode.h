#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class CAoXMLNode;

// A counted reference to a node of an XML document; empty means no node.
using CAoXMLNodePtr = std::shared_ptr<CAoXMLNode>;

// One node of the ordered XML tree that CAoXMLLibrary builds, loads and saves.
// Children and attributes keep the order in which they were added, which the export formats
// rely on; nothing is reordered, indented or added on the way out.
class CAoXMLNode
{
public:
    enum class Kind
    {
        Document,
        Element,
        Text,
        CData,
        Comment,
        ProcessingInstruction
    };

    struct Attribute
    {
        QString name; // qualified, as given ("xsi:schemaLocation")
        QString value;
    };

    // `name` is the qualified name of an element or the target of an instruction;
    // `data` the character data of a text, section, comment or instruction.
    static CAoXMLNodePtr create(Kind kind, const QString& name = {}, const QString& data = {});

    explicit CAoXMLNode(Kind kind, const QString& name = {}, const QString& data = {});
    // Releases the subtree without recursion, so that no depth of nesting exhausts the stack.
    ~CAoXMLNode();
    CAoXMLNode(const CAoXMLNode&) = delete;
    CAoXMLNode& operator=(const CAoXMLNode&) = delete;

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }
    // The name without its namespace prefix.
    QString localName() const { return localNameOf(m_name); }
    static QString localNameOf(const QString& qualifiedName);
    // The node-type name the inspection operations compare ("element", "text", ...).
    QString typeName() const;
    QString data() const { return m_data; }

    const std::vector<CAoXMLNodePtr>& children() const { return m_children; }
    // Appends as the last child; refuses what the node kind cannot hold (a second root element
    // of a document, a child of a text) with CAoXMLError.
    void appendChild(const CAoXMLNodePtr& child);
    // The document's root element, empty when it has none (or this is no document).
    CAoXMLNodePtr documentElement() const;

    const std::vector<Attribute>& attributes() const { return m_attributes; }
    std::optional<QString> attribute(const QString& name) const;
    // A known name takes the new value in its place; a new one goes last. Elements only.
    void setAttribute(const QString& name, const QString& value);

    // The text of the node and its descendants.
    QString textContent() const;
    // Replaces an element's content by one text node (none for an empty text), or the data of
    // a character node.
    void setTextContent(const QString& text);

private:
    // A streamed document gives an element it has written, and that nobody holds any more, to
    // the next element it makes, under the new name.
    friend class CAoXMLStream;

    Kind m_kind;
    QString m_name;
    QString m_data;
    std::vector<Attribute> m_attributes;
    std::vector<CAoXMLNodePtr> m_children;
};
