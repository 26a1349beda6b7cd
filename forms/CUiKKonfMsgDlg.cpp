/*
 * Edits one event message through a controller held in m_mapa. Both public constructors first
 * delegate to the private one, which builds the widgets, and then load the controller with either
 * a new message or an existing one. RegisterControls afterwards binds the control ids to the
 * controller's fields.
 */
#include "forms/CUiKKonfMsgDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QVBoxLayout>

CUiKKonfMsgDlg::CUiKKonfMsgDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Konfigurace událostí"));
    auto* sloupec = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    // Each label is made before its control, so that it shows and hides with it.
    const auto radek = [&](const QString& popis, QWidget* pole, int id) {
        PridatRadek(this, formular, popis, pole, id);
    };
    radek(QStringLiteral("Platnost informace od:"), new QLineEdit, kIdPlatiOd);
    radek(QStringLiteral("Platí do:"), new QLineEdit, kIdPlatiDo);
    // The check box carries its own caption, so it bypasses `radek` and takes a whole form row.
    auto* aktivni = new QCheckBox(QStringLiteral("Aktivní"), this);
    SetDlgCtrlID(aktivni, kIdAktivni);
    formular->addRow(aktivni);
    radek(QStringLiteral("Název události:"), new QLineEdit, kIdNazev);
    auto* popis = new QPlainTextEdit;
    // A plain text edit would otherwise insert a tab character, and the keyboard could not leave
    // the field with Tab.
    popis->setTabChangesFocus(true);
    radek(QStringLiteral("Popis události:"), popis, kIdPopis);
    sloupec->addLayout(formular);
    sloupec->addLayout(RadekOkStorno(this));
}

CUiKKonfMsgDlg::CUiKKonfMsgDlg(CAoStavMessageList& list, qint32 uzivatel,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiKKonfMsgDlg(kontext, parent)
{
    m_mapa.GetData().InitNew(list, uzivatel);
}

CUiKKonfMsgDlg::CUiKKonfMsgDlg(CAoStavMessageList& list, qint16 cislo,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiKKonfMsgDlg(kontext, parent)
{
    m_mapa.GetData().LoadZprava(list, cislo);
    // Navigation is switched on only for an existing message, which has neighbouring rows in the
    // list.
    SetNavigace(true);
}

void CUiKKonfMsgDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKKonfMsgWiz& d = m_mapa.GetData();
    // Both dates share one handler, so a change of either end of the validity goes through the
    // same code.
    m_mapa.AddRule(kIdPlatiOd, 11, &d.m_platiOd, &CBoKKonfMsgWiz::OnDatum, false, 0, 0, 10);
    m_mapa.AddRule(kIdPlatiDo, 11, &d.m_platiDo, &CBoKKonfMsgWiz::OnDatum, false, 0, 0, 10);
    m_mapa.AddRule(kIdAktivni, 80, &d.m_platnost, nullptr, false, 0, 0, 20);
    m_mapa.AddRule(kIdNazev, 1, &d.m_nazev, nullptr, true, 0, 0, 255);
    m_mapa.AddRule(kIdPopis, 1, &d.m_popis, nullptr, false, 0, 0, 255);
    // Ties the controller's message codes to controls: the one for the dates belongs to the end
    // date, not the start.
    m_mapa.SetMessageControl(CBoKKonfMsgWiz::kChybaNazev, kIdNazev);
    m_mapa.SetMessageControl(CBoKKonfMsgWiz::kChybaDatumy, kIdPlatiDo);
}
