#pragma once

#include "forms/CUiArchivVyplat1Ppg.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QPoint>
#include <QTest>
#include <QWizard>
#include <functional>
#include <gtest/gtest.h>

namespace urednik {

// The pay-out sheet's archive page passed as a clerk who keeps no archive passes it:
// "Nearchivovat" clicked and Next handed to `stisknout`. True while the sheet shows the page;
// a sheet that offers none fails the test, as the tests' data sets are of a kind archived here.
inline bool minoutArchiv(CUiArchivVyplatPsh* sheet,
                         const std::function<void(QAbstractButton*)>& stisknout)
{
    CUiArchivVyplat1Ppg* archiv = sheet->GetArchivPage();
    if (!archiv) {
        ADD_FAILURE() << "the pay-out sheet offers no archive";
        return false;
    }
    if (sheet->currentPage() != archiv)
        return false;
    auto* nearchivovat =
        qobject_cast<QAbstractButton*>(GetDlgItem(sheet, CUiArchivVyplat1Ppg::kIdNearchivovat));
    QTest::mouseClick(nearchivovat, Qt::LeftButton, {}, QPoint(6, nearchivovat->height() / 2));
    stisknout(sheet->button(QWizard::NextButton));
    return true;
}

} // namespace urednik
