#pragma once

#include <QByteArray>
#include <QString>

// Salted PBKDF2-SHA256 hashes of passwords, as the workgroup file and the users' table keep
// them. Both give an empty array when the cryptographic library fails.
QByteArray HashHesla(const QString& heslo, const QByteArray& sul, int iterace, int delka);
QByteArray NahodnaSul(int delka);
// Compares two hashes in a time that does not depend on where they differ.
bool JeHashShodny(const QByteArray& a, const QByteArray& b);

// The stored form of a user's password: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
inline const QString kUlozeneHesloPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kUlozeneHesloIterace = 100000;
constexpr int kUlozeneHesloSul = 16;
constexpr int kUlozeneHesloDelka = 32;
// A new stored form with a fresh random salt; empty when no salt or hash could be made.
QString VytvoritUlozeneHeslo(const QString& heslo);
