/*
 * Stores the texts of a wage component and builds its display name from them.
 */
#include "payroll/base/CAoPopisSlozkaText.h"

CAoPopisSlozkaText::CAoPopisSlozkaText(const QString& mnemo, const QString& nazev,
                                       const QString& zkratka, QChar zkrklav)
    : mnemo(mnemo), nazev(nazev), zkratka(zkratka), zkrklav(zkrklav)
{
}

void CAoPopisSlozkaText::SetAll(const QString& mnemo, const QString& nazev, const QString& zkratka,
                                QChar zkrklav)
{
    this->mnemo = mnemo;
    this->nazev = nazev;
    this->zkratka = zkratka;
    this->zkrklav = zkrklav;
}

QString GetNazevZobraz(const CAoPopisSlozkaText& text, bool slozkaMkod)
{
    // Code "AB" and name "Mzda" give "AB Mzda"; an empty code falls back to the name, which avoids
    // a leading blank.
    if (slozkaMkod && !text.mnemo.isEmpty())
        return text.mnemo + u' ' + text.nazev;
    return text.nazev;
}
