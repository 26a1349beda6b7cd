// The average earnings change controller on an employee saved through the payroll engine and
// opened again: the average the engine computes from the stored quarter, an average entered
// over it and read back from the data set, the return to the computed one and its question,
// a new decisive period, and the exchange record 58 written to a file and imported with its
// log.

#include "forms/CBoKPrumvydWiz.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPomerMesS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoImportLog.h"
#include "forms/IKontrolaPristup.h"
#include "forms/ImportZaznamu.h"
#include "forms/StavVydelku.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/KontextTestu.h"
#include "support/TempFolder.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

class CBoKPrumvydWizTest : public CelyMesicFixture
{
protected:
    // January 2009 of relation 1 with the month rows of the last quarter of 2008 and the
    // average the engine computes from them: 30 000 + 30 000 + 36 000 Kč over 168 + 160 + 176
    // hours, 21 + 20 + 22 days worked.
    CBoMzdyStroj& leden2009()
    {
        CBoMzdyStroj& s = spocitej(1, 2009, {Pomer{}});
        ctvrtleti(s);
        s.GetPracMes()->FindPomer(1)->FillMzdaPlat(nullptr, CAoObdobi(1, 2009), CAoObdobi(), false,
                                                   0, 1, false, false);
        return s;
    }

    static void ctvrtleti(CBoMzdyStroj& s)
    {
        const struct
        {
            quint8 mesic;
            qint32 vydelek;
            qint16 minut;
            quint8 dny;
        } radky[] = {{10, 30000, 10080, 21}, {11, 30000, 9600, 20}, {12, 36000, 10560, 22}};
        CAoPracPomerS& pomer = s.m_pomery.front();
        for (const auto& r : radky) {
            CAoPomerMesS radek;
            radek.mesic = MakeObdobiKod(r.mesic, 2008);
            radek.prum_vydelek = r.vydelek;
            radek.prum_rozhodhod = r.minut;
            radek.prum_uvazekhod = r.minut;
            radek.prum_rozhoddny = r.dny;
            radek.prum_odpracdny = r.dny;
            pomer.mesRadky[radek.mesic] = radek;
        }
    }

    static CBoMzdaS* prumer(CBoMzdyStroj& s) { return s.GetPracMes()->FindPomer(1)->GetMzdaPlat(); }

    // Saves the employee and opens it again.
    static void znovu(CBoMzdyStroj& s)
    {
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        // The quarter's rows as the stored month rows of 2008.
        ctvrtleti(s);
    }

    static void nacti(CBoKPrumvydWiz& wiz, CBoMzdyStroj& s)
    {
        wiz.Init(&s, s.FindPomer(1), nullptr);
    }
};

} // namespace

// 96 000 Kč over 504 hours (30 240 minutes) is 190.476 Kč an hour, 190.48 in hundredths; the
// quarter 1.10. to 31.12.2008 with its 63 days worked.
TEST_F(CBoKPrumvydWizTest, TheComputedAverageOfTheQuarterIsShown)
{
    CBoMzdyStroj& s = leden2009();
    CBoKPrumvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s);
    ASSERT_NE(wiz.m_pPrumer, nullptr);
    EXPECT_EQ(wiz.GetStav(wiz.m_pPrumer), 1);
    EXPECT_DOUBLE_EQ(wiz.m_vypocteny, 190.48);
    EXPECT_EQ(wiz.m_textPrumeru, QStringLiteral("Vypočtený pro toto období (190,48)"));
    EXPECT_EQ(wiz.m_zadany, -1.0);
    EXPECT_EQ(wiz.m_zadan, 0);
    EXPECT_DOUBLE_EQ(wiz.m_zaklad, 96000.0);
    EXPECT_EQ(wiz.m_casMinut, 30240);
    EXPECT_EQ(wiz.m_odpracDny, 63);
    EXPECT_EQ(wiz.m_delkaKod, 0);
    EXPECT_EQ(wiz.m_novaMetoda, 1);
    EXPECT_TRUE(IsDatumEqual(wiz.m_obdobiOd, InitDatum(2008, 10, 1)));
    EXPECT_TRUE(IsDatumEqual(wiz.m_obdobiDo, InitDatum(2008, 12, 31)));
    // Nothing typed and nothing asked: confirming changes nothing.
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(prumer(s)->hodnota, 19048);
    EXPECT_EQ(prumer(s)->informace & 0x0004, 0);
}

// 150.25 Kč an hour entered over the computed average is stored as 15025 hundredths, fixed in
// this month, and comes back from the data set beside the computed 190.48; returning to the
// computed average needs no question in the month it was entered, and the month's average is
// then the quarter's 190.48 again.
TEST_F(CBoKPrumvydWizTest, AnEnteredAverageIsStoredReadBackAndReturnedToTheComputedOne)
{
    CBoMzdyStroj& s = leden2009();
    {
        CBoKPrumvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        nacti(wiz, s);
        wiz.m_zadany = 150.25;
        ASSERT_EQ(wiz.Validate(1), 0);
        ASSERT_EQ(wiz.Save(1), 0);
    }
    EXPECT_EQ(prumer(s)->hodnota, 15025);
    EXPECT_EQ(prumer(s)->informace & 0x0014, 0x0014);
    znovu(s);

    CBoKPrumvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s);
    ASSERT_NE(wiz.m_pPrumer, nullptr);
    EXPECT_EQ(wiz.m_pPrumer->informace & 0x0016, 0x0016);
    EXPECT_DOUBLE_EQ(wiz.m_zadany, 150.25);
    EXPECT_DOUBLE_EQ(wiz.m_vypocteny, 190.48);
    EXPECT_EQ(wiz.m_textPrumeru, QStringLiteral("Zadaný"));
    EXPECT_EQ(wiz.m_zadanTentoMesic, 1);

    wiz.m_zpetVypocteny = 1;
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const CBoMzdaS* p = prumer(s);
    EXPECT_TRUE(!p || (p->informace & 0x0004) == 0);
    qint32 vPouziti = 0;
    s.GetPracMes()->FindPomer(1)->FindMzdaPlat(true, &vPouziti, CAoObdobi(1, 2009), true);
    EXPECT_EQ(vPouziti, 19048);
}

// An average entered in an earlier month (0x0004 without 0x0010) can only be corrected: the
// return to the computed one asks 10096 and, answered No, stays asked; answered Yes it is done.
TEST_F(CBoKPrumvydWizTest, ReturningAnAverageEnteredEarlierAsksFirst)
{
    CBoMzdyStroj& s = leden2009();
    CBoMzdaS* p = prumer(s);
    p->hodnota = 17000;
    p->informace = quint16((p->informace | 0x0004) & ~0x0010);
    CBoKPrumvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s);
    EXPECT_EQ(wiz.m_zadanTentoMesic, 0);
    EXPECT_DOUBLE_EQ(wiz.m_zadany, 170.0);
    wiz.m_zpetVypocteny = 1;
    EXPECT_EQ(wiz.Validate(1), CBoKPrumvydWiz::kOtazkaZrusitMinuly);
    EXPECT_EQ(wiz.Validate(1), CBoKPrumvydWiz::kOtazkaZrusitMinuly);
    EXPECT_EQ(prumer(s)->hodnota, 17000);
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(prumer(s)->hodnota, 19048);
}

// 0 typed is an entered average of 0 hundredths; an average cleared again (-1) with no
// request changes nothing.
TEST_F(CBoKPrumvydWizTest, ZeroIsAnAverageAndAClearedOneIsNothing)
{
    CBoMzdyStroj& s = leden2009();
    CBoKPrumvydWiz prazdny(nullptr, 0, ParamKontextu(*m_stav));
    nacti(prazdny, s);
    prazdny.m_zadany = -1.0;
    ASSERT_EQ(prazdny.Save(1), 0);
    EXPECT_EQ(prumer(s)->hodnota, 19048);
    EXPECT_EQ(prumer(s)->informace & 0x0004, 0);

    CBoKPrumvydWiz nula(nullptr, 0, ParamKontextu(*m_stav));
    nacti(nula, s);
    nula.m_zadany = 0.0;
    ASSERT_EQ(nula.Save(1), 0);
    EXPECT_EQ(prumer(s)->hodnota, 0);
    EXPECT_EQ(prumer(s)->informace & 0x0004, 0x0004);
}

// A relation that is no longer the employee's: checking and saving refuse with 15490 and the
// month keeps its average.
TEST_F(CBoKPrumvydWizTest, ARelationThatIsGoneIsRefused)
{
    CBoMzdyStroj& s = leden2009();
    CBoKPrumvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.Init(&s, s.m_pomery.end(), nullptr);
    EXPECT_EQ(wiz.m_textPrumeru, QStringLiteral("Neexistuje"));
    wiz.m_zadany = 100.0;
    EXPECT_EQ(wiz.Validate(1), 15490);
    EXPECT_EQ(wiz.Save(1), 15490);
    EXPECT_EQ(prumer(s)->hodnota, 19048);
}

// A new decisive period of three months confirmed over an entered average: the entered value
// goes and the period is marked for the computation (length 3 with the months marker in
// `cislo_zdroj`, 3 + 65 536), which computes the same quarter again: 190.48.
TEST_F(CBoKPrumvydWizTest, AConfirmedNewPeriodIsCarriedOutOverAnEnteredAverage)
{
    CBoMzdyStroj& s = leden2009();
    s.SetPrumerPomeru(s.FindPomer(1), 15025, nullptr);
    CBoKPrumvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s);
    ASSERT_NE(wiz.m_pPrumer, nullptr);
    ASSERT_EQ(wiz.m_pPrumer->informace & 0x0006, 0x0006);
    wiz.m_noveObdobi = 1;
    wiz.m_noveObdobiKod = 3;
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const CBoMzdaS* p = prumer(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->informace & 0x0004, 0);
    EXPECT_EQ(p->informace & 0x0140, 0x0140);
    EXPECT_EQ(p->cislo_zdroj & 0xFFFF00FFu, 3u + 65536u);
    EXPECT_EQ(p->hodnota, 19048);
}

// The display state by the computed (C) and probable (P) flags of the item and the form's
// entered flag (E).
TEST(StavVydelkuTest, StateByTheFlagsAndTheEnteredFlag)
{
    CBoMzdaS p;
    EXPECT_EQ(GetStavVydelku(nullptr, false), 0);
    EXPECT_EQ(GetStavVydelku(nullptr, true), 5);
    const struct
    {
        quint16 informace;
        bool zadan;
        int stav;
    } pripady[] = {
        {0x0002, false, 1}, {0x000A, false, 2}, {0x000A, true, 3},  {0x0002, true, 4},
        {0x0000, true, 5},  {0x0008, true, 0},  {0x0000, false, 0}, {0x0008, false, 0},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.informace);
        p.informace = c.informace;
        EXPECT_EQ(GetStavVydelku(&p, c.zadan), c.stav);
    }
}

namespace {

// Exchange records written to a file, one a line with fields separated by ";", and read back.
std::vector<CAoVeta> prumvydZapisACti(const TempFolder& slozka, const QStringList& radky)
{
    const QString cesta = slozka.filePath(QStringLiteral("prumery.txt"));
    {
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
        for (const QString& radek : radky)
            soubor.write((radek + u"\r\n").toUtf8());
    }
    QFile soubor(cesta);
    EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
    std::vector<CAoVeta> vety;
    while (!soubor.atEnd()) {
        const QString radek = QString::fromUtf8(soubor.readLine()).trimmed();
        if (!radek.isEmpty())
            vety.push_back(radek.split(u';'));
    }
    return vety;
}

// The log's lines written to a file and read back.
QStringList prumvydLog(const TempFolder& slozka, const std::function<void(CAoImportLog&)>& zapis)
{
    const QString cesta = slozka.filePath(QStringLiteral("prumery.log"));
    {
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
        CAoImportLog log(&soubor);
        zapis(log);
    }
    QFile soubor(cesta);
    EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
    QStringList radky;
    while (!soubor.atEnd())
        radky.append(QString::fromUtf8(soubor.readLine()).trimmed());
    return radky;
}

} // namespace

// Every record is checked first: an average that is not a whole number of 0 or more, or a
// relation the employee does not have, is refused with its line and leaves the stored average
// as it was; the good record stores 160.00 Kč an hour (16000 hundredths) as an entered one.
TEST_F(CBoKPrumvydWizTest, TheImportChecksEveryRecordAndStoresTheGoodOne)
{
    CBoMzdyStroj& s = leden2009();
    TempFolder slozka;
    ASSERT_TRUE(slozka.isValid());
    const std::vector<CAoVeta> vety = prumvydZapisACti(
        slozka, {QStringLiteral("@58;;;:1;-5;"), QStringLiteral("@58;;;:9;12000;"),
                 QStringLiteral("@58;;;:1;12x;"), QStringLiteral("@58;;;:1;16000;")});
    ASSERT_EQ(vety.size(), 4u);
    int odmitnute = -1;
    const QStringList log = prumvydLog(slozka, [&](CAoImportLog& l) {
        odmitnute = ImportovatZaznamy<CBoKPrumvydWiz>(vety, l, CBoFormKontext(*m_stav));
    });
    EXPECT_EQ(odmitnute, 3);
    const QString chyba = QString::fromUtf16(CAoImportLog::kChyba);
    EXPECT_EQ(log, (QStringList{
                       chyba + u"Průměrný výdělek musí být celé číslo od 0 do 2147483647 (haléře "
                               u"za hodinu)!",
                       chyba + u"řádek 1",
                       chyba + u"Nejednoznačné označení pracovního poměru nebo poměr nenalezen!",
                       chyba + u"řádek 2",
                       chyba + u"Průměrný výdělek musí být celé číslo od 0 do 2147483647 (haléře "
                               u"za hodinu)!",
                       chyba + u"řádek 3",
                   }));
    EXPECT_EQ(prumer(s)->hodnota, 16000);
    EXPECT_EQ(prumer(s)->informace & 0x0014, 0x0014);
}

// A record with empty fields 4 and 5 only binds the controller again; "250" in field 5 sets
// the assessable earnings of 250 Kč a day, 250 x 10 000 ten-thousandths.
TEST_F(CBoKPrumvydWizTest, ARecordCarriesTheAssessableEarningsInWholeCrowns)
{
    // October 2008: the engine keeps assessable earnings only for months before 2009.
    CBoMzdyStroj& s = spocitej(10, 2008, {Pomer{}});
    CBoKPrumvydWiz prazdna(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_EQ(prazdna.ImportVeta({"@58", "", "", ":1", "", ""}), 0);
    EXPECT_TRUE(prazdna.IsPomerVazan());
    EXPECT_EQ(prazdna.m_textPrumeru, QStringLiteral("Neexistuje"));
    EXPECT_EQ(s.GetPracMes()->FindPomer(1)->GetMzdaSazba(), nullptr);

    CBoKPrumvydWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_EQ(wiz.ImportVeta({"@58", "", "", ":1", "", "250"}), 0);
    const CBoMzdaS* zapvyd = s.GetPracMes()->FindPomer(1)->GetMzdaSazba();
    ASSERT_NE(zapvyd, nullptr);
    EXPECT_EQ(zapvyd->GetHodnota4(), 2500000);
    EXPECT_EQ(zapvyd->informace & 0x0004, 0x0004);
    EXPECT_EQ(s.GetPracMes()->FindPomer(1)->GetMzdaPlat(), nullptr);

    // A negative value is refused and stores nothing.
    CBoKPrumvydWiz zaporna(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_EQ(zaporna.ImportVeta({"@58", "", "", ":1", "", "-1"}),
              CBoKPrumvydWiz::kChybaImportZapvyd);
    EXPECT_EQ(s.GetPracMes()->FindPomer(1)->GetMzdaSazba()->GetHodnota4(), 2500000);
}

namespace {

// The view manager in a guided step sequence with the given step code.
class PrumvydKrok : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return 0; }
    bool IsGuidedStep() const override { return krok != 0; }
    char GetGuidedStepCode() const override { return krok; }
    char krok = 0;
};

} // namespace

// Cancelling the average step: of a new relation ('<') removes the relation bound; of a new
// employee (';') keeps the employee and closes it.
TEST_F(CBoKPrumvydWizTest, CancellingTheGuidedStep)
{
    Pomer druhy;
    druhy.cislo = 2;
    CBoMzdyStroj& s = spocitej(1, 2009, {Pomer{}, druhy});
    PrumvydKrok krok;
    SetKontrolaPristup(&krok);
    krok.krok = '<';
    CBoKPrumvydWiz pomer(nullptr, 0, ParamKontextu(*m_stav));
    pomer.Init(&s, s.FindPomer(2), nullptr);
    EXPECT_EQ(pomer.ClearResults(), 0);
    EXPECT_FALSE(s.IsPomerPos(s.FindPomer(2)));
    EXPECT_TRUE(s.IsPomerPos(s.FindPomer(1)));

    krok.krok = ';';
    CBoKPrumvydWiz pracovnik(nullptr, 0, ParamKontextu(*m_stav));
    pracovnik.Init(&s, s.FindPomer(1), nullptr);
    EXPECT_EQ(pracovnik.ClearResults(), 0);
    SetKontrolaPristup(nullptr);
    EXPECT_FALSE(s.IsOtevren());
}
