#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class CBoCasovyStav;
class CDaoZulpasDataPrihlaseni;

// The deletion of a program user from the firm's user list, with the rules that keep the firm
// workable: the logged-in user and the last user with the manager bit stay; the rights that
// only the deleted user held pass to the managers, and an accountant's units to another
// manager, in the same transaction as the deletion.
class KonfUzivatelZruseni
{
public:
    static constexpr quint8 kPravoPersonalni = 0x01;
    static constexpr quint8 kPravoUcetni = 0x02;
    static constexpr quint8 kPravoVedouci = 0x04;
    // The rights that make a user more than a personnel clerk or an accountant.
    static constexpr quint8 kPravaJina = 0x04 | 0x08 | 0x10 | 0x20;
    // The question before a user is deleted.
    static constexpr int kOtazka = 10010;

    enum Vysledek
    {
        kVlastni,         // the logged-in user's own row: nothing done
        kNeexistuje,      // no such user
        kPosledniVedouci, // the last manager of the firm: nothing done
        kPrihlasen,       // logged in by a run that lives: nothing done (GetZprava says where)
        kZamitnuto,       // the question was answered No
        kZruseno
    };

    KonfUzivatelZruseni(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav, qint32 firma,
                        qint32 prihlaseny);

    // Whether the user may be offered for deletion at all (not the logged-in user, not the
    // firm's last manager).
    bool LzeZrusit(qint32 uzivatel);
    // Deletes the user after `potvrdit` (the question 10010) agreed.
    Vysledek Zrusit(qint32 uzivatel, const std::function<bool()>& potvrdit);
    // After kPrihlasen: the message naming where the user works.
    const QString& GetZprava() const { return m_zprava; }

private:
    // The user's rights byte; none when the row is missing.
    bool NacistPrava(qint32 uzivatel, quint8& prava);

    CDaoZulpasDataPrihlaseni& m_data;
    CBoCasovyStav& m_stav;
    qint32 m_firma;
    qint32 m_prihlaseny;
    QString m_zprava;
};
