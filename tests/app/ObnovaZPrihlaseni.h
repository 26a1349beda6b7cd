#pragma once
// The clerk at the login form of a program started again, restoring an archive into a new data
// set: "Nastavení..." lists the registered data sets, "Přidat SQLite" registers the new one with
// its database file, "Zavřít" returns to the login form, which offers it. The new data set has
// no firm, so OK says there is nobody to log in as and names the ways on; "Obnovit z
// archivu..." opens the restore sheet on its file page (nothing in an empty data set can be
// lost, so no archive page), the archive is typed and "Obnovit" pressed; the login form comes
// back on the new data set and the clerk logs in to the restored firm.

#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "app/CUiKLoginDlg.h"
#include "app/CUiKRegdataDlg.h"
#include "app/CUiRegDataList.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiXKontrolaDlg.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace urednik {

class ObnovaZPrihlaseni
{
public:
    // `prihlasit` fills the login form of the restored data set and presses its OK.
    ObnovaZPrihlaseni(Ruce& ruce, QString sada, QString databaze, QString archiv,
                      std::function<void(CUiKLoginDlg*)> prihlasit)
        : m_ruce(ruce), m_sada(std::move(sada)), m_databaze(std::move(databaze)),
          m_archiv(std::move(archiv)), m_prihlasit(std::move(prihlasit))
    {
    }

    // Told the login form the first time it is met, before "Nastavení...".
    std::function<void(CUiKLoginDlg*)> naZacatku;
    // The message OK showed on the data set without a firm.
    QString bezFirmy;
    // Whether "Obnovit z archivu..." was offered there.
    bool obnovaNabidnuta = false;

    bool Hotovo() const { return m_krok == Krok::Hotovo; }

    // Answers the window on top; true when it was one of the road's.
    bool operator()(QWidget* w)
    {
        auto* login = dynamic_cast<CUiKLoginDlg*>(w);
        auto* sady = dynamic_cast<CUiRegDataList*>(w);
        auto* registrace = dynamic_cast<CUiKRegdataDlg*>(w);
        auto* sheet = dynamic_cast<CUiArchivImportPsh*>(w);
        if (!login && !sady && !registrace && !sheet)
            return false;
        const auto stisknout = [this](QWidget* okno, int id) {
            m_ruce.stisknout(tlacitko(okno, id));
        };
        switch (m_krok) {
        case Krok::Nastaveni:
            if (login) {
                if (naZacatku)
                    naZacatku(login);
                m_krok = Krok::Pridat;
                stisknout(login, CUiKLoginDlg::kIdNastaveni);
            }
            break;
        case Krok::Pridat:
            if (sady) {
                m_krok = Krok::Registrace;
                stisknout(sady, CUiRegDataList::kIdPridatDesktop);
            }
            break;
        case Krok::Registrace:
            if (registrace) {
                m_krok = Krok::Zavrit;
                psat(registrace, CUiKRegdataDlg::kIdNazev, m_sada);
                psat(registrace, CUiKRegdataDlg::kIdSoubor, m_databaze);
                stisknout(registrace, CUiXKontrolaDlg::kIdOk);
            }
            break;
        case Krok::Zavrit:
            if (sady) {
                m_krok = Krok::BezFirmy;
                stisknout(sady, CUiRegDataList::kIdZavrit);
            }
            break;
        case Krok::BezFirmy:
            if (login) {
                // The form lists the data sets again once the list's window has closed; a hand
                // quicker than that waits for the new one to appear.
                auto* nabidka =
                    qobject_cast<QComboBox*>(GetDlgItem(login, CUiKLoginDlg::kIdDataSada));
                if (!nabidka || nabidka->findText(m_sada) < 0)
                    return true;
                m_krok = Krok::Obnovit;
                vybrat(login, CUiKLoginDlg::kIdDataSada, m_sada);
                EXPECT_EQ(
                    qobject_cast<QComboBox*>(GetDlgItem(login, CUiKLoginDlg::kIdFirma))->count(),
                    0);
                m_ruce.zpravy.clear();
                stisknout(login, CUiKLoginDlg::kIdOk);
            }
            break;
        case Krok::Obnovit:
            if (login && !m_ruce.zpravy.isEmpty()) {
                m_krok = Krok::Soubor;
                bezFirmy = m_ruce.zpravy.join(u'|');
                m_ruce.zpravy.clear();
                QAbstractButton* obnova = tlacitko(login, CUiKLoginDlg::kIdObnova);
                obnovaNabidnuta = obnova->isEnabled();
                snimek(login, QStringLiteral("login-obnova"));
                m_ruce.stisknout(obnova);
            }
            break;
        case Krok::Soubor:
            if (sheet && sheet->isVisible()) {
                m_krok = Krok::Prihlaseni;
                EXPECT_EQ(sheet->GetArchivPage(), nullptr);
                EXPECT_EQ(sheet->currentPage(), sheet->GetImportPage());
                psat(sheet, CUiArchivImport2Ppg::kIdSoubor, m_archiv);
                m_ruce.stisknout(sheet->button(QWizard::FinishButton));
            }
            break;
        case Krok::Prihlaseni:
            if (login) {
                m_krok = Krok::Hotovo;
                EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(login, CUiKLoginDlg::kIdDataSada))
                              ->currentText(),
                          m_sada);
                m_prihlasit(login);
            }
            break;
        case Krok::Hotovo:
            return false;
        }
        return true;
    }

private:
    // The windows in the order the clerk meets them; a window met out of turn waits.
    enum class Krok
    {
        Nastaveni,
        Pridat,
        Registrace,
        Zavrit,
        BezFirmy,
        Obnovit,
        Soubor,
        Prihlaseni,
        Hotovo
    };

    Ruce& m_ruce;
    QString m_sada;
    QString m_databaze;
    QString m_archiv;
    std::function<void(CUiKLoginDlg*)> m_prihlasit;
    Krok m_krok = Krok::Nastaveni;
};

} // namespace urednik
