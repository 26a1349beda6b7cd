// The indicator holder over real report-run managers: the columns of reports 41 and 42 taken
// from the sources, edited, written and read again by the next sources.

#include "UkazateleFixture.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/KonfiguraceTypes.h"

#include <functional>
#include <map>

using namespace ukazatele;

namespace {

constexpr quint16 k41 = CBoUzivUkazatele::kSestavaPracovniku;
constexpr quint16 k42 = CBoUzivUkazatele::kSestavaPomeru;
constexpr quint32 kBit11 = CBoUzivUkazatele::kNeukladat;

class UzivUkazateleTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql(QStringLiteral("INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')"));
        sql(QStringLiteral("INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], "
                           "[uzivfunkce]) VALUES (1, 7, 'novak', 4)"));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 6, 2009, 0, 0, 0, 0, 0, 0);
        m_sada.Init(*m_stav, m_data);
        // Report 41: a stored gross wage, a net wage only shown, a stored tax; report 42: the
        // working time.
        m_sada.ulozit(k41, {Sloupec(1, QStringLiteral("Hrubá")),
                            Sloupec(2, QStringLiteral("Čistá"), kBit11),
                            Sloupec(3, QStringLiteral("Daň"))});
        m_sada.ulozit(k42, {Sloupec(1, QStringLiteral("Úvazek"))});
    }

    void TearDown() override
    {
        m_sada.ukazatele.ReleaseZdroje();
        PeriodStateTest::TearDown();
    }

    CBoUzivUkazatele& ukazatele() { return m_sada.ukazatele; }

    UkazateleSada m_sada;
};

} // namespace

// The heading of column 1 changes, column 3 goes, and report 42 gets a second column: the
// write updates one row of 41, deletes one and inserts one into 42, and the sources made
// after it load the new columns. A repeated preparation keeps the edits.
TEST_F(UzivUkazateleTest, EditsAreWrittenAndTheNextSourcesLoadThem)
{
    ukazatele().InitZdroje();
    ASSERT_TRUE(ukazatele().HasZdroje());
    ukazatele().PrepareSloupce();
    ASSERT_TRUE(ukazatele().IsPripraveno());
    CBoVector<CAoUSestSloupec>& zamestnanci = ukazatele().GetUpravene(false);
    ASSERT_EQ(zamestnanci.GetSize(), 3u);
    zamestnanci[0].text_nadpisu = QStringLiteral("Hrubá mzda");
    zamestnanci.RemoveAt(2);
    ukazatele().GetUpravene(true).Add(Sloupec(2, QStringLiteral("Dny")));
    ukazatele().PrepareSloupce();
    EXPECT_EQ(ukazatele().GetUpravene(false).GetSize(), 2u);
    EXPECT_TRUE(ukazatele().IsZmeneno());

    m_sada.zapsat();
    EXPECT_EQ(m_sada.ulozene(k41),
              (QStringList{QStringLiteral("1:Hrubá mzda:0"), QStringLiteral("2:Čistá:1")}));
    EXPECT_EQ(m_sada.ulozene(k42),
              (QStringList{QStringLiteral("1:Úvazek:0"), QStringLiteral("2:Dny:0")}));

    ukazatele().ClearSloupce();
    EXPECT_FALSE(ukazatele().IsPripraveno());
    EXPECT_TRUE(ukazatele().GetUpravene(false).IsEmpty());
    ukazatele().InitZdroje();
    const CBoVector<CAoUSestSloupec>* nove = ukazatele().GetSloupceZdroje(false);
    ASSERT_NE(nove, nullptr);
    ASSERT_EQ(nove->GetSize(), 2u);
    EXPECT_EQ((*nove)[0].text_nadpisu, QStringLiteral("Hrubá mzda"));
    ASSERT_NE(ukazatele().GetSloupceZdroje(true), nullptr);
    EXPECT_EQ(ukazatele().GetSloupceZdroje(true)->GetSize(), 2u);
}

// Only the columns whose values are stored (switch 11 clear) decide whether the values must
// be computed again; switching 11 on or off changes which columns those are.
TEST_F(UzivUkazateleTest, OnlyChangesOfStoredColumnsNeedARecomputation)
{
    struct Pripad
    {
        const char* popis;
        std::function<void(CBoVector<CAoUSestSloupec>& z, CBoVector<CAoUSestSloupec>& p)> zmena;
        bool zmeneno;
        bool prepocet;
    };
    const Pripad pripady[] = {
        {"nothing", [](auto&, auto&) {}, false, false},
        {"heading of the shown-only column", [](auto& z, auto&) { z[1].text_nadpisu = "Netto"; },
         true, false},
        {"a new shown-only column", [](auto& z, auto&) { z.Add(Sloupec(4, "Poznámka", kBit11)); },
         true, false},
        {"switch 11 set on a stored column", [](auto& z, auto&) { z[0].info |= kBit11; }, true,
         true},
        {"switch 11 cleared", [](auto& z, auto&) { z[1].info &= ~kBit11; }, true, true},
        {"heading of a stored column", [](auto& z, auto&) { z[2].text_nadpisu = "Záloha"; }, true,
         true},
        {"a stored column of report 42", [](auto&, auto& p) { p[0].format = 45; }, true, true},
    };
    ukazatele().InitZdroje();
    for (const Pripad& pripad : pripady) {
        ukazatele().ClearSloupce();
        ukazatele().PrepareSloupce();
        pripad.zmena(ukazatele().GetUpravene(false), ukazatele().GetUpravene(true));
        EXPECT_EQ(ukazatele().IsZmeneno(), pripad.zmeneno) << pripad.popis;
        EXPECT_EQ(ukazatele().IsPrepocetNutny(), pripad.prepocet) << pripad.popis;
    }
    EXPECT_TRUE(ukazatele().HasUkladaneSloupce());
}

// A factory without a source for report 42: nothing is prepared, nothing counts as stored, and
// a write writes nothing. The program's own factory has the sources of both reports.
TEST_F(UzivUkazateleTest, WithoutBothSourcesTheHolderDoesNothing)
{
    CBoZdrojeTovarna jenPracovnici;
    jenPracovnici.Register(k41, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<ZdrojUkazatelu>(vstup);
    });
    const CBoZdrojeTovarna* tovarny[] = {&jenPracovnici};
    for (const CBoZdrojeTovarna* tovarna : tovarny) {
        m_sada.pTovarna = tovarna;
        ukazatele().InitZdroje();
        EXPECT_FALSE(ukazatele().HasZdroje());
        EXPECT_EQ(ukazatele().GetSloupceZdroje(false), nullptr);
        ukazatele().PrepareSloupce();
        EXPECT_FALSE(ukazatele().IsPripraveno());
        EXPECT_TRUE(ukazatele().GetUpravene(false).IsEmpty());
        EXPECT_FALSE(ukazatele().HasUkladaneSloupce());
        ukazatele().GetUpravene(false).Add(Sloupec(1, QStringLiteral("Nová")));
        EXPECT_FALSE(ukazatele().IsPrepocetNutny());
        m_sada.zapsat();
        ukazatele().ClearSloupce();
    }
    m_sada.pTovarna = nullptr;
    ukazatele().InitZdroje();
    EXPECT_TRUE(ukazatele().HasZdroje());
    EXPECT_EQ(m_sada.ulozene(k41).size(), 3);
}

// The stored selection of report 41 begins in January 2009: that is the indicator period.
// The sources then run over March to June as a from-to range (kind 6), and closing June moves
// the end of both reports' data, and of both sources, to July with the start kept.
TEST_F(UzivUkazateleTest, PeriodsOfTheIndicatorsAndOfTheirSources)
{
    for (const quint16 kod : {k41, k42}) {
        CDaoSestavaData stav;
        stav.kod_data = kod;
        stav.mesic_od = MakeObdobiKod(1, 2009);
        stav.mesic_do = MakeObdobiKod(6, 2009);
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        m_data.UpdateSestavaData(stav);
        scope.Commit();
    }
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    ukazatele().InitZdroje();
    EXPECT_TRUE(ukazatele().IsPlatneObdobi());
    EXPECT_TRUE(ukazatele().GetObdobi().IsEqual(CAoObdobi(1, 2009)));

    ukazatele().SetObdobiZdroju(CAoObdobi(3, 2009), CAoObdobi(6, 2009));
    for (const quint16 kod : {k41, k42}) {
        const CBoZdroj* zdroj = m_sada.beh->FindZdroj(kod);
        ASSERT_NE(zdroj, nullptr);
        EXPECT_EQ(zdroj->GetParam().druh, 6) << kod;
        EXPECT_TRUE(zdroj->GetObdobiOd().IsEqual(CAoObdobi(3, 2009))) << kod;
        EXPECT_TRUE(zdroj->GetObdobiDo().IsEqual(CAoObdobi(6, 2009))) << kod;
    }

    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        ukazatele().ChangeObdobiDo(DataCelek(m_data), CAoObdobi(7, 2009));
        scope.Commit();
    }
    for (const quint16 kod : {k41, k42}) {
        EXPECT_TRUE(m_sada.beh->FindZdroj(kod)->GetObdobiOd().IsEqual(CAoObdobi(3, 2009)));
        EXPECT_TRUE(m_sada.beh->FindZdroj(kod)->GetObdobiDo().IsEqual(CAoObdobi(7, 2009)));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(kod_data || ':' || mesic_od || '-' || "
                                   "mesic_do) FROM (SELECT * FROM SESTAVY_UDATA WHERE kod_data "
                                   "IN (41, 42) ORDER BY kod_data)"))
                  .toString(),
              QStringLiteral("41:%1-%2,42:%1-%2")
                  .arg(MakeObdobiKod(1, 2009))
                  .arg(MakeObdobiKod(7, 2009)));

    // The open employee's run: from a start before the indicator period it begins with that
    // period, from a later start with the start, and it ends with the current period; the run
    // of the shown month covers that month alone.
    const struct
    {
        const char* pripad;
        CAoObdobi start;
        CAoObdobi od;
        CAoObdobi po;
    } behy[] = {
        {"before", CAoObdobi(11, 2008), CAoObdobi(1, 2009), CAoObdobi(7, 2009)},
        {"after", CAoObdobi(4, 2009), CAoObdobi(4, 2009), CAoObdobi(7, 2009)},
    };
    for (const auto& b : behy) {
        SCOPED_TRACE(b.pripad);
        ukazatele().RunOdObdobi(b.start, CAoObdobi(7, 2009));
        for (const quint16 kod : {k41, k42}) {
            EXPECT_TRUE(m_sada.beh->FindZdroj(kod)->GetObdobiOd().IsEqual(b.od)) << kod;
            EXPECT_TRUE(m_sada.beh->FindZdroj(kod)->GetObdobiDo().IsEqual(b.po)) << kod;
        }
    }
    ukazatele().RunAktualniObdobi(CAoObdobi(5, 2009));
    for (const quint16 kod : {k41, k42}) {
        EXPECT_TRUE(m_sada.beh->FindZdroj(kod)->GetObdobiOd().IsEqual(CAoObdobi(5, 2009))) << kod;
        EXPECT_TRUE(m_sada.beh->FindZdroj(kod)->GetObdobiDo().IsEqual(CAoObdobi(5, 2009))) << kod;
    }
}

namespace {

// A list that records its rows; it refuses the row of `odmitnout`.
class Radky : public CBoUUSeznam
{
public:
    void DeleteAllRows() override { radky.clear(); }
    bool AddRow(int row, const QString& text, qint64 data) override
    {
        if (row == odmitnout)
            return false;
        radky[row] = QStringList{text};
        klice[row] = data;
        return true;
    }
    bool SetCell(int row, int subItem, const QString& text) override
    {
        QStringList& radek = radky[row];
        if (radek.size() != subItem)
            return false;
        radek << text;
        return true;
    }
    std::map<int, QStringList> radky;
    std::map<int, qint64> klice;
    int odmitnout = -1;
};

} // namespace

// Each column gives its order, the description of its label (label 1 is the string 12001, 4
// is 12004), the name of format 44 ("1/0"), its heading and switch 11; the answer is the last
// row's index, -1 for no columns (the old rows go), 0 when a row cannot be set.
TEST(UzivUkazateleSeznamTest, TheColumnListShowsOneRowPerColumn)
{
    CBoVector<CAoUSestSloupec> sloupce;
    Radky seznam;
    seznam.radky[0] = QStringList{QStringLiteral("stará")};
    EXPECT_EQ(CBoUzivUkazatele::FillSeznamSloupcu(seznam, sloupce), -1);
    EXPECT_TRUE(seznam.radky.empty());

    sloupce.Add(Sloupec(1, QStringLiteral("Hrubá"), 0, 1));
    sloupce.Add(Sloupec(2, QStringLiteral("Čistá"), kBit11, 4));
    EXPECT_EQ(CBoUzivUkazatele::FillSeznamSloupcu(seznam, sloupce), 1);
    EXPECT_EQ(seznam.radky[0],
              (QStringList{"1", "IČ - identifikační číslo organizace", "1/0", "Hrubá", "0"}));
    EXPECT_EQ(seznam.radky[1],
              (QStringList{"2", "Rodné číslo - prvních 6 číslic", "1/0", "Čistá", "1"}));
    EXPECT_EQ(seznam.klice[1], 2);

    seznam.odmitnout = 1;
    EXPECT_EQ(CBoUzivUkazatele::FillSeznamSloupcu(seznam, sloupce), 0);
}
