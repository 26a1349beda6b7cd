#pragma once

// The deduction sheet filled as the clerk fills it: the amount on its first page, then on the
// payment page the way of payment and the payee's fields in the order given.

#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CUiKSrazkaCilPpg.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKSrazkaSrPpg.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QList>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <utility>

namespace urednik {

// Null, with nothing typed, when the window is not the deduction sheet.
inline CUiKSrazkaPsh* vyplnitSrazku(QWidget* okno, const QString& castka, const QString& zpusob,
                                    const QList<std::pair<int, QString>>& pole)
{
    auto* arch = dynamic_cast<CUiKSrazkaPsh*>(okno);
    if (!arch)
        return nullptr;
    psat(arch, CUiKSrazkaSrPpg::kIdSrazka, castka);
    QTabBar* zalozky = arch->GetTabs()->tabBar();
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(1).center());
    QWidget* stranka = arch->GetTabs()->currentWidget();
    vybrat(stranka, CBoKSrazkaWiz::kIdZpusob, zpusob);
    for (const auto& [id, text] : pole)
        psat(stranka, id, text);
    return arch;
}

// The sheet of a deduction of 1 000 to another address of the employee, Nová 7, Jihlava,
// confirmed with OK; false when the window is not the sheet.
inline bool srazkaNaAdresu(Ruce& ruce, QWidget* okno)
{
    CUiKSrazkaPsh* arch =
        vyplnitSrazku(okno, QStringLiteral("1000"), QStringLiteral("Na jinou adresu pracovníka"),
                      {{CUiKSrazkaCilPpg::kIdObec, QStringLiteral("Jihlava")},
                       {CUiKSrazkaCilPpg::kIdUlice, QStringLiteral("Nová")},
                       {CUiKSrazkaCilPpg::kIdCisDom, QStringLiteral("7")}});
    if (arch)
        ruce.stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
    return arch != nullptr;
}

} // namespace urednik
