#pragma once

#include "common/CAoXMLNode.h"
#include "common/UserPrompt.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

class CAoXMLStream;
class XmlNodeWriter;

// One XML document in memory with its root element: the XML exports build and save their files
// through it, the classification picker and the code-list look-ups load and search the
// authorities' code-list files with it.
//
// Building, saving and reading operations raise CAoXMLError to the caller; the four inspection
// operations catch every error and show "Vyjimka ve FCI <operation>" instead.
class CAoXMLLibrary
{
public:
    CAoXMLLibrary();
    virtual ~CAoXMLLibrary();
    CAoXMLLibrary(const CAoXMLLibrary&) = delete;
    CAoXMLLibrary& operator=(const CAoXMLLibrary&) = delete;

    // Replaces the error box of the inspection operations (tests, batch runs).
    void SetErrorBox(ShowMessage box);

    // Loads the file into a new document. False for an empty path (no document is made) and
    // for a file that cannot be read or is not well-formed (the new, empty document is kept and
    // the root stays as it was). External entities are never fetched; white space between
    // elements does not become nodes.
    bool LoadFile(const QString& path);

    // A new document holding only the XML declaration of the version (and encoding). The root
    // keeps referring to the previous document's root until AddElement makes a new one.
    void NewDocument(const QString& version);
    void NewDocument(const QString& version, const QString& encoding);
    // A new document written in document order while it is built (CAoXMLStream), for large
    // files: the building operations and Save work as for a tree, as long as nothing reaches
    // back into an element already followed by another and attributes come before an
    // element's content (else CAoXMLError); SetText, GetDocument and reading have no tree.
    void NewStreamedDocument(const QString& version);
    void NewStreamedDocument(const QString& version, const QString& encoding);

    // Appends a new element as the last child of `parent`; without a parent it becomes the
    // document's root element (a second one is refused).
    CAoXMLNodePtr AddElement(const QString& name, const CAoXMLNodePtr& parent);
    // Appends a text node to `parent` and returns the parent; without a parent nothing changes
    // and the result is empty.
    CAoXMLNodePtr AddTextNode(const QString& text, const CAoXMLNodePtr& parent);
    // Replaces the node's content by the (trimmed) text.
    void SetText(const QString& text, const CAoXMLNodePtr& node, bool trimLeft, bool trimRight);
    // Sets the (trimmed) value; a known attribute keeps its place, a new one goes last.
    void SetAttribute(const QString& name, const QString& value, const CAoXMLNodePtr& element,
                      bool trimLeft, bool trimRight);
    // A streamed document's writer placed inside `parent`, for a large run of elements written
    // straight in document order, without nodes (see CAoXMLStream::WriteInside); a document
    // held as a tree is refused with CAoXMLError.
    XmlNodeWriter& WriteInside(const CAoXMLNodePtr& parent);
    // A streamed document goes to a temporary file beside `path` while it is built (see
    // CAoXMLStream::WriteTo), so that the disk writes it meanwhile; Save(path) completes it and
    // puts it under the name. CAoXMLError for a document held as a tree. A failure other than a
    // full disk names the file `shownPath` when given: where a staged file will stand.
    void WriteTo(const QString& path, const QString& shownPath = {});
    // Writes the whole document in the encoding its declaration names (UTF-8 when none),
    // replacing the file only once everything is written; a failure named as for WriteTo (a
    // streamed document by what WriteTo was given).
    void Save(const QString& path, const QString& shownPath = {}) const;
    // The bytes Save would write, for a device that takes the document whole; CAoXMLError for a
    // streamed document that goes to its file.
    QByteArray Bytes() const;
    // Forgets the document after a failure: what a streamed one wrote to its temporary file is
    // removed at once.
    void Discard();

    CAoXMLNodePtr GetRoot() const { return m_root; }
    // The document node itself (its children: declaration, root element, comments).
    CAoXMLNodePtr GetDocument() const { return m_document; }

    // Inspection.
    int GetSizeOfElement(const CAoXMLNodePtr& element);
    int GetSizeOfNode(const CAoXMLNodePtr& node);
    bool IsNodeLast(const CAoXMLNodePtr& node);
    bool GetInformOfNode(const CAoXMLNodePtr& node, QString& name, QString& text);

    // Reading.
    int GetAttributes(const CAoXMLNodePtr& node, QStringList* names,
                      QMap<QString, QString>* values) const;
    QString GetAttributeValue(const CAoXMLNodePtr& node, const QString& name) const;
    // The "TEXT" of the element whose "KOD" equals the code, descending along code prefixes.
    QString FindCodeText(const CAoXMLNodePtr& node, const QString& code) const;
    QString FindCodeText(const CAoXMLNodePtr& node, const QString& code,
                         const QString& codeAttribute, const QString& textAttribute,
                         bool descend) const;

private:
    template <typename Result, typename Operation>
    Result inspect(const char* operationName, Result afterError, Operation operation);

    void startDocument(const QString& declarationData);
    void startStream(const QString& declarationData);

    ShowMessage m_errorBox;
    CAoXMLNodePtr m_document;
    CAoXMLNodePtr m_root;
    std::unique_ptr<CAoXMLStream> m_stream;
};
