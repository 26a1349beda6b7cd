#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class CAoObdobi;

// One period of previous practice credited to an employment relation (table PPOMER_PRAXE).
class CAoPomerPraxS
{
public:
    // Item 0 of user code lists 14 (education) and 22 (reduction rules).
    static constexpr qint16 kVzdelaniNezadano = 3584;
    static constexpr qint16 kKraceniPlne = 5632;

    // The rule of the own organisation, with which the practice form starts a new period.
    static constexpr qint16 kKraceniVlastniOrg = 5732;
    // Six years of 365 days: the most a period of maternity or childcare leave credits.
    static constexpr quint16 kMaxDnuMaterska = 2190;

    CAoPomerPraxS() = default;
    // The values as given, marker 0.
    CAoPomerPraxS(quint16 cislo, const QString& zamestnavatel, const QString& pozice,
                  const QString& kzam, const COleDateTime& praxe_zac, const COleDateTime& praxe_kon,
                  qint16 vzdel_kod, qint16 kraceni_kod, quint16 delka_dny, quint8 kratit_vzdel);
    virtual ~CAoPomerPraxS() = default;
    CAoPomerPraxS(const CAoPomerPraxS&) = default;
    CAoPomerPraxS& operator=(const CAoPomerPraxS&) = default;

    // Copies every field, the marker included.
    void Assign(const CAoPomerPraxS& other) { *this = other; }
    // Overwrites the period's data; marker and number stay.
    void SetUdaje(const QString& zamestnavatel, const QString& pozice, const QString& kzam,
                  const COleDateTime& praxe_zac, const COleDateTime& praxe_kon, qint16 vzdel_kod,
                  qint16 kraceni_kod, quint16 delka_dny, quint8 kratit_vzdel);

    // Every field equal, the marker included; the dates as program dates.
    bool IsEqual(const CAoPomerPraxS& other) const;
    // Number order, unnumbered periods last: the order of the relation's list.
    bool IsAfterCislo(const CAoPomerPraxS& other) const;
    // The order of the periods in time, by number where both dates are equal.
    bool IsAfterObdobi(const CAoPomerPraxS& other) const;
    // Numbers an unnumbered period after the one before its insertion point (or as 1).
    void SetNoveCislo(const CAoPomerPraxS* predchozi);

    // The credited length in days, stored in `delka_dny` and returned. The period counts up
    // to the limit (an invalid or absent limit is far away) and never beyond the last day of
    // the processed month; absent dates and rule are the period's own.
    quint16 ComputeDelkaDny(const CAoObdobi& zpracovane, const COleDateTime* limit = nullptr,
                            const COleDateTime* od = nullptr, const COleDateTime* do_ = nullptr,
                            std::optional<qint16> kraceni = std::nullopt);

    quint32 znacka = 0; // the marker: 1 once the period is placed in a relation's list
    quint16 cislo = 0;
    QString zamestnavatel;
    QString pozice;
    QString kzam;
    COleDateTime praxe_zac = InitDatumNull();
    COleDateTime praxe_kon = InitDatumNull();
    qint16 vzdel_kod = kVzdelaniNezadano;
    qint16 kraceni_kod = kKraceniPlne;
    quint16 delka_dny = 0;
    quint8 kratit_vzdel = 0;
};
