#pragma once

#include <QtGlobal>
#include <functional>

class CBoFormKontext;
class QWidget;

// The organisation picker the employee's dialogs open for an organisation of a kind: the
// chosen organisation's id, 0 when the clerk chose none. The picker window unless another one
// was registered (a test's).
using VyberOrganizaceFn = std::function<qint32(QWidget* parent, quint8 druh)>;
void SetVyberOrganizace(VyberOrganizaceFn vyber);
qint32 VyberOrganizace(QWidget* parent, quint8 druh, const CBoFormKontext& kontext);
