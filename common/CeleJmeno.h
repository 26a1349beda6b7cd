#pragma once

#include <QString>

// Name texts of an employee as the employee lists show them.

// The titles before and after the name, each trimmed, joined by ", " when both are there.
QString FormatTituly(const QString& titulPred, const QString& titulZa);

// The trimmed surname, a blank, the trimmed first name, then a blank and the titles when there
// are any.
QString FormatJmenoSTituly(const QString& prijmeni, const QString& jmeno, const QString& titulPred,
                           const QString& titulZa);
