#pragma once

#include "db/CDaoZulpasDataPrihlaseni.h"

#include <QString>
#include <functional>
#include <vector>

class CBoCasovyStav;
class CBoLoginZpravy;

// The administration of firms and users. Every operation checks the rights of the logged-in
// user itself (the administrator's bit 0x04, or work without a login), so that a caller that
// forgot to hide its command still cannot change what the user may not.
class CBoZulSprava
{
public:
    // Access results.
    static constexpr int kPristupPlny = 0;
    static constexpr int kPristupOdepren = 3;
    static constexpr quint8 kPravoVedouci = 0x04;

    // `zpravy` puts the questions of the operations; without it every answer is No.
    CBoZulSprava(CDaoZulpasDataPrihlaseni& data, const CBoCasovyStav& stav,
                 CBoLoginZpravy* zpravy = nullptr);

    // 0 when the logged-in user may administer firms and users, else 3.
    int GetPristup() const;

    // Each returns 0 (done) or 3 (refused, nothing changed); `id` gets the new id, 0 when the
    // row could not be stored (the error was shown).
    int NovaFirma(const QString& nazev, const QString& rejstrik, qint32 verze, quint16 cisloPrac,
                  qint32& id);
    // The new user gets the stored form of an empty password, so it sets its own at its first
    // login.
    int NovyUzivatel(CDaoZulpasDataPrihlaseni::NovyUzivatel uzivatel, qint32& id);
    int UlozitPrava(qint32 uzivatel, quint8 funkce, qint32 funkceOmez, qint32 funkceEdit,
                    qint32 funcfgOmez, qint32 funcfgEdit);
    // The logged-in user cannot delete itself.
    int SmazatUzivatele(qint32 uzivatel);
    // Gives the report to the added users and takes it from the removed ones.
    int UlozitPristupSestavy(quint16 kodLst, quint8 trideni, const std::vector<qint32>& pridani,
                             const std::vector<qint32>& odebrani);

    // ---- user dialog ----
public:
    // The name, full name, telephone, language and rights byte of an existing user of the open
    // firm (taken from `udaje`); 0 or 3. A language other than Czech first gets the firm's
    // component texts in it, as for a new user.
    int UlozitUzivatele(qint32 uzivatel, const CDaoZulpasDataPrihlaseni::NovyUzivatel& udaje);
    // Stores the user's new password as its salted hash; 0, or 3 when refused or the hash
    // could not be made (nothing changed). A password set for another user than the logged-in
    // one must be changed by that user at his next login.
    int NastavitHeslo(qint32 uzivatel, const QString& heslo);
    // The first name, surname and the full name made of both, for the administrator or for
    // the logged-in user's own row (his filings carry his name); 0 or 3. The logged-in user's
    // values in memory are the caller's to update.
    int UlozitJmenoUzivatele(qint32 uzivatel, const QString& jmeno, const QString& prijmeni);

private:
    // Puts a question of the user administration; No without a message sink.
    std::function<bool(int)> zeptat() const;

    CDaoZulpasDataPrihlaseni& m_data;
    const CBoCasovyStav& m_stav;
    CBoLoginZpravy* m_zpravy;
};
