#include "reports/stores/CDBSestavyEldp04.h"

#include "SestavyFirmyFixture.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestEldp04.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyReldp09.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

// A recordset bound to the sheet table's columns, each to the row member the table's
// description names, as a recordset of the table binds them.
class RadkyEldp04 : public CDaoODBCRecordset
{
public:
    explicit RadkyEldp04(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
    {
        m_nFields = int(Zsest::Sloupce<VazbaEldp04>().size());
        m_nDefaultType = dbOpenDynaset;
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[ZSEST_ELDP2004]"); }
    void DoFieldExchange(CDaoFieldExchange& fx) override
    {
        Vymena vymena{fx};
        VazbaEldp04()(vymena, m_radek, m_kontext);
    }

    CAoEldp04Zaznam m_radek;
    SestavyKontext m_kontext;

private:
    struct Vymena
    {
        CDaoFieldExchange& fx;
        void operator()(const CDaoSloupec& s, qint32& v) { fx.Long(s.nazev, v); }
        void operator()(const CDaoSloupec& s, qint16& v) { fx.Short(s.nazev, v); }
        void operator()(const CDaoSloupec& s, QString& v) { fx.Text(s.nazev, v, s.sirka); }
        void operator()(const CDaoSloupec& s, COleDateTime& v) { fx.Date(s.nazev, v); }
    };
};

// Firm 1, report user 7; sheet lines of employees 1 and 2 in 2007 and 2008, one line of
// user 8 and one of firm 2.
class Eldp04Test : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
        sql("INSERT INTO ZSEST_ELDP2004 (firma_id, uzivatel_id, pracovnik_id, pomer_id, eldpRok, "
            "eldpKod, eldpPgn) VALUES (1, 7, 1, 1, 2007, 1, 1), (1, 7, 1, 1, 2008, 1, 1), "
            "(1, 7, 2, 1, 2008, 1, 1), (1, 8, 1, 1, 2008, 1, 1), (2, 7, 1, 1, 2008, 1, 1)");
    }

    int radky(const char* podminka)
    {
        return value(QStringLiteral("SELECT count(*) FROM ZSEST_ELDP2004 WHERE %1")
                         .arg(QLatin1String(podminka)))
            .toInt();
    }

    CDBSestavy m_sestavy;
    // The store a run writes the sheet lines through.
    CDBSestavyEldp04 m_uloziste{m_sestavy};
};

} // namespace

TEST_F(Eldp04Test, AnEmployeesYearIsEmptiedAlone)
{
    m_uloziste.OpenEldp04RadkyPrac(1, 2008);
    ASSERT_NE(m_uloziste.GetEldp04(), nullptr);
    EXPECT_TRUE(m_uloziste.GetEldp04()->IsOpen());
    EXPECT_EQ(radky("firma_id=1 AND uzivatel_id=7 AND pracovnik_id=1 AND eldpRok=2008"), 0);
    EXPECT_EQ(radky("1=1"), 4);
    m_uloziste.CloseEldp04Radky();
}

TEST_F(Eldp04Test, YearZeroEmptiesEveryYearOfTheReportUser)
{
    m_uloziste.OpenEldp04Radky(0);
    EXPECT_EQ(radky("firma_id=1 AND uzivatel_id=7"), 0);
    EXPECT_EQ(radky("1=1"), 2);
    // A year empties only that year.
    sql("INSERT INTO ZSEST_ELDP2004 (firma_id, uzivatel_id, pracovnik_id, pomer_id, eldpRok, "
        "eldpKod, eldpPgn) VALUES (1, 7, 1, 1, 2007, 1, 1), (1, 7, 1, 1, 2008, 1, 1)");
    m_uloziste.OpenEldp04Radky(2007);
    EXPECT_EQ(radky("firma_id=1 AND uzivatel_id=7"), 1);
    m_uloziste.CloseEldp04Radky();
}

TEST_F(Eldp04Test, ALineWrittenThroughTheBindingIsStoredAsTheRecordsetStoresIt)
{
    m_uloziste.OpenEldp04Radky(0);
    CAoEldp04Zaznam radek;
    radek.pracovnik = 3;
    radek.pomer = 2;
    radek.rodne_cislo = QStringLiteral("800101/1234");
    radek.uplne_jmeno = QStringLiteral("Nováková Jana");
    radek.misto_narozeni = QStringLiteral("Brno");
    radek.adresa1_3 = QStringLiteral("Dlouhá 5\nPraha");
    radek.eldpRok = 2008;
    radek.eldpTyp = 1;
    radek.eldpOd = COleDateTime(2008, 1, 1, 0, 0, 0);
    radek.eldpDo = COleDateTime(2008, 12, 31, 0, 0, 0);
    radek.eldpPoj = QStringLiteral("ZP");
    radek.eldpKod = 1;
    radek.eldpPgn = 2;
    radek.eldpDny[0] = QStringLiteral("31");
    radek.eldpDny[11] = QStringLiteral("x");
    radek.zaklVym[0] = 25000;
    radek.zaklVym[5] = -1;
    radek.zaklVym[11] = 2147483647;
    m_uloziste.InsertEldp04(radek);

    // The same line appended through a recordset of the table for report user 8.
    RadkyEldp04 rs(&m_data.GetDatabase());
    rs.m_strFilter = CDaoSqlText("1=0");
    rs.Open();
    CBoCasovyStav& stav = *CBoCasovyStav::ProgramovyStav();
    stav.AddTransRef();
    stav.BeginTrans();
    rs.AddNew();
    rs.m_kontext.firmaId = 1;
    rs.m_kontext.uzivatelId = 8;
    rs.m_radek = radek;
    rs.Update();
    stav.CommitTrans();
    rs.Close();

    // Every column with its stored type, the report user apart.
    const QString sloupce =
        value(
            QStringLiteral("SELECT group_concat('quote(' || name || ') || typeof(' || name || ')', "
                           "' || ''|'' || ') FROM pragma_table_info('ZSEST_ELDP2004') "
                           "WHERE name <> 'uzivatel_id'"))
            .toString();
    const auto radekUzivatele = [&](int uzivatel) {
        return value(
                   QStringLiteral(
                       "SELECT %1 FROM ZSEST_ELDP2004 WHERE uzivatel_id = %2 AND pracovnik_id = 3")
                       .arg(sloupce)
                       .arg(uzivatel))
            .toString();
    };
    const QString binding = radekUzivatele(7);
    EXPECT_TRUE(binding.contains(QStringLiteral("'2008-12-31'text"))) << binding.toStdString();
    EXPECT_TRUE(binding.contains(QStringLiteral("2147483647integer"))) << binding.toStdString();
    EXPECT_TRUE(binding.contains(QStringLiteral("NULLnull"))) << binding.toStdString();
    EXPECT_EQ(binding, radekUzivatele(8));
    m_uloziste.CloseEldp04Radky();
}

namespace {

// A row as the sheet builder writes it: the code word, the page word, the period, the day
// words and month flags of the months given (the same for each day of those months) and the
// service periods.
CAoEldp04Zaznam eldp04Radek(quint16 kod, quint16 strana, const COleDateTime& od,
                            const COleDateTime& do_, const char* slovo = "0100",
                            const char* priznak = "01", std::vector<int> mesice = {2},
                            qint32 zaklad = 0, const char* sluzby = "")
{
    CAoEldp04Zaznam r;
    r.pracovnik = 3;
    r.pomer = 1;
    r.eldpRok = 2008;
    r.eldpTyp = 1;
    r.eldpKod = qint16(kod);
    r.eldpPgn = qint16(strana);
    r.eldpOd = od;
    r.eldpDo = do_;
    r.eldpVCM = QString::fromLatin1(sluzby);
    for (int m = 1; m <= 12; ++m) {
        const bool ano = std::find(mesice.begin(), mesice.end(), m) != mesice.end();
        QString dny;
        for (int d = 0; d < 31; ++d)
            dny += QLatin1String(ano ? slovo : "0000");
        r.eldpDny[std::size_t(m - 1)] = dny;
        r.eldpPoj += QLatin1String(ano ? priznak : "00");
        r.zaklVym[std::size_t(m - 1)] = ano ? zaklad : 0;
    }
    return r;
}

QString eldp04Kod(CDBSestavy& sestavy, const std::vector<CAoEldp04Zaznam>& radky, quint16 strana)
{
    CAoEldp04Listek l;
    CDBSestavyEldp04(sestavy).BuildEldp04Listek(radky, l, strana);
    return l.radky.empty() ? QString() : l.radky.front().kod;
}

} // namespace

TEST_F(Eldp04Test, TheLineCodeNamesTheActivityTheKindOfLineAndTheFlag)
{
    const COleDateTime od = InitDatum(2008, 2, 1);
    const COleDateTime po = InitDatum(2008, 2, 29);
    // Activity kind 0 on sheets 0 to 6: "0", "1", "2", "A", "B", "C" and "C" again.
    std::vector<CAoEldp04Zaznam> listy;
    for (quint16 s = 0; s < 7; ++s)
        listy.push_back(eldp04Radek(0, quint16(s << 8), od, po));
    const char* znaky = "012ABCC";
    for (quint16 s = 0; s < 7; ++s)
        EXPECT_EQ(eldp04Kod(m_sestavy, listy, quint16(s << 8)),
                  QString(QLatin1Char(znaky[s])) + QStringLiteral("++"))
            << s;
    // Activity kind 1 on its first sheet; a pension-age line of kind 4; a sickness line after
    // the end with the "S" flag (month flag 0x40); the pension-age code-200 line.
    EXPECT_EQ(eldp04Kod(m_sestavy, {eldp04Radek(0x0100, 0, od, po)}, 0), QStringLiteral("3++"));
    EXPECT_EQ(eldp04Kod(m_sestavy, {eldp04Radek(0x040A, 0, od, po)}, 0), QStringLiteral("4D+"));
    EXPECT_EQ(eldp04Kod(m_sestavy, {eldp04Radek(101, 0, od, po, "1100", "41")}, 0),
              QStringLiteral("0NS"));
    EXPECT_EQ(eldp04Kod(m_sestavy, {eldp04Radek(0x0A00 | 210, 0, od, po)}, 0),
              QStringLiteral("TP+"));
    // A row of type 0 (not chosen) or without data leaves no line.
    CAoEldp04Zaznam nevybrany = eldp04Radek(0, 0, od, po);
    nevybrany.eldpTyp = 0;
    EXPECT_TRUE(eldp04Kod(m_sestavy, {nevybrany}, 0).isEmpty());
    EXPECT_TRUE(eldp04Kod(m_sestavy, {eldp04Radek(0, 0, od, po, "0000", "00")}, 0).isEmpty());
}

TEST_F(Eldp04Test, TheWholeYearAndTheCode200LineAndTheServiceBoxes)
{
    // Every month flagged "no premium and wholly without base days" (0x02 | 0x80): an
    // ordinary line counts none of its insured days and marks the month; twelve marks over
    // 1.1.-31.12. become the one whole-year mark 13.
    std::vector<int> rok{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    CAoEldp04Listek l;
    ASSERT_TRUE(CDBSestavyEldp04(m_sestavy).BuildEldp04Listek(
        {eldp04Radek(0, 0, InitDatum(2008, 1, 1), InitDatum(2008, 12, 31), "0300", "82", rok)}, l,
        0));
    ASSERT_EQ(l.radky.size(), 1u);
    EXPECT_EQ(l.radky[0].mesice, (std::array<quint8, 13>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13}));
    EXPECT_EQ(l.radky[0].dny, 0);
    // The same months over 1.1.-30.12. keep their twelve marks.
    l = CAoEldp04Listek();
    CDBSestavyEldp04(m_sestavy).BuildEldp04Listek(
        {eldp04Radek(0, 0, InitDatum(2008, 1, 1), InitDatum(2008, 12, 30), "0300", "82", rok)}, l,
        0);
    EXPECT_EQ(l.radky[0].mesice[11], 12);
    EXPECT_EQ(l.radky[0].mesice[12], 0);

    // The code-200 line (start 31.12.2999): no dates and no days, only its base.
    l = CAoEldp04Listek();
    CDBSestavyEldp04(m_sestavy).BuildEldp04Listek(
        {eldp04Radek(200, 0, InitDatum(2999, 12, 31), InitDatum(2008, 3, 31), "0100", "01", {3},
                     4500)},
        l, 0);
    ASSERT_EQ(l.radky.size(), 1u);
    EXPECT_EQ(l.radky[0].kod, QStringLiteral("0P+"));
    EXPECT_EQ(l.radky[0].od.GetStatus(), COleDateTime::null);
    EXPECT_EQ(l.radky[0].do_.GetStatus(), COleDateTime::null);
    EXPECT_EQ(l.radky[0].dny, 0);
    EXPECT_EQ(l.radky[0].zaklad, 4500);

    // One maternity and two military periods, the same periods on both lines: each listed
    // once; box 1 the maternity (count 0 for a single period), box 2 the military service
    // from its first start to its last end, count 2.
    const char* sluzby = "M\n20080101\n20080131\nV\n20080301\n20080310\nV\n20080401\n20080410\n";
    l = CAoEldp04Listek();
    CDBSestavyEldp04(m_sestavy).BuildEldp04Listek(
        {eldp04Radek(0, 0, InitDatum(2008, 1, 1), InitDatum(2008, 6, 30), "0100", "01", {2}, 0,
                     sluzby),
         eldp04Radek(0, 0, InitDatum(2008, 7, 1), InitDatum(2008, 9, 30), "0100", "01", {8}, 0,
                     sluzby)},
        l, 0);
    EXPECT_EQ(l.sluzby.size(), 3u);
    EXPECT_EQ(l.sluzba1.druh, 'M');
    EXPECT_EQ(l.sluzba1.pocet, 0);
    EXPECT_TRUE(IsDatumEqual(l.sluzba1.do_, InitDatum(2008, 1, 31)));
    EXPECT_EQ(l.sluzba2.druh, 'V');
    EXPECT_EQ(l.sluzba2.pocet, 2);
    EXPECT_TRUE(IsDatumEqual(l.sluzba2.od, InitDatum(2008, 3, 1)));
    EXPECT_TRUE(IsDatumEqual(l.sluzba2.do_, InitDatum(2008, 4, 10)));
}

// Clearing a filled image gives exactly a new one; reading with a batch to store into keeps
// every row of the employee's year in that batch, also the rows of other pages.
TEST_F(Eldp04Test, AClearedImageIsANewOneAndTheReaderStoresEveryRowInTheBatch)
{
    const char* sluzby = "M\n20080101\n20080131\n";
    std::vector<CAoEldp04Zaznam> radky{
        eldp04Radek(0, 0, InitDatum(2008, 1, 1), InitDatum(2008, 6, 30), "0100", "01", {2}, 900,
                    sluzby),
        eldp04Radek(0, 1, InitDatum(2008, 7, 1), InitDatum(2008, 9, 30), "0100", "01", {8}, 700)};
    radky[0].uplne_jmeno = QStringLiteral("Nováková\nJana\nIng.");
    radky[0].rodne_cislo = QStringLiteral("8551011234");
    radky[0].adresa1_3 = QStringLiteral("0123\nLipová\n12\nBrno\nBrno 2\n60200");
    CAoEldp04Listek l;
    ASSERT_TRUE(CDBSestavyEldp04(m_sestavy).BuildEldp04Listek(radky, l, 0));
    ASSERT_EQ(l.radky.size(), 1u);
    ASSERT_EQ(l.sluzby.size(), 1u);
    ASSERT_EQ(l.prijmeni, QStringLiteral("Nováková"));
    ASSERT_EQ(l.org_varsym, QStringLiteral("0123"));
    l.Clear();
    const CAoEldp04Listek novy;
    EXPECT_EQ(l.vytvoren, 0);
    EXPECT_TRUE(l.radky.empty());
    EXPECT_TRUE(l.sluzby.empty());
    EXPECT_EQ(l.sluzba1, novy.sluzba1);
    EXPECT_EQ(l.sluzba1.pocet, 0);
    for (const QString* text : {&l.prijmeni, &l.jmeno, &l.titul, &l.rodne_cislo, &l.ulice,
                                &l.cislo_domu, &l.obec, &l.posta, &l.psc, &l.org_varsym,
                                &l.org_nazev, &l.org_ico, &l.org_ulice, &l.org_obec, &l.org_psc})
        EXPECT_TRUE(text->isEmpty()) << text->toStdString();
    EXPECT_EQ(l.rok, 0);
    EXPECT_EQ(l.vyhotoveno.GetStatus(), COleDateTime::null);
    EXPECT_EQ(l.zamestnan_od.GetStatus(), COleDateTime::null);

    // The rows in the work table, read for page 0 with a batch to store into.
    m_uloziste.OpenEldp04RadkyPrac(3, 2008);
    for (const CAoEldp04Zaznam& r : radky)
        m_uloziste.InsertEldp04(r);
    m_uloziste.CloseEldp04Radky();
    const qint32 davka = CDBSestavyEldp04(m_sestavy).CreateDavkaReldp04(1);
    ASSERT_NE(davka, 0);
    ASSERT_TRUE(CDBSestavyEldp04(m_sestavy).ReadEldp04Listek(38, 3, 2008, 0, l, 0, davka));
    EXPECT_EQ(l.radky.size(), 1u);
    // Both rows, page 0's and page 1's, read back from the batch.
    CAoEldp04Listek zDavky;
    ASSERT_TRUE(CDBSestavyEldp04(m_sestavy).ReadEldp04Listek(45, 3, 2008, davka, zDavky, 1));
    ASSERT_EQ(zDavky.radky.size(), 1u);
    EXPECT_EQ(zDavky.radky[0].zaklad, 700);
    zDavky.Clear();
    ASSERT_TRUE(CDBSestavyEldp04(m_sestavy).ReadEldp04Listek(45, 3, 2008, davka, zDavky, 0));
    EXPECT_EQ(zDavky.radky[0].zaklad, 900);
    // A batch the reader was not given stays empty.
    const qint32 jina = CDBSestavyEldp04(m_sestavy).CreateDavkaReldp04(1);
    CDBSestavyEldp04(m_sestavy).ReadEldp04Listek(38, 3, 2008, 0, l, 0);
    zDavky.Clear();
    EXPECT_FALSE(CDBSestavyEldp04(m_sestavy).ReadEldp04Listek(45, 3, 2008, jina, zDavky, 0));
}

namespace {

// The rows of `tabulka` (UlozeneRadkyTabulky); the columns `hodiny` hold the clock: each must be
// a text "YYYY-MM-DD HH:MM:SS" within [pred, po] and shows as "column=*".
QString eldpRadky(const std::function<QVariant(const QString&)>& dotaz, const char* tabulka,
                  const QStringList& hodiny, const QDateTime& pred, const QDateTime& po)
{
    const QString nazev = QLatin1String(tabulka);
    for (const QString& s : hodiny) {
        const QString sloupec =
            dotaz(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = '%2'")
                      .arg(nazev, s))
                .toString();
        if (sloupec != u"1")
            continue;
        const QString chyba =
            dotaz(QStringLiteral("SELECT group_concat(%1, ',') FROM %2 WHERE NOT (typeof(%1) = "
                                 "'text' AND %1 BETWEEN '%3' AND '%4' AND length(%1) = 19)")
                      .arg(s, nazev, pred.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                           po.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))))
                .toString();
        EXPECT_TRUE(chyba.isEmpty()) << s.toStdString() << ": " << chyba.toStdString();
    }
    return UlozeneRadkyTabulky(dotaz, nazev, QStringLiteral("1=1"), hodiny);
}

QDateTime eldpTed()
{
    QDateTime ted = QDateTime::currentDateTime();
    ted.setTime(QTime(ted.time().hour(), ted.time().minute(), ted.time().second()));
    return ted;
}

} // namespace

// The batches of both sheet kinds and a stored sheet line keep every column: the report user,
// the clock to the second as the issue date, the flags the program does not set as 0, empty
// texts and dates as NULL.
TEST_F(Eldp04Test, TheBatchesAndAStoredSheetLineKeepEveryColumn)
{
    // Employee 3's 2008 line with every text and date.
    CAoEldp04Zaznam r;
    r.pracovnik = 3;
    r.pomer = 2;
    r.rodne_cislo = QStringLiteral("800101/1234");
    r.rodne_prijmeni = QStringLiteral("Nová");
    r.uplne_jmeno = QStringLiteral("Nováková Jana");
    r.misto_narozeni = QStringLiteral("Brno");
    r.adresa1_3 = QStringLiteral("Dlouhá 5\nPraha");
    r.eldpRok = 2008;
    r.eldpTyp = 1;
    r.eldpOd = COleDateTime(2008, 1, 1, 0, 0, 0);
    r.eldpDo = COleDateTime(2008, 12, 31, 0, 0, 0);
    r.eldpPoj = QStringLiteral("ZP");
    r.eldpVCM = QStringLiteral("A");
    r.datum_narozeni = COleDateTime(1980, 1, 1, 0, 0, 0);
    r.eldpKod = 1;
    r.eldpPgn = 2;
    r.zacatek = COleDateTime(2008, 1, 1, 0, 0, 0);
    for (int m = 0; m < 12; ++m) {
        r.eldpDny[std::size_t(m)] = m == 11 ? QString() : QString::number(28 + m % 3);
        r.zaklVym[std::size_t(m)] = 20000 + m;
    }
    // The stores read the clock through std::time, which may trail Qt's clock by a tick: at a
    // second's turn the issue date can be the second before the test's own reading.
    const QDateTime pred = eldpTed().addSecs(-1);
    m_data.GetTransScope().AddTransRef();
    const qint32 davka04 = CDBSestavyEldp04(m_sestavy).CreateDavkaReldp04(1);
    CDBSestavyEldp04(m_sestavy).StoreReldp04Radek(davka04, r);
    const qint32 davka09 = CDBSestavyReldp09(m_sestavy).CreateDavkaReldp09(2);
    m_data.GetTransScope().CommitTrans();
    const QDateTime po = QDateTime::currentDateTime();
    ASSERT_GT(davka04, 0);
    EXPECT_GT(davka09, davka04);

    const QStringList hodiny{QStringLiteral("vydano_dat"), QStringLiteral("eldpvydzedne")};
    const auto hodnota = [this](const QString& dotaz) { return value(dotaz); };
    EXPECT_EQ(eldpRadky(hodnota, "UZIV_RELDP_DAVKA", hodiny, pred, po),
              QStringLiteral("firma_id=1 ddavka_reldp_id=%1 uzivatel_id=7 vydano_dat=* "
                             "neprijata=0 info_davka=1\n"
                             "firma_id=1 ddavka_reldp_id=%2 uzivatel_id=7 vydano_dat=* "
                             "neprijata=0 info_davka=2")
                  .arg(davka04)
                  .arg(davka09));
    const qint32 listek =
        value(QStringLiteral("SELECT llistek_reldp_id FROM PRAC_RELDP_LISTEK")).toInt();
    EXPECT_EQ(eldpRadky(hodnota, "PRAC_RELDP_LISTEK", hodiny, pred, po),
              QStringLiteral("firma_id=1 pracovnik_id=3 llistek_reldp_id=%1 eldppgn=2 "
                             "davka_reldp_id=%2 logicky_zrusen=0 eldprok=2008 "
                             "datum_narozeni='1980-01-01' rodne_cislo='800101/1234' "
                             "rodne_prijmeni='Nová' uplne_jmeno='Nováková Jana' "
                             "misto_narozeni='Brno' posledni_prijmeni=NULL "
                             "adresa1_3='Dlouhá 5\nPraha' eldptyp=1 zacatek='2008-01-01' "
                             "eldpvydzedne=* eldpoprzedne=NULL info_eldp=0 uzivatel_id=7")
                  .arg(listek)
                  .arg(davka04));
    QString dny;
    QString zaklady;
    for (int m = 1; m <= 12; ++m) {
        dny += QStringLiteral(" eldpdnym%1=%2")
                   .arg(m, 2, 10, QChar(u'0'))
                   .arg(m == 12 ? QStringLiteral("NULL")
                                : QStringLiteral("'%1'").arg(28 + (m - 1) % 3));
        zaklady += QStringLiteral(" zaklvym%1=%2").arg(m, 2, 10, QChar(u'0')).arg(20000 + m - 1);
    }
    EXPECT_EQ(eldpRadky(hodnota, "PRAC_RELDP_DATA", hodiny, pred, po),
              QStringLiteral("firma_id=1 pracovnik_id=3 listek_reldp_id=%1 eldppgn=2 pomer_id=2 "
                             "eldpkod=1 eldpod='2008-01-01' eldpdo='2008-12-31' eldppoj='ZP'")
                      .arg(listek) +
                  dny + zaklady + QStringLiteral(" eldpvcm='A'"));
}
