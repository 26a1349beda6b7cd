#pragma once

#include <QByteArray>
#include <QString>

// Salted PBKDF2-SHA256 hashes of passwords, as the workgroup file and the users' table keep
// them. Both give an empty array when the cryptographic library fails.
QByteArray HashHesla(const QString& heslo, const QByteArray& sul, int iterace, int delka);
QByteArray NahodnaSul(int delka);
// Compares two hashes in a time that does not depend on where they differ.
bool JeHashShodny(const QByteArray& a, const QByteArray& b);
