#include "app/CAoZulRegData.h"
#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/ZulFirmaStav.h"
#include "common/VetaPole.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/CiselnikRows.h"
#include "forms/CAoImportLog.h"
#include "forms/CBoKDivizeStredWiz.h"
#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKStrcinzakWiz.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/KontrolaKody.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "views/SeznamImport.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace {

constexpr int kImportFirmyPocetPoli = 15474;
constexpr int kImportFirmyProblem = 15476;
constexpr int kImportFirmyNelze = 61697;
constexpr int kImportFirmyDatumSvatku = 47142;
constexpr int kImportFirmyNeprebira = 47143;
constexpr int kImportFirmyNeulozeno = 47144;
// A record the import passes over as its rule says, without a log line.
constexpr int kImportFirmyPreskocena = -1;

// The field count of each firm record, and whether more fields may follow (100 may lack its
// last, 104 its last four text lines).
bool importFirmyPocetOk(int id, qsizetype pocet, qsizetype& rozdil)
{
    static const QMap<int, std::pair<int, int>> rozsahy{
        {100, {22, 23}}, {101, {9, 9}}, {102, {9, 9}}, {103, {20, 20}},
        {104, {24, 28}}, {105, {8, 8}}, {106, {8, 8}}, {107, {7, 7}}};
    const auto [od, do_] = rozsahy.value(id, {0, 0});
    rozdil = pocet < od ? pocet - od : (pocet > do_ ? pocet - do_ : 0);
    return rozdil == 0;
}

// The holiday of a record 106: day, month and year (0 for the year in use); none when a part
// is 0 or the date does not exist.
std::optional<COleDateTime> importFirmySvatek(const CAoVeta& veta, int rokVUziti)
{
    const int den = veta.value(3).toInt();
    const int mesic = veta.value(4).toInt();
    int rok = veta.value(5).toInt();
    if (rok == 0)
        rok = rokVUziti;
    const QDate datum(rok, mesic, den);
    if (den == 0 || mesic == 0 || !datum.isValid())
        return std::nullopt;
    return COleDateTime(rok, mesic, den, 0, 0, 0);
}

// A form controller run without a window: loaded from the record, checked, its results in the
// log; stored when `ulozit` and the check passed. 0, or the first error.
template <class Wiz> int importFirmyFormular(const CAoVeta& veta, CAoImportLog* log, bool ulozit)
{
    Wiz wiz(nullptr, 0, CAoParamDDX());
    wiz.LoadFromVeta(veta);
    const int kod = wiz.Validate(1);
    if (log && wiz.WriteLog(kod, *log, {}) != 0)
        return kKodBezZpravy;
    if (IsKodChyba(kod))
        return kod;
    return ulozit && wiz.Save(1) != 0 ? kImportFirmyNeulozeno : 0;
}

} // namespace

int CZulpas40Doc::ApplyFirmaVeta(int id, const CAoVeta& veta, CAoImportLog* log, bool ulozit)
{
    const qint32 firma = CBoCasovyStav::GetFirmaId();
    switch (id) {
    case 100: {
        const quint8 druh = ParseByte(veta.value(2), 0);
        // The firm's own record and its offices come from the firm's own forms.
        if (druh == 1 || druh == 3 || druh == 4 || druh == 10)
            return kImportFirmyPreskocena;
        if (m_data->FindOrganizaceByIco(firma, druh, veta.value(7), veta.value(4), veta.value(3),
                                        veta.value(8)) != 0)
            return kImportFirmyPreskocena;
        CBoKOrgdataWiz organizace(nullptr, 0, {});
        organizace.LoadFromVeta(druh, veta, 7);
        const int kod = organizace.ValidateAll(1);
        if (log && organizace.WriteLog(kod, *log, {}) != 0)
            return kKodBezZpravy;
        if (IsKodChyba(kod))
            return kod;
        return ulozit && organizace.Save(1) != 0 ? kImportFirmyNeulozeno : 0;
    }
    case 101:
        return importFirmyFormular<CBoKUtvarWiz>(veta, log, ulozit);
    case 102:
        return importFirmyFormular<CBoKStrcinzakWiz>(veta, log, ulozit);
    case 107:
        return importFirmyFormular<CBoKDivizeStredWiz>(veta, log, ulozit);
    case 106: {
        const std::optional<COleDateTime> datum =
            importFirmySvatek(veta, m_stav->GetAktualni().rok);
        if (!datum)
            return kImportFirmyDatumSvatku;
        if (ulozit) {
            // The date's row is replaced, so a repeated file leaves one row.
            m_data->DeleteSvatek(firma, *datum);
            if (veta.value(7).toInt() == 0)
                m_data->InsertSvatek(firma, {*datum, ParseByte(veta.value(6), 0)});
        }
        return 0;
    }
    case 103:
    case 104:
    case 105:
        return kImportFirmyNeprebira;
    default:
        return 15475;
    }
}

void CZulpas40Doc::ImportFirmaFile(const QString& cesta)
{
    const auto nelze = [this](const QString& soubor) {
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(
                0, {platform::tr(kImportFirmyNelze)
                        .replace(QStringLiteral("%s"), QDir::toNativeSeparators(soubor))});
    };
    QFile vstup(cesta);
    if (!vstup.open(QIODevice::ReadOnly)) {
        nelze(cesta);
        return;
    }
    const QString logCesta = LogCesta(cesta);
    QSaveFile logSoubor(logCesta);
    if (!logSoubor.open(QIODevice::WriteOnly)) {
        nelze(logCesta);
        return;
    }
    CAoImportLog log(&logSoubor);
    const QStringList radky =
        platform::decode(vstup.readAll(), platform::CodePage::Windows1250).split(u'\n');
    vstup.close();

    // Every record is checked before anything is stored; the refused ones are logged with
    // their line and left out.
    struct Prijata
    {
        int id;
        CAoVeta veta;
        QString radek;
    };
    std::vector<Prijata> prijate;
    bool problem = false;
    const auto zapsat = [&](int kod, const QString& radek, const QString& argument = {}) {
        if (kod == 0)
            return;
        WriteImportLog(kod, radek, log, argument);
        problem = true;
    };
    for (QString radek : radky) {
        if (radek.endsWith(u'\r'))
            radek.chop(1);
        const CAoVeta veta = RozdelitVetu(radek, true);
        if (veta.size() < 2)
            continue;
        const int id = int(ParseRecordId(veta.value(0)));
        qsizetype rozdil = 0;
        if (id >= 100 && id <= 107 && !importFirmyPocetOk(id, veta.size(), rozdil)) {
            zapsat(kImportFirmyPocetPoli, radek, QString::number(rozdil));
            continue;
        }
        const int kod = ApplyFirmaVeta(id, veta, &log, false);
        if (kod == kImportFirmyPreskocena)
            continue;
        if (kod == 0) {
            log.WriteOk(radek);
            prijate.push_back({id, veta, radek});
        } else if (kod == kKodBezZpravy) {
            // The form wrote its results; the line follows them.
            log.WriteChyba(radek);
            problem = true;
        } else {
            zapsat(kod, radek);
        }
    }

    // Then applied in one transaction: a record that fails to be stored leaves the firm as it
    // was.
    bool ulozeno = true;
    try {
        CDaoTransScopeGuard zapis(m_data->GetTransScope());
        for (const Prijata& p : prijate) {
            if (ApplyFirmaVeta(p.id, p.veta, nullptr, true) != 0) {
                zapsat(kImportFirmyNeulozeno, p.radek);
                ulozeno = false;
                break;
            }
        }
        if (ulozeno)
            zapis.Commit();
    } catch (const std::exception&) {
        ulozeno = false;
        zapsat(kImportFirmyNeulozeno, QString());
    }
    logSoubor.commit();
    // The firm's lists in memory follow what is stored now.
    ReloadCasovyStav(*m_data, *m_stav);
    if (problem && m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(
            0, {platform::tr(kImportFirmyProblem)
                    .replace(QStringLiteral("%s"), QDir::toNativeSeparators(logCesta))});
}

int CZulpas40Doc::OnImportFirma(QWidget* hlavni)
{
    if (!m_importFirmyDialog || CBoCasovyStav::GetFirmaId() == 0 || m_appStav.IsStepMode())
        return 0;
    // Checked when the command runs, not only when the menu was drawn.
    if (!IsPrikazPovolen(kPrikazImportFirmy)) {
        OdmitnoutPrikaz();
        return 0;
    }
    if (m_stav->GetMzdyStrojRef().IsOtevren() && !m_appStav.CanLeaveView())
        return 0;
    const std::optional<QString> soubor =
        m_importFirmyDialog(m_regData ? m_regData->GetDatabaseArchiv() : QString(),
                            [this, hlavni](const QString& slozka) {
                                const int vysledek = ArchivovatSadu(hlavni, slozka, 0);
                                NacistVyber();
                                UpdateAllViews();
                                return vysledek;
                            });
    if (soubor)
        ImportFirmaFile(*soubor);
    UpdateAllViews();
    return soubor ? 1 : 0;
}
