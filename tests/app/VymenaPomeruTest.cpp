// A relation of the exchange file whose key names none of the employee's relations while he
// has one of the same time: the duplicate-relation choice decides whether it is skipped,
// joined into his relation or taken as a new one; read back from the database.

#include "TriPracovniciFixture.h"
#include "common/CAoPracPomerS.h"
#include "exchange/CBoExportPracovnika.h"
#include "forms/CBoKDuplppWiz.h"
#include "platform/CodePage.h"
#include "support/ModalAnswers.h"

#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

class VymenaPomeruTest : public TriPracovniciTest
{
protected:
    QString pomery()
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName())
            .value(QStringLiteral("SELECT count(*) || ':' || group_concat(pompopis, '|') FROM "
                                  "(SELECT pompopis FROM PPOMER WHERE pracovnik_id = %1 ORDER "
                                  "BY cislo_pp)")
                       .arg(m_pracovnici[0]))
            .toString();
    }
    bool importovat(const QString& cesta) { return importovatBezPrepoctu(cesta); }
    // Adam's exported record 17 with the key `klic` in field 3, written as a file.
    QString soubor(const QString& klic)
    {
        CBoMzdyStroj& s = stroj();
        EXPECT_EQ(s.OpenPracovnik(m_pracovnici[0], true), 0);
        const QStringList pomer = exportovaneVety(17);
        s.ClosePracovnik();
        EXPECT_EQ(pomer.size(), 1);
        QStringList pole = pomer.value(0).split(u'|');
        EXPECT_EQ(pole.value(2), QStringLiteral("101"));
        pole[3] = klic;
        const QString radek = pole.join(u'|');
        const QString cesta = m_folder.file("pomer.txt");
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(platform::encode(QString(radek + QStringLiteral("\r\n")),
                                 platform::CodePage::Windows1250));
        return cesta;
    }
};

TEST_F(VymenaPomeruTest, TheClerksChoiceSkipsJoinsOrAddsARelationOfTheSameTime)
{
    const QString puvodni = pomery();
    ASSERT_TRUE(puvodni.startsWith(QStringLiteral("1:")));
    QList<QList<quint16>> nabidnute;
    CZulpas40Doc::VolbaPomeru odpoved;
    doc().SetDuplicitaPomeruDialog([&](const CAoPracPomerS& novy, const QList<quint16>& k) {
        nabidnute.append(k);
        EXPECT_EQ(novy.praczac, COleDateTime(m_rok, 1, 1, 0, 0, 0));
        return std::optional<CZulpas40Doc::VolbaPomeru>(odpoved);
    });

    // Skipped: the relation stays as it was, the log says so.
    odpoved = {CBoKDuplppWiz::kPreskocit, 0, 0};
    const QString preskocit = soubor(QStringLiteral("Druhý poměr"));
    ASSERT_TRUE(importovat(preskocit));
    EXPECT_EQ(pomery(), puvodni);
    QFile log(m_folder.file("pomer.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("nebyl převzat")));
    log.close();

    // Joined with the new values: his one relation takes the file's description.
    odpoved = {CBoKDuplppWiz::kSpojit, 1, CBoKDuplppWiz::kOpravitNovymi};
    ASSERT_TRUE(importovat(soubor(QStringLiteral("Druhý poměr"))));
    EXPECT_EQ(pomery(), QStringLiteral("1:Druhý poměr"));

    // Taken as new: a second relation.
    odpoved = {CBoKDuplppWiz::kVlozit, 0, 0};
    ASSERT_TRUE(importovat(soubor(QStringLiteral("Třetí poměr"))));
    EXPECT_EQ(pomery(), QStringLiteral("2:Druhý poměr|Třetí poměr"));
    EXPECT_EQ(nabidnute, (QList<QList<quint16>>{{1}, {1}, {1}}));
}
