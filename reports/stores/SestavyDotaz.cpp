/*
 * Composes a SELECT from parts: the chained calls collect expressions, conditions, grouping and
 * order, and Text() sets them out in the order SQL wants, whatever order the calls came in. Names
 * given as columns are checked against the current schema as they are added, so a wrong one raises
 * std::logic_error before there is a statement to run. A query made by Nad reads from another
 * query instead of a table, and its column names go unchecked here.
 */
#include "reports/stores/SestavyDotaz.h"

#include "db/recordsets/Schema.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The kind of database whose derived tables take no "AS".
constexpr int kOracle = 6;

} // namespace

SestavyDotaz::SestavyDotaz(const char* tabulka) : m_tabulka(QString::fromLatin1(tabulka))
{
    if (!CurrentSchema().table(m_tabulka) && !CurrentSchema().view(m_tabulka))
        throw std::logic_error(
            QStringLiteral("table %1: not in the schema").arg(m_tabulka).toStdString());
}

SestavyDotaz SestavyDotaz::Nad(const SestavyDotaz& vnitrni, int druhDatabaze)
{
    // The outer query keeps an empty table name. It holds a copy of the inner one, so later calls
    // on vnitrni do not change it.
    SestavyDotaz dotaz;
    dotaz.m_vnitrni = std::make_shared<const SestavyDotaz>(vnitrni);
    dotaz.m_konecVnitrniho =
        druhDatabaze == kOracle ? QStringLiteral(") ") : QStringLiteral(") AS SUMP_PREHL_SOCP");
    return dotaz;
}

bool SestavyDotaz::maSloupec(const QString& nazev) const
{
    if (const SchemaTable* tabulka = CurrentSchema().table(m_tabulka))
        return tabulka->column(nazev) != nullptr;
    // Not null here: the constructor found the name as a table or a view, and a derived query
    // returns from sloupec() before this check.
    const SchemaView* pohled = CurrentSchema().view(m_tabulka);
    return std::any_of(pohled->columns.cbegin(), pohled->columns.cend(),
                       [&](const CDaoColumnInfo& sloupec) { return sloupec.name == nazev; });
}

QString SestavyDotaz::sloupec(const char* nazev) const
{
    const QString text = QString::fromLatin1(nazev);
    // The columns of a derived table are those its read names: the database checks them.
    if (m_vnitrni)
        return text;
    if (!maSloupec(text))
        throw std::logic_error(
            QStringLiteral("table %1: no column %2").arg(m_tabulka, text).toStdString());
    return text;
}

SestavyDotaz& SestavyDotaz::Sloupec(const char* nazev, const char* jmeno)
{
    QString vyraz = sloupec(nazev);
    if (jmeno)
        vyraz += QStringLiteral(" as ") + QString::fromLatin1(jmeno);
    m_vyrazy.append(vyraz);
    return *this;
}

SestavyDotaz& SestavyDotaz::Sloupce(std::initializer_list<const char*> sloupce)
{
    for (const char* nazev : sloupce)
        Sloupec(nazev);
    return *this;
}

SestavyDotaz& SestavyDotaz::Pocet(const char* jmeno, const char* nazev)
{
    // Pocet("pocet") gives "COUNT(*) as pocet", Pocet("pocet", "mesic") gives "COUNT(mesic) as
    // pocet"; the result's name comes first, unlike in Soucet.
    m_vyrazy.append(QStringLiteral("COUNT(") + (nazev ? sloupec(nazev) : QStringLiteral("*")) +
                    QStringLiteral(") as ") + QString::fromLatin1(jmeno));
    return *this;
}

SestavyDotaz& SestavyDotaz::Soucet(const char* nazev, const char* jmeno)
{
    m_vyrazy.append(QStringLiteral("SUM(") + sloupec(nazev) + QStringLiteral(") as ") +
                    QString::fromLatin1(jmeno));
    return *this;
}

SestavyDotaz& SestavyDotaz::Nejvetsi(const char* nazev, const char* jmeno)
{
    m_vyrazy.append(QStringLiteral("MAX(") + sloupec(nazev) + QStringLiteral(") as ") +
                    QString::fromLatin1(jmeno));
    return *this;
}

SestavyDotaz& SestavyDotaz::Nejmensi(const char* nazev, const char* jmeno)
{
    m_vyrazy.append(QStringLiteral("MIN(") + sloupec(nazev) + QStringLiteral(") as ") +
                    QString::fromLatin1(jmeno));
    return *this;
}

SestavyDotaz& SestavyDotaz::Kde(const CDaoSqlText& podminka)
{
    // Conditions are joined without parentheses, so one with an OR at its top level must bring its
    // own: "a OR b" followed by "c" would read as a OR (b AND c).
    if (!m_podminka.isEmpty())
        m_podminka += " AND ";
    m_podminka += podminka;
    return *this;
}

SestavyDotaz& SestavyDotaz::Seskupit(std::initializer_list<const char*> sloupce)
{
    for (const char* nazev : sloupce)
        m_skupiny.append(sloupec(nazev));
    return *this;
}

SestavyDotaz& SestavyDotaz::Seradit(const QString& trideni)
{
    // Replaces an earlier order, where Kde and Seskupit add to what is there; the text is not
    // checked against the schema.
    m_trideni = trideni;
    return *this;
}

CDaoSqlText SestavyDotaz::Text() const
{
    CDaoSqlText sql("SELECT ");
    sql += m_vyrazy.isEmpty() ? QStringLiteral("*") : m_vyrazy.join(QStringLiteral(", "));
    sql += " FROM ";
    if (m_vnitrni) {
        sql += "(";
        // Counting over an inner read of mesic from T gives, for kind 1, "SELECT COUNT(*) as pocet
        // FROM (SELECT mesic FROM T) AS SUMP_PREHL_SOCP".
        sql += m_vnitrni->Text();
        sql += m_konecVnitrniho;
    } else {
        sql += m_tabulka;
    }
    if (!m_podminka.isEmpty()) {
        sql += " WHERE ";
        sql += m_podminka;
    }
    if (!m_skupiny.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + m_skupiny.join(QStringLiteral(", "));
    if (!m_trideni.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_trideni;
    return sql;
}
