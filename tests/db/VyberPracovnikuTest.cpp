// The employee selection of the main window and the stepping through a month's employees.

#include "ZamestnanciTestSupport.h"
#include "common/CAoDatabaseCache.h"
#include "common/CBoDatabaseCache.h"
#include "common/Datum.h"
#include "common/DruhPomeru.h"
#include "common/RodneCislo.h"
#include "db/recordsets/VyberPracovnikuRecordsets.h"

namespace {

// Departments 5 (user 11, personal referent 21), 8 (user 12, no personal referent) of firm 1;
// in March 2009 Novotná (100) has two relations in department 5, Král (200) a relation that
// ended in February in department 8 in the second settlement group, and Malý (300) is moved
// from department 5 to 8.
class VyberPracovnikuTest : public DataSetTest
{
protected:
    // The base part comes first because it creates and opens the data set and hands over m_stav;
    // the fixture statements then run through that connection in the order of the array.
    void SetUp() override
    {
        DataSetTest::SetUp();
        for (const char* statement : kFixture)
            sql(QString::fromUtf8(statement));
    }

    // In the DAN rows month 903 is March 2009. The 6100 rows carry the two departments of an
    // employee in sazba and hodnota: 5 and 5 for Novotná, 8 and 8 for Král, 5 and 8 for the moved
    // Malý. Král's row is the one with 16384 in informace, and the stepping test tells his
    // settlement group from the others' by it.
    static constexpr const char* kFixture[] = {
        "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
        "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
        " VALUES (1, 11, 'novak', 1), (1, 12, 'svoboda', 2)",
        "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
        " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 11, 21, 0, 0, 0),"
        " (1, 8, 'Sklad', 12, 0, 0, 0, 0)",
        "INSERT INTO [PRAC] ([firma_id], [ppracovnik_id], [prijmeni], [jmeno], [titul_pred],"
        " [titul_za], [osobni_cislo], [rodne_cislo], [nema_rodcis]) VALUES"
        " (1, 100, 'Novotná', 'Eva', NULL, 'Ph.D.', '0100', '8551011234', 0),"
        " (1, 200, 'Král', 'Jiří', NULL, NULL, '0200', '7001011234', 0),"
        " (1, 300, 'Malý', 'Petr', 'Ing.', NULL, '0300', 'X123', 1)",
        "INSERT INTO [PPOMER] ([firma_id], [pracovnik_id], [cislo_pp], [pompopis], [funkce],"
        " [praczac], [prackon], [druh], [druh07]) VALUES"
        " (1, 100, 1, 'Hlavní', 'účetní', '2005-01-01', NULL, 0, 1),"
        " (1, 100, 2, 'Dohoda', NULL, '2009-03-10', NULL, 3, 7),"
        " (1, 200, 1, 'Hlavní', NULL, '2000-01-01', '2009-02-28', 0, 1),"
        " (1, 300, 1, 'Hlavní', NULL, '2001-01-01', NULL, 0, 1)",
        "INSERT INTO [DAN] ([firma_id], [pracovnik_id], [mesic], [odkud], [kod], [cislo],"
        " [sazba], [hodnota], [informace]) VALUES"
        " (1, 100, 903, 0, 6100, 1, 5, 5, 0), (1, 100, 903, 0, 6101, 1, 0, 0, 0),"
        " (1, 200, 903, 0, 6100, 1, 8, 8, 16384), (1, 200, 903, 0, 6101, 1, 0, 0, 0),"
        " (1, 300, 903, 0, 6100, 1, 5, 8, 0), (1, 300, 903, 0, 6101, 1, 0, 0, 0)",
    };

    // The selection's rows as "employee key/relation" texts in list order.
    QStringList vyber(bool vcetneUkoncenych = false, int rezim = 0, quint32 volby = 0,
                      const CDaoSqlText& podminka = {})
    {
        // The sort text is left empty, so these tests see the load's default order, in which Král
        // comes before Malý and Malý before Novotná.
        const qint32 pocet = m_data.LoadVyberPracovniky(m_cache, kFirma, podminka, {},
                                                        vcetneUkoncenych, rezim, volby);
        EXPECT_EQ(pocet, m_cache.GetCount());
        QStringList klice;
        // A negative employee key marks a further row of the employee just above: Novotná's two
        // relations come out as 100/1 and -100/2.
        for (const CAoIdPracPomerSort& klic : m_cache.GetPoradi())
            klice.append(QStringLiteral("%1/%2").arg(klic.GetPracId()).arg(klic.GetPomer()));
        return klice;
    }

    // One cache serves several loads within a test, so a load has to replace the earlier rows; the
    // cases with shorter or empty expected lists rely on that.
    CBoDatabaseCache m_cache;
};

TEST_F(VyberPracovnikuTest, ListsTheMonthsRelationsInForceWithTheirTexts)
{
    // Král is missing because his relation ended on 28 February, before the month in use.
    EXPECT_EQ(vyber(), (QStringList{"300/1", "100/1", "-100/2"}));
    const CAoDatabaseCache* prvni = m_cache.GetRow(1);
    ASSERT_TRUE(prvni);
    // The cells are in column order: personal number, name with titles, birth number with its
    // slash, relation, start, end, function, department, the department's user and kind. An open
    // end gives an empty text, and one-digit days and months are padded with a space.
    EXPECT_EQ(prvni->m_cells,
              (QStringList{"0100", "Novotná Eva Ph.D.", "855101/1234", "Hlavní", " 1. 1.2005", "",
                           "účetní", "Výroba", "novak", FormatDruhCinnostiText(1)}));
    EXPECT_EQ(prvni->m_strOsobniCislo, QStringLiteral("0100"));
    const CAoDatabaseCache* druhy = m_cache.GetRow(2);
    ASSERT_TRUE(druhy);
    // Department and user are shown on the employee's first row and left empty on the further
    // ones.
    EXPECT_EQ(druhy->GetCell(7), QString());
    EXPECT_EQ(druhy->GetCell(8), QString());
    // The text comes from druh07, which is 7 here; the same row has 3 in druh, the value used for
    // the period of 2008 in the next test.
    EXPECT_EQ(druhy->GetCell(9), FormatDruhCinnostiText(7));
    EXPECT_EQ(druhy->m_lStavPomeru, 1); // begins in March
    // After a load the current key is that of the first row, here Malý's.
    ASSERT_TRUE(m_cache.GetCurrentKey());
    EXPECT_EQ(m_cache.GetCurrentKey()->GetPracId(), 300);
    // The birth number of an employee without one is shown as stored.
    EXPECT_EQ(m_cache.GetRow(0)->GetCell(2), QStringLiteral("X123"));
}

TEST_F(VyberPracovnikuTest, KindTextFollowsTheCodeTableOfThePeriodInUse)
{
    // In December 2008 the agreement begun in March 2009 is listed only with the ended ones.
    m_stav.vUziti = CAoObdobi(12, 2008);
    vyber(true);
    // The agreement is Novotná's second row, so it is looked up under -100. The assertion below
    // stops the test before a missing row would be dereferenced.
    const CAoDatabaseCache* dohoda = m_cache.GetRow(m_cache.IndexOf(CAoIdPracPomer(-100, 2, 1)));
    ASSERT_TRUE(dohoda);
    EXPECT_EQ(dohoda->GetCell(9), FormatDruhText(3));
    // -2 stands for a relation that has not begun by the period in use, against 1 for the same
    // relation in March 2009, the month it begins.
    EXPECT_EQ(dohoda->m_lStavPomeru, -2);
}

TEST_F(VyberPracovnikuTest, EndedRelationsByTheIncludeFlagAndTheOption)
{
    struct Pripad
    {
        bool vcetne;
        quint32 volby;
        QStringList klice;
    };
    // Král's is the one ended relation. The flag alone adds it to the relations in force, option
    // 0x40 alone leaves nothing but it, and the two together give an empty list, not a union.
    const Pripad pripady[] = {
        {true, 0, {"200/1", "300/1", "100/1", "-100/2"}},
        {false, 0x40, {"200/1"}},
        {true, 0x40, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.klice.join(u' ').toStdString());
        EXPECT_EQ(vyber(p.vcetne, 0, p.volby), p.klice);
    }
}

TEST_F(VyberPracovnikuTest, RightsRestrictTheSelectionToTheUsersDepartments)
{
    struct Pripad
    {
        qint32 uzivatel;
        quint32 prava;
        int rezim;
        QStringList klice;
    };
    // Malý has departments 5 and 8. User 12 gets him in mode 0 through department 8, while user 11
    // loses him in mode 1 because department 8 is not his. Mode 2 drops Novotná even for user 11,
    // since both her departments are 5.
    const Pripad pripady[] = {
        // Either department of the employee belongs to the user.
        {11, 0x02, 0, {"300/1", "100/1", "-100/2"}},
        // Both do.
        {11, 0x02, 1, {"100/1", "-100/2"}},
        {12, 0x02, 0, {"300/1"}},
        // Only employees moved between departments.
        {12, 0x02, 2, {"300/1"}},
        {11, 0x02, 2, {"300/1"}},
        // The personal referent with the reversing bit.
        {21, 0x41, 0, {"300/1", "100/1", "-100/2"}},
        // Department right with the reversing bit: no restriction.
        {99, 0x42, 0, {"300/1", "100/1", "-100/2"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QStringLiteral("user %1 rights %2 mode %3")
                         .arg(p.uzivatel)
                         .arg(p.prava)
                         .arg(p.rezim)
                         .toStdString());
        // The data object was given the address of m_stav in the base SetUp, so values set here
        // apply from the next load without being passed again.
        m_stav.uzivatel = p.uzivatel;
        m_stav.prava = p.prava;
        EXPECT_EQ(vyber(false, p.rezim), p.klice);
    }
}

TEST_F(VyberPracovnikuTest, FirmOptionLimitsToDepartmentsWithoutSuchUser)
{
    m_stav.konfig = 0x08;
    m_stav.prava = 0x01; // personal referent, without the reversing bit
    // Department 8 has no personal referent, which leaves Král, and his ended relation needs the
    // include flag to be listed. Malý stays out because his other department, 5, has referent 21.
    EXPECT_EQ(vyber(true), (QStringList{"200/1"}));
}

TEST_F(VyberPracovnikuTest, PreselectionConditionFollowsTheMonthCondition)
{
    CDaoSqlText podminka(QStringLiteral("[pompopis]="));
    podminka.appendValue(QStringLiteral("Dohoda"));
    // The key is 100/2 and not -100/2: the condition has removed relation 1, so the agreement is
    // now Novotná's first row. The sign depends on the rows that remain, not on the relation
    // number.
    EXPECT_EQ(vyber(false, 0, 0, podminka), (QStringList{"100/2"}));
}

// The list reads only the columns it shows; its rows must be the whole view's rows, in the
// view's order, with their values: compared here with the rows of the view read with all its
// columns, for users restricted to some departments, the firm's option, a pre-selection and
// the sort orders of the list. A second Novotná Eva (another birth number) with three
// relations in department 8, one ended, gives rows whose sort keys tie.
TEST_F(VyberPracovnikuTest, TheListHoldsTheWholeViewsRowsInTheirOrderWithTheirValues)
{
    // The relations are inserted as 3, 1, 2, so the order of storage differs from the order of
    // their numbers. The DAN row moves this employee from department 8 to 5, the opposite way to
    // Malý.
    for (const char* statement : {
             "INSERT INTO [PRAC] ([firma_id], [ppracovnik_id], [prijmeni], [jmeno],"
             " [titul_pred], [osobni_cislo], [rodne_cislo], [nema_rodcis]) VALUES"
             " (1, 400, 'Novotná', 'Eva', 'Mgr.', '0040', '9055011234', 0)",
             "INSERT INTO [PPOMER] ([firma_id], [pracovnik_id], [cislo_pp], [pompopis], [funkce],"
             " [praczac], [prackon], [druh], [druh07]) VALUES"
             " (1, 400, 3, 'Třetí', 'skladník', '2008-05-01', NULL, 0, 1),"
             " (1, 400, 1, 'Hlavní', NULL, '2003-01-01', '2009-01-31', 0, 1),"
             " (1, 400, 2, 'Vedlejší', 'vrátný', '2009-03-01', '2009-03-31', 3, 7)",
             "INSERT INTO [DAN] ([firma_id], [pracovnik_id], [mesic], [odkud], [kod], [cislo],"
             " [sazba], [hodnota], [informace]) VALUES"
             " (1, 400, 903, 0, 6100, 1, 8, 5, 0), (1, 400, 903, 0, 6101, 1, 0, 0, 0)",
         })
        sql(QString::fromUtf8(statement));
    // The rows of the view as the list would show them, every relation kept.
    const auto celyPohled = [this](const CDaoSqlText& podminka, const QString& razeni, int rezim) {
        CDaoVyberPracovniky rs(&m_data.GetDatabase());
        m_data.OpenVyberPracovniky(rs, podminka, razeni, rezim);
        QStringList radky;
        qint32 minuly = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The comparison is with the row just before, not with all earlier rows. Sorted by
            // [prackon], Král's 28 February falls between employee 400's 31 January and 31 March,
            // so the later row of 400 counts as a first row again and gets a positive key.
            const bool prvni = radky.isEmpty() || rs.m_ppracovnik_id != minuly;
            minuly = rs.m_ppracovnik_id;
            // The fields follow the order of m_cells with the two parts of the key in front, so
            // that both lists can be compared as plain texts.
            radky.append(QStringList{
                QString::number(prvni ? rs.m_ppracovnik_id : -rs.m_ppracovnik_id),
                QString::number(rs.m_cislo_pp), rs.m_osobni_cislo, rs.GetCeleJmeno(),
                GetRodneCisloText(rs.m_rodne_cislo, rs.m_nema_rodcis != 0), rs.m_pompopis,
                FormatDatum(rs.m_praczac), FormatDatum(rs.m_prackon), rs.m_funkce,
                prvni ? rs.m_utvnazev : QString(), prvni ? rs.m_uzivjmeno : QString(),
                FormatDruhCinnostiText(quint8(rs.m_druh07 % 50))}
                             .join(u'|'));
        }
        return radky;
    };
    const auto seznam = [this](const CDaoSqlText& podminka, const QString& razeni, int rezim) {
        // The include flag is set and no option is given, which matches the view's rows with all
        // relations kept.
        m_data.LoadVyberPracovniky(m_cache, kFirma, podminka, razeni, true, rezim, 0);
        QStringList radky;
        for (const CAoIdPracPomerSort& klic : m_cache.GetPoradi()) {
            // The row is fetched through its key instead of its position, so a key that led to
            // another row would show up as wrong cells beside it.
            const CAoDatabaseCache* radek = m_cache.GetRow(m_cache.IndexOf(klic));
            radky.append(
                (QStringList{QString::number(klic.GetPracId()), QString::number(klic.GetPomer())} +
                 radek->m_cells)
                    .join(u'|'));
        }
        return radky;
    };
    CDaoSqlText dohody(QStringLiteral("[druh07]="));
    dohody.appendValue(7);
    struct Pripad
    {
        qint32 uzivatel;
        quint32 prava;
        qint32 konfig;
        int rezim;
        CDaoSqlText podminka;
        QString razeni;
        // The expected count keeps a case from passing with two equally empty lists.
        qsizetype radku;
    };
    // The 7 rows are two of Novotná, one of Král, one of Malý and three of the second Novotná.
    // User 11 in mode 0 loses just Král's, giving 6; user 12 in mode 2 keeps Malý's one and the
    // second Novotná's three, giving 4.
    const Pripad pripady[] = {
        {0, 0, 0, 0, {}, {}, 7},
        {0, 0, 0, 0, {}, QStringLiteral("[osobni_cislo] DESC,[prijmeni],[jmeno]"), 7},
        {0, 0, 0, 0, {}, QStringLiteral("[utvnazev],[prijmeni],[jmeno]"), 7},
        {0, 0, 0, 0, {}, QStringLiteral("[prackon],[osobni_cislo]"), 7},
        {0, 0, 0, 0, dohody, {}, 2},
        // Department 5's user: Malý moved out of it and Novotná's relations; the second
        // Novotná is moved into it.
        {11, 0x02, 0, 0, {}, {}, 6},
        {11, 0x02, 0, 1, {}, {}, 2},
        {12, 0x02, 0, 2, {}, {}, 4},
        {21, 0x41, 0, 0, {}, {}, 6},
        {0, 0x01, 0x08, 0, {}, {}, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QStringLiteral("user %1 rights %2 mode %3 sort %4")
                         .arg(p.uzivatel)
                         .arg(p.prava)
                         .arg(p.rezim)
                         .arg(p.razeni)
                         .toStdString());
        m_stav.uzivatel = p.uzivatel;
        m_stav.prava = p.prava;
        m_stav.konfig = p.konfig;
        const QStringList pohled = celyPohled(p.podminka, p.razeni, p.rezim);
        EXPECT_EQ(pohled.size(), p.radku);
        EXPECT_EQ(seznam(p.podminka, p.razeni, p.rezim), pohled);
    }
}

TEST_F(VyberPracovnikuTest, SteppingWalksTheMonthsEmployeesBySettlementGroup)
{
    const CAoObdobi brezen(3, 2009);
    struct Pripad
    {
        bool jenMoji;
        bool a;
        bool b;
        QList<qint32> pracovnici;
    };
    m_stav.uzivatel = 11;
    // Both group flags set or both clear give all three employees; one flag alone gives Král or
    // the other two. With jenMoji, user 11 loses Král, whose department 8 belongs to user 12.
    const Pripad pripady[] = {
        {false, true, true, {100, 200, 300}}, {false, false, false, {100, 200, 300}},
        {false, true, false, {200}},          {false, false, true, {100, 300}},
        {true, true, true, {100, 300}},
    };
    for (const Pripad& p : pripady) {
        // The list starts with a foreign key in it, so the comparison fails if the load appends
        // instead of replacing.
        QList<qint32> pracovnici{1};
        EXPECT_EQ(m_data.LoadPracovnikIdList(brezen, pracovnici, p.jenMoji, p.a, p.b),
                  p.pracovnici.size());
        EXPECT_EQ(pracovnici, p.pracovnici);
    }
    // Filling the list must not leave the stepping recordset open.
    EXPECT_FALSE(m_data.GetKrokujRecordset().IsOpen());
}

TEST_F(VyberPracovnikuTest, SteppingFromAStartEmployee)
{
    const CAoObdobi brezen(3, 2009);
    QList<qint32> pracovnici;
    // The start employee is included: from 200 the list holds 200 and 300.
    EXPECT_EQ(m_data.LoadPracovnikIdList(brezen, pracovnici, false, true, true, 200), 2);
    EXPECT_EQ(pracovnici, (QList<qint32>{200, 300}));
    // An unknown start employee gives an empty list, not the whole month, and clears the two keys
    // left by the call before.
    EXPECT_EQ(m_data.LoadPracovnikIdList(brezen, pracovnici, false, true, true, 999), 0);
    EXPECT_TRUE(pracovnici.isEmpty());
    // The fixture has no DAN rows for April, so there is no first employee and the result is 0.
    EXPECT_EQ(m_data.GetPrvniPracovnik(CAoObdobi(4, 2009), false, true, true), 0);
}

TEST_F(VyberPracovnikuTest, SteppingViewReadsNamesAndMovesBothWays)
{
    // The start employee sets the position but does not shorten the view: standing on the last of
    // them, it still counts 3 and can step back to 200 and 100.
    EXPECT_EQ(m_data.GetPrvniPracovnik(CAoObdobi(3, 2009), false, true, true, 300), 300);
    EXPECT_EQ(m_data.CountKrokujPracovniky(), 3);
    EXPECT_EQ(m_data.GetKrokujJmeno(), QStringLiteral("Malý Petr Ing."));
    EXPECT_EQ(m_data.GetKrokujOsobniCislo(), QStringLiteral("0300"));
    // For the moved Malý the stepping view shows department 5, the one he leaves.
    EXPECT_EQ(m_data.GetKrokujUtvar(), QStringLiteral("Výroba"));
    EXPECT_EQ(m_data.GetPredchoziPracovnik(), 200);
    EXPECT_EQ(m_data.GetPredchoziPracovnik(), 100);
    // The stepping view puts a comma before the title after the name; the selection list shows the
    // same name without it.
    EXPECT_EQ(m_data.GetKrokujJmeno(), QStringLiteral("Novotná Eva, Ph.D."));
    // Stepping back past the first employee returns 0, which serves as the end mark in both
    // directions.
    EXPECT_EQ(m_data.GetPredchoziPracovnik(), 0);
    m_data.CloseKrokujPracovniky();
    EXPECT_EQ(m_data.GetDalsiPracovnik(), 0);
    EXPECT_EQ(m_data.CountKrokujPracovniky(), 0);
    // A name by key needs no open stepping view, and an unknown key gives an empty text.
    EXPECT_EQ(m_data.GetPracovnikJmeno(200), QStringLiteral("Král Jiří"));
    EXPECT_EQ(m_data.GetPracovnikJmeno(999), QString());
}

} // namespace
