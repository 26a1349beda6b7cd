#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class CBoExportTxtInfo;
class CDaoProgress;

// The progress window of one export: shown by Otevrit, closed when the object goes.
class CBoExportPrubeh
{
public:
    virtual ~CBoExportPrubeh() = default;

    // Shows the window, without a parent of its own.
    virtual void Otevrit() = 0;
    // Before Otevrit: the window has a Cancel button, which the writer polls.
    virtual void SetZrusitelny(bool zrusitelny) { (void)zrusitelny; }
    virtual void SetMessage(const QString& text) = 0;
    virtual void SetStep(int krok) = 0;
    virtual void SetRange(int od, int po) = 0;
    virtual void StepIt() = 0;
    virtual void StepToEnd() = 0;
    // The window as the writers step it.
    virtual CDaoProgress* Progress() = 0;
};

// What the export drivers show the user: messages, the exported-file dialog, the progress
// window and the export settings dialog, and the printer target saved for a report.
class CBoExportOkno
{
public:
    virtual ~CBoExportOkno() = default;

    // A message box with the information icon.
    virtual void Zprava(const QString& text) = 0;
    // A message with a single confirm button.
    virtual void Upozorneni(const QString& text) = 0;
    // The exported-file dialog with the path; `programy` offers to open the file in programs.
    virtual void ExportovanySoubor(const QString& text, const QString& cesta, bool programy) = 0;
    // The progress window of default caption with the title as its text (not yet shown).
    virtual std::unique_ptr<CBoExportPrubeh> Prubeh(const QString& titul) = 0;
    // The export settings dialog; false when the user cancelled it.
    virtual bool NastaveniExportu(CBoExportTxtInfo& info) = 0;
    // The printer target saved for the report: its line of the user's note ("report target
    // kind density "), empty without one.
    virtual QString UlozenyCil(quint16 kodLst) = 0;
};
