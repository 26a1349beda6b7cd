#include "reports/CBoZdrojZadostNem.h"

#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoNeprS.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavy.h"

namespace {

// The compensation for incapacity paid by the employer opens no claim.
constexpr quint8 kZadostNeschopnost = 190;

} // namespace

CBoZdrojZadostNem::CBoZdrojZadostNem(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        // The earlier run's claims go now; the run's own are appended as they are made.
        m_uloziste->BeginZadostNem();
    }
}

CBoZdrojZadostNem::~CBoZdrojZadostNem()
{
    if (m_uloziste)
        m_uloziste->CloseZadostNem();
}

void CBoZdrojZadostNem::pridat(quint16 pomer, quint16& cislo, const QString& trideni,
                               CBoNemDavkyRozh data)
{
    // The stored claim keeps its values, not the engines they came from.
    data.m_stroj = nullptr;
    data.m_pomer = nullptr;
    data.m_interval = nullptr;
    data.m_pracovnik = nullptr;
    data.m_pracMes = nullptr;
    // Written as it is made: a Storno later in the run keeps the claims made before it, and a
    // row the database refuses is shown while the others are still written.
    ++cislo;
    if (m_uloziste)
        m_uloziste->InsertZadostNemPracovnika(m_stroj->GetPracovnikId(), pomer, cislo, data,
                                              trideni);
}

bool CBoZdrojZadostNem::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                     qint32 cast1, qint32 cast2)
{
    CBoPracMes* prac = ProcessMonthPracMes(kontext, argument, zalohy, cast1, cast2);
    if (!prac)
        return false;
    const CBoSlozkyStav& slozky = GetSlozkyBehu();
    const CAoObdobi obdobi = GetObdobiBehu();
    const CAoPracovnik& p = m_stroj->m_pracovnik;
    const QString radek = p.FormatPracovnikRadek(m_stroj->GetPracovnikId());
    const auto trideni = [&](quint16 kod) -> QString {
        return QString::number(kod) + QLatin1Char('\n') + radek + QLatin1Char('\n');
    };
    for (CAoPracPomerS& pomer : m_stroj->m_pomery) {
        CBoPomerMes* mes = prac->FindPomer(pomer.cislo_pp);
        if (!mes)
            continue;
        quint16& cislo = m_cisla[{m_stroj->GetPracovnikId(), pomer.cislo_pp}];
        for (CBoNeprS& n : m_stroj->GetPomerNeprit(*mes)) {
            if (n.odkud != 0)
                break;
            if (slozky.GetVypocet(n.kod) == kZadostNeschopnost ||
                !(slozky.IsNemocDavka(n.kod) || slozky.IsOcrDavka(n.kod) ||
                  slozky.IsMaterDavka(n.kod)))
                continue;
            CBoInterval09* interval = nullptr;
            if (m_stroj->GetNeprInterval09(interval, n.kod, pomer.cislo_pp, &n) != 0 || !interval)
                continue;
            CBoNemDavkyRozh data(m_stroj, &pomer, interval, nullptr);
            if (data.NaplnZNepr(&n, obdobi))
                pridat(pomer.cislo_pp, cislo, trideni(n.kod), std::move(data));
        }
        for (const CBoMzdaS& x : m_stroj->GetPomerMzdy(*mes)) {
            if (x.odkud != 0)
                break;
            if (!CBoSlozkyStav::IsKod2800(x.kod))
                continue;
            CBoNemDavkyRozh data(m_stroj, &pomer, nullptr, nullptr);
            if (data.NaplnZMzdy(&x, obdobi))
                pridat(pomer.cislo_pp, cislo, trideni(x.kod), std::move(data));
        }
    }
    return true;
}

void RegisterZdrojZadostNem(CBoZdrojeTovarna& tovarna)
{
    tovarna.Register(CBoZdrojZadostNem::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojZadostNem>(vstup.sestavy, vstup.param);
    });
}
