#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class CDaoZulpasDataPrihlaseni;

// The throttle of guessed passwords: the failed logins in a row of one name are counted where
// every run sees them (a firm's users in the data set, the accounts of a workgroup file in that
// file). After a few failures each further attempt must wait longer (doubling, capped); an
// attempt made before the wait is over is refused without looking at the password. A right
// password ends the count.
class CBoPrihlaseniPokusy
{
public:
    using Hodiny = std::function<QDateTime()>;

    // Failures answered at once; the next ones start a wait.
    static constexpr int kBezCekani = 4;
    static constexpr int kPrvniCekani = 5;      // seconds after the first failure beyond those
    static constexpr int kNejdelsiCekani = 900; // the longest wait, a quarter of an hour

    // The count of one name: the failures in a row and the time (seconds since the epoch)
    // before which the next attempt is refused.
    struct Pocet
    {
        qint32 pocet = 0;
        double cekatDo = 0;
    };
    // Where a name's count is kept: read, and stored (a zero count ends it).
    struct Uloziste
    {
        std::function<Pocet()> cist;
        std::function<void(const Pocet&)> ulozit;
    };
    // A count kept in `hlavni`, or, while that cannot take it (its write raises CDaoException),
    // in `nahradni`: the larger of the two holds, so that a place that cannot be written still
    // makes every further attempt wait, and once `hlavni` takes the count again `nahradni` is
    // emptied.
    static Uloziste SNahradnim(Uloziste hlavni, Uloziste nahradni);
    // A count kept beside the user's own settings, under a key of the place `misto` (a file's
    // path) and the name `jmeno`: it holds for every run of this user.
    static Uloziste UUzivatele(const QString& misto, const QString& jmeno);

    // The failed logins of the user name of a firm, counted in the data set. `hodiny` gives
    // the present time (the system clock when empty).
    CBoPrihlaseniPokusy(CDaoZulpasDataPrihlaseni& data, qint32 firma, const QString& jmeno,
                        Hodiny hodiny = {});
    // The count of a name kept elsewhere.
    explicit CBoPrihlaseniPokusy(Uloziste uloziste, Hodiny hodiny = {});

    // The seconds an attempt must still wait (rounded up); 0 when it may be made.
    int ZbyvaCekat() const;
    // A wrong name or password: counted, and the wait after it stored.
    void Neuspech();
    // The right password: the count ends.
    void Uspech();

    // What a typed password's check under the count gave.
    struct Overeni
    {
        bool spravne = false;
        int cekat = 0; // > 0: refused without looking, the seconds still to wait
    };
    // Checks a typed password against the stored form of this name's password: within a wait
    // it is not looked at; a wrong one is counted, the right one ends the count. Every place
    // that compares a typed password with a user's stored one asks here, so that a guess
    // costs the same wherever it is made.
    Overeni Overit(const QString& heslo, const QString& ulozene);
    // The same for a password that `shoda` compares with a stored one of its own kind; it is
    // not called within a wait.
    Overeni Overit(const std::function<bool()>& shoda);

    // The wait after `pocet` failures in a row, in seconds.
    static int Cekani(int pocet);

private:
    QDateTime ted() const;

    Uloziste m_uloziste;
    Hodiny m_hodiny;
};
