#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QWidget;

// The modeless window that a print command shows while it prints: "Tiskne se" with the
// document, "na" with the printer, the output, and the page being printed, with "Storno",
// which has the print job stop before its next page. The user-abort flag is one for the
// process: every new window clears it, and it stays set after a cancelled run until then.
class CUiXPrintingDialog : public QDialog
{
public:
    static constexpr int kIdd = 30722;
    static constexpr int kIdDokument = 201;
    static constexpr int kIdTiskarna = 202;
    static constexpr int kIdVystup = 203;
    static constexpr int kIdStrana = 204;

    explicit CUiXPrintingDialog(QWidget* parent);

    // The document's title, the printer's name and the port or output file.
    void SetTexty(const QString& dokument, const QString& tiskarna, const QString& vystup);
    void SetStrana(const QString& text);

    static bool IsUserAbort();
    static void SetUserAbort(bool preruseno);

    // "Storno": the user-abort flag is set and the window ends.
    void reject() override;
};

// What the print loop asks before each page: pending events are dispatched while the user has
// not cancelled; false once the user has.
bool PrintAbortProc();
