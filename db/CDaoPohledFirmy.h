#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

struct sqlite3;

// While it lives, a statement on the data set's SQLite connection that names a table or a
// saved query by its plain name sees one firm's rows only: each table of the schema that holds
// firms' rows is shadowed by a temporary view of the same name over the firm's rows, and each
// saved query by a temporary copy that reads those views. The views read the data set through
// a second attachment of its file under a name made anew each time, which a statement written
// before cannot name. Tables without a firm's column get no view. `SmiCist` tells an
// authorizer which reads keep to the firm; every other read of the data set must be refused
// (a name qualified by "main", a table without a view), and saved queries of the data set
// itself must not be expanded (SQLITE_DBCONFIG_ENABLE_VIEW is off meanwhile).
// Everything is as before when it goes; the connection must not be in a transaction.
class CDaoPohledFirmy
{
public:
    // Throws CDaoException, the connection left as it was, when the view cannot be made.
    CDaoPohledFirmy(sqlite3* spojeni, qint32 firma);
    ~CDaoPohledFirmy();
    CDaoPohledFirmy(const CDaoPohledFirmy&) = delete;
    CDaoPohledFirmy& operator=(const CDaoPohledFirmy&) = delete;

    // Whether reading a column of `tabulka` in the database `databaze` (an authorizer's
    // arguments) keeps to the firm.
    bool SmiCist(const char* tabulka, const char* databaze) const;
    // Columns nobody's statement reads: the users' password hashes and the data set's own
    // password.
    static bool JeTajnySloupec(const char* sloupec);
    // The tables that show the firm's rows only, by their names.
    const QStringList& GetTabulky() const { return m_tabulky; }

private:
    void vytvorit(qint32 firma);
    void zrusit();
    void provest(const QString& prikaz);
    QStringList nazvy(const QString& typ);
    QStringList sloupce(const QString& tabulka);

    sqlite3* m_spojeni;
    QByteArray m_pripojeni; // the name the data set is attached under
    bool m_pripojeno = false;
    int m_pohledyDatabaze = -1; // SQLITE_DBCONFIG_ENABLE_VIEW before; -1 while untouched
    QStringList m_tabulky;
    std::vector<QByteArray> m_tabulkyMala; // m_tabulky in lower case, for the authorizer
    QStringList m_stiny;                   // every temporary view made, in its order
};
