/*
 * Checks the numbering, ordering, comparison and lookup of state messages in memory, and their
 * insert, update and delete in STAV_MESSAGE. The database test commits after each write before it
 * reads the row back.
 */
#include "payroll/core/StavMessages.h"

#include "../PayrollTestSupport.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

TEST(StavMessagesTest, NumberingOrderAndComparison)
{
    CAoStavMessage sedm;
    sedm.cislo = 7;
    CAoStavMessage nova;
    NumberFrom(nova, &sedm);
    EXPECT_EQ(nova.cislo, 8);
    CAoStavMessage prvni;
    NumberFrom(prvni, nullptr);
    EXPECT_EQ(prvni.cislo, 1);
    // A message that already has a number keeps it: 7 stays, although the one before it is number
    // 1.
    NumberFrom(sedm, &prvni);
    EXPECT_EQ(sedm.cislo, 7);

    // A message without a number sorts after the numbered ones, and two without a number are not
    // after each other, which keeps the order strict.
    CAoStavMessage bezCisla;
    EXPECT_TRUE(IsNumberAfter(bezCisla, sedm));
    EXPECT_FALSE(IsNumberAfter(sedm, bezCisla));
    EXPECT_TRUE(IsNumberAfter(nova, sedm));
    EXPECT_FALSE(IsNumberAfter(bezCisla, CAoStavMessage()));

    CAoStavMessage jina = nova;
    EXPECT_TRUE(IsMessageEqual(jina, nova));
    jina.msg_title = QStringLiteral("Jiný titulek");
    EXPECT_FALSE(IsMessageEqual(jina, nova));
    // The title does not belong to the key, so the two still count as the same message with
    // changed content.
    EXPECT_TRUE(IsSameKey(jina, nova));
    jina.msg_title = nova.msg_title;
    jina.plati_do = InitDatum(2009, 12, 31);
    EXPECT_FALSE(IsMessageEqual(jina, nova));
}

TEST_F(PeriodStateTest, MessagesWriteTheirRows)
{
    m_stav->SetFirma(1, 0);
    CAoStavMessage zprava;
    zprava.cislo = 3;
    SetMessageValues(zprava, 1, 2, InitDatum(2009, 1, 1), InitDatumNull(),
                     QStringLiteral("Uzávěrka"), QStringLiteral("Do pátku"), 0);
    DbInsert(*m_stav, zprava);
    commit();
    EXPECT_EQ(value("SELECT msg_title FROM STAV_MESSAGE WHERE firma_id=1 AND cislo=3").toString(),
              QString::fromUtf8("Uzávěrka"));
    zprava.msg_text = QStringLiteral("Do čtvrtka");
    DbUpdate(*m_stav, zprava);
    commit();
    EXPECT_EQ(value("SELECT msg_text FROM STAV_MESSAGE WHERE cislo=3").toString(),
              QString::fromUtf8("Do čtvrtka"));
    DbDelete(*m_stav, zprava);
    commit();
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MESSAGE").toInt(), 0);
}

TEST(StavMessagesTest, FindMessageByNumber)
{
    CAoStavMessageList list;
    CAoStavMessage zprava;
    zprava.cislo = 4;
    zprava.msg_title = QStringLiteral("Čtvrtá");
    list.Add(zprava);
    list.Add(CAoStavMessage());
    const CAoStavMessage* nalezena = FindMessage(list, 4);
    ASSERT_NE(nalezena, nullptr);
    EXPECT_EQ(nalezena->msg_title, QStringLiteral("Čtvrtá"));
    // The second message was added without a number after number 4 and is found under 5.
    ASSERT_NE(FindMessage(list, 5), nullptr);
    EXPECT_EQ(FindMessage(list, 3), nullptr);
}
