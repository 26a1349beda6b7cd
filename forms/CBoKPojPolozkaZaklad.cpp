/*
 * Keeps a payroll item's columns as plain members and turns them back into an item for the engine.
 * KopirovatPolozku copies an item in and remembers its pointer; Hodnoty later builds a fresh item
 * from the edited members and the flag word its caller supplies, taking what is not edited from
 * that pointer. Ulozit and Zkontrolovat both build their values through Hodnoty. No method here
 * writes to the original item directly; changes go through the engine.
 */
#include "forms/CBoKPojPolozkaZaklad.h"

#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoPracMes.h"

CBoKPojPolozkaZaklad::CBoKPojPolozkaZaklad(CAoKontrolaData* vlastnik, qint32 id,
                                           const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param)
{
    CBoKPojPolozkaZaklad::SetDefaults();
}

void CBoKPojPolozkaZaklad::SetDefaults()
{
    m_pPolozka = nullptr;
    m_kod = 0;
    m_hodnota = m_sazba = m_pocjed = m_pocdal = 0;
    m_trvale = 1;
    m_cisloZdroj = m_cisloStred = m_cisloCinnost = m_cisloZakazka = 0;
    m_cisloObj = 0;
    m_sazbaExt = m_sazbaHod = m_sazbaMes = 0;
    m_pPomery = nullptr;
    m_pomer = {};
}

int CBoKPojPolozkaZaklad::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

bool CBoKPojPolozkaZaklad::IsPomer() const
{
    // The null test must come first: after SetDefaults the list is null and m_pomer is only
    // value-initialised, so there is nothing to compare it with.
    return m_pPomery && m_pomer != m_pPomery->end();
}

void CBoKPojPolozkaZaklad::NastavPomer(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer)
{
    m_pPomery = pomery;
    m_pomer = pomer;
}

void CBoKPojPolozkaZaklad::KopirovatPolozku(CBoMzdaS* polozka)
{
    // Only the pointer is kept, so the item must stay alive until the last Hodnoty or Ulozit call;
    // null marks a new item and leaves the other members as they are.
    m_pPolozka = polozka;
    if (!polozka)
        return;
    m_kod = polozka->kod;
    m_hodnota = polozka->hodnota;
    m_sazba = polozka->sazba;
    m_pocjed = polozka->pocjed;
    m_pocdal = polozka->pocdal;
    m_sazbaMes = polozka->sazba_mes;
    m_sazbaHod = polozka->sazba_hod;
    m_sazbaExt = polozka->sazba_ext;
    m_cisloObj = polozka->cislo_obj;
    m_cisloZdroj = qint32(polozka->cislo_zdroj);
    m_cisloStred = polozka->cislo_stred;
    m_cisloCinnost = polozka->cislo_cinnost;
    m_cisloZakazka = qint32(polozka->cislo_zakazka);
    m_trvale = (polozka->informace & 0x80) != 0;
}

CBoMzdaS CBoKPojPolozkaZaklad::Hodnoty(quint16 informace, quint8 cislo) const
{
    const qint16 relace = m_pPolozka ? m_pPolozka->relace_info : 0;
    const quint16 infoauto = m_pPolozka ? m_pPolozka->infoauto : 0;
    return CBoMzdaS(m_hodnota, m_sazba, m_pocjed, m_pocdal, m_sazbaMes, m_sazbaHod, m_sazbaExt,
                    m_cisloObj, informace, relace, infoauto, quint32(m_cisloZdroj), m_cisloStred,
                    m_cisloCinnost, quint32(m_cisloZakazka), m_pPolozka ? m_pPolozka->odkud : 0,
                    m_kod, m_pPolozka ? m_pPolozka->cislo : cislo);
}

int CBoKPojPolozkaZaklad::Ulozit(quint16 informace, quint8 cislo)
{
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    const CBoMzdaS hodnoty = Hodnoty(informace, cislo);
    // The relation decides first, then whether an item was loaded: both together change that item,
    // a relation alone inserts a new one. IsPomer also guards the dereference of m_pomer.
    if (IsPomer()) {
        if (m_pPolozka)
            return stroj.UpdateMzda(*m_pomer, *m_pPolozka, hodnoty, nullptr, true, false);
        return stroj.InsertMzdaPomeru(*m_pomer, hodnoty, nullptr, true, false);
    }
    if (!m_pPolozka)
        return stroj.AddMzda(hodnoty, nullptr, false, true);
    // An item of the employee month keeps its own object number.
    return stroj.SetMzda(*m_pPolozka, hodnoty, nullptr, true, false);
}

int CBoKPojPolozkaZaklad::Zkontrolovat(quint16 informace) const
{
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    // Without an employee month the check uses the form's own period.
    const CBoPracMes* mesic = stroj.GetPracMes();
    return stroj.CheckMzda(Hodnoty(informace, 0), m_kod,
                           mesic ? mesic->GetObdobi() : GetKontext().GetObdobi());
}
