#include "forms/CBoKRodprisWiz.h"

#include "ProhlaseniFixture.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/Datum.h"
#include "common/MesicniPriznaky.h"
#include "forms/CAoKontrolaPrvek.h"
#include "platform/COleDateTimeInline.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using RodprisTest = ProhlaseniTest;

// A new child as the clerk fills it in the declaration of April 2010.
void vyplnitDite(CBoKRodprisWiz& w, const QString& rodCislo)
{
    w.m_strRodCislo = rodCislo;
    w.m_strPrijmeni = QStringLiteral("Nováková");
    w.m_strJmeno = QStringLiteral("Eva");
}

// A new child: the birth number 055601/0004 carries 1 June 2005 and a girl (month + 50); the
// claim runs from the declaration's April to the proposed December, value 1, or 2 with the
// ZTP/P card, which the saved record keeps as kind 2. Stored, it comes back from the database.
TEST_F(RodprisTest, ANewChildIsStoredWithItsClaim)
{
    struct Pripad
    {
        qint32 ztpp;
        quint8 druh;
        int hodnota;
    };
    for (const Pripad p : {Pripad{0, CAoRodinaS::kDite, 1}, Pripad{1, CAoRodinaS::kDiteZtpp, 2}}) {
        SCOPED_TRACE(p.ztpp);
        stroj().m_rodina.clear();
        CBoKRodprisWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.InitProhlaseni(nullptr, nullptr, CAoRodinaS::kDite, CAoObdobi(4, 2010));
        EXPECT_EQ(w.m_bUplatnit, 1);
        EXPECT_EQ(w.m_konec, COleDateTime(2010, 12, 1, 0, 0, 0));
        vyplnitDite(w, QStringLiteral("0556010004"));
        w.m_bZtpp = p.ztpp;
        w.AfterLoad();
        EXPECT_EQ(w.m_datumNarozeni, COleDateTime(2005, 6, 1, 0, 0, 0));
        EXPECT_EQ(w.m_nPohlavi, CBoKRodprisWiz::kPohlaviZena);
        const int h = p.hodnota;
        EXPECT_EQ(mesice(w.m_nMaska), (Mesice{0, 0, 0, h, h, h, h, h, h, h, h, h}));
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
        ASSERT_NE(w.GetCislo(), 0);
        EXPECT_EQ(w.IsUplatnit(), 1);
        EXPECT_EQ(w.GetMesicDo(), 12);

        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj().SavePracovnik());
        const qint32 id = stroj().GetPracovnikId();
        stroj().ClosePracovnik();
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        const auto pos = stroj().FindPolozkaId(w.GetCislo());
        ASSERT_NE(pos, stroj().m_rodina.end());
        EXPECT_EQ(pos->pomer, p.druh);
        EXPECT_EQ(pos->rodcislo_ico, QStringLiteral("0556010004"));
        EXPECT_EQ(pos->prijmeni_nazev, QStringLiteral("Nováková"));
        EXPECT_EQ(pos->pohlavi, CBoKRodprisWiz::kPohlaviZena);
        EXPECT_EQ(pos->sniz_dan.mesic, 12);
        EXPECT_EQ(pos->sniz_dan.rok, 2010);
    }
}

// A child without a surname is refused by the engine's check (15002) and nothing is stored.
TEST_F(RodprisTest, AChildWithoutASurnameIsRefused)
{
    CBoKRodprisWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitProhlaseni(nullptr, nullptr, CAoRodinaS::kDite, CAoObdobi(4, 2010));
    vyplnitDite(w, QStringLiteral("0506010010"));
    w.m_strPrijmeni.clear();
    w.AfterLoad();
    EXPECT_EQ(w.Validate(0), 15002);
    EXPECT_TRUE(stroj().m_rodina.empty());
}

// The claim's last month against the processed year 2010: none or a past year gives neither
// a claim nor a month; a later year claims to December; the year itself to its month.
TEST_F(RodprisTest, TheClaimEndGivesTheLastMonth)
{
    struct Pripad
    {
        COleDateTime konec;
        qint32 uplatnit;
        int mesicDo;
    };
    const Pripad pripady[] = {
        {InitDatumNull(), 0, 0},
        {COleDateTime(2009, 5, 1, 0, 0, 0), 0, 0},
        {COleDateTime(2011, 2, 1, 0, 0, 0), 1, 12},
        {COleDateTime(2010, 8, 1, 0, 0, 0), 1, 8},
    };
    for (const Pripad& p : pripady) {
        CBoKRodprisWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.m_bUplatnit = 1;
        w.m_konec = p.konec;
        EXPECT_EQ(w.IsUplatnit(), p.uplatnit) << p.mesicDo;
        EXPECT_EQ(w.GetMesicDo(), p.mesicDo);
    }
}

// Handed the form context of its data set, the claim end is read against that firm's year
// 2010, while the program holds another period state, one without a data set or a year.
TEST_F(RodprisTest, TheClaimEndIsReadInTheYearOfTheContextItIsHanded)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKRodprisWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.SetKontext(CBoFormKontext(casovyStav));
    w.m_bUplatnit = 1;
    w.m_konec = COleDateTime(2010, 8, 1, 0, 0, 0);
    EXPECT_EQ(w.IsUplatnit(), 1);
    EXPECT_EQ(w.GetMesicDo(), 8);
    w.m_konec = COleDateTime(2009, 5, 1, 0, 0, 0);
    EXPECT_EQ(w.IsUplatnit(), 0);
    EXPECT_EQ(w.GetMesicDo(), 0);
}

// The claim end of a child claimed all year, edited in the declaration of April 2010: January
// to March are computed already, so an end in February 2010 or in 2009 is refused with "Období
// nelze snížit!" and the end stays December; March, the last computed month, is accepted.
TEST_F(RodprisTest, TheClaimEndCannotEndBeforeTheMonthsAlreadyClaimed)
{
    CAoRodinaS dite;
    dite.pomer = CAoRodinaS::kDite;
    dite.cislo_prisl = 1;
    dite.sniz_dan = CAoObdobi(12, 2010);
    CAoProhlaseniPolozka polozka;
    polozka.kod = 2;
    polozka.cislo_prisl = 1;
    polozka.obdobi = SetMesicniPriznaky(0, 1, 12, 1);
    struct Pripad
    {
        COleDateTime konec;
        int vysledek;
        COleDateTime potom;
    };
    const COleDateTime prosinec(2010, 12, 1, 0, 0, 0);
    const Pripad pripady[] = {
        {COleDateTime(2010, 2, 1, 0, 0, 0), CBoKRodprisWiz::kChybaKonecSnizit, prosinec},
        {COleDateTime(2009, 12, 1, 0, 0, 0), CBoKRodprisWiz::kChybaKonecSnizit, prosinec},
        {COleDateTime(2010, 3, 1, 0, 0, 0), 0, COleDateTime(2010, 3, 1, 0, 0, 0)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.konec.GetMonth());
        CBoKRodprisWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.InitProhlaseni(&polozka, &dite, CAoRodinaS::kDite, CAoObdobi(4, 2010));
        ASSERT_EQ(w.m_konec, prosinec);
        // The clerk's text of the month and year, as the control shows that date.
        COleDateTime zadano = p.konec;
        CAoKontrolaPrvek prvek(8050);
        w.OnKonec(CAoKontrolaData::kSmerLoad, prvek, 15, KontrolaPole(&zadano));
        EXPECT_EQ(w.OnKonec(CAoKontrolaData::kSmerSave, prvek, 15, KontrolaPole(&w.m_konec)),
                  p.vysledek);
        EXPECT_EQ(w.m_konec, p.potom);
    }
}

// Without a claim end, ticking the claim of a child born on 1 June 2005 proposes June 2023,
// the month in which the child turns 18; an end already set stays.
TEST_F(RodprisTest, TickingTheClaimProposesTheMonthTheChildTurns18)
{
    CBoKRodprisWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitProhlaseni(nullptr, nullptr, CAoRodinaS::kDite, CAoObdobi(4, 2010));
    vyplnitDite(w, QStringLiteral("0556010004"));
    w.AfterLoad();
    w.m_konec = InitDatumNull();
    w.m_bUplatnit = 0;
    CAoKontrolaPrvek prvek(8053);
    prvek.m_nIndex = 1;
    EXPECT_EQ(w.OnUplatnit(CAoKontrolaData::kSmerSave, prvek, 80, KontrolaPole(&w.m_bUplatnit)), 0);
    EXPECT_EQ(w.m_konec, COleDateTime(2023, 6, 1, 0, 0, 0));

    w.m_konec = COleDateTime(2011, 8, 1, 0, 0, 0);
    prvek.m_nIndex = 0;
    w.OnUplatnit(CAoKontrolaData::kSmerSave, prvek, 80, KontrolaPole(&w.m_bUplatnit));
    prvek.m_nIndex = 1;
    w.OnUplatnit(CAoKontrolaData::kSmerSave, prvek, 80, KontrolaPole(&w.m_bUplatnit));
    EXPECT_EQ(w.m_konec, COleDateTime(2011, 8, 1, 0, 0, 0));
}

// A school keeps its postcode in the record's titles-after field and has no birth date of its
// own; the claim to August 2010 gives April to August claimed and the rest of the year off.
TEST_F(RodprisTest, ASchoolIsStoredWithItsAddress)
{
    CBoKRodprisWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitProhlaseni(nullptr, nullptr, CAoRodinaS::kSkola, CAoObdobi(4, 2010));
    w.m_strPrijmeni = QStringLiteral("Gymnázium");
    w.m_strJmeno = QStringLiteral("Brno");
    w.m_strPsc = QStringLiteral("60200");
    w.m_konec = COleDateTime(2010, 8, 1, 0, 0, 0);
    w.AfterLoad();
    EXPECT_EQ(mesice(w.m_nMaska), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    const auto pos = stroj().FindPolozkaId(w.GetCislo());
    ASSERT_NE(pos, stroj().m_rodina.end());
    EXPECT_EQ(pos->pomer, CAoRodinaS::kSkola);
    EXPECT_EQ(pos->titul_za, QStringLiteral("60200"));
    EXPECT_EQ(pos->jmeno, QStringLiteral("Brno"));

    // Opened again, it shows what was stored.
    CBoKRodprisWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.InitProhlaseni(nullptr, &*pos, 0, CAoObdobi(4, 2010));
    EXPECT_EQ(znovu.m_nDruh, CAoRodinaS::kSkola);
    EXPECT_EQ(znovu.m_strPsc, QStringLiteral("60200"));
    EXPECT_EQ(znovu.GetMesicDo(), 8);
}

// A click on a month box of the annual settlement, as the framework loads it: the box takes
// the value and the controller runs with the Shift key held or not.
struct KlikMesice
{
    bool ztpp;   // the ZTP/P row, else the claim row
    int mesic;   // 1 to 12
    int hodnota; // the box ticked (1) or cleared (0)
    bool shift;
};

// Shift held on a click extends the change to the months between it and the click before
// when both gave the same value; a ZTP/P month is also a claimed month (value 2). By hand:
// 2 then Shift+6 gives 2 to 6; without Shift only 2 and 6; backwards the same; a first click
// with Shift has nothing to extend from; clearing after setting extends nothing; the whole
// row set (a button, no click) then 3 cleared and Shift+8 cleared leaves 1, 2 and 9 to 12.
TEST_F(RodprisTest, ShiftExtendsAMonthClickToTheMonthsBetween)
{
    struct Pripad
    {
        const char* nazev;
        bool celyRadek;
        std::vector<KlikMesice> kliky;
        Mesice ocekavano;
    };
    const std::vector<Pripad> pripady{
        {"range",
         false,
         {{false, 2, 1, false}, {false, 6, 1, true}},
         {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"no shift",
         false,
         {{false, 2, 1, false}, {false, 6, 1, false}},
         {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"backwards",
         false,
         {{false, 6, 1, false}, {false, 2, 1, true}},
         {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"first click", false, {{false, 5, 1, true}}, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"other value",
         false,
         {{false, 9, 1, false}, {false, 2, 1, false}, {false, 9, 0, true}},
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"clearing",
         true,
         {{false, 3, 0, false}, {false, 8, 0, true}},
         {1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
        {"ztp/p",
         false,
         {{true, 3, 1, false}, {true, 7, 1, true}},
         {0, 0, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CBoKRodprisWiz w(nullptr, 0, ParamKontextu(casovyStav));
        bool shift = false;
        w.SetShift([&shift] { return shift; });
        w.InitZuctovani(nullptr, CAoRodinaS::kDite, 0, 0, 2009, true);
        if (p.celyRadek) {
            w.NastavMesice(w.m_anUplatnit, 1);
            w.AfterLoad();
        }
        for (const KlikMesice& k : p.kliky) {
            shift = k.shift;
            (k.ztpp ? w.m_anZtpp : w.m_anUplatnit)[std::size_t(k.mesic - 1)] = k.hodnota;
            w.AfterLoad();
        }
        EXPECT_EQ(mesice(w.GetMaskaMesicu()), p.ocekavano);
    }
}

// The settlement form of a child: the months from the taxable incomes are pictures (1 a
// check mark, 2 the ZTP/P card, nothing else an empty box), the correction months fill the
// rows and every month can be ticked. The choice starts on the correction only where the
// settlement holds one; a spouse has no choice.
TEST_F(RodprisTest, TheSettlementShowsTheIncomesMonthsAndStartsFromTheCorrection)
{
    // Incomes: January to June 1, July 2; correction: March and April.
    qint32 vysledek = SetMesicniPriznaky(0, 1, 6, 1);
    vysledek = SetMesicniPriznaky(vysledek, 7, 7, 2);
    const qint32 oprava = SetMesicniPriznaky(0, 3, 4, 1);
    CBoKRodprisWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitZuctovani(nullptr, CAoRodinaS::kDite, vysledek, oprava, 2009, true);
    EXPECT_EQ(w.m_nVarianta, CBoKRodprisWiz::kZuctovani);
    EXPECT_EQ(w.m_nVolba, CBoKRodprisWiz::kVolbaOprava);
    EXPECT_EQ(mesice(w.GetMaskaMesicu()), (Mesice{0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(w.IsMesicPlatny(i));
        const int obrazek = i < 6    ? CBoKRodprisWiz::kBmpUplatneno
                            : i == 6 ? CBoKRodprisWiz::kBmpZtpp
                                     : CBoKRodprisWiz::kBmpNeuplatneno;
        EXPECT_EQ(w.GetObrazekVysledku(i), obrazek);
        EXPECT_EQ(w.GetObrazekMesice(i, false), i == 2 || i == 3 ? CBoKRodprisWiz::kBmpUplatneno
                                                                 : CBoKRodprisWiz::kBmpNeuplatneno);
        EXPECT_EQ(w.GetObrazekMesice(i, true), CBoKRodprisWiz::kBmpBezZtpp);
    }

    CBoKRodprisWiz bezOpravy(nullptr, 0, ParamKontextu(casovyStav));
    bezOpravy.InitZuctovani(nullptr, CAoRodinaS::kSkola, vysledek, 0, 2009, false);
    EXPECT_EQ(bezOpravy.m_nVolba, CBoKRodprisWiz::kVolbaVysledek);
    CBoKRodprisWiz manzel(nullptr, 0, ParamKontextu(casovyStav));
    manzel.InitZuctovani(nullptr, CAoRodinaS::kManzel, 0, oprava, 2009, true);
    EXPECT_EQ(manzel.m_nVolba, CBoKRodprisWiz::kVolbaVysledek);
    EXPECT_EQ(mesice(manzel.GetMaskaMesicu()), (Mesice{0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

} // namespace
