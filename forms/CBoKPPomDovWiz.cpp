/*
 * Lets one stored holiday-year row be corrected on a private copy and written back as a whole.
 * LoadDovRok copies the row twice and Dekodovat splits both copies into plain fields. ApplyOpravy
 * puts the corrected fields together again and overwrites the engine's row, while VratitPuvodni
 * overwrites it with the first copy. Both find the row anew through the form's context and finish
 * with Prepocitat. A relation must have been loaded before, otherwise they return 0 and touch
 * nothing.
 */
#include "forms/CBoKPPomDovWiz.h"

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

namespace {

// Bits of the row's holiday flag word that the correction shows.
constexpr quint16 kOpravaBezNaroku = 0x01;
constexpr quint16 kOpravaNekratit = 0x02;
constexpr quint16 kOpravaJenOdprac = 0x04;
constexpr quint16 kOpravaNekratitDod = 0x08;
// Twelfths of 100 and more mark the reduction recalculations as closed.
constexpr quint8 kOpravaUzavreno = 100;

// Null when the form's context carries no period state, so callers test the result. The engine is
// only borrowed here, not owned.
CBoMzdyStroj* opravaStroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

qint32 opravaBit(qint16 slovo, quint16 bit)
{
    return (quint16(slovo) & bit) != 0 ? 1 : 0;
}

// Other bits pass through unchanged: word 0x15 with bit 0x04 gives 0x11 when cleared and stays
// 0x15 when set.
quint16 opravaNastavBit(quint16 slovo, quint16 bit, qint32 nastavit)
{
    return nastavit != 0 ? quint16(slovo | bit) : quint16(slovo & ~bit);
}

} // namespace

CBoKPPomDovWiz::CBoKPPomDovWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKPPomDovWiz::SetDefaults();
}

void CBoKPPomDovWiz::SetDefaults()
{
    m_cisloPP = 0;
    m_rok = 0;
    m_pomerNalezen = false;
    m_puvodni.Clear();
    m_oprava.Clear();
    Dekodovat();
}

int CBoKPPomDovWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKPPomDovWiz::LoadDovRok(CBoMzdyStroj& stroj, quint16 cisloPP, quint16 rok)
{
    m_cisloPP = cisloPP;
    const CAoPracPomerS* pomer = stroj.GetPomer(cisloPP);
    if (pomer == nullptr)
        return;
    // Says that the relation exists, not that it has a row for the year. Without a row the writing
    // methods still pass this guard, write nothing and just recompute the month.
    m_pomerNalezen = true;
    m_rok = rok;
    if (const CAoPomerDovRok* radek = pomer->FindDovRok(quint16(rok - 1)))
        m_oprava = *radek;
    // Copied from m_oprava rather than from the row, so both copies start equal even when no row
    // was found.
    m_puvodni = m_oprava;
    Dekodovat();
}

void CBoKPPomDovWiz::Dekodovat()
{
    const auto dekodovat = [](const CAoPomerDovRok& r, qint32& uzavreno, qint32& bezNaroku,
                              qint32& nekratit, qint32& jenOdprac, qint32& nekratitDod,
                              quint8& dvanact, quint8& ddvanact) {
        uzavreno = r.uzavreno != 0 ? 1 : 0;
        bezNaroku = opravaBit(r.flg_dovolena, kOpravaBezNaroku);
        nekratit = opravaBit(r.flg_dovolena, kOpravaNekratit);
        jenOdprac = opravaBit(r.flg_dovolena, kOpravaJenOdprac);
        nekratitDod = opravaBit(r.flg_dovolena, kOpravaNekratitDod);
        // The remainder drops the closed mark: 105 shows as 5, and 5 stays 5.
        dvanact = quint8(r.dvanact % kOpravaUzavreno);
        ddvanact = quint8(r.ddvanact % kOpravaUzavreno);
    };
    dekodovat(m_puvodni, m_uzavrenoPuv, m_bezNarokuPuv, m_nekratitPuv, m_jenOdpracPuv,
              m_nekratitDodPuv, m_dvanactPuv, m_ddvanactPuv);
    dekodovat(m_oprava, m_uzavrenoOpr, m_bezNarokuOpr, m_nekratitOpr, m_jenOdpracOpr,
              m_nekratitDodOpr, m_dvanactOpr, m_ddvanactOpr);
    // Read from the initial row alone, because a correction changes the count but not whether the
    // recalculation is closed.
    m_kraceniUzavreno = m_puvodni.dvanact >= kOpravaUzavreno ? 1 : 0;
    m_kraceniDodUzavreno = m_puvodni.ddvanact >= kOpravaUzavreno ? 1 : 0;
    m_flagsPuv = m_puvodni.flg_dovolena;
}

CAoPomerDovRok* CBoKPPomDovWiz::NajdiRadek() const
{
    CBoMzdyStroj* stroj = opravaStroj(GetKontext());
    CAoPracPomerS* pomer = stroj ? stroj->GetPomer(m_cisloPP) : nullptr;
    // For m_rok 0 the subtraction would wrap to 65535; callers rule that out by checking
    // m_pomerNalezen, which is set together with m_rok.
    return pomer ? pomer->FindDovRok(quint16(m_rok - 1)) : nullptr;
}

void CBoKPPomDovWiz::Prepocitat() const
{
    CBoMzdyStroj* stroj = opravaStroj(GetKontext());
    if (stroj == nullptr)
        return;
    if (CBoPracMes* mesic = stroj->GetPracMes())
        stroj->PrepocitatMesic(*mesic);
}

int CBoKPPomDovWiz::ApplyOpravy()
{
    if (IsReadOnly() || !m_pomerNalezen)
        return 0;
    // A count of twelfths above 12 would mix with the flag of 100, an emptied one would be
    // stored as 255: both are refused before anything is written.
    if (m_dvanactOpr > kMaxDvanactin || m_ddvanactOpr > kMaxDvanactin)
        return kChybaDvanactiny;
    if (CAoPomerDovRok* r = NajdiRadek()) {
        // The dates are handed to the row's own setters after the plain copy, so the setters have
        // the last word on how the ranges are stored.
        const COleDateTime dovolenaOd = m_oprava.pdovzac;
        const COleDateTime dovolenaDo = m_oprava.pdovkon;
        const COleDateTime dodatkovaOd = m_oprava.pdodzac;
        const COleDateTime dodatkovaDo = m_oprava.pdodkon;
        // The row keeps its own year, whatever year the correction's copy holds.
        const quint16 rok = r->rok;
        *r = m_oprava;
        r->rok = rok;
        r->uzavreno = quint8(m_uzavrenoOpr != 0 ? 1 : 0);
        // Puts the closed mark back: 5 corrected twelfths are stored as 105 when the initial row
        // was closed, else as 5. With the limit of 12 the sum is at most 112 and fits the byte.
        r->dvanact = quint8((m_kraceniUzavreno != 0 ? kOpravaUzavreno : 0) + m_dvanactOpr);
        r->ddvanact = quint8((m_kraceniDodUzavreno != 0 ? kOpravaUzavreno : 0) + m_ddvanactOpr);
        r->SetRozsahDatumu(dovolenaOd, dovolenaDo);
        r->SetRozsahDatumuDod(dodatkovaOd, dodatkovaDo);
        // The bits the correction does not show keep the initial row's values.
        quint16 flags = quint16(m_flagsPuv);
        flags = opravaNastavBit(flags, kOpravaBezNaroku, m_bezNarokuOpr);
        flags = opravaNastavBit(flags, kOpravaNekratit, m_nekratitOpr);
        flags = opravaNastavBit(flags, kOpravaNekratitDod, m_nekratitDodOpr);
        flags = opravaNastavBit(flags, kOpravaJenOdprac, m_jenOdpracOpr);
        r->flg_dovolena = qint16(flags);
    }
    Prepocitat();
    return 0;
}

int CBoKPPomDovWiz::VratitPuvodni()
{
    if (IsReadOnly() || !m_pomerNalezen)
        return 0;
    if (CAoPomerDovRok* r = NajdiRadek()) {
        const quint16 rok = r->rok;
        *r = m_puvodni;
        r->rok = rok;
    }
    Prepocitat();
    return 0;
}

int CBoKPPomDovWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // Same limit as in ApplyOpravy, which can also run without this check.
    if (m_dvanactOpr > kMaxDvanactin || m_ddvanactOpr > kMaxDvanactin)
        return kChybaDvanactiny;
    return kOtazkaNevratne;
}

int CBoKPPomDovWiz::Save(int)
{
    return ApplyOpravy();
}
