/*
 * Pins down the CAoPracovnik record as a whole: its starting values, comparison, clearing, copying
 * from another record, name and identity texts, and the retirement age and date. Most tests begin
 * with one shared sample record and change just the fields they are about. The retirement tests
 * build on each other: an age comes from the year of birth, sex and children, a date comes from
 * the birth date plus that age less a shortening, and duchod_vyp decides whether stored values
 * replace the computed ones. Ages and shortenings are packed as years x 100 + months, so 6206
 * means 62 years 6 months.
 */
#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Supplies a man born on 15 March 1950, with a birth number that agrees with the date. Fields not
// set here keep their constructor defaults, and several expected texts and dates below are worked
// from these values, so a change here reaches many tests.
CAoPracovnik pracovnikZaznamVzor()
{
    CAoPracovnik p;
    p.logicky_neuplny = 0;
    p.rodne_cislo = QStringLiteral("5003151234");
    p.nema_rodcis = 0;
    p.prijmeni = QStringLiteral("Novák");
    p.jmeno = QStringLiteral("Jan");
    p.titul_pred = QStringLiteral("Ing.");
    p.titul_za = QStringLiteral("CSc.");
    p.rodne_prijmeni = QStringLiteral("Novotný");
    p.datum_narozeni = InitDatum(1950, 3, 15);
    p.pohlavi = 1;
    return p;
}

TEST(CAoPracovnikSZaznamTest, NewRecordIsIncompleteWithAnotherIdentifier)
{
    // Both flags start opposite to the sample record's zeros, so a test that needs a complete
    // record with a real birth number has to set them itself.
    const CAoPracovnik p;
    EXPECT_EQ(p.logicky_neuplny, -1);
    EXPECT_EQ(p.nema_rodcis, 1);
    EXPECT_EQ(p.logicky_zrusen, 0);
    EXPECT_EQ(p.duchod_vyp, 0);
    EXPECT_EQ(p.duchod_nar.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(p.osobni_cislo.isEmpty());
}

TEST(CAoPracovnikSZaznamTest, EveryColumnFieldTakesPartInTheComparison)
{
    const CAoPracovnik vzor = pracovnikZaznamVzor();
    // An unchanged copy must compare equal first; without this, a comparison that returned false
    // every time would pass the whole loop below.
    EXPECT_TRUE(vzor.IsEqual(CAoPracovnik(vzor)));
    using Zmena = std::function<void(CAoPracovnik&)>;
    // Each row changes one field to a value the sample does not hold. A row that stored the
    // sample's own value would fail, so check this table when the sample changes, and add a row
    // when a new field joins the comparison. The date has a second row because its status counts
    // as well as its value.
    const std::pair<const char*, Zmena> zmeny[] = {
        {"logicky_zrusen", [](CAoPracovnik& p) { p.logicky_zrusen = 1; }},
        {"person_info", [](CAoPracovnik& p) { p.person_info = 1; }},
        {"logicky_neuplny", [](CAoPracovnik& p) { p.logicky_neuplny = -1; }},
        {"rodne_cislo", [](CAoPracovnik& p) { p.rodne_cislo += u'0'; }},
        {"rodne_prijmeni", [](CAoPracovnik& p) { p.rodne_prijmeni.clear(); }},
        {"prijmeni", [](CAoPracovnik& p) { p.prijmeni = QStringLiteral("Novak"); }},
        {"jmeno", [](CAoPracovnik& p) { p.jmeno = QStringLiteral("Jan "); }},
        {"titul_pred", [](CAoPracovnik& p) { p.titul_pred.clear(); }},
        {"titul_za", [](CAoPracovnik& p) { p.titul_za.clear(); }},
        {"misto_narozeni", [](CAoPracovnik& p) { p.misto_narozeni = QStringLiteral("Brno"); }},
        {"stat_narozeni", [](CAoPracovnik& p) { p.stat_narozeni = 203; }},
        {"datum_narozeni", [](CAoPracovnik& p) { p.datum_narozeni = InitDatum(1950, 3, 16); }},
        {"datum_narozeni status",
         [](CAoPracovnik& p) { p.datum_narozeni.SetStatus(COleDateTime::invalid); }},
        {"pohlavi", [](CAoPracovnik& p) { p.pohlavi = 2; }},
        {"nema_rodcis", [](CAoPracovnik& p) { p.nema_rodcis = 1; }},
        {"rodst_kod", [](CAoPracovnik& p) { p.rodst_kod = 1; }},
        {"osamel_ziv", [](CAoPracovnik& p) { p.osamel_ziv = 1; }},
        {"dovjenodpr", [](CAoPracovnik& p) { p.dovjenodpr = 1; }},
        {"zap_puv_datum", [](CAoPracovnik& p) { p.zap_puv_datum = InitDatum(2000, 1, 1); }},
        {"zap_puv_roku", [](CAoPracovnik& p) { p.zap_puv_roku = 1; }},
        {"zap_puv_dnu", [](CAoPracovnik& p) { p.zap_puv_dnu = 1; }},
        {"zapocet_datum", [](CAoPracovnik& p) { p.zapocet_datum = InitDatum(2000, 1, 1); }},
        {"zapocet_roku", [](CAoPracovnik& p) { p.zapocet_roku = 1; }},
        {"zapocet_dnu", [](CAoPracovnik& p) { p.zapocet_dnu = 1; }},
        {"osobni_cislo", [](CAoPracovnik& p) { p.osobni_cislo = QStringLiteral("7"); }},
        {"evid_cislo", [](CAoPracovnik& p) { p.evid_cislo = QStringLiteral("7"); }},
        {"duchod_pob", [](CAoPracovnik& p) { p.duchod_pob = InitDatum(2010, 1, 1); }},
        {"duchod_pobn", [](CAoPracovnik& p) { p.duchod_pobn = InitDatum(2010, 1, 1); }},
        {"duchod_nar", [](CAoPracovnik& p) { p.duchod_nar = InitDatum(2010, 1, 1); }},
        {"duchod_spl", [](CAoPracovnik& p) { p.duchod_spl = InitDatum(2010, 1, 1); }},
        {"vychov_deti", [](CAoPracovnik& p) { p.vychov_deti = 2; }},
        {"prukaz_obc", [](CAoPracovnik& p) { p.prukaz_obc = QStringLiteral("1"); }},
        {"prukaz_pas", [](CAoPracovnik& p) { p.prukaz_pas = QStringLiteral("1"); }},
        {"cizinec_rc", [](CAoPracovnik& p) { p.cizinec_rc = QStringLiteral("1"); }},
        {"pocitane_obdobi", [](CAoPracovnik& p) { p.pocitane_obdobi = CAoObdobi(3, 2009); }},
        {"obcan_kod", [](CAoPracovnik& p) { p.obcan_kod = 512; }},
        {"duchod_kod", [](CAoPracovnik& p) { p.duchod_kod = 1; }},
        {"zdrav_kod", [](CAoPracovnik& p) { p.zdrav_kod = 1; }},
        {"zpsst_kod", [](CAoPracovnik& p) { p.zpsst_kod = 1; }},
        {"duchod_eld", [](CAoPracovnik& p) { p.duchod_eld = 1; }},
        {"duchod_vyp", [](CAoPracovnik& p) { p.duchod_vyp = 1; }},
        {"duchod_vek", [](CAoPracovnik& p) { p.duchod_vek = 6200; }},
        {"duchod_pos", [](CAoPracovnik& p) { p.duchod_pos = 100; }},
    };
    for (const auto& [pole, zmena] : zmeny) {
        SCOPED_TRACE(pole);
        // A fresh copy for each row keeps the earlier changes out, so a failure points to the one
        // field named in the trace.
        CAoPracovnik kopie = vzor;
        zmena(kopie);
        // Asking from both sides catches a comparison that depends on which record is on the left.
        EXPECT_FALSE(vzor.IsEqual(kopie));
        EXPECT_FALSE(kopie.IsEqual(vzor));
    }
}

TEST(CAoPracovnikSZaznamTest, ClearResetsTheNamedFieldsOnly)
{
    CAoPracovnik p = pracovnikZaznamVzor();
    // Fields about to be checked get values other than their defaults first, otherwise a Clear
    // that skipped them would go unnoticed.
    p.logicky_zrusen = 1;
    p.stat_narozeni = 203;
    p.zdrav_kod = 2;
    p.SetZapocet(InitDatum(2008, 12, 31), 10, 100);
    p.SetZapocetPuvodni(InitDatum(2007, 12, 31), 9, 50);
    p.osobni_cislo = QStringLiteral("42");
    p.obcan_kod = 512;
    p.duchod_vek = 6200;
    p.prukaz_obc = QStringLiteral("AB");
    p.Clear();
    EXPECT_EQ(p.logicky_zrusen, 0);
    EXPECT_EQ(p.logicky_neuplny, -1);
    EXPECT_EQ(p.nema_rodcis, 1);
    EXPECT_EQ(p.stat_narozeni, 0);
    EXPECT_EQ(p.zdrav_kod, 0);
    EXPECT_EQ(p.pohlavi, 0);
    EXPECT_EQ(p.zapocet_roku, 0);
    EXPECT_EQ(p.zap_puv_dnu, 0);
    EXPECT_EQ(p.zapocet_datum.GetStatus(), COleDateTime::null);
    EXPECT_EQ(p.zap_puv_datum.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(p.prijmeni.isEmpty());
    EXPECT_TRUE(p.rodne_cislo.isEmpty());
    EXPECT_TRUE(p.titul_za.isEmpty());
    EXPECT_TRUE(p.osobni_cislo.isEmpty());
    // Not named: kept.
    EXPECT_EQ(p.obcan_kod, 512);
    EXPECT_EQ(p.duchod_vek, 6200);
    EXPECT_EQ(p.prukaz_obc, QStringLiteral("AB"));
    // The birth date outlives Clear although the birth number is emptied, so a cleared record is
    // not the same as a newly constructed one.
    EXPECT_TRUE(IsDatumEqual(p.datum_narozeni, InitDatum(1950, 3, 15)));
}

TEST(CAoPracovnikSZaznamTest, SettingFromTheFormKeepsFlagsCreditsAndPeriod)
{
    CAoPracovnik p;
    p.logicky_zrusen = 1;
    p.logicky_neuplny = 0;
    p.SetZapocet(InitDatum(2008, 12, 31), 10, 100);
    p.SetZapocetPuvodni(InitDatum(2007, 12, 31), 9, 50);
    p.pocitane_obdobi = CAoObdobi(3, 2009);
    p.ppracovnik_id = 17;
    CAoPracovnik zdroj = pracovnikZaznamVzor();
    // The source disagrees with the target in each flag, credit and period checked below, so one
    // copied by mistake would be seen.
    zdroj.logicky_zrusen = 0;
    zdroj.logicky_neuplny = -1;
    zdroj.zapocet_roku = 1;
    zdroj.zap_puv_roku = 1;
    zdroj.pocitane_obdobi = CAoObdobi(1, 2010);
    zdroj.duchod_vek = 6300;
    p.SetUdaje(zdroj);
    EXPECT_EQ(p.prijmeni, zdroj.prijmeni);
    EXPECT_EQ(p.duchod_vek, 6300);
    EXPECT_EQ(p.logicky_zrusen, 1);
    EXPECT_EQ(p.logicky_neuplny, 0);
    EXPECT_EQ(p.zapocet_roku, 10);
    EXPECT_EQ(p.zap_puv_roku, 9);
    EXPECT_EQ(p.zap_puv_dnu, 50);
    EXPECT_EQ(p.pocitane_obdobi, CAoObdobi(3, 2009));
    // The source never had its id set, so 17 can only be the target's own value.
    EXPECT_EQ(p.ppracovnik_id, 17);
    p.SetOsobniCislo(QStringLiteral("0815"));
    EXPECT_EQ(p.osobni_cislo, QStringLiteral("0815"));
}

TEST(CAoPracovnikSZaznamTest, NameTexts)
{
    struct Pripad
    {
        const char* pred;
        const char* za;
        const char* tituly;
        const char* tituly4;
    };
    // The two expected columns differ in the order of the names: first name before surname in one,
    // surname first in the other. In both, the title in front has no comma and the title behind is
    // set off by one.
    const Pripad pripady[] = {
        {"", "", "Jan Novák", "Novák Jan"},
        {"", "CSc.", "Jan Novák, CSc.", "Novák Jan, CSc."},
        {"Ing.", "", "Ing. Jan Novák", "Ing. Novák Jan"},
        {"Ing.", "CSc.", "Ing. Jan Novák, CSc.", "Ing. Novák Jan, CSc."},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.tituly);
        CAoPracovnik p;
        p.prijmeni = QStringLiteral("Novák");
        p.jmeno = QStringLiteral("Jan");
        p.titul_pred = QString::fromUtf8(c.pred);
        p.titul_za = QString::fromUtf8(c.za);
        EXPECT_EQ(p.FormatJmenoTituly(), QString::fromUtf8(c.tituly));
        // With false the record's method gives a single line, which must match the free function
        // called with the same four parts.
        EXPECT_EQ(p.FormatJmenoRadky(false), QString::fromUtf8(c.tituly4));
        EXPECT_EQ(FormatJmenoTituly4(p.prijmeni, p.jmeno, p.titul_pred, p.titul_za),
                  QString::fromUtf8(c.tituly4));
    }
    CAoPracovnik p = pracovnikZaznamVzor();
    // Blanks around the surname show the difference between the two formats: the full name trims
    // them, while the line format keeps them. With true, each part stands on its own line and the
    // last one ends with a line break too.
    p.prijmeni = QStringLiteral(" Novák ");
    EXPECT_EQ(FormatJmenoPracovnika(p), QStringLiteral("Novák Jan Ing., CSc."));
    EXPECT_EQ(p.FormatJmenoRadky(true), QStringLiteral(" Novák \nJan\nIng.\nCSc.\n"));
}

TEST(CAoPracovnikSZaznamTest, IdentityLinesWithTheBirthNumberText)
{
    CAoPracovnik p = pracovnikZaznamVzor();
    // The ten digits are split after the sixth: 5003151234 becomes 500315/1234.
    EXPECT_EQ(p.GetRodneCisloText(), QStringLiteral("500315/1234"));
    // The two layouts are easy to confuse. This one puts both titles on one line, joined by a
    // comma without a blank, and places the birth surname before the birth number; the next one
    // gives each title its own line and puts the number first.
    EXPECT_EQ(p.FormatJmenoRodneRadky(),
              QStringLiteral("Novák\nJan\nIng.,CSc.\nNovotný\n500315/1234\n"));
    EXPECT_EQ(p.FormatPracovnikRadky(),
              QStringLiteral("Novák\nJan\nIng.\nCSc.\n500315/1234\nNovotný\n"));
    // The number passed in is added as one more line at the end; the rest equals the text without
    // it.
    EXPECT_EQ(p.FormatPracovnikRadek(42),
              QStringLiteral("Novák\nJan\nIng.\nCSc.\n500315/1234\nNovotný\n42\n"));
    // Another identifier is shown as stored.
    p.nema_rodcis = 1;
    EXPECT_EQ(p.GetRodneCisloText(), QStringLiteral("5003151234"));
    p.titul_za.clear();
    // With one title left, the joining comma disappears as well.
    EXPECT_EQ(p.FormatJmenoRodneRadky(), QStringLiteral("Novák\nJan\nIng.\nNovotný\n5003151234\n"));
}

TEST(CAoPracovnikSZaznamTest, RetirementAgeByYearSexAndChildren)
{
    struct Pripad
    {
        int rok;
        quint8 pohlavi;
        quint16 deti;
        // Packed as years x 100 + months, so the last two digits stay below 12: 66 months over 57
        // years must carry into years, not be written as 5766.
        quint16 vek;
    };
    // Worked by hand: a man 60 years + 2 months a year of birth after 1935 (at most 65); a
    // woman from 57, 56, 55, 54, 54 or 53 years (0 to 5+ children) + 4 months a year after
    // 1938, 1939, 1940, 1941, 1941 or 1942, never above the man's age nor 65, 65, 64, 63, 63,
    // 62 years; three and four children are one group of the act, so they share the cap too.
    // Born 1966 with 4 children: 54 years + 4 x 25 months = 62 years 4 months (under 63); with
    // 5: 53 years + 4 x 24 months = 61 years. Born 1950: a man 60 years + 2 x 15 months = 62
    // years 6 months; a woman with two children 55 years + 4 x 10 months = 58 years 4 months.
    // Born 1965: a childless woman 57 years + 4 x 27 months = 66 years, held at the man's 60
    // years + 2 x 30 months = 65; with two children 55 years + 4 x 25 months = 63 years 4
    // months.
    const Pripad pripady[] = {
        {1930, 1, 0, 6000}, {1930, 2, 0, 5700}, {1930, 2, 1, 5600}, {1930, 2, 4, 5400},
        {1930, 2, 7, 5300}, {1936, 1, 0, 6002}, {1946, 1, 0, 6110}, {1959, 1, 0, 6400},
        {1959, 2, 0, 6400}, {1966, 2, 2, 6308}, {1966, 2, 3, 6204}, {1966, 2, 4, 6204},
        {1966, 2, 5, 6100}, {1968, 1, 0, 6500}, {1940, 2, 2, 5500}, {1941, 2, 2, 5504},
        {1969, 1, 0, 6500}, {1969, 2, 0, 6500}, {1969, 2, 2, 6400}, {1969, 2, 3, 6300},
        {1969, 2, 4, 6300}, {1975, 2, 5, 6200}, {1950, 1, 0, 6206}, {1950, 2, 2, 5804},
        {1965, 1, 0, 6500}, {1965, 2, 0, 6500}, {1965, 2, 2, 6304}, {1970, 1, 0, 6500},
        {1970, 2, 0, 6500}, {1970, 2, 2, 6400},
    };
    for (const Pripad& c : pripady) {
        // The cast to int makes the sex print as a number; a quint8 would be streamed as a
        // character.
        SCOPED_TRACE(testing::Message()
                     << c.rok << " sex " << int(c.pohlavi) << " children " << c.deti);
        CAoPracovnik p;
        p.datum_narozeni = InitDatum(quint16(c.rok), 6, 15);
        p.pohlavi = c.pohlavi;
        p.vychov_deti = qint16(c.deti);
        // duchod_vyp keeps its default 0, so this is the computed age and not a stored one.
        EXPECT_EQ(p.GetDuchodVek(), c.vek);
    }
}

TEST(CAoPracovnikSZaznamTest, RetirementFromTheBirthNumberWhenDateOrSexAreMissing)
{
    CAoPracovnik p;
    // The month part 53 is 50 + 3: the added 50 marks a woman, and what is left is March.
    p.rodne_cislo = QStringLiteral("5653151234"); // a woman born 15 March 1956
    p.vychov_deti = 2;
    // Woman with two children born 1956: 55 years + 4 months x 16 = 60 years 4 months.
    EXPECT_EQ(p.GetDuchodVek(), 6004);
    // 15 March 1956 plus 60 years and 4 months gives 15 July 2016.
    EXPECT_TRUE(IsDatumEqual(p.GetDatumDuchodu(), InitDatum(2016, 7, 15)));
    // A read does not change the record.
    EXPECT_EQ(p.datum_narozeni.GetStatus(), COleDateTime::null);

    // The date is passed by reference and starts as null. The function fills it from the birth
    // number, so the caller gets the birth date back along with the age.
    COleDateTime narozeni = InitDatumNull();
    // The sex given wins over the birth number: a man born 1956, 63 years 6 months.
    EXPECT_EQ(GetDuchodovyVek(p.rodne_cislo, narozeni, 1, 2), 6306);
    EXPECT_TRUE(IsDatumEqual(narozeni, InitDatum(1956, 3, 15)));

    COleDateTime zadne = InitDatumNull();
    // With neither a birth number nor a birth date there is nothing to count from, so the result
    // is a null date even though an age is given.
    EXPECT_EQ(GetDatumDuchoduZVeku(QString(), zadne, 6200, 0).GetStatus(), COleDateTime::null);
}

TEST(CAoPracovnikSZaznamTest, RetirementDate)
{
    struct Pripad
    {
        const char* popis;
        COleDateTime narozeni;
        quint16 vek;
        quint16 zkraceni;
        // Dates are compared as year, month and day digits, so 20120930 is 30 September 2012.
        qint32 datum;
    };
    // The target day is cut to the length of the month reached: 31 March plus 62 years 6 months
    // gives 30 September. Shortening 103 is 1 year 3 months, leaving 61 years 3 months. Ten months
    // leave 61 years 8 months, and nine bring the month to zero, which must become December of the
    // year before. The value 14 is accepted as 14 months, the same as 1 year 2 months.
    const Pripad pripady[] = {
        {"31st into a 30-day month", InitDatum(1950, 3, 31), 6206, 0, 20120930},
        {"29 February into a common year", InitDatum(1948, 2, 29), 6200, 0, 20100228},
        {"months carried into the year", InitDatum(1950, 9, 10), 6206, 0, 20130310},
        {"shortening", InitDatum(1950, 3, 15), 6206, 103, 20110615},
        {"shortening borrows a year", InitDatum(1950, 3, 15), 6206, 10, 20111115},
        {"shortening of exactly the month", InitDatum(1950, 3, 15), 6206, 9, 20111215},
        {"shortening in months over a year", InitDatum(1950, 3, 15), 6206, 14, 20110715},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        // The rows are const, while the function takes the birth date by reference and may write
        // to it, hence the local copy.
        COleDateTime narozeni = c.narozeni;
        EXPECT_EQ(GetDatumInt(GetDatumDuchoduZVeku(QString(), narozeni, c.vek, c.zkraceni)),
                  c.datum);
        CAoPracovnik p;
        p.datum_narozeni = c.narozeni;
        // Value 1 makes the record use its own stored age and shortening, so the method must reach
        // the same date as the free function above.
        p.duchod_vyp = 1;
        p.duchod_vek = qint16(c.vek);
        p.duchod_pos = qint16(c.zkraceni);
        EXPECT_EQ(GetDatumInt(p.GetDatumDuchodu()), c.datum);
    }
}

TEST(CAoPracovnikSZaznamTest, StoredRetirementDataWinOverTheComputation)
{
    CAoPracovnik p = pracovnikZaznamVzor(); // a man born 1950: 62 years 6 months
    EXPECT_EQ(p.GetDuchodVek(), 6206);
    // 15 March 1950 plus 62 years 6 months is 15 September 2012.
    EXPECT_EQ(GetDatumInt(p.GetDatumDuchodu()), 20120915);
    p.duchod_vek = 6000;
    EXPECT_EQ(p.GetDuchodVek(), 6206); // computed while duchod_vyp is 0
    p.duchod_vyp = 1;
    EXPECT_EQ(p.GetDuchodVek(), 6000);
    EXPECT_EQ(GetDatumInt(p.GetDatumDuchodu()), 20100315);
    // With value 2 the stored date duchod_nar is returned as it is, and the age no longer plays a
    // part in the date.
    p.duchod_vyp = 2;
    p.duchod_nar = InitDatum(2001, 1, 1);
    EXPECT_TRUE(IsDatumEqual(p.GetDatumDuchodu(), InitDatum(2001, 1, 1)));

    COleDateTime datum = InitDatumNull();
    COleDateTime narozeni = p.datum_narozeni;
    quint16 vek = 0;
    // With false, the age argument is an output: it enters as 0 and comes back as the computed
    // 6206.
    GetDatumDuchoduVek(datum, false, p.rodne_cislo, narozeni, 1, 0, vek, 0);
    EXPECT_EQ(vek, 6206);
    EXPECT_EQ(GetDatumInt(datum), 20120915);
    // The earlier call left 6206 here, so the age is set again. With true it is an input, kept
    // unchanged, and the date follows from it: 1950 + 60 gives 2010.
    vek = 6000;
    GetDatumDuchoduVek(datum, true, p.rodne_cislo, narozeni, 1, 0, vek, 0);
    EXPECT_EQ(vek, 6000);
    EXPECT_EQ(GetDatumInt(datum), 20100315);
}

} // namespace
