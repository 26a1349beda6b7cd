/*
 * Gathers the health-insurance rows of a run in memory and hands them to the store in one write.
 * ProcessMonth notes the month selectors and the period in members that the private builders read,
 * so it comes before them. It then makes one row per admitted relation, or a single summed row per
 * employee for 2008. Each builder takes the item values, walks the absences, settles insurer and
 * number, and ends in pridatRadek. FlushData writes whatever has been gathered, so it belongs
 * after the last month.
 */
#include "reports/CBoZdrojZdrPoj.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CZuFormat.h"
#include "common/VypocetCisla.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/RodneCisloKlice.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CBoZdrojSocPoj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/variables/HodnotaSlozkyPomeru.h"
#include "reports/variables/SlozkaValue.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <memory>

namespace {

// Index given to the item lookups: the base of item 6008 is read with kSazba, the premiums of 3025
// and 6008 with kHodnota.
constexpr int kSazba = 0;
constexpr int kHodnota = 1;

QDate naDatum(const COleDateTime& datum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return {};
    return QDate(datum.GetYear(), datum.GetMonth(), datum.GetDay());
}

// The period of a packed date that counts for the validity tests: a month from 1 to 12 of a
// year after 1990, else none.
bool obdobiPlatnosti(qint32 packed, CAoObdobi& obdobi)
{
    const COleDateTime datum = ToDatum(packed);
    // A date refused here sets no limit: mimoPlatnost then treats that side of the validity as
    // open.
    if (datum.GetStatus() != COleDateTime::valid || datum.GetYear() <= 1990)
        return false;
    obdobi =
        CAoObdobi(static_cast<quint8>(datum.GetMonth()), static_cast<quint16>(datum.GetYear()));
    return true;
}

// Whether the validity from `od` to `do_` (packed dates) leaves the month out.
bool mimoPlatnost(qint32 od, qint32 do_, const CAoObdobi& obdobi)
{
    CAoObdobi f;
    CAoObdobi t;
    return (obdobiPlatnosti(od, f) && f.IsAfter(obdobi)) ||
           (obdobiPlatnosti(do_, t) && t.IsBefore(obdobi));
}

} // namespace

CBoZdrojZdrPoj::CBoZdrojZdrPoj(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    // Without a report service no store is made; the rows then only gather in m_radky and
    // FlushData has nowhere to write them.
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenZdrav(GetKodData());
    }
}

qint32 CBoZdrojZdrPoj::GetPlatiStat(const std::list<CBoMzdaS>& danpoj, const CAoObdobi& obdobi)
{
    qint32 s = 0;
    for (const CBoMzdaS& p : danpoj) {
        if (p.kod != 3014)
            continue;
        s = p.sazba;
        // A zero start skips the test, so this half stays whatever its end field holds. With sazba
        // 0x0102 and a validity that ended before the month, the mask leaves 0x0100; the other
        // half is tested on its own against 0x00FF.
        if (p.cislo_stred != 0 && mimoPlatnost(p.cislo_stred, p.hodnota, obdobi))
            s &= 0xFF00;
        if (p.cislo_cinnost != 0 &&
            mimoPlatnost(p.cislo_cinnost, static_cast<qint32>(p.cislo_zakazka), obdobi))
            s &= 0x00FF;
    }
    return s;
}

QString CBoZdrojZdrPoj::GetNahradniCislo(const CAoPracovnik& pracovnik)
{
    const CZuFormat formaty;
    return (IsMuzRodneCislo(pracovnik.rodne_cislo) ? QStringLiteral("M") : QStringLiteral("Z")) +
           CBoMzdyStroj::FormatDatumHodnota(formaty, 25, pracovnik.datum_narozeni);
}

bool CBoZdrojZdrPoj::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                  qint32 cast1, qint32 cast2)
{
    m_hodnoty = argument;
    m_ucast = argument;
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return true;
    m_obdobi = GetObdobiBehu();
    CBoMzdyStroj& stroj = *m_stroj;
    if (m_obdobi.rok == 2008) {
        buildPracovnikRadek08();
        return true;
    }
    const bool od2009 = m_obdobi.rok > 2008;
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        // A nonzero premium of either side admits the relation, even without participation by the
        // tests below; buildPomerRadek may still drop it.
        const qint32 zam = hodnotaPomeru(kHodnota, 3025, od2009, pos);
        const qint32 org = hodnotaPomeru(kHodnota, 6008, od2009, pos);
        bool patri = zam != 0 || org != 0;
        if (od2009) {
            const CBoPomerMes* pomerMes =
                stroj.GetPracMes(m_hodnoty != 0)->FindPomer(pos->cislo_pp);
            patri = patri || (pomerMes && IsZvlastniUcastZdr(*pomerMes));
        } else {
            patri = patri || stroj.IsPomerZdrPoj(pos, m_ucast != 0);
        }
        if (patri)
            buildPomerRadek(pos, od2009);
    }
    return true;
}

qint32 CBoZdrojZdrPoj::hodnotaPomeru(int index, quint16 kod, bool vsechnyOdkud,
                                     CBoMzdyStroj::PomerPos pomer) const
{
    CAoVyberSlozky vyber;
    // The caller picks the mode: buildPomerRadek asks for 2 for the premiums whatever the year,
    // but for the base only from 2009 on.
    vyber.rezim = vsechnyOdkud ? 2 : 0;
    vyber.mesicFlag = m_hodnoty != 0;
    return GetSlozkaValuePomer(m_obdobi, index, kod, *m_stroj, pomer, vyber);
}

qint32 CBoZdrojZdrPoj::hodnotaPracovnika(int index, quint16 kod) const
{
    CAoVyberSlozky vyber;
    vyber.rezim = 0;
    vyber.mesicFlag = m_hodnoty != 0;
    return GetSlozkaValue(m_obdobi, index, true, false, kod, *m_stroj, vyber);
}

void CBoZdrojZdrPoj::projdiNepritomnosti(CBoMzdyStroj::PomerPos pomer, std::set<quint16>& kody,
                                         int& delka, quint32& dny) const
{
    const CBoPomerMes* pomerMes = m_stroj->GetPracMes(m_ucast != 0)->FindPomer(pomer->cislo_pp);
    // A relation missing from the participation month leaves the caller's values as they were.
    if (!pomerMes)
        return;
    const CBoMesicKontext* kontext = FindKontext();
    const QDate prvni(m_obdobi.rok, m_obdobi.mesic, 1);
    const QDate posledni = prvni.addMonths(1).addDays(-1);
    for (const CBoNeprS& n : pomerMes->m_neprit) {
        const QDate od = naDatum(n.zacatek);
        if (!od.isValid() || od < prvni || posledni < od)
            continue;
        if (n.kod >= 2300 && n.kod <= 2503)
            kody.insert(n.kod);
        const quint8 vypocet = kontext ? kontext->GetSlozkyStav().GetVypocet(n.kod) : 0;
        // Military service: a month it covers whole has no health-insurance row.
        if (vypocet != Vypocet::INT_VOJ_MINNE && vypocet != Vypocet::INT_VOJPR_MINNE)
            continue;
        // Two measures are kept: delka adds up lengths, so overlapping absences count twice, while
        // dny marks days, so a shared day counts once. Callers start both at zero and may pass the
        // same kody and dny for several relations.
        delka += n.GetDnyVMesici(m_obdobi, dny);
    }
}

QString CBoZdrojZdrPoj::textDuvodu(const std::set<quint16>& kody) const
{
    const CBoMesicKontext* kontext = FindKontext();
    QStringList zkratky;
    // The set yields the codes once each in ascending order. The text is cut at 70 characters,
    // possibly inside an abbreviation; without a month context the bare numbers stand, as in
    // "2300,2410".
    for (const quint16 kod : kody)
        zkratky << (kontext ? kontext->GetSlozkyStav().GetZkratka(kod) : QString::number(kod));
    return zkratky.join(u',').left(70);
}

void CBoZdrojZdrPoj::zarazeni(qint32& pojistovna, QString& cislo)
{
    pojistovna = 0;
    cislo.clear();
    bool nahradni = false;
    m_stroj->GetPracMes(m_ucast != 0)->GetZarazeniInfo(pojistovna, cislo, nahradni);
    // Trimmed before the test so that a number made of blanks counts as missing.
    cislo = cislo.trimmed();
    if (!cislo.isEmpty())
        return;
    // No insurance number: a foreigner's substitute number, else the birth number.
    cislo = nahradni ? GetNahradniCislo(m_stroj->m_pracovnik) : m_stroj->m_pracovnik.rodne_cislo;
}

void CBoZdrojZdrPoj::buildPomerRadek(CBoMzdyStroj::PomerPos pomer, bool od2009)
{
    CBoMzdyStroj& stroj = *m_stroj;
    if (!stroj.GetPracMes(m_ucast != 0)->IsPomerUcastZdr(*pomer))
        return;
    const qint32 zaklad = hodnotaPomeru(kSazba, 6008, od2009, pomer);
    const qint32 zam = hodnotaPomeru(kHodnota, 3025, true, pomer);
    const qint32 org = hodnotaPomeru(kHodnota, 6008, true, pomer);
    std::set<quint16> kody;
    int delka = 0;
    quint32 dny = 0;
    projdiNepritomnosti(pomer, kody, delka, dny);
    // Service that fills the month drops the row: lengths adding up to 30 in April do, 29 do not.
    if (delka >= GetPocetDnu(m_obdobi.mesic, m_obdobi.rok))
        return;
    CAoZdravRadek r;
    zarazeni(r.zdravpoj_id, r.rodne_cislo);
    r.cislo_pp = static_cast<qint16>(pomer->cislo_pp);
    r.ppom_stav = pomer->GetStavZdrPojObdobi(m_obdobi);
    // The share is worked out for the insurer in the row, so zarazeni has to come first.
    const qint32 koef = GetKoefPojisteniZdr(stroj, m_obdobi, r.zdravpoj_id, pomer, m_ucast != 0, 2);
    r.koef_poj = static_cast<quint8>(koef & 0xFF);
    r.ucast_poj = zaklad >= 1 || koef >= 1;
    pridatRadek(r, zaklad, zam, org, kody);
}

void CBoZdrojZdrPoj::buildPracovnikRadek08()
{
    CBoMzdyStroj& stroj = *m_stroj;
    const bool ucast = stroj.GetPracMes(m_ucast != 0)->IsAnyUcastZdr();
    const qint32 zaklad = hodnotaPracovnika(kSazba, 6008);
    if (zaklad == 0 && !ucast)
        return;
    const qint32 zam = hodnotaPracovnika(kHodnota, 3025);
    const qint32 org = hodnotaPracovnika(kHodnota, 6008);
    if (!stroj.IsZdrPoj(m_ucast != 0) && zam == 0 && org == 0)
        return;
    CAoZdravRadek r;
    zarazeni(r.zdravpoj_id, r.rodne_cislo);
    qint32 koef = 0;
    std::set<quint16> kody;
    quint32 dny = 0;
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        // The shares of all relations are added: 100 and 200 make 300, which is stored as 255
        // below.
        koef += GetKoefPojisteniZdr(stroj, m_obdobi, r.zdravpoj_id, pos, m_ucast != 0, 2);
        int delka = 0;
        projdiNepritomnosti(pos, kody, delka, dny);
    }
    // dny collects the days of all relations, so service on days 1 to 20 in one and 11 to 30 in
    // another marks 30 days, not 40, and drops an April row. delka restarts with each relation and
    // is not tested here.
    if (std::popcount(dny) >= GetPocetDnu(m_obdobi.mesic, m_obdobi.rok))
        return;
    // Zero stands for the employee as a whole, as the row belongs to no single relation.
    r.cislo_pp = 0;
    r.ppom_stav = static_cast<qint16>(stroj.GetStavZdrPojObdobi(m_obdobi));
    // The column holds one byte: shares above 2.55 persons are kept as 255.
    r.koef_poj = static_cast<quint8>(std::min(koef, 255));
    // Participation is tested together with the base or share here; in buildPomerRadek relations
    // without it have already been left out.
    r.ucast_poj = ucast && (zaklad > 0 || koef > 0);
    pridatRadek(r, zaklad, zam, org, kody);
}

void CBoZdrojZdrPoj::pridatRadek(CAoZdravRadek& r, qint32 zaklad, qint32 zam, qint32 org,
                                 const std::set<quint16>& kody)
{
    // Expects insurer, number, relation, state and share to be filled in by the builder; the row
    // is then copied into m_radky.
    r.pracovnik_id = m_stroj->GetPracovnikId();
    r.uplne_jmeno = FormatJmenoPracovnika(m_stroj->m_pracovnik);
    r.duvod = textDuvodu(kody);
    r.zap_prijem = zaklad;
    r.plati_stat = GetPlatiStat(m_stroj->GetPracMes(m_ucast != 0)->m_dane, m_obdobi);
    r.pojist_org = org;
    r.pojistne_zam = zam;
    m_radky.push_back(r);
}

void CBoZdrojZdrPoj::FlushData()
{
    CBoZdroj::FlushData();
    if (m_uloziste)
        m_uloziste->WriteZdrav(GetKodData(), m_radky);
}

void RegisterZdrojePrehleduPoj(CBoZdrojeTovarna& tovarna)
{
    tovarna.Register(CBoZdrojSocPoj::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojSocPoj>(vstup.sestavy, vstup.param);
    });
    tovarna.Register(CBoZdrojZdrPoj::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojZdrPoj>(vstup.sestavy, vstup.param);
    });
}
