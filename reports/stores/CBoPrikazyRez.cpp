/*
 * Keeps running totals of the open order and adds each row before testing the limits, so a row
 * that breaks one starts the next order through novyPrikaz.
 */
#include "reports/stores/CBoPrikazyRez.h"

#include "common/Datum.h"

bool CBoPrikazyRez::Klic::operator==(const Klic& other) const
{
    return mena == other.mena && bkmedium == other.bkmedium && priorita == other.priorita &&
           IsDatumEqual(splatnost, other.splatnost) && d_bankakod == other.d_bankakod &&
           d_pred == other.d_pred && d_ucet == other.d_ucet;
}

void CBoPrikazyRez::novyPrikaz(qint32 castka, qint32 poplatek)
{
    ++m_cislo;
    m_pocet = 1;
    m_castky = castka;
    m_poplatky = poplatek;
}

qint32 CBoPrikazyRez::Zarad(const Klic& klic, qint32 castka, qint32 poplatek)
{
    // The first row always opens order 1, whatever its key.
    if (!m_klic || !(*m_klic == klic)) {
        novyPrikaz(castka, poplatek);
        m_klic = klic;
        return m_cislo;
    }
    m_castky += castka;
    m_poplatky += poplatek;
    ++m_pocet;
    if (m_pocet > m_maxPolozek)
        novyPrikaz(castka, poplatek);
    // The summed fees drop to whole crowns first: with a limit of 1000, amounts of 600 and 399 and
    // fees of 250 give 1001 and open a new order.
    if (m_pocet > 1 && m_maxCastka > 0 && m_poplatky / 100 + m_castky > m_maxCastka)
        novyPrikaz(castka, poplatek);
    return m_cislo;
}
