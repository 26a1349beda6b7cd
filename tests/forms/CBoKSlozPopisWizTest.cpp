// The page controllers of the wage-component definition sheet without a window, and the
// definition their caller assembles and stores, on a new SQLite data set.

#include "SlozPopisFixture.h"
#include "common/CAoUcet.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/StringTable.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <QStringList>

namespace {

TEST_F(SlozPopisTest, ANewComponentStartsWithTheTreatmentOfItsClass)
{
    struct Pripad
    {
        quint8 trida;
        quint8 podskupina;
        qint32 stalost;
        quint8 danTrida;
        qint32 kontroly; // the four insurance checks, all equal
    };
    // Classes 1 and 2 are taxed at the basic rate with every insurance; above 2 nothing is
    // taxed. Compensations and advances are monthly, deductions and wages permanent.
    const Pripad pripady[] = {{1, 0, 0, 1, 1}, {2, 1, 1, 1, 1}, {4, 0, 1, 0, 0}, {5, 0, 0, 0, 0}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(int(p.trida));
        CBoKSlozPopis1Wiz wiz(&sdilena, 0, ParamKontextu(casovyStav));
        wiz.InitNew(obdobi, p.trida, p.podskupina);
        EXPECT_EQ(wiz.m_stalost, p.stalost);
        EXPECT_EQ(wiz.m_danTrida, p.danTrida);
        EXPECT_EQ(wiz.m_socialni, p.kontroly);
        EXPECT_EQ(wiz.m_zdravotni, p.kontroly);
        EXPECT_EQ(wiz.m_prumer, p.kontroly);
        EXPECT_EQ(wiz.m_ssp, p.kontroly);
        EXPECT_EQ(wiz.m_vMenu, 1);
        EXPECT_EQ(wiz.m_kod, 0);
        // The row of the current period, not of the period handed in.
        EXPECT_EQ(wiz.m_mesicText, QStringLiteral("Březen"));
        EXPECT_EQ(wiz.m_rokText, QStringLiteral("2010"));
    }
}

TEST_F(SlozPopisTest, TheBasicPageReportsWhatIsMissingInOrder)
{
    CBoKSlozPopis1Wiz wiz(&sdilena, 0, ParamKontextu(casovyStav));
    wiz.InitNew(obdobi, 1, 0);
    EXPECT_EQ(wiz.Validate(1), 15313);
    wiz.m_vypocet = 1;
    EXPECT_EQ(wiz.Validate(1), 15311);
    wiz.m_novyKod = 1040;
    EXPECT_EQ(wiz.Validate(1), 15303);
    wiz.m_nazev = QStringLiteral("Mzda");
    EXPECT_EQ(wiz.Validate(1), 15305);
    wiz.m_zkratka = QStringLiteral("Mzda");
    EXPECT_EQ(wiz.Validate(1), 0);
    for (const int kod : {15313, 15311, 15303, 15305})
        EXPECT_FALSE(platform::tr(kod).isEmpty()) << kod;

    // A relation parameter (above 5999) needs no method; a read-only page checks nothing.
    CAoPopisSlozka parametr;
    CBoKSlozPopis1Wiz existujici(&sdilena, 0, ParamKontextu(casovyStav));
    existujici.InitFromPopis(obdobi, 6000, parametr);
    existujici.m_nazev = existujici.m_zkratka = QStringLiteral("P");
    EXPECT_EQ(existujici.Validate(1), 0);
    CBoKSlozPopis1Wiz prazdna(&sdilena, 0, ParamKontextu(casovyStav));
    prazdna.InitNew(obdobi, 1, 0);
    prazdna.SetReadOnly(true);
    EXPECT_EQ(prazdna.Validate(1), 0);
}

TEST_F(SlozPopisTest, SkupinaOffersTheLowestFreeCodeOfEachBlock)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(novaSlozka(1, 0, QStringLiteral("Mzda %1").arg(i), 1), 1040 + i);
    CBoKSlozPopis1Wiz wiz(&sdilena, 0, ParamKontextu(casovyStav));
    wiz.InitNew(obdobi, 1, 0);
    CAoKontrolaOkno okno;
    CAoKontrolaPrvek& skupina = okno.AddPrvek(CBoKSlozPopis1Wiz::kIdNovyKod);
    wiz.SetupControl(&okno, CBoKSlozPopis1Wiz::kIdNovyKod, 53);
    EXPECT_EQ(skupina.m_polozky,
              QStringList({"Skupina 1", "Skupina 2", "Skupina 3", "Skupina 4", "Skupina 5"}));
    EXPECT_EQ(skupina.m_data, QList<qint32>({1044, 1050, 1060, 1070, 1080}));

    // With the whole first block taken it is not offered.
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(novaSlozka(1, 0, QStringLiteral("Mzda %1").arg(i), 1), 1040 + i);
    CAoKontrolaOkno dalsi;
    CAoKontrolaPrvek& zbytek = dalsi.AddPrvek(CBoKSlozPopis1Wiz::kIdNovyKod);
    wiz.SetupControl(&dalsi, CBoKSlozPopis1Wiz::kIdNovyKod, 53);
    EXPECT_EQ(zbytek.m_polozky.value(0), QStringLiteral("Skupina 2"));
    EXPECT_EQ(zbytek.m_data.value(0), 1050);
}

// Handed the form context of its data set, the basic page shows that firm's current period and
// offers the free codes of that catalogue, while the program holds another period state, one
// without a data set, a period or a catalogue.
TEST_F(SlozPopisTest, TheBasicPageWorksInTheContextItIsHanded)
{
    EXPECT_EQ(novaSlozka(1, 0, QStringLiteral("Mzda"), 1), 1040);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKSlozPopis1Wiz wiz(&sdilena, 0, ParamKontextu(casovyStav));
    wiz.SetKontext(CBoFormKontext(casovyStav));
    wiz.InitNew(obdobi, 1, 0);
    EXPECT_EQ(wiz.m_mesicText, QStringLiteral("Březen"));
    EXPECT_EQ(wiz.m_rokText, QStringLiteral("2010"));
    CAoKontrolaOkno okno;
    CAoKontrolaPrvek& skupina = okno.AddPrvek(CBoKSlozPopis1Wiz::kIdNovyKod);
    wiz.SetupControl(&okno, CBoKSlozPopis1Wiz::kIdNovyKod, 53);
    EXPECT_EQ(skupina.m_data.value(0), 1041);
}

TEST_F(SlozPopisTest, ANewComponentIsStoredWithItsTreatmentAndTexts)
{
    CBoKSlozPopis1Wiz zakladni(&sdilena, 0, ParamKontextu(casovyStav));
    zakladni.InitNew(obdobi, 1, 5);
    zakladni.m_novyKod = 1540;
    zakladni.m_vypocet = 1;
    zakladni.m_mnemo = QStringLiteral("PRIPL");
    zakladni.m_nazev = QStringLiteral("Příplatek za směnnost");
    zakladni.m_zkratka = QStringLiteral("Směnnost");
    zakladni.m_klavesa = QStringLiteral("S");
    zakladni.m_danTrida = 4;
    zakladni.m_sazba = 0.125;
    zakladni.m_prumer = 0;
    CBoKSlozPopis4Wiz statistiky(&sdilena, 0, ParamKontextu(casovyStav));
    statistiky.InitNew(obdobi, 1, 5, false);
    statistiky.m_volby[0] = 0x20;
    CBoSlozPopisZapis::Stranky stranky;
    stranky.zakladni = &zakladni;
    stranky.statistiky = &statistiky;
    ASSERT_TRUE(CBoSlozPopisZapis(stranky).UlozitSlozku());

    // Kind 4 with social 0x08, health 0x10 and sickness income 0x40: 0x5C = 92.
    EXPECT_EQ(sloupec(1540, "danzapocet").toInt(), 92);
    // 0.125 % is 12.5 hundredths, rounded half away from zero.
    EXPECT_EQ(sloupec(1540, "sazbaproc").toInt(), 13);
    // Permanent 0x80, offered in menus 0x01, made in the sheet 0x08: 0x89 = 137.
    EXPECT_EQ(sloupec(1540, "informace").toInt(), 137);
    EXPECT_EQ(sloupec(1540, "infstatist").toInt(), 0x20);
    EXPECT_EQ(Value("SELECT mnemo || '|' || nazev || '|' || zkratka || '|' || zkrklav FROM "
                    "POPIS_SLOZKA_T WHERE psloz_kod = 1540 AND jazyk = 1")
                  .toString(),
              QStringLiteral("PRIPL|Příplatek za směnnost|Směnnost|S"));
    EXPECT_EQ(Pocet("POPIS_SLOZKA", "ppsloz_kod = 1540"), 1);
    EXPECT_EQ(definice(1540).sazbaproc, 13);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(1540),
              QStringLiteral("Příplatek za směnnost"));
}

TEST_F(SlozPopisTest, AnExistingComponentKeepsWhatNoPageEdits)
{
    const quint16 kod = novaSlozka(2, 1, QStringLiteral("Náhrada"), 1);
    ASSERT_EQ(kod, 2140);
    // Stored bits no page shows (0x200 in the summation mask, 0x04 in the information word),
    // a statistics mask with bits 0 and 29 and "Jen s náhradou příjmu" without its partner.
    Exec(QStringLiteral("UPDATE POPIS_SLOZKA_H SET infsumace = 514, informace = 141, "
                        "infstatist = 536870913, sazbaproc = 1500 WHERE psloz_kod = 2140"));
    data.LoadPopisSlozkaH(kFirma, CBoCasovyStav::ProgramovyStav()->GetSlozkyStav());
    const CAoPopisSlozka stara = definice(kod);

    CBoKSlozPopis1Wiz zakladni(&sdilena, 0, ParamKontextu(casovyStav));
    zakladni.InitFromPopis(obdobi, kod, stara);
    EXPECT_EQ(zakladni.m_nazev, QStringLiteral("Náhrada"));
    EXPECT_EQ(zakladni.m_stalost, 0);
    // Kind 1 carries no rate of its own, whatever is stored.
    EXPECT_EQ(zakladni.m_sazba, 0.0);
    CBoKSlozPopis2Wiz ucetnictvi(&sdilena, 0, ParamKontextu(casovyStav));
    ucetnictvi.InitFromPopis(obdobi, kod, stara);
    ucetnictvi.m_distribuce = 1;
    CBoKSlozPopis4Wiz statistiky(&sdilena, 0, ParamKontextu(casovyStav));
    statistiky.InitFromPopis(obdobi, kod, stara);
    // Bit order, not list order: "Osobní příplatek" (bit 0) before "Zúčtovaná základní mzda".
    EXPECT_EQ(statistiky.m_volby[0], 0x1);
    EXPECT_EQ(statistiky.m_volby[1], 0x20000000);
    EXPECT_EQ(statistiky.m_volby[2], 0);
    CBoKSlozPopis5Wiz zapocty(&sdilena, 0, ParamKontextu(casovyStav));
    zapocty.InitFromPopis(obdobi, kod, stara);
    EXPECT_EQ(zapocty.Sumace(0x01), 1);
    EXPECT_EQ(zapocty.Sumace(0x02), 1);

    CBoSlozPopisZapis::Stranky stranky;
    stranky.zakladni = &zakladni;
    stranky.ucetnictvi = &ucetnictvi;
    stranky.statistiky = &statistiky;
    stranky.zapocty = &zapocty;
    ASSERT_TRUE(CBoSlozPopisZapis(stranky).UlozitSlozku());
    // 0x200 kept, 0x02 with 0x01 added: 0x203.
    EXPECT_EQ(sloupec(kod, "infsumace").toInt(), 0x203);
    // 0x8D with cost distribution 0x10: 0x9D.
    EXPECT_EQ(sloupec(kod, "informace").toInt(), 0x9D);
    EXPECT_EQ(sloupec(kod, "infstatist").toUInt(), 0x20000001u);
    EXPECT_EQ(sloupec(kod, "sazbaproc").toInt(), 0);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H"), 1);
    EXPECT_EQ(definice(kod).informace, 0x9D);
}

TEST_F(SlozPopisTest, AMethodTheClassMayNotUseIsShownAloneAndLocked)
{
    // A tax item of class 3 with the monthly method 1 that only wages may use.
    CAoPopisSlozka dan;
    dan.vypocet = 1;
    dan.danzapocet = 0x20 | 0x01;
    CBoKSlozPopis1Wiz wiz(&sdilena, 0, ParamKontextu(casovyStav));
    wiz.InitFromPopis(obdobi, 3100, dan);
    EXPECT_EQ(wiz.m_vypocetPovolen, 0);
    CAoKontrolaOkno okno;
    CAoKontrolaPrvek& metody = okno.AddPrvek(CBoKSlozPopis1Wiz::kIdVypocet);
    wiz.SetupControl(&okno, CBoKSlozPopis1Wiz::kIdVypocet, 55);
    ASSERT_EQ(metody.m_data, QList<qint32>({1}));
    EXPECT_EQ(metody.m_polozky.value(0),
              QStringLiteral("Kč za měsíc při 100% úvazku : (KCS_MES           )"));

    // Wages list their methods, method 1 among them; the average-earnings bit is never read
    // for methods 42 and 123.
    CAoPopisSlozka ctvrtletni;
    ctvrtletni.vypocet = 42;
    ctvrtletni.danzapocet = 0x21;
    CBoKSlozPopis1Wiz mzda(&sdilena, 0, ParamKontextu(casovyStav));
    mzda.InitFromPopis(obdobi, 1500, ctvrtletni);
    EXPECT_EQ(mzda.m_prumer, 0);
    CAoKontrolaOkno mzdy;
    CAoKontrolaPrvek& seznam = mzdy.AddPrvek(CBoKSlozPopis1Wiz::kIdVypocet);
    mzda.SetupControl(&mzdy, CBoKSlozPopis1Wiz::kIdVypocet, 55);
    EXPECT_TRUE(seznam.m_data.contains(1));
    EXPECT_TRUE(seznam.m_data.contains(kMetodaCele));
}

TEST_F(SlozPopisTest, TheStatisticsListsFollowTheFixedIndicatorOrder)
{
    CBoKSlozPopis7Wiz wiz(&sdilena, 0, ParamKontextu(casovyStav));
    CAoKontrolaOkno okno;
    CAoKontrolaPrvek& prvni = okno.AddPrvek(CBoKSlozPopis7Wiz::kIdPrvniVolba);
    wiz.SetupControl(&okno, CBoKSlozPopis7Wiz::kIdPrvniVolba, 53);
    ASSERT_EQ(prvni.m_polozky.size(), 33);
    EXPECT_EQ(prvni.m_polozky.value(0), QStringLiteral("<Nezadáno>"));
    EXPECT_EQ(prvni.m_data.value(0), 0);
    // Position 1 is string 4559, bit 29; position 4 string 4530, bit 0; the last 4554, bit 24.
    EXPECT_EQ(prvni.m_polozky.value(1), QStringLiteral("Zúčtovaná základní mzda"));
    EXPECT_EQ(prvni.m_data.value(1), qint32(1u << 29));
    EXPECT_EQ(prvni.m_polozky.value(4), QStringLiteral("Osobní příplatek"));
    EXPECT_EQ(prvni.m_data.value(4), 1);
    EXPECT_EQ(prvni.m_data.value(32), qint32(1u << 24));

    // The same indicator twice gives its bit once; more than twelve bits are not lost.
    CAoPopisSlozka popis;
    popis.infstat104 = 0x3fff; // fourteen bits
    wiz.InitFromPopis(obdobi, 1000, popis);
    EXPECT_EQ(wiz.m_volby[11], 0x800);
    wiz.m_volby[0] = 0x2;
    // Slot 2 holds bit 1 already: bit 0 leaves, bit 1 stays once, bits 12 and 13 stay.
    EXPECT_EQ(wiz.GetInfStat104(), 0x3ffeu);
}

TEST_F(SlozPopisTest, InclusionsKeepTheBitsThePageDoesNotShow)
{
    CAoPopisSlozka popis;
    popis.infsumace = 0x02;
    popis.infkategor = 0x04;
    CBoKSlozPopis5Wiz wiz(&sdilena, 0, ParamKontextu(casovyStav));
    wiz.InitFromPopis(obdobi, 2100, popis);
    EXPECT_EQ(wiz.ApplyInfSumace(0x200), 0x203u);
    EXPECT_EQ(wiz.ApplyInfKategor(0x04), 0x04);
    EXPECT_EQ(wiz.ApplyInformace(0x1234), 0x1234);

    // Unticking "Omluvená absence" takes "Jen s náhradou příjmu" with it at the next load.
    wiz.Sumace(0x01) = 0;
    wiz.AfterLoad();
    EXPECT_EQ(wiz.Sumace(0x02), 0);
    wiz.m_nezobrazovat = 1;
    EXPECT_EQ(wiz.ApplyInfSumace(0x203), 0x200u);
    // "Nepočítat do hrubé mzdy" was loaded clear from the stored 0x04, so 0x01 is cleared.
    EXPECT_EQ(wiz.ApplyInfKategor(0x01), 0x02);
}

TEST_F(SlozPopisTest, UntickingTheGroupBoxEmptiesThePageAndKeepsTheGroupMode)
{
    CAoPopisSlozka popis;
    popis.rozp_kapitola = QStringLiteral("313");
    popis.rozp_kompetent = QStringLiteral("ORJ1");
    popis.rozp_akce = QStringLiteral("AKCE");
    CBoKSlozPopis3Wiz rozpocet(&sdilena, 0, ParamKontextu(casovyStav));
    rozpocet.InitFromPopis(obdobi, 1000, popis);
    EXPECT_EQ(rozpocet.m_texty.m_sKompetent, QStringLiteral("ORJ1"));
    CAoPopisSlozka zpet;
    rozpocet.ApplyTexty(zpet);
    EXPECT_EQ(zpet.rozp_kapitola, QStringLiteral("313"));
    EXPECT_EQ(zpet.rozp_akce, QStringLiteral("AKCE"));

    rozpocet.InitNew(obdobi, 1, 0, true);
    rozpocet.m_celaSkupina = 1;
    rozpocet.m_texty.m_sParagraf = QStringLiteral("3113");
    CAoKontrolaPrvek box(CBoKSlozPopisZaklad::kIdCelaSkupina);
    box.m_nIndex = 0;
    EXPECT_EQ(rozpocet.OnCelaSkupina(CAoKontrolaData::kSmerSave, box, 80,
                                     KontrolaPole(&rozpocet.m_celaSkupina)),
              0);
    EXPECT_EQ(rozpocet.m_celaSkupina, 0);
    EXPECT_TRUE(rozpocet.m_texty.m_sParagraf.isEmpty());
    EXPECT_TRUE(rozpocet.IsSkupinovyRezim());
}

TEST_F(SlozPopisTest, AccountsAreListedInTheChosenOrder)
{
    CAoUcet mzdy;
    mzdy.ucet_synt = QStringLiteral("521");
    mzdy.ucet_anal = QStringLiteral("100");
    mzdy.text0 = QStringLiteral("Mzdové náklady");
    CAoUcet zamestnanci;
    zamestnanci.ucet_synt = QStringLiteral("331");
    zamestnanci.text0 = QStringLiteral("Zaměstnanci");
    CAoUcet bezNazvu;
    bezNazvu.ucet_skup = QStringLiteral("A");
    bezNazvu.ucet_synt = QStringLiteral("379");
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetUcet(11, 1, mzdy);
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetUcet(12, 1, zamestnanci);
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetUcet(21, 2, bezNazvu);

    CBoKSlozPopis2Wiz wiz(&sdilena, 0, ParamKontextu(casovyStav));
    CAoKontrolaOkno okno;
    CAoKontrolaPrvek& md = okno.AddPrvek(CBoKSlozPopis2Wiz::kIdUcetMd);
    CAoKontrolaPrvek& dal = okno.AddPrvek(CBoKSlozPopis2Wiz::kIdUcetDal);
    wiz.SetupControl(&okno, CBoKSlozPopis2Wiz::kIdUcetMd, 53);
    wiz.SetupControl(&okno, CBoKSlozPopis2Wiz::kIdUcetDal, 53);
    // Number first, sorted by the texts: 331 before 521.
    EXPECT_EQ(md.m_polozky,
              QStringList({"<Nezadaný účet Má-dáti - neúčtuje se>", "331   [ Zaměstnanci ] ",
                           "521 / 100   [ Mzdové náklady ] "}));
    EXPECT_EQ(md.m_data, QList<qint32>({0, 12, 11}));
    // An account without a name has no brackets.
    EXPECT_EQ(dal.m_polozky, QStringList({"<Nezadaný účet       Dal - neúčtuje se>", "A-379"}));

    // Another order marks both combos for refilling; the chosen accounts stay as codes.
    wiz.m_ucetMd = 12;
    CAoKontrolaPrvek poradi(CBoKSlozPopis2Wiz::kIdCisloPrvni);
    poradi.m_nIndex = 1;
    wiz.OnZobrazeniUctu(CAoKontrolaData::kSmerSave, poradi, 81, KontrolaPole(&wiz.m_poradi));
    wiz.SetupControl(&okno, CBoKSlozPopis2Wiz::kIdUcetMd, 53);
    // Name first: "Mzdové" before "Zaměstnanci".
    EXPECT_EQ(md.m_polozky.value(1), QStringLiteral(" [ Mzdové náklady ]   521 / 100"));
    EXPECT_EQ(md.m_data, QList<qint32>({0, 11, 12}));
    EXPECT_EQ(wiz.m_ucetMd, 12);
    EXPECT_EQ(wiz.ApplyInformace(0x31), 0x01);
}

// Handed the form context of its data set, the default-values page lays out its fields by the
// method that catalogue gives the component, while the program holds another period state, one
// without a catalogue.
TEST_F(SlozPopisTest, TheDefaultValuesPageTakesTheMethodFromTheContextItIsHanded)
{
    const quint16 cele = novaSlozka(1, 0, QStringLiteral("Celé"), kMetodaCele);
    const auto popis = definice(cele);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKSlozPopis6Wiz wiz(&sdilena, 0, ParamKontextu(casovyStav));
    wiz.SetKontext(CBoFormKontext(casovyStav));
    wiz.InitFromPopis(obdobi, cele, popis);
    EXPECT_TRUE(wiz.IsPoleAktivni(cele, 0x8));
    EXPECT_TRUE(wiz.IsPoleAktivni(cele, 0x20));
    EXPECT_FALSE(wiz.IsPoleAktivni(cele, 0x10));
}

TEST_F(SlozPopisTest, DefaultValuesArePackedIntoTheTwoWordsByTheMethodLayout)
{
    const quint16 cele = novaSlozka(1, 0, QStringLiteral("Celé"), kMetodaCele);
    const quint16 pulky = novaSlozka(1, 0, QStringLiteral("Půlky"), kMetodaPulky);
    CBoKSlozPopis6Wiz wiz(&sdilena, 0, ParamKontextu(casovyStav));
    wiz.InitFromPopis(obdobi, cele, definice(cele));
    EXPECT_TRUE(wiz.IsPoleAktivni(cele, 0x8));
    EXPECT_TRUE(wiz.IsPoleAktivni(cele, 0x20));
    EXPECT_FALSE(wiz.IsPoleAktivni(cele, 0x10));
    EXPECT_FALSE(wiz.IsPoleAktivni(0, 0x8)) << "method 0 of a new component has no layout";

    // Typed as the page's controls hand them over: 12 500,50 Kč is 1 250 050 hundredths, and
    // 7:30 is 7 x 60 + 30 = 450 minutes.
    CAoKontrolaPrvek sazba(CBoKSlozPopis6Wiz::kIdMesicniSazba);
    sazba.m_text = QStringLiteral("12500,50");
    wiz.OnZmenaPole(CAoKontrolaData::kSmerSave, sazba, 10, KontrolaPole(&wiz.m_mesicniSazba));
    CAoKontrolaPrvek hodiny(CBoKSlozPopis6Wiz::kIdHodiny);
    hodiny.m_text = QStringLiteral("7:30");
    hodiny.m_nForma = 1;
    wiz.OnZmenaPole(CAoKontrolaData::kSmerSave, hodiny, 19, KontrolaPole(&wiz.m_hodiny));
    EXPECT_EQ(wiz.m_slovoSazba, 1250050);
    EXPECT_EQ(wiz.m_slovoJednotky, 450);

    // Halves: 90 minutes low, 30 high is 30 x 65 536 + 90 = 1 966 170; each change keeps the
    // other half. A stored quarter 7 is shown modulo 5.
    CBoKSlozPopis6Wiz pul(&sdilena, 0, ParamKontextu(casovyStav));
    pul.InitFromPopis(obdobi, pulky, definice(pulky));
    EXPECT_EQ(pul.SetHodnotaPole(pulky, 0x8, 90), 8u);
    EXPECT_EQ(pul.SetHodnotaPole(pulky, 0x10, 30), 16u);
    EXPECT_EQ(pul.m_slovoJednotky, 1966170);
    EXPECT_EQ(pul.SetHodnotaPole(pulky, 0x20, 5), 0u);
    pul.RozdelVychozi(kMetodaPulky, 1966170, 7);
    EXPECT_EQ(pul.m_hodiny, 90);
    EXPECT_EQ(pul.m_normohodiny, 30);
    EXPECT_EQ(pul.m_ctvrtleti, 2);

    CBoSlozPopisZapis::Stranky stranky;
    CBoKSlozPopis1Wiz zakladni(&sdilena, 0, ParamKontextu(casovyStav));
    zakladni.InitFromPopis(obdobi, cele, definice(cele));
    stranky.zakladni = &zakladni;
    stranky.vychozi = &wiz;
    ASSERT_TRUE(CBoSlozPopisZapis(stranky).UlozitSlozku());
    EXPECT_EQ(sloupec(cele, "default_sazba").toInt(), 1250050);
    EXPECT_EQ(sloupec(cele, "default_pocjed").toInt(), 450);
    CBoKSlozPopis6Wiz znovu(&sdilena, 0, ParamKontextu(casovyStav));
    znovu.InitFromPopis(obdobi, cele, definice(cele));
    EXPECT_DOUBLE_EQ(znovu.m_mesicniSazba, 12500.5);
    EXPECT_EQ(znovu.m_hodiny, 450);
}

TEST_F(SlozPopisTest, AComponentIsInUseWhenAnyMonthTableCarriesIt)
{
    const quint16 kod = novaSlozka(5, 0, QStringLiteral("Srážka"), 1);
    sdilena.LoadPouziti(kod, CBoFormKontext(casovyStav));
    EXPECT_EQ(sdilena.m_kod, kod);
    EXPECT_EQ(sdilena.m_pouziti, 0);
    EXPECT_FALSE(sdilena.IsPouzita());
    Exec(QStringLiteral("INSERT INTO SRAZKA (firma_id, pracovnik_id, mesic, odkud, kod, cislo) "
                        "VALUES (1, 1, 1003, 0, %1, 1)")
             .arg(kod));
    sdilena.LoadPouziti(kod, CBoFormKontext(casovyStav));
    EXPECT_EQ(sdilena.m_pouziti, 1);
    EXPECT_TRUE(sdilena.IsPouzita());
    sdilena.Clear();
    EXPECT_EQ(sdilena.m_kod, 0);
    EXPECT_EQ(sdilena.m_pouziti, 0);
}

// The count is taken in the firm of the context the sheet hands, whatever period state the
// program holds: one without a data set finds no use at all.
TEST_F(SlozPopisTest, TheUsesAreCountedInTheContextHanded)
{
    const quint16 kod = novaSlozka(5, 0, QStringLiteral("Srážka"), 1);
    Exec(QStringLiteral("INSERT INTO SRAZKA (firma_id, pracovnik_id, mesic, odkud, kod, cislo) "
                        "VALUES (1, 1, 1003, 0, %1, 1)")
             .arg(kod));
    const CBoFormKontext kontext(casovyStav);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    sdilena.LoadPouziti(kod, kontext);
    EXPECT_EQ(sdilena.m_pouziti, 1);
    sdilena.LoadPouziti(kod, CBoFormKontext(jiny));
    EXPECT_EQ(sdilena.m_pouziti, 0);
}

TEST_F(SlozPopisTest, AGroupChangeWritesOnlyTheTickedPages)
{
    const quint16 prvni = novaSlozka(1, 0, QStringLiteral("První"), 1);
    const quint16 druha = novaSlozka(1, 0, QStringLiteral("Druhá"), 1, 1);
    Exec(QStringLiteral("UPDATE POPIS_SLOZKA_H SET dat_ucet_kod = 311, infsumace = 0x102, "
                        "rozp_kapitola = 'X'"));
    data.LoadPopisSlozkaH(kFirma, CBoCasovyStav::ProgramovyStav()->GetSlozkyStav());

    CBoKSlozPopis3Wiz rozpocet(&sdilena, 0, ParamKontextu(casovyStav));
    rozpocet.InitNew(obdobi, 1, 0, true);
    rozpocet.m_texty.m_sKapitola = QStringLiteral("313");
    rozpocet.m_celaSkupina = 1;
    CBoKSlozPopis4Wiz statistiky(&sdilena, 0, ParamKontextu(casovyStav));
    statistiky.InitNew(obdobi, 1, 0, true);
    statistiky.m_volby[0] = 0x8000;
    statistiky.m_celaSkupina = 0;
    CBoKSlozPopis5Wiz zapocty(&sdilena, 0, ParamKontextu(casovyStav));
    zapocty.InitNew(obdobi, 1, 0, true);
    zapocty.m_celaSkupina = 1;
    zapocty.Sumace(0x40) = 1;
    CBoKSlozPopis2Wiz ucetnictvi(&sdilena, 0, ParamKontextu(casovyStav));
    ucetnictvi.InitNew(obdobi, 1, 0, true);

    CBoSlozPopisZapis::Stranky stranky;
    stranky.ucetnictvi = &ucetnictvi;
    stranky.rozpocet = &rozpocet;
    stranky.statistiky = &statistiky;
    stranky.zapocty = &zapocty;
    ASSERT_TRUE(CBoSlozPopisZapis(stranky).UlozitSkupinu(1000, 1099, false));
    for (const quint16 kod : {prvni, druha}) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(sloupec(kod, "rozp_kapitola").toString(), QStringLiteral("313"));
        EXPECT_EQ(sloupec(kod, "infstatist").toInt(), 0) << "the box of Statistiky is clear";
        // The overtime base 0x100 cleared, further salary 0x40 set, 0x02 (an interval bit
        // the page did not offer) kept: 0x42.
        EXPECT_EQ(sloupec(kod, "infsumace").toInt(), 0x42);
        EXPECT_EQ(sloupec(kod, "dat_ucet_kod").toInt(), 311) << "the accounting box is clear";
        EXPECT_EQ(definice(kod).rozp_kapitola, QStringLiteral("313"));
        EXPECT_EQ(definice(kod).dat_ucet_kod, 311);
    }

    // Nothing ticked: nothing to write.
    rozpocet.m_celaSkupina = 0;
    zapocty.m_celaSkupina = 0;
    EXPECT_FALSE(CBoSlozPopisZapis(stranky).UlozitSkupinu(1000, 1099, false));
}

// The sheet's pages handed the form context of the firm's period state while the program holds
// another one, without a data set or a catalogue: the component is stored in the context's
// firm and joins its catalogue; unused, it is deleted there again.
TEST_F(SlozPopisTest, TheDefinitionIsStoredInTheContextOfThePages)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);
    CBoKSlozPopis1Wiz zakladni(&sdilena, 0, ParamKontextu(casovyStav));
    zakladni.SetKontext(kontext);
    zakladni.InitNew(obdobi, 1, 5);
    zakladni.m_novyKod = 1540;
    zakladni.m_vypocet = 1;
    zakladni.m_nazev = QStringLiteral("Příplatek za směnnost");
    zakladni.m_zkratka = QStringLiteral("Směnnost");
    CBoSlozPopisZapis::Stranky stranky;
    stranky.zakladni = &zakladni;
    ASSERT_TRUE(CBoSlozPopisZapis(stranky).UlozitSlozku());
    EXPECT_EQ(
        Pocet("POPIS_SLOZKA_H", QStringLiteral("psloz_kod = 1540 AND firma_id = %1").arg(kFirma)),
        1);
    EXPECT_EQ(kontext.GetSlozkyStav().GetNazev(1540), QStringLiteral("Příplatek za směnnost"));

    EXPECT_FALSE(CBoSlozPopisZapis::JePouzita(kontext, 1540));
    CBoSlozPopisZapis::Smazat(kontext, 1540);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "psloz_kod = 1540"), 0);
    EXPECT_FALSE(kontext.GetSlozkyStav().ExistsSlozka(1540));
}
} // namespace
