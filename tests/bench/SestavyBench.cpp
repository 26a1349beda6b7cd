// A report run over many generated employees and the twelve months of 2010 (the run manager
// opens each employee read-only in the payroll engine, hands the engine and the sources each
// month's context and lets two sources write their work-table rows through the report data service)
// against raw prepared SQLite inserts of the same rows, each timed once. Prints for each number of
// employees both times (wall and CPU), their ratio, the statements per employee and the peak
// memory (ZULPAS_BENCH_PO_JEDNOM=1: without reading the employees' rows ahead by blocks). Not
// part of the test suite: run it by hand, optionally with the numbers of employees
// as its arguments (10 000 by default).
//
// The employees are stored in December 2010, the firm's current month; the months before have
// no stored rows, so both sources take the wage of the employee's current month when the run
// begins the employee: one writes a row per employee and month (ZSEST_PREHL_ZDRP), the other
// keeps each employee's sum over the year and writes it when the run flushes
// (ZSEST_PREHL_SOCP). What is measured is the run's own work, not a source's computing.

#include "../db/DaoTestSupport.h"
#include "BenchMereni.h"
#include "BenchPrubeh.h"
#include "BenchSada.h"
#include "BenchSqlite.h"
#include "BenchZamestnanci.h"
#include "common/CBoMzdaS.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "reports/CBoZdroj.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "reports/stores/CDBSestavyPrehlZdrp.h"
#include "support/StavProgramu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

const char* const kBenchFirma[] = {
    "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
    "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [uzivfunkce])"
    " VALUES (1, 7, 'novak', 4)",
    "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
    " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
    "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
    "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
    "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
    "(1, 1, 2010, 1, 2010, 12, 2010, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
    "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
    "proczivnakl_norm, proczivnakl_sml) VALUES (1, 1012, NULL, NULL, NULL, 0, 0, 0, 0)",
};

// The work tables the report fills.
const char* const kBenchTabulky[] = {"ZSEST_PREHL_ZDRP", "ZSEST_PREHL_SOCP"};

constexpr quint16 kBenchMesice = 81;
constexpr quint16 kBenchSoucty = 80;

// What both sources take of the open employee when the run begins it.
struct BenchPracovnik
{
    qint32 id = 0;
    QString jmeno;
    qint32 mzda = 0;
};

BenchPracovnik benchPracovnik(CBoMzdyStroj& stroj)
{
    BenchPracovnik p;
    p.id = stroj.GetPracovnikId();
    p.jmeno = stroj.m_pracovnik.prijmeni + QLatin1Char(' ') + stroj.m_pracovnik.jmeno;
    CBoPracMes* mesic = stroj.GetPracMes(false, nullptr, false);
    if (CBoPomerMes* pomer = mesic ? mesic->FindPomer(1) : nullptr) {
        for (const CBoMzdaS& polozka : pomer->m_mzdy)
            if (polozka.odkud == 0 && polozka.kod == 1000)
                p.mzda = polozka.hodnota;
    }
    return p;
}

// Both sources cover the whole year.
class BenchZdroj : public CBoZdroj
{
public:
    explicit BenchZdroj(const CBoZdrojeTovarna::Vstup& vstup) : CBoZdroj(vstup.sestavy, vstup.param)
    {
        m_param.obdobi_od = CAoObdobi(1, 2010);
        m_param.obdobi_do = CAoObdobi(12, 2010);
    }
    void BeginPracovnik(qint32 argument) override
    {
        CBoZdroj::BeginPracovnik(argument);
        m_pracovnik = benchPracovnik(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
    }

protected:
    BenchPracovnik m_pracovnik;
};

class BenchZdrojMesice : public BenchZdroj
{
public:
    explicit BenchZdrojMesice(const CBoZdrojeTovarna::Vstup& vstup)
        : BenchZdroj(vstup), m_uloziste(*vstup.sestavy)
    {
    }
    void Init(const CAoSestParam* definice) override
    {
        BenchZdroj::Init(definice);
        m_uloziste.BeginPrehlZdrp(GetKodData());
    }
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override
    {
        if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
            return false;
        PrehlZdrpZapis r;
        r.firmaId = 1;
        r.pracovnikId = m_pracovnik.id;
        r.pomerId = kontext.GetObdobi().mesic;
        r.zdrpojistId = 111;
        r.ucastPoj = true;
        r.zdrPoj = true;
        r.uplneJmeno = m_pracovnik.jmeno;
        r.popisPracPom = QStringLiteral("Hlavní");
        r.koefPoj = 1;
        r.zapPrijem = m_pracovnik.mzda;
        r.pojistZam = m_pracovnik.mzda * 45 / 1000;
        r.pojistOrg = m_pracovnik.mzda * 90 / 1000;
        m_uloziste.InsertPrehlZdrp(GetKodData(), r);
        return true;
    }

private:
    CDBSestavyPrehlZdrp m_uloziste;
};

class BenchZdrojSoucty : public BenchZdroj
{
public:
    explicit BenchZdrojSoucty(const CBoZdrojeTovarna::Vstup& vstup)
        : BenchZdroj(vstup), m_socp(*vstup.sestavy)
    {
    }
    void Init(const CAoSestParam* definice) override
    {
        BenchZdroj::Init(definice);
        m_socp.BeginPrehlSocp(GetKodData());
    }
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override
    {
        if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
            return false;
        m_soucty[m_pracovnik.id].second += m_pracovnik.mzda;
        m_soucty[m_pracovnik.id].first = m_pracovnik.jmeno;
        return true;
    }
    void FlushData() override
    {
        for (const auto& [id, soucet] : m_soucty) {
            PrehlSocpZapis r;
            r.firmaId = 1;
            r.pracovnikId = id;
            r.pomerId = 1;
            r.socspravaId = 222;
            r.ucastPoj = true;
            r.nemPoj = true;
            r.duchPoj = true;
            r.uplneJmeno = soucet.first;
            r.nemppoj_zap_prijem = soucet.second;
            r.duchpoj_zap_prijem = soucet.second;
            m_socp.InsertPrehlSocp(GetKodData(), r);
        }
    }

private:
    std::map<qint32, std::pair<QString, qint32>> m_soucty;
    CDBSestavyPrehlSocp m_socp;
};

// The employees of December 2010: one relation each with a monthly wage; their ids.
std::set<qint32> benchZamestnanci(CBoMzdyStroj& stroj, int pocet)
{
    return bench::zamestnanci(stroj, pocet, {.popis = QStringLiteral("Hlavní")}, [&stroj](int i) {
        CBoMzdaS plat;
        plat.kod = 1000;
        plat.cislo = 1;
        plat.hodnota = 20000 + 10 * (i % 1000);
        stroj.m_mesic.FindPomer(1)->AddPolozka(plat);
    });
}

// One measurement over `pocet` employees; false when the run did not fill its tables.
bool benchBeh(int pocet)
{
    TempFolder slozka;
    bench::Sada sada(slozka.file(QStringLiteral("sestavy.db")));
    sada.spust(kBenchFirma);
    auto stav = std::make_unique<StavProgramu>(&DataCelek(sada.data()));
    stav->SetFirma(1, 7);
    if (!bench::otevriFirmuA(*stav))
        return false;
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    const std::set<qint32> ids = benchZamestnanci(stroj, pocet);
    for (const quint16 kod : {kBenchMesice, kBenchSoucty}) {
        CDaoVestavenaSestava sestava;
        sestava.kod_data = kod;
        sestava.druh = 1;
        stav->AddTransRef();
        sada.data().RegisterSestava(1, {7}, kod, sestava);
        stav->CommitTrans();
    }
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);

    CDBSestavy sestavy;
    sestavy.Init(DataCelek(sada.data()), *stav);
    CBoZdrojeTovarna tovarna;
    tovarna.Register(kBenchMesice, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<BenchZdrojMesice>(vstup);
    });
    tovarna.Register(kBenchSoucty, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<BenchZdrojSoucty>(vstup);
    });
    CBoZdrojeMzdyStroj zdrojeStroj(stroj);
    bench::TichyPrubeh prubeh;

    CDaoODBCDatabase& databaze = sada.data().GetDatabase();
    const qint64 prikazu = databaze.GetStatementCount();
    const qint64 pripraveno = databaze.GetPrepareCount();
    const qint64 jednorazove = databaze.GetOneOffCount();
    const bench::Stopky stopky;
    QString chyba;
    try {
        CZulpasZdrojeSestav beh(*stav, &sestavy, zdrojeStroj);
        beh.SetTovarna(tovarna);
        beh.SetPrubeh(&prubeh);
        beh.AddZdroj(kBenchMesice);
        beh.AddZdroj(kBenchSoucty);
        // ZULPAS_BENCH_PO_JEDNOM=1 reads every employee's rows by their own selects, for a
        // comparison with the block reading of the run.
        beh.m_blokoveCteni = qEnvironmentVariableIntValue("ZULPAS_BENCH_PO_JEDNOM") == 0;
        beh.RunForVyber(CAoObdobi(12, 2010), ids, 1, 1, 1, 1);
        beh.ReleaseZdroje();
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    const qint64 behMs = stopky.ms();
    const double behCpu = stopky.cpuMs();
    const double naPracovnika = double(databaze.GetStatementCount() - prikazu) / pocet;
    const double pripravenoNaPracovnika = double(databaze.GetPrepareCount() - pripraveno) / pocet;
    const double jednorazoveNaPracovnika = double(databaze.GetOneOffCount() - jednorazove) / pocet;
    const qint64 mesicu = sada.pocet(kBenchTabulky[0]);
    const qint64 souctu = sada.pocet(kBenchTabulky[1]);
    // ZULPAS_BENCH_VYPIS=<file> writes the rows of the work tables out (each column's type and
    // bytes), so that a change to the run can be compared byte for byte with an older build.
    if (const QString vypis = qEnvironmentVariable("ZULPAS_BENCH_VYPIS"); !vypis.isEmpty()) {
        QFile soubor(vypis);
        if (soubor.open(QIODevice::WriteOnly | QIODevice::Truncate))
            soubor.write(bench::sqliteVypis(sada.cesta(), kBenchTabulky).join(u'\n').toUtf8());
    }

    bench::Sada kopie(slozka.file(QStringLiteral("primo.db")));
    const bench::Stopky primoStopky;
    const qint64 radku = bench::vlozitPrimo(sada.spojeni(), kopie.spojeni(), kBenchTabulky);
    const qint64 primo = primoStopky.ms();
    const double primoCpu = primoStopky.cpuMs();
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(sada.cesta(), slozka.file(QStringLiteral("sqlite.db")), kBenchTabulky);

    std::printf("employees %d, rows per month %lld, sums %lld%s%s\n", pocet,
                static_cast<long long>(mesicu), static_cast<long long>(souctu),
                chyba.isEmpty() ? "" : ", failed: ", chyba.toUtf8().constData());
    std::printf("  report run over 12 months: %lld ms, CPU %.0f ms\n",
                static_cast<long long>(behMs), behCpu);
    std::printf("  raw prepared inserts of the %lld rows: %lld ms, CPU %.0f ms\n",
                static_cast<long long>(radku), static_cast<long long>(primo), primoCpu);
    std::printf("  ratio: wall %.2f, CPU %.2f\n", primo > 0 ? double(behMs) / double(primo) : 0.0,
                primoCpu > 0 ? behCpu / primoCpu : 0.0);
    bench::vypsatPomery("report run", double(behMs), behCpu, double(primo), primoCpu, sqlite);
    std::printf("  statements per employee: %.1f (prepared for the cache %.1f, run on a text "
                "prepared for that run alone %.1f)\n",
                naPracovnika, pripravenoNaPracovnika, jednorazoveNaPracovnika);
    std::printf("  peak memory: %ld kB\n", bench::spicka());
    std::fflush(stdout);
    stav.reset();
    return chyba.isEmpty() && mesicu == 12LL * pocet && souctu == pocet;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    return bench::spustit(argc, argv, {10000}, benchBeh);
}
