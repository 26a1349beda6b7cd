/*
 * Checks how event messages are stored, numbered and displayed. Most tests write rows through the
 * fixture's insert and read them back with its load, while one works on the message list alone,
 * without the database. The number given to an event is its key for update and delete, and it also
 * sets the order in the list.
 */
#include "KonfiguraceTestSupport.h"
#include "common/CAoStavMessage.h"
#include "common/CListRows.h"
#include "common/Datum.h"

namespace {

constexpr int kAktivni = 3;
constexpr int kNeaktivni = 4;

class UdalostiTest : public KonfiguraceTest
{
protected:
    // Every event starts on 1 March 2009 with no end date and type 1, unless an update changes it
    // later.
    void insert(qint16 cislo, qint16 platnost, const QString& title, const QString& text,
                qint32 uzivatel = 7)
    {
        data.InsertStavMessage(1, cislo, platnost, 1, datum(2009, 3, 1), InitDatumNull(), title,
                               text, uzivatel);
    }

    CAoStavMessageList load()
    {
        CAoStavMessageList list;
        data.LoadStavMessages(1, list);
        return list;
    }
};

TEST_F(UdalostiTest, EventsRoundTripWithTheirEmptyValuesAsNull)
{
    const QString dlouhy(200, u'x');
    // Event 2 goes in before event 1, so the order after loading must come from the numbers. User
    // 0 and the empty text are the values expected as NULL in the table.
    insert(2, 1, dlouhy, QString(), 0);
    insert(1, 0, QStringLiteral("Uzávěrka"), QStringLiteral("Do pátku"));
    data.UpdateStavMessage(1, 1, 1, 2, datum(2009, 1, 1), datum(2009, 12, 31),
                           QStringLiteral("Uzávěrka roku"), QStringLiteral("Do pátku"), 9);
    EXPECT_TRUE(value("SELECT uzivatel_id FROM STAV_MESSAGE WHERE cislo=2").isNull());
    EXPECT_TRUE(value("SELECT msg_text FROM STAV_MESSAGE WHERE cislo=2").isNull());

    const CAoStavMessageList list = load();
    ASSERT_EQ(list.GetCount(), 2);
    const CAoStavMessage& prvni = list.GetItems()[0];
    EXPECT_EQ(prvni.cislo, 1);
    EXPECT_EQ(prvni.typ_mssg, 2);
    EXPECT_EQ(prvni.uzivatel_id, 9);
    EXPECT_TRUE(IsDatumEqual(prvni.plati_do, datum(2009, 12, 31)));
    EXPECT_EQ(prvni.msg_title, QStringLiteral("Uzávěrka roku"));
    const CAoStavMessage& druha = list.GetItems()[1];
    EXPECT_EQ(druha.uzivatel_id, 0);
    EXPECT_EQ(druha.msg_title, dlouhy);
    EXPECT_TRUE(druha.msg_text.isEmpty());
    EXPECT_EQ(druha.plati_do.GetStatus(), COleDateTime::null);
}

TEST_F(UdalostiTest, DeletingAnEventKeepsTheOthersNumbers)
{
    for (qint16 cislo : {1, 2, 3, 4})
        insert(cislo, 1, QStringLiteral("U%1").arg(cislo), QString());
    data.DeleteStavMessage(1, 3);
    const CAoStavMessageList list = load();
    QList<qint16> cisla;
    for (const CAoStavMessage& m : list.GetItems())
        cisla << m.cislo;
    EXPECT_EQ(cisla, (QList<qint16>{1, 2, 4}));
}

TEST_F(UdalostiTest, ListOrdersByNumberAndNumbersNewEvents)
{
    CAoStavMessageList list;
    // A default message asks the list for a number. The first gets 1 in the empty list; the last
    // gets 6, one above the highest number 5, so the gaps at 2 and 4 are not filled.
    EXPECT_TRUE(list.Add(CAoStavMessage()));
    EXPECT_TRUE(list.Add(CAoStavMessage(5, 1, 1, 0, InitDatumNull(), InitDatumNull(), {}, {})));
    EXPECT_TRUE(list.Add(CAoStavMessage(3, 1, 1, 0, InitDatumNull(), InitDatumNull(), {}, {})));
    // Differs from the stored event 3 in its second argument and is still refused: the number
    // alone decides what counts as a duplicate.
    EXPECT_FALSE(list.Add(CAoStavMessage(3, 0, 1, 0, InitDatumNull(), InitDatumNull(), {}, {})));
    EXPECT_TRUE(list.Add(CAoStavMessage()));
    QList<qint16> cisla;
    for (const CAoStavMessage& m : list.GetItems())
        cisla << m.cislo;
    EXPECT_EQ(cisla, (QList<qint16>{1, 3, 5, 6}));
}

TEST_F(UdalostiTest, TheListShowsShortenedTextsAndTheActiveState)
{
    // The 200-character title and the 90-character text of the next event are both cut to 80 in
    // the control. The second argument, 1 or 0, selects the active or inactive image.
    insert(1, 1, QString(200, u't'), QStringLiteral("popis"));
    insert(2, 0, QStringLiteral("Neplatná"), QString(90, u'p'));
    CListRows control(5);
    ASSERT_EQ(data.FillStavMessageList(load(), &control, kAktivni, kNeaktivni), 2);
    EXPECT_EQ(control.Text(0, 0), FormatDatum(datum(2009, 3, 1)));
    EXPECT_EQ(control.Text(0, 1), QString());
    EXPECT_EQ(control.Text(0, 2), QString(80, u't'));
    EXPECT_EQ(control.Text(0, 4), QStringLiteral("1"));
    EXPECT_EQ(control.Image(0), kAktivni);
    EXPECT_EQ(control.ItemData(1), 2);
    EXPECT_EQ(control.Text(1, 3), QString(80, u'p'));
    EXPECT_EQ(control.Image(1), kNeaktivni);

    CListRows uzky(4); // no room for the number
    EXPECT_EQ(data.FillStavMessageList(load(), &uzky, kAktivni, kNeaktivni), 0);
    // The row is added before its texts are set. Filling stops at the first text that does not
    // fit, so one incomplete row remains although the result is 0.
    EXPECT_EQ(uzky.RowCount(), 1);
}

} // namespace
