#pragma once

#include "payroll/core/CAoStavGenItem.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>

// A budget row of a cost object (a row of STRED_ROZPOCET): per cost object and year one base
// row (`druh` 0) and any number of change rows (`druh` 1), each with fifteen budget values.
// The cost object's kind, name and validity are taken from STRED_CINZAK whenever the values
// are set; an unknown cost object leaves the row with cost object 0.
class CAoStavRozp : public CAoStavGenItem<qint32>
{
public:
    static constexpr int kHodnoty = 15;
    using Data = std::array<qint32, kHodnoty>;

    // The values a budget form sets.
    struct Hodnoty
    {
        qint32 strcinzak_id = 0;
        quint16 rok = 0;
        COleDateTime datum;
        quint8 druh = 0;
        quint16 zmena_kod = 5120;
        Data rozp_data{};
        QString poznamka;
        COleDateTime extra_datum;
        QString extra_text;
    };

    explicit CAoStavRozp(qint32 key = 0);
    // A row of the period state (null: in memory only) with all values, then the cost
    // object's look-up in that state's firm.
    CAoStavRozp(CBoCasovyStav* stav, qint32 key, const Hodnoty& hodnoty);
    CAoStavRozp(const CAoStavRozp&) = default;
    CAoStavRozp& operator=(const CAoStavRozp&) = default;
    ~CAoStavRozp() override = default;

    // The stored mark, the key and every stored or looked-up field; the carried extra date and
    // text do not count.
    bool operator==(const CAoStavRozp& other) const;
    // The display order: cost object kind, cost object name, `druh`, date (empty first), key
    // (0 last).
    bool operator<(const CAoStavRozp& other) const;

    void DbUpdate(const CAoStavMemItem* parent) override;
    void DbDelete(const CAoStavMemItem* parent) override;
    void DbInsert(const CAoStavMemItem* parent) override;
    void DbWrite(const CAoStavMemItem* parent) override;

    // The key, the defaults and the fifteen values 0.
    void Init(qint32 key);
    // Every field but the key and the fifteen values back to its default.
    void ResetValues();

    // Setters: with `store` the row writes itself at once.
    void SetRozpValues(bool store, const Hodnoty& hodnoty);
    void AddRozpData(bool store, const Data& pricist);
    void ClearRozpData(bool store);
    void SetRozpDatum(bool store, const COleDateTime& datum);
    void SetRozpDruh(bool store, quint8 druh);
    void SetRozpExtra(bool store, const COleDateTime& datum, const QString& text);
    void ResetRozp(bool store);

    bool IsZmena() const { return druh != 0; }

    qint32 strcinzak_id = 0;
    quint8 strcinzak_druh = 0;
    COleDateTime platnost_od;
    COleDateTime platnost_do;
    QString strcinzak_nazev;
    quint16 rok = 0;
    COleDateTime datum;
    quint8 druh = 0; // 0 base row, 1 change row
    quint16 zmena_kod = 5120;
    Data rozp_data{};
    QString poznamka;
    COleDateTime extra_datum; // carried and copied only
    QString extra_text;

private:
    void assign(const Hodnoty& hodnoty);
    // Kind, name and validity of the cost object from STRED_CINZAK of the firm of the row's
    // period state (none for a row in memory only).
    void najdiStredisko();
};
