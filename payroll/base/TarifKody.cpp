/*
 * Packs table type, table number and grade into 16-bit values by shifts and masks, takes them
 * apart again, and reads a table number out of a name.
 */
#include "payroll/base/TarifKody.h"

#include <QStringList>

quint16 MakeKodTarifu(quint8 typ, quint8 cislo, quint8 stupen)
{
    // Type and grade are masked to four bits so that they cannot spill into a neighbouring field:
    // type 2, table 5, grade 3 give 0x2305, and grade 16 would be stored as 0.
    return quint16(cislo | ((stupen & 0x0F) << 8) | ((typ & 0x0F) << 12));
}

quint16 MakeKodZTridy(quint16 tridaId, quint8 stupen)
{
    return MakeKodTarifu(GetTridaTyp(tridaId), GetTridaCislo(tridaId), stupen);
}

quint8 GetKodTypu(quint16 kod)
{
    return quint8((kod >> 12) & 0x0F);
}

quint8 GetKodStupne(quint16 kod)
{
    return quint8((kod >> 8) & 0x0F);
}

quint8 GetKodCisla(quint16 kod)
{
    return quint8(kod & 0xFF);
}

quint16 GetKodBezSkupiny(quint16 kod)
{
    // 0x2305 becomes 0x0205, the value MakeTridaId(5, 2) gives.
    return quint16((kod & 0xFF) | (GetKodTypu(kod) << 8));
}

quint16 MakeTridaId(quint8 cislo, quint8 typ)
{
    return quint16(cislo | (typ << 8));
}

quint8 GetTridaTyp(quint16 tridaId)
{
    return quint8(tridaId >> 8);
}

quint8 GetTridaCislo(quint16 tridaId)
{
    return quint8(tridaId & 0xFF);
}

namespace {

bool jeCislice(QChar znak)
{
    return znak >= u'0' && znak <= u'9';
}

// The first part, from the first on, that begins with a digit and whose leading digits, cut
// to 8 bits, give a number above 0.
quint8 prvniCislo(const QStringList& casti)
{
    for (const QString& cast : casti) {
        if (cast.isEmpty() || !jeCislice(cast.front()))
            continue;
        qsizetype konec = 0;
        while (konec < cast.size() && jeCislice(cast[konec]))
            ++konec;
        bool ok = false;
        // "300" gives 44; "256" gives 0 and digits too long for 64 bits clear ok, so in both cases
        // the search goes on with the next part.
        const quint8 cislo = quint8(cast.left(konec).toULongLong(&ok) & 0xFF);
        if (ok && cislo > 0)
            return cislo;
    }
    return 0;
}

} // namespace

quint8 ParseCisloZaMezerou(const QString& text)
{
    return prvniCislo(text.split(u' ', Qt::SkipEmptyParts));
}

quint8 ParseCisloZaPlus(const QString& text)
{
    return prvniCislo(text.split(u'+', Qt::SkipEmptyParts));
}
