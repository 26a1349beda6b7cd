#pragma once

#include "UrednikRuce.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiArchivVyplat1Ppg.h"

#include <QAbstractButton>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWizard>
#include <functional>
#include <memory>

namespace urednik {

// The import sheet answered as a clerk answers it: "Nearchivovat" and Next on its archive page,
// then the file typed on the file page, a screenshot under `snimekNazev`, Finish. `naStrance`
// looks at the file page before the file is typed; `zadano` tells once Finish was pressed.
inline std::function<bool(QWidget*)>
odpovedImportu(Ruce& ruce, const QString& soubor, const QString& snimekNazev, bool& zadano,
               std::function<void(CUiArchivImportPsh&)> naStrance = {})
{
    zadano = false;
    auto archivStranka = std::make_shared<bool>(false);
    return [&ruce, &zadano, soubor, snimekNazev, naStrance, archivStranka](QWidget* modalni) {
        auto* sheet = dynamic_cast<CUiArchivImportPsh*>(modalni);
        if (!sheet || !sheet->isVisible())
            return false;
        if (sheet->currentPage() == sheet->GetArchivPage()) {
            if (!*archivStranka) {
                *archivStranka = true;
                QAbstractButton* nearchivovat =
                    tlacitko(sheet, CUiArchivVyplat1Ppg::kIdNearchivovat);
                QTest::mouseClick(nearchivovat, Qt::LeftButton, {},
                                  QPoint(6, nearchivovat->height() / 2));
                ruce.stisknout(sheet->button(QWizard::NextButton));
            }
            return true;
        }
        if (!zadano) {
            zadano = true;
            if (naStrance)
                naStrance(*sheet);
            psat(sheet, CUiArchivImport2Ppg::kIdSoubor, soubor);
            snimek(sheet, snimekNazev);
            ruce.stisknout(sheet->button(QWizard::FinishButton));
        }
        return true;
    };
}

} // namespace urednik
