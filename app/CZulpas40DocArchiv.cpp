#include "app/CAoZulRegData.h"
#include "app/CBoKLoginWiz.h"
#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasArchivPrubeh.h"
#include "common/CAoObdobi.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <memory>
#include <optional>

namespace {

constexpr int kArchivaceHotovo = 5933;
constexpr int kArchivaceNeuspech = 5934;
constexpr int kArchivaceNeotevreno = 49760;
constexpr int kObnovaNeuspech = 15541;
constexpr int kObnovaHotovo = 47933;
constexpr int kArchivaceOracle = 5999;
constexpr int kArchivaceServer2 = 6001;
constexpr int kArchivacePohledVyber = 44132;
constexpr int kArchivaceTitul = 5023;
constexpr int kObnovaTitul = 5387;
constexpr int kObnovaZrusena = 48292;
constexpr int kArchivaceBezPravaVeFirme = 49740;
// The function the administrator's right is given as on the users' form.
constexpr int kFunkceVedouci = 6194;
// Archiving is the administrator's: it closes the data set for everybody's work in this run.
// What a formatted 3.5" high-density diskette holds (2847 clusters of 512 bytes), the medium of
// an archive split over several.
constexpr qint64 kDisketaBajtu = 1457664;

} // namespace

int CZulpas40Doc::ArchiveDataSet(QWidget* hlavni, QString slozka, const QString& serverSlozka,
                                 QString& cesta, const QString& zaklad, quint16 rok, quint8 mesic,
                                 bool rozdelit)
{
    CAoObdobi obdobi(mesic, rok);
    if (!IsPlatneObdobi(obdobi)) {
        const QDate dnes = QDate::currentDate();
        obdobi = CAoObdobi(quint8(dnes.month()), quint16(dnes.year()));
    }
    CDaoZulpasData& data = GetData();
    if (!DataCast<CDaoZulpasDataZaklad>(&data)->GetSettings())
        return 0;
    const qint32 druh = DataCast<CDaoZulpasDataZaklad>(&data)->GetDatabaseKind();
    if (hlavni)
        hlavni->setEnabled(false);
    int vysledek = 0;
    if (druh == 1) {
        CZulpasArchivPrubeh prubeh(NewProgress(), kArchivaceTitul);
        vysledek = DataCast<CDaoZulpasDataPrihlaseni>(&data)->ArchiveZip(
            slozka, cesta, zaklad, obdobi, rozdelit ? kDisketaBajtu : 0, nullptr,
            prubeh.Sledovani());
    } else if (druh == 10)
        vysledek = DataCast<CDaoZulpasDataPrihlaseni>(&data)->ArchiveServer(slozka, serverSlozka,
                                                                            cesta, zaklad, obdobi);
    if (hlavni) {
        hlavni->setEnabled(true);
        hlavni->activateWindow();
    }
    QApplication::processEvents();
    return vysledek;
}

bool CZulpas40Doc::PripravitArchivaci(int prikaz)
{
    // Checked when the command runs, not only when the menu was drawn.
    if (!OveritPrikaz(prikaz))
        return false;
    if (!OveritPravoVeFirmach(prikaz))
        return false;
    // The open employee's form is stored (or the clerk stays in it).
    return !m_stav->GetMzdyStrojRef().IsOtevren() || m_appStav.CanLeaveView();
}

bool CZulpas40Doc::OveritPravoVeFirmach(int prikaz)
{
    // The archive carries every firm of the data set out and the restore replaces every one:
    // the right is his in each of them, not only in the firm he is logged in to.
    const std::optional<QString> firma = FindFirmaBezPrava(prikaz);
    if (!firma)
        return true;
    if (m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(
            0, {platform::formatPrintf(platform::tr(kArchivaceBezPravaVeFirme),
                                       {platform::PrintfArg(*firma),
                                        platform::PrintfArg(platform::tr(kFunkceVedouci))})});
    return false;
}

namespace {

// No view keeps showing an employee whose data set is closed.
void zavritPracovnikaPredArchivaci(CBoMzdyStroj& mzdy, CUiAppStav& appStav)
{
    if (!mzdy.IsOtevren())
        return;
    mzdy.ClosePracovnik();
    appStav.ShowViewWithoutSaving(kArchivacePohledVyber);
}

// The kinds whose archives and restores are the database administrator's.
bool archivujeSprava(qint32 druh)
{
    return druh == 6 || druh == 2;
}

// The kinds whose archives and restores are the database administrator's: said, and true.
bool archivaceMimoProgram(qint32 druh, CBoLoginZpravy* zpravy)
{
    if (!archivujeSprava(druh))
        return false;
    if (zpravy)
        zpravy->ShowMessage(druh == 6 ? kArchivaceOracle : kArchivaceServer2);
    return true;
}

} // namespace

CZulpas40Doc::ArchivaceKrok CZulpas40Doc::KrokArchivace(QWidget* hlavni)
{
    // The archive made while the data set was closed, said once it is open again.
    struct Archiv
    {
        bool zavreno = false;
        int vysledek = 0;
        QString cesta;
    };
    auto archiv = std::make_shared<Archiv>();
    ArchivaceKrok krok;
    krok.zavrit = [this, archiv] {
        *archiv = {};
        // A data set its administrator archives stays open: nothing here archives it.
        if (archivujeSprava(GetData<CDaoZulpasDataZaklad>().GetDatabaseKind()))
            return;
        ZavritSadu();
        archiv->zavreno = true;
    };
    krok.archivovat = [this, archiv, hlavni](const QString& slozka, bool rozdelit) {
        archiv->cesta.clear();
        if (archivaceMimoProgram(GetData<CDaoZulpasDataZaklad>().GetDatabaseKind(), m_pLoginZpravy))
            archiv->vysledek = -1;
        else {
            const CAoObdobi obdobi = m_stav->GetAktualni();
            archiv->vysledek =
                ArchiveDataSet(hlavni, slozka, m_regData->GetDatabaseBackup(), archiv->cesta,
                               QString(), obdobi.rok, obdobi.mesic, rozdelit) == 1
                    ? 1
                    : -1;
        }
        return archiv->vysledek;
    };
    krok.otevrit = [this, archiv](int konec) {
        const bool zavreno = archiv->zavreno;
        const bool otevreno = !zavreno || OtevritSadu(konec);
        if (m_pLoginZpravy && archiv->vysledek == 1)
            m_pLoginZpravy->ShowInformation(
                0, {platform::tr(kArchivaceHotovo)
                        .replace(QStringLiteral("%s"), QDir::toNativeSeparators(archiv->cesta))});
        else if (m_pLoginZpravy && archiv->vysledek == -1)
            m_pLoginZpravy->ShowMessage(kArchivaceNeuspech);
        *archiv = {};
        // Nothing works on a closed data set: the clerk is told and logs in anew.
        if (!otevreno) {
            if (m_pLoginZpravy)
                m_pLoginZpravy->ShowMessage(kArchivaceNeotevreno);
            PrihlasitZnovu();
        }
        return otevreno;
    };
    return krok;
}

void CZulpas40Doc::ZavritSadu()
{
    zavritPracovnikaPredArchivaci(m_stav->GetMzdyStrojRef(), m_appStav);
    m_login->CloseForArchive();
}

bool CZulpas40Doc::OtevritSadu(int konec)
{
    m_stav->SetFirma(0, 0);
    const bool otevreno = m_login->Relogin(konec) == 1;
    if (otevreno)
        NacistVyber();
    UpdateAllViews();
    return otevreno;
}

bool CZulpas40Doc::OtevritSaduZnovu()
{
    if (!m_login)
        return false;
    ZavritSadu();
    return OtevritSadu(1);
}

QString CZulpas40Doc::GetArchivSlozka()
{
    QString slozka = m_regData ? m_regData->GetDatabaseArchiv().trimmed() : QString();
    if (slozka.isEmpty() && m_data && GetData<CDaoZulpasDataZaklad>().GetSettings())
        slozka = QFileInfo(GetData<CDaoZulpasDataZaklad>().GetSettings()->GetDatabaseName())
                     .absolutePath();
    return slozka;
}

int CZulpas40Doc::OnArchivace(QWidget* hlavni)
{
    if (!m_archivaceDialog || !m_login || !m_regData || !PripravitArchivaci(kPrikazArchivace))
        return 0;
    return m_archivaceDialog(GetArchivSlozka(), KrokArchivace(hlavni)) == 1 ? 1 : 0;
}

int CZulpas40Doc::OnObnova(QWidget* hlavni)
{
    if (!m_obnovaDialog || !m_login || !m_regData || !PripravitArchivaci(kPrikazObnova))
        return 0;
    return RestoreDataSet(hlavni);
}

int CZulpas40Doc::RestoreDataSet(QWidget* hlavni)
{
    // The archive the sheet offers first leaves the data set open for the restore that follows.
    const std::optional<QString> archiv = m_obnovaDialog(GetArchivSlozka(), KrokArchivace(hlavni));
    if (!archiv)
        return 0;
    if (!GetData<CDaoZulpasDataZaklad>().GetSettings() ||
        archivaceMimoProgram(GetData<CDaoZulpasDataZaklad>().GetDatabaseKind(), m_pLoginZpravy))
        return 0;
    ZavritSadu();
    const int vysledek = ObnovitZavrenouSadu(*archiv, hlavni);
    const bool otevreno = OtevritSadu(1);
    // The restore says it has finished, also where the clerk must log in anew.
    if (vysledek == 1)
        OznamitObnovu(*archiv);
    // The restored data know this user or firm no more: the clerk logs in anew.
    if (!otevreno)
        PrihlasitZnovu();
    return vysledek == 1 && otevreno ? 1 : 0;
}

int CZulpas40Doc::RestoreDoSadyBezFirmy(QWidget* hlavni)
{
    CDaoZulpasData& data = GetData();
    if (!m_obnovaDialog || !DataCast<CDaoZulpasDataZaklad>(&data)->GetSettings() ||
        m_stav->GetFirma() != 0 || !CBoKLoginWiz::IsSadaBezFirmy(data))
        return 0;
    const std::optional<QString> archiv = m_obnovaDialog(GetArchivSlozka(), {});
    if (!archiv || archivaceMimoProgram(DataCast<CDaoZulpasDataZaklad>(&data)->GetDatabaseKind(),
                                        m_pLoginZpravy))
        return 0;
    // Checked again after the sheet: a run that made a firm meanwhile keeps it.
    if (!CBoKLoginWiz::IsSadaBezFirmy(data)) {
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(CBoKLoginWiz::kObnovaJenBezFirmy);
        return 0;
    }
    DataCast<CDaoZulpasDataZaklad>(&data)->CloseDatabase();
    DataCast<CDaoZulpasDataZaklad>(&data)->Close();
    if (ObnovitZavrenouSadu(*archiv, hlavni) != 1)
        return 0;
    OznamitObnovu(*archiv);
    return 1;
}

void CZulpas40Doc::OznamitObnovu(const QString& archiv) const
{
    if (m_pLoginZpravy)
        m_pLoginZpravy->ShowInformation(
            0, {platform::tr(kObnovaHotovo)
                    .replace(QStringLiteral("%s"), QDir::toNativeSeparators(archiv))});
}

int CZulpas40Doc::ObnovitZavrenouSadu(const QString& archiv, QWidget* hlavni)
{
    CDaoZulpasData& data = GetData();
    const CDaoDataSetSettings* nastaveni = DataCast<CDaoZulpasDataZaklad>(&data)->GetSettings();
    const qint32 druh = DataCast<CDaoZulpasDataZaklad>(&data)->GetDatabaseKind();
    if (hlavni)
        hlavni->setEnabled(false);
    int vysledek = 0;
    QString duvod;
    if (druh == 1) {
        // The paths are the data set's own, whatever the archive calls its entries.
        CDaoZulpasDataPrihlaseni::ObnovaZipVolby volby;
        volby.limit = qint64(nastaveni->GetArchivLimitMB()) << 20;
        CZulpasArchivPrubeh prubeh(NewProgress(), kObnovaTitul);
        volby.prubeh = prubeh.Sledovani();
        vysledek = CDaoZulpasDataPrihlaseni::RestoreZip(archiv, nastaveni->GetDatabaseName(),
                                                        nastaveni->GetSystemDB(), volby, &duvod);
        if (prubeh.Zruseno() && vysledek != 1)
            duvod = platform::tr(kObnovaZrusena);
    } else if (druh == 10)
        vysledek = DataCast<CDaoZulpasDataPrihlaseni>(&data)->RestoreServer(
            archiv, m_regData->GetDatabaseBackup());
    if (hlavni) {
        hlavni->setEnabled(true);
        hlavni->activateWindow();
    }
    QApplication::processEvents();
    // A refused archive says why; the data set is then as it was.
    if (vysledek != 1 && m_pLoginZpravy && !duvod.isEmpty())
        m_pLoginZpravy->ShowMessage(0, {duvod});
    else if (vysledek != 1 && m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(kObnovaNeuspech);
    return vysledek;
}
