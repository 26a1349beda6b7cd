/*
 * Collects rows for each processed employee month in memory and hands them to the store in one
 * write when the run ends. ProcessMonth sets the period and the two month selectors, then
 * processPomery decides for each relation whether it gets a row, and writePomer builds that row.
 * Both kinds of row, employee and relation, go through pridatRadek, which adds the employee's
 * identity. The private methods read m_stroj, m_obdobi, m_hodnoty and m_ucast, so they work only
 * after ProcessMonth has set these. The benefit codes in m_kodE and m_kodF outlive the month, so
 * the order of processing decides which code gets which column.
 */
#include "reports/CBoZdrojSocPoj.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Money.h"
#include "common/VypocetCisla.h"
#include "payroll/absence/CBoNeprFiltr.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "platform/COleDateTimeInline.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/variables/HodnotaSlozkyPomeru.h"
#include "reports/variables/NepritomnostiPomeru.h"
#include "reports/variables/SlozkaValue.h"

#include <map>

namespace {

constexpr int kSocSazba = 0;
constexpr int kSocHodnota = 1;
constexpr int kSocPocjed = 2;

bool socPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The date must have passed socPlatne first, as month and year are narrowed without a check.
CAoObdobi socObdobiData(const COleDateTime& datum)
{
    return CAoObdobi(static_cast<quint8>(datum.GetMonth()), static_cast<quint16>(datum.GetYear()));
}

// The last item of the code in the list; null for none.
const CBoMzdaS* socPosledni(const std::list<CBoMzdaS>& seznam, quint16 kod)
{
    // The scan runs to the end on purpose, so of several items with the same code the later one
    // wins. The pointer leads into the caller's list and lasts only as long as that item does.
    const CBoMzdaS* posledni = nullptr;
    for (const CBoMzdaS& p : seznam)
        if (p.kod == kod)
            posledni = &p;
    return posledni;
}

// A day count whose sign bit is set is written as 0.
qint16 socDny(qint32 dny)
{
    // The sign is tested after the cut to 16 bits: 40000 turns into -25536 and is written as 0,
    // just as -1 is.
    const qint16 v = static_cast<qint16>(dny);
    return v < 0 ? qint16(0) : v;
}

} // namespace

CBoZdrojSocPoj::CBoZdrojSocPoj(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    // Without a report service there is no store: rows are still gathered for GetRadky, but
    // FlushData writes none.
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenSocial(GetKodData());
    }
}

void CBoZdrojSocPoj::UpdateKodyDavek(const std::list<CBoMzdaS>& mzdy, quint16& e, quint16& f)
{
    for (const CBoMzdaS& p : mzdy) {
        if (p.kod / 100 != 28 || p.kod == 2800 || p.kod == 2801)
            continue;
        // Testing for a held code before looking for a free place keeps a repeated code from
        // taking both. With both places empty, the items 2805, 2805, 2810, 2820 give e = 2805 and
        // f = 2810, and 2820 ends the loop.
        if (p.kod == e || p.kod == f)
            continue;
        if (e == 0)
            e = p.kod;
        else if (f == 0)
            f = p.kod;
        else
            return;
    }
}

bool CBoZdrojSocPoj::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                  qint32 cast1, qint32 cast2)
{
    // Both selectors are used only as zero or non-zero, to choose the employee month. They get the
    // same value here, but amounts are read through m_hodnoty and participation through m_ucast,
    // so new code should keep to that split.
    m_hodnoty = argument;
    m_ucast = argument;
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return true;
    m_obdobi = GetObdobiBehu();
    if (m_obdobi.rok > 2008)
        return false;
    if (m_obdobi.rok == 2008)
        addPracovnikRadek08();
    processPomery(m_obdobi.rok == 2008);
    return true;
}

qint32 CBoZdrojSocPoj::hodnotaPomeru(int index, quint16 kod, bool vsechnyOdkud,
                                     CBoMzdyStroj::PomerPos pos) const
{
    CAoVyberSlozky vyber;
    // Benefit codes are asked for with vsechnyOdkud true, the codes 3016 and 6006 with false.
    vyber.rezim = vsechnyOdkud ? 2 : 0;
    vyber.druh = 0;
    vyber.mesicFlag = m_hodnoty != 0;
    return GetSlozkaValuePomer(m_obdobi, index, kod, *m_stroj, pos, vyber);
}

qint32 CBoZdrojSocPoj::prijemPomeru(const CBoPomerMes* mes) const
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!mes || !kontext)
        return 0;
    const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
    // A foster parent's relation counts only the foster care reward.
    const CAoPracPomerS* pomer = mes->GetPomer();
    const bool pestoun = pomer && pomer->GetPlatovyZakon() == 7;
    // Summed in 64 bits and narrowed once at the end. With counted items 1120 of 8000 and another
    // of 5000, pay law 7 gives 8000 and any other law 13000; under law 7 the absence items are
    // left out too.
    qint64 suma = 0;
    for (const CBoMzdaS& p : mes->m_mzdy)
        if (slozky.IsDanZapocet08(p.kod) && (!pestoun || p.kod == 1120))
            suma += p.hodnota;
    if (!pestoun)
        for (const CBoNeprS& n : mes->m_neprit)
            if (slozky.IsDanZapocet08(n.kod))
                suma += n.hodnota;
    return CheckedInt32(suma);
}

void CBoZdrojSocPoj::processPomery(bool rok2008)
{
    CBoMzdyStroj& stroj = *m_stroj;
    CBoPracMes* hodnoty = stroj.GetPracMes(m_hodnoty != 0);
    // Filled once for the whole employee month and keyed by relation number. A relation with no
    // entry keeps the zeros of Pojistne.
    std::map<quint16, CBoPracMes::RadekSoc> rozpis;
    if (rok2008)
        hodnoty->SplitPojisteniSoc(rozpis);
    const CBoMesicKontext* kontext = FindKontext();
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        // This test comes first, so a relation in state -2 gets no row even if its month holds
        // amounts.
        if (pos->GetStavObdobi(m_obdobi) == -2)
            continue;
        const CBoPomerMes* mes = hodnoty->FindPomer(pos->cislo_pp);
        Pojistne p;
        qint32 zaklad08 = 0;
        if (rok2008) {
            if (const auto it = rozpis.find(pos->cislo_pp); it != rozpis.end()) {
                zaklad08 = it->second[0];
                p.zaklad = it->second[0];
                p.pojistne = it->second[3];
                p.sazba = it->second[5];
                p.org = it->second[6];
            }
        } else {
            // The income counted while the month takes part.
            p.zaklad = mes && mes->IsPojSoc() ? prijemPomeru(mes) : 0;
            p.pojistne = hodnotaPomeru(kSocHodnota, 3016, false, pos);
            if (mes) {
                if (const CBoMzdaS* polozka = socPosledni(mes->m_vysledky, 3016)) {
                    p.sazba = polozka->sazba;
                    p.org = polozka->pocdal;
                }
            }
        }
        if (mes && kontext)
            p.davky = SumaDavekMetod(*mes, kontext->GetSlozkyStav());
        p.prijem = prijemPomeru(mes);
        // The income counted when the month takes part comes in I1 and again in I2.
        const bool hodnotyMesice = p.zaklad != 0 || p.pojistne != 0 || p.sazba != 0 || p.org != 0 ||
                                   p.davky != 0 || p.prijem != 0;
        // The amounts are compared with zero, not tested for being positive, so a negative one
        // also brings a row. A relation outside the insurance with nothing but benefits of 500 is
        // therefore still written.
        if (stroj.IsPomerSocPoj(pos, m_ucast != 0) || hodnotyMesice)
            writePomer(pos, p, rok2008, zaklad08);
    }
}

qint32 CBoZdrojSocPoj::dnyNepritomnosti(const CAoPracPomerS& pomer, const CBoPomerMes& mes) const
{
    // The start date is nempzac when valid, else praczac. If neither start nor end is valid, the
    // month is not cut on that side.
    const COleDateTime& zacatek = socPlatne(pomer.nempzac) ? pomer.nempzac : pomer.praczac;
    const COleDateTime& konec = pomer.prackon;
    CBoNeprFiltr dnu;
    dnu.rezim = 3;
    dnu.maska = 0x01 | 0x02;
    CBoNeprFiltr vyloucene;
    vyloucene.rezim = 3;
    vyloucene.maska = 0x20;
    CBoNeprFiltr zadne;
    zadne.rezim = 3;
    zadne.maska = 0;
    CBoPomerMes::DnyMinut d{};
    CBoPomerMes::DnyMinut a{};
    CBoPomerMes::DnyMinut x{};
    CBoPomerMes::DnyMinut h{};
    mes.GetNepritDnyDnu(m_obdobi, dnu, d);
    mes.GetNepritMinutyDnu(m_obdobi, dnu, a);
    mes.GetNepritMinutyDnu(m_obdobi, vyloucene, x);
    // The planned time of each day: the calendar's with no absence taken off.
    mes.GetOdpracMinutyDnu(m_obdobi, zadne, h);
    const bool maZacatek = socPlatne(zacatek);
    const bool maKonec = socPlatne(konec);
    const CAoObdobi obdobiZacatku = maZacatek ? socObdobiData(zacatek) : CAoObdobi();
    const CAoObdobi obdobiKonce = maKonec ? socObdobiData(konec) : CAoObdobi();
    qint32 n = 0;
    // i counts from 0, so the day of the month is i + 1. Days outside the relation are skipped
    // here and, where they count, added after the loop.
    for (int i = 0; i < 31; ++i) {
        if (maZacatek && (m_obdobi.IsBefore(obdobiZacatku) ||
                          (m_obdobi.IsEqual(obdobiZacatku) && i + 1 < zacatek.GetDay())))
            continue;
        if (maKonec && (m_obdobi.IsAfter(obdobiKonce) ||
                        (m_obdobi.IsEqual(obdobiKonce) && i + 1 > konec.GetDay())))
            continue;
        const auto j = static_cast<std::size_t>(i);
        // A day with no planned time counts as soon as it has an absence. A planned day counts
        // when the absence covers all of it, or covers part of it and the day also has time under
        // mask 0x20: with 480 planned, an absence of 480 counts, one of 240 only with such time.
        if (h[j] == 0) {
            if (d[j] != 0)
                ++n;
        } else if (a[j] != 0 && (a[j] >= h[j] || x[j] != 0)) {
            ++n;
        }
    }
    // Days before a start within the month count only before 2004: a start on the 10th adds 9.
    // Days after an end within the month count in every year: an end on the 20th of a 30-day month
    // adds 10.
    if (maZacatek && m_obdobi.IsEqual(obdobiZacatku) && m_obdobi.rok < 2004)
        n += zacatek.GetDay() - 1;
    if (maKonec && m_obdobi.IsEqual(obdobiKonce))
        n += GetPocetDnu(m_obdobi.mesic, m_obdobi.rok) - konec.GetDay();
    return n;
}

qint32 CBoZdrojSocPoj::odpracovano(CBoMzdyStroj::PomerPos pos) const
{
    CBoMzdyStroj& stroj = *m_stroj;
    qint32 w = 0;
    if (const CBoPomerMes* mes = stroj.GetPracMes(false)->FindPomer(pos->cislo_pp))
        mes->GetOdpracovano(&w, nullptr, nullptr, nullptr, nullptr, nullptr);
    const CBoMesicKontext* kontext = FindKontext();
    const CBoPomerMes* ucast = stroj.GetPracMes(m_ucast != 0)->FindPomer(pos->cislo_pp);
    if (!kontext || !ucast)
        return w;
    const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
    bool hodinove = false;
    qint32 hodiny = 0;
    for (const CBoMzdaS& p : ucast->m_mzdy) {
        if (p.kod < 1800 || p.kod > 1899 || slozky.GetVypocet(p.kod) != Vypocet::KCS_HOD)
            continue;
        // Set before the item is tested for counting, so one hourly item in 1800 to 1899 is enough
        // to replace w, even by 0 when none of its time counts.
        hodinove = true;
        if (slozky.IsDanZapocet08(p.kod))
            hodiny += p.pocjed;
    }
    return hodinove ? hodiny : w;
}

void CBoZdrojSocPoj::writePomer(CBoMzdyStroj::PomerPos pos, const Pojistne& p, bool rok2008,
                                qint32 zaklad08)
{
    CBoMzdyStroj& stroj = *m_stroj;
    CBoPracMes* ucastMes = stroj.GetPracMes(m_ucast != 0);
    CBoPracMes* hodnoty = stroj.GetPracMes(m_hodnoty != 0);
    // A relation with benefits is treated as taking part even if its insurance participation alone
    // would not say so.
    bool u = ucastMes->IsPomerUcastSoc(*pos) || stroj.IsPomerDavky(pos, m_ucast != 0);
    qint32 r = 0;
    qint32 pojistne = 0;
    qint32 org = 0;
    // In 2008 the premiums stay 0 here, because the employee's row carries them.
    if (rok2008) {
        r = zaklad08;
    } else {
        // A participating relation takes its base from item 6006, any other its income from item
        // 3016. If the latter is 0, the month's counted income replaces it below.
        r = u ? hodnotaPomeru(kSocSazba, 6006, false, pos)
              : hodnotaPomeru(kSocPocjed, 3016, false, pos);
        pojistne = hodnotaPomeru(kSocHodnota, 3016, false, pos);
        org = p.org;
    }
    // The income of a relation that does not take part.
    const CBoPomerMes* mes = hodnoty->FindPomer(pos->cislo_pp);
    qint32 z = 0;
    if (!u) {
        z = r;
        if (r == 0 && mes)
            z = p.prijem;
    }
    // Excluded days.
    qint32 v0 = 0;
    qint32 v2 = 0;
    // Excluded days come from this month whatever the selectors say.
    const CBoPracMes* prvni = stroj.GetPracMes(true);
    if (const CBoPomerMes* m = prvni->FindPomer(pos->cislo_pp)) {
        v0 = m->GetDnyVylouceneFiltr(m_obdobi, prvni, 0, 0);
        v2 = m->GetDnyVylouceneFiltr(m_obdobi, prvni, 0, 2);
    }
    const int dnuMesice = GetPocetDnu(m_obdobi.mesic, m_obdobi.rok);
    // When exclusion fills the whole month and there is still a base, v0 is taken off: v0 = 30 and
    // v2 = 30 in a 30-day month leave 0.
    if (u && r > 0 && v0 >= dnuMesice)
        v2 -= v0;
    const CBoPomerMes* ucastPomer = ucastMes->FindPomer(pos->cislo_pp);
    qint32 n = ucastPomer ? dnyNepritomnosti(*pos, *ucastPomer) : 0;
    // For a relation that ended before this month the absence equals the excluded days, so this
    // must follow the correction of v2 above.
    if (socPlatne(pos->prackon) && m_obdobi.IsAfter(socObdobiData(pos->prackon)))
        n = v2;
    // An agreement without a regular income, base, hours or benefit takes no part.
    if (pos->IsDohodaNepravidelna() && !pos->IsDohodaProvedeni(m_obdobi)) {
        if (r == 0 && odpracovano(pos) == 0 && !stroj.IsPomerDavky(pos, m_ucast != 0)) {
            // With u cleared, the row takes its income from z, which is still 0 if the relation
            // had counted as taking part until here.
            u = false;
            v2 = 0;
            n = pos->IsNepravidelnaVypomocObd(m_obdobi) ? 0 : dnuMesice;
        }
    }
    CAoSocialRadek radek;
    radek.cislo_pp = static_cast<qint16>(pos->cislo_pp);
    radek.ucast_poj = u;
    radek.zap_prijem = u ? r : z;
    radek.absence = static_cast<qint16>(n);
    radek.vyl_doby = static_cast<qint16>(v2);
    radek.pojistne_zam = pojistne;
    radek.pojist_org = org;
    // The benefits of the relation month.
    radek.nemoc_kc = hodnotaPomeru(kSocHodnota, 2801, true, pos);
    radek.osetrovani_kc = hodnotaPomeru(kSocHodnota, 2406, true, pos);
    radek.vyrovnani_kc = hodnotaPomeru(kSocHodnota, 2800, true, pos);
    radek.vyrovnani_n = radek.vyrovnani_kc > 0 ? 1 : 0;
    if (ucastPomer) {
        // Halving drops the remainder, so a sum of 7 gives 3.
        radek.nemoc_dny = socDny(SumaDnuNepritomnosti(ucastPomer->m_neprit, 2400, 2405) / 2);
        radek.osetrovani_dny = socDny(static_cast<qint32>(
            static_cast<quint16>(SumaDnuNepritomnosti(ucastPomer->m_neprit, 2406, 2406)) / 2));
        radek.materstvi_n = IsMaterskaZacatek(0, 0, stroj, pos, m_ucast != 0) ? 1 : 0;
    }
    if (mes) {
        // Adds to the amount of item 2801 set above, so it must come after that assignment.
        radek.nemoc_kc += SumaCastekNepritomnosti(mes->m_neprit, 2400, 2405, false);
        radek.materstvi_kc = GetCastkaMaterske(2, 0, stroj, pos, m_hodnoty != 0);
        // Must run before the codes are read below, so that a code first met in this month already
        // gets its amount in this row. Rows added earlier keep the codes known at their time.
        UpdateKodyDavek(mes->m_mzdy, m_kodE, m_kodF);
    }
    radek.davka_e_kod = static_cast<qint16>(m_kodE);
    radek.davka_f_kod = static_cast<qint16>(m_kodF);
    radek.davka_e_kc = m_kodE != 0 ? hodnotaPomeru(kSocHodnota, m_kodE, true, pos) : 0;
    radek.davka_f_kc = m_kodF != 0 ? hodnotaPomeru(kSocHodnota, m_kodF, true, pos) : 0;
    radek.ppom_stav = pos->GetStavNemPojObdobi(m_obdobi);
    radek.druh_cinnosti = pos->GetDruhKod(m_obdobi);
    radek.koef_poj = static_cast<quint8>(GetKoefPojisteni(stroj, m_obdobi, pos, m_hodnoty != 0));
    pridatRadek(radek);
}

void CBoZdrojSocPoj::addPracovnikRadek08()
{
    CBoMzdyStroj& stroj = *m_stroj;
    CBoPracMes* hodnoty = stroj.GetPracMes(m_hodnoty != 0);
    CAoSocialRadek radek;
    // Relation number 0 marks the employee's own row.
    radek.cislo_pp = 0;
    if (const CBoMzdaS* org = hodnoty->FindPolozka6006())
        radek.zap_prijem = org->sazba;
    CAoVyberSlozky vyber;
    vyber.rezim = 0;
    vyber.mesicFlag = m_hodnoty != 0;
    radek.pojistne_zam = GetSlozkaValue(m_obdobi, kSocHodnota, true, false, 3016, stroj, vyber);
    if (const CBoMzdaS* p = socPosledni(hodnoty->m_dane, 3016))
        radek.pojist_org = p->pocdal;
    // This month's base plus those of January up to the previous month, added in 64 bits.
    const qint64 rocni = CheckedInt32(hodnoty->GetVymZakladSoc(true)) +
                         qint64(stroj.SumMesRadkyPomeru(1, m_obdobi.rok, 1, m_obdobi.mesic - 1));
    const qint32 maximum = GetMaxVymerovaciZaklad(m_obdobi.rok);
    // In this row the field holds a flag for exceeding the yearly maximum, not a kind of activity
    // as in the relation rows. A sum equal to the maximum gives 0, and so does a year whose
    // maximum is 0.
    radek.druh_cinnosti = maximum > 0 && rocni > maximum ? 1 : 0;
    radek.ppom_stav = static_cast<qint16>(stroj.GetStavNemPojObdobi(m_obdobi));
    radek.ucast_poj =
        stroj.GetPracMes(m_ucast != 0)->IsAnyUcastSoc() || stroj.IsDavky(m_ucast != 0);
    pridatRadek(radek);
}

void CBoZdrojSocPoj::pridatRadek(CAoSocialRadek& r)
{
    CBoMzdyStroj& stroj = *m_stroj;
    CBoPracMes* hodnoty = stroj.GetPracMes(m_hodnoty != 0);
    r.pracovnik_id = stroj.GetPracovnikId();
    hodnoty->GetZarazeniUcet(r.socsprava_id);
    QString cislo;
    // The insurance number is read from this month whatever m_hodnoty says; a blank one gives way
    // to the employee's own number.
    stroj.GetPracMes(false)->GetCisloPojistenceSoc(cislo);
    cislo = cislo.trimmed();
    r.rodne_cislo = cislo.isEmpty() ? stroj.m_pracovnik.GetRodneCisloText() : cislo;
    r.uplne_jmeno = FormatJmenoPracovnika(stroj.m_pracovnik);
    m_radky.push_back(r);
}

void CBoZdrojSocPoj::FlushData()
{
    CBoZdroj::FlushData();
    // An empty list is handed over too, and the rows are not cleared here.
    if (m_uloziste)
        m_uloziste->WriteSocial(GetKodData(), m_radky);
}
