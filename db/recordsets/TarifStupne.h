#pragma once

#include <QtGlobal>

class CDaoFieldExchange;

// The sixteen levels of a pay scale, as a scale's row (TARIFNI_TRIDA_H) and the statistics
// report's tariff lines (ZSEST_P104_TAR) hold them, in the same order.
struct CDaoTarifStupne
{
    // Binds the levels in their order.
    void VymenitTarifStupne(CDaoFieldExchange& fx);

    qint32 m_tt_stupen01 = 0;
    qint32 m_tt_stupen02 = 0;
    qint32 m_tt_stupen03 = 0;
    qint32 m_tt_stupen04 = 0;
    qint32 m_tt_stupen05 = 0;
    qint32 m_tt_stupen06 = 0;
    qint32 m_tt_stupen07 = 0;
    qint32 m_tt_stupen08 = 0;
    qint32 m_tt_stupen09 = 0;
    qint32 m_tt_stupen10 = 0;
    qint32 m_tt_stupen11 = 0;
    qint32 m_tt_stupen12 = 0;
    qint32 m_tt_stupen13 = 0;
    qint32 m_tt_stupen14 = 0;
    qint32 m_tt_stupen15 = 0;
    qint32 m_tt_stupen16 = 0;
};
