#pragma once

#include <QImage>
#include <QWidget>
#include <QtGlobal>
#include <array>

class QPaintEvent;

// One row of the twelve months of a year, each month a small picture of its state: an empty
// box, a check mark, a letter Z or a hatched letter Z, drawn as the current month, as a month
// after the last month in force, or hatched as a month before the first month in force. A
// strip without pictures is the header that carries the month numbers above the rows. The row
// shows only; the owning form fills the month images and asks for a redraw.
class CUiCalendarList : public QWidget
{
public:
    // The picture sets: the declaration forms' (24 x 20) and the income forms' (16 x 25).
    static constexpr int kObrazkyProhlaseni = 324;
    static constexpr int kObrazkyPrijmy = 322;

    // Image index of a month: the month's value 0 to 3 (empty box, check mark, letter Z,
    // hatched Z) plus 4 for the current month or 8 for a month after the last one in force;
    // 12 is a month before the first month in force.
    static constexpr quint8 kAktualni = 4;
    static constexpr quint8 kPoPoslednim = 8;
    static constexpr quint8 kPredPrvnim = 12;
    static constexpr int kPocetObrazku = 13;
    static constexpr quint32 kBezHodnoty = 0x80000000u;

    // Bitmap 0 makes the header strip; other ids pick a picture set of the given image width.
    CUiCalendarList(int bitmapId, int sirkaObrazku, QWidget* parent = nullptr);

    // Sets the row's width to twelve equal columns; the row redraws only after it.
    void SetupColumns();
    // Shows the month images; 0 (nothing shown) before the columns are set up.
    int Refresh();

    // The month's value is 1 when bit 31 is clear and its two bits share a bit with `bity`.
    void SetMonthsAnyBit(quint8 prvni, quint8 aktualni, quint8 posledni, quint32 maska,
                         quint8 bity);
    // The month's value is 1 when bit 31 is clear and its two bits equal `hodnota`.
    void SetMonthsEqual(quint8 prvni, quint8 aktualni, quint8 posledni, quint32 maska,
                        quint8 hodnota);
    // The month's value is its two bits (bit 31 means nothing here).
    void SetMonthsValue(quint8 prvni, quint8 aktualni, quint8 posledni, quint32 maska);
    // Per month, against the mask of the months that hold a valid value: after mode shows a
    // month without one as an empty box after the last month, else as not applicable.
    void SetMonthsTwoMasks(quint32 maska, quint32 platna, bool poPoslednim, quint8 bity);
    // Writes `hodnota` into each month whose image shows a value, 0 into the others.
    void GetMonthMask(quint32& maska, quint8 hodnota) const;

    quint8 GetMonthImage(int mesic) const { return m_nMonthImage.at(mesic - 1); }
    bool IsHeader() const { return m_obrazky.isNull(); }
    // The images last shown by Refresh.
    const std::array<quint8, 12>& GetShown() const { return m_zobrazeno; }
    // One picture of the set (for a window test's look at what a month shows).
    QImage GetImage(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename Hodnota>
    void NaplnMesice(quint8 prvni, quint8 aktualni, quint8 posledni, Hodnota hodnota);

    int m_sirkaObrazku = 0;
    int m_vyskaObrazku = 0;
    QImage m_obrazky;
    std::array<quint8, 12> m_nMonthImage{};
    std::array<quint8, 12> m_zobrazeno{};
    bool m_sloupce = false;
};
