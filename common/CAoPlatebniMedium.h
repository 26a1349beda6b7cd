#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// A payment medium: one row of PLATEBNI_MEDIUM with the name, file texts and export path of
// its report-list entry. A plain value, copied whole.
class CAoPlatebniMedium
{
public:
    CAoPlatebniMedium() = default;
    CAoPlatebniMedium(const CAoPlatebniMedium&) = default;
    CAoPlatebniMedium& operator=(const CAoPlatebniMedium&) = default;
    virtual ~CAoPlatebniMedium() = default;

    // The report-list entry's file text: file line 1, a line feed and file line 2.
    QString GetSouborText() const { return soubor1 + u'\n' + soubor2; }

    qint32 pmedium_id = 0;
    qint32 banka_id = 0;
    QString nazev;          // name of the report-list entry
    qint32 info_medium = 0; // bits 0-3 the format, bits 4-7 the separator
    quint8 pol_cis1 = 0;    // codes of the parts of the item designation
    quint8 pol_cis2 = 0;
    quint8 pol_cis3 = 0;
    QString cislo_pobocky;
    QString nazev_klienta;
    QString prideleny_kod;
    QString pol_txt1;
    QString pol_txt2;
    QString pol_txt3;
    quint8 soub_cis1 = 0; // codes of the variable parts of the file name
    quint8 soub_cis2 = 0;
    quint8 soub_cis3 = 0;
    QString soub_txt1;
    QString soub_txt2;
    QString soub_txt3;
    QString soubor2; // second line of the file text: the stem of the file name
    QString mena;
    QString soubor1;   // first line of the file text: the extension of the file name
    QString exp_cesta; // export folder of a user's report-list row
    qint16 soubor_start = 0;
    qint16 soubor_stop = 0;
    qint16 soubor_next = 0;
    qint16 datum_predani = 0;                   // the hand-over day, as the medium form sets it
    QString ustav;                              // the bank's code
    QString volny_text;                         // neither loaded nor stored
    COleDateTime den_predani = InitDatumNull(); // set by the payment writers, never stored
};
