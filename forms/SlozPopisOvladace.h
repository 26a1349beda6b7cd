#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

// The controls of the wage-component definition pages, each created with its control id in
// window (tab) order: a label is created right before the control it names, so that a locked
// control hides its label too.
namespace slozpopis {

QLabel* Popisek(QWidget* stranka, const QString& text);
QLineEdit* Pole(QWidget* stranka, int id, int maxDelka = 0);
QComboBox* Seznam(QWidget* stranka, int id);
QCheckBox* Zaskrtavatko(QWidget* stranka, int id, const QString& text);
QRadioButton* Prepinac(QWidget* stranka, int id, const QString& text);
QLabel* Text(QWidget* stranka, int id);
// A labelled control in a row of a grid: the label in column `sloupec`, created first, then
// the control that `vytvor` creates, right of it over `sirka` columns.
template <class Vytvor>
void Radek(QGridLayout* mrizka, int radek, int sloupec, QWidget* rodic, const QString& popisek,
           Vytvor vytvor, int sirka = 1)
{
    mrizka->addWidget(Popisek(rodic, popisek), radek, sloupec);
    mrizka->addWidget(vytvor(), radek, sloupec + 1, 1, sirka);
}
// The check box "Nastavit v celé skupině" (2292).
QCheckBox* CelaSkupina(QWidget* stranka);

} // namespace slozpopis
