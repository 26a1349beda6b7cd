/*
 * Checks the currency controller against a real test database: what it saves for each month, which
 * input it refuses, what it loads back and how two kinds of import feed it. The fixture opens a
 * firm in March 2010, and the tests put most currencies in through the controller itself, then
 * count table rows by SQL to see the result. Rates are entered as decimal numbers but stored as
 * whole millionths, and the unit is stored as a power of ten. The last test runs the controllers
 * on a context that differs from the program-wide state.
 */
#include "forms/CBoKValutaWiz.h"

#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKZemeWiz.h"
#include "payroll/base/CAoValutyXDbfStru.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/rules/ValutyXDbf.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <shapefil.h>
#include <vector>

namespace {

// The arguments are month, then year. In the tables the same month is 1003: the year's last two
// digits, then the month.
const CAoObdobi kWizBrezen(3, 2010);

// A data set whose open firm works in March 2010; the currencies come from the controller.
class ValutaWizTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        // The base class prepares the data first, because the firm set next is read from it.
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        // This reaches casovyStav: constructing a StavProgramu makes it the program-wide state, as
        // the last test asserts for its own one.
        CBoCasovyStav::ProgramovyStav()->GetObdobi() = kWizBrezen;
    }

    std::unique_ptr<CBoKValutaWiz> novy()
    {
        // Each call gives a fresh controller, so fields or a loaded currency from one case cannot
        // leak into the next.
        return std::make_unique<CBoKValutaWiz>(nullptr, 0, ParamKontextu(casovyStav));
    }

    // A currency saved through the form; its number.
    quint16 zalozit(const QString& kod, const QString& nazev, double kurz, qint32 jednotky = 0,
                    quint16 cislo = 0, const CAoObdobi& obdobi = kWizBrezen)
    {
        auto wiz = novy();
        // Number 0 leaves the controller empty, so Save creates a currency. Any other number is
        // loaded first, so Save changes that currency instead.
        if (cislo)
            wiz->LoadValuta(cislo, obdobi);
        // The fields are set after loading, because loading fills them and would overwrite the new
        // values.
        wiz->m_obdobi = obdobi;
        wiz->m_kod = kod;
        wiz->m_nazev = nazev;
        wiz->m_kurz = kurz;
        // The unit is the exponent of ten, not the count: 0 means 1 piece, 2 means 100 pieces.
        wiz->m_jednotky = quint16(jednotky);
        EXPECT_EQ(wiz->Validate(0), 0);
        EXPECT_EQ(wiz->Save(0), 0);
        // For a new currency the number is known only after Save; the first one in an empty list
        // gets 1.
        return wiz->m_cislo;
    }

    QString zprava(int kod)
    {
        // The text is asked of an unused controller, so it depends on the code alone and not on
        // the fields that were refused.
        QString text;
        novy()->GetMessageText(text, kod, {});
        return text;
    }

    // The data comes from the base class, so it exists before this member is built and is
    // destroyed after it.
    StavProgramu casovyStav{&DataCelek(data)};
};

TEST_F(ValutaWizTest, NewAndEditedCurrenciesReachTheTablesMonthByMonth)
{
    // 26.465 x 1 000 000 = 26465000, the value looked for in the monthly table below.
    EXPECT_EQ(zalozit("EUR", "euro", 26.465), 1);
    EXPECT_EQ(zalozit("HUF", "forint", 7.123456, 2), 2);
    // The euro renamed and given April's rate; March stays as it was.
    EXPECT_EQ(zalozit("EUR", "Euro", 25.5, 0, 1, CAoObdobi(4, 2010)), 1);
    ASSERT_TRUE(handler.errors.isEmpty());

    // A currency has one row for its code and name, shared by its months, so the rename in April
    // leaves two rows here. The rates have a row per currency and month: two for the euro and one
    // for the forint make three.
    EXPECT_EQ(Pocet("VALUTA_KURZ"), 2);
    EXPECT_EQ(Pocet("VALUTA_KURZ", "vvaluta_cislo = 1 AND valuta_zkod = 'EUR' AND "
                                   "valuta_nazev = 'Euro' AND firma_id = 1"),
              1);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES"), 3);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1003 AND valuta_jedn = 0 AND "
                                       "valuta_kurz = 26465000"),
              1);
    EXPECT_EQ(
        Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1004 AND valuta_kurz = 25500000"),
        1);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 2 AND mesic = 1003 AND valuta_jedn = 2 AND "
                                       "valuta_kurz = 7123456"),
              1);

    // What another opening of the firm reads back.
    CBoValutyStav nacteny(casovyStav);
    // A separate state loaded from the tables shows what was really stored, not what the first
    // state still holds in memory.
    nacteny.Load();
    // The rate comes back per single piece: 7.123456 for 100 forints is 0.07123456 for one.
    EXPECT_DOUBLE_EQ(nacteny.GetKurz(2, kWizBrezen), 0.07123456);
    EXPECT_EQ(nacteny.FindValutaByZkodNazev("EUR", "Euro"), 1);
}

TEST_F(ValutaWizTest, EachCheckRefusesWithItsMessageAndStoresNothing)
{
    zalozit("EUR", "euro", 26.465);
    zalozit("USD", "dolar", 18.5);
    // Two currencies with one month each. The loop below only validates, so even its passing cases
    // must leave this sum unchanged.
    const int radkuPred = Pocet("VALUTA_KURZ") + Pocet("VALUTA_KURZ_MES");

    struct Pripad
    {
        // 0 stands for a new currency, otherwise the stored one to load and edit: 1 is the euro
        // and 2 the dollar.
        quint16 cislo;
        QString kod, nazev;
        double kurz;
        qint32 jednotky;
        // 0 means accepted; any other value is also the code whose message is compared.
        int vysledek;
        QString zprava;
    };
    // A code and name that both match another currency are refused with 15469, while a matching
    // code alone gives the question 10116. The edited currency is not compared with itself: number
    // 1 may keep EUR, but taking USD meets the dollar.
    const Pripad pripady[] = {
        {0, "", "libra", 29.0, 0, 15467, "Není zadaný kód!"},
        {0, "GBP", "", 29.0, 0, 15471, "Není zadaný název!"},
        {0, "GBP", "libra", 0.0, 0, 15468, "Není zadaný kurz!"},
        {0, "GBP", "libra", -0.000001, 0, 15470, "Kurz nemůže být záporný!"},
        {0, "EUR", "euro", 26.0, 0, 15469, "Zadaný kód a název již v seznamu valut existuje!"},
        {0, "EUR", "euro (nové)", 26.0, 0, 10116,
         "Zadaný kód již v seznamu valut existuje,\npřejete si ho přesto vytvořit?"},
        {1, "USD", "dolar", 26.0, 0, 15469, "Zadaný kód a název již v seznamu valut existuje!"},
        {1, "USD", "euro", 26.0, 0, 10116,
         "Zadaný kód již v seznamu valut existuje,\npřejete si ho přesto vytvořit?"},
        // 2 147 483 648 millionths do not fit the stored 32-bit rate.
        {0, "GBP", "libra", 2147.483648, 0, 15990,
         "Kurz je příliš vysoký, nejvýše lze zadat 2147,483647 Kč!"},
        {0, "GBP", "libra", 29.0, 4, 15991,
         "Počet jednotek valuty může být jen 1, 10, 100 nebo 1 000!"},
        {0, "GBP", "libra", 29.0, -1, 15991,
         "Počet jednotek valuty může být jen 1, 10, 100 nebo 1 000!"},
        // Passing: the largest rate, a new code, a renamed or recoded currency.
        {0, "GBP", "libra", 2147.483647, 3, 0, ""},
        {1, "EUR", "Euro", 26.0, 0, 0, ""},
        {1, "EUX", "euro", 26.0, 0, 0, ""},
    };
    for (const Pripad& pripad : pripady) {
        // The failed checks do not stop the loop, so the trace tells which case a failure belongs
        // to.
        SCOPED_TRACE(
            QString("%1 %2 %3").arg(pripad.cislo).arg(pripad.kod, pripad.nazev).toStdString());
        auto wiz = novy();
        if (pripad.cislo)
            wiz->LoadValuta(pripad.cislo, kWizBrezen);
        wiz->m_kod = pripad.kod;
        wiz->m_nazev = pripad.nazev;
        wiz->m_kurz = pripad.kurz;
        // The cast turns -1 into 65535, which must be refused just as 4 is.
        wiz->m_jednotky = quint16(pripad.jednotky);
        EXPECT_EQ(wiz->Validate(0), pripad.vysledek);
        if (pripad.vysledek) {
            EXPECT_EQ(zprava(pripad.vysledek), pripad.zprava);
        }
    }
    EXPECT_EQ(Pocet("VALUTA_KURZ") + Pocet("VALUTA_KURZ_MES"), radkuPred);

    // A read-only form passes its checks and saves nothing.
    auto wiz = novy();
    // Nothing has been filled in, and an editable form would refuse the missing code with 15467.
    wiz->SetReadOnly(true);
    EXPECT_EQ(wiz->Validate(0), 0);
    EXPECT_EQ(wiz->Save(0), 0);
    EXPECT_EQ(Pocet("VALUTA_KURZ") + Pocet("VALUTA_KURZ_MES"), radkuPred);
}

TEST_F(ValutaWizTest, LoadingACurrencyGivesThePeriodsRateAndTheTwelveMonthsBefore)
{
    // Unit 1 means the rate is for 10 pieces. The other months are saved with unit 0, so the 1
    // read back below can only come from March 2010.
    zalozit("EUR", "euro", 26.465, 1);
    // The rate is the month number plus 20, so each value shows its month: November gives 31.
    // February 2009 lies just before the twelve months and April 2010 after the loaded one, so
    // both must be missing from the history.
    for (const CAoObdobi& obdobi : {CAoObdobi(1, 2010), CAoObdobi(11, 2009), CAoObdobi(3, 2009),
                                    CAoObdobi(2, 2009), CAoObdobi(4, 2010)})
        zalozit("EUR", "euro", obdobi.mesic + 20.0, 0, 1, obdobi);
    // A month whose rate is 0 counts as without rate.
    casovyStav.AddTransRef();
    // 912 is December 2009. The zero is written straight into the state because the form refuses a
    // rate of 0.
    CBoCasovyStav::ProgramovyStav()->GetValutyStav().SetValutaMes(1, 912, 0, 0, true);
    casovyStav.CommitTrans();

    auto wiz = novy();
    wiz->LoadValuta(1, kWizBrezen);
    EXPECT_EQ(wiz->m_kod, "EUR");
    EXPECT_EQ(wiz->m_nazev, "euro");
    EXPECT_EQ(wiz->m_kodUlozeny, "EUR");
    EXPECT_EQ(wiz->m_nazevUlozeny, "euro");
    EXPECT_DOUBLE_EQ(wiz->m_kurz, 26.465);
    EXPECT_EQ(wiz->m_jednotky, 1);
    std::vector<std::pair<QString, qint32>> historie;
    for (const auto& [obdobi, mes] : wiz->GetHistorie())
        historie.emplace_back(obdobi.FormatRokMesic("-"), mes.kurz);
    // The oldest month comes first, in millionths. March 2009 is the earliest of the twelve months
    // still included, and the loaded March 2010 is not part of its own history.
    const std::vector<std::pair<QString, qint32>> ocekavana = {
        {"2009-03", 23000000}, {"2009-11", 31000000}, {"2010-01", 21000000}};
    EXPECT_EQ(historie, ocekavana);
}

TEST_F(ValutaWizTest, ANumberAbove255IsLoadedAndANewCurrencyTakesTheNextAfterTheHighest)
{
    zalozit("EUR", "euro", 26.465);
    casovyStav.AddTransRef();
    // Number 300 does not fit in one byte, where it would become 300 - 256 = 44. It is added
    // through the state because the form picks the number of a new currency itself.
    CBoCasovyStav::ProgramovyStav()->GetValutyStav().AddValuta(300, "CHF", "frank", true);
    CBoCasovyStav::ProgramovyStav()->GetValutyStav().SetValutaMes(300, 1003, 0, 21500000, true);
    casovyStav.CommitTrans();

    auto wiz = novy();
    wiz->LoadValuta(300, kWizBrezen);
    EXPECT_EQ(wiz->m_cislo, 300);
    EXPECT_EQ(wiz->m_kod, "CHF");
    EXPECT_DOUBLE_EQ(wiz->m_kurz, 21.5);
    // Numbers 1 and 300 are taken: the highest plus one, not the first gap.
    EXPECT_EQ(zalozit("GBP", "libra", 29.0), 301);
    EXPECT_EQ(Pocet("VALUTA_KURZ", "vvaluta_cislo = 301 AND valuta_zkod = 'GBP'"), 1);
}

TEST_F(ValutaWizTest, TheUnitComboOffersOneToAThousandPieces)
{
    CAoKontrolaOkno okno;
    // The control must be in the window before SetupControl, which finds it there by its id.
    CAoKontrolaPrvek& combo = okno.AddPrvek(CBoKValutaWiz::kIdJednotky);
    auto wiz = novy();
    EXPECT_EQ(wiz->SetupControl(&okno, CBoKValutaWiz::kIdJednotky, 53), 1);
    EXPECT_EQ(combo.m_polozky, QStringList({"1", "10", "100", "1 000"}));
    // The data are the exponents that m_jednotky holds, so "1 000" carries 3.
    EXPECT_EQ(combo.m_data, QList<qint32>({0, 1, 2, 3}));
    // Filled once only.
    wiz->SetupControl(&okno, CBoKValutaWiz::kIdJednotky, 53);
    EXPECT_EQ(combo.m_polozky.size(), 4);
}

// An import as the rate list runs it: every record is loaded and checked first, refused ones
// go to the log with their line, then the accepted ones are saved.
template <class Zaznam, class Nacist>
void importovat(const std::vector<Zaznam>& zaznamy, Nacist nacist, CAoImportLog& log,
                CBoCasovyStav& stav)
{
    // Accepted controllers wait here until the last record is checked. A record is therefore
    // checked against the currencies stored before the import, not against those from earlier
    // records.
    std::vector<std::unique_ptr<CBoKValutaWiz>> prijate;
    int radek = 0;
    for (const Zaznam& zaznam : zaznamy) {
        // Counted before the check, so refused records also take a number and the log shows the
        // position in the input, starting at 1.
        ++radek;
        auto wiz = std::make_unique<CBoKValutaWiz>(nullptr, 0, ParamKontextu(stav));
        nacist(*wiz, zaznam);
        const int kod = wiz->Validate(0);
        // WriteLog writes the message for the code, and a nonzero return drops the record. The
        // line number follows as a second entry.
        if (wiz->WriteLog(kod, log, {}) != 0) {
            log.WriteChyba(QString("řádek %1").arg(radek));
            continue;
        }
        prijate.push_back(std::move(wiz));
    }
    // Saved in input order, which decides the numbers of new currencies: the first one after the
    // euro gets 2.
    for (auto& wiz : prijate)
        EXPECT_EQ(wiz->Save(0), 0);
}

TEST_F(ValutaWizTest, RateFileRecordsAreTakenAndARefusedOneIsLogged)
{
    zalozit("EUR", "euro", 26.0);
    // The third record has 7 pieces, which is no allowed unit, the fourth ends before its code,
    // and the fifth has a date without a day.
    const std::vector<CAoVeta> veta = {
        {"@1", "20100315", "", "Maďarský forint", "100", "HUF", "7123456"},
        {"@2", "20100301", "", "Euro", "1", "EUR", "25500000"},
        {"@3", "20100301", "", "Zloty", "7", "PLN", "6800000"},
        {"@4", "20100301", "", "Dolar"},
        {"@5", "201003", "", "Libra", "1", "GBP", "29000000"},
    };
    auto prvni = novy();
    prvni->LoadFromVeta(veta[0]);
    // The day is dropped: 15 March gives the period March 2010.
    EXPECT_TRUE(prvni->m_obdobi.IsEqual(kWizBrezen));
    EXPECT_EQ(prvni->m_jednotky, 2);
    // The record already holds millionths, so 7123456 is read as 7.123456.
    EXPECT_DOUBLE_EQ(prvni->m_kurz, 7.123456);
    EXPECT_EQ(prvni->m_cislo, 0);
    auto euro = novy();
    euro->LoadFromVeta(veta[1]);
    // The euro is found by its code although the record spells the name differently. The stored
    // name stays available beside the new one.
    EXPECT_EQ(euro->m_cislo, 1);
    EXPECT_EQ(euro->m_nazevUlozeny, "euro");

    CAoImportLog log;
    importovat(
        veta, [](CBoKValutaWiz& wiz, const CAoVeta& v) { wiz.LoadFromVeta(v); }, log, casovyStav);
    EXPECT_EQ(
        log.GetRadky(),
        QStringList({">>>Error:   \tPočet jednotek valuty může být jen 1, 10, 100 nebo 1 000!",
                     ">>>Error:   \třádek 3", ">>>Error:   \tNení zadaný kód!",
                     ">>>Error:   \třádek 4", ">>>Error:   \tZáznam kurzu nemá platné datum!",
                     ">>>Error:   \třádek 5"}));
    // The forint as a new currency with its rate unchanged; the euro renamed with March's rate.
    EXPECT_EQ(Pocet("VALUTA_KURZ"), 2);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 2 AND mesic = 1003 AND valuta_jedn = 2 "
                                       "AND valuta_kurz = 7123456"),
              1);
    EXPECT_EQ(Pocet("VALUTA_KURZ", "vvaluta_cislo = 1 AND valuta_nazev = 'Euro'"), 1);
    // The March row is overwritten, from 26.0 to 25.5.
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1003 AND "
                                       "valuta_kurz = 25500000"),
              1);
}

TEST_F(ValutaWizTest, DbfRateRowsAreTakenForTheCurrentPeriod)
{
    zalozit("EUR", "euro", 26.0);
    TempFolder slozka;
    const QString path = slozka.file("kurzy.dbf");
    {
        DBFHandle dbf = DBFCreate(QFile::encodeName(path).constData());
        ASSERT_NE(dbf, nullptr);
        // DBFAddField returns the index of the new field. The writes below address fields by these
        // indexes, so the order is asserted.
        ASSERT_EQ(DBFAddField(dbf, "REF_CISLO", FTString, 10, 0), 0);
        ASSERT_EQ(DBFAddField(dbf, "TYP", FTString, 3, 0), 1);
        ASSERT_EQ(DBFAddField(dbf, "MNOZ", FTDouble, 10, 2), 2);
        ASSERT_EQ(DBFAddField(dbf, "ISO", FTString, 3, 0), 3);
        ASSERT_EQ(DBFAddField(dbf, "NEWK", FTDouble, 14, 6), 4);
        ASSERT_EQ(DBFAddNativeFieldType(dbf, "DAT_VYH", 'D', 8, 0), 5);
        const struct
        {
            double mnoz;
            const char* iso;
            double newk;
        } radky[] = {{1, "EUR", 25.5}, {100, "JPY", 16.789}, {7, "PLN", 6.8}};
        int i = 0;
        for (const auto& r : radky) {
            DBFWriteStringAttribute(dbf, i, 0, "K");
            DBFWriteStringAttribute(dbf, i, 1, "AKR");
            DBFWriteDoubleAttribute(dbf, i, 2, r.mnoz);
            DBFWriteStringAttribute(dbf, i, 3, r.iso);
            DBFWriteDoubleAttribute(dbf, i, 4, r.newk);
            // DBFWriteAttributeDirectly takes a non-const pointer, so the date needs a writable
            // buffer rather than a literal.
            QByteArray datum("20100301");
            DBFWriteAttributeDirectly(dbf, i, 5, datum.data());
            ++i;
        }
        // Closing writes out the pending record and header, so it must happen before the file is
        // read.
        DBFClose(dbf);
    }
    const ValutyXDbfSeznamy seznamy = ReadValutyXDbf(path);
    ASSERT_EQ(seznamy.kurzy.size(), 3);
    // importovat takes a std::vector, hence the copy.
    std::vector<CAoValutyXDbfStru> radky(seznamy.kurzy.begin(), seznamy.kurzy.end());

    CAoImportLog log;
    importovat(
        radky, [](CBoKValutaWiz& wiz, const CAoValutyXDbfStru& r) { wiz.LoadFromDbf(r); }, log,
        casovyStav);
    EXPECT_EQ(
        log.GetRadky(),
        QStringList({">>>Error:   \tPočet jednotek valuty může být jen 1, 10, 100 nebo 1 000!",
                     ">>>Error:   \třádek 3"}));
    // The table has no names: the euro keeps its own, the yen is named by its code.
    EXPECT_EQ(Pocet("VALUTA_KURZ", "vvaluta_cislo = 1 AND valuta_nazev = 'euro'"), 1);
    EXPECT_EQ(Pocet("VALUTA_KURZ", "vvaluta_cislo = 2 AND valuta_zkod = 'JPY' AND "
                                   "valuta_nazev = 'JPY'"),
              1);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1003 AND "
                                       "valuta_kurz = 25500000"),
              1);
    // 100 pieces become unit 2, and 16.789 becomes 16789000.
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 2 AND mesic = 1003 AND valuta_jedn = 2 "
                                       "AND valuta_kurz = 16789000"),
              1);
    // Only the euro and the yen: the refused zloty left no row.
    EXPECT_EQ(Pocet("VALUTA_KURZ"), 2);
}

} // namespace

// The currency and country controllers handed the form context of the firm's period state
// while the program holds another one, without a firm, currencies or a period: a currency of
// the rate table is found among the context's currencies in its month (March 2010), and the
// country form offers the context's currencies.
TEST_F(ValutaWizTest, TheCurrencyAndCountryFormsWorkInTheContextTheyAreHanded)
{
    // Saved before the second state exists, while casovyStav is still the program-wide one.
    ASSERT_EQ(zalozit("EUR", "euro", 26.465), 1);
    StavProgramu jiny(nullptr);
    // Without this the checks below could pass by reading the program-wide state instead of the
    // context.
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);

    CBoKValutaWiz valuta(nullptr, 0, ParamKontextu(casovyStav));
    // The context is handed over before SetDefaults, which takes the period from it.
    valuta.SetKontext(kontext);
    valuta.SetDefaults();
    EXPECT_EQ(valuta.m_obdobi, kWizBrezen);
    // The row brings no name, so "euro" can only come from the currency found by its code in the
    // context.
    valuta.LoadFromDbf(CAoValutyXDbfStru({}, QStringLiteral("EUR"), 1.0, 25.5, {}));
    EXPECT_EQ(valuta.m_obdobi, kWizBrezen);
    EXPECT_EQ(valuta.m_cislo, 1);
    EXPECT_EQ(valuta.m_nazev, QStringLiteral("euro"));

    CBoKZemeWiz zeme(nullptr, 0, ParamKontextu(casovyStav));
    zeme.SetKontext(kontext);
    zeme.SetDefaults();
    EXPECT_EQ(zeme.m_obdobi, kWizBrezen);
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKZemeWiz::kIdValuta);
    EXPECT_EQ(zeme.SetupControl(&okno, CBoKZemeWiz::kIdValuta, 0), 1);
    // The combo's data are currency numbers, and 1 is the euro saved above.
    EXPECT_TRUE(okno.FindPrvek(CBoKZemeWiz::kIdValuta)->m_data.contains(1));
}
