/*
 * Shows progress text over a disabled owner window while the calling code keeps working. Messages
 * go through show, which stores the line, updates the label if there is one and pumps events; text
 * set before Create is therefore kept and appears when the window is built. Two flags record
 * whether this object disabled the owner and set the wait cursor, so that the destructor undoes
 * just what was done here.
 */
#include "ui/CUiInfoDlg.h"

#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A nonzero id wins even when a text is also given.
QString infoDlgText(int id, const QString& text)
{
    return id != 0 ? platform::tr(id) : text;
}

} // namespace

CUiInfoDlg::CUiInfoDlg(int titleId, const QString& title, QWidget* parent)
    : m_sTitle(infoDlgText(titleId, title)), m_pParent(parent)
{
    if (m_sTitle.isEmpty())
        m_sTitle = QCoreApplication::applicationName();
}

CUiInfoDlg::~CUiInfoDlg()
{
    m_pWindow.reset();
    // An owner that was already disabled at Create stays disabled. The QPointer is null if the
    // owner was destroyed in the meantime.
    if (m_bOwnerDisabled && m_pOwner)
        m_pOwner->setEnabled(true);
    if (m_bWaitCursor)
        QGuiApplication::restoreOverrideCursor();
}

bool CUiInfoDlg::Create(QWidget* parent)
{
    // A second call keeps the existing window and ignores the new parent.
    if (m_pWindow)
        return true;
    // Widgets need a QApplication; under a plain QCoreApplication no window is made, and later
    // messages just update the stored line.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    QWidget* start = parent ? parent : m_pParent.data();
    QWidget* owner = start ? start->window() : GetAppMainWnd();
    m_pOwner = owner;
    if (owner && owner->isEnabled()) {
        owner->setEnabled(false);
        m_bOwnerDisabled = true;
    }
    // A window of its own: a child of the disabled owner would be disabled with it.
    m_pWindow = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::WindowTitleHint);
    SetDlgCtrlID(m_pWindow.get(), kIdd);
    m_pWindow->setWindowTitle(m_sTitle);
    m_pLine = new QLabel(m_sLine, m_pWindow.get());
    m_pLine->setAlignment(Qt::AlignCenter);
    m_pLine->setWordWrap(true);
    m_pLine->setMinimumWidth(360);
    SetDlgCtrlID(m_pLine, kIdcMessage);
    auto* layout = new QVBoxLayout(m_pWindow.get());
    layout->addWidget(m_pLine);
    if (owner)
        m_pWindow->move(owner->geometry().center() - m_pWindow->rect().center());
    m_pWindow->show();
    waitCursor();
    return true;
}

void CUiInfoDlg::SetMessage(int id, const QString& text)
{
    m_sMessage = infoDlgText(id, text);
    show(m_sMessage);
}

void CUiInfoDlg::SetMessageDetail(int id, const QString& text)
{
    // Built from m_sMessage, not from the shown line, so details replace one another: "Export - 1"
    // is followed by "Export - 2", not by "Export - 1 - 2".
    show(m_sMessage + QStringLiteral(" - ") + infoDlgText(id, text));
}

QString CUiInfoDlg::GetLine() const
{
    return m_sLine;
}

QDialog* CUiInfoDlg::GetWindow() const
{
    return m_pWindow.get();
}

void CUiInfoDlg::show(const QString& line)
{
    m_sLine = line;
    if (m_pLine)
        m_pLine->setText(line);
    PumpMessages(m_pWindow.get());
    waitCursor();
}

void CUiInfoDlg::waitCursor()
{
    // One wait cursor for the life of the window, taken back by the destructor.
    if (m_bWaitCursor || !m_pWindow)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_bWaitCursor = true;
}
