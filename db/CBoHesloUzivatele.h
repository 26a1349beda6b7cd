#pragma once

#include <QString>

// The stored form of a user's password: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
// The password itself is never stored; a check derives the hash again with the stored salt.
class CBoHesloUzivatele
{
public:
    // A new stored form with a fresh random salt; empty when no salt or hash could be made.
    static QString Vytvorit(const QString& heslo);
    // The same for a password that the administrator chose for another user: it is marked
    // ("$docasne" after the hash), so the user must replace it at the first login.
    static QString VytvoritDocasne(const QString& heslo);
    // Whether the password matches the stored form. A stored value that is not of this form
    // (empty included) matches nothing, after as long a check as a real one.
    static bool Overit(const QString& heslo, const QString& ulozene);
    // Whether the stored form is one the user must replace at the next login: missing,
    // unreadable, marked as chosen by the administrator, or the hash of an empty password.
    static bool JeNutneZmenit(const QString& ulozene);
};
