// The accessors of the employee month that the engine's choice rule picks for a caller, the
// period tests and the text of the open employee.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CeleJmeno.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/CBoPreteceniPolozky.h"
#include "platform/StringTable.h"

#include <functional>
#include <utility>

namespace {

// Replaces the first placeholder of the format ("%" and the letter `znak`) by the value;
// nothing when there is none. Found by its "%" (Qt's search for one character) instead of a
// search for the two characters, which cost more, three times for every employee of a run.
void pristupDosadit(QString& text, QChar znak, const QString& hodnota)
{
    // The search resumes one character further, so a "%" before another letter is passed over: in
    // "%d %s" the search for "s" rejects position 0 and stops at 3. The size test keeps at(i + 1)
    // inside the text when "%" is its last character.
    for (qsizetype i = text.indexOf(u'%'); i >= 0 && i + 1 < text.size();
         i = text.indexOf(u'%', i + 1)) {
        if (text.at(i + 1) == znak) {
            text.replace(i, 2, hodnota);
            return;
        }
    }
}

} // namespace

CBoPomerMes* CBoMzdyStroj::FindPomerMes(PomerPos pomer, bool prvni, CBoPracMes* dany)
{
    // The end position must be caught before it is dereferenced. A null result therefore means
    // either no relation or a month without that relation.
    if (pomer == m_pomery.end())
        return nullptr;
    return GetPracMes(prvni, dany)->FindPomer(pomer->cislo_pp);
}

CBoPomerMes* CBoMzdyStroj::FindPomerMesZaznam(const CAoPracPomerS* pomer, bool prvni,
                                              CBoPracMes* dany)
{
    if (!pomer)
        return nullptr;
    return GetPracMes(prvni, dany)->FindPomer(pomer->cislo_pp);
}

bool CBoMzdyStroj::IsVyplataPriznak(bool prvni, CBoPracMes* dany)
{
    qint32 utvar = 0;
    const CBoMzdaS* polozka = GetPracMes(prvni, dany)->GetZarazeniUtvar(utvar);
    // Only the flag 0x4000 of the placement item matters here; the department number filled into
    // utvar is not used. A month without the item answers false.
    return polozka && (polozka->informace & 0x4000) != 0;
}

void CBoMzdyStroj::GetObdobiVyplaty(CAoObdobi& obdobi, bool prvni, CBoPracMes* dany)
{
    const CBoPracMes* mesic = GetPracMes(prvni, dany);
    // The payment period needs the time state of the context. Without a context the month's own
    // period is the answer, so obdobi is filled either way.
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext)
        mesic->GetObdobiVyplaty(obdobi, kontext->GetCasovyStav());
    else
        obdobi = mesic->GetObdobi();
}

void CBoMzdyStroj::GetTarifniMzdy(std::map<TarifKlic, qint32>& tarify)
{
    // The caller's map is emptied first, so no rates of a previously read employee remain in it.
    tarify.clear();
    CBoPracMes* mesic = GetPracMes();
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    for (const CAoPracPomerS& pomer : m_pomery) {
        const CBoPomerMes* pomerMes = mesic->FindPomer(pomer.cislo_pp);
        if (!pomerMes)
            continue;
        for (const CBoMzdaS& polozka : pomerMes->m_mzdy) {
            // Only items with odkud 0 are taken, so that part of the key is 0 in every entry. Two
            // items with an equal key leave the rate of the later one.
            if (polozka.odkud == 0 &&
                IsVypocet(slozky.GetVypocet(polozka.kod), VypocetSkupina::Tarifni))
                tarify[TarifKlic(polozka.kod, polozka.odkud, polozka.cislo, pomer.cislo_pp)] =
                    polozka.sazba;
        }
    }
}

bool CBoMzdyStroj::IsPredAktualnim(const CAoObdobi& obdobi) const
{
    const CBoMesicKontext* kontext = FindKontext();
    // The null test stands first so that GetKontext is not reached without a context; the answer
    // is then false. The current period itself is not before itself and gives false too.
    return kontext && obdobi.IsBefore(GetKontext().GetAktualniObdobi());
}

bool CBoMzdyStroj::IsDalsiObdobi(const CBoPracMes& mesic) const
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext)
        return false;
    // A copy is stepped forward, which leaves the context's current period unchanged.
    CAoObdobi dalsi = GetKontext().GetAktualniObdobi();
    dalsi.Next();
    return mesic.GetObdobi().IsEqual(dalsi);
}

int CBoMzdyStroj::GetDruhObdobi(const CAoObdobi& obdobi) const
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext)
        return 0;
    // The range includes its start and excludes the current period. With a start of 1/2024 and a
    // current period of 5/2024, months 1 to 4 give 1, while 12/2023 and 5/2024 give 0.
    return !obdobi.IsBefore(kontext->GetObdobiDatZacatek()) &&
                   obdobi.IsBefore(GetKontext().GetAktualniObdobi())
               ? 1
               : 0;
}

QStringList CBoMzdyStroj::FormatNesrazeneSrazky(const CBoPracMes& mesic) const
{
    QStringList zpravy;
    const QString jmeno = FormatJmenoPracovnika(m_pracovnik);
    for (const CBoPracMes::SrazkaNesrazena& s : mesic.GetNesrazeneSrazky()) {
        // Without a context the formatter gets a null item table, so the messages can still be
        // built.
        const QString srazka =
            FormatSlozkaVeZprave(s.kod, FindKontext() ? &GetKontext().GetSlozkyStav() : nullptr);
        // Nothing withheld and partly withheld are worded differently: the first names the amount
        // that was left for payment, the second the part that was taken, for example 300 of a
        // required 1000.
        if (s.srazeno == 0)
            zpravy << QStringLiteral("%1, srážka %2 nebyla sražena: požaduje %3 Kč a k výplatě "
                                     "zbývá jen %4 Kč")
                          .arg(jmeno, srazka, FormatCastka(s.pozadovano), FormatCastka(s.zbyvalo));
        else
            zpravy << QStringLiteral("%1, srážka %2 byla sražena jen částkou %3 Kč z "
                                     "požadovaných %4 Kč")
                          .arg(jmeno, srazka, FormatCastka(s.srazeno), FormatCastka(s.pozadovano));
    }
    return zpravy;
}

QString CBoMzdyStroj::FormatPracovnik(int formatId)
{
    // The deferred message is built and called at once, so both ways of getting the text share one
    // set of rules.
    return ZpravaPracovnika(formatId)();
}

std::function<QString()> CBoMzdyStroj::ZpravaPracovnika(int formatId)
{
    // The department's name is looked up now: its lookup reads the data set, and the block of
    // employees read ahead knows only now which departments it lacks.
    QString utvar;
    // The department stays empty when there is no context or no data set, and its placeholder is
    // then replaced by nothing.
    if (const CBoMesicKontext* kontext = FindKontext(); kontext && kontext->GetData())
        utvar = GetPracMes()->GetNazevUtvaruText(*kontext->GetData<CDaoZulpasDataFirma>(),
                                                 kontext->GetCasovyStav().GetOrganizaceId());
    // Everything the text needs is captured by value and `this` is not, so the function can be
    // called later, even after the engine has opened another employee.
    return [format = platform::tr(formatId), id = m_pracovnikId, prijmeni = m_pracovnik.prijmeni,
            jmeno = m_pracovnik.jmeno, pred = m_pracovnik.titul_pred, za = m_pracovnik.titul_za,
            utvar = std::move(utvar)] {
        QString text = format;
        pristupDosadit(text, u'd', QString::number(id));
        // The order of these two calls matters: each replaces the first "%s" still present, so the
        // name takes the first and the department the second. A format with a single "%s" shows
        // only the name.
        pristupDosadit(text, u's', FormatJmenoSTituly(prijmeni, jmeno, pred, za));
        pristupDosadit(text, u's', utvar);
        return text;
    };
}

qint32 CBoMzdyStroj::GetPomerCtvrtletniZaklady(PomerPos pomer, const CAoObdobi& obdobi) const
{
    return pomer == m_pomery.end() ? 0 : pomer->GetVZCtvrtleti(obdobi);
}

qint32 CBoMzdyStroj::SumaCtvrtletniZaklady(const CAoObdobi& obdobi) const
{
    qint32 suma = 0;
    for (const CAoPracPomerS& pomer : m_pomery)
        suma += pomer.GetVZCtvrtleti(obdobi);
    return suma;
}

qint32 CBoMzdyStroj::GetFkspZaklad(const CBoPracMes& mesic, const CAoObdobi& obdobi) const
{
    // A month outside 1 to 12 or a year up to 1990 gives a base of 0 before any relation is
    // examined.
    if (obdobi.mesic < 1 || obdobi.mesic > 12 || obdobi.rok <= 1990)
        return 0;
    qint32 zaklad = 0;
    for (const CAoPracPomerS& pomer : m_pomery) {
        // The amounts come from mesic but the relation's state is tested in obdobi, so the caller
        // must pass a matching pair. Relations missing from the month or with a negative state add
        // nothing.
        if (const CBoPomerMes* mes = mesic.FindPomer(pomer.cislo_pp);
            mes && pomer.GetStavObdobi(obdobi) >= 0)
            zaklad += mes->GetZakladFksp();
    }
    return zaklad;
}

qint32 CBoMzdyStroj::GetPomerCtvrtletniZakladyMesic(PomerPos pomer, const CAoObdobi& obdobi,
                                                    quint8 pozice) const
{
    return pomer == m_pomery.end() ? 0 : pomer->GetVZCtvrtletiMesic(obdobi, pozice);
}

qint32 CBoMzdyStroj::SumaCtvrtletniZakladyMesic(const CAoObdobi& obdobi, quint8 pozice) const
{
    qint32 suma = 0;
    for (const CAoPracPomerS& pomer : m_pomery)
        suma += pomer.GetVZCtvrtletiMesic(obdobi, pozice);
    return suma;
}

bool CBoMzdyStroj::IsPomerDavky(PomerPos pomer, bool prvni)
{
    if (!m_otevren || pomer == m_pomery.end())
        return false;
    const CBoPomerMes* pomerMes = GetPracMes(prvni)->FindPomer(pomer->cislo_pp);
    if (!pomerMes)
        return false;
    bool davky = false;
    for (const CBoNeprS& neprit : pomerMes->m_neprit) {
        // A zero value still counts here when odkud is 0: item 2450 with value 0 counts with odkud
        // 0 but not with odkud 3. The items 2800 to 2899 below need a non-zero value.
        if (neprit.kod >= 2400 && neprit.kod <= 2599 && (neprit.hodnota != 0 || neprit.odkud == 0))
            davky = true;
    }
    // The benefit items 2800 to 2899 are entered as absences or, by the one-off benefit's
    // template, among the wage items: either list counts.
    for (const CBoNeprS& neprit : pomerMes->m_neprit) {
        if (neprit.kod >= 2800 && neprit.kod <= 2899 && neprit.hodnota != 0)
            davky = true;
    }
    for (const CBoMzdaS& mzda : pomerMes->m_mzdy) {
        if (mzda.kod >= 2800 && mzda.kod <= 2899 && mzda.hodnota != 0)
            davky = true;
    }
    return davky;
}

namespace {

// Steps 1 to 4 of the insurance tests of a relation: -1 undecided, else the answer.
int pristupPojisteni(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool prvni, bool zdr,
                     qint8& stav)
{
    if (!stroj.IsOtevren() || pomer == stroj.m_pomery.end())
        return 0;
    // The state is taken for the context's period whichever month `prvni` selects. It is handed
    // back through stav because IsPomerSocPoj needs it for an undecided answer.
    stav = pomer->GetStavObdobi(stroj.GetKontext().GetObdobi());
    if (stav == -2)
        return 0;
    const CBoPracMes* mesic = stroj.GetPracMes(prvni);
    const bool ucast = zdr ? mesic->IsPomerUcastZdr(*pomer) : mesic->IsPomerUcastSoc(*pomer);
    // Participation settles the answer except in state -1, where only a computed premium item can
    // still say yes.
    if (ucast && stav != -1)
        return 1;
    if (const CBoPomerMes* pomerMes = mesic->FindPomer(pomer->cislo_pp)) {
        const quint16 kod = zdr ? 3025 : 3016;
        for (const CBoMzdaS& polozka : pomerMes->m_vysledky) {
            // The first item with the code decides. The sum is widened to 64 bits so that it
            // cannot overflow; a zero sum, also from 100 and -100, leaves the question undecided
            // rather than answering no.
            if (polozka.kod == kod)
                return qint64(polozka.pocjed) + polozka.sazba != 0 ? 1 : -1;
        }
    }
    return -1;
}

} // namespace

bool CBoMzdyStroj::IsPomerSocPoj(PomerPos pomer, bool prvni)
{
    qint8 stav = 0;
    const int odpoved = pristupPojisteni(*this, pomer, prvni, false, stav);
    if (odpoved >= 0)
        return odpoved == 1;
    // Undecided relations count as insured when they have benefits, but not in state -1.
    return stav != -1 && IsPomerDavky(pomer, prvni);
}

bool CBoMzdyStroj::IsPomerZdrPoj(PomerPos pomer, bool prvni)
{
    qint8 stav = 0;
    // An undecided answer (-1) counts as no here; unlike in the social insurance test, benefits
    // play no part.
    return pristupPojisteni(*this, pomer, prvni, true, stav) == 1;
}

bool CBoMzdyStroj::IsDavky(bool prvni)
{
    // One relation with benefits is enough and ends the walk; an employee without relations gives
    // false.
    for (auto it = m_pomery.begin(); it != m_pomery.end(); ++it) {
        if (IsPomerDavky(it, prvni))
            return true;
    }
    return false;
}

bool CBoMzdyStroj::IsSocPoj(bool prvni)
{
    for (auto it = m_pomery.begin(); it != m_pomery.end(); ++it) {
        // The rule for benefits and state -1 is applied to each relation separately, so benefits
        // of one relation do not make another insured.
        if (IsPomerSocPoj(it, prvni))
            return true;
    }
    return false;
}

bool CBoMzdyStroj::IsZdrPoj(bool prvni)
{
    for (auto it = m_pomery.begin(); it != m_pomery.end(); ++it) {
        if (IsPomerZdrPoj(it, prvni))
            return true;
    }
    return false;
}

qint64 CBoMzdyStroj::GetOdstupneBezZuctovani(bool vsechnyOdkud, bool prvni, CBoPracMes* dany)
{
    return GetPracMes(prvni, dany)->GetOdstupneBezZuctovani(vsechnyOdkud);
}
