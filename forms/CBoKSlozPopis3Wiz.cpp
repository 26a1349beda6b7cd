/*
 * Carries eight budget texts from a component definition into m_texty and back. InitFromPopis
 * copies them in and ApplyTexty writes them out, so the two must name the same pairs of fields.
 * InitNew sets only the class, the year and the period and leaves the texts as they are.
 */
#include "forms/CBoKSlozPopis3Wiz.h"

#include "payroll/core/CBoFormKontext.h"

namespace {

// Year 0 means that the context has no time state; the current period is not asked for in that
// case.
quint16 aktualniRok(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetAktualniObdobi().rok : 0;
}

} // namespace

CBoKSlozPopis3Wiz::CBoKSlozPopis3Wiz(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param)
    : CBoKSlozPopisZaklad(data, id, param)
{
    CBoKSlozPopis3Wiz::SetDefaults();
}

void CBoKSlozPopis3Wiz::SetDefaults()
{
    SetDefaultsZaklad();
    m_texty = CAoROPOParam();
    m_rok = 0;
}

void CBoKSlozPopis3Wiz::InitNew(const CAoObdobi& obdobi, quint8 trida, quint8 podskupina,
                                bool skupinovyRezim)
{
    InitZaklad(trida, podskupina, skupinovyRezim);
    // The year follows the context's current period while m_obdobi keeps the caller's, so the two
    // can differ.
    m_rok = aktualniRok(GetKontext());
    m_obdobi = obdobi;
}

void CBoKSlozPopis3Wiz::InitFromPopis(const CAoObdobi& obdobi, quint16 kod,
                                      const CAoPopisSlozka& definice)
{
    InitZaklad(kod, definice);
    m_rok = aktualniRok(GetKontext());
    m_obdobi = obdobi;
    m_texty.m_sKapitola = definice.rozp_kapitola;
    m_texty.m_sKompetent = definice.rozp_kompetent;
    m_texty.m_sParagraf = definice.rozp_paragraf;
    m_texty.m_sPodpoloz = definice.rozp_podpoloz;
    m_texty.m_sPolozka = definice.rozp_polozka;
    m_texty.m_sUcelZdroj = definice.rozp_ucelzdroj;
    m_texty.m_sZazPoloz = definice.rozp_zazpoloz;
    m_texty.m_sAkce = definice.rozp_akce;
}

void CBoKSlozPopis3Wiz::ApplyTexty(CAoPopisSlozka& definice) const
{
    // Overwrites all eight texts, empty ones included, so a text cleared on the page is cleared in
    // the definition; its other fields stay untouched.
    definice.rozp_kapitola = m_texty.m_sKapitola;
    definice.rozp_kompetent = m_texty.m_sKompetent;
    definice.rozp_paragraf = m_texty.m_sParagraf;
    definice.rozp_podpoloz = m_texty.m_sPodpoloz;
    definice.rozp_polozka = m_texty.m_sPolozka;
    definice.rozp_ucelzdroj = m_texty.m_sUcelZdroj;
    definice.rozp_zazpoloz = m_texty.m_sZazPoloz;
    definice.rozp_akce = m_texty.m_sAkce;
}
