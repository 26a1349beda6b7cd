// The employee lock through an import of the exchange file: the new employees it saves and
// closes inside its transaction leave no hold and no row naming them, and an employee of the
// firm that another run holds is refused to it, that run's hold left as it was.

#include "../payroll/PayrollTestSupport.h"
#include "TriPracovniciFixture.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "exchange/CBoExportPracovnika.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>

class VymenaZamkuTest : public TriPracovniciTest
{
protected:
    // The employee's exported records.
    QStringList vety(qint32 pracovnik)
    {
        CBoMzdyStroj& s = stroj();
        EXPECT_EQ(s.OpenPracovnik(pracovnik, true), 0);
        QStringList radky;
        CBoExportPracovnikaSady sady;
        doc().ExportPracovnikVety(radky, sady);
        s.ClosePracovnik();
        return radky;
    }
    // Records taken over under another personal number (field 2); the personal record also
    // gets another birth number and surname.
    static QStringList jako(const QStringList& radky, const QString& cislo,
                            const QString& rodneCislo, const QString& prijmeni)
    {
        QStringList nove;
        for (const QString& radek : radky) {
            QStringList pole = radek.split(u'|');
            pole[2] = cislo;
            if (pole.value(0) == QStringLiteral("@1")) {
                pole[3] = rodneCislo;
                pole[4] = prijmeni;
                pole[9] = prijmeni;
            }
            nove.append(pole.join(u'|'));
        }
        return nove;
    }
    QString zapsat(const QStringList& radky)
    {
        const QString cesta = m_folder.file("zamky.txt");
        ZapsatRadky1250(cesta, radky);
        return cesta;
    }
    QString hodnota(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz).toString();
    }
};

TEST_F(VymenaZamkuTest, TheImportLeavesNoHoldOfItsNewEmployeesAndIsRefusedOneHeldElsewhere)
{
    const qint32 bily = m_pracovnici[1];
    QStringList soubor;
    const QStringList adam = vety(m_pracovnici[0]);
    soubor << jako(adam, QStringLiteral("201"), QStringLiteral("8504040006"),
                   QStringLiteral("Dvořák"))
           << jako(adam, QStringLiteral("202"), QStringLiteral("8605050003"),
                   QStringLiteral("Horák"));
    // Bedřich's own records with another first name.
    for (QString radek : vety(bily)) {
        if (radek.startsWith(QStringLiteral("@1|"))) {
            QStringList pole = radek.split(u'|');
            pole[10] = QStringLiteral("Změněný");
            radek = pole.join(u'|');
        }
        soubor << radek;
    }
    const QString cesta = zapsat(soubor);

    // Another run of another user holds Bedřich.
    TestSettings jineNastaveni;
    CDaoZulpasDataVlastnik jinaCelek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& jina = *DataCast<CDaoZulpasDataPrihlaseni>(jinaCelek.get());
    ASSERT_NO_FATAL_FAILURE(
        OpenDesktopDataSet(jina, jineNastaveni, doc().GetRegData()->GetDatabaseName()));
    auto vZamku = [&](const std::function<qint32()>& akce) {
        CDaoTransScopeGuard scope(jina.GetTransScope());
        const qint32 r = akce();
        scope.Commit();
        return r;
    };
    const QString guid = QStringLiteral("{0000000B-0000-0000-0000-00000000000B}");
    ASSERT_EQ(vZamku([&] { return jina.AcquireSemafor(m_firma, 999, 1000, bily, 1, guid); }), 1);

    ASSERT_TRUE(importovatBezPrepoctu(cesta));
    const QString nove = hodnota(QStringLiteral("SELECT group_concat(ppracovnik_id) FROM (SELECT "
                                                "ppracovnik_id FROM PRAC WHERE osobni_cislo IN "
                                                "('201', '202') ORDER BY 1)"));
    ASSERT_EQ(nove.split(u',').size(), 2) << nove.toStdString();
    EXPECT_EQ(hodnota(QStringLiteral("SELECT jmeno FROM PRAC WHERE ppracovnik_id = %1").arg(bily)),
              QStringLiteral("Bedřich"));
    QFile log(m_folder.file("zamky.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll())
                    .contains(QStringLiteral("S tímto pracovníkem již pracuje jiný uživatel!")));

    // No row names the new employees or holds anything but the other run's Bedřich and the
    // logins.
    EXPECT_EQ(
        hodnota(
            QStringLiteral("SELECT count(*) FROM STAV_SEMAFOR WHERE pracov_id IN (%1)").arg(nove)),
        QStringLiteral("0"));
    EXPECT_EQ(hodnota(QStringLiteral("SELECT group_concat(uzivatel_id || ':' || pracov_id || ':' "
                                     "|| semaf_flag) FROM STAV_SEMAFOR WHERE semaf_type = 1000 "
                                     "AND semaf_flag <> 0")),
              QStringLiteral("999:%1:1").arg(bily));
    EXPECT_EQ(hodnota(QStringLiteral("SELECT count(*) FROM STAV_SEMAFOR WHERE semaf_type = 1000 "
                                     "AND uzivatel_id <> 999 AND (semaf_flag <> 0 OR pracov_id <> "
                                     "0 OR semaf_guid IS NOT NULL)")),
              QStringLiteral("0"));
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforPracovnik));
}
