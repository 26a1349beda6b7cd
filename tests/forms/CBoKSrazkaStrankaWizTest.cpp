// The deduction controller's callbacks and lists, and the page controllers of the deduction
// sheet over one shared deduction: what each page checks, and that the deduction is stored
// once. The deductions go into the open employee's month of a firm made by the new-firm
// set-up.

#include "SrazkaFixture.h"
#include "common/Datum.h"
#include "forms/CAoKSrazkaSData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKSrazkaSrWiz.h"
#include "forms/CBoKSrazkaVyWiz.h"
#include "forms/CBoKSrazkaZpWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

using SrazkaWizW = CBoKSrazkaWiz;
using SrazkaMapa = CBoKontrolaMapa<CBoKSrazkaSrWiz, CAoKSrazkaSData>;

// The controls of the maintenance page held in memory, bound as the amount page binds them.
struct OsrFormular
{
    OsrFormular(CAoKSrazkaSData& data, const CBoFormKontext& kontext)
        : mapa(SKontextem(okno, kontext), &data, 0, {})
    {
        CAoKSrazkaSData& d = data;
        okno.AddPrvek(SrazkaWizW::kIdDruh);
        okno.AddPrvek(SrazkaWizW::kIdTrida);
        okno.AddPrvek(4120);
        okno.AddPrvek(4147);
        mapa.AddRule(SrazkaWizW::kIdDruh, 55, &d.m_druhSrazky, &SrazkaWizW::OnDruh, true);
        mapa.AddRule(SrazkaWizW::kIdTrida, 55, &d.m_tridaSrazky, &SrazkaWizW::OnTrida, true);
        mapa.AddRule(4120, 5, &d.m_srazka, nullptr, true, 0, 1, 8);
        mapa.AddRule(4147, 5, &d.m_celkem, nullptr, true, 0, 0, 8);
    }
    // Fills the lists and the controls from the data.
    void nacist()
    {
        mapa.PrepareControls();
        mapa.ExchangeAll(false);
    }
    // Chooses the list item with the data value, as the clerk does, and exchanges it.
    int vybrat(int id, qint32 hodnota)
    {
        CAoKontrolaPrvek* prvek = okno.FindPrvek(id);
        prvek->m_nIndex = qint32(prvek->m_data.indexOf(hodnota));
        EXPECT_GE(prvek->m_nIndex, 0) << id << " " << hodnota;
        return mapa.ExchangeRule(id, true);
    }
    QList<qint32> polozky(int id) { return okno.FindPrvek(id)->m_data; }

    CAoKontrolaOkno okno;
    SrazkaMapa mapa;
};

class SrazkaStrankaTest : public SrazkaTest
{
protected:
    const CBoFormKontext kontext{casovyStav};
};

} // namespace

// "Druh" decides the amount mode: to current maintenance "Výše maximální částky v měsíci"
// with no total, to arrears "Měsíční výše pravidelné splátky", from either of them to the
// other kinds "Srážet zákonnou výši"; between the preferential and the other deduction the
// mode stays, and from a kind the form does not know nothing changes.
TEST_F(SrazkaStrankaTest, MaintenanceKindSetsTheAmountModeItImplies)
{
    const struct
    {
        quint8 stary;
        quint8 staraTrida;
        quint8 novy;
        quint8 trida;
        qint32 celkem;
    } pripady[] = {
        {8, 0x10, 6, 0x10, 5000}, // preferential to other: the mode stays
        {2, 0x10, 8, 0x30, 5000}, // current maintenance to preferential: statutory
        {4, 0x20, 6, 0x30, 5000}, // arrears to other: statutory
        {6, 0x30, 2, 0x10, 0},    // to current maintenance: capped, no total
        {8, 0x30, 4, 0x20, 5000}, // to arrears: the regular instalment
        {0, 0x30, 2, 0x30, 5000}, // from no known kind: nothing follows
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(int(c.stary) * 100 + c.novy);
        CAoKSrazkaSData data{kontext};
        OsrFormular f(data, kontext);
        f.mapa.GetData().InitNew(kKodOsr, &mesic());
        data.m_druhSrazky = c.stary;
        data.m_tridaSrazky = c.staraTrida;
        data.m_celkem = 5000;
        f.nacist();
        if (c.stary == 0) {
            // A kind outside the list cannot be chosen; the list's value is set directly.
            CAoKontrolaPrvek* prvek = f.okno.FindPrvek(SrazkaWizW::kIdDruh);
            prvek->m_nIndex = 0;
            EXPECT_EQ(f.mapa.ExchangeRule(SrazkaWizW::kIdDruh, true), 0);
        } else {
            EXPECT_EQ(f.vybrat(SrazkaWizW::kIdDruh, c.novy), 0);
        }
        EXPECT_EQ(data.m_druhSrazky, c.novy);
        EXPECT_EQ(data.m_tridaSrazky, c.trida);
        EXPECT_EQ(data.m_celkem, c.celkem);
    }
}

// The amount-mode list offers one mode for current maintenance and arrears and two for the
// other kinds, and follows a change of the kind at its next set-up; the kind list stays as
// it was first filled. "Srážet zákonnou výši" empties the monthly amount once: choosing it
// again changes nothing.
TEST_F(SrazkaStrankaTest, AmountModeListFollowsTheKindAndTheStatutoryAmountIsNotEntered)
{
    CAoKSrazkaSData data{kontext};
    OsrFormular f(data, kontext);
    f.mapa.GetData().InitNew(kKodOsr, &mesic());
    // A new maintenance deduction is current maintenance, capped.
    EXPECT_EQ(data.m_druhSrazky, 2);
    EXPECT_EQ(data.m_tridaSrazky, 0x10);
    f.nacist();
    EXPECT_EQ(f.polozky(SrazkaWizW::kIdDruh), (QList<qint32>{2, 4, 8, 6}));
    EXPECT_EQ(f.polozky(SrazkaWizW::kIdTrida), QList<qint32>{0x10});
    f.vybrat(SrazkaWizW::kIdDruh, 4);
    f.nacist();
    EXPECT_EQ(f.polozky(SrazkaWizW::kIdTrida), QList<qint32>{0x20});
    f.vybrat(SrazkaWizW::kIdDruh, 6);
    f.nacist();
    EXPECT_EQ(f.polozky(SrazkaWizW::kIdTrida), (QList<qint32>{0x10, 0x30}));
    EXPECT_EQ(f.polozky(SrazkaWizW::kIdDruh), (QList<qint32>{2, 4, 8, 6}));

    data.m_tridaSrazky = 0x10;
    data.m_srazka = 700;
    f.nacist();
    EXPECT_EQ(f.vybrat(SrazkaWizW::kIdTrida, 0x30), 0);
    EXPECT_EQ(data.m_srazka, 0);
    data.m_srazka = 700;
    f.nacist();
    EXPECT_EQ(f.vybrat(SrazkaWizW::kIdTrida, 0x30), 0);
    EXPECT_EQ(data.m_srazka, 700);
}

// The lists of the amount page: the loan types, the month of payment with its half-yearly and
// quarterly codes, and the currency list that starts with "<nezadáno>".
TEST_F(SrazkaStrankaTest, AmountPageListsCarryTheirCodes)
{
    CAoKSrazkaSData data{kontext};
    CAoKontrolaOkno okno;
    okno.SetKontext(&kontext);
    SrazkaMapa mapa(&okno, &data, 0, {});
    for (const int id : {SrazkaWizW::kIdTypPujcky, SrazkaWizW::kIdMesic, SrazkaWizW::kIdMena})
        okno.AddPrvek(id);
    mapa.AddRule(SrazkaWizW::kIdTypPujcky, 55, &data.m_typPujcky);
    mapa.AddRule(SrazkaWizW::kIdMesic, 55, &data.m_mesic);
    mapa.AddRule(SrazkaWizW::kIdMena, 54, &data.m_mena);
    mapa.PrepareControls();
    EXPECT_EQ(okno.FindPrvek(SrazkaWizW::kIdTypPujcky)->m_data, (QList<qint32>{0, 4, 8, 32, 16}));
    const CAoKontrolaPrvek& mesice = *okno.FindPrvek(SrazkaWizW::kIdMesic);
    EXPECT_EQ(mesice.m_data, (QList<qint32>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                            11, 12, 21, 22, 23, 24, 25, 26, 41, 42, 43}));
    EXPECT_EQ(mesice.m_polozky.value(0), "<Nezadáno>");
    EXPECT_EQ(mesice.m_polozky.value(12), "Prosinec");
    EXPECT_EQ(mesice.m_polozky.value(21), "Čtvrtletně - Březen, Červen, Září, Prosinec");
    const CAoKontrolaPrvek& meny = *okno.FindPrvek(SrazkaWizW::kIdMena);
    ASSERT_FALSE(meny.m_data.isEmpty());
    EXPECT_EQ(meny.m_polozky.front(), "<nezadáno>");
    EXPECT_EQ(meny.m_data.front(), 0);
}

// The "3%" and "2%" boxes exclude each other and set the contribution rate; clearing a box
// touches neither the other box nor the rate.
TEST_F(SrazkaStrankaTest, ThreeAndTwoPerCentBoxesExcludeEachOther)
{
    CAoKSrazkaSData data{kontext};
    CAoKontrolaOkno okno;
    okno.SetKontext(&kontext);
    SrazkaMapa mapa(&okno, &data, 0, {});
    mapa.GetData().InitNew(kKodPenzZam, &mesic());
    okno.AddPrvek(4115);
    okno.AddPrvek(4153);
    mapa.AddRule(4115, 80, &data.m_bProcento3, &SrazkaWizW::OnProcento3Zam);
    mapa.AddRule(4153, 80, &data.m_bProcento2, &SrazkaWizW::OnProcento2Zam);
    mapa.ExchangeAll(false);
    const auto zaskrtnout = [&](int id, bool ano) {
        okno.FindPrvek(id)->m_nIndex = ano ? 1 : 0;
        return mapa.ExchangeRule(id, true);
    };
    EXPECT_EQ(zaskrtnout(4115, true), 0);
    EXPECT_EQ(data.m_bProcento3, 1);
    EXPECT_EQ(data.m_procento, 3.0);
    mapa.ExchangeAll(false);
    EXPECT_EQ(zaskrtnout(4153, true), 0);
    EXPECT_EQ(data.m_bProcento3, 0);
    EXPECT_EQ(data.m_bProcento2, 1);
    EXPECT_EQ(data.m_procento, 2.0);
    mapa.ExchangeAll(false);
    EXPECT_EQ(zaskrtnout(4153, false), 0);
    EXPECT_EQ(data.m_bProcento2, 0);
    EXPECT_EQ(data.m_bProcento3, 0);
    EXPECT_EQ(data.m_procento, 2.0);
}

// The pay-out date of an advance must be a working day: Saturday 9 January 2010 is refused
// with 15272 and emptied, Monday 11 January is taken.
TEST_F(SrazkaStrankaTest, PayoutDateOnADayOffIsRefusedAndEmptied)
{
    CAoKSrazkaSData data{kontext};
    CAoKontrolaOkno okno;
    okno.SetKontext(&kontext);
    SrazkaMapa mapa(&okno, &data, 0, {});
    mapa.GetData().InitNew(kKodDatPlus, &mesic());
    okno.AddPrvek(4176);
    mapa.AddRule(4176, 11, &data.m_datum, &SrazkaWizW::OnDatumVyplaty, false, 0, 0, 10);
    okno.SetText(4176, QStringLiteral("9.1.2010"));
    EXPECT_EQ(mapa.ExchangeRule(4176, true), CAoKSrazkaSData::kNeniPracovniDen);
    EXPECT_NE(data.m_datum.GetStatus(), COleDateTime::valid);
    okno.SetText(4176, QStringLiteral("11.1.2010"));
    EXPECT_EQ(mapa.ExchangeRule(4176, true), 0);
    EXPECT_EQ(GetDatumInt(data.m_datum), 20100111);
}

// 10092 for a deduction with a monthly amount and nothing to repay: No keeps the total empty
// and the code stands; Yes makes it a one-off, the total equal to the monthly amount, and the
// deduction is stored so.
TEST_F(SrazkaStrankaTest, DeductionWithoutTotalBecomesAOneOffOnYes)
{
    CAoKSrazkaSData data{kontext};
    CBoKSrazkaSrWiz wiz(&data, 0, ParamKontextu(casovyStav));
    SrazkaZpravy zpravy;
    wiz.SetZpravy(&zpravy);
    wiz.InitNew(kKodZbyva, &mesic());
    data.m_srazka = 1500;
    ASSERT_EQ(wiz.Validate(1), SrazkaWizW::kOtazkaJednorazova);
    zpravy.ano = false;
    EXPECT_EQ(wiz.ReportResult(SrazkaWizW::kOtazkaJednorazova), SrazkaWizW::kOtazkaJednorazova);
    EXPECT_EQ(data.m_celkem, 0);
    zpravy.ano = true;
    EXPECT_EQ(wiz.ReportResult(SrazkaWizW::kOtazkaJednorazova), 0);
    EXPECT_EQ(data.m_celkem, 1500);
    EXPECT_TRUE(wiz.IsModified());
    EXPECT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const CBoSrazkaS* p = mesic().FindSrazkaPodleKodu(0, kKodZbyva, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, 1500);
    EXPECT_EQ(p->pocjed, 1500);
}

// Each page checks its own part. The amount page: an unknown component, and a negative
// amount paid other than in cash. The payee and payment-method pages: a payee without the
// address or account the method needs, or none at all. A case a page does not check passes
// there.
TEST_F(SrazkaStrankaTest, EachPageChecksOnlyWhatItShows)
{
    const qint32 bezAdresy = organizace(7, QStringLiteral("Fond bez adresy"), false, true);
    const qint32 bezUctu = organizace(7, QStringLiteral("Fond bez účtu"), true, false);
    const struct
    {
        const char* nazev;
        quint16 kod;
        quint8 zpusob;
        qint32 org;
        qint32 srazka;
        int castka;
        int prijemce;
    } pripady[] = {
        {"negative in cash", kKodKc, 0, 0, -300, 0, 0},
        {"negative to an account", kKodKc, 3, 0, -300, CAoKSrazkaSData::kZapornaJenHotove, -1},
        {"unknown code", 5999, 0, 0, 300, CAoKSrazkaSData::kNeznamyKod, 0},
        {"payee to its address, none chosen", kKodKc, 4, 0, 300, 0,
         CAoKSrazkaSData::kNeniOrganizace},
        {"payee to its address, it has none", kKodKc, 4, bezAdresy, 300, 0,
         CAoKSrazkaSData::kNeniAdresaOrganizace},
        {"payee to its account, it has none", kKodKc, 5, bezUctu, 300, 0,
         CAoKSrazkaSData::kNeniBankaOrganizace},
        {"payee to its account", kKodKc, 5, bezAdresy, 300, 0, 0},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        CAoKSrazkaSData data{kontext};
        CBoKSrazkaSrWiz castka(&data, 0, ParamKontextu(casovyStav));
        CBoKSrazkaZpWiz zpusob(&data, 0, ParamKontextu(casovyStav));
        CBoKSrazkaVyWiz prijemce(&data, 0, ParamKontextu(casovyStav));
        castka.InitNew(c.kod, &mesic());
        data.m_srazka = c.srazka;
        data.zpusob = c.zpusob;
        data.m_cilOrganizace = c.org;
        data.ApplyOrganizace();
        EXPECT_EQ(castka.Validate(1), c.castka);
        if (c.prijemce >= 0) {
            EXPECT_EQ(zpusob.Validate(1), c.prijemce);
            EXPECT_EQ(prijemce.Validate(1), c.prijemce);
        }
    }
}

// Handed the form context of its data set, the amount page knows the components of that
// catalogue, while the program holds another period state, one without a data set or a
// catalogue: a negative deduction paid to an account is refused for its payment, not for its
// code.
TEST_F(SrazkaStrankaTest, TheAmountPageChecksTheCodeInTheContextItIsHanded)
{
    CAoKSrazkaSData data{kontext};
    CBoKSrazkaSrWiz castka(&data, 0, ParamKontextu(casovyStav));
    castka.InitNew(kKodKc, &mesic());
    data.m_srazka = -300;
    data.zpusob = 3;
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    castka.SetKontext(CBoFormKontext(casovyStav));
    EXPECT_EQ(castka.Validate(1), CAoKSrazkaSData::kZapornaJenHotove);
}

// The sheet's pages save one after another; the first stores the deduction, the second
// finds it stored and leaves the engine alone. A read-only sheet checks and stores nothing.
TEST_F(SrazkaStrankaTest, TwoPagesStoreTheDeductionOnceAndReadOnlyPagesNothing)
{
    {
        CAoKSrazkaSData data{kontext};
        CBoKSrazkaSrWiz castka(&data, 0, ParamKontextu(casovyStav));
        CBoKSrazkaZpWiz zpusob(&data, 0, ParamKontextu(casovyStav));
        castka.InitNew(kKodKc, &mesic());
        data.m_srazka = 400;
        ASSERT_EQ(castka.Validate(1), 0);
        ASSERT_EQ(zpusob.Validate(1), 0);
        EXPECT_EQ(castka.Save(1), 0);
        EXPECT_EQ(data.m_bUlozit, 0);
        EXPECT_EQ(zpusob.Save(1), 0);
        EXPECT_EQ(pocet(kKodKc), 1);
    }
    {
        CAoKSrazkaSData data{kontext};
        CBoKSrazkaSrWiz castka(&data, 0, ParamKontextu(casovyStav));
        castka.SetReadOnly(true);
        castka.InitNew(kKodZbyva, &mesic());
        data.m_srazka = -100;
        data.zpusob = 3;
        EXPECT_EQ(castka.Validate(1), 0);
        EXPECT_EQ(castka.Save(1), 0);
        EXPECT_EQ(pocet(kKodZbyva), 0);
    }
}

// Cancelling a page: outside a guided sequence the deduction data is cleared and the employee
// stays open; in the guided sequence of a new employee the open employee is closed.
TEST_F(SrazkaStrankaTest, CancelClearsTheDeductionOrClosesTheEmployeeInTheSequence)
{
    CAoKSrazkaSData data{kontext};
    CBoKSrazkaZpWiz wiz(&data, 0, ParamKontextu(casovyStav));
    wiz.InitNew(kKodKc, &mesic());
    data.m_srazka = 250;
    EXPECT_EQ(wiz.ClearResults(), 0);
    EXPECT_EQ(data.m_srazka, 0);
    EXPECT_TRUE(stroj().IsOtevren());
    pristup.krok = 'd';
    EXPECT_EQ(wiz.ClearResults(), 0);
    EXPECT_FALSE(stroj().IsOtevren());
}
