/*
 * Turns the texts typed for an SQL statement's placeholders into values to bind. The constructor
 * notes which placeholders occur in the statement, and Potvrdit goes through just those,
 * converting each value and writing it into a preview used only for the keyword test. The result
 * is replaced only after every check passes, so a failed confirmation leaves the previous one in
 * place.
 */
#include "reports/CBoKSqlParamWiz.h"

#include <QLocale>
#include <QStringList>

namespace {

// A number as typed: a whole number, else a decimal one with a point or a comma.
QVariant sqlParamCislo(const QString& text)
{
    const QString cislo = text.trimmed();
    bool ok = false;
    const qlonglong cele = cislo.toLongLong(&ok);
    if (ok)
        return cele;
    QString desetinne = cislo;
    // The C locale takes the point as its decimal sign and the comma as a group separator, so
    // without this "1,234" would be read as 1234 instead of 1.234.
    desetinne.replace(QLatin1Char(','), QLatin1Char('.'));
    const double hodnota = QLocale::c().toDouble(desetinne, &ok);
    // An invalid QVariant is the failure signal that Potvrdit tests for.
    return ok ? QVariant(hodnota) : QVariant();
}

} // namespace

CBoKSqlParamWiz::CBoKSqlParamWiz(const QString& sql) : m_sql(sql)
{
    for (int n = 1; n <= kPocet; ++n)
        m_pouzity[n - 1] = sql.contains(QLatin1Char(':') + QString::number(n));
}

int CBoKSqlParamWiz::Potvrdit(int& parametr)
{
    parametr = 0;
    CAoDotazHodnoty vysledek;
    vysledek.prepsat = m_prepsat;
    // The keyword test reads the statement as it would look with the values written in.
    QString nahled = m_sql;
    for (int n = 1; n <= kPocet; ++n) {
        if (!IsPouzity(n))
            continue;
        const QString& hodnota = m_hodnoty[n - 1];
        if (hodnota.isEmpty()) {
            parametr = n;
            return kChybaChybiParametr;
        }
        if (m_text[n - 1]) {
            vysledek.hodnoty[n - 1] = hodnota;
        } else {
            vysledek.hodnoty[n - 1] = sqlParamCislo(hodnota);
            if (!vysledek.hodnoty[n - 1].isValid()) {
                parametr = n;
                return kChybaCislo;
            }
        }
        nahled.replace(QLatin1Char(':') + QString::number(n),
                       m_text[n - 1] ? QLatin1Char('\'') + hodnota + QLatin1Char('\'') : hodnota);
    }
    const QString velka = nahled.toUpper();
    static const QStringList kZakazana{QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                       QStringLiteral("DELETE"), QStringLiteral("CREATE"),
                                       QStringLiteral("ALTER"),  QStringLiteral("DROP")};
    // The match is on substrings of the upper-cased preview, so the words count in any letter case
    // and also inside a typed value.
    bool vyhovuje =
        velka.contains(QLatin1String("SELECT")) && velka.contains(QLatin1String("FROM"));
    for (const QString& slovo : kZakazana)
        vyhovuje = vyhovuje && !velka.contains(slovo);
    if (!vyhovuje)
        return kChybaSyntaxe;
    m_vysledek = vysledek;
    return 0;
}
