#include "db/CDaoPohledFirmy.h"

#include "db/CDaoException.h"
#include "db/CDaoSqlitePrikaz.h"
#include "db/recordsets/Schema.h"

#include <QRandomGenerator>
#include <QtDebug>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <sqlite3.h>
#include <strings.h>

namespace {

const QString kZdroj = QStringLiteral("QSQLITE");

// A name as SQLite reads it between double quotes, whatever characters it holds.
QString citovany(const QString& nazev)
{
    return u'"' + QString(nazev).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

[[noreturn]] void selhani(sqlite3* spojeni, int kod, const QString& prikaz)
{
    throw CDaoException(kod, kZdroj,
                        QString::fromUtf8(sqlite3_errmsg(spojeni)) + QStringLiteral(": ") + prikaz);
}

// The rows of a select, each value as text; `hodnota` is bound to the statement's first
// parameter when given.
std::vector<QStringList> cistRadky(sqlite3* spojeni, const QString& select,
                                   const QByteArray& hodnota = {})
{
    const QByteArray text = select.toUtf8();
    int kod = SQLITE_OK;
    const CDaoSqlitePrikaz prikaz =
        CDaoSqlitePripravit(spojeni, {text.constData(), std::size_t(text.size())}, kod);
    if (!prikaz)
        selhani(spojeni, kod == SQLITE_OK ? SQLITE_MISUSE : kod, select);
    if (!hodnota.isNull() &&
        (kod = sqlite3_bind_text(prikaz.get(), 1, hodnota.constData(), int(hodnota.size()),
                                 SQLITE_TRANSIENT)) != SQLITE_OK)
        selhani(spojeni, kod, select);
    std::vector<QStringList> radky;
    while ((kod = sqlite3_step(prikaz.get())) == SQLITE_ROW) {
        QStringList radek;
        for (int i = 0; i < sqlite3_column_count(prikaz.get()); ++i)
            radek.append(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(prikaz.get(), i))));
        radky.push_back(std::move(radek));
    }
    if (kod != SQLITE_DONE)
        selhani(spojeni, kod, select);
    return radky;
}

// SQLite's tables of the schema: they describe tables and views, and hold no rows of a firm.
bool jeTabulkaSchematu(const char* tabulka)
{
    for (const char* nazev :
         {"sqlite_master", "sqlite_schema", "sqlite_temp_master", "sqlite_temp_schema"}) {
        if (strcasecmp(tabulka, nazev) == 0)
            return true;
    }
    return false;
}

// Table functions that describe the schema (the pragmas, which the authorizer asks for by
// name) or take apart a value of the statement itself.
bool jeFunkceBezDat(const char* tabulka)
{
    return strncasecmp(tabulka, "pragma_", 7) == 0 || strcasecmp(tabulka, "json_each") == 0 ||
           strcasecmp(tabulka, "json_tree") == 0;
}

} // namespace

CDaoPohledFirmy::CDaoPohledFirmy(sqlite3* spojeni, qint32 firma) : m_spojeni(spojeni)
{
    try {
        vytvorit(firma);
    } catch (...) {
        zrusit();
        throw;
    }
}

CDaoPohledFirmy::~CDaoPohledFirmy()
{
    zrusit();
}

void CDaoPohledFirmy::vytvorit(qint32 firma)
{
    const char* soubor = sqlite3_db_filename(m_spojeni, "main");
    if (!soubor || !*soubor)
        throw CDaoException(SQLITE_CANTOPEN, kZdroj,
                            QStringLiteral("The data set has no file to show a firm's rows of."));
    // A name no statement written before can hold: a statement names the data set only by
    // "main", whose tables the authorizer refuses.
    QRandomGenerator* nahoda = QRandomGenerator::system();
    m_pripojeni = "firma_" + QByteArray::number(nahoda->generate64(), 16) + '_' +
                  QByteArray::number(nahoda->generate64(), 16);
    const QString zdroj = citovany(QString::fromLatin1(m_pripojeni));
    cistRadky(m_spojeni, QStringLiteral("ATTACH DATABASE ?1 AS ") + zdroj, QByteArray(soubor));
    m_pripojeno = true;

    // Each table by the column the schema gives its firm in; the secret columns stay out of
    // the view, so that a query of the table's other columns still runs.
    const QString cislo = QString::number(firma);
    for (const QString& tabulka : nazvy(QStringLiteral("table"))) {
        const SchemaTable* popis = CurrentSchema().table(tabulka);
        const QString firemni = popis ? SchemaFirmColumn(*popis) : QString();
        const QStringList vsechny = sloupce(tabulka);
        if (firemni.isEmpty() || !vsechny.contains(firemni))
            continue;
        QStringList ctene;
        for (const QString& sloupec : vsechny) {
            if (!JeTajnySloupec(sloupec.toUtf8().constData()))
                ctene.append(citovany(sloupec));
        }
        provest(QStringLiteral("CREATE TEMP VIEW ") + citovany(tabulka) +
                QStringLiteral(" AS SELECT ") + ctene.join(u", ") + QStringLiteral(" FROM ") +
                zdroj + u'.' + citovany(tabulka) + QStringLiteral(" WHERE ") + citovany(firemni) +
                QStringLiteral(" = ") + cislo);
        m_stiny.append(tabulka);
        m_tabulky.append(tabulka);
        m_tabulkyMala.push_back(tabulka.toUtf8().toLower());
    }

    // A saved query read again among the temporary views names them in place of the tables.
    // One that cannot be copied so stays refused with the other saved queries of the data set.
    const QString vytvoreni = QStringLiteral("CREATE VIEW ");
    for (const QStringList& pohled :
         cistRadky(m_spojeni, QStringLiteral("SELECT name, sql FROM ") + zdroj +
                                  QStringLiteral(".sqlite_master WHERE type = 'view'"))) {
        if (pohled.size() != 2 || !pohled[1].startsWith(vytvoreni, Qt::CaseInsensitive))
            continue;
        const QByteArray kopie =
            (QStringLiteral("CREATE TEMP VIEW ") + pohled[1].mid(vytvoreni.size())).toUtf8();
        if (sqlite3_exec(m_spojeni, kopie.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
            m_stiny.append(pohled[0]);
    }
    sqlite3_db_config(m_spojeni, SQLITE_DBCONFIG_ENABLE_VIEW, -1, &m_pohledyDatabaze);
    sqlite3_db_config(m_spojeni, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

void CDaoPohledFirmy::zrusit()
{
    if (m_pohledyDatabaze >= 0)
        sqlite3_db_config(m_spojeni, SQLITE_DBCONFIG_ENABLE_VIEW, m_pohledyDatabaze, nullptr);
    m_pohledyDatabaze = -1;
    for (auto stin = m_stiny.crbegin(); stin != m_stiny.crend(); ++stin) {
        const QByteArray prikaz =
            (QStringLiteral("DROP VIEW IF EXISTS temp.") + citovany(*stin)).toUtf8();
        if (sqlite3_exec(m_spojeni, prikaz.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            qWarning("A firm's view of %s stays: %s", qPrintable(*stin), sqlite3_errmsg(m_spojeni));
    }
    m_stiny.clear();
    if (m_pripojeno) {
        const QByteArray prikaz =
            (QStringLiteral("DETACH DATABASE ") + citovany(QString::fromLatin1(m_pripojeni)))
                .toUtf8();
        if (sqlite3_exec(m_spojeni, prikaz.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            qWarning("The firm's attachment stays: %s", sqlite3_errmsg(m_spojeni));
        m_pripojeno = false;
    }
}

void CDaoPohledFirmy::provest(const QString& prikaz)
{
    const QByteArray text = prikaz.toUtf8();
    const int kod = sqlite3_exec(m_spojeni, text.constData(), nullptr, nullptr, nullptr);
    if (kod != SQLITE_OK)
        selhani(m_spojeni, kod, prikaz);
}

QStringList CDaoPohledFirmy::nazvy(const QString& typ)
{
    QStringList vysledek;
    for (const QStringList& radek : cistRadky(
             m_spojeni,
             QStringLiteral("SELECT name FROM ") + citovany(QString::fromLatin1(m_pripojeni)) +
                 QStringLiteral(".sqlite_master WHERE type = ?1 AND name NOT LIKE 'sqlite%'"),
             typ.toUtf8()))
        vysledek.append(radek.value(0));
    return vysledek;
}

QStringList CDaoPohledFirmy::sloupce(const QString& tabulka)
{
    QStringList vysledek;
    for (const QStringList& radek :
         cistRadky(m_spojeni,
                   QStringLiteral("SELECT name FROM pragma_table_info(?1, '") +
                       QString::fromLatin1(m_pripojeni) + QStringLiteral("')"),
                   tabulka.toUtf8()))
        vysledek.append(radek.value(0));
    return vysledek;
}

bool CDaoPohledFirmy::SmiCist(const char* tabulka, const char* databaze) const
{
    if (!tabulka)
        return false;
    if (jeTabulkaSchematu(tabulka))
        return true;
    // A table of no schema is the statement's own: a common table expression or a subquery
    // whose rows it counts.
    if (!databaze)
        return true;
    // The temporary schema holds the views this made (and the program's own work tables).
    if (strcasecmp(databaze, "temp") == 0)
        return true;
    if (strcasecmp(databaze, m_pripojeni.constData()) == 0) {
        const QByteArray mala = QByteArray(tabulka).toLower();
        return std::find(m_tabulkyMala.begin(), m_tabulkyMala.end(), mala) != m_tabulkyMala.end();
    }
    return strcasecmp(databaze, "main") == 0 && jeFunkceBezDat(tabulka);
}

bool CDaoPohledFirmy::JeTajnySloupec(const char* sloupec)
{
    return sloupec && strcasecmp(sloupec, "heslo") == 0;
}
