#pragma once

#include "payroll/base/CAoMesZemePKInfo.h"

#include <QString>
#include <QtGlobal>
#include <map>

// A country of postings abroad (ZEME_PLATKOEF): its name, a city, the country's currency and
// the monthly pay coefficients and relations by period key.
class CAoZemePKInfo
{
public:
    CAoZemePKInfo() = default;
    CAoZemePKInfo(const QString& nazev, const QString& mesto, quint16 valuta);
    CAoZemePKInfo(const CAoZemePKInfo&) = default;
    CAoZemePKInfo& operator=(const CAoZemePKInfo&) = default;
    virtual ~CAoZemePKInfo() = default;

    void Set(const QString& nazev, const QString& mesto, quint16 valuta);
    // Inserts the month or overwrites its values; true when the month was new.
    bool SetMes(quint16 mesic, double koef, double relace);
    // 0.0 when the month has no entry.
    double GetKoef(quint16 mesic) const;
    double GetRelace(quint16 mesic) const;
    // "name /<abbreviation>" or "name [city] /<abbreviation>"; with `zkratit` the name is cut
    // to its first 10 characters.
    QString GetText(const QString& zkratkaValuty, bool zkratit) const;
    // The name in 20 columns, then "/" and the city when there is one.
    QString GetShortText(bool zkratit) const;

    QString nazev; // zeme_nazev
    QString mesto; // mesto_nazev
    quint16 valuta = 0;
    std::map<quint16, CAoMesZemePKInfo> mesice;

private:
    QString nazevZkraceny(bool zkratit) const;
};
