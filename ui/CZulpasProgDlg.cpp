/*
 * Keeps a run's counters (range, step, position, message, cancel flag) apart from the window that
 * shows them, so a run can count before Create or without a window. Steps move the clamped
 * position; showTexts copies the state into the widgets, and pump does that, calls PumpMessages
 * and restarts the interval clock. SetPos and StepIt reach pump through pumpDue, which limits how
 * often it runs, while StepToEnd and CheckCancel call it directly. The cancel handlers set a flag
 * that the run learns of through CheckCancel. The destructor gives back the owner and the wait
 * cursors.
 */
#include "ui/CZulpasProgDlg.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

QString progDlgCaption(int captionId, const QString& text)
{
    const QString format =
        platform::tr(captionId != 0 ? captionId : CZulpasProgDlg::kDefaultCaption);
    if (text.isEmpty())
        return format;
    return platform::formatPrintf(format, {text});
}

// Remaining time as hours:minutes:seconds.
QString progDlgDuration(qint64 milliseconds)
{
    // Adding 500 rounds to the nearest second: 3725400 ms becomes 3725 s and is shown as 1:02:05.
    // Hours are neither padded nor wrapped.
    const qint64 seconds = (milliseconds + 500) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

CZulpasProgDlg::CZulpasProgDlg(int captionId, const QString& text, QWidget* parent, bool showCancel)
    : m_nCaptionId(captionId), m_sText(text), m_sCaption(progDlgCaption(captionId, text)),
      m_pParent(parent), m_bShowCancel(showCancel)
{
}

CZulpasProgDlg::~CZulpasProgDlg()
{
    m_pWindow.reset();
    // Only an owner that Create itself disabled is enabled again, and the QPointer is null when
    // the owner was destroyed during the run.
    if (m_bOwnerDisabled && m_pOwner)
        m_pOwner->setEnabled(true);
    // Override cursors form an application-wide stack, so those the run left pushed must be popped
    // here or the wait cursor would outlive it.
    while (m_nWaitCursors > 0)
        EndWaitCursor();
}

int CZulpasProgDlg::Create(QWidget* parent)
{
    // A second call keeps the existing window and owner; disabling another owner here would lose
    // track of the first.
    if (m_pWindow)
        return 1;
    // Widgets need a QApplication; with a plain QCoreApplication or none the run goes on counting
    // without a window.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return 0;
    QWidget* start = parent ? parent : m_pParent.data();
    QWidget* owner = start ? start->window() : GetAppMainWnd();
    m_pOwner = owner;
    // An owner already disabled, for example by an outer run, is left alone so that this object's
    // end does not enable it too early.
    if (owner && owner->isEnabled()) {
        owner->setEnabled(false);
        m_bOwnerDisabled = true;
    }

    // A window of its own, not a child of the owner: a disabled owner would disable it too.
    m_pWindow = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::WindowTitleHint);
    QDialog* window = m_pWindow.get();
    SetDlgCtrlID(window, kIdd);
    window->setWindowTitle(m_sCaption);
    window->setModal(false);
    m_pMessage = new QLabel(zprava(), window);
    SetDlgCtrlID(m_pMessage, kIdcMessage);
    m_pBar = new QProgressBar(window);
    m_pBar->setTextVisible(false);
    SetDlgCtrlID(m_pBar, kIdcBar);
    m_pPercent = new QLabel(window);
    SetDlgCtrlID(m_pPercent, kIdcPercent);
    m_pRemaining = new QLabel(window);
    m_pRemaining->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetDlgCtrlID(m_pRemaining, kIdcRemaining);
    auto* cancel = new QPushButton(QStringLiteral("Storno"), window);
    SetDlgCtrlID(cancel, kIdcCancel);
    cancel->setVisible(m_bShowCancel);
    QObject::connect(cancel, &QPushButton::clicked, window, [this] { m_bCancel = true; });

    auto* texts = new QHBoxLayout;
    texts->addWidget(m_pPercent);
    texts->addStretch();
    texts->addWidget(m_pRemaining);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(m_pMessage);
    layout->addWidget(m_pBar);
    layout->addLayout(texts);
    layout->addLayout(buttons);
    window->setMinimumWidth(360);
    if (!m_bShowCancel)
        window->setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Closing the window by its frame counts as Cancel; the window stays until the run ends.
    QObject::connect(window, &QDialog::rejected, window, [this] {
        // Escape also rejects a QDialog, even without a close button. If no Cancel was offered,
        // the flag stays as it was; in both cases the dialog has hidden itself and is shown again.
        m_bCancel = m_bCancel || m_bShowCancel;
        if (m_pWindow)
            m_pWindow->show();
    });

    showTexts();
    if (owner)
        window->move(owner->geometry().center() - window->rect().center());
    window->show();
    return 1;
}

void CZulpasProgDlg::Create(int titleId, const QString& titleText)
{
    // Caption and step are set before the window is made, so it opens with the right title. The
    // null parent below falls back to the constructor's parent, then to the main window.
    SetCaption(titleId, titleText);
    // The data layer's runs set no step: they count one step per item of their range.
    SetStep(1);
    Create(nullptr);
}

void CZulpasProgDlg::SetCaption(int captionId, const QString& text)
{
    m_nCaptionId = captionId;
    m_sText = text;
    m_sCaption = progDlgCaption(captionId, text);
    if (m_pWindow)
        m_pWindow->setWindowTitle(m_sCaption);
}

void CZulpasProgDlg::SetCaptionText(const QString& caption)
{
    m_nCaptionId = 0;
    m_sText.clear();
    m_sCaption = caption;
    if (m_pWindow)
        m_pWindow->setWindowTitle(m_sCaption);
}

void CZulpasProgDlg::SetMessage(const QString& text)
{
    // A pending maker must be dropped, or the next read would run it and overwrite this text.
    m_zpravaPozdeji = nullptr;
    m_sMessage = text;
}

void CZulpasProgDlg::SetMessageLazy(std::function<QString()> text)
{
    m_zpravaPozdeji = std::move(text);
}

const QString& CZulpasProgDlg::zprava() const
{
    // The maker runs at the first read and is then cleared, so later reads return the stored text.
    // The members are mutable because const getters come through here too.
    if (m_zpravaPozdeji) {
        m_sMessage = m_zpravaPozdeji();
        m_zpravaPozdeji = nullptr;
    }
    return m_sMessage;
}

void CZulpasProgDlg::SetMessageId(int id)
{
    if (id == 0)
        return;
    const std::optional<QString> text = platform::StringTables::compiled().find(id);
    if (text)
        SetMessage(*text);
}

void CZulpasProgDlg::SetRange(int low, int high)
{
    m_nLower = low;
    // A reversed range collapses to its lower bound: (10, 4) becomes 10 to 10. The position is
    // kept and only clamped, so 80 becomes 50 in a range of 0 to 50.
    m_nUpper = std::max(low, high);
    m_nPos = std::clamp(m_nPos, m_nLower, m_nUpper);
    m_clock.start();
}

void CZulpasProgDlg::SetStep(int step)
{
    m_nStep = step;
}

void CZulpasProgDlg::ExtendRange(int n)
{
    // A negative n lowers the bound, but not below the lower one. The estimate's clock keeps
    // running, unlike in SetRange.
    m_nUpper = std::max(m_nLower, m_nUpper + n);
}

void CZulpasProgDlg::SetPos(int pos)
{
    m_nPos = std::clamp(pos, m_nLower, m_nUpper);
    pumpDue();
}

void CZulpasProgDlg::StepIt()
{
    // The bar stops at its end rather than starting over.
    m_nPos = std::clamp(m_nPos + m_nStep, m_nLower, m_nUpper);
    pumpDue();
}

void CZulpasProgDlg::StepToEnd()
{
    m_nPos = m_nUpper;
    pump();
}

void CZulpasProgDlg::StepTrida(int id, int trida, int value)
{
    if (id == kImportTridy && value == 0) {
        // The class number is padded to two digits, so class 3 gives "T 03". The message is set
        // before the step, so that a drain in StepIt already shows it.
        SetMessage(platform::formatPrintf(platform::tr(kImportTridy),
                                          {platform::formatPrintf(u"T %2.2d", {qint64(trida)})}));
    }
    StepIt();
}

bool CZulpasProgDlg::CheckCancel()
{
    // Draining first delivers a click still waiting in the queue; clearing the flag afterwards
    // reports each press only once.
    pump();
    const bool cancel = m_bCancel;
    m_bCancel = false;
    return cancel;
}

void CZulpasProgDlg::BeginWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_nWaitCursors;
}

void CZulpasProgDlg::EndWaitCursor()
{
    // An unmatched call must not pop a cursor that other code pushed.
    if (m_nWaitCursors == 0)
        return;
    --m_nWaitCursors;
    QGuiApplication::restoreOverrideCursor();
}

QDialog* CZulpasProgDlg::GetWindow() const
{
    return m_pWindow.get();
}

QString CZulpasProgDlg::GetPercentText() const
{
    const qint64 span = qint64(m_nUpper) - m_nLower;
    // In a range of 10 to 50, position 20 gives 10 * 100 / 40 = 25. The division truncates, so 100
    // does not appear before the upper bound is reached; an empty range gives 0.
    const qint64 percent = span > 0 ? (qint64(m_nPos) - m_nLower) * 100 / span : 0;
    return QStringLiteral("%1 %").arg(percent);
}

QString CZulpasProgDlg::GetRemainingText() const
{
    const qint64 done = qint64(m_nPos) - m_nLower;
    if (done <= 0 || !m_clock.isValid())
        return QString();
    // Assumes the rest runs at the average pace so far: 25 of 100 done in 30 s leaves 30000 * 75 /
    // 25 = 90000 ms, shown as 0:01:30. The check above keeps the divisor positive.
    return progDlgDuration(m_clock.elapsed() * (qint64(m_nUpper) - m_nPos) / done);
}

void CZulpasProgDlg::pump()
{
    showTexts();
    PumpMessages(m_pWindow.get());
    m_pumpClock.start();
}

void CZulpasProgDlg::pumpDue()
{
    // The clock is invalid until pump first starts it, so the first step drains at once. A step 30
    // ms later only counts, unless it lands on the upper bound; then the widgets are updated
    // without draining.
    if (!m_pumpClock.isValid() || m_pumpClock.elapsed() >= kPumpIntervalMs)
        pump();
    else if (m_nPos == m_nUpper)
        showTexts();
}

void CZulpasProgDlg::showTexts()
{
    if (!m_pWindow)
        return;
    m_pMessage->setText(zprava());
    // The range goes first because QProgressBar ignores a value outside its current range.
    m_pBar->setRange(m_nLower, m_nUpper);
    m_pBar->setValue(m_nPos);
    m_pPercent->setText(GetPercentText());
    m_pRemaining->setText(GetRemainingText());
}
