/*
 * Runs month rows and their tax rows by organisation against the tables STAV_MES and STAV_MES_DAN
 * and compares three things: the values in memory, the values in the tables and the writes that
 * were made. SetUp fills the tables, adds triggers that log each write and opens the firm, after
 * which srpen() leads to the loaded August. A test empties the log with zapisy(), calls a method
 * whose first argument says whether to store, commits, and then reads the tables and the log.
 * odmitat() makes a table refuse an operation, to show what is undone. TaxRowTest at the end works
 * on a single row in memory.
 */
#include "payroll/core/CAoStavMes.h"

#include "../PayrollTestSupport.h"
#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoStavMes.h"

#include <limits>
#include <stdexcept>

namespace {

using Sloupec = CAoStavDan::Castka;

// A firm with its August 2009 and the tax rows of two offices (kinds 4 and 3), another firm's
// rows beside them, and a log of every write to the two month tables.
class MonthRowsDbTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, "
            "informace, proczivnakl_norm, proczivnakl_sml) VALUES "
            "(1, 908, '2009-08-25', '2009-09-05', NULL, 0, 34, 5200, 3400), "
            "(2, 908, NULL, NULL, NULL, 0, 0, 0, 0)");
        // The amounts of firm 1's office 5 mostly differ from column to column, so a mixed-up
        // column shows. The other firm's row has the same month and office, so a statement that
        // forgot firma_id would hit it.
        sql("INSERT INTO STAV_MES_DAN (firma_id, mesic, fuorg_id, druh_org, preplslv, prepldan, "
            "preplrok, preplmes, prepldansr, preplslvpo1, prepldanpo1, preplrokpo1, preplmespo1, "
            "prepldansrpo1, vraceno_slv, vraceno_dan, vraceno_rok, vraceno_mes, vraceno_dansr) "
            "VALUES (1, 908, 5, 4, 100, 200, 300, 400, 50, 1, 2, 3, 4, 5, 10, 20, 30, 40, 7), "
            "(1, 908, 6, 3, -10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
            "(2, 908, 5, 4, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9)");
        sql("CREATE TABLE zapisy_log (tabulka TEXT, operace TEXT)");
        for (const char* tabulka : {"STAV_MES", "STAV_MES_DAN"}) {
            for (const char* operace : {"INSERT", "UPDATE", "DELETE"}) {
                sql(QStringLiteral("CREATE TRIGGER log_%1_%2 AFTER %2 ON %1 BEGIN INSERT INTO "
                                   "zapisy_log VALUES ('%1', '%2'); END")
                        .arg(QLatin1String(tabulka), QLatin1String(operace)));
            }
        }
        // The rows have to be in the tables by now, since this call reads them into memory and
        // srpen() relies on finding August there.
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    }

    CBoStavMes& mesice() { return CBoCasovyStav::ProgramovyStav()->GetStavMes(); }
    // Looks the month up anew on each call, so no reference is kept while months come and go. Find
    // returns null for a month not held, so 908 must be present.
    CAoStavMes& srpen() { return *mesice().Find(908); }
    // The writes since the last call, as "TABLE OPERATION" in their order.
    QStringList zapisy()
    {
        QStringList seznam;
        const int pocet = value("SELECT COUNT(*) FROM zapisy_log").toInt();
        // Row ids give the order of the writes. They run from 1 without gaps because SQLite starts
        // again at 1 once the table has been emptied, which the DELETE below does on each call.
        for (int i = 1; i <= pocet; ++i) {
            seznam << value(QStringLiteral("SELECT tabulka || ' ' || operace FROM zapisy_log "
                                           "WHERE rowid = %1")
                                .arg(i))
                          .toString();
        }
        sql("DELETE FROM zapisy_log");
        return seznam;
    }
    // The column name is put into the SQL as text, so an expression such as COUNT(*) works too.
    QVariant mes(const char* sloupec, quint16 mesic = 908)
    {
        return value(QStringLiteral("SELECT %1 FROM STAV_MES WHERE firma_id=1 AND mesic=%2")
                         .arg(QLatin1String(sloupec))
                         .arg(mesic));
    }
    QVariant dan(const char* sloupec, qint32 org, quint16 mesic = 908, qint32 firma = 1)
    {
        return value(QStringLiteral("SELECT %1 FROM STAV_MES_DAN WHERE firma_id=%2 AND mesic=%3 "
                                    "AND fuorg_id=%4")
                         .arg(QLatin1String(sloupec))
                         .arg(firma)
                         .arg(mesic)
                         .arg(org));
    }
    void odmitat(const char* operace, const char* tabulka)
    {
        // ABORT takes back only the refused statement and leaves the transaction open. Undoing the
        // writes made before it is up to the code under test.
        sql(QStringLiteral("CREATE TRIGGER odmitnout_%1_%2 BEFORE %1 ON %2 BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(operace), QLatin1String(tabulka)));
    }
    // The failures these tests provoke are reported to the user; they are expected here.
    void prijmoutChyby(qsizetype pocet)
    {
        EXPECT_EQ(m_handler.errors.size(), pocet);
        m_handler.errors.clear();
    }
};

} // namespace

TEST_F(MonthRowsDbTest, OwnValueSettersWriteTheMonthRowAloneAtOnce)
{
    // Drops whatever has been logged since SetUp made the triggers, so the log below holds the
    // setters' writes alone.
    zapisy();
    srpen().SetUzavDan(true, 1);
    srpen().SetProcZivNakl(true, 5000, 3000);
    srpen().SetProcZivNaklSml(true, 3100);
    srpen().SetInformaceBit0(true, true);
    // Bits 2 and 32 of 34 are cleared, bit 4 set; the later pair wins on the shared mask.
    srpen().SetInformaceBits(true, 0x22, false);
    // The value goes from 0x22 to 0x23 with bit 0, to 0x01 after the clearing, and then through
    // the four pairs to 0x05, 0x0D, 0x0D and 0x05. Applied in another order, the two pairs for
    // 0x08 could leave that bit set.
    const qint32 masky[4] = {0x04, 0x08, 0x10, 0x08};
    const bool zapnuto[4] = {true, true, false, false};
    srpen().SetInformaceBits4(true, masky, zapnuto);
    commit();
    EXPECT_EQ(mes("uzav_dan").toInt(), 1);
    EXPECT_EQ(mes("proczivnakl_norm").toInt(), 5000);
    EXPECT_EQ(mes("proczivnakl_sml").toInt(), 3100);
    EXPECT_EQ(mes("informace").toInt(), 0x05);
    EXPECT_EQ(srpen().informace, 0x05);
    // The tax rows did not change, so nothing but the month row was written.
    EXPECT_EQ(zapisy(), QStringList(6, QStringLiteral("STAV_MES UPDATE")));

    // A mask of 0 changes nothing, yet the row is written; without the flag only memory.
    srpen().SetInformaceBits(true, 0, true);
    srpen().SetProcZivNaklNorm(false, 1);
    commit();
    EXPECT_EQ(zapisy(), QStringList{QStringLiteral("STAV_MES UPDATE")});
    // The table keeps 5000 while memory already has 1, as the last setter ran without the store
    // flag.
    EXPECT_EQ(mes("proczivnakl_norm").toInt(), 5000);
    EXPECT_EQ(srpen().proczivnakl_norm, 1);
}

TEST_F(MonthRowsDbTest, TaxRowSettersCreateTheRowWithTheGivenKindThenUpdateIt)
{
    zapisy();
    // Organisation 77 has no row yet, so this one call inserts it complete: kind 2, the given
    // amount, zeros for the other amounts and NULL dates.
    EXPECT_EQ(srpen().SetDanCastka(true, 77, 2, Sloupec::preplrok, 500), 0);
    commit();
    EXPECT_EQ(zapisy(), QStringList{QStringLiteral("STAV_MES_DAN INSERT")});
    EXPECT_EQ(dan("druh_org", 77).toInt(), 2);
    EXPECT_EQ(dan("preplrok", 77).toInt(), 500);
    EXPECT_EQ(dan("preplslv", 77).toInt(), 0);
    EXPECT_EQ(dan("vraceno_dansr", 77).toInt(), 0);
    EXPECT_TRUE(dan("vracdat_mes", 77).isNull());

    // The row keeps the kind it was created with.
    const COleDateTime den = InitDatum(2009, 9, 14);
    // Kind 9 is passed for a row that exists with kind 2 and is ignored, as the check of druh_org
    // below shows.
    EXPECT_EQ(srpen().SetDanVraceni(true, 77, 9, CAoStavDan::Vraceni::mes, 120, den), 0);
    srpen().SetDanPrepl5(true, 5, 4, 1, 2, 3, 4, 5);
    srpen().SetDanPrepl10(true, 6, 3, -1, -2, -3, -4, -5, 6, 7, 8, 9, 10);
    commit();
    EXPECT_EQ(zapisy(), QStringList(3, QStringLiteral("STAV_MES_DAN UPDATE")));
    EXPECT_EQ(dan("druh_org", 77).toInt(), 2);
    EXPECT_EQ(dan("vraceno_mes", 77).toInt(), 120);
    EXPECT_EQ(dan("vracdat_mes", 77).toString(), "2009-09-14");
    EXPECT_EQ(dan("prepldansr", 5).toInt(), 5);
    EXPECT_EQ(dan("preplslvpo1", 5).toInt(), 1); // the second set stays
    EXPECT_EQ(dan("prepldansrpo1", 6).toInt(), 10);

    // The getters by organisation, and their answers for an organisation without a row.
    EXPECT_EQ(srpen().GetDanDruhOrg(77), 2);
    EXPECT_EQ(srpen().GetDanCastka(77, Sloupec::vraceno_mes), 120);
    EXPECT_EQ(FormatDatumISO(srpen().GetDanVracDat(77, CAoStavDan::Vraceni::mes)), "2009-09-14");
    EXPECT_EQ(srpen().GetDanDruhOrg(99), 0);
    // An amount of 0 is also what a row with nothing in that column gives, so it does not tell
    // whether the row exists.
    EXPECT_EQ(srpen().GetDanCastka(99, Sloupec::prepldan), 0);
    EXPECT_EQ(srpen().GetDanVracDat(99, CAoStavDan::Vraceni::slv).GetStatus(), COleDateTime::null);
}

TEST_F(MonthRowsDbTest, SumsByOrganisationKindKeepWithholdingTaxApartAndUse64Bits)
{
    // In each group of five amounts the last one is the withholding tax column: 999, 99 and 77
    // here. The three group sums below leave these out, and SumaCastka fetches them by name.
    srpen().SetDanAll(false, 8, 4, {1000, 0, 0, 0, 999, 1, 0, 0, 0, 99, 5, 0, 0, 0, 77}, {});
    // Offices 5 and 8 share kind 4 and are added together, giving 2000. Office 6 is of kind 3 and
    // stays out.
    EXPECT_EQ(srpen().SumaPrepl(4), 100 + 200 + 300 + 400 + 1000);
    EXPECT_EQ(srpen().SumaPreplPo1(4), 1 + 2 + 3 + 4 + 1);
    EXPECT_EQ(srpen().SumaVraceno(4), 10 + 20 + 30 + 40 + 5);
    EXPECT_EQ(srpen().SumaCastka(4, Sloupec::prepldansr), 50 + 999);
    EXPECT_EQ(srpen().SumaCastka(4, Sloupec::prepldansrpo1), 5 + 99);
    EXPECT_EQ(srpen().SumaCastka(4, Sloupec::vraceno_dansr), 7 + 77);
    EXPECT_EQ(srpen().SumaCastka(3, Sloupec::preplslv), -10);
    EXPECT_EQ(srpen().SumaPrepl(7), 0);

    const qint32 max = std::numeric_limits<qint32>::max();
    srpen().SetDanCastka(false, 8, 4, Sloupec::preplmes, max);
    srpen().SetDanCastka(false, 5, 4, Sloupec::preplmes, max);
    // One operand is widened before the multiplication, because twice the maximum does not fit 32
    // bits.
    EXPECT_EQ(srpen().SumaCastka(4, Sloupec::preplmes), 2 * qint64(max));
}

TEST_F(MonthRowsDbTest, ResettingWithClearAndStoreDeletesTheTaxRowsAndWritesTheDefaults)
{
    zapisy();
    // The month row is updated first, then its two tax rows are deleted one by one.
    srpen().Reset(true, 908, true);
    commit();
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES_DAN WHERE firma_id=1").toInt(), 0);
    EXPECT_EQ(dan("preplslv", 5, 908, 2).toInt(), 9); // the other firm's row stays
    EXPECT_TRUE(mes("vyuctpred").isNull());
    EXPECT_EQ(mes("informace").toInt(), 0);
    EXPECT_EQ(mes("proczivnakl_norm").toInt(), 0);
    EXPECT_EQ(zapisy(),
              (QStringList{QStringLiteral("STAV_MES UPDATE"), QStringLiteral("STAV_MES_DAN DELETE"),
                           QStringLiteral("STAV_MES_DAN DELETE")}));
}

TEST_F(MonthRowsDbTest, EnsuringAnExistingMonthDeletesItsTaxRowsAndKeepsTheMonthRow)
{
    zapisy();
    // More than a lookup: for a month already held it drops the tax rows from memory and table,
    // while the month row itself is neither changed nor written.
    CAoStavMes* row = mesice().EnsureMonth(true, 908);
    commit();
    EXPECT_EQ(row, &srpen());
    EXPECT_TRUE(row->items.IsEmpty());
    EXPECT_EQ(zapisy(), QStringList(2, QStringLiteral("STAV_MES_DAN DELETE")));
    EXPECT_EQ(mes("vyuctpred").toString(), "2009-09-05");
    EXPECT_EQ(mes("informace").toInt(), 34);
    EXPECT_EQ(dan("preplslv", 5, 908, 2).toInt(), 9);

    // A missing month is inserted with the defaults.
    mesice().EnsureMonth(true, 909);
    commit();
    EXPECT_EQ(zapisy(), QStringList{QStringLiteral("STAV_MES INSERT")});
    EXPECT_EQ(mes("proczivnakl_norm", 909).toInt(), 0);
}

TEST_F(MonthRowsDbTest, RemovingATaxRowDeletesOnlyItsOwnFirmMonthAndOrganisation)
{
    // Inserted behind the loaded objects' back, so September exists only in the tables, as a row
    // that the deletion must not touch.
    sql("INSERT INTO STAV_MES (firma_id, mesic) VALUES (1, 909)");
    sql("INSERT INTO STAV_MES_DAN (firma_id, mesic, fuorg_id, druh_org) VALUES (1, 909, 5, 4)");
    CAoStavDan* row = srpen().FindDan(5);
    // The row object is read again after this call, so Remove must not free it.
    row->Remove(&srpen());
    commit();
    EXPECT_EQ(row->stored, 1);
    // Left over are the other firm's August row and this firm's September row.
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES_DAN WHERE fuorg_id=5").toInt(), 2);
    EXPECT_EQ(dan("COUNT(*)", 5).toInt(), 0);
    EXPECT_EQ(dan("COUNT(*)", 5, 909).toInt(), 1);
    EXPECT_EQ(dan("COUNT(*)", 6).toInt(), 1);
}

TEST_F(MonthRowsDbTest, MarkingTheMonthStoredWritesEveryTaxRowByItsKey)
{
    // Memory still holds office 5 while its table row is gone. MarkStored therefore has to insert
    // that row, whereas office 6 is still there and gets an update.
    sql("DELETE FROM STAV_MES_DAN WHERE firma_id=1 AND fuorg_id=5");
    srpen().SetDanCastka(false, 6, 3, Sloupec::prepldan, 66);
    // The DELETE just above was logged by the trigger as well and has to go before the measured
    // call.
    zapisy();
    srpen().MarkStored(nullptr);
    commit();
    EXPECT_EQ(srpen().stored, 1);
    EXPECT_EQ(zapisy(), (QStringList{QStringLiteral("STAV_MES_DAN INSERT"),
                                     QStringLiteral("STAV_MES_DAN UPDATE")}));
    EXPECT_EQ(dan("vraceno_mes", 5).toInt(), 40);
    EXPECT_EQ(dan("prepldan", 6).toInt(), 66);
}

TEST_F(MonthRowsDbTest, ARefusedWriteLeavesTablesAndMemoryAsTheyWere)
{
    odmitat("INSERT", "STAV_MES_DAN");
    const CAoStavMes pred(srpen());

    // The final closing inserts the next month's tax rows: everything of it is undone.
    EXPECT_ANY_THROW(mesice().UzavritMesic(true, 20, false, 908, 909, InitDatum(2009, 9, 10)));
    EXPECT_TRUE(mes("vyuct").isNull());
    EXPECT_EQ(mes("COUNT(*)", 909).toInt(), 0);
    EXPECT_EQ(mesice().Find(909), nullptr);
    EXPECT_EQ(srpen().vyuct.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(srpen().items == pred.items);

    // A new tax row whose insert fails is not kept.
    EXPECT_ANY_THROW(srpen().SetDanCastka(true, 77, 2, Sloupec::preplrok, 500));
    EXPECT_EQ(srpen().FindDan(77), nullptr);

    // A refused update gives the row its old values back.
    odmitat("UPDATE", "STAV_MES");
    EXPECT_ANY_THROW(srpen().SetUzavDan(true, 1));
    EXPECT_EQ(srpen().uzav_dan, 0);
    EXPECT_EQ(mes("uzav_dan").toInt(), 0);
    // One report for each refused write: the closing, the new tax row and the update of the month
    // row.
    prijmoutChyby(3);

    // The scopes are left clean: the next write goes through.
    sql("DROP TRIGGER odmitnout_UPDATE_STAV_MES");
    srpen().SetProcZivNaklNorm(true, 4800);
    commit();
    EXPECT_EQ(mes("proczivnakl_norm").toInt(), 4800);
}

TEST_F(MonthRowsDbTest, AddedOverpaymentsThatDoNotFitTheColumnAreRefused)
{
    const qint32 max = std::numeric_limits<qint32>::max();
    srpen().SetDanCastka(true, 5, 4, Sloupec::prepldan, max - 10);
    commit();
    try {
        // The overflow arises in prepldan, at max - 10 plus 20, while prepldanpo1 would only reach
        // 22. So the call adds the amounts to the plain columns as well as to the po1 ones.
        mesice().AddPreplatkyPo1(true, 908, 5, 4, {1, 20, 0, 0});
        ADD_FAILURE() << "the sum was cut";
    } catch (const std::overflow_error& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("prepldan")))
            << e.what();
    }
    EXPECT_THROW(mesice().AddPreplatekSr(true, 908, 5, 4, max), std::overflow_error);
    commit();
    // The first amount would have fitted, 100 + 1 and 1 + 1, but it is not kept either: an
    // addition is taken whole or not at all.
    EXPECT_EQ(srpen().FindDan(5)->preplslv, 100);
    EXPECT_EQ(srpen().FindDan(5)->preplslvpo1, 1);
    EXPECT_EQ(dan("preplslv", 5).toInt(), 100);
    EXPECT_EQ(dan("prepldan", 5).toInt(), max - 10);

    // A sum that fits is added, also where the amounts are large.
    mesice().AddPreplatky(true, 908, 5, 4, {0, 10, 0, 0});
    commit();
    EXPECT_EQ(dan("prepldan", 5).toInt(), max);

    // Carrying into the next month adds the chain up in 64 bits and refuses what overflows.
    EXPECT_THROW(mesice().PrenestDane(true, CAoObdobi(9, 2009)), std::overflow_error);
    EXPECT_EQ(mesice().Find(909), nullptr);
    EXPECT_EQ(mes("COUNT(*)", 909).toInt(), 0);
}

TEST(TaxRowTest, ColumnsByNameAndTheDatesStatusTakePartInEquality)
{
    CAoStavDan row(5, 4);
    // Fills the columns by enumerator number, then reads them by name. This holds the enumerators
    // to the values 0 to 14 in the order of the names listed below; reordering them would break
    // it.
    for (int i = 0; i < 15; ++i)
        row.SetCastka(static_cast<Sloupec>(i), i + 1);
    const CAoStavDan::Castky c = row.GetCastky();
    EXPECT_EQ((std::array<qint32, 15>{c.preplslv, c.prepldan, c.preplrok, c.preplmes, c.prepldansr,
                                      c.preplslvpo1, c.prepldanpo1, c.preplrokpo1, c.preplmespo1,
                                      c.prepldansrpo1, c.vraceno_slv, c.vraceno_dan, c.vraceno_rok,
                                      c.vraceno_mes, c.vraceno_dansr}),
              (std::array<qint32, 15>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

    const COleDateTime den = InitDatum(2009, 10, 1);
    row.SetVraceni(CAoStavDan::Vraceni::rok, 300, den);
    EXPECT_EQ(row.vraceno_rok, 300);
    EXPECT_EQ(FormatDatumISO(row.vracdat_rok), "2009-10-01");

    // The same value, once valid and once empty: the rows differ.
    CAoStavDan kopie(row);
    EXPECT_TRUE(kopie == row);
    // Only the status is changed here, so equality has to look at the status and not just at the
    // stored date value.
    kopie.vracdat_rok.SetStatus(COleDateTime::null);
    EXPECT_FALSE(kopie == row);

    // A row for a key and kind: zero amounts, empty dates; Reset keeps key, kind and dates.
    const CAoStavDan nova(9, 2);
    EXPECT_TRUE(nova == CAoStavDan(9, 2, {}, {}));
    EXPECT_EQ(nova.vracdat_dansr.GetStatus(), COleDateTime::null);
    row.Reset();
    EXPECT_EQ(row.GetCastky().vraceno_dansr, 0);
    EXPECT_EQ(row.key, 5);
    EXPECT_EQ(row.druh_org, 4);
    EXPECT_EQ(FormatDatumISO(row.vracdat_rok), "2009-10-01");
}
