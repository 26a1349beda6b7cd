/*
 * Evaluates user-defined columns for an employee's month and stores the results in the payroll
 * engine's own month records instead of printing them. The factory made in Register loads the
 * columns and settles whether rows stand for employees or relations. ProcessMonth then only enters
 * row keys in m_radky, and WriteRadek computes one row's values and replaces the contents of the
 * matching record.
 */
#include "reports/CBoZdrojUU.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "db/CBoUUKodHodnota.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/UvodniCislo.h"

CBoZdrojUU::CBoZdrojUU(CDBSestavy* sestavy, const CAoZdrojParam& param,
                       std::vector<CAoUSestSloupec> sloupce)
    : CBoZdrojUzivSestavy(sestavy, param, std::move(sloupce), BezVystupu{})
{
    // Reads the member, since the constructor's parameter was already moved into the base.
    for (const CAoUSestSloupec& s : m_sloupce)
        m_vektor.Add(s);
    // The user-label columns sum through their labels' filters, as in a user report.
    LoadFiltry();
    GetNavesti().SetFiltrPolozek(this);
}

void CBoZdrojUU::Register(CBoZdrojeTovarna& tovarna)
{
    for (const quint16 kod : {quint16(41), quint16(42)}) {
        tovarna.Register(kod, [](const CBoZdrojeTovarna::Vstup& v) -> std::unique_ptr<CBoZdroj> {
            std::vector<CAoUSestSloupec> sloupce;
            // Without a run state there is no data layer, so the column list stays empty and the
            // source is still created.
            CDaoZulpasDataPrihlaseni* data =
                v.param.stav
                    ? CBoMesicKontext::VUziti(*v.param.stav).GetData<CDaoZulpasDataPrihlaseni>()
                    : nullptr;
            if (data)
                data->LoadSestavaSloupce(v.param.id != 0 ? v.param.id : v.param.kod_data, sloupce);
            CAoZdrojParam param = v.param;
            // Report 41 keeps a row per employee, 42 one per relation.
            if (param.tridit != kTypPracovnik && param.tridit != kTypPomer)
                param.tridit = param.kod_data == 42 ? kTypPomer : kTypPracovnik;
            return std::make_unique<CBoZdrojUU>(v.sestavy, param, std::move(sloupce));
        });
    }
}

bool CBoZdrojUU::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                              qint32 cast1, qint32 cast2)
{
    if (!PrijmoutMesic(kontext, argument, zalohy, cast1, cast2))
        return false;
    const CAoObdobi obdobi = GetObdobiBehu();
    const auto pridat = [&](quint16 cisloPp) {
        Radek& r = m_radky[{cisloPp, 0}];
        r.radek.kod_lst = GetKodLst();
        r.radek.typ_radku = CAoUzivSestRadek::kData;
    };
    if (m_typ == kTypPracovnik) {
        // Relation number 0 stands for the employee as a whole; with relations 1 and 3 the other
        // branch enters keys {1, 0} and {3, 0} instead.
        pridat(0);
    } else if (m_typ == kTypPomer) {
        for (const CAoPracPomerS& pomer : m_stroj->m_pomery)
            if (pomer.GetStavObdobi(obdobi) != -2)
                pridat(pomer.cislo_pp);
    }
    return true;
}

void CBoZdrojUU::WriteRadek(quint16 cisloPp, Radek& radek)
{
    Q_UNUSED(radek);
    if (!m_stroj)
        return;
    SetPomer(cisloPp);
    const quint16 kod = GetObdobiKod(GetObdobiBehu());
    CBoUUKodHodnota* zaznam = nullptr;
    if (cisloPp != 0) {
        zaznam = m_stroj->GetUUPomerData(kod, cisloPp);
    } else if (CAoUUMesData* mesic = m_stroj->GetUUMesData(kod)) {
        zaznam = &mesic->pracovnik;
    }
    if (!zaznam)
        return;
    // Columns skipped below write nothing, so their values from an earlier run would otherwise
    // remain.
    zaznam->ClearAll();
    const CZuFormat& format = GetFormat();
    for (const CAoUSestSloupec& s : m_sloupce) {
        const CAoUSestNavesti::Polozka* p = FindPolozka(s);
        if (!p)
            continue;
        // Must precede the evaluation, which sums through the filter of the current column.
        NastavFiltrSloupce(s);
        const CAoHodnotaNavesti v = EvaluateSloupec(s, *p);
        const QVariant hodnota = v.ToVariant();
        // The number is taken from the value's text in format 2, whatever the column's own format;
        // the text below is stored even when the number is held back.
        if ((s.info & kNeukladatSloupecBit) == 0 && CAoUSestNavesti::IsCiselnyDruh(p->druh))
            zaznam->cisla.emplace(s.poradi, uvodniCislo(format.FormatHodnota(2, hodnota)));
        zaznam->texty.emplace(s.poradi, format.FormatHodnota(s.format, hodnota));
    }
}
