#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class CBoFormKontext;
class CBoMzdyStroj;
class CBoPracMes;

// The number of the open employee's relation that an entered or imported record's reference
// names (see FindPomerPodleTextu), in the period the window's period state shows; `pracMes` is the
// employee month whose working-time items (6000) decide between the relations. None when the
// reference names no relation.
std::optional<quint16> CisloPomeruOdkazu(const CBoFormKontext& kontext, CBoMzdyStroj& stroj,
                                         const QString& odkaz, const CBoPracMes* pracMes);
