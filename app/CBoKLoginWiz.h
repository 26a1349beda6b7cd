#pragma once

#include "app/CBoZulLogStat.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class CAoZulRegData;
class CBoCasovyStav;
class CBoLoginZpravy;
class CBoZulUpgrade;
class CDaoZulpasData;

// The login to a firm of a data set, without a window: connects, checks the data's version,
// the user's name and password, and opens the firm into the period state.
class CBoKLoginWiz
{
public:
    enum class Vysledek
    {
        Prihlasen, // the firm is open for the user
        NoveHeslo, // the password was right but must be replaced before the firm opens
        Odmitnut,  // refused; a message said why and nothing changed
    };

    // Message id of a wrong user name or password.
    static constexpr int kSpatneHeslo = 15276;
    // Message id of an attempt made before the wait after repeated failures is over; it
    // takes the seconds still to wait.
    static constexpr int kCekatNaPokus = 15881;
    // Message id of a login of a user whom another run has logged in to the firm (the server
    // kinds); it takes the other run's workstation.
    static constexpr int kUzivatelPrihlasen = 15883;
    // The question whether the user's locks are to be freed.
    static constexpr int kDotazOdblokovat = 6671;

    CBoKLoginWiz(CDaoZulpasData& data, CAoZulRegData& regData, CBoCasovyStav& stav,
                 CBoLoginZpravy& zpravy, CBoZulUpgrade& upgrade, int verzeProgramu);

    void SetFirma(qint32 firma) { m_firma = firma; }
    void SetJmeno(const QString& jmeno) { m_jmeno = jmeno; }
    void SetHeslo(const QString& heslo) { m_heslo = heslo; }
    // The present time the wait between failed attempts is measured by (the system clock by
    // default).
    void SetHodiny(std::function<QDateTime()> hodiny) { m_hodiny = std::move(hodiny); }
    qint32 GetFirma() const { return m_firma; }
    const QString& GetJmeno() const { return m_jmeno; }
    qint32 GetUzivatelId() const { return m_uzivatel; }
    bool IsPrihlasen() const { return m_prihlasen; }
    // The phase of a pay run the firm was left in (0 none, 1 advances, 2 settlement), for the
    // document to finish after the login.
    int GetFazeZpracovani() const { return m_faze; }

    // Connects when the data set is not open yet, checks versions, name and password and opens
    // the firm. A refusal leaves the period state as it was.
    Vysledek Login();
    // Whether the typed user of the chosen firm may administer firms (a new firm of a data set
    // that has firms needs him): the name and password checked as a login checks them, the
    // firm not opened. 0 when he may; kSpatneHeslo for a refusal already said (a wrong name or
    // password, data that cannot be used); kBezSpravy when he has not the right; kHesloKeZmene
    // when his password must be changed at a login first.
    int OveritSpravceFirem();
    static constexpr int kBezSpravy = 1;
    static constexpr int kHesloKeZmene = 2;
    // After NoveHeslo: stores the new password (not empty, not the old one) and opens the firm;
    // NoveHeslo again when the password is not acceptable, Odmitnut when there is no login
    // waiting for it.
    Vysledek ZmenitHeslo(const QString& noveHeslo);

    // Before an archive or a restore: lets go of the firm's session lock (taken again at the
    // next login) and closes the data set.
    void CloseForArchive();
    // Opens the data set and the firm again for the logged-in user and reloads the period
    // state. `konec` tells whether the calling wizard ends (1) or goes to its next page (0).
    // 1 when the firm is open again, else 0.
    int Relogin(int konec);

    CBoZulLogStat& GetLogStat() { return m_logStat; }

    // Whether the data set is connected and its database open.
    bool IsPripojeno() const;
    // Opens the registered data set of the name unless it is the one open already, closing
    // the one that was open. Otevreno when it is open; Drzena when another run holds it alone.
    enum class OtevreniSady
    {
        Otevreno,
        Nelze,
        Drzena
    };
    OtevreniSady OtevritDataSadu(const QString& nazev);
    // The firms of the open data set, by id: (id, name); none when it cannot be read.
    std::vector<std::pair<qint32, QString>> GetFirmy() const;
    // Whether the data set is open and its table of firms, read, holds none; false when it
    // cannot be read, since firms may be in it then.
    static bool IsSadaBezFirmy(CDaoZulpasData& data);
    // Message id of a restore before a login into a data set that holds firms.
    static constexpr int kObnovaJenBezFirmy = 47898;

private:
    bool otevritData();
    Vysledek dokoncit();
    // The lock rows that crashed runs left held: those of ended server sessions, and an
    // exclusive hold whose holder is no longer logged in.
    void uvolnitOpusteneZamky();
    // The firm's login lock of the user; when another run of the user holds it, the clerk is
    // told where and may free the user's locks. False when the login cannot go on.
    bool zamknoutPrihlaseni();
    // The name and password checked against the firm's users, the failed attempts of the name
    // counted; kSpatneHeslo (said) for a refusal, 0 when they match.
    int overitHeslo(qint32& uzivatel, QString& ulozene, quint8* prava);

    CDaoZulpasData& m_data;
    CAoZulRegData& m_regData;
    CBoCasovyStav& m_stav;
    CBoLoginZpravy& m_zpravy;
    CBoZulLogStat m_logStat;
    qint32 m_firma = 0;
    QString m_jmeno;
    QString m_heslo;
    qint32 m_uzivatel = 0;    // the user of the login (also while a new password is awaited)
    bool m_cekaHeslo = false; // the password was right and must be replaced
    bool m_prihlasen = false;
    int m_faze = 0;
    bool m_znovuZamknout = false; // take the session lock again at the next login
    std::function<QDateTime()> m_hodiny;

    // ---- login form ----
public:
    // Takes over the login the period state holds (its open firm and logged-in user), so that
    // a controller made after the login can close the data set for an archive and log in again.
    // False, changing nothing, when no firm is open.
    bool PrevzitPrihlaseni();
};
