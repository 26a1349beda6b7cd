#pragma once

#include "db/CDaoRowMapper.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CDaoODBCRecordset;
class CDaoZulpasData;

// Small helpers shared by the document data services.

// 1 when the texts are equal by an exact, case-sensitive comparison, else 0.
int IsEqualString(const QString& a, const QString& b);
// 1 when the texts differ by the same comparison, else 0.
int IsDifferentString(const QString& a, const QString& b);

// The key of a firm's row: "[firma_id]" and one id column.
CDaoRowValues FirmaKlic(qint32 firma, const QString& sloupec, qint32 id);

// The ids in the column `sloupec` of the organisation's rows of the table `rs` reads.
std::vector<qint32> IdyRadkuOrganizace(CDaoZulpasData& data, CDaoODBCRecordset& rs, qint32 firma,
                                       qint32 org, const QString& sloupec);

// Writes `radek` into every row of the organisation through the table binding, each row by its
// own key: `id` is the row's member of the column `sloupec` that `rs` reads.
template <class Tabulka, class Radek>
void ZmenRadkyOrganizace(CDaoZulpasData& data, CDaoODBCRecordset& rs, const Tabulka& tabulka,
                         qint32 firma, qint32 org, Radek radek, qint32 Radek::*id,
                         const QString& sloupec)
{
    for (const qint32 cislo : IdyRadkuOrganizace(data, rs, firma, org, sloupec)) {
        radek.*id = cislo;
        tabulka.Update(data, {firma}, radek);
    }
}
