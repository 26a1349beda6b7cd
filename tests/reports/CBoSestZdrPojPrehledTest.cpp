// The older overview of premium payment per health insurer, printed from the rows the
// health-insurance overview source wrote for a March 2010 the program computed.
//
// Premiums of 2010: 13.5 % of the assessment base rounded up:
//   20 000: 2 700; 30 000: 4 050.
// VZP (111): Čapek and Novák, 2 x 20 000 = 40 000 with 5 400, two insured.
// OZP (207): Albu 30 000, 4 050. ZP MV (211): Dvořák 20 000, 2 700. RBP (213): Eliáš 30 000.
//
// Payer numbers, establishment code 3:
//   VZP 1234567890 -> 12345678 and 90; ZP MV 123456789 -> 12345678 and 09;
//   RBP 12345 -> 00012345 and 03; OZP without a connection -> 00000000 and 03.

#include "PdfStrany.h"
#include "PrvkyStrany.h"
#include "ZdrPojFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "reports/CBoSestZdrPoj.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/SestavyZdrPoj.h"
#include "support/RozvrzeniFormulare.h"

#include <QPoint>

namespace {

constexpr quint16 kZpZarizeni = 3;

class CBoSestZdrPojPrehledTest : public ZdrPojFixture
{
protected:
    void SetUp() override
    {
        ZdrPojFixture::SetUp();
        m_stav->AddTransRef();
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Strojírny Brno s.r.o."), QStringLiteral("Brno"),
                                  QString(), QString(), 512);
        CAoAdresa sidlo;
        sidlo.Set(512, QStringLiteral("Brno"), QString(), 12, 1, QStringLiteral("Údolní"), 5,
                  QChar(), QStringLiteral("60200"), QStringLiteral("Brno"), false);
        ASSERT_NE(m_data.InsertOrganizace(1, true, false, firma, 0, sidlo, CAoBankSpojeni()), 0);
        m_vzp = pojistovna("111", "VZP", "Všeobecná zdravotní pojišťovna", "1234567890");
        m_ozp = pojistovna("207", "OZP", "Oborová zdravotní pojišťovna", nullptr);
        m_zpmv = pojistovna("211", "ZPMV", "Zdravotní pojišťovna ministerstva vnitra", "123456789");
        m_rbp = pojistovna("213", "RBP", "Revírní bratrská pokladna", "12345");
        m_stav->CommitTrans();
    }

    qint32 pojistovna(const char* kod, const char* zkratka, const char* nazev,
                      const char* varSymbol)
    {
        const CAoOrganizace org(CAoOrganizace::kZdravotniPojistovna, 0, QString(),
                                QString::fromUtf8(zkratka), QString::fromUtf8(nazev),
                                QStringLiteral("Praha"), QString::fromLatin1(kod), QString(), 512);
        CAoBankSpojeni spojeni;
        if (varSymbol)
            spojeni.SetUcet(QStringLiteral("123456"), QStringLiteral("0100"),
                            QString::fromLatin1(varSymbol), QString(), QString());
        const qint32 id =
            m_data.InsertOrganizace(1, false, varSymbol != nullptr, org, 0, CAoAdresa(), spojeni);
        EXPECT_NE(id, 0);
        return id;
    }

    CAoSestParam param() const
    {
        CAoSestParam p;
        p.druh = CBoSestZdrPoj::kDruhPrehled;
        p.kod_data = CBoZdrojZdrPoj::kKodData;
        p.obdobiOd = CAoObdobi(3, 2010);
        p.obdobiDo = p.obdobiOd;
        p.vytvor_dat = InitDatum(2010, 4, 6);
        return p;
    }

    void ctyriPojistovny()
    {
        pojistenec({"Novák", "Jan", "8001011234", 20000, m_vzp, "8001011234", false});
        pojistenec({"Čapek", "Petr", "7512310019", 20000, m_vzp, "7512310019", false});
        pojistenec({"Albu", "Maria", "8552150011", 30000, m_ozp, "", true});
        pojistenec({"Dvořák", "Karel", "7001010008", 20000, m_zpmv, "7001010008", false});
        pojistenec({"Eliáš", "Josef", "6901010007", 30000, m_rbp, "6901010007", false});
        spustit({kLstPrehledZP});
        // The firm opened again with its own organisation and establishment code, once its
        // months are computed (opening reloads the firm's configuration).
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, kZpZarizeni), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // Novák at VZP with 20 000, Dvořák at ZPS with 30 000, and the firm opened again with its
    // establishment code.
    void vzpAZps(qint32 zps)
    {
        pojistenec({"Novák", "Jan", "8001011234", 20000, m_vzp, "8001011234", false});
        pojistenec({"Dvořák", "Karel", "7001010008", 30000, zps, "7001010008", false});
        spustit({kLstPrehledZP});
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, kZpZarizeni), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    static QString titulek(const CBoSestava& s, int strana)
    {
        CAoTiskInfo info;
        info.m_nCurPage = s.PrvniStrana() + strana - 1;
        return s.GetPageTitle(&info);
    }

    qint32 m_vzp = 0;
    qint32 m_ozp = 0;
    qint32 m_zpmv = 0;
    qint32 m_rbp = 0;
};

using prvky::textNa;

// The differences of a page from the table of a form whose positions are offsets from its
// origin on the page.
QStringList rozdilyFormulare(const CAoSestStrana& strana, QPoint pocatek,
                             std::vector<rozvrzeni_formulare::Text> tabulka)
{
    for (rozvrzeni_formulare::Text& t : tabulka) {
        t.x += pocatek.x();
        t.y += pocatek.y();
    }
    return rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
}

} // namespace

TEST_F(CBoSestZdrPojPrehledTest, TwoGeneralFormsShareAPageAndTheZpmvFormHasItsOwn)
{
    ctyriPojistovny();
    CBoSestavyTovarna tovarna = CBoSestavyTovarna::Vychozi();
    RegisterSestavyZdrPoj(tovarna, &m_sestavy);
    EXPECT_NE(dynamic_cast<CBoSestZdrPoj*>(
                  tovarna.CreateSestava(CBoSestZdrPoj::kDruhPrehled, param()).get()),
              nullptr);

    CBoSestZdrPoj s(CBoSestZdrPoj::kDruhPrehled, &m_sestavy, param());
    // VZP and OZP on page 1; ZP MV alone on page 2; RBP after it on page 3.
    ASSERT_EQ(s.PreparePages(1), 3);
    const auto& d = s.Definice();
    EXPECT_EQ(d.GetStrana(0).m_cislo, m_vzp);
    EXPECT_EQ(d.GetStrana(0).m_klic1[0], 2);
    EXPECT_EQ(d.GetStrana(0).m_klic2[0], 2);
    EXPECT_EQ(d.GetStrana(1).m_cislo, m_zpmv);
    EXPECT_EQ(d.GetStrana(1).m_klic1[0], 1);
    EXPECT_EQ(d.GetStrana(2).m_cislo, m_rbp);
    EXPECT_EQ(d.GetStrana(2).m_klic2[0], 1);
    EXPECT_EQ(titulek(s, 1), QStringLiteral("%1-111-VZP-Praha").arg(m_vzp));
    EXPECT_EQ(titulek(s, 2), QStringLiteral("%1-211-ZPMV-Praha").arg(m_zpmv));

    // The upper form from (60, -20): VZP's count at (1810, -669), sums at -749 and -829.
    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -2, 1810, -669), QStringLiteral("2"));
    EXPECT_EQ(textNa(a, -2, 1810, -749), QStringLiteral("40 000"));
    EXPECT_EQ(textNa(a, -2, 1810, -829), QStringLiteral("5 400"));
    EXPECT_EQ(textNa(a, -2, 1810, -480), QStringLiteral("12345678"));
    EXPECT_EQ(textNa(a, -2, 1870, -480), QStringLiteral("9"));
    EXPECT_EQ(textNa(a, -2, 1890, -480), QStringLiteral("0"));
    EXPECT_EQ(textNa(a, -1, 270, -320), QStringLiteral("111"));
    EXPECT_EQ(textNa(a, -1, 150, -670), QStringLiteral("Počet zaměstnanců pojištěných u VZP:"));
    EXPECT_EQ(textNa(a, -1, 680, -580), QStringLiteral("03 / 2010"));
    EXPECT_EQ(textNa(a, -1, 450, -950), QStringLiteral("06 04 2010"));
    EXPECT_EQ(textNa(a, -1, 160, -440), QStringLiteral("Strojírny Brno s.r.o."));
    // The lower form from (60, -1350): OZP without a connection.
    EXPECT_EQ(textNa(a, -2, 1810, -1999), QStringLiteral("1"));
    EXPECT_EQ(textNa(a, -2, 1810, -2079), QStringLiteral("30 000"));
    EXPECT_EQ(textNa(a, -2, 1810, -2159), QStringLiteral("4 050"));
    EXPECT_EQ(textNa(a, -2, 1810, -1810), QStringLiteral("00000000"));
    EXPECT_EQ(textNa(a, -2, 1870, -1810), QStringLiteral("0"));
    EXPECT_EQ(textNa(a, -2, 1890, -1810), QStringLiteral("3"));

    // ZP MV's own form from (25, 40): the payer number with its suffix, the sums, the cross.
    const auto b = prvky::Nakreslit(s, 2);
    EXPECT_EQ(textNa(b, -2, 1825, -650), QStringLiteral("12345678"));
    EXPECT_EQ(textNa(b, -1, 1925, -650), QStringLiteral("09"));
    EXPECT_EQ(textNa(b, -2, 1075, -950), QStringLiteral("1"));
    EXPECT_EQ(textNa(b, -2, 1775, -900), QStringLiteral("20 000"));
    EXPECT_EQ(textNa(b, -2, 1775, -1000), QStringLiteral("2 700"));
    EXPECT_EQ(textNa(b, -1, 425, -950), QStringLiteral("03"));
    EXPECT_EQ(textNa(b, -1, 575, -950), QStringLiteral("2010"));
    EXPECT_EQ(textNa(b, -1, 725, -1290), QStringLiteral(" 6. 4.2010"));
    EXPECT_EQ(textNa(b, -1, 120, -1320), QStringLiteral("ZP MV ČR kód 211"));
    EXPECT_EQ(textNa(b, -1, 55, -650), QStringLiteral("Údolní"));
    // The title centred in the grey ellipse (775 to 1210 from the form's origin).
    EXPECT_EQ(textNa(b, -3, 1025, -45), QStringLiteral("Přehled"));
    EXPECT_EQ(textNa(b, -3, 1025, -135), QStringLiteral("o platbě pojistného"));
    EXPECT_EQ(textNa(b, -3, 1025, -180), QStringLiteral("zaměstnavatele"));

    // Page 3: RBP in the upper half.
    const auto c = prvky::Nakreslit(s, 3);
    EXPECT_EQ(textNa(c, -2, 1810, -480), QStringLiteral("00012345"));
    EXPECT_EQ(textNa(c, -2, 1810, -749), QStringLiteral("30 000"));

    const QStringList strany = dukaz::PdfStrany(s, 3);
    for (const char* text : {"Prehled", "o platbe pojistneho na zdravotni pojisteni zamestnavatele",
                             "Pocet zamestnancu pojistenych u VZP:", "40 000", "5 400",
                             "Pocet zamestnancu pojistenych u OZP:", "4 050", "12345678"})
        EXPECT_TRUE(strany[0].contains(QString::fromUtf8(text))) << text << "\n"
                                                                 << strany[0].toStdString();
    for (const char* text : {"Prehled o platbe pojistneho", "ZP MV CR kod 211", "3807409078",
                             "Strojirny Brno s.r.o.", "2 700"})
        EXPECT_TRUE(strany[1].contains(QString::fromUtf8(text))) << text << "\n"
                                                                 << strany[1].toStdString();
    EXPECT_TRUE(strany[2].contains(QStringLiteral("Pocet zamestnancu pojistenych u RBP: 1")))
        << strany[2].toStdString();
    EXPECT_TRUE(strany[2].contains(QStringLiteral("00012345 03"))) << strany[2].toStdString();
}

TEST_F(CBoSestZdrPojPrehledTest, SplitPerGroupGivesEveryInsurerItsPageAndTheTypedDateWins)
{
    ctyriPojistovny();
    CAoSestParam p = param();
    p.expInfo.m_flag3 = 1;
    p.lst_param = QStringLiteral("15.04.2010\n");
    CBoSestZdrPoj s(CBoSestZdrPoj::kDruhPrehled, &m_sestavy, p);
    ASSERT_EQ(s.PreparePages(1), 4);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Definice().GetStrana(i).m_klic1[0], 1) << i;
        EXPECT_EQ(s.Definice().GetStrana(i).m_klic2[0], 1) << i;
    }
    // OZP now in the upper half of page 2.
    const auto b = prvky::Nakreslit(s, 2);
    EXPECT_EQ(textNa(b, -2, 1810, -749), QStringLiteral("30 000"));
    EXPECT_EQ(textNa(b, -2, 1810, -2079), QString());
    EXPECT_EQ(textNa(b, -1, 450, -950), QStringLiteral("15.04.2010"));

    // A first line "0" leaves the creation date.
    p.lst_param = QStringLiteral("0\n");
    CBoSestZdrPoj nula(CBoSestZdrPoj::kDruhPrehled, &m_sestavy, p);
    ASSERT_EQ(nula.PreparePages(1), 4);
    EXPECT_EQ(textNa(prvky::Nakreslit(nula, 1), -1, 450, -950), QStringLiteral("06 04 2010"));
}

TEST(CBoSestZdrPojCisloPlatce, TheVariableSymbolIsCutIntoEightCharactersAndASuffix)
{
    struct Pripad
    {
        const char* symbol;
        const char* cislo;
        int pripona;
    };
    // Establishment code 3 unless the symbol is longer than eight characters.
    for (const Pripad& c : {Pripad{"1234567890", "12345678", 90},
                            {"123456789", "12345678", 9},
                            {"12345", "00012345", 3},
                            {"", "00000000", 3},
                            {"87654321", "87654321", 3},
                            {"123456781234", "12345678", 1234}}) {
        const auto r = CBoSestZdrPoj::RozdelCisloPlatce(QString::fromLatin1(c.symbol), 3);
        EXPECT_EQ(r.cislo, QString::fromLatin1(c.cislo)) << c.symbol;
        EXPECT_EQ(r.pripona, c.pripona) << c.symbol;
    }
}

TEST_F(CBoSestZdrPojPrehledTest, TheZpsFormAfterASingleGeneralFormLeavesTheLowerHalfEmpty)
{
    const qint32 zps = pojistovna("209", "ZPS", "Zaměstnanecká pojišťovna Škoda", "87654321");
    ASSERT_NO_FATAL_FAILURE(vzpAZps(zps));
    // By code VZP (111) first, alone on page 1; ZPS (209) on a page of its own.
    CBoSestZdrPoj s(CBoSestZdrPoj::kDruhPrehled, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 2);
    EXPECT_EQ(s.Definice().GetStrana(0).m_klic2[0], 1);
    EXPECT_EQ(s.Definice().GetStrana(1).m_cislo, zps);
    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -2, 1810, -749), QStringLiteral("20 000"));
    EXPECT_EQ(textNa(a, -2, 1810, -2079), QString());
    // ZPS's own form from (25, 40): its texts, its eight-character payer number with the
    // establishment code, 30 000 and 4 050.
    const auto b = prvky::Nakreslit(s, 2);
    EXPECT_EQ(textNa(b, -1, 120, -1320), QStringLiteral("ZPŠ kód 209"));
    EXPECT_EQ(textNa(b, -1, 135, -2775), QStringLiteral("8664456739"));
    EXPECT_EQ(textNa(b, -2, 1825, -650), QStringLiteral("87654321"));
    EXPECT_EQ(textNa(b, -1, 1925, -650), QStringLiteral("03"));
    EXPECT_EQ(textNa(b, -2, 1775, -900), QStringLiteral("30 000"));
    EXPECT_EQ(textNa(b, -2, 1775, -1000), QStringLiteral("4 050"));
}

// The general form against its layout: VZP's form in the upper half of the first page, from
// (60, −20), its labels and values where they stand, their size and weight.
TEST_F(CBoSestZdrPojPrehledTest, TheGeneralFormAgainstItsLayout)
{
    ctyriPojistovny();
    CBoSestZdrPoj s(CBoSestZdrPoj::kDruhPrehled, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 3);

    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const std::vector<Text> tabulka = {
        {"razítko zaměstnavatele a podpis odpovědného pracovníka", 113, -1220, L, 8, false},
        {"Výše pojistného - součet pojistného zaměstnanců pojištěných u ZP:", 90, -810, L, 8,
         false},
        {"Dne:", 90, -930, L, 8, false},
        {"  Přehled", 1010, -210, L, 10, true},
        {"o platbě pojistného na zdravotní pojištění zaměstnavatele", 600, -265, L, 10, true},
        {"Číslo plátce pojistného", 1440, -405, L, 10, true},
        {"Kód", 90, -294, L, 10, false},
        {"Název a sídlo zaměstnavatele", 90, -375, L, 10, false},
        {"Hlášení za měsíc, rok:", 90, -570, L, 10, false},
        // The insurer's texts in 8 points.
        {"111", 210, -300, L, 8, false},
        {"Počet zaměstnanců pojištěných u VZP:", 90, -650, L, 8, false},
        {"Úhrn vyměřovacích základů zaměstnanců pojištěných u VZP:", 90, -730, L, 8, false},
        {"razítko OP VZP a podpis odpovědného pracovníka", 1130, -1220, L, 8, false},
        // The values in bold 10 points.
        {"Strojírny Brno s.r.o.", 100, -420, L, 10, true},
        {"12345678", 1750, -460, R, 10, true},
        {"9", 1810, -460, R, 10, true},
        {"0", 1830, -460, R, 10, true},
        {"03 / 2010", 620, -560, L, 10, true},
        {"2", 1750, -649, R, 10, true},
        {"40 000", 1750, -729, R, 10, true},
        {"5 400", 1750, -809, R, 10, true},
        {"06 04 2010", 390, -930, L, 10, true},
    };
    const QStringList rozdily = rozdilyFormulare(s.Definice().GetStrana(0), {60, -20}, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The full-page form of the insurer "211" against its layout: the common form, the insurer's
// overlay and the values, from the form's origin (25, 40) on the second page.
TEST_F(CBoSestZdrPojPrehledTest, TheZpmvFormAgainstItsLayout)
{
    ctyriPojistovny();
    CBoSestZdrPoj s(CBoSestZdrPoj::kDruhPrehled, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 3);

    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    // The sections' titles white 1 mm right of and 0.2 mm below their bars' corners; the
    // captions in bold 6 points 2.4 mm above their boxes.
    const std::vector<Text> tabulka = {
        {"1. Identifikace zaměstnavatele", 10, -512, L, 9, true, true},
        {"2. Údaje o platbě", 10, -857, L, 9, true, true},
        {"3. Datum vyplnění a podpis zaměstnavatele", 10, -1102, L, 9, true, true},
        {"Formulář bude zpracován elektronicky a není optimalizován pro rozpoznávání ručně "
         "psaného písma. Vyplňujte jej, prosím, na psacím stroji nebo elektronicky na PC. "
         "Zaškrtávácí pole označte křížkem.",
         992, -416, C, 5, true},
        {"Název zaměstnavatele", 15, -556, L, 6, true},
        {"ADRESA SÍDLA (organizační jednotky): Ulice", 15, -656, L, 6, true},
        {"Číslo popisné", 1170, -656, C, 6, true},
        {"Číslo orientační", 1370, -656, C, 6, true},
        {"Identifikační číslo plátce pojistného (IČ)", 1470, -656, L, 6, true},
        {"PSČ", 15, -756, L, 6, true},
        {"Obec", 305, -756, L, 6, true},
        {"Telefon", 1560, -756, L, 6, true},
        {"měsíc (mm)", 420, -956, C, 6, true},
        {"rok (rrrr)", 600, -956, C, 6, true},
        {"Dne (dd.mm.rrrr)", 610, -1296, L, 6, true},
        // The stamp box (1170, −1150) 600 × 250: its caption 2.5 mm above the bottom edge.
        {"Razítko a podpis odpovědného pracovníka", 1470, -1375, C, 6, true},
        // The check boxes' captions 1 mm left of them, 0.6 mm below their tops.
        {"řádný", 940, -376, R, 6, true},
        {"opravný", 1095, -376, R, 6, true},
        {"Přehled o platbě pojistného", 40, -280, L, 12, true},
        {"na zdravotní pojištění zaměstnavatele", 40, -330, L, 12, true},
        {"Typ přehledu", 905, -335, L, 8, true},
        {"(§ 25 odst.3 zák. č. 592/1992 Sb., ve znění pozdějších předpisů)", 40, -375, L, 6, false},
        {"Přehled", 1000, -85, C, 24, true},
        {"o platbě pojistného", 1000, -175, C, 10, true},
        {"zaměstnavatele", 1000, -220, C, 14, true},
        {"Hlášení za období:", 25, -995, L, 10, true},
        {"Kč", 1835, -950, L, 12, true},
        {"Kč", 1835, -1040, L, 12, true},
        {"/", 1270, -680, L, 14, true},
        {"/", 1840, -680, L, 14, true},
        {"/", 480, -980, L, 14, true},
        {"všechny změny údajů, a to do 8 dnů ode dne, kdy jsem se o změněné skutečnosti "
         "dozvěděl.",
         45, -1185, L, 6, false},
        // The overlay of "211".
        {"Razítko podatelny ZP MV ČR", 1655, -380, C, 6, true},
        {"Počet zaměstnanců pojištěných u ZP MV ČR", 955, -956, C, 6, true},
        {"Úhrn vyměřovacích základů zaměstnanců pojištěných u ZP MV ČR", 1580, -906, C, 6, true},
        {"Výše pojistného - součet pojistného zaměstnanců pojištěných u ZP MV ČR", 1580, -1001, C,
         6, true},
        {"Prohlašuji, že všechny údaje v tomto PŘEHLEDU jsou pravdivé a že ohlásím ZP MV ČR", 45,
         -1155, L, 6, false},
        {"ZP MV ČR kód 211", 95, -1360, L, 8, false},
        {"3807409078", 110, -2815, L, 10, true},
        {"0123456789AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚVWXYÝZábcdéfghíjklmnópqštuvwxýz/&@+-,.", 45,
         -450, L, 11, true},
        // The values in bold 10 points: Dvořák, 20 000 and 2 700 (worked out above).
        {"Strojírny Brno s.r.o.", 30, -590, L, 10, true},
        {"Údolní", 30, -690, L, 10, true},
        {"12345678", 1800, -690, R, 10, true},
        {"09", 1900, -690, L, 10, true},
        {"03", 400, -990, L, 10, true},
        {"2010", 550, -990, L, 10, true},
        {"1", 1050, -990, R, 10, true},
        {"20 000", 1750, -940, R, 10, true},
        {"2 700", 1750, -1040, R, 10, true},
        {" 6. 4.2010", 700, -1330, L, 10, true},
    };
    const QStringList rozdily = rozdilyFormulare(s.Definice().GetStrana(1), {25, 40}, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The full-page form of the insurer "209" against its layout: the insurer's overlay over the
// common form and the values it frames, from the form's origin (25, 40) on the second page:
// Dvořák alone, 30 000 and 4 050, the payer number 87654321 with the establishment code 03.
TEST_F(CBoSestZdrPojPrehledTest, TheZpsFormAgainstItsLayout)
{
    const qint32 zps = pojistovna("209", "ZPS", "Zaměstnanecká pojišťovna Škoda", "87654321");
    ASSERT_NO_FATAL_FAILURE(vzpAZps(zps));
    CBoSestZdrPoj s(CBoSestZdrPoj::kDruhPrehled, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 2);

    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    // The stamp box (1330, −60) 650 × 345: its caption 2.5 mm above the bottom edge; the
    // fields' captions in bold 6 points 2.4 mm above their boxes, centred on them.
    const std::vector<Text> tabulka = {
        {"Razítko podatelny ZPŠ", 1655, -380, C, 6, true},
        {"Počet zaměstnanců pojištěných u ZPŠ", 955, -956, C, 6, true},
        {"Úhrn vyměřovacích základů zaměstnanců pojištěných u ZPŠ", 1580, -906, C, 6, true},
        {"Výše pojistného - součet pojistného zaměstnanců pojištěných u ZPŠ", 1580, -1001, C, 6,
         true},
        {"Prohlašuji, že všechny údaje v tomto PŘEHLEDU jsou pravdivé a že ohlásím "
         "Zaměstnanecké pojišťovně Škoda",
         45, -1155, L, 6, false},
        {"ZPŠ kód 209", 95, -1360, L, 8, false},
        {"8664456739", 110, -2815, L, 10, true},
        {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZáabčcďdéefghíjklmnňóopqrřstůúuvwxyzž/&@+-,.", 45,
         -450, L, 11, true},
        {"87654321", 1800, -690, R, 10, true},
        {"03", 1900, -690, L, 10, true},
        {"1", 1050, -990, R, 10, true},
        {"30 000", 1750, -940, R, 10, true},
        {"4 050", 1750, -1040, R, 10, true},
    };
    const QStringList rozdily = rozdilyFormulare(s.Definice().GetStrana(1), {25, 40}, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}
