#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// What a lock row tells of its holder.
struct CDaoSemaforInfo
{
    qint32 semaf_flag = 0; // hold counter: 0 free, 1 held
    COleDateTime semaf_time = InitDatumNull();
    QString wwks_name; // holder's workstation
    QString wwks_user;
    qint32 serial_num = 0;
};
