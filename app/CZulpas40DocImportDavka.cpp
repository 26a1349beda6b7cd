// "&Import dat z dávky": a batch of another personnel system's monthly data staged and applied
// employee by employee, each employee stored together with the processed flags of its rows.

#include "app/CAoZulRegData.h"
#include "app/CBoLoginSluzby.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasZruseniPrubehu.h"
#include "common/CAoPracovnik.h"
#include "common/VetaPole.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoImpZpracovane.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "exchange/CBoImpDavkaSoubor.h"
#include "forms/CAoImportLog.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavDefault.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kImportDavkaTitul = 6219;
constexpr int kImportDavkaText = 5391;
constexpr int kImportDavkaRadka = 5361;
constexpr int kImportDavkaPracovnik = 5386;
constexpr int kImportDavkaPracovnikJmeno = 5397;
constexpr int kImportDavkaSouborNelze = 61697;
constexpr int kImportDavkaPracovnikNeulozen = 47152;
constexpr int kImportDavkaPriprava = 5390;
constexpr int kImportDavkaZpracovava = 5396;
// The clerk stopped the batch: the employees stored stay, the other rows wait.
constexpr int kImportDavkaZrusena = 48766;

bool importDavkaFiremni(quint32 typ)
{
    return typ == 101 || typ == 102;
}

} // namespace

CDaoImpVychozi CZulpas40Doc::ImpVychozi() const
{
    CDaoImpVychozi vychozi;
    const CAoStavKonfig& konfig = m_stav->GetKonfigRef();
    vychozi.zpusVyplaty = konfig.zpusvyplaty;
    vychozi.zpusOdmen = konfig.zpusodmen;
    vychozi.pracUvazek = konfig.pracuvazek;
    vychozi.tydenniUvazek = m_stav->GetStavDefaultRef().GetPracDenTyden(
        DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetCasovyStav()->GetObdobi().GetRok(), 2400);
    return vychozi;
}

qint32 CZulpas40Doc::ReadImpDavkaFile(const QString& hlavni, const QString& druhy, qint32& sap,
                                      bool utf8)
{
    CBoImpDavkaSoubor cteni(*DataCast<CDaoZulpasDataPracovnik>(m_data.get()), m_stav->GetFirmaId(),
                            m_stav->GetFirmaNazev(), ImpVychozi());
    std::unique_ptr<CDaoProgress> progress = NewProgress();
    cteni.SetProgress(progress.get());
    const CBoImpDavkaSoubor::Vysledek vysledek = cteni.ReadImpDavkaFile(hlavni, druhy, utf8);
    sap = vysledek.sap;
    if (!vysledek.chyba.isEmpty() && m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(0, {vysledek.chyba});
    return vysledek.davka;
}

bool CZulpas40Doc::ImportDavka(qint32 davka, qint32 sap, const QString& logCesta,
                               const QString& soubor)
{
    platform::PrivateFile logSoubor(logCesta);
    // A log chosen under the input's own name would replace the clerk's file.
    if (platform::IsSameFile(soubor, logCesta) || !logSoubor.Open()) {
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(
                0, {platform::FileMessageText(logCesta, platform::tr(kImportDavkaSouborNelze))});
        return false;
    }
    CAoImportLog log(&logSoubor);
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    ZacitImportPracovniku();
    const qint32 firma = m_stav->GetFirmaId();

    std::unique_ptr<CDaoProgress> progress = NewProgress();
    CZulpasZruseniPrubehu zruseni(*progress);
    progress->BeginWaitCursor();
    std::vector<CDaoImpVeta> vety;
    DataCast<CDaoZulpasDataPracovnik>(m_data.get())
        ->ListImpDavkaRows(firma, davka, vety, ImpVychozi(), progress.get());
    progress->Create(kImportDavkaTitul, m_stav->GetFirmaNazev());
    progress->SetMessage(platform::tr(kImportDavkaText));
    progress->SetRange(0, int(vety.size()));
    zruseni.SetKroku(int(vety.size()));

    std::map<QString, QString> mapa;
    // Applies one record: true when it was applied without an error, or, in a batch of the
    // other system, whatever came of it.
    const auto pouzit = [&](const CDaoImpVeta& zaznam) {
        const QString radek = zaznam.Radek();
        CAoVeta veta = zaznam.pole;
        const quint32 predtim = m_importChyba;
        m_importChyba = 0;
        if (PrijmoutVetu(veta, radek, log))
            ImportVeta(mapa, radek, veta, log);
        const bool pouzito = m_importChyba == 0;
        m_importChyba |= predtim;
        stroj.GetVarovani().clear();
        stroj.GetVarovani2().clear();
        return pouzito || (sap == 1 && !importDavkaFiremni(zaznam.typ));
    };
    // A unit or employee that cannot be stored ends the run: the log keeps what was done, the
    // batch stays open for the next run, and nothing else follows.
    bool ukonceno = false;
    const auto ukoncit = [&](const QString& radek) {
        m_importChyba = 1;
        log.WriteChyba(radek);
        ukonceno = true;
    };

    // Cancel is asked after each unit and each employee stored, never inside an employee: the
    // run stops between two commits, where a killed run would too.
    std::size_t i = 0;
    // The employees stored: what a stopped batch keeps.
    int ulozenych = 0;
    while (i < vety.size() && !zruseni.Zruseno()) {
        const CDaoImpVeta& prvni = vety[i];
        if (importDavkaFiremni(prvni.typ)) {
            // A unit or cost object, marked processed as soon as it is applied.
            try {
                CDaoTransScopeGuard zapis(
                    DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetTransScope());
                if (pouzit(prvni)) {
                    if (prvni.typ == 101)
                        DataCast<CDaoZulpasDataPracovnik>(m_data.get())
                            ->MarkImpUtvarDone(firma, davka, prvni.pole.value(2));
                    else
                        DataCast<CDaoZulpasDataPracovnik>(m_data.get())
                            ->MarkImpStrczDone(firma, davka, prvni.pole.value(2),
                                               ParseByte(prvni.pole.value(4), 0));
                }
                zapis.Commit();
            } catch (const std::exception&) {
                ukoncit(prvni.Radek());
                break;
            }
            progress->SetMessage(
                platform::formatPrintf(platform::tr(kImportDavkaRadka), {prvni.pole.value(2)}));
            progress->StepIt();
            zruseni.PoKroku();
            ++i;
            continue;
        }
        // One person's records, stored with the processed flags of those applied.
        const QString osoba = prvni.pole.value(2);
        std::size_t konec = i;
        while (konec < vety.size() && !importDavkaFiremni(vety[konec].typ) &&
               vety[konec].pole.value(2) == osoba)
            ++konec;
        CDaoImpZpracovane zpracovane;
        try {
            CDaoTransScopeGuard zapis(
                DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetTransScope());
            for (std::size_t j = i; j < konec; ++j) {
                if (pouzit(vety[j]))
                    zpracovane.Add(vety[j].typ, vety[j].klic);
                progress->SetMessage(
                    stroj.IsOtevren()
                        ? platform::formatPrintf(
                              platform::tr(kImportDavkaPracovnikJmeno),
                              {FormatJmenoPracovnika(stroj.m_pracovnik),
                               stroj.m_pracovnik.osobni_cislo,
                               DataCast<CDaoZulpasDataFirma>(m_data.get())
                                   ->LookupUtvarText(
                                       stroj.GetPracMes() ? stroj.GetPracMes()->GetUtvar() : 0)})
                        : platform::tr(kImportDavkaPracovnik));
                progress->StepIt();
            }
            HlasitPrerusenehoPracovnika(log);
            const bool zamestnanec = stroj.IsOtevren();
            if (!ZavritImportPracovnika())
                throw std::runtime_error("the imported employee could not be stored");
            DataCast<CDaoZulpasDataPracovnik>(m_data.get())
                ->MarkImpPracovnikDone(firma, davka, osoba, zpracovane);
            zapis.Commit();
            if (zamestnanec)
                ++ulozenych;
        } catch (const std::exception&) {
            // Neither the employee's data nor the flags of his rows stay; his rows wait, and so
            // does the mark of his number.
            stroj.ResetPracovnik();
            ukoncit(platform::formatPrintf(platform::tr(kImportDavkaPracovnikNeulozen), {osoba}));
            break;
        }
        i = konec;
        zruseni.PoKroku();
    }
    if (ukonceno) {
        progress->EndWaitCursor();
        progress.reset();
        logSoubor.Commit();
        ClearImportFlags();
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(
                0, {platform::FileMessageText(soubor.isEmpty() ? logCesta : soubor,
                                              platform::tr(kImportDavkaSouborNelze))});
        return false;
    }
    // A batch of the other system closes whole; another only once none of its rows waits.
    if (davka != 0 && !zruseni.Zruseno())
        DataCast<CDaoZulpasDataPracovnik>(m_data.get())->MarkImpDavkaDone(firma, davka, sap == 1);
    if (zruseni.Zruseno())
        log.WriteChyba(platform::tr(kImportDavkaZrusena).arg(ulozenych));
    progress->EndWaitCursor();
    progress.reset();
    logSoubor.Commit();
    DokoncitImportPracovniku(true, logCesta);
    if (zruseni.Zruseno() && m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(0, {platform::tr(kImportDavkaZrusena).arg(ulozenych)});
    return !zruseni.Zruseno();
}

void CZulpas40Doc::ClearPracovnikData()
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    CBoPracMes* mesic = stroj.IsOtevren() ? stroj.GetPracMes() : nullptr;
    if (!mesic)
        return;
    for (CBoPomerMes& pomer : mesic->m_pomery) {
        stroj.GetPomerMzdy(pomer).clear();
        stroj.GetPomerNeprit(pomer).clear();
        stroj.GetPomerDanpoj(pomer).clear();
    }
    mesic->m_dane.clear();
    mesic->m_zalohy.clear();
    mesic->m_srazky.clear();
    stroj.ComputeMzda();
}

void CZulpas40Doc::VymazatPlatnaData()
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    // No Cancel here: each emptied month is stored at once, and a clearing stopped half-way
    // would leave months empty that no batch fills again.
    std::unique_ptr<CDaoProgress> progress = NewProgress();
    progress->Create(kImportDavkaTitul, m_stav->GetFirmaNazev());
    progress->SetMessage(platform::tr(kImportDavkaPriprava));
    QList<qint32> pracovnici;
    DataCast<CDaoZulpasDataPracovnik>(m_data.get())
        ->LoadPracovnikIdList(m_stav->GetAktualni(), pracovnici, false, false, false);
    progress->SetRange(0, int(pracovnici.size()));
    progress->BeginWaitCursor();
    for (const qint32 id : pracovnici) {
        if (stroj.OpenPracovnik(id) != 0)
            continue;
        progress->SetMessage(platform::formatPrintf(
            platform::tr(kImportDavkaZpracovava),
            {id, FormatJmenoPracovnika(stroj.m_pracovnik),
             DataCast<CDaoZulpasDataFirma>(m_data.get())
                 ->LookupUtvarText(stroj.GetPracMes() ? stroj.GetPracMes()->GetUtvar() : 0)}));
        ClearPracovnikData();
        // An employee that cannot be stored keeps his month; the import fills it as it is.
        if (!ZavritImportPracovnika())
            stroj.ResetPracovnik();
        progress->StepIt();
    }
    progress->EndWaitCursor();
}

int CZulpas40Doc::OnImportDavka(QWidget* hlavni)
{
    if (!MuzeImportovat(bool(m_importDavkaDialog), kPrikazImportDavka) ||
        m_stav->GetMinuleObdobi().rok != 0)
        return 0;
    const QString archiv = m_regData ? m_regData->GetDatabaseArchiv() : QString();
    const std::optional<ImportDavkaVolby> volby =
        m_importDavkaDialog(archiv, KrokArchivace(hlavni));
    if (!volby) {
        ReloadFirma();
        UpdateAllViews();
        return 0;
    }
    qint32 davka = volby->davka;
    qint32 sap = volby->sap;
    // A file named on the sheet is staged as a new batch, even beside a chosen one.
    if (!volby->hlavni.isEmpty() || davka == 0)
        davka = ReadImpDavkaFile(volby->hlavni, volby->druhy, sap, volby->utf8);
    QString log = volby->log;
    if (log.isEmpty()) {
        const QString slozka = !volby->hlavni.isEmpty()
                                   ? QFileInfo(volby->hlavni).absolutePath()
                                   : (archiv.isEmpty() ? QDir::currentPath() : archiv);
        log = slozka + QStringLiteral("/Davka_%1_").arg(davka, 5, 10, QChar(u'0')) +
              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
              QStringLiteral(".log");
    }
    // Emptied only when a batch is there to fill the months again.
    if (volby->vymazat && davka != 0)
        VymazatPlatnaData();
    ImportDavka(davka, sap, log, volby->hlavni);
    UpdateAllViews();
    return 1;
}
