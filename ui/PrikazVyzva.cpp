#include "ui/PrikazVyzva.h"

#include "platform/StringTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QStatusTipEvent>
#include <QWidget>
#include <optional>

void NastavitVyzvuPrikazu(QAction& akce, int prikaz)
{
    if (const std::optional<QString> text = platform::StringTables::compiled().find(prikaz))
        akce.setStatusTip(text->section(u'\n', 0, 0));
}

void PredavatVyzvyMenu(QMenu& menu, QWidget* cil)
{
    const QPointer<QWidget> prijemce(cil);
    const auto predat = [prijemce](const QString& text) {
        if (!prijemce)
            return;
        QStatusTipEvent udalost(text);
        QCoreApplication::sendEvent(prijemce, &udalost);
    };
    QObject::connect(&menu, &QMenu::hovered, &menu,
                     [predat](QAction* akce) { predat(akce->statusTip()); });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [predat] { predat(QString()); });
}
