#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The payee menu of the payment-method forms: "Pojisťovny", "Penzijní fondy", "Životní
// pojišťovny", "Firmy" and "Osoby" under a bold, disabled title, opened beside `tlacitko`.
// The command chosen (44456 to 44460), 0 when none.
int VybratPrijemceZMenu(QWidget* tlacitko, const QString& titulek);
// The organisation kind a payee command stands for: insurers 6, pension funds 7, firms 8,
// persons 9, life insurers 11; 0 for another command.
quint8 DruhPrijemce(int prikaz);
