#include "ui/CDataExchange.h"

#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QtDebug>

namespace {

void ShowWarningBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent ? parent->window() : nullptr);
    box.exec();
}

} // namespace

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
        Fail();
    }
    m_pLastControl = control;
    m_bEditLastControl = false;
    return control;
}

QWidget* CDataExchange::PrepareEditCtrl(int nIDC)
{
    QWidget* control = PrepareCtrl(nIDC);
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

void CDataExchange::Fail()
{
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
    try {
        doDataExchange(&exchange);
    } catch (const CDataExchangeFailure&) {
        return false;
    }
    return true;
}
