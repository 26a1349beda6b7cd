/*
 * Averages an employee's net wage and variable wage items over the counted months of a period and
 * turns them into one row per employee. The constructor settles the period and the kind of net
 * wage, ProcessMonth adds each month to three running totals, and Finish divides them, clears them
 * for the next employee and appends the row. FlushData hands the collected rows to the store at
 * the end, so ProcessMonth has to precede Finish for each employee and FlushData comes last.
 */
#include "reports/CBoZdrojCistMProUvery.h"

#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/RodneCislo.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/PrijmySSPRadek.h"
#include "reports/stores/CDBSestavy.h"

namespace {

constexpr qint32 kUveryCistaMzda = 12108;
constexpr qint32 kUveryCistaMzdaDnp = 13106;
constexpr qint32 kUveryUtvar = 12116;

} // namespace

CBoZdrojCistMProUvery::CBoZdrojCistMProUvery(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                             const CAoSestParam* definice, IVolbaObdobi* volba)
    : CBoZdroj(sestavy, param)
{
    if (sestavy)
        m_uloziste.emplace(*sestavy);
    // The three months before the month in use, which the clerk may change.
    m_param.druh = kDruhObdobi;
    // Without a context no period is set here, and the validity test below then decides on the
    // period that came with the parameters.
    if (const CBoMesicKontext* kontext = FindKontext()) {
        const CAoObdobiZdroje obdobi = CAoObdobiZdroje::ZKontextu(*kontext);
        m_param.SetObdobiDleDruhu(obdobi, nullptr);
        if (volba)
            m_param.VyberObdobi(0, 0, obdobi, *volba);
    }
    if (!m_param.IsObdobiPlatne())
        SetZruseno();
    const QString text = definice ? definice->lst_param : QString();
    m_vcetneDnp = text.section(QLatin1Char('\n'), 0, 0) == QLatin1String("1");
}

bool CBoZdrojCistMProUvery::JePohyblivaSlozka(quint16 kod)
{
    // The gaps are deliberate bounds, inclusive at both ends: 1099 and 1216 count, while 1100,
    // 1215 and 1406 do not.
    return (kod >= 1004 && kod <= 1099) || (kod >= 1216 && kod <= 1399) ||
           (kod >= 1407 && kod <= 1899);
}

bool CBoZdrojCistMProUvery::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                         qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    // A month refused here adds nothing and is not counted, so it does not lower the average
    // either.
    if (m_bezDat != 0 || !m_stroj || !m_stroj->IsOtevren())
        return false;
    CBoPracMes* prac = m_stroj->GetPracMes();
    if (!prac)
        return false;
    CAoArgNavesti arg;
    arg.stroj = m_stroj;
    m_cistaMzda += CBoUzivNavesti::VariantToLong(
        GetNavesti().GetHodnotaPracovnik(m_vcetneDnp ? kUveryCistaMzdaDnp : kUveryCistaMzda, arg));
    const CAoObdobi m = GetObdobiBehu();
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        if (pomer.GetStavObdobi(m) < 0)
            continue;
        const CBoPomerMes* mes = prac->FindPomer(pomer.cislo_pp);
        if (!mes)
            continue;
        // Items with another odkud are carried over from an earlier month and would distort this
        // month's amount.
        for (const CBoMzdaS& p : mes->m_mzdy)
            if (p.odkud == 0 && JePohyblivaSlozka(p.kod))
                m_pohyblive += p.hodnota;
    }
    ++m_pocetMesicu;
    return true;
}

void CBoZdrojCistMProUvery::Finish()
{
    CBoZdroj::Finish();
    // The totals are copied and zeroed before the early return below, so an employee without a row
    // leaves nothing behind for the next one.
    const quint8 pocet = m_pocetMesicu;
    const qint64 cista = m_cistaMzda;
    const qint64 pohyblive = m_pohyblive;
    m_pocetMesicu = 0;
    m_cistaMzda = 0;
    m_pohyblive = 0;
    // An employee without a counted month has no average to confirm: he gets no row.
    const CBoMesicKontext* kontext = FindKontext();
    // The base step is called by name: this class's own ProcessMonth would add the month to the
    // totals again. It brings the employee's data back for the name, the identity and the
    // department.
    if (!kontext || !CBoZdroj::ProcessMonth(*kontext, m_argument, m_zalohy, m_cast1, m_cast2) ||
        pocet == 0 || !m_stroj || !m_stroj->IsOtevren())
        return;
    const CAoObdobi& od = GetObdobiOd();
    const CAoObdobi& po = GetObdobiDo();
    CAoArgNavesti arg;
    arg.stroj = m_stroj;
    CAoPrijemSSPRadek r;
    r.pracovnik_id = m_stroj->GetPracovnikId();
    r.rok = static_cast<qint16>(od.rok);
    // Holds the number of the period's first month, not a quarter: a period starting in April
    // stores 4.
    r.ctvrtleti = static_cast<quint8>(od.mesic);
    // The net wage and the computed wage items are in whole crowns.
    r.prijem_cistmes = RoundToLong(double(cista) / pocet);
    // The division is done in double so that RoundToLong receives the fraction; pocet is above
    // zero after the test above.
    r.dnp_pohyblive = RoundToLong(double(pohyblive) / pocet);
    r.uplne_jmeno = FormatJmenoPracovnika(m_stroj->m_pracovnik);
    r.texty = FormatIdentitaPracovnika(m_stroj->m_pracovnik);
    r.utvar_nazev = GetNavesti().GetHodnotaPracovnik(kUveryUtvar, arg).ToText();
    // The period is shown as whole months: January to March gives the 1st of January and the 31st
    // of March.
    r.pomer[2] = FormatDatum(InitDatum(od.rok, od.mesic, 1));
    r.pomer[3] = FormatDatum(InitDatum(po.rok, po.mesic, quint16(GetPocetDnu(po.mesic, po.rok))));
    m_radky.push_back(r);
}

void CBoZdrojCistMProUvery::FlushData()
{
    CBoZdroj::FlushData();
    if (m_sestavy && IsActive())
        m_uloziste->SavePrijemSSP(m_param.id, m_radky);
}

void RegisterZdrojCistMProUvery(CBoZdrojeTovarna& tovarna, IVolbaObdobi* volba)
{
    // The lambda keeps the bare pointer volba, so the chooser must outlive every use of this
    // factory entry.
    tovarna.Register(CBoZdrojCistMProUvery::kKodData,
                     [volba](const CBoZdrojeTovarna::Vstup& vstup) {
                         return std::make_unique<CBoZdrojCistMProUvery>(vstup.sestavy, vstup.param,
                                                                        vstup.definice, volba);
                     });
}
