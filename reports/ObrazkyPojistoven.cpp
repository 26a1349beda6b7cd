/*
 * Looks the picture up by its id in a small table of sizes and codes and paints it afresh on every
 * call, nothing being cached. All proportions derive from the height.
 */
#include "reports/ObrazkyPojistoven.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>

namespace {

struct ObrazekPojistovnyTvar
{
    int id;
    int sirka;
    int vyska;
    const char* kod;
};

constexpr ObrazekPojistovnyTvar kObrazkyPojistoven[] = {
    {340, 408, 144, "111"},
    {466, 400, 160, "211"},
    {467, 400, 210, "209"},
};

} // namespace

QImage ObrazekPojistovny(int resourceId)
{
    for (const ObrazekPojistovnyTvar& t : kObrazkyPojistoven) {
        if (t.id != resourceId)
            continue;
        // Drawn in 8 bits and reduced to one bit at the end: text is drawn smoothly first.
        QImage obrazek(t.sirka, t.vyska, QImage::Format_Grayscale8);
        obrazek.fill(Qt::white);
        QPainter p(&obrazek);
        p.setPen(QPen(Qt::black, 6));
        // The pen is 6 wide and reaches 3 to each side of the outline, so an inset of 4 keeps the
        // whole stroke inside the image.
        p.drawRoundedRect(QRect(4, 4, t.sirka - 8, t.vyska - 8), 18, 18);
        QFont pismo(QStringLiteral("Sans Serif"));
        pismo.setBold(true);
        pismo.setPixelSize(t.vyska * 9 / 20);
        p.setFont(pismo);
        // The line dividing code and words: for height 144 it lies at 93, with the code 64 pixels
        // high and the words 24.
        const int dolni = t.vyska * 13 / 20;
        p.drawText(QRect(0, 8, t.sirka, dolni - 8), Qt::AlignCenter, QString::fromLatin1(t.kod));
        p.drawLine(30, dolni, t.sirka - 30, dolni);
        pismo.setPixelSize(t.vyska / 6);
        pismo.setBold(false);
        p.setFont(pismo);
        p.drawText(QRect(0, dolni, t.sirka, t.vyska - dolni - 6), Qt::AlignCenter,
                   QStringLiteral("zdravotní pojišťovna"));
        p.end();
        // The threshold turns each grey pixel into plain black or white, without a dither pattern
        // that would roughen the letters.
        return obrazek.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    }
    return {};
}
