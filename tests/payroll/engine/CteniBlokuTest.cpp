// A report run reads its employees a block at a time and, as it only reads them, leaves out
// the tables the block holds no rows of for an employee. The engine's employee and months must
// come out the same as from the plain open: the employee, his relations, the current month,
// the earlier months the engine reads with it, and the months of a selected past period.
//
// The firm's months November 2009 - January 2010 are computed and stored by the pay run; the
// current month is February 2010 (December and November of the year before in the window):
//   Dvořák has two relations (20 000 full time, 10 000 half time) and a deduction in November;
//   Malá's relation begins on 1 January 2010, so her November and December have no relation.

#include "CelyMesicFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoSrazkaS.h"
#include "common/DatumInline.h"
#include "db/CDaoBlokPracovniku.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/MesicPracovnikaBezRadku.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/core/CBoCasovyStav.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

class CteniBlokuTest : public CelyMesicFixture
{
protected:
    static QString cteniPolozka(const CBoMzdaS& m)
    {
        return QStringLiteral("%1/%2/%3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13")
            .arg(m.odkud)
            .arg(m.kod)
            .arg(m.cislo)
            .arg(m.hodnota)
            .arg(m.sazba)
            .arg(m.pocjed)
            .arg(m.pocdal)
            .arg(m.sazba_ext)
            .arg(m.sazba_hod)
            .arg(m.sazba_mes)
            .arg(m.cislo_obj)
            .arg(m.informace)
            .arg(m.relace_info);
    }

    template <class Seznam>
    static void cteniSeznam(QStringList& popis, const char* nazev, const Seznam& seznam)
    {
        popis << QStringLiteral("%1 %2").arg(QString::fromLatin1(nazev)).arg(seznam.size());
        for (const CBoMzdaS& m : seznam)
            popis << cteniPolozka(m);
    }

    // Everything of a month the engine read from the stored rows.
    static void cteniMesic(QStringList& popis, const char* nazev, const CBoPracMes& mesic)
    {
        popis << QStringLiteral("%1 %2/%3 relations %4")
                     .arg(QString::fromLatin1(nazev))
                     .arg(mesic.GetObdobi().mesic)
                     .arg(mesic.GetObdobi().rok)
                     .arg(mesic.m_pomery.size());
        for (const CBoPomerMes& pomer : mesic.m_pomery) {
            popis << QStringLiteral("relation %1 calendars %2")
                         .arg(pomer.GetPomer() ? pomer.GetPomer()->cislo_pp : 0)
                         .arg(pomer.m_kalendare.size());
            cteniSeznam(popis, "wages", pomer.m_mzdy);
            cteniSeznam(popis, "absences", pomer.m_neprit);
            cteniSeznam(popis, "results", pomer.m_vysledky);
            cteniSeznam(popis, "items", pomer.m_polozky);
        }
        cteniSeznam(popis, "taxes", mesic.m_dane);
        cteniSeznam(popis, "advances", mesic.m_zalohy);
        cteniSeznam(popis, "deductions", mesic.m_srazky);
        cteniSeznam(popis, "assignments", mesic.m_zarazeni);
        qint64 hruba = 0;
        qint64 cista = 0;
        const qint64 vysledek = mesic.GetMesicSoucty(
            CBoCasovyStav::ProgramovyStav()->GetSlozkyStav(), 0, &hruba, &cista, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, false);
        popis << QStringLiteral("result %1 gross %2 net %3").arg(vysledek).arg(hruba).arg(cista);
    }

    static QStringList cteniStav(CBoMzdyStroj& s, bool minule)
    {
        QStringList popis;
        popis << s.m_pracovnik.prijmeni
              << QStringLiteral("relations %1, insurers %2, family %3, years %4, incomes %5")
                     .arg(s.m_pomery.size())
                     .arg(s.m_pojistitele.size())
                     .arg(s.m_rodina.size())
                     .arg(s.m_danRoky.size())
                     .arg(s.m_prijmyMes.size());
        for (const CAoPrijmySSPS& prijem : s.m_prijmySSP)
            popis << QStringLiteral("ssp %1 %2 %3")
                         .arg(prijem.mesic)
                         .arg(prijem.vzspoj)
                         .arg(prijem.prijem);
        cteniMesic(popis, "current", s.m_mesic);
        for (const auto& [kod, mesic] : s.m_cache)
            cteniMesic(popis, "kept", mesic);
        if (minule) {
            cteniMesic(popis, "history", s.m_historie1);
            cteniMesic(popis, "shown", s.m_minulyMesic);
        }
        return popis;
    }

    // Each employee opened as a report run opens him, in the current month and then with the
    // past months selected; with the block the opens run in its transaction, as the run's do.
    std::vector<QStringList> cteniOtevrit(bool blokem)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.ResetPracovnik();
        std::optional<CDaoTransScopeGuard> transakce;
        std::unique_ptr<CDaoBlokPracovniku> blok;
        if (blokem) {
            transakce.emplace(m_data.GetTransScope());
            blok = std::make_unique<CDaoBlokPracovniku>(m_data.GetDatabase(), 1,
                                                        QList<qint32>{m_dvorak, m_mala});
            blok->SetPocitatRadky(true);
        }
        std::vector<QStringList> stavy;
        for (const qint32 id : {m_dvorak, m_mala, m_dvorak}) {
            m_stav->ResetObdobi();
            EXPECT_EQ(s.OpenPracovnik(id, true), 0);
            stavy.push_back(cteniStav(s, false));
            for (const CAoObdobi& minule : {CAoObdobi(12, 2009), CAoObdobi(11, 2009)}) {
                m_stav->SelectMinuleObdobi(minule);
                stavy.push_back(cteniStav(s, true));
            }
            m_stav->ResetObdobi();
            s.ClosePracovnik();
        }
        if (blok) {
            // The block answers what it knows: Dvořák has no family rows, Malá no wage rows in
            // November; Dvořák's December wage rows went to his first open (his second open
            // read them from the database), and a table the block did not read is not known.
            EXPECT_EQ(blok->PocetRadkuPracovnika("RODINA", "pracovnik_id", 1, m_dvorak, -1), 0);
            EXPECT_EQ(blok->PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, m_mala,
                                                 GetObdobiKod(CAoObdobi(11, 2009))),
                      0);
            EXPECT_EQ(blok->PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, m_dvorak,
                                                 GetObdobiKod(CAoObdobi(12, 2009))),
                      -1);
            EXPECT_EQ(
                blok->PocetRadkuPracovnika("ZSEST_VYPL_LISTKY", "pracovnik_id", 1, m_dvorak, -1),
                -1);
            blok.reset();
            transakce->Commit();
        }
        return stavy;
    }

    // The month of the employee entered (each relation's monthly wage as the clerk enters it
    // every month), computed and closed by the pay run.
    void cteniMesicVyuctovat(qint32 id, const CAoObdobi& mesic)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        for (CBoPomerMes& pomer : s.m_mesic.m_pomery) {
            const quint16 cislo = pomer.GetPomer() ? pomer.GetPomer()->cislo_pp : 0;
            const bool zadana = std::any_of(pomer.m_mzdy.begin(), pomer.m_mzdy.end(),
                                            [](const CBoMzdaS& m) { return m.kod == kPlat; });
            if (!zadana && pomer.GetPomer()->GetStavObdobi(mesic) != -2) {
                pomer.AddPolozka(celyPolozka(kPlat, 0, cislo == 2 ? 1000000 : 2000000));
                pomer.AddPolozka(celyPolozka(6000, 480, cislo == 2 ? 240 : 480, 0x0200));
            }
            // Two days of holiday in December, at the relation's fixed average of 120 Kč.
            if (id == m_dvorak && cislo == 1 && mesic == CAoObdobi(12, 2009)) {
                pomer.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
                pomer.AddNeprit(
                    nepritomnost(kDovolena, 1, InitDatum(2009, 12, 21), InitDatum(2009, 12, 22)));
            }
        }
        UlozitOtevritSpocitat(s);
        CBoVyuctovaniPracovnika vystup;
        QString chyba;
        ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
        s.ClosePracovnik();
    }

    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        Pomer hlavni;
        Pomer polovicni;
        polovicni.cislo = 2;
        polovicni.mzda = 10000;
        polovicni.sjednany = 240;
        CBoMzdyStroj& s = zalozit(11, 2009, {hlavni, polovicni}, [](CBoMzdyStroj& stroj) {
            stroj.m_pracovnik.prijmeni = QStringLiteral("Dvořák");
            stroj.m_mesic.InsertPolozka(celyPolozka(kSrazka, 0, 100000));
        });
        m_dvorak = UlozitOtevritSpocitat(s);
        s.ClosePracovnik();
        CBoMzdyStroj& m = zalozit(11, 2009, {hlavni}, [](CBoMzdyStroj& stroj) {
            stroj.m_pracovnik.prijmeni = QStringLiteral("Malá");
            stroj.m_pomery.front().praczac = InitDatum(2010, 1, 1);
        });
        m.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(m.SavePracovnik());
        m_mala = m.GetPracovnikId();
        m.ClosePracovnik();
        for (const CAoObdobi& mesic :
             {CAoObdobi(11, 2009), CAoObdobi(12, 2009), CAoObdobi(1, 2010)}) {
            m_stav->SetKonfigObdobi(1, 2008, 1, 2008, mesic.mesic, mesic.rok, 0, 0, 0, 0, 0, 0);
            ASSERT_NO_FATAL_FAILURE(cteniMesicVyuctovat(m_dvorak, mesic));
            ASSERT_NO_FATAL_FAILURE(cteniMesicVyuctovat(m_mala, mesic));
        }
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 2, 2010, 0, 0, 0, 0, 0, 0);
    }

    qint32 m_dvorak = 0;
    qint32 m_mala = 0;
};

TEST_F(CteniBlokuTest, TheRunsReadOfABlockGivesTheEngineWhatThePlainOpenGives)
{
    const std::vector<QStringList> primo = cteniOtevrit(false);
    const std::vector<QStringList> blokem = cteniOtevrit(true);
    ASSERT_EQ(primo.size(), 9u);
    ASSERT_EQ(blokem.size(), primo.size());
    for (std::size_t i = 0; i < primo.size(); ++i)
        EXPECT_EQ(blokem[i].join(u'\n').toStdString(), primo[i].join(u'\n').toStdString()) << i;
    // The months hold what the pay run stored. Dvořák's December 2009 (23 days of fund, two of
    // them holiday at 2 x 8 h x 120 = 1 920): 20 000 x 21 / 23 = 18 261 + 1 920 = 20 181 and
    // 10 000, gross 30 181; social 6.5 % 1 312 + 650, health 4.5 % 909 + 450; tax 15 % of
    // 40 500 (30 181 x 1.34 rounded up to hundreds) = 6 075 - 2 070 = 4 005;
    // net 30 181 - 1 962 - 1 359 - 4 005 = 22 855.
    const QString prosinec = primo[1].join(u'\n');
    EXPECT_TRUE(prosinec.contains(QStringLiteral("shown 12/2009 relations 2")));
    EXPECT_TRUE(prosinec.contains(QStringLiteral("/2100/1 1920 ")));
    EXPECT_TRUE(prosinec.contains(QStringLiteral("result 22855 gross 30181 net 22855")));
    // Malá's relation begins in January: her November has no item, her January
    // 20 000 - 1 300 - 900 - (4 020 - 2 070) = 15 850.
    const QString mala = primo[5].join(u'\n');
    EXPECT_TRUE(mala.startsWith(QStringLiteral("Malá")));
    EXPECT_TRUE(mala.contains(QStringLiteral("kept 1/2010 relations 1")));
    EXPECT_TRUE(mala.contains(QStringLiteral("result 15850 gross 20000 net 15850")));
    EXPECT_TRUE(mala.contains(QStringLiteral("shown 11/2009 relations 1")));
    EXPECT_FALSE(
        mala.section(QStringLiteral("shown 11/2009"), 1).contains(QStringLiteral("/1000/")));
}

// A write open (the pay run's, the clerk's) asks first whether past months its relations keep
// no month record of hold any row at all, and reads only such months by their loads: its
// employee, current month and kept months must come out as a read-only open reads them.
// Dvořák's January and December hold rows of every kind and month records (read at once); Malá
// has a month record of January alone, and a tax item in December (asked month by month); Nový,
// taken on in February, has no stored month before it (both asked at once and not read), and
// Nová, taken on in February too, only a tax item written into her December (asked at once,
// both then read).
TEST_F(CteniBlokuTest, AWriteOpenKeepsThePastMonthsAReadOnlyOpenReads)
{
    const auto prijmout = [this](const QString& prijmeni) {
        Pomer hlavni;
        CBoMzdyStroj& n = zalozit(2, 2010, {hlavni}, [&prijmeni](CBoMzdyStroj& stroj) {
            stroj.m_pracovnik.prijmeni = prijmeni;
        });
        n.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(n.SavePracovnik());
        const qint32 id = n.GetPracovnikId();
        n.ClosePracovnik();
        return id;
    };
    const qint32 novy = prijmout(QStringLiteral("Nový"));
    const qint32 nova = prijmout(QStringLiteral("Nová"));
    const quint16 leden = GetObdobiKod(CAoObdobi(1, 2010));
    const quint16 prosinec = GetObdobiKod(CAoObdobi(12, 2009));
    {
        CDaoTransScopeGuard zapis(m_data.GetTransScope());
        CBoMzdaS dan;
        dan.kod = 3060;
        dan.cislo = 1;
        dan.hodnota = 2070;
        m_data.InsertDan(1, nova, prosinec, dan);
        zapis.Commit();
    }
    ASSERT_FALSE(MesicePracovnikaBezRadku(m_data, 1, m_dvorak, leden, leden));
    ASSERT_FALSE(MesicePracovnikaBezRadku(m_data, 1, m_mala, prosinec, prosinec));
    ASSERT_TRUE(MesicePracovnikaBezRadku(m_data, 1, novy, prosinec, leden));
    ASSERT_FALSE(MesicePracovnikaBezRadku(m_data, 1, nova, prosinec, leden));
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    for (const qint32 id : {m_dvorak, m_mala, novy, nova}) {
        s.ResetPracovnik();
        ASSERT_EQ(s.OpenPracovnik(id, true), 0);
        const QStringList cteni = cteniStav(s, false);
        s.ResetPracovnik();
        ASSERT_EQ(s.OpenPracovnik(id, false), 0);
        const QStringList zapis = cteniStav(s, false);
        // Dropped unsaved: the stored months stay as they were.
        s.ResetPracovnik();
        EXPECT_EQ(zapis.join(u'\n').toStdString(), cteni.join(u'\n').toStdString());
        EXPECT_EQ(zapis.filter(QStringLiteral("kept ")).size(), 2);
    }
    // Nová's December holds her tax item as it was written.
    s.ResetPracovnik();
    ASSERT_EQ(s.OpenPracovnik(nova, false), 0);
    EXPECT_TRUE(
        cteniStav(s, false).join(u'\n').contains(QStringLiteral("kept 12/2009 relations 1")));
    EXPECT_TRUE(cteniStav(s, false)
                    .join(u'\n')
                    .section(QStringLiteral("kept 12/2009"), 1)
                    .section(QStringLiteral("kept 1/2010"), 0, 0)
                    .contains(QStringLiteral("/3060/1 2070 ")));
    s.ResetPracovnik();
}

} // namespace
