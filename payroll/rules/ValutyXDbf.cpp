/*
 * Reads the table once from start to end and appends each row with a known TYP to its list, so
 * rows keep their table order within a list.
 */
#include "payroll/rules/ValutyXDbf.h"

#include "db/recordsets/CDaoPamDbf.h"

ValutyXDbfSeznamy ReadValutyXDbf(const QString& path)
{
    ValutyXDbfSeznamy seznamy;
    CDaoPamDbf rs(path);
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QList<CAoValutyXDbfStru>* seznam = nullptr;
        if (rs.m_TYP == u"AKR")
            seznam = &seznamy.kurzy;
        else if (rs.m_TYP == u"KOE")
            seznam = &seznamy.koeficienty;
        else if (rs.m_TYP == u"REL")
            seznam = &seznamy.relace;
        // Still null when the TYP matched none of the three.
        if (seznam)
            seznam->append(
                CAoValutyXDbfStru(rs.m_REF_CISLO, rs.m_ISO, rs.m_MNOZ, rs.m_NEWK, rs.m_DAT_VYH));
    }
    return seznamy;
}
