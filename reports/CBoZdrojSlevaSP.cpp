/*
 * Works out the social-insurance discount row of one employee at a time and writes the rows
 * together at the end of the run. ProcessMonth rebuilds the working row for each month:
 * SectiPolozky adds up the discount items, then podminkyPomeru sets the condition bits from the
 * employee's relations. Finish queues the row left by the last month if the relation state allows
 * it, and FlushData hands the queue to the store. One flag separates the ordinary list from the
 * extraordinary one, changing the item codes, the months that count and the conditions tested.
 */
#include "reports/CBoZdrojSlevaSP.h"

#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/rules/SlevaPojistneho.h"
#include "reports/CBoZdrojeTovarna.h"

#include <algorithm>
#include <memory>

namespace {

// Shares the word sumar_poznvse with the condition bits below; 4 is the value their table leaves
// free, so the two cannot collide.
constexpr qint32 kSlevaBit25 = 4;

// The condition bits of the two words, conditions 1 to 9.
constexpr qint32 kSlevaBity[10] = {0, 0x1, 0x2, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400};

bool slevaMimoradneObdobi(const CAoObdobi& obdobi)
{
    return obdobi.rok == 2009 && obdobi.mesic >= 1 && obdobi.mesic <= 7;
}

// The special participation of a relation month: item 6000 deciding the month (flag 0x200)
// without its employee-only mark, and sickness insurance.
bool slevaZvlastniUcast(const CBoPomerMes& mes)
{
    const CBoMzdaS* p = mes.FindPolozka6000();
    return p && (p->informace & 0x0200) != 0 && (p->infoauto & 0x01) == 0 && mes.IsPojNemoc();
}

} // namespace

CBoZdrojSlevaSP::CBoZdrojSlevaSP(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdrojSlevaSP(sestavy, param, false)
{
}

CBoZdrojSlevaSP::CBoZdrojSlevaSP(CDBSestavy* sestavy, const CAoZdrojParam& param, bool mimoradna)
    : CBoZdroj(sestavy, param), m_mimoradna(mimoradna)
{
    // Without a report data service the store stays empty; months can still be processed, but
    // FlushData then writes nothing.
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        // The earlier run's rows of the data code go now; the run's own come in its final
        // write.
        m_uloziste->CreateSlevaSP();
        m_uloziste->BeginSlevaSP(GetKodData());
        m_uloziste->CloseSlevaSP();
    }
}

qint32 CBoZdrojSlevaSP::GetMaximum(qint32 zaklad, const CAoObdobi& obdobi)
{
    // The statutory rate of the period (3.3 % in 2009, none in other years).
    const qint64 sazba = SlevaSPSazba(obdobi);
    // The product is formed in 64 bits because a large base times the rate can exceed 32 bits. A
    // negative base counts as 0 and gives 0.
    const qint64 soucin = qint64(std::max(zaklad, 0)) * sazba;
    // Adding 9999 before the division rounds any remainder up. At 3.3 %, a rate of 330, a base of
    // 10001 gives 3300330, and the result is 331 rather than 330.
    return static_cast<qint32>((soucin + 9999) / 10000);
}

bool CBoZdrojSlevaSP::SectiPolozky(const std::list<CBoMzdaS>& dane, const CAoObdobi& obdobi,
                                   bool mimoradna, CAoSlevaSPRadek& r)
{
    // The totals are added to what the row already holds, so the caller must clear it first.
    const quint16 kodSlevy = mimoradna ? 3105 : 3100;
    const bool obdobiSlev = !mimoradna || slevaMimoradneObdobi(obdobi);
    bool nalezena = false;
    for (const CBoMzdaS& p : dane) {
        if (p.GetOdkud() != 0)
            continue;
        if (p.kod == kodSlevy && obdobiSlev) {
            nalezena = true;
            const qint32 zaklad = p.cislo_stred;
            const qint32 rozhodny = p.pocdal;
            const qint32 maximum = GetMaximum(rozhodny, obdobi);
            // Kept negative in hundredths; listed as whole crowns cut towards zero.
            const qint32 uplatnena = -(p.pocjed / 100);
            // A discount equal to the computed maximum goes to the first group, any other nonzero
            // one to the second. With a decisive base of 10001 the maximum is 331: pocjed -33150
            // is cut to 331 and matches, while -25000 gives 250 and also sets the mark bit. A zero
            // discount joins neither group, but its bases still enter the totals below.
            if (uplatnena != 0) {
                ++r.pocet_zzamest;
                if (uplatnena == maximum) {
                    ++r.pocet_zames33;
                    r.vzakl_sleva33 += zaklad;
                    r.vypoc_sleva33 += rozhodny;
                    r.sleva_sleva33 += uplatnena;
                } else {
                    ++r.pocet_zames25;
                    r.vzakl_sleva25 += zaklad;
                    r.vypoc_sleva25 += rozhodny;
                    r.sleva_sleva25 += uplatnena;
                    r.sumar_poznvse |= kSlevaBit25;
                }
            }
            r.sumar_vymzakl += zaklad;
            r.vypoc_rzaklad += rozhodny;
            r.maxim_slevasp += maximum;
            r.uplat_slevasp += uplatnena;
        } else if (p.kod == 3106 || (!mimoradna && p.kod == 3101)) {
            // A correction does not set the return value, so a month with corrections alone is
            // still treated as having no discount item.
            r.oprav_slevasp -= p.sazba / 100;
        }
    }
    return nalezena;
}

// Reads m_obdobi, so it is valid only after ProcessMonth has set the period. SectiPolozky is
// static and applies the same test to its own arguments; the two must stay in step.
bool CBoZdrojSlevaSP::isObdobiSlev() const
{
    return !m_mimoradna || slevaMimoradneObdobi(m_obdobi);
}

void CBoZdrojSlevaSP::podminkyPomeru(CBoPracMes& mesic)
{
    // vse[i] starts true and is cleared by a relation that does not meet condition i; jed[i]
    // starts false and is set by one that does. Conditions 1 to 4 are tested first, and a relation
    // failing there is left out of 5 to 9.
    bool vse[10];
    bool jed[10];
    std::fill(std::begin(vse), std::end(vse), true);
    std::fill(std::begin(jed), std::end(jed), false);
    int prosle = 0;
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        const CBoPomerMes* mes = mesic.FindPomer(pomer.cislo_pp);
        if (!mes)
            continue;
        bool selhal = false;
        if (slevaZvlastniUcast(*mes)) {
            vse[1] = false;
            if (MapTypUcastiKod(mes->GetTypUcasti(m_obdobi)) == 1) {
                selhal = true;
                jed[2] = true;
            } else {
                vse[2] = false;
            }
        } else {
            selhal = true;
            jed[1] = true;
        }
        if (pomer.IsCelyMesic(m_obdobi)) {
            vse[3] = false;
        } else {
            selhal = true;
            jed[3] = true;
        }
        if (pomer.IsTrval31082009()) {
            vse[4] = false;
        } else {
            jed[4] = true;
            // Condition 4 excludes a relation only in the extraordinary list; the ordinary one
            // neither excludes by it nor reports it.
            selhal = selhal || m_mimoradna;
        }
        if (selhal)
            continue;
        // Say one relation gets here and meets only condition 5, while another is dropped for
        // condition 3 alone. Then vse[5], jed[5] and jed[3] hold, giving 0x40 in sumar_poznvse and
        // 0x50 in sumar_poznjed.
        ++prosle;
        const bool testy[10] = {false,
                                false,
                                false,
                                false,
                                false,
                                mesic.IsPomerNeuplatnitSlevu(pomer),
                                mesic.IsPomerUplatnitSlevu(pomer),
                                mesic.IsPomerBezNarokuDelka(pomer),
                                mesic.IsPomerBezNarokuVypoved(pomer),
                                pomer.IsVypovedPodana(m_obdobi)};
        for (int i = 5; i <= 9; ++i) {
            if (testy[i])
                jed[i] = true;
            else
                vse[i] = false;
        }
    }
    // If no relation reached conditions 5 to 9, their vse entries are still true from the start
    // and would report conditions nobody was tested for.
    if (prosle == 0)
        for (int i = 5; i <= 9; ++i)
            vse[i] = false;
    // SectiPolozky may already have set this bit, so it is kept while the rest of the word is
    // rebuilt. This is why the items must be added up before the conditions are set.
    const qint32 bit25 = m_radek.sumar_poznvse & kSlevaBit25;
    m_radek.sumar_poznvse = bit25;
    m_radek.sumar_poznjed = 0;
    for (int i = 1; i <= 9; ++i) {
        if (i == 4 && !m_mimoradna)
            continue;
        if (vse[i])
            m_radek.sumar_poznvse |= kSlevaBity[i];
        if (jed[i])
            m_radek.sumar_poznjed |= kSlevaBity[i];
    }
}

bool CBoZdrojSlevaSP::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                   qint32 cast1, qint32 cast2)
{
    // The extraordinary discount of a month of January to July 2009 is worked out when July
    // closes and sits in August as corrections of those months: its list reads the month
    // together with what the later months changed in it, whatever month the run asks for.
    const qint32 vyberMesice = m_mimoradna ? 0 : argument;
    if (!CBoZdroj::ProcessMonth(kontext, vyberMesice, zalohy, cast1, cast2))
        return false;
    // Every month starts the row again: the row is that of the last month of the employee.
    m_radek.Clear();
    if (!m_stroj || !m_stroj->IsOtevren())
        return true;
    m_obdobi = GetObdobiBehu();
    const CAoPracovnik& pracovnik = m_stroj->m_pracovnik;
    m_radek.uplne_jmeno = FormatJmenoTituly4(pracovnik.prijmeni, pracovnik.jmeno,
                                             pracovnik.titul_pred, pracovnik.titul_za);
    m_radek.rodne_cislo = pracovnik.rodne_cislo;
    CBoPracMes* mesic = m_stroj->GetPracMes(vyberMesice != 0);
    // The row then carries the name, birth number and condition bits, but no amounts.
    if (!mesic) {
        podminkyPomeru(*m_stroj->GetPracMes());
        return true;
    }
    bool narok = false;
    bool narokSrpen = false;
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        if (!mesic->FindPomer(pomer.cislo_pp))
            continue;
        const bool sleva = mesic->IsNarokSleva(pomer, m_obdobi);
        narok = narok || sleva;
        // Both tests must hold for the same relation; two relations meeting one each do not give
        // the extraordinary entitlement.
        narokSrpen = narokSrpen || (sleva && pomer.IsTrval31082009());
    }
    m_radek.pocet_bezslev = (narok && (!m_mimoradna || narokSrpen)) ? 0 : 1;
    const bool nalezena = SectiPolozky(mesic->m_dane, m_obdobi, m_mimoradna, m_radek);
    if (!nalezena && isObdobiSlev()) {
        // Without a discount item the list shows the month's assessment base.
        qint64 zaklad = 0;
        // Summed in 64 bits over the relations present in this month, and narrowed only once at
        // the end.
        for (const CAoPracPomerS& pomer : m_stroj->m_pomery)
            if (mesic->FindPomer(pomer.cislo_pp))
                zaklad += mesic->GetVymZakladSoc(pomer, true);
        m_radek.sumar_vymzakl = CheckedInt32(zaklad);
    }
    podminkyPomeru(*mesic);
    return true;
}

void CBoZdrojSlevaSP::Finish()
{
    CBoZdroj::Finish();
    if (!m_stroj || !m_stroj->IsOtevren()) {
        m_radek.Clear();
        return;
    }
    const qint32 stav = m_stroj->GetStavPomeruObdobi(m_obdobi);
    // States 0 to 3 are always listed; states -3 to -1 only when the row holds a nonzero
    // correction, and any other state drops the row.
    const bool zapsat =
        (stav >= 0 && stav <= 3) || (stav >= -3 && stav <= -1 && m_radek.oprav_slevasp != 0);
    if (zapsat) {
        // Stays 0 when the employee has no month to read the office from.
        qint32 sprava = 0;
        if (const CBoPracMes* mesic = m_stroj->GetPracMes())
            mesic->GetZarazeniUcet(sprava);
        const qint32 id = m_stroj->GetPracovnikId();
        m_radky.push_back({sprava, id, m_stroj->m_pracovnik.FormatPracovnikRadek(id), m_radek});
    }
    // The row must be queued before this; clearing it keeps one employee's amounts from reaching
    // the next.
    m_radek.Clear();
}

void CBoZdrojSlevaSP::FlushData()
{
    CBoZdroj::FlushData();
    if (m_sestavy)
        m_uloziste->WriteSlevaSP(GetKodData(), m_radky);
}

void RegisterZdrojeSlevSP(CBoZdrojeTovarna& tovarna)
{
    // The data code chooses the class, and the class fixes the flag for the ordinary or
    // extraordinary list.
    tovarna.Register(CBoZdrojSlevaSP::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojSlevaSP>(vstup.sestavy, vstup.param);
    });
    tovarna.Register(CBoZdrojMSlevaSP::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojMSlevaSP>(vstup.sestavy, vstup.param);
    });
}
