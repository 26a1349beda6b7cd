#include "payroll/rules/CAoFiltryNavesti.h"

#include "db/CDaoFiltrNavestiPolozka.h"

#include <algorithm>

namespace {

constexpr quint8 kPrvniVylucujici = 100;
constexpr quint8 kAlternativy = 3;

bool JePolozkaSplnena(const CBoVector<CAoFiltrPolozka>& polozky, const CBoSlozkyStav& slozky,
                      quint16 kod, bool soc, bool zdr, bool dan)
{
    return std::any_of(polozky.begin(), polozky.end(), [&](const CAoFiltrPolozka& p) {
        return p.IsSplnena(slozky, kod, soc, zdr, dan);
    });
}

} // namespace

void CAoFiltryNavesti::Assign(const CAoFiltryNavesti& other)
{
    // Copied before the own sets go, so that assigning a set its own nested set works.
    auto filtry = other.m_filtry;
    Podskupiny vnorene;
    for (const auto& [typ, sada] : other.m_vnorene)
        vnorene.emplace_back(typ, std::make_unique<CAoFiltryNavesti>(*sada));
    m_filtry = std::move(filtry);
    m_vnorene = std::move(vnorene);
}

void CAoFiltryNavesti::Clear()
{
    m_vnorene.clear();
    m_filtry.clear();
}

void CAoFiltryNavesti::AddPolozka(const CDaoFiltrNavestiPolozka& p)
{
    m_filtry[p.typ_filtru].Add(CAoFiltrPolozka(
        CAoFiltrPolozka::kVlastnikNavesti, static_cast<quint16>(p.kod_navesti), p.poradi,
        p.typ_filtru, p.typ_vyberu, p.kategorie, p.druh, static_cast<quint16>(p.kod_polozky),
        static_cast<quint16>(p.kod_begin), static_cast<quint16>(p.kod_end), p.zapocty, p.sazba_pr));
}

CAoFiltryNavesti& CAoFiltryNavesti::GetVnorene(quint8 typFiltru)
{
    // Two labels referred to by the same type are two groups: merged into one, their items of
    // one type would become alternatives of each other.
    const auto za = std::upper_bound(m_vnorene.begin(), m_vnorene.end(), typFiltru,
                                     [](quint8 typ, const auto& p) { return typ < p.first; });
    return *m_vnorene.emplace(za, typFiltru, std::make_unique<CAoFiltryNavesti>())->second;
}

const CAoFiltryNavesti* CAoFiltryNavesti::FindVnorene(quint8 typFiltru) const
{
    const auto it = std::find_if(m_vnorene.begin(), m_vnorene.end(),
                                 [typFiltru](const auto& p) { return p.first == typFiltru; });
    return it == m_vnorene.end() ? nullptr : it->second.get();
}

bool CAoFiltryNavesti::Accepts(const CBoSlozkyStav& slozky, const CBoMzdaS* polozka, quint16 kod,
                               bool soc, bool zdr, bool dan) const
{
    return TestFiltrSkupina(*this, slozky, polozka, kod, soc, zdr, dan) == 1;
}

int CAoFiltryNavesti::TestFiltrSkupina(const CAoFiltryNavesti& skupina, const CBoSlozkyStav& slozky,
                                       const CBoMzdaS* polozka, quint16 kod, bool soc, bool zdr,
                                       bool dan)
{
    const int vlastni = skupina.m_filtry.empty() ? 1
                                                 : TestFiltryPolozek(skupina.m_filtry, slozky,
                                                                     polozka, kod, soc, zdr, dan);
    int alternativa = 1;
    int vylouceni = 0;
    quint8 predchozi = 0;
    for (const auto& [typ, podskupina] : skupina.m_vnorene) {
        // A run of one type starts afresh; among exclusions only the last run decides.
        if (typ == kAlternativy) {
            if (typ != predchozi)
                alternativa = 0;
            if (alternativa == 0)
                alternativa = TestFiltrSkupina(*podskupina, slozky, polozka, kod, soc, zdr, dan);
        } else {
            if (typ != predchozi)
                vylouceni = 0;
            if (vylouceni == 0)
                vylouceni = TestFiltrSkupina(*podskupina, slozky, polozka, kod, soc, zdr, dan);
        }
        predchozi = typ;
    }
    return vlastni == 1 && alternativa == 1 && vylouceni == 0 ? 1 : 0;
}

int CAoFiltryNavesti::TestFiltryPolozek(const Polozky& polozky, const CBoSlozkyStav& slozky,
                                        const CBoMzdaS*, quint16 kod, bool soc, bool zdr, bool dan)
{
    // Items of one type are alternatives; every inclusion type must hold and no exclusion
    // match. The walk ends at the first type that fails.
    int zahrnuto = 1;
    int vylouceno = 0;
    for (const auto& [typ, sada] : polozky) {
        if (zahrnuto != 1 || vylouceno != 0)
            break;
        if (typ >= kPrvniVylucujici)
            vylouceno = JePolozkaSplnena(sada, slozky, kod, soc, zdr, dan) ? 1 : 0;
        else
            zahrnuto = JePolozkaSplnena(sada, slozky, kod, soc, zdr, dan) ? 1 : 0;
    }
    return zahrnuto == 1 && vylouceno == 0 ? 1 : 0;
}
