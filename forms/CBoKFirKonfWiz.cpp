/*
 * Unpacks the information word of the firm's configuration into switches for the page and packs
 * them again on saving. LoadKonfig and GetSlozeneInformace are each other's inverse over the same
 * bits, so both must change together when a switch is added or moved.
 */
#include "forms/CBoKFirKonfWiz.h"

#include "db/CDaoZulpasDataFirma.h"
#include "forms/KontrolaKody.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"

CBoKFirKonfWiz::CBoKFirKonfWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKFirKonfWiz::SetDefaults();
}

void CBoKFirKonfWiz::SetDefaults()
{
    m_informace = 0;
    for (qint32& prepinac : m_prepinac)
        prepinac = 0;
}

int CBoKFirKonfWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKFirKonfWiz::LoadKonfig(const CBoCasovyStav& stav)
{
    m_informace = stav.GetKonfigRef().informace;
    // Bit n belongs to switch n: a word of 19 (16 + 2 + 1) turns on switches 0, 1 and 4.
    for (int bit = 0; bit < kPocetPrepinacu; ++bit)
        m_prepinac[bit] = (m_informace & (1 << bit)) ? 1 : 0;
}

int CBoKFirKonfWiz::Validate(int)
{
    AfterLoad();
    return 0;
}

qint32 CBoKFirKonfWiz::GetSlozeneInformace() const
{
    qint32 slovo = 0;
    for (int bit = 0; bit < kPocetPrepinacu; ++bit) {
        // Only the value 1 counts as on. With five switches the word lies between 0 and 31.
        if (m_prepinac[bit] == 1)
            slovo |= 1 << bit;
    }
    return slovo;
}

int CBoKFirKonfWiz::Save(int)
{
    const CBoFormKontext& k = GetKontext();
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = k.GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    const qint32 slovo = GetSlozeneInformace();
    CAoStavKonfig& konfig = k.GetKonfig();
    // The copy must be taken before SetInformace, since it is what the catch block puts back.
    const CAoStavKonfig puvodni = konfig;
    ZapisVTransakci(*stav, [&] {
        try {
            konfig.SetInformace(slovo);
            k.GetData<CDaoZulpasDataFirma>()->SaveKonfigInformace(k.GetFirmaId(), konfig);
        } catch (...) {
            // The configuration in memory keeps matching the row that stays stored.
            konfig = puvodni;
            throw;
        }
        return true;
    });
    m_informace = slovo;
    SetModified(false);
    return 0;
}
