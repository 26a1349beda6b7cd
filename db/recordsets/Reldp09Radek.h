#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CDaoFieldExchange;

// The insurance line of a 2009 pension-insurance record sheet, from its page and line to the
// twelfth month's periods: the columns that the handed-over sheet (PRAC_RELDP09_DATA_POJ), the
// stored batch's query (VYBERRELDP09DATA) and the report's work table (ZSEST_RELDP09_POJ) hold
// alike, in the same order.
struct CDaoReldp09Radek
{
    // Binds the line's columns in their order; the code column is `sirkaKodu` wide.
    void VymenitRadekReldp09(CDaoFieldExchange& fx, int sirkaKodu);

    qint32 m_stranka = 0;
    qint32 m_radek = 0;
    QString m_kod;
    bool m_maly_rozsah = false;
    COleDateTime m_cinn_od;
    COleDateTime m_cinn_do;
    qint16 m_dny = 0;
    COleDateTime m_vyd_cinn_od;
    bool m_s1 = false;
    bool m_s2 = false;
    bool m_s3 = false;
    bool m_s4 = false;
    bool m_s5 = false;
    bool m_s6 = false;
    bool m_s7 = false;
    bool m_s8 = false;
    bool m_s9 = false;
    bool m_s10 = false;
    bool m_s11 = false;
    bool m_s12 = false;
    bool m_s1_12 = false;
    qint16 m_vylouc_doby1 = 0;
    qint32 m_vymer_zaklad1 = 0;
    qint16 m_doby_odecet1 = 0;
    qint16 m_vylouc_doby2 = 0;
    qint32 m_vymer_zaklad2 = 0;
    qint16 m_doby_odecet2 = 0;
    qint16 m_vylouc_doby3 = 0;
    qint32 m_vymer_zaklad3 = 0;
    qint16 m_doby_odecet3 = 0;
    qint16 m_vylouc_doby4 = 0;
    qint32 m_vymer_zaklad4 = 0;
    qint16 m_doby_odecet4 = 0;
    qint16 m_vylouc_doby5 = 0;
    qint32 m_vymer_zaklad5 = 0;
    qint16 m_doby_odecet5 = 0;
    qint16 m_vylouc_doby6 = 0;
    qint32 m_vymer_zaklad6 = 0;
    qint16 m_doby_odecet6 = 0;
    qint16 m_vylouc_doby7 = 0;
    qint32 m_vymer_zaklad7 = 0;
    qint16 m_doby_odecet7 = 0;
    qint16 m_vylouc_doby8 = 0;
    qint32 m_vymer_zaklad8 = 0;
    qint16 m_doby_odecet8 = 0;
    qint16 m_vylouc_doby9 = 0;
    qint32 m_vymer_zaklad9 = 0;
    qint16 m_doby_odecet9 = 0;
    qint16 m_vylouc_doby10 = 0;
    qint32 m_vymer_zaklad10 = 0;
    qint16 m_doby_odecet10 = 0;
    qint16 m_vylouc_doby11 = 0;
    qint32 m_vymer_zaklad11 = 0;
    qint16 m_doby_odecet11 = 0;
    qint16 m_vylouc_doby12 = 0;
    qint32 m_vymer_zaklad12 = 0;
    qint16 m_doby_odecet12 = 0;
};
