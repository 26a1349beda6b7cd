#pragma once

#include <QString>
#include <functional>
#include <span>

class QWidget;

// One row of a utility page: a caption, a two-line description and a push button. A row that
// is not active stays on the page but is hidden and disabled, with its labels.
struct NastavRadek
{
    int idTlacitka;
    QString popisek;
    QString popis;
    QString tlacitko;
    bool aktivni;
};

// The first of the ten button ids of a utility page, in row order.
inline constexpr int kPrvniNastavTlacitko = 5055;
inline constexpr int kPocetNastavRadku = 10;

// Lays the rows out on the page, top to bottom, labels before their button in window order so
// that they hide with it; a click on a button calls `klik` with its id.
void VytvorNastavRadky(QWidget* stranka, std::span<const NastavRadek> radky,
                       const std::function<void(int)>& klik);

// The wait cursor for the life of the object.
class NastavCekani
{
public:
    NastavCekani();
    ~NastavCekani();
    NastavCekani(const NastavCekani&) = delete;
    NastavCekani& operator=(const NastavCekani&) = delete;
};
