#pragma once

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <map>

// The parameters of one report for one user, as the report list (saved query VYBERSESTAVY)
// gives them: the definition, the user's settings and the state of the report's data.
class CAoSestParam
{
public:
    CAoSestParam() = default;
    // The values in the order of the report list's row; the month keys become periods.
    CAoSestParam(quint8 druh, quint16 kod_data, const QString& trideni, quint8 typ_lst,
                 quint8 tridit, qint32 tisknout, qint32 pg_margins, quint8 filtr_zobr,
                 quint8 skupina, const QString& popis, qint32 subjekt_id, quint16 mesic_od,
                 quint16 mesic_do, const QString& lst_param, const QString& txt_param,
                 quint16 informace, const COleDateTime& vytvor_dat, const COleDateTime& vyuct_dat,
                 const QString& vytvor_txt);

    quint8 druh = 0;
    quint16 kod_data = 0;
    QString trideni;
    quint8 typ_lst = 0;
    quint8 tridit = 0;
    qint32 tisknout = 0;
    qint32 pg_margins = 0;
    quint8 filtr_zobr = 0;
    quint8 skupina = 0;
    // Four lines, each ended by a line break: name, creation date, period, pay-out date.
    QString popis;
    qint32 subjekt_id = 0;
    CAoObdobi obdobiOd; // the empty period for month key 0
    CAoObdobi obdobiDo;
    QString lst_param;
    QString txt_param; // txt_param and msg_param joined
    quint16 informace = 0;
    COleDateTime vytvor_dat = InitDatumNull();
    COleDateTime vyuct_dat = InitDatumNull();
    QString vytvor_txt;
};

// Report parameters by report code (kod_lst).
using CAoSestParamMap = std::map<quint16, CAoSestParam>;
