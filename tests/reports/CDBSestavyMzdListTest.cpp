// The annual payroll record sheet's store: month lines and tax allowances written by the
// report user's run and read back employee by employee.

#include "reports/stores/CDBSestavyMzdList.h"

#include "SestavyFirmyFixture.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/recordsets/CAoMlPomerRadek.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

#include <array>

namespace {

// Firm 1; the report users 7 and 8.
class MzdListStoreTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function, so the macro is what
        // stops this one from building a store on a half-prepared fixture.
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        uzivatel(7);
    }

    // Switches the report user in the middle of a test by logging in and rebuilding both objects;
    // rows already written stay in the database, so one test can compare the lines of two users.
    void uzivatel(qint32 id)
    {
        prihlasitUzivatele(id);
        // The old list was built on the old m_sestavy, so it goes first; replacing m_sestavy
        // before it would leave the list on a destroyed object.
        m_list.reset();
        m_sestavy = std::make_unique<CDBSestavy>();
        m_sestavy->InitBasic(DataCelek(m_data), *m_stav);
        m_list = std::make_unique<CDBSestavyMzdList>(*m_sestavy);
    }

    // Index 0 is the column mes1. The other eleven months hold a single space, not an empty text,
    // and are expected back as that space.
    static std::array<QString, 12> mesice(const QString& text)
    {
        std::array<QString, 12> m;
        m.fill(QStringLiteral(" "));
        m[0] = text;
        return m;
    }

    // The condition goes into the SQL as it stands and nothing else narrows the count, so it spans
    // the lines of all users unless the condition names one.
    int radky(const char* podminka)
    {
        return value(QStringLiteral("SELECT count(*) FROM ZSEST_MLMESICE WHERE %1")
                         .arg(QLatin1String(podminka)))
            .toInt();
    }

    // Declared before m_list because members are destroyed in reverse order: the list has to go
    // before the object it was built on.
    std::unique_ptr<CDBSestavy> m_sestavy;
    std::unique_ptr<CDBSestavyMzdList> m_list;
};

} // namespace

TEST_F(MzdListStoreTest, ASecondRunKeepsOnlyItsOwnLinesOfTheUser)
{
    // User 8's line stays whatever user 7 runs.
    uzivatel(8);
    m_list->OpenMzdList(true);
    m_list->AddMlMesiceRadek(1, 0, 1000, QString(), mesice(QStringLiteral("100")),
                             QStringLiteral("100"));
    m_list->CloseMzdList();

    uzivatel(7);
    m_list->OpenMzdList(true);
    m_list->AddMlMesiceRadek(1, 0, 1000, QString(), mesice(QStringLiteral("200")),
                             QStringLiteral("200"));
    m_list->AddMlMesiceRadek(2, 0, 1000, QString(), mesice(QStringLiteral("300")),
                             QStringLiteral("300"));
    m_list->CloseMzdList();
    // Opening with true removes what this user's previous run wrote, here the lines of employees 1
    // and 2, before the line of employee 3 is added.
    m_list->OpenMzdList(true);
    m_list->AddMlMesiceRadek(3, 1, 1002, QString(), mesice(QStringLiteral("400")),
                             QStringLiteral("400"));
    m_list->CloseMzdList();
    EXPECT_EQ(radky("uzivatel_id=7"), 1);
    // The count of 1 above would also hold if an old line had survived in place of the new one;
    // the employee's number tells them apart.
    EXPECT_EQ(radky("uzivatel_id=7 AND pracovnik_id=3"), 1);
    EXPECT_EQ(radky("uzivatel_id=8 AND mes1='100'"), 1);
    // The printed sheet's open deletes nothing.
    m_list->OpenMzdList(false);
    // The two lines are employee 3's of user 7 and the one of user 8.
    EXPECT_EQ(radky("1=1"), 2);
}

TEST_F(MzdListStoreTest, LinesAreReadBackWithTheirCorrectionAndCutTexts)
{
    m_list->OpenMzdList(true);
    // 25 characters in a column of 20: the first 16 and "...".
    const QString dlouhy = QStringLiteral("1234567890123456789012345");
    std::array<QString, 12> m = mesice(dlouhy);
    m[2] = QStringLiteral("1 234,50");
    // The group 65536 is one more than 16 bits can hold, so it comes back whole only if the full
    // 32-bit value is stored and read.
    m_list->AddMlMesiceRadek(5, 65536, 30012, QStringLiteral("2009/03"), m,
                             QStringLiteral("1 234,50"));
    // The null correction and total are stored as NULL, which the count below checks in the table,
    // and are read back as empty texts.
    m_list->AddMlMesiceRadek(5, 0, 30037, QString(), mesice(QStringLiteral("VZP")), QString());
    m_list->CloseMzdList();
    EXPECT_EQ(radky("kod=30037 AND oprava IS NULL AND celkem IS NULL"), 1);

    m_list->OpenMlMesice(5, false);
    // Keyed by the code, so the checks below don't depend on the order in which the lines are
    // read.
    std::map<qint32, std::tuple<qint32, QString, std::array<QString, 12>, QString>> precteno;
    qint32 skupina = 0;
    qint32 kod = 0;
    QString oprava;
    std::array<QString, 12> texty;
    QString celkem;
    while (m_list->NextMlMesiceRadek(skupina, kod, oprava, texty, celkem))
        precteno[kod] = {skupina, oprava, texty, celkem};
    m_list->CloseMlMesice();
    // Has to be fatal: at() throws when a code is missing.
    ASSERT_EQ(precteno.size(), 2u);
    const auto& [skupinaDane, opravaDane, textyDane, celkemDane] = precteno.at(30012);
    EXPECT_EQ(skupinaDane, 65536);
    EXPECT_EQ(opravaDane, u"2009/03");
    // The cut text is 16 + 3 = 19 characters, one less than the column holds.
    EXPECT_EQ(textyDane[0], u"1234567890123456...");
    EXPECT_EQ(textyDane[1], u" ");
    EXPECT_EQ(textyDane[2], u"1 234,50");
    EXPECT_EQ(celkemDane, u"1 234,50");
    EXPECT_TRUE(std::get<1>(precteno.at(30037)).isEmpty());
    EXPECT_TRUE(std::get<3>(precteno.at(30037)).isEmpty());

    // Counting pages reads the keys alone and leaves the texts as they were.
    m_list->OpenMlMesice(5, true);
    // The variables still hold values of the earlier read, so they get a marker that no stored
    // line contains; any write to them would show.
    texty.fill(QStringLiteral("x"));
    celkem = QStringLiteral("x");
    ASSERT_TRUE(m_list->NextMlMesiceRadek(skupina, kod, oprava, texty, celkem));
    EXPECT_TRUE(kod == 30012 || kod == 30037) << kod;
    EXPECT_EQ(texty[0], u"x");
    EXPECT_EQ(celkem, u"x");
    m_list->CloseMlMesice();
    // Another employee has no lines.
    m_list->OpenMlMesice(6, false);
    // With no lines the very first call returns false, the same answer that ends the loop above
    // after the last line.
    EXPECT_FALSE(m_list->NextMlMesiceRadek(skupina, kod, oprava, texty, celkem));
    m_list->CloseMlMesice();
}

TEST_F(MzdListStoreTest, AllowancesAreCountedAndReadByTheirGroup)
{
    m_list->OpenMzdList(true);
    // The rows go in with the sort numbers 2, 1, 3, so reading them as 1, 2, 3 can't come from the
    // order of insertion.
    m_list->AddMlNezdanRadek(5, QStringLiteral("2\nNovák Jan\n"), QStringLiteral("050101/1234"), 1,
                             QStringLiteral("Dítě"), QStringLiteral("31.12.2009"),
                             QStringLiteral("10680"));
    m_list->AddMlNezdanRadek(5, QStringLiteral("1\nNováková Eva\n"), QString(), 0,
                             QStringLiteral("Penzijní připojištění"), QString(),
                             QStringLiteral("12000"));
    m_list->AddMlNezdanRadek(5, QStringLiteral("3\nNovák Petr\n"), QStringLiteral("080101/1234"), 1,
                             QStringLiteral("Dítě"), QString(), QStringLiteral("10680"));
    m_list->AddMlNezdanRadek(6, QStringLiteral("1\nKrál Jiří\n"), QString(), 0,
                             QStringLiteral("Úroky"), QString(), QStringLiteral("500"));
    m_list->CloseMzdList();
    // The flag picks the group to count: false takes the rows written with 0, true those with 1.
    // Employee 5 has one of the former and two of the latter; employee 6 has a single row of group
    // 0, hence the 0 for true.
    EXPECT_EQ(m_list->CountMlNezdan(5, false), 1);
    EXPECT_EQ(m_list->CountMlNezdan(5, true), 2);
    EXPECT_EQ(m_list->CountMlNezdan(6, true), 0);

    // In the order of the sort number that leads the name.
    m_list->OpenMlNezdan(5);
    QString jmeno, rodneCislo, duvod, snizDo, castka;
    // Neither group is -1, so a read that left the group unset would fail the check for 0.
    int skupina = -1;
    ASSERT_TRUE(m_list->NextMlNezdanRadek(jmeno, rodneCislo, skupina, duvod, snizDo, castka));
    EXPECT_EQ(jmeno, u"1\nNováková Eva\n");
    EXPECT_EQ(skupina, 0);
    EXPECT_EQ(duvod, u"Penzijní připojištění");
    EXPECT_TRUE(rodneCislo.isEmpty());
    EXPECT_EQ(castka, u"12000");
    ASSERT_TRUE(m_list->NextMlNezdanRadek(jmeno, rodneCislo, skupina, duvod, snizDo, castka));
    EXPECT_EQ(jmeno, u"2\nNovák Jan\n");
    EXPECT_EQ(skupina, 1);
    EXPECT_EQ(duvod, u"Dítě");
    EXPECT_EQ(rodneCislo, u"050101/1234");
    EXPECT_EQ(snizDo, u"31.12.2009");
    ASSERT_TRUE(m_list->NextMlNezdanRadek(jmeno, rodneCislo, skupina, duvod, snizDo, castka));
    EXPECT_EQ(jmeno, u"3\nNovák Petr\n");
    // The row of employee 6 was written in the same run and must not follow the three of employee
    // 5.
    EXPECT_FALSE(m_list->NextMlNezdanRadek(jmeno, rodneCislo, skupina, duvod, snizDo, castka));
    m_list->CloseMlNezdan();
}

TEST_F(MzdListStoreTest, RelationsAreReadInTheirOrderAndByNumberAloneWhileCounting)
{
    m_list->OpenMzdList(true);
    // Relation 7 is added before relation 1, so the order expected below is that of pomer_id.
    CAoMlPomerRadek druhy;
    druhy.pracovnik_id = 5;
    druhy.pomer_id = 7;
    druhy.popis = QStringLiteral("Dohoda o provedení práce u výroby"); // 33 characters
    druhy.zacatek = COleDateTime(2009, 3, 1, 0, 0, 0);
    druhy.dov_narok = 40; // 20 days in half days
    druhy.dov_cerpano = 9;
    druhy.kzam = QStringLiteral("123456789"); // one character too many
    // Its start date is never set; it has to come back with the null status and not as some date.
    CAoMlPomerRadek prvni;
    prvni.pracovnik_id = 5;
    prvni.pomer_id = 1;
    prvni.popis = QStringLiteral("Hlavní");
    m_list->AddMlPomeryRadek(druhy);
    m_list->AddMlPomeryRadek(prvni);
    m_list->CloseMzdList();

    m_list->OpenMlPomery(5, false);
    CAoMlPomerRadek r;
    ASSERT_TRUE(m_list->NextMlPomeryRadek(r));
    EXPECT_EQ(r.pomer_id, 1);
    EXPECT_EQ(r.popis, u"Hlavní");
    EXPECT_EQ(r.zacatek.GetStatus(), COleDateTime::null);
    ASSERT_TRUE(m_list->NextMlPomeryRadek(r));
    EXPECT_EQ(r.pomer_id, 7);
    // 31 characters: the first 27 and "...".
    EXPECT_EQ(r.popis, u"Dohoda o provedení práce u ...");
    EXPECT_EQ(r.zacatek, COleDateTime(2009, 3, 1, 0, 0, 0));
    EXPECT_EQ(r.dov_narok, 40);
    EXPECT_EQ(r.dov_cerpano, 9);
    // The same cut as for the description: four characters less than the column holds, then the
    // dots. A column of 8 gives 4 + 3 = 7 characters, one of 31 gives 27 + 3 = 30.
    EXPECT_EQ(r.kzam, u"1234...");
    EXPECT_FALSE(m_list->NextMlPomeryRadek(r));
    m_list->CloseMlPomery();

    m_list->OpenMlPomery(5, true);
    CAoMlPomerRadek klic;
    // A marker: with the counting flag, both reads must move pomer_id on to 7 and leave the
    // description alone.
    klic.popis = QStringLiteral("nezměněno");
    ASSERT_TRUE(m_list->NextMlPomeryRadek(klic));
    ASSERT_TRUE(m_list->NextMlPomeryRadek(klic));
    EXPECT_EQ(klic.pomer_id, 7);
    EXPECT_EQ(klic.popis, u"nezměněno");
    m_list->CloseMlPomery();
}
