#include "views/CUiVyplListekView.h"

#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"

#include <QPainter>
#include <QPoint>
#include <QSize>

namespace {

// 1 the program's own texts while the user has no language of its own.
quint8 jazykUzivatele()
{
    if (!CBoCasovyStav::GetCasovyStav())
        return 1;
    const quint8 jazyk = CBoCasovyStav::GetUzivatel().GetJazyk();
    return jazyk == 0 ? 1 : jazyk;
}

const platform::StringTables* modulUzivatele()
{
    return CBoCasovyStav::GetCasovyStav() ? CBoCasovyStav::GetUzivatel().GetJazykModul() : nullptr;
}

constexpr int kDesetinMmNaPalec = 254;

} // namespace

CUiVyplListekView::CUiVyplListekView(QWidget* parent)
    : QWidget(parent), m_radky(m_param, 1, jazykUzivatele(), modulUzivatele())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMinimumSize(400, 300);
    setWindowTitle(m_radky.Text(8000));
}

void CUiVyplListekView::Obnovit()
{
    if (CBoCasovyStav::GetCasovyStav()) {
        CBoMzdyStroj& stroj = CBoCasovyStav::GetMzdyStroj();
        if (stroj.IsOtevren())
            m_radky.Napln(stroj);
        else
            m_radky.VyprazdniRadky();
    }
    Nakreslit();
    update();
}

int CUiVyplListekView::naDesetinyMm(int pixely, int dpi) const
{
    return dpi > 0 ? pixely * kDesetinMmNaPalec / dpi : pixely;
}

void CUiVyplListekView::Nakreslit()
{
    const int sirka = naDesetinyMm(width(), logicalDpiX());
    const int vyska = naDesetinyMm(height(), logicalDpiY());
    m_strana.ClearPrvky();
    m_radky.Draw(nullptr, &m_strana, QSize(sirka - 20, vyska), m_vyskaRadku, true, 0, false);
}

void CUiVyplListekView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Obnovit();
}

void CUiVyplListekView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    m_obrazovka.AttachDC(&painter);
    m_obrazovka.SelectFont(8);
    // A row is as high as the text "A" in the slip's font.
    if (const int vyska = m_obrazovka.TextHeight(); vyska > 0)
        m_vyskaRadku = vyska;
    Nakreslit();
    // A margin of 1 mm on the left and at the top.
    m_strana.Print(QPoint(10, -10), m_obrazovka);
    m_obrazovka.AttachDC(nullptr);
}
