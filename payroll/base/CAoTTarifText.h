#pragma once

#include <QString>

// The name and grade label of a tariff table in the user's language.
class CAoTTarifText
{
public:
    CAoTTarifText() = default;
    CAoTTarifText(const QString& nazev, const QString& stupen) : nazev(nazev), stupen(stupen) {}
    CAoTTarifText(const CAoTTarifText&) = default;
    CAoTTarifText& operator=(const CAoTTarifText&) = default;
    virtual ~CAoTTarifText() = default;

    QString nazev;
    QString stupen;
};
