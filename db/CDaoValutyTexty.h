#pragma once

#include <QString>
#include <QtGlobal>

// The country and currency texts of the currency state, as the unit list shows a unit abroad.
// The currency state lives above the data layer and implements it.
// Breaks the cycle db -> payroll: the unit list reads texts of the currency state above it.
class CDaoValutyTexty
{
public:
    virtual ~CDaoValutyTexty() = default;

    // The country's name and city; false when the country is unknown.
    virtual bool GetZemeText(qint16 zeme, QString& nazev, QString& mesto) const = 0;
    // The number of the country's currency; 0 when unknown.
    virtual qint16 FindZemeValuta(qint16 zeme) const = 0;
    // The currency's abbreviation; empty when unknown.
    virtual QString GetValutaText(qint16 valuta) const = 0;
};
