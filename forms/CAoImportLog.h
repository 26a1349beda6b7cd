#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

class QIODevice;

// The log an import writes beside the imported file: one line per result, ">>>Error:   \t",
// ">>>Warning: \t" or ">>>OK:      \t" followed by the text and CR LF. The lines are kept for
// the caller and, when a device is given, written to it as UTF-8.
class CAoImportLog
{
public:
    static constexpr const char16_t* kChyba = u">>>Error:   \t";
    static constexpr const char16_t* kVarovani = u">>>Warning: \t";
    static constexpr const char16_t* kOk = u">>>OK:      \t";

    CAoImportLog() = default;
    explicit CAoImportLog(QIODevice* zarizeni) : m_pZarizeni(zarizeni) {}

    void WriteChyba(const QString& text) { WriteLine(kChyba, text); }
    void WriteVarovani(const QString& text) { WriteLine(kVarovani, text); }
    void WriteOk(const QString& text) { WriteLine(kOk, text); }

    // The lines written so far, each with its prefix and without the CR LF.
    const QStringList& GetRadky() const { return m_radky; }

private:
    void WriteLine(const char16_t* prefix, const QString& text);

    QIODevice* m_pZarizeni = nullptr;
    QStringEncoder m_kodovac{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QByteArray m_bajty;
    QStringList m_radky;
};
