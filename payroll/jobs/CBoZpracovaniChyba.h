#pragma once

#include <QString>
#include <QtGlobal>
#include <stdexcept>

// A step of a period job that failed: its work was rolled back, the job's stored state still
// names the step, and the text says which step it was and why.
class CBoZpracovaniChyba : public std::runtime_error
{
public:
    CBoZpracovaniChyba(quint8 krok, const QString& duvod)
        : std::runtime_error(QStringLiteral("Krok %1 zpracování se nezdařil: %2")
                                 .arg(krok)
                                 .arg(duvod)
                                 .toStdString()),
          m_krok(krok)
    {
    }
    // A step the clerk stopped: its work so far is stored with the job's state, and the text
    // says so as it stands.
    struct Zastaveno
    {
    };
    CBoZpracovaniChyba(quint8 krok, const QString& text, Zastaveno)
        : std::runtime_error(text.toStdString()), m_krok(krok)
    {
    }
    quint8 GetKrok() const { return m_krok; }

private:
    quint8 m_krok;
};
