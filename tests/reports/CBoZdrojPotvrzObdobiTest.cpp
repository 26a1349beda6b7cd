// Which relations a certificate over a period covers and which months of the employee the run
// then reads, for an employee whose relations the engine saved and opened again.

#include "PotvrzeniFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CBoZdrojPotvrz313.h"

#include <gtest/gtest.h>

namespace {

class CBoZdrojPotvrzObdobiTest : public PotvrzeniFixture
{
protected:
    // An employee whose relations 1, 2, ... began in 2005 and end on the given days (a null
    // date for none), saved and left open in the engine.
    qint32 otevrit(const std::vector<COleDateTime>& konce)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Svoboda");
        s.m_pracovnik.jmeno = QStringLiteral("Karel");
        s.m_pomery.clear();
        quint16 cislo = 1;
        for (const COleDateTime& konec : konce) {
            CAoPracPomerS p(cislo++);
            p.praczac = InitDatum(2005, 1, 1);
            p.prackon = konec;
            s.m_pomery.push_back(p);
        }
        s.CreatePomerMesice(s.m_mesic);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        EXPECT_EQ(s.OpenPracovnik(id), 0);
        return id;
    }

    struct Vysledek
    {
        CAoObdobi od;
        CAoObdobi po;
        std::vector<quint16> pomery;
        std::vector<CAoObdobi> konce; // each covered relation's last month
    };

    // The source over the chosen months in the mode, begun for the open employee.
    Vysledek zacit(const CAoObdobi& od, const CAoObdobi& po, bool ukoncene)
    {
        VolbyZapListTest volby;
        volby.m_volby = CAoVolbyZapList{od, po, ukoncene, {}};
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        param.kod_data = CBoZdrojPotvrz313::kKodData;
        param.obdobi_od = CAoObdobi(3, 2010);
        param.obdobi_do = CAoObdobi(3, 2010);
        CBoZdrojPotvrz313 zdroj(&m_sestavy, param, {}, &volby);
        zdroj.Init(nullptr);
        zdroj.BeginPracovnik(0);
        Vysledek v{zdroj.GetObdobiOd(), zdroj.GetObdobiDo(), {}, {}};
        for (const CAoPotvrzHlav& h : zdroj.GetHlavy()) {
            v.pomery.push_back(h.pomer_id);
            v.konce.push_back(zdroj.GetKonecObdobiPomeru(h.pomer_id));
        }
        return v;
    }
};

} // namespace

TEST_F(CBoZdrojPotvrzObdobiTest, AnEndedRelationIsCoveredOverItsLastThirteenMonths)
{
    // The firm's data and processing begin in January 2008.
    struct Pripad
    {
        const char* nazev;
        std::vector<COleDateTime> konce;
        CAoObdobi od, po;
        bool ukoncene;
        CAoObdobi behOd, behDo;
        std::vector<quint16> pomery;
    };
    const COleDateTime bez = InitDatumNull();
    const Pripad pripady[] = {
        // Ended 15 June 2009, chosen 01-12/2009: June 2008 to June 2009.
        {"ended in the window",
         {InitDatum(2009, 6, 15)},
         {1, 2009},
         {12, 2009},
         true,
         {6, 2008},
         {6, 2009},
         {1}},
        // Chosen to March 2009: the window ends before June, the relation is not covered and
        // the chosen months stay the run's.
        {"ended after the window",
         {InitDatum(2009, 6, 15)},
         {1, 2009},
         {3, 2009},
         true,
         {1, 2009},
         {3, 2009},
         {}},
        // Two relations ending in March and September 2009: the union of 03/2008-03/2009 and
        // 09/2008-09/2009, both heads in relation order.
        {"two ended relations",
         {InitDatum(2009, 3, 31), InitDatum(2009, 9, 30)},
         {1, 2009},
         {12, 2009},
         true,
         {3, 2008},
         {9, 2009},
         {1, 2}},
        {"a relation without an end",
         {bez},
         {1, 2009},
         {12, 2009},
         true,
         {1, 2009},
         {12, 2009},
         {}},
        // Chosen January 2009: the window reaches back to January 2008; the relation period
        // starts no earlier than the processing (January 2008, not 01/2007).
        {"chosen to in January",
         {InitDatum(2008, 1, 31)},
         {1, 2009},
         {1, 2009},
         true,
         {1, 2008},
         {1, 2008},
         {1}},
        // Every relation over the chosen months, whatever its dates.
        {"every relation",
         {bez, InitDatum(2009, 6, 15)},
         {2, 2009},
         {4, 2009},
         false,
         {2, 2009},
         {4, 2009},
         {1, 2}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        otevrit(p.konce);
        const Vysledek v = zacit(p.od, p.po, p.ukoncene);
        EXPECT_EQ(v.od, p.behOd);
        EXPECT_EQ(v.po, p.behDo);
        EXPECT_EQ(v.pomery, p.pomery);
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ClosePracovnik();
    }
}

TEST_F(CBoZdrojPotvrzObdobiTest, EachRelationKeepsTheLastMonthOfItsOwnPeriod)
{
    // Ended in March and September 2009: the labour office's earnings of each come from the
    // month of its own end, not from the later one of the two.
    otevrit({InitDatum(2009, 3, 31), InitDatum(2009, 9, 30)});
    const Vysledek v = zacit({1, 2009}, {12, 2009}, true);
    EXPECT_EQ(v.konce, (std::vector<CAoObdobi>{CAoObdobi(3, 2009), CAoObdobi(9, 2009)}));
}

TEST_F(CBoZdrojPotvrzObdobiTest, TheStartOfProcessingCutsTheRelationPeriod)
{
    // Processing from January 2009: 06/2008 becomes 01/2009.
    m_stav->SetKonfigObdobi(1, 2008, 1, 2009, 3, 2010, 0, 0, 0, 0, 0, 0);
    otevrit({InitDatum(2009, 6, 15)});
    const Vysledek v = zacit({1, 2009}, {12, 2009}, true);
    EXPECT_EQ(v.od, CAoObdobi(1, 2009));
    EXPECT_EQ(v.po, CAoObdobi(6, 2009));
}
