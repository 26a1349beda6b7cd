// The exchange format as another personnel system writes it: every "|" ends one field, blanks
// after the last one make none, and a backslash is text; the program's own files, which escape
// their texts, are read back by the mark of their first line.

#include "TriPracovniciFixture.h"
#include "common/CAoVeta.h"
#include "exchange/CBoExportFirmy.h"
#include "forms/CAoImportLog.h"

namespace {

class VymenaFormatuTest : public TriPracovniciTest
{
protected:
    QString poznamka(qint32 pracovnik)
    {
        EXPECT_EQ(stroj().OpenPracovnik(pracovnik, true), 0);
        const QString text = stroj().m_person.poznamka;
        stroj().ClosePracovnik();
        return text;
    }

    // The employee's master record as the program's export writes it.
    QString veta1(qint32 pracovnik)
    {
        EXPECT_EQ(stroj().OpenPracovnik(pracovnik, true), 0);
        QStringList vety;
        CBoExportPracovnikaSady sady;
        doc().ExportPracovnikVety(vety, sady);
        stroj().ClosePracovnik();
        return vety.filter(QRegularExpression(QStringLiteral("^@1\\|"))).value(0);
    }
};

} // namespace

TEST_F(VymenaFormatuTest, AnotherSystemsFileIsReadAsTheFormatSays)
{
    const QString adam = poznamka(m_pracovnici[0]);
    const QString bedrich = poznamka(m_pracovnici[1]);
    // Cyril's master record of 37 fields, its last "|" followed by blanks, as a file of
    // another system may end its lines; his place of birth (field 14) changed to see it taken.
    QStringList pole1 = veta1(m_pracovnici[2]).split(u'|');
    ASSERT_EQ(pole1.size(), 38); // 37 fields and the empty text after the last "|"
    pole1[14] = QStringLiteral("Brno");
    const QString cyril = pole1.join(u'|') + QStringLiteral("   ");
    const QStringList radky{
        // A folder in a note: its backslashes are text, not escapes; blanks after the last "|".
        QStringLiteral("@4||101|C:\\novy\\data|  "),
        // A line that begins with "|": field 0 is empty, so it is no record of Bedřich's.
        QStringLiteral("|@4||102|navic|"),
        cyril,
    };
    const QString cesta = m_folder.file("cizi.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, radky));
    ASSERT_TRUE(importovatBezPrepoctu(cesta));

    const QStringList log = importLog("cizi.log");
    EXPECT_EQ(poznamka(m_pracovnici[0]), adam + QStringLiteral("C:\\novy\\data"));
    EXPECT_EQ(poznamka(m_pracovnici[1]), bedrich);
    EXPECT_TRUE(log.contains(QString::fromUtf16(CAoImportLog::kOk) + radky[0]))
        << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(QString::fromUtf16(CAoImportLog::kChyba) + radky[1]));
    EXPECT_TRUE(log.filter(QStringLiteral("Chybný počet parametrů")).isEmpty())
        << log.join(u'\n').toStdString();
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[2], true), 0);
    EXPECT_EQ(stroj().m_pracovnik.misto_narozeni, QStringLiteral("Brno"));
    stroj().ClosePracovnik();
}

TEST_F(VymenaFormatuTest, TheProgramsOwnFileKeepsItsEscapedTexts)
{
    const QString adam = poznamka(m_pracovnici[0]);
    // The note as the program's writers write it into a file of their own, after its mark.
    const QString text = QStringLiteral("C:\\novy\\data a|b\nkonec");
    QStringList pole{QStringLiteral("101"), text};
    const QString cesta = m_folder.file("vlastni.txt");
    ASSERT_TRUE(CBoExportFirmy::Zapsat(cesta, {CBoExportFirmy::Veta(4, pole)}));
    QFile zapsany(cesta);
    ASSERT_TRUE(zapsany.open(QIODevice::ReadOnly));
    EXPECT_EQ(zapsany.readLine(), QByteArray("#ZULPAS ESCAPE 1\r\n"));
    EXPECT_EQ(zapsany.readLine(), QByteArray("@4||101|C:\\\\novy\\\\data a\\|b\\nkonec|\r\n"));
    zapsany.close();
    ASSERT_TRUE(importovatBezPrepoctu(cesta, false));
    EXPECT_EQ(poznamka(m_pracovnici[0]), adam + text);
    // The mark is no record: the log has the one record's line alone.
    EXPECT_EQ(importLog("vlastni.log").size(), 1);
}

// A validity date that is no date leaves an invalid date, not 1 January 1900: the record of a
// birth number the firm knows goes to its employee as a record of any other valid date would,
// not refused as one dated before the period in use.
TEST_F(VymenaFormatuTest, AnImpossibleValidityDateIsNoDateBeforeThePeriod)
{
    QStringList pole1 = veta1(m_pracovnici[2]).split(u'|');
    ASSERT_EQ(pole1.value(3), QString::fromLatin1(kOsoby[2].rodneCislo));
    pole1[1] = QStringLiteral("20100231");
    pole1[2] = QStringLiteral("900");
    pole1[14] = QStringLiteral("Jihlava");
    // "Nezobrazovat dialog prac.poměru" ticked on the wizard: the import decides alone.
    CZulpas40Doc::VolbyPomeru volby;
    volby.dialog = false;
    doc().SetVolbyPomeru(volby);
    const QString cesta = m_folder.file("datum.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, {pole1.join(u'|')}));
    ASSERT_TRUE(importovatBezPrepoctu(cesta));
    const QStringList log = importLog("datum.log");
    EXPECT_TRUE(log.filter(QStringLiteral("Error")).isEmpty()) << log.join(u'\n').toStdString();
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[2], true), 0);
    EXPECT_EQ(stroj().m_pracovnik.misto_narozeni, QStringLiteral("Jihlava"));
    stroj().ClosePracovnik();
}
