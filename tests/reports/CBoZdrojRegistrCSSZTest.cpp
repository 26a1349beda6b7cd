// The register of insured persons of a report run over a firm whose June 2008 the program
// itself computed and stored: which relations get a registration for an action, and what a
// registration carries; months from 2009 on give none.

#include "reports/CBoZdrojRegistrCSSZ.h"

#include "OznamyCSSZFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavyRegistrCSSZ.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr qint32 kRegistrOssz = 50;
constexpr quint16 kLstRegistr = 43;

class RegistrVolby : public VolbyOznamuCSSZ<CAoVolbyRegistrCSSZ>
{
public:
    bool ZvolitRegistrCSSZ(qint32 pracovnik, const CAoObdobi&, const CAoObdobi&,
                           CAoVolbyRegistrCSSZ& volby) override
    {
        return zvolit(pracovnik, volby);
    }
};

struct RegistrPojistenec
{
    const char* prijmeni;
    const char* rodneCislo;
    COleDateTime zacatek;
    const char* titulPred = "";
    qint16 duchod = 0;
    // The start of sickness insurance is the start of work; false leaves it empty.
    bool nemocZadana = true;
    // The organisation of a foreign insurer the relation is registered with; 0 for none.
    qint32 ciziPojistitel = 0;
};

class CBoZdrojRegistrCSSZTest : public OznamyCSSZFixture
{
protected:
    void SetUp() override
    {
        OznamyCSSZFixture::SetUp();
        sql(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto) "
                           "VALUES (1, 50, 3, 'OSSZ', 'Kladno')"));
        definice(kLstRegistr, CBoZdrojRegistrCSSZ::kKodData);
    }

    // The month is entered, saved, opened again, computed and saved: June 2008 unless
    // `obdobi` says otherwise.
    qint32 pojistenec(const RegistrPojistenec& z, const CAoObdobi& obdobi = CAoObdobi(6, 2008))
    {
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, obdobi.mesic, obdobi.rok, 0, 0, 0, 0, 0, 0);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.pohlavi = 1;
        s.m_pracovnik.titul_pred = QString::fromUtf8(z.titulPred);
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        s.m_pracovnik.duchod_kod = z.duchod;
        CAoPracPomerS pomer(1);
        pomer.praczac = z.zacatek;
        pomer.SetNemPojZac(z.nemocZadana ? z.zacatek : InitDatumNull());
        pomer.SetZdrPojZac(z.zacatek);
        if (z.ciziPojistitel != 0)
            registrovatPojistitele(pomer, z.ciziPojistitel);
        return ulozitPojistence(pomer, kRegistrOssz, obdobi.rok);
    }

    // The registration of relation 1 of `pracovnik` from a run of June 2008 with every item.
    CAoRegistrCSSZ registraceSeVsemiPolozkami(qint32 pracovnik)
    {
        RegistrVolby volby;
        CAoVolbyRegistrCSSZ v;
        v.polozky.fill(true);
        volby.m_volby = v;
        spustitRegistr(&volby);
        CAoRegistrCSSZ o;
        EXPECT_TRUE(CDBSestavyRegistrCSSZ(m_sestavy).LoadRegistrCSSZ(pracovnik, 1, o));
        return o;
    }

    // A run of the register with the options of `volby` (null: the defaults).
    void spustitRegistr(IVolbyZdroju* volby, const CAoObdobi& obdobi = CAoObdobi(6, 2008))
    {
        spustitOznamy(&RegisterZdrojRegistrCSSZ, volby, kLstRegistr, obdobi);
    }

    std::vector<std::pair<qint32, quint16>> klice()
    {
        std::vector<std::pair<qint32, quint16>> k;
        CDBSestavyRegistrCSSZ(m_sestavy).ListRegistrCSSZ(k);
        return k;
    }
};

TEST_F(CBoZdrojRegistrCSSZTest, WithoutADialogEveryRelationIsRegisteredWithoutOptionalItems)
{
    const qint32 stary = pojistenec({"Starý", "6001011234", InitDatum(2005, 1, 1)});
    const qint32 novy = pojistenec({"Nový", "8002021115", InitDatum(2008, 6, 16)});
    spustitRegistr(nullptr);
    // The dialog's initial choice: registrations, no filter by the action.
    ASSERT_EQ(klice(), (std::vector<std::pair<qint32, quint16>>{{stary, 1}, {novy, 1}}));
    CAoRegistrCSSZ o;
    ASSERT_TRUE(CDBSestavyRegistrCSSZ(m_sestavy).LoadRegistrCSSZ(novy, 1, o));
    EXPECT_EQ(o.act_akce_kod, 1);
    EXPECT_EQ(o.sur_prijmeni, QStringLiteral("Nový"));
    EXPECT_EQ(o.fir_jmeno, QStringLiteral("Jan"));
    EXPECT_EQ(o.bno_rodne_cislo, QStringLiteral("8002021115"));
    // The office of the assignment item, by its place.
    EXPECT_EQ(o.urad, QStringLiteral("Kladno"));
    // No item flag: the sex code alone, no working time, no income, no start date.
    EXPECT_EQ(o.mal_pohlavi_kod, QStringLiteral("M"));
    EXPECT_EQ(o.tim_uvaztyd_hod, 0);
    EXPECT_EQ(o.ear_prijem, 0);
    EXPECT_EQ(o.fro_praczac.GetStatus(), COleDateTime::null);
    EXPECT_EQ(o.fro_platiod.GetStatus(), COleDateTime::null);
    // Without "Počet dětí" the count is not given (100), which the form and the file leave out.
    EXPECT_EQ(o.chl_vychov_deti, 100);
    // Another relation's record is emptied before it is read.
    EXPECT_FALSE(CDBSestavyRegistrCSSZ(m_sestavy).LoadRegistrCSSZ(novy, 2, o));
    EXPECT_TRUE(o.sur_prijmeni.isEmpty());
}

TEST_F(CBoZdrojRegistrCSSZTest, TheClerksOptionsChooseTheRelationsAndTheItems)
{
    const qint32 stary = pojistenec({"Starý", "6001011234", InitDatum(2005, 1, 1), "Ing.", 823});
    const qint32 novy = pojistenec({"Nový", "8002021115", InitDatum(2008, 6, 16)});
    RegistrVolby volby;
    CAoVolbyRegistrCSSZ v;
    v.filtr = true;
    v.polozky.fill(true);
    {
        SCOPED_TRACE("a collection: relations begun before the month of the run");
        v.akce = 4;
        volby.m_volby = v;
        spustitRegistr(&volby);
        ASSERT_EQ(klice(), (std::vector<std::pair<qint32, quint16>>{{stary, 1}}));
        // Two employees: the dialog lists nobody's relations.
        EXPECT_EQ(volby.m_pracovnik, 0);
        CAoRegistrCSSZ o;
        ASSERT_TRUE(CDBSestavyRegistrCSSZ(m_sestavy).LoadRegistrCSSZ(stary, 1, o));
        EXPECT_EQ(o.act_akce_kod, 4);
        // "Pohlaví" ticked: the code twice, each with a line feed.
        EXPECT_EQ(o.mal_pohlavi_kod, QStringLiteral("M\nM\n"));
        // 480 minutes a day x 5 = 2 400 a week = 40 h, in hundredths 4 000; five days.
        EXPECT_EQ(o.tim_uvaztyd_hod, 4000);
        EXPECT_EQ(o.day_uvaztyd_dny, 5);
        EXPECT_EQ(o.ear_prijem, 400);
        // A pension kind above 822 is "none", 818; a title before the name keeps its blank.
        EXPECT_EQ(o.typ_duchod_kod, 818);
        EXPECT_EQ(o.tit_titul, QStringLiteral("Ing. "));
        EXPECT_EQ(o.fro_praczac, InitDatum(2005, 1, 1));
        EXPECT_EQ(o.per_stat_kod, QStringLiteral("CZ"));
    }
    {
        SCOPED_TRACE("a registration: the relation whose insurance begins in the month");
        v.akce = 1;
        volby.m_volby = v;
        spustitRegistr(&volby);
        ASSERT_EQ(klice(), (std::vector<std::pair<qint32, quint16>>{{novy, 1}}));
        CAoRegistrCSSZ o;
        ASSERT_TRUE(CDBSestavyRegistrCSSZ(m_sestavy).LoadRegistrCSSZ(novy, 1, o));
        EXPECT_EQ(o.fro_praczac, InitDatum(2008, 6, 16));
    }
    {
        SCOPED_TRACE("on or after an action date only");
        v.datum = InitDatum(2008, 6, 17);
        volby.m_volby = v;
        spustitRegistr(&volby);
        EXPECT_TRUE(klice().empty());
    }
    {
        SCOPED_TRACE("a change from a date: every relation, with the date");
        v.akce = 3;
        volby.m_volby = v;
        spustitRegistr(&volby);
        EXPECT_EQ(klice().size(), 2u);
        CAoRegistrCSSZ o;
        ASSERT_TRUE(CDBSestavyRegistrCSSZ(m_sestavy).LoadRegistrCSSZ(stary, 1, o));
        EXPECT_EQ(o.fro_platiod, InitDatum(2008, 6, 17));
    }
    {
        SCOPED_TRACE("only the ticked relations");
        v.pomery = {2};
        volby.m_volby = v;
        spustitRegistr(&volby);
        EXPECT_TRUE(klice().empty());
    }
}

// A relation entered in June 2008 to start on Saturday 5 July 2008 without a start of sickness
// insurance: the registration takes the day the relation counts from in July, Monday 7 July
// (an employment begun after 2007 counts from its first Monday to Friday). Due for an action
// date up to 7 July, not from 8 July; by the start of work alone it would be due for neither.
// The registration carries that day as its start of insurance.
TEST_F(CBoZdrojRegistrCSSZTest, AStartAfterTheMonthTakesTheSicknessInsuranceOfItsMonth)
{
    RegistrPojistenec z{"Budoucí", "8002021115", InitDatum(2008, 7, 5)};
    z.nemocZadana = false;
    const qint32 id = pojistenec(z);
    // The month's computation enters the start of insurance; a relation stored without it.
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(id), 0);
    stroj.m_pomery.front().SetNemPojZac(InitDatumNull());
    ASSERT_TRUE(stroj.SavePracovnik());
    stroj.ClosePracovnik();
    RegistrVolby volby;
    CAoVolbyRegistrCSSZ v;
    v.filtr = true;
    v.budouci = true;
    v.polozky.fill(true);
    const struct
    {
        int den;
        bool registrace;
    } pripady[] = {{6, true}, {7, true}, {8, false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.den);
        v.datum = InitDatum(2008, 7, p.den);
        volby.m_volby = v;
        spustitRegistr(&volby);
        EXPECT_EQ(klice().size(), p.registrace ? 1u : 0u);
        if (p.registrace) {
            CAoRegistrCSSZ o;
            ASSERT_TRUE(CDBSestavyRegistrCSSZ(m_sestavy).LoadRegistrCSSZ(id, 1, o));
            EXPECT_EQ(o.fro_praczac, InitDatum(2008, 7, 7));
        }
    }
}

TEST_F(CBoZdrojRegistrCSSZTest, ACancelledOrUnknownChoiceRegistersNobody)
{
    pojistenec({"Nový", "8002021115", InitDatum(2008, 6, 16)});
    spustitRegistr(nullptr);
    ASSERT_EQ(klice().size(), 1u);
    RegistrVolby volby;
    spustitRegistr(&volby); // cancelled: the previous run's registrations are gone too
    EXPECT_TRUE(klice().empty());
    CAoVolbyRegistrCSSZ v;
    for (const quint8 akce : {quint8(0), quint8(6), quint8(11), quint8(13)}) {
        SCOPED_TRACE(akce);
        spustitRegistr(nullptr);
        ASSERT_EQ(klice().size(), 1u);
        v.akce = akce;
        volby.m_volby = v;
        spustitRegistr(&volby);
        EXPECT_TRUE(klice().empty());
    }
}

TEST_F(CBoZdrojRegistrCSSZTest, ARefusedRowIsShownAndTheOtherRegistrationsAreWritten)
{
    const qint32 stary = pojistenec({"Starý", "6001011234", InitDatum(2005, 1, 1)});
    const qint32 novy = pojistenec({"Nový", "8002021115", InitDatum(2008, 6, 16)});
    // The database refuses the second registration: the refusal is shown, the run goes on and
    // the first employee's registration is written.
    odmitatRadky("ZSEST_REGISTRCSSZ", novy);
    EXPECT_NO_THROW(spustitRegistr(nullptr));
    EXPECT_FALSE(m_handler.errors.empty());
    EXPECT_EQ(klice(), (std::vector<std::pair<qint32, quint16>>{{stary, 1}}));
    m_handler.errors.clear();
}

// A foreign insurer entered as an organisation with its seat in Slovakia, the registration
// itself naming no country: the register gives the insurer's country from the seat, "SK", and
// the seat's address.
TEST_F(CBoZdrojRegistrCSSZTest, TheForeignInsurersCountryIsTheOneOfItsSeat)
{
    RegistrPojistenec z{"Cizí", "8002021115", InitDatum(2008, 6, 16)};
    z.ciziPojistitel = pojistovnaSeSidlemNaSlovensku();
    const qint32 id = pojistenec(z);
    const CAoRegistrCSSZ o = registraceSeVsemiPolozkami(id);
    EXPECT_EQ(o.cnt_cizpoj_stat_kod, QStringLiteral("SK"));
    EXPECT_EQ(o.cit_cizpoj_obec, QStringLiteral("Bratislava"));
    EXPECT_EQ(o.id_cizpoj, QStringLiteral("SK-77"));
}

// A firm whose own record names Slovakia, its seat's address naming no country: the country
// that issued the employer's number is the organisation's, "SK", while the employer's address
// gives the seat's, "CZ" (512, not entered, stands for the Czech Republic).
TEST_F(CBoZdrojRegistrCSSZTest, TheCountryThatIssuedTheEmployersNumberIsTheOrganisations)
{
    firmaSeSidlem({}, statSlovensko());
    const qint32 id = pojistenec({"Nový", "8002021115", InitDatum(2008, 6, 16)});
    const CAoRegistrCSSZ o = registraceSeVsemiPolozkami(id);
    EXPECT_EQ(o.id_zamestnavatele, QStringLiteral("123456"));
    EXPECT_EQ(o.cni_stat_id_kod, QStringLiteral("SK"));
    EXPECT_EQ(o.cnt_firma_stat_kod, QStringLiteral("CZ"));
    EXPECT_EQ(o.cit_firma_obec, QStringLiteral("Brno"));
}

// The register was replaced by the notices in 2009: a run over March 2010 leaves the table
// empty, even without the filter by action.
TEST_F(CBoZdrojRegistrCSSZTest, AMonthFrom2009OnRegistersNobody)
{
    pojistenec({"Nový", "8002021115", InitDatum(2008, 6, 16)});
    spustitRegistr(nullptr);
    ASSERT_EQ(klice().size(), 1u);
    m_ids.clear();
    pojistenec({"Pozdní", "9002021118", InitDatum(2010, 3, 1)}, CAoObdobi(3, 2010));
    definice(kLstRegistr, CBoZdrojRegistrCSSZ::kKodData);
    spustitRegistr(nullptr, CAoObdobi(3, 2010));
    EXPECT_TRUE(klice().empty());
    // The clerk is asked as in any month; what he chooses registers nobody all the same.
    RegistrVolby volby;
    CAoVolbyRegistrCSSZ v;
    v.akce = 3;
    volby.m_volby = v;
    spustitRegistr(&volby, CAoObdobi(3, 2010));
    EXPECT_NE(volby.m_pracovnik, -1);
    EXPECT_TRUE(klice().empty());
}

TEST(CBoZdrojRegistrCSSZAdresa, TheStreetFallsBackToTheMunicipality)
{
    CAoAdresa a;
    a.obec = QStringLiteral("Lhota");
    a.cast_obce = QStringLiteral("Dolní");
    const CBoZdrojRegistrCSSZ::Adresa r =
        CBoZdrojRegistrCSSZ::PripravitAdresu(&a, QStringLiteral("CZ"));
    EXPECT_EQ(r.ulice, QStringLiteral("Lhota"));
    EXPECT_EQ(r.obec, QStringLiteral("Lhota Dolní"));
    EXPECT_EQ(r.stat, QStringLiteral("CZ"));
    EXPECT_TRUE(CBoZdrojRegistrCSSZ::PripravitAdresu(nullptr, QString()).ulice.isEmpty());
}

} // namespace
