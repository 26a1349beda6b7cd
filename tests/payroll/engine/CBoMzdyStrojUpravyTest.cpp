/*
 * Exercises editing of an open employee's payroll month: adding, checking, changing and removing
 * wage and deduction items, and finding where the pay-out goes. The in-memory tests build an item
 * by hand, pass it to the engine, then compare the returned number, the questions queued in
 * m_varovani and the month's own lists. A call made with the check on can refuse an item and leave
 * the month as it was; the same call with the check off stores it. The bank connection tests work
 * against the test database instead, where negative ids stand for connections not stored yet and
 * tie the items to them.
 */
#include "../PayrollTestSupport.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoDanRok.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

// An engine with one open employee whose current month (March 2009) has the relation 1.
class UpravyH4Test : public testing::Test
{
protected:
    void SetUp() override
    {
        // The engine is put into the open state field by field, without loading an employee. The
        // relation has to be in m_pomery first, because the month is given the address of that
        // element.
        stroj.m_otevren = true;
        stroj.m_pracovnikId = 7;
        stroj.m_pomery.emplace_back(1);
        stroj.m_mesic.SetObdobi(CAoObdobi(3, 2009));
        stroj.m_mesic.AddPomerMes(&stroj.m_pomery.front());
    }

    // Registers a component so that the checks can tell its kind of calculation. The kind comes
    // from `vypocet` and not from the code number, so a test defines its codes before it calls a
    // check that depends on them.
    void definuj(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        stav.GetSlozkyStav().SetPopis(kod, popis);
    }

    // Fields not named here keep the defaults of CBoSrazkaS; the tests that need a way or a target
    // of the pay-out set zpusob and cil afterwards.
    static CBoSrazkaS srazka(quint16 kod, qint32 sazba, qint32 pocjed, qint32 pocdal = 0)
    {
        CBoSrazkaS s;
        s.kod = kod;
        s.sazba = sazba;
        s.pocjed = pocjed;
        s.pocdal = pocdal;
        return s;
    }

    // Declared before the engine, so it is constructed first and destroyed last.
    StavProgramu stav{nullptr};
    CBoMzdyStroj stroj;
};

TEST_F(UpravyH4Test, DeductionChecksRefuseWithoutChangingTheMonth)
{
    definuj(5010, Vypocet::SRAZKY_KCZBYVA);
    definuj(5011, Vypocet::SRAZKY_KCZBYVAUROK);
    definuj(4100, Vypocet::POHLED_PENZZAMT);
    definuj(4101, Vypocet::POHLED_ZIVPZAMT);

    // The remaining-balance deductions return their question itself, nothing queued.
    EXPECT_EQ(stroj.AddSrazka(srazka(5010, 500, 0), nullptr, true, true), 10092);
    EXPECT_EQ(stroj.AddSrazka(srazka(5011, 500, 0), nullptr, true, true), 10092);
    EXPECT_TRUE(stroj.m_mesic.m_srazky.empty());
    EXPECT_TRUE(stroj.m_varovani.empty());

    // Employer's pension contribution: a negative rate and a second count queue two questions.
    EXPECT_EQ(stroj.AddSrazka(srazka(4100, -10, 0, 3), nullptr, true, true), 2);
    // The 2 returned above is the number of questions queued, unlike the 10092 of the
    // remaining-balance deductions, which is the question itself. The comparison also fixes the
    // order of the two.
    EXPECT_EQ(stroj.m_varovani, (std::vector<qint32>{10205, 10206}));
    EXPECT_TRUE(stroj.m_mesic.m_zalohy.empty());
    stroj.m_varovani.clear();
    // The same rate and counts under 4101 raise 10205 alone, so 10206 depends on the
    // POHLED_PENZZAMT calculation.
    EXPECT_EQ(stroj.CheckSrazka(srazka(4101, -10, 0, 3), 4101), 1);
    EXPECT_EQ(stroj.m_varovani, (std::vector<qint32>{10205}));

    // Confirmed (called again without the check) or complete, the item goes in (what the
    // recomputation then pays out: PrepocetMesiceTest).
    EXPECT_EQ(stroj.AddSrazka(srazka(5010, 500, 2000), nullptr, true, true), 0);
    EXPECT_EQ(stroj.AddSrazka(srazka(4100, -10, 0, 3), nullptr, true, false), 0);
    // The two items land in different lists: 5010 in m_srazky and 4100 in m_zalohy.
    EXPECT_EQ(stroj.m_mesic.m_srazky.size(), 1u);
    EXPECT_EQ(stroj.m_mesic.m_zalohy.size(), 1u);
    // The helper sets no item number, yet the item is found under number 1 and not under 2.
    EXPECT_TRUE(stroj.ExistsSrazka(0, 5010, 1));
    EXPECT_FALSE(stroj.ExistsSrazka(0, 5010, 2));
}

TEST_F(UpravyH4Test, PayOutItemAdvancesTheGuidedStep)
{
    stroj.m_stav = 2;
    stroj.AddSrazka(srazka(5010, 0, 0), nullptr, false, false);
    EXPECT_EQ(stroj.m_stav, 2);
    // Of the two codes just 5099, the pay-out item, moves the step from 2 to 3; 5010 left it at 2.
    stroj.AddSrazka(srazka(5099, 0, 0), nullptr, false, false);
    EXPECT_EQ(stroj.m_stav, 3);
}

TEST_F(UpravyH4Test, RemovingByKeyAndSetting)
{
    stroj.AddSrazka(srazka(5010, 100, 0), nullptr, false, false);
    stroj.RemoveSrazkaKlic(0, 5020, 1, true); // the month has no such item
    EXPECT_EQ(stroj.m_mesic.m_srazky.size(), 1u);

    CBoSrazkaS nove = srazka(5010, 300, 10);
    nove.zpusob = 3;
    nove.cil = 42;
    // The first argument is the stored item itself, so the new rate 300 and target 42 are read
    // back from the month's list.
    stroj.SetSrazka(stroj.m_mesic.m_srazky.front(), nove, nullptr, true, true);
    EXPECT_EQ(stroj.m_mesic.m_srazky.front().sazba, 300);
    EXPECT_EQ(stroj.m_mesic.m_srazky.front().cil, 42);
    EXPECT_EQ(stroj.m_mesic.m_srazky.front().kod, 5010); // the key stays

    stroj.RemoveSrazkaKlic(0, 5010, 1, true);
    EXPECT_TRUE(stroj.m_mesic.m_srazky.empty());

    CBoMzdaS polozka;
    polozka.kod = 3040;
    stroj.AddMzda(polozka, nullptr, true);
    ASSERT_NE(stroj.m_mesic.FindPolozka(0, 3040, 1), nullptr);
    // Code 3040 exists with number 1, so asking for number 2 must remove nothing: the whole key
    // has to match, not the code alone.
    stroj.RemoveMzdaKlic(0, 3040, 2, true);
    EXPECT_NE(stroj.m_mesic.FindPolozka(0, 3040, 1), nullptr);
    stroj.RemoveMzdaKlic(0, 3040, 1, true);
    EXPECT_EQ(stroj.m_mesic.FindPolozka(0, 3040, 1), nullptr);
}

TEST_F(UpravyH4Test, SettlementItemAsksWithoutTheRequestOfThePreviousYear)
{
    CBoMzdaS rz;
    rz.kod = 3013;
    rz.hodnota = -500;
    EXPECT_EQ(stroj.AddMzda(rz, nullptr, true), 1); // no record of 2008 at all
    EXPECT_EQ(stroj.m_varovani, (std::vector<qint32>{10028}));
    EXPECT_EQ(stroj.m_mesic.FindPolozka(0, 3013, 0), nullptr);

    stroj.m_danRoky.push_back(CAoDanRok::CreateRok(2008, 1, false));
    stroj.m_varovani.clear();
    // A record of 2008 now exists, but its zal_zuctovat is not set, so the question is still
    // asked.
    EXPECT_EQ(stroj.AddMzda(rz, nullptr, true), 1);
    // Confirmed: the item is added.
    EXPECT_EQ(stroj.AddMzda(rz, nullptr, false), 0);
    // The lookup that gave nullptr after the refusal now finds the item, which shows that the
    // refusal had stored nothing.
    EXPECT_NE(stroj.m_mesic.FindPolozka(0, 3013, 0), nullptr);

    stroj.m_danRoky.front().zal_zuctovat = true;
    stroj.m_varovani.clear();
    EXPECT_EQ(stroj.CheckMzda(rz, 3013, CAoObdobi(3, 2009)), 0);
    // Another payer's record of the year does not count.
    stroj.m_danRoky.front().cislo_platce = 5;
    EXPECT_EQ(stroj.CheckMzda(rz, 3013, CAoObdobi(3, 2009)), 1);
}

TEST_F(UpravyH4Test, ReductionByStatePaidBaseAsksWhenNoBaseApplies)
{
    definuj(3040, Vypocet::DANE_SNIZENI_POJ);
    CBoMzdaS p;
    p.kod = 3040;
    p.pocjed = 1;
    EXPECT_EQ(stroj.CheckMzda(p, 3040, CAoObdobi(3, 2009)), 1);
    EXPECT_EQ(stroj.m_varovani, (std::vector<qint32>{10066}));
    stroj.m_varovani.clear();
    EXPECT_EQ(stroj.CheckMzda(p, 3040, CAoObdobi(3, 2003)), 0); // 3458 then
    // July and August 2004 pin the boundary: the base still applies in July, and from August the
    // question is asked.
    EXPECT_EQ(stroj.CheckMzda(p, 3040, CAoObdobi(7, 2004)), 0);
    EXPECT_EQ(stroj.CheckMzda(p, 3040, CAoObdobi(8, 2004)), 1);
    p.pocjed = 0;
    stroj.m_varovani.clear();
    // With pocjed at 0 the check passes even for March 2009, the period that raised 10066 with
    // pocjed at 1.
    EXPECT_EQ(stroj.CheckMzda(p, 3040, CAoObdobi(3, 2009)), 0);
}

TEST_F(UpravyH4Test, StateInsuredItemPacksItsDates)
{
    CBoMzdyStroj::StatPojistenec h;
    h.od1 = InitDatum(2009, 3, 5);
    h.do1 = InitDatum(2009, 12, 31);
    // A null start beside a filled end shows that the four dates are packed independently; this
    // one becomes the 0 in cislo_cinnost.
    h.od2 = InitDatumNull();
    h.do2 = InitDatum(2010, 1, 2);
    h.kategorie1 = 6;
    h.kategorie2 = 2;
    h.pocjed = 4000;
    h.informace = 0x10;
    EXPECT_EQ(stroj.AddMzdaStatPojistenec(h, nullptr, false), 0);
    const CBoMzdaS* p = stroj.m_mesic.FindPolozka(0, 3014, 1);
    ASSERT_NE(p, nullptr);
    // A date takes 32 bits: the year in the low 16, the month in the next 8 and the day in the top
    // 8. For 5 March 2009 that is 2009 + 196608 + 83886080 = 84084697.
    EXPECT_EQ(p->cislo_stred, 2009 + 3 * 65536 + 5 * 16777216);
    EXPECT_EQ(quint32(p->hodnota), 2009u + 12u * 65536u + 31u * 16777216u);
    EXPECT_EQ(p->cislo_cinnost, 0);
    EXPECT_EQ(p->cislo_zakazka, 2010u + 65536u + 2u * 16777216u);
    // Both categories share the rate field, the first in the low byte and the second in the next
    // one: 6 + 2 * 256 = 518.
    EXPECT_EQ(p->sazba, 6 + 2 * 256);
    EXPECT_EQ(p->pocjed, 4000);
    EXPECT_EQ(p->informace, 0x10);
    // The layout reads back as the item's own dates.
    EXPECT_TRUE(IsDatumEqual(ToDatum(p->cislo_stred), h.od1));

    h.kategorie1 = 1;
    h.cislo_obj = 9;
    CBoMzdaS& ulozena = *stroj.m_mesic.FindPolozka(0, 3014, 1);
    // `ulozena` refers to the item inside the month and is read again after the call, so the
    // change has to happen in place. The first category drops from 6 to 1 and the rate becomes
    // 513.
    stroj.SetMzdaStatPojistenec(ulozena, h, nullptr, true, false);
    EXPECT_EQ(ulozena.sazba, 1 + 2 * 256);
    EXPECT_EQ(ulozena.cislo_obj, 9);
}

TEST_F(UpravyH4Test, PayOutWayOfTheMonth)
{
    // Starts at 9 so that the 0 expected below proves the method writes the way even when the
    // month has no pay-out item.
    quint8 zpusob = 9;
    EXPECT_EQ(stroj.GetVyplataZpusob(zpusob), 0);
    EXPECT_EQ(zpusob, 0);
    CBoSrazkaS v = srazka(5099, 0, 0);
    v.zpusob = 4;
    v.cil = 12;
    stroj.AddSrazka(v, nullptr, false, false);
    EXPECT_EQ(stroj.GetVyplataZpusob(zpusob), 12);
    EXPECT_EQ(zpusob, 4);
    quint8 z = 0;
    qint32 cil = 0;
    EXPECT_TRUE(stroj.m_mesic.GetVyplataSpojeni(z, cil));
    EXPECT_EQ(cil, 12);
}

TEST_F(UpravyH4Test, PayOutDestinationFromTheEmployeesLists)
{
    // The number 12 is used on purpose as an address id, a bank connection id and an organisation
    // id. A lookup that compares the wrong field would therefore return a wrong record instead of
    // nothing.
    CAoAdresa adresa;
    adresa.adresa_id = 12;
    stroj.m_adresy.push_back(adresa);
    // An address standing for organisation 12 (the employee's own carry organisation 0).
    CAoAdresa adresaOrg;
    adresaOrg.adresa_id = 14;
    adresaOrg.org_id = 12;
    stroj.m_adresy.push_back(adresaOrg);
    CAoBankSpojeni banka;
    banka.bspoj_id = 12;
    stroj.m_bankSpojeni.push_back(banka);
    CAoBankSpojeni bankaOrg;
    bankaOrg.bspoj_id = 13;
    bankaOrg.org_id = 12;
    stroj.m_bankSpojeni.push_back(bankaOrg);
    EXPECT_EQ(stroj.m_mesic.GetAdresaVyplaty(), nullptr); // no pay-out item

    CBoSrazkaS v = srazka(5099, 0, 0);
    v.cil = 12;
    struct Case
    {
        quint8 zpusob;
        const CAoAdresa* adresa;
        const CAoBankSpojeni* spojeni;
    };
    // The expected pointers are taken after the last push_back, since a growing container may move
    // its elements. Ways 2 and 3 match 12 against the record's own id; ways 4 and 5 match it
    // against org_id, giving address 14 and connection 13.
    const Case cases[] = {
        {2, &stroj.m_adresy.front(), nullptr},
        {3, nullptr, &stroj.m_bankSpojeni.front()},
        {4, &stroj.m_adresy.back(), &stroj.m_bankSpojeni.back()},
        {5, &stroj.m_adresy.back(), &stroj.m_bankSpojeni.back()},
        {1, nullptr, nullptr},
    };
    stroj.AddSrazka(v, nullptr, false, false);
    for (const Case& c : cases) {
        stroj.m_mesic.m_srazky.front().zpusob = c.zpusob;
        // The cast makes a failure print the way as a number; a quint8 would be streamed as a
        // character.
        EXPECT_EQ(stroj.m_mesic.GetAdresaVyplaty(), c.adresa) << int(c.zpusob);
        EXPECT_EQ(stroj.m_mesic.GetBankSpojeniVyplaty(), c.spojeni) << int(c.zpusob);
    }
    // To an organisation without one named: neither the employee's own address nor account.
    stroj.m_mesic.m_srazky.front().cil = 0;
    // Target 0 equals the org_id 0 of the employee's own records, so a bare comparison of the two
    // would wrongly pick address 12.
    stroj.m_mesic.m_srazky.front().zpusob = 4;
    EXPECT_EQ(stroj.m_mesic.GetAdresaVyplaty(), nullptr);
    EXPECT_EQ(stroj.m_mesic.GetBankSpojeniVyplaty(), nullptr);
    stroj.m_mesic.m_srazky.front().cil = 99;
    stroj.m_mesic.m_srazky.front().zpusob = 3;
    EXPECT_EQ(stroj.m_mesic.GetBankSpojeniVyplaty(), nullptr);
    EXPECT_EQ(stroj.m_mesic.GetOrganVyplaty(), nullptr); // not an organisation's way
}

TEST_F(UpravyH4Test, AssignmentItemsCarriedToAnotherMonth)
{
    CBoMzdaS utvar;
    utvar.kod = 6100;
    utvar.hodnota = 5;
    stroj.m_mesic.InsertPolozka(utvar);
    CBoMzdaS uvazek;
    uvazek.kod = 6000;
    uvazek.sazba = 240;
    stroj.m_mesic.m_pomery.front().AddPolozka(uvazek);
    // The two items live in different places, 6100 in the month itself and 6000 in the month of
    // the relation, and are collected together for relation 1.
    const auto polozky = stroj.GetZarazeniPolozky(stroj.m_mesic, 1);
    ASSERT_TRUE(polozky.utvar && polozky.uvazek);
    EXPECT_FALSE(polozky.ucet);

    CBoPracMes jiny(CAoObdobi(4, 2009));
    EXPECT_FALSE(stroj.SetZarazeniPolozky(jiny, 1, polozky)); // no month of the relation
    jiny.AddPomerMes(&stroj.m_pomery.front());
    EXPECT_TRUE(stroj.SetZarazeniPolozky(jiny, 1, polozky));
    EXPECT_EQ(jiny.FindPolozka(0, 6100, 1)->hodnota, 5);
    EXPECT_EQ(jiny.FindPomerUvazekItem(1)->sazba, 240);
}

// ---- the pay-out bank connection stored in the data set ----

class UpravyH4BankaTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        stroj.m_otevren = true;
        stroj.m_pracovnikId = 7;
        // Two 5099 items share the unsaved connection -1, while 5020 points to another, -2.
        // Insertion goes by code, so 5020 comes first in the list although it is added last.
        for (qint32 cil : {-1, -1, -2}) {
            CBoSrazkaS s;
            s.kod = cil == -2 ? 5020 : 5099;
            s.zpusob = 3;
            s.cil = cil;
            stroj.m_mesic.InsertSrazkaPodleKodu(s);
        }
        spojeni.bspoj_id = -1; // new, not stored yet
        spojeni.SetUcet(QStringLiteral("123456789"), QStringLiteral("0100"), {}, {}, {});
    }

    // Returns the targets in list order, so one comparison covers both the relinked items and the
    // neighbour that must stay untouched.
    std::vector<qint32> cile() const
    {
        std::vector<qint32> v;
        for (const CBoSrazkaS& s : stroj.m_mesic.m_srazky)
            v.push_back(s.cil);
        return v;
    }

    CBoMzdyStroj stroj;
    CAoBankSpojeni spojeni;
};

TEST_F(UpravyH4BankaTest, OneRowForAllItemsOfTheConnection)
{
    const qint32 pocet = stroj.ZapisBankSpojeniVyplaty(spojeni);
    commit();
    // The result counts the items relinked, not the rows written: two items, one row.
    EXPECT_EQ(pocet, 2);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BANK_SPOJ")).toInt(), 1);
    const qint32 id =
        value(QStringLiteral("SELECT bspoj_id FROM BANK_SPOJ WHERE pracovnik_id=7")).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(cile(), (std::vector<qint32>{-2, id, id}));

    // No item names it: nothing is stored.
    spojeni.bspoj_id = -9;
    // The 0 for no matching item is distinct from the -1 returned when the insert fails.
    EXPECT_EQ(stroj.ZapisBankSpojeniVyplaty(spojeni), 0);
    commit();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BANK_SPOJ")).toInt(), 1);
}

TEST_F(UpravyH4BankaTest, AFailedInsertLeavesTheItemsLinked)
{
    // The trigger makes SQLite abort every insert into BANK_SPOJ, which forces the failure path.
    sql(QStringLiteral("CREATE TRIGGER odmitni BEFORE INSERT ON BANK_SPOJ "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_EQ(stroj.ZapisBankSpojeniVyplaty(spojeni), -1);
    // The items keep -1, which still equals spojeni.bspoj_id, so the link between them is not
    // lost.
    EXPECT_EQ(cile(), (std::vector<qint32>{-2, -1, -1}));
    EXPECT_FALSE(m_handler.errors.isEmpty()); // the database's refusal was reported
    m_handler.errors.clear();
}

TEST_F(UpravyH4BankaTest, PayOutToAnOrganisation)
{
    sql(QStringLiteral("INSERT INTO ORGANIZACE (org_id, firma_id, druh, nazev, misto, zkratka) "
                       "VALUES (31, 0, 6, 'Pojišťovna', 'Praha', 'P')"));
    // The month's pay-out item is its first own 5099.
    CBoSrazkaS& vyplata = *stroj.m_mesic.FindSrazkaPodleKodu(0, 5099, 1);
    vyplata.zpusob = 4;
    vyplata.cil = 31;
    const CAoOrganAdresa* org = stroj.m_mesic.GetOrganVyplaty();
    ASSERT_NE(org, nullptr);
    // The organisation is found through its ORGANIZACE row, whereas the address is sought in the
    // employee's lists, which hold none for organisation 31.
    EXPECT_EQ(stroj.m_mesic.GetAdresaVyplaty(), nullptr);
    vyplata.cil = 32;
    EXPECT_EQ(stroj.m_mesic.GetOrganVyplaty(), nullptr);
}

} // namespace
