#include "forms/CBoKPlatbykonfigWiz.h"

#include "common/PlatbyKody.h"
#include "db/CDaoZulpasData.h"
#include "payroll/core/CBoCasovyStav.h"

CBoKPlatbykonfigWiz::CBoKPlatbykonfigWiz(void*, qint32, const CAoParamDDX& param)
    : CBoKPlatbaZaklad({kIdBanka, kIdZdroj, kIdStred, kIdCinnost, kIdZakazka}, false, param)
{
}

void CBoKPlatbykonfigWiz::LoadPlatba(quint16 kod)
{
    SetDefaults();
    m_kod = kod;
    quint8 zpusob = 0;
    qint16 dny = 0;
    qint16 priorita = 0;
    qint32 bspoj = 0, org = 0, zdr = 0, str = 0, cin = 0, zak = 0;
    CDaoZulpasData* data = CBoCasovyStav::GetData();
    if (!data || data->LoadPlatbaKonfig(CBoCasovyStav::GetFirmaId(), kod, &zpusob, &dny, &priorita,
                                        &bspoj, &org, &zdr, &str, &cin, &zak) == 0) {
        m_nazev = GetPlatbaKodNazev(kod);
        return;
    }
    NacistRadek(kod, zpusob, dny, priorita, bspoj, org, zdr, str, cin, zak);
}

int CBoKPlatbykonfigWiz::Save(int)
{
    return UlozitRadek([this] {
        CBoCasovyStav::GetData()->UpdatePlatbaKonfig(
            CBoCasovyStav::GetFirmaId(), m_kod, quint8(m_zpusob), GetUlozeneDny(),
            qint16(m_priorita), m_bspoj, m_org, m_zdroj, m_stred, m_cinnost, m_zakazka);
    });
}
