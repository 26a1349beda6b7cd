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

    // The format of the bank file (bits 0-3 of `info_medium`) and the separator's code
    // (bits 4-7).
    int GetFormatMedia() const { return info_medium & 0x0F; }
    int GetOddelovacKod() const { return (info_medium >> 4) & 0x0F; }
    // The text written between fields; empty for a code that names none.
    QString GetOddelovac() const;
    void SetInfoMedium(quint16 format, quint16 oddelovac)
    {
        info_medium = format | (oddelovac << 4);
    }

    // The text of one part of a file name or item designation: a day, month or year of the
    // hand-over date or of `obdobi`, the next file number or `cislo`. While the hand-over date
    // is not valid every date part is zeros of its width.
    QString FormatCast(quint8 kod, qint32 cislo, const COleDateTime& obdobi) const;
    // Texts and parts 1 to 3, the stem, a point and the extension.
    QString GetNazevSouboru(qint32 cislo, const COleDateTime& obdobi) const;
    // The same with the stem's last run of digits (at most 5) counted on by `poradi` - 1, or
    // "-" and `poradi` behind a stem without digits; `poradi` 0 leaves the stem as it is.
    QString GetNazevSouboruCislovany(qint32 cislo, const COleDateTime& obdobi, int poradi) const;
    // The payment item designation: item texts and parts 1 to 3.
    QString GetOznaceniPolozky(qint32 cislo, const COleDateTime& obdobi) const;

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
