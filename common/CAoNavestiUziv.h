#pragma once

#include "common/CAoVeta.h"

#include <QString>
#include <QtGlobal>
#include <any>

// A label that the user defines: a number, a name, a note and the item filters that select
// which wage items it adds up (tables NAVESTI_UZIV and NAVESTI_FILTR).
class CAoNavestiUziv
{
public:
    explicit CAoNavestiUziv(qint16 kod_navesti = 0);
    CAoNavestiUziv(const CAoNavestiUziv&) = default;
    CAoNavestiUziv& operator=(const CAoNavestiUziv&) = default;
    virtual ~CAoNavestiUziv();

    // Starts the label afresh under the number: empty texts, no filters.
    void Init(qint16 kod_navesti);

    // The label's line of the exchange text format.
    QString FormatVeta() const;
    // Name and note from fields 2 and 3 of an exchange record; number and filters stay.
    void SetFromVeta(const CAoVeta& veta);

    // The filter container (the report layer's map of filter vectors by filter type), made
    // empty on first use; copied whole with the label.
    template <class Filtry> Filtry& GetFiltry()
    {
        if (auto* existujici = std::any_cast<Filtry>(&filtry))
            return *existujici;
        return filtry.emplace<Filtry>();
    }

    qint16 kod_navesti = 0;
    bool dolni_rada = false; // numbers 1 to 1999, filled only by imports
    QString nazev;
    QString poznamka;
    // Held without its type, which lives above this library; empty means no filters.
    std::any filtry;
};
