/*
 * Keeps the user's indicator columns and their first month, and drives the report sources that
 * compute the values. InitZdroje makes the sources and hands the payroll engine the indicator
 * period with a callback, through which a save leads back to RunOdObdobi. Every run first sets the
 * months of both sources and then starts the manager. A change of the sources or of the period has
 * to be passed on through predatObdobi, or the engine goes on with the old one. Editing works on
 * copies of the columns, so the sources' own lists stay untouched until they are loaded again.
 */
#include "payroll/rules/CBoUzivUkazatele.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoSestParam.h"
#include "common/CAoUSestNavesti.h"
#include "common/CZuFormat.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "db/KonfiguraceTypes.h"
#include "db/SloupceZmeny.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"

#include <vector>

namespace {

// The columns whose values are stored, in their order.
std::vector<const CAoUSestSloupec*> ukladane(const CBoVector<CAoUSestSloupec>& sloupce)
{
    // The result points into the given vector and is valid only while that vector stays unchanged.
    std::vector<const CAoUSestSloupec*> vysledek;
    for (const CAoUSestSloupec& sloupec : sloupce)
        if (!sloupec.GetInfoBit11())
            vysledek.push_back(&sloupec);
    return vysledek;
}

// Compares position by position after the filter. Editing a column that is not stored makes no
// difference, while switching storage on or off changes the length and so counts as a change.
bool stejneUkladane(const CBoVector<CAoUSestSloupec>& a, const CBoVector<CAoUSestSloupec>& b)
{
    const std::vector<const CAoUSestSloupec*> x = ukladane(a);
    const std::vector<const CAoUSestSloupec*> y = ukladane(b);
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!x[i]->IsEqual(*y[i]))
            return false;
    return true;
}

} // namespace

// The selections are held as pointers, so their owner must outlive this object or at least their
// use here. Either may be null when the user lacks the report.
CBoUzivUkazatele::CBoUzivUkazatele(const CBoUzivatel& uzivatel)
    : m_nastaveniPracovnici(uzivatel.FindNastaveni(kSestavaPracovniku)),
      m_nastaveniPomery(uzivatel.FindNastaveni(kSestavaPomeru))
{
    if (m_nastaveniPracovnici)
        m_obdobi = m_nastaveniPracovnici->obdobiOd;
}

CBoUzivUkazatele::~CBoUzivUkazatele()
{
    // The engine's callback captures this object; it has to be withdrawn before the members go,
    // and the period state must still exist at that moment.
    ReleaseZdroje();
}

bool CBoUzivUkazatele::IsPlatneObdobi() const
{
    return m_obdobi.mesic >= 1 && m_obdobi.mesic <= 12 && m_obdobi.rok > 1990;
}

void CBoUzivUkazatele::ChangeObdobiDo(CDaoZulpasData& data, const CAoObdobi& konec)
{
    if (!IsPlatneObdobi() || !m_nastaveniPracovnici || !m_nastaveniPomery)
        return;
    for (const CAoSestParam* sestava : {m_nastaveniPracovnici, m_nastaveniPomery}) {
        CDaoSestavaData stav;
        stav.kod_data = sestava->kod_data;
        // Both rows get the holder's indicator period as their start, whatever start the selection
        // itself carries. They are written even when no sources are made.
        stav.mesic_od = GetObdobiKod(m_obdobi);
        stav.mesic_do = GetObdobiKod(konec);
        DataCast<CDaoZulpasDataSestavy>(&data)->UpdateSestavaData(stav);
    }
    if (!HasZdroje())
        return;
    m_zdroje->SetObdobiDo(kSestavaPracovniku, konec);
    m_zdroje->SetObdobiDo(kSestavaPomeru, konec);
}

void CBoUzivUkazatele::InitZdroje()
{
    // The old manager goes first: two managers would hold the report stores at once.
    ReleaseZdroje();
    if (!m_tvurce)
        return;
    m_zdroje = m_tvurce();
    if (!m_zdroje)
        return;
    // Kept outside the manager because ReleaseZdroje still needs the state after the manager is
    // destroyed.
    m_stavZdroju = &m_zdroje->GetCasovyStav();
    m_pracovnici = m_zdroje->GetSloupce(kSestavaPracovniku);
    m_pomery = m_zdroje->GetSloupce(kSestavaPomeru);
    const CBoCasovyStav* stav = m_stavZdroju;
    // Both selections are replaced together. If report 42 has none, its pointer becomes null and
    // ChangeObdobiDo then does nothing.
    if (HasZdroje()) {
        if (const CAoSestParam* vyber = stav->FindUzivNastaveni(kSestavaPracovniku)) {
            m_obdobi = vyber->obdobiOd;
            m_nastaveniPracovnici = vyber;
            m_nastaveniPomery = stav->FindUzivNastaveni(kSestavaPomeru);
        }
    }
    // Also called when one source is missing; the engine then receives an empty period and an
    // empty callback.
    predatObdobi();
}

void CBoUzivUkazatele::predatObdobi()
{
    if (!m_stavZdroju)
        return;
    CBoMzdyStroj& stroj = m_stavZdroju->GetMzdyStrojRef();
    stroj.SetUUObdobiOd(HasZdroje() ? m_obdobi : CAoObdobi());
    // Releasing the sources, also on destruction, takes the computation back from the engine.
    CBoMzdyStroj::UUPrepocet prepocet;
    if (HasZdroje())
        prepocet = [this](const CAoObdobi& od) {
            // A save inside the holder's own run (its walk over the firm opens and closes
            // employees) or inside a period-processing job, which moves the months on itself,
            // computes nothing; nor does one while no column's values are stored.
            const CBoCasovyStav* casovyStav = m_stavZdroju;
            if (casovyStav && !m_bezi && !casovyStav->GetZpracovani().has_value() &&
                HasUkladaneSloupce())
                RunOdObdobi(od, casovyStav->GetAktualni());
        };
    stroj.SetUUPrepocetOd(std::move(prepocet));
}

void CBoUzivUkazatele::ReleaseZdroje()
{
    // Remembered before the reset, since only a holder that had a manager has anything to take
    // back from the engine.
    const bool mel = m_zdroje != nullptr;
    m_zdroje.reset();
    m_pripraveno = 0;
    m_pracovnici = nullptr;
    m_pomery = nullptr;
    // Comes last, when HasZdroje is already false, which makes predatObdobi hand over the empty
    // values.
    if (mel)
        predatObdobi();
}

void CBoUzivUkazatele::PrepareSloupce()
{
    if (m_pripraveno || !HasZdroje())
        return;
    // Reference and edited list start out equal, so IsZmeneno is false until the first edit.
    m_referencniZamestnanci = *m_pracovnici;
    m_upraveneZamestnanci = m_referencniZamestnanci;
    m_referencniPomery = *m_pomery;
    m_upravenePomery = m_referencniPomery;
    m_pripraveno = 1;
}

void CBoUzivUkazatele::ClearSloupce()
{
    m_referencniZamestnanci.Clear();
    m_upraveneZamestnanci.Clear();
    m_referencniPomery.Clear();
    m_upravenePomery.Clear();
    m_pripraveno = 0;
}

void CBoUzivUkazatele::SaveSloupce(CDaoZulpasData& data) const
{
    if (!HasZdroje())
        return;
    // The references stay as they were, so IsZmeneno gives the same answer after the save as
    // before it.
    SaveSloupceZmeny(data, m_upraveneZamestnanci, m_referencniZamestnanci,
                     m_zdroje->GetKodLst(kSestavaPracovniku));
    SaveSloupceZmeny(data, m_upravenePomery, m_referencniPomery,
                     m_zdroje->GetKodLst(kSestavaPomeru));
}

bool CBoUzivUkazatele::HasUkladaneSloupce() const
{
    // Looks at the columns the sources loaded, not at the edited copies; an edit counts here only
    // after the sources are made again.
    return HasZdroje() && (!ukladane(*m_pracovnici).empty() || !ukladane(*m_pomery).empty());
}

bool CBoUzivUkazatele::IsPrepocetNutny() const
{
    if (!HasZdroje())
        return false;
    return !stejneUkladane(m_referencniZamestnanci, m_upraveneZamestnanci) ||
           !stejneUkladane(m_referencniPomery, m_upravenePomery);
}

bool CBoUzivUkazatele::IsZmeneno() const
{
    // Wider than IsPrepocetNutny: a change in a column that is not stored counts here but asks for
    // no recomputation.
    return !m_referencniZamestnanci.IsEqual(m_upraveneZamestnanci) ||
           !m_referencniPomery.IsEqual(m_upravenePomery);
}

int CBoUzivUkazatele::FillSeznamSloupcu(CBoUUSeznam& seznam,
                                        const CBoVector<CAoUSestSloupec>& sloupce)
{
    seznam.DeleteAllRows();
    const CZuFormat formaty;
    // Starting at -1 makes the first row 0, and an empty vector returns -1; three columns return
    // 2. Rows added before a failure stay in the list.
    int posledni = -1;
    for (const CAoUSestSloupec& sloupec : sloupce) {
        const int radek = posledni + 1;
        if (!seznam.AddRow(radek, QString::number(sloupec.poradi), sloupec.poradi) ||
            !seznam.SetCell(radek, 1, CAoUSestNavesti::GetPopis(sloupec.navesti_id)) ||
            !seznam.SetCell(radek, 2, formaty.GetNazevFormatu(sloupec.format)) ||
            !seznam.SetCell(radek, 3, sloupec.text_nadpisu) ||
            !seznam.SetCell(radek, 4, QString::number(sloupec.GetInfoBit11())))
            return 0;
        posledni = radek;
    }
    return posledni;
}

void CBoUzivUkazatele::SetObdobiZdroju(const CAoObdobi& od, const CAoObdobi& po)
{
    if (!HasZdroje())
        return;
    m_zdroje->SetRozsah(kSestavaPracovniku, od, po);
    m_zdroje->SetRozsah(kSestavaPomeru, od, po);
}

void CBoUzivUkazatele::RunOdObdobi(const CAoObdobi& od, const CAoObdobi& aktualni)
{
    if (!IsPlatneObdobi() || !HasZdroje())
        return;
    // Nothing is kept of the months before the indicator period.
    SetObdobiZdroju(od.IsBefore(m_obdobi) ? m_obdobi : od, aktualni);
    // While the mark stands, the engine's callback does nothing, so a save during the run cannot
    // start another. The earlier value is restored on leaving, also by an exception, so an inner
    // run does not clear the mark of an outer one.
    const Beh beh(m_bezi);
    m_zdroje->RunOtevreny();
}

void CBoUzivUkazatele::RunAktualniObdobi(const CAoObdobi& zobrazene)
{
    if (!HasZdroje())
        return;
    // The indicator period is not consulted here: the shown month is computed even if it lies
    // before it.
    SetObdobiZdroju(zobrazene, zobrazene);
    const Beh beh(m_bezi);
    m_zdroje->RunOtevreny();
}

// With indicator period 3/2024 and current period 6/2024 the proposal is March to June; an
// indicator period of 9/2024 lies after the current one, so June alone is proposed.
bool CBoUzivUkazatele::PrepocetZaObdobi(const ZadaniRozsahu& zadat, const CAoObdobi& aktualni)
{
    if (!HasZdroje() || !zadat)
        return false;
    // The end stays the current period; the start is proposed from the indicator period.
    CAoObdobi od = IsPlatneObdobi() && !aktualni.IsBefore(m_obdobi) ? m_obdobi : aktualni;
    CAoObdobi po = aktualni;
    // The stored values were deleted before: only a confirmed range lets the work go on.
    for (;;) {
        const Volba volba = zadat(od, po);
        if (volba == Volba::Potvrzeno)
            break;
        // A cancel falls through to the next turn, with the range as the request left it.
        if (volba == Volba::Nenabidnuto)
            return false;
    }
    SetObdobiZdroju(od, po);
    // The engine must know the new start before the run, because it keeps values only from the
    // indicator period on.
    m_obdobi = od;
    predatObdobi();
    const Beh beh(m_bezi);
    m_zdroje->RunFirma();
    return true;
}
