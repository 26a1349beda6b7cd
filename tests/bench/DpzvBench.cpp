// A run of the settlement of tax on employment income (source kind 64) over many generated
// employees and the twelve months of 2010, through the report-run manager and the real source,
// against raw prepared SQLite inserts of the rows it leaves in its work tables, each timed once.
// Prints for each number of employees both times (wall and CPU), their ratio, the statements per
// employee and the peak memory. Not part of the test suite: run it by hand, optionally with the
// numbers of employees as its arguments (10 000 by default).
//
// The employees are computed and stored in December 2010, the firm's current month; the months
// before have their pay dates but no stored rows of the employees, so the source writes an
// employee row for every month (with the December taxes in December) and the tax office's rows
// at the end of the run. What is measured is the run and the source, not the pay run.

#include "../db/DaoTestSupport.h"
#include "../payroll/DefiniceSlozky.h"
#include "BenchMereni.h"
#include "BenchPrubeh.h"
#include "BenchSada.h"
#include "BenchSqlite.h"
#include "BenchZamestnanci.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoDanRok.h"
#include "common/CAoOrganizace.h"
#include "common/CBoMzdaS.h"
#include "common/MesicniPriznaky.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "reports/CBoZdroj.h"
#include "reports/CBoZdrojDpzvS2.h"
#include "reports/CBoZdrojDpzvZ2.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavy.h"
#include "support/StavProgramu.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <exception>
#include <memory>
#include <set>
#include <utility>

namespace {

const char* const kDpzvBenchFirma[] = {
    "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
    "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [uzivfunkce])"
    " VALUES (1, 7, 'novak', 4)",
    "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
    " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
    "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
    "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
    "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
    "(1, 1, 2010, 1, 2010, 12, 2010, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
};

// The work tables of the settlement of tax on employment income.
const char* const kDpzvBenchTabulky[] = {
    "ZSEST_DPZVD2_VETAD", "ZSEST_DPZVD2_VETAO", "ZSEST_DPZVD2_VETAB", "ZSEST_DPZVD2_VETAC",
    "ZSEST_DPZVD2_VETAE", "ZSEST_DPZVD2_VETAF", "ZSEST_DPZVD2_VETAG"};

constexpr quint16 kDpzvBenchLst = 65;
// A source of its own that takes every month and writes nothing: the run's walk alone.
constexpr quint16 kDpzvBenchPrazdnyLst = 81;
constexpr quint16 kDpzvBenchPrazdnyData = 81;
constexpr quint8 kDpzvBenchOdLedna = 16; // from January to the period in use

class DpzvBenchPrazdny : public CBoZdroj
{
public:
    explicit DpzvBenchPrazdny(const CBoZdrojeTovarna::Vstup& vstup)
        : CBoZdroj(vstup.sestavy, vstup.param)
    {
    }
    // The walk the kind-64 source is given.
    bool IsJenPolozkyMesicu() const override { return true; }
};

// Every month of 2010 settled on the 12th of the month after.
void dpzvBenchMesice(CDaoZulpasDataMedia& data)
{
    QSqlQuery q(data.GetDatabase().connection());
    for (int m = 1; m <= 12; ++m) {
        const QString den = m == 12
                                ? QStringLiteral("2011-01-12")
                                : QStringLiteral("2010-%1-12").arg(m + 1, 2, 10, QLatin1Char('0'));
        q.exec(QStringLiteral("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, "
                              "uzav_dan, informace, proczivnakl_norm, proczivnakl_sml) VALUES "
                              "(1, %1, NULL, NULL, '%2', 0, 0, 0, 0)")
                   .arg(1000 + m)
                   .arg(den));
    }
}

// The firm's organisation and its tax office, to which it pays both taxes.
void dpzvBenchUrad(CDaoZulpasDataMedia& data)
{
    const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                              QStringLiteral("Firma A"), QStringLiteral("Brno"), QString(),
                              QString(), 512);
    data.InsertOrganizace(1, false, false, firma, 0, CAoAdresa(), CAoBankSpojeni());
    const CAoOrganizace urad(0, 0, QString(), QStringLiteral("FÚ Brno I"),
                             QStringLiteral("FÚ Brno I"), QStringLiteral("Brno"), QString(),
                             QString(), 512);
    const qint32 id =
        data.InsertOrganizace(1, false, false, urad, 0, CAoAdresa(), CAoBankSpojeni());
    for (const quint16 kod : {quint16(3000), quint16(3001)})
        data.InsertPlatbaKonfig(1, kod, 1, 0, 0, 0, id, 0, 0, 0, 0);
}

// The employees of December 2010, each with a monthly wage and the taxpayer's declaration,
// computed and stored; their ids.
std::set<qint32> dpzvBenchZamestnanci(CBoMzdyStroj& stroj, int pocet)
{
    return bench::zamestnanci(stroj, pocet, {.prepocitat = true}, [&stroj](int i) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        CBoMzdaS plat;
        plat.kod = 1000;
        plat.cislo = 1;
        plat.sazba = (20000 + 10 * (i % 1000)) * 100;
        mes.AddPolozka(plat);
        CBoMzdaS uvazek;
        uvazek.kod = 6000;
        uvazek.cislo = 1;
        uvazek.hodnota = 480;
        uvazek.sazba = 480;
        uvazek.informace = 0x0200;
        mes.AddPolozka(uvazek);
        CBoMzdaS utvar;
        utvar.kod = 6100;
        utvar.cislo = 1;
        utvar.hodnota = 5;
        utvar.sazba = 5;
        stroj.m_mesic.InsertPolozka(utvar);
        stroj.AddDanRokVlastni(2010, true);
        stroj.GetDanRok(2010)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
    });
}

// One measurement over `pocet` employees; false when the run did not fill its tables.
bool dpzvBenchBeh(int pocet)
{
    TempFolder slozka;
    bench::Sada sada(slozka.file(QStringLiteral("dpzv.db")));
    sada.spust(kDpzvBenchFirma);
    dpzvBenchMesice(sada.data());
    auto stav = std::make_unique<StavProgramu>(&DataCelek(sada.data()));
    stav->SetFirma(1, 7);
    stav->AddTransRef();
    dpzvBenchUrad(sada.data());
    stav->CommitTrans();
    if (!bench::otevriFirmuA(*stav))
        return false;
    // The wage as the firm's catalogue defines it: taxed and insured.
    DefinujSlozku(1000, 1, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(12, 2010));
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    const std::set<qint32> ids = dpzvBenchZamestnanci(stroj, pocet);
    for (const auto& [lst, data] : {std::pair{kDpzvBenchLst, CBoZdrojDpzvZ2::kKodData},
                                    std::pair{kDpzvBenchPrazdnyLst, kDpzvBenchPrazdnyData}}) {
        CDaoVestavenaSestava sestava;
        sestava.kod_data = data;
        sestava.druh = kDpzvBenchOdLedna;
        stav->AddTransRef();
        sada.data().RegisterSestava(1, {7}, lst, sestava);
        stav->CommitTrans();
    }
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);

    CDBSestavy sestavy;
    sestavy.Init(DataCelek(sada.data()), *stav);
    CBoZdrojeTovarna tovarna;
    RegisterZdrojeDpzv(tovarna);
    tovarna.Register(kDpzvBenchPrazdnyData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<DpzvBenchPrazdny>(vstup);
    });
    CBoZdrojeMzdyStroj zdrojeStroj(stroj);
    bench::TichyPrubeh prubeh;
    const auto spustit = [&](quint16 lst) {
        CZulpasZdrojeSestav beh(*stav, &sestavy, zdrojeStroj);
        beh.SetTovarna(tovarna);
        beh.SetPrubeh(&prubeh);
        beh.AddZdroj(lst);
        beh.RunForVyber(CAoObdobi(12, 2010), ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    };
    // The walk over the employees' twelve months without the source's work, for comparison.
    const bench::Stopky chuze;
    spustit(kDpzvBenchPrazdnyLst);
    const qint64 chuzeMs = chuze.ms();

    CDaoODBCDatabase& databaze = sada.data().GetDatabase();
    const qint64 prikazu = databaze.GetStatementCount();
    const bench::Stopky stopky;
    QString chyba;
    try {
        spustit(kDpzvBenchLst);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    const qint64 behMs = stopky.ms();
    const double behCpu = stopky.cpuMs();
    const double naPracovnika = double(databaze.GetStatementCount() - prikazu) / pocet;
    const qint64 mesicu = sada.pocet("ZSEST_DPZVD2_VETAO");
    // ZULPAS_BENCH_VYPIS=<file> writes the rows of the work tables out (each column's type and
    // bytes), so that a change to the run can be compared byte for byte with an older build.
    if (const QString vypis = qEnvironmentVariable("ZULPAS_BENCH_VYPIS"); !vypis.isEmpty()) {
        QFile soubor(vypis);
        if (soubor.open(QIODevice::WriteOnly | QIODevice::Truncate))
            soubor.write(bench::sqliteVypis(sada.cesta(), kDpzvBenchTabulky).join(u'\n').toUtf8());
    }

    bench::Sada kopie(slozka.file(QStringLiteral("primo.db")));
    const bench::Stopky primoStopky;
    const qint64 radku = bench::vlozitPrimo(sada.spojeni(), kopie.spojeni(), kDpzvBenchTabulky);
    const qint64 primo = primoStopky.ms();
    const double primoCpu = primoStopky.cpuMs();
    const bench::SqliteCas sqlite = bench::sqliteZaklad(
        sada.cesta(), slozka.file(QStringLiteral("sqlite.db")), kDpzvBenchTabulky);

    std::printf("employees %d, monthly rows %lld, rows %lld%s%s\n", pocet,
                static_cast<long long>(mesicu), static_cast<long long>(radku),
                chyba.isEmpty() ? "" : ", failed: ", chyba.toUtf8().constData());
    std::printf("  kind-64 run over 12 months: %lld ms, CPU %.0f ms\n",
                static_cast<long long>(behMs), behCpu);
    std::printf("  raw prepared inserts of the %lld rows: %lld ms, CPU %.0f ms\n",
                static_cast<long long>(radku), static_cast<long long>(primo), primoCpu);
    std::printf("  ratio: wall %.2f, CPU %.2f\n", primo > 0 ? double(behMs) / double(primo) : 0.0,
                primoCpu > 0 ? behCpu / primoCpu : 0.0);
    bench::vypsatPomery("kind-64 run", double(behMs), behCpu, double(primo), primoCpu, sqlite);
    std::printf("  the walk alone (a source that writes nothing): %lld ms; the source's share "
                "%lld ms, ratio %.2f\n",
                static_cast<long long>(chuzeMs), static_cast<long long>(behMs - chuzeMs),
                primo > 0 ? double(behMs - chuzeMs) / double(primo) : 0.0);
    std::printf("  statements per employee: %.1f\n", naPracovnika);
    std::printf("  peak memory: %ld kB\n", bench::spicka());
    std::fflush(stdout);
    stav.reset();
    // Twelve employee rows each and the tax office's December, the month with tax items.
    return chyba.isEmpty() && mesicu == 12LL * pocet + 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    return bench::spustit(argc, argv, {10000}, dpzvBenchBeh);
}
