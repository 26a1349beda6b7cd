#include "ui/CUiAppReBarStat.h"

#include "ui/UiServices.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

// The corner code of the pane's text: the top left.
constexpr int kRohVlevoNahore = 3;

} // namespace

CUiAppReBarStat::CUiAppReBarStat(QWidget* parent) : QLabel(parent) {}

void CUiAppReBarStat::SetPriznak(bool priznak)
{
    if (m_priznak == priznak)
        return;
    m_priznak = priznak;
    update();
}

QColor CUiAppReBarStat::GetBarva() const
{
    return m_priznak ? QColor(255, 85, 85) : QColor(85, 85, 255);
}

QSize CUiAppReBarStat::sizeHint() const
{
    // The relief face at its size, half an average character on each side and the shadows.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPointSize(kBodu);
    const QFontMetrics metrics(font, this);
    const int okraj = metrics.averageCharWidth();
    return {metrics.horizontalAdvance(text()) + 2 * okraj, metrics.height()};
}

void CUiAppReBarStat::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawReliefText(painter, rect(), text(), palette().brush(QPalette::Window), GetBarva(), kBodu,
                   kRohVlevoNahore);
}
