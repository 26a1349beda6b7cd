#pragma once

#include <QtGlobal>

// A version as major x 65536 + minor, each cut to 16 bits.
constexpr qint32 MakeVersionWord(quint32 major, quint32 minor)
{
    return static_cast<qint32>(((major & 0xFFFF) << 16) | (minor & 0xFFFF));
}
// The version of the common-controls layer. The widgets of this program offer everything the
// newest layer did, so the version is constant (6.0).
qint32 GetComctlVersion();

// The four parts of the program's version (the application's version text "a.b.c.d"); all 0
// when the program states no version. False then.
bool GetVerzeSouboru(quint16& major, quint16& minor, quint16& part3, quint16& part4);
// major x 65536 + minor of the program's version; 0 without one.
qint32 GetVerzeProgramu();

// Closes every window and ends the event loop with status 1.
void ExitProgram();
