// Recording the changes of a relation month as rows of a month of a real data set, or as
// correction items in the engine's current month.

#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <string>
#include <utility>
#include <vector>

namespace {

CBoMzdaS pomerMesZapisPolozka(quint16 kod, quint8 cislo, qint32 hodnota)
{
    return CBoMzdaS(hodnota, 2000000, 168, 21, 0, 15000, 0, 0, 0x0100, 0, 0, 0, 0, 0, 0, 0, kod,
                    cislo);
}

CBoNeprS pomerMesZapisNeprit(quint16 kod, quint8 cislo, int den)
{
    CBoNeprS n(pomerMesZapisPolozka(kod, cislo, 0));
    n.zacatek = InitDatum(2009, 3, quint16(den));
    n.konec = InitDatum(2009, 3, quint16(den));
    return n;
}

// A relation month of relation 1 with a wage item, a result, item 6000, an absence and the
// shift calendar.
CBoPomerMes pomerMesZapisMesic(CAoPracPomerS* pomer)
{
    CBoPomerMes mes(pomer);
    mes.AddPolozka(pomerMesZapisPolozka(1000, 1, 10000));
    mes.AddPolozka(pomerMesZapisPolozka(3016, 1, 650));
    mes.AddPolozka(pomerMesZapisPolozka(6000, 1, 480));
    mes.AddNeprit(pomerMesZapisNeprit(2100, 1, 2));
    const quint16 cyklus[7] = {480, 480, 480, 480, 480, 0, 0};
    mes.SetKalendar1(false, 7, cyklus, 0, 1, CAoObdobi(3, 2009), nullptr, 0, false);
    return mes;
}

// An open firm processing March 2009 with an open employee.
class PomerMesZapisTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
        CAoPopisSlozka popis;
        popis.vypocet = Vypocet::KCS_MES;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(1000, popis);
        otevritPrazdnehoPracovnika();
    }

    // "mesic:kod:cislo:hodnota" of the relation's MZDA rows, "mesic:kod:cislo" of its NEPRIT
    // and "mesic:kod:zactur" of its UVAZEK rows, in key order.
    QString radky()
    {
        return value("SELECT coalesce((SELECT group_concat(r, ' ') FROM (SELECT mesic || ':' || "
                     "kod || ':' || cislo || ':' || hodnota AS r FROM MZDA WHERE cislo_pp = 1 "
                     "ORDER BY mesic, kod, cislo)), '') || '|' || coalesce((SELECT "
                     "group_concat(r, ' ') FROM (SELECT mesic || ':' || kod || ':' || cislo AS r "
                     "FROM NEPRIT WHERE cislo_pp = 1 ORDER BY mesic, kod, cislo)), '') || '|' || "
                     "coalesce((SELECT group_concat(r, ' ') FROM (SELECT mesic || ':' || kod || "
                     "':' || zactur AS r FROM UVAZEK WHERE cislo_pp = 1 ORDER BY mesic, kod)), "
                     "'')")
            .toString();
    }
};

// Collects what a calendar walk hands over.
struct PomerMesZapisKalendare
{
    std::vector<std::string> zaznam;
    // "+odkud/kod" and the like, built by appending: at -O3 GCC 12 misreads the insert at the
    // front that `"+" + std::string` makes as a copy larger than any object, and warns.
    void zapsat(char zmena, const CAoPomerKalendarS& k)
    {
        std::string radek(1, zmena);
        radek += std::to_string(k.odkud);
        radek += '/';
        radek += std::to_string(k.kod);
        zaznam.push_back(std::move(radek));
    }
    void Insert(const CAoPomerKalendarS& k) { zapsat('+', k); }
    void Update(const CAoPomerKalendarS& k, const CAoPomerKalendarS&) { zapsat('~', k); }
    void Delete(const CAoPomerKalendarS& k) { zapsat('-', k); }
};

} // namespace

TEST_F(PomerMesZapisTest, RowsOfTheMonthAddedChangedAndRemoved)
{
    CAoPracPomerS pomer(1);
    const CBoPomerMes mes = pomerMesZapisMesic(&pomer);
    mes.ZapisPridani(903, 0);
    EXPECT_EQ(radky(), "903:1000:1:10000 903:3016:1:650 903:6000:1:480|903:2100:1|903:1:1");

    // Two equal months record nothing, also when only a carry-over slot differs.
    CBoPomerMes stejny(mes);
    stejny.m_pNavazNepr = pomerMesZapisNeprit(2300, 1, 1);
    stejny.ZapisRozdily(mes, 903, 0);
    EXPECT_EQ(radky(), "903:1000:1:10000 903:3016:1:650 903:6000:1:480|903:2100:1|903:1:1");

    CBoPomerMes zmeneny(mes);
    zmeneny.m_mzdy.front().hodnota = 12500;
    zmeneny.m_neprit.clear();
    zmeneny.AddNeprit(pomerMesZapisNeprit(2100, 2, 9));
    zmeneny.GetKalendar()->zactur = 3;
    zmeneny.AddPolozka(pomerMesZapisPolozka(1100, 1, 300));
    zmeneny.ZapisRozdily(mes, 903, 0);
    EXPECT_EQ(radky(), "903:1000:1:12500 903:1100:1:300 903:3016:1:650 903:6000:1:480|903:2100:2|"
                       "903:1:3");

    zmeneny.ZapisOdebrani(903, 0);
    EXPECT_EQ(radky(), "||");
    EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
}

TEST_F(PomerMesZapisTest, AnEarlierMonthsChangesBecomeCorrectionItemsOfTheCurrentMonth)
{
    CAoPracPomerS pomer(1);
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    stroj.m_mesic.AddPomerMes(&pomer);

    const CBoPomerMes puvodni = pomerMesZapisMesic(&pomer);
    CBoPomerMes zmeneny(puvodni);
    zmeneny.m_mzdy.front().hodnota = 12500;
    zmeneny.AddNeprit(pomerMesZapisNeprit(2100, 2, 9));
    zmeneny.ZapisRozdily(puvodni, 0, 2);

    const CBoPomerMes* cil = stroj.m_mesic.FindPomer(1);
    ASSERT_NE(cil, nullptr);
    ASSERT_EQ(cil->m_mzdy.size(), 1u);
    EXPECT_EQ(cil->m_mzdy.front().odkud, 2);
    EXPECT_EQ(cil->m_mzdy.front().hodnota, 2500);
    EXPECT_EQ(cil->m_mzdy.front().informace & 0x0001, 0x0001);
    ASSERT_EQ(cil->m_neprit.size(), 1u);
    EXPECT_EQ(cil->m_neprit.front().odkud, 2);
    EXPECT_EQ(cil->m_neprit.front().cislo, 2);
    EXPECT_EQ(cil->m_neprit.front().informace & 0x0001, 0x0001);
    EXPECT_TRUE(cil->m_kalendare.empty());
    // Nothing is written as rows.
    EXPECT_EQ(radky(), "||");

    // A removed absence comes back negated, without the addition mark.
    CBoPomerMes bezNepritomnosti(puvodni);
    bezNepritomnosti.m_neprit.clear();
    bezNepritomnosti.ZapisRozdily(puvodni, 0, 5);
    const CBoNeprS* odebrana = nullptr;
    for (const CBoNeprS& n : cil->m_neprit)
        if (n.odkud == 5)
            odebrana = &n;
    ASSERT_NE(odebrana, nullptr);
    EXPECT_EQ(odebrana->informace & 0x0001, 0);
}

TEST_F(PomerMesZapisTest, AnAbsenceCorrectionTakesItsCountsHalfByHalfAndItsDaysAsDifferences)
{
    CAoPracPomerS pomer(1);
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    stroj.m_mesic.AddPomerMes(&pomer);

    // The absence of the earlier month: 2 days and 300 minutes, 4 paid days (8 half-days),
    // 5 working days; it becomes 3 days and 100 minutes, 6 paid days, 7 working days, and
    // its amount goes from 1000 to 1500.
    CBoPomerMes puvodni = pomerMesZapisMesic(&pomer);
    CBoNeprS& stara = puvodni.m_neprit.front();
    stara.hodnota = 1000;
    stara.pocjed = 2 * 65536 + 300;
    stara.pocdal = 8 * 65536;
    stara.prac_dny = 5;
    stara.predkal_dny = 1;
    CBoPomerMes zmeneny(puvodni);
    CBoNeprS& nova = zmeneny.m_neprit.front();
    nova.hodnota = 1500;
    nova.pocjed = 3 * 65536 + 100;
    nova.pocdal = 12 * 65536;
    nova.prac_dny = 7;
    zmeneny.ZapisRozdily(puvodni, 0, 2);

    const CBoPomerMes* cil = stroj.m_mesic.FindPomer(1);
    ASSERT_NE(cil, nullptr);
    ASSERT_EQ(cil->m_neprit.size(), 1u);
    const CBoNeprS& zmena = cil->m_neprit.front();
    EXPECT_EQ(zmena.odkud, 2);
    EXPECT_EQ(zmena.hodnota, 500);
    EXPECT_EQ(zmena.sazba, 0);        // 2000000 - 2000000
    EXPECT_EQ(zmena.sazba_hod, 0);    // 15000 - 15000
    EXPECT_EQ(zmena.pocjed >> 16, 1); // days 3 - 2, no borrow from the minutes
    EXPECT_EQ(qint16(zmena.pocjed & 0xFFFF), -200);
    EXPECT_EQ(zmena.pocdal, 4 * 65536); // 12 - 8 half-days
    EXPECT_EQ(zmena.prac_dny, 2);
    EXPECT_EQ(zmena.predkal_dny, 0);
    EXPECT_EQ(IsDatumEqual(zmena.zacatek, nova.zacatek), true);
    EXPECT_EQ(zmena.informace & 0x0001, 0x0001);

    // Removed under origin 4, the same absence comes back with every count negated.
    CBoPomerMes bez(zmeneny);
    bez.m_neprit.clear();
    bez.ZapisRozdily(zmeneny, 0, 4);
    const CBoNeprS* odebrana = nullptr;
    for (const CBoNeprS& n : cil->m_neprit)
        if (n.odkud == 4)
            odebrana = &n;
    ASSERT_NE(odebrana, nullptr);
    EXPECT_EQ(odebrana->hodnota, -1500);
    EXPECT_EQ(odebrana->sazba, -2000000);
    EXPECT_EQ(odebrana->pocjed >> 16, -3);
    EXPECT_EQ(qint16(odebrana->pocjed & 0xFFFF), -100);
    EXPECT_EQ(odebrana->pocdal >> 16, -12);
    EXPECT_EQ(odebrana->prac_dny, -7);
    EXPECT_EQ(odebrana->predkal_dny, -1);
    EXPECT_EQ(odebrana->informace & 0x0001, 0);
}

TEST(RelationMonthCalendarRecordTest, ModesChooseWhatTheWalkHandsOver)
{
    CBoPomerMes stary;
    CBoPomerMes novy;
    const CAoObdobi brezen(3, 2009);
    stary.SetKalendar(false, 7, nullptr, 0, 1, brezen, nullptr, 0, 1, false);
    stary.SetKalendar(false, 7, nullptr, 0, 1, brezen, nullptr, 0, 2, false);
    stary.SetKalendar(false, 7, nullptr, 0, 1, brezen, nullptr, 1, 1, false);
    novy.SetKalendar(false, 7, nullptr, 0, 2, brezen, nullptr, 0, 1, false); // changed
    novy.SetKalendar(false, 7, nullptr, 0, 1, brezen, nullptr, 0, 2, false); // the same
    novy.SetKalendar(false, 7, nullptr, 0, 1, brezen, nullptr, 0, 3, false); // new
    struct Pripad
    {
        int rezim;
        std::vector<std::string> ocekavano;
    };
    const Pripad pripady[] = {{0, {"~0/1", "+0/3", "-1/1"}}, {1, {"~0/1", "+0/3"}}, {2, {"-1/1"}}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.rezim);
        PomerMesZapisKalendare zapis;
        CBoPomerMes::ZapisRozdilyKalendaru(novy.m_kalendare, stary.m_kalendare, zapis, p.rezim);
        EXPECT_EQ(zapis.zaznam, p.ocekavano);
    }
    // Lists filled out of key order are walked by key all the same.
    novy.m_kalendare.reverse();
    stary.m_kalendare.reverse();
    PomerMesZapisKalendare zapis;
    CBoPomerMes::ZapisRozdilyKalendaru(novy.m_kalendare, stary.m_kalendare, zapis, 0);
    EXPECT_EQ(zapis.zaznam, (std::vector<std::string>{"~0/1", "+0/3", "-1/1"}));
}

namespace {

// An open firm processing March 2008.
class PomerMesDataUcastiTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2007, 1, 2007, 3, 2008, 0, 0, 0, 0, 0, 0);
    }
};

} // namespace

TEST_F(PomerMesDataUcastiTest, StartDatesOfTheCurrentPeriod)
{
    const CAoObdobi brezen(3, 2008);
    ASSERT_TRUE(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().IsEqual(brezen));
    struct Pripad
    {
        const char* nazev;
        COleDateTime praczac;
        quint8 druh;
        quint16 priznaky;
        qint32 nastzam, nempzac, zdrpzac; // expected, YYYYMMDD
    };
    const Pripad pripady[] = {
        // An employment begun on Saturday 15 March 2008 starts on Monday the 17th; health
        // insurance by the statutory working days (also the 17th).
        {"employment on a Saturday", InitDatum(2008, 3, 15), 1, 0, 20080317, 20080317, 20080317},
        // An agreement begun before 2008 counts by the working days: 1 January is a holiday.
        {"agreement of 2007", InitDatum(2007, 1, 1), 3, 0, 20070102, 20070102, 20070102},
        {"before 1996", InitDatum(1995, 6, 3), 1, 0, 19950603, 19950603, 19950603},
        // Without sickness and health participation the starts stay empty.
        {"no participation", InitDatum(2008, 3, 15), 1, 0x0003, 20080317, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CAoPracPomerS pomer(1);
        pomer.praczac = p.praczac;
        pomer.druh = p.druh;
        pomer.zapoc_mesice = p.priznaky;
        CBoPomerMes mes(&pomer);
        mes.NastavDataUcasti(brezen, nullptr, false, false);
        EXPECT_EQ(GetDatumInt(pomer.nastzam), p.nastzam);
        EXPECT_EQ(GetDatumInt(pomer.nempzac), p.nempzac);
        EXPECT_EQ(GetDatumInt(pomer.zdrpzac), p.zdrpzac);
    }
}

TEST_F(PomerMesDataUcastiTest, ARelationThatBeginsLaterTakesTheDaysOfItsFirstMonth)
{
    // An employment from Saturday 3 May 2008, seen from March or from February 2008 (a month
    // before its first one need not be the current period). No calendar: a day of work is a
    // Monday to Friday, so work, sickness and health insurance start on Monday 5 May.
    struct Pripad
    {
        const char* nazev;
        CAoObdobi obdobi;
        quint16 priznaky;
        COleDateTime nastzam;
        qint32 ocekavanyNastup, nempzac, zdrpzac; // YYYYMMDD
    };
    const Pripad pripady[] = {
        {"the current period", CAoObdobi(3, 2008), 0, InitDatumNull(), 20080505, 20080505,
         20080505},
        {"an earlier month", CAoObdobi(2, 2008), 0, InitDatumNull(), 20080505, 20080505, 20080505},
        // No health insurance: no health start; no sickness insurance: no sickness start.
        {"no health insurance", CAoObdobi(3, 2008), 0x0002, InitDatumNull(), 20080505, 20080505, 0},
        {"no sickness insurance", CAoObdobi(3, 2008), 0x0001, InitDatumNull(), 20080505, 0,
         20080505},
        // A day of starting work already entered stays.
        {"day of starting work entered", CAoObdobi(3, 2008), 0, InitDatum(2008, 5, 7), 20080507,
         20080505, 20080505},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2008, 5, 3);
        pomer.druh = 1;
        pomer.zapoc_mesice = p.priznaky;
        pomer.nastzam = p.nastzam;
        pomer.nempzac = InitDatum(2008, 1, 7); // replaced by the first month's day
        CBoPomerMes mes(&pomer);
        mes.NastavDataUcasti(p.obdobi, nullptr, false, false);
        EXPECT_EQ(GetDatumInt(pomer.nastzam), p.ocekavanyNastup);
        EXPECT_EQ(GetDatumInt(pomer.nempzac), p.nempzac);
        EXPECT_EQ(GetDatumInt(pomer.zdrpzac), p.zdrpzac);
    }
    // A past month and dates fixed by hand change nothing.
    for (const quint16 trvale : {quint16(0), quint16(0x0040)}) {
        CAoPracPomerS pomer(2);
        pomer.praczac = InitDatum(2008, 5, 3);
        pomer.zapoc_trvale = trvale;
        CBoPomerMes mes(&pomer);
        mes.NastavDataUcasti(CAoObdobi(3, 2008), nullptr, trvale == 0, false);
        EXPECT_EQ(GetDatumInt(pomer.nastzam), 0);
        EXPECT_EQ(GetDatumInt(pomer.nempzac), 0);
        EXPECT_EQ(GetDatumInt(pomer.zdrpzac), 0);
    }
}

TEST_F(PomerMesDataUcastiTest, StartsSetInTheMonthAreWithdrawnAndOthersKept)
{
    const CAoObdobi brezen(3, 2008);
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2008, 3, 10);
    pomer.nastzam = InitDatum(2008, 3, 11);
    pomer.nempzac = InitDatum(2008, 3, 10);
    pomer.zdrpzac = InitDatum(2008, 2, 1);
    pomer.zapoc_mesice = 0x0003; // no longer in social or health insurance
    CBoPomerMes mes(&pomer);
    mes.NastavDataUcasti(brezen, nullptr, false, false);
    EXPECT_EQ(GetDatumInt(pomer.nastzam), 20080311); // kept when set
    EXPECT_EQ(GetDatumInt(pomer.nempzac), 0);        // set in the month: withdrawn
    EXPECT_EQ(GetDatumInt(pomer.zdrpzac), 20080201); // an earlier month: kept

    // Dates fixed by hand, a skipped call, a past month, another period and a relation of
    // 2009 change nothing.
    struct Pripad
    {
        const char* nazev;
        COleDateTime praczac;
        quint16 trvale;
        CAoObdobi obdobi;
        bool minuly, preskocit;
    };
    const Pripad pripady[] = {
        {"fixed by hand", InitDatum(2008, 3, 10), 0x0040, brezen, false, false},
        {"skipped", InitDatum(2008, 3, 10), 0, brezen, false, true},
        {"past month", InitDatum(2008, 3, 10), 0, brezen, true, false},
        {"not the current period", InitDatum(2008, 1, 10), 0, CAoObdobi(4, 2008), false, false},
        {"begun in 2009", InitDatum(2009, 1, 10), 0, brezen, false, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CAoPracPomerS jiny(2);
        jiny.praczac = p.praczac;
        jiny.zapoc_trvale = p.trvale;
        CBoPomerMes m(&jiny);
        m.NastavDataUcasti(p.obdobi, nullptr, p.minuly, p.preskocit);
        EXPECT_EQ(GetDatumInt(jiny.nastzam), 0);
        EXPECT_EQ(GetDatumInt(jiny.nempzac), 0);
        EXPECT_EQ(GetDatumInt(jiny.zdrpzac), 0);
    }
}
