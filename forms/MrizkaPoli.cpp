#include "forms/MrizkaPoli.h"

#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QWidget* PridatPole(QWidget* okno, QGridLayout* mrizka, int radek, int sloupec,
                    const QString& popis, QWidget* prvek, int id, int sirka)
{
    if (!popis.isEmpty()) {
        auto* label = new QLabel(popis, okno);
        label->setBuddy(prvek);
        mrizka->addWidget(label, radek, sloupec);
    }
    prvek->setParent(okno);
    SetDlgCtrlID(prvek, id);
    mrizka->addWidget(prvek, radek, sloupec + 1, 1, sirka);
    return prvek;
}

QWidget* PridatRadek(QWidget* okno, QFormLayout* formular, const QString& popis, QWidget* prvek,
                     int id)
{
    auto* label = new QLabel(popis, okno);
    prvek->setParent(okno);
    SetDlgCtrlID(prvek, id);
    label->setBuddy(prvek);
    formular->addRow(label, prvek);
    return prvek;
}

QLineEdit* PridatEdit(QWidget* okno, QGridLayout* mrizka, int radek, int sloupec,
                      const QString& popis, int id, int delka, int sirka)
{
    auto* edit = new QLineEdit;
    if (delka > 0)
        edit->setMaxLength(delka);
    PridatPole(okno, mrizka, radek, sloupec, popis, edit, id, sirka);
    return edit;
}

void SirkaNaZnaky(QLineEdit* pole, int znaku)
{
    // The frame and the text margins of the field come on top of its text.
    constexpr int kOkraje = 16;
    pole->setMinimumWidth(pole->fontMetrics().averageCharWidth() * znaku + kOkraje);
}

void OznacitPsc(QLineEdit* pole)
{
    constexpr int kTextPsc = 48760;
    constexpr int kPopisPsc = 48761;
    pole->setPlaceholderText(platform::tr(kTextPsc));
    pole->setToolTip(platform::tr(kPopisPsc));
}

QGridLayout* MrizkaOkna::Skupina(QBoxLayout* sloupec, const QString& titulek) const
{
    auto* box = new QGroupBox(titulek, m_okno);
    auto* mrizka = new QGridLayout(box);
    sloupec->addWidget(box);
    return mrizka;
}

QGroupBox* MrizkaOkna::Box(const QString& titulek) const
{
    auto* box = new QGroupBox(titulek, m_okno);
    m_sloupec->addWidget(box);
    return box;
}

QComboBox* MrizkaOkna::Combo(QGridLayout* mrizka, int radek, int sloupec, const QString& popis,
                             int id, int sirka) const
{
    auto* box = new QComboBox;
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Pole(mrizka, radek, sloupec, popis, box, id, sirka);
    return box;
}

QPushButton* MrizkaOkna::Tlacitko(QGridLayout* mrizka, int radek, int sloupec, const QString& text,
                                  int id) const
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    Pole(mrizka, radek, sloupec, QString(), button, id);
    return button;
}

QCheckBox* MrizkaOkna::Check(QGridLayout* mrizka, int radek, int sloupec, const QString& text,
                             int id, int sirka) const
{
    auto* box = new QCheckBox(text);
    Pole(mrizka, radek, sloupec, QString(), box, id, sirka);
    return box;
}

QFormLayout* MrizkaOkna::Formular(const QString& titulek) const
{
    auto* box = new QGroupBox(titulek, m_okno);
    auto* formular = new QFormLayout(box);
    m_sloupec->addWidget(box);
    return formular;
}
