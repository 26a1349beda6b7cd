#pragma once

#include <QString>
#include <QtGlobal>

// A number in Czech words for amounts on certificates. Every word is preceded by "|" and
// carries "_" at syllable boundaries; the caller that prints it removes the "_" and turns each
// "|" into a blank (1234 then reads " jedentisíc dvěstě třicet čtyři").
class CAoCisloSlovy
{
public:
    explicit CAoCisloSlovy(qint32 cislo) : m_lCislo(cislo) {}

    // Empty for 0, for negative numbers and for numbers above 999 999 999.
    QString Format() const;

    // Appends the words of one group of three digits (0 to 999). `prvni`: the group leads the
    // number ("jedno sto" up to 120); `dve`: a 2 reads "dvě"; `jedna`: a group of 1 reads "jeden".
    static void FormatTrojcisli(QString& text, int skupina, bool prvni, bool dve, bool jedna);
    // Appends "|" and the word of the index; index 2 with `dve` set gives "dvě".
    static void AppendSlovo(QString& text, int index, bool dve);

private:
    qint32 m_lCislo;
};
