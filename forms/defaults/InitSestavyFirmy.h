#pragma once

#include <QString>
#include <QtGlobal>

class CBoFormKontext;

// Gives a new firm the definitions of its built-in reports and every user of the firm the
// per-user rows of them, in the order of the report launcher. Running it again adds nothing.
// Runs in the caller's transaction scope under a progress window.
void InitSestavyFirmy(const CBoFormKontext& kontext, qint32 firma, const QString& nazev);
