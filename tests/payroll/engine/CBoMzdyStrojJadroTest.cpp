// The payroll engine's open employee over a real data set: storing a new employee, reopening
// it, the difference save traced row by row through triggers of the data set, a save that
// fails halfway, the per-employee lock against a second connection and a second program, and
// the data layer's runs over all employees driven through the engine.

#include "../../db/TestProgress.h"
#include "../PayrollTestSupport.h"
#include "common/CAoAdresa.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CBoMzdyStrojHledani.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/engine/CBoMzdyStrojNacteni.h"
#include "payroll/jobs/CBoMzdyStrojPrepocet.h"
#include "platform/StringTable.h"
#include "support/StavProgramu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <initializer_list>
#include <utility>

namespace {

const char* kJadroCesta = "ZULPAS_JADRO_PATH";
const char* kJadroPracovnik = "ZULPAS_JADRO_PRACOVNIK";

// The tables of the open employee, each with the columns that name one of its rows.
const std::pair<const char*, const char*> kJadroTabulky[] = {
    {"PRAC", "ppracovnik_id"},
    {"OSDATA", "pracovnik_id"},
    {"ADRESA", "obec"},
    {"BANK_SPOJ", "ucet"},
    {"PPOMER", "cislo_pp"},
    {"PPOMER_MES", "cislo_pp || '/' || mesic"},
    {"PPOMER_SUM", "cislo_pp || '/' || mesic"},
    {"PPOMER_DOV", "cislo_pp || '/' || mesic"},
    {"PPOMER_OZP", "cislo_pp || '/' || mesic"},
    {"PPOMER_DOV_ROK", "cislo_pp || '/' || rok"},
    {"MZDA", "cislo_pp || '/' || mesic || '/' || kod || '/' || cislo"},
    {"DAN", "mesic || '/' || kod || '/' || cislo"},
    {"SRAZKA", "mesic || '/' || kod || '/' || cislo"},
    {"RODINA", "cislo_prisl"},
    {"PRIJMY", "rok || '/' || cislo_platce"},
    {"PROHLASENI", "rok || '/' || kod"},
    {"PRIJMY_MES", "mesic"},
    {"PRIJMY_SSP", "mesic"},
};

CBoMzdaS jadroPolozka(quint16 kod, quint8 cislo, qint32 hodnota, qint32 sazba = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, cislo);
}

// The action run in a transaction of the data object `data` of another run, committed.
qint32 vTransakci(CDaoZulpasDataPrihlaseni& data, const std::function<qint32()>& akce)
{
    CDaoTransScopeGuard scope(data.GetTransScope());
    const qint32 r = akce();
    scope.Commit();
    return r;
}

QStringList jadroRadky(const QString& path, const QString& query)
{
    const QString name = QStringLiteral("jadro-") + QUuid::createUuid().toString();
    QStringList radky;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(query)) << query.toStdString();
        while (q.next())
            radky << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return radky;
}

// Opens the firm with March 2009 as its processed month.
void jadroOtevritFirmu(CBoCasovyStav& stav)
{
    ASSERT_EQ(stav.OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    stav.SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
}

class MzdyStrojJadroTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        sql("INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev, uzivatel_id, personal_id,"
            " prohlizet_id, omezproh_id, referzp_id) VALUES (1, 5, 'Výroba', 0, 0, 0, 0, 0)");
        jadroOtevritFirmu(*m_stav);
    }

    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            stroj().ResetPracovnik();
        EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
        EXPECT_EQ(m_data.GetTransScope().GetAbandonedScopes(), 0);
        PeriodStateTest::TearDown();
    }

    static CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }

    // A new employee built and stored through the engine: two relations with month rows and a
    // yearly holiday row, a new address that the person data and a deduction name by its
    // temporary id, the month's department, wage and deduction items, a family member named
    // by a declaration item, and a monthly income row. The engine keeps it open.
    // `zavrit`: saved and closed at once, as an import does (UlozitAZavrit).
    qint32 novyPracovnik(const QString& prijmeni = QStringLiteral("Nováková"), bool zavrit = false)
    {
        CBoMzdyStroj& s = stroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = prijmeni;
        s.m_pracovnik.jmeno = QStringLiteral("Jana");
        s.m_pracovnik.osobni_cislo = QStringLiteral("0042");
        s.m_pracovnik.nema_rodcis = 1;

        CAoAdresa adresa;
        adresa.adresa_id = -1;
        adresa.poradi = 1;
        adresa.obec = QStringLiteral("Brno");
        adresa.ulice = QStringLiteral("Nádražní");
        s.m_adresy.push_back(adresa);
        s.m_person.prech_adr = -1;
        s.m_person.osd_jkov = QStringLiteral("x1");

        CAoPracPomerS prvni(1);
        prvni.praczac = InitDatum(2008, 1, 1);
        prvni.pompopis = QStringLiteral("Hlavní");
        CAoPomerMesS mes;
        mes.mesic = 902;
        mes.spoj_odvodzakl = 20000;
        prvni.InsertMesRadek(mes);
        mes.mesic = 903;
        mes.spoj_odvodzakl = 21000;
        prvni.InsertMesRadek(mes);
        prvni.GetDovRok(2009).lonska = 8;
        CAoPracPomerS druhy(2);
        druhy.praczac = InitDatum(2009, 2, 1);
        druhy.pompopis = QStringLiteral("Vedlejší");
        CAoPomerSumS sum;
        sum.mesic = 903;
        sum.rokh_odpracov = 480;
        druhy.InsertSumRadek(sum);
        s.m_pomery = {prvni, druhy};
        s.CreatePomerMesice(s.m_mesic);

        s.m_mesic.FindPomer(1)->AddPolozka(jadroPolozka(1000, 1, 25000));
        s.m_mesic.FindPomer(2)->AddPolozka(jadroPolozka(1000, 1, 3000));
        s.m_mesic.InsertPolozka(jadroPolozka(6100, 1, 5, 5));
        CBoSrazkaS srazka(jadroPolozka(5010, 1, 700));
        srazka.zpusob = 2;
        srazka.cil = -1;
        s.m_mesic.AddSrazka(srazka);

        CAoRodinaS dite;
        dite.cislo_prisl = 1;
        dite.jmeno = QStringLiteral("Petr");
        dite.prijmeni_nazev = prijmeni;
        s.m_rodina.push_back(dite);
        CAoDanRok rok = CAoDanRok::CreateRok(2009, 1, false);
        CAoProhlaseniPolozka sleva;
        sleva.kod = 3039;
        sleva.cislo_prisl = 1;
        sleva.obdobi = 0x3F;
        rok.AddPolozka(sleva);
        s.m_danRoky.push_back(rok);
        CAoPrijmyMesS prijem;
        prijem.mesic = 902;
        prijem.cislo_platce = 1;
        s.m_prijmyMes.push_back(prijem);

        s.SetStav(CBoMzdyStroj::kStavHotovo);
        if (zavrit)
            return s.UlozitAZavrit();
        EXPECT_TRUE(s.SavePracovnik());
        return s.GetPracovnikId();
    }

    // Triggers that write every insert, update and delete of the employee's tables into
    // JADRO_STOPA as "table action key".
    void stopovat()
    {
        sql("CREATE TABLE JADRO_STOPA (radek TEXT)");
        for (const auto& [tabulka, klic] : kJadroTabulky) {
            const QString t = QString::fromLatin1(tabulka);
            const QString k = QString::fromLatin1(klic);
            for (const auto& [akce, zaznam] :
                 {std::pair("INSERT", "NEW"), std::pair("UPDATE", "NEW"),
                  std::pair("DELETE", "OLD")}) {
                QStringList sloupce = k.split(QStringLiteral(" || '/' || "));
                for (QString& sloupec : sloupce)
                    sloupec = QString::fromLatin1(zaznam) + u'.' + sloupec;
                const QString klicZaznamu = sloupce.join(QStringLiteral(" || '/' || "));
                sql(QStringLiteral("CREATE TRIGGER jadro_%1_%2 AFTER %2 ON %1 BEGIN INSERT INTO "
                                   "JADRO_STOPA VALUES ('%1 %2 ' || (%3)); END")
                        .arg(t, QString::fromLatin1(akce), klicZaznamu));
            }
        }
    }
    QStringList stopa()
    {
        QStringList radky = jadroRadky(m_path, QStringLiteral("SELECT radek FROM JADRO_STOPA"));
        radky.sort();
        return radky;
    }
    qint64 pocet(const QString& tabulka)
    {
        return jadroRadky(m_path, QStringLiteral("SELECT count(*) FROM ") + tabulka)
            .value(0)
            .toLongLong();
    }
    // Every row of the employee's tables, to compare the data set before and after.
    QStringList obsah()
    {
        QStringList vse;
        for (const auto& [tabulka, klic] : kJadroTabulky) {
            const QStringList radky = jadroRadky(
                m_path, QStringLiteral("SELECT %1 FROM %2 ORDER BY 1")
                            .arg(QString::fromLatin1(klic), QString::fromLatin1(tabulka)));
            for (const QString& r : radky)
                vse << QString::fromLatin1(tabulka) + u' ' + r;
        }
        return vse;
    }
};

// The engine's open employee in a form that two openings can be compared by.
struct JadroSnimek
{
    explicit JadroSnimek(CBoMzdyStroj& s)
    {
        pracovnik =
            s.m_pracovnik.prijmeni + u'|' + s.m_pracovnik.jmeno + u'|' + s.m_pracovnik.osobni_cislo;
        person = s.m_person;
        adresy = s.m_adresy;
        pomery = s.m_pomery;
        rodina = s.m_rodina;
        danRoky = s.m_danRoky;
        prijmyMes = s.m_prijmyMes;
        for (const CBoPomerMes& pm : s.m_mesic.m_pomery)
            for (const CBoMzdaS& m : pm.m_mzdy)
                mzdy << QStringLiteral("%1/%2/%3")
                            .arg(pm.GetCisloPomeru())
                            .arg(m.kod)
                            .arg(m.hodnota);
        for (const CBoMzdaS& m : s.m_mesic.m_zarazeni)
            mzdy << QStringLiteral("Z%1/%2").arg(m.kod).arg(m.hodnota);
        for (const CBoSrazkaS& m : s.m_mesic.m_srazky)
            mzdy << QStringLiteral("S%1/%2/%3/%4")
                        .arg(m.kod)
                        .arg(m.hodnota)
                        .arg(m.zpusob)
                        .arg(m.cil);
    }

    void Compare(const JadroSnimek& o) const
    {
        EXPECT_EQ(pracovnik, o.pracovnik);
        EXPECT_TRUE(person.IsEqual(o.person));
        ASSERT_EQ(adresy.size(), o.adresy.size());
        EXPECT_TRUE(std::equal(adresy.begin(), adresy.end(), o.adresy.begin(),
                               [](const CAoAdresa& a, const CAoAdresa& b) {
                                   return a.adresa_id == b.adresa_id && a.obec == b.obec &&
                                          a.ulice == b.ulice;
                               }));
        ASSERT_EQ(pomery.size(), o.pomery.size());
        for (auto a = pomery.begin(), b = o.pomery.begin(); a != pomery.end(); ++a, ++b) {
            SCOPED_TRACE(a->cislo_pp);
            EXPECT_TRUE(a->IsStejnyZaznam(*b));
            EXPECT_EQ(a->mesRadky, b->mesRadky);
            EXPECT_EQ(a->sumRadky, b->sumRadky);
            EXPECT_EQ(a->dovRoky.size(), b->dovRoky.size());
            for (const auto& [rok, radek] : a->dovRoky)
                EXPECT_TRUE(b->dovRoky.contains(rok) && radek.IsEqual(b->dovRoky.at(rok)));
        }
        ASSERT_EQ(rodina.size(), o.rodina.size());
        EXPECT_TRUE(rodina.front().IsEqual(o.rodina.front()));
        ASSERT_EQ(danRoky.size(), o.danRoky.size());
        EXPECT_TRUE(danRoky.front().IsEqual(o.danRoky.front()));
        EXPECT_EQ(prijmyMes, o.prijmyMes);
        EXPECT_EQ(mzdy, o.mzdy);
    }

    QString pracovnik;
    CAoPerson person;
    std::list<CAoAdresa> adresy;
    std::list<CAoPracPomerS> pomery;
    std::list<CAoRodinaS> rodina;
    std::list<CAoDanRok> danRoky;
    std::list<CAoPrijmyMesS> prijmyMes;
    QStringList mzdy;
};

} // namespace

TEST_F(MzdyStrojJadroTest, ANewEmployeeIsStoredWithItsTemporaryIdsResolvedAndReopensEqual)
{
    const qint32 id = novyPracovnik();
    ASSERT_GT(id, 0);
    CBoMzdyStroj& s = stroj();
    const qint32 adresa = s.m_adresy.front().adresa_id;
    ASSERT_GT(adresa, 0);
    EXPECT_EQ(s.m_person.prech_adr, adresa) << "the person names the stored address";
    EXPECT_EQ(s.m_mesic.m_srazky.front().cil, adresa) << "the deduction pays to it";
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT prech_adr FROM OSDATA")),
              QStringList{QString::number(adresa)});
    const JadroSnimek ulozeny(s);

    s.ClosePracovnik();
    EXPECT_FALSE(s.IsOtevren());
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    EXPECT_TRUE(s.IsOtevren());
    JadroSnimek(s).Compare(ulozeny);
    // The reference copies equal the working data right after opening.
    EXPECT_EQ(s.m_mesicRef.m_pomery.size(), 2u);
    EXPECT_EQ(s.m_mesicRef.m_pomery.front().GetPomer(), &s.m_pomeryRef.front());
    EXPECT_EQ(s.m_mesic.m_pomery.front().GetPomer(), &s.m_pomery.front());
}

// The month refers to the relation records of the open employee's list; that list dropped and
// read again under it leaves the month without a record in between and with its own relation
// months, items and all, bound to the new records afterwards.
TEST_F(MzdyStrojJadroTest, TheMonthOutlivesTheRelationListReadAgainUnderIt)
{
    const qint32 id = novyPracovnik();
    CBoMzdyStroj& s = stroj();
    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    const JadroSnimek otevreny(s);
    ASSERT_EQ(s.m_mesic.m_pomery.size(), 2u);

    s.m_pomery.clear();
    EXPECT_EQ(s.m_mesic.FindPomer(1), nullptr);
    EXPECT_EQ(s.m_mesic.m_pomery.front().GetPomer(), nullptr);
    EXPECT_EQ(s.m_mesic.m_pomery.front().GetCisloPomeru(), 0);

    CBoMzdyStrojNacteni nacteni(s);
    ASSERT_TRUE(m_data.LoadPomery(1, id, nacteni));
    ASSERT_EQ(s.m_pomery.size(), 2u);
    ASSERT_EQ(s.m_mesic.m_pomery.size(), 2u) << "no second month of the same relation";
    EXPECT_EQ(s.m_mesic.FindPomer(1)->GetPomer(), &s.m_pomery.front());
    EXPECT_EQ(s.m_mesic.FindPomer(2)->GetPomer(), &s.m_pomery.back());
    EXPECT_EQ(JadroSnimek(s).mzdy, otevreny.mzdy);

    // A relation added now still takes its place by number.
    CAoPracPomerS treti(3);
    s.m_pomery.push_back(treti);
    s.m_mesic.AddPomerMes(&s.m_pomery.back());
    ASSERT_EQ(s.m_mesic.m_pomery.size(), 3u);
    EXPECT_EQ(s.m_mesic.m_pomery.back().GetCisloPomeru(), 3);
}

TEST_F(MzdyStrojJadroTest, AnUnchangedEmployeeSavesNoRow)
{
    const qint32 id = novyPracovnik();
    stroj().ClosePracovnik();
    // An employee without person data stays without them while they are not changed.
    sql("DELETE FROM OSDATA");
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    stopovat();
    stroj().m_zmeneneMesice = {903};
    EXPECT_TRUE(stroj().SavePracovnik());
    EXPECT_EQ(stopa(), QStringList());
    EXPECT_EQ(stroj().m_zmeneneMesiceUlozene, (std::set<quint16>{903}));
    stroj().ClosePracovnik();
    EXPECT_EQ(stopa(), QStringList()) << "closing saves nothing either";
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    stroj().m_person.osd_jkov = QStringLiteral("y2");
    EXPECT_TRUE(stroj().SavePracovnik());
    EXPECT_EQ(stopa(), QStringList{QStringLiteral("OSDATA INSERT %1").arg(id)});
}

TEST_F(MzdyStrojJadroTest, TheDifferenceSaveWritesExactlyTheChangedRows)
{
    const qint32 id = novyPracovnik();
    stroj().ClosePracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    stopovat();
    CBoMzdyStroj& s = stroj();
    // Relation 1: one wage item changed, a month row removed, a new row numbered after 903;
    // relation 2 removed with its rows; relation 3 new with a row.
    CAoPracPomerS& prvni = s.m_pomery.front();
    s.m_mesic.FindPomer(1)->m_mzdy.front().hodnota = 26000;
    prvni.RemoveMesRadek(902);
    CAoPomerMesS novy;
    novy.zapv_vydelek = 5;
    EXPECT_EQ(prvni.InsertMesRadek(novy).mesic, 904);
    s.m_mesic.m_pomery.erase(s.m_mesic.FindPomerIter(2));
    s.m_pomery.erase(std::next(s.m_pomery.begin()));
    CAoPracPomerS treti(3);
    treti.praczac = InitDatum(2009, 3, 1);
    treti.GetDovRok(2009);
    s.m_pomery.push_back(treti);
    s.m_mesic.AddPomerMes(&s.m_pomery.back()).AddPolozka(jadroPolozka(1000, 1, 100));
    s.m_adresy.front().ulice = QStringLiteral("Dlouhá");
    CAoRodinaS druhe;
    druhe.cislo_prisl = 2;
    druhe.jmeno = QStringLiteral("Eva");
    s.m_rodina.push_back(druhe);

    ASSERT_TRUE(s.SavePracovnik());
    EXPECT_EQ(stopa(), (QStringList{
                           "ADRESA UPDATE Brno",
                           "MZDA DELETE 2/903/1000/1",
                           "MZDA INSERT 3/903/1000/1",
                           "MZDA UPDATE 1/903/1000/1",
                           "PPOMER DELETE 2",
                           "PPOMER INSERT 3",
                           "PPOMER_DOV_ROK INSERT 3/2009",
                           "PPOMER_MES DELETE 1/902",
                           "PPOMER_MES INSERT 1/904",
                           "PPOMER_SUM DELETE 2/903",
                           "RODINA INSERT 2",
                       }));
    const JadroSnimek ulozeny(s);
    // A second save right after finds nothing more to write.
    sql("DELETE FROM JADRO_STOPA");
    EXPECT_TRUE(s.SavePracovnik());
    EXPECT_EQ(stopa(), QStringList());

    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    JadroSnimek(s).Compare(ulozeny);
}

// The difference save matches each working row to its reference row by key, for a list of a few
// rows as for a long one: of the income records reopened, one changed, one removed and one
// added, exactly those three are written, and a second save writes nothing.
TEST_F(MzdyStrojJadroTest, TheDifferenceSaveMatchesTheRowsOfAShortAndALongList)
{
    CBoMzdyStroj& s = stroj();
    for (const int pocet : {3, 20}) {
        SCOPED_TRACE(pocet);
        sql("DROP TABLE IF EXISTS JADRO_STOPA");
        for (const auto& [tabulka, klic] : kJadroTabulky)
            for (const char* akce : {"INSERT", "UPDATE", "DELETE"})
                sql(QStringLiteral("DROP TRIGGER IF EXISTS jadro_%1_%2")
                        .arg(QString::fromLatin1(tabulka), QString::fromLatin1(akce)));
        // Months from January 2008 on, stored last month first.
        const auto obdobi = [](int i) {
            return CAoObdobi(quint8(i % 12 + 1), quint16(2008 + i / 12));
        };
        novyPracovnik(QStringLiteral("Řada %1").arg(pocet));
        for (int i = pocet - 1; i >= 0; --i)
            s.m_prijmySSP.push_back(CAoPrijmySSPS(obdobi(i), 1, 1000 + i, 1, 0));
        ASSERT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        ASSERT_EQ(qsizetype(s.m_prijmySSP.size()), pocet);
        stopovat();

        const quint16 zmeneny = GetObdobiKod(obdobi(1));
        const quint16 odebrany = GetObdobiKod(obdobi(pocet - 1));
        const quint16 pridany = GetObdobiKod(obdobi(pocet + 5));
        for (CAoPrijmySSPS& r : s.m_prijmySSP)
            if (r.mesic == zmeneny)
                r.prijem = 7777;
        s.m_prijmySSP.remove_if([&](const CAoPrijmySSPS& r) { return r.mesic == odebrany; });
        s.m_prijmySSP.push_front(CAoPrijmySSPS(obdobi(pocet + 5), 1, 5555, 2, 0));
        ASSERT_TRUE(s.SavePracovnik());
        QStringList cekane{QStringLiteral("PRIJMY_SSP DELETE %1").arg(odebrany),
                           QStringLiteral("PRIJMY_SSP INSERT %1").arg(pridany),
                           QStringLiteral("PRIJMY_SSP UPDATE %1").arg(zmeneny)};
        cekane.sort();
        EXPECT_EQ(stopa(), cekane);
        sql("DELETE FROM JADRO_STOPA");
        EXPECT_TRUE(s.SavePracovnik());
        EXPECT_EQ(stopa(), QStringList());
        EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT count(*) FROM PRIJMY_SSP WHERE "
                                                    "pracovnik_id = %1 AND prijem = 7777")
                                         .arg(id)),
                  QStringList{QStringLiteral("1")});
        s.ClosePracovnik();
    }
}

// A save that fails on a later table, by the width rule or by the database, writes nothing;
// the open employee keeps its changes, and the next save writes all of them: no row is lost
// because an earlier part of the failed save was taken as stored.
TEST_F(MzdyStrojJadroTest, ASaveThatFailsHalfwayWritesNothingAndLosesNoChange)
{
    enum class Chyba
    {
        PrilisDlouhyText,
        Databaze,
        PolozkaMesice
    };
    for (const Chyba chyba : {Chyba::PrilisDlouhyText, Chyba::Databaze, Chyba::PolozkaMesice}) {
        SCOPED_TRACE(int(chyba));
        const qint32 id = novyPracovnik(QStringLiteral("Pracovník %1").arg(int(chyba)));
        stroj().ClosePracovnik();
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        CBoMzdyStroj& s = stroj();
        const QStringList pred = obsah();

        s.m_adresy.front().obec = QStringLiteral("Ostrava");    // written first
        s.m_pomery.front().SetMesVZ(903, 1, 2, 3);              // then the relation rows
        s.m_mesic.FindPomer(1)->m_mzdy.front().hodnota = 27000; // then the month
        CAoPrijmySSPS ssp;                                      // the last table
        ssp.mesic = 903;
        s.m_prijmySSP.push_back(ssp);
        if (chyba == Chyba::PrilisDlouhyText)
            s.m_pomery.front().pompopis = QString(300, u'x');
        else if (chyba == Chyba::Databaze)
            sql("CREATE TRIGGER jadro_chyba BEFORE INSERT ON PRIJMY_SSP BEGIN "
                "SELECT RAISE(ABORT, 'refused'); END");
        else
            sql("CREATE TRIGGER jadro_chyba BEFORE UPDATE ON MZDA BEGIN "
                "SELECT RAISE(ABORT, 'refused'); END");

        if (chyba == Chyba::PrilisDlouhyText) {
            // A text too long is refused with its field's message; the program goes on.
            const int konce = m_handler.programEnds;
            EXPECT_FALSE(s.SavePracovnik());
            EXPECT_EQ(m_handler.programEnds, konce);
        } else {
            EXPECT_ANY_THROW(s.SavePracovnik());
        }
        EXPECT_FALSE(m_handler.errors.isEmpty());
        m_handler.errors.clear();
        EXPECT_EQ(obsah(), pred) << "nothing of the failed save stayed";
        EXPECT_EQ(s.GetPracovnikId(), id);
        EXPECT_EQ(s.m_adresyRef.front().obec, QStringLiteral("Brno"))
            << "the reference still says what the database holds";
        EXPECT_EQ(s.m_adresy.front().obec, QStringLiteral("Ostrava"));

        // The fault removed, the next save writes every change.
        if (chyba == Chyba::PrilisDlouhyText)
            s.m_pomery.front().pompopis = QStringLiteral("Hlavní 2");
        else
            sql("DROP TRIGGER jadro_chyba");
        ASSERT_TRUE(s.SavePracovnik());
        EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT obec FROM ADRESA WHERE adresa_id = %1")
                                         .arg(s.m_adresy.front().adresa_id)),
                  QStringList{QStringLiteral("Ostrava")});
        EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT spoj_odvodzakl FROM PPOMER_MES WHERE "
                                                    "pracovnik_id = %1 AND mesic = 903")
                                         .arg(id)),
                  QStringList{"1"});
        EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT hodnota FROM MZDA WHERE pracovnik_id "
                                                    "= %1 AND cislo_pp = 1")
                                         .arg(id)),
                  QStringList{"27000"});
        EXPECT_EQ(pocet(QStringLiteral("PRIJMY_SSP")), 1);
        s.ClosePracovnik();
        sql("DELETE FROM PRIJMY_SSP");
    }
}

TEST_F(MzdyStrojJadroTest, TheOwnSaveRefusesAMonthBefore2000AndARelationEndingBeforeItStarts)
{
    const qint32 id = novyPracovnik();
    stroj().ClosePracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoMzdyStroj& s = stroj();
    const QStringList pred = obsah();
    const CAoObdobi obdobi = s.m_pracovnik.pocitane_obdobi;
    const struct
    {
        const char* popis;
        std::function<void(CBoMzdyStroj&)> zmena;
        std::function<void(CBoMzdyStroj&)> zpet;
    } pripady[] = {
        // Its period key would read back as 1/2090.
        {"counted period 1/1990",
         [](CBoMzdyStroj& m) { m.m_pracovnik.pocitane_obdobi = CAoObdobi(1, 1990); },
         [&](CBoMzdyStroj& m) { m.m_pracovnik.pocitane_obdobi = obdobi; }},
        {"counted period 12/2100",
         [](CBoMzdyStroj& m) { m.m_pracovnik.pocitane_obdobi = CAoObdobi(12, 2100); },
         [&](CBoMzdyStroj& m) { m.m_pracovnik.pocitane_obdobi = obdobi; }},
        {"relation ending the day before it starts",
         [](CBoMzdyStroj& m) { m.m_pomery.front().prackon = InitDatum(2007, 12, 31); },
         [](CBoMzdyStroj& m) { m.m_pomery.front().prackon = InitDatumNull(); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        s.m_adresy.front().obec = QStringLiteral("Ostrava");
        p.zmena(s);
        const int konce = m_handler.programEnds;
        EXPECT_FALSE(s.SavePracovnik());
        EXPECT_EQ(m_handler.programEnds, konce);
        EXPECT_FALSE(m_handler.errors.isEmpty());
        m_handler.errors.clear();
        EXPECT_EQ(obsah(), pred) << "nothing of the refused save was written";
        EXPECT_EQ(s.m_adresy.front().obec, QStringLiteral("Ostrava")) << "no change is lost";
        p.zpet(s);
    }
    // The value put right, the save goes through.
    ASSERT_TRUE(s.SavePracovnik());
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT pocitane_obdobi FROM PRAC WHERE "
                                                "ppracovnik_id = %1")
                                     .arg(id)),
              QStringList{QString::number(GetObdobiKod(obdobi))});
}

TEST_F(MzdyStrojJadroTest, ASaveThatDoesNothingSaysSo)
{
    CBoMzdyStroj& s = stroj();
    EXPECT_FALSE(s.SavePracovnik()) << "nobody open";
    s.NovyPracovnik();
    EXPECT_FALSE(s.SavePracovnik()) << "a new employee in the middle of its guided steps";
    EXPECT_EQ(pocet(QStringLiteral("PRAC")), 0);
    s.ResetPracovnik();

    const qint32 id = novyPracovnik();
    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(id, true), 0);
    s.m_pracovnik.prijmeni = QStringLiteral("Jiná");
    EXPECT_FALSE(s.SavePracovnik()) << "opened read-only";
    s.ClosePracovnik();
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT prijmeni FROM PRAC")),
              QStringList{QStringLiteral("Nováková")});
}

TEST_F(MzdyStrojJadroTest, OpeningTwiceAndReadOnlyOpening)
{
    const qint32 id = novyPracovnik();
    CBoMzdyStroj& s = stroj();
    s.m_pracovnik.jmeno = QStringLiteral("Jitka");
    // The same employee with the same flag: nothing is read again, the change stays.
    EXPECT_EQ(s.OpenPracovnik(id), 0);
    EXPECT_EQ(s.m_pracovnik.jmeno, QStringLiteral("Jitka"));
    // Read-only: the open one is closed (and saved) first; no lock is taken.
    EXPECT_EQ(s.OpenPracovnik(id, true), 0);
    EXPECT_TRUE(s.IsJenProCteni());
    EXPECT_FALSE(m_stav->HasSemafor(CBoCasovyStav::kSemaforPracovnik));
    EXPECT_EQ(s.m_pracovnik.jmeno, QStringLiteral("Jitka"));
    EXPECT_EQ(s.OpenPracovnik(id), 0);
    EXPECT_TRUE(m_stav->HasSemafor(CBoCasovyStav::kSemaforPracovnik));
    // In a past period in which none of its relations had begun the employee is refused.
    s.ResetPracovnik();
    sql("UPDATE PPOMER SET praczac = '2009-03-01'");
    m_stav->SelectMinuleObdobi(CAoObdobi(2, 2009));
    EXPECT_EQ(s.OpenPracovnik(id), CBoMzdyStroj::kChybaObdobi);
    EXPECT_EQ(
        platform::tr(CBoMzdyStroj::kChybaObdobi),
        QStringLiteral("V minulost nelze vybrat pracovníka před začátkem pracovního poměru!"));
    EXPECT_FALSE(s.IsOtevren());
    EXPECT_FALSE(m_stav->HasSemafor(CBoCasovyStav::kSemaforPracovnik));
    m_stav->ResetObdobi();
    // An employee whose processed period is not the current one is refused.
    sql(QStringLiteral("UPDATE PRAC SET pocitane_obdobi = 902 WHERE ppracovnik_id = %1").arg(id));
    s.ResetPracovnik();
    EXPECT_EQ(s.OpenPracovnik(id), CBoMzdyStroj::kChybaObdobi);
    EXPECT_FALSE(s.IsOtevren());
    EXPECT_EQ(s.GetPracovnikId(), 0);
    EXPECT_FALSE(m_stav->HasSemafor(CBoCasovyStav::kSemaforPracovnik));
}

// The income rows of the employee opened last are his own, in the order of their months,
// whichever employee was open before and however many rows he had.
TEST_F(MzdyStrojJadroTest, TheIncomeRowsOfAnOpenedEmployeeAreHisOwn)
{
    CBoMzdyStroj& s = stroj();
    const auto ulozit = [&](const QString& prijmeni, std::initializer_list<quint8> mesice,
                            qint32 zaklad) {
        novyPracovnik(prijmeni);
        for (const quint8 m : mesice)
            s.m_prijmySSP.push_back(CAoPrijmySSPS(CAoObdobi(m, 2009), 1, zaklad + m, m, 0));
        EXPECT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        return id;
    };
    // Stored out of the months' order: five rows, two, and three.
    const qint32 adam = ulozit(QStringLiteral("Adam"), {4, 1, 5, 2, 3}, 1000);
    const qint32 bila = ulozit(QStringLiteral("Bílá"), {9, 7}, 2000);
    const qint32 cerny = ulozit(QStringLiteral("Černý"), {12, 10, 11}, 3000);
    const auto prijmy = [&](qint32 id) {
        EXPECT_EQ(s.OpenPracovnik(id, true), 0);
        QStringList radky;
        for (const CAoPrijmySSPS& r : s.m_prijmySSP)
            radky << QStringLiteral("%1:%2:%3")
                         .arg(GetMesicFromKod(r.mesic))
                         .arg(r.prijem)
                         .arg(r.dnp);
        return radky.join(u' ');
    };
    for (int kolo = 0; kolo < 2; ++kolo) {
        EXPECT_EQ(prijmy(adam), QStringLiteral("1:1001:1 2:1002:2 3:1003:3 4:1004:4 5:1005:5"));
        EXPECT_EQ(prijmy(bila), QStringLiteral("7:2007:7 9:2009:9"));
        EXPECT_EQ(prijmy(cerny), QStringLiteral("10:3010:10 11:3011:11 12:3012:12"));
        EXPECT_EQ(prijmy(bila), QStringLiteral("7:2007:7 9:2009:9"));
    }
}

TEST_F(MzdyStrojJadroTest, TheLockRefusesASecondConnectionAndLeavesBothSidesIntact)
{
    const qint32 id = novyPracovnik();
    CBoMzdyStroj& s = stroj();
    s.ClosePracovnik();

    // Another run (user 2) on a connection of its own holds the employee.
    TestSettings jineNastaveni;
    CDaoZulpasDataVlastnik jinaCelek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& jina = *DataCast<CDaoZulpasDataPrihlaseni>(jinaCelek.get());
    ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(jina, jineNastaveni, m_path));
    auto vZamku = [&](const std::function<qint32()>& akce) { return vTransakci(jina, akce); };
    ASSERT_EQ(vZamku([&] { return jina.AcquireSemafor(1, 2, 1000, id, 1, QStringLiteral("B")); }),
              1);
    const QStringList pred = obsah();
    EXPECT_EQ(s.OpenPracovnik(id), CBoMzdyStroj::kChybaZamceno);
    EXPECT_EQ(s.GetOdmitnutyPracovnik(), id);
    EXPECT_FALSE(s.IsOtevren());
    EXPECT_FALSE(m_stav->HasSemafor(CBoCasovyStav::kSemaforPracovnik));
    EXPECT_EQ(obsah(), pred);
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT sum(semaf_flag) FROM STAV_SEMAFOR WHERE "
                                                "pracov_id = %1")
                                     .arg(id)),
              QStringList{"1"})
        << "the other run still holds it alone";

    // Released there, the engine gets it, and the other run is refused in turn.
    vZamku([&] {
        jina.ReleaseSemafor(1, 2, 1000);
        return 0;
    });
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    EXPECT_GT(vZamku([&] { return jina.AcquireSemafor(1, 2, 1000, id, 1, QStringLiteral("B")); }),
              1);
    s.m_pracovnik.jmeno = QStringLiteral("Jiřina");
    s.ClosePracovnik();
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT jmeno FROM PRAC")),
              QStringList{QStringLiteral("Jiřina")});
    EXPECT_EQ(vZamku([&] { return jina.AcquireSemafor(1, 2, 1000, id, 1, QStringLiteral("B")); }),
              1)
        << "closing released the lock";
}

// Saved to be closed at once, as an import saves, the employee is still compared with what was
// stored by whatever runs before the close: the indicators' recomputation here, which saves the
// open employee again and finds nothing left to write. With no recomputation due he is closed
// and reopens as stored.
TEST_F(MzdyStrojJadroTest, AnEmployeeSavedToBeClosedIsSavedAgainByTheRecomputationWithoutAWrite)
{
    CBoMzdyStroj& s = stroj();
    const qint32 id = novyPracovnik();
    s.ClosePracovnik();
    s.SetUUObdobiOd(CAoObdobi(1, 2009));
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    stopovat();
    int prepocty = 0;
    QStringList zapsane;
    bool znovuUlozen = false;
    s.SetUUPrepocetOd([&](const CAoObdobi&) {
        // Like the indicators' own walk, it computes nothing inside itself.
        if (prepocty++ > 0)
            return;
        zapsane = stopa();
        znovuUlozen = s.SavePracovnik();
    });
    s.m_person.osd_jkov = QStringLiteral("y2");
    s.m_pracovnik.jmeno = QStringLiteral("Jitka");
    EXPECT_EQ(s.UlozitAZavrit(), id);
    s.SetUUPrepocetOd({});
    s.SetUUObdobiOd(CAoObdobi());
    EXPECT_FALSE(s.IsOtevren());
    ASSERT_EQ(prepocty, 2) << "after the save and after the one inside it";
    EXPECT_TRUE(znovuUlozen);
    EXPECT_EQ(zapsane, (QStringList{QStringLiteral("OSDATA UPDATE %1").arg(id),
                                    QStringLiteral("PRAC UPDATE %1").arg(id)}));
    EXPECT_EQ(stopa(), zapsane) << "the save inside the recomputation wrote nothing";

    // A recomputation handed in, but none due: it is not called, and the employee is closed.
    prepocty = 0;
    s.SetUUPrepocetOd([&](const CAoObdobi&) { ++prepocty; });
    const qint32 druhy = novyPracovnik(QStringLiteral("Dvořák"), true);
    s.SetUUPrepocetOd({});
    ASSERT_GT(druhy, id);
    EXPECT_EQ(prepocty, 0);
    EXPECT_FALSE(s.IsOtevren());
    ASSERT_EQ(s.OpenPracovnik(druhy), 0);
    EXPECT_EQ(s.m_pracovnik.prijmeni, QStringLiteral("Dvořák"));
    EXPECT_EQ(s.m_pomery.size(), 2u);
    const QStringList poUlozeni = stopa();
    EXPECT_TRUE(s.SavePracovnik());
    EXPECT_EQ(stopa(), poUlozeni) << "reopened, the employee is as stored";
}

// A new employee saved inside an enclosing transaction and closed right after is seen by no
// other run while he would be held: from the row a release freed in that transaction, the hold
// is not taken (the lock table is not written) and the table ends as a hold and its release
// leave it. Kept open after the save, after another write to the lock table, or saved without
// an enclosing transaction, he is held as before (inside the transaction the hold's write waits
// for the commit or for a reader), and another run is refused him.
TEST_F(MzdyStrojJadroTest, ANewEmployeeClosedInsideTheTransactionIsHeldOnlyWhereAnyoneCouldSee)
{
    CBoMzdyStroj& s = stroj();
    auto zapisy = [&] { return m_data.GetDatabase().GetRowWrites(QStringLiteral("STAV_SEMAFOR")); };
    const QString uzivatel =
        QString::number(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetId());
    qint32 prvni = 0;
    qint32 druhy = 0;
    qint32 otevreny = 0;
    {
        CDaoTransScopeGuard importu(m_data.GetTransScope());
        const qint64 predPrvnim = zapisy();
        prvni = novyPracovnik(QStringLiteral("První"), true);
        ASSERT_GT(prvni, 0);
        EXPECT_FALSE(s.IsOtevren());
        const qint64 poPrvnim = zapisy();
        EXPECT_GT(poPrvnim, predPrvnim) << "the first one is held and released";
        druhy = novyPracovnik(QStringLiteral("Druhý"), true);
        ASSERT_GT(druhy, prvni);
        EXPECT_EQ(zapisy(), poPrvnim) << "taking and giving back his hold would change nothing";
        EXPECT_FALSE(m_stav->HasSemafor(CBoCasovyStav::kSemaforPracovnik));

        // Another row written in the transaction: the free row is not known any more. The hold
        // is taken, from a row read free, and given back before anyone could see it: its write
        // is held back and never made.
        m_data.InsertSemafor(1, 3, 1000, CDaoZulpasDataPrihlaseni::kSerialNum);
        const qint64 poZapisu = zapisy();
        EXPECT_GT(novyPracovnik(QStringLiteral("Třetí"), true), druhy);
        EXPECT_EQ(zapisy(), poZapisu);

        // Kept open after the save, he is held through the commit, which writes the hold.
        const qint64 predOtevrenym = zapisy();
        otevreny = novyPracovnik(QStringLiteral("Otevřený"));
        EXPECT_EQ(zapisy(), predOtevrenym);
        EXPECT_TRUE(m_stav->HasSemafor(CBoCasovyStav::kSemaforPracovnik));
        importu.Commit();
        EXPECT_GT(zapisy(), predOtevrenym);
    }

    TestSettings jineNastaveni;
    CDaoZulpasDataVlastnik jinaCelek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& jina = *DataCast<CDaoZulpasDataPrihlaseni>(jinaCelek.get());
    ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(jina, jineNastaveni, m_path));
    auto vZamku = [&](const std::function<qint32()>& akce) { return vTransakci(jina, akce); };
    auto drzet = [&](qint32 id) {
        return vZamku([&] { return jina.AcquireSemafor(1, 2, 1000, id, 1, QStringLiteral("B")); });
    };
    EXPECT_GT(drzet(otevreny), 1) << "the employee kept open is this run's";
    for (const qint32 id : {prvni, druhy}) {
        EXPECT_EQ(drzet(id), 1) << id;
        vZamku([&] {
            jina.ReleaseSemafor(1, 2, 1000);
            return 0;
        });
    }
    s.ClosePracovnik();

    // Saved without an enclosing transaction and closed, he is held and released.
    const qint64 predSamostatnym = zapisy();
    EXPECT_GT(novyPracovnik(QStringLiteral("Samostatný"), true), otevreny);
    EXPECT_GT(zapisy(), predSamostatnym);

    // Every employee row ends free: no hold, no employee named.
    QStringList volne{QStringLiteral("2:0:0:40100:-:0"), QStringLiteral("3:0:0:40100:-:0"),
                      uzivatel + QStringLiteral(":0:0:40100:-:0")};
    volne.sort();
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral(
                                     "SELECT uzivatel_id || ':' || ifnull(pracov_id, '-') || ':' "
                                     "|| semaf_flag || ':' || ifnull(serial_num, '-') || ':' || "
                                     "ifnull(semaf_guid, '-') || ':' || ifnull(server_sid, '-') "
                                     "FROM STAV_SEMAFOR WHERE semaf_type = 1000 ORDER BY 1")),
              volne);
}

// The other program: opens the employee through its own period state and engine; exits with
// the result of the opening as the test's outcome (0 opened and changed the first name).
TEST(MzdyStrojJadroJinyProgram, DISABLED_OpensTheEmployee)
{
    const QString path = qEnvironmentVariable(kJadroCesta);
    const qint32 id = qEnvironmentVariableIntValue(kJadroPracovnik);
    ASSERT_FALSE(path.isEmpty());
    RecordingHandler handler;
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(data, settings, path));
    StavProgramu stav(&DataCelek(data));
    jadroOtevritFirmu(stav);
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    const int vysledek = s.OpenPracovnik(id);
    if (vysledek == 0) {
        s.m_pracovnik.jmeno = QStringLiteral("Druhý program");
        s.ClosePracovnik();
    }
    std::printf("open result %d refused %d\n", vysledek, s.GetOdmitnutyPracovnik());
    EXPECT_TRUE(handler.errors.isEmpty());
    std::exit(vysledek == 0 ? 0 : vysledek == CBoMzdyStroj::kChybaZamceno ? 3 : 4);
}

TEST_F(MzdyStrojJadroTest, TheLockRefusesASecondProgram)
{
    const qint32 id = novyPracovnik();
    auto spustit = [&] {
        QProcess proces;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kJadroCesta), m_path);
        env.insert(QString::fromLatin1(kJadroPracovnik), QString::number(id));
        proces.setProcessEnvironment(env);
        proces.setProcessChannelMode(QProcess::ForwardedChannels);
        proces.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_also_run_disabled_tests"),
                      QStringLiteral("--gtest_filter=MzdyStrojJadroJinyProgram.*")});
        EXPECT_TRUE(proces.waitForFinished(60000));
        return proces.exitCode();
    };
    // This program holds the employee (open since it was stored): the other is refused.
    const QStringList pred = obsah();
    EXPECT_EQ(spustit(), 3);
    EXPECT_EQ(obsah(), pred);
    EXPECT_TRUE(stroj().IsOtevren());
    stroj().m_pracovnik.titul_pred = QStringLiteral("Ing.");
    stroj().ClosePracovnik();
    // Closed here, the other program opens, changes and saves it.
    EXPECT_EQ(spustit(), 0);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    EXPECT_EQ(stroj().m_pracovnik.jmeno, QStringLiteral("Druhý program"));
    EXPECT_EQ(stroj().m_pracovnik.titul_pred, QStringLiteral("Ing."));
}

// A window that draws its message only at a step, as the progress window draws it when its
// events are drained: by then the run has closed the employee the message names.
class KresliciProgress : public TestProgress
{
public:
    void SetMessageLazy(std::function<QString()> text) override { m_text = std::move(text); }
    void StepIt() override
    {
        TestProgress::StepIt();
        if (m_text)
            kroky << m_text();
    }

    QStringList kroky;

private:
    std::function<QString()> m_text;
};

TEST_F(MzdyStrojJadroTest, TheDataLayersRunsGoThroughTheEngine)
{
    const qint32 prvni = novyPracovnik(QStringLiteral("První"));
    const qint32 druhy = novyPracovnik(QStringLiteral("Druhý"));
    stroj().ClosePracovnik();
    QStringList denik;
    TestProgress progress(denik);

    // The first run computes the stored months (their holiday rows are written back then);
    // a second run over the computed months changes no row.
    m_data.PrepocetPrijmuSSP(stroj(), progress);
    const QStringList pred = obsah();
    denik.clear();
    m_data.PrepocetPrijmuSSP(stroj(), progress);
    EXPECT_EQ(obsah(), pred) << "recomputing and saving an unchanged month changes no row";
    for (const qint32 id : {prvni, druhy}) {
        const QString zacatek = QStringLiteral("(%1) Zpracovává pracovník - ").arg(id);
        EXPECT_EQ(std::count_if(denik.begin(), denik.end(),
                                [&](const QString& r) {
                                    return r.startsWith(zacatek) &&
                                           r.endsWith(QStringLiteral(" [Výroba]"));
                                }),
                  1)
            << denik.join(u'\n').toStdString();
    }
    EXPECT_EQ(denik.count(QStringLiteral("step")), 2);
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_FALSE(m_stav->HasSemafor(CBoCasovyStav::kSemaforPracovnik));

    denik.clear();
    m_data.PrepocetPrijmuDan(stroj(), progress, std::nullopt);
    EXPECT_EQ(denik.count(QStringLiteral("step")), 2);
    // Each employee's line, made only when a step draws it after he was closed, is still his.
    KresliciProgress kreslici;
    m_data.PrepocetPrijmuDan(stroj(), kreslici, std::nullopt);
    EXPECT_EQ(kreslici.kroky,
              (QStringList{
                  QStringLiteral("(%1) Zpracovává pracovník - První Jana [Výroba]").arg(prvni),
                  QStringLiteral("(%1) Zpracovává pracovník - Druhý Jana [Výroba]").arg(druhy)}));

    m_data.SetNarokDovolene(stroj(), progress, nullptr, 40, 30,
                            [](const QString&) { return true; });
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT pracovnik_id || '/' || cislo_pp || '/' || "
                                                "narokdovol || '/' || narokzakld FROM PPOMER "
                                                "ORDER BY 1")),
              (QStringList{QStringLiteral("%1/1/40/30").arg(prvni),
                           QStringLiteral("%1/2/40/30").arg(prvni),
                           QStringLiteral("%1/1/40/30").arg(druhy),
                           QStringLiteral("%1/2/40/30").arg(druhy)}));
    // The holiday row of the month's year is recomputed from the new entitlement and takes
    // the second value as its basic entitlement.
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT count(*) FROM PPOMER_DOV_ROK WHERE "
                                                "rok=2009 AND letzakl=30")),
              QStringList{QStringLiteral("4")});
    EXPECT_FALSE(stroj().IsOtevren());
}

TEST_F(MzdyStrojJadroTest, TheChosenMonthsAccessors)
{
    novyPracovnik();
    CBoMzdyStroj& s = stroj();
    EXPECT_EQ(s.FindPomerMes(s.m_pomery.end()), nullptr);
    EXPECT_EQ(s.FindPomerMes(s.m_pomery.begin()), s.m_mesic.FindPomer(1));
    EXPECT_EQ(s.FindPomerMesZaznam(nullptr), nullptr);
    EXPECT_EQ(s.FindPomerMesZaznam(&s.m_pomery.back()), s.m_mesic.FindPomer(2));
    EXPECT_FALSE(s.IsVyplataPriznak());
    s.m_mesic.m_zarazeni.front().informace |= 0x4000;
    EXPECT_TRUE(s.IsVyplataPriznak());
    CBoPracMes jiny(CAoObdobi(3, 2009));
    EXPECT_FALSE(s.IsVyplataPriznak(false, &jiny)) << "a given month is asked";
    EXPECT_EQ(s.GetDruhObdobi(CAoObdobi(3, 2009)), 0);
    EXPECT_EQ(s.GetDruhObdobi(CAoObdobi(2, 2009)), 1);
    EXPECT_EQ(s.GetDruhObdobi(CAoObdobi(12, 2007)), 0);
    EXPECT_TRUE(s.IsPredAktualnim(CAoObdobi(2, 2009)));
    EXPECT_FALSE(s.IsDalsiObdobi(s.m_mesic));
    EXPECT_TRUE(s.IsDalsiObdobi(CBoPracMes(CAoObdobi(4, 2009))));
    // With a past period selected the choice goes to the past-period months.
    m_stav->SelectMinuleObdobi(CAoObdobi(2, 2009));
    EXPECT_EQ(s.GetPracMes(), &s.m_minulyMesic);
    EXPECT_EQ(s.GetPracMes(true), &s.m_historie1);
    EXPECT_EQ(s.GetPracMes(false, nullptr, true), &s.m_historie2);
    EXPECT_EQ(s.GetPracMes(true, &jiny), &jiny);
    m_stav->ResetObdobi();
    EXPECT_EQ(s.GetPracMes(true, nullptr, true), &s.m_mesic);
}

TEST_F(MzdyStrojJadroTest, DestroyingTheEngineSavesTheOpenEmployeeUnlessItIsReadOnly)
{
    const qint32 id = novyPracovnik();
    stroj().m_pracovnik.jmeno = QStringLiteral("Uložená");
    m_stav.reset();
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT jmeno FROM PRAC")),
              QStringList{QStringLiteral("Uložená")});
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT sum(semaf_flag) FROM STAV_SEMAFOR")),
              QStringList{"0"})
        << "the lock is released";

    m_stav = std::make_unique<StavProgramu>(&DataCelek(m_data));
    jadroOtevritFirmu(*m_stav);
    ASSERT_EQ(stroj().OpenPracovnik(id, true), 0);
    stroj().m_pracovnik.jmeno = QStringLiteral("Neuložená");
    m_stav.reset();
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT jmeno FROM PRAC")),
              QStringList{QStringLiteral("Uložená")});
}

TEST_F(MzdyStrojJadroTest, DeletingTheEmployeeRemovesItsRowsAndReleasesTheLock)
{
    const qint32 id = novyPracovnik();
    CBoMzdyStroj& s = stroj();
    // February holds no working time of either relation: neither has past data, each asks its
    // question.
    EXPECT_EQ(s.CanDeletePracovnik(), 3);
    EXPECT_EQ(s.GetVarovani(), (std::vector<qint32>{10051, 10051, CBoMzdyStroj::kDotazZrusit}));
    s.GetVarovani().clear();
    m_stav->SelectMinuleObdobi(CAoObdobi(2, 2009));
    EXPECT_EQ(s.DeletePracovnik(), CBoMzdyStroj::kChybaMinulost);
    EXPECT_EQ(pocet(QStringLiteral("PRAC")), 1);
    m_stav->ResetObdobi();
    EXPECT_EQ(s.DeletePracovnik(), 0);
    EXPECT_FALSE(s.IsOtevren());
    EXPECT_FALSE(m_stav->HasSemafor(CBoCasovyStav::kSemaforPracovnik));
    for (const char* tabulka : {"PRAC", "PPOMER", "PPOMER_MES", "MZDA", "DAN", "OSDATA"})
        EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = %3")
                                         .arg(QString::fromLatin1(tabulka),
                                              QString::fromLatin1(qstrcmp(tabulka, "PRAC") == 0
                                                                      ? "ppracovnik_id"
                                                                      : "pracovnik_id"))
                                         .arg(id)),
                  QStringList{"0"})
            << tabulka;
}

TEST_F(MzdyStrojJadroTest, TariffItemsAndLookUpsByKey)
{
    CAoPopisSlozka tarif;
    tarif.vypocet = 32;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(1000, tarif);
    novyPracovnik();
    CBoMzdyStroj& s = stroj();
    s.m_mesic.FindPomer(1)->m_mzdy.front().sazba = 1500;
    s.m_mesic.FindPomer(1)->AddPolozka(jadroPolozka(1100, 1, 10, 7));
    std::map<CBoMzdyStroj::TarifKlic, qint32> tarify{{{1, 1, 1, 1}, 1}};
    s.GetTarifniMzdy(tarify);
    EXPECT_EQ(tarify, (std::map<CBoMzdyStroj::TarifKlic, qint32>{{{1000, 0, 1, 1}, 1500},
                                                                 {{1000, 0, 1, 2}, 0}}));

    auto& mzdy = s.m_mesic.FindPomer(1)->m_mzdy;
    EXPECT_EQ(FindMzdaKlic(mzdy, 0, 1100, 0), &mzdy.back()) << "number 0 finds any";
    EXPECT_EQ(FindMzdaKlic(mzdy, 0, 1100, 2), nullptr);
    EXPECT_EQ(FindMzdaKlic(mzdy, 1, 1100, 0), nullptr);

    CAoHlaseniZPS h;
    h.mesic = 903;
    h.cislo = 2;
    h.kod = 0x0106;
    h.zdravpoj_id = 111;
    h.datum = InitDatum(2009, 3, 1);
    std::list<CAoHlaseniZPS> hlaseni{h};
    EXPECT_EQ(FindHlaseniZPMesic(hlaseni, 0, 2), &hlaseni.front());
    EXPECT_EQ(FindHlaseniZPMesic(hlaseni, 902, 0), nullptr);
    CAoHlaseniZPS vzor = h;
    vzor.cislo = 9;
    EXPECT_EQ(FindHlaseniZP(hlaseni, 0, vzor), &hlaseni.front());
    vzor.zdravpoj_id = 112;
    EXPECT_EQ(FindHlaseniZP(hlaseni, 903, vzor), nullptr);
}

TEST(MzdyStrojJadroMesicTest, RelationMonthsGoInNumberOrderWithNumberZeroLast)
{
    CAoPracPomerS nula(0), druhy(2), prvni(1);
    CBoPracMes mesic(CAoObdobi(3, 2009));
    mesic.AddPomerMes(&nula);
    mesic.AddPomerMes(&druhy);
    mesic.AddPomerMes(&prvni);
    CBoPomerMes& znovu = mesic.AddPomerMes(&druhy);
    EXPECT_EQ(&znovu, mesic.FindPomer(2)) << "the present month is given back";
    QList<quint16> cisla;
    for (const CBoPomerMes& pm : mesic.m_pomery)
        cisla << pm.GetCisloPomeru();
    EXPECT_EQ(cisla, (QList<quint16>{1, 2, 0}));
}

TEST_F(MzdyStrojJadroTest, ARunsMessageNamesTheEmployeeOpenInTheEngine)
{
    const qint32 id = novyPracovnik();
    m_data.BeginVyuctZmeny(37, 28, true);
    m_data.AddVyuctZmena(37, QStringLiteral("otevřený"), InitDatum(2009, 3, 2));
    stroj().ClosePracovnik();
    m_data.AddVyuctZmena(37, QStringLiteral("žádný"), InitDatum(2009, 3, 3));
    m_data.EndVyuctZmeny(28);
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT pracovnik_id || '|' || text FROM "
                                                "ZSEST_VYUCT_ZMENY ORDER BY zmena_od")),
              (QStringList{QStringLiteral("%1|otevřený").arg(id), QStringLiteral("0|žádný")}));
}

TEST_F(MzdyStrojJadroTest, InsuranceOfTheRelationsInThePeriodInUse)
{
    novyPracovnik();
    CBoMzdyStroj& s = stroj();
    const auto prvni = s.m_pomery.begin();
    const auto druhy = std::next(prvni);
    EXPECT_TRUE(s.IsPomerSocPoj(prvni)) << "takes part and runs";
    EXPECT_TRUE(s.IsPomerZdrPoj(prvni));
    EXPECT_FALSE(s.IsPomerSocPoj(s.m_pomery.end()));
    EXPECT_FALSE(s.IsDavky());

    // Relation 2 takes part in neither: its items decide.
    druhy->zapoc_mesice = 0x23;
    CBoPomerMes& mesic2 = *s.m_mesic.FindPomer(2);
    EXPECT_FALSE(s.IsPomerSocPoj(druhy));
    EXPECT_FALSE(s.IsPomerZdrPoj(druhy));
    mesic2.AddNeprit(CBoNeprS(jadroPolozka(2400, 1, 0)));
    EXPECT_TRUE(s.IsPomerDavky(druhy)) << "a sickness item of origin 0 counts without a value";
    EXPECT_TRUE(s.IsPomerSocPoj(druhy)) << "benefits make social insurance";
    EXPECT_FALSE(s.IsPomerZdrPoj(druhy)) << "but not health insurance";
    mesic2.m_neprit.clear();
    mesic2.AddNeprit(CBoNeprS(jadroPolozka(2801, 1, 0)));
    EXPECT_FALSE(s.IsPomerDavky(druhy)) << "a benefit absence without a value does not count";
    mesic2.m_neprit.clear();
    mesic2.AddNeprit(CBoNeprS(jadroPolozka(2801, 1, 150000)));
    EXPECT_TRUE(s.IsPomerDavky(druhy)) << "a benefit absence with a value counts";
    EXPECT_TRUE(s.IsPomerSocPoj(druhy));
    mesic2.m_neprit.clear();
    mesic2.AddNeprit(CBoNeprS(jadroPolozka(2400, 1, 0)));
    mesic2.AddPolozka(jadroPolozka(3025, 1, 0, 100));
    EXPECT_TRUE(s.IsPomerZdrPoj(druhy));
    EXPECT_TRUE(s.IsDavky());
    EXPECT_TRUE(s.IsZdrPoj());

    // A relation that has not begun in the period in use has no insurance.
    druhy->praczac = InitDatum(2009, 4, 1);
    EXPECT_FALSE(s.IsPomerSocPoj(druhy));
    EXPECT_FALSE(s.IsPomerZdrPoj(druhy));
    s.ResetPracovnik();
    EXPECT_FALSE(s.IsSocPoj());
}

TEST_F(MzdyStrojJadroTest, ASaveWhileAPastPeriodIsSelectedWritesTheCurrentMonthAndReselectsIt)
{
    const qint32 id = novyPracovnik();
    CBoMzdyStroj& s = stroj();
    // Showing a past period computes the months; the first computation writes the holiday
    // rows that the fixture lacks.
    m_stav->SelectMinuleObdobi(CAoObdobi(2, 2009));
    m_stav->ResetObdobi();
    ASSERT_TRUE(s.SavePracovnik());
    stopovat();
    m_stav->SelectMinuleObdobi(CAoObdobi(2, 2009));
    s.m_mesic.FindPomer(1)->m_mzdy.front().hodnota = 25500;
    ASSERT_TRUE(s.SavePracovnik());
    // The amount to pay out follows the new wage.
    EXPECT_EQ(stopa(), (QStringList{"MZDA UPDATE 1/903/1000/1", "SRAZKA UPDATE 903/5099/1"}));
    EXPECT_TRUE(m_stav->GetMinuleObdobi().IsEqual(CAoObdobi(2, 2009)));
    m_stav->ResetObdobi();
    EXPECT_EQ(s.GetPracovnikId(), id);
}

TEST_F(MzdyStrojJadroTest, ANewEmployeeTheDatabaseRefusesStaysInMemoryWithState52)
{
    sql("CREATE TRIGGER jadro_prac BEFORE INSERT ON PRAC BEGIN SELECT RAISE(ABORT, 'no'); END");
    CBoMzdyStroj& s = stroj();
    s.NovyPracovnik();
    s.m_pracovnik.prijmeni = QStringLiteral("Nová");
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2009, 3, 1);
    s.m_pomery.push_back(pomer);
    s.SetStav(CBoMzdyStroj::kStavPruvodceHotovo);
    EXPECT_FALSE(s.SavePracovnik());
    EXPECT_EQ(s.GetStav(), CBoMzdyStroj::kStavNovyNeulozen);
    EXPECT_EQ(s.GetPracovnikId(), -1);
    EXPECT_EQ(s.m_pomery.size(), 1u);
    EXPECT_EQ(pocet(QStringLiteral("PRAC")) + pocet(QStringLiteral("PPOMER")), 0);
    EXPECT_FALSE(m_handler.errors.isEmpty());
    m_handler.errors.clear();
    EXPECT_FALSE(s.SavePracovnik()) << "state 52 does not save";

    sql("DROP TRIGGER jadro_prac");
    s.SetStav(CBoMzdyStroj::kStavPruvodceHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    EXPECT_GT(s.GetPracovnikId(), 0);
    EXPECT_EQ(s.GetStav(), CBoMzdyStroj::kStavHotovo);
    EXPECT_EQ(pocet(QStringLiteral("PPOMER")), 1);
}

TEST_F(MzdyStrojJadroTest, ANewBankConnectionReachesTheDeductionThatPaysToIt)
{
    const qint32 id = novyPracovnik();
    CBoMzdyStroj& s = stroj();
    CAoBankSpojeni spojeni;
    spojeni.bspoj_id = -1;
    spojeni.poradi = 1;
    spojeni.ucet = QStringLiteral("123456789");
    spojeni.ustav = QStringLiteral("0100");
    s.m_bankSpojeni.push_back(spojeni);
    CBoSrazkaS srazka(jadroPolozka(5020, 1, 300));
    srazka.zpusob = 3;
    srazka.cil = -1;
    s.m_mesic.AddSrazka(srazka);
    ASSERT_TRUE(s.SavePracovnik());
    const qint32 bspoj = s.m_bankSpojeni.front().bspoj_id;
    ASSERT_GT(bspoj, 0);
    EXPECT_EQ(FindMzdaKlic(s.m_mesic.m_srazky, 0, 5020, 1)->cil, bspoj);
    EXPECT_EQ(jadroRadky(m_path, QStringLiteral("SELECT bspoj_id FROM SRAZKA WHERE pracovnik_id = "
                                                "%1 AND kod = 5020")
                                     .arg(id)),
              QStringList{QString::number(bspoj)});
    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    EXPECT_EQ(FindMzdaKlic(s.m_mesic.m_srazky, 0, 5020, 1)->cil, bspoj);
}

TEST_F(MzdyStrojJadroTest, RecalculationRequestsActOnTheOpenEmployee)
{
    CBoMzdyStrojPrepocet prepocet(stroj());
    CAoPracMMinPrep odLedna(CAoObdobi(1, 2009));
    EXPECT_EQ(odLedna.Execute(prepocet), 0) << "no employee open";

    const qint32 id = novyPracovnik();
    ASSERT_TRUE(stroj().IsOtevren());
    m_stav->SetObdobi(CAoObdobi(2, 2009));
    const CAoObdobi vUziti = CBoCasovyStav::ProgramovyStav()->GetObdobi();
    EXPECT_EQ(odLedna.Execute(prepocet), 1);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), vUziti) << "the period in use is kept";
    CAoPracPrepObdobi odObdobi(CAoObdobi(2, 2009), 1);
    EXPECT_EQ(odObdobi.Execute(prepocet), 1);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), vUziti);
    CAoPracPrMinVse vse;
    EXPECT_EQ(vse.Execute(prepocet), 1);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), vUziti);
    m_stav->ResetObdobi();
    // The recomputed employee saves and reopens with its month.
    stroj().ClosePracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    EXPECT_EQ(stroj().m_mesic.GetObdobi(), CAoObdobi(3, 2009));
    EXPECT_FALSE(stroj().m_mesic.m_pomery.empty());
}

TEST_F(MzdyStrojJadroTest, APastMonthWithoutARelationOfTheOpenEmployeeIsNotAvailable)
{
    novyPracovnik();
    // Both relations begin in February 2009: January is offered only while nobody is open.
    for (CAoPracPomerS& pomer : stroj().m_pomery)
        pomer.praczac = InitDatum(2009, 2, 1);
    EXPECT_EQ(stroj().GetStavPomeruObdobi(CAoObdobi(1, 2009)), -2);
    EXPECT_FALSE(m_stav->IsObdobiDostupne(CAoObdobi(1, 2009)));
    EXPECT_TRUE(m_stav->IsObdobiDostupne(CAoObdobi(2, 2009)));
    stroj().ResetPracovnik();
    EXPECT_TRUE(m_stav->IsObdobiDostupne(CAoObdobi(1, 2009)));
}
