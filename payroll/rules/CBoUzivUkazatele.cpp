#include "payroll/rules/CBoUzivUkazatele.h"

#include "common/CAoSestParam.h"
#include "db/CDaoZulpasData.h"
#include "db/KonfiguraceTypes.h"
#include "payroll/core/CBoUzivatel.h"

CBoUzivUkazatele::CBoUzivUkazatele(const CBoUzivatel& uzivatel)
    : m_pracovnici(uzivatel.FindNastaveni(kSestavaPracovniku)),
      m_pomery(uzivatel.FindNastaveni(kSestavaPomeru))
{
    if (m_pracovnici)
        m_obdobi = m_pracovnici->obdobiOd;
}

bool CBoUzivUkazatele::IsPlatneObdobi() const
{
    return m_obdobi.mesic >= 1 && m_obdobi.mesic <= 12 && m_obdobi.rok > 1990;
}

void CBoUzivUkazatele::ChangeObdobiDo(CDaoZulpasData& data, const CAoObdobi& konec) const
{
    if (!IsPlatneObdobi() || !m_pracovnici || !m_pomery)
        return;
    for (const CAoSestParam* sestava : {m_pracovnici, m_pomery}) {
        CDaoSestavaData stav;
        stav.kod_data = sestava->kod_data;
        stav.mesic_od = GetObdobiKod(m_obdobi);
        stav.mesic_do = GetObdobiKod(konec);
        data.UpdateSestavaData(stav);
    }
}
