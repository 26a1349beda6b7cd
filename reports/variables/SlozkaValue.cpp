#include "reports/variables/SlozkaValue.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/variables/HodnotyPolozek.h"

#include <algorithm>
#include <vector>

namespace {

// The lists of month items that hold a code, borrowed from a month object; at most two.
struct SeznamySlozky
{
    const std::list<CBoMzdaS>* mzdy[2] = {nullptr, nullptr};
    const std::list<CBoNeprS>* neprit = nullptr;
    const std::list<CBoSrazkaS>* srazky = nullptr;
};

CAoFiltrRozsahu slozkaFiltr(quint16 od, quint16 do_, const CAoVyberSlozky& v)
{
    CAoFiltrRozsahu f;
    f.od = od;
    f.do_ = do_;
    f.rezim = v.rezim;
    f.druh = v.druh;
    f.mesic = v.mesic;
    f.oprava = v.oprava;
    return f;
}

// The employee's own list of the code's thousands group (3 to 6).
SeznamySlozky slozkaSeznamyZamestnance(const CBoPracMes& mesic, int skupina)
{
    SeznamySlozky s;
    switch (skupina) {
    case 3:
        s.mzdy[0] = &mesic.m_dane;
        break;
    case 4:
        s.srazky = &mesic.m_zalohy;
        break;
    case 5:
        s.srazky = &mesic.m_srazky;
        break;
    case 6:
        s.mzdy[0] = &mesic.m_zarazeni;
        break;
    default:
        break;
    }
    return s;
}

// The lists of one relation month that hold the codes from `od` (the code's hundreds digit,
// or for a range its tens digit, is `u`; `stovky` the code's own hundreds digit, which for a
// range 76TU is 6 and so routes it nowhere).
SeznamySlozky slozkaSeznamyPomeru(const CBoPracMes& mesic, const CBoPomerMes* pomerMes, quint16 od,
                                  int u, int stovky)
{
    SeznamySlozky s;
    const int skupina = od / 1000;
    if (skupina == 4 || skupina == 5)
        return slozkaSeznamyZamestnance(mesic, skupina);
    if (skupina == 6 && stovky == 1)
        return slozkaSeznamyZamestnance(mesic, 6);
    if (!pomerMes)
        return s;
    switch (skupina) {
    case 1:
        s.mzdy[0] = &pomerMes->m_mzdy;
        break;
    case 2:
        // The compensations and benefits the month computes (26xx to 28xx) sit among the
        // wage items, but a one-off benefit (28xx) entered as an absence stays among the
        // absence items, and 29xx may be in either list: an item lives in one list only, so
        // reading both counts each once.
        s.neprit = &pomerMes->m_neprit;
        if (u >= 6)
            s.mzdy[0] = &pomerMes->m_mzdy;
        break;
    case 3:
        s.mzdy[0] = &pomerMes->m_vysledky;
        break;
    case 6:
        if (stovky == 0)
            s.mzdy[0] = &pomerMes->m_polozky;
        break;
    default:
        break;
    }
    return s;
}

template <class Soucet> auto slozkaSecti(const SeznamySlozky& s, Soucet&& secti)
{
    decltype(secti(*s.mzdy[0])) suma{};
    for (const auto* seznam : s.mzdy)
        if (seznam)
            suma += secti(*seznam);
    if (s.neprit)
        suma += secti(*s.neprit);
    if (s.srazky)
        suma += secti(*s.srazky);
    return suma;
}

const CBoPomerMes* slozkaPomerMes(const CBoPracMes& mesic, CBoMzdyStroj::PomerPos pos)
{
    return mesic.FindPomer(pos->cislo_pp);
}

// The lists of the relation for the code or range; false when the range is empty or the
// group is not routed.
bool slozkaPomer(const CBoPracMes& mesic, CBoMzdyStroj::PomerPos pos, quint16 kod, SeznamySlozky& s,
                 quint16& od, quint16& do_)
{
    GetRozsahKodu(kod, od, do_);
    if (od > do_)
        return false;
    const int u = kod / 1000 % 10 < 7 ? kod / 100 % 10 : od / 100 % 10;
    s = slozkaSeznamyPomeru(mesic, slozkaPomerMes(mesic, pos), od, u, kod / 100 % 10);
    return true;
}

// Where GetSlozkaValue reads a code: the relations (true) or the employee's list (false).
bool slozkaZPomeru(quint16 kod, bool zamestnanec, bool pomer)
{
    const int skupina = kod / 1000;
    if (skupina == 1 || skupina == 2)
        return true;
    if (skupina == 3)
        return !zamestnanec && pomer;
    if (skupina == 6) {
        if (zamestnanec != pomer)
            return pomer;
        return kod / 100 % 10 == 0;
    }
    return false;
}

} // namespace

CBoPracMes* VyberPracMes(CBoMzdyStroj& stroj, bool mesicFlag, quint16 seznam)
{
    switch (seznam) {
    case 1:
        return stroj.GetPracMes(true);
    case 2:
        return stroj.GetPracMes(false, nullptr, true);
    case 4:
        return stroj.GetPracMes(false);
    default:
        return stroj.GetPracMes(mesicFlag);
    }
}

qint32 GetSlozkaValuePomer(const CAoObdobi& obdobi, int index, quint16 kod, CBoMzdyStroj& stroj,
                           CBoMzdyStroj::PomerPos pos, const CAoVyberSlozky& vyber)
{
    return GetSlozkaValuePomerBez(obdobi, index, kod, {}, {}, stroj, pos, vyber);
}

qint32 GetSlozkaValuePomerBez(const CAoObdobi& obdobi, int index, quint16 kod,
                              std::span<const quint8> bezVypoctu, std::span<const quint16> bezKodu,
                              CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                              const CAoVyberSlozky& vyber)
{
    const CBoPracMes* mesic = VyberPracMes(stroj, vyber.mesicFlag, vyber.seznam);
    SeznamySlozky s;
    quint16 od = 0;
    quint16 do_ = 0;
    if (!mesic || !stroj.IsPomerPos(pos) || !slozkaPomer(*mesic, pos, kod, s, od, do_))
        return 0;
    const CAoFiltrRozsahu filtr = slozkaFiltr(od, do_, vyber);
    if (bezVypoctu.empty() && bezKodu.empty())
        return slozkaSecti(
            s, [&](const auto& l) { return SumPolozkyRozsah(obdobi, index, l, filtr); });
    const CBoMesicKontext* kontext = mesic->FindKontext();
    if (!kontext)
        kontext = stroj.FindKontext();
    const CBoSlozkyStav* slozky = kontext ? &kontext->GetSlozkyStav() : nullptr;
    const auto vynechat = [&](const CBoMzdaS& p) {
        if (std::find(bezKodu.begin(), bezKodu.end(), p.kod) != bezKodu.end())
            return true;
        const quint8 vypocet = slozky ? slozky->GetVypocet(p.kod) : 0;
        return std::find(bezVypoctu.begin(), bezVypoctu.end(), vypocet) != bezVypoctu.end();
    };
    return slozkaSecti(s, [&](const auto& l) {
        qint32 suma = 0;
        for (const CBoMzdaS& p : l) {
            if (!MatchFiltrRozsahu(p, filtr) || vynechat(p))
                continue;
            suma += index == kIndexRok ? GetRokHodnotaObdobi(p, obdobi, filtr.mesic)
                                       : GetHodnotaIndexu(p, index);
        }
        return suma;
    });
}

double GetSlozkaValuePomerDes(const CAoObdobi& obdobi, int index, quint16 kod, CBoMzdyStroj& stroj,
                              CBoMzdyStroj::PomerPos pos, const CAoVyberSlozky& vyber)
{
    (void)obdobi;
    const CBoPracMes* mesic = VyberPracMes(stroj, vyber.mesicFlag, vyber.seznam);
    SeznamySlozky s;
    quint16 od = 0;
    quint16 do_ = 0;
    if (!mesic || !stroj.IsPomerPos(pos) || !slozkaPomer(*mesic, pos, kod, s, od, do_))
        return 0;
    const CAoFiltrRozsahu filtr = slozkaFiltr(od, do_, vyber);
    return slozkaSecti(s, [&](const auto& l) { return SumPolozkyRozsahDes(l, index, filtr); });
}

namespace {

// The relation-level value summed over every relation of the open employee.
template <class Hodnota> auto slozkaPomery(CBoMzdyStroj& stroj, Hodnota&& hodnota)
{
    decltype(hodnota(stroj.m_pomery.begin())) suma{};
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos)
        suma += hodnota(pos);
    return suma;
}

// GetSlozkaValue with the relations' sum and the list sum of its integer or real form.
template <class Pomery, class Soucet>
auto slozkaZamestnance(quint16 kod, bool zamestnanec, bool pomer, CBoMzdyStroj& stroj,
                       const CAoVyberSlozky& vyber, Pomery&& pomery, Soucet&& secti)
    -> decltype(pomery())
{
    const int skupina = kod / 1000;
    if (skupina < 1 || skupina > 6)
        return 0;
    if (slozkaZPomeru(kod, zamestnanec, pomer))
        return pomery();
    const CBoPracMes* mesic = VyberPracMes(stroj, vyber.mesicFlag, vyber.seznam);
    if (!mesic)
        return 0;
    const CAoFiltrRozsahu filtr = slozkaFiltr(kod, kod, vyber);
    return slozkaSecti(slozkaSeznamyZamestnance(*mesic, skupina),
                       [&](const auto& l) { return secti(l, filtr); });
}

} // namespace

qint32 SumSlozkaValuePomery(const CAoObdobi& obdobi, int index, quint16 kod, CBoMzdyStroj& stroj,
                            const CAoVyberSlozky& vyber)
{
    return slozkaPomery(stroj, [&](CBoMzdyStroj::PomerPos pos) {
        return GetSlozkaValuePomer(obdobi, index, kod, stroj, pos, vyber);
    });
}

double SumSlozkaValuePomeryDes(const CAoObdobi& obdobi, int index, quint16 kod, CBoMzdyStroj& stroj,
                               const CAoVyberSlozky& vyber)
{
    return slozkaPomery(stroj, [&](CBoMzdyStroj::PomerPos pos) {
        return GetSlozkaValuePomerDes(obdobi, index, kod, stroj, pos, vyber);
    });
}

qint32 GetSlozkaValue(const CAoObdobi& obdobi, int index, bool zamestnanec, bool pomer, quint16 kod,
                      CBoMzdyStroj& stroj, const CAoVyberSlozky& vyber)
{
    return slozkaZamestnance(
        kod, zamestnanec, pomer, stroj, vyber,
        [&] { return SumSlozkaValuePomery(obdobi, index, kod, stroj, vyber); },
        [&](const auto& l, const CAoFiltrRozsahu& f) {
            return SumPolozkyRozsah(obdobi, index, l, f);
        });
}

double GetSlozkaValueDes(const CAoObdobi& obdobi, int index, bool zamestnanec, bool pomer,
                         quint16 kod, CBoMzdyStroj& stroj, const CAoVyberSlozky& vyber)
{
    return slozkaZamestnance(
        kod, zamestnanec, pomer, stroj, vyber,
        [&] { return SumSlozkaValuePomeryDes(obdobi, index, kod, stroj, vyber); },
        [&](const auto& l, const CAoFiltrRozsahu& f) { return SumPolozkyRozsahDes(l, index, f); });
}
