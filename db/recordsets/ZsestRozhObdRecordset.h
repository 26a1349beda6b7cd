#pragma once

#include "db/CDaoODBCRecordset.h"

#include <QtGlobal>

// The months of the decisive period of a claim's or a confirmation's work table
// (ZSEST_ZAD_NEM_ROZHOBD, ZSEST_POT_VPT_ROZHOBD): both hold the same columns.
class CDaoSestRozhObd : public CDaoODBCRecordset
{
public:
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_cislo_obj = 0;
    qint32 m_zap_prijem = 0;
    qint16 m_obd_rozhod_dny = 0;
    qint16 m_vylouc_doby_01 = 0;
    qint16 m_vylouc_doby_02 = 0;
    qint16 m_vylouc_doby_03 = 0;
    qint16 m_mes_ulozeni = 0;

protected:
    explicit CDaoSestRozhObd(CDaoODBCDatabase* database);
};
