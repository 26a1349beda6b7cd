#include "forms/CBoKontrolaMapa.h"

#include "common/CAoParamDDX.h"
#include "common/Money.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaKody.h"
#include "platform/COleDateTime.h"
#include "platform/COleDateTimeInline.h"
#include "platform/StringTable.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// A child block of a form, as an address block is: it warns about a missing postal code.
class CBoKMapaTestAdresaWiz : public CAoKontrolaData
{
public:
    CBoKMapaTestAdresaWiz(CAoKontrolaData* vlastnik, const CAoParamDDX& param)
        : CAoKontrolaData(vlastnik, 0, param)
    {
        CBoKMapaTestAdresaWiz::SetDefaults();
    }

    int Validate(int) override
    {
        if (m_psc.isEmpty())
            AddResult(10094);
        return 0;
    }
    void SetDefaults() override { m_psc.clear(); }
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    QString m_psc;
};

// A small form controller: a name, a count, a rate, a date, a kind from a combo and a choice
// from a radio group, with an address block as its child.
class CBoKMapaTestWiz : public CAoKontrolaData
{
public:
    CBoKMapaTestWiz(void*, qint32 id, const CAoParamDDX& param)
        : CAoKontrolaData(nullptr, id, param), m_adresa(this, param)
    {
        AddChild(&m_adresa);
        CBoKMapaTestWiz::SetDefaults();
    }

    int Validate(int) override
    {
        if (m_jmeno.trimmed().isEmpty())
            return 15003;
        if (m_sazba < 0)
            return 1;
        if (m_pocet > 9999)
            AddResult(10109);
        return 0;
    }
    int Save(int) override
    {
        ++m_ulozeno;
        return SaveChildren(1);
    }
    void SetDefaults() override
    {
        m_jmeno.clear();
        m_pocet = 0;
        m_sazba = 0;
        m_druh = 0;
        m_volba = 0;
    }
    void AfterLoad() override { ++m_nacteno; }
    int SetupControl(IKontrolaOkno* okno, int controlId, int) override
    {
        if (!IsWindowValid(okno))
            return 0;
        m_pripraveno.append(controlId);
        return 1;
    }

    // The count's callback: after a change the rate follows it, rounded to hundredths as
    // the payroll's amounts are (which a count too large for them cannot be).
    int OnPocet(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
    {
        if (ExchangeValue(smer, hodnota, typ, pole) && smer != kSmerLoad)
            m_sazba = RoundToInt(m_pocet * 250.0) / 100.0;
        return 0;
    }

    QString m_jmeno;
    qint32 m_pocet = 0;
    double m_sazba = 0;
    COleDateTime m_datum;
    qint32 m_druh = 0;
    qint32 m_volba = 0;
    int m_ulozeno = 0;
    int m_nacteno = 0;
    QList<int> m_pripraveno;
    CBoKMapaTestAdresaWiz m_adresa;
};

using CBoKMapaTestMapa = CBoKontrolaMapa<CBoKMapaTestWiz>;

class CBoKMapaTestPristup : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return m_pristup; }
    int m_pristup = 0;
};

class CBoKMapaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        okno.SetKontext(&kontext);
        okno.AddPrvek(-1).m_text = u"Jméno:"_qs;
        okno.AddPrvek(1001);
        okno.AddPrvek(1002);
        okno.AddPrvek(1003);
        okno.AddPrvek(1004);
        okno.AddSeznam(1005, {u"hlavní"_qs, u"vedlejší"_qs}, {1, 7});
        okno.AddPrvek(1006);
        okno.AddPrvek(1007);
        okno.AddPrvek(1008);
        okno.AddPrvek(1);
        mapa = BuildMapa();
    }
    void TearDown() override { SetKontrolaPristup(nullptr); }

    std::unique_ptr<CBoKMapaTestMapa> BuildMapa()
    {
        auto nova = std::make_unique<CBoKMapaTestMapa>(&okno, nullptr, 0, param);
        CBoKMapaTestWiz& data = nova->GetData();
        nova->AddRule(1001, 1, &data.m_jmeno, nullptr, true, 0, 0, 10);
        nova->AddRule(1002, 5, &data.m_pocet, &CBoKMapaTestWiz::OnPocet, false, 0, 1);
        nova->AddRule(1003, 10, &data.m_sazba, nullptr, false, 0, 3);
        nova->AddRule(1004, 11, &data.m_datum);
        nova->AddRule(1005, 53, &data.m_druh);
        nova->AddRule(1006, 81, &data.m_volba, nullptr, false, 0, 1006);
        nova->AddRule(1007, 81, {}, nullptr, false, 0, 1006);
        nova->AddRule(1008, 1, &data.m_adresa.m_psc);
        nova->AddRule(1, 85);
        nova->SetMessageControl(10109, 1002);
        data.SetZpravy(&zpravy);
        return nova;
    }

    // Fills the controls as an import fills them and reads them back.
    int Nacti(const QString& jmeno, const QString& pocet, const QString& sazba,
              const QString& datum, int druh)
    {
        okno.SetText(1001, jmeno);
        okno.SetText(1002, pocet);
        okno.SetText(1003, sazba);
        okno.SetText(1004, datum);
        okno.FindPrvek(1005)->m_nIndex = druh;
        okno.FindPrvek(1006)->m_nIndex = 1;
        okno.SetText(1008, u"11000"_qs);
        return mapa->ExchangeAll(true);
    }

    CAoParamDDX param;
    // The form works with no data set open.
    const CBoFormKontext kontext;
    CAoKontrolaOkno okno;
    CAoKontrolaZpravyZaznam zpravy;
    std::unique_ptr<CBoKMapaTestMapa> mapa;
};

// The import road: good values are read, validated and saved with no window.
TEST_F(CBoKMapaTest, GoodValuesAreReadValidatedAndSaved)
{
    CBoKMapaTestWiz& data = mapa->GetData();
    ASSERT_EQ(Nacti(u"Novák Jan Dlouhé"_qs, u"12"_qs, u"4,5"_qs, u"3.2.2009"_qs, 1), 0);
    EXPECT_EQ(data.m_jmeno, u"Novák Jan "_qs); // cut to the rule's 10 characters
    EXPECT_EQ(data.m_pocet, 12);
    EXPECT_EQ(data.m_sazba, 4.5); // read after the count's callback set it to 30
    EXPECT_EQ(data.m_datum.GetYear(), 2009);
    EXPECT_EQ(data.m_druh, 7);
    EXPECT_EQ(data.m_volba, 1);
    EXPECT_EQ(data.m_adresa.m_psc, u"11000"_qs);
    EXPECT_TRUE(data.IsModified());

    EXPECT_EQ(data.ValidateAll(1), 0);
    EXPECT_EQ(data.ReportResult(0), 0);
    EXPECT_EQ(data.Save(1), 0);
    EXPECT_EQ(data.m_ulozeno, 1);
    EXPECT_TRUE(zpravy.GetZpravy().isEmpty());
}

// An amount the computation cannot hold is refused where it is typed, whether the field type
// sees it (a real beyond 32-bit hundredths) or the controller's own rounding does: the type's
// message, the focus on the control, and nothing thrown out of the form.
TEST_F(CBoKMapaTest, AmountsBeyondTheComputationsRangeAreTheFieldsFault)
{
    const struct
    {
        const char16_t* pocet;
        const char16_t* sazba;
        int control;
        int zprava; // the message of the field's type: a real, or a whole number
    } pripady[] = {
        {u"1", u"21474836,48", 1003, 6989}, {u"1", u"-99999999999", 1003, 6989},
        {u"1", u"1e30", 1003, 6989},        {u"1", u"-21474836,48", 1003, 6989},
        {u"10000000", u"1", 1002, 6987},    {u"-9000000", u"1", 1002, 6987},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(QString::fromUtf16(pripad.sazba).toStdString());
        zpravy.Clear();
        EXPECT_EQ(Nacti(u"Eva"_qs, QString::fromUtf16(pripad.pocet),
                        QString::fromUtf16(pripad.sazba), {}, 0),
                  kKodChybnyPrevod);
        ASSERT_EQ(zpravy.GetZpravy().size(), 2);
        EXPECT_EQ(zpravy.GetZpravy()[0].kod, pripad.zprava);
        EXPECT_EQ(zpravy.GetZpravy()[1].controlId, pripad.control);
    }
    // The largest amount the computation holds passes.
    zpravy.Clear();
    EXPECT_EQ(Nacti(u"Eva"_qs, u"1"_qs, u"-21474836,47"_qs, {}, 0), 0);
    EXPECT_EQ(mapa->GetData().m_sazba, -21474836.47);
}

// A text the field type refuses: 14997, the type's message shown, the focus on the control,
// the field unchanged and the rest of the run not read.
TEST_F(CBoKMapaTest, RefusedTextStopsTheReadBackWithTheTypesMessage)
{
    CBoKMapaTestWiz& data = mapa->GetData();
    data.m_pocet = 5;
    EXPECT_EQ(Nacti(u"Eva"_qs, u"12x"_qs, u"1"_qs, {}, 0), kKodChybnyPrevod);
    EXPECT_EQ(data.m_pocet, 5);
    EXPECT_EQ(data.m_sazba, 0.0);
    ASSERT_EQ(zpravy.GetZpravy().size(), 2);
    EXPECT_EQ(zpravy.GetZpravy()[0].kod, 6987);
    EXPECT_EQ(zpravy.GetZpravy()[0].text, u"Políčko je určeno pro zadání čísla!"_qs);
    EXPECT_EQ(zpravy.GetZpravy()[1].controlId, 1002);
    EXPECT_EQ(mapa->GetLastControl(), 1002);
}

TEST_F(CBoKMapaTest, EmptyRequiredValueIsRefusedWithoutAMessage)
{
    EXPECT_EQ(mapa->FindEmptyRequired(), 1001);
    EXPECT_EQ(Nacti(u"   "_qs, u"1"_qs, u"1"_qs, {}, 0), kKodPrazdnePole);
    ASSERT_EQ(zpravy.GetZpravy().size(), 1);
    EXPECT_EQ(zpravy.GetZpravy()[0].druh, CAoKontrolaZpravyZaznam::Druh::Pole);
    EXPECT_EQ(zpravy.GetZpravy()[0].controlId, 1001);
    // A disabled control is neither read nor required.
    mapa->SetDisabled(1001, true);
    EXPECT_EQ(mapa->FindEmptyRequired(), 0);
    EXPECT_EQ(mapa->ExchangeAll(true), 0);
}

// Bad values that only the controller's checks find: an error stands in an exclamation box,
// a warning is asked (No keeps it and focuses its control, Yes accepts), and the child's
// collected warning follows the parent's.
TEST_F(CBoKMapaTest, ControllerChecksGiveTheirResultCodes)
{
    CBoKMapaTestWiz& data = mapa->GetData();
    mapa->SetRequired(1001, false);
    ASSERT_EQ(Nacti({}, u"1"_qs, u"1"_qs, {}, 0), 0);
    EXPECT_EQ(data.ValidateAll(1), 15003);
    EXPECT_EQ(data.ReportResult(15003), 15003);
    ASSERT_EQ(zpravy.GetZpravy().size(), 1);
    EXPECT_EQ(zpravy.GetZpravy()[0].druh, CAoKontrolaZpravyZaznam::Druh::Chyba);
    EXPECT_EQ(zpravy.GetZpravy()[0].text, u"Není zadáno jméno!"_qs);

    zpravy.Clear();
    data.ClearResults();
    okno.SetText(1008, {});
    ASSERT_EQ(Nacti(u"Eva"_qs, u"10000"_qs, u"1"_qs, {}, 0), 0);
    okno.SetText(1008, {});
    ASSERT_EQ(mapa->ExchangeRule(1008, true), 0);
    EXPECT_EQ(data.ValidateAll(1), 0);
    EXPECT_EQ(data.GetAllResults().size(), 2);
    // The controller's own warning first; No keeps it and focuses its control.
    EXPECT_EQ(data.ReportResult(0), 10109);
    ASSERT_EQ(zpravy.GetZpravy().size(), 2);
    EXPECT_EQ(zpravy.GetZpravy()[0].druh, CAoKontrolaZpravyZaznam::Druh::Otazka);
    EXPECT_EQ(zpravy.GetZpravy()[1].controlId, 1002);
    // Yes to it leads to the child's warning.
    zpravy.Clear();
    zpravy.AddOdpovedi({true});
    EXPECT_EQ(data.ReportResult(0), 10094);
    EXPECT_EQ(zpravy.GetKody(), (QList<int>{10109, 10094, 10094}));

    zpravy.Clear();
    zpravy.AddOdpovedi({true, true});
    EXPECT_EQ(data.ReportResult(0), 0);

    // A field fault stands and focuses nothing registered.
    data.m_sazba = -1;
    EXPECT_EQ(data.ValidateAll(1), 1);
    EXPECT_EQ(data.ReportResult(1), 1);
}

TEST_F(CBoKMapaTest, AddResultCollectsWarningsAndFieldFaultsOnly)
{
    CBoKMapaTestWiz& data = mapa->GetData();
    EXPECT_EQ(data.AddResult(0), 1);
    EXPECT_EQ(data.AddResult(kKodBezZpravy), 1);
    EXPECT_EQ(data.AddResult(14998), 1);
    EXPECT_EQ(data.AddResult(254), 1);
    EXPECT_EQ(data.AddResult(15000), 0);
    EXPECT_EQ(data.AddResult(255), 0);
    EXPECT_EQ(data.GetResults().size(), 2);
    // A changed value clears what was collected.
    CAoKontrolaPrvek prvek(1002);
    prvek.m_text = u"3"_qs;
    EXPECT_EQ(data.ExchangeValue(1, prvek, 5, &data.m_pocet), 1);
    EXPECT_TRUE(data.GetResults().isEmpty());
    EXPECT_EQ(data.ExchangeValue(1, prvek, 5, &data.m_pocet), 0);
}

TEST_F(CBoKMapaTest, WriteLogWritesResultsAsImportLines)
{
    CBoKMapaTestWiz& data = mapa->GetData();
    data.AddResult(10109);
    data.m_adresa.AddResult(10094);
    QBuffer soubor;
    soubor.open(QIODevice::WriteOnly);
    CAoImportLog log(&soubor);
    EXPECT_EQ(data.WriteLog(15003, log, {}), 15003);
    ASSERT_EQ(log.GetRadky().size(), 3);
    EXPECT_EQ(log.GetRadky()[0], u">>>Error:   \tNení zadáno jméno!"_qs);
    EXPECT_TRUE(log.GetRadky()[1].startsWith(u">>>Warning: \tNení zadáno číslo domovní"_qs));
    EXPECT_TRUE(soubor.data().endsWith("\r\n"));
    EXPECT_EQ(log.GetPocetRadku(), 3);
}

// A log that keeps no lines writes the same bytes and counts its lines, which a step of an
// absence import compares to see whether it logged anything.
TEST_F(CBoKMapaTest, ALogKeepingNoLinesWritesTheSameBytesAndCountsThem)
{
    CBoKMapaTestWiz& data = mapa->GetData();
    data.AddResult(10109);
    data.m_adresa.AddResult(10094);
    QBuffer drzici;
    QBuffer nedrzici;
    drzici.open(QIODevice::WriteOnly);
    nedrzici.open(QIODevice::WriteOnly);
    CAoImportLog sRadky(&drzici);
    CAoImportLog bezRadku(&nedrzici, false);
    EXPECT_EQ(data.WriteLog(15003, sRadky, {}), 15003);
    EXPECT_EQ(data.WriteLog(15003, bezRadku, {}), 15003);
    bezRadku.WriteOk(u"řádek 7"_qs);
    sRadky.WriteOk(u"řádek 7"_qs);
    EXPECT_TRUE(bezRadku.GetRadky().isEmpty());
    EXPECT_EQ(bezRadku.GetPocetRadku(), 4);
    bezRadku.Flush();
    EXPECT_EQ(nedrzici.data(), drzici.data());
    EXPECT_TRUE(nedrzici.data().endsWith(u">>>OK:      \třádek 7\r\n"_qs.toUtf8()));
}

// A line's file bytes are its prefix, text and CR LF as UTF-8, a surrogate without its pair
// written as U+FFFD also where it ends or begins the text; a log keeping its lines writes the
// same.
TEST(CAoImportLogTest, EachLineIsWrittenAsTheUtf8OfTheWholeLine)
{
    struct Pripad
    {
        QString text;
        QByteArray bajty;
    };
    const Pripad pripady[] = {
        {QString(), ">>>OK:      \t\r\n"},
        {u"ř7"_qs, ">>>OK:      \t\xC5\x99"
                   "7\r\n"},
        {QString::fromUtf16(u"a\xD83D\xDE00z"), ">>>OK:      \ta\xF0\x9F\x98\x80z\r\n"},
        {QString::fromUtf16(u"a\xD83D"), ">>>OK:      \ta\xEF\xBF\xBD\r\n"},
        {QString::fromUtf16(u"\xDE00"
                            u"b"),
         ">>>OK:      \t\xEF\xBF\xBD"
         "b\r\n"},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.bajty.toStdString());
        for (const bool drzet : {true, false}) {
            QBuffer soubor;
            soubor.open(QIODevice::WriteOnly);
            CAoImportLog log(&soubor, drzet);
            log.WriteOk(pripad.text);
            log.Flush();
            EXPECT_EQ(soubor.data(), pripad.bajty) << drzet;
            if (drzet) {
                ASSERT_EQ(log.GetRadky().size(), 1);
                EXPECT_EQ(log.GetRadky()[0], QString::fromUtf16(CAoImportLog::kOk) + pripad.text);
            }
        }
    }
}

// A log keeping no lines hands the device only whole lines, every one in the order written, and
// all of them by Flush or by its end: a log of some thousand records reads back byte for byte.
TEST(CAoImportLogTest, ALargeLogWithoutItsLinesReachesTheDeviceWhole)
{
    QByteArray cekane;
    QBuffer soubor;
    soubor.open(QIODevice::WriteOnly);
    {
        CAoImportLog log(&soubor, false);
        for (int i = 0; i < 3000; ++i) {
            const QString text = QStringLiteral("@%1|Dvořák|řádek|%2").arg(i % 40).arg(i);
            if (i % 7 == 0) {
                log.WriteChyba(text);
                cekane += ">>>Error:   \t" + text.toUtf8() + "\r\n";
            } else {
                log.WriteOk(text);
                cekane += ">>>OK:      \t" + text.toUtf8() + "\r\n";
            }
            // Whatever reached the device so far ends with a whole line.
            if (!soubor.data().isEmpty() && i % 97 == 0) {
                ASSERT_TRUE(cekane.startsWith(soubor.data()) && soubor.data().endsWith("\r\n"))
                    << i;
            }
        }
        EXPECT_LT(soubor.data().size(), cekane.size());
        log.Flush();
        EXPECT_EQ(soubor.data(), cekane);
        log.WriteVarovani(QStringLiteral("konec"));
        cekane += ">>>Warning: \tkonec\r\n";
    }
    EXPECT_EQ(soubor.data(), cekane);
}

// Filling the controls applies the rule states; a read-only form shows every control disabled
// except those whose word carries bit 2, and reads nothing back.
TEST_F(CBoKMapaTest, FillAppliesStatesAndReadOnlyAccess)
{
    CBoKMapaTestWiz& data = mapa->GetData();
    data.m_jmeno = u"Eva"_qs;
    data.m_druh = 7;
    data.m_pocet = 0;
    mapa->SetLocked(1001, true);
    mapa->PrepareControls();
    EXPECT_EQ(mapa->ExchangeAll(false), 0);
    EXPECT_EQ(okno.GetText(1001), u"Eva"_qs);
    EXPECT_EQ(okno.FindPrvek(1001)->m_nStav, 3);
    EXPECT_EQ(okno.GetPrvky()[0]->m_nStav, 3); // its label is hidden with it
    EXPECT_EQ(okno.FindPrvek(1005)->m_nIndex, 1);
    EXPECT_EQ(okno.GetText(1002), QString()); // form 1 shows 0 as empty
    EXPECT_EQ(okno.FindPrvek(1001)->m_nMaxDelka, 10);
    EXPECT_EQ(data.m_pripraveno.size(), 9);

    CBoKMapaTestPristup pristup;
    pristup.m_pristup = 1;
    SetKontrolaPristup(&pristup);
    auto readOnly = BuildMapa();
    readOnly->RemoveRule(1003);
    readOnly->AddRule(1003, 10, &readOnly->GetData().m_sazba, nullptr, false, kStavVlastni);
    EXPECT_TRUE(readOnly->GetData().IsReadOnly());
    EXPECT_TRUE(readOnly->GetData().m_adresa.IsReadOnly());
    readOnly->ExchangeAll(false);
    EXPECT_EQ(okno.FindPrvek(1002)->m_nStav, 1);
    okno.SetText(1002, u"55"_qs);
    EXPECT_EQ(readOnly->ExchangeAll(true), 0);
    EXPECT_EQ(readOnly->GetData().m_pocet, 0);
    EXPECT_EQ(readOnly->GetData().ValidateAll(1), 0);
    EXPECT_EQ(okno.FindPrvek(1003)->m_nStav, 0); // bit 2: its own state
    EXPECT_EQ(okno.FindPrvek(1)->m_nStav, 1);

    // Delete mode disables everything but the buttons 1 to 3, also a rule with bit 2.
    SetKontrolaPristup(nullptr);
    auto mazani = BuildMapa();
    mazani->RemoveRule(1003);
    mazani->AddRule(1003, 10, &mazani->GetData().m_sazba, nullptr, false, kStavVlastni);
    mazani->GetData().SetDeleteMode(true);
    mazani->ExchangeAll(false);
    EXPECT_EQ(okno.FindPrvek(1003)->m_nStav, 1);
    EXPECT_EQ(okno.FindPrvek(1002)->m_nStav, 1);
    EXPECT_EQ(okno.FindPrvek(1)->m_nStav, 0);
}

// Rule operations on single controls and on runs in window order.
TEST_F(CBoKMapaTest, RuleStatesOfSingleControlsAndRuns)
{
    mapa->AddRule(1002, 1); // already bound: the first rule stays
    EXPECT_EQ(mapa->GetRuleType(1002), 5);

    EXPECT_EQ(mapa->GetRuleState(4242), 0u);
    EXPECT_EQ(mapa->IsTextRule(4242), 0);
    EXPECT_EQ(mapa->SetDisabled(4242, true), 0);

    // Locking and unlocking keeps the other bits; unlocking with SetLockedOrDisabled gives 1.
    CBoKMapaTestWiz& data = mapa->GetData();
    mapa->RemoveRule(1003);
    mapa->AddRule(1003, 10, &data.m_sazba, nullptr, false, kStavVlastni);
    mapa->SetLocked(1003, true);
    EXPECT_EQ(mapa->GetRuleState(1003), 7u);
    mapa->SetLocked(1003, false);
    EXPECT_EQ(mapa->GetRuleState(1003), 4u);
    mapa->SetLockedOrDisabled(1003, true);
    mapa->SetLockedOrDisabled(1003, false);
    EXPECT_EQ(mapa->GetRuleState(1003), 1u);
    EXPECT_EQ(mapa->SetDisabled(1003, false), 0);

    EXPECT_EQ(mapa->IsTextRule(1001), 1);
    mapa->SetDisabled(1001, true);
    EXPECT_EQ(mapa->IsTextRule(1001), 0);
    EXPECT_EQ(mapa->IsValueRule(1001), 1);
    EXPECT_EQ(mapa->IsValueRule(1), 0);

    mapa->SetMaxLength(1001, false, 5, 20);
    mapa->SetRuleType(1001, true, 21, 1);
    EXPECT_EQ(mapa->FindRule(1001)->maxDelka, 20);
    EXPECT_EQ(mapa->GetRuleType(1001), 21);

    EXPECT_EQ(mapa->RemoveRule(1001), 1);
    EXPECT_EQ(mapa->RemoveRule(1001), 0);
}

TEST_F(CBoKMapaTest, RunsSkipLabelsAndStopAtAControlWithoutARule)
{
    CAoKontrolaOkno run;
    run.SetKontext(&kontext);
    for (int id : {10, -1, 11, -1, -1, 12, 13, 14, 15})
        run.AddPrvek(id);
    CBoKMapaTestMapa runMapa(&run, nullptr, 0, param);
    for (int id : {10, 11, 12, 13, 15})
        runMapa.AddRule(id, 1);

    runMapa.SetLockedRange(&run, 10, 3, true);
    EXPECT_EQ(runMapa.GetRuleState(10), 3u);
    EXPECT_EQ(runMapa.GetRuleState(11), 3u);
    EXPECT_EQ(runMapa.GetRuleState(12), 3u);
    EXPECT_EQ(runMapa.GetRuleState(13), 0u);

    // 14 has no rule: the run stops there and 15 keeps its state.
    runMapa.SetLockedOrDisabledRange(&run, 12, 4, false);
    EXPECT_EQ(runMapa.GetRuleState(12), 1u);
    EXPECT_EQ(runMapa.GetRuleState(13), 1u);
    EXPECT_EQ(runMapa.GetRuleState(15), 0u);

    // A count beyond the last child ends with it.
    runMapa.SetDisabledRange(&run, 15, 5, true);
    EXPECT_EQ(runMapa.GetRuleState(15), 1u);
}

TEST_F(CBoKMapaTest, ReportChangeRestoresTheModifiedFlagWhenTheCodeStands)
{
    CBoKMapaTestWiz& data = mapa->GetData();
    EXPECT_EQ(mapa->ReportChange(0, true), 0);
    EXPECT_EQ(mapa->ReportChange(15003, false), 0);
    data.SetModified(false);
    data.AddResult(10109);
    data.m_pocet = 1;
    CAoKontrolaPrvek prvek(1002);
    EXPECT_EQ(mapa->ReportChange(0, true), 10109);
    EXPECT_FALSE(data.IsModified());
}

} // namespace
