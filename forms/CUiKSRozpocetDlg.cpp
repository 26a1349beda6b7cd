/*
 * Builds the dialog of one budget row in code and ties its controls to the CBoKSRozpocetWiz held
 * in m_mapa. Both public constructors first run the private one, which creates the controls and
 * reads the titles of the amounts, and then load a new or a stored row. On the way they set
 * m_zrusene, m_souhrn and m_jednotkaZamcena, which the overrides below read to decide what is
 * disabled.
 */
#include "forms/CUiKSRozpocetDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>

namespace {

using RozW = CBoKSRozpocetWiz;

// Amounts are numbered from 1 and their controls lie two apart: amount 1 has kIdPrvniCastka,
// amount 3 has kIdPrvniCastka + 4. Loops that count from 0 must pass i + 1.
int idCastky(int cislo)
{
    return RozW::kIdPrvniCastka + 2 * (cislo - 1);
}

} // namespace

CUiKSRozpocetDlg::CUiKSRozpocetDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Rozpočet"));
    // One call gives both the titles and the bits of the withdrawn amounts; the bits are kept
    // because RegisterControls needs them later. The reference nazvy points into this local, so it
    // is good only inside the constructor.
    const RozW::NazvyCastek castky = RozW::GetNazvyCastek(Kontext());
    const auto& nazvy = castky.nazvy;
    m_zrusene = castky.zrusene;

    auto* sloupec = new QVBoxLayout(this);
    auto* skupiny = new QHBoxLayout;
    sloupec->addLayout(skupiny);
    // The cost object and the row's own data on the left, the amounts on the right.
    auto* jednotka = new QGroupBox(QStringLiteral("Účetní jednotka"), this);
    auto* mrizka = new QGridLayout(jednotka);
    int radek = 0;
    PridatPole(jednotka, mrizka, radek++, 0, QStringLiteral("Název:"), new QComboBox,
               RozW::kIdStredisko, 3);
    PridatPole(jednotka, mrizka, radek++, 0, QStringLiteral("Typ:"), new QComboBox, RozW::kIdDruh);
    // The row counter does not move here, so that "Platí do" lands on the same grid row, starting
    // at column 2: name on row 0, type on 1, both dates on 2, the entry date on 3.
    PridatEdit(jednotka, mrizka, radek, 0, QStringLiteral("Platí od:"), RozW::kIdPlatnostOd, 10);
    PridatEdit(jednotka, mrizka, radek++, 2, QStringLiteral("Platí do:"), RozW::kIdPlatnostDo, 10);
    PridatEdit(jednotka, mrizka, radek++, 0, QStringLiteral("Datum zadání:"), RozW::kIdDatum, 10);
    PridatPole(jednotka, mrizka, radek++, 0, QStringLiteral("Druh:"), new QComboBox,
               RozW::kIdDruhRozpoctu);
    PridatPole(jednotka, mrizka, radek++, 0, QStringLiteral("Druh změny:"), new QComboBox,
               RozW::kIdZmena, 3);
    PridatEdit(jednotka, mrizka, radek++, 0, QStringLiteral("Poznámka:"), RozW::kIdPoznamka, 255,
               3);
    skupiny->addWidget(jednotka);
    auto* rozpocty = new QGroupBox(QStringLiteral("Rozpočty"), this);
    auto* castkyMrizka = new QGridLayout(rozpocty);
    // The same numbering as in RegisterControls, so that title, edit and rule of an amount meet on
    // one control.
    for (int i = 0; i < RozW::kCastek; ++i)
        PridatEdit(rozpocty, castkyMrizka, i, 0, nazvy[i] + u':', idCastky(i + 1), 14);
    skupiny->addWidget(rozpocty);
    sloupec->addLayout(RadekOkStorno(this));
}

CUiKSRozpocetDlg::CUiKSRozpocetDlg(const CAoObdobi& obdobi, qint32 strcinzak,
                                   const CBoFormKontext& kontext, QWidget* parent)
    : CUiKSRozpocetDlg(kontext, parent)
{
    m_mapa.GetData().InitNew(&obdobi, strcinzak);
}

CUiKSRozpocetDlg::CUiKSRozpocetDlg(qint32 id, int mode, const CBoFormKontext& kontext,
                                   QWidget* parent)
    : CUiKSRozpocetDlg(kontext, parent)
{
    // The load comes before the flags, because m_jednotkaZamcena reads the kind of budget it
    // brings. A constructor returns nothing, so the failure text is kept for the opener to ask
    // for.
    m_chybaNacteni = m_mapa.GetData().InitFromRow(id, mode);
    m_souhrn = mode == RozW::kModeSouhrn;
    // An approved budget stays with its cost object; a change may move to another one.
    m_jednotkaZamcena = m_mapa.GetData().m_druhRozpoctu == RozW::kSchvaleny;
    if (m_souhrn)
        m_mapa.GetData().SetReadOnly(true);
}

void CUiKSRozpocetDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    // The rules take addresses of fields inside m_mapa's own data, which lives as long as the
    // dialog.
    RozW& d = m_mapa.GetData();
    m_mapa.AddRule(RozW::kIdStredisko, 53, &d.m_strcinzak, &RozW::OnStredCinnZakChanged, true);
    m_mapa.AddRule(RozW::kIdPlatnostOd, 11, &d.m_platnostOd, nullptr, false, kStavDisabled);
    m_mapa.AddRule(RozW::kIdPlatnostDo, 11, &d.m_platnostDo, nullptr, false, kStavDisabled);
    m_mapa.AddRule(RozW::kIdDatum, 11, &d.m_datum);
    m_mapa.AddRule(RozW::kIdDruhRozpoctu, 54, &d.m_druhRozpoctu, nullptr, false, kStavDisabled);
    m_mapa.AddRule(RozW::kIdZmena, 54, &d.m_zmenaKod);
    // An amount left empty is a zero, and a zero shows empty: most of the fifteen are unused.
    constexpr int kNulaPrazdna = 1;
    for (int i = 0; i < RozW::kCastek; ++i) {
        // Amount i + 1 is bit i: with only amount 3 withdrawn the mask is 4, and 4 & (1u << 2)
        // disables its edit.
        const quint32 stav = (m_zrusene & (1u << i)) ? kStavDisabled : 0;
        // The first kDesetinnychCastek amounts have their own array and rule type; the others
        // start again at index 0 of m_castky, hence the subtraction.
        if (i < RozW::kDesetinnychCastek)
            m_mapa.AddRule(idCastky(i + 1), 10, &d.m_castkyDesetinne[std::size_t(i)], nullptr,
                           false, stav, kNulaPrazdna);
        else
            m_mapa.AddRule(idCastky(i + 1), 5,
                           &d.m_castky[std::size_t(i - RozW::kDesetinnychCastek)], nullptr, false,
                           stav, kNulaPrazdna);
    }
    m_mapa.AddRule(RozW::kIdPoznamka, 1, &d.m_poznamka, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(RozW::kIdDruh, 54, &d.m_druh, nullptr, false, kStavDisabled);
    // A message with one of these codes belongs to the given control: the cost object to its combo
    // box, the year to the entry date.
    m_mapa.SetMessageControl(RozW::kChybaStredisko, RozW::kIdStredisko);
    m_mapa.SetMessageControl(RozW::kChybaRok, RozW::kIdDatum);
}

void CUiKSRozpocetDlg::UpdateControls()
{
    // The flag stays as the constructor set it, and the kind of budget is a disabled control, so
    // the two cannot drift apart while the dialog is open. A new row leaves it false.
    m_mapa.SetDisabled(RozW::kIdStredisko, m_jednotkaZamcena);
}

bool CUiKSRozpocetDlg::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // The summed rows are shown only.
    if (m_souhrn)
        if (QWidget* ok = GetDlgItem(this, kIdOk))
            ok->setEnabled(false);
    return vysledek;
}
