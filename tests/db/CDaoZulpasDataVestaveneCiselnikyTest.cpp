// The cache of the user code lists, its look-ups and finds, and the built-in lists with their
// editions written to a real data set.

#include "KonfiguraceTestSupport.h"
#include "common/CItemSink.h"
#include "common/CListRowSink.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using UzivCiselnikCacheTest = KonfiguraceTest;

class Combo : public CItemSink
{
public:
    int AddItem(const QString& text, quint32 code) override
    {
        polozky.emplace_back(text, code);
        return 1;
    }
    void ResetContent() override { polozky.clear(); }
    std::vector<std::pair<QString, quint32>> polozky;
};

class Radky : public CListRowSink
{
public:
    int SetItem(int row, int subItem, const std::optional<QString>& text, qint64 itemData,
                int) override
    {
        if (subItem == 0) {
            radky.push_back({text.value_or(QString()), QString(), itemData});
            return int(radky.size()) - 1;
        }
        radky.at(row).pocet = text.value_or(QString());
        return 1;
    }
    int UpdateItem(int, int, const std::optional<QString>&, qint64, int) override { return 0; }
    int RowCount() const override { return int(radky.size()); }
    void Clear() override { radky.clear(); }
    struct Radek
    {
        QString nazev;
        QString pocet;
        qint64 druh;
    };
    std::vector<Radek> radky;
};

const CAoUzivCiselnik* NajdiPolozku(const CAoUzivCiselnikList& list, quint16 kod)
{
    const auto it = std::find_if(list.begin(), list.end(),
                                 [kod](const CAoUzivCiselnik& p) { return p.GetKod() == kod; });
    return it != list.end() ? &*it : nullptr;
}

std::map<quint8, int> PocetPodleDruhu(const CAoUzivCiselnikList& list)
{
    std::map<quint8, int> pocty;
    for (const CAoUzivCiselnik& p : list)
        ++pocty[p.GetDruh()];
    return pocty;
}

void Vloz(CDaoZulpasDataPrihlaseni& data, quint8 druh, quint8 cislo, const char* text,
          const char* stat, const char* vkod = "", quint8 zruseno = 0)
{
    data.InsertUzivCiselnik(1, druh, cislo, QString::fromUtf8(text), QString::fromUtf8(stat),
                            QString::fromUtf8(vkod), zruseno);
}

TEST_F(UzivCiselnikCacheTest, LoadAndLookUpsReadTheFirmsRowsOnce)
{
    data.LoadUzivCiselniky(1);
    EXPECT_FALSE(data.m_uzivCiselnikyLoaded); // no row: the next use reads the table again
    Combo nic;
    EXPECT_EQ(data.FillComboUzivCiselnik(&nic, 1, 2), 0);
    EXPECT_TRUE(nic.polozky.empty());

    // A missing id reads the table on every look-up, so a row stored meanwhile is found.
    EXPECT_TRUE(data.GetUzivCiselnikText(1, 513).isEmpty());
    Vloz(data, 2, 0, "<nezadáno>", "XX;999;XX;999", "0");
    Vloz(data, 2, 1, "Česko", "CZ;203;CZ;061", "CZ");
    Vloz(data, 2, 2, "Zrušený stát", "ZZ;000", "ZZ", 1);
    data.InsertUzivCiselnik(2, 2, 3, QStringLiteral("Cizí firma"), {}, {}, 0);
    EXPECT_EQ(data.GetUzivCiselnikText(1, 513), QStringLiteral("Česko"));
    EXPECT_EQ(data.m_uzivCiselniky.size(), 1u); // the look-up cached only its own item
    EXPECT_EQ(data.GetUzivCiselnikStat(1, 513), QStringLiteral("CZ;203;CZ;061"));
    EXPECT_EQ(data.GetUzivCiselnikCast(1, 513, 1), QStringLiteral("203"));
    EXPECT_EQ(data.GetUzivCiselnikVkod(1, 513), QStringLiteral("CZ"));
    // A cancelled item is still read.
    EXPECT_EQ(data.GetUzivCiselnikZkratka(1, 514), QStringLiteral("ZZ"));

    data.LoadUzivCiselniky(1);
    EXPECT_TRUE(data.m_uzivCiselnikyLoaded);
    EXPECT_EQ(data.m_uzivCiselniky.size(), 3u); // item 0, 1 and 2 of the firm, each once

    // The cache now answers without the table.
    exec("DELETE FROM UZIV_CISELNIK");
    EXPECT_EQ(data.GetUzivCiselnikText(1, 513), QStringLiteral("Česko"));
    data.ReloadUzivCiselniky(1);
    EXPECT_TRUE(data.m_uzivCiselniky.empty());
    EXPECT_TRUE(data.GetUzivCiselnikText(1, 513).isEmpty());
}

TEST_F(UzivCiselnikCacheTest, CombosOfferActiveItemsAndTheOnlyOneIsReturned)
{
    Vloz(data, 2, 0, "<nezadáno>", "XX;999;XX;999", "0");
    Vloz(data, 2, 2, "Zrušený stát", "ZZ", "ZZ", 1);
    Vloz(data, 13, 0, "<nezadáno>", "0", "0");
    Vloz(data, 13, 1, "Svobodný(á)", "1", "1");
    Combo jediny;
    // Only item 0 (id 512) of kind 2 is active: it is the only one and its id is returned.
    EXPECT_EQ(data.FillComboUzivCiselnik(&jediny, 1, 2), 512);
    ASSERT_EQ(jediny.polozky.size(), 1u);
    EXPECT_EQ(jediny.polozky[0].first, QStringLiteral("<nezadáno>"));
    Combo dva;
    EXPECT_EQ(data.FillComboUzivCiselnik(&dva, 1, 13), 0);
    EXPECT_EQ(dva.polozky.size(), 2u);
    // The cancelled item can still be shown as a stored value.
    EXPECT_EQ(data.AddComboUzivCiselnik(&jediny, 2, 514), 0);
    ASSERT_EQ(jediny.polozky.size(), 2u);
    EXPECT_EQ(jediny.polozky[1], std::make_pair(QStringLiteral("Zrušený stát"), quint32(514)));

    Radky prehled;
    EXPECT_EQ(data.FillListUzivCiselniky(&prehled, 3), 2);
    ASSERT_EQ(prehled.radky.size(), 2u);
    EXPECT_EQ(prehled.radky[0].nazev, QStringLiteral("Státní občanství"));
    EXPECT_EQ(prehled.radky[0].pocet, QStringLiteral("2"));
    EXPECT_EQ(prehled.radky[1].druh, 13);
}

// The states are offered in the Czech alphabet's order, whatever their numbers: "Č" after "C",
// "Ch" after "H" and before "I"; "<nezadáno>" first. Other lists keep their numbers' order.
TEST_F(UzivCiselnikCacheTest, TheStatesAreOfferedInCzechOrder)
{
    Vloz(data, 2, 0, "<nezadáno>", "XX");
    Vloz(data, 2, 1, "Indie", "IN");
    Vloz(data, 2, 2, "Chorvatsko", "HR");
    Vloz(data, 2, 3, "Česko", "CZ");
    Vloz(data, 2, 4, "Hongkong", "HK");
    Vloz(data, 2, 5, "Dánsko", "DK");
    Vloz(data, 2, 6, "Cyprus", "CY");
    Vloz(data, 13, 0, "<nezadáno>", "0");
    Vloz(data, 13, 1, "Ženatý/vdaná", "2");
    Vloz(data, 13, 2, "Svobodný(á)", "1");
    Combo staty;
    data.FillComboUzivCiselnik(&staty, 1, 2);
    QStringList nazvy;
    for (const auto& [nazev, kod] : staty.polozky)
        nazvy << nazev;
    EXPECT_EQ(nazvy, (QStringList{"<nezadáno>", "Cyprus", "Česko", "Dánsko", "Hongkong",
                                  "Chorvatsko", "Indie"}));
    Combo stav;
    data.FillComboUzivCiselnik(&stav, 1, 13);
    ASSERT_EQ(stav.polozky.size(), 3u);
    EXPECT_EQ(stav.polozky[1].first, QStringLiteral("Ženatý/vdaná"));
}

TEST_F(UzivCiselnikCacheTest, FindsSearchTheCachedItemsOfTheKind)
{
    Vloz(data, 2, 0, "<nezadáno>", "XX;999;XX;999", "0");
    Vloz(data, 2, 1, "Česko", "CZ;203;CZ;061", "CZ");
    Vloz(data, 3, 1, "jiný druh", "CZ", "CZ");
    data.LoadUzivCiselniky(1);
    const struct
    {
        const char* text;
        quint16 kod;
    } stat[] = {
        {"CZ", 513},     // field 0
        {"CZ;2*", 513},  // the first four characters of the whole code, then "*"
        {"cz", 512},     // case matters: no item, item 0 of the list (2 x 256)
        {"", 512},       // empty: item 0 at once
        {"203", 512},    // only field 0 counts without "*"
        {"XX;999*", 512} // the first match in order: item 0 itself
    };
    for (const auto& s : stat)
        EXPECT_EQ(data.FindUzivCiselnikStat(2, QString::fromUtf8(s.text)), s.kod) << s.text;
    EXPECT_EQ(data.FindUzivCiselnikVkod(2, QStringLiteral("CZ")), 513);
    EXPECT_EQ(data.FindUzivCiselnikVkod(2, QStringLiteral("C")), 512); // the whole code only
    EXPECT_EQ(data.FindUzivCiselnikCislo(2, 1), 513);
    EXPECT_EQ(data.FindUzivCiselnikCislo(2, 9), 512);

    quint16 kod = 7;
    const CAoVeta veta = {QStringLiteral("X"), QStringLiteral("CZ"), QStringLiteral("#")};
    EXPECT_TRUE(data.ReadVetaUzivCiselnikStat(kod, 2, veta, 1, nullptr));
    EXPECT_EQ(kod, 513);
    EXPECT_FALSE(data.ReadVetaUzivCiselnikVkod(kod, 2, veta, 2, nullptr)); // "#": not given
    EXPECT_EQ(kod, 513);

    CAoUzivCiselnikList kopie;
    data.GetUzivCiselnikDruhRange(2, kopie, 1, 255);
    ASSERT_EQ(kopie.size(), 1u);
    EXPECT_EQ(kopie.front().GetKod(), 513);
    data.GetUzivCiselnikDruh(2, kopie);
    EXPECT_EQ(kopie.size(), 2u);
}

TEST_F(UzivCiselnikCacheTest, PeriodCombosOfferWhatTheRulesName)
{
    data.LoadUzivCiselniky(1);
    data.InitUzivCiselniky();
    // Pay regulation from 2007: numbers 0 and 4 to 10 under their own texts, 1 to 3 not at all.
    Combo uprava;
    EXPECT_EQ(data.FillComboUpravaPlatu(&uprava, [](quint8 n) { return n >= 1 && n <= 3 ? 0 : 1; }),
              0);
    ASSERT_EQ(uprava.polozky.size(), 8u);
    EXPECT_EQ(uprava.polozky[0],
              std::make_pair(QStringLiteral("Zákon 262/2006 Sb. - Zákoník práce"), quint32(2816)));
    EXPECT_EQ(uprava.polozky[1].second, 2820u); // 11 x 256 + 4

    // A rule naming an entry shows its text; an entry that does not exist is not offered.
    Combo jina;
    EXPECT_EQ(data.FillComboUpravaPlatu(
                  &jina, [](quint8 n) { return n == 0   ? 11864
                                               : n == 4 ? 999999
                                                        : 0; }),
              2816);
    ASSERT_EQ(jina.polozky.size(), 1u);
    EXPECT_EQ(jina.polozky[0].first, QStringLiteral("<Tabulka nezadána> "));

    // Pay increase: the rules offer item 0, the firm's tariffs use number 103 (3072 + 103).
    Combo zvyseni;
    EXPECT_EQ(
        data.FillComboZvyseniPlatu(
            &zvyseni, [](quint8 n) { return n == 0 ? 1 : 0; }, [](quint8 n) { return n == 103; }),
        0);
    ASSERT_EQ(zvyseni.polozky.size(), 2u);
    EXPECT_EQ(zvyseni.polozky[1],
              std::make_pair(QStringLiteral("§5 odst.2 - 564/2006 Sb."), quint32(3175)));

    // Salary tables up to 2006: kind 7 and kind 0, in that order.
    Combo tabulky;
    const auto do2006 = [](quint8 t) { return t == 0 ? 11865 : t == 7 ? 11864 : 0; };
    EXPECT_EQ(data.FillComboTarifTabulky(&tabulky, do2006), 0);
    ASSERT_EQ(tabulky.polozky.size(), 2u);
    EXPECT_EQ(tabulky.polozky[0].second, 7u);
    EXPECT_EQ(tabulky.polozky[1],
              std::make_pair(QStringLiteral("Tabulky 143/1992 Sb., do roku 2006"), quint32(0)));
    Combo jedna;
    EXPECT_EQ(data.FillComboTarifTabulky(&jedna, [](quint8 t) { return t == 7 ? 11864 : 0; }), 7);
}

TEST_F(UzivCiselnikCacheTest, ARowInUseIsCancelledInsteadOfDeleted)
{
    Vloz(data, 2, 1, "Česko", "CZ", "CZ");
    Vloz(data, 2, 2, "Slovensko", "SK", "SK");
    exec("INSERT INTO PRAC (firma_id, ppracovnik_id, obcan_kod) VALUES (1, 1, 514)");
    data.DeleteUzivCiselnik(1, 2, 1);
    data.DeleteUzivCiselnik(1, 2, 2);
    EXPECT_EQ(count("UZIV_CISELNIK"), 1);
    EXPECT_EQ(value("SELECT uzc_kod || ' ' || zruseno FROM UZIV_CISELNIK").toString(),
              QStringLiteral("514 1"));
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST(VestaveneCiselnikyTest, TheCommonListsHold582Items)
{
    CAoUzivCiselnikList list;
    CDaoZulpasDataFirma::FillVestaveneCiselniky(list);
    EXPECT_EQ(list.size(), 582u);
    // The counts of the lists, item 0 included; kinds 1, 4 to 7 get only item 0 here, kind 3
    // item 0 and the register items 50 to 56, kind 10 nothing.
    const std::map<quint8, int> pocty = {{1, 1},   {2, 235}, {3, 8},   {4, 1},   {5, 1},   {6, 1},
                                         {7, 1},   {8, 10},  {9, 64},  {11, 11}, {12, 10}, {13, 6},
                                         {14, 15}, {15, 3},  {16, 57}, {17, 5},  {18, 90}, {19, 16},
                                         {20, 1},  {21, 36}, {22, 10}};
    EXPECT_EQ(PocetPodleDruhu(list), pocty);
    EXPECT_TRUE(
        std::is_sorted(list.begin(), list.end(),
                       [](const CAoUzivCiselnik& a, const CAoUzivCiselnik& b) { return b > a; }));

    // Item 0 that a list fill puts again: the first put keeps the text code, the last one the
    // text and statistical code.
    const CAoUzivCiselnik* stat0 = NajdiPolozku(list, 512);
    EXPECT_EQ(stat0->GetNazev(), QStringLiteral("<nezadáno>"));
    EXPECT_EQ(stat0->GetStat(), QStringLiteral("XX;999;XX;999"));
    EXPECT_EQ(stat0->GetVkod(), QStringLiteral("0"));
    EXPECT_EQ(NajdiPolozku(list, 3840)->GetNazev(), QStringLiteral("žádná"));
    EXPECT_EQ(NajdiPolozku(list, 3840)->GetStat(), QStringLiteral("0"));
    EXPECT_EQ(NajdiPolozku(list, 4096)->GetStat(), QStringLiteral("00"));
    EXPECT_EQ(NajdiPolozku(list, 4096)->GetVkod(), QStringLiteral("0"));

    int aktivni = 0;
    for (const CAoUzivCiselnik& p : list) {
        if (p.GetDruh() == 2 && p.GetZruseno() == 0)
            ++aktivni;
    }
    EXPECT_EQ(aktivni, 44); // countries 0 to 43; 50 to 242 are cancelled
}

TEST(VestaveneCiselnikyTest, SpotValuesOfEachList)
{
    CAoUzivCiselnikList list;
    CDaoZulpasDataFirma::FillVestaveneCiselniky(list);
    CDaoZulpasDataFirma::FillZdravotniStav(list);
    CDaoZulpasDataFirma::FillPravniVztah(list);
    const struct
    {
        quint16 kod;
        const char* text;
        const char* stat;
        const char* vkod;
        quint8 zruseno;
    } pripady[] = {
        // countries: 512 + number; Serbia and Montenegro differ in fields 0 and 2
        {513, "Česko", "CZ;203;CZ;061", "CZ", 0},
        {555, "Černá Hora", "XM;499;ME;097", "ME", 0},
        {553, "Srbsko", "XS;688;RS;098", "XS", 0},
        {751, "Východní Timor", "TL;626;TL;626", "TL", 1},
        // health state 256 + n, legal relation 1024 + n, marital status 3328 + n
        {257, "dobrý zdravotní stav", "0", "0", 0},
        {263, "plná invalidita", "6", "6", 0},
        {1033, "ostatní druhy pracovně právního vztahu (včetně civilní služby)", "9", "9", 0},
        {3331, "Rozvedený(á)", "4", "4", 0},
        // pension register 768 + 50..56, education level 3584 + n
        {824, "Registr - cizí invalidního 1. nebo 2.stupně", "C", "C", 0},
        {3590, "H - střední odborné vzdělání  s výučním listem", "H", "H", 0},
        // legal form 2304 + n: number 94 is "[804] Kraj"
        {2398, "[804] Kraj", "804", "804", 0},
        {2392, "[118] Nadační fond", "118", "118", 0},
        // districts 4608 + n: Praha 10 is number 65, its name padded to 22 characters
        {4673, "Praha 10               - 110", "110", "110", 0},
        {4674, "Praha 23 - Jižní Město - 123", "123", "123", 0},
        // fields of education 4096 + code, facility types 5376 + code
        {4187, "(91) Vojenské vědy", "91", "91", 0},
        {5472, "Plavecké školy\t", "96", "96", 0},
        // pay regulation 2816 + n, pay increase 3072 + n, practice 5632 + n
        {2822, "Zákon 236/1995 Sb. - Soudci ", "236/95-SD", "236/95-SD", 0},
        {3176, "§5 odst.3 - 564/2006 Sb.", "3", "3", 0},
        {5732, "vlastní org. - zápočet celé praxe", "100", "100", 0},
        // qualification 2048 + n (code "0"), school activity 4352 + n, budget 4864 + n
        {2057, "neodpovídající stupeň vzdělání, nesplňuje praxi", "0", "0", 0},
        {4356, "Mimorozpočtové zdroje", "4", "4", 0},
        {4879, "Rozpočet 15", "15", "15", 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod);
        const CAoUzivCiselnik* polozka = NajdiPolozku(list, p.kod);
        ASSERT_NE(polozka, nullptr);
        EXPECT_EQ(polozka->GetNazev(), QString::fromUtf8(p.text));
        EXPECT_EQ(polozka->GetStat(), QString::fromUtf8(p.stat));
        EXPECT_EQ(polozka->GetVkod(), QString::fromUtf8(p.vkod));
        EXPECT_EQ(polozka->GetZruseno(), p.zruseno);
    }
    // Numbers the lists skip.
    for (quint16 kod : {556, 597, 720, 262, 2314, 4097, 5377})
        EXPECT_EQ(NajdiPolozku(list, kod), nullptr) << kod;
}

// Counts the writes to UZIV_CISELNIK by kind of write.
class EdiceTest : public KonfiguraceTest
{
protected:
    void SetUp() override
    {
        KonfiguraceTest::SetUp();
        exec("CREATE TABLE zapisy (co TEXT, kod INTEGER)");
        exec("CREATE TRIGGER zi AFTER INSERT ON UZIV_CISELNIK BEGIN INSERT INTO zapisy "
             "VALUES ('I', NEW.uzc_kod); END");
        exec("CREATE TRIGGER zu AFTER UPDATE ON UZIV_CISELNIK BEGIN INSERT INTO zapisy "
             "VALUES ('U', NEW.uzc_kod); END");
        exec("CREATE TRIGGER zd AFTER DELETE ON UZIV_CISELNIK BEGIN INSERT INTO zapisy "
             "VALUES ('D', OLD.uzc_kod); END");
    }
    // The numbers of the items of a kind written by one kind of write.
    std::set<int> zapsano(const char* co, int druh)
    {
        const QString cisla =
            value(QStringLiteral("SELECT group_concat(kod - 256 * (kod / 256)) FROM zapisy "
                                 "WHERE co = '%1' AND kod / 256 = %2")
                      .arg(QString::fromLatin1(co))
                      .arg(druh))
                .toString();
        std::set<int> vysledek;
        for (const QString& c : cisla.split(u',', Qt::SkipEmptyParts))
            vysledek.insert(c.toInt());
        return vysledek;
    }
    void vycistit() { exec("DELETE FROM zapisy"); }
};

std::set<int> Cisla(std::initializer_list<std::pair<int, int>> rozsahy)
{
    std::set<int> cisla;
    for (const auto& [od, do_] : rozsahy) {
        for (int i = od; i <= do_; ++i)
            cisla.insert(i);
    }
    return cisla;
}

TEST_F(EdiceTest, IspvOnANewFirmInsertsEveryItemAndASecondRunNothing)
{
    // The set-up of a new firm stores item 0 of the lists before, a row of kind 0 among them;
    // the edition keeps the stored items 0 and removes the row of no list.
    Vloz(data, 0, 0, "<nezadáno>", "0", "0");
    Vloz(data, 2, 0, "<nezadáno>", "0", "0");
    vycistit();
    data.LoadUzivCiselniky(1);
    data.InitUzivCiselniky();
    // 582 common items + kind 6 (30 besides item 0) + kind 1 (6) + kind 3 (8) + kind 4 (9) +
    // kind 5 (4) + kind 7 (10) = 649.
    EXPECT_EQ(count("UZIV_CISELNIK"), 649);
    EXPECT_EQ(count("zapisy", "co = 'I'"), 648);
    EXPECT_EQ(value("SELECT group_concat(co || kod) FROM zapisy WHERE co <> 'I'").toString(),
              QStringLiteral("D0,U512")); // item 0 of kind 2 takes the countries' code
    EXPECT_EQ(count("UZIV_CISELNIK", "uzc_ciselnik = 2"), 235);
    EXPECT_EQ(count("UZIV_CISELNIK", "uzc_ciselnik = 2 AND zruseno = 1"), 191);
    EXPECT_EQ(value("SELECT uzc_text || '|' || uzc_stat || '|' || czm_vkod FROM UZIV_CISELNIK "
                    "WHERE uzc_kod = 1537")
                  .toString(),
              QStringLiteral("dohoda - starobní důchod|102|102"));
    EXPECT_EQ(data.m_uzivCiselniky.size(), 649u);
    EXPECT_TRUE(handler.errors.isEmpty());

    vycistit();
    data.InitUzivCiselniky();
    EXPECT_EQ(count("zapisy"), 0);
}

TEST_F(EdiceTest, SwitchingIspvToIsropoRewritesKind6Only)
{
    data.LoadUzivCiselniky(1);
    data.InitUzivCiselniky();
    // Number 40 of kind 6 (1536 + 40 = 1576) ends a stored employment relation.
    exec("INSERT INTO PPOMER (firma_id, pracovnik_id, cislo_pp, konec_kod) VALUES (1, 1, 1, "
         "1576)");
    vycistit();
    data.InitUzivCiselnikyIsropo();

    EXPECT_EQ(zapsano("U", 6), Cisla({{1, 10}, {20, 24}, {40, 40}}));
    EXPECT_EQ(zapsano("I", 6), Cisla({{11, 11}}));
    EXPECT_EQ(zapsano("D", 6), Cisla({{25, 27}, {41, 48}, {60, 62}}));
    EXPECT_EQ(value("SELECT zruseno FROM UZIV_CISELNIK WHERE uzc_kod = 1576").toInt(), 1);
    EXPECT_EQ(count("zapisy", "kod / 256 <> 6"), 0); // kinds 3, 5 and 7 are equal
    EXPECT_EQ(data.m_uzivCiselniky.size(), 635u);
    EXPECT_EQ(count("UZIV_CISELNIK"), 636); // the cancelled item in use stays
    EXPECT_EQ(value("SELECT uzc_text || '|' || uzc_stat FROM UZIV_CISELNIK WHERE uzc_kod = "
                    "1537")
                  .toString(),
              QStringLiteral("pracovní poměr trvá|0"));
}

TEST_F(EdiceTest, AnEditionRevertsTheUsersChangesToTheBuiltInItems)
{
    data.LoadUzivCiselniky(1);
    data.InitUzivCiselniky();
    // The user renamed Czechia, cancelled Denmark (number 2), activated number 50 (id 562),
    // added a kind-10 item and a marital status that a worker holds.
    exec("UPDATE UZIV_CISELNIK SET uzc_text = 'ČR', zruseno = 0 WHERE uzc_kod = 513");
    exec("UPDATE UZIV_CISELNIK SET zruseno = 1 WHERE uzc_kod = 514");
    exec("UPDATE UZIV_CISELNIK SET zruseno = 0 WHERE uzc_kod = 562");
    Vloz(data, 10, 1, "vlastní stav", "V");
    Vloz(data, 13, 101, "registrované partnerství", "7", "7");
    exec("INSERT INTO PRAC (firma_id, ppracovnik_id, rodst_kod) VALUES (1, 1, 3429)");
    data.ReloadUzivCiselniky(1);
    vycistit();
    data.InitUzivCiselniky();

    EXPECT_EQ(zapsano("U", 2), Cisla({{1, 2}, {50, 50}}));
    EXPECT_EQ(value("SELECT uzc_text FROM UZIV_CISELNIK WHERE uzc_kod = 513").toString(),
              QStringLiteral("Česko"));
    EXPECT_EQ(value("SELECT zruseno FROM UZIV_CISELNIK WHERE uzc_kod = 514").toInt(), 0);
    EXPECT_EQ(value("SELECT zruseno FROM UZIV_CISELNIK WHERE uzc_kod = 562").toInt(), 1);
    EXPECT_EQ(count("UZIV_CISELNIK", "uzc_ciselnik = 10"), 0);
    // 13 x 256 + 101 = 3429 is in use: cancelled, not deleted.
    EXPECT_EQ(value("SELECT zruseno FROM UZIV_CISELNIK WHERE uzc_kod = 3429").toInt(), 1);
    EXPECT_EQ(data.m_uzivCiselniky.size(), 649u);
}

TEST_F(EdiceTest, PamIdOnAnIspvFirmWritesItsOwnRelationLists)
{
    data.LoadUzivCiselniky(1);
    data.InitUzivCiselniky();
    vycistit();
    data.InitUzivCiselnikyPamId();
    // 582 common items and 30 + 7 + 39 + 36 + 9 + 10 = 131 of the six lists = 713.
    EXPECT_EQ(data.m_uzivCiselniky.size(), 713u);
    EXPECT_EQ(count("UZIV_CISELNIK"), 713);
    EXPECT_EQ(zapsano("I", 1), Cisla({{6, 6}}));
    EXPECT_EQ(zapsano("U", 1), Cisla({{4, 5}, {7, 7}}));
    EXPECT_EQ(zapsano("I", 3), Cisla({{9, 39}}));
    EXPECT_EQ(zapsano("U", 3), Cisla({{1, 8}}));
    EXPECT_EQ(zapsano("I", 4), Cisla({{10, 36}}));
    EXPECT_EQ(zapsano("U", 4), Cisla({{1, 9}}));
    EXPECT_EQ(zapsano("I", 5), Cisla({{4, 8}}));
    EXPECT_EQ(zapsano("U", 5), Cisla({{2, 3}}));
    EXPECT_EQ(zapsano("I", 6), Cisla({{11, 19}, {28, 30}}));
    EXPECT_EQ(zapsano("U", 6), Cisla({{3, 4}, {9, 10}, {20, 27}}));
    EXPECT_EQ(zapsano("D", 6), Cisla({{40, 48}, {60, 62}}));
    EXPECT_EQ(zapsano("U", 7), Cisla({{1, 3}, {5, 6}, {9, 9}}));
    EXPECT_EQ(count("zapisy", "co = 'D' AND kod / 256 <> 6"), 0);

    vycistit();
    data.InitUzivCiselnikyPamId();
    EXPECT_EQ(count("zapisy"), 0);
}

} // namespace
