// The question lists of the open employee (questions pending for the form, questions the user
// has confirmed) and the reload of a month's tax and month rows.

#include "common/CAoObdobiInline.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/engine/CBoMzdyStrojNacteni.h"

#include <algorithm>

namespace {

// Question ids; other numbers are errors or plain results and are never confirmed.
constexpr qint32 kVarovaniListOd = 10000;
constexpr qint32 kVarovaniListDo = 14998;

} // namespace

qint32 CBoMzdyStroj::PridejVarovani(qint32 id)
{
    m_varovani.push_back(id);
    return qint32(m_varovani.size());
}

bool CBoMzdyStroj::IsVarovaniCeka(qint32 id) const
{
    return std::find(m_varovani.begin(), m_varovani.end(), id) != m_varovani.end();
}

void CBoMzdyStroj::ClearVarovani()
{
    m_varovani.clear();
}

void CBoMzdyStroj::ClearPotvrzenaVarovani()
{
    m_varovani2.clear();
}

int CBoMzdyStroj::PridejPotvrzeneVarovani(qint32 kod)
{
    if (kod < kVarovaniListOd || kod > kVarovaniListDo)
        return 0;
    m_varovani2.push_back(kod);
    return 1;
}

int CBoMzdyStroj::IsVarovaniPotvrzeno(qint32 kod) const
{
    return std::find(m_varovani2.begin(), m_varovani2.end(), kod) != m_varovani2.end() ? 1 : 0;
}

void CBoMzdyStroj::NactiDanAktualni()
{
    NactiDanMesic(m_mesic);
}

void CBoMzdyStroj::NactiDanMesic(CBoPracMes& mesic)
{
    CDaoZulpasDataPracovnik* data =
        FindKontext() ? FindKontext()->GetData<CDaoZulpasDataPracovnik>() : nullptr;
    if (!data)
        return;
    CBoMzdyStrojNacteni nacteni(*this, &mesic);
    data->LoadDan(GetKontext().GetFirmaId(), m_pracovnikId, GetObdobiKod(mesic.GetObdobi()),
                  nacteni);
}
