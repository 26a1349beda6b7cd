/*
 * Shows the insured number and the office held in the open month and writes both back on OK. The
 * constructor loads them into m_cislo and m_urad, and nactiUrad() turns the office number into the
 * four displayed values. Choosing another office changes only the dialog's own members; the month
 * is written in accept() alone. Whether anything may be changed is decided in showEvent(), and
 * accept() relies on that decision through the state of the OK button.
 */
#include "views/CUiSocPojDlg.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "forms/CAoHromadneParam.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/FirmaData.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The district social-security offices among the organisations.
constexpr quint8 kDruhSprava = 3;
// The explanation at the top of the dialog.
constexpr int kVysvetleni = 6687;

// A framed label rather than an edit field: the value can be selected and copied but not typed
// over.
QLabel* socPojHodnota(QWidget* rodic, int id)
{
    auto* l = new QLabel(rodic);
    l->setFrameShape(QFrame::StyledPanel);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SetDlgCtrlID(l, id);
    return l;
}

} // namespace

CUiSocPojDlg::CUiSocPojDlg(CBoMzdyStroj& stroj, const CBoFormKontext& kontext, QWidget* parent)
    : QDialog(parent), CUiKontextOkna(kontext), m_stroj(stroj)
{
    setWindowTitle(QStringLiteral("Sociální pojištění - Okresní správa sociálního zabezpečení"));
    auto* hlavni = new QVBoxLayout(this);
    auto* pole = new QFormLayout;
    m_editCislo = new QLineEdit(this);
    m_editCislo->setMaxLength(kMaxCislo);
    SetDlgCtrlID(m_editCislo, kIdCislo);
    pole->addRow(QStringLiteral("Číslo pojištěnce:"), m_editCislo);
    m_sprava = socPojHodnota(this, kIdSprava);
    pole->addRow(QStringLiteral("Správa:"), m_sprava);
    m_nazev = socPojHodnota(this, kIdNazev);
    pole->addRow(QStringLiteral("Název:"), m_nazev);
    m_adresa = socPojHodnota(this, kIdAdresa);
    pole->addRow(QStringLiteral("Adresa:"), m_adresa);
    m_banka = socPojHodnota(this, kIdBanka);
    pole->addRow(QStringLiteral("Bank. spojení:"), m_banka);
    hlavni->addLayout(pole);
    auto* tlacitka = new QHBoxLayout;
    m_zmena = new QPushButton(QStringLiteral("Změna pojišťovny..."), this);
    SetDlgCtrlID(m_zmena, kIdZmena);
    tlacitka->addWidget(m_zmena);
    tlacitka->addStretch();
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    SetDlgCtrlID(m_ok, 1);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    SetDlgCtrlID(storno, 2);
    tlacitka->addWidget(m_ok);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    // The explanation is the tip of the bar's information button, as in the monthly forms.
    m_bar = new CUiHromadneDlgBar(Kontext());
    // A bar that can't be created doesn't stop the dialog; GetBar() then returns null, so its
    // callers have to test it.
    if (!m_bar->CreateBar(this, platform::tr(kVysvetleni), GetHromadneParamDokumentu())) {
        delete m_bar;
        m_bar = nullptr;
    }
    connect(m_zmena, &QPushButton::clicked, this, &CUiSocPojDlg::OnZmena);
    connect(m_ok, &QPushButton::clicked, this, &CUiSocPojDlg::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);

    if (const CBoPracMes* mesic = m_stroj.GetPracMes()) {
        // Without a month or without this item the dialog still opens, but m_maPolozku stays false
        // and showEvent() locks the controls.
        m_maPolozku = mesic->GetZarazeniUcet(m_urad) != nullptr;
        if (m_maPolozku)
            mesic->GetCisloPojistenceSoc(m_cislo);
    }
    m_editCislo->setText(m_cislo);
    nactiUrad(m_urad);
    // The default picker, which SetVyberUradu() can replace. Every outcome other than kVybrano
    // becomes 0, which OnZmena() takes as no change.
    m_vyber = [this](QWidget* rodic) {
        CUiOrganVyberDlg vyber(kDruhSprava, 0, Kontext(), rodic);
        return vyber.exec() == CUiOrganVyberDlg::kVybrano ? vyber.GetOrganizace() : 0;
    };
}

// The state is worked out at showing because SetReadOnly() can be called only after the
// constructor has finished. The user's rights are read last, once GetCasovyStav() is known to be
// non-null.
void CUiSocPojDlg::showEvent(QShowEvent* event)
{
    // Changes need rights bit 0x02 of the logged-in user and an item 6101 to keep them.
    const bool zmeny = !m_readOnly && m_maPolozku && Kontext().GetCasovyStav() &&
                       (Kontext().GetUzivatel().GetPrava() & 0x02);
    m_ok->setEnabled(zmeny);
    m_editCislo->setEnabled(zmeny);
    m_zmena->setEnabled(zmeny);
    QDialog::showEvent(event);
}

void CUiSocPojDlg::nactiUrad(qint32 org)
{
    QString sprava;
    QString nazev;
    QString adresa;
    QString banka;
    CAoOrganizace organizace;
    CAoBankSpojeni spojeni;
    bool maBanku = false;
    // The four texts start empty, so an office that can't be loaded clears the labels instead of
    // leaving the previous office's data beside the new number. An office without a bank
    // connection clears just the bank line.
    if (FirmaData::NacistOrganizaci(Kontext(), org, organizace, adresa, spojeni, maBanku)) {
        sprava = organizace.ucetni_kod;
        nazev = organizace.GetNazev();
        if (maBanku)
            banka = spojeni.FormatUcet();
    }
    m_sprava->setText(sprava);
    m_nazev->setText(nazev);
    m_adresa->setText(adresa);
    m_banka->setText(banka);
}

void CUiSocPojDlg::OnZmena()
{
    m_cislo = m_editCislo->text();
    if (!m_vyber)
        return;
    // The pick stays in m_urad until accept() stores it, so Storno leaves the month as it was.
    // GetUrad() returns the pick even then, so the dialog's result has to be checked first.
    if (const qint32 org = m_vyber(this); org != 0) {
        m_urad = org;
        nactiUrad(org);
    }
}

void CUiSocPojDlg::accept()
{
    // accept() is public and can be called without a click on the button, so the lock set in
    // showEvent() is honoured here too.
    if (!m_ok->isEnabled())
        return;
    m_cislo = m_editCislo->text().left(kMaxCislo);
    CBoPracMes* mesic = m_stroj.GetPracMes();
    // When there is no month or the store reports failure, the dialog stays open with the clerk's
    // entries still in the fields.
    if (!mesic || !mesic->SetZarazeniUcet(m_cislo, m_urad))
        return;
    QDialog::accept();
}
