// The employee export reads its employees' rows ahead in blocks: the file must be the same
// whatever the blocks, also for an employee at the end of one block and the start of the next,
// as when each employee is read on his own.

#include "TriPracovniciFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoPrijmyMesS.h"
#include "exchange/CBoExportPracovnika.h"
#include "platform/CodePage.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

class VymenaExportBlokuTest : public TriPracovniciTest
{
protected:
    // Each with the general health insurer and income rows of his own, so that every block
    // holds rows of several tables for each of its employees.
    void doplnitPomer(CBoMzdyStroj& stroj) override
    {
        if (m_pojistovna == 0)
            m_pojistovna = ZalozitVzp(*CBoCasovyStav::GetData(), CBoCasovyStav::GetFirmaId());
        ASSERT_TRUE(stroj.SetZdravPoj(m_pojistovna, stroj.m_pracovnik.rodne_cislo, false, false));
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

    qint32 m_pojistovna = 0;
    int m_poradi = 0;
};

} // namespace

TEST_F(VymenaExportBlokuTest, BlocksOfEmployeesGiveTheFileOfEmployeesReadOneByOne)
{
    // Each employee opened and written on his own, in the order of the export (by id).
    QList<qint32> poradi = m_pracovnici;
    std::sort(poradi.begin(), poradi.end());
    QByteArray ocekavane;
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
    ASSERT_EQ(ocekavane.count("\r\n@1||"), 2); // three employees, the first at the start

    // One block of all; blocks of two (the second employee ends the first block, the third
    // starts the next); a block for each.
    for (const int blok : {500, 2, 1}) {
        SCOPED_TRACE(blok);
        EXPECT_EQ(exportovat(blok), ocekavane);
    }
}
