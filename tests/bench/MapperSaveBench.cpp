// Saving the month rows of 1 000 employees (20 wage items, 5 tax items and 2 absences each) in
// one transaction: through the table operations of the data-access object, through raw
// prepared inserts of the same rows through Qt's driver, and through SQLite's own interface
// (the rows the mappers saved, read back and inserted into a fresh data set). The ratios are
// printed at the end.

#include "BenchSqlite.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/SaveMzdyRozdil.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoMzdyZapis.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iostream>
#include <list>
#include <map>
#include <stdexcept>

namespace {

// These constants are the key that all saved rows share, and both the mappers' writers and the raw
// inserts take it from here. With 27 rows for each of the 1,000 employees a complete save leaves
// 27,000 rows; the factor 27 is written out in the two row checks below.
constexpr qint32 kFirma = 1;
constexpr int kPracovniku = 1000;
constexpr quint16 kMesic = 903;
constexpr quint16 kPomer = 1;

// Only the database name varies and must be filled in before the data set is opened. The other
// answers are fixed, with empty strings for whatever this benchmark does not set.
struct Nastaveni : CDaoDataSetSettings
{
    QString name;
    qint32 GetDatabaseProvider() const override { return 1; }
    qint32 GetDatabaseExclusive() const override { return 0; }
    QString GetDatabaseName() const override { return name; }
    QString GetDatabaseDSN() const override { return {}; }
    QString GetDatabaseServer() const override { return {}; }
    QString GetDatabaseUser() const override { return {}; }
    QString GetDatabasePsw() const override { return {}; }
    QString GetDatabaseOwner() const override { return {}; }
    QString GetDatabaseOwnerPsw() const override { return {}; }
    QString GetSystemDB() const override { return {}; }
    QString GetCestaKlice() const override { return {}; }
};

// The month of one employee.
struct Mesic
{
    std::list<CBoMzdaS> mzdy;
    std::list<CBoMzdaS> dane;
    std::list<CBoNeprS> neprit;
};

// Builds the same rows for the same employee number each time, so the ways of saving get equal
// work. Changing a loop bound changes the 20 + 5 + 2 = 27 rows that the checks after saving
// expect.
Mesic mesicPracovnika(int pracovnik)
{
    Mesic m;
    // The last argument but one keeps the items of a month apart: it runs 1000, 1010 and so on to
    // 1190, while the last stays 1.
    for (int i = 0; i < 20; ++i)
        m.mzdy.emplace_back(100000 + pracovnik + i, 1250, 8 * 60, 0, 25000, 15000, 0, 0, 0x10, 0, 0,
                            7, 12, 0, 3, 0, quint16(1000 + i * 10), 1);
    for (int i = 0; i < 5; ++i)
        m.dane.emplace_back(2000 + i, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                            quint16(3000 + i), 1);
    for (int i = 0; i < 2; ++i) {
        // The third argument packs two numbers into one: 3 in the upper 16 bits and 480 in the
        // lower, which gives 197088.
        CBoNeprS neprit(CBoMzdaS(50000, 6000, (3 << 16) | 480, 2 << 16, 0, 0, 0, 1, 0x20, 0, 0, 0,
                                 0, 0, 0, 0, quint16(2400 + i), 1));
        // The two absences do not overlap: the first runs from 2 to 4 March 2009, the second from
        // 12 to 14 March.
        neprit.zacatek = InitDatum(2009, 3, quint16(2 + 10 * i));
        neprit.konec = InitDatum(2009, 3, quint16(4 + 10 * i));
        neprit.SetZapVydelek(123456789);
        neprit.doklad_cislo = 4711 + pracovnik;
        neprit.prac_dny = 3;
        m.neprit.push_back(neprit);
    }
    return m;
}

// Holds the open data set and the generated months for the benchmarks. The order of the members
// matters: m_data refers into the object owned by m_celek, so it must be declared after it, and
// the reverse order of destruction closes the data set before the settings and the temporary
// folder go.
class Prostredi
{
public:
    Prostredi()
    {
        if (!m_slozka.isValid())
            throw std::runtime_error("no temporary folder");
        // The path has to be set first, because the file is created under it and the settings are
        // then handed to the data object for opening.
        m_nastaveni.name = m_slozka.filePath(QStringLiteral("bench.db"));
        CreateDataSetDatabase(m_nastaveni.name);
        m_data.SetSettings(&m_nastaveni);
        if (!m_data.OpenWorkspace(false) || !m_data.OpenDatabase())
            throw std::runtime_error("the data set cannot be opened");
        // The months are generated here so that no benchmark times their making. Employee numbers
        // start at 1, and the map hands them out in ascending order to both ways of saving.
        for (int p = 1; p <= kPracovniku; ++p)
            m_mesice.emplace(p, mesicPracovnika(p));
    }

    CDaoZulpasDataPrihlaseni& data() { return m_data; }
    const std::map<int, Mesic>& mesice() const { return m_mesice; }
    // QSqlDatabase is a handle, so the copy returned works on the very connection the data object
    // uses, and a transaction begun through it covers that connection.
    QSqlDatabase spojeni() const { return m_data.GetDatabase().connection(); }
    const QString& cesta() const { return m_nastaveni.name; }

    // Empties the tables but keeps the schema, so that a save starts without rows and the later
    // count sees the last save alone.
    void vyprazdni()
    {
        QSqlQuery q(spojeni());
        for (const char* tabulka : {"DELETE FROM MZDA", "DELETE FROM DAN", "DELETE FROM NEPRIT"})
            q.exec(QString::fromLatin1(tabulka));
    }

private:
    QTemporaryDir m_slozka;
    Nastaveni m_nastaveni;
    CDaoZulpasDataVlastnik m_celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& m_data = *DataCast<CDaoZulpasDataPrihlaseni>(m_celek.get());
    std::map<int, Mesic> m_mesice;
};

// The environment is built on the first call and then shared. Callers fetch it before their timing
// loop, which keeps the set-up out of the measured time.
Prostredi& prostredi()
{
    static Prostredi p;
    return p;
}

// Saves each month as its difference from an empty one, so that every item counts as new. The
// single transaction spans all employees, and its commit is part of the measured time.
void ulozMapperem(Prostredi& p)
{
    CDaoZulpasDataPrihlaseni& data = p.data();
    CDaoTransactionScope& scope = data.GetTransScope();
    scope.AddTransRef();
    const Mesic prazdny;
    for (const auto& [pracovnik, mesic] : p.mesice()) {
        CDaoMzdyZapis pomer(DataCelek(data), kFirma, pracovnik, kMesic, kPomer);
        SaveMzdyRozdil(mesic.mzdy, prazdny.mzdy, pomer);
        SaveMzdyRozdil(mesic.neprit, prazdny.neprit, pomer);
        // Tax items belong to the employee and not to one relation, so this writer gets no
        // relation number; the DAN table has no cislo_pp column either.
        CDaoMzdyZapis zamestnanec(DataCelek(data), kFirma, pracovnik, kMesic);
        SaveMzdyRozdil(mesic.dane, prazdny.dane, zamestnanec);
    }
    scope.CommitTrans();
}

// Gives the date as zero-padded text, such as 2009-03-02 for 2 March 2009. A date whose status is
// not valid becomes a null QVariant, which is bound as NULL.
QVariant datum(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid
               ? QVariant(QStringLiteral("%1-%2-%3")
                              .arg(d.GetYear(), 4, 10, QChar(u'0'))
                              .arg(d.GetMonth(), 2, 10, QChar(u'0'))
                              .arg(d.GetDay(), 2, 10, QChar(u'0')))
               : QVariant();
}

// The baseline for the mappers: the same rows over the same connection, also in one transaction.
// The three statements are prepared once per call and reused for every row, and preparing them is
// timed too.
void ulozPrimo(Prostredi& p)
{
    QSqlDatabase db = p.spojeni();
    db.transaction();
    QSqlQuery mzda(db);
    // Placeholders are bound by position, so the column order here must match the binding below: 7
    // key values and then the 15 from hodnoty make 22.
    mzda.prepare(QStringLiteral(
        "INSERT INTO MZDA (firma_id,pracovnik_id,cislo_pp,mesic,odkud,kod,cislo,hodnota,sazba,"
        "pocjed,pocdal,sazba_mes,sazba_hod,sazba_ext,cislo_obj,informace,infoauto,relace_info,"
        "cislo_zdroj,cislo_stred,cislo_cinnost,cislo_zakazka) VALUES "
        "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    QSqlQuery dan(db);
    // The employee comes before the firm here, unlike in the other two inserts, and the binding
    // loop follows that. 6 key values and 15 from hodnoty make 21.
    dan.prepare(QStringLiteral(
        "INSERT INTO DAN (pracovnik_id,firma_id,mesic,odkud,kod,cislo,hodnota,sazba,pocjed,"
        "pocdal,sazba_mes,sazba_hod,sazba_ext,cislo_obj,informace,infoauto,relace_info,"
        "cislo_zdroj,cislo_stred,cislo_cinnost,cislo_zakazka) VALUES "
        "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    QSqlQuery neprit(db);
    neprit.prepare(QStringLiteral(
        "INSERT INTO NEPRIT (firma_id,pracovnik_id,cislo_pp,mesic,odkud,cislo,kod,hodnota,sazba,"
        "sazba_mes,sazba_hod,sazba_ext,pocjed,pocdal,cislo_obj,informace,infoauto,infstatis,"
        "relace_info,cislo_zdroj,cislo_stred,cislo_cinnost,cislo_zakazka,zacatek,minzac,konec,"
        "minkon,zapvyd,zapdes,doklad_cislo,doklad_mater,doklad_list,proc_kratit,prac_dny,"
        "predkal_dny,predprac_dny) VALUES "
        "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // Binds the 15 columns that MZDA and DAN list in the same order after their keys. The key
    // values must be bound before the call. Executing a query starts its positions again, so the
    // next row begins at the first placeholder.
    const auto hodnoty = [](QSqlQuery& q, const CBoMzdaS& m) {
        for (qint64 v :
             {qint64(m.hodnota), qint64(m.sazba), qint64(m.pocjed), qint64(m.pocdal),
              qint64(m.sazba_mes), qint64(m.sazba_hod), qint64(m.sazba_ext), qint64(m.cislo_obj),
              qint64(m.informace), qint64(m.infoauto), qint64(m.relace_info), qint64(m.cislo_zdroj),
              qint64(m.cislo_stred), qint64(m.cislo_cinnost), qint64(m.cislo_zakazka)})
            q.addBindValue(v);
    };
    for (const auto& [pracovnik, mesic] : p.mesice()) {
        for (const CBoMzdaS& m : mesic.mzdy) {
            for (qint64 v : {qint64(kFirma), qint64(pracovnik), qint64(kPomer), qint64(kMesic),
                             qint64(m.odkud), qint64(m.kod), qint64(m.cislo)})
                mzda.addBindValue(v);
            hodnoty(mzda, m);
            mzda.exec();
        }
        for (const CBoMzdaS& m : mesic.dane) {
            for (qint64 v : {qint64(pracovnik), qint64(kFirma), qint64(kMesic), qint64(m.odkud),
                             qint64(m.kod), qint64(m.cislo)})
                dan.addBindValue(v);
            hodnoty(dan, m);
            dan.exec();
        }
        for (const CBoNeprS& n : mesic.neprit) {
            // NEPRIT has cislo before kod, the rates before pocjed, and infstatis in between, so
            // hodnoty cannot serve here. These 23 values, the 9 bound singly and the last 4 make
            // the 36 placeholders.
            for (qint64 v : {qint64(kFirma),          qint64(pracovnik),      qint64(kPomer),
                             qint64(kMesic),          qint64(n.odkud),        qint64(n.cislo),
                             qint64(n.kod),           qint64(n.hodnota),      qint64(n.sazba),
                             qint64(n.sazba_mes),     qint64(n.sazba_hod),    qint64(n.sazba_ext),
                             qint64(n.pocjed),        qint64(n.pocdal),       qint64(n.cislo_obj),
                             qint64(n.informace),     qint64(n.infoauto),     qint64(n.infstatis),
                             qint64(n.relace_info),   qint64(n.cislo_zdroj),  qint64(n.cislo_stred),
                             qint64(n.cislo_cinnost), qint64(n.cislo_zakazka)})
                neprit.addBindValue(v);
            neprit.addBindValue(datum(n.zacatek));
            neprit.addBindValue(n.minzac);
            neprit.addBindValue(datum(n.konec));
            neprit.addBindValue(n.minkon);
            neprit.addBindValue(n.zapvyd);
            neprit.addBindValue(n.zapdes);
            neprit.addBindValue(n.doklad_cislo);
            neprit.addBindValue(n.doklad_mater);
            // An empty list number is stored as NULL and not as empty text.
            neprit.addBindValue(n.doklad_list.isEmpty() ? QVariant() : QVariant(n.doklad_list));
            for (qint16 v : {n.proc_kratit, n.prac_dny, n.predkal_dny, n.predprac_dny})
                neprit.addBindValue(v);
            neprit.exec();
        }
    }
    db.commit();
}

// Returns -1 when the query yields no row, which can never equal the expected count, so a failed
// query also marks the benchmark as failed.
qint64 pocetRadku(Prostredi& p)
{
    QSqlQuery q(p.spojeni());
    q.exec(QStringLiteral(
        "SELECT (SELECT count(*) FROM MZDA)+(SELECT count(*) FROM DAN)+(SELECT count(*) FROM "
        "NEPRIT)"));
    return q.next() ? q.value(0).toLongLong() : -1;
}

// Clearing the tables is kept out of the timing by the pause. The count after the loop covers the
// last iteration only; a wrong one marks the run as failed, so the reporter drops its time and no
// ratio is printed from it.
void spust(benchmark::State& state, void (*uloz)(Prostredi&))
{
    Prostredi& p = prostredi();
    for (auto _ : state) {
        state.PauseTiming();
        p.vyprazdni();
        state.ResumeTiming();
        uloz(p);
    }
    if (pocetRadku(p) != qint64(kPracovniku) * 27)
        state.SkipWithError("the saved rows are not all there");
}

void BM_UlozeniMappery(benchmark::State& state)
{
    spust(state, ulozMapperem);
}

void BM_UlozeniPrimo(benchmark::State& state)
{
    spust(state, ulozPrimo);
}

// The rows the mappers saved, inserted through SQLite's own interface into a fresh data set of
// the same schema in each iteration; only the inserts and their commit are timed.
void BM_UlozeniSqlite(benchmark::State& state)
{
    Prostredi& p = prostredi();
    // The tables may hold rows from another benchmark, or none when this one is run alone, so it
    // saves its own set first, untimed.
    p.vyprazdni();
    ulozMapperem(p);
    const char* const tabulky[] = {"MZDA", "DAN", "NEPRIT"};
    const std::vector<bench::SqliteTabulka> radky = bench::sqliteRadky(p.cesta(), tabulky);
    QTemporaryDir slozka;
    int kolo = 0;
    for (auto _ : state) {
        const QString cil = slozka.filePath(QStringLiteral("sqlite-%1.db").arg(++kolo));
        const bench::SqliteCas cas = bench::sqliteVlozit(cil, radky, p.cesta());
        // The library expects seconds while the measurement is in milliseconds: 250 ms is passed
        // as 0.25. This works together with UseManualTime in the registration.
        state.SetIterationTime(cas.ms / 1000.0);
        if (cas.radku != qint64(kPracovniku) * 27)
            state.SkipWithError("the rows are not all there");
        // SQLite may leave its write-ahead log and shared-memory file beside the database.
        // Removing a file that does not exist merely returns false.
        for (const char* pripona : {"", "-wal", "-shm"})
            QFile::remove(cil + QLatin1String(pripona));
    }
}

// The three share one time unit because the reporter stores times in the unit of the run, and main
// divides them directly.
BENCHMARK(BM_UlozeniMappery)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UlozeniPrimo)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UlozeniSqlite)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// Prints the runs as usual and remembers their times per iteration.
class Zapisovac : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the mean stands for the runs.
        for (const Run& run : runs) {
            const bool prumer = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            // The key is the bare function name, without the suffixes that options such as MinTime
            // add, so main can look it up. A later entry overwrites an earlier one, which lets the
            // mean replace the single repetitions; other aggregates are passed over.
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || prumer))
                casy[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> casy;
};

} // namespace

int main(int argc, char** argv)
{
    // Qt's SQL classes need the application object, so it must exist before a benchmark opens the
    // data set.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Zapisovac zapisovac;
    benchmark::RunSpecifiedBenchmarks(&zapisovac);
    const auto mappery = zapisovac.casy.find("BM_UlozeniMappery");
    const auto primo = zapisovac.casy.find("BM_UlozeniPrimo");
    // A benchmark that was filtered out on the command line or failed has no entry, and its ratio
    // is then left out. Times of 300 ms and 200 ms would print 1.5, meaning the mappers take half
    // as long again.
    if (mappery != zapisovac.casy.end() && primo != zapisovac.casy.end() && primo->second > 0)
        std::cout << "mappers / raw prepared inserts: " << mappery->second / primo->second << '\n';
    const auto sqlite = zapisovac.casy.find("BM_UlozeniSqlite");
    if (mappery != zapisovac.casy.end() && sqlite != zapisovac.casy.end() && sqlite->second > 0)
        std::cout << "mappers / inserts through SQLite's own interface: "
                  << mappery->second / sqlite->second << '\n';
    benchmark::Shutdown();
    return 0;
}
