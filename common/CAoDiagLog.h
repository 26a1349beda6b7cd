#pragma once

#include <QString>

// The diagnostic log: appends time-stamped lines to a file in the program's folder, only when
// the environment variable ZUKOMAR_LOG exists. Logging never disturbs the caller: a line that
// cannot be written is lost silently. Callers pass no secrets or personal data.
class CAoDiagLog
{
public:
    static constexpr const char* kPromenna = "ZUKOMAR_LOG";

    // The file `soubor` in the folder of the program's executable (no file when that folder is
    // not known). With `podminene` the log is enabled only when ZUKOMAR_LOG exists (any value,
    // also an empty one); without it always.
    CAoDiagLog(const QString& soubor, bool podminene);

    // Appends "YYYY-MM-DD, HH:MM:SS, text" and a line end; the file is opened and closed for
    // every line.
    void WriteRadek(const QString& text) const;

    bool IsEnabled() const { return m_bEnabled; }
    const QString& GetCesta() const { return m_sCesta; }

private:
    QString m_sCesta;
    bool m_bEnabled = true;
};
