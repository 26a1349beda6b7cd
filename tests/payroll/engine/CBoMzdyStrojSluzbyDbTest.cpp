// The engine services that reach the data set: user-indicator months saved by difference,
// the personal-number check against the other employees, the reload of a month's tax rows
// and the public-holiday row writers.

#include "../PayrollTestSupport.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerKalendarS.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoSvatek.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Runs the engine of the program-wide state against a data set with one company. The tests work
// around March 2009, the last period set in SetUp, and use the engine through stroj() rather than
// creating their own.
class SluzbyDbTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because m_stav and the data set are used right after it.
        // The company row must be stored before OpenFirma asks for company 1.
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
    }

    void TearDown() override
    {
        // The state can be missing if the set-up failed, hence the test. The open employee is
        // dropped before the base class tears down, and a transaction depth other than 0 would
        // mean that a test left one open.
        if (CBoCasovyStav::ProgramovyStav())
            stroj().ResetPracovnik();
        EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
        PeriodStateTest::TearDown();
    }

    static CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }

    // A stored employee with the relations 1 and 2 (or 1 alone); the engine keeps it open.
    qint32 novyPracovnik(const QString& osobniCislo, bool druhyPomer = true)
    {
        CBoMzdyStroj& s = stroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        s.m_pracovnik.jmeno = QStringLiteral("Jana");
        s.m_pracovnik.osobni_cislo = osobniCislo;
        CAoPracPomerS prvni(1);
        prvni.praczac = InitDatum(2008, 1, 1);
        CAoPracPomerS druhy(2);
        druhy.praczac = InitDatum(2009, 2, 1);
        s.m_pomery = {prvni};
        if (druhyPomer)
            s.m_pomery.push_back(druhy);
        // The relation months are made from m_pomery, so the relations must be in place first. The
        // id is read after saving. Callers that add rows by SQL close the employee before they
        // open him again, so that the rows are read.
        s.CreatePomerMesice(s.m_mesic);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(s.SavePracovnik());
        return s.GetPracovnikId();
    }

    // The employee's indicator rows as "relation/month/order=value", in key order.
    QString ukazatele(qint32 pracovnik)
    {
        // The inner query sorts, since group_concat takes the rows as they come. With no rows it
        // gives NULL, which becomes an empty string here.
        return value(QStringLiteral("SELECT group_concat(r, ',') FROM (SELECT cislo_pp || '/' || "
                                    "mesic || '/' || poradi || '=' || hodnota AS r FROM "
                                    "UZIV_DATA_PPOMER WHERE pracovnik_id = %1 ORDER BY cislo_pp, "
                                    "mesic, poradi)")
                         .arg(pracovnik))
            .toString();
    }

    // Writes the row past the engine, as if stored earlier. Relation number 0 stands for the
    // employee's own indicators, not for a relation.
    void ukazatel(qint32 pracovnik, quint16 cisloPp, quint16 mesic, int poradi, int hodnota)
    {
        sql(QStringLiteral("INSERT INTO UZIV_DATA_PPOMER (firma_id, pracovnik_id, cislo_pp, mesic, "
                           "poradi, hodnota) VALUES (1, %1, %2, %3, %4, %5)")
                .arg(pracovnik)
                .arg(cisloPp)
                .arg(mesic)
                .arg(poradi)
                .arg(hodnota));
    }

    const quint16 m_brezen = MakeObdobiKod(3, 2009);
};

TEST_F(SluzbyDbTest, IndicatorMonthIsReadWithTheMonthAndSavedByDifference)
{
    const qint32 id = novyPracovnik(QStringLiteral("1"));
    stroj().ClosePracovnik();
    ukazatel(id, 0, m_brezen, 3, 5);
    ukazatel(id, 0, m_brezen, 5, 1);
    ukazatel(id, 1, m_brezen, 1, 10);

    stroj().SetUUObdobiOd(CAoObdobi(1, 2009));
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CAoUUMesData* mesic = stroj().GetUUMesData(m_brezen);
    ASSERT_NE(mesic, nullptr);
    EXPECT_EQ(mesic->pracovnik.cisla, (std::map<quint8, qint32>{{3, 5}, {5, 1}}));
    ASSERT_NE(stroj().GetUUPomerData(m_brezen, 1), nullptr);
    EXPECT_EQ(stroj().GetUUPomerData(m_brezen, 1)->cisla, (std::map<quint8, qint32>{{1, 10}}));
    ASSERT_NE(stroj().GetUUPomerData(m_brezen, 2), nullptr);
    EXPECT_TRUE(stroj().GetUUPomerData(m_brezen, 2)->cisla.empty());
    // A relation the employee does not have gives null, unlike relation 2, which exists and has an
    // empty set. Callers must tell the two apart.
    EXPECT_EQ(stroj().GetUUPomerData(m_brezen, 3), nullptr);
    // The months before it are read for what runs on into it, their indicators with them.
    ASSERT_NE(stroj().GetUUMesData(MakeObdobiKod(2, 2009)), nullptr);
    EXPECT_TRUE(stroj().GetUUMesData(MakeObdobiKod(2, 2009))->pracovnik.cisla.empty());
    EXPECT_EQ(stroj().GetUUMesData(MakeObdobiKod(4, 2009)), nullptr);

    // One update, one insert, one delete, and a new value of the second relation.
    mesic->pracovnik.cisla[3] = 7;
    mesic->pracovnik.cisla[4] = 9;
    mesic->pracovnik.cisla.erase(5);
    stroj().GetUUPomerData(m_brezen, 2)->cisla[2] = 4;
    EXPECT_TRUE(stroj().SavePracovnik());
    const QString ulozeno = QStringLiteral("0/%1/3=7,0/%1/4=9,1/%1/1=10,2/%1/2=4").arg(m_brezen);
    EXPECT_EQ(ukazatele(id), ulozeno);
    // The recomputation is due from the month after the earliest month read (January, the
    // month before the month before March).
    EXPECT_TRUE(stroj().GetUUPrepocetOd().IsEqual(CAoObdobi(2, 2009)));

    // Saving again without reading the month writes nothing twice: a row removed behind the
    // engine's back stays removed.
    sql(QStringLiteral("DELETE FROM UZIV_DATA_PPOMER WHERE cislo_pp = 2"));
    // This needs the copy used for comparison to follow each save. Were it still the state at
    // opening, the value 4 of relation 2 would count as new and be inserted again.
    EXPECT_TRUE(stroj().SavePracovnik());
    EXPECT_EQ(ukazatele(id), QStringLiteral("0/%1/3=7,0/%1/4=9,1/%1/1=10").arg(m_brezen));
    stroj().ClosePracovnik();
}

TEST_F(SluzbyDbTest, IndicatorsNotInUseOrBeforeTheirStartAreNeitherReadNorWritten)
{
    const qint32 id = novyPracovnik(QStringLiteral("1"));
    stroj().ClosePracovnik();
    ukazatel(id, 0, m_brezen, 3, 5);

    // Three starts that leave March 2009 out: none at all, a later month, and March 1990, which
    // comes before March 2009 and still does not switch the indicators on.
    for (const CAoObdobi& od : {CAoObdobi(), CAoObdobi(4, 2009), CAoObdobi(3, 1990)}) {
        stroj().SetUUObdobiOd(od);
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        CAoUUMesData* mesic = stroj().GetUUMesData(m_brezen);
        ASSERT_NE(mesic, nullptr);
        EXPECT_TRUE(mesic->pracovnik.cisla.empty()) << od.mesic << "/" << od.rok;
        EXPECT_EQ(mesic->pomery.size(), 2u);
        mesic->pracovnik.cisla[8] = 1;
        EXPECT_TRUE(stroj().SavePracovnik());
        // The stored 3=5 must survive although the set in memory lacks it. A plain comparison with
        // the data set would delete it and insert the 8.
        EXPECT_EQ(ukazatele(id), QStringLiteral("0/%1/3=5").arg(m_brezen));
        stroj().ClosePracovnik();
    }
}

// An employee opened after another holds his own indicator values alone, month by month:
// none that the other had stored or was given unsaved, and a set for each of his own relations
// only; so does the other opened again, and saving writes nothing that was not changed.
TEST_F(SluzbyDbTest, AnEmployeeOpenedAfterAnotherHoldsHisOwnIndicatorsAlone)
{
    const qint32 prvni = novyPracovnik(QStringLiteral("1"));
    stroj().ClosePracovnik();
    const qint32 druhy = novyPracovnik(QStringLiteral("2"), false);
    stroj().ClosePracovnik();
    ukazatel(prvni, 0, m_brezen, 3, 5);
    ukazatel(prvni, 2, m_brezen, 1, 10);
    ukazatel(druhy, 1, m_brezen, 4, 6);
    const quint16 unor = MakeObdobiKod(2, 2009);
    stroj().SetUUObdobiOd(CAoObdobi(1, 2009));
    // The month's numbers of each set, the employee's under 0, and no text in any of them.
    using Sady = std::map<quint16, std::map<quint8, qint32>>;
    // Gathers the sets of one month into a single map, so a set too many fails as well as a wrong
    // value. The ASSERT leaves the lambda alone; the test itself goes on.
    const auto sady = [](quint16 mesic, const Sady& ocekavane) {
        SCOPED_TRACE(mesic);
        const CAoUUMesData* data = stroj().GetUUMesData(mesic);
        ASSERT_NE(data, nullptr);
        Sady cisla{{0, data->pracovnik.cisla}};
        bool texty = !data->pracovnik.texty.empty();
        for (const auto& [cislo, sada] : data->pomery) {
            cisla[cislo] = sada.cisla;
            texty = texty || !sada.texty.empty();
        }
        EXPECT_EQ(cisla, ocekavane);
        EXPECT_FALSE(texty);
    };

    // The first employee, given values he never saves.
    ASSERT_EQ(stroj().OpenPracovnik(prvni), 0);
    const auto zmenit = [&] {
        // Changes numbers and texts in both months and in the sets of both relations, so that
        // anything carried over to the next employee would be seen. ResetPracovnik then drops the
        // changes without saving.
        for (const quint16 mesic : {unor, m_brezen}) {
            CAoUUMesData* data = stroj().GetUUMesData(mesic);
            ASSERT_NE(data, nullptr);
            data->pracovnik.cisla[7] = 1;
            data->pracovnik.texty[7] = QStringLiteral("x");
            data->pomery[1].cisla[9] = 2;
            data->pomery[2].texty[9] = QStringLiteral("y");
        }
    };
    zmenit();
    stroj().ResetPracovnik();

    ASSERT_EQ(stroj().OpenPracovnik(druhy), 0);
    // The second employee has relation 1 alone. A set left over from the first one's relation 2
    // would appear here as an extra entry under 2.
    sady(unor, {{0, {}}, {1, {}}});
    sady(m_brezen, {{0, {}}, {1, {{4, 6}}}});
    EXPECT_TRUE(stroj().SavePracovnik());
    EXPECT_EQ(ukazatele(druhy), QStringLiteral("1/%1/4=6").arg(m_brezen));
    stroj().ResetPracovnik();

    ASSERT_EQ(stroj().OpenPracovnik(prvni), 0);
    sady(m_brezen, {{0, {{3, 5}}}, {1, {}}, {2, {{1, 10}}}});
    EXPECT_TRUE(stroj().SavePracovnik());
    EXPECT_EQ(ukazatele(prvni), QStringLiteral("0/%1/3=5,2/%1/1=10").arg(m_brezen));
    EXPECT_EQ(ukazatele(druhy), QStringLiteral("1/%1/4=6").arg(m_brezen));

    // Not in use, the indicators are not read: each set starts empty all the same.
    stroj().SetUUObdobiOd(CAoObdobi());
    // The first employee is still open here, so he is changed and dropped again. Opened anew, even
    // his stored March values 3=5 and 1=10 must not appear.
    zmenit();
    stroj().ResetPracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(prvni), 0);
    for (const quint16 mesic : {unor, m_brezen})
        sady(mesic, {{0, {}}, {1, {}}, {2, {}}});
}

TEST_F(SluzbyDbTest, PreparedMonthMatchesItsCopyAndClearingEmptiesBoth)
{
    novyPracovnik(QStringLiteral("1"));
    stroj().SetUUObdobiOd(CAoObdobi(1, 2009));
    const quint16 duben = MakeObdobiKod(4, 2009);
    // April is not read on opening; preparing it makes empty sets for both relations, in the data
    // and in the comparison copy alike. The two therefore show no difference, and saving writes no
    // row.
    stroj().PrepareUUMesic(duben);
    ASSERT_NE(stroj().GetUUMesData(duben), nullptr);
    EXPECT_EQ(stroj().GetUUMesData(duben)->pomery.size(), 2u);
    EXPECT_EQ(stroj().m_uuData.size(), stroj().m_uuDataRef.size());
    EXPECT_TRUE(stroj().SavePracovnik());
    EXPECT_EQ(ukazatele(stroj().GetPracovnikId()), QString());

    // Called with 1 it keeps the prepared month; called with 0 it empties the data and the copy
    // together.
    stroj().ClearUUData(1);
    EXPECT_NE(stroj().GetUUMesData(duben), nullptr);
    stroj().ClearUUData(0);
    EXPECT_EQ(stroj().GetUUMesData(duben), nullptr);
    EXPECT_TRUE(stroj().m_uuDataRef.empty());
}

TEST_F(SluzbyDbTest, PersonalNumberOfAnotherEmployeeAsks)
{
    const qint32 prvni = novyPracovnik(QStringLiteral("0042"));
    // Apart from the personal number the record passes the check, as the first result of 0 shows,
    // so the later 1 comes from that number.
    CBoMzdyStroj::PracovnikKontrola k;
    k.nema_rodcis = true;
    k.rodne_cislo = QStringLiteral("X");
    k.datum_narozeni = InitDatum(1980, 1, 1);
    k.pohlavi = 1;
    k.rodne_prijmeni = QStringLiteral("Nová");
    k.prijmeni = QStringLiteral("Nová");
    k.jmeno = QStringLiteral("Eva");
    k.stav = 1;
    k.utvar = 5;
    // The open employee itself is no duplicate.
    k.osobni_cislo = QStringLiteral("0042");
    EXPECT_EQ(stroj().CheckPracovnik(true, k), 0);

    stroj().ClosePracovnik();
    stroj().NovyPracovnik();
    // With a new employee open, 0042 belongs to someone else, which gives 1 and the warning 10007.
    // The list is cleared afterwards, so that the last line speaks for the later calls alone. An
    // empty number is no duplicate.
    EXPECT_EQ(stroj().CheckPracovnik(true, k), 1);
    EXPECT_EQ(stroj().GetVarovani(), std::vector<qint32>{10007});
    stroj().ClearVarovani();
    k.osobni_cislo = QStringLiteral("0043");
    EXPECT_EQ(stroj().CheckPracovnik(true, k), 0);
    k.osobni_cislo = QString();
    EXPECT_EQ(stroj().CheckPracovnik(true, k), 0);
    EXPECT_TRUE(stroj().GetVarovani().empty());
    ASSERT_GT(prvni, 0);
}

TEST_F(SluzbyDbTest, TaxRowsOfTheMonthAreReadAgain)
{
    const qint32 id = novyPracovnik(QStringLiteral("1"));
    stroj().m_mesic.InsertPolozka(
        CBoMzdaS(0, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3013, 1));
    EXPECT_TRUE(stroj().SavePracovnik());
    // Clears the rows in memory alone. The one row found after the reload, with the rate 150, can
    // thus come only from the data set.
    stroj().m_mesic.m_dane.clear();
    stroj().NactiDanAktualni();
    ASSERT_EQ(stroj().m_mesic.m_dane.size(), 1u);
    EXPECT_EQ(stroj().m_mesic.m_dane.front().sazba, 150);
    EXPECT_GT(id, 0);
}

TEST_F(SluzbyDbTest, HolidayRowsAreWrittenInTheOpenTransaction)
{
    const CAoSvatek svatek(2009, 7, 6, 0);
    svatek.DbInsert(*m_stav);
    // The writers leave the transaction open; the caller has to commit, as is done after the group
    // of changes and again after the delete.
    EXPECT_TRUE(m_data.GetTransScope().IsTransactionOpen());
    CAoSvatek velikonoce(2009, 4, 13, 0);
    velikonoce.DbInsert(*m_stav);
    velikonoce.velikonoce = 1;
    // The update changes the row already stored and adds none: by date, 13 April gives 1 and 6
    // July gives 0.
    velikonoce.DbUpdate(*m_stav);
    commit();
    EXPECT_EQ(value("SELECT group_concat(velikonoce) FROM (SELECT velikonoce FROM SVATEK WHERE "
                    "firma_id = 1 ORDER BY datum)")
                  .toString(),
              QStringLiteral("1,0"));
    svatek.DbDelete(*m_stav);
    commit();
    EXPECT_EQ(value("SELECT count(*) FROM SVATEK WHERE firma_id = 1").toInt(), 1);
}

TEST(SluzbySvatekTest, HolidayOrder)
{
    const CAoSvatek prazdny;
    const CAoSvatek den(2009, 5, 1, 0);
    const CAoSvatek denVelikonoce(2009, 5, 1, 1);
    const CAoSvatek pozdeji(2009, 5, 8, 0);
    // The date decides first and the Easter flag breaks ties, 0 before 1. A holiday without a date
    // comes after the dated ones, and the flag then orders two of those in the same way.
    EXPECT_TRUE(den.IsBefore(denVelikonoce));
    EXPECT_TRUE(denVelikonoce.IsAfter(den));
    EXPECT_FALSE(denVelikonoce.IsBefore(den));
    EXPECT_TRUE(denVelikonoce.IsBefore(pozdeji));
    EXPECT_TRUE(pozdeji.IsBefore(prazdny));
    EXPECT_TRUE(prazdny.IsAfter(pozdeji));
    EXPECT_FALSE(prazdny.IsBefore(CAoSvatek()));
    EXPECT_TRUE(prazdny.IsBefore(CAoSvatek(0, 0, 0, 1)));
    EXPECT_EQ(CAoSvatek(2009, 5, 0, 0).datum.GetStatus(), InitDatumNull().GetStatus());

    // The first holidays of the pairs decide, although the second ones here are in the opposite
    // order. The second ones count when the first are equal, and equal pairs are neither before
    // nor after.
    EXPECT_TRUE(IsSvatekParBefore({den, pozdeji}, {denVelikonoce, den}));
    EXPECT_TRUE(IsSvatekParBefore({den, den}, {den, pozdeji}));
    EXPECT_FALSE(IsSvatekParBefore({den, pozdeji}, {den, pozdeji}));
    EXPECT_TRUE(IsSvatekParAfter({den, prazdny}, {den, pozdeji}));
}

} // namespace

namespace {

TEST_F(SluzbyDbTest, WorkingTimeIsCarriedIntoTheEarlierMonthsOfTheRelation)
{
    CBoMzdyStroj& s = stroj();
    s.NovyPracovnik();
    s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2008, 11, 10);
    s.m_pomery = {pomer};
    s.CreatePomerMesice(s.m_mesic);
    CBoPomerMes& brezen = *s.m_mesic.FindPomer(1);
    // The ninth argument is informace. Of 0x0062 the earlier months keep just the bit 0x0002;
    // 0x0040 and 0x0020 are not carried over.
    brezen.AddPolozka(CBoMzdaS(480, 480, 0, 0, 0, 0, 0, 0, 0x0062, 0, 0, 0, 0, 0, 0, 0, 6000, 1));
    const std::array<quint16, 28> cyklus{480, 480, 480, 480, 480, 0, 0};
    const std::array<quint16, 31> dny{};
    brezen.AddUvazek(
        CAoPomerKalendarS(false, 7, cyklus.data(), 0, 3, CAoObdobi(3, 2009), dny.data(), 0, 1));
    s.m_mesic.InsertPolozka(CBoMzdaS(5, 5, 0, 0, 0, 0, 0, 0, 0x0080, 0, 0, 0, 0, 0, 0, 0, 6100, 1));
    s.m_mesic.InsertPolozka(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0x0080, 0, 0, 1, 2, 3, 4, 0, 6101, 1));
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    // January has its working time already.
    m_data.InsertMzda(1, s.GetPracovnikId(), MakeObdobiKod(1, 2009), 1,
                      CBoMzdaS(420, 420, 0, 0, 0, 0, 0, 0, 0x0002, 0, 0, 0, 0, 0, 0, 0, 6000, 1));
    commit();

    // The results go into the March month itself. Their odkud holds the number of the month they
    // belong to, while 0 marks the items of March, which the loops below skip.
    s.FillMinuleUvazkyPomer(CAoObdobi(3, 2009), 1);

    // February back to November, the relation's first month, take the working time over.
    const CBoPomerMes& pm = *s.m_mesic.FindPomer(1);
    std::vector<int> uvazky;
    for (const CBoMzdaS& p : pm.m_polozky)
        if (p.kod == 6000 && p.odkud != 0) {
            uvazky.push_back(p.odkud);
            // The item's flag 0x0002, and 0x0001: a correction that adds the item.
            EXPECT_EQ(p.informace, 0x0003) << int(p.odkud);
            EXPECT_EQ(p.hodnota, 480);
        }
    std::sort(uvazky.begin(), uvazky.end());
    EXPECT_EQ(uvazky, (std::vector<int>{2, 11, 12}));
    std::vector<int> utvary;
    for (const CBoMzdaS& p : s.m_mesic.m_zarazeni)
        if (p.kod == 6100 && p.odkud != 0)
            utvary.push_back(p.odkud);
    std::sort(utvary.begin(), utvary.end());
    // January is in this list although it is missing above: it had working time of its own but no
    // item 6100, so each kind of item is judged by itself.
    EXPECT_EQ(utvary, (std::vector<int>{1, 2, 11, 12}));
    // The rota keeps its rhythm: 3 March is a first day, so are 3 February, 2 December and
    // 4 November.
    std::map<int, int> zacatky;
    for (const CAoPomerKalendarS& k : pm.m_kalendare)
        if (k.odkud != 0)
            zacatky[k.odkud] = k.zactur;
    // The steps are whole weeks: 3 March back to 3 February is 28 days, on to 2 December 63 and to
    // 4 November 28. The November day lies before the relation's start on the 10th, so it is
    // counted within the month. January gets no calendar.
    EXPECT_EQ(zacatky, (std::map<int, int>{{2, 3}, {11, 4}, {12, 2}}));
    EXPECT_TRUE(s.m_minulyMesic.m_pomery.empty());

    // A calendar made from a plain daily value is not a source.
    s.m_mesic.FindPomer(1)->m_kalendare.front().neukladat = true;
    CAoObdobi zdroj;
    const CBoMzdyStroj::ZarazeniPolozky polozky =
        s.GetZdrojUvazku(CAoObdobi(3, 2009), s.m_pomery.front(), zdroj);
    EXPECT_TRUE(zdroj.IsEqual(CAoObdobi(3, 2009)));
    EXPECT_TRUE(polozky.kalendare.empty());
    ASSERT_TRUE(polozky.uvazek.has_value());
    EXPECT_EQ(polozky.uvazek->hodnota, 480);
    EXPECT_TRUE(polozky.utvar.has_value());
}

} // namespace
