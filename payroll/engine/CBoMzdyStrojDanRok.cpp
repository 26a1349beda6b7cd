// The payroll engine's yearly tax records of the open employee: look-ups, the checks and
// changes of the tax forms, year totals.

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/MesicniPriznaky.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/rules/MesiceDitete.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Messages of the checks.
constexpr int kDanRokZuctovaniNelzeOpravit = 15080;
constexpr int kDanRokChybiZaznam = 15985;
constexpr int kDanRokDoBudoucna = 15083;
constexpr int kDanRokPozadavekZuctovat = 15084;
constexpr int kDanRokDuchodZadat = 15085;
constexpr int kDanRokDarZadat = 15086;
constexpr int kDanRokHypotekaZadat = 15087;
constexpr int kDanRokDuchodZaporny = 15088;
constexpr int kDanRokDarZaporny = 15089;
constexpr int kDanRokUcastniciHypoteky = 15090;
constexpr int kDanRokMesiceHypoteky = 15091;
constexpr int kDanRokUhrnPrijmu = 15093;
constexpr int kDanRokPojistne = 15094;
constexpr int kDanRokZaloha = 15095;
constexpr int kDanRokNazevPlatce = 15096;
constexpr int kDanRokMesiceZuctovani = 15098;
constexpr int kDanRokMinulyRokDoBrezna = 15099;
constexpr int kDanRokMinulyRokMesicZuctovani = 15101;
constexpr int kDanRokMinulyRokSoucasnost = 15102;
constexpr int kDanRokVlastniNelzeRusit = 15103;
constexpr int kDanRokZuctovaniNelzeRusit = 15104;
constexpr int kDanRokJinyPlatceNelzeRusit = 15105;
constexpr int kDanRokHypotekaMinula = 15106;
constexpr int kDanRokHypotekaPouzita = 15107;
constexpr int kDanRokDarPovodneZaporny = 15127;
constexpr int kDanRokDarPovodneZadat = 15128;
constexpr int kDanRokOdboryZaporne = 15129;
// These three are queued in m_varovani and let the check go on, while the codes above end it as
// its result.
constexpr int kDanRokVarovaniNezuctovat = 10025;
constexpr int kDanRokVarovaniPrekryv = 10073;
constexpr int kDanRokVarovaniDic = 10095;

constexpr quint16 kDanRokKodHypoteky = 7;
// The declaration item of a child.
constexpr quint16 kDanRokKodDitete = 2;

// Without a context the period is a default-constructed one, so callers need no null test of their
// own.
CAoObdobi danRokAktualni(const CBoMesicKontext* kontext)
{
    return kontext ? kontext->GetAktualniObdobi() : CAoObdobi();
}

// The selected past period of the engine's month; year 0 when none.
CAoObdobi danRokMinule(const CBoMzdyStroj& stroj)
{
    const CBoMesicKontext* kontext = stroj.FindKontext();
    return kontext ? kontext->GetMinuleObdobi() : CAoObdobi();
}

// A selected past period takes precedence over the current one; its year 0 is the sign that none
// is selected.
CAoObdobi danRokVUziti(const CBoMzdyStroj& stroj)
{
    const CAoObdobi minule = danRokMinule(stroj);
    return minule.rok != 0 ? minule : danRokAktualni(stroj.FindKontext());
}

// The year whose settlement is being worked on, derived from the period in use; 0 without a
// context.
quint16 danRokZuctovaci(const CBoMesicKontext* kontext)
{
    return kontext ? CBoCasovyStav::RokZuctovani(kontext->GetCasovyStav().GetObdobiVUziti()) : 0;
}

// Returned by the checks when they find no error. It counts the whole queue, so warnings left from
// earlier checks make it non-zero too.
int danRokPocetVarovani(const CBoMzdyStroj& stroj)
{
    return int(stroj.m_varovani.size());
}

} // namespace

// ---- look-ups ----

void CBoMzdyStroj::PrepocetDane(CBoPracMes* dany)
{
    // The changes below end with this call when prepocitat is set, because the month's tax depends
    // on the yearly records. GetPracMes has to give a month here, as the result is dereferenced.
    PrepocitatMesic(*GetPracMes(false, dany));
}

// The employer's own record is simply the year's record under a fixed payer number, so all
// look-ups by payer share one search.
CBoMzdyStroj::DanRokPos CBoMzdyStroj::FindDanRokPos(quint16 rok)
{
    return FindDanRokPlatcePos(rok, CAoDanRok::kPlatceZamestnavatel);
}

CAoDanRok* CBoMzdyStroj::GetDanRok(quint16 rok)
{
    return GetDanRokPlatce(rok, CAoDanRok::kPlatceZamestnavatel);
}

// The settlement's corrections are kept as one more payer of the year, which is why loops over the
// payers have to single this number out.
CAoDanRok* CBoMzdyStroj::GetDanRokZuctovani(quint16 rok)
{
    return GetDanRokPlatce(rok, CAoDanRok::kPlatceZuctovani);
}

// Year and payer number together identify a record; InsertDanRok keeps the pair unique.
CBoMzdyStroj::DanRokPos CBoMzdyStroj::FindDanRokPlatcePos(quint16 rok, quint8 platce)
{
    return std::find_if(m_danRoky.begin(), m_danRoky.end(), [&](const CAoDanRok& r) {
        return r.rok == rok && r.cislo_platce == platce;
    });
}

CAoDanRok* CBoMzdyStroj::GetDanRokPlatce(quint16 rok, quint8 platce)
{
    const DanRokPos pos = FindDanRokPlatcePos(rok, platce);
    return pos != m_danRoky.end() ? &*pos : nullptr;
}

// Gives the first match only. Several records of a year may share a tax number, and the two
// searches below narrow the choice by the payer's name and then by the months.
CBoMzdyStroj::DanRokPos CBoMzdyStroj::FindDanRokDicPos(quint16 rok, const QString& dic)
{
    return std::find_if(m_danRoky.begin(), m_danRoky.end(),
                        [&](const CAoDanRok& r) { return r.rok == rok && r.dic_platce == dic; });
}

CBoMzdyStroj::DanRokPos CBoMzdyStroj::FindDanRokDicPlatcePos(quint16 rok, const QString& dic,
                                                             const QString& platce)
{
    return std::find_if(m_danRoky.begin(), m_danRoky.end(), [&](const CAoDanRok& r) {
        return r.rok == rok && r.dic_platce == dic && r.platce == platce;
    });
}

CBoMzdyStroj::DanRokPos CBoMzdyStroj::FindDanRokDicPlatceObdobiPos(quint16 rok, qint32 obdobi,
                                                                   const QString& dic,
                                                                   const QString& platce)
{
    return std::find_if(m_danRoky.begin(), m_danRoky.end(), [&](const CAoDanRok& r) {
        return r.rok == rok && r.obdobi == obdobi && r.dic_platce == dic && r.platce == platce;
    });
}

// Inserts a copy at its place in the list's order, which GetDanRokSoucet needs in order to find
// the records of one year side by side.
CBoMzdyStroj::DanRokPos CBoMzdyStroj::InsertDanRok(const CAoDanRok& danRok)
{
    DanRokPos misto = m_danRoky.begin();
    while (misto != m_danRoky.end() && !misto->IsAfter(danRok))
        ++misto;
    CAoDanRok novy = danRok;
    // The record just before the insertion place is handed over for the payer number, null at the
    // start of the list, so the place has to be found first.
    novy.SetNovyPlatce(misto != m_danRoky.begin() ? &*std::prev(misto) : nullptr);
    // The key can be tested only now that the payer number is settled. If the pair already exists,
    // that record is returned unchanged and the new values are dropped.
    const DanRokPos existujici = FindDanRokPlatcePos(novy.rok, novy.cislo_platce);
    if (existujici != m_danRoky.end())
        return existujici;
    return m_danRoky.insert(misto, novy);
}

// ---- own records and the guided sequence ----

void CBoMzdyStroj::AddDanRokVlastni(quint16 rok, bool zuctovat)
{
    // An existing record is left as it is, zuctovat included, so the call can be repeated without
    // effect.
    if (FindDanRokPos(rok) == m_danRoky.end())
        InsertDanRok(CAoDanRok::CreateRok(rok, CAoDanRok::kPlatceZamestnavatel, zuctovat));
}

// Besides the current year this covers the previous one in January to March: in February 2024 both
// 2024 and 2023 get a record, in April only 2024.
void CBoMzdyStroj::EnsureDanRokVlastni(bool zuctovat)
{
    const CAoObdobi aktualni = danRokAktualni(FindKontext());
    AddDanRokVlastni(aktualni.rok, zuctovat);
    // Only state 5 moves on from here, although the called method would also move state 64.
    if (m_stav == 5)
        AdvanceKrokProhlaseni();
    if (aktualni.mesic >= 1 && aktualni.mesic <= 3)
        AddDanRokVlastni(quint16(aktualni.rok - 1), zuctovat);
}

void CBoMzdyStroj::AdvanceKrokProhlaseni()
{
    if (m_stav == 5)
        m_stav = 6;
    else if (m_stav == 64)
        m_stav = kStavPruvodceHotovo2;
}

// ---- checks of the previous year ----

namespace {

// The settlement month of the previous year's own record; a year without that record counts
// as not settled.
quint16 danRokMesicZuctovaniMinuleho(CBoMzdyStroj& stroj)
{
    const CAoDanRok* minuly = stroj.GetDanRok(quint16(danRokAktualni(stroj.FindKontext()).rok - 1));
    return minuly ? minuly->mesic_zuctovani : 0;
}

// The previous year's records may change now: in January to March, either in the month in
// which its settlement was made, or, before it is made, with no past period selected.
bool danRokMinulyZmenitelny(CBoMzdyStroj& stroj)
{
    const CAoObdobi aktualni = danRokAktualni(stroj.FindKontext());
    if (aktualni.mesic > 3)
        return false;
    const quint16 zuctovani = danRokMesicZuctovaniMinuleho(stroj);
    const CAoObdobi vUziti = danRokVUziti(stroj);
    // A settlement made in March 2024 leaves the records of 2023 open only while March 2024 is the
    // period in use. Selecting February 2024 or a month of 2023 closes them.
    if (zuctovani != 0)
        return vUziti.rok == aktualni.rok && GetObdobiKod(vUziti) == zuctovani;
    return danRokMinule(stroj).rok == 0;
}

} // namespace

// Judges the year first, then the completeness of the data, then overlaps of months. Errors return
// at once; with povinne false, fields that were not given are skipped.
int CBoMzdyStroj::CheckPrijemPlatce(const CAoDanRok* existujici, bool povinne, quint16 rok,
                                    const CBoPrijemPlatce& udaje)
{
    // An edited record keeps its year, whatever year the caller passes.
    if (existujici)
        rok = existujici->rok;
    const CAoObdobi aktualni = danRokAktualni(FindKontext());
    if (rok > aktualni.rok)
        return kDanRokDoBudoucna;
    // With 2024 as the current year, 2022 is refused here, 2023 goes through the block below and
    // 2024 skips it.
    if (rok + 1 < aktualni.rok)
        return kDanRokMinulyRokDoBrezna;
    if (rok + 1 == aktualni.rok) {
        if (aktualni.mesic > 3)
            return kDanRokMinulyRokDoBrezna;
        // The same rule as in danRokMinulyZmenitelny, taken apart so that each reason for refusing
        // gets its own message.
        const quint16 zuctovani = danRokMesicZuctovaniMinuleho(*this);
        const CAoObdobi vUziti = danRokVUziti(*this);
        if (zuctovani == 0 && danRokMinule(*this).rok != 0)
            return kDanRokMinulyRokSoucasnost;
        if (zuctovani != 0 && (vUziti.rok != aktualni.rok || GetObdobiKod(vUziti) != zuctovani))
            return kDanRokMinulyRokMesicZuctovani;
    }
    if ((udaje.platce && udaje.platce->isEmpty()) || (!udaje.platce && povinne))
        return kDanRokNazevPlatce;
    if (udaje.dic_platce && udaje.dic_platce->isEmpty())
        m_varovani.push_back(kDanRokVarovaniDic);
    // What counts is that a value was given, so an entered zero is enough. Each group needs just
    // one of its amounts, because a payer may have withheld tax in only one of the ways.
    if (povinne) {
        const auto& c = udaje.castky;
        if (!c[CBoPrijemPlatce::NezPrijem] && !c[CBoPrijemPlatce::ZalPrijem] &&
            !c[CBoPrijemPlatce::SrazPrijem])
            return kDanRokUhrnPrijmu;
        if (!c[CBoPrijemPlatce::ZalPojistne] && !c[CBoPrijemPlatce::SrazPojistne])
            return kDanRokPojistne;
        if (!c[CBoPrijemPlatce::Zaloha] && !c[CBoPrijemPlatce::Srazka])
            return kDanRokZaloha;
        if (!udaje.obdobi)
            return kDanRokMesiceZuctovani;
    }
    if (udaje.obdobi) {
        const quint16 rokPorovnani = existujici ? existujici->rok : danRokZuctovaci(FindKontext());
        qint32 mesice = *udaje.obdobi;
        for (const CAoDanRok& r : m_danRoky) {
            // The edited record would overlap with itself, and the settlement's record is not a
            // payer with months of its own to compare.
            if (r.rok != rokPorovnani || &r == existujici ||
                r.cislo_platce == CAoDanRok::kPlatceZuctovani)
                continue;
            if (HasCommonMonth(mesice, r.obdobi)) {
                m_varovani.push_back(kDanRokVarovaniPrekryv);
                break;
            }
            // The months are gathered along the way, so two records that overlap each other are
            // noticed as well. With January to March entered, April to June on one record and June
            // to August on the next, the warning comes at the second record because of June.
            mesice = MergeMesicniPriznaky(mesice, r.obdobi);
        }
    }
    return danRokPocetVarovani(*this);
}

namespace {

// Takes each amount from the form when given, else from the original record, or from a default
// record when a new one is being made.
CAoDanRok::Vypocet danRokCastky(const CBoPrijemPlatce& udaje, const CAoDanRok* puvodni)
{
    const CAoDanRok prazdny;
    const CAoDanRok& zaklad = puvodni ? *puvodni : prazdny;
    // The loop below pairs the values by position, so this order has to follow the amount indexes
    // of CBoPrijemPlatce.
    const qint32 stare[CBoPrijemPlatce::PocetCastek] = {
        zaklad.nez_prijem, zaklad.nez_pojistne, zaklad.zal_prijem,    zaklad.zal_pojistne,
        zaklad.zaloha,     zaklad.sraz_prijem,  zaklad.sraz_pojistne, zaklad.srazka,
        zaklad.popl_sleva, zaklad.popl_bonus,   zaklad.deti_sleva,    zaklad.deti_bonus};
    CAoDanRok::Vypocet castky{};
    for (int i = 0; i < CBoPrijemPlatce::PocetCastek; ++i)
        castky[i] = udaje.castky[i].value_or(stare[i]);
    // The form data has no fields for these two, so they are carried over from the record and an
    // edit does not lose them.
    castky[12] = zaklad.penzppr;
    castky[13] = zaklad.kzivppr;
    return castky;
}

} // namespace

int CBoMzdyStroj::AddPrijemPlatce(quint8& cisloPlatce, quint16 rok, const CBoPrijemPlatce& udaje,
                                  bool kontrola, bool prepocitat)
{
    return AddPrijemPlatceUplny(cisloPlatce, rok, udaje, 0, 0, kontrola, prepocitat);
}

int CBoMzdyStroj::AddPrijemPlatceUplny(quint8& cisloPlatce, quint16 rok,
                                       const CBoPrijemPlatce& udaje, qint32 penzppr, qint32 kzivppr,
                                       bool kontrola, bool prepocitat)
{
    if (kontrola) {
        const int vysledek = CheckPrijemPlatce(nullptr, true, rok, udaje);
        if (vysledek != 0)
            return vysledek;
    }
    CAoDanRok::Vypocet castky = danRokCastky(udaje, nullptr);
    // A new record has no original to carry these two from, so the caller's values replace the
    // defaults.
    castky[12] = penzppr;
    castky[13] = kzivppr;
    // The record goes in with payer number 0 and gets its real one during the insert, which is why
    // the number is read back from the stored entry.
    const DanRokPos pos = InsertDanRok(CAoDanRok::CreateRokPrijmy(
        rok, 0, false, udaje.platce.value_or(QString()), udaje.dic_platce.value_or(QString()),
        udaje.obdobi.value_or(0), castky));
    cisloPlatce = pos->cislo_platce;
    if (prepocitat)
        PrepocetDane();
    return 0;
}

// The check demands the complete data, whereas without it a partial form is accepted and the
// fields not given keep their values. An end() position changes nothing and gives 0.
int CBoMzdyStroj::SetPrijemPlatce(DanRokPos pos, const CBoPrijemPlatce& udaje, bool kontrola,
                                  bool prepocitat)
{
    if (pos == m_danRoky.end())
        return 0;
    if (kontrola) {
        const int vysledek = CheckPrijemPlatce(&*pos, true, pos->rok, udaje);
        if (vysledek != 0)
            return vysledek;
    }
    pos->SetPrijmy(udaje.platce.value_or(pos->platce), udaje.dic_platce.value_or(pos->dic_platce),
                   udaje.obdobi.value_or(pos->obdobi), danRokCastky(udaje, &*pos));
    if (prepocitat)
        PrepocetDane();
    return 0;
}

// The own record is never removable. The settlement's record may go only for the previous year
// while that year can still change. Other payers may go freely for the current year, under the
// same condition for the previous one, and not at all for older years. In May 2024 a payer of 2024
// can be removed, one of 2023 cannot.
int CBoMzdyStroj::CheckRemoveDanRok(DanRokPos pos)
{
    if (pos == m_danRoky.end())
        return 0;
    const CAoObdobi aktualni = danRokAktualni(FindKontext());
    if (pos->cislo_platce == CAoDanRok::kPlatceZamestnavatel)
        return kDanRokVlastniNelzeRusit;
    const bool minulyRok = pos->rok + 1 == aktualni.rok;
    if (pos->cislo_platce == CAoDanRok::kPlatceZuctovani)
        return minulyRok && danRokMinulyZmenitelny(*this) ? 0 : kDanRokZuctovaniNelzeRusit;
    if (pos->rok >= aktualni.rok)
        return 0;
    return minulyRok && danRokMinulyZmenitelny(*this) ? 0 : kDanRokJinyPlatceNelzeRusit;
}

// Without kontrola any record is erased, the own one included. The position passed in must not be
// used after the removal.
int CBoMzdyStroj::RemoveDanRok(DanRokPos pos, bool prepocitat, bool kontrola)
{
    if (pos == m_danRoky.end())
        return 0;
    if (kontrola) {
        const int vysledek = CheckRemoveDanRok(pos);
        if (vysledek != 0)
            return vysledek;
    }
    m_danRoky.erase(pos);
    if (prepocitat)
        PrepocetDane();
    return 0;
}

// ---- settlement data ----

int CBoMzdyStroj::CheckZuctovani(bool povinne, const CBoZuctovaniUdaje& udaje)
{
    const CAoDanRok* vlastni = GetDanRok(danRokZuctovaci(FindKontext()));
    const quint16 zuctovani = vlastni ? vlastni->mesic_zuctovani : 0;
    // Once the year is settled, its data can be changed only while the month of the settlement is
    // in use; 0 means not settled yet.
    if (zuctovani != 0 && zuctovani != GetObdobiKod(danRokVUziti(*this)))
        return kDanRokZuctovaniNelzeOpravit;
    // Withdrawing the request after the settlement was made is allowed, but the user is warned.
    if (zuctovani != 0 && udaje.zal_zuctovat && !*udaje.zal_zuctovat)
        m_varovani.push_back(kDanRokVarovaniNezuctovat);
    if (povinne) {
        // The pension amount is demanded only when a settlement is requested, the two gift amounts
        // in either case.
        if (!udaje.zal_zuctovat)
            return kDanRokPozadavekZuctovat;
        if (*udaje.zal_zuctovat && !udaje.duchod)
            return kDanRokDuchodZadat;
        if (!udaje.dar)
            return kDanRokDarZadat;
        if (!udaje.dar_povod)
            return kDanRokDarPovodneZadat;
    }
    // The sign is tested for partial data too, and zero is accepted.
    if (udaje.duchod && *udaje.duchod < 0)
        return kDanRokDuchodZaporny;
    if (udaje.dar && *udaje.dar < 0)
        return kDanRokDarZaporny;
    if (udaje.dar_povod && *udaje.dar_povod < 0)
        return kDanRokDarPovodneZaporny;
    if (udaje.odbory && *udaje.odbory < 0)
        return kDanRokOdboryZaporne;
    return danRokPocetVarovani(*this);
}

int CBoMzdyStroj::SetZuctovani(const CBoZuctovaniUdaje& udaje, bool kontrola, bool prepocitat)
{
    if (kontrola) {
        const int vysledek = CheckZuctovani(true, udaje);
        if (vysledek != 0)
            return vysledek;
    }
    // The form edits the own record of the settlement year; one that is missing is made
    // first, so that what was entered is kept.
    const quint16 rok = danRokZuctovaci(FindKontext());
    AddDanRokVlastni(rok, false);
    CAoDanRok& r = *GetDanRok(rok);
    // Fields that were not given keep the stored values, so a partial form changes only what it
    // carries.
    r.SetOdpocty(udaje.penzpoj.value_or(r.penzpoj), udaje.kzivpoj.value_or(r.kzivpoj),
                 udaje.duchod.value_or(r.duchod), udaje.dar.value_or(r.dar),
                 udaje.dar_povod.value_or(r.dar_povod), udaje.odbory.value_or(r.odbory),
                 udaje.zkousky.value_or(r.zkousky), udaje.osobaozp.value_or(r.osobaozp),
                 udaje.hypodpoc.value_or(r.hypodpoc), udaje.zal_zuctovat.value_or(r.zal_zuctovat),
                 udaje.sraz_zuctovat.value_or(r.sraz_zuctovat));
    if (prepocitat)
        PrepocetDane();
    return 0;
}

int CBoMzdyStroj::CheckProhlaseni(DanRokPos pos) const
{
    return pos == m_danRoky.end() ? kDanRokChybiZaznam : 0;
}

int CBoMzdyStroj::SetProhlaseni(DanRokPos pos, const QString& dic_drezid, qint16 stat_rezident,
                                qint32 rezidadr_id, bool kontrola, bool prepocitat)
{
    if (kontrola) {
        const int vysledek = CheckProhlaseni(pos);
        if (vysledek != 0)
            return vysledek;
    }
    // When kontrola is false the position may still be end(), so it is tested again; the
    // recalculation runs even then.
    if (pos != m_danRoky.end())
        pos->SetRezident(dic_drezid, stat_rezident, rezidadr_id);
    if (prepocitat)
        PrepocetDane();
    return 0;
}

// ---- mortgage ----

int CBoMzdyStroj::CheckHypoteka(bool povinne, const CBoHypotekaUdaje& udaje)
{
    // A missing amount is an error only for required data, a negative one in both cases; zero
    // passes.
    if ((!udaje.hypoteka && povinne) || (udaje.hypoteka && *udaje.hypoteka < 0))
        return kDanRokHypotekaZadat;
    // The number of months matters only with at least one participant: 2 participants and 0 months
    // are refused, 0 participants and 0 months pass.
    if (udaje.pocucasthyp && *udaje.pocucasthyp > 0 && udaje.pocmeshyp &&
        (*udaje.pocmeshyp < 1 || *udaje.pocmeshyp > 12))
        return kDanRokMesiceHypoteky;
    if (!udaje.pocucasthyp && povinne)
        return kDanRokUcastniciHypoteky;
    return danRokPocetVarovani(*this);
}

// For the previous year only the time rule decides; the months flagged in the item are not looked
// at, unlike in CheckRemoveHypoteka.
int CBoMzdyStroj::CheckRemoveHypotekaMinula()
{
    return danRokMinulyZmenitelny(*this) ? 0 : kDanRokHypotekaMinula;
}

int CBoMzdyStroj::CheckHypotekaMinula(bool povinne, const CBoHypotekaUdaje& udaje)
{
    const int vysledek = CheckRemoveHypotekaMinula();
    return vysledek != 0 ? vysledek : CheckHypoteka(povinne, udaje);
}

int CBoMzdyStroj::CheckRemoveHypoteka()
{
    const CAoObdobi aktualni = danRokAktualni(FindKontext());
    CAoDanRok* vlastni = GetDanRok(aktualni.rok);
    const CAoProhlaseniPolozka* polozka =
        vlastni ? vlastni->FindPolozka(kDanRokKodHypoteky) : nullptr;
    if (!polozka)
        return 0;
    // A flag in a month before the current one blocks the removal. In May months 1 to 4 are
    // examined, so an item flagged only from May on can go; in January nothing is examined.
    for (int mesic = 1; mesic < aktualni.mesic; ++mesic)
        if (GetMesicniPriznak(polozka->obdobi, mesic) != 0)
            return kDanRokHypotekaPouzita;
    return 0;
}

int CBoMzdyStroj::SetHypoteka(qint16 klic2, qint32 maska, const CBoHypotekaUdaje& udaje,
                              bool kontrola, bool prepocitat)
{
    if (kontrola) {
        const int vysledek = CheckHypoteka(true, udaje);
        if (vysledek != 0)
            return vysledek;
    }
    const quint16 rok = danRokAktualni(FindKontext()).rok;
    AddDanRokVlastni(rok, false);
    CAoDanRok& r = *GetDanRok(rok);
    r.SetHypoteka(udaje.hypoteka.value_or(r.hypoteka), udaje.pocmeshyp.value_or(r.pocmeshyp),
                  udaje.pocucasthyp.value_or(r.pocucasthyp));
    // The item is matched by its code and klic2 together, so another klic2 adds a further item.
    // The mask is replaced as a whole: months missing from maska are cleared.
    if (CAoProhlaseniPolozka* polozka = r.FindPolozkaKod2(kDanRokKodHypoteky, klic2))
        polozka->obdobi = maska;
    else
        r.AddPolozka(CAoProhlaseniPolozka{kDanRokKodHypoteky, 0, klic2, maska});
    if (prepocitat)
        PrepocetDane();
    return 0;
}

int CBoMzdyStroj::SetHypotekaMinula(qint16 klic2, const CBoHypotekaUdaje& udaje, bool kontrola,
                                    bool prepocitat)
{
    if (kontrola) {
        const int vysledek = CheckHypotekaMinula(true, udaje);
        if (vysledek != 0)
            return vysledek;
    }
    const quint16 rok = quint16(danRokAktualni(FindKontext()).rok - 1);
    AddDanRokVlastni(rok, false);
    CAoDanRok& r = *GetDanRok(rok);
    r.SetHypoteka(udaje.hypoteka.value_or(r.hypoteka), udaje.pocmeshyp.value_or(r.pocmeshyp),
                  udaje.pocucasthyp.value_or(r.pocucasthyp));
    // Here the code alone finds the item, so a changed klic2 rewrites the existing one instead of
    // adding another. The monthly flags are emptied, in contrast to the current year, where the
    // caller supplies them.
    if (CAoProhlaseniPolozka* polozka = r.FindPolozka(kDanRokKodHypoteky)) {
        polozka->cislo_prisl = klic2;
        polozka->obdobi = 0;
    } else {
        r.AddPolozka(CAoProhlaseniPolozka{kDanRokKodHypoteky, 1, klic2, 0});
    }
    if (prepocitat)
        PrepocetDane();
    return 0;
}

namespace {

// A year without a record gives null and there is nothing to cancel. Otherwise the amounts in the
// record and the declaration item go together, so that neither stays behind alone.
void danRokZrusHypoteku(CAoDanRok* r)
{
    if (!r)
        return;
    r->SetHypoteka(0, 0, 0);
    const auto polozka =
        std::find_if(r->polozky.begin(), r->polozky.end(),
                     [](const CAoProhlaseniPolozka& p) { return p.kod == kDanRokKodHypoteky; });
    if (polozka != r->polozky.end())
        r->polozky.erase(polozka);
}

} // namespace

int CBoMzdyStroj::RemoveHypoteka(bool kontrola, bool prepocitat)
{
    if (kontrola) {
        const int vysledek = CheckRemoveHypoteka();
        if (vysledek != 0)
            return vysledek;
    }
    danRokZrusHypoteku(GetDanRok(danRokAktualni(FindKontext()).rok));
    if (prepocitat)
        PrepocetDane();
    return 0;
}

// Clears the previous year's record, with the time rule as the only check.
int CBoMzdyStroj::RemoveHypotekaMinula(bool kontrola, bool prepocitat)
{
    if (kontrola) {
        const int vysledek = CheckRemoveHypotekaMinula();
        if (vysledek != 0)
            return vysledek;
    }
    danRokZrusHypoteku(GetDanRok(quint16(danRokAktualni(FindKontext()).rok - 1)));
    if (prepocitat)
        PrepocetDane();
    return 0;
}

// Drops the previous year's settlement record when it carries nothing: it must have no items and
// zeros in all the amounts listed below. A single item or non-zero amount keeps it.
void CBoMzdyStroj::PruneDanRokZuctovani()
{
    const DanRokPos pos = FindDanRokPlatcePos(quint16(danRokAktualni(FindKontext()).rok - 1),
                                              CAoDanRok::kPlatceZuctovani);
    if (pos == m_danRoky.end() || !pos->polozky.empty())
        return;
    const qint32 castky[] = {pos->nez_prijem,    pos->nez_pojistne, pos->zal_prijem,
                             pos->zal_pojistne,  pos->zaloha,       pos->sraz_prijem,
                             pos->sraz_pojistne, pos->srazka};
    if (std::all_of(std::begin(castky), std::end(castky), [](qint32 c) { return c == 0; }))
        m_danRoky.erase(pos);
}

// ---- year totals ----

bool CBoMzdyStroj::GetDanRokVlastni(quint16 rok, CAoDanRok& vysledek)
{
    const CAoDanRok* vlastni = GetDanRok(rok);
    if (!vlastni)
        return false;
    // The sum is built on a copy, so the stored record stays as it is and repeated calls do not
    // add the months twice. When there is no own record, vysledek is left untouched.
    CAoDanRok soucet = *vlastni;
    for (const CAoPrijmyMesS& radek : m_prijmyMes) {
        const quint16 rokRadku = GetRokFromKod(radek.mesic);
        if (rokRadku < rok)
            continue;
        // Stopping here relies on the monthly rows being sorted by period; a row of the wanted
        // year behind a later one would be missed.
        if (rokRadku > rok)
            break;
        // The values are positional, in the same order as in danRokCastky, with penzppr and
        // kzivppr at 12 and 13.
        soucet.AddVypocet({radek.nez_prijem, radek.nez_pojistne, radek.zal_prijem,
                           radek.zal_pojistne, radek.zaloha, radek.sraz_prijem, radek.sraz_pojistne,
                           radek.srazka, radek.popl_sleva, radek.popl_bonus, radek.deti_sleva,
                           radek.deti_bonus, radek.penzppr, radek.kzivppr});
    }
    vysledek = soucet;
    return true;
}

// Starts from the employer's own total, adds the year's other records, joins their declaration
// items, and finally extends the children's months. Without an own record the result is false and
// vysledek stays unchanged.
bool CBoMzdyStroj::GetDanRokSoucet(quint16 rok, CAoDanRok& vysledek)
{
    CAoDanRok soucet;
    if (!GetDanRokVlastni(rok, soucet))
        return false;
    // The children whose months the settlement's own record corrects.
    std::vector<qint16> opraveneDeti;
    // The own record is already in the sum, so the walk starts behind it; the successful call
    // above proves that it exists. The loop depends on the list order, with the year's records
    // together and the own one first.
    for (DanRokPos pos = std::next(FindDanRokPos(rok)); pos != m_danRoky.end() && pos->rok == rok;
         ++pos) {
        const CAoDanRok& r = *pos;
        if (r.cislo_platce == CAoDanRok::kPlatceZuctovani)
            for (const CAoProhlaseniPolozka& polozka : r.polozky)
                if (polozka.kod == kDanRokKodDitete)
                    opraveneDeti.push_back(polozka.cislo_prisl);
        soucet.AddVypocetVse({r.nez_prijem, r.nez_pojistne, r.zal_prijem, r.zal_pojistne, r.zaloha,
                              r.sraz_prijem, r.sraz_pojistne, r.srazka, r.popl_sleva, r.popl_bonus,
                              r.deti_sleva, r.deti_bonus, r.penzpoj, r.penzppr, r.kzivpoj,
                              r.kzivppr, r.hypodpoc});
        for (const CAoProhlaseniPolozka& polozka : r.polozky) {
            // Only codes 2 to 6 are carried over from other records; the mortgage item with code 7
            // is among those left out.
            if (polozka.kod < 2 || polozka.kod > 6)
                continue;
            if (CAoProhlaseniPolozka* stejna =
                    soucet.FindPolozkaKod2(polozka.kod, polozka.cislo_prisl)) {
                // An ordinary payer's months are joined to those gathered so far, while the
                // settlement's replace them. January to June joined with July to September gives
                // January to September; a settlement item with January to March then leaves just
                // those three.
                stejna->obdobi = r.cislo_platce == CAoDanRok::kPlatceZuctovani
                                     ? polozka.obdobi
                                     : MergeMesicniPriznaky(stejna->obdobi, polozka.obdobi);
            } else {
                // The number belongs to the record the item came from, so the copy goes in with 0
                // instead.
                CAoProhlaseniPolozka kopie = polozka;
                kopie.cislo = 0;
                soucet.AddPolozka(kopie);
            }
        }
    }
    // The settlement counts a declared child for every month of the year at whose start the
    // child met the conditions, also the months before this employment; the settlement's own
    // correction stands as it was typed.
    for (CAoProhlaseniPolozka& polozka : soucet.polozky)
        if (polozka.kod == kDanRokKodDitete && std::find(opraveneDeti.begin(), opraveneDeti.end(),
                                                         polozka.cislo_prisl) == opraveneDeti.end())
            polozka.obdobi = GetMesiceDiteteZuctovani(polozka, rok);
    vysledek = soucet;
    return true;
}

qint32 CBoMzdyStroj::GetMesiceDiteteZuctovani(const CAoProhlaseniPolozka& polozka, quint16 rok)
{
    // The item's cislo_prisl refers to the child in the family list. Other kinds of items, an
    // unknown child and an item with no month declared go back unchanged.
    const RodinaPos dite = FindPolozkaId(quint16(polozka.cislo_prisl));
    if (polozka.kod != kDanRokKodDitete || dite == m_rodina.end() || polozka.obdobi == 0)
        return polozka.obdobi;
    // The months before the first declared one (before this employment or before the
    // declaration was signed) take the value of that month; from it on the declaration's months
    // stand as declared, so a card of a child with a disability doubles only the months it was
    // declared in, and a month left out between declared ones (a pause in the studies) stays out.
    int prvni = 1;
    // Ends at 13 when no month has a flag, a case handled right below.
    while (prvni <= 12 && GetMesicniPriznak(polozka.obdobi, prvni) == 0)
        ++prvni;
    if (prvni > 12)
        return polozka.obdobi;
    const int hodnota = GetMesicniPriznak(polozka.obdobi, prvni);
    // The value 3 serves as a full mask for a month's flag, so the & keeps whatever value stands
    // in the months before the first declared one and clears the rest. If May is the first
    // declared month with value 2 and the child qualified from March, March and April are added
    // with 2 and May onwards is untouched.
    const qint32 predPrvnim = SetMesicniPriznaky(0, 1, prvni - 1, 3);
    return MergeMesicniPriznaky(polozka.obdobi,
                                GetMesiceNarokuDitete(*dite, rok, hodnota) & predPrvnim);
}

// Finds the relation with the earliest start by a strict comparison, so of two equal starts the
// first in the list is kept. With no relation the current period stands in.
CAoObdobi CBoMzdyStroj::GetObdobiNastupu() const
{
    if (m_pomery.empty())
        return danRokAktualni(FindKontext());
    const CAoPracPomerS* prvni = nullptr;
    for (const CAoPracPomerS& pomer : m_pomery)
        if (!prvni || IsDatumLessDo(pomer.GetPraczac(), prvni->GetPraczac()))
            prvni = &pomer;
    return CAoObdobi::InitFromDatum(prvni->GetPraczac());
}
