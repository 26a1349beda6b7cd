#pragma once

#include "common/CBoPoplatky.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CBoZdrojMedia;

// A collecting medium: one row of SBERNE_MEDIUM with the name, file texts and export path of
// its report-list entry, the texts of two of its bank connections and its fee scale. A plain
// value, copied whole.
class CAoSberneMedium
{
public:
    CAoSberneMedium() = default;
    CAoSberneMedium(const CAoSberneMedium&) = default;
    CAoSberneMedium& operator=(const CAoSberneMedium&) = default;
    virtual ~CAoSberneMedium() = default;

    // The fee scale, cleared and filled by the data services.
    CBoPoplatky& GetPoplatky() { return m_poplatky; }
    const CBoPoplatky& GetPoplatky() const { return m_poplatky; }
    // The fee of a payment of `castka` on `datum` (0 when no scale applies then).
    qint32 GetPoplatek(const COleDateTime& datum, qint32 castka) const
    {
        return m_poplatky.GetPoplatek(datum, castka);
    }

    // The report-list entry's file text: file line 1, a line feed and file line 2.
    QString GetSouborText() const { return soubor1 + u'\n' + soubor2; }

    // The kind (1 Česká spořitelna, 2 Česká pošta, 3 pension fund, 4 in-house bank) and the
    // flags of `info_medium`, each 1 or 0.
    int GetDruh() const { return info_medium & 0xF; }
    int IsPoplatky() const { return priznak(0x10); }
    int IsJinyUcetPoplatku() const { return priznak(0x20); }
    int IsPriVyuctovani() const { return priznak(0x40); }
    int IsPri1Vyuctovani() const { return priznak(0x80); }
    int IsPriZalohach() const { return priznak(0x100); }
    int IsBezRodnehoCisla() const { return priznak(0x200); }
    int IsJinyUcetUhrady() const { return priznak(0x400); }
    int IsJinyUcetUhradyPoplatku() const { return priznak(0x800); }
    // The kind with the flags given in the order of the medium form.
    void SetInfo(quint16 druh, bool poplatky, bool jinyUcetUhrady, bool jinyUcetPoplatku,
                 bool jinyUcetUhradyPoplatku, bool priVyuctovani, bool pri1Vyuctovani,
                 bool priZalohach, bool bezRodnehoCisla);

    // The file's name without folder: fixed texts and variable parts 1 to 3, the fourth text,
    // a point and the extension.
    QString GetNazevSouboru(qint32 cislo, const COleDateTime& datum) const;
    // One variable part: the next file number (5), `cislo` (6) or a part of `datum` (11 to 15;
    // zeros of the part's width while `datum` is not valid).
    QString FormatCastNazvu(quint8 kod, qint32 cislo, const COleDateTime& datum) const;

    // Liability codes of the configured days of the collected amount's and the fees' transfers.
    static constexpr quint16 kKodPrevodu = 10001;
    static constexpr quint16 kKodPoplatku = 10002;
    // The pay-out date of the run: the first settlement's when the medium is made at a
    // settlement and the run covers the first part alone, else the settlement's; the advance
    // date for a medium of the advances. As the month state holds it, maybe empty.
    COleDateTime GetDatumVyplaty(const CBoZdrojMedia& zdroj) const;
    // The transfer date of the collected amount (10001) or of the fees (10002); any other code
    // gives the pay-out date. An empty pay-out date is taken from the firm configuration
    // unless the user works in a past period.
    COleDateTime GetDatumPrevodu(const CBoZdrojMedia& zdroj, quint16 kod) const;
    // The transaction date: the pay-out date moved by the hand-over and transaction days.
    COleDateTime GetDatumTransakce(const CBoZdrojMedia& zdroj) const;

    qint32 smedium_id = 0;
    QString nazev;     // name of the report-list entry
    QString exp_cesta; // export folder of the user's report-list row
    QString soubor;    // file text of the report-list entry, whole
    QString soubor1;   // its first line: the extension of the file name
    QString nazev_klienta;
    QString cislo_klienta;
    QString telefon;
    quint8 soubor_start = 0; // first file number; 0: files are not numbered
    quint8 soubor_stop = 0;
    quint8 soubor_next = 0;
    quint8 soub_cis1 = 0; // codes of the variable parts of the file name
    quint8 soub_cis2 = 0;
    quint8 soub_cis3 = 0;
    QString soub_txt1; // fixed texts of the file name
    QString soub_txt2;
    QString soub_txt3;
    QString soubor2; // second line of the file text: the fourth fixed text of the file name
    qint16 datum_predani = 0; // days in working days, as the medium form sets them
    qint16 datum_transakce = 0;
    qint16 datum_prevodu = 0;
    qint16 datum_popprev = 0;
    qint16 prior_prevodu = 0;
    qint16 prior_popprev = 0;
    qint16 datum_splatnosti = 0;
    qint32 bezny_bkspoj_id = 0; // bank connections (BANK_SPOJ)
    qint32 debet_bkspoj_id = 0;
    qint32 cpopl_bkspoj_id = 0;
    qint32 dpopl_bkspoj_id = 0;
    qint32 info_medium = 0; // low four bits: the medium's type, 1 to 4
    QString par_kod_obr11;
    QString par_kod_obr32;
    qint32 crc = 0;
    qint32 prijem_id = 0; // the payee organisation
    qint32 ucet_dal = 0;
    qint32 ucet_md = 0;
    qint32 ucetni_zdr = 0;
    qint32 ucetni_str = 0;
    qint32 ucetni_cin = 0;
    qint32 ucetni_zak = 0;
    // Bank code and account number of the current and of the debit account (full loads).
    QString bezny_ustav;
    QString bezny_ucet;
    QString debet_ustav;
    QString debet_ucet;

private:
    // The pay-out date, from the firm configuration when the month state has none.
    COleDateTime datumVyplatyDoplnene(const CBoZdrojMedia& zdroj) const;

    int priznak(qint32 maska) const { return (info_medium & maska) ? 1 : 0; }

    CBoPoplatky m_poplatky;
};
