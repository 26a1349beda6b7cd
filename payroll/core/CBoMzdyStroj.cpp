/*
 * Manages the engine's lifetime, the month context it computes with and the clearing of the open
 * employee's data. A job's context, put in force by a scope object, takes precedence over the one
 * cached from the period state, and that choice decides which employee month GetPracMes hands out.
 * Clearing works by side: negative for the reference copies, positive for the working data, 0 for
 * both.
 */
#include "payroll/core/CBoMzdyStroj.h"

#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <cstddef>

CBoMzdyStroj* CBoMzdyStroj::s_mzdyStroj = nullptr;

CBoMzdyStroj::CBoMzdyStroj() : CBoMzdyStroj(ProStav{})
{
    s_mzdyStroj = this;
}

CBoMzdyStroj::CBoMzdyStroj(ProStav proStav)
    : m_vlastniKroky(std::make_unique<CBoMzdyStrojKroky>(*this)), m_vlastnik(proStav.stav)
{
    // Each month gets a back pointer to this engine, which is why the engine can't be copied.
    for (CBoPracMes* mesic : {&m_mesic, &m_mesicRef, &m_historie1, &m_historie2, &m_minulyMesic})
        mesic->SetStroj(this);
}

CBoMzdyStroj::~CBoMzdyStroj()
{
    // Closing saves; a save that fails here can only be given up: the lock is released and
    // the employee forgotten, the database keeps what the failed save rolled back to.
    try {
        // An exception leaving a destructor would end the program, so the fallback reset is
        // guarded as well.
        ClosePracovnik(0);
    } catch (...) {
        try {
            ResetPracovnik();
        } catch (...) {
        }
    }
    m_cache.clear();
    // Another engine may have registered itself since; its pointer must survive this one's end.
    if (s_mzdyStroj == this)
        s_mzdyStroj = nullptr;
}

CBoCasovyStav* CBoMzdyStroj::FindCasovyStav() const
{
    // An engine of its own (a tool's, a test's) is the program's and works on the program's
    // period state.
    return m_vlastnik ? m_vlastnik : CBoCasovyStav::ProgramovyStav();
}

const CBoMesicKontext* CBoMzdyStroj::FindKontext() const
{
    if (m_kontextUlohy)
        return m_kontextUlohy;
    CBoCasovyStav* stav = FindCasovyStav();
    if (!stav) {
        m_kontext.reset();
        return nullptr;
    }
    // The cached context is replaced in place, so a pointer returned earlier shows the new month
    // after the next call.
    if (!m_kontext || !m_kontext->IsVUziti(*stav))
        m_kontext = CBoMesicKontext::VUziti(*stav);
    return &*m_kontext;
}

CBoMzdyStroj::KontextMesice::KontextMesice(CBoMzdyStroj* stroj, const CBoMesicKontext& kontext)
    : m_stroj(stroj), m_kontext(kontext)
{
    if (m_stroj) {
        // Remembering the outer context lets scopes nest; they must end in reverse order. The
        // context is held by reference and has to outlive the scope.
        m_predchozi = m_stroj->m_kontextUlohy;
        m_stroj->m_kontextUlohy = &m_kontext;
    }
    m_kontext.GetSlozkyStav().SetObdobiVUziti(&m_kontext);
    m_kontext.GetTarifStav().SetObdobiVUziti(&m_kontext);
}

CBoMzdyStroj::KontextMesice::~KontextMesice()
{
    if (m_stroj)
        m_stroj->m_kontextUlohy = m_predchozi;
    const CBoObdobiVUziti* obdobi = m_predchozi;
    // Without an outer job context the tables go back to following the period state itself.
    if (!obdobi)
        obdobi = &m_kontext.GetCasovyStav();
    m_kontext.GetSlozkyStav().SetObdobiVUziti(obdobi);
    m_kontext.GetTarifStav().SetObdobiVUziti(obdobi);
}

CBoMzdyStroj::KontextUlohy::KontextUlohy(CBoCasovyStav& stav)
    : m_stav(stav), m_kontext(CBoMesicKontext::Aktualni(stav)),
      m_pouziti(&stav.GetMzdyStrojRef(), m_kontext)
{
}

void CBoMzdyStroj::KontextUlohy::Obnovit()
{
    // Assigning into the same object keeps the addresses held by the engine and the tables valid.
    if (!m_kontext.GetAktualniObdobi().IsEqual(m_stav.GetAktualni()))
        m_kontext = CBoMesicKontext::Aktualni(m_stav);
}

CBoPracMes* CBoMzdyStroj::GetPracMes(bool prvni, CBoPracMes* dany, bool druhy)
{
    if (dany)
        return dany;
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !kontext->IsMinuleObdobi())
        return &m_mesic;
    // The first history month wins when both selectors are set.
    if (prvni)
        return &m_historie1;
    if (druhy)
        return &m_historie2;
    return &m_minulyMesic;
}

void CBoMzdyStroj::ClearMinuleMesice()
{
    m_historie1.Clear();
    m_historie2.Clear();
    m_minulyMesic.Clear();
}

void CBoMzdyStroj::ClearMesice(int strana)
{
    if (strana <= 0)
        m_mesicRef.Clear();
    if (strana >= 0)
        m_mesic.Clear();
    if (strana == 0)
        ClearMinuleMesice();
}

void CBoMzdyStroj::odlozitPrijmySSP(PrijmySSP& prijmy)
{
    // Kept for a few years of an employee at most: beyond that they are given back.
    constexpr std::size_t kNejvic = 64;
    // Splicing moves the list nodes without copying records and leaves the source empty. With 60
    // kept and 12 added, the loop drops the last 8.
    m_volnePrijmySSP.splice(m_volnePrijmySSP.end(), prijmy);
    while (m_volnePrijmySSP.size() > kNejvic)
        m_volnePrijmySSP.pop_back();
}

void CBoMzdyStroj::ClearData(int strana)
{
    ClearMesice(strana);
    if (strana <= 0) {
        m_pomeryRef.clear();
        m_pracovnikRef = CAoPracovnik();
        m_personRef.Clear();
        m_pojistiteleRef.clear();
        m_pracNepritRef.clear();
        m_adresyRef.clear();
        m_bankSpojeniRef.clear();
        m_rodinaRef.clear();
        m_danRokyRef.clear();
        m_prijmyMesRef.clear();
        odlozitPrijmySSP(m_prijmySSPRef);
        m_hlaseniRef.clear();
    }
    if (strana >= 0) {
        m_pomery.clear();
        m_pracovnik = CAoPracovnik();
        m_person.Clear();
        m_pojistitele.clear();
        m_pracNeprit.clear();
        m_adresy.clear();
        m_bankSpojeni.clear();
        m_rodina.clear();
        m_danRoky.clear();
        m_prijmyMes.clear();
        odlozitPrijmySSP(m_prijmySSP);
        m_hlaseni.clear();
    }
    ClearUUData(strana);
    // A one-sided clear keeps the changed-month sets, since they belong to neither side.
    if (strana == 0) {
        m_zmeneneMesice.clear();
        m_zmeneneMesiceUlozene.clear();
    }
}
