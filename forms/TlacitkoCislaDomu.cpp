/*
 * Creates a checkable icon button and, separately, draws the pictures for it. The factory sets
 * only the icon size, so the caller has to assign the picture.
 */
#include "forms/TlacitkoCislaDomu.h"

#include "forms/CBoKAdrBankSWiz.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QToolButton>

namespace {

constexpr int kSirka = 10;
constexpr int kVyska = 19;
constexpr int kObrazekEvidencni = CBoKAdrBankSWiz::kObrazekEvidencni;
constexpr int kObrazekPrazdny = CBoKAdrBankSWiz::kObrazekPrazdny;

} // namespace

QPixmap ObrazekTlacitka(int obrazek)
{
    if (obrazek != kObrazekEvidencni && obrazek != kObrazekPrazdny)
        return {};
    QPixmap obraz(kSirka, kVyska);
    // A new QPixmap has undefined content, so the fill is needed; for kObrazekPrazdny it is the
    // whole picture.
    obraz.fill(Qt::transparent);
    if (obrazek == kObrazekEvidencni) {
        QPainter malir(&obraz);
        QFont pismo = malir.font();
        // A size in pixels ties the letter to the fixed 19-pixel height instead of the screen's
        // resolution.
        pismo.setPixelSize(12);
        pismo.setBold(true);
        malir.setFont(pismo);
        malir.setPen(Qt::black);
        malir.drawText(obraz.rect(), Qt::AlignCenter, QStringLiteral("E"));
    }
    return obraz;
}

QToolButton* NoveTlacitkoCislaDomu(QWidget* rodic)
{
    auto* tlacitko = new QToolButton(rodic);
    tlacitko->setCheckable(true);
    tlacitko->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tlacitko->setIconSize(QSize(kSirka, kVyska));
    return tlacitko;
}
