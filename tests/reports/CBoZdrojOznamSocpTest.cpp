// The notices of start or end of employment of a report run over a firm whose March 2010 the
// program itself computed and stored: which relations get a notice for an action, and what a
// notice carries.

#include "reports/CBoZdrojOznamSocp.h"

#include "OznamyCSSZFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoStavKonfig.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavyOznamSocp.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 kOssz = 50;
constexpr quint16 kLstOznameni = 44;

class OznamVolby : public VolbyOznamuCSSZ<CAoVolbyOznamSocp>
{
public:
    bool ZvolitOznamSocp(qint32 pracovnik, const CAoObdobi&, const CAoObdobi&,
                         CAoVolbyOznamSocp& volby) override
    {
        return zvolit(pracovnik, volby);
    }
};

struct Nastupujici
{
    const char* prijmeni;
    const char* rodneCislo;
    COleDateTime zacatek;
    COleDateTime konec = InitDatumNull();
    qint16 duchod = 0;
    // The office of the assignment item; 0 for none.
    qint32 ossz = kOssz;
    // The start of sickness insurance is entered (the start of work); false leaves it empty
    // and keeps the insurance dates as entered by hand, so that computing fills none.
    bool nemocZadana = true;
    // The organisation of a foreign insurer the relation is registered with; 0 for none.
    qint32 ciziPojistitel = 0;
    // The start of employment; none when null.
    COleDateTime nastup = InitDatumNull();
};

class CBoZdrojOznamSocpTest : public OznamyCSSZFixture
{
protected:
    void SetUp() override
    {
        OznamyCSSZFixture::SetUp();
        sql(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto, dic) "
                           "VALUES (1, 50, 3, 'OSSZ', 'Praha-západ', '123456789012')"));
        datumyVyplat();
        definice(kLstOznameni, CBoZdrojOznamSocp::kKodData);
    }

    qint32 zamestnanec(const Nastupujici& z)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        s.m_pracovnik.duchod_kod = z.duchod;
        CAoPracPomerS pomer(1);
        pomer.praczac = z.zacatek;
        pomer.nastzac = z.nastup;
        pomer.prackon = z.konec;
        pomer.SetNemPojZac(z.nemocZadana ? z.zacatek : InitDatumNull());
        if (!z.nemocZadana)
            pomer.zapoc_trvale |= 0x0040;
        pomer.SetZdrPojZac(z.zacatek);
        if (z.ciziPojistitel != 0)
            registrovatPojistitele(pomer, z.ciziPojistitel);
        return ulozitPojistence(pomer, z.ossz, 2010);
    }

    // A run of the notices with the options of `volby` (null: the defaults).
    void spustitOznameni(IVolbyZdroju* volby)
    {
        spustitOznamy(&RegisterZdrojOznamSocp, volby, kLstOznameni, CAoObdobi(3, 2010));
    }

    std::vector<std::pair<qint32, quint16>> klice()
    {
        std::vector<std::pair<qint32, quint16>> k;
        CDBSestavyOznamSocp(m_sestavy).ListOznamSocp(k);
        return k;
    }
};

TEST_F(CBoZdrojOznamSocpTest, WithoutADialogStartNoticesAreMadeForRelationsBegunInTheMonth)
{
    zamestnanec({"Starý", "6001011234", InitDatum(2005, 1, 1)});
    const qint32 novy =
        zamestnanec({"Nový", "9002021115", InitDatum(2010, 3, 16), InitDatumNull(), 900});
    spustitOznameni(nullptr);
    ASSERT_EQ(klice(), (std::vector<std::pair<qint32, quint16>>{{novy, 1}}));
    CAoOznamSocp o;
    ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(novy, 1, o));
    EXPECT_EQ(o.act_akce_kod, 1);
    EXPECT_EQ(o.job_fro, InitDatum(2010, 3, 16));
    // Every item but the end of employment.
    EXPECT_EQ(o.job_to.GetStatus(), COleDateTime::null);
    EXPECT_EQ(o.per_stat_kod, QStringLiteral("CZ"));
    EXPECT_EQ(o.sur_prijmeni, QStringLiteral("Nový"));
    EXPECT_EQ(o.bno_rodne_cislo, QStringLiteral("9002021115"));
    // A pension kind outside 818 to 824 (900) is "none", 818.
    EXPECT_EQ(o.typ_duchod_kod, 818);
    // The office of the assignment item: its place and its tax number as the variable symbol.
    EXPECT_EQ(o.ossznazev, QStringLiteral("Praha-západ"));
    EXPECT_EQ(o.vs_varsymb, QStringLiteral("1234567890"));
    EXPECT_EQ(o.fro_datum_platnosti.GetStatus(), COleDateTime::null);
    // Another relation's record is emptied before it is read.
    EXPECT_FALSE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(novy, 2, o));
    EXPECT_TRUE(o.sur_prijmeni.isEmpty());
}

// The start a notice reports is the start of sickness insurance when it falls in the month of
// the start of employment, ahead of the start of employment itself.
TEST_F(CBoZdrojOznamSocpTest, TheStartNoticeReportsTheStartOfSicknessInsurance)
{
    // Employment from Monday 15 March, work and sickness insurance from Tuesday 16 March: the
    // start period is March (the start of employment's month); the relation begins in it and
    // its start of sickness insurance, 16 March, falls in it, so the notice reports the 16th.
    Nastupujici z{"Nový", "9002021115", InitDatum(2010, 3, 16)};
    z.nastup = InitDatum(2010, 3, 15);
    const qint32 id = zamestnanec(z);
    spustitOznameni(nullptr);
    CAoOznamSocp o;
    ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(id, 1, o));
    EXPECT_EQ(o.job_fro, InitDatum(2010, 3, 16));
}

// A foreign insurer entered as an organisation with its seat in Slovakia, the registration
// itself naming no country: the start notice gives the insurer's country from the seat, "SK",
// with the seat's address and the registration's insurance number.
TEST_F(CBoZdrojOznamSocpTest, TheForeignInsurersCountryIsTheOneOfItsSeat)
{
    Nastupujici z{"Cizí", "8002021115", InitDatum(2010, 3, 16)};
    z.ciziPojistitel = pojistovnaSeSidlemNaSlovensku();
    const qint32 id = zamestnanec(z);
    spustitOznameni(nullptr);
    CAoOznamSocp o;
    ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(id, 1, o));
    EXPECT_EQ(o.cnt_cizpoj_stat_kod, QStringLiteral("SK"));
    EXPECT_EQ(o.nam_cizpoj_nazev, QStringLiteral("Union poisťovňa"));
    EXPECT_EQ(o.cit_cizpoj_obec, QStringLiteral("Bratislava"));
    EXPECT_EQ(o.id_cizpoj, QStringLiteral("SK-77"));
}

TEST_F(CBoZdrojOznamSocpTest, WithoutAnOfficeInTheAssignmentTheFirmsOwnOfficeIsTaken)
{
    CAoStavKonfigHodnoty konfig = CBoCasovyStav::ProgramovyStav()->GetKonfig();
    konfig.soc_sprava = kOssz;
    m_stav->SetKonfig(konfig);
    const qint32 novy =
        zamestnanec({"Nový", "9002021115", InitDatum(2010, 3, 16), InitDatumNull(), 0, 0});
    spustitOznameni(nullptr);
    CAoOznamSocp o;
    ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(novy, 1, o));
    EXPECT_EQ(o.ossznazev, QStringLiteral("Praha-západ"));
    EXPECT_EQ(o.vs_varsymb, QStringLiteral("1234567890"));
}

TEST_F(CBoZdrojOznamSocpTest, TheClerksOptionsChooseTheAction)
{
    const qint32 stary = zamestnanec({"Starý", "6001011234", InitDatum(2005, 1, 1)});
    const qint32 konci =
        zamestnanec({"Končí", "7001011113", InitDatum(2006, 1, 1), InitDatum(2010, 3, 31)});
    OznamVolby volby;
    CAoVolbyOznamSocp v = CAoVolbyOznamSocp::Vychozi();
    {
        SCOPED_TRACE("an end: the relation that ends in the month");
        v.akce = 2;
        volby.m_volby = v;
        spustitOznameni(&volby);
        EXPECT_EQ(klice(), (std::vector<std::pair<qint32, quint16>>{{konci, 1}}));
        // Two employees: the dialog lists nobody's relations.
        EXPECT_EQ(volby.m_pracovnik, 0);
        CAoOznamSocp o;
        ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(konci, 1, o));
        EXPECT_EQ(o.act_akce_kod, 2);
    }
    {
        SCOPED_TRACE("a change on a date without the filter: every relation");
        v.akce = 3;
        v.filtr = false;
        v.datum = InitDatum(2010, 3, 10);
        volby.m_volby = v;
        spustitOznameni(&volby);
        EXPECT_EQ(klice().size(), 2u);
        CAoOznamSocp o;
        ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(stary, 1, o));
        EXPECT_EQ(o.act_akce_kod, 3);
        EXPECT_EQ(o.fro_datum_platnosti, InitDatum(2010, 3, 10));
    }
    {
        SCOPED_TRACE("start and end in one notice: stored as a start, none here");
        v.akce = 12;
        v.filtr = true;
        volby.m_volby = v;
        spustitOznameni(&volby);
        EXPECT_TRUE(klice().empty());
    }
    {
        SCOPED_TRACE("only the ticked relations");
        v.akce = 3;
        v.pomery = {2};
        volby.m_volby = v;
        spustitOznameni(&volby);
        EXPECT_TRUE(klice().empty());
    }
}

// A relation entered in March to start on Saturday 3 April 2010, its insurance dates kept by
// hand and the start of sickness insurance left empty: the start notice takes the day the
// relation counts from in April, the first Monday to Friday of its calendar on or after the
// start: an employment begun after 2007 counts from Monday 5 April, Easter Monday though it is.
// So the notice is due for an action date up to 5 April, not from 6 April; the start of work
// alone (3 April) would make it due for none of them.
TEST_F(CBoZdrojOznamSocpTest, AStartAfterTheMonthTakesTheSicknessInsuranceOfItsMonth)
{
    Nastupujici z{"Budoucí", "9002021115", InitDatum(2010, 4, 3)};
    z.nemocZadana = false;
    const qint32 budouci = zamestnanec(z);
    OznamVolby volby;
    CAoVolbyOznamSocp v = CAoVolbyOznamSocp::Vychozi();
    const struct
    {
        int den;
        bool oznameni;
    } pripady[] = {{4, true}, {5, true}, {6, false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.den);
        v.datum = InitDatum(2010, 4, p.den);
        volby.m_volby = v;
        spustitOznameni(&volby);
        EXPECT_EQ(klice().size(), p.oznameni ? 1u : 0u);
    }
    // Without an action date the future start falls due in March's run.
    v.datum = InitDatumNull();
    volby.m_volby = v;
    spustitOznameni(&volby);
    CAoOznamSocp o;
    ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(budouci, 1, o));
    EXPECT_EQ(o.job_fro, InitDatum(2010, 4, 3));
    // Without "Zahrnout budoucí" April is not March's business.
    v.budouci = false;
    volby.m_volby = v;
    spustitOznameni(&volby);
    EXPECT_TRUE(klice().empty());
}

TEST_F(CBoZdrojOznamSocpTest, ACancelledOrUnknownChoiceMakesNoNotices)
{
    zamestnanec({"Nový", "9002021115", InitDatum(2010, 3, 16)});
    spustitOznameni(nullptr);
    ASSERT_EQ(klice().size(), 1u);
    OznamVolby volby;
    spustitOznameni(&volby); // cancelled: the previous run's notices are gone too
    EXPECT_TRUE(klice().empty());
    CAoVolbyOznamSocp v = CAoVolbyOznamSocp::Vychozi();
    for (const quint8 akce : {quint8(0), quint8(4), quint8(11), quint8(13)}) {
        SCOPED_TRACE(akce);
        v.akce = akce;
        volby.m_volby = v;
        spustitOznameni(&volby);
        EXPECT_TRUE(klice().empty());
    }
}

// The database refuses Nový's notice: the refusal is shown, and Mladý's notice of the same run
// is still written (the run does not lose its other notices to one refused row).
TEST_F(CBoZdrojOznamSocpTest, ARefusedNoticeIsShownAndTheOtherNoticesAreWritten)
{
    const qint32 novy = zamestnanec({"Nový", "9002021115", InitDatum(2010, 3, 16)});
    const qint32 mlady = zamestnanec({"Mladý", "9103031124", InitDatum(2010, 3, 16)});
    odmitatRadky("ZSEST_OZNAM_SOCP", novy);
    spustitOznameni(nullptr);
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    EXPECT_EQ(klice(), (std::vector<std::pair<qint32, quint16>>{{mlady, 1}}));
    CAoOznamSocp o;
    ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(mlady, 1, o));
    EXPECT_EQ(o.sur_prijmeni, QStringLiteral("Mladý"));
}

// The dialog's 33 item boxes leave out flag 23: boxes 23 to 32 are flags 24 to 33, and flag 23
// follows flag 29 (the foreign insurer's country).
TEST(CAoVolbyOznamSocp, ItemBoxesShiftPastFlag23)
{
    std::array<bool, CAoVolbyOznamSocp::kPolozekDialogu> boxy{};
    boxy[22] = true; // "Důchod pobírán od": flag 22
    boxy[23] = true; // the foreign insurer's name: flag 24
    boxy[28] = true; // its country: flag 29, and so 23
    boxy[32] = true; // the current sickness-insurance body: flag 33
    CAoVolbyOznamSocp v;
    v.SetPolozkyDialogu(boxy);
    std::array<bool, CAoVolbyOznamSocp::kPolozek> cekane{};
    cekane[22] = cekane[24] = cekane[29] = cekane[23] = cekane[33] = true;
    EXPECT_EQ(v.polozky, cekane);
    boxy[28] = false;
    v.SetPolozkyDialogu(boxy);
    EXPECT_FALSE(v.polozky[23]);
    EXPECT_FALSE(v.polozky[29]);
    // The defaults: every item but the end of employment.
    const CAoVolbyOznamSocp vychozi = CAoVolbyOznamSocp::Vychozi();
    EXPECT_FALSE(vychozi.polozky[0]);
    EXPECT_TRUE(vychozi.polozky[1]);
    EXPECT_TRUE(vychozi.polozky[33]);
    EXPECT_EQ(vychozi.akce, 1);
}

TEST(CBoZdrojOznamSocpAdresa, AddressesAndPostOfficesAsTheNoticeKeepsThem)
{
    EXPECT_EQ(NormalizovatPostuOznamu(QStringLiteral("Praha 1")), QStringLiteral("Praha"));
    EXPECT_EQ(NormalizovatPostuOznamu(QStringLiteral("Frýdek-Místek")), QStringLiteral("Frýde"));
    EXPECT_EQ(NormalizovatPostuOznamu(QStringLiteral("Brno; 2/3")), QStringLiteral("Brno2"));
    CAoAdresa cizi;
    cizi.obec = QStringLiteral("Wien");
    cizi.ulice = QStringLiteral("Ring");
    const CAoOznamSocpAdresa a = CBoZdrojOznamSocp::PripravitAdresu(&cizi, QStringLiteral("AT"));
    EXPECT_EQ(a.psc, QStringLiteral("999 99"));
    EXPECT_EQ(a.posta, QStringLiteral("Wien")); // no post office: the municipality
    CAoAdresa domaci = cizi;
    domaci.obec = QStringLiteral("Praha");
    domaci.cast_obce = QStringLiteral("Libeň");
    domaci.nazev_posty = QStringLiteral("Praha 8");
    const CAoOznamSocpAdresa b = CBoZdrojOznamSocp::PripravitAdresu(&domaci, QStringLiteral("CZ"));
    EXPECT_TRUE(b.psc.isEmpty());
    EXPECT_EQ(b.obec, QStringLiteral("Praha Libeň"));
    EXPECT_EQ(b.posta, QStringLiteral("Praha 8"));
    EXPECT_TRUE(CBoZdrojOznamSocp::PripravitAdresu(nullptr, QString()).obec.isEmpty());
}

TEST(CBoZdrojOznamSocpTermin, DatesFallDueInTheMonthOrLater)
{
    const CAoObdobi brezen(3, 2010);
    const COleDateTime bez = InitDatumNull();
    EXPECT_TRUE(CBoZdrojOznamSocp::IsTermin(InitDatum(2010, 3, 16), bez, brezen, false));
    EXPECT_FALSE(CBoZdrojOznamSocp::IsTermin(InitDatum(2010, 4, 1), bez, brezen, false));
    EXPECT_TRUE(CBoZdrojOznamSocp::IsTermin(InitDatum(2010, 4, 1), bez, brezen, true));
    EXPECT_FALSE(CBoZdrojOznamSocp::IsTermin(InitDatum(2010, 2, 28), bez, brezen, true));
    // Before the action date: not due.
    EXPECT_FALSE(
        CBoZdrojOznamSocp::IsTermin(InitDatum(2010, 3, 16), InitDatum(2010, 3, 17), brezen, false));
    EXPECT_FALSE(CBoZdrojOznamSocp::IsTermin(bez, bez, brezen, true));
}

} // namespace
