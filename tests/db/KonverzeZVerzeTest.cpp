// A data set of each version the upgrade chain starts from, made by the program's own steps from
// the version-5.00 base, with rows the later steps migrate; upgraded to 10.00, its migrated rows
// hold the values worked out by hand (each case says how).

#include "KonverzeTestData.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/ZakladVerze500.h"

#include <QMap>

namespace {

// The firm, its code-list item 0 and the country the step to 5.04 gives every address and
// organisation (list 1, item 256), an employee and a relation; valid at every version.
constexpr const char* kZVerzeFirma[] = {
    "INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Pila')",
    "INSERT INTO UZIV_CISELNIK (firma_id, uzc_kod, uzc_ciselnik, uzc_text, zruseno) VALUES (1, "
    "0, 0, '< nezadáno >', 0), (1, 256, 1, 'Česká republika', 0)",
    "INSERT INTO PRAC (firma_id, ppracovnik_id, prijmeni) VALUES (1, 7, 'Nováková')",
};

// A component of firm 1 with its descriptions and one item of the amount under it (the moves
// take only components that have a description).
QStringList zVerzeSlozka(int kod, const char* nazev, int hodnota, const char* tabulka = "MZDA")
{
    const QString k = QString::number(kod);
    const QString h = QString::number(hodnota);
    const QString n = QString::fromUtf8(nazev);
    QStringList prikazy = {
        QStringLiteral("INSERT INTO POPIS_SLOZKA (firma_id, ppsloz_kod) VALUES (1, %1)").arg(k),
        QStringLiteral("INSERT INTO POPIS_SLOZKA_H (firma_id, psloz_kod, vypocet, danzapocet, "
                       "sazbaproc, informace, infsumace, infstatist, infkategor) VALUES (1, %1, "
                       "0, 0, 0, 0, 0, 0, 0)")
            .arg(k),
        QStringLiteral("INSERT INTO POPIS_SLOZKA_T (firma_id, jazyk, psloz_kod, nazev, zkratka) "
                       "VALUES (1, 1, %1, '%2', '%2')")
            .arg(k, n)};
    if (QLatin1String(tabulka) == QLatin1String("NEPRIT"))
        prikazy.append(QStringLiteral("INSERT INTO NEPRIT (firma_id, pracovnik_id, cislo_pp, "
                                      "mesic, odkud, cislo, kod, hodnota) VALUES (1, 7, 1, 601, "
                                      "0, 1, %1, %2)")
                           .arg(k, h));
    else
        prikazy.append(QStringLiteral("INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, "
                                      "odkud, kod, cislo, hodnota, informace) VALUES (1, 7, 1, "
                                      "601, 0, %1, 1, %2, 0)")
                           .arg(k, h));
    return prikazy;
}

struct ZVerzeKontrola
{
    QString dotaz;
    QStringList radky;
};

struct ZVerzePripad
{
    int verze;
    QStringList prikazy;
    QList<ZVerzeKontrola> kontroly;
};

// Where the renumberings take the item of the amount and the component's description.
ZVerzeKontrola zVerzeKodSlozky(const char* nazev, int hodnota, int kod,
                               const char* tabulka = "MZDA")
{
    return {QStringLiteral("SELECT (SELECT group_concat(kod) FROM %1 WHERE hodnota = %3), "
                           "(SELECT group_concat(psloz_kod) FROM POPIS_SLOZKA_T WHERE nazev = "
                           "'%2')")
                .arg(QLatin1String(tabulka), QString::fromUtf8(nazev))
                .arg(hodnota),
            {QStringLiteral("%1 %1").arg(kod)}};
}

QList<ZVerzePripad> zVerzePripady()
{
    // 5.04 (Part of the step from 5.00): the postal code becomes text, "UPDATE ADRESA SET
    // psc = psc_numb where psc_numb <> 0": 11000 is "11000", 0 stays empty.
    const QStringList adresy = {
        "INSERT INTO ADRESA (firma_id, adresa_id, psc) VALUES (1, 1, 11000), (1, 2, 0)"};
    const ZVerzeKontrola psc = {
        "SELECT adresa_id, coalesce(psc, '-'), typeof(psc) FROM ADRESA ORDER BY 1",
        {"1 11000 text", "2 - null"}};
    // The component 3050 of 5.00: 6.00 moves 3050 to 3011 (its item 8 of the renumbering),
    // 7.00 3011 to 3018 ("MZDA - POJISTNÉ"), 8.00 3018 to 3027 (pair 12, after pair 8 moved
    // the older 3027 to 3011); no later step renumbers.
    const ZVerzeKontrola bonus3027 = zVerzeKodSlozky("Bonus", 1500, 3027);

    // 6.00 splits the hundredths: zapdes = (123456 mod 100) * 100 = 5600, zapvyd =
    // Fix(123456 / 100) = 1234; of 6003 hodnota 12345 → 123, sazba 678 → 6 and pocdal =
    // (12345 mod 100) * 100 + 65536 * ((678 mod 100) * 100) = 4500 + 65536 * 7800 =
    // 511 185 300. Absence 2100 and component 6003 are renumbered by no step.
    const QStringList setiny504 = {
        "INSERT INTO NEPRIT (firma_id, pracovnik_id, cislo_pp, mesic, odkud, cislo, kod, zapvyd) "
        "VALUES (1, 7, 1, 601, 0, 1, 2100, 123456)",
        "INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, odkud, kod, cislo, hodnota, "
        "sazba, informace) VALUES (1, 7, 1, 601, 0, 6003, 1, 12345, 678, 0)"};
    const ZVerzeKontrola setiny = {
        "SELECT (SELECT zapvyd || ' ' || zapdes FROM NEPRIT WHERE kod = 2100), (SELECT hodnota || "
        "' ' || sazba || ' ' || pocdal FROM MZDA WHERE kod = 6003)",
        {"1234 5600 123 6 511185300"}};

    // 7.00: wage items 2599 to 2500 go up by 300 (2550 → 2850), the absence 2301 to 2500;
    // neither is moved again.
    const QStringList kody604 =
        zVerzeSlozka(2550, "Náhrada", 1600) + zVerzeSlozka(2301, "Nemoc", 1700, "NEPRIT");
    const QList<ZVerzeKontrola> kontroly604 = {zVerzeKodSlozky("Náhrada", 1600, 2850),
                                               zVerzeKodSlozky("Nemoc", 1700, 2500, "NEPRIT")};

    // 7.04 gives every organisational unit the insurer reference 0.
    const QStringList utvar = {
        "INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev) VALUES (1, 3, 'Dílna')"};
    const ZVerzeKontrola utvar704 = {"SELECT utvnazev, referzp_id FROM UTVAR", {"Dílna 0"}};

    // 8.00: the car benefit 1108 becomes 1115 (pair 20); the tax item 3004 keeps its counts in
    // hundredths (pocjed 12 → 1200, pocdal 3 → 300).
    const QStringList polozky704 =
        zVerzeSlozka(1108, "Auto", 1800) +
        QStringList{"INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo, hodnota, "
                    "pocjed, pocdal) VALUES (1, 7, 712, 0, 3004, 1, 900, 12, 3)"};
    const QList<ZVerzeKontrola> kontroly704 = {
        zVerzeKodSlozky("Auto", 1800, 1115),
        {"SELECT hodnota, pocjed, pocdal FROM DAN WHERE kod = 3004", {"900 1200 300"}}};

    // 8.06: the tax items 3005 to 3007 carry their count as the cost centre:
    // cislo_stred = pocdal = 700.
    const QStringList dan806 = {
        "INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo, hodnota, pocdal, "
        "cislo_stred) VALUES (1, 7, 803, 0, 3005, 1, 250, 700, 0)"};
    const ZVerzeKontrola stred = {"SELECT hodnota, cislo_stred FROM DAN WHERE kod = 3005",
                                  {"250 700"}};

    // 9.00 unpacks the absences' reduction below code 3000: 20 × 65536 + 50 = 1 310 770 gives
    // proc_kratit 50 and prac_dny 20, 40 000 (above 32767) gives 40000 - 65536 = -25536 and 0;
    // code 3100 keeps the new columns' default 0. Every working time gets kod 1 and odkud 0.
    const QStringList kratit = {
        "INSERT INTO NEPRIT (firma_id, pracovnik_id, cislo_pp, mesic, odkud, cislo, kod, kratit) "
        "VALUES (1, 7, 1, 805, 0, 1, 2100, 1310770), (1, 7, 1, 805, 0, 2, 2101, 40000), (1, 7, 1, "
        "805, 0, 3, 3100, 1310770)",
        "INSERT INTO UVAZEK (firma_id, pracovnik_id, cislo_pp, mesic, delkatur) VALUES (1, 7, 1, "
        "805, 8)"};
    const QList<ZVerzeKontrola> kontroly900 = {
        {"SELECT kod, proc_kratit, prac_dny FROM NEPRIT WHERE mesic = 805 ORDER BY kod",
         {"2100 50 20", "2101 -25536 0", "3100 0 0"}},
        {"SELECT delkatur, kod, odkud FROM UVAZEK", {"8 1 0"}}};

    // 9.06: the three insurances' assessment bases of a relation month become its bases for
    // the contributions.
    const QStringList mesic906 = {
        "INSERT INTO PPOMER_MES (firma_id, pracovnik_id, cislo_pp, mesic, spoj_sumavzakl, "
        "dpoj_sumavzakl, zpoj_sumavzakl) VALUES (1, 7, 1, 903, 20000, 30000, 40000)"};
    const ZVerzeKontrola zaklady906 = {
        "SELECT spoj_odvodzakl, dpoj_odvodzakl, zpoj_odvodzakl FROM PPOMER_MES WHERE mesic = 903",
        {"20000 30000 40000"}};

    // 9.08: each component's statistics code is copied into the column of the 2010 return.
    const QStringList statistika = {
        "INSERT INTO POPIS_SLOZKA (firma_id, ppsloz_kod) VALUES (1, 1010)",
        "INSERT INTO POPIS_SLOZKA_H (firma_id, psloz_kod, vypocet, danzapocet, sazbaproc, "
        "informace, infsumace, infstatist, infkategor) VALUES (1, 1010, 0, 0, 0, 0, 0, 77, 0)"};
    const ZVerzeKontrola statistika908 = {
        "SELECT infstatist, infstat104 FROM POPIS_SLOZKA_H WHERE psloz_kod = 1010", {"77 77"}};

    // 10.00: the first report of type 4 (by data code) moves to 5000, so by 5000 - 300 = 4700:
    // reports 300 and 301 become 5000 and 5001, their data codes 40 and 41 become 4740 and
    // 4741 in the definitions and in the users' data rows, the user's setting goes with its
    // report; a report of type 7 stays, its data code 99 becomes 25000.
    const QStringList sestavy = {
        "INSERT INTO SESTAVY_LST (firma_id, kod_lst, kod_data, typ_lst, nazev) VALUES (1, 300, "
        "40, 4, 'Výplatní páska'), (1, 301, 41, 4, 'Rekapitulace'), (1, 700, 99, 7, 'Vlastní')",
        "INSERT INTO SESTAVY_ULST (firma_id, kod_lst, uzivatel_id) VALUES (1, 300, 1), (1, 700, "
        "1)",
        "INSERT INTO SESTAVY_UDATA (firma_id, uzivatel_id, kod_data) VALUES (1, 1, 40), (1, 1, "
        "41), (1, 1, 99)"};
    const QList<ZVerzeKontrola> kontroly1000 = {
        {"SELECT kod_lst, kod_data, nazev FROM SESTAVY_LST ORDER BY 1",
         {"700 25000 Vlastní", "5000 4740 Výplatní páska", "5001 4741 Rekapitulace"}},
        {"SELECT kod_lst FROM SESTAVY_ULST ORDER BY 1", {"700", "5000"}},
        {"SELECT kod_data FROM SESTAVY_UDATA ORDER BY 1", {"4740", "4741", "25000"}}};

    const QStringList bonus3050 = zVerzeSlozka(3050, "Bonus", 1500);
    const QStringList bonus3011 = zVerzeSlozka(3011, "Bonus", 1500);
    const QStringList bonus3018 = zVerzeSlozka(3018, "Bonus", 1500);
    QList<ZVerzePripad> pripady = {
        {500, adresy + bonus3050, {psc, bonus3027}},
        // 5.02 runs the step to 5.04 as 5.00 does.
        {502, adresy, {psc}},
        {504, setiny504 + bonus3050, {setiny, bonus3027}},
        // 7.00 then 8.00 take 3011 on to 3018 and 3027.
        {600, bonus3011, {bonus3027}},
        {602, bonus3011, {bonus3027}},
        {604, kody604 + bonus3011, kontroly604 + QList<ZVerzeKontrola>{bonus3027}},
        // 6.06 runs the step to 6.04 once more before the one to 7.00.
        {606, kody604 + bonus3011, kontroly604 + QList<ZVerzeKontrola>{bonus3027}},
        // 8.00 takes 3018 to 3027.
        {700, utvar + bonus3018, {utvar704, bonus3027}},
        {702, utvar + bonus3018, {utvar704, bonus3027}},
        {704, polozky704 + bonus3018, kontroly704 + QList<ZVerzeKontrola>{bonus3027}},
        {800, dan806 + kratit, kontroly900 + QList<ZVerzeKontrola>{stred}},
        {802, dan806 + kratit, kontroly900 + QList<ZVerzeKontrola>{stred}},
        {804, dan806 + kratit, kontroly900 + QList<ZVerzeKontrola>{stred}},
        {806, kratit + sestavy, kontroly900 + kontroly1000},
        {900, mesic906 + statistika, {zaklady906, statistika908}},
        {902, mesic906 + sestavy, kontroly1000 + QList<ZVerzeKontrola>{zaklady906}},
        {904, mesic906 + statistika, {zaklady906, statistika908}},
        {906, statistika + sestavy, kontroly1000 + QList<ZVerzeKontrola>{statistika908}},
        {908, sestavy, kontroly1000},
        {910, sestavy, kontroly1000},
    };
    return pripady;
}

} // namespace

// Each start version of the chain, made from the base of 5.00 by the chain itself, takes its rows
// and reaches 10.00 without a message; the rows hold their migrated values and the firm's other
// rows are as they were.
TEST(KonverzeZVerzeTest, ADataSetOfEachStartVersionReachesTenWithItsRowsMigrated)
{
    RecordingHandler handler;
    TempFolder folder;
    CDaoODBCWorkspace workspace;
    // One run of the chain leaves a copy of the data set at every version it reaches.
    QMap<int, QString> snimky;
    {
        const QString soubor = folder.file(QStringLiteral("RETEZ.db"));
        CDaoODBCDatabase::Create(soubor);
        CDaoODBCDatabase db(&workspace);
        db.Open(soubor, false, false);
        CreateZakladVerze500(db);
        const auto snimek = [&](int verze) {
            const QString cesta = folder.file(QStringLiteral("V%1.db").arg(verze));
            QSqlQuery q(db.connection());
            q.prepare(QStringLiteral("VACUUM INTO ?"));
            q.addBindValue(cesta);
            ASSERT_TRUE(q.exec());
            snimky.insert(verze, cesta);
        };
        snimek(500);
        ZpravyKonverze zpravy;
        CKonverzeAccessDB konverze(db, zpravy);
        konverze.SetPoKroku(snimek);
        ASSERT_TRUE(konverze.Convert(500, 1000));
        db.Close();
    }
    // 5.02 stands in the link of 5.00 and has its schema. 6.06 runs the step to 6.04 before the
    // one to 7.00, so it has the schema that step starts from (no Part gives it otherwise), that
    // of 6.02. Each is that data set with its own version stored.
    for (const auto& [verze, jako] : {std::pair{502, 500}, std::pair{606, 602}}) {
        const QString cesta = folder.file(QStringLiteral("V%1.db").arg(verze));
        ASSERT_TRUE(QFile::copy(snimky.value(jako), cesta));
        CDaoODBCDatabase db(&workspace);
        db.Open(cesta, false, false);
        db.Execute(CDaoSqlText(QStringLiteral("UPDATE STAV_DATABAZE SET verze = %1").arg(verze)));
        db.Close();
        snimky.insert(verze, cesta);
    }

    int pripad = 0;
    for (const ZVerzePripad& p : zVerzePripady()) {
        SCOPED_TRACE(QStringLiteral("from %1").arg(p.verze).toStdString());
        ASSERT_TRUE(snimky.contains(p.verze));
        const QString soubor = folder.file(QStringLiteral("PRIPAD%1.db").arg(++pripad));
        ASSERT_TRUE(QFile::copy(snimky.value(p.verze), soubor));
        CDaoODBCDatabase db(&workspace);
        db.Open(soubor, false, false);
        ASSERT_EQ(KonverzeRadky(db, QStringLiteral("SELECT verze FROM STAV_DATABAZE")),
                  QStringList{QString::number(p.verze)});
        QStringList prikazy;
        for (const char* prikaz : kZVerzeFirma)
            prikazy.append(QString::fromUtf8(prikaz));
        for (const QString& prikaz : prikazy + p.prikazy) {
            SCOPED_TRACE(prikaz.toStdString());
            ASSERT_NO_THROW(db.Execute(CDaoSqlText(prikaz)));
        }
        ZpravyKonverze zpravy;
        {
            CKonverzeAccessDB konverze(db, zpravy);
            EXPECT_TRUE(konverze.Convert(p.verze, 1000));
        }
        // Firm 1 has no settings row: the way through 8.00 tells that its row is not found.
        EXPECT_EQ(zpravy.kody, p.verze < 800 ? QStringList{QStringLiteral("3021")} : QStringList());
        EXPECT_EQ(KonverzeRadky(db, QStringLiteral("SELECT verze FROM STAV_DATABAZE")),
                  QStringList{QStringLiteral("1000")});
        for (const ZVerzeKontrola& k : p.kontroly)
            EXPECT_EQ(KonverzeRadky(db, k.dotaz), k.radky) << k.dotaz.toStdString();
        // The firm's own rows came along untouched.
        EXPECT_EQ(KonverzeRadky(db, QStringLiteral("SELECT ffirma_id, firnazev FROM FIRMA")),
                  QStringList{QStringLiteral("1 Pila")});
        EXPECT_EQ(KonverzeRadky(db, QStringLiteral("SELECT ppracovnik_id, prijmeni FROM PRAC")),
                  QStringList{QStringLiteral("7 Nováková")});
        db.Close();
    }
}
