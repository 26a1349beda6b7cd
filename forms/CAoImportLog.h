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
    // `drzetRadky` false: the lines go to the device alone, as a large import's log does (a line
    // for every record), which would otherwise hold its whole file again; they are handed to it
    // a few thousand bytes at a time, the rest by Flush (before the device is put in its place)
    // or at the end of the log.
    explicit CAoImportLog(QIODevice* zarizeni, bool drzetRadky = true)
        : m_pZarizeni(zarizeni), m_drzetRadky(drzetRadky || !zarizeni)
    {
    }
    ~CAoImportLog() { Flush(); }
    // A log moved takes the lines not yet handed over with it; one assigned to hands over its
    // own first.
    CAoImportLog(CAoImportLog&& jiny) noexcept;
    CAoImportLog& operator=(CAoImportLog&& jiny) noexcept;

    // Hands the device the lines not yet handed to it.
    void Flush();

    void WriteChyba(const QString& text) { WriteLine(kChyba, text); }
    void WriteVarovani(const QString& text) { WriteLine(kVarovani, text); }
    void WriteOk(const QString& text) { WriteLine(kOk, text); }

    // The lines written so far, each with its prefix and without the CR LF, unless the log
    // keeps none.
    const QStringList& GetRadky() const { return m_radky; }
    // How many lines were written so far, to a device or not.
    qsizetype GetPocetRadku() const { return m_pocetRadku; }

private:
    void WriteLine(const char16_t* prefix, const QString& text);

    QIODevice* m_pZarizeni = nullptr;
    bool m_drzetRadky = true;
    QStringEncoder m_kodovac{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    // The encoded lines not yet handed to the device.
    QByteArray m_bajty;
    qsizetype m_zapsano = 0;
    QStringList m_radky;
    qsizetype m_pocetRadku = 0;
};
