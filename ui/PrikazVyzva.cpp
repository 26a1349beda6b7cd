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
#include <QVariant>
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

// The tool tip the action had before a missing right was added to it; kept on the action
// while the right is missing. Empty: the tip Qt makes from the action's text.
constexpr char kVlastniTip[] = "zulpasVlastniTip";

// The tip Qt shows for an action without a tip of its own: its text without the accelerator
// marks and a trailing ellipsis.
QString tipZTextu(const QString& text)
{
    QString tip = text;
    tip.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tip.remove(u'&');
    tip.replace(u'\x01', u'&');
    tip = tip.trimmed();
    while (tip.endsWith(u'.'))
        tip.chop(1);
    return tip;
}

// A tool bar's button of a greyed command shows its tip only: the tip says what is missing
// too, and gets back its own text when the right is there again.
void nastavitTipNedostupneho(QAction& akce, const QString& chybi)
{
    const QVariant vlastni = akce.property(kVlastniTip);
    if (chybi.isEmpty()) {
        if (vlastni.isValid()) {
            akce.setToolTip(vlastni.toString());
            akce.setProperty(kVlastniTip, QVariant());
        }
        return;
    }
    if (!vlastni.isValid()) {
        const QString tip = akce.toolTip();
        akce.setProperty(kVlastniTip, tip == tipZTextu(akce.text()) ? QString() : tip);
    }
    const QString zaklad = akce.property(kVlastniTip).toString();
    const QString nazev = zaklad.isEmpty() ? tipZTextu(akce.text()) : zaklad;
    akce.setToolTip(nazev.isEmpty() ? chybi : nazev + QStringLiteral(" – ") + chybi);
}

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
    nastavitTipNedostupneho(akce, chybi);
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
