// The pay run of many generated employees (the settlement walk of the month-closing job: open,
// compute, close the month, carry it into the next one, compute that and save both) against raw
// prepared SQLite inserts of the rows the pay run leaves in the month tables, each timed once.
// Prints for each number of employees both times (wall and CPU), their ratios, the statements
// per employee (with those prepared afresh: for the statement cache, or for one run alone) and
// the peak memory. Not part of the test suite: run it by hand, optionally with
// the numbers of employees as its arguments (1 000 and 10 000 by default); the environment
// variable ZULPAS_BENCH_DAVKA sets the employees per commit (the data set's default otherwise).
// ZULPAS_BENCH_ULOZIT names a folder that keeps a copy of each pay run's database
// (vyuctovani-<employees>.db), so that the rows two builds leave can be compared. Selects the
// walk answers from the rows it read ahead for a block of employees are not statements run;
// they are counted apart.

#include "../db/DaoTestSupport.h"
#include "BenchMereni.h"
#include "BenchSada.h"
#include "BenchSqlite.h"
#include "BenchZamestnanci.h"
#include "common/CBoMzdaS.h"
#include "common/CBoSrazkaS.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char* const kBenchFirma[] = {
    "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
    "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
    " VALUES (1, 7, 'novak', 1)",
    "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
    " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
    "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
    "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
    "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
    "(1, 1, 2010, 1, 2010, 3, 2010, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
    "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
    "proczivnakl_norm, proczivnakl_sml) VALUES (1, 1003, NULL, NULL, NULL, 0, 0, 0, 0)",
};

// The tables the pay run writes month rows and running rows into.
const char* const kBenchTabulky[] = {"PRAC",       "PPOMER",     "PPOMER_MES",     "PPOMER_SUM",
                                     "PPOMER_DOV", "PPOMER_OZP", "PPOMER_DOV_ROK", "MZDA",
                                     "DAN",        "SRAZKA",     "NEPRIT",         "UVAZEK",
                                     "PRIJMY",     "PRIJMY_MES", "HLASENI_ZP"};

CBoMzdaS benchPolozka(quint16 kod, qint32 hodnota, qint32 sazba = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, 1);
}

// The job's progress, shown nowhere.
class BenchProgress : public CDaoProgress
{
public:
    void Create(int, const QString&) override {}
    void SetRange(int, int) override {}
    void SetMessage(const QString&) override {}
    void SetMessageLazy(std::function<QString()>) override {}
    void StepIt() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};

// The employees of March 2010: one relation each with a monthly wage and the department item.
void benchZamestnanci(CBoMzdyStroj& stroj, int pocet)
{
    bench::zamestnanci(stroj, pocet, {.popis = QStringLiteral("Hlavní")}, [&stroj](int i) {
        stroj.m_mesic.FindPomer(1)->AddPolozka(benchPolozka(1000, 20000 + 10 * (i % 1000)));
        stroj.m_mesic.InsertPolozka(benchPolozka(6100, 5, 5));
        stroj.m_mesic.AddSrazka(CBoSrazkaS(benchPolozka(5010, 500)));
    });
}

// One measurement over `pocet` employees; false when the pay run failed.
bool benchBeh(int pocet)
{
    TempFolder slozka;
    bench::Sada sada(slozka.file(QStringLiteral("vyuctovani.db")));
    sada.spust(kBenchFirma);
    auto stav = std::make_unique<StavProgramu>(&DataCelek(sada.data()));
    stav->SetFirma(1, 7);
    if (stav->OpenFirma(1, QStringLiteral("Firma A"), QString(), 1000, 0) < 0)
        return false;
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    benchZamestnanci(stroj, pocet);

    CDaoODBCDatabase& databaze = sada.data().GetDatabase();
    const qint64 prikazu = databaze.GetStatementCount();
    const qint64 pripraveno = databaze.GetPrepareCount();
    const qint64 jednorazove = databaze.GetOneOffCount();
    const qint64 podano = databaze.GetServedCount();
    BenchProgress progress;
    COleDateTime datum;
    datum.SetDate(2010, 4, 12);
    const bench::Stopky stopky;
    QString chyba;
    try {
        stav->RunVyuctovani(stroj, progress, datum);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    const qint64 vyuctovani = stopky.ms();
    const double vyuctovaniCpu = stopky.cpuMs();
    const double naPracovnika = double(databaze.GetStatementCount() - prikazu) / pocet;
    const double pripravenoNaPracovnika = double(databaze.GetPrepareCount() - pripraveno) / pocet;
    const double jednorazoveNaPracovnika = double(databaze.GetOneOffCount() - jednorazove) / pocet;
    const double podanoNaPracovnika = double(databaze.GetServedCount() - podano) / pocet;
    qint32 vyuctovano = 0;
    {
        QSqlQuery q(sada.spojeni());
        q.exec(QStringLiteral("SELECT count(*) FROM PRAC WHERE pocitane_obdobi=1004"));
        if (q.next())
            vyuctovano = q.value(0).toInt();
    }

    if (const QString ulozit = qEnvironmentVariable("ZULPAS_BENCH_ULOZIT"); !ulozit.isEmpty()) {
        const QString cil = QStringLiteral("%1/vyuctovani-%2.db").arg(ulozit).arg(pocet);
        QFile::remove(cil);
        QSqlQuery q(sada.spojeni());
        if (!q.exec(QStringLiteral("VACUUM INTO '%1'")
                        .arg(QString(cil).replace(QStringLiteral("'"), QStringLiteral("''")))))
            std::printf("  the database could not be kept: %s\n",
                        q.lastError().text().toUtf8().constData());
    }

    bench::Sada kopie(slozka.file(QStringLiteral("primo.db")));
    const bench::Stopky primoStopky;
    const qint64 radku = bench::vlozitPrimo(sada.spojeni(), kopie.spojeni(), kBenchTabulky);
    const qint64 primo = primoStopky.ms();
    const double primoCpu = primoStopky.cpuMs();
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(sada.cesta(), slozka.file(QStringLiteral("sqlite.db")), kBenchTabulky);

    std::printf("employees %d, settled %d, employees per commit %d%s%s\n", pocet, vyuctovano,
                sada.data().GetSettings()->GetDavkaVyuctovani(),
                chyba.isEmpty() ? "" : ", failed: ", chyba.toUtf8().constData());
    std::printf("  pay run (settlement walk of the month-closing job): %lld ms, CPU %.0f ms\n",
                static_cast<long long>(vyuctovani), vyuctovaniCpu);
    std::printf("  raw prepared inserts of the %lld stored rows: %lld ms, CPU %.0f ms\n",
                static_cast<long long>(radku), static_cast<long long>(primo), primoCpu);
    std::printf("  ratio: wall %.2f, CPU %.2f\n",
                primo > 0 ? double(vyuctovani) / double(primo) : 0.0,
                primoCpu > 0 ? vyuctovaniCpu / primoCpu : 0.0);
    bench::vypsatPomery("pay run", double(vyuctovani), vyuctovaniCpu, double(primo), primoCpu,
                        sqlite);
    std::printf("  statements per employee: %.1f (prepared for the cache %.1f, run on a text "
                "prepared for that run alone %.1f)\n",
                naPracovnika, pripravenoNaPracovnika, jednorazoveNaPracovnika);
    std::printf("  selects per employee answered from the rows read ahead: %.1f\n",
                podanoNaPracovnika);
    std::printf("  peak memory: %ld kB\n", bench::spicka());
    std::fflush(stdout);
    stav.reset();
    return chyba.isEmpty() && vyuctovano == pocet;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    return bench::spustit(argc, argv, {1000, 10000}, benchBeh);
}
