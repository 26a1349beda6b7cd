#pragma once

#include <QtGlobal>
#include <array>

// The taxable income of one month from one payer (table PRIJMY_MES); amounts in hundredths.
class CAoPrijmyMesS
{
public:
    using Castky = std::array<qint32, 14>;

    CAoPrijmyMesS() = default;
    CAoPrijmyMesS(quint16 mesic, quint8 platce) : mesic(mesic), cislo_platce(platce) {}
    CAoPrijmyMesS(quint16 mesic, quint8 platce, const Castky& castky);

    bool IsEqual(const CAoPrijmyMesS& other) const { return *this == other; }
    bool operator==(const CAoPrijmyMesS&) const = default;

    // ---- income rows of the open employee ----
    // The fourteen amounts, nez_prijem to kzivppr; month and payer unchanged.
    void SetCastky(const Castky& castky);
    Castky GetCastky() const;
    // The same row: the same month and payer.
    bool IsStejnyKlic(const CAoPrijmyMesS& other) const;
    // List order: by month; within a month the payers 1 to 119 ascending, then a row not yet
    // numbered (0), then the settlement's payer 120.
    bool IsAfter(const CAoPrijmyMesS& other) const;
    // Numbers a row of payer 0 from the row before its place in the list (null for none): the
    // next number after a payer above 3 of the same month, else 5. A numbered row keeps its
    // number.
    void NastavPlatce(const CAoPrijmyMesS* predchozi);

    quint16 mesic = 0; // period key
    quint8 cislo_platce = 0;
    qint32 nez_prijem = 0;
    qint32 nez_pojistne = 0;
    qint32 zal_prijem = 0;
    qint32 zal_pojistne = 0;
    qint32 zaloha = 0;
    qint32 sraz_prijem = 0;
    qint32 sraz_pojistne = 0;
    qint32 srazka = 0;
    qint32 popl_sleva = 0;
    qint32 popl_bonus = 0;
    qint32 deti_sleva = 0;
    qint32 deti_bonus = 0;
    qint32 penzppr = 0;
    qint32 kzivppr = 0;
};
