#pragma once

// What the evaluators of a relation month's summed variables share.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/EvidencniStav.h"

// The evaluator, the value being given, the variable, the column's arguments, the engine, the
// relation month and its relation, the period, the month flag of the list selector and the
// employee month it chooses, and the components of the month.
struct CBoUzivNavesti::StavPomerMes
{
    StavPomerMes(CBoUzivNavesti& n, CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a,
                 CBoMzdyStroj::PomerPos pos, CBoPomerMes& mes)
        : n(n), v(v), id(id), a(a), stroj(*a.stroj), mes(mes), pos(pos), pomer(*pos),
          obdobi(n.GetObdobi()), q(GetMesicFlag(a.seznam, n.m_mesicFlag)),
          vyber(a.seznam == 2 ? CAoVyberMesice{false, true} : CAoVyberMesice{q}),
          slozky(n.GetKontext().GetSlozkyStav())
    {
    }

    CBoUzivNavesti& n;
    CAoHodnotaNavesti& v;
    qint32 id;
    const CAoArgNavesti& a;
    CBoMzdyStroj& stroj;
    CBoPomerMes& mes;
    CBoMzdyStroj::PomerPos pos;
    const CAoPracPomerS& pomer;
    CAoObdobi obdobi;
    bool q;
    CAoVyberMesice vyber;
    const CBoSlozkyStav& slozky;

    // The value, kept also as the last computed number.
    bool Cislo(qint32 hodnota)
    {
        n.m_pracCislo = hodnota;
        v = hodnota;
        return true;
    }
};
