// The column edit buffer: a new column and a stored one taken into the buffer and written
// back into the column vector, the flag word split and rebuilt, the choice lists a report type
// allows, and the stored rows of a report brought in line with its edited columns.

#include "forms/CAoUSestSloupecData.h"

#include "SloupecFixture.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/SloupceZmeny.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using Data = CAoUSestSloupecData;

std::set<quint32> skupinyDat(const Data& d)
{
    std::set<quint32> vysledek;
    for (const auto& [maska, nazev] : d.GetSkupiny())
        vysledek.insert(maska);
    return vysledek;
}

} // namespace

// A new column on a report of four columns takes order 5 and refers to itself; from the
// indicator list (caller mode 7) it is not stored as a report column. Committed with the
// default order it is appended, with the order 1 it goes first and the others move down; a
// second commit of the same buffer changes nothing.
TEST_F(SloupecTest, ANewColumnIsAppendedOrInsertedOnce)
{
    auto v = sloupce({"A", "B", "C", "D"});
    Data d;
    d.InitNew(&v, 1, 5, Data::kRezimUkazatele, -1, CBoFormKontext(casovyStav));
    EXPECT_EQ(d.m_poradi, 5);
    EXPECT_EQ(d.m_testovanySloupec, 5);
    EXPECT_EQ(d.m_neukladatSloupec, 1);
    EXPECT_EQ(d.m_typ, Data::kTypNevybran);
    d.m_nadpis = QStringLiteral("Nový");
    d.m_navestiId = kCisloRadku;
    d.m_format = 2;
    EXPECT_EQ(d.Commit(), 0);
    EXPECT_EQ(poradi(v), QStringList({"A:1", "B:2", "C:3", "D:4", "Nový:5"}));
    // Left 1 in bits 4-5 (0x10), padding 3 in bits 6-9 (0xC0), not stored (0x800); without a
    // condition the referred column is 0.
    EXPECT_EQ(v[4].info, 0x8D0u);
    EXPECT_EQ(v[4].navesti_id, kCisloRadku);
    d.m_nadpis = QStringLiteral("Jinak");
    d.Commit();
    EXPECT_EQ(poradi(v), QStringList({"A:1", "B:2", "C:3", "D:4", "Nový:5"}));

    Data prvni;
    prvni.InitNew(&v, 1, 6, -1, -1, CBoFormKontext(casovyStav));
    EXPECT_EQ(prvni.m_neukladatSloupec, 0);
    prvni.m_nadpis = QStringLiteral("Z");
    prvni.m_poradi = 1;
    prvni.Commit();
    EXPECT_EQ(poradi(v), QStringList({"Z:1", "A:2", "B:3", "C:4", "D:5", "Nový:6"}));
}

// A column moved from 2 to 4 leaves its place (the later ones move up) and is inserted at 4
// (the ones behind move down): 1..N again. Kept at its order it is overwritten in place.
TEST_F(SloupecTest, AnEditedColumnIsMovedOrOverwritten)
{
    auto v = sloupce({"A", "B", "C", "D", "E"});
    Data d;
    d.InitFromColumn(&v, 1, 2, 6, -1, -1, CBoFormKontext(casovyStav));
    EXPECT_EQ(d.m_nadpis, "B");
    d.m_poradi = 4;
    d.Commit();
    EXPECT_EQ(poradi(v), QStringList({"A:1", "C:2", "D:3", "B:4", "E:5"}));

    Data znovu;
    znovu.InitFromColumn(&v, 1, 3, 6, -1, -1, CBoFormKontext(casovyStav));
    EXPECT_EQ(znovu.m_nadpis, "D");
    znovu.m_nadpis = QStringLiteral("D2");
    znovu.m_sirka = 35;
    znovu.Commit();
    EXPECT_EQ(poradi(v), QStringList({"A:1", "C:2", "D2:3", "B:4", "E:5"}));
    EXPECT_EQ(v[2].sirka, 35);
}

// Which text the stored content text carries, and whether the referred column stays: a text
// constant wins over a condition, a condition keeps its value and its referred column, and
// without either the text before the value is stored with referred column 0.
TEST_F(SloupecTest, TheContentTextFollowsTheValueAndTheConditions)
{
    const struct
    {
        const char* nazev;
        qint32 navesti;
        qint32 nezobrazovat;
        qint32 neukladat;
        const char* obsah;
        quint32 info;
    } pripady[] = {
        // bit 17 (0x20000), referred column 3 in bits 20-26 (0x300000), 0xD0 as above.
        {"constant", Data::kTextovaKonstanta, 1, 0, "Firma s.r.o.", 0x3200D0},
        // bit 2 (0x4), referred column 3.
        {"condition", kCisloRadku, 0, 1, "0", 0x3000D4},
        {"plain", kCisloRadku, 0, 0, "Kč:", 0xD0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto v = sloupce({"A", "B", "C"});
        Data d;
        d.InitNew(&v, 1, 4, -1, -1, CBoFormKontext(casovyStav));
        d.m_nadpis = QStringLiteral("N");
        d.m_navestiId = p.navesti;
        d.m_upresneni = QStringLiteral("Firma s.r.o.");
        d.m_podminka = QStringLiteral("0");
        d.m_textPred = QStringLiteral("Kč:");
        d.m_nezobrazovat = p.nezobrazovat;
        d.m_neukladatRadek = p.neukladat;
        d.m_testovanySloupec = 3;
        d.Commit();
        EXPECT_EQ(v[3].text_obsahu, QString::fromUtf8(p.obsah));
        EXPECT_EQ(v[3].info, p.info);

        // Taken into a buffer again, the texts go back where they came from.
        Data zpet;
        zpet.InitFromColumn(&v, 1, 4, 5, -1, -1, CBoFormKontext(casovyStav));
        EXPECT_EQ(zpet.m_testovanySloupec, p.info >> 20);
        if (p.navesti == Data::kTextovaKonstanta) {
            EXPECT_EQ(zpet.m_upresneni, "Firma s.r.o.");
            EXPECT_TRUE(zpet.m_textPred.isEmpty());
        } else if (p.neukladat) {
            EXPECT_EQ(zpet.m_podminka, "0");
            EXPECT_TRUE(zpet.m_textPred.isEmpty());
        } else {
            EXPECT_EQ(zpet.m_textPred, "Kč:");
            EXPECT_TRUE(zpet.m_podminka.isEmpty());
        }
    }
}

// Every option of the flag word survives the split into the buffer and the rebuild; the bits
// 27-31 are written as 0.
TEST_F(SloupecTest, TheFlagWordIsSplitAndRebuilt)
{
    auto v = sloupce({"A"});
    v[0].info = 0xFFFFFFFFu;
    Data d;
    d.InitFromColumn(&v, 1, 1, 2, -1, -1, CBoFormKontext(casovyStav));
    EXPECT_EQ(d.m_zarovnani, 3);
    EXPECT_EQ(d.m_zarovnavani, 15);
    EXPECT_EQ(d.m_testovanySloupec, 127);
    for (const qint32 priznak :
         {d.m_trideni, d.m_soucet, d.m_neukladatRadek, d.m_pevnaDelka, d.m_crlf,
          d.m_neukladatSloupec, d.m_delitMesici, d.m_uvozovky, d.m_skupinaVytvorit,
          d.m_stranaSkupiny, d.m_ukladatJen, d.m_nezobrazovat, d.m_zobrazitJen})
        EXPECT_EQ(priznak, 1);
    EXPECT_EQ(d.m_xmlText, 1);
    d.Commit();
    EXPECT_EQ(v[0].info, 0x07FFFFFFu);
}

// A stored column of a value refined by a wage component shows the component's name, which
// also stands in for an empty heading.
TEST_F(SloupecTest, AStoredRefinedColumnShowsItsComponentsName)
{
    const QString nazev = nazevSlozky(1100);
    ASSERT_FALSE(nazev.isEmpty());
    auto v = sloupecSlozky(1100);
    Data d;
    d.InitFromColumn(&v, 1, 1, 2, -1, -1, CBoFormKontext(casovyStav));
    EXPECT_EQ(d.m_upresneni, nazev);
    EXPECT_EQ(d.m_nadpis, nazev);
    // The employee's "Výpočet dle kódu [Kč]" lies in "Výpočet zadané složky" as money.
    EXPECT_EQ(d.m_skupina, 1024);
    EXPECT_EQ(d.m_typ, 5);
    EXPECT_TRUE(d.m_bTypyStale && d.m_bHodnotyStale && d.m_bFormatyStale);
    // The firm's user labels are named for the label choice.
    EXPECT_EQ(d.GetNavestiUziv().at(premie), "Prémie celkem");
    EXPECT_EQ(d.GetNavestiUziv().at(nahrady), "Náhrady celkem");
}

// The report type decides the groups: SQL queries only "Databázové sloupce"; the item reports
// only the groups 1, 2, 4, 4096 and 8192, each value under the first of them it has (a value
// of "Firma" and "Statistika ISROPO" adds its type to "Firma" only); a summary report also
// offers "Statistika ISROPO".
TEST_F(SloupecTest, TheReportTypeChoosesTheGroups)
{
    const std::set<quint32> polozky = {1, 2, 4, 4096, 8192};
    for (const quint8 typ : {3, 6, 7}) {
        SCOPED_TRACE(typ);
        Data d;
        d.BuildValueLists(0, typ, CBoFormKontext(casovyStav));
        EXPECT_EQ(skupinyDat(d), polozky);
    }
    Data sql;
    sql.BuildValueLists(0, 4, CBoFormKontext(casovyStav));
    EXPECT_EQ(skupinyDat(sql), std::set<quint32>{16384});
    EXPECT_EQ(sql.GetSkupiny().at(16384), "Databázové sloupce");

    Data souhrn;
    souhrn.BuildValueLists(0, 1, CBoFormKontext(casovyStav));
    EXPECT_EQ(souhrn.GetSkupiny().count(512), 1u);
    EXPECT_EQ(souhrn.GetSkupiny().count(16384), 0u);
    // 12129 is a whole number of "Firma" and "Statistika ISROPO": the summary report pairs it
    // with both, the item report with "Firma" alone.
    EXPECT_TRUE(souhrn.HasTypInSkupina(2, 512));
    Data polozkovy;
    polozkovy.BuildValueLists(0, 3, CBoFormKontext(casovyStav));
    EXPECT_TRUE(polozkovy.HasTypInSkupina(2, 1));
    EXPECT_FALSE(polozkovy.HasTypInSkupina(2, 512));
}

// The buffer names the component and the firm's user labels from the context it is handed,
// whatever period state the program holds; the column list of the employee sheet asks its
// value lists in the context of its controller.
TEST_F(SloupecTest, TheBufferWorksInTheContextItIsHanded)
{
    const QString nazev = nazevSlozky(1100);
    ASSERT_FALSE(nazev.isEmpty());
    auto v = sloupecSlozky(1100);
    const CBoFormKontext kontext(casovyStav);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);

    Data d;
    d.InitFromColumn(&v, 1, 1, 2, -1, -1, kontext);
    EXPECT_EQ(d.m_upresneni, nazev);
    EXPECT_EQ(d.GetNavestiUziv().at(nahrady), "Náhrady celkem");
    Data nova;
    nova.InitNew(&v, 1, 2, -1, -1, kontext);
    EXPECT_EQ(nova.GetNavestiUziv().size(), 2u);
    // In the other period state there is no firm to name them.
    Data jinde;
    jinde.InitFromColumn(&v, 1, 1, 2, -1, -1, CBoFormKontext(jiny));
    EXPECT_TRUE(jinde.m_upresneni.isEmpty());
    EXPECT_TRUE(jinde.GetNavestiUziv().empty());
}

// SaveChanges by position: with 3 stored and 5 edited columns, the stored rows that differ are
// updated and two rows inserted; with 5 stored and 3 edited, the last two rows are deleted.
TEST_F(SloupecTest, TheStoredColumnsFollowTheEditedOnes)
{
    constexpr quint16 kSestava = 5003;
    Ulozit([&] {
        ASSERT_TRUE(data.InsertUzivSestava(kSestava, kSestava, 1, QStringLiteral("Přehled"), {}, 1,
                                           0, 0, 0, 4, false));
    });
    const auto ulozene = [&] {
        std::vector<CAoUSestSloupec> nactene;
        data.LoadSestavaSloupce(kSestava, nactene);
        CBoVector<CAoUSestSloupec> v;
        for (const CAoUSestSloupec& s : nactene)
            v.Add(s);
        return v;
    };
    const auto ulozit = [&](const CBoVector<CAoUSestSloupec>& upravene,
                            const CBoVector<CAoUSestSloupec>& puvodni) {
        Ulozit([&] { SaveSloupceZmeny(DataCelek(data), upravene, puvodni, kSestava); });
    };

    ulozit(sloupce({"A", "B", "C"}), {});
    auto tri = ulozene();
    EXPECT_EQ(poradi(tri), QStringList({"A:1", "B:2", "C:3"}));
    auto pet = sloupce({"A", "X", "C", "D", "E"});
    ulozit(pet, tri);
    EXPECT_EQ(poradi(ulozene()), QStringList({"A:1", "X:2", "C:3", "D:4", "E:5"}));
    EXPECT_EQ(Pocet("SESTAVY_UZIV", "kod_lst = 5003"), 5);

    ulozit(sloupce({"A", "X", "C"}), ulozene());
    EXPECT_EQ(poradi(ulozene()), QStringList({"A:1", "X:2", "C:3"}));
    EXPECT_EQ(Pocet("SESTAVY_UZIV", "kod_lst = 5003"), 3);
}
