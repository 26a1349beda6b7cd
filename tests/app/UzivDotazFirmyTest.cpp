// A clerk's SQL query in a data set of two firms: the head of "Pila" runs his report's query
// from "Výběr sestav", whatever tables, saved queries or schema names it uses, and gets the
// rows of his own firm only, never the birth numbers of the employees of "Hora".

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "views/CBoKUsestavaWiz.h"
#include "views/CUiVSestavView.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <vector>

namespace {

class UzivDotazFirmyTest : public UrednikTest
{
protected:
    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(zalozitHoru());
    }

    // The second firm "Hora" with its own department and two employees, entered through the
    // same forms; then the head of "Pila" logs in to his firm again.
    void zalozitHoru()
    {
        const QList<qint32> pracovniciPily = m_pracovnici;
        const QStringList rodnaCislaPily = m_rodnaCisla;
        const qint32 utvarPily = m_utvar;
        doc().CloseFirma();
        InitNovaFirma(CBoFormKontext(*CBoCasovyStav::ProgramovyStav()), QStringLiteral("87654321"),
                      QStringLiteral("Hora"), QStringLiteral("Jihlava"), QStringLiteral("C 4321"),
                      0, 1, 1, m_rok, 1, m_rok);
        m_hora = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
        ASSERT_NE(m_hora, 0);
        ASSERT_NE(m_hora, m_firma);
        qint32 vedouci = 0;
        ASSERT_NO_FATAL_FAILURE(
            NastavitHesloVedouciho(doc().GetData<CDaoZulpasDataPrihlaseni>(), m_hora, vedouci));
        m_utvar = doc().GetData<CDaoZulpasDataPrihlaseni>().FindUtvarId(QStringLiteral("Útvar1"));
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_utvar, QStringLiteral("Útvar1"), vedouci));
        CBoCasovyStav& stav = *CBoCasovyStav::ProgramovyStav();
        ASSERT_NO_FATAL_FAILURE(ulozitPracovnika(stav, QStringLiteral("201"),
                                                 QStringLiteral("Horák"), QStringLiteral("Hugo"),
                                                 QStringLiteral("8304040008")));
        ASSERT_NO_FATAL_FAILURE(ulozitPracovnika(stav, QStringLiteral("202"),
                                                 QStringLiteral("Horská"), QStringLiteral("Hana"),
                                                 QStringLiteral("7905050010")));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_hora);
        m_pracovnici = pracovniciPily;
        m_rodnaCisla = rodnaCislaPily;
        m_utvar = utvarPily;
        ASSERT_EQ(doc().LoginFirma(m_firma, QStringLiteral("Vedoucí"), QStringLiteral("tajne")), 0);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
        ASSERT_TRUE(doc().NacistVyber());
    }

    // The query stored as the report's form stores it under a new code of the SQL list,
    // created for the whole firm from its row: the cells of its data rows, sorted.
    QStringList spustit(const QString& sql)
    {
        const quint16 kod = m_dalsiKod++;
        CBoKUsestavaWiz w(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        w.InitNew(kod, CBoKUsestavaWiz::kSkupinaSql);
        w.m_nazev = QStringLiteral("Dotaz %1").arg(kod);
        w.m_sql = sql;
        EXPECT_EQ(w.Validate(0), 0);
        EXPECT_EQ(w.Save(0), 0);
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        CUiVSestavView* view = urednik::vyberSestav(okno(), CUiVSestavView::kViewDotazy);
        if (!view)
            return {QStringLiteral("no view")};
        urednik::vytvoritSestavu(view, kod);
        CDBSestavy sestavy;
        sestavy.Init(*CBoCasovyStav::ProgramovyStav()->GetData(), *CBoCasovyStav::ProgramovyStav());
        std::vector<CAoUzivSestRadek> vse;
        CDBSestavyUzivSest(sestavy).LoadUzivSest(kod, -2147483647, 2147483647, -1, -1, 1, vse);
        QStringList bunky;
        for (const CAoUzivSestRadek& r : vse) {
            if (r.typ_radku == CAoUzivSestRadek::kData)
                bunky << r.texty.join(u'|');
        }
        bunky.sort();
        return bunky;
    }

    // The database errors shown meanwhile, cleared.
    qsizetype chyby()
    {
        const qsizetype pocet = m_handler.errors.size();
        m_handler.errors.clear();
        return pocet;
    }

    // A number the program's own connection reads.
    static int cist(const QString& select)
    {
        QStringList sloupce;
        std::vector<std::vector<QVariant>> radky;
        CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>()->GetDatabase().RunRead(
            CDaoSqlText(select), sloupce, radky);
        return radky.size() == 1 && radky[0].size() == 1 ? radky[0][0].toInt() : -1;
    }

    qint32 m_hora = 0;
    quint16 m_dalsiKod = 12000;
};

// Every way of naming the employees, their relations and their months gives Pila's three
// birth numbers; Hora's two never appear.
TEST_F(UzivDotazFirmyTest, TheQueryOfAFirmsHeadSeesHisFirmsRowsOnly)
{
    QStringList pila = m_rodnaCisla;
    pila.sort();
    ASSERT_EQ(pila, (QStringList{QStringLiteral("8001010006"), QStringLiteral("8102020003"),
                                 QStringLiteral("8203030011")}));
    const char* const dotazy[] = {
        "SELECT rodne_cislo FROM PRAC",
        // The firm's column names the other firm: nothing.
        "SELECT rodne_cislo FROM PRAC WHERE firma_id <> 0",
        // A subquery over the relations and one over the month items.
        "SELECT rodne_cislo FROM PRAC WHERE ppracovnik_id IN (SELECT pracovnik_id FROM PPOMER)",
        "SELECT rodne_cislo FROM PRAC WHERE ppracovnik_id IN (SELECT pracovnik_id FROM DAN)",
        // A join without the firm's column, and a join of the firm table.
        "SELECT DISTINCT [P].rodne_cislo FROM PRAC [P] JOIN PPOMER [R] ON [R].pracovnik_id = "
        "[P].ppracovnik_id JOIN DAN [D] ON [D].pracovnik_id = [P].ppracovnik_id",
        "SELECT [P].rodne_cislo FROM PRAC [P], FIRMA [F] WHERE [F].ffirma_id = [P].firma_id",
        // A common table expression, and the saved query of the employees by month.
        "SELECT rodne_cislo FROM (WITH [V] AS (SELECT rodne_cislo FROM PRAC) SELECT "
        "rodne_cislo FROM [V])",
        "SELECT DISTINCT rodne_cislo FROM KROKUJPRACOVNIKY",
        "SELECT rodne_cislo FROM temp.PRAC",
    };
    for (const char* dotaz : dotazy) {
        SCOPED_TRACE(dotaz);
        EXPECT_EQ(spustit(QString::fromLatin1(dotaz)), pila);
        EXPECT_EQ(chyby(), 0);
    }

    // The other firm's rows asked for by its number give none.
    const QString hora = QString::number(m_hora);
    EXPECT_EQ(spustit(QStringLiteral("SELECT rodne_cislo FROM PRAC WHERE firma_id = ") + hora),
              QStringList{});
    EXPECT_EQ(spustit(QStringLiteral("SELECT [P].rodne_cislo FROM PRAC [P], FIRMA [F] WHERE "
                                     "[F].ffirma_id = ") +
                      hora),
              QStringList{});
    EXPECT_EQ(chyby(), 0);
    EXPECT_EQ(spustit(QStringLiteral("SELECT count(*) FROM PRAC")),
              QStringList{QStringLiteral("3")});
    EXPECT_EQ(chyby(), 0);

    // The data set named by its schema, directly, in a join, in a subquery or counted, is
    // refused with the database's message; so are a table that holds no firm's rows and the
    // table function of the data set's pages.
    const char* const odmitnute[] = {
        "SELECT rodne_cislo FROM main.PRAC",
        "SELECT [P].rodne_cislo FROM PRAC [P] JOIN main.PPOMER [R] ON [R].pracovnik_id = "
        "[P].ppracovnik_id",
        "SELECT rodne_cislo FROM PRAC WHERE ppracovnik_id NOT IN (SELECT ppracovnik_id FROM "
        "[main].[PRAC])",
        "SELECT count(*) FROM main.PRAC",
        // SQLite's table of the pages would count every firm's rows.
        "SELECT sum(ncell) FROM dbstat",
        "SELECT verze FROM STAV_DATABAZE",
    };
    for (const char* dotaz : odmitnute) {
        SCOPED_TRACE(dotaz);
        EXPECT_EQ(spustit(QString::fromLatin1(dotaz)), QStringList{});
        EXPECT_EQ(chyby(), 1);
    }

    // The program's connection reads the whole data set again afterwards, with no view or
    // attachment left behind.
    EXPECT_EQ(cist(QStringLiteral("SELECT count(*) FROM PRAC")), 5);
    EXPECT_EQ(cist(QStringLiteral("SELECT count(*) FROM sqlite_temp_master")), 0);
    EXPECT_EQ(cist(QStringLiteral("SELECT count(*) FROM pragma_database_list")), 2);
}

} // namespace
