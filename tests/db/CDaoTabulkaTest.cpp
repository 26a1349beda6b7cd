// The table writes driven by the schema description: the rows of an employment relation
// written, read and deleted by key through them, on the desktop kind and through the ODBC
// driver manager, and the row bindings checked against the schema.

#include "db/CDaoTabulka.h"

#include "DaoTestSupport.h"
#include "ZamestnanciTestSupport.h"
#include "common/CAoDanRok.h"
#include "common/CAoHlaseniZPS.h"
#include "common/CAoPerson.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPrijmyMesS.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CAoRodinaS.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/recordsets/NewDataSet.h"

#include <QSqlQuery>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

class CDaoTabulkaTest : public DataSetTest
{
protected:
    // The first column of each row the select gives, read through a connection of its own.
    QStringList ulozeno(const QString& select) const
    {
        SideConnection strana(m_path);
        QSqlQuery q(strana.db());
        EXPECT_TRUE(q.exec(select)) << select.toStdString();
        QStringList radky;
        while (q.next())
            radky << q.value(0).toString();
        return radky;
    }
};

CAoPomerMesS mesic(quint16 kod, qint32 zaklad, qint64 vydelek)
{
    CAoPomerMesS r;
    r.mesic = kod;
    r.spoj_sumavzakl = zaklad;
    r.rodd_zapocvyd = vydelek;
    r.prum_hrezimhod = -10;
    r.prum_rozhodzac = 200;
    return r;
}

// A practice period with texts and without dates (the server kinds write dates in their own
// form, which the test's SQLite driver keeps as text).
CAoPomerPraxS obdobiPraxe(quint16 cislo, const QString& zamestnavatel)
{
    CAoPomerPraxS p;
    p.znacka = 1;
    p.cislo = cislo;
    p.zamestnavatel = zamestnavatel;
    p.kzam = QStringLiteral("4121");
    p.delka_dny = 365;
    return p;
}

// Writes, reads and deletes the month results of two relations of one employee and of
// another employee, checking each step in the stored rows.
void overRadkyPomeru(CDaoZulpasDataPrihlaseni& data, const QString& path)
{
    const auto zapis = [&](const std::function<void()>& zapisy) {
        data.GetTransScope().AddTransRef();
        zapisy();
        data.GetTransScope().CommitTrans();
    };
    const auto pocet = [&](const char* podminka) {
        return SideConnection(path)
            .value(QStringLiteral("SELECT count(*) FROM PPOMER_MES WHERE ") +
                   QLatin1String(podminka))
            .toInt();
    };
    const CAoPracPomerS prvni(1);
    const CAoPracPomerS druhy(2);
    zapis([&] {
        data.InsertPomerMes(1, 100, prvni, mesic(903, 1000, 123456789));
        data.InsertPomerMes(1, 100, prvni, mesic(904, 2000, -5));
        data.InsertPomerMes(1, 100, druhy, mesic(903, 3000, 0));
        data.InsertPomerMes(1, 101, prvni, mesic(903, 4000, 0));
        data.InsertPomerPraxe(1, 100, prvni, obdobiPraxe(1, QStringLiteral("Žatecká a.s.")));
    });
    // 123456789 ten-thousandths are 12345 whole and 6789; a negative value is kept as -1, 0.
    EXPECT_EQ(pocet("pracovnik_id=100 AND cislo_pp=1 AND mesic=903 AND spoj_sumavzakl=1000 AND "
                    "rodd_zapocvydl=12345 AND rodd_zapocvydw=6789 AND prum_hrezimhod=-10 AND "
                    "prum_rozhodzac=200"),
              1);
    EXPECT_EQ(pocet("mesic=904 AND rodd_zapocvydl=-1 AND rodd_zapocvydw=0"), 1);
    EXPECT_EQ(SideConnection(path)
                  .value("SELECT zamestnavatel || '|' || ifnull(pozice, 'NULL') || '|' || "
                         "ifnull(praxe_zac, 'NULL') FROM PPOMER_PRAXE")
                  .toString(),
              QStringLiteral("Žatecká a.s.|NULL|NULL"));

    zapis([&] { data.UpdatePomerMes(1, 100, prvni, mesic(903, 1500, 10001)); });
    EXPECT_EQ(pocet("mesic=903 AND spoj_sumavzakl=1500 AND rodd_zapocvydl=1 AND "
                    "rodd_zapocvydw=1"),
              1);
    EXPECT_EQ(pocet("spoj_sumavzakl IN (3000, 4000)"), 2); // the other rows stay as they were

    TestovaciStroj stroj;
    EXPECT_TRUE(data.LoadPomerMes(1, 100, stroj));
    ASSERT_EQ(stroj.mes.size(), 3u);
    for (const auto& [cisloPp, radek] : stroj.mes) {
        if (cisloPp == 1 && radek.mesic == 903)
            EXPECT_TRUE(radek.IsEqual(mesic(903, 1500, 10001)));
        else if (cisloPp == 1)
            EXPECT_TRUE(radek.IsEqual(mesic(904, 2000, -1)));
        else
            EXPECT_TRUE(radek.IsEqual(mesic(903, 3000, 0)));
    }
    EXPECT_TRUE(data.LoadPomerPraxe(1, 100, stroj));
    ASSERT_EQ(stroj.praxe.size(), 1u);
    EXPECT_TRUE(stroj.praxe[0].second.IsEqual(obdobiPraxe(1, QStringLiteral("Žatecká a.s."))));

    zapis([&] { data.DeletePomerMes(1, 100, prvni, mesic(904, 0, 0)); });
    EXPECT_EQ(pocet("1=1"), 3);
    zapis([&] { data.DeletePomerMesPomer(1, 100, druhy); });
    EXPECT_EQ(pocet("pracovnik_id=100 AND cislo_pp=2"), 0);
    EXPECT_EQ(pocet("1=1"), 2);
    zapis([&] { data.DeletePomerMesPrac(1, 100); });
    EXPECT_EQ(pocet("pracovnik_id=100"), 0);
    EXPECT_EQ(pocet("pracovnik_id=101"), 1);
}

TEST_F(CDaoTabulkaTest, RelationRowsAreWrittenReadAndDeletedByKeyOnTheDesktopKind)
{
    overRadkyPomeru(m_data, m_path);
}

// The desktop kind binds a row's values as they come and converts only its empty texts (stored
// as NULL) and its dates (stored as the text of the day and time), wherever they stand in the row
// and whichever row came before.
TEST_F(CDaoTabulkaTest, EmptyTextsAndDatesOfARowAreStoredAsNullAndAsText)
{
    const CAoPracPomerS pomer(1);
    // An empty text that is not null (as a trimmed field of a file gives it), and null ones.
    CAoPomerPraxS prazdnyZamestnavatel = obdobiPraxe(1, QStringLiteral(""));
    prazdnyZamestnavatel.pozice = QStringLiteral("Skladník");
    prazdnyZamestnavatel.praxe_zac = COleDateTime(2005, 2, 1, 0, 0, 0);
    prazdnyZamestnavatel.praxe_kon = COleDateTime(2006, 3, 15, 7, 30, 5);
    CAoPomerPraxS bezDat = obdobiPraxe(2, QStringLiteral("Žatecká a.s."));
    bezDat.kzam = QString();
    CAoPomerPraxS vse = obdobiPraxe(3, QStringLiteral("Pila"));
    vse.pozice = QStringLiteral("Pilař");
    vse.praxe_zac = COleDateTime(1999, 12, 31, 23, 59, 59);
    m_data.GetTransScope().AddTransRef();
    for (const CAoPomerPraxS* p : {&prazdnyZamestnavatel, &bezDat, &vse})
        m_data.InsertPomerPraxe(1, 100, pomer, *p);
    m_data.GetTransScope().CommitTrans();
    EXPECT_EQ(ulozeno(QStringLiteral(
                  "SELECT quote(zamestnavatel) || '|' || quote(pozice) || '|' || quote(kzam) || "
                  "'|' || quote(praxe_zac) || '|' || quote(praxe_kon) || '|' || typeof(delka_dny) "
                  "|| quote(delka_dny) FROM PPOMER_PRAXE ORDER BY cislo")),
              QStringList({QStringLiteral("NULL|'Skladník'|'4121'|'2005-02-01'|'2006-03-15 "
                                          "07:30:05'|integer365"),
                           QStringLiteral("'Žatecká a.s.'|NULL|NULL|NULL|NULL|integer365"),
                           QStringLiteral("'Pila'|'Pilař'|'4121'|'1999-12-31 23:59:59'|NULL|"
                                          "integer365")}));
}

// A stored number wider than its column is read through the binding cut to the width the
// schema gives the column, whichever member takes it.
TEST_F(CDaoTabulkaTest, ANumberWiderThanItsColumnIsReadCutToTheColumnsWidth)
{
    m_data.GetTransScope().AddTransRef();
    m_data.InsertPomerMes(1, 100, CAoPracPomerS(1), mesic(903, 1000, 0));
    m_data.GetTransScope().CommitTrans();
    // 70000 - 65536 = 4464 in a 16-bit column; 300 - 256 = 44 in the 8-bit member.
    SideConnection(m_path).exec(
        "UPDATE PPOMER_MES SET prum_hrezimhod=70000, prum_rozhodzac=300, spoj_sumavzakl=-7");
    TestovaciStroj stroj;
    ASSERT_TRUE(m_data.LoadPomerMes(1, 100, stroj));
    ASSERT_EQ(stroj.mes.size(), 1u);
    const CAoPomerMesS& radek = stroj.mes.front().second;
    EXPECT_EQ(radek.prum_hrezimhod, 4464);
    EXPECT_EQ(radek.prum_rozhodzac, 44);
    EXPECT_EQ(radek.spoj_sumavzakl, -7);
    EXPECT_EQ(radek.mesic, 903);
}

TEST(CDaoTabulkaOdbc, RelationRowsAreWrittenReadAndDeletedByKeyThroughTheDriverManager)
{
    OdbcDataSet dataSet(CreateDataSetDatabase);
    ASSERT_NO_FATAL_FAILURE(dataSet.Open());
    overRadkyPomeru(dataSet.data, dataSet.path);
    EXPECT_TRUE(dataSet.handler.errors.isEmpty());
}

TEST_F(CDaoTabulkaTest, TooWideTextIsRefusedAndTheStoredRowStays)
{
    const CAoPracPomerS pomer(1);
    zapis([&] { m_data.InsertPomerPraxe(1, 100, pomer, obdobiPraxe(1, QStringLiteral("A"))); });
    // The employer's column holds 255 characters.
    const CAoPomerPraxS siroka = obdobiPraxe(1, QString(256, u'x'));
    m_data.GetTransScope().AddTransRef();
    EXPECT_THROW(m_data.UpdatePomerPraxe(1, 100, pomer, siroka), CDaoException);
    EXPECT_THROW(m_data.InsertPomerPraxe(1, 100, CAoPracPomerS(2), siroka), CDaoException);
    m_data.GetTransScope().CommitTrans();
    EXPECT_EQ(hodnota("SELECT group_concat(zamestnavatel) FROM PPOMER_PRAXE").toString(),
              QStringLiteral("A"));
}

// Every column of the yearly income record, each with a value of its own, back as it was
// written; an address id of 0 is stored as NULL and read back as 0.
TEST_F(CDaoTabulkaTest, YearlyIncomeRecordRoundTripsEveryColumn)
{
    CAoDanRok r;
    r.rok = 2009;
    r.cislo_platce = 2;
    r.platce = QStringLiteral("Strojírny Hradec");
    r.dic_platce = QStringLiteral("CZ11223344");
    r.dic_drezid = QStringLiteral("SK2020");
    r.stat_rezident = 703;
    r.obdobi = 0x0FFF;
    qint32* castky[] = {&r.nez_prijem, &r.nez_pojistne, &r.zal_prijem,    &r.zal_pojistne,
                        &r.zaloha,     &r.sraz_prijem,  &r.sraz_pojistne, &r.srazka,
                        &r.popl_sleva, &r.popl_bonus,   &r.deti_sleva,    &r.deti_bonus,
                        &r.penzpoj,    &r.penzppr,      &r.kzivpoj,       &r.kzivppr,
                        &r.duchod,     &r.dar,          &r.dar_povod,     &r.odbory,
                        &r.zkousky,    &r.hypodpoc,     &r.hypoteka};
    qint32 castka = 101;
    for (qint32* c : castky)
        *c = castka++;
    r.osobaozp = 1;
    r.zal_zuctovat = true;
    r.sraz_zuctovat = false;
    r.mesic_zuctovani = 1002;
    r.den_zuctovani = 15;
    r.pocmeshyp = 12;
    r.pocucasthyp = 3;
    CAoDanRok sAdresou = r;
    sAdresou.cislo_platce = 3;
    sAdresou.rezidadr_id = 77;
    zapis([&] {
        m_data.InsertPrijmy(1, 100, r);
        m_data.InsertPrijmy(1, 100, sAdresou);
    });
    EXPECT_EQ(pocet("PRIJMY", "cislo_platce=2 AND rezidadr_id IS NULL"), 1);
    EXPECT_EQ(pocet("PRIJMY", "cislo_platce=3 AND rezidadr_id=77 AND hypoteka=123"), 1);
    m_data.LoadPrijmy(1, 100, m_stroj);
    ASSERT_EQ(m_stroj.danRoky.size(), 2u);
    const CAoDanRok& prvni =
        m_stroj.danRoky[0].cislo_platce == 2 ? m_stroj.danRoky[0] : m_stroj.danRoky[1];
    const CAoDanRok& druhy =
        &prvni == &m_stroj.danRoky[0] ? m_stroj.danRoky[1] : m_stroj.danRoky[0];
    EXPECT_TRUE(prvni.IsEqual(r));
    EXPECT_TRUE(druhy.IsEqual(sAdresou));
}

CAoPojistitelS pojistitel()
{
    CAoPojistitelS p; // the address, the organisation and the codes 0: stored as NULL
    p.cislo = 1;
    p.stat_kod = 203;
    p.cislo_poj = QStringLiteral("A1");
    p.druh_cssz = 10;
    p.sazba = 450;
    return p;
}

// An update of a row read before writes only while the row still holds what was read: a
// text, a number or a NULL column (read as 0) that another run changed since, or the row
// deleted, refuses it with kRowChanged and leaves the other run's row; a column stored as
// NULL matches its empty value read.
void overPrectenyRadek(CDaoZulpasDataPrihlaseni& data, const QString& path)
{
    const auto zapis = [&](const std::function<void()>& zapisy) {
        CDaoTransScopeGuard scope(data.GetTransScope());
        zapisy();
        scope.Commit();
    };
    const auto ulozeno = [&] {
        return SideConnection(path)
            .value("SELECT ifnull(cislo_poj, 'NULL') || '|' || sazba || '|' || "
                   "ifnull(adresa_id, 'NULL') FROM POJISTITEL")
            .toString();
    };
    const auto odmitnuto = [&](const CAoPojistitelS& novy, const CAoPojistitelS& precteno) {
        try {
            zapis([&] { data.UpdatePojistitel(1, 100, novy, &precteno); });
            ADD_FAILURE() << "another run's change was overwritten";
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetFirstErrorCode(), CDaoException::kRowChanged);
        }
    };
    const CAoPojistitelS precteno = pojistitel();
    CAoPojistitelS novy = precteno;
    novy.sazba = 500;
    zapis([&] { data.InsertPojistitel(1, 100, precteno); });

    const char* zmenyJinehoBehu[][2] = {
        {"cislo_poj='B2'", "B2|450|NULL"},
        {"sazba=451", "A1|451|NULL"},
        {"adresa_id=7", "A1|450|7"},
    };
    for (const auto& [zmena, poZmene] : zmenyJinehoBehu) {
        SCOPED_TRACE(zmena);
        SideConnection(path).exec(QStringLiteral("UPDATE POJISTITEL SET ") + QLatin1String(zmena));
        odmitnuto(novy, precteno);
        EXPECT_EQ(ulozeno(), QString::fromLatin1(poZmene));
        SideConnection(path).exec(
            QStringLiteral("UPDATE POJISTITEL SET cislo_poj='A1', sazba=450, adresa_id=NULL"));
    }

    zapis([&] { data.UpdatePojistitel(1, 100, novy, &precteno); });
    EXPECT_EQ(ulozeno(), QStringLiteral("A1|500|NULL"));
    SideConnection(path).exec(QStringLiteral("UPDATE POJISTITEL SET cislo_poj=NULL"));
    CAoPojistitelS bezCisla = novy;
    bezCisla.cislo_poj.clear();
    CAoPojistitelS treti = bezCisla;
    treti.sazba = 600;
    zapis([&] { data.UpdatePojistitel(1, 100, treti, &bezCisla); });
    EXPECT_EQ(ulozeno(), QStringLiteral("NULL|600|NULL"));

    SideConnection(path).exec(QStringLiteral("DELETE FROM POJISTITEL"));
    odmitnuto(novy, treti);
    // Without the row read there is nothing to compare: the plain update, which finds no row.
    EXPECT_NO_THROW(zapis([&] { data.UpdatePojistitel(1, 100, novy, nullptr); }));
}

// An employee's absences read back from an open recordset through their binding: each text as
// it is stored (NULL and an empty text as the empty text, blanks kept); on the desktop kind each
// date with its time of day, NULL as the empty date, the other forms a stored date may take, and
// a text that is no date as an invalid date (the server kinds write dates in their own form,
// which the test's SQLite driver keeps as text).
void overTextyADataCtene(CDaoZulpasDataPrihlaseni& data, const QString& path, bool sDaty)
{
    CAoPracNepritS sTexty;
    sTexty.cislo = 1;
    sTexty.kod = 5;
    sTexty.mesic = 1003;
    sTexty.nazev_zam = QStringLiteral("Žatecká a.s.");
    sTexty.cisdoklad = QStringLiteral(" A 12 ");
    if (sDaty) {
        sTexty.zacat = COleDateTime(2010, 3, 1, 0, 0, 0);
        sTexty.konec = COleDateTime(2010, 3, 15, 7, 30, 5);
    }
    CAoPracNepritS prazdna = sTexty; // its texts and dates stored as NULL
    prazdna.cislo = 2;
    prazdna.nazev_zam.clear();
    prazdna.cisdoklad.clear();
    prazdna.zacat = InitDatumNull();
    prazdna.konec = InitDatumNull();
    CAoPracNepritS jine = sTexty; // changed below as another program may store it
    jine.cislo = 3;
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        for (const CAoPracNepritS* n : {&sTexty, &prazdna, &jine})
            data.InsertPracNeprit(1, 100, *n);
        scope.Commit();
    }
    SideConnection(path).exec(
        QStringLiteral("UPDATE PRAC_NEPRIT SET nazev_zam='', ickod_zam='  ' WHERE cislo=3"));
    if (sDaty)
        SideConnection(path).exec(
            QStringLiteral("UPDATE PRAC_NEPRIT SET zacat=' 2011-04-02 ', "
                           "konec='2011-04-03T08:09:10.5', porod='31.12.2011' WHERE cislo=3"));

    TestovaciStroj stroj;
    data.LoadPracNeprit(1, 100, stroj);
    ASSERT_EQ(stroj.pracNeprit.size(), 3u);
    std::map<quint16, CAoPracNepritS> podleCisla;
    for (const CAoPracNepritS& n : stroj.pracNeprit)
        podleCisla[n.cislo] = n;
    const CAoPracNepritS& prvni = podleCisla[1];
    EXPECT_EQ(prvni.nazev_zam, QStringLiteral("Žatecká a.s."));
    EXPECT_EQ(prvni.cisdoklad, QStringLiteral(" A 12 "));
    EXPECT_TRUE(prvni.ickod_zam.isNull());
    const CAoPracNepritS& druha = podleCisla[2];
    EXPECT_TRUE(druha.nazev_zam.isNull());
    EXPECT_TRUE(druha.cisdoklad.isNull());
    const CAoPracNepritS& treti = podleCisla[3];
    EXPECT_TRUE(treti.nazev_zam.isEmpty());
    EXPECT_EQ(treti.ickod_zam, QStringLiteral("  "));
    EXPECT_EQ(treti.cisdoklad, QStringLiteral(" A 12 "));
    if (!sDaty)
        return;
    EXPECT_EQ(prvni.zacat, COleDateTime(2010, 3, 1, 0, 0, 0));
    EXPECT_EQ(prvni.konec, COleDateTime(2010, 3, 15, 7, 30, 5));
    EXPECT_EQ(prvni.porod.GetStatus(), COleDateTime::null);
    for (const COleDateTime* datum : {&druha.zacat, &druha.konec, &druha.porod})
        EXPECT_EQ(datum->GetStatus(), COleDateTime::null);
    EXPECT_EQ(treti.zacat, COleDateTime(2011, 4, 2, 0, 0, 0));
    EXPECT_EQ(treti.konec, COleDateTime(2011, 4, 3, 8, 9, 10));
    EXPECT_EQ(treti.porod.GetStatus(), COleDateTime::invalid);
}

TEST_F(CDaoTabulkaTest, TextsAndDatesAreReadFromARecordsetAsTheyAreStoredOnTheDesktopKind)
{
    overTextyADataCtene(m_data, m_path, true);
}

TEST(CDaoTabulkaOdbc, TextsAndDatesAreReadFromARecordsetAsTheyAreStoredThroughTheDriverManager)
{
    OdbcDataSet dataSet(CreateDataSetDatabase);
    ASSERT_NO_FATAL_FAILURE(dataSet.Open());
    overTextyADataCtene(dataSet.data, dataSet.path, false);
    EXPECT_TRUE(dataSet.handler.errors.isEmpty());
}

struct MesicPomeru
{
    qint32 mesic = 0;
    qint32 zaklad = 0;
    qint32 rozhodne = 0;
};

struct VazbaMesicePomeru
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("mesic", r.mesic);
        p("spoj_sumavzakl", r.zaklad);
        p("prum_rozhodzac", r.rozhodne);
    }
};

// One binding reads the rows of selects that name its columns in other orders and letter cases,
// one after another and again, each column from the column of its name; where two selected
// columns have one name, the read takes the one that follows the column it read before, else
// the first of them in the select's order. A value that is not a whole number is converted.
void overSelectyVJinemPoradi(CDaoZulpasDataPrihlaseni& data)
{
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        data.InsertPomerMes(1, 100, CAoPracPomerS(1), mesic(903, 1000, 0));
        scope.Commit();
    }
    const CDaoTabulkaRadku<MesicPomeru, VazbaMesicePomeru> tabulka(QStringLiteral("PPOMER_MES"));
    struct Pripad
    {
        const char* select;
        qint32 mesic, zaklad, rozhodne;
    };
    const Pripad pripady[] = {
        {"SELECT mesic, spoj_sumavzakl, prum_rozhodzac FROM PPOMER_MES", 903, 1000, 200},
        {"SELECT prum_rozhodzac, mesic, spoj_sumavzakl FROM PPOMER_MES", 903, 1000, 200},
        {"SELECT Spoj_SumaVZakl, PRUM_ROZHODZAC, Mesic FROM PPOMER_MES", 903, 1000, 200},
        {"SELECT spoj_sumavzakl AS mesic, mesic, prum_rozhodzac, spoj_sumavzakl FROM PPOMER_MES",
         1000, 1000, 200},
        {"SELECT prum_rozhodzac AS spoj_sumavzakl, mesic, spoj_sumavzakl, prum_rozhodzac "
         "FROM PPOMER_MES",
         903, 1000, 200},
        // A text and NULL in whole-number columns: the text's number, and 0.
        {"SELECT '12' AS mesic, NULL AS spoj_sumavzakl, prum_rozhodzac FROM PPOMER_MES", 12, 0,
         200},
    };
    for (int kolo = 0; kolo < 2; ++kolo)
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(p.select);
            CDaoODBCRecordset rs(&data.GetDatabase());
            rs.Open(CDaoODBCRecordset::dbOpenSnapshot, CDaoSqlText(QString::fromLatin1(p.select)));
            ASSERT_FALSE(rs.IsEOF());
            const MesicPomeru r = tabulka.Nacti(rs);
            EXPECT_EQ(r.mesic, p.mesic);
            EXPECT_EQ(r.zaklad, p.zaklad);
            EXPECT_EQ(r.rozhodne, p.rozhodne);
        }
}

// A row whose leading key is whole numbers alone is inserted from them as from the same key in
// a list of QVariants: the same values stored as integers, the same rowids in turn; a key taken
// is refused by the whole-number road as by the other, and a key of the wrong length too.
void overKlicCelychCisel(CDaoZulpasDataPrihlaseni& data, const QString& path)
{
    const CDaoTabulkaRadku<MesicPomeru, VazbaMesicePomeru> tabulka(QStringLiteral("PPOMER_MES"));
    const std::array<qint32, 3> drzeny{1, 102, 3};
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        tabulka.Insert(data, QVariantList{1, 100, 1}, {901, 10, 200});
        tabulka.Insert(data, {1, 101, 2}, {902, -20, 0});
        tabulka.Insert(data, std::span<const qint32>(drzeny), {903, 30, -7});
        EXPECT_TRUE(tabulka.TryInsert(data, QVariantList{1, 103, 4}, {904, 40, 1}));
        EXPECT_TRUE(tabulka.TryInsert(data, {1, 104, 5}, {905, 50, 2}));
        EXPECT_FALSE(tabulka.TryInsert(data, {1, 101, 2}, {902, 60, 3}));
        EXPECT_FALSE(tabulka.TryInsert(data, QVariantList{1, 101, 2}, {902, 60, 3}));
        EXPECT_THROW(tabulka.Insert(data, {1, 105}, {906, 0, 0}), std::logic_error);
        scope.Commit();
    }
    EXPECT_EQ(drzeny, (std::array<qint32, 3>{1, 102, 3}));
    SideConnection strana(path);
    QSqlQuery q(strana.db());
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT (rowid - (SELECT min(rowid) FROM PPOMER_MES)) || '|' || typeof(firma_id) || "
        "typeof(pracovnik_id) || typeof(cislo_pp) || '|' || firma_id || '|' || pracovnik_id || "
        "'|' || cislo_pp || '|' || mesic || '|' || spoj_sumavzakl || '|' || prum_rozhodzac "
        "FROM PPOMER_MES ORDER BY rowid")));
    QStringList radky;
    while (q.next())
        radky << q.value(0).toString();
    EXPECT_EQ(radky, QStringList({QStringLiteral("0|integerintegerinteger|1|100|1|901|10|200"),
                                  QStringLiteral("1|integerintegerinteger|1|101|2|902|-20|0"),
                                  QStringLiteral("2|integerintegerinteger|1|102|3|903|30|-7"),
                                  QStringLiteral("3|integerintegerinteger|1|103|4|904|40|1"),
                                  QStringLiteral("4|integerintegerinteger|1|104|5|905|50|2")}));
}

TEST_F(CDaoTabulkaTest, AKeyOfWholeNumbersInsertsAsTheSameKeyOfQVariantsOnTheDesktopKind)
{
    overKlicCelychCisel(m_data, m_path);
}

TEST(CDaoTabulkaOdbc, AKeyOfWholeNumbersInsertsAsTheSameKeyOfQVariantsThroughTheDriverManager)
{
    OdbcDataSet dataSet(CreateDataSetDatabase);
    ASSERT_NO_FATAL_FAILURE(dataSet.Open());
    overKlicCelychCisel(dataSet.data, dataSet.path);
}

TEST_F(CDaoTabulkaTest, ABindingReadsSelectsOfItsColumnsInAnyOrderOnTheDesktopKind)
{
    overSelectyVJinemPoradi(m_data);
}

TEST(CDaoTabulkaOdbc, ABindingReadsSelectsOfItsColumnsInAnyOrderThroughTheDriverManager)
{
    OdbcDataSet dataSet(CreateDataSetDatabase);
    ASSERT_NO_FATAL_FAILURE(dataSet.Open());
    overSelectyVJinemPoradi(dataSet.data);
    EXPECT_TRUE(dataSet.handler.errors.isEmpty());
}

TEST_F(CDaoTabulkaTest, UpdateOfARowReadBeforeIsRefusedWhenAnotherRunChangedItOnTheDesktopKind)
{
    overPrectenyRadek(m_data, m_path);
}

TEST(CDaoTabulkaOdbc, UpdateOfARowReadBeforeIsRefusedWhenAnotherRunChangedItThroughTheDriverManager)
{
    OdbcDataSet dataSet(CreateDataSetDatabase);
    ASSERT_NO_FATAL_FAILURE(dataSet.Open());
    overPrectenyRadek(dataSet.data, dataSet.path);
}

// One table whose update takes the row as it was read: the insert of a row, the update of
// that row read before, and another run's change of it, which is also the condition that finds
// the other run's row afterwards.
struct PrectenaTabulka
{
    const char* tabulka;
    const char* zmenaJinehoBehu;
    std::function<void(CDaoZulpasDataPrihlaseni&)> vloz;
    std::function<void(CDaoZulpasDataPrihlaseni&)> zmenPrecteny;
};

std::vector<PrectenaTabulka> prectene()
{
    CAoPrijmyMesS mes;
    mes.mesic = 1003;
    mes.cislo_platce = 1;
    mes.zaloha = 100;
    CAoPrijmySSPS ssp;
    ssp.mesic = 1003;
    ssp.prijem = 100;
    CAoRodinaS clen;
    clen.cislo_prisl = 1;
    clen.jmeno = QStringLiteral("Eva");
    CAoHlaseniZPS hlaseni;
    hlaseni.cislo = 1;
    hlaseni.kod = 1;
    CAoPracNepritS neprit;
    neprit.cislo = 1;
    neprit.hodnota = 8;
    CAoPerson osoba;
    osoba.osd_jkov = QStringLiteral("A");
    const auto zmena = [](auto radek) {
        radek.hodnota = 9;
        return radek;
    };
    return {
        {"PRIJMY_MES", "zaloha=150",
         [=](CDaoZulpasDataPrihlaseni& d) { d.InsertPrijmyMes(1, 100, mes); },
         [=](CDaoZulpasDataPrihlaseni& d) {
             CAoPrijmyMesS nova = mes;
             nova.zaloha = 200;
             d.UpdatePrijmyMes(1, 100, nova, &mes);
         }},
        {"PRIJMY_SSP", "prijem=150",
         [=](CDaoZulpasDataPrihlaseni& d) { d.InsertPrijmySSP(1, 100, ssp); },
         [=](CDaoZulpasDataPrihlaseni& d) {
             CAoPrijmySSPS nova = ssp;
             nova.prijem = 200;
             d.UpdatePrijmySSP(1, 100, nova, &ssp);
         }},
        {"RODINA", "jmeno='Ema'",
         [=](CDaoZulpasDataPrihlaseni& d) { d.InsertRodina(1, 100, clen); },
         [=](CDaoZulpasDataPrihlaseni& d) {
             CAoRodinaS novy = clen;
             novy.pomer = 2;
             d.UpdateRodina(1, 100, novy, &clen);
         }},
        {"HLASENI_ZP", "kod=2",
         [=](CDaoZulpasDataPrihlaseni& d) { d.InsertHlaseniZP(1, 100, 1003, hlaseni); },
         [=](CDaoZulpasDataPrihlaseni& d) {
             d.UpdateHlaseniZP(1, 100, 1003, zmena(hlaseni), &hlaseni);
         }},
        {"PRAC_NEPRIT", "kod=5",
         [=](CDaoZulpasDataPrihlaseni& d) { d.InsertPracNeprit(1, 100, neprit); },
         [=](CDaoZulpasDataPrihlaseni& d) { d.UpdatePracNeprit(1, 100, zmena(neprit), &neprit); }},
        {"OSDATA", "osd_vzdel_kod=3",
         [=](CDaoZulpasDataPrihlaseni& d) {
             CAoPerson vlozena = osoba;
             d.InsertOsdata(1, 100, vlozena);
         },
         [=](CDaoZulpasDataPrihlaseni& d) {
             CAoPerson nova = osoba;
             nova.osd_vojak = 1;
             d.UpdateOsdata(1, 100, nova, &osoba);
         }},
    };
}

TEST_F(CDaoTabulkaTest, EachTableWithRowsReadBeforeRefusesAnUpdateOverAnotherRunsChange)
{
    for (const PrectenaTabulka& t : prectene()) {
        SCOPED_TRACE(t.tabulka);
        const QString tabulka = QString::fromLatin1(t.tabulka);
        const QString zmena = QString::fromLatin1(t.zmenaJinehoBehu);
        zapis([&] { t.vloz(m_data); });
        ASSERT_EQ(pocet(tabulka), 1);
        sql(QStringLiteral("UPDATE ") + tabulka + QStringLiteral(" SET ") + zmena);
        try {
            CDaoTransScopeGuard scope(m_data.GetTransScope());
            t.zmenPrecteny(m_data);
            scope.Commit();
            ADD_FAILURE() << "another run's change was overwritten";
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetFirstErrorCode(), CDaoException::kRowChanged);
        }
        EXPECT_EQ(pocet(tabulka, zmena), 1);
        // Unchanged since it was read, the same row takes the update.
        sql(QStringLiteral("DELETE FROM ") + tabulka);
        zapis([&] { t.vloz(m_data); });
        zapis([&] { t.zmenPrecteny(m_data); });
        EXPECT_EQ(pocet(tabulka, zmena), 0);
        EXPECT_EQ(pocet(tabulka), 1);
    }
}

struct Spatna
{
    const char* tabulka;
    QStringList sloupce;
};

TEST(CDaoTabulkaPopis, BindingsThatDoNotFitTheSchemaAreRefused)
{
    const Spatna spatne[] = {
        {"NENI_TABULKA", {"mesic"}},
        {"PPOMER_MES", {"mesic", "neni_sloupec"}},
        // The month follows the relation in the key: a row holding the relation holds it too.
        {"PPOMER_MES", {"cislo_pp", "spoj_sumavzakl"}},
    };
    for (const Spatna& s : spatne) {
        SCOPED_TRACE(s.tabulka);
        EXPECT_THROW(CDaoTabulka(QString::fromLatin1(s.tabulka), s.sloupce), std::logic_error);
    }
    const CDaoTabulka dobra(QStringLiteral("PPOMER_MES"), {"mesic", "spoj_sumavzakl"});
    EXPECT_EQ(dobra.GetVnejsiKlic(), 3); // firma_id, pracovnik_id, cislo_pp come with the call
}

TEST_F(CDaoTabulkaTest, CallsWithTheWrongNumberOfKeyValuesAreRefusedBeforeAnyWrite)
{
    const CDaoTabulka t(QStringLiteral("PPOMER_MES"), {"mesic", "spoj_sumavzakl"});
    m_data.GetTransScope().AddTransRef();
    EXPECT_THROW(t.Insert(m_data, {1, 100}, {903, 10}), std::logic_error);
    EXPECT_THROW(t.DeletePodle(m_data, {}), std::logic_error);
    EXPECT_THROW(t.DeletePodle(m_data, {1, 100, 1, 903, 5}), std::logic_error);
    t.Insert(m_data, {1, 100, 1}, {903, 10});
    m_data.GetTransScope().CommitTrans();
    EXPECT_EQ(pocet("PPOMER_MES"), 1);
    EXPECT_EQ(pocet("PPOMER_MES", "cislo_pp=1 AND mesic=903 AND spoj_sumavzakl=10"), 1);
}

// An insert takes the row's values with its leading key values in one list. Whether the binding
// names its own key columns first (the list is the statement's values as it stands) or among and
// after its other columns (the values are put in the statement's order), each value lands in its
// own column; a list the caller still holds keeps its values; an identity column in either place
// is left for the database to number.
TEST_F(CDaoTabulkaTest, AnInsertStoresEachValueInItsColumnWhereverTheBindingNamesIt)
{
    const CDaoTabulka poradi(QStringLiteral("PPOMER_MES"),
                             {"mesic", "spoj_sumavzakl", "zapv_vydelek", "prum_rozhodzac"});
    const CDaoTabulka zaHodnotami(QStringLiteral("PPOMER_MES"),
                                  {"zapv_vydelek", "spoj_sumavzakl", "prum_rozhodzac", "mesic"});
    const CDaoTabulka celyKlic(QStringLiteral("PPOMER_MES"),
                               {"spoj_sumavzakl", "cislo_pp", "firma_id", "zapv_vydelek",
                                "pracovnik_id", "prum_rozhodzac", "mesic"});
    ASSERT_EQ(poradi.GetVnejsiKlic(), 3);
    ASSERT_EQ(zaHodnotami.GetVnejsiKlic(), 3);
    ASSERT_EQ(celyKlic.GetVnejsiKlic(), 0);
    // The key, the values and an empty text, which the write binds as NULL.
    const QVariantList drzeny{1, 101, 1, qlonglong(77), 11, 300, QString("")};
    m_data.GetTransScope().AddTransRef();
    poradi.Insert(m_data, {1, 100, 1}, {901, 10, qlonglong(-5), 200});
    zaHodnotami.Insert(m_data, {1, 100, 1}, {qlonglong(1234567890), 20, 0, 902});
    celyKlic.Insert(m_data, {}, {30, 2, 1, qlonglong(7), 100, 400, 903});
    poradi.Insert(m_data, CDaoTabulka::RadekSKlicem{3, drzeny});
    m_data.GetTransScope().CommitTrans();
    EXPECT_EQ(drzeny, (QVariantList{1, 101, 1, qlonglong(77), 11, 300, QString("")}));
    EXPECT_EQ(drzeny.last().typeId(), QMetaType::QString);
    EXPECT_EQ(ulozeno(QStringLiteral(
                  "SELECT firma_id || '|' || pracovnik_id || '|' || cislo_pp || '|' || mesic || "
                  "'|' || quote(spoj_sumavzakl) || '|' || quote(zapv_vydelek) || '|' || "
                  "quote(prum_rozhodzac) FROM PPOMER_MES ORDER BY pracovnik_id, mesic")),
              QStringList({QStringLiteral("1|100|1|901|10|-5|200"),
                           QStringLiteral("1|100|1|902|20|1234567890|0"),
                           QStringLiteral("1|100|2|903|30|7|400"),
                           QStringLiteral("1|101|1|77|11|300|NULL")}));

    const CDaoTabulka adresaPrvni(QStringLiteral("ADRESA"), {"adresa_id", "obec", "ulice"});
    const CDaoTabulka adresaUprostred(QStringLiteral("ADRESA"), {"obec", "adresa_id", "ulice"});
    ASSERT_EQ(adresaPrvni.GetVnejsiKlic(), 1);
    m_data.GetTransScope().AddTransRef();
    const qint32 prvni =
        adresaPrvni.InsertSId(m_data, {1}, {-3, QStringLiteral("Brno"), QStringLiteral("Dlouhá")});
    const qint32 druha = adresaUprostred.InsertSId(
        m_data, {1}, {QStringLiteral("Kutná Hora"), -4, QStringLiteral("")});
    m_data.GetTransScope().CommitTrans();
    EXPECT_GT(prvni, 0);
    EXPECT_EQ(druha, prvni + 1);
    EXPECT_EQ(hodnota(QStringLiteral("SELECT group_concat(adresa_id || '|' || obec || '|' || "
                                     "quote(ulice), ';') FROM (SELECT * FROM ADRESA WHERE "
                                     "adresa_id IN (%1, %2) ORDER BY adresa_id)")
                          .arg(prvni)
                          .arg(druha))
                  .toString(),
              QStringLiteral("%1|Brno|'Dlouhá';%2|Kutná Hora|NULL").arg(prvni).arg(druha));
}

} // namespace
