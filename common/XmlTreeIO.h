#pragma once

#include "common/CAoXMLNode.h"

#include <QByteArray>
#include <QString>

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
