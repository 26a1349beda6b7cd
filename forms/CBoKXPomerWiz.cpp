/*
 * Edits the core data of one employment relation: its dates and kinds, the insurance
 * participation, the holiday right and the cost objects. The fields are filled by NovyPomer,
 * LoadPomer or LoadFromVeta, while m_pomer carries the parts of the relation that have no field
 * here. GetHodnoty merges both into one relation, which Validate gives to the engine for checking
 * and Save stores, as an addition while m_novy is set and as a change otherwise. Most field
 * callbacks first bring dependent fields into line, sometimes after a question, and then go
 * through UlozitZmenu, which checks and saves at once. After a save the displayed form is loaded
 * again from the engine.
 */
#include "forms/CBoKXPomerWiz.h"

#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CItemSink.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/MesicniPriznaky.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/VetaCiselnik.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/TarifKody.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "platform/StringTable.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Engine results above this are errors, up to it the number of queued questions.
constexpr qint32 kMaxVarovani = 255;

// The relation's attribute word: outside the headcount, the appointed statutory body, the
// statutory body of a company, the participation start entered by hand (clear: computed), left
// out of bulk processing.
constexpr quint16 kTrvaleMimoEvidenci = 0x0004;
constexpr quint16 kTrvaleStatOrganOzp = 0x0008;
constexpr quint16 kTrvaleStatOrganEldp = 0x0010;
constexpr quint16 kTrvaleUcastRucne = 0x0040;
constexpr quint16 kTrvaleMimoHromadne = 0x0400;
// The relation's holiday word: no holiday entitlement.
constexpr quint16 kDovolenaBezNaroku = 0x0001;
// Before this year the insurance activity code 5 exists.
constexpr quint16 kRokBezKodu5 = 2008;
// From this year an agreement to complete a job is insured above its decisive income.
constexpr quint16 kRokPojisteniDpp = 2012;
// An earlier relation counts for the participation when it ended at most this many months
// before this one began.
constexpr int kMesicuPredchoziUcasti = 6;
// The insurance activity of an agreement to complete a job, in both code tables.
constexpr quint8 kCinnostDpp = 40;
// An employment agreed for no more than this many calendar months earns no premium discount.
constexpr int kMesicuBezSlevy = 3;

// Sets or clears a single switch and keeps its neighbours: 0x0404 with 0x0400 cleared gives
// 0x0004.
quint16 pomerBit(quint16 slovo, quint16 bit, bool nastavit)
{
    return nastavit ? quint16(slovo | bit) : quint16(slovo & ~bit);
}

// The same day `posun` months later (earlier for a negative one), the last day of that month
// when it is shorter.
COleDateTime pomerPosunMesicu(const COleDateTime& datum, int posun)
{
    // Needs a valid date; both callers test that first. 31 August 2023 moved by -6 lands in month
    // 2 and, as February is shorter, on 28 February 2023.
    int rok = datum.GetYear();
    int mesic = datum.GetMonth() + posun;
    // Carries the month over the turn of the year: March 2024 moved by -6 gives month -3, which
    // becomes 9 of 2023.
    while (mesic < 1) {
        mesic += 12;
        --rok;
    }
    while (mesic > 12) {
        mesic -= 12;
        ++rok;
    }
    // Without the limit a day such as the 31st would make an invalid date in a shorter month.
    const int den = qMin(datum.GetDay(), GetPocetDnu(mesic, rok));
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

// The declaration's item of the yearly tax record and those of the disability reliefs of the
// 1st and 2nd degree, of the 3rd degree and of the ZTP/P card.
constexpr quint16 kPomerKodProhlaseni = 1;
// The order matters: entry i - 1 belongs to the relief slevy[i] in UlozitProhlaseniOd, where
// slevy[0] is handled with the declaration itself.
constexpr quint16 kPomerKodySlev[3] = {3, 4, 5};

CAoObdobi pomerObdobiVUziti(const CBoFormKontext& kontext)
{
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? stav->GetObdobiVUziti() : CAoObdobi();
}

// Null when there is no time state; callers must test it before use.
CBoMzdyStroj* pomerStroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

// The relation keeps the complement of the percentage in hundredths of a per cent.
quint16 procMmZProcent(double procent)
{
    // 100 per cent is stored as 0 and 75.5 as 2450. Rounding is needed because the product of two
    // doubles can fall just below the whole number. The percentage must lie between 0 and 100, or
    // the result would not suit the unsigned word.
    return quint16(std::lround((100.0 - procent) * 100.0));
}

double procentZProcMm(quint16 procMm)
{
    // The inverse of the function above: 2450 gives 75.5 again.
    return 100.0 - procMm / 100.0;
}

// The six low bits are stored inverted, a set bit meaning that the participation is missing; from
// 0x0040 up a set bit switches the property on. A word of 0 is therefore a fully insured relation
// without exceptions, and 0x0041 one without social insurance and with the foreign social switch.
CAoPracPomerS::PriznakyUcasti priznakyZeSlova(quint16 slovo)
{
    CAoPracPomerS::PriznakyUcasti p;
    p.socialni = (slovo & 0x0001) == 0;
    p.zdravotni = (slovo & 0x0002) == 0;
    p.poplatnik = (slovo & 0x0004) == 0;
    p.minimalniZP = (slovo & 0x0008) == 0;
    p.pracovniPomerBonus = (slovo & 0x0010) == 0;
    p.nemocenske = (slovo & 0x0020) == 0;
    p.zahranicniSoc = (slovo & 0x0040) != 0;
    p.zahranicniZdr = (slovo & 0x0080) != 0;
    p.slevaNeuplatnit = (slovo & 0x0100) != 0;
    p.slevaUplatnit = (slovo & 0x0200) != 0;
    p.bezNarokuVypoved = (slovo & 0x0400) != 0;
    p.bezNarokuDelka = (slovo & 0x0800) != 0;
    return p;
}

} // namespace

CBoKXPomerWiz::CBoKXPomerWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    // Named with its class, since virtual dispatch does not go below the class under construction.
    CBoKXPomerWiz::SetDefaults();
}

void CBoKXPomerWiz::SetDefaults()
{
    m_zacatek = InitDatumNull();
    m_konec = InitDatumNull();
    m_zpracovaniOd = InitDatumNull();
    m_nastupOrg = InitDatumNull();
    m_datumVypovedi = InitDatumNull();
    m_ucastSoc = InitDatumNull();
    m_ucastDuch = InitDatumNull();
    m_ucastZdr = InitDatumNull();
    m_druhPomeru = kDruhPomeruNezadan;
    m_duvodNastupu = kDuvodNastupuNezadan;
    m_duvodKonce = kDuvodKonceNezadan;
    m_popis.clear();
    m_cinnostPoj = 0;
    m_cinnostPoj09 = 0;
    m_minMzda = 100.0;
    // The starting switches come from the defaults of the structure, so the form does not keep a
    // second set of them.
    SetPriznaky(CAoPracPomerS::PriznakyUcasti());
    m_mimoEvidenci = 0;
    m_mimoHromadne = 0;
    m_statOrganOzp = 0;
    m_statOrganEldp = 0;
    // On means that the engine computes the participation dates. The relation stores the opposite
    // bit, which is set for dates entered by hand.
    m_vypocitatUcast = 1;
    m_bezNarokuDovolene = 0;
    m_zdroj = m_stredisko = m_cinnost = m_zakazka = 0;
    m_kategorie = 0;
    for (QString& text : m_verdikt)
        text.clear();
    m_cisloPP = 0;
    // Empties the carried copy too; otherwise the pay data or holiday right of the relation loaded
    // before would get into the next one through GetHodnoty.
    m_pomer = CAoPracPomerS();
    // Stays set until LoadPomer has taken over a stored relation, and decides between adding and
    // changing in Save.
    m_novy = true;
    m_resetDovolena = false;
}

int CBoKXPomerWiz::LoadPomer(CBoMzdyStroj& stroj, const CAoPracPomerS* pomer)
{
    if (pomer == nullptr)
        return 0;
    // A full copy, not just the edited members: GetHodnoty starts from it, so that saving this
    // form does not lose what other forms entered.
    m_pomer = *pomer;
    m_novy = false;
    m_cisloPP = pomer->cislo_pp;
    m_zacatek = pomer->praczac;
    m_konec = pomer->prackon;
    m_zpracovaniOd = pomer->evidzac;
    m_nastupOrg = pomer->nastzam;
    m_datumVypovedi = pomer->pracvyp;
    m_ucastSoc = pomer->nempzac;
    m_ucastDuch = pomer->duchzac;
    m_ucastZdr = pomer->zdrpzac;
    m_druhPomeru = pomer->pprac_kod;
    m_duvodNastupu = pomer->nastup_kod;
    m_duvodKonce = pomer->konec_kod;
    m_popis = pomer->pompopis;
    // Two code tables exist for the insurance activity, one used before 2009 and one from 2009.
    // Both codes are kept, and the period in use decides which one leads.
    m_cinnostPoj = pomer->GetDruh();
    m_cinnostPoj09 = pomer->GetDruh07();
    m_minMzda = procentZProcMm(pomer->proc_mm);
    SetPriznaky(priznakyZeSlova(pomer->zapoc_mesice));
    const quint16 trvale = pomer->zapoc_trvale;
    m_mimoEvidenci = (trvale & kTrvaleMimoEvidenci) ? 1 : 0;
    m_mimoHromadne = (trvale & kTrvaleMimoHromadne) ? 1 : 0;
    m_statOrganOzp = (trvale & kTrvaleStatOrganOzp) ? 1 : 0;
    m_statOrganEldp = (trvale & kTrvaleStatOrganEldp) ? 1 : 0;
    m_vypocitatUcast = (trvale & kTrvaleUcastRucne) ? 0 : 1;
    m_bezNarokuDovolene = (pomer->flg_dovolena & kDovolenaBezNaroku) ? 1 : 0;
    const bool od2009 = pomerObdobiVUziti(GetKontext()).rok >= 2009;
    // The category -1 stands for no sickness insurance. From 2009 it is decoded from the three low
    // bits of the word, and for earlier periods it is 0. The switches must have been set above, as
    // m_nemocenske is read here.
    m_kategorie = m_nemocenske == 0 ? -1
                  : od2009          ? MapTypUcastiKod(quint8(pomer->zapoc_mucast & 0x07))
                                    : 0;
    // Zeroed first, so that without a month the cost objects of the previous relation do not
    // remain.
    m_zdroj = m_stredisko = m_cinnost = m_zakazka = 0;
    if (const CBoPracMes* mesic = stroj.GetPracMes()) {
        // The engine returns the source and the order through unsigned variables while the fields
        // are signed, hence the two locals.
        quint32 zdroj = 0;
        quint32 zakazka = 0;
        mesic->GetPomerUvazekCislo(m_cisloPP, zdroj, m_stredisko, m_cinnost, zakazka);
        m_zdroj = qint32(zdroj);
        m_zakazka = qint32(zakazka);
    }
    m_resetDovolena = false;
    // Called last, because the verdicts are worked out from the start date, the number and the
    // category set above.
    AfterLoad();
    return 0;
}

bool CBoKXPomerWiz::IsDelkaMin15Dni() const
{
    return IsDobaDelsi14Dni(m_zacatek, m_konec);
}

void CBoKXPomerWiz::AfterLoad()
{
    // The earlier relation whose participation may carry over: it began no later than this one
    // and has not ended, or ended at most six months before this one began.
    bool nalezen = false;
    bool ucastnil = false;
    COleDateTime konec = InitDatumNull();
    CBoMzdyStroj* stroj = pomerStroj(GetKontext());
    if (stroj && m_zacatek.GetStatus() == COleDateTime::valid) {
        // For a start on 1 September 2024 the limit is 1 March 2024: a relation that ended on that
        // day still counts, one that ended on 29 February does not.
        const COleDateTime hranice = pomerPosunMesicu(m_zacatek, -kMesicuPredchoziUcasti);
        // The relations by their numbers 1 to 999, each number's first relation, in the order
        // of the numbers: asked for number by number, the look-up cost a thousand searches.
        std::vector<const CAoPracPomerS*> cisla;
        // Pointers into the engine's list are collected; they hold because nothing here changes
        // that list.
        for (const CAoPracPomerS& p : stroj->m_pomery)
            if (p.cislo_pp >= 1 && p.cislo_pp < 1000)
                cisla.push_back(&p);
        // The sort must be stable: relations with the same number keep their order, and the loop
        // below takes the first of them and skips the others.
        std::stable_sort(cisla.begin(), cisla.end(),
                         [](const CAoPracPomerS* a, const CAoPracPomerS* b) {
                             return a->cislo_pp < b->cislo_pp;
                         });
        // Stops at the first relation that fits, so the lowest number wins, not the latest end.
        for (std::size_t i = 0; i < cisla.size() && !nalezen; ++i) {
            const CAoPracPomerS* jiny = cisla[i];
            const quint16 c = jiny->cislo_pp;
            // Left out are repeated numbers, the edited relation itself, relations without a valid
            // start and those that began after this one. A start on the same day is accepted.
            if ((i > 0 && cisla[i - 1]->cislo_pp == c) || c == m_cisloPP ||
                jiny->praczac.GetStatus() != COleDateTime::valid || m_zacatek < jiny->praczac)
                continue;
            // A missing end means that the relation still runs, so the six-month limit is not
            // applied to it.
            const bool otevreny = jiny->prackon.GetStatus() != COleDateTime::valid;
            if (otevreny || !(jiny->prackon < hranice)) {
                nalezen = true;
                // Bit 0x0020 is inverted: clear means that the earlier relation had sickness
                // insurance.
                ucastnil = (jiny->zapoc_mesice & 0x0020) == 0;
                konec = jiny->prackon;
            }
        }
    }
    QString stav;
    FormatUcastTexty(m_kategorie, m_verdikt[0], m_verdikt[1], m_verdikt[3], stav, nalezen, ucastnil,
                     konec);
    // Without sickness insurance the text about the earlier relation is left empty.
    m_verdikt[2] = m_kategorie < 0 ? QString() : stav;
    bool prijem = true;
    bool delka = true;
    bool ucast = true;
    bool predchozi = false;
    GetUcastPriznaky(m_kategorie, prijem, delka, ucast, predchozi, ucastnil);
    // With category -1 there are no conditions to meet, so the three results are shown as
    // fulfilled.
    if (m_kategorie < 0)
        prijem = delka = ucast = true;
    m_verdiktSplnen[0] = prijem;
    m_verdiktSplnen[1] = delka;
    m_verdiktSplnen[2] = m_kategorie >= 0 && nalezen;
    // In category 2 the last verdict depends on whether an earlier relation was found; in the
    // others it takes the result computed above.
    m_verdiktSplnen[3] = m_kategorie == 2 ? nalezen : ucast;
}

void CBoKXPomerWiz::NovyPomer(CBoMzdyStroj& stroj)
{
    // Comes first because it also replaces m_pomer, into which the starting values are written
    // below.
    SetDefaults();
    // The engine numbers a new relation one above the highest number in use (1 to 999): one
    // walk of the relations, not a look-up of every number.
    quint16 nejvyssi = 0;
    for (const CAoPracPomerS& p : stroj.m_pomery)
        if (p.cislo_pp >= 1 && p.cislo_pp < 1000)
            nejvyssi = std::max(nejvyssi, p.cislo_pp);
    // With relations 1, 2 and 7 the result is 8; gaps are not filled. The number serves only the
    // proposed description here, as the final one is returned by AddPomer in Save.
    const quint16 cislo = m_cisloPP != 0 ? m_cisloPP : quint16(nejvyssi + 1);
    // A new relation starts without pay data: no salary table and item 0 of the law, increase,
    // qualification, activity and duration code lists.
    m_pomer.platova_trtyp = 7;
    // These codes carry the number of their code list in the high byte and the item in the low
    // one, so 11 * 256 is item 0 of list 11.
    m_pomer.plzak_kod = 11 * 256;
    m_pomer.tarzv_kod = 12 * 256;
    m_pomer.kvalif_kod = 8 * 256;
    m_pomer.prcin_kod = 17 * 256;
    m_pomer.tdoba_kod = 5 * 256;
    // The holiday entitlement the firm gives its people (half days), which the holiday page
    // then shows and the holiday items are checked against.
    m_pomer.narokdovol = GetKontext().GetKonfig().narokdovol;
    // The basic part can never be larger than the whole entitlement: 40 half days with a basic
    // part of 50 give 40.
    m_pomer.narokzakld = std::min<quint16>(GetKontext().GetKonfig().zaklddovol, m_pomer.narokdovol);
    // NavrhnoutDohodu recognises this exact form by a pattern, so the wording must be changed in
    // both places.
    m_popis = QStringLiteral("(%1) Pracovní poměr").arg(cislo);
}

CAoPracPomerS CBoKXPomerWiz::GetHodnoty() const
{
    // Begins with the carried copy and overwrites what the form edits. Nothing is stored here, so
    // the method can also serve checks such as GetDruhDohody.
    CAoPracPomerS p = m_pomer;
    p.praczac = m_zacatek;
    p.prackon = m_konec;
    p.evidzac = m_zpracovaniOd;
    p.nastzam = m_nastupOrg;
    p.pracvyp = m_datumVypovedi;
    p.nempzac = m_ucastSoc;
    p.duchzac = m_ucastDuch;
    p.zdrpzac = m_ucastZdr;
    p.pprac_kod = m_druhPomeru;
    p.nastup_kod = m_duvodNastupu;
    p.konec_kod = m_duvodKonce;
    p.pompopis = m_popis;
    p.SetDruhy(m_cinnostPoj, m_cinnostPoj09);
    // The percentage must already be within 0 to 100 here; Validate tests it before it calls this
    // method.
    p.SetPriznakyUcastiMM(GetPriznaky(), procMmZProcent(m_minMzda));
    quint16 trvale = p.zapoc_trvale;
    trvale = pomerBit(trvale, kTrvaleMimoEvidenci, m_mimoEvidenci != 0);
    trvale = pomerBit(trvale, kTrvaleMimoHromadne, m_mimoHromadne != 0);
    trvale = pomerBit(trvale, kTrvaleStatOrganOzp, m_statOrganOzp != 0);
    trvale = pomerBit(trvale, kTrvaleStatOrganEldp, m_statOrganEldp != 0);
    // Stored inverted: the bit is set when the dates are not to be computed.
    trvale = pomerBit(trvale, kTrvaleUcastRucne, m_vypocitatUcast == 0);
    p.zapoc_trvale = trvale;
    p.flg_dovolena = pomerBit(p.flg_dovolena, kDovolenaBezNaroku, m_bezNarokuDovolene != 0);
    // Reverses the decoding in LoadPomer. Without sickness insurance the type is 0 whatever the
    // category says, and -1 never reaches the mapping.
    const quint8 typ = m_nemocenske != 0 && m_kategorie >= 0 ? MapKodTypUcasti(m_kategorie) : 0;
    p.SetTypUcasti((typ & 0x1) != 0, (typ & 0x2) != 0, (typ & 0x4) != 0);
    return p;
}

int CBoKXPomerWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // Tested before GetHodnoty, which converts the percentage into an unsigned number. 0 and 100
    // themselves are allowed.
    if (m_minMzda < 0.0 || m_minMzda > 100.0)
        return kMinMzdaMimoRozsah;
    CBoMzdyStroj* stroj = pomerStroj(GetKontext());
    if (!stroj)
        return 0;
    CAoPracPomerS hodnoty = GetHodnoty();
    // A null pointer tells the engine that there is no stored relation to compare with.
    const CAoPracPomerS* ulozeny = m_novy ? nullptr : stroj->GetPomer(m_cisloPP);
    const quint8 druh = m_cinnostPoj;
    const quint8 druh07 = m_cinnostPoj09;
    // The engine collects its questions in a shared list; clearing it before and emptying it after
    // the check keeps them from mixing with those of another check.
    stroj->GetVarovani().clear();
    const qint32 vysledek = stroj->CheckPomer(ulozeny, true, &druh, &druh07, hodnoty);
    std::vector<qint32> varovani;
    varovani.swap(stroj->GetVarovani());
    // An error goes back at once and the questions are dropped; otherwise they are passed on one
    // by one and the method reports 0.
    if (vysledek > kMaxVarovani)
        return vysledek;
    for (const qint32 kod : varovani)
        AddResult(kod);
    return 0;
}

int CBoKXPomerWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = pomerStroj(GetKontext());
    if (!stroj)
        return 0;
    const CAoPracPomerS hodnoty = GetHodnoty();
    CBoMzdyStroj::PomerDovolena dovolena;
    const bool bezNaroku = m_bezNarokuDovolene != 0;
    // Set for a relation without holiday; the figures of the year then keep their starting values.
    dovolena.volba01 = bezNaroku;
    if (!bezNaroku) {
        // Without entitlement the year's figures stay 0; else they start from the relation's.
        dovolena.letosni = qint16(hodnoty.narokdovol);
        dovolena.letzakl = qint16(hodnoty.narokzakld);
        dovolena.dletuvaz = qint16(hodnoty.narokdodat);
    }
    qint32 vysledek = 0;
    // Null leads to an addition below, both for a new relation and for one that the engine does
    // not find by its number.
    CAoPracPomerS* ulozeny = m_novy ? nullptr : stroj->GetPomer(m_cisloPP);
    // The month is computed with the participation and the year's holiday figures: a change of
    // either computes the month again.
    bool prepocitat = false;
    bool jednou = false;
    bool zmenaKonce = false;
    if (ulozeny == nullptr) {
        quint16 cislo = 0;
        // The engine chooses the number and returns it. It is taken over only after success, so a
        // failed addition leaves the form without a number.
        vysledek = stroj->AddPomer(cislo, hodnoty, dovolena, false);
        if (vysledek == 0)
            m_cisloPP = cislo;
    } else {
        // The holiday figures of the year belong to the holiday form: a change of the relation
        // keeps them unless they are to be set anew.
        const CBoPracMes* mesic = stroj->GetPracMes();
        // The year of the month being worked on has priority; the period in use replaces it only
        // when no month is there.
        const quint16 rok = mesic ? mesic->GetObdobi().rok : pomerObdobiVUziti(GetKontext()).rok;
        const auto radek = ulozeny->dovRoky.find(rok);
        // The stored figures are kept only when no reset was asked for and the year has a row;
        // otherwise the ones prepared above apply.
        const bool zachovat = !m_resetDovolena && radek != ulozeny->dovRoky.end();
        const CAoPomerDovRok puvodni = zachovat ? radek->second : CAoPomerDovRok();
        // Compared before the update, because afterwards the stored relation already holds the new
        // values and no difference would be seen.
        prepocitat = ulozeny->zapoc_mesice != hodnoty.zapoc_mesice ||
                     ulozeny->zapoc_mucast != hodnoty.zapoc_mucast;
        // True for an end that is newly entered or moved. Removing the end does not count, as
        // there is then nothing to settle.
        zmenaKonce = hodnoty.prackon.GetStatus() == COleDateTime::valid &&
                     (ulozeny->prackon.GetStatus() != COleDateTime::valid ||
                      ulozeny->prackon != hodnoty.prackon);
        // Kept, the year's figures are put back after the change and the month is computed
        // with them: when that is the current month, which the change computes, the change's
        // own computation is only noted and the one with the kept figures covers it.
        jednou = zachovat && stroj->GetPracMes() == &stroj->m_mesic;
        // The former state is remembered and restored after the update, so that a postponement
        // started by a caller stays in force.
        const bool odlozeno = stroj->m_odlozitPrepocet;
        stroj->SetOdlozenyPrepocet(odlozeno || jednou);
        // Finished: an end put into a closed month takes the items typed for the open month
        // away, and the month is computed again.
        vysledek = stroj->UpdatePomer(*ulozeny, hodnoty, dovolena, false, true);
        stroj->SetOdlozenyPrepocet(odlozeno);
        if (vysledek == 0 && zachovat) {
            // The saved row is put back only after a successful update. If the computation was
            // postponed for it, it runs now; otherwise it is left to the common one at the end.
            ulozeny->dovRoky[rok] = puvodni;
            // Computed again with the holiday figures of the year it keeps.
            if (jednou)
                stroj->PrepocetDane();
            prepocitat = !jednou;
        }
    }
    if (vysledek != 0)
        return vysledek;
    // The request for new holiday figures has been served once the relation is stored, so later
    // changes keep them again.
    m_resetDovolena = false;
    // The cost objects live on the relation's working-time item of the month.
    const CBoPracMes* mesic = stroj->GetPracMes();
    // The present cost objects are read from the engine and not from an earlier copy, since the
    // update above may have changed the month.
    quint32 zdroj = 0;
    qint32 stred = 0;
    qint32 cinnost = 0;
    quint32 zakazka = 0;
    const CBoMzdaS* uvazek =
        mesic ? mesic->GetPomerUvazekCislo(m_cisloPP, zdroj, stred, cinnost, zakazka) : nullptr;
    const bool zmena = zdroj != quint32(m_zdroj) || stred != m_stredisko || cinnost != m_cinnost ||
                       zakazka != quint32(m_zakazka);
    // Without a working-time item and with all entered values 0 there is nothing to store, and the
    // call is left out.
    if (zmena && (uvazek != nullptr || m_zdroj || m_stredisko || m_cinnost || m_zakazka)) {
        vysledek =
            stroj->SetUvazekNaklady(stroj->FindPomer(m_cisloPP), quint32(m_zdroj), m_stredisko,
                                    m_cinnost, quint32(m_zakazka), nullptr, true, false);
        if (vysledek != 0)
            return vysledek;
        // The computation already made for the kept holiday figures did not know the new cost
        // objects, so another one is needed.
        prepocitat = prepocitat || jednou;
    }
    // The reasons gathered above lead to a single computation here.
    if (prepocitat)
        stroj->PrepocetDane();
    // Placed after the storing and computing, because the offer reads the remaining holiday from
    // the stored relation.
    if (zmenaKonce)
        NabidnoutAkceKonce(*stroj);
    if (!m_zobrazeny)
        return 0;
    // Shows what the engine stored, including the number of a relation just added, and turns the
    // form from adding to changing.
    return LoadPomer(*stroj, stroj->GetPomer(m_cisloPP));
}

void CBoKXPomerWiz::NabidnoutAkceKonce(CBoMzdyStroj& stroj)
{
    IKontrolaPristup* pristup = GetKontrolaPristup();
    const CAoObdobi obdobi = pomerObdobiVUziti(GetKontext());
    // An end in a closed month changes nothing that is still to be computed.
    if (!pristup || m_konec.GetStatus() != COleDateTime::valid ||
        m_konec < COleDateTime(obdobi.rok, obdobi.mesic, 1, 0, 0, 0))
        return;
    // The change takes effect in the month after the end: an end in December 2024 gives January
    // 2025, so the year can differ from the one being worked on.
    const CAoObdobi od =
        CAoObdobi(quint8(m_konec.GetMonth()), quint16(m_konec.GetYear())).GetNext();
    PomerZmenaVstup vstup;
    vstup.zpracovavanyRok = obdobi.rok;
    vstup.obdobiZmeny = od;
    vstup.krokovani = pristup->IsGuidedStep();
    // The declaration is offered only to a taxpayer and only if the tax record of the year in
    // which the change falls exists; UlozitMaskuOd writes into that record.
    vstup.prohlaseniPlati = m_poplatnik != 0 && stroj.GetDanRok(od.rok) != nullptr;
    // The holiday left at the end is settled in the month of the end, the one being worked
    // on: compensated when unused, returned when taken beyond the right. An end in a later
    // month leaves the days to be taken or settled in that month.
    const CAoPracPomerS* pomer = stroj.GetPomer(m_cisloPP);
    // Both year and month must agree; with an end in a later month the holiday passed on is 0.
    const bool konecVMesici = m_konec.GetYear() == obdobi.rok && m_konec.GetMonth() == obdobi.mesic;
    vstup.dovolena = pomer && konecVMesici ? pomer->GetDovZbyvaCelkemMes(obdobi) : 0;
    if (!IsPomerZmenaNeeded(vstup))
        return;
    // An empty answer means that nothing was chosen, and the end stays stored without further
    // actions.
    const std::optional<PomerZmenaVolba> volba = pristup->VybratAkceZmenyPomeru(vstup);
    if (!volba)
        return;
    // In the guided sequence the holiday is not settled here. The amount can be of either sign, so
    // the test is for a value other than 0.
    if (volba->proplatit && vstup.dovolena != 0 && !vstup.krokovani)
        stroj.AddDovolenaPropl(m_cisloPP, vstup.dovolena, true);
    // A negative choice leaves the declaration as it is.
    if (vstup.prohlaseniPlati && volba->prohlaseni >= 0)
        UlozitProhlaseniOd(stroj, od, *volba);
}

void CBoKXPomerWiz::UlozitProhlaseniOd(CBoMzdyStroj& stroj, const CAoObdobi& od,
                                       const PomerZmenaVolba& volba)
{
    // The month values of the declaration form: signed with the taxpayer's relief 3, signed
    // without it 2, not signed with the tax withheld 0, with the advance tax 1.
    static constexpr int kHodnotaVolby[3] = {2, 0, 1};
    // Choice 0 is signed, 1 is not signed with the tax withheld and 2 is not signed with the
    // advance tax, in the order of the table above.
    const bool podepsal = volba.prohlaseni == 0;
    // Signed with the taxpayer's relief gives 2 + 1 = 3, signed without it 2, choice 1 gives 0 and
    // choice 2 gives 1. The clamp keeps the index inside the table.
    const int prohlaseni =
        kHodnotaVolby[std::clamp(volba.prohlaseni, 0, 2)] + (podepsal && volba.slevy[0] ? 1 : 0);
    // The reliefs depend on the declaration, so they are not touched when it could not be stored.
    if (UlozitMaskuOd(stroj, od.rok, kPomerKodProhlaseni, od.mesic, prohlaseni) != 0)
        return;
    // The disability reliefs and the card hold only where he signed.
    for (int i = 1; i < 4; ++i)
        UlozitMaskuOd(stroj, od.rok, kPomerKodySlev[i - 1], od.mesic,
                      podepsal && volba.slevy[i] ? 1 : 0);
}

int CBoKXPomerWiz::UlozitMaskuOd(CBoMzdyStroj& stroj, quint16 rok, quint16 kod, int od, int hodnota)
{
    const CBoMzdyStroj::DanRokPos pos = stroj.FindDanRokPos(rok);
    // A year without a tax record is no error; there is just nothing to write into.
    if (pos == stroj.m_danRoky.end())
        return 0;
    CAoProhlaseniPolozka* polozka = pos->FindPolozkaKod2(kod, 0);
    // Sets the value from the given month to December and keeps the earlier months: from month 7
    // on, January to June stay as they were. A missing item starts from 0.
    const qint32 maska = SetMesicniPriznaky(polozka ? polozka->obdobi : 0, od, 12, hodnota);
    // One body for both attempts, with and without the engine's checks. A missing item is created
    // only for a mask that is not 0, and a relief whose mask has become 0 is deleted. The
    // declaration is stored even with 0, because there 0 is a real value, not signed with the tax
    // withheld.
    const auto ulozit = [&](bool kontrola) {
        if (polozka == nullptr)
            return maska == 0 ? 0 : stroj.StoreRocniPolozka(pos, kod, 0, 0, maska, true, kontrola);
        if (kod != kPomerKodProhlaseni && maska == 0) {
            // Copied because the deletion removes the very item that the pointer refers to.
            const CAoProhlaseniPolozka kopie = *polozka;
            return stroj.DeleteRocniPolozka(pos, kopie, true, kontrola);
        }
        return stroj.StoreRocniPolozkaKod(pos, *polozka, 0, maska, true, kontrola);
    };
    // The first attempt runs with checks. If it returns a code and ReportResult answers 0, the
    // same change is stored again without them; any other answer goes to the caller, and nothing
    // more is tried.
    int kodVysledku = ulozit(true);
    if (kodVysledku != 0 && (kodVysledku = ReportResult(kodVysledku)) == 0)
        kodVysledku = ulozit(false);
    return kodVysledku;
}

// The counterpart of SetPriznaky: a switch added to one has to be added to the other, or it would
// be lost between loading and saving.
CAoPracPomerS::PriznakyUcasti CBoKXPomerWiz::GetPriznaky() const
{
    CAoPracPomerS::PriznakyUcasti p;
    p.poplatnik = m_poplatnik != 0;
    p.socialni = m_socialni != 0;
    p.nemocenske = m_nemocenske != 0;
    p.zahranicniSoc = m_zahrSocialni != 0;
    p.zdravotni = m_zdravotni != 0;
    p.minimalniZP = m_minimalniZP != 0;
    p.zahranicniZdr = m_zahrZdravotni != 0;
    p.slevaNeuplatnit = m_neuplatnitSlevu != 0;
    p.slevaUplatnit = m_uplatnitSlevu != 0;
    p.bezNarokuVypoved = m_bezNarokuVypoved != 0;
    p.bezNarokuDelka = m_bezNarokuDelka != 0;
    p.pracovniPomerBonus = m_bonus != 0;
    return p;
}

// Serves both the defaults and the loading. It writes 0 or 1, so that callbacks can copy one
// switch into another, as OnZdravotni and OnSocialni do.
void CBoKXPomerWiz::SetPriznaky(const CAoPracPomerS::PriznakyUcasti& p)
{
    m_poplatnik = p.poplatnik ? 1 : 0;
    m_socialni = p.socialni ? 1 : 0;
    m_nemocenske = p.nemocenske ? 1 : 0;
    m_zahrSocialni = p.zahranicniSoc ? 1 : 0;
    m_zdravotni = p.zdravotni ? 1 : 0;
    m_minimalniZP = p.minimalniZP ? 1 : 0;
    m_zahrZdravotni = p.zahranicniZdr ? 1 : 0;
    m_neuplatnitSlevu = p.slevaNeuplatnit ? 1 : 0;
    m_uplatnitSlevu = p.slevaUplatnit ? 1 : 0;
    m_bezNarokuVypoved = p.bezNarokuVypoved ? 1 : 0;
    m_bezNarokuDelka = p.bezNarokuDelka ? 1 : 0;
    m_bonus = p.pracovniPomerBonus ? 1 : 0;
}

int CBoKXPomerWiz::OnMinMzda(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // Kept before the exchange, so that a rejected number can be replaced by the last good one.
    const double puvodni = m_minMzda;
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // The refusal is also noted in m_odmitnuto. An accepted percentage is not saved at once; it
    // goes out with the next save.
    if (m_minMzda < 0.0 || m_minMzda > 100.0) {
        m_minMzda = puvodni;
        m_odmitnuto = kMinMzdaMimoRozsah;
        return kMinMzdaMimoRozsah;
    }
    return 0;
}

int CBoKXPomerWiz::OnZdravotni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // The minimum base follows the health insurance in both directions, while the foreign switch
    // is only cleared: without the insurance it has no meaning, with it the user decides.
    m_minimalniZP = m_zdravotni;
    if (!m_zdravotni)
        m_zahrZdravotni = 0;
    return UlozitZmenu();
}

int CBoKXPomerWiz::OnSocialni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Sickness insurance takes over the new value of the social insurance without a question, and
    // the foreign switch cannot remain without it.
    m_nemocenske = m_socialni;
    if (!m_socialni)
        m_zahrSocialni = 0;
    return UlozitZmenu();
}

int CBoKXPomerWiz::OnZacatek(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    // An empty or invalid start is left in the field and not saved, as the steps below compute
    // with the date.
    if (!stav || m_zacatek.GetStatus() != COleDateTime::valid)
        return 0;
    NavrhnoutBezNarokuDelka();
    const CAoObdobi obdobi = stav->GetObdobiVUziti();
    const COleDateTime prvni(obdobi.rok, obdobi.mesic, 1, 0, 0, 0);
    // A processing start in an earlier month is history and stays. Otherwise it becomes the later
    // of the start and the first day of the period: in May 2024 a start of 10 January gives 1 May,
    // one of 20 May gives 20 May.
    if (m_zpracovaniOd.GetStatus() != COleDateTime::valid || !(m_zpracovaniOd < prvni))
        m_zpracovaniOd = m_zacatek < prvni ? prvni : m_zacatek;
    ResetDovolenaKrok();
    return UlozitZmenu();
}

int CBoKXPomerWiz::OnKonec(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Unlike the start, the end may be empty, which means an open relation; the proposal is then
    // cleared and the change is saved.
    NavrhnoutBezNarokuDelka();
    ResetDovolenaKrok();
    return UlozitZmenu();
}

bool CBoKXPomerWiz::IsDelkaDo3Mesicu() const
{
    // Both dates are needed, so an open relation is never short. From 1 January the limit is 1
    // April: an end on 31 March counts as three months, one on 1 April no longer does.
    return m_zacatek.GetStatus() == COleDateTime::valid &&
           m_konec.GetStatus() == COleDateTime::valid &&
           m_konec < pomerPosunMesicu(m_zacatek, kMesicuBezSlevy);
}

void CBoKXPomerWiz::NavrhnoutBezNarokuDelka()
{
    // Writes the switch in both directions, so a new start or end replaces a setting made by hand.
    m_bezNarokuDelka = IsDelkaDo3Mesicu() ? 1 : 0;
}

void CBoKXPomerWiz::ResetDovolenaKrok()
{
    // Outside the guided sequence the year's figures belong to the holiday form: a new date
    // leaves them to it.
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    if (pristup && pristup->IsGuidedStep())
        ResetDovolena();
}

int CBoKXPomerWiz::UlozitZmenu()
{
    // Read-only data and a missing engine make this a quiet no-op; the field keeps its new value.
    if (IsReadOnly() || !pomerStroj(GetKontext()))
        return 0;
    int kod = Validate(1);
    // Codes from 14999 up are refusals, which skip the save, are noted in m_odmitnuto and go back
    // to the caller. Lower ones are put to the user, and an answer other than 0 ends here without
    // saving and without an error.
    if (kod < 14999) {
        if (ReportResult(kod) != 0)
            return 0;
        kod = Save(1);
        // The change is already stored, so the form need not offer to save it again.
        if (kod == 0)
            SetModified(false);
    }
    if (kod >= 14999)
        m_odmitnuto = kod;
    return kod >= 14999 ? kod : 0;
}

bool CBoKXPomerWiz::IsDohoda() const
{
    // Both activity codes are passed and the period decides between them, so the answer can differ
    // for the same relation in another year. The two tests below work the same way.
    return IsDohodaObdobi(pomerObdobiVUziti(GetKontext()), m_cinnostPoj, m_cinnostPoj09);
}

bool CBoKXPomerWiz::IsSpolecnik() const
{
    return IsClenNeboSpolecnikObdobi(pomerObdobiVUziti(GetKontext()), m_cinnostPoj, m_cinnostPoj09);
}

bool CBoKXPomerWiz::IsBezUcasti() const
{
    return IsBezUcastiObdobi(pomerObdobiVUziti(GetKontext()), m_cinnostPoj, m_cinnostPoj09);
}

void CBoKXPomerWiz::PravidloKategorie(bool zapnuto)
{
    // Keeps the rule that -1 and missing sickness insurance go together. When the insurance has
    // just been switched on, -1 becomes 1 for an agreement and 0 for another relation; a category
    // already chosen is not touched.
    if (m_nemocenske == 0)
        m_kategorie = -1;
    else if (m_kategorie == -1 && zapnuto)
        m_kategorie = IsDohoda() ? 1 : 0;
}

int CBoKXPomerWiz::OnDuchodove(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Before 2009 none of the questions below apply and the change is saved directly.
    if (pomerObdobiVUziti(GetKontext()).rok < 2009)
        return UlozitZmenu();
    const bool bezUcasti = IsBezUcasti();
    const bool spolecnik = IsSpolecnik();
    // The field already holds the new value. Each of the three branches asks about an unusual
    // combination, and an answer other than 0 takes the switch back and returns without saving.
    if (!bezUcasti && !spolecnik && m_socialni == 0) {
        if (AskResult(kOtazkaPotlacitNemocenske) != 0) {
            m_socialni = 1;
            return 0;
        }
    } else if (!bezUcasti && spolecnik && m_socialni == 0) {
        if (AskResult(kOtazkaPotlacitDuchodove) != 0) {
            m_socialni = 1;
            return 0;
        }
    } else if (bezUcasti && m_socialni != 0) {
        if (AskResult(kOtazkaDohodaPojisteni) != 0) {
            m_socialni = 0;
            m_zahrSocialni = 0;
            return 0;
        }
    }
    // Read before the rules below change it, because the category reacts only to sickness
    // insurance going from off to on.
    const bool predNemocenske = m_nemocenske != 0;
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    // For a new relation, or in the first period of the data, sickness insurance is switched on
    // without asking.
    const bool prvniObdobi = m_novy || (stav && stav->GetAktualni() == stav->GetObdobiDatZacatek());
    // Switching off takes sickness insurance and the foreign switch along. Switching on adds
    // sickness insurance, except for a partner or member, whose setting stays.
    if (m_socialni == 0) {
        m_nemocenske = 0;
        m_zahrSocialni = 0;
    } else if (!spolecnik && !predNemocenske) {
        if (prvniObdobi || AskResult(kOtazkaZapnoutNemocenske) == 0)
            m_nemocenske = 1;
    }
    PravidloKategorie(!predNemocenske && m_nemocenske != 0);
    return UlozitZmenu();
}

int CBoKXPomerWiz::OnNemocenske(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    if (pomerObdobiVUziti(GetKontext()).rok < 2009)
        return UlozitZmenu();
    const bool spolecnik = IsSpolecnik();
    // The unusual cases are the opposite ones for the two groups: an ordinary relation without
    // sickness insurance and a partner with it. Refusing puts the former value back and saves
    // nothing.
    if (!spolecnik && m_nemocenske == 0) {
        if (AskResult(kOtazkaPotlacitNemocenskePomeru) != 0) {
            m_nemocenske = 1;
            return 0;
        }
    } else if (spolecnik && m_nemocenske != 0) {
        if (AskResult(kOtazkaSpolecnikNemocenske) != 0) {
            m_nemocenske = 0;
            return 0;
        }
    }
    PravidloKategorie(m_nemocenske != 0);
    return UlozitZmenu();
}

int CBoKXPomerWiz::OnVypocitatUcast(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                    const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Changing to dates entered by hand keeps the present ones as a starting point.
    if (m_vypocitatUcast == 0)
        return UlozitZmenu();
    // The engine computes the participation dates again; the month computed at once shows
    // them, so that a filing made next takes them.
    m_ucastSoc = InitDatumNull();
    m_ucastDuch = InitDatumNull();
    m_ucastZdr = InitDatumNull();
    const int kod = UlozitZmenu();
    CBoMzdyStroj* stroj = pomerStroj(GetKontext());
    CBoPracMes* mesic = stroj ? stroj->GetPracMes() : nullptr;
    // The dates can be read back only after a successful save, with a month to compute and a
    // relation that has a number.
    if (kod != 0 || mesic == nullptr || m_cisloPP == 0)
        return kod;
    stroj->PrepocitatMesic(*mesic);
    if (const CAoPracPomerS* pomer = stroj->GetPomer(m_cisloPP)) {
        // Taken from the relation after the computation, as the fields themselves were emptied
        // above.
        m_ucastSoc = pomer->nempzac;
        m_ucastDuch = pomer->duchzac;
        m_ucastZdr = pomer->zdrpzac;
    }
    return 0;
}

int CBoKXPomerWiz::OnUplatnitSlevu(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // The two switches exclude each other and the one just set wins. Clearing a switch does not
    // set the other, so both may be off; OnNeuplatnitSlevu mirrors this.
    if (m_uplatnitSlevu != 0 && m_neuplatnitSlevu != 0)
        m_neuplatnitSlevu = 0;
    return UlozitZmenu();
}

int CBoKXPomerWiz::OnNeuplatnitSlevu(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                     const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    if (m_uplatnitSlevu != 0 && m_neuplatnitSlevu != 0)
        m_uplatnitSlevu = 0;
    return UlozitZmenu();
}

bool CBoKXPomerWiz::IsBezPojisteni() const
{
    // An agreement to complete a job counts as uninsured only in periods before 2012, so the same
    // relation gives true for 2011 and false for 2012.
    return IsBezUcasti() || (m_druhPomeru == kDruhPomeruDpp &&
                             pomerObdobiVUziti(GetKontext()).rok < kRokPojisteniDpp);
}

bool CBoKXPomerWiz::IsZadavany() const
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return m_novy || (pristup && pristup->IsGuidedStep());
}

void CBoKXPomerWiz::NabidnoutUcast(bool predBezPojisteni)
{
    // While a relation is being entered the proposals are applied without questions; for an
    // existing one the user confirms each, and 0 means consent.
    const bool ptat = !IsZadavany();
    const bool od2009 = pomerObdobiVUziti(GetKontext()).rok >= 2009;
    const bool predNemocenske = m_nemocenske != 0;
    if (IsBezPojisteni()) {
        // If nothing is insured any more, there is nothing to switch off and no question is asked.
        const bool pojisten = m_socialni != 0 || m_nemocenske != 0 || m_zdravotni != 0;
        if (pojisten && (!ptat || AskResult(kOtazkaBezPojisteni) == 0)) {
            m_socialni = m_nemocenske = m_zahrSocialni = 0;
            m_zdravotni = m_minimalniZP = m_zahrZdravotni = 0;
        }
    } else if (predBezPojisteni && m_socialni == 0 && m_zdravotni == 0) {
        // Reached when the kind has changed from uninsured to insured and neither social nor
        // health insurance is on. From 2009 a partner or member starts without sickness insurance.
        if (!ptat || AskResult(kOtazkaSPojistenim) == 0) {
            m_socialni = 1;
            m_nemocenske = od2009 && IsSpolecnik() ? 0 : 1;
            m_zdravotni = m_minimalniZP = 1;
        }
    } else if (od2009 && m_socialni != 0) {
        // The insurance itself stays; only sickness insurance is fitted to the new kind, off for a
        // partner or member and on for others.
        if (IsSpolecnik() && m_nemocenske != 0) {
            if (!ptat || AskResult(kOtazkaBezNemocenskeho) == 0)
                m_nemocenske = 0;
        } else if (!IsSpolecnik() && m_nemocenske == 0) {
            if (!ptat || AskResult(kOtazkaZapnoutNemocenske) == 0)
                m_nemocenske = 1;
        }
    }
    // Before 2009 sickness insurance was not chosen separately here and simply copies the social
    // one; the category rule applies only from 2009.
    if (od2009)
        PravidloKategorie(!predNemocenske && m_nemocenske != 0);
    else
        m_nemocenske = m_socialni;
}

int CBoKXPomerWiz::OnCinnostPoj(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    // Both states are read before the exchange, because afterwards the old code is gone and the
    // change could not be recognised.
    const bool predBezPojisteni = IsBezPojisteni();
    const QString predDohoda = GetDruhDohody();
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Before 2009 this code leads and the other is derived from it. In later periods
    // OnCinnostPoj09 does the reverse, so the two callbacks do not overwrite each other.
    if (pomerObdobiVUziti(GetKontext()).rok < 2009) {
        m_cinnostPoj09 = MapDruhNaDruh09(m_cinnostPoj);
        NabidnoutUcast(predBezPojisteni);
    }
    NavrhnoutDohoduPoZmene(predDohoda);
    return UlozitZmenu();
}

int CBoKXPomerWiz::OnCinnostPoj09(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    const bool predBezPojisteni = IsBezPojisteni();
    const QString predDohoda = GetDruhDohody();
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // From 2009 this code leads and the older one is derived from it, so both stay filled for a
    // later change of period.
    if (pomerObdobiVUziti(GetKontext()).rok >= 2009) {
        m_cinnostPoj = MapDruh09NaDruh(m_cinnostPoj09);
        NabidnoutUcast(predBezPojisteni);
    }
    NavrhnoutDohoduPoZmene(predDohoda);
    return UlozitZmenu();
}

int CBoKXPomerWiz::OnDruhPomeru(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    const bool predBezPojisteni = IsBezPojisteni();
    const QString predDohoda = GetDruhDohody();
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    const bool dohoda = NavrhnoutDohoduPoZmene(predDohoda);
    // A kind that changes neither the insurance nor the type of agreement is not saved at once; it
    // waits for the next save.
    if (IsBezPojisteni() == predBezPojisteni && !dohoda)
        return 0;
    if (IsBezPojisteni() != predBezPojisteni)
        NabidnoutUcast(predBezPojisteni);
    // A relation without its start yet is stored with it.
    return m_novy ? 0 : UlozitZmenu();
}

bool CBoKXPomerWiz::IsDohodaProvedeni() const
{
    const bool od2009 = pomerObdobiVUziti(GetKontext()).rok >= 2009;
    // Either the kind of relation or the activity code is enough, and the code is read from the
    // table valid in the period.
    return m_druhPomeru == kDruhPomeruDpp ||
           (od2009 ? m_cinnostPoj09 == kCinnostDpp : m_cinnostPoj == kCinnostDpp);
}

QString CBoKXPomerWiz::GetDruhDohody() const
{
    // The agreement to complete a job is tested first and wins when both would fit. The text is
    // used for the description and also as the mark by which NavrhnoutDohoduPoZmene notices a
    // change; empty means no agreement.
    if (IsDohodaProvedeni())
        return QStringLiteral("Dohoda o provedení práce");
    if (m_druhPomeru == kDruhPomeruDpc ||
        GetHodnoty().IsDohodaPracCinnostBezX(pomerObdobiVUziti(GetKontext())))
        return QStringLiteral("Dohoda o pracovní činnosti");
    return {};
}

void CBoKXPomerWiz::NavrhnoutDohodu()
{
    // An agreement is proposed without holiday: the switch is set and the entitlement in the
    // carried copy is cleared, so that GetHodnoty does not bring the old days back.
    m_bezNarokuDovolene = 1;
    m_pomer.narokdovol = 0;
    m_pomer.narokzakld = 0;
    m_pomer.narokdodat = 0;
    ResetDovolena();
    // Only a description in the proposed form is replaced: (3) Pracovní poměr becomes (3) Dohoda o
    // provedení práce with its number kept, while a text written by the user does not match and
    // stays.
    static const QRegularExpression vychozi(QStringLiteral(
        "^\\((\\d+)\\) (Pracovní poměr|Dohoda o provedení práce|Dohoda o pracovní činnosti)$"));
    const QRegularExpressionMatch shoda = vychozi.match(m_popis);
    if (shoda.hasMatch())
        m_popis = QStringLiteral("(%1) %2").arg(shoda.captured(1), GetDruhDohody());
}

bool CBoKXPomerWiz::NavrhnoutDohoduPoZmene(const QString& predDohoda)
{
    const QString dohoda = GetDruhDohody();
    // Acts only on a change into an agreement or between its two types. Going back to an ordinary
    // relation changes nothing, so the holiday right then has to be entered again.
    if (dohoda.isEmpty() || dohoda == predDohoda)
        return false;
    NavrhnoutDohodu();
    return true;
}

int CBoKXPomerWiz::OnBezNarokuDovolene(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                       const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Has to precede the save, which decides there whether the stored holiday figures of the year
    // are kept.
    ResetDovolena();
    return UlozitZmenu();
}

int CBoKXPomerWiz::OnUlozit(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // The common path for fields that no other field depends on: take the value and save it at
    // once. The callbacks below only pass their arguments on.
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    return UlozitZmenu();
}

int CBoKXPomerWiz::OnZahrSocialni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    return OnUlozit(smer, hodnota, typ, pole);
}

int CBoKXPomerWiz::OnZahrZdravotni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    return OnUlozit(smer, hodnota, typ, pole);
}

int CBoKXPomerWiz::OnBezNarokuSlevy(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                    const KontrolaPole& pole)
{
    return OnUlozit(smer, hodnota, typ, pole);
}

int CBoKXPomerWiz::OnDatumVypovedi(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    return OnUlozit(smer, hodnota, typ, pole);
}

int CBoKXPomerWiz::OnKategorie(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    return OnUlozit(smer, hodnota, typ, pole);
}

int CBoKXPomerWiz::OnZpracovaniOd(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    // Only takes the date over; it is stored with the next save and starts neither a check nor a
    // computation.
    ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

int CBoKXPomerWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    const CBoFormKontext& k = GetKontext();
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has items is left alone and reported as handled, so it does not follow a
    // later change of period or start date.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return prvek ? 1 : 0;
    KontrolaPrvekSink sink(*prvek);
    CDaoZulpasDataPracovnik* data = k.GetData<CDaoZulpasDataPracovnik>();
    const qint32 firma = k.GetCasovyStav() ? k.GetFirmaId() : 0;
    switch (controlId) {
    case kIdCinnostPoj: {
        // Code 5 was given up in 2008.
        const bool kod5 =
            pomerObdobiVUziti(k).rok < kRokBezKodu5 ||
            (m_zacatek.GetStatus() == COleDateTime::valid && m_zacatek.GetYear() < kRokBezKodu5);
        // The text numbers run with the codes: code 0 has 11709 and code 9 has 11718, and the
        // second loop goes on with 11719 for code 10 up to 11731 for code 22. Code 40 is placed
        // between the two groups.
        for (quint16 kod = 0; kod <= 9; ++kod)
            if (kod != 5 || kod5)
                AddComboItemIdWord(&sink, 11709 + kod, kod);
        AddComboItemIdWord(&sink, 11749, 40);
        for (quint16 kod = 10; kod <= 22; ++kod)
            AddComboItemIdWord(&sink, 11719 + kod - 10, kod);
        return 1;
    }
    case kIdCinnostPoj09:
        for (quint16 kod = 1; kod <= 24; ++kod)
            AddComboItemIdWord(&sink, 11823 + kod - 1, kod);
        AddComboItemIdWord(&sink, 11863, 40);
        return 1;
    case kIdDruhPomeru:
    case kIdDuvodNastupu:
    case kIdDuvodKonce:
        if (data)
            data->FillComboUzivCiselnik(&sink, firma,
                                        quint8(controlId == kIdDruhPomeru     ? 4
                                               : controlId == kIdDuvodNastupu ? 7
                                                                              : 6));
        return 1;
    case kIdZdroj:
    case kIdStredisko:
    case kIdCinnost:
    case kIdZakazka:
        // Added before the test for data, so that an empty choice exists even without them and a
        // cost object can be taken away again.
        AddComboItemTextLong(&sink, QStringLiteral("<nezadáno>"), 0);
        if (!data)
            return 1;
        if (controlId == kIdZdroj)
            data->FillComboZdroj(&sink, firma, m_zdroj);
        else if (controlId == kIdStredisko)
            data->FillComboStred(&sink, firma, m_stredisko);
        else if (controlId == kIdCinnost)
            data->FillComboCinnost(&sink, firma, m_cinnost);
        else
            data->FillComboZakazka(&sink, firma, m_zakazka);
        return 1;
    default:
        return 0;
    }
}

// Fills the form from one imported record by fixed field numbers. Values without a field here,
// such as pay, practice and holiday, go straight into m_pomer and reach the engine through
// GetHodnoty.
void CBoKXPomerWiz::LoadFromVeta(const CAoVeta& veta, const CAoImportParam* param)
{
    const CBoFormKontext& k = GetKontext();
    GetVetaPoleText(m_popis, veta, 3, param);
    GetVetaPoleDatum(m_zacatek, veta, 4, param, InitDatumNull());
    GetVetaPoleDatum(m_konec, veta, 5, param, InitDatumNull());
    // The insurance activity of the period in use: from 2009 the code of that table.
    quint8 cinnost = 0;
    if (GetVetaPoleByte(cinnost, veta, 6, param, 0)) {
        // Values from 50 up are brought back into the range of the codes: 51 becomes 1, while 40
        // stays 40. Only the code of the table valid in the period is filled.
        cinnost = quint8(cinnost % 50);
        if (pomerObdobiVUziti(k).rok >= 2009)
            m_cinnostPoj09 = cinnost;
        else
            m_cinnostPoj = cinnost;
    }
    GetVetaPoleBool(m_poplatnik, veta, 7, param, 1);
    // Sickness insurance follows the social one only if the record gave a value and the period is
    // from 2009.
    if (GetVetaPoleBool(m_socialni, veta, 8, param, 1) && pomerObdobiVUziti(k).rok >= 2009)
        m_nemocenske = m_socialni;
    GetVetaPoleBool(m_zdravotni, veta, 9, param, 1);
    GetVetaPoleBool(m_mimoEvidenci, veta, 10, param, 0);
    GetVetaPoleBool(m_bezNarokuDovolene, veta, 11, param, 0);
    GetVetaPoleCiselnik(k, m_pomer.tarzv_kod, veta, 13, param, 12);
    GetVetaPoleText(m_pomer.kzam, veta, 14, param);
    GetVetaPoleByte(m_pomer.praxe_roku, veta, 16, param, 0);
    GetVetaPoleWord(m_pomer.praxe_dnu, veta, 17, param, 0);
    QString trida;
    // The class comes as a text and is looked up in the salary table already set in m_pomer, so
    // that table must be known before. A class that is not found leaves the former one in place.
    if (GetVetaPoleText(trida, veta, 18, param) && !trida.isEmpty()) {
        const CBoTTarifStav& tarify = k.GetTarifStav();
        if (const quint8 cislo = tarify.FindCisloTabulky(trida, m_pomer.platova_trtyp))
            m_pomer.platova_trida = MakeTridaId(cislo, m_pomer.platova_trtyp);
    }
    GetVetaPoleByte(m_pomer.platovy_stupen, veta, 19, param, 0);
    qint32 automaticky = 0;
    // The bit for the grade from the entered practice changes only when the record holds the
    // field; the word's other bits are kept.
    if (GetVetaPoleBool(automaticky, veta, 20, param, 0))
        m_pomer.zapoc_trvale =
            quint16(automaticky ? (m_pomer.zapoc_trvale | 0x02) : (m_pomer.zapoc_trvale & ~0x02));
    // The list number is taken from the high byte of the default, so it cannot drift away from it.
    GetVetaPoleCiselnik(k, m_druhPomeru, veta, 21, param, quint8(kDruhPomeruNezadan >> 8));
    GetVetaPoleCiselnik(k, m_duvodNastupu, veta, 22, param, quint8(kDuvodNastupuNezadan >> 8));
    GetVetaPoleCiselnik(k, m_pomer.tdoba_kod, veta, 23, param, 5);
    GetVetaPoleCiselnik(k, m_duvodKonce, veta, 24, param, quint8(kDuvodKonceNezadan >> 8));
    GetVetaPoleCiselnik(k, m_pomer.kvalif_kod, veta, 25, param, 8);
    GetVetaPoleText(m_pomer.funkce, veta, 26, param);
    GetVetaPoleWord(m_pomer.narokdovol, veta, 27, param, 0);
    GetVetaPoleWord(m_pomer.narokdodat, veta, 28, param, 0);
    GetVetaPoleBool(m_minimalniZP, veta, 34, param, 1);
}

void CBoKXPomerWiz::ImportDovolena(CAoPracPomerS& pomer, quint16 rok, const CAoVeta& veta)
{
    bool dana = false;
    // One given field is enough. Without any the method ends before it asks for the year's row,
    // and the relation stays as it was.
    for (int pole = 29; pole <= 33; ++pole)
        dana = dana || IsVetaPoleZadano(veta, pole, nullptr);
    if (!dana)
        return;
    CAoPomerDovRok& radek = pomer.GetDovRok(rok);
    // Written through the reference straight into the relation's row for that year and not into
    // the form's fields, so no later save of the form is needed for them.
    GetVetaPoleShort(radek.jina, veta, 29, nullptr, 0);
    GetVetaPoleShort(radek.letosni, veta, 30, nullptr, 0);
    GetVetaPoleShort(radek.lonska, veta, 31, nullptr, 0);
    GetVetaPoleShort(radek.vycerpzuctov, veta, 32, nullptr, 0);
    GetVetaPoleShort(radek.proplzuctov, veta, 33, nullptr, 0);
}
