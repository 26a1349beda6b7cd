/*
 * Answers the tax step's questions from the running engine. The context-bound methods find the
 * month context first, through the bound month when there is one and through VazbaKontextu
 * otherwise, and forward the question to it. Stored bases come from the relation's own month rows
 * and need no context. ComputeDan ties this together: it binds the sources to the month being
 * computed and passes them to that month's tax computation.
 */
#include "payroll/employee/CBoDanPojisteniStav.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/core/VazbaKontextu.h"

const CBoMesicKontext* CBoDanPojisteniStav::kontext() const
{
    return m_mesic ? m_mesic->FindKontext() : VazbaKontextu().FindKontext();
}

CAoObdobi CBoDanPojisteniStav::GetAktualniObdobi()
{
    const CBoMesicKontext* k = kontext();
    return k ? k->GetAktualniObdobi() : CAoObdobi();
}

const CBoSlozkyStav& CBoDanPojisteniStav::GetSlozky()
{
    // A context must exist here and in PrepocetNaKc: the pointer is used without a test, whereas
    // GetAktualniObdobi falls back to a default period.
    return kontext()->GetSlozkyStav();
}

qint32 CBoDanPojisteniStav::PrepocetNaKc(quint16 mena, const CAoObdobi& obdobi, qint32 castka)
{
    return kontext()->GetValutyStav().PrepocetNaKc(mena, obdobi, castka);
}

qint64 CBoDanPojisteniStav::SumUlozeneZaklady(const CBoPomerMes& pomer, UlozeneZaklady druh,
                                              int rok, int doMesice)
{
    const CAoPracPomerS* zaznam = pomer.GetPomer();
    if (!zaznam || doMesice < 1)
        return 0;
    qint64 suma = 0;
    // A `doMesice` above 12 still ends at December, and a month without a stored row adds nothing.
    for (int m = 1; m <= doMesice && m <= 12; ++m) {
        const auto it = zaznam->mesRadky.find(MakeObdobiKod(quint8(m), quint16(rok)));
        if (it == zaznam->mesRadky.end())
            continue;
        const CAoPomerMesS& r = it->second;
        switch (druh) {
        case UlozeneZaklady::Soc:
            suma += r.spoj_odvodzakl;
            break;
        case UlozeneZaklady::Zdr:
            suma += r.zpoj_odvodzakl;
            break;
        case UlozeneZaklady::SocDan:
            // Widening the first operand makes the whole addition run in 64 bits.
            suma +=
                qint64(r.spoj_odvodzakl) + r.dpoj_odvodzakl + r.spoj_sumasuper + r.dpoj_sumasuper;
            break;
        case UlozeneZaklady::ZdrDan:
            suma += qint64(r.zpoj_odvodzakl) + r.zpoj_sumasuper;
            break;
        }
    }
    return suma;
}

const CBoPracMes* CBoDanPojisteniStav::GetHistorickyMesic()
{
    // The history months are kept only while a past period is selected.
    CBoMzdyStroj* stroj = m_mesic ? m_mesic->FindStroj() : VazbaKontextu().FindStroj();
    const CBoMesicKontext* kontext = stroj ? stroj->FindKontext() : nullptr;
    if (!kontext || !kontext->IsMinuleObdobi())
        return nullptr;
    return stroj->GetPracMes(false, nullptr, true);
}

void CBoMzdyStrojKroky::ComputeDan(CBoPracMes& mesic, qint64 dorovnani)
{
    // The sources keep only the address of `mesic`, so they live no longer than this call.
    CBoDanPojisteniStav zdroje(mesic);
    mesic.ComputeDanPojisteni(zdroje, dorovnani);
}
