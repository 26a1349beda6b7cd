#include "app/CBoZulLogStat.h"

#include "app/CBoLoginSluzby.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoErrorReport.h"
#include "db/VlastniSchema.h"
#include "db/recordsets/VerzeDat.h"
#include "db/recordsets/WorkTablesUpgrade.h"

#include <QDir>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace {

// A version as the messages show it: its hundreds and the rest.
QStringList logStatVerze(int verze)
{
    return {QString::number(verze / 100), QString::number(verze % 100)};
}

} // namespace

CBoZulLogStat::CBoZulLogStat(CDaoZulpasData& data, CBoZulUpgrade& upgrade, CBoLoginZpravy& zpravy,
                             int verzeProgramu, bool testProgram)
    : m_data(data), m_upgrade(upgrade), m_zpravy(zpravy), m_verzeProgramu(verzeProgramu),
      m_testProgram(testProgram)
{
}

quint8 CBoZulLogStat::ClassifyDatabaseVersion(quint16 verze, quint16 verzeProgramu, bool testData,
                                              bool testProgram)
{
    return CompareVerze(verze, verzeProgramu, testData, testProgram);
}

quint8 CBoZulLogStat::ClassifyDatabase()
{
    const qint32 ulozena = DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->ReadDatabaseVersion();
    if (ulozena < 0)
        return 4;
    return ClassifyDatabaseVersion(quint16(ulozena % kPriznakTest), quint16(m_verzeProgramu),
                                   ulozena > kPriznakTest, m_testProgram);
}

int CBoZulLogStat::refuse(quint8 trida, quint16 verze)
{
    if (trida == 3) {
        m_zpravy.ShowMessage(kPrilisStara, logStatVerze(verze));
        return kPrilisStara;
    }
    m_zpravy.ShowMessage(kNepouzivat);
    return kNepouzivat;
}

int CBoZulLogStat::CheckDatabase(bool zeptat)
{
    const qint32 ulozena = DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->ReadDatabaseVersion();
    const quint16 verze = quint16(qMax(ulozena, 0) % kPriznakTest);
    const quint8 trida = ClassifyDatabase();
    if (trida >= 3)
        return refuse(trida, verze);
    if (const int kod = checkSchema(verze); kod != 0)
        return kod;
    if (trida == 0) {
        doplnitPracovniTabulky();
        return 0;
    }
    const auto selhala = [&] {
        m_zpravy.ShowMessage(kKonverzeSelhala, logStatVerze(verze) + logStatVerze(m_verzeProgramu));
        return kKonverzeSelhala;
    };
    DataCast<CDaoZulpasDataZaklad>(&m_data)->CloseDatabase();
    DataCast<CDaoZulpasDataZaklad>(&m_data)->Close();
    if (!ReopenDatabase(&m_data, true))
        return selhala();
    const bool upgraded =
        m_upgrade.UpgradeDatabase(m_data, m_zpravy, verze, m_verzeProgramu, zeptat);
    DataCast<CDaoZulpasDataZaklad>(&m_data)->CloseDatabase();
    DataCast<CDaoZulpasDataZaklad>(&m_data)->Close();
    if (!ReopenDatabase(&m_data, false) || !upgraded)
        return selhala();
    const qint32 nova = DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->ReadDatabaseVersion();
    if (nova < 0 || nova % kPriznakTest != m_verzeProgramu ||
        (nova > kPriznakTest) != m_testProgram) {
        // Stopped by the user: the data set stays at the last link finished, from which the next
        // login goes on.
        if (m_upgrade.UpgradeZastaven() && nova >= 0) {
            m_zpravy.ShowMessage(kKonverzeZastavena, logStatVerze(nova % kPriznakTest));
            return kKonverzeZastavena;
        }
        return selhala();
    }
    doplnitPracovniTabulky();
    return 0;
}

int CBoZulLogStat::checkSchema(quint16 verze)
{
    auto* zaklad = DataCast<CDaoZulpasDataZaklad>(&m_data);
    // A server keeps its schema in its own hands.
    if (zaklad->GetDatabaseKind() != 1 || !zaklad->GetDatabase().IsOpen())
        return 0;
    // A data set registered by hand may be any file: one whose objects the program's schema of
    // its version does not define would be used with definitions of its own.
    std::optional<QString> odlisny;
    try {
        QSqlDatabase spojeni = zaklad->GetDatabase().connection();
        odlisny = PrvniOdlisnyObjekt(spojeni, verze);
        // Counters a file brings would give numbers given before, or none at all.
        if (!odlisny)
            SrovnatCitace(spojeni);
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__);
        return kKonverzeSelhala;
    }
    if (!odlisny)
        return 0;
    const CDaoDataSetSettings* nastaveni = zaklad->GetSettings();
    m_zpravy.ShowMessage(
        kSchemaOdlisne,
        {QDir::toNativeSeparators(nastaveni ? nastaveni->GetDatabaseName() : QString()), *odlisny});
    return kSchemaOdlisne;
}

void CBoZulLogStat::doplnitPracovniTabulky()
{
    // Data sets made before a work table or saved query existed get it now; the rest of the
    // data set works without them, so a failure is shown and the login goes on.
    try {
        AddMissingWorkTables(DataCast<CDaoZulpasDataZaklad>(&m_data)->GetDatabase());
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__);
    }
}

int CBoZulLogStat::CheckFirma(qint32 firma)
{
    const quint16 verze =
        quint16(DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->GetVerzeFirmy(firma) & 0xFFFF);
    const quint8 trida = ClassifyDatabaseVersion(verze, quint16(m_verzeProgramu), false, false);
    return trida >= 3 ? refuse(trida, verze) : 0;
}

int CBoZulLogStat::RunPostUpgrade(qint32 firma)
{
    if (!DataCast<CDaoZulpasDataZaklad>(&m_data)->GetConnection() ||
        !DataCast<CDaoZulpasDataZaklad>(&m_data)->GetDatabase().IsOpen())
        return 0;
    const qint32 verzeFirmy = DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->GetVerzeFirmy(firma);
    if (verzeFirmy == 0)
        return 0;
    const bool release = ClassifyDatabaseVersion(quint16(verzeFirmy & 0xFFFF),
                                                 quint16(m_verzeProgramu), false, false) == 2;
    return m_upgrade.RunPostUpgrade(m_data, verzeFirmy, m_verzeProgramu, release);
}

bool CBoZulLogStat::PrevzitStarySoubor(CAoZulRegData& regData)
{
    return m_upgrade.PrevzitStarySoubor(regData, m_zpravy, m_verzeProgramu);
}
