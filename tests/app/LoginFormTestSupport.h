#pragma once
// The clerk at the login form of a program run started in a test: the form opens from an event
// the main window posts to itself, a few turns of the event loop after the start.
#include "app/CUiKLoginDlg.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// Types the password and confirms; on a data set without a firm presses "Nová firma". A
// message box is read and closed; a form met after a message (a refusal, a data set that
// cannot be opened) is cancelled. Given a user name or a firm, the clerk types the name over
// the one offered and chooses the firm of that name.
class LoginFormClerk : public QObject
{
public:
    explicit LoginFormClerk(QString heslo, QString jmeno = {}, QString firma = {})
        : m_heslo(std::move(heslo)), m_jmeno(std::move(jmeno)), m_firma(std::move(firma))
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, this, [this] { tick(); });
        m_casovac.start();
    }

    // The texts of the message boxes the login showed.
    QStringList zpravy;
    // How often the form was met.
    int formulare = 0;

private:
    void tick()
    {
        if (m_ceka)
            return;
        QWidget* okno = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(okno)) {
            zpravy.append(box->text());
            QAbstractButton* tlacitko = box->button(QMessageBox::Ok);
            if (!tlacitko)
                tlacitko = box->escapeButton();
            if (!tlacitko && !box->buttons().isEmpty())
                tlacitko = box->buttons().first();
            if (tlacitko)
                stisknout(tlacitko);
            return;
        }
        auto* login = dynamic_cast<CUiKLoginDlg*>(okno);
        if (!login)
            return;
        ++formulare;
        const auto tlacitko = [login](int id) {
            return qobject_cast<QPushButton*>(GetDlgItem(login, id));
        };
        if (formulare > 1 || !zpravy.isEmpty()) {
            stisknout(tlacitko(CUiKLoginDlg::kIdStorno));
            return;
        }
        auto* firma = qobject_cast<QComboBox*>(GetDlgItem(login, CUiKLoginDlg::kIdFirma));
        if (firma && firma->count() == 0) {
            stisknout(tlacitko(CUiKLoginDlg::kIdNovaFirma));
            return;
        }
        if (firma && !m_firma.isEmpty())
            firma->setCurrentIndex(firma->findText(m_firma));
        if (!m_jmeno.isEmpty())
            qobject_cast<QLineEdit*>(GetDlgItem(login, CUiKLoginDlg::kIdJmeno))->setText(m_jmeno);
        qobject_cast<QLineEdit*>(GetDlgItem(login, CUiKLoginDlg::kIdHeslo))->setText(m_heslo);
        stisknout(tlacitko(CUiKLoginDlg::kIdOk));
    }

    // Pressed once this turn of the timer is over: what the button opens runs its own event
    // loop, in which the timer must go on answering. Until then nothing else is done.
    void stisknout(QAbstractButton* tlacitko)
    {
        m_ceka = true;
        QMetaObject::invokeMethod(
            this,
            [this, tlacitko = QPointer<QAbstractButton>(tlacitko)] {
                m_ceka = false;
                if (tlacitko)
                    tlacitko->click();
            },
            Qt::QueuedConnection);
    }

    QString m_heslo;
    QString m_jmeno;
    QString m_firma;
    QTimer m_casovac;
    bool m_ceka = false;
};
