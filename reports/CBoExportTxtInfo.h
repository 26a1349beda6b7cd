#pragma once

#include "reports/CBoNumIntervals.h"

#include <QString>
#include <QtGlobal>
#include <functional>

// The settings of one export: where it goes (a file, the diskette folder, a printer port, an
// XML or a PDF file), under which name, which pages, and for the payment writers which parts
// of the pay-out. They are confirmed in the export settings dialog, or taken without a dialog
// from the printer target saved for the report.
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
    static constexpr int kJehlickova = 0;
    static constexpr int kVychoziSirka = 80;

    // The export settings dialog: true when the user confirmed it (the choices are then in
    // the settings), false when the user cancelled it.
    using Dialog = std::function<bool(CBoExportTxtInfo&)>;

    // Mode 1 leaves the settings to be confirmed in the dialog. Mode 2 takes the saved printer
    // target of the report ("target kind width", three numbers separated by blanks; LPT1, a
    // dot-matrix printer and 80 columns when it is missing or unreadable) as confirmed.
    CBoExportTxtInfo(quint16 kodLst, quint8 typLst, int mode, const QString& ulozenyCil = {},
                     Dialog dialog = {});

    void SetPayParts(bool zalohy, bool cast1, bool cast2);

    // The output path of a file name: the folder and the name for the file targets (the
    // folder made on request), the port name ("LPT1" to "LPT3") for the printer ports. The
    // name is cleaned first, so that it stays a plain name inside the folder.
    QString GetFilePath(const QString& nazev, bool vytvoritAdresar) const;
    // Shows the settings dialog while the settings wait for confirmation; a cancelled dialog,
    // or none to ask, leaves them cancelled.
    void DoExportDialog();

    bool IsTiskarna() const { return m_cil >= kLpt1 && m_cil <= kLpt3; }
    bool IsDisketa() const { return m_cil == kDisketa; }

    quint16 KodLst() const { return m_kodLst; }
    quint8 TypLst() const { return m_typLst; }
    int Mode() const { return m_mode; }

    int m_stav = kNepotvrzeno;
    int m_cil = kSoubor;
    int m_tiskarna = kJehlickova;
    int m_sirka = kVychoziSirka;
    QString m_soubor;
    QString m_adresar;
    CBoNumIntervals m_intervaly;
    bool m_zalohy = true;
    bool m_cast1 = true;
    bool m_cast2 = true;

private:
    quint16 m_kodLst;
    quint8 m_typLst;
    int m_mode;
    Dialog m_dialog;
};

// A file name built from report names and selection texts as a plain name, by the program's
// one file-name rule (NazevSouboru::Cisty); a name with nothing left becomes "_", so that an
// export always has a file.
QString CleanExportFileName(const QString& nazev);
