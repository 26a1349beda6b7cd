// A firm file that carries employees: the firm import stores them through the employee
// import's own checks and handlers, after the firm's records before them.

#include "TriPracovniciFixture.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

#include <QDir>
#include <QFile>

class ImportFirmyPracovniciTest : public TriPracovniciTest
{
protected:
    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav&) override
    {
        ZalozitVzp(data, m_firma);
    }
    QString sql(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz).toString();
    }
};

// The new employee 301 works in the unit "Sklad" that the same file brings before him; a record
// of an id no import knows is still refused with its line. No recomputation is offered: the
// firm import asks nothing.
TEST_F(ImportFirmyPracovniciTest, AnEmployeeOfAFirmFileIsStoredInTheUnitTheFileBroughtBefore)
{
    const QStringList radky{
        QStringLiteral("@101||Sklad|S;01|Hlavní sklad||Vedoucí|||"),
        QStringLiteral("@1||301|8504040006|Nový|Sklad||||Nový|Norbert|||||0|1|0|31.12.2010|"
                       "Brno||12|1|||||0|0||0|0|0||||0|"),
        QStringLiteral("@2||301|0|#|#|#|#|#|#|#|#|#|#|#|#|#|#|"),
        QStringLiteral("@3||301|0|0||0||0||0|0||||"),
        QStringLiteral("@5||301|111|Praha|8504040006|0|"),
        QStringLiteral("@29||301|x|"),
    };
    const QString cesta = m_folder.file("firma.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, radky));
    {
        // Any question would be a modal window nobody answers, which fails the test.
        ModalAnswers odpovedi;
        doc().ImportFirmaFile(cesta);
    }

    const QString pracovnik = sql(QStringLiteral("SELECT ppracovnik_id FROM PRAC WHERE "
                                                 "osobni_cislo = '301' AND firma_id = %1")
                                      .arg(m_firma));
    ASSERT_FALSE(pracovnik.isEmpty()) << importLog("firma.log").join(u'\n').toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT prijmeni || '|' || jmeno || '|' || rodne_cislo FROM "
                                 "PRAC WHERE ppracovnik_id = %1")
                      .arg(pracovnik)),
              QStringLiteral("Nový|Norbert|8504040006"));
    EXPECT_EQ(sql(QStringLiteral("SELECT u.utvnazev FROM DAN d JOIN UTVAR u ON u.firma_id = "
                                 "d.firma_id AND u.uutvar_id = d.sazba WHERE d.pracovnik_id = %1 "
                                 "AND d.kod = 6100 AND d.odkud = 0 AND d.cislo = 1")
                      .arg(pracovnik)),
              QStringLiteral("Sklad"));

    // The unknown record alone is refused; the employee's records are not. The file gives him
    // no social insurance (6) and no relation: he is logged as stopped at that step.
    const QStringList log = importLog("firma.log");
    const QString chyba = QStringLiteral(">>>Error:   \t");
    EXPECT_EQ(log.filter(chyba),
              (QStringList{
                  chyba + QStringLiteral("Neznámý typ sekce!"), chyba + radky[5],
                  chyba + QStringLiteral("Vložení dat pracovníka bylo přerušeno ve stavu: (4)")}))
        << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(">>>OK:      \t") + radky[0]));
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Během importu došlo k problémům!\n(viz ") +
                                    QDir::toNativeSeparators(m_folder.file("firma.log")) + u')'});
}

// A firm file that ends with a new employee's master record alone: the employee stopped at his
// pay-out's step is logged once at the end, and the clerk is sent to the log.
TEST_F(ImportFirmyPracovniciTest, AFirmFileEndingInANewEmployeesStepsLogsTheStop)
{
    const QStringList radky{
        QStringLiteral("@101||Sklad|S;01|Hlavní sklad||Vedoucí|||"),
        QStringLiteral("@1||301|8504040006|Nový|Sklad||||Nový|Norbert|||||0|1|0|31.12.2010|"
                       "Brno||12|1|||||0|0||0|0|0||||0|"),
    };
    const QString cesta = m_folder.file("firma.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, radky));
    {
        ModalAnswers odpovedi;
        doc().ImportFirmaFile(cesta);
    }
    const QStringList log = importLog("firma.log");
    const QString preruseno =
        QStringLiteral(">>>Error:   \tVložení dat pracovníka bylo přerušeno ve stavu: (2)");
    EXPECT_EQ(log.count(preruseno), 1) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.last(), preruseno) << log.join(u'\n').toStdString();
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Během importu došlo k problémům!\n(viz ") +
                                    QDir::toNativeSeparators(m_folder.file("firma.log")) + u')'});
}

// A firm file the clerk named with the extension ".log" bears its own log's name: nothing of it
// is stored, the clerk is told the log cannot be opened, and the file keeps its bytes (the log
// put in its place would have replaced it).
TEST_F(ImportFirmyPracovniciTest, AFirmFileNamedAsItsOwnLogIsNotReplacedByTheLog)
{
    const QString cesta = m_folder.file("firma.log");
    ASSERT_NO_FATAL_FAILURE(
        ZapsatRadky1250(cesta, {QStringLiteral("@101||Sklad|S;01|Hlavní sklad||Vedoucí|||")}));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    f.close();
    {
        ModalAnswers odpovedi;
        doc().ImportFirmaFile(cesta);
    }
    EXPECT_EQ(m_zpravy,
              QStringList{
                  QStringLiteral("Soubor %1 nelze otevřít.").arg(QDir::toNativeSeparators(cesta))});
    EXPECT_TRUE(sql(QStringLiteral("SELECT utvnazev FROM UTVAR WHERE firma_id = %1 AND "
                                   "utvnazev = 'Sklad'")
                        .arg(m_firma))
                    .isEmpty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), obsah);
}
