#pragma once

#include <QString>
#include <QtGlobal>
#include <map>

class CBoMzdyStroj;
class CBoUzivUkazatele;
class CBoFormKontext;

// What the user-indicator list reads and writes of the open firm's data set.
namespace UkazateleData {

// The texts of the indicator columns of the relation in the month (by column order); null
// when the engine holds no values of it.
std::map<quint8, QString>* TextyPomeru(CBoMzdyStroj& stroj, quint16 mesic, quint16 cisloPp);
// Writes the edited columns in one transaction; with `smazatHodnoty` the stored values of every
// relation of the firm go too, since they must be computed again. False without an open firm.
bool UlozitSloupce(const CBoFormKontext& kontext, const CBoUzivUkazatele& ukazatele,
                   bool smazatHodnoty);

} // namespace UkazateleData
