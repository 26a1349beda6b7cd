#include "payroll/core/CBoPomerMes.h"

#include "common/CAoPracPomerS.h"

#include <algorithm>
#include <utility>
#include <vector>

CBoPomerMes::CBoPomerMes(CAoPracPomerS* pomer)
{
    SetPomer(pomer);
}

void CBoPomerMes::SetPomer(CAoPracPomerS* pomer)
{
    m_pomer = pomer;
    m_cisloVazby = pomer ? pomer->cislo_pp : quint16(0);
}

quint16 CBoPomerMes::GetCisloPomeru() const
{
    return m_pomer ? m_pomer->cislo_pp : 0;
}

CBoMzdaS& CBoPomerMes::AddPolozka(const CBoMzdaS& polozka)
{
    switch (polozka.kod / 1000) {
    case 3:
        return *InsertMzda(m_vysledky, polozka);
    case 6:
        return *InsertMzda(m_polozky, polozka);
    default:
        return *InsertMzda(m_mzdy, polozka);
    }
}

CBoNeprS& CBoPomerMes::AddNeprit(const CBoNeprS& neprit)
{
    return *InsertMzda(m_neprit, neprit);
}

std::vector<const CBoNeprS*> CBoPomerMes::GetNepritPodleData() const
{
    // Entered one by one rather than sorted: the date order puts a benefit before the first
    // days' compensation of the same day whatever their last days, and is no strict order
    // over three items, so only the place of each new item is defined.
    std::vector<const CBoNeprS*> poradi;
    poradi.reserve(m_neprit.size());
    for (const CBoNeprS& neprit : m_neprit) {
        const auto za = std::find_if(poradi.begin(), poradi.end(), [&neprit](const CBoNeprS* n) {
            return n->IsAfterDatum(neprit);
        });
        poradi.insert(za, &neprit);
    }
    return poradi;
}

CAoPomerKalendarS& CBoPomerMes::AddUvazek(const CAoPomerKalendarS& kalendar)
{
    for (CAoPomerKalendarS& existujici : m_kalendare) {
        if (existujici.odkud == kalendar.odkud && existujici.kod == kalendar.kod) {
            existujici = kalendar;
            return existujici;
        }
    }
    return *InsertKalendar(kalendar);
}

void CBoPomerMes::DropPolozkyOdkud(quint8 od, quint8 doOdkud)
{
    const auto vOkne = [od, doOdkud](const auto& polozka) {
        return polozka.odkud >= od && polozka.odkud <= doOdkud;
    };
    m_mzdy.remove_if(vOkne);
    m_neprit.remove_if(vOkne);
    m_vysledky.remove_if(vOkne);
    m_polozky.remove_if(vOkne);
    m_kalendare.remove_if(vOkne);
}
