#pragma once

#include "reports/CBoExportOkno.h"

class QWidget;

// The windows of an export run: message boxes, the exported-file dialog, the progress window,
// a save-file dialog for the settings and the printer targets saved in the user's settings.
class CUiExportOkno : public CBoExportOkno
{
public:
    explicit CUiExportOkno(QWidget* parent = nullptr) : m_parent(parent) {}

    void Zprava(const QString& text) override;
    void Upozorneni(const QString& text) override;
    void ExportovanySoubor(const QString& text, const QString& cesta, bool programy) override;
    std::unique_ptr<CBoExportPrubeh> Prubeh(const QString& titul) override;
    // The output file: a file target asks for the path, a printer port is confirmed as it is.
    bool NastaveniExportu(CBoExportTxtInfo& info) override;
    // Value "<report id>" of the user's key "Settings\ExportTisk".
    QString UlozenyCil(quint16 kodLst) override;

private:
    QWidget* m_parent;
};
