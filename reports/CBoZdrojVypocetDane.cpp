#include "reports/CBoZdrojVypocetDane.h"

#include "common/CAoSestParam.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/employee/CBoVypDaneData.h"
#include "reports/stores/CDBSestavy.h"

CBoZdrojVypocetDane::CBoZdrojVypocetDane(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                         const CAoSestParam* definice)
    : CBoZdroj(sestavy, param)
{
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        // The earlier run's computations go now; the run's own come in its final write.
        m_uloziste->BeginVypDane();
        m_uloziste->CloseVypDane();
    }
    // The same parameter line as the settlement form reads for the sheet.
    const QString text = definice ? definice->txt_param : QString();
    m_vynutit = GetSubStringLong(text, 0, QLatin1Char('\n'), 0) == 0;
}

bool CBoZdrojVypocetDane::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                       qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (!ProcessMonthVyplaty(kontext, argument, zalohy, cast1, cast2))
        return false;
    const quint16 rok = quint16(GetObdobiBehu().rok - 1);
    CBoVypDaneData vypocet(m_stroj, 0);
    if (vypocet.FillRok(rok, m_vynutit)) {
        CAoVypDaneRadek r;
        r.uplne_jmeno = vypocet.m_jmeno;
        r.obdobi = vypocet.m_rokText;
        r.zuctovani = vypocet.m_datumZuctovani;
        r.text_popl = vypocet.m_poplatnik;
        r.text_castky = vypocet.m_castky;
        r.pracovnik_id = m_stroj->GetPracovnikId();
        // Kept for the run's final write rather than stored employee by employee: a run the
        // clerk stops, or one that fails, would otherwise leave the computations of the
        // employees walked so far, which the printed report and the export would later take
        // for the run's whole result.
        m_radky.push_back(r);
    }
    return true;
}

void CBoZdrojVypocetDane::FlushData()
{
    if (m_uloziste)
        m_uloziste->WriteVypDane(m_radky);
}
