/*
 * Carries one relation's holiday figures between the form's fields and the payroll engine's open
 * employee. LoadPomer fills the fields from the relation and its year's row, then LoadStav adds
 * the computed state. Most field callbacks exchange their value and, on a change, run UlozitZmenu,
 * which validates, saves and loads everything again. Closing the year and paying holiday out take
 * their own paths: the first writes straight into the year's row, the second works through wage
 * items. No pointer to the engine or the relation is kept between calls; both are looked up anew
 * through the form context and m_cisloPP.
 */
#include "forms/CBoKXDovolWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <vector>

namespace {

// Engine results above this are errors, up to it the number of queued questions.
constexpr qint32 kDovolMaxVarovani = 255;
// Codes from this one on stop the immediate save and are handed back to the form.
constexpr int kDovolBezZpravy = 14999;

// Bits of the relation's and the year's holiday flag word.
constexpr quint16 kDovolBezNaroku = 0x01;
constexpr quint16 kDovolNekratit = 0x02;
constexpr quint16 kDovolJenOdprac = 0x04;
constexpr quint16 kDovolNekratitDod = 0x08;
constexpr quint16 kDovolOon = 0x10;

// The component of holiday paid out, whose check refuses more than the holiday left.
constexpr quint16 kDovolProplacena = 2600;

// Null when the form context has no period state, so each caller tests the result before using it.
CBoMzdyStroj* dovolStroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

CAoObdobi dovolObdobi(const CBoFormKontext& kontext)
{
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? stav->GetObdobiVUziti() : CAoObdobi();
}

// Without an access object the answer is false, and typed entitlements then leave the year's
// figures alone.
bool dovolKrok()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup && pristup->IsGuidedStep();
}

// The period state's current year is the year the data begin with.
bool dovolPrvniRok(const CBoFormKontext& kontext)
{
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    // The test for year 0 keeps an unset beginning of the data from matching a current year that
    // is 0 as well.
    return stav && stav->GetObdobiDatZacatek().rok != 0 &&
           kontext.GetAktualniObdobi().rok == stav->GetObdobiDatZacatek().rok;
}

// Fewer days paid out than the month's own paid-out item holds (the days left that the end of
// the relation paid out, corrected by the clerk) take that item down to the days typed rather
// than return the difference beside it: "Proplacená dovolená" shows the days the clerk typed.
// The half days still to return, which earlier months paid out, are the result.
qint16 dovolUbratProplacene(CBoMzdyStroj& stroj, const CAoPracPomerS& pomer, qint16 pulDny)
{
    // With no open month, or no such relation in it, there is no item to take down and the whole
    // amount goes back to the caller.
    CBoPracMes* mesic = stroj.GetPracMes();
    CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(pomer.cislo_pp) : nullptr;
    if (!pomerMes)
        return pulDny;
    // The iterator moves on before the item is handled, so the loop does not have to step on from
    // an item that DeleteMzda was given.
    for (auto it = pomerMes->m_mzdy.begin(); it != pomerMes->m_mzdy.end() && pulDny > 0;) {
        CBoMzdaS& polozka = *it++;
        if (polozka.odkud != 0 || (polozka.kod != 2600 && polozka.kod != 2910) ||
            polozka.sazba <= 0)
            continue;
        // Here sazba is a count of half days. To take down 6 from items of 4 and 5: the first is
        // used up and deleted, 2 remain, the second drops to 3 and the result is 0. With the item
        // of 4 alone the result would be 2.
        const qint16 ubrat = qint16(std::min<qint32>(pulDny, polozka.sazba));
        pulDny = qint16(pulDny - ubrat);
        if (ubrat == polozka.sazba) {
            stroj.DeleteMzda(pomer, polozka, mesic, false, false);
            continue;
        }
        // The change is made on a copy, which UpdateMzda gets beside the unchanged item. The
        // minutes are worked out again from the reduced half days so that the two values stay in
        // step.
        CBoMzdaS hodnoty = polozka;
        hodnoty.sazba -= ubrat;
        hodnoty.pocjed = pomerMes->GetMinutyPulDnu(hodnoty.sazba);
        stroj.UpdateMzda(pomer, polozka, hodnoty, mesic, false, false);
    }
    return pulDny;
}

// The flag word is signed, so it is cast before masking. A word of 0x12 has kDovolNekratit (0x02)
// and kDovolOon (0x10) set and the other flags clear.
bool dovolBit(qint16 slovo, quint16 bit)
{
    return (quint16(slovo) & bit) != 0;
}

} // namespace

CBoKXDovolWiz::CBoKXDovolWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKXDovolWiz::SetDefaults();
}

// Also forgets the relation: with m_cisloPP at 0, HasPomer and CanProplatit are false until
// LoadPomer binds one again. The titles carry no year because none is known yet.
void CBoKXDovolWiz::SetDefaults()
{
    const QString bezRoku = QStringLiteral("Údaje o nároku na dovolenou za rok");
    m_textDovolena = bezRoku;
    m_textDodatkova = bezRoku;
    m_textPredZpracovanim.clear();
    m_uzavreno = m_oon = m_bezNaroku = m_bezNarokuLoni = 0;
    m_jenOdprac = m_nekratit = m_nekratitDod = 0;
    m_uvsmrok = m_narokDovol = m_narokZakld = m_narokDodat = 0;
    m_letosni = m_letuvaz = m_letzakl = m_dletuvaz = m_jina = 0;
    m_kraceno = m_dkraceno = m_kracnep = m_nekrnep = 0;
    m_lonsUznana = m_lonsPreved = 0;
    m_dvanact = m_ddvanact = 0;
    m_dovolenaOd = m_dovolenaDo = m_dodatkovaOd = m_dodatkovaDo = InitDatumNull();
    m_kracenoDny = m_kraceniAbs = m_dostupne = m_zbyvaDod = 0;
    m_lonska = m_predlonska = m_lonsUznanaStav = 0;
    m_vycerpano = m_proplaceno = m_vraceno = 0;
    m_zbyvaLetos = m_zbyvaLoni = m_zbyvaPlus = m_precerpano = 0;
    m_zaporne = 0;
    m_cisloPP = 0;
    m_rok = 0;
}

// The order matters: LoadStav ends with the derived figures, which need the year's values that
// LoadDovolena has just put into the fields. A null relation leaves the fields as they were.
void CBoKXDovolWiz::LoadPomer(CBoMzdyStroj& stroj, const CAoPracPomerS* pomer)
{
    if (pomer == nullptr)
        return;
    m_cisloPP = pomer->cislo_pp;
    LoadDovolena(*pomer, dovolObdobi(GetKontext()));
    LoadStav(stroj, pomer);
}

void CBoKXDovolWiz::LoadDovolena(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    m_rok = obdobi.rok;
    // The twelfths about to be loaded are the stored ones, so the next save must not send them as
    // typed.
    m_dvanactZadano = false;
    m_textDovolena = QStringLiteral("Dovolená za rok %1").arg(m_rok);
    m_textDodatkova = QStringLiteral("Dodatková za rok %1").arg(m_rok);
    // The note doubles as a switch: an invalid date leaves it empty, and CanZadatDvanactiny then
    // refuses typed twelfths.
    const COleDateTime zpracovani = pomer.GetDovZpracovaniOd(m_rok);
    m_textPredZpracovanim = zpracovani.GetStatus() == COleDateTime::valid
                                ? platform::tr(kTextPredZpracovanim)
                                      .arg(QStringLiteral("%1.%2.%3")
                                               .arg(zpracovani.GetDay())
                                               .arg(zpracovani.GetMonth())
                                               .arg(zpracovani.GetYear()))
                                : QString();
    const CAoPomerDovRok r = pomer.GetDovRokNeboPrazdny(m_rok);
    const CAoPomerDovRok loni = pomer.GetDovRokNeboPrazdny(quint16(m_rok - 1));
    m_uzavreno = r.uzavreno != 0 ? 1 : 0;
    m_oon = dovolBit(r.flg_dovolena, kDovolOon);
    m_bezNaroku = dovolBit(r.flg_dovolena, kDovolBezNaroku);
    m_bezNarokuLoni = dovolBit(loni.flg_dovolena, kDovolBezNaroku);
    m_jenOdprac = dovolBit(r.flg_dovolena, kDovolJenOdprac);
    m_nekratit = dovolBit(r.flg_dovolena, kDovolNekratit);
    m_nekratitDod = dovolBit(r.flg_dovolena, kDovolNekratitDod);
    m_uvsmrok = r.uvsmrok;
    // These three belong to the relation itself and hold across years; the figures after them come
    // from the row of m_rok.
    m_narokDovol = qint16(pomer.narokdovol);
    m_narokZakld = qint16(pomer.narokzakld);
    m_narokDodat = qint16(pomer.narokdodat);
    m_letosni = r.letosni;
    m_letuvaz = r.letuvaz;
    m_letzakl = r.letzakl;
    m_dletuvaz = r.dletuvaz;
    m_jina = r.jina;
    m_kraceno = r.kraceno;
    m_dkraceno = r.dkraceno;
    m_kracnep = r.kracnep;
    m_nekrnep = r.nekrnep;
    m_lonsUznana = r.l_lonsuznana;
    m_lonsPreved = r.l_lonspreved;
    // The twelfths carry 100 as a flag of their own; the form shows the twelfths alone.
    m_dvanact = quint8(r.dvanact % 100);
    // For example, a stored 107 is shown as 7, while 12 stays 12.
    m_ddvanact = quint8(r.ddvanact % 100);
    m_dovolenaOd = r.pdovzac;
    m_dovolenaDo = r.pdovkon;
    m_dodatkovaOd = r.pdodzac;
    m_dodatkovaDo = r.pdodkon;
}

void CBoKXDovolWiz::LoadStav(CBoMzdyStroj&, const CAoPracPomerS* pomer)
{
    if (pomer == nullptr)
        return;
    const CBoFormKontext& k = GetKontext();
    const CAoObdobi obdobi = dovolObdobi(k);
    // In the current year the open period's movements count as well; a past year shows what
    // its row holds.
    const bool letos = k.GetCasovyStav() && obdobi.rok == k.GetAktualniObdobi().rok;
    const CAoPomerDovRok r = pomer->GetDovRokNeboPrazdny(obdobi.rok);
    qint16 celkem = 0;
    if (letos) {
        m_lonska = pomer->GetDovLonskaMes(obdobi);
        m_predlonska = pomer->GetDovPredlonskaMes(obdobi);
        m_vycerpano = pomer->GetDovCerpanoMes(obdobi);
        m_proplaceno = pomer->GetDovProplacenoMes(obdobi);
        m_vraceno = pomer->GetDovVracenoMes(obdobi);
        m_zbyvaLetos = pomer->GetDovZbyvaLetosMes(obdobi);
        m_zbyvaLoni = pomer->GetDovZbyvaLoniMes(obdobi);
        m_kracenoDny = pomer->GetDovKracenoZuctMes(obdobi);
        m_kraceniAbs = pomer->GetDovKracNepMes(obdobi);
        celkem = pomer->GetDovZbyvaCelkemMes(obdobi);
    } else {
        m_lonska = pomer->GetDovLonska(obdobi);
        m_predlonska = pomer->GetDovPredlonska(obdobi);
        m_vycerpano = pomer->GetDovCerpano(obdobi);
        m_proplaceno = pomer->GetDovProplaceno(obdobi);
        m_vraceno = pomer->GetDovVraceno(obdobi);
        m_zbyvaLetos = pomer->GetDovZbyvaLetos(obdobi);
        m_zbyvaLoni = pomer->GetDovZbyvaLoni(obdobi);
        m_kracenoDny = pomer->GetDovKracenoZuct(obdobi);
        m_kraceniAbs = pomer->GetDovKracNep(obdobi);
        celkem = pomer->GetDovZbyvaCelkem(obdobi);
    }
    m_lonsUznanaStav = r.l_lonsuznana;
    // One signed remainder is split into a flag and two amounts that are not negative. A remainder
    // of 5 gives 0, 5 and 0; a remainder of -3 gives 1, 0 and 3.
    m_zaporne = celkem < 0 ? 1 : 0;
    m_zbyvaPlus = celkem < 0 ? 0 : celkem;
    m_precerpano = celkem < 0 ? qint16(-celkem) : 0;
    // Must come last, because it subtracts m_kracenoDny and m_kraceniAbs, which were set above.
    SpoctiOdvozene();
}

void CBoKXDovolWiz::SpoctiOdvozene()
{
    // With 40 by work load, 10 additional, 0 other, a reduction of 2, 3 cut by items and 1 for
    // absences, 44 half days are available. This sum may go below zero.
    m_dostupne = qint16(m_letuvaz + m_dletuvaz + m_jina - m_kraceno - m_dkraceno - m_kracenoDny -
                        m_kraceniAbs);
    // Unlike the sum above, this one stops at 0: 10 additional with a reduction of 12 gives 0, not
    // -2.
    m_zbyvaDod = qint16(std::max(0, m_dletuvaz - m_dkraceno));
}

void CBoKXDovolWiz::ResetNarok()
{
    if (m_bezNaroku != 0) {
        // Only this branch clears m_jina; with an entitlement it keeps the value it has.
        m_letosni = m_letuvaz = m_letzakl = m_dletuvaz = m_jina = 0;
        m_narokDovol = m_narokZakld = m_narokDodat = 0;
        return;
    }
    const CBoFormKontext& k = GetKontext();
    const bool stav = k.GetCasovyStav() != nullptr;
    // The configuration is read only when there is a period state; without one the defaults are 0.
    m_narokDovol = stav ? qint16(k.GetKonfig().narokdovol) : 0;
    m_narokZakld = stav ? qint16(k.GetKonfig().zaklddovol) : 0;
    // The basic entitlement is held to the whole one: defaults of 40 and 50 give a basic
    // entitlement of 40.
    m_narokZakld = std::min(m_narokZakld, m_narokDovol);
    m_narokDodat = 0;
    // The engine cuts the year's figures to the relation's months when it computes the month.
    m_letosni = m_letuvaz = m_narokDovol;
    m_letzakl = m_narokZakld;
    m_dletuvaz = 0;
}

int CBoKXDovolWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = dovolStroj(GetKontext());
    const CAoPracPomerS* pomer = stroj ? stroj->GetPomer(m_cisloPP) : nullptr;
    if (pomer == nullptr)
        return 0;
    // Emptied first, so that the questions collected below come from this check alone.
    stroj->GetVarovani().clear();
    const qint32 vysledek = stroj->CheckPomerDovolena(pomer, true, 0);
    std::vector<qint32> varovani;
    // The swap with a fresh vector leaves the engine's list empty, so these questions cannot turn
    // up again in a later check.
    varovani.swap(stroj->GetVarovani());
    // An error goes back by itself and the questions gathered with it are dropped. Otherwise the
    // questions are queued and the result is 0.
    if (vysledek > kDovolMaxVarovani)
        return vysledek;
    for (const qint32 kod : varovani)
        AddResult(kod);
    return 0;
}

int CBoKXDovolWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    const CBoFormKontext& k = GetKontext();
    CBoMzdyStroj* stroj = dovolStroj(k);
    CAoPracPomerS* pomer = stroj ? stroj->GetPomer(m_cisloPP) : nullptr;
    if (pomer == nullptr)
        return 0;
    const CAoObdobi obdobi = dovolObdobi(k);
    const bool prvniRok = dovolPrvniRok(k);
    CBoMzdyStroj::PomerDovolena d;
    d.uvsmrok = m_uvsmrok;
    d.letosni = m_letosni;
    d.letzakl = m_letzakl;
    d.dletuvaz = m_dletuvaz;
    d.jina = m_jina;
    // Last year's rest is typed only while there is no earlier year to carry it from.
    d.lonska = dovolKrok() || prvniRok ? m_lonska : pomer->GetDovRokNeboPrazdny(obdobi.rok).lonska;
    // Untouched twelfths leave the field of d at its default. Of the typed values, 0 to 12 are
    // passed on as they are, and the 255 of an empty field becomes kDvanactinyVypocet.
    if (m_dvanactZadano)
        d.dvanactiny =
            m_dvanact <= 12 ? qint16(m_dvanact) : CBoMzdyStroj::PomerDovolena::kDvanactinyVypocet;
    // Cleared before the engine is called, so a typed value goes into one save even when the
    // engine refuses the figures.
    m_dvanactZadano = false;
    // The digits in each name match the bit LoadDovolena reads for the same field: volba10 goes
    // with kDovolOon, 0x10.
    d.volba01 = m_bezNaroku != 0;
    d.volba02 = m_nekratit != 0;
    d.volba04 = m_jenOdprac != 0;
    d.volba08 = m_nekratitDod != 0;
    d.volba10 = m_oon != 0;
    d.dovolenaOd = m_dovolenaOd;
    d.dovolenaDo = m_dovolenaDo;
    d.dodatkovaOd = m_dodatkovaOd;
    d.dodatkovaDo = m_dodatkovaDo;
    const qint32 vysledek = stroj->UpdatePomerDovolena(
        *pomer, quint16(m_narokDovol), quint16(m_narokZakld), quint16(m_narokDodat), d, false);
    // A refusal ends the save here, before last year's figures are touched and the month is
    // computed again.
    if (vysledek != 0)
        return vysledek;
    // Last year's recognised and transferred days are written only while the period in use is
    // January. The inner max keeps the upper bound from falling below 0 when m_predlonska is
    // negative, since std::clamp requires bounds in order.
    if (obdobi.mesic == 1) {
        // The year before last can be recognised only up to what is left of it, and no more
        // transferred than recognised.
        const qint16 uznana =
            qint16(std::clamp<int>(m_lonsUznana, 0, std::max<int>(0, m_predlonska)));
        // With 6 half days left from the year before last, 8 typed as recognised become 6, and 7
        // typed as transferred become 6 too.
        const qint16 preved = qint16(std::clamp<int>(m_lonsPreved, 0, uznana));
        stroj->UpdatePomerDovRok(*pomer, obdobi, uznana, preved);
    }
    // The engine sets the reductions of the year's row aside when it takes the figures; the
    // month's computation works them out again, so that the state shows them.
    if (CBoPracMes* mesic = stroj->GetPracMes())
        stroj->PrepocitatMesic(*mesic);
    return 0;
}

int CBoKXDovolWiz::UlozitZmenu()
{
    CBoMzdyStroj* stroj = dovolStroj(GetKontext());
    if (stroj == nullptr || stroj->GetPomer(m_cisloPP) == nullptr)
        return 0;
    const int kod = Validate(0);
    // A code below 14999 is reported here, and the save runs only if the report comes back as 0.
    // Higher codes skip both and go to the form.
    if (kod < kDovolBezZpravy && ReportResult(kod) == 0)
        Save(0);
    // Runs after a refusal too, so a value that was not accepted gives way to what the relation
    // holds. The relation is looked up again rather than kept across the save.
    LoadPomer(*stroj, stroj->GetPomer(m_cisloPP));
    return kod < kDovolBezZpravy ? 0 : kod;
}

int CBoKXDovolWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    CBoMzdyStroj* stroj = dovolStroj(GetKontext());
    // Outside a guided step the open employee is left alone and only the fields are reset.
    if (stroj && dovolKrok()) {
        switch (stroj->GetStav()) {
        case 6:
        case 7:
        case 9:
        case 11:
            stroj->ClosePracovnik(0);
            break;
        case 8:
        case 10:
        case 12:
            // Number 0 means that no relation was loaded, so there is none to remove.
            if (m_cisloPP != 0)
                stroj->RemovePomer(m_cisloPP);
            break;
        default:
            break;
        }
    }
    // Has to follow the switch, because it sets m_cisloPP to 0 and RemovePomer needs that number.
    SetDefaults();
    return 0;
}

int CBoKXDovolWiz::OnZmena(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // The exchange stands first in the condition so that it runs in both directions; the save
    // follows only when a value has changed and the direction is not kSmerLoad.
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    return UlozitZmenu();
}

int CBoKXDovolWiz::OnDvanactiny(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    // Kept from before the exchange, which overwrites the field, so that a refused value can be
    // put back.
    const quint8 puvodni = m_dvanact;
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad || m_dvanact == puvodni)
        return 0;
    // An empty field reads as 255.
    if (!CanZadatDvanactiny() || (m_dvanact > 12 && m_dvanact != 255)) {
        // The old value returns in both cases, but the message belongs to the range alone: 13 in
        // an open field gives kChybaDvanactiny, while typing where twelfths may not be entered is
        // undone silently.
        m_dvanact = puvodni;
        return CanZadatDvanactiny() ? kChybaDvanactiny : 0;
    }
    // Set before UlozitZmenu, since Save sends the twelfths only when it finds this flag.
    m_dvanactZadano = true;
    return UlozitZmenu();
}

int CBoKXDovolWiz::OnNarokLetos(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    const bool zmena = ExchangeValue(smer, hodnota, typ, pole) != 0;
    if (smer == kSmerLoad)
        return 0;
    // Both figures are aligned before the save, which sends m_letosni and m_letzakl together.
    // Lowering the entitlement to 40 with a basic part of 45 brings the basic part down to 40.
    m_letuvaz = m_letosni;
    m_letzakl = std::min(m_letzakl, m_letosni);
    return zmena ? UlozitZmenu() : 0;
}

int CBoKXDovolWiz::OnNarokRadna(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    const bool zmena = ExchangeValue(smer, hodnota, typ, pole) != 0;
    if (smer == kSmerLoad)
        return 0;
    // Outside a guided sequence the year's figures may differ from the relation's entitlement, so
    // a change here must not overwrite them.
    if (zmena && dovolKrok())
        m_letosni = m_letuvaz = m_narokDovol;
    // Lowering the whole entitlement can leave the basic one above it, so it is capped before the
    // pair is saved.
    m_narokZakld = std::min(m_narokZakld, m_narokDovol);
    return zmena ? UlozitZmenu() : 0;
}

int CBoKXDovolWiz::OnNarokZakladni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    const bool zmena = ExchangeValue(smer, hodnota, typ, pole) != 0;
    if (smer == kSmerLoad)
        return 0;
    if (zmena && dovolKrok())
        m_letzakl = m_narokZakld;
    m_narokZakld = std::min(m_narokZakld, m_narokDovol);
    return zmena ? UlozitZmenu() : 0;
}

int CBoKXDovolWiz::OnNarokDodatkova(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                    const KontrolaPole& pole)
{
    const bool zmena = ExchangeValue(smer, hodnota, typ, pole) != 0;
    if (smer == kSmerLoad)
        return 0;
    // The additional entitlement stands apart from the regular one: it is not capped at
    // m_narokDovol, and only the year's additional figure follows it.
    if (zmena && dovolKrok())
        m_dletuvaz = m_narokDodat;
    return zmena ? UlozitZmenu() : 0;
}

int CBoKXDovolWiz::OnBezNaroku(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Goes between the exchange and the save: it reads the flag just typed and prepares the
    // figures that Save hands over.
    ResetNarok();
    return UlozitZmenu();
}

int CBoKXDovolWiz::OnUzavreno(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    const qint32 puvodni = m_uzavreno;
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad || IsReadOnly())
        return 0;
    // Any answer other than 0 restores the flag, and the year's row stays untouched.
    if (AskResult(kOtazkaUzavrit) != 0) {
        m_uzavreno = puvodni;
        return 0;
    }
    // The flag goes directly into the row of the loaded year; no check, computation of the month
    // or reload follows.
    CBoMzdyStroj* stroj = dovolStroj(GetKontext());
    if (CAoPracPomerS* pomer = stroj ? stroj->GetPomer(m_cisloPP) : nullptr)
        pomer->GetDovRok(m_rok).uzavreno = quint8(m_uzavreno != 0 ? 1 : 0);
    return 0;
}

bool CBoKXDovolWiz::CanProplatit() const
{
    const CBoFormKontext& k = GetKontext();
    // The period state is tested on its own because dovolObdobi would otherwise give a default
    // period, which could equal the current one. The whole period is compared, so another month of
    // the same year does not pass.
    return HasPomer() && !IsReadOnly() && m_bezNaroku == 0 && k.GetCasovyStav() != nullptr &&
           dovolObdobi(k).IsEqual(k.GetAktualniObdobi());
}

int CBoKXDovolWiz::OnProplaceno(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    const qint16 puvodni = m_proplaceno;
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    CBoMzdyStroj* stroj = dovolStroj(GetKontext());
    const CAoPracPomerS* pomer = stroj ? stroj->GetPomer(m_cisloPP) : nullptr;
    // The exchange has already changed the field by now, so a payout that is not allowed must be
    // undone here.
    if (pomer == nullptr || !CanProplatit()) {
        m_proplaceno = puvodni;
        return 0;
    }
    // Only the difference is acted on: 10 changed to 14 pays out 4 half days, 10 changed to 7
    // takes back 3.
    const qint16 rozdil = qint16(m_proplaceno - puvodni);
    if (rozdil > 0) {
        CBoMzdyStroj::MzdaKontrola kontrola;
        kontrola.sazba = rozdil;
        stroj->GetVarovani().clear();
        const qint32 vysledek = stroj->CheckMzda(*pomer, nullptr, kontrola, kDovolProplacena);
        // Questions from this check are not put to the clerk; only a result above 255 stops the
        // payout, and the list is left empty for the next check.
        stroj->GetVarovani().clear();
        if (vysledek > kDovolMaxVarovani) {
            m_proplaceno = puvodni;
            return vysledek;
        }
    }
    qint16 vratit = rozdil < 0 ? qint16(-rozdil) : qint16(0);
    if (vratit > 0)
        vratit = dovolUbratProplacene(*stroj, *pomer, vratit);
    // Only what the month's own items could not cover is posted as a negative payout. Taking back
    // 3 with an item of 2 deletes that item and posts -1. When the items cover it all, no new item
    // is added and the month is just computed again.
    if (rozdil > 0 || vratit > 0)
        stroj->AddDovolenaPropl(m_cisloPP, rozdil > 0 ? rozdil : qint16(-vratit), true);
    else
        stroj->PrepocitatMesic(*stroj->GetPracMes());
    // The typed total is replaced by what the relation reports after the change, together with the
    // remainders that depend on it.
    LoadPomer(*stroj, stroj->GetPomer(m_cisloPP));
    return 0;
}
