// The tax and insurance item controller and its exchange-record import on an employee saved
// through the payroll engine (March 2009, one relation with a monthly wage of 20 000 Kč).

#include "forms/CBoKDanpojWiz.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoValutyStav.h"
#include "support/KontextTestu.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kStatPojistenec = 3014; // method 112, DANE_SNIZENI_POJ
constexpr quint16 kZadanaDan = 3010;      // method 104, DANE_ZADANADAN
constexpr quint16 kPrijemPoj = 3030;      // method 119, DANE_PRIJEM_POJ
constexpr quint16 kDoplatek = 3033;       // method 158, DANE_DOPLAT_DANPOJ
constexpr quint16 kEuro = 5;

class CBoKDanpojWizTest : public CelyMesicFixture
{
protected:
    CBoMzdyStroj& mesic(int rok = 2009)
    {
        return spocitej(3, rok, {Pomer{}}, [rok](CBoMzdyStroj&) {
            const CAoObdobi obdobi(3, rok);
            definuj(kStatPojistenec, 112, 0, obdobi);
            definuj(kZadanaDan, 104, 0, obdobi);
            definuj(3008, 100, 0, obdobi);
            definuj(kPrijemPoj, 119, 0, obdobi);
            definuj(kDoplatek, 158, 0, obdobi);
            definuj(3016, 101, 0, obdobi);
        });
    }

    static const CBoMzdaS* dan(CBoMzdyStroj& s, quint16 kod)
    {
        for (const CBoMzdaS& p : s.GetPracMes()->m_dane)
            if (p.odkud == 0 && p.kod == kod)
                return &p;
        return nullptr;
    }
};

TEST(CBoKDanpojZakladTest, StatePaidHealthBaseByMonth)
{
    struct Pripad
    {
        COleDateTime den;
        qint32 zaklad;
        qint32 ozp;
    };
    for (const Pripad& p :
         {Pripad{InitDatum(2001, 6, 1), 2900, 2900}, Pripad{InitDatum(2001, 7, 1), 3250, 3250},
          Pripad{InitDatum(2003, 12, 1), 3458, 3458}, Pripad{InitDatum(2004, 6, 1), 3520, 3520},
          Pripad{InitDatum(2004, 8, 1), 0, 0}, Pripad{InitDatum(2005, 3, 1), 0, 3556},
          Pripad{InitDatum(2006, 1, 1), 0, 3798}, Pripad{InitDatum(2006, 3, 1), 0, 4144},
          Pripad{InitDatum(2006, 4, 1), 0, 4709}, Pripad{InitDatum(2007, 5, 1), 0, 5035},
          Pripad{InitDatum(2009, 12, 1), 0, 5013}, Pripad{InitDatum(2010, 3, 1), 0, 5355}}) {
        EXPECT_EQ(CBoKDanpojWiz::ZakladStatPojisteni(p.den), p.zaklad) << p.den.GetYear();
        EXPECT_EQ(CBoKDanpojWiz::ZakladStatPojisteniOzp(p.den), p.ozp) << p.den.GetYear();
    }
}

TEST_F(CBoKDanpojWizTest, ChecksAndFlagWord)
{
    mesic();
    CBoKDanpojWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(0);
    EXPECT_EQ(wiz.Validate(0), 15484);

    // An interval with a reason whose start lies after its end; without a reason it passes.
    wiz.NewItem(kStatPojistenec);
    // March 2009 in a firm without the option: no state-paid base.
    EXPECT_EQ(wiz.m_pocjed, 0);
    wiz.m_od1 = InitDatum(2009, 3, 20);
    wiz.m_do1 = InitDatum(2009, 3, 2);
    wiz.m_duvod1 = 3;
    EXPECT_EQ(wiz.Validate(0), 15238);
    wiz.m_duvod1 = 0;
    EXPECT_EQ(wiz.Validate(0), 0);

    // The tax advance: paying out the bonus wins over not paying it out.
    wiz.NewItem(3008);
    wiz.m_trvale = false;
    wiz.m_vyplatitBonus = wiz.m_nevyplatitBonus = true;
    EXPECT_EQ(wiz.SestavInformace(), 0x8);
    wiz.m_vyplatitBonus = false;
    EXPECT_EQ(wiz.SestavInformace(), 0x10);

    // An entered tax of kind 1 (tax bonus) moves the amount into `pocjed`; tax from the
    // current period sets 0x40.
    wiz.NewItem(kZadanaDan);
    wiz.m_trvale = false;
    wiz.m_hodnota = 1500;
    wiz.m_druhDane = 1;
    wiz.m_danMinula = false;
    EXPECT_EQ(wiz.SestavInformace(), 0x100 | 0x40);
    EXPECT_EQ(wiz.m_pocjed, 1500);
    EXPECT_EQ(wiz.m_pocdal, 0);

    // A state-paid base typed in a month without one (2009, no option): the engine queues its
    // question 10066 and the check returns their number.
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    s.ClearVarovani();
    wiz.NewItem(kStatPojistenec);
    wiz.m_pocjed = 5013;
    EXPECT_EQ(wiz.Validate(0), 1);
    ASSERT_EQ(s.GetVarovani().size(), 1u);
    EXPECT_EQ(s.GetVarovani().front(), 10066);

    wiz.SetReadOnly(true);
    wiz.m_kod = 0;
    EXPECT_EQ(wiz.Validate(0), 0);
}

// The state-paid interval from 2 to 20 March 2009 with reason 3 is packed as year + month x
// 65536 + day x 16777216: 2009 + 196608 + 2 x 16777216 = 33753049 and 2009 + 196608 + 20 x
// 16777216 = 335742937.
TEST_F(CBoKDanpojWizTest, StatePaidIntervalGoesToTheMonthAndIsStored)
{
    CBoMzdyStroj& s = mesic();
    CBoKDanpojWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(kStatPojistenec);
    wiz.m_od1 = InitDatum(2009, 3, 2);
    wiz.m_do1 = InitDatum(2009, 3, 20);
    wiz.m_duvod1 = 3;
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    const auto overit = [](const CBoMzdaS* p) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->cislo_stred, 33753049);
        EXPECT_EQ(p->hodnota, 335742937);
        EXPECT_EQ(p->sazba, 3);
    };
    overit(dan(s, kStatPojistenec));
    // The wage of the month stays as it was: gross 20 000.
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3004), 20000);

    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    const qint32 id = s.GetPracovnikId();
    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    overit(dan(s, kStatPojistenec));

    // Loaded again, the item gives back its interval and reason.
    CBoKDanpojWiz znovu(nullptr, 0, ParamKontextu(*m_stav));
    znovu.LoadItem(const_cast<CBoMzdaS*>(dan(s, kStatPojistenec)));
    EXPECT_EQ(znovu.m_duvod1, 3);
    EXPECT_EQ(znovu.m_od1.GetDay(), 2);
    EXPECT_EQ(znovu.m_do1.GetDay(), 20);
}

TEST_F(CBoKDanpojWizTest, ImportedRecords)
{
    CBoMzdyStroj& s = mesic();
    const auto importuj = [this](const QStringList& v) {
        CBoKDanpojWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        wiz.ImportVeta(v);
        int kod = wiz.Validate(0);
        if (kod == 0)
            kod = wiz.Save(0);
        return kod;
    };
    // Field 3 = 0: refused, nothing added.
    EXPECT_EQ(importuj({"@16", "", "1", "0", "", "", "150000", "", "", "", "", "", "", "1"}),
              15484);
    EXPECT_EQ(dan(s, kStatPojistenec), nullptr);
    // The state-paid interval of the record: 2 to 20 March 2009, reason 3.
    ASSERT_EQ(importuj({"@16", "", "1", "3014", "0", "", "", "20090302", "20090320", "3", "", "",
                        "", "1"}),
              0);
    const CBoMzdaS* p = dan(s, kStatPojistenec);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->cislo_stred, 33753049);
    EXPECT_EQ(p->hodnota, 335742937);
    EXPECT_EQ(p->sazba, 3);
    EXPECT_EQ(p->informace & 0x80, 0x80);
}

// The social-insurance correction of March 2009 shows the bases of January (1 000) and
// February (2 000) but not of December 2008 (4 000): 3 000 earlier, this month's 500, 3 500 in
// all, and the year's maximum 1 130 640.
TEST_F(CBoKDanpojWizTest, InsuranceCorrectionShowsTheYearsBases)
{
    CBoMzdyStroj& s = mesic();
    CAoPracPomerS& pomer = *s.FindPomer(1);
    const auto radek = [&](quint16 rok, quint8 mes, qint32 zaklad) {
        CAoPomerMesS r;
        r.mesic = GetObdobiKod(CAoObdobi(mes, rok));
        r.spoj_sumavzakl = zaklad;
        pomer.AddMesRadek(r);
    };
    radek(2008, 12, 4000);
    radek(2009, 1, 1000);
    radek(2009, 2, 2000);
    CBoMzdaS oprava = celyPolozka(3016, 0, 0);
    oprava.pocjed = 500;
    CBoKDanpojWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.LoadItem(&oprava);
    EXPECT_EQ(wiz.m_zakladDrive, 3000);
    EXPECT_EQ(wiz.m_zakladMesic, 500);
    EXPECT_EQ(wiz.m_zakladCelkem, 3500);
    EXPECT_EQ(wiz.m_zakladMax, 1130640);
}

// The year's maximum follows the statute of the correction's year: 72 times the average wage,
// 72 x 24 740 = 1 781 280 Kč in 2011 (not 2010's 1 707 048).
TEST_F(CBoKDanpojWizTest, InsuranceCorrectionShowsTheMaximumOfItsOwnYear)
{
    mesic(2011);
    CBoMzdaS oprava = celyPolozka(3016, 0, 0);
    oprava.pocjed = 500;
    CBoKDanpojWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.LoadItem(&oprava);
    EXPECT_EQ(wiz.m_zakladMesic, 500);
    EXPECT_EQ(wiz.m_zakladMax, 1781280);
}

// With the firm option for employers of mostly disabled staff, a disabled employee's new
// state-paid item of March 2009 gets the base 5 013 Kč; an employee who is not disabled 0.
TEST_F(CBoKDanpojWizTest, StatePaidBaseFollowsTheFirmOptionAndTheDisability)
{
    CBoMzdyStroj& s = mesic();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace |= 0x2;
    CBoKDanpojWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(kStatPojistenec);
    EXPECT_EQ(wiz.m_pocjed, 0);
    s.m_pracovnik.zdrav_kod = 15 * 256 + 2;
    wiz.NewItem(kStatPojistenec);
    EXPECT_EQ(wiz.m_pocjed, 5013);
}

TEST_F(CBoKDanpojWizTest, CallbacksKeepIntervalsAndBonusOptionsConsistent)
{
    mesic();
    CBoKDanpojWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(kStatPojistenec);
    wiz.m_od1 = InitDatum(2009, 3, 2);
    wiz.m_do1 = InitDatum(2009, 3, 10);
    // Without a reason a "from" date after the "to" date moves nothing.
    CAoKontrolaPrvek od(3097);
    od.m_datum = InitDatum(2009, 3, 15);
    wiz.OnOd1(CAoKontrolaData::kSmerSave, od, 70, KontrolaPole(&wiz.m_od1));
    EXPECT_EQ(wiz.m_od1.GetDay(), 15);
    EXPECT_EQ(wiz.m_do1.GetDay(), 10);
    // With a reason the "to" date follows to the same day.
    wiz.m_duvod1 = 1;
    od.m_datum = InitDatum(2009, 3, 18);
    wiz.OnOd1(CAoKontrolaData::kSmerSave, od, 70, KontrolaPole(&wiz.m_od1));
    EXPECT_EQ(wiz.m_do1.GetDay(), 18);
    // A "to" date typed before the "from" date pulls the "from" date back.
    CAoKontrolaPrvek doDne(3093);
    doDne.m_datum = InitDatum(2009, 3, 5);
    wiz.OnDo1(CAoKontrolaData::kSmerSave, doDne, 70, KontrolaPole(&wiz.m_do1));
    EXPECT_EQ(wiz.m_od1.GetDay(), 5);

    // Ticking one tax-bonus option clears the other.
    wiz.NewItem(3008);
    wiz.m_nevyplatitBonus = 1;
    CAoKontrolaPrvek vyplatit(3015);
    vyplatit.m_nIndex = 1;
    wiz.OnVyplatit(CAoKontrolaData::kSmerSave, vyplatit, 80, KontrolaPole(&wiz.m_vyplatitBonus));
    EXPECT_EQ(wiz.m_vyplatitBonus, 1);
    EXPECT_EQ(wiz.m_nevyplatitBonus, 0);
    CAoKontrolaPrvek nevyplatit(3016);
    nevyplatit.m_nIndex = 1;
    wiz.OnNevyplatit(CAoKontrolaData::kSmerSave, nevyplatit, 80,
                     KontrolaPole(&wiz.m_nevyplatitBonus));
    EXPECT_EQ(wiz.m_nevyplatitBonus, 1);
    EXPECT_EQ(wiz.m_vyplatitBonus, 0);
}

} // namespace

namespace {

// The euro at 26.50 Kč in March 2009: a correction of -12.34 EUR is -327.01 Kč, and 100 EUR
// of tax or premium are 2 650 Kč.
TEST_F(CBoKDanpojWizTest, ForeignAmountsConvertedAtTheMonthsRate)
{
    mesic();
    CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
    valuty.AddValuta(kEuro, QStringLiteral("EUR"), QStringLiteral("Euro"), false);
    valuty.SetValutaMes(kEuro, GetObdobiKod(CAoObdobi(3, 2009)), 0, 26500000, false);

    CBoKDanpojWiz oprava(nullptr, 0, ParamKontextu(*m_stav));
    oprava.NewItem(kPrijemPoj);
    oprava.m_mena = kEuro;
    oprava.m_ciziOprava = -12.34;
    oprava.AfterLoad();
    EXPECT_EQ(oprava.m_menaKod, QStringLiteral("EUR"));
    EXPECT_EQ(oprava.m_menaNazev, QStringLiteral("Euro"));
    EXPECT_DOUBLE_EQ(oprava.m_kurz, 26.5);
    EXPECT_DOUBLE_EQ(oprava.m_pocdalD, -327.01);
    // The check keeps the converted correction in `pocdal`, the foreign one in `cislo_stred`
    // and the currency in the object number.
    EXPECT_EQ(oprava.Validate(0), 0);
    EXPECT_EQ(oprava.m_pocdal, -32701);
    EXPECT_EQ(oprava.m_cisloStred, -1234);
    EXPECT_EQ(oprava.m_cisloObj, kEuro);

    CBoKDanpojWiz doplatek(nullptr, 0, ParamKontextu(*m_stav));
    doplatek.NewItem(kDoplatek);
    doplatek.m_mena = kEuro;
    doplatek.m_pocdalD = 100.0;
    doplatek.AfterLoad();
    EXPECT_DOUBLE_EQ(doplatek.m_sazbaD, 2650.0);

    // Without a known currency the amounts are crowns.
    doplatek.m_mena = 0;
    doplatek.AfterLoad();
    EXPECT_EQ(doplatek.m_menaKod, QStringLiteral("Kč/Hal"));
    EXPECT_DOUBLE_EQ(doplatek.m_sazbaD, 100.0);

    CAoKontrolaOkno okno;
    okno.AddPrvek(3248);
    EXPECT_EQ(doplatek.SetupControl(&okno, 3248, 54), 1);
    EXPECT_EQ(okno.FindPrvek(3248)->m_data, (QList<qint32>{0, kEuro}));
}

} // namespace
