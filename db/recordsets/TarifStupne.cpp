/*
 * Binds sixteen numbered tariff columns to equally numbered 32-bit members, so that a recordset
 * holding this struct can delegate that part of its field exchange.
 */
#include "db/recordsets/TarifStupne.h"

#include "db/CDaoFieldExchange.h"

void CDaoTarifStupne::VymenitTarifStupne(CDaoFieldExchange& fx)
{
    // Column and member share a two-digit suffix; crossing a pair would still compile but move
    // amounts between levels.
    fx.Long("tt_stupen01", m_tt_stupen01);
    fx.Long("tt_stupen02", m_tt_stupen02);
    fx.Long("tt_stupen03", m_tt_stupen03);
    fx.Long("tt_stupen04", m_tt_stupen04);
    fx.Long("tt_stupen05", m_tt_stupen05);
    fx.Long("tt_stupen06", m_tt_stupen06);
    fx.Long("tt_stupen07", m_tt_stupen07);
    fx.Long("tt_stupen08", m_tt_stupen08);
    fx.Long("tt_stupen09", m_tt_stupen09);
    fx.Long("tt_stupen10", m_tt_stupen10);
    fx.Long("tt_stupen11", m_tt_stupen11);
    fx.Long("tt_stupen12", m_tt_stupen12);
    fx.Long("tt_stupen13", m_tt_stupen13);
    fx.Long("tt_stupen14", m_tt_stupen14);
    fx.Long("tt_stupen15", m_tt_stupen15);
    fx.Long("tt_stupen16", m_tt_stupen16);
}
