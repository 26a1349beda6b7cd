#pragma once

#include "export/text/CBoUSExportTxt.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoUzivSestZapis.h"

#include <QString>
#include <QStringList>

class CBoZdrojeTovarna;

// The user-report text writer as the user-report source drives it while it creates a report
// that goes to a text file: the file at the source's path, confirmed without a dialog, each
// row formatted as the export of the report formats it, the file put in place only when the
// report is complete.
class CBoUSExportTxtZapis : public CBoUzivSestZapis
{
public:
    explicit CBoUSExportTxtZapis(const CAoUzivSestZapisVstup& vstup);

    bool OpenFile() override;
    bool WriteRadek(quint8 typ, const QStringList& texty) override;
    bool Finish() override;
    const QString& GetCesta() const override { return m_cesta; }

private:
    QString m_cesta;
    bool m_radkyMesicu = false;
    CBoExportTxtInfo m_info;
    CBoUSExportTxt m_zapis;
};

// The user-report source of the program: its text files through this writer.
void RegisterZdrojUzivSestavySoubor(CBoZdrojeTovarna& tovarna);
