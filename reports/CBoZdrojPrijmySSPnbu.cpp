/*
 * Adds up an employee's payroll months into one row per calendar year. ProcessMonth compares each
 * month with the last row alone, so the months have to come grouped by employee and year; a change
 * of either closes that row and starts another. uzavritRadek puts the currency amounts collected
 * in m_valuty into the row being closed, and Finish does the same for the last row of the employee
 * in work.
 */
#include "reports/CBoZdrojPrijmySSPnbu.h"

#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Money.h"
#include "common/VypocetCisla.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/engine/MesicniSouhrn.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/PrijmySSPRadek.h"

#include <algorithm>

namespace {

// The benefits paid by the employer: calculation methods INT_DAV_MINZ, INT_DAV_MINNE and
// DAVKA_JEDNORAZ.
bool nbuDavka(quint8 metoda)
{
    return metoda == Vypocet::INT_DAV_MINZ || metoda == Vypocet::INT_DAV_MINNE ||
           metoda == Vypocet::DAVKA_JEDNORAZ;
}

// The sums run in 64 bits and are cut to the 32-bit range of the row's fields, so a sum that is
// too large stops at the limit instead of wrapping: 2147483647 plus 5 stays 2147483647.
qint32 nbuCastka(qint64 x)
{
    return static_cast<qint32>(std::clamp<qint64>(x, INT32_MIN, INT32_MAX));
}

} // namespace

QString CBoZdrojPrijmySSPnbu::FormatZeme(const std::map<quint16, qint32>& valuty) const
{
    QString text;
    for (const auto& [zeme, castka] : valuty) {
        QString nazev;
        QString mesto;
        if (m_param.stav)
            GetKontext().GetValutyStav().GetZemeText(qint16(zeme), nazev, mesto);
        text += nazev + QLatin1Char('\t') + FormatCastka(castka) + QLatin1Char('\t');
    }
    return text;
}

// Works on the last row of m_radky, so it has to run before the next row is pushed. The map is
// emptied afterwards, or the next year would carry this year's amounts as well.
void CBoZdrojPrijmySSPnbu::uzavritRadek()
{
    if (!m_radky.empty())
        m_radky.back().pomer[0] = FormatZeme(m_valuty);
    m_valuty.clear();
}

bool CBoZdrojPrijmySSPnbu::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                        qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return false;
    const CAoObdobi obdobi = GetObdobiBehu();
    const qint16 rok = qint16(obdobi.rok);
    const qint32 pracovnik = m_stroj->GetPracovnikId();
    const bool stejny =
        !m_radky.empty() && m_radky.back().pracovnik_id == pracovnik && m_radky.back().rok == rok;
    if (!m_radky.empty() && !stejny)
        uzavritRadek();
    CBoPracMes* prac = m_stroj->GetPracMes();
    // A month without an assignment item adds nothing.
    if (m_bezDat != 0 || !prac)
        return false;
    const CBoSlozkyStav& slozky = GetSlozkyBehu();
    qint64 davky = 0;
    // A relation without a state in this month, or without computed data in it, adds nothing.
    // Benefits are picked by calculation method from both the wage items and the absences.
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        const CBoPomerMes* m =
            pomer.GetStavObdobi(obdobi) >= 0 ? prac->FindPomer(pomer.cislo_pp) : nullptr;
        if (!m)
            continue;
        for (const CBoMzdaS& x : m->m_mzdy)
            if (nbuDavka(slozky.GetVypocet(x.kod)))
                davky += x.hodnota;
        for (const CBoNeprS& x : m->m_neprit)
            if (nbuDavka(slozky.GetVypocet(x.kod)))
                davky += x.hodnota;
    }
    qint64 hruby = 0;
    qint64 nahrady = 0;
    qint64 cisty = 0;
    qint64 dalsi = 0;
    GetMesicniSouhrn(*m_stroj, &hruby, &nahrady, nullptr, &cisty, &dalsi, false);
    if (stejny) {
        CAoPrijemSSPRadek& r = m_radky.back();
        // The stored amount is widened before the addition; adding in 32 bits could overflow
        // before the clamp sees it.
        r.prijem_cistmes = nbuCastka(qint64(r.prijem_cistmes) + cisty);
        r.prijem_hrmes = nbuCastka(qint64(r.prijem_hrmes) + hruby);
        r.prijem_dalsi = nbuCastka(qint64(r.prijem_dalsi) + dalsi);
        r.dnp_pohyblive = nbuCastka(qint64(r.dnp_pohyblive) + davky);
        r.nahrzp = nbuCastka(qint64(r.nahrzp) + nahrady);
        r.pomer[0].clear();
    } else {
        CAoPrijemSSPRadek r =
            NovyRadekPrijmuSSP(*m_stroj, rok, 0, nbuCastka(cisty), nbuCastka(davky),
                               nbuCastka(nahrady), QString(), PrijmySSPObdobi());
        r.prijem_hrmes = nbuCastka(hruby);
        r.prijem_dalsi = nbuCastka(dalsi);
        r.pomer[1].clear();
        m_radky.push_back(r);
    }
    return true;
}

void CBoZdrojPrijmySSPnbu::Finish()
{
    CBoZdroj::Finish();
    // With no currency amounts left the row keeps the text it has, and a row of another employee
    // is not touched.
    if (!m_radky.empty() && m_stroj && m_radky.back().pracovnik_id == m_stroj->GetPracovnikId() &&
        !m_valuty.empty())
        uzavritRadek();
}

void RegisterZdrojPrijmySSPnbu(CBoZdrojeTovarna& tovarna)
{
    tovarna.Register(CBoZdrojPrijmySSPnbu::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPrijmySSPnbu>(vstup.sestavy, vstup.param);
    });
}
