#include "forms/CUiKPracNepritDlg.h"

#include "common/VypocetCisla.h"
#include "forms/KontrolaText.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QVBoxLayout>

namespace {

constexpr int kPracNepritDelkaData = 10;
// "Výplatu měsíce tento interval sám nemění: ..." and the line of the sickness compensation.
constexpr int kTextMesicPlati = 48740;
constexpr int kTextNahradaZPolozky = 48741;

// Unpaid and parental leave: records of such intervals made from the month's items keep
// everything but the excluded-period choice.
bool pracNepritZMesice(quint8 vypocet)
{
    return vypocet == Vypocet::INT_RODP_MINNE || vypocet == Vypocet::INT_NEPL_MINZK ||
           vypocet == Vypocet::INT_NEPL_MINNE || vypocet == Vypocet::INT_RODO_MINNE;
}

} // namespace

CUiKPracNepritDlg::CUiKPracNepritDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Zadání intervalu nepřítomnosti"));
    auto* sloupec = new QVBoxLayout(this);

    auto* datumy = new QGridLayout;
    PridatEdit(this, datumy, 0, 0, QStringLiteral("Datum Od/Do:"), kIdZacatek,
               kPracNepritDelkaData);
    PridatEdit(this, datumy, 0, 1, QString(), kIdKonec, kPracNepritDelkaData);
    PridatEdit(this, datumy, 0, 3, QStringLiteral("Počet dnů:"), kIdDny, 0);
    sloupec->addLayout(datumy);

    // These intervals serve claims, certificates and excluded periods; the month's pay takes
    // its absences from the month's own items, so an absence typed only here changes no pay
    // (the text names the kind once it is known).
    auto* mesicPlati = new QLabel(this);
    SetDlgCtrlID(mesicPlati, kIdMesicPlati);
    sloupec->addWidget(mesicPlati);

    auto* splatnost = new QGroupBox(QStringLiteral("Splatnost"), this);
    auto* mrizka = new QGridLayout(splatnost);
    PridatPole(this, mrizka, 0, 0, QStringLiteral("Typ nepřítomnosti:"), new QComboBox, kIdTyp, 3);
    PridatPole(this, mrizka, 1, 0, QStringLiteral("Vyloučená doba:"), new QComboBox, kIdVyloucena,
               3);
    PridatEdit(this, mrizka, 2, 0, QStringLiteral("Doklad-poznámka:"), kIdDoklad, 0, 3);
    PridatEdit(this, mrizka, 3, 0, QStringLiteral("Náhrada [Kč]:"), kIdNahrada, 0);
    PridatPole(this, mrizka, 4, 0, QStringLiteral("Pracovní poměr:"), new QComboBox, kIdPomer, 3);
    PridatEdit(this, mrizka, 5, 0, QStringLiteral("Datum porodu:"), kIdPorod, kPracNepritDelkaData);
    sloupec->addWidget(splatnost);

    auto* poznamky = new QGroupBox(QStringLiteral("Poznámky:"), this);
    auto* mrizka2 = new QGridLayout(poznamky);
    PridatEdit(this, mrizka2, 0, 0, QStringLiteral("Zaměstnavatel:"), kIdZamestnavatel, 0, 3);
    PridatEdit(this, mrizka2, 1, 0, QStringLiteral("Ič:"), kIdIc, 0);
    sloupec->addWidget(poznamky);

    auto* tlacitka = new QHBoxLayout;
    auto* smazat = new QPushButton(QStringLiteral("Smazat"), this);
    smazat->setAutoDefault(false);
    smazat->hide();
    SetDlgCtrlID(smazat, kIdSmazat);
    tlacitka->addWidget(smazat);
    auto* priloha = new QPushButton(QStringLiteral("Tisk přílohy..."), this);
    priloha->setAutoDefault(false);
    SetDlgCtrlID(priloha, kIdPriloha);
    tlacitka->addWidget(priloha);
    tlacitka->addLayout(RadekOkStorno(this));
    sloupec->addLayout(tlacitka);
    // The attachment button is wired by the framework; its rule decides when it shows.
    SetPriloha(true);
}

CUiKPracNepritDlg::CUiKPracNepritDlg(quint16 kod, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKPracNepritDlg(kontext, parent)
{
    m_mapa.GetData().InitNew(kod);
    // The list's own insert names no component: the clerk chooses the kind here, or the
    // interval could never be confirmed.
    m_typZDialogu = kod == 0;
}

CUiKPracNepritDlg::CUiKPracNepritDlg(CAoPracNepritS* zaznam, const CBoFormKontext& kontext,
                                     QWidget* parent)
    : CUiKPracNepritDlg(kontext, parent)
{
    m_mapa.GetData().InitEdit(zaznam);
    SetNavigace(true);
}

CUiKPracNepritDlg::CUiKPracNepritDlg(CAoPracNepritS* zaznam, const CAoPracNepritS& interval,
                                     const CBoFormKontext& kontext, QWidget* parent)
    : CUiKPracNepritDlg(kontext, parent)
{
    m_mapa.GetData().InitEditInterval(zaznam, interval);
    SetNavigace(true);
}

bool CUiKPracNepritDlg::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // The framework shows the attachment button once it is wired; its rule state decides.
    LoadControls();
    return vysledek;
}

void CUiKPracNepritDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPracNepritWiz& d = m_mapa.GetData();
    using W = CBoKPracNepritWiz;
    m_mapa.AddRule(kIdZacatek, 11, &d.m_zacat, &W::OnDatum, true, 0, 0, kPracNepritDelkaData);
    m_mapa.AddRule(kIdKonec, 11, &d.m_konec, &W::OnDatum, true, 0, 0, kPracNepritDelkaData);
    m_mapa.AddRule(kIdDny, 7, &d.m_pocetDny, nullptr, true);
    m_mapa.AddRule(kIdDoklad, 1, &d.m_doklad);
    m_mapa.AddRule(kIdZamestnavatel, 1, &d.m_nazevZam);
    m_mapa.AddRule(kIdIc, 1, &d.m_icZam);
    m_mapa.AddRule(kIdNahrada, 5, &d.m_hodnota);
    m_mapa.AddRule(kIdPorod, 11, &d.m_porod, nullptr, false, 0, 0, kPracNepritDelkaData);
    m_mapa.AddRule(kIdTyp, 54, &d.m_kod, &W::OnTyp, true, kStavDisabled);
    m_mapa.AddRule(kIdVyloucena, 54, &d.m_vyloucena, &W::OnUlozit, true);
    m_mapa.AddRule(kIdPomer, 54, &d.m_cisloPp);
    m_mapa.AddRule(kIdPriloha, 85);
}

void CUiKPracNepritDlg::UpdateControls()
{
    const CBoKPracNepritWiz& d = m_mapa.GetData();
    const quint8 vypocet =
        Kontext().GetCasovyStav() ? Kontext().GetSlozkyStav().GetVypocet(d.m_kod) : 0;
    const bool zMesice = pracNepritZMesice(vypocet);
    const bool jenVyloucena = zMesice && d.m_mesic != 0;
    for (const int id :
         {kIdZacatek, kIdKonec, kIdDny, kIdDoklad, kIdZamestnavatel, kIdIc, kIdPomer})
        m_mapa.SetDisabled(id, jenVyloucena);
    m_mapa.SetDisabled(kIdVyloucena, !zMesice);
    m_mapa.SetLocked(kIdPorod, !(vypocet == Vypocet::INT_MAT07_MINZK || d.m_kod == 2450));
    m_mapa.SetLocked(kIdPriloha, !(CBoSlozkyStav::IsKod2800(d.m_kod) && d.m_cisloPp != 0));
    m_mapa.SetLocked(kIdNahrada, true);
    m_mapa.SetDisabled(kIdTyp, !m_typZDialogu);
    // Every kind the clerk types here, the sickness and maternity as the parental and unpaid
    // leave, leaves the month's pay as it was until the month's item of its days is entered;
    // a record the month's item made already is that item's.
    if (auto* mesicPlati = qobject_cast<QLabel*>(GetDlgItem(this, kIdMesicPlati))) {
        const bool videt = d.m_kod != 0 && d.m_mesic == 0;
        mesicPlati->setVisible(videt);
        if (videt) {
            QString text = GetKodText(kTextMesicPlati, QString::number(d.m_kod));
            if (Kontext().GetCasovyStav() && Kontext().GetSlozkyStav().IsNemocDavka(d.m_kod))
                text += u'\n' + GetKodText(kTextNahradaZPolozky);
            mesicPlati->setText(text);
        }
        // The note appears with the kind the clerk picks: the dialog grows to show it whole.
        if (isVisible() && layout()) {
            layout()->activate();
            const QSize potreba = size().expandedTo(sizeHint());
            if (potreba != size())
                resize(potreba);
        }
    }
}
