/*
 * Edits one filter of a payment medium through a controller held in m_mapa. The private
 * constructor builds the widgets, and each public constructor delegates to it before it loads
 * either a new filter or an existing one into the controller. RegisterControls then binds the
 * boxes by control id to the controller's fields and to its bank record.
 */
#include "forms/CUiKFiltrPmediaDlg.h"

#include "forms/FiltrVzorPole.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

namespace {

using FpW = CBoKFiltrPmediaWiz;

// The position is the key: entry i labels the box with id kIdSkupin[i], whose state goes to
// m_skupiny[i]. The table must have at least kPocetSkupin entries, as the constructor's loop reads
// that many.
const char16_t* const kFiltrpSkupiny[] = {
    u"Odvody",  u"Zálohy", u"Penz.fondy", u"Živ.pojištění", u"Ostatní srážky",
    u"Spoření", u"Půjčky", u"Exekuce",    u"Výživné",       u"Výplaty"};

} // namespace

CUiKFiltrPmediaDlg::CUiKFiltrPmediaDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Filtr média"));
    auto* hlavni = new QVBoxLayout(this);
    auto* horni = new QGridLayout;
    PridatEdit(this, horni, 0, 0, QStringLiteral("Popis:"), kIdPopis, 20, 3);
    hlavni->addLayout(horni);
    auto* skupiny = new QGridLayout;
    for (int i = 0; i < FpW::kPocetSkupin; ++i) {
        auto* box = new QCheckBox(QString::fromUtf16(kFiltrpSkupiny[i]), this);
        SetDlgCtrlID(box, FpW::kIdSkupin[std::size_t(i)]);
        // Five boxes to a row: index 7, "Exekuce", lands in row 1, column 2.
        skupiny->addWidget(box, i / 5, i % 5);
    }
    hlavni->addLayout(skupiny);

    auto* ucet = new QGroupBox(QStringLiteral("Filtr čísla účtu"), this);
    auto* u = new QVBoxLayout(ucet);
    auto* vzor = new QHBoxLayout;
    PridatPoleVzoru(ucet, vzor, kIdPrvniZnak);
    u->addLayout(vzor);
    auto* banka = new QGridLayout;
    PridatEdit(ucet, banka, 0, 0, QStringLiteral("/"), FpW::kIdUstav, 4);
    PridatPole(ucet, banka, 0, 2, QStringLiteral("Banka:"), new QComboBox, FpW::kIdBanka);
    auto* info = new QLabel(QStringLiteral("INFORMACE O BANCE, ADRESA"), ucet);
    SetDlgCtrlID(info, FpW::kIdBankaInfo);
    banka->addWidget(info, 1, 0, 1, 4);
    PridatPole(ucet, banka, 2, 0, QStringLiteral("Priorita:"), new QComboBox, FpW::kIdPriorita);
    u->addLayout(banka);
    hlavni->addWidget(ucet);

    auto* symboly = new QGroupBox(QStringLiteral("Filtr symbolů bankovního spojení"), this);
    auto* s = new QGridLayout(symboly);
    PridatEdit(symboly, s, 0, 0, QStringLiteral("Variab. symb.:"), kIdVarsymb, 10);
    PridatEdit(symboly, s, 0, 2, QStringLiteral("Konst. symb.:"), kIdKonsymb, 10);
    PridatEdit(symboly, s, 1, 0, QStringLiteral("Spec. symb.:"), kIdSpecsymb, 10);
    hlavni->addWidget(symboly);
    hlavni->addLayout(RadekOkStorno(this));
}

// The list is passed as a pointer and receives the new filter only at the commit, so it must
// outlive the dialog's use.
CUiKFiltrPmediaDlg::CUiKFiltrPmediaDlg(CBoKFiltrPmediaWiz::Seznam* seznam, qint32 medium,
                                       const CBoFormKontext& kontext, QWidget* parent)
    : CUiKFiltrPmediaDlg(kontext, parent)
{
    m_mapa.GetData().InitNew(seznam, medium);
    SetNavigace(false);
}

// The iterator points at the filter to be changed, so that element must stay in its list, and the
// iterator valid, until the opener has committed.
CUiKFiltrPmediaDlg::CUiKFiltrPmediaDlg(CBoKFiltrPmediaWiz::Seznam::iterator pozice,
                                       const CBoFormKontext& kontext, QWidget* parent)
    : CUiKFiltrPmediaDlg(kontext, parent)
{
    m_mapa.GetData().LoadFiltr(pozice);
    SetNavigace(true);
}

void CUiKFiltrPmediaDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    FpW& d = m_mapa.GetData();
    // Bank code, bank choice and bank address are fields of this one record, not of the controller
    // itself. The first two have change handlers; the address is only displayed.
    CAoKSrazkaAData& b = d.GetBanka();
    // The length 20 is also given to PridatEdit in the constructor, as are 4 for the bank code and
    // 10 for the symbols; change both places together.
    m_mapa.AddRule(kIdPopis, 1, &d.m_popis, nullptr, true, 0, 0, 20);
    for (int i = 0; i < FpW::kPocetSkupin; ++i)
        m_mapa.AddRule(FpW::kIdSkupin[std::size_t(i)], 80, &d.m_skupiny[std::size_t(i)]);
    // Each pattern character has its own box of length 1 with consecutive ids, so m_znaky[5]
    // belongs to 2085. The id 2096 is already kIdKonsymb, which leaves room for sixteen characters
    // at most.
    for (int i = 0; i < FpW::kPocetZnaku; ++i)
        m_mapa.AddRule(kIdPrvniZnak + i, 1, &d.m_znaky[std::size_t(i)], nullptr, false, 0, 0, 1);
    m_mapa.AddRule(FpW::kIdPriorita, 54, &d.m_priorita);
    m_mapa.AddRule(FpW::kIdUstav, 30, &b.ustav, &FpW::OnUstavChanged, true, 0, 0, 4);
    m_mapa.AddRule(FpW::kIdBanka, 53, &b.banka_id, &FpW::OnBankaChanged, false, 0, 0, 4);
    m_mapa.AddRule(FpW::kIdBankaInfo, 86, &b.m_adresaBanky, nullptr, true, 0, 0, 4);
    m_mapa.AddRule(kIdVarsymb, 1, &d.m_varsymb, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdKonsymb, 1, &d.m_konsymb, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdSpecsymb, 1, &d.m_specsymb, nullptr, false, 0, 0, 10);
    // The box id is declared by the dialog, so the controller's message is linked to its box here.
    m_mapa.SetMessageControl(FpW::kChybaPopis, kIdPopis);
}
