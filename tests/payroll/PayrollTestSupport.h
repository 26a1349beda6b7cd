#pragma once

// An open data set of the current schema in a temporary folder with the period state over it,
// for the tests of the period state and its tables. Database failures are recorded instead of
// shown; the end of the program after a fatal one is thrown.

#include "../db/DaoTestSupport.h"
#include "common/CAoPracovnik.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/CiselnikRows.h"
#include "db/recordsets/NewDataSet.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

#include <array>
#include <memory>

// A salary table of the program's current tariffs: the class's monthly amounts of steps 1 to 3
// and the years of practice after which each next step is reached.
inline void PridejTarifTridy(quint16 trida, const std::array<qint32, 3>& castky,
                             const std::array<quint8, 3>& praxe)
{
    CDaoTarifRadek radek;
    radek.tridaId = qint16(trida);
    radek.typ = 1;
    for (std::size_t i = 0; i < 3; ++i) {
        radek.hodnoty.stupne[i] = castky[i];
        radek.hodnoty.praxe[i] = praxe[i];
    }
    CBoCasovyStav::ProgramovyStav()->GetTarifStav().SetCurrent(radek);
}

// Opens the desktop data set at `path` on the data-access object, a connection of its own.
inline void OpenDesktopDataSet(CDaoZulpasDataPrihlaseni& data, TestSettings& settings,
                               const QString& path)
{
    settings.provider = 1;
    settings.name = path;
    data.SetSettings(&settings);
    ASSERT_EQ(data.OpenWorkspace(false), 1);
    ASSERT_EQ(data.OpenDatabase(), 1);
}

// Marks the engine's open employee ready, saves it, closes it and opens it again, so that the
// month is what the data set holds, and computes the month; each step that fails fails the test.
// The employee's id.
inline qint32 UlozitOtevritSpocitat(CBoMzdyStroj& s)
{
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    EXPECT_TRUE(s.SavePracovnik());
    const qint32 id = s.GetPracovnikId();
    s.ClosePracovnik();
    EXPECT_EQ(s.OpenPracovnik(id), 0);
    EXPECT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    return id;
}

// The statement that stores an absence item of relation 1 of an employee in the rows of the
// month `mesic` (month key) with the month of origin `odkud`: no rate (-1), full working-time
// share, from `od` to `doDne` (yyyy-mm-dd) without times, as the case `pripad`.
inline QString NepritRadekSql(qint32 firma, qint32 pracovnik, quint16 mesic, quint8 odkud,
                              quint8 cislo, quint16 kod, quint16 pripad, const QString& od,
                              const QString& doDne)
{
    return QStringLiteral(
               "INSERT INTO NEPRIT (firma_id, pracovnik_id, cislo_pp, mesic, odkud, cislo, kod,"
               " hodnota, sazba, sazba_mes, sazba_hod, sazba_ext, pocjed, pocdal, cislo_obj,"
               " informace, infoauto, infstatis, relace_info, cislo_zdroj, cislo_stred,"
               " cislo_cinnost, cislo_zakazka, zacatek, minzac, konec, minkon, zapvyd, zapdes,"
               " doklad_cislo, doklad_mater, doklad_list, proc_kratit, prac_dny, predkal_dny,"
               " predprac_dny) VALUES (%1, %2, 1, %3, %4, %5, %6, 0, -1, 0, 0, 0, 0, 0, %7, 0, 0,"
               " 0, 0, 0, 0, 0, 0, '%8', -1, '%9', -1, -1, 0, -1, 0, '', 10000, 0, 0, 0)")
        .arg(firma)
        .arg(pracovnik)
        .arg(mesic)
        .arg(odkud)
        .arg(cislo)
        .arg(kod)
        .arg(pripad)
        .arg(od, doDne);
}

class PeriodStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataSetDatabase(m_path);
        ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(m_data, m_settings, m_path));
        m_stav = std::make_unique<StavProgramu>(&DataCelek(m_data));
    }

    void TearDown() override
    {
        m_stav.reset();
        EXPECT_TRUE(m_handler.errors.isEmpty())
            << (m_handler.errors.isEmpty() ? QString() : m_handler.errors.front().errorText)
                   .toStdString();
    }

    // Runs SQL on the data set through a connection of its own.
    void sql(const QString& statement) { SideConnection(m_path).exec(statement); }
    QVariant value(const QString& query) { return SideConnection(m_path).value(query); }

    // Stores an employee of the empty master record and makes it the engine's open employee,
    // whose reference copy (the empty record) then says what its row holds; its id.
    qint32 otevritPrazdnehoPracovnika()
    {
        m_stav->AddTransRef();
        const qint32 id = m_data.InsertPrac(1, CAoPracovnik());
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = id;
        return id;
    }

    // Commits what the period state's scopes began.
    void commit()
    {
        m_stav->AddTransRef();
        m_stav->CommitTrans();
    }

    RecordingHandler m_handler;
    TempFolder m_folder;
    QString m_path = m_folder.file(QStringLiteral("zulpas.db"));
    TestSettings m_settings;
    CDaoZulpasDataVlastnik m_celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& m_data = *DataCast<CDaoZulpasDataPrihlaseni>(m_celek.get());
    std::unique_ptr<CBoCasovyStav> m_stav;
};
