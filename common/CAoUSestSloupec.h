#pragma once

#include "common/CAoVecBaseItem.h"

#include <QString>

// One column of a user-defined report (a row of SESTAVY_UZIV without its firm and report keys).
class CAoUSestSloupec : public CAoVecBaseItem
{
public:
    CAoUSestSloupec() = default;
    CAoUSestSloupec(quint8 format, quint32 info, qint16 kod_detail, qint32 navesti_id,
                    quint8 poradi, qint16 sirka, qint16 sirka_exp, const QString& text_nadpisu,
                    const QString& text_obsahu, qint16 hod_mesic, qint16 hod_oprava,
                    qint16 hod_seznam, const QString& text_xmlattr, const QString& text_xmlnode);
    CAoUSestSloupec(const CAoUSestSloupec&) = default;
    CAoUSestSloupec& operator=(const CAoUSestSloupec&) = default;
    ~CAoUSestSloupec() override = default;

    void Set(quint8 format, quint32 info, qint16 kod_detail, qint32 navesti_id, quint8 poradi,
             qint16 sirka, qint16 sirka_exp, const QString& text_nadpisu,
             const QString& text_obsahu, qint16 hod_mesic, qint16 hod_oprava, qint16 hod_seznam,
             const QString& text_xmlattr, const QString& text_xmlnode);

    bool IsEqual(const CAoUSestSloupec& other) const;

    // Rebuilds the flag word from the switches of the column pages. The three numbers are
    // placed as given: the caller keeps them within 0-3, 0-15 and 0-127.
    quint32 BuildInfo(bool trideni, bool soucet, bool skupina, bool stranaSkupiny,
                      bool neukladatRadek, bool ukladatJen, bool nezobrazovat, bool zobrazitJen,
                      bool pevnaDelka, quint8 zarovnani, quint8 zarovnavani,
                      quint8 testovanySloupec, bool crlf, bool neukladatSloupec, bool delitMesici,
                      bool uvozovky, bool xmlElement);
    // Points the display condition at another column, keeping every other bit.
    void SetInfoPole20(quint8 testovanySloupec);

    int GetInfoBit0() const { return Bit(0); }
    int GetInfoBit1() const { return Bit(1); }
    int GetInfoBit2() const { return Bit(2); }
    int GetInfoBit3() const { return Bit(3); }
    int GetInfoPole4() const { return static_cast<int>((info >> 4) & 0x3u); }
    int GetInfoPole6() const { return static_cast<int>((info >> 6) & 0xFu); }
    int GetInfoBit10() const { return Bit(10); }
    int GetInfoBit11() const { return Bit(11); }
    int GetInfoBit12() const { return Bit(12); }
    int GetInfoBit13() const { return Bit(13); }
    int GetInfoBit14() const { return Bit(14); }
    int GetInfoBit15() const { return Bit(15); }
    int GetInfoBit16() const { return Bit(16); }
    int GetInfoBit17() const { return Bit(17); }
    int GetInfoBit18() const { return Bit(18); }
    int GetInfoBit19() const { return Bit(19); }
    int GetInfoPole20() const { return static_cast<int>((info >> 20) & 0x7Fu); }
    // The tested column, or the given default (the column's own position) when none is set.
    int GetInfoPole20Or(int vychozi) const;

    quint8 format = 0;
    quint32 info = 0;
    qint16 kod_detail = 0;
    qint32 navesti_id = 0;
    qint16 sirka = 0;
    qint16 sirka_exp = 0;
    qint16 hod_mesic = 0;
    qint16 hod_oprava = 0;
    qint16 hod_seznam = 0;
    QString text_nadpisu;
    QString text_obsahu;
    QString text_xmlattr;
    QString text_xmlnode;

private:
    int Bit(int n) const { return static_cast<int>((info >> n) & 1u); }
};
