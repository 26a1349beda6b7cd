#pragma once

#include "common/CAoXMLNode.h"
#include "common/XmlTreeIO.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace platform {
class PrivateFile;
}

// One XML document written in document order while it is built, for files too large to hold
// as a tree: an element is written out once something after it begins in its parent or in an
// outer element, so only the elements still open are held. The bytes are those the tree of the
// same nodes gives. Reaching back into an element already written, or setting an attribute once
// an element has content, is refused with CAoXMLError.
class CAoXMLStream
{
public:
    // Writes the XML declaration of `declarationData` (version and encoding).
    explicit CAoXMLStream(const QString& declarationData);
    ~CAoXMLStream();
    CAoXMLStream(const CAoXMLStream&) = delete;
    CAoXMLStream& operator=(const CAoXMLStream&) = delete;

    // From now on the document goes to a temporary file beside `path` as it grows, so that the
    // disk writes it while it is built; only SaveFile puts it under the name. Without SaveFile
    // the temporary file goes with the stream. CAoXMLError when it cannot be made. A failure
    // other than a full disk names the file `shownPath` when given: where a file written into a
    // staging folder will stand.
    void WriteTo(const QString& path, const QString& shownPath = {});
    bool WritesFile() const { return m_file != nullptr; }

    // A new last element of `parent`, or without a parent the root element (once).
    CAoXMLNodePtr AddElement(const QString& name, const CAoXMLNodePtr& parent);
    void AddText(const QString& text, const CAoXMLNodePtr& parent);
    // The element must be the one added last, still without content; a known name keeps its
    // place.
    void SetAttribute(const QString& name, const QString& value, const CAoXMLNodePtr& element);
    // The writer placed inside `parent` (what was open inside it ended, its start tag written),
    // for content written straight, without nodes: each element begun there is ended there
    // before the stream is used again (else CAoXMLError).
    XmlNodeWriter& WriteInside(const CAoXMLNodePtr& parent);
    CAoXMLNodePtr GetRoot() const { return m_root; }
    // Ends every open element and gives the document's bytes; nothing can be added afterwards.
    // Empty for a document written to its file.
    const QByteArray& Finish();
    // Finishes a document written to its file and puts the file under the name WriteTo gave,
    // which `path` must name; CAoXMLError, and nothing under the name, on failure.
    void SaveFile(const QString& path);

private:
    // Ends every element open inside `parent` (all of them without one).
    void closeInside(const CAoXMLNode* parent);
    void writePendingStart();
    void takeBytes(bool all);
    void writePiece();
    [[noreturn]] void writeFault() const;
    void requireOpen() const;
    // A new element node, or one written before that only the stream still held.
    CAoXMLNodePtr newElement(const QString& name);
    void release(CAoXMLNodePtr element);

    XmlNodeWriter m_writer;
    std::vector<CAoXMLNodePtr> m_open;
    // The start tag of the innermost open element is not written yet: its attributes may
    // still be set.
    bool m_pending = false;
    // The attributes of that element, in the order they were set.
    std::vector<CAoXMLNode::Attribute> m_attributes;
    bool m_finished = false;
    CAoXMLNodePtr m_root;
    QByteArray m_bytes;
    std::vector<CAoXMLNodePtr> m_unused;
    std::unique_ptr<platform::PrivateFile> m_file;
    QString m_shownPath;
};
