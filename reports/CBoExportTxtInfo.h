#pragma once

#include "common/CAoExpInfo.h"
#include "reports/CBoNumIntervals.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

class QFile;

// The settings of one export: where it goes (a file, the diskette folder, a printer port, an
// XML or a PDF file), under which name, which pages, the printer kind, its density and the
// control bytes for direct printing, and for the payment writers which parts of the pay-out.
// They are confirmed in the export settings dialog, or taken without a dialog from the printer
// target saved for the report.
class CBoExportTxtInfo
{
public:
    enum Stav
    {
        kNepotvrzeno = 1,
        kPotvrzeno = 2,
        kZruseno = 3
    };
    enum Cil
    {
        kSoubor = 0,
        kDisketa = 1,
        kLpt1 = 2,
        kLpt2 = 3,
        kLpt3 = 4,
        kXml = 5,
        kPdf = 6
    };
    // Printer kinds: a dot-matrix printer speaking ESC/P, a laser printer speaking PCL.
    static constexpr int kJehlickova = 0;
    static constexpr int kLaserova = 1;
    // Densities: 80, 100 and 120 characters a line.
    static constexpr int kHustota80 = 0;
    static constexpr int kHustota100 = 1;
    static constexpr int kHustota120 = 2;
    // Result codes of SetSettings (string ids of the messages the dialog shows).
    static constexpr int kChybiSoubor = 250;
    static constexpr int kChybiAdresar = 251;
    static constexpr int kChybnaEsc = 252;

    // The export settings dialog: true when the user confirmed it (the choices are then in
    // the settings), false when the user cancelled it.
    using Dialog = std::function<bool(CBoExportTxtInfo&)>;

    // Mode 1 leaves the settings to be confirmed in the dialog. Mode 2 takes the saved printer
    // target of the report (its note line "report target kind density ") as confirmed; LPT1,
    // a dot-matrix printer and 80 characters when it is missing or names no printer port.
    CBoExportTxtInfo(quint16 kodLst, quint8 typLst, int mode, const QString& ulozenyCil = {},
                     Dialog dialog = {});

    void SetPayParts(bool zalohy, bool cast1, bool cast2);

    // File target, empty name and folder, printer kind and density unset, no control bytes.
    void Reset();
    // Presets a target with the default control bytes of the printer kind and density (an
    // unset kind or density of a printer port becomes the dot-matrix printer, 80 characters)
    // and all pages; the result as SetSettings gives it.
    int SetTarget(int cil, const QString& soubor, const QString& adresar, int tiskarna,
                  int hustota);
    // Stores the settings and checks them: 250 without a file name, 251 without a folder,
    // 252 for control bytes that are not blank-separated pairs of hexadecimal digits, or the
    // code of a page text that cannot be read; 0 when they are complete.
    int SetSettings(int cil, const QString& soubor, const QString& adresar, int tiskarna,
                    int hustota, const QString& escFormat, const QString& escCast1,
                    const QString& escCast2, const QString& stranky);
    // Replaces the file name of the file, XML and diskette targets.
    void SetFileName(const QString& soubor);
    QString GetFolder() const { return m_adresar; }
    // The control bytes: each non-empty part trimmed and followed by a blank, the last blank
    // dropped.
    QString GetEscSekvence() const;
    // True when the page is to be sent: every page when no pages are chosen. Inline: a text
    // export asks it for every line it writes.
    bool IsStranaVybrana(int strana) const
    {
        return m_intervaly.Intervals().empty() ||
               (strana >= 0 && m_intervaly.Contains(static_cast<quint32>(strana)));
    }

    // The device a printer port writes to (target kLpt1 to kLpt3).
    QString GetPortDevice() const;
    // The printer port's device opened for writing: only a device that is there (nothing is
    // created in its place), and what an earlier output sent to it stays sent. Null, with the
    // message for the output `cesta`, when it cannot be opened.
    std::unique_ptr<QFile> OpenPort(const QString& cesta, QString& chyba) const;
    void SetPortDevice(int cil, const QString& zarizeni);

    // The note line that keeps this printer target for the report: the report id, target,
    // printer kind and density, each followed by a blank.
    QString GetRadekUlozeni() const;

    // The output path of a file name: the folder and the name for the file targets (the
    // folder made on request), the port name ("LPT1" to "LPT3") for the printer ports. The
    // name is cleaned first, so that it stays a plain name inside the folder.
    QString GetFilePath(const QString& nazev, bool vytvoritAdresar) const;
    // The output path of a numbered medium file: `prosty` and `cislovany` are the medium's
    // plain and numbered names (both the name itself without a medium). The number comes from
    // the numbered name, while a tail the user changed in the name (say its extension) stays.
    QString GetNumberedFilePath(const QString& nazev, const QString& prosty,
                                const QString& cislovany, bool vytvoritAdresar) const;
    // Shows the settings dialog while the settings wait for confirmation; a cancelled dialog,
    // or none to ask, leaves them cancelled. `sirkaRadku` is the writer's natural line width
    // (the dialog proposes the printer density from it). A confirmed PDF target, and the
    // choice of one file per employee or per group, go into the export flags.
    void DoExportDialog(int sirkaRadku = 0);
    int GetSirkaRadku() const { return m_sirkaRadku; }
    // Copies what the settings dialog edits: target, names, printer, control bytes, pages.
    void PrevzitNastaveni(const CBoExportTxtInfo& jine);

    bool IsTiskarna() const { return m_cil >= kLpt1 && m_cil <= kLpt3; }
    bool IsDisketa() const { return m_cil == kDisketa; }

    quint16 KodLst() const { return m_kodLst; }
    quint8 TypLst() const { return m_typLst; }
    int Mode() const { return m_mode; }

    int m_stav = kNepotvrzeno;
    int m_cil = kSoubor;
    int m_tiskarna = -1;
    int m_hustota = -1;
    QString m_soubor;
    QString m_adresar;
    QString m_escFormat;
    QString m_escCast1;
    QString m_escCast2;
    CBoNumIntervals m_intervaly;
    bool m_zalohy = true;
    bool m_cast1 = true;
    bool m_cast2 = true;
    // The dialog's split choice: 0 one file, 1 one file per employee, 2 per group.
    int m_rozdeleni = 0;
    // PDF chosen, one file per employee, one file per group.
    CAoExpInfo m_expInfo;

private:
    int m_sirkaRadku = 0;
    quint16 m_kodLst;
    quint8 m_typLst;
    int m_mode;
    Dialog m_dialog;
    std::array<QString, 3> m_zarizeni;
};

// A file name built from report names and selection texts as a plain name, by the program's
// one file-name rule (NazevSouboru::Cisty); a name with nothing left becomes "_", so that an
// export always has a file.
QString CleanExportFileName(const QString& nazev);

// The file name of an export: the name, "-" and the suffix when there is one, and the
// extension; "; " becomes "-", " - " "_", blanks and "/" "_", and the result is cleaned as
// CleanExportFileName cleans it.
QString CleanExportName(const QString& nazev, const QString& pripona, const QString& typ);
// The replacements of every export name: "; " becomes "-", " - " "_", blanks and "/" "_".
QString NahradyNazvuExportu(QString nazev);
