#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

class CDBSestavy;

// The tax offices that receive a tax payment code, ascending: the firm's payee (its tax office
// without one), then every department's own payee. The e-filing documents list these offices'
// accounts in this order, as the printed settlements do.
std::vector<qint32> DpzvPrijemciDane(CDBSestavy& sestavy, quint16 kod);

// A tax office's account split into prefix (`predcisli` where it has none), number and bank
// code; empty texts without a connection.
struct DpzvUcetUradu
{
    QString predcisli;
    QString cislo;
    QString ustav;
};
DpzvUcetUradu DpzvNacistUcetUradu(CDBSestavy& sestavy, qint32 urad, const QString& predcisli);
