#pragma once

#include "reports/CBoExportOkno.h"
#include "ui/CUiKontextOkna.h"

#include <QString>
#include <functional>

class QWidget;

// The windows of an export run: message boxes, the exported-file dialog, the progress window,
// the export settings dialog and the printer targets saved in the user's settings.
class CUiExportOkno : public CBoExportOkno, public CUiKontextOkna
{
public:
    explicit CUiExportOkno(const CBoFormKontext& kontext, QWidget* parent = nullptr)
        : CUiKontextOkna(kontext), m_parent(parent)
    {
    }

    void Zprava(const QString& text) override;
    void Upozorneni(const QString& text) override;
    void ExportovanySoubor(const QString& text, const QString& cesta, bool programy) override;
    std::unique_ptr<CBoExportPrubeh> Prubeh(const QString& titul) override;
    // The export settings dialog; the diskette's folder is remembered for the user.
    bool NastaveniExportu(CBoExportTxtInfo& info) override;
    // The report's line of the user's note ("report target kind density ").
    QString UlozenyCil(quint16 kodLst) override;

    // How the settings dialog asks for a folder (the folder dialog when none is set).
    void SetVyberAdresare(std::function<QString(const QString&)> vyber)
    {
        m_vyberAdresare = std::move(vyber);
    }

private:
    QWidget* m_parent;
    std::function<QString(const QString&)> m_vyberAdresare;
};
