/*
 * Logs a user in to a firm of a data set and keeps that login across closing and reopening the
 * data. Login goes through connection, version check, password and firm check, and ends in
 * dokoncit, which fills the period state and takes the login lock. When the password must be
 * replaced, it stops halfway and ZmenitHeslo finishes the same login. CloseForArchive and Relogin
 * form a pair around work that needs the data set closed. The chosen firm, the user and the
 * waiting flag are members shared by these steps, so their order matters.
 */
#include "app/CBoKLoginWiz.h"

#include "app/CAoZulRegData.h"
#include "app/CBoLoginSluzby.h"
#include "app/ZulFirmaStav.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CBoPrihlaseniPokusy.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDbs.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "payroll/core/CBoCasovyStav.h"

#include <algorithm>

namespace {

// The head's bit of the rights byte: he administers firms and users.
constexpr quint8 kPravoSpravyFirem = 0x04;

} // namespace

CBoKLoginWiz::CBoKLoginWiz(CDaoZulpasData& data, CAoZulRegData& regData, CBoCasovyStav& stav,
                           CBoLoginZpravy& zpravy, CBoZulUpgrade& upgrade, int verzeProgramu)
    : m_data(data), m_regData(regData), m_stav(stav), m_zpravy(zpravy),
      m_logStat(data, upgrade, zpravy, verzeProgramu)
{
}

bool CBoKLoginWiz::otevritData()
{
    if (DataCast<CDaoZulpasDataZaklad>(&m_data)->GetConnection() &&
        DataCast<CDaoZulpasDataZaklad>(&m_data)->GetDatabase().IsOpen())
        return true;
    // Settings given to the data beforehand are kept. PrevzitStarySoubor below then runs only if
    // the data uses this object's own registry settings, and its refusal stops the opening.
    if (!DataCast<CDaoZulpasDataZaklad>(&m_data)->GetSettings())
        DataCast<CDaoZulpasDataZaklad>(&m_data)->SetSettings(&m_regData);
    if (DataCast<CDaoZulpasDataZaklad>(&m_data)->GetSettings() == &m_regData &&
        !m_logStat.PrevzitStarySoubor(m_regData))
        return false;
    return ReopenDatabase(&m_data, false) != 0;
}

CBoKLoginWiz::Vysledek CBoKLoginWiz::Login()
{
    // A new attempt cancels a password change still pending from an earlier one.
    m_cekaHeslo = false;
    if (!otevritData())
        return Vysledek::Odmitnut;
    if (m_logStat.CheckDatabase(true) != 0)
        return Vysledek::Odmitnut;
    QString ulozene;
    qint32 uzivatel = 0;
    if (overitHeslo(uzivatel, ulozene, nullptr) != 0)
        return Vysledek::Odmitnut;
    if (m_logStat.CheckFirma(m_firma) != 0)
        return Vysledek::Odmitnut;
    // Set only after the password and the firm have passed, because ZmenitHeslo and dokoncit act
    // on this user without checking him again.
    m_uzivatel = uzivatel;
    if (CBoHesloUzivatele::JeNutneZmenit(ulozene)) {
        // m_heslo is deliberately not cleared on this path: ZmenitHeslo compares the new password
        // with it.
        m_cekaHeslo = true;
        return Vysledek::NoveHeslo;
    }
    m_heslo.clear();
    return dokoncit();
}

int CBoKLoginWiz::OveritSpravceFirem()
{
    if (!otevritData() || m_logStat.CheckDatabase(true) != 0)
        return kSpatneHeslo;
    QString ulozene;
    quint8 prava = 0;
    qint32 uzivatel = 0;
    const int odmitnuti = overitHeslo(uzivatel, ulozene, &prava);
    // Cleared whatever the outcome, as no login continues from this check.
    m_heslo.clear();
    if (odmitnuti != 0)
        return odmitnuti;
    if (CBoHesloUzivatele::JeNutneZmenit(ulozene))
        return kHesloKeZmene;
    // The mask picks one bit: rights 0x05 & 0x04 give 4, so he may; 0x03 & 0x04 give 0, so
    // kBezSpravy is returned.
    return (prava & kPravoSpravyFirem) != 0 ? 0 : kBezSpravy;
}

int CBoKLoginWiz::overitHeslo(qint32& uzivatel, QString& ulozene, quint8* prava)
{
    // Attempts are counted by firm and typed name, not by user id, so names that do not exist are
    // counted too.
    CBoPrihlaseniPokusy pokusy(*DataCast<CDaoZulpasDataPrihlaseni>(&m_data), m_firma, m_jmeno,
                               m_hodiny);
    uzivatel = DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->FindUzivatelLogin(m_firma, m_jmeno,
                                                                              ulozene, prava);
    // Within the wait the password is not even looked at, so that guessing gains nothing. A
    // missing user and a wrong password get the same answer, after the same check, and count
    // alike.
    const CBoPrihlaseniPokusy::Overeni overeni =
        pokusy.Overit(m_heslo, uzivatel != 0 ? ulozene : QString());
    // On success the typed password stays for the caller, who clears it when it is no longer
    // needed.
    if (!overeni.spravne)
        m_heslo.clear();
    if (overeni.cekat > 0) {
        m_zpravy.ShowMessage(kCekatNaPokus, {QString::number(overeni.cekat)});
        return kSpatneHeslo;
    }
    if (!overeni.spravne) {
        m_zpravy.ShowMessage(kSpatneHeslo);
        return kSpatneHeslo;
    }
    return 0;
}

CBoKLoginWiz::Vysledek CBoKLoginWiz::ZmenitHeslo(const QString& noveHeslo)
{
    if (!m_cekaHeslo)
        return Vysledek::Odmitnut;
    // These refusals leave m_cekaHeslo set, so the caller may simply try again with another
    // password.
    if (noveHeslo.isEmpty() || noveHeslo == m_heslo)
        return Vysledek::NoveHeslo;
    // An empty result means no hash could be made; storing it would leave the user with an
    // unreadable password.
    const QString ulozene = CBoHesloUzivatele::Vytvorit(noveHeslo);
    if (ulozene.isEmpty())
        return Vysledek::NoveHeslo;
    // The new password is stored before the firm opens and stays valid even if dokoncit then
    // refuses the login.
    DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->SetUzivatelHeslo(m_firma, m_uzivatel, ulozene);
    m_cekaHeslo = false;
    m_heslo.clear();
    return dokoncit();
}

CBoKLoginWiz::Vysledek CBoKLoginWiz::dokoncit()
{
    m_stav.SetFirma(m_firma, m_uzivatel);
    m_stav.CreateRunGuid();
    // From here on the run writes only while its user still exists.
    DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->SetPrihlasenyUzivatel(m_firma, m_uzivatel);
    // A user that cannot be loaded gives -1 without the firm being opened. Otherwise OpenFirmaStav
    // supplies the phase, for example 2 for a firm left in settlement, or a negative number on
    // failure.
    m_faze = LoadUzivatelId(*DataCast<CDaoZulpasDataPrihlaseni>(&m_data), m_firma, m_uzivatel,
                            m_stav) == 0
                 ? -1
                 : OpenFirmaStav(*DataCast<CDaoZulpasDataPrihlaseni>(&m_data), m_firma, m_stav);
    if (m_faze < 0) {
        m_faze = 0;
        // Withdraws the user registered above and empties the period state, so that a refused
        // login leaves no firm half open.
        DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->SetPrihlasenyUzivatel(0, 0);
        m_stav.ResetBezFirmy();
        m_zpravy.ShowMessage(kSpatneHeslo);
        return Vysledek::Odmitnut;
    }
    // Comes before the login lock is requested, so that a lock left by a crashed run does not
    // count as another login.
    uvolnitOpusteneZamky();
    if (!zamknoutPrihlaseni()) {
        m_faze = 0;
        DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->SetPrihlasenyUzivatel(0, 0);
        m_stav.ResetBezFirmy();
        return Vysledek::Odmitnut;
    }
    m_znovuZamknout = false;
    m_prihlasen = true;
    m_logStat.RunPostUpgrade(m_firma);
    return Vysledek::Prihlasen;
}

void CBoKLoginWiz::uvolnitOpusteneZamky()
{
    auto& data = *DataCast<CDaoZulpasDataPrihlaseni>(&m_data);
    try {
        // Both clearings share one transaction. Dead sessions go first, so that the holder's login
        // is judged by the rows that remain.
        CDaoTransScopeGuard scope(data.GetTransScope());
        data.ClearDeadSemafory(m_firma);
        // The exclusive lock is removed only if it has a holder and that holder has no login lock
        // any more; a holder still logged in keeps it.
        if (const qint32 drzitel =
                data.GetSemaforHolder(m_firma, CBoCasovyStav::kSemaforExkluzivni);
            drzitel != 0 &&
            data.GetSemaforInfo(m_firma, CBoCasovyStav::kSemaforLogin, drzitel, 0) <= 0)
            data.ClearSemafor(m_firma, drzitel, CBoCasovyStav::kSemaforExkluzivni);
        scope.Commit();
    } catch (const CDaoException&) {
        // Shown by the data layer; the locks stay as they were.
    }
}

bool CBoKLoginWiz::zamknoutPrihlaseni()
{
    qint32 zamek = 0;
    m_stav.LockFirmaLogin(zamek);
    auto& data = *DataCast<CDaoZulpasDataPrihlaseni>(&m_data);
    // A user without lock rows (made before they were kept) is not held back; the desktop
    // kind lets several runs of a user work (it answers 2 for this run's own login).
    const qint32 druh = data.GetDatabaseKind();
    // An answer of 0 or 1 lets the login go on. From 2 up, the lock is held elsewhere, which
    // matters only for database kinds 6 and 10.
    if (zamek <= 1 || (druh != 6 && druh != 10))
        return true;
    QString stanice;
    data.FindPrihlaseni(m_firma, m_uzivatel, stanice);
    m_zpravy.ShowMessage(kUzivatelPrihlasen,
                         {stanice.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(stanice)});
    // Carries the clerk's answer out of the callback. If UnlockUzivatel never asks, it stays false
    // and the login is refused.
    bool odblokovat = false;
    data.UnlockUzivatel(m_firma, m_uzivatel, [&](const QString&) {
        odblokovat = m_zpravy.AskQuestion(kDotazOdblokovat);
        return odblokovat;
    });
    if (!odblokovat)
        return false;
    // Freeing the locks does not take this run's own, so the lock is requested again and may still
    // be lost to another run.
    m_stav.LockFirmaLogin(zamek);
    return zamek <= 1;
}

void CBoKLoginWiz::CloseForArchive()
{
    if (m_stav.HasSemafor(CBoCasovyStav::kSemaforLogin)) {
        // Released while the database is still open, since the lock lives in it. The flag tells
        // Relogin to take it back.
        m_stav.ReleaseSemafor(CBoCasovyStav::kSemaforLogin);
        m_znovuZamknout = true;
    }
    DataCast<CDaoZulpasDataZaklad>(&m_data)->CloseDatabase();
    DataCast<CDaoZulpasDataZaklad>(&m_data)->Close();
}

int CBoKLoginWiz::Relogin(int konec)
{
    Q_UNUSED(konec);
    if (!m_prihlasen || m_uzivatel == 0)
        return 0;
    // A failure here keeps m_prihlasen, so Relogin can be repeated; a failure to load the user or
    // firm below ends the login.
    if (!otevritData())
        return 0;
    m_stav.SetFirma(m_firma, m_uzivatel);
    m_stav.CreateRunGuid();
    DataCast<CDaoZulpasDataPrihlaseni>(&m_data)->SetPrihlasenyUzivatel(m_firma, m_uzivatel);
    if (LoadUzivatelId(*DataCast<CDaoZulpasDataPrihlaseni>(&m_data), m_firma, m_uzivatel, m_stav) ==
            0 ||
        OpenFirmaStav(*DataCast<CDaoZulpasDataPrihlaseni>(&m_data), m_firma, m_stav) <= -1) {
        m_prihlasen = false;
        return 0;
    }
    if (m_znovuZamknout) {
        qint32 zamek = 0;
        m_stav.LockFirmaLogin(zamek);
        m_znovuZamknout = false;
    }
    return 1;
}

bool CBoKLoginWiz::IsPripojeno() const
{
    return DataCast<CDaoZulpasDataZaklad>(&m_data)->GetConnection() &&
           DataCast<CDaoZulpasDataZaklad>(&m_data)->GetDatabase().IsOpen();
}

CBoKLoginWiz::OtevreniSady CBoKLoginWiz::OtevritDataSadu(const QString& nazev)
{
    // Names differing only in case mean the same data set. If that set is closed, the code goes on
    // to reload its settings and open it.
    const bool stejna = nazev.compare(m_regData.GetDataNazev(), Qt::CaseInsensitive) == 0;
    if (stejna && IsPripojeno())
        return OtevreniSady::Otevreno;
    // The open connection may rest on m_regData, so it is closed before that object is renamed and
    // reloaded.
    if (DataCast<CDaoZulpasDataZaklad>(&m_data)->GetConnection()) {
        DataCast<CDaoZulpasDataZaklad>(&m_data)->CloseDatabase();
        DataCast<CDaoZulpasDataZaklad>(&m_data)->Close();
    }
    m_regData.SetDataNazev(nazev);
    m_regData.Load();
    DataCast<CDaoZulpasDataZaklad>(&m_data)->SetSettings(&m_regData);
    if (!m_logStat.PrevzitStarySoubor(m_regData))
        return OtevreniSady::Nelze;
    if (ReopenDatabase(&m_data, false) != 0)
        return OtevreniSady::Otevreno;
    // Tells a set held exclusively by another run from one that cannot be opened at all.
    return DataCast<CDaoZulpasDataZaklad>(&m_data)->IsHeldByAnother() ? OtevreniSady::Drzena
                                                                      : OtevreniSady::Nelze;
}

// If reading fails midway, the firms gathered so far are dropped, so the caller gets the whole
// list or an empty one.
std::vector<std::pair<qint32, QString>> CBoKLoginWiz::GetFirmy() const
{
    std::vector<std::pair<qint32, QString>> firmy;
    try {
        CDaoFirmaStav rs(&DataCast<CDaoZulpasDataZaklad>(&m_data)->GetDatabase());
        rs.Open();
        for (; !rs.IsEOF(); rs.MoveNext())
            firmy.emplace_back(rs.m_ffirma_id, rs.m_firnazev);
    } catch (const CDaoException&) {
        // A database the program cannot read offers no firm; the login says why.
        firmy.clear();
    }
    // Pairs compare by id first and by name only for equal ids.
    std::sort(firmy.begin(), firmy.end());
    return firmy;
}

bool CBoKLoginWiz::IsSadaBezFirmy(CDaoZulpasData& data)
{
    if (!DataCast<CDaoZulpasDataZaklad>(&data)->GetConnection() ||
        !DataCast<CDaoZulpasDataZaklad>(&data)->GetDatabase().IsOpen())
        return false;
    try {
        CDaoFirmaStav rs(&DataCast<CDaoZulpasDataZaklad>(&data)->GetDatabase());
        rs.Open();
        return rs.IsEOF();
    } catch (const CDaoException&) {
        return false;
    }
}
