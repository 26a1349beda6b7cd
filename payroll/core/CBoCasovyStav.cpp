#include "payroll/core/CBoCasovyStav.h"

#include "common/AdresarProgramu.h"
#include "common/CAoAutomatPrac.h"
#include "common/CAoDiagLog.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoXMLError.h"
#include "common/CAoXMLLibrary.h"
#include "common/COleTimeSpan.h"
#include "common/Datum.h"
#include "db/CDaoException.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavRozp.h"
#include "payroll/core/CBoStavStat.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/core/StavTabulky.h"

CBoCasovyStav* CBoCasovyStav::s_casovyStav = nullptr;

CBoCasovyStav::CBoCasovyStav(CDaoZulpasData* data)
    : m_data(data), m_slozky(std::make_unique<CBoSlozkyStav>()),
      m_konfig(std::make_unique<CAoStavKonfig>()), m_tarify(std::make_unique<CBoTTarifStav>()),
      m_valuty(std::make_unique<CBoValutyStav>(*this)),
      m_uzivatel(std::make_unique<CBoUzivatel>(*this)),
      m_stavStat(std::make_unique<CBoStavStat>(*this)),
      m_stavDefault(std::make_unique<CBoStavDefault>(*this)),
      m_stavMes(std::make_unique<CBoStavMes>(*this)),
      m_stavZps(std::make_unique<CBoStavZps>(*this)),
      m_stavRozp(std::make_unique<CBoStavRozp>(*this))
{
    m_konfig->GetParamDDX().SetObdobiVUziti(this);
    m_konfig->SetCasovyStav(this);
    m_slozky->SetObdobiVUziti(this);
    m_slozky->SetKonfig(m_konfig.get());
    m_slozky->SetStavPrihlaseni(&m_aktualni, &m_minule, m_uzivatel.get());
    m_slozky->SetParamDDX(&m_konfig->GetParamDDX());
    m_slozky->SetValutyStav(m_valuty.get());
    m_tarify->SetObdobiVUziti(this);
    if (m_data) {
        DataCast<CDaoZulpasDataZaklad>(m_data)->SetCasovyStav(&m_rozhrani);
        // Closing the data set leaves no firm open.
        DataCast<CDaoZulpasDataZaklad>(m_data)->SetCloseHook([this] { ResetFirma(); });
    }
    SetFirma(0, 0);
    m_log = std::make_unique<CAoDiagLog>(QStringLiteral("zukomar.log"), true);
    m_mzdyStroj = std::make_unique<CBoMzdyStroj>(CBoMzdyStroj::ProStav{this});
}

void CBoCasovyStav::SetStavProgramu()
{
    s_casovyStav = this;
    m_mzdyStroj->SetMzdyStrojProgramu();
}

CAoStavMes::Hodnoty CBoCasovyStav::GetStavMesHodnoty(const CAoObdobi& obdobi) const
{
    return m_stavMes->GetHodnoty(obdobi);
}

CAoStavMes* CBoCasovyStav::FindStavMes(const CAoObdobi& obdobi)
{
    return m_stavMes->Find(GetObdobiKod(obdobi));
}

CBoCasovyStav::~CBoCasovyStav()
{
    m_mzdyStroj.reset();
    if (s_casovyStav == this)
        s_casovyStav = nullptr;
    if (m_data) {
        DataCast<CDaoZulpasDataZaklad>(m_data)->SetCasovyStav(nullptr);
        DataCast<CDaoZulpasDataZaklad>(m_data)->SetCloseHook({});
    }
}

qint32 CBoCasovyStav::GetSerialNum() const
{
    return CDaoZulpasDataPrihlaseni::kSerialNum;
}

CAoObdobi CBoCasovyStav::GetObdobiVUziti() const
{
    return obdobiVUziti();
}

// ---- firm and lifecycle ----

void CBoCasovyStav::SetFirma(qint32 firma, qint32 uzivatel)
{
    m_firmaId = firma;
    m_orgId = 0;
    m_runGuid = QUuid();
    m_semafory = 0;
    m_verze = 0;
    m_uzavrenRok = 0;
    m_jenProCteni = m_ulozenoMinule = m_ulozenoHistorie = 1;
    m_zpracovani.reset();
    m_konverze.reset();
    m_meziUzaverkami = 0;
    m_dalsiMesic = 0;
    if (uzivatel != 0)
        m_uzivatel->ResetProLogin(uzivatel);
    resetTabulky();
    if (m_data)
        DataCast<CDaoZulpasDataZaklad>(m_data)->ResetCaches();
}

void CBoCasovyStav::ResetBezFirmy()
{
    SetFirma(0, 0);
    m_jenProCteni = 0;
    m_uzivatel->SetUzivFunkce(CBoUzivatel::kBezPrihlaseni);
    m_uzivatel->SetZmeneno(true);
    m_uzivatel->SetUkazateleZmeneno(true);
}

void CBoCasovyStav::ResetCiselniky()
{
    m_slozky->Clear();
    m_valuty->Reset();
    m_tarify->Reset();
    if (m_data)
        DataCast<CDaoZulpasDataZaklad>(m_data)->ResetCaches();
}

void CBoCasovyStav::resetTabulky()
{
    m_slozky->Clear();
    m_valuty->Reset();
    m_tarify->Reset();
    m_stavDefault->Clear();
    m_stavStat->Clear();
    m_stavZps->Clear();
    m_stavRozp->Clear();
    m_stavMes->Clear();
}

int CBoCasovyStav::OpenFirmaZaklad(qint32 firma, const QString& nazev, qint32 verze)
{
    return openFirma(Otevreni::Zaklad, firma, nazev, QString(), verze, 0);
}

int CBoCasovyStav::OpenFirma(qint32 firma, const QString& nazev, const QString& rejstrik,
                             qint32 verze, quint16 cisloPrac)
{
    return openFirma(Otevreni::Plne, firma, nazev, rejstrik, verze, cisloPrac);
}

int CBoCasovyStav::OpenFirmaZnovu(qint32 firma, const QString& nazev, const QString& rejstrik,
                                  qint32 verze, quint16 cisloPrac)
{
    return openFirma(Otevreni::Znovu, firma, nazev, rejstrik, verze, cisloPrac);
}

int CBoCasovyStav::openFirma(Otevreni druh, qint32 firma, const QString& nazev,
                             const QString& rejstrik, qint32 verze, quint16 cisloPrac)
{
    if (m_zacatek.rok != 0) {
        if (druh == Otevreni::Zaklad && firma == m_firmaId)
            return GetFazeZpracovani();
        if (druh == Otevreni::Znovu) {
            m_stavDefault->Clear();
            m_stavStat->Clear();
            m_stavMes->Clear();
            m_stavZps->Clear();
            m_stavRozp->Clear();
        } else {
            resetTabulky();
        }
        m_konfig->ClearSvatky();
        m_zpracovani.reset();
        m_konverze.reset();
    }
    m_firmaId = firma;
    m_firmaNazev = nazev;
    m_rejstrik = rejstrik;
    m_verze = verze;
    m_cisloPrac = cisloPrac;
    m_orgId = DataCast<CDaoZulpasDataFirma>(m_data)->FindOrganizaceIdByDruh(firma, 1);
    if (druh == Otevreni::Zaklad)
        m_stavMes->Clear();
    if (!StavTabulky::LoadStavMes(*m_stavMes))
        return -1;
    DataCast<CDaoZulpasDataFirma>(m_data)->LoadStavKonfig(firma, *this);
    LoadSestText(firma);
    // The currencies and countries serve every form and list of the firm from its opening on;
    // opened again after a failed job, memory may hold rates that the rollback took back.
    m_valuty->Load();
    if (druh == Otevreni::Plne) {
        StavTabulky::LoadStavOzp(*m_stavZps);
        m_stavDefault->Load();
        StavTabulky::LoadStavStat(*m_stavStat);
        StavTabulky::LoadSvatky(*this, *m_konfig);
        m_stavRozp->Load();
    } else if (druh == Otevreni::Znovu) {
        // The holidays were let go above with the rest; a month computed after the firm is
        // read again must still know them.
        StavTabulky::LoadSvatky(*this, *m_konfig);
    }
    m_minule = CAoObdobi();
    m_rokHistorie = 0;
    m_jenProCteni = m_ulozenoMinule = m_ulozenoHistorie = 0;
    m_meziUzaverkami = IsMeziUzaverkami() ? 1 : 0;
    m_dalsiMesic = 0;
    return GetFazeZpracovani();
}

void CBoCasovyStav::LoadSestText(qint32 firma)
{
    QString text = m_sestParam.GetTextOOU();
    DataCast<CDaoZulpasDataPrihlaseni>(m_data)->LoadSestTextFirmy(firma, text);
    m_sestParam.SetTextOOU(text);
}

void CBoCasovyStav::SetFirmaTexty(const QString& nazev, const QString& rejstrik, quint16 cisloPrac)
{
    m_firmaNazev = nazev;
    m_rejstrik = rejstrik;
    m_cisloPrac = cisloPrac;
}

void CBoCasovyStav::SetKonfigObdobi(quint8 mesDatZac, quint16 rokDatZac, quint8 mesZacatek,
                                    quint16 rokZacatek, quint8 pocitanyMes, quint16 pocitanyRok,
                                    qint32 uzavrenRok, quint8 vyuctKde, qint32 vyuctMzdl,
                                    qint32 vyuctPrac, quint8 konvKde, qint32 konvPrac)
{
    m_datZacatek = CAoObdobi(mesDatZac, rokDatZac);
    m_zacatek = CAoObdobi(mesZacatek, rokZacatek);
    m_aktualni = CAoObdobi(pocitanyMes, pocitanyRok);
    m_uzavrenRok = uzavrenRok;
    if (vyuctKde != 0)
        m_zpracovani = CBoUloha{vyuctKde, vyuctMzdl, vyuctPrac};
    else if (konvKde != 0)
        m_konverze = CBoUloha{konvKde, 0, konvPrac};
}

void CBoCasovyStav::SetKonfigObdobi(const CDaoStavKonfigObdobi& o)
{
    SetKonfigObdobi(o.mesdatazac, o.rokdatazac, o.meszacatek, o.rokzacatek, o.pocitanymes,
                    o.pocitanyrok, o.uzavrenrok, o.vyuctkde, o.vyuctmzdl, o.vyuctprac, o.konvpkde,
                    o.konvpprac);
}

void CBoCasovyStav::SetKonfig(const CAoStavKonfigHodnoty& hodnoty)
{
    m_konfig->SetAll(hodnoty);
}

void CBoCasovyStav::SetUzavrenRok(qint32 uzavren)
{
    if (uzavren == m_uzavrenRok)
        return;
    m_uzavrenRok = uzavren;
    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(m_data)->GetTransScope());
    DataCast<CDaoZulpasDataFirma>(m_data)->SaveUzavrenRok(m_firmaId, uzavren != 0);
    scope.Commit();
}

// ---- periods ----

bool CBoCasovyStav::SetObdobi(const CAoObdobi& obdobi)
{
    if (obdobi.IsEqual(m_aktualni))
        ResetObdobi();
    else if (IsObdobiDostupne(obdobi))
        SelectMinuleObdobi(obdobi);
    return obdobi.IsEqual(obdobiVUziti());
}

CAoObdobi CBoCasovyStav::ResetObdobi()
{
    if (m_minule.rok == 0)
        return CAoObdobi();
    const CAoObdobi minule = m_minule;
    m_minule = CAoObdobi();
    // The changes made in the past period go into the months after it and the current month.
    if (m_mzdyStroj && m_mzdyStroj->IsOtevren())
        m_mzdyStroj->PrenesZmenyMinulosti(true);
    m_jenProCteni = m_rokHistorie ? m_ulozenoHistorie : m_ulozenoMinule;
    return minule;
}

CAoObdobi CBoCasovyStav::ResetObdobiHistorie()
{
    const CAoObdobi minule = ResetObdobi();
    if (minule.rok != 0)
        m_rokHistorie = 0;
    return minule;
}

void CBoCasovyStav::SelectMinuleObdobi(const CAoObdobi& obdobi)
{
    ResetObdobi();
    m_minule = obdobi;
    m_ulozenoMinule = m_jenProCteni;
    if (IsObdobiJenProCteni(obdobi))
        m_jenProCteni = 1;
    zobrazitObdobiStroje(obdobi);
}

void CBoCasovyStav::SelectHistorieObdobi(const CAoObdobi& obdobi)
{
    ResetObdobi();
    m_minule = obdobi;
    m_rokHistorie = obdobi.rok;
    m_ulozenoHistorie = m_jenProCteni;
    m_jenProCteni = 1;
    zobrazitObdobiStroje(obdobi);
}

void CBoCasovyStav::zobrazitObdobiStroje(const CAoObdobi& obdobi)
{
    if (m_mzdyStroj && m_mzdyStroj->IsOtevren())
        m_mzdyStroj->SetMinuleObdobi(obdobi, true, 0);
}

bool CBoCasovyStav::isObdobiSPomerem(const CAoObdobi& obdobi) const
{
    // Without an employee open in the payroll engine every month qualifies; with one, a month
    // in which none of its relations had begun does not.
    return !m_mzdyStroj || !m_mzdyStroj->IsOtevren() ||
           m_mzdyStroj->GetStavPomeruObdobi(obdobi) != -2;
}

bool CBoCasovyStav::IsObdobiDostupne(const CAoObdobi& obdobi) const
{
    if (obdobi.IsEqual(m_minule))
        return false;
    return obdobi.IsBefore(m_aktualni) && !obdobi.IsBefore(m_datZacatek) &&
           isObdobiSPomerem(obdobi);
}

bool CBoCasovyStav::IsMinuleObdobiDostupne(const CAoObdobi& obdobi) const
{
    return IsObdobiDostupne(obdobi);
}

bool CBoCasovyStav::IsObdobiVOkne(const CAoObdobi& obdobi) const
{
    if (obdobi.IsEqual(m_minule))
        return false;
    CAoObdobi c = m_aktualni;
    if (m_meziUzaverkami && !m_dalsiMesic)
        c.Next();
    CAoObdobi s(c.mesic, quint16(c.rok - 1));
    if (s.mesic != 1)
        s.Next();
    if (s.IsBefore(m_zacatek))
        s = m_zacatek;
    return obdobi.IsBefore(m_aktualni) && !obdobi.IsBefore(s) && isObdobiSPomerem(obdobi);
}

bool CBoCasovyStav::IsObdobiJenProCteni(const CAoObdobi& obdobi) const
{
    const int zpet =
        (int(m_aktualni.rok) - int(obdobi.rok)) * 12 + int(m_aktualni.mesic) - int(obdobi.mesic);
    return zpet > 11 || (!m_datZacatek.IsEqual(m_zacatek) && obdobi.IsEqual(m_datZacatek));
}

CAoObdobi CBoCasovyStav::GetObdobiOd12() const
{
    return GetObdobiOd12Pro(m_aktualni);
}

CAoObdobi CBoCasovyStav::GetObdobiOd12Pro(const CAoObdobi& obdobi) const
{
    CAoObdobi od;
    if (obdobi.mesic <= 1)
        od = CAoObdobi(1, quint16(obdobi.rok - 1));
    else if (obdobi.mesic <= 11)
        od = CAoObdobi(quint8(obdobi.mesic + 1), quint16(obdobi.rok - 1));
    else
        od = CAoObdobi(1, obdobi.rok);
    return od.IsBefore(m_datZacatek) ? m_datZacatek : od;
}

CAoObdobi CBoCasovyStav::GetObdobiOdRoku() const
{
    const CAoObdobi leden(1, m_aktualni.mesic == 1 ? quint16(m_aktualni.rok - 1) : m_aktualni.rok);
    const CAoObdobi od12 = GetObdobiOd12();
    return leden.IsAfter(od12) ? leden : od12;
}

CAoObdobi CBoCasovyStav::GetObdobiZacatek() const
{
    return m_zacatek.IsBefore(m_datZacatek) ? m_datZacatek : m_zacatek;
}

CAoObdobi CBoCasovyStav::GetLedenRoku(quint16 rok) const
{
    const CAoObdobi leden(1, rok);
    return leden.IsBefore(m_datZacatek) ? m_datZacatek : leden;
}

void CBoCasovyStav::PosunoutNaDalsiMesic()
{
    m_aktualni.Next();
    m_dalsiMesic = 1;
}

void CBoCasovyStav::VratitZDalsihoMesice()
{
    if (!m_dalsiMesic)
        return;
    m_aktualni.Prev();
    m_dalsiMesic = 0;
    // Back in that month it is the current period, no past one.
    if (m_minule.rok != 0 && m_minule.IsEqual(m_aktualni))
        ResetObdobi();
}

bool CBoCasovyStav::IsMeziUzaverkami() const
{
    const COleDateTime* pred = m_stavMes->GetDatumVyuctPred(m_aktualni);
    const COleDateTime* vyuct = m_stavMes->GetDatumVyuct(m_aktualni);
    return pred && pred->GetStatus() == COleDateTime::valid &&
           vyuct->GetStatus() != COleDateTime::valid;
}

// ---- transaction scopes ----

void CBoCasovyStav::AddTransRef()
{
    if (m_data)
        DataCast<CDaoZulpasDataZaklad>(m_data)->GetTransScope().AddTransRef();
}

void CBoCasovyStav::BeginTrans()
{
    if (m_data)
        DataCast<CDaoZulpasDataZaklad>(m_data)->GetTransScope().BeginTrans();
}

void CBoCasovyStav::CommitTrans()
{
    if (m_data)
        DataCast<CDaoZulpasDataZaklad>(m_data)->GetTransScope().CommitTrans();
}

void CBoCasovyStav::RollbackTrans()
{
    if (m_data)
        DataCast<CDaoZulpasDataZaklad>(m_data)->GetTransScope().RollbackTrans();
}

void CBoCasovyStav::RollbackIfIdle()
{
    if (m_data)
        DataCast<CDaoZulpasDataZaklad>(m_data)->GetTransScope().RollbackIfIdle();
}

// ---- locks ----

int CBoCasovyStav::CreateRunGuid()
{
    m_runGuid = QUuid::createUuid();
    return m_runGuid.isNull() ? 1 : 0;
}

QString CBoCasovyStav::GetRunGuidText() const
{
    // The text is braces, hyphens and hexadecimal digits only: capitalised as ASCII, which every
    // lock asks for. Each lock of an employee asks for it: it is made again only for another GUID.
    if (m_runGuidText.isNull() || m_runGuidTextGuid != m_runGuid) {
        m_runGuidText = QString::fromLatin1(m_runGuid.toByteArray(QUuid::WithBraces).toUpper());
        m_runGuidTextGuid = m_runGuid;
    }
    return m_runGuidText;
}

quint32 CBoCasovyStav::semaforBit(qint16 druh)
{
    switch (druh) {
    case 1:
        return 0x01;
    case 10:
        return 0x02;
    case 100:
        return 0x04;
    case 200:
        return 0x08;
    case 300:
        return 0x10;
    case 1000:
        return 0x20;
    case 400:
        return 0x40;
    default:
        return 0;
    }
}

bool CBoCasovyStav::HasSemafor(qint16 druh) const
{
    return (m_semafory & semaforBit(druh)) != 0;
}

void CBoCasovyStav::MarkSemafor(qint16 druh)
{
    m_semafory |= semaforBit(druh);
}

void CBoCasovyStav::UnmarkSemafor(qint16 druh)
{
    m_semafory &= ~semaforBit(druh);
}

// Runs the lock's database call in a transaction scope. A database exception is caught and
// answered with 1; a lock taken halfway is never committed: the scope is left by a rollback.
int CBoCasovyStav::semaforVScope(const std::function<void()>& akce)
{
    if (!m_data)
        return 1;
    // The locks name the run; a run that no login named yet gets its GUID now, so that two
    // such runs are never taken for one.
    if (m_runGuid.isNull())
        CreateRunGuid();
    try {
        CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(m_data)->GetTransScope());
        akce();
        scope.Commit();
    } catch (const CDaoException&) {
        return 1;
    }
    return 0;
}

int CBoCasovyStav::AcquireSemafor(qint16 druh, qint32 pracovnik, qint32& vysledek)
{
    return semaforVScope([&] {
        const qint32 r = HasSemafor(druh)
                             ? DataCast<CDaoZulpasDataPrihlaseni>(m_data)->ReassertSemafor(
                                   m_firmaId, m_uzivatel->GetId(), druh, pracovnik, GetSerialNum(),
                                   GetRunGuidText())
                             : DataCast<CDaoZulpasDataPrihlaseni>(m_data)->AcquireSemafor(
                                   m_firmaId, m_uzivatel->GetId(), druh, pracovnik, GetSerialNum(),
                                   GetRunGuidText());
        vysledek = r;
        if (r == 1)
            MarkSemafor(druh);
    });
}

int CBoCasovyStav::ReassertSemafor(qint16 druh, qint32 pracovnik, qint32& vysledek)
{
    return semaforVScope([&] {
        vysledek = DataCast<CDaoZulpasDataPrihlaseni>(m_data)->ReassertSemafor(
            m_firmaId, m_uzivatel->GetId(), druh, pracovnik, GetSerialNum(), GetRunGuidText());
        if (vysledek == 1)
            MarkSemafor(druh);
    });
}

int CBoCasovyStav::ReleaseSemafor(qint16 druh)
{
    return semaforVScope([&] {
        DataCast<CDaoZulpasDataPrihlaseni>(m_data)->ReleaseSemafor(m_firmaId, m_uzivatel->GetId(),
                                                                   druh);
        UnmarkSemafor(druh);
    });
}

bool CBoCasovyStav::IsZamekPracovnikaZbytecny() const
{
    return m_data && !m_runGuid.isNull() && !HasSemafor(kSemaforPracovnik) &&
           DataCast<CDaoZulpasDataPrihlaseni>(m_data)->IsZamekPracovnikaVolny(
               m_firmaId, m_uzivatel->GetId(), GetRunGuidText());
}

int CBoCasovyStav::LockFirmaLogin(qint32& vysledek)
{
    return semaforVScope([&] {
        qint32 r = DataCast<CDaoZulpasDataPrihlaseni>(m_data)->AcquireSemafor(
            m_firmaId, m_uzivatel->GetId(), kSemaforLogin, 0, GetSerialNum(), GetRunGuidText());
        if (r == 1)
            MarkSemafor(kSemaforLogin);
        else if (r == 2 && HasSemafor(kSemaforLogin))
            r = 1;
        vysledek = r;
    });
}

int CBoCasovyStav::LockFirmaExclusive()
{
    if (HasSemafor(kSemaforExkluzivni))
        return 1;
    qint32 r = 0;
    AcquireSemafor(kSemaforExkluzivni, 0, r);
    return potvrditExkluzivni(r);
}

int CBoCasovyStav::ReassertFirmaExclusive()
{
    qint32 r = 0;
    ReassertSemafor(kSemaforExkluzivni, 0, r);
    return potvrditExkluzivni(r);
}

// The exclusive lock stands only while no other run is logged in to the firm; otherwise a
// hold just taken is given back.
int CBoCasovyStav::potvrditExkluzivni(qint32 vysledek)
{
    qint32 prihlaseni = 0;
    semaforVScope([&] {
        prihlaseni =
            DataCast<CDaoZulpasDataPrihlaseni>(m_data)->CountSemafory(m_firmaId, kSemaforLogin);
    });
    if (prihlaseni > 1 || vysledek != 1) {
        if (HasSemafor(kSemaforExkluzivni))
            ReleaseSemafor(kSemaforExkluzivni);
        return 0;
    }
    MarkSemafor(kSemaforExkluzivni);
    return 1;
}

void CBoCasovyStav::UnlockFirmaExclusive()
{
    ReleaseSemafor(kSemaforExkluzivni);
}

// ---- processing jobs ----

int CBoCasovyStav::GetFazeZpracovani() const
{
    if (!m_zpracovani)
        return kBezZpracovani;
    return m_zpracovani->krok < 20 ? kZpracovaniZaloh : kZpracovaniVyuctovani;
}

// ---- utilities ----

void CBoCasovyStav::FillOrganizaceInfo(CAoAutomatPrac& automat) const
{
    const CAoOrganAdresa& org = DataCast<CDaoZulpasDataFirma>(m_data)->GetOrganAdresa(m_orgId);
    automat.SetText(CAoAutomatPrac::ZulfirNazev, org.organizace.GetNazev());
    automat.SetText(CAoAutomatPrac::ZulfirIc, org.organizace.ico_kod);
    automat.SetText(CAoAutomatPrac::ZulfirDic, org.organizace.dic);
    automat.SetText(CAoAutomatPrac::ZulfirAdresa, org.adresa.FormatRadek(false));
}

void CBoCasovyStav::FillStavInfo(CAoAutomatPrac& automat) const
{
    automat.SetText(CAoAutomatPrac::ZulfirRejstrik, m_rejstrik);
    COleDateTime prvniDen;
    m_konfig->GetParamDDX().GetDefaultDatum(prvniDen);
    automat.SetText(CAoAutomatPrac::ZulfirDenVzniku, FormatDatum(prvniDen));
    automat.SetText(CAoAutomatPrac::ZulfirDenVyuct1, QString::number(m_konfig->denvyplpred));
    automat.SetText(CAoAutomatPrac::ZulfirDenVyuct2, QString::number(m_konfig->denvyplaty));
}

int CBoCasovyStav::GetUtvarInfo(qint32 utvar, qint16* zeme, quint8* skupina, qint32* uzivatel) const
{
    const CAoUtvaryInfo* info =
        m_data ? DataCast<CDaoZulpasDataFirma>(m_data)->FindUtvar(utvar) : nullptr;
    if (!info)
        return 0;
    if (zeme)
        *zeme = info->zeme_cislo;
    if (skupina)
        *skupina = info->vyuctgr;
    if (uzivatel)
        *uzivatel = info->vlastnik_id;
    return 1;
}

qint16 CBoCasovyStav::GetUtvarZeme(qint32 utvar) const
{
    return m_data ? DataCast<CDaoZulpasDataFirma>(m_data)->GetUtvarZeme(utvar) : 0;
}

bool CBoCasovyStav::IsZemeBezUtvaru(qint16 zeme) const
{
    return !m_data || DataCast<CDaoZulpasDataFirma>(m_data)->FindUtvarIdPodleZeme(zeme) == 0;
}

bool CBoCasovyStav::IsUtvarPristupny(qint32 utvar) const
{
    qint32 odpovedny = 0;
    if (!GetUtvarInfo(utvar, nullptr, nullptr, &odpovedny))
        return false;
    return odpovedny == m_uzivatel->GetId() || m_uzivatel->IsNeomezeny();
}

bool CBoCasovyStav::IsUtvarSkupina1(qint32 utvar) const
{
    quint8 skupina = 0;
    return GetUtvarInfo(utvar, nullptr, &skupina, nullptr) && skupina == 1;
}

QString CBoCasovyStav::GetKlasZamNazev(const QString& kod) const
{
    if (kod.isEmpty())
        return QString();
    const QString soubor = m_stavStat->GetKlasifikaceFile(m_aktualni.rok);
    CAoXMLLibrary knihovna;
    if (!knihovna.LoadFile(GetCestaKlasifikace(soubor)))
        return QString();
    try {
        return knihovna.FindCodeText(knihovna.GetRoot(), kod);
    } catch (const CAoXMLError&) {
        // A file that is not a code list of this form has no text for the code.
        return QString();
    }
}

QString CBoCasovyStav::FormatMinuty(qint32 minuty) const
{
    if (minuty % 60 == 0)
        return QString::number(minuty / 60);
    if (minuty % 60 % 6 == 0) {
        const qint32 absolutne = minuty < 0 ? -minuty : minuty;
        return QStringLiteral("%1%2,%3")
            .arg(minuty < 0 ? QStringLiteral("-") : QString())
            .arg(absolutne / 60)
            .arg((absolutne % 60) * 100 / 60, 2, 10, QLatin1Char('0'));
    }
    COleTimeSpan span;
    span.SetMinuty(minuty);
    return span.FormatHodiny(m_konfig->GetParamDDX());
}

const CAoSestParam* CBoCasovyStav::GetUzivNastaveni(quint16 kodLst)
{
    if (m_uzivatel->IsZmeneno())
        m_uzivatel->LoadNastaveniKodu(kodLst);
    return m_uzivatel->FindNastaveni(kodLst);
}

const CAoSestParam* CBoCasovyStav::FindUzivNastaveni(quint16 kodLst) const
{
    return m_uzivatel->FindNastaveni(kodLst);
}

const CAoSestParam* CBoCasovyStav::FindUzivNastaveni2(quint16 kodLst) const
{
    return m_uzivatel->FindNastaveni2(kodLst);
}

void CBoCasovyStav::GetSvatkyMesice(std::vector<CAoIntervalSvatku>& intervaly,
                                    const CAoObdobi& obdobi, bool dalsiMesic, bool sloucit) const
{
    intervaly.clear();
    const CAoObdobi dalsi = obdobi.GetNext();
    CAoSvatek zacatek;
    qint32 delka = 1;
    const auto posunuty = [](const CAoSvatek& svatek, qint32 dny) {
        return CAoSvatek{PlusDny(svatek.datum, dny), svatek.velikonoce};
    };
    for (const CAoSvatek& svatek : m_konfig->GetSvatky()) {
        const CAoObdobi mesic = CAoObdobi::InitFromDatum(svatek.datum);
        if (!mesic.IsEqual(obdobi) && !(dalsiMesic && mesic.IsEqual(dalsi)))
            continue;
        intervaly.emplace_back(svatek, svatek);
        if (!sloucit)
            continue;
        const CAoSvatek t = posunuty(zacatek, delka);
        if (t.datum == svatek.datum && t.velikonoce == svatek.velikonoce) {
            ++delka;
        } else {
            if (delka > 1)
                intervaly.emplace_back(zacatek, posunuty(zacatek, delka - 1));
            zacatek = svatek;
            delka = 1;
        }
    }
    if (sloucit && delka > 1)
        intervaly.emplace_back(zacatek, posunuty(zacatek, delka - 1));
}

void CBoCasovyStav::WriteLog(const QString& text) const
{
    if (m_log)
        m_log->WriteRadek(text);
}
