/*
 * Runs a form's exchange as a callback that can be cut short at a refused value. UpdateData
 * creates a CDataExchange for the single run and passes it to the callback. The control prepared
 * last is the state shared by Fail, which focuses it, and MessageBoxPole, which names it, so a
 * control has to be prepared before its value is reported on. Fail leaves by an exception, which
 * UpdateData turns into false.
 */
#include "ui/CDataExchange.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtDebug>

namespace {

void ShowWarningBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent ? parent->window() : nullptr);
    box.exec();
}

constexpr int kMsgPole = 16998;

// The text a form shows beside a control: a label whose buddy it is, or its label in a form
// layout; without the accelerator's ampersand and a colon at its end.
QString popisOvladace(QWidget* control)
{
    if (control == nullptr)
        return QString();
    QString popis;
    for (const QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control) {
            popis = label->text();
            break;
        }
    // Form layouts are searched only when no buddy label gave a text, and only those below the
    // control's parent.
    if (popis.isEmpty() && control->parentWidget())
        for (const QFormLayout* form : control->parentWidget()->findChildren<QFormLayout*>())
            if (const auto* label = qobject_cast<const QLabel*>(form->labelForField(control))) {
                popis = label->text();
                break;
            }
    // Removes an ampersand unless another follows it, so "&Název:" ends up as "Název" once the
    // colon is cut, and "A && B" becomes "A & B".
    popis.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    popis = popis.trimmed();
    if (popis.endsWith(u':'))
        popis.chop(1);
    return popis.trimmed();
}

} // namespace

// An empty showMessage is replaced by ShowWarningBox, so m_showMessage can be called without a
// check.
CDataExchange::CDataExchange(QWidget* dialog, bool saveAndValidate, ShowMessageFn showMessage)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog),
      m_showMessage(showMessage ? std::move(showMessage) : ShowMessageFn(ShowWarningBox))
{
}

QWidget* CDataExchange::PrepareCtrl(int nIDC)
{
    QWidget* control = GetDlgItem(m_pDlgWnd, nIDC);
    if (control == nullptr) {
        qCritical("The form has no control %d to exchange", nIDC);
        // Fail throws before m_pLastControl is replaced, so when saving the focus goes to the
        // control prepared before this one, if there was one.
        Fail();
    }
    m_pLastControl = control;
    m_bEditLastControl = false;
    return control;
}

QWidget* CDataExchange::PrepareEditCtrl(int nIDC)
{
    QWidget* control = PrepareCtrl(nIDC);
    // Must follow PrepareCtrl, which resets the flag to false.
    m_bEditLastControl = true;
    return control;
}

void CDataExchange::MessageBox(int stringId) const
{
    MessageBox(platform::tr(stringId));
}

void CDataExchange::MessageBox(const QString& text) const
{
    m_showMessage(m_pDlgWnd, text);
}

void CDataExchange::MessageBoxPole(int stringId) const
{
    QString text = platform::tr(stringId);
    const QString popis = popisOvladace(m_pLastControl);
    // A control without a label leaves the message as the plain string-table text.
    if (!popis.isEmpty())
        text += QLatin1Char('\n') + platform::formatPrintf(platform::tr(kMsgPole), {popis});
    MessageBox(text);
}

void CDataExchange::Fail()
{
    // In the load direction the focus stays where it is.
    if (m_bSaveAndValidate && m_pLastControl != nullptr) {
        m_pLastControl->setFocus(Qt::OtherFocusReason);
        if (m_bEditLastControl) {
            if (auto* edit = qobject_cast<QLineEdit*>(m_pLastControl))
                edit->selectAll();
        }
    }
    throw CDataExchangeFailure{};
}

bool UpdateData(QWidget* dialog, bool saveAndValidate,
                const std::function<void(CDataExchange* pDX)>& doDataExchange,
                CDataExchange::ShowMessageFn showMessage)
{
    CDataExchange exchange(dialog, saveAndValidate, std::move(showMessage));
    // Only CDataExchangeFailure becomes false; any other exception from the callback passes on to
    // the caller.
    try {
        doDataExchange(&exchange);
    } catch (const CDataExchangeFailure&) {
        return false;
    }
    return true;
}
