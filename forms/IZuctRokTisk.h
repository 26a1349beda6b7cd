#pragma once

#include <QtGlobal>

class QWidget;

// Printing of the open employee's annual income-tax computation sheet of a settlement year on
// the default printer, or its preview, as the report framework provides it. The settlement
// form prints through it once the framework has registered an implementation.
class IZuctRokTisk
{
public:
    enum class Vysledek
    {
        Hotovo,
        // Neither employee month holds a settlement item (3013): nothing is printed, and the
        // caller tells the user so instead of showing an empty page.
        BezZuctovani,
        Zruseno,
        Chyba,
    };

    virtual ~IZuctRokTisk() = default;
    virtual Vysledek Tisk(quint16 rok, QWidget* okno) = 0;
    virtual Vysledek Nahled(quint16 rok, QWidget* okno) = 0;
};

// The registered implementation; none until the report framework registers one.
IZuctRokTisk* GetZuctRokTisk();
void SetZuctRokTisk(IZuctRokTisk* tisk);
