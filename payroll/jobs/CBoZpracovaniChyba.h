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
    quint8 GetKrok() const { return m_krok; }

private:
    quint8 m_krok;
};
