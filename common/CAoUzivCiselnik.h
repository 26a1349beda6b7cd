#pragma once

#include <QString>
#include <QtGlobal>
#include <map>

// One item of a firm's user code list (a row of UZIV_CISELNIK without its firm). The item code
// is kind x 256 + the item's number; item 0 of every kind is the not-entered item.
class CAoUzivCiselnik
{
public:
    // The flag of an item marked for removal inside an item set; never stored.
    static constexpr quint8 kOdstranit = 255;

    CAoUzivCiselnik() = default;
    CAoUzivCiselnik(quint8 uzc_ciselnik, quint16 uzc_kod, const QString& uzc_text,
                    const QString& uzc_stat, const QString& czm_vkod, quint8 zruseno);
    // An item of a built-in list: the text is the string-table entry `textId`.
    static CAoUzivCiselnik FromTextId(quint8 uzc_ciselnik, quint16 uzc_kod, const QString& uzc_stat,
                                      int textId, const QString& czm_vkod, quint8 zruseno);

    static quint16 MakeKod(quint8 druh, quint8 cislo) { return quint16(druh * 256 + cislo); }

    quint8 GetDruh() const { return uzc_ciselnik; }
    quint16 GetKod() const { return uzc_kod; }
    quint8 GetCislo() const { return quint8(uzc_kod & 0xFF); }
    quint8 GetZruseno() const { return zruseno; }
    // The first ";"-separated part of the code text.
    QString GetZkratka() const;

    bool operator==(const CAoUzivCiselnik&) const = default;

    quint8 uzc_ciselnik = 0;
    quint16 uzc_kod = 0;
    QString uzc_text;
    QString uzc_stat;
    QString czm_vkod;
    quint8 zruseno = 0;
};

// An item set: the items by code, walked in code order.
using CAoUzivCiselnikSet = std::map<quint16, CAoUzivCiselnik>;
