#include "app/CZulpas40Doc.h"

#include "app/CAoZulRegData.h"
#include "app/CBoKLoginWiz.h"
#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40DocPrepocty.h"
#include "app/CZulpasItem.h"
#include "app/PracVyberSql.h"
#include "common/AdresarProgramu.h"
#include "common/CAoPracovnik.h"
#include "common/RegistryValues.h"
#include "common/UserPrompt.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/upgrade/CStaraDatabaze.h"
#include "export/dwh/CBoExportSestDWH.h"
#include "export/word/DokumentyPracovnika.h"
#include "forms/CAoImportLog.h"
#include "forms/SlozkaHelpId.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoMzdyStrojPrepocet.h"
#include "payroll/rules/CBoUzivUkazatele.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "ui/UiServices.h"
#include "views/CUiPrumVydView.h"
#include "views/CUiVPracovView.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <algorithm>

namespace {

CZulpas40Doc* s_zulpas40Doc = nullptr;

// The wage-component groups shown expanded when the document is set up.
constexpr int kDocSkupinyZobrazene[] = {44334, 44345, 44355, 44356, 44357, 44358};

constexpr int kDocNeznamaVeta = 15475;

constexpr char kDocBezPrav[] = "Na tuto operaci nemáte přístupová práva.";
// What the change of a closed, paid month does: the month, the current one.
constexpr int kDocOpravaMinulosti = 48501;

// The key below the profile where the lists keep the widths of their columns.
const QString kSirkySloupcu = QStringLiteral("\\Settings");

} // namespace

namespace {

// The pass phrase of the string cipher, kept in the machine settings under the product key.
// A key file the program refuses is said at once; the run goes on without the cipher.
QByteArray DocPassPhrase()
{
    platform::SettingsStore stroj(platform::SettingsScope::Machine);
    QString chyba;
    const QByteArray fraze =
        CZulpasStringCipher::LoadPassPhrase(stroj, CZulpas40Doc::GetProfileKey(), &chyba);
    if (!chyba.isEmpty())
        ShowErrorBox(chyba, QString());
    return fraze;
}

} // namespace

CZulpas40Doc::CZulpas40Doc(CUiAppStav& appStav)
    : CZulpasDoc(DocPassPhrase()), m_appStav(appStav), m_data(VytvorZulpasData())
{
    // The connect text of a server data set carries its password deciphered.
    DataCast<CDaoZulpasDataZaklad>(m_data.get())->SetPasswordDecryptor([this](const QString& hex) {
        return DecryptString(hex);
    });
    // The data warehouse's initialisation procedure in its package: a firm database holding it
    // takes the pay slips' feed (the server kinds only; the desktop database has no
    // procedures). On Oracle the catalogue knows the procedure by its package.
    DataCast<CDaoZulpasDataZaklad>(m_data.get())
        ->SetInitProcedure(QString::fromLatin1(CBoExportSestDWH::kBalik),
                           QString::fromLatin1(CBoExportSestDWH::kInitProcedura));
    m_stav = std::make_unique<CBoCasovyStav>(m_data.get());
    // The document's period state is the program's, the one ProgramovyStav answers; its
    // context is the one the document hands to every view, window and controller.
    m_stav->SetStavProgramu();
    m_kontext = CBoFormKontext(*m_stav);
    m_stav->ResetBezFirmy();
    // A user set after login gets the indicators' sources and first month, so that the payroll
    // engine keeps their values from then on.
    m_stav->GetUzivatelRef().SetUkazatele(
        [this] {
            const bool hotovo = m_ukazatele && m_ukazatele->HasBeh();
            CBoUzivUkazatele& ukazatele = GetUzivUkazatele();
            if (hotovo)
                ukazatele.InitZdroje();
        },
        [this] {
            if (m_ukazatele)
                m_ukazatele->ReleaseZdroje();
        });
    for (int skupina : kDocSkupinyZobrazene)
        m_skupiny.insert(skupina);
    m_appStav.SetDokument(this);
    s_zulpas40Doc = this;
    SetFirmaDokument(this);
    RegisterFirPrepocty();
}

CZulpas40Doc::~CZulpas40Doc()
{
    m_appStav.SetDokument(nullptr);
    if (GetFirmaDokument() == this)
        SetFirmaDokument(nullptr);
    m_login.reset();
    // The indicator sources work on the period state.
    m_ukazatele.reset();
    // The period state closes the open employee while the data access still answers.
    m_stav.reset();
    m_data.reset();
    if (s_zulpas40Doc == this)
        s_zulpas40Doc = nullptr;
}

CZulpas40Doc* CZulpas40Doc::GetDoc()
{
    return s_zulpas40Doc;
}

QString CZulpas40Doc::GetProfileKey()
{
    return QStringLiteral("Software\\Zukomar\\") +
           QString::fromLatin1(RegistryValues::kProduktKlic);
}

void CZulpas40Doc::OnOpenDocument(const QString& programDir, const QString& dataSet,
                                  const QString& user, bool registryWritable)
{
    m_programDir = programDir;
    if (!m_programDir.isEmpty() && !m_programDir.endsWith(u'/'))
        m_programDir += u'/';
    m_dataSet = dataSet;
    m_user = user;
    m_registryWritable = registryWritable;
    if (!m_programDir.isEmpty())
        SetAdresarProgramu(m_programDir);
    m_filtr.Load(platform::SettingsStore(platform::SettingsScope::User), GetProfileKey());
    m_seznamyVolby.Load(platform::SettingsStore(platform::SettingsScope::User),
                        GetProfileKey() + QStringLiteral("\\Settings"));
    m_vyplListFont.Load(platform::SettingsStore(platform::SettingsScope::User),
                        GetProfileKey() + QStringLiteral("\\Settings"));
    m_appStav.LoadColumnWidths(platform::SettingsStore(platform::SettingsScope::User),
                               GetProfileKey() + kSirkySloupcu);
    RegisterViewClasses();
    RegisterKonfigViewClasses();
    RegisterViews();
    RegisterKonfigurace();
}

bool CZulpas40Doc::OpenDatabase(std::unique_ptr<CAoZulRegData> regData)
{
    m_login.reset();
    m_regData = std::move(regData);
    DataCast<CDaoZulpasDataZaklad>(m_data.get())->SetSettings(m_regData.get());
    // An older desktop database file is no data set of this program yet: the login takes it
    // over (asking first), until then the data set stays closed.
    if (m_regData->GetDatabaseProvider() == 1 && JeStarsiDatabaze(m_regData->GetDatabaseName()))
        return true;
    return ReopenDatabase(m_data.get(), false) == 1;
}

void CZulpas40Doc::CloseFirma()
{
    // Giving back the run's own holds is no work of its user: it is done also for a user
    // removed meanwhile.
    DataCast<CDaoZulpasDataPrihlaseni>(m_data.get())->SetPrihlasenyUzivatel(0, 0);
    if (m_stav->HasSemafor(CBoCasovyStav::kSemaforLogin) &&
        DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetConnection())
        m_stav->ReleaseSemafor(CBoCasovyStav::kSemaforLogin);
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (stroj.IsOtevren() && DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetConnection())
        stroj.ClosePracovnik();
    CBoUzivatel& uzivatel = m_kontext.GetUzivatel();
    uzivatel.ClearUkazatele();
    uzivatel.FreeJazyk();
    uzivatel.SetUkazateleZmeneno(true);
    m_vyber.Clear();
    m_stav->ResetBezFirmy();
}

void CZulpas40Doc::OnCloseDocument()
{
    if (DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetConnection()) {
        CloseFirma();
        DataCast<CDaoZulpasDataZaklad>(m_data.get())->CloseDatabase();
        DataCast<CDaoZulpasDataZaklad>(m_data.get())->Close();
    }
    platform::SettingsStore profil(platform::SettingsScope::User);
    m_filtr.Save(profil, GetProfileKey(), m_registryWritable && profil.isWritable());
    if (m_registryWritable && profil.isWritable())
        m_appStav.StoreColumnWidths(profil, GetProfileKey() + kSirkySloupcu);
}

QString CZulpas40Doc::GetFirmaPopis()
{
    const QString zkratka = m_stav->GetFirmaNazev();
    if (m_stav->GetFirma() == 0 || !DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetConnection())
        return zkratka;
    QString nazev;
    try {
        DataCast<CDaoZulpasDataFirma>(m_data.get())
            ->GetOrganizaceNazev(m_stav->GetOrganizaceId(), nazev);
    } catch (const CDaoException&) {
        nazev.clear();
    }
    nazev = nazev.trimmed();
    if (nazev.isEmpty() || nazev == zkratka)
        return zkratka;
    return zkratka + QStringLiteral(" - ") + nazev;
}

QString CZulpas40Doc::GetPracovnikPopis() const
{
    const CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!stroj.IsOtevren())
        return {};
    const CAoPracovnik& p = stroj.m_pracovnik;
    QString popis = QString(p.prijmeni.trimmed() + u' ' + p.jmeno.trimmed()).trimmed();
    if (!p.osobni_cislo.trimmed().isEmpty())
        popis += QStringLiteral(" (%1)").arg(p.osobni_cislo.trimmed());
    return popis;
}

QList<std::pair<qint32, QString>> CZulpas40Doc::LoadFirmy()
{
    QList<std::pair<qint32, QString>> firmy;
    if (!DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetConnection())
        return firmy;
    try {
        QSqlQuery dotaz =
            DataCast<CDaoZulpasDataZaklad>(m_data.get())
                ->GetDatabase()
                .Run("SELECT [ffirma_id], [firnazev] FROM [FIRMA] ORDER BY [ffirma_id]"_sql);
        while (dotaz.next())
            firmy.append({dotaz.value(0).toInt(), dotaz.value(1).toString()});
    } catch (const CDaoException&) {
        firmy.clear();
    }
    return firmy;
}

// ---- command routing ----

void CZulpas40Doc::SetCommandHandler(int prikaz, std::function<void()> handler)
{
    m_handlers.insert(prikaz, std::move(handler));
}

bool CZulpas40Doc::ExecuteCommand(int prikaz)
{
    if (!IsPrikazPovolen(prikaz)) {
        OdmitnoutPrikaz();
        return false;
    }
    // Component commands and the tax-group heads (60000 on) stay unhandled here; the item
    // insertion of 50000 + code belongs to the monthly lists' handler when it exists.
    if (prikaz >= 60000)
        return false;
    if (CZulpasSeznamyVolby::IsPrikaz(prikaz)) {
        platform::SettingsStore profil(platform::SettingsScope::User);
        m_seznamyVolby.Prikaz(prikaz, profil, GetProfileKey() + QStringLiteral("\\Settings"),
                              m_registryWritable && profil.isWritable());
        UpdateAllViews();
        return true;
    }
    if (CZulpasVyplListFont::IsPrikaz(prikaz)) {
        platform::SettingsStore profil(platform::SettingsScope::User);
        m_vyplListFont.Prikaz(prikaz, profil, GetProfileKey() + QStringLiteral("\\Settings"),
                              m_registryWritable && profil.isWritable());
        UpdateAllViews();
        return true;
    }
    switch (prikaz) {
    case 44245:
        m_appStav.GoBack();
        return true;
    case 44285:
        NovaFirma();
        return true;
    case kPrikazNovyPracovnik:
        NovyPracovnik();
        return true;
    case kPrikazNovyPomer:
        NovyPomer();
        return true;
    case 44019:
        PokracovatKrok();
        return true;
    case 44018:
        UkoncitKroky();
        return true;
    case kPrikazUlozZmeny:
        return UlozitZmeny();
    case 44035:
        if (m_hromadne.m_bAktivni) {
            m_hromadne.m_bAktivni = 0;
            return true;
        }
        break;
    case kPrikazArchivace:
        OnArchivace(GetAppMainWnd());
        return true;
    case kPrikazObnova:
        OnObnova(GetAppMainWnd());
        return true;
    case kPrikazExportFirmy:
        OnExportFirma();
        return true;
    case kPrikazImportFirmy:
        OnImportFirma(GetAppMainWnd());
        return true;
    case kPrikazImportDat:
        // Other lists read their own files under the same command.
        if (m_appStav.GetActiveView() != 44132 && m_appStav.GetActiveView() != 44182)
            return false;
        OnImportDat(GetAppMainWnd());
        return true;
    case kPrikazImportDavka:
        OnImportDavka(GetAppMainWnd());
        return true;
    case kPrikazExportPracovniku:
        ExportPracovniku();
        UpdateAllViews();
        return true;
    case kPrikazHesloUzivatele:
        ZmenitHesloUzivatele();
        return true;
    case kPrikazPredvyber: {
        QString chyba;
        if (!Predvyber(&chyba) && !chyba.isEmpty() && m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(0, {chyba});
        UpdateAllViews();
        return true;
    }
    case 44041:
    case 44042:
        if (!m_vyplataDialog)
            return false;
        RunVyplata(prikaz == 44042);
        UpdateAllViews();
        return true;
    case 44441: {
        CBoCasovyStav& stav = *m_stav;
        if (stav.GetMinuleObdobi().rok != 0) {
            stav.ResetObdobiHistorie();
        } else {
            const CAoObdobi minule = stav.GetAktualni().GetMinusMesice(1);
            if (!stav.IsMinuleObdobiDostupne(minule))
                return true;
            stav.SelectMinuleObdobi(minule);
            OznamitOpravuMinulosti();
        }
        // The list of a period shows who was employed in it, a leaver of that month too.
        NacistVyber();
        UpdateAllViews();
        return true;
    }
    default:
        break;
    }
    if (prikaz >= 44054 && prikaz <= 44063) {
        const quint16 rok = quint16(m_stav->GetAktualni().rok - (prikaz - 44053));
        m_stav->SelectHistorieObdobi(CAoObdobi(12, rok));
        NacistVyber();
        UpdateAllViews();
        return true;
    }
    if (m_appStav.IsGroupCommand(prikaz)) {
        m_appStav.SetViewMode(CUiAppStav::kModeBrowse);
        return m_appStav.SwitchView(0, prikaz);
    }
    if (prikaz == 44132 || prikaz == 44182)
        return ZobrazitVyber(prikaz);
    if (m_appStav.FindRegistrace(prikaz) && GetDruhPohledu(prikaz) != DruhPohledu::Konfigurace) {
        if (!IsViewAvailable(prikaz))
            return false;
        m_appStav.SetViewMode(CUiAppStav::kModeBrowse);
        return m_appStav.SwitchView(0, prikaz);
    }
    return ExecuteKonfigurace(prikaz);
}

bool CZulpas40Doc::ExecuteKonfigurace(int prikaz)
{
    if (!IsPrikazPovolen(prikaz)) {
        OdmitnoutPrikaz();
        return false;
    }
    if ((prikaz >= 44334 && prikaz <= 44358) || prikaz == 44532) {
        if (!m_skupiny.remove(prikaz))
            m_skupiny.insert(prikaz);
        UpdateAllViews();
        return true;
    }
    if (prikaz >= 57001 && prikaz <= 57032) {
        SetVybranyUkazatel(prikaz);
        UpdateAllViews();
        return true;
    }
    if (m_appStav.FindRegistrace(prikaz)) {
        if (!IsViewAvailable(prikaz))
            return false;
        m_appStav.SetViewMode(CUiAppStav::kModeBrowse);
        return m_appStav.SwitchView(0, prikaz);
    }
    return false;
}

void CZulpas40Doc::OznamitOpravuMinulosti() const
{
    // A month that may still be changed was closed and paid: the clerk hears, before his first
    // change, what a change of it does and what it leaves as it was.
    if (!m_pLoginZpravy || m_stav->IsJenProCteni())
        return;
    m_pLoginZpravy->ShowInformation(0, {platform::tr(kDocOpravaMinulosti)
                                            .arg(m_stav->GetMinuleObdobi().FormatNazevMesice(),
                                                 m_stav->GetAktualni().FormatNazevMesice())});
}

void CZulpas40Doc::OdmitnoutPrikaz() const
{
    if (m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(0, {QString::fromUtf8(kDocBezPrav)});
}

bool CZulpas40Doc::OnCmdMsg(int prikaz, int, void*, void*)
{
    if (GetCommandState(prikaz) <= 0)
        return false;
    if (ExecuteCommand(prikaz))
        return true;
    const auto it = m_handlers.constFind(prikaz);
    if (it == m_handlers.constEnd())
        return false;
    (*it)();
    return true;
}

int CZulpas40Doc::GetCommandState(int prikaz) const
{
    const bool firma = m_kontext.GetFirmaId() != 0;
    if (prikaz >= 44054 && prikaz <= 44063) {
        // Archive years not before the year of the data's first period.
        const int rok = int(m_stav->GetAktualni().rok) - (prikaz - 44053);
        if (!firma || rok < int(m_stav->GetObdobiDatZacatek().rok))
            return -1;
        return 1;
    }
    // The employee's master record and the relation form show the employee open in the engine.
    if ((prikaz == kPohledPracovnik || prikaz == 44139) &&
        !(firma && m_stav->GetMzdyStrojRef().IsOtevren()))
        return 0;
    // The organisation forms are opened from the lists of recipients and banks; the menu
    // shows the organisation last opened there, none before.
    if ((prikaz == 44095 || prikaz == 44096) && GetZulpasItem().GetLookForItem(prikaz).m_nId == 0)
        return 0;
    if (m_appStav.FindRegistrace(prikaz))
        return IsViewAvailable(prikaz) && IsPrikazPovolen(prikaz) ? 1 : 0;
    // The employee documents: for the open employee, when the user has such definitions.
    if (prikaz == kPrikazTiskDokumentu || DokumentyPracovnika::IsPrikaz(prikaz)) {
        if (!firma || !m_stav->GetMzdyStrojRef().IsOtevren())
            return 0;
        const CAoSestParamMap& definice = m_kontext.GetUzivatel().GetNastaveni();
        if (prikaz == kPrikazTiskDokumentu)
            return DokumentyPracovnika::Nabidka(definice).empty() ? 0 : 1;
        return m_handlers.contains(prikaz) && DokumentyPracovnika::Definice(definice, prikaz) ? 1
                                                                                              : 0;
    }
    switch (prikaz) {
    case 44245:
        return m_appStav.GetPreviousView() != 0 ? 1 : 0;
    case 44285:
        return IsPrikazPovolen(prikaz) ? 1 : 0;
    case 57665:
        return 1;
    case kPrikazNovyPracovnik:
        return firma && !m_appStav.IsStepMode() && IsPrikazPovolen(prikaz) ? 1 : 0;
    case kPrikazNovyPomer: {
        // Of a stored employee opened for work, outside a sequence.
        const CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
        return firma && stroj.IsOtevren() && stroj.GetPracovnikId() > 0 && !stroj.IsJenProCteni() &&
                       !m_stav->IsJenProCteni() && !m_appStav.IsStepMode() &&
                       IsPrikazPovolen(prikaz)
                   ? 1
                   : 0;
    }
    case CUiVPracovView::kCmdPrumernyVydelek:
        // The employee list's average-earnings setting stands in the menu but is never enabled.
        return 0;
    case 44019:
    case 44018:
        // The commands of a guided sequence are offered only while one runs.
        return m_appStav.IsStepMode() ? 1 : -1;
    case kPrikazUlozZmeny:
        // The payment medium form is saved where it stands, so that its filters can follow.
        if (firma && m_appStav.GetActiveView() == 44098)
            return 1;
        if (!firma || !m_stav->GetMzdyStrojRef().IsOtevren())
            return 0;
        return !m_appStav.IsStepMode() || IsNovyPracovnikUplny() ? 1 : 0;
    case 44441:
        // In a past period the command returns to the current one.
        if (firma && m_stav->GetMinuleObdobi().rok != 0)
            return 1;
        return firma && m_stav->IsMinuleObdobiDostupne(m_stav->GetAktualni().GetMinusMesice(1)) ? 1
                                                                                                : 0;
    case 44035:
        // Switching bulk processing off needs no dialog.
        if (m_hromadne.m_bAktivni)
            return 1;
        return m_handlers.contains(prikaz) && firma && IsPrikazPovolen(prikaz) ? 1 : 0;
    case 44243:
        // The payment medium form opens its filter list itself.
        return firma && m_appStav.GetActiveView() == 44098 ? 1 : 0;
    case 44244:
    case 44286:
    case kPrikazNastrojeCS:
    case kPrikazExportCS:
    case kPrikazImportCS:
        // The collecting medium form serves them itself; the savings bank's exchange needs
        // the right to exchange data.
        return firma && m_appStav.GetActiveView() == 44097 && IsPrikazPovolen(prikaz) ? 1 : 0;
    case 44303:
        // The user-label form opens its filter list itself.
        return firma && m_appStav.GetActiveView() == 44100 ? 1 : 0;
    case 44249:
    case 44282:
        return m_handlers.contains(prikaz) && IsZruseniPovoleno(prikaz == 44282) ? 1 : 0;
    case kPrikazSloupcePracovniku:
        // The employee list's own columns, offered while the list is shown.
        return m_handlers.contains(prikaz) && firma &&
                       (m_appStav.GetActiveView() == 44132 || m_appStav.GetActiveView() == 44182) &&
                       IsPrikazPovolen(prikaz)
                   ? 1
                   : 0;
    case 44481:
    case 44487:
        return m_handlers.contains(prikaz) && firma && IsPrikazPovolen(prikaz) ? 1 : 0;
    case kPrikazZrusitSlozky:
        return m_handlers.contains(prikaz) && firma && !m_appStav.IsStepMode() &&
                       !m_stav->IsJenProCteni() && IsPrikazPovolen(prikaz)
                   ? 1
                   : 0;
    case 44281:
        return m_handlers.contains(prikaz) && IsPredaniPovoleno() ? 1 : 0;
    case kPrikazArchivace:
        return m_archivaceDialog && firma && IsPrikazPovolen(prikaz) ? 1 : 0;
    case kPrikazObnova:
        return m_obnovaDialog && firma && IsPrikazPovolen(prikaz) ? 1 : 0;
    case kPrikazExportFirmy:
        return firma && !m_appStav.IsStepMode() && IsPrikazPovolen(prikaz) ? 1 : 0;
    case kPrikazImportFirmy:
        return m_importFirmyDialog && firma && !m_appStav.IsStepMode() && IsPrikazPovolen(prikaz)
                   ? 1
                   : 0;
    case kPrikazImportDat:
        return m_importDatDialog && firma && !m_appStav.IsStepMode() &&
                       (m_appStav.GetActiveView() == 44132 || m_appStav.GetActiveView() == 44182) &&
                       !m_stav->IsJenProCteni() && IsPrikazPovolen(prikaz)
                   ? 1
                   : 0;
    case kPrikazImportDavka:
        return m_importDavkaDialog && firma && !m_appStav.IsStepMode() &&
                       (m_appStav.GetActiveView() == 44132 || m_appStav.GetActiveView() == 44182) &&
                       !m_stav->IsJenProCteni() && m_stav->GetMinuleObdobi().rok == 0 &&
                       IsPrikazPovolen(prikaz)
                   ? 1
                   : 0;
    case kPrikazExportPracovniku:
        return firma && !m_appStav.IsStepMode() && IsPrikazPovolen(prikaz) ? 1 : 0;
    case kPrikazHesloUzivatele:
        return firma ? 1 : 0;
    case kPrikazPredvyber:
        return m_predvyberDialog && firma && !m_appStav.IsStepMode() ? 1 : 0;
    case 44041:
    case 44042:
        return m_vyplataDialog && firma && m_stav->GetMinuleObdobi().rok == 0 &&
                       IsPrikazPovolen(prikaz)
                   ? 1
                   : 0;
    default:
        break;
    }
    if ((prikaz >= 44334 && prikaz <= 44358) || prikaz == 44532 ||
        (prikaz >= 57001 && prikaz <= 57032) || CZulpasSeznamyVolby::IsPrikaz(prikaz) ||
        CZulpasVyplListFont::IsPrikaz(prikaz))
        return 1;
    // Commands whose dialogs exist have a handler.
    return m_handlers.contains(prikaz) && firma ? 1 : 0;
}

bool CZulpas40Doc::IsCommandToggle(int prikaz)
{
    return CZulpasSeznamyVolby::IsPrikaz(prikaz) || CZulpasVyplListFont::IsPrikaz(prikaz) ||
           CUiPrumVydView::IsPrikazZobrazeni(prikaz) || prikaz == 44035 || prikaz == 44441 ||
           (prikaz >= 44334 && prikaz <= 44358) || prikaz == 44532 ||
           (prikaz >= 57001 && prikaz <= 57032);
}

bool CZulpas40Doc::IsPrikazObdobi(int prikaz)
{
    return prikaz == 44441 || (prikaz >= 44054 && prikaz <= 44063);
}

bool CZulpas40Doc::IsCommandChecked(int prikaz) const
{
    if (prikaz == 44035)
        return m_hromadne.m_bAktivni != 0;
    if (CZulpasSeznamyVolby::IsPrikaz(prikaz))
        return m_seznamyVolby.IsChecked(prikaz);
    if (CZulpasVyplListFont::IsPrikaz(prikaz))
        return m_vyplListFont.IsChecked(prikaz);
    if (prikaz == 44441)
        return m_stav->GetMinuleObdobi().rok != 0;
    if (prikaz >= 57001 && prikaz <= 57032)
        return m_ukazatel == (1u << (prikaz - 57001));
    return IsSlozkyGroupShown(prikaz);
}

void CZulpas40Doc::SetVybranyUkazatel(int prikaz)
{
    if (prikaz >= 57001 && prikaz <= 57032)
        m_ukazatel = 1u << (prikaz - 57001);
}

// ---- the view manager's questions ----

bool CZulpas40Doc::SaveActiveView()
{
    const int viewId = m_appStav.GetActiveView();
    return !m_saveView || m_saveView(viewId);
}

void CZulpas40Doc::NotifyViewChanged(int viewId)
{
    // The step code is read by the view manager when a guided sequence moves on; reading it
    // here would store a person half entered whenever a view changes.
    PustitPracovnikaMimoPohled(viewId);
}

void CZulpas40Doc::PustitPracovnikaMimoPohled(int viewId)
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (stroj.IsObdobiPosunuto() && !IsPohledPracovnika(viewId))
        stroj.ClosePracovnik();
}

void CZulpas40Doc::SetViewParam(int viewId, qint16 param)
{
    m_appStav.SetViewParamOf(viewId, param);
}

qint16 CZulpas40Doc::GetActivePomer() const
{
    const int viewId = m_appStav.GetActiveView();
    if (!CUiAppStav::IsMonthListView(viewId))
        return 0;
    if (viewId == 44133 || viewId == 44510)
        return m_selectedPomer ? m_selectedPomer() : 0;
    return m_appStav.GetViewParam();
}

void CZulpas40Doc::UpdateAllViews()
{
    if (m_update)
        m_update();
}

// ---- guided sequences ----

char CZulpas40Doc::GetStepCode() const
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!stroj.IsOtevren())
        return m_krok;
    const quint8 stavStroje = stroj.GetStav();
    if (stavStroje == 2 || stavStroje == 3)
        CBoMzdyStrojPrepocet(stroj).ComputeMzda();
    switch (stavStroje) {
    case 2: {
        // The clerk has decided in the duplicate dialog.
        if (m_duplicitaPracovnik > 0) {
            const qint32 vybrany = m_duplicitaPracovnik;
            m_duplicitaPracovnik = 0;
            stroj.ResetPracovnik();
            stroj.OpenPracovnikUrednika(vybrany);
            return '4';
        }
        if (m_duplicitaNovy)
            return 'd';
        // A new person: the same birth surname and birth number in the firm opens that
        // employee instead. Otherwise the person stays in the engine: the engine stores a new
        // employee only once the guided sequence has brought it to a storing state, so an
        // employee broken off half entered leaves no row behind.
        const CAoPracovnik& pracovnik = stroj.m_pracovnik;
        const QString prijmeni = pracovnik.rodne_prijmeni;
        const qint32 nalezeny =
            pracovnik.rodne_cislo.isEmpty()
                ? 0
                : DataCast<CDaoZulpasDataPracovnik>(m_data.get())
                      ->FindPracByRodneCislo(m_kontext.GetFirmaId(), stroj.GetPracovnikId(),
                                             pracovnik.rodne_cislo, &prijmeni);
        if (nalezeny > 0) {
            stroj.ResetPracovnik();
            stroj.OpenPracovnikUrednika(nalezeny);
            return '4';
        }
        return 'd';
    }
    case 3:
        return 'd';
    default:
        return m_krok;
    }
}

char CZulpas40Doc::AdvanceStep()
{
    const char predchozi = m_krok;
    if (m_krok >= kKrokNovaFirma && m_krok < kKrokNovaFirmaKonec)
        m_krok = char(m_krok + 1);
    else if (m_krok == kKrokNovaFirmaKonec)
        m_krok = 'e';
    return predchozi;
}

void CZulpas40Doc::NovaFirma()
{
    if (!m_appStav.CanLeaveView())
        return;
    CloseFirma();
    m_krok = kKrokNovaFirma;
    m_appStav.ClearBackStack();
    m_appStav.SetViewMode(CUiAppStav::kModeStep);
    m_appStav.ReadStepCode();
    m_appStav.SwitchView(0, 44154);
}

// ---- the engine's lists ----

qint32 CZulpas40Doc::GetZprava(qint32 index) const
{
    return m_stav->GetMzdyStrojRef().GetHlaseni(index);
}

void CZulpas40Doc::ClearZpravy()
{
    m_stav->GetMzdyStrojRef().ClearVarovani();
}

void CZulpas40Doc::ClearEngineList1()
{
    m_stav->GetMzdyStrojRef().ClearVarovani();
}

void CZulpas40Doc::ClearEngineList2()
{
    m_stav->GetMzdyStrojRef().ClearPotvrzenaVarovani();
}

// ---- help ----

int CZulpas40Doc::GetSlozkaHelpId(quint16 kod, int zpusobVypoctu)
{
    return ::GetSlozkaHelpId(kod, zpusobVypoctu);
}

int CZulpas40Doc::GetSlozkaHelpId(quint16 kod) const
{
    return ::GetSlozkaHelpId(kod, m_kontext.GetSlozkyStav().GetVypocet(kod));
}

// ---- import keys ----

int CZulpas40Doc::GetVetaKlice(int vetaId, QString& osobniCislo, QString& klicPomeru,
                               qint32& cisloKlice, const QString& radek, const CAoVeta& veta,
                               CAoImportLog& log)
{
    const auto pole = [&](int i) { return i < veta.size() ? veta.at(i) : QString(); };
    const auto jeden = [](int id, std::initializer_list<int> ids) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (vetaId == 0)
        return 0;
    if (jeden(vetaId, {1, 2, 3, 4, 5, 6, 8, 16, 21, 22, 23, 31, 45})) {
        osobniCislo = pole(2);
    } else if (jeden(vetaId, {7, 9, 10, 11, 12, 13, 14, 15, 32})) {
        osobniCislo = pole(2);
        cisloKlice = pole(3).toInt();
    } else if (jeden(vetaId, {17, 18, 24, 26, 27, 28, 30, 44, 58, 19, 20, 25, 60, 61})) {
        osobniCislo = pole(2);
        klicPomeru = pole(3);
    } else {
        m_importChyba = 1;
        WriteImportLog(kDocNeznamaVeta, radek, log);
        return kDocNeznamaVeta;
    }
    if (jeden(vetaId, {1, 17, 18, 24, 26, 27, 28, 30, 44, 58}))
        m_importKmen = 1;
    return 0;
}

bool CZulpas40Doc::FindMappedPomerKey(const QString& osobniCislo, QString& klicPomeru,
                                      const std::map<QString, QString>& mapa)
{
    // Most files join nothing: their map stays empty, and no key is composed to look in it.
    if (mapa.empty())
        return false;
    const auto it = mapa.find(u'#' + osobniCislo + QStringLiteral("#@$") + klicPomeru);
    if (it == mapa.end())
        return false;
    klicPomeru = it->second;
    return true;
}

bool CZulpas40Doc::IsMappedToOpenPracovnik(const QString& osobniCislo,
                                           const std::map<QString, QString>& mapa) const
{
    const CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!stroj.IsOtevren())
        return false;
    const auto it = mapa.find(osobniCislo);
    return it != mapa.end() && it->second == stroj.m_pracovnik.osobni_cislo;
}

bool CZulpas40Doc::IsVetaPracovnikOpen(const QString& osobniCislo,
                                       const std::map<QString, QString>& mapa) const
{
    const CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!stroj.IsOtevren())
        return false;
    return stroj.m_pracovnik.osobni_cislo == osobniCislo ||
           IsMappedToOpenPracovnik(osobniCislo, mapa);
}

// ---- employee selection ----

QString CZulpas40Doc::GetVyberFiltrText(bool po2008) const
{
    const auto* data = DataCast<CDaoZulpasDataZaklad>(m_data.get());
    if (!data || !data->GetConnection())
        return {};
    return PracVyberText(*data, m_filtr, po2008);
}

bool CZulpas40Doc::NacistVyber(QString* chyba)
{
    if (m_kontext.GetFirmaId() == 0 ||
        !DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetConnection()) {
        m_vyber.Clear();
        return true;
    }
    CDaoSqlText podminka;
    if (!BuildPracVyberWhere(*DataCast<CDaoZulpasDataZaklad>(m_data.get()), m_filtr,
                             m_kontext.GetObdobi().rok > 2008, podminka, chyba))
        return false;
    const bool podleCisla = m_filtr.m_tridit == 3;
    const QString razeni =
        BuildPracVyberOrder(*DataCast<CDaoZulpasDataZaklad>(m_data.get()),
                            podleCisla ? 2 : m_filtr.m_tridit, m_filtr.m_descending && !podleCisla);
    const std::optional<CAoIdPracPomer> aktualni = m_vyber.GetCurrentKey();
    m_appStav.BeginWaitCursor();
    try {
        DataCast<CDaoZulpasDataPracovnik>(m_data.get())
            ->LoadVyberPracovniky(m_vyber, m_kontext.GetFirmaId(), podminka, razeni,
                                  m_filtr.m_prUkonceno != 0, 0, 0);
    } catch (const CDaoException& vyjimka) {
        // Shown by the data layer; the selection stays empty.
        m_vyber.Clear();
        m_appStav.EndWaitCursor();
        if (chyba)
            *chyba = QString::fromUtf8(vyjimka.what());
        return false;
    }
    if (podleCisla)
        SortPracVyberCisla(m_vyber, m_filtr.m_descending != 0);
    if (aktualni) {
        const qsizetype misto = m_vyber.IndexOf(*aktualni);
        if (misto >= 0)
            m_vyber.SetCurrent(misto);
    }
    m_appStav.EndWaitCursor();
    return true;
}

bool CZulpas40Doc::ZobrazitVyber(int prikaz)
{
    if (!IsViewAvailable(prikaz))
        return false;
    m_appStav.SetViewMode(CUiAppStav::kModeBrowse);
    return m_appStav.SwitchView(0, prikaz);
}

bool CZulpas40Doc::Predvyber(QString* chyba)
{
    if (!m_predvyberDialog)
        return false;
    CAoPracVyberFiltr upraveny = m_filtr;
    if (!m_predvyberDialog(upraveny))
        return false;
    const CAoPracVyberFiltr puvodni = m_filtr;
    m_filtr = upraveny;
    if (!NacistVyber(chyba)) {
        m_filtr = puvodni;
        NacistVyber();
        return false;
    }
    return true;
}
