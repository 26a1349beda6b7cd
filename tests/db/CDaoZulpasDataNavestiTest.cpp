// User labels and their filters on a new SQLite data set.

#include "DaoSluzbyTestSupport.h"
#include "common/CAoNavestiUziv.h"
#include "common/CItemList.h"
#include "common/CListRows.h"
#include "db/CDaoFiltrNavestiPolozka.h"
#include "db/CDaoFiltryNavestiCil.h"
#include "db/CDaoZulpasDataFirma.h"

#include <map>
#include <memory>
#include <vector>

namespace {

// A filter set as the report layer keeps one.
class Sada : public CDaoFiltryNavestiCil
{
public:
    // Files the item under its type and keeps the order of arrival, which the tests rely on when
    // they index an item by position.
    void AddPolozka(const CDaoFiltrNavestiPolozka& polozka) override
    {
        polozky[polozka.typ_filtru].push_back(polozka);
    }
    // Creates the nested set on the first request for a type and returns the same one afterwards.
    // An entry in vnorene therefore shows that the loader went into a reference of that type.
    CDaoFiltryNavestiCil& GetVnorene(quint8 typFiltru) override
    {
        auto& vnorena = vnorene[typFiltru];
        if (!vnorena)
            vnorena = std::make_unique<Sada>();
        return *vnorena;
    }

    std::map<quint8, std::vector<CDaoFiltrNavestiPolozka>> polozky;
    // Held by pointer because Sada is still an incomplete type at this point of its own
    // definition.
    std::map<quint8, std::unique_ptr<Sada>> vnorene;
};

// Builds an item with fixed selection values, so that a test sets just the fields it is about. For
// a reference, kod carries the code of the label referred to.
CDaoFiltrNavestiPolozka polozka(qint16 navesti, quint8 typ, quint8 poradi, qint16 kod = 0)
{
    CDaoFiltrNavestiPolozka p;
    p.kod_navesti = navesti;
    p.typ_filtru = typ;
    p.poradi = poradi;
    p.kod_polozky = kod;
    p.typ_vyberu = 2;
    p.kod_begin = 1000;
    p.kod_end = 1999;
    p.zapocty = 0x10;
    p.sazba_pr = 2500;
    return p;
}

class NavestiTest : public SluzbyDataSetTest
{
protected:
    // Stores a label for firm 1 and returns its code, or 0 when the range has no code left. The
    // flag dolni chooses the lower range.
    qint16 novy(const QString& nazev, bool dolni = false, const QString& poznamka = {})
    {
        qint16 kod = 0;
        committed([&] { kod = data.InsertNavestiUziv(1, nazev, poznamka, dolni); });
        return kod;
    }
    void filtr(const CDaoFiltrNavestiPolozka& p)
    {
        committed([&] { data.InsertNavestiFiltr(1, p); });
    }
    // Label `od` refers to label `na` with an item of the type.
    void odkaz(qint16 od, qint16 na, quint8 typ, quint8 poradi = 1)
    {
        // The referring label owns the item, and the target goes into kod_polozky.
        filtr(polozka(od, typ, poradi, na));
    }
};

} // namespace

TEST_F(NavestiTest, CodesAreAllocatedInTheirRanges)
{
    EXPECT_EQ(novy(QStringLiteral("První")), 2000);
    // The next code is one above the highest in the firm's range: 2014 leads to 2015, the gap from
    // 2001 to 2013 stays unused, and the 5000 of firm 2 has no effect.
    exec("INSERT INTO NAVESTI_UZIV (firma_id, kod_navesti, nazev) VALUES (1, 2014, 'x'), "
         "(2, 5000, 'jiná firma')");
    EXPECT_EQ(novy(QStringLiteral("Další")), 2015);
    // The lower range counts on its own from 1, whatever the upper one holds.
    EXPECT_EQ(novy(QStringLiteral("Dolní"), true), 1);
    EXPECT_EQ(novy(QStringLiteral("Dolní 2"), true), 2);

    // 1999 and 32767 are the last codes of the two ranges, and 32767 is also the largest qint16.
    // Nothing can follow the highest code, so both inserts return 0 although lower codes are free.
    exec("INSERT INTO NAVESTI_UZIV (firma_id, kod_navesti, nazev) VALUES (1, 1999, 'plná'), "
         "(1, 32767, 'poslední')");
    const int pocet = value("SELECT COUNT(*) FROM NAVESTI_UZIV").toInt();
    EXPECT_EQ(novy(QStringLiteral("Nevejde se"), true), 0);
    EXPECT_EQ(novy(QStringLiteral("Nevejde se")), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM NAVESTI_UZIV").toInt(), pocet) << "nothing written";
}

TEST_F(NavestiTest, LabelsRoundTripAndNamesAreValues)
{
    // Pasted into a statement as text, this name would change its condition. As a bound value it
    // finds exactly its own label, and the shorter "Mzdy" finds none.
    const QString nazev = QStringLiteral("Mzdy' OR '1'='1");
    const qint16 kod = novy(nazev, false, QStringLiteral("řádek 1\r\nřádek 2"));
    const qint16 druhy = novy(QStringLiteral("Druhé"));
    EXPECT_EQ(data.FindNavestiUziv(1, nazev), kod);
    EXPECT_EQ(data.FindNavestiUziv(1, QStringLiteral("Mzdy")), 0);

    committed([&] { data.UpdateNavestiUziv(1, druhy, QStringLiteral("Přejmenované"), {}); });
    QString text;
    // A start value that is neither empty nor stored, so the empty result below proves that the
    // output was written.
    QString poznamka = QStringLiteral("?");
    EXPECT_EQ(data.ReadNavestiUziv(1, druhy, &text, &poznamka), 1);
    EXPECT_EQ(text, QStringLiteral("Přejmenované"));
    EXPECT_EQ(poznamka, QString());
    // An unknown code returns 0 and leaves the earlier text in place.
    EXPECT_EQ(data.ReadNavestiUziv(1, 4444, &text, nullptr), 0);
    EXPECT_EQ(text, QStringLiteral("Přejmenované"));
    CAoNavestiUziv zaznam(kod);
    EXPECT_EQ(data.LoadNavestiUziv(1, zaznam), 1);
    EXPECT_EQ(zaznam.poznamka, QStringLiteral("řádek 1\r\nřádek 2"));

    std::map<qint16, QString> nazvy;
    EXPECT_EQ(data.LoadNavestiNames(nazvy, 1), 2);
    EXPECT_EQ(nazvy.at(druhy), QStringLiteral("Přejmenované"));
    std::map<qint16, CAoNavestiUziv> mapa;
    EXPECT_EQ(data.LoadNavestiUzivMap(mapa, 1), 2);
    EXPECT_EQ(CDaoZulpasDataFirma::FindNavestiInMap(mapa, nazev), kod);
    // No label has this name any more, since the second one was renamed above.
    EXPECT_EQ(CDaoZulpasDataFirma::FindNavestiInMap(mapa, QStringLiteral("druhé")), 0);

    CListRows list(2);
    exec("INSERT INTO NAVESTI_UZIV (firma_id, kod_navesti, nazev) VALUES (1, 12, 'A dolní')");
    // The two numbers are images: labels of the upper range get 3, those of the lower range, such
    // as 12, get 9.
    EXPECT_EQ(data.FillNavestiList(&list, 3, 9), 3);
    EXPECT_EQ(list.Text(0, 0), QStringLiteral("A dolní"));
    EXPECT_EQ(list.Image(0), 9);
    // The list shows a note on one line: CR and LF each turn into a space, hence the two spaces.
    // The stored note keeps its line break.
    EXPECT_EQ(list.Text(1, 1), QStringLiteral("řádek 1  řádek 2"));
    EXPECT_EQ(list.Image(1), 3);
    EXPECT_EQ(list.ItemData(2), druhy);

    CItemList combo;
    EXPECT_EQ(data.FillNavestiCombo(&combo, 1, kod), 3);
    ASSERT_EQ(combo.Count(), 2);
    EXPECT_EQ(combo.Code(1), quint32(druhy));
}

TEST_F(NavestiTest, DeleteAndItsCheck)
{
    const qint16 kod = novy(QStringLiteral("Použité"));
    const qint16 jine = novy(QStringLiteral("Jiné"));
    filtr(polozka(kod, 1, 1, 1000));
    // The label's own filter item does not count as a use of it.
    EXPECT_EQ(data.CheckNavestiPouziti(1, kod), 0);

    exec(QStringLiteral("INSERT INTO SESTAVY_UZIV (firma_id, kod_lst, kod_detail, navesti_id, "
                        "poradi) VALUES (1, 700, %1, 5, 1)")
             .arg(kod));
    EXPECT_EQ(data.CheckNavestiPouziti(1, kod), 0) << "a column of another kind";
    // With navesti_id -1 the value in kod_detail is taken as a label code, so the same row now
    // counts as a use and gives 16028.
    exec(QStringLiteral("UPDATE SESTAVY_UZIV SET navesti_id = -1"));
    EXPECT_EQ(data.CheckNavestiPouziti(1, kod), 16028);
    // The report row must go first, so that the next result can come from the label reference
    // alone.
    exec("DELETE FROM SESTAVY_UZIV");
    odkaz(jine, kod, 103);
    EXPECT_EQ(data.CheckNavestiPouziti(1, kod), 16029);

    exec("INSERT INTO NAVESTI_UZIV (firma_id, kod_navesti, nazev) VALUES (1, 1500, 'dolní')");
    // Code 1500 lies in the lower range and survives the delete, while 2000 goes.
    committed([&] { data.DeleteNavestiUziv(1, 1500); });
    // The delete succeeds although the check has just returned 16029: it does not ask the check
    // itself, so a caller has to.
    committed([&] { data.DeleteNavestiUziv(1, kod); });
    EXPECT_EQ(value("SELECT group_concat(kod_navesti) FROM (SELECT kod_navesti FROM NAVESTI_UZIV "
                    "ORDER BY kod_navesti)")
                  .toString(),
              QStringLiteral("1500,2001"));
    // The deleted label's own item is gone. The remaining row belongs to label 2001 and still
    // refers to the deleted code.
    EXPECT_EQ(value("SELECT group_concat(kod_navesti) FROM NAVESTI_FILTR").toString(),
              QStringLiteral("2001"));
}

TEST_F(NavestiTest, FilterItemsRoundTrip)
{
    const qint16 kod = novy(QStringLiteral("S filtrem"));
    CDaoFiltrNavestiPolozka p = polozka(kod, 1, 1, 1000);
    p.kategorie = 4;
    p.druh = 5;
    filtr(p);
    filtr(polozka(kod, 1, 2, 1001));
    // Changes the first item after both are stored. The update finds its row by label, type and
    // order, so the second item keeps its 2500.
    p.sazba_pr = 1250;
    p.kod_end = 1500;
    committed([&] { data.UpdateNavestiFiltr(1, p); });

    Sada sada;
    EXPECT_EQ(data.LoadNavestiFiltr(kod, 1, sada, false), 2);
    ASSERT_EQ(sada.polozky[1].size(), 2u);
    EXPECT_EQ(sada.polozky[1][0], p);
    EXPECT_EQ(sada.polozky[1][1].kod_polozky, 1001);
    EXPECT_EQ(sada.polozky[1][1].sazba_pr, 2500);

    committed([&] { data.DeleteNavestiFiltr(1, p); });
    Sada zbytek;
    EXPECT_EQ(data.LoadNavestiFiltr(kod, 1, zbytek, false), 1);
    // The item of order 2 keeps its number; the rest are not renumbered after a delete.
    EXPECT_EQ(zbytek.polozky[1][0].poradi, 2);
}

TEST_F(NavestiTest, ReferencesLoadNestedOrFlat)
{
    const qint16 a = novy(QStringLiteral("A"));
    const qint16 b = novy(QStringLiteral("B"));
    odkaz(a, b, 3);
    // Orders 1 and 3 become items of type 1, orders 2 and 4 items of type 2, with codes 1001 to
    // 1004.
    for (quint8 poradi = 1; poradi <= 4; ++poradi)
        filtr(polozka(b, poradi % 2 ? 1 : 2, poradi, 1000 + poradi));

    Sada vnorena;
    // The result counts the four items of B that were reached; the reference itself is neither
    // counted nor added to the set.
    EXPECT_EQ(data.LoadNavestiFiltr(a, 1, vnorena, false), 4);
    EXPECT_TRUE(vnorena.polozky.empty());
    ASSERT_TRUE(vnorena.vnorene[3]);
    EXPECT_EQ(vnorena.vnorene[3]->polozky[1].size() + vnorena.vnorene[3]->polozky[2].size(), 4u);

    Sada plocha;
    // With the flag set the reference is not followed: it arrives as one ordinary item of type 3
    // whose code is label B.
    EXPECT_EQ(data.LoadNavestiFiltr(a, 1, plocha, true), 1);
    ASSERT_EQ(plocha.polozky[3].size(), 1u);
    EXPECT_EQ(plocha.polozky[3][0].kod_polozky, b);
    EXPECT_TRUE(plocha.vnorene.empty());
    EXPECT_EQ(data.LoadNavestiFiltr(4444, 1, plocha, true), 0);
}

TEST_F(NavestiTest, CycleCheckFindsRingsSelfReferencesAndDoubleVisits)
{
    const qint16 a = novy(QStringLiteral("A"));
    const qint16 b = novy(QStringLiteral("B"));
    const qint16 c = novy(QStringLiteral("C"));
    const qint16 d = novy(QStringLiteral("D"));
    odkaz(a, b, 3);
    odkaz(b, c, 103);
    filtr(polozka(c, 1, 1, 1000));
    // 1 means that no label is reached twice. The walk follows references of type 3 and of type
    // 103, both used in this chain.
    EXPECT_EQ(data.CheckNavestiCyklus(1, a), 1);
    EXPECT_EQ(data.CheckNavestiCyklus(1, c), 1) << "no references at all";

    odkaz(d, d, 103);
    EXPECT_EQ(data.CheckNavestiCyklus(1, d), 0) << "a label that refers to itself";

    // Closes the ring. Order 2 is used because C already has an item of order 1.
    odkaz(c, a, 3, 2);
    EXPECT_EQ(data.CheckNavestiCyklus(1, a), 0) << "A, B, C and back to A";
    // A stored ring (the import brings such) still loads, each label once.
    Sada sada;
    // A leads to B and C, the step back to A is not repeated, and C's single item of type 1 makes
    // the count 1.
    EXPECT_EQ(data.LoadNavestiFiltr(a, 1, sada, false), 1);

    const qint16 e = novy(QStringLiteral("E"));
    const qint16 f = novy(QStringLiteral("F"));
    odkaz(e, f, 3);
    // The same order number may be used again under another type.
    odkaz(e, f, 103);
    // There is no ring here, but two ways to one label are refused as well.
    EXPECT_EQ(data.CheckNavestiCyklus(1, e), 0) << "F is reached twice";
    EXPECT_TRUE(handler.errors.isEmpty());
}
