// The yearly income confirmation for state social support over many generated employees: the
// report run opens each employee read-only, goes through the twelve months of 2010 and the
// source sums each employee's stored incomes of the year into one row, written when the run
// flushes; against raw prepared SQLite inserts of the same rows, each timed once. Prints for
// each number of employees both times (wall and CPU), their ratio, the write alone against
// the raw inserts, and the peak memory. Not part of the test suite: run it by hand, optionally
// with the numbers of employees as its arguments (10 000 by default).
//
// The firm's current month is January 2011; each employee's twelve months of 2010 carry a
// stored income record of 20 000, entered and saved through the payroll engine, and the
// year 2010 is chosen from the offered years as the clerk chooses it in the dialog.

#include "BenchMereni.h"
#include "BenchPodlaha.h"
#include "BenchPrubeh.h"
#include "BenchSada.h"
#include "BenchSqlite.h"
#include "BenchZamestnanci.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CBoMzdaS.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "reports/CBoZdrojPrijmySSP.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

const char* const kSspFirma[] = {
    "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
    "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [uzivfunkce])"
    " VALUES (1, 7, 'novak', 4)",
    "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
    " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
    "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
    "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
    "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
    "(1, 1, 2010, 1, 2010, 1, 2011, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
    "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
    "proczivnakl_norm, proczivnakl_sml) VALUES (1, 1101, NULL, NULL, NULL, 0, 0, 0, 0)",
};

const char* const kSspTabulky[] = {"ZSEST_PRIJEM_SSP"};
const char* const kSspVstupy[] = {"PRAC", "PPOMER", "PRIJMY_SSP"};
constexpr quint16 kSspSestava = 24;

// The clerk picks the year 2010 of the offered years.
class SspVolby : public IVolbyZdroju
{
public:
    bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return true; }
    qint32 ZvolitObdobiPrijSSP(const QString&, const std::map<qint32, QString>& obdobi) override
    {
        return obdobi.count(2010) != 0 ? 2010 : 0;
    }
};

std::set<qint32> sspZamestnanci(CBoMzdyStroj& stroj, int pocet)
{
    return bench::zamestnanci(
        stroj, pocet, {.rodneCislo = QStringLiteral("8001011234")}, [&stroj](int) {
            CBoMzdaS plat;
            plat.kod = 1000;
            plat.cislo = 1;
            plat.hodnota = 20000;
            stroj.m_mesic.FindPomer(1)->AddPolozka(plat);
            for (quint8 m = 1; m <= 12; ++m)
                stroj.m_prijmySSP.push_back(CAoPrijmySSPS(CAoObdobi(m, 2010), 1, 20000, 0, 0));
        });
}

bool sspBeh(int pocet)
{
    TempFolder slozka;
    bench::Sada sada(slozka.file(QStringLiteral("prijmy.db")));
    sada.spust(kSspFirma);
    auto stav = std::make_unique<StavProgramu>(&DataCelek(sada.data()));
    stav->SetFirma(1, 7);
    if (!bench::otevriFirmuA(*stav))
        return false;
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    const std::set<qint32> ids = sspZamestnanci(stroj, pocet);
    CDaoVestavenaSestava sestava;
    sestava.kod_data = CBoZdrojPrijmySSP::kKodData;
    sestava.druh = 2;
    stav->AddTransRef();
    sada.data().RegisterSestava(1, {7}, kSspSestava, sestava);
    stav->CommitTrans();
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);

    CDBSestavy sestavy;
    sestavy.Init(DataCelek(sada.data()), *stav);
    SspVolby volby;
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePrijmySSP(tovarna, &volby);
    CBoZdrojeMzdyStroj zdrojeStroj(stroj);
    bench::TichyPrubeh prubeh;

    const bench::Stopky stopky;
    QString chyba;
    try {
        CZulpasZdrojeSestav beh(*stav, &sestavy, zdrojeStroj);
        beh.SetTovarna(tovarna);
        beh.SetPrubeh(&prubeh);
        beh.AddZdroj(kSspSestava);
        beh.RunForVyber(CAoObdobi(1, 2011), ids, 1, 1, 1, 1);
        beh.ReleaseZdroje();
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    const qint64 behMs = stopky.ms();
    const double behCpu = stopky.cpuMs();
    qint64 radkuBehu = 0;
    {
        QSqlQuery q(sada.spojeni());
        q.exec(QStringLiteral("SELECT count(*), sum(prijem_cistmes) FROM ZSEST_PRIJEM_SSP"));
        if (q.next()) {
            radkuBehu = q.value(0).toLongLong();
            std::printf("  rows %lld, income sum %lld (expected %lld)\n",
                        static_cast<long long>(radkuBehu), q.value(1).toLongLong(),
                        static_cast<long long>(pocet) * 12 * 20000);
        }
    }

    // ZULPAS_BENCH_VYPIS=<file> writes the stored rows out (rowid, then type and bytes of each
    // column), so that a change to the run can be compared byte for byte with an older build.
    if (const QString vypis = qEnvironmentVariable("ZULPAS_BENCH_VYPIS"); !vypis.isEmpty()) {
        QFile soubor(vypis);
        if (soubor.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QSqlQuery q(sada.spojeni());
            q.exec(QStringLiteral("SELECT * FROM ZSEST_PRIJEM_SSP LIMIT 0"));
            const QSqlRecord sloupce = q.record();
            QString dotaz = QStringLiteral("SELECT rowid");
            for (int i = 0; i < sloupce.count(); ++i)
                dotaz +=
                    QStringLiteral(", typeof([%1]) || ':' || hex([%1])").arg(sloupce.fieldName(i));
            q.exec(dotaz + QStringLiteral(" FROM ZSEST_PRIJEM_SSP ORDER BY rowid"));
            while (q.next()) {
                QStringList radek;
                for (int i = 0; i <= sloupce.count(); ++i)
                    radek.push_back(q.value(i).toString());
                soubor.write(radek.join(QLatin1Char('|')).toUtf8() + '\n');
            }
        }
    }

    bench::Sada kopie(slozka.file(QStringLiteral("primo.db")));
    const bench::Stopky primoStopky;
    const qint64 radku = bench::vlozitPrimo(sada.spojeni(), kopie.spojeni(), kSspTabulky);
    const qint64 primo = primoStopky.ms();
    const double primoCpu = primoStopky.cpuMs();
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(sada.cesta(), slozka.file(QStringLiteral("sqlite.db")), kSspTabulky);
    // The floor of the run: its own inputs (each employee's row, his relations' rows and his
    // twelve income rows) read through SQLite's interface, and its rows inserted as above.
    const bench::Stopky cteniStopky;
    const std::vector<bench::SqliteTabulka> vstupy = bench::sqliteRadky(sada.cesta(), kSspVstupy);
    const bench::Cas cteni = bench::zmerit(cteniStopky);
    qint64 precteno = 0;
    for (const bench::SqliteTabulka& t : vstupy)
        precteno += t.radku;

    // The write alone: the rows the run left, written again through the store in one
    // transaction, as the source's flush writes them.
    std::vector<CAoPrijemSSPRadek> nactene;
    CDBSestavyPrijemSSP(sestavy).LoadPrijemSSP(kSspSestava, nactene);
    const bench::Stopky zapisStopky;
    CDBSestavyPrijemSSP(sestavy).SavePrijemSSP(kSspSestava, nactene);
    const qint64 zapis = zapisStopky.ms();

    std::printf("employees %d%s%s\n", pocet,
                chyba.isEmpty() ? "" : ", failed: ", chyba.toUtf8().constData());
    std::printf("  report run over 12 months: %lld ms, CPU %.0f ms\n",
                static_cast<long long>(behMs), behCpu);
    std::printf("  raw prepared inserts of the %lld rows: %lld ms, CPU %.0f ms\n",
                static_cast<long long>(radku), static_cast<long long>(primo), primoCpu);
    std::printf("  ratio of the run: wall %.2f, CPU %.2f\n",
                primo > 0 ? double(behMs) / double(primo) : 0.0,
                primoCpu > 0 ? behCpu / primoCpu : 0.0);
    bench::vypsatPomery("report run", double(behMs), behCpu, double(primo), primoCpu, sqlite);
    bench::vypsatPodlahu("report run",
                         "its inputs read and its rows written through SQLite's interface",
                         precteno + sqlite.radku, {double(behMs), behCpu},
                         {cteni.ms + sqlite.ms, cteni.cpuMs + sqlite.cpuMs}, "rows");
    std::printf("  the store's write of the rows: %lld ms, ratio %.2f\n",
                static_cast<long long>(zapis), primo > 0 ? double(zapis) / double(primo) : 0.0);
    std::printf("  peak memory: %ld kB\n", bench::spicka());
    std::fflush(stdout);
    stav.reset();
    return chyba.isEmpty() && radkuBehu == pocet;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    return bench::spustit(argc, argv, {10000}, sspBeh);
}
