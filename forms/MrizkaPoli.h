#pragma once

#include <QString>

class QBoxLayout;
class QCheckBox;
class QFormLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// A control of a form window placed in a grid at (radek, sloupec + 1) over `sirka` columns,
// with its id; a label `popis`, when given, stands before it at (radek, sloupec), made right
// before it so that it hides with it, and is its buddy for the accelerator.
QWidget* PridatPole(QWidget* okno, QGridLayout* mrizka, int radek, int sloupec,
                    const QString& popis, QWidget* prvek, int id, int sirka = 1);
// The same for a new edit field of at most `delka` characters (0: no limit).
QLineEdit* PridatEdit(QWidget* okno, QGridLayout* mrizka, int radek, int sloupec,
                      const QString& popis, int id, int delka, int sirka = 1);

// Gives a field the width of `znaku` characters of the field's font, at the least: a grid
// gives an edit field only its small default width, which shows a few letters of a name.
void SirkaNaZnaky(QLineEdit* pole, int znaku);

// Marks the postal code's box, which shares its label "Pošta:" with the post office's box
// beside it: "PSČ" shows in it while it is empty, and its tooltip says what it takes.
void OznacitPsc(QLineEdit* pole);

// A control of a form window added as a row of `formular` with its id, after its label
// `popis` (made first, so that it shows and hides with it, and its buddy).
QWidget* PridatRadek(QWidget* okno, QFormLayout* formular, const QString& popis, QWidget* prvek,
                     int id);

// What a form window's constructor places its fields with: PridatPole and PridatEdit on the
// window, and group boxes with a grid, added to a column of the window.
class MrizkaOkna
{
public:
    // `sloupec`: where Skupina adds its box when given no column.
    explicit MrizkaOkna(QWidget* okno, QBoxLayout* sloupec = nullptr)
        : m_okno(okno), m_sloupec(sloupec)
    {
    }

    QWidget* Pole(QGridLayout* mrizka, int radek, int sloupec, const QString& popis, QWidget* prvek,
                  int id, int sirka = 1) const
    {
        return PridatPole(m_okno, mrizka, radek, sloupec, popis, prvek, id, sirka);
    }
    QLineEdit* Edit(QGridLayout* mrizka, int radek, int sloupec, const QString& popis, int id,
                    int delka = 0, int sirka = 1) const
    {
        return PridatEdit(m_okno, mrizka, radek, sloupec, popis, id, delka, sirka);
    }
    // A check box whose text is its label.
    QCheckBox* Check(QGridLayout* mrizka, int radek, int sloupec, const QString& text, int id,
                     int sirka = 1) const;
    // A combo box sized to its items.
    QComboBox* Combo(QGridLayout* mrizka, int radek, int sloupec, const QString& popis, int id,
                     int sirka = 1) const;
    // A button that is not the window's default, without a label.
    QPushButton* Tlacitko(QGridLayout* mrizka, int radek, int sloupec, const QString& text,
                          int id) const;
    // A group box titled `titulek` (none when empty) at the end of `sloupec`; its grid.
    QGridLayout* Skupina(QBoxLayout* sloupec, const QString& titulek) const;
    QGridLayout* Skupina(const QString& titulek) const { return Skupina(m_sloupec, titulek); }
    // The same box with a form layout; Radek adds a row to it (PridatRadek).
    QFormLayout* Formular(const QString& titulek) const;
    QWidget* Radek(QFormLayout* formular, const QString& popis, QWidget* prvek, int id) const
    {
        return PridatRadek(m_okno, formular, popis, prvek, id);
    }
    // The same box without its grid, at the end of the column given at construction.
    QGroupBox* Box(const QString& titulek) const;

private:
    QWidget* m_okno;
    QBoxLayout* m_sloupec;
};
