#pragma once

#include <QChar>
#include <QString>

// The texts of one wage component in the user's language (a row of POPIS_SLOZKA_T without its
// key and description): mnemonic code, name, abbreviation and shortcut letter.
class CAoPopisSlozkaText
{
public:
    CAoPopisSlozkaText() = default;
    CAoPopisSlozkaText(const QString& mnemo, const QString& nazev, const QString& zkratka,
                       QChar zkrklav);

    void SetAll(const QString& mnemo, const QString& nazev, const QString& zkratka, QChar zkrklav);

    bool operator==(const CAoPopisSlozkaText&) const = default;

    QString mnemo;
    QString nazev;
    QString zkratka;
    QChar zkrklav; // 0 for none
};

// The display name: with the firm's option of showing mnemonic codes (`slozka_mkod`) and a
// mnemonic code, the code and one blank before the name; else the name alone.
QString GetNazevZobraz(const CAoPopisSlozkaText& text, bool slozkaMkod);
