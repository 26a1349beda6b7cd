#pragma once

#include "reports/MistoZnaku.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class CBoExportTxtInfo;
class QFile;
class QFileDevice;

namespace platform {
class PrivateFile;
}

// A failure that ends an export while it writes: a value that does not fit its field, or a
// write the output refused. The text says what and where, for the user.
class CBoExportChyba : public std::exception
{
public:
    explicit CBoExportChyba(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}
    const char* what() const noexcept override { return m_utf8.constData(); }
    const QString& Text() const { return m_text; }

private:
    QString m_text;
    QByteArray m_utf8;
};

// The clerk's Cancel of an export in its window: unlike a failure, it may discard what the run
// wrote so far.
class CBoExportZruseni : public CBoExportChyba
{
public:
    using CBoExportChyba::CBoExportChyba;
};

// The output channel of one export writer: a file written whole for its owner alone (into a
// temporary file beside it that replaces the old file only when complete, and is removed when
// the export fails; a symbolic link under the file's name is refused), or
// a printer port that gets the bytes unchanged, led by the printer's control bytes. It also
// holds the fixed-width field formatting the text writers share.
class CBoExportTxt
{
public:
    // The settings are the run's and outlive the channel; without them the line end is "\n".
    explicit CBoExportTxt(CBoExportTxtInfo* info);
    virtual ~CBoExportTxt();
    CBoExportTxt(const CBoExportTxt&) = delete;
    CBoExportTxt& operator=(const CBoExportTxt&) = delete;

    // Opens the output at the output path; false when not, with the reason in GetFileError.
    // An existing file is replaced only when the overwrite question (when one is set) says yes.
    bool OpenFile();
    // Completes the output: the file replaces the old one. False (with the reason) when the
    // file could not be completed; nothing of it is left then.
    bool CloseFile();
    // Drops the output being written: the old file stays as it was.
    void AbortFile();
    bool IsOpen() const;

    // Sends the bytes to the open output; a refused write throws CBoExportChyba. A file's
    // bytes are gathered and written in blocks (the last at the close); a port gets them at
    // once.
    void WriteBytes(QByteArrayView bytes);
    // The bytes gathered for the open file, for a writer that encodes into them in place;
    // PushBytes then passes them on as WriteBytes does.
    MistoZnaku<char>& GetBytesBuffer() { return m_vyrovnavac; }
    void PushBytes()
    {
        // Most lines only join the block: a port, a missing output and a full block are
        // handled out of the way.
        if (m_port || !m_soubor || m_vyrovnavac.size() >= kExportBlok)
            PoslatBajty();
    }
    // Sends the printer's control bytes (blank-separated hexadecimal pairs) to the open port.
    void WritePrinterInit();

    // The message of a failed open (`otevreni`) or write, with the output path and the cause.
    void ReportFileError(bool otevreni, const QString& pricina);
    // The same for the failure of the output device: a full disk said as such.
    void ReportFileError(bool otevreni, const QFileDevice& zarizeni);
    const QString& GetFileError() const { return m_chybaSouboru; }
    // The file written at `pripravena` is staged (CBoExportPripravna) and will stand at
    // `misto`: while the output path is `pripravena`, its messages name `misto`.
    void SetMistoUrednika(const QString& pripravena, const QString& misto)
    {
        m_misto = {pripravena, misto};
    }

    // The overwrite question for an existing file: true to replace it.
    void SetOverwriteQuestion(std::function<bool(const QString&)> otazka)
    {
        m_otazka = std::move(otazka);
    }

    // Whether a file may be written at the path: it does not exist, or the overwrite question
    // (when one is set) says yes.
    bool SmiPrepsat(const QString& cesta) const;
    // The message of a file at `cesta` that the export may not replace: the database of a data
    // set that a run has open (OtevrenaSada), or a file standing there that this process
    // cannot open for reading and writing (kept from change by its owner or the system), which
    // the staged write would otherwise replace unasked. Empty when no file stands there or it
    // opens; a link under the name is refused on its own.
    static QString NelzePrepsat(const QString& cesta);
    // The message of a path that names the database of a data set some run has open, this one
    // included; empty for any other path.
    static QString OtevrenaSada(const QString& cesta);
    // CBoExportChyba with NelzePrepsat's message when the file at `cesta` may not be replaced;
    // for a writer that fails by throwing, before it writes the file.
    static void OdmitnoutNeprepsatelny(const QString& cesta);
    // The clerk's yes to the question `text` through the overwrite question; no when none is
    // set, so that nothing is removed unasked.
    bool Zeptat(const QString& text) const { return m_otazka && m_otazka(text); }
    // The clerk's answer to `text`, yes when no question is set (a run nobody watches).
    bool ZeptatJinakAno(const QString& text) const { return !m_otazka || m_otazka(text); }

    // Pads a text into a field of the width: mode 1 blanks before, 2 zeros before, 3 blanks
    // after, 4 zeros after, 5 unchanged but empty when only "0.,;:/ " is in it, 6 unchanged but
    // "0" when blank, any other mode empty; then cut to the width.
    static void FormatFixedField(QString& text, int mode, int width);
    // A fixed field of modes 1 and 3 with the field blank on its padded side; others as
    // FormatFixedField.
    QString FormatSeparatedField(const QString& text, int mode, int width) const;
    // A number or code in a fixed field: when it is longer than the field the export fails
    // (CBoExportChyba naming the row), as a cut value would be a wrong value.
    static QString FormatFixedCode(const QString& text, int mode, int width, const QString& radek);

    bool IsTiskarna() const;

    // The output path: the file's full path, or "LPT1" to "LPT3".
    QString m_cesta;

protected:
    CBoExportTxtInfo* m_nastaveni;
    QString m_konecRadku;
    const QString m_mezera = QStringLiteral(" ");
    const QString m_cara = QStringLiteral("|");
    const QString m_znakPreteceni = QStringLiteral("#");

private:
    // A file is written in blocks: one write of many lines costs less than a write a line.
    static constexpr qsizetype kExportBlok = 1 << 18;

    // What PushBytes does beyond gathering.
    void PoslatBajty();
    // Writes the gathered bytes out; false (with the reason) when the output refused them.
    bool vyprazdnit();
    // The output path as the clerk knows it, for the messages.
    QString cestaUrednika() const;

    std::unique_ptr<platform::PrivateFile> m_soubor;
    std::unique_ptr<QFile> m_port;
    MistoZnaku<char> m_vyrovnavac;
    // A file's bytes written and those of them sent to the disk.
    qint64 m_zapsano = 0;
    qint64 m_odeslano = 0;
    QString m_chybaSouboru;
    std::function<bool(const QString&)> m_otazka;
    // The staged path and the clerk's place of the file it stands for.
    std::pair<QString, QString> m_misto;
};
