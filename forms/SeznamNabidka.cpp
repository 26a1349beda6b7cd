/*
 * Builds a context menu entry by entry and then runs it: the constructor places the title, the
 * caller adds commands in display order, and Spustit opens the result.
 */
#include "forms/SeznamNabidka.h"

#include <QAction>
#include <QCursor>
#include <QWidget>
#include <utility>

SeznamNabidka::SeznamNabidka(QWidget* strana, const QString& titulek,
                             std::function<void(int)> prikaz)
    : m_menu(strana), m_strana(strana), m_prikaz(std::move(prikaz))
{
    QAction* nadpis = m_menu.addAction(titulek);
    nadpis->setEnabled(false);
    m_menu.setDefaultAction(nadpis);
    m_menu.addSeparator();
}

void SeznamNabidka::Polozka(const QString& text, int prikaz, bool sedy)
{
    QAction* akce = m_menu.addAction(text);
    akce->setData(prikaz);
    akce->setEnabled(!sedy);
    // The lambda holds its own copy of the handler. With the page as context object, Qt drops the
    // connection when the page is destroyed.
    QObject::connect(akce, &QAction::triggered, m_strana,
                     [obsluha = m_prikaz, prikaz] { obsluha(prikaz); });
}

void SeznamNabidka::OpravitZrusit(int opravit, int zrusit, bool cteni, bool bezVyberu)
{
    Polozka(QStringLiteral("Opravit"), opravit, bezVyberu);
    Polozka(QStringLiteral("Zrušit"), zrusit, cteni || bezVyberu);
    m_menu.addSeparator();
}

void SeznamNabidka::Spustit(const std::function<void(QMenu&)>& spustit, bool uKurzoru)
{
    // A given spustit takes precedence over uKurzoru; with neither, the menu is not shown.
    if (spustit)
        spustit(m_menu);
    else if (uKurzoru)
        m_menu.exec(QCursor::pos());
}
