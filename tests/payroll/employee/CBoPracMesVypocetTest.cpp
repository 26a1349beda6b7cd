// The employee month's computation where the engine's whole months do not show it on their own
// (the full order of the steps, the pass's own removal of contribution items, the pass of the
// years before 2009, the splitting of a growing absence list), checked against a record of the
// steps; and the net-to-gross search over trials given by hand-made rules of net
// against gross. What a computed month shows of the order, and the search on a real month, are
// in tests/payroll/engine/PoradiVypoctuTest.cpp.

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoPracMesKroky.h"
#include "payroll/employee/HledaniHrube.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace {

CBoMzdaS vypocetPolozka(quint8 odkud, quint16 kod, qint32 hodnota = 0, qint32 sazba = 0,
                        qint32 pocjed = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, odkud, kod, 0);
}

// Records every step with its arguments, in order. A relation month is named by its
// relation number ("P1"). Each relation's target and net are set per test.
class ZaznamKroku : public CBoPracMesKroky
{
public:
    QStringList log;
    qint32 stavStroje = 100;
    CAoObdobi aktualni{1, 2009};
    bool jenProCteni = false;
    qint8 stavPomeru = 0;
    qint32 statniZaklad = 0;
    qint64 sumy300x = 0;
    qint64 dorovnani = 0;
    // Relation number -> the target amount it requests and the kind of its target item.
    std::map<quint16, std::pair<qint32, quint8>> cile;
    // Relation number -> the value its health-base steps give (A, B).
    std::map<quint16, std::pair<qint64, qint64>> zdrZaklady;
    bool ucastSoc = true;
    bool ucastZdr = true;
    bool minZP = false;
    // Totals of kind 0 without and with carried-over items.
    CBoMesicSoucty vlastni;
    CBoMesicSoucty vsechny;
    qint64 vysledekMesice = 0;

    static QString jmeno(const CBoPomerMes& pomer)
    {
        return QStringLiteral("P%1").arg(pomer.GetCisloPomeru());
    }
    void zapis(const QString& text) { log << text; }

    qint32 GetStavStroje() override
    {
        zapis(QStringLiteral("GetStavStroje"));
        return stavStroje;
    }
    CAoObdobi GetAktualniObdobi() override { return aktualni; }
    bool IsJenProCteni() override
    {
        zapis(QStringLiteral("IsJenProCteni"));
        return jenProCteni;
    }
    void PrepareUcastPomeru(CBoPracMes&) override { zapis(QStringLiteral("PrepareUcastPomeru")); }
    void PrepareDnyPomeru(CBoPracMes&, bool minuly) override
    {
        zapis(QStringLiteral("PrepareDnyPomeru %1").arg(minuly));
    }
    qint8 GetStavPomeruObdobi(const CBoPracMes&) override { return stavPomeru; }
    void DropPrazdnyRokMinuly() override { zapis(QStringLiteral("DropPrazdnyRokMinuly")); }
    void BeginHlaseniZP(CBoPracMes&) override { zapis(QStringLiteral("BeginHlaseniZP")); }
    void EndHlaseniZP(CBoPracMes&, qint32) override { zapis(QStringLiteral("EndHlaseniZP")); }
    void StoreMesic(CBoPracMes&, qint32 tichy) override
    {
        zapis(QStringLiteral("StoreMesic %1").arg(tichy));
    }
    void PrepareNepritomnosti(CBoPracMes&, bool minuly) override
    {
        zapis(QStringLiteral("PrepareNepritomnosti %1").arg(minuly));
    }
    void PrepareMesic(CBoPracMes&, qint32 tichy) override
    {
        zapis(QStringLiteral("PrepareMesic %1").arg(tichy));
    }
    void CreateMesic(CBoPracMes&, qint32) override { zapis(QStringLiteral("CreateMesic")); }
    void CompleteMesic(CBoPracMes&, qint32) override { zapis(QStringLiteral("CompleteMesic")); }
    void DropSocPolozky(CBoPracMes&, qint32) override { zapis(QStringLiteral("DropSocPolozky")); }
    void DropZdrPolozky(CBoPracMes&, qint32) override { zapis(QStringLiteral("DropZdrPolozky")); }
    void PrepareDanPolozky(CBoPracMes&, bool) override
    {
        zapis(QStringLiteral("PrepareDanPolozky"));
    }
    qint32 GetZdrStatZaklad(CBoPracMes&) override { return statniZaklad; }
    qint64 GetZbyvaMinZaklad(CBoPracMes&, qint64 zaklad) override
    {
        zapis(QStringLiteral("GetZbyvaMinZaklad %1").arg(zaklad));
        return dorovnani;
    }
    void ComputePolozka3002(CBoPracMes&) override { zapis(QStringLiteral("ComputePolozka3002")); }
    void ComputePolozka3001(CBoPracMes&) override { zapis(QStringLiteral("ComputePolozka3001")); }
    void ComputePolozka3000(CBoPracMes&) override { zapis(QStringLiteral("ComputePolozka3000")); }
    qint64 SumaPolozky3002(const CBoPracMes&) override { return sumy300x + 2; }
    qint64 SumaPolozky3000(const CBoPracMes&) override { return sumy300x; }
    qint64 SumaPolozky3001(const CBoPracMes&) override { return sumy300x + 1; }
    void ComputePojisteniPomeru(CBoPracMes&) override
    {
        zapis(QStringLiteral("ComputePojisteniPomeru"));
    }
    void PrepareZarazeniZiv(CBoPracMes&) override { zapis(QStringLiteral("PrepareZarazeniZiv")); }
    void PrepareZarazeniPenz(CBoPracMes&) override { zapis(QStringLiteral("PrepareZarazeniPenz")); }
    void ComputeDan(CBoPracMes&, qint64 d) override
    {
        zapis(QStringLiteral("ComputeDan %1").arg(d));
    }
    void CompletePomery(CBoPracMes&, bool) override { zapis(QStringLiteral("CompletePomery")); }
    void ComputeZalohy(CBoPracMes&) override { zapis(QStringLiteral("ComputeZalohy")); }
    qint64 ComputeSrazkyOsr(CBoPracMes&, qint64 kDispozici, qint64 zaklad) override
    {
        zapis(QStringLiteral("ComputeSrazkyOsr %1 %2").arg(kDispozici).arg(zaklad));
        return kDispozici - 7;
    }
    qint64 ComputeSrazky(CBoPracMes&, qint64 kDispozici, qint64 zakladPrijmu, qint64 vysledek,
                         qint64 hruba, qint64 cista, qint64 davky, qint64 nahrady) override
    {
        zapis(QStringLiteral("ComputeSrazky %1 %2 %3 %4 %5 %6 %7")
                  .arg(kDispozici)
                  .arg(zakladPrijmu)
                  .arg(vysledek)
                  .arg(hruba)
                  .arg(cista)
                  .arg(davky)
                  .arg(nahrady));
        return 0;
    }
    qint64 GetMesicSoucty(const CBoPracMes&, bool vse, CBoMesicSoucty& soucty) override
    {
        soucty = vse ? vsechny : vlastni;
        return vysledekMesice;
    }
    qint32 ComputePomer(CBoPomerMes& pomer, CBoPracMes&, qint32 hruba, quint8& druh,
                        qint32& statniPojistenec, qint32) override
    {
        zapis(QStringLiteral("Compute %1 %2 %3").arg(jmeno(pomer)).arg(hruba).arg(druh));
        statniPojistenec += 1;
        const auto cil = cile.find(pomer.GetCisloPomeru());
        if (cil == cile.end())
            return 0;
        if (druh == 0)
            druh = cil->second.second;
        return cil->second.first;
    }
    void PrepareKrok(CBoPomerMes& p, const CAoObdobi&, bool, CBoPracMes&) override
    {
        zapis(QStringLiteral("PrepareKrok ") + jmeno(p));
    }
    void CompleteKrok1(CBoPomerMes& p, const CAoObdobi&, bool, CBoPracMes&) override
    {
        zapis(QStringLiteral("CompleteKrok1 ") + jmeno(p));
    }
    void CompleteKrok2(CBoPomerMes& p, const CAoObdobi&, bool, CBoPracMes&) override
    {
        zapis(QStringLiteral("CompleteKrok2 ") + jmeno(p));
    }
    void CompleteKrok3(CBoPomerMes& p, const CAoObdobi&, bool, CBoPracMes&) override
    {
        zapis(QStringLiteral("CompleteKrok3 ") + jmeno(p));
    }
    void ComputeHlaseniZP(CBoPomerMes& p, const CAoObdobi&, bool, CBoPracMes&) override
    {
        zapis(QStringLiteral("ComputeHlaseniZP ") + jmeno(p));
    }
    bool IsUcastSoc(const CBoPomerMes&, const CAoObdobi&) override { return ucastSoc; }
    bool IsUcastZdr(const CBoPomerMes&) override { return ucastZdr; }
    bool IsMinZP(const CBoPomerMes&, bool) override { return minZP; }
    void SetPodilSoc2008(CBoPomerMes& p, const CAoObdobi&, qint64 a, qint64 b, qint64 c) override
    {
        zapis(QStringLiteral("SetPodilSoc2008 %1 %2 %3 %4").arg(jmeno(p)).arg(a).arg(b).arg(c));
    }
    void SetPodilZdr2008(CBoPomerMes& p, const CAoObdobi&, qint64 a, qint64 b, qint64 c) override
    {
        zapis(QStringLiteral("SetPodilZdr2008 %1 %2 %3 %4").arg(jmeno(p)).arg(a).arg(b).arg(c));
    }
    void Krok2008(CBoPomerMes& p, CBoPracMes&) override
    {
        zapis(QStringLiteral("Krok2008 ") + jmeno(p));
    }
    void KrokStary(CBoPomerMes& p, CBoPracMes&) override
    {
        zapis(QStringLiteral("KrokStary ") + jmeno(p));
    }
    qint64 GetZdrZaklad2008A(CBoPomerMes& p, CBoPracMes&) override
    {
        return zdrZaklady[p.GetCisloPomeru()].first;
    }
    qint64 GetZdrZaklad2008B(CBoPomerMes& p, CBoPracMes&) override
    {
        return zdrZaklady[p.GetCisloPomeru()].second;
    }
    qint64 GetZdrZakladA(CBoPomerMes& p, CBoPracMes&, qint32& statni, qint64 d) override
    {
        zapis(QStringLiteral("GetZdrZakladA %1 %2 %3").arg(jmeno(p)).arg(statni).arg(d));
        return zdrZaklady[p.GetCisloPomeru()].first;
    }
    qint64 GetZdrZakladB(CBoPomerMes& p, CBoPracMes&, qint32& hodnota, qint64) override
    {
        zapis(QStringLiteral("GetZdrZakladB %1 %2").arg(jmeno(p)).arg(hodnota));
        return zdrZaklady[p.GetCisloPomeru()].second;
    }
    std::function<void(CBoPomerMes&, CBoNeprS&)> rozdel;
    void RozdelNepritomnost(CBoPomerMes& p, CBoNeprS& n, bool pravidla09, CBoPracMes&) override
    {
        zapis(QStringLiteral("Rozdel %1 %2 %3").arg(jmeno(p)).arg(n.kod).arg(pravidla09));
        if (rozdel)
            rozdel(p, n);
    }
    // The relations' insurance steps are overridden above as one step of the month.
    void SetPodilSoc(CBoPomerMes&, quint16, qint32) override {}
    void SetPodilDuch(CBoPomerMes&, quint16, qint32) override {}
    void SetPodilZdr(CBoPomerMes&, quint16, qint32) override {}
    void ComputeKrokPojisteni(CBoPomerMes&, KrokPojisteni, const CAoObdobi&, CBoPracMes&) override
    {
    }
    qint64 SumMesRadky(const CBoPomerMes&, int, int, int, int) override { return 0; }
    bool IsUcastNavaz(const CAoPracPomerS&, const CAoObdobi&) override { return false; }
    bool IsUcastNavaz2(const CAoPracPomerS&, const CAoObdobi&) override { return false; }

    // The entries of the log that start with the text.
    QStringList s(const QString& zacatek) const
    {
        return log.filter(QRegularExpression("^" + zacatek));
    }
};

class CBoPracMesVypocetTest : public ::testing::Test
{
protected:
    CBoPracMes mesic{CAoObdobi(1, 2009)};
    CAoPracPomerS pomer1{1};
    CAoPracPomerS pomer2{2};
    ZaznamKroku kroky;

    void SetUp() override
    {
        mesic.AddPomerMes(&pomer1);
        mesic.AddPomerMes(&pomer2);
    }
    QStringList bezDotazu() const
    {
        QStringList vysledek = kroky.log;
        vysledek.removeAll(QStringLiteral("GetStavStroje"));
        vysledek.removeAll(QStringLiteral("IsJenProCteni"));
        return vysledek;
    }
};

} // namespace

TEST_F(CBoPracMesVypocetTest, CurrentMonthOf2009RunsEveryStepInItsOrder)
{
    kroky.vlastni.hruba = 30000;
    kroky.vlastni.cista = 20000;
    kroky.vlastni.davky = 11;
    kroky.vlastni.nahrady = 12;
    kroky.vsechny.proSrazky = 1000;
    kroky.vsechny.davky = 100;
    kroky.vsechny.nahrady = 10;
    kroky.vsechny.nepenezniBezX = 1;
    kroky.vsechny.bezDane = 300;
    kroky.vysledekMesice = 5000;
    kroky.dorovnani = 77;

    EXPECT_EQ(mesic.ComputeMzda(kroky, 0), 0);

    const QStringList ocekavane = {
        "PrepareUcastPomeru", "PrepareNepritomnosti 0", "PrepareDnyPomeru 0", "PrepareMesic 0",
        "DropPrazdnyRokMinuly", "PrepareDanPolozky", "PrepareKrok P1", "PrepareKrok P2",
        // the pass
        "Compute P1 0 0", "Compute P2 0 0", "ComputePolozka3002", "ComputePolozka3001",
        "ComputePolozka3000", "PrepareMesic 0", "ComputePojisteniPomeru", "PrepareZarazeniZiv",
        "PrepareZarazeniPenz", "GetZbyvaMinZaklad 0", "ComputeDan 77",
        // completion
        "CompletePomery", "CompleteMesic", "CompleteKrok2 P1", "CompleteKrok2 P2",
        "CompleteKrok1 P1", "CompleteKrok1 P2", "CompleteKrok3 P1", "CompleteKrok3 P2",
        "BeginHlaseniZP", "ComputeHlaseniZP P1", "ComputeHlaseniZP P2", "EndHlaseniZP",
        // deductions from the net wage: income base 1000 + 100 + 10 + 1 - 300
        "ComputeZalohy", "ComputeSrazkyOsr 5000 811",
        "ComputeSrazky 4993 811 5000 30000 20000 11 12", "StoreMesic 0"};
    EXPECT_EQ(bezDotazu(), ocekavane);
    EXPECT_EQ(mesic.GetHledaniHrube().stav, CBoPracMes::StavHledaniHrube::Nehledano);
}

TEST_F(CBoPracMesVypocetTest, PassRemovesOnlyTheLastOwnContributionItems)
{
    CBoPomerMes& p = mesic.m_pomery.front();
    p.AddPolozka(vypocetPolozka(0, 3000, 1));
    p.AddPolozka(vypocetPolozka(0, 3000, 2));
    p.AddPolozka(vypocetPolozka(0, 3003, 3));
    p.AddPolozka(vypocetPolozka(4, 3001, 4));
    CBoPozadavekPruchodu pozadavek;
    mesic.ComputePruchod(kroky, pozadavek);
    std::vector<qint32> zbyle;
    for (const CBoMzdaS& polozka : p.m_vysledky)
        zbyle.push_back(polozka.hodnota);
    EXPECT_EQ(zbyle, (std::vector<qint32>{1, 3, 4}));
}

TEST_F(CBoPracMesVypocetTest, YearBandsOfThePass)
{
    kroky.sumy300x = 10;
    kroky.zdrZaklady[1] = {1000, 1};
    kroky.zdrZaklady[2] = {2000, 2};
    pomer2.plzak_kod = 7; // foster parent: its second base counts in the second sum

    mesic.SetObdobi(CAoObdobi(5, 2008));
    kroky.aktualni = CAoObdobi(5, 2008);
    CBoPozadavekPruchodu pozadavek;
    mesic.ComputePruchod(kroky, pozadavek);
    EXPECT_EQ(kroky.log, (QStringList{"Compute P1 0 0",
                                      "Compute P2 0 0",
                                      "SetPodilSoc2008 P1 0 0 0",
                                      "Krok2008 P1",
                                      "SetPodilSoc2008 P2 0 0 0",
                                      "Krok2008 P2",
                                      "ComputePolozka3002",
                                      "ComputePolozka3001",
                                      "ComputePolozka3000",
                                      "CreateMesic",
                                      "SetPodilSoc2008 P1 10 11 12",
                                      "SetPodilZdr2008 P1 10 11 12",
                                      "PrepareMesic 0",
                                      "ComputePojisteniPomeru",
                                      "PrepareZarazeniZiv",
                                      "PrepareZarazeniPenz",
                                      "GetZbyvaMinZaklad 1002",
                                      "KrokStary P1",
                                      "KrokStary P2",
                                      "ComputeDan 0"}));

    // 2007: the older rules; the contribution sums count.
    kroky.log.clear();
    mesic.SetObdobi(CAoObdobi(5, 2007));
    kroky.aktualni = CAoObdobi(5, 2007);
    mesic.ComputePruchod(kroky, pozadavek);
    EXPECT_EQ(kroky.s("KrokStary").size(), 4);
    EXPECT_TRUE(kroky.s("Krok2008").isEmpty());
    EXPECT_TRUE(kroky.log.contains("SetPodilSoc2008 P1 10 11 12"));
    EXPECT_EQ(kroky.s("GetZdrZakladB").size(), 2);
    EXPECT_TRUE(kroky.log.contains("GetZbyvaMinZaklad 1002"));

    // 2006: the sums of the contribution items are 0 in the pass.
    kroky.log.clear();
    mesic.SetObdobi(CAoObdobi(5, 2006));
    kroky.aktualni = CAoObdobi(5, 2006);
    mesic.ComputePruchod(kroky, pozadavek);
    EXPECT_TRUE(kroky.log.contains("SetPodilSoc2008 P1 0 0 0"));
    EXPECT_TRUE(kroky.s("SetPodilSoc2008 P1 10").isEmpty());
    EXPECT_TRUE(kroky.log.contains("SetPodilZdr2008 P1 0 0 0"));
}

TEST_F(CBoPracMesVypocetTest, MinimumBaseRelationGetsTheTopUpWithTheValueOfItsMoment)
{
    mesic.SetObdobi(CAoObdobi(5, 2007));
    kroky.aktualni = CAoObdobi(5, 2007);
    kroky.minZP = true;
    kroky.ucastSoc = false;
    kroky.dorovnani = 500;
    // The first relation has ended before the month: not valid, so not the minimum-base one.
    pomer1.prackon = COleDateTime(2007, 2, 28, 0, 0, 0);
    CBoPozadavekPruchodu pozadavek;
    pozadavek.statniPojistenec = 40;
    mesic.ComputePruchod(kroky, pozadavek);
    // Each relation's pass raises the value by one: the second remembers 42. The older rules'
    // first value takes the running value, the second the pass's copy from its start.
    EXPECT_EQ(
        kroky.s("GetZdrZakladA"),
        (QStringList{"GetZdrZakladA P1 42 0", "GetZdrZakladA P2 42 0", "GetZdrZakladA P2 42 500"}));
    EXPECT_EQ(kroky.s("GetZdrZakladB"),
              (QStringList{"GetZdrZakladB P1 40", "GetZdrZakladB P2 40"}));
    EXPECT_TRUE(kroky.s("SetPodilSoc2008 P. [1-9]").isEmpty());
    EXPECT_TRUE(kroky.log.contains("SetPodilZdr2008 P2 0 1 2"));
}

TEST_F(CBoPracMesVypocetTest, AbsencesAreSplitOnceEachWhileTheListGrows)
{
    CBoPomerMes& p = mesic.m_pomery.front();
    p.AddNeprit(CBoNeprS(vypocetPolozka(0, 2000, 1)));
    p.AddNeprit(CBoNeprS(vypocetPolozka(0, 2030, 2)));
    p.AddNeprit(CBoNeprS(vypocetPolozka(2, 2010, 3)));
    // Each split of an original item adds a piece of another code at the end of the own
    // items, which is then handled as well.
    kroky.rozdel = [](CBoPomerMes& pomer, CBoNeprS& neprit) {
        if (neprit.hodnota < 10)
            pomer.AddNeprit(CBoNeprS(vypocetPolozka(0, 2300, neprit.hodnota + 10)));
    };
    mesic.RozdelitNepritomnosti(kroky, false);
    EXPECT_EQ(kroky.log, (QStringList{"Rozdel P1 2000 0", "Rozdel P1 2030 1", "Rozdel P1 2300 1",
                                      "Rozdel P1 2300 1"}));

    kroky.log.clear();
    mesic.RozdelitNepritomnosti(kroky, true);
    EXPECT_TRUE(kroky.log.contains("StoreMesic 0"));

    kroky.log.clear();
    CBoPracMes souhrnny(CAoObdobi(1, 2009), 1);
    souhrnny.AddPomerMes(&pomer1).AddNeprit(CBoNeprS(vypocetPolozka(0, 2000, 1)));
    souhrnny.RozdelitNepritomnosti(kroky, true);
    EXPECT_TRUE(kroky.log.isEmpty());
}

namespace {

TEST(CBoPracMesCistaMzdaTest, NetIncomeKindsAddInKindAndNonWageItems)
{
    CBoMesicSoucty soucty;
    soucty.cista = 1000;
    soucty.naturalni = 20;
    soucty.nepenezniBezX = 3;
    soucty.nepenezni = 400;
    const std::pair<quint8, qint32> pripady[] = {
        {30, 1000}, {152, 1000}, {31, 1023}, {153, 1023}, {0, 1000}};
    for (const auto& [druh, cista] : pripady)
        EXPECT_EQ(CBoPracMes::GetCistaMzdaZeSouctu(soucty, druh), cista) << int(druh);
}

// Whole units of `delitel` rounded up, for amounts not below 0.
qint64 hledaniNahoru(qint64 castka, qint64 delitel)
{
    return (castka + delitel - 1) / delitel;
}

// The employer's premiums of 2009 for a gross, in hundredths: 25 % and 9 %, each rounded up to
// whole crowns.
qint64 hledaniPojistneOrg2009(qint64 hruba)
{
    return (hledaniNahoru(hruba * 2500, 1000000) + hledaniNahoru(hruba * 900, 1000000)) * 100;
}

// The net of a gross by the rules of 2009 worked by hand, in hundredths: the employee's
// social (6.5 %) and health (4.5 %) premiums rounded up to crowns; the advance tax is 15 % of
// the super-gross (gross plus the employer's premiums) rounded up to hundreds of crowns, less
// the basic relief of 2070 crowns, not below 0.
qint64 hledaniCista2009(qint64 hruba)
{
    const qint64 soc = hledaniNahoru(hruba * 650, 1000000) * 100;
    const qint64 zdr = hledaniNahoru(hruba * 450, 1000000) * 100;
    const qint64 zaklad = hledaniNahoru(hruba + hledaniPojistneOrg2009(hruba), 10000) * 10000;
    const qint64 dan = std::max<qint64>(zaklad * 15 / 100 - 207000, 0);
    return hruba - soc - zdr - dan;
}

// Trials of a month whose net for a gross follows `pravidlo`, with the advance tax base of the
// super-gross of the gross, or a fixed base (hundredths), or none.
class HledaniPravidlo : public CBoPruchodHledani
{
public:
    std::function<qint64(qint64)> pravidlo = hledaniCista2009;
    std::optional<qint32> pevnyZaklad3008; // hundredths
    bool bez3008 = false;
    std::vector<qint32> hrube;

    qint64 Spocti(qint32 hruba) override
    {
        hrube.push_back(hruba);
        return pravidlo(hruba);
    }
    std::optional<qint64> GetZakladDane() const override
    {
        if (bez3008 || hrube.empty())
            return std::nullopt;
        const qint64 zaklad = pevnyZaklad3008 ? *pevnyZaklad3008
                                              : hrube.back() + hledaniPojistneOrg2009(hrube.back());
        return hledaniNahoru(zaklad, 100);
    }
};

class CBoPracMesHledaniHrubeTest : public ::testing::Test
{
protected:
    HledaniPravidlo hledani;

    // As the month's computation: a first pass without a trial gross, then the search when its
    // net is below the target.
    CBoPracMes::CBoHledaniHrube hledej(qint32 cil, const CAoObdobi& obdobi = CAoObdobi(1, 2009))
    {
        const qint32 cista0 = qint32(hledani.Spocti(0));
        return HledatHrubouZCiste(hledani, obdobi.GetRok(), cil, cista0);
    }
};

TEST_F(CBoPracMesHledaniHrubeTest, FirstHighBoundGuessesFromTheYearsRates)
{
    // Net 0 at gross 0, target 10000 crowns: 1000000 / (1 - 0.125 - 0.4), / 0.275, / 0.29.
    const std::pair<CAoObdobi, qint32> pripady[] = {{CAoObdobi(6, 2007), 2105263},
                                                    {CAoObdobi(6, 2008), 3636364},
                                                    {CAoObdobi(6, 2009), 3448276}};
    for (const auto& [obdobi, horni] : pripady) {
        SCOPED_TRACE(obdobi.GetRok());
        hledani.hrube.clear();
        hledej(1000000, obdobi);
        ASSERT_GE(hledani.hrube.size(), 2u);
        EXPECT_EQ(hledani.hrube[0], 0);
        EXPECT_EQ(hledani.hrube[1], horni);
    }
}

TEST_F(CBoPracMesHledaniHrubeTest, FindsTheGrossOfAReachableNet)
{
    for (const qint64 hledana : {qint64(1500000), qint64(3000000), qint64(4567800)}) {
        SCOPED_TRACE(hledana);
        const qint32 cil = qint32(hledaniCista2009(hledana));
        hledani.hrube.clear();
        const CBoPracMes::CBoHledaniHrube vysledek = hledej(cil);
        EXPECT_EQ(vysledek.stav, CBoPracMes::StavHledaniHrube::Dokonceno);
        EXPECT_EQ(vysledek.cil, cil);
        EXPECT_EQ(vysledek.cista, cil);
        // The month stays computed by the last pass, whose gross gives the target.
        EXPECT_EQ(hledani.hrube.back(), vysledek.hruba);
        EXPECT_EQ(hledaniCista2009(vysledek.hruba), cil);
        EXPECT_EQ(vysledek.pocetPruchodu + 1, qint64(hledani.hrube.size()));
        EXPECT_LT(vysledek.pocetPruchodu, CBoPracMes::kMaxPruchoduHledani);
    }
}

TEST_F(CBoPracMesHledaniHrubeTest, NoCorrectionForATaxBaseOnWholeHundredsOrUpToHundred)
{
    const qint32 cil = qint32(hledaniCista2009(3000000));
    hledani.bez3008 = true;
    hledej(cil);
    const std::vector<qint32> bezPolozky = hledani.hrube;
    hledani.bez3008 = false;
    for (const qint32 zaklad : {10000, 500000, 9000}) {
        SCOPED_TRACE(zaklad);
        hledani.hrube.clear();
        hledani.pevnyZaklad3008 = zaklad;
        hledej(cil);
        EXPECT_EQ(hledani.hrube, bezPolozky);
    }
    // 5050 crowns: the correction steps the gross.
    hledani.hrube.clear();
    hledani.pevnyZaklad3008 = 505000;
    hledej(cil);
    EXPECT_NE(hledani.hrube, bezPolozky);
}

TEST_F(CBoPracMesHledaniHrubeTest, StopsAfterItsBoundWhenTheNetCannotBeReached)
{
    struct Pripad
    {
        const char* nazev;
        std::function<qint64(qint64)> pravidlo;
        qint32 cil;
        int pruchodu;
    };
    const Pripad pripady[] = {
        {"net capped below the target",
         [](qint64 g) { return std::min<qint64>(hledaniCista2009(g), 1500000); }, 2000000,
         CBoPracMes::kMaxPruchoduHledani},
        {"net that does not grow", [](qint64) { return qint64(0); }, 2000000,
         CBoPracMes::kMaxPruchoduHledani},
        // The first high bound already lies beyond an amount's range.
        {"gross beyond 32 bits", [](qint64 g) { return g / 1000; }, 2000000000, 0},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        hledani.pravidlo = pripad.pravidlo;
        hledani.hrube.clear();
        const CBoPracMes::CBoHledaniHrube vysledek = hledej(pripad.cil);
        EXPECT_EQ(vysledek.stav, CBoPracMes::StavHledaniHrube::Nekonverguje);
        EXPECT_EQ(vysledek.pocetPruchodu, pripad.pruchodu);
        EXPECT_EQ(vysledek.hruba, hledani.hrube.back());
        EXPECT_EQ(vysledek.cista, pripad.pravidlo(hledani.hrube.back()));
    }
}

TEST_F(CBoPracMesHledaniHrubeTest, BisectionEndsOneUnitApartAndTheFinalStepStillRuns)
{
    // Net 2 x gross never reaches an odd target: the bounds close in to 500 and 501.
    hledani.pravidlo = [](qint64 g) { return 2 * g; };
    hledani.bez3008 = true;
    const CBoPracMes::CBoHledaniHrube vysledek = hledej(1001);
    EXPECT_EQ(vysledek.stav, CBoPracMes::StavHledaniHrube::Dokonceno);
    ASSERT_GE(hledani.hrube.size(), 3u);
    EXPECT_EQ(std::vector<qint32>(hledani.hrube.end() - 3, hledani.hrube.end()),
              (std::vector<qint32>{500, 499, 501}));
    EXPECT_EQ(vysledek.cista, 1002);
}

TEST_F(CBoPracMesHledaniHrubeTest, FinalStepStaysTwoUnitsLowerWhenThatGivesTheSameNet)
{
    // Net in whole crowns: a gross one or two hundredths lower gives the same net, so the
    // month stays computed with the second of the two lower trials, without a further pass.
    hledani.pravidlo = [](qint64 g) { return g / 100 * 100; };
    hledani.bez3008 = true;
    const CBoPracMes::CBoHledaniHrube vysledek = hledej(1000000);
    EXPECT_EQ(vysledek.stav, CBoPracMes::StavHledaniHrube::Dokonceno);
    EXPECT_EQ(vysledek.cista, 1000000);
    ASSERT_GE(hledani.hrube.size(), 3u);
    const qint32 horni = hledani.hrube[hledani.hrube.size() - 3];
    EXPECT_EQ(std::vector<qint32>(hledani.hrube.end() - 2, hledani.hrube.end()),
              (std::vector<qint32>{horni - 1, horni - 2}));
    EXPECT_EQ(vysledek.hruba, horni - 2);
}

} // namespace
