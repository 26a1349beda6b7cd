#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;

// The results of one month of an employment relation (table PPOMER_MES): insurance bases,
// sickness and maternity assessment data and the figures of the average earnings. The
// maternity earnings are one value in ten-thousandths of a crown (-1 for none).
class CAoPomerMesS
{
public:
    bool IsEqual(const CAoPomerMesS& other) const { return *this == other; }
    bool operator==(const CAoPomerMesS&) const = default;

    quint16 mesic = 0; // period key; 0 while the row has no key
    qint32 spoj_sumavzakl = 0;
    qint32 dpoj_sumavzakl = 0;
    qint32 zpoj_sumavzakl = 0;
    qint32 spoj_odvodzakl = 0;
    qint32 dpoj_odvodzakl = 0;
    qint32 zpoj_odvodzakl = 0;
    qint32 spoj_sumasuper = 0;
    qint32 dpoj_sumasuper = 0;
    qint32 zpoj_sumasuper = 0;
    quint8 zapv_rozhoddny = 0;
    quint8 zapv_rozsobned = 0;
    qint32 zapv_vydelek = 0;
    qint64 rodd_zapocvyd = 0; // columns rodd_zapocvydl and rodd_zapocvydw
    quint8 rodd_posledden = 0;
    quint8 prum_rozhodzac = 0;
    quint8 prum_mesicdny = 0;
    quint8 prum_rozhoddny = 0;
    quint8 prum_uvazekdny = 0;
    quint8 prum_odpracdny = 0;
    qint16 prum_hrezimhod = 0;
    qint16 prum_uvazekhod = 0;
    qint16 prum_rozhodhod = 0;
    qint32 prum_vydelek = 0;
    qint32 prum_sumames = 0;
    qint32 prum_sumafix = 0;
    qint32 prum_plusq1 = 0;
    qint32 prum_plusq2 = 0;
    qint32 prum_plusq3 = 0;
    qint32 prum_plusq4 = 0;

    // ---- result rows: key order, group setters and values by indicator code ----
    // Indicator codes 1 to 29 name the values in field order (13: the maternity earnings).
    CAoPomerMesS() = default;
    explicit CAoPomerMesS(quint16 klic) : mesic(klic) {}
    // The key and the 29 values in field order.
    CAoPomerMesS(quint16 klic, qint32 h1, qint32 h2, qint32 h3, qint32 h4, qint32 h5, qint32 h6,
                 qint32 h7, qint32 h8, qint32 h9, quint8 h10, quint8 h11, qint32 h12, qint64 h13,
                 quint8 h14, quint8 h15, quint8 h16, quint8 h17, quint8 h18, quint8 h19, qint16 h20,
                 qint16 h21, qint16 h22, qint32 h23, qint32 h24, qint32 h25, qint32 h26, qint32 h27,
                 qint32 h28, qint32 h29);

    // The key order of the holder: keys ascending, the key 0 after every other key. True when
    // `klic` sorts before this row's key.
    bool IsPred(quint16 klic) const;
    // Only for a row without a key: the key after `predchozi` (0 = none: key 1).
    void SetKlicPo(quint16 predchozi);
    bool IsVRozsahu(quint16 od, quint16 doKlic) const;
    bool IsVRozsahu(const CAoObdobi& od, const CAoObdobi& doObdobi) const;
    bool IsVRozsahu(quint16 rok, int odMesice, int doMesice) const;
    // The row's month lies in the quarter (1 to 4) of the year; with `pozice` also its month
    // modulo 3 equals it (1 first, 2 second, 0 third month of the quarter).
    bool IsVCtvrtleti(quint16 rok, int ctvrtleti) const;
    bool IsMesicCtvrtleti(quint16 rok, int ctvrtleti, int pozice) const;

    void SetVymZaklady(qint32 spoj, qint32 dpoj, qint32 zpoj);
    void SetOdvodZaklady(qint32 spoj, qint32 dpoj, qint32 zpoj);
    void SetSuperZaklady(qint32 spoj, qint32 dpoj, qint32 zpoj);
    void SetNemZaklad(quint8 rozhoddny, quint8 rozsobned, qint32 vydelek);
    void SetMatZaklad(qint64 zapocvyd, quint8 posledden);
    // Codes 15 to 29 from the fields of `h`; SetPlusQ codes 26 to 29; SetBezPlusQ codes 1 to 25
    // and SetVse codes 1 to 29 from the fields of `h`.
    void SetPrumer(const CAoPomerMesS& h);
    void SetPlusQ(qint32 q1, qint32 q2, qint32 q3, qint32 q4);
    void SetBezPlusQ(const CAoPomerMesS& h);
    void SetVse(const CAoPomerMesS& h);

    // The code's value: code 13 in whole crowns (truncated; -1 when negative); 0 for a code
    // outside 1 to 29.
    qint32 GetHodnota(int kod) const;
    // Code 13 in ten-thousandths; 0 for any other code.
    qint64 GetHodnota64(int kod) const;
    QString FormatHodnota(int kod) const;

    // The string-table id of the code's name (0 for none) and the code of a name id (0).
    static int NazevKodu(int kod);
    static int KodZNazvu(int id);
    // The unit text of the code's value; empty outside 1 to 29 and for code 15.
    static QString JednotkaKodu(int kod);
    // The value text of the code: days as a number, minutes as hours with two decimals,
    // code 13 with four decimals, amounts in whole crowns; empty outside 1 to 29.
    static QString FormatKodu(int kod, qint32 hodnota);
    static QString FormatHodnota64Kodu(int kod, qint64 hodnota);
};
