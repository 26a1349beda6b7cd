// "Česká spořitelna - export": the firm's accounts at the savings bank written as the bank's
// conversion file, read back and compared with lines written by hand.

#include "UctyCSFixture.h"
#include "ZaznamPrubehu.h"

#include <QDir>
#include <QFile>
#include <memory>

// The file's lines: a header with the count of the accounts written, then each account of
// kind 0 or 1 with its specific symbol cleaned and its key of ids.
TEST(ExportUctuCSVetyTest, OnlyAccountsOfKindsZeroAndOneAreWrittenBehindTheHeader)
{
    const CZulpas40Doc::KonverzeCS volby{QString(), QStringLiteral("Pila, Brno"), u'D', QString()};
    const QList<CZulpas40Doc::BankSpojCS> spojeni{
        {QStringLiteral("19-7200008"), QStringLiteral("12-34 5"), 7, 3, 0},
        {QStringLiteral("4960008"), QString(), 8, 0, 5}, // kind 2
        {QStringLiteral("1620008"), QString(), 9, 0, 0}, // kind 1, without an owner
        {QStringLiteral("1230"), QString(), 10, 0, 5},   // kind 10
    };
    EXPECT_EQ(CZulpas40Doc::VetyBankSpojCS(volby, spojeni),
              (QStringList{QStringLiteral("PM:0000000000:00000:2:D:Pila, Brno"),
                           QStringLiteral("19-7200008:12345:7@3@0@"),
                           QStringLiteral("1620008::9@0@0@")}));
    // Nothing of kind 0 or 1: no lines at all, so no file is written.
    EXPECT_TRUE(CZulpas40Doc::VetyBankSpojCS(volby, {spojeni[1], spojeni[3]}).isEmpty());
    // The orderer is cut to 30 characters ("Firma s velmi dlouhým názvem a": 5 + 1 + 1 + 1 + 5
    // + 1 + 7 + 1 + 6 + 1 + 1), the collecting account kept as typed.
    const CZulpas40Doc::KonverzeCS dlouhy{QStringLiteral("123456789"),
                                          QStringLiteral("Firma s velmi dlouhým názvem a adresou"),
                                          u'C', QString()};
    EXPECT_EQ(CZulpas40Doc::VetyBankSpojCS(dlouhy, {spojeni[0]}).value(0),
              QStringLiteral("PM:123456789:00000:1:C:Firma s velmi dlouhým názvem a"));
}

class ExportUctuCSTest : public UctyCSTest
{
};

// The firm's connections at bank "0800" read from the database: an employee's account and an
// organisation's, not another bank's; the file in the Windows code page, lines ended by CR LF.
TEST_F(ExportUctuCSTest, TheFirmsAccountsAtTheSavingsBankAreWrittenIntoTheChosenFile)
{
    const qint32 org = m_org;
    const QString cesta = m_folder.file("OBJE0001.TXT");
    QString nabidnutyUcet;
    doc().SetKonverzeCSDialog([&](const QString& ucet, const QString&) {
        nabidnutyUcet = ucet;
        return std::optional<CZulpas40Doc::KonverzeCS>(
            {QStringLiteral("1234567890"), QStringLiteral("Pila, Brno"), u'D', cesta});
    });
    m_zpravy.clear();
    // The window says what runs and steps once for each of the two accounts.
    QStringList prubeh;
    doc().SetProgressFactory([&] { return std::make_unique<ZaznamPrubehu>(prubeh); });
    ASSERT_EQ(doc().ExportBankSpojCS(QStringLiteral("1234567890")), 1);
    EXPECT_EQ(prubeh, (QStringList{QStringLiteral("create 0 Export dat pro Českou spořitelnu"),
                                   QStringLiteral("msg Export dat pro Českou spořitelnu"),
                                   QStringLiteral("range 0 2"), QStringLiteral("step"),
                                   QStringLiteral("step")}));
    EXPECT_EQ(nabidnutyUcet, QStringLiteral("1234567890"));
    const QVariant idZamestnance =
        SideConnection(doc().GetRegData()->GetDatabaseName())
            .value(QStringLiteral("SELECT bspoj_id FROM BANK_SPOJ WHERE ucet = '19-1620008'"));
    const QVariant idOrganizace = SideConnection(doc().GetRegData()->GetDatabaseName())
                                      .value(QStringLiteral("SELECT bspoj_id FROM BANK_SPOJ WHERE "
                                                            "org_id = %1 AND ustav = '0800'")
                                                 .arg(org));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray bajty = soubor.readAll();
    EXPECT_EQ(bajty.count("\r\n"), 3);
    QStringList radky = platform::decode(bajty, platform::CodePage::Windows1250)
                            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 3);
    EXPECT_EQ(radky[0], QStringLiteral("PM:1234567890:00000:2:D:Pila, Brno"));
    radky.removeFirst();
    radky.sort();
    EXPECT_EQ(
        radky,
        (QStringList{
            QStringLiteral("19-1620008::%1@0@%2@").arg(idZamestnance.toInt()).arg(m_pracovnici[0]),
            QStringLiteral("7200008:99:%1@%2@0@").arg(idOrganizace.toInt()).arg(org)}));
    EXPECT_EQ(m_zpravy,
              QStringList{QStringLiteral("Export účtů pro ČS byl proveden do souboru:\n") +
                          QDir::toNativeSeparators(cesta)});
    // Cancelled: nothing is written.
    QFile::remove(cesta);
    doc().SetKonverzeCSDialog(
        [](const QString&, const QString&) { return std::optional<CZulpas40Doc::KonverzeCS>(); });
    EXPECT_EQ(doc().ExportBankSpojCS(QString()), 0);
    EXPECT_FALSE(QFile::exists(cesta));
}

// The clerk types the name of the data set's own database into the conversion dialog: the
// file is not written over the open data set, the clerk is told which file it is, and the
// database keeps the firm's accounts.
TEST_F(ExportUctuCSTest, TheOpenDataSetsDatabaseIsNotReplacedByTheConversionFile)
{
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    doc().SetKonverzeCSDialog([&](const QString&, const QString&) {
        return std::optional<CZulpas40Doc::KonverzeCS>(
            {QStringLiteral("1234567890"), QStringLiteral("Pila, Brno"), u'D', databaze});
    });
    m_zpravy.clear();
    EXPECT_EQ(doc().ExportBankSpojCS(QStringLiteral("1234567890")), 0);
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Soubor ") + QDir::toNativeSeparators(databaze) +
                                    QStringLiteral(" je databáze otevřené datové sady, export "
                                                   "jej nesmí přepsat.")});
    EXPECT_EQ(SideConnection(databaze)
                  .value(QStringLiteral("SELECT COUNT(*) FROM BANK_SPOJ WHERE ustav = '0800'"))
                  .toInt(),
              2);
}
