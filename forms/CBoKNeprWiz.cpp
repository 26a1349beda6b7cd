/*
 * Carries one absence of the month between the entry form and the payroll engine's interval.
 * AfterLoad copies the interval into the form's fields and works out the texts and reduced bases
 * shown beside them; the Zmen operations take an entered value the other way, into a field and on
 * to the interval. Validate has to come before Save, because Save goes straight to splitting the
 * absence. ClearResults frees the interval and resets the fields for the next absence. Messages
 * and log lines are built from the same interval, so they describe its state at the time of the
 * call.
 */
#include "forms/CBoKNeprWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracovnik.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/COleTimeSpan.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "forms/CAoImportLog.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaText.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoSvatek.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cmath>

namespace {

// Daily bases and earnings are whole ten-thousandths, so 12345000 reads as 1234.5 crowns; rates,
// averages and amounts in this class are in hundredths instead, and the two scales must not be
// mixed.
constexpr qint64 kDesetitisiciny = 10000;
// The holiday code: day + 100 x month + 10000 x year + this x days.
constexpr qint32 kSvatekDny = 100000000;

constexpr int kTextZadanyPrimo = 5905;
constexpr int kTextPredchoziDavka = 5903;
constexpr int kTextPredchoziDavkaHodnota = 5904;
constexpr int kTextZMesice = 5906;
constexpr int kTextZMesiceHodnota = 5907;
constexpr int kTextTentoMesic = 5901;
constexpr int kTextTentoMesicHodnota = 5902;
constexpr int kTextPrumerZadany = 5554;
constexpr int kTextPrumerPredchozi = 5552;
constexpr int kTextPrumerPredchoziHodnota = 5553;
constexpr int kTextPrumerZMesice = 5555;
constexpr int kTextPrumerZMesiceHodnota = 5556;
constexpr int kTextPrumerCtvrtleti = 5550;
constexpr int kTextPrumerCtvrtletiHodnota = 5551;

bool isPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

double naKoruny(qint64 desetitisiciny)
{
    return double(desetitisiciny) / double(kDesetitisiciny);
}

QString text(int id, const platform::PrintfArg& a, const platform::PrintfArg& b = {})
{
    return platform::formatPrintf(platform::tr(id), {a, b});
}

// Week counts of the maternity form: the lengths of the maternity leave in days that the week
// choice offers; 217 and 259 days belong to the rules before 2008 only.
qint16 tydnyZDnu(quint16 dny, const COleDateTime& od)
{
    // 196 days give 28 weeks. A length outside the lists, such as 100, gives 0, the value that
    // ZmenTydny passes over without touching the day count.
    if (dny == 98 || dny == 154 || dny == 196)
        return qint16(dny / 7);
    // A start date that is not valid counts as one before 2008, so 217 days give 31 weeks and 259
    // give 37 until a start from 2008 on is known.
    if ((dny == 217 || dny == 259) && (!isPlatne(od) || od.GetYear() < 2008))
        return qint16(dny / 7);
    return 0;
}

} // namespace

CBoKNeprWiz::CBoKNeprWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param), m_datumOd(InitDatumNull()), m_datumDo(InitDatumNull()),
      m_cekajiciDen(InitDatumNull())
{
    // During construction the call can reach no override of a derived class; the qualified name
    // makes that plain.
    CBoKNeprWiz::SetDefaults();
}

void CBoKNeprWiz::SetDefaults()
{
    // The interval is the engine's, so the pointer is just let go of and nothing is deleted.
    m_interval = nullptr;
    m_datumOd = InitDatumNull();
    m_datumDo = InitDatumNull();
    m_prvniDen = -1;
    m_posledniDen = -1;
    m_doklad = 0;
    m_pracovniDny = 0;
    m_kalendarniDny = 0;
    m_tydny = 0;
    m_hlaseni = m_nelzeKratit = m_navazuje = m_navazuje2003 = m_navazuje2007 = 0;
    m_noveHlaseny = m_osamely = m_platiOrganizace = 0;
    // -1 marks a rate that was not given, because 0 is itself one of the rates offered.
    m_sazba = -1;
    m_volbaZakladu = 1;
    m_denniZaklad = 0.0;
    m_denniZakladText.clear();
    m_prumer = 0.0;
    m_prumerText.clear();
    m_sazbaProcenta = 0.0;
    m_castka = 0;
    m_dovolenaZbyva = 0.0;
    m_zdroj = m_stredisko = m_zakazka = m_cinnost = 0;
    m_redukovanyZaklad = m_redukovanyZaklad90 = 0;
    m_volbaDavek = 0;
    m_volba = 0;
    m_svatek = 0;
    m_civilniSluzba = 0;
    m_dovolenaVeSvatek = 0;
    m_existujici = 0;
    m_chybaImportu = 0;
    m_kodVety = 0;
}

int CBoKNeprWiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    // The engine's interval is free for the next absence.
    if (m_interval)
        m_interval->m_kod = 0;
    // This has to follow the release above: SetDefaults drops the pointer, after which the
    // interval's code could no longer be cleared from here.
    SetDefaults();
    return vysledek;
}

bool CBoKNeprWiz::IsDovolenaMetoda() const
{
    // Without an interval or a time state the answer is false, and the first and last day are then
    // taken as plain time values, not as the whole or half day choice.
    if (!m_interval || !GetKontext().GetCasovyStav())
        return false;
    // The methods whose first and last day are entered as a whole or a half day.
    const quint8 metoda = GetKontext().GetSlozkyStav().GetVypocet(m_interval->m_kod);
    return IsVypocet(metoda, VypocetSkupina::Dovolena);
}

// Refills the fields from the interval. The dates come first because the week choice and the
// reduced bases are worked out from m_datumOd, and the reduced bases come last because they need
// the base found on the way.
void CBoKNeprWiz::AfterLoad()
{
    if (!m_interval)
        return;
    const CBoInterval& i = *m_interval;
    m_datumOd = i.m_od;
    m_datumDo = i.m_do;
    if (IsDovolenaMetoda()) {
        // For these methods -1 minutes means a whole day, shown as choice 2; any other value is a
        // half day, choice 1. ZmenPrvniDen and ZmenPosledniDen do the reverse.
        m_prvniDen = i.m_minutyPrvniDen == -1 ? 2 : 1;
        m_posledniDen = i.m_minutyPosledniDen == -1 ? 2 : 1;
    } else {
        m_prvniDen = i.GetOdpracovanoPrvniDen();
        m_posledniDen = i.m_minutyPosledniDen;
    }
    m_redukovanyZaklad = m_redukovanyZaklad90 = 0;
    m_volbaZakladu = 1;
    // The number stays at -1 unless the base was entered directly; for every other source the
    // loader fills just the text. The average below follows the same rule.
    m_denniZaklad = -1.0;
    m_denniZakladText.clear();
    m_prumer = -1.0;
    m_prumerText.clear();
    // This local takes the base, in ten-thousandths, from NactiDenniZaklad to
    // NactiRedukovaneZaklady. It stays 0 when no source applies and is -1 when a source applies
    // but its amount is unknown.
    qint64 zaklad = 0;
    NactiDenniZaklad(zaklad);
    NactiPrumer();

    m_doklad = i.m_doklad;
    m_kalendarniDny = i.m_kalendarniDny;
    m_pracovniDny = i.GetPocetDnu(i.m_od, i.m_do);
    m_tydny = tydnyZDnu(m_kalendarniDny, m_datumOd);

    m_nelzeKratit = i.m_nelzeKratit ? 1 : 0;
    m_hlaseni = i.m_hlaseniK ? 1 : 0;
    m_navazuje = i.m_nenavazuje ? 0 : 1;
    m_navazuje2003 = i.IsNavazuje2003() ? 1 : 0;
    m_navazuje2007 = i.IsNavazuje2007() ? 1 : 0;
    // Loading can change the interval here: a new-report flag that is no longer possible is
    // cleared there first, so that the field read next shows the cleared state.
    if (!i.IsNoveHlaseniMozne())
        m_interval->SetNoveHlaseny(false);
    m_noveHlaseny = i.m_noveHlaseny ? 1 : 0;

    m_sazba = i.m_sazba;
    m_volbaZakladu = i.m_snizenyZaklad ? 0 : 1;
    m_platiOrganizace = i.m_neplatiOrganizace ? 0 : 1;
    m_osamely = i.m_osamely ? 1 : 0;
    // One word of the interval serves two fields: 6900 is 69.0 percent here and 69 whole crowns in
    // m_castka. For -1 the percentage stays -1.0, while the integer division makes the amount 0.
    m_sazbaProcenta = i.m_sazba == -1 ? -1.0 : double(i.m_sazba) / 100.0;
    m_castka = i.m_sazba / 100;
    // The remaining leave is counted in halves, so 5 reads as 2.5.
    m_dovolenaZbyva = double(i.m_dovolenaZustatek) / 2.0;
    m_volbaDavek = i.m_splatnost ? 0 : 1;
    m_volba = i.m_druh;
    m_svatek = isPlatne(m_datumOd)
                   ? m_datumOd.GetDay() + 100 * m_datumOd.GetMonth() + 10000 * m_datumOd.GetYear()
                   : 0;
    m_svatek += kSvatekDny * qint32(m_kalendarniDny);
    // The pay pairs are the form's two-way choices over the do-not-pay flag, the option byte
    // and the single-carer word.
    const quint16 volbaNulova = i.m_druh == 0 ? 1 : 0;
    // The low byte is the inverted m_splatnost and the high byte is 1 when m_druh is 0. With
    // m_splatnost set and m_druh 0 the pair is 256, which ZmenPlatbaPar turns back into the same
    // two values.
    m_platbaPar = quint16((i.m_splatnost ? 0 : 1) | (volbaNulova << 8));
    // Here the low byte tells that m_druh is 0 and the high byte holds m_osamely: with m_druh 0
    // and the flag set the pair is 257.
    m_vojenskyPar = quint16(volbaNulova | ((i.m_osamely ? 1 : 0) << 8));
    // This is the same interval flag as in m_platiOrganizace, shown without the inversion.
    m_civilniSluzba = i.m_neplatiOrganizace ? 1 : 0;
    quint8 volby = 0;
    quint8 rozvrh = 0;
    if (i.m_pomerMes && i.m_pomerMes->GetUvazek(&rozvrh, nullptr, nullptr, nullptr, &volby))
        m_dovolenaVeSvatek = volby & 0x01;
    m_zdroj = i.m_zdroj;
    m_stredisko = i.m_stredisko;
    m_zakazka = i.m_zakazka;
    m_cinnost = i.m_cinnost;
    NactiRedukovaneZaklady(zaklad);
}

// Looks for the daily base in a fixed order: entered directly, taken over from an earlier benefit,
// brought from an earlier month, and last the item of the open month. The first source that
// applies decides, even if its amount is unknown; the text then goes without a number.
void CBoKNeprWiz::NactiDenniZaklad(qint64& zaklad)
{
    const CBoInterval& i = *m_interval;
    if (i.m_vydelekZadan) {
        m_denniZakladText = GetKodText(kTextZadanyPrimo);
        m_denniZaklad = i.m_vydelek < 0 ? -1.0 : double(i.m_vydelek) / double(kDesetitisiciny);
        // An entered -1 becomes 0, so the reduced bases are computed from 0. The taken-over
        // sources below pass their -1 on, which skips that computation.
        zaklad = i.m_vydelek == -1 ? 0 : i.m_vydelek;
        return;
    }
    if (i.m_vydelekPrevzat) {
        m_denniZakladText = i.m_vydelek == -1
                                ? GetKodText(kTextPredchoziDavka)
                                : text(kTextPredchoziDavkaHodnota, naKoruny(i.m_vydelek));
        zaklad = i.m_vydelek;
        return;
    }
    if (i.m_neprit && i.m_neprit->odkud != 0) {
        const QString mesic = GetKontext().GetSlozkyStav().FormatMesicZpet(i.m_neprit->odkud);
        m_denniZakladText = i.m_vydelek == -1
                                ? GetKodText(kTextZMesice, mesic)
                                : text(kTextZMesiceHodnota, mesic, naKoruny(i.m_vydelek));
        zaklad = i.m_vydelek;
        return;
    }
    // The relation month's daily assessment base of the month (item 6003).
    if (i.m_kod >= 2300 && i.m_kod <= 2599 && i.m_pomerMes) {
        // Both the item and its amount are needed. An item found with the amount still at -1
        // counts as none: the text goes without a number and the base is 0.
        qint64 hodnota = -1;
        const CBoMzdaS* polozka =
            i.m_pomerMes->FindMzdaSazba(false, &hodnota, GetKontext().GetObdobi(), true, false);
        if (polozka && hodnota != -1) {
            m_denniZakladText = text(kTextTentoMesicHodnota, naKoruny(hodnota));
            zaklad = hodnota;
        } else {
            m_denniZakladText = GetKodText(kTextTentoMesic);
            zaklad = 0;
        }
    }
}

void CBoKNeprWiz::NactiPrumer()
{
    const CBoInterval& i = *m_interval;
    const qint32 w = i.m_castka2210;
    if (i.m_vydelek2210Zadan) {
        m_prumerText = GetKodText(kTextPrumerZadany);
        m_prumer = w == -1 ? -1.0 : double(w) / 100.0;
        return;
    }
    if (i.m_vydelek2210Prevzat) {
        m_prumerText = w == -1 ? GetKodText(kTextPrumerPredchozi)
                               : text(kTextPrumerPredchoziHodnota, double(w) / 100.0);
        return;
    }
    if (i.m_neprit && i.m_neprit->odkud != 0) {
        const QString mesic = GetKontext().GetSlozkyStav().FormatMesicZpet(i.m_neprit->odkud);
        m_prumerText = w == -1 ? GetKodText(kTextPrumerZMesice, mesic)
                               : text(kTextPrumerZMesiceHodnota, mesic, double(w) / 100.0);
        return;
    }
    // The relation month's average earnings of the quarter (item 6002).
    const bool sPrumerem =
        (i.m_kod >= 2000 && i.m_kod <= 2299) || (i.m_kod >= 2401 && i.m_kod <= 2404);
    // Outside these codes, for example for 2400 or 2405, no source is named and the text stays
    // empty as AfterLoad left it.
    if (sPrumerem && i.m_pomerMes) {
        qint32 prumer = -1;
        const CBoMzdaS* polozka =
            i.m_pomerMes->FindMzdaPlat(false, &prumer, GetKontext().GetObdobi(), false);
        m_prumerText = polozka && prumer != -1
                           ? text(kTextPrumerCtvrtletiHodnota, double(prumer) / 100.0)
                           : GetKodText(kTextPrumerCtvrtleti);
    }
}

void CBoKNeprWiz::NactiRedukovaneZaklady(qint64 zaklad)
{
    // The reduction follows the month in which the absence starts, which may differ from the open
    // month; the open month stands in when there is no valid start.
    const CAoObdobi obdobi =
        isPlatne(m_datumOd) ? CAoObdobi::InitFromDatum(m_datumOd) : GetKontext().GetObdobi();
    // An unknown base has nothing to reduce, so both fields keep the 0 that AfterLoad gave them.
    if (zaklad == -1)
        return;
    m_redukovanyZaklad = qint32(ComputeRedukovanyZaklad(obdobi, zaklad));
    m_redukovanyZaklad90 = qint32(ComputeRedukovanyZaklad09(obdobi, zaklad));
}

// Lists the rates for the interval's code in hundredths of a percent, 6900 being 69 %. Every list
// begins with -1 for none and 0, and without an interval these two are the whole list.
// SetupControl uses it to tell whether a stored rate still applies.
std::vector<qint32> CBoKNeprWiz::GetNabidkaSazeb() const
{
    std::vector<qint32> sazby{-1, 0};
    if (!m_interval)
        return sazby;
    const CBoInterval& i = *m_interval;
    const CAoObdobi obdobi = i.m_pracMes ? i.m_pracMes->GetObdobi() : GetKontext().GetObdobi();
    // From 2008 a benefit that continues no benefit of 2003 or 2007 has the rates of its
    // code; the others keep the older 50 and 69 %.
    if (obdobi.rok > 2007 && !i.IsNavazuje2003() && !i.IsNavazuje2007()) {
        // Code 2403 in August 2008 gives -1, 0, 6000, 6600 and 7200; from September 2008 on, 2500
        // comes in before 6000.
        if (i.m_kod >= 2400 && i.m_kod <= 2405) {
            if (!obdobi.IsBefore(CAoObdobi(9, 2008)))
                sazby.push_back(2500);
            sazby.insert(sazby.end(), {6000, 6600, 7200});
        } else if (i.m_kod == 2406) {
            sazby.push_back(6000);
        } else if (i.m_kod == 2450) {
            sazby.push_back(6900);
        }
        // The return stands outside the branches, so a code of none of these groups gets just the
        // two common entries and not the older rates.
        return sazby;
    }
    sazby.insert(sazby.end(), {5000, 6900});
    return sazby;
}

// Offers a line for each holiday of the month and a further line for each run of two or more days
// in a row. Runs are found by comparing a holiday with the one before it, so the result depends on
// GetSvatky giving the dates in ascending order.
std::vector<CBoKNeprWiz::NabidkaSvatku> CBoKNeprWiz::GetNabidkaSvatku(const CBoFormKontext& kontext)
{
    std::vector<NabidkaSvatku> nabidka;
    if (!kontext.GetCasovyStav())
        return nabidka;
    const CAoObdobi obdobi = kontext.GetObdobi();
    // Holidays of the following month are offered as well, but just when the period asked for here
    // has the year 0.
    const bool aktualni = kontext.GetCasovyStav()->GetMinuleObdobi().rok == 0;
    const CAoObdobi dalsi = obdobi.GetNext();
    const auto kodDne = [](const COleDateTime& datum) {
        return datum.GetDay() + 100 * datum.GetMonth() + 10000 * datum.GetYear();
    };
    COleDateTime zacatek = InitDatumNull();
    qint32 delka = 0;
    const auto pridejBeh = [&]() {
        // A lone holiday already has its own line, so a run counts from two days on; this also
        // covers the first call, when no run has begun.
        if (delka < 2)
            return;
        // For 25 and 26 December 2008 the text joins the day 25 with the full date of the 26th,
        // and the code is 20081225 + 2 x 100000000 = 220081225, which ZmenSvatek takes apart
        // again.
        const QString text = platform::formatPrintf(QStringLiteral("%i. - "), {zacatek.GetDay()}) +
                             FormatDatum(PlusDny(zacatek, delka - 1));
        nabidka.push_back({text, kodDne(zacatek) + delka * kSvatekDny});
    };
    for (const CAoSvatek& svatek : kontext.GetKonfig().GetSvatky()) {
        const CAoObdobi mesic = CAoObdobi::InitFromDatum(svatek.datum);
        if (!mesic.IsEqual(obdobi) && !(aktualni && mesic.IsEqual(dalsi)))
            continue;
        nabidka.push_back({FormatDatum(svatek.datum), kodDne(svatek.datum) + kSvatekDny});
        // The start plus the length is the day right after the run, so equality extends it. The
        // length is tested first because the start is a null date until a holiday has been met.
        if (delka > 0 && IsDatumEqual(PlusDny(zacatek, delka), svatek.datum)) {
            ++delka;
            continue;
        }
        // This holiday starts the next run; the run before it gets its line after it.
        pridejBeh();
        zacatek = svatek.datum;
        delka = 1;
    }
    // No later holiday closes the last run, so it gets its line here; without holidays the length
    // is 0 and nothing is added.
    pridejBeh();
    return nabidka;
}

int CBoKNeprWiz::SetupControl(IKontrolaOkno*, int controlId, int)
{
    // The absence dialog fills its combo boxes from these fields; the rate is refilled every
    // time, and a stored rate it no longer offers is dropped.
    if (controlId == kIdSazba && m_interval && m_sazba != -1 && m_sazba != 0) {
        // -1 and 0 are part of every list, so just the other rates need looking up.
        const std::vector<qint32> sazby = GetNabidkaSazeb();
        if (std::find(sazby.begin(), sazby.end(), m_sazba) == sazby.end())
            m_sazba = -1;
    }
    return 0;
}

int CBoKNeprWiz::ZmenDatumOd(const COleDateTime& datum)
{
    m_datumOd = datum;
    // A date that is not valid stays in the field but does not reach the interval, and the result
    // is 0. A missing interval gives 0 here too, unlike in the other operations; Validate reports
    // it later.
    return m_interval && isPlatne(datum) ? m_interval->SetOd(datum) : 0;
}

int CBoKNeprWiz::ZmenDatumDo(const COleDateTime& datum)
{
    m_datumDo = datum;
    return m_interval && isPlatne(datum) ? m_interval->SetDo(datum) : 0;
}

int CBoKNeprWiz::ZmenPrvniDen(qint16 hodnota)
{
    m_prvniDen = hodnota;
    if (!m_interval)
        return kChybaBezIntervalu;
    // The 1 is a mark, not a time worked: AfterLoad reads anything other than -1 back as a half
    // day.
    if (IsDovolenaMetoda())
        return m_interval->SetHodinyPrvniDen(hodnota == 2 ? -1 : 1);
    return m_interval->SetHodinyPrvniDen(hodnota);
}

int CBoKNeprWiz::ZmenPosledniDen(qint16 hodnota)
{
    m_posledniDen = hodnota;
    if (!m_interval)
        return kChybaBezIntervalu;
    if (IsDovolenaMetoda())
        return m_interval->SetHodinyPosledniDen(hodnota == 2 ? -1 : 1);
    return m_interval->SetHodinyPosledniDen(hodnota);
}

int CBoKNeprWiz::ZmenDoklad(qint32 doklad)
{
    m_doklad = doklad;
    return m_interval ? m_interval->SetDoklad(doklad) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenKalendarniDny(quint16 dny)
{
    m_kalendarniDny = dny;
    return m_interval ? m_interval->SetPocetDnu(dny) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenTydny(qint16 tydny)
{
    m_tydny = tydny;
    // No week choice leaves the day count as it is. A choice of 28 weeks goes on as 196 days
    // through ZmenKalendarniDny, so that the field and the interval change together.
    if (tydny == 0)
        return 0;
    return ZmenKalendarniDny(quint16(tydny * 7));
}

int CBoKNeprWiz::ZmenHlaseni(bool priznak)
{
    m_hlaseni = priznak ? 1 : 0;
    return m_interval ? m_interval->SetHlaseniK(priznak) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenNelzeKratit(bool priznak)
{
    m_nelzeKratit = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNelzeKratit(priznak) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenNavazuje(bool priznak)
{
    m_navazuje = priznak ? 1 : 0;
    // The interval keeps the opposite statement, that the benefit does not continue an earlier
    // one, hence the negation here and in AfterLoad.
    return m_interval ? m_interval->SetNenavazuje(!priznak) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenNavazuje2003(bool priznak)
{
    // The comparison has to be made before the field is overwritten. Handing over an unchanged
    // flag, as when a form is refilled, then does not wipe the chosen rate.
    const bool zmena = (m_navazuje2003 != 0) != priznak;
    m_navazuje2003 = priznak ? 1 : 0;
    if (!m_interval)
        return kChybaBezIntervalu;
    const int vysledek = m_interval->SetNavazuje2003(priznak);
    // The rates offered differ with the flag: a rate chosen for the other rules no longer
    // applies.
    if (vysledek == 0 && zmena)
        m_interval->SetSazba(-1);
    return vysledek;
}

int CBoKNeprWiz::ZmenNavazuje2007(bool priznak)
{
    const bool zmena = (m_navazuje2007 != 0) != priznak;
    m_navazuje2007 = priznak ? 1 : 0;
    if (!m_interval)
        return kChybaBezIntervalu;
    const int vysledek = m_interval->SetNavazuje2007(priznak);
    // As with the 2003 flag, the rate is cleared just when the interval took the change with
    // result 0; with any other result it stays.
    if (vysledek == 0 && zmena)
        m_interval->SetSazba(-1);
    return vysledek;
}

int CBoKNeprWiz::ZmenNoveHlaseny(bool priznak)
{
    m_noveHlaseny = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNoveHlaseny(priznak) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenSazba(qint32 sazba)
{
    m_sazba = sazba;
    return m_interval ? m_interval->SetSazba(sazba) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenSazbaProcenta(double procenta)
{
    m_sazbaProcenta = procenta;
    // 69.0 becomes 6900, and going through ZmenSazba keeps m_sazba in step with the percentage.
    return ZmenSazba(RoundToLong(procenta * 100.0));
}

int CBoKNeprWiz::ZmenDenniZaklad(double zaklad)
{
    m_denniZaklad = zaklad;
    if (!m_interval)
        return kChybaBezIntervalu;
    // The first argument tells whether a base is entered, so a negative value, shown by the form
    // for none, passes false. 123.45 crowns go over as 1234500; rounding keeps a product that
    // falls just beside the whole number from losing a unit.
    return m_interval->SetVydelek(zaklad >= 0,
                                  qint64(std::llround(zaklad * double(kDesetitisiciny))));
}

int CBoKNeprWiz::ZmenPlatiOrganizace(bool priznak)
{
    m_platiOrganizace = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNeplatiOrganizace(!priznak) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenOsamely(bool priznak)
{
    m_osamely = priznak ? 1 : 0;
    return m_interval ? m_interval->SetOsamely(priznak) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenZdroj(qint32 cislo)
{
    m_zdroj = cislo;
    return m_interval ? m_interval->SetZdroj(cislo) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenStredisko(qint32 cislo)
{
    m_stredisko = cislo;
    return m_interval ? m_interval->SetStredisko(cislo) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenCinnost(qint32 cislo)
{
    m_cinnost = cislo;
    return m_interval ? m_interval->SetCinnost(cislo) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenZakazka(qint32 cislo)
{
    m_zakazka = cislo;
    return m_interval ? m_interval->SetZakazka(cislo) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenVolbaDavek(quint8 volba)
{
    m_volbaDavek = volba;
    return m_interval ? m_interval->SetSplatnost(volba == 0) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenVolbaZakladu(qint32 index)
{
    // Index 0 is the base reduced by the 2009 rule.
    m_volbaZakladu = index;
    return m_interval ? m_interval->SetSnizenyZaklad(index == 0) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenVolba(quint8 volba)
{
    m_volba = volba;
    return m_interval ? m_interval->SetDruh(volba) : kChybaBezIntervalu;
}

int CBoKNeprWiz::ZmenCastka(qint32 koruny)
{
    if (!m_interval)
        return kChybaBezIntervalu;
    // Crowns whose hundredths 32 bits cannot hold are refused (CZulpasException) as the
    // field's fault; the field keeps the amount the interval has, so that the refused one is
    // asked again when the form is confirmed.
    const qint64 setiny = qint64(koruny) * 100;
    // Narrowing to 32 bits and widening again changes a value that does not fit: 21474836 crowns
    // make 2147483600 and pass, while 21474837 make 2147483700, above the limit of 2147483647. The
    // product is taken in 64 bits so that the test sees the true value.
    if (setiny != qint64(qint32(setiny))) {
        m_castka = m_interval->m_sazba / 100;
        ThrowZulpasException();
    }
    m_castka = koruny;
    return m_interval->SetSazbaKraceni(qint32(setiny));
}

int CBoKNeprWiz::ZmenSvatek(qint32 kod)
{
    m_svatek = kod;
    if (!m_interval)
        return kChybaBezIntervalu;
    // Code 220081225 gives day 25, month 12, year 2008 and, from the division further down, 2
    // days. The remainder by 10000 in the year is needed to cut off the number of days standing
    // above it.
    const int den = kod % 100;
    const int mesic = (kod / 100) % 100;
    const int rok = (kod / 10000) % 10000;
    // A code that makes no valid date stays in the field, but the interval keeps its dates and the
    // result is 0.
    const COleDateTime datum = InitDatum(rok, mesic, den);
    if (!isPlatne(datum))
        return 0;
    // A run of holidays starts and ends on its first day and then gets its length.
    m_interval->SetOd(datum);
    m_interval->SetDo(datum);
    return m_interval->SetPocetDnu(quint16(kod / kSvatekDny));
}

int CBoKNeprWiz::ZmenPlatbaPar(quint16 par)
{
    m_platbaPar = par;
    if (!m_interval)
        return kChybaBezIntervalu;
    // Undoes the packing done in AfterLoad: 256 sets m_splatnost through its zero low byte, and
    // the 1 in the high byte gives m_druh 0.
    m_interval->SetSplatnost((par & 0xFF) == 0);
    return m_interval->SetDruh((par >> 8) == 0 ? 1 : 0);
}

int CBoKNeprWiz::ZmenVojenskyPar(quint16 par)
{
    m_vojenskyPar = par;
    if (!m_interval)
        return kChybaBezIntervalu;
    // In this pair the low byte decides m_druh and the high byte the single-carer flag, so 257
    // gives 0 and true.
    m_interval->SetDruh((par & 0xFF) == 0 ? 1 : 0);
    return m_interval->SetOsamely((par >> 8) != 0);
}

int CBoKNeprWiz::ZmenCivilniSluzba(bool priznak)
{
    m_civilniSluzba = priznak ? 1 : 0;
    // ZmenPlatiOrganizace sets the same interval flag with the opposite sense, so of the two the
    // later call decides.
    return m_interval ? m_interval->SetNeplatiOrganizace(priznak) : kChybaBezIntervalu;
}

// The order of the tests matters. The warning about an existing absence is added before anything
// can return, so it appears beside an error too. An error kept from the import goes ahead of the
// tests on the interval, and the interval's own check runs last, when its code is known to exist.
int CBoKNeprWiz::Validate(int mode)
{
    if (IsReadOnly())
        return 0;
    if (m_existujici)
        AddResult(kVarovaniExistuje);
    if (m_chybaImportu != 0)
        return m_chybaImportu;
    if (!m_interval)
        return kChybaBezIntervalu;
    // Code 0 also marks an interval that ClearResults or a finished split has set free, so it is
    // refused before the component is looked up.
    if (m_interval->m_kod == 0 || !GetKontext().GetSlozkyStav().ExistsSlozka(m_interval->m_kod))
        return kChybaNeznamyKod;
    return m_interval->Kontrola(mode != 0);
}

int CBoKNeprWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    if (!m_interval)
        return kChybaBezIntervalu;
    // After a split the code is 0, so a second Save without a new absence ends here and does not
    // write it twice.
    if (m_interval->m_kod == 0)
        return kChybaNeznamyKod;
    // Validate ran the full check; the split writes the items, recomputes the month and
    // leaves the interval free (its code 0).
    return m_interval->Rozdel(false, true, true);
}

int CBoKNeprWiz::WriteLog(int kod, CAoImportLog& log, const QString& argument)
{
    // A small result counts the questions queued in the engine: they are the lines.
    const int chyba = CAoKontrolaData::WriteLog(IsKodPole(kod) ? 0 : kod, log, argument);
    if (GetKontext().GetCasovyStav()) {
        // The queue is taken by reference and emptied after writing; otherwise the next record's
        // log would repeat these warnings. They do not alter the result, which comes from the base
        // class alone.
        std::vector<qint32>& fronta = GetKontext().GetMzdyStroj().GetVarovani();
        for (const qint32 zprava : fronta) {
            QString text;
            GetMessageText(text, zprava, {});
            log.WriteVarovani(text);
        }
        fronta.clear();
    }
    return chyba;
}

QString CBoKNeprWiz::FormatMinuty(qint32 minuty)
{
    // The minutes are padded to two digits, so 485 gives 8:05.
    return QStringLiteral("%1:%2").arg(minuty / 60).arg(minuty % 60, 2, 10, QChar(u'0'));
}

// Works in two stages: first the messages that can be made without an interval, then those that
// read its dates and times. Codes known to neither stage go to the base class.
void CBoKNeprWiz::GetMessageText(QString& text, int kod, const QString& argument) const
{
    // Hours as the firm shows times (hours and minutes, or decimal hours), in the narrow form.
    const auto casText = [this](qint16 minuty) {
        COleTimeSpan cas;
        cas.SetMinuty(minuty);
        return cas.FormatHodinyUzke(GetParamDDX());
    };
    const QChar n(u'\n');
    const auto pracovnik = [this]() -> const CAoPracovnik& {
        return GetKontext().GetMzdyStroj().m_pracovnik;
    };
    switch (kod) {
    case kVarovaniDuchodVek:
        text = GetKodText(kod, FormatDatum(pracovnik().duchod_nar));
        return;
    case kVarovaniDuchodPodminky:
        text = GetKodText(kod, FormatDatum(pracovnik().duchod_spl));
        return;
    case kVarovaniDuchodPobira:
        text = GetKodText(kod, FormatDatum(pracovnik().duchod_pob));
        return;
    case kVarovaniNepracovniDen:
        text = GetKodText(kod, FormatDenMesic(m_cekajiciDen));
        return;
    // The code shown is the argument if there is one, else the interval's, and without an interval
    // the one kept from the record in m_kodVety.
    case kChybaNeznamyKod: {
        // The text takes the code as a number.
        const int kodSlozky = !argument.isEmpty() ? argument.toInt()
                                                  : int(m_interval ? m_interval->m_kod : m_kodVety);
        text = platform::formatPrintf(platform::tr(kod), {kodSlozky});
        return;
    }
    case kZpravaVlozeno:
        text = GetKodText(kod, FormatDatum(m_interval ? m_interval->m_od : m_datumOd) + n +
                                   FormatDatum(m_interval ? m_interval->m_do : m_datumDo) + n +
                                   pracovnik().FormatJmenoTituly());
        return;
    default:
        break;
    }
    // From here on the interval is dereferenced, so without one even the collision and
    // working-time messages are left to the base class.
    if (!m_interval) {
        CAoKontrolaData::GetMessageText(text, kod, argument);
        return;
    }
    const CBoInterval& i = *m_interval;
    // Each day makes three parts separated by line breaks: the date, the calendar's time and the
    // time remaining. The messages about one day take one set, those about both days take the two
    // joined, six parts with the first day leading.
    const QString prvni = FormatDatum(i.m_od) + n + casText(i.m_minutyKalendarPrvni) + n +
                          casText(i.m_minutyZbyvaPrvni);
    const QString posledni = FormatDatum(i.m_do) + n + casText(i.m_minutyKalendarPosledni) + n +
                             casText(i.m_minutyZbyvaPosledni);
    switch (kod) {
    case kVarovaniKolize:
    case kChybaKolize:
        text = GetKodText(kod, FormatDatum(i.m_koliceOd) + n + FormatDatum(i.m_koliceDo));
        return;
    case kVarovaniUvazekPrvni:
    case kChybaUvazekPrvni:
        text = GetKodText(kod, prvni);
        return;
    case kVarovaniUvazekPosledni:
    case kChybaUvazekPosledni:
        text = GetKodText(kod, posledni);
        return;
    case kVarovaniUvazekOba:
    case kChybaUvazekOba:
        text = GetKodText(kod, prvni + n + posledni);
        return;
    default:
        CAoKontrolaData::GetMessageText(text, kod, argument);
    }
}
