#pragma once

#include <QString>

class QWidget;

// The layout the two earnings steps (average and assessable earnings) share: the introduction,
// a line, then the value in use above the entered value, each with its label.
void SestavitVydelekFrm(QWidget* okno, const QString& uvod, const QString& pouzivany,
                        int idPouzivany, const QString& zadany, int idZadany);
