#include "payroll/rules/CAoFiltryNavesti.h"

#include "db/CDaoFiltrNavestiPolozka.h"

void CAoFiltryNavesti::Assign(const CAoFiltryNavesti& other)
{
    // Copied before the own sets go, so that assigning a set its own nested set works.
    auto filtry = other.m_filtry;
    std::map<quint8, std::unique_ptr<CAoFiltryNavesti>> vnorene;
    for (const auto& [typ, sada] : other.m_vnorene)
        vnorene.emplace(typ, std::make_unique<CAoFiltryNavesti>(*sada));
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
    std::unique_ptr<CAoFiltryNavesti>& sada = m_vnorene[typFiltru];
    if (!sada)
        sada = std::make_unique<CAoFiltryNavesti>();
    return *sada;
}

const CAoFiltryNavesti* CAoFiltryNavesti::FindVnorene(quint8 typFiltru) const
{
    const auto it = m_vnorene.find(typFiltru);
    return it == m_vnorene.end() ? nullptr : it->second.get();
}
