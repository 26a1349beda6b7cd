#include "common/CAoXMLStream.h"

#include "common/CAoXMLError.h"
#include "platform/PrivateFile.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace {

constexpr int kIdsStreamDeclarationTarget = 6865; // xml
// A text of another encoding than UTF-8 is encoded in pieces of about this many bytes.
constexpr qsizetype kStreamPiece = 1 << 16;
// A document written to its file goes there in pieces of about this many bytes: small enough
// to stay in the processor's cache, large enough for the disk.
constexpr qsizetype kFilePiece = 1 << 20;

} // namespace

CAoXMLStream::CAoXMLStream(const QString& declarationData)
    : m_writer(DeclaredEncoding(declarationData))
{
    m_writer.WriteStart(*CAoXMLNode::create(CAoXMLNode::Kind::ProcessingInstruction,
                                            platform::tr(kIdsStreamDeclarationTarget),
                                            declarationData));
}

CAoXMLStream::~CAoXMLStream() = default;

void CAoXMLStream::WriteTo(const QString& path, const QString& shownPath)
{
    requireOpen();
    auto file = std::make_unique<platform::PrivateFile>(path);
    m_shownPath = shownPath;
    if (!file->Open())
        throw CAoXMLError(CAoXMLError::kWriteFault,
                          platform::WriteFailureText(*file, file->GetPath(),
                                                     QStringLiteral("%s: %s"), m_shownPath));
    m_file = std::move(file);
    // A piece waits until it is a file piece long and a little more: room for it at once.
    m_writer.Reserve(kFilePiece + kFilePiece / 4);
    // What another encoding put aside so far goes first.
    if (!m_bytes.isEmpty()) {
        if (!m_file->WriteThrough(m_bytes))
            writeFault();
        m_bytes.clear();
    }
}

void CAoXMLStream::writeFault() const
{
    throw CAoXMLError(CAoXMLError::kWriteFault,
                      platform::WriteFailureText(*m_file, m_file->GetPath(),
                                                 QStringLiteral("%s: %s"), m_shownPath));
}

void CAoXMLStream::writePiece()
{
    if (!m_file->WriteThrough(m_writer.TakePiece()))
        writeFault();
}

void CAoXMLStream::SaveFile(const QString& path)
{
    if (!m_file)
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("The document is not written to a file"));
    if (QFileInfo(path).absoluteFilePath() != m_file->GetPath())
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("The document is written to %1, not to %2")
                              .arg(m_file->GetPath(), path));
    Finish();
    if (!m_file->Commit())
        writeFault();
}

void CAoXMLStream::requireOpen() const
{
    if (m_finished)
        throw CAoXMLError(CAoXMLError::kFail, QStringLiteral("The document is already written"));
    // The start tag of an element still pending is not with the writer yet.
    if (m_writer.Depth() + (m_pending ? 1 : 0) != m_open.size())
        throw CAoXMLError(CAoXMLError::kHierarchy,
                          QStringLiteral("An element written straight into the document is not "
                                         "ended"));
}

void CAoXMLStream::writePendingStart()
{
    if (!m_pending)
        return;
    m_writer.WriteElementStart(m_open.back()->name(), m_attributes);
    m_attributes.clear();
    m_pending = false;
}

void CAoXMLStream::closeInside(const CAoXMLNode* parent)
{
    // Most often the parent is the element added last: nothing to end.
    if (parent && !m_open.empty() && m_open.back().get() == parent)
        return;
    if (parent) {
        const auto it =
            std::find_if(m_open.rbegin(), m_open.rend(),
                         [parent](const CAoXMLNodePtr& e) { return e.get() == parent; });
        if (it == m_open.rend())
            throw CAoXMLError(CAoXMLError::kHierarchy,
                              QStringLiteral("The element %1 is already written: the document is "
                                             "written in its order")
                                  .arg(parent->name()));
    }
    while (!m_open.empty() && m_open.back().get() != parent) {
        writePendingStart();
        m_writer.WriteEnd();
        CAoXMLNodePtr written = std::move(m_open.back());
        m_open.pop_back();
        release(std::move(written));
    }
}

CAoXMLNodePtr CAoXMLStream::newElement(const QString& name)
{
    if (m_unused.empty())
        return CAoXMLNode::create(CAoXMLNode::Kind::Element, name);
    CAoXMLNodePtr element = std::move(m_unused.back());
    m_unused.pop_back();
    element->m_name = name;
    return element;
}

void CAoXMLStream::release(CAoXMLNodePtr element)
{
    // Only an element nobody else can see again is reused; a stream's elements hold neither
    // attributes nor children.
    constexpr std::size_t kUnusedKept = 64;
    if (element.use_count() == 1 && m_unused.size() < kUnusedKept)
        m_unused.push_back(std::move(element));
}

void CAoXMLStream::takeBytes(bool all)
{
    if (m_file) {
        if (all || m_writer.WaitingSize() >= kFilePiece)
            writePiece();
        return;
    }
    // UTF-8 waits in the writer as the file's bytes: taken once, at the end.
    if (m_writer.WritesUtf8() && !all)
        return;
    if (all || m_writer.WaitingSize() >= kStreamPiece) {
        if (m_bytes.isEmpty())
            m_bytes = m_writer.TakeBytes();
        else
            m_bytes += m_writer.TakeBytes();
    }
}

CAoXMLNodePtr CAoXMLStream::AddElement(const QString& name, const CAoXMLNodePtr& parent)
{
    requireOpen();
    if (!parent && m_root)
        throw CAoXMLError(
            CAoXMLError::kHierarchy,
            QStringLiteral("The document already has the root element %1").arg(m_root->name()));
    closeInside(parent.get());
    writePendingStart();
    CAoXMLNodePtr element = newElement(name);
    m_open.push_back(element);
    m_pending = true;
    if (!parent)
        m_root = element;
    takeBytes(false);
    return element;
}

void CAoXMLStream::AddText(const QString& text, const CAoXMLNodePtr& parent)
{
    requireOpen();
    if (!parent)
        return;
    closeInside(parent.get());
    writePendingStart();
    m_writer.WriteText(text);
    takeBytes(false);
}

void CAoXMLStream::SetAttribute(const QString& name, const QString& value,
                                const CAoXMLNodePtr& element)
{
    requireOpen();
    if (!m_pending || m_open.back() != element)
        throw CAoXMLError(
            CAoXMLError::kFail,
            QStringLiteral("The attribute %1 comes after the content of its element").arg(name));
    // Kept here, not on the element, until its start tag is written.
    for (CAoXMLNode::Attribute& a : m_attributes) {
        if (a.name.size() == name.size() && a.name == name) {
            a.value = value;
            return;
        }
    }
    m_attributes.push_back({name, value});
}

XmlNodeWriter& CAoXMLStream::WriteInside(const CAoXMLNodePtr& parent)
{
    requireOpen();
    if (!parent)
        throw CAoXMLError(CAoXMLError::kHierarchy,
                          QStringLiteral("Content written straight needs its element"));
    closeInside(parent.get());
    writePendingStart();
    takeBytes(false);
    return m_writer;
}

const QByteArray& CAoXMLStream::Finish()
{
    if (!m_finished) {
        requireOpen();
        closeInside(nullptr);
        takeBytes(true);
        m_finished = true;
    }
    return m_bytes;
}
