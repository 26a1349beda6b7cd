/*
 * Edits totals that are each the sum of two item columns. InitEdit copies the item and adds the
 * pairs up with Soucty; Validate and Save run Rozdelit first, so the columns match the edited
 * totals before they reach the engine.
 */
#include "forms/CBoKPojZaklWiz.h"

#include "common/CBoMzdaS.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"

namespace {

constexpr quint16 kPojZaklTrvale = 0x80;

} // namespace

void CBoKPojZaklWiz::SetDefaults()
{
    CBoKPojPolozkaZaklad::SetDefaults();
    m_opravaCelkem = m_zakladCelkem = m_minuleCelkem = 0;
}

void CBoKPojZaklWiz::InitNew(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                             quint16 kod)
{
    // SetDefaults also clears the relation, so it has to run before NastavPomer.
    SetDefaults();
    NastavPomer(pomery, pomer);
    m_kod = kod;
}

void CBoKPojZaklWiz::InitEdit(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                              CBoMzdaS* polozka)
{
    SetDefaults();
    NastavPomer(pomery, pomer);
    KopirovatPolozku(polozka);
    Soucty();
}

void CBoKPojZaklWiz::Soucty()
{
    m_opravaCelkem = m_pocdal + m_cisloStred;
    m_zakladCelkem = m_pocjed + m_sazba;
    m_minuleCelkem = m_hodnota + m_cisloCinnost;
}

void CBoKPojZaklWiz::Rozdelit(bool oprava)
{
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    // One column of each pair is recomputed by subtracting the other. With pocdal 100, cisloStred
    // 20 and a total of 150, a past period gives cisloStred 50, otherwise pocdal becomes 130.
    // Repeating it gives the same columns, so Save after Validate does not shift them twice.
    if (stav && stav->GetMinuleObdobi().rok != 0) {
        if (oprava)
            m_cisloStred = m_opravaCelkem - m_pocdal;
        m_sazba = m_zakladCelkem - m_pocjed;
    } else {
        if (oprava)
            m_pocdal = m_opravaCelkem - m_cisloStred;
        m_pocjed = m_zakladCelkem - m_sazba;
    }
}

quint16 CBoKPojZaklWiz::SestavInformace() const
{
    const quint16 w = m_pPolozka ? m_pPolozka->informace : 0;
    return m_trvale ? quint16(w | kPojZaklTrvale) : quint16(w & ~kPojZaklTrvale);
}

int CBoKPojZaklWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    Rozdelit(true);
    return Zkontrolovat(0);
}

int CBoKPojZaklWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    Rozdelit(true);
    // The relation is gone: there is nothing to store the correction in.
    if (!IsPomer())
        return 0;
    return Ulozit(SestavInformace(), 0);
}
