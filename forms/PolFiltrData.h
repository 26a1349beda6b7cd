#pragma once

#include "payroll/rules/CAoMapTypVecFiltr.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>

class CAoFiltryNavesti;
class CBoFormKontext;

// The item filters of user labels and user reports as their list and form read them, in the
// firm of the form context they are handed, and write them, in the open firm.
namespace PolFiltrData {

// The stored items of a label (`navesti`: references as items) or of a report, by type.
std::map<quint8, CBoVecFiltr> Nacist(const CBoFormKontext& kontext, bool navesti, quint16 vlastnik);
// The names of the firm's user labels by code.
std::map<quint16, QString> NazvyNavesti(const CBoFormKontext& kontext);
// What a label selects: its items with the referred labels' items nested.
void NacistNavesti(const CBoFormKontext& kontext, quint16 kod, CAoFiltryNavesti& filtry);
// Writes the differences between the stored and the current set in one transaction of the
// window's period state, through whose data services the set writes itself; the text of the
// database's refusal, when it refused (nothing is written then).
std::optional<QString> Ulozit(const CBoFormKontext& kontext, const CAoMapTypVecFiltr& filtry);

} // namespace PolFiltrData
