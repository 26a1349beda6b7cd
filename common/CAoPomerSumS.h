#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>

class CAoObdobi;

// The running day and hour counters of an employment relation at one month (table
// PPOMER_SUM); hours in minutes, the two masks mark days 1 to 31 of the month.
class CAoPomerSumS
{
public:
    bool IsEqual(const CAoPomerSumS& other) const { return *this == other; }
    bool operator==(const CAoPomerSumS&) const = default;

    quint16 mesic = 0; // period key
    qint16 rokh_odpracov = 0;
    qint16 rokh_prescasp = 0;
    qint16 rokh_prescasc = 0;
    qint16 rokh_pohotnap = 0;
    qint16 rokh_pohmimop = 0;
    qint16 rokh_neprplat = 0;
    quint8 rokd_davkynem = 0;
    quint8 rokd_kratitnh = 0;
    quint8 rokd_lhutaoch = 0;
    quint8 rokd_vyloucene = 0;
    quint8 rokd_odpracdov = 0;
    quint8 rokd_kratitdov = 0;
    quint8 rokd_nekratdov = 0;
    quint8 rokd_odpracdal = 0;
    quint8 rokd_odprstrav = 0;
    qint16 konh_odpracov = 0;
    qint16 konh_prescasc = 0;
    qint16 konh_odpracnh = 0;
    qint16 konh_prescsnh = 0;
    qint32 mzvd_kratitnh = 0;
    qint32 mzvp_kratitnh = 0;
    // ---- day and hour rows: key order and values by indicator code ----
    // Indicator codes 30 to 48 name the values in field order; code 49 counts the two masks
    // in half days (2 for a whole day, 1 for a half day).
    CAoPomerSumS() = default;
    explicit CAoPomerSumS(quint16 klic) : mesic(klic) {}
    // The key and all values in field order.
    CAoPomerSumS(quint16 klic, qint16 h30, qint16 h31, qint16 h32, qint16 h33, qint16 h34,
                 qint16 h35, quint8 h36, quint8 h37, quint8 h38, quint8 h39, quint8 h40, quint8 h41,
                 quint8 h42, quint8 h43, quint8 h44, qint16 h45, qint16 h46, qint16 h47, qint16 h48,
                 qint32 maskaCele, qint32 maskaPul);

    // Keys ascending, the key 0 after every other key: true when `klic` sorts before this key.
    bool IsPred(quint16 klic) const;
    // Only for a row without a key: the key after `predchozi` (0 = none: key 1).
    void SetKlicPo(quint16 predchozi);
    bool IsVRozsahu(quint16 od, quint16 doKlic) const;
    bool IsVRozsahu(const CAoObdobi& od, const CAoObdobi& doObdobi) const;
    bool IsVRozsahu(quint16 rok, int odMesice, int doMesice) const;
    // Every value but the key from `h`.
    void SetVse(const CAoPomerSumS& h);

    // The code's value (bytes unsigned, minutes signed); code 49 in half days; else 0.
    qint32 GetHodnota(int kod) const;
    // Half days of the masks for the days `odDne`..`doDne` of the month.
    qint32 GetDnyKraceniNh(int odDne, int doDne) const;
    qint32 GetDnyKraceniNhMesic() const { return GetDnyKraceniNh(1, 31); }
    qint32 GetDnyKraceniNhKodu(int kod, int odDne, int doDne) const;
    // Code 49: the whole-day and the half-day mask; any other code two zeros.
    std::pair<qint32, qint32> GetMasky(int kod) const;
    // The value text of the code; asked with the name id of code 49, the text of the masks.
    QString FormatHodnota(int kod) const;

    static int NazevKodu(int kod);
    static int KodZNazvu(int id);
    static QString JednotkaKodu(int kod);
    // Whole days as a number, half days and minutes with two decimals; empty outside 30 to 49.
    static QString FormatKodu(int kod, qint32 hodnota);
    // For the name id of code 49 the half days of all bits of both masks; else empty.
    static QString FormatMaskyKodu(int id, qint32 maskaCele, qint32 maskaPul);
};
