/*
 * Edits a payment medium's filter that selects by manner of deduction, payment group, placement,
 * account pattern and bank symbols. Both public constructors let the private one build the widgets
 * and then fill the controller in m_mapa, with a new filter or with the one at an iterator.
 * RegisterControls binds the controls to the controller's fields. UpdateControls reads the chosen
 * manner of deduction from there and decides which of two sets of fields is open, the account and
 * symbol fields or the two code fields.
 */
#include "forms/CUiKFiltrmediaDlg.h"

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
#include <QString>
#include <QVBoxLayout>

namespace {

using FmW = CBoKFiltrmediaWiz;

// Texts, control ids in kIdSkupin and flags in m_skupiny share one index, so a new entry needs the
// same place in all three. The first ten are payment groups; entries 10 and 11 are restrictions
// that the constructor places in other group boxes.
const char16_t* const kFiltrmSkupiny[] = {u"Odvody",
                                          u"Zálohy",
                                          u"Penz.fondy",
                                          u"Živ.pojištění",
                                          u"Ostatní srážky",
                                          u"Spoření",
                                          u"Půjčky",
                                          u"Exekuce",
                                          u"Výživné",
                                          u"Výplaty",
                                          u"Pouze banka pro sběrný účet",
                                          u"Pouze pro shodný debetní účet MÉDIA a PLATBY"};

// The parent is a parameter because the boxes are spread over the dialog itself and two of its
// group boxes. The control id set here is what the rule in RegisterControls refers to.
QCheckBox* filtrmBox(QWidget* rodic, int index)
{
    auto* box = new QCheckBox(QString::fromUtf16(kFiltrmSkupiny[index]), rodic);
    SetDlgCtrlID(box, FmW::kIdSkupin[std::size_t(index)]);
    return box;
}

} // namespace

CUiKFiltrmediaDlg::CUiKFiltrmediaDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Filtr média"));
    auto* hlavni = new QVBoxLayout(this);
    auto* horni = new QGridLayout;
    PridatPole(this, horni, 0, 0, QStringLiteral("Způsob srážky:"), new QComboBox, FmW::kIdZpusob);
    PridatEdit(this, horni, 0, 2, QStringLiteral("Popis:"), kIdPopis, 20);
    PridatEdit(this, horni, 1, 2, QStringLiteral("Číslo pobočky:"), kIdPobocka, 10);
    hlavni->addLayout(horni);
    auto* skupiny = new QGridLayout;
    // Stops at 10, since the last two entries do not belong to this grid. Five go in a row, so
    // index 9, "Výplaty", ends up in row 1, column 4.
    for (int i = 0; i < 10; ++i)
        skupiny->addWidget(filtrmBox(this, i), i / 5, i % 5);
    hlavni->addLayout(skupiny);

    auto* zarazeni = new QGroupBox(QStringLiteral("Filtr zařazení"), this);
    auto* z = new QGridLayout(zarazeni);
    PridatPole(zarazeni, z, 0, 0, QStringLiteral("Útvar:"), new QComboBox, FmW::kIdUtvar);
    PridatPole(zarazeni, z, 0, 2, QStringLiteral("Divize:"), new QComboBox, FmW::kIdDivize);
    PridatPole(zarazeni, z, 1, 0, QStringLiteral("Zdroj:"), new QComboBox, FmW::kIdZdroj);
    PridatPole(zarazeni, z, 1, 2, QStringLiteral("Středisko:"), new QComboBox, FmW::kIdStred);
    PridatPole(zarazeni, z, 2, 0, QStringLiteral("Činnost:"), new QComboBox, FmW::kIdCinnost);
    PridatPole(zarazeni, z, 2, 2, QStringLiteral("Zakázka:"), new QComboBox, FmW::kIdZakazka);
    PridatEdit(zarazeni, z, 3, 0, QStringLiteral("Účetní kód:"), kIdUcetniKod, 10);
    PridatEdit(zarazeni, z, 3, 2, QStringLiteral("Složka kód:"), kIdSlozkaKod, 10);
    hlavni->addWidget(zarazeni);

    auto* ucet = new QGroupBox(QStringLiteral("Filtr čísla účtu"), this);
    auto* u = new QVBoxLayout(ucet);
    auto* vzor = new QHBoxLayout;
    PridatPoleVzoru(ucet, vzor, kIdPrvniZnak);
    u->addLayout(vzor);
    // Entry 10 restricts by bank and so stands under the account pattern; entry 11 follows below
    // among the symbols.
    u->addWidget(filtrmBox(ucet, 10));
    hlavni->addWidget(ucet);

    auto* symboly = new QGroupBox(QStringLiteral("Filtr symbolů bankovního spojení"), this);
    auto* s = new QGridLayout(symboly);
    PridatEdit(symboly, s, 0, 0, QStringLiteral("Konst. symb.:"), kIdKonsymb, 10);
    s->addWidget(filtrmBox(symboly, 11), 0, 2, 1, 2);
    PridatEdit(symboly, s, 1, 0, QStringLiteral("Variab. symb.:"), kIdVarsymb, 10);
    PridatEdit(symboly, s, 1, 2, QStringLiteral("Spec. symb.:"), kIdSpecsymb, 10);
    hlavni->addWidget(symboly);
    hlavni->addLayout(RadekOkStorno(this));
}

// InitNew gets the caller's list itself, which must still exist when the opener commits the
// dialog. Navigation is switched off for a filter that is only being created.
CUiKFiltrmediaDlg::CUiKFiltrmediaDlg(CBoKFiltrmediaWiz::Seznam* seznam, qint32 medium,
                                     const CBoFormKontext& kontext, QWidget* parent)
    : CUiKFiltrmediaDlg(kontext, parent)
{
    m_mapa.GetData().InitNew(seznam, medium);
    SetNavigace(false);
}

// The filter is reached through the caller's iterator, so nothing may remove that element from the
// list while the dialog is in use.
CUiKFiltrmediaDlg::CUiKFiltrmediaDlg(CBoKFiltrmediaWiz::Seznam::iterator pozice,
                                     const CBoFormKontext& kontext, QWidget* parent)
    : CUiKFiltrmediaDlg(kontext, parent)
{
    m_mapa.GetData().LoadFiltr(pozice);
    SetNavigace(true);
}

void CUiKFiltrmediaDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    FmW& d = m_mapa.GetData();
    // This field also drives UpdateControls, so its value decides which of the boxes registered
    // below can be edited.
    m_mapa.AddRule(FmW::kIdZpusob, 55, &d.m_zpusob, &FmW::OnZpusobChanged);
    // Covers the payment groups and the two restrictions alike: their place in the layout plays no
    // part, because the rules go by control id.
    for (int i = 0; i < FmW::kPocetSkupin; ++i)
        m_mapa.AddRule(FmW::kIdSkupin[std::size_t(i)], 80, &d.m_skupiny[std::size_t(i)]);
    // The six placement choices have no change handler; none of them affects another through these
    // rules.
    m_mapa.AddRule(FmW::kIdUtvar, 53, &d.m_utvar);
    m_mapa.AddRule(FmW::kIdDivize, 53, &d.m_divize);
    m_mapa.AddRule(FmW::kIdZdroj, 53, &d.m_zdroj);
    m_mapa.AddRule(FmW::kIdStred, 53, &d.m_stred);
    m_mapa.AddRule(FmW::kIdCinnost, 53, &d.m_cinnost);
    m_mapa.AddRule(FmW::kIdZakazka, 53, &d.m_zakazka);
    m_mapa.AddRule(kIdUcetniKod, 1, &d.m_ucetniKod, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdSlozkaKod, 1, &d.m_slozkaKod, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdPopis, 1, &d.m_popis, nullptr, true, 0, 0, 20);
    m_mapa.AddRule(kIdPobocka, 1, &d.m_cisloPobocky, nullptr, true, 0, 0, 10);
    // One rule per character of the pattern, each limited to a single character; the ids run on
    // from kIdPrvniZnak without a gap, so no other control may use an id in that range.
    for (int i = 0; i < FmW::kPocetZnaku; ++i)
        m_mapa.AddRule(kIdPrvniZnak + i, 1, &d.m_znaky[std::size_t(i)], nullptr, false, 0, 0, 1);
    m_mapa.AddRule(kIdVarsymb, 1, &d.m_varsymb, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdKonsymb, 1, &d.m_konsymb, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdSpecsymb, 1, &d.m_specsymb, nullptr, false, 0, 0, 10);
    // Description and branch number each have a message of their own, linked here to the box it
    // concerns.
    m_mapa.SetMessageControl(FmW::kChybaPopis, kIdPopis);
    m_mapa.SetMessageControl(FmW::kChybaPobocka, kIdPobocka);
}

void CUiKFiltrmediaDlg::UpdateControls()
{
    // Exactly one of the two sets is open. With kNaUcet the pattern, both bank restrictions and
    // the symbols can be edited and the two codes are locked; with another manner it is the other
    // way round.
    const bool naUcet = m_mapa.GetData().m_zpusob == CAoFiltrMedia::kNaUcet;
    // Each control gets its state on every call, locked or unlocked, so switching the manner back
    // and forth leaves nothing in the state of the previous choice.
    for (int i = 0; i < FmW::kPocetZnaku; ++i)
        m_mapa.SetLocked(kIdPrvniZnak + i, !naUcet);
    for (int id : {kIdJenBanka, kIdKonsymb, kIdShodaDebetu, kIdVarsymb, kIdSpecsymb})
        m_mapa.SetLocked(id, !naUcet);
    // Only the lock changes here. A code entered earlier is not erased by this method when the
    // manner becomes kNaUcet.
    m_mapa.SetLocked(kIdUcetniKod, naUcet);
    m_mapa.SetLocked(kIdSlozkaKod, naUcet);
}
