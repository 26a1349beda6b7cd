#include "ui/PrikazVyzva.h"

#include "platform/StringTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QStatusTipEvent>
#include <QString>
#include <QWidget>
#include <optional>

namespace {

void predatVyzvu(QWidget* cil, const QString& text)
{
    QStatusTipEvent udalost(text);
    QCoreApplication::sendEvent(cil, &udalost);
}

// Watches the pointer over the menu for its greyed entries.
class VyzvyNedostupnych : public QObject
{
public:
    VyzvyNedostupnych(QMenu& menu, QWidget* cil) : QObject(&menu), m_menu(&menu), m_cil(cil)
    {
        menu.installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (objekt != m_menu || udalost->type() != QEvent::MouseMove)
            return false;
        m_misto = static_cast<QMouseEvent*>(udalost)->position().toPoint();
        const QAction* akce = m_menu->actionAt(m_misto);
        if (!akce || akce->isEnabled() || akce->isSeparator())
            return false;
        // Leaving an entry clears the status bar while the move is handled: the prompt
        // follows it, for the entry still under the pointer.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QAction* pod =
                    m_menu && m_menu->isVisible() ? m_menu->actionAt(m_misto) : nullptr;
                if (pod && !pod->isEnabled() && m_cil)
                    predatVyzvu(m_cil, pod->statusTip());
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QMenu> m_menu;
    QPointer<QWidget> m_cil;
    QPoint m_misto;
};

} // namespace

void NastavitVyzvuPrikazu(QAction& akce, int prikaz)
{
    NastavitVyzvuPrikazu(akce, prikaz, QString());
}

void NastavitVyzvuPrikazu(QAction& akce, int prikaz, const QString& chybi)
{
    QString vyzva;
    if (const std::optional<QString> text = platform::StringTables::compiled().find(prikaz))
        vyzva = text->section(u'\n', 0, 0);
    if (!chybi.isEmpty())
        vyzva = vyzva.isEmpty() ? chybi : vyzva + QStringLiteral(" – ") + chybi;
    if (!vyzva.isEmpty() || !akce.statusTip().isEmpty())
        akce.setStatusTip(vyzva);
}

void PredavatVyzvyMenu(QMenu& menu, QWidget* cil)
{
    const QPointer<QWidget> prijemce(cil);
    const auto predat = [prijemce](const QString& text) {
        if (prijemce)
            predatVyzvu(prijemce, text);
    };
    QObject::connect(&menu, &QMenu::hovered, &menu,
                     [predat](QAction* akce) { predat(akce->statusTip()); });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [predat] { predat(QString()); });
}

void PredavatVyzvyNedostupnych(QMenu& menu, QWidget* cil)
{
    auto* hlidac = new VyzvyNedostupnych(menu, cil);
    const QPointer<QWidget> prijemce(cil);
    QObject::connect(&menu, &QMenu::aboutToHide, hlidac, [prijemce] {
        if (prijemce)
            predatVyzvu(prijemce, QString());
    });
}
