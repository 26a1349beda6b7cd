/*
 * Loads, checks and saves the firm form, either for the firm open in the period state or for one
 * still to be created. The loading methods fill the fields and the embedded organisation part, the
 * field callbacks keep dependent values in step, and Validate asks the organisation part before
 * its own fields. Save then branches on IsNovaFirma: an existing firm is updated in place, while a
 * new one is built inside a single transaction before the guided sequence moves on. Two static
 * methods serve a change of the processed period and need no form.
 */
#include "forms/CBoKFirDataWiz.h"

#include "common/AdresarProgramu.h"
#include "common/CAoObdobiInline.h"
#include "common/CItemSink.h"
#include "common/VetaPole.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IFirmaDokument.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/ZapisVTransakci.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "platform/CodePage.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <algorithm>

namespace {

// The month names "Leden" to "Prosinec".
constexpr int kPrvniMesic = 5246;
constexpr int kTextStandard = 9566;
constexpr int kTextZahranicni = 9567;
// Exchange record of an organisation; its third field 1 marks the firm's own.
constexpr int kVetaOrganizace = 100;

// With no access object registered the form counts as a plain one, so callers need no null check
// of their own.
bool jeKrok()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup && pristup->IsGuidedStep();
}

// One line of the exchange text format: fields at "|", blanks around them trimmed.
CAoVeta rozdelitRadek(const QString& radek)
{
    CAoVeta pole;
    // Splitting an empty text still yields one empty field, which is why a lone empty field is
    // turned into an empty record below: a blank line gives no fields, while "@100| a |1" gives
    // "@100", "a" and "1". Trimming also drops the carriage return that a line cut at the line
    // feed may still carry.
    for (const QString& text : radek.split(u'|'))
        pole.append(text.trimmed());
    if (pole.size() == 1 && pole.first().isEmpty())
        pole.clear();
    return pole;
}

} // namespace

CBoKFirDataWiz::CBoKFirDataWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_organizace(*this, param)
{
    AddChild(&m_organizace);
    // The qualified name makes plain that the call is not dispatched to a derived class while the
    // object is being built. It resets the organisation part too, so it has to run in the body,
    // after that member exists.
    CBoKFirDataWiz::SetDefaults();
    m_organizace.SetControlIds(kIdOrgStat, kIdCisDomTyp, kIdAdresaStat, kIdBanka);
}

// A missing period state also counts as a new firm. Code that goes on to use the state must
// therefore test it for null first, as Save does.
bool CBoKFirDataWiz::IsNovaFirma() const
{
    return !GetKontext().GetCasovyStav() || GetKontext().GetFirmaId() == 0;
}

QString CBoKFirDataWiz::FormatVerze(qint32 verze)
{
    // Only the low 16 bits are the data version; the high word can carry a set-up stage and must
    // not reach the text. With stage 3 and version 1000 the value is 197608, the mask leaves 1000,
    // and the text is "10.00".
    const int v = int(verze & 0xFFFF);
    return QString::asprintf("%2i.%2.2i", v / 100, v % 100);
}

QString CBoKFirDataWiz::GetCestaDemo()
{
    return GetSouborProgramu(QString::fromUtf16(kSouborDemo));
}

QList<CAoObdobi> CBoKFirDataWiz::GetNabidkaObdobi(CBoCasovyStav& stav)
{
    QList<quint16> klice;
    for (const CAoStavMes& mesic : CBoFormKontext(stav).GetStavMes().GetList())
        klice.append(mesic.key);
    // Sorting comes before the cut at kMaxNabidka, so the offer does not depend on the order of
    // the month states: with 14 of them, the 11 lowest keys are offered.
    std::sort(klice.begin(), klice.end());
    QList<CAoObdobi> nabidka;
    for (const quint16 klic : klice) {
        if (nabidka.size() >= kMaxNabidka)
            break;
        CAoObdobi obdobi;
        obdobi.SetFromKod(klic);
        nabidka.append(obdobi);
    }
    return nabidka;
}

int CBoKFirDataWiz::ZmenitPocitaneObdobi(CBoCasovyStav& stav, const CAoObdobi& obdobi,
                                         bool iPracovnici)
{
    // The lock is taken before anything is written, and from here on each way out has to release
    // it. The catch block releases it and passes the exception on, so a failed write does not
    // leave the firm locked.
    if (!stav.LockFirmaExclusive())
        return kChybaVicUzivatelu;
    CDaoZulpasDataPrihlaseni* data = DataCast<CDaoZulpasDataPrihlaseni>(stav.GetDataRef());
    const qint32 firma = stav.GetFirma();
    try {
        // The firm's period and the employees' period are written in one transaction, so they
        // cannot part if the second write fails.
        ZapisVTransakci(stav, [&] {
            data->SavePocitaneObdobi(firma, obdobi);
            if (iPracovnici)
                data->SetPracPocitaneObdobi(firma, GetObdobiKod(obdobi));
            return true;
        });
    } catch (...) {
        stav.UnlockFirmaExclusive();
        throw;
    }
    stav.UnlockFirmaExclusive();
    return 0;
}

void CBoKFirDataWiz::SetDefaults()
{
    m_verze.clear();
    m_zkratka.clear();
    m_rejstrik.clear();
    m_cisloPrac = 0;
    m_velkaOrg = 1;
    m_zacatekMesic = 0;
    m_zacatekRok = 0;
    m_mesic = 0;
    m_rok = 0;
    m_nastaveni = 0;
    m_anglictina = 0;
    NovaOrganizace();
}

void CBoKFirDataWiz::NovaOrganizace()
{
    // InitNew comes first because it sets up the whole part; the two states are then put on top of
    // its result.
    m_organizace.InitNew(CBoKOrgdataWiz::kDruhFirma);
    // A new firm is a Czech employer: the firm and its address lie in the Czech Republic, item 1
    // of the list of states the firm is given, until the clerk picks another.
    constexpr quint16 kStatCeskaRepublika = CAoKSrazkaOData::kStatNezadan + 1;
    m_organizace.GetOrganizace().stat_kod = kStatCeskaRepublika;
    m_organizace.GetAdresa().stat_kod = kStatCeskaRepublika;
}

int CBoKFirDataWiz::ClearResults()
{
    // The base class is cleared first, then the fields. The period state is touched only in a
    // guided step; elsewhere cancelling the form leaves the open firm open.
    CAoKontrolaData::ClearResults();
    SetDefaults();
    if (jeKrok()) {
        // Cancelling the first step of a new firm leaves no firm open.
        if (CBoCasovyStav* stav = GetKontext().GetCasovyStav())
            stav->SetFirma(0, 0);
        if (IFirmaDokument* dokument = GetFirmaDokument())
            dokument->NotifyFirmaChanged();
    }
    return 0;
}

void CBoKFirDataWiz::LoadFromStav(const CBoCasovyStav& stav)
{
    if (stav.GetFirma() != 0) {
        m_verze = FormatVerze(stav.GetVerze());
        m_zkratka = stav.GetFirmaNazev();
        m_rejstrik = stav.GetRejstrik();
        m_cisloPrac = stav.GetCisloPrac();
        m_zacatekMesic = stav.GetObdobiZacatekZpracovani().mesic;
        m_zacatekRok = stav.GetObdobiZacatekZpracovani().rok;
        m_mesic = stav.GetAktualni().mesic;
        m_rok = stav.GetAktualni().rok;
        // The large-organisation flag is looked up by year, so m_rok has to be filled from the
        // processed period before this line.
        m_velkaOrg = stav.GetStavDefaultRef().GetVelkaOrg(m_rok, 0);
        const qint32 org = DataCast<CDaoZulpasDataPrihlaseni>(stav.GetDataRef())
                               ->FindOrganizaceIdByDruh(stav.GetFirma(), 1);
        // The organisation comes from the database by its id, while the fields above are copied
        // from the period state in memory.
        m_organizace.LoadOrganizace(org, 0);
    } else {
        NovaOrganizace();
        // The year is taken in UTC. The months stay 0, so the clerk has to pick a start month
        // before the period can pass Validate.
        const quint16 rok = quint16(QDateTime::currentDateTimeUtc().date().year());
        m_zacatekRok = rok;
        m_rok = rok;
        m_zacatekMesic = 0;
        m_mesic = 0;
    }
    m_nastaveni = 0;
    m_anglictina = 0;
}

void CBoKFirDataWiz::LoadFromVeta(const CBoCasovyStav& stav, const CAoVeta& veta)
{
    // The plain load runs first because it starts the organisation of a new firm afresh; the
    // record is then laid over it. For an open firm the record is ignored and the stored
    // organisation stays.
    LoadFromStav(stav);
    if (stav.GetFirma() != 0)
        return;
    CAoVeta pole = veta;
    const quint8 druh = ParseByte(GetVetaPole(pole, 2), 0);
    m_organizace.LoadFromVeta(druh, pole, 7);
}

bool CBoKFirDataWiz::NacistDemo(const CBoCasovyStav& stav)
{
    QFile soubor(GetCestaDemo());
    if (!soubor.open(QIODevice::ReadOnly))
        return false;
    // The file is in Windows-1250, so the bytes are decoded before the lines are cut; otherwise
    // the accented Czech letters would come out wrong.
    const QString text = platform::decode(soubor.readAll(), platform::CodePage::Windows1250);
    for (const QString& radek : text.split(u'\n')) {
        const CAoVeta veta = rozdelitRadek(radek);
        // The size test guards the access to veta[2] below. Blank lines, other record numbers and
        // records with fewer than three fields are passed over.
        if (veta.isEmpty() || GetVetaCislo(veta) != kVetaOrganizace || veta.size() < 3)
            continue;
        if (ParseByte(veta[2], 0) != CBoKOrgdataWiz::kDruhFirma)
            continue;
        LoadFromVeta(stav, veta);
        // The first matching record ends the search, so a further organisation of the same kind in
        // the file has no effect.
        return true;
    }
    return false;
}

bool CBoKFirDataWiz::IsModified() const
{
    // The organisation part keeps a modified mark of its own, so a change made only there must be
    // asked for separately.
    return CAoKontrolaData::IsModified() || m_organizace.IsModified();
}

int CBoKFirDataWiz::Validate(int mode)
{
    if (IsReadOnly())
        return 0;
    const int kod = m_organizace.Validate(mode);
    // The organisation's code goes to AddResult first. When that returns true the form's own
    // checks still run; when it returns false the code is returned at once.
    if (kod != 0 && !AddResult(kod, &m_organizace))
        return kod;
    // The start is tested before the short name, so with both wrong the clerk is told about the
    // start.
    if (!IsPlatneObdobi(CAoObdobi(m_zacatekMesic, m_zacatekRok)))
        return kChybaZacatek;
    if (m_zkratka.isEmpty())
        return kChybaZkratka;
    return 0;
}

int CBoKFirDataWiz::Save(int mode)
{
    if (IsReadOnly())
        return 0;
    // This test must stay ahead of the branch: IsNovaFirma is true without a period state, and
    // SaveNovaFirma dereferences the state at once.
    if (!GetKontext().GetCasovyStav())
        return kKodBezZpravy;
    const int kod = IsNovaFirma() ? SaveNovaFirma(mode) : SaveFirma(mode);
    // Report data is reset and the modified mark cleared only after success, so a refused save
    // leaves the form marked as it was.
    if (kod == 0) {
        if (IFirmaDokument* dokument = GetFirmaDokument())
            dokument->ResetReportData();
        SetModified(false);
    }
    return kod;
}

int CBoKFirDataWiz::SaveFirma(int mode)
{
    CBoCasovyStav& stav = *GetKontext().GetCasovyStav();
    CAoStavKonfig& konfig = GetKontext().GetKonfig();
    konfig.SetAll(konfig);
    stav.SetFirmaTexty(m_zkratka, m_rejstrik, m_cisloPrac);
    CDaoZulpasDataPrihlaseni* data = GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = stav.GetFirma();
    // Configuration and firm data share one transaction, so either both are stored or neither is.
    ZapisVTransakci(stav, [&] {
        data->SaveKonfig(firma, konfig);
        data->SaveFirma(firma, m_zkratka, m_rejstrik, m_cisloPrac);
        return true;
    });
    return m_organizace.Save(mode);
}

int CBoKFirDataWiz::SaveNovaFirma(int mode)
{
    CBoCasovyStav& stav = *GetKontext().GetCasovyStav();
    CDaoZulpasDataPrihlaseni& data = *GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    IFirmaDokument* dokument = GetFirmaDokument();
    CAoKSrazkaOData& org = m_organizace.GetOrganizace();
    CAoKSrazkaAData& adresa = m_organizace.GetAdresa();
    // The firm with its defaults, its session lock, its own organisation and the demo firm's
    // records are one transaction: a failure, or the program ended at any point, leaves either
    // the whole firm or none. A firm committed without its organisation would be resumed past
    // the step that makes it, and its name, address and account would never come back.
    const auto zahodit = [&] {
        // The transaction covers only the database. The period state in memory has to be taken
        // back by hand, or the program would go on with a firm that has no rows.
        stav.ResetFirma();
        // The rows the form's ids named were rolled back: a next save inserts them again.
        org.org_id = 0;
        adresa.adresa_id = 0;
        adresa.bspoj_id = 0;
    };
    int kod = 0;
    try {
        // Leaving the block without Commit, by return or by exception, undoes what was written
        // since here. A new step that belongs to the firm must therefore stand between this line
        // and Commit.
        CDaoTransScopeGuard scope(data.GetTransScope());
        InitNovaFirma(GetKontext(), org.ico_kod, m_zkratka, org.misto, m_rejstrik, m_cisloPrac,
                      m_velkaOrg, m_zacatekMesic, m_zacatekRok, m_mesic, m_rok);
        // No firm was set in the period state, so there is nothing for zahodit to take back.
        if (stav.GetFirma() == 0)
            return kKodBezZpravy; // the data layer has shown why the firm was not created
        // The session lock of a new firm cannot be held by anyone else; it is taken as at a
        // login.
        qint32 zamek = 0;
        stav.LockFirmaLogin(zamek);
        // The firm's own organisation belongs to the new firm.
        org.org_id = 0;
        // The organisation can be saved only now, once InitNovaFirma has put the new firm into the
        // period state.
        kod = m_organizace.Save(mode);
        if (kod != 0) {
            // The organisation has said why; nothing of the firm stays.
            zahodit();
            return kod;
        }
        data.LoadStavKonfig(stav.GetFirma(), stav);
        // The demo file is optional: without it the firm is created all the same, just without the
        // imported records.
        if (dokument && QFile::exists(GetCestaDemo()))
            dokument->ImportDatFirmy(GetCestaDemo());
        scope.Commit();
    } catch (...) {
        zahodit();
        throw;
    }
    // The step moves on only after the commit, so the next page starts from a firm that is already
    // stored.
    if (dokument)
        dokument->AdvanceStep();
    return kod;
}

void CBoKFirDataWiz::AfterLoad()
{
    m_organizace.AfterLoad();
}

int CBoKFirDataWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    // These controls belong to the organisation part and are passed on before the window and the
    // item list are looked at here.
    if (controlId == kIdOrgStat || controlId == kIdCisDomTyp || controlId == kIdAdresaStat ||
        controlId == kIdBanka)
        return m_organizace.SetupControl(okno, controlId, typ);
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has items is left alone, so a repeated call does not add the months
    // twice.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    switch (controlId) {
    case kIdZacatekMesic:
    case kIdMesic:
        // Text ids run in month order and the item data is the month number: March gets text 5248
        // and data 3, December 5257 and 12.
        for (int mesic = 1; mesic <= 12; ++mesic)
            AddComboItemIdWord(&sink, kPrvniMesic + mesic - 1, quint16(mesic));
        return 1;
    case kIdNastaveni:
        // The item data are the values OnNastaveni compares: 1 switches m_anglictina on, 0
        // switches it off.
        AddComboItemIdWord(&sink, kTextStandard, 0);
        AddComboItemIdWord(&sink, kTextZahranicni, 1);
        return 1;
    default:
        return 0;
    }
}

int CBoKFirDataWiz::OnZkratka(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    // The short name is offered as the organisation's name only while that is empty, so a name
    // already entered is not overwritten. The exchange has to run first, because it brings the new
    // text into m_zkratka.
    if (smer != kSmerLoad && m_organizace.GetOrganizace().nazev.isEmpty())
        m_organizace.GetOrganizace().nazev = m_zkratka;
    return 0;
}

int CBoKFirDataWiz::OnZacatek(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    // The processed period follows the start: entering April 2024 as the start makes 4/2024 the
    // processed period as well. Loading skips this, or showing an open firm would throw its
    // processed period back to its start.
    if (smer != kSmerLoad) {
        m_mesic = m_zacatekMesic;
        m_rok = m_zacatekRok;
    }
    return 0;
}

int CBoKFirDataWiz::OnNastaveni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (smer != kSmerLoad)
        m_anglictina = m_nastaveni == 1 ? 1 : 0;
    return 0;
}

int CBoKFirDataWiz::OnBanka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    m_organizace.OnBanka(smer, hodnota, typ, pole);
    // An exchange from the control marks both the part and the form as modified, without comparing
    // the old and the new account.
    if (smer != kSmerLoad) {
        m_organizace.SetModified(true);
        SetModified(true);
    }
    return 0;
}
