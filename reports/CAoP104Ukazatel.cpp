/*
 * Turns one employee's monthly values and slot records into the final figures of labour-statistics
 * indicators. Entries are first collected under their code; PrumerUkazatelu and
 * SectiSlotyUkazatelu then evaluate each entry in place, working on separate data.
 */
#include "reports/CAoP104Ukazatel.h"

#include "common/Money.h"

void CAoP104Sloty::Pridej(quint8 slot, qint32 hodnota)
{
    if (slot < 1 || slot > kPocet)
        return;
    pouzito = 1;
    sloty[slot - 1] += hodnota;
}

void CAoP104Ukazatel::Prumer(qint32 pocetMesicuSestavy)
{
    qint64 suma = 0;
    for (const auto& [mesic, hodnota] : m_mesice)
        suma += hodnota;
    // Month sums 100 and 200 in a three-month report give 150 in mode 0, 100 in mode 1 and 300 in
    // mode 2.
    switch (m_rezim) {
    case 0:
        m_hodnota = static_cast<qint32>(DeleniZaokr(suma, static_cast<qint64>(m_mesice.size())));
        break;
    case 1:
        m_hodnota = static_cast<qint32>(DeleniZaokr(suma, pocetMesicuSestavy));
        break;
    case 2:
        m_hodnota = CheckedInt32(suma);
        break;
    default:
        m_hodnota = 0;
        break;
    }
}

void CAoP104Ukazatel::SectiSloty()
{
    // Clearing first makes a repeated call give the same totals instead of doubling them.
    m_soucty.fill(0);
    for (const auto& [klic, zaznam] : m_sloty) {
        if (zaznam.pouzito <= 0)
            continue;
        for (int i = 0; i < CAoP104Sloty::kPocet; ++i)
            m_soucty[i] += static_cast<qint32>(DeleniZaokr(zaznam.sloty[i], zaznam.pouzito));
    }
}

void CBoP104Data::PridejUkazatel(P104Ukazatele& ukazatele, quint16 kod,
                                 const CAoP104Ukazatel& ukazatel)
{
    const auto it = ukazatele.find(kod);
    if (it == ukazatele.end()) {
        CAoP104Ukazatel novy = ukazatel;
        novy.PridejMesic();
        ukazatele.emplace(kod, std::move(novy));
        return;
    }
    // For a known code the entry keeps its own mode and slot records; only the month value is
    // taken over.
    it->second.PridejMesicHodnotu(ukazatel.GetMesic(), ukazatel.GetHodnota());
}

void CBoP104Data::PrumerUkazatelu(P104Ukazatele& ukazatele, qint32 pocetMesicuSestavy)
{
    for (auto& [kod, ukazatel] : ukazatele)
        ukazatel.Prumer(pocetMesicuSestavy);
}

void CBoP104Data::SectiSlotyUkazatelu(P104Ukazatele& ukazatele)
{
    for (auto& [kod, ukazatel] : ukazatele)
        ukazatel.SectiSloty();
}
