#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;

// The holiday figures of an employment relation in one month (table PPOMER_DOV), in half
// days.
class CAoPomerDovS
{
public:
    bool IsEqual(const CAoPomerDovS& other) const { return *this == other; }
    bool operator==(const CAoPomerDovS&) const = default;

    quint16 mesic = 0; // period key
    qint16 letosni = 0;
    qint16 dletosni = 0;
    qint16 lonska = 0;
    qint16 predlon = 0;
    qint16 kraceno = 0;
    qint16 kracnep = 0;
    qint16 nekrnep = 0;
    qint16 dkraceno = 0;
    qint16 jina = 0;
    qint16 vycervmes = 0;
    qint16 proplvmes = 0;
    qint16 vracevmes = 0;
    qint16 kracvmes = 0;
    quint16 plat_praxe = 0;
    quint8 plat_pstup = 0;
    // ---- holiday rows: key order and values by indicator code ----
    // Indicator codes 50 to 64; the days returned (62) come before the reduction (61).
    CAoPomerDovS() = default;
    explicit CAoPomerDovS(quint16 klic) : mesic(klic) {}
    // The key and all values in field order.
    CAoPomerDovS(quint16 klic, qint16 h50, qint16 h51, qint16 h52, qint16 h53, qint16 h54,
                 qint16 h55, qint16 h56, qint16 h57, qint16 h58, qint16 h59, qint16 h60, qint16 h62,
                 qint16 h61, quint16 h63, quint8 h64);

    // Keys ascending, the key 0 after every other key: true when `klic` sorts before this key.
    bool IsPred(quint16 klic) const;
    // Only for a row without a key: the key after `predchozi` (0 = none: key 1).
    void SetKlicPo(quint16 predchozi);
    bool IsVRozsahu(quint16 od, quint16 doKlic) const;
    bool IsVRozsahu(const CAoObdobi& od, const CAoObdobi& doObdobi) const;
    bool IsVRozsahu(quint16 rok, int odMesice, int doMesice) const;
    // Every value but the key from `h`.
    void SetVse(const CAoPomerDovS& h);

    // Codes 50 to 62 signed, 63 the practice, 64 the salary grade; else 0.
    qint32 GetHodnota(int kod) const;
    QString FormatHodnota(int kod) const;

    static int NazevKodu(int kod);
    static int KodZNazvu(int id);
    static QString JednotkaKodu(int kod);
    // Half days as days with two decimals, the practice as "years/days", the grade as "St: nn";
    // empty outside 50 to 64.
    static QString FormatKodu(int kod, qint32 hodnota);
};
