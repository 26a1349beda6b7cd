// The employee export reads its employees' rows ahead in blocks: the file must be the same
// whatever the blocks, also for an employee at the end of one block and the start of the next,
// as when each employee is read on his own.

#include "TriPracovniciFixture.h"
#include "ZaznamPrubehu.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPrijmyMesS.h"
#include "exchange/CBoExportPracovnika.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/CodePage.h"
#include "platform/PrivateFolder.h"
#include "support/SmallDisk.h"
#include "support/ZabitiPrikazu.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace {

class VymenaExportBlokuTest : public TriPracovniciTest
{
protected:
    // Each with the general health insurer and income rows of his own, so that every block
    // holds rows of several tables for each of its employees.
    void doplnitPomer(CBoMzdyStroj& stroj) override
    {
        ASSERT_NO_FATAL_FAILURE(pojistitUVzp(stroj));
        ++m_poradi;
        for (quint8 mesic = 1; mesic <= 3; ++mesic) {
            CAoPrijmyMesS radek(GetObdobiKod(CAoObdobi(mesic, 2009)), 1);
            radek.zal_prijem = 1000000 * m_poradi + mesic;
            radek.zaloha = 10000 * m_poradi + mesic;
            stroj.InsertPrijemMes(radek);
        }
    }

    // The file "&Export pracovníků" writes with blocks of `blok` employees.
    QByteArray exportovat(int blok)
    {
        const QString slozka = doc().GetArchivSlozka();
        EXPECT_TRUE(QDir().mkpath(slozka));
        for (const QString& f : QDir(slozka).entryList({QStringLiteral("EXP0*.TXT")}, QDir::Files))
            QFile::remove(QDir(slozka).filePath(f));
        doc().SetExportPracBlok(blok);
        EXPECT_EQ(doc().ExportPracovniku(), 1);
        const QStringList soubory =
            QDir(slozka).entryList({QStringLiteral("EXP02_*_PRAC.TXT")}, QDir::Files);
        EXPECT_EQ(soubory.size(), 1);
        QFile f(QDir(slozka).filePath(soubory.value(0)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    int m_poradi = 0;
};

} // namespace

TEST_F(VymenaExportBlokuTest, BlocksOfEmployeesGiveTheFileOfEmployeesReadOneByOne)
{
    // Each employee opened and written on his own, in the order of the export (by id).
    QList<qint32> poradi = m_pracovnici;
    std::sort(poradi.begin(), poradi.end());
    // The file's first line marks it as the program's own, whose texts are escaped.
    QByteArray ocekavane("#ZULPAS ESCAPE 1\r\n");
    for (const qint32 id : poradi) {
        ASSERT_EQ(stroj().OpenPracovnik(id, true), 0);
        QStringList vety;
        CBoExportPracovnikaSady sady;
        doc().ExportPracovnikVety(vety, sady);
        stroj().ClosePracovnik();
        EXPECT_EQ(std::count_if(vety.begin(), vety.end(),
                                [](const QString& v) { return v.startsWith(u"@7||"); }),
                  3);
        for (const QString& veta : vety)
            ocekavane += platform::encode(veta, platform::CodePage::Windows1250) + "\r\n";
    }
    ASSERT_EQ(ocekavane.count("\r\n@1||"), 3); // three employees

    // One block of all; blocks of two (the second employee ends the first block, the third
    // starts the next); a block for each.
    for (const int blok : {500, 2, 1}) {
        SCOPED_TRACE(blok);
        EXPECT_EQ(exportovat(blok), ocekavane);
    }
}

// The export's progress window has its Cancel button; pressed during the walk, the export
// leaves both files as they stood before (here an earlier export's employee file, and no firm
// file) and tells nothing. So also when the press comes only once the bar shows employees
// written, after the walk's first poll of the button: the walk of three employees is shorter
// than the window's interval of polls, and the press still counts before the files are put in
// place.
TEST_F(VymenaExportBlokuTest, CancelledTheExportLeavesTheFilesAsTheyWere)
{
    const QString slozka = doc().GetArchivSlozka();
    ASSERT_TRUE(QDir().mkpath(slozka));
    const QString drivejsi = QDir(slozka).filePath(QStringLiteral("EXP02_Pila_PRAC.TXT"));
    // The bar's value from which Cancel is pressed: at once, or after the first employee.
    for (const int odHodnoty : {0, 1}) {
        SCOPED_TRACE(odHodnoty);
        for (const QString& f : QDir(slozka).entryList({QStringLiteral("EXP0*.TXT")}, QDir::Files))
            QFile::remove(QDir(slozka).filePath(f));
        ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(drivejsi, {QStringLiteral("@1||drivejsi")}));

        bool stisknuto = false;
        QTimer stisk;
        QObject::connect(&stisk, &QTimer::timeout, [&] {
            for (QWidget* okno : QApplication::topLevelWidgets()) {
                auto* storno =
                    qobject_cast<QPushButton*>(GetDlgItem(okno, CZulpasProgDlg::kIdcCancel));
                auto* bar = qobject_cast<QProgressBar*>(GetDlgItem(okno, CZulpasProgDlg::kIdcBar));
                if (!storno || !bar || !okno->isVisible() || bar->value() < odHodnoty)
                    continue;
                ASSERT_TRUE(storno->isVisible());
                QTest::mouseClick(storno, Qt::LeftButton);
                stisknuto = true;
                stisk.stop();
            }
        });
        stisk.start(0);
        m_zpravy.clear();
        EXPECT_EQ(doc().ExportPracovniku(), 0);
        stisk.stop();
        EXPECT_TRUE(stisknuto);
        EXPECT_EQ(m_zpravy, QStringList{});
        EXPECT_EQ(QDir(slozka).entryList({QStringLiteral("EXP0*")}, QDir::Files),
                  QStringList{QStringLiteral("EXP02_Pila_PRAC.TXT")});
        QFile f(drivejsi);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("@1||drivejsi\r\n"));
    }

    // Not cancelled, the same export writes both.
    EXPECT_EQ(exportovat(500).count("\r\n@1||"), 3);
    EXPECT_TRUE(QFile::exists(QDir(slozka).filePath(QStringLiteral("EXP01_Pila.TXT"))));
}

// The pair of files is replaced together or not at all: on a disk that fills up at any point
// of the export (from no room at all to room for the whole pair), the folder holds the earlier
// pair or the new one, never a new firm file beside an earlier employee file or one of them
// alone; an export the disk stopped says that the disk is full and where.
TEST_F(VymenaExportBlokuTest, OnAFullDiskThePairStaysTheEarlierOneAndTheMessageSaysSo)
{
    const QByteArray nove = exportovat(500);
    const QString slozka = doc().GetArchivSlozka();
    const QString exp01 = QDir(slozka).filePath(QStringLiteral("EXP01_Pila.TXT"));
    const QString exp02 = QDir(slozka).filePath(QStringLiteral("EXP02_Pila_PRAC.TXT"));
    QFile f(exp01);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray noveFirmy = f.readAll();
    f.close();
    SmallDisk disk(slozka, 512);
    if (!disk.IsValid())
        GTEST_SKIP() << "no small disk can be mounted here";
    ZapsatRadky1250(exp01, {QStringLiteral("@1||drivejsi firma")});
    ZapsatRadky1250(exp02, {QStringLiteral("@1||drivejsi pracovnici")});
    const auto obsah = [](const QString& cesta) {
        QFile soubor(cesta);
        return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("(none)");
    };
    const QByteArray drivejsiFirmy = obsah(exp01);
    const QByteArray drivejsi = obsah(exp02);
    const qint64 potreba = nove.size() + noveFirmy.size();
    bool zapsano = false;
    for (qint64 volno = 0; !zapsano && volno <= potreba + 8 * 4096; volno += 2048) {
        SCOPED_TRACE(volno);
        ASSERT_TRUE(disk.LeaveFree(volno));
        m_zpravy.clear();
        zapsano = doc().ExportPracovniku() == 1;
        const std::pair par{obsah(exp01), obsah(exp02)};
        if (zapsano) {
            EXPECT_EQ(par, std::pair(noveFirmy, nove));
        } else {
            EXPECT_EQ(par, std::pair(drivejsiFirmy, drivejsi));
            EXPECT_EQ(m_zpravy, QStringList{platform::DiskFullText(slozka)});
        }
        EXPECT_EQ(QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"EXP01_Pila.TXT", "EXP02_Pila_PRAC.TXT"}));
    }
    EXPECT_TRUE(zapsano);
}

namespace {

// Each employee also with the income rows of 1980 to 2008: an employee's records of more than
// 16 KB, which his file takes in one write past its buffer.
class VymenaExportVelkyTest : public VymenaExportBlokuTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& stroj) override
    {
        ASSERT_NO_FATAL_FAILURE(VymenaExportBlokuTest::doplnitPomer(stroj));
        for (quint16 rok = 1980; rok <= 2008; ++rok)
            for (quint8 mesic = 1; mesic <= 12; ++mesic) {
                CAoPrijmyMesS radek(GetObdobiKod(CAoObdobi(mesic, rok)), 1);
                radek.zal_prijem = 1000000 * m_poradi + mesic;
                radek.zaloha = 10000 * m_poradi + mesic;
                stroj.InsertPrijemMes(radek);
            }
    }
};

} // namespace

// A disk with room for a part of the first employee's records: the write is cut short (the
// system takes the first 4 096 bytes and the file reports fewer written, with no error of the
// system's), and the export still says that the disk is full and where; the earlier pair
// stays and nothing else is left.
TEST_F(VymenaExportVelkyTest, AWriteTheDiskCutsShortSaysTheDiskIsFull)
{
    const QByteArray nove = exportovat(500);
    // The first employee's records, up to the second's first record, beyond the 16 KB.
    ASSERT_GT(nove.indexOf("\r\n@1||", nove.indexOf("\r\n@1||") + 1), 16384);
    const QString slozka = doc().GetArchivSlozka();
    const QString exp01 = QDir(slozka).filePath(QStringLiteral("EXP01_Pila.TXT"));
    const QString exp02 = QDir(slozka).filePath(QStringLiteral("EXP02_Pila_PRAC.TXT"));
    SmallDisk disk(slozka, 512);
    if (!disk.IsValid())
        GTEST_SKIP() << "no small disk can be mounted here";
    ZapsatRadky1250(exp01, {QStringLiteral("@1||drivejsi firma")});
    ZapsatRadky1250(exp02, {QStringLiteral("@1||drivejsi pracovnici")});
    ASSERT_TRUE(disk.LeaveFree(4096));
    m_zpravy.clear();
    EXPECT_EQ(doc().ExportPracovniku(), 0);
    EXPECT_EQ(m_zpravy, QStringList{platform::DiskFullText(slozka)});
    QFile f(exp02);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("@1||drivejsi pracovnici\r\n"));
    EXPECT_EQ(QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"EXP01_Pila.TXT", "EXP02_Pila_PRAC.TXT"}));
}

namespace {

constexpr char kZabitaSlozka[] = "ZULPAS_TEST_ZABITY_EXPORT";

} // namespace

// The other program: an export killed while its private folder holds part of the employee file.
TEST(VymenaExportZabity, DISABLED_ZabitBehemZapisu)
{
    platform::PrivateFolder pripravna(qEnvironmentVariable(kZabitaSlozka));
    ASSERT_TRUE(pripravna.Open());
    const int fd = pripravna.CreateFile(QStringLiteral("EXP02_Pila_PRAC.TXT"));
    ASSERT_GE(fd, 0);
    const QByteArray cast("@1||Novotna|Eva|8551011234|\r\n");
    ASSERT_EQ(::write(fd, cast.constData(), size_t(cast.size())), cast.size());
    std::raise(SIGKILL);
}

// What an employee export killed before its end left in the export folder (its private folder
// with part of the employee file: names, birth numbers) goes with the clerk's next export into
// that folder, which then holds the new pair.
TEST_F(VymenaExportBlokuTest, TheNextExportRemovesWhatAKilledExportLeft)
{
    const QString slozka = doc().GetArchivSlozka();
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(SpustitZabijenyProgram(QStringLiteral("VymenaExportZabity.*"),
                                       {{QString::fromLatin1(kZabitaSlozka), slozka}}));
    const QStringList zbytky =
        QDir(slozka).entryList({QStringLiteral(".zulpas-*")}, QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(zbytky.size(), 1);
    EXPECT_EQ(QDir(QDir(slozka).filePath(zbytky.first())).entryList(QDir::Files),
              QStringList{QStringLiteral("EXP02_Pila_PRAC.TXT")});
    exportovat(500);
    EXPECT_EQ(
        QDir(slozka).entryList({QStringLiteral(".zulpas-*")}, QDir::AllEntries | QDir::Hidden),
        QStringList());
    EXPECT_TRUE(QFileInfo::exists(QDir(slozka).filePath(QStringLiteral("EXP01_Pila.TXT"))));
}

// After the employees, the companion file of the firm data they name is written in four runs,
// units, cost objects, organisations and components, each on a bar of its own count that steps
// with every record and shows what the record is.
TEST_F(VymenaExportBlokuTest, TheFirmDataOfTheEmployeesAreWrittenUnderTheProgressWindow)
{
    QStringList prubeh;
    doc().SetProgressFactory([&] { return std::make_unique<ZaznamPrubehu>(prubeh); });
    const QString slozka = doc().GetArchivSlozka();
    ASSERT_TRUE(QDir().mkpath(slozka));
    ASSERT_EQ(doc().ExportPracovniku(), 1);
    const QStringList firmy = QDir(slozka).entryList({QStringLiteral("EXP01_*.TXT")}, QDir::Files);
    ASSERT_EQ(firmy.size(), 1);
    QFile f(QDir(slozka).filePath(firmy.value(0)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The text line of each record: the unit's, cost object's and organisation's name (fields
    // 2, 2 and 3), the component's display name.
    std::map<int, QStringList> behy{{101, {}}, {102, {}}, {100, {}}, {103, {}}};
    const QStringList radky = platform::decode(f.readAll(), platform::CodePage::Windows1250)
                                  .split(QStringLiteral("\r\n"));
    for (const QString& radek : radky) {
        const QStringList pole = radek.split(u'|');
        const int id = pole.value(0).mid(1).toInt();
        if (id == 101 || id == 102)
            behy[id] << pole.value(2);
        else if (id == 100)
            behy[id] << pole.value(3);
        else if (id == 103)
            behy[id] << doc().GetCasovyStav().GetSlozkyStav().GetNazev(
                quint16(pole.value(2).toInt()));
    }
    ASSERT_FALSE(behy[101].isEmpty()) << radky.join(u'\n').toStdString();
    QStringList ocekavane;
    for (const int id : {101, 102, 100, 103}) {
        ocekavane << QStringLiteral("range 0 %1").arg(behy[id].size());
        for (const QString& text : behy[id])
            ocekavane << QStringLiteral("msg ") + text << QStringLiteral("step");
    }
    ASSERT_GE(prubeh.size(), ocekavane.size());
    EXPECT_EQ(prubeh.mid(prubeh.size() - ocekavane.size()), ocekavane)
        << prubeh.join(u'\n').toStdString();
}
