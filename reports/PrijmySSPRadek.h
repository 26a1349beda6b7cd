#pragma once

#include "db/recordsets/CAoPrijemSSPRadek.h"

#include <QString>
#include <QtGlobal>

class CAoPracovnik;
class CBoMzdyStroj;

// The five identity lines of an income confirmation, each ended by a line break: surname,
// first name, titles (before, "," and after when both are there), birth surname and the birth
// number in its text form.
QString FormatIdentitaPracovnika(const CAoPracovnik& p);

// The texts of a row's period: the from and to dates, and both joined by tabs ("od\tpo\t").
// A source whose employees mostly share their period keeps it from row to row.
struct PrijmySSPObdobi
{
    PrijmySSPObdobi() = default;
    PrijmySSPObdobi(const QString& od, const QString& po);

    QString od;
    QString po;
    QString spolu;
};

// A row of the income confirmations for the engine's open employee with the period's texts:
// the from and to dates joined by tabs, then each alone.
CAoPrijemSSPRadek NovyRadekPrijmuSSP(const CBoMzdyStroj& stroj, qint16 rok, quint8 obdobi,
                                     qint32 cisty, qint32 davky, qint32 nahrady,
                                     const QString& utvar, const PrijmySSPObdobi& texty);
