/*
 * Edits how one employment relation takes part in income tax and in social, sickness and health
 * insurance. LoadPomer reads the dates from the relation record and the participation from the
 * employee month, then NactiDruh derives the employment kind, the state texts and their colours.
 * Callbacks for the participation fields adjust the dependent fields, in some cases after a
 * question, and end in PrepocitatPomer, which saves, has the tax recomputed and loads the relation
 * again. Without an engine and a loaded relation that round trip does nothing. The period decides
 * which employment codes and rules apply, with 2009 as the dividing year.
 */
#include "forms/CBoKDanPPomWiz.h"

#include "common/CAoPracPomerS.h"
#include "common/CItemSink.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>
#include <cmath>

namespace {

// Bits of the relation's second flag word: a member of a statutory body, and the start of
// participation entered by hand.
constexpr quint16 kTrvaleStatutar = 0x0010;
constexpr quint16 kTrvaleUcastRucne = 0x0040;
// An earlier relation carries its participation over when it ended at most this many months
// before the relation began.
constexpr int kMesicuPredchoziUcasti = 6;
// The user code list of the termination reasons, and its item 0 ("<nezadáno>").
constexpr quint8 kCiselnikDuvodu = 6;
constexpr quint16 kDuvodNezadan = 1536;
constexpr quint8 kDruhBezUcasti = 40;
// Serves both as the full percentage and as the factor between percent and hundredths of a
// percent.
constexpr double kSto = 100.0;

// Expects a valid date. Six months before 15 March 2010 the month comes to -3, which becomes 9 of
// the year before: 15 September 2009. The day is capped as well, so 31 August 2010 gives 28
// February 2010.
COleDateTime minusMesicu(const COleDateTime& datum, int mesicu)
{
    int mesic = datum.GetMonth() - mesicu;
    int rok = datum.GetYear();
    while (mesic < 1) {
        mesic += 12;
        --rok;
    }
    const int den = std::min(datum.GetDay(), GetPocetDnu(quint8(mesic), quint16(rok)));
    return COleDateTime(rok, mesic, den, 0, 0, 0);
}

bool platne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

CBoKDanPPomWiz::CBoKDanPPomWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    if (GetKontext().GetCasovyStav())
        m_obdobi = GetKontext().GetObdobi();
    SetDefaults();
}

bool CBoKDanPPomWiz::IsV2009() const
{
    return JeRok2009PredSrpnem(m_obdobi) || JeRok2009OdSrpna(m_obdobi);
}

// Clears the relation but keeps the engine, the employee month and the period. With m_pPomer null,
// Save and PrepocitatPomer do nothing until LoadPomer finds a relation again.
void CBoKDanPPomWiz::SetDefaults()
{
    m_cisloPP = 0;
    m_pPomer = nullptr;
    m_text.clear();
    m_zacatek = m_konec = m_vypoved = InitDatumNull();
    m_nastupOrg = m_socOd = m_duchOd = m_zdrOd = InitDatumNull();
    m_cinnost = 0;
    m_statutar = 0;
    m_duvodKonce = kDuvodNezadan;
    m_dan = m_socialni = m_nemocenske = m_zdravotni = m_minZP = m_bonus = 1;
    m_minMzda = kSto;
    m_zahrSoc = m_zahrZdr = 0;
    m_neuplatnitSlevu = m_uplatnitSlevu = m_bezNarokuVypoved = m_bezNarokuDelka = 0;
    m_svatek = 0;
    m_ucastVypocet = 1;
    m_textPrijem.clear();
    m_textDelka.clear();
    m_textPredchozi.clear();
    m_textUcast.clear();
    m_barvaPrijem = m_barvaDelka = m_barvaUcast = kZelena;
    m_barvaPredchozi = kCervena;
    m_predchozi = 0;
    m_druh = 0;
    m_pedagog = 0.0;
}

int CBoKDanPPomWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

CBoPracMes* CBoKDanPPomWiz::GetMesic() const
{
    return m_pStroj ? m_pStroj->GetPracMes(false, m_pPracMes) : nullptr;
}

void CBoKDanPPomWiz::LoadPomer(CBoMzdyStroj& stroj, quint16 cisloPP)
{
    m_pStroj = &stroj;
    m_cisloPP = cisloPP;
    if (GetKontext().GetCasovyStav())
        m_obdobi = GetKontext().GetObdobi();
    CAoPracPomerS* pomer = stroj.GetPomer(cisloPP);
    if (!pomer)
        return;
    m_pPomer = pomer;
    m_text = pomer->pompopis;
    m_zacatek = pomer->praczac;
    m_konec = pomer->prackon;
    m_cinnost = pomer->GetDruhKod(m_obdobi);
    m_duvodKonce = pomer->konec_kod;
    m_vypoved = pomer->pracvyp;
    m_statutar = (pomer->zapoc_trvale & kTrvaleStatutar) != 0;
    // The bit marks a start entered by hand, so the field for a computed start is its opposite.
    m_ucastVypocet = (pomer->zapoc_trvale & kTrvaleUcastRucne) == 0;
    m_nastupOrg = pomer->nastzam;
    m_socOd = pomer->nempzac;
    m_duchOd = pomer->duchzac;
    m_zdrOd = pomer->zdrpzac;
    // Without an employee month the participation fields keep the values they had; only the data
    // of the relation record are loaded.
    if (const CBoPracMes* mesic = GetMesic()) {
        m_dan = mesic->IsPomerUcastDan(*pomer);
        m_socialni = mesic->IsPomerUcastSoc(*pomer);
        m_nemocenske = mesic->IsPomerUcastNem(*pomer);
        m_zdravotni = mesic->IsPomerUcastZdr(*pomer);
        m_minZP = mesic->IsPomerMinZP(*pomer);
        m_bonus = mesic->IsPomerBonus(*pomer);
        // The month holds the share in hundredths of a percent: 7500 becomes 75.0.
        m_minMzda = mesic->GetPomerProcMinMzdy(*pomer) / kSto;
        m_zahrSoc = mesic->IsPomerZahrSoc(*pomer);
        m_zahrZdr = mesic->IsPomerZahrZdr(*pomer);
        m_neuplatnitSlevu = mesic->IsPomerNeuplatnitSlevu(*pomer);
        m_uplatnitSlevu = mesic->IsPomerUplatnitSlevu(*pomer);
        m_bezNarokuVypoved = mesic->IsPomerBezNarokuVypoved(*pomer);
        m_bezNarokuDelka = mesic->IsPomerBezNarokuDelka(*pomer);
        m_svatek = mesic->IsPomerSvatekNahrada(*pomer);
        const CBoPomerMes* pomerMes = mesic->FindPomer(cisloPP);
        m_pedagog = pomerMes ? pomerMes->GetRozsahPedagog() : 0.0;
    }
    // Must come last, since it works from the sickness flag, the start date and the relation
    // number set above.
    NactiDruh();
}

void CBoKDanPPomWiz::AfterLoad()
{
    if (m_pStroj && m_pStroj->GetPomer(m_cisloPP))
        NactiDruh();
}

void CBoKDanPPomWiz::NactiDruh()
{
    m_druh = kBezDruhu;
    const CBoPracMes* mesic = GetMesic();
    // Without sickness insurance the kind stays kBezDruhu. With it, the month's participation type
    // is mapped from 2009 on; an earlier period or a missing month gives 0.
    if (m_nemocenske && m_pPomer)
        m_druh =
            mesic && IsOd2009() ? MapTypUcastiKod(quint32(mesic->GetPomerTypUcasti(*m_pPomer))) : 0;
    // The earlier relation whose participation may carry over: it began no later than this
    // one and has not ended, or ended at most six months before this one began.
    bool nalezen = false;
    bool ucastnil = false;
    COleDateTime konec = InitDatumNull();
    if (m_pStroj && platne(m_zacatek)) {
        const COleDateTime hranice = minusMesicu(m_zacatek, kMesicuPredchoziUcasti);
        for (const CAoPracPomerS& jiny : m_pStroj->m_pomery) {
            // Skips this relation itself, those without a start date and those that began later;
            // one that began on the same day still counts.
            if (jiny.cislo_pp == m_cisloPP || !platne(jiny.praczac) || m_zacatek < jiny.praczac)
                continue;
            // For a start on 15 March 2010 the limit is 15 September 2009: an end on that day
            // still qualifies, one on the 14th does not. The first match in list order is taken,
            // and its end date and participation go into the texts.
            if (!platne(jiny.prackon) || !(jiny.prackon < hranice)) {
                nalezen = true;
                // Without a month the answer comes from the relation's own flag word, where a
                // clear bit 0x20 means participation.
                ucastnil = mesic ? mesic->IsPomerUcastNem(jiny) : (jiny.zapoc_mesice & 0x20) == 0;
                konec = jiny.prackon;
                break;
            }
        }
    }
    m_predchozi = nalezen;
    FormatUcastTexty(m_druh, m_textPrijem, m_textDelka, m_textUcast, m_textPredchozi, nalezen,
                     ucastnil, konec);
    const bool bezDruhu = m_druh < 0 || m_druh > 4;
    // Outside kinds 0 to 4 no earlier participation is shown. The clearing must follow
    // FormatUcastTexty, which is given this text to fill.
    if (bezDruhu)
        m_textPredchozi.clear();
    const auto barva = [](bool zelena) { return zelena ? kZelena : kCervena; };
    m_barvaPrijem = barva(bezDruhu || m_druh == 0 || m_druh == 2 || m_druh == 4);
    m_barvaDelka = barva(bezDruhu || m_druh == 0 || m_druh == 1);
    // Kind 2 depends on an earlier relation: with one found, the participation is green, without
    // one red. Its income colour is green and its length colour red in both cases.
    m_barvaUcast = barva(bezDruhu || m_druh == 0 || m_druh == 4 || (m_druh == 2 && nalezen));
    m_barvaPredchozi = barva(!bezDruhu && nalezen);
}

bool CBoKDanPPomWiz::JeDelkaMin15Dni() const
{
    if (!m_pPomer || !platne(m_konec))
        return true;
    return IsDobaDelsi14Dni(m_zacatek, m_konec);
}

// The same code can count differently on either side of 2009: code 3 belongs here only before that
// year, code 8 only from it on. The test therefore has to use the period of the loaded relation.
bool CBoKDanPPomWiz::JeDohoda() const
{
    const quint8 k = m_cinnost;
    if (IsOd2009())
        return (k >= 7 && k <= 16) || k == kDruhBezUcasti;
    return k == 3 || k == 5 || k == 6 || (k >= 13 && k <= 20) || k == kDruhBezUcasti;
}

bool CBoKDanPPomWiz::JeBezUcasti() const
{
    return m_cinnost == kDruhBezUcasti;
}

// Codes 22 to 24 count only from 2009; in an earlier period the answer is false for them too.
bool CBoKDanPPomWiz::JeSpolecnik() const
{
    return IsOd2009() && m_cinnost >= 22 && m_cinnost <= 24;
}

quint16 CBoKDanPPomWiz::GetRedukce(double podil)
{
    // The result is the missing part of the share in hundredths of a percent: 100 gives 0, 75.5
    // gives 2450 and 0 gives 10000. The clamp keeps it within 0 to 10000, which fits the 16-bit
    // word.
    return quint16(RoundToInt((kSto - std::clamp(podil, 0.0, kSto)) * kSto));
}

int CBoKDanPPomWiz::Validate(int)
{
    return 0;
}

int CBoKDanPPomWiz::Save(int)
{
    if (IsReadOnly() || !m_pStroj || !m_pPomer)
        return 0;
    // A share typed outside 0 to 100 was reported by its field; it is stored within them.
    const quint16 redukce = GetRedukce(m_minMzda);
    // The employment kind is stored as a participation type of three separate bits, so m_druh must
    // already agree with the sickness flag when Save runs.
    const quint8 typ = MapKodTypUcasti(m_druh);
    const bool typ1 = (typ & 0x1) != 0;
    const bool typ2 = (typ & 0x2) != 0;
    const bool typ4 = (typ & 0x4) != 0;
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    // A past period with a nonzero year means that an older month is displayed. Its values go
    // through the engine into that month, and the relation record is not written directly; without
    // a month, nothing is stored for a past period.
    const bool minule = stav && stav->GetMinuleObdobi().rok != 0;
    CBoPracMes* mesic = GetMesic();
    if (!minule) {
        CAoPracPomerS::PriznakyUcasti p;
        p.poplatnik = m_dan;
        p.socialni = m_socialni;
        p.nemocenske = m_nemocenske;
        p.zahranicniSoc = m_zahrSoc;
        p.zdravotni = m_zdravotni;
        p.minimalniZP = m_minZP;
        p.zahranicniZdr = m_zahrZdr;
        p.slevaNeuplatnit = m_neuplatnitSlevu;
        p.slevaUplatnit = m_uplatnitSlevu;
        p.bezNarokuVypoved = m_bezNarokuVypoved;
        p.bezNarokuDelka = m_bezNarokuDelka;
        p.pracovniPomerBonus = m_bonus;
        m_pPomer->SetPriznakyUcastiMM(p, redukce);
        m_pPomer->SetTypUcasti(typ1, typ2, typ4);
        m_pPomer->SetNahradaSvatek(m_svatek);
    } else if (mesic) {
        const CBoMzdyStroj::PriznakyUcasti p{m_dan != 0,
                                             m_socialni != 0,
                                             m_nemocenske != 0,
                                             m_zahrSoc != 0,
                                             m_zdravotni != 0,
                                             m_minZP != 0,
                                             m_zahrZdr != 0,
                                             m_neuplatnitSlevu != 0,
                                             m_uplatnitSlevu != 0,
                                             m_bezNarokuVypoved != 0,
                                             m_bezNarokuDelka != 0,
                                             m_bonus != 0};
        m_pStroj->SetPriznakyPomeru(*m_pPomer, *mesic, p, redukce);
        m_pStroj->SetTypUcasti(*m_pPomer, *mesic, typ1, typ2, typ4);
        m_pStroj->SetPriznak80(*m_pPomer, *mesic, m_svatek);
    }
    if (mesic) {
        if (CBoPomerMes* pomerMes = mesic->FindPomer(m_cisloPP))
            pomerMes->SetRozsahPedagog(m_pedagog);
        // The recomputation comes after the flags, the participation type and the teaching extent
        // are stored, so that it works with the new values.
        m_pStroj->PrepocetDane(mesic);
    }
    return 0;
}

int CBoKDanPPomWiz::PrepocitatPomer()
{
    if (!m_pPomer || !m_pStroj)
        return 0;
    int kod = Validate(0);
    // Codes below 14999 are handled by ReportResult, and only a final 0 lets the save go on. Codes
    // from 14999 on skip the save and are returned to the caller.
    if (kod < 14999)
        kod = ReportResult(kod);
    if (kod == 0) {
        kod = Save(1);
        // Loading again replaces the fields with what is stored. In read-only mode Save writes
        // nothing, so this puts the stored values back over the edited ones.
        LoadPomer(*m_pStroj, m_cisloPP);
    }
    return kod >= 14999 ? kod : 0;
}

bool CBoKDanPPomWiz::Zeptat(int kod)
{
    return AskResult(kod) == 0;
}

// Call it once m_nemocenske has its final value. Switched off, the kind becomes kBezDruhu; newly
// switched on from there, it starts as 1 for the codes of JeDohoda and as 0 for the others. A kind
// already chosen is kept.
void CBoKDanPPomWiz::UpravDruh(bool nemocenskeZapnuto)
{
    if (!m_nemocenske)
        m_druh = kBezDruhu;
    else if (m_druh == kBezDruhu && nemocenskeZapnuto)
        m_druh = JeDohoda() ? 1 : 0;
}

int CBoKDanPPomWiz::OnMinMzda(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    // The typed value stays in the field even when it is refused; GetRedukce limits it when it is
    // stored. An accepted share is not saved here but waits for the next save.
    return m_minMzda < 0.0 || m_minMzda > kSto ? kChybaMinMzda : 0;
}

int CBoKDanPPomWiz::OnSocialni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    // Sickness insurance follows the social flag both ways, while foreign insurance is only
    // switched off with it and never switched on here.
    if (m_socialni) {
        m_nemocenske = 1;
    } else {
        m_nemocenske = 0;
        m_zahrSoc = 0;
    }
    return PrepocitatPomer();
}

int CBoKDanPPomWiz::OnDuchodove(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || !IsOd2009())
        return 0;
    // Remembered before the rules below change it, so that UpravDruh can tell newly started
    // sickness insurance from one that was already on.
    const bool bylo = m_nemocenske != 0;
    // Three changes need consent: switching the insurance off for an ordinary relation, switching
    // it off for codes 22 to 24, and switching it on for code 40. An answer of No puts the flag
    // back and returns before anything is saved.
    if (!JeBezUcasti() && !JeSpolecnik() && !m_socialni) {
        if (!Zeptat(kOtazkaNemocenskeDuchodove)) {
            m_socialni = 1;
            return 0;
        }
    } else if (!JeBezUcasti() && JeSpolecnik() && !m_socialni) {
        if (!Zeptat(kOtazkaDuchodoveSpolecnik)) {
            m_socialni = 1;
            return 0;
        }
    } else if (JeBezUcasti() && m_socialni) {
        if (!Zeptat(kOtazkaDohodaDuchodove)) {
            m_socialni = 0;
            m_zahrSoc = 0;
            return 0;
        }
    }
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    const bool prvniObdobi =
        stav && GetKontext().GetAktualniObdobi() == stav->GetObdobiDatZacatek();
    if (m_socialni && !JeSpolecnik()) {
        // Sickness insurance is switched on without asking when no relation is loaded or the
        // current period is the one the data start with. Otherwise the clerk decides, and No
        // leaves the flag as it was.
        if (!m_pPomer || prvniObdobi || Zeptat(kOtazkaZapnoutNemocenske))
            m_nemocenske = 1;
    } else if (!m_socialni) {
        m_nemocenske = 0;
        m_zahrSoc = 0;
    }
    UpravDruh(!bylo && m_nemocenske);
    return PrepocitatPomer();
}

int CBoKDanPPomWiz::OnNemocenske(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || !IsOd2009())
        return 0;
    // The questions mirror each other: an ordinary relation asks before switching off, codes 22 to
    // 24 before switching on. No restores the old flag and skips the save.
    if (!JeSpolecnik() && !m_nemocenske) {
        if (!Zeptat(kOtazkaPotlacitNemocenske)) {
            m_nemocenske = 1;
            return 0;
        }
    } else if (JeSpolecnik() && m_nemocenske) {
        if (!Zeptat(kOtazkaSpolecnikNemocenske)) {
            m_nemocenske = 0;
            return 0;
        }
    }
    UpravDruh(m_nemocenske != 0);
    return PrepocitatPomer();
}

int CBoKDanPPomWiz::OnZdravotni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    // Switching health insurance on also sets the minimum base again, even if it was cleared
    // before; switching it off clears the foreign flag as well.
    if (m_zdravotni) {
        m_minZP = 1;
    } else {
        m_minZP = 0;
        m_zahrZdr = 0;
    }
    return PrepocitatPomer();
}

int CBoKDanPPomWiz::OnUplatnitSlevu(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                    const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    // The two discount options exclude each other, and the one just switched on wins;
    // OnNeuplatnitSlevu does the same the other way round.
    if (m_uplatnitSlevu && m_neuplatnitSlevu)
        m_neuplatnitSlevu = 0;
    return PrepocitatPomer();
}

int CBoKDanPPomWiz::OnNeuplatnitSlevu(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                      const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    if (m_uplatnitSlevu && m_neuplatnitSlevu)
        m_uplatnitSlevu = 0;
    return PrepocitatPomer();
}

int CBoKDanPPomWiz::OnUlozit(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // Serves fields on which no other field depends: a change goes straight to the save and
    // reload.
    return ExchangeValue(smer, hodnota, typ, pole) != 0 ? PrepocitatPomer() : 0;
}

int CBoKDanPPomWiz::OnPedagog(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    // Kept to two decimals, so 12.346 becomes 12.35. The value is not saved here; it reaches the
    // month with the next Save.
    m_pedagog = RoundToInt(m_pedagog * kSto) / kSto;
    return 0;
}

int CBoKDanPPomWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno) || (controlId != kIdCinnost && controlId != kIdDuvodKonce))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has items is not filled a second time and still counts as set up; a
    // missing control gives 0.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return prvek ? 1 : 0;
    KontrolaPrvekSink sink(*prvek);
    if (controlId == kIdDuvodKonce) {
        if (CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>())
            data->FillComboUzivCiselnik(&sink, GetKontext().GetFirmaId(), kCiselnikDuvodu);
        return 1;
    }
    // The period picks the list of employment codes: 1 to 24 and 40 from 2009 on, 0 to 22 and 40
    // before. The title number follows the code, so code 3 takes 11825 in the first list and 11712
    // in the second.
    if (IsOd2009()) {
        for (quint16 kod = 1; kod <= 24; ++kod)
            AddComboItemIdWord(&sink, 11823 + kod - 1, kod);
        AddComboItemIdWord(&sink, 11863, kDruhBezUcasti);
    } else {
        for (quint16 kod = 0; kod <= 9; ++kod)
            AddComboItemIdWord(&sink, 11709 + kod, kod);
        AddComboItemIdWord(&sink, 11749, kDruhBezUcasti);
        // The title numbers go on where those of code 9 ended: 11718 for 9, then 11719 for 10, up
        // to 11731 for 22.
        for (quint16 kod = 10; kod <= 22; ++kod)
            AddComboItemIdWord(&sink, 11719 + kod - 10, kod);
    }
    return 1;
}
