#pragma once

#include "common/CAoIntervalPomer.h"
#include "common/Datum.h"

#include <QString>
#include <QtGlobal>

// The key of one entry of the relation picker, built from a PPOMER row: the low byte of the
// relation number, the kind code as stored and the relation's start and end. Keys order by
// start, end, kind and number (IsIntervalLess), so that a map lists the relations in time.
class CAoPomerVyber : public CAoIntervalPomer
{
public:
    CAoPomerVyber() = default;
    CAoPomerVyber(quint8 cislo, quint8 druhPomeru, const COleDateTime& od, const COleDateTime& do_)
    {
        cisloPp = cislo;
        druh = druhPomeru;
        datumOd = od;
        datumDo = do_;
    }

    bool operator<(const CAoPomerVyber& other) const { return IsIntervalLess(*this, other); }
};

// One entry of the relation picker: its key and its display text.
struct CAoPomerVyberPolozka
{
    CAoPomerVyberPolozka(const CAoPomerVyber& klicPomeru, const QString& textPomeru)
        : klic(klicPomeru), text(textPomeru)
    {
    }

    CAoPomerVyber klic;
    QString text;
};
