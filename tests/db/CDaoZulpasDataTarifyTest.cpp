/*
 * Saves wage-tariff classes with a start of validity and loads them back for a given month,
 * checking both the table rows and the calls made on the tariff state. The state is replaced by a
 * recorder that turns the calls into lines of text, so one list comparison checks their content
 * and their order. Saved rows are read through a second connection, which needs a commit first.
 * The load test instead inserts its rows directly, so that it does not depend on the saving code.
 */
#include "KonfiguraceTestSupport.h"
#include "common/Datum.h"
#include "db/CDaoTarifStav.h"
#include "db/CiselnikRows.h"

#include <QStringList>
#include <set>

namespace {

QString obdobi(const CAoObdobi& o)
{
    return QStringLiteral("%1/%2").arg(o.mesic).arg(o.rok);
}

// Records what the load hands to the tariff state.
class ZaznamTarifu : public CDaoTarifStav
{
public:
    void SetObdobi(const CAoObdobi& aktualni, const CAoObdobi& historieOd) override
    {
        volani << QStringLiteral("obdobi %1 %2").arg(obdobi(aktualni), obdobi(historieOd));
    }
    void AddText(qint16 tridaId, const QString& nazev, const QString& stupen) override
    {
        // HasTrida answers from this set, so a class counts as known once its text has been handed
        // over.
        tridy.insert(tridaId);
        volani << QStringLiteral("text %1 %2 %3").arg(tridaId).arg(nazev, stupen);
    }
    bool HasTrida(qint16 tridaId) const override { return tridy.count(tridaId) != 0; }
    void AddAktualni(const CDaoTarifRadek& r) override { volani << radek("aktualni", r); }
    void AddNasledujici(const CDaoTarifRadek& r) override { volani << radek("nasledujici", r); }
    int AddHistorie(quint8 typ, quint8 varianta, const CAoObdobi& od, const CAoObdobi& do_) override
    {
        volani << QStringLiteral("historie %1 %2 %3-%4")
                      .arg(typ)
                      .arg(varianta)
                      .arg(obdobi(od), obdobi(do_));
        // The number returned here comes back as the table argument of AddDoHistorie. Counting
        // starts at 1, so rows of the first history table are recorded with "-> 1".
        return ++historie;
    }
    void AddDoHistorie(int tabulka, const CDaoTarifRadek& r) override
    {
        volani << radek("do historie", r) + QStringLiteral(" -> %1").arg(tabulka);
    }
    void ClearMesice(quint8 typ, quint8 varianta, const CAoObdobi& od,
                     const CAoObdobi& do_) override
    {
        volani << QStringLiteral("bez radku %1 %2 %3-%4")
                      .arg(typ)
                      .arg(varianta)
                      .arg(obdobi(od), obdobi(do_));
    }

    // Of the row's values only the first step is written down, so rows of one class and variant
    // can be told apart only if their first steps differ, as they do in the load test.
    static QString radek(const char* kam, const CDaoTarifRadek& r)
    {
        return QStringLiteral("%1 %2/%3 %4")
            .arg(QLatin1String(kam))
            .arg(r.tridaId)
            .arg(r.varianta)
            .arg(r.hodnoty.stupne[0]);
    }

    QStringList volani;
    std::set<qint16> tridy;
    int historie = 0;
};

CDaoTarifHodnoty hodnoty(qint32 prvniStupen)
{
    // Each step gets its own value, so a mixed-up column shows: from 20000 the steps run 20000,
    // 20100, 20200 and the practice years 0, 2, 4.
    CDaoTarifHodnoty h;
    for (int i = 0; i < CDaoTarifHodnoty::kStupne; ++i) {
        h.stupne[size_t(i)] = prvniStupen + i * 100;
        h.praxe[size_t(i)] = quint8(i * 2);
    }
    h.minimMes = 800000;
    h.minimHod = 4800;
    return h;
}

class TarifyTest : public KonfiguraceTest
{
protected:
    // Validity rows of class 5 of scale kind 1 (id 261), variant 0: start and end as text.
    QStringList platnosti()
    {
        // The second connection does not see uncommitted rows, so the work is committed before
        // reading.
        commit();
        QStringList result;
        SideConnection side(path);
        for (int i = 0;; ++i) {
            // One row is read per query, and a null result means that the offset is past the last
            // row. An open row needs the ifnull: joining text with NULL gives NULL in SQL, which
            // would end the loop too early.
            const QVariant od = side.value(
                QStringLiteral("SELECT platnost_od || ' ' || ifnull(platnost_do, '-') FROM "
                               "TARIFNI_TRIDA_H WHERE trida_id=261 AND trida_zvys=0 "
                               "ORDER BY platnost_od LIMIT 1 OFFSET %1")
                    .arg(i));
            if (od.isNull())
                return result;
            result << od.toString();
        }
    }

    void save(const COleDateTime& od, quint8 jazyk = 1)
    {
        data.SaveTarifTrida(1, 5, 0, 1, QStringLiteral("Třída 5"), QStringLiteral("stupeň"), jazyk,
                            od, hodnoty(20000), stav);
    }

    ZaznamTarifu stav;
};

TEST_F(TarifyTest, ANewClassIsWrittenToAllThreeTables)
{
    save(datum(2009, 1, 1));
    EXPECT_EQ(count("TARIFNI_TRIDA", "ttrida_id=261"), 1);
    EXPECT_EQ(value("SELECT tt_nazev FROM TARIFNI_TRIDA_T WHERE trida_id=261 AND jazyk=1"),
              QStringLiteral("Třída 5"));
    // The sixteenth step has index 15: 20000 + 15 * 100 = 21500, with 15 * 2 = 30 years of
    // practice, plus the hourly minimum of 4800.
    EXPECT_EQ(value("SELECT tt_stupen16 + tt_stpraxe16 + tt_minimHOD FROM TARIFNI_TRIDA_H").toInt(),
              21500 + 30 + 4800);
    EXPECT_EQ(platnosti(), QStringList{QStringLiteral("2009-01-01 -")});
    // The recorder learns of a class only through AddText, so this shows that saving updates the
    // state as well as the tables.
    EXPECT_TRUE(stav.HasTrida(261));
}

TEST_F(TarifyTest, ANewValidityClosesTheOpenRow)
{
    save(datum(2009, 1, 1));
    save(datum(2009, 7, 1));
    EXPECT_EQ(platnosti(), (QStringList{QStringLiteral("2009-01-01 2009-06-30"),
                                        QStringLiteral("2009-07-01 -")}));
}

TEST_F(TarifyTest, AnEarlierValidityReplacesTheLaterRows)
{
    save(datum(2009, 1, 1));
    save(datum(2009, 4, 1));
    save(datum(2009, 8, 1));
    // This start falls between the first two rows: the rows from April and August go, and the
    // January row is cut to end on 28 February.
    save(datum(2009, 3, 1));
    EXPECT_EQ(platnosti(), (QStringList{QStringLiteral("2009-01-01 2009-02-28"),
                                        QStringLiteral("2009-03-01 -")}));
}

TEST_F(TarifyTest, AValidityInAnotherLanguageChangesNoText)
{
    save(datum(2009, 1, 1));
    data.SaveTarifTrida(1, 5, 0, 1, QStringLiteral("Class 5"), QString(), 2, datum(2009, 2, 1),
                        hodnoty(1), stav);
    EXPECT_EQ(count("TARIFNI_TRIDA_T"), 1);
    EXPECT_EQ(value("SELECT tt_nazev FROM TARIFNI_TRIDA_T"), QStringLiteral("Třída 5"));
}

TEST_F(TarifyTest, TheLoadFillsCurrentFollowingAndHistoryTables)
{
    exec("INSERT INTO TARIFNI_TRIDA_T (firma_id, trida_id, jazyk, tt_nazev, tt_stupen) VALUES "
         "(1, 261, 1, 'A', 's'), (1, 262, 2, 'B-en', 's')");
    exec("INSERT INTO TARIFNI_TRIDA_H (firma_id, trida_id, trida_zvys, trida_typ, platnost_od, "
         "platnost_do, tt_stupen01) VALUES "
         "(1, 261, 0, 1, '2008-06-01', NULL, 100), "         // in force since after E
         "(1, 262, 0, 1, '2009-04-01', NULL, 200), "         // from the following month
         "(1, 261, 0, 1, '2007-01-01', '2008-05-31', 300), " // history from before E
         "(1, 262, 0, 1, '2007-01-01', '2008-03-31', 400), " // the same history table
         "(1, 263, 1, 1, '2006-01-01', '2007-12-31', 500), " // ended before E
         "(2, 261, 0, 1, '2008-01-01', NULL, 600)");         // another firm
    data.LoadTarifniTridy(1, CAoObdobi(3, 2009), CAoObdobi(1, 2008), stav);
    // Month 3/2009 is loaded with history from 1/2008. Class 261 holds in March and April, so it
    // is recorded as current and following; class 262 starts in April and is following only. Both
    // history rows share table 1, although the one of class 262 ends two months earlier.
    EXPECT_EQ(stav.volani, (QStringList{
                               "text 261 A s",
                               "obdobi 3/2009 1/2008",
                               "bez radku 1 0 1/2008-5/2008",
                               "aktualni 261/0 100",
                               "nasledujici 261/0 100",
                               "nasledujici 262/0 200",
                               "historie 1 0 1/2008-5/2008",
                               "do historie 261/0 300 -> 1",
                               "do historie 262/0 400 -> 1",
                           }));
}

} // namespace
