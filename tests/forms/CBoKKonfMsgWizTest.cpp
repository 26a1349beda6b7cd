/*
 * Exercises the message wizard and the writing of its list to STAV_MESSAGE. The wizard's Save
 * changes only the CAoStavMessageList in memory; UlozitZmenyZprav then compares that list with a
 * snapshot and writes the difference. The snapshot therefore has to be copied before Save or
 * Remove touches the list. The first test needs no database, and the last one leaves the wizard
 * out and calls WriteChanges in its two partial modes.
 */
#include "forms/CBoKKonfMsgWiz.h"

#include "KonfMsgFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKontrolaPrvek.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

TEST(CBoKKonfMsgWizTest, ATitleIsRequiredAndTheValidityMustEndAfterItBegins)
{
    const COleDateTime zadne = InitDatumNull();
    const COleDateTime leden = InitDatum(2010, 1, 1);
    const COleDateTime unor = InitDatum(2010, 2, 1);
    const struct
    {
        const char* nazev;
        COleDateTime od;
        COleDateTime po;
        int kod;
        bool poradi; // the date edits refuse the order
    } pripady[] = {
        {"", unor, leden, 15419, true},          // the title is checked first
        {"Uzávěrka", leden, leden, 15241, true}, // equal dates are refused
        {"Uzávěrka", unor, leden, 15241, true},  {"Uzávěrka", leden, unor, 0, false},
        {"Uzávěrka", zadne, leden, 0, false}, // an open start has no order
        {"Uzávěrka", leden, zadne, 0, false},    {"Uzávěrka", zadne, zadne, 0, false},
    };
    CAoStavMessageList list;
    for (const auto& p : pripady) {
        // A new wizard for each row, because the read-only state set at the end of a pass would
        // silence the next row's checks.
        CBoKKonfMsgWiz wiz(nullptr, 0, {});
        wiz.InitNew(list, 0);
        wiz.m_nazev = QString::fromUtf8(p.nazev);
        wiz.m_platiOd = p.od;
        wiz.m_platiDo = p.po;
        EXPECT_EQ(wiz.Validate(0), p.kod) << p.nazev << " " << p.kod;
        // The date edits refuse the same order as soon as one is left.
        CAoKontrolaPrvek edit(2277);
        // Loading fills the fresh edit from m_platiDo, so the save below reads the row's own end
        // date back.
        wiz.OnDatum(CAoKontrolaData::kSmerLoad, edit, 11, &wiz.m_platiDo);
        // The first row gives 15241 here although Validate gave 15419: the edit looks at the
        // dates, not at the title.
        EXPECT_EQ(wiz.OnDatum(CAoKontrolaData::kSmerSave, edit, 11, &wiz.m_platiDo),
                  p.poradi ? 15241 : 0);
        // Read-only comes last, since it turns even the refused rows into 0.
        wiz.SetReadOnly(true);
        EXPECT_EQ(wiz.Validate(0), 0);
    }
}

TEST_F(KonfMsgTest, NewMessagesAreNumberedAfterTheHighestAlsoAfterADeletion)
{
    CAoStavMessageList list = nacist();
    // Stores one message through a wizard and returns its number. The list is captured by
    // reference, so each call numbers on from the messages left by the earlier ones.
    const auto nova = [&](const char* nazev) {
        const CAoStavMessageList snimek = list;
        CBoKKonfMsgWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.InitNew(list, 7);
        wiz.m_nazev = QString::fromUtf8(nazev);
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        EXPECT_TRUE(UlozitZmenyZprav(&casovyStav, list, snimek));
        return wiz.m_cislo;
    };
    EXPECT_EQ(nova("První"), 1);
    EXPECT_EQ(nova("Druhá"), 2);
    EXPECT_EQ(nova("Třetí"), 3);
    EXPECT_EQ(ulozeno(), "1:První,2:Druhá,3:Třetí");

    // The middle one is deleted; the next new one still follows the highest.
    const CAoStavMessageList snimek = list;
    // Numbers 1 and 3 remain. Counting the messages and adding one would give 3 again, while the
    // highest plus one gives 4.
    ASSERT_TRUE(list.Remove(2));
    ASSERT_TRUE(UlozitZmenyZprav(&casovyStav, list, snimek));
    EXPECT_EQ(ulozeno(), "1:První,3:Třetí");
    EXPECT_EQ(nova("Čtvrtá"), 4);
    EXPECT_EQ(ulozeno(), "1:První,3:Třetí,4:Čtvrtá");
    EXPECT_EQ(Value(QStringLiteral("SELECT uzivatel_id || '/' || platnost || '/' || typ_mssg "
                                   "FROM STAV_MESSAGE WHERE cislo = 4"))
                  .toString(),
              "7/1/1");
    // Read back, the list is in number order.
    const CAoStavMessageList znovu = nacist();
    ASSERT_EQ(znovu.GetCount(), 3);
    EXPECT_EQ(znovu.GetItems()[2].cislo, 4);
}

TEST_F(KonfMsgTest, AnEditedMessageKeepsItsNumberAndAnUnchangedOneIsNotWritten)
{
    CAoStavMessageList list = nacist();
    {
        const CAoStavMessageList snimek = list;
        // The number 0 is not kept: as the first message of an empty list it becomes 1, which the
        // update and LoadZprava below rely on.
        CAoStavMessage zprava(0, 1, 3, 5, InitDatum(2010, 1, 1), InitDatumNull(),
                              QStringLiteral("Uzávěrka"), QStringLiteral("Do pátku"));
        list.Add(zprava);
        ASSERT_TRUE(UlozitZmenyZprav(&casovyStav, list, snimek));
    }
    {
        // Confirmed without a change: the row is not written (another user's change stays).
        Exec(QStringLiteral("UPDATE STAV_MESSAGE SET msg_text = 'jinde' WHERE cislo = 1"));
        const CAoStavMessageList snimek = list;
        CBoKKonfMsgWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        ASSERT_TRUE(wiz.LoadZprava(list, 1));
        EXPECT_EQ(wiz.m_typ, 3);
        ASSERT_EQ(wiz.Save(0), 0);
        // The list still holds "Do pátku", as does the snapshot, so there is no difference to
        // write and "jinde" survives in the row.
        ASSERT_TRUE(UlozitZmenyZprav(&casovyStav, list, snimek));
        EXPECT_EQ(Value(QStringLiteral("SELECT msg_text FROM STAV_MESSAGE")).toString(), "jinde");
    }
    const CAoStavMessageList snimek = list;
    CBoKKonfMsgWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_TRUE(wiz.LoadZprava(list, 1));
    wiz.m_nazev = QStringLiteral("Uzávěrka mezd");
    wiz.m_platnost = 0;
    ASSERT_EQ(wiz.Save(0), 0);
    // Now the title and platnost differ from the snapshot, and the text is written from the list
    // too: "jinde" gives way to "Do pátku".
    ASSERT_TRUE(UlozitZmenyZprav(&casovyStav, list, snimek));
    EXPECT_EQ(ulozeno(), "1:Uzávěrka mezd");
    // The type and the author are kept.
    EXPECT_EQ(Value(QStringLiteral("SELECT platnost || '/' || typ_mssg || '/' || uzivatel_id || "
                                   "'/' || msg_text FROM STAV_MESSAGE"))
                  .toString(),
              "0/3/5/Do pátku");

    // A read-only controller changes nothing in the list.
    CBoKKonfMsgWiz jenCteni(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_TRUE(jenCteni.LoadZprava(list, 1));
    jenCteni.SetReadOnly(true);
    jenCteni.m_nazev = QStringLiteral("Jinak");
    EXPECT_EQ(jenCteni.Save(0), 0);
    // Save returned 0 in read-only mode as well, so only the title left in the list shows that
    // nothing was changed.
    EXPECT_EQ(list.Find(1)->msg_title, "Uzávěrka mezd");
}

TEST_F(KonfMsgTest, TheWriteModesLeaveOutDeletionsOrEverythingElse)
{
    CAoStavMessageList puvodni;
    puvodni.Add(
        CAoStavMessage(1, 1, 1, 0, InitDatumNull(), InitDatumNull(), QStringLiteral("A"), {}));
    puvodni.Add(
        CAoStavMessage(2, 1, 1, 0, InitDatumNull(), InitDatumNull(), QStringLiteral("B"), {}));
    // Against an empty snapshot both messages count as new.
    ASSERT_TRUE(UlozitZmenyZprav(&casovyStav, puvodni, CAoStavMessageList()));
    EXPECT_EQ(ulozeno(), "1:A,2:B");

    // Against the snapshot: 1 changed, 2 gone, 3 new.
    CAoStavMessageList nove;
    nove.Add(
        CAoStavMessage(1, 1, 1, 0, InitDatumNull(), InitDatumNull(), QStringLiteral("A2"), {}));
    nove.Add(CAoStavMessage(3, 1, 1, 0, InitDatumNull(), InitDatumNull(), QStringLiteral("C"), {}));
    // WriteChanges is called directly, so the transaction is opened and committed here. Both modes
    // get the same two lists.
    const auto zapsat = [&](KonfMsgZapis rezim) {
        casovyStav.AddTransRef();
        casovyStav.BeginTrans();
        WriteChanges(casovyStav, nove, puvodni, rezim);
        casovyStav.CommitTrans();
    };
    zapsat(KonfMsgZapis::JenMazani);
    EXPECT_EQ(ulozeno(), "1:A");
    // Row 2 is put back so that the next mode has a deletion to leave out; without it the result
    // could not tell whether deletions were skipped.
    Exec(QStringLiteral("INSERT INTO STAV_MESSAGE (firma_id, cislo, platnost, typ_mssg, "
                        "uzivatel_id, msg_title, msg_text) VALUES (1, 2, 1, 1, 0, 'B', '')"));
    zapsat(KonfMsgZapis::BezMazani);
    EXPECT_EQ(ulozeno(), "1:A2,2:B,3:C");
}

} // namespace
