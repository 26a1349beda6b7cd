#pragma once

// The rows of the firm's currency, country, holiday and pay-scale tables as the table
// operations take and give them.

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>

// VALUTA_KURZ: a foreign currency.
struct CDaoValutaRow
{
    quint16 cislo = 0;
    QString zkod;
    QString nazev;

    bool operator==(const CDaoValutaRow&) const = default;
};

// VALUTA_KURZ_MES: a currency's exchange rate of a month: quantity as a power of ten, rate in
// millionths of a crown for that quantity.
struct CDaoValutaKurzRow
{
    quint16 cislo = 0;
    quint16 mesic = 0;
    quint8 jednotky = 0;
    qint32 kurz = 0;

    bool operator==(const CDaoValutaKurzRow&) const = default;
};

// ZEME_PLATKOEF: a country of postings abroad.
struct CDaoZemeRow
{
    quint16 cislo = 0;
    QString zeme_nazev;
    QString mesto_nazev;
    quint16 valuta_cislo = 0;

    bool operator==(const CDaoZemeRow&) const = default;
};

// ZEME_PLATKOEF_MES: a country's pay coefficient and relation of a month.
struct CDaoZemeKoefRow
{
    quint16 cislo = 0;
    quint16 mesic = 0;
    double koef = 0.0;
    double relace = 0.0;

    bool operator==(const CDaoZemeKoefRow&) const = default;
};

// SVATEK: a public holiday; Easter 1 for Easter Monday, 0 for a fixed date.
struct CDaoSvatekRow
{
    COleDateTime datum = InitDatumNull();
    quint8 velikonoce = 0;

    bool operator==(const CDaoSvatekRow&) const = default;
};

// The amounts of a pay-scale row: sixteen grade amounts, the years of practice leading to each
// grade and the two minimum amounts.
struct CDaoTarifHodnoty
{
    static constexpr int kStupne = 16;

    std::array<qint32, kStupne> stupne{};
    std::array<quint8, kStupne> praxe{};
    qint32 minimMes = 0;
    qint32 minimHod = 0;

    bool operator==(const CDaoTarifHodnoty&) const = default;
};

// A row of TARIFNI_TRIDA_H as the tariff state takes it.
struct CDaoTarifRadek
{
    qint16 tridaId = 0; // scale kind x 256 + class number
    quint8 varianta = 0;
    quint8 typ = 0;
    CDaoTarifHodnoty hodnoty;

    bool operator==(const CDaoTarifRadek&) const = default;
};

// The class id of a pay-scale class.
inline qint16 MakeTarifTridaId(quint8 cisloTridy, quint8 typ)
{
    return qint16(typ * 256 + cisloTridy);
}
