#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <list>

class CAoPracPomerS;
class CBoMzdyStroj;
class CBoPracMes;

// The change of the open employee's health insurer as the clerk records it: the new insurer,
// the insured person's number and kind, and whether the change applies from the start of the
// processed month or of the next one. It gives the date the change takes effect, says when the
// change may be confirmed and hands it to the employee's month.
class CBoZpojZmena
{
public:
    static constexpr qint32 kDruhObcan = 0;   // "Občan ČR"
    static constexpr qint32 kDruhCizinec = 1; // "Cizinec bez trvalého pobytu v ČR"
    static constexpr qint32 kOdTohoMesice = 0;
    static constexpr qint32 kOdDalsihoMesice = 1;

    // The insurer data the month holds: a change already recorded, else the insurer in force.
    void Nacist(const CBoPracMes& mesic);

    // The month the change starts in: the processed one, or the next one.
    CAoObdobi GetMesicZmeny(const CAoObdobi& zpracovavany) const;
    // The first day of the month, unless no relation covers the whole month and some relation
    // begins in it: then the earliest such start.
    static COleDateTime GetDatumZmeny(const std::list<CAoPracPomerS>& pomery,
                                      const CAoObdobi& mesic);

    // An insurer chosen, and an insured number for a foreigner.
    bool IsPotvrzeniMozne() const;

    // Records the change in the open employee's month and computes the month again; false
    // when the month takes no change (a past month, or no insurer item).
    bool Ulozit(CBoMzdyStroj& stroj) const;

    qint32 m_pojistovna = 0;
    QString m_cislo;
    qint32 m_druh = kDruhObcan;
    qint32 m_zacatek = kOdDalsihoMesice;
};
