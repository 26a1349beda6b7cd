#include "export/word/DokumentyPracovnika.h"

#include "common/CAoAutomatPrac.h"
#include "common/CAoPracPomerS.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace DokumentyPracovnika {

namespace {

constexpr int kDokumentUlozen = 7770;
constexpr int kDokumentNeuspesny = 7771;

QString nazevDefinice(const CAoSestParam& d)
{
    return GetSubString(d.popis, 0, u'\n');
}

// The definitions in the order of their codes; with `radek` from 0 only those whose text
// parameter holds a non-zero number on that line.
std::vector<Polozka> nabidkaRadku(const CAoSestParamMap& definice, int radek)
{
    std::vector<Polozka> nabidka;
    for (const auto& [kod, d] : definice)
        if (IsPrikaz(int(kod) + kPosunKodu) &&
            (radek < 0 || GetSubStringLong(d.txt_param, radek, u'\n', 0) != 0))
            nabidka.push_back({int(kod) + kPosunKodu, nazevDefinice(d)});
    return nabidka;
}

} // namespace

std::vector<Polozka> Nabidka(const CAoSestParamMap& definice)
{
    return nabidkaRadku(definice, -1);
}

std::vector<Polozka> Nabidka(const CAoSestParamMap& definice, int pohled)
{
    // The text parameter holds one line per page of the employee form: "1" where the
    // definition is offered.
    int radek = -1;
    switch (pohled) {
    case 44082:
        radek = 0;
        break;
    case 44139: // the relation's pages
    case 44484:
    case 44136:
    case 44485:
        radek = 1;
        break;
    case 44138:
        radek = 2;
        break;
    case 44135:
        radek = 3;
        break;
    default:
        return {};
    }
    return nabidkaRadku(definice, radek);
}

const CAoSestParam* Definice(const CAoSestParamMap& definice, int prikaz)
{
    if (!IsPrikaz(prikaz))
        return nullptr;
    const auto it = definice.find(quint16(prikaz - kPosunKodu));
    return it == definice.end() ? nullptr : &it->second;
}

CAoAutomatPrac Zaznam(const CBoCasovyStav& stav)
{
    CAoAutomatPrac prac;
    prac.Clear();
    stav.FillOrganizaceInfo(prac);
    stav.FillStavInfo(prac);
    CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    if (stroj.IsOtevren())
        stroj.GetPracovnikInfo(prac);
    return prac;
}

void DoplnitPomer(CAoAutomatPrac& prac, const CBoCasovyStav& stav, quint16 cisloPp,
                  const CAoPracPomerS* neulozeny)
{
    CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    if (!stroj.IsOtevren())
        return;
    for (const CAoPracPomerS& pomer : stroj.m_pomery)
        if (pomer.cislo_pp == cisloPp) {
            stroj.GetPracovnikPomerInfo(prac, pomer, stav.GetObdobiVUziti());
            // The name of the job classification, from the code list of the period state.
            prac.SetText(CAoAutomatPrac::ZulppomKzamText, stav.GetKlasZamNazev(pomer.kzam));
            return;
        }
    // A relation still being entered has no month figures yet: only what its form holds.
    if (neulozeny)
        prac.FillPomerFormular(neulozeny->praczac, neulozeny->prackon, neulozeny->kzam,
                               stav.GetKlasZamNazev(neulozeny->kzam));
}

std::optional<Vysledek> Vytvorit(int prikaz, const CAoSestParamMap& definice,
                                 const CAoAutomatPrac& prac, CAoAutomatMsWord::OtazkaPrepsat otazka)
{
    const CAoSestParam* d = Definice(definice, prikaz);
    if (!d)
        return std::nullopt;
    CAoAutomatMsWord word(std::move(otazka));
    Vysledek v;
    v.vysledek = word.CreateDocument(d, &prac, v.cesta);
    const QString nazev = nazevDefinice(*d);
    v.zprava = v.vysledek == 1 ? platform::formatPrintf(platform::tr(kDokumentUlozen), {nazev})
                               : platform::formatPrintf(platform::tr(kDokumentNeuspesny), {nazev}) +
                                     u'\n' + word.m_strError;
    return v;
}

} // namespace DokumentyPracovnika
