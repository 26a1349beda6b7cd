/*
 * Keeps a country's descriptive data and its monthly coefficients, and builds the display texts
 * from the name, city and currency abbreviation. The texts read only the descriptive fields, and
 * the abbreviation comes from the caller because only the currency's number is held here.
 */
#include "payroll/base/CAoZemePKInfo.h"

#include "platform/PrintfFormat.h"

CAoZemePKInfo::CAoZemePKInfo(const QString& nazev, const QString& mesto, quint16 valuta)
    : nazev(nazev), mesto(mesto), valuta(valuta)
{
}

// Replaces the descriptive fields only; the months already entered stay.
void CAoZemePKInfo::Set(const QString& nazev, const QString& mesto, quint16 valuta)
{
    this->nazev = nazev;
    this->mesto = mesto;
    this->valuta = valuta;
}

bool CAoZemePKInfo::SetMes(quint16 mesic, double koef, double relace)
{
    const auto [it, novy] = mesice.insert_or_assign(mesic, CAoMesZemePKInfo(koef, relace));
    return novy;
}

double CAoZemePKInfo::GetKoef(quint16 mesic) const
{
    const auto it = mesice.find(mesic);
    // A result of 0.0 does not tell a missing month from one stored with a zero coefficient.
    return it == mesice.end() ? 0.0 : it->second.koef;
}

double CAoZemePKInfo::GetRelace(quint16 mesic) const
{
    const auto it = mesice.find(mesic);
    return it == mesice.end() ? 0.0 : it->second.relace;
}

QString CAoZemePKInfo::nazevZkraceny(bool zkratit) const
{
    return zkratit && nazev.size() > 10 ? nazev.left(10) : nazev;
}

QString CAoZemePKInfo::GetText(const QString& zkratkaValuty, bool zkratit) const
{
    if (mesto.isEmpty())
        return platform::formatPrintf(u"%s /<%s>", {nazevZkraceny(zkratit), zkratkaValuty});
    return platform::formatPrintf(u"%s [%s] /<%s>", {nazevZkraceny(zkratit), mesto, zkratkaValuty});
}

QString CAoZemePKInfo::GetShortText(bool zkratit) const
{
    // The format both pads and cuts to 20 characters, so a name shortened to 10 is followed by 10
    // blanks.
    if (mesto.isEmpty())
        return platform::formatPrintf(u"%-20.20s", {nazevZkraceny(zkratit)});
    return platform::formatPrintf(u"%-20.20s/%s", {nazevZkraceny(zkratit), mesto});
}
