// The notice of start of employment of an employee whose master record and permanent address
// the clerk entered in the employee form, whose office the organisation form entered, and
// whose country the clerk added to the firm's country list; the program computed and stored
// March 2010 and the notice's run read back from its work table.

#include "../reports/OznamyCSSZFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/DatumInline.h"
#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKUzivcisWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/CBoZdrojOznamSocp.h"
#include "reports/stores/CDBSestavyOznamSocp.h"
#include "support/KontextTestu.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstOznameni = 44;

class OznamSocpZFormularuTest : public OznamyCSSZFixture
{
protected:
    void SetUp() override
    {
        OznamyCSSZFixture::SetUp();
        // The firm's built-in code lists, as the new-firm set-up writes them.
        m_data.LoadUzivCiselniky(1);
        m_stav->AddTransRef();
        m_data.InitUzivCiselniky();
        m_stav->CommitTrans();
        datumyVyplat();
        definice(kLstOznameni, CBoZdrojOznamSocp::kKodData);
    }

    CAoParamKontextDDX param() { return ParamKontextu(*CBoCasovyStav::ProgramovyStav()); }

    // A social security office of Kladno entered in the organisation form, its district chosen
    // (`okres`, 4608 the form's "not entered"). Its id.
    qint32 urad(quint16 okres)
    {
        CBoKOrgdataWiz w(nullptr, 0, param());
        w.InitNew(CBoKOrgdataWiz::kDruhSocialniSprava);
        w.GetOrganizace().nazev = QStringLiteral("OSSZ Kladno");
        w.GetOrganizace().misto = QStringLiteral("Kladno");
        w.GetOrganizace().okres_kod = okres;
        w.GetAdresa().obec = QStringLiteral("Kladno");
        w.GetAdresa().cisdom_hod = 1;
        w.GetAdresa().ucet = QStringLiteral("19-2000145399");
        w.GetAdresa().ustav = QStringLiteral("0800");
        EXPECT_EQ(w.Validate(0), 0);
        EXPECT_EQ(w.Save(0), 0);
        EXPECT_NE(w.GetOrganizace().org_id, 0);
        return w.GetOrganizace().org_id;
    }

    // Jana Nováková entered in the employee form with her permanent address (`adresa` fills
    // it), working from 16 March 2010, assigned to the office `ossz` (0 none); her id.
    qint32 zamestnanec(qint32 ossz, const std::function<void(CAoKSrazkaAData&)>& adresa)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, param());
        w.ClearForNew();
        // 855512/000n: 855512000 = 11 x 77773818 + 2, so 85551200n takes the check digit
        // 2 + 2n (n below 4).
        const int n = m_zadano++;
        w.m_rodneCislo = QStringLiteral("85551200%1%2").arg(n).arg(2 + 2 * n);
        w.m_datumNarozeni = COleDateTime(1985, 5, 12, 0, 0, 0);
        w.m_pohlavi = 2;
        w.m_osobniCislo = QString::number(101 + n);
        w.m_rodnePrijmeni = w.m_prijmeni = QStringLiteral("Nováková");
        w.m_jmeno = QStringLiteral("Jana");
        w.m_utvar = kUtvar;
        adresa(w.GetAdresa());
        EXPECT_EQ(w.Validate(0), 0);
        EXPECT_EQ(w.Save(0), 0);
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2010, 3, 16);
        pomer.SetNemPojZac(pomer.praczac);
        pomer.SetZdrPojZac(pomer.praczac);
        return ulozitPojistence(pomer, ossz, 2010);
    }

    static void vBrne(CAoKSrazkaAData& a)
    {
        a.obec = QStringLiteral("Brno");
        a.ulice = QStringLiteral("Lesní");
        a.cisdom_hod = 7;
        a.psc = QStringLiteral("60300");
    }

    // The start notice of the run over March 2010 without a dialog.
    CAoOznamSocp oznameni(qint32 pracovnik)
    {
        spustitOznamy(&RegisterZdrojOznamSocp, nullptr, kLstOznameni, CAoObdobi(3, 2010));
        CAoOznamSocp o;
        EXPECT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(pracovnik, 1, o));
        return o;
    }

    int m_zadano = 0;
};

// The office and its district on the notice. An office without the district entered, and an
// employee without any office (none in the assignment, none in the firm's configuration), are
// named by the district item "not entered" (4608): its short text "0" as the office and its
// number 0. An office of Kladno's district (item 28, 4608 + 28 = 4636, code "222") keeps its
// place and gives the number 222.
TEST_F(OznamSocpZFormularuTest, TheOfficeOfNoDistrictIsNamedByTheDistrictNotEntered)
{
    struct Pripad
    {
        const char* nazev;
        qint32 ossz;
        const char* ossznazev;
        qint16 okres;
    };
    const Pripad pripady[] = {
        {"no office", 0, "0", 0},
        {"an office of no district", urad(4608), "0", 0},
        {"an office of Kladno's district", urad(4608 + 28), "Kladno", 222},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const CAoOznamSocp o = oznameni(zamestnanec(p.ossz, vBrne));
        EXPECT_EQ(o.ossznazev, QString::fromLatin1(p.ossznazev));
        EXPECT_EQ(o.dep_okres_kod, p.okres);
        m_ids.clear();
    }
}

// Germany added to the country list with the statistical code the clerk typed, "DEU": the
// permanent address abroad keeps the country's first two characters, "DE", and, without a
// postal code, the postal code "999 99".
TEST_F(OznamSocpZFormularuTest, AForeignCountryIsStoredInTwoCharacters)
{
    CBoKUzivcisWiz staty(nullptr, 0, param());
    staty.SetDruh(2);
    const quint16 nemecko =
        staty.AddPolozka(QStringLiteral("Německo"), QStringLiteral("DEU"), QString(), 0);
    ASSERT_NE(nemecko, 0);
    ASSERT_EQ(staty.Save(0), 0);
    const qint32 id = zamestnanec(0, [nemecko](CAoKSrazkaAData& a) {
        a.stat_kod = nemecko;
        a.obec = QStringLiteral("Dresden");
        a.ulice = QStringLiteral("Prager Straße");
        a.cisdom_hod = 12;
    });
    const CAoOznamSocp o = oznameni(id);
    EXPECT_EQ(o.tp.stat, QStringLiteral("DE"));
    EXPECT_EQ(o.tp.obec, QStringLiteral("Dresden"));
    EXPECT_EQ(o.tp.psc, QStringLiteral("999 99"));
}

} // namespace
