#pragma once

#include <QString>

// The texts of a currency (VALUTA_KURZ): its abbreviation and name.
class CAoValutyText
{
public:
    CAoValutyText() = default;
    CAoValutyText(const QString& zkratka, const QString& nazev) : zkratka(zkratka), nazev(nazev) {}
    CAoValutyText(const CAoValutyText&) = default;
    CAoValutyText& operator=(const CAoValutyText&) = default;
    virtual ~CAoValutyText() = default;

    void Set(const QString& zkratka, const QString& nazev)
    {
        this->zkratka = zkratka;
        this->nazev = nazev;
    }

    QString zkratka; // valuta_zkod
    QString nazev;   // valuta_nazev
};
