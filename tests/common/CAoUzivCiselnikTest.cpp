/*
 * Checks items of user code lists: their key, equality, order, numbering, and the writes that turn
 * one list into another. An id is kind x 256 + number, and id 0 marks an item that has none yet.
 * AddUzivCiselnik keeps a list ordered by kind and id and numbers such an item after the last one
 * of its kind, by the rule tested on AssignKod. SaveUzivCiselnikDiff compares two ordered lists
 * and passes each difference to a CAoUzivCiselnikZapis, here the ZapisLog that notes the calls.
 */
#include "common/CAoUzivCiselnik.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The text comes before the statistical code here, while the constructor takes them the other way
// round.
CAoUzivCiselnik Polozka(quint8 druh, quint16 kod, const char* text = "", const char* stat = "",
                        const char* vkod = "", quint8 zruseno = 0)
{
    return CAoUzivCiselnik(druh, kod, QString::fromUtf8(stat), QString::fromUtf8(text),
                           QString::fromUtf8(vkod), zruseno);
}

std::vector<quint16> Kody(const CAoUzivCiselnikList& list)
{
    std::vector<quint16> kody;
    for (const CAoUzivCiselnik& p : list)
        kody.push_back(p.GetKod());
    return kody;
}

// Records the writes in order as "I 513", "U 514", "D 515".
class ZapisLog : public CAoUzivCiselnikZapis
{
public:
    void InsertUzivCiselnik(const CAoUzivCiselnik& p) override { Log('I', p); }
    void UpdateUzivCiselnik(const CAoUzivCiselnik& p) override { Log('U', p); }
    void DeleteUzivCiselnik(const CAoUzivCiselnik& p) override { Log('D', p); }
    // One list for all three kinds of write, so a test also sees how they alternate.
    std::vector<QString> zapisy;

private:
    void Log(char co, const CAoUzivCiselnik& p)
    {
        zapisy.push_back(QStringLiteral("%1 %2").arg(QChar::fromLatin1(co)).arg(p.GetKod()));
    }
};

TEST(CAoUzivCiselnikTest, KeyAndEqualityCompareTheRightFields)
{
    const CAoUzivCiselnik ceska = Polozka(2, 513, "Česko", "CZ;203;CZ;061", "CZ");
    const CAoUzivCiselnik mala = Polozka(2, 513, "česko", "CZ;203;CZ;061", "CZ");
    // The key is the kind and the id; texts play no part in it.
    EXPECT_TRUE(ceska.IsSameKey(mala));
    EXPECT_FALSE(ceska == mala); // texts compare case-sensitively

    // An item without id matches every item of its kind, not the other way round.
    EXPECT_TRUE(Polozka(2, 0).IsSameKey(ceska));
    // The item without id has to be the one the method is called on, so a search for any item of a
    // kind must not swap the two.
    EXPECT_FALSE(ceska.IsSameKey(Polozka(2, 0)));
    EXPECT_FALSE(Polozka(3, 0).IsSameKey(ceska));

    CAoUzivCiselnik kopie = ceska;
    EXPECT_TRUE(kopie == ceska);
    // Only the text code changes, which breaks the equality and leaves the key.
    kopie.Set(kopie.GetStat(), kopie.GetNazev(), QStringLiteral("C"), kopie.GetZruseno());
    EXPECT_FALSE(kopie == ceska);
    EXPECT_TRUE(kopie.IsSameKey(ceska));
    kopie.SetTexty(ceska.GetStat(), ceska.GetNazev(), 1);
    EXPECT_EQ(kopie.GetVkod(), QStringLiteral("C")); // SetTexty keeps the text code
    EXPECT_EQ(kopie.GetZruseno(), 1);
}

TEST(CAoUzivCiselnikTest, OrderIsByKindThenIdWithItemsWithoutIdLast)
{
    const struct
    {
        CAoUzivCiselnik a;
        CAoUzivCiselnik b;
        bool vetsi;
    } pripady[] = {
        {Polozka(2, 600), Polozka(2, 513), true},  {Polozka(2, 0), Polozka(2, 600), true},
        {Polozka(3, 769), Polozka(2, 0), true},    {Polozka(2, 513), Polozka(2, 0), false},
        {Polozka(2, 513), Polozka(2, 513), false}, {Polozka(2, 0), Polozka(2, 0), false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1/%2 > %3/%4")
                         .arg(p.a.GetDruh())
                         .arg(p.a.GetKod())
                         .arg(p.b.GetDruh())
                         .arg(p.b.GetKod())
                         .toStdString());
        // Id 0 sorts after the other ids of its kind but before the next kind, so (3, 769) is
        // greater than (2, 0). Equal items are not greater than each other, which keeps the order
        // strict.
        EXPECT_EQ(p.a > p.b, p.vetsi);
    }
}

TEST(CAoUzivCiselnikTest, AssignKodTakesTheNumberAfterItsPredecessorInTheSameList)
{
    const CAoUzivCiselnik vSeznamu = Polozka(6, 1563);
    // 1289 = 5 x 256 + 9 belongs to kind 5, so for a new item of kind 6 it counts as no
    // predecessor and numbering starts at 1.
    const CAoUzivCiselnik jinySeznam = Polozka(5, 1289);
    // 1563 = 6 x 256 + 27, so the next number is 28: 1564; number 1 of kind 6 is 1537.
    const struct
    {
        const CAoUzivCiselnik* predchozi;
        quint16 kod;
    } pripady[] = {{&vSeznamu, 1564}, {&jinySeznam, 1537}, {nullptr, 1537}};
    for (const auto& p : pripady) {
        CAoUzivCiselnik nova = Polozka(6, 0);
        EXPECT_TRUE(nova.AssignKod(p.predchozi));
        EXPECT_EQ(nova.GetKod(), p.kod);
    }
    // An id once given is kept, whatever the predecessor.
    CAoUzivCiselnik maKod = Polozka(6, 1540);
    maKod.AssignKod(&vSeznamu);
    EXPECT_EQ(maKod.GetKod(), 1540);
    CAoUzivCiselnik bezDruhu = Polozka(0, 0);
    // Kind 0 gets no id, and kod stays 0.
    bezDruhu.AssignKod(nullptr);
    EXPECT_EQ(bezDruhu.GetKod(), 0);

    // After number 255 the list is full: 6 x 256 + 255 = 1791; wrapping would give item 0.
    CAoUzivCiselnik plny = Polozka(6, 0);
    const CAoUzivCiselnik posledni = Polozka(6, 1791);
    // False is the one sign of a full list; the item stays without an id and must not be stored as
    // if it had one.
    EXPECT_FALSE(plny.AssignKod(&posledni));
    EXPECT_EQ(plny.GetKod(), 0);
}

TEST(CAoUzivCiselnikTest, StatisticalCodeSplitsIntoFields)
{
    const CAoUzivCiselnik stat = Polozka(2, 513, "Česko", "CZ;203;CZ;061");
    EXPECT_EQ(stat.GetStatKod(), QStringLiteral("CZ"));
    // Parts 0 to 2 are the fields as they stand. Part 3 gives the first field, not the fourth one,
    // 061, and so does 7.
    const std::vector<std::pair<int, QString>> casti = {
        {0, "CZ"}, {1, "203"}, {2, "CZ"}, {3, "CZ"}, {7, "CZ"}};
    for (const auto& [cast, text] : casti)
        EXPECT_EQ(stat.GetStatPart(cast), text) << cast;
    const CAoUzivCiselnik jedno = Polozka(6, 1537, "dohoda", "102");
    EXPECT_EQ(jedno.GetStatKod(), QStringLiteral("102"));
    // A second field that is missing gives an empty text, with no fallback to the first.
    EXPECT_TRUE(jedno.GetStatPart(1).isEmpty());
}

TEST(CAoUzivCiselnikTest, AddKeepsKeyOrderGivesIdsAndRefusesDuplicateKeys)
{
    CAoUzivCiselnikList list;
    // The items arrive unsorted: 513 goes in front of 1540, then 1537 between the two.
    AddUzivCiselnik(list, Polozka(6, 1540, "čtyři"));
    AddUzivCiselnik(list, Polozka(2, 513, "Česko"));
    AddUzivCiselnik(list, Polozka(6, 1537, "jedna"));
    AddUzivCiselnik(list, Polozka(7, 1793));
    EXPECT_EQ(Kody(list), (std::vector<quint16>{513, 1537, 1540, 1793}));

    // A listed key is not added again: the position of the listed item is returned.
    const auto stejny = AddUzivCiselnik(list, Polozka(6, 1537, "jiná"));
    EXPECT_EQ(stejny->GetNazev(), QStringLiteral("jedna"));
    EXPECT_EQ(list.size(), 4u);

    // Without id: the number after the last of its list (1540 = number 4 -> 1541), and number
    // 1 in a list that has no item yet (kind 5: 1281).
    EXPECT_EQ(AddUzivCiselnik(list, Polozka(6, 0, "nová"))->GetKod(), 1541);
    EXPECT_EQ(AddUzivCiselnik(list, Polozka(5, 0, "první"))->GetKod(), 1281);
    // 2049 = 8 x 256 + 1. The new items of kinds 6, 5 and 8 land in the middle or at the end
    // according to their ids, not in the order they were added.
    EXPECT_EQ(AddUzivCiselnik(list, Polozka(8, 0, "na konci"))->GetKod(), 2049);
    EXPECT_EQ(Kody(list), (std::vector<quint16>{513, 1281, 1537, 1540, 1541, 1793, 2049}));

    CAoUzivCiselnikList plny{Polozka(6, 1791)};
    // A refused item gives end(), so the result has to be compared with it before it is
    // dereferenced.
    EXPECT_EQ(AddUzivCiselnik(plny, Polozka(6, 0)), plny.end());
    EXPECT_EQ(plny.size(), 1u);
}

TEST(CAoUzivCiselnikTest, DiffWritesInsertsUpdatesAndDeletesInIdOrderByMode)
{
    // Both lists stand in ascending id order, as AddUzivCiselnik leaves them.
    const CAoUzivCiselnikList stara{Polozka(1, 256, "a"), Polozka(1, 257, "b"),
                                    Polozka(2, 513, "c", "CZ"), Polozka(3, 770, "d")};
    const CAoUzivCiselnikList nova{Polozka(1, 256, "a"), Polozka(1, 258, "nová"),
                                   Polozka(2, 513, "c", "CZ", "", 1), Polozka(3, 769, "e"),
                                   Polozka(4, 1024, "f")};
    const struct
    {
        // Mode 0 writes everything, 1 leaves the deletes out and 2 writes the deletes alone, so a
        // pass in mode 1 and one in mode 2 together make the writes of mode 0.
        quint8 mode;
        std::vector<QString> zapisy;
    } pripady[] = {
        // 256 equal: nothing; 257 only old; 258 only new; 513 flag differs; 769 new, 770 old.
        {0, {"D 257", "I 258", "U 513", "I 769", "D 770", "I 1024"}},
        {1, {"I 258", "U 513", "I 769", "I 1024"}},
        {2, {"D 257", "D 770"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(int(p.mode));
        ZapisLog zapis;
        // The two lists advance together by the smaller id: 769, only in the new list, is inserted
        // before 770, only in the old one, is deleted.
        SaveUzivCiselnikDiff(nova, stara, zapis, p.mode);
        EXPECT_EQ(zapis.zapisy, p.zapisy);
    }
}

} // namespace
