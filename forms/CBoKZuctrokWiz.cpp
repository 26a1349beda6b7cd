/*
 * Fills the yearly tax settlement form from the payroll engine and takes the clerk's inputs back
 * to it. Load copies the employee's own yearly record into the fields; AfterLoad then writes them
 * through Save, has the engine compute the settlement and rebuilds the rows and totals. Until Load
 * has found that record, Validate, Save and AfterLoad do nothing. The rows hold pointers into the
 * engine's records and into m_rok, so they last only until those change. Relief rows are written
 * through ZapisSKontrolou, which puts the engine's questions before the final write.
 */
#include "forms/CBoKZuctrokWiz.h"

#include "common/CAoAdresa.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/base/CBoDanRokUdaje.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/rules/DanoveSlevy.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

constexpr quint8 kZuctrokCiselnikStaty = 2;
constexpr quint8 kZuctrokDruhFirmy = 1;
// Questions of the engine's checks are counted below this; errors start at 15000.
constexpr int kZuctrokMaxOtazek = 254;
constexpr int kZuctrokPrvniChyba = 15000;
// The month names follow this string id ("Leden" is 5246).
constexpr int kZuctrokMesice = 5245;
constexpr int kZuctrokOzpTexty = 11032;
constexpr quint16 kZuctrokKodZuctovani = 3013;

// The allowance on the taxpayer of the years before 2006.
qint32 zuctrokZakladniNezdan(quint16 rok)
{
    if (rok < 1999)
        return 32040;
    if (rok <= 2000)
        return 34920;
    // From 2006 the allowance is 0 because zuctrokZakladniSleva takes over: 2005 gives 38 040 here
    // and no credit, 2006 gives 0 here and a credit.
    return rok <= 2005 ? 38040 : 0;
}

// The credit on the taxpayer from 2006, the yearly amount the settlement counts (7 200 in 2006
// and 2007, 24 840 from 2008 but 23 640 in 2011).
qint32 zuctrokZakladniSleva(quint16 rok)
{
    if (rok < 2006)
        return 0;
    // The table holds the monthly credit, so 600 a month makes 7 200 and 2 070 makes 24 840.
    return 12 * GetMesicniSleva(CAoSubjektSlevy::Poplatnik, rok);
}

// The pension above which a pensioner loses the basic allowance or credit.
qint32 zuctrokLimitDuchodu(quint16 rok)
{
    return rok < 2001 ? 36000 : 38040;
}

// Narrows the engine's 64-bit amounts to the form's 32-bit fields; a value out of range stops at
// the limit instead of wrapping round to a wrong sign.
qint32 zuctrokKoruny(qint64 v)
{
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

// The months are left out of the comparison on purpose of matching: a correction with other months
// than the payer's entry is still the same relief of the same family member.
bool zuctrokStejnaUleva(const CAoProhlaseniPolozka& a, const CAoProhlaseniPolozka& b)
{
    return a.kod == b.kod && a.cislo_prisl == b.cislo_prisl;
}

// The month's settlement item: the engine numbers it as it adds it, so any number counts.
CBoMzdaS* zuctrokPolozka(CBoPracMes* mesic)
{
    // A month that is not there counts as one without the item, so callers can pass the engine's
    // pointer on unchecked.
    if (!mesic)
        return nullptr;
    for (CBoMzdaS& p : mesic->m_dane)
        if (p.odkud == 0 && p.kod == kZuctrokKodZuctovani)
            return &p;
    return nullptr;
}

} // namespace

CBoKZuctrokWiz::CBoKZuctrokWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    SetDefaults();
}

// Drops the form's values and row pointers only. The engine, the record's position and m_bVlastni
// stay as Load set them.
void CBoKZuctrokWiz::SetDefaults()
{
    m_rok = CAoDanRok{};
    m_nRezident = kStatNezadan;
    m_strDic.clear();
    m_nAdresaId = 0;
    m_strAdresa.clear();
    m_nRok = 0;
    m_bZuctovat = 1;
    m_bDuchod = 0;
    m_bBezSlevy = 0;
    m_hZnamenko = 0;
    m_apPlatce = {};
    m_adZaklad = {};
    m_anMesicePlatce = {};
    m_astrPlatce = {};
    m_ahPlatce = {};
    m_apUleva = {};
    m_anMesiceUlevy = {};
    m_ahUleva = {};
    m_astrJmeno = {};
    m_anVypocet = {};
    m_nZobrPoplatnik = 0;
    m_nZobrDeti = 0;
    m_anZobrUlevy = {};
    m_nPoDuchodu = 0;
    m_nDuchod = 0;
    m_nDar = 0;
    m_nDarPovod = 0;
    m_nOdbory = 0;
    m_nZkousky = 0;
    m_nOsobaOzp = 0;
    m_nHypoteka = 0;
    m_nPenzpoj = 0;
    m_nKzivpoj = 0;
    m_strMesicZuctovani.clear();
    m_nRozdil = 0;
    m_nRozdilZnamenko = 0;
    m_anPocet = {};
    m_anPosun = {};
    m_anRozsah = {};
}

int CBoKZuctrokWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKZuctrokWiz::Load(CBoMzdyStroj& stroj, CBoMzdyStroj::DanRokPos pos)
{
    m_pStroj = &stroj;
    m_itVlastni = pos;
    // The end position stands for a year without an own record: the fields keep what they held,
    // and m_bVlastni turns the later steps off.
    m_bVlastni = pos != stroj.m_danRoky.end();
    if (!m_bVlastni)
        return;
    m_nRok = pos->rok;
    // The fields are read from this copy, while the payer row below points at the engine's record
    // itself. When the engine gives no own record for the year, the one at the position is used.
    CAoDanRok r;
    if (!stroj.GetDanRokVlastni(m_nRok, r))
        r = *pos;
    m_nRezident = r.stat_rezident;
    m_strDic = r.dic_drezid;
    SetAdresa(stroj, r.rezidadr_id);

    // The employer's row bears the name of the firm's own organisation, as the own-income
    // dialog shows it; the firm's short name is another field, shown only for a firm whose
    // organisation is not stored.
    CAoOrganizace firma;
    if (const CBoCasovyStav* stav = GetKontext().GetCasovyStav()) {
        firma.nazev = stav->GetFirmaNazev();
        if (CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>()) {
            const qint32 firmaId = GetKontext().GetFirmaId();
            if (const qint32 org = data->FindOrganizaceIdByDruh(firmaId, kZuctrokDruhFirmy))
                data->LoadOrganizace(firmaId, org, &firma);
        }
    }
    m_astrPlatce[0] = firma.nazev;
    m_apPlatce[0] = &*pos;
    // The tax base comes in hundredths of a crown: 12 345 678 is shown as 123 456.78.
    m_adZaklad[0] = double(r.GetZakladDaneZal()) / 100.0;
    m_anMesicePlatce[0] = r.obdobi;

    m_nZakladniNezdan = zuctrokZakladniNezdan(m_nRok);
    m_nZakladniSleva = zuctrokZakladniSleva(m_nRok);
    m_nDuchod = r.duchod;
    m_nDar = r.dar;
    m_nDarPovod = r.dar_povod;
    m_nOdbory = r.odbory;
    m_nZkousky = r.zkousky;
    m_nOsobaOzp = r.osobaozp;
    m_nPenzpoj = r.penzpoj;
    m_nKzivpoj = r.kzivpoj;
    m_nHypoteka = r.hypodpoc;
    // From 2008 an old-age pension takes the basic credit away whatever its amount, so the field
    // no longer holds an amount: it carries the waiver of the credit.
    m_bDuchod = m_nRok < 2008 && r.duchod != 0 ? 1 : 0;
    m_bBezSlevy = m_nRok >= 2008 && r.duchod != 0 ? 1 : 0;
    m_bZuctovat = r.zal_zuctovat ? 1 : 0;
    m_strMesicZuctovani.clear();
    if (r.mesic_zuctovani != 0) {
        // Month 3 of 2009 takes string 5248 and gives that month's name followed by "/2009".
        const CAoObdobi mesic = ObdobiFromKod(r.mesic_zuctovani);
        m_strMesicZuctovani =
            QStringLiteral("%1/%2").arg(platform::tr(kZuctrokMesice + mesic.mesic)).arg(mesic.rok);
    }
    stroj.GetDanRokSoucet(m_nRok, m_rok);
}

// Calls `zapis` once or twice. A 0 from the checked call ends the work, so that call must itself
// have written when there was nothing to ask; the second, unchecked call comes only after
// ReportResult has let the questions pass.
template <typename Zapis> int CBoKZuctrokWiz::ZapisSKontrolou(Zapis zapis)
{
    if (!m_pStroj)
        return 0;
    std::vector<qint32>& fronta = m_pStroj->GetVarovani();
    // The queue belongs to the engine and is shared by its checks, so questions left from an
    // earlier one would otherwise be asked here as well.
    fronta.clear();
    int kod = zapis(true);
    if (kod == 0)
        return 0;
    if (kod <= kZuctrokMaxOtazek) {
        // The engine queued its questions: each is asked, Yes to all writes without the check.
        for (const qint32 otazka : fronta)
            AddResult(otazka);
        fronta.clear();
        kod = ReportResult(0);
    } else {
        kod = ReportResult(kod);
    }
    // Emptied whatever the answer was, so that these questions do not turn up again in the next
    // report.
    ClearCollectedResults();
    if (kod != 0)
        return kod;
    return zapis(false);
}

// Builds the one set of inputs that both Validate and Save hand to the engine, so what is checked
// is what is written. The member sraz_zuctovat is not filled here; Save sets it.
CBoZuctovaniUdaje CBoKZuctrokWiz::Udaje() const
{
    CBoZuctovaniUdaje udaje;
    udaje.penzpoj = m_nPenzpoj;
    udaje.kzivpoj = m_nKzivpoj;
    udaje.duchod = m_nDuchod;
    udaje.dar = m_nDar;
    udaje.dar_povod = m_nDarPovod;
    udaje.odbory = m_nOdbory;
    udaje.zkousky = m_nZkousky;
    udaje.osobaozp = m_nOsobaOzp;
    udaje.hypodpoc = m_nHypoteka;
    udaje.zal_zuctovat = m_bZuctovat != 0;
    return udaje;
}

int CBoKZuctrokWiz::Validate(int mode)
{
    if (IsReadOnly() || !m_pStroj || !m_bVlastni)
        return 0;
    // The declaration is checked before the settlement. Only results from 15000 up stop the
    // validation here; lower ones are passed over.
    const int prohlaseni = m_pStroj->CheckProhlaseni(m_itVlastni);
    if (prohlaseni >= kZuctrokPrvniChyba)
        return prohlaseni;
    CBoZuctovaniUdaje udaje = Udaje();
    std::vector<qint32>& fronta = m_pStroj->GetVarovani();
    fronta.clear();
    const int kod = m_pStroj->CheckZuctovani(mode != 0, udaje);
    // From 1 to 254 the result is a count of queued questions, not an error. They are added to the
    // form's own results and 0 is returned, so the questions alone do not fail the validation.
    if (kod > 0 && kod <= kZuctrokMaxOtazek) {
        for (const qint32 otazka : fronta)
            AddResult(otazka);
        fronta.clear();
        return 0;
    }
    return kod;
}

int CBoKZuctrokWiz::Save(int)
{
    if (IsReadOnly() || !m_pStroj || !m_bVlastni)
        return 0;
    // The declaration goes first, and an error there leaves the settlement inputs unwritten.
    const int kod =
        m_pStroj->SetProhlaseni(m_itVlastni, m_strDic, m_nRezident, m_nAdresaId, true, false);
    if (kod >= kZuctrokPrvniChyba)
        return kod;
    CBoZuctovaniUdaje udaje = Udaje();
    udaje.sraz_zuctovat = false;
    if (m_nRok == GetKontext().GetRokZuctovani())
        return m_pStroj->SetZuctovani(udaje, false, true);
    // The engine's write keeps to the settlement year in progress; the record of another
    // year is written here, so that its inputs never land in that year's record.
    CAoDanRok& r = *m_itVlastni;
    r.SetOdpocty(m_nPenzpoj, m_nKzivpoj, m_nDuchod, m_nDar, m_nDarPovod, m_nOdbory, m_nZkousky,
                 m_nOsobaOzp, m_nHypoteka, m_bZuctovat != 0, false);
    // The record was changed directly and not through SetZuctovani, so the recalculation has to be
    // called for here.
    m_pStroj->PrepocetDane();
    return 0;
}

// Settles the pension fields by the rules of the year, saves, and only then computes and displays.
// Computing before the save would show results of the previous inputs.
void CBoKZuctrokWiz::AfterLoad()
{
    if (!m_pStroj || !m_bVlastni)
        return;
    const quint16 y = m_nRok;
    const qint32 limit = zuctrokLimitDuchodu(y);
    const qint32 sleva = zuctrokZakladniSleva(y);
    // Up to 2005 the pension eats the allowance away bit by bit: in 2005 a pension of 30 000
    // leaves 38 040 - 30 000 = 8 040. In 2006 and 2007 it is all or nothing: 38 040 keeps the
    // whole credit of 7 200, 38 041 loses it.
    if (m_bDuchod == 0) {
        m_nDuchod = 0;
        m_nPoDuchodu = 0;
    } else if (y < 2006) {
        m_nPoDuchodu = std::max(0, limit - m_nDuchod);
    } else {
        m_nPoDuchodu = m_nDuchod > limit ? 0 : sleva;
    }
    // Replaces whatever the pension flag gave above, since from 2008 only the waiver decides.
    if (y >= 2008) {
        // The waiver is kept as a pension of one crown, which gives no basic credit.
        m_nDuchod = m_bBezSlevy != 0 ? 1 : 0;
        m_nPoDuchodu = m_bBezSlevy != 0 ? 0 : sleva;
    }

    // What the clerk changed goes into the engine first; a refused write keeps the display.
    const int kod = Save(1);
    if (kod != 0 && ReportResult(kod) != 0)
        return;

    // Refilled before NactiRadky, because the relief rows point into the entries of m_rok;
    // refilling it alone could leave them pointing at entries that are gone.
    m_pStroj->GetDanRokSoucet(y, m_rok);
    m_nHypoteka = m_itVlastni->hypoteka / 100;
    NactiRadky();

    CBoRocniZuctovani v;
    m_pStroj->ComputeRocniZuctovani(y, v, nullptr);
    // The order must match the index constants, such as kDan or kZalohy, by which the array is
    // read below. A value added or moved here without them shifts the figures that follow.
    m_anVypocet = {v.nezdanPoplatnik,
                   v.nezdanDeti,
                   v.nezdanManzel,
                   v.nezdanInvalidita,
                   v.nezdanPlnaInvalidita,
                   v.nezdanZtpp,
                   v.nezdanStudent,
                   v.dary,
                   v.daryPovodne,
                   v.odbory,
                   v.zkousky,
                   v.penzijni,
                   v.zivotni,
                   v.hypoteka,
                   v.nezdanCelkem,
                   zuctrokKoruny(v.zakladZaokrouhleny),
                   v.slevaPoplatnik,
                   v.slevaDeti,
                   v.slevaManzel,
                   v.slevaInvalidita,
                   v.slevaPlnaInvalidita,
                   v.slevaZtpp,
                   v.slevaStudent,
                   v.slevyCelkem,
                   zuctrokKoruny(v.dan),
                   zuctrokKoruny(v.slevaUplatnena),
                   zuctrokKoruny(v.slevaDetiUplatnena),
                   zuctrokKoruny(v.danPoSlevach),
                   zuctrokKoruny(v.danPoSlevaDeti),
                   v.bonusDeti,
                   v.zalohy,
                   v.mesicniSlevy,
                   v.mesicniSlevyDeti,
                   zuctrokKoruny(v.zalohyBezSlev),
                   zuctrokKoruny(v.zalohyBezSlevDeti),
                   v.mesicniBonusy};
    const auto& c = m_anVypocet;

    // Up to 2004 the advances against the tax; later the child credits and bonuses too, the
    // bonuses only for an income of at least six minimum wages.
    qint64 d = 0;
    // With a minimum wage of 8 000 the border is 48 000: an income of 47 999 leaves the bonuses
    // out, 48 000 counts them. Bonuses already paid out raise the difference and the yearly bonus
    // lowers it.
    if (y <= 2004)
        d = qint64(c[kDan]) - c[kZalohy];
    else if (qint64(v.prijem) < 6 * qint64(GetMinimalniMzda(InitDatum(y, 1, 1))))
        d = qint64(c[kDanPoSleveDeti]) - c[kZalohyPoSleveDeti];
    else
        d = qint64(c[kDanPoSleveDeti]) + c[kVyplaceneBonusy] - c[kZalohyPoSleveDeti] - c[kBonus];
    // Positive when the tax exceeds the advances. A tax of 20 000 against advances of 23 000 gives
    // -3 000, shown as the amount 3 000 beside the plus picture chosen at the end.
    m_nRozdilZnamenko = zuctrokKoruny(d);
    m_nRozdil = zuctrokKoruny(std::llabs(d));

    // Children change from allowance to credit a year before the other reliefs, so 2005 shows a
    // credit for the children but still an allowance for the taxpayer.
    m_nZobrDeti = y >= 2005 ? c[kZvyhodneniDeti] : c[kNezdanDeti];
    m_nZobrPoplatnik = y >= 2006 ? c[kSlevaPoplatnik] : c[kNezdanPoplatnik];
    if (y >= 2006)
        m_anZobrUlevy = {c[kSlevaManzel], c[kSlevaInvalidita], c[kSlevaPlnaInvalidita],
                         c[kSlevaZtpp], c[kSlevaStudent]};
    else
        m_anZobrUlevy = {c[kNezdanManzel], c[kNezdanInvalidita], c[kNezdanPlnaInvalidita],
                         c[kNezdanZtpp], c[kNezdanStudent]};
    // One more than the records, which leaves room to scroll to the empty row where a new one is
    // entered: three children give a range of 4.
    for (int i = 0; i < kSeznamu; ++i)
        m_anRozsah[i] = m_anPocet[i] + 1;
    m_hZnamenko = d > 0 ? kBmpMinus : d < 0 ? kBmpPlus : 0;
}

// Needs a loaded engine, which AfterLoad has checked before the rows are built. A number that is
// not in the family list gives an empty name.
QString CBoKZuctrokWiz::JmenoClena(qint16 cislo) const
{
    const auto pos = m_pStroj->FindPolozkaId(quint16(cislo));
    return pos != m_pStroj->m_rodina.end() ? pos->FormatCeleJmeno() : QString();
}

void CBoKZuctrokWiz::NactiRadky()
{
    // Row 0 is the own employer, filled by Load, so clearing starts at 1.
    for (int i = 1; i < 4; ++i) {
        m_apPlatce[i] = nullptr;
        m_adZaklad[i] = 0;
        m_anMesicePlatce[i] = 0;
        m_astrPlatce[i].clear();
        m_ahPlatce[i] = 0;
    }
    m_apUleva = {};
    m_anMesiceUlevy = {};
    m_ahUleva = {};
    m_astrJmeno = {};
    // The counts start again from 0, as they grow with each record met below; the scroll positions
    // in m_anPosun are kept.
    m_anPocet = {};

    for (CAoDanRok& r : m_pStroj->m_danRoky) {
        // Leaves out the own record and the settlement's corrections, which have payer numbers
        // outside this range.
        if (r.rok != m_nRok || r.cislo_platce < CAoDanRok::kPrvniJinyPlatce ||
            r.cislo_platce >= CAoDanRok::kPlatceZuctovani)
            continue;
        // Counts the payer even when its row is scrolled out of sight, so the count ends as the
        // total. With a scroll position of 1, four payers get the indexes -1, 0, 1 and 2: the
        // first is hidden and the others fill the three rows.
        const int index = m_anPocet[kSeznamPlatci]++ - m_anPosun[kSeznamPlatci];
        if (index < 0 || index > 2)
            continue;
        m_apPlatce[index + 1] = &r;
        m_astrPlatce[index + 1] = r.platce;
        m_adZaklad[index + 1] = double(r.GetZakladDaneZal()) / 100.0;
        m_anMesicePlatce[index + 1] = r.obdobi;
    }

    // A list's rows from its scroll position: `prvni` the first slot, `jmeno` its first name.
    const auto radek = [this](CAoProhlaseniPolozka& p, Seznam seznam, int prvni, int radku,
                              int jmeno) {
        const int index = m_anPocet[seznam]++ - m_anPosun[seznam];
        if (index < 0 || index >= radku)
            return;
        m_apUleva[prvni + index] = &p;
        m_anMesiceUlevy[prvni + index] = p.obdobi;
        m_astrJmeno[jmeno + index] = JmenoClena(p.cislo_prisl);
    };
    // The names share one array: children take places 0 to 2, spouses 3 and 4, studies 5 and 6,
    // the mortgage 7.
    for (CAoProhlaseniPolozka& p : m_rok.polozky) {
        switch (p.kod) {
        case kKodDite:
            radek(p, kSeznamDeti, kSlotDeti, 3, 0);
            break;
        case kKodManzel:
            radek(p, kSeznamManzele, kSlotManzel, 2, 3);
            break;
        case kKodStudium:
            radek(p, kSeznamStudia, kSlotStudium, 2, 5);
            break;
        case kKodInvalidita12:
        case kKodInvalidita3:
        case kKodZtpp: {
            // Works only while the three codes follow one another in the same order as their
            // slots. These reliefs have one row each, without scrolling or a name.
            const int slot = kSlotInvalidita12 + (p.kod - kKodInvalidita12);
            m_apUleva[slot] = &p;
            m_anMesiceUlevy[slot] = p.obdobi;
            break;
        }
        case kKodHypoteka:
            m_apUleva[kSlotHypoteka] = &p;
            m_anMesiceUlevy[kSlotHypoteka] = p.obdobi;
            m_astrJmeno[7] = JmenoClena(p.cislo_prisl);
            break;
        default:
            break;
        }
    }

    // A row with a record opens it; the first empty row offers a new one, later ones nothing.
    const auto obrazky = [](auto zaznamy, int* obrazek, int radku) {
        // Three rows with a record only in the first get the open picture, the new picture and, in
        // the third, the 0 set above.
        bool novy = false;
        for (int i = 0; i < radku; ++i) {
            if (zaznamy(i))
                obrazek[i] = kBmpOtevrit;
            else if (!novy) {
                obrazek[i] = kBmpNovy;
                novy = true;
            }
        }
    };
    obrazky([this](int i) { return m_apPlatce[i + 1] != nullptr; }, &m_ahPlatce[1], 3);
    obrazky([this](int i) { return m_apUleva[kSlotDeti + i] != nullptr; }, &m_ahUleva[kSlotDeti],
            3);
    obrazky([this](int i) { return m_apUleva[kSlotManzel + i] != nullptr; },
            &m_ahUleva[kSlotManzel], 2);
    obrazky([this](int i) { return m_apUleva[kSlotStudium + i] != nullptr; },
            &m_ahUleva[kSlotStudium], 2);
    m_ahUleva[kSlotHypoteka] = m_apUleva[kSlotHypoteka] ? kBmpOtevrit : kBmpNovy;
}

int CBoKZuctrokWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    if (controlId == kIdRezident) {
        // A list filled earlier is kept, so a repeated call does not double the states.
        if (!prvek->m_polozky.isEmpty())
            return 1;
        KontrolaPrvekSink sink(*prvek);
        if (CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>())
            data->FillComboUzivCiselnik(&sink, GetKontext().GetFirmaId(), kZuctrokCiselnikStaty);
        return 1;
    }
    if (controlId == kIdOsobaOzp) {
        if (prvek->m_polozky.isEmpty()) {
            for (int i = 0; i < 3; ++i) {
                prvek->m_polozky.append(platform::tr(kZuctrokOzpTexty + i));
                // The value stored with each text is its position, 0 to 2.
                prvek->m_data.append(i);
            }
        }
        return 1;
    }
    return 0;
}

int CBoKZuctrokWiz::OnDuchod(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // Puts in the smallest pension that takes the whole relief away in AfterLoad. Up to 2005 that
    // is the limit itself, as the remainder is then 0; from 2006 it is 38 041, one crown above,
    // because there the pension must exceed the limit.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && m_bDuchod != 0)
        m_nDuchod = m_nRok <= 2000 ? 36000 : m_nRok <= 2005 ? 38040 : 38041;
    return 0;
}

int CBoKZuctrokWiz::OnBezSlevy(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    // Only the flag is stored; AfterLoad turns it into the pension of one crown.
    ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

// ---- relief rows ----

CBoMzdyStroj::DanRokPos CBoKZuctrokWiz::ZuctovaniPos() const
{
    // The settlement's corrections are kept in a yearly record under a payer number of their own.
    // An engine must be loaded, as this is not checked here.
    return m_pStroj->FindDanRokPlatcePos(m_nRok, CAoDanRok::kPlatceZuctovani);
}

// A relief shown in a row lies in m_rok, so the engine's own entry has to be looked up before it
// can be changed. With `zuctovani` the settlement's record is searched, without it those of the
// payers; the first match counts.
CAoProhlaseniPolozka* CBoKZuctrokWiz::FindUlevaPlatce(const CAoProhlaseniPolozka& polozka,
                                                      bool zuctovani)
{
    if (!m_pStroj)
        return nullptr;
    for (CAoDanRok& r : m_pStroj->m_danRoky) {
        if (r.rok != m_nRok || (r.cislo_platce == CAoDanRok::kPlatceZuctovani) != zuctovani)
            continue;
        for (CAoProhlaseniPolozka& p : r.polozky)
            if (zuctrokStejnaUleva(p, polozka))
                return &p;
    }
    return nullptr;
}

bool CBoKZuctrokWiz::IsUlevaZuctovani(const CAoProhlaseniPolozka* polozka)
{
    return polozka && FindUlevaPlatce(*polozka, true) != nullptr;
}

qint32 CBoKZuctrokWiz::GetMaskaPlatce(const CAoProhlaseniPolozka* polozka)
{
    const CAoProhlaseniPolozka* p = polozka ? FindUlevaPlatce(*polozka, false) : nullptr;
    // A result of 0 tells UlozitUlevu that the incomes give no months for this relief.
    if (!p)
        return 0;
    // A child's months without a correction are those the settlement proposes.
    return m_pStroj ? m_pStroj->GetMesiceDiteteZuctovani(*p, m_nRok) : p->obdobi;
}

int CBoKZuctrokWiz::StoreUleva(const CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo,
                               qint32 maska)
{
    if (!m_pStroj || !m_bVlastni)
        return 0;
    // A spouse relief gets no correction: its yearly entry is changed in place, and without such
    // an entry nothing is written.
    if (kod == kKodManzel) {
        CAoProhlaseniPolozka* cil = polozka ? FindUlevaPlatce(*polozka, false) : nullptr;
        if (!cil)
            return 0;
        return ZapisSKontrolou([&](bool kontrola) {
            return m_pStroj->StoreRocniPolozkaKod(m_itVlastni, *cil, cislo, maska, true, kontrola);
        });
    }
    if (!IsUlevaZuctovani(polozka)) {
        // A new correction of the settlement: its months replace those of the incomes.
        return ZapisSKontrolou([&](bool kontrola) {
            return m_pStroj->StoreZuctovaniPolozka(m_nRok, kod, 0, cislo, maska, true, kontrola);
        });
    }
    // A correction exists already, so it is updated rather than stored a second time. The check
    // above has found it, so the pointer is not null.
    CAoProhlaseniPolozka* cil = FindUlevaPlatce(*polozka, true);
    return ZapisSKontrolou([&](bool kontrola) {
        return m_pStroj->UpdateZuctovaniPolozka(m_nRok, *cil, cislo, maska, true, kontrola);
    });
}

int CBoKZuctrokWiz::DeleteUleva(const CAoProhlaseniPolozka* polozka, quint16 kod)
{
    if (!m_pStroj || !m_bVlastni || !polozka)
        return 0;
    if (kod == kKodManzel) {
        // Copied, since the deletion may remove the very entry that `polozka` points to.
        const CAoProhlaseniPolozka kopie = *polozka;
        const int kod_ = m_pStroj->CheckDeleteRocniPolozka(m_itVlastni, kopie);
        if (kod_ != 0)
            return kod_;
        return m_pStroj->DeleteRocniPolozka(m_itVlastni, kopie, true, false);
    }
    // A relief that comes from the incomes alone has no correction to take back, which counts as
    // success.
    if (!IsUlevaZuctovani(polozka))
        return 0;
    const CAoProhlaseniPolozka cil = *FindUlevaPlatce(*polozka, true);
    const int kod_ = m_pStroj->CheckDeleteZuctovaniPolozka(m_nRok, cil);
    if (kod_ != 0)
        return kod_;
    return m_pStroj->DeleteZuctovaniPolozka(m_nRok, cil, true, false);
}

void CBoKZuctrokWiz::AdjustScroll(quint16 kod, bool pridano)
{
    Seznam seznam = kSeznamDeti;
    if (kod == kKodStudium)
        seznam = kSeznamStudia;
    else if (kod == kKodManzel)
        seznam = kSeznamManzele;
    else if (kod != kKodDite)
        return;
    // Keeps the empty row for a new record in sight. The count is the one from before the change:
    // a second child still fits the three rows beside the empty one, a third moves the list by
    // one. The lists of two rows move from the second record on. A deletion moves back by one,
    // never below 0.
    qint32& posun = m_anPosun[seznam];
    if (!pridano && posun > 0)
        --posun;
    else if (pridano && (seznam == kSeznamDeti ? m_anPocet[seznam] > 1 : m_anPocet[seznam] != 0))
        ++posun;
}

int CBoKZuctrokWiz::UlozitUlevu(const CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo,
                                qint32 maska, int volba)
{
    // Without an entry this is a new relief, and one with no months chosen is not worth storing.
    if (!polozka) {
        if (maska == 0)
            return 0;
        int kod_ = 0;
        if (kod == kKodManzel)
            kod_ = ZapisSKontrolou([&](bool kontrola) {
                return m_pStroj->StoreRocniPolozka(m_itVlastni, kod, 0, cislo, maska, true,
                                                   kontrola);
            });
        else
            kod_ = StoreUleva(nullptr, kod, cislo, maska);
        if (kod_ == 0)
            AdjustScroll(kod, true);
        return kod_;
    }
    // The months given by the incomes decide between correcting and taking a correction back. If
    // they are January to December and the clerk, with `volba` 1, picks January to June, a
    // correction is stored; if he picks the whole year, an existing correction is deleted.
    const qint32 prijmy = GetMaskaPlatce(polozka);
    if (maska != 0 && (volba == 1 || prijmy != 0)) {
        if (kod == kKodManzel)
            return StoreUleva(polozka, kod, cislo, maska);
        // The months the incomes give need no correction.
        if (volba == 0 || maska == prijmy)
            return DeleteUleva(polozka, kod);
        return StoreUleva(polozka, kod, cislo, maska);
    }
    int kod_ = 0;
    // Reached with no months chosen although the incomes give some: a correction without months is
    // stored, which overrides them. Deleting would bring the incomes' months back.
    if (kod != kKodManzel && volba == 1 && maska != prijmy)
        return StoreUleva(polozka, kod, cislo, maska);
    kod_ = DeleteUleva(polozka, kod);
    if (kod_ == 0)
        AdjustScroll(kod, false);
    return kod_;
}

int CBoKZuctrokWiz::OdstranitClena(const CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo)
{
    if (!m_pStroj || !m_bVlastni)
        return 0;
    int kod_ = 0;
    // The relief entry goes before the family member, because the entry itself would keep the
    // member from being deleted.
    if (polozka) {
        const CAoProhlaseniPolozka kopie = *polozka;
        kod_ = m_pStroj->CheckDeleteRocniPolozka(m_itVlastni, kopie);
        if (kod_ == 0)
            kod_ = m_pStroj->DeleteRocniPolozka(m_itVlastni, kopie, true, false);
        AdjustScroll(kod, false);
    }
    const auto pos = m_pStroj->FindPolozkaId(quint16(cislo));
    // With no such member in the list, the result of deleting the entry is what is returned.
    if (pos == m_pStroj->m_rodina.end())
        return kod_;
    // The member stays while an entry of any payer still names it.
    kod_ = m_pStroj->DeleteReliefItem(pos, true, true);
    if (kod_ != 0)
        ShowError(kod_);
    return kod_;
}

int CBoKZuctrokWiz::UlozitHypoteku(qint16 cislo, qint32 castka, quint8 mesice, quint8 ucastnici)
{
    if (!m_pStroj || !m_bVlastni)
        return 0;
    CBoHypotekaUdaje udaje;
    udaje.hypoteka = castka;
    udaje.pocmeshyp = mesice;
    udaje.pocucasthyp = ucastnici;
    // The three figures are written together, so a refusal or a declined question holds all of
    // them back.
    return ZapisSKontrolou(
        [&](bool kontrola) { return m_pStroj->SetHypotekaMinula(cislo, udaje, kontrola, true); });
}

void CBoKZuctrokWiz::SetAdresa(CBoMzdyStroj& stroj, qint32 adresaId)
{
    // Cleared first, so an id of 0 or one the engine does not find leaves no address instead of
    // the previous one.
    m_nAdresaId = 0;
    m_strAdresa.clear();
    if (adresaId == 0)
        return;
    const auto pos = stroj.FindAdresaPos(adresaId);
    if (pos == stroj.m_adresy.end())
        return;
    m_nAdresaId = adresaId;
    const QString ulice = pos->FormatUlice();
    m_strAdresa = ulice;
    // The separator is added only after a street: "Dlouhá 5" and "Praha" give "Dlouhá 5; Praha",
    // without a street just "Praha".
    if (!ulice.isEmpty())
        m_strAdresa += QStringLiteral("; ");
    m_strAdresa += pos->FormatObec();
}

void CBoKZuctrokWiz::ClearAdresa()
{
    m_nAdresaId = 0;
    m_strAdresa.clear();
    // Marked here because the id is changed by code and not through a field; SetAdresa, which Load
    // uses too, does not mark the form.
    MarkModified();
}

// ---- the settlement item ----

CBoMzdaS* CBoKZuctrokWiz::GetZuctovani(bool porovnani) const
{
    // Null when there is no engine, no such month or no settlement item in it. The pointer leads
    // into the month's own list.
    return m_pStroj ? zuctrokPolozka(m_pStroj->GetPracMes(porovnani)) : nullptr;
}

bool CBoKZuctrokWiz::IsZuctovaniMozne() const
{
    const CBoFormKontext& k = GetKontext();
    if (!k.GetCasovyStav())
        return false;
    const CAoObdobi vUziti = k.GetObdobi();
    // A year is settled in the one that follows it: 2008 only while a month of 2009 is in use.
    if (vUziti.rok != m_nRok + 1)
        return false;
    const CBoCasovyStav* stav = k.GetCasovyStav();
    // Year 0 means that no past period is open, and then nothing more is asked.
    if (stav->GetMinuleObdobi().rok == 0)
        return true;
    // A past period: only where the settlement of that month is concerned.
    const CAoDanRok* vlastni = GetVlastni();
    const bool s = GetZuctovani() != nullptr;
    if (!vlastni)
        return false;
    // Without an item in the month, a past period may get one only if the year has no settlement
    // month yet and the current period also lies in the following year.
    if (!s)
        return vlastni->mesic_zuctovani == 0 && k.GetAktualniObdobi().rok == m_nRok + 1;
    // An existing item may be settled again only in its recorded month: one recorded for 3/2009 is
    // open in 3/2009 and closed in 4/2009.
    return vlastni->mesic_zuctovani == MakeObdobiKod(quint8(vUziti.mesic), vUziti.rok);
}

bool CBoKZuctrokWiz::IsSmazaniMozne() const
{
    const CBoFormKontext& k = GetKontext();
    if (!k.GetCasovyStav() || !GetZuctovani())
        return false;
    const quint16 rok = k.GetRok();
    // In 2007 an item that the comparison month lacks may be deleted even when settling is not
    // possible. In either case the year in use must be the current one.
    const bool n = rok == 2007 && GetZuctovani(true) == nullptr;
    return (IsZuctovaniMozne() || n) && rok == k.GetAktualniObdobi().rok;
}
