/*
 * Reads and writes the firm's payment row for one code; the comparison and the transaction around
 * the write come from UlozitRadek of the base class.
 */
#include "forms/CBoKPlatbykonfigWiz.h"

#include "common/PlatbyKody.h"
#include "db/CDaoZulpasDataMedia.h"
#include "payroll/core/CBoFormKontext.h"

CBoKPlatbykonfigWiz::CBoKPlatbykonfigWiz(void*, qint32, const CAoParamDDX& param)
    : CBoKPlatbaZaklad({kIdBanka, kIdZdroj, kIdStred, kIdCinnost, kIdZakazka}, false, param)
{
}

void CBoKPlatbykonfigWiz::LoadPlatba(quint16 kod)
{
    SetDefaults();
    // CistRadek looks the row up by m_kod, which SetDefaults clears, so the code is set between
    // the two.
    m_kod = kod;
    Radek radek;
    if (!CistRadek(radek)) {
        m_nazev = GetPlatbaKodNazev(kod);
        return;
    }
    NacistRadek(kod, radek);
}

bool CBoKPlatbykonfigWiz::CistRadek(Radek& r) const
{
    CDaoZulpasDataMedia* data = GetKontext().GetData<CDaoZulpasDataMedia>();
    return data &&
           data->LoadPlatbaKonfig(GetKontext().GetFirmaId(), m_kod, &r.zpusob, &r.dny, &r.priorita,
                                  &r.bspoj, &r.org, &r.zdr, &r.str, &r.cin, &r.zak) != 0;
}

int CBoKPlatbykonfigWiz::Save(int)
{
    return UlozitRadek([this] {
        // CistRadek has found the row by now, which takes the data service, so the pointer is used
        // untested.
        GetKontext().GetData<CDaoZulpasDataMedia>()->UpdatePlatbaKonfig(
            GetKontext().GetFirmaId(), m_kod, quint8(m_zpusob), GetUlozeneDny(), qint16(m_priorita),
            m_bspoj, m_org, m_zdroj, m_stred, m_cinnost, m_zakazka);
    });
}
