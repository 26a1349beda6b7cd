#pragma once

#include "common/CAoObdobi.h"

#include <QString>
#include <QtGlobal>

// An accounting medium: one row of UCETNI_MEDIUM with the file extension and export folder of
// its report-list entry. Besides its settings it decodes the packed information word and
// builds the document numbers and file names of the postings it hands to an accounting
// system. The working period (the selected past period, else the current one) is the period
// state's; the record lives below it, so its holders pass it in.
class CAoUcetniMedium
{
public:
    CAoUcetniMedium() = default;
    CAoUcetniMedium(const CAoUcetniMedium&) = default;
    CAoUcetniMedium& operator=(const CAoUcetniMedium&) = default;
    virtual ~CAoUcetniMedium() = default;
    bool operator==(const CAoUcetniMedium&) const = default;

    // Accounting system (bits 0-2): 1 SAP R/3, 2 GORDIC, 3 TWIST Inspire, 4 NOTIA System2.
    quint16 GetTypMedia() const { return quint16(info_medium & 0x7); }
    // Record format: 2 by turnover (bit 4) before 3 double-entry (bit 6), else 1 by movement.
    quint16 GetFormatVety() const;
    int IsZaporneObracene() const { return bit(5); }
    int IsSpojovaciUcet() const { return bit(12); }
    int IsZachovatZnamenko() const { return bit(13); }
    int IsStranaDalZaporne() const { return bit(14); }
    // Current-account mode 0 to 4 (bits 10-11, mode 4 with bit 3).
    quint8 GetBeznyUcet() const;
    bool IsBeznyUcet() const { return (info_medium & 0xC00) != 0; }
    bool IsBeznyUcetSouhrnne() const { return (info_medium & 0xC00) == 0x400; }
    bool IsBeznyUcetNakladove() const { return (info_medium & 0xC00) == 0x800; }
    bool IsBeznyUcetProBanku() const { return (info_medium & 0xC00) == 0xC00; }
    bool IsBeznyUcetProBankuNakladove() const { return (info_medium & 0xC08) == 0xC08; }
    // The separator code (bits 7-9; code 8, which they cannot hold, is kept in the spare
    // bit 15) and the text written after an item.
    quint16 GetOddelovacKod() const;
    QString GetOddelovac() const;
    // Builds the information word from nothing.
    void SetInfo(quint16 system, quint16 formatVety, bool zaporneObracene, bool stranaDalZaporne,
                 bool zachovatZnamenko, quint8 beznyUcet, quint8 spojovaciUcet, quint16 oddelovac);

    // The document number of a posting: fixed texts and parts 1 to 3.
    QString GetCisloDokladu(qint32 poradi, qint32 poradiStrany, const CAoObdobi& obdobi) const;
    QString FormatCastDokladu(quint8 kod, qint32 poradi, qint32 poradiStrany,
                              const CAoObdobi& obdobi) const;
    // The file-name pattern shown to the user ("TWISTMMRRRR.TXT") and the mask of one part.
    static QString GetMaskaCasti(quint8 kod);
    QString GetMaskaSouboru() const;
    // The real file name for the working period; parts 1 and 2 only.
    QString GetNazevSouboru(qint32 cislo, const CAoObdobi& obdobi) const;
    QString FormatCastNazvu(quint8 kod, qint32 cislo, const CAoObdobi& obdobi) const;
    // The medium's name in the report list.
    QString GetNazev() const;

    qint32 umedium_id = 0;
    qint32 korekce_zdr = 0; // fallback cost objects of a posting
    qint32 korekce_str = 0;
    qint32 korekce_cin = 0;
    qint32 korekce_zak = 0;
    qint32 bezny_ucet_md = 0; // accounts of the chart (0 none)
    qint32 bezny_ucet_dal = 0;
    qint32 spoj_ucet_md = 0;
    qint32 spoj_ucet_dal = 0;
    qint32 info_medium = 0;
    quint8 doklad_cis1 = 0; // codes of the document number's parts
    quint8 doklad_cis2 = 0;
    quint8 doklad_cis3 = 0;
    QString doklad_txt1;
    QString doklad_txt2;
    QString doklad_txt3;
    quint8 soub_cis1 = 0; // codes of the file name's parts; the third is only kept
    quint8 soub_cis2 = 0;
    quint8 soub_cis3 = 0;
    QString soub_txt1; // beginning of the file name; the other two are only kept
    QString soub_txt2;
    QString soub_txt3;
    QString ucto_klicmd;
    QString ucto_klicdal;
    QString znam_plus;
    QString znam_minus;
    QString domaci_mena;
    QString soubor;    // extension of the file (report-list entry)
    QString exp_cesta; // export folder (the user's report-list row)
    QString doklad_druh;

private:
    int bit(int n) const { return (info_medium >> n) & 1; }
};
